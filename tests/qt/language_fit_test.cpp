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

#include <cmath>

namespace tallowby {

class LanguageFitTest : public QObject {
    Q_OBJECT

  private slots:
    void everyTextFitsInEveryLanguage() {
        testing::RecordingPlatform platform;
        QtTimerClock clock;
        const Session session(platform, clock);
        QStringList faults;
        // Every label and button text the translations' template lists.
        for (const ShownText& t : shownTexts(session.forms())) {
            if (!t.def || (t.kind != WidgetKind::Label && t.kind != WidgetKind::Button)) continue;
            // As the painter draws them: labels from the top, buttons centred.
            const bool label = t.kind == WidgetKind::Label;
            const QFont font = label ? labelFont(t.def->font, t.form->font) : QGuiApplication::font();
            const int flags = Qt::TextWordWrap | (label ? Qt::AlignTop : Qt::AlignCenter);
            const QSize box(t.width, t.height);
            for (const Language& language : languages()) {
                if (&language == &english()) continue;
                const QString text = QString::fromStdString(Translation::builtIn(language).shown(t.text));
                const FittedText fitted = fitText(font, text, QString::fromStdString(t.text), box, flags);
                const double size = QFontInfo(fitted.font).pixelSize() / double(QFontInfo(font).pixelSize());
                if (!fitted.fits || size < kSmallestFit - 1e-9)
                    faults << QString("%1 %2.%3 \"%4\": does not fit %5 px where the English does")
                                  .arg(QString::fromUtf8(language.code.data(), language.code.size()))
                                  .arg(QString::fromStdString(t.window), QString::fromStdString(t.widget),
                                       text)
                                  .arg(box.width());
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join("\n")));
    }
};

} // namespace tallowby

QTEST_MAIN(tallowby::LanguageFitTest)
#include "language_fit_test.moc"
