#include "files/JsonLiterals.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips a run of digits from i; false when there is none.
bool digits(std::string_view t, size_t &i)
{
    const size_t start = i;
    while (i < t.size() && isDigit(t[i]))
        ++i;
    return i > start;
}

// -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?, the number of RFC 8259.
bool isJsonNumber(std::string_view t)
{
    size_t i = 0;
    if (i < t.size() && t[i] == '-')
        ++i;
    if (i < t.size() && t[i] == '0')
        ++i;
    else if (!digits(t, i))
        return false;
    if (i < t.size() && t[i] == '.' && !digits(t, ++i))
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (!digits(t, i))
            return false;
    }
    return i == t.size();
}

bool isNumberCharacter(char c) { return isDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

} // namespace

bool QuoteNumberLiterals(std::string_view json, int maxNesting, std::string &out)
{
    out.clear();
    out.reserve(json.size());
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < json.size())
                out += json[++i];
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '-' || isDigit(c)) {
            // Outside strings only numbers hold these characters; the run ends at the next token.
            size_t end = i;
            while (end < json.size() && isNumberCharacter(json[end]))
                ++end;
            const std::string_view literal = json.substr(i, end - i);
            if (isJsonNumber(literal))
                out.append("\"").append(literal).append("\"");
            else
                out.append(literal);
            i = end - 1;
            continue;
        }
        if (c == '"')
            inString = true;
        else if ((c == '[' || c == '{') && ++depth > maxNesting)
            return false;
        else if (c == ']' || c == '}')
            --depth;
        out += c;
    }
    return true;
}
