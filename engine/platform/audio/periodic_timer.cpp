// The periodic timer. On a real device each timer has a thread of its own;
// with the headless mixer its ticks fall at exact virtual times and run on
// the game's thread while the mixer catches up, so runs stay reproducible.
#include <chrono>
#include <condition_variable>
#include <map>
#include <thread>

#include "engine/platform/audio/mixer_state.h"

namespace platform {
namespace {

struct TimerEntry {
  uint32_t periodMs = 0;
  std::function<void()> tick;
  bool virtualTime = false;
  uint64_t nextDueMicros = 0;  // virtual timers
  std::thread thread;          // real timers
  std::mutex mutex;
  std::condition_variable wake;
  bool stop = false;
};

struct TimerState {
  std::mutex mutex;
  std::map<uint32_t, std::shared_ptr<TimerEntry>> timers;
  uint32_t nextId = 1;
};
TimerState timerState;

// The thread holds its own reference: a timer killed from its own tick
// detaches and must outlive that tick.
void RunRealTimer(std::shared_ptr<TimerEntry> entry) {
  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::milliseconds(entry->periodMs);
  auto next = Clock::now() + period;
  std::unique_lock lock(entry->mutex);
  while (!entry->wake.wait_until(lock, next, [&] { return entry->stop; })) {
    lock.unlock();
    entry->tick();
    lock.lock();
    next += period;
    // A tick that ran long is not made up for with a burst of ticks.
    if (next < Clock::now()) next = Clock::now() + period;
  }
}

void StopEntry(const std::shared_ptr<TimerEntry>& entry) {
  if (entry->virtualTime) return;
  {
    std::lock_guard lock(entry->mutex);
    entry->stop = true;
  }
  entry->wake.notify_all();
  if (!entry->thread.joinable()) return;
  // A timer killed from its own tick cannot wait for itself.
  if (entry->thread.get_id() == std::this_thread::get_id()) {
    entry->thread.detach();
  } else {
    entry->thread.join();
  }
}

}  // namespace

uint32_t StartPeriodicTimer(uint32_t periodMs, std::function<void()> tick) {
  if (periodMs == 0 || !tick) return 0;
  auto entry = std::make_shared<TimerEntry>();
  entry->periodMs = periodMs;
  entry->tick = std::move(tick);
  entry->virtualTime = mixer.sink == AudioSink::kHeadless;
  if (entry->virtualTime) {
    CatchUpAudio();
    entry->nextDueMicros = AudioClockMicros() + static_cast<uint64_t>(periodMs) * 1000;
  }
  // The thread is in place before the timer can be found: a kill from
  // another thread must always find it joinable, never a thread being assigned.
  if (!entry->virtualTime) entry->thread = std::thread(RunRealTimer, entry);
  uint32_t id = 0;
  {
    std::lock_guard lock(timerState.mutex);
    id = timerState.nextId++;
    if (timerState.nextId == 0) timerState.nextId = 1;
    timerState.timers[id] = entry;
  }
  return id;
}

void KillPeriodicTimer(uint32_t id) {
  std::shared_ptr<TimerEntry> entry;
  {
    std::lock_guard lock(timerState.mutex);
    auto it = timerState.timers.find(id);
    if (it == timerState.timers.end()) return;
    entry = it->second;
    timerState.timers.erase(it);
  }
  StopEntry(entry);
}

void KillAllPeriodicTimers() {
  std::map<uint32_t, std::shared_ptr<TimerEntry>> timers;
  {
    std::lock_guard lock(timerState.mutex);
    timers.swap(timerState.timers);
  }
  for (auto& [id, entry] : timers) StopEntry(entry);
}

bool NextHeadlessTimerTick(uint64_t untilMicros, uint64_t& dueMicros, uint32_t& id) {
  std::lock_guard lock(timerState.mutex);
  bool found = false;
  for (auto& [timerId, entry] : timerState.timers) {
    if (!entry->virtualTime || entry->nextDueMicros > untilMicros) continue;
    if (!found || entry->nextDueMicros < dueMicros) {
      found = true;
      dueMicros = entry->nextDueMicros;
      id = timerId;
    }
  }
  return found;
}

void FireHeadlessTimer(uint32_t id) {
  std::shared_ptr<TimerEntry> entry;
  {
    std::lock_guard lock(timerState.mutex);
    auto it = timerState.timers.find(id);
    if (it == timerState.timers.end()) return;
    entry = it->second;
    entry->nextDueMicros += static_cast<uint64_t>(entry->periodMs) * 1000;
  }
  entry->tick();
}

}  // namespace platform
