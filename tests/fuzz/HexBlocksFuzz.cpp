// A .hex file of any bytes, read as "Send Tarvisk Firmware" reads it: the text-mode file reader
// gives its characters, which go out in blocks. Besides the sanitizers' checks: the file reader
// gives what the text-mode conversion of the same bytes gives, the size on the disk counts every
// byte, every block but the last is full, and the blocks together are the whole text. (The
// download sends only a file that begins with ':'; the cutting does not look at the bytes, so
// every file is tried.)

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "downloader/transfers/LoaderExchange.h"
#include "platform/TextFile.h"
#include "support/FuzzCheck.h"
#include "support/MemoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzsupport::MemoryFile memoryFile("hex-blocks-fuzz");
  memoryFile.Write(data, size);
  const std::string text =
      platform::FromTextMode(std::string_view(reinterpret_cast<const char*>(data), size));

  platform::TextFileReader file;
  FUZZ_CHECK(file.Open(memoryFile.Path()));
  // The download looks at the first character, then takes the size, which starts it again.
  FUZZ_CHECK(file.Get() == (text.empty() ? EOF : static_cast<unsigned char>(text[0])));
  FUZZ_CHECK(file.RawSize() == static_cast<long>(size));

  std::string sent;
  bool ended = false;
  while (!ended) {
    const std::string block = downloader::ReadHexBlock([&file] { return file.Get(); }, ended);
    FUZZ_CHECK(ended ? block.size() < downloader::kHexBlockSize
                     : block.size() == downloader::kHexBlockSize);
    sent += block;
    FUZZ_CHECK(sent.size() <= text.size());
  }
  FUZZ_CHECK(sent == text);
  FUZZ_CHECK(file.Get() == EOF);
  return 0;
}
