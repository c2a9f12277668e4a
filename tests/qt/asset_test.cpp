// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled-in pictures against the catalogue, byte by byte, and the six
// cues as the sound backend will read them and as a child will hear them:
// no click, matching loudness, and the silence the backend eats into.
#include "core/catalogue.h"
#include "desktop/picture_cache.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace tallowby {
namespace {

std::uint32_t le(const QByteArray& b, int at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

// The transparent index of the first Graphics Control Extension, or -1.
int gifTransparentIndex(const QByteArray& b) {
    for (int i = 13; i + 7 < b.size(); ++i)
        if (static_cast<std::uint8_t>(b[i]) == 0x21 && static_cast<std::uint8_t>(b[i + 1]) == 0xF9 &&
            b[i + 2] == 4)
            return (b[i + 3] & 1) ? static_cast<std::uint8_t>(b[i + 6]) : -1;
    return -1;
}

QString name(const PictureAsset& a) {
    return QString::fromUtf8(a.name.data(), a.name.size());
}

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    QByteArray data;
    std::vector<double> samples() const { // 16-bit PCM, as read
        std::vector<double> s(data.size() / 2);
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = static_cast<std::int16_t>(le(data, int(2 * i), 2));
        return s;
    }
};

Wav parseWav(const QByteArray& b) {
    Wav w;
    for (int at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const int size = int(le(b, at + 4, 4));
        if (id == "fmt ") {
            w.format = int(le(b, at + 8, 2));
            w.channels = int(le(b, at + 10, 2));
            w.rate = int(le(b, at + 12, 4));
            w.bits = int(le(b, at + 22, 2));
        } else if (id == "data") {
            w.data = b.mid(at + 8, size);
        }
        at += 8 + size + (size & 1);
    }
    return w;
}

QString cueFile(std::string_view cueName) {
    return QString::fromUtf8(cueName.data(), cueName.size());
}

Wav readCue(std::string_view cueName) {
    QFile wav(QStringLiteral(TALLOWBY_SOUNDS_DIR "/") + cueFile(cueName));
    return wav.open(QIODevice::ReadOnly) ? parseWav(wav.readAll()) : Wav{};
}

// The same figures as assets/check.py, which renders and checks the cues.
constexpr int kRate = 44100;
constexpr double kSilentTail = 0.25;    // s; the backend drops the last ~100 ms of a cue
constexpr double kFade = 0.005;         // s; a faster rise from or fall to silence clicks
constexpr double kFadeSlack = 1.75;     // the click cue decays within its own fade
constexpr double kLoudnessSpread = 2.0; // dB
constexpr double kClickRatio = 20.0;

// First and one past the last non-zero sample: the part that sounds.
std::pair<std::size_t, std::size_t> soundingPart(const std::vector<double>& s) {
    auto loud = [](double v) { return v != 0; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    const auto last = std::find_if(s.rbegin(), s.rend(), loud);
    if (first == s.end()) return {0, 0};
    return {std::size_t(first - s.begin()), std::size_t(s.rend() - last)};
}

// How far the sounding part, read from one end, rises faster than a kFade-long
// raised cosine would let it: the worst level / allowed level over a few instants.
double fadeExcess(const std::vector<double>& x) {
    const std::size_t ms = kRate / 1000;
    double ref = 0;
    for (std::size_t i = 0; i < std::min(x.size(), std::size_t(2 * kFade * kRate)); ++i)
        ref = std::max(ref, std::abs(x[i]));
    double worst = 0;
    for (double t : {0.5, 1.0, 2.0, 3.0}) {
        const double gain = 0.5 - 0.5 * std::cos(std::numbers::pi * t / 1000 / kFade);
        double level = 0;
        for (std::size_t i = 0; i < std::min(x.size(), std::size_t(t * ms)); ++i)
            level = std::max(level, std::abs(x[i]));
        worst = std::max(worst, level / (kFadeSlack * gain * ref + 8));
    }
    return worst;
}

// The largest jump the waveform makes that its own recent past does not predict,
// over the median residual of its block. Decaying partials are predicted almost
// exactly by a short linear predictor, so a partial cut off mid-cue or a hard join
// stands out many times over: clean cues stay below 12, a cut-off partial gives 60+.
double worstClick(const std::vector<double>& s, std::size_t* at) {
    constexpr int order = 24, n = 1024, hop = n / 2;
    std::vector<double> pad(n, 0.0);
    pad.insert(pad.end(), s.begin(), s.end());
    pad.insert(pad.end(), n, 0.0);
    double worst = 0;
    for (std::size_t k = 0; k < s.size() + n; k += hop) {
        std::vector<double> w(n);
        bool any = false;
        for (int i = 0; i < n; ++i) {
            w[i] = pad[k + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (n - 1)));
            any = any || pad[k + i] != 0;
        }
        if (!any) continue;
        double r[order + 1];
        for (int j = 0; j <= order; ++j) {
            r[j] = 0;
            for (int i = j; i < n; ++i)
                r[j] += w[i] * w[i - j];
        }
        r[0] *= 1 + 1e-9; // keeps the recursion stable on pure tones
        double a[order + 1] = {1.0}, prev[order + 1];
        double err = r[0];
        for (int i = 1; i <= order; ++i) { // Levinson-Durbin
            double acc = r[i];
            for (int j = 1; j < i; ++j)
                acc += a[j] * r[i - j];
            const double kk = -acc / err;
            std::copy(a, a + order + 1, prev);
            for (int j = 1; j < i; ++j)
                a[j] = prev[j] + kk * prev[i - j];
            a[i] = kk;
            err *= 1 - kk * kk;
        }
        std::vector<double> e;
        for (std::size_t m = k + n / 4; m < k + 3 * n / 4; ++m) {
            double v = 0;
            for (int j = 0; j <= order; ++j)
                v += a[j] * pad[m - j];
            e.push_back(std::abs(v));
        }
        const auto peak = std::max_element(e.begin(), e.end());
        const double top = *peak;
        const std::size_t where = k + n / 4 + std::size_t(peak - e.begin()) - n;
        std::nth_element(e.begin(), e.begin() + e.size() / 2, e.end());
        const double ratio = top / (e[e.size() / 2] + 2.0); // 2 LSB: rounding noise
        if (ratio > worst) {
            worst = ratio;
            *at = where;
        }
    }
    return worst;
}

} // namespace

