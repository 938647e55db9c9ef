#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running tissage need, and makes
# the French locale the tests run under a second time when the machine lacks it.
# Idempotent, and quiet when everything is already there.
set -euo pipefail
packages=(
  cmake ninja-build g++ clang clang-format make pkg-config
  qt6-base-dev qt6-serialport-dev libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation xvfb xauth xdotool imagemagick openbox xfwm4 kwin-x11 mutter trayer fvwm3 fvwm i3-wm herbstluftwm dbus-daemon
  locales
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Most weavers have a French desktop: a decimal comma, and Qt takes the desktop's locale.
# "locale -a" names it fr_FR.utf8.
if ! locale -a 2>/dev/null | grep -qix 'fr_FR\.utf-\?8'; then
  echo "Making the locale fr_FR.UTF-8"
  $SUDO localedef -i fr_FR -c -f UTF-8 -A /usr/share/locale/locale.alias fr_FR.UTF-8
fi
