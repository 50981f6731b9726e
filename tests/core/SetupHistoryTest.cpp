#include "CoreTestSupport.h"

#include "core/SetupHistory.h"

#include <gtest/gtest.h>

using namespace coretest;

namespace {

SetupHistory::Rows rowsWithEarthAt(double xKm)
{
    return {bodyRow("Sun", 1.99e30, 7e5, {}), bodyRow("Earth", 5.98e24, 6378, {xKm, 0, 0})};
}

} // namespace

TEST(SetupHistory, UndoAndRedoWalkTheStepsBothWays)
{
    SetupHistory history;
    EXPECT_FALSE(history.undo());
    history.record(rowsWithEarthAt(1), rowsWithEarthAt(2), SetupHistory::Kind::Edit);
    history.record(rowsWithEarthAt(2), rowsWithEarthAt(3), SetupHistory::Kind::Drag);
    history.record(rowsWithEarthAt(3), rowsWithEarthAt(3), SetupHistory::Kind::Edit);  // nothing changed

    auto step = history.undo();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->rows, rowsWithEarthAt(2));
    EXPECT_EQ(step->kind, SetupHistory::Kind::Drag);
    step = history.undo();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->rows, rowsWithEarthAt(1));
    EXPECT_EQ(step->kind, SetupHistory::Kind::Edit);
    EXPECT_FALSE(history.canUndo());

    step = history.redo();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->rows, rowsWithEarthAt(2));
    EXPECT_EQ(history.redo()->rows, rowsWithEarthAt(3));
    EXPECT_FALSE(history.redo());
}

TEST(SetupHistory, ANewChangeDropsWhatWasUndoneAndTheOldestStepsGo)
{
    SetupHistory history;
    history.record(rowsWithEarthAt(1), rowsWithEarthAt(2), SetupHistory::Kind::Edit);
    history.undo();
    history.record(rowsWithEarthAt(1), rowsWithEarthAt(5), SetupHistory::Kind::Edit);
    EXPECT_FALSE(history.canRedo());

    for (int k = 0; k < int(SetupHistory::Depth) + 10; ++k)
        history.record(rowsWithEarthAt(10 + k), rowsWithEarthAt(11 + k), SetupHistory::Kind::Edit);
    int steps = 0;
    SetupHistory::Rows last;
    while (auto step = history.undo()) {
        last = step->rows;
        ++steps;
    }
    EXPECT_EQ(steps, int(SetupHistory::Depth));
    EXPECT_GE(steps, 50);
    EXPECT_EQ(last, rowsWithEarthAt(20));  // the ten oldest steps are gone

    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
}
