/*
 * A repeating timer drives the search: each tick first judges what came in since the previous
 * probe, then stops or sends the next one.
 */
#include "LoaderProbe.h"

#include "instrument/Protocol.h"
#include "instrument/SerialLink.h"

namespace downloader {

LoaderProbe::LoaderProbe(instrument::SerialLink& link) : link_(link) {
  timer_.setInterval(kIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &LoaderProbe::onTick);
}

void LoaderProbe::Start() {
  failed_ = false;
  timer_.start();
}

void LoaderProbe::Stop() {
  timer_.stop();
}

void LoaderProbe::onTick() {
  // A port closed meanwhile (the instrument flooded it) has nothing to search.
  if (link_.receiveBuffer.Count() > kAnswer || !link_.IsOpen()) {
    // An answer and a closed port both end here with failed_ still false, so Failed() does not
    // tell them apart.
    timer_.stop();
    return;
  }
  link_.receiveBuffer.Clear();
  if (link_.SendBytes(&instrument::kLoaderProbe, 1) == platform::WriteResult::kFailed) {
    failed_ = true;
    timer_.stop();
  }
}

}  // namespace downloader
