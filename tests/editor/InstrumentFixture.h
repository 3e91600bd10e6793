#pragma once

#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EditorFixture.h"
#include "editor/transfers/InstrumentTransfer.h"
#include "editor/transfers/TransferView.h"
#include "instrument/SerialLink.h"
#include "sim/VirtualInstrument.h"
#include "support/ScopedEnv.h"
#include "support/ScopedPortList.h"
#include "support/TempDir.h"

namespace editortest {

// The editor's windows with virtual instruments on chosen COM ports; every other COM port has no
// device (the machine has no serial ports, and no TARVISK_COMn is set). Beside the window, a
// serial link, a channel list and a recording view for running the transfers without a window.
// The status texts of both are recorded as they are set, and the Exit paths are recorded instead
// of ending the test.
class InstrumentTest : public EditorTest {
 protected:
  InstrumentTest();
  ~InstrumentTest() override;

  // Starts a virtual instrument on COM n, with the demo list unless the test changes its store.
  sim::VirtualInstrument& StartInstrument(
      int com, const sim::VirtualInstrument::Options& options = sim::VirtualInstrument::Options());
  // Everything the editor sent to `instrument`.
  static std::string Sent(sim::VirtualInstrument& instrument);
  // Runs `action` once, the first time the status line is set to `text` (within the call that
  // sets it, before the transfer goes on).
  void OnStatus(const std::string& text, std::function<void()> action);
  // Whether a device can be opened now, that is, whether the editor let go of it.
  static bool Free(const std::string& device);
  // What the window's grid shows for all 100 memories, and their satellites.
  std::vector<Cells> AllRows() const;
  std::vector<int> AllSatellites() const;

  // COM n names `device` (TARVISK_COMn; none for nullptr) until the test ends.
  void SetPort(int com, const char* device);
  void SetPort(int com, const std::string& device) { SetPort(com, device.c_str()); }

  // Answers Instrument Write's question before it writes when it comes, with Write or Cancel,
  // and keeps its rows in `writeQuestionRows` as "What: before -> after".
  void AnswerWriteQuestion(bool write);
  int writeQuestions = 0;  // how many were answered
  std::vector<std::string> writeQuestionRows;
  std::string writeQuestionStatus;  // the window's status line while the last one waited

  // A transfer between `list` and the instruments through `link`, shown on `view`.
  editor::InstrumentTransfer Transfer() { return editor::InstrumentTransfer(link, list, view); }

  // What a transfer without a window shows.
  class RecordedView : public editor::TransferView {
   public:
    explicit RecordedView(InstrumentTest& test) : test_(test) {}
    void SetStatusText(const std::string& text) override;
    void SetDeviceText(const std::string& text) override { devices.push_back(text); }
    void SetBusy(bool on) override { busy = on; }
    void ListChanged(int memory) override { changed.push_back(memory); }
    void SetProgress(int done, int total) override { progress.emplace_back(done, total); }

    bool busy = false;
    std::vector<std::string> devices;
    std::vector<int> changed;  // the memories the transfer said it changed, -1 for the names
    std::vector<std::pair<int, int>> progress;  // every (done, total) shown, in order

   private:
    InstrumentTest& test_;
  };

  std::vector<std::string> statuses;  // every status text, of the window and the view, in order
  std::vector<int> exits;             // the statuses the program tried to end with
  instrument::SerialLink link{editor::EditorLinkSettings()};
  editor::ChannelList list;
  RecordedView view{*this};

 private:
  void Status(const std::string& text);

  QTimer writeAnswer_;
  testsupport::ScopedPortList noMachinePorts_{{}};
  std::vector<std::unique_ptr<testsupport::ScopedEnv>> ports_;
  std::vector<std::unique_ptr<sim::VirtualInstrument>> instruments_;
  std::map<std::string, std::function<void()>> statusActions_;
};

}  // namespace editortest
