#pragma once

#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <string>

#include "monitor/MonitorLines.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace monitor {

// The line monitor: a window of its own that shows the line trace's lines live, as they cross the
// line, in text or in hex. "Pause" stops the view (the lines are still kept, within the bound),
// "Clear" empties it, "Save As..." writes the kept lines as a trace file. It keeps the most recent
// MonitorLines::kDefaultBound lines; the view is brought up to date at most every kRefreshMs.
//
// It takes the trace's lines only while it is shown: closed, it costs the line nothing. A saved
// file begins with the trace's start record (the program, the date and the time), and so does
// the view while it holds every line since it was opened or cleared. The view follows the new lines
// unless the user scrolled up. The first time it is shown it opens beside its program's window, on
// that window's screen.
class LineMonitor : public QWidget {
  Q_OBJECT

 public:
  // Four times a second: often enough to watch the line, and rarely enough that repainting the
  // view at the pace of the editor's commands stays a small part of the program's processor time.
  static constexpr int kRefreshMs = 250;
  enum class Shown { kText, kHex };

  explicit LineMonitor(QWidget* owner = nullptr, size_t bound = MonitorLines::kDefaultBound);
  ~LineMonitor() override;

  const MonitorLines& Lines() const { return lines_; }
  QString ViewText() const;
  bool Paused() const;
  void SetPaused(bool paused);
  Shown ShownAs() const;
  void SetShown(Shown shown);
  // The view as the kept lines are now (what the refresh timer does).
  void Refresh();

  // "Clear": empties the store and the view.
  void onClear();
  // "Save As...": asks for a file and writes the kept lines to it as a trace file.
  void onSaveAs();
  // Writes the kept lines to `path` as the trace file has them (replacing what it held); false
  // with `error` when it cannot.
  bool SaveTo(const std::string& path, std::string& error) const;

  // One line of the view.
  static QString ViewLine(const instrument::TraceRecord& record, Shown shown);
  // Where a window of `size` goes beside `owner` (frame geometries) on a screen's `available`
  // area: to the right of it, else to the left, else below, else over it; always within the area
  // (shrunk to it when larger), `gap` pixels from the owner where it is beside it.
  static QRect PlaceBeside(const QRect& owner, const QSize& size, const QRect& available,
                           int gap = 8);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Attach(bool on);
  void Rebuild();
  // The first show: beside the owner, or in the middle of the screen without one.
  void Place();
  void UpdateCount();

  MonitorLines lines_;
  QPlainTextEdit* view_;
  QPushButton* pause_;
  QComboBox* shown_;
  QLabel* count_;
  QTimer refresh_;
  bool placed_ = false;
  bool startShown_ = false;  // the view's first line is the start record
  bool following_ = true;    // the view shows the last line as new ones come
};

// A program's "Line Monitor..." command: the first time it makes the monitor, owned by `owner` and
// placed beside it, and keeps it in `monitor`; then it shows it again where it was closed, and
// raises it above the other windows, active.
void OpenLineMonitor(LineMonitor*& monitor, QWidget* owner);

}  // namespace monitor
