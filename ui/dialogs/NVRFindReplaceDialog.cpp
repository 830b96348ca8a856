/*
 * Searches and edits the text of one editor from a dialog with a Find and a Replace page. An
 * editor, some search text and, for a regular expression, a valid pattern are required before
 * search() runs a lookup with the options of the visible page. findText() moves the editor's own
 * caret and wraps round once, while Find All and Replace All walk the document from its start with
 * separate cursors. The pages mirror each other's search fields, so switching between them changes
 * neither the text nor the options.
 */
#include "ui/dialogs/NVRFindReplaceDialog.h"

#include "ui/NVRCodeEditor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

// The caption and the edit are created without a parent; they get the page as parent when the row
// joins a layout that pageLayout() has already installed on it.
QLineEdit* addFieldRow(QVBoxLayout* layout, const QString& label, const QString& placeholder)
{
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(label);
    caption->setMinimumWidth(80);
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(placeholder);
    row->addWidget(caption);
    row->addWidget(edit, 1);
    layout->addLayout(row);
    return edit;
}

QPushButton* addButton(QHBoxLayout* row, const QString& text)
{
    auto* button = new QPushButton(text);
    row->addWidget(button);
    return button;
}

QVBoxLayout* pageLayout(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(8);
    layout->setContentsMargins(8, 8, 8, 8);
    return layout;
}

// Keeps two line edits or two check boxes showing the same value.
void mirror(QLineEdit* a, QLineEdit* b)
{
    // The comparison ends the echo: typing in a sets b, whose signal finds a already equal.
    // Without it, a would get setText() while the user is typing, which moves its caret to the
    // end.
    QObject::connect(a, &QLineEdit::textChanged, b, [b](const QString& text) {
        if (b->text() != text)
            b->setText(text);
    });
    QObject::connect(b, &QLineEdit::textChanged, a, [a](const QString& text) {
        if (a->text() != text)
            a->setText(text);
    });
}

void mirror(QCheckBox* a, QCheckBox* b)
{
    // No comparison is needed here, because toggled is emitted only when the state really changes,
    // so the echo stops by itself.
    QObject::connect(a, &QCheckBox::toggled, b, &QCheckBox::setChecked);
    QObject::connect(b, &QCheckBox::toggled, a, &QCheckBox::setChecked);
}

} // namespace

NVRFindReplaceDialog::NVRFindReplaceDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Find and Replace"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(500, 200);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(8, 8, 8, 8);
    m_tabWidget = new QTabWidget(this);
    layout->addWidget(m_tabWidget);
    // The order fixes the tab indexes, Find as 0 and Replace as 1, on which currentPageIsFind(),
    // showWithEditor() and onTabChanged() rely. The connections come last because they need the
    // widgets of both pages.
    setupFindTab();
    setupReplaceTab();
    setupConnections();
}

NVRFindReplaceDialog::~NVRFindReplaceDialog() = default;

void NVRFindReplaceDialog::setupFindTab()
{
    m_findPage = new QWidget;
    QVBoxLayout* layout = pageLayout(m_findPage);
    m_findEdit = addFieldRow(layout, tr("Find what:"), tr("Enter text to find..."));
    auto* options = new QHBoxLayout;
    m_findCaseCheck = new QCheckBox(tr("Match case"));
    m_findWordCheck = new QCheckBox(tr("Match whole word"));
    m_findRegexCheck = new QCheckBox(tr("Use regular expression"));
    options->addWidget(m_findCaseCheck);
    options->addWidget(m_findWordCheck);
    options->addWidget(m_findRegexCheck);
    options->addStretch();
    layout->addLayout(options);
    auto* buttons = new QHBoxLayout;
    m_findNextButton = addButton(buttons, tr("Find Next"));
    m_findPreviousButton = addButton(buttons, tr("Find Previous"));
    m_findAllButton = addButton(buttons, tr("Find All"));
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    m_tabWidget->addTab(m_findPage, tr("Find"));
}

