#include "cli/CsvReadout.h"

#include "core/RunQuantities.h"

#include <charconv>
#include <utility>
#include <vector>

namespace {

std::string numberText(double x)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, res.ptr);
}

// A field with a comma, quote or line break is quoted, its quotes doubled.
std::string csvField(const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

std::vector<std::pair<size_t, size_t>> distancePairs(size_t n)
{
    if (n < 2)
        return {};
    if (n == 3)
        return {{0, 1}, {0, 2}, {1, 2}};
    return {{0, 1}};
}

std::string joined(const std::vector<std::string> &fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? "," : "") + fields[i];
    return line + "\n";
}

} // namespace

std::string CsvHeader(const TCelObjCollection &c)
{
    std::vector<std::string> fields{"time_s"};
    for (const auto &body : c.AllCelObj)
        for (const char *suffix : {"_speed_mps", "_acc_mps2", "_kinetic_J"})
            fields.push_back(csvField(body.ObjName + suffix));
    fields.push_back("potential_J");
    fields.push_back("total_J");
    for (const auto &[i, j] : distancePairs(c.AllCelObj.size()))
        fields.push_back(csvField("distance_" + c.AllCelObj[i].ObjName + "_" + c.AllCelObj[j].ObjName + "_km"));
    return joined(fields);
}

std::string CsvRow(const TCelObjCollection &c)
{
    std::vector<std::string> fields{numberText(c.Time)};
    double kinetic = 0.0;
    for (const auto &body : c.AllCelObj) {
        const double K = KineticEnergy(body);
        kinetic += K;
        fields.push_back(numberText(ShownLength(body.v)));
        fields.push_back(numberText(ShownLength(body.a)));
        fields.push_back(numberText(K));
    }
    const double U = PotentialEnergy(c);
    fields.push_back(numberText(U));
    fields.push_back(numberText(U + kinetic));
    for (const auto &[i, j] : distancePairs(c.AllCelObj.size()))
        fields.push_back(numberText(ShownDistance(c.AllCelObj[i].NewPos, c.AllCelObj[j].NewPos) / 1000.0));
    return joined(fields);
}
