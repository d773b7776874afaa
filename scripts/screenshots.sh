#!/usr/bin/env bash
# Makes the README's screenshots from headless runs of the game, with the
# story in English: docs/screenshots/title.png, conversation.png and
# fight.png, 640 x 480. Each run's trace says where its screen or scene
# starts, and the picture is taken a fixed number of frames after that, so
# a change to the opening's length or to the art needs nothing but a rerun:
#   scripts/screenshots.sh [BUILD_DIR]     (default: build)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
out="$here/docs/screenshots"
game="$build/tarvola"
winning="$here/tests/combat/winning/scene4-slowdown200.input"
[ -x "$game" ] || { echo "screenshots: $game is not built (scripts/run builds it)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# run NAME MAX_FRAMES [SNAP_FRAME]: the game with the script $work/NAME.input,
# its settings in a folder of its own (the defaults of a first start).
run() {
  local name="$1" frames="$2" snap="${3:-}"
  local args=(--headless --lang en --data "$build/data" --config-dir "$work/config-$name"
    --input "$work/$name.input" --trace "$work/$name.trace" --max-frames "$frames")
  [ -n "$snap" ] && args+=(--snap "$snap" --snap-dir "$work/snaps-$name")
  "$game" "${args[@]}" >"$work/$name.log" 2>&1 || {
    echo "screenshots: the $name run failed:" >&2
    cat "$work/$name.log" >&2
    exit 1
  }
}

# frame_of TRACE FIELD VALUE: the frame of the first event whose FIELD is
# VALUE ("screen" "title", "scene" 4).
frame_of() {
  local found
  found="$(grep -m1 -E "\"$2\":\"?$3\"?[,}]" "$1" | sed -E 's/.*"frame":([0-9]+).*/\1/')" || true
  [ -n "$found" ] || { echo "screenshots: no $2 $3 in the run's trace" >&2; exit 1; }
  echo "$found"
}

# keep NAME FRAME: the run's snapshot as docs/screenshots/NAME.png.
keep() {
  mkdir -p "$out"
  cp "$work/snaps-$1/frame-$(printf %06d "$2").png" "$out/$1.png"
}

# The title: the opening left to play by itself, then 400 frames into the
# title, when its city has scrolled in under the name.
: >"$work/title.input"
run title 5000
title=$(($(frame_of "$work/title.trace" screen title) + 400))
run title "$title" "$title"
keep title "$title"

# A conversation: Space through the opening to the title, let go and
# pressed again there (the title takes only a press made while it shows),
# Enter on NEW GAME, then three lines into Serin's briefing in the lobby.
echo "0-3000 Space" >"$work/menu.input"
run menu 3000
title_up=$(frame_of "$work/menu.trace" screen title)
menu=$((title_up + 2))
printf '0-%d Space\n%d Space\n%d Enter\n' "$title_up" "$menu" $((menu + 10)) \
  >"$work/conversation.input"
run conversation $((menu + 400))
lobby=$(frame_of "$work/conversation.trace" scene 1)
for press in 0 1 2; do echo "$((lobby + 10 + 10 * press)) Space"; done >>"$work/conversation.input"
talk=$((lobby + 60))
run conversation "$talk" "$talk"
keep conversation "$talk"

# A fight: the hotel as a player walks it (the conversation, the wallet, the
# taxi), then the elevator hall's committed winning input, in the thick of
# the first gunmen.
cp "$work/conversation.input" "$work/fight.input"
for press in 3 4 5 6 7 8 9; do echo "$((lobby + 10 + 10 * press)) Space"; done >>"$work/fight.input"
printf '%d-%d Right+Space\n' $((lobby + 110)) $((lobby + 360)) >>"$work/fight.input"
cp "$work/fight.input" "$work/hotel.input"
printf '%d-%d Left\n' $((lobby + 370)) $((lobby + 3000)) >>"$work/hotel.input"
run hotel $((lobby + 3000))
hall=$(frame_of "$work/hotel.trace" scene 4)
printf '%d-%d Left\n' $((lobby + 370)) $((hall - 1)) >>"$work/fight.input"
# The winning input counts its frames from the scene's start.
sed -E 's/#.*//; /^[[:space:]]*$/d' "$winning" | while read -r frames keys; do
  first=${frames%-*}
  last=${frames#*-}
  echo "$((first + hall))-$((last + hall)) $keys"
done >>"$work/fight.input"
fight=$((hall + 200))
run fight "$fight" "$fight"
keep fight "$fight"

# Small files: lossless recompression when optipng is there (scripts/deps.sh).
if command -v optipng >/dev/null; then
  optipng -quiet -o5 -strip all "$out"/title.png "$out"/conversation.png "$out"/fight.png
fi
ls -l "$out"
