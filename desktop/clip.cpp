// SPDX-License-Identifier: GPL-3.0-or-later
#include "clip.h"

#include <QFile>
#include <QtEndian>

#include <opusfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tallowby {
namespace {

// Speech has begun at the first sample this loud and has died away after the
// last one this loud: the levels the phrases were rendered to (assets/voice.py).
constexpr int kOnsetLevel = 328; // -40 dB of full scale
constexpr int kEndLevel = 58;    // -55 dB

// No phrase comes near this; a bigger file is not ours.
constexpr qint64 kLargestFile = 16 * 1024 * 1024;

// Kept after a cue's last audible sample, so that its fade is not cut.
constexpr int kCueTailMs = 10;

int sampleAt(const Clip& clip, qsizetype index) {
    return qFromLittleEndian<qint16>(clip.samples.constData() + 2 * index);
}

// The first frame with a sample at least this loud; frames() when none is.
qsizetype firstLoud(const Clip& clip, int level) {
    const qsizetype samples = clip.frames() * clip.channels;
    for (qsizetype i = 0; i < samples; ++i)
        if (std::abs(sampleAt(clip, i)) >= level) return i / clip.channels;
    return clip.frames();
}

// The frame after the last one with a sample at least this loud; 0 when none is.
qsizetype afterLastLoud(const Clip& clip, int level) {
    for (qsizetype i = clip.frames() * clip.channels; i-- > 0;)
        if (std::abs(sampleAt(clip, i)) >= level) return i / clip.channels + 1;
    return 0;
}

QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFile) return {};
    return file.readAll();
}

} // namespace

std::optional<Clip> decodeWave(const QByteArray& file) {
    const qsizetype size = file.size();
    if (size < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return std::nullopt;
    std::optional<Clip> clip;
    // Chunks follow one another, each padded to an even length; the format
    // comes before the sound, and all of the sound must be there.
    for (qsizetype at = 12; at + 8 <= size;) {
        const char* chunk = file.constData() + at;
        const qint64 length = qFromLittleEndian<quint32>(chunk + 4);
        if (at + 8 + length > size) return std::nullopt;
        const char* body = chunk + 8;
        if (QByteArrayView(chunk, 4) == "fmt ") {
            if (length < 16) return std::nullopt;
            const int encoding = qFromLittleEndian<quint16>(body);
            const int channels = qFromLittleEndian<quint16>(body + 2);
            const qint64 rate = qFromLittleEndian<quint32>(body + 4);
            const int bits = qFromLittleEndian<quint16>(body + 14);
            if (encoding != 1 || bits != 16 || channels < 1 || channels > 8 || rate < 8000 || rate > 192000)
                return std::nullopt;
            clip = Clip{static_cast<int>(rate), channels, {}};
        } else if (QByteArrayView(chunk, 4) == "data") {
            if (!clip) return std::nullopt;
            const qint64 frameBytes = 2 * clip->channels;
            const qint64 whole = length - length % frameBytes;
            if (whole <= 0) return std::nullopt;
            clip->samples = QByteArray(body, static_cast<qsizetype>(whole));
            return clip;
        }
        at += 8 + length + (length & 1);
    }
    return std::nullopt;
}

std::optional<Clip> decodeOpus(const QByteArray& file) {
    if (!file.startsWith("OggS")) return std::nullopt;
    int error = 0;
    OggOpusFile* stream =
        op_open_memory(reinterpret_cast<const unsigned char*>(file.constData()), file.size(), &error);
    if (!stream) return std::nullopt;
    const int channels = op_channel_count(stream, -1);
    std::optional<Clip> clip;
    if (channels >= 1 && channels <= 8 && op_link_count(stream) == 1) {
        clip = Clip{48000, channels, {}};
        // opusfile gives whole frames of every channel, at most 120 ms a call.
        std::vector<opus_int16> buffer(static_cast<std::size_t>(5760 * channels));
        for (;;) {
            const int frames = op_read(stream, buffer.data(), static_cast<int>(buffer.size()), nullptr);
            if (frames < 0) clip.reset(); // a damaged file says nothing rather than half
            if (frames <= 0) break;
            clip->samples.append(reinterpret_cast<const char*>(buffer.data()),
                                 qsizetype{frames} * 2 * channels);
            if (clip->samples.size() > kLargestFile) {
                clip.reset();
                break;
            }
        }
        if (clip && clip->samples.isEmpty()) clip.reset();
    }
    op_free(stream);
    return clip;
}

std::optional<Clip> joinParts(std::span<const Clip> parts) {
    if (parts.empty()) return std::nullopt;
    const int rate = parts.front().rate, channels = parts.front().channels;
    for (const Clip& part : parts)
        if (part.rate != rate || part.channels != channels) return std::nullopt;
    if (parts.size() == 1) return parts.front();

    const qsizetype frameBytes = 2 * channels;
    const qsizetype pause = static_cast<qsizetype>(rate) * kPauseMs / 1000;
    Clip joined{rate, channels, {}};
    qsizetype total = 0;
    for (const Clip& part : parts)
        total += part.frames() + pause;
    joined.samples.reserve(total * frameBytes);

    qsizetype from = 0; // where the current part's kept sound starts
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Clip& part = parts[i];
        const bool last = i + 1 == parts.size();
        const qsizetype to = last ? part.frames() : std::max(from, afterLastLoud(part, kEndLevel));
        joined.samples.append(part.samples.constData() + from * frameBytes, (to - from) * frameBytes);
        if (last) break;
        // The next part's own lead-in is part of the pause: silence makes up
        // the rest, or the lead-in is shortened to the pause.
        const qsizetype leadIn = firstLoud(parts[i + 1], kOnsetLevel);
        if (leadIn < pause) joined.samples.append((pause - leadIn) * frameBytes, '\0');
        from = std::max<qsizetype>(0, leadIn - pause);
    }
    return joined;
}

std::optional<Clip> readCue(const QString& path) {
    std::optional<Clip> clip = decodeWave(readWhole(path));
    if (!clip) return std::nullopt;
    const qsizetype end =
        std::min(clip->frames(),
                 afterLastLoud(*clip, kEndLevel) + static_cast<qsizetype>(clip->rate) * kCueTailMs / 1000);
    clip->samples.truncate(end * 2 * clip->channels);
    if (clip->samples.isEmpty()) return std::nullopt;
    return clip;
}

std::optional<Clip> readPhrase(const std::vector<std::string>& paths) {
    std::vector<Clip> parts;
    parts.reserve(paths.size());
    for (const std::string& path : paths) {
        QString name = QString::fromStdString(path);
        // Named as the phrase table names them, another language's phrases
        // are installed as Ogg Opus where the WAV would be.
        if (name.endsWith(".wav") && !QFile::exists(name)) name = name.chopped(4) + ".opus";
        const QByteArray file = readWhole(name);
        std::optional<Clip> part = file.startsWith("OggS") ? decodeOpus(file) : decodeWave(file);
        if (!part) return std::nullopt;
        parts.push_back(std::move(*part));
    }
    return joinParts(parts);
}

} // namespace tallowby
