#include "graphs/GraphsRect.h"

#include "core/GraphRecording.h"
#include "core/TimeUnits.h"
#include "graphs/MyCharts.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const QColor TitleBlue{0x00, 0x00, 0xFF};
const QColor PotentialEnergyColour{0x00, 0x00, 0x00};
const QColor TotalEnergyColour{0x00, 0x80, 0x00};

QColor colourOf(const TCelObj2D &body) { return QColor::fromRgba(body.TrailCol); }

void addSeries(TMyChart *chart, const QColor &colour, const QString &description)
{
    auto *series = new TMySeries(chart, colour);
    series->Description = description;
}

void addSeries(TMyChart *chart, const QColor &colour, const std::string &description)
{
    addSeries(chart, colour, QString::fromStdString(description));
}

} // namespace

std::array<QRect, 4> ChartPlaces(QSize area)
{
    // An area not laid out yet has no room: its charts stay empty rather than of negative size.
    const int w = std::max(0, area.width() / 2 - 12);
    const int h = std::max(0, area.height() / 2 - 12);
    return {QRect(8, 8, w, h), QRect(w + 16, 8, w, h), QRect(8, h + 16, w, h), QRect(w + 16, h + 16, w, h)};
}

TimeUnit ChartTimeUnit(const TCelObjCollection &c)
{
    if (c.Options.TimeFormatSeconds)
        return TimeUnit::Seconds;
    const TAxisData &time = c.AxisDataTime;
    return DaysOrYearsFor(time.NrItems > 0 ? time.ArrayOfData[size_t(time.NrItems - 1)] : 0.0);
}

QString TimeAxisTitle(TimeUnit unit)
{
    switch (unit) {
    case TimeUnit::Days:
        return QCoreApplication::translate("GraphsRect", "Time (days)");
    case TimeUnit::Years:
        return QCoreApplication::translate("GraphsRect", "Time (years)");
    case TimeUnit::Seconds:
        break;
    }
    return QCoreApplication::translate("GraphsRect", "Time (s)");
}

GraphsRect::GraphsRect(NumberLocale locale, QWidget *parent)
    : QWidget(parent)
    , m_locale(locale)
{
}

void GraphsRect::removeCharts()
{
    for (TMyChart *&chart : m_charts) {
        delete chart;
        chart = nullptr;
    }
}

void GraphsRect::CreateCharts(TCelObjCollection &c)
{
    removeCharts();
    struct Texts {
        const char *title;
        const char *leftAxis;
    };
    const Texts texts[] = {{QT_TRANSLATE_NOOP("GraphsRect", "Speed"), QT_TRANSLATE_NOOP("GraphsRect", "Speed (m/s)")},
                           {QT_TRANSLATE_NOOP("GraphsRect", "Distance"), QT_TRANSLATE_NOOP("GraphsRect", "Distance (km)")},
                           {QT_TRANSLATE_NOOP("GraphsRect", "Acceleration"),
                            QT_TRANSLATE_NOOP("GraphsRect", "Acceleration (m/s^2)")},
                           {QT_TRANSLATE_NOOP("GraphsRect", "Energy"), QT_TRANSLATE_NOOP("GraphsRect", "Energy (J)")}};
    for (size_t i = 0; i < m_charts.size(); ++i) {
        auto *chart = new TMyChart(this, m_locale);
        chart->TitleText = QCoreApplication::translate("GraphsRect", texts[i].title);
        chart->TitleColor = TitleBlue;
        chart->LeftAxisText = QCoreApplication::translate("GraphsRect", texts[i].leftAxis);
        chart->BottomAxisText = QCoreApplication::translate("GraphsRect", "Time (s)");
        m_charts[i] = chart;
    }
    placeCharts();
    for (TMyChart *chart : m_charts)
        chart->Initialize();

    CreateAxisData(c);
    const auto &bodies = c.AllCelObj;
    m_bodyCount = bodies.size();
    for (const TCelObj2D &body : bodies) {
        addSeries(speedChart(), colourOf(body), body.ObjName);
        addSeries(accelerationChart(), colourOf(body), body.ObjName);
        addSeries(energyChart(), colourOf(body), body.ObjName);
    }
    addSeries(energyChart(), PotentialEnergyColour, QCoreApplication::translate("GraphsRect", "Potential energy"));
    addSeries(energyChart(), TotalEnergyColour, QCoreApplication::translate("GraphsRect", "Total energy"));
    // The 1-3 line takes body 3's colour and the 2-3 line body 2's, so no two lines share one.
    if (bodies.size() >= 2)
        addSeries(distanceChart(), colourOf(bodies[0]), bodies[0].ObjName + " - " + bodies[1].ObjName);
    if (bodies.size() == 3) {
        addSeries(distanceChart(), colourOf(bodies[2]), bodies[0].ObjName + " - " + bodies[2].ObjName);
        addSeries(distanceChart(), colourOf(bodies[1]), bodies[1].ObjName + " - " + bodies[2].ObjName);
    }
    for (TMyChart *chart : m_charts)
        chart->show();
}

void GraphsRect::DrawAllGraphs(const TCelObjCollection &c)
{
    const auto &bodies = c.AllCelObj;
    if (!hasCharts() || bodies.size() != m_bodyCount)
        return;
    const TAxisData *time = &c.AxisDataTime;
    std::vector<SeriesSamples> speeds, accelerations, energies, distances;
    for (const TCelObj2D &body : bodies) {
        speeds.push_back({time, &body.AxisDataVel});
        accelerations.push_back({time, &body.AxisDataAcc});
        energies.push_back({time, &body.AxisDataEnergy});
    }
    energies.push_back({time, &c.AxisDataPotEnergy});
    energies.push_back({time, &c.AxisDataTotalEnergy});
    if (bodies.size() >= 2)
        distances.push_back({time, &c.AxisDataDist12});
    if (bodies.size() == 3) {
        distances.push_back({time, &c.AxisDataDist13});
        distances.push_back({time, &c.AxisDataDist23});
    }
    const TimeUnit unit = ChartTimeUnit(c);
    for (TMyChart *chart : m_charts)
        chart->BottomAxisText = TimeAxisTitle(unit);
    speedChart()->DrawGraphs(speeds, SecondsPer(unit));
    distanceChart()->DrawGraphs(distances, SecondsPer(unit));
    accelerationChart()->DrawGraphs(accelerations, SecondsPer(unit));
    energyChart()->DrawGraphs(energies, SecondsPer(unit));
}

void GraphsRect::repaintCharts()
{
    for (TMyChart *chart : m_charts)
        if (chart)
            chart->update();
}

QImage GraphsRect::picture()
{
    // The chart component lays itself out in posted events; the picture shows the charts as laid out.
    QCoreApplication::sendPostedEvents();
    return grab().toImage();
}

void GraphsRect::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCharts();
}

void GraphsRect::placeCharts()
{
    if (!hasCharts())
        return;
    const auto places = ChartPlaces(size());
    for (size_t i = 0; i < m_charts.size(); ++i)
        m_charts[i]->setGeometry(places[i]);
}
