<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>命令系统已初始化，共 %1 条命令。</translation>
    </message>
</context>
<context>
    <name>ConsoleSession</name>
    <message>
        <source>Failed to execute transpose operation</source>
        <translation>转置运算执行失败</translation>
    </message>
    <message>
        <source>Unsupported expression type</source>
        <translation>不支持的表达式类型</translation>
    </message>
    <message>
        <source>Nuvrel v1.0.0 - 桌面数值计算环境</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>© Nuvrel 开发者</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exiting...</source>
        <translation>正在退出...</translation>
    </message>
    <message>
        <source>Syntax error: </source>
        <translation>语法错误: </translation>
    </message>
    <message>
        <source>提示: 输入 'help' 查看语法帮助</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error at line %1</source>
        <translation>第 %1 行出错</translation>
    </message>
    <message>
        <source>Error in %1 (line %2)</source>
        <translation>%1 出错（第 %2 行）</translation>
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
        <translation>行: %1, 列: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Cannot open MATLAB script file: </source>
        <translation>无法打开 MATLAB 脚本文件: </translation>
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation>无法打开文件: </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>MATLAB Scripts (*.m);;Python Files (*.py);;Text Files (*.txt);;All Files (*.*)</source>
        <translation>MATLAB脚本 (*.m);;Python文件 (*.py);;文本文件 (*.txt);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Open MATLAB Script</source>
        <translation>打开 MATLAB 脚本</translation>
    </message>
    <message>
        <source>MATLAB Scripts (*.m *.lm);;All Files (*.*)</source>
        <translation>MATLAB脚本 (*.m *.lm);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Cannot save file: </source>
        <translation>无法保存文件: </translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>文件已保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>MATLAB Scripts (*.m);;Python Files (*.py);;Text Files (*.txt);;C++ Files (*.cpp);;Header Files (*.h);;All Files (*.*)</source>
        <translation>MATLAB脚本 (*.m);;Python文件 (*.py);;文本文件 (*.txt);;C++文件 (*.cpp);;头文件 (*.h);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>"%1" has unsaved changes. Save them before closing?</source>
        <translation>“%1”有未保存的更改。关闭前保存吗？</translation>
    </message>
    <message numerus="yes">
        <source>%n editor page(s) have unsaved changes. Save them before closing?</source>
        <translation>
            <numerusform>%n 个编辑页有未保存的更改。关闭前保存吗？</numerusform></translation>
    </message>
    <message>
        <source>No active editor</source>
        <translation>没有活动的编辑器</translation>
    </message>
    <message>
        <source>The file is empty; nothing to run</source>
        <translation>文件为空，无法执行</translation>
    </message>
    <message>
        <source>No code selected; nothing to run</source>
        <translation>没有选中代码，无法执行</translation>
    </message>
    <message>
        <source>Python executor not available</source>
        <translation>Python执行器不可用</translation>
    </message>
    <message>
        <source>script</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Unsupported language mode: %1</source>
        <translation>不支持的语言模式: %1</translation>
    </message>
    <message>
        <source>Code Editor</source>
        <translation>代码编辑器</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(Beta Trial)</source>
        <translation>(Beta版)</translation>
    </message>
    <message>
        <source>Command Window</source>
        <translation>命令窗口</translation>
    </message>
    <message>
        <source>Command Window %1</source>
        <translation>命令窗口 %1</translation>
    </message>
    <message>
        <source>Python: Ready</source>
        <translation>Python: 就绪</translation>
    </message>
    <message>
        <source>Python: Unavailable</source>
        <translation>Python: 不可用</translation>
    </message>
    <message>
        <source>Executing...</source>
        <translation>正在执行...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Example.py</source>
        <translation>示例.py</translation>
    </message>
    <message>
        <source>Python sample code created, click the run button to execute!</source>
        <translation>已创建 Python 示例代码，点击运行按钮执行！</translation>
    </message>
    <message>
        <source>No active editor</source>
        <translation>没有活动的编辑器</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt; Python kernel restarted</source>
        <translation>&gt;&gt;&gt; Python 内核已重启</translation>
    </message>
    <message>
        <source>Python debugging is disabled</source>
        <translation>Python调试功能已禁用</translation>
    </message>
    <message>
        <source>Layout reset to the default arrangement</source>
        <translation>布局已重置为默认排列</translation>
    </message>
    <message>
        <source>Untitled.py</source>
        <translation>未命名.py</translation>
    </message>
    <message>
        <source>Plot %1 - %2</source>
        <translation>图 %1 - %2</translation>
    </message>
    <message>
        <source>⚠️ Warning: variable '%1' was overwritten</source>
        <translation>⚠️ 警告：变量 '%1' 已被覆盖</translation>
    </message>
