/*
 * Turns a plain text edit into an output area that can be selected and copied from but not typed
 * into. A key press meets the object's own event filter first, which takes Ctrl+A; what it passes
 * on reaches keyPressEvent, where select-all, copy and the navigation keys act and other keys are
 * ignored. The constructor also rewires repainting on the layout of the document the edit starts
 * with, so a document set later would need the same step.
 */
#include "ui/ConsoleOutputEdit.h"
#include "base/LogCategories.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QShortcut>

ConsoleOutputEdit::ConsoleOutputEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // setReadOnly puts interaction flags of its own in place, so these must come after it or
    // selecting by keyboard is lost.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                            | Qt::LinksAccessibleByMouse);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setFocusPolicy(Qt::ClickFocus);
    installEventFilter(this);
    auto* selectAllShortcut = new QShortcut(QKeySequence::SelectAll, this);
    selectAllShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(selectAllShortcut, &QShortcut::activated, this, &QPlainTextEdit::selectAll);
    // The text control lays out each paragraph the document announces only
    // to learn which rectangle to repaint; appended output repaints the
    // viewport, whose paint lays out just the paragraphs it shows.
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    disconnect(layout, &QAbstractTextDocumentLayout::updateBlock, nullptr, nullptr);
    connect(layout, &QAbstractTextDocumentLayout::updateBlock, viewport(), [this] { viewport()->update(); });
}

bool ConsoleOutputEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tests just the Ctrl bit, so Ctrl+Shift+A is taken here too; keyPressEvent below wants
        // Ctrl with no other modifier.
        if ((key->modifiers() & Qt::ControlModifier) && key->key() == Qt::Key_A) {
            selectAll();
            qCDebug(lcUi) << "Event filter caught Ctrl+A";
            return true;
        }
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

void ConsoleOutputEdit::keyPressEvent(QKeyEvent* event)
{
    const bool ctrlOnly = event->modifiers() == Qt::ControlModifier;
    if (event->matches(QKeySequence::SelectAll) || (ctrlOnly && event->key() == Qt::Key_A)) {
        selectAll();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy) || (ctrlOnly && event->key() == Qt::Key_C)) {
        copy();
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Left: case Qt::Key_Up:
    case Qt::Key_Right: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown:
        QPlainTextEdit::keyPressEvent(event);
        return;
    default:
        // An ignored key press goes on to the parent widget instead of ending here.
        event->ignore();
    }
}
