#include "instrument/SerialLink.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <algorithm>
#include <cstring>

#include "instrument/EscapeStuffing.h"
#include "instrument/LineSettings.h"
#include "instrument/LineTrace.h"

namespace instrument {
namespace {

// "57600 8N1, XON/XOFF both ways", as the trace says it.
std::string Describe(const platform::CommSettings& s) {
  static const char kParity[] = "NOE";
  static const char* const kStopBits[] = {"1", "1.5", "2"};
  std::string text = std::to_string(s.BaudRate) + " " + std::to_string(s.ByteSize) +
                     kParity[s.Parity <= 2 ? s.Parity : 0] +
                     kStopBits[s.StopBits <= 2 ? s.StopBits : 0];
  if (s.fOutX && s.fInX)
    text += ", XON/XOFF both ways";
  else if (s.fOutX)
    text += ", XON/XOFF from the meter";
  else if (s.fInX)
    text += ", XON/XOFF to the meter";
  else
    text += ", no flow control";
  return text;
}

LineTrace& Trace() {
  return LineTrace::Process();
}

}  // namespace

SerialLink::SerialLink() : SerialLink(Settings()) {}

SerialLink::SerialLink(const Settings& settings)
    : settings_(settings),
      area_(std::max<uint32_t>(settings.readPiece, ReceiveBuffer::kCapacity) + 1) {
  traceFlush_.setInterval(kTraceFlushMs);
  connect(&traceFlush_, &QTimer::timeout, this, [] { Trace().Flush(); });
}

SerialLink::~SerialLink() = default;

bool SerialLink::OpenPort(const std::string& name) {
  StopWatching();  // before its descriptor goes
  if (port_.IsOpen()) Trace().Event("closed", port_.DeviceName());
  if (!port_.Open(name)) {
    Trace().Event("refused", port_.Reason());
    return false;
  }
  Trace().Event("open", port_.DeviceName());
  if (Trace().Writing()) traceFlush_.start();
  // An adapter that keeps holding the meter's replies for its latency timer: said once, here.
  if (!port_.LowLatency().note.empty()) Trace().Event("latency", port_.LowLatency().note);
  receiveBuffer.Clear();
  receiving_ = true;
  Watch();
  return true;
}

SerialLink::SettingsOutcome SerialLink::ApplyLineSettings() {
  SettingsOutcome outcome;
  platform::CommSettings settings;
  outcome.read = port_.GetSettings(settings);
  const platform::CommSettings line = LineSettings(settings);
  outcome.written = port_.SetSettings(line);
  if (outcome.written)
    Trace().Event("settings", Describe(line));
  else
    Trace().Event("refused", port_.Reason());
  return outcome;
}

void SerialLink::ClosePort() {
  traceFlush_.stop();
  StopWatching();
  if (port_.IsOpen()) Trace().Event("closed", port_.DeviceName());
  port_.Close();
  receiving_ = false;
}

void SerialLink::SetReceiving(bool on) {
  receiving_ = on;
  if (readable_) readable_->setEnabled(on);
}

bool SerialLink::Receiving() const {
  return receiving_ && readable_ && port_.IsOpen();
}

void SerialLink::StopWatching() {
  readable_.reset();
  ++watch_;
}

// The receive wakes when the port's descriptor becomes readable.
void SerialLink::Watch() {
  StopWatching();
  if (!port_.IsOpen()) return;
  readable_ = std::make_unique<QSocketNotifier>(port_.Descriptor(), QSocketNotifier::Read);
  connect(readable_.get(), &QSocketNotifier::activated, this, &SerialLink::OnReadable);
  readable_->setEnabled(receiving_);
}

void SerialLink::OnReadable() {
  if (!readable_) return;
  // No second wake while the owner's message about an overflow lets events run.
  readable_->setEnabled(false);
  const unsigned watch = watch_;
  const bool more = readable_->socket() == port_.Descriptor() && TakeWaiting();
  // The owner may have closed or opened a port meanwhile: its notifier then went with it.
  if (watch != watch_) return;
  if (more)
    readable_->setEnabled(receiving_);
  else
    readable_.reset();
}

bool SerialLink::TakeWaiting() {
  const unsigned watch = watch_;
  uint32_t waiting = 0;
  // Readable with nothing to read: the other end hung up (or a file has ended); a count that
  // fails: the device is gone. Either way nothing more will come on this descriptor.
  if (!port_.WaitingBytes(waiting)) {
    Trace().Event("failed", port_.LastError());
    return false;
  }
  if (waiting == 0) {
    Trace().Event("failed", port_.DeviceName() + ": the line hung up");
    return false;
  }
  if (waiting > kMaxWaitingBytes) {
    Report(Overflow::kTooManyWaiting);
    if (watch != watch_ || !port_.IsOpen()) return false;
    if (settings_.afterTooManyWaiting == AfterTooManyWaiting::kStopReceiving) {
      receiving_ = false;
      return false;
    }
    waiting = kMaxWaitingBytes;
  }
  // Everything waiting is taken in pieces, in order.
  while (waiting > 0) {
    const long n = port_.Read(area_.data(), std::min(waiting, settings_.readPiece));
    if (n < 0) Trace().Event("failed", port_.LastError());
    if (n <= 0) return n == 0;
    const auto count = static_cast<uint32_t>(n);
    Trace().Received(area_.data(), count);
    if (!receiveBuffer.Append(area_.data(), count)) {
      Report(Overflow::kBufferFull);
      return watch == watch_ && port_.IsOpen();
    }
    if (settings_.logReceived && onLog) {
      area_[count] = 0;
      onLog(std::string(reinterpret_cast<const char*>(area_.data())));
    }
    waiting -= std::min(waiting, count);
  }
  return true;
}

void SerialLink::Report(Overflow overflow) {
  if (onOverflow) onOverflow(overflow);
}

platform::WriteResult SerialLink::SendBytes(const void* data, size_t length) {
  if (!port_.IsOpen()) return platform::WriteResult::kNoPort;
  LineTrace& trace = Trace();
  if (!trace.Active())
    return platform::WriteWhilePumping(port_, data, length, [this] { return abandoned_; });
  platform::WriteWatch watch;
  watch.taken = [&trace](const char* bytes, size_t count) { trace.Sent(bytes, count); };
  watch.held = [&trace](size_t left) {
    trace.Event("held", "the line takes no bytes (" + std::to_string(left) + " to go)");
  };
  watch.released = [&trace](long heldMs) {
    trace.Event("released", "the line takes bytes again after " + std::to_string(heldMs) + " ms");
  };
  const platform::WriteResult result = platform::WriteWhilePumping(
      port_, data, length, [this] { return abandoned_; }, &watch);
  if (result == platform::WriteResult::kFailed)
    trace.Event("failed", abandoned_ ? std::string("the write was given up: the program ends")
                                     : port_.LastError());
  return result;
}

platform::WriteResult SerialLink::SendText(const std::string& text) {
  return SendBytes(text.data(), text.size());
}

platform::WriteResult SerialLink::SendStuffed(const uint8_t* block, uint32_t length) {
  if (!port_.IsOpen()) return platform::WriteResult::kNoPort;
  std::string wire;
  Stuff(block, length, wire);
  return SendBytes(wire.data(), wire.size());
}

void SerialLink::WaitMs(int ms) {
  platform::PumpUntil([this] { return abandoned_; }, ms);
}

bool SerialLink::WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  platform::PumpUntil([&] { return abandoned_ || done(); }, timeoutMs);
  return !abandoned_ && done();
}

