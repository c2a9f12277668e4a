// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_window.h"

#include "accessibility.h"
#include "app/forms/forms.h"
#include "app/forms/keyboard.h"
#include "picture_cache.h"

#include <QAccessible>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScreen>
#include <QStyle>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

#if __has_include(<xcb/xcb.h>)
#include <QtGui/qguiapplication_platform.h>
#include <dlfcn.h>
#include <xcb/xcb.h>
#define TALLOWBY_ASK_X 1
#endif

namespace tallowby {
namespace {

constexpr float kTwipsPerPixel = 15.0f;

int toPixels(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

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

QFont labelFont(const std::optional<Font>& own, const std::optional<Font>& window) {
    QFont font = QGuiApplication::font();
    const std::optional<Font>& chosen = own ? own : window;
    if (chosen) {
        font.setFamily(QString::fromStdString(chosen->family));
        // Sizes are points at 96 dots per inch: 9 pt is 12 px, 12 pt is 16 px.
        font.setPixelSize(static_cast<int>(std::lround(chosen->points * 96.0f / 72.0f)));
        font.setBold(chosen->bold);
    }
    return font;
}

int alignment(Align align) {
    switch (align) {
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

QColor qcolour(Colour c) {
    return QColor(c.r, c.g, c.b);
}

// The focus ring stands just outside the widget, so it never covers what it
// surrounds: a light band inside a dark one, seen on light and dark pictures
// alike. The light band turns orange while a picture is held.
constexpr int kRingBand = 2;
QRect ringOuter(const QRect& widget) {
    return widget.adjusted(-2 * kRingBand, -2 * kRingBand, 2 * kRingBand, 2 * kRingBand);
}
void fillBand(QPainter& p, const QRect& outer, const QColor& colour) {
    const int w = kRingBand, inner = outer.height() - 2 * w;
    p.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), colour);
    p.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), colour);
    p.fillRect(QRect(outer.left(), outer.top() + w, w, inner), colour);
    p.fillRect(QRect(outer.right() - w + 1, outer.top() + w, w, inner), colour);
}
void paintRing(QPainter& p, const QRect& widget, bool holding) {
    fillBand(p, ringOuter(widget), QColor(20, 24, 82));
    fillBand(p, widget.adjusted(-kRingBand, -kRingBand, kRingBand, kRingBand),
             holding ? QColor(255, 160, 0) : QColor(Qt::white));
}

// Qt makes mouse events of the touches a window leaves unhandled; ours are
// all handled as touches, so such a mouse event would be a second delivery.
bool fromFinger(const QMouseEvent* event) {
    const QPointingDevice* device = event->pointingDevice();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}

// The colour of a picture's outermost pixels, so that a border around it
// looks like more of its own edge.
QColor edgeColour(const QImage& image) {
    const int w = image.width(), h = image.height();
    if (w == 0 || h == 0) return {};
    long long r = 0, g = 0, b = 0, n = 0;
    auto add = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        r += qRed(c);
        g += qGreen(c);
        b += qBlue(c);
        ++n;
    };
    for (int x = 0; x < w; ++x) {
        add(x, 0);
        add(x, h - 1);
    }
    for (int y = 1; y < h - 1; ++y) {
        add(0, y);
        add(w - 1, y);
    }
    return QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

// An image of a whole screen's pixels in memory mapped for it alone: once
// let go it is given back to the system at once. From the allocator, a block
// of this size would stay with the process after it is freed (the allocator
// keeps blocks below its moving mmap threshold, 32 MB at most), as would
// one allocated on another thread, in that thread's arena.
QImage screenfulImage(QSize size, QImage::Format format) {
#if __has_include(<sys/mman.h>)
    const qsizetype line = qsizetype(size.width()) * 4, bytes = line * size.height();
    if (bytes > 0) {
        void* pixels = mmap(nullptr, static_cast<size_t>(bytes), PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pixels != MAP_FAILED) {
            struct Mapping {
                void* pixels;
                size_t bytes;
            };
            return QImage(
                static_cast<uchar*>(pixels), size.width(), size.height(), line, format,
                [](void* info) {
                    auto* mapping = static_cast<Mapping*>(info);
                    munmap(mapping->pixels, mapping->bytes);
                    delete mapping;
                },
                new Mapping{pixels, static_cast<size_t>(bytes)});
        }
    }
#endif
    return QImage(size, format);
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

FormWindow::FormWindow(Forms& forms, const Form& form, PictureCache& pictures, Keyboard& keyboard)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      forms_(forms), form_(&form), name_(form.name()), pictures_(pictures), keyboard_(keyboard),
      formSize_(form.width() / 15, form.height() / 15) {
    setObjectName(QString::fromStdString(name_));
    setFixedSize(formSize_);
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

QRect FormWindow::pixels(const Rect& r) {
    int left = toPixels(r.left), top = toPixels(r.top);
    return QRect(left, top, toPixels(r.left + r.width) - left, toPixels(r.top + r.height) - top);
}

QRect FormWindow::toWindow(const QRect& r) const {
    if (!fullScreen_) return r;
    return QRectF(offset_ + QPointF(r.topLeft()) * scale_, QSizeF(r.size()) * scale_).toAlignedRect();
}

QPointF FormWindow::toTwips(const QPointF& at) const {
    return (at - offset_) / scale_ * kTwipsPerPixel;
}

QRect FormWindow::contentRect() const {
    return toWindow(QRect(QPoint(), formSize_));
}

QRect FormWindow::framed(const QRect& box) {
    return box.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin);
}

QRect FormWindow::damageArea(const QRect& r) const {
    // Smooth scaling reaches a little past a picture's edges.
    return fullScreen_ ? toWindow(r).adjusted(-1, -1, 1, 1) : r;
}

FormWindow::Fit FormWindow::fit(QSize form, QSize screen) {
    if (form.isEmpty()) return {};
    const qreal scale =
        std::min(screen.width() / qreal(form.width()), screen.height() / qreal(form.height()));
    return {scale, QPointF(std::round((screen.width() - form.width() * scale) / 2),
                           std::round((screen.height() - form.height() * scale) / 2))};
}

void FormWindow::layOut() {
    const Fit f = fullScreen_ ? fit(formSize_, size()) : Fit{};
    scale_ = f.scale;
    offset_ = f.offset;
}

int FormWindow::backgroundIndex(const FormDef& def) {
    for (int i = static_cast<int>(def.widgets.size()) - 1; i >= 0; --i) {
        const WidgetDef& w = def.widgets[i];
        if (w.kind == WidgetKind::Picture && w.left <= 0 && w.top <= 0) return i;
    }
    return -1;
}

std::optional<FormWindow::Backdrop> FormWindow::backdropFor(const std::string& asset, const QRect& box,
                                                            bool stretch, const QImage& picture,
                                                            QSize formSize, const Fit& fit,
                                                            qreal devicePixelRatio) {
    if (picture.isNull()) return std::nullopt;
    // Where the picture is drawn, and the part of it the form shows.
    const QSizeF own = picture.deviceIndependentSize();
    const QRect drawn = stretch ? box : QRect(box.topLeft(), own.toSize());
    const QRect shown = drawn & QRect(QPoint(), formSize);
    if (shown.isEmpty() || drawn.isEmpty()) return std::nullopt;
    Backdrop b;
    b.asset = asset;
    b.drawn = drawn;
    b.fit = fit;
    b.target = QRectF(fit.offset + QPointF(shown.topLeft()) * fit.scale, QSizeF(shown.size()) * fit.scale)
                   .toAlignedRect();
    b.size = (QSizeF(b.target.size()) * devicePixelRatio).toSize();
    // Drawn pixel for pixel already: nothing to keep.
    const QSizeF inPicture(shown.width() * picture.width() / qreal(drawn.width()),
                           shown.height() * picture.height() / qreal(drawn.height()));
    if (QSizeF(b.size) == inPicture) return std::nullopt;
    return b;
}

void FormWindow::scaleBackdrop(Backdrop& b, const QImage& picture) {
    // Drawn as paintEvent() draws it, through the same transformation, so
    // that it is the very same pixels.
    b.image = screenfulImage(b.size, picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                               : QImage::Format_RGB32);
    if (picture.hasAlphaChannel()) b.image.fill(Qt::transparent);
    b.image.setDevicePixelRatio(qreal(b.size.width()) / b.target.width());
    QPainter p(&b.image);
    p.translate(-QPointF(b.target.topLeft()) + b.fit.offset);
    p.scale(b.fit.scale, b.fit.scale);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (b.drawn.size() == picture.deviceIndependentSize().toSize())
        p.drawImage(QPointF(b.drawn.topLeft()), picture);
    else
        p.drawImage(QRectF(b.drawn), picture);
}

void FormWindow::adoptBackdrop(Backdrop backdrop) {
    backdrop_ = std::move(backdrop);
}

int FormWindow::backgroundWidget() const {
    if (!form_) return -1;
    for (int i = static_cast<int>(form_->widgets().size()) - 1; i >= 0; --i) {
        const WidgetState& w = form_->widgets()[i];
        if (w.def->kind == WidgetKind::Picture && form_->showsWidget(i) && w.rect.left <= 0 &&
            w.rect.top <= 0)
            return i;
    }
    return -1;
}

bool FormWindow::backgroundCoversForm() {
    const int i = backgroundWidget();
    if (i < 0) return false;
    const WidgetState& w = form_->widgets()[i];
    const QPixmap& pm = pictures_.pixmap(w.def->picture, scale_ * devicePixelRatioF());
    if (pm.isNull() || pm.hasAlphaChannel()) return false;
    const QRect box = pixels(w.rect);
    const QRect drawn = w.def->stretch ? box : QRect(box.topLeft(), pm.deviceIndependentSize().toSize());
    return drawn.contains(QRect(QPoint(), formSize_));
}

bool FormWindow::paintBackdrop(QPainter& p, int index) {
    if (!backdrop_ || index != backgroundWidget()) return false;
    const WidgetState& w = form_->widgets()[index];
    const qreal ratio = devicePixelRatioF();
    const QImage picture = pictures_.pixmap(w.def->picture, scale_ * ratio).toImage(); // shares its pixels
    const std::optional<Backdrop> want = backdropFor(w.def->picture, pixels(w.rect), w.def->stretch, picture,
                                                     formSize_, {scale_, offset_}, ratio);
    // Made for another size or place: of no use any more. None is made here:
    // that would cost more than drawing the picture scaled.
    if (!want || !backdrop_->sameAs(*want)) {
        backdrop_.reset();
        return false;
    }
    backdrop_->image.setDevicePixelRatio(ratio);
    p.save();
    p.resetTransform();
    p.drawImage(backdrop_->target.topLeft(), backdrop_->image);
    p.restore();
    return true;
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    layOut();
    QWidget::resizeEvent(event);
}

void FormWindow::setFullScreen(bool on, bool remember) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    border_.reset();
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
        backdrop_.reset();
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        setFixedSize(formSize_);
        if (windowedGeometry_) setGeometry(*windowedGeometry_);
        windowedGeometry_.reset();
    }
    layOut();
    update();
}

