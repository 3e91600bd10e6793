#pragma once

#include <string>

namespace editor {

// What Instrument Read and Instrument Write show while they run. The main window implements it
// with its status line and menus; a transfer run without a window implements it otherwise.
// Messages do not go through here: the transfer keeps them (InstrumentTransfer::Messages) and its
// caller shows them.
class TransferView {
 public:
  virtual ~TransferView() = default;

  // The status line ("Searching for Tarvisk on COM1...", "Reading from instrument", ...).
  virtual void SetStatusText(const std::string& text) = 0;
  // Beside it: the device the search tries ("COM1: /dev/ttyUSB0 (FT232R USB UART)"), the one it
  // found the instrument on ("Tarvisk on COM1: ..."), or "" when it found none.
  virtual void SetDeviceText(const std::string& text) = 0;
  // While busy the File and Edit menus are off: no file command, no edit and no second transfer.
  virtual void SetBusy(bool busy) = 0;
  // The transfer changed memory n of the channel list, or its names (-1).
  virtual void ListChanged(int memory) = 0;
  // How far the exchanges of the memories are: `done` of `total` (memory n of 100); total 0 when
  // none are under way. A view that shows no progress ignores it.
  virtual void SetProgress(int done, int total) {
    (void)done;
    (void)total;
  }

  // Busy for as long as it lives.
  class Busy {
   public:
    explicit Busy(TransferView& view) : view_(view) { view_.SetBusy(true); }
    ~Busy() { view_.SetBusy(false); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    TransferView& view_;
  };
};

}  // namespace editor
