#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (preset asan, in build-asan/: programs, content, tests) and runs the unit
# and scenario tests there with leak checks on. An undefined-behaviour
# report ends the program that made it, so it fails its test. The leak
# suppressions (scripts/lsan.supp, system libraries only) are compiled into
# the build. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset asan >/dev/null
cmake --build build-asan -j"$(nproc)"
# Leak checks are on by default; returns of stack addresses are caught too.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1"
# Left out here: the soak tests, which measure the process's resident memory
# from one replay to the next. AddressSanitizer holds freed blocks back in
# its quarantine (up to 256 MB) and adds shadow memory over them, so resident
# memory grows there by design and says nothing about the game. They run in
# the normal build.
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -E 'Soak\.'
echo "asan: no reports"
