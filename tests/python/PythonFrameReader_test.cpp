#include "python/PythonFrameReader.h"

#include <gtest/gtest.h>

#include <random>

// The reader of the interpreter's output streams, fed directly: whatever
// bytes arrive, in whatever pieces, it never crashes, keeps an unfinished
// tail, stays bounded and reads a frame only behind the session's mark.
namespace {

using Item = PythonFrameReader::Item;
using Kind = Item::Kind;

QList<Item> feedInPieces(PythonFrameReader& reader, const QByteArray& bytes, std::mt19937& rng,
                         int maxPiece)
{
    QList<Item> items;
    std::uniform_int_distribution<int> size(1, maxPiece);
    for (qsizetype at = 0; at < bytes.size();) {
        const int n = size(rng);
        items += reader.feed(bytes.mid(at, n));
        at += n;
    }
    return items;
}

QString joinedText(const QList<Item>& items)
{
    QString all;
    for (const Item& i : items)
        if (i.kind == Kind::Text)
            all += i.text;
    return all;
}

} // namespace

TEST(PythonFrameReader, MarksAreFreshAndUnguessable)
{
    const QByteArray a = PythonFrameReader::newMark();
    const QByteArray b = PythonFrameReader::newMark();
    EXPECT_EQ(a.size(), 33);
    EXPECT_EQ(a.at(0), '\x1e');
    EXPECT_NE(a, b);
}

TEST(PythonFrameReader, TextFramesAndStrayMarks)
{
    const QByteArray mark = PythonFrameReader::newMark();
    PythonFrameReader reader(mark);
    const QList<Item> items = reader.feed(
        "plain\n"
        "a\x1e" "b\n"                                   // a stray mark byte is text
        "\x1e" "0123456789abcdef0123456789abcdef{\"id\": 1}\n"   // a guessed token is text
        "before" + mark + "{\"id\": 2}\r\n"             // text, then our frame on its line
        "中文\n");
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0].text, QStringLiteral("plain"));
    EXPECT_EQ(items[1].text, QStringLiteral("a\x1e" "b"));
    EXPECT_EQ(items[2].kind, Kind::Text);
    EXPECT_TRUE(items[2].text.endsWith(QStringLiteral("{\"id\": 1}")));
    EXPECT_EQ(items[3].text, QStringLiteral("before"));
    EXPECT_EQ(items[4].kind, Kind::Frame);
    EXPECT_EQ(items[4].text, QStringLiteral("{\"id\": 2}"));
    EXPECT_EQ(items[5].text, QStringLiteral("中文"));
}

TEST(PythonFrameReader, TailWaitsForItsLineAndFlushesAtTheEnd)
{
    PythonFrameReader reader(PythonFrameReader::newMark());
    EXPECT_TRUE(reader.feed("abc").isEmpty());
    EXPECT_EQ(reader.pendingBytes(), 3);
    const QList<Item> line = reader.feed("def\nghi");
    ASSERT_EQ(line.size(), 1);
    EXPECT_EQ(line[0].text, QStringLiteral("abcdef"));
    const QList<Item> tail = reader.flush();
    ASSERT_EQ(tail.size(), 1);
    EXPECT_EQ(tail[0].text, QStringLiteral("ghi"));
    EXPECT_EQ(reader.pendingBytes(), 0);
}

class PythonFrameReaderPieces : public ::testing::TestWithParam<int>
{
};

// The same stream cut at random places (inside marks, inside UTF-8
// characters) reads the same.
TEST_P(PythonFrameReaderPieces, AnyCuttingReadsTheSame)
{
    const QByteArray mark = PythonFrameReader::newMark();
    QByteArray stream;
    QList<Item> expected;
    for (int i = 0; i < 40; ++i) {
        const QByteArray text = QStringLiteral("línea %1 \x1e 执行").arg(i).toUtf8();
        const QByteArray frame = QStringLiteral("{\"id\": %1, \"ok\": true}").arg(i).toUtf8();
        stream += text + '\n' + mark + frame + '\n';
        expected << Item{Kind::Text, QString::fromUtf8(text), {}, 0} << Item{Kind::Frame, QString::fromUtf8(frame), {}, 0};
    }
    std::mt19937 rng(static_cast<unsigned>(GetParam()));
    PythonFrameReader reader(mark);
    const QList<Item> items = feedInPieces(reader, stream, rng, 1 + GetParam() % 50);
    ASSERT_EQ(items.size(), expected.size());
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].kind, expected[i].kind) << i;
        EXPECT_EQ(items[i].text, expected[i].text) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PythonFrameReaderPieces, ::testing::Values(1, 7, 13, 29, 42, 101));

