#include "AppFixture.h"

#include "app/export/DataExport.h"
#include "core/GraphRecording.h"
#include "core/RunLoop.h"
#include "../files/TempFolder.h"

#include <QFile>
#include <QProcess>

#include <cmath>

namespace {

using coretest::bodyRow;

// Reads a table with Python's csv module, as a user's script or a spreadsheet's import would: the header's
// fields one per line, then each row's numbers as exact hexadecimal doubles (or "-" for an empty field).
const char *const ReadWithPython = R"(
import csv, sys
path, delimiter, decimal = sys.argv[1], sys.argv[2], sys.argv[3]
with open(path, newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f, delimiter=delimiter))
print(len(rows[0]))
for name in rows[0]:
    print(name)
for row in rows[1:]:
    # A number in the other locale's notation would only seem to read right.
    assert decimal == '.' or not any('.' in x for x in row), row
    print(' '.join(float(x.replace(decimal, '.')).hex() if x else '-' for x in row))
)";

struct ReadBack {
    std::vector<std::string> header;
    std::vector<std::vector<double>> rows;  // NaN for an empty field
};

ReadBack readWithPython(const QString &path, char delimiter, char decimal)
{
    QProcess python;
    python.start(QStringLiteral(ZENTAVO_PYTHON3),
                 {QStringLiteral("-c"), QString::fromLatin1(ReadWithPython), path, QString(QChar(delimiter)),
                  QString(QChar(decimal))});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    ReadBack back;
    const int columns = lines.value(0).toInt();
    for (int k = 1; k <= columns; ++k)
        back.header.push_back(lines.value(k).toStdString());
    for (int k = columns + 1; k < lines.size(); ++k) {
        if (lines[k].isEmpty())
            continue;
        std::vector<double> row;
        for (const QString &field : lines[k].split(QLatin1Char(' ')))
            row.push_back(field == QLatin1String("-") ? NAN : std::strtod(field.toLatin1().constData(), nullptr));
        back.rows.push_back(row);
    }
    return back;
}

class DataExportTest : public AppStateTest {
protected:
    void SetUp() override
    {
        SetupControls controls = newControls();
        controls.checks.ShowGraph = true;
        // Names holding the separators and a quote still come back as one field each.
        ASSERT_TRUE(prepare({bodyRow("Sun; \"Sol\"", 2e30, 7e5, {0, 0, 0}),
                             bodyRow("Earth, Terra", 6e24, 6.4e3, {1.5e8, 0, 0}, {0, 29800, 0}),
                             bodyRow("Moon\tLuna", 7e22, 1.7e3, {1.504e8, 0, 0}, {0, 30800, 0})},
                            controls));
        CreateAxisData(state.collection());
        for (int tick = 0; tick < 5; ++tick)
            RunTick(state.collection());
    }

    // The series the graphs hold, in the order of the exported columns after the time.
    std::vector<const TAxisData *> chartSeries() const
    {
        const TCelObjCollection &c = state.collection();
        std::vector<const TAxisData *> series;
        for (const auto &body : c.AllCelObj)
            series.push_back(&body.AxisDataVel);
        for (const TAxisData *d : {&c.AxisDataDist12, &c.AxisDataDist13, &c.AxisDataDist23})
            series.push_back(d);
        for (const auto &body : c.AllCelObj)
            series.push_back(&body.AxisDataAcc);
        for (const auto &body : c.AllCelObj)
            series.push_back(&body.AxisDataEnergy);
        series.push_back(&c.AxisDataPotEnergy);
        series.push_back(&c.AxisDataTotalEnergy);
        return series;
    }

    TempFolder folder;
};

TEST_F(DataExportTest, PythonsCsvReaderGetsTheGraphsNumbersUnderEitherLocaleAndFromTheClipboardText)
{
    struct Case {
        const char *what;
        TextTableFormat format;
        bool timeInSeconds;
    } cases[] = {{"CSV with a decimal point", CsvFormatFor(NumberLocale::point()), true},
                 {"CSV with a decimal comma", CsvFormatFor(NumberLocale::comma()), false},
                 {"clipboard text with a decimal comma", TabFormatFor(NumberLocale::comma()), false}};
    for (const Case &each : cases) {
        SCOPED_TRACE(each.what);
        state.collection().Options.TimeFormatSeconds = each.timeInSeconds;
        const QString path = QString::fromStdString(folder.file("data.csv"));
        ASSERT_TRUE(DataExport::SaveDataFile(DataExport::SeriesText(state.collection(), each.format), path));
        const ReadBack back = readWithPython(path, each.format.fieldSeparator, each.format.decimalSeparator);

        const size_t first = each.timeInSeconds ? 1 : 2;  // the columns before the charts' series
        const auto series = chartSeries();
        ASSERT_EQ(back.header.size(), first + series.size());
        EXPECT_EQ(back.header[0], "Time (s)");
        EXPECT_EQ(back.header[first], "Sun; \"Sol\" speed (m/s)");
        EXPECT_EQ(back.header[first + 3], "Distance Sun; \"Sol\" - Earth, Terra (km)");
        EXPECT_EQ(back.header[first + 5], "Distance Earth, Terra - Moon\tLuna (km)");
        const TCelObjCollection &c = state.collection();
        ASSERT_EQ(back.rows.size(), size_t(c.AxisDataTime.NrItems));
        for (size_t r = 0; r < back.rows.size(); ++r) {
            ASSERT_EQ(back.rows[r].size(), back.header.size()) << "row " << r;
            EXPECT_EQ(back.rows[r][0], c.AxisDataTime.ArrayOfData[r]);
            if (!each.timeInSeconds) {
                EXPECT_EQ(back.rows[r][1], c.AxisDataTime.ArrayOfData[r] / 86400.0);
            }
            for (size_t k = 0; k < series.size(); ++k)
                EXPECT_EQ(back.rows[r][first + k], series[k]->ArrayOfData[r]) << back.header[first + k];
        }
    }
}

TEST_F(DataExportTest, AFileThatCannotBeWrittenIsReportedAndTheOlderOneKept)
{
    const QString path = QString::fromStdString(folder.file("kept.csv"));
    ASSERT_TRUE(DataExport::SaveDataFile("old\n", path));
    QFile(path).setPermissions(QFile::ReadOwner);
    EXPECT_FALSE(DataExport::SaveDataFile(DataExport::SeriesText(state.collection(), {}), path));
    EXPECT_NE(sink.only().find("The data could not be saved as \"" + path.toStdString() + "\""), std::string::npos);
    EXPECT_EQ(TempFolder::read(path.toStdString()), "old\n");
    EXPECT_FALSE(DataExport::SaveDataFile("x", QString::fromStdString(folder.file("missing/folder/x.csv"))));
}

} // namespace
