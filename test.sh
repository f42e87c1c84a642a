#!/usr/bin/env bash
# Builds the program and every test, then runs them all: once in a plain build and once
# with AddressSanitizer and UndefinedBehaviorSanitizer; then fuzzes every fuzz target
# briefly and plays the real program in a window under the sanitizers. Each stage says in a
# line what it runs. JOBS sets the parallel jobs (the processors by default).
set -euo pipefail
cd "$(dirname "$0")"
stage() { printf '\n=== test.sh: %s\n' "$*"; }

stage "set-up: the packages of the build and the test tools (setup.sh test)"
bash ./setup.sh test
jobs=${JOBS:-$(nproc)}

stage "plain build in build/: the program, the tests and the benchmarks, then every test (ctest)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DXUHOPSI_TESTS=ON -DXUHOPSI_BENCH=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600

stage "ASan and UBSan build in build-asan/, then every test under the sanitizers (ctest)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DXUHOPSI_SANITIZE=ON -DXUHOPSI_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 900

stage "fuzz build in build-fuzz/ (clang-16, libFuzzer, ASan, UBSan), each target fuzzed 25 s"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-16 \
  -DCMAKE_CXX_COMPILER=clang++-16 -DXUHOPSI_FUZZ=ON -DXUHOPSI_WINDOW=OFF -DXUHOPSI_BENCH=OFF
cmake --build build-fuzz -j"$jobs" --target fuzz_programs
bash tests/fuzz/fuzz_briefly.sh build-fuzz 25

stage "the real program under Xvfb, played by xdotool, with ASan and UBSan"
bash tests/window/with_xvfb.sh bash tests/session/sanitizer_session.sh \
  build-asan/program/xuhopsi build-asan/data/files

stage "ThreadSanitizer build of the program in build-tsan/, played the same way"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DXUHOPSI_TSAN=ON -DXUHOPSI_TESTS=OFF \
  -DXUHOPSI_BENCH=OFF
cmake --build build-tsan -j"$jobs" --target xuhopsi
bash tests/window/with_xvfb.sh bash tests/session/sanitizer_session.sh \
  build-tsan/program/xuhopsi build/data/files

stage "all stages passed"
