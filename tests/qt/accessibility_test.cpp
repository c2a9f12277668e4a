// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and the screen reader on the offscreen platform: keys reach
// the game, the focus ring is painted only after a key and outside the
// widget, and the accessible tree names what a child can act on.
#include "core/activities/registry.h"
#include "core/forms/keyboard.h"
#include "core/language/languages.h"
#include "core/language/translation.h"
#include "core/menu/main_menu.h"
#include "core/windows.h"
#include "desktop/accessibility.h"
#include "desktop/form_window.h"
#include "desktop/front_end.h"
#include "desktop/qt_timer_clock.h"
#include "tests/fakes/recording_platform.h"
#include "tests/qt/qt_game.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPointingDevice>
#include <QTest>

#include <algorithm>

#include <memory>

namespace tallowby {

class AccessibilityTest : public QObject, testing::QtGame {
    Q_OBJECT

    FormWindow* menu() { return frontEnd->window(main_menu::kWindow); }
    QImage grab(FormWindow* w) { return w->grab().toImage(); }
    // The menu's top bar in pixels (Left 1800, Top 2880, 320 x 32).
    static QRect firstBar() { return QRect(120, 192, 320, 32); }

    QPointingDevice* finger = nullptr; // one for the run: Qt keeps a device registered

  private slots:
    void initTestCase() { finger = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen); }
    void cleanupTestCase() { delete finger; }
    void init() {
        setUpGame(defineAllWindows);
        forms->start(main_menu::kWindow);
        QVERIFY(QTest::qWaitForWindowExposed(menu()));
    }
    void cleanup() { tearDownGame(); }

    void theRingAppearsAfterAKeyOutsideTheWidgetAndTheMouseHidesIt() {
        const QImage before = grab(menu());
        QTest::keyClick(menu(), Qt::Key_Tab);
        const QImage ringed = grab(menu());
        const QRect bar = firstBar();
        // The bar itself is painted as before, the ring stands around it.
        QCOMPARE(ringed.copy(bar), before.copy(bar));
        QVERIFY(ringed.pixelColor(bar.left() - 1, bar.center().y()) !=
                before.pixelColor(bar.left() - 1, bar.center().y()));
        QCOMPARE(ringed.pixelColor(bar.left() - 1, bar.center().y()), QColor(Qt::white));
        QCOMPARE(ringed.pixelColor(bar.left() - 4, bar.center().y()), QColor(20, 24, 82));
        // A real mouse press (outside any bar) hides it again.
        QTest::mousePress(menu(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(menu(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(grab(menu()), before);
    }

    void tabMovesOnAndEnterClicksThroughTheGame() {
        QTest::keyClick(menu(), Qt::Key_Tab);
        QTest::keyClick(menu(), Qt::Key_Down);
        QTest::keyClick(menu(), Qt::Key_Backtab);
        const Form& main = *forms->find(main_menu::kWindow);
        QCOMPARE(frontEnd->keyboard().focus(main).widget, main.indexOf(main_menu::kTopBar));
        QTest::keyClick(menu(), Qt::Key_Return);
        QCOMPARE(platform->sounds.size(), std::size_t{1}); // the chime: the slide has begun
        QTRY_VERIFY_WITH_TIMEOUT(forms->isLoaded(activities().front().window), 5000);
    }

    void theTreeNamesTheBarsAndButtonsAsButtonsInFocusOrder() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(menu());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString("Tallowby - MATH - Numbers 1-10"));
        QStringList names;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* c = window->child(i);
            QCOMPARE(c->role(), QAccessible::Button);
            QCOMPARE(window->indexOfChild(c), i);
            QCOMPARE(c->parent(), window);
            names << c->text(QAccessible::Name);
        }
        // The activities' bars by their titles, in the registry's order.
        QStringList expected;
        for (const Activity& a : activities())
            expected << a.title;
        expected << "About"
                 << "Full screen"
                 << "Voice on"
                 << "Language"
                 << "EXIT";
        QCOMPARE(names, expected);
        QAccessibleInterface* bar = window->child(0);
        QCOMPARE(bar->rect(), QRect(menu()->mapToGlobal(firstBar().topLeft()), firstBar().size()));
        QCOMPARE(window->childAt(bar->rect().center().x(), bar->rect().center().y()), bar);
        QVERIFY(!bar->state().focused);
        QTest::keyClick(menu(), Qt::Key_Tab);
        QVERIFY(bar->state().focused);
        QCOMPARE(window->focusChild(), bar);
    }

    // The window, its bars and buttons named in the run's language, as its
    // translation gives them, and again in English once it changes back.
    void everyNameIsInTheRunsLanguageAndFollowsAChange() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(menu());
        const auto names = [window] {
            QStringList all{window->text(QAccessible::Name)};
            for (int i = 0; i < window->childCount(); ++i)
                all << window->child(i)->text(QAccessible::Name);
            return all;
        };
        const QStringList inEnglish = names();
        for (const Language& language : languages()) {
            frontEnd->setLanguage(language);
            const Translation& t = Translation::builtIn(language);
            const QStringList shown = names();
            QCOMPARE(shown.size(), inEnglish.size());
            for (qsizetype i = 0; i < shown.size(); ++i) {
                QCOMPARE(shown[i], QString::fromStdString(t.shown(inEnglish[i].toStdString())));
                // Every name has its translation; the title's "Tallowby" aside, none stays English.
                if (&language != &english()) QVERIFY2(shown[i] != inEnglish[i], qPrintable(shown[i]));
            }
            QCOMPARE(menu()->windowTitle(), shown.front());
        }
        frontEnd->setLanguage(english());
        QCOMPARE(names(), inEnglish);
    }

