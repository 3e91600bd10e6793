#pragma once

namespace downloader {

// The two downloaders built from these sources: `fwsend` with every transfer, `fwbasic` without
// the channel tables transfer (and with a layout of its own).
enum class Variant { Full, Basic };

}  // namespace downloader
