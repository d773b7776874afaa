// The one way a program writes a file: snapshots, screenshots, recorded
// sound, the settings. A regular file, or one not there yet, is written
// under a temporary name beside it (".NAME.part-XXXXXX"), flushed to the
// disk and renamed into place once complete, so a failed write leaves no
// partial file and the old file as it was. Anything else (a device such as
// /dev/full, a pipe) is written directly, never replaced, unless the
// options say it is to be left alone.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace platform {

struct OutputOptions {
  // A symbolic link is written through: what it names is replaced, the
  // link stays.
  bool followLinks = false;
  // A file that is replaced keeps its permissions (else a new file's).
  bool keepPermissions = false;
  // False: a file already at the path is never written over (the write
  // fails with "is there already").
  bool replaceExisting = true;
  // False: something other than a regular file at the path is left alone
  // (the write fails) instead of being written directly.
  bool writeDevices = true;
  // Where no new file can be made in the folder (one the user may not
  // write), a writable file there is written in place instead.
  bool inPlaceWhenFolderLocked = false;
};

// A write under way: where the bytes go now and where they belong.
struct PendingOutput {
  std::string path;     // where the file belongs (through a followed link)
  std::string written;  // what is being written: a temporary file, or path
  OutputOptions options;
  mode_t mode = 0644;
};

// Chooses (and for a temporary name, creates) the file to write into. False
// with error when nothing can be written there; nothing is left behind then.
bool BeginOutput(const std::string& path, const OutputOptions& options, PendingOutput& pending,
                 std::string& error);
// Puts a completely written file in place: flushed to the disk, renamed
// over path, the rename itself made to last. False with error naming the
// path when any step fails; the temporary file is removed then.
bool CommitOutput(const PendingOutput& pending, std::string& error);
// Removes what a failed write left under its temporary name.
void DiscardOutput(const PendingOutput& pending);

// The whole file from memory: BeginOutput, the bytes, CommitOutput.
bool WriteOutputFile(const std::string& path, const void* data, size_t size,
                     const OutputOptions& options, std::string& error);

}  // namespace platform
