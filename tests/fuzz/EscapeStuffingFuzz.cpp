// Binary data of any bytes stuffed as the downloader sends a DVB image, and unstuffed as the
// virtual instrument's DVB loader takes it in. Besides the sanitizers' checks: no XON, XOFF or
// escape byte of the data reaches the line as such, each of them costs two more bytes, stuffing
// in pieces gives the same bytes as stuffing at once, and unstuffing gives the data back.

#include <cstddef>
#include <cstdint>
#include <string>

#include "instrument/EscapeStuffing.h"
#include "instrument/Protocol.h"
#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string source(reinterpret_cast<const char*>(data), size);
  const std::string wire = instrument::Stuff(source);

  size_t escapes = 0;
  for (size_t i = 0; i < size; ++i)
    if (instrument::NeedsEscape(data[i])) ++escapes;
  FUZZ_CHECK(wire.size() == size + 2 * escapes);
  // Every special byte on the line is the start of an escape; its two parts are plain bytes.
  for (size_t i = 0; i < wire.size(); ++i) {
    const auto b = static_cast<uint8_t>(wire[i]);
    if (b == static_cast<uint8_t>(instrument::kEscape)) {
      FUZZ_CHECK(i + 2 < wire.size());
      FUZZ_CHECK(!instrument::NeedsEscape(static_cast<uint8_t>(wire[i + 1])));
      FUZZ_CHECK(!instrument::NeedsEscape(static_cast<uint8_t>(wire[i + 2])));
      i += 2;
    } else {
      FUZZ_CHECK(!instrument::NeedsEscape(b));
    }
  }

  // The downloader stuffs its image piece by piece into one buffer.
  std::string pieces;
  const size_t cut = size / 3;
  instrument::Stuff(data, cut, pieces);
  instrument::Stuff(data + cut, size - cut, pieces);
  FUZZ_CHECK(pieces == wire);

  instrument::Unstuffer unstuffer;
  std::string back;
  for (const char c : wire) {
    uint8_t b = 0;
    if (unstuffer.Feed(static_cast<uint8_t>(c), b)) back.push_back(static_cast<char>(b));
  }
  FUZZ_CHECK(!unstuffer.Pending());
  FUZZ_CHECK(back == source);
  return 0;
}
