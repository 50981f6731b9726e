#pragma once

#include "core/NumberLocale.h"

#include <optional>
#include <string>
#include <vector>

// Tables as text for spreadsheets: fields between separators, one row per line, numbers with every digit
// that tells the double apart.

struct TextTableFormat {
    char fieldSeparator = ',';
    char decimalSeparator = '.';
};

// A CSV file as a spreadsheet of the user's locale reads it: "," between fields with the decimal point,
// ";" where the decimal separator is ",".
TextTableFormat CsvFormatFor(NumberLocale locale);
// Text to paste into a spreadsheet's columns: tabs between fields, the locale's decimal separator.
TextTableFormat TabFormatFor(NumberLocale locale);

// A field holding the separator, a quote or a line break is quoted, its quotes doubled.
std::string DelimitedField(const std::string &text, char fieldSeparator);
// The fields joined by the separator, ended by "\n"; each field is quoted where it needs it.
std::string DelimitedLine(const std::vector<std::string> &fields, char fieldSeparator);

// The shortest text that reads back as the same double, with the given decimal separator; empty for a
// value that is not finite or not there (a spreadsheet's empty cell, never "nan").
std::string ExactNumberText(std::optional<double> x, char decimalSeparator = '.');
