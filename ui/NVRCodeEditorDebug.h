#pragma once
#include "debug/NVRDebugger.h"
#include "ui/NVRCodeEditor.h"

#include <QColor>
#include <QMap>
#include <QPointer>
#include <QSet>

class DebugMarkerOverlay;
class QAction;

// The editor of every editor tab: the code editor plus a 20-pixel breakpoint
// band right of the line numbers, markers for breakpoints, the paused line
// and lines that raised an exception, and the debug actions. Its breakpoints
// mirror those an attached debugger holds for the editor's file (the dynamic
// property "filePath"); without a debugger none can be set. Line numbers on
// the debugger side are 1-based, block numbers here 0-based. Marker geometry
// (lineAtY, lineRect, the band) is measured from the contents rectangle,
// where the line-number gutter starts.
class NVRCodeEditorDebug : public NVRCodeEditor
{
    Q_OBJECT
public:
    static constexpr int kMarginWidth = 20;

    explicit NVRCodeEditorDebug(QWidget* parent = nullptr);
    ~NVRCodeEditorDebug() override;

    QString filePath() const;

    void setDebugger(NVRDebugger* debugger);
    NVRDebugger* debugger() const { return m_debugger; }
    void syncBreakpoints();
    void highlightLine(int lineNumber);
    void clearCurrentLine();
    void clearExceptionMarkers();

    QSet<int> breakpointLines() const { return m_breakpointLines; }
    QMap<int, NVRDebugger::Breakpoint> breakpointRecords() const { return m_breakpoints; }
    int currentLine() const { return m_currentLine; }
    bool currentLineShown() const { return m_showCurrentLine; }
    QList<int> exceptionLines() const { return m_exceptionLines.keys(); }

    int lineAtY(int y) const;
    QRect lineRect(int line) const;
    // Fill of the breakpoint dot of a 0-based line, as it is painted.
    QColor breakpointFill(int line) const;

    // The debugger runs Python; a command-language page offers no
    // breakpoints (no margin clicks, no menu entries).
    bool offersBreakpoints() const { return language() != QLatin1String("matlab"); }

    QAction* toggleBreakpointAction() const { return m_toggleAction; }
    QAction* conditionalBreakpointAction() const { return m_conditionalAction; }
    QAction* runToCursorAction() const { return m_runToCursorAction; }
    QAction* setNextStatementAction() const { return m_setNextStatementAction; }

    QMenu* createContextMenu(const QPoint& pos) override;

    // Draws the markers in editor coordinates (called by the marker overlay).
    void paintMarkers(QPainter& painter);

Q_SIGNALS:
    void breakpointToggled(QString filePath, int lineNumber);
    void conditionalBreakpointRequested(QString filePath, int lineNumber);
    void debugActionRequested(QString action, int lineNumber);

public Q_SLOTS:
    void onDebugStateChanged(NVRDebugger::DebugState newState, NVRDebugger::DebugState oldState);
    void onExecutionPaused(const QString& reason, int lineNumber, const QString& filePath);
    void onBreakpointAdded(const NVRDebugger::Breakpoint& breakpoint);
    void onBreakpointRemoved(int breakpointId);
    void onExceptionOccurred(const QString& exceptionType, const QString& message, int lineNumber);
    void onToggleBreakpoint();
    void onAddConditionalBreakpoint();
    void onRunToCursor();
    void onSetNextStatement();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    int leftMargin() const override { return lineNumberAreaWidth() + kMarginWidth; }

private:
    void setupActions();
    void retranslateActions();
    void toggleBreakpoint(int line);
    void removeBreakpoint(int line);
    bool isOwnFile(const QString& path) const;
    QString absoluteFilePath() const;
    void paintBreakpoints(QPainter& painter);
    void paintCurrentLine(QPainter& painter);
    void paintExceptionMarkers(QPainter& painter);
    void repaintMarkers();
    bool handleMarginPress(const QPoint& editorPos);
    void placeOverlay();

    QPointer<NVRDebugger> m_debugger;
    QSet<int> m_breakpointLines;
    QMap<int, NVRDebugger::Breakpoint> m_breakpoints;
    int m_currentLine = -1;
    bool m_showCurrentLine = false;
    QMap<int, QString> m_exceptionLines;
    QColor m_breakpointColor{220, 50, 50};
    QColor m_currentLineColor{255, 255, 150, 100};
    QColor m_currentLineArrowColor{0, 150, 0};
    QColor m_exceptionColor{255, 100, 100};
    DebugMarkerOverlay* m_overlay = nullptr;
    QAction* m_toggleAction = nullptr;
    QAction* m_conditionalAction = nullptr;
    QAction* m_runToCursorAction = nullptr;
    QAction* m_setNextStatementAction = nullptr;
};
