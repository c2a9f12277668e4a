// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

// The web build's C++ library has no floating-point to_chars/from_chars; there
// the portable writing and reading below stand in, giving the same text.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define TALLOWBY_FLOAT_CHARCONV 1
#else
#define TALLOWBY_FLOAT_CHARCONV 0
#endif

namespace tallowby {
namespace number_text_detail {
namespace {

template <typename T> bool readsBackAs(const std::string& text, T value) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text.c_str(), nullptr) == value;
    else
        return std::strtod(text.c_str(), nullptr) == value;
}

// A positive decimal: its significant digits d1 d2 ... and the power of ten
// of d1.
struct Decimal {
    std::string digits;
    int exponent = 0;
    std::string scientific() const {
        return digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
    }
};

// value rounded correctly to this many significant digits.
Decimal rounded(double value, int digits) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*e", digits - 1, value);
    const std::string text = buffer.data();
    const std::size_t e = text.find('e');
    Decimal d;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits += text[i];
    d.exponent = std::atoi(text.c_str() + e + 1);
    return d;
}

// The decimal of as many digits one unit of the last digit above or below.
Decimal beside(Decimal d, int direction) {
    const std::size_t n = d.digits.size();
    if (direction > 0) {
        std::size_t i = n;
        while (i > 0 && d.digits[i - 1] == '9')
            d.digits[--i] = '0';
        if (i == 0) return {"1" + std::string(n - 1, '0'), d.exponent + 1};
        ++d.digits[i - 1];
        return d;
    }
    if (d.digits == "1" + std::string(n - 1, '0')) return {std::string(n, '9'), d.exponent - 1};
    std::size_t i = n;
    while (d.digits[i - 1] == '0')
        d.digits[--i] = '9';
    --d.digits[i - 1];
    return d;
}

std::string fixedText(const Decimal& d) {
    std::string whole, fraction;
    if (d.exponent >= 0) {
        const std::size_t point = static_cast<std::size_t>(d.exponent) + 1;
        whole = d.digits.substr(0, point);
        if (whole.size() < point) whole.append(point - whole.size(), '0');
        fraction = point < d.digits.size() ? d.digits.substr(point) : "";
    } else {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction.empty() ? whole : whole + "." + fraction;
}

} // namespace

// The fewest significant digits that read back as value, nearest to it; an
// integer is written whole, as no text of its length is nearer. printf rounds
// correctly, so the nearest text of each length is tried first; where the
// value's neighbours lie unevenly far (at a power of two) the text one unit
// beside it may be the only one of that length that reads back.
template <typename T> std::string portableText(T value) {
    if (value == 0) return "0";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    const double magnitude = std::fabs(static_cast<double>(value));
    if (std::trunc(magnitude) == magnitude) {
        std::array<char, 512> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "%.0f", magnitude);
        return sign + buffer.data();
    }
    const T target = static_cast<T>(magnitude);
    for (int digits = 1; digits < std::numeric_limits<T>::max_digits10; ++digits) {
        const Decimal nearest = rounded(magnitude, digits);
        if (readsBackAs(nearest.scientific(), target)) return sign + fixedText(nearest);
        for (int direction : {-1, 1}) {
            const Decimal other = beside(nearest, direction);
            if (readsBackAs(other.scientific(), target)) return sign + fixedText(other);
        }
    }
    return sign + fixedText(rounded(magnitude, std::numeric_limits<T>::max_digits10));
}
template std::string portableText(double);
template std::string portableText(float);

// Reads "digits[.digits]" (no sign) as the game always has: correctly
// rounded, and out of range (too large, or too small to keep) as infinity.
double portableRead(std::string_view number) {
    const std::string text(number);
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE && (value == 0 || std::isinf(value))) return HUGE_VAL;
    return value;
}

} // namespace number_text_detail
namespace {

template <typename T> std::string shortest(T value) {
    if (value == 0) return "0"; // also folds -0 into "0"
#if TALLOWBY_FLOAT_CHARCONV
    // Fixed notation: captions never show exponents. Room for the largest double.
    std::array<char, 512> buffer{};
    auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (ec != std::errc{}) return "0";
    return std::string(buffer.data(), end);
#else
    return number_text_detail::portableText(value);
#endif
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Length of the number at the start of text: optional sign, digits, optional
// "." and digits; at least one digit. Exponents are not numbers here.
std::size_t numberLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        std::size_t afterPoint = i + 1, fraction = 0;
        while (afterPoint < text.size() && text[afterPoint] >= '0' && text[afterPoint] <= '9')
            ++afterPoint, ++fraction;
        if (digits + fraction > 0) {
            i = afterPoint;
            digits += fraction;
        }
    }
    return digits > 0 ? i : 0;
}

double parse(std::string_view number) {
    // from_chars takes no leading '+'.
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
#if TALLOWBY_FLOAT_CHARCONV
    double value = 0;
    auto [ptr, ec] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range)
        value = HUGE_VAL;
    else if (ec != std::errc{})
        value = 0;
#else
    const double value = number_text_detail::portableRead(number);
#endif
    return negative ? -value : value;
}

std::string_view trimLeft(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

} // namespace

std::string numberText(double value) {
    return shortest(value);
}
std::string numberText(float value) {
    return shortest(value);
}
std::string numberText(int value) {
    return std::to_string(value);
}

double readLenient(std::string_view text) {
    text = trimLeft(text);
    return parse(text.substr(0, numberLength(text)));
}

std::optional<double> readStrict(std::string_view text) {
    text = trimLeft(text);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    std::size_t length = numberLength(text);
    if (length == 0 || length != text.size()) return std::nullopt;
    return parse(text);
}

} // namespace tallowby
