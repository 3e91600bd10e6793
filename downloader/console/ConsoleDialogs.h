#pragma once

#include <string>

#include "platform/DialogService.h"

namespace downloader {

class ConsoleOutput;

// The dialog service of a transfer run from the command line. A message box prints its text
// (after its title) on standard error. A question (OK and Cancel) prints its text too and then
// waits for Enter on standard input, the event loop running meanwhile as inside a modal box: a
// line answers OK, the end of input Cancel. With --yes every question is answered OK at once;
// without a terminal to ask, and without --yes, a question is answered Cancel with a message
// that says why. A file dialog chooses the file of the command line.
class ConsoleDialogs : public platform::DialogService {
 public:
  enum class Answers {
    kFromInput,  // wait for Enter on the input
    kYes,        // --yes: OK to every question
    kNone,       // no terminal to ask and no --yes
  };

  // `input` is the descriptor the answers are read from (standard input).
  ConsoleDialogs(ConsoleOutput& output, Answers answers, std::string file, std::string program,
                 int input = 0);

  platform::MsgAnswer Message(const platform::MessageRequest& request) override;
  bool ChooseFile(const platform::FileRequest& request, std::string& path) override;

  // True once a question had to be answered Cancel because nobody could be asked.
  bool Unanswered() const { return unanswered_; }

 private:
  // Waits for a line on the input, events running; false at the end of input.
  bool ReadLine();

  ConsoleOutput& output_;
  Answers answers_;
  std::string file_;
  std::string program_;
  int input_;
  bool unanswered_ = false;
};

}  // namespace downloader
