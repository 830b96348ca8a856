/*
 * Shows the debugger's state, variables, stack, breakpoints, evaluations and output, and turns
 * clicks into debugger calls. Data flows in a circle: a button or list calls the debugger, and the
 * debugger's signals come back to slots that redraw the widgets. Starting and changing a variable
 * are the exceptions, sent out as signals for the manager to carry out. m_state drives the buttons
 * and the state label, while m_callStack and m_watchExpressions run parallel to the rows of their
 * lists. Slots that refill a list connected to an action block its signals, so that a redraw is
 * not taken for user input.
 */
#include "debug/NVRDebugPanel.h"

#include "debug/BreakpointListItem.h"
#include "debug/StackFrameListItem.h"
#include "debug/VariableTreeItem.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTime>
#include <QTreeWidget>
#include <QCoreApplication>

namespace {

constexpr int kHistoryLimit = 20;
// The %1 takes the colour, so setStateText() can swap it without repeating the rest of the style.
const char* const kStateStyle = "QLabel { color: %1; font-weight: bold; padding: 4px; }";

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString now()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

NVRDebugPanel::NVRDebugPanel(QWidget* parent) : QWidget(parent)
{
    // Has to come first: the calls below use the widgets it creates. The last call in this
    // constructor gives the buttons and the label their starting look, as no debugger has reported
    // a state yet.
    m_ui.setup(this);
    setMinimumSize(300, 400);
    resize(400, 600);
    applyStyle();
    setupConnections();
    onDebugStateChanged(NVRDebugger::NotStarted, NVRDebugger::NotStarted);
}

void NVRDebugPanel::applyStyle()
{
    // Set on the panel, so it reaches every child widget. The state label gets a further style of
    // its own in setStateText().
    setStyleSheet(QStringLiteral(
        "QTabWidget::pane { border: 1px solid #c0c0c0; }"
        "QTabBar::tab { background: #e0e0e0; padding: 4px 8px; margin-right: 2px; }"
        "QTabBar::tab:selected { background: #ffffff; border-bottom: 2px solid #0078d4; }"
        "QPushButton { background: #f0f0f0; border: 1px solid #c0c0c0; padding: 4px 8px; border-radius: 3px; }"
        "QPushButton:hover { background: #e0e0e0; }"
        "QPushButton:pressed { background: #d0d0d0; }"
        "QPushButton:disabled { background: #f5f5f5; color: #a0a0a0; }"
        "QTreeWidget, QListWidget { alternate-background-color: #f8f8f8; selection-background-color: #0078d4; }"
        "QGroupBox { font-weight: bold; border: 1px solid #c0c0c0; border-radius: 3px; margin-top: 6px; padding-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; }"));
}

void NVRDebugPanel::setupConnections()
{
    connect(m_ui.startButton, &QPushButton::clicked, this, &NVRDebugPanel::onStartDebugging);
    connect(m_ui.stopButton, &QPushButton::clicked, this, &NVRDebugPanel::onStopDebugging);
    connect(m_ui.continueButton, &QPushButton::clicked, this, &NVRDebugPanel::onContinueExecution);
    connect(m_ui.pauseButton, &QPushButton::clicked, this, &NVRDebugPanel::onPauseExecution);
    connect(m_ui.stepOverButton, &QPushButton::clicked, this, &NVRDebugPanel::onStepOver);
    connect(m_ui.stepIntoButton, &QPushButton::clicked, this, &NVRDebugPanel::onStepInto);
    connect(m_ui.stepOutButton, &QPushButton::clicked, this, &NVRDebugPanel::onStepOut);
    connect(m_ui.restartButton, &QPushButton::clicked, this, &NVRDebugPanel::onRestart);
    connect(m_ui.watchAddButton, &QPushButton::clicked, this, &NVRDebugPanel::onWatchExpressionAdded);
    connect(m_ui.watchInput, &QLineEdit::returnPressed, this, &NVRDebugPanel::onWatchExpressionAdded);
    connect(m_ui.watchRemoveButton, &QPushButton::clicked, this,
            &NVRDebugPanel::onWatchExpressionRemoved);
    connect(m_ui.variablesTree, &QTreeWidget::itemDoubleClicked, this,
            &NVRDebugPanel::onVariableDoubleClicked);
    connect(m_ui.frameList, &QListWidget::currentRowChanged, this,
            &NVRDebugPanel::onStackFrameSelectionChanged);
    // Sent for a change made in code as well as for a click, which is why the methods that fill
    // this list block its signals.
    connect(m_ui.breakpointList, &QListWidget::itemChanged, this, &NVRDebugPanel::onBreakpointItemChanged);
    // Qt sends this signal only while the list's context menu policy is Qt::CustomContextMenu.
    connect(m_ui.breakpointList, &QListWidget::customContextMenuRequested, this,
            &NVRDebugPanel::onBreakpointContextMenu);
    connect(m_ui.removeBreakpointButton, &QPushButton::clicked, this,
            &NVRDebugPanel::removeCurrentBreakpoint);
    connect(m_ui.removeAllBreakpointsButton, &QPushButton::clicked, this, [this] {
        if (m_debugger)
            m_debugger->clearAllBreakpoints();
    });
    // Flips the check box of the current breakpoint, which does the rest.
    connect(m_ui.toggleBreakpointButton, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = m_ui.breakpointList->currentItem())
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    connect(m_ui.evaluateButton, &QPushButton::clicked, this, &NVRDebugPanel::onEvaluateExpression);
    connect(m_ui.evaluateInput, &QLineEdit::returnPressed, this, &NVRDebugPanel::onEvaluateExpression);
    // Choosing an old expression copies it into the input without evaluating it. Any change of the
    // box's current text triggers this, so refilling the box needs its signals blocked.
    connect(m_ui.historyBox, &QComboBox::currentTextChanged, m_ui.evaluateInput, &QLineEdit::setText);
}

void NVRDebugPanel::setDebugger(NVRDebugger* debugger)
{
    // Without this, setting the same debugger twice would run each slot twice per signal, and a
    // replaced debugger would go on writing into the panel.
    if (m_debugger)
        disconnect(m_debugger, nullptr, this, nullptr);
    m_debugger = debugger;
    if (!debugger)
        return;
    connect(debugger, &NVRDebugger::stateChanged, this, &NVRDebugPanel::onDebugStateChanged);
    connect(debugger, &NVRDebugger::executionPaused, this, &NVRDebugPanel::onExecutionPaused);
    connect(debugger, &NVRDebugger::variablesUpdated, this, &NVRDebugPanel::onVariablesUpdated);
    connect(debugger, &NVRDebugger::stackTraceUpdated, this, &NVRDebugPanel::onStackTraceUpdated);
    connect(debugger, &NVRDebugger::breakpointAdded, this, &NVRDebugPanel::onBreakpointAdded);
    connect(debugger, &NVRDebugger::breakpointRemoved, this, &NVRDebugPanel::onBreakpointRemoved);
    connect(debugger, &NVRDebugger::expressionEvaluated, this, &NVRDebugPanel::onExpressionEvaluated);
    connect(debugger, &NVRDebugger::outputReceived, this,
            [this](const QString& output, const QString& category) { onOutputReceived(output, category); });
    connect(debugger, &NVRDebugger::errorReceived, this, &NVRDebugPanel::onErrorReceived);
    // Catches up with what happened before the connections were made: breakpoints already set and
    // the state already reached.
    updateBreakpointList();
    onDebugStateChanged(debugger->getState(), m_state);
}

// --- control buttons --------------------------------------------------------

void NVRDebugPanel::onStartDebugging()
{
    // The panel does not know which file is active, so it only asks; the manager starts the
    // session with its active file.
    emit debugActionRequested(QStringLiteral("start"));
}

void NVRDebugPanel::onStopDebugging()
{
    if (m_debugger)
        m_debugger->stopDebugging();
}

void NVRDebugPanel::onContinueExecution()
{
    if (m_debugger)
        m_debugger->continueExecution();
}

void NVRDebugPanel::onPauseExecution()
{
    if (m_debugger)
        m_debugger->pauseExecution();
}

void NVRDebugPanel::onStepOver()
{
    if (m_debugger)
        m_debugger->stepOver();
}

void NVRDebugPanel::onStepInto()
{
    if (m_debugger)
        m_debugger->stepInto();
}

void NVRDebugPanel::onStepOut()
{
    if (m_debugger)
        m_debugger->stepOut();
}

void NVRDebugPanel::onRestart()
{
    if (m_debugger)
        m_debugger->restartDebugging();
}

// --- state -----------------------------------------------------------------

void NVRDebugPanel::changeEvent(QEvent* event)
{
    // The widgets may not exist yet if an event arrives before setup, hence the test on tabs.
    // retranslate() restores the fixed texts, so the texts that depend on the state are applied
    // again after it.
    if (event->type() == QEvent::LanguageChange && m_ui.tabs) {
        m_ui.retranslate();
        updateButtons();
        updateStateLabel();
    }
    QWidget::changeEvent(event);
}

void NVRDebugPanel::onDebugStateChanged(NVRDebugger::DebugState newState, NVRDebugger::DebugState)
{
    // Stored first, because both update methods read m_state rather than taking the state as a
    // parameter.
    m_state = newState;
    updateButtons();
    updateStateLabel();
    if (newState == NVRDebugger::Starting) {
        // A range from 0 to 0 makes Qt show a moving bar without a percentage, as the length of
        // the start is unknown.
        m_ui.busyIndicator->setRange(0, 0);
        m_ui.busyIndicator->show();
    } else {
        m_ui.busyIndicator->hide();
    }
}

// Derives every button from m_state alone, so it can be called at any time. While Paused, Continue
// and the three step buttons are enabled and Pause is not; while Running it is the other way
// round.
void NVRDebugPanel::updateButtons()
{
    const bool idle = !NVRDebugger::isActive(m_state);
    const bool paused = m_state == NVRDebugger::Paused;
    m_ui.startButton->setEnabled(idle);
    m_ui.stopButton->setEnabled(!idle);
    m_ui.restartButton->setEnabled(!idle);
    m_ui.continueButton->setEnabled(paused);
    m_ui.pauseButton->setEnabled(m_state == NVRDebugger::Running);
    for (QPushButton* b : {m_ui.stepOverButton, m_ui.stepIntoButton, m_ui.stepOutButton})
        b->setEnabled(paused);
    if (idle)
        m_ui.startButton->setText(tr("Start"));
    if (paused || m_state == NVRDebugger::SteppingOver || m_state == NVRDebugger::SteppingInto
        || m_state == NVRDebugger::SteppingOut)
        m_ui.continueButton->setText(tr("Continue"));
}

void NVRDebugPanel::setStateText(const QString& text, const QString& colour)
{
    m_ui.stateLabel->setText(text);
    m_ui.stateLabel->setStyleSheet(QString::fromLatin1(kStateStyle).arg(colour));
}

void NVRDebugPanel::updateStateLabel()
{
    switch (m_state) {
    case NVRDebugger::NotStarted: setStateText(QCoreApplication::translate("NVRDebugPanel", "Debugger not started"), QStringLiteral("#666")); break;
    case NVRDebugger::Starting:
        setStateText(QCoreApplication::translate("NVRDebugPanel", "Starting the debugger..."), QStringLiteral("#0078d4"));
        break;
    case NVRDebugger::Running: setStateText(QCoreApplication::translate("NVRDebugPanel", "Running..."), QStringLiteral("#107c10")); break;
    case NVRDebugger::Paused:
        // The place is shown only when it is complete: "/work/a.py" and 12 give "Paused -
        // a.py:12", while an empty file or a line below 1 gives plain "Paused".
        setStateText(!m_pausedFile.isEmpty() && m_pausedLine >= 1
                         ? QCoreApplication::translate("NVRDebugPanel", "Paused - %1:%2").arg(fileName(m_pausedFile)).arg(m_pausedLine)
                         : QCoreApplication::translate("NVRDebugPanel", "Paused"),
                     QStringLiteral("#d68910"));
        break;
    case NVRDebugger::Stopped: setStateText(QCoreApplication::translate("NVRDebugPanel", "Debugging ended"), QStringLiteral("#666")); break;
    default: setStateText(QCoreApplication::translate("NVRDebugPanel", "Debugger state unknown"), QStringLiteral("#d13438")); break;
    }
}

void NVRDebugPanel::onExecutionPaused(const QString& reason, int lineNumber, const QString& filePath)
{
    m_pausedFile = filePath;
    m_pausedLine = lineNumber;
    updateStateLabel();
    m_ui.tabs->setCurrentIndex(0);
    // The debugger names the reason in its own words: a breakpoint or a step.
    const QString why = reason == QLatin1String("breakpoint") ? tr("breakpoint")
                        : reason == QLatin1String("step")     ? tr("step")
                                                              : reason;
    QString text = QCoreApplication::translate("NVRDebugPanel", "Paused: %1 (line %2)").arg(why).arg(lineNumber);
    if (!filePath.isEmpty())
        text += QStringLiteral(" - %1").arg(fileName(filePath));
    // Replaces the shorter text set above. It stays until the next state change or language
    // switch, when updateStateLabel() writes the short form again.
    setStateText(text, QStringLiteral("#d68910"));
}

// --- variables and stack -----------------------------------------------------

void NVRDebugPanel::onVariablesUpdated(const QList<NVRDebugger::Variable>& variables)
{
    m_ui.variablesTree->clear();
    // Grouping by scope in a QMap puts the headings in name order, whatever order the variables
    // arrive in. Three variables of scope "local" come under the heading "local (3)".
    QMap<QString, QList<NVRDebugger::Variable>> groups;
    for (const NVRDebugger::Variable& v : variables)
        groups[v.scope].append(v);
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        auto* group = new QTreeWidgetItem(m_ui.variablesTree);
        group->setText(0, QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value().size()));
        QFont bold = group->font(0);
        bold.setWeight(QFont::Bold);
        group->setFont(0, bold);
        for (const NVRDebugger::Variable& v : it.value())
            addVariableItems(v, group);
        group->setExpanded(true);
    }
    if (m_debugger) {
        // New variables mean that watched values may have changed too, so each watch is evaluated
        // again. The answers arrive in onExpressionEvaluated(), which rewrites the watch rows.
        for (const QString& expression : m_watchExpressions)
            m_debugger->evaluateExpression(expression);
    }
}

