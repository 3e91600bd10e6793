#pragma once

// Message boxes and file dialogs. Program code asks through this service only; production shows
// Qt dialogs (QtDialogService), tests install a scripted service that records every call.

#include <string>

namespace platform {

// A box's buttons: OK; OK and Cancel, OK the default; or Yes and No, No the default button (Enter
// and Escape answer No), for a question whose Yes cannot be taken back.
enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// The texts are bytes as the program built them: a translated text is UTF-8, the program's own
// bytes in it (names, data) stay as they are; the Qt dialogs show them with ShownText.
struct MessageRequest {
  std::string text;  // bytes as the program built them, CR LF line breaks included
  std::string title;
  MsgButtons buttons = MsgButtons::Ok;
  bool foreground = false;  // brought to the foreground above other programs' windows
};

// The question asked before unsaved changes would be lost.
enum class SaveChoice { Save, Discard, Cancel };

struct QuestionRequest {
  std::string text;  // bytes as the program built them, CR LF line breaks included
  std::string title;
};

enum class FileDialogKind { Open, Save };

struct FileRequest {
  FileDialogKind kind = FileDialogKind::Open;
  std::string title;       // empty: the platform's usual title
  std::string filter;      // "Description|pattern|Description|pattern..."
  std::string defaultExt;  // without the dot; empty: none
  std::string initialDir;  // "." is the working directory
  std::string fileName;    // the file offered (bytes, not always UTF-8); empty: none
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  // Shows a modal box with no owner window and returns the button pressed.
  virtual MsgAnswer Message(const MessageRequest& request) = 0;
  // Shows a modal file dialog; true with the chosen path, false when the user cancelled.
  virtual bool ChooseFile(const FileRequest& request, std::string& path) = 0;
  // Shows a modal box with no owner window that offers to save changes, to discard them or to
  // cancel what would lose them, and returns the choice. A service that cannot ask (one without
  // a person to answer) keeps the changes: Cancel.
  virtual SaveChoice AskToSave(const QuestionRequest& request);
};

// The service in use: the installed one, else the Qt dialogs.
DialogService& Dialogs();
// Installs a service (not owned); nullptr restores the Qt dialogs.
void SetDialogService(DialogService* service);

// A modal message box through the service in use.
MsgAnswer MessageBox(const std::string& text, const std::string& title,
                     MsgButtons buttons = MsgButtons::Ok, bool foreground = false);

// The save / discard / cancel question through the service in use.
SaveChoice AskToSave(const std::string& text, const std::string& title);

}  // namespace platform