class PythonFrameReaderGarbage : public ::testing::TestWithParam<int>
{
};

// Random bytes (with stray marks, NULs, cut UTF-8 and line feeds) are text:
// never a frame, never a crash, and the reader never holds more than a line.
TEST_P(PythonFrameReaderGarbage, RandomBytesAreOnlyText)
{
    std::mt19937 rng(static_cast<unsigned>(GetParam()));
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray junk;
    for (int i = 0; i < 200000; ++i)
        junk += static_cast<char>(i % 997 == 0 ? '\x1e' : byte(rng));
    PythonFrameReader reader(PythonFrameReader::newMark());
    QList<Item> items = feedInPieces(reader, junk, rng, 4096);
    EXPECT_LE(reader.pendingBytes(), PythonFrameReader::kMaxTextLine + 4096);
    items += reader.flush();
    for (const Item& i : items)
        EXPECT_EQ(i.kind, Kind::Text);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PythonFrameReaderGarbage, ::testing::Values(3, 5, 8));

// A line without line feeds goes on in bounded pieces that add up to it,
// and a frame behind it on the same line is still read.
TEST(PythonFrameReader, HugeLineGoesOnInPiecesAndKeepsItsFrame)
{
    const QByteArray mark = PythonFrameReader::newMark();
    QByteArray huge(5 * PythonFrameReader::kMaxTextLine + 123, 'x');
    huge[1000] = '\xe4';   // a UTF-8 character somewhere in it
    huge[1001] = '\xb8';
    huge[1002] = '\xad';
    PythonFrameReader reader(mark);
    std::mt19937 rng(5);
    QList<Item> items = feedInPieces(reader, huge + mark + "{\"id\": 3}\n", rng, 65536);
    EXPECT_LE(reader.pendingBytes(), PythonFrameReader::kMaxTextLine + 65536);
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.last().kind, Kind::Frame);
    EXPECT_EQ(items.last().text, QStringLiteral("{\"id\": 3}"));
    items.removeLast();
    EXPECT_EQ(joinedText(items), QString::fromUtf8(huge));
    for (const Item& i : items)
        EXPECT_LE(i.text.size(), PythonFrameReader::kMaxTextLine + 65536);
}

// A frame that never ends within its limit is reported broken once; the rest
// of its line is dropped and the next line reads normally.
TEST(PythonFrameReader, OversizedFrameIsBrokenAndSkipped)
{
    const QByteArray mark = PythonFrameReader::newMark();
    PythonFrameReader reader(mark);
    reader.setLimits(1000, 4000);
    QList<Item> items = reader.feed("lead" + mark + QByteArray(3000, '{'));
    EXPECT_TRUE(items.isEmpty());
    items += reader.feed(QByteArray(3000, '['));
    items += reader.feed(QByteArray(3000, ']') + "\nnext\n");
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].text, QStringLiteral("lead"));
    EXPECT_EQ(items[1].kind, Kind::BrokenFrame);
    EXPECT_EQ(items[2].text, QStringLiteral("next"));
    EXPECT_EQ(reader.pendingBytes(), 0);
}

// A stream that ends inside a frame's mark (the child died writing it) leaves
// no piece of the mark in the text.
TEST(PythonFrameReader, StreamEndingInsideTheMarkDropsIt)
{
    const QByteArray mark = PythonFrameReader::newMark();
    PythonFrameReader reader(mark);
    EXPECT_TRUE(reader.feed("last words" + mark.left(20)).isEmpty());
    const QList<Item> tail = reader.flush();
    ASSERT_EQ(tail.size(), 1);
    EXPECT_EQ(tail[0].text, QStringLiteral("last words"));
}

// A frame announcing raw bytes takes exactly that many after its line, line
// feeds and marks inside them included, however the stream is cut.
TEST(PythonFrameReader, RawBlockFollowsItsFrameInAnyPieces)
{
    const QByteArray mark = PythonFrameReader::newMark();
    QByteArray block("\n\r\n\x1e", 4);
    block += mark + QByteArray(1000, '\0') + mark + "\n";
    const QByteArray stream = "before\n" + mark + "\x1f" + QByteArray::number(block.size()) +
                              "\x1f{\"id\": 1}\n" + block + "after\n" + mark + "{\"id\": 2}\n";
    for (int piece : {1, 3, 64, 5000}) {
        std::mt19937 rng(piece);
        PythonFrameReader reader(mark);
        QList<Item> items = feedInPieces(reader, stream, rng, piece);
        items += reader.flush();
        ASSERT_EQ(items.size(), 4) << piece;
        EXPECT_EQ(items[0].text, QStringLiteral("before"));
        EXPECT_EQ(items[1].kind, Kind::Frame);
        EXPECT_EQ(items[1].text, QStringLiteral("{\"id\": 1}"));
        EXPECT_EQ(items[1].block, block) << piece;
        EXPECT_EQ(items[2].kind, Kind::Text);
        EXPECT_EQ(items[2].text, QStringLiteral("after"));
        EXPECT_EQ(items[3].kind, Kind::Frame);
        EXPECT_TRUE(items[3].block.isEmpty());
    }
}

