#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "downloader/TransferOutcome.h"
#include "downloader/Variant.h"

namespace instrument {
class SerialLink;
}

namespace downloader {

class TransferView;

// The chunks "ChannelTables.txt" goes out in: each ends after a line feed or at 251 bytes,
// whichever comes first; the bytes of a last line without a line end form a last chunk, so
// nothing of the file is lost.
std::vector<std::string> ChannelTableChunks(std::string_view text);

// "Send Channel lists": sends "ChannelTables.txt" from the working folder (or another file), read
// as text, chunk by chunk without waiting for answers. The Port menu stays usable meanwhile: the
// chunks go to whatever port is open, and nowhere while none is. A line that fails (a write fails
// or stays held) ends the transfer there with a message.
class ChannelTablesTransfer {
 public:
  static constexpr size_t kChunkSize = 251;
  static constexpr const char* kFileName = "ChannelTables.txt";
  static constexpr const char* kLineFailedText = "Sending the lists failed.\r\nPlease try again.";

  ChannelTablesTransfer(instrument::SerialLink& link, TransferView& view,
                        std::string fileName = kFileName)
      : link_(link), view_(view), fileName_(std::move(fileName)) {}
  // kDone once the whole file went out, kNoPort when some of it found no port open, kBadFile
  // when the file cannot be read, kLineFailed when the line failed.
  TransferOutcome Run();

 private:
  instrument::SerialLink& link_;
  TransferView& view_;
  std::string fileName_;
};

// fwsend's "Send Channel lists" button and its transfer.
extern const ExtraTransfer kChannelListsTransfer;

}  // namespace downloader
