#!/usr/bin/env bash
# Installs what is needed, builds tissage twice (plain with g++, then with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, fuzz targets included), both with warnings as
# errors, and runs every test, each suite twice: as it comes, then under a French desktop's locale
# (decimal comma), which Qt gives the whole process. First of all, the C++ files must be laid
# out as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
scripts/check-format.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The benchmarks are asked for by name: a build/ configured earlier without them builds them too.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTISSAGE_BENCH=ON -DTISSAGE_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
LC_ALL=fr_FR.UTF-8 ctest --test-dir build --output-on-failure -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTISSAGE_WERROR=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DTISSAGE_SANITIZE=ON -DTISSAGE_FUZZ=ON -DTISSAGE_BENCH=OFF >/dev/null
cmake --build build-san -j "$jobs"
ctest --test-dir build-san --output-on-failure -j "$jobs"
LC_ALL=fr_FR.UTF-8 ctest --test-dir build-san --output-on-failure -j "$jobs"
