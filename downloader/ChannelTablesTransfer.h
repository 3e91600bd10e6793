#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "downloader/Variant.h"

namespace downloader {

class SerialLink;
class TransferView;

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

  ChannelTablesTransfer(SerialLink& link, TransferView& view) : link_(link), view_(view) {}
  void Run();

 private:
  SerialLink& link_;
  TransferView& view_;
};

// fwsend's "Send Channel lists" button and its transfer.
extern const ExtraTransfer kChannelListsTransfer;

}  // namespace downloader