// A length that is not plain digits or too long is a broken frame; the
// stream goes on as lines. Zero bytes is an ordinary frame.
TEST(PythonFrameReader, MalformedBlockLengthIsABrokenFrame)
{
    const QByteArray mark = PythonFrameReader::newMark();
    for (const QByteArray& length : {QByteArray(""), QByteArray("x"), QByteArray("-5"), QByteArray("+5"),
                                     QByteArray(" 5"), QByteArray("1234567890123")}) {
        PythonFrameReader reader(mark);
        reader.setLimits(256, 4096);
        QList<Item> items = reader.feed(mark + "\x1f" + length + "\x1f{}\nnext\n");
        items += reader.flush();
        ASSERT_EQ(items.size(), 2) << length.constData();
        EXPECT_EQ(items[0].kind, Kind::BrokenFrame) << length.constData();
        EXPECT_EQ(items[1].text, QStringLiteral("next"));
    }
    PythonFrameReader reader(mark);
    const QList<Item> unclosed = reader.feed(mark + "\x1f" "12{}\nnext\n");
    ASSERT_EQ(unclosed.size(), 2);
    EXPECT_EQ(unclosed[0].kind, Kind::BrokenFrame);
    const QList<Item> zero = reader.feed(mark + "\x1f" "0\x1f{}\nnext\n");
    ASSERT_EQ(zero.size(), 2);
    EXPECT_EQ(zero[0].kind, Kind::Frame);
    EXPECT_EQ(zero[0].text, QStringLiteral("{}"));
}

// The stream ending before all announced bytes came is a broken frame, not
// text and not a wait for ever.
TEST(PythonFrameReader, StreamEndingInsideABlockIsABrokenFrame)
{
    const QByteArray mark = PythonFrameReader::newMark();
    PythonFrameReader reader(mark);
    EXPECT_TRUE(reader.feed(mark + "\x1f" "100\x1f{}\n" + QByteArray(99, 'b')).isEmpty());
    const QList<Item> items = reader.flush();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].kind, Kind::BrokenFrame);
    // The reader starts clean afterwards.
    const QList<Item> next = reader.feed("text\n");
    ASSERT_EQ(next.size(), 1);
    EXPECT_EQ(next[0].text, QStringLiteral("text"));
}

// A value over the frame limit is a broken frame whose announced bytes are
// still taken off the stream, however they arrive: what follows reads as
// written (no raw bytes as text, the next frame found).
TEST(PythonFrameReader, OversizedBlockIsBrokenAndItsBytesSkipped)
{
    const QByteArray mark = PythonFrameReader::newMark();
    QByteArray block(5000, '\x1e');
    block += "\nnot text\n" + mark + "{\"id\": 9}\n";
    const QByteArray stream = "before\n" + mark + "\x1f" + QByteArray::number(block.size()) +
                              "\x1f{\"id\": 1}\n" + block + "after\n" + mark + "{\"id\": 2}\n";
    for (int piece : {1, 7, 300, 100000}) {
        std::mt19937 rng(piece);
        PythonFrameReader reader(mark);
        reader.setLimits(256, 4096);
        QList<Item> items = feedInPieces(reader, stream, rng, piece);
        items += reader.flush();
        ASSERT_EQ(items.size(), 4) << piece;
        EXPECT_EQ(items[0].text, QStringLiteral("before"));
        EXPECT_EQ(items[1].kind, Kind::BrokenFrame);
        EXPECT_EQ(items[1].dropped, block.size());
        EXPECT_TRUE(items[1].block.isEmpty());
        EXPECT_EQ(items[2].kind, Kind::Text);
        EXPECT_EQ(items[2].text, QStringLiteral("after"));
        EXPECT_EQ(items[3].kind, Kind::Frame);
        EXPECT_EQ(items[3].text, QStringLiteral("{\"id\": 2}"));
        EXPECT_EQ(reader.pendingBytes(), 0);
    }
}
