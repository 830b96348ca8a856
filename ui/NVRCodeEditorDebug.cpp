/*
 * Adds breakpoints, the paused line and exception marks to the code editor and keeps them in step
 * with a debugger. Lines count from 0 in this class and from 1 in the debugger, dialogs and
 * signals, so each crossing adds or subtracts 1. User actions call the debugger, whose signals
 * update a set of marked lines and a table of breakpoint records by id. Any change ends in
 * repaintMarkers(), and paintMarkers() draws from that state. Debugger events that carry a file
 * path are used only when it matches this editor's own.
 */
#include "ui/NVRCodeEditorDebug.h"

#include "ui/editor/ConditionalBreakpointDialog.h"
#include "ui/editor/DebugMarkerOverlay.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QVariant>

NVRCodeEditorDebug::NVRCodeEditorDebug(QWidget* parent) : NVRCodeEditor(parent)
{
    setAcceptDrops(true);
    // Created before the margin update and placeOverlay(), as resizing reaches the overlay through
    // resizeEvent().
    m_overlay = new DebugMarkerOverlay(this);
    setupActions();
    // The base constructor could only reserve its own gutter; from here on leftMargin() resolves
    // to this class.
    updateLineNumberAreaWidth();
    placeOverlay();
}

NVRCodeEditorDebug::~NVRCodeEditorDebug()
{
    // Cut while this object is still whole, so no debugger signal reaches an editor being
    // destroyed.
    if (m_debugger)
        m_debugger->disconnect(this);
}

QString NVRCodeEditorDebug::filePath() const
{
    // The path is a dynamic property set from outside; an editor without one has an empty path.
    return property("filePath").toString();
}

