#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/DialogService.h"

namespace testsupport {

// A dialog service for tests: installs itself while it lives, records every message box and
// file dialog, and answers from queues. Before answering it can let events run for a while, as a
// person reading the box would (timers keep ticking inside a real modal box too).
class ScriptedDialogs : public platform::DialogService {
 public:
  ScriptedDialogs();
  ~ScriptedDialogs() override;

  // The next message box gets this answer, after events have run for `pumpMs`. When the queue
  // is empty a box answers with its default button at once: OK, or No to a Yes/No question.
  void QueueAnswer(platform::MsgAnswer answer, int pumpMs = 0);
  // The next file dialog chooses this path; std::nullopt cancels it. When the queue is empty a
  // file dialog is cancelled.
  void QueueFile(std::optional<std::string> path, int pumpMs = 0);
  // The next save / discard / cancel question gets this choice. When the queue is empty the
  // question is cancelled, which loses nothing.
  void QueueSaveChoice(platform::SaveChoice choice, int pumpMs = 0);
  // Called with each message box as it opens, before the answer (for example to look at the
  // window while the box is up).
  std::function<void(const platform::MessageRequest&)> onMessage;
  // Called with each save question as it opens, before the answer.
  std::function<void(const platform::QuestionRequest&)> onQuestion;

  const std::vector<platform::MessageRequest>& Messages() const { return messages_; }
  const std::vector<platform::FileRequest>& FileDialogs() const { return files_; }
  const std::vector<platform::QuestionRequest>& Questions() const { return questions_; }
  // The texts of the message boxes shown so far, in order.
  std::vector<std::string> MessageTexts() const;

  platform::MsgAnswer Message(const platform::MessageRequest& request) override;
  bool ChooseFile(const platform::FileRequest& request, std::string& path) override;
  platform::SaveChoice AskToSave(const platform::QuestionRequest& request) override;

 private:
  void Pump(int ms) const;

  struct Answer {
    platform::MsgAnswer answer;
    int pumpMs;
  };
  struct File {
    std::optional<std::string> path;
    int pumpMs;
  };
  struct Choice {
    platform::SaveChoice choice;
    int pumpMs;
  };
  std::deque<Answer> answers_;
  std::deque<File> fileAnswers_;
  std::deque<Choice> choices_;
  std::vector<platform::MessageRequest> messages_;
  std::vector<platform::FileRequest> files_;
  std::vector<platform::QuestionRequest> questions_;
};

}  // namespace testsupport
