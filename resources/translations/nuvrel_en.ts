<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ArrangementBuiltins</name>
    <message>
        <source>circshift函数需要2个参数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>circshift函数需要矩阵参数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>circshift函数的移位参数需要1或2个元素</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>shiftdim函数需要1-2个参数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>移位数量必须是整数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>当前仅支持非负移位</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>squeeze函数需要1个参数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>squeeze函数需要矩阵参数</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CommandRoute</name>
    <message>
        <source>Command system initialized with %1 commands.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ConsoleSession</name>
    <message>
        <source>Failed to execute transpose operation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unsupported expression type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nuvrel v1.0.0 - 桌面数值计算环境</source>
        <translation>Nuvrel v1.0.0 - desktop numerical computing environment</translation>
    </message>
    <message>
        <source>© Nuvrel 开发者</source>
        <translation>© Nuvrel developers</translation>
    </message>
    <message>
        <source>Exiting...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Syntax error: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>提示: 输入 'help' 查看语法帮助</source>
        <translation>Hint: type 'help' for syntax help</translation>
    </message>
    <message>
        <source>Error at line %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error in %1 (line %2)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DispCommand</name>
    <message>
        <source>Display variable or expression value</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Display Variable or Text
━━━━━━━━━━━━━━━━━━━━━━━

SYNTAX:
  disp &lt;variable&gt;                - Display variable value
  disp 'text'                    - Display text string
  disp "text"                    - Display text string

DESCRIPTION:
  Display the value of a variable or a text message
  to the console output.

EXAMPLES:
  disp x                         - Show value of variable x
  disp A                         - Display matrix A
  disp 'Hello World'             - Print text message
  disp "Result calculated"       - Print with double quotes

BEHAVIOR:
  Variables:  Displays formatted value from workspace
  Strings:    Displays text without quotes
  Matrices:   Displays in formatted matrix layout