</context>
<context>
    <name>MainWindowActions</name>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>Matrix File (Text/Binary)...</source>
        <translation>矩阵文件（文本/二进制）...</translation>
    </message>
    <message>
        <source>Save &amp;Workspace...</source>
        <translation>保存工作空间(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Load Workspace...</source>
        <translation>加载工作空间(&amp;L)...</translation>
    </message>
    <message>
        <source>Export Workspace as &amp;MAT...</source>
        <translation>导出工作空间为 MAT(&amp;M)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>运行(&amp;R)</translation>
    </message>
    <message>
        <source>Run &amp;File</source>
        <translation>运行文件(&amp;F)</translation>
    </message>
    <message>
        <source>Run &amp;Selection</source>
        <translation>运行选中内容(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top Execution</source>
        <translation>停止执行(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Clear Console</source>
        <translation>清空控制台(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>工作空间(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Graphics</source>
        <translation>图形(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Command Console</source>
        <translation>命令控制台(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Python Console</source>
        <translation>Python 控制台(&amp;P)</translation>
    </message>
    <message>
        <source>New &amp;Command Window</source>
        <translation>新建命令窗口(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Reset Layout</source>
        <translation>重置布局(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Plugin Manager</source>
        <translation>插件管理(&amp;P)</translation>
    </message>
    <message>
        <source>Package &amp;Manager</source>
        <translation>包管理器(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Quick Actions</source>
        <translation>快捷操作</translation>
    </message>
    <message>
        <source>💡 Examples</source>
        <translation>💡 示例</translation>
    </message>
    <message>
        <source>Create Python file with example code</source>
        <translation>创建含示例代码的 Python 文件</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>工作空间</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Command Console</source>
        <translation>命令控制台</translation>
    </message>
    <message>
        <source>Python Console</source>
        <translation>Python 控制台</translation>
    </message>
    <message>
        <source>Line: 1, Col: 1</source>
        <translation>行: 1, 列: 1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Python: Ready</source>
        <translation>Python: 就绪</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>▶ Run File</source>
        <translation>▶ 运行文件</translation>
    </message>
    <message>
        <source>Run current file (Ctrl+F5)</source>
        <translation>运行当前文件 (Ctrl+F5)</translation>
    </message>
    <message>
        <source>Execute the complete code in current editor</source>
        <translation>执行当前编辑器中的全部代码</translation>
    </message>
    <message>
        <source>▶📝 Run Selected</source>
        <translation>▶📝 运行选中</translation>
    </message>
    <message>
        <source>Run selected code (F9)</source>
        <translation>运行选中的代码 (F9)</translation>
    </message>
    <message>
        <source>Execute the selected code snippet in editor</source>
        <translation>执行编辑器中选中的代码片段</translation>
    </message>
    <message>
        <source>⏹ Stop</source>
        <translation>⏹ 停止</translation>
    </message>
    <message>
        <source>Stop execution (Ctrl+Shift+C)</source>
        <translation>停止执行 (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Terminate the currently executing Python code</source>
        <translation>终止正在执行的代码</translation>
    </message>
    <message>
        <source>🔄 Restart</source>
        <translation>🔄 重启</translation>
    </message>
    <message>
        <source>Restart Python kernel</source>
        <translation>重启 Python 内核</translation>
    </message>
    <message>
        <source>Restart Python interpreter</source>
        <translation>重启 Python 解释器</translation>
    </message>
    <message>
        <source>🗑 Clear Console</source>
        <translation>🗑 清空控制台</translation>
    </message>
    <message>
        <source>Clear console output</source>
        <translation>清空控制台输出</translation>
    </message>
    <message>
        <source>Clear all output content in console</source>
        <translation>清空控制台中的全部输出</translation>
    </message>
    <message>
        <source>Python interpreter unavailable</source>
        <translation>Python 解释器不可用</translation>
    </message>
    <message>
        <source>Python is executing</source>
        <translation>Python 正在执行</translation>
    </message>
    <message>
        <source>▶ Python Unavailable</source>
        <translation>▶ Python 不可用</translation>
    </message>
    <message>
        <source>▶📝 Python Unavailable</source>
        <translation>▶📝 Python 不可用</translation>
    </message>
    <message>
        <source>▶ Executing...</source>
        <translation>▶ 正在执行...</translation>
    </message>
    <message>
        <source>▶📝 Executing...</source>
        <translation>▶📝 正在执行...</translation>
    </message>
    <message>
        <source>▶📝 Run Selection</source>
        <translation>▶📝 运行选中</translation>
    </message>
    <message>
        <source>⏹ Stop Execution</source>
        <translation>⏹ 停止执行</translation>
    </message>
    <message>
        <source>Stop current execution (Ctrl+Shift+C)</source>
        <translation>停止当前执行 (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>🔄 Python Unavailable</source>
        <translation>🔄 Python 不可用</translation>
    </message>
    <message>
        <source>Plugin Manager</source>
        <translation>插件管理</translation>
    </message>
    <message>
        <source>Plugin Manager

Available plugin types:
• Language support plugins
• Charting plugins
• Data processing plugins
• Import/export plugins

This feature is under development...</source>
        <translation>插件管理器

可用插件类型：
• 代码语言支持插件
• 图表绘制插件
• 数据处理插件
• 导入导出插件

该功能正在开发中...</translation>
    </message>
    <message>
        <source>About Nuvrel</source>
        <translation>关于 Nuvrel</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version: 1.0.0 Beta&lt;/p&gt;&lt;p&gt;A scientific computing platform&lt;/p&gt;&lt;p style="margin-top: 10px;"&gt;&lt;b&gt;Bug Report:&lt;/b&gt;&lt;br&gt;Email: &lt;a href="mailto:bugs@nuvrel.org"&gt;bugs@nuvrel.org&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;版本: 1.0.0 Beta&lt;/p&gt;&lt;p&gt;科学计算平台&lt;/p&gt;&lt;p style="margin-top: 10px;"&gt;&lt;b&gt;问题反馈:&lt;/b&gt;&lt;br&gt;邮箱: &lt;a href="mailto:bugs@nuvrel.org"&gt;bugs@nuvrel.org&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindowPanels</name>
    <message>
        <source>Workspace</source>
        <translation>工作空间</translation>
    </message>
    <message>
        <source>Command History</source>
        <translation>命令历史</translation>
    </message>
    <message>
        <source>Python Console</source>
        <translation>Python 控制台</translation>
    </message>
    <message>
        <source>3D Graphics Window</source>
        <translation>三维图形窗口</translation>
    </message>
    <message>
        <source>3D Graphics Display Area
(Using matplotlib via inter-process communication)</source>
        <translation>三维图形显示区
（通过进程间通信使用 matplotlib）</translation>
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
        <translation>搜索:</translation>
    </message>
    <message>
        <source>Filter commands...</source>
        <translation>筛选命令...</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Double-click to execute command</source>
        <translation>双击执行命令</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Import history from text file</source>
        <translation>从文本文件导入历史</translation>
    </message>
    <message>
        <source>Export history to text file</source>
        <translation>导出历史到文本文件</translation>
    </message>
    <message>
        <source>Clear all command history</source>
        <translation>清空全部命令历史</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>运行中...</translation>
    </message>
    <message>
        <source>Command History</source>
        <translation>命令历史</translation>
    </message>
    <message>
        <source>Command History (%1 commands)</source>
        <translation>命令历史（%1 条命令）</translation>
    </message>
    <message>
        <source>Command History (%1/%2 commands)</source>
        <translation>命令历史（%1/%2 条命令）</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清空历史</translation>
    </message>
    <message>
        <source>No history to clear.</source>
        <translation>没有可清空的历史。</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all command history?</source>
        <translation>确定要清空全部命令历史吗？</translation>
    </message>
    <message>
        <source>The backup file could not be written to %1.
Clear the history without a backup?</source>
        <translation>无法把备份文件写入 %1。
不备份直接清空历史吗？</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>导出历史</translation>
    </message>
    <message>
        <source>No commands to export.</source>
        <translation>没有可导出的命令。</translation>
    </message>
    <message>
        <source>Export Command History</source>
        <translation>导出命令历史</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Successfully exported %1 commands to %2</source>
        <translation>已成功导出 %1 条命令到 %2</translation>
    </message>
    <message>
        <source>Failed to export history to file.</source>
        <translation>导出历史到文件失败。</translation>
    </message>
    <message>
        <source>Import Command History</source>
        <translation>导入命令历史</translation>
    </message>
    <message>
        <source>Import History</source>
        <translation>导入历史</translation>
    </message>
    <message>
        <source>Do you want to append to existing history or replace it?

Yes = Append to existing history
No = Replace existing history
Cancel = Cancel import</source>
        <translation>要追加到现有历史还是替换它？

是 = 追加到现有历史
否 = 替换现有历史
取消 = 取消导入</translation>
    </message>
    <message>
        <source>Successfully imported commands.
Total history: %1 commands</source>
        <translation>命令导入成功。
历史共 %1 条命令</translation>
    </message>
    <message>
        <source>Failed to import history from file.</source>
        <translation>从文件导入历史失败。</translation>
    </message>
</context>
<context>
    <name>NVRConsoleWidget</name>
    <message>
        <source>Enter command or expression (e.g.: a=5, plot([1,2,3]), help) - Use ↑↓ to navigate history</source>
        <translation>输入命令或表达式（例如: a=5, plot([1,2,3]), help）- 用 ↑↓ 浏览历史</translation>
    </message>
    <message>
        <source>A command is still running; press Ctrl+C to interrupt it first.</source>
        <translation>仍有命令在运行；请先按 Ctrl+C 中断。</translation>
    </message>
    <message>
        <source>Nuvrel 命令窗口帮助</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nuvrel Console v1.0.0
</source>
        <translation>Nuvrel 控制台 v1.0.0
</translation>
    </message>
    <message>
        <source>欢迎使用 Nuvrel 数值计算环境
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>💡 Quick Start:
</source>
        <translation>💡 快速入门:
</translation>
    </message>
    <message>
        <source>   • Variable assignment: a = 5, x = [1,2,3]
</source>
        <translation>   • 变量赋值: a = 5, x = [1,2,3]
</translation>
    </message>
    <message>
        <source>   • Arithmetic operations: a + 3, x * 2
</source>
        <translation>   • 算术运算: a + 3, x * 2
</translation>
    </message>
    <message>
        <source>   • Plotting commands: plot([1,2,3,4], [1,4,2,3])
</source>
        <translation>   • 绘图命令: plot([1,2,3,4], [1,4,2,3])
</translation>
    </message>
    <message>
        <source>   • Matrix operations: eye(3), zeros(2,3)
</source>
        <translation>   • 矩阵运算: eye(3), zeros(2,3)
</translation>
    </message>
    <message>
        <source>   • Solve equation: A=rand(3), b=rand(3,1), A\b 
</source>
        <translation>   • 解方程: A=rand(3), b=rand(3,1), A\b 
</translation>
    </message>
    <message>
        <source>   • View help: help
</source>
        <translation>   • 查看帮助: help
</translation>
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
        <translation>致命错误</translation>
    </message>
    <message>
        <source>A fatal error occurred: %1

The application will now exit.</source>
        <translation>发生致命错误: %1

应用程序即将退出。</translation>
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
        <translation>没有活动的编辑器</translation>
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
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaced %n occurrence(s)</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
</context>
<context>
    <name>NVRMainWindow</name>
    <message>
        <source>Nuvrel - Numerical Studio</source>
        <translation>Nuvrel - 数值计算工作室</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>"%1" has unsaved changes. Save them before closing?</source>
        <translation>“%1”有未保存的更改。关闭前保存吗？</translation>
    </message>
    <message>
        <source>About Nuvrel</source>
        <translation>关于 Nuvrel</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Nuvrel v1.0.0&lt;/h2&gt;&lt;p&gt;An advanced scientific computing platform built with:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %1 for native UI performance&lt;/li&gt;&lt;li&gt;%2 for scripting&lt;/li&gt;&lt;li&gt;Eigen %3 for high-performance linear algebra&lt;/li&gt;&lt;li&gt;A process bridge that binds Python to the program&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h2&gt;Nuvrel v1.0.0&lt;/h2&gt;&lt;p&gt;先进的科学计算平台，构建于:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %1 提供原生界面性能&lt;/li&gt;&lt;li&gt;%2 用于脚本&lt;/li&gt;&lt;li&gt;Eigen %3 用于高性能线性代数&lt;/li&gt;&lt;li&gt;连接 Python 与程序的进程桥&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Some files have unsaved changes that will be lost.
Are you sure you want to exit Nuvrel?</source>
        <translation>有文件的更改尚未保存，退出后将丢失。
确定要退出 Nuvrel 吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to exit Nuvrel?</source>
        <translation>确定要退出 Nuvrel 吗？</translation>
    </message>
    <message>
        <source>Exit Nuvrel</source>
        <translation>退出 Nuvrel</translation>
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
        <translation>刷新</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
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
        <translation>名称</translation>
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
        <translation>错误</translation>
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
        <translation>设置</translation>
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
        <translation>导出...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入...</translation>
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
        <translation>刷新</translation>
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
        <translation>工作空间变量</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Refresh workspace display</source>
        <translation>刷新工作空间显示</translation>
    </message>
    <message>
        <source>Export selected variable to file</source>
        <translation>把选中的变量导出到文件</translation>
    </message>
    <message>
        <source>Clear all variables</source>
        <translation>清除全部变量</translation>
    </message>
    <message numerus="yes">
        <source>Workspace (%n variable(s))</source>
        <translation>
            <numerusform>工作空间（%n 个变量）</numerusform></translation>
    </message>
    <message>
        <source>Workspace is empty</source>
        <translation>工作空间为空</translation>
    </message>
    <message>
        <source>Clear Workspace</source>
        <translation>清空工作空间</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all variables? This operation cannot be undone.</source>
        <translation>确定要清除全部变量吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Export Variable</source>
        <translation>导出变量</translation>
    </message>
    <message>
        <source>Please select a variable to export.</source>
        <translation>请选择要导出的变量。</translation>
    </message>
    <message>
        <source>Selected variable not found.</source>
        <translation>找不到选中的变量。</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;CSV Files (*.csv);;MATLAB Files (*.m);;All Files (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Variable '%1' exported successfully to:
%2</source>
        <translation>变量“%1”已成功导出到:
%2</translation>
    </message>
    <message>
        <source>Variable '%1' cannot be exported: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to open file for writing: %1</source>
        <translation>无法打开文件写入: %1</translation>
    </message>
    <message>
        <source>Failed to write file: %1</source>
        <translation>写入文件失败: %1</translation>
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
        <translation>提示: %1</translation>
    </message>
    <message>
        <source>Error: Operation '%1' failed</source>
        <translation>错误: 操作“%1”失败</translation>
    </message>
    <message>
        <source>Operation successful: %1</source>
        <translation>操作成功: %1</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>用法: %1 %2</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>致命错误</translation>
    </message>
    <message>
        <source>Unknown fatal error occurred during startup.</source>
        <translation>启动过程中发生未知的致命错误。</translation>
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
        <translation>文本</translation>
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
        <translation>无效的赋值表达式: </translation>
    </message>
    <message>
        <source>Cannot parse assignment expression: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid matrix literal: </source>
        <translation>无效的矩阵字面量: </translation>
    </message>
    <message>
        <source>Cannot create matrix: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid function call: </source>
        <translation>无效的函数调用: </translation>
    </message>
    <message>
        <source>Unknown function: </source>
        <translation>未知函数: </translation>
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
        <translation>无法计算算术表达式: </translation>
    </message>
    <message>
        <source>Python代码执行失败: %1</source>
        <translation type="unfinished" />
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
        <translation>语言已切换</translation>
    </message>
    <message>
        <source>The language has been changed. Some parts of the interface will update immediately, but a restart may be required for all changes to take effect.</source>
        <translation>语言已切换。界面的大部分会立即更新，部分内容可能需要重启后才能生效。</translation>
    </message>
    <message>
        <source>Language Change Failed</source>
        <translation>切换语言失败</translation>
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
        <translation>变量“%1”: %2</translation>
    </message>
    <message>
        <source>no "variables" object</source>
        <translation>没有 "variables" 对象</translation>
    </message>
    <message>
        <source>its integer value cannot be read</source>
        <translation>无法读取它的整数值</translation>
    </message>
    <message>
        <source>its value is no numeric matrix</source>
        <translation>它的值不是数值矩阵</translation>
    </message>
    <message>
        <source>values of this type cannot be saved in a workspace file</source>
        <translation>这种类型的值无法保存到工作空间文件</translation>
    </message>
</context>
<context>
    <name>WorkspaceFileReader</name>
    <message>
        <source>not a valid variable name</source>
        <translation>不是合法的变量名</translation>
    </message>
    <message>
        <source>variable "%1": %2</source>
        <translation>变量“%1”: %2</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>不是对象</translation>
    </message>
    <message>
        <source>no "data"</source>
        <translation>没有 "data"</translation>
    </message>
    <message>
        <source>"data" is not a number</source>
        <translation>"data" 不是数字</translation>
    </message>
    <message>
        <source>"data" is not an integer in the range of int</source>
        <translation>"data" 不是 int 范围内的整数</translation>
    </message>
    <message>
        <source>"data" is not a string</source>
        <translation>"data" 不是字符串</translation>
    </message>
    <message>
        <source>"data" is not true or false</source>
        <translation>"data" 不是 true 或 false</translation>
    </message>
    <message>
        <source>"data" is not a pair of numbers</source>
        <translation>"data" 不是两个数字</translation>
    </message>
    <message>
        <source>no "type"</source>
        <translation>没有 "type"</translation>
    </message>
    <message>
        <source>unknown type "%1"</source>
        <translation>未知类型 "%1"</translation>
    </message>
    <message>
        <source>"rows" and "cols" must be whole numbers from 0</source>
        <translation>"rows" 和 "cols" 必须是不小于 0 的整数</translation>
    </message>
    <message>
        <source>"data" does not hold %1 rows</source>
        <translation>"data" 不是 %1 行</translation>
    </message>
    <message>
        <source>a row of "data" does not hold %1 numbers</source>
        <translation>"data" 的某一行不是 %1 个数字</translation>
    </message>
    <message>
        <source>element (%1, %2) is not a number</source>
        <translation>元素 (%1, %2) 不是数字</translation>
    </message>
</context>
<context>
    <name>WorkspaceFilesController</name>
    <message>
        <source>Save Workspace</source>
        <translation>保存工作空间</translation>
    </message>
    <message>
        <source>Nuvrel Workspace Files (*.nqw);;All Files (*)</source>
        <translation>Nuvrel 工作空间文件 (*.nqw);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Workspace viewer not available</source>
        <translation>工作空间不可用</translation>
    </message>
    <message>
        <source>Saving workspace...</source>
        <translation>正在保存工作空间...</translation>
    </message>
    <message>
        <source>Failed to write file: %1</source>
        <translation>写入文件失败: %1</translation>
    </message>
    <message>
        <source>✅ Workspace saved: %1 variables to %2</source>
        <translation>✅ 工作空间已保存: %1 个变量到 %2</translation>
    </message>
    <message>
        <source>Load Workspace</source>
        <translation>加载工作空间</translation>
    </message>
    <message>
        <source>Do you want to clear the current workspace before loading?</source>
        <translation>加载前要清空当前工作空间吗？</translation>
    </message>
    <message>
        <source>Loading workspace...</source>
        <translation>正在加载工作空间...</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>无法打开文件: %1</translation>
    </message>
    <message>
        <source>Failed to parse JSON: %1</source>
        <translation>JSON 解析失败: %1</translation>
    </message>
    <message>
        <source>The workspace file cannot be loaded: %1
The workspace is unchanged.</source>
        <translation>无法加载工作空间文件: %1
工作空间未改变。</translation>
    </message>
    <message>
        <source>✅ Loaded %1 variables from %2</source>
        <translation>✅ 已从 %2 加载 %1 个变量</translation>
    </message>
    <message>
        <source>Export Workspace as MAT</source>
        <translation>导出工作空间为 MAT</translation>
    </message>
    <message>
        <source>MATLAB MAT Files (*.mat);;All Files (*)</source>
        <translation>MATLAB MAT 文件 (*.mat);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Python executor or workspace not available.</source>
        <translation>Python 执行器或工作空间不可用。</translation>
    </message>
    <message>
        <source>Exporting to MAT format...</source>
        <translation>正在导出为 MAT 格式...</translation>
    </message>
    <message>
        <source>Export to MAT</source>
        <translation>导出为 MAT</translation>
    </message>
    <message>
        <source>No variables to export</source>
        <translation>没有可导出的变量</translation>
    </message>
    <message>
        <source>⚠️ Variable "%1" has a type the MAT export cannot write; it is left out.</source>
        <translation>⚠️ 变量“%1”的类型无法导出到 MAT，已跳过。</translation>
    </message>
    <message>
        <source>⏳ Python is busy; the export waits its turn</source>
        <translation>⏳ Python 正忙，导出已排队</translation>
    </message>
    <message>
        <source>Matrix imported successfully: %1</source>
        <translation>矩阵导入成功: %1</translation>
    </message>
    <message>
        <source>Import Matrix File</source>
        <translation>导入矩阵文件</translation>
    </message>
    <message>
        <source>Matrix file import is not available in this build.</source>
        <translation>此版本不提供矩阵文件导入。</translation>
    </message>
    <message>
        <source>Feature Disabled</source>
        <translation>功能已禁用</translation>
    </message>
    <message>
        <source>The project explorer is disabled</source>
        <translation>项目资源管理器功能已被禁用</translation>
    </message>
</context>
</TS>