QColor FormWindow::borderColour() {
    if (border_) return *border_;
    QColor colour = palette().window().color();
    if (const int i = backgroundWidget(); i >= 0) {
        const QPixmap& pm = pictures_.pixmap(form_->widgets()[i].def->picture, scale_ * devicePixelRatioF());
        if (!pm.isNull()) colour = edgeColour(pm.toImage());
    }
    border_ = colour;
    return colour;
}

void FormWindow::damage(int index, const Rect& before) {
    if (!form_) return;
    const WidgetState& w = form_->widgets()[index];
    const auto area = [&](const Rect& r) {
        return damageArea(w.def->kind == WidgetKind::Shape ? framed(pixels(r)) : pixels(r));
    };
    update(area(before));
    if (!(before == w.rect)) update(area(w.rect));
}

void FormWindow::focusMoved(const FocusView& before) {
    if (!form_) return;
    const FocusView now = keyboard_.focus(*form_);
    if (before.ring) update(damageArea(ringOuter(pixels(*before.ring))));
    if (now.ring) update(damageArea(ringOuter(pixels(*now.ring))));
    if (now.widget < 0 || now.widget == before.widget || !QAccessible::isActive()) return;
    auto* me = static_cast<FormWindowAccessible*>(QAccessible::queryAccessibleInterface(this));
    const std::vector<int> exposed = me ? me->exposed() : std::vector<int>{};
    const auto at = std::find(exposed.begin(), exposed.end(), now.widget);
    if (at == exposed.end()) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(static_cast<int>(at - exposed.begin()));
    QAccessible::updateAccessibility(&focus);
}

