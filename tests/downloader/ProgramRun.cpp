/*
 * Runs a program and gathers its output in two strings that only grow, so a search sees everything
 * since the start. Collect drains QProcess's buffers into them; both waits and both getters go
 * through it.
 */
#include "ProgramRun.h"

#include <QElapsedTimer>

namespace downloadertest {

ProgramRun::ProgramRun(const QString& program, const QStringList& arguments,
                       const std::string& folder, const std::string& input) {
  process_.setWorkingDirectory(QString::fromStdString(folder));
  if (!input.empty()) process_.setStandardInputFile(QString::fromStdString(input));
  process_.start(program, arguments);
  process_.waitForStarted(10000);
}

ProgramRun::~ProgramRun() {
  if (!Running()) return;
  process_.kill();
  process_.waitForFinished(5000);
}

void ProgramRun::Collect() {
  out_ += process_.readAllStandardOutput().toStdString();
  err_ += process_.readAllStandardError().toStdString();
}

bool ProgramRun::WaitForEnd(int ms) {
  if (Running()) process_.waitForFinished(ms);
  Collect();
  return !Running();
}

bool ProgramRun::WaitForErr(const std::string& text, int ms) {
  QElapsedTimer clock;
  clock.start();
  Collect();
  while (err_.find(text) == std::string::npos && Running() && clock.elapsed() < ms) {
    // Waits on standard output, QProcess's default read channel, so the 50 ms slice bounds how
    // late text on standard error is noticed.
    process_.waitForReadyRead(50);
    Collect();
  }
  return err_.find(text) != std::string::npos;
}

int ProgramRun::Status() const {
  // A program ended by an unhandled signal, as Terminate may cause, also gives -1.
  if (Running() || process_.exitStatus() != QProcess::NormalExit) return -1;
  return process_.exitCode();
}

const std::string& ProgramRun::Out() {
  Collect();
  return out_;
}

const std::string& ProgramRun::Err() {
  Collect();
  return err_;
}

}  // namespace downloadertest
