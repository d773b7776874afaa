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
. "$(dirname "$0")/measure-common.sh"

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
trap cleanup EXIT

start_xvfb "$screen"

DISPLAY="$xvfb_display" WAYLAND_DISPLAY="" "$@" >"$scratch/output.txt" 2>&1 &
program_pid=$!

# Keys to type first (xdotool names, e.g. CPU_IDLE_KEYS="Escape space"),
# each held for CPU_IDLE_HOLD seconds (0.2), half a second apart, for
# programs that take no --input.
if [ -n "${CPU_IDLE_KEYS:-}" ]; then
  command -v xdotool >/dev/null || { echo "$0: CPU_IDLE_KEYS needs xdotool" >&2; exit 1; }
  for key in $CPU_IDLE_KEYS; do
    # Held a moment: screens that look at a key held now see a tap too.
    sleep 0.5
    DISPLAY="$xvfb_display" xdotool keydown "$key"
    sleep "${CPU_IDLE_HOLD:-0.2}"
    DISPLAY="$xvfb_display" xdotool keyup "$key"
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
