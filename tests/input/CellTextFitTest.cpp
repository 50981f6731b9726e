#include "ShownGrid.h"

#include "input/CellTextFit.h"
#include "tests/TestCaseNames.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

namespace {

struct CellText {
    const char *what;
    const char *text;
    CellTextKind kind;
    bool whole;          // shown without an ellipsis
    const char *starts;  // what an elided text still shows at its start and end
    const char *ends;
};

const CellText CellTexts[] = {
    {"short mass", "1.99E30", CellTextKind::Number, true, "", ""},
    {"nine zeros and a decimal", "100000000.0", CellTextKind::Number, true, "", ""},
    {"negative with exponent", "-1.496E-11", CellTextKind::Number, true, "", ""},
    {"relative position", "P+384400", CellTextKind::Number, true, "", ""},
    {"mass written out", "5972000000000000000000000.0", CellTextKind::Number, false, "59", ".0"},
    {"long mantissa keeps the exponent", "1.98892123456789E30", CellTextKind::Number, false, "1.9", "E30"},
    {"long negative exponent", "-6.67408123456789e-11", CellTextKind::Number, false, "-6.6", "e-11"},
    {"long relative velocity", "P+1022.123456789012", CellTextKind::Number, false, "P+1", "012"},
    {"long name", "Red Supergiant Alpha", CellTextKind::Name, false, "Red", ""},
};

class CellTextFits : public ::testing::TestWithParam<CellText> {};

}  // namespace

// A number is never cut so that it reads as another number: it shrinks, and only when it still does not
// fit, the ellipsis stands among its digits with the start and the exponent kept.
TEST_P(CellTextFits, ShrinkFirstThenElideInsideTheDigits)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    const int width = 55 - 4;
    const CellText &c = GetParam();
    const QString text = QString::fromLatin1(c.text);

    const CellTextFit fit = FitCellText(text, font, width, c.kind);

    EXPECT_LE(QFontMetrics(fit.font).horizontalAdvance(fit.shown), width);
    EXPECT_GE(fit.font.pixelSize(), MinCellFontPixels);
    EXPECT_EQ(fit.elided, !c.whole);
    if (c.whole) {
        EXPECT_EQ(fit.shown, text);
        return;
    }
    EXPECT_EQ(fit.font.pixelSize(), MinCellFontPixels);
    EXPECT_TRUE(fit.shown.contains(QChar(0x2026))) << fit.shown.toStdString();
    EXPECT_TRUE(fit.shown.startsWith(QLatin1String(c.starts))) << fit.shown.toStdString();
    EXPECT_TRUE(fit.shown.endsWith(QLatin1String(c.ends))) << fit.shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(TMyGrid, CellTextFits, ::testing::ValuesIn(CellTexts), NameFromWhat());

TEST_F(ShownGrid, ACellThatCannotShowEveryDigitHasTheWholeTextAsTooltip)
{
    grid.setCellText(0, TMyGrid::MassCol, "5972000000000000000000000.0");
    grid.setCellText(0, TMyGrid::RadiusCol, "6371");
    auto tooltipAt = [this](int col) {
        QToolTip::hideText();
        const QPoint at = cellCentre(0, col);
        QHelpEvent event(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(grid.viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltipAt(TMyGrid::RadiusCol), QString());
    EXPECT_EQ(tooltipAt(TMyGrid::MassCol), QStringLiteral("5972000000000000000000000.0"));
    QToolTip::hideText();
}
