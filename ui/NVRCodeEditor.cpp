/*
 * Extends a plain-text edit with a line-number gutter, extra selections, word completion and run
 * requests. Key presses pass through a fixed chain: edit shortcuts, keys for the open completion
 * list, indentation, then normal typing, after which the list is updated from the word at the
 * cursor. The current-line mark and the search marks share one Qt selection list, so
 * refreshExtraSelections() rebuilds both together. The gutter width feeds the viewport margin
 * through the virtual leftMargin(), which lets a subclass reserve more room. Running code and
 * opening dropped files are only signalled; the receiver does the work.
 */
#include "ui/NVRCodeEditor.h"

#include "base/AtomicFileWriter.h"

#include "ui/LineNumberArea.h"
#include "ui/editor/CppSyntaxHighlighter.h"
#include "ui/editor/MatlabSyntaxHighlighter.h"
#include "ui/editor/PythonSyntaxHighlighter.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>
#include <QTextBlock>
#include <QUrl>

#include <memory>

namespace {

const QString& endOfWordCharacters()
{
    static const QString chars = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?,./;'[]\\-=");
    return chars;
}

// Only Ctrl and E are tested, so further modifiers held with them do not matter.
bool isCompletionShortcut(const QKeyEvent* event)
{
    return (event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_E;
}

} // namespace

NVRCodeEditor::NVRCodeEditor(QWidget* parent) : QPlainTextEdit(parent)
{
    setupLineNumberArea();
    setupCompleter();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &NVRCodeEditor::showContextMenu);
    // Search marks would point at stale text after an edit, so the first real change drops them.
    // The empty check spares a rebuild of the selections on every later keystroke.
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if ((removed || added) && !m_searchHighlights.isEmpty()) {
            m_searchHighlights.clear();
            refreshExtraSelections();
        }
    });
}

// The highlighter is a child of the document and goes with it.
NVRCodeEditor::~NVRCodeEditor() = default;

const QStringList& NVRCodeEditor::completionWords()
{
    // Built once, on first use, and shared by all editors. The words are Python's whatever the
    // language; setLanguage() does not touch them.
    static const QStringList words = [] {
        QStringList list = PythonSyntaxHighlighter::keywords();
        list << QStringList{
            "abs", "all", "any", "ascii", "bin", "bool", "breakpoint", "bytearray", "bytes",
            "callable", "chr", "classmethod", "compile", "complex", "delattr", "dict", "dir",
            "divmod", "enumerate", "eval", "exec", "filter", "float", "format", "frozenset",
            "getattr", "globals", "hasattr", "hash", "help", "hex", "id", "input", "int",
            "isinstance", "issubclass", "iter", "len", "list", "locals", "map", "max",
            "memoryview", "min", "next", "object", "oct", "open", "ord", "pow", "property",
            "range", "repr", "reversed", "round", "set", "setattr", "slice", "sorted",
            "staticmethod", "str", "sum", "super", "tuple", "type", "vars", "zip"};
        list << QStringList{"numpy", "pandas", "matplotlib", "scipy", "sklearn"};
        return list;
    }();
    return words;
}

void NVRCodeEditor::setupLineNumberArea()
{
    m_lineNumberArea = new LineNumberArea(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &NVRCodeEditor::updateLineNumberAreaWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &NVRCodeEditor::updateLineNumberArea);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &NVRCodeEditor::highlightCurrentLine);
    // Uses the plain gutter width because a virtual call made during construction would not reach
    // a subclass. A subclass with a wider margin has to call updateLineNumberAreaWidth() from its
    // own constructor.
    setViewportMargins(lineNumberAreaWidth(), 0, 0, 0);
    highlightCurrentLine();
    // A tab character is shown as wide as one indentation level: with 8-pixel spaces, 4 * 8 = 32
    // pixels.
    setTabStopDistance(m_indentWidth * fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    setAcceptDrops(true);
}

void NVRCodeEditor::setupCompleter()
{
    m_completionModel = new QStringListModel(completionWords(), this);
    m_completer = new QCompleter(m_completionModel, this);
    // insertCompletion() compares this widget with itself before it changes the text.
    m_completer->setWidget(this);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    connect(m_completer, QOverload<const QString&>::of(&QCompleter::activated), this,
            &NVRCodeEditor::insertCompletion);
}

