#include "monitor/LineMonitor.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/DialogService.h"
#include "platform/FileDialog.h"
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
  setWindowTitle(QStringLiteral("Line Monitor"));
  pause_ = new QPushButton(QStringLiteral("&Pause"));
  pause_->setCheckable(true);
  auto* clear = new QPushButton(QStringLiteral("&Clear"));
  auto* save = new QPushButton(QStringLiteral("&Save As..."));
  shown_ = new QComboBox;
  shown_->addItem(QStringLiteral("Text"));
  shown_->addItem(QStringLiteral("Hex"));
  count_ = new QLabel;
  view_ = new QPlainTextEdit;
  view_->setReadOnly(true);
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  view_->setMaximumBlockCount(static_cast<int>(lines_.Bound()));
  view_->setUndoRedoEnabled(false);

  auto* controls = new QHBoxLayout;
  controls->addWidget(pause_);
  controls->addWidget(clear);
  controls->addWidget(save);
  controls->addWidget(new QLabel(QStringLiteral("Show:")));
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
  refresh_.setInterval(kRefreshMs);
  connect(&refresh_, &QTimer::timeout, this, &LineMonitor::Refresh);
  UpdateCount();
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
  Attach(true);
  QWidget::showEvent(event);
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

// The new lines go to the view in one piece.
void LineMonitor::Refresh() {
  if (Paused() || lines_.Unseen() == 0) return;
  const auto& lines = lines_.Lines();
  const Shown shown = ShownAs();
  QString batch;
  for (size_t i = lines.size() - lines_.Unseen(); i < lines.size(); ++i) {
    if (!batch.isEmpty()) batch += QLatin1Char('\n');
    batch += ViewLine(lines[i], shown);
  }
  lines_.MarkSeen();
  view_->appendPlainText(batch);
  UpdateCount();
}

void LineMonitor::Rebuild() {
  view_->clear();
  lines_.MarkSeen();
  const Shown shown = ShownAs();
  QString all;
  for (const instrument::TraceRecord& record : lines_.Lines()) {
    if (!all.isEmpty()) all += QLatin1Char('\n');
    all += ViewLine(record, shown);
  }
  if (!all.isEmpty()) view_->appendPlainText(all);
  view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
  UpdateCount();
}

void LineMonitor::UpdateCount() {
  QString text = QStringLiteral("%1 lines").arg(lines_.Lines().size());
  if (lines_.Dropped() > 0)
    text += QStringLiteral(" (the last %1; %2 earlier left out)")
                .arg(lines_.Bound())
                .arg(lines_.Dropped());
  count_->setText(text);
}

void LineMonitor::onClear() {
  lines_.Clear();
  view_->clear();
  UpdateCount();
}

void LineMonitor::onSaveAs() {
  platform::FileDialog dialog(platform::FileDialogKind::Save);
  dialog.Title = "Save Trace";
  dialog.Filter = "Trace file (*.trace)|*.trace|All files (*)|*";
  dialog.DefaultExt = "trace";
  dialog.InitialDir = ".";
  if (!dialog.Execute()) return;
  std::string error;
  if (!SaveTo(dialog.FileName, error))
    platform::MessageBox("The trace was not saved.\r\n" + error, "Line Monitor");
}

bool LineMonitor::SaveTo(const std::string& path, std::string& error) const {
  std::string text;
  for (const instrument::TraceRecord& record : lines_.Lines())
    text += instrument::LineTrace::Format(record);
  return platform::ReplaceFileContents(path, text, error);
}

}  // namespace monitor
