# Sourced by the scripts that drive the real program under a virtual X server.
#
# main_window prints "X Y" of the program's main window once it is on the screen, or
# nothing. The main window is told apart by what identifies it: its title, the
# program's name, and its size, 808 x 638 pixels. Never "the first visible window of the
# program": a slow start (the sanitized build on a busy machine) maps other windows of
# the program first, the wait window while the outline is traced and the short message
# window, and clicks placed from one of those land beside the buttons.
main_window() {
  local w
  for w in $(xdotool search --onlyvisible --name '^tissage$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)" || continue
    if [ "${WIDTH:-}" = 808 ] && [ "${HEIGHT:-}" = 638 ]; then
      echo "$X $Y"
      return
    fi
  done
}

# Waits up to 10 seconds for the main window; sets X and Y to its place.
wait_for_main_window() {
  local place=""
  for _ in $(seq 200); do
    place=$(main_window)
    [ -n "$place" ] && break
    sleep 0.05
  done
  [ -n "$place" ] || return 1
  read -r X Y <<<"$place"
}

# What is on the screen, for a failure's report (in a subshell: X and Y stay as they are).
describe_windows() (
  echo "--- windows on the screen:"
  for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)" || continue
    echo "  \"$(xdotool getwindowname "$w" 2>/dev/null)\" ${WIDTH}x${HEIGHT} at $X,$Y"
  done
)
