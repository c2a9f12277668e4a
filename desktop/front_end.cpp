// SPDX-License-Identifier: GPL-3.0-or-later
#include "front_end.h"

#include "form_window.h"

#include "core/language/languages.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace tallowby {

FrontEnd::FrontEnd(Session& session)
    : session_(session), forms_(session.forms()), keyboard_(session.keyboard()) {
    forms_.addObserver(this);
    keyboard_.setObserver(this);
}

FrontEnd::~FrontEnd() {
    // Nothing of ours outlives us, on any thread.
    if (warming_.valid()) warming_.wait();
    forms_.removeObserver(this);
    keyboard_.setObserver(nullptr); // the session's keyboard outlives us
    for (auto& [id, entry] : windows_)
        delete entry.window;
}

FormWindow* FrontEnd::window(const std::string& form) const {
    for (const auto& [id, entry] : windows_)
        if (entry.window && entry.window->objectName().toStdString() == form) return entry.window;
    return nullptr;
}

void FrontEnd::formLoaded(const Form& form) {
    // What was got ready for it is taken in first; mostly long done by now.
    collectWarmUp();
    auto* w = new FormWindow(session_, form, pictures_);
    w->setFullScreenToggle([this] { toggleFullScreen(); });
    if (fullScreen_) w->setFullScreen(true, false);
    if (form.name() == coming_) {
        if (comingBackdrop_) w->adoptBackdrop(std::move(*comingBackdrop_));
        comingBackdrop_.reset();
        coming_.clear();
    }
    windows_[form.id()].window = w;
}

void FrontEnd::formComing(const FormDef& def) {
    // Windowed, a Show is quick enough as it is, and nothing is held longer.
    if (!fullScreen_ || forms_.isLoaded(def.name)) return;
    collectWarmUp(); // one at a time
    // Where the window will stand: a new window starts on the screen at the
    // origin, and goes full screen there.
    const QSize formSize(def.width / 15, def.height / 15);
    QScreen* screen = QGuiApplication::screenAt(QPoint(formSize.width() / 2, formSize.height() / 2));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const Fit fit = Viewport::fit(formSize, screen->geometry().size());
    const qreal ratio = screen->devicePixelRatio();
    const bool sharp = fit.scale * ratio > 1.0;

    std::vector<std::string> decode;
    for (const WidgetDef& w : def.widgets)
        if (w.kind == WidgetKind::Picture && !pictures_.ready(w.picture, sharp) &&
            std::find(decode.begin(), decode.end(), w.picture) == decode.end())
            decode.push_back(w.picture);
    const int background = backgroundIndex(def);
    std::string backgroundAsset;
    QRect backgroundBox;
    bool stretch = false;
    QImage backgroundImage; // when it is decoded already; shares its pixels
    if (background >= 0) {
        const WidgetDef& w = def.widgets[background];
        backgroundAsset = w.picture;
        backgroundBox = Viewport::pixels(Rect{w.left, w.top, w.width, w.height});
        stretch = w.stretch;
        if (pictures_.ready(w.picture, sharp))
            backgroundImage = pictures_.pixmap(w.picture, fit.scale * ratio).toImage();
    }
    coming_ = def.name;
    warming_ = std::async(std::launch::async, [=, this, name = def.name]() mutable {
#ifdef __linux__
        // The slide's ticks come first: this thread only has what they leave.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
        WarmUp made{name, sharp, {}, std::nullopt};
        for (const std::string& asset : decode) {
            QImage image = PictureCache::decode(asset, sharp);
            if (asset == backgroundAsset) backgroundImage = image;
            made.pictures.emplace_back(asset, std::move(image));
        }
        if (!backgroundAsset.empty()) {
            made.backdrop =
                backdropFor(backgroundAsset, backgroundBox, stretch, backgroundImage, formSize, fit, ratio);
            if (made.backdrop) scaleBackdrop(*made.backdrop, backgroundImage);
        }
        // Taken in on the window's thread, once it has time.
        QMetaObject::invokeMethod(
            &context_, [this] { collectWarmUp(); }, Qt::QueuedConnection);
        return made;
    });
}

void FrontEnd::collectWarmUp() {
    if (!warming_.valid()) return;
    WarmUp made = warming_.get();
    for (auto& [asset, image] : made.pictures)
        pictures_.adopt(asset, made.sharp, std::move(image));
    // Still to come, and still full screen: kept for it.
    if (made.window == coming_ && fullScreen_) comingBackdrop_ = std::move(made.backdrop);
}

void FrontEnd::setLanguage(const Language& language) {
    session_.setLanguage(language);
    for (auto& [id, entry] : windows_)
        if (entry.window) entry.window->retranslate();
}

