/*
 * Puts the effect and music calls through two shared helpers: one picks the file to read by
 * testing candidates as waves for their use, the other sends a trace event. The choice also yields
 * the mod's name, which callers keep and hand back when they trace.
 */
#include "engine/audio/sound_trace.h"

#include <vector>

#include "engine/platform/riff/wave_check.h"
#include "engine/platform/trace.h"

namespace {

platform::ContentFile ChooseWave(const std::string& fileName, const char* kind,
                                 platform::WaveUse use) {
  // The test answers with the problem text for a path; the format filled in along the way is
  // dropped.
  return platform::ChooseContentFile(fileName, kind, [use](const std::string& path) {
    platform::PcmFormat format;
    return platform::WaveFileProblem(path, use, format);
  });
}

void TraceSound(const char* event, std::vector<platform::TraceField> fields,
                const std::string& mod) {
  // The fields are taken by value so that this one can be appended; an empty mod adds no field.
  if (!mod.empty()) fields.emplace_back("mod", mod);
  platform::TraceEvent(event, fields);
}

}  // namespace

platform::ContentFile ChooseEffectFile(const std::string& fileName) {
  return ChooseWave(fileName, "effect", platform::WaveUse::kEffect);
}

platform::ContentFile ChooseMusicFile(const std::string& fileName) {
  return ChooseWave(fileName, "music", platform::WaveUse::kMusic);
}

void TraceEffectPlayed(const std::string& fileName, const std::string& mod) {
  TraceSound("effect", {{"file", fileName}}, mod);
}

void TraceMusicLoad(const std::string& fileName, bool loaded, const std::string& mod) {
  TraceSound("music", {{"op", "load"}, {"file", fileName}, {"loaded", loaded}}, mod);
}

void TraceMusicOp(const char* op, const std::string& fileName, const std::string& mod) {
  TraceSound("music", {{"op", op}, {"file", fileName}}, mod);
}
