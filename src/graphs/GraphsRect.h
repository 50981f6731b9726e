#pragma once

#include "core/NumberLocale.h"
#include "core/TCelObjCollection.h"
#include "core/TimeUnits.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>
#include <cstddef>

class TMyChart;

// The places of the speed, distance, acceleration and energy charts in an area of the given size: four
// equal charts of (width / 2 - 12) x (height / 2 - 12) pixels, 8 pixels from the edges and each other.
std::array<QRect, 4> ChartPlaces(QSize area);

// The unit the charts' time axis counts in: seconds with "Time in Seconds" on, otherwise days up to a
// recording of two years and years beyond; and the axis title that names it ("Time (s)" for seconds).
TimeUnit ChartTimeUnit(const TCelObjCollection &collection);
QString TimeAxisTitle(TimeUnit unit);

// The Graphs tab's area: the four charts of a run with graphs, laid out after its own size. The main window
// creates the charts at OK (CreateCharts), fills them when a run stops (DrawAllGraphs) and repaints them when
// the tab is clicked. UI thread only; it reads the recorded series only in DrawAllGraphs, which is called
// while the run is stopped, and keeps its own copy of what it shows.
class GraphsRect : public QWidget {
public:
    explicit GraphsRect(NumberLocale locale, QWidget *parent = nullptr);

    // At OK with graphs on: replaces the charts by empty ones for these bodies (their names and colours) and
    // (re)creates the collection's series with room for 5000 samples.
    void CreateCharts(TCelObjCollection &collection);
    // When a run stops or a collision stops it: shows every series recorded since CreateCharts against the
    // time in ChartTimeUnit and fits the axes. Does nothing unless the charts were created for these bodies.
    void DrawAllGraphs(const TCelObjCollection &collection);
    // The Graphs tab was clicked.
    void repaintCharts();

    bool hasCharts() const { return m_charts[0] != nullptr; }
    TMyChart *speedChart() const { return m_charts[0]; }
    TMyChart *distanceChart() const { return m_charts[1]; }
    TMyChart *accelerationChart() const { return m_charts[2]; }
    TMyChart *energyChart() const { return m_charts[3]; }

    // The area as it is drawn, at the widget's size (for printing, copying and the headless runner).
    QImage picture();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void removeCharts();
    void placeCharts();

    NumberLocale m_locale;
    std::array<TMyChart *, 4> m_charts{};
    size_t m_bodyCount = 0;
};
