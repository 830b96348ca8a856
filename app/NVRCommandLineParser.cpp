#include "app/NVRCommandLineParser.h"

#include "base/NVRAppInfo.h"
#include <QCoreApplication>

namespace {

const QString kTrue = QStringLiteral("true");

bool needsValue(const QString& argument)
{
    return argument == QLatin1String("--log-level") || argument == QLatin1String("--config");
}

bool missingValue(const QString& candidate)
{
    return candidate.isEmpty() || candidate.startsWith(QLatin1Char('-'));
}

} // namespace

bool NVRCommandLineParser::parse(const QStringList& arguments)
{
    m_options.clear();
    m_error.clear();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const QString candidate = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        if (!parseOption(argument, candidate))
            return false;
        if (needsValue(argument) && !missingValue(candidate))
            ++i;
    }
    return validate();
}

bool NVRCommandLineParser::parseOption(const QString& argument, const QString& candidate)
{
    if (argument == QLatin1String("--headless")) {
        m_mode = HeadlessMode;
    } else if (argument == QLatin1String("--test-mode")) {
        m_mode = TestMode;
    } else if (argument == QLatin1String("--no-gui")) {
        m_mode = HeadlessMode;
    } else if (argument == QLatin1String("--log-level")) {
        if (missingValue(candidate)) {
            m_error = QCoreApplication::translate("NVRCommandLineParser", "参数 --log-level 需要一个值 (debug|info|warning|error)");
            return false;
        }
        m_options.insert(argument, candidate);
        return true;
    } else if (argument == QLatin1String("--config")) {
        if (missingValue(candidate)) {
            m_error = QCoreApplication::translate("NVRCommandLineParser", "参数 --config 需要配置文件路径");
            return false;
        }
        m_options.insert(argument, candidate);
        return true;
    } else if (argument == QLatin1String("--debug") || argument == QLatin1String("--verbose")
               || argument == QLatin1String("-v") || argument == QLatin1String("--help")
               || argument == QLatin1String("-h") || argument == QLatin1String("--version")) {
        // Flags without a value.
    } else if (argument.startsWith(QLatin1Char('-'))) {
        m_error = QCoreApplication::translate("NVRCommandLineParser", "未知参数: %1").arg(argument);
        return false;
    } else {
        m_options.insert(QStringLiteral("positional"), argument);
        return true;
    }
    m_options.insert(argument, kTrue);
    return true;
}

bool NVRCommandLineParser::validate()
{
    if (isSet(QStringLiteral("--headless")) && isSet(QStringLiteral("--test-mode"))) {
        m_error = QCoreApplication::translate("NVRCommandLineParser", "--headless 和 --test-mode 不能同时使用");
        return false;
    }
    if (isSet(QStringLiteral("--log-level"))) {
        static const QStringList levels = {"debug", "info", "warning", "error"};
        if (!levels.contains(value(QStringLiteral("--log-level")).toLower())) {
            m_error = QCoreApplication::translate("NVRCommandLineParser", "无效的日志级别。支持: debug, info, warning, error");
            return false;
        }
    }
    return true;
}

QString NVRCommandLineParser::helpText()
{
    const QStringList lines = {
        QStringLiteral("Nuvrel - %1 v%2").arg(NVRAppInfo::description(), NVRAppInfo::version()),
        QString(),
        QCoreApplication::translate("NVRCommandLineParser", "用法: Nuvrel [选项] [文件]"),
        QString(),
        QCoreApplication::translate("NVRCommandLineParser", "选项:"),
        QCoreApplication::translate("NVRCommandLineParser", "  --headless          无界面模式运行"),
        QCoreApplication::translate("NVRCommandLineParser", "  --test-mode         测试模式运行"),
        QCoreApplication::translate("NVRCommandLineParser", "  --no-gui            同 --headless"),
        QCoreApplication::translate("NVRCommandLineParser", "  --debug             启用调试输出"),
        QCoreApplication::translate("NVRCommandLineParser", "  --verbose, -v       详细输出模式"),
        QCoreApplication::translate("NVRCommandLineParser", "  --log-level LEVEL   设置日志级别 (debug|info|warning|error)"),
        QCoreApplication::translate("NVRCommandLineParser", "  --config FILE       指定配置文件"),
        QCoreApplication::translate("NVRCommandLineParser", "  --help, -h          显示此帮助信息"),
        QCoreApplication::translate("NVRCommandLineParser", "  --version           显示版本信息"),
        QString(),
        QCoreApplication::translate("NVRCommandLineParser", "示例:"),
        QCoreApplication::translate("NVRCommandLineParser", "  Nuvrel                    # 启动GUI模式"),
        QCoreApplication::translate("NVRCommandLineParser", "  Nuvrel --headless         # 启动无界面模式"),
        QCoreApplication::translate("NVRCommandLineParser", "  Nuvrel --test-mode        # 启动测试模式"),
        QCoreApplication::translate("NVRCommandLineParser", "  Nuvrel --debug --verbose  # 启用调试和详细输出"),
    };
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return text;
}
