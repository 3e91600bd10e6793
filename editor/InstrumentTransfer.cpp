#include "editor/InstrumentTransfer.h"

#include <QMenu>

#include "editor/ChannelCommands.h"
#include "editor/ChannelRecord.h"
#include "editor/ChannelTable.h"
#include "editor/TForm1.h"
#include "instrument/Protocol.h"
#include "platform/DialogService.h"

namespace editor {

bool InstrumentTransfer::Begin(const std::string& status) {
  noAnswer_ = false;
  form_.File1->setEnabled(false);
  form_.Edit1->setEnabled(false);
  form_.Link.FindInstrument();
  form_.SetStatusText(status);
  return form_.Link.SerialPort.IsOpen();
}

bool InstrumentTransfer::Exchange(const std::string& command) {
  SerialLink& link = form_.Link;
  link.ComBufPointer = 0;
  link.SendText(command.c_str());
  if (link.WaitForPrompt()) return true;
  noAnswer_ = !link.Abandoned();
  return false;
}

void InstrumentTransfer::End() {
  form_.Link.ClosePort();
  form_.File1->setEnabled(true);
  form_.Edit1->setEnabled(true);
  form_.SetStatusText("");
  if (noAnswer_) platform::MessageBox("ERROR, No answer from Tarvisk.", "");
}

void InstrumentTransfer::Read() {
  // Only the bytes received for each command are parsed: from the fifth below ComBufPointer.
  if (Begin("Reading from instrument") && Exchange(instrument::kGetNames)) {
    ScanNameReply(ReplyData(form_.Link.Received()), form_.SatelliteNames);
    for (int i = 0; i < instrument::kMemoryCount; ++i) {
      ChannelRecord record;
      if (!Exchange(GetChannelCommand(i)) ||
          !ScanChannelReply(ReplyData(form_.Link.Received()), record))
        break;
      // The reply's own memory number picks the row. A number outside 0..99 has no row: the
      // reply is skipped. An empty memory in the instrument leaves its row as it was.
      if (record.frequency != 0)
        ApplyRecordToTable(record, form_.Channels, form_.SatelliteNames, form_.SatelliteIndex);
      form_.SetStatusText("Reading from instrument. Memory:" + std::to_string(i));
    }
  }
  End();
}

void InstrumentTransfer::Write() {
  if (Begin("Writing to instrument ")) {
    bool answered = true;
    for (int i = 0; i < instrument::kNameCount && answered; ++i)
      answered = Exchange(WriteNameCommand(i, form_.SatelliteNames.Name(i)));
    // Every memory is either written or deleted.
    for (int memory = 0; memory < instrument::kMemoryCount && answered; ++memory) {
      const ChannelRecord record = RecordFromTable(form_.Channels, form_.SatelliteIndex, memory);
      answered = Exchange(record.frequency != 0 ? WriteChannelCommand(record)
                                                : DeleteChannelCommand(memory));
      if (answered)
        form_.SetStatusText("Writing to instrument. Memory:" + std::to_string(memory + 1));
    }
  }
  End();
}

}  // namespace editor
