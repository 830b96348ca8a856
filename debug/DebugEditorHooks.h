#pragma once
#include <functional>

class NVRDebugManager;
class NVRDebugger;
class QPlainTextEdit;

// What the debug manager asks of a code editor beyond a plain text edit: the
// breakpoint editor lives in a higher layer, so whoever builds the manager
// installs these. A missing hook is skipped.
struct DebugEditorHooks {
    std::function<void(QPlainTextEdit*, NVRDebugger*)> setDebugger;
    std::function<void(QPlainTextEdit*)> syncBreakpoints;
    std::function<void(QPlainTextEdit*, int)> highlightLine;
    std::function<void(QPlainTextEdit*)> clearCurrentLine;
    std::function<void(QPlainTextEdit*)> clearExceptionMarkers;
    // Connects the editor's breakpointToggled, conditionalBreakpointRequested
    // and debugActionRequested to the manager's slots of the same names.
    std::function<void(QPlainTextEdit*, NVRDebugManager*)> connectEditor;
};
