// SPDX-License-Identifier: GPL-3.0-or-later
// The voice without listening to it: WAV files read from memory, parts joined
// into one utterance with a short pause, a phrase with a broken part left
// silent, and the real platform speaking, stopping and replacing phrases
// without a word on the terminal and without hanging when it goes away.
//
// ctest runs this twice: without any sound server, and beside a private one
// (with_sound_server.sh), where the phrases really are played.
#include "desktop/clip.h"
#include "desktop/qt_platform.h"
#include "tests/qt/caught_output.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace tallowby {
namespace {

constexpr int kRate = 22050;

using Stretches = std::vector<std::pair<int, int>>; // from, to in milliseconds

qsizetype framesOf(int ms, int rate = kRate) {
    return static_cast<qsizetype>(rate) * ms / 1000;
}

// A stand-in for a spoken part: silence, a loud tone, silence again.
Clip part(int leadInMs, int speechMs, int tailMs, int rate = kRate, int channels = 1) {
    Clip c{rate, channels, {}};
    auto silence = [&](int ms) { c.samples.append(framesOf(ms, rate) * 2 * channels, '\0'); };
    silence(leadInMs);
    for (qsizetype i = 0; i < framesOf(speechMs, rate); ++i) {
        // Never near zero, so every frame of the tone counts as speech.
        const auto s = static_cast<qint16>(8000 + 4000 * std::sin(2 * M_PI * 440.0 * double(i) / rate));
        for (int k = 0; k < channels; ++k) {
            char le[2];
            qToLittleEndian(s, le);
            c.samples.append(le, 2);
        }
    }
    silence(tailMs);
    return c;
}

// Where sound is in a clip: [first frame, frame after the last) of each
// stretch of frames with any sample at least -55 dB loud.
std::vector<std::pair<qsizetype, qsizetype>> soundIn(const Clip& c) {
    std::vector<std::pair<qsizetype, qsizetype>> runs;
    for (qsizetype f = 0; f < c.frames(); ++f) {
        bool loud = false;
        for (int k = 0; k < c.channels; ++k)
            loud |=
                std::abs(qFromLittleEndian<qint16>(c.samples.constData() + 2 * (f * c.channels + k))) >= 58;
        if (!loud) continue;
        if (!runs.empty() && runs.back().second == f)
            runs.back().second = f + 1;
        else
            runs.emplace_back(f, f + 1);
    }
    return runs;
}

// A WAV file's bytes: a format chunk and a sound chunk, with extra chunks
// before the sound when asked.
QByteArray wave(const Clip& c, int encoding = 1, int bits = 16, const QByteArray& extra = {}) {
    auto u32 = [](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        return QByteArray(b, 4);
    };
    auto u16 = [](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        return QByteArray(b, 2);
    };
    const int align = c.channels * bits / 8;
    QByteArray format = "fmt " + u32(16) + u16(encoding) + u16(c.channels) + u32(c.rate) +
                        u32(c.rate * align) + u16(align) + u16(bits);
    QByteArray body = "WAVE" + format + extra + "data" + u32(c.samples.size()) + c.samples;
    return "RIFF" + u32(body.size()) + body;
}

} // namespace

class VoiceTest : public QObject {
    Q_OBJECT

    QTemporaryDir phrases; // good phrase files, and broken ones beside them
    bool server = false;

    std::string phrase(const char* name) { return (phrases.path() + "/" + name).toStdString(); }

  private slots:
    void initTestCase() {
        testing::recordWhatIsPassedOn();
        server = qEnvironmentVariable("TALLOWBY_TEST_SOUND") == "server";
        qInfo("%s", server ? "beside a sound server" : "without a sound server");
        QCOMPARE(!QMediaDevices::audioOutputs().isEmpty(), server);
        for (const char* name : {"matching-find-5.wav", "number-5.wav", "matching-instruction.wav"})
            QVERIFY(QFile::copy(QStringLiteral(TALLOWBY_VOICE_DIR "/") + name, phrases.path() + "/" + name));
        QFile whole(phrases.path() + "/matching-find-5.wav");
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QFile cut(phrases.path() + "/cut.wav");
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(bytes.left(bytes.size() / 2));
        // A tone as the desktop's translated phrases are made: 16 kHz mono
        // encoded by opusenc, decoded at 48 kHz.
        QFile source(phrases.path() + "/tone-source.wav");
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write(wave(part(40, 500, 300, 16000)));
        source.close();
        QCOMPARE(QProcess::execute("opusenc", {"--quiet", "--bitrate", "32", "--speech", source.fileName(),
                                               phrases.path() + "/tone.opus"}),
                 0);
    }
    void init() { testing::passedOn.clear(); }