    void thePressActionClicksAndAboutsCreditsAreButtons() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(menu());
        QAccessibleInterface* about = window->child(int(activities().size()));
        QCOMPARE(about->text(QAccessible::Name), QString("About"));
        QAccessibleActionInterface* action = about->actionInterface();
        QVERIFY(action);
        QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(forms->visibleFrontToBack().front(), std::string("About"));

        FormWindow* aboutWindow = frontEnd->window("About");
        QVERIFY(QTest::qWaitForWindowExposed(aboutWindow));
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(aboutWindow);
        // The two credits open their sites and EXIT closes: all three are buttons.
        QCOMPARE(panel->childCount(), 3);
        QVERIFY(panel->child(0)->text(QAccessible::Name).startsWith("For more educational software"));
        QCOMPARE(panel->child(2)->text(QAccessible::Name), QString("EXIT"));
    }

    void aWindowsLabelsAreReadAsText() {
        forms->show("message");
        FormWindow* message = frontEnd->window("message");
        QVERIFY(QTest::qWaitForWindowExposed(message));
        QAccessibleInterface* w = QAccessible::queryAccessibleInterface(message);
        QCOMPARE(w->childCount(), 2);
        QCOMPARE(w->child(0)->role(), QAccessible::Button);
        QCOMPARE(w->child(0)->text(QAccessible::Name), QString("Close"));
        QCOMPARE(w->child(1)->role(), QAccessible::StaticText);
        QVERIFY(w->child(1)->text(QAccessible::Name).startsWith("It looks like you haven't placed"));
        QVERIFY(!w->child(1)->actionInterface());
    }

    // The list of languages, as the menu's language button opens it: every
    // language by its own name, the one playing ticked, over the button; a
    // screen reader hears a menu of them. Picked by the keys, the mouse or a
    // finger, a language is set in every window; Escape leaves it as it was.
    void theLanguageListNamesEveryLanguageAndSetsThePickedOne_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"keys", "mouse", "finger", "escape"})
            QTest::newRow(how) << how;
    }
    void theLanguageListNamesEveryLanguageAndSetsThePickedOne() {
        QFETCH(QString, how);
        const QString caption = menu()->windowTitle();
        frontEnd->offerLanguages(main_menu::kWindow, main_menu::kLanguage);
        QMenu* list = frontEnd->languageMenu();
        QVERIFY(list);
        QVERIFY(QTest::qWaitForWindowExposed(list));
        const QList<QAction*> actions = list->actions();
        const auto all = languages();
        QCOMPARE(std::size_t(actions.size()), all.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            QCOMPARE(actions[qsizetype(i)]->text(),
                     QString::fromUtf8(all[i].ownName.data(), all[i].ownName.size()));
            QCOMPARE(actions[qsizetype(i)]->isChecked(), i == 0);
        }
        const Form& main = *forms->find(main_menu::kWindow);
        const QRect button =
            menu()->toWindow(FormWindow::pixels(main.widgets()[main.indexOf(main_menu::kLanguage)].rect));
        QVERIFY(list->geometry().bottom() <= menu()->mapToGlobal(button.topLeft()).y());

        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(tree->childCount(), actions.size());
        for (int i = 0; i < tree->childCount(); ++i) {
            QCOMPARE(tree->child(i)->role(), QAccessible::MenuItem);
            QCOMPARE(tree->child(i)->text(QAccessible::Name), actions[i]->text());
        }

        const Language& german = *findLanguage("de");
        const int at =
            int(std::find_if(all.begin(), all.end(), [&](const Language& l) { return &l == &german; }) -
                all.begin());
        const QPoint centre = list->actionGeometry(actions[at]).center();
        if (how == "keys") {
            for (int i = 0; i < at; ++i)
                QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        } else if (how == "mouse") {
            QTest::mouseClick(list, Qt::LeftButton, {}, centre);
        } else if (how == "finger") {
            QTest::touchEvent(list, finger).press(0, centre);
            QTest::touchEvent(list, finger).release(0, centre);
        } else {
            QTest::keyClick(list, Qt::Key_Escape);
        }
        QTRY_VERIFY(!frontEnd->languageMenu() || !frontEnd->languageMenu()->isVisible());
        const Language& playing = how == "escape" ? english() : german;
        QCOMPARE(&session->translation().language(), &playing);
        QCOMPARE(menu()->windowTitle(),
                 QString::fromStdString(Translation::builtIn(playing).shown(caption.toStdString())));
        frontEnd->setLanguage(english());
    }

    // Last: Qt keeps the observer for the rest of the run.
    void aScreenReaderThatStartsQuietensTheVoiceAndTheMenuShowsIt() {
        QAccessible::setActive(false);
        onScreenReader([this] { main_menu::setVoice(*forms, false); });
        QVERIFY(forms->voice().on());
        QAccessible::setActive(true);
        QVERIFY(!forms->voice().on());
        const Form& main = *forms->find(main_menu::kWindow);
        QVERIFY(!main.widgets()[main.indexOf(main_menu::kVoiceOn)].visible);
        QVERIFY(main.widgets()[main.indexOf(main_menu::kVoiceOff)].visible);
        QAccessible::setActive(false);
        QVERIFY(!forms->voice().on()); // the adult turns it on again, not the reader's leaving
    }
};

} // namespace tallowby

QTEST_MAIN(tallowby::AccessibilityTest)
#include "accessibility_test.moc"
