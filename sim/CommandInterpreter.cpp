#include "CommandInterpreter.h"

#include <cstdio>

#include "instrument/Protocol.h"
#include "sim/ModuleRegistry.h"

namespace sim {
namespace {

// Reads the fields of a command's arguments from left to right; any mismatch sticks.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  // Two decimal digits: a memory or name number below `limit`.
  FieldReader& Index(int limit, int& value) {
    if (ok_ && pos_ + 2 <= text_.size() && IsDigit(text_[pos_]) && IsDigit(text_[pos_ + 1])) {
      value = (text_[pos_] - '0') * 10 + (text_[pos_ + 1] - '0');
      pos_ += 2;
      ok_ = value < limit;
    } else {
      ok_ = false;
    }
    return *this;
  }

  // A decimal number as "%d" writes it: an optional minus and 1 to 9 digits.
  FieldReader& Number(int& value) {
    if (!ok_) return *this;
    const bool negative = pos_ < text_.size() && text_[pos_] == '-';
    size_t p = pos_ + (negative ? 1 : 0);
    long magnitude = 0;
    const size_t first = p;
    while (p < text_.size() && IsDigit(text_[p]) && p - first < 9)
      magnitude = magnitude * 10 + (text_[p++] - '0');
    ok_ = p > first && (p == text_.size() || !IsDigit(text_[p]));
    if (ok_) {
      value = static_cast<int>(negative ? -magnitude : magnitude);
      pos_ = p;
    }
    return *this;
  }

  // Exactly `count` characters, whatever they are.
  FieldReader& Characters(size_t count, std::string& value) {
    ok_ = ok_ && pos_ + count <= text_.size();
    if (ok_) {
      value = std::string(text_.substr(pos_, count));
      pos_ += count;
    }
    return *this;
  }

  FieldReader& Literal(char c) {
    ok_ = ok_ && pos_ < text_.size() && text_[pos_] == c;
    if (ok_) ++pos_;
    return *this;
  }

  // True when every field matched and nothing is left over.
  bool Complete() const { return ok_ && pos_ == text_.size(); }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  std::string_view text_;
  size_t pos_ = 0;
  bool ok_ = true;
};

template <typename... Numbers>
std::string Format(const char* format, Numbers... numbers) {
  char text[64];
  std::snprintf(text, sizeof text, format, numbers...);
  return text;
}

}  // namespace

void CommandInterpreter::Activate(ModuleHost& host) {
  line_.clear();
  overlong_ = false;
}

size_t CommandInterpreter::Receive(ModuleHost& host, std::string_view bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r') {
      if (!Execute(host)) return i + 1;
    } else if (c == '\n') {
      // A line ended by LF is a line of a channel table.
      host.Flash().AddTableLine(line_ + '\n');
      line_.clear();
      overlong_ = false;
    } else if (line_.size() < kMaxTableLine) {
      line_ += c;
      const std::string_view word = instrument::kResetWord;
      if (line_.size() >= word.size() &&
          line_.compare(line_.size() - word.size(), word.size(), word) == 0)
        line_.clear();
    } else {
      overlong_ = true;
    }
  }
  return bytes.size();
}

