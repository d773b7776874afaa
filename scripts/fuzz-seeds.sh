#!/usr/bin/env bash
# Builds the seed corpus of every fuzz target: small valid files from the
# generated content (build/data, or the folder given) and the regression
# inputs of faults found before. Writes build-fuzz/seeds/<target>/.
#   scripts/fuzz-seeds.sh [DATA_DIR] [SEEDS_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
DATA="${1:-build/data}"
SEEDS="${2:-build-fuzz/seeds}"

# Each target's folder is made afresh; nothing else in SEEDS is touched.
for target in fuzz_zgf_loader fuzz_fonts fuzz_riff fuzz_media fuzz_wave fuzz_input_script; do
  rm -rf "${SEEDS:?}/$target"
  mkdir -p "$SEEDS/$target"
done

# Copies DATA/$1 to the target folder $2 as $3, when the content has it.
seed() {
  if [ -f "$DATA/$1" ]; then
    cp "$DATA/$1" "$SEEDS/$2/$3"
  else
    echo "fuzz-seeds: $DATA/$1 missing, seed $2/$3 left out" >&2
  fi
}

# Little-endian 32-bit value as printf escapes.
le32() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }

# Pictures: the smallest of the content (a full-screen one is 600 KiB).
seed stn101/pocket1.stg fuzz_zgf_loader pocket1.stg
seed stn001/submenu7.stg fuzz_zgf_loader submenu7.stg

# Fonts: a two-byte length of the composed font, the composed font, then
# the half-width font.
if [ -f "$DATA/fonts/fnt0000.fnt" ] && [ -f "$DATA/fonts/fnt0001.fnt" ]; then
  size=$(stat -c %s "$DATA/fonts/fnt0000.fnt")
  { printf "$(printf '\\x%02x\\x%02x' $((size & 255)) $((size >> 8 & 255)))"
    cat "$DATA/fonts/fnt0000.fnt" "$DATA/fonts/fnt0001.fnt"; } > "$SEEDS/fuzz_fonts/both-fonts"
else
  echo "fuzz-seeds: the fonts are missing from $DATA" >&2
fi

# Sounds: effects of the content, and the start of a music track.
seed common/selected.snd fuzz_riff selected.snd
seed common/cursormv.snd fuzz_riff cursormv.snd
seed common/shot.sfx fuzz_riff shot.sfx
if [ -f "$DATA/stn101/bgm01.bgm" ]; then
  head -c 16384 "$DATA/stn101/bgm01.bgm" > "$SEEDS/fuzz_riff/bgm01-start.bgm"
fi
# Regression: a "LIST" of size 0 before good "fmt " and "data" chunks (the
# search used to end at it).
fmt="fmt $(le32 16)\x01\x00\x01\x00$(le32 11025)$(le32 11025)\x01\x00\x08\x00"
printf "RIFF$(le32 48)WAVELIST$(le32 0)${fmt}data$(le32 4)\x80\xc0\x40\x80" \
  > "$SEEDS/fuzz_riff/regression-empty-list.wav"
# Regression: in the target's far copy (64 bytes below 4 GiB) a chunk
# steps to exactly 4 GiB, where a chunk reaching 4 GiB further stands: a
# search cut to 32 bits jumped back to it for ever.
{ printf "JUNK$(le32 56)"; head -c 56 /dev/zero; printf "JUNK$(le32 0xFFFFFFF7)"; } \
  > "$SEEDS/fuzz_riff/regression-4gib-jump"
# Regression: an effect of 65281 channels of 65535 bits (the block size
# check multiplied them as int and overflowed).
fmt="fmt $(le32 16)\x01\x00\x01\xff$(le32 11025)$(le32 11025)\x01\x00\xff\xff"
printf "RIFF$(le32 40)WAVE${fmt}data$(le32 4)\x80\xc0\x40\x80" \
  > "$SEEDS/fuzz_riff/regression-layout-overflow.wav"

# Wave reader: an effect, and the start of a music track (its data cut short).
seed common/selected.snd fuzz_wave selected.snd
if [ -f "$DATA/stn001/title.bgm" ]; then
  head -c 8192 "$DATA/stn001/title.bgm" > "$SEEDS/fuzz_wave/title-start.bgm"
fi

# Media: sound-only RIFF WAVE files (effects, the start of the prologue
# music), and the start of each clip (a few pictures and their sound).
seed common/selected.snd fuzz_media selected.wav
seed common/warning.snd fuzz_media warning.wav
if [ -f "$DATA/stn001/prologue.bgm" ]; then
  head -c 16384 "$DATA/stn001/prologue.bgm" > "$SEEDS/fuzz_media/prologue-start.wav"
fi
for clip in common/logo.act stn001/opening.act; do
  if [ -f "$DATA/$clip" ]; then
    head -c 32768 "$DATA/$clip" > "$SEEDS/fuzz_media/$(basename "$clip" .act)-start.avi"
  fi
done

# Regression: a clip whose picture decodes with errors, partly unwritten
# (the scaler read those pixels).
cp tests/media/damaged_clip.avi "$SEEDS/fuzz_media/regression-damaged-clip.avi"

# The streaming build's wave reader reads the same kind of files.
cp "$SEEDS"/fuzz_riff/* "$SEEDS/fuzz_wave/"

# Input scripts: one of each kind of rule (frames, ranges, joysticks, the
# close button, polls inside and between waits, where waits ended), a winning run of a combat
# scene, and the desktop's user-dirs.dirs that the same target reads.
cat > "$SEEDS/fuzz_input_script/every-rule.input" <<'SCRIPT'
# comment
120 Space
300-420 Right+Space
500-900 joy 0 32768 1
510 joy 1 65535 0 3
960 Close
1000-1200 Close
293-293.1.62 Space
293.3.1500-293.3.1510 Space
51.1.300 Space
120.0.3-120.0.3 Ctrl
110.1.0-1910.0.1 Wait
0.1.0-0.1.0 Wait
0-2 Esc+Enter+Up+Down+Left+Shift+Home+End+Insert+Delete+PageUp+PageDown+F2+F3+F4
SCRIPT
for run in tests/combat/winning/scene5-slowdown0.input; do
  [ -f "$run" ] && cp "$run" "$SEEDS/fuzz_input_script/$(basename "$run")"
done
cat > "$SEEDS/fuzz_input_script/user-dirs.dirs" <<'DIRS'
# written by xdg-user-dirs-update
XDG_DESKTOP_DIR="$HOME/Desktop"
XDG_PICTURES_DIR="$HOME/Pictures/Bilder"
XDG_MUSIC_DIR="/srv/music"
DIRS

for dir in "$SEEDS"/*/; do
  echo "fuzz-seeds: $(basename "$dir"): $(ls "$dir" | wc -l) files"
done
