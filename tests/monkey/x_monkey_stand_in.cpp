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
        setWindowTitle(QStringLiteral("Tallowby - MATH - Numbers 1-10"));
        setFixedSize(589, 505);
    }

  protected:
    void mousePressEvent(QMouseEvent*) override { pressed(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        const QPoint at = event->position().toPoint();
        static const char* const opens[] = {"Number Matching - Round 1", "Putting Numbers 1-10 In Order",
                                            "Complete The Sequence", "Picking Numbers!"};
        for (int i = 0; i < 4; ++i)
            if (QRect(120, 192 + 40 * i, 320, 32).contains(at)) open(QString::fromUtf8(opens[i]));
        if (QRect(424, 464, 154, 31).contains(at)) QApplication::exit(endStatus());
    }
    void keyPressEvent(QKeyEvent*) override {
        if (fault == "resized" && ++keys == 3) setFixedSize(width() + 10, height());
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::darkBlue);
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRect(120, 192 + 40 * i, 320, 32), Qt::yellow);
        p.fillRect(QRect(424, 464, 154, 31), Qt::red);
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
