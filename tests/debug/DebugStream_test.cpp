/*
 * Checks the pieces that turn raw debugger output into data. The stream tests feed bytes cut at
 * awkward places and expect framed messages and plain output apart, in order, with unfinished
 * parts held for a later read. The protocol tests read JSON into fields and variables, and the
 * last test covers breakpoint ids and paths. Each test builds its own objects, so none depends on
 * another.
 */
#include "debug/BreakpointBook.h"
#include "debug/DebugMessageStream.h"
#include "debug/DebugProtocol.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Puts the kind in front of each text, so one list comparison checks kind, content and order
// together.
QStringList describe(const QList<DebugMessageStream::Piece>& pieces)
{
    QStringList out;
    for (const auto& p : pieces)
        out << (p.isMessage ? QStringLiteral("msg:") : QStringLiteral("out:")) + p.text;
    return out;
}

} // namespace

TEST(DebugMessageStream, MessageSplitOverTwoReadsIsHandledWhenItsEndArrives)
{
    DebugMessageStream s;
    EXPECT_TRUE(s.feed("__DEBUG_MSG__{\"type\":").isEmpty());
    EXPECT_EQ(describe(s.feed("\"running\"}__END_MSG__\n")),
              QStringList{QStringLiteral("msg:{\"type\":\"running\"}")});
}

TEST(DebugMessageStream, TwoMessagesInOneReadComeInOrder)
{
    DebugMessageStream s;
    // The line break after each end marker belongs to the frame, so no output piece appears
    // between or after the messages.
    EXPECT_EQ(describe(s.feed("__DEBUG_MSG__1__END_MSG__\n__DEBUG_MSG__2__END_MSG__\n")),
              (QStringList{QStringLiteral("msg:1"), QStringLiteral("msg:2")}));
}

TEST(DebugMessageStream, OutputBeforeAndAfterAMessageIsKept)
{
    DebugMessageStream s;
    EXPECT_EQ(describe(s.feed("hello\n__DEBUG_MSG__m__END_MSG__\nafter\n")),
              (QStringList{QStringLiteral("out:hello\n"), QStringLiteral("msg:m"),
                           QStringLiteral("out:after\n")}));
}

TEST(DebugMessageStream, PlainOutputAloneAndAPartialMarkerWaits)
{
    DebugMessageStream s;
    // The tail could be the start of a marker, so it is held back while the text before it goes
    // out at once.
    EXPECT_EQ(describe(s.feed("x = 1\n__DEBUG")), QStringList{QStringLiteral("out:x = 1\n")});
    EXPECT_EQ(describe(s.feed("_MSG__a__END_MSG__")), QStringList{QStringLiteral("msg:a")});
    // The line break that ends a frame arrives with the next read.
    EXPECT_EQ(describe(s.feed("\nnext")), QStringList{QStringLiteral("out:next")});
    EXPECT_EQ(describe(s.feed("__DEB")), QStringList());
    // No more input can complete the marker, so the held text is handed back instead of being
    // lost.
    EXPECT_EQ(s.finish(), QStringLiteral("__DEB"));
}

TEST(DebugMessageStream, Utf8CharacterSplitOverReadsStaysWhole)
{
    DebugMessageStream s;
    // Each character takes three bytes in UTF-8, so a cut after four splits the second one.
    // Decoding each read alone would spoil it.
    const QByteArray text = QStringLiteral("变量\n").toUtf8();
    QString all;
    for (const QByteArray& part : {text.left(4), text.mid(4)}) {
        for (const auto& piece : s.feed(part))
            all += piece.text;
    }
    EXPECT_EQ(all, QStringLiteral("变量\n"));
}

TEST(DebugProtocol, FieldsOfTheWrongTypeReadAsEmpty)
{
    QJsonObject o;
    QString error;
    ASSERT_TRUE(DebugProtocol::parseMessage(
        QStringLiteral(R"({"file": 7, "line": "3", "reason": "pause", "n": 4, "f": 2.5})"), &o, &error));
    EXPECT_EQ(DebugProtocol::text(o, "file"), QString());
    EXPECT_EQ(DebugProtocol::text(o, "reason"), QStringLiteral("pause"));
    EXPECT_EQ(DebugProtocol::number(o, "line"), 0);
    EXPECT_EQ(DebugProtocol::number(o, "n"), 4);
    // 2.5 is a number but not a whole one, and reads as 0 instead of being rounded.
    EXPECT_EQ(DebugProtocol::number(o, "f"), 0);
    EXPECT_EQ(DebugProtocol::number(o, "missing"), 0);
    EXPECT_FALSE(DebugProtocol::parseMessage(QStringLiteral("{broken"), &o, &error));
    EXPECT_FALSE(error.isEmpty());
    // Valid JSON that is not an object still parses, but must leave o empty.
    ASSERT_TRUE(DebugProtocol::parseMessage(QStringLiteral("[1, 2]"), &o, &error));
    EXPECT_TRUE(o.isEmpty());
}

TEST(DebugProtocol, VariablesAreKeyedByNameInNameOrder)
{
    QJsonObject data;
    QString error;
    // y comes twice and the later entry wins, which leaves two variables. No entry names a scope,
    // so it reads as local.
    ASSERT_TRUE(DebugProtocol::parseMessage(QStringLiteral(
        R"({"vars": [{"name": "y", "value": "2", "type": "int"}, {"name": "a", "value": "'s'", "type": "str"},
                     {"name": "y", "value": "3", "type": "int"}]})"), &data, &error));
    const auto vars = DebugProtocol::readVariables(data).values();
    ASSERT_EQ(vars.size(), 2);
    EXPECT_EQ(vars[0].name, QStringLiteral("a"));
    EXPECT_EQ(vars[1].value, QStringLiteral("3"));
    EXPECT_EQ(vars[1].scope, QStringLiteral("local"));
    EXPECT_TRUE(DebugProtocol::readVariables(QJsonObject()).isEmpty());
}

TEST(DebugProtocol, LineBreaksOfEveryKindAreFound)
{
    // Python's str.splitlines also breaks at each of these characters.
    for (const char16_t c : {u'\n', u'\r', u'\v', u'\f', u'\x1c', u'\x85', u'\u2028', u'\u2029'})
        EXPECT_TRUE(DebugProtocol::containsLineBreak(QStringLiteral("a") + QChar(c) + QStringLiteral("b")))
            << int(c);
    EXPECT_FALSE(DebugProtocol::containsLineBreak(QStringLiteral("x > 3 and y == '中'\t")));
}

TEST(BreakpointBook, IdsGrowAndAreNeverReused)
{
    BreakpointBook book;
    const auto a = book.add(QStringLiteral("/s/a.py"), 3, QString());
    const auto b = book.add(QStringLiteral("/s/a.py"), 3, QString());
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(b.id, 2);
    // Takes out the highest id. The next breakpoint still gets 3, so ids cannot be derived from
    // the entries present.
    book.take(2);
    EXPECT_EQ(book.add(QStringLiteral("/s/b.py"), 1, QString()).id, 3);
    EXPECT_EQ(book.verify(QStringLiteral("/s/a.py"), 3), 1);
    // The file name alone does not match a breakpoint stored under its full path.
    EXPECT_EQ(book.verify(QStringLiteral("a.py"), 3), 0);
    EXPECT_EQ(book.add(QStringLiteral("rel.py"), 1, QString()).filePath,
              QDir::current().absoluteFilePath(QStringLiteral("rel.py")));
}
