#include "editor/ui/WriteChangesDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/Latin1.h"

namespace editor {
namespace {

void AddChange(QTreeWidget* list, const std::string& what, const std::string& before,
               const std::string& after) {
  auto* item = new QTreeWidgetItem(list);
  item->setText(0, platform::ToQString(what));
  item->setText(1, platform::ToQString(before));
  item->setText(2, platform::ToQString(after));
}

}  // namespace

WriteChangesDialog::WriteChangesDialog(const ChannelList& meter, const ChannelList& planned,
                                       const ListDifferences& differences,
                                       const std::string& backupPath, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Instrument Write"));
  const int changes = static_cast<int>(differences.names.size() + differences.memories.size());
  summaryLabel =
      new QLabel(QStringLiteral("%1 %2 in the meter will change. What it holds now was kept in\n%3")
                     .arg(changes)
                     .arg(changes == 1 ? QStringLiteral("entry") : QStringLiteral("entries"))
                     .arg(QString::fromLocal8Bit(backupPath.c_str())));
  summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

  changeList = new QTreeWidget;
  changeList->setRootIsDecorated(false);
  changeList->setHeaderLabels(
      {QStringLiteral("What"), QStringLiteral("In the meter"), QStringLiteral("After the write")});
  for (int i : differences.names)
    AddChange(changeList, "Name " + std::to_string(i), meter.Name(i), planned.Name(i));
  for (int memory : differences.memories)
    AddChange(changeList, "Memory " + std::to_string(memory), MemoryLine(meter, memory),
              MemoryLine(planned, memory));
  changeList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Write"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summaryLabel);
  layout->addWidget(changeList, 1);
  layout->addWidget(buttons);
  resize(760, 360);
}

}  // namespace editor
