#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// What the commands that write a CSV share: their words FILE [--ticks N] [--csv OUT] and where the text goes;
// run also takes --reverse-at K.
struct CsvCommandArguments {
    std::string file;
    long long ticks = 0;
    long long reverseAt = -1;  // the tick after which every velocity is negated; -1: none
    std::string csv;  // empty: standard output
};

// Reads the words after the command's name into out, whose ticks hold the command's default; a bad word is
// told through the message sink and gives false.
bool ParseCsvCommandArguments(const std::vector<std::string> &args, const std::string &command,
                              CsvCommandArguments &out);

// Runs write on OUT (or standard output) and returns its status; CliExit::Refused when OUT cannot be
// written or the text did not reach it completely.
int WriteCsvOutput(const std::string &csv, const std::function<int(std::ostream &)> &write);
