/*
 * Turns a command line into argument texts through ArgumentSplitter and strips the quotes from a
 * single quoted literal.
 */
#include "commands/plots/CallArguments.h"

#include "commands/ArgumentSplitter.h"

CallArguments::Split CallArguments::split(const QString& line, const QString& commandName)
{
    const ArgumentSplitter::Reading r = ArgumentSplitter::read(line, commandName);
    Split s;
    // callForm stays false on this path, so it says nothing about how a failed line was written.
    if (!r.refusal.isEmpty() || !r.trailing.isEmpty()) {
        s.args = ArgumentSplitter::split(line, commandName);
        return s;
    }
    s.args = r.words;
    s.callForm = r.callForm;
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
        // Inside the body a quote must come in pairs: 'it''s' gives it's, while 'a' + 'b' fails at
        // its second quote.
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
