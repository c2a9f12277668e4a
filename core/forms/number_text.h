// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers shown in captions and text fields are text. Handlers only write
// them, from their window's model (numberText); the readings serve what
// looks at a window from outside: the monkey's rules and the tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallowby {

// Shortest decimal form, "-" for negatives, no blanks: "8", "-63", "0.5".
std::string numberText(double value);
std::string numberText(float value);
std::string numberText(int value);

// Skips leading blanks and reads the longest leading number (sign, digits,
// optional decimal part); text that does not start with a number reads as 0.
double readLenient(std::string_view text);

// The whole text, apart from surrounding blanks, must be a number.
std::optional<double> readStrict(std::string_view text);

// The writing and reading without <charconv>'s floating-point part, which the
// web build's C++ library lacks; the tests hold them to it where it exists.
namespace number_text_detail {
template <typename T> std::string portableText(T value);
// "digits[.digits]" without a sign, correctly rounded; too large is infinity.
double portableRead(std::string_view number);
} // namespace number_text_detail

} // namespace tallowby
