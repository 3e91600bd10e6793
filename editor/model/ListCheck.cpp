#include "editor/model/ListCheck.h"

#include <string_view>

#include "editor/model/TunableBands.h"
#include "platform/TextFile.h"
#include "platform/Translatable.h"

namespace editor {
namespace {

// The Ku band, in MHz, both ends included (TunableBands.h has all the bands a meter tunes).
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

constexpr const char* kContext = "ListCheck";

platform::Wording Warning(const char* text, std::vector<platform::WordingArg> args = {}) {
  return platform::Marked(kContext, text, std::move(args));
}

// The bytes of `name` that a .clf file cannot carry, named and listed ("CR and Ctrl-Z"); empty
// when it holds none.
platform::Wording UncarriedBytes(std::string_view name) {
  constexpr struct {
    char byte;
    const char* word;
  } kUncarried[] = {{'\r', "CR"}, {'\n', "LF"}, {platform::kCtrlZ, "Ctrl-Z"}};
  std::vector<platform::WordingArg> words;
  for (const auto& u : kUncarried)
    if (name.find(u.byte) != std::string_view::npos) words.emplace_back(u.word);
  return platform::Listed(std::move(words));
}

platform::Wording NameBytesWarning(std::string_view name) {
  platform::Wording bytes = UncarriedBytes(name);
  if (bytes.empty()) return {};
  return Warning(
      TARVISK_TRANSLATABLE("ListCheck", "the name holds %1, which a .clf file saves as blanks"),
      {std::move(bytes)});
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

platform::Wording ControlCharactersWarning(std::string_view name) {
  const std::string bytes = ControlBytes(name);
  if (bytes.empty()) return {};
  if (bytes.size() == 1)
    return Warning(
        TARVISK_TRANSLATABLE(
            "ListCheck", "the name holds the control character %1, which Instrument Write refuses"),
        {ByteList(bytes)});
  return Warning(
      TARVISK_TRANSLATABLE("ListCheck",
                           "the name holds the control characters %1, which Instrument Write "
                           "refuses"),
      {ByteList(bytes)});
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
  const auto warn = [&](platform::Wording text) {
    //: A warning of Check List about a memory: %1 is its number, %2 what is wrong with it.
    warnings.push_back({memory, Warning(TARVISK_TRANSLATABLE("ListCheck", "Memory %1: %2"),
                                        {std::to_string(memory), std::move(text)})});
  };
  const std::string frequency = std::to_string(m.frequency);

  if (const int twin = EarlierTwin(list, memory); twin >= 0)
    warn(Warning(TARVISK_TRANSLATABLE(
                     "ListCheck", "the same frequency, polarisation and satellite as memory %1"),
                 {std::to_string(twin)}));

  if (!InstrumentTunes(m.frequency)) warn(OutsideBandsWording(m.frequency));

  if (InBand(m.frequency, kKuBand)) {
    const bool highBand = m.frequency >= kKuHighBandFrom;
    //: The 22 kHz tone of a memory (%1 its frequency) against the rule of the universal LNB,
    //: whose high band the tone chooses.
    if (m.toneOn && !highBand)
      warn(Warning(TARVISK_TRANSLATABLE(
                       "ListCheck",
                       "the tone is on at %1 MHz; a universal LNB wants it off below 11700 MHz"),
                   {frequency}));
    //: The 22 kHz tone of a memory (%1 its frequency) against the rule of the universal LNB,
    //: whose high band the tone chooses.
    if (!m.toneOn && highBand)
      warn(Warning(TARVISK_TRANSLATABLE(
                       "ListCheck",
                       "the tone is off at %1 MHz; a universal LNB wants it on from 11700 MHz up"),
                   {frequency}));
  }

  if (m.serviceId < 0 || m.serviceId > kLargestServiceId)
    warn(Warning(TARVISK_TRANSLATABLE("ListCheck", "service ID %1 is not 0 to 65535"),
                 {std::to_string(m.serviceId)}));

  if (platform::Wording text = NameBytesWarning(m.name); !text.empty()) warn(std::move(text));
  if (platform::Wording text = ControlCharactersWarning(m.name); !text.empty())
    warn(std::move(text));
}

}  // namespace

std::vector<ListWarning> CheckList(const ChannelList& list) {
  std::vector<ListWarning> warnings;
  for (int memory = 0; memory < ChannelList::kMemoryCount; ++memory)
    if (list.Memory(memory).InUse()) CheckMemory(list, memory, warnings);
  for (int i = 0; i < ChannelList::kNameCount; ++i)
    for (const platform::Wording& text :
         {NameBytesWarning(list.Name(i)), ControlCharactersWarning(list.Name(i))})
      if (!text.empty())
        //: A warning of Check List about a satellite name: %1 is the satellite's number, %2
        //: what is wrong with its name.
        warnings.push_back({-1, Warning(TARVISK_TRANSLATABLE("ListCheck", "Satellite %1: %2"),
                                        {std::to_string(i), text})});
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

platform::Wording ByteList(std::string_view bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::vector<platform::WordingArg> items;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    items.emplace_back(std::string{'0', 'x', kDigits[b >> 4], kDigits[b & 15]});
  }
  return platform::Listed(std::move(items));
}

platform::Wording ControlCharacterWording(const ControlCharacterName& name) {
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
  if (name.memory >= 0)
    //: A name that Instrument Write refuses: %1 the memory's number, %2 its channel name (each
    //: control character in it written out, as backslash x13), %3 the control characters (as
    //: 0x13).
    return Warning(TARVISK_TRANSLATABLE("ListCheck", "Memory %1: \"%2\" holds %3"),
                   {std::to_string(name.memory), shown, ByteList(name.bytes)});
  //: A name that Instrument Write refuses: %1 the satellite's number, %2 its name (each control
  //: character in it written out, as backslash x13), %3 the control characters (as 0x13).
  return Warning(TARVISK_TRANSLATABLE("ListCheck", "Satellite %1: \"%2\" holds %3"),
                 {std::to_string(name.satellite), shown, ByteList(name.bytes)});
}

std::string ControlCharacterText(const ControlCharacterName& name) {
  return platform::Filled(ControlCharacterWording(name));
}

platform::Wording WriteRefusalWording(const std::vector<ControlCharacterName>& names,
                                      size_t shown) {
  std::vector<platform::WordingArg> lines;
  lines.emplace_back(
      names.size() == 1
          ? Warning(TARVISK_TRANSLATABLE(
                "ListCheck",
                "ERROR, Instrument Write refuses this list: a name holds control characters, "
                "which upset the line to the instrument (XON and XOFF hold it, CR ends a "
                "command). Nothing was sent."))
          : Warning(TARVISK_TRANSLATABLE(
                "ListCheck",
                "ERROR, Instrument Write refuses this list: names hold control characters, "
                "which upset the line to the instrument (XON and XOFF hold it, CR ends a "
                "command). Nothing was sent.")));
  lines.emplace_back("");  // a blank line before the names
  for (size_t i = 0; i < names.size() && i < shown; ++i)
    lines.emplace_back(ControlCharacterWording(names[i]));
  if (names.size() > shown)
    lines.emplace_back(platform::Counted(
        kContext,
        TARVISK_TRANSLATABLE_N("ListCheck",
                               "... and %n more names (Edit > Check List shows every one)"),
        "... and %n more name (Edit > Check List shows every one)",
        static_cast<int>(names.size() - shown)));
  return platform::Joined(std::move(lines), "\r\n");
}

std::string WriteRefusalText(const std::vector<ControlCharacterName>& names, size_t shown) {
  return platform::Filled(WriteRefusalWording(names, shown));
}

}  // namespace editor
