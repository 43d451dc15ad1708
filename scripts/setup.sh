#!/usr/bin/env bash
# Installs the Debian packages the game needs, and the art's npm packages, when any is missing.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-comic-neue fonts-wqy-microhei
  python3 python3-fonttools librsvg2-bin)
command -v npm > /dev/null || packages+=(npm)  # any npm will do (Debian's, or one that came with Node.js)
"$(dirname "$0")/install_missing.sh" "${packages[@]}"
# The free icon set the icons are drawn from (art/package.json), at the locked version.
art=$(cd "$(dirname "$0")/../art" && pwd)
if [[ ! -f $art/node_modules/@iconify-json/game-icons/icons.json ]]; then
  npm ci --prefix "$art" --no-audit --no-fund
fi
