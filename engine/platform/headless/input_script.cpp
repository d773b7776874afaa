/*
 * Parses input scripts and tells a back end what they hold at a given poll. ParseInputScript
 * splits a line into its frames and the rest: ParseFrames fills the bounds, and the reader found
 * by KindOf fills in what happens there. RuleStart and RuleEnd turn the bounds into a half-open
 * span of positions, which the lookups compare with the current one. ReadScriptAt works through a
 * cursor that the caller keeps between polls, while ScriptJoystick needs none. The text functions
 * at the end write positions in the syntax the parser reads.
 */
#include "engine/platform/headless/input_script.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

#include "engine/platform/keyboard.h"
#include "engine/platform/small_file.h"

namespace platform {
namespace {

// LoadInputScript's error text spells this limit out as 1 MiB, so the two change together.
constexpr size_t kMaxScriptBytes = 1 << 20;

// from_chars takes no leading blank or plus sign and reports overflow through ec; comparing end
// with the text's end refuses trailing characters, as in "12x".
bool ParseUnsigned(const std::string& text, uint64_t& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// "F" or "F.S.P".
bool ParseBound(const std::string& text, uint64_t& frame, PollBound& poll) {
  const size_t dot = text.find('.');
  if (dot == std::string::npos) return ParseUnsigned(text, frame);
  const size_t second = text.find('.', dot + 1);
  if (second == std::string::npos) return false;
  uint64_t segment = 0, index = 0;
  if (!ParseUnsigned(text.substr(0, dot), frame) ||
      !ParseUnsigned(text.substr(dot + 1, second - dot - 1), segment) ||
      !ParseUnsigned(text.substr(second + 1), index) || segment > UINT32_MAX ||
      index >= UINT32_MAX) {
    return false;
  }
  poll = PollBound{true, static_cast<uint32_t>(segment), static_cast<uint32_t>(index)};
  return true;
}

bool ParseFrames(const std::string& text, InputRule& rule) {
  const size_t dash = text.find('-');
  if (dash == std::string::npos) {
    if (!ParseBound(text, rule.first, rule.firstPoll)) return false;
    rule.last = rule.first;
    if (rule.firstPoll.given) {
      // A lone poll: held there and let go at the next one.
      rule.lastPoll = rule.firstPoll;
      // "5.0.2" thus runs from 5.0.2 up to, but not including, 5.0.3.
      ++rule.lastPoll.poll;
    }
    return true;
  }
  rule.range = true;
  if (!ParseBound(text.substr(0, dash), rule.first, rule.firstPoll) ||
      !ParseBound(text.substr(dash + 1), rule.last, rule.lastPoll)) {
    return false;
  }
  if (!rule.firstPoll.given && !rule.lastPoll.given) return rule.first <= rule.last;
  // Equal ends pass: "5.0.2-5.0.2" is an empty span, which ReadScriptAt reports as a tap.
  return RuleStart(rule) <= RuleEnd(rule);
}

bool Holds(const InputRule& rule, const InputPosition& at) {
  return RuleStart(rule) <= at && at < RuleEnd(rule);
}

bool NamesPolls(const InputRule& rule) { return rule.firstPoll.given || rule.lastPoll.given; }

void AddOnce(std::vector<int>& keys, int vk) {
  if (!ListsKey(keys, vk)) keys.push_back(vk);
}

}  // namespace

namespace {

// What follows the frames on a line, by the line's kind. A reader gets the
// rest of the line's words and fills in the rule (or the script's list of
// waits); on a bad line it says why.
struct LineKind {
  const char* word;  // the word after the frames; nullptr for a list of keys
  bool (*read)(const std::string& what, std::istringstream& words, InputRule& rule,
               InputScript& script, std::string& error);
};

bool ReadClose(const std::string&, std::istringstream&, InputRule& rule, InputScript&,
               std::string&) {
  rule.close = true;
  return true;
}

// "joy X Y BUTTONS" reads joystick 0; "joy ID X Y BUTTONS" names it.
bool ReadJoy(const std::string&, std::istringstream& words, InputRule& rule, InputScript& script,
             std::string& error) {
  std::vector<uint64_t> numbers;
  // Stops after four numbers; a fifth word stays in the stream, where ParseInputScript refuses it
  // as unexpected.
  for (std::string word; numbers.size() < 4 && words >> word;) {
    uint64_t n = 0;
    if (!ParseUnsigned(word, n)) {
      error = "joy takes [ID] X Y BUTTONS, got \"" + word + "\"";
      return false;
    }
    numbers.push_back(n);
  }
  // The short form gets ID 0 in front, so "joy 100 200 1" is checked below as 0, 100, 200, 1.
  if (numbers.size() == 3) numbers.insert(numbers.begin(), 0);
  if (numbers.size() != 4 || numbers[0] > 1 || numbers[1] > 65535 || numbers[2] > 65535 ||
      numbers[3] > 15) {
    error = "joy takes [ID (0 or 1)] X Y (0..65535) BUTTONS (0..15)";
    return false;
  }
  rule.joystick = true;
  rule.joyId = static_cast<int>(numbers[0]);
  rule.joy = JoyInfo{static_cast<uint32_t>(numbers[1]), static_cast<uint32_t>(numbers[2]), 0x8000,
                     static_cast<uint32_t>(numbers[3])};
  // Set for the whole script, not just this rule's frames: HeadlessBackend reports joysticks as
  // present whenever it is true.
  script.mentionsJoystick = true;
  return true;
}

// "F.S.P-F.S.P Wait": both ends name polls.
bool ReadWait(const std::string&, std::istringstream&, InputRule& rule, InputScript& script,
              std::string& error) {
  if (!rule.range || !rule.firstPoll.given || !rule.lastPoll.given) {
    error = "Wait takes the poll a wait began at and the poll it ended at (F.S.P-F.S.P)";
    return false;
  }
  script.waits.push_back(ScriptedWait{RuleStart(rule), RuleEnd(rule)});
  rule.wait = true;
  return true;
}

bool ReadKeys(const std::string& what, std::istringstream&, InputRule& rule, InputScript& script,
              std::string& error) {
  size_t start = 0;
  // The <= lets a trailing plus count: "A+" yields "A" and then an empty name, which is looked up
  // like any other.
  while (start <= what.size()) {
    size_t plus = what.find('+', start);
    if (plus == std::string::npos) plus = what.size();
    const std::string name = what.substr(start, plus - start);
    const int vk = KeyCodeForName(name.c_str());
    if (vk < 0) {
      error = "unknown key \"" + name + "\"";
      return false;
    }
    rule.keys.push_back(vk);
    // ApplyScript goes through allKeys to set key states, so a key missing here would never reach
    // the key table.
    AddOnce(script.allKeys, vk);
    start = plus + 1;
  }
  return true;
}

// KindOf takes the first match and nullptr matches everything, so a new word must go above the
// last entry.
constexpr LineKind kLineKinds[] = {
    {"Close", ReadClose},
    {"joy", ReadJoy},
    {"Wait", ReadWait},
    {nullptr, ReadKeys},  // last: anything else is a list of keys
};

const LineKind& KindOf(const std::string& what) {
  for (const LineKind& kind : kLineKinds) {
    if (!kind.word || what == kind.word) return kind;
  }
  return kLineKinds[std::size(kLineKinds) - 1];
}

}  // namespace

// Adds to script without clearing it, so the caller passes an empty one for a fresh parse. After a
// failure, whatever the earlier lines added is still there.
bool ParseInputScript(const std::string& text, InputScript& script, std::string& error) {
  // An editor's byte-order mark is not part of the first rule.
  std::istringstream lines(std::string(SkipByteOrderMark(text)));
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const std::string where = "line " + std::to_string(number) + ": ";
    // Cut before the words are split, so a line holding only a comment is skipped; it has already
    // been counted, which keeps error line numbers true to the file.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string frames, what;
    if (!(words >> frames)) continue;
    if (frames == "assist") {
      // A run setting, not a rule: a recording of an assisted run says so.
      std::string value, extra;
      if (!(words >> value) || value != "on" || words >> extra) {
        error = where + "assist takes on";
        return false;
      }
      script.assist = true;
      continue;
    }
    InputRule rule;
    if (!ParseFrames(frames, rule)) {
      error = where + "frame or frame range expected, got \"" + frames + "\"";
      return false;
    }
    if (!(words >> what)) {
      error = where + "keys or joy expected after the frames";
      return false;
    }
    if (!KindOf(what).read(what, words, rule, script, error)) {
      error = where + error;
      return false;
    }
    std::string extra;
    // Catches what the line's reader left behind, such as the "B" in "5 A B": keys are joined with
    // plus signs, not blanks.
    if (words >> extra) {
      error = where + "unexpected \"" + extra + "\"";
      return false;
    }
    // A wait's line holds no input: the script keeps it in its list of waits.
    if (!rule.wait) script.rules.push_back(rule);
  }
  return true;
}

bool LoadInputScript(const std::string& path, InputScript& script, std::string& error) {
  std::string text;
  switch (ReadSmallFile(path, kMaxScriptBytes, text)) {
    case SmallFileRead::kRead:
      break;
    case SmallFileRead::kMissing:
    case SmallFileRead::kCannotOpen:
    case SmallFileRead::kReadFailed:
      error = "cannot read input script " + path;
      return false;
    case SmallFileRead::kNotRegularFile:
      error = "input script " + path + " is not a regular file";
      return false;
    case SmallFileRead::kTooLarge:
      error = "input script " + path + " is larger than 1 MiB";
      return false;
  }
  if (!ParseInputScript(text, script, error)) {
    error = path + ", " + error;
    return false;
  }
  return true;
}

InputPosition RuleStart(const InputRule& rule) {
  if (!rule.firstPoll.given) return InputPosition{rule.first, 0, 0};
  return InputPosition{rule.first, rule.firstPoll.segment, rule.firstPoll.poll};
}

InputPosition RuleEnd(const InputRule& rule) {
  // The last frame there is has no frame after it: its end is after every poll.
  if (!rule.lastPoll.given && rule.last == UINT64_MAX) return kAfterEveryPoll;
  // A frame as the last bound is included whole, so "3-5" ends at 6.0.0, the present's poll of the
  // next frame.
  if (!rule.lastPoll.given) return InputPosition{rule.last + 1, 0, 0};
  return InputPosition{rule.last, rule.lastPoll.segment, rule.lastPoll.poll};
}

bool ListsKey(const std::vector<int>& keys, int vk) {
  return std::find(keys.begin(), keys.end(), vk) != keys.end();
}

bool ReadScriptAt(const InputScript& script, ScriptCursor& cursor, const InputPosition& position,
                  ScriptKeys& keys) {
  const bool freshStart = cursor.frame == UINT64_MAX;
  // Dropping the previous position as well keeps the old script's last poll from deciding what was
  // passed over in the new one. ApplyScript asks for this by setting the cursor's frame to
  // UINT64_MAX.
  if (freshStart) cursor = ScriptCursor{};
  if (position.frame != cursor.frame) {
    // The rules that reach into this frame or the one before: those can
    // hold now or have been passed over since the previous poll.
    const uint64_t from = position.frame == 0 ? 0 : position.frame - 1;
    // Rebuilt once per frame, so later polls of the frame go through these few indices instead of
    // every rule.
    cursor.active.clear();
    cursor.activeNamePolls = false;
    for (size_t i = 0; i < script.rules.size(); ++i) {
      const InputRule& rule = script.rules[i];
      // At frame 10 the span looked at starts at 9.0.0: a rule "3-8" ends there and is skipped,
      // while "3-9" ends at 10.0.0 and stays.
      if (rule.first > position.frame || RuleEnd(rule) <= InputPosition{from, 0, 0}) continue;
      cursor.active.push_back(i);
      cursor.activeNamePolls = cursor.activeNamePolls || NamesPolls(rule);
    }
    cursor.frame = position.frame;
  } else if (!cursor.activeNamePolls) {
    // Every active rule covers whole frames, so the answer from this frame's first poll still
    // stands. The caller must keep its key state, since keys is left untouched.
    return false;
  }
  keys = ScriptKeys{};
  for (size_t i : cursor.active) {
    const InputRule& rule = script.rules[i];
    // With the previous poll at 5.0.1 and this one at 5.1.0, a rule "5.0.2" spans 5.0.2 to 5.0.3
    // and was never met, so its keys count as tapped. With no previous poll, only an empty span
    // lying exactly at this position counts as passed.
    const InputPosition start = RuleStart(rule), end = RuleEnd(rule);
    const bool holds = start <= position && position < end;
    // Pressed and let go between two polls (or at this very poll): the
    // readers still see that it went down.
    const bool passed =
        end <= position && (cursor.havePrevious ? cursor.previous < start : position <= start);
    if (!holds && !passed) continue;
    if (rule.close) keys.close = true;
    // One key can land in both lists when one rule let go of it and another holds it now;
    // ApplyScript then presses it and leaves it down.
    for (int vk : rule.keys) AddOnce(holds ? keys.held : keys.tapped, vk);
  }
  cursor.previous = position;
  cursor.havePrevious = true;
  return true;
}

bool ScriptJoystick(const InputScript& script, int id, const InputPosition& position,
                    JoyInfo& info) {
  bool found = false;
  // Goes through all rules rather than a cursor's active list, so a reading can be asked for at
  // any time without moving the cursor.
  for (const InputRule& rule : script.rules) {
    if (rule.joystick && rule.joyId == id && Holds(rule, position)) {
      info = rule.joy;
      found = true;
    }
  }
  return found;
}

std::string PositionText(const InputPosition& position) {
  std::string text = std::to_string(position.frame);
  if (position.segment != 0 || position.poll != 0) {
    text += "." + std::to_string(position.segment) + "." + std::to_string(position.poll);
  }
  return text;
}

// ReadWait refuses a bound without a poll, so RecordWait needs this full form even at 4.0.0, where
// PositionText gives just "4".
std::string PollText(const InputPosition& position) {
  return std::to_string(position.frame) + "." + std::to_string(position.segment) + "." +
         std::to_string(position.poll);
}

std::string RangeText(const InputPosition& start, const InputPosition& end) {
  // Written as a bare frame because ParseBound refuses a poll of UINT32_MAX.
  if (end == kAfterEveryPoll) return PositionText(start) + "-" + std::to_string(UINT64_MAX);
  const bool startIsFrame = start.segment == 0 && start.poll == 0;
  // The end must lie in a later frame, or an empty span at 4.0.0 would come out as "4-3"; it is
  // written "4-4.0.0" instead.
  const bool endIsFrame = end.segment == 0 && end.poll == 0 && end.frame > start.frame;
  if (startIsFrame && endIsFrame && end.frame == start.frame + 1) return PositionText(start);
  // Not for a start at poll 0 of a frame: 4.0.0 to 4.0.1 shortened to "4" would read back as the
  // whole frame.
  if (!startIsFrame && end == InputPosition{start.frame, start.segment, start.poll + 1})
    return PositionText(start);
  const std::string last = endIsFrame
                               ? std::to_string(end.frame - 1)
                               : std::to_string(end.frame) + "." + std::to_string(end.segment) +
                                     "." + std::to_string(end.poll);
  return PositionText(start) + "-" + last;
}

}  // namespace platform
