#include "Core.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <optional>
#include <utility>

#include "instrument/LineSettings.h"
#include "instrument/Protocol.h"

namespace sim {
namespace {

constexpr size_t kReadSize = 4096;
// While chattering, the queue is kept at least this full.
constexpr size_t kChatterQueue = 4096;

size_t WaitingOn(int fd) {
  int waiting = 0;
  return ::ioctl(fd, FIONREAD, &waiting) == 0 && waiting > 0 ? static_cast<size_t>(waiting) : 0;
}

}  // namespace

Core::Core(ChannelStore& store, FlashStore& flash, Transcript& transcript)
    : store_(store),
      flash_(flash),
      transcript_(transcript),
      tx_(instrument::kBytesPerSecond),
      rx_(instrument::kBytesPerSecond) {}

Core::~Core() {
  Stop();
}

bool Core::Start(int master, ModuleRegistry modules, const std::string& firstModule,
                 std::string& error) {
  Stop();
  registry_ = std::move(modules);
  if (!registry_.Has(firstModule)) {
    error = "no module \"" + firstModule + "\"";
    return false;
  }
  wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake_ < 0) {
    error = std::string("cannot make an event descriptor: ") + std::strerror(errno);
    return false;
  }
  master_ = master;
  stopping_ = false;
  lineBroken_ = heldByProgram_ = holdingProgram_ = moduleHold_ = stalled_ = false;
  fromProgram_ = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    lineError_.clear();
    takingTasks_ = true;
    coreThread_ = std::thread::id();
  }
  pendingSwitch_ = firstModule;
  ApplySwitch();
  thread_ = std::thread(&Core::Run, this);
  return true;
}

void Core::Stop() {
  if (thread_.joinable()) {
    stopping_ = true;
    Wake();
    thread_.join();
  }
  if (wake_ >= 0) ::close(wake_);
  wake_ = -1;
  master_ = -1;
  active_ = nullptr;
  modules_.clear();
  timers_.clear();
  out_.clear();
  outQueued_ = 0;
  flowControl_.clear();
  adapter_.Clear();
  tx_.Idle();
  rx_.Idle();
}

void Core::SetPacing(bool pace) {
  pace_ = pace;
  Wake();
}

void Core::SetAdapterLatency(int ms) {
  adapterMs_ = ms > 0 ? ms : 0;
  Wake();
}

void Core::SetFaults(const Faults& faults) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_ = faults;
  }
  Wake();
}

Faults Core::CurrentFaults() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return faults_;
}

std::string Core::LineError() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lineError_;
}

void Core::Call(const std::function<void()>& task) {
  std::promise<void> done;
  bool queued = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (takingTasks_ && std::this_thread::get_id() != coreThread_) {
      tasks_.push_back([&] {
        task();
        done.set_value();
      });
      queued = true;
    }
  }
  if (!queued) {
    task();
    return;
  }
  Wake();
  done.get_future().wait();
}

void Core::Wake() {
  if (wake_ < 0) return;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t ignored = ::write(wake_, &one, sizeof one);
}

void Core::RunTasks() {
  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks.swap(tasks_);
  }
  for (const auto& task : tasks)
    task();
}

