// F12: the frame in the window saved as a PNG in the pictures folder. The
// pictures are encoded and written on a thread of their own, from a short
// queue, so that the game keeps its 60 Hz while the files are made; a press
// while the queue is full is said on stderr and not waited for. Each file is
// written under a temporary name and traced once it is in place.
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/platform/output_file.h"
#include "engine/platform/pictures_folder.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/sdl/sdl_state.h"
#include "engine/platform/trace.h"

namespace platform {
namespace {

struct ScreenshotJob {
  std::string path;
  std::vector<uint16_t> frame;
  uint32_t crc = 0;
};

struct ScreenshotQueue {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<ScreenshotJob> waiting;
  std::set<std::string> taken;        // names of the jobs not yet in place
  std::vector<ScreenshotJob> placed;  // in place, not traced yet (no pixels)
  bool stopping = false;
  bool held = false;  // tests: the writer takes no job while held
  std::thread thread;
  // Joined at the latest when the process ends: a joinable thread destroyed
  // would end the process with an abort.
  ~ScreenshotQueue() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
  }
};
ScreenshotQueue queue;

void Save(ScreenshotJob& job) {
  OutputOptions options;
  options.replaceExisting = false;
  PendingOutput pending;
  std::string error;
  bool saved = BeginOutput(job.path, options, pending, error) &&
               WriteRgb565Png(pending.written, job.frame.data(), kScreenWidth, kScreenHeight,
                              kScreenWidth, error);
  if (!saved) DiscardOutput(pending);
  saved = saved && CommitOutput(pending, error);
  if (saved) {
    std::printf("screenshot saved: %s\n", job.path.c_str());
    std::fflush(stdout);
  } else {
    std::fprintf(stderr, "screenshot not saved: %s\n", error.c_str());
  }
  job.frame = {};
  std::lock_guard lock(queue.mutex);
  queue.taken.erase(job.path);
  if (saved) queue.placed.push_back(std::move(job));
}

void WriteQueued() {
  std::unique_lock lock(queue.mutex);
  for (;;) {
    queue.wake.wait(lock, [] { return queue.stopping || (!queue.held && !queue.waiting.empty()); });
    if (queue.waiting.empty()) return;  // stopping, and nothing left to write
    ScreenshotJob job = std::move(queue.waiting.front());
    queue.waiting.pop_front();
    lock.unlock();
    Save(job);
    lock.lock();
  }
}

}  // namespace

void SdlTakeScreenshot() {
  if (!sdl.present.haveFrame) return;
  SdlTraceSavedScreenshots();
  std::lock_guard lock(queue.mutex);
  if (queue.taken.size() >= kScreenshotQueueLength) {
    std::fprintf(stderr, "screenshot not saved: %zu screenshots are still being written\n",
                 queue.taken.size());
    return;
  }
  std::string error;
  const std::string path = ChooseScreenshotPath(PicturesFolder(), queue.taken, error);
  if (path.empty()) {
    std::fprintf(stderr, "screenshot not saved: %s\n", error.c_str());
    return;
  }
  ScreenshotJob job{path, sdl.present.shown, 0};
  job.crc = FrameCrc32(job.frame.data(), job.frame.size());
  queue.taken.insert(path);
  queue.waiting.push_back(std::move(job));
  queue.stopping = false;
  if (!queue.thread.joinable()) queue.thread = std::thread(WriteQueued);
  queue.wake.notify_one();
}

void SdlTraceSavedScreenshots() {
  std::vector<ScreenshotJob> placed;
  {
    std::lock_guard lock(queue.mutex);
    placed.swap(queue.placed);
  }
  for (const ScreenshotJob& job : placed) {
    TraceEvent("screenshot", {{"file", job.path}, {"crc32", job.crc}});
  }
}

void SdlHoldScreenshotWriter(bool hold) {
  {
    std::lock_guard lock(queue.mutex);
    queue.held = hold;
  }
  queue.wake.notify_all();
}

void SdlFinishScreenshots() {
  {
    std::lock_guard lock(queue.mutex);
    queue.stopping = true;
    queue.held = false;
  }
  queue.wake.notify_all();
  if (queue.thread.joinable()) queue.thread.join();
  SdlTraceSavedScreenshots();
}

}  // namespace platform