QString NVRCodeEditorDebug::absoluteFilePath() const
{
    const QString path = filePath();
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

bool NVRCodeEditorDebug::isOwnFile(const QString& path) const
{
    const QString own = filePath();
    if (own.isEmpty() || path.isEmpty())
        return false;
    // Both sides are made absolute, so "a.py" matches "/w/a.py" when the working directory is /w.
    // An editor without a path matches no file.
    return QFileInfo(path).absoluteFilePath() == QFileInfo(own).absoluteFilePath();
}

void NVRCodeEditorDebug::setupActions()
{
    // F9 runs the selection in the main window; one key, one action.
    m_toggleAction = new QAction(this);
    m_toggleAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+F9")));
    // The shortcut works only in the editor that has the focus, so several open editors do not
    // compete for the key.
    m_toggleAction->setShortcutContext(Qt::WidgetShortcut);
    // A shortcut is active only once its action belongs to a widget. The two actions without a
    // shortcut are just menu entries and need no such step.
    addAction(m_toggleAction);
    connect(m_toggleAction, &QAction::triggered, this, &NVRCodeEditorDebug::onToggleBreakpoint);

    m_conditionalAction = new QAction(this);
    connect(m_conditionalAction, &QAction::triggered, this,
            &NVRCodeEditorDebug::onAddConditionalBreakpoint);

    m_runToCursorAction = new QAction(this);
    m_runToCursorAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+F10")));
    m_runToCursorAction->setShortcutContext(Qt::WidgetShortcut);
    addAction(m_runToCursorAction);
    connect(m_runToCursorAction, &QAction::triggered, this, &NVRCodeEditorDebug::onRunToCursor);

    m_setNextStatementAction = new QAction(this);
    connect(m_setNextStatementAction, &QAction::triggered, this,
            &NVRCodeEditorDebug::onSetNextStatement);
    retranslateActions();
}

// Again on every language change: the context menu shows these texts.
void NVRCodeEditorDebug::retranslateActions()
{
    m_toggleAction->setText(tr("Toggle Breakpoint"));
    m_conditionalAction->setText(tr("Conditional Breakpoint..."));
    m_runToCursorAction->setText(tr("Run to Cursor"));
    m_setNextStatementAction->setText(tr("Set Next Statement"));
}

void NVRCodeEditorDebug::setDebugger(NVRDebugger* debugger)
{
    // The old debugger is let go first, so two never feed the same markers. Passing null ends
    // after that.
    if (m_debugger)
        m_debugger->disconnect(this);
    m_debugger = debugger;
    if (!debugger)
        return;
    connect(debugger, &NVRDebugger::stateChanged, this, &NVRCodeEditorDebug::onDebugStateChanged);
    connect(debugger, &NVRDebugger::executionPaused, this, &NVRCodeEditorDebug::onExecutionPaused);
    connect(debugger, &NVRDebugger::breakpointAdded, this, &NVRCodeEditorDebug::onBreakpointAdded);
    connect(debugger, &NVRDebugger::breakpointRemoved, this,
            &NVRCodeEditorDebug::onBreakpointRemoved);
    connect(debugger, &NVRDebugger::exceptionOccurred, this,
            &NVRCodeEditorDebug::onExceptionOccurred);
    // Fetches the breakpoints that were set before the signals were connected.
    syncBreakpoints();
}

void NVRCodeEditorDebug::syncBreakpoints()
{
    if (!m_debugger)
        return;
    const QList<NVRDebugger::Breakpoint> all = m_debugger->getBreakpoints();
    m_breakpointLines.clear();
    m_breakpoints.clear();
    for (const NVRDebugger::Breakpoint& bp : all) {
        if (!isOwnFile(bp.filePath))
            continue;
        m_breakpointLines.insert(bp.line - 1);
        m_breakpoints.insert(bp.id, bp);
    }
    repaintMarkers();
}

void NVRCodeEditorDebug::toggleBreakpoint(int line)
{
    if (m_breakpointLines.contains(line)) {
        removeBreakpoint(line);
        return;
    }
    if (!m_debugger)
        return;
    // Marked before the call and taken back if the debugger refuses with a negative id. Should
    // breakpointAdded arrive during the call, it inserts the same line again, which a set absorbs.
    m_breakpointLines.insert(line);
    if (m_debugger->addBreakpoint(absoluteFilePath(), line + 1) < 0) {
        m_breakpointLines.remove(line);
        return;
    }
    repaintMarkers();
    Q_EMIT breakpointToggled(filePath(), line + 1);
}

void NVRCodeEditorDebug::removeBreakpoint(int line)
{
    if (!m_breakpointLines.contains(line) || !m_debugger)
        return;
    m_breakpointLines.remove(line);
    m_debugger->removeBreakpointAt(absoluteFilePath(), line + 1);
    // The search starts after the debugger call, because onBreakpointRemoved() may already have
    // erased the record by then. In that case the loop finds nothing.
    for (auto it = m_breakpoints.begin(); it != m_breakpoints.end();) {
        if (it->line == line + 1)
            it = m_breakpoints.erase(it);
        else
            ++it;
    }
    repaintMarkers();
    Q_EMIT breakpointToggled(filePath(), line + 1);
}

void NVRCodeEditorDebug::onToggleBreakpoint()
{
    if (!offersBreakpoints())
        return;
    toggleBreakpoint(textCursor().blockNumber());
}

void NVRCodeEditorDebug::onRunToCursor()
{
    // Only a request; whoever handles the signal performs the step.
    Q_EMIT debugActionRequested(QStringLiteral("runToCursor"), textCursor().blockNumber() + 1);
}

void NVRCodeEditorDebug::onSetNextStatement()
{
    Q_EMIT debugActionRequested(QStringLiteral("setNextStatement"), textCursor().blockNumber() + 1);
}

void NVRCodeEditorDebug::onAddConditionalBreakpoint()
{
    if (!offersBreakpoints())
        return;
    // Counted from 1 for the dialog and the debugger; the set of marked lines takes lineNumber -
    // 1.
    const int lineNumber = textCursor().blockNumber() + 1;
    ConditionalBreakpointDialog dialog(lineNumber, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString condition = dialog.condition();
    QString text = condition;
    if (condition.isEmpty()) {
        if (!dialog.isLogPoint() || dialog.logMessage().isEmpty())
            return;
        text = dialog.logMessage();
    } else if (m_breakpointLines.contains(lineNumber - 1)) {
        // A line that already has a breakpoint is not given a condition on top of it.
        return;
    }
    if (!m_debugger)
        return;
    m_breakpointLines.insert(lineNumber - 1);
    if (m_debugger->addConditionalBreakpoint(absoluteFilePath(), lineNumber, text) < 0)
        m_breakpointLines.remove(lineNumber - 1);
    repaintMarkers();
}

void NVRCodeEditorDebug::onBreakpointAdded(const NVRDebugger::Breakpoint& breakpoint)
{
    // The debugger also reports breakpoints of other files.
    if (!isOwnFile(breakpoint.filePath))
        return;
    m_breakpointLines.insert(breakpoint.line - 1);
    m_breakpoints.insert(breakpoint.id, breakpoint);
    repaintMarkers();
}

void NVRCodeEditorDebug::onBreakpointRemoved(int breakpointId)
{
    const auto it = m_breakpoints.find(breakpointId);
    // An unknown id belongs to another file or was already erased by removeBreakpoint().
    if (it == m_breakpoints.end())
        return;
    // The line is read from the record, so this must come before the erase.
    m_breakpointLines.remove(it->line - 1);
    m_breakpoints.erase(it);
    repaintMarkers();
}

void NVRCodeEditorDebug::onExceptionOccurred(const QString& exceptionType, const QString& message,
                                             int lineNumber)
{
    m_exceptionLines.insert(lineNumber - 1, exceptionType + QStringLiteral(": ") + message);
    repaintMarkers();
}

void NVRCodeEditorDebug::onExecutionPaused(const QString&, int lineNumber, const QString& filePath)
{
    if (isOwnFile(filePath))
        highlightLine(lineNumber);
}

void NVRCodeEditorDebug::onDebugStateChanged(NVRDebugger::DebugState newState,
                                             NVRDebugger::DebugState)
{
    const bool paused = newState == NVRDebugger::Paused;
    m_runToCursorAction->setEnabled(paused);
    m_setNextStatementAction->setEnabled(paused);
    // The end of a session clears the paused line and the exception marks; breakpoints stay. While
    // the program runs on, the last paused line remains marked until the next pause.
    if (newState == NVRDebugger::NotStarted || newState == NVRDebugger::Stopped) {
        m_currentLine = -1;
        m_showCurrentLine = false;
        m_exceptionLines.clear();
        repaintMarkers();
    }
}

void NVRCodeEditorDebug::highlightLine(int lineNumber)
{
    clearCurrentLine();
    m_currentLine = lineNumber - 1;
    m_showCurrentLine = true;
    repaintMarkers();
    // A line number below 1 gives a negative index: nothing is marked and the text cursor stays
    // where it is.
    if (m_currentLine < 0)
        return;
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, m_currentLine);
    // Moves the user's own cursor, which also brings the line into view.
    setTextCursor(cursor);
    ensureCursorVisible();
    // Scrolling may have shifted the text, and the overlay has to follow it.
    repaintMarkers();
}

void NVRCodeEditorDebug::clearCurrentLine()
{
    m_currentLine = -1;
    m_showCurrentLine = false;
    repaintMarkers();
}

void NVRCodeEditorDebug::clearExceptionMarkers()
{
    m_exceptionLines.clear();
    repaintMarkers();
}

// Expects y measured from the top of the contents rectangle and returns -1 below the last block.
int NVRCodeEditorDebug::lineAtY(int y) const
{
    QTextBlock block = firstVisibleBlock();
    const int offset = viewportMargins().top();
    int top = offset + qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    while (block.isValid() && top <= height()) {
        // Both edges count, so a shared edge belongs to the upper line: with a first line from 0
        // to 17, y = 17 still gives that line.
        if (top <= y && y <= bottom)
            return block.blockNumber();
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
    }
    return -1;
}

QRect NVRCodeEditorDebug::lineRect(int line) const
{
    const QTextBlock block = document()->findBlockByLineNumber(line);
    // A mark can outlive its line when text is deleted; callers test for the empty rectangle and
    // skip it.
    if (!block.isValid())
        return QRect();
    const QMargins margins = viewportMargins();
    const int top =
        margins.top() + qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    return QRect(margins.left(), top, width() - margins.left() - margins.right(),
                 qRound(blockBoundingRect(block).height()));
}

bool NVRCodeEditorDebug::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateActions();
    // Presses on the band reach the scroll area itself, which would drop them.
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Taken relative to the contents rectangle, the same origin that mousePressEvent() uses,
        // so both routes can share handleMarginPress().
        const QPoint pos = mouse->position().toPoint() - contentsRect().topLeft();
        if (mouse->button() == Qt::LeftButton && handleMarginPress(pos))
            return true;
    }
    return NVRCodeEditor::event(event);
}