bool SerialLink::Holds(char c) const {
  return receiveBuffer.Received().find(c) != std::string_view::npos;
}

SerialLink::ProbeAnswer SerialLink::Probe(const std::string& probe, char prompt, int answerMs) {
  if (SendText(probe) != platform::WriteResult::kWritten) return ProbeAnswer::kLineFailed;
  // The answer is read here as it arrives; a read that holds the prompt ends the wait.
  const int fd = port_.Descriptor();
  QSocketNotifier answer(fd, QSocketNotifier::Read);
  bool found = false;
  connect(&answer, &QSocketNotifier::activated, this, [&] {
    uint32_t waiting = 0;
    // A line that hung up answers nothing more; its time is waited out as a silent one's.
    if (!port_.IsOpen() || port_.Descriptor() != fd || !port_.WaitingBytes(waiting) ||
        waiting == 0) {
      answer.setEnabled(false);
      return;
    }
    const long n = port_.Read(area_.data(), std::min(waiting, ReceiveBuffer::kCapacity));
    if (n > 0) Trace().Received(area_.data(), static_cast<size_t>(n));
    if (n > 0 && std::memchr(area_.data(), prompt, static_cast<size_t>(n))) found = true;
  });
  return WaitUntil([&] { return found; }, answerMs) ? ProbeAnswer::kFound : ProbeAnswer::kNone;
}

