#!/usr/bin/env bash
# Installs what is needed, builds tissage and starts it from its application folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTISSAGE_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)" --target tissage
# Window placement and shaping need X11; on a Wayland desktop this runs through XWayland.
export QT_QPA_PLATFORM=xcb
exec build/tissage "$@"
