#!/usr/bin/env bash
# Builds the game and plays it in its game folder, xuhopsi/ beside the sources: the program
# with its data files, where the level editor saves its levels. Installing there keeps every
# file changed since it was installed, and the folder lies outside build/, so neither a
# rebuild nor `rm -rf build` touches a level. Quiet when there is nothing to build.
# Arguments go to the program (EDIT for the level editor, CL to choose the starting level).
# JOBS sets the build's parallel jobs (the processors by default).
set -euo pipefail
cd "$(dirname "$0")"
bash ./setup.sh play
if [[ ! -f build/CMakeCache.txt ]]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DXUHOPSI_TESTS=OFF -DXUHOPSI_BENCH=OFF
fi
# The build's lines of real work only: a build with nothing to do says nothing.
cmake --build build -j"${JOBS:-$(nproc)}" --target xuhopsi game-data 2>&1 |
  { grep -v -E '^\[ *[0-9]+%\] Built target |^Consolidate compiler generated dependencies' || true; }
# The install speaks only to name a shipped file that a changed one keeps out.
if ! log=$(cmake --install build --prefix "$PWD" 2>&1); then
  printf '%s\n' "$log" >&2
  exit 1
fi
grep -F 'Keeping ' <<<"$log" || true
exec ./xuhopsi/xuhopsi "$@"
