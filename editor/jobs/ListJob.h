#pragma once

#include <cstdio>
#include <string>

#include "editor/formats/ImportFile.h"
#include "editor/formats/ScanTables.h"
#include "editor/model/Placement.h"

namespace editor {

// What chanedit does without a window: load a list, import into it, save it.
//   chanedit [LIST] [--import SOURCE [--to-memory N] [--overwrite] [--satellite N]
//            [--satellite-name TEXT] [--lnb universal|single]] --save OUT
struct ListJob {
  std::string list;    // a .clf or .csv to start from; empty: the empty list
  std::string source;  // DVBv5, ZAP or CSV, told apart by their text; empty: no import
  ImportPlan plan;
  // Whether --satellite chose plan.satellite. Without it the satellite is proposed
  // (ProposeSatellite): the one named --satellite-name, the one of the source's orbital position,
  // else the first that no memory uses; the job is refused when every one is in use.
  bool satelliteGiven = false;
  std::string output;  // .csv: CSV; anything else: .clf
};

// The exit statuses, as the downloaders have them where they apply.
constexpr int kJobDone = 0;
constexpr int kJobBadUsageOrFile = 2;

// Runs the job. What was skipped or left out (with its line and why), and every failure, goes to
// `messages` as lines starting "chanedit: ". A list or source that cannot be read, a channel list
// file with a line that cannot be read, or a CSV with a bad row, ends it before anything is saved;
// so does an output that cannot be written (the file that was there stays as it was).
int RunListJob(const ListJob& job, std::FILE* messages);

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