void NVRCodeEditor::setLanguage(const QString& language)
{
    if (language == m_language)
        return;
    m_language = language;
    // The old highlighter goes first, so two never format the same document. The pointer then
    // stays null for an unknown language, which is still remembered in m_language and sent along
    // with run requests.
    delete m_highlighter;
    m_highlighter = nullptr;
    if (language == QLatin1String("python"))
        m_highlighter = new PythonSyntaxHighlighter(document());
    else if (language == QLatin1String("matlab"))
        m_highlighter = new MatlabSyntaxHighlighter(document());
    else if (language == QLatin1String("cpp") || language == QLatin1String("c++"))
        m_highlighter = new CppSyntaxHighlighter(document());
}

void NVRCodeEditor::setShowLineNumbers(bool on)
{
    // The flag must be set before the margin is recomputed, since lineNumberAreaWidth() returns 0
    // when it is off.
    m_showLineNumbers = on;
    updateLineNumberAreaWidth();
    m_lineNumberArea->setVisible(on);
}

void NVRCodeEditor::setHighlightCurrentLine(bool on)
{
    m_highlightCurrentLine = on;
    // Refreshes directly: highlightCurrentLine() does nothing when the flag is off and would leave
    // the old mark standing.
    refreshExtraSelections();
}

bool NVRCodeEditor::saveToFile(const QString& path)
{
    m_lastSaveError.clear();
    const QByteArray bytes = toPlainText().toUtf8();
    if (!AtomicFileWriter::writeFile(path, bytes, &m_lastSaveError))
        return false;
    // Cleared before the signal, so receivers of fileSaved() already see an unmodified document.
    document()->setModified(false);
    Q_EMIT fileSaved(path);
    return true;
}

QWidget* NVRCodeEditor::lineNumberArea() const
{
    return m_lineNumberArea;
}

int NVRCodeEditor::lineNumberAreaWidth() const
{
    if (!m_showLineNumbers)
        return 0;
    // Counts the decimal digits of the last line number: 120 goes to 12 and then 1, giving 3
    // digits. With 7-pixel digits the gutter is 3 + 3 * 7 = 24 pixels wide.
    int digits = 1;
    for (int max = qMax(1, blockCount()); max >= 10; max /= 10)
        ++digits;
    return 3 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

// The block count passed by the signal is ignored; leftMargin() works from the current state.
void NVRCodeEditor::updateLineNumberAreaWidth(int)
{
    setViewportMargins(leftMargin(), 0, 0, 0);
}

void NVRCodeEditor::updateLineNumberArea(const QRect& rect, int dy)
{
    // A scroll moves the painted numbers by dy; otherwise only the strip beside the changed text
    // is repainted. A rectangle that covers the whole viewport also triggers a new margin
    // calculation.
    if (dy)
        m_lineNumberArea->scroll(0, dy);
    else
        m_lineNumberArea->update(0, rect.y(), m_lineNumberArea->width(), rect.height());
    if (rect.contains(viewport()->rect()))
        updateLineNumberAreaWidth();
}

void NVRCodeEditor::resizeEvent(QResizeEvent* event)
{
    // A resize event that arrives while the base class is still handling one is dropped, which
    // stops the recursion.
    if (m_inResize)
        return;
    m_inResize = true;
    QPlainTextEdit::resizeEvent(event);
    const QRect cr = contentsRect();
    m_lineNumberArea->setGeometry(QRect(cr.left(), cr.top(), lineNumberAreaWidth(), cr.height()));
    m_inResize = false;
}

namespace {

// Paths of the local URLs only; web links are skipped, and a null source gives an empty list.
QStringList localFiles(const QMimeData* source)
{
    QStringList paths;
    if (source && source->hasUrls())
        for (const QUrl& url : source->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
    return paths;
}

} // namespace

bool NVRCodeEditor::canInsertFromMimeData(const QMimeData* source) const
{
    // Local files must be accepted here, or Qt would not pass them on to insertFromMimeData().
    return !localFiles(source).isEmpty() || QPlainTextEdit::canInsertFromMimeData(source);
}

void NVRCodeEditor::insertFromMimeData(const QMimeData* source)
{
    // Pasting copied files takes this path as well as dropping them. One local file is enough:
    // nothing is then inserted as text.
    const QStringList paths = localFiles(source);
    if (paths.isEmpty())
        QPlainTextEdit::insertFromMimeData(source);
    else
        Q_EMIT filesDropped(paths);
}

void NVRCodeEditor::lineNumberAreaPaintEvent(QPaintEvent* event)
{
    if (!m_showLineNumbers)
        return;
    QPainter painter(m_lineNumberArea);
    painter.fillRect(event->rect(), QColor(240, 240, 240));
    painter.setPen(Qt::gray);
    // Walks down from the first visible block, each top being the bottom of the block before, and
    // stops below the area to repaint. The number advances for hidden blocks too, so the visible
    // ones keep their true line numbers.
    QTextBlock block = firstVisibleBlock();
    int number = block.blockNumber();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top())
            painter.drawText(0, top, m_lineNumberArea->width(), fontMetrics().height(),
                             Qt::AlignRight, QString::number(number + 1));
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
        ++number;
    }
}

