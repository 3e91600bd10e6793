#include "EditorFixture.h"

#include <QHeaderView>
#include <QTest>

#include "editor/ChannelTable.h"
#include "support/TempDir.h"

namespace editortest {

EditorTest::EditorTest() {
  form1.SetDialogs(&form2, &form3);
}

Cells EditorTest::Row(int memory) const {
  Cells cells;
  for (int col = 0; col < 7; ++col)
    cells[col] = form1.StringGrid1->Cells(col, memory + 1);
  return cells;
}

void EditorTest::Fill(int memory, const Cells& cells, int satellite) {
  for (int col = 0; col < 7; ++col)
    form1.StringGrid1->SetCells(col, memory + 1, cells[col]);
  form1.SatelliteIndex.Set(memory, satellite);
}

void EditorTest::DoubleClickMemory(int memory) {
  platform::StringGrid* grid = form1.StringGrid1;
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