    void aWaveIsReadOnlyWhenWholeAnd16BitPcm_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("read");
        const Clip mono = part(40, 100, 300);
        const Clip stereo = part(0, 50, 0, 44100, 2);
        const QByteArray good = wave(mono);
        QTest::newRow("mono 22.05 kHz") << good << true;
        QTest::newRow("stereo 44.1 kHz") << wave(stereo) << true;
        // An odd-sized chunk before the sound is padded to an even length.
        QTest::newRow("a LIST chunk of odd size first")
            << wave(mono, 1, 16, QByteArray("LIST\x03\0\0\0abc\0", 12)) << true;
        QTest::newRow("cut in its header") << good.left(30) << false;
        QTest::newRow("cut in its sound") << good.left(good.size() / 2) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not a WAV") << QByteArray("This is a note, not a sound.\n") << false;
        QTest::newRow("floating point") << wave(mono, 3) << false;
        QTest::newRow("8-bit") << wave(mono, 1, 8) << false;
        QTest::newRow("no sound in it") << wave(Clip{kRate, 1, {}}) << false;
        QByteArray soundFirst = good;
        soundFirst.replace(12, 24, QByteArray("JUNK\x10\0\0\0", 8) + QByteArray(16, '\0'));
        QTest::newRow("sound before any format") << soundFirst << false;
    }
    void aWaveIsReadOnlyWhenWholeAnd16BitPcm() {
        QFETCH(QByteArray, file);
        QFETCH(bool, read);
        const std::optional<Clip> clip = decodeWave(file);
        QCOMPARE(clip.has_value(), read);
        if (!read) return;
        // The sound is the data chunk's, byte for byte.
        QVERIFY(file.endsWith(clip->samples));
        QVERIFY(clip->frames() > 0);
    }

    // The encoder's lead-in is taken off: the sound is where it was, and the
    // silence around it stays silent.
    void anOggOpusFileKeepsItsSoundInPlace() {
        QFile file(phrases.path() + "/tone.opus");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::optional<Clip> clip = decodeOpus(file.readAll());
        QVERIFY(clip);
        QCOMPARE(clip->rate, 48000);
        QCOMPARE(clip->channels, 1);
        // Where the tone is loud (its samples 4000 to 12000): the codec's
        // faint pre-echo aside, a lead-in left on would show as 6.5 ms more.
        // Its abrupt end rings on in the codec a while.
        qsizetype from = -1, to = -1;
        for (qsizetype f = 0; f < clip->frames(); ++f)
            if (std::abs(qFromLittleEndian<qint16>(clip->samples.constData() + 2 * f)) >= 3000) {
                if (from < 0) from = f;
                to = f + 1;
            }
        const auto ms = [](qsizetype frames) { return double(frames) * 1000 / 48000; };
        QVERIFY2(std::abs(ms(from) - 40) <= 2, qPrintable(QString::number(ms(from))));
        QVERIFY2(ms(to) >= 538, qPrintable(QString::number(ms(to))));
        QVERIFY(std::abs(ms(clip->frames()) - 840) <= 25);
    }

    void onlyAnOggOpusFileIsReadAsOne_data() {
        QTest::addColumn<QByteArray>("file");
        QFile opus(phrases.path() + "/tone.opus");
        QVERIFY(opus.open(QIODevice::ReadOnly));
        const QByteArray good = opus.readAll();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a WAV") << wave(part(40, 100, 300));
        QTest::newRow("its headers alone") << good.left(good.indexOf("OggS", good.indexOf("OpusTags")));
        QTest::newRow("an Ogg page of noise") << QByteArray("OggS").append(400, '\x5a');
    }
    void onlyAnOggOpusFileIsReadAsOne() {
        QFETCH(QByteArray, file);
        QVERIFY(!decodeOpus(file));
    }

    // Each row: the parts, and where the joined phrase sounds and ends, in
    // milliseconds.
    void partsJoinWithAShortPause_data() {
        QTest::addColumn<std::vector<Clip>>("parts");
        QTest::addColumn<Stretches>("sound");
        QTest::addColumn<int>("lengthMs");
        QTest::newRow("one part, kept whole with its lead-in and tail")
            << std::vector{part(40, 500, 300)} << Stretches{{40, 540}} << 840;
        // The first part's tail goes; the pause is the next part's lead-in
        // made up to kPauseMs; the last keeps its tail.
        constexpr int p = kPauseMs;
        QTest::newRow("two parts") << std::vector{part(40, 500, 300), part(40, 300, 300)}
                                   << Stretches{{40, 540}, {540 + p, 840 + p}} << 1140 + p;
        QTest::newRow("three parts") << std::vector{part(40, 500, 300), part(40, 300, 300),
                                                    part(10, 100, 300)}
                                     << Stretches{{40, 540}, {540 + p, 840 + p}, {840 + 2 * p, 940 + 2 * p}}
                                     << 1240 + 2 * p;
        // A lead-in longer than the pause is shortened to it.
        QTest::newRow("a long lead-in") << std::vector{part(40, 500, 300), part(450, 300, 300)}
                                        << Stretches{{40, 540}, {540 + p, 840 + p}} << 1140 + p;
        QTest::newRow("a part without a tail") << std::vector{part(0, 500, 0), part(0, 300, 300)}
                                               << Stretches{{0, 500}, {500 + p, 800 + p}} << 1100 + p;
        QTest::newRow("stereo") << std::vector{part(40, 500, 300, kRate, 2), part(40, 300, 300, kRate, 2)}
                                << Stretches{{40, 540}, {540 + p, 840 + p}} << 1140 + p;
    }
    void partsJoinWithAShortPause() {
        QFETCH(std::vector<Clip>, parts);
        QFETCH(Stretches, sound);
        QFETCH(int, lengthMs);
        const std::optional<Clip> joined = joinParts(parts);
        QVERIFY(joined);
        QCOMPARE(joined->rate, parts.front().rate);
        QCOMPARE(joined->channels, parts.front().channels);
        std::vector<std::pair<qsizetype, qsizetype>> expected;
        for (auto [from, to] : sound)
            expected.emplace_back(framesOf(from), framesOf(to));
        // Within a frame: milliseconds are not whole frames at 22.05 kHz.
        const auto heard = soundIn(*joined);
        QCOMPARE(heard.size(), expected.size());
        for (std::size_t i = 0; i < heard.size(); ++i) {
            QVERIFY2(std::abs(heard[i].first - expected[i].first) <= 2, qPrintable(QString::number(i)));
            QVERIFY2(std::abs(heard[i].second - expected[i].second) <= 2, qPrintable(QString::number(i)));
        }
        QVERIFY(std::abs(joined->frames() - framesOf(lengthMs)) <= 3);
    }

    void partsThatDoNotFitMakeNoPhrase_data() {
        QTest::addColumn<std::vector<Clip>>("parts");
        QTest::newRow("no part") << std::vector<Clip>{};
        QTest::newRow("two rates") << std::vector{part(40, 500, 300), part(40, 500, 300, 44100)};
        QTest::newRow("mono and stereo") << std::vector{part(40, 500, 300), part(40, 500, 300, kRate, 2)};
    }
    void partsThatDoNotFitMakeNoPhrase() {
        QFETCH(std::vector<Clip>, parts);
        QVERIFY(!joinParts(parts));
    }

    // A broken part silences the whole phrase, wherever it stands.
    void aPhraseWithABrokenPartIsSilent_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("spoken");
        QTest::newRow("whole") << QStringList{"matching-find-5.wav", "number-5.wav"} << true;
        QTest::newRow("a missing part last") << QStringList{"matching-find-5.wav", "gone.wav"} << false;
        QTest::newRow("a missing part first") << QStringList{"gone.wav", "number-5.wav"} << false;
        QTest::newRow("a cut-off part") << QStringList{"matching-find-5.wav", "cut.wav"} << false;
        QTest::newRow("a folder") << QStringList{"matching-find-5.wav", "."} << false;
        // Another language's phrases are Ogg Opus, named as the table names them.
        QTest::newRow("Ogg Opus in a WAV's name") << QStringList{"tone.wav", "tone.wav"} << true;
        QTest::newRow("Ogg Opus under its own name") << QStringList{"tone.opus"} << true;
    }
    void aPhraseWithABrokenPartIsSilent() {
        QFETCH(QStringList, files);
        QFETCH(bool, spoken);
        std::vector<std::string> paths;
        for (const QString& f : files)
            paths.push_back((phrases.path() + "/" + f).toStdString());
        QCOMPARE(readPhrase(paths).has_value(), spoken);
    }

    // What the game does with the voice, on the real platform: nothing is
    // printed, no window comes, nothing hangs, also when the platform goes
    // away in the middle of a phrase as the program's end does.
    void speakingStoppingAndReplacingPrintNothing_data() {
        QTest::addColumn<std::function<void(QtPlatform&)>>("play");
        const auto find5 = phrase("matching-find-5.wav"), five = phrase("number-5.wav"),
                   instruction = phrase("matching-instruction.wav"), cut = phrase("cut.wav"),
                   gone = phrase("gone.wav");
        auto wait = [](int ms) { QTest::qWait(ms); };
        QTest::newRow("a phrase to its end") << std::function([=](QtPlatform& p) {
            p.speak({find5, five});
            wait(2500);
        });
        QTest::newRow("stopped mid-phrase") << std::function([=](QtPlatform& p) {
            p.speak({instruction});
            wait(300);
            p.stopSpeaking();
            wait(300);
        });
        QTest::newRow("replaced mid-phrase, again and again") << std::function([=](QtPlatform& p) {
            for (int i = 0; i < 5; ++i) {
                p.speak({instruction});
                wait(60);
                p.speak({find5, five});
                wait(40);
            }
            wait(300);
        });
        QTest::newRow("stopped before any phrase, and twice") << std::function([](QtPlatform& p) {
            p.stopSpeaking();
            p.stopSpeaking();
        });
        QTest::newRow("broken phrases, and one after them") << std::function([=](QtPlatform& p) {
            p.speak({gone});
            p.speak({find5, cut});
            p.speak({});
            p.speak({five});
            wait(300);
        });
        QTest::newRow("a broken phrase in place of one speaking") << std::function([=](QtPlatform& p) {
            p.speak({instruction});
            wait(200);
            p.speak({cut});
        });
        QTest::newRow("the platform gone mid-phrase") << std::function([=](QtPlatform& p) {
            p.speak({instruction});
            wait(200);
        });
        QTest::newRow("a phrase beside a cue") << std::function([=](QtPlatform& p) {
            p.speak({instruction});
            p.playSound(TALLOWBY_SOUNDS_DIR "/Chime.wav");
            wait(500);
        });
    }
    void speakingStoppingAndReplacingPrintNothing() {
        QFETCH(std::function<void(QtPlatform&)>, play);
        testing::CaughtOutput output;
        {
            QtPlatform platform;
            play(platform);
        }
        QCOMPARE(output.text(), QByteArray());
        QCOMPARE(testing::passedOn, QStringList());
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    // Beside a sound server, what its null sink plays: every phrase of a
    // run is heard, not only the first few, each once, as many as spoken.
    void everyPhraseOfARunIsHeard() {
        if (!server) QSKIP("needs a sound server");
        QProcess ear;
        ear.start("parec", {"--raw", "--format=s16le", "--rate=22050", "--channels=1", "--latency-msec=20",
                            "-d", "speaker.monitor"});
        QVERIFY(ear.waitForStarted());
        // Phrases only once the ear hears.
        QVERIFY(ear.waitForReadyRead(5000));
        QByteArray heard = ear.readAllStandardOutput();
        constexpr int kPhrases = 8;
        {
            QtPlatform platform;
            for (int i = 0; i < kPhrases; ++i) {
                platform.speak({phrase("number-5.wav")});
                QTest::qWait(1300); // the phrase is about 0.5 s long: heard out before the next
            }
        }
        QTest::qWait(300); // what the ear has heard reaches it
        ear.terminate();
        QVERIFY(ear.waitForFinished());
        heard += ear.readAllStandardOutput();
        // Stretches of sound at least 0.4 s apart.
        std::vector<double> starts;
        qsizetype last = -kRate;
        for (qsizetype i = 0; i + 1 < heard.size(); i += 2) {
            if (std::abs(qFromLittleEndian<qint16>(heard.constData() + i)) < 328) continue;
            if (i / 2 - last > framesOf(400)) starts.push_back(double(i / 2) / kRate);
            last = i / 2;
        }
        QString at;
        for (double t : starts)
            at += QString::number(t, 'f', 3) + ' ';
        QVERIFY2(starts.size() == std::size_t(kPhrases), qPrintable("heard at " + at));
        for (std::size_t i = 1; i < starts.size(); ++i)
            QVERIFY2(std::abs(starts[i] - starts[i - 1] - 1.3) < 0.1, qPrintable(QString::number(i)));
    }
};

} // namespace tallowby

QTEST_MAIN(tallowby::VoiceTest)
#include "voice_test.moc"
