/*
 * Drives a code editor with key, wheel and menu input and checks the resulting text, gutter,
 * highlighter, completion list, signals and saved file. Keys are sent in two ways: straight to the
 * editor, to test its own handling, or to the open popup first, as a window system would. The
 * second way is used after takeFocus, because the completion list closes when the editor lacks the
 * focus. Signals are recorded from the moment a log is created, then read by emission and argument
 * index.
 */
#include "../UiTestSupport.h"

#include "ui/NVRCodeEditor.h"

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QMenu>

#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

namespace {

// Compares the whole visible text and looks only at the menu's own entries, not into submenus. The
// result is null when nothing matches, so check it before use where the entry may be absent.
QAction* findAction(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The events carry text but no key code and go directly to the widget, even while a completion
// list is open. Use typeKeys below where the routing through the list matters.
void typeText(QWidget* widget, const QString& text)
{
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
    }
}

class CodeEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor.resize(500, 300);
        editor.show();
    }
    // The anchor is at start and the cursor ends at end. Equal positions just place the cursor
    // without a selection.
    void select(int start, int end)
    {
        QTextCursor c = editor.textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        editor.setTextCursor(c);
    }
    // The list closes when the editor is not the focus, as in the window.
    void takeFocus()
    {
        editor.activateWindow();
        editor.setFocus(Qt::OtherFocusReason);
        // An ASSERT in a helper leaves only the helper: a timeout marks the test as failed, but
        // the test body still continues.
        ASSERT_TRUE(uitest::waitFor([this] { return editor.hasFocus(); }, 5000));
    }
    NVRCodeEditor editor;
};

TEST_F(CodeEditorTest, NewEditorIsPlainTextWithGutterAndLineHighlight)
{
    EXPECT_EQ(editor.language(), QStringLiteral("text"));
    EXPECT_EQ(editor.highlighter(), nullptr);
    EXPECT_TRUE(editor.showLineNumbers());
    // The single extra selection is the highlight of the current line.
    EXPECT_EQ(editor.extraSelections().size(), 1);
    // An empty document still has one line, so the gutter is 3 pixels plus one digit wide.
    EXPECT_EQ(editor.lineNumberAreaWidth(),
              3 + editor.fontMetrics().horizontalAdvance(QLatin1Char('9')));
    EXPECT_TRUE(editor.acceptDrops());
}

TEST_F(CodeEditorTest, LanguageChangesReplaceTheHighlighter)
{
    editor.setLanguage(QStringLiteral("python"));
    QSyntaxHighlighter* first = editor.highlighter();
    ASSERT_NE(first, nullptr);
    // Setting the same language again must keep the existing highlighter object, which comparing
    // the pointers shows.
    editor.setLanguage(QStringLiteral("python"));
    EXPECT_EQ(editor.highlighter(), first);
    // Language names are case-sensitive: "Python" is stored as given but matches no highlighter,
    // so the previous one goes away.
    editor.setLanguage(QStringLiteral("Python"));
    EXPECT_EQ(editor.highlighter(), nullptr);
    EXPECT_EQ(editor.language(), QStringLiteral("Python"));
    for (const char* lang : {"matlab", "cpp", "c++"}) {
        editor.setLanguage(QString::fromLatin1(lang));
        EXPECT_NE(editor.highlighter(), nullptr) << lang;
    }
}

TEST_F(CodeEditorTest, GutterGrowsWithTheDigitsOfTheLineCount)
{
    const int nine = editor.fontMetrics().horizontalAdvance(QLatin1Char('9'));
    // The counts sit on both sides of each step: 9 lines need one digit and 10 need two, 99 need
    // two and 100 need three.
    const struct { int lines; int digits; } cases[] = {{9, 1}, {10, 2}, {99, 2}, {100, 3}};
    for (const auto& c : cases) {
        QStringList lines;
        for (int i = 0; i < c.lines; ++i)
            lines << QStringLiteral("x");
        editor.setPlainText(lines.join(QLatin1Char('\n')));
        EXPECT_EQ(editor.lineNumberAreaWidth(), 3 + c.digits * nine) << c.lines;
    }
    editor.setShowLineNumbers(false);
    EXPECT_EQ(editor.lineNumberAreaWidth(), 0);
    EXPECT_FALSE(editor.lineNumberArea()->isVisible());
}

