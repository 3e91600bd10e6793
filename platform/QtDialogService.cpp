#include "QtDialogService.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

#include "Latin1.h"
#include "ShownText.h"

namespace platform {

QStringList QtNameFilters(const std::string& filter) {
  const QStringList parts = ShownText(filter).split(QLatin1Char('|'));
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

namespace {

QPointer<QWidget>& RegisteredOwner() {
  static QPointer<QWidget> owner;
  return owner;
}

std::string Bytes(const QByteArray& bytes) {
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

void SetDialogOwner(QWidget* owner) {
  RegisteredOwner() = owner;
}

QWidget* DialogOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return RegisteredOwner().data();
}

std::string ChosenFileName(const QString& chosen, const std::string& offered) {
  const std::string named = Bytes(QFile::encodeName(chosen));
  struct stat st;
  if (!chosen.contains(QChar::ReplacementCharacter) || ::lstat(named.c_str(), &st) == 0)
    return named;
  if (!offered.empty() && QFileInfo(QFile::decodeName(offered.c_str())).absoluteFilePath() ==
                              QFileInfo(chosen).absoluteFilePath())
    return offered;
  // The folder's entries as the dialog showed them. A folder whose own name is not UTF-8 is not
  // looked into: it is not known where it is.
  const QFileInfo info(chosen);
  if (info.path().contains(QChar::ReplacementCharacter)) return named;
  const std::string folder = Bytes(QFile::encodeName(info.path()));
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return named;
  std::string found;
  int alike = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (QFile::decodeName(entry->d_name) == info.fileName()) {
      found = entry->d_name;
      ++alike;
    }
  }
  ::closedir(dir);
  return alike == 1 ? (folder == "/" ? folder : folder + "/") + found : named;
}

MsgAnswer QtDialogService::Message(const MessageRequest& request) {
  QString text = ShownText(request.text);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  if (request.buttons == MsgButtons::OkCancel) buttons = QMessageBox::Ok | QMessageBox::Cancel;
  if (request.buttons == MsgButtons::YesNo) buttons = QMessageBox::Yes | QMessageBox::No;
  QMessageBox box(QMessageBox::NoIcon, ShownText(request.title), text, buttons, DialogOwner());
  if (request.buttons == MsgButtons::YesNo) {
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
  }
  if (request.foreground) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.show();
  if (request.foreground) {
    box.raise();
    box.activateWindow();
  }
  switch (box.exec()) {
    case QMessageBox::Cancel:
      return MsgAnswer::Cancel;
    case QMessageBox::Yes:
      return MsgAnswer::Yes;
    case QMessageBox::No:
      return MsgAnswer::No;
    default:
      return MsgAnswer::Ok;
  }
}

SaveChoice QtDialogService::AskToSave(const QuestionRequest& request) {
  QString text = ShownText(request.text);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::Warning, ShownText(request.title), text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, DialogOwner());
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
  // The desktop's own dialog where its platform theme offers one (through its portal where
  // there is one), else Qt's.
  QFileDialog dialog(DialogOwner(), ShownText(request.title),
                     QFile::decodeName(request.initialDir.c_str()));
  // Neither dialog asks questions: the open dialog takes a name that does not exist, and the
  // save dialog leaves the question about an existing file to the program.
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
  path = ChosenFileName(dialog.selectedFiles().first(), request.fileName);
  return true;
}

}  // namespace platform
