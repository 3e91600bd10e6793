#include "SimProgramRun.h"

namespace simtest {

SimProgramRun::SimProgramRun(const QStringList& arguments) {
  process_.start(TARVISK_SIM_PROGRAM, arguments);
  ReadUntil("Ctrl+C");
}

SimProgramRun::~SimProgramRun() {
  if (process_.state() != QProcess::NotRunning) Terminate();
}

bool SimProgramRun::ReadUntil(const std::string& text) {
  while (out_.find(text) == std::string::npos && process_.waitForReadyRead(10000))
    out_ += process_.readAll().toStdString();
  return out_.find(text) != std::string::npos;
}

std::string SimProgramRun::Device() const {
  const size_t at = out_.find("/dev/pts/");
  if (at == std::string::npos) return std::string();
  return out_.substr(at, out_.find_first_of(" \n)", at) - at);
}

int SimProgramRun::Terminate() {
  process_.terminate();
  if (!process_.waitForFinished(5000)) {
    process_.kill();
    process_.waitForFinished(5000);
    return -1;
  }
  return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

}  // namespace simtest
