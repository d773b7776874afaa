// The file operations behind the configuration: reading its first bytes
// and replacing it, through the platform's one reader of small files and
// its one file writer, with the options the settings need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads at most capacity bytes from the start of a regular file (a longer
// file gives its first bytes). False when the file cannot be opened or is
// not a regular file (a folder, a pipe that would block); count is then 0.
bool ReadFileStart(const std::string& path, uint8_t* out, size_t capacity, size_t& count);

// Makes the folder and every missing folder above it. False when it cannot.
bool MakeFolders(const std::string& folder);

// Puts size bytes in place of the file at path: they are written to a new
// file in the same folder, flushed to the disk, and renamed over the old one.
// A symbolic link is written through (the link stays); an old file keeps its
// permissions. Something that is not a regular file, or a file that could
// not be opened for writing, is left alone. Where no new file can be made in
// the folder (one the player may not write), a writable file is written in
// place instead. False when nothing was written; the old file is then as it
// was, but for a plain write in place that failed part way.
bool ReplaceFile(const std::string& path, const uint8_t* data, size_t size);
