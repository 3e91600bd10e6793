/*
 * Predicts what the instrument holds after a write, compares two channel lists and puts the result
 * into words. The indexes that Differences collects drive the rest: DifferenceLines looks each one
 * up again in both lists, while VerifyFailedMessage only names them. The lists passed in are never
 * changed.
 */
#include "editor/model/ListDifferences.h"

#include "editor/model/ChannelTexts.h"
#include "editor/model/MemoryRecord.h"
#include "instrument/ChannelRecord.h"
#include "platform/Translatable.h"

namespace editor {

ChannelList AsInstrumentHolds(const ChannelList& list) {
  ChannelList held;
  for (int i = 0; i < ChannelList::kNameCount; ++i)
    held.SetName(i, instrument::NameField(list.Name(i)));
  // Memories not in use stay as the fresh list has them, so one that is filled with frequency 0 is
  // not carried over.
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory)
    if (list.Memory(memory).InUse()) ApplyRecord(RecordOf(list, memory), held);
  return held;
}

ListDifferences Differences(const ChannelList& a, const ChannelList& b) {
  ListDifferences differences;
  // Names are compared exactly: "Sat 2" and its blank-filled field count as different, so a list
  // as edited should pass through AsInstrumentHolds before it is compared with a reading.
  for (int i = 0; i < ChannelList::kNameCount; ++i)
    if (a.Name(i) != b.Name(i)) differences.names.push_back(i);
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory)
    if (a.Memory(memory) != b.Memory(memory)) differences.memories.push_back(memory);
  return differences;
}

//: What an empty channel memory shows in a list of changes, in place of its fields.
const char kEmptyMemoryLine[] = TARVISK_TRANSLATABLE("ListDifferences", "Empty");

std::string MemoryLine(const ChannelList& list, int memory) {
  if (!list.Memory(memory).filled) return kEmptyMemoryLine;
  std::string line;
  for (int column = kColFreq; column < kColumnCount; ++column) {
    if (column != kColFreq) line += " | ";
    line += CellText(list, memory, column);
  }
  return line;
}

std::vector<std::string> DifferenceLines(const ChannelList& from, const ChannelList& to,
                                         const ListDifferences& differences) {
  std::vector<std::string> lines;
  for (int i : differences.names)
    lines.push_back("Name " + std::to_string(i) + ": '" + from.Name(i) + "' -> '" + to.Name(i) +
                    "'");
  for (int memory : differences.memories)
    lines.push_back("Memory " + std::to_string(memory) + ": " + MemoryLine(from, memory) + " -> " +
                    MemoryLine(to, memory));
  return lines;
}

std::string NumberList(const std::vector<int>& numbers) {
  std::string text;
  for (size_t i = 0; i < numbers.size(); ++i) {
    // Only the last number is preceded by " and ": 3, 17, 42 get ", " and then " and ", while two
    // numbers get " and " alone.
    if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

// Needs at least one mismatch, since the sentence ends with the places found.
std::string VerifyFailedMessage(const ListDifferences& mismatch) {
  std::string where;
  if (!mismatch.memories.empty())
    where +=
        (mismatch.memories.size() == 1 ? "memory " : "memories ") + NumberList(mismatch.memories);
  if (!mismatch.names.empty())
    where += (where.empty() ? "" : " and ") +
             std::string(mismatch.names.size() == 1 ? "name " : "names ") +
             NumberList(mismatch.names);
  return "ERROR, Verify failed: the instrument does not hold what was written in " + where + ".";
}

}  // namespace editor
