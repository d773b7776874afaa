// The keys of the game, as --help lists them at its end: one line each.
#pragma once

#include <span>

extern const std::span<const char* const> gameKeyLines;
