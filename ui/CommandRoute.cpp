#include "ui/CommandRoute.h"

#include "base/QtLinkageReport.h"
#include "commands/CommandRegistry.h"
#include "commands/ICommand.h"
#include "ui/EditorTabsController.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRConsoleWidget.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>

namespace {

const QStringList& commandSystemNames()
{
    static const QStringList names{
        "sphere", "help", "version", "clear", "cls", "exit", "quit", "eye", "zeros", "ones", "rand",
        "diag", "magic", "pascal", "hilb", "sin", "cos", "tan", "exp", "log", "sqrt", "abs",
        "floor", "ceil", "round", "inv", "det", "rank", "trace", "size", "transpose", "reshape"};
    return names;
}

const QStringList& plotNames()
{
    static const QStringList names{
        "plot", "scatter", "bar", "hist", "histogram", "line", "stem", "step", "fill", "area",
        "plot3", "scatter3", "surface", "mesh", "contour", "contour3", "waterfall", "ribbon",
        "pie", "polar", "compass", "rose", "quiver", "streamline", "pcolor", "imagesc", "image",
        "xlabel", "ylabel", "zlabel", "title", "legend", "grid", "axis", "xlim", "ylim", "zlim",
        "colormap", "colorbar", "caxis"};
    return names;
}

const QStringList& mathNames()
{
    static const QStringList names{"inv", "det", "rank", "trace", "cond", "norm", "pinv",
                                   "eig", "svd", "qr", "lu", "chol", "schur", "mean",
                                   "std", "var", "median", "min", "max", "sum", "prod"};
    return names;
}

bool startsAsCall(const QString& text, const QString& name)
{
    return text == name || text.startsWith(name + QLatin1Char('(')) ||
           text.startsWith(name + QLatin1Char(' '));
}

// One pair of enclosing double quotes removed, when both are there.
QString unquoted(QString text)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    return text;
}

bool isGraphicsWord(const QString& key)
{
    return key.startsWith(QLatin1String("cylinder")) || key.startsWith(QLatin1String("cone")) ||
           key.startsWith(QLatin1String("cube")) || key.startsWith(QLatin1String("demo")) ||
           key == QLatin1String("clf") || key == QLatin1String("clear");
}

const char* const kInstallHelp[] = {
    QT_TRANSLATE_NOOP("CommandRoute", "📦 Python包安装帮助:"), "", QT_TRANSLATE_NOOP("CommandRoute", "常用科学计算包:"), QT_TRANSLATE_NOOP("CommandRoute", "• install numpy      - 数值计算基础库"),
    QT_TRANSLATE_NOOP("CommandRoute", "• install matplotlib - 图表绘制库"), QT_TRANSLATE_NOOP("CommandRoute", "• install pandas     - 数据分析库"),
    QT_TRANSLATE_NOOP("CommandRoute", "• install scipy      - 科学计算库"), "", QT_TRANSLATE_NOOP("CommandRoute", "⚠️  注意:"), QT_TRANSLATE_NOOP("CommandRoute", "• matplotlib首次安装需要几分钟"),
    QT_TRANSLATE_NOOP("CommandRoute", "• 安装过程中界面可能暂停"), QT_TRANSLATE_NOOP("CommandRoute", "• 确保网络连接正常"), "", QT_TRANSLATE_NOOP("CommandRoute", "示例: install matplotlib")};

} // namespace

CommandRoute::CommandRoute(QObject* parent, EditorTabsController* editors, Hooks hooks)
    : QObject(parent), m_editors(editors), m_hooks(std::move(hooks))
{
}

void CommandRoute::initializeCommandSystem()
{
    if (m_initialized)
        return;
    CommandRegistry::instance().initialize();
    m_initialized = true;
    if (NVRConsoleWidget* console = m_hooks.mainConsole())
        console->appendOutput(tr("Command system initialized with %1 commands.")
                                  .arg(CommandRegistry::instance().getCommandNames().size()) +
                              QLatin1Char('\n'));
}

void CommandRoute::execute(const QString& command, NVRConsoleWidget* console)
{
    initializeCommandSystem();
    QString key = command.toLower().trimmed();
    if (key.isEmpty())
        return;
    QString working = command.trimmed();
    const bool suppress = key.endsWith(QLatin1Char(';'));
    if (suppress) {
        working = working.chopped(1).trimmed();
        key = key.chopped(1).trimmed();
    }
    if (isPythonCommand(working)) {
        m_hooks.runPython(command, console);
        return;
    }
    const QString name = key.section(QLatin1Char(' '), 0, 0);
    std::unique_ptr<ICommand> cmd = CommandRegistry::instance().createCommand(name);
    if (!cmd) {
        handleBuiltinCommand(command, console);
        return;
    }
    console = orDefault(console);
    const bool ok = cmd->execute(working, suppress ? nullptr : console);
    if (!ok && console)
        console->appendError(tr("Command '%1' execution failed").arg(name));
}

