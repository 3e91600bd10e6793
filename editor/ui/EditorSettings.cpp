/*
 * Opens the settings anew at each call: as an INI file at the path last given to UseSettingsFile,
 * or in the platform's usual place while that path is empty.
 */
#include "editor/ui/EditorSettings.h"

#include <QFile>

namespace editor {
namespace {
std::string& SettingsFile() {
  static std::string file;
  return file;
}
}  // namespace

std::unique_ptr<QSettings> EditorSettings() {
  if (!SettingsFile().empty())
    return std::make_unique<QSettings>(QFile::decodeName(SettingsFile().c_str()),
                                       QSettings::IniFormat);
  return std::make_unique<QSettings>(QStringLiteral("tarvisk-tools"), QStringLiteral("chanedit"));
}

void UseSettingsFile(const std::string& path) {
  SettingsFile() = path;
}

}  // namespace editor
