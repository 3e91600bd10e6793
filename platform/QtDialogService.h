#pragma once

#include <QStringList>
#include <string>

class QWidget;

#include "DialogService.h"

namespace platform {

// The production dialogs: QMessageBox and the desktop's own file dialog (Qt's where the desktop
// has none), each owned by DialogOwner() and so centred on it. Neither file dialog asks
// questions: the program asks before it replaces a file it did not come from.
class QtDialogService : public DialogService {
 public:
  MsgAnswer Message(const MessageRequest& request) override;
  bool ChooseFile(const FileRequest& request, std::string& path) override;
  // A warning box with the standard Save, Discard and Cancel buttons; Save is the default,
  // Escape and closing the box cancel.
  SaveChoice AskToSave(const QuestionRequest& request) override;
};

// The window a program's message boxes and file dialogs belong to: its main window, which
// registers itself while it lives (nullptr: none). A modal dialog that is open owns them instead,
// so that a message about it shows above it.
void SetDialogOwner(QWidget* owner);
QWidget* DialogOwner();

// "Text|*.txt|All|*.*" as Qt name filters: "Text (*.txt)", "All (*.*)". A description that
// already shows its pattern in brackets is kept as it is.
QStringList QtNameFilters(const std::string& filter);

// The bytes of the file chosen in a Qt file dialog, which `offered` was offered in. Qt shows a
// name that is not UTF-8 with U+FFFD for each byte it cannot decode, and gives it back so: such a
// name is found again as the file offered, or else as the one entry of its folder that Qt shows
// alike. Where there is none, or more than one, the name is what Qt gave.
std::string ChosenFileName(const QString& chosen, const std::string& offered);

}  // namespace platform
