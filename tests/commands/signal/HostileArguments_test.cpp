// Arguments and workspace values that look like Python code stay data: no
// payload runs, whichever command or argument carries it.
#include "SignalTestSupport.h"
#include "tests/support/ParamNames.h"

#include <QDir>
#include <QTemporaryDir>

using namespace signaltest;

namespace {

// Each line names the marker file through %1; a payload that ran would create it.
const char* const kLines[] = {
    "butter(4, 0.3, '__import__(\"os\").system(\"touch %1\")')",
    "fir1(10, 0.3, 'low', '__import__(\"os\").system(\"touch %1\")')",
    "medfilt2(magic(3), [3 3], 'x\"); __import__(\"os\").system(\"touch %1\"); (\"')",
    "kaiser(4, \"1\nimport os; os.system('touch %1')\")",
    "conv2('__import__(\"os\").system(\"touch %1\")', [1 1])",
    "random('normal''); __import__(\"os\").system(\"touch %1\"); (''', 0, 1)",
    "hanning(payload)",
    "detrend([1 2 3], payload)",
    "fir1(10, 0.3, payload)",
    "expand __import__('os').system('touch %1')",
    "simplify 'open(\"%1\",\"w\")'",
    "diff('x + __import__(\"os\").system(\"touch %1\")', x)",
    "subs x^2 x __import__('os').system('touch%1')",
    "solve x^2-4 __import__('os')",
    "limit 1/x x 0 \"+')#\"",
};

class HostileArguments : public ::testing::TestWithParam<const char*>
{
};

// Each row runs in a fresh temporary directory, so a marker file found afterwards can only come
// from that row. The command has to refuse the line as well as leave the payload unrun.
TEST_P(HostileArguments, StayDataAndRunNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = dir.filePath(QStringLiteral("ran"));
    RecordingConsole console;
    // After the call come a line break and both kinds of quote, so the text would break out of a
    // Python string literal in either quoting style if it were pasted into source.
    const QString payload = QStringLiteral("__import__('os').system('touch %1')\n\"'; import os").arg(marker);
    // Rows such as hanning(payload) carry nothing suspicious themselves; the text reaches the
    // command through this variable, the second way in besides the typed line.
    console.workspace.setVariable(QStringLiteral("payload"), StringType, payload, QStringLiteral("char"));
    // Rows without %1 pass through arg() unchanged.
    const QString line = QString::fromUtf8(GetParam()).arg(marker);
    EXPECT_FALSE(run(line, &console)) << transcript(console);
    // A refusal must not be silent, but the message may arrive as an error or as ordinary output.
    EXPECT_FALSE(console.errors.isEmpty() && console.lines.isEmpty());
    EXPECT_FALSE(QFile::exists(marker)) << line.toStdString();
    EXPECT_FALSE(console.workspace.hasVariable(QStringLiteral("ans")));
}

INSTANTIATE_TEST_SUITE_P(Table, HostileArguments, ::testing::ValuesIn(kLines));

} // namespace
