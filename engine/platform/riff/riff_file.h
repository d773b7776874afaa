// Buffered RIFF file I/O in the manner of the classic multimedia file calls:
// open, read, write, seek, and descend into, ascend out of and create chunks.
// Every chunk size in a file is treated as untrusted: a search never leaves
// its parent chunk or the file, offsets are computed without overflow, and a
// read never passes the end of the file.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

constexpr uint32_t FourCc(const char (&code)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(code[0])) |
         static_cast<uint32_t>(static_cast<uint8_t>(code[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(code[2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(code[3])) << 24;
}

inline uint16_t LoadLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t LoadLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
inline void StoreLe16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void StoreLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// The chunk record (MMCKINFO): for "RIFF" and "LIST" chunks the data starts
// with the form type, so dataOffset points at fccType.
struct RiffChunk {
  uint32_t ckid = 0;
  uint32_t cksize = 0;
  uint32_t fccType = 0;
  uint32_t dataOffset = 0;
  uint32_t flags = 0;
};

// Descend flags.
constexpr uint32_t kRiffFindChunk = 0x10;  // a chunk with chunk.ckid
constexpr uint32_t kRiffFindRiff = 0x20;   // a "RIFF" form of type chunk.fccType
constexpr uint32_t kRiffFindList = 0x40;   // a "LIST" of type chunk.fccType
// Create flags.
constexpr uint32_t kRiffCreateRiff = 0x20;
constexpr uint32_t kRiffCreateList = 0x40;
// A created chunk whose size is written by RiffAscend.
constexpr uint32_t kRiffChunkDirty = 0x10000000;

// Results: 0 is success.
constexpr uint32_t kRiffCannotRead = 260;
constexpr uint32_t kRiffCannotWrite = 261;
constexpr uint32_t kRiffCannotSeek = 262;
constexpr uint32_t kRiffChunkNotFound = 265;

enum class RiffMode { kRead, kCreate };
struct RiffFile;

// Null when the file cannot be opened (kCreate creates or empties it).
RiffFile* RiffOpen(const std::string& path, RiffMode mode);
// False when what was written could not all reach the file.
bool RiffClose(RiffFile* file);
uint64_t RiffFileSize(const RiffFile* file);
uint64_t RiffPosition(const RiffFile* file);

// Bytes read (fewer at the end of the file), -1 on a bad argument.
int32_t RiffRead(RiffFile* file, void* destination, int32_t count);
// Bytes written, -1 when the file is not writable or the write fails.
int32_t RiffWrite(RiffFile* file, const void* source, int32_t count);
// origin is SEEK_SET, SEEK_CUR or SEEK_END. The new position, or -1 when it
// would be negative. A position past the end is allowed; reads there give 0.
int64_t RiffSeek(RiffFile* file, int64_t offset, int origin);

// Finds a chunk from the current position on, within `parent` if given,
// and leaves the file at its data (past the form type of a "RIFF" or "LIST").
// Without a find flag it takes the chunk at the current position.
uint32_t RiffDescend(RiffFile* file, RiffChunk& chunk, const RiffChunk* parent, uint32_t flags);
// Goes to the end of the chunk (and its pad byte); a created chunk gets its
// size written first.
uint32_t RiffAscend(RiffFile* file, RiffChunk& chunk);
// Writes a chunk header at the current position; chunk.ckid (or the form
// type in fccType for kRiffCreateRiff / kRiffCreateList) names it.
uint32_t RiffCreateChunk(RiffFile* file, RiffChunk& chunk, uint32_t flags);

}  // namespace platform
