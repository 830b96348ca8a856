// Printed text is one stream on every route: typed alone, after set-up
// statements in one list, inside a block, and as a script's lines. Each
// row names the exact paragraphs the typed line leaves after its echo (the
// blank line after the echo first); the same text, without that blank line,
// is what the script prints.
#include "SessionRoutes.h"

#include "core/TypedBlock.h"

namespace {

using sessiontest::printedBetween;

struct Stream {
    const char* line;                   // the statements, as typed on one line
    std::vector<const char*> setup;     // quiet statements typed before it
    std::vector<const char*> shows;     // paragraphs after the echo, in full
    std::vector<sessiontest::Var> vars = {};
};

void PrintTo(const Stream& s, std::ostream* os) { *os << s.line; }

QStringList expected(const Stream& row)
{
    QStringList out;
    for (const char* line : row.shows)
        out << QString::fromUtf8(line);
    return out;
}

std::string shown(const QStringList& lines)
{
    std::string text;
    for (const QString& line : lines)
        text += "«" + line.toStdString() + "»\n";
    return text;
}

const QString kNext = QStringLiteral("next = 1;");

// The statements of the line, each on a line of its own.
QString asScript(const Stream& row)
{
    QString script;
    for (const char* s : row.setup)
        script += QString::fromUtf8(s) + QLatin1Char('\n');
    for (const TypedStatement& part : TypedBlockParser::split(QString::fromUtf8(row.line)))
        script += part.text + (part.suppressed ? QStringLiteral(";\n") : QStringLiteral("\n"));
    return script;
}

void checkVars(uitest::Session& s, const Stream& row, const std::string& where)
{
    for (const sessiontest::Var& v : row.vars)
        sessiontest::checkVar(s.workspace->store(), v, 1e-12, where);
}

class PrintedStream : public ::testing::TestWithParam<Stream>
{
};

TEST_P(PrintedStream, IsExactOnEveryRoute)
{
    const Stream& row = GetParam();
    const QString line = QString::fromUtf8(row.line);
    sessiontest::Case asCase{row.line, row.setup, {}};
    const std::pair<const char*, QString> typedRoutes[] = {
        {"alone", line},
        {"list", sessiontest::listLine(asCase)},
        {"block", sessiontest::blockLine(asCase)},
    };
    for (const auto& [route, typed] : typedRoutes) {
        uitest::Session s;
        // The first line of a fresh window has no blank line after its echo.
        s.type(QStringLiteral("before = 0;"));
        if (QLatin1String(route) != QLatin1String("list"))
            for (const char* setup : row.setup)
                s.type(QString::fromUtf8(setup));
        s.type(typed);
        s.type(kNext);
        const QStringList got = printedBetween(s, typed, kNext);
        EXPECT_EQ(got, expected(row)) << route << " «" << typed.toStdString() << "»\ngot:\n" << shown(got);
        checkVars(s, row, route);
    }
    // Run as a script after a quiet typed line, the run adds no blank line
    // to the one after that line: the same paragraphs follow its echo.
    uitest::Session s;
    s.type(QStringLiteral("before = 0;"));
    s.console->executeScriptLines(asScript(row), QStringLiteral("lines.m"));
    s.type(kNext);
    const QStringList got = printedBetween(s, QStringLiteral("before = 0;"), kNext);
    EXPECT_EQ(got, expected(row)) << "script «" << asScript(row).toStdString() << "»\ngot:\n" << shown(got);
    checkVars(s, row, "script");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PrintedStream,
    ::testing::Values(
        Stream{"fprintf('a=%d ', 1); fprintf('b=%d\\n', 2)", {}, {"", "a=1 b=2"}},
        Stream{"disp('one'); disp('two')", {}, {"", "one", "two"}},
        Stream{"fprintf('%d\\n', [1 2 3])", {}, {"", "1", "2", "3"}},
        Stream{"fprintf('The solution:['); fprintf('%g ', x); fprintf(']\\n')", {"x = [1 2 3];"},
               {"", "The solution:[1 2 3 ]"}},
        Stream{"fprintf('open')", {}, {"", "open"}},
        Stream{"fprintf('a\\n\\nb\\n')", {}, {"", "a", "", "b"}},
        Stream{"fprintf('line\\n'); fprintf('\\n')", {}, {"", "line", ""}},
        Stream{"fprintf(''); disp('shown')", {}, {"", "shown"}},
        Stream{"disp(5); disp('five')", {}, {"", "5", "five"}},
        Stream{"n = 0; for k = 1:3, n = n + k; fprintf('%d ', n); end, fprintf('\\n')", {}, {"", "1 3 6 "},
               {{"n", {6}}}},
        Stream{"if 1, fprintf('x'); end, fprintf('y\\n')", {}, {"", "xy"}},
        Stream{"try, fprintf('a'); error('caught'); catch, fprintf('b'); end, fprintf('\\n')", {}, {"", "ab"}},
        Stream{"t = sprintf('%d-', 1:3); fprintf('%s\\n', t)", {}, {"", "1-2-3-"}, {}}),
    nvrtest::namedBy(&Stream::line));

} // namespace
