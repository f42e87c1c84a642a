#!/usr/bin/env bash
# Installs the Debian 12 packages that a task needs; does nothing when all is there.
#   bash setup.sh play   building and playing the game (run.sh)
#   bash setup.sh test   that, and the test tools (test.sh)
# Runs apt-get as root, or through sudo.
set -euo pipefail
# The compiler and build tools, the window (freeglut, GLEW, OpenGL), sound and error box
# (SDL2), the console font the glyphs are made from, and the X fonts the error box draws in.
play=(cmake g++ make pkg-config freeglut3-dev libglew-dev libsdl2-dev libgl1-mesa-dri
  console-data gzip xfonts-base)
# The fuzz build's compilers, GoogleTest and Google Benchmark, an X server of its own with
# the tools that drive it and read its screen, valgrind and the acceptance tests' python.
test=(clang libclang-rt-14-dev clang-16 libclang-rt-16-dev libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-apps x11-utils imagemagick valgrind python3)
case ${1:-} in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  *)
    echo "usage: bash setup.sh play|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
((${#missing[@]})) || exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "setup.sh: installing ${missing[*]} needs root: run it as root or install sudo" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update
# env, not a variable before sudo: sudo would drop it, and console-data would ask questions.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"