void FormWindow::centreOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setClipRegion(event->region());
    if (fullScreen_) {
        const QRect content = contentRect();
        for (const QRect& r : event->region() - QRegion(content))
            p.fillRect(r, borderColour());
        // Nothing of the form reaches the border, as nothing reaches past a
        // window's edge.
        p.setClipRect(content, Qt::IntersectClip);
        p.translate(offset_);
        p.scale(scale_, scale_);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    // From here on in the form's pixels; text and lines are drawn at the
    // scaled size, pictures in their sharp variant when that is finer.
    // Full screen, an opaque background over all of the form leaves none of
    // this to be seen: 5 M pixels not filled on a 3840 x 2160 screen.
    if (!fullScreen_ || !backgroundCoversForm()) p.fillRect(QRect(QPoint(), formSize_), palette().window());
    if (!form_) return;
    const qreal pictureRatio = scale_ * devicePixelRatioF();
    const FormDef& def = form_->definition();
    const auto& widgets = form_->widgets();
    // Back to front: the table lists the frontmost widget first.
    for (int i = static_cast<int>(widgets.size()) - 1; i >= 0; --i) {
        if (!form_->showsWidget(i)) continue;
        const WidgetState& w = widgets[i];
        const QRect box = pixels(w.rect);
        const QRect drawn = w.def->kind == WidgetKind::Shape ? framed(box) : box;
        if (!event->region().intersects(damageArea(drawn))) continue;
        switch (w.def->kind) {
        case WidgetKind::Picture: {
            if (fullScreen_ && paintBackdrop(p, i)) break;
            const QPixmap& pm = pictures_.pixmap(w.def->picture, pictureRatio);
            if (w.def->stretch)
                p.drawPixmap(box, pm);
            else
                p.drawPixmap(box.topLeft(), pm);
            break;
        }
        case WidgetKind::Label: {
            if (w.def->opaque) p.fillRect(box, qcolour(w.def->background));
            p.save();
            p.setClipRect(box, Qt::IntersectClip); // lines beyond the height are cut off
            p.setFont(labelFont(w.def->font, def.font));
            p.setPen(qcolour(w.def->colour));
            p.drawText(box, Qt::TextWordWrap | Qt::AlignTop | alignment(w.def->align),
                       QString::fromStdString(w.text));
            p.restore();
            break;
        }
        case WidgetKind::Shape: {
            // A rounded frame round the box, with room for the words that the
            // game places at its very corner ("Results:").
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(qcolour(w.def->colour), kFrameWidth));
            p.setBrush(Qt::NoBrush);
            const qreal inset = kFrameWidth / 2.0;
            p.drawRoundedRect(QRectF(framed(box)).adjusted(inset, inset, -inset, -inset), kFrameRadius,
                              kFrameRadius);
            p.restore();
            break;
        }
        case WidgetKind::Button:
            p.setPen(Qt::black);
            p.setBrush(palette().button());
            p.drawRect(box.adjusted(0, 0, -1, -1));
            p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(w.text));
            break;
        default:
            break;
        }
    }
    if (const FocusView focus = keyboard_.focus(*form_); focus.ring)
        paintRing(p, pixels(*focus.ring), keyboard_.holding());
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F11) {
        event->accept();
        if (!event->isAutoRepeat() && toggle_) toggle_();
        return;
    }
    const std::optional<Key> key = gameKey(event);
    if (!key || !form_) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Held arrows walk a picture on; a held Enter or Space clicks only once.
    if (event->isAutoRepeat() && (*key == Key::Enter || *key == Key::Space || *key == Key::Tab)) return;
    // A button let go while its window was minimised is up by now, and must
    // not keep the click of Enter or Space. A picture the keys or a finger
    // hold is held by no button, and stays.
    if (!keyboard_.holding() && !finger_) forms_.pointerButtonsDown(buttonsReallyDown(winId()));
    keyboard_.keyPressed(name_, *key,
                         event->modifiers() & Qt::ShiftModifier || event->key() == Qt::Key_Backtab);
}

