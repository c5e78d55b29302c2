#!/usr/bin/env bash
# Builds the drill for 64-bit Windows (its window on Qt Gui and Widgets,
# its installer and zip in build-windows/dist) with the rules, the file
# layer and their tests, and runs them under Wine in Japanese (code page
# 932):
#  1. with no record drive and no share, every rules, records and platform
#     test;
#  2. with A: and \\fileserver\kiroku\ mapped to temporary folders, the
#     worked example through the drill onto them, and every other test
#     again, which must leave nothing there;
#  3. the installer in a fresh Wine prefix on a virtual X screen: a silent
#     installation, the worked example through the installed drill's window
#     onto A: and the share, the record viewer, the quit question, a silent
#     uninstallation (tests/windows/installed_drill.py).
# Qt for Windows is built once from Debian's source and cached
# (scripts/windows-qt.sh). MIRUTANA_WINDOWS_SCREENSHOT=FILE.png keeps a
# picture of the installed drill's window.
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

qt="$(bash "$root/scripts/windows-qt.sh" | tail -n 1)"
echo "Qt for Windows: $qt ($((SECONDS - start)) s)"

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_PREFIX_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  -DMIRUTANA_GUI=ON -DMIRUTANA_WIDGETS_ONLY=ON -DMIRUTANA_BENCH=OFF -DMIRUTANA_WERROR=ON "${launcher[@]}"
cmake --build "$build" -j"${MIRUTANA_JOBS:-$(nproc)}"
echo "Built for Windows ($((SECONDS - start)) s)"
installer="$(ls "$build"/dist/mirutana-*-setup.exe)"
size=$(stat -c %s "$installer")
echo "The installer: $installer, $((size / 1024)) KiB; the zip: $(ls "$build"/dist/mirutana-*-windows.zip)"
# The school's download: within 25 MB.
if [ "$size" -gt $((25 * 1024 * 1024)) ]; then
  echo "The installer is larger than 25 MB" >&2
  exit 1
fi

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
echo "Windows tests passed ($((SECONDS - start)) s)"

# 3. The installer and the installed drill, in a Wine prefix of their own.
# The lesson they replay is drawn by the program's own random source for the
# seed the held clock gives (tests/windows/WorkedExamplePlan.cpp).
wine "$build/tests/windows/worked_example_plan.exe" "$(wine_dir "$scratch/plan.REC")"
wineserver -w
screenshot=()
if [ -n "${MIRUTANA_WINDOWS_SCREENSHOT:-}" ]; then screenshot=("--screenshot=$MIRUTANA_WINDOWS_SCREENSHOT"); fi
(unset WINEPREFIX WINEPATH && python3 "$root/tests/windows/installed_drill.py" "$installer" "$scratch/plan.REC" \
  "$root/tests/fixtures/worked-example.REC" "${screenshot[@]}")
echo "Windows tests and the installed drill passed in $((SECONDS - start)) s"
