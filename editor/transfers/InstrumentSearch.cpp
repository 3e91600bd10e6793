#include "editor/transfers/InstrumentSearch.h"

#include <QCoreApplication>
#include <optional>

#include "editor/transfers/TransferView.h"
#include "instrument/Protocol.h"
#include "platform/ComPorts.h"
#include "platform/Latin1.h"
#include "platform/ShownText.h"

namespace editor {
namespace {
constexpr int kSettleMs = 200;    // before each port
constexpr int kAnswerMs = 200;    // the longest a probe waits for its answer
constexpr int kProbeGapMs = 100;  // after a probe without answer
static_assert(kSearchPortCount == platform::kComPortCount);

// The search's texts, as bytes (platform/ShownText.h); without a translator, the English ones.
std::string Text(const char* text) {
  return platform::ShownBytes(QCoreApplication::translate("InstrumentSearch", text));
}

std::string Text(const char* text, const std::string& arg) {
  return platform::Sentence(QCoreApplication::translate("InstrumentSearch", text), {arg});
}
}  // namespace

bool FindInstrument(instrument::SerialLink& link, TransferView& view,
                    std::vector<UnusablePort>& unusable,
                    const std::optional<platform::ComPort>& only) {
  link.receiveBuffer.Clear();
  link.ClosePort();
  unusable.clear();
  auto noteUnusable = [&](const std::string& com) {
    unusable.push_back(UnusablePort{com, link.Port().Problem(), link.Port().Reason()});
  };
  // Tries one port: open, set up and probed; true with the link open on it when it answered.
  auto tryPort = [&](const platform::ComPort& com) {
    // A port given as a device is named once, as it was given.
    const std::string device = com.name == com.device ? com.name : com.name + ": " + com.Label();
    view.SetDeviceText(device);
    //: The status line while the search probes a port (%1, as COM1).
    view.SetStatusText(
        Text(QT_TRANSLATE_NOOP("InstrumentSearch", "Searching for Tarvisk on %1..."), com.name));
    link.WaitMs(kSettleMs);
    if (link.Abandoned() || com.device.empty()) return false;  // no device: nothing to try
    if (!link.OpenPort(com.device)) {
      noteUnusable(com.name);
      return false;
    }
    if (!link.ApplyLineSettings().Applied()) {
      noteUnusable(com.name);
      link.ClosePort();
      return false;
    }
    // The probes read their answers themselves; the receive must not take them away.
    link.SetReceiving(false);
    for (int probe = 0; probe < kSearchProbeCount && !link.Abandoned(); ++probe) {
      // What waited on the line (a late reply of a transfer that stopped, bytes an adapter kept
      // while the port was closed) is no answer to this probe. The port was just opened: the
      // line must fall quiet first.
      link.DiscardUnasked(0, probe == 0);
      const auto answer = link.Probe(instrument::kProbe, instrument::kPrompt, kAnswerMs);
      if (answer == instrument::SerialLink::ProbeAnswer::kFound) {
        link.receiveBuffer.Clear();
        link.SetReceiving(true);
        //: The status line's right end: the port (%1) the instrument was found on.
        view.SetDeviceText(Text(QT_TRANSLATE_NOOP("InstrumentSearch", "Tarvisk on %1"), device));
        view.SetStatusText(Text(QT_TRANSLATE_NOOP("InstrumentSearch", "Tarvisk found.")));
        return true;
      }
      // A line that does not take the probe is no line to the instrument.
      if (answer == instrument::SerialLink::ProbeAnswer::kLineFailed) break;
      link.WaitMs(kProbeGapMs);
    }
    link.ClosePort();
    return false;
  };

  if (only) {
    if (tryPort(*only)) return true;
  } else {
    // The machine's ports are listed once for the whole search, and only if a COM number without
    // a TARVISK_COMn variable comes up.
    std::optional<std::vector<platform::PortInfo>> machinePorts;
    for (int n = 1; n <= kSearchPortCount && !link.Abandoned(); ++n)
      if (tryPort(platform::CurrentComPort(n, &machinePorts))) return true;
  }
  view.SetDeviceText("");
  view.SetStatusText(Text(QT_TRANSLATE_NOOP("InstrumentSearch", "Tarvisk not found...")));
  return false;
}

}  // namespace editor
