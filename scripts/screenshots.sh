#!/bin/sh
# Takes the README's screenshots from the real program on a virtual X
# screen: the start screen, and the bands at work (band 1 on a problem,
# band 2 on its level menu, band 3 still signing in).
#
#   scripts/screenshots.sh [build folder] [output folder]
#
# Needs xvfb-run, xdotool and ImageMagick's import.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$root/docs/images}
program=$build/src/mirutana
[ -x "$program" ] || { echo "no program at $program; build it first" >&2; exit 1; }
mkdir -p "$out"

if [ -z "${MIRUTANA_IN_XVFB:-}" ]; then
    # Record files go to a throw-away data folder, not the user's.
    data=$(mktemp -d)
    trap 'rm -rf "$data"' EXIT
    MIRUTANA_IN_XVFB=1 XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data/config \
        xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build" "$out"
    # The same classroom in full screen on a 1920 x 1080 monitor.
    MIRUTANA_IN_XVFB=large XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data/config \
        xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build" "$out"
    exit
fi

if [ "$MIRUTANA_IN_XVFB" = large ]; then
    "$program" --fullscreen &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    window=$(xdotool search --sync --onlyvisible --name "ミルタナ" | head -1)
    # Without a window manager nobody makes the window full screen: make it
    # the screen's size as one would.
    xdotool windowmove "$window" 0 0 windowsize "$window" 1920 1080
    sleep 1
    # The drill at 1080 / 740 of its size, in the middle of the screen.
    click() { # canvas x, canvas y (the drill's own pixels)
        xdotool mousemove $(awk -v x="$1" -v y="$2" 'BEGIN {
            s = 1080 / 740; m = int((1920 - int(1024 * s + 0.5)) / 2);
            printf "%d %d", m + (x + 8) * s, (y + 2) * s }') click 1
        sleep 0.3
    }
    click $(( 8 + 184 + 100 )) $(( 48 + 116 + 22 ))   # band 1's name box
    xdotool type --delay 80 "Sakura"
    click $(( 8 + 584 + 74 )) $(( 48 + 112 + 22 ))    # スタート
    sleep 0.5
    click $(( 8 + 44 + 150 )) $(( 48 + 88 + 18 ))     # レベル3
    click $(( 32 + 36 * 1 + 18 )) $(( 200 + 18 ))     # 1
    click $(( 32 + 360 + 18 )) $(( 200 + 18 ))        # .
    click $(( 32 + 36 * 5 + 18 )) $(( 200 + 18 ))     # 5
    click $(( 8 + 184 + 100 )) $(( 268 + 116 + 22 ))  # band 2's name box
    xdotool type --delay 80 "Haruto"
    click $(( 8 + 584 + 74 )) $(( 268 + 132 + 22 ))   # スタート
    sleep 1
    import -window root "$out/fullscreen.png"
    kill $pid
    exit
fi

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

xdotool search --sync --onlyvisible --name "ミルタナ" >/dev/null
sleep 1

# Without a window manager the window's client area starts at the screen's
# top-left corner and the canvas at (8, 2) in it.
click() { # canvas x, canvas y
    xdotool mousemove $(( $1 + 8 )) $(( $2 + 2 )) click 1
    sleep 0.3
}
shot() {
    import -window root -crop 1024x740+0+0 +repage "$out/$1"
}

shot start.png

# Band 1: name, 10 problems, start, level 3, then a started answer.
click $(( 8 + 184 + 100 )) $(( 48 + 116 + 22 ))   # name box
xdotool type --delay 80 "Sakura"
click $(( 8 + 428 + 20 + 30 )) $(( 48 + 76 + 92 + 12 ))   # １０問
click $(( 8 + 584 + 74 )) $(( 48 + 112 + 22 ))   # スタート
sleep 0.5
click $(( 8 + 44 + 150 )) $(( 48 + 88 + 18 ))    # レベル3
# Three wrong answers to the first problem: a × in the score line.
for attempt in 1 2 3; do
    click $(( 32 + 36 * 0 + 18 )) $(( 200 + 18 ))  # 0
    click $(( 500 + 40 )) $(( 200 + 20 ))          # ﾁｪｯｸ
    sleep 2.5                                       # the mark's flash
done
click $(( 32 + 36 * 0 + 18 )) $(( 200 + 18 ))    # 0
click $(( 32 + 360 + 18 )) $(( 200 + 18 ))       # .
click $(( 32 + 36 * 8 + 18 )) $(( 200 + 18 ))    # 8

# Band 2: signed in, on its level menu.
click $(( 8 + 184 + 100 )) $(( 268 + 116 + 22 ))
xdotool type --delay 80 "Haruto"
click $(( 8 + 584 + 74 )) $(( 268 + 132 + 22 ))
sleep 1

shot problem.png
kill $pid
echo "screenshots in $out"
