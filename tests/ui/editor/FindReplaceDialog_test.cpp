/*
 * Drives the find and replace dialog against a real editor and checks the selection, the text and
 * the messages that come out. The fixture joins the two, and its helpers set the text, the pattern
 * and read back the selection. Searches go through findText() directly, while the button handlers
 * are invoked by name. Wherever a message box may open, an answerer is created beforehand, since
 * the box would otherwise wait for a user.
 */
#include "../UiTestSupport.h"
#include "../mainwindow/MainWindowTestSupport.h"

#include "ui/NVRCodeEditor.h"
#include "ui/dialogs/NVRFindReplaceDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <ostream>

namespace {

class FindReplaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = new NVRCodeEditor;
        dialog.setEditor(editor);
    }
    // A test may delete the editor itself. The QPointer is then null, and deleting null does
    // nothing.
    void TearDown() override { delete editor.data(); }
    // Puts the cursor at position 0, so that the first forward search starts at the beginning of
    // the text.
    void setText(const QString& text)
    {
        editor->setPlainText(text);
        QTextCursor c(editor->document());
        editor->setTextCursor(c);
    }
    // Only fills in the search field; the search itself needs findText() or a handler.
    void find(const QString& text) { dialog.findEdit()->setText(text); }
    // Start and end offsets, with the end exclusive. Without a selection both equal the cursor
    // position.
    std::pair<int, int> selection() const
    {
        return {editor->textCursor().selectionStart(), editor->textCursor().selectionEnd()};
    }

    NVRFindReplaceDialog dialog;
    QPointer<NVRCodeEditor> editor;
};

// In "one two one" the matches lie at 0 to 3 and 8 to 11. The third forward search finds nothing
// after 11 and wraps to the first match; the backward search then wraps the other way, to the
// last.
TEST_F(FindReplaceTest, ForwardSearchSelectsEachMatchAndWrapsOnce)
{
    setText(QStringLiteral("one two one"));
    find(QStringLiteral("one"));
    ASSERT_TRUE(dialog.findText(true));
    EXPECT_EQ(selection(), std::make_pair(0, 3));
    ASSERT_TRUE(dialog.findText(true));
    EXPECT_EQ(selection(), std::make_pair(8, 11));
    ASSERT_TRUE(dialog.findText(true));
    EXPECT_EQ(selection(), std::make_pair(0, 3));
    ASSERT_TRUE(dialog.findText(false));
    EXPECT_EQ(selection(), std::make_pair(8, 11));
}

TEST_F(FindReplaceTest, MissingTextIsReportedAndTheCursorWrapped)
{
    setText(QStringLiteral("one two one"));
    find(QStringLiteral("xyz"));
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    EXPECT_FALSE(dialog.findText(true));
    EXPECT_EQ(ok.lastText(), QStringLiteral("Cannot find 'xyz'"));
    EXPECT_EQ(editor->textCursor().position(), 0);
    EXPECT_FALSE(dialog.findText(false));
    // The text is 11 characters long, so a failed backward search leaves the cursor at the end,
    // just as a failed forward one leaves it at the start.
    EXPECT_EQ(editor->textCursor().position(), 11);
    EXPECT_EQ(ok.answered(), 2);
}

// One search with its options. The name becomes the test name suffix, so it must be unique and
// free of spaces and punctuation.
struct OptionCase {
    const char* name;
    const char* text;
    const char* pattern;
    bool matchCase;
    bool wholeWord;
    bool regex;
    const char* expected;   // the selected match, or "" for none
};