// Calls itself for nested values, so the tree becomes as deep as the data. The hasChildren flag
// decides: when it is false, the children list is not looked at.
void NVRDebugPanel::addVariableItems(const NVRDebugger::Variable& variable, QTreeWidgetItem* parent)
{
    auto* item = new VariableTreeItem(variable, parent);
    if (!variable.hasChildren)
        return;
    for (const NVRDebugger::Variable& child : variable.children)
        addVariableItems(child, item);
}

void NVRDebugPanel::onVariableDoubleClicked(QTreeWidgetItem* item, int)
{
    // The scope headings are plain tree items, so the cast gives null for them and a double click
    // on a heading does nothing.
    auto* variableItem = dynamic_cast<VariableTreeItem*>(item);
    if (!variableItem)
        return;
    const NVRDebugger::Variable& v = variableItem->variable();
    static const QStringList editable = {QStringLiteral("int"), QStringLiteral("float"),
                                         QStringLiteral("str"), QStringLiteral("bool")};
    // Only these four simple types can be edited; lists, objects and the like are ignored without
    // a message.
    if (!editable.contains(v.type))
        return;
    const QString text = QInputDialog::getText(this, QCoreApplication::translate("NVRDebugPanel", "Change variable value"),
                                               QCoreApplication::translate("NVRDebugPanel", "New value of %1:").arg(v.name),
                                               QLineEdit::Normal, v.value);
    // Cancelling the dialog also returns an empty string, so empty input counts as no change. The
    // tree is not touched here: the manager passes the value to the debugger.
    if (!text.isEmpty())
        emit variableChangeRequested(v.name, text);
}

