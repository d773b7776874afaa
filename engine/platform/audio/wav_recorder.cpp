// The --audio-out recorder: writes what the headless mixer mixes, as it
// goes, into a 16-bit stereo RIFF WAVE file whose sizes are set on closing.
// The file is written under a temporary name and put in place when closed
// complete; a failed write removes it and fails the run.
#include <cstdio>

#include "engine/platform/audio/mixer_state.h"
#include "engine/platform/output_file.h"
#include "engine/platform/platform.h"
#include "engine/platform/riff/pcm_record.h"
#include "engine/platform/riff/riff_file.h"

namespace platform {
namespace {

// Opening writes the format and starts the data chunk, RecordAudio appends samples, and closing
// ends the chunks and commits or discards the output. The calls share one Recorder, which keeps
// both chunk records because closing must ascend out of them. A null file makes recording and
// closing do nothing, while a set failed flag drops further samples and makes closing discard the
// output.
struct Recorder {
  RiffFile* file = nullptr;
  RiffChunk form;
  RiffChunk data;
  bool failed = false;
  std::string path;
  PendingOutput pending;
};
Recorder recorder;

// Only marks and reports the failure; closing the file and discarding the output are left to the
// callers.
void Fail() {
  recorder.failed = true;
  ReportOutputFailure("cannot write the audio file " + recorder.path);
}

}  // namespace

bool OpenAudioRecorder(const std::string& path, uint32_t rate) {
  // Clears the failed flag and chunk records of an earlier recording.
  recorder = Recorder{};
  recorder.path = path;
  std::string error;
  if (BeginOutput(path, OutputOptions{}, recorder.pending, error)) {
    recorder.file = RiffOpen(recorder.pending.written, RiffMode::kCreate);
  }
  // Catches both a refused output and a file that would not open.
  if (!recorder.file) {
    DiscardOutput(recorder.pending);
    Fail();
    return false;
  }
  const PcmFormat format = MakePcmFormat(rate, 16, 2);
  uint8_t fmt[kPcmRecordBytes];
  StorePcmRecord(fmt, format);
  RiffChunk fmtChunk;
  recorder.form.fccType = FourCc("WAVE");
  fmtChunk.ckid = FourCc("fmt ");
  recorder.data.ckid = FourCc("data");
  // The order is the file's layout: the format chunk is finished before the data chunk starts, and
  // the data chunk stays open for the samples. The first failing step skips the rest.
  const bool ok = RiffCreateChunk(recorder.file, recorder.form, kRiffCreateRiff) == 0 &&
                  RiffCreateChunk(recorder.file, fmtChunk, 0) == 0 &&
                  RiffWrite(recorder.file, fmt, sizeof fmt) == sizeof fmt &&
                  RiffAscend(recorder.file, fmtChunk) == 0 &&
                  RiffCreateChunk(recorder.file, recorder.data, 0) == 0;
  if (!ok) {
    Fail();
    RiffClose(recorder.file);
    recorder.file = nullptr;
    DiscardOutput(recorder.pending);
    return false;
  }
  return true;
}

void RecordAudio(const int16_t* frames, uint32_t count) {
  if (!recorder.file || recorder.failed) return;
  uint8_t bytes[4096 * 4];
  while (count > 0) {
    // The array holds 4096 frames of 4 bytes, so 10000 frames go out as 4096, 4096 and 1808.
    const uint32_t n = std::min<uint32_t>(count, 4096);
    // WAVE samples are little-endian, whatever the host's byte order.
    for (uint32_t i = 0; i < n * 2; ++i) StoreLe16(bytes + 2 * i, static_cast<uint16_t>(frames[i]));
    if (RiffWrite(recorder.file, bytes, static_cast<int32_t>(n * 4)) !=
        static_cast<int32_t>(n * 4)) {
      Fail();
      return;
    }
    frames += 2 * n;
    count -= n;
  }
}

void CloseAudioRecorder() {
  if (!recorder.file) return;
  // The data chunk lies inside the form, so it is ended first.
  const bool sized = !recorder.failed && RiffAscend(recorder.file, recorder.data) == 0 &&
                     RiffAscend(recorder.file, recorder.form) == 0;
  // Runs even after a failure, so the file is closed before its output is discarded or committed.
  const bool closed = RiffClose(recorder.file);
  recorder.file = nullptr;
  // A write failure was already reported by RecordAudio and is not reported twice.
  if (!recorder.failed && !(sized && closed)) Fail();
  std::string error;
  if (recorder.failed) {
    DiscardOutput(recorder.pending);
  } else if (!CommitOutput(recorder.pending, error)) {
    ReportOutputFailure(error);
  }
}

}  // namespace platform
