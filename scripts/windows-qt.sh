#!/usr/bin/env bash
# Builds Qt Core, Gui and Widgets and the Windows platform plugin for 64-bit
# Windows from Debian's own qt6-base source, with
# mingw-w64 (posix threads) and Debian's Qt host tools, and installs it into
# a cache outside the clone. The cache is keyed by the source's version, the
# cross compiler's and the recipe below, so a second run only prints the
# prefix. Prints the install prefix on its last line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${MIRUTANA_JOBS:-2}"

# The host tools (moc, rcc) must be the same Qt version as the source.
version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
toolchain="$(dpkg-query -W -f='${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev | paste -sd_)"
recipe=4 # raise when the configure line below changes
key="qt6-base-${version}-mingw-${toolchain}-r${recipe}"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/mirutana/windows"
prefix="$cache/$key"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache/sources"
work="$(mktemp -d "$cache/build.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Debian's source packages; deb-src may be switched off on a fresh machine.
# Then each `deb` entry of the machine's own apt sources is copied as a
# `deb-src` entry, so the source comes from the archive the machine uses.
source_entries() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"
  done
}
source_stanzas() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # One deb822 stanza per paragraph: keep those that are enabled and have
    # `deb` among their types, typed `deb-src` alone.
    awk 'BEGIN { RS = ""; FS = "\n" }
      {
        out = ""; binary = 0; enabled = 1
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^#/) continue
          if ($i ~ /^Types:/) { if ($i ~ /[[:space:]]deb([[:space:]]|$)/) binary = 1; continue }
          if ($i ~ /^Enabled:[[:space:]]*no/) enabled = 0
          out = out $i "\n"
        }
        if (binary && enabled) printf "Types: deb-src\n%s\n", out
      }' "$f"
  done
}
(cd "$cache/sources" && [ -f "qt6-base_${version}.dsc" ] ||
  apt-get source --download-only "qt6-base=$version" >&2) || {
  echo "Enabling source packages from the machine's own apt sources" >&2
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  source_entries | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/mirutana-src.list >/dev/null
  source_stanzas | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/mirutana-src.sources >/dev/null
  # An archive without sources only warns; the fetch below says if it failed.
  "${sudo_cmd[@]}" apt-get update -qq >&2 || true
  (cd "$cache/sources" && apt-get source --download-only "qt6-base=$version" >&2)
}
# Installed where it stays: Qt's CMake files keep some absolute paths.
rm -rf "$prefix"
dpkg-source -x "$cache/sources/qt6-base_${version}.dsc" "$work/src" >&2

# Core, Gui, Widgets and the Windows platform plugin. Every other module and
# every feature that needs a library Debian does not build for Windows is
# off; PNG, FreeType and HarfBuzz come from Qt's own copies, and the fonts
# from Windows itself (no fontconfig). Tablet events, OpenGL, Vulkan,
# Direct2D and JPEG the drill does not use; OpenGL is switched off as a
# whole (with FEATURE_opengl alone, the Windows plugin still asks for the
# dynamically loaded OpenGL and does not compile). Without Direct2D,
# DirectWrite is off too: Qt Gui leaves out its DirectWrite font database
# then, which the Windows plugin would still ask for; the fonts come through
# GDI, as Qt does by default. ccache, when there, makes a
# build after a change of recipe mostly hits.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$work"
fi
cmake -S "$work/src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DBUILD_WITH_PCH=OFF \
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_png=ON -DFEATURE_system_png=OFF \
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_fontconfig=OFF \
  -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF -DFEATURE_tabletevent=OFF \
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF \
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_glib=OFF -DFEATURE_system_zlib=OFF \
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
  -DFEATURE_sql_sqlite=OFF "${launcher[@]}" >&2
cmake --build "$work/build" -j"$jobs" >&2
cmake --install "$work/build" >&2

touch "$prefix/.complete"
echo "$prefix"
