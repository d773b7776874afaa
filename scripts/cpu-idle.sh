#!/usr/bin/env bash
# Processor share of a program left alone on a private X display.
#
#   scripts/cpu-idle.sh PROGRAM [ARGS...]
#
# Starts Xvfb (1920 x 1080, 24 bits) on a display number of its own, runs
# PROGRAM there, waits CPU_IDLE_SETTLE seconds (default 2) for it to reach
# its still screen, then measures CPU_IDLE_SECONDS seconds (default 10) of
# user + system time of all its threads from /proc/PID/stat and prints the
# share of one core. The X server's own share over the same time is printed
# too, since a program can push work onto it. CPU_IDLE_KEYS lists keys to
# type before the settling time. A measurement, not a test.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 PROGRAM [ARGS...]" >&2
  exit 2
fi
for tool in Xvfb; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 1; }
done

settle="${CPU_IDLE_SETTLE:-2}"
seconds="${CPU_IDLE_SECONDS:-10}"
screen="${CPU_IDLE_SCREEN:-1920x1080x24}"
ticks_per_second="$(getconf CLK_TCK)"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/cpu-idle.$$.XXXXXX")"
server_pid=""
program_pid=""
# Asks a process to end, and ends it for good when it has not after 3 s.
stop() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 30); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
cleanup() {
  [ -n "$program_pid" ] && stop "$program_pid"
  [ -n "$server_pid" ] && stop "$server_pid"
  rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb writes the display number it picked to the descriptor it is given.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
server_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
number="$(head -n1 "$scratch/display" 2>/dev/null || true)"
if [ -z "$number" ]; then
  echo "$0: Xvfb did not start" >&2
  exit 1
fi

DISPLAY=":$number" WAYLAND_DISPLAY="" "$@" >"$scratch/output.txt" 2>&1 &
program_pid=$!

# utime + stime of a process, in clock ticks (fields 14 and 15; the name in
# field 2 may hold blanks, so count from the closing parenthesis).
cpu_ticks() {
  local stat
  stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 1
  stat="${stat##*) }"
  # shellcheck disable=SC2086
  set -- $stat
  echo $((${12} + ${13}))
}

# Keys to type first (xdotool names, e.g. CPU_IDLE_KEYS="Escape space"),
# each held for CPU_IDLE_HOLD seconds (0.2), half a second apart, for
# programs that take no --input.
if [ -n "${CPU_IDLE_KEYS:-}" ]; then
  command -v xdotool >/dev/null || { echo "$0: CPU_IDLE_KEYS needs xdotool" >&2; exit 1; }
  for key in $CPU_IDLE_KEYS; do
    # Held a moment: screens that look at a key held now see a tap too.
    sleep 0.5
    DISPLAY=":$number" xdotool keydown "$key"
    sleep "${CPU_IDLE_HOLD:-0.2}"
    DISPLAY=":$number" xdotool keyup "$key"
  done
fi
sleep "$settle"
if ! kill -0 "$program_pid" 2>/dev/null; then
  echo "$0: $1 ended before the measurement; it said:" >&2
  cat "$scratch/output.txt" >&2
  program_pid=""
  exit 1
fi
start_program="$(cpu_ticks "$program_pid")"
start_server="$(cpu_ticks "$server_pid")"
start_time="$(date +%s%N)"
sleep "$seconds"
end_program="$(cpu_ticks "$program_pid")" || {
  echo "$0: $1 ended during the measurement; it said:" >&2
  cat "$scratch/output.txt" >&2
  program_pid=""
  exit 1
}
end_server="$(cpu_ticks "$server_pid")"
end_time="$(date +%s%N)"

elapsed_ns=$((end_time - start_time))
share() {
  # Tenths of a percent of one core, printed with one decimal.
  local ticks=$1
  local tenths=$((ticks * 1000000000 * 1000 / ticks_per_second / elapsed_ns))
  printf '%d.%d%%' $((tenths / 10)) $((tenths % 10))
}
echo "$(basename "$1"): $(share $((end_program - start_program))) of a core" \
  "over $((elapsed_ns / 1000000)) ms (X server: $(share $((end_server - start_server))))"
