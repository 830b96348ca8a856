/*
 * Handles the keys of the input field: Enter emits the text, Up and Down walk a bounded recall
 * list, Tab completes a word, and Control combinations are tried before the other keys. A walk is
 * held in m_historyIndex, which is -1 when none is under way, and m_recallPrefix, the text it
 * started from. Enter neither records nor clears the line; that is left to the receiver of
 * commandSubmitted(), with addHistoryEntry() storing a line and ending the walk.
 */
#include "ui/ConsoleLineEdit.h"

#include "ui/UiServices.h"

#include <QKeyEvent>

#include <limits>

ConsoleLineEdit::ConsoleLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // QLineEdit cuts at 32767 characters by default; a pasted long line
    // must reach the session whole.
    setMaxLength(std::numeric_limits<int>::max());
}

void ConsoleLineEdit::addHistoryEntry(const QString& line)
{
    const QString entry = line.trimmed();
    // Only a repeat of the latest entry is dropped: a, a is stored once, but a, b, a keeps all
    // three.
    if (!entry.isEmpty() && (m_history.isEmpty() || m_history.last() != entry)) {
        m_history.append(entry);
        while (m_history.size() > MaxHistory)
            m_history.removeFirst();
        saveHistory();
    }
    m_historyIndex = -1;
}

void ConsoleLineEdit::setHistory(const QStringList& history)
{
    m_history = history;
    while (m_history.size() > MaxHistory)
        m_history.removeFirst();
    m_historyIndex = -1;
}

void ConsoleLineEdit::setSettingsManager(NVRSettingsManager* settings)
{
    m_settingsManager = settings;
}

void ConsoleLineEdit::saveHistory()
{
    if (m_settingsManager)
        UiServices::saveRecallList(m_settingsManager, m_history);
}

bool ConsoleLineEdit::handleControlKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_A:
        selectAll();
        return true;
    case Qt::Key_C:
        // With a selection Control+C copies; without one it discards the typed line and asks for
        // an interrupt.
        if (hasSelectedText()) {
            copy();
        } else {
            clear();
            Q_EMIT interruptRequested();
        }
        return true;
    case Qt::Key_V:
        paste();
        return true;
    case Qt::Key_X:
        if (hasSelectedText())
            cut();
        return true;
    default:
        return false;
    }
}

// Recall walks the entries that start with what was typed before the first
// Up; an empty line walks them all. A recalled line the user has changed
// starts a new walk from what it now says.
void ConsoleLineEdit::recallOlder()
{
    if (m_history.isEmpty())
        return;
    // Text that differs from the recalled entry means the user edited it, so it becomes the new
    // prefix.
    if (m_historyIndex != -1 && text() != m_history.value(m_historyIndex))
        m_historyIndex = -1;
    if (m_historyIndex == -1)
        m_recallPrefix = text();
    // A new walk starts at the newest entry. With the entries "x = 1", "plot(x)", "x = 2" and "x"
    // typed, the first Up finds index 2, the second skips to 0, and a third changes nothing.
    const int from = m_historyIndex == -1 ? m_history.size() - 1 : m_historyIndex - 1;
    for (int i = from; i >= 0; --i) {
        if (m_history.at(i).startsWith(m_recallPrefix)) {
            m_historyIndex = i;
            setText(m_history.at(i));
            return;
        }
    }
}

void ConsoleLineEdit::recallNewer()
{
    // Editing a recalled line ends the walk, so Down then leaves the edit alone.
    if (m_historyIndex != -1 && text() != m_history.value(m_historyIndex))
        m_historyIndex = -1;
    if (m_history.isEmpty() || m_historyIndex == -1)
        return;
    for (int i = m_historyIndex + 1; i < m_history.size(); ++i) {
        if (m_history.at(i).startsWith(m_recallPrefix)) {
            m_historyIndex = i;
            setText(m_history.at(i));
            return;
        }
    }
    // Past the newest match the walk ends and the text typed before it comes back.
    m_historyIndex = -1;
    setText(m_recallPrefix);
}

bool ConsoleLineEdit::complete()
{
    const QString before = text().left(cursorPosition());
    int start = before.size();
    while (start > 0 && (before.at(start - 1).isLetterOrNumber() || before.at(start - 1) == QLatin1Char('_')))
        --start;
    const QString word = before.mid(start);
    // A word that begins with a digit or an underscore is not completed.
    if (word.isEmpty() || !word.at(0).isLetter() || !m_completionNames)
        return false;
    QStringList matches;
    for (const QString& name : m_completionNames())
        if (name.startsWith(word) && !matches.contains(name))
            matches << name;
    if (matches.isEmpty())
        return false;
    matches.sort();
    // Shortens the first match until all share it. For "li" with "line" and "linspace" this gives
    // "lin", which is inserted; the next Tab gains nothing and lists both. The loop stops at the
    // latest at the typed word, which every match starts with.
    QString common = matches.first();
    for (const QString& m : std::as_const(matches))
        while (!m.startsWith(common))
            common.chop(1);
    if (common.size() <= word.size()) {
        Q_EMIT completionsListed(matches);
        return false;
    }
    // Read before setText(), which moves the cursor to the end.
    const int at = cursorPosition();
    setText(text().left(start) + common + text().mid(at));
    setCursorPosition(start + common.size());
    return true;
}

// Tab completes instead of moving the focus.
bool ConsoleLineEdit::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Caught here because QWidget::event() uses Tab to change the focus before keyPressEvent()
        // sees it. The key is consumed even when nothing was completed.
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            complete();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void ConsoleLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Control keys that handleControlKey() does not know fall through to the switch below.
    if ((event->modifiers() & Qt::ControlModifier) && handleControlKey(event))
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT commandSubmitted(text());
        return;
    case Qt::Key_Up:
        recallOlder();
        return;
    case Qt::Key_Down:
        recallNewer();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}
