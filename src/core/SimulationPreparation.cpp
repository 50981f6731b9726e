#include "core/SimulationPreparation.h"

#include "core/EnergyError.h"
#include "core/MathRoutines.h"
#include "core/MessageSink.h"
#include "core/RunQuantities.h"
#include "core/SharedSettings.h"
#include "core/StringRoutines.h"
#include "core/UserText.h"
#include "core/WriteRoutines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Why the drift texts cannot be read, or empty.
std::string driftProblem(const PreparationInput &input, TMYPoint3D &drift)
{
    const std::pair<const std::string *, const char *> texts[] = {
        {&input.velCMx, "vx"}, {&input.velCMy, "vy"}, {&input.velCMz, "vz"}};
    double *components[] = {&drift.X, &drift.Y, &drift.Z};
    for (int k = 0; k < 3; ++k)
        if (!TryTextToFloat(*texts[k].first, *components[k], input.locale))
            return WithArguments(UserText("Preparation", "%1 of the center of mass is not a valid number."),
                                 {texts[k].second});
    return {};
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
std::string overlapProblem(const TCelObjCollection &c)
{
    int32_t first = -1, second = -1;
    if (!c.CheckForCollision(first, second))
        return {};
    return TooCloseMessage(c.AllCelObj[first].ObjName, c.AllCelObj[second].ObjName);
}

// The message about a value a run needs positive and finite, named by title, or empty when it is so.
std::string positiveFiniteProblem(double x, const char *title)
{
    if (!std::isfinite(x))
        return WithArguments(UserText("Preparation", "%1 is not a valid number."), {UserText("Preparation", title)});
    if (!(x > 0.0))
        return WithArguments(UserText("Preparation", "%1 must be greater than zero."),
                             {UserText("Preparation", title)});
    return {};
}

// The set-up's own step, step constant and scale; a zero asks for the computed value.
std::string setupValuesProblem(const TSimulationData &setup)
{
    const std::pair<double, const char *> values[] = {
        {setup.DeltaT, UserTextMark("Preparation", "The time interval dt")},
        {setup.DeltaTConstant, UserTextMark("Preparation", "The time interval constant dtConst")},
        {setup.ScaleFactor, UserTextMark("Preparation", "The scale factor")}};
    for (const auto &[value, title] : values) {
        if (value == 0.0)
            continue;
        if (std::string problem = positiveFiniteProblem(value, title); !problem.empty())
            return problem;
    }
    return {};
}

// Masses are single precision: below the smallest single they vanish, and with every mass gone nothing
// attracts anything and the step constant 1 / sqrt(G M) has no value.
std::string vanishedMassesProblem(const TCelObjCollection &c, NumberLocale locale)
{
    if (std::any_of(c.AllCelObj.begin(), c.AllCelObj.end(), [](const TCelObj2D &b) { return b.Mass != 0.0f; }))
        return {};
    return WithArguments(
        UserText("Preparation", "Mass of every body rounds to zero.\rAt least one body needs a mass of %1 kg or more."),
        {FormatNumber(std::numeric_limits<float>::denorm_min(), locale)});
}

// What the initialisation computed must let a run step: the message naming what went wrong, or empty.
std::string initialStateProblem(const TCelObjCollection &c)
{
    const std::string check = UserText("Preparation", "\rPlease check G, the masses and the distances.");
    const std::pair<double, const char *> computed[] = {
        {c.DeltaTConstant, UserTextMark("Preparation", "The time interval constant computed for these bodies")},
        {c.DeltaT, UserTextMark("Preparation", "The time interval computed for these bodies")},
        {c.ScaleFactor, UserTextMark("Preparation", "The scale factor computed for these bodies")}};
    for (const auto &[value, title] : computed)
        if (const std::string problem = positiveFiniteProblem(value, title); !problem.empty())
            return problem + check;
    const bool finite = IsFiniteVector(c.CMObj.PosCM) && std::all_of(c.AllCelObj.begin(), c.AllCelObj.end(),
                                                                      [](const TCelObj2D &b) {
                                                                          return IsFiniteVector(b.a) &&
                                                                                 IsFiniteVector(b.v);
                                                                      });
    if (!finite)
        return UserText("Preparation", "The forces between these bodies are too large to compute.") + check;
    if (!ShownNumbersAreFinite(c))
        return UserText("Preparation", "The distances, speeds or energies of these bodies are too large to compute.") +
               check;
    return {};
}

} // namespace

std::string TooCloseMessage(const std::string &first, const std::string &second)
{
    return WithArguments(
        UserText("Preparation", "%1 and %2 are too close.\rIncrease distance or decrease radius."), {first, second});
}

namespace {

// The preparation; a refusal leaves no bodies and says why in result.refusal.
PreparationResult prepare(const PreparationInput &input, const TSimulationData &setup, TCelObjCollection &collection)
{
    PreparationResult result;
    const auto refuse = [&](std::string problem) {
        collection.RemoveAllObjects();
        result.refusal = std::move(problem);
        return result;
    };
    TMYPoint3D drift;
    if (std::string problem = driftProblem(input, drift); !problem.empty()) {
        result.refusal = std::move(problem);
        return result;
    }
    if (input.bodies.empty()) {
        result.refusal = UserText("Preparation", "There are no bodies to simulate. Please enter at least one body.");
        return result;
    }
    if (!(setup.G > 0.0) || !std::isfinite(setup.G)) {
        result.refusal = UserText("Preparation", "The gravitational constant G must be greater than zero.");
        return result;
    }
    if (std::string problem = setupValuesProblem(setup); !problem.empty()) {
        result.refusal = std::move(problem);
        return result;
    }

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
        return refuse(error.what());
    }
    CopySharedSettings(setup, collection);
    applyPeriodicPositionFlags(input, setup, collection);
    collection.Options = input.options;
    collection.ShowSomeOrbitData =
        input.options.ShowVel || input.options.ShowAcc || input.options.ShowDistance || input.options.ShowEnergy;
    collection.CMObj.VelCM = drift;
    collection.CMObj.Visible = input.options.ShowCM;

    if (std::string problem = vanishedMassesProblem(collection, input.locale); !problem.empty())
        return refuse(std::move(problem));
    // Overlap is refused before the initialisation: coincident bodies would divide by zero there.
    if (std::string problem = overlapProblem(collection); !problem.empty())
        return refuse(std::move(problem));
    collection.Initialize(input.viewportWidth, input.viewportHeight);
    if (std::string problem = initialStateProblem(collection); !problem.empty())
        return refuse(std::move(problem));
    if (collection.SecondViewportScale == 0.0f)
        collection.SecondViewportScale = ClampToSingle(collection.ScaleFactor);
    TakeStartEnergy(collection);
    collection.TransformPositionsToCentralBodyRelative(collection.CentralCelObj);
    result.ok = true;
    result.defaultCameraDistance = 0.6 * collection.ScaleFactor;
    return result;
}

} // namespace

PreparationResult PrepareSimulation(const PreparationInput &input, const TSimulationData &setup,
                                    TCelObjCollection &collection)
{
    PreparationResult result = prepare(input, setup, collection);
    if (!result.ok)
        InfoErrorDialog(result.refusal);
    return result;
}

PreparationResult PrepareSimulationQuietly(const PreparationInput &input, const TSimulationData &setup,
                                           TCelObjCollection &collection)
{
    return prepare(input, setup, collection);
}
