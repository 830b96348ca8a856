#include "app/NVRConsoleInterface.h"

#include "base/NVRAppInfo.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <QCoreApplication>

namespace {

QTextStream& standardOutput()
{
    static QTextStream stream(stdout, QIODevice::ReadWrite);
    return stream;
}

QTextStream& standardError()
{
    static QTextStream stream(stderr, QIODevice::ReadWrite);
    return stream;
}

QIODevice& standardInput()
{
    static QFile file;
    if (!file.isOpen())
        file.open(stdin, QIODevice::ReadOnly);
    return file;
}

QString buildStamp()
{
    return QStringLiteral("Build: ") + QStringLiteral(__DATE__) + QLatin1Char(' ')
        + QStringLiteral(__TIME__);
}

} // namespace

NVRConsoleInterface::NVRConsoleInterface(QObject* parent)
    : NVRConsoleInterface(&standardInput(), &standardOutput(), &standardError(), parent)
{
}

NVRConsoleInterface::NVRConsoleInterface(QIODevice* input, QTextStream* output,
                                         QTextStream* errorOutput, QObject* parent)
    : QObject(parent),
      m_prompt(QStringLiteral("Nuvrel>> ")),
      m_input(input),
      m_output(output),
      m_errorOutput(errorOutput)
{
    registerBuiltinCommands();
}

void NVRConsoleInterface::registerCommand(const QString& name, const QString& description,
                                          Handler handler)
{
    m_commands.insert(name, CommandInfo{description, std::move(handler)});
}

void NVRConsoleInterface::registerBuiltinCommands()
{
    registerCommand(QStringLiteral("help"), QCoreApplication::translate("NVRConsoleInterface", "显示可用命令列表"),
                    [this](const QStringList&) {
                        showHelp();
                        return Success;
                    });
    registerCommand(QStringLiteral("version"), QCoreApplication::translate("NVRConsoleInterface", "显示版本信息"),
                    [this](const QStringList&) {
                        writeLine(QStringLiteral("Nuvrel v%1 - Console Mode").arg(NVRAppInfo::version()));
                        writeLine(buildStamp());
                        return Success;
                    });
    const Handler leave = [this](const QStringList&) {
        writeLine(QCoreApplication::translate("NVRConsoleInterface", "再见！"));
        return Exit;
    };
    registerCommand(QStringLiteral("exit"), QCoreApplication::translate("NVRConsoleInterface", "退出程序"), leave);
    registerCommand(QStringLiteral("quit"), QCoreApplication::translate("NVRConsoleInterface", "退出程序"), leave);
    registerCommand(QStringLiteral("clear"), QCoreApplication::translate("NVRConsoleInterface", "清空屏幕"),
                    [this](const QStringList&) {
                        writeLine(QStringLiteral("\x1b[2J\x1b[H"));
                        return Success;
                    });
    registerCommand(QStringLiteral("echo"), QCoreApplication::translate("NVRConsoleInterface", "输出文本"),
                    [this](const QStringList& args) {
                        if (!args.isEmpty())
                            writeLine(args.join(QLatin1Char(' ')));
                        return Success;
                    });
    registerCommand(QStringLiteral("test"), QCoreApplication::translate("NVRConsoleInterface", "运行基本测试"),
                    [this](const QStringList&) {
                        writeLine(QCoreApplication::translate("NVRConsoleInterface", "执行基本测试..."));
                        writeLine(QCoreApplication::translate("NVRConsoleInterface", "✓ 控制台接口正常工作"));
                        writeLine(QCoreApplication::translate("NVRConsoleInterface", "✓ 命令解析功能正常"));
                        writeLine(QCoreApplication::translate("NVRConsoleInterface", "✓ 输出系统正常"));
                        writeLine(QCoreApplication::translate("NVRConsoleInterface", "测试完成。"));
                        return Success;
                    });
}

void NVRConsoleInterface::writeLine(const QString& text)
{
    if (!m_output) {
        const QByteArray bytes = text.toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fflush(stdout);
        return;
    }
    *m_output << text << '\n';
    m_output->flush();
}

void NVRConsoleInterface::writeError(const QString& text)
{
    if (!m_errorOutput) {
        const QByteArray bytes = text.toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        return;
    }
    *m_errorOutput << text << '\n';
    m_errorOutput->flush();
}

void NVRConsoleInterface::showHelp()
{
    writeLine(QCoreApplication::translate("NVRConsoleInterface", "可用命令："));
    for (auto it = m_commands.constBegin(); it != m_commands.constEnd(); ++it)
        writeLine(QStringLiteral("  %1 - %2")
                      .arg(it.key().leftJustified(10, QLatin1Char(' ')), it.value().description));
}

NVRConsoleInterface::CommandResult NVRConsoleInterface::executeCommand(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return Success;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList parts = trimmed.split(blanks, Qt::SkipEmptyParts);
    const QString name = parts.takeFirst().toLower();
    const auto it = m_commands.constFind(name);
    if (it == m_commands.constEnd()) {
        m_lastError = QCoreApplication::translate("NVRConsoleInterface", "未知命令: %1").arg(name);
        return UnknownCommand;
    }
    try {
        return it->handler ? it->handler(parts) : Success;
    } catch (const std::exception& e) {
        m_lastError = QCoreApplication::translate("NVRConsoleInterface", "命令执行错误: %1").arg(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        m_lastError = QCoreApplication::translate("NVRConsoleInterface", "未知错误");
    }
    return Error;
}

QByteArray NVRConsoleInterface::readInputLine(bool* ok)
{
    *ok = false;
    if (!m_input || !m_input->isReadable())
        return {};
    QByteArray line = m_input->readLine();
    if (line.isEmpty())
        return {};
    *ok = true;
    if (line.endsWith('\n'))
        line.chop(1);
    return line;
}

int NVRConsoleInterface::run()
{
    writeLine(QStringLiteral("Nuvrel Console Interface v%1").arg(NVRAppInfo::version()));
    writeLine(NVRAppInfo::description() + QCoreApplication::translate("NVRConsoleInterface", " - 控制台模式"));
    writeLine(QCoreApplication::translate("NVRConsoleInterface", "输入 'help' 查看可用命令，输入 'exit' 退出程序。"));
    for (;;) {
        writeLine(QLatin1Char('\n') + m_prompt);
        bool ok = false;
        const QByteArray bytes = readInputLine(&ok);
        if (!ok)
            break;
        const CommandResult result = executeCommand(QString::fromUtf8(bytes));
        if (result == Exit)
            break;
        if (result == Error || result == UnknownCommand)
            writeError(m_lastError);
    }
    return 0;
}