void NVRDebugPanel::onStackTraceUpdated(const QList<NVRDebugger::StackFrame>& stackTrace)
{
    // Stored before the rows are made, because selecting a row below calls
    // onStackFrameSelectionChanged(), which reads the details from m_callStack.
    m_callStack = stackTrace;
    m_ui.frameList->clear();
    for (int i = 0; i < stackTrace.size(); ++i) {
        NVRDebugger::StackFrame shown = stackTrace.at(i);
        // Numbered by position, so the number shown matches both the row and the index into
        // m_callStack, whatever index the frame came with.
        shown.index = i;
        new StackFrameListItem(shown, m_ui.frameList);
    }
    if (!stackTrace.isEmpty())
        m_ui.frameList->setCurrentRow(0);
}

void NVRDebugPanel::onStackFrameSelectionChanged()
{
    const int row = m_ui.frameList->currentRow();
    // The row is -1 when nothing is selected. The upper bound covers a list and a stored stack
    // that differ for a moment during an update.
    if (row < 0 || row >= m_callStack.size()) {
        m_ui.frameDetails->clear();
        return;
    }
    const NVRDebugger::StackFrame& f = m_callStack.at(row);
    QString text = QCoreApplication::translate("NVRDebugPanel", "Function: %1\n").arg(f.function) + QCoreApplication::translate("NVRDebugPanel", "File: %1\n").arg(fileName(f.file))
                   + QCoreApplication::translate("NVRDebugPanel", "Line: %1\n").arg(f.line) + QCoreApplication::translate("NVRDebugPanel", "Full path: %1\n\n").arg(f.file)
                   + QCoreApplication::translate("NVRDebugPanel", "Local variables:\n") + QString(40, QLatin1Char('-')) + QLatin1Char('\n');
    // A frame without locals simply ends after the dashed line.
    for (const NVRDebugger::Variable& v : f.locals)
        text += QStringLiteral("%1 = %2 (%3)\n").arg(v.name, v.value, v.type);
    m_ui.frameDetails->setPlainText(text);
}