void NVRCodeEditorDebug::mousePressEvent(QMouseEvent* event)
{
    // Positions here are relative to the viewport, which starts right of the margin, so they are
    // mapped to the editor first.
    const QPoint editorPos =
        viewport()->mapTo(this, event->position().toPoint()) - contentsRect().topLeft();
    if (event->button() == Qt::LeftButton && handleMarginPress(editorPos))
        return;
    NVRCodeEditor::mousePressEvent(event);
}

bool NVRCodeEditorDebug::handleMarginPress(const QPoint& editorPos)
{
    const int gutter = lineNumberAreaWidth();
    // The band begins where the line numbers end: with a 24-pixel gutter, at x = 24. False hands
    // the press back for normal handling, as does a press below the last line.
    if (editorPos.x() < gutter || editorPos.x() > gutter + kMarginWidth)
        return false;
    const int line = lineAtY(editorPos.y());
    if (line < 0 || !offersBreakpoints())
        return false;
    toggleBreakpoint(line);
    return true;
}

void NVRCodeEditorDebug::resizeEvent(QResizeEvent* event)
{
    // The base class places the gutter first; the margin and the overlay then follow the new size.
    NVRCodeEditor::resizeEvent(event);
    updateLineNumberAreaWidth();
    placeOverlay();
}

