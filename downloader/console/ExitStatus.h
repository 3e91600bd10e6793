#pragma once

#include "downloader/transfers/TransferOutcome.h"

namespace downloader {

// The exit statuses of a transfer run from the command line, one for each kind of ending (the
// man pages list them under EXIT STATUS).
enum ExitStatus : int {
  kExitSuccess = 0,          // the transfer ran to its end
  kExitNotDone = 1,          // stopped at a question (end of input), or the ISP tool cannot be
                             // started
  kExitUsage = 2,            // bad usage: options, a file that cannot be sent or is no firmware,
                             // a question without a terminal and without --yes
  kExitPort = 3,             // the port cannot be used, or the line failed during the transfer
                             // (it hung up, the meter sent more than the program takes, the port
                             // not to be had back from the ISP tool)
  kExitNoAnswer = 4,         // the meter was not found, stopped answering or never reported, or
                             // the ISP tool kept the port past the take-back limit
  kExitInstrumentError = 5,  // the meter (or lpc21isp programming it) reported a fault
};

inline ExitStatus ExitStatusFor(TransferOutcome outcome) {
  switch (outcome) {
    case TransferOutcome::kDone:
      return kExitSuccess;
    case TransferOutcome::kCancelled:
    case TransferOutcome::kToolFailed:
      return kExitNotDone;
    case TransferOutcome::kBadFile:
      return kExitUsage;
    case TransferOutcome::kNoPort:
    case TransferOutcome::kLineFailed:
      return kExitPort;
    case TransferOutcome::kNoContact:
      return kExitNoAnswer;
    case TransferOutcome::kInstrumentError:
      return kExitInstrumentError;
  }
  return kExitNotDone;
}

}  // namespace downloader
