#include "EditorFixture.h"

#include <QHeaderView>
#include <QTest>

#include "editor/ChannelTable.h"
#include "headless/TempDir.h"

namespace editortest {

EditorTest::EditorTest() {
  mainWindow.SetDialogs(&memoryDialog, &namesDialog);
}

Cells EditorTest::Row(int memory) const {
  Cells cells;
  for (int col = 0; col < 7; ++col)
    cells[col] = mainWindow.channelGrid->Cells(col, memory + 1);
  return cells;
}

void EditorTest::Fill(int memory, const Cells& cells, int satellite) {
  for (int col = 0; col < 7; ++col)
    mainWindow.channelGrid->SetCells(col, memory + 1, cells[col]);
  mainWindow.satelliteIndex.Set(memory, satellite);
}

void EditorTest::DoubleClickMemory(int memory) {
  platform::StringGrid* grid = mainWindow.channelGrid;
  grid->scrollToItem(grid->item(memory, 0));
  const QRect cell = grid->visualItemRect(grid->item(memory, 0));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

Cells EditorTest::EmptyRow(int memory) {
  return {editor::EmptyMemoryText(memory), "", "", "", "", "", ""};
}

std::string EditorTest::Fixture(const std::string& name) {
  return std::string(TARVISK_TEST_DATA) + "/" + name;
}

}  // namespace editortest