void NVRCodeEditorDebug::placeOverlay()
{
    // The overlay spans gutter, band and text, and is raised so the marks lie above all of them.
    m_overlay->setGeometry(contentsRect());
    m_overlay->raise();
}

void NVRCodeEditorDebug::repaintMarkers()
{
    viewport()->update();
    m_overlay->update();
}

QMenu* NVRCodeEditorDebug::createContextMenu(const QPoint& pos)
{
    QMenu* menu = NVRCodeEditor::createContextMenu(pos);
    // The click is converted from viewport to contents coordinates, as lineAtY() expects.
    const int line = lineAtY(viewport()->mapTo(this, pos).y() - contentsRect().top());
    if (line >= 0 && offersBreakpoints()) {
        menu->addSeparator();
        if (m_breakpointLines.contains(line)) {
            // The line is captured by value, since the entry is triggered after this method has
            // returned.
            menu->addAction(tr("Remove Breakpoint"), this, [this, line] { removeBreakpoint(line); });
        } else {
            menu->addAction(m_toggleAction);
            menu->addAction(m_conditionalAction);
        }
    }
    if (m_debugger && m_debugger->getState() == NVRDebugger::Paused) {
        menu->addSeparator();
        // These actions belong to the editor, so they outlive the menu, which its caller deletes.
        menu->addAction(m_runToCursorAction);
        menu->addAction(m_setNextStatementAction);
    }
    return menu;
}

QColor NVRCodeEditorDebug::breakpointFill(int line) const
{
    for (const NVRDebugger::Breakpoint& bp : m_breakpoints) {
        if (bp.line != line + 1)
            continue;
        // Disabled is tested first, so a disabled breakpoint is gray whether verified or not. An
        // enabled one that is not verified is yellow.
        if (!bp.enabled)
            return QColor(150, 150, 150);
        return bp.verified ? m_breakpointColor : QColor(220, 220, 50);
    }
    // A marked line may have no record yet, for instance while the debugger is still adding it.
    return m_breakpointColor;
}