TEST_F(CodeEditorTest, TabInsertsFourSpacesReplacingASelection)
{
    // An unusual tab stop shows that Tab does not depend on it: the key inserts four space
    // characters.
    editor.setTabStopDistance(80);
    editor.setPlainText(QStringLiteral("abc"));
    select(0, 0);
    uitest::keyClick(&editor, Qt::Key_Tab);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("    abc"));
    // After the first Tab the text is "    abc", so 4 to 7 covers "abc". Replacing it with four
    // spaces leaves eight in all.
    select(4, 7);
    uitest::keyClick(&editor, Qt::Key_Tab);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("        "));
}

TEST_F(CodeEditorTest, ShiftTabRemovesOneLevelFromEverySelectedLine)
{
    // One line for each case: eight spaces lose four, two spaces are less than a level and stay,
    // and a tab counts as one whole level.
    editor.setPlainText(QStringLiteral("        a\n  b\n\tc"));
    editor.selectAll();
    uitest::keyClick(&editor, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("    a\n  b\nc"));
    editor.undo();
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("        a\n  b\n\tc")) << "one undo step";
}

TEST_F(CodeEditorTest, ShiftTabLeavesALineWhereTheSelectionOnlyTouchesItsStart)
{
    editor.setPlainText(QStringLiteral("    a\n    b"));
    // The first line has five characters and a line break, so position 6 is the very start of the
    // second line. No character of that line is selected, so it keeps its indent.
    select(0, 6);
    uitest::keyClick(&editor, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("a\n    b"));
}

TEST_F(CodeEditorTest, ShiftTabWithoutSelectionDedentsTheCursorLine)
{
    editor.setPlainText(QStringLiteral("    a\n    b"));
    // The second line starts at position 6, so 8 lies in the middle of its indent. All four spaces
    // go, including the two after the cursor.
    select(8, 8);
    uitest::keyClick(&editor, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("    a\nb"));
}

TEST_F(CodeEditorTest, TwoLettersOpenTheCompletionPopupInListOrder)
{
    // The completion prefix is the word at the cursor, "pr", and not the whole line.
    typeText(&editor, QStringLiteral("x pr"));
    QCompleter* completer = editor.completer();
    ASSERT_TRUE(completer->popup()->isVisible());
    QStringList shown;
    // completionCount covers only the matching entries; each is made current in turn to read its
    // text in the order shown.
    for (int row = 0; row < completer->completionCount(); ++row) {
        completer->setCurrentRow(row);
        shown << completer->currentCompletion();
    }
    EXPECT_EQ(shown, (QStringList{"print", "property"}));
    typeText(&editor, QStringLiteral("i("));
    EXPECT_FALSE(completer->popup()->isVisible()) << "an opening parenthesis ends the word";
}

// One typed letter is too short to open the list by itself, but an explicit Ctrl+E opens it for
// the same prefix.
TEST_F(CodeEditorTest, OneLetterDoesNotOpenThePopupButCtrlEDoes)
{
    typeText(&editor, QStringLiteral(" p"));
    EXPECT_FALSE(editor.completer()->popup()->isVisible());
    // A keyboard's Ctrl+E carries the control character as its text.
    QKeyEvent ctrlE(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier, QString(QChar(5)));
    QApplication::sendEvent(&editor, &ctrlE);
    EXPECT_TRUE(editor.completer()->popup()->isVisible());
    EXPECT_EQ(editor.toPlainText(), QStringLiteral(" p"));
}

TEST_F(CodeEditorTest, ChosenCompletionKeepsTheTypedLetters)
{
    // Matching ignores case, so "PRI" finds "print". Only the part after the three typed letters
    // is inserted, "nt", which gives "PRInt".
    typeText(&editor, QStringLiteral("PRI"));
    ASSERT_TRUE(editor.completer()->popup()->isVisible());
    editor.insertCompletion(QStringLiteral("print"));
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("PRInt"));
}

TEST_F(CodeEditorTest, PopupKeysNeverReachTheText)
{
    typeText(&editor, QStringLiteral("pr"));
    ASSERT_TRUE(editor.completer()->popup()->isVisible());
    // These events bypass the popup and go to the editor itself, so its own key handler has to
    // keep them out of the text while the list is open.
    for (int key : {Qt::Key_Backtab, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&editor, &press);
    }
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("pr"));
}

// Keys go where the window system sends them: to the completion list while
// it is open (which hands the editor what it does not use), else to the
// editor.
void pressKey(QWidget* editor, int key)
{
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup : editor, static_cast<Qt::Key>(key));
}

