// Reading back the --trace file of a run: one JSON object a line, written
// by the platform's trace as {"event":"NAME","frame":N,"ms":N,...}.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// A string field of one trace line as written (escapes kept), "" when the
// line has none.
std::string TraceText(const std::string& line, const std::string& key);
// A number field of one trace line, -1 when the line has none.
int64_t TraceNumber(const std::string& line, const std::string& key);

// One line of the trace.
struct TraceLine {
  std::string event;
  int64_t frame = -1;
  std::string text;  // the whole JSON line
  std::string Field(const std::string& key) const { return TraceText(text, key); }
  int64_t Number(const std::string& key) const { return TraceNumber(text, key); }
};

// Every line of a trace file, in order (none when there is no file).
std::vector<TraceLine> ReadTraceLines(const std::string& path);

}  // namespace testing_support
