// A channel tables file of any bytes, read as "Send Channel lists" reads it: the text-mode file
// reader gives its characters, which go out in chunks. Besides the sanitizers' checks: the file
// reader gives what the text-mode conversion of the same bytes gives, every chunk ends with its
// line's line feed or holds 251 bytes, only the last ends otherwise, none is empty but a last one,
// and the chunks together are the whole text.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "downloader/transfers/ChannelTablesTransfer.h"
#include "platform/TextFile.h"
#include "support/FuzzCheck.h"
#include "support/MemoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzsupport::MemoryFile memoryFile("channel-tables-fuzz");
  memoryFile.Write(data, size);
  const std::string text =
      platform::FromTextMode(std::string_view(reinterpret_cast<const char*>(data), size));

  platform::TextFileReader file;
  FUZZ_CHECK(file.Open(memoryFile.Path()));
  FUZZ_CHECK(file.RawSize() == static_cast<long>(size));
  std::string sent;
  bool ended = false;
  while (!ended) {
    const std::string chunk =
        downloader::ReadChannelTableChunk([&file] { return file.Get(); }, ended);
    FUZZ_CHECK(chunk.size() <= downloader::ChannelTablesTransfer::kChunkSize);
    if (!ended) {
      FUZZ_CHECK(chunk.back() == '\n' ||
                 chunk.size() == downloader::ChannelTablesTransfer::kChunkSize);
    }
    FUZZ_CHECK(chunk.find('\n') == std::string::npos || chunk.find('\n') == chunk.size() - 1);
    sent += chunk;
    FUZZ_CHECK(sent.size() <= text.size());
  }
  FUZZ_CHECK(sent == text);
  FUZZ_CHECK(file.Get() == EOF);
  return 0;
}
