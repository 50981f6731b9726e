#include <QApplication>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

// The one main of the benchmarks that draw: Qt on its offscreen platform, widgets available, and the
// user's own folders never touched.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
