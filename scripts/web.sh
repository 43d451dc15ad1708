#!/usr/bin/env bash
# Builds the game for the web: a folder that any static web server serves, build/web/site/ (our
# page, quarnel.js, quarnel.wasm and quarnel.data with the game's files). Serve it and open it in
# a phone's browser, e.g. `python3 -m http.server -d build/web/site 8000`.
# Installs Debian's emscripten, builds the libraries once into a cache outside the clone
# (scripts/web_libs.sh), and packs the files of the native build tree QUARNEL_NATIVE_BUILD
# (build/release, built first: it renders the pictures, sounds and fonts) and content/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/install_missing.sh emscripten dpkg-dev
# Emscripten's tools find their node modules (acorn) among Debian's.
export NODE_PATH=/usr/share/nodejs
jobs=$(scripts/build_jobs.sh)

native="${QUARNEL_NATIVE_BUILD:-build/release}"
if [[ ! -f $native/CMakeCache.txt ]]; then
    cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARNEL_WERROR=ON
fi
cmake --build "$native" -j "$jobs"

prefix=$(scripts/web_libs.sh)
mkdir -p build/web
PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUARNEL_WERROR=ON -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DQUARNEL_WEB_ASSETS="$(realpath "$native/assets")" > build/web/configure.log ||
    { cat build/web/configure.log; exit 1; }
PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" cmake --build build/web -j "$jobs"
echo "The web build is in build/web/site/:"
for f in build/web/site/quarnel.{wasm,js,data}; do
    echo "  $(basename "$f"): $(stat -c %s "$f") bytes, $(gzip -9 -c "$f" | wc -c) gzipped"
done
