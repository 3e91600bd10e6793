#pragma once

namespace downloader {

// How a firmware or channel-table transfer ended. The window shows the transfer's own messages
// and looks no further; the command line turns the outcome into its exit status.
enum class TransferOutcome {
  kDone,             // the transfer ran to its end
  kCancelled,        // the person said no: Cancel to the instructions, no file, search aborted
  kNoPort,           // no port was open
  kNoContact,        // the instrument did not answer, stopped answering or never reported, or
                     // the ISP tool kept the port past the take-back limit
  kInstrumentError,  // the instrument (or the ISP tool programming it) reported a fault
  kBadFile,          // the file cannot be sent (missing, empty, no regular file, too large) or
                     // is not what the transfer sends
  kLineFailed,       // a write failed, the line hung up or stayed held past the stall limit, or
                     // the port could not be had back
  kToolFailed,       // the ISP tool could not be started
};

}  // namespace downloader
