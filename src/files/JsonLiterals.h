#pragma once

#include <string>
#include <string_view>

// Readies a JSON text for the parser in one pass over what lies outside its strings. Every JSON number is
// written as a string holding its literal text (5.98E24 becomes "5.98E24"): a reader that takes every
// member as text then sees the number as it was written, and a literal beyond a double (1e400) reaches
// the member that holds it instead of failing the whole document. What is no JSON number ("01", "1.",
// "+1") is left for the parser to refuse. Returns false when arrays and objects nest deeper than
// maxNesting, which the parser would otherwise build to any depth.
bool QuoteNumberLiterals(std::string_view json, int maxNesting, std::string &out);
