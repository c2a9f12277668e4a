// SPDX-License-Identifier: GPL-3.0-or-later
// The question deck of an activity: the keys not yet asked, and the key
// drawn last. It is a plain value inside the activity's model, so unloading
// the window discards the deck with it; the window's parked list Quelist and
// field picktxt show it, written by show() and never read back.
#pragma once

#include "core/forms/forms.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallowby {

// The two widgets every window with a deck has, parked off the window.
inline constexpr const char* kDeckKeys = "Quelist";
inline constexpr const char* kDeckDrawn = "picktxt";

// Index of the key that the random value r (0 <= r < 1) picks among n keys:
// floor(r * n) formed in single precision, so a given r picks the same key
// on every machine.
int deckIndex(float r, int n);

class QuestionDeck {
  public:
    void clear() { keys_.clear(); }
    void add(std::string_view key) { keys_.emplace_back(key); }
    void add(std::span<const std::string_view> keys);
    int count() const { return static_cast<int>(keys_.size()); }
    const std::vector<std::string>& keys() const { return keys_; }
    const std::string& item(int position) const { return keys_.at(static_cast<std::size_t>(position)); }
    void removeAt(int position) { keys_.erase(keys_.begin() + position); }

    // Takes one key at random out of the deck, using one value of the
    // program's random source. An empty deck changes nothing and uses no
    // value, so the draws after it are not shifted.
    void draw(Forms& app);
    // The same with the random value given; the deck must not be empty.
    void draw(float r);
    const std::string& drawn() const { return drawn_; }
    void forgetDrawn() { drawn_.clear(); }

  private:
    std::vector<std::string> keys_;
    std::string drawn_;
};

// Writes the deck into its window's kDeckKeys and kDeckDrawn.
void show(const QuestionDeck& deck, Form& window);

} // namespace tallowby