SEE ALSO:
  print, fprintf, sprintf
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error: disp requires one argument</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Usage: disp variable or disp 'text'</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EditorTabsController</name>
    <message>
        <source>Line: %1, Col: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot open MATLAB script file: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MATLAB Scripts (*.m);;Python Files (*.py);;Text Files (*.txt);;All Files (*.*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open MATLAB Script</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MATLAB Scripts (*.m *.lm);;All Files (*.*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot save file: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File saved</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MATLAB Scripts (*.m);;Python Files (*.py);;Text Files (*.txt);;C++ Files (*.cpp);;Header Files (*.h);;All Files (*.*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"%1" has unsaved changes. Save them before closing?</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>%n editor page(s) have unsaved changes. Save them before closing?</source>
        <translation type="unfinished">
            <numerusform />
            <numerusform />
        </translation>
    </message>
    <message>
        <source>No active editor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file is empty; nothing to run</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No code selected; nothing to run</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python executor not available</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>script</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unsupported language mode: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Code Editor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(Beta Trial)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Command Window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Command Window %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python: Ready</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python: Unavailable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Executing...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Example.py</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python sample code created, click the run button to execute!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No active editor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&gt;&gt;&gt; Python kernel restarted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python debugging is disabled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Layout reset to the default arrangement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Untitled.py</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plot %1 - %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>⚠️ Warning: variable '%1' was overwritten</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MainWindowActions</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Matrix File (Text/Binary)...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save &amp;Workspace...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Load Workspace...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Workspace as &amp;MAT...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Run &amp;File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Run &amp;Selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>S&amp;top Execution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Clear Console</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Graphics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Command Console</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Python Console</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New &amp;Command Window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Reset Layout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Plugin Manager</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Package &amp;Manager</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quick Actions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>💡 Examples</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create Python file with example code</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Workspace</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Graphics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Command Console</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python Console</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Line: 1, Col: 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python: Ready</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>▶ Run File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Run current file (Ctrl+F5)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Execute the complete code in current editor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>▶📝 Run Selected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Run selected code (F9)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Execute the selected code snippet in editor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>⏹ Stop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop execution (Ctrl+Shift+C)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Terminate the currently executing Python code</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔄 Restart</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart Python kernel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restart Python interpreter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🗑 Clear Console</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear console output</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear all output content in console</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python interpreter unavailable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python is executing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>▶ Python Unavailable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>▶📝 Python Unavailable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>▶ Executing...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>▶📝 Executing...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>▶📝 Run Selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>⏹ Stop Execution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stop current execution (Ctrl+Shift+C)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔄 Python Unavailable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plugin Manager</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plugin Manager

Available plugin types:
• Language support plugins
• Charting plugins
• Data processing plugins
• Import/export plugins

This feature is under development...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>About Nuvrel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version: 1.0.0 Beta&lt;/p&gt;&lt;p&gt;A scientific computing platform&lt;/p&gt;&lt;p style="margin-top: 10px;"&gt;&lt;b&gt;Bug Report:&lt;/b&gt;&lt;br&gt;Email: &lt;a href="mailto:bugs@nuvrel.org"&gt;bugs@nuvrel.org&lt;/a&gt;&lt;/p&gt;</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MainWindowPanels</name>
    <message>
        <source>Workspace</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Command History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python Console</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>3D Graphics Window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>3D Graphics Display Area
(Using matplotlib via inter-process communication)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRCodeEditor</name>
    <message>
        <source>Run Current File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Run Selected Code</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRCodeEditorDebug</name>
    <message>
        <source>Toggle Breakpoint</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Conditional Breakpoint...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Run to Cursor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Set Next Statement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove Breakpoint</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRCommandHistoryWidget</name>
    <message>
        <source>Search:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Filter commands...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Double-click to execute command</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import history from text file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export history to text file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear all command history</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Running...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Command History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Command History (%1 commands)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Command History (%1/%2 commands)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No history to clear.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to clear all command history?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The backup file could not be written to %1.
Clear the history without a backup?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No commands to export.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Command History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Successfully exported %1 commands to %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to export history to file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import Command History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import History</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to append to existing history or replace it?

Yes = Append to existing history
No = Replace existing history
Cancel = Cancel import</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Successfully imported commands.
Total history: %1 commands</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to import history from file.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRConsoleWidget</name>
    <message>
        <source>Enter command or expression (e.g.: a=5, plot([1,2,3]), help) - Use ↑↓ to navigate history</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A command is still running; press Ctrl+C to interrupt it first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nuvrel 命令窗口帮助</source>
        <translation>Nuvrel command window help</translation>
    </message>
    <message>
        <source>Nuvrel Console v1.0.0
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>欢迎使用 Nuvrel 数值计算环境
</source>
        <translation>Welcome to the Nuvrel numerical computing environment
</translation>
    </message>
    <message>
        <source>💡 Quick Start:
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>   • Variable assignment: a = 5, x = [1,2,3]
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>   • Arithmetic operations: a + 3, x * 2
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>   • Plotting commands: plot([1,2,3,4], [1,4,2,3])
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>   • Matrix operations: eye(3), zeros(2,3)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>   • Solve equation: A=rand(3), b=rand(3,1), A\b 
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>   • View help: help
</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRDebugManager</name>
    <message>
        <source>Debug</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Debugging is already in progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please open a Python file first</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Set next statement feature is not implemented yet</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRDebugPanel</name>
    <message>
        <source>Start</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove Breakpoint</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Go to Source</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRErrorHandler</name>
    <message>
        <source>Fatal Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A fatal error occurred: %1

The application will now exit.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRExpressionEvaluator</name>
    <message>
        <source>Unknown function: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot parse expression: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operands must be numeric types</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot convert matrix operand</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot convert left operand to matrix</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot convert right operand to matrix</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Matrix dimensions must agree</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot convert operand to matrix</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ANTLR evaluator not initialized</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Execution interrupted by user</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Expression is nested too deeply (limit %1 levels)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empty expression</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid multi-output assignment syntax. Use: [var1,var2,...] = func(...)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid variable name: %1
Variable names must start with a letter or underscore, followed by letters, numbers, or underscores.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ANTLR evaluator not available</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Function does not support multiple outputs. Expected %1 outputs.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Function returned %1 outputs, but %2 were requested</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Out of memory in %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 function requires at least 1 parameter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown operator: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Matrix power has a complex result; complex matrices are not supported</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No valid statements found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error in statement %1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>For-loop range is empty</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>For-loop range contains unsupported values: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot evaluate for-loop range: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error in for-loop iteration %1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot parse arithmetic expression: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid logical expression</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Range bounds must be numeric: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Range has too many elements: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>double函数需要1个参数</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRFindReplaceDialog</name>
    <message>
        <source>Find and Replace</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Find what:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter text to find...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Match case</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Match whole word</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use regular expression</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Find Previous</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Find All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Replace with:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter replacement text...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Replace All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No active editor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid regular expression: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot find '%1'</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Found %n occurrence(s)</source>
        <translation type="unfinished">
            <numerusform />
            <numerusform />
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaced %n occurrence(s)</source>
        <translation type="unfinished">
            <numerusform />
            <numerusform />
        </translation>
    </message>
</context>
<context>
    <name>NVRMainWindow</name>
    <message>
        <source>Nuvrel - Numerical Studio</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"%1" has unsaved changes. Save them before closing?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>About Nuvrel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;h2&gt;Nuvrel v1.0.0&lt;/h2&gt;&lt;p&gt;An advanced scientific computing platform built with:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %1 for native UI performance&lt;/li&gt;&lt;li&gt;%2 for scripting&lt;/li&gt;&lt;li&gt;Eigen %3 for high-performance linear algebra&lt;/li&gt;&lt;li&gt;A process bridge that binds Python to the program&lt;/li&gt;&lt;/ul&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Some files have unsaved changes that will be lost.
Are you sure you want to exit Nuvrel?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to exit Nuvrel?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit Nuvrel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRMatplotlibWidget</name>
    <message>
        <source>Waiting for matplotlib graphics...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rendering plot... %p%</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔄 Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh graphics display</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>💾 Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save graphics to file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔍+ Zoom In</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zoom in graphics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🔍- Zoom Out</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zoom out graphics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🎯 Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset zoom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🗑️ Clear</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear current graphics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🎮 Interactive</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switch to interactive mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>💾 Save Plot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>📋 Copy to Clipboard</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🎯 Reset Zoom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🗑️ Clear Plot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unable to load graphics file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save Graphics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No graphics to save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save matplotlib graphics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PNG Image (*.png);;JPEG Image (*.jpg);;All Files (*.*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unable to save graphics to: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy Graphics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No graphics to copy</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Graphics copied to clipboard</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rendering matplotlib plot...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plot Error: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>📷 Image</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switch to image mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>📊 Interactive Matplotlib Mode

Current Status: Ready

To use:
1. Run matplotlib plot code (e.g., plot, scatter, bar)
2. Interactive canvas will appear here

Note: Full interactive mode requires:
• Python matplotlib backend
• Qt-matplotlib integration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>💡 Tip: Interactive mode requires matplotlib backend integration</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRPackageManagerDialog</name>
    <message>
        <source>Python Package Manager</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refreshing...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please enter a package name</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The specified Python interpreter is not an executable file!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Creation Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to create project directory!</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRProjectBrowser</name>
    <message>
        <source>New Project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close Project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Project Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Script</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove Script</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Run Script</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit Script</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Data File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove Data File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Load Data File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All Categories</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Category / Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scripts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data Files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recent Commands</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Project created successfully!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Project creation failed!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot open project file!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Project saved successfully!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Project save failed!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save current project?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please open or create a project first!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MATLAB Scripts (*.m *.lm);;Python Script (*.py);;Text Files (*.txt);;All Files (*.*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data Files (*.csv *.txt *.mat *.json);;All Files (*.*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Script: %1
Path: %2
Category: %3
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last Run: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data File: %1
Path: %2
Type: %3
Size: %4
Modified: %5</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recent Commands:
</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRProjectManager</name>
    <message>
        <source>Save Project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The current project has been modified. Do you want to save changes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The current project has been modified. Do you want to save changes before closing?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Uncategorized</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRPythonExecutor</name>
    <message>
        <source>Warning: NumPy may not be installed, some features may be limited</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python interpreter not available</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Code is empty</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to execute Python code</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRSettingsDialog</name>
    <message>
        <source>Font Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Font:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Font Size:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Console</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Auto Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> minutes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save Interval:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python Interpreter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use bundled Python (recommended)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python Path:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Click 'Test' button to view Python environment information...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Basic Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> lines</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto-scroll to bottom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Prompt:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max Lines:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> pt</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Line Numbers</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Highlight Current Line</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Word Wrap</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> spaces</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tab Width:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid Python executable path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings have been saved</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings Changed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings have been changed but not saved. Do you want to save them?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error: Invalid Python path or file does not exist</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error: Unable to run Python</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python Version: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Python Executable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python (python.exe python python3);;All Files (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Config Files (*.ini);;All Files (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Successful</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings have been exported to: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings could not be written to: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import Successful</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings have been imported from file: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings could not be read from: </source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRVariableViewer</name>
    <message>
        <source>Variable Viewer - Nuvrel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Variable Information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Short</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Long</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Short E</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Long E</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bank</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Memory:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data Content</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export to CSV file or copy to clipboard</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh display</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Variable Viewer - %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edits are not kept: this viewer shows a copy of '%1'. Change the variable in the command window.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Empty matrix %1×%2

</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This matrix has no elements to display.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Vector %1×%2:

</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Matrix too large to display completely (%1×%2)

</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Matrix Statistics:
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Matrix Preview (showing first %1×%2):
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Matrix/Array Data (%1×%2)

</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note: Matrix too large for table display.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note: This variable was created in Python.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unable to parse matrix data for table display.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>
Raw Data Preview:
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Variable Data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CSV Files (*.csv);;Text Files (*.txt);;All Files (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Successful</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Variable data exported to:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Warning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Data exported but may be incomplete.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot write to file:
%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NVRWorkspaceViewer</name>
    <message>
        <source>Workspace Variables</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Refresh workspace display</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export selected variable to file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear all variables</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Workspace (%n variable(s))</source>
        <translation type="unfinished">
            <numerusform />
            <numerusform />
        </translation>
    </message>
    <message>
        <source>Workspace is empty</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear Workspace</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to clear all variables? This operation cannot be undone.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Variable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please select a variable to export.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Selected variable not found.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Text Files (*.txt);;CSV Files (*.csv);;MATLAB Files (*.m);;All Files (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Variable '%1' exported successfully to:
%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Variable '%1' cannot be exported: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to open file for writing: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to write file: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Print Variable or Expression
━━━━━━━━━━━━━━━━━━━━━━━━━━━

SYNTAX:
  print &lt;variable&gt;               - Print variable value
  print &lt;expression&gt;             - Print expression result

DESCRIPTION:
  Print the value of a variable or the result of an
  expression using Python's print() function.

EXAMPLES:
  print x                        - Print value of x
  print A                        - Print matrix A
  print 2+2                      - Print expression result

DIFFERENCE FROM DISP:
  print:  Uses Python print() function
  disp:   Uses its own formatted display

NOTE:
  For Python expressions, consider using
  'python' or '&gt;&gt;&gt;' commands instead.

SEE ALSO:
  disp, python, &gt;&gt;&gt;
</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Hint: %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>a value of type %1 has no MATLAB form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the field name '%1' is not valid in MATLAB</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the value is not a number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>its type code %1 is unknown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a %1 value has no %2 form; export it as a MATLAB script (.m)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>text</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fatal Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown fatal error occurred during startup.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error: Operation '%1' failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operation successful: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RangeBuiltins</name>
    <message>
        <source>logspace函数需要2或3个参数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>logspace函数参数错误</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>向量尺寸太大，最大支持10000个元素</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cat函数需要至少3个参数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cat函数的第一个参数必须是1或2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>StatementPaths</name>
    <message>
        <source>No new result to assign to %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid assignment expression: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot parse assignment expression: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid matrix literal: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot create matrix: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid function call: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown function: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid multiple return value assignment expression: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Multiple return value assignment currently only supports specific SciPy functions: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot evaluate arithmetic expression: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python代码执行失败: %1</source>
        <translation>Python code failed: %1</translation>
    </message>
    <message>
        <source>cannot evaluate argument %1: %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>StructuredMatrixBuiltins</name>
    <message>
        <source>Hadamard矩阵参数错误：%1不是2的幂次
可用值：1, 2, 4, 8, 16, 32
建议：尝试使用 hadamard(%2) 或 hadamard(%3)
说明：Hadamard矩阵只能构造特定维度(2的幂次)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hadamard矩阵参数错误：%1超出最大支持维度
最大支持：hadamard(32)
建议：使用较小的2的幂次值</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>rosser函数不需要参数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>gallery函数至少需要类型参数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>暂不支持的gallery类型: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VectorMatrixBuiltins</name>
    <message>
        <source>compan函数需要1个参数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>compan函数需要至少两个多项式系数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>常数多项式不存在伴随矩阵</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>vander函数需要1个参数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>vander函数需要向量参数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>diag函数需要1或2个参数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>diag函数需要矩阵参数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>diag函数的第二个参数必须是整数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>blkdiag函数需要至少1个参数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>blkdiag函数需要数值参数</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WindowSettings</name>
    <message>
        <source>Language Changed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The language has been changed. Some parts of the interface will update immediately, but a restart may be required for all changes to take effect.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Language Change Failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to change the language to %1.

Possible reasons:
• Translation file (.qm) is missing
• Translation file is corrupted
• Insufficient permissions

In development mode, .qm files need to be compiled from .ts files.
The interface will continue using English.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WorkspaceFile</name>
    <message>
        <source>variable "%1": %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>no "variables" object</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>its integer value cannot be read</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>its value is no numeric matrix</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>values of this type cannot be saved in a workspace file</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WorkspaceFileReader</name>
    <message>
        <source>not a valid variable name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>variable "%1": %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>not an object</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>no "data"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"data" is not a number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"data" is not an integer in the range of int</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"data" is not a string</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"data" is not true or false</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"data" is not a pair of numbers</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>no "type"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>unknown type "%1"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"rows" and "cols" must be whole numbers from 0</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"data" does not hold %1 rows</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a row of "data" does not hold %1 numbers</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>element (%1, %2) is not a number</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WorkspaceFilesController</name>
    <message>
        <source>Save Workspace</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nuvrel Workspace Files (*.nqw);;All Files (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Workspace viewer not available</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Saving workspace...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to write file: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>✅ Workspace saved: %1 variables to %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Load Workspace</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to clear the current workspace before loading?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to parse JSON: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The workspace file cannot be loaded: %1
The workspace is unchanged.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>✅ Loaded %1 variables from %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Workspace as MAT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MATLAB MAT Files (*.mat);;All Files (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Python executor or workspace not available.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporting to MAT format...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export to MAT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No variables to export</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>⚠️ Variable "%1" has a type the MAT export cannot write; it is left out.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>⏳ Python is busy; the export waits its turn</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Matrix imported successfully: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import Matrix File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Matrix file import is not available in this build.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Feature Disabled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The project explorer is disabled</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>