#!/usr/bin/env bash
# run.sh and test.sh in a tree where another user (root, say) built first. Where the user
# cannot write the build folders, each ends before it builds: exit code 1, nothing on stdout
# and exactly one line on stderr that names what cannot be written and what to do. Each
# command the line offers is then carried out once, by root or by the user as the line says,
# in a tree of its own, and both scripts must build and run there (in the user's copy, where
# the command makes one). Where the user can build (the user's own tree, or a tree of root's
# whose build/ root gave the user), both scripts build and run as they are: the build's links
# back into the tree's own folders are no obstacle.
# Each tree is a local git clone of a repository of its own, so that its object files are hard
# links into that repository's. A command of the line must change nothing there: no owner and
# no mode (chown -R of the whole tree would give the user the origin's objects too).
# The trees hold the real run.sh, test.sh, scripts/check-build-folder.sh and scripts/format.sh
# around a stand-in build: a small CMake project that makes a link back into the tree as the
# real build does, and programs that only say they ran.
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
  # The user's command, as the line gives it.
  as_user_command() { (cd "$work" && "${as_user[@]}" env HOME="$home" bash -c "$1"); }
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
      # mkdir FOLDER && chown USER FOLDER: root makes the folder and gives it to the user.
      "mkdir "*)
        [[ "${words[2]} ${words[3]}" == "&& chown" && "${words[5]}" == "${words[1]}" ]] ||
          return 1
        local above
        above=$(dirname "${words[1]}")
        chmod u+w "$above" && mkdir "${words[1]}" && chmod a-w "$above"
        ;;
      *) return 1 ;;
    esac
  }
  # The user's command, as the line gives it. A copy keeps the mode that stands in for
  # root's ownership here; the user's copy of root's files is the user's, so it is given back.
  as_user_command() {
    (cd "$work" && HOME="$home" bash -c "$1") || return 1
    local -a words
    read -ra words <<<"$1"
    [[ "${words[0]}" != cp ]] || give_to_user "${words[-1]/#\~/$home}"
  }
fi
# The user's home, where a copy of the user's goes.
home="$work/home"
mkdir "$home"
give_to_user "$home"

# A tree of its own, the user's: a local git clone of a repository of its own (origin).
new_tree() {
  tree="$work/origins/$1"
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
  git -C "$tree" -c user.name=origin -c user.email=origin@localhost commit -qm origin
  origin="$tree"
  tree="$work/$1"
  git clone -q "$origin" "$tree"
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
run_as_user() {
  (cd "$tree" && "${as_user[@]}" env HOME="$home" "./$1") >"$work/out" 2>"$work/err"
}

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

# The owner, group and mode of every file of the tree's origin.
origin_state() { find "$origin" -printf '%u:%g %m %p\n' | sort; }

# One case: SETUP makes the state in a new tree; RUN_LINE and TEST_LINE are what run.sh and
# test.sh then write (empty: the script builds). Each command of the first line the scripts
# wrote is then carried out in a tree of its own in the same state, as root where the line
# says "as root" before it and as the user otherwise. It must leave the origin as it was, and
# both scripts must build in the tree, or in the user's copy where the command makes one.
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
  # The commands before "as root" are the user's; those after it are root's.
  local -a commands
  local users_part="${first%%as root*}" roots_part="" command_pattern
  [[ "$first" != *"as root"* ]] || roots_part="${first#*as root}"
  command_pattern='\((rm -rf|chown -R|mkdir|cp -a) [^)]*\)'
  mapfile -t commands < <(
    { grep -oE "$command_pattern" <<<"$users_part" || true; } | tr -d '()' | sed 's/^/user: /'
    { grep -oE "$command_pattern" <<<"$roots_part" || true; } | tr -d '()' | sed 's/^/root: /'
  )
  if ((${#commands[@]} == 0)); then
    fail "$name" "the line offers no command: $first"
    return 0
  fi
  local number=0 command who line_tree="$tree" before rc
  for command in "${commands[@]}"; do
    number=$((number + 1))
    rc=0
    who="${command%%: *}"
    command="${command#*: }"
    new_tree "$name-$number"
    "$setup"
    if ! find "$tree/.git/objects" -type f -links +1 | grep -q .; then
      fail "$name-$number" "the clone shares no object file with its origin"
    fi
    before=$(origin_state)
    command="${command//$line_tree/$tree}"
    echo "$name: as $who, $command"
    if [[ $who == root ]]; then
      as_root "$command" >"$work/out" 2>"$work/err" || rc=$?
    else
      as_user_command "$command" >"$work/out" 2>"$work/err" || rc=$?
    fi
    if ((rc != 0)); then
      fail "$name, as $who: $command" "the command failed"
      continue
    fi
    if [[ "$(origin_state)" != "$before" ]]; then
      diff <(echo "$before") <(origin_state) >"$work/out" || true
      fail "$name, as $who: $command" "it changed files outside the tree (in its origin)"
    fi
    # The scripts of the user's copy, where the command made one.
    [[ "$command" != "cp "* ]] || tree="$home/${command##*\~/}"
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

# A tree of root's without build/: the user's copy, or a build/ of the user's in root's tree.
# Making the whole tree the user's would give the user its origin's object files too.
roots_tree() { keep_from_user "$tree"; }
tree_advice() {
  echo "copy the tree to a folder of yours (cp -a --no-preserve=ownership TREE ~/$1), or as\
 root give you its build folder (mkdir TREE/build && chown $user TREE/build)"
}
check_case roots-tree roots_tree \
  "run.sh: you ($user) cannot write TREE (owner: $other), so build/release cannot be made\
 there; $(tree_advice roots-tree)" \
  "test.sh: you ($user) cannot write TREE (owner: $other), so build/test cannot be made\
 there; $(tree_advice roots-tree)"

# The same where the user has a folder of the tree's name at home: the copy is made beside
# it, not in it.
roots_tree_name_taken() {
  keep_from_user "$tree"
  mkdir -p "$home/roots-tree-name-taken"
  give_to_user "$home/roots-tree-name-taken"
}
check_case roots-tree-name-taken roots_tree_name_taken \
  "run.sh: you ($user) cannot write TREE (owner: $other), so build/release cannot be made\
 there; $(tree_advice roots-tree-name-taken-2)" \
  "test.sh: you ($user) cannot write TREE (owner: $other), so build/test cannot be made\
 there; $(tree_advice roots-tree-name-taken-2)"

# The user's own tree, before and after both scripts built there.
nothing() { :; }
check_case users-own nothing "" ""
users_built() { (cd "$tree" && "${as_user[@]}" ./run.sh && "${as_user[@]}" ./test.sh) >/dev/null; }
check_case users-own-built users_built "" ""

((failures == 0))
