/*
 * Keeps exceptions from unwinding through Qt's event loop: notify wraps the delivery of events,
 * RunShowingExceptions wraps the start-up code around the loop, and both end in ShowException.
 */
#include "Application.h"

#include <QIcon>
#include <exception>

#include "DialogService.h"
#include "Latin1.h"
#include "SystemPorts.h"

namespace platform {

// QApplication keeps referring to argc and argv, so both must outlive this object.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  UseSystemPorts();
}

void Application::SetTitle(const std::string& title) {
  QCoreApplication::setApplicationName(ToQString(title));
}

std::string Application::Title() const {
  return FromQString(QCoreApplication::applicationName());
}

void Application::SetIcon(const std::string& name) {
  QIcon icon = QIcon::fromTheme(ToQString(name));
  if (icon.isNull()) icon = QIcon(QStringLiteral(":/icons/%1.svg").arg(ToQString(name)));
  setWindowIcon(icon);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException(std::string());
  }
  // Reached only after an exception: the event counts as not handled, and control returns to the
  // loop.
  return false;
}

int Application::RunShowingExceptions(const std::function<int()>& startAndLoop) {
  try {
    return startAndLoop();
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException(std::string());
  }
  // An exception at start-up therefore gives the same result as a normal end with 0.
  return 0;
}

void Application::ShowException(const std::string& message) {
  MessageBox(message, FromQString(QCoreApplication::applicationName()), MsgButtons::Ok);
}

}  // namespace platform
