// The folders of src/app form layers: a folder may include the headers of another only when that other
// folder does not, directly or through others, include its own, and only of its own layer or one below.
// The test reads the sources, so that a new include that turns an arrow back up fails the suite.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string file;    // the including file, relative to src/app
    std::string header;  // as written after "app/"
};

// folder -> included folder -> the includes that make the arrow
using Arrows = std::map<std::string, std::map<std::string, std::vector<Include>>>;

Arrows arrowsOf(const fs::path &appFolder)
{
    static const std::regex include(R"re(^\s*#\s*include\s*"app/([A-Za-z0-9_]+)/([^"]+)")re");
    Arrows arrows;
    for (const auto &entry : fs::recursive_directory_iterator(appFolder)) {
        const fs::path relative = fs::relative(entry.path(), appFolder);
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp") || relative.begin() == relative.end())
            continue;
        const std::string folder = relative.begin()->string();
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (std::regex_search(line, match, include) && match[1] != folder)
                arrows[folder][match[1]].push_back({relative.generic_string(), match[1].str() + "/" + match[2].str()});
        }
    }
    return arrows;
}

bool reaches(const Arrows &arrows, const std::string &from, const std::string &to)
{
    std::set<std::string> seen{from};
    std::vector<std::string> open{from};
    while (!open.empty()) {
        const std::string folder = open.back();
        open.pop_back();
        const auto out = arrows.find(folder);
        if (out == arrows.end())
            continue;
        for (const auto &[next, includes] : out->second) {
            if (next == to)
                return true;
            if (seen.insert(next).second)
                open.push_back(next);
        }
    }
    return false;
}

const fs::path appFolder = fs::path(ZENTAVO_SOURCE_DIR) / "src" / "app";

// The layers from the bottom: the state, the services, the themes, the language and the shared pictures and
// small widgets; what acts on the state; the features; the main window that builds them.
const std::map<std::string, int> layers = {
    {"state", 0},      {"services", 0}, {"themes", 0},   {"language", 0}, {"widgets", 0},
    {"simulation", 1}, {"files", 1},
    {"activities", 2}, {"dialogs", 2},  {"export", 2},   {"field", 2},    {"graphs", 2},
    {"help", 2},       {"secondvp", 2}, {"smallwindows", 2}, {"speech", 2}, {"update", 2},
    {"history", 2},    {"orbits", 2},   {"viewtools", 2},
    {"window", 3},
};

TEST(AppLayers, EveryFolderIncludesOnlyItsOwnLayerAndThoseBelow)
{
    for (const auto &entry : fs::directory_iterator(appFolder))
        if (entry.is_directory()) {
            EXPECT_TRUE(layers.contains(entry.path().filename().string()))
                << entry.path().filename() << " has no layer: give it one here and in the README's table";
        }
    for (const auto &[folder, targets] : arrowsOf(appFolder))
        for (const auto &[target, includes] : targets)
            if (layers.contains(folder) && layers.contains(target) && layers.at(target) > layers.at(folder))
                for (const Include &include : includes)
                    ADD_FAILURE() << include.file << " includes app/" << include.header << " of a layer above";
}

TEST(AppLayers, NoFolderIncludesAFolderThatDependsOnIt)
{
    ASSERT_TRUE(fs::is_directory(appFolder)) << appFolder;
    const Arrows arrows = arrowsOf(appFolder);
    ASSERT_FALSE(arrows.empty()) << "no include of another folder found: the reading is broken";
    for (const auto &[folder, targets] : arrows)
        for (const auto &[target, includes] : targets)
            if (reaches(arrows, target, folder))
                for (const Include &include : includes)
                    ADD_FAILURE() << include.file << " includes app/" << include.header << ", but " << target
                                  << " depends on " << folder;
}

} // namespace
