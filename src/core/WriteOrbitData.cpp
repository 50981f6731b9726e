#include "core/WriteOrbitData.h"

#include "core/EnergyError.h"
#include "core/RunQuantities.h"
#include "core/StringRoutines.h"
#include "core/UserText.h"
#include "core/WriteRoutines.h"

#include <algorithm>

namespace {

const std::string NoPartner(9, ' ');
const std::string NumberColumn(16, ' ');

// " - CM" and the following " " make the middle part ten characters, as " - " and a padded name do.
std::string toCentreOfMass() { return " - " + PaddedToWidth(UserText("Readout", "CM"), 6); }
// Sixteen characters, like every other line's start, and a space before the number however long the
// language's words ("Error de energía" has sixteen letters itself).
std::string energyErrorLabel() { return PaddedToWidth(UserText("Readout", "Energy error"), 15) + " "; }

class Readout {
public:
    Readout(TCelObjCollection &c, NumberLocale locale)
        : c(c)
        , locale(locale)
    {
    }
    std::string f(double x) const { return FormatNumber(x, locale); }
    std::string pair(size_t i, size_t j) const { return c.AllCelObj[i].PaddedName + " - " + c.AllCelObj[j].PaddedName + " "; }

    void speeds()
    {
        lines.push_back(UserText("Readout", "SPEED (m/s)"));
        const auto &b = c.AllCelObj;
        if (c.CMObj.Visible)
            for (const auto &body : b)
                lines.push_back(body.PaddedName + toCentreOfMass() + " " + f(ShownLength(body.v)));
        for (size_t i = 0; i < b.size(); ++i)
            for (size_t j = i + 1; j < b.size(); ++j)
                lines.push_back(pair(i, j) + f(ShownDistance(b[i].v, b[j].v)));
        lines.emplace_back();
    }
    void accelerations()
    {
        lines.push_back(UserText("Readout", "ACCELERATION (m/s^2)"));
        for (const auto &body : c.AllCelObj)
            lines.push_back(body.PaddedName + NoPartner + " " + f(ShownLength(body.a)));
        lines.emplace_back();
    }
    void distances()
    {
        lines.push_back(UserText("Readout", "DISTANCE (km)"));
        const auto &b = c.AllCelObj;
        for (size_t i = 0; i < b.size(); ++i) {
            if (c.CMObj.Visible)
                lines.push_back(b[i].PaddedName + toCentreOfMass() + " " +
                                f(ShownDistance(b[i].NewPos, c.CMObj.PosCM) / 1000));
            for (size_t j = i + 1; j < b.size(); ++j)
                lines.push_back(pair(i, j) + f(ShownDistance(b[j].NewPos, b[i].NewPos) / 1000));
        }
        lines.emplace_back();
    }
    void energies()
    {
        lines.push_back(UserText("Readout", "KINETIC ENERGY (J)"));
        double kinetic = 0.0;
        for (auto &body : c.AllCelObj) {
            body.KinEnergy = KineticEnergy(body);
            kinetic += body.KinEnergy;
            lines.push_back(body.PaddedName + NoPartner + " " + f(body.KinEnergy));
        }
        lines.emplace_back();
        const double U = PotentialEnergy(c);
        lines.push_back(UserText("Readout", "POTENTIAL ENERGY (J)"));
        lines.push_back(NumberColumn + f(U));
        lines.emplace_back();
        lines.push_back(UserText("Readout", "TOTAL ENERGY (J)"));
        lines.push_back(NumberColumn + f(kinetic + U));
        if (const auto error = EnergyError(c))
            lines.push_back(energyErrorLabel() + f(*error));
    }

    std::vector<std::string> lines;

private:
    TCelObjCollection &c;
    NumberLocale locale;
};

} // namespace

std::vector<std::string> WriteOrbitData(TCelObjCollection &collection, NumberLocale locale)
{
    Readout readout(collection, locale);
    const TCollectionOptions &o = collection.Options;
    if (o.ShowVel)
        readout.speeds();
    if (o.ShowAcc)
        readout.accelerations();
    if (o.ShowDistance)
        readout.distances();
    if (o.ShowEnergy)
        readout.energies();
    return readout.lines;
}

float OrbitDataPanelHeight(float textHeight, float viewportHeight, float panelTop)
{
    return std::min(textHeight + 30, viewportHeight - panelTop - 10);
}
