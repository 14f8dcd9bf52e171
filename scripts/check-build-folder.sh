#!/usr/bin/env bash
# Checks that the user who runs a script can write the build folders it builds in. A folder
# made by another user (root's first ./run.sh, say) would otherwise end CMake with "Cannot
# open file for write". Here it gets one line on stderr that names what cannot be written and
# what to do, and exit code 1.
#   scripts/check-build-folder.sh SCRIPT FOLDER...
# SCRIPT names the caller in the line; each FOLDER is a path under the tree (build/release).
# Run from the top of the tree.
# What to do, done once, lets every script of the tree build: it names the outermost folder
# that cannot be written (build/ itself when root made it too), for the caller's folders and
# for those of the other scripts. It changes no file that exists outside the tree.
set -euo pipefail
caller="$1"
shift
me=$(id -un 2>/dev/null || id -u)
# The folders run.sh, test.sh and scripts/update-references.sh build in.
every_folder=(build/release build/test build/tsan "$@")

# Sets blocked to what keeps the user from building in FOLDER (empty when nothing does) and
# target to the folder to remove or make the user's: the outermost folder on the way that the
# user cannot write, or FOLDER itself when something inside it cannot be written. A folder
# not made yet needs the folder above it writable; target is then "." for the tree itself.
find_blocker() {
  local folder="$1" path="" parent="." part
  local -a parts
  blocked=""
  target=""
  IFS=/ read -ra parts <<<"$folder"
  for part in "${parts[@]}"; do
    path="${path:+$path/}$part"
    if [[ ! -e "$path" ]]; then
      [[ -w "$parent" ]] || blocked="$parent" target="$parent"
      return 0
    fi
    if [[ ! -w "$path" ]]; then
      blocked="$path" target="$path"
      return 0
    fi
    parent="$path"
  done
  # The build's links lead back into the tree's own folders, which the build never writes:
  # they are not followed (-P) and not looked at.
  blocked=$(find -P "$folder" ! -type l ! -writable -print -quit 2>/dev/null || true)
  [[ -z "$blocked" ]] || target="$folder"
}

for folder in "$@"; do
  find_blocker "$folder"
  [[ -n "$blocked" ]] || continue
  owner=$(stat -c %U "$blocked" 2>/dev/null || echo "?")
  # The tree itself is another user's. Making all of it the user's would reach past it: a
  # tree made by a local git clone shares its object files (hard links) with the repository
  # it came from. The user's own copy (new files, none shared) or a build folder given to the
  # user changes nothing outside the tree. The copy goes to a folder of the user's home that
  # does not exist yet, so that cp makes it rather than copying into it.
  if [[ "$target" == "." ]]; then
    name=$(basename "$PWD")
    copy="$name"
    for number in 2 3 4 5 6 7 8 9; do
      [[ -n "${HOME:-}" && -e "$HOME/$copy" ]] || break
      copy="$name-$number"
    done
    top="${folder%%/*}"
    echo "$caller: you ($me) cannot write $PWD (owner: $owner), so $folder cannot be made" \
      "there; copy the tree to a folder of yours (cp -a --no-preserve=ownership $PWD" \
      "~/$copy), or as root give you its build folder (mkdir $PWD/$top && chown $me" \
      "$PWD/$top)" >&2
    exit 1
  fi
  # The outermost folders to act on, for every script's folders; one inside another is left
  # out. Removing is offered only where the user can make the folder again.
  what="$blocked"
  targets=()
  removable=1
  for each in "${every_folder[@]}"; do
    find_blocker "$each"
    [[ -n "$target" && "$target" != "." ]] || continue
    for known in "${targets[@]}"; do
      [[ "$target" != "$known" && "$target" != "$known"/* ]] || continue 2
    done
    kept=()
    for known in "${targets[@]}"; do
      [[ "$known" == "$target"/* ]] || kept+=("$known")
    done
    targets=("${kept[@]}" "$target")
    [[ -w "$(dirname "$target")" ]] || removable=0
  done
  paths=""
  for known in "${targets[@]}"; do paths+=" $PWD/$known"; done
  if ((${#targets[@]} == 1)); then
    folders="the folder" them="it"
  else
    folders="the folders" them="them"
  fi
  if ((removable)); then
    advice="remove $folders (rm -rf$paths) or make $them yours (chown -R $me$paths)"
  else
    advice="make $them yours (chown -R $me$paths)"
  fi
  echo "$caller: you ($me) cannot write $what (owner: $owner); as root, $advice" >&2
  exit 1
done
