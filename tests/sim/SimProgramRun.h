#pragma once

#include <QProcess>
#include <QStringList>
#include <string>

namespace simtest {

// tarvisk-sim started as a person starts it, its banner read up to "Ctrl+C". Ended with SIGTERM
// at the latest when the object goes.
class SimProgramRun {
 public:
  explicit SimProgramRun(const QStringList& arguments);
  ~SimProgramRun();

  QProcess& Process() { return process_; }
  // What the program printed so far.
  const std::string& Out() const { return out_; }
  // Reads its output until `text` has come; false when it does not come.
  bool ReadUntil(const std::string& text);
  // The first pseudo-terminal named in the banner; empty when none is.
  std::string Device() const;
  // Ends it with SIGTERM; its exit status, or -1 when it did not end normally.
  int Terminate();

 private:
  QProcess process_;
  std::string out_;
};

}  // namespace simtest
