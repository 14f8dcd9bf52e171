#!/usr/bin/env bash
# run.sh and test.sh in a tree where another user (root, say) built first. Where the user
# cannot write the build folders, each ends before it builds: exit code 1, nothing on stdout
# and exactly one line on stderr that names what cannot be written and what to do. Each
# command the line offers is then carried out once, as root would, in a tree of its own, and
# both scripts must build and run there. Where the user can build (the user's own tree, or a
# tree of root's whose build/ root gave the user), both scripts build and run as they are:
# the build's links back into the tree's own folders are no obstacle.
# The trees hold the real run.sh, test.sh, scripts/check-build-folder.sh and scripts/format.sh
# (a git work tree, as a clone is) around a stand-in build: a small CMake project that makes a
# link back into the tree as the real build does, and programs that only say they ran.
# Run by an ordinary user, another user's folders are kept from the user by their mode, and
# root's commands are carried out by giving the mode back. Run by root, whom a mode does not
# stop, the scripts run as the user nobody, the other user is root itself, and root's
# commands are run as they stand.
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
  echo "the scripts run as $user; another user's folders belong to root"
  keep_from_user() { chown -R root:root "$@" && chmod -R go-w "$@"; }
  give_to_user() { chown -R 65534:65534 "$@"; }
  # Root's command, as the line gives it.
  as_root() { (cd "$work" && bash -c "$1"); }
else
  as_user=()
  user=$(id -un)
  other=$user
  echo "the scripts run as $user; another user's folders are kept from $user by their mode"
  keep_from_user() { chmod -R a-w "$@"; }
  give_to_user() { chmod -R u+w "$@"; }
  # Root's command carried out on the mode: what it removes or makes the user's is given
  # back its write permission (the folder above it keeps its own), and removed.
  as_root() {
    local -a words
    read -ra words <<<"$1"
    case "${words[0]} ${words[1]}" in
      "rm -rf") chmod -R u+w "${words[@]:2}" && rm -rf "${words[@]:2}" ;;
      "chown -R") chmod -R u+w "${words[@]:3}" ;;
      *) return 1 ;;
    esac
  }
fi

# A tree of its own, the user's, in a git work tree as a clone is.
new_tree() {
  tree="$work/$1"
  mkdir -p "$tree/scripts" "$tree/programs"
  cp "$source_tree/run.sh" "$source_tree/test.sh" "$source_tree/.clang-format" "$tree/"
  cp "$source_tree/scripts/check-build-folder.sh" "$source_tree/scripts/format.sh" \
    "$tree/scripts/"
  printf '#!/usr/bin/env bash\n' >"$tree/scripts/install-deps.sh"
  printf '#pragma once\n' >"$tree/programs/main.h"
  printf '#!/bin/sh\necho "${0##*/} ran"\n' >"$tree/program.sh"
  chmod +x "$tree/program.sh"
  cat >"$tree/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.16)
project(stand_in NONE)
set(options_taken ${SHOOTER_TESTS} ${SHOOTER_SANITIZE})
# A folder of links back into the tree's own folders, as the real build makes for its layers.
set(view ${CMAKE_BINARY_DIR}/layers/programs)
file(MAKE_DIRECTORY ${view} ${CMAKE_BINARY_DIR}/tests/threads)
if(NOT IS_SYMLINK ${view}/programs)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/programs ${view}/programs SYMBOLIC)
endif()
foreach(program shooter_wide shooter_std tests/threads/test_threads)
  get_filename_component(name ${program} NAME)
  add_custom_target(${name} ALL COMMAND ${CMAKE_COMMAND} -E copy
                    ${CMAKE_SOURCE_DIR}/program.sh ${CMAKE_BINARY_DIR}/${program})
endforeach()
enable_testing()
add_test(NAME program_ran COMMAND ${CMAKE_BINARY_DIR}/tests/threads/test_threads)
set_tests_properties(program_ran PROPERTIES LABELS threads)
EOF
  git -C "$tree" init -q
  git -C "$tree" add -A
  give_to_user "$tree"
}

# Another user runs SCRIPT in the tree and keeps the PATHs, as what that user made.
built_by_other() {
  local script="$1"
  shift
  if ! (cd "$tree" && "./$script") >"$work/out" 2>&1; then
    cat "$work/out"
    return 1
  fi
  keep_from_user "$@"
}

failures=0
fail() {
  echo "$1: FAILED: $2"
  for stream in out err; do
    echo "$stream:"
    cat "$work/$stream"
  done
  failures=$((failures + 1))
}
run_as_user() { (cd "$tree" && "${as_user[@]}" "./$1") >"$work/out" 2>"$work/err"; }

# SCRIPT as the user ends with exit code 1, nothing on stdout, and on stderr only the line
# (TREE in it stands for the tree).
expect_line() {
  local name="$1" script="$2" expected="${3//TREE/$tree}" rc=0
  run_as_user "$script" || rc=$?
  if [[ $rc -eq 1 && ! -s "$work/out" && "$(cat "$work/err")" == "$expected" ]]; then
    echo "$name, $script: the line, exit code 1"
  else
    fail "$name, $script" "exit code $rc; expected exit code 1 and on stderr only: $expected"
  fi
}
# SCRIPT as the user builds and runs to its end: run.sh starts the program it built, test.sh
# runs the tests of both its build folders.
expect_build() {
  local name="$1" script="$2" rc=0
  run_as_user "$script" || rc=$?
  if [[ $rc -eq 0 && "$script" == run.sh ]] && grep -qx 'shooter_wide ran' "$work/out"; then
    echo "$name, $script: built and started the program"
  elif [[ $rc -eq 0 && "$script" == test.sh &&
    "$(grep -c '100% tests passed' "$work/out")" == 2 ]]; then
    echo "$name, $script: built and ran the tests of build/test and build/tsan"
  else
    fail "$name, $script" "exit code $rc; expected the build to run to its end"
  fi
}