class AssetTest : public QObject {
    Q_OBJECT

  private slots:
    void everyCataloguePictureHasItsSizeAndFormat() {
        for (const PictureAsset& a : pictureCatalogue()) {
            QFile file(QString::fromStdString(pictureResource(a)));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name(a) + " is missing"));
            const QByteArray b = file.readAll();
            if (a.format == PictureFormat::Gif) {
                QVERIFY2(b.startsWith("GIF8"), qPrintable(name(a)));
                QCOMPARE(int(le(b, 6, 2)), a.width);
                QCOMPARE(int(le(b, 8, 2)), a.height);
                const int packed = static_cast<std::uint8_t>(b[10]);
                QVERIFY2((packed & 0x80) && (packed & 7) == 7, qPrintable(name(a) + ": 256-colour table"));
                QVERIFY2(gifTransparentIndex(b) == 255, qPrintable(name(a) + ": index 255 transparent"));
            } else {
                QVERIFY2(b.startsWith("BM"), qPrintable(name(a)));
                QCOMPARE(int(le(b, 18, 4)), a.width);
                QCOMPARE(int(le(b, 22, 4)), a.height);
                QCOMPARE(int(le(b, 28, 2)), a.format == PictureFormat::Bitmap8 ? 8 : 24);
            }
            QImage img(file.fileName());
            QCOMPARE(img.size(), QSize(a.width, a.height));
            if (a.format == PictureFormat::Gif) QVERIFY2(img.hasAlphaChannel(), qPrintable(name(a)));
        }
    }

    void everyPictureHasASharpVariantOfTwiceTheSize() {
        for (const PictureAsset& a : pictureCatalogue()) {
            QImage img(QString::fromStdString(pictureResource2x(a)));
            QCOMPARE(img.size(), QSize(2 * a.width, 2 * a.height));
        }
    }

    void sharpScreensGetTheSharpVariantAtTheSameLogicalSize() {
        PictureCache cache;
        const QPixmap& plain = cache.pixmap("main.Image3", 1.0);
        const QPixmap& sharp = cache.pixmap("main.Image3", 2.0);
        QCOMPARE(plain.size(), QSize(320, 32));
        QCOMPARE(sharp.size(), QSize(640, 64));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(sharp.deviceIndependentSize(), QSizeF(320, 32));
        QCOMPARE(&cache.pixmap("main.Image3", 2.0), &sharp); // decoded once
    }

    void theIconIsFortyEightPixelsWithTransparentCorners() {
        QImage icon(QString::fromUtf8(kIconResource.data(), kIconResource.size()));
        QCOMPARE(icon.size(), QSize(48, 48));
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(icon.pixelColor(24, 24).alpha(), 255);
    }

    void theSixCuesArePleasantPcmBesideTheProgram() {
        for (std::string_view cueName : cue::kAll) {
            const QString file = cueFile(cueName);
            QVERIFY2(QFile::exists(QStringLiteral(TALLOWBY_BUILD_DIR "/") + file),
                     qPrintable(file + " beside the program"));
            QFile wav(QStringLiteral(TALLOWBY_SOUNDS_DIR "/") + file);
            QVERIFY2(wav.open(QIODevice::ReadOnly), qPrintable(file));
            const QByteArray b = wav.readAll();
            QVERIFY(b.startsWith("RIFF") && b.mid(8, 4) == "WAVE");
            const Wav w = parseWav(b);
            QCOMPARE(w.format, 1);
            QCOMPARE(w.bits, 16);
            QVERIFY(w.channels >= 1 && w.rate > 0 && !w.data.isEmpty());
            const int samples = w.data.size() / 2;
            const double seconds = double(samples) / w.channels / w.rate;
            QVERIFY2(seconds < 3.0, qPrintable(file));
            int peak = 0, first = 0, last = 0;
            for (int i = 0; i < samples; ++i) {
                const int s = static_cast<std::int16_t>(le(w.data, 2 * i, 2));
                peak = std::max(peak, std::abs(s));
                if (i == 0) first = s;
                last = s;
            }
            QVERIFY2(peak > 3000, qPrintable(file + " is audible"));
            QVERIFY2(peak < 32000, qPrintable(file + " stays below full scale"));
            QVERIFY2(std::abs(first) < 200 && std::abs(last) < 200,
                     qPrintable(file + " starts and ends quietly"));
        }
    }

    void everyCuePlaysWithoutAClick_data() {
        QTest::addColumn<QString>("cueName");
        for (std::string_view cueName : cue::kAll)
            QTest::newRow(cueFile(cueName).toUtf8().constData()) << cueFile(cueName);
    }

    void everyCuePlaysWithoutAClick() {
        QFETCH(QString, cueName);
        const Wav w = readCue(cueName.toStdString());
        QCOMPARE(w.channels, 1);
        QCOMPARE(w.rate, kRate);
        QCOMPARE(w.bits, 16);
        const std::vector<double> s = w.samples();
        const auto [first, end] = soundingPart(s);
        QVERIFY2(end > first, "the cue sounds");

        const double tail = double(s.size() - end) / kRate;
        QVERIFY2(tail >= kSilentTail, qPrintable(QStringLiteral("%1 s of trailing silence").arg(tail)));

        std::vector<double> x(s.begin() + first, s.begin() + end);
        QVERIFY2(fadeExcess(x) <= 1.0, "fades in over at least 5 ms");
        std::reverse(x.begin(), x.end());
        QVERIFY2(fadeExcess(x) <= 1.0, "fades out over at least 5 ms");

        std::size_t at = 0;
        const double click = worstClick(s, &at);
        QVERIFY2(click <= kClickRatio,
                 qPrintable(QStringLiteral("a click at %1 s, %2 times the local residual")
                                .arg(double(at) / kRate, 0, 'f', 4)
                                .arg(click, 0, 'f', 0)));
    }

    void theCuesAreEquallyLoud() {
        double quietest = 0, loudest = -200;
        QString report;
        for (std::string_view cueName : cue::kAll) {
            const std::vector<double> s = readCue(cueName).samples();
            const auto [first, end] = soundingPart(s);
            QVERIFY2(end > first, qPrintable(cueFile(cueName)));
            double sum = 0;
            for (std::size_t i = first; i < end; ++i)
                sum += s[i] * s[i];
            const double db = 10 * std::log10(sum / double(end - first)) - 20 * std::log10(32768.0);
            quietest = std::min(quietest, db);
            loudest = std::max(loudest, db);
            report += QStringLiteral(" %1 %2 dB").arg(cueFile(cueName)).arg(db, 0, 'f', 1);
        }
        QVERIFY2(loudest - quietest <= kLoudnessSpread, qPrintable(report));
    }
};

} // namespace tallowby

QTEST_MAIN(tallowby::AssetTest)
#include "asset_test.moc"
