#include "editor/InstrumentTransfer.h"

#include <QMenu>

#include "editor/ChannelCommands.h"
#include "editor/ChannelRecord.h"
#include "editor/ChannelTable.h"
#include "editor/MainWindow.h"
#include "instrument/Protocol.h"
#include "platform/DialogService.h"

namespace editor {
namespace {

// The message after a search that found no instrument: each port that has a device but could not
// be used, with the reason, and what to do about a refused permission.
std::string NotFoundMessage(const std::vector<SerialLink::UnusablePort>& unusable) {
  std::string text = "ERROR, Tarvisk not found.";
  if (unusable.empty()) return text;
  text += "\r\n\r\nThese ports could not be used:";
  bool permission = false;
  for (const SerialLink::UnusablePort& port : unusable) {
    text += "\r\n" + port.com + " " + port.reason;
    permission = permission || port.problem == platform::PortProblem::kPermissionDenied;
  }
  if (permission)
    text +=
        "\r\n\r\nTo use a port refused for permission, add your user to the group dialout:"
        "\r\n    sudo usermod -aG dialout $USER\r\nthen log out and in again.";
  return text;
}

}  // namespace

bool InstrumentTransfer::Begin(const std::string& status) {
  noAnswer_ = false;
  window_.fileMenu->setEnabled(false);
  window_.editMenu->setEnabled(false);
  window_.link.FindInstrument();
  window_.SetStatusText(status);
  notFound_ = !window_.link.port.IsOpen();
  return !notFound_;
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
  if (noAnswer_)
    platform::MessageBox("ERROR, No answer from Tarvisk.", "");
  else if (notFound_ && !window_.link.Abandoned())
    platform::MessageBox(NotFoundMessage(window_.link.UnusablePorts()), "");
}

bool InstrumentTransfer::Read() {
  bool complete = false;
  // Only the bytes received for each command are parsed: from the fifth to the last received.
  if (Begin("Reading from instrument") && Exchange(instrument::kGetNames)) {
    ScanNameReply(ReplyData(window_.link.receiveBuffer.Received()), window_.satelliteNames);
    complete = true;
    for (int i = 0; i < instrument::kMemoryCount; ++i) {
      ChannelRecord record;
      if (!Exchange(GetChannelCommand(i)) ||
          !ScanChannelReply(ReplyData(window_.link.receiveBuffer.Received()), record)) {
        complete = false;
        break;
      }
      // The reply's own memory number picks the row. A number outside 0..99 has no row: the
      // reply is skipped. An empty memory in the instrument leaves its row as it was.
      if (record.frequency != 0)
        ApplyRecordToTable(record, window_.channels, window_.satelliteNames,
                           window_.satelliteIndex);
      window_.SetStatusText("Reading from instrument. Memory:" + std::to_string(i));
    }
  }
  End();
  return complete;
}

bool InstrumentTransfer::Write() {
  bool answered = false;
  if (Begin("Writing to instrument ")) {
    answered = true;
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
  return answered;
}

}  // namespace editor