void Core::Run() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    coreThread_ = std::this_thread::get_id();
  }
  while (!stopping_) {
    RunTasks();
    Clock::time_point now = Clock::now();
    FireTimers(now);
    TopUpChatter();
    const bool pace = pace_;
    // Taken back, the adapter still hands on what it holds, at once (AdapterDelay::Due).
    adapter_.SetLatency(std::chrono::milliseconds(adapterMs_.load()));

    std::optional<Clock::time_point> due;  // the next moment something is to be done
    auto dueAt = [&due](Clock::time_point t) {
      if (!due || t < *due) due = t;
    };
    for (const auto& timer : timers_)
      dueAt(timer.second);

    // Output: what the line has carried by now may go on, to the program or into the adapter.
    bool wantOut = !flowControl_.empty();
    const bool adapter = adapter_.On();
    if (!out_.empty() && !heldByProgram_ && (!adapter || adapter_.Room() > 0)) {
      bool carried = true;
      if (pace && out_.front().pace == Pace::kLine) {
        tx_.Begin(now);
        size_t piece = std::min(outQueued_, tx_.Piece());
        // The adapter's packet fills at a byte of its own, which the loop wakes for too.
        if (adapter)
          piece = std::min(piece,
                           AdapterDelay::kPacket - adapter_.Held().size() % AdapterDelay::kPacket);
        carried = tx_.Carried(now) >= piece;
        if (!carried) dueAt(tx_.When(piece));
      }
      if (carried && adapter)
        FeedAdapter(now, pace);
      else if (carried)
        wantOut = true;
    }
    // A full adapter holds the line, as a UART held by flow control.
    if (adapter && adapter_.Room() == 0) tx_.Idle();
    if (!adapter_.Held().empty()) {
      if (adapter_.Due(now) > 0)
        wantOut = true;
      else
        dueAt(adapter_.Deadline());
    }
    // Input: the program's bytes are taken once the line has carried them; until then they
    // wait in the pseudo-terminal, and the program's writes back up as on a real line.
    const Faults faults = CurrentFaults();
    CheckLineFaults(faults);
    // A pause takes no byte more (they wait in the pseudo-terminal) until it is taken back.
    bool wantIn = !stalled_ && !Reached(faults.pauseAfter);
    if (wantIn && pace) {
      const size_t waiting = WaitingOn(master_);
      if (waiting == 0) {
        rx_.Idle();
      } else {
        rx_.Begin(now);
        const size_t piece = std::min(waiting, rx_.Piece());
        if (rx_.Carried(now) < piece) {
          wantIn = false;
          dueAt(rx_.When(piece));
        }
      }
    }

    pollfd fds[2] = {{wake_, POLLIN, 0}, {master_, 0, 0}};
    if (!lineBroken_) fds[1].events = (wantIn ? POLLIN : 0) | (wantOut ? POLLOUT : 0);
    timespec timeout{};
    if (due) {
      const auto wait = std::max(Clock::duration::zero(), *due - now);
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
      timeout.tv_sec = static_cast<time_t>(ns / 1000000000);
      timeout.tv_nsec = static_cast<long>(ns % 1000000000);
    }
    if (::ppoll(fds, lineBroken_ ? 1 : 2, due ? &timeout : nullptr, nullptr) < 0) {
      if (errno == EINTR) continue;
      BreakLine(std::string("cannot wait for the line: ") + std::strerror(errno));
      break;
    }
    if (fds[0].revents & POLLIN) {
      uint64_t count = 0;
      [[maybe_unused]] const ssize_t ignored = ::read(wake_, &count, sizeof count);
    }
    now = Clock::now();
    // Pacing may have been switched on during the wait (the wake-up and the program's bytes can
    // come together): the line takes nothing more until its pacer has started.
    const bool paceNow = pace || pace_;
    if (fds[1].revents & POLLIN) ReadInput(now, paceNow);
    if (fds[1].revents & POLLOUT) WriteOutput(now, paceNow);
    if ((fds[1].revents & (POLLERR | POLLHUP | POLLNVAL)) && !(fds[1].revents & POLLIN))
      BreakLine("the line hung up");
  }
  // Nobody waits in Call() for ever: the tasks still queued run now, later ones at once.
  {
    std::lock_guard<std::mutex> lock(mutex_);
    takingTasks_ = false;
  }
  RunTasks();
}

void Core::BreakLine(const std::string& why) {
  // The pseudo-terminal keeps a slave open, so this is not meant to happen; stop using the line
  // instead of waking up for it again and again.
  lineBroken_ = true;
  std::lock_guard<std::mutex> lock(mutex_);
  lineError_ = why;
}

