#!/usr/bin/env bash
# Builds the program, puts the shipped game files beside it and starts it.
# Arguments are passed on to the program (for instance EDIT for the level editor).
set -euo pipefail
cd "$(dirname "$0")"
bash ./setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target xuhopsi
cmake --build build --target install-data
exec ./build/program/xuhopsi "$@"
