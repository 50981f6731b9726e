#include "app/simulation/PreviewWorker.h"
#include "../core/CoreTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

using coretest::bodyRow;

namespace {

// The Sun and the Earth at speed vy, a year in 70 ticks.
PreviewRequest sunAndEarth(double vy)
{
    PreviewRequest request;
    request.setup.Empty();
    request.setup.ArrowScaleCorrection = 1;
    request.setup.DeltaT = 300;
    request.input.bodies = {bodyRow("Sun", 1.99e30, 7e5, {}), bodyRow("Earth", 5.98e24, 6378, {1.496e8, 0, 0}, {0, vy, 0})};
    request.draggedBody = 1;
    return request;
}

struct Reports {
    std::vector<PreviewPaths> growing;
    std::vector<PreviewPaths> finished;
};

void collect(PreviewWorker &worker, Reports &reports)
{
    QObject::connect(&worker, &PreviewWorker::updated, [&reports](const PreviewPaths &paths, bool finished) {
        (finished ? reports.finished : reports.growing).push_back(paths);
    });
}

// Lets the worker's reports arrive: waits for its thread, then delivers what it queued.
void settle(PreviewWorker &worker)
{
    worker.waitForDone();
    QCoreApplication::processEvents();
}

} // namespace

TEST(PreviewWorker, ReportsTheGrowingPathsThenTheWholeOnTheCallersThread)
{
    PreviewWorker worker;
    Reports reports;
    QThread *reportedOn = nullptr;
    QObject::connect(&worker, &PreviewWorker::updated, [&] { reportedOn = QThread::currentThread(); });
    collect(worker, reports);
    worker.request(sunAndEarth(29780));
    settle(worker);
    ASSERT_EQ(reports.finished.size(), 1u);
    EXPECT_EQ(reports.finished[0].paths, ComputePreview(sunAndEarth(29780)).paths);
    EXPECT_GE(reports.growing.size(), 3u);
    EXPECT_EQ(reportedOn, QThread::currentThread());
}

// Mouse moves come faster than previews: only the newest request is answered in full.
TEST(PreviewWorker, ANewerRequestReplacesTheOneComputedAndCancelSilencesBoth)
{
    PreviewWorker worker;
    Reports reports;
    collect(worker, reports);
    for (double vy : {25000.0, 27000.0, 33000.0})
        worker.request(sunAndEarth(vy));
    settle(worker);
    ASSERT_EQ(reports.finished.size(), 1u);
    EXPECT_EQ(reports.finished[0].paths, ComputePreview(sunAndEarth(33000)).paths);

    reports = {};
    worker.request(sunAndEarth(29780));
    worker.cancel();
    settle(worker);
    EXPECT_TRUE(reports.finished.empty());
    EXPECT_TRUE(reports.growing.empty());
}
