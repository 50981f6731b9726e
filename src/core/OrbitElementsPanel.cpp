#include "core/OrbitElementsPanel.h"

#include "core/StringRoutines.h"
#include "core/TimeUnits.h"
#include "core/WriteRoutines.h"

#include <algorithm>
#include <array>

namespace {

// The text followed by spaces up to width characters (the dash and translated words are several bytes of
// UTF-8), and one space more between columns.
std::string cell(const std::string &text, size_t width) { return PaddedToWidth(text, width) + " "; }

// Widths of the name, primary, a, e, T, q, Q and i columns: a FormatNumber text takes up to 9 characters,
// 8 where it cannot be negative (e, T, q, Q, i; "0.000460"), and the period 2 more for its unit. A caption
// longer than its column (a translated "about") widens the column in every line.
constexpr std::array<size_t, 8> Widths{6, 6, 9, 8, 10, 9, 9, 8};

class PanelRow {
public:
    PanelRow(NumberLocale locale, const OrbitPanelTexts &texts, bool timeInSeconds)
        : m_locale(locale), m_texts(texts), m_timeInSeconds(timeInSeconds)
    {
        for (size_t k = 0; k < Widths.size(); ++k)
            m_widths[k] = std::max(Widths[k], CharacterCount(*captionWords()[k]));
    }

    std::string captions() const
    {
        std::string line;
        for (size_t k = 0; k < m_widths.size(); ++k)
            line += cell(*captionWords()[k], m_widths[k]);
        return line.substr(0, line.find_last_not_of(' ') + 1);
    }

    std::string of(const TCelObj2D &body, const OrbitElements &e, const std::vector<TCelObj2D> &bodies) const
    {
        const bool hasPrimary = e.primary >= 0;
        const std::array<std::string, 8> texts{
            body.PaddedName, hasPrimary ? bodies[size_t(e.primary)].PaddedName : NoValueText,
            km(e.semiMajorAxis), number(e.eccentricity), period(e.period), km(e.periapsis), km(e.apoapsis),
            number(e.inclination)};
        std::string line;
        for (size_t k = 0; k < texts.size(); ++k)
            line += cell(texts[k], m_widths[k]);
        return line + (!hasPrimary ? NoValueText : e.bound ? m_texts.bound : m_texts.escaping);
    }

    std::string number(std::optional<double> x) const { return x ? FormatNumber(*x, m_locale) : NoValueText; }

private:
    std::array<const std::string *, 8> captionWords() const
    {
        return {&empty, &m_texts.about, &m_texts.semiMajorAxis, &m_texts.eccentricity, &m_texts.period,
                &m_texts.periapsis, &m_texts.apoapsis, &m_texts.inclination};
    }
    std::string km(std::optional<double> metres) const
    {
        return metres ? FormatNumber(*metres / 1000.0, m_locale) : NoValueText;
    }
    std::string period(std::optional<double> seconds) const
    {
        if (!seconds)
            return NoValueText;
        const TimeUnit unit = m_timeInSeconds ? TimeUnit::Seconds : DaysOrYearsFor(*seconds);
        const std::string &name =
            unit == TimeUnit::Seconds ? m_texts.seconds : unit == TimeUnit::Days ? m_texts.days : m_texts.years;
        return FormatNumber(*seconds / SecondsPer(unit), m_locale) + " " + name;
    }

    const std::string empty;
    NumberLocale m_locale;
    const OrbitPanelTexts &m_texts;
    bool m_timeInSeconds;
    std::array<size_t, 8> m_widths{};
};

} // namespace

std::vector<std::string> OrbitElementsLines(const std::vector<TCelObj2D> &bodies,
                                            const std::vector<OrbitElements> &elements, bool timeInSeconds,
                                            std::optional<double> energyError, NumberLocale locale,
                                            const OrbitPanelTexts &texts)
{
    const PanelRow row(locale, texts, timeInSeconds);
    std::vector<std::string> lines{texts.heading, row.captions()};
    for (size_t i = 0; i < bodies.size() && i < elements.size(); ++i)
        lines.push_back(row.of(bodies[i], elements[i], bodies));
    lines.emplace_back();
    lines.push_back(texts.energyError + " " + row.number(energyError));
    return lines;
}