bool SerialLink::DropWaiting(int fd, bool woken, size_t& dropped, bool& hungUp) {
  uint32_t waiting = 0;
  if (!port_.IsOpen() || port_.Descriptor() != fd) return false;
  // A count that fails, or readable with nothing to read: nothing more will come. The receive
  // finds that out for itself once it runs again.
  if (!port_.WaitingBytes(waiting) || (woken && waiting == 0)) {
    hungUp = true;
    return false;
  }
  bool any = false;
  while (waiting > 0) {
    const long n = port_.Read(area_.data(), std::min<size_t>(waiting, area_.size() - 1));
    if (n <= 0) break;
    const auto count = static_cast<uint32_t>(n);
    Trace().Received(area_.data(), count);
    dropped += count;
    any = true;
    waiting -= std::min(waiting, count);
  }
  return any;
}

SerialLink::Discarded SerialLink::DiscardUnasked(size_t leftover, bool settle, int quietMs,
                                                 int limitMs) {
  Discarded discarded;
  discarded.bytes = std::min<size_t>(leftover, receiveBuffer.Count());
  receiveBuffer.Clear();
  if (!port_.IsOpen() || abandoned_) return discarded;
  // The receive rests meanwhile: what comes is read here and dropped.
  if (readable_) readable_->setEnabled(false);
  const int fd = port_.Descriptor();
  bool hungUp = false;
  const bool found = DropWaiting(fd, false, discarded.bytes, hungUp) || discarded.bytes > 0;
  if ((found || settle) && !hungUp) {
    QSocketNotifier arrival(fd, QSocketNotifier::Read);
    bool came = false;
    connect(&arrival, &QSocketNotifier::activated, this, [&] {
      if (DropWaiting(fd, true, discarded.bytes, hungUp)) came = true;
      if (hungUp) arrival.setEnabled(false);
    });
    QElapsedTimer busy;
    busy.start();
    for (;;) {
      const auto left = static_cast<int>(limitMs - busy.elapsed());
      if (left <= 0) {
        discarded.quiet = false;
        break;
      }
      came = false;
      const int wait = std::min(quietMs, left);
      WaitUntil([&] { return came || hungUp; }, wait);
      if (abandoned_ || hungUp || !port_.IsOpen() || port_.Descriptor() != fd) break;
      if (!came) {
        discarded.quiet = wait == quietMs;
        break;
      }
    }
  }
  // Back as it was: a port opened meanwhile has a receive of its own.
  if (readable_ && port_.IsOpen() && port_.Descriptor() == fd) readable_->setEnabled(receiving_);
  if (discarded.bytes > 0 || !discarded.quiet)
    Trace().Event("discarded", std::to_string(discarded.bytes) + " bytes that came unasked" +
                                   (discarded.quiet ? std::string()
                                                    : "; the line was still busy after " +
                                                          std::to_string(limitMs) + " ms"));
  return discarded;
}

void SerialLink::Abandon() {
  abandoned_ = true;
}

}  // namespace instrument
