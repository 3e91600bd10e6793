#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <stdexcept>
#include <string>

#include "platform/Application.h"
#include "platform/Pump.h"
#include "support/ScriptedDialogs.h"

namespace {

// Throws from its event handler, as a faulty window handler would.
class Thrower : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("handler failed");
    return QObject::event(e);
  }
};

}  // namespace

TEST(Application, AnExceptionInAHandlerIsShownAndTheLoopGoesOn) {
  testsupport::ScriptedDialogs dialogs;
  auto* app = static_cast<platform::Application*>(QCoreApplication::instance());
  app->SetTitle("Channel list editor");
  Thrower thrower;
  QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
  platform::PumpUntil([&] { return dialogs.Messages().size() == 2; }, 1000);
  ASSERT_EQ(dialogs.Messages().size(), 2u);  // both events ran: the first did not end the loop
  EXPECT_EQ(dialogs.Messages()[0].text, "handler failed");
  EXPECT_EQ(dialogs.Messages()[0].title, "Channel list editor");
}

TEST(Application, AnExceptionFromTheStartIsShownAndEndsWithZero) {
  testsupport::ScriptedDialogs dialogs;
  EXPECT_EQ(platform::Application::RunShowingExceptions(
                []() -> int { throw std::logic_error("no window"); }),
            0);
  EXPECT_EQ(platform::Application::RunShowingExceptions([]() -> int { throw 42; }), 0);
  EXPECT_EQ(platform::Application::RunShowingExceptions([] { return 7; }), 7);
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"no window", ""}));
}

// Where the desktop theme has no icon of the program (as here, with no theme installed), the copy
// built into the program is every window's icon; it draws. An unknown name gives none.
TEST(Application, TheProgramsIconIsBuiltIn) {
  auto* app = static_cast<platform::Application*>(QCoreApplication::instance());
  for (const char* program : {"chanedit", "fwsend", "fwbasic"}) {
    app->SetIcon(std::string("org.tarvisktools.") + program);
    const QImage image = QApplication::windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(image.isNull()) << program;
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y)
      for (int x = 0; x < image.width() && !drawn; ++x)
        drawn = qAlpha(image.pixel(x, y)) != 0;
    EXPECT_TRUE(drawn) << program;
  }
  app->SetIcon("org.tarvisktools.no-such-program");
  EXPECT_TRUE(QApplication::windowIcon().pixmap(32, 32).isNull());
}
