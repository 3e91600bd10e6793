#include "LineMonitor.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/DialogService.h"
#include "platform/FileDialog.h"
#include "platform/ShownText.h"
#include "platform/TextFile.h"

namespace monitor {
namespace {

const char* KindWord(const instrument::TraceRecord& record) {
  switch (record.kind) {
    case instrument::TraceRecord::Kind::kSent:
      return "sent";
    case instrument::TraceRecord::Kind::kReceived:
      return "received";
    case instrument::TraceRecord::Kind::kEvent:
      break;
  }
  return record.event.c_str();
}

}  // namespace

LineMonitor::LineMonitor(QWidget* owner, size_t bound) : QWidget(owner, Qt::Window), lines_(bound) {
  setWindowTitle(tr("Line Monitor"));
  //: Button: stops the view from taking new lines of the line trace.
  pause_ = new QPushButton(tr("&Pause"));
  pause_->setCheckable(true);
  //: Button: empties the view of the line trace.
  auto* clear = new QPushButton(tr("&Clear"));
  auto* save = new QPushButton(tr("&Save As..."));
  shown_ = new QComboBox;
  //: How the bytes of the line trace are shown: as text.
  shown_->addItem(tr("Text"));
  //: How the bytes of the line trace are shown: as hexadecimal numbers.
  shown_->addItem(tr("Hex"));
  count_ = new QLabel;
  view_ = new QPlainTextEdit;
  view_->setReadOnly(true);
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  view_->setUndoRedoEnabled(false);

  auto* controls = new QHBoxLayout;
  controls->addWidget(pause_);
  controls->addWidget(clear);
  controls->addWidget(save);
  controls->addWidget(new QLabel(tr("Show:")));
  controls->addWidget(shown_);
  controls->addStretch();
  controls->addWidget(count_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls);
  layout->addWidget(view_);
  resize(720, 420);

  connect(pause_, &QPushButton::toggled, this, [this](bool paused) {
    if (!paused) Refresh();
  });
  connect(clear, &QPushButton::clicked, this, &LineMonitor::onClear);
  connect(save, &QPushButton::clicked, this, &LineMonitor::onSaveAs);
  connect(shown_, qOverload<int>(&QComboBox::currentIndexChanged), this, &LineMonitor::Rebuild);
  // The view follows the new lines until the user scrolls up, and again once the user is back at
  // the end. Whether it does is the user's doing alone: the view's own range changes too, when a
  // line wider than the view brings the horizontal scroll bar (the view then shows one line
  // less) or the window is resized, and the last line must stay in sight through those. (Qt's
  // own rule, which follows only while the last line is in sight when a line is added, lost it
  // for good the moment the first wide line of a firmware image came.)
  QScrollBar* bar = view_->verticalScrollBar();
  connect(bar, &QAbstractSlider::actionTriggered, this,
          [this, bar] { following_ = bar->sliderPosition() >= bar->maximum(); });
  connect(bar, &QAbstractSlider::rangeChanged, this, [this, bar](int, int maximum) {
    if (following_) bar->setValue(maximum);
  });
  refresh_.setInterval(kRefreshMs);
  connect(&refresh_, &QTimer::timeout, this, &LineMonitor::Refresh);
  Rebuild();
}

LineMonitor::~LineMonitor() {
  Attach(false);
}

void LineMonitor::Attach(bool on) {
  instrument::LineTrace& trace = instrument::LineTrace::Process();
  if (on) {
    trace.SetSink([this](const instrument::TraceRecord& record) { lines_.Add(record); });
    refresh_.start();
  } else {
    trace.SetSink({});
    refresh_.stop();
  }
}

void LineMonitor::showEvent(QShowEvent* event) {
  if (!placed_) {
    placed_ = true;
    Place();
  }
  Attach(true);
  QWidget::showEvent(event);
}

void LineMonitor::Place() {
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  const QScreen* screen =
      owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  // The frame around the window, as far as it is known yet (not before the window was shown once).
  const QMargins frame(
      geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
      frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  const QSize outer = size().grownBy(frame);
  const QRect placed =
      owner ? PlaceBeside(owner->frameGeometry(), outer, available)
            : QRect(available.center() - QPoint(outer.width() / 2, outer.height() / 2), outer);
  setGeometry(placed.marginsRemoved(frame));
}

QRect LineMonitor::PlaceBeside(const QRect& owner, const QSize& size, const QRect& available,
                               int gap) {
  const QSize fitted = size.boundedTo(available.size());
  const int w = fitted.width();
  const int h = fitted.height();
  QRect placed;
  if (owner.right() + gap + w <= available.right())
    placed = QRect(owner.right() + 1 + gap, owner.top(), w, h);
  else if (owner.left() - gap - w >= available.left())
    placed = QRect(owner.left() - gap - w, owner.top(), w, h);
  else if (owner.bottom() + gap + h <= available.bottom())
    placed = QRect(owner.left(), owner.bottom() + 1 + gap, w, h);
  else
    placed = QRect(owner.center() - QPoint(w / 2, h / 2), fitted);
  // Within the screen's area.
  placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() + 1 - w));
  placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() + 1 - h));
  return placed;
}

