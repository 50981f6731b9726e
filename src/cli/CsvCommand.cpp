#include "cli/CsvCommand.h"

#include "cli/CliSimulation.h"
#include "core/MessageSink.h"

#include <charconv>
#include <fstream>
#include <iostream>

namespace {

bool parseTicks(const std::string &text, long long &ticks)
{
    const auto res = std::from_chars(text.data(), text.data() + text.size(), ticks);
    return !text.empty() && res.ec == std::errc() && res.ptr == text.data() + text.size() && ticks >= 0;
}

} // namespace

bool ParseCsvCommandArguments(const std::vector<std::string> &args, const std::string &command,
                              CsvCommandArguments &out)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &word = args[i];
        const bool hasValue = i + 1 < args.size();
        const bool reverseAt = word == "--reverse-at" && command == "run";
        if ((word == "--ticks" || reverseAt) && hasValue) {
            if (!parseTicks(args[++i], reverseAt ? out.reverseAt : out.ticks)) {
                InfoErrorDialog(word + " needs a whole number of ticks, not \"" + args[i] + "\".");
                return false;
            }
        } else if (word == "--csv" && hasValue) {
            out.csv = args[++i];
        } else if (out.file.empty() && !word.starts_with("--")) {
            out.file = word;
        } else {
            InfoErrorDialog("Unexpected argument \"" + word + "\". See zentavo-cli --help.");
            return false;
        }
    }
    if (out.file.empty()) {
        InfoErrorDialog(command + " needs a simulation file. See zentavo-cli --help.");
        return false;
    }
    return true;
}

int WriteCsvOutput(const std::string &csv, const std::function<int(std::ostream &)> &write)
{
    std::ofstream file;
    if (!csv.empty()) {
        file.open(csv, std::ios::binary | std::ios::trunc);
        if (!file) {
            InfoErrorDialog("The file " + csv + " cannot be written.");
            return CliExit::Refused;
        }
    }
    std::ostream &out = csv.empty() ? std::cout : file;
    const int status = write(out);
    out.flush();
    if (!out) {
        InfoErrorDialog("The readout could not be written completely.");
        return CliExit::Refused;
    }
    return status;
}
