#pragma once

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

}  // namespace platform
