#!/usr/bin/env bash
# Builds Qt Core for 64-bit Windows from Debian's own qt6-base source, with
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
recipe=1 # raise when the configure line below changes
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
(cd "$cache/sources" && [ -f "qt6-base_${version}.dsc" ] ||
  apt-get source --download-only "qt6-base=$version" >&2) || {
  echo "Enabling Debian's source packages" >&2
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/mirutana-debian-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  "${sudo_cmd[@]}" apt-get update -qq >&2
  (cd "$cache/sources" && apt-get source --download-only "qt6-base=$version" >&2)
}
# Installed where it stays: Qt's CMake files keep some absolute paths.
rm -rf "$prefix"
dpkg-source -x "$cache/sources/qt6-base_${version}.dsc" "$work/src" >&2

# Qt Core only: every other module and every feature that needs a library
# Debian does not build for Windows is off.
cmake -S "$work/src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DBUILD_WITH_PCH=OFF \
  -DFEATURE_gui=OFF -DFEATURE_widgets=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF \
  -DFEATURE_xml=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
  -DFEATURE_glib=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_sql_sqlite=OFF >&2
cmake --build "$work/build" -j"$jobs" >&2
cmake --install "$work/build" >&2

touch "$prefix/.complete"
echo "$prefix"
