// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the windows show, one line each, for assets/po.py to make the
// translations' template from: tab-separated, with a header line. Sizes in
// pixels, the font in points ("-" where the front end's own).
#include "core/language/texts.h"
#include "tests/harness/harness.h"

#include <cstdio>
#include <exception>
#include <string>

namespace tallowby::testing {
namespace {

void printTable(std::FILE* out) {
    Harness h;
    std::fputs("text\twindow\tcaption\twidget\tkind\twidth\theight\tpoints\tbold\n", out);
    for (const ShownText& t : shownTexts(h.app)) {
        const std::string points = t.points > 0 ? std::to_string(t.points) : "-";
        std::fprintf(out, "%s\t%s\t%s\t%s\t%s\t%d\t%d\t%s\t%s\n", t.text.c_str(), t.window.c_str(),
                     t.caption.c_str(), t.widget.empty() ? "-" : t.widget.c_str(),
                     t.widget.empty() ? "caption" : kindName(t.kind), t.width, t.height, points.c_str(),
                     t.bold ? "bold" : "-");
    }
    for (const OwnText& t : frontEndTexts())
        std::fprintf(out, "%s\t-\t%s\t-\tfront end\t0\t0\t-\t-\n", t.text, t.where);
}

} // namespace
} // namespace tallowby::testing

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.tsv\n", argv[0]);
        return 2;
    }
    try {
        std::FILE* out = std::fopen(argv[1], "w");
        if (!out) {
            std::perror(argv[1]);
            return 1;
        }
        tallowby::testing::printTable(out);
        return std::fclose(out) == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
