// SPDX-License-Identifier: GPL-3.0-or-later
// Every label a child sees stands on artwork dark or light enough to read it:
// each window is painted offscreen as the game paints it, and the background
// under each label's text is measured against the label's text colour.
#include "core/menu/about.h"
#include "core/menu/main_menu.h"
#include "core/windows.h"
#include "desktop/form_window.h"
#include "desktop/front_end.h"
#include "desktop/qt_timer_clock.h"
#include "tests/fakes/recording_platform.h"
#include "tests/qt/label_cases.h"
#include "tests/qt/qt_game.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tallowby {

namespace {

using testing::LabelCase;
using testing::TextSize;

// The menu's own labels; each activity's are listed beside its tests.
constexpr LabelCase kMenuCases[] = {
    {about::kWindow, about::kMakerCredit, TextSize::Normal, nullptr},
    {about::kWindow, about::kSoundCredit, TextSize::Normal, nullptr},
};
const testing::AddLabelCases kAdded(kMenuCases);

// WCAG relative luminance of an sRGB colour.
double luminance(QColor c) {
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class LabelContrastTest : public QObject, testing::QtGame {
    Q_OBJECT

    QImage grab(const std::string& window) { return frontEnd->window(window)->grab().toImage(); }

  private slots:
    void init() {
        setUpGame(defineAllWindows);
        forms->start(main_menu::kWindow);
    }
    void cleanup() { tearDownGame(); }

    // The rule: the window is painted once with every label of the table
    // emptied (the background) and once with only this label's caption
    // (the text). The pixels that differ give the text's bounding box; that
    // box, grown by 2 px for the glyphs' soft edges and kept inside the
    // label, is measured on the background. At least 95 % of its pixels
    // must reach 4.5 : 1 against the text colour, or 3 : 1 for large text.
    void everyLabelReadsOnItsBackground_data() {
        QTest::addColumn<int>("row");
        const auto& cases = testing::labelCases();
        QVERIFY(cases.size() > std::size(kMenuCases));
        for (int i = 0; i < int(cases.size()); ++i)
            QTest::newRow(QByteArray(cases[i].window) + "." + cases[i].label) << i;
    }
    void everyLabelReadsOnItsBackground() {
        QFETCH(int, row);
        const LabelCase& c = testing::labelCases()[static_cast<std::size_t>(row)];
        forms->show(c.window);
        Form& f = forms->form(c.window);
        // The thin white frames round the results pass along the labels'
        // edges, not under their text; only the artwork is measured.
        for (const WidgetState& w : f.widgets())
            if (w.def->kind == WidgetKind::Shape) f.shape(w.def->name).setVisible(false);

        std::string caption;
        for (const LabelCase& other : testing::labelCases()) {
            if (std::string(other.window) != c.window) continue;
            Label l = f.label(other.label);
            if (&other == &c) caption = other.caption ? other.caption : l.caption();
            l.setVisible(true);
            l.setCaption("");
        }
        const QImage background = grab(c.window);
        Label label = f.label(c.label);
        label.setCaption(caption);
        const QImage withText = grab(c.window);
        QCOMPARE(withText.size(), background.size());

        const QRect rect = QRect(std::lround(label.left() / 15), std::lround(label.top() / 15),
                                 std::lround(label.width() / 15), std::lround(label.height() / 15))
                               .intersected(background.rect());
        QRect ink;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (withText.pixel(x, y) != background.pixel(x, y)) ink |= QRect(x, y, 1, 1);
        QVERIFY2(!ink.isEmpty(), "the label's text is not seen at all");
        const QRect box = ink.adjusted(-2, -2, 2, 2).intersected(rect);

        const WidgetDef& def = *f.definition().find(c.label);
        const QColor textColour(def.colour.r, def.colour.g, def.colour.b);
        std::vector<double> ratios;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                ratios.push_back(contrast(textColour, background.pixelColor(x, y)));
        std::sort(ratios.begin(), ratios.end());
        const double reachedBy95 = ratios[ratios.size() / 20];
        const double needed = c.size == TextSize::Large ? 3.0 : 4.5;
        const QString what = QString("%1.%2: 95 % of the pixels reach %3 : 1 (worst %4), %5 needed")
                                 .arg(c.window, c.label)
                                 .arg(reachedBy95, 0, 'f', 2)
                                 .arg(ratios.front(), 0, 'f', 2)
                                 .arg(needed, 0, 'f', 1);
        qInfo("%s", qPrintable(what));
        QVERIFY2(reachedBy95 >= needed, qPrintable(what));
    }
};

} // namespace tallowby

QTEST_MAIN(tallowby::LabelContrastTest)
#include "label_contrast_test.moc"
