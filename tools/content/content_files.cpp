/*
 * Describes and checks single content files by the kind their catalog entry gives. SizeOrFormat
 * looks at the game's own copy, found by GamePath under the folder that SetGameDataDir stores, so
 * that folder has to be set before music or clips are described. FileProblems takes its path from
 * the caller instead, so the same checks can run on a copy elsewhere. For keyed pictures it adds
 * what KeyedBlackProblems finds in the decoded pixels.
 */
#include "tools/content/content_files.h"

#include "engine/display/zgf_loader.h"
#include "engine/media/media_window.h"
#include "engine/platform/media/media_decoder.h"
#include "engine/platform/riff/wave_check.h"
#include "engine/platform/small_file.h"
#include "engine/text/fonts.h"
#include "game/content/story_text_file.h"

namespace content_tool {
namespace {

// Stays the current directory until SetGameDataDir runs. GameDataDir hands out a reference to this
// string, so a later set shows through it.
std::string gameDataDir = ".";

std::string Size(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

void SetGameDataDir(const std::string& dir) { gameDataDir = dir; }
const std::string& GameDataDir() { return gameDataDir; }
std::string GamePath(const CatalogEntry& entry) { return gameDataDir + "/" + entry.name; }

// Pictures and fonts are answered from the catalog's numbers without touching the disk; music and
// clips have their file opened, and get a vaguer answer when that fails.
std::string SizeOrFormat(const CatalogEntry& entry) {
  switch (entry.kind) {
    case EntryKind::kKeyedPicture:
    case EntryKind::kPlainPicture:
      return Size(entry.picture->width, entry.picture->height);
    case EntryKind::kEffect:
      return "11025 Hz 8-bit mono PCM";
    case EntryKind::kMusic: {
      platform::PcmFormat format;
      if (!platform::WaveFileProblem(GamePath(entry), platform::WaveUse::kMusic, format).empty()) {
        return "PCM wave";
      }
      return platform::DescribeWaveFormat(format);
    }
    case EntryKind::kClip: {
      std::string error;
      const platform::MediaDecoderPtr decoder =
          platform::OpenMediaDecoder(GamePath(entry), 44100, error);
      if (!decoder) return "clip";
      const platform::MediaInfo& info = platform::DecoderInfo(*decoder);
      if (!info.hasVideo) return "sound only";
      return Size(info.width, info.height) + " video" + (info.hasAudio ? " with sound" : "");
    }
    case EntryKind::kFont:
      return std::to_string(entry.media->fontBytes) + " bytes";
    case EntryKind::kText:
      break;
  }
  return "UTF-8 text";
}

std::vector<std::string> KeyedBlackProblems(const CatalogEntry& entry,
                                            const zgf::Picture& picture) {
  std::vector<std::string> problems;
  if (entry.kind != EntryKind::kKeyedPicture) return problems;
  const auto at = [&](int x, int y) {
    // Rows follow one another without padding: in a picture 550 wide, (3, 2) is pixel 2 * 550 + 3
    // = 1103.
    return picture.pixels[static_cast<size_t>(y) * picture.width + x];
  };
  bool anyBlack = false;
  for (uint16_t pixel : picture.pixels) anyBlack = anyBlack || pixel == 0;
  if (!anyBlack) {
    problems.push_back(
        "has no pure black (0,0,0) pixel: it is drawn with black transparent, and "
        "nothing of it would be");
    // Without any black, each cell would fail the corner test too, so this one finding stands for
    // them.
    return problems;
  }
  const int cellWidth = entry.picture->cellWidth, cellHeight = entry.picture->cellHeight;
  // Entries without a cell size stop here; a zero step would also keep the loops below from
  // advancing.
  if (cellWidth <= 0 || cellHeight <= 0) return problems;
  // Whole cells only: with cells 48 wide in a picture 100 wide, left takes 0 and 48, and the last
  // 4 columns are not looked at.
  for (int top = 0; top + cellHeight <= picture.height; top += cellHeight) {
    for (int left = 0; left + cellWidth <= picture.width; left += cellWidth) {
      const int right = left + cellWidth - 1, bottom = top + cellHeight - 1;
      // Zero is black, so this holds when all four corners are coloured; a single black corner
      // lets the cell pass.
      if (at(left, top) && at(right, top) && at(left, bottom) && at(right, bottom)) {
        problems.push_back("cell at (" + std::to_string(left) + "," + std::to_string(top) +
                           ") has no pure black corner: the figure would be drawn in a box");
      }
    }
  }
  return problems;
}

std::vector<std::string> FileProblems(const CatalogEntry& entry, const std::string& path) {
  std::vector<std::string> problems;
  const auto add = [&](const std::string& problem) {
    if (!problem.empty()) problems.push_back(problem);
  };
  platform::PcmFormat format;
  switch (entry.kind) {
    case EntryKind::kKeyedPicture:
    case EntryKind::kPlainPicture: {
      add(PictureFileProblem(entry.name, path));
      // add drops empty strings, so a non-empty list here means the file check failed, and
      // decoding is skipped.
      if (!problems.empty()) break;
      zgf::Picture picture;
      std::string error;
      if (!zgf::Read(path, picture, error)) {
        add(error);
        break;
      }
      for (const std::string& problem : KeyedBlackProblems(entry, picture)) add(problem);
      break;
    }
    case EntryKind::kEffect:
      add(platform::WaveFileProblem(path, platform::WaveUse::kEffect, format));
      break;
    case EntryKind::kMusic:
      add(platform::WaveFileProblem(path, platform::WaveUse::kMusic, format));
      break;
    case EntryKind::kClip:
      add(ClipFileProblem(path));
      break;
    case EntryKind::kFont:
      add(FontFileProblem(path, static_cast<size_t>(entry.media->fontBytes)));
      break;
    case EntryKind::kText: {
      std::string text;
      if (platform::ReadSmallFile(path, 1024 * 1024, text) != platform::SmallFileRead::kRead) {
        add("cannot be read as a text file of at most 1 MiB");
        break;
      }
      // Korean stands unless a story file name equals the entry's exactly.
      StoryLanguage language = StoryLanguage::kKorean;
      for (int i = 0; i < kStoryLanguages; ++i) {
        if (StoryTextFileName(static_cast<StoryLanguage>(i)) == entry.name) {
          language = static_cast<StoryLanguage>(i);
        }
      }
      for (const std::string& problem : ApplyStoryText(language, text).problems) {
        add("line " + problem);
      }
      break;
    }
  }
  return problems;
}

}  // namespace content_tool
