#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>

// Splits the debugger's standard output into plain output and framed
// messages ("__DEBUG_MSG__" JSON "__END_MSG__"). Bytes are buffered, so a
// frame or a UTF-8 character split over two reads is whole when handed out;
// an unfinished frame waits for the rest, and output before a frame is kept.
class DebugMessageStream
{
public:
    struct Piece {
        bool isMessage = false;
        QString text;
    };

    static const QByteArray kStartMarker;
    static const QByteArray kEndMarker;

    QList<Piece> feed(const QByteArray& bytes);
    // At the end of the process: whatever is left, as plain output.
    QString finish();
    void clear();

private:
    void takeOutput(QList<Piece>& pieces, qsizetype length);

    QByteArray m_buffer;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    bool m_skipNewline = false;
};
