#include "engine/platform/trace.h"

#include <zlib.h>

#include <cstdio>

#include "engine/platform/platform.h"

namespace platform {
namespace {

FILE* traceFile = nullptr;
std::string tracePath;

void TraceLost() {
  std::fclose(traceFile);
  traceFile = nullptr;
  ReportOutputFailure("cannot write the trace " + tracePath);
}

}  // namespace

bool OpenTrace(const std::string& path) {
  CloseTrace();
  if (path.empty()) return true;
  traceFile = std::fopen(path.c_str(), "w");
  tracePath = path;
  return traceFile != nullptr;
}

void CloseTrace() {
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

std::string JsonEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 2);
  for (unsigned char c : text) {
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
        if (c < 0x20 || c >= 0x80) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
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