// --- breakpoints -------------------------------------------------------------

void NVRDebugPanel::onBreakpointAdded(const NVRDebugger::Breakpoint& breakpoint)
{
    // Setting up a row's check box could otherwise send itemChanged and call back into the
    // debugger. Only the list widget's own signals are blocked; the view still learns of the new
    // row from its model.
    const QSignalBlocker quiet(m_ui.breakpointList);
    new BreakpointListItem(breakpoint, m_ui.breakpointList);
}

void NVRDebugPanel::onBreakpointRemoved(int breakpointId)
{
    for (int i = 0; i < m_ui.breakpointList->count(); ++i) {
        // The cast is unchecked. It holds because the methods here that fill this list add nothing
        // but BreakpointListItem, and a plain item must not be mixed in.
        auto* item = static_cast<BreakpointListItem*>(m_ui.breakpointList->item(i));
        if (item->breakpoint().id == breakpointId) {
            // takeItem() hands the row over to the caller, so it must be deleted here. Returning
            // at once also avoids going on with indexes that have shifted.
            delete m_ui.breakpointList->takeItem(i);
            return;
        }
    }
}

// Rebuilds the list from the debugger, which holds the real breakpoints. Without a debugger the
// list is left empty.
void NVRDebugPanel::updateBreakpointList()
{
    const QSignalBlocker quiet(m_ui.breakpointList);
    m_ui.breakpointList->clear();
    if (!m_debugger)
        return;
    for (const NVRDebugger::Breakpoint& b : m_debugger->getBreakpoints())
        new BreakpointListItem(b, m_ui.breakpointList);
}

