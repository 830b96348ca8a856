#include "commands/signal/SnippetArguments.h"

#include "commands/ArgumentSplitter.h"
#include "commands/ConsoleAccess.h"
#include "commands/DetachedEvaluation.h"
#include "core/CompactText.h"
#include "core/EvaluationResult.h"
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"

#include <QRegularExpression>
#include <QCoreApplication>

namespace {

// A quote opens a string at the start of an argument or after an operator;
// after a value it is the transpose.
bool opensString(const QString& current)
{
    const QString t = current.trimmed();
    return t.isEmpty() || QStringLiteral("([{,;=+-*/\\^&|<>~:").contains(t.back());
}

// Position of the ")" closing the "(" at 0, or -1.
qsizetype closingParen(const QString& text)
{
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if ((c == QLatin1Char('\'') || c == QLatin1Char('"')) && opensString(text.left(i))) {
            quote = c;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) && --depth == 0) {
            return c == QLatin1Char(')') ? i : -1;
        }
    }
    return -1;
}

QStringList splitTopLevel(const QString& text, bool atBlanks)
{
    QStringList out;
    QString current;
    QChar quote;
    int depth = 0;
    const auto finish = [&] {
        if (!current.trimmed().isEmpty())
            out << current.trimmed();
        current.clear();
    };
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if ((c == QLatin1Char('\'') || c == QLatin1Char('"')) && opensString(current)) {
            quote = c;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            --depth;
        } else if (depth == 0 && (c == QLatin1Char(',') || (atBlanks && c.isSpace()))) {
            finish();
            continue;
        }
        current.append(c);
    }
    finish();
    return out;
}

} // namespace

QStringList SnippetArguments::split(const QString& line, const QString& name)
{
    const QString rest = ArgumentSplitter::argumentText(line, name);
    if (rest.isEmpty())
        return {};
    if (rest.startsWith(QLatin1Char('('))) {
        const qsizetype close = closingParen(rest);
        if (close == rest.size() - 1)
            return splitTopLevel(rest.mid(1, close - 1), false);
        if (close > 0)
            return {ArgumentSplitter::syntaxErrorMarker() + QLatin1Char(' ') +
                    QCoreApplication::translate("SnippetArguments", "Unexpected characters after closing parenthesis: %1")
                        .arg(rest.mid(close + 1).trimmed())};
    }
    return splitTopLevel(rest, true);
}

bool SnippetArguments::isWord(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*(-[0-9])?$"));
    return word.match(text).hasMatch();
}

bool SnippetArguments::evaluate(const QStringList& texts, ConsoleOutput* console,
                                QVariantList* values, QString* error)
{
    return evaluate(texts, ConsoleAccess::workspace(console), values, error);
}

bool SnippetArguments::evaluate(const QStringList& texts, WorkspaceStore* workspace,
                                QVariantList* values, QString* error)
{
    values->clear();
    for (int i = 0; i < texts.size(); ++i) {
        const QString text = texts.at(i).trimmed();
        const EvaluationResult r = DetachedEvaluation::evaluate(text, workspace);
        if (r.status == Success && r.value.isValid()) {
            if (CompactText::of(r.value))
                values->append(r.value); // written to Python from its bytes
            else if (r.valueType == StringType || CompactText::isText(r.value))
                values->append(r.value.toString());
            else if (r.value.userType() == QMetaType::Bool)
                values->append(r.value.toBool() ? 1.0 : 0.0);
            else
                values->append(r.value);
            continue;
        }
        if (isWord(text)) {
            values->append(text);
            continue;
        }
        *error = QCoreApplication::translate("SnippetArguments", "参数%1无法求值: %2")
                     .arg(i + 1)
                     .arg(r.errorMessage.isEmpty() ? text.left(80) : r.errorMessage);
        return false;
    }
    return true;
}