void Core::ReadInput(Clock::time_point now, bool pace) {
  const Faults faults = CurrentFaults();
  if (lineBroken_ || stalled_) return;
  if (Reached(faults.stallAfter)) {
    Stall();  // the fault asks for no byte more: this one is not taken
    return;
  }
  if (Reached(faults.pauseAfter)) return;  // the bytes wait in the line
  size_t size = kReadSize;
  if (pace) size = std::min(size, rx_.Carried(now));
  // Up to the byte where a fault of the line comes on, not beyond.
  for (const long after : {faults.hangUpAfter, faults.stallAfter, faults.pauseAfter})
    if (after >= 0) size = std::min<uint64_t>(size, static_cast<uint64_t>(after) - fromProgram_);
  if (size == 0) return;
  char bytes[kReadSize];
  const ssize_t n = ::read(master_, bytes, size);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (n <= 0) {
    BreakLine(n < 0 ? std::string("cannot read the line: ") + std::strerror(errno)
                    : std::string("the line hung up"));
    return;
  }
  transcript_.Record(Transcript::Direction::kFromProgram, std::string_view(bytes, n));
  fromProgram_ += static_cast<uint64_t>(n);
  if (pace) {
    rx_.Take(static_cast<size_t>(n));
    if (WaitingOn(master_) == 0) rx_.Idle();
  }

  // XON and XOFF are the line's flow control: they hold and release our output and are no
  // data for the modules, unless the module takes them as data just now.
  std::string data;
  const bool raw = active_ && active_->RawInput();
  for (ssize_t i = 0; i < n; ++i) {
    if (raw)
      data += bytes[i];
    else if (bytes[i] == instrument::kXoff)
      heldByProgram_ = true;
    else if (bytes[i] == instrument::kXon)
      heldByProgram_ = false;
    else
      data += bytes[i];
  }
  if (!faults.silence) Deliver(data);
  CheckLineFaults(faults);
  if (!lineBroken_ && Reached(faults.stallAfter)) Stall();
}

bool Core::Reached(long after) const {
  return after >= 0 && fromProgram_ >= static_cast<uint64_t>(after);
}

void Core::CheckLineFaults(const Faults& faults) {
  if (lineBroken_) return;
  if (Reached(faults.hangUpAfter)) {
    HangUp();
    return;
  }
  if (stalled_ && !Reached(faults.stallAfter)) {
    stalled_ = false;
    if (!moduleHold_) SendFlowControl(false);
  }
}

void Core::Stall() {
  stalled_ = true;
  if (!holdingProgram_) SendFlowControl(true);
}

void Core::HangUp() {
  // Once its master is closed, the pseudo-terminal's slave is hung up: the program's writes fail
  // with EIO and its reads end, as when a USB adapter is pulled out. The descriptor belongs to
  // the owner of the line, who closes it in the end, so its number stays in use: /dev/null takes
  // its place, which closes the master.
  const int nowhere = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (nowhere < 0 || ::dup3(nowhere, master_, O_CLOEXEC) < 0) {
    const int error = errno;
    if (nowhere >= 0) ::close(nowhere);
    BreakLine(std::string("cannot hang up the line: ") + std::strerror(error));
    return;
  }
  ::close(nowhere);
  BreakLine("the line hung up (the fault hang-up)");
}

void Core::Deliver(std::string_view bytes) {
  while (!bytes.empty() && active_) {
    const Module* receiver = active_;
    const size_t taken = active_->Receive(*this, bytes);
    ApplySwitch();
    // A module takes everything unless it handed the line on; then the rest goes to the next.
    if (taken >= bytes.size() || active_ == receiver) break;
    bytes.remove_prefix(taken);
  }
}

void Core::WriteOutput(Clock::time_point now, bool pace) {
  if (!WriteFlowControl()) return;
  // What the adapter holds goes first, once it is due; the rest goes into it, not past it.
  if (!adapter_.Held().empty()) {
    const size_t due = adapter_.Due(now);
    const long n = due > 0 ? WriteToProgram(adapter_.Held().substr(0, due)) : 0;
    if (n > 0) adapter_.Handed(static_cast<size_t>(n), now);
    if (!adapter_.Held().empty()) return;
  }
  if (adapter_.On()) return;
  PassCarried(now, pace, [this](std::string_view bytes, bool) { return WriteToProgram(bytes); });
}

void Core::FeedAdapter(Clock::time_point now, bool pace) {
  PassCarried(now, pace, [this, now](std::string_view bytes, bool paced) {
    // Paced bytes came as the line carried them: the first of these when its last bit was in.
    const Clock::time_point came = paced ? std::min(now, tx_.When(1)) : now;
    return static_cast<long>(adapter_.Take(bytes, came));
  });
}

