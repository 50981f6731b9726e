#include "core/RecordedSeries.h"

#include "core/GraphRecording.h"
#include "core/TimeUnits.h"

#include <vector>

namespace {

// The pattern with "%1" and "%2" replaced in one pass, so that a name holding "%2" stays as it is.
std::string withNames(const std::string &pattern, const std::string &first, const std::string &second = {})
{
    std::string text;
    for (size_t k = 0; k < pattern.size(); ++k) {
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        if (pattern[k] == '%' && (next == '1' || next == '2')) {
            text += next == '1' ? first : second;
            ++k;
        } else {
            text += pattern[k];
        }
    }
    return text;
}

struct Column {
    std::string heading;
    const TAxisData *series = nullptr;
    double divisor = 1.0;
};

std::vector<Column> columnsOf(const TCelObjCollection &c, bool withDays, const SeriesHeadings &h)
{
    std::vector<Column> columns{{h.timeSeconds, &c.AxisDataTime}};
    if (withDays)
        columns.push_back({h.timeDays, &c.AxisDataTime, SecondsPerDay});
    const auto &bodies = c.AllCelObj;
    for (const TCelObj2D &body : bodies)
        columns.push_back({withNames(h.speed, body.ObjName), &body.AxisDataVel});
    const auto pairs = RecordedDistancePairs(bodies.size());
    for (size_t k = 0; k < pairs.size(); ++k)
        columns.push_back({withNames(h.distance, bodies[pairs[k].first].ObjName, bodies[pairs[k].second].ObjName),
                           &DistanceSeries(c, k)});
    for (const TCelObj2D &body : bodies)
        columns.push_back({withNames(h.acceleration, body.ObjName), &body.AxisDataAcc});
    for (const TCelObj2D &body : bodies)
        columns.push_back({withNames(h.kineticEnergy, body.ObjName), &body.AxisDataEnergy});
    columns.push_back({h.potentialEnergy, &c.AxisDataPotEnergy});
    columns.push_back({h.totalEnergy, &c.AxisDataTotalEnergy});
    return columns;
}

} // namespace

bool HasRecordedSeries(const TCelObjCollection &c) { return c.AxisDataTime.NrItems > 0; }

std::string RecordedSeriesText(const TCelObjCollection &c, bool withDays, TextTableFormat format,
                               const SeriesHeadings &headings)
{
    const std::vector<Column> columns = columnsOf(c, withDays, headings);
    std::vector<std::string> fields;
    for (const Column &column : columns)
        fields.push_back(column.heading);
    std::string text = DelimitedLine(fields, format.fieldSeparator);
    for (int32_t row = 0; row < c.AxisDataTime.NrItems; ++row) {
        fields.clear();
        for (const Column &column : columns) {
            const TAxisData &s = *column.series;
            const std::optional<double> value =
                row < s.NrItems ? std::optional<double>(s.ArrayOfData[size_t(row)] / column.divisor) : std::nullopt;
            fields.push_back(ExactNumberText(value, format.decimalSeparator));
        }
        text += DelimitedLine(fields, format.fieldSeparator);
    }
    return text;
}