void NVRCodeEditor::highlightCurrentLine()
{
    if (m_highlightCurrentLine)
        refreshExtraSelections();
}

void NVRCodeEditor::setSearchHighlights(const QList<QTextEdit::ExtraSelection>& selections)
{
    m_searchHighlights = selections;
    refreshExtraSelections();
}

void NVRCodeEditor::refreshExtraSelections()
{
    QList<QTextEdit::ExtraSelection> selections;
    // setExtraSelections() replaces the whole list, so both kinds of mark are gathered here. A
    // read-only editor shows no current-line mark.
    if (m_highlightCurrentLine && !isReadOnly()) {
        QTextEdit::ExtraSelection line;
        line.format.setBackground(QColor(Qt::yellow).lighter(160));
        line.format.setProperty(QTextFormat::FullWidthSelection, true);
        line.cursor = textCursor();
        // The mark follows the cursor's position alone; full width comes from the format property,
        // not from selected text.
        line.cursor.clearSelection();
        selections << line;
    }
    selections << m_searchHighlights;
    setExtraSelections(selections);
}

void NVRCodeEditor::insertCompletion(const QString& completion)
{
    if (m_completer->widget() != this)
        return;
    // Only the missing tail is added: for "enumerate" with the prefix "enu", extra is 6 and
    // "merate" is inserted. The letters already typed keep their case.
    const int extra = static_cast<int>(completion.length() - m_completer->completionPrefix().length());
    QTextCursor cursor = textCursor();
    // One step left puts the cursor inside the word, so EndOfWord stops at the end of this word
    // and not of the next.
    cursor.movePosition(QTextCursor::Left);
    cursor.movePosition(QTextCursor::EndOfWord);
    if (extra > 0)
        cursor.insertText(completion.right(extra));
    setTextCursor(cursor);
}

void NVRCodeEditor::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // Only the sign counts: a delta of 120 and one of 15 both zoom by one step. A purely
    // horizontal turn changes nothing but is still consumed.
    const int delta = event->angleDelta().y();
    if (delta > 0)
        zoomIn(1);
    else if (delta < 0)
        zoomOut(1);
    event->accept();
}

// True when the key was used up; keyPressEvent() then stops, so these keys do not update the
// completion list.
bool NVRCodeEditor::handleEditShortcut(QKeyEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_A: selectAll(); return true;
    case Qt::Key_V: paste(); return true;
    case Qt::Key_X: cut(); return true;
    case Qt::Key_Y: redo(); return true;
    case Qt::Key_Z: undo(); return true;
    default: return false;
    }
}

void NVRCodeEditor::keyPressEvent(QKeyEvent* event)
{
    if (handleEditShortcut(event))
        return;
    const int key = event->key();
    // Comes before the Tab handling, because Tab takes a completion while the list is open.
    if (m_completer->popup()->isVisible() && handlePopupKey(event))
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (key == Qt::Key_Tab && !shift) {
        // Inserts a full level of spaces wherever the cursor stands, without aligning to a column;
        // selected text is replaced.
        textCursor().insertText(QString(m_indentWidth, QLatin1Char(' ')));
        return;
    }
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && shift)) {
        dedent();
        return;
    }
    const bool shortcut = isCompletionShortcut(event);
    // The character has to be in the text before the list is updated, since the prefix is read
    // from the document. The completion shortcut itself is not passed on and inserts nothing.
    if (!shortcut)
        QPlainTextEdit::keyPressEvent(event);
    updateCompletionPopup(event, shortcut);
}

// With the list open, Enter starts a new line unless the user has moved
// into the list (its arrow keys or the mouse choose an entry); Tab takes the
// chosen entry, or the first. Escape, Backtab and Enter on a chosen entry
// are the list's own. True when the key was dealt with.
bool NVRCodeEditor::handlePopupKey(QKeyEvent* event)
{
    QAbstractItemView* popup = m_completer->popup();
    const bool chosen = popup->currentIndex().isValid();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (chosen)
            break;
        // Returning false sends Enter on through keyPressEvent(), which then inserts the line
        // break.
        popup->hide();
        return false;
    case Qt::Key_Tab:
        if (chosen || m_completer->completionCount() == 0)
            break;
        // Row 0 of the completion model is the first match for the prefix, not the first word of
        // the full list.
        insertCompletion(m_completer->completionModel()->index(0, 0).data().toString());
        popup->hide();
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
        break;
    default:
        return false;
    }
    // An ignored event goes back to the completer, which then applies its own handling of the key.
    // The true result keeps the editor from acting on it too.
    event->ignore();
    return true;
}

