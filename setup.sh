#!/usr/bin/env bash
# Installs what the build, the program and its tests need; does nothing when all is there.
set -euo pipefail
packages=(cmake g++ clang libclang-rt-14-dev clang-16 libclang-rt-16-dev make pkg-config libgtest-dev libbenchmark-dev
  freeglut3-dev libglew-dev libsdl2-dev console-data gzip xvfb xauth xdotool x11-apps x11-utils
  imagemagick xfonts-base libgl1-mesa-dri valgrind python3)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
