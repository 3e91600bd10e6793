// The list as the editor holds it: opening a file by what it is, whole or as far as it goes, and
// saving it, with the file, the format and the changed mark following.

#include "editor/document/ListDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/formats/ClfFile.h"
#include "editor/formats/CsvFile.h"
#include "support/TempDir.h"

namespace {

using editor::ListDocument;
using editor::ListOpening;
using Outcome = ListOpening::Outcome;

const std::string kNames = std::string(100, ' ') + "\r\n";

// Each kind of file, opened into a document that holds one memory already: what the opening
// says, and whether the document then holds the file (in full, in part) or is as it was.
TEST(ListDocument, OpensAFileByWhatItIsWholeOrAsFarAsItGoes) {
  struct Case {
    const char* what;
    const char* name;
    std::string text;
    bool wholeOnly;
    Outcome outcome;
    bool replaced;  // the document is now that file
    bool changed;
  } cases[] = {
      {"a channel list file", "a.clf", kNames + "03,3900,C Test    ,1,0,00007,0\r\n", false,
       Outcome::kLoaded, true, false},
      {"a bad line, in the window", "b.clf",
       kNames + "03,3900,C Test    ,1,0,00007,0\r\n04,12l88,X,1,0,1,0\r\n", false,
       Outcome::kLoadedInPart, true, true},
      {"a bad line, whole only", "c.clf", kNames + "04,12l88,X,1,0,1,0\r\n", true,
       Outcome::kLoadedInPart, false, false},
      {"a CSV with a bad row", "d.csv", std::string(editor::kCsvHeader) + "\n0,x,y\n", false,
       Outcome::kRefusedRows, false, false},
      {"a ZAP file", "e.conf", "Das Erste HD:11494:h:0:22000:5101:5102:10301\n", false,
       Outcome::kToImport, false, false},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    const std::string path = dir.File(c.name);
    testsupport::TempDir::Write(path, c.text);
    ListDocument document;
    editor::ChannelList before;
    ASSERT_TRUE(editor::ReadChannelList(
                    std::string(100, ' ') + "\n01,11000,Before    ,1,0,00001,0\n", before)
                    .whole);
    document.Replace(before, "");
    int replaced = 0;
    QObject::connect(&document, &ListDocument::ListReplaced, [&] { ++replaced; });

    const ListOpening opening = document.Open(path, c.wholeOnly);
    EXPECT_EQ(opening.outcome, c.outcome) << c.what;
    EXPECT_EQ(document.File(), c.replaced ? path : std::string()) << c.what;
    EXPECT_EQ(replaced, c.replaced ? 1 : 0) << c.what;
    EXPECT_EQ(document.List() == before, !c.replaced) << c.what;
    EXPECT_EQ(document.Changed(), c.changed) << c.what;
    EXPECT_EQ(document.LoadedInPart(), c.changed) << c.what;
  }
}

// An edit is one step that announces the memory it changed; saving makes the document that file,
// in the format its name asks for, and no longer changed.
TEST(ListDocument, AnEditIsAnnouncedAndSavingMakesTheDocumentItsFile) {
  testsupport::TempDir dir;
  ListDocument document;
  std::vector<int> announced;
  QObject::connect(&document, &ListDocument::MemoryChanged,
                   [&](int memory) { announced.push_back(memory); });
  EXPECT_FALSE(document.Apply(QStringLiteral("Nothing"), [](editor::ChannelList&) {}));
  ASSERT_TRUE(document.Apply(QStringLiteral("Edit Memory 7"), [](editor::ChannelList& list) {
    editor::ChannelMemory seven;
    seven.filled = true;
    seven.frequency = 11000;
    seven.name = "Seven";
    list.SetMemory(7, seven);
  }));
  EXPECT_EQ(announced, std::vector<int>{7});
  EXPECT_TRUE(document.Changed());

  const std::string csv = dir.File("list.csv");
  std::string error;
  ASSERT_TRUE(document.Save(csv, error)) << error;
  EXPECT_EQ(document.File(), csv);
  EXPECT_EQ(document.Format(), editor::ListFormat::kCsv);
  EXPECT_FALSE(document.Changed());
  EXPECT_EQ(testsupport::TempDir::Read(csv), editor::WriteCsv(document.List()));

  document.History().undo();
  EXPECT_TRUE(document.Changed());
  EXPECT_EQ(announced, (std::vector<int>{7, 7}));
}

}  // namespace
