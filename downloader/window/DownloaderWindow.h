#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <string>

#include "downloader/transfers/IspDownload.h"
#include "downloader/transfers/LoaderProbe.h"
#include "downloader/transfers/ToolOutput.h"
#include "downloader/transfers/TransferPort.h"
#include "downloader/transfers/TransferView.h"
#include "downloader/transfers/Variant.h"
#include "platform/FileDialog.h"

namespace monitor {
class LineMonitor;
}

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace downloader {

class AboutBox;

// The transfer a window runs, for what the Exit question warns of.
enum class RunningTransfer { kInstrumentFirmware, kDvb, kTt2, kChannelTables };

// The downloader's main window: the Port menu, the status line and progress text, the send
// buttons, the received-text log, and the transfer lock shared by the firmware transfers. It is
// the transfers' view: they show their texts and take the lock through TransferView.
class DownloaderWindow : public QMainWindow, public TransferView {
  Q_OBJECT

 public:
  // `channelLists`: fwsend's channel tables transfer, which gets the fifth button; none in fwbasic.
  explicit DownloaderWindow(Variant variant, const ExtraTransfer* channelLists = nullptr,
                            QWidget* parent = nullptr);
  ~DownloaderWindow() override;

  Variant WindowVariant() const { return variant_; }

  // Components.
  QLabel* progressLabel = nullptr;                  // large progress text behind the send buttons
  QLabel* statusLabel = nullptr;                    // status line
  QPushButton* instrumentFirmwareButton = nullptr;  // "Send Tarvisk Firmware"
  QPushButton* abortSearchButton = nullptr;         // "Abort Search..."
  QPushButton* dvbButton = nullptr;                 // "Send DVB Firmware"
  QPushButton* tt2Button = nullptr;                 // "Send T/T2 Firmware"
  QPushButton* channelListsButton = nullptr;        // "Send Channel lists"; none in fwbasic
  QPlainTextEdit* receivedLog = nullptr;
  QMenu* portMenu = nullptr;
  QAction* portActions[8] = {};
  QMenu* toolsMenu = nullptr;
  QAction* lineMonitorAction = nullptr;         // Tools > "&Line Monitor..."
  monitor::LineMonitor* lineMonitor = nullptr;  // made when first opened
  QAction* aboutAction = nullptr;
  QAction* exitAction = nullptr;
  platform::FileDialog hexFileDialog{platform::FileDialogKind::Open};  // .hex
  platform::FileDialog binFileDialog{platform::FileDialogKind::Open};  // .bin
  // The T/T2 image and the channel tables, where they are not in the working folder.
  platform::FileDialog codFileDialog{platform::FileDialogKind::Open};
  platform::FileDialog channelTablesDialog{platform::FileDialogKind::Open};
  AboutBox* aboutBox = nullptr;  // the About box

  instrument::SerialLink link{kLinkSettings};
  LoaderProbe loaderProbe{link};  // the firmware loader's search; "Abort Search..." stops it
  std::string selectedPort;       // "COM1".."COM8", kept even when the open failed
  // How long "Send T/T2 Firmware" lets the ISP tool keep the port.
  IspDownload::Limits toolLimits;
  // The files the T/T2 download and the channel tables send: in the working folder, or the ones
  // last chosen in their file dialogs, for as long as the program runs.
  std::string tt2Image = IspDownload::kImageFile;
  std::string channelTablesFile;

  // Labels take bytes; a CR LF pair shows as one line break.
  void SetProgressText(const std::string& text) override;
  void SetStatusText(const std::string& text) override;

 signals:
  // Every text the labels are given, as shown.
  void ProgressTextChanged(const QString& text);
  void StatusTextChanged(const QString& text);

 public:
  // The send buttons in the order the window shows and hides them.
  void ShowSendButtons(bool visible) override;
  // "Abort Search..." (or the caption given) over the send buttons.
  void ShowAbortControl(bool visible, const std::string& caption) override;
  bool AbortRequested() const override { return abortRequested_; }
  // The ISP tool's output goes into the log, a line at a time as each line is whole; a last line
  // without an end once the tool has ended.
  void ShowToolOutput(const std::string& bytes, bool error) override;
  void EndToolOutput() override;
  // The transfer lock: Port menu off, then the send buttons hidden. The release shows the
  // buttons again, then enables the Port menu; when the transfer left no port open (the port
  // could not be taken back) it shows the window as without a port instead: no send buttons,
  // "Select Port...".
  void LockForTransfer() override;
  void ReleaseAfterTransfer() override;
  bool TransferRunning() const { return transferRunning_; }
  // A transfer ends the program: no question asked.
  void ExitProgram() override { EndProgram(); }

  void onCreate();
  // Opens COM `name` ("COM1".."COM8"). A port that cannot be used is reported with the reason.
  // While a transfer runs (the Port menu is off) it changes nothing.
  void SelectPort(const std::string& name);
  // Shows beside each COM item of the Port menu the device it stands for now and its description
  // (or that it has none). Runs each time the menu opens.
  void UpdatePortMenu();
  void onAbout();
  // Opens the line monitor (made the first time), or brings it to the front.
  void onLineMonitor();
  // The Exit command. While a transfer runs it asks first, and says what a stop may leave behind;
  // No (the default) lets the transfer go on.
  void onExit();
  void onSendInstrumentFirmware();
  // The abort control: stops the loader's search or the ISP tool's run, or asks the transfer to
  // stop where it can (AbortRequested).
  void onAbortSearch();
  void onSendDvbFirmware();
  void onSendTt2Firmware();
  void onSendChannelLists();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWindow();
  // The status line while no port is open.
  static std::string SelectPortText();
  void AppendLog(const std::string& text);
  // Lays the log out to the client area's right and bottom edges.
  void FitLog();
  // The check mark of the Port menu: beside the item of the port that is open, on none while
  // no port is open.
  void ShowPortMark();
  // While a transfer runs: whether the person wants to end the program all the same.
  bool ConfirmExit();
  // Ends the program: the ISP tool of a running T/T2 download first, then the port; status 0.
  // A line trace that lost lines is said first.
  void EndProgram();
  // Says so when lines of the line trace could not be written since the last time it was said.
  void ReportTraceFailure();

  Variant variant_;
  const ExtraTransfer* channelLists_;
  bool transferRunning_ = false;
  RunningTransfer running_ = RunningTransfer::kInstrumentFirmware;  // the last one started
  bool abortRequested_ = false;
  IspDownload* runningIsp_ = nullptr;  // the T/T2 download while it runs
  OutputLines toolOutputLines_;        // the ISP tool's standard output, cut into lines
  OutputLines toolErrorLines_;         // and its standard error
  QPoint logCorner_;
  int logMargin_ = 0;
  QSize logMinimum_;
};

}  // namespace downloader
