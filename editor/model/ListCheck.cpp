#include "editor/model/ListCheck.h"

#include <string_view>

#include "editor/model/TunableBands.h"
#include "platform/TextFile.h"

namespace editor {
namespace {

// The Ku band, in MHz, both ends included (MeterBands.h has all the bands a meter tunes).
struct Band {
  int low, high;
};
constexpr Band kKuBand = {10700, 12750};
// The universal LNB's 22 kHz tone switches it to its high band, from this frequency up.
constexpr int kKuHighBandFrom = 11700;
constexpr int kLargestServiceId = 65535;

bool InBand(int frequency, Band band) {
  return frequency >= band.low && frequency <= band.high;
}

std::string MemoryText(int memory) {
  return "Memory " + std::to_string(memory) + ": ";
}

// The bytes of `name` that a .clf file cannot carry, named and joined ("CR and Ctrl-Z"); empty
// when it holds none.
std::string UncarriedBytes(std::string_view name) {
  constexpr struct {
    char byte;
    const char* word;
  } kUncarried[] = {{'\r', "CR"}, {'\n', "LF"}, {platform::kCtrlZ, "Ctrl-Z"}};
  std::string words;
  size_t count = 0, found = 0;
  for (const auto& u : kUncarried)
    count += name.find(u.byte) != std::string_view::npos;
  for (const auto& u : kUncarried) {
    if (name.find(u.byte) == std::string_view::npos) continue;
    ++found;
    if (found > 1) words += found == count ? " and " : ", ";
    words += u.word;
  }
  return words;
}

std::string NameBytesText(std::string_view name) {
  const std::string bytes = UncarriedBytes(name);
  if (bytes.empty()) return {};
  return "the name holds " + bytes + ", which a .clf file saves as blanks";
}

bool IsControlCharacter(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7f;
}

std::string ControlBytes(std::string_view name) {
  std::string bytes;
  for (const char c : name)
    if (IsControlCharacter(c) && bytes.find(c) == std::string::npos) bytes += c;
  return bytes;
}

std::string ControlCharactersWarning(std::string_view name) {
  const std::string bytes = ControlBytes(name);
  if (bytes.empty()) return {};
  return "the name holds the control character" + std::string(bytes.size() > 1 ? "s " : " ") +
         ByteList(bytes) + ", which Instrument Write refuses";
}

// The first memory in use before `memory` that tunes the same: frequency, polarisation and
// satellite; -1 when there is none.
int EarlierTwin(const ChannelList& list, int memory) {
  const ChannelMemory& m = list.Memory(memory);
  for (int earlier = 0; earlier < memory; ++earlier) {
    const ChannelMemory& e = list.Memory(earlier);
    if (e.InUse() && e.frequency == m.frequency && e.lnb18V == m.lnb18V &&
        e.satellite == m.satellite)
      return earlier;
  }
  return -1;
}

void CheckMemory(const ChannelList& list, int memory, std::vector<ListWarning>& warnings) {
  const ChannelMemory& m = list.Memory(memory);
  const auto warn = [&](const std::string& text) {
    warnings.push_back({memory, MemoryText(memory) + text});
  };
  const std::string mhz = std::to_string(m.frequency) + " MHz";

  if (const int twin = EarlierTwin(list, memory); twin >= 0)
    warn("the same frequency, polarisation and satellite as memory " + std::to_string(twin));

  if (!InstrumentTunes(m.frequency)) warn(OutsideBandsText(m.frequency));

  if (InBand(m.frequency, kKuBand)) {
    const bool highBand = m.frequency >= kKuHighBandFrom;
    if (m.toneOn && !highBand)
      warn("the tone is on at " + mhz + "; a universal LNB wants it off below 11700 MHz");
    if (!m.toneOn && highBand)
      warn("the tone is off at " + mhz + "; a universal LNB wants it on from 11700 MHz up");
  }

  if (m.serviceId < 0 || m.serviceId > kLargestServiceId)
    warn("service ID " + std::to_string(m.serviceId) + " is not 0 to 65535");

  if (const std::string text = NameBytesText(m.name); !text.empty()) warn(text);
  if (const std::string text = ControlCharactersWarning(m.name); !text.empty()) warn(text);
}

}  // namespace

std::vector<ListWarning> CheckList(const ChannelList& list) {
  std::vector<ListWarning> warnings;
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory)
    if (list.Memory(memory).InUse()) CheckMemory(list, memory, warnings);
  for (int i = 0; i < ChannelList::kNameCount; ++i)
    for (const std::string& text :
         {NameBytesText(list.Name(i)), ControlCharactersWarning(list.Name(i))})
      if (!text.empty()) warnings.push_back({-1, "Satellite " + std::to_string(i) + ": " + text});
  return warnings;
}

std::vector<ControlCharacterName> NamesWithControlCharacters(const ChannelList& list) {
  std::vector<ControlCharacterName> names;
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory) {
    const ChannelMemory& m = list.Memory(memory);
    if (!m.InUse()) continue;
    if (std::string bytes = ControlBytes(m.name); !bytes.empty())
      names.push_back({memory, -1, m.name, std::move(bytes)});
  }
  for (int i = 0; i < ChannelList::kNameCount; ++i)
    if (std::string bytes = ControlBytes(list.Name(i)); !bytes.empty())
      names.push_back({-1, i, list.Name(i), std::move(bytes)});
  return names;
}

std::string ByteList(std::string_view bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) text += i + 1 == bytes.size() ? " and " : ", ";
    const auto b = static_cast<unsigned char>(bytes[i]);
    text += "0x";
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

std::string ControlCharacterText(const ControlCharacterName& name) {
  static const char kDigits[] = "0123456789abcdef";
  // The name readable: each control character as \xNN.
  std::string shown;
  for (const char c : name.name) {
    if (!IsControlCharacter(c)) {
      shown += c;
      continue;
    }
    const auto b = static_cast<unsigned char>(c);
    shown += "\\x";
    shown += kDigits[b >> 4];
    shown += kDigits[b & 15];
  }
  const std::string where = name.memory >= 0 ? "Memory " + std::to_string(name.memory)
                                             : "Satellite " + std::to_string(name.satellite);
  return where + ": \"" + shown + "\" holds " + ByteList(name.bytes);
}

std::string WriteRefusalText(const std::vector<ControlCharacterName>& names, size_t shown) {
  std::string text =
      "ERROR, Instrument Write refuses this list: " +
      std::string(names.size() == 1 ? "a name holds" : "names hold") +
      " control characters, which upset the line to the instrument (XON and XOFF hold it, CR "
      "ends a command). Nothing was sent.\r\n";
  for (size_t i = 0; i < names.size() && i < shown; ++i)
    text += "\r\n" + ControlCharacterText(names[i]);
  if (names.size() > shown)
    text += "\r\n... and " + std::to_string(names.size() - shown) + " more " +
            (names.size() - shown == 1 ? "name" : "names") + " (Edit > Check List shows every one)";
  return text;
}

}  // namespace editor
