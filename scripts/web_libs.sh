#!/usr/bin/env bash
# Builds SDL2, SDL2_image, freetype, SDL2_ttf and SDL2_mixer for WebAssembly from Debian's own
# source packages, once, into a cache outside the clone; prints the install prefix.
# QUARNEL_WEB_CACHE moves the cache; a library is built again when emscripten or its options change.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cache="${QUARNEL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quarnel-web}"
jobs="${QUARNEL_JOBS:-$("$here/build_jobs.sh")}"
prefix="$cache/prefix"
export NODE_PATH=/usr/share/nodejs  # emscripten's tools find acorn among Debian's node modules
emcc_version=$(emcc --version | sed -n 1p)
mkdir -p "$cache/src" "$cache/build" "$prefix"

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)

# A deb-src entry for each deb entry of Debian's sources, so that apt-get source finds the packages.
ensure_deb_src() {
    local sources=/etc/apt/sources.list.d/debian.sources
    local src_list=/etc/apt/sources.list.d/quarnel-deb-src.sources
    grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/ && return
    if [[ -f $sources ]]; then
        sed 's/^Types: deb$/Types: deb-src/' "$sources" | "${sudo_cmd[@]}" tee "$src_list" > /dev/null
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/quarnel-deb-src.list > /dev/null
    fi
    "${sudo_cmd[@]}" apt-get update -qq
}

# The unpacked source folder of a Debian source package.
source_dir() {
    local package=$1
    local dir
    dir=$(find "$cache/src/$package" -mindepth 1 -maxdepth 1 -type d 2> /dev/null | head -1)
    if [[ -z $dir ]]; then
        ensure_deb_src
        rm -rf "$cache/src/$package" && mkdir -p "$cache/src/$package"
        (cd "$cache/src/$package" && apt-get source -qq --only-source "$package" > /dev/null)
        dir=$(find "$cache/src/$package" -mindepth 1 -maxdepth 1 -type d | head -1)
    fi
    echo "$dir"
}

# Configures, builds and installs one CMake project into the prefix, unless built with this key.
build_library() {
    local package=$1
    shift
    local stamp="$prefix/.built-$package"
    local stamp_key
    stamp_key="$emcc_version $*"
    [[ -f $stamp && $(cat "$stamp") == "$stamp_key" ]] && return
    local dir
    dir=$(source_dir "$package")
    echo "web_libs: building $package from $(basename "$dir")" >&2
    rm -rf "$cache/build/$package"
    emcmake cmake -S "$dir" -B "$cache/build/$package" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" > "$cache/build/$package.log" 2>&1 ||
        { tail -30 "$cache/build/$package.log" >&2; return 1; }
    { cmake --build "$cache/build/$package" -j "$jobs" && cmake --install "$cache/build/$package"; } \
        >> "$cache/build/$package.log" 2>&1 || { tail -30 "$cache/build/$package.log" >&2; return 1; }
    echo "$stamp_key" > "$stamp"
}

build_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build_library freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# Pictures through the bundled stb_image; PNG saving through the bundled miniz.
build_library libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
build_library libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# OGG through the bundled stb_vorbis, MP3 through the bundled dr_mp3.
build_library libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF

# The static builds install no pkg-config files of their own; the game's build finds them so.
write_pc() {
    local name=$1 requires=$2
    cat > "$prefix/lib/pkgconfig/$name.pc" << EOF
prefix=$prefix
Name: $name
Description: $name for WebAssembly
Version: 2
Requires: sdl2 $requires
Libs: -L\${prefix}/lib -l$name
Cflags: -I\${prefix}/include/SDL2
EOF
}
write_pc SDL2_image ""
write_pc SDL2_ttf freetype2
write_pc SDL2_mixer ""

# The game's JSON library is header-only: its headers and CMake package go into the prefix too.
if [[ ! -d $prefix/share/cmake/nlohmann_json ]]; then
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    cp -r /usr/include/nlohmann "$prefix/include/"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
fi
echo "$prefix"
