/*
 * Runs the zentavo-cli executable named by ZENTAVO_CLI through the shell and reads its CSV readout
 * back, for the runner and content tests. runCli builds one command line and sends standard output
 * and error to files in a TempFolder. It returns those files' text with the exit status in an
 * Outcome. parseCsv turns the standard output into a header and rows of doubles, and Csv::at looks
 * those values up by column name.
 */
#pragma once

#include "tests/files/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

// zentavo-cli run as a process, and its CSV readout read back, for the tests of the runner and the content.

struct Outcome {
    // Stays -1 when the process did not exit normally, for instance when a signal ended it.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs zentavo-cli with the given (already quoted) arguments, capturing both streams; environment is
// prefixed to the command ("LC_ALL=de_DE.UTF-8").
inline Outcome runCli(const std::string &arguments, const std::string &environment = "")
{
    TempFolder streams;
    // The environment text goes first so that a setting such as LC_ALL applies to the program
    // alone. Arguments are pasted in as given, so callers wrap paths with quoted().
    const std::string command = environment + " '" + ZENTAVO_CLI + "' " + arguments + " >'" + streams.file("out") +
                                "' 2>'" + streams.file("err") + "'";
    const int raw = std::system(command.c_str());
    Outcome o;
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    o.out = TempFolder::read(streams.file("out"));
    o.err = TempFolder::read(streams.file("err"));
    return o;
}

inline std::string quoted(const std::string &path) { return "'" + path + "'"; }

struct Csv {
    std::vector<std::string> header;
    std::vector<std::vector<double>> rows;
    double at(size_t row, const std::string &column) const
    {
        const auto it = std::find(header.begin(), header.end(), column);
        EXPECT_NE(it, header.end()) << column;
        // A column's position in the header is its index in every row; parseCsv checks row by row
        // that the lengths agree.
        return rows.at(row).at(static_cast<size_t>(it - header.begin()));
    }
};

inline Csv parseCsv(const std::string &text)
{
    Csv csv;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string field;
        std::vector<std::string> texts;
        while (std::getline(fields, field, ','))
            texts.push_back(field);
        // The first line read becomes the header. Each later field must be a number that std::stod
        // consumes completely, and each row must have as many fields as the header has columns.
        if (csv.header.empty()) {
            csv.header = texts;
            continue;
        }
        std::vector<double> row;
        for (const auto &t : texts) {
            size_t used = 0;
            row.push_back(std::stod(t, &used));
            EXPECT_EQ(used, t.size()) << t;
        }
        EXPECT_EQ(row.size(), csv.header.size());
        csv.rows.push_back(row);
    }
    return csv;
}
