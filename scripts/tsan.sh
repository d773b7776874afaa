#!/usr/bin/env bash
# Builds the streaming-audio and mixer tests with ThreadSanitizer (preset
# tsan, in build-tsan/) and runs them: the music timer's thread, SDL's audio
# thread and the game's thread meet in them. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset tsan >/dev/null
# The content generator renders clips in parallel inside libcairo, which is
# not instrumented; its reports say nothing about our threads.
TSAN_OPTIONS="report_bugs=0" cmake --build build-tsan -j6 --target test_stream test_audio "$@"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
status=0
for t in test_stream test_audio; do
  echo "tsan: $t"
  build-tsan/tests/$t --gtest_brief=1 || status=1
done
[ "$status" = 0 ] && echo "tsan: no reports"
exit "$status"
