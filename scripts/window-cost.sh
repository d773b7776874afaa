#!/usr/bin/env bash
# What a program's window costs on one kind of display server, no GPU.
#
#   scripts/window-cost.sh wayland|xwayland|xvfb PROGRAM [ARGS...]
#
# Starts a private server: sway on its headless backend (pixman renderer,
# 1920 x 1080; with "xwayland" also its X server, DISPLAY and WAYLAND_DISPLAY
# both set as in a GNOME session) or Xvfb (1920 x 1080). Runs PROGRAM there
# with --window --trace, waits WINDOW_COST_SETTLE seconds (default 3), then
# measures WINDOW_COST_SECONDS seconds (default 15) and prints one line: the
# trace's present path, whether OpenGL is mapped, peak memory (VmHWM), the
# share of one core and the thread count. sway will not run as root: as root,
# sway and the program run as the user WINDOW_COST_USER (default nobody).
# A measurement, not a test.
set -euo pipefail
. "$(dirname "$0")/measure-common.sh"

if [ $# -lt 2 ]; then
  echo "usage: $0 wayland|xwayland|xvfb PROGRAM [ARGS...]" >&2
  exit 2
fi
kind="$1"
shift
case "$kind" in
  wayland | xwayland) need=(sway) ;;
  xvfb) need=(Xvfb) ;;
  *)
    echo "$0: the server is wayland, xwayland or xvfb, not $kind" >&2
    exit 2
    ;;
esac
for tool in "${need[@]}"; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 1; }
done
program="$(realpath "$1")"
shift

settle="${WINDOW_COST_SETTLE:-3}"
seconds="${WINDOW_COST_SECONDS:-15}"
ticks_per_second="$(getconf CLK_TCK)"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/window-cost.$$.XXXXXX")"
chmod 755 "$scratch"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  user="${WINDOW_COST_USER:-nobody}"
  as_user=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups --)
  chown "$user" "$scratch"
fi

server_pid=""
program_pid=""
trap cleanup EXIT

env_for_program=()
if [ "$kind" = xvfb ]; then
  start_xvfb 1920x1080x24
  env_for_program=(DISPLAY="$xvfb_display" WAYLAND_DISPLAY=)
else
  runtime="$scratch/runtime"
  mkdir -m 700 "$runtime"
  [ ${#as_user[@]} -gt 0 ] && chown "$user" "$runtime"
  {
    echo "output HEADLESS-1 resolution 1920x1080"
    echo "default_border none"
    # Windows keep the size they ask for, as on a floating desktop.
    echo "for_window [title=\".*\"] floating enable"
    if [ "$kind" = xwayland ]; then
      echo "xwayland force"
      echo "exec sh -c 'echo \$DISPLAY > $scratch/x-display'"
    else
      echo "xwayland disable"
    fi
  } >"$scratch/sway.config"
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$scratch" XDG_RUNTIME_DIR="$runtime" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway -c "$scratch/sway.config" >"$scratch/sway.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do
    socket="$(cd "$runtime" && ls wayland-[0-9] 2>/dev/null | head -n1 || true)"
    [ -n "$socket" ] && { [ "$kind" = wayland ] || [ -s "$scratch/x-display" ]; } && break
    sleep 0.1
  done
  if [ -z "${socket:-}" ]; then
    echo "$0: sway did not start; it said:" >&2
    cat "$scratch/sway.log" >&2
    exit 1
  fi
  env_for_program=(XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" DISPLAY=)
  [ "$kind" = xwayland ] && env_for_program+=(DISPLAY="$(head -n1 "$scratch/x-display")")
fi

env -u DISPLAY -u WAYLAND_DISPLAY HOME="$scratch" "${env_for_program[@]}" "${as_user[@]}" \
  "$program" --window --trace "$scratch/trace.json" "$@" >"$scratch/output.txt" 2>&1 &
program_pid=$!

sleep "$settle"
if ! kill -0 "$program_pid" 2>/dev/null; then
  echo "$0: $(basename "$program") ended before the measurement; it said:" >&2
  cat "$scratch/output.txt" >&2
  program_pid=""
  exit 1
fi
start_ticks="$(cpu_ticks "$program_pid")"
start_time="$(date +%s%N)"
sleep "$seconds"
end_ticks="$(cpu_ticks "$program_pid")"
end_time="$(date +%s%N)"
elapsed_ns=$((end_time - start_time))
tenths=$(((end_ticks - start_ticks) * 1000000000 * 1000 / ticks_per_second / elapsed_ns))

window="$(grep -m1 '"event":"window"' "$scratch/trace.json" || true)"
present="$(sed -n 's/.*"present":"\([a-z]*\)".*/\1/p' <<<"$window")"
renderer="$(sed -n 's/.*"renderer":"\([a-z0-9_]*\)".*/\1/p' <<<"$window")"
driver="$(sed -n 's/.*"driver":"\([a-z0-9_]*\)".*/\1/p' <<<"$window")"
gl="$(grep -o 'lib[A-Za-z_]*GL[A-Za-z_]*\.so\|swrast_dri\.so\|libLLVM-[0-9]*\.so' \
  "/proc/$program_pid/maps" | sort -u | tr '\n' ' ' || true)"
hwm="$(awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$program_pid/status")"
threads="$(awk '/Threads/ {print $2}' "/proc/$program_pid/status")"
printf '%s on %s: present %s (renderer %s, driver %s), GL mapped: %s, VmHWM %s MB, ' \
  "$(basename "$program")" "$kind" "${present:-?}" "${renderer:-?}" "${driver:-?}" \
  "${gl:-none}" "$hwm" 
printf '%d.%d%% of a core over %d ms, %s threads\n' $((tenths / 10)) $((tenths % 10)) \
  $((elapsed_ns / 1000000)) "$threads"
