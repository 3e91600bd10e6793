#pragma once

// The transponders of every source, by orbital position: what an installer chooses from when the
// meter is filled for the positions a dish sees. Several sources (tables of one satellite body
// each, a satellites.xml, a channels.conf) give the same transponder: it counts once. Only what
// the meter tunes is kept; the rest is counted as left out, with why.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editor/model/ImportEntry.h"

namespace editor {

// The bands of the meter a transponder is in: the intermediate frequency (950 to 2150 MHz), the C
// band (3400 to 4200) and the Ku band (10700 to 12750).
enum class Band { kIntermediate, kC, kKu };
constexpr Band kBands[] = {Band::kIntermediate, Band::kC, Band::kKu};
// The band of a frequency the meter tunes; false for one it does not tune (InstrumentTunes).
bool BandOf(int frequencyMHz, Band& band);
const char* BandName(Band band);  // "IF", "C", "Ku"

// Two entries of the sources are one transponder when their polarisation is the same and their
// frequencies are at most this far apart (tables round differently, and list a transponder a few
// hundred kHz apart).
constexpr int kSameTransponderMHz = 2;

// Where a position's data came from: a file or folder, and the date of its data ("2024-03-01").
struct CatalogueSource {
  std::string path;
  std::string date;
};

struct CataloguePosition {
  int tenths = 0;                       // east positive, west negative
  std::vector<std::string> satellites;  // the satellites the sources name there, sorted, once each
  // The transponders the meter tunes, once each, by frequency then polarisation. A transponder
  // keeps the first entry that gave it, but takes a service's name and ID from a later one when
  // the first had none.
  std::vector<ImportEntry> transponders;
  std::vector<CatalogueSource> sources;  // by path; the newest date of each
  // The entries left out: outside the bands the meter tunes (Ka band, wrong units).
  std::vector<ImportEntry> leftOut;

  int Count(Band band) const;  // the transponders in the band
  // The lowest and the highest frequency (MHz) left out; {0, 0} when none is.
  std::pair<int, int> LeftOutRange() const;
};

class TransponderCatalogue {
 public:
  // Adds a source's entries at one position: `satellite` names the satellite they belong to (a
  // table's name without its position; may be empty).
  void Add(int tenths, const std::string& satellite, const CatalogueSource& source,
           const std::vector<ImportEntry>& entries);
  // Adds entries that say their own position (ImportEntry::hasPosition), each under the satellite
  // it names; returns how many had no position and were not added.
  int AddPlaced(const CatalogueSource& source, const std::vector<ImportEntry>& entries);

  // Every position, west to east (by tenths).
  const std::map<int, CataloguePosition>& Positions() const { return positions_; }
  const CataloguePosition* Find(int tenths) const;
  // How many transponders the catalogue holds, and how many sources were read into it.
  int TransponderCount() const;
  int SourceCount() const { return sourceCount_; }

 private:
  void AddEntry(CataloguePosition& position, const ImportEntry& entry);
  std::map<int, CataloguePosition> positions_;
  int sourceCount_ = 0;
};

}  // namespace editor