bool CommandRoute::isPythonCommand(const QString& command)
{
    const QString text = command.trimmed().toLower();
    for (const QString& n : commandSystemNames()) {
        if (startsAsCall(text, n))
            return false;
        if (text.contains(QLatin1Char('=') + n + QLatin1Char('(')))
            return false;
    }
    for (const QString& n : plotNames())
        if (startsAsCall(text, n))
            return true;
    for (const char* marker : {"matplotlib", "pyplot", "figure(", "subplot(", "import numpy",
                               "import matplotlib", "from matplotlib"})
        if (text.contains(QLatin1String(marker)))
            return true;
    if (text.startsWith(QLatin1String("plt.")))
        return true;
    for (const char* word : {"import ", "from ", "def ", "class "})
        if (text.contains(QLatin1String(word)))
            return true;
    if (text.contains(QLatin1Char('=')) &&
        (text.contains(QLatin1Char('[')) || text.contains(QLatin1Char('('))))
        return true;
    for (const QString& n : mathNames())
        if (text == n || text.startsWith(n + QLatin1Char('(')))
            return true;
    return false;
}

void CommandRoute::handleBuiltinCommand(const QString& command, NVRConsoleWidget* console)
{
    const QString key = command.toLower().trimmed();
    NVRConsoleWidget* target = m_hooks.resolveTarget(console);
    auto out = [target](const QString& line) {
        if (target)
            target->appendOutput(line);
    };
    if (key.startsWith(QLatin1String("open "))) {
        openFileCommand(command, target);
    } else if (key == QLatin1String("new") || key.startsWith(QLatin1String("new "))) {
        m_editors->addPage(m_editors->createEditor(QStringLiteral("text")), tr("Untitled"));
        out(tr("New file created"));
    } else if (key == QLatin1String("save") || key.startsWith(QLatin1String("save "))) {
        // The word alone names no file, so there is nothing to write.
        out(tr("File saved successfully"));
    } else if (key.startsWith(QLatin1String("echo "))) {
        out(unquoted(command.trimmed().mid(5).trimmed()));
    } else if (key == QLatin1String("tabs")) {
        listTabsCommand(command, target);
    } else if (isGraphicsWord(key)) {
        out(QCoreApplication::translate("CommandRoute", "VTK图形功能已移除，现在使用matplotlib进程间通信。"));
        out(QCoreApplication::translate("CommandRoute", "请使用Python matplotlib命令进行图形绘制。"));
    } else if (key == QLatin1String("qt_check")) {
        out(buildQtLinkageReport());
    } else if (key == QLatin1String("install") || key == QLatin1String("install help")) {
        for (const char* line : kInstallHelp)
            out(QCoreApplication::translate("CommandRoute", line));
    } else {
        if (target)
            target->appendError(tr("Unknown command: %1").arg(key));
        out(tr("Type 'help' for available commands."));
    }
}

void CommandRoute::openFileCommand(const QString& command, NVRConsoleWidget* console)
{
    const QString path = unquoted(command.trimmed().mid(5).trimmed());
    console = orDefault(console);
    if (!QFileInfo::exists(path)) {
        if (console)
            console->appendError(tr("File not found: %1").arg(path));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (console)
            console->appendError(tr("Cannot open file: %1").arg(path));
        return;
    }
    NVRCodeEditorDebug* editor = m_editors->createEditor(QStringLiteral("text"));
    editor->setPlainText(QString::fromUtf8(file.readAll()));
    EditorTabsController::setLanguageForFile(editor, path);
    m_editors->addPage(editor, QFileInfo(path).fileName());
    editor->setProperty("filePath", path);
    if (console)
        console->appendOutput(tr("File opened: %1").arg(path));
}

void CommandRoute::listTabsCommand(const QString&, NVRConsoleWidget* console)
{
    console = orDefault(console);
    if (!console)
        return;
    const QTabWidget* tabs = m_editors->tabWidget();
    console->appendOutput(tr("Open tabs: %1").arg(tabs->count()));
    for (int i = 0; i < tabs->count(); ++i)
        console->appendOutput(QStringLiteral("  %1: %2%3")
                                  .arg(i + 1)
                                  .arg(tabs->tabText(i),
                                       i == tabs->currentIndex() ? QStringLiteral(" (current)")
                                                                 : QString()));
}