void NVRCodeEditorDebug::paintMarkers(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Later marks cover earlier ones, so exception marks stay visible on top of the paused line's
    // background.
    paintBreakpoints(painter);
    paintCurrentLine(painter);
    paintExceptionMarkers(painter);
}

namespace {

void drawSymbol(QPainter& painter, const QRect& circle, const QString& symbol)
{
    // Leaves the painter's pen white; the drawing code sets its own pen before each shape.
    painter.setPen(QPen(Qt::white, 2));
    painter.drawText(circle, Qt::AlignCenter, symbol);
}

} // namespace

void NVRCodeEditorDebug::paintBreakpoints(QPainter& painter)
{
    if (m_breakpointLines.isEmpty())
        return;
    const int gutter = lineNumberAreaWidth();
    const int offset = viewportMargins().top();
    // Blocks below the viewport are not visited, so the cost depends on the visible lines and not
    // on the file's length.
    const int limit = viewport()->geometry().bottom();
    QTextBlock block = firstVisibleBlock();
    int top = offset + qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    while (block.isValid() && top <= limit) {
        const int number = block.blockNumber();
        if (block.isVisible() && m_breakpointLines.contains(number)) {
            // With a 24-pixel gutter the circle covers x from 26 to 37, inside the band.
            const QRect circle(gutter + 2, top + 2, 12, 12);
            painter.setPen(QPen(QColor(100, 0, 0), 1));
            painter.setBrush(breakpointFill(number));
            painter.drawEllipse(circle);
            // The question mark appears as soon as one record on this line has a condition.
            const bool conditional = std::any_of(
                m_breakpoints.cbegin(), m_breakpoints.cend(), [number](const auto& bp) {
                    return bp.line == number + 1 && !bp.condition.isEmpty();
                });
            if (conditional)
                drawSymbol(painter, circle, QStringLiteral("?"));
        }
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
    }
}

void NVRCodeEditorDebug::paintCurrentLine(QPainter& painter)
{
    if (!m_showCurrentLine || m_currentLine < 0
        || !document()->findBlockByNumber(m_currentLine).isValid())
        return;
    const QRect rect = lineRect(m_currentLine);
    if (!rect.isValid())
        return;
    painter.fillRect(rect, m_currentLineColor);
    const int gutter = lineNumberAreaWidth();
    // The arrow's tip sits at half the line's height: for a top of 34 and a height of 17, mid is
    // 42 and the arrow spans 37 to 47.
    const int mid = rect.top() + rect.height() / 2;
    QPainterPath arrow;
    arrow.setFillRule(Qt::OddEvenFill);
    // Starts right of the breakpoint circle, which ends at gutter + 13, so both can be seen on one
    // line.
    arrow.moveTo(gutter + 16, mid - 5);
    arrow.lineTo(gutter + 26, mid);
    arrow.lineTo(gutter + 16, mid + 5);
    arrow.closeSubpath();
    painter.setPen(QPen(QColor(0, 100, 0), 1));
    painter.setBrush(m_currentLineArrowColor);
    painter.drawPath(arrow);
}

void NVRCodeEditorDebug::paintExceptionMarkers(QPainter& painter)
{
    for (auto it = m_exceptionLines.cbegin(); it != m_exceptionLines.cend(); ++it) {
        const QRect rect = lineRect(it.key());
        if (!rect.isValid())
            continue;
        painter.setPen(QPen(m_exceptionColor, 2, Qt::DotLine));
        painter.drawLine(rect.left(), rect.bottom() - 1, rect.right(), rect.bottom() - 1);
        // Placed at the left edge, over the line number and outside the band, so a breakpoint on
        // the same line is not covered.
        const QRect circle(2, rect.top() + 2, 12, 12);
        painter.setPen(QPen(QColor(200, 0, 0), 1));
        painter.setBrush(m_exceptionColor);
        painter.drawEllipse(circle);
        drawSymbol(painter, circle, QStringLiteral("!"));
    }
}
