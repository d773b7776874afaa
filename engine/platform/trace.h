// The event log of a run: one JSON object a line, each with the frame and
// the millisecond it happened at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <variant>

namespace platform {

struct TraceField {
  const char* key;
  std::variant<int64_t, std::string, bool> value;
  TraceField(const char* k, int64_t v) : key(k), value(v) {}
  TraceField(const char* k, int v) : key(k), value(static_cast<int64_t>(v)) {}
  TraceField(const char* k, uint32_t v) : key(k), value(static_cast<int64_t>(v)) {}
  TraceField(const char* k, uint64_t v) : key(k), value(static_cast<int64_t>(v)) {}
  TraceField(const char* k, bool v) : key(k), value(v) {}
  TraceField(const char* k, const char* v) : key(k), value(std::string(v)) {}
  TraceField(const char* k, std::string v) : key(k), value(std::move(v)) {}
};

// Opens the log; an empty path keeps tracing off. False when it cannot be
// written.
bool OpenTrace(const std::string& path);
void CloseTrace();
bool TraceOn();
// Writes {"event": name, "frame": ..., "ms": ..., fields...}.
void TraceEvent(const char* name, std::initializer_list<TraceField> fields);
void TraceEvent(const char* name, std::span<const TraceField> fields);

// The crc32 field of a picture's event (snap, screenshot): zlib's CRC-32 of
// the pixels' bytes as they lie in memory.
uint32_t FrameCrc32(const uint16_t* pixels, size_t count);

// JSON string escaping: quotes, backslashes and control characters are
// escaped, UTF-8 text is written as it is, and a byte that is no part of a
// well-formed UTF-8 sequence becomes U+FFFD, so every line is valid JSON.
std::string JsonEscape(const std::string& text);

}  // namespace platform
