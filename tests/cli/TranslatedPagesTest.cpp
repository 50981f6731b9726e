// The activity pages, hints and manual in every language the program speaks: each English page has its
// translation beside it, and the translation states the same figures (in the language's number form), links
// the same files and keeps the anchors the program scrolls to. The English figures are checked against runs,
// so a translated figure equal to its English one holds for the simulation too.

#include "tests/cli/PageFigures.h"
#include "tests/files/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <tuple>

namespace {

namespace fs = std::filesystem;
const fs::path sourceActivities = ZENTAVO_ACTIVITIES_SOURCE;

// The languages the program speaks besides English, as the build lists them: "de,es,fr,pt_BR".
std::vector<std::string> translations()
{
    std::vector<std::string> codes;
    std::istringstream list(ZENTAVO_TRANSLATIONS);
    for (std::string code; std::getline(list, code, ',');)
        codes.push_back(code);
    return codes;
}

// <html lang="..."> of a page in that language: "pt-BR" for pt_BR.
std::string htmlLangOf(std::string code)
{
    std::replace(code.begin(), code.end(), '_', '-');
    return code;
}

std::vector<fs::path> englishPages()
{
    std::vector<fs::path> pages;
    for (const char *level : {"Basic", "Intermediate", "Advanced"})
        for (const auto &entry : fs::directory_iterator(sourceActivities / level))
            if (entry.path().extension() == ".simx")
                pages.push_back(fs::path(entry.path()).replace_extension(".html"));
            else if (entry.path().stem() == "Hint1" || entry.path().stem() == "Hint2")
                pages.push_back(entry.path());
    pages.push_back(sourceActivities.parent_path() / "help" / "Help.html");
    return pages;
}

fs::path translationOf(const fs::path &english, const std::string &code)
{
    return fs::path(english).replace_extension("." + code + ".html");
}

std::vector<std::string> matches(const std::string &html, const std::regex &pattern)
{
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}

// Links to files of the activity (web addresses may lead to an article in the page's own language).
std::vector<std::string> localLinks(const std::string &html)
{
    std::vector<std::string> local;
    for (const std::string &target : matches(html, std::regex(R"re((?:href|src)="([^"]*)")re")))
        if (!target.starts_with("https://") && !target.starts_with("http://"))
            local.push_back(target);
    return local;
}

// A figure as its English page writes it: group separators dropped, the decimal comma a point.
std::string englishForm(std::string text)
{
    for (const std::string separator : {"&#8239;", "&nbsp;", "\u202F", "\u00A0", " "})
        for (size_t at; (at = text.find(separator)) != std::string::npos;)
            text.erase(at, separator.size());
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

void expectSameFigures(const std::string &english, const std::string &translated)
{
    const std::vector<PageFigure> source = pageFigures(english), figures = pageFigures(translated);
    ASSERT_EQ(figures.size(), source.size()) << "measured figures";
    for (size_t i = 0; i < source.size(); ++i) {
        const PageFigure &s = source[i], &f = figures[i];
        SCOPED_TRACE("figure " + std::to_string(i + 1) + " (" + s.text + ")");
        EXPECT_EQ(std::tie(f.measure, f.column, f.unit, f.speeds, f.body),
                  std::tie(s.measure, s.column, s.unit, s.speeds, s.body));
        EXPECT_EQ(std::tie(f.timeDays, f.fromDays, f.untilDays, f.smoothDays),
                  std::tie(s.timeDays, s.fromDays, s.untilDays, s.smoothDays));
        EXPECT_EQ(englishForm(f.text), s.text) << "written " << f.text;
        EXPECT_EQ(f.text.find('.'), std::string::npos) << "a decimal point in " << f.text;
    }
}

TEST(TranslatedPages, EveryPageHasEachTranslationWithItsFiguresLinksAndAnchors)
{
    const std::regex anchor(R"re(<a name="([^"]*)")re"), htmlLang(R"re(<html lang="([^"]*)")re");
    const std::vector<fs::path> pages = englishPages();
    ASSERT_GE(pages.size(), 20u);
    ASSERT_EQ(translations().size(), 4u);
    for (const fs::path &page : pages) {
        const std::string english = TempFolder::read(page.string());
        for (const std::string &code : translations()) {
            const fs::path path = translationOf(page, code);
            SCOPED_TRACE(path.string());
            ASSERT_TRUE(fs::exists(path));
            const std::string translated = TempFolder::read(path.string());
            EXPECT_EQ(matches(translated, htmlLang), std::vector<std::string>{htmlLangOf(code)});
            EXPECT_EQ(matches(translated, anchor), matches(english, anchor));
            EXPECT_EQ(localLinks(translated), localLinks(english));
            expectSameFigures(english, translated);
        }
    }
}

TEST(TranslatedPages, AFigureIsComparedInItsEnglishForm)
{
    const std::pair<const char *, const char *> cases[] = {
        {"27,3", "27.3"}, {"363300", "363300"}, {"406&#8239;000", "406000"}, {"1\u202F069", "1069"}, {"0,082", "0.082"}};
    for (const auto &[written, english] : cases)
        EXPECT_EQ(englishForm(written), english) << written;
}

} // namespace
