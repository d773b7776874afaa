// Linked into every program and test of the sanitizer build (preset asan)
// only; the normal build never sees this file.
#include "lsan_suppressions.inc"

extern "C" {

// The leak suppressions of scripts/lsan.supp (system libraries only), read
// by LeakSanitizer at start-up, so no environment variable is needed.
const char* __lsan_default_suppressions() { return kLsanSuppressions; }

// Shared modules are never unloaded in the sanitizer build. A system
// library that closes the module it loaded (the GL driver behind SDL's
// renderer is closed with the X display) would otherwise take the module's
// globals and its code addresses with it: the memory they held would be
// reported as leaked, in "<unknown module>", with no way to tell whose it
// was. Kept loaded, those globals are scanned and every stack names its
// module. Unloading at exit changes nothing else a test can see.
int dlclose(void*) { return 0; }

}  // extern "C"
