#!/usr/bin/env bash
# Rewrites the file table of docs/MODDING.md from what the built
# tarvola-content list --markdown prints (a test holds the two the same).
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${1:-build/tarvola-content}
table=$("$tool" list --markdown)
TABLE="$table" python3 - docs/MODDING.md <<'PY'
import os, sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
begin, end = "<!-- file table: begin -->\n", "<!-- file table: end -->"
head, rest = text.split(begin, 1)
_, tail = rest.split(end, 1)
open(path, "w", encoding="utf-8").write(head + begin + os.environ["TABLE"] + "\n" + end + tail)
PY
