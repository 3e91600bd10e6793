// chanedit: the channel list editor.

#include "editor/MainWindow.h"
#include "editor/MemoryDialog.h"
#include "editor/SatelliteNamesDialog.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  app.SetTitle("Channel list editor");
  return platform::Application::RunShowingExceptions([&app] {
    editor::MainWindow mainWindow;
    editor::MemoryDialog memoryDialog(mainWindow);
    editor::SatelliteNamesDialog namesDialog(mainWindow);
    mainWindow.SetDialogs(&memoryDialog, &namesDialog);
    mainWindow.show();
    return app.exec();
  });
}