inline void PrintTo(const OptionCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class FindOptions : public FindReplaceTest, public ::testing::WithParamInterface<OptionCase>
{
};

TEST_P(FindOptions, SelectsTheExpectedMatch)
{
    const OptionCase& c = GetParam();
    setText(QString::fromLatin1(c.text));
    find(QString::fromLatin1(c.pattern));
    // All three options are set in each case, so no case depends on the dialog's initial state.
    dialog.matchCaseCheck()->setChecked(c.matchCase);
    dialog.wholeWordCheck()->setChecked(c.wholeWord);
    dialog.regexCheck()->setChecked(c.regex);
    // Needed for the cases that find nothing, because a miss opens a message box.
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    const bool found = dialog.findText(true);
    // An empty expected string begins with the terminator, which makes the expected result false.
    EXPECT_EQ(found, *c.expected != '\0');
    if (found) {
        EXPECT_EQ(editor->textCursor().selectedText(), QString::fromLatin1(c.expected));
    }
}

// In "concatenate cat" the hit at offset 3 lies inside a word, so the whole-word search goes on to
// offset 12. The pattern a* matches nothing at offset 0 of "bab"; that empty match is passed over
// and the "a" at offset 1 is selected. The pattern ^ has only empty matches, so it counts as not
// found.
const OptionCase kOptionCases[] = {
    {"IgnoresCaseByDefault", "Alpha", "alpha", false, false, false, "Alpha"},
    {"MatchCaseRefusesOtherCase", "Alpha", "alpha", true, false, false, ""},
    {"WholeWordSkipsInsideWords", "concatenate", "cat", false, true, false, ""},
    {"WholeWordFindsTheWord", "concatenate cat", "cat", false, true, false, "cat"},
    {"RegexIgnoresCase", "xx AAA", "a+", false, false, true, "AAA"},
    {"RegexWithCase", "AAA aa", "a+", true, false, true, "aa"},
    {"RegexSkipsEmptyMatches", "bab", "a*", false, false, true, "a"},
    {"RegexOnlyEmptyMatchesFindsNothing", "bbb", "^", false, false, true, ""},
    {"PlainTextIsNotAPattern", "a+b aab", "a+b", false, false, false, "a+b"},
};

INSTANTIATE_TEST_SUITE_P(Options, FindOptions, ::testing::ValuesIn(kOptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FindReplaceTest, FindAllMarksEveryMatchAndCountsThem)
{
    setText(QStringLiteral("ab ab ab"));
    find(QStringLiteral("ab"));
    QTextCursor c = editor->textCursor();
    // Position 4 lies inside the second match, which covers 3 to 5, so a cursor left on any match
    // boundary would show up below.
    c.setPosition(4);
    editor->setTextCursor(c);
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    dialog.tabs()->setCurrentIndex(0);
    // Invoking by name makes the compiler blind to a renamed slot; the call would then fail at run
    // time. Dialog and test share a thread, so the slot has finished when this returns.
    QMetaObject::invokeMethod(&dialog, "onFindAll");
    EXPECT_EQ(ok.lastText(), QStringLiteral("Found 3 occurrence(s)"));
    EXPECT_EQ(editor->searchHighlights().size(), 3);
    EXPECT_EQ(editor->textCursor().position(), 4) << "the cursor is restored";

    find(QStringLiteral("zz"));
    QMetaObject::invokeMethod(&dialog, "onFindAll");
    EXPECT_EQ(ok.lastText(), QStringLiteral("Found 0 occurrence(s)"));
    // A search without matches must also remove the marks left by the previous one.
    EXPECT_TRUE(editor->searchHighlights().isEmpty());
}

// The replacement "ab" contains the pattern "a". Searching has to resume behind each insertion, or
// the new "a" would be found again and the loop would not end. Three replacements turn "aaa" into
// "ababab".
TEST_F(FindReplaceTest, ReplaceAllNeverSearchesItsOwnInsertions)
{
    setText(QStringLiteral("aaa"));
    dialog.replaceFindEdit()->setText(QStringLiteral("a"));
    dialog.replaceEdit()->setText(QStringLiteral("ab"));
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    QMetaObject::invokeMethod(&dialog, "onReplaceAll");
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("ababab"));
    EXPECT_EQ(ok.lastText(), QStringLiteral("Replaced 3 occurrence(s)"));
    editor->undo();
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("aaa")) << "one undo step";
}

// On "abc" the pattern x* matches only empty stretches. The loop must step past them without
// inserting a dash or counting them, and must still come to an end.
TEST_F(FindReplaceTest, ReplaceAllWithAnEmptyMatchingPatternEnds)
{
    setText(QStringLiteral("abc"));
    dialog.regexCheck()->setChecked(true);
    dialog.replaceFindEdit()->setText(QStringLiteral("x*"));
    dialog.replaceEdit()->setText(QStringLiteral("-"));
    dialog.tabs()->setCurrentIndex(1);
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    QMetaObject::invokeMethod(&dialog, "onReplaceAll");
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("abc"));
    EXPECT_EQ(ok.lastText(), QStringLiteral("Replaced 0 occurrence(s)"));
}

// The first call finds "bar" selected, which is not the pattern, so it changes nothing and moves
// on to the match at 8 to 11. The second call replaces that match, then wraps to the one at 0 to
// 3. The third, with an empty replacement, deletes it.
TEST_F(FindReplaceTest, ReplaceChangesOnlyAMatchingSelection)
{
    setText(QStringLiteral("foo bar foo"));
    dialog.replaceFindEdit()->setText(QStringLiteral("foo"));
    dialog.replaceEdit()->setText(QStringLiteral("baz"));
    dialog.tabs()->setCurrentIndex(1);
    QTextCursor c = editor->textCursor();
    c.setPosition(4);
    c.setPosition(7, QTextCursor::KeepAnchor);
    editor->setTextCursor(c);
    QMetaObject::invokeMethod(&dialog, "onReplace");
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("foo bar foo"));
    EXPECT_EQ(selection(), std::make_pair(8, 11));
    QMetaObject::invokeMethod(&dialog, "onReplace");
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("foo bar baz"));
    EXPECT_EQ(selection(), std::make_pair(0, 3));
    dialog.replaceEdit()->clear();
    // After this replacement no "foo" is left, so the search that follows can report a miss.
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    QMetaObject::invokeMethod(&dialog, "onReplace");
    EXPECT_EQ(editor->toPlainText(), QStringLiteral(" bar baz"));
}