void NVRDebugPanel::onBreakpointItemChanged(QListWidgetItem* item)
{
    // The common end of a click on the check box and of the toggle button: both change the check
    // state, and only this slot tells the debugger.
    if (m_debugger && item)
        m_debugger->setBreakpointEnabled(static_cast<BreakpointListItem*>(item)->breakpoint().id,
                                         item->checkState() == Qt::Checked);
}

void NVRDebugPanel::removeCurrentBreakpoint()
{
    auto* item = static_cast<BreakpointListItem*>(m_ui.breakpointList->currentItem());
    // The row is not removed here. It goes when the debugger reports breakpointRemoved, so the
    // list does not run ahead of the debugger.
    if (item && m_debugger)
        m_debugger->removeBreakpoint(item->breakpoint().id);
}

void NVRDebugPanel::onBreakpointContextMenu(const QPoint& pos)
{
    auto* item = static_cast<BreakpointListItem*>(m_ui.breakpointList->itemAt(pos));
    if (!item)
        return;
    // A copy, not a reference: the menu runs its own event loop, and the row may be deleted while
    // the menu is open.
    const NVRDebugger::Breakpoint b = item->breakpoint();
    const bool enabled = item->checkState() == Qt::Checked;
    QMenu menu(this);
    QAction* remove = menu.addAction(tr("Remove Breakpoint"));
    QAction* toggle = menu.addAction(enabled ? QCoreApplication::translate("NVRDebugPanel", "Disable Breakpoint") : QCoreApplication::translate("NVRDebugPanel", "Enable Breakpoint"));
    menu.addSeparator();
    // Sent through breakpointToggleRequested, which the manager answers by showing the file and
    // line.
    QAction* source = menu.addAction(tr("Go to Source"));
    // Returns null when the menu is dismissed, which matches none of the actions below.
    QAction* chosen = menu.exec(m_ui.breakpointList->viewport()->mapToGlobal(pos));
    if (chosen == remove && m_debugger)
        m_debugger->removeBreakpoint(b.id);
    else if (chosen == toggle && m_debugger)
        m_debugger->setBreakpointEnabled(b.id, !enabled);
    else if (chosen == source)
        emit breakpointToggleRequested(b.filePath, b.line);
}

