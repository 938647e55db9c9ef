#!/usr/bin/env bash
# A longer fuzz campaign of the engine than the 20 seconds of the test suite:
#
#     scripts/fuzz.sh SECONDS JOBS
#
# runs JOBS fuzzing processes side by side for SECONDS seconds each, under AddressSanitizer
# and UndefinedBehaviorSanitizer (the target of build-san/, configured and built as
# scripts/test.sh does when it is missing). The corpus they grow lies outside the tree, in
# $TISSAGE_FUZZ_CORPUS (by default ~/.cache/tissage/engine-fuzz-corpus), and starts from
# the seed corpus tests/engine/corpus/, which it never writes to. At the end it prints how
# many inputs were run. An input that crashed, leaked or hung is kept and named, and the
# script fails: add it to tests/engine/corpus/ once the fault is mended.
set -euo pipefail
usage="usage: scripts/fuzz.sh SECONDS JOBS"
seconds=${1:?$usage}
jobs=${2:?$usage}
[[ $seconds =~ ^[1-9][0-9]*$ && $jobs =~ ^[1-9][0-9]*$ ]] || { echo "$usage" >&2; exit 2; }
cd "$(dirname "$0")/.."
root=$PWD
target=$root/build-san/tests/engine/engine_fuzz

if [ ! -x "$target" ]; then
  cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ -DTISSAGE_SANITIZE=ON -DTISSAGE_FUZZ=ON -DTISSAGE_BENCH=OFF >/dev/null
  cmake --build build-san -j "$(nproc)" --target engine_fuzz
fi

corpus=${TISSAGE_FUZZ_CORPUS:-${XDG_CACHE_HOME:-$HOME/.cache}/tissage/engine-fuzz-corpus}
mkdir -p "$corpus"
work=$(mktemp -d "${TMPDIR:-/tmp}/tissage-fuzz-run-XXXXXX")

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "Fuzzing the engine: $jobs jobs for $seconds s each; corpus $corpus"
# Each job writes its log, fuzz-N.log, into the folder it starts in, and what it finds
# to the artifact prefix.
(cd "$work" && "$target" -jobs="$jobs" -workers="$jobs" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" \
  "$corpus" "$root/tests/engine/corpus" >/dev/null 2>&1) || true

inputs=$(cat "$work"/fuzz-*.log 2>/dev/null |
  awk '/^stat::number_of_executed_units:/ { sum += $2 } END { print sum + 0 }')
rate=$((inputs / seconds / jobs))
echo "Inputs run: $inputs ($rate per second per job); corpus now $(find "$corpus" -type f | wc -l) inputs"

found=$(find "$work" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
  -o -name 'oom-*' -o -name 'slow-unit-*' \) | sort)
if [ -n "$found" ]; then
  echo "Found (inputs and the jobs' logs kept in $work):"
  echo "$found"
  exit 1
fi
rm -rf "$work"
