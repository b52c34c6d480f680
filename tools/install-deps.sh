#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# Installs only what is missing; says plainly when it cannot.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format
  zlib1g-dev
  fonts-noto-cjk fonts-dejavu-core
  # The test that draws through the graphics card runs in a virtual X
  # display with Mesa's software OpenGL and OpenGL ES.
  xvfb xauth libgl1-mesa-dri libglx-mesa0 libegl-mesa0 libgles2
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=sudo
  else
    echo "These packages are missing and this user cannot install them: ${missing[*]}" >&2
    echo "Run this script as root, or install them with: apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
else
  SUDO=
fi
if ! command -v apt-get >/dev/null 2>&1; then
  echo "apt-get is not available; install these packages by hand: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}"
