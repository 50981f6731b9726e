#include "core/TCelObj2D.h"
#include "field/FieldReadout.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString manual()
{
    QFile file(QStringLiteral(ZENTAVO_ACTIVITIES_DIR) + QStringLiteral("/../help/Help.html"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text of the manual's list item or paragraph that holds marker, without tags and with single spaces.
QString passage(const QString &html, const QString &marker)
{
    const qsizetype at = html.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype from = std::max(html.lastIndexOf(QStringLiteral("<li>"), at), html.lastIndexOf(QStringLiteral("<p>"), at));
    qsizetype to = html.indexOf(QRegularExpression(QStringLiteral("</li>|</p>")), at);
    QString text = html.mid(from, to < 0 ? -1 : to - from);
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text.simplified();
}

bool namesWord(const QString &text, const QString &word)
{
    return text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)),
                                            QRegularExpression::CaseInsensitiveOption));
}

TEST(HelpPage, TheHoverBoxIsDescribedAsItShows)
{
    const QString text = passage(manual(), QStringLiteral("Hold the mouse over a body"));
    ASSERT_FALSE(text.isEmpty());
    const std::vector<std::string> lines = FillInfoMemo(TCelObj2D("Earth", 0xFF0000FF), NumberLocale::point());
    ASSERT_EQ(lines.front(), "Earth");
    for (size_t i = 1; i < lines.size(); ++i) {
        const QString label = QString::fromStdString(lines[i]).simplified().section(QLatin1Char(' '), 0, 0);
        if (!label.isEmpty()) {
            EXPECT_TRUE(namesWord(text, label)) << "the box shows " << lines[i] << "; the manual says: " << text.toStdString();
        }
    }
    for (const char *shownNowhere : {"speed", "acceleration"})
        EXPECT_FALSE(namesWord(text, QString::fromLatin1(shownNowhere))) << text.toStdString();
}

TEST(HelpPage, TheFieldReadoutIsDescribedWithTheSwitchesThatShowItsLines)
{
    FieldModel model;
    model.metresPerPixel = 1e9;
    model.W = model.H = 400.0f;
    model.addBody("Sun", {200.0f, 200.0f}, 1.989e30f, 20.0f, 1.0f, 6.674e-11);
    const auto shows = [&model](bool fieldLines, bool equipotentials, const std::string &start) {
        TCollectionOptions options;
        options.ShowFieldLines = fieldLines;
        options.ShowEquipots = equipotentials;
        const std::vector<std::string> lines = FieldReadoutLines(model, options, {300.0f, 200.0f}, NumberLocale::point());
        return std::any_of(lines.begin(), lines.end(), [&start](const std::string &line) { return line.starts_with(start); });
    };
    // What the readout shows, switch by switch.
    EXPECT_TRUE(shows(true, false, "Field strength: "));
    EXPECT_FALSE(shows(false, true, "Field strength: "));
    EXPECT_TRUE(shows(false, true, "Potential: "));
    EXPECT_FALSE(shows(true, false, "Potential: "));
    EXPECT_TRUE(shows(false, false, "Distance to Sun : "));

    const QString text = passage(manual(), QStringLiteral("to read the distances"));
    EXPECT_TRUE(text.contains(QStringLiteral("the field strength (N/kg) when field lines are drawn"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("the potential (J/kg) when equipotentials are drawn"))) << text.toStdString();
}

} // namespace
