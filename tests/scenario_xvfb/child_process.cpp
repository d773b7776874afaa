/*
 * Starts programs with posix_spawnp and follows them by process id until they have been reaped.
 * Spawn and RunCapture share SpawnWith, which sets up the environment and the standard streams;
 * they differ in whether stdout goes to a file or into a pipe. A Child with a pid of -1 means
 * there is nothing to wait for: a failed start leaves it so, and WaitForExit sets it once the exit
 * status is collected. Stop relies on that and can be called again without harm.
 */
#include "tests/scenario_xvfb/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace scenario {
namespace {

// Inherited entries named in env are dropped first and the non-empty ones added after, so no name
// from env appears twice. With A=1 inherited, {A: "2"} gives A=2 and {A: ""} leaves A out.
std::vector<std::string> ChangedEnvironment(const std::map<std::string, std::string>& env) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (!env.count(name)) result.push_back(text);
  }
  for (const auto& [name, value] : env) {
    if (!value.empty()) result.push_back(name + "=" + value);
  }
  return result;
}

// The pointers lead into the strings themselves, so the vector must outlive them and stay
// unchanged. The closing null is how posix_spawnp finds the end.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // This is the shell's convention: a child ended by SIGKILL, signal 9, gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

Child SpawnWith(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                const std::string& outputFile, int stdoutFd) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string output = outputFile.empty() ? "/dev/null" : outputFile;
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (stdoutFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the order they were added, so stdout is already the file here.
    // Duplicating it gives both streams one file position; opening the file twice would let them
    // overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  std::vector<std::string> args = argv;
  std::vector<std::string> environment = ChangedEnvironment(env);
  auto argp = Pointers(args);
  auto envp = Pointers(environment);
  Child child;
  if (posix_spawnp(&child.pid, args[0].c_str(), &actions, nullptr, argp.data(), envp.data()) != 0) {
    child.pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

}  // namespace

Child Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            const std::string& outputFile) {
  return SpawnWith(argv, env, outputFile, -1);
}

bool WaitForExit(Child& child, int timeoutMs, int& exitCode) {
  if (child.pid <= 0) return false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(child.pid, &status, WNOHANG);
    if (done == child.pid) {
      exitCode = ExitCodeOf(status);
      // Once reaped, the number may be given to another process, so it is forgotten here and a
      // later Stop cannot signal a stranger.
      child.pid = -1;
      return true;
    }
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void Stop(Child& child) {
  if (child.pid <= 0) return;
  kill(child.pid, SIGTERM);
  int code = 0;
  if (!WaitForExit(child, 3000, code)) {
    // SIGTERM leaves the child 3 seconds to end by itself. SIGKILL cannot be ignored, and the
    // second wait collects the status.
    kill(child.pid, SIGKILL);
    WaitForExit(child, 3000, code);
  }
}

std::string RunCapture(const std::vector<std::string>& argv,
                       const std::map<std::string, std::string>& env, int& exitCode) {
  int fds[2];
  exitCode = -1;
  // With close-on-exec the child loses both original descriptors and keeps just the copy made as
  // its stdout.
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  Child child = SpawnWith(argv, env, "", fds[1]);
  // While this process held the write end open, the read loop below would never see the end of the
  // output.
  close(fds[1]);
  std::string out;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  // The wait comes after the reading, since a child that fills the pipe would block until someone
  // empties it. On a timeout exitCode stays -1.
  if (!WaitForExit(child, 30000, exitCode)) Stop(child);
  return out;
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace scenario
