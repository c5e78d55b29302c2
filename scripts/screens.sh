#!/usr/bin/env bash
# The drill's screens at fixed states as PNGs, to show that a change which
# should not alter the look leaves every pixel as it was: the desktop window
# (tests/screens/drill_screens, Qt's offscreen platform) and the web page
# and the teacher's summary in Chromium (web/screens.mjs), on a held clock
# and a fixed random series, at 1024 x 740 (the one-band page also on a
# phone's screen).
#
#   scripts/screens.sh [--no-build] OUTPUT_FOLDER
#       builds what is needed (build/ and build-web/ of this tree, unless
#       --no-build), then writes desktop-*.png and page-*.png
#   scripts/screens.sh --compare BEFORE AFTER
#       compares the pictures of two such folders; exits 1 when any picture
#       differs or is missing from one of them
#
# Needs ImageMagick's compare for --compare.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

compare_folders() {
  local before=$1 after=$2 differing=0 name pixels
  [ -d "$before" ] && [ -d "$after" ] || { echo "no folder $before or $after" >&2; return 2; }
  while read -r name; do
    if [ ! -e "$before/$name" ] || [ ! -e "$after/$name" ]; then
      echo "MISSING    $name (only in $([ -e "$before/$name" ] && echo "$before" || echo "$after"))"
      differing=$((differing + 1))
      continue
    fi
    # compare prints the count of differing pixels on stderr; for pictures
    # of different sizes it prints no number.
    pixels=$(compare -metric AE "$before/$name" "$after/$name" null: 2>&1 || true)
    if [ "$pixels" = 0 ]; then
      echo "identical  $name"
    else
      [[ $pixels =~ ^[0-9.e+]+$ ]] || pixels="sizes differ: $(identify -format '%wx%h ' "$before/$name" "$after/$name")"
      echo "DIFFERENT  $name ($pixels pixels)"
      differing=$((differing + 1))
    fi
  done < <( (cd "$before" && ls -- *.png; cd "$after" && ls -- *.png) 2>/dev/null | sort -u)
  if [ "$differing" -gt 0 ]; then
    echo "$differing picture(s) differ"
    return 1
  fi
  echo "all pictures identical"
}

if [ "${1:-}" = --compare ]; then
  [ $# -eq 3 ] || { echo "usage: $0 --compare BEFORE AFTER" >&2; exit 2; }
  compare_folders "$2" "$3"
  exit
fi

build=yes
if [ "${1:-}" = --no-build ]; then build=no; shift; fi
[ $# -eq 1 ] || { echo "usage: $0 [--no-build] OUTPUT_FOLDER | --compare BEFORE AFTER" >&2; exit 2; }
mkdir -p "$1"
out="$(cd "$1" && pwd)"

if [ $build = yes ]; then
  if [ ! -f "$root/build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRUTANA_WERROR=ON \
      $(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake --build "$root/build" --target drill_screens -j2
  bash "$root/scripts/build-web.sh"
fi

rm -f "$out"/desktop-*.png "$out"/page-*.png
# The desktop's own lettering, whatever the caller's locale.
QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 "$root/build/tests/screens/drill_screens" "$out"
(cd "$root/web" && node screens.mjs "$out")
echo "$(ls "$out"/*.png | wc -l) pictures in $out"
