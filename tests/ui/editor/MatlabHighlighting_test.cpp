// Comment and string colours of command-language pages: % inside quotes is
// text, not the start of a comment.
#include "ui/editor/MatlabSyntaxHighlighter.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <ostream>

namespace {

// Returns the colour of the first format range that covers the position, or an invalid QColor when
// none does.
QColor colourAt(const QTextDocument& doc, int block, int position)
{
    const QTextBlock b = doc.findBlockByNumber(block);
    for (const QTextLayout::FormatRange& range : b.layout()->formats())
        if (position >= range.start && position < range.start + range.length)
            return range.format.foreground().color();
    return QColor();
}

struct Line {
    const char* name;
    const char* text;
    // Zero-based offset into the text of the character whose colour is checked.
    int position;
    // Chooses the expected colour: true for the comment format, false for the string format.
    bool comment;
};

inline void PrintTo(const Line& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class HighlightLine : public ::testing::TestWithParam<Line>
{
};

} // namespace

TEST_P(HighlightLine, PercentSignsAreCommentsOnlyOutsideQuotes)
{
    QTextDocument doc;
    MatlabSyntaxHighlighter highlighter(&doc);
    doc.setPlainText(QString::fromUtf8(GetParam().text));
    // Formats the document at once, as the test runs no event loop that would carry out queued
    // highlighting.
    highlighter.rehighlight();
    // Expected colours come from the highlighter itself, so a changed colour scheme does not break
    // the test.
    const QColor expected = GetParam().comment ? highlighter.commentFormat().foreground().color()
                                               : highlighter.stringFormat().foreground().color();
    EXPECT_EQ(colourAt(doc, 0, GetParam().position), expected) << GetParam().text;
}

// Positions point at the telling character. In "disp('50% done') % note" offset 8 is the percent
// sign inside the quotes and offset 19 the "n" of the comment. In "y = x'; % 5%" the quote at
// offset 5 is a transpose; taken as an opening quote, it would turn offset 11 into string text.
const Line kLines[] = {
    {"PercentInSingleQuotes", "disp('50% done') % note", 8, false},
    {"CommentAfterTheString", "disp('50% done') % note", 19, true},
    {"PercentInDoubleQuotes", "s = \"a % b\";", 7, false},
    {"DoubledQuoteStaysInside", "s = 'it''s 5%';", 12, false},
    {"CommentAfterATranspose", "y = x'; % 5%", 11, true},
    {"FormatText", "fprintf('%d\\n', k) % print", 9, false},
    {"QuotesInsideAComment", "x = 1; % it's 'done'", 15, true},
    {"DoubleQuotedAfterATranspose", "y = x' + \"5%\";", 11, false},
};

INSTANTIATE_TEST_SUITE_P(Lines, HighlightLine, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });
