#pragma once

#include <QStringList>
#include <string>

#include "DialogService.h"

namespace platform {

// The production dialogs: QMessageBox and Qt's own (non-native) file dialog, so that they look
// and behave the same on every desktop. Neither file dialog asks questions: the program asks
// before it replaces a file it did not come from.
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

// The bytes of the file chosen in a Qt file dialog, which `offered` was offered in. Qt shows a
// name that is not UTF-8 with U+FFFD for each byte it cannot decode, and gives it back so: such a
// name is found again as the file offered, or else as the one entry of its folder that Qt shows
// alike. Where there is none, or more than one, the name is what Qt gave.
std::string ChosenFileName(const QString& chosen, const std::string& offered);

}  // namespace platform
