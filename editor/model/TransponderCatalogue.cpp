/*
 * Merges the entries of several sources into one record per orbital position, kept in a map by
 * tenths of a degree. Add takes the position from its caller and AddPlaced from each entry; both
 * pass the entries through AddEntry, which sets aside what cannot be placed and joins duplicates.
 * The satellites, sources and transponders of a position are found by binary search, so every
 * insertion has to keep them sorted.
 */
#include "editor/model/TransponderCatalogue.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "editor/model/TunableBands.h"

namespace editor {
namespace {

// The place lower_bound finds serves both to spot a name already there and to insert a new one in
// order.
void AddSatellite(std::vector<std::string>& satellites, const std::string& name) {
  if (name.empty()) return;
  const auto at = std::lower_bound(satellites.begin(), satellites.end(), name);
  if (at == satellites.end() || *at != name) satellites.insert(at, name);
}

// Dates are compared as text, which is right for year-month-day: "2024-03-01" comes after
// "2023-12-31".
void AddSource(std::vector<CatalogueSource>& sources, const CatalogueSource& source) {
  const auto at = std::lower_bound(
      sources.begin(), sources.end(), source,
      [](const CatalogueSource& a, const CatalogueSource& b) { return a.path < b.path; });
  if (at != sources.end() && at->path == source.path)
    at->date = std::max(at->date, source.date);
  else
    sources.insert(at, source);
}

// The order of a position's transponders. The searches and the insertion in AddEntry must use this
// same order.
bool Before(const ImportEntry& a, const ImportEntry& b) {
  return std::make_tuple(a.frequencyMHz, static_cast<int>(a.polarisation)) <
         std::make_tuple(b.frequencyMHz, static_cast<int>(b.polarisation));
}

}  // namespace

bool BandOf(int frequencyMHz, Band& band) {
  if (!InstrumentTunes(frequencyMHz)) return false;
  // Upper limits are enough here, as InstrumentTunes has already refused the gaps between the
  // bands: 2150 is IF, 3400 is C and 10700 is Ku. For a refused frequency `band` stays as it was.
  band = frequencyMHz <= 2150 ? Band::kIntermediate : frequencyMHz <= 4200 ? Band::kC : Band::kKu;
  return true;
}

const char* BandName(Band band) {
  switch (band) {
    case Band::kIntermediate:
      return "IF";
    case Band::kC:
      return "C";
    case Band::kKu:
      return "Ku";
  }
  return "";
}

int CataloguePosition::Count(Band band) const {
  return static_cast<int>(
      std::count_if(transponders.begin(), transponders.end(), [band](const ImportEntry& entry) {
        Band its = Band::kKu;
        return BandOf(entry.frequencyMHz, its) && its == band;
      }));
}

std::pair<int, int> CataloguePosition::LeftOutRange() const {
  // Without entries minmax_element gives the end iterator, which must not be dereferenced.
  if (leftOut.empty()) return {0, 0};
  const auto [low, high] = std::minmax_element(
      leftOut.begin(), leftOut.end(),
      [](const ImportEntry& a, const ImportEntry& b) { return a.frequencyMHz < b.frequencyMHz; });
  return {low->frequencyMHz, high->frequencyMHz};
}

// Files one entry under its position. Entries left out are not compared with each other, so one
// that several sources give is kept several times.
void TransponderCatalogue::AddEntry(CataloguePosition& position, const ImportEntry& entry) {
  if (!UnplaceableReason(entry).empty()) {
    position.leftOut.push_back(entry);
    return;
  }
  // The same transponder, if the position has it: same polarisation, within kSameTransponderMHz.
  std::vector<ImportEntry>& all = position.transponders;
  ImportEntry low;
  // For an entry at 11494 MHz the search starts from 11492 and stops after 11496.
  low.frequencyMHz = entry.frequencyMHz - kSameTransponderMHz;
  for (auto it = std::lower_bound(all.begin(), all.end(), low, Before);
       it != all.end() && it->frequencyMHz <= entry.frequencyMHz + kSameTransponderMHz; ++it) {
    // Both polarisations are mixed in the frequency order, so a neighbour with another one is
    // stepped over and the search goes on.
    if (it->polarisation != entry.polarisation) continue;
    // Only the name and the ID are taken over; the frequency stays, and with it the sorted order.
    if (!it->hasServiceId && entry.hasServiceId) {
      it->name = entry.name;
      it->hasServiceId = true;
      it->serviceId = entry.serviceId;
    }
    // The result depends on the order of arrival: after 11494, an 11496 joins it and an 11498 is
    // new, but had 11496 come first, both others would join it.
    return;
  }
  all.insert(std::upper_bound(all.begin(), all.end(), entry, Before), entry);
}

void TransponderCatalogue::Add(int tenths, const std::string& satellite,
                               const CatalogueSource& source,
                               const std::vector<ImportEntry>& entries) {
  // Creates the position when it is new, even if `entries` is empty.
  CataloguePosition& position = positions_[tenths];
  position.tenths = tenths;
  AddSatellite(position.satellites, satellite);
  AddSource(position.sources, source);
  for (const ImportEntry& entry : entries)
    AddEntry(position, entry);
  // Counts calls, not paths: a path added twice counts twice here but stands once in the
  // position's sources.
  ++sourceCount_;
}

int TransponderCatalogue::AddPlaced(const CatalogueSource& source,
                                    const std::vector<ImportEntry>& entries) {
  int unplaced = 0;
  for (const ImportEntry& entry : entries) {
    if (!entry.hasPosition) {
      ++unplaced;
      continue;
    }
    CataloguePosition& position = positions_[entry.positionTenths];
    position.tenths = entry.positionTenths;
    AddSatellite(position.satellites, entry.satellite);
    // Repeated for each entry, as entries of one source may lie at different positions; AddSource
    // keeps the path once in each.
    AddSource(position.sources, source);
    AddEntry(position, entry);
  }
  ++sourceCount_;
  return unplaced;
}

// The pointer stays valid while more sources are added, since a std::map does not move its
// elements, but what it points to may change.
const CataloguePosition* TransponderCatalogue::Find(int tenths) const {
  const auto at = positions_.find(tenths);
  return at == positions_.end() ? nullptr : &at->second;
}

// Entries left out are not in the sum.
int TransponderCatalogue::TransponderCount() const {
  int count = 0;
  for (const auto& [tenths, position] : positions_)
    count += static_cast<int>(position.transponders.size());
  return count;
}

}  // namespace editor