# One case: SETUP makes the state in a new tree; RUN_LINE and TEST_LINE are what run.sh and
# test.sh then write (empty: the script builds). Each command of the first line the scripts
# wrote is then carried out as root in a tree of its own in the same state, and both scripts
# must build.
check_case() {
  local name="$1" setup="$2" run_line="$3" test_line="$4" first="" script expected
  new_tree "$name"
  "$setup"
  for script in run.sh test.sh; do
    expected="$run_line"
    [[ $script == run.sh ]] || expected="$test_line"
    if [[ -n "$expected" ]]; then
      expect_line "$name" "$script" "$expected"
      [[ -n "$first" ]] || first=$(cat "$work/err")
    else
      expect_build "$name" "$script"
    fi
  done
  [[ -n "$first" ]] || return 0
  local -a commands
  mapfile -t commands < <(grep -oE '\((rm -rf|chown -R) [^)]*\)' <<<"$first" | tr -d '()')
  if ((${#commands[@]} == 0)); then
    fail "$name" "the line offers no command: $first"
    return 0
  fi
  local number=0 command line_tree="$tree"
  for command in "${commands[@]}"; do
    number=$((number + 1))
    new_tree "$name-$number"
    "$setup"
    command="${command//$line_tree/$tree}"
    echo "$name: as root, $command"
    if ! as_root "$command" >"$work/out" 2>"$work/err"; then
      fail "$name, as root: $command" "the command failed"
      continue
    fi
    expect_build "$name, after $command" run.sh
    expect_build "$name, after $command" test.sh
  done
}

advice() {
  echo "as root, remove the folder (rm -rf TREE/$1) or make it yours (chown -R $user TREE/$1)"
}

# Root's first ./run.sh in the user's tree: root made build/ as well as build/release.
roots_run() { built_by_other run.sh "$tree/build"; }
check_case roots-run-in-users-tree roots_run \
  "run.sh: you ($user) cannot write build (owner: $other); $(advice build)" \
  "test.sh: you ($user) cannot write build (owner: $other); $(advice build)"

# The user's test.sh first, then root's run.sh and root's build/tsan: one line names both.
roots_release_and_tsan() {
  (cd "$tree" && "${as_user[@]}" ./test.sh) >/dev/null
  built_by_other run.sh "$tree/build/release" "$tree/build/tsan"
}
both="rm -rf TREE/build/release TREE/build/tsan"
both_yours="chown -R $user TREE/build/release TREE/build/tsan"
check_case roots-release-and-tsan roots_release_and_tsan \
  "run.sh: you ($user) cannot write build/release (owner: $other); as root, remove the\
 folders ($both) or make them yours ($both_yours)" \
  "test.sh: you ($user) cannot write build/tsan (owner: $other); as root, remove the\
 folders ($both) or make them yours ($both_yours)"

# The user's build/release with one file of root's in it; test.sh's folders are not touched.
roots_file_in_release() {
  (cd "$tree" && "${as_user[@]}" ./run.sh) >/dev/null
  keep_from_user "$tree/build/release/CMakeCache.txt"
}
check_case roots-file-in-release roots_file_in_release \
  "run.sh: you ($user) cannot write build/release/CMakeCache.txt (owner: $other);\
 $(advice build/release)" ""

# A tree of root's, root's build in it, and root gave the user build/: its links lead into
# folders of root's, which the build never writes.
roots_tree_users_build() {
  built_by_other run.sh "$tree"
  give_to_user "$tree/build"
}
check_case roots-tree-users-build roots_tree_users_build "" ""

# A tree of root's with root's build/: removed, build/ could not be made again.
roots_tree_roots_build() { built_by_other run.sh "$tree"; }
check_case roots-tree-roots-build roots_tree_roots_build \
  "run.sh: you ($user) cannot write build (owner: $other); as root, make it yours\
 (chown -R $user TREE/build)" \
  "test.sh: you ($user) cannot write build (owner: $other); as root, make it yours\
 (chown -R $user TREE/build)"

# A tree of root's without build/.
roots_tree() { keep_from_user "$tree"; }
check_case roots-tree roots_tree \
  "run.sh: you ($user) cannot write TREE (owner: $other), so build/release cannot be made\
 there; copy the tree to a folder of yours, or as root make it yours (chown -R $user TREE)" \
  "test.sh: you ($user) cannot write TREE (owner: $other), so build/test cannot be made\
 there; copy the tree to a folder of yours, or as root make it yours (chown -R $user TREE)"

# The user's own tree, before and after both scripts built there.
nothing() { :; }
check_case users-own nothing "" ""
users_built() { (cd "$tree" && "${as_user[@]}" ./run.sh && "${as_user[@]}" ./test.sh) >/dev/null; }
check_case users-own-built users_built "" ""

((failures == 0))
