// The reader that splits the interpreter's output into text lines and
// frames. Besides crashes it checks that the items do not depend on how the
// stream was cut into reads: the same bytes fed whole and in pieces must
// give the same text lines and frames, raw blocks included.
#include "FuzzDriver.h"

#include "python/PythonFrameReader.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

const QByteArray kMark = QByteArray("\x1e") + QByteArray("0123456789abcdef0123456789abcdef");

QList<PythonFrameReader::Item> readAll(const QByteArray& bytes, int step)
{
    PythonFrameReader reader(kMark);
    reader.setLimits(256, 4096);
    QList<PythonFrameReader::Item> items;
    for (qsizetype at = 0; at < bytes.size(); at += step)
        items += reader.feed(bytes.mid(at, step));
    items += reader.flush();
    return items;
}

// Frames and broken frames as they came, text joined: a long text line may
// be handed on in pieces wherever the reads happened to end.
QStringList shape(const QList<PythonFrameReader::Item>& items)
{
    QStringList out;
    QString text;
    for (const PythonFrameReader::Item& item : items) {
        if (item.kind == PythonFrameReader::Item::Kind::Text) {
            text += item.text;
            continue;
        }
        out << QStringLiteral("T:") + text;
        text.clear();
        out << QString::number(int(item.kind)) + QLatin1Char(':') + item.text + QLatin1Char(':') +
                   QString::fromLatin1(item.block.toHex());
    }
    out << QStringLiteral("T:") + text;
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList tokens = {QString::fromLatin1(kMark), QStringLiteral("\n"), QStringLiteral("\r\n"),
                                QStringLiteral("\x1e"), QStringLiteral("{\"ok\": true}"), QStringLiteral("\""),
                                QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("中"),
                                QString(300, QLatin1Char('x')),
                                QStringLiteral("\x1f"), QStringLiteral("\x1f" "8" "\x1f"),
                                QStringLiteral("\x1f" "16" "\x1f")};
    nvrfuzz::Target target{"frame_reader", tokens, [](const QByteArray& input) {
                               const QStringList whole = shape(readAll(input, int(input.size()) + 1));
                               for (int step : {1, 7, 64}) {
                                   if (shape(readAll(input, step)) != whole) {
                                       std::fprintf(stderr, "items depend on read size %d\n", step);
                                       std::abort();
                                   }
                               }
                           }};
    return nvrfuzz::run(argc, argv, target);
}
