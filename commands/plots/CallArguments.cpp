#include "commands/plots/CallArguments.h"

#include "commands/ArgumentSplitter.h"

namespace {

bool enclosed(const QString& text)
{
    if (!text.startsWith(QLatin1Char('(')) || !text.endsWith(QLatin1Char(')')))
        return false;
    int depth = 0;
    for (int i = 0; i < text.size(); ++i) {
        depth += text.at(i) == QLatin1Char('(') ? 1 : text.at(i) == QLatin1Char(')') ? -1 : 0;
        if (depth == 0 && i < text.size() - 1)
            return false;
    }
    return true;
}

// A quote opens a string unless it follows an operand (a transpose).
bool opensString(const QString& text, int i)
{
    if (i == 0)
        return true;
    const QChar before = text.at(i - 1);
    return !(before.isLetterOrNumber() || before == QLatin1Char('_') || before == QLatin1Char(')') ||
             before == QLatin1Char(']') || before == QLatin1Char('.') || before == QLatin1Char('\''));
}

QStringList splitAt(const QString& text, bool blanks)
{
    QStringList out;
    QString current;
    int depth = 0;
    QChar quote;
    auto finish = [&] {
        if (!current.trimmed().isEmpty())
            out << current.trimmed();
        current.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            current += c;
            if (c == quote && i + 1 < text.size() && text.at(i + 1) == quote) {
                current += text.at(++i); // a doubled quote stays inside
            } else if (c == quote) {
                quote = QChar();
            }
            continue;
        }
        if ((c == QLatin1Char('\'') && opensString(text, i)) || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            depth = qMax(0, depth - 1);
        } else if (depth == 0 && (c == QLatin1Char(',') || (blanks && c.isSpace()))) {
            finish();
            continue;
        }
        current += c;
    }
    finish();
    return out;
}

} // namespace

QStringList CallArguments::splitCommas(const QString& text)
{
    return splitAt(text, false);
}

QStringList CallArguments::splitBlanks(const QString& text)
{
    return splitAt(text, true);
}

CallArguments::Split CallArguments::split(const QString& line, const QString& commandName)
{
    Split s;
    QString text = ArgumentSplitter::argumentText(line, commandName);
    s.callForm = enclosed(text);
    if (s.callForm) {
        s.args = splitCommas(text.mid(1, text.size() - 2).trimmed());
        return s;
    }
    s.args = splitBlanks(text);
    return s;
}

bool CallArguments::unquote(const QString& text, QString* inner)
{
    const QString t = text.trimmed();
    if (t.size() < 2)
        return false;
    const QChar q = t.front();
    if ((q != QLatin1Char('\'') && q != QLatin1Char('"')) || t.back() != q)
        return false;
    const QString body = t.mid(1, t.size() - 2);
    const QString doubled = QString(2, q);
    QString out;
    for (int i = 0; i < body.size(); ++i) {
        if (body.at(i) == q) {
            if (body.mid(i, 2) != doubled)
                return false;
            ++i;
        }
        out += body.at(i);
    }
    *inner = out;
    return true;
}
