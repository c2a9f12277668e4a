// SPDX-License-Identifier: GPL-3.0-or-later
// JSON text written as it goes: the commas, the quotes and the escapes in
// one place, for whatever the core hands out as JSON (the web module's
// view). Named writers rather than overloads, so that a string literal is
// never taken for a bool.
#pragma once

#include <string>
#include <string_view>

namespace tallowby {

class JsonWriter {
  public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The next value's name inside an object.
    JsonWriter& key(std::string_view name);
    JsonWriter& string(std::string_view text);
    // As printf's %g writes it; a number JSON cannot hold (infinite, not a
    // number) is written as null.
    JsonWriter& number(double value);
    JsonWriter& integer(long long value);
    JsonWriter& boolean(bool value);

    const std::string& text() const { return out_; }

  private:
    // A comma before every value but the first of its object or array.
    void separate();

    std::string out_;
    bool comma_ = false;
};

} // namespace tallowby
