#!/usr/bin/env bash
# Formats the tracked C++ sources (.cpp and .h, nothing under build/) with the repository's
# .clang-format, using clang-format 14 (Debian 12's package clang-format): other versions lay
# some constructs out differently.
#   scripts/format.sh                 format every file in place
#   scripts/format.sh --check         change nothing; list the files clang-format would change
#                                     and every line wider than 100 columns, and exit 1 if any
#   scripts/format.sh [--check] PATH  only the tracked sources under the given paths
# Columns are counted as a terminal shows them: a full-width character takes two. Tables kept
# between `// clang-format off` and `// clang-format on` are left alone by clang-format, so
# their lines are checked for width here.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi

formatter=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1 &&
    "$candidate" --version | grep -q 'clang-format version 14\.'; then
    formatter="$candidate"
    break
  fi
done
if [ -z "$formatter" ]; then
  echo "format: clang-format 14 not found; install it with:" >&2
  echo "  apt-get install -y --no-install-recommends clang-format" >&2
  exit 2
fi

# A tree of another user's (root's copy, built in by a user) is one git would refuse to read
# ("dubious ownership"); the scripts that run this one build and run its code anyway, so its
# list of files is read too.
mapfile -t files < <(git -c safe.directory='*' ls-files -- "$@" | grep -E '\.(cpp|h)$' |
  grep -vE '^build/' || true)
if [ ${#files[@]} -eq 0 ]; then
  echo "format: no tracked .cpp or .h files under ${*:-the repository}" >&2
  exit 2
fi

jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4

if [ "$check" -eq 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$jobs" "$formatter" -i --style=file
  exit 0
fi

status=0

# Files clang-format would change: its dry run warns once or more for each. Each batch hands
# its names over in one short write, so parallel batches do not mix their lines.
unformatted=$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 16 -P "$jobs" sh -c '"$0" --dry-run --style=file "$@" 2>&1 |
    sed -n "s/^\([^ :]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p" |
    sort -u' "$formatter" |
  sort -u)
if [ -n "$unformatted" ]; then
  echo "format: not formatted (run scripts/format.sh):"
  printf '  %s\n' $unformatted
  status=1
fi

# Lines wider than 100 columns, wherever they are.
if ! printf '%s\0' "${files[@]}" | python3 -c '
import sys, unicodedata

def width(text):
    w = 0
    for c in text:
        if unicodedata.combining(c):
            continue
        w += 2 if unicodedata.east_asian_width(c) in "WF" else 1
    return w

found = False
for name in sys.stdin.read().split("\0"):
    if not name:
        continue
    with open(name, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            w = width(line.rstrip("\n"))
            if w > 100:
                if not found:
                    print("format: lines wider than 100 columns:")
                found = True
                print(f"  {name}:{number}: {w} columns")
sys.exit(1 if found else 0)
'; then
  status=1
fi

exit "$status"
