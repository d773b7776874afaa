#!/usr/bin/env bash
# Configures and builds everything (programs, content, tests, benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
"$(pwd)/scripts/deps.sh"
PRESET=default
[ "${CI:-}" = true ] && PRESET=ci
cmake --preset "$PRESET" >/dev/null
cmake --build build -j"$(nproc)"
