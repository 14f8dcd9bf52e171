#!/usr/bin/env bash
# run.sh and test.sh in a tree whose build folders the user cannot write (another user, root
# say, built there first): each ends before it builds, with exit code 1 and one line on stderr
# that names what cannot be written and what to do; folders the user can write pass the check.
# Run by an ordinary user, the folders are kept from the user by their mode. Run by root, whom
# a mode does not stop, the scripts run as the user nobody and the folders belong to root, as
# after root's build.
set -euo pipefail
source_tree="$(cd "$(dirname "$0")/../.." && pwd)"

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"

if (($(id -u) == 0)); then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  if ! "${as_user[@]}" true 2>/dev/null; then
    echo "root cannot run a command as the user nobody here (setpriv failed): not run"
    exit 0
  fi
  user=$(id -un 65534)
  other=root
  echo "the scripts run as $user; the folders they must not write belong to root"
  # Another user's folder: root's, which nobody cannot write.
  keep_from_user() { chown -R root:root "$1" && chmod -R go-w "$1"; }
  give_to_user() { chown -R 65534:65534 "$1"; }
else
  as_user=()
  user=$(id -un)
  other=$user
  echo "the scripts run as $user; the folders they must not write are kept from $user by their mode"
  keep_from_user() { chmod -R a-w "$1"; }
  give_to_user() { :; }
fi

# A tree of its own with the two scripts and the check, the user's.
new_tree() {
  tree="$work/$1"
  mkdir -p "$tree/scripts"
  cp "$source_tree/run.sh" "$source_tree/test.sh" "$tree/"
  cp "$source_tree/scripts/check-build-folder.sh" "$tree/scripts/"
  give_to_user "$tree"
}

failures=0
# Runs SCRIPT in the tree as the user and wants exit code 1, nothing on stdout, and exactly the
# line on stderr.
expect_line() {
  local name="$1" script="$2" expected="$3" rc=0
  (cd "$tree" && "${as_user[@]}" "./$script") >"$work/out" 2>"$work/err" || rc=$?
  if [[ $rc -eq 1 && ! -s "$work/out" && "$(cat "$work/err")" == "$expected" ]]; then
    echo "$name: the line, exit code 1"
  else
    echo "$name: FAILED: exit code $rc, stdout:"
    cat "$work/out"
    echo "stderr:"
    cat "$work/err"
    echo "expected exit code 1 and on stderr only:"
    echo "$expected"
    failures=$((failures + 1))
  fi
}
# The check alone, in the tree as the user, on FOLDERs the user can write: no line, exit code 0.
expect_pass() {
  local name="$1" rc=0
  shift
  (cd "$tree" && "${as_user[@]}" bash scripts/check-build-folder.sh run.sh "$@") \
    >"$work/out" 2>&1 || rc=$?
  if [[ $rc -eq 0 && ! -s "$work/out" ]]; then
    echo "$name: passed the check"
  else
    echo "$name: FAILED: exit code $rc and:"
    cat "$work/out"
    failures=$((failures + 1))
  fi
}
advice() {
  echo "as root, remove the folder (rm -rf $tree/$1) or make it yours (chown -R $user $tree/$1)"
}

new_tree release-made-by-another
mkdir -p "$tree/build/release/CMakeFiles"
touch "$tree/build/release/CMakeCache.txt"
keep_from_user "$tree/build"
expect_line "run.sh, build/release not the user's" run.sh \
  "run.sh: you ($user) cannot write build/release (owner: $other); $(advice build/release)"

new_tree one-file-in-release
mkdir -p "$tree/build/release/CMakeFiles"
touch "$tree/build/release/CMakeCache.txt"
give_to_user "$tree/build"
keep_from_user "$tree/build/release/CMakeCache.txt"
expect_line "run.sh, one file in build/release not the user's" run.sh \
  "run.sh: you ($user) cannot write build/release/CMakeCache.txt (owner: $other);\
 $(advice build/release)"

new_tree build-made-by-another
mkdir -p "$tree/build"
keep_from_user "$tree/build"
expect_line "test.sh, build/ not the user's, build/test not made" test.sh \
  "test.sh: you ($user) cannot write build (owner: $other); $(advice build)"

new_tree tsan-made-by-another
mkdir -p "$tree/build/test" "$tree/build/tsan"
give_to_user "$tree/build"
keep_from_user "$tree/build/tsan"
expect_line "test.sh, build/tsan not the user's" test.sh \
  "test.sh: you ($user) cannot write build/tsan (owner: $other); $(advice build/tsan)"

new_tree tree-not-the-users
keep_from_user "$tree"
expect_line "run.sh, the tree not the user's, no build/" run.sh \
  "run.sh: you ($user) cannot write $tree (owner: $other), so build/release cannot be made there;\
 copy the tree to a folder of yours, or as root make it yours (chown -R $user $tree)"

new_tree users-own
expect_pass "no build/" build/release
mkdir -p "$tree/build"
give_to_user "$tree/build"
expect_pass "build/ without build/release" build/release
mkdir -p "$tree/build/release/CMakeFiles" "$tree/build/test"
touch "$tree/build/release/CMakeCache.txt"
give_to_user "$tree/build"
expect_pass "build/release and build/test" build/release build/test build/tsan

((failures == 0))
