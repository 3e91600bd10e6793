#pragma once

#include <QProcess>
#include <QStringList>
#include <string>

namespace downloadertest {

// fwsend or fwbasic started as a person starts it from a shell: its arguments, its working
// folder, standard input a pipe that stays open (no terminal) unless `input` names a device to
// read (a terminal), its output collected. Killed at the latest when the object goes.
class ProgramRun {
 public:
  ProgramRun(const QString& program, const QStringList& arguments, const std::string& folder,
             const std::string& input = std::string());
  ~ProgramRun();

  // Waits up to `ms` for the program to end; true once it has.
  bool WaitForEnd(int ms);
  bool Running() const { return process_.state() != QProcess::NotRunning; }
  // Reads standard error until `text` shows (or the program ends, or `ms` pass).
  bool WaitForErr(const std::string& text, int ms = 10000);
  // Sends it SIGTERM.
  void Terminate() { process_.terminate(); }
  // Its process id.
  qint64 Pid() const { return process_.processId(); }
  // The exit status once it has ended normally, else -1.
  int Status() const;
  // What it wrote so far.
  const std::string& Out();
  const std::string& Err();

 private:
  void Collect();

  QProcess process_;
  std::string out_, err_;
};

}  // namespace downloadertest
