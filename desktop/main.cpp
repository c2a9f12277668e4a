// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: every window defined, the menu loaded and shown (full screen with
// --full-screen), the event loop.
#include "core/catalogue.h"
#include "core/language/languages.h"
#include "core/menu/main_menu.h"
#include "core/session.h"
#include "core/windows.h"
#include "desktop/accessibility.h"
#include "desktop/front_end.h"
#include "desktop/qt_platform.h"
#include "desktop/qt_timer_clock.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// "--language es" (or "--language=es") first; else the locale, as every
// desktop program reads it. A language we do not have is said on the
// terminal and the game plays on in the locale's.
const tallowby::Language& chosenLanguage(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString asked;
        if (arguments[i] == QStringLiteral("--language") && i + 1 < arguments.size())
            asked = arguments[i + 1];
        else if (arguments[i].startsWith(QStringLiteral("--language=")))
            asked = arguments[i].mid(11);
        else
            continue;
        if (const tallowby::Language* found = tallowby::findLanguage(asked.toStdString())) return *found;
        std::string known;
        for (const tallowby::Language& l : tallowby::languages())
            known += " " + std::string(l.code);
        std::fprintf(stderr, "tallowby: no language \"%s\"; the languages are:%s\n", qPrintable(asked),
                     known.c_str());
    }
    return tallowby::chooseLanguage(tallowby::LocaleEnvironment{
        environment("LANGUAGE"), environment("LC_ALL"), environment("LC_MESSAGES"), environment("LANG")});
}

} // namespace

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
    session.setLanguage(chosenLanguage(QApplication::arguments()));
    tallowby::Forms& forms = session.forms();
    clock.attach(forms);
    tallowby::FrontEnd frontEnd(session);
    // The switches: every window full screen from the start, and the
    // language above. Anything else on the command line is left alone, as
    // it always was.
    if (QApplication::arguments().contains(QStringLiteral("--full-screen"))) frontEnd.setFullScreen(true);
    // The menu's button does what F11 does.
    platform.onToggleFullScreen([&frontEnd] { frontEnd.toggleFullScreen(); });
    platform.onOfferLanguages([&frontEnd](const std::string& window, const std::string& widget) {
        frontEnd.offerLanguages(window, widget);
    });

    session.start();
    // A screen reader speaks for itself: the game's voice falls quiet so the
    // two never talk at once; the menu's loudspeaker turns it on again.
    tallowby::onScreenReader([&forms] { tallowby::main_menu::setVoice(forms, false); });
    // The menu first, the sounds once someone reaches for it.
    platform.preloadOnFirstInput(tallowby::cue::kAll);
    tallowby::endProgram(forms.ended() ? 0 : QApplication::exec());
}
