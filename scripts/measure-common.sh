# Shared by the measuring scripts (cpu-idle.sh, window-cost.sh), which
# source it: ending what they started, a private Xvfb, and a process's
# processor time. They set scratch (their folder), server_pid and
# program_pid; cleanup runs at their exit.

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
  [ -n "${program_pid:-}" ] && stop "$program_pid"
  [ -n "${server_pid:-}" ] && stop "$server_pid"
  rm -rf "$scratch"
}

# start_xvfb SCREEN: Xvfb on a display number of its own (it writes the one
# it picked to the descriptor it is given); sets server_pid and
# xvfb_display (":N"), or ends the script when Xvfb does not start.
start_xvfb() {
  exec 3>"$scratch/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset >/dev/null 2>&1 &
  server_pid=$!
  exec 3>&-
  for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
  done
  local number
  number="$(head -n1 "$scratch/display" 2>/dev/null || true)"
  if [ -z "$number" ]; then
    echo "$0: Xvfb did not start" >&2
    exit 1
  fi
  xvfb_display=":$number"
}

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
