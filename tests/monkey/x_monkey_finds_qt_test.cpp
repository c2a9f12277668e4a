// SPDX-License-Identifier: GPL-3.0-or-later
// What the outside player found in the front end, on a real X screen
// (Xvfb): Qt's own record of the buttons is what goes wrong there.
#include "core/activities/registry.h"
#include "core/menu/about.h"
#include "core/menu/main_menu.h"
#include "core/session.h"
#include "core/windows.h"
#include "desktop/form_window.h"
#include "desktop/front_end.h"
#include "desktop/qt_platform.h"
#include "desktop/qt_timer_clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace tallowby {

class XMonkeyFindsTest : public QObject {
    Q_OBJECT

  private slots:
    // A button pressed on the menu whose release went to another client
    // (the menu was minimised under it, and the button let go over the
    // desktop): Qt still counts it as down, and so did the engine, until
    // the next press of a mouse button. Keyboard play meanwhile: Tab to
    // the first bar, Enter; its activity must open.
    void enterAfterAReleaseNobodyHeard() {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "runs on an X screen");
        for (const Qt::MouseButton held : {Qt::RightButton, Qt::MiddleButton}) {
            QtPlatform real;
            QtTimerClock clock;
            Session session(real, clock);
            Forms& game = session.forms();
            clock.attach(game);
            FrontEnd screens(session);
            session.start();
            FormWindow* menu = screens.window(main_menu::kWindow);
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            const Rect about = game.form(main_menu::kWindow)
                                   .widgets()[game.form(main_menu::kWindow).indexOf(main_menu::kAbout)]
                                   .rect;
            // Through the window system's path, so that Qt records the button down.
            QTest::mousePress(menu->windowHandle(), held, {}, FormWindow::pixels(about).center());
            QCOMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons(held));
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(menu, &press);
            }
            QTRY_VERIFY2_WITH_TIMEOUT(game.isLoaded(activities().front().window),
                                      qPrintable(QString::number(held)), 5000);
            QVERIFY(!game.isLoaded(about::kWindow));
            // Let Qt's record go, for the next round.
            QTest::mouseRelease(menu->windowHandle(), held, {}, FormWindow::pixels(about).center());
        }
    }
};

} // namespace tallowby

QTEST_MAIN(tallowby::XMonkeyFindsTest)
#include "x_monkey_finds_qt_test.moc"