void NVRFindReplaceDialog::setupReplaceTab()
{
    m_replacePage = new QWidget;
    QVBoxLayout* layout = pageLayout(m_replacePage);
    m_replaceFindEdit = addFieldRow(layout, tr("Find what:"), tr("Enter text to find..."));
    m_replaceEdit = addFieldRow(layout, tr("Replace with:"), tr("Enter replacement text..."));
    auto* options = new QHBoxLayout;
    m_replaceCaseCheck = new QCheckBox(tr("Match case"));
    m_replaceWordCheck = new QCheckBox(tr("Match whole word"));
    m_replaceRegexCheck = new QCheckBox(tr("Use regular expression"));
    options->addWidget(m_replaceCaseCheck);
    options->addWidget(m_replaceWordCheck);
    options->addWidget(m_replaceRegexCheck);
    options->addStretch();
    layout->addLayout(options);
    auto* buttons = new QHBoxLayout;
    m_replaceFindNextButton = addButton(buttons, tr("Find Next"));
    m_replaceButton = addButton(buttons, tr("Replace"));
    m_replaceAllButton = addButton(buttons, tr("Replace All"));
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    m_tabWidget->addTab(m_replacePage, tr("Replace"));
}

void NVRFindReplaceDialog::setupConnections()
{
    // Return in a find field presses the page's default button, Find Next;
    // a second connection to returnPressed would search twice.
    for (QPushButton* button : {m_findPreviousButton, m_findAllButton, m_replaceButton,
                                m_replaceAllButton}) {
        button->setAutoDefault(false);
    }
    // The Find page is the one shown at first; onTabChanged() hands the default over when the page
    // changes.
    m_findNextButton->setDefault(true);
    connect(m_findNextButton, &QPushButton::clicked, this, &NVRFindReplaceDialog::onFindNext);
    connect(m_replaceFindNextButton, &QPushButton::clicked, this,
            &NVRFindReplaceDialog::onReplaceFindNext);
    connect(m_findPreviousButton, &QPushButton::clicked, this,
            &NVRFindReplaceDialog::onFindPrevious);
    connect(m_findAllButton, &QPushButton::clicked, this, &NVRFindReplaceDialog::onFindAll);
    connect(m_replaceButton, &QPushButton::clicked, this, &NVRFindReplaceDialog::onReplace);
    connect(m_replaceAllButton, &QPushButton::clicked, this, &NVRFindReplaceDialog::onReplaceAll);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &NVRFindReplaceDialog::onTabChanged);
    mirror(m_findEdit, m_replaceFindEdit);
    mirror(m_findCaseCheck, m_replaceCaseCheck);
    mirror(m_findWordCheck, m_replaceWordCheck);
    mirror(m_findRegexCheck, m_replaceRegexCheck);
}

void NVRFindReplaceDialog::setEditor(QPlainTextEdit* editor)
{
    // Null is allowed: the slots then warn through hasEditor() and do nothing else.
    m_editor = editor;
}

void NVRFindReplaceDialog::showWithEditor(int tab)
{
    // Any value other than 1 opens the Find page.
    m_tabWidget->setCurrentIndex(tab == 1 ? 1 : 0);
    if (m_editor) {
        const QString selected = m_editor->textCursor().selectedText();
        // A selection over several lines holds paragraph separators.
        if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator)
            && !selected.contains(QLatin1Char('\n')))
            m_findEdit->setText(selected);
    }
    show();
    raise();
    activateWindow();
    // The focus is set here as well as in onTabChanged(), which does not run when the requested
    // tab was already the current one. Selecting the whole text lets the user type over it.
    QLineEdit* field = tab == 1 ? m_replaceFindEdit : m_findEdit;
    field->setFocus();
    field->selectAll();
}

bool NVRFindReplaceDialog::currentPageIsFind() const
{
    return m_tabWidget->currentIndex() == 0;
}

QString NVRFindReplaceDialog::searchText() const
{
    return currentPageIsFind() ? m_findEdit->text() : m_replaceFindEdit->text();
}

