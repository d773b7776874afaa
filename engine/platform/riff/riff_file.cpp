/*
 * Keeps a 64-bit file position of its own, apart from the stdio stream's, and seeks the stream to
 * it before each refill or write. Reads are served from one buffer, which a write empties; seeking
 * and walking chunks only move the position. Descend reads headers through RiffRead and stops at
 * the match, while create and ascend work as a pair: the first writes a header with size 0, the
 * second fills the size in. Nested chunks must therefore be ascended from the inside out.
 */
#include "engine/platform/riff/riff_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {

struct RiffFile {
  std::FILE* file = nullptr;
  bool writable = false;
  // The file's length, measured on opening and raised by writes that go past it; reads and
  // searches take it as their bound.
  uint64_t size = 0;
  uint64_t position = 0;
  // The read buffer: bytes [bufferStart, bufferStart + buffer.size()).
  std::vector<uint8_t> buffer;
  uint64_t bufferStart = 0;
};

namespace {

constexpr size_t kBufferBytes = 8192;
// RIFF offsets are 32-bit; a chunk may not reach beyond them.
constexpr uint64_t kRiffLimit = 0xFFFFFFFFull;

// Loads the buffer from the current position on. At or past the end, or when the seek fails, the
// buffer is left empty and the result is false, which is how RiffRead learns to stop.
bool Refill(RiffFile* f) {
  f->buffer.resize(kBufferBytes);
  f->bufferStart = f->position;
  size_t got = 0;
  if (f->position < f->size && std::fseek(f->file, static_cast<long>(f->position), SEEK_SET) == 0) {
    got = std::fread(f->buffer.data(), 1, kBufferBytes, f->file);
  }
  f->buffer.resize(got);
  return got > 0;
}

bool IsForm(uint32_t id) { return id == FourCc("RIFF") || id == FourCc("LIST"); }

// The first find flag set decides, in this order; with none set, whatever chunk comes first is
// taken.
bool Matches(const RiffChunk& found, const RiffChunk& wanted, uint32_t flags) {
  if (flags & kRiffFindChunk) return found.ckid == wanted.ckid;
  if (flags & kRiffFindRiff) return found.ckid == FourCc("RIFF") && found.fccType == wanted.fccType;
  if (flags & kRiffFindList) return found.ckid == FourCc("LIST") && found.fccType == wanted.fccType;
  return true;
}

}  // namespace

RiffFile* RiffOpen(const std::string& path, RiffMode mode) {
  std::FILE* file = std::fopen(path.c_str(), mode == RiffMode::kCreate ? "w+b" : "rb");
  if (!file) return nullptr;
  auto* f = new RiffFile;
  f->file = file;
  f->writable = mode == RiffMode::kCreate;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    const long end = std::ftell(file);
    f->size = end > 0 ? static_cast<uint64_t>(end) : 0;
  }
  std::fseek(file, 0, SEEK_SET);
  return f;
}

bool RiffClose(RiffFile* file) {
  if (!file) return true;
  // Closing flushes what stdio still holds, so a write that seemed to succeed can fail here. The
  // record is freed either way.
  const bool ok = std::fclose(file->file) == 0;
  delete file;
  return ok;
}

uint64_t RiffFileSize(const RiffFile* file) { return file ? file->size : 0; }
uint64_t RiffPosition(const RiffFile* file) { return file ? file->position : 0; }

int32_t RiffRead(RiffFile* f, void* destination, int32_t count) {
  if (!f || count < 0 || (count > 0 && !destination)) return -1;
  auto* out = static_cast<uint8_t*>(destination);
  int32_t done = 0;
  // A read may span buffers: 100 bytes from position 8150, with bytes 0 to 8191 buffered, take 42
  // from this buffer and 58 from the next.
  while (done < count) {
    const bool inside =
        f->position >= f->bufferStart && f->position < f->bufferStart + f->buffer.size();
    if (!inside && !Refill(f)) break;
    const size_t offset = static_cast<size_t>(f->position - f->bufferStart);
    const size_t n = std::min<size_t>(static_cast<size_t>(count - done), f->buffer.size() - offset);
    std::memcpy(out + done, f->buffer.data() + offset, n);
    done += static_cast<int32_t>(n);
    f->position += n;
  }
  return done;
}

int32_t RiffWrite(RiffFile* f, const void* source, int32_t count) {
  if (!f || !f->writable || count < 0 || (count > 0 && !source)) return -1;
  if (f->position + static_cast<uint64_t>(count) > kRiffLimit) return -1;
  f->buffer.clear();  // the read buffer no longer holds the file's bytes
  // Besides placing the write, this seek is what C requires between reading and writing on one
  // stream.
  if (std::fseek(f->file, static_cast<long>(f->position), SEEK_SET) != 0) return -1;
  const size_t written = std::fwrite(source, 1, static_cast<size_t>(count), f->file);
  // After a short write the position and size still count the bytes that went out, though the
  // result is -1.
  f->position += written;
  f->size = std::max(f->size, f->position);
  return written == static_cast<size_t>(count) ? count : -1;
}

