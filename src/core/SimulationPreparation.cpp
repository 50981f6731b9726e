#include "core/SimulationPreparation.h"

#include "core/EnergyError.h"
#include "core/MathRoutines.h"
#include "core/MessageSink.h"
#include "core/SharedSettings.h"
#include "core/StringRoutines.h"
#include "core/WriteRoutines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

bool readDrift(const PreparationInput &input, TMYPoint3D &drift)
{
    const std::pair<const std::string *, const char *> texts[] = {
        {&input.velCMx, "vx"}, {&input.velCMy, "vy"}, {&input.velCMz, "vz"}};
    double *components[] = {&drift.X, &drift.Y, &drift.Z};
    for (int k = 0; k < 3; ++k) {
        if (!TryTextToFloat(*texts[k].first, *components[k], input.locale)) {
            InfoErrorDialog(std::string(texts[k].second) + " of the center of mass is not a valid number.");
            return false;
        }
    }
    return true;
}

void applyPeriodicPositionFlags(const PreparationInput &input, const TSimulationData &setup, TCelObjCollection &c)
{
    if (c.SimFromFile) {
        for (size_t i = 0; i < c.AllCelObj.size() && i < setup.CelObjDataList.size(); ++i)
            c.AllCelObj[i].ShowIMPos = setup.CelObjDataList[i].aShowIntermedPos;
        return;
    }
    // Only ten flags exist; bodies beyond the tenth (files may hold more) keep the default, shown.
    for (size_t i = 0; i < c.AllCelObj.size(); ++i)
        c.AllCelObj[i].ShowIMPos = i < input.periodicPositionFlags.size() ? input.periodicPositionFlags[i] : true;
}

// Why two bodies may not start where they are, or empty when none overlap.
std::string overlapProblem(TCelObjCollection &c)
{
    int32_t first = -1, second = -1;
    if (!c.CheckForCollision(first, second))
        return {};
    return c.AllCelObj[first].ObjName + " and " + c.AllCelObj[second].ObjName +
           " are too close.\rIncrease distance or decrease radius.";
}

// The second half of a message about a value a run needs positive and finite, or empty when it is so.
std::string positiveFiniteProblem(double x)
{
    if (!std::isfinite(x))
        return " is not a valid number.";
    if (!(x > 0.0))
        return " must be greater than zero.";
    return {};
}

// The set-up's own step, step constant and scale; a zero asks for the computed value.
bool refuseSetupValues(const TSimulationData &setup)
{
    const std::pair<double, const char *> values[] = {{setup.DeltaT, "The time interval dt"},
                                                      {setup.DeltaTConstant, "The time interval constant dtConst"},
                                                      {setup.ScaleFactor, "The scale factor"}};
    for (const auto &[value, title] : values) {
        if (value == 0.0)
            continue;
        if (const std::string problem = positiveFiniteProblem(value); !problem.empty()) {
            InfoErrorDialog(title + problem);
            return true;
        }
    }
    return false;
}

// Masses are single precision: below the smallest single they vanish, and with every mass gone nothing
// attracts anything and the step constant 1 / sqrt(G M) has no value. The message, or empty.
std::string vanishedMassesProblem(const TCelObjCollection &c, NumberLocale locale)
{
    if (std::any_of(c.AllCelObj.begin(), c.AllCelObj.end(), [](const TCelObj2D &b) { return b.Mass != 0.0f; }))
        return {};
    return "Mass of every body rounds to zero.\rAt least one body needs a mass of " +
           FormatNumber(std::numeric_limits<float>::denorm_min(), locale) + " kg or more.";
}

// What the initialisation computed must let a run step: the message naming what went wrong, or empty.
std::string initialStateProblem(const TCelObjCollection &c)
{
    const std::string check = "\rPlease check G, the masses and the distances.";
    const std::pair<double, const char *> computed[] = {
        {c.DeltaTConstant, "The time interval constant computed for these bodies"},
        {c.DeltaT, "The time interval computed for these bodies"},
        {c.ScaleFactor, "The scale factor computed for these bodies"}};
    for (const auto &[value, title] : computed)
        if (const std::string problem = positiveFiniteProblem(value); !problem.empty())
            return title + problem + check;
    const bool finite = IsFiniteVector(c.CMObj.PosCM) && std::all_of(c.AllCelObj.begin(), c.AllCelObj.end(),
                                                                      [](const TCelObj2D &b) {
                                                                          return IsFiniteVector(b.a) &&
                                                                                 IsFiniteVector(b.v);
                                                                      });
    return finite ? std::string() : "The forces between these bodies are too large to compute." + check;
}

// A set-up refused after its bodies were added: the message, and no bodies left to run.
PreparationResult refuse(TCelObjCollection &c, const std::string &message)
{
    InfoErrorDialog(message);
    c.RemoveAllObjects();
    return {};
}

} // namespace

PreparationResult PrepareSimulation(const PreparationInput &input, const TSimulationData &setup,
                                    TCelObjCollection &collection)
{
    PreparationResult result;
    TMYPoint3D drift;
    if (!readDrift(input, drift))
        return result;
    if (input.bodies.empty()) {
        InfoErrorDialog("There are no bodies to simulate. Please enter at least one body.");
        return result;
    }
    if (!(setup.G > 0.0) || !std::isfinite(setup.G)) {
        InfoErrorDialog("The gravitational constant G must be greater than zero.");
        return result;
    }
    if (refuseSetupValues(setup))
        return result;

    collection.OrbitsReversed = false;
    collection.RemoveAllObjects();
    // The body checks run before, so a text that does not convert is a caller's slip; it must still
    // not take the program down.
    try {
        for (const auto &record : input.bodies) {
            collection.AddCelObjToCollection(record, input.locale);
            collection.CelObjDataList.push_back(record);
        }
    } catch (const std::invalid_argument &error) {
        return refuse(collection, error.what());
    }
    CopySharedSettings(setup, collection);
    applyPeriodicPositionFlags(input, setup, collection);
    collection.Options = input.options;
    collection.ShowSomeOrbitData =
        input.options.ShowVel || input.options.ShowAcc || input.options.ShowDistance || input.options.ShowEnergy;
    collection.CMObj.VelCM = drift;
    collection.CMObj.Visible = input.options.ShowCM;

    if (const std::string problem = vanishedMassesProblem(collection, input.locale); !problem.empty())
        return refuse(collection, problem);
    // Overlap is refused before the initialisation: coincident bodies would divide by zero there.
    if (const std::string problem = overlapProblem(collection); !problem.empty())
        return refuse(collection, problem);
    collection.Initialize(input.viewportWidth, input.viewportHeight);
    if (const std::string problem = initialStateProblem(collection); !problem.empty())
        return refuse(collection, problem);
    if (collection.SecondViewportScale == 0.0f)
        collection.SecondViewportScale = ClampToSingle(collection.ScaleFactor);
    TakeStartEnergy(collection);
    collection.TransformPositionsToCentralBodyRelative(collection.CentralCelObj);
    result.ok = true;
    result.defaultCameraDistance = 0.6 * collection.ScaleFactor;
    return result;
}
