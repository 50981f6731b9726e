#include "cli/CsvReadout.h"

#include "core/DelimitedText.h"
#include "core/GraphRecording.h"
#include "core/RunQuantities.h"

#include <vector>

std::string CsvHeader(const TCelObjCollection &c)
{
    std::vector<std::string> fields{"time_s"};
    for (const auto &body : c.AllCelObj)
        for (const char *suffix : {"_speed_mps", "_acc_mps2", "_kinetic_J"})
            fields.push_back(body.ObjName + suffix);
    fields.push_back("potential_J");
    fields.push_back("total_J");
    for (const auto &[i, j] : RecordedDistancePairs(c.AllCelObj.size()))
        fields.push_back("distance_" + c.AllCelObj[i].ObjName + "_" + c.AllCelObj[j].ObjName + "_km");
    return DelimitedLine(fields, ',');
}

std::string CsvRow(const TCelObjCollection &c)
{
    std::vector<std::string> fields{ExactNumberText(c.Time)};
    double kinetic = 0.0;
    for (const auto &body : c.AllCelObj) {
        const double K = KineticEnergy(body);
        kinetic += K;
        fields.push_back(ExactNumberText(ShownLength(body.v)));
        fields.push_back(ExactNumberText(ShownLength(body.a)));
        fields.push_back(ExactNumberText(K));
    }
    const double U = PotentialEnergy(c);
    fields.push_back(ExactNumberText(U));
    fields.push_back(ExactNumberText(U + kinetic));
    for (const auto &[i, j] : RecordedDistancePairs(c.AllCelObj.size()))
        fields.push_back(ExactNumberText(ShownDistance(c.AllCelObj[i].NewPos, c.AllCelObj[j].NewPos) / 1000.0));
    return DelimitedLine(fields, ',');
}
