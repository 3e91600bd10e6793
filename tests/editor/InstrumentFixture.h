#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "headless/TempDir.h"
#include "sim/VirtualInstrument.h"
#include "support/ScopedEnv.h"
#include "support/ScopedPortList.h"

namespace editortest {

// The editor's windows with virtual instruments on chosen COM ports; every other COM port has no
// device (the machine has no serial ports, and no TARVISK_COMn is set). The status texts are
// recorded as they are set, and the Exit paths are recorded instead of ending the test.
class InstrumentTest : public EditorTest {
 protected:
  InstrumentTest();
  ~InstrumentTest() override;

  // Starts a virtual instrument on COM n, with the demo list unless the test changes its store.
  sim::VirtualInstrument& StartInstrument(
      int com, const sim::VirtualInstrument::Options& options = sim::VirtualInstrument::Options());
  // Everything the editor sent to `instrument`.
  static std::string Sent(sim::VirtualInstrument& instrument);
  // Runs `action` once, the first time the status line is set to `text` (within the handler
  // that sets it, before the handler goes on).
  void OnStatus(const std::string& text, std::function<void()> action);
  // Whether a device can be opened now, that is, whether the editor let go of it.
  static bool Free(const std::string& device);
  // The cells of all 100 memories, and their satellite indexes.
  std::vector<Cells> AllRows() const;
  std::vector<int> AllIndexes() const;

  // COM n names `device` (TARVISK_COMn; none for nullptr) until the test ends.
  void SetPort(int com, const char* device);
  void SetPort(int com, const std::string& device) { SetPort(com, device.c_str()); }

  std::vector<std::string> statuses;  // every status text, in order
  std::vector<int> exits;             // the statuses the program tried to end with

 private:
  testsupport::ScopedPortList noMachinePorts_{{}};
  std::vector<std::unique_ptr<testsupport::ScopedEnv>> ports_;
  std::vector<std::unique_ptr<sim::VirtualInstrument>> instruments_;
  std::map<std::string, std::function<void()>> statusActions_;
};

}  // namespace editortest
