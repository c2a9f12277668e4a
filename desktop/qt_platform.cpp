// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_platform.h"

#include "clip.h"
#include "sound_channel.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define TALLOWBY_CHECKS_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALLOWBY_CHECKS_LEAKS 1
#endif
#endif
#ifdef TALLOWBY_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

namespace tallowby {
namespace {

// What the toolkit says, on its default category, about the conditions that
// the game meets without a word.
constexpr const char* kHandledConditions[] = {
    "PulseAudioService: pa_context_connect() failed",          // no sound server
    "No audio device detected",                                // a server without an output
    "Unable to detect a web browser to launch",                // no browser at all
    "This plugin does not support QPlatformServices::openUrl", // nor a desktop to ask
};

QtMessageHandler toolkitHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (isHandledCondition(type, context, message)) return;
    if (toolkitHandler)
        toolkitHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The user's browser: the desktop's opener, else what the environment names
// as the browser, else Debian's default browser; empty when there is none.
QStringList browserCommand() {
    QString opener = QStandardPaths::findExecutable("xdg-open");
    if (!opener.isEmpty()) return {opener};
    QStringList named = QProcess::splitCommand(qEnvironmentVariable("BROWSER"));
    if (!named.isEmpty() && !QStandardPaths::findExecutable(named.front()).isEmpty()) return named;
    opener = QStandardPaths::findExecutable("x-www-browser");
    if (!opener.isEmpty()) return {opener};
    return {};
}

} // namespace

QtPlatform::QtPlatform(QObject* parent) : QObject(parent) {}

void QtPlatform::preload(std::span<const std::string_view> files) {
    std::optional<QAudioFormat> format;
    for (std::string_view file : files)
        if (const Clip* clip = cue(QString::fromStdString(programDirectory() + "/" + std::string(file)));
            clip && !format) {
            format.emplace();
            format->setSampleRate(clip->rate);
            format->setChannelCount(clip->channels);
            format->setSampleFormat(QAudioFormat::Int16);
        }
    if (format) cues().prepare(*format);
}

void QtPlatform::preloadOnFirstInput(std::span<const std::string_view> files) {
    toPreload_ = files;
    QCoreApplication::instance()->installEventFilter(this);
}

bool QtPlatform::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: // no hover before a finger
    case QEvent::KeyPress:
        QCoreApplication::instance()->removeEventFilter(this);
        preload(toPreload_);
        break;
    default:
        break;
    }
    return false;
}

QtPlatform::~QtPlatform() = default;

const Clip* QtPlatform::cue(const QString& path) {
    auto it = clips_.find(path);
    // A missing, cut-off or foreign file stays silent for the whole run.
    if (it == clips_.end()) it = clips_.emplace(path, readCue(path)).first;
    return it->second ? &*it->second : nullptr;
}

// One cue at a time, as one phrase at a time: a new one takes the channel.
SoundChannel& QtPlatform::cues() {
    if (!cues_) {
        cues_ = new SoundChannel(this);
        cues_->onEnded = [this] { soundEnded(Sound::Cue); };
    }
    return *cues_;
}

SoundChannel& QtPlatform::voice() {
    if (!voice_) {
        voice_ = new SoundChannel(this);
        voice_->onEnded = [this] { soundEnded(Sound::Phrase); };
    }
    return *voice_;
}

void QtPlatform::playSound(const std::string& path) {
    const Clip* clip = cue(QString::fromStdString(path));
    cues().play(clip ? *clip : Clip{});
}

void QtPlatform::speak(const std::vector<std::string>& paths) {
    // A phrase with a part that is missing or broken stays silent: half a
    // sentence would tell a child something else.
    const std::optional<Clip> phrase = readPhrase(paths);
    voice().play(phrase ? *phrase : Clip{});
}

void QtPlatform::stopSpeaking() {
    if (voice_) voice_->stop();
}

void QtPlatform::openAddress(const std::string& /*window*/, const std::string& address) {
    // fromUserInput also takes the credits' short "site.example" form.
    const QUrl url = QUrl::fromUserInput(QString::fromStdString(address));
    const QStringList command = browserCommand();
    if (command.isEmpty()) {
        // Windows and macOS have none of those commands: their own opener
        // knows the user's browser.
        QDesktopServices::openUrl(url);
        return;
    }
    QProcess browser;
    browser.setProgram(command.front());
    browser.setArguments(command.mid(1) << QString::fromUtf8(url.toEncoded()));
    // Detached, so that a browser which hangs or fails never holds the game;
    // what it prints is its own business, not the game's.
    browser.setStandardInputFile(QProcess::nullDevice());
    browser.setStandardOutputFile(QProcess::nullDevice());
    browser.setStandardErrorFile(QProcess::nullDevice());
    browser.startDetached();
}

std::string QtPlatform::programDirectory() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
}

bool isWholeWave(const QString& path) {
    return readCue(path).has_value();
}

bool isHandledCondition(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtWarningMsg || qstrcmp(context.category, "default") != 0) return false;
    for (const char* start : kHandledConditions)
        if (message.startsWith(QLatin1String(start))) return true;
    return false;
}

void quietenHandledConditions() {
    toolkitHandler = qInstallMessageHandler(quietHandler);
}

void endProgram(int status) {
    std::fflush(nullptr);
#ifdef TALLOWBY_CHECKS_LEAKS
    // What is still in use lies on main's stack; anything lost is a leak.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

} // namespace tallowby