void typeKeys(QWidget* editor, const QString& text)
{
    for (QChar ch : text) {
        // Looked up again for each letter, since the previous one may have opened or closed the
        // list.
        QWidget* popup = QApplication::activePopupWidget();
        // toLatin1 gives 0 for a character outside Latin-1, so this helper suits plain ASCII text.
        QTest::keyClick(popup ? popup : editor, ch.toLatin1());
    }
}

// A one-entry list is open after "try"; Enter still starts a new line, and a
// script typed line by line keeps its lines.
TEST_F(CodeEditorTest, EnterStartsANewLineWhileTheListIsOpen)
{
    takeFocus();
    typeKeys(&editor, QStringLiteral("try"));
    ASSERT_TRUE(editor.completer()->popup()->isVisible());
    ASSERT_EQ(editor.completer()->completionCount(), 1);
    pressKey(&editor, Qt::Key_Return);
    EXPECT_FALSE(editor.completer()->popup()->isVisible());
    typeKeys(&editor, QStringLiteral("x = 1;"));
    pressKey(&editor, Qt::Key_Return);
    typeKeys(&editor, QStringLiteral("catch"));
    // Key_Enter is the keypad key and Key_Return the main one; both have to break the line.
    pressKey(&editor, Qt::Key_Enter);
    typeKeys(&editor, QStringLiteral("end"));
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("try\nx = 1;\ncatch\nend"));
}

// Moving into the list with the arrow keys chooses an entry; Enter takes it.
TEST_F(CodeEditorTest, EnterTakesAnEntryChosenWithTheArrowKeys)
{
    takeFocus();
    typeKeys(&editor, QStringLiteral("pr"));
    ASSERT_TRUE(editor.completer()->popup()->isVisible());
    EXPECT_FALSE(editor.completer()->popup()->currentIndex().isValid()) << "nothing is chosen yet";
    // With nothing chosen, the first Down selects "print" and the second "property". Return then
    // completes "pr" to that entry and adds no line break.
    pressKey(&editor, Qt::Key_Down);
    pressKey(&editor, Qt::Key_Down);
    pressKey(&editor, Qt::Key_Return);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("property"));
    EXPECT_FALSE(editor.completer()->popup()->isVisible());
}

// Tab takes the first entry when none is chosen.
TEST_F(CodeEditorTest, TabTakesTheFirstEntry)
{
    takeFocus();
    typeKeys(&editor, QStringLiteral("pr"));
    ASSERT_TRUE(editor.completer()->popup()->isVisible());
    pressKey(&editor, Qt::Key_Tab);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("print"));
    EXPECT_FALSE(editor.completer()->popup()->isVisible());
}

TEST_F(CodeEditorTest, CtrlYRedoesAndCtrlZUndoes)
{
    // The insertion is a single undo step, so one Ctrl+Z empties the document and one Ctrl+Y
    // brings both letters back.
    editor.insertPlainText(QStringLiteral("ab"));
    uitest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.toPlainText(), QString());
    uitest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("ab"));
}

TEST_F(CodeEditorTest, CtrlWheelZoomsByOnePoint)
{
    // A size in points is set explicitly because pointSizeF() returns -1 for a font sized in
    // pixels, which would make the comparison meaningless.
    editor.setFont(QFont(QStringLiteral("Monospace"), 10));
    const qreal before = editor.font().pointSizeF();
    // An angle delta of 120 is one notch of an ordinary mouse wheel, and must change the size by
    // exactly one point.
    QWheelEvent up(QPointF(10, 10), editor.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // In a scroll area, wheel events arrive at the viewport, so the event is sent there and not to
    // the editor.
    QApplication::sendEvent(editor.viewport(), &up);
    EXPECT_DOUBLE_EQ(editor.font().pointSizeF(), before + 1);
    EXPECT_TRUE(up.isAccepted());
}

TEST_F(CodeEditorTest, RunMenuSendsTheTextWithTheLanguageAsMode)
{
    editor.setLanguage(QStringLiteral("matlab"));
    editor.setPlainText(QStringLiteral("a = 1\nb = 2\n"));
    edtest::SignalLog spy(&editor, &NVRCodeEditor::codeExecutionRequested);
    // The caller owns the returned menu, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(editor.createContextMenu(QPoint(5, 5)));
    QAction* runSelection = findAction(menu.get(), QStringLiteral("Run Selected Code"));
    ASSERT_NE(runSelection, nullptr);
    EXPECT_FALSE(runSelection->isEnabled());
    findAction(menu.get(), QStringLiteral("Run Current File"))->trigger();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toString(), QStringLiteral("a = 1\nb = 2\n"));
    EXPECT_EQ(spy[0][1].toString(), QStringLiteral("matlab"));

    // "a = 1", the line break and "b = 2" make 11 characters, so the final line break stays
    // outside the selection.
    select(0, 11);
    // The menu is built anew because the enabled state of its entries reflects the selection at
    // the time of creation.
    menu.reset(editor.createContextMenu(QPoint(5, 5)));
    runSelection = findAction(menu.get(), QStringLiteral("Run Selected Code"));
    EXPECT_TRUE(runSelection->isEnabled());
    runSelection->trigger();
    ASSERT_EQ(spy.size(), 2);
    // Qt separates lines in selected text with U+2029, so the editor has to turn it into a newline
    // before sending the code.
    EXPECT_EQ(spy[1][0].toString(), QStringLiteral("a = 1\nb = 2"));
}

