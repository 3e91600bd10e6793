// bench-import: how long File > Import... takes to read the largest installed scan table and to
// show it in its dialog, and to import it into an empty list; and how long a file with a field of
// 10 MB takes to be refused (a CSV) or shown (a ZAP name), the refusal's message box included.
// The catalogue by orbital position of every installed table: built the first time (as the Fill by
// Position dialog's opening builds it) and again with the files in the page cache; the Fill by
// Position dialog opened the first time (the catalogue built, the dialog made and shown with every
// position) and again; and a fill of 100 memories over four positions.
// The dialogs run on Qt's offscreen platform; each figure is the median of several runs.

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "editor/formats/CatalogueSources.h"
#include "editor/formats/CsvFile.h"
#include "editor/formats/ImportFile.h"
#include "editor/formats/ScanTables.h"
#include "editor/model/ChannelList.h"
#include "editor/model/FillByPosition.h"
#include "editor/model/Placement.h"
#include "editor/ui/FillDialog.h"
#include "editor/ui/ImportDialog.h"
#include "platform/Application.h"
#include "platform/DialogService.h"
#include "platform/TextFile.h"

namespace {

// Shows each message box as a person would see it, laid out, and closes it at once.
class ShownMessages : public platform::DialogService {
 public:
  size_t lastLength = 0;
  platform::MsgAnswer Message(const platform::MessageRequest& request) override {
    lastLength = request.text.size();
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromLatin1(request.text.c_str()),
                    QMessageBox::Ok);
    box.show();
    QApplication::processEvents();
    return platform::MsgAnswer::Ok;
  }
  bool ChooseFile(const platform::FileRequest&, std::string&) override { return false; }
};

constexpr int kRuns = 15;
constexpr double kTargetMs = 100;  // a person notices a wait from about a tenth of a second
constexpr double kCatalogueTargetMs = 200;  // the Fill by Position dialog's opening

