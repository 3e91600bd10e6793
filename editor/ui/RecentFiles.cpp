/*
 * Keeps a short, newest-first list of file names in the settings. Nothing is cached here: Add and
 * Remove read the stored list through Names, change that copy and write it back whole through
 * Store. Both complete the name with Absolute first, so entries can be compared as plain strings.
 */
#include "editor/ui/RecentFiles.h"

#include <unistd.h>

#include <QByteArray>
#include <QVariant>
#include <algorithm>

#include "editor/ui/EditorSettings.h"

namespace editor {
namespace {

const char kKey[] = "recentFiles";

std::string Absolute(const std::string& name) {
  if (name.empty() || name.front() == '/') return name;
  std::string folder(4096, '\0');
  if (!::getcwd(folder.data(), folder.size())) return name;
  // Drops the zeros left after getcwd's text, which would otherwise end up inside the name:
  // "a.lst" in /home/u becomes "/home/u/a.lst".
  folder.resize(folder.find('\0'));
  return (folder == "/" ? folder : folder + "/") + name;
}

void Store(const std::vector<std::string>& names) {
  QVariantList list;
  for (const std::string& name : names)
    list << QByteArray(name.data(), static_cast<qsizetype>(name.size()));
  EditorSettings()->setValue(QLatin1String(kKey), list);
}

}  // namespace

std::vector<std::string> RecentFiles::Names() {
  std::vector<std::string> names;
  for (const QVariant& value : EditorSettings()->value(QLatin1String(kKey)).toList()) {
    const QByteArray bytes = value.toByteArray();
    if (!bytes.isEmpty() && static_cast<int>(names.size()) < kMax)
      names.emplace_back(bytes.constData(), static_cast<size_t>(bytes.size()));
  }
  return names;
}

void RecentFiles::Add(const std::string& name) {
  const std::string absolute = Absolute(name);
  std::vector<std::string> names = Names();
  names.erase(std::remove(names.begin(), names.end(), absolute), names.end());
  names.insert(names.begin(), absolute);
  // Add inserts one name at most, so a full list of 8 reaches 9 and loses its last, oldest entry.
  if (static_cast<int>(names.size()) > kMax) names.resize(kMax);
  Store(names);
}

void RecentFiles::Remove(const std::string& name) {
  std::vector<std::string> names = Names();
  names.erase(std::remove(names.begin(), names.end(), Absolute(name)), names.end());
  Store(names);
}

void RecentFiles::Clear() {
  Store({});
}

}  // namespace editor
