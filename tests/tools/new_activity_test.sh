#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/new_activity.sh into a copy of the tree: it refuses what it must
# refuse and leaves the tree as it was; then it makes an activity whose
# files are in the tree's style, whose lines are where they belong, which
# builds with the core (warnings as errors, no toolkit) and whose first test
# passes: a fifth activity, registered with no bar because the menu has
# four, then one made when a bar is free, which that bar opens. Only the
# core and each new test are built, each test as a program of its own, so
# that this stays a minute or two. The copy goes at the end.
#
#   new_activity_test.sh SOURCE_DIR
set -euo pipefail
src=$(cd "${1:?the source tree}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The tree as it stands, edits included; never the build folders.
mkdir "$tree"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$src" && git ls-files -z --cached --others --exclude-standard |
        xargs -0 -I{} sh -c '[ -e "$1" ] && printf "%s\0" "$1" || true' _ {} | tar --null -T - -cf -) |
        tar -xf - -C "$tree"
else
    (cd "$src" && tar --exclude='./build*' -cf - .) | tar -xf - -C "$tree"
fi
new=$tree/scripts/new_activity.sh
fingerprint() { (cd "$tree" && find core/activities tests/activities -type f -print0 | sort -z | xargs -0 md5sum); }

# Refused, and nothing changed: a bad folder name, a folder that is there, a
# title with a quote in it, a missing title.
before=$(fingerprint)
refused() { # expected status, arguments...
    local status=0
    bash "$new" "${@:2}" >/dev/null 2>&1 || status=$?
    [ "$status" = "$1" ] || fail "new_activity.sh ${*:2}: status $status, expected $1"
    [ "$(fingerprint)" = "$before" ] || fail "new_activity.sh ${*:2} changed the tree"
}
refused 2 Counting "Counting Stars"
refused 2 "counting stars" "Counting Stars"
refused 1 "$(basename "$(find "$tree/core/activities" -mindepth 1 -maxdepth 1 -type d | head -n 1)")" "Some Title"
refused 2 counting 'Counting "Stars"'
refused 2 counting

registry=$tree/core/activities/registry.cpp
cp "$registry" "$work/registry.orig"
said=$(bash "$new" counting_stars "Counting Stars!") || fail "new_activity.sh did not make the activity"
echo "$said"
grep -q '^No bar: the menu has 4 bars and 4 activities before this one' <<<"$said" ||
    fail "it does not say that the menu has no bar for a fifth activity"
for f in core/activities/counting_stars/{CMakeLists.txt,counting_stars.h,counting_stars.cpp,counting_stars_windows.h} \
    core/activities/counting_stars/counting_stars_windows.cpp tests/activities/counting_stars/CMakeLists.txt \
    tests/activities/counting_stars/counting_stars_test.cpp; do
    [ -s "$tree/$f" ] || fail "$f was not made"
done
for list in core/activities/CMakeLists.txt tests/activities/CMakeLists.txt; do
    [ "$(grep -c '^add_subdirectory(counting_stars)$' "$tree/$list")" = 1 ] || fail "$list: no add_subdirectory line"
done
grep -q '^#include "counting_stars/counting_stars_windows.h"$' "$registry" || fail "the registry does not include it"
grep -q '^    {"Counting Stars!", "CountingStars", defineCountingStarsWindows, "menu-counting-stars.wav"},$' "$registry" ||
    fail "the registry has no line for it"
[ "$(grep -c '^    {"' "$registry")" = 5 ] || fail "the registry does not list five activities"
grep -q 'namespace tallowby::counting_stars' "$tree/core/activities/counting_stars/counting_stars.h" ||
    fail "its namespace is not counting_stars"
bash "$new" counting_stars "Counting Stars!" >/dev/null 2>&1 && fail "a second run over the same folder was let through"

# In the tree's style, as the format check reads it.
if command -v clang-format-14 >/dev/null; then
    (cd "$tree" && clang-format-14 --dry-run --Werror core/activities/registry.cpp core/activities/counting_stars/*.{h,cpp} \
        tests/activities/counting_stars/*.cpp) || fail "the made files are not as clang-format 14 writes them"
fi

# The core with a new activity in it, and its test as a program of its own.
configured=0
builds_and_passes() { # folder
    local out
    cat >>"$tree/tests/activities/$1/CMakeLists.txt" <<EOF
add_executable(new_activity_check_$1 ${1}_test.cpp)
target_link_libraries(new_activity_check_$1 PRIVATE tallowby_harness GTest::gtest_main)
EOF
    if [ "$configured" = 0 ]; then
        cmake -S "$tree" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLOWBY_CORE_ONLY=ON \
            -DTALLOWBY_WERROR=ON -DTALLOWBY_TESTS=ON >"$work/configure.log" 2>&1 || {
            cat "$work/configure.log" >&2
            fail "the tree with $1 does not configure"
        }
        configured=1
    fi
    cmake --build "$work/build" --target "new_activity_check_$1" || fail "$1 does not build"
    out=$("$work/build/tests/activities/$1/new_activity_check_$1") || {
        echo "$out" >&2
        fail "$1's test does not pass"
    }
    echo "$out"
    grep -q '^\[  PASSED  \] 1 test\.$' <<<"$out" || fail "not the one test of $1 passed"
}
builds_and_passes counting_stars
echo "new_activity.sh: counting_stars made as a fifth activity, registered with no bar, built with the core, its test passed"

# A menu with a bar free: the registry as it was, its last line taken out.
# The new activity is then the fourth, the menu's bottom bar opens it and
# its test opens it from there.
awk '/^    \{"/ { start = NR } { line[NR] = $0 }
     END {
         for (end = start; line[end] !~ /},$/; end++) {}
         for (i = 1; i <= NR; i++) if (i < start || i > end) print line[i]
     }' "$work/registry.orig" >"$registry"
[ "$(grep -c '^    {"' "$registry")" = 3 ] || fail "no line taken out of the registry"
said=$(bash "$new" tally_marks "Tally Marks") || fail "new_activity.sh did not make the activity with a bar free"
echo "$said"
grep -qF "activity 4: the menu's bar 4 opens it" <<<"$said" || fail "it does not say that the free bar opens it"
grep -q '^    {"Tally Marks", "TallyMarks", defineTallyMarksWindows, "menu-tally-marks.wav"},$' "$registry" ||
    fail "the registry has no line for it"
grep -q 'h.openActivity(tally_marks::kWindow);' "$tree/tests/activities/tally_marks/tally_marks_test.cpp" ||
    fail "its test does not open it from the menu"
builds_and_passes tally_marks
echo "new_activity.sh: tally_marks made with a bar free, opened from the menu's bottom bar by its test, which passed"
