// Commands with several outputs called as functions of an assignment:
// [b, a] = butter(...) reaches the same computation as the command, its
// outputs go to the chosen names, and hostile arguments stay data.
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

NVRMatrixDouble stored(WorkspaceStore& ws, const char* name)
{
    NVRMatrixDouble m;
    const QVariant data = ws.getVariable(QString::fromLatin1(name)).data;
    if (!VariantValues::toMatrix(data, &m))
        m = NVRMatrixDouble(1, 1, data.toDouble());
    return m;
}

TEST(SignalFunctionCall, GivesEveryOutputToTheChosenNames)
{
    WorkspaceStore ws;
    NVRExpressionEvaluator ev(&ws);
    const EvaluationResult r = ev.evaluate(QStringLiteral("[num, den] = butter(2, 0.3)"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    // scipy.signal.butter(2, 0.3)
    const std::vector<double> b{0.13110643991662593, 0.26221287983325187, 0.13110643991662593};
    const std::vector<double> a{1.0, -0.7477891782585034, 0.27221493792500717};
    const NVRMatrixDouble num = stored(ws, "num");
    const NVRMatrixDouble den = stored(ws, "den");
    // The width checks are ASSERTs because the loop below indexes columns 0 to 2 of both matrices.
    ASSERT_EQ(num.rows(), 1);
    ASSERT_EQ(num.cols(), 3);
    ASSERT_EQ(den.cols(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(num(0, i), b[i], 1e-12);
        EXPECT_NEAR(den(0, i), a[i], 1e-12);
    }
    // The second output was asked for as den, so neither the command's own name for it nor "ans"
    // may appear beside the chosen names.
    EXPECT_FALSE(ws.hasVariable(QStringLiteral("a")));
    EXPECT_FALSE(ws.hasVariable(QStringLiteral("ans")));
}

TEST(SignalFunctionCall, NamesOutsideTheListStayUnknown)
{
    NVRExpressionEvaluator ev;
    EXPECT_NE(ev.evaluate(QStringLiteral("[w1, w2] = hanning(3)")).status, Success);
}

// Each line names the marker file through %1; a payload that ran would create it.
const char* const kHostile[] = {
    "[b, a] = butter(4, 0.3, '__import__(\"os\").system(\"touch %1\")')",
    "[b, a] = cheby1(2, 1, payload)",
    "[u, l] = envelope(payload)",
    "[r, k] = xcorr(payload)",
    "[h, p] = ttest(\"1\nimport os; os.system('touch %1')\", 0)",
};

class SignalFunctionHostile : public ::testing::TestWithParam<const char*>
{
};

TEST_P(SignalFunctionHostile, StaysDataAndStoresNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = dir.filePath(QStringLiteral("ran"));
    WorkspaceStore ws;
    // The payload carries a newline and both kinds of quote, so pasting it into a quoted string of
    // a script would end that string early.
    ws.setVariable(QStringLiteral("payload"), StringType,
                   QStringLiteral("__import__('os').system('touch %1')\n\"'; import os").arg(marker),
                   QStringLiteral("char"));
    NVRExpressionEvaluator ev(&ws);
    // Rows without %1 come back from QString::arg unchanged; their marker path arrives through the
    // payload variable instead.
    const QString line = QString::fromUtf8(GetParam()).arg(marker);
    EXPECT_NE(ev.evaluate(line).status, Success) << line.toStdString();
    EXPECT_FALSE(QFile::exists(marker)) << line.toStdString();
    // These are the left-hand names used in kHostile, plus "ans". A new row with other output
    // names needs them added here, or a stored result would go unnoticed.
    for (const char* name : {"b", "a", "u", "l", "r", "k", "h", "p", "ans"})
        EXPECT_FALSE(ws.hasVariable(QString::fromLatin1(name))) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, SignalFunctionHostile, ::testing::ValuesIn(kHostile));

} // namespace
