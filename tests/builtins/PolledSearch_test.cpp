// The polled search finds what the library's plain search finds, for
// patterns short and long, starts near the edges of its windows, both
// character widths and texts that repeat; Ctrl+C stops a long search.
#include "builtins/strings/PolledSearch.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <random>
#include <string>
#include <vector>

namespace {

// Characters from `alphabet`, drawn at random from a fixed seed.
std::string randomText(std::size_t n, const char* alphabet, unsigned seed)
{
    std::mt19937 g(seed);
    const std::string a(alphabet);
    std::uniform_int_distribution<std::size_t> pick(0, a.size() - 1);
    std::string s(n, ' ');
    for (char& c : s)
        c = a[pick(g)];
    return s;
}

// Every start of `pattern` in `text` from the polled search, one after the
// other from the last start + 1, as strfind walks them.
std::vector<qsizetype> polledStarts(const std::string& text, const std::string& pattern, bool wide)
{
    std::vector<qsizetype> starts;
    const QLatin1StringView t(text.data(), qsizetype(text.size())), p(pattern.data(), qsizetype(pattern.size()));
    const QString wt = QString::fromLatin1(t), wp = QString::fromLatin1(p);
    for (qsizetype at = 0;;) {
        at = wide ? PolledSearch::indexOf(wt, wp, at) : PolledSearch::indexOf(t, p, at);
        if (at < 0)
            return starts;
        starts.push_back(at);
        ++at;
    }
}

std::vector<qsizetype> libraryStarts(const std::string& text, const std::string& pattern)
{
    std::vector<qsizetype> starts;
    if (pattern.empty())
        return starts;
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + 1))
        starts.push_back(qsizetype(at));
    return starts;
}

struct SearchCase {
    const char* name;
    std::string text;
    std::string pattern;
};

std::vector<SearchCase> searchCases()
{
    const qsizetype window = PolledSearch::kWindow, longPattern = PolledSearch::kLongPattern;
    std::vector<SearchCase> cases;
    const std::string words = randomText(std::size_t(2 * window + 777), "abcd", 1);
    // A short pattern placed across the first window's end and at the very end.
    std::string across = words;
    across.replace(std::size_t(window - 2), 5, "QRSTU");
    across.replace(across.size() - 5, 5, "QRSTU");
    cases.push_back({"short_across_a_window_edge", across, "QRSTU"});
    cases.push_back({"short_everywhere", words.substr(0, 100000), "ab"});
    cases.push_back({"short_nowhere", words.substr(0, 300000), "abcdabcdabcdabcdQ"});
    cases.push_back({"overlapping_repeats", std::string(5000, 'a'), "aaa"});
    cases.push_back({"pattern_longer_than_text", "abc", "abcd"});
    cases.push_back({"empty_pattern", "abc", ""});
    cases.push_back({"pattern_is_the_text", words, words});
    // Long patterns: just under and at the rolling hash's length, found
    // once, twice overlapping, and not at all by one changed character.
    for (qsizetype m : {longPattern - 1, longPattern, longPattern + 5}) {
        const std::string text = words.substr(0, std::size_t(6 * longPattern));
        const std::string pattern = text.substr(std::size_t(3 * longPattern + 11), std::size_t(m));
        cases.push_back({m < longPattern ? "long_just_under" : "long_from_the_rolling_length", text, pattern});
        std::string changed = pattern;
        changed[std::size_t(m / 2)] = 'z';
        cases.push_back({"long_changed_once_nowhere", text, changed});
    }
    // Each match is compared in full: a few dozen of them.
    const std::string periodic(std::size_t(longPattern + 40), 'a');
    cases.push_back({"long_periodic_overlapping", periodic, std::string(std::size_t(longPattern + 3), 'a')});
    std::string almost = periodic;
    almost.back() = 'b';
    cases.push_back({"long_periodic_last_character_differs", almost,
                     std::string(std::size_t(longPattern), 'a') + "b"});
    return cases;
}

class PolledSearchFinds : public ::testing::TestWithParam<SearchCase> {};

TEST_P(PolledSearchFinds, WhatTheLibraryFinds)
{
    const SearchCase& c = GetParam();
    const std::vector<qsizetype> want = libraryStarts(c.text, c.pattern);
    EXPECT_EQ(polledStarts(c.text, c.pattern, false), want) << "bytes";
    EXPECT_EQ(polledStarts(c.text, c.pattern, true), want) << "UTF-16";
}

INSTANTIATE_TEST_SUITE_P(Cases, PolledSearchFinds, ::testing::ValuesIn(searchCases()),
                         [](const ::testing::TestParamInfo<SearchCase>& info) {
                             return std::string(info.param.name) + "_" + std::to_string(info.index);
                         });

// Starts beyond where the pattern can fit, or before the text, find nothing.
TEST(PolledSearch, StartsOutsideTheTextFindNothing)
{
    const QLatin1StringView text("abcabc"), pattern("bc");
    EXPECT_EQ(PolledSearch::indexOf(text, pattern, 4), 4);
    EXPECT_EQ(PolledSearch::indexOf(text, pattern, 5), -1);
    EXPECT_EQ(PolledSearch::indexOf(text, pattern, 99), -1);
    EXPECT_EQ(PolledSearch::indexOf(text, pattern, -1), -1);
    EXPECT_EQ(PolledSearch::indexOf(QStringView(u"éaé"), QStringView(u"é"), 1), 2);
}

// With Ctrl+C pressed, a search that runs over more than one window, or a
// long pattern over many characters, stops with Stopped.
TEST(PolledSearch, CtrlCStopsALongSearch)
{
    const std::string text(std::size_t(3 * PolledSearch::kWindow), 'a');
    const QLatin1StringView t(text.data(), qsizetype(text.size()));
    const std::string shortPattern = "ab";
    const std::string longPattern = std::string(std::size_t(PolledSearch::kLongPattern), 'a') + "b";
    NVRExpressionEvaluator::requestInterrupt();
    EXPECT_THROW(PolledSearch::indexOf(t, QLatin1StringView(shortPattern.data(), 2), 0), InterruptPoll::Stopped);
    EXPECT_THROW(PolledSearch::indexOf(t, QLatin1StringView(longPattern.data(), qsizetype(longPattern.size())), 0),
                 InterruptPoll::Stopped);
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_EQ(PolledSearch::indexOf(t, QLatin1StringView(shortPattern.data(), 2), 0), -1);
}

} // namespace
