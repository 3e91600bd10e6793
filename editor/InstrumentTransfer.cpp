#include "editor/InstrumentTransfer.h"

#include <QMenu>

#include "editor/ChannelCommands.h"
#include "editor/ChannelRecord.h"
#include "editor/ChannelTable.h"
#include "editor/MainWindow.h"
#include "instrument/Protocol.h"
#include "platform/DialogService.h"

namespace editor {

bool InstrumentTransfer::Begin(const std::string& status) {
  noAnswer_ = false;
  window_.fileMenu->setEnabled(false);
  window_.editMenu->setEnabled(false);
  window_.link.FindInstrument();
  window_.SetStatusText(status);
  return window_.link.port.IsOpen();
}

bool InstrumentTransfer::Exchange(const std::string& command) {
  SerialLink& link = window_.link;
  link.receiveBuffer.Clear();
  // A command the line does not take gets no answer either.
  if (link.SendText(command.c_str()) && link.WaitForPrompt()) return true;
  noAnswer_ = !link.Abandoned();
  return false;
}

void InstrumentTransfer::End() {
  window_.link.ClosePort();
  window_.fileMenu->setEnabled(true);
  window_.editMenu->setEnabled(true);
  window_.SetStatusText("");
  if (noAnswer_) platform::MessageBox("ERROR, No answer from Tarvisk.", "");
}

void InstrumentTransfer::Read() {
  // Only the bytes received for each command are parsed: from the fifth to the last received.
  if (Begin("Reading from instrument") && Exchange(instrument::kGetNames)) {
    ScanNameReply(ReplyData(window_.link.receiveBuffer.Received()), window_.satelliteNames);
    for (int i = 0; i < instrument::kMemoryCount; ++i) {
      ChannelRecord record;
      if (!Exchange(GetChannelCommand(i)) ||
          !ScanChannelReply(ReplyData(window_.link.receiveBuffer.Received()), record))
        break;
      // The reply's own memory number picks the row. A number outside 0..99 has no row: the
      // reply is skipped. An empty memory in the instrument leaves its row as it was.
      if (record.frequency != 0)
        ApplyRecordToTable(record, window_.channels, window_.satelliteNames,
                           window_.satelliteIndex);
      window_.SetStatusText("Reading from instrument. Memory:" + std::to_string(i));
    }
  }
  End();
}

void InstrumentTransfer::Write() {
  if (Begin("Writing to instrument ")) {
    bool answered = true;
    for (int i = 0; i < instrument::kNameCount && answered; ++i)
      answered = Exchange(WriteNameCommand(i, window_.satelliteNames.Name(i)));
    // Every memory is either written or deleted.
    for (int memory = 0; memory < instrument::kMemoryCount && answered; ++memory) {
      const ChannelRecord record =
          RecordFromTable(window_.channels, window_.satelliteIndex, memory);
      answered = Exchange(record.frequency != 0 ? WriteChannelCommand(record)
                                                : DeleteChannelCommand(memory));
      if (answered)
        window_.SetStatusText("Writing to instrument. Memory:" + std::to_string(memory + 1));
    }
  }
  End();
}

}  // namespace editor