void FormWindow::forward(Pointer kind, const QPointF& at, int button, int buttons, bool shift) {
    if (!form_) return;
    // Full screen, the border reaches nothing; but a press that reached the
    // form is followed there, as a window follows a press out past its edge.
    const bool onForm = !fullScreen_ || QRectF(contentRect()).contains(at);
    switch (kind) {
    case Pointer::Press:
        if (!onForm) {
            borderButtons_ |= button;
            return;
        }
        forwardedButtons_ |= button;
        break;
    case Pointer::Move:
        if (fullScreen_) {
            // A press on the border holds the pointer there, as a press on
            // the desktop keeps it from a window: nothing until it is up.
            if (!forwardedButtons_ && (!onForm || borderButtons_)) return;
            buttons &= forwardedButtons_;
        }
        break;
    case Pointer::Release:
        borderButtons_ &= ~button;
        if (fullScreen_ && !(forwardedButtons_ & button)) return;
        forwardedButtons_ &= ~button;
        break;
    }
    const QPointF twips = toTwips(at);
    const float x = static_cast<float>(twips.x()), y = static_cast<float>(twips.y());
    switch (kind) {
    case Pointer::Press:
        forms_.pointerPress(name_, button, shift, x, y);
        break;
    case Pointer::Move:
        forms_.pointerMove(name_, buttons, shift, x, y);
        break;
    case Pointer::Release:
        forms_.pointerRelease(name_, button, shift, x, y);
        break;
    }
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    if (fromFinger(event)) return;
    // A press on the border reaches nothing, not even the keyboard's hold.
    if (!fullScreen_ || QRectF(contentRect()).contains(event->position())) {
        keyboard_.mouseUsed();
        // A button let go while its window was minimised is up by now.
        forms_.pointerButtonsDown(buttonMask(event->buttons()));
    }
    if (!form_) return; // letting a held picture go may have closed this window
    forward(Pointer::Press, event->position(), buttonMask(event->button()), 0,
            event->modifiers() & Qt::ShiftModifier);
}

// A quick second click is still a press to a child.
void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    if (fromFinger(event)) return;
    forward(Pointer::Move, event->position(), 0, buttonMask(event->buttons()),
            event->modifiers() & Qt::ShiftModifier);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (fromFinger(event)) return;
    forward(Pointer::Release, event->position(), buttonMask(event->button()), 0,
            event->modifiers() & Qt::ShiftModifier);
}

bool FormWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Accepted, every one: Qt then makes no mouse events of them.
        event->accept();
        touch(static_cast<QTouchEvent*>(event));
        return true;
    default:
        return QWidget::event(event);
    }
}

// The first finger down is the pointer with its left button held: it
// arrives, presses, moves and lifts. Others that join it are ignored.
void FormWindow::touch(QTouchEvent* event) {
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
        fingerPlays_ = !fullScreen_ || QRectF(contentRect()).contains(fingerAt_);
        if (!fingerPlays_) return; // the border
        keyboard_.mouseUsed();
        if (!form_) return;
        forward(Pointer::Move, fingerAt_, 0, 0, false); // no hover: it arrives as it presses
        forward(Pointer::Press, fingerAt_, kLeft, 0, false);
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
