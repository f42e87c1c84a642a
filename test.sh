#!/usr/bin/env bash
# Builds the program and every test, then runs them all: once in a plain build and once
# with AddressSanitizer and UndefinedBehaviorSanitizer; then fuzzes every fuzz target
# briefly and plays the real program in a window under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
bash ./setup.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DXUHOPSI_SANITIZE=ON -DXUHOPSI_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 900

# The fuzz programs (clang, libFuzzer with ASan and UBSan), each fuzzed briefly.
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-16 \
  -DCMAKE_CXX_COMPILER=clang++-16 -DXUHOPSI_FUZZ=ON -DXUHOPSI_WINDOW=OFF -DXUHOPSI_BENCH=OFF
cmake --build build-fuzz -j"$jobs" --target fuzz_programs
bash tests/fuzz/fuzz_briefly.sh build-fuzz 25

# The real program under Xvfb, played by xdotool: once with ASan and UBSan, once with
# ThreadSanitizer (a build of only the program).
bash tests/window/with_xvfb.sh bash tests/session/sanitizer_session.sh \
  build-asan/program/xuhopsi build-asan/data/files
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DXUHOPSI_TSAN=ON -DXUHOPSI_BENCH=OFF
cmake --build build-tsan -j"$jobs" --target xuhopsi
bash tests/window/with_xvfb.sh bash tests/session/sanitizer_session.sh \
  build-tsan/program/xuhopsi build/data/files
