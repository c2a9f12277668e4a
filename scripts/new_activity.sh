#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A new activity's folders from a template: its window (a title and a Back
# To Menu button), the function that defines its windows, its first test
# (opened and closed again), their CMakeLists.txt, the add_subdirectory
# lines and its line in the registry. One name for all: the folder names
# the files and the namespace.
#
#   scripts/new_activity.sh FOLDER "Title"      e.g. scripts/new_activity.sh bonds "Number Bonds"
#
# The registry lists the activities in the menu's order and the menu gives
# the i-th activity its i-th bar. The new line goes last: while the menu has
# a bar beyond the activities listed, that bar opens the new one and its
# test opens it from there; when it has none, the activity is registered but
# not on the menu, its test shows the window as a bar's slide would, and
# docs/architecture.md ("Adding an activity") says what a new bar takes.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
usage() {
    echo "usage: $0 FOLDER \"Title\"   (FOLDER: lower case letters, digits and _, new)" >&2
    exit 2
}
[ $# = 2 ] || usage
folder=$1 title=$2
[[ $folder =~ ^[a-z][a-z0-9_]*$ ]] || usage
[[ $title =~ ^[A-Za-z][A-Za-z0-9\ !-]*$ ]] || {
    echo "$0: a title of letters, digits, spaces, - and !" >&2
    exit 2
}
activity=$top/core/activities/$folder tests=$top/tests/activities/$folder
for d in "$activity" "$tests"; do
    [ ! -e "$d" ] || {
        echo "$0: ${d#"$top"/} is there already" >&2
        exit 1
    }
done

# Names by the naming rule (docs/architecture.md, "Names"): the folder names
# the files, the namespace and the defining function; the window is the
# title in CamelCase.
words=$(tr -c 'A-Za-z0-9\n' ' ' <<<"$title")
window=$(awk '{for (i = 1; i <= NF; i++) printf "%s", toupper(substr($i, 1, 1)) substr($i, 2)}' <<<"$words")
define=define$(awk -F_ '{for (i = 1; i <= NF; i++) printf "%s", toupper(substr($i, 1, 1)) substr($i, 2)}' \
    <<<"$folder")Windows

# Where the new lines go: above these marker lines of the registry.
registry=$top/core/activities/registry.cpp
header_marker="// scripts/new_activity.sh adds a new activity's header above this line."
line_marker="    // scripts/new_activity.sh adds a new activity's line above this one."
for marker in "$header_marker" "$line_marker"; do
    [ "$(grep -cxF "$marker" "$registry")" = 1 ] || {
        echo "$0: core/activities/registry.cpp has lost its line \"${marker# *}\"" >&2
        exit 1
    }
done
# Whether the menu has a bar for it: the activities listed so far (each
# entry opens with {"), against the entries of the menu's kBars.
listed=$(sed -n '/kActivities\[\] = {/,/^};/p' "$registry" | grep -c '^ *{"' || true)
bars=$(sed -n '/kBars\[\] = {/,/^};/p' "$top/core/menu/main_menu.h" | grep -c '^ *{k' || true)
position=$((listed + 1))
has_bar=0
[ "$position" -gt "$bars" ] || has_bar=1

mkdir -p "$activity" "$tests"
cat >"$activity/CMakeLists.txt" <<EOF
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(tallowby_core PRIVATE
    ${folder}_windows.cpp
    ${folder}.cpp
)
EOF
cat >"$activity/${folder}_windows.h" <<EOF
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forms/forms.h"

namespace tallowby {

void ${define}(Forms& app);

} // namespace tallowby
EOF
cat >"$activity/${folder}_windows.cpp" <<EOF
// SPDX-License-Identifier: GPL-3.0-or-later
#include "${folder}_windows.h"

#include "${folder}.h"

namespace tallowby {

void ${define}(Forms& app) {
    app.define(${folder}::definition());
}

} // namespace tallowby
EOF
cat >"$activity/${folder}.h" <<EOF
// SPDX-License-Identifier: GPL-3.0-or-later
// ${title}: its title and the way back to the menu, so far.
#pragma once

#include "core/forms/forms.h"

namespace tallowby::${folder} {

// The window's widgets by what they do; the table in ${folder}.cpp keeps
// their names.
inline constexpr const char* kWindow = "${window}";
inline constexpr const char* kTitle = "Label1";
inline constexpr const char* kBackToMenu = "Image2";

FormDef definition();

} // namespace tallowby::${folder}
EOF
cat >"$activity/${folder}.cpp" <<EOF
// SPDX-License-Identifier: GPL-3.0-or-later
#include "${folder}.h"

namespace tallowby::${folder} {
namespace {

FormDef table() {
    FormDef f = window(kWindow, "${title}", 8850, 7605);
    f.widgets = {
        label(kTitle, 240, 240, 8370, 600, "${title}").withFont("Arial", 20, true).aligned(Align::Centre),
        picture(kBackToMenu, 6240, 6960, 2550, 585, "levelup.Image4"),
    };
    return f;
}

// The menu stayed open behind.
void backToMenu(Forms& app) {
    app.unload(kWindow);
}

} // namespace

FormDef definition() {
    FormDef f = table();
    f.onClick(kBackToMenu, backToMenu);
    return f;
}

} // namespace tallowby::${folder}
EOF

cat >"$tests/CMakeLists.txt" <<EOF
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(tallowby_core_tests PRIVATE ${folder}_test.cpp)
EOF
if [ "$has_bar" = 1 ]; then
    open="h.openActivity(${folder}::kWindow);"
    opened="opened from its bar"
    bar_check="EXPECT_NE(main_menu::barOf(*it), nullptr) << \"the menu's bar ${position} opens it\";"
else
    open="// No bar on the menu for it: shown as the end of a bar's slide shows it.
    h.app.show(${folder}::kWindow);"
    opened="shown"
    bar_check="EXPECT_EQ(main_menu::barOf(*it), nullptr) << \"the menu has ${bars} bars: none for it\";"
fi
cat >"$tests/${folder}_test.cpp" <<EOF
// SPDX-License-Identifier: GPL-3.0-or-later
// ${title} as it opens, and the way back to the menu.
#include "core/activities/${folder}/${folder}.h"
#include "core/activities/registry.h"
#include "core/menu/main_menu.h"
#include "tests/harness/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tallowby::testing {
namespace {

using Names = std::vector<std::string>;

TEST(${window}Window, IsRegisteredAndOpensInFrontOfTheMenuWithItsTitleAndBackToMenuClosesIt) {
    const auto list = activities();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [](const Activity& a) { return std::string(a.window) == ${folder}::kWindow; });
    ASSERT_NE(it, list.end()) << "not in the registry";
    ${bar_check}
    Harness h;
    ${open}
    EXPECT_EQ(h.app.visibleFrontToBack(), (Names{${folder}::kWindow, "main"})) << "${opened}";
    EXPECT_EQ(h.form(${folder}::kWindow).caption(), "${title}");
    EXPECT_EQ(h.form(${folder}::kWindow).label(${folder}::kTitle).caption(), "${title}");
    h.click(${folder}::kWindow, ${folder}::kBackToMenu);
    EXPECT_EQ(h.app.visibleFrontToBack(), (Names{"main"}));
    EXPECT_FALSE(h.loaded(${folder}::kWindow));
}

} // namespace
} // namespace tallowby::testing
EOF

