/*
 * Drives the editor's main window for the tests, partly as a file would and partly as a user
 * would. Fill and SetName change a copy of the window's list and hand it back through ReplaceList
 * under the same file name, so the change counts as loaded and not as an edit. DoubleClickMemory
 * and Drop send Qt events to the grid's viewport, while Row and Backups only read.
 */
#include "EditorFixture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "editor/model/LeadingNumber.h"
#include "editor/ui/ChannelListModel.h"
#include "platform/GridView.h"
#include "platform/Latin1.h"

namespace editortest {

EditorTest::EditorTest()
    : memoryDialog(*mainWindow.memoryDialog()), namesDialog(*mainWindow.namesDialog()) {}

std::vector<std::string> EditorTest::Backups() const {
  std::vector<std::string> paths;
  std::error_code error;
  // With the error code passed, a folder that does not exist yet gives no entries instead of
  // throwing.
  for (const auto& entry :
       std::filesystem::directory_iterator(dataHome.Path() + "/tarvisk-tools/meter-backups", error))
    paths.push_back(entry.path().string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

Cells EditorTest::Row(int memory) const {
  Cells cells;
  // Text takes memory 12 as row 13, while the model index in DoubleClickMemory takes it as 12.
  for (int col = 0; col < 7; ++col)
    cells[static_cast<size_t>(col)] =
        platform::FromQString(mainWindow.ListModel().Text(col, memory + 1));
  return cells;
}

void EditorTest::Fill(int memory, const Cells& cells, int satellite) {
  if (cells[editor::kColFreq].empty()) {
    Fill(memory, editor::EmptyMemory(satellite));
    return;
  }
  Fill(memory, Filled(editor::LeadingNumber(cells[editor::kColFreq]), cells[editor::kColName],
                      cells[editor::kColLnb] == "18V", cells[editor::kColTone] == "On",
                      editor::LeadingNumber(cells[editor::kColServiceId]), satellite));
}

void EditorTest::Fill(int memory, const editor::ChannelMemory& value) {
  editor::ChannelList list = mainWindow.List();
  list.SetMemory(memory, value);
  mainWindow.ReplaceList(list, mainWindow.ListFile());
}

void EditorTest::SetName(int i, const std::string& name) {
  editor::ChannelList list = mainWindow.List();
  list.SetName(i, name);
  mainWindow.ReplaceList(list, mainWindow.ListFile());
}

void EditorTest::DoubleClickMemory(int memory) {
  platform::GridView* grid = mainWindow.Grid();
  const QModelIndex cell = grid->model()->index(memory, 0);
  // Has to come before visualRect, which gives no usable position for a row scrolled out of view.
  grid->scrollTo(cell);
  const QRect rect = grid->visualRect(cell);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
}

std::string EditorTest::Fixture(const std::string& name) {
  return std::string(TARVISK_TEST_DATA) + "/" + name;
}

bool Drop(editor::MainWindow& mainWindow, QMimeData* data) {
  QWidget* target = mainWindow.Grid()->viewport();
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  // A refused drag gets no drop, as on a real desktop.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  // Runs what the drop left waiting, so callers can check the result at once.
  QApplication::processEvents();
  return drop.isAccepted();
}

std::unique_ptr<QMimeData> Files(const std::vector<QUrl>& urls) {
  auto data = std::make_unique<QMimeData>();
  data->setUrls(QList<QUrl>(urls.begin(), urls.end()));
  return data;
}

}  // namespace editortest
