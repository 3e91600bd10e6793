#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "DialogService.h"

namespace platform {

// A file-open or file-save dialog component: its settings, and the file name chosen last.
class FileDialog {
 public:
  explicit FileDialog(FileDialogKind kind) : kind_(kind) {}

  std::string Filter;      // "Description|pattern|Description|pattern..."
  std::string DefaultExt;  // added (with a dot) to a chosen name that has no extension
  std::string InitialDir;
  std::string Title;
  std::string FileName;  // the file offered; after Execute, the one chosen

  // Shows the dialog through the dialog service. True when the user chose a file, which is then
  // in FileName; false when cancelled, FileName unchanged.
  bool Execute();

 private:
  FileDialogKind kind_;
};

// The name with ".ext" added when its last path component has no extension.
std::string WithDefaultExtension(const std::string& path, const std::string& ext);

// File names are bytes, and need not be UTF-8 (a name made on an old Latin-1 system). Where Qt
// carries them (the command line, dialogs), FileNameToQString decodes the UTF-8 and keeps each
// byte that is no part of it as a lone surrogate U+DC80..U+DCFF, so that FileNameFromQString
// gives back every byte; any other QString comes back as its UTF-8. For carrying names only:
// to show one, QFile::decodeName shows such a byte as U+FFFD.
QString FileNameToQString(std::string_view name);
std::string FileNameFromQString(const QString& name);

}  // namespace platform
