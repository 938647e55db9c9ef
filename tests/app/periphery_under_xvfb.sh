#!/usr/bin/env bash
# The main window's periphery under a virtual X server, through the real pointer: help
# bubbles switched on, the pointer on the Open button (lifted, with its bubble beside it:
# the screenshot stays in the build folder for a look), then a drag by the move bar, which
# moves the window by the pointer's travel and puts the re-centre picture in place of the
# bubble button, a click on that picture, which centres the window again, and Quit.
#
#   tests/app/periphery_under_xvfb.sh BUILD_FOLDER SCREENSHOT.png
set -euo pipefail
build=$(cd "$1" && pwd)
shot=$2
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "periphery_under_xvfb: $tool is missing (scripts/setup-debian.sh)"; exit 1; }
done

# The test script selects the offscreen platform for the other tests; this one needs X.
unset QT_QPA_PLATFORM
work=$(mktemp -d /tmp/tissage-periphery-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp "$build/tissage" "$work/"
cp -r "$build/Dessins Boutons" "$work/"
mkdir "$work/Data"

cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
work=$1
shot=$2
. "$3/main_window.sh"
cd "$work"
./tissage >"$work/tissage.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
fail() {
  echo "periphery_under_xvfb: $1"
  describe_windows
  echo "--- the program's output:"
  cat "$work/tissage.log"
  exit 1
}
# Besides the main window: the error window (no settings file yet) and the bubbles.
wait_for_main_window || fail "no main window"
# Centred on 1280 x 1024: 12120 x 9570 twips at 15 twips per pixel.
[ "$X $Y" = "236 193" ] || fail "main window at $X $Y"
sleep 4 # the error window about the missing settings file closes itself
at() { xdotool mousemove "$((X + $1))" "$((Y + $2))"; sleep "${3:-0.3}"; }
backdrop() { at 100 450; }

at 750 130; xdotool click 1; sleep 0.3 # the bubble button
backdrop
at 150 585; at 162 589 1
import -window root "$shot"
# Inside the bubble, above its text: the bubble's sand, not the grey of the backdrop.
pixel=$(convert "$shot" -format '%[fx:int(255*p{517,690}.r)] %[fx:int(255*p{517,690}.b)]' info:)
read -r red blue <<<"$pixel"
[ $((red - blue)) -gt 25 ] || fail "no bubble beside the Open button ($pixel)"

backdrop
at 140 17 # the move bar
xdotool mousedown 1; sleep 0.2
for d in 10 20 40 60 80 100; do at $((140 + d)) $((17 + d / 2)) 0.1; done
xdotool mouseup 1; sleep 0.3
read -r X2 Y2 <<<"$(main_window)"
[ "$X2 $Y2" = "336 243" ] || fail "dragged to $X2 $Y2, not 336 243"
X=$X2; Y=$Y2
import -window root "${shot%.png}-dragged.png"
# The re-centre picture stands where the bubble button stood.
at 752 132; xdotool click 1; sleep 0.5
read -r X3 Y3 <<<"$(main_window)"
[ "$X3 $Y3" = "236 193" ] || fail "re-centred to $X3 $Y3"

# Quit, so that the program ends on its own and, in the sanitized build, is checked for
# leaks at its exit.
X=$X3; Y=$Y3
at 677 34; xdotool click 1
for _ in $(seq 400); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && fail "the program did not quit"
wait "$pid" || fail "the program ended with status $?"
SESSION

"$here/../with_xvfb.sh" -s 1280x1024x24 bash "$work/session.sh" "$work" "$shot" "$here"
echo "periphery_under_xvfb: 1 passed, 0 failed"
