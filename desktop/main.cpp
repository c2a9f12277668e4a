// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: every window defined, the menu loaded and shown (full screen with
// --full-screen), the event loop.
#include "core/catalogue.h"
#include "core/menu/main_menu.h"
#include "core/session.h"
#include "core/windows.h"
#include "desktop/accessibility.h"
#include "desktop/front_end.h"
#include "desktop/qt_platform.h"
#include "desktop/qt_timer_clock.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    // Silent about the sound server, audio devices and cue files it copes with.
    tallowby::quietenHandledConditions();
    QApplication application(argc, argv);
    // Who we are to the desktop: the window class and the menu entry's name
    // (given by the build) group the windows under the menu entry and its icon.
    QApplication::setApplicationName("Tallowby");
    QApplication::setOrganizationName("The Tallowby team");
    QApplication::setOrganizationDomain("tallowby.example");
    QApplication::setDesktopFileName(TALLOWBY_APP_ID);
    // The game ends when its last window unloads, which the engine decides.
    QApplication::setQuitOnLastWindowClosed(false);

    // The large icon only where it shows: decoding it and handing it to the
    // window system took a sixth of the start-up.
    QIcon icon(QString::fromUtf8(tallowby::kIconResource.data(), tallowby::kIconResource.size()));
    if (application.devicePixelRatio() > 1.0)
        icon.addFile(QString::fromUtf8(tallowby::kIconResource2x.data(), tallowby::kIconResource2x.size()));
    QApplication::setWindowIcon(icon);

    tallowby::QtPlatform platform;
    tallowby::QtTimerClock clock;
    tallowby::Session session(platform, clock);
    tallowby::Forms& forms = session.forms();
    clock.attach(forms);
    tallowby::FrontEnd frontEnd(session);
    // The one switch: every window full screen from the start. Anything
    // else on the command line is left alone, as it always was.
    if (QApplication::arguments().contains(QStringLiteral("--full-screen"))) frontEnd.setFullScreen(true);
    // The menu's button does what F11 does.
    platform.onToggleFullScreen([&frontEnd] { frontEnd.toggleFullScreen(); });

    session.start();
    // A screen reader speaks for itself: the game's voice falls quiet so the
    // two never talk at once; the menu's loudspeaker turns it on again.
    tallowby::onScreenReader([&forms] { tallowby::main_menu::setVoice(forms, false); });
    // The menu first, the sounds once someone reaches for it.
    platform.preloadOnFirstInput(tallowby::cue::kAll);
    tallowby::endProgram(forms.ended() ? 0 : QApplication::exec());
}