bool NVRFindReplaceDialog::useRegex() const
{
    return (currentPageIsFind() ? m_findRegexCheck : m_replaceRegexCheck)->isChecked();
}

QTextDocument::FindFlags NVRFindReplaceDialog::findFlags(bool forward) const
{
    const bool find = currentPageIsFind();
    QTextDocument::FindFlags flags;
    if ((find ? m_findCaseCheck : m_replaceCaseCheck)->isChecked())
        flags |= QTextDocument::FindCaseSensitively;
    if ((find ? m_findWordCheck : m_replaceWordCheck)->isChecked())
        flags |= QTextDocument::FindWholeWords;
    if (!forward)
        flags |= QTextDocument::FindBackward;
    return flags;
}

bool NVRFindReplaceDialog::hasEditor(const QString& title)
{
    if (m_editor)
        return true;
    QMessageBox::warning(this, title, tr("No active editor"), QMessageBox::Ok);
    return false;
}

// Only checks and reports; search() builds its own pattern from the same text. Plain-text searches
// pass at once, since characters such as "(" have no special meaning there.
bool NVRFindReplaceDialog::patternIsValid(const QString& title)
{
    if (!useRegex())
        return true;
    const QRegularExpression pattern(searchText());
    if (pattern.isValid())
        return true;
    QMessageBox::warning(this, title,
                         tr("Invalid regular expression: %1").arg(pattern.errorString()),
                         QMessageBox::Ok);
    return false;
}

// The editor must be set, so callers go through hasEditor() first. When `from` has a selection,
// the lookup goes on after its end, or before its start when searching backward, so passing the
// last match in yields the next one.
QTextCursor NVRFindReplaceDialog::search(const QTextCursor& from, bool forward) const
{
    QTextDocument* document = m_editor->document();
    const QTextDocument::FindFlags flags = findFlags(forward);
    if (!useRegex())
        return document->find(searchText(), from, flags);
    QRegularExpression pattern(searchText());
    if (!(flags & QTextDocument::FindCaseSensitively))
        pattern.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
    if (!pattern.isValid())
        return QTextCursor();
    QTextCursor cursor = from;
    // The highest position a cursor can take: "abc" counts 4 characters with the closing paragraph
    // separator, so last is 3. For the pattern x* in "abx", the empty matches at 0 and 1 are
    // stepped over and the "x" at 2 is returned; in "ab" the step from 2 to 3 passes last and ends
    // the search.
    const int last = document->characterCount() - 1;
    for (;;) {
        const QTextCursor found = document->find(pattern, cursor, flags);
        if (found.isNull() || found.hasSelection())
            return found;
        // An empty match would be found again at the same place for ever:
        // step over it and search on.
        const int next = found.position() + (forward ? 1 : -1);
        if (next < 0 || next > last)
            return QTextCursor();
        // A fresh cursor carries no selection, so the next lookup starts exactly at `next`.
        cursor = QTextCursor(document);
        cursor.setPosition(next);
    }
}

// Returns true only when a match has been selected in the editor. An empty search text returns
// false without a message.
bool NVRFindReplaceDialog::findText(bool forward)
{
    if (!hasEditor(tr("Find")))
        return false;
    const QString text = searchText();
    if (text.isEmpty() || !patternIsValid(tr("Find")))
        return false;
    QTextCursor found = search(m_editor->textCursor(), forward);
    if (found.isNull()) {
        // The second search covers the whole document, so a sole match that is already selected is
        // found again. The caret is moved before that search and stays at the start or end of the
        // document if nothing matches.
        QTextCursor restart(m_editor->document());
        restart.movePosition(forward ? QTextCursor::Start : QTextCursor::End);
        m_editor->setTextCursor(restart);
        found = search(restart, forward);
    }
    if (found.isNull()) {
        QMessageBox::information(this, tr("Find"), tr("Cannot find '%1'").arg(text),
                                 QMessageBox::Ok);
        return false;
    }
    m_editor->setTextCursor(found);
    return true;
}

