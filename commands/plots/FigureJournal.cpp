/*
 * Maintains the ordered list of figure operations and packs it into a replay request. record()
 * runs once an operation has answered, because the reply tells which figure it acted on; close and
 * clf use that number to prune older entries. replayData() then emits what remains in its original
 * order, with the current figure.
 */
#include "commands/plots/FigureJournal.h"

#include <QSet>

namespace {

struct State {
    QList<FigureJournal::Entry> entries;
    QString token;
    int current = 0;
};

State& state()
{
    static State s;
    return s;
}

// A missing or unreadable number becomes 0, which stands for no figure throughout.
int numberOf(const QVariant& v)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? n : 0;
}

// Operations that leave the figures as they were need no replay.
bool changesNothing(const QString& op)
{
    return op == QLatin1String("show") || op == QLatin1String("describe") || op == QLatin1String("replay");
}

// Runs backwards so that removeAt() does not shift entries still to be visited. keepFigureOps
// spares the figure entries, which carry a cleared figure's number and properties.
void dropFigures(const QSet<int>& numbers, bool keepFigureOps)
{
    QList<FigureJournal::Entry>& entries = state().entries;
    for (int i = entries.size() - 1; i >= 0; --i) {
        const FigureJournal::Entry& e = entries.at(i);
        if (numbers.contains(e.figure) && !(keepFigureOps && e.op == QLatin1String("figure")))
            entries.removeAt(i);
    }
}

} // namespace

QString FigureJournal::token()
{
    return state().token;
}

void FigureJournal::setToken(const QString& token)
{
    state().token = token;
}

void FigureJournal::record(const QString& op, const QVariantMap& data, const QVariantMap& reply)
{
    State& s = state();
    // Set before the early returns, since operations that are not recorded can still change the
    // current figure.
    s.current = numberOf(reply.value(QStringLiteral("current")));
    if (changesNothing(op))
        return;
    // A close is not stored: with the figure's entries gone, a replay never creates it.
    if (op == QLatin1String("close")) {
        QSet<int> closed;
        for (const QVariant& n : reply.value(QStringLiteral("closed")).toList())
            closed.insert(numberOf(n));
        dropFigures(closed, false);
        return;
    }
    const int figure = numberOf(reply.value(QStringLiteral("figure")));
    // Pruning precedes the append, so the clf entry itself stays: figure, plot, clf leaves figure,
    // clf.
    if (op == QLatin1String("clf"))
        dropFigures({figure}, true);
    Entry e{op, data, figure};
    e.data.remove(QStringLiteral("folder"));
    e.data.remove(QStringLiteral("token"));
    // A new figure replays under the number it was given.
    if (op == QLatin1String("figure") && !e.data.contains(QStringLiteral("number")) && figure > 0)
        e.data.insert(QStringLiteral("number"), figure);
    s.entries << e;
}

QVariantMap FigureJournal::replayData()
{
    QVariantList entries;
    for (const Entry& e : state().entries) {
        QVariantMap item{{QStringLiteral("op"), e.op}, {QStringLiteral("data"), e.data}};
        if (e.figure > 0)
            item.insert(QStringLiteral("figure"), e.figure);
        entries << item;
    }
    // current is added only when positive, like each entry's figure number.
    QVariantMap data{{QStringLiteral("entries"), entries}};
    if (state().current > 0)
        data.insert(QStringLiteral("current"), state().current);
    return data;
}

QList<FigureJournal::Entry> FigureJournal::entries()
{
    return state().entries;
}

void FigureJournal::clear()
{
    state().entries.clear();
}
