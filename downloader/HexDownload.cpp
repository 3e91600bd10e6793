#include "HexDownload.h"

#include "downloader/TForm1.h"

namespace downloader {

void HexDownload::Run() { (void)form_; }

}  // namespace downloader
