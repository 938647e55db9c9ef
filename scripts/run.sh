#!/usr/bin/env bash
# Installs what is needed, builds tissage, installs it into the weaver's application folder
# and starts it from there.
#
#   scripts/run.sh [APPLICATION_FOLDER]
#
# The application folder is the one given, else $TISSAGE_FOLDER, else ~/tissage. Its Data/
# holds the weaver's saved project, settings, port links and patterns: installing again
# after a rebuild only adds the sample files that are missing there, so nothing of the
# weaver's is lost by deleting or cleaning the build.
set -euo pipefail
folder=${1:-${TISSAGE_FOLDER:-$HOME/tissage}}
# A relative folder is taken from where the script was started.
case $folder in
  /*) ;;
  *) folder=$PWD/$folder ;;
esac
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
# A build folder of its own: the tests' build/ is configured with the benchmarks.
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTISSAGE_BENCH=OFF >/dev/null
cmake --build build-run -j "$(nproc)" --target tissage
first=true
[ -e "$folder" ] && first=false
cmake --install build-run --prefix "$folder" >/dev/null
echo "tissage: application folder $folder"
# Before, the build folder was the application folder: say where an earlier saved project is.
if $first && [ -e build/Data/Resume.Tis ]; then
  echo "tissage: build/Data/ holds the saved project and settings of earlier runs; to weave on"
  echo "         from there, copy them: cp -a \"$PWD/build/Data/.\" \"$folder/Data/\""
fi
# Window placement and shaping need X11; on a Wayland desktop this runs through XWayland.
export QT_QPA_PLATFORM=xcb
exec "$folder/tissage"
