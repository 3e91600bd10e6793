#include "editor/document/ListDocument.h"

#include <memory>
#include <utility>

#include "editor/formats/CsvFile.h"
#include "editor/formats/ImportFile.h"
#include "platform/Latin1.h"
#include "platform/TextFile.h"

namespace editor {

ListDocument::ListDocument(QObject* parent) : QObject(parent) {
  connect(&history_, &QUndoStack::cleanChanged, this, &ListDocument::StateChanged);
}

ListDocument::~ListDocument() {
  // Emptying itself the history says it is clean again: nobody may listen by then.
  history_.disconnect();
}

void ListDocument::Replace(const ChannelList& list, const std::string& file) {
  list_ = list;
  file_ = file;
  format_ = FormatOfName(file);
  loadedInPart_ = false;
  history_.clear();
  emit ListReplaced();
  emit StateChanged();
}

void ListDocument::MarkChanged() {
  history_.resetClean();
  emit StateChanged();
}

bool ListDocument::Apply(const QString& text, const ListEditCommand::Edit& edit, int memoryBefore,
                         int memoryAfter, std::vector<int> before, std::vector<int> after) {
  auto command = std::make_unique<ListEditCommand>(
      list_, [this](int memory) { emit MemoryChanged(memory); }, text, edit, memoryBefore,
      memoryAfter);
  if (!command->Changes()) return false;
  if (!before.empty() || !after.empty())
    command->SetSelections(std::move(before), std::move(after));
  history_.push(command.release());
  return true;
}

ListOpening ListDocument::Open(const std::string& path, bool wholeOnly) {
  ListOpening opening;
  std::string text;
  switch (ReadListFile(path, opening.kind, text, opening.reason)) {
    case ListFileRead::kRead:
      break;
    case ListFileRead::kCannotRead:
      opening.outcome = ListOpening::Outcome::kCannotRead;
      return opening;
    case ListFileRead::kRefused:
      opening.outcome = ListOpening::Outcome::kRefused;
      return opening;
  }
  ChannelList loaded;
  switch (opening.kind) {
    case FileKind::kDvbv5:
    case FileKind::kZap:
      opening.outcome = ListOpening::Outcome::kToImport;
      opening.importFormat = ImportFormatName(DetectFormat(text));
      return opening;
    case FileKind::kCsv: {
      ReadResult<CsvRow> csv = ReadCsv(text);
      if (!csv.problems.empty()) {
        opening.outcome = ListOpening::Outcome::kRefusedRows;
        opening.problems = std::move(csv.problems);
        return opening;
      }
      ApplyCsv(loaded, csv.entries);
      break;
    }
    case FileKind::kClf:
      opening.clf = ReadChannelList(text, loaded);
      break;
  }
  opening.outcome =
      opening.clf.whole ? ListOpening::Outcome::kLoaded : ListOpening::Outcome::kLoadedInPart;
  if (!opening.clf.whole && wholeOnly) return opening;
  Replace(loaded, path);
  format_ = opening.kind == FileKind::kCsv ? ListFormat::kCsv : ListFormat::kClf;
  if (!opening.clf.whole) {
    // What was loaded is not what the file holds: changed, and not to be saved over it unasked.
    loadedInPart_ = true;
    MarkChanged();
  }
  return opening;
}

std::vector<platform::Wording> ListDocument::SaveProblems(ListFormat format) const {
  return editor::SaveProblems(list_, format);
}

bool ListDocument::Save(const std::string& path, std::string& error) {
  const ListFormat format = FormatOfName(path);
  if (!SaveProblems(format).empty()) {
    error = platform::FromQString(tr("the list holds what the file could not give back"));
    return false;
  }
  const std::string bytes =
      format == ListFormat::kCsv ? WriteCsv(list_) : platform::ToTextMode(WriteChannelList(list_));
  if (!platform::ReplaceFileContents(path, bytes, error)) return false;
  file_ = path;
  format_ = format;
  loadedInPart_ = false;
  history_.setClean();
  emit StateChanged();
  return true;
}

}  // namespace editor
