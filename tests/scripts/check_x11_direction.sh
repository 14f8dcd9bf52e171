#!/usr/bin/env bash
# The platform's X11 files use each other in one direction, from the bottom up:
#   x11_errors  x11_focus  x11_windows  x11
# Each may call only the functions of the files before it: the error handler's file calls no
# other X11 file, and no two of them call each other. Checked on the object files: a function
# that one of them leaves undefined and a later one defines is a use that runs up.
# Arguments: the platform library's object files.
set -u
order=(x11_errors x11_focus x11_windows x11)
declare -A object
for file in "$@"; do
  for name in "${order[@]}"; do
    [[ "$file" == */$name.cpp.o ]] && object[$name]=$file
  done
done
for name in "${order[@]}"; do
  [ -n "${object[$name]:-}" ] || { echo "the object file of $name.cpp is not among the arguments"; exit 1; }
done
status=0
uses=0
for ((low = 0; low < ${#order[@]}; low++)); do
  undefined=$(nm -u "${object[${order[low]}]}" | awk '{print $2}' | sort -u) || exit 1
  for ((high = 0; high < ${#order[@]}; high++)); do
    ((high == low)) && continue
    defined=$(nm --defined-only "${object[${order[high]}]}" | awk '$2 ~ /^[TDBR]$/ {print $3}' |
      sort -u) || exit 1
    used=$(comm -12 <(echo "$undefined") <(echo "$defined"))
    [ -n "$used" ] || continue
    uses=$((uses + $(echo "$used" | wc -l)))
    if ((high > low)); then
      echo "${order[low]}.cpp uses ${order[high]}.cpp, which stands above it:"
      echo "$used" | c++filt | sed 's/^/  /'
      status=1
    fi
  done
done
# A check that found no use at all read the wrong files.
((uses > 0)) || { echo "no X11 file uses another: are these the platform's object files?"; exit 1; }
((status == 0)) && echo "the X11 files use each other in one direction ($uses uses, none up)"
exit $status
