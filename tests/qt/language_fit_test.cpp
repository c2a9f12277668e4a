// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window, in every language, fits where its English
// fits, measured with the fonts the desktop draws it in: on one line where
// the English is one, else on no more lines than its box holds, no wider
// than the box (or the English where that is wider already), at its own
// size or shrunk to no less than 80 %.
#include "core/language/texts.h"
#include "core/language/translation.h"
#include "core/session.h"
#include "desktop/form_painter.h"
#include "desktop/qt_timer_clock.h"
#include "tests/fakes/recording_platform.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

#include <cctype>
#include <cmath>

namespace tallowby {

class LanguageFitTest : public QObject {
    Q_OBJECT

    static bool hasLetter(const std::string& text) {
        return std::any_of(text.begin(), text.end(),
                           [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    }

  private slots:
    void everyTextFitsInEveryLanguage() {
        testing::RecordingPlatform platform;
        QtTimerClock clock;
        const Session session(platform, clock);
        QStringList faults;
        int measured = 0;
        for (const FormDef* def : session.forms().definitions())
            for (const WidgetDef& w : def->widgets) {
                if (w.kind != WidgetKind::Label && w.kind != WidgetKind::Button) continue;
                // As the painter draws them: labels from the top, buttons centred.
                const bool label = w.kind == WidgetKind::Label;
                const QFont font = label ? labelFont(w.font, def->font) : QGuiApplication::font();
                const int flags = Qt::TextWordWrap | (label ? Qt::AlignTop : Qt::AlignCenter);
                const QSize box(static_cast<int>(w.width / 15), static_cast<int>(w.height / 15));
                std::vector<std::string> texts = w.otherTexts;
                texts.insert(texts.begin(), w.text);
                for (const std::string& inEnglish : texts) {
                    if (!hasLetter(inEnglish)) continue;
                    for (const Language& language : languages()) {
                        if (&language == &english()) continue;
                        const QString text =
                            QString::fromStdString(Translation::builtIn(language).shown(inEnglish));
                        const FittedText fitted =
                            fitText(font, text, QString::fromStdString(inEnglish), box, flags);
                        ++measured;
                        const double size =
                            QFontInfo(fitted.font).pixelSize() / double(QFontInfo(font).pixelSize());
                        if (!fitted.fits || size < kSmallestFit - 1e-9)
                            faults << QString("%1 %2.%3 \"%4\": does not fit %5 px where the English does")
                                          .arg(QString::fromUtf8(language.code.data(), language.code.size()))
                                          .arg(QString::fromStdString(def->name),
                                               QString::fromStdString(w.name), text)
                                          .arg(box.width());
                    }
                }
            }
        // Every label and button text the translations' template lists, in each language.
        int listed = 0;
        for (const ShownText& t : shownTexts(session.forms()))
            listed += !t.widget.empty() && (t.kind == WidgetKind::Label || t.kind == WidgetKind::Button);
        QCOMPARE(measured, listed * int(languages().size() - 1));
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join("\n")));
    }
};

} // namespace tallowby

QTEST_MAIN(tallowby::LanguageFitTest)
#include "language_fit_test.moc"
