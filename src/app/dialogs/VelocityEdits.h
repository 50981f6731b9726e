#pragma once

#include "app/dialogs/ShownNumber.h"
#include "app/state/ProgramState.h"
#include "core/TMYPoint3D.h"
#include "core/UserText.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The "Change velocities" dialog over plain data: the velocity of one body relative to another, shown
// as a speed and three components (m/s) in the program's number form, edited either way, and applied
// to the live collection.

// The messages in English; they are shown through UserText with the context VelocityTexts.
inline constexpr const char *NotANumberMessage = UserTextMark("VelocityTexts", "%1 is not a valid number.");
inline constexpr const char *NegativeSpeedMessage = UserTextMark("VelocityTexts", "v can not be negative.");
inline constexpr const char *LightSpeedWarning =
    UserTextMark("VelocityTexts", "Speed is more than 10 % of velocity of light.\rThe simulation wil be inaccurate.");
inline constexpr float LightSpeedWarningLimit = 3e7f;  // m/s, a tenth of the speed of light

using TVelArray = std::vector<TMYPoint3D>;

// Body i's velocity minus body j's (m/s).
TMYPoint3D RelativeVelocity(const TCelObjCollection &collection, size_t i, size_t j);
// Body i's velocity := body j's + relative; then the centre of mass is brought to rest, which keeps every
// relative velocity, the one just set among them.
void SetRelativeVelocity(TCelObjCollection &collection, size_t i, size_t j, const TMYPoint3D &relative);
TVelArray SavedVelocitiesOf(const TCelObjCollection &collection);
void RestoreVelocities(TCelObjCollection &collection, const TVelArray &saved);

// "Change Velocities..." is usable on a prepared simulation that is stopped, except after a collision:
// its bodies still overlap, so the next step would stop the run again.
bool ChangeVelocitiesAllowed(const ProgramState &state);

// The four edits: what they hold, the speed the proportional change starts from (PrevSpeed), and the
// checks with their messages. A method that refuses returns the edit that takes the focus.
class VelocityEdits {
public:
    enum Edit { Speed, Vx, Vy, Vz };
    using Refusal = std::optional<Edit>;

    explicit VelocityEdits(NumberLocale locale);

    const std::string &text(Edit edit) const { return m_texts[edit]; }
    void setText(Edit edit, const std::string &text) { m_texts[edit] = text; }
    float prevSpeed() const { return PrevSpeed; }

    // Shows a relative velocity: its length and components; the proportional change starts from it.
    void WriteVelocityToEdits(const TMYPoint3D &relative);
    void clear();

    void EditvEnter();
    // The speed edit is left: warns above a tenth of the speed of light (once for a value, however often
    // the edit is left holding it), then changes the components in proportion; from a speed of 0 the whole
    // speed goes along x. A speed beyond the single range is not a valid number.
    Refusal EditvExit();
    // The components, the speed, then the speed's sign; the first refusal shows its message.
    Refusal CheckVelocityEdits() const;
    // "Update velocity": the checked components, with the speed edit set to their length.
    Refusal readForUpdate(TMYPoint3D &relative);

private:
    bool read(Edit edit, double &value) const;
    void write(Edit edit, double value);

    NumberLocale m_locale;
    std::array<std::string, 4> m_texts;
    std::array<ShownNumber, 4> m_shown;
    float PrevSpeed = 0.0f;  // m/s
    std::optional<float> m_lastSpeedLeft;  // m/s, since the edits were last written
};
