#pragma once

#include <QStringList>
#include <string>

#include "DialogService.h"

namespace platform {

// The production dialogs: QMessageBox and Qt's own (non-native) file dialog, so that they look
// and behave the same on every desktop.
class QtDialogService : public DialogService {
 public:
  MsgAnswer Message(const MessageRequest& request) override;
  bool ChooseFile(const FileRequest& request, std::string& path) override;
  // A warning box with the standard Save, Discard and Cancel buttons; Save is the default,
  // Escape and closing the box cancel.
  SaveChoice AskToSave(const QuestionRequest& request) override;
};

// "Text|*.txt|All|*.*" as Qt name filters: "Text (*.txt)", "All (*.*)". A description that
// already shows its pattern in brackets is kept as it is.
QStringList QtNameFilters(const std::string& filter);

}  // namespace platform
