/*
 * Answers a transfer's dialogs on the terminal. Message prints the text, then answers a question
 * by the mode set at construction; in the mode that reads the input it waits in ReadLine while
 * events keep running. Because of that pump, other handlers, even a signal's, can run before
 * Message returns.
 */
#include "ConsoleDialogs.h"

#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <utility>

#include "downloader/console/ConsoleOutput.h"
#include "platform/Pump.h"

namespace downloader {

ConsoleDialogs::ConsoleDialogs(ConsoleOutput& output, Answers answers, std::string file,
                               std::string program, int input)
    : output_(output),
      answers_(answers),
      file_(std::move(file)),
      program_(std::move(program)),
      input_(input) {}

platform::MsgAnswer ConsoleDialogs::Message(const platform::MessageRequest& request) {
  output_.Lines(request.title.empty() ? request.text : request.title + ": " + request.text);
  if (request.buttons == platform::MsgButtons::Ok) return platform::MsgAnswer::Ok;
  // A Yes/No question is answered as OK/Cancel is: Enter (or --yes) says yes.
  const bool yesNo = request.buttons == platform::MsgButtons::YesNo;
  const platform::MsgAnswer yes = yesNo ? platform::MsgAnswer::Yes : platform::MsgAnswer::Ok;
  const platform::MsgAnswer no = yesNo ? platform::MsgAnswer::No : platform::MsgAnswer::Cancel;
  switch (answers_) {
    case Answers::kYes:
      output_.Lines("(--yes: OK)");
      return yes;
    case Answers::kNone:
      // Stays set for the object's life; the end of the run reads it to turn a cancelled transfer
      // into the usage exit status.
      unanswered_ = true;
      output_.Lines(program_ +
                    ": this needs an answer, and standard input is no terminal to ask on: run it "
                    "on a terminal, or give --yes to answer OK");
      return no;
    case Answers::kFromInput:
      break;
  }
  output_.Lines("Press Enter for OK (Ctrl+D cancels).");
  if (ReadLine()) return yes;
  output_.Lines("(Cancel)");
  return no;
}

bool ConsoleDialogs::ChooseFile(const platform::FileRequest&, std::string& path) {
  if (file_.empty()) return false;
  path = file_;
  return true;
}

bool ConsoleDialogs::ReadLine() {
  QSocketNotifier ready(input_, QSocketNotifier::Read);
  bool readable = false;
  QObject::connect(&ready, &QSocketNotifier::activated, [&readable] { readable = true; });
  for (;;) {
    // Cleared before each wait, or the flag from the last round would end the pump at once and
    // read() could block with no events running.
    readable = false;
    platform::PumpUntil([&readable] { return readable; });
    char bytes[256];
    const ssize_t n = ::read(input_, bytes, sizeof bytes);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // Zero is the end of input; other errors count as Cancel too, so a broken input never says
    // yes.
    if (n <= 0) return false;
    for (ssize_t i = 0; i < n; ++i)
      if (bytes[i] == '\n' || bytes[i] == '\r') return true;
  }
}

}  // namespace downloader
