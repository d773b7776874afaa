/*
 * Builds wave files byte by byte and drives the mixer by a virtual clock. PcmWave wraps a format
 * chunk and samples through RiffBytes, while SoxWave gets its file from an outside program. In
 * AudioTest, sound is mixed when Advance moves the clock, and Left and Right then read the kept
 * samples.
 */
#include "tests/audio/audio_fixture.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/content_path.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shell_command.h"

namespace audio_testing {
namespace {
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  // Lowest byte first, as RIFF stores its numbers.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutId(std::vector<uint8_t>& out, const std::string& id) {
  // Takes exactly four characters, so short names need their trailing space, as in "fmt ".
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(id[i]));
}
}  // namespace

std::vector<uint8_t> FormatChunkBytes(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                                      size_t length) {
  std::vector<uint8_t> f;
  // Bytes per frame: 2 channels of 16 bits give 4, and at rate 11025 the byte rate below is 44100.
  const uint16_t block = static_cast<uint16_t>(uint32_t{channels} * bits / 8);
  Put16(f, tag);
  Put16(f, channels);
  Put32(f, rate);
  Put32(f, rate * block);
  Put16(f, block);
  Put16(f, bits);
  // A length above 16 adds zero bytes; one below 16 cuts fields off.
  f.resize(length, 0);
  return f;
}

std::vector<uint8_t> RiffBytes(const std::vector<Chunk>& chunks, const std::string& formType,
                               const std::string& riffId) {
  std::vector<uint8_t> body;
  PutId(body, formType);
  for (const Chunk& c : chunks) {
    PutId(body, c.id);
    // A stated size changes only this field; the bytes written and their padding follow the real
    // size.
    Put32(body, c.statedSize >= 0 ? static_cast<uint32_t>(c.statedSize) : static_cast<uint32_t>(c.bytes.size()));
    body.insert(body.end(), c.bytes.begin(), c.bytes.end());
    if (c.bytes.size() & 1) body.push_back(0);
  }
  std::vector<uint8_t> out;
  PutId(out, riffId);
  // Counts the form type and chunks, not the 8 bytes of id and size before them.
  Put32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::vector<uint8_t> PcmWave(uint32_t rate, uint16_t bits, uint16_t channels,
                             const std::vector<uint8_t>& data) {
  return RiffBytes({{"fmt ", FormatChunkBytes(1, channels, rate, bits)}, {"data", data}});
}

void AudioTest::SetUp() {
  HeadlessTest::SetUp();
  platform::KeepMixedAudio(true);
  platform::SetContentDir(TempDir());
}

void AudioTest::TearDown() {
  platform::CloseAudioDevice();
  platform::KeepMixedAudio(false);
  HeadlessTest::TearDown();
}

void AudioTest::Advance(uint64_t microseconds) {
  backend->clock.microseconds += microseconds;
  platform::CatchUpAudio();
}

uint64_t AudioTest::NowFrame() const {
  // Multiplies before dividing, so parts of a second count; the result rounds down.
  return backend->clock.microseconds * platform::AudioDeviceRate() / 1000000;
}

// Samples alternate left and right: frame 3 is at 6 and 7. at() throws for a frame not yet mixed.
int16_t AudioTest::Left(size_t frame) const { return platform::MixedAudio().at(2 * frame); }
int16_t AudioTest::Right(size_t frame) const { return platform::MixedAudio().at(2 * frame + 1); }
size_t AudioTest::MixedFrames() const { return platform::MixedAudio().size() / 2; }

std::vector<uint8_t> SoxWave(const std::string& options) {
  const std::string path = testing_support::MakeScratchFolder("sox") + "/tone.wav";
  const testing_support::ShellResult made = testing_support::RunShell(
      "sox -n -r 11025 " + options + " '" + path + "' synth 0.05 sine 440");
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  // The bytes are already in memory, so the folder can go whether or not sox succeeded.
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
  return made.exitCode == 0 ? bytes : std::vector<uint8_t>{};
}

}  // namespace audio_testing
