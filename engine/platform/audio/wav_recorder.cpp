// The --audio-out recorder: writes what the headless mixer mixes, as it
// goes, into a 16-bit stereo RIFF WAVE file whose sizes are set on closing.
#include <cstdio>

#include "engine/platform/audio/mixer_state.h"
#include "engine/platform/riff/pcm_record.h"
#include "engine/platform/riff/riff_file.h"

namespace platform {
namespace {

// A null file means that nothing is being recorded. The form and data chunks stay open from
// opening to closing, because their sizes are known only at the end.
struct Recorder {
  RiffFile* file = nullptr;
  RiffChunk form;
  RiffChunk data;
  bool failed = false;
};
Recorder recorder;

}  // namespace

bool OpenAudioRecorder(const std::string& path, uint32_t rate) {
  recorder = Recorder{};
  recorder.file = RiffOpen(path, RiffMode::kCreate);
  if (!recorder.file) {
    std::fprintf(stderr, "cannot write the audio file %s\n", path.c_str());
    return false;
  }
  const PcmFormat format = MakePcmFormat(rate, 16, 2);
  uint8_t fmt[kPcmRecordBytes];
  StorePcmRecord(fmt, format);
  RiffChunk fmtChunk;
  recorder.form.fccType = FourCc("WAVE");
  fmtChunk.ckid = FourCc("fmt ");
  recorder.data.ckid = FourCc("data");
  // The order is the file's layout: the RIFF form, the complete format chunk, then the data chunk,
  // left open for RecordAudio. Without the ascend, the data chunk would start inside the format
  // chunk. The first failure skips the remaining steps.
  const bool ok = RiffCreateChunk(recorder.file, recorder.form, kRiffCreateRiff) == 0 &&
                  RiffCreateChunk(recorder.file, fmtChunk, 0) == 0 &&
                  RiffWrite(recorder.file, fmt, sizeof fmt) == sizeof fmt &&
                  RiffAscend(recorder.file, fmtChunk) == 0 &&
                  RiffCreateChunk(recorder.file, recorder.data, 0) == 0;
  if (!ok) {
    std::fprintf(stderr, "cannot write the audio file %s\n", path.c_str());
    RiffClose(recorder.file);
    recorder.file = nullptr;
    return false;
  }
  return true;
}

void RecordAudio(const int16_t* frames, uint32_t count) {
  if (!recorder.file || recorder.failed) return;
  uint8_t bytes[4096 * 4];
  while (count > 0) {
    // Works in pieces that fit the stack buffer, four bytes to a stereo frame: 10000 frames go out
    // as 4096, 4096 and 1808.
    const uint32_t n = std::min<uint32_t>(count, 4096);
    for (uint32_t i = 0; i < n * 2; ++i) StoreLe16(bytes + 2 * i, static_cast<uint16_t>(frames[i]));
    if (RiffWrite(recorder.file, bytes, static_cast<int32_t>(n * 4)) !=
        static_cast<int32_t>(n * 4)) {
      // Later calls then return at once, so the message appears once per recording.
      recorder.failed = true;
      std::fprintf(stderr, "the audio file could not be written completely\n");
      return;
    }
    frames += 2 * n;
    count -= n;
  }
}

void CloseAudioRecorder() {
  if (!recorder.file) return;
  // The inner chunk is closed before the form that contains it. Clearing the file afterwards makes
  // a second close do nothing.
  RiffAscend(recorder.file, recorder.data);
  RiffAscend(recorder.file, recorder.form);
  RiffClose(recorder.file);
  recorder.file = nullptr;
}

}  // namespace platform
