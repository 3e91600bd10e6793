/*
 * Asks the dialog service for a file and completes the chosen name with the default extension.
 */
#include "FileDialog.h"

namespace platform {

std::string WithDefaultExtension(const std::string& path, const std::string& ext) {
  if (ext.empty() || path.empty()) return path;
  const size_t slash = path.find_last_of('/');
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  // Only the last component counts: with "txt", "/a.b/log" becomes "/a.b/log.txt", while "log."
  // and ".log" stay.
  if (base.empty() || base.find('.') != std::string::npos) return path;
  return path + "." + ext;
}

bool FileDialog::Execute() {
  FileRequest request{kind_, Title, Filter, DefaultExt, InitialDir, FileName};
  std::string chosen;
  if (!Dialogs().ChooseFile(request, chosen) || chosen.empty()) return false;
  FileName = WithDefaultExtension(chosen, DefaultExt);
  return true;
}

}  // namespace platform