TEST_F(CodeEditorTest, BlankTextOrSelectionRunsNothing)
{
    editor.setPlainText(QStringLiteral("   \n  "));
    edtest::SignalLog spy(&editor, &NVRCodeEditor::codeExecutionRequested);
    // The selection is not empty, only blank, so having a selection is not enough to run
    // something.
    editor.selectAll();
    std::unique_ptr<QMenu> menu(editor.createContextMenu(QPoint(5, 5)));
    findAction(menu.get(), QStringLiteral("Run Current File"))->trigger();
    findAction(menu.get(), QStringLiteral("Run Selected Code"))->trigger();
    EXPECT_EQ(spy.size(), 0);
}

TEST_F(CodeEditorTest, SaveToFileWritesTheTextAndAnnouncesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.m"));
    editor.setPlainText(QStringLiteral("x = 1\ny = 2\n"));
    // setPlainText leaves the document unmodified, so the flag is raised by hand; otherwise the
    // check after saving would prove nothing.
    editor.document()->setModified(true);
    edtest::SignalLog saved(&editor, &NVRCodeEditor::fileSaved);
    ASSERT_TRUE(editor.saveToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("x = 1\ny = 2\n"));
    EXPECT_FALSE(editor.document()->isModified());
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0][0].toString(), path);

    editor.document()->setModified(true);
    // The folder "missing" does not exist, so the file cannot be opened. A failed save must keep
    // the modified flag and emit no second signal, or unsaved text would look saved.
    EXPECT_FALSE(editor.saveToFile(dir.filePath(QStringLiteral("missing/s.m"))));
    EXPECT_TRUE(editor.document()->isModified());
    EXPECT_EQ(saved.size(), 1);
}

TEST_F(CodeEditorTest, SwitchingTheLineHighlightOffClearsIt)
{
    editor.setPlainText(QStringLiteral("a\nb"));
    editor.setHighlightCurrentLine(false);
    EXPECT_TRUE(editor.extraSelections().isEmpty());
    // Moving the cursor normally renews the highlight, so this checks that it stays off. Position
    // 2 is the start of the second line, which is where it returns as block 1 when switched on.
    select(2, 2);
    EXPECT_TRUE(editor.extraSelections().isEmpty());
    editor.setHighlightCurrentLine(true);
    ASSERT_EQ(editor.extraSelections().size(), 1);
    EXPECT_EQ(editor.extraSelections()[0].cursor.blockNumber(), 1);
}

TEST_F(CodeEditorTest, SearchMarksStayBesideTheLineHighlightUntilAnEdit)
{
    editor.setPlainText(QStringLiteral("one two one"));
    QTextCursor mark(editor.document());
    mark.setPosition(0);
    mark.setPosition(3, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setBackground(Qt::yellow);
    editor.setSearchHighlights({QTextEdit::ExtraSelection{mark, format}});
    // Moving the cursor rebuilds the line highlight, and the search mark has to survive that: one
    // mark plus one line make 2.
    select(5, 5);
    EXPECT_EQ(editor.extraSelections().size(), 2);
    // An edit can shift or change the matches, so the marks are dropped and only the line
    // highlight remains.
    typeText(&editor, QStringLiteral("x"));
    EXPECT_EQ(editor.extraSelections().size(), 1);
}

} // namespace
