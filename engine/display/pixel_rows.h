// Whole-row pixel arithmetic for the darkened bands and lights drawn over
// a locked surface, eight pixels at a time.
#pragma once

#include <cstdint>

// Each of count pixels from row on becomes (pixel & keep) | set.
void MaskPixels(uint16_t* row, int count, uint16_t keep, uint16_t set);
