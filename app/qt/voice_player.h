// SPDX-License-Identifier: GPL-3.0-or-later
// The game's voice: a phrase of WAV files joined into one stretch of sound in
// memory and played on an audio output of its own, apart from the cues.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>
#include <span>
#include <string>
#include <vector>

class QAudioSink;

namespace tallowby {

// One WAV file's sound: 16-bit samples, interleaved when there are several
// channels.
struct Clip {
    int rate = 0;
    int channels = 0;
    QByteArray samples;

    qsizetype frames() const { return samples.size() / (2 * channels); }
};

// The sound of a whole 16-bit PCM WAV file held in memory; nothing for a file
// that is cut off, not a WAV, or of another encoding.
std::optional<Clip> decodeWave(const QByteArray& file);

// The silence kept between the speech of one part and the next: a speaker's
// short breath, not the whole trailing silence of one file plus the lead-in of
// the next. Counted from where the first part's sound has died away (-55 dB),
// so a listener hears about 0.2 s between the words.
inline constexpr int kPauseMs = 170;

// The parts as one utterance: each part but the last is cut where its speech
// has died away, the next one's speech starts kPauseMs later (its lead-in
// counts towards the pause), and the last part keeps its trailing silence,
// which the sound backend eats into. Nothing when there is no part or the
// parts differ in rate or channels.
std::optional<Clip> joinParts(std::span<const Clip> parts);

// The files read and joined as above. A phrase with a part that is missing or
// not a whole WAV stays silent: half a sentence would tell a child something
// else.
std::optional<Clip> readPhrase(const std::vector<std::string>& paths);

class VoicePlayer : public QObject {
  public:
    explicit VoicePlayer(QObject* parent = nullptr);
    ~VoicePlayer() override;

    // Plays these files as one utterance (readPhrase) in place of whatever
    // still speaks.
    void speak(const std::vector<std::string>& paths);
    void stop();

  private:
    QAudioSink* sinkFor(const QAudioFormat& format);

    QAudioSink* sink_ = nullptr; // a QObject child, kept for the next phrase of the same format
    QAudioFormat format_;
};

} // namespace tallowby
