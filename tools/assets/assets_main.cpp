// tarvola-assets: writes every content file the programs read.
//   tarvola-assets OUT_DIR [GENERATOR...]
// With generator names (those of tools/assets/CMakeLists.txt: test, fonts,
// audio, clips, frontend, stage, characters, icon, gallery, ...) only those run.
// The build runs each generator as its own program instead.
#include <cstdio>
#include <cstring>

#include "tools/assets/generator_table.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tarvola-assets OUT_DIR [GENERATOR...]\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    bool known = false;
    for (const auto& generator : assets::kGenerators)
      known = known || std::strcmp(argv[i], generator.name) == 0;
    if (!known) {
      std::fprintf(stderr, "tarvola-assets: no generator named %s\n", argv[i]);
      return 2;
    }
  }
  const assets::AssetContext context{argv[1]};
  for (const auto& generator : assets::kGenerators) {
    bool wanted = argc == 2;
    for (int i = 2; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], generator.name) == 0;
    if (wanted) generator.run(context);
  }
  return 0;
}
