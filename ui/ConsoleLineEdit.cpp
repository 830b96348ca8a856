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

void ConsoleLineEdit::recallOlder()
{
    if (m_history.isEmpty())
        return;
    if (m_historyIndex == -1)
        m_historyIndex = m_history.size() - 1;
    else if (m_historyIndex > 0)
        --m_historyIndex;
    setText(m_history.at(m_historyIndex));
}

void ConsoleLineEdit::recallNewer()
{
    if (m_history.isEmpty() || m_historyIndex == -1)
        return;
    if (m_historyIndex < m_history.size() - 1) {
        ++m_historyIndex;
        setText(m_history.at(m_historyIndex));
    } else {
        m_historyIndex = -1;
        clear();
    }
}

void ConsoleLineEdit::keyPressEvent(QKeyEvent* event)
{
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
