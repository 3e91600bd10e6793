/*
 * Sends message boxes and questions to one replaceable service, which Dialogs() looks up anew on
 * each call.
 */
#include "DialogService.h"

#include "QtDialogService.h"

namespace platform {
namespace {
DialogService*& Installed() {
  static DialogService* service = nullptr;
  return service;
}
}  // namespace

SaveChoice DialogService::AskToSave(const QuestionRequest&) {
  return SaveChoice::Cancel;
}

DialogService& Dialogs() {
  // Built on the first call, even while another service is installed, and kept until the program
  // ends.
  static QtDialogService qtDialogs;
  return Installed() ? *Installed() : qtDialogs;
}

void SetDialogService(DialogService* service) {
  // Only the pointer is stored: restore nullptr before the service is destroyed.
  Installed() = service;
}

MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                     bool foreground) {
  return Dialogs().Message(MessageRequest{text, title, buttons, foreground});
}

SaveChoice AskToSave(const std::string& text, const std::string& title) {
  return Dialogs().AskToSave(QuestionRequest{text, title});
}

}  // namespace platform
