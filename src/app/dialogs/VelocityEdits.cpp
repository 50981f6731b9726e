#include "app/dialogs/VelocityEdits.h"

#include "core/EnergyError.h"
#include "core/MathRoutines.h"
#include "core/MessageSink.h"
#include "core/RunQuantities.h"
#include "core/UserText.h"
#include "core/WriteRoutines.h"

namespace {

void refuseNotANumber(const std::string &typed)
{
    InfoErrorDialog(WithArguments(UserText("VelocityTexts", NotANumberMessage), {typed}));
}

} // namespace

TMYPoint3D RelativeVelocity(const TCelObjCollection &c, size_t i, size_t j)
{
    return c.AllCelObj[i].v - c.AllCelObj[j].v;
}

void SetRelativeVelocity(TCelObjCollection &c, size_t i, size_t j, const TMYPoint3D &relative)
{
    const double energyBefore = TotalEnergy(c);
    c.AllCelObj[i].v = c.AllCelObj[j].v + relative;
    c.FindVelocityCenterOfMass();
    c.AdjustVelocitiesToVelocityCM();
    CarryStartEnergy(c, energyBefore);
}

TVelArray SavedVelocitiesOf(const TCelObjCollection &c)
{
    TVelArray saved;
    for (const auto &body : c.AllCelObj)
        saved.push_back(body.v);
    return saved;
}

void RestoreVelocities(TCelObjCollection &c, const TVelArray &saved)
{
    const double energyBefore = TotalEnergy(c);
    for (size_t i = 0; i < c.AllCelObj.size() && i < saved.size(); ++i)
        c.AllCelObj[i].v = saved[i];
    CarryStartEnergy(c, energyBefore);
}

bool ChangeVelocitiesAllowed(const ProgramState &state)
{
    int32_t first = -1, second = -1;
    return state.hasSimulation() && !state.isRunning() && !state.collection().CheckForCollision(first, second);
}

VelocityEdits::VelocityEdits(NumberLocale locale)
    : m_locale(locale)
{
}

bool VelocityEdits::read(Edit edit, double &value) const
{
    // The speed is scaled in single precision (PrevSpeed): beyond that range it is no number.
    return m_shown[edit].read(m_texts[edit], value, m_locale) && (edit != Speed || FitsSingle(value));
}

void VelocityEdits::write(Edit edit, double value)
{
    m_shown[edit] = {value, FormatNumber(value, m_locale)};
    m_texts[edit] = m_shown[edit].text;
}

void VelocityEdits::WriteVelocityToEdits(const TMYPoint3D &r)
{
    write(Speed, ShownLength(r));
    write(Vx, r.X);
    write(Vy, r.Y);
    write(Vz, r.Z);
    PrevSpeed = ClampToSingle(m_shown[Speed].exact);
    m_lastSpeedLeft.reset();
}

void VelocityEdits::clear()
{
    m_texts = {};
    m_shown = {};
    PrevSpeed = 0.0f;
    m_lastSpeedLeft.reset();
}

void VelocityEdits::EditvEnter()
{
    double speed = 0.0;
    // A negative entry is no speed to scale from; it was refused when the edit was left.
    if (read(Speed, speed) && speed >= 0.0)
        PrevSpeed = static_cast<float>(speed);
}

VelocityEdits::Refusal VelocityEdits::EditvExit()
{
    double typed = 0.0;
    if (!read(Speed, typed)) {
        refuseNotANumber(m_texts[Speed]);
        return Speed;
    }
    const float newV = static_cast<float>(typed);
    // Enter and then Tab leave the edit twice with one value.
    const bool leftBefore = m_lastSpeedLeft == newV;
    m_lastSpeedLeft = newV;
    if (newV > LightSpeedWarningLimit && !leftBefore)
        InfoWarningDialog(UserText("VelocityTexts", LightSpeedWarning));
    if (PrevSpeed == 0.0f) {
        write(Vx, newV);
        write(Vy, 0.0);
        write(Vz, 0.0);
        return {};
    }
    if (const Refusal refusal = CheckVelocityEdits())
        return refusal;
    for (Edit edit : {Vx, Vy, Vz}) {
        double component = 0.0;
        read(edit, component);
        write(edit, component * newV / PrevSpeed);
    }
    PrevSpeed = newV;
    return {};
}

VelocityEdits::Refusal VelocityEdits::CheckVelocityEdits() const
{
    double value = 0.0;
    for (Edit edit : {Vx, Vy, Vz, Speed}) {
        if (!read(edit, value)) {
            refuseNotANumber(m_texts[edit]);
            return edit;
        }
    }
    // The last value read is the speed's.
    if (value < 0.0) {
        InfoErrorDialog(UserText("VelocityTexts", NegativeSpeedMessage));
        return Speed;
    }
    return {};
}

VelocityEdits::Refusal VelocityEdits::readForUpdate(TMYPoint3D &relative)
{
    if (const Refusal refusal = CheckVelocityEdits())
        return refusal;
    read(Vx, relative.X);
    read(Vy, relative.Y);
    read(Vz, relative.Z);
    write(Speed, ShownLength(relative));
    return {};
}
