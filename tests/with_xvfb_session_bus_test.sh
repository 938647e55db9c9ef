#!/usr/bin/env bash
# What runs under tests/with_xvfb.sh finds no desktop bus to launch or reach: a session bus
# address is set (none set, with a display, makes libdbus fork a launcher), and it leads
# nowhere, whatever address the calling desktop had.
#
#   tests/with_xvfb_session_bus_test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for outer in unset "unix:path=/run/user/$(id -u)/bus"; do
  if [ "$outer" = unset ]; then
    run=(env -u DBUS_SESSION_BUS_ADDRESS)
  else
    run=(env "DBUS_SESSION_BUS_ADDRESS=$outer")
  fi
  "${run[@]}" "$here/with_xvfb.sh" bash -c '
    address=${DBUS_SESSION_BUS_ADDRESS:-}
    case "$address" in
      "") echo "no session bus address: libdbus would launch a bus"; exit 1 ;;
      *autolaunch:*) echo "the address launches a bus: $address"; exit 1 ;;
      unix:path=*) ;;
      *) echo "an address of another kind: $address"; exit 1 ;;
    esac
    [ "$address" != "$1" ] || { echo "the calling desktop'"'"'s bus is reached: $address"; exit 1; }
    socket=${address#unix:path=}
    [ ! -e "$socket" ] || { echo "a bus answers at $socket"; exit 1; }
  ' check "$outer" || { echo "with_xvfb_session_bus_test: failed with the outer address $outer"; exit 1; }
done
echo "with_xvfb_session_bus_test: no bus to look for"
