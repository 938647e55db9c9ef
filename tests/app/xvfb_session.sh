#!/usr/bin/env bash
# Inside the virtual X server: starts the program from its folder, waits for its window,
# takes the screenshot, then clicks Resume, Start and, once the loom has its pick, takes a
# second screenshot ("-weaving") and clicks Stop and Quit. Button centres are in pixels
# from the window's top-left corner.
set -euo pipefail
work=$1
shot=$2
cd "$work"
./tissage >"$work/tissage.log" 2>&1 &
pid=$!
wid=""
for _ in $(seq 200); do
  # The main window by its width: the wait window shows first, while the start-up works.
  for w in $(xdotool search --onlyvisible --class tissage 2>/dev/null || true); do
    [ "$(xdotool getwindowgeometry --shell "$w" | grep WIDTH=)" = WIDTH=808 ] && wid=$w
  done
  [ -n "$wid" ] && break
  sleep 0.05
done
[ -n "$wid" ] || { echo "xvfb_session: no window"; cat "$work/tissage.log"; kill "$pid"; exit 1; }
sleep 1
import -window root "$shot"
eval "$(xdotool getwindowgeometry --shell "$wid")"
click() {
  xdotool mousemove "$((X + $1))" "$((Y + $2))" click 1
  sleep 0.5
}
click 270 589 # Resume (button 3)
click 69 544  # Start (button 10)
for _ in $(seq 400); do grep -q "^pick" "$work/loom.log" && break; sleep 0.05; done
sleep 0.5
import -window root "${shot%.png}-weaving.png"
click 183 544 # Stop (button 9)
# On a busy machine a click that arrives while the program is still closing the port
# after Stop can miss Quit; clicking it again is harmless, so try a few times.
for _ in 1 2 3 4 5; do
  kill -0 "$pid" 2>/dev/null || break
  click 677 34 # Quit (button 0)
  for _ in $(seq 80); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
done
if kill -0 "$pid" 2>/dev/null; then
  echo "xvfb_session: the program did not quit"
  kill "$pid"
  exit 1
fi
