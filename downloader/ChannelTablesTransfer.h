#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace downloader {

class TForm1;

// The chunks "ChannelTables.txt" goes out in: each ends after a line feed or at 251 bytes,
// whichever comes first; the bytes of a last line without a line end form a last chunk, so
// nothing of the file is lost.
std::vector<std::string> ChannelTableChunks(std::string_view text);

// "Send Channel lists": sends "ChannelTables.txt" from the working folder, read as text, chunk by
// chunk without waiting for answers. The Port menu stays usable meanwhile.
class ChannelTablesTransfer {
 public:
  static constexpr size_t kChunkSize = 251;
  static constexpr const char* kFileName = "ChannelTables.txt";

  explicit ChannelTablesTransfer(TForm1& form) : form_(form) {}
  void Run();

 private:
  TForm1& form_;
};

}  // namespace downloader
