#!/usr/bin/env bash
# Refuses an include that points up a layer. The layers, bottom to top, are the folders
#   platform engine play shapes families collision scenes programs
# and a file may include only files of its own layer and of the layers below it, always by
# its path from the top of the tree ("engine/draw/draw.h"), or a file beside it by its name.
# The build compiles each layer against a view that lacks the layers above it; this check also
# covers the headers that no source of their own layer includes, and includes written
# relative to the file ("../x.h").
#
# Usage: check-layers.sh [tree]   (default: the repository this script is in)
# Prints one line per refused include and exits 1 if there is any.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"
layers="platform engine play shapes families collision scenes programs"

files=()
for layer in $layers; do
  [[ -d "$layer" ]] && while IFS= read -r f; do files+=("$f"); done < <(
    find "$layer" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
done
(( ${#files[@]} )) || exit 0

# Files beside each other may include each other by name: list them for the awk pass.
listing=$(mktemp)
trap 'rm -f "$listing"' EXIT
find $layers -type f 2>/dev/null > "$listing" || true

awk -v layers="$layers" -v listing="$listing" '
  BEGIN {
    n = split(layers, name, " ")
    for (i = 1; i <= n; i++) rank[name[i]] = i
    while ((getline path < listing) > 0) present[path] = 1
    status = 0
  }
  FNR == 1 {
    split(FILENAME, parts, "/"); own = rank[parts[1]]
    dir = FILENAME; sub(/\/[^\/]*$/, "", dir)
  }
  /^[ \t]*#[ \t]*include[ \t]*"/ {
    target = $0
    sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", target); sub(/".*$/, "", target)
    top = target; sub(/\/.*$/, "", top)
    if (target ~ /^\.\.?\//) {
      printf "%s:%d: includes \"%s\" by a relative path; write its path from the top of the tree\n", FILENAME, FNR, target
      status = 1
    } else if (!(top in rank) || index(target, "/") == 0) {
      if (index(target, "/") != 0 || !((dir "/" target) in present)) {
        printf "%s:%d: includes \"%s\", which is in no layer\n", FILENAME, FNR, target
        status = 1
      }
    } else if (rank[top] > own) {
      printf "%s:%d: %s includes \"%s\" from the higher layer %s\n", FILENAME, FNR, name[own], target, top
      status = 1
    }
  }
  END { exit status }
' "${files[@]}"
