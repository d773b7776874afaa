// Feeds arbitrary bytes to a mod's story text reader (as text/en.txt and
// text/ko.txt) and, as a content name, to the mod lookup: no line may take
// more than its budget, and no name may reach outside the mod folder.
#include <cstdint>
#include <string>

#include "engine/platform/content_path.h"
#include "game/content/story_text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (StoryLanguage language : {StoryLanguage::kKorean, StoryLanguage::kEnglish}) {
    ApplyStoryText(language, text);
    SelectStoryLanguage(language);
    for (const auto& group : *Story().talkTable) {
      for (const auto& entry : group) {
        for (const char* line : entry) {
          if (line && std::string(line).size() > kTalkLineLimit) __builtin_trap();
        }
      }
    }
    ResetStoryText();
  }
  // The mod folder holds nothing: whatever the name, no mod file is chosen,
  // and nothing is said.
  static const bool modSet = [] {
    platform::SetContentMods({{"fuzz", "/nonexistent-fuzz-mod"}});
    return true;
  }();
  (void)modSet;
  if (!platform::ChooseContentFile(text, "picture", nullptr).mod.empty()) __builtin_trap();
  return 0;
}
