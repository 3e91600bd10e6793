#pragma once

#include <QApplication>
#include <functional>
#include <string>

namespace platform {

// The application object: the title, and the standard display of exceptions that escape an
// event handler, after which the message loop goes on. It makes the machine's serial ports the
// ones that COM1..COM8 are taken from (UseSystemPorts).
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  void SetTitle(const std::string& title);
  std::string Title() const;
  // The icon of every window: the desktop theme's icon `name` (the one the package installs),
  // else the copy built into the program (":/icons/<name>.svg").
  void SetIcon(const std::string& name);

  bool notify(QObject* receiver, QEvent* event) override;

  // Runs `startAndLoop` (the start-up steps and the message loop) and returns its result. An
  // exception that escapes it is shown with the standard display, and 0 is returned.
  static int RunShowingExceptions(const std::function<int()>& startAndLoop);

  // The standard exception display: a message box with the exception's message (empty for an
  // object that is not a std::exception) and the application's title.
  static void ShowException(const std::string& message);
};

}  // namespace platform