void Core::PassCarried(Clock::time_point now, bool pace,
                       const std::function<long(std::string_view, bool)>& pass) {
  size_t carried = pace ? tx_.Carried(now) : 0;
  while (!out_.empty() && !heldByProgram_) {
    Piece& piece = out_.front();
    const bool paced = pace && piece.pace == Pace::kLine;
    size_t size = piece.bytes.size() - piece.sent;
    if (paced) size = std::min(size, carried);
    if (size == 0) break;
    const long n = pass(std::string_view(piece.bytes).substr(piece.sent, size), paced);
    if (n < 0) return;
    if (n == 0) {
      tx_.Idle();  // the program does not read: the line waits, as a UART held by flow control
      break;
    }
    piece.sent += static_cast<size_t>(n);
    outQueued_ -= static_cast<size_t>(n);
    if (paced) {
      tx_.Take(static_cast<size_t>(n));
      carried -= static_cast<size_t>(n);
    }
    if (piece.sent == piece.bytes.size()) out_.pop_front();
    if (static_cast<size_t>(n) < size) break;
  }
  if (out_.empty() || heldByProgram_) tx_.Idle();
}

long Core::WriteToProgram(std::string_view bytes) {
  for (;;) {
    const long n = transcript_.WriteAndRecord(
        Transcript::Direction::kToProgram, bytes,
        [this](std::string_view b) { return ::write(master_, b.data(), b.size()); });
    if (n > 0) return n;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) return 0;
    BreakLine(std::string("cannot write to the line: ") + std::strerror(errno));
    return -1;
  }
}

bool Core::WriteFlowControl() {
  while (!flowControl_.empty()) {
    const long n = transcript_.WriteAndRecord(
        Transcript::Direction::kToProgram, flowControl_,
        [this](std::string_view b) { return ::write(master_, b.data(), b.size()); });
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;  // the line is full; poll() says when it takes bytes again
    flowControl_.erase(0, static_cast<size_t>(n));
  }
  return true;
}

void Core::Queue(std::string_view bytes, Pace pace) {
  if (bytes.empty()) return;
  out_.push_back(Piece{std::string(bytes), 0, pace});
  outQueued_ += bytes.size();
}

void Core::Send(std::string_view bytes, Pace pace) {
  if (CurrentFaults().silence) return;
  Queue(bytes, pace);
}

void Core::HoldLine(bool hold) {
  moduleHold_ = hold;
  if (stalled_) return;  // the stall holds the line anyway, and keeps it held
  SendFlowControl(hold);
}

void Core::SendFlowControl(bool hold) {
  holdingProgram_ = hold;
  flowControl_ += hold ? instrument::kXoff : instrument::kXon;
  if (master_ >= 0 && !lineBroken_) WriteFlowControl();
}

bool Core::SwitchTo(const std::string& module) {
  if (!registry_.Has(module)) return false;
  pendingSwitch_ = module;
  return true;
}

void Core::Restart(const std::string& module) {
  out_.clear();
  outQueued_ = 0;
  tx_.Idle();
  if (SwitchTo(module)) ApplySwitch();
}

void Core::ApplySwitch() {
  // A module may hand the line on again as soon as it gets it.
  while (!pendingSwitch_.empty()) {
    const std::string name = std::move(pendingSwitch_);
    pendingSwitch_.clear();
    std::unique_ptr<Module>& module = modules_[name];
    if (!module) module = registry_.Create(name);
    // A module that gives up the line gives up its hold on the program too, as it does its timers.
    if (holdingProgram_) HoldLine(false);
    timers_.clear();
    active_ = module.get();
    active_->Activate(*this);
  }
}

void Core::StartTimer(int timer, int milliseconds) {
  timers_[timer] = Clock::now() + std::chrono::milliseconds(milliseconds);
}

void Core::StopTimer(int timer) {
  timers_.erase(timer);
}

void Core::FireTimers(Clock::time_point now) {
  for (;;) {
    auto expired = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
      if (it->second <= now && (expired == timers_.end() || it->second < expired->second))
        expired = it;
    if (expired == timers_.end() || !active_) return;
    const int timer = expired->first;
    timers_.erase(expired);
    active_->TimerExpired(*this, timer);
    ApplySwitch();
  }
}

void Core::TopUpChatter() {
  if (!CurrentFaults().chatter) return;
  while (outQueued_ < kChatterQueue) {
    char line[80];
    std::snprintf(line, sizeof line, "Tarvisk %06u: level 62.5 dBuV, C/N 11.2 dB, locked\r\n",
                  ++chatterLines_ % 1000000);
    Queue(line, Pace::kLine);
  }
}

}  // namespace sim
