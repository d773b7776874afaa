// tarvola-assets: writes every content file the programs read.
//   tarvola-assets OUT_DIR [GENERATOR...]
// With generator names (test, fonts, audio, clips, frontend, stage,
// characters, gallery, icon) only those run.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/assets/generators.h"

namespace {

struct Generator {
  const char* name;
  void (*run)(const assets::AssetContext&);
};

constexpr Generator kGenerators[] = {
    {"test", assets::GenerateTestPicture},   {"fonts", assets::GenerateFonts},
    {"audio", assets::GenerateAudio},        {"clips", assets::GenerateClips},
    {"frontend", assets::GenerateFrontendArt}, {"stage", assets::GenerateStageArt},
    {"characters", assets::GenerateCharacterArt}, {"gallery", assets::GenerateGallery},
    {"icon", assets::GenerateIcon},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tarvola-assets OUT_DIR [GENERATOR...]\n");
    return 2;
  }
  assets::AssetContext context{argv[1]};
  for (const auto& generator : kGenerators) {
    bool wanted = argc == 2;
    for (int i = 2; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], generator.name) == 0;
    if (wanted) generator.run(context);
  }
  return 0;
}
