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
#include <QWindow>

#include <optional>

namespace tallowby {
namespace {

// Room for a usual title bar and edges round a window, until a window
// manager has framed one of ours.
constexpr QMargins kUsualFrame(4, 40, 4, 4);
// The frame the window manager gave the last window of ours it framed: it
// gives them all the same.
std::optional<QMargins> seenFrame;

} // namespace

FormWindow::FormWindow(Session& session, const Form& form, PictureCache& pictures)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      forms_(session.forms()), session_(session), form_(&form), name_(form.name()),
      keyboard_(session.keyboard()), view_(QSize(form.width() / 15, form.height() / 15)),
      painter_(pictures, form_, view_, session), input_(session, name_, form_, view_) {
    setObjectName(QString::fromStdString(name_));
    fitToScreen();
    setWindowTitle(shown(form.caption()));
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
    view_.layOut(fullScreen_, size(), windowedScale_);
}

QScreen* FormWindow::currentScreen() const {
    QScreen* screen = this->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

QMargins FormWindow::frame() const {
    if (QWindow* handle = windowHandle(); handle && isVisible() && !fullScreen_) {
        const QMargins own = handle->frameMargins();
        if (!own.isNull()) return own;
    }
    return seenFrame.value_or(kUsualFrame);
}

bool FormWindow::fitToScreen() {
    QScreen* screen = currentScreen();
    fittedFrame_ = frame();
    const qreal scale =
        screen ? Viewport::windowedScale(view_.formSize(), screen->availableGeometry().size(), fittedFrame_)
               : 1.0;
    const bool changed = scale != windowedScale_;
    windowedScale_ = scale;
    if (!fullScreen_) {
        setFixedSize(Viewport::windowedSize(view_.formSize(), scale));
        layOut();
        if (changed) update();
    }
    return changed;
}

void FormWindow::learnFrame() {
    if (fullScreen_ || !isVisible() || !windowHandle()) return;
    const QMargins own = windowHandle()->frameMargins();
    // None yet: the window manager has not framed it, or there is none.
    if (own.isNull() || own == fittedFrame_) return;
    seenFrame = own;
    QScreen* screen = currentScreen();
    if (!screen) return;
    // Fitted for a frame guessed: fitted again for the real one, and
    // centred again at that size, as it was just shown.
    if (fitToScreen())
        centreOnScreen();
    else
        keepInside(screen->availableGeometry());
}

void FormWindow::keepInside(const QRect& area) {
    const QRect outer = geometry().marginsAdded(frame());
    QPoint shift;
    if (outer.right() > area.right()) shift.rx() = area.right() - outer.right();
    if (outer.bottom() > area.bottom()) shift.ry() = area.bottom() - outer.bottom();
    // The title bar above all, where nothing else would fit.
    if (outer.left() + shift.x() < area.left()) shift.rx() = area.left() - outer.left();
    if (outer.top() + shift.y() < area.top()) shift.ry() = area.top() - outer.top();
    if (!shift.isNull()) setGeometry(geometry().translated(shift));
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
        fitToScreen();
        if (windowedGeometry_) setGeometry(QRect(windowedGeometry_->topLeft(), size()));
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
    QScreen* screen = currentScreen();
    if (!screen) return;
    fitToScreen();
    // The window centred, as it always was; where the area is small, moved
    // so that its title bar and edges are inside it too.
    const QRect area = screen->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), area));
    keepInside(area);
}

void FormWindow::paintEvent(QPaintEvent* event) {
    // The window manager frames a window before it is first painted, often
    // with no move to tell of it: the frame is looked at here, and the
    // window fitted to it once the paint is over.
    if (!fullScreen_ && windowHandle()) {
        const QMargins own = windowHandle()->frameMargins();
        if (!own.isNull() && own != fittedFrame_)
            QMetaObject::invokeMethod(
                this, [this] { learnFrame(); }, Qt::QueuedConnection);
    }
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
    case QEvent::Move:
        learnFrame();
        return QWidget::event(event);
    case QEvent::ScreenChangeInternal:
        // Another screen: the size that fits there.
        if (!fullScreen_ && fitToScreen())
            if (QScreen* screen = currentScreen()) keepInside(screen->availableGeometry());
        return QWidget::event(event);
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

QString FormWindow::shown(std::string_view english) const {
    return QString::fromStdString(session_.translation().shown(english));
}

void FormWindow::retranslate() {
    if (form_) setWindowTitle(shown(form_->caption()));
    update();
}

} // namespace tallowby
