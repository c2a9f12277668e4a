// SPDX-License-Identifier: GPL-3.0-or-later
// One channel of sound: a clip at a time on an audio output of its own. The
// cues have one and the voice has one; both play the same way.
#pragma once

#include "clip.h"

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class QAudioSink;

namespace tallowby {

class SoundChannel : public QObject {
  public:
    explicit SoundChannel(QObject* parent = nullptr);
    ~SoundChannel() override;

    // Opens the output for clips of this format ahead of the first one, so
    // that the first cue is not late.
    void prepare(const QAudioFormat& format);
    // Plays the clip in place of whatever this channel still plays.
    void play(const Clip& clip);
    // Silences it at once; a clip stopped never reports its end.
    void stop();
    bool playing() const { return playing_; }

    // Called, from the event loop, once the clip playing has been heard to
    // its end, or could not be heard at all.
    std::function<void()> onEnded;

  private:
    QAudioSink* sinkFor(const QAudioFormat& format);
    void watch();
    void end();

    QAudioSink* sink_ = nullptr; // a QObject child, kept for the next clip of the same format
    QAudioFormat format_;
    QTimer watch_;          // while a clip plays
    QTimer endSoon_;        // a clip that cannot be heard ends at the next turn of the event loop
    qint64 lengthUs_ = 0;   // of the clip playing
    qint64 heardUs_ = -1;   // how much of it the output had played at the last look
    QElapsedTimer stalled_; // since the output last played more of it
    bool playing_ = false;
};

} // namespace tallowby
