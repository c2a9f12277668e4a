// SPDX-License-Identifier: GPL-3.0-or-later
// Sound in memory: a WAV file read whole, a cue cut to what is heard of it,
// a phrase of several files joined into one utterance.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <string>
#include <vector>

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

// The sound of a whole Ogg Opus file, the translated phrases' encoding, at
// the 48 kHz opusfile decodes to, the encoder's lead-in already taken off;
// nothing for a file that is damaged or not Ogg Opus.
std::optional<Clip> decodeOpus(const QByteArray& file);

// The silence kept between the speech of one part and the next, which are
// two sentences ("Click on the match..." then "Find the number... eight."):
// the breath a reader takes between sentences, as long as the voice's own
// pauses inside one, not the whole silence at the end of a file. Counted from
// where the first part's sound has died away (-55 dB). web/page/audio.js
// keeps the same pause.
inline constexpr int kPauseMs = 350;

// The parts as one utterance: each part but the last is cut where its speech
// has died away, the next one's speech starts kPauseMs later (its lead-in
// counts towards the pause), and the last part plays whole: its file ends
// where its speech dies away, so the phrase is heard out when its words are.
// Nothing when there is no part or the parts differ in rate or channels.
std::optional<Clip> joinParts(std::span<const Clip> parts);

// A cue file, ending where its sound has died away: what the engine waits
// for is the sound, not the silence a file may carry after it. Nothing for a
// file that is missing or not a whole 16-bit PCM WAV.
std::optional<Clip> readCue(const QString& path);

// The files, each a WAV or an Ogg Opus file, read and joined as above; a
// ".wav" that is not there is read from the ".opus" of its name. A phrase
// with a part that is missing or not a whole sound file stays silent: half a sentence would tell a child
// something else.
std::optional<Clip> readPhrase(const std::vector<std::string>& paths);

} // namespace tallowby