// --- evaluation and watches ----------------------------------------------------

void NVRDebugPanel::onEvaluateExpression()
{
    const QString expression = m_ui.evaluateInput->text().trimmed();
    if (expression.isEmpty() || !m_debugger)
        return;
    // A new expression goes to the front and the oldest drops out at the end, so a 21st entry
    // pushes out the first. A repeated one keeps its old place.
    if (!m_history.contains(expression)) {
        m_history.prepend(expression);
        while (m_history.size() > kHistoryLimit)
            m_history.removeLast();
    }
    {
        // Clearing and refilling the box changes its current text, which would otherwise be copied
        // into the evaluation input.
        const QSignalBlocker quiet(m_ui.historyBox);
        m_ui.historyBox->clear();
        m_ui.historyBox->addItems(m_history);
    }
    m_debugger->evaluateExpression(expression);
    m_ui.evaluateInput->clear();
}

// Receives the answers both for typed expressions and for watches, so a watch refresh also adds a
// line to the result view. Failure is recognised by a type text that begins with "Error:", and the
// result then holds the message.
void NVRDebugPanel::onExpressionEvaluated(const QString& expression, const QString& result,
                                          const QString& type)
{
    const bool failed = type.startsWith(QLatin1String("Error:"));
    QString text = QStringLiteral("[%1] %2\n").arg(now(), expression);
    text += failed ? QCoreApplication::translate("NVRDebugPanel", "Error: %1\n").arg(result)
                   : QCoreApplication::translate("NVRDebugPanel", "Result: %1 (%2)\n").arg(result, type);
    m_ui.resultView->setTextColor(failed ? QColor(213, 52, 56) : QColor(16, 124, 16));
    appendParagraph(m_ui.resultView, text);
    // Goes back to the palette's text colour, because the colour set above would stay in force for
    // later text.
    m_ui.resultView->setTextColor(m_ui.resultView->palette().color(QPalette::Text));

    for (int i = 0; i < m_ui.watchList->count(); ++i) {
        QListWidgetItem* item = m_ui.watchList->item(i);
        if (!item->text().contains(expression))
            continue;
        // The expression x with the result 5 of type int reads "x = 5 (int)". After a failure the
        // type is left out, as it holds the error mark.
        QString shown = QStringLiteral("%1 = %2").arg(expression, result);
        if (!type.isEmpty() && !failed)
            shown += QStringLiteral(" (%1)").arg(type);
        item->setText(shown);
        break;
    }
}