# One add_subdirectory line each, after the last one there.
for list in "$top/core/activities/CMakeLists.txt" "$top/tests/activities/CMakeLists.txt"; do
    last=$(grep -n '^add_subdirectory(' "$list" | tail -n 1 | cut -d: -f1)
    sed -i "${last}a add_subdirectory(${folder})" "$list"
done

# The registry: its header and its line, each above its marker line.
line="    {\"${title}\", \"${window}\", ${define}, \"menu-${folder//_/-}.wav\"},"
awk -v header="#include \"${folder}/${folder}_windows.h\"" -v line="$line" \
    -v header_marker="$header_marker" -v line_marker="$line_marker" \
    '$0 == header_marker { print header } $0 == line_marker { print line } { print }' \
    "$registry" >"$registry.new"
mv "$registry.new" "$registry"
if [ "$has_bar" = 1 ]; then
    said="its line in core/activities/registry.cpp, activity ${position}: the menu's bar ${position} opens it"
else
    said="its line in core/activities/registry.cpp, activity ${position}"
fi

# In the tree's style (scripts/format.sh, clang-format 14).
formatter=clang-format-14
command -v "$formatter" >/dev/null || formatter=clang-format
if command -v "$formatter" >/dev/null; then
    "$formatter" -i "$registry" "$activity"/*.h "$activity"/*.cpp "$tests"/*.cpp
else
    echo "$0: no clang-format: run ./scripts/format.sh before a commit" >&2
fi

echo "made core/activities/${folder}/ (window ${window}, ${define}) and tests/activities/${folder}/;"
echo "added their add_subdirectory lines and ${said}."
[ "$has_bar" = 1 ] ||
    echo "No bar: the menu has ${bars} bars and ${listed} activities before this one, so ${title} is registered but not on the menu. A bar takes a picture and a slide timer in the menu's table and an entry in kBars (core/menu/main_menu.h); see docs/architecture.md, \"Adding an activity\"."
