#!/usr/bin/env bash
# The real program under a virtual X server, as a weaver would see it: a copy of the
# program in a scratch application folder with a saved project and a fake loom on
# Data/COM1. Takes a screenshot of the screen, then clicks Resume and Start as a weaver
# would and checks that the loom receives the pick after the saved one.
#
#   tests/app/run_under_xvfb.sh BUILD_FOLDER SCREENSHOT.png
set -euo pipefail
build=$(cd "$1" && pwd)
shot=$2
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "run_under_xvfb: $tool is missing (scripts/setup-debian.sh)"; exit 1; }
done

# The program must draw on the virtual X server, whatever platform the other tests run on
# (scripts/test.sh exports the offscreen one).
unset QT_QPA_PLATFORM

# In the sanitized build the program's exit is checked for leaks, with the options and the
# suppressions scripts/test.sh exports: the session fails when the program ends with a
# leak report.
work=$(mktemp -d /tmp/tissage-xvfb-XXXXXX)
loom_pid=""
cleanup() {
  exec 3>&- 2>/dev/null || true
  [ -n "$loom_pid" ] && kill "$loom_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp "$build/tissage" "$work/"
cp -r "$build/Dessins Boutons" "$work/"
mkdir "$work/Data"
printf '[LIFTPLAN]\r\n1=1,3\r\n2=2\r\n3=3,4\r\n4=1,2,4\r\n' >"$work/Data/Quatre.wif"
"$build/tests/app/make_saved_project" "$work" "$work/Data/Quatre.wif" 2

# The fake loom reads its requests from a pipe held open here, and logs every pick.
mkfifo "$work/loom-requests"
"$build/tests/link/fake_loom" "$work" --harnesses 24 --port 1 <"$work/loom-requests" >"$work/loom.log" 2>&1 &
loom_pid=$!
exec 3>"$work/loom-requests"
for _ in $(seq 100); do [ -L "$work/Data/COM1" ] && break; sleep 0.05; done
[ -L "$work/Data/COM1" ] || { echo "run_under_xvfb: the fake loom made no Data/COM1"; cat "$work/loom.log"; exit 1; }

session=0
"$here/../with_xvfb.sh" -s 1280x1024x24 bash "$here/xvfb_session.sh" "$work" "$shot" || session=$?

echo "--- the fake loom received:"
cat "$work/loom.log"
[ "$session" -eq 0 ] || exit "$session"
# Saved at pick 2: Start goes on with pattern pick 3, harnesses 3 and 4.
grep -q "^pick 1: 3 4$" "$work/loom.log" || { echo "run_under_xvfb: the loom did not receive pick 3"; exit 1; }
echo "run_under_xvfb: 1 passed, 0 failed"
