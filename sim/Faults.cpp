#include "Faults.h"

#include <cerrno>
#include <cstdlib>

#include "instrument/Protocol.h"

namespace sim {
namespace {

// A whole decimal number with an optional sign; false for anything else.
bool ParseNumber(const std::string& text, int& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || parsed < -999999 || parsed > 999999) return false;
  if (!(text[0] == '-' || text[0] == '+' || (text[0] >= '0' && text[0] <= '9'))) return false;
  value = static_cast<int>(parsed);
  return true;
}

// A count of bytes: digits only.
bool ParseCount(const std::string& text, long& count) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
  if (errno != 0 || parsed > 1000000000LL) return false;
  count = static_cast<long>(parsed);
  return true;
}

bool ParseMemory(const std::string& text, int& memory) {
  return ParseNumber(text, memory) && memory >= 0 && memory < instrument::kMemoryCount;
}

bool ParseName(const std::string& text, int& name) {
  return ParseNumber(text, name) && name >= 0 && name < instrument::kNameCount;
}

// "NN:V": a memory number and any number.
bool ParsePair(const std::string& text, int& memory, int& value) {
  const size_t colon = text.find(':');
  return colon != std::string::npos && ParseMemory(text.substr(0, colon), memory) &&
         ParseNumber(text.substr(colon + 1), value);
}

}  // namespace

bool AddFault(const std::string& word, Faults& faults, std::string& error) {
  // The faults that are on or off, by their word.
  static const struct {
    const char* word;
    bool Faults::*flag;
  } kSwitches[] = {
      {"silence", &Faults::silence},
      {"no-prompt", &Faults::noPrompt},
      {"chatter", &Faults::chatter},
      {"dvb-no-prompt", &Faults::dvbNoPrompt},
      {"dvb-no-success", &Faults::dvbNoSuccess},
      {"loader-silent", &Faults::loaderSilent},
      {"loader-no-prompt", &Faults::loaderNoPrompt},
      {"loader-lost", &Faults::loaderLost},
      {"isp-silent", &Faults::ispSilent},
      {"isp-bad-checksum", &Faults::ispBadChecksum},
      {"isp-compare-error", &Faults::ispCompareError},
  };
  for (const auto& fault : kSwitches)
    if (word == fault.word) {
      faults.*fault.flag = true;
      return true;
    }

  const size_t equals = word.find('=');
  const std::string name = word.substr(0, equals);
  const std::string argument = equals == std::string::npos ? "" : word.substr(equals + 1);
  const bool hasArgument = equals != std::string::npos;
  int memory = 0;
  int value = 0;
  long count = 0;
  if (hasArgument && name == "hang-up" && ParseCount(argument, count)) {
    faults.hangUpAfter = count;
  } else if (hasArgument && name == "stall" && ParseCount(argument, count)) {
    faults.stallAfter = count;
  } else if (hasArgument && name == "pause" && ParseCount(argument, count)) {
    faults.pauseAfter = count;
  } else if (hasArgument && name == "six-fields" && ParseMemory(argument, memory)) {
    faults.sixFieldsMemory = memory;
  } else if (hasArgument && name == "forget" && ParseMemory(argument, memory)) {
    faults.forgetMemory = memory;
  } else if (hasArgument && name == "forget-name" && ParseName(argument, value)) {
    faults.forgetName = value;
  } else if (hasArgument && name == "renumber" && ParsePair(argument, memory, value)) {
    faults.replyNumber[memory] = value;
  } else if (hasArgument && name == "satellite" && ParsePair(argument, memory, value)) {
    faults.satellite[memory] = value;
  } else {
    error =
        "unknown fault \"" + word +
        "\" (six-fields=NN, forget=NN, forget-name=S, renumber=NN:MM, satellite=NN:S, hang-up=N, "
        "stall=N, pause=N";
    for (const auto& fault : kSwitches)
      error += std::string(", ") + fault.word;
    error += ")";
    return false;
  }
  return true;
}

}  // namespace sim
