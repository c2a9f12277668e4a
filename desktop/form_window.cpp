// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_window.h"

#include "accessibility.h"
#include "core/forms/forms.h"
#include "core/forms/keyboard.h"
#include "core/session.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTouchEvent>

namespace tallowby {

FormWindow::FormWindow(Session& session, const Form& form, PictureCache& pictures)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      forms_(session.forms()), form_(&form), name_(form.name()), keyboard_(session.keyboard()),
      view_(QSize(form.width() / 15, form.height() / 15)), painter_(pictures, form_, view_, keyboard_),
      input_(session, name_, form_, view_) {
    setObjectName(QString::fromStdString(name_));
    setFixedSize(view_.formSize());
    setWindowTitle(QString::fromStdString(form.caption()));
    // Hovering moves reach the pictures too, as the engine expects.
    setMouseTracking(true);
    // Everything is painted from the table; nothing of the system background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The keys play the game too (Tab, arrows, Enter, Space).
    setFocusPolicy(Qt::StrongFocus);
    // A finger plays as the mouse does; its touches come to us as touches.
    setAttribute(Qt::WA_AcceptTouchEvents);
    installAccessibility();
}

void FormWindow::layOut() {
    view_.layOut(fullScreen_, size());
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    layOut();
    QWidget::resizeEvent(event);
}

void FormWindow::setFullScreen(bool on, bool remember) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    painter_.forgetBorder();
    if (on) {
        windowedGeometry_ = remember ? std::optional<QRect>(geometry()) : std::nullopt;
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Asked of the window manager, and done at once where there is none.
        if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
            setGeometry(screen->geometry());
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        // Its size is the screen's: let it go with the screen.
        painter_.dropBackdrop();
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        setFixedSize(view_.formSize());
        if (windowedGeometry_) setGeometry(*windowedGeometry_);
        windowedGeometry_.reset();
    }
    layOut();
    update();
}

void FormWindow::damage(int index, const Rect& before) {
    if (!form_) return;
    const WidgetState& w = form_->widgets()[index];
    const bool shape = w.def->kind == WidgetKind::Shape;
    update(painter_.damageArea(shape, before));
    if (!(before == w.rect)) update(painter_.damageArea(shape, w.rect));
}

void FormWindow::focusMoved(const FocusView& before) {
    if (!form_) return;
    const FocusView now = keyboard_.focus(*form_);
    if (before.ring) update(painter_.ringArea(*before.ring));
    if (now.ring) update(painter_.ringArea(*now.ring));
    if (now.widget >= 0 && now.widget != before.widget) announceFocus(this, now.widget);
}

void FormWindow::centreOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    painter_.paint(p, event->region(), palette(), devicePixelRatioF());
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F11) {
        event->accept();
        if (!event->isAutoRepeat() && toggle_) toggle_();
        return;
    }
    if (!input_.key(event, winId())) QWidget::keyPressEvent(event);
}

bool FormWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Accepted, every one: Qt then makes no mouse events of them.
        event->accept();
        input_.touch(static_cast<QTouchEvent*>(event));
        return true;
    default:
        return QWidget::event(event);
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The engine decides: the close box unloads the form, which removes us.
    event->ignore();
    if (form_) forms_.closeBox(name_);
}

void FormWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && form_) forms_.activated(name_);
    QWidget::changeEvent(event);
}

} // namespace tallowby
