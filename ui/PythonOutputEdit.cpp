/*
 * Sets up a read-only, fixed-width text area for console output and lets only the copy key act
 * inside it.
 */
#include "ui/PythonOutputEdit.h"

#include <QFontDatabase>
#include <QKeyEvent>

PythonOutputEdit::PythonOutputEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    setFont(font);
    setStyleSheet(QStringLiteral("QPlainTextEdit {    background-color: #fafcff;    color: #2e3436;"
                                 "    border: 1px solid #b3d9ff;    selection-background-color: #3465a4;}"));
    document()->setUndoRedoEnabled(false);
    // Beyond 1000 blocks the oldest are dropped, which bounds memory during long output.
    document()->setMaximumBlockCount(1000);
}

bool PythonOutputEdit::eventFilter(QObject* watched, QEvent* event)
{
    return QPlainTextEdit::eventFilter(watched, event);
}

void PythonOutputEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // An ignored key event goes on to the parent widget, so other keys are not swallowed here.
    event->ignore();
}
