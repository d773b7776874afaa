#include "game/content/story_text_file.h"

#include <array>
#include <cstring>
#include <deque>
#include <memory>

#include "engine/text/johab.h"

namespace {

// The names stand between the portrait's name at x 100 and the text at
// x 200: twelve half-width cells of 8 pixels.
constexpr size_t kSpeakerNameLimit = 12;

// A language's tables, copied so that lines can be replaced.
struct ChangedTables {
  std::array<TalkGroup, kTalkGroups> talk;
  std::array<const char*, 2> speakers;
  std::array<const char*, kSceneMessageCount> messages;
  std::array<const char*, kEndingPages * kEndingLinesPerPage> ending;
  std::array<const char*, kPrologueEntries> prologue;
  std::array<const char*, kStreamPrologueEntries> streamPrologue;
  std::deque<std::string> lines;  // the bytes the replaced entries point at
  StoryTables tables;
};
std::array<std::unique_ptr<ChangedTables>, kStoryLanguages> changed;

// The entries of the tables in file order, as pointers a change can reach.
// The prologue's lines come last, so that a file written before they were
// part of it still means what it meant; they are taken in the layout of
// tarvola (credits, then the story), which the streaming build's table
// follows with its empty entry between the two.
template <typename Talk, typename Names, typename Messages, typename Ending, typename Prologue>
void VisitEntries(Talk& talk, Names& speakers, Messages& messages, Ending& ending,
                  Prologue& prologue, auto&& visit) {
  for (int g = 0; g < kTalkGroups; ++g) {
    for (int e = 0; e < kTalkEntries; ++e) {
      for (int k = 0; k < kTalkLines; ++k) {
        if (!talk[g][e][k]) continue;
        visit(talk[g][e][k],
              "talk " + std::to_string(g) + "." + std::to_string(e) + " line " +
                  std::to_string(k + 1),
              kTalkLineLimit, false);
      }
    }
  }
  for (size_t i = 0; i < speakers.size(); ++i) {
    visit(speakers[i], "speaker " + std::to_string(i), kSpeakerNameLimit, false);
  }
  for (size_t i = 0; i < messages.size(); ++i) {
    visit(messages[i], "message " + std::to_string(i), kSceneMessageLimit, false);
  }
  for (size_t i = 0; i < ending.size(); ++i) {
    visit(ending[i],
          "ending " + std::to_string(i / kEndingLinesPerPage + 1) + "." +
              std::to_string(i % kEndingLinesPerPage + 1),
          kEndingLineBytes, true);
  }
  for (size_t i = 0; i < kCreditLineCount; ++i) {
    visit(prologue[i], "prologue credit " + std::to_string(i + 1), kCreditLineLimit, false);
  }
  for (size_t i = 0; i < kStoryLineCount; ++i) {
    // Story lines are padded to one width; the story's last line is the one
    // that stays shorter and unpadded.
    const char* own = prologue[kCreditLineCount + i];
    const size_t length = std::strlen(own);
    const bool last = length > 0 && length < kStoryLineBytes;
    visit(prologue[kCreditLineCount + i],
          "prologue " + std::to_string(i / kStoryPageLines + 1) + "." +
              std::to_string(i % kStoryPageLines + 1),
          last ? kStoryLineBytes - 1 : kStoryLineBytes, !last);
  }
}

// The game's bytes as UTF-8 for the file: Johab syllables decoded, the
// padding of a padded line dropped.
std::string ToUtf8(const char* stored, bool padded) {
  std::string out;
  const auto* bytes = reinterpret_cast<const unsigned char*>(stored);
  for (size_t i = 0; bytes[i];) {
    if (bytes[i] < 0x80) {
      out += static_cast<char>(bytes[i++]);
      continue;
    }
    char32_t syllable = 0;
    const uint16_t code = static_cast<uint16_t>(bytes[i] << 8 | bytes[i + 1]);
    if (!bytes[i + 1] || !johab::SyllableOf(code, syllable)) {
      out += '?';
      i += bytes[i + 1] ? 2 : 1;
      continue;
    }
    out += static_cast<char>(0xE0 | syllable >> 12);
    out += static_cast<char>(0x80 | (syllable >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (syllable & 0x3F));
    i += 2;
  }
  if (padded) {
    while (!out.empty() && out.back() == ' ') out.pop_back();
  }
  return out;
}

// The line in the game's bytes, or why it cannot be drawn in its place.
std::string ToStored(std::string_view line, const StoryTextSlot& slot, std::string& stored) {
  const johab::Result measured = johab::Convert(line.data(), line.size(), nullptr, 0);
  if (measured.error == johab::Error::kMalformedUtf8) {
    return "is not UTF-8 (at byte " + std::to_string(measured.badOffset + 1) + ")";
  }
  if (measured.error != johab::Error::kOk) {
    return "holds a character the fonts cannot draw (at byte " +
           std::to_string(measured.badOffset + 1) +
           "): only Hangul syllables and printable ASCII are drawn";
  }
  for (size_t i = 0; i < line.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (c < 0x20 || c == 0x7F) {
      return "holds a control character (at byte " + std::to_string(i + 1) + ")";
    }
  }
  if (measured.length > slot.budget) {
    return "is " + std::to_string(measured.length) + " bytes; " + slot.where + " takes at most " +
           std::to_string(slot.budget);
  }
  stored.assign(measured.length, '\0');
  johab::Convert(line.data(), line.size(), stored.data(), stored.size());
  // An empty line stays empty where the game's own is empty.
  if (slot.padded && !(stored.empty() && !*slot.stored)) stored.resize(slot.budget, ' ');
  return "";
}

}  // namespace

std::string StoryTextFileName(StoryLanguage language) {
  return std::string("text/") + kStoryLanguageNames[static_cast<size_t>(language)] + ".txt";
}

std::vector<StoryTextSlot> StoryTextSlots(StoryLanguage language) {
  const StoryTables& own = StoryTablesOf(language);
  std::vector<StoryTextSlot> slots;
  VisitEntries(*own.talkTable, *own.speakerNames, *own.sceneMessages, *own.endingLines,
               *own.prologueLines,
               [&](const char* const& entry, std::string where, size_t budget, bool padded) {
                 slots.push_back({std::move(where), budget, padded, entry});
               });
  return slots;
}

std::string ExportStoryText(StoryLanguage language) {
  std::string text =
      "# The story's text of Tarvola (" +
      std::string(kStoryLanguageNames[static_cast<size_t>(language)]) +
      "), one line of the game's tables a line, in their order.\n"
      "# Lines starting with # are comments; every other line, even an empty one, is the\n"
      "# next table entry. A budget counts bytes as the game stores them: an ASCII\n"
      "# character is 1, a Hangul syllable 2. Only Hangul syllables and printable ASCII\n"
      "# can be drawn. Put the changed file in a mod as " +
      StoryTextFileName(language) + ".\n";
  for (const StoryTextSlot& slot : StoryTextSlots(language)) {
    text += "# " + slot.where + ", at most " + std::to_string(slot.budget) + " bytes\n";
    text += ToUtf8(slot.stored, slot.padded) + "\n";
  }
  return text;
}

StoryTextResult ApplyStoryText(StoryLanguage language, std::string_view text) {
  StoryTextResult result;
  const std::vector<StoryTextSlot> slots = StoryTextSlots(language);
  const StoryTables& own = StoryTablesOf(language);
  auto tables = std::make_unique<ChangedTables>();
  tables->talk = *own.talkTable;
  tables->speakers = *own.speakerNames;
  tables->messages = *own.sceneMessages;
  tables->ending = *own.endingLines;
  tables->prologue = *own.prologueLines;
  std::vector<const char**> entries;
  VisitEntries(
      tables->talk, tables->speakers, tables->messages, tables->ending, tables->prologue,
      [&](const char*& entry, const std::string&, size_t, bool) { entries.push_back(&entry); });
  size_t slot = 0;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line[0] == '#') continue;
    if (slot >= slots.size()) {
      result.problems.push_back(std::to_string(lineNumber) + ": is beyond the " +
                                std::to_string(slots.size()) +
                                " lines of the game's tables (ignored)");
      break;
    }
    std::string stored;
    if (const std::string problem = ToStored(line, slots[slot], stored); !problem.empty()) {
      result.problems.push_back(std::to_string(lineNumber) + ": " + problem +
                                "; the game's own line is kept");
    } else if (stored != slots[slot].stored) {
      tables->lines.push_back(std::move(stored));
      *entries[slot] = tables->lines.back().c_str();
      ++result.replaced;
    }
    ++slot;
  }
  // A file that ends where the prologue's lines begin is complete as such
  // files were written before the prologue was part of them.
  if (slot < slots.size() && slot > 0 && slot != slots.size() - kPrologueEntries) {
    result.problems.push_back("has " + std::to_string(slot) + " of the " +
                              std::to_string(slots.size()) +
                              " lines of the game's tables; the rest are the game's own");
  }
  // The streaming build's table: the same lines around its empty entry.
  tables->streamPrologue = *own.streamPrologueLines;
  const size_t gap = kStreamPrologueEntries - kPrologueEntries;
  for (size_t i = 0; i < kPrologueEntries; ++i) {
    tables->streamPrologue[i < kCreditLineCount ? i : i + gap] = tables->prologue[i];
  }
  // The stage's labels are not in the text file: the language's own stay.
  tables->tables = {&tables->talk, &tables->speakers, &tables->messages,      &tables->ending,
                    own.labels,    &tables->prologue, &tables->streamPrologue};
  SetStoryTables(language, &tables->tables);
  changed[static_cast<size_t>(language)] = std::move(tables);
  return result;
}

void ResetStoryText() {
  for (int i = 0; i < kStoryLanguages; ++i) {
    SetStoryTables(static_cast<StoryLanguage>(i), nullptr);
    changed[static_cast<size_t>(i)].reset();
  }
}
