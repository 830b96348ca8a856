// Texts of more than 2^20 ASCII characters, which the workspace holds one
// byte a character, typed into the command window on every route: built,
// shown, listed, picked, joined, compared and saved, each answering as the
// same text held two bytes a character does.
#include "SessionRoutes.h"

#include "core/CompactText.h"
#include "commands/files/WorkspaceFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <string>

using sessiontest::Case;

namespace {

// 'ab c' 2^18 + 1 times: 1048580 characters.
const char* const kBuild = "s = repmat('ab c', 1, 2^18 + 1);";
const char* const kTwin = "t = repmat('ab c', 1, 2^18 + 1);";
constexpr int kLength = 1048580;

QString longText()
{
    QString text;
    text.reserve(kLength);
    while (text.size() < kLength)
        text += QStringLiteral("ab c");
    return text;
}

const std::string& shownText()
{
    static const std::string shown = "s = \"" + longText().left(1000).toStdString()
                                     + "...\" (1048580 characters, the first 1000 shown)";
    return shown;
}

} // namespace

NVR_SESSION_TABLE(LongAsciiText,
    Case{"n = numel(s)", {kBuild}, {"n = 1048580"}, {{"n", {kLength}}}},
    Case{"c = class(s)", {kBuild}, {"c = \"char\""}},
    Case{"s", {kBuild}, {shownText().c_str()}},
    Case{"whos s", {kBuild},
         {"  Name      Size              Bytes  Class     Attributes",
          "  s         1x1048580       2097160  char                "}},
    Case{"x = s(1:4)", {kBuild}, {"x = \"ab c\""}},
    // z(1048581) is the '!' between the halves, z(end) the last 'c'.
    Case{"z = [s '!' s]; k = [numel(z) double(z(end)) double(z(1048581)) double(z(1048582))];", {kBuild}, {},
         {{"k", {2 * kLength + 1, 99, 33, 97}, 1, 4}}},
    Case{"e = [strcmp(s, t) strcmp(s, [t 'x']) isequal(s, t) strcmpi(s, upper(t)) strcmp(s(2:end), t(2:end))];",
         {kBuild, kTwin}, {}, {{"e", {1, 0, 1, 1, 1}, 1, 5}}},
    Case{"w = upper(s); k = double(w(end-3:end));", {kBuild}, {}, {{"k", {65, 66, 32, 67}, 1, 4}}},
    Case{"u = sprintf('%s', s); m = [strcmp(u, s) numel(u)];", {kBuild}, {}, {{"m", {1, kLength}, 1, 2}}},
    // The long text as the format itself, with an escape and a conversion after it.
    Case{"u = sprintf([s '\\t%d%%'], 7); m = [strcmp(u(1:end-3), s) numel(u) double(u(end-2:end))];", {kBuild}, {},
         {{"m", {1, kLength + 3, 9, 55, 37}, 1, 5}}},
    Case{"if strcmp(s, t), d = 1; else, d = 0; end", {kBuild, kTwin}, {}, {{"d", {1}}}});

// The joined text saved to a workspace file is written as the text itself
// and reads back as the same text, held one byte a character again.
TEST(LongAsciiTextSaved, JoinedTextSavesAndReadsBackOnEachRoute)
{
    const QString half = longText();
    const QString joined = half + QLatin1Char('!') + half;
    const Case c{"z = [s '!' t]; n = numel(z);", {kBuild, kTwin}, {}, {{"n", {2 * kLength + 1}}}};
    for (sessiontest::Route route : {sessiontest::Alone, sessiontest::List, sessiontest::Block}) {
        const std::string where = sessiontest::routeName(route);
        uitest::Session s;
        if (route == sessiontest::List) {
            s.type(sessiontest::listLine(c));
        } else {
            for (const char* line : c.setup)
                s.type(QString::fromUtf8(line));
            s.type(route == sessiontest::Block ? sessiontest::blockLine(c) : QString::fromUtf8(c.line));
        }
        sessiontest::checkVar(s.workspace->store(), c.vars.front(), 0, where);
        const WorkspaceVariable z = s.workspace->store()->getVariable(QStringLiteral("z"));
        ASSERT_EQ(z.type, StringType) << where;
        EXPECT_NE(CompactText::of(z.data), nullptr) << where;
        EXPECT_TRUE(z.data.toString() == joined) << where;

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ws.nqw"));
        QString error;
        ASSERT_TRUE(WorkspaceFile::save(s.workspace->store(), path, &error)) << where << ": " << error.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << where;
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
        const QJsonObject saved =
            doc.object().value(QStringLiteral("variables")).toObject().value(QStringLiteral("z")).toObject();
        EXPECT_EQ(saved.value(QStringLiteral("type")).toString(), QStringLiteral("str")) << where;
        EXPECT_TRUE(saved.value(QStringLiteral("data")).toString() == joined) << where;

        WorkspaceFile::Contents contents;
        ASSERT_EQ(WorkspaceFile::read(path, &contents, &error), WorkspaceFile::ReadError::None)
            << where << ": " << error.toStdString();
        WorkspaceStore loaded;
        WorkspaceFile::store(&loaded, contents, true);
        const WorkspaceVariable back = loaded.getVariable(QStringLiteral("z"));
        EXPECT_EQ(back.type, StringType) << where;
        EXPECT_NE(CompactText::of(back.data), nullptr) << where;
        EXPECT_TRUE(back.data.toString() == joined) << where;
    }
}

// Texts held in variables reach a Python-answered call as the same str (in
// the tests that hold every ASCII text one byte a character, these are such
// texts): scipy.signal.butter(2, 0.3, 'high'); a megabyte text is refused as
// a filter type like any other unknown one, nothing stored.
NVR_SESSION_TABLE(TextVariablesAsArguments,
    Case{"[b, a] = butter(2, 0.3, f);", {"f = 'high';"}, {},
         {{"b", {0.5050010290458776, -1.0100020580917553, 0.5050010290458776}, 1, 3},
          {"a", {1.0, -0.7477891782585034, 0.27221493792500717}, 1, 3}},
         {}, {}, sessiontest::AllRoutes, 1e-10},
    Case{"b = butter(2, 0.3, s);", {kBuild},
         {"butter: 滤波器类型必须是 low, lowpass, high, highpass, bandpass, stop, bandstop 之一"}, {}, {}, {"b"}});
