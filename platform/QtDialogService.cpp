#include "QtDialogService.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "Latin1.h"

namespace platform {

QStringList QtNameFilters(const std::string& filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QStringList result;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    QString pattern = parts[i + 1];
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    if (description.contains(QLatin1Char('(')))
      result << description;
    else
      result << QStringLiteral("%1 (%2)").arg(description, pattern);
  }
  return result;
}

MsgAnswer QtDialogService::Message(const MessageRequest& request) {
  QString text = ToQString(request.text);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const auto buttons = request.buttons == MsgButtons::OkCancel
                           ? QMessageBox::Ok | QMessageBox::Cancel
                           : QMessageBox::StandardButtons(QMessageBox::Ok);
  QMessageBox box(QMessageBox::NoIcon, ToQString(request.title), text, buttons, nullptr);
  if (request.foreground) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.show();
  if (request.foreground) {
    box.raise();
    box.activateWindow();
  }
  return box.exec() == QMessageBox::Cancel ? MsgAnswer::Cancel : MsgAnswer::Ok;
}

SaveChoice QtDialogService::AskToSave(const QuestionRequest& request) {
  QString text = ToQString(request.text);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::Warning, ToQString(request.title), text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, nullptr);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveChoice::Save;
    case QMessageBox::Discard:
      return SaveChoice::Discard;
    default:
      return SaveChoice::Cancel;
  }
}

bool QtDialogService::ChooseFile(const FileRequest& request, std::string& path) {
  QFileDialog dialog(nullptr, ToQString(request.title),
                     QFile::decodeName(request.initialDir.c_str()));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Neither dialog asks questions: the open dialog takes a name that does not exist, and the
  // save dialog writes over an existing file.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (request.kind == FileDialogKind::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
  }
  dialog.setNameFilters(QtNameFilters(request.filter));
  dialog.setDefaultSuffix(ToQString(request.defaultExt));
  if (!request.fileName.empty()) dialog.selectFile(QFile::decodeName(request.fileName.c_str()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QByteArray chosen = QFile::encodeName(dialog.selectedFiles().first());
  path.assign(chosen.constData(), static_cast<size_t>(chosen.size()));
  return true;
}

}  // namespace platform
