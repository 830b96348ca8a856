#pragma once
#include <QList>
#include <QString>
#include <QVariantMap>

// The figure operations the user has made, kept in the program rather than
// in the interpreter: when the interpreter restarts (a time-out, a crash),
// the figure exchange sees a request for figures it never drew and the
// journal is replayed there before the request runs, so the figures the user
// has survive. Entries of closed figures and of a cleared figure's earlier
// drawing are dropped as they stop mattering.
class FigureJournal
{
public:
    struct Entry {
        QString op;
        QVariantMap data;
        int figure = 0;   // the figure it acted on (0: none)
    };

    // The interpreter's token the last answer carried (empty before any).
    static QString token();
    static void setToken(const QString& token);

    // Records an operation that answered; reply is its answer.
    static void record(const QString& op, const QVariantMap& data, const QVariantMap& reply);

    // The replay request's data: entries and the current figure.
    static QVariantMap replayData();

    static QList<Entry> entries();
    static void clear();
};