TEST_F(FindReplaceTest, PagesShareTextAndOptions)
{
    dialog.findEdit()->setText(QStringLiteral("abc"));
    EXPECT_EQ(dialog.replaceFindEdit()->text(), QStringLiteral("abc"));
    // Sets the other page's field this time, since the text has to travel in both directions.
    dialog.replaceFindEdit()->setText(QStringLiteral("xyz"));
    EXPECT_EQ(dialog.findEdit()->text(), QStringLiteral("xyz"));
    dialog.replaceMatchCaseCheck()->setChecked(true);
    EXPECT_TRUE(dialog.matchCaseCheck()->isChecked());
    dialog.matchCaseCheck()->setChecked(false);
    EXPECT_FALSE(dialog.replaceMatchCaseCheck()->isChecked());
}

TEST_F(FindReplaceTest, OpeningTakesAOneLineSelection)
{
    setText(QStringLiteral("foo\nbar"));
    QTextCursor c = editor->textCursor();
    // Selects offsets 0 to 3, which is "foo" without the line break.
    c.setPosition(3, QTextCursor::KeepAnchor);
    editor->setTextCursor(c);
    dialog.showWithEditor(1);
    EXPECT_EQ(dialog.tabs()->currentIndex(), 1);
    EXPECT_EQ(dialog.findEdit()->text(), QStringLiteral("foo"));
    // The field's content comes up selected, so typing replaces it at once.
    EXPECT_EQ(dialog.replaceFindEdit()->selectedText(), QStringLiteral("foo"));

    c.setPosition(0);
    // Offsets 0 to 7 span the line break, so the field keeps "foo" from the first opening.
    c.setPosition(7, QTextCursor::KeepAnchor);
    editor->setTextCursor(c);
    dialog.showWithEditor(0);
    EXPECT_EQ(dialog.findEdit()->text(), QStringLiteral("foo")) << "a multi-line selection is left out";
    dialog.hide();
}

// The matches lie at 0, 2 and 4. If one key press triggered two searches, the first check would
// see 2 to 3 instead of 0 to 1. The second press comes from the replace page and must move on by
// exactly one match.
TEST_F(FindReplaceTest, ReturnInTheFindFieldSearchesOnce)
{
    setText(QStringLiteral("x x x"));
    dialog.showWithEditor(0);
    find(QStringLiteral("x"));
    uitest::keyClick(dialog.findEdit(), Qt::Key_Return);
    EXPECT_EQ(selection(), std::make_pair(0, 1));
    dialog.tabs()->setCurrentIndex(1);
    uitest::keyClick(dialog.replaceFindEdit(), Qt::Key_Return);
    EXPECT_EQ(selection(), std::make_pair(2, 3));
    dialog.hide();
}

TEST_F(FindReplaceTest, ManyMatchesStopAfterTenThousandAndOne)
{
    // Gives 10005 matches, a few more than the limit of 10001 that both handlers are expected to
    // stop at.
    setText(QStringLiteral("x ").repeated(10005));
    find(QStringLiteral("x"));
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    QMetaObject::invokeMethod(&dialog, "onFindAll");
    EXPECT_EQ(ok.lastText(), QStringLiteral("Found 10001 occurrence(s)"));
    dialog.replaceEdit()->setText(QStringLiteral("y"));
    QMetaObject::invokeMethod(&dialog, "onReplaceAll");
    EXPECT_EQ(ok.lastText(), QStringLiteral("Replaced 10001 occurrence(s)"));
    // Counts in the text itself, so the number in the message is not taken on trust; four "x"
    // remain.
    EXPECT_EQ(editor->toPlainText().count(QLatin1Char('y')), 10001);
}

TEST_F(FindReplaceTest, AClosedEditorCountsAsNoEditor)
{
    setText(QStringLiteral("abc"));
    find(QStringLiteral("a"));
    // The dialog still had this editor set, and has to notice that it is gone.
    delete editor.data();
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    EXPECT_FALSE(dialog.findText(true));
    EXPECT_EQ(ok.lastText(), QStringLiteral("No active editor"));
    QMetaObject::invokeMethod(&dialog, "onReplaceAll");
    EXPECT_EQ(ok.answered(), 2);
}

TEST_F(FindReplaceTest, AnInvalidPatternIsReported)
{
    setText(QStringLiteral("(a)"));
    // The text does contain "(", so a plain search would succeed. Only reading it as a regular
    // expression makes it an error.
    find(QStringLiteral("("));
    dialog.regexCheck()->setChecked(true);
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    EXPECT_FALSE(dialog.findText(true));
    EXPECT_TRUE(ok.lastText().startsWith(QStringLiteral("Invalid regular expression")));
}

} // namespace
