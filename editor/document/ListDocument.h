#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <string>
#include <vector>

#include "editor/document/ListEditCommand.h"
#include "editor/formats/ClfFile.h"
#include "editor/formats/ListFiles.h"
#include "editor/formats/ReadResult.h"
#include "editor/model/ChannelList.h"

namespace editor {

struct CsvRow;

// What opening a file gave.
struct ListOpening {
  enum class Outcome {
    kLoaded,        // the list is all the file holds
    kLoadedInPart,  // a channel list file with a line that cannot be read: `clf` says which
    kToImport,      // a DVBv5 or ZAP file: channels to import, the list is as it was
    kCannotRead,    // not there, not a regular file, not permitted: `reason`
    kRefused,       // read, but no list (too large, a NUL byte): `reason`
    kRefusedRows,   // a CSV with rows that cannot be read: `problems`, the list as it was
  };
  Outcome outcome = Outcome::kCannotRead;
  FileKind kind = FileKind::kClf;
  platform::Wording reason;  // English filled in (platform::Filled), translated in a window
  std::string importFormat;  // after kToImport: the format's name ("VDR channels.conf")
  ClfRead clf;               // after kLoaded or kLoadedInPart of a channel list file
  std::vector<ReadProblem> problems;  // after kRefusedRows
};

// The channel list as the editor holds it, apart from any window: the list, the file it came from
// and the format that file holds, its undo history, and whether it changed since it was last
// loaded, saved or read from the instrument (the history is not at its clean state). Files are
// opened and saved here, for the window and the command line alike. Every change of a memory or
// of the names is announced (MemoryChanged), and so is a list that was replaced as a whole and a
// change of the file or of the changed mark (StateChanged).
class ListDocument : public QObject {
  Q_OBJECT

 public:
  explicit ListDocument(QObject* parent = nullptr);
  ~ListDocument() override;

  const ChannelList& List() const { return list_; }
  // The list itself, for a transfer that fills it memory by memory and tells its view; every
  // other change goes through Apply.
  ChannelList& ListInTransfer() { return list_; }
  QUndoStack& History() { return history_; }
  const QUndoStack& History() const { return history_; }
  // The file the list was last loaded from or saved to; empty when there is none (at start, and
  // after the list was read from the instrument). Its format, and whether the list holds only a
  // part of it (a line that could not be read, and what followed it).
  const std::string& File() const { return file_; }
  ListFormat Format() const { return format_; }
  bool LoadedInPart() const { return loadedInPart_; }
  bool Changed() const { return !history_.isClean(); }

  // The list is now `list`, from the file `file` (empty: none); the history starts again and
  // nothing is changed.
  void Replace(const ChannelList& list, const std::string& file);
  // The list no longer matches its file or the instrument (an Instrument Read that ended early):
  // changed, with no step to undo to the clean state.
  void MarkChanged();

  // Makes `edit` one step of the history, named `text`, and carries it out. Nothing happens, and
  // false is returned, when it would change nothing. `memoryBefore` and `memoryAfter` are the
  // memories to show when the step is undone and redone (-1: none); `before` and `after`, when
  // given, the memories to select.
  bool Apply(const QString& text, const ListEditCommand::Edit& edit, int memoryBefore = -1,
             int memoryAfter = -1, std::vector<int> before = {}, std::vector<int> after = {});

  // Opens the file `path` by what it is (ReadListFile): a list (a channel list file or CSV) is
  // loaded whole, and the document is then that file; a CSV with a bad row is refused whole; a
  // channel list file with a line that cannot be read is loaded as far as it goes and marked
  // changed, unless `wholeOnly`, which refuses it (kLoadedInPart, the list as it was). A DVBv5 or
  // ZAP file changes nothing (kToImport).
  ListOpening Open(const std::string& path, bool wholeOnly = false);

  // What in the list a file of `format` could not give back (SaveProblems); empty: it can be
  // saved.
  std::vector<platform::Wording> SaveProblems(ListFormat format) const;
  // Writes the list to `path` in the format its name asks for (FormatOfName), whole or not at all
  // (the file that was there stays as it was). A list with SaveProblems is not written. True
  // when written: the document is now that file, unchanged. False with why in `error`.
  bool Save(const std::string& path, std::string& error);

 signals:
  // A memory (0..99) or the names (ListEditCommand::kNames) changed through a step of the
  // history, done or undone.
  void MemoryChanged(int memory);
  // The whole list was replaced (Replace, Open).
  void ListReplaced();
  // The file, its format or the changed mark changed.
  void StateChanged();

 private:
  ChannelList list_;
  QUndoStack history_;
  std::string file_;
  ListFormat format_ = ListFormat::kClf;
  bool loadedInPart_ = false;
};

}  // namespace editor