void LineMonitor::hideEvent(QHideEvent* event) {
  Attach(false);
  QWidget::hideEvent(event);
}

QString LineMonitor::ViewLine(const instrument::TraceRecord& record, Shown shown) {
  const bool bytes = record.kind != instrument::TraceRecord::Kind::kEvent;
  const std::string data = bytes && shown == Shown::kHex ? instrument::LineTrace::Hex(record.data)
                                                         : instrument::LineTrace::Text(record.data);
  return QStringLiteral("%1  %2  ")
             .arg(record.ms, 8)
             .arg(QString::fromLatin1(KindWord(record)), -8) +
         QString::fromLatin1(data.data(), static_cast<qsizetype>(data.size()));
}

QString LineMonitor::ViewText() const {
  return view_->toPlainText();
}

bool LineMonitor::Paused() const {
  return pause_->isChecked();
}

void LineMonitor::SetPaused(bool paused) {
  pause_->setChecked(paused);
}

LineMonitor::Shown LineMonitor::ShownAs() const {
  return shown_->currentIndex() == 1 ? Shown::kHex : Shown::kText;
}

void LineMonitor::SetShown(Shown shown) {
  shown_->setCurrentIndex(shown == Shown::kHex ? 1 : 0);
}

// The new lines go to the view in one piece. The view follows them unless the user scrolled up.
void LineMonitor::Refresh() {
  if (Paused() || lines_.Unseen() == 0) return;
  // The start record leaves the view with the first line the store leaves out.
  if (startShown_ && lines_.Dropped() > 0) {
    Rebuild();
    return;
  }
  const auto& lines = lines_.Lines();
  const Shown shown = ShownAs();
  QString batch;
  for (size_t i = lines.size() - lines_.Unseen(); i < lines.size(); ++i) {
    if (!batch.isEmpty()) batch += QLatin1Char('\n');
    batch += ViewLine(lines[i], shown);
  }
  lines_.MarkSeen();
  view_->appendPlainText(batch);
  if (following_) view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
  UpdateCount();
}

// The view anew: the start record while the store holds every line since it was opened or
// cleared, then the kept lines.
void LineMonitor::Rebuild() {
  view_->clear();
  lines_.MarkSeen();
  startShown_ = lines_.Dropped() == 0;
  view_->setMaximumBlockCount(static_cast<int>(lines_.Bound()) + (startShown_ ? 1 : 0));
  const Shown shown = ShownAs();
  QString all;
  if (startShown_) all = ViewLine(instrument::LineTrace::Process().StartRecord(), shown);
  for (const instrument::TraceRecord& record : lines_.Lines()) {
    if (!all.isEmpty()) all += QLatin1Char('\n');
    all += ViewLine(record, shown);
  }
  if (!all.isEmpty()) view_->appendPlainText(all);
  following_ = true;
  view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
  UpdateCount();
}

void LineMonitor::UpdateCount() {
  const int count = static_cast<int>(lines_.Lines().size());
  if (lines_.Dropped() == 0) {
    //: How many lines of the line trace the view holds.
    count_->setText(tr("%n lines", nullptr, count));
    return;
  }
  //: How many lines of the line trace the view holds, when the oldest lines were left out.
  count_->setText(tr("%n lines (the last %1; %2 earlier left out)", nullptr, count)
                      .arg(lines_.Bound())
                      .arg(lines_.Dropped()));
}

void LineMonitor::onClear() {
  lines_.Clear();
  Rebuild();
}

void LineMonitor::onSaveAs() {
  platform::FileDialog dialog(platform::FileDialogKind::Save);
  dialog.Title = platform::Sentence(tr("Save Trace"));
  dialog.Filter = platform::Sentence(tr("Trace file (*.trace)")) + "|*.trace|" +
                  platform::Sentence(tr("All files (*)")) + "|*";
  dialog.DefaultExt = "trace";
  dialog.InitialDir = ".";
  if (!dialog.Execute()) return;
  std::string error;
  if (!SaveTo(dialog.FileName, error))
    platform::MessageBox(platform::Sentence(tr("The trace was not saved.\r\n%1"), {error}),
                         platform::Sentence(tr("Line Monitor")));
}

bool LineMonitor::SaveTo(const std::string& path, std::string& error) const {
  std::string text = instrument::LineTrace::Format(instrument::LineTrace::Process().StartRecord());
  for (const instrument::TraceRecord& record : lines_.Lines())
    text += instrument::LineTrace::Format(record);
  return platform::ReplaceFileContents(path, text, error);
}

void OpenLineMonitor(LineMonitor*& monitor, QWidget* owner) {
  if (!monitor) monitor = new LineMonitor(owner);
  monitor->show();
  monitor->raise();
  monitor->activateWindow();
}

}  // namespace monitor
