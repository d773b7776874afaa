/*
 * Appends one JSON object a line to a single log file. OpenTrace and CloseTrace set the shared
 * traceFile pointer, and a null pointer is what keeps TraceEvent silent. An event is built whole
 * as a string, its texts passing through JsonEscape, then written and flushed; a failed write ends
 * the log through TraceLost.
 */
#include "engine/platform/trace.h"

#include <zlib.h>

#include <cstdio>

#include "engine/platform/platform.h"

namespace platform {
namespace {

FILE* traceFile = nullptr;
std::string tracePath;

// Needs an open log. With the pointer cleared, later events return at once, so a full disk is not
// reported again for every event.
void TraceLost() {
  std::fclose(traceFile);
  traceFile = nullptr;
  ReportOutputFailure("cannot write the trace " + tracePath);
}

}  // namespace

// An earlier log is closed first, and mode "w" empties a file already at path. If opening fails,
// traceFile is null and events are dropped.
bool OpenTrace(const std::string& path) {
  CloseTrace();
  if (path.empty()) return true;
  traceFile = std::fopen(path.c_str(), "w");
  tracePath = path;
  return traceFile != nullptr;
}

void CloseTrace() {
  // fclose may still have to write buffered data, so its result counts as well.
  if (traceFile && std::fclose(traceFile) != 0) {
    ReportOutputFailure("cannot write the trace " + tracePath);
  }
  traceFile = nullptr;
}

bool TraceOn() { return traceFile != nullptr; }

uint32_t FrameCrc32(const uint16_t* pixels, size_t count) {
  return static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(pixels),
                                     static_cast<uInt>(count * sizeof(uint16_t))));
}

namespace {

// The length of the well-formed UTF-8 sequence at text[i] (2 to 4 bytes:
// no overlong form, no surrogate, nothing above U+10FFFF); 0 for none.
size_t Utf8Length(const std::string& text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = 0;
  // The second byte carries the limits: E0 80 would start an overlong form and ED A0 a surrogate,
  // so both fall outside low to high.
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length is tested first, so a sequence cut off by the end of text is refused before its
  // bytes are read.
  if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string JsonEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 2);
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else if (c < 0x80) {
          out += static_cast<char>(c);
        } else if (const size_t length = Utf8Length(text, i)) {
          out.append(text, i, length);
          // The loop's own ++i takes the last byte: for C3 A9, length is 2 and i moves by 1 here.
          i += length - 1;
        } else {
          // One byte is replaced and the scan resumes at the next: E2 82 41 gives U+FFFD twice,
          // then A.
          out += "\xEF\xBF\xBD";  // U+FFFD for a byte that is not UTF-8
        }
    }
  }
  return out;
}

void TraceEvent(const char* name, std::initializer_list<TraceField> fields) {
  TraceEvent(name, std::span<const TraceField>(fields.begin(), fields.size()));
}

void TraceEvent(const char* name, std::span<const TraceField> fields) {
  if (!traceFile) return;
  std::string line = "{\"event\":\"" + JsonEscape(name) + "\"";
  line += ",\"frame\":" + std::to_string(FrameCount());
  // Events traced before the platform has started carry 0.
  const uint32_t ms = Started() ? Current().PeekMilliseconds() : 0;
  line += ",\"ms\":" + std::to_string(ms);
  for (const auto& field : fields) {
    line += ",\"" + JsonEscape(field.key) + "\":";
    if (const auto* i = std::get_if<int64_t>(&field.value)) {
      line += std::to_string(*i);
    } else if (const auto* b = std::get_if<bool>(&field.value)) {
      line += *b ? "true" : "false";
    } else {
      line += "\"" + JsonEscape(std::get<std::string>(field.value)) + "\"";
    }
  }
  line += "}\n";
  // Every line goes out at once, so that a run that is cut off leaves
  // its trace up to that moment.
  if (std::fputs(line.c_str(), traceFile) < 0 || std::fflush(traceFile) != 0) TraceLost();
}

}  // namespace platform
