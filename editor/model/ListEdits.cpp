/*
 * Carries out a person's edits on the channel list and translates between its memories and the
 * texts of the dialog and grid. FieldsOf fills the dialog's fields and StoreMemoryFields takes
 * them back, reading numbers leniently through LeadingNumber. ReadTypedFrequency is the strict way
 * in: it changes no list, but gives a text that StoreMemoryFields can then read. Exchanging and
 * sorting move whole memories, so the fields of a memory stay together.
 */
#include "editor/model/ListEdits.h"

#include <algorithm>
#include <vector>

#include "editor/model/ChannelTexts.h"
#include "editor/model/FieldText.h"
#include "editor/model/LeadingNumber.h"
#include "platform/Translatable.h"

namespace editor {
namespace {

// ASCII letters without case; every other byte (Latin-1 letters included) as it is.
unsigned char Folded(char c) {
  // Unsigned, so that bytes from 0x80 up sort after the ASCII letters; as a signed char they would
  // be negative and come first.
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

bool NameBefore(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Folded(x) < Folded(y); });
}

}  // namespace

MemoryFields FieldsOf(const ChannelList& list, int memory) {
  MemoryFields fields;
  fields.frequency = CellText(list, memory, kColFreq);
  fields.name = CellText(list, memory, kColName);
  fields.serviceId = CellText(list, memory, kColServiceId);
  fields.lnb18V = CellText(list, memory, kColLnb) == "18V";
  fields.toneOn = CellText(list, memory, kColTone) == "On";
  const std::string satellite = CellText(list, memory, kColSatellite);
  // Runs downwards so that the lowest index is written last and wins when several satellites share
  // a name.
  for (int i = ChannelList::kNameCount - 1; i >= 0; --i)
    if (list.Name(i) == satellite) fields.satellite = i;
  return fields;
}

void StoreMemoryFields(ChannelList& list, int memory, const MemoryFields& fields) {
  if (!ChannelList::IsMemory(memory)) return;
  const int frequency = LeadingNumber(fields.frequency);
  if (frequency < MemoryFields::kEmptyBelow) {
    // Returns before the other fields are looked at: the satellite kept is the one already stored,
    // not the one in the fields.
    list.SetMemory(memory, EmptyMemory(list.Memory(memory).satellite));  // the satellite stays
    return;
  }
  ChannelMemory m;
  m.filled = true;
  m.frequency = frequency;
  m.name = fields.name.substr(0, ChannelList::kNameLength);
  m.serviceId = LeadingNumber(fields.serviceId);
  if (m.serviceId > MemoryFields::kServiceIdCeiling) m.serviceId = 0;
  m.lnb18V = fields.lnb18V;
  m.toneOn = fields.toneOn;
  m.satellite = fields.satellite;
  list.SetMemory(memory, m);
}

bool ReadTypedFrequency(std::string_view typed, std::string& frequency, platform::Wording& why) {
  const size_t first = typed.find_first_not_of(" \t");
  const size_t last = typed.find_last_not_of(" \t");
  // Blanks alone leave no first character, and substr must not be called with npos as its start,
  // so that case becomes an empty view.
  const std::string_view digits =
      first == std::string_view::npos ? std::string_view() : typed.substr(first, last - first + 1);
  if (digits.empty()) {
    frequency = "0";
    return true;
  }
  // A sign or a decimal point is refused here too, so the loop below meets digits only and its
  // value cannot be negative.
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) {
    //: Why a frequency typed into the grid is refused: %1 is the text typed, in quotes.
    why = platform::Marked("ListEdits",
                           TARVISK_TRANSLATABLE("ListEdits",
                                                "%1 is not a frequency: type a whole number of "
                                                "MHz, or 0 to empty the memory."),
                           {QuotedField(typed)});
    return false;
  }
  long long value = 0;
  for (const char c : digits) {
    value = value * 10 + (c - '0');
    // Checked after each digit, not once at the end: value is at most 2147483647 before the next
    // multiplication, so the long long cannot overflow however many digits were typed.
    if (value > 2147483647LL) {
      //: Why a frequency typed into the grid is refused: %1 is the number typed, in quotes.
      why = platform::Marked("ListEdits",
                             TARVISK_TRANSLATABLE("ListEdits", "The frequency %1 is too large."),
                             {QuotedField(digits)});
      return false;
    }
  }
  // 0 passes, since it is the request to empty the memory: "0000" gives "0", "2999" is refused and
  // "03000" gives "3000".
  if (value > 0 && value < MemoryFields::kEmptyBelow) {
    //: Why a frequency typed into the grid is refused: %1 is the number typed, %2 the lowest
    //: frequency a memory keeps (3000).
    why = platform::Marked("ListEdits",
                           TARVISK_TRANSLATABLE("ListEdits",
                                                "%1 MHz is below %2 MHz, where a memory keeps no "
                                                "frequency: type %2 or more, or 0 to empty the "
                                                "memory."),
                           {std::to_string(value), std::to_string(MemoryFields::kEmptyBelow)});
    return false;
  }
  frequency = std::to_string(value);
  return true;
}

void StoreSatelliteNames(ChannelList& list, const SatelliteNames& names) {
  for (int i = 0; i < ChannelList::kNameCount; ++i)
    list.SetName(i, names[static_cast<size_t>(i)]);
}

bool ExchangeMemories(ChannelList& list, int a, int b) {
  if (!ChannelList::IsMemory(a) || !ChannelList::IsMemory(b) || a == b) return false;
  // A copy, because the next line overwrites memory a.
  const ChannelMemory memoryA = list.Memory(a);
  list.SetMemory(a, list.Memory(b));
  list.SetMemory(b, memoryA);
  return true;
}

void ClearMemory(ChannelList& list, int memory) {
  list.SetMemory(memory, EmptyMemory());
}

// Sorts memory numbers rather than the memories themselves, then writes the list from a copy. With
// memory 0 empty and memories 1 and 2 in use on one satellite at 12000 and 11000 MHz, inUse goes
// from 1, 2 to 2, 1; the others are appended, so memories 0, 1 and 2 receive the old 2, 1 and 0.
void SortMemories(ChannelList& list, SortOrder order) {
  std::vector<ChannelMemory> memories;
  std::vector<int> inUse, others;
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory) {
    // The copy is complete before the first write; reading from the list while storing would pick
    // up memories already replaced.
    memories.push_back(list.Memory(memory));
    (list.Memory(memory).InUse() ? inUse : others).push_back(memory);
  }
  auto before = [&](int a, int b) {
    const ChannelMemory& x = memories[static_cast<size_t>(a)];
    const ChannelMemory& y = memories[static_cast<size_t>(b)];
    if (order == SortOrder::kName) return NameBefore(x.name, y.name);
    if (x.satellite != y.satellite) return x.satellite < y.satellite;
    return x.frequency < y.frequency;
  };
  // The sort has to be stable: inUse starts in ascending order, and that is what keeps memories
  // with equal keys in their order.
  std::stable_sort(inUse.begin(), inUse.end(), before);
  inUse.insert(inUse.end(), others.begin(), others.end());
  for (int to = 0; to < ChannelList::kMemoryCount; ++to)
    list.SetMemory(to, memories[static_cast<size_t>(inUse[static_cast<size_t>(to)])]);
}

}  // namespace editor
