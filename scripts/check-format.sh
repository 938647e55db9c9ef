#!/usr/bin/env bash
# Checks that every tracked C++ file is laid out as .clang-format says; changes nothing.
# Lists the files that differ (with clang-format's own account of each difference) and
# fails if there is one. To lay a file out: clang-format -i FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is missing (scripts/setup-debian.sh)"; exit 1; }
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || { echo "check-format: no C++ files tracked"; exit 1; }
unformatted=()
for file in "${files[@]}"; do
  clang-format --dry-run --Werror "$file" 2>/dev/null || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  # clang-format's own account of the first differences, then the whole list.
  report=$(clang-format --dry-run "${unformatted[@]}" 2>&1 || true)
  head -n 60 <<<"$report"
  echo "check-format: ${#unformatted[@]} of ${#files[@]} files differ from .clang-format:"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "check-format: ${#files[@]} files laid out as .clang-format says"
