#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

// Limits the size of the files this process writes, for the life of the object: a write beyond
// the limit fails with EFBIG, as a write to a full disk fails, even for root.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ok_ = ::getrlimit(RLIMIT_FSIZE, &old_) == 0;
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // the failing write returns, it does not kill
    struct rlimit limit = old_;
    limit.rlim_cur = bytes;
    ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool Ok() const { return ok_; }

 private:
  struct rlimit old_ {};
  void (*oldSignal_)(int) = SIG_DFL;
  bool ok_ = false;
};

}  // namespace testsupport
