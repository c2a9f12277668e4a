// SPDX-License-Identifier: GPL-3.0-or-later
// Timers on virtual time: advance() fires due ticks in time order. Handlers
// take no virtual time, so each next tick is due one period after the last
// deadline, as the real driver schedules it.
#pragma once

#include "core/forms/forms.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace tallowby::testing {

class VirtualClock : public TimerClock {
  public:
    void attach(Forms& forms) { forms_ = &forms; }
    void startTimer(TimerKey key, int periodMs) override {
        timers_[key] = {periodMs, now_ + periodMs, ++serial_};
    }
    void stopTimer(TimerKey key) override { timers_.erase(key); }

    // Something the world outside does on its own time, such as a cue's
    // sound dying away: run once, ms from now, in time order with the ticks.
    void after(long long ms, std::function<void()> event) {
        events_.push_back({now_ + ms, ++serial_, std::move(event)});
    }

    void advance(long long ms) {
        const long long until = now_ + ms;
        for (;;) {
            auto next = timers_.end();
            for (auto it = timers_.begin(); it != timers_.end(); ++it)
                if (next == timers_.end() || it->second.due < next->second.due ||
                    (it->second.due == next->second.due && it->second.serial < next->second.serial))
                    next = it;
            auto event = std::min_element(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
                return std::pair(a.due, a.serial) < std::pair(b.due, b.serial);
            });
            if (event != events_.end() && event->due <= until &&
                (next == timers_.end() ||
                 std::pair(event->due, event->serial) < std::pair(next->second.due, next->second.serial))) {
                now_ = event->due;
                std::function<void()> run = std::move(event->run);
                events_.erase(event);
                run();
                continue;
            }
            if (next == timers_.end() || next->second.due > until) break;
            TimerKey key = next->first;
            now_ = next->second.due;
            long long serial = next->second.serial;
            forms_->timerFired(key);
            auto again = timers_.find(key);
            // Re-arm unless the handler stopped or restarted it.
            if (again != timers_.end() && again->second.serial == serial) {
                again->second.due = now_ + again->second.period;
                again->second.serial = ++serial_;
            }
        }
        now_ = until;
    }

    long long now() const { return now_; }
    bool running(TimerKey key) const { return timers_.count(key) != 0; }
    // The windows' timers; the engine's own (a resting pointer) runs on
    // window id 0 and is not counted.
    int runningCount() const {
        return static_cast<int>(
            std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return t.first.form != 0; }));
    }

  private:
    struct Entry {
        int period;
        long long due;
        long long serial;
    };
    struct Event {
        long long due;
        long long serial;
        std::function<void()> run;
    };
    Forms* forms_ = nullptr;
    std::map<TimerKey, Entry> timers_;
    std::vector<Event> events_;
    long long now_ = 0;
    long long serial_ = 0;
};

} // namespace tallowby::testing
