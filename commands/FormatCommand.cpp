/*
 * Reads the words after the command name and changes the shared GlobalDisplayFormat state, which
 * formatStatusText reads back. run splits the line, joins two-word mode spellings and passes each
 * result to applyWord, which sets the mode, the spacing or the defaults. Words take effect from
 * left to right, so the last of two conflicting ones wins, and the settings outlive the command
 * object.
 */
#include "commands/FormatCommand.h"

#include "core/GlobalDisplayFormat.h"
#include "core/ValueFormatter.h"

#include <QCoreApplication>

FormatCommand::FormatCommand()
    : AbstractCommand(QStringLiteral("format"), QCoreApplication::translate("FormatCommand", "设置数值显示格式"))
{
}

bool FormatCommand::validateArgs(const QStringList&) const
{
    return true;
}

QString FormatCommand::getUsage() const
{
    return QCoreApplication::translate("FormatCommand", "用法: format [格式选项...]\n"
        "格式选项:\n"
        "  short     - 短格式 (默认, 4位精度)\n"
        "  long      - 长格式 (15位精度)\n"
        "  shortE    - 短指数格式\n"
        "  longE     - 长指数格式\n"
        "  shortG    - 短通用格式\n"
        "  longG     - 长通用格式\n"
        "  hex       - 十六进制格式\n"
        "  bank      - 银行格式\n"
        "  compact   - 紧凑显示\n"
        "  loose     - 宽松显示 (默认)\n"
        "  default   - 重置为默认格式\n"
        "\n"
        "示例:\n"
        "  format long    - 设置长格式\n"
        "  format compact - 设置紧凑显示\n"
        "  format         - 显示当前格式");
}

QString FormatCommand::formatNumber(double value)
{
    return ValueFormatter::scalar(value);
}

QString FormatCommand::formatStatusText()
{
    return QCoreApplication::translate("FormatCommand", "当前格式: %1 %2 (精度: %3位)")
        .arg(GlobalDisplayFormat::modeName(GlobalDisplayFormat::mode),
             GlobalDisplayFormat::loose ? QStringLiteral("loose") : QStringLiteral("compact"),
             QString::number(GlobalDisplayFormat::precision));
}

bool FormatCommand::run(const QString& line, ConsoleOutput* console)
{
    // Only single blanks separate here: format(long) is one word.
    QStringList pieces = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // removeFirst needs a non-empty list, and a blank line has no pieces. The first piece goes
    // whatever it is, so format(long) leaves nothing and gets the status text.
    if (!pieces.isEmpty())
        pieces.removeFirst();
    if (pieces.isEmpty()) {
        outputText(formatStatusText(), console);
        return true;
    }
    // "short g" and "long e" are the two-word spellings of shortG and longE.
    for (int i = 0; i < pieces.size(); ++i) {
        // Only a one-character follower is tried, and the pair is used just when the joined text
        // names a mode; otherwise the two words are applied separately.
        if (i + 1 < pieces.size() && pieces.at(i + 1).size() == 1) {
            const QString joined = pieces.at(i) + pieces.at(i + 1);
            if (GlobalDisplayFormat::modeFromWord(joined) >= 0) {
                applyWord(joined, console);
                // Skips the consumed letter: with the pieces long, e, compact, i goes from 0 to 1
                // here and to 2 in the loop header, so compact comes next.
                ++i;
                continue;
            }
        }
        applyWord(pieces.at(i), console);
    }
    return true;
}

void FormatCommand::applyWord(const QString& word, ConsoleOutput* console) const
{
    const QString lower = word.toLower();
    const int mode = GlobalDisplayFormat::modeFromWord(lower);
    if (mode >= 0) {
        GlobalDisplayFormat::mode = mode;
        // Precision follows the mode, so a mode word discards the precision held before; compact
        // and loose leave both alone.
        GlobalDisplayFormat::precision = GlobalDisplayFormat::defaultPrecision(mode);
        outputText(QCoreApplication::translate("FormatCommand", "数值格式设置为: %1").arg(word), console);
    } else if (lower == QLatin1String("compact") || lower == QLatin1String("loose")) {
        GlobalDisplayFormat::loose = lower == QLatin1String("loose");
        outputText(QCoreApplication::translate("FormatCommand", "间距设置为: %1").arg(word), console);
    } else if (lower == QLatin1String("default")) {
        GlobalDisplayFormat::reset();
        outputText(QCoreApplication::translate("FormatCommand", "格式重置为默认设置"), console);
    } else {
        // An unknown word only warns: earlier words stay applied, later ones are still read and
        // the command succeeds.
        outputText(QCoreApplication::translate("FormatCommand", "警告: 未知格式参数 '%1'").arg(word), console);
    }
}
