// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the front-end tests play it: the engine on a recording
// platform and Qt's own timer clock, with the front end watching it. A test
// class derives from it, sets it up in init() and takes it down in
// cleanup(), so that every case starts from a fresh engine.
#pragma once

#include "core/forms/forms.h"
#include "core/session.h"
#include "desktop/front_end.h"
#include "desktop/qt_timer_clock.h"
#include "tests/fakes/recording_platform.h"

#include <QCoreApplication>
#include <QEvent>

#include <functional>
#include <memory>

namespace tallowby::testing {

class QtGame {
  protected:
    std::unique_ptr<RecordingPlatform> platform;
    std::unique_ptr<QtTimerClock> clock;
    std::unique_ptr<Session> session;
    Forms* forms = nullptr; // the session's
    std::unique_ptr<FrontEnd> frontEnd;

    // A fresh platform, clock and engine with the windows `define` gives
    // it, and the front end; no window is loaded yet.
    void setUpGame(const std::function<void(Forms&)>& define) {
        platform = std::make_unique<RecordingPlatform>();
        clock = std::make_unique<QtTimerClock>();
        session = std::make_unique<Session>(*platform, *clock, define);
        forms = &session->forms();
        clock->attach(*forms);
        frontEnd = std::make_unique<FrontEnd>(*session);
    }
    // The front end first, then what it watched, each before what it uses;
    // windows deleted later are deleted now, so none outlives its case.
    void tearDownGame() {
        frontEnd.reset();
        forms = nullptr;
        session.reset();
        clock.reset();
        platform.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The game as it ships, its own windows, started, with the front end: for
// a case that plays a real window beside a class set up with windows of
// its own. Taken down in the same order as QtGame's.
class ShippedGame {
  public:
    ShippedGame() : session(platform, clock) {
        clock.attach(session.forms());
        screens = std::make_unique<FrontEnd>(session);
        session.start();
    }
    ~ShippedGame() {
        screens.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

    Forms& forms() { return session.forms(); }
    FrontEnd& frontEnd() { return *screens; }
    Session& game() { return session; }

  private:
    RecordingPlatform platform;
    QtTimerClock clock;
    Session session;
    std::unique_ptr<FrontEnd> screens;
};

} // namespace tallowby::testing
