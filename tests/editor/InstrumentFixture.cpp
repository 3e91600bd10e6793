/*
 * Wires virtual instruments to COM numbers through environment variables that are stacked per test
 * and unwound in reverse. Status texts from the window's signal and from the recording view both
 * end in Status, which stores them and then runs an action registered for that text. The dialog
 * that asks before a write is answered by a timer, since the modal dialog is up while the transfer
 * is still running.
 */
#include "InstrumentFixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdlib>

#include "editor/ui/WriteChangesDialog.h"

#include "platform/ExitProcess.h"
#include "platform/SerialPort.h"

namespace editortest {
namespace {
std::string ComVariable(int n) {
  return "TARVISK_COM" + std::to_string(n);
}
}  // namespace

InstrumentTest::InstrumentTest() {
  // Clears variables inherited from the shell; StartInstrument later stacks a device path on top
  // of this.
  for (int n = 1; n <= editor::kSearchPortCount; ++n)
    SetPort(n, nullptr);
  platform::SetExitHandler([this](int status) { exits.push_back(status); });

  QObject::connect(&mainWindow, &editor::MainWindow::StatusTextChanged,
                   [this](const std::string& text) { Status(text); });
}

InstrumentTest::~InstrumentTest() {
  link.ClosePort();
  for (auto& instrument : instruments_)
    instrument->Stop();
  // The handler captured this fixture, so it must not outlive it.
  platform::SetExitHandler({});
  // Each variable gets back the value it had before the test, the latest setting undone first.
  while (!ports_.empty())
    ports_.pop_back();
}

void InstrumentTest::AnswerWriteQuestion(bool write) {
  // Drops the handler of an earlier call; otherwise both would run, each with its own answer.
  writeAnswer_.disconnect();
  writeAnswer_.setInterval(5);
  QObject::connect(&writeAnswer_, &QTimer::timeout, [this, write] {
    auto* dialog = qobject_cast<editor::WriteChangesDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;  // not yet: the transfer is still reading
    // Stopped before the click, so one call answers one question; a second question needs another
    // call.
    writeAnswer_.stop();
    ++writeQuestions;
    writeQuestionStatus = mainWindow.StatusText();
    for (int i = 0; i < dialog->changeList->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = dialog->changeList->topLevelItem(i);
      writeQuestionRows.push_back(
          (item->text(0) + ": " + item->text(1) + " -> " + item->text(2)).toStdString());
    }
    dialog->buttons->button(write ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
  });
  writeAnswer_.start();
}

void InstrumentTest::Status(const std::string& text) {
  statuses.push_back(text);
  const auto action = statusActions_.find(text);
  if (action == statusActions_.end()) return;
  const std::function<void()> run = action->second;
  // Erased before it runs, so the action can register itself again for the same text; the copy
  // keeps it alive meanwhile.
  statusActions_.erase(action);
  run();
}

void InstrumentTest::RecordedView::SetStatusText(const std::string& text) {
  test_.Status(text);
}

void InstrumentTest::SetPort(int com, const char* device) {
  ports_.push_back(std::make_unique<testsupport::ScopedEnv>(ComVariable(com).c_str(), device));
}

sim::VirtualInstrument& InstrumentTest::StartInstrument(
    int com, const sim::VirtualInstrument::Options& options) {
  // Held by pointer, so references returned earlier stay valid when the vector grows.
  instruments_.push_back(std::make_unique<sim::VirtualInstrument>());
  sim::VirtualInstrument& instrument = *instruments_.back();
  EXPECT_TRUE(instrument.Start(options)) << instrument.Error();
  SetPort(com, instrument.DevicePath());
  return instrument;
}

std::string InstrumentTest::Sent(sim::VirtualInstrument& instrument) {
  return instrument.Log().Received();
}

void InstrumentTest::OnStatus(const std::string& text, std::function<void()> action) {
  // A second action for the same text replaces one that has not run yet.
  statusActions_[text] = std::move(action);
}

bool InstrumentTest::Free(const std::string& device) {
  platform::SerialPort port;
  return port.Open(device);
}

std::vector<Cells> InstrumentTest::AllRows() const {
  std::vector<Cells> rows;
  for (int memory = 0; memory < 100; ++memory)
    rows.push_back(Row(memory));
  return rows;
}

std::vector<int> InstrumentTest::AllSatellites() const {
  std::vector<int> satellites;
  for (int memory = 0; memory < 100; ++memory)
    satellites.push_back(mainWindow.List().Memory(memory).satellite);
  return satellites;
}

}  // namespace editortest
