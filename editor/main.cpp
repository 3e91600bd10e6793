// chanedit: the channel list editor.

#include "editor/TForm1.h"
#include "editor/TForm2.h"
#include "editor/TForm3.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  app.SetTitle("Channel list editor");
  return platform::Application::RunShowingExceptions([&app] {
    editor::TForm1 form1;
    editor::TForm2 form2(form1);
    editor::TForm3 form3(form1);
    form1.SetDialogs(&form2, &form3);
    form1.show();
    return app.exec();
  });
}
