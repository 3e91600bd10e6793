#pragma once

#include <QMainWindow>
#include <string>

#include "downloader/SerialLink.h"
#include "downloader/Variant.h"
#include "platform/FileDialog.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace downloader {

class TForm2;

// The downloader's main window: the Port menu, the status line and progress text, the send
// buttons, the received-text log, and the transfer lock shared by the firmware transfers.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(Variant variant, QWidget* parent = nullptr);
  ~TForm1() override;

  Variant WindowVariant() const { return variant_; }

  // Components.
  QLabel* Label1 = nullptr;        // large progress text behind the send buttons
  QLabel* Label2 = nullptr;        // status line
  QPushButton* Button1 = nullptr;  // "Send Tarvisk Firmware"
  QPushButton* Button2 = nullptr;  // "Abort Search..."
  QPushButton* Button3 = nullptr;  // "Send DVB Firmware"
  QPushButton* Button4 = nullptr;  // "Send T/T2 Firmware"
  QPushButton* Button5 = nullptr;  // "Send Channel lists"; none in fwbasic
  QPlainTextEdit* Memo1 = nullptr;
  QMenu* Port1 = nullptr;
  QAction* PortItems[8] = {};
  QAction* About1 = nullptr;
  QAction* Exit1 = nullptr;
  platform::FileDialog OpenDialog1{platform::FileDialogKind::Open};  // .hex
  platform::FileDialog OpenDialog2{platform::FileDialogKind::Open};  // .bin
  TForm2* Form2 = nullptr;                                           // the About box

  SerialLink Link;
  std::string SelectedPort;  // "COM1".."COM8", kept even when the open failed

  // Labels take bytes; a CR LF pair shows as one line break.
  void SetLabel1(const std::string& text);
  void SetLabel2(const std::string& text);

 signals:
  // Every text the labels are given, as shown.
  void Label1Changed(const QString& text);
  void Label2Changed(const QString& text);

 public:
  // The send buttons in the order the window shows and hides them.
  void ShowSendButtons(bool visible);
  // The transfer lock of the firmware transfers: Port menu off, then the send buttons hidden;
  // the release shows the buttons, then enables the Port menu.
  void LockWindow();
  void ReleaseWindow();
  // The opening of every firmware transfer: the window locked, then a port must be open (else
  // the box `noPortText`, titled "ERROR") and the user must answer OK to `instructions`. False,
  // with the window released again, when the transfer ends there.
  bool BeginTransfer(const char* noPortText, const char* instructions);
  // The search of the DVB and T/T2 downloads: "Searching...", then a ">" from the instrument
  // within `probes` probes gives "Found Instrument.", no answer the no-contact box and the
  // window released. False when the transfer ends there.
  bool FindInstrument(int probes);

  void FormCreate();
  void SelectPort(const std::string& name);
  void About1Click();
  void Exit1Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildWindow();
  void AppendLog(const std::string& text);

  Variant variant_;
};

}  // namespace downloader
