#pragma once

#include <cstdio>
#include <string>

#include <vector>

#include "editor/formats/ImportFile.h"
#include "editor/formats/ScanTables.h"
#include "editor/model/FillByPosition.h"
#include "editor/model/Placement.h"

namespace editor {

// What chanedit does without a window: load a list, import into it or fill it by orbital
// position, save it; print the catalogue of positions; check a list.
//   chanedit [LIST] [--import SOURCE [--to-memory N] [--overwrite] [--satellite N]
//            [--satellite-name TEXT] [--lnb universal|single|cband]] --save OUT
//   chanedit [LIST] --fill POSITION[:COUNT] [--fill ...] [--lnb universal|single|cband]
//            [--source FILE]... [--to-memory N] [--overwrite] --save OUT
//   chanedit --positions [--source FILE]...
//   chanedit LIST --check
struct ListJob {
  enum class Kind {
    kSave,       // load, import or fill, save
    kPositions,  // print the catalogue
    kCheck,      // print Check List's warnings
  };
  Kind kind = Kind::kSave;
  std::string list;  // a .clf or .csv to start from; empty: the empty list
  // A file to import, its format told apart by its text, or the name of an installed table
  // ("Hotbird-13.0E") when no file has that name; empty: no import.
  std::string source;
  ImportPlan plan;
  // Whether --satellite chose plan.satellite. Without it the satellite is proposed
  // (ProposeSatellite): the one named --satellite-name, the one of the source's orbital position,
  // else the first that no memory uses; the job is refused when every one is in use.
  bool satelliteGiven = false;
  // The fill: the positions (each with its LNB) and where the memories go (fromMemory and
  // overwrite from `plan`); and the files added to the installed catalogue (--source).
  std::vector<FillPosition> fills;
  std::vector<std::string> sources;
  std::string output;  // .csv: CSV; anything else: .clf
};

// The exit statuses, as the downloaders have them where they apply.
constexpr int kJobDone = 0;
constexpr int kJobBadUsageOrFile = 2;

// The status of a check that found something to warn about.
constexpr int kJobWarnings = 1;

// Runs the job. What was skipped or left out (with its line and why), and every failure, goes to
// `messages` as lines starting "chanedit: ". A list or source that cannot be read, a channel list
// file with a line that cannot be read, or a CSV with a bad row, ends it before anything is saved;
// so does an output that cannot be written (the file that was there stays as it was), and a fill
// that cannot be made (a position without a transponder the LNB receives, counts that do not
// fit, no slot). The import and the fill print one line of summary on `out` (placed, left out,
// where); --positions prints the catalogue there, a line per position; --check its warnings, a
// line each, with the status kJobWarnings when there is any.
int RunListJob(const ListJob& job, std::FILE* messages, std::FILE* out = stdout);

// The catalogue's line for a position: "19.2E  Astra, Astra-1KR, ...  Ku 140, C 0, IF 0  left out
// 30 that the meter does not tune (18507 to 18774 MHz)  /usr/share/dvb/dvb-s 2019-09-25" (the
// satellites, the transponders per band, the entries left out when there are any and why, each
// source and the date of its data).
std::string PositionLine(const CataloguePosition& position);

// Loads the list file `path` into `list`, whole or not at all: a CSV (by its header, or a name
// ending in .csv) refused whole for any bad row, else a channel list file refused whole for a line
// that cannot be read (named, with why). A DVBv5 or ZAP file is no list: it is refused with a word
// on --import. False, with why on `messages`, when it cannot be read or is refused; `list` is then
// as it was.
bool LoadListFile(const std::string& path, ChannelList& list, std::FILE* messages);
// Saves `list` as `path`, CSV for a name ending in .csv, else a channel list file, whole or not at
// all. False, with why on `messages`.
bool SaveListFile(const std::string& path, const ChannelList& list, std::FILE* messages);

// Whether a path names a CSV file: it ends in ".csv", in any case.
bool IsCsvPath(const std::string& path);

}  // namespace editor
