// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON the core hands out (the web module's view) must parse whatever a
// caption or a label holds, and keep its commas right however it nests.
#include "core/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tallowby {
namespace {

TEST(JsonWriter, EscapesWhatAStringMayHold) {
    const struct {
        std::string text, written;
    } cases[] = {
        {"", R"("")"},
        {"Find the number five.", R"("Find the number five.")"},
        {R"(say "ten")", R"("say \"ten\"")"},
        {R"(C:\voice)", R"("C:\\voice")"},
        {"two\nlines", R"("two\nlines")"},
        {"a\tb\rc", R"("a\tb\rc")"},
        {std::string("nul\0here", 8), R"("nul\u0000here")"},
        {"\x01\x1f", R"("\u0001\u001f")"},
        {"</script>", R"("</script>")"}, // the page's build escapes '<' where it writes into HTML
        {"\xc3\xa9t\xc3\xa9 \xe2\x80\x94", "\"\xc3\xa9t\xc3\xa9 \xe2\x80\x94\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonWriter().string(c.text).text(), c.written) << c.text;
}

TEST(JsonWriter, NumbersAsTheViewNeedsThem) {
    const struct {
        double value;
        const char* written;
    } cases[] = {
        {0, "0"},
        {4800, "4800"},
        {-225, "-225"},
        {7.5, "7.5"},
        {1e-7, "1e-07"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::nan(""), "null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonWriter().number(c.value).text(), c.written) << c.value;
    EXPECT_EQ(JsonWriter().integer(18446744073709551LL).text(), "18446744073709551");
}

TEST(JsonWriter, CommasBetweenValuesAtEveryDepth) {
    JsonWriter json;
    json.beginObject();
    json.key("windows").beginArray();
    for (int i = 0; i < 2; ++i) {
        json.beginObject().key("id").integer(i).key("shows").boolean(i == 0);
        json.key("ring").beginArray().number(1).number(2).endArray();
        json.key("empty").beginObject().endObject().endObject();
    }
    json.endArray().key("holding").boolean(false).key("none").beginArray().endArray().endObject();
    EXPECT_EQ(json.text(), R"({"windows":[{"id":0,"shows":true,"ring":[1,2],"empty":{}},)"
                           R"({"id":1,"shows":false,"ring":[1,2],"empty":{}}],"holding":false,"none":[]})");
}

} // namespace
} // namespace tallowby
