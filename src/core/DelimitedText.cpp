#include "core/DelimitedText.h"

#include <charconv>
#include <cmath>

TextTableFormat CsvFormatFor(NumberLocale locale)
{
    return {locale.decimalSeparator == ',' ? ';' : ',', locale.decimalSeparator};
}

TextTableFormat TabFormatFor(NumberLocale locale) { return {'\t', locale.decimalSeparator}; }

std::string DelimitedField(const std::string &text, char fieldSeparator)
{
    if (text.find_first_of(std::string("\"\r\n") + fieldSeparator) == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

std::string DelimitedLine(const std::vector<std::string> &fields, char fieldSeparator)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += fieldSeparator;
        line += DelimitedField(fields[i], fieldSeparator);
    }
    return line + "\n";
}

std::string ExactNumberText(std::optional<double> x, char decimalSeparator)
{
    if (!x || !std::isfinite(*x))
        return {};
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *x);
    std::string text(buffer, result.ptr);
    if (const size_t point = text.find('.'); point != std::string::npos)
        text[point] = decimalSeparator;
    return text;
}
