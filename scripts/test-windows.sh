#!/usr/bin/env bash
# Builds the drill's rules, its file layer and their tests for 64-bit Windows
# and runs them under Wine, headless, in Japanese (code page 932):
#  1. with no record drive and no share, every rules, records and platform
#     test;
#  2. with A: and \\fileserver\kiroku\ mapped to temporary folders, the
#     worked example through the drill onto them, and every other test
#     again, which must leave nothing there.
# Qt Core for Windows is built once from Debian's source and cached
# (scripts/windows-qt-core.sh). Needs no display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-windows"
start=$SECONDS
bash "$root/scripts/install-deps.sh"

# Wine takes its code page from the locale: ja_JP.UTF-8 gives 932.
if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi

qt="$(bash "$root/scripts/windows-qt-core.sh" | tail -n 1)"
echo "Qt Core for Windows: $qt ($((SECONDS - start)) s)"

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_PREFIX_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  -DMIRUTANA_GUI=OFF -DMIRUTANA_BENCH=OFF -DMIRUTANA_WERROR=ON "${launcher[@]}"
cmake --build "$build" -j"${MIRUTANA_JOBS:-$(nproc)}"
echo "Built for Windows ($((SECONDS - start)) s)"

# A Wine of our own in a temporary folder: no display, no Mono or Gecko
# installers, no messages. The tests find Qt's and the compiler's DLLs on
# WINEPATH.
scratch="$(mktemp -d)"
export WINEPREFIX="$scratch/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
wine_dir() { printf 'Z:%s' "${1//\//\\}"; }
gcc_dir="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
export WINEPATH="$(wine_dir "$qt/bin");$(wine_dir "$gcc_dir");$(wine_dir /usr/x86_64-w64-mingw32/lib)"
wineboot --init >/dev/null 2>&1
wineserver -w

# 1. No drive but Wine's own C: and Z:.
rm -f "$WINEPREFIX/dosdevices/a:" "$WINEPREFIX/dosdevices/b:"
rm -rf "$WINEPREFIX/dosdevices/unc"
before="$scratch/before" after="$scratch/after"
listing() { (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | sort); }
# The tests leave nothing behind on C:, in the profile nor in their
# temporary folders.
nothing_left_on_c() {
  listing >"$after"
  if ! diff "$before" "$after"; then
    echo "The tests left files on Wine's C: drive (above)" >&2
    exit 1
  fi
}
listing >"$before"
(cd "$build" && ctest --output-on-failure --timeout 900 -LE windows_drives)
nothing_left_on_c

# 2. A: and the share, each a temporary folder.
mkdir -p "$scratch/a" "$scratch/kiroku" "$WINEPREFIX/dosdevices/unc/fileserver"
ln -s "$scratch/a" "$WINEPREFIX/dosdevices/a:"
ln -s "$scratch/kiroku" "$WINEPREFIX/dosdevices/unc/fileserver/kiroku"
# Every test again: only the Windows-paths test may write there, and it
# takes away what it wrote.
(cd "$build" && MIRUTANA_TEMPORARY_DRIVES=1 MIRUTANA_CODE_PAGE=932 \
  ctest --output-on-failure --timeout 900)
left="$(find "$scratch/a" "$scratch/kiroku" -mindepth 1)"
if [ -n "$left" ]; then
  echo "Files left on A: or the share: $left" >&2
  exit 1
fi
nothing_left_on_c
echo "Windows tests passed in $((SECONDS - start)) s"
