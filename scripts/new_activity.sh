#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A new activity's folders from a template: its window (a title and a Back
# To Menu button), the function that defines its windows, its first test
# (opened and closed again), their CMakeLists.txt, the add_subdirectory
# lines and its line in the registry.
#
#   scripts/new_activity.sh FOLDER "Title"      e.g. scripts/new_activity.sh bonds "Number Bonds"
#
# The menu has a bar and a slide timer for each activity it shows. When one
# of each is free, the registry's line takes them and the test opens the
# window from the menu; when none is, the line is written as a comment, the
# test shows the window as the bar's slide would, and docs/architecture.md
# ("Adding an activity") says what else it takes.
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

# Names by the naming rule (docs/architecture.md, "Names"): the window's
# namespace in snake_case, the window in CamelCase, both from the title;
# the defining function from the folder.
words=$(tr -c 'A-Za-z0-9\n' ' ' <<<"$title")
space=$(awk '{for (i = 1; i <= NF; i++) printf "%s%s", (i > 1 ? "_" : ""), tolower($i)}' <<<"$words")
window=$(awk '{for (i = 1; i <= NF; i++) printf "%s", toupper(substr($i, 1, 1)) substr($i, 2)}' <<<"$words")
define=define$(awk -F_ '{for (i = 1; i <= NF; i++) printf "%s", toupper(substr($i, 1, 1)) substr($i, 2)}' \
    <<<"$folder")Windows
[[ $space =~ ^[a-z] ]] || {
    echo "$0: the title must begin with a letter" >&2
    exit 2
}

# A bar and a slide timer of the menu that no activity has yet: the menu's
# role constants for its bars (kTopBar ...) and their slides (kTopBarSlide ...),
# less those the registry's lines name as their third and fourth fields.
registry=$top/core/activities/registry.cpp roles=$top/core/menu/main_menu.h
used=$(sed -n '/kActivities\[\] = {/,/^};/p' "$registry" | grep -v '^ *//' | tr -s ' \n' ' ' |
    grep -o '{"[^"]*", *"[^"]*", *k[A-Za-z]*, *k[A-Za-z]*' | awk -F', *' '{print $3; print $4}')
free_bar=$(sed -n 's/^inline constexpr const char\* \(k[A-Za-z]*Bar\) = .*/\1/p' "$roles" |
    grep -vxF "$used" | head -n 1 || true)
free_timer=$(sed -n 's/^inline constexpr const char\* \(k[A-Za-z]*BarSlide\) = .*/\1/p' "$roles" |
    grep -vxF "$used" | head -n 1 || true)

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
    app.define(${space}::definition());
}

} // namespace tallowby
EOF
cat >"$activity/${folder}.h" <<EOF
// SPDX-License-Identifier: GPL-3.0-or-later
// ${title}: its title and the way back to the menu, so far.
#pragma once

#include "core/forms/forms.h"

namespace tallowby::${space} {

// The window's widgets by what they do; the table in ${folder}.cpp keeps
// their names.
inline constexpr const char* kWindow = "${window}";
inline constexpr const char* kTitle = "Label1";
inline constexpr const char* kBackToMenu = "Image2";

FormDef definition();

} // namespace tallowby::${space}
EOF
cat >"$activity/${folder}.cpp" <<EOF
// SPDX-License-Identifier: GPL-3.0-or-later
#include "${folder}.h"

namespace tallowby::${space} {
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

} // namespace tallowby::${space}
EOF

cat >"$tests/CMakeLists.txt" <<EOF
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(tallowby_core_tests PRIVATE ${folder}_test.cpp)
EOF
if [ -n "$free_bar" ] && [ -n "$free_timer" ]; then
    open="h.openActivity(${space}::kWindow);"
    opened="opened from its bar"
else
    open="// No bar on the menu yet: shown as the end of its bar's slide shows it.
    if (!h.app.definition(${space}::kWindow)) ${define}(h.app);
    h.app.show(${space}::kWindow);"
    opened="shown"
fi
cat >"$tests/${folder}_test.cpp" <<EOF
// SPDX-License-Identifier: GPL-3.0-or-later
// ${title} as it opens, and the way back to the menu.
#include "core/activities/${folder}/${folder}.h"
#include "core/activities/${folder}/${folder}_windows.h"
#include "tests/harness/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallowby::testing {
namespace {

using Names = std::vector<std::string>;

TEST(${window}Window, OpensInFrontOfTheMenuWithItsTitleAndBackToMenuClosesIt) {
    Harness h;
    ${open}
    EXPECT_EQ(h.app.visibleFrontToBack(), (Names{${space}::kWindow, "main"})) << "${opened}";
    EXPECT_EQ(h.form(${space}::kWindow).caption(), "${title}");
    EXPECT_EQ(h.form(${space}::kWindow).label(${space}::kTitle).caption(), "${title}");
    h.click(${space}::kWindow, ${space}::kBackToMenu);
    EXPECT_EQ(h.app.visibleFrontToBack(), (Names{"main"}));
    EXPECT_FALSE(h.loaded(${space}::kWindow));
}

} // namespace
} // namespace tallowby::testing
EOF

# One add_subdirectory line each, after the last one there.
for list in "$top/core/activities/CMakeLists.txt" "$top/tests/activities/CMakeLists.txt"; do
    last=$(grep -n '^add_subdirectory(' "$list" | tail -n 1 | cut -d: -f1)
    sed -i "${last}a add_subdirectory(${folder})" "$list"
done

# The registry: its header, and its line at the end of the list.
last_include=$(grep -n '^#include "[a-z0-9_]*/[a-z0-9_]*_windows.h"' "$registry" | tail -n 1 | cut -d: -f1)
sed -i "${last_include}a #include \"${folder}/${folder}_windows.h\"" "$registry"
end=$(grep -n '^};' "$registry" | head -n 1 | cut -d: -f1)
if [ -n "$free_bar" ] && [ -n "$free_timer" ]; then
    line="    {\"${title}\", \"${window}\", ${free_bar}, ${free_timer}, ${define}, \"menu-${folder//_/-}.wav\"},"
    said="its line in core/activities/registry.cpp (bar ${free_bar}, timer ${free_timer})"
else
    line="    // ${title}: no bar on the menu for it yet (docs/architecture.md,
    // \"Adding an activity\"). With a bar and its slide timer:
    // {\"${title}\", \"${window}\", kBar, kBarSlide, ${define}, \"menu-${folder//_/-}.wav\"},"
    said="its line in core/activities/registry.cpp as a comment: the menu has no free bar"
fi
printf '%s\n' "$line" >"$activity/.registry-line"
sed -i "$((end - 1))r $activity/.registry-line" "$registry"
rm "$activity/.registry-line"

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
[ -n "$free_bar" ] && [ -n "$free_timer" ] ||
    echo "Next: a bar and a slide timer on the menu, its pictures and phrases; see docs/architecture.md."