// Removes one indentation level from the cursor's block or every block the
// selection touches, as one undo step.
void NVRCodeEditor::dedent()
{
    QTextCursor cursor = textCursor();
    // The bounds are read first, because moving this cursor drops its selection.
    int end = cursor.hasSelection() ? cursor.selectionEnd() : cursor.block().position();
    const int start = cursor.hasSelection() ? cursor.selectionStart() : end;
    const bool selection = cursor.hasSelection();
    const QString indent(m_indentWidth, QLatin1Char(' '));
    cursor.beginEditBlock();
    cursor.setPosition(document()->findBlock(start).position());
    do {
        cursor.movePosition(QTextCursor::StartOfBlock);
        const QString text = cursor.block().text();
        int remove = 0;
        // A block that starts with neither a full level of spaces nor a tab stays as it is; two
        // spaces are not removed.
        if (text.startsWith(indent))
            remove = m_indentWidth;
        else if (text.startsWith(QLatin1Char('\t')))
            remove = 1;
        if (remove) {
            cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, remove);
            cursor.removeSelectedText();
            // Later text has moved left, so the end moves too. With three lines of four spaces and
            // "a", selected from 0 to 12, end goes to 8 and then 4; the third line now starts at 4
            // and is left alone.
            end -= remove;
        }
        if (!selection || !cursor.movePosition(QTextCursor::NextBlock))
            break;
    } while (cursor.position() < end);
    cursor.endEditBlock();
}

void NVRCodeEditor::updateCompletionPopup(QKeyEvent* event, bool shortcut)
{
    // Pressing Ctrl or Shift alone yields no text and must not close an open list.
    const bool ctrlOrShift = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (!m_completer || (ctrlOrShift && event->text().isEmpty()))
        return;
    QTextCursor word = textCursor();
    word.select(QTextCursor::WordUnderCursor);
    const QString prefix = word.selectedText();
    const bool otherModifier =
        event->modifiers() != Qt::NoModifier && !ctrlOrShift;
    QAbstractItemView* popup = m_completer->popup();
    // Typing shows the list from two letters on: "p" hides it, "pr" may show it, and "(" after a
    // name closes it. The shortcut skips these tests, so it works with a shorter prefix or none.
    if (!shortcut
        && (otherModifier || event->text().isEmpty() || prefix.length() < 2
            || endOfWordCharacters().contains(event->text().right(1)))) {
        popup->hide();
        return;
    }
    // Nothing is chosen until the user moves into the list.
    if (prefix != m_completer->completionPrefix()) {
        // Done only for a changed prefix, so an entry the user has chosen survives an update with
        // the same word.
        m_completer->setCompletionPrefix(prefix);
        popup->setCurrentIndex(QModelIndex());
        popup->clearSelection();
    }
    QRect rect = cursorRect();
    // Leaves room for the scroll bar beside the widest entry.
    rect.setWidth(popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width());
    m_completer->complete(rect);
}

QMenu* NVRCodeEditor::createContextMenu(const QPoint&)
{
    QMenu* menu = createStandardContextMenu();
    menu->addSeparator();
    menu->addAction(tr("Run Current File"), this, &NVRCodeEditor::requestRunFile);
    QAction* runSelection =
        menu->addAction(tr("Run Selected Code"), this, &NVRCodeEditor::requestRunSelection);
    runSelection->setEnabled(textCursor().hasSelection());
    return menu;
}

void NVRCodeEditor::showContextMenu(const QPoint& pos)
{
    // exec() returns only when the menu has closed, so the menu can be freed at the end of this
    // method.
    std::unique_ptr<QMenu> menu(createContextMenu(pos));
    menu->exec(viewport()->mapToGlobal(pos));
}

void NVRCodeEditor::requestRunFile()
{
    const QString code = toPlainText();
    // Blank text is not sent; anything else goes out untrimmed.
    if (!code.trimmed().isEmpty())
        Q_EMIT codeExecutionRequested(code, m_language);
}

void NVRCodeEditor::requestRunSelection()
{
    QString code = textCursor().selectedText();
    if (code.trimmed().isEmpty())
        return;
    // Qt separates the lines of a selection with U+2029; without this the code would not arrive as
    // separate lines.
    code.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    Q_EMIT codeExecutionRequested(code, m_language);
}
