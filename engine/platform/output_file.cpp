#include "engine/platform/output_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Reason(int error) { return std::string(" (") + std::strerror(error) + ")"; }

// The permissions a file made by a plain open would get.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Where the bytes really go: through a symbolic link to what it names.
std::string LinkTarget(const std::string& path) {
  std::error_code ec;
  if (!fs::is_symlink(path, ec)) return path;
  const fs::path target = fs::weakly_canonical(path, ec);
  return ec ? path : target.string();
}

std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool SyncFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return (::close(fd) == 0) && synced;
}

// rename, or for a write that must not replace anything one that fails
// when the name is taken (a file made there since the write began).
bool PutInPlace(const std::string& from, const std::string& to, bool replace) {
  if (replace) return ::rename(from.c_str(), to.c_str()) == 0;
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link fails on a taken name too.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) return false;
  // Nor hard links (FAT): a look just before the rename is all there is.
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

bool BeginOutput(const std::string& path, const OutputOptions& options, PendingOutput& pending,
                 std::string& error) {
  pending = PendingOutput{};
  pending.options = options;
  pending.path = options.followLinks ? LinkTarget(path) : path;
  pending.mode = NewFileMode();
  struct stat info {};
  const bool exists = ::stat(pending.path.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) {
    if (!options.writeDevices) {
      error = path + " is not a regular file";
      return false;
    }
    pending.written = pending.path;
    return true;
  }
  if (exists && !options.replaceExisting) {
    error = path + " is there already";
    return false;
  }
  if (exists && options.keepPermissions) {
    // Whoever may not write the file in place may not replace it either.
    const int probe = ::open(pending.path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0) {
      error = "cannot write " + path + Reason(errno);
      return false;
    }
    ::close(probe);
    pending.mode = info.st_mode & 07777;
  }
  const std::string folder = FolderOf(pending.path);
  const std::string temp =
      folder + "/." + fs::path(pending.path).filename().string() + ".part-XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    const int why = errno;
    if (exists && options.inPlaceWhenFolderLocked) {
      pending.written = pending.path;
      return true;
    }
    error = "cannot write " + path + Reason(why);
    return false;
  }
  const bool moded = ::fchmod(fd, pending.mode) == 0;
  ::close(fd);
  pending.written = name.data();
  if (!moded) {
    DiscardOutput(pending);
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool CommitOutput(const PendingOutput& pending, std::string& error) {
  if (pending.written == pending.path) return true;
  if (!SyncFile(pending.written)) {
    DiscardOutput(pending);
    error = "cannot write " + pending.path;
    return false;
  }
  if (!PutInPlace(pending.written, pending.path, pending.options.replaceExisting)) {
    const int why = errno;
    DiscardOutput(pending);
    error = "cannot put " + pending.path + " in place" + Reason(why);
    return false;
  }
  // Make the rename itself last across a crash.
  const int dir = ::open(FolderOf(pending.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void DiscardOutput(const PendingOutput& pending) {
  if (!pending.written.empty() && pending.written != pending.path) {
    ::unlink(pending.written.c_str());
  }
}

bool WriteOutputFile(const std::string& path, const void* data, size_t size,
                     const OutputOptions& options, std::string& error) {
  PendingOutput pending;
  if (!BeginOutput(path, options, pending, error)) return false;
  const bool direct = pending.written == pending.path;
  // Straight into a device or a file written in place: no O_TRUNC, so a
  // file written in place is cut to the new bytes only once they are in.
  const int fd = ::open(pending.written.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot write " + path + Reason(errno);
    DiscardOutput(pending);
    return false;
  }
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  bool ok = WriteAll(fd, static_cast<const uint8_t*>(data), size);
  if (ok && regular) ok = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
  if (ok && regular && direct) ok = ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    error = "cannot write " + path;
    DiscardOutput(pending);
    return false;
  }
  return CommitOutput(pending, error);
}

}  // namespace platform