bool CommandInterpreter::Execute(ModuleHost& host) {
  using Handler = bool (CommandInterpreter::*)(ModuleHost&, std::string_view, std::string&);
  static const struct {
    const char* word;
    Handler handler;
  } kCommands[] = {
      {"GS", &CommandInterpreter::GetNames},      {"GC", &CommandInterpreter::GetChannel},
      {"WS", &CommandInterpreter::WriteName},     {"WC", &CommandInterpreter::WriteChannel},
      {"WD", &CommandInterpreter::DeleteChannel},
  };

  const std::string_view line = line_;
  // The two commands that hand the line on: the echo, and the next byte goes to the module.
  static const struct {
    const char* word;
    const char* module;
  } kHandOvers[] = {{"SX", kDvbLoader}, {"Sx", kIspBootloader}};
  for (const auto& handOver : kHandOvers)
    if (line == handOver.word && host.SwitchTo(handOver.module)) {
      host.Send(line_ + "\r\n");
      line_.clear();
      return false;
    }

  std::string data;
  if (line.size() > kMaxLine) overlong_ = true;
  bool done = line.empty();  // the probe: an empty line
  if (!overlong_)
    for (const auto& command : kCommands)
      if (line.substr(0, 2) == command.word) {
        done = (this->*command.handler)(host, line.substr(2), data);
        break;
      }
  if (!done) data = "?\r\n";

  // The reply: the command's two letters (blanks for the probe) and CR LF, the data, the prompt.
  std::string reply = std::string(line.substr(0, 2));
  reply.resize(2, ' ');
  reply += "\r\n" + data;
  if (!host.CurrentFaults().noPrompt) reply += instrument::kPrompt;
  host.Send(reply);
  line_.clear();
  overlong_ = false;
  return true;
}

bool CommandInterpreter::GetNames(ModuleHost& host, std::string_view arguments, std::string& data) {
  if (!arguments.empty()) return false;
  for (const std::string& name : host.Store().AllNames())
    data += name;
  data += "\r\n";
  return true;
}

bool CommandInterpreter::GetChannel(ModuleHost& host, std::string_view arguments,
                                    std::string& data) {
  int number = 0;
  if (!FieldReader(arguments).Index(instrument::kMemoryCount, number).Complete()) return false;
  const ChannelMemory memory = host.Store().Memory(number);
  const Faults faults = host.CurrentFaults();
  const auto renumbered = faults.replyNumber.find(number);
  const auto satellite = faults.satellite.find(number);

  // "%02d,%d,%.10s,%d,%d,%d,%d", with the name's bytes taken as they are.
  data = Format("%02d,%d,", renumbered != faults.replyNumber.end() ? renumbered->second : number,
                memory.frequency);
  data += memory.name;
  data += Format(",%d,%d,%d", memory.v18, memory.tone22, memory.serviceId);
  if (faults.sixFieldsMemory != number)
    data +=
        Format(",%d", satellite != faults.satellite.end() ? satellite->second : memory.satellite);
  data += "\r\n";
  return true;
}

bool CommandInterpreter::WriteName(ModuleHost& host, std::string_view arguments,
                                   std::string& data) {
  int index = 0;
  std::string name;
  if (!FieldReader(arguments)
           .Index(instrument::kNameCount, index)
           .Characters(instrument::kNameLength, name)
           .Complete())
    return false;
  if (host.CurrentFaults().forgetName == index) return true;  // answered, not stored
  return host.Store().SetName(index, name);
}

bool CommandInterpreter::WriteChannel(ModuleHost& host, std::string_view arguments,
                                      std::string& data) {
  int number = 0;
  ChannelMemory m;
  if (!FieldReader(arguments)
           .Index(instrument::kMemoryCount, number)
           .Literal(',')
           .Number(m.frequency)
           .Literal(',')
           .Characters(instrument::kNameLength, m.name)
           .Literal(',')
           .Number(m.v18)
           .Literal(',')
           .Number(m.tone22)
           .Literal(',')
           .Number(m.serviceId)
           .Literal(',')
           .Number(m.satellite)
           .Complete())
    return false;
  if (host.CurrentFaults().forgetMemory == number) return true;  // answered, not stored
  return host.Store().SetMemory(number, m);
}

bool CommandInterpreter::DeleteChannel(ModuleHost& host, std::string_view arguments,
                                       std::string& data) {
  int number = 0;
  if (!FieldReader(arguments).Index(instrument::kMemoryCount, number).Complete()) return false;
  if (host.CurrentFaults().forgetMemory == number) return true;  // answered, not stored
  return host.Store().Delete(number);
}

}  // namespace sim
