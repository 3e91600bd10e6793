/*
 * Stands in for the user by registering itself as the dialog service and answering requests from
 * queues filled beforehand. Messages, file requests and save questions each have their own queue,
 * served first in, first out, and each request is recorded. An empty queue yields Ok, no file or
 * Cancel, with the default pump time.
 */
#include "ScriptedDialogs.h"

#include "platform/Pump.h"

namespace headless {

ScriptedDialogs::ScriptedDialogs() {
  platform::SetDialogService(this);
}

ScriptedDialogs::~ScriptedDialogs() {
  platform::SetDialogService(nullptr);
}

void ScriptedDialogs::QueueAnswer(platform::MsgAnswer answer, int pumpMs) {
  answers_.push_back({answer, pumpMs});
}

void ScriptedDialogs::QueueFile(std::optional<std::string> path, int pumpMs) {
  fileAnswers_.push_back({std::move(path), pumpMs});
}

void ScriptedDialogs::QueueSaveChoice(platform::SaveChoice choice, int pumpMs) {
  choices_.push_back({choice, pumpMs});
}

std::vector<std::string> ScriptedDialogs::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& m : messages_)
    texts.push_back(m.text);
  return texts;
}

void ScriptedDialogs::Pump(int ms) const {
  // A negative time selects the default and 0 skips pumping; the condition below is never true, so
  // only the time limit ends the wait.
  if (ms < 0) ms = defaultPumpMs_;
  if (ms > 0) platform::PumpUntil([] { return false; }, ms);
}

platform::MsgAnswer ScriptedDialogs::Message(const platform::MessageRequest& request) {
  messages_.push_back(request);
  // Runs before the queue is looked at, so the callback can still queue the answer to this very
  // message.
  if (onMessage) onMessage(request);
  Answer a{platform::MsgAnswer::Ok, -1};
  if (!answers_.empty()) {
    a = answers_.front();
    answers_.pop_front();
  }
  Pump(a.pumpMs);
  return a.answer;
}

bool ScriptedDialogs::ChooseFile(const platform::FileRequest& request, std::string& path) {
  files_.push_back(request);
  File f{std::nullopt, -1};
  if (!fileAnswers_.empty()) {
    f = fileAnswers_.front();
    fileAnswers_.pop_front();
  }
  Pump(f.pumpMs);
  // A queued nullopt acts as a cancelled choice and leaves the caller's path untouched.
  if (!f.path) return false;
  path = *f.path;
  return true;
}

platform::SaveChoice ScriptedDialogs::AskToSave(const platform::QuestionRequest& request) {
  questions_.push_back(request);
  if (onQuestion) onQuestion(request);
  Choice c{platform::SaveChoice::Cancel, -1};
  if (!choices_.empty()) {
    c = choices_.front();
    choices_.pop_front();
  }
  Pump(c.pumpMs);
  return c.choice;
}

}  // namespace headless
