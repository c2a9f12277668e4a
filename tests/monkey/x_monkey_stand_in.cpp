// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the game that x_monkey can play: the menu's title and size,
// its four bars (each opens its activity's window) and EXIT, at the menu's
// pixels. Given a fault on its command line, it breaks one promise the
// player checks, so each check is shown to catch what it is there for:
//
//   none       behaves: EXIT and the last close box end it with status 0
//   minimised  a bar shows its window minimised
//   printed    writes to standard error at the fifth press
//   twin       a bar opens its window twice
//   stuck      stops answering at the fifth press
//   status     ends with status 3
//   resized    grows the menu at the third key
#include "core/activities/registry.h"
#include "core/menu/main_menu.h"
#include "tests/harness/harness.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string fault;
int presses = 0, keys = 0;

QRect pixels(const tallowby::Rect& twips) {
    return QRect(static_cast<int>(twips.left) / 15, static_cast<int>(twips.top) / 15,
                 static_cast<int>(twips.width) / 15, static_cast<int>(twips.height) / 15);
}

// The menu as the game's table gives it: title, size, the bars with the
// captions of the windows they open, EXIT.
struct MenuTable {
    MenuTable() {
        tallowby::testing::Harness game;
        const tallowby::Form& menu = game.form(tallowby::main_menu::kWindow);
        title = QString::fromStdString(menu.caption());
        size = QSize(menu.width() / 15, menu.height() / 15);
        const auto rectOf = [&menu](const char* widget) {
            return pixels(menu.widgets()[static_cast<std::size_t>(menu.indexOf(widget))].rect);
        };
        for (const tallowby::Activity& a : tallowby::activities()) {
            bars.push_back(rectOf(tallowby::main_menu::barOf(a)));
            // As the window shows it once loaded (a round counted in it, say).
            tallowby::testing::Harness fresh;
            opens.push_back(QString::fromStdString(fresh.app.form(a.window).caption()));
        }
        exit = rectOf(tallowby::main_menu::kExit);
    }
    QString title;
    QSize size;
    std::vector<QRect> bars;
    std::vector<QString> opens;
    QRect exit;
};

const MenuTable& table() {
    static const MenuTable t;
    return t;
}

int endStatus() {
    return fault == "status" ? 3 : 0;
}

void pressed() {
    ++presses;
    if (fault == "printed" && presses == 5) std::fprintf(stderr, "stand-in: something went wrong\n");
    if (fault == "stuck" && presses == 5)
        for (;;)
            pause();
}

class Activity : public QWidget {
  public:
    explicit Activity(const QString& title) {
        setWindowTitle(title);
        setFixedSize(590, 530);
    }

  protected:
    void mousePressEvent(QMouseEvent*) override { pressed(); }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkCyan); }
};

class Menu : public QWidget {
  public:
    Menu() {
        setWindowTitle(table().title);
        setFixedSize(table().size);
    }

  protected:
    void mousePressEvent(QMouseEvent*) override { pressed(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        const QPoint at = event->position().toPoint();
        for (std::size_t i = 0; i < table().bars.size(); ++i)
            if (table().bars[i].contains(at)) open(table().opens[i]);
        if (table().exit.contains(at)) QApplication::exit(endStatus());
    }
    void keyPressEvent(QKeyEvent*) override {
        if (fault == "resized" && ++keys == 3) setFixedSize(width() + 10, height());
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::darkBlue);
        for (const QRect& bar : table().bars)
            p.fillRect(bar, Qt::yellow);
        p.fillRect(table().exit, Qt::red);
    }

  private:
    void open(const QString& title) {
        for (Activity* a : activities_)
            if (a->windowTitle() == title && fault != "twin") return bringUp(a);
        activities_.push_back(new Activity(title));
        bringUp(activities_.back());
    }
    static void bringUp(Activity* a) {
        if (fault == "minimised") {
            a->showMinimized();
            return;
        }
        a->setWindowState(a->windowState() & ~Qt::WindowMinimized);
        a->show();
        a->raise();
        a->activateWindow();
    }
    std::vector<Activity*> activities_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    fault = argc > 1 ? argv[1] : "none";
    Menu menu;
    menu.show();
    const int status = QApplication::exec();
    std::fflush(nullptr);
    _exit(status == 0 ? endStatus() : status);
}
