// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tallowby {
namespace {

TEST(NumberText, WritesTheShortestFormWithALeadingMinus) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {8, "8"},       {-63, "-63"}, {0, "0"},         {-0.0, "0"},
        {1900, "1900"}, {0.5, "0.5"}, {-2.25, "-2.25"}, {1e6, "1000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
    EXPECT_EQ(numberText(0.1f), "0.1") << "single precision values keep their own shortest form";
    EXPECT_EQ(numberText(-7), "-7");
}

TEST(NumberText, LenientReadingTakesTheLongestLeadingNumberElseZero) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"8", 8},   {"  -63", -63}, {"\t12abc", 12}, {"7 8", 7},      {"", 0},   {"abc", 0},
        {"-", 0},   {".", 0},       {"-.5", -0.5},   {"3.25x", 3.25}, {"+4", 4}, {"5.", 5},
        {"1e3", 1}, {" - 3", 0},    {"0012", 12},    {"--3", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readLenient(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, StrictReadingAcceptsOnlyAWholeNumberText) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"8", 8},
        {" -63 ", -63},
        {"\t2.5\t", 2.5},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"7 8", std::nullopt},
        {"12abc", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {"1e3", std::nullopt},
        {"+4", 4},
        {"0", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readStrict(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, EveryWrittenNumberReadsBackTheSameBothWays) {
    for (int n = -100; n <= 100; ++n) {
        std::string text = numberText(n);
        EXPECT_EQ(readLenient(text), n);
        EXPECT_EQ(readStrict(text), n);
    }
    for (float f : {0.25f, -1.5f, 1234.5f, 8800.0f})
        EXPECT_EQ(static_cast<float>(readLenient(numberText(f))), f);
}

TEST(NumberText, AHugeDigitRunReadsAsInfinityNotAsACrash) {
    std::string digits(400, '9');
    EXPECT_TRUE(std::isinf(readLenient(digits)));
    EXPECT_TRUE(readStrict(digits).has_value());
}

// What the standard library writes and reads, where it has the floating-point
// conversions; where it has not (the web build), the portable ones are all
// there is and only their reading back is checked.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
template <typename T> std::optional<std::string> libraryText(T value) {
    char buffer[512];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, end);
}
std::optional<double> libraryRead(const std::string& text) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) return HUGE_VAL;
    return value;
}
#else
template <typename T> std::optional<std::string> libraryText(T) {
    return std::nullopt;
}
std::optional<double> libraryRead(const std::string&) {
    return std::nullopt;
}
#endif

// Values a game writes (small counts and fractions, twips) and the awkward
// ones: powers of two and ten, neighbours of both, extremes, random bits.
template <typename T> std::vector<T> awkwardValues() {
    std::vector<T> values;
    for (int i = 1; i <= 2000; ++i)
        values.push_back(static_cast<T>(i) / 100), values.push_back(static_cast<T>(i) / 7);
    for (int e = -60; e <= 60; ++e) {
        for (T v : {std::pow(T(2), T(e)), std::pow(T(10), T(e))})
            values.insert(values.end(), {v, std::nextafter(v, T(0)), std::nextafter(v, T(1e30))});
    }
    values.insert(values.end(), {std::numeric_limits<T>::max(), std::numeric_limits<T>::min(),
                                 std::numeric_limits<T>::denorm_min(), std::numeric_limits<T>::epsilon()});
    std::mt19937_64 bits(7);
    using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    while (values.size() < 40000) {
        const Bits b = static_cast<Bits>(bits());
        T v;
        std::memcpy(&v, &b, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
    }
    return values;
}

template <typename T> void expectPortableWritingAsTheLibrary() {
    for (T v : awkwardValues<T>()) {
        if (v == 0) continue; // zero is written "0" before either is asked
        for (T value : {v, -v}) {
            const std::string text = number_text_detail::portableText(value);
            if (const auto expected = libraryText(value)) {
                ASSERT_EQ(text, *expected) << std::hexfloat << value;
            } else if (std::isfinite(value)) {
                ASSERT_EQ(static_cast<T>(readLenient(text)), value) << text;
            }
        }
    }
}

TEST(NumberText, ThePortableWritingGivesTheLibrarysShortestText) {
    expectPortableWritingAsTheLibrary<double>();
    expectPortableWritingAsTheLibrary<float>();
}

TEST(NumberText, ThePortableReadingGivesTheLibrarysValue) {
    std::vector<std::string> texts = {"0",
                                      "5",
                                      "5.",
                                      ".5",
                                      "0012",
                                      "3.25",
                                      "0.1",
                                      "123456789012345678901234567890",
                                      std::string(400, '9'),
                                      "0." + std::string(400, '0') + "1",
                                      "0." + std::string(320, '0') + "1",
                                      "0." + std::string(309, '0') + "1",
                                      "0." + std::string(300, '0') + "1"};
    std::mt19937_64 bits(11);
    for (int i = 0; i < 20000; ++i) {
        std::string text = std::to_string(bits() % 100000);
        if (i % 2) text += "." + std::to_string(bits());
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const double value = number_text_detail::portableRead(text);
        if (const auto expected = libraryRead(text)) {
            EXPECT_EQ(value, *expected) << text;
        }
    }
    EXPECT_EQ(number_text_detail::portableRead("0.1"), 0.1);
    EXPECT_TRUE(std::isinf(number_text_detail::portableRead(std::string(400, '9'))));
}

} // namespace
} // namespace tallowby
