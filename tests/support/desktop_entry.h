// The game's desktop entry in the source tree (packaging/*.desktop), which
// the display-server tests hold the windows to.
#pragma once

#include <string>

namespace testing_support {

// Its id: the file name without ".desktop".
std::string DesktopEntryId();
// The value of one of its keys ("StartupWMClass"), empty when it has none.
std::string DesktopEntryValue(const std::string& key);

}  // namespace testing_support
