#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (preset asan, in build-asan/: programs, content, tests) and runs the unit
# and scenario tests there with leak checks on. An undefined-behaviour
# report ends the program that made it, so it fails its test; leaks inside
# system libraries are suppressed by scripts/lsan.supp (compiled into the
# build), nothing of ours. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset asan >/dev/null
cmake --build build-asan -j"$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
# Label no_asan: tests whose figure the sanitizer itself changes (see the
# test's own comment); they run in the normal build.
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -LE no_asan
echo "asan: no reports"
