#pragma once

#include <QCoreApplication>
#include <functional>
#include <string>
#include <utility>

#include "downloader/transfers/InputFile.h"
#include "downloader/transfers/TransferOutcome.h"
#include "downloader/transfers/Variant.h"

namespace instrument {
class SerialLink;
}

namespace platform {
class DialogService;
}

namespace downloader {

class TransferView;

// Reads the next chunk of the channel tables' text: characters from `next` (0..255, or EOF at the
// end of the text) up to and including a line feed, or until the chunk holds 251 bytes, whichever
// comes first. `ended` tells whether the end of the text was met; the bytes of a last line without
// a line end form a last chunk, so nothing of the file is lost.
std::string ReadChannelTableChunk(const std::function<int()>& next, bool& ended);

// "Send Channel lists": sends "ChannelTables.txt" from the working folder (or another file; where
// it is not there, the person chooses one, where they can be asked), read as text and taken chunk
// by chunk as it goes out, however long it is, without waiting for answers. Like the firmware
// transfers it takes the transfer lock and needs an open port; an empty file, or one that is not
// a regular file, is refused with a message. While it goes out the status line says so and the
// progress text how much of the file has gone; the abort control ("Cancel") stops it at the end
// of the line going out (the chunks of a line longer than one all go out first), and the status
// line then says that the lists were sent in part; a file whose last line has no line end, and
// that is stopped in it, goes out whole. At the end, once the last byte has left the port, the
// status line says "Lists sent.". A line that fails (a write fails, stays held, or the output
// never drains) ends the transfer there with a message. Its messages go through `dialogs`.
class ChannelTablesTransfer {
  Q_DECLARE_TR_FUNCTIONS(downloader::ChannelTablesTransfer)

 public:
  static constexpr size_t kChunkSize = 251;
  static constexpr const char* kFileName = "ChannelTables.txt";
  // The status texts and the message, marked for translation in the class's context.
  static constexpr const char* kSendingText =
      QT_TRANSLATE_NOOP("downloader::ChannelTablesTransfer", "Transmiting lists.");
  static constexpr const char* kSentText =
      QT_TRANSLATE_NOOP("downloader::ChannelTablesTransfer", "Lists sent.");
  static constexpr const char* kCancelledText =
      QT_TRANSLATE_NOOP("downloader::ChannelTablesTransfer", "Lists cancelled: sent in part.");
  static constexpr const char* kLineFailedText = QT_TRANSLATE_NOOP(
      "downloader::ChannelTablesTransfer", "Sending the lists failed.\r\nPlease try again.");

  ChannelTablesTransfer(instrument::SerialLink& link, TransferView& view,
                        platform::DialogService& dialogs, std::string fileName = kFileName,
                        FileChoice choose = {})
      : link_(link),
        view_(view),
        dialogs_(dialogs),
        fileName_(std::move(fileName)),
        choose_(std::move(choose)) {}
  // kDone once the whole file went out, kNoPort when no port was open, kCancelled when the choice
  // of the file or the transfer was cancelled, kBadFile when the file cannot be sent, kLineFailed
  // when the line failed.
  TransferOutcome Run();
  // The file: as given, or the one chosen instead once it could be opened.
  const std::string& FileName() const { return fileName_; }

 private:
  instrument::SerialLink& link_;
  TransferView& view_;
  platform::DialogService& dialogs_;
  std::string fileName_;
  FileChoice choose_;
};

// fwsend's "Send Channel lists" button and its transfer.
extern const ExtraTransfer kChannelListsTransfer;

}  // namespace downloader
