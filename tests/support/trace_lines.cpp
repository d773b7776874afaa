/*
 * Picks fields out of JSON trace lines by plain text search, with no parser, and loads a whole
 * file into records whose event and frame are read out ahead.
 */
#include "tests/support/trace_lines.h"

#include <fstream>

namespace testing_support {

std::string TraceText(const std::string& line, const std::string& key) {
  const std::string start = "\"" + key + "\":\"";
  const size_t at = line.find(start);
  if (at == std::string::npos) return "";
  const size_t begin = at + start.size();
  return line.substr(begin, line.find('"', begin) - begin);
}

int64_t TraceNumber(const std::string& line, const std::string& key) {
  const std::string start = "\"" + key + "\":";
  const size_t at = line.find(start);
  if (at == std::string::npos) return -1;
  return std::stoll(line.substr(at + start.size()));
}

std::vector<TraceLine> ReadTraceLines(const std::string& path) {
  std::vector<TraceLine> lines;
  std::ifstream in(path);
  for (std::string text; std::getline(in, text);) {
    TraceLine line;
    // The text has to be set first, because Field and Number search the line's own text.
    line.text = text;
    line.event = line.Field("event");
    line.frame = line.Number("frame");
    lines.push_back(line);
  }
  return lines;
}

}  // namespace testing_support
