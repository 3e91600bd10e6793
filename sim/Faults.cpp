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

bool ParseMemory(const std::string& text, int& memory) {
  return ParseNumber(text, memory) && memory >= 0 && memory < instrument::kMemoryCount;
}

// "NN:V": a memory number and any number.
bool ParsePair(const std::string& text, int& memory, int& value) {
  const size_t colon = text.find(':');
  return colon != std::string::npos && ParseMemory(text.substr(0, colon), memory) &&
         ParseNumber(text.substr(colon + 1), value);
}

}  // namespace

bool AddFault(const std::string& word, Faults& faults, std::string& error) {
  const size_t equals = word.find('=');
  const std::string name = word.substr(0, equals);
  const std::string argument = equals == std::string::npos ? "" : word.substr(equals + 1);
  const bool hasArgument = equals != std::string::npos;
  int memory = 0;
  int value = 0;
  if (!hasArgument && name == "silence") {
    faults.silence = true;
  } else if (!hasArgument && name == "no-prompt") {
    faults.noPrompt = true;
  } else if (!hasArgument && name == "chatter") {
    faults.chatter = true;
  } else if (!hasArgument && name == "dvb-no-prompt") {
    faults.dvbNoPrompt = true;
  } else if (!hasArgument && name == "dvb-no-success") {
    faults.dvbNoSuccess = true;
  } else if (!hasArgument && name == "loader-silent") {
    faults.loaderSilent = true;
  } else if (!hasArgument && name == "loader-no-prompt") {
    faults.loaderNoPrompt = true;
  } else if (!hasArgument && name == "loader-lost") {
    faults.loaderLost = true;
  } else if (!hasArgument && name == "isp-silent") {
    faults.ispSilent = true;
  } else if (!hasArgument && name == "isp-bad-checksum") {
    faults.ispBadChecksum = true;
  } else if (!hasArgument && name == "isp-compare-error") {
    faults.ispCompareError = true;
  } else if (hasArgument && name == "six-fields" && ParseMemory(argument, memory)) {
    faults.sixFieldsMemory = memory;
  } else if (hasArgument && name == "renumber" && ParsePair(argument, memory, value)) {
    faults.replyNumber[memory] = value;
  } else if (hasArgument && name == "satellite" && ParsePair(argument, memory, value)) {
    faults.satellite[memory] = value;
  } else {
    error = "unknown fault \"" + word +
            "\" (silence, no-prompt, chatter, six-fields=NN, renumber=NN:MM, satellite=NN:S, "
            "dvb-no-prompt, dvb-no-success, loader-silent, loader-no-prompt, loader-lost, "
            "isp-silent, isp-bad-checksum, isp-compare-error)";
    return false;
  }
  return true;
}

}  // namespace sim
