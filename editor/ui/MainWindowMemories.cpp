// The main window's commands on several memories: Cut, Copy, Paste and Select All, the grid's
// context menu, editing cells in place, and Find's filter line.

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "editor/formats/MemoryClipboard.h"
#include "editor/model/ChannelTexts.h"
#include "editor/model/FieldText.h"
#include "editor/ui/ChannelDelegate.h"
#include "editor/ui/ChannelListModel.h"
#include "editor/ui/MainWindow.h"
#include "editor/ui/MemoryDialog.h"
#include "platform/DialogService.h"
#include "platform/GridView.h"
#include "platform/Latin1.h"
#include "platform/ShownText.h"

namespace editor {

// The commands here take memory numbers straight from the grid's rows, where row n is memory n.
// Cut and Paste change the list through ApplyBlockEdit, one undo step each, while an edit in place
// hands StoreMemory a full set of fields with one changed. All of them refuse while a transfer
// runs, and Cut, Copy and Paste first store an open memory dialog so that they see what was typed.
// The filter line only hides rows, and SelectedMemories leaves hidden rows out.
// BuildMemoryCommands needs the actions, the model and the grid, already set as central widget, to
// exist.
void MainWindow::BuildMemoryCommands() {
  // Several rows, and the context menu of the commands on them.
  channelGrid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  gridMenu_ = new QMenu(this);
  // These are the Edit menu's own QAction objects, so their texts, shortcuts and enabled state are
  // shared, not copied.
  gridMenu_->addActions({Action(Command::kCut), Action(Command::kCopy), Action(Command::kPaste),
                         Action(Command::kSelectAll)});
  gridMenu_->addSeparator();
  gridMenu_->addActions(
      {Action(Command::kMoveUp), Action(Command::kMoveDown), Action(Command::kClearMemory)});
  // On the cells and on the fixed "Memory" column alike.
  for (QWidget* where : {static_cast<QWidget*>(channelGrid_),
                         static_cast<QWidget*>(channelGrid_->verticalHeader())}) {
    where->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(where, &QWidget::customContextMenuRequested, this, [this, where](const QPoint& at) {
      // The grid, a scroll area, reports the position in its viewport's coordinates. Mapping it
      // from the grid itself would shift the menu by the size of the headers.
      QWidget* surface = where == channelGrid_ ? channelGrid_->viewport() : where;
      if (!busy_) gridMenu_->popup(surface->mapToGlobal(at));
    });
  }

  // Editing in place: F2 or typing on a cell; a double click still opens the memory dialog.
  model_->SetCellEdit([this](int memory, int column, const QVariant& value) {
    return EditCell(memory, column, value);
  });
  // The view does not take ownership of a delegate; the grid as its parent is what deletes it.
  channelGrid_->setItemDelegate(new ChannelDelegate(document_.List(), channelGrid_));
  channelGrid_->setEditTriggers(QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);

  // Find: a filter line above the grid, hidden until it is asked for.
  QWidget* grid = takeCentralWidget();
  auto* table = new QWidget(this);
  auto* layout = new QVBoxLayout(table);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  findLine_ = new QLineEdit(table);
  findLine_->setPlaceholderText(tr("Find: name, frequency or satellite"));
  findLine_->setClearButtonEnabled(true);
  findLine_->hide();
  // The window sees the line's key presses before the line does; eventFilter picks out Escape.
  findLine_->installEventFilter(this);
  layout->addWidget(findLine_);
  layout->addWidget(grid);
  // The grid was taken out above because setCentralWidget deletes the widget it replaces.
  setCentralWidget(table);
  connect(findLine_, &QLineEdit::textChanged, this, &MainWindow::ApplyFind);
  // The current memory stays in view as rows hide and show again, once the grid has laid them
  // out anew.
  connect(findLine_, &QLineEdit::textChanged, this, [this] {
    // A delay of zero runs this at the next turn of the event loop. The grid as context drops the
    // call if the grid is gone by then.
    QTimer::singleShot(0, channelGrid_,
                       [this] { channelGrid_->scrollTo(channelGrid_->currentIndex()); });
  });
  // Enter goes to the grid and leaves the filter in force, unlike Escape.
  connect(findLine_, &QLineEdit::returnPressed, this, [this] { channelGrid_->setFocus(); });
  // What an edit changes may make a memory match, or no longer match.
  connect(model_, &QAbstractItemModel::dataChanged, this, [this] {
    // With an empty filter no row is hidden, so the walk over all memories is spared for each
    // change.
    if (!findLine_->text().isEmpty()) ApplyFind();
  });
}

// An empty vector gives -1, which leaves the selection alone. With `before` {3, 5} and `after` {7,
// 8} the single memories passed are 3 and 7.
bool MainWindow::ApplyBlockEdit(const QString& text, const ListEditCommand::Edit& edit,
                                const std::vector<int>& before, const std::vector<int>& after) {
  return document_.Apply(text, edit, before.empty() ? -1 : before.front(),
                         after.empty() ? -1 : after.front(), before, after);
}

// With rows 7, 3 and 5 selected and 5 hidden by the filter, the result is {3, 7}. It is empty when
// no selected row is shown and the current row is hidden too, so callers must check before using
// front().
std::vector<int> MainWindow::SelectedMemories() const {
  std::vector<int> memories;
  for (const QModelIndex& row : channelGrid_->selectionModel()->selectedRows())
    if (!channelGrid_->isRowHidden(row.row())) memories.push_back(row.row());
  // The selection model lists rows in no promised order, and onPaste takes the first as its
  // target.
  std::sort(memories.begin(), memories.end());
  memories.erase(std::unique(memories.begin(), memories.end()), memories.end());
  if (memories.empty() && !channelGrid_->isRowHidden(channelGrid_->CurrentRow()))
    memories.push_back(channelGrid_->CurrentRow());
  return memories;
}

void MainWindow::SelectMemories(const std::vector<int>& memories) {
  QItemSelection selection;
  for (const int memory : memories)
    if (ChannelList::IsMemory(memory))
      selection.select(model_->index(memory, 0), model_->index(memory, model_->columnCount() - 1));
  if (selection.isEmpty()) return;
  QItemSelectionModel* selected = channelGrid_->selectionModel();
  // Without a current cell the column is -1; the first column is used then.
  const int column = std::max(channelGrid_->currentIndex().column(), 0);
  const QModelIndex current = model_->index(memories.front(), column);
  // NoUpdate moves the current row without touching the selection, which the next call then
  // replaces as a whole.
  selected->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  selected->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  channelGrid_->scrollTo(current);
}

bool MainWindow::EditCell(int memory, int column, const QVariant& value) {
  if (busy_ || !ChannelList::IsMemory(memory)) return false;
  // The fields the memory dialog would open with, on the memory's own satellite, with the one
  // field changed; stored by the dialog's rules. A frequency that is no number, or a name with a
  // control character, is refused: the cell keeps its value and a message says why, once the
  // cell's editor has closed (a message box while it commits would make it commit again).
  MemoryFields fields = FieldsOf(document_.List(), memory);
  fields.satellite = document_.List().Memory(memory).satellite;
  // `why` is copied into the timer's function, which runs after EditCell has returned. The false
  // it returns lets each case refuse in one statement.
  const auto refuse = [this](const std::string& why) {
    QTimer::singleShot(0, this, [why] { platform::MessageBox(why, std::string()); });
    return false;
  };
  platform::Wording why;
  switch (column) {
    case kColFreq:
      if (!ReadTypedFrequency(platform::FromQString(value.toString()), fields.frequency, why))
        return refuse(platform::Sentence(tr("Memory %1 keeps its frequency. %2"),
                                         {std::to_string(memory), platform::Translated(why)}));
      break;
    case kColName:
      fields.name = platform::FromQString(value.toString());
      if (const platform::Wording problem = ControlCharacterWording(fields.name); !problem.empty())
        return refuse(platform::Sentence(tr("Memory %1 keeps its name: the name typed %2."),
                                         {std::to_string(memory), platform::Translated(problem)}));
      break;
    // There is no refusal for a service ID: the text goes to StoreMemory as typed.
    case kColServiceId:
      fields.serviceId = platform::FromQString(value.toString());
      break;
    // 1 means 18 V; any other value, also one that is no number, means 13 V.
    case kColLnb:
      fields.lnb18V = value.toInt() == 1;
      break;
    case kColTone:
      fields.toneOn = value.toInt() == 1;
      break;
    // A number that is no satellite is refused without a message.
    case kColSatellite:
      if (!ChannelList::IsSatellite(value.toInt())) return false;
      fields.satellite = value.toInt();
      break;
    default:
      return false;
  }
  // The true that follows says that the value was accepted, not that the list changed: typing the
  // same value again also gives true.
  StoreMemory(memory, fields);
  return true;
}

void MainWindow::onCopy() {
  if (busy_) return;
  FinishMemoryDialog();
  const std::vector<int> memories = SelectedMemories();
  // With nothing to copy the clipboard keeps what it held.
  if (memories.empty()) return;
  auto* mime = new QMimeData;
  mime->setText(QString::fromUtf8(MemoriesCsv(document_.List(), memories)));
  const std::string own = MemoriesText(document_.List(), memories);
  mime->setData(QString::fromLatin1(kMemoriesMimeType),
                QByteArray(own.data(), static_cast<qsizetype>(own.size())));
  // The clipboard takes ownership of `mime`, so it is not deleted here.
  QApplication::clipboard()->setMimeData(mime);
  const int count = static_cast<int>(memories.size());
  SetStatusText(platform::ShownBytes(count == 1 ? tr("Copied 1 memory.")
                                                : tr("Copied %n memories.", nullptr, count)));
}

bool MainWindow::ClearMemories(const std::vector<int>& memories, bool cut) {
  // Also guards front() in the text below.
  if (memories.empty()) return false;
  // Steps of the undo history.
  const int count = static_cast<int>(memories.size());
  QString text;
  if (count == 1)
    text = (cut ? tr("Cut Memory %1") : tr("Clear Memory %1")).arg(memories.front());
  else
    text = cut ? tr("Cut %n Memories", nullptr, count) : tr("Clear %n Memories", nullptr, count);
  // The same memories are given for undo and redo, so both select the rows that were cleared.
  return ApplyBlockEdit(
      text,
      [memories](ChannelList& list) {
        for (const int memory : memories)
          ClearMemory(list, memory);
      },
      memories, memories);
}

void MainWindow::onCut() {
  if (busy_) return;
  FinishMemoryDialog();
  const std::vector<int> memories = SelectedMemories();
  if (memories.empty()) return;
  // Must come before the clearing, which empties the very memories being copied.
  onCopy();
  ClearMemories(memories, true);
  const int count = static_cast<int>(memories.size());
  // Replaces the "Copied" text that onCopy has just set.
  SetStatusText(platform::ShownBytes(count == 1 ? tr("Cut 1 memory.")
                                                : tr("Cut %n memories.", nullptr, count)));
}

void MainWindow::onPaste() {
  if (busy_) return;
  FinishMemoryDialog();
  const std::vector<int> selected = SelectedMemories();
  if (selected.empty()) return;
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  const QString ownType = QString::fromLatin1(kMemoriesMimeType);
  std::vector<ChannelMemory> memories;
  platform::Wording why;
  bool read = false;
  // The editor's own format wins over text. If it is there but cannot be read, the text is not
  // tried: the paste is refused with the reason.
  if (clip && clip->hasFormat(ownType)) {
    const QByteArray own = clip->data(ownType);
    read = ReadMemoriesText(std::string_view(own.constData(), static_cast<size_t>(own.size())),
                            memories, why);
  } else if (clip && clip->hasText()) {
    read = ReadMemoriesCsv(clip->text().toStdString(), memories, why);
  }
  if (!read) {
    // An empty reason means that no reader gave one, as when the clipboard holds neither format.
    const std::string reason = why.empty()
                                   ? platform::ShownBytes(tr("The clipboard holds no memories."))
                                   : platform::Translated(why);
    platform::MessageBox(platform::Sentence(tr("Nothing was pasted.\r\n%1"), {reason}),
                         std::string());
    return;
  }
  // Only the first selected memory counts: with 3, 5 and 9 selected, the paste starts at 3 and
  // goes on through consecutive numbers, including rows the filter hides.
  const int at = selected.front();
  // What fits before memory 99 ends.
  const int put = std::min(static_cast<int>(memories.size()), ChannelList::kMemoryCount - at);
  std::vector<int> pasted;
  for (int i = 0; i < put; ++i)
    pasted.push_back(at + i);
  ApplyBlockEdit(
      // A step of the undo history.
      put == 1 ? tr("Paste Memory %1").arg(at) : tr("Paste %n Memories", nullptr, put),
      [&memories, at](ChannelList& list) { PasteMemories(list, at, memories); }, selected, pasted);
  // Done even when the paste changed nothing, so the target rows are selected either way.
  SelectMemories(pasted);
  QString status = put == 1 ? tr("Pasted 1 memory at memory %1.").arg(at)
                            : tr("Pasted %n memories at memory %1.", nullptr, put).arg(at);
  // Five memories pasted at 97 give `put` = min(5, 100 - 97) = 3, which fill 97 to 99, and 2 left
  // out.
  const int leftOut = static_cast<int>(memories.size()) - put;
  const int last = ChannelList::kMemoryCount - 1;
  if (leftOut > 0)
    status +=
        " " + (leftOut == 1 ? tr("1 memory did not fit after memory %1 and was left out.").arg(last)
                            : tr("%n memories did not fit after memory %1 and were left out.",
                                 nullptr, leftOut)
                                  .arg(last));
  SetStatusText(platform::ShownBytes(status));
}

void MainWindow::onSelectAll() {
  if (busy_) return;
  // Rows hidden by the filter do not matter here, since SelectedMemories drops them.
  channelGrid_->selectAll();
}

void MainWindow::onFind() {
  if (busy_) return;
  findLine_->show();
  findLine_->setFocus();
  // A filter text still in the line is replaced by the first key typed.
  findLine_->selectAll();
}

void MainWindow::SetFindText(const QString& text) {
  findLine_->setText(text);
  // A changed text has already run this through textChanged; the call covers a text equal to the
  // one there, for which no signal comes.
  ApplyFind();
}

void MainWindow::ApplyFind() {
  const QString text = findLine_->text();
  int shown = 0;
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory) {
    // An empty filter matches every memory, empty ones included; any other text matches filled
    // memories only.
    bool match = text.isEmpty();
    for (const int column : {kColName, kColFreq, kColSatellite})
      if (!match && document_.List().Memory(memory).filled)
        match = platform::ToQString(CellText(document_.List(), memory, column))
                    .contains(text, Qt::CaseInsensitive);
    // Only rows whose state changes are touched, which spares the grid needless layout work.
    if (channelGrid_->isRowHidden(memory) == match) channelGrid_->setRowHidden(memory, !match);
    if (match) ++shown;
  }
  // The current row stays one that is shown.
  if (shown > 0 && channelGrid_->isRowHidden(channelGrid_->CurrentRow())) {
    for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory)
      if (!channelGrid_->isRowHidden(memory)) {
        // The lowest shown memory is taken: if the current one is 5 and only 12 and 40 match, 12
        // is selected. When nothing matches, the current row stays hidden and Cut, Copy and Paste
        // find no memory to act on.
        SelectMemory(memory);
        break;
      }
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Escape in the filter line empties and hides it: every memory shows again.
  if (watched == findLine_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    // Emptying the text is what brings the rows back; hiding the line alone would leave the filter
    // in force unseen.
    SetFindText(QString());
    findLine_->hide();
    channelGrid_->setFocus();
    // The key ends here and does not reach the line.
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace editor
