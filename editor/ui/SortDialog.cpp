/*
 * Offers two sort orders as radio buttons, starts on the one passed in, and lets the caller read
 * the choice through Order.
 */
#include "editor/ui/SortDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace editor {

SortDialog::SortDialog(SortOrder initial, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Sort"));
  auto* label =
      new QLabel(tr("Put the memories in use first, in this order; the empty ones follow."));
  label->setWordWrap(true);
  bySatelliteRadio = new QRadioButton(tr("By &satellite, then frequency"));
  byNameRadio = new QRadioButton(tr("By &name"));
  (initial == SortOrder::kName ? byNameRadio : bySatelliteRadio)->setChecked(true);
  buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // Adding the widgets to this layout makes the dialog their parent, so it deletes them; sharing
  // that parent also makes the two radio buttons exclude each other, which Order relies on.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(bySatelliteRadio);
  layout->addWidget(byNameRadio);
  layout->addWidget(buttons);
}

SortOrder SortDialog::Order() const {
  return byNameRadio->isChecked() ? SortOrder::kName : SortOrder::kSatelliteThenFrequency;
}

}  // namespace editor
