#include "editor/MeterBackup.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "editor/ChannelListFile.h"
#include "platform/TextFile.h"

namespace editor {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool Exists(const std::string& path) {
  struct stat status;
  return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

}  // namespace

std::string MeterBackupFolder() {
  std::string data = Variable("XDG_DATA_HOME");
  if (data.empty() || data.front() != '/') {
    const std::string home = Variable("HOME");
    if (home.empty()) return "";
    data = home + "/.local/share";
  }
  return data + "/tarvisk-tools/meter-backups";
}

std::string MeterBackupName(std::time_t when) {
  std::tm local{};
  ::localtime_r(&when, &local);
  char name[32];
  std::strftime(name, sizeof name, "%Y-%m-%d_%H-%M-%S.clf", &local);
  return name;
}

bool SaveMeterBackup(const ChannelList& meter, const std::string& folder, std::string& path,
                     std::string& error) {
  if (folder.empty()) {
    error = "there is no folder for it: neither XDG_DATA_HOME nor HOME is set";
    return false;
  }
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    error = "cannot make the folder " + folder + ": " + made.message();
    return false;
  }
  const std::string stem = MeterBackupName(std::time(nullptr));
  const std::string base = folder + "/" + stem.substr(0, stem.size() - 4);
  path = base + ".clf";
  for (int n = 2; Exists(path); ++n)
    path = base + "_" + std::to_string(n) + ".clf";
  std::string why;
  if (!platform::ReplaceFileContents(path, platform::ToTextMode(WriteChannelList(meter)), why)) {
    error = "cannot save " + path + ": " + why;
    return false;
  }
  return true;
}

}  // namespace editor
