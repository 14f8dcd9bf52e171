#!/usr/bin/env bash
# The layer check on the tree, and on a small tree of its own that holds one include of each
# kind: it must pass the tree as it is and refuse exactly the bad includes of the small tree.
set -euo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh"
source_tree="$(cd "$(dirname "$0")/../.." && pwd)"

bash "$check" "$source_tree"
echo "the source tree passes the layer check"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"/{platform,engine/draw,play,families/bosses,scenes,programs}
printf '#pragma once\n' > "$work/platform/surface.h"
printf '#include "platform/surface.h"\n#include "draw_local.h"\n' > "$work/engine/draw/draw.h"
printf '#pragma once\n' > "$work/engine/draw/draw_local.h"
printf '#include "engine/draw/draw.h"\n#include <vector>\n' > "$work/play/hud.cpp"
printf '#pragma once\n' > "$work/scenes/app.h"
printf '#include "play/hud.h"\n  #  include "scenes/app.h"\n' > "$work/families/bosses/core.h"
printf '#include "../scenes/app.h"\n' > "$work/play/player.h"
printf '#include "tests/harness/harness.h"\n' > "$work/engine/draw/blit.cpp"
printf '#include "scenes/app.h"\n#include "families/bosses/core.h"\n' > "$work/programs/main.cpp"

set +e
out=$(bash "$check" "$work")
rc=$?
set -e
expected="engine/draw/blit.cpp:1: includes \"tests/harness/harness.h\", which is in no layer
play/player.h:1: includes \"../scenes/app.h\" by a relative path; write its path from the top of the tree
families/bosses/core.h:2: families includes \"scenes/app.h\" from the higher layer scenes"
if [[ $rc -ne 1 || "$out" != "$expected" ]]; then
  echo "the check gave exit code $rc and:"
  echo "$out"
  echo "expected exit code 1 and:"
  echo "$expected"
  exit 1
fi
echo "the small tree's three bad includes were refused, and only those"
