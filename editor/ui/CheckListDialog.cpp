/*
 * Shows a list of warnings in a window that stays open beside its parent and turns the activation
 * of a line into MemoryChosen. Show replaces the whole list at every call, and each item carries
 * its warning's memory number in its user data, so rows never have to be matched to warnings
 * later.
 */
#include "editor/ui/CheckListDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/ShownText.h"

namespace editor {

CheckListDialog::CheckListDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Check List"));
  setModal(false);
  summaryLabel = new QLabel;
  warningList = new QListWidget;
  // A warning is a sentence, longer in some languages than the dialog is wide: each is shown
  // whole, on as many lines as it takes.
  warningList->setWordWrap(true);
  warningList->setTextElideMode(Qt::ElideNone);
  warningList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  warningList->setResizeMode(QListView::Adjust);
  buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(warningList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const int memory = item->data(Qt::UserRole).toInt();
    // A warning with a negative memory can be activated but chooses nothing.
    if (memory >= 0) emit MemoryChosen(memory);
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summaryLabel);
  layout->addWidget(warningList, 1);
  layout->addWidget(buttons);
  resize(520, 320);
}

void CheckListDialog::Show(const std::vector<ListWarning>& warnings) {
  warningList->clear();
  for (const ListWarning& warning : warnings) {
    auto* item =
        new QListWidgetItem(platform::ShownText(platform::Translated(warning.text)), warningList);
    item->setData(Qt::UserRole, warning.memory);
  }
  summaryLabel->setText(warnings.empty() ? tr("Nothing to warn about.")
                                         : tr("%n warnings; activate one to choose its memory.",
                                              nullptr, static_cast<int>(warnings.size())));
  // Gives the keyboard a line to activate at once; an empty list has no row 0.
  if (!warnings.empty()) warningList->setCurrentRow(0);
  // The dialog may be open already, behind another window, where show() alone would change
  // nothing.
  show();
  raise();
  activateWindow();
}

}  // namespace editor
