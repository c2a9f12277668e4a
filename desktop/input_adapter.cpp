// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_adapter.h"

#include "core/forms/forms.h"
#include "core/forms/keyboard.h"
#include "core/session.h"
#include "viewport.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>

#include <cstdlib>
#include <functional>

#if __has_include(<xcb/xcb.h>)
#include <QtGui/qguiapplication_platform.h>
#include <dlfcn.h>
#include <xcb/xcb.h>
#define TALLOWBY_ASK_X 1
#endif

namespace tallowby {
namespace {

int buttonMask(Qt::MouseButtons buttons) {
    int mask = 0;
    if (buttons & Qt::LeftButton) mask |= kLeft;
    if (buttons & Qt::RightButton) mask |= kRight;
    if (buttons & Qt::MiddleButton) mask |= kMiddle;
    return mask;
}

// The buttons really down now, as a key arrives. Qt hears of a button let
// go only from an event of its own: a release the window system gave to
// another client (the window was minimised or hidden under the held button)
// leaves Qt's record behind until the next press. On X the server is asked,
// through the X library Qt has already loaded; elsewhere Qt's record is all
// there is.
int buttonsReallyDown([[maybe_unused]] WId window) {
#ifdef TALLOWBY_ASK_X
    if (auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        using Query = decltype(&xcb_query_pointer);
        using Reply = decltype(&xcb_query_pointer_reply);
        static void* const xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        static const auto query = xcb ? reinterpret_cast<Query>(dlsym(xcb, "xcb_query_pointer")) : nullptr;
        static const auto reply =
            xcb ? reinterpret_cast<Reply>(dlsym(xcb, "xcb_query_pointer_reply")) : nullptr;
        if (query && reply && x->connection()) {
            xcb_connection_t* c = x->connection();
            if (xcb_query_pointer_reply_t* r =
                    reply(c, query(c, static_cast<xcb_window_t>(window)), nullptr)) {
                int mask = 0;
                if (r->mask & XCB_BUTTON_MASK_1) mask |= kLeft;
                if (r->mask & XCB_BUTTON_MASK_2) mask |= kMiddle;
                if (r->mask & XCB_BUTTON_MASK_3) mask |= kRight;
                std::free(r);
                return mask;
            }
        }
    }
#endif
    return buttonMask(QGuiApplication::mouseButtons());
}

// Qt makes mouse events of the touches a window leaves unhandled; ours are
// all handled as touches, so such a mouse event would be a second delivery.
bool fromFinger(const QMouseEvent* event) {
    const QPointingDevice* device = event->pointingDevice();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}

std::optional<Key> gameKey(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    default:
        return std::nullopt;
    }
}

} // namespace

bool InputAdapter::key(QKeyEvent* event, WId window) {
    const std::optional<Key> key = gameKey(event);
    if (!key || !form_) return false;
    event->accept();
    // A picture a finger holds is held by no button: the buttons are asked
    // only of a mouse.
    std::function<int()> buttonsDown;
    if (!finger_) buttonsDown = [window] { return buttonsReallyDown(window); };
    session_.key(name_, *key, event->modifiers() & Qt::ShiftModifier || event->key() == Qt::Key_Backtab,
                 event->isAutoRepeat(), buttonsDown);
    return true;
}

void InputAdapter::forward(Pointer kind, const QPointF& at, int button, int buttons, bool shift) {
    if (!form_) return;
    // Full screen, the border reaches nothing; but a press that reached the
    // form is followed there, as a window follows a press out past its edge.
    const bool fullScreen = view_.fullScreen();
    const bool onForm = view_.onForm(at);
    switch (kind) {
    case Pointer::Press:
    case Pointer::FingerDown:
        // A press on the border reaches nothing, not even the keyboard's hold.
        if (!onForm) {
            borderButtons_ |= button;
            return;
        }
        forwardedButtons_ |= button;
        break;
    case Pointer::Move:
        if (fullScreen) {
            // A press on the border holds the pointer there, as a press on
            // the desktop keeps it from a window: nothing until it is up.
            if (!forwardedButtons_ && (!onForm || borderButtons_)) return;
            buttons &= forwardedButtons_;
        }
        break;
    case Pointer::Release:
        borderButtons_ &= ~button;
        if (fullScreen && !(forwardedButtons_ & button)) return;
        forwardedButtons_ &= ~button;
        break;
    }
    const QPointF twips = view_.toTwips(at);
    const float x = static_cast<float>(twips.x()), y = static_cast<float>(twips.y());
    switch (kind) {
    case Pointer::Press:
        session_.pressed(name_, button, buttons, shift, x, y);
        break;
    case Pointer::FingerDown:
        session_.fingerDown(name_, button, buttons, shift, x, y);
        break;
    case Pointer::Move:
        session_.moved(name_, buttons, shift, x, y);
        break;
    case Pointer::Release:
        session_.released(name_, button, shift, x, y);
        break;
    }
}

void InputAdapter::mousePress(QMouseEvent* event) {
    if (fromFinger(event)) return;
    forward(Pointer::Press, event->position(), buttonMask(event->button()), buttonMask(event->buttons()),
            event->modifiers() & Qt::ShiftModifier);
}

void InputAdapter::mouseMove(QMouseEvent* event) {
    if (fromFinger(event)) return;
    forward(Pointer::Move, event->position(), 0, buttonMask(event->buttons()),
            event->modifiers() & Qt::ShiftModifier);
}

void InputAdapter::mouseRelease(QMouseEvent* event) {
    if (fromFinger(event)) return;
    forward(Pointer::Release, event->position(), buttonMask(event->button()), 0,
            event->modifiers() & Qt::ShiftModifier);
}

// The first finger down is the pointer with its left button held: it
// arrives, presses, moves and lifts. Others that join it are ignored.
void InputAdapter::touch(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel) {
        // Taken away by the system: whatever it carried is let go there.
        if (finger_ && fingerPlays_) forward(Pointer::Release, fingerAt_, kLeft, 0, false);
        finger_.reset();
        return;
    }
    if (event->type() == QEvent::TouchBegin) {
        if (event->points().isEmpty()) return;
        const QEventPoint& first = event->points().front();
        finger_ = first.id();
        fingerAt_ = first.position();
        fingerPlays_ = view_.onForm(fingerAt_);
        if (fingerPlays_) forward(Pointer::FingerDown, fingerAt_, kLeft, kLeft, false);
        return;
    }
    for (const QEventPoint& point : event->points()) {
        if (!finger_ || point.id() != *finger_) continue;
        if (point.state() == QEventPoint::State::Released) {
            fingerAt_ = point.position();
            finger_.reset();
            if (fingerPlays_) forward(Pointer::Release, fingerAt_, kLeft, 0, false);
        } else if (point.state() == QEventPoint::State::Updated && point.position() != fingerAt_) {
            fingerAt_ = point.position();
            if (fingerPlays_) forward(Pointer::Move, fingerAt_, 0, kLeft, false);
        }
    }
    if (event->type() == QEvent::TouchEnd) finger_.reset();
}

} // namespace tallowby
