#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when they are missing;
# packages named as arguments are added to the list. Xvfb is the virtual display the window
# runs of the tests play in.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ca-certificates clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev libpng-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  # Opened by the program while it runs, not linked: at the first request, sound and drawing.
  libcurl4 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0
  fonts-wqy-microhei fonts-dejavu-core
  xvfb
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
