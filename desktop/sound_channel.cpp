// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_channel.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace tallowby {
namespace {

// The sound server's latency. The whole clip is handed over at once, so this
// only sets how far ahead the server mixes: 100 ms gives a sink latency of
// about 30 ms, where the default of 2 s would make it wait.
constexpr int kSinkBufferMs = 100;

// How often the channel looks at how far the output has played: the voice
// waits for a cue's end no longer than this past it.
constexpr int kWatchMs = 5;

// An output that has played nothing more for this long is not going to: the
// clip counts as over, so that nothing waits for it for ever.
constexpr int kStalledMs = 2000;

} // namespace

SoundChannel::SoundChannel(QObject* parent) : QObject(parent) {
    watch_.setInterval(kWatchMs);
    watch_.setTimerType(Qt::PreciseTimer);
    connect(&watch_, &QTimer::timeout, this, [this] { watch(); });
    // A member, not a single shot of its own: it goes with the channel, and
    // play() or stop() calls it off for the clip it was meant for.
    endSoon_.setSingleShot(true);
    endSoon_.setInterval(0);
    connect(&endSoon_, &QTimer::timeout, this, [this] { end(); });
}

SoundChannel::~SoundChannel() {
    // The output goes while the channel is whole: whatever it does on its
    // way out reaches a channel that still is one.
    onEnded = nullptr;
    stop();
    delete sink_;
}

void SoundChannel::prepare(const QAudioFormat& format) {
    if (!QMediaDevices::audioOutputs().isEmpty()) sinkFor(format);
}

void SoundChannel::play(const Clip& clip) {
    stop();
    playing_ = true;
    // Nothing to play on: ask again next time, a device may have come.
    if (clip.samples.isEmpty() || QMediaDevices::audioOutputs().isEmpty()) return endSoon_.start();
    QAudioFormat format;
    format.setSampleRate(clip.rate);
    format.setChannelCount(clip.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    QAudioSink* sink = sinkFor(format);
    // Asked every time: Qt keeps the size the server granted last, which is
    // smaller than the one asked for, and after a few plays the buffer would
    // be too small to play anything at all.
    sink->setBufferSize(format.bytesForDuration(kSinkBufferMs * 1000));
    // The whole clip goes to the sound server at once: once it is there,
    // nothing the game's thread does (a window painting full screen, a busy
    // machine) can leave a hole in it, and stop() still silences it at once.
    QIODevice* out = sink->start();
    if (!out) return endSoon_.start();
    // The server begins to play a stream once it holds a buffer's worth: a
    // clip shorter than that, such as the reveal's click (55 ms), would wait
    // there unheard until the next cue flushed it. Silence after the clip
    // fills the buffer; the clip's end is still told at its own length.
    QByteArray samples = clip.samples;
    const qsizetype frame = format.bytesPerFrame();
    const qsizetype buffer =
        std::max<qsizetype>(sink->bufferSize(), format.bytesForDuration(kSinkBufferMs * 1000));
    if (samples.size() < buffer) samples.append((buffer - samples.size() + frame - 1) / frame * frame, '\0');
    if (out->write(samples) <= 0) return endSoon_.start();
    lengthUs_ = format.durationForBytes(static_cast<qint32>(clip.samples.size()));
    heardUs_ = -1;
    stalled_.start();
    watch_.start();
}

void SoundChannel::stop() {
    watch_.stop();
    endSoon_.stop();
    playing_ = false;
    if (sink_) sink_->stop();
}

// The output's own count of what it has played, not the clip's length from
// the moment it was handed over: a cue that starts late ends late too.
void SoundChannel::watch() {
    const qint64 heard = sink_->processedUSecs();
    if (heard != heardUs_) {
        heardUs_ = heard;
        stalled_.start();
    }
    if (heard >= lengthUs_ || sink_->state() == QAudio::IdleState || sink_->state() == QAudio::StoppedState ||
        stalled_.elapsed() > kStalledMs)
        end();
}

void SoundChannel::end() {
    if (!playing_) return;
    watch_.stop();
    playing_ = false;
    if (onEnded) onEnded();
}

QAudioSink* SoundChannel::sinkFor(const QAudioFormat& format) {
    if (sink_ && format_ == format) return sink_;
    delete sink_;
    format_ = format;
    sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
    return sink_;
}

} // namespace tallowby