void NVRDebugPanel::onWatchExpressionAdded()
{
    const QString expression = m_ui.watchInput->text().trimmed();
    if (expression.isEmpty())
        return;
    if (!m_watchExpressions.contains(expression)) {
        // The expression and its row are added together, both at the end. Removal relies on this
        // shared order.
        m_watchExpressions.append(expression);
        auto* item = new QListWidgetItem(expression, m_ui.watchList);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        // A value can be asked for at once only while paused. Otherwise the row shows the bare
        // expression until the next variable update evaluates all watches.
        if (m_debugger && m_debugger->getState() == NVRDebugger::Paused)
            m_debugger->evaluateExpression(expression);
    }
    m_ui.watchInput->clear();
}

void NVRDebugPanel::onWatchExpressionRemoved()
{
    const int row = m_ui.watchList->currentRow();
    if (row < 0)
        return;
    delete m_ui.watchList->takeItem(row);
    // Uses the list row as the index into m_watchExpressions, so sorting or reordering the visible
    // list would remove the wrong expression.
    m_watchExpressions.removeAt(row);
}

// --- output ------------------------------------------------------------------

void NVRDebugPanel::appendParagraph(QTextEdit* view, const QString& text)
{
    // append() starts a new paragraph each time, so a text that ends in a line feed leaves an
    // empty line after it.
    view->append(text);
}

void NVRDebugPanel::onOutputReceived(const QString& output, const QString& category)
{
    if (category == QLatin1String("stderr") || category == QLatin1String("error")) {
        appendParagraph(m_ui.errorView, output);
        // The mark is set only while another page is in front; with the error page already open
        // there is nothing to point out.
        if (m_ui.outputTabs->currentIndex() != 1)
            m_ui.outputTabs->setTabText(1, QCoreApplication::translate("NVRDebugPanel", "Errors (!)"));
        return;
    }
    appendPrinted(m_ui.outputView, output);
}

// The script's printing as it printed it: a line may come in pieces, and
// its own line feeds end it.
void NVRDebugPanel::appendPrinted(QTextEdit* view, const QString& text)
{
    // A separate cursor at the end of the document, so output is added there even if the user has
    // clicked elsewhere in the view. Pieces "ab" and "c" form one line "abc", which append() would
    // split in two.
    QTextCursor end(view->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    // Moves the view's own cursor as well, which scrolls to the newest output.
    view->moveCursor(QTextCursor::End);
}

void NVRDebugPanel::onErrorReceived(const QString& error)
{
    appendParagraph(m_ui.errorView, QStringLiteral("[%1] %2\n").arg(now(), error));
    // Unlike output marked as an error, which only marks the tab, a debugger error brings the page
    // to the front: first the outer page, then the error page inside it.
    m_ui.tabs->setCurrentIndex(4);
    m_ui.outputTabs->setCurrentIndex(1);
}

void NVRDebugPanel::showPanel()
{
    // Called by the manager after it has shown the dock around the panel.
    show();
    raise();
    activateWindow();
}

void NVRDebugPanel::showSource(const QString& filePath, int line)
{
    if (m_debugger)
        emit debugActionRequested(QStringLiteral("show_source:%1:%2").arg(filePath).arg(line));
}
