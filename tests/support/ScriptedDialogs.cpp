#include "ScriptedDialogs.h"

#include <deque>
#include <utility>

#include "platform/Pump.h"

namespace testsupport {

namespace {

// The next queued answer, or `otherwise` when none is queued.
template <typename T>
T Next(std::deque<T>& queue, T otherwise) {
  if (queue.empty()) return otherwise;
  T next = std::move(queue.front());
  queue.pop_front();
  return next;
}

}  // namespace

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
  if (ms > 0) platform::PumpUntil([] { return false; }, ms);
}

platform::MsgAnswer ScriptedDialogs::Message(const platform::MessageRequest& request) {
  messages_.push_back(request);
  if (onMessage) onMessage(request);
  // Unanswered, a box takes its default button, as Enter would.
  const platform::MsgAnswer byDefault = request.buttons == platform::MsgButtons::YesNo
                                            ? platform::MsgAnswer::No
                                            : platform::MsgAnswer::Ok;
  const Answer a = Next(answers_, {byDefault, 0});
  Pump(a.pumpMs);
  return a.answer;
}

bool ScriptedDialogs::ChooseFile(const platform::FileRequest& request, std::string& path) {
  files_.push_back(request);
  const File f = Next(fileAnswers_, {std::nullopt, 0});
  Pump(f.pumpMs);
  if (!f.path) return false;
  path = *f.path;
  return true;
}

platform::SaveChoice ScriptedDialogs::AskToSave(const platform::QuestionRequest& request) {
  questions_.push_back(request);
  if (onQuestion) onQuestion(request);
  const Choice c = Next(choices_, {platform::SaveChoice::Cancel, 0});
  Pump(c.pumpMs);
  return c.choice;
}

}  // namespace testsupport