double MedianMs(const std::function<void()>& work) {
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::Application app(argc, argv);
  // The Fill by Position dialog's first opening, before anything else of this process has read
  // the tables: the catalogue built, then the dialog made and shown with every position.
  const editor::ChannelList emptyList;
  const auto openFillDialog = [&emptyList](const editor::TransponderCatalogue& catalogue) {
    editor::FillDialog fillDialog(emptyList, catalogue, nullptr);
    fillDialog.show();
    QApplication::processEvents();
  };
  const auto coldStart = std::chrono::steady_clock::now();
  const editor::TransponderCatalogue& installed = editor::InstalledCatalogue();
  const double catalogueCold =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - coldStart)
          .count();
  openFillDialog(installed);
  const double fillDialogFirst =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - coldStart)
          .count();
  const double fillDialogAgain = MedianMs([&] { openFillDialog(installed); });
  const double catalogueKept = MedianMs([] { (void)editor::InstalledCatalogue(); });
  const double catalogueWarm = MedianMs([] {
    std::vector<std::string> problems;
    (void)editor::BuildCatalogue({}, problems);
  });
  editor::FillRequest request;
  for (const int tenths : {192, 130, 282, 235}) {
    editor::FillPosition position;
    position.tenths = tenths;
    request.positions.push_back(position);
  }
  size_t filled = 0;
  const double fill = MedianMs([&] {
    editor::ChannelList list;
    const editor::FillPlan plan = editor::PlanFill(list, installed, request);
    if (!plan.Ok()) {
      std::fprintf(stderr, "bench-import: %s\n", plan.error.c_str());
      std::exit(1);
    }
    editor::ApplyFill(list, plan);
    filled = plan.placements.size();
  });

  const std::vector<editor::ScanTable> tables = editor::InstalledScanTables();
  if (tables.empty()) {
    std::fprintf(stderr, "bench-import: no scan tables in %s (package dtv-scan-tables)\n",
                 editor::kScanTablesFolder);
    return 1;
  }
  std::printf("the catalogue: %zu positions, %d transponders, from %d tables\n",
              installed.Positions().size(), installed.TransponderCount(), installed.SourceCount());
  std::printf("%-44s %8.2f ms (once)\n", "built the first time", catalogueCold);
  std::printf("%-44s %8.2f ms (once)\n", "Fill by Position opened the first time", fillDialogFirst);
  std::printf("%-44s %8.2f ms\n", "Fill by Position opened again", fillDialogAgain);
  std::printf("%-44s %8.2f ms\n", "asked for again (kept)", catalogueKept);
  std::printf("%-44s %8.2f ms\n", "built again, the tables in the page cache", catalogueWarm);
  std::printf("%-44s %8.2f ms (%zu memories)\n", "fill of 19.2E, 13.0E, 28.2E, 23.5E", fill,
              filled);
  std::printf("\n");
  // The largest table by its size on the disk.
  size_t largest = 0;
  for (size_t i = 0; i < tables.size(); ++i)
    if (std::filesystem::file_size(tables[i].path) >
        std::filesystem::file_size(tables[largest].path))
      largest = i;
  const editor::ScanTable& table = tables[largest];

  editor::ImportSource source;
  std::string text, error;
  const double read = MedianMs([&] {
    source = editor::ImportSource();
    if (!editor::ReadImportFile(table.path, source, text, error)) std::exit(1);
  });
  const editor::ChannelList empty;
  const double dialog = MedianMs([&] {
    editor::ImportDialog importDialog(empty, tables, nullptr);
    importDialog.show();
    if (!importDialog.LoadTable(static_cast<int>(largest))) std::exit(1);
    QApplication::processEvents();  // laid out and painted
  });
  const double place = MedianMs([&] {
    editor::ChannelList list;
    editor::PlaceEntries(list, source.entries, editor::ImportPlan());
  });

  std::printf(
      "the largest installed scan table: %s (%ju bytes, %zu satellite entries, %zu "
      "skipped), %zu tables in all\n",
      table.name.c_str(), static_cast<uintmax_t>(std::filesystem::file_size(table.path)),
      source.entries.size(), source.problems.size(), tables.size());
  std::printf("median of %d runs, Qt offscreen\n\n", kRuns);
  std::printf("%-44s %8.2f ms\n", "read the table (libdvbv5)", read);
  std::printf("%-44s %8.2f ms\n", "the import dialog made, the table shown", dialog);
  std::printf("%-44s %8.2f ms\n", "its entries placed into an empty list", place);

  // A field of 10 MB: a CSV whose name is that long is refused, its message quoting 40
  // characters of it; a ZAP line with such a name is listed, the dialog showing the name's
  // start.
  constexpr size_t kField = 10u << 20;
  QTemporaryDir folder;
  const std::string csvPath = folder.filePath(QStringLiteral("long.csv")).toStdString();
  const std::string zapPath = folder.filePath(QStringLiteral("long.conf")).toStdString();
  if (!platform::ReplaceFileContents(csvPath,
                                     std::string(editor::kCsvHeader) + "\r\n5,11000," +
                                         std::string(kField, 'A') + ",13V,Off,1,0,Sat 0\r\n",
                                     error) ||
      !platform::ReplaceFileContents(zapPath, std::string(kField, 'A') + ":11000:h:0:27500:1:2:3\n",
                                     error)) {
    std::fprintf(stderr, "bench-import: %s\n", error.c_str());
    return 1;
  }
  ShownMessages messages;
  platform::SetDialogService(&messages);
  const double refused = MedianMs([&] {
    editor::ImportDialog importDialog(empty, tables, nullptr);
    importDialog.show();
    if (importDialog.LoadFile(csvPath)) std::exit(1);
    QApplication::processEvents();
  });
  const double listed = MedianMs([&] {
    editor::ImportDialog importDialog(empty, tables, nullptr);
    importDialog.show();
    if (!importDialog.LoadFile(zapPath)) std::exit(1);
    QApplication::processEvents();
  });
  platform::SetDialogService(nullptr);
  std::printf("%-44s %8.2f ms (its message: %zu bytes)\n",
              "a CSV of a 10 MB field refused, message shown", refused, messages.lastLength);
  std::printf("%-44s %8.2f ms\n", "a ZAP line of a 10 MB name shown", listed);

  std::printf(
      "\ntarget: the import dialog shown in under %.0f ms, Fill by Position opened the first time "
      "(the catalogue built) in under %.0f ms\n",
      kTargetMs, kCatalogueTargetMs);
  return dialog < kTargetMs && fillDialogFirst < kCatalogueTargetMs ? 0 : 1;
}
