#include "graphs/LineThinning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

QList<QPointF> wave(int n)
{
    QList<QPointF> points;
    for (int i = 0; i < n; ++i)
        points.append({static_cast<double>(i), std::sin(i * 0.37) * 100});
    return points;
}

} // namespace

TEST(ThinForColumns, KeepsEachColumnsLowestAndHighestInTheirOrder)
{
    // Ten points in two columns of five.
    const QList<QPointF> points{{0, 5}, {1, 9}, {2, 1}, {3, 4}, {4, 6}, {5, 2}, {6, 2}, {7, 8}, {8, 0}, {9, 3}};
    // Column 0 (x 0 to 4): highest (1, 9) before lowest (2, 1); column 1: highest (7, 8) before lowest (8, 0).
    EXPECT_EQ(ThinForColumns(points, {{0, 10}, 2, {0, 10}, 100}), (QList<QPointF>{{1, 9}, {2, 1}, {7, 8}, {8, 0}}));
}

TEST(ThinForColumns, EveryColumnStillSpansWhatItsSamplesSpan)
{
    const QList<QPointF> points = wave(5000);
    const int columns = 450;
    const QList<QPointF> thin = ThinForColumns(points, {{0, 4999}, columns, {-100, 100}, 300});
    EXPECT_LE(thin.size(), 2 * columns);
    for (int column = 0; column < columns; ++column) {
        double allLow = 1e9, allHigh = -1e9, thinLow = 1e9, thinHigh = -1e9;
        auto inColumn = [&](const QPointF &p) { return std::min(columns - 1, int(p.x() / 4999 * columns)) == column; };
        for (const QPointF &p : points)
            if (inColumn(p)) {
                allLow = std::min(allLow, p.y());
                allHigh = std::max(allHigh, p.y());
            }
        for (const QPointF &p : thin)
            if (inColumn(p)) {
                thinLow = std::min(thinLow, p.y());
                thinHigh = std::max(thinHigh, p.y());
            }
        ASSERT_EQ(thinLow, allLow) << column;
        ASSERT_EQ(thinHigh, allHigh) << column;
    }
    for (qsizetype i = 1; i < thin.size(); ++i)
        ASSERT_LT(thin[i - 1].x(), thin[i].x());
}

// A column whose samples stay within one pixel row needs one point.
TEST(ThinForColumns, AFlatStretchKeepsOnePointPerColumn)
{
    QList<QPointF> points;
    for (int i = 0; i < 5000; ++i)
        points.append({static_cast<double>(i), i < 2500 ? 50.0 + i * 1e-6 : std::sin(i * 0.37) * 100});
    const QList<QPointF> thin = ThinForColumns(points, {{0, 4999}, 450, {-100, 100}, 300});
    const auto flat = std::count_if(thin.begin(), thin.end(), [](const QPointF &p) { return p.x() < 2500; });
    EXPECT_EQ(flat, 225);
    EXPECT_EQ(thin.front(), points.front());
}

TEST(ThinForColumns, ShortLinesAndUnknownWidthsComeBackWhole)
{
    const QList<QPointF> points = wave(900);
    EXPECT_EQ(ThinForColumns(points, {{0, 899}, 450, {-100, 100}, 300}), points);
    EXPECT_EQ(ThinForColumns(wave(5000), {{0, 4999}, 0, {-100, 100}, 300}).size(), 5000);
    EXPECT_EQ(ThinForColumns(wave(5000), {{1, 1}, 450, {-100, 100}, 300}).size(), 5000);
}
