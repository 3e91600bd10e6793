#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <stdexcept>

#include "headless/ScriptedDialogs.h"
#include "platform/Application.h"
#include "platform/Pump.h"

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
  headless::ScriptedDialogs dialogs;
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
  headless::ScriptedDialogs dialogs;
  EXPECT_EQ(platform::Application::RunShowingExceptions(
                []() -> int { throw std::logic_error("no window"); }),
            0);
  EXPECT_EQ(platform::Application::RunShowingExceptions([]() -> int { throw 42; }), 0);
  EXPECT_EQ(platform::Application::RunShowingExceptions([] { return 7; }), 7);
  EXPECT_EQ(dialogs.MessageTexts(), (std::vector<std::string>{"no window", ""}));
}
