// The virtual instrument's command interpreter, fed a program's side of the line (pauses as
// SimHarness::Play reads them). Besides the sanitizers' checks: whatever the commands did to the
// memories and names, the replies to "GS" and "GC" carry them as they are kept, read the way the
// channel list editor reads them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "instrument/ChannelCommands.h"
#include "instrument/ChannelRecord.h"
#include "instrument/Protocol.h"
#include "sim/ModuleRegistry.h"
#include "support/FuzzCheck.h"
#include "support/SimHarness.h"

namespace {

// The reply to `command`, which must end with the prompt.
std::string Ask(fuzzsupport::SimHarness& line, const std::string& command) {
  line.Line(command);
  const std::string reply = line.TakeOutput();
  FUZZ_CHECK(!reply.empty() && reply.back() == instrument::kPrompt);
  return reply;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::SimHarness line(sim::kCommandInterpreter);
  line.Play(std::string_view(reinterpret_cast<const char*>(data), size));
  // A command line the input left open is ended (and answered); a hand-over ends the check.
  line.Line("\r");
  if (line.ActiveModule() != sim::kCommandInterpreter) return 0;
  line.TakeOutput();

  const sim::ChannelStore& store = line.Store();
  instrument::NameFields names;
  FUZZ_CHECK(instrument::ScanNameReply(instrument::ReplyData(Ask(line, instrument::kGetNames)),
                                       names) == instrument::kNameCount);
  for (int i = 0; i < instrument::kNameCount; ++i) {
    const std::string kept = store.Name(i);
    // A zero byte ends a name.
    FUZZ_CHECK(instrument::UpToZero(names[static_cast<size_t>(i)]) ==
               kept.substr(0, kept.find('\0')));
  }
  for (int m = 0; m < instrument::kMemoryCount; ++m) {
    instrument::ChannelRecord record;
    FUZZ_CHECK(instrument::ScanChannelReply(
        instrument::ReplyData(Ask(line, instrument::GetChannelCommand(m))), record));
    const sim::ChannelMemory kept = store.Memory(m);
    FUZZ_CHECK(record.memory == m);
    FUZZ_CHECK(record.frequency == kept.frequency);
    FUZZ_CHECK(record.name == kept.name);
    FUZZ_CHECK(record.lnb18V == kept.v18);
    FUZZ_CHECK(record.tone22k == kept.tone22);
    FUZZ_CHECK(record.serviceId == kept.serviceId);
    FUZZ_CHECK(record.satellite == kept.satellite);
  }
  return 0;
}
