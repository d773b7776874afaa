#!/usr/bin/env bash
# Builds the streaming-audio and mixer tests and tarvola-stream with
# ThreadSanitizer (preset tsan, in build-tsan/) and runs them: the music
# timer's thread, SDL's audio thread and the game's thread meet there. The
# program runs on a virtual X display with SDL's dummy audio driver, on the
# content of build/ (scripts/build.sh makes it). Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset tsan >/dev/null
# The content generator renders clips in parallel inside libcairo, which is
# not instrumented; its reports say nothing about our threads.
TSAN_OPTIONS="report_bugs=0" cmake --build build-tsan -j6 --target test_stream test_audio tarvola-stream
# The tests read the content beside their build: build-tsan borrows build/'s
# (the same bytes; scripts/build.sh makes it) rather than generating it again.
if [ -d build/data ] && [ ! -e build-tsan/data ]; then
  ln -s ../build/data build-tsan/data
fi
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
status=0
for t in test_stream test_audio; do
  echo "tsan: $t"
  build-tsan/tests/$t --gtest_brief=1 || status=1
done
if [ -f build/data/stn001/title.bgm ] && command -v xvfb-run >/dev/null; then
  scratch=$(mktemp -d "/tmp/tarvola-tsan-$$-XXXX")
  # Logo cut short, prologue left, opening cut: then 30 s of streamed title music.
  printf '0-2 Space\n45-60 Esc\n100 Space\n' >"$scratch/input.txt"
  echo "tsan: tarvola-stream, 900 frames"
  SDL_AUDIODRIVER=dummy xvfb-run -a build-tsan/tarvola-stream --window --data build/data \
    --config-dir "$scratch/cfg" --input "$scratch/input.txt" --max-frames 900 || status=1
  rm -rf "$scratch"
else
  echo "tsan: build/data or xvfb-run missing, tarvola-stream not run"
fi
[ "$status" = 0 ] && echo "tsan: no reports"
exit "$status"