int64_t RiffSeek(RiffFile* f, int64_t offset, int origin) {
  if (!f) return -1;
  int64_t base = 0;
  if (origin == SEEK_CUR) base = static_cast<int64_t>(f->position);
  if (origin == SEEK_END) base = static_cast<int64_t>(f->size);
  if (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END) return -1;
  const int64_t target = base + offset;
  // Targets above 4294967296, one past the largest 32-bit offset, are refused as well.
  if (target < 0 || static_cast<uint64_t>(target) > kRiffLimit + 1) return -1;
  f->position = static_cast<uint64_t>(target);
  return target;
}

uint32_t RiffDescend(RiffFile* f, RiffChunk& chunk, const RiffChunk* parent, uint32_t flags) {
  if (!f) return kRiffCannotRead;
  // A chunk's data offset is 32-bit: the search ends where a header could
  // no longer be addressed, however far the file goes on.
  uint64_t end = std::min(f->size, kRiffLimit);
  if (parent)
    end = std::min<uint64_t>(end, static_cast<uint64_t>(parent->dataOffset) + parent->cksize);
  const RiffChunk wanted = chunk;
  uint64_t at = f->position;  // every position of the search is 64-bit
  while (at + 8 <= end) {
    f->position = at;
    uint8_t header[12];
    if (RiffRead(f, header, 8) != 8) break;
    RiffChunk found;
    found.ckid = LoadLe32(header);
    found.cksize = LoadLe32(header + 4);
    found.dataOffset = static_cast<uint32_t>(at + 8);  // fits: at + 8 <= end
    // A "RIFF" or "LIST" too short for its form type is an ordinary chunk,
    // skipped by its size like any other.
    const bool form = IsForm(found.ckid) && found.cksize >= 4;
    if (form) {
      if (RiffRead(f, header + 8, 4) != 4) break;
      found.fccType = LoadLe32(header + 8);
    }
    // A "RIFF" too short for a form type keeps fccType 0 and would match a search for type 0; the
    // second test refuses it.
    if (Matches(found, wanted, flags) && (form || !(flags & (kRiffFindRiff | kRiffFindList)))) {
      chunk = found;
      f->position = static_cast<uint64_t>(found.dataOffset) + (form ? 4u : 0u);
      return 0;
    }
    // Skip the chunk and its pad byte; the 64-bit sum cannot wrap.
    at = static_cast<uint64_t>(found.dataOffset) + found.cksize + (found.cksize & 1);
  }
  // A chunk's stated size can carry the search past the end, so the position is brought back to
  // it.
  f->position = std::min(end, std::max(at, f->position));
  return kRiffChunkNotFound;
}

uint32_t RiffAscend(RiffFile* f, RiffChunk& chunk) {
  if (!f) return kRiffCannotSeek;
  if (chunk.flags & kRiffChunkDirty) {
    // The size is measured from the current position, so the caller must stand at the end of the
    // chunk's data. With data from 44 to 49, size 5 goes to offset 40, the pad byte to 49, and the
    // position ends at 50.
    const uint64_t length = f->position > chunk.dataOffset ? f->position - chunk.dataOffset : 0;
    if (length > kRiffLimit) return kRiffCannotWrite;
    chunk.cksize = static_cast<uint32_t>(length);
    const uint64_t back = f->position;
    uint8_t size[4];
    StoreLe32(size, chunk.cksize);
    f->position = chunk.dataOffset - 4u;
    if (RiffWrite(f, size, 4) != 4) return kRiffCannotWrite;
    f->position = back;
    if (chunk.cksize & 1) {
      const uint8_t pad = 0;
      if (RiffWrite(f, &pad, 1) != 1) return kRiffCannotWrite;
    }
    chunk.flags &= ~kRiffChunkDirty;
    return 0;
  }
  // For a chunk that was read, the stated size alone decides. The target may lie past the end of
  // the file, where later reads give 0 bytes.
  const uint64_t next = static_cast<uint64_t>(chunk.dataOffset) + chunk.cksize + (chunk.cksize & 1);
  if (next > kRiffLimit + 1) return kRiffCannotSeek;
  f->position = next;
  return 0;
}

uint32_t RiffCreateChunk(RiffFile* f, RiffChunk& chunk, uint32_t flags) {
  if (!f || !f->writable) return kRiffCannotWrite;
  const bool form = flags & (kRiffCreateRiff | kRiffCreateList);
  if (flags & kRiffCreateRiff) chunk.ckid = FourCc("RIFF");
  if (flags & kRiffCreateList) chunk.ckid = FourCc("LIST");
  uint8_t header[12];
  StoreLe32(header, chunk.ckid);
  StoreLe32(header + 4, 0);
  StoreLe32(header + 8, chunk.fccType);
  const uint64_t start = f->position;
  const int32_t length = form ? 12 : 8;
  if (RiffWrite(f, header, length) != length) return kRiffCannotWrite;
  // For a form this is the offset of its type, so the size filled in later counts those 4 bytes
  // too. The sum fits 32 bits because RiffWrite refuses to pass that limit.
  chunk.dataOffset = static_cast<uint32_t>(start + 8);
  chunk.cksize = 0;
  chunk.flags = kRiffChunkDirty;
  return 0;
}

}  // namespace platform
