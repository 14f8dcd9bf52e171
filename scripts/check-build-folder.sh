#!/usr/bin/env bash
# Checks that the user who runs a script can write the build folders it builds in. A folder
# made by another user (root's first ./run.sh, say) would otherwise end CMake with "Cannot
# open file for write". Here it gets one line on stderr that names what cannot be written and
# what to do, and exit code 1.
#   scripts/check-build-folder.sh SCRIPT FOLDER...
# SCRIPT names the caller in the line; each FOLDER is a path under the tree (build/release).
# Run from the top of the tree.
set -euo pipefail
caller="$1"
shift
me=$(id -un 2>/dev/null || id -u)
for folder in "$@"; do
  # The folder and everything in it; where it is not made yet, the nearest folder above it.
  existing="$folder"
  while [[ ! -e "$existing" ]]; do existing=$(dirname "$existing"); done
  if [[ "$existing" == "$folder" ]]; then
    blocked=$(find "$folder" ! -writable -print -quit 2>/dev/null || true)
  elif [[ -w "$existing" ]]; then
    blocked=""
  else
    blocked="$existing"
  fi
  [[ -n "$blocked" ]] || continue
  owner=$(stat -c %U "$blocked" 2>/dev/null || echo "?")
  if [[ "$existing" == "." ]]; then
    echo "$caller: you ($me) cannot write $PWD (owner: $owner), so $folder cannot be made" \
      "there; copy the tree to a folder of yours, or as root make it yours" \
      "(chown -R $me $PWD)" >&2
  else
    echo "$caller: you ($me) cannot write $blocked (owner: $owner); as root, remove the" \
      "folder (rm -rf $PWD/$existing) or make it yours (chown -R $me $PWD/$existing)" >&2
  fi
  exit 1
done