void FrontEnd::offerLanguages(const std::string& form, const std::string& widget) {
    FormWindow* w = window(form);
    const int index = w && w->form() ? w->form()->indexOf(widget) : -1;
    if (index < 0) return;
    if (languageMenu_) languageMenu_->close();
    auto* menu = new QMenu(w);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(w->shown("Language"));
    // Large enough for a finger, in the labels' own font.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(22);
    menu->setFont(font);
    const Language& playing = session_.translation().language();
    // One of them, shown as a choice of one.
    auto* choice = new QActionGroup(menu);
    QAction* ticked = nullptr;
    for (const Language& language : languages()) {
        QAction* action =
            menu->addAction(QString::fromUtf8(language.ownName.data(), qsizetype(language.ownName.size())));
        action->setCheckable(true);
        choice->addAction(action);
        action->setChecked(&language == &playing);
        if (&language == &playing) ticked = action;
        QObject::connect(action, &QAction::triggered, &context_,
                         [this, &language] { setLanguage(language); });
    }
    menu->setActiveAction(ticked);
    languageMenu_ = menu;
    // Over the button, opening upwards from its top: the button sits at
    // the window's foot, and the screen keeps the menu whole either way.
    const QRect button = w->toWindow(FormWindow::pixels(w->form()->widgets()[std::size_t(index)].rect));
    menu->popup(w->mapToGlobal(QPoint(button.left(), button.top() - menu->sizeHint().height())));
}

void FrontEnd::setFullScreen(bool on) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    if (!on) {
        // Made for the screen's size: let go with it.
        collectWarmUp();
        comingBackdrop_.reset();
        coming_.clear();
    }
    for (auto& [id, entry] : windows_) {
        FormWindow* w = entry.window;
        if (!w) continue;
        w->setFullScreen(on, entry.placed);
        // Shown first in full screen: centred now, as it would have been.
        if (!on && !entry.placed && w->isVisible()) {
            w->centreOnScreen();
            entry.placed = true;
        }
    }
    // The stack as it was: the front window covers the others and has the keys.
    const std::vector<std::string> front = forms_.visibleFrontToBack();
    for (auto it = front.rbegin(); it != front.rend(); ++it)
        if (FormWindow* w = window(*it)) w->raise();
    if (!front.empty())
        if (FormWindow* w = window(front.front())) w->activateWindow();
}

void FrontEnd::formShown(const Form& form) {
    auto it = windows_.find(form.id());
    if (it == windows_.end() || !it->second.window) return;
    FormWindow* w = it->second.window;
    if (!it->second.placed && !fullScreen_) {
        w->centreOnScreen();
        it->second.placed = true;
    }
    // A window the child minimised comes back when it is chosen again; with
    // a window manager, the state change is what asks for it.
    if (w->windowState() & Qt::WindowMinimized) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

void FrontEnd::formUnloaded(const Form& form) {
    auto it = windows_.find(form.id());
    if (it == windows_.end()) return;
    bool wasActive = false;
    if (FormWindow* w = it->second.window) {
        wasActive = w->isActiveWindow();
        w->detach();
        w->hide();
        // We may be inside this window's own mouse handler.
        w->deleteLater();
    }
    windows_.erase(it);
    // The keys go on to the window now in front, with or without a window
    // manager to hand them over.
    if (wasActive) {
        const std::vector<std::string> front = forms_.visibleFrontToBack();
        if (FormWindow* next = front.empty() ? nullptr : window(front.front())) next->activateWindow();
    }
    // Once the handler has returned: a window that reloads itself (Start
    // Over, Play Again) is loaded again by then and keeps its pictures.
    if (!releaseQueued_) {
        releaseQueued_ = true;
        QMetaObject::invokeMethod(
            &context_, [this] { releaseUnusedPictures(); }, Qt::QueuedConnection);
    }
}

void FrontEnd::releaseUnusedPictures() {
    releaseQueued_ = false;
    std::set<std::string, std::less<>> shown;
    for (const std::string& name : forms_.loadedNames())
        for (const WidgetState& w : forms_.find(name)->widgets())
            if (w.def->kind == WidgetKind::Picture) shown.insert(w.def->picture);
    // And those decoded for the window on its way.
    if (const FormDef* def = coming_.empty() ? nullptr : forms_.definition(coming_))
        for (const WidgetDef& w : def->widgets)
            if (w.kind == WidgetKind::Picture) shown.insert(w.picture);
    pictures_.keepOnly(shown);
}

void FrontEnd::captionChanged(const Form& form) {
    auto it = windows_.find(form.id());
    if (it != windows_.end() && it->second.window)
        it->second.window->setWindowTitle(it->second.window->shown(form.caption()));
}

void FrontEnd::widgetChanged(const Form& form, int index, const Rect& before) {
    auto it = windows_.find(form.id());
    if (it != windows_.end() && it->second.window) it->second.window->damage(index, before);
}

void FrontEnd::focusChanged(const Form& form, const FocusView& before) {
    auto it = windows_.find(form.id());
    if (it != windows_.end() && it->second.window) it->second.window->focusMoved(before);
}

void FrontEnd::programEnded() {
    // Queued: the handler that ended the program is still on the stack.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace tallowby
