#pragma once

#include <string>
#include <vector>

namespace editor {

// The channel list files opened or saved last, newest first, at most kMax of them, kept in the
// editor's settings (EditorSettings) so that the next run offers them too. Names are bytes, kept
// as they are on the disk (a name need not be UTF-8), and absolute: a name given relative to the
// working folder is completed with it.
class RecentFiles {
 public:
  static constexpr int kMax = 8;

  static std::vector<std::string> Names();
  // `name` becomes the newest; an older mention of it goes, and so does the oldest beyond kMax.
  static void Add(const std::string& name);
  static void Remove(const std::string& name);
  static void Clear();
};

}  // namespace editor
