// Linked into every test program: the programs the tests start pick the
// story's language from the locale, so each test program starts from the
// same one, whatever the machine's. A test that needs another names it on
// the command it runs (LANG=en_US.UTF-8 ...).
#include <cstdlib>

namespace {

[[maybe_unused]] const bool localePinned = [] {
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", "C.UTF-8", 1);
  return true;
}();

}  // namespace
