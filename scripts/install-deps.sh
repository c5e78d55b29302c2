#!/usr/bin/env bash
# Installs the Debian 12 packages that the drill needs to build, run and be
# tested; packages already present are left alone.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config dpkg-dev file
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-multimedia-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  # the summary reads handed-in zips
  libarchive-dev
  clang libclang-rt-14-dev
  # run: Qt's platform plugins and Japanese fonts
  qt6-qpa-plugins libqt6svg6 libqt6multimedia6 fonts-ipafont-gothic fonts-ipafont-mincho
  # tests: a real X server, input, the clipboard and screenshots; the
  # end-to-end scripts; the package's validators and its library check;
  # a FUSE mount that, like a school's file server, sends no change notices
  xvfb xauth xdotool x11-utils xclip imagemagick python3 bindfs
  desktop-file-utils appstream binutils
  # the summary's PDF read back as text and pictures
  poppler-utils
  # the Windows build (scripts/test-windows.sh): the cross compiler, Google
  # Test's source, Wine and the Japanese locale; the installer (NSIS), the
  # artwork as PNG (librsvg2-bin, below), and a clock the window test holds
  # (faketime)
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev googletest perl wine wine64 locales nsis faketime
  # the web edition: the rules as WebAssembly, the page's build and its
  # tests in the three engines Debian has (Chromium, Firefox ESR, and
  # WebKitGTK through its WebDriver, on Xvfb); the summary's print in
  # WebKitGTK, driven through its GObject bindings
  emscripten node-acorn chromium librsvg2-bin firefox-esr webkit2gtk-driver python3-gi gir1.2-webkit2-4.1
)

missing=()
# Node.js with npm: Debian's, unless a Node.js that brings its own npm is
# there already (Debian's npm package would not install beside it).
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
