/*
 * Starts a headless sway compositor in a scratch folder of its own and lets tests run programs,
 * type keys, take screenshots and look up windows inside it. StartSway fills the SwaySession with
 * the folder, the user and the socket names; the other session calls read these, so they need a
 * session that has started. Commands go through AsUser for the identity and SessionEnvironment for
 * the variables, whether they are left running or waited for. Window state comes from searching
 * the text of swaymsg's tree. StopSway ends the server, removes the folder and blanks the session.
 */
#include "tests/scenario_wayland/sway_session.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace scenario {
namespace {

constexpr const char* kTestUser = "tarvola-test";

// Copies the ids out at once, since getpwnam's entry lives in storage that a later lookup may
// overwrite. When there is no entry, uid and gid keep their former values.
bool LookUpUser(const char* name, uid_t& uid, gid_t& gid) {
  const passwd* entry = getpwnam(name);
  if (!entry) return false;
  uid = entry->pw_uid;
  gid = entry->pw_gid;
  return true;
}

// The user the session runs as when the tests run as root: tarvola-test,
// made once (several test programs may try at the same moment: the one
// that loses finds the user made), else nobody.
bool SessionUser(uid_t& uid, gid_t& gid) {
  // Twenty tries with 100 ms after each failed useradd allow another process about two seconds to
  // finish making the user.
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (LookUpUser(kTestUser, uid, gid)) return true;
    int code = -1;
    RunCapture({"useradd", "--system", "--user-group", "--no-create-home", "--home-dir",
                "/nonexistent", "--shell", "/usr/sbin/nologin", kTestUser},
               {}, code);
    // The next round's lookup fetches the ids of the user just made.
    if (code == 0) continue;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return LookUpUser("nobody", uid, gid);
}

// As root, puts setpriv in front of the command; otherwise the command stays as it is. setpriv
// replaces itself with the command, so the process id stays that of the program. The "--" keeps
// options such as swaymsg's "-t" from being read as setpriv's own.
std::vector<std::string> AsUser(const SwaySession& session, std::vector<std::string> argv) {
  if (!session.dropped) return argv;
  std::vector<std::string> command{"setpriv", "--reuid=" + std::to_string(session.uid),
                                   "--regid=" + std::to_string(session.gid), "--clear-groups",
                                   "--"};
  command.insert(command.end(), argv.begin(), argv.end());
  return command;
}

// chown does not descend into a folder, so the session folder and the runtime folder in it are
// each handed over. mkdtemp makes the outer one for its owner alone, and the dropped user could
// not enter it otherwise.
void HandOver(const SwaySession& session, const std::string& path) {
  if (session.dropped && chown(path.c_str(), session.uid, session.gid) != 0) {
    // The session then fails to start and says why.
  }
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The object of get_tree's output that holds at (its innermost braces).
std::string EnclosingObject(const std::string& json, size_t at) {
  // Walking back, each '}' opens a nested object to step over and its '{' closes it again; the
  // first '{' met at depth 0 is the one wanted. In {"a": {"b": 1}, "k": 2} with at on "k", the
  // inner pair cancels out and the outer brace is found. The character at position at is not
  // looked at, so a position on a '{' gives the parent object.
  int depth = 0;
  size_t start = at;
  while (start > 0) {
    --start;
    if (json[start] == '}') ++depth;
    if (json[start] == '{' && depth-- == 0) break;
  }
  depth = 0;
  size_t end = start;
  for (; end < json.size(); ++end) {
    if (json[end] == '{') ++depth;
    if (json[end] == '}' && --depth == 0) break;
  }
  return json.substr(start, end - start + 1);
}

// Takes the first match in the text, nested objects included, and needs exactly one space after
// the colon. From "shell": "xwayland", it returns xwayland without the quotes; a key that is
// absent gives an empty string.
std::string FieldText(const std::string& object, const std::string& key) {
  const std::string needle = "\"" + key + "\": ";
  const size_t at = object.find(needle);
  if (at == std::string::npos) return {};
  const size_t from = at + needle.size();
  const size_t to = object.find_first_of(",\n}", from);
  std::string value = object.substr(from, to - from);
  if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
  return value;
}

// An absent field gives -1, which keeps it apart from a real 0 such as the fullscreen_mode of a
// windowed view.
int FieldNumber(const std::string& object, const std::string& key) {
  const std::string text = FieldText(object, key);
  return text.empty() ? -1 : std::atoi(text.c_str());
}

}  // namespace

// Returns true only once swaymsg gets an answer. If no user is found, the folder stays in
// session.dir for the caller's StopSway to remove; a server that fails to come up is cleaned up
// here.
bool StartSway(SwaySession& session, bool xwayland, std::string& error) {
  // Short: the sockets' paths must fit a socket address (108 bytes).
  std::string base = std::filesystem::temp_directory_path().string();
  // A base of 40 characters grows by 20 for the folder and 8 for "/runtime" to 68, which leaves 40
  // bytes for the slash, the socket's name and the closing null.
  if (base.size() > 40) base = "/tmp";
  std::string folder = base + "/tarvola-sway-XXXXXX";
  if (!mkdtemp(folder.data())) {
    error = "cannot make a folder for the session in " + base;
    return false;
  }
  const std::string dir = folder;
  session.dir = dir;
  session.dropped = geteuid() == 0;
  if (session.dropped && !SessionUser(session.uid, session.gid)) {
    error = "no unprivileged user to run sway as";
    return false;
  }
  session.runtimeDir = dir + "/runtime";
  std::filesystem::create_directories(session.runtimeDir);
  std::filesystem::permissions(session.runtimeDir, std::filesystem::perms::owner_all);
  HandOver(session, dir);
  HandOver(session, session.runtimeDir);
  const std::string xDisplayFile = dir + "/x-display";
  {
    // The inner block closes the stream, so the whole configuration is on disk before sway reads
    // it.
    std::ofstream config(dir + "/sway.config");
    config << "output HEADLESS-1 resolution 1920x1080\n"
           << "default_border none\n"
           << "default_floating_border none\n"
           << (xwayland ? "xwayland force\n" : "xwayland disable\n")
           // Ends the session when the test process or its folder is gone,
           // and takes the folder away.
           << "exec sh -c 'while [ -d /proc/" << getpid() << " ] && [ -d " << dir
           << " ]; do sleep 1; done; swaymsg exit; sleep 1; rm -rf " << dir << "'\n";
    // The compositor picks the display number itself, so a shell started by it writes the number
    // down for the loop below.
    if (xwayland) config << "exec sh -c 'echo $DISPLAY > " << xDisplayFile << "'\n";
  }
  // The pixman renderer and the headless backend need neither a graphics device nor a screen. The
  // blank values keep the names of a surrounding desktop session away from the compositor.
  session.server = Spawn(AsUser(session, {"sway", "-c", dir + "/sway.config"}),
                         {{"HOME", dir},
                          {"XDG_RUNTIME_DIR", session.runtimeDir},
                          {"WLR_BACKENDS", "headless"},
                          {"WLR_LIBINPUT_NO_DEVICES", "1"},
                          {"WLR_RENDERER", "pixman"},
                          {"DISPLAY", ""},
                          {"WAYLAND_DISPLAY", ""},
                          {"SWAYSOCK", ""}},
                         dir + "/sway.log");
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < end) {
    for (const auto& entry : std::filesystem::directory_iterator(session.runtimeDir)) {
      const std::string name = entry.path().filename().string();
      // The Wayland socket has a lock file beside it: "wayland-1" is taken, "wayland-1.lock" is
      // not.
      if (name.rfind("wayland-", 0) == 0 && name.find(".lock") == std::string::npos) {
        session.waylandDisplay = name;
      }
      if (name.rfind("sway-ipc.", 0) == 0) session.swaySocket = entry.path().string();
    }
    // The file may not exist yet or still be empty, so it is read again in each round until it
    // holds a name.
    if (xwayland && session.xDisplay.empty()) {
      session.xDisplay = FirstLine(ReadWholeFile(xDisplayFile));
    }
    if (!session.waylandDisplay.empty() && !session.swaySocket.empty() &&
        (!xwayland || !session.xDisplay.empty())) {
      int code = -1;
      // A socket file can be there before anything answers on it; a reply to get_version shows
      // that the compositor is serving requests.
      RunInSession(session, {"swaymsg", "-t", "get_version"}, code);
      if (code == 0) return true;
    }
    int exitCode = 0;
    // With a timeout of 0 this only asks whether sway has already ended, so a failed start is
    // reported without waiting out the 20 seconds.
    if (WaitForExit(session.server, 0, exitCode)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // The log has to be read before StopSway, which deletes it with the folder.
  error = "sway did not start; it said:\n" + ReadWholeFile(dir + "/sway.log");
  StopSway(session);
  return false;
}

// The server goes first, so that it no longer uses the folder being deleted. Errors are ignored
// because the watching shell in sway's configuration may be removing the same folder. The reset
// leaves dir empty, so a second call has nothing to delete.
void StopSway(SwaySession& session) {
  Stop(session.server);
  if (!session.dir.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(session.dir, ignored);
  }
  session = SwaySession{};
}

std::map<std::string, std::string> SessionEnvironment(
    const SwaySession& session, const std::map<std::string, std::string>& extra) {
  std::map<std::string, std::string> env{{"HOME", session.dir},
                                         {"XDG_RUNTIME_DIR", session.runtimeDir},
                                         {"WAYLAND_DISPLAY", session.waylandDisplay},
                                         {"SWAYSOCK", session.swaySocket},
                                         {"DISPLAY", session.xDisplay},
                                         {"SDL_VIDEODRIVER", ""}};
  // Under the sanitizer build: SDL's Wayland driver keeps a little of what
  // its event handlers allocate (scripts/lsan.supp names them by the libffi
  // frame between libwayland and SDL); only the full unwinder sees that
  // frame through SDL's code, which keeps no frame pointers.
  if (const char* asan = std::getenv("ASAN_OPTIONS"); asan && *asan) {
    // Appended, so the options already set stay: "detect_leaks=1" becomes
    // "detect_leaks=1:fast_unwind_on_malloc=0".
    env["ASAN_OPTIONS"] = std::string(asan) + ":fast_unwind_on_malloc=0";
  }
  // Applied last, so a caller's value replaces the session's for the same name.
  for (const auto& [name, value] : extra) env[name] = value;
  return env;
}

Child SpawnInSession(const SwaySession& session, const std::vector<std::string>& argv,
                     const std::map<std::string, std::string>& extra,
                     const std::string& outputFile) {
  return Spawn(AsUser(session, argv), SessionEnvironment(session, extra), outputFile);
}

std::string RunInSession(const SwaySession& session, const std::vector<std::string>& argv,
                         int& exitCode) {
  return RunCapture(AsUser(session, argv), SessionEnvironment(session), exitCode);
}

// Tries the id as a Wayland app_id first and then as an X11 class, and describes the first match
// in the tree. found is not set when swaymsg fails or nothing matches, so callers can simply ask
// again.
View FindView(const SwaySession& session, const std::string& id) {
  int code = -1;
  const std::string tree = RunInSession(session, {"swaymsg", "-r", "-t", "get_tree"}, code);
  View view;
  if (code != 0) return view;
  // swaymsg -r prints the tree as sway writes it: "key": value, two-space indents.
  for (const std::string& key : {"\"app_id\": \"" + id + "\"", "\"class\": \"" + id + "\""}) {
    const size_t at = tree.find(key);
    if (at == std::string::npos) continue;
    std::string object = EnclosingObject(tree, at);
    if (key.rfind("\"class\"", 0) == 0) {
      // The class sits in window_properties, one object down from the view.
      const size_t inTree = tree.find(object);
      // inTree is on the opening brace of window_properties, and the search begins before it, so
      // it climbs to the view itself.
      object = EnclosingObject(tree, inTree);
    }
    view.found = true;
    view.focused = FieldText(object, "focused") == "true";
    view.fullscreenMode = FieldNumber(object, "fullscreen_mode");
    view.shell = FieldText(object, "shell");
    // The opening quote in the pattern keeps "window_rect" and "deco_rect" from matching. The
    // pattern is 9 characters long, so rect + 9 lies just inside the brace and the box is the
    // rectangle alone.
    const size_t rect = object.find("\"rect\": {");
    if (rect != std::string::npos) {
      const std::string box = EnclosingObject(object, rect + 9);
      view.width = FieldNumber(box, "width");
      view.height = FieldNumber(box, "height");
    }
    return view;
  }
  return view;
}

// After the timeout the last view seen is returned, which may be found but not focused; a caller
// that depends on focus has to check it.
View WaitForFocusedView(const SwaySession& session, const std::string& id, int timeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  View view;
  while (std::chrono::steady_clock::now() < end) {
    view = FindView(session, id);
    if (view.found && view.focused) return view;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return view;
}

bool TypeKeys(const SwaySession& session, const std::vector<std::string>& wtypeArguments) {
  // wtype makes its keyboard and keymap first and then runs its arguments
  // in order: the leading sleep gives the clients time to bind the keyboard.
  std::vector<std::string> argv{"wtype", "-s", "300"};
  argv.insert(argv.end(), wtypeArguments.begin(), wtypeArguments.end());
  int code = -1;
  RunInSession(session, argv, code);
  return code == 0;
}

bool TakeScreenshot(const SwaySession& session, Screenshot& shot) {
  const std::string file = session.dir + "/screen.ppm";
  int code = -1;
  RunInSession(session, {"grim", "-t", "ppm", file}, code);
  // The same file is used for each shot, so it is read only when grim succeeded; otherwise an
  // earlier picture could pass for the new one.
  return code == 0 && ReadScreenshotFile(file, shot);
}

// Asked as the session's user, because root could open devices that the programs under test
// cannot. Without any device the pattern stays unexpanded, fails the read test and gives exit code
// 1.
bool SessionHasRenderNode(const SwaySession& session) {
  int code = -1;
  RunInSession(session,
               {"sh", "-c",
                "for n in /dev/dri/renderD*; do [ -r \"$n\" ] && [ -w \"$n\" ] && exit 0; done; "
                "exit 1"},
               code);
  return code == 0;
}

}  // namespace scenario
