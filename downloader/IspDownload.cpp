#include "IspDownload.h"

#include "downloader/TForm1.h"

namespace downloader {

void IspDownload::Run() { (void)form_; }

}  // namespace downloader
