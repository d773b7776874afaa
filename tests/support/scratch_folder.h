// Scratch folders of tests. The folder's name holds the process id and the
// running test's names, so that two runs side by side (or two tests of one
// program) never share one; the '/' of parameterised names become '_', so
// it is one flat folder that a single remove takes away whole.
#pragma once

#include <string>

namespace testing_support {

// <temp>/tarvola-AREA-PID-SUITE-TEST, made empty: whatever an earlier run
// of the same process id left there is removed first.
std::string MakeScratchFolder(const std::string& area);

}  // namespace testing_support