void NVRFindReplaceDialog::onFindNext()
{
    findText(true);
}

void NVRFindReplaceDialog::onFindPrevious()
{
    findText(false);
}

void NVRFindReplaceDialog::onReplaceFindNext()
{
    findText(true);
}

void NVRFindReplaceDialog::onFindAll()
{
    if (!hasEditor(tr("Find")))
        return;
    if (m_findEdit->text().isEmpty() || !patternIsValid(tr("Find")))
        return;
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat mark;
    mark.setBackground(QColor(Qt::yellow).lighter(120));
    // A cursor of its own leaves the user's caret and selection alone. Each match is the start of
    // the next lookup, so matches do not overlap: "aa" in "aaaa" is counted twice, at 0 and 2. The
    // count check keeps a text with huge numbers of matches from running on.
    QTextCursor cursor(m_editor->document());
    int count = 0;
    while (count <= kMaxMatches) {
        cursor = search(cursor, true);
        if (cursor.isNull())
            break;
        marks.append(QTextEdit::ExtraSelection{cursor, mark});
        ++count;
    }
    // A code editor takes the marks through its own setter; for any other editor they replace its
    // whole list of extra selections, so an empty result clears earlier marks.
    if (auto* code = qobject_cast<NVRCodeEditor*>(m_editor.data()))
        code->setSearchHighlights(marks);
    else
        m_editor->setExtraSelections(marks);
    QMessageBox::information(this, tr("Find All"), tr("Found %n occurrence(s)", nullptr, count),
                             QMessageBox::Ok);
}

void NVRFindReplaceDialog::onReplace()
{
    if (!hasEditor(tr("Replace")))
        return;
    const QString text = m_replaceFindEdit->text();
    if (text.isEmpty())
        return;
    QTextCursor cursor = m_editor->textCursor();
    const QString selected = cursor.selectedText();
    const Qt::CaseSensitivity cs =
        m_replaceCaseCheck->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Text is replaced only if the selection equals the search text. With a plain "foo" ahead of
    // the caret, the first press just selects it; the second replaces it and selects the next one.
    if (cursor.hasSelection() && selected.compare(text, cs) == 0) {
        cursor.insertText(m_replaceEdit->text());
        m_editor->setTextCursor(cursor);
    }
    findText(true);
}

void NVRFindReplaceDialog::onReplaceAll()
{
    if (!hasEditor(tr("Replace")))
        return;
    if (m_replaceFindEdit->text().isEmpty() || !patternIsValid(tr("Replace")))
        return;
    const QString replacement = m_replaceEdit->text();
    QTextCursor cursor(m_editor->document());
    // An edit block belongs to the document, so the insertions made through other cursors join it
    // and one undo takes them all back. Each way out of the loop must reach endEditBlock(), or the
    // block stays open.
    QTextCursor undoStep(m_editor->document());
    undoStep.beginEditBlock();
    int count = 0;
    while (count <= kMaxMatches) {
        QTextCursor found = search(cursor, true);
        if (found.isNull())
            break;
        found.insertText(replacement);
        // After the insertion the cursor stands behind the new text, which is therefore not
        // searched again: replacing "a" by "aa" in "aba" gives "aabaa" after two steps instead of
        // growing without end. The replacement is inserted as typed, for regular expressions too.
        cursor = found;
        ++count;
    }
    undoStep.endEditBlock();
    // `cursor` is never assigned a null result, so it is still valid here: behind the last
    // replacement, or at the start of the document if there was none.
    m_editor->setTextCursor(cursor);
    QMessageBox::information(this, tr("Replace All"),
                             tr("Replaced %n occurrence(s)", nullptr, count), QMessageBox::Ok);
}

// Runs for clicks on a tab and for the index change in showWithEditor().
void NVRFindReplaceDialog::onTabChanged(int index)
{
    // Only a visible default button answers Return.
    (index != 0 ? m_replaceFindNextButton : m_findNextButton)->setDefault(true);
    (index != 0 ? m_replaceFindEdit : m_findEdit)->setFocus();
}
