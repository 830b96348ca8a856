// The snippet runner: values travel as JSON data with full precision, the
// kept globals live in the private folder, warnings on standard error do not
// fail a run, and failures come back as failures.
#include "tests/commands/signal/SignalTestSupport.h"

#include "base/NVR_TranslationManager.h"
#include "commands/PythonSnippetRunner.h"
#include "python/PrivateFolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>
#include <limits>

using namespace signaltest;

// Reads back the text that requestData writes and compares each argument exactly, so a number
// printed with too few digits or a badly escaped string fails here.
TEST(PythonSnippetRunner, SendsValuesAsJsonDataWithFullPrecision)
{
    // Both kinds of quote, a newline and a backslash would end or alter a literal if values were
    // pasted into source text instead of being sent as data.
    const QString hostile = QStringLiteral("a'b\"c\nd\\e");
    QString json;
    QString message;
    ASSERT_TRUE(PythonSnippetRunner::requestData(
        QStringLiteral("kaiser"),
        {QVariant(0.1 + 0.2), QVariant(hostile), QVariant::fromValue(NVRMatrixDouble({{1, 2}, {3, 4}}))},
        {}, &json, &message))
        << message.toStdString();
    const QJsonObject data = QJsonDocument::fromJson(json.toUtf8()).object();
    const QJsonArray args = data.value(QStringLiteral("args")).toArray();
    ASSERT_EQ(args.size(), 3);
    // In doubles 0.1 + 0.2 is 0.30000000000000004. Rounded to 15 digits it would read back as 0.3
    // and fail this exact comparison.
    EXPECT_EQ(args.at(0).toDouble(), 0.1 + 0.2);
    EXPECT_EQ(args.at(1).toString(), hostile);
    // A small matrix travels as an array of rows, so [1][0] is the second row's first number, 3.
    // An array of columns would give 2 here.
    EXPECT_EQ(args.at(2).toArray().at(1).toArray().at(0).toDouble(), 3.0);
    EXPECT_EQ(data.value(QStringLiteral("snippet")).toString(), QStringLiteral("kaiser"));
}

TEST(PythonSnippetRunner, LargeMatricesTravelPackedAndComeBackExact)
{
    // The values run from 1/3 to 1/302. Many, like 1/3, have no exact binary form, so rounding on
    // the way out or back shows up in the exact comparison below.
    NVRMatrixDouble m(1, 300, 0.0);
    for (int i = 0; i < 300; ++i)
        m(0, i) = 1.0 / (i + 3);
    // np.bartlett is not used here: medfilt1 with a window of one returns its input.
    const SnippetResult r = PythonSnippetRunner::run(QStringLiteral("signal_commands"),
                                                     QStringLiteral("medfilt1"),
                                                     {QVariant::fromValue(m), QVariant(1.0)});
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    const QVariantList rows = r.answer.value(QStringLiteral("value")).toList();
    // The answer is a list of rows even for a one-row matrix, so the outer list has one entry and
    // the 300 numbers sit inside it.
    ASSERT_EQ(rows.size(), 1);
    const QVariantList row = rows.first().toList();
    ASSERT_EQ(row.size(), 300);
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(row.at(i).toDouble(), 1.0 / (i + 3)) << i;
}

// With a block, each large matrix's doubles go into it in column order and
// the data holds their offset; small values stay JSON.
TEST(PythonSnippetRunner, LargeMatricesGoIntoTheRawBlock)
{
    // This matrix has 300 elements and b has 256. Both must go into the block, while the plain 2.0
    // between them stays in the JSON.
    NVRMatrixDouble a(20, 15, 0.0);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 15; ++c)
            a(r, c) = r - 0.5 * c;
    a(3, 4) = -0.0;
    // denorm_min is the smallest positive double, so any rounding or flushing of tiny values turns
    // it into 0.
    const NVRMatrixDouble b(1, 256, std::numeric_limits<double>::denorm_min());
    QString json;
    QString message;
    QByteArray block;
    ASSERT_TRUE(PythonSnippetRunner::requestData(QStringLiteral("medfilt1"),
                                                 {QVariant::fromValue(a), QVariant(2.0), QVariant::fromValue(b)},
                                                 {}, &json, &message, &block))
        << message.toStdString();
    // The block holds nothing but the doubles: 556 values of 8 bytes make 4448 bytes, with no
    // header or padding.
    ASSERT_EQ(block.size(), (300 + 256) * 8);
    const QJsonArray args = QJsonDocument::fromJson(json.toUtf8()).object().value(QStringLiteral("args")).toArray();
    ASSERT_EQ(args.size(), 3);
    EXPECT_EQ(args.at(0).toObject().value(QStringLiteral("__nvr_f64__")).toInt(), 0);
    EXPECT_EQ(args.at(0).toObject().value(QStringLiteral("shape")).toArray(), QJsonArray({20, 15}));
    EXPECT_EQ(args.at(1).toDouble(), 2.0);
    // Offsets count bytes, not elements: the second matrix starts where the first one's 300 * 8 =
    // 2400 bytes end.
    EXPECT_EQ(args.at(2).toObject().value(QStringLiteral("__nvr_f64__")).toInt(), 300 * 8);
    double d = 0;
    // In column order a(3, 4) follows four full columns of 20 and three more rows, so it is
    // element 83, at byte 664. memcpy avoids reading a double through a pointer that may not be
    // aligned for one.
    std::memcpy(&d, block.constData() + (4 * 20 + 3) * 8, 8);
    // -0.0 == 0.0 holds, so only the sign bit shows whether the minus survived.
    EXPECT_TRUE(d == 0.0 && std::signbit(d));
    std::memcpy(&d, block.constData() + 300 * 8, 8);
    EXPECT_EQ(d, std::numeric_limits<double>::denorm_min());
}

TEST(PythonSnippetRunner, KeepsGlobalsInThePrivateFolder)
{
    const QString path = PythonSnippetRunner::globalsPath();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.startsWith(PrivateFolder::path()));
    const SnippetResult r = PythonSnippetRunner::run(QStringLiteral("signal_commands"),
                                                     QStringLiteral("butter"), {2.0, 0.3});
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    // The globals stay out of the answer given to the caller; loadGlobals is the way to read them,
    // as the next lines do.
    EXPECT_FALSE(r.answer.contains(QStringLiteral("globals")));
    const QVariantMap kept = PythonSnippetRunner::loadGlobals();
    EXPECT_EQ(kept.value(QStringLiteral("design")).toString(), QStringLiteral("butter"));
    EXPECT_EQ(kept.value(QStringLiteral("a")).toList().size(), 3);
    // Only the read and write bits for other users must be clear; the owner and group bits are not
    // checked.
    EXPECT_EQ(QFile(path).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
}

TEST(PythonSnippetRunner, DamagedGlobalsFileIsIgnored)
{
    QFile file(PythonSnippetRunner::globalsPath());
    // WriteOnly truncates the file, so nothing an earlier run kept remains beside the broken text.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{not json");
    // Closing flushes the buffered bytes, so loadGlobals and the run below meet the damaged
    // content.
    file.close();
    EXPECT_TRUE(PythonSnippetRunner::loadGlobals().isEmpty());
    const SnippetResult r = PythonSnippetRunner::run(QStringLiteral("signal_commands"),
                                                     QStringLiteral("rectwin"), {2.0});
    EXPECT_TRUE(r.ok) << r.message.toStdString();
}

TEST(PythonSnippetRunner, WarningsOnStandardErrorDoNotFailTheRun)
{
    // scipy.stats.skew([1, 1, 1]) warns about precision loss and answers nan.
    const SnippetResult r = PythonSnippetRunner::run(
        QStringLiteral("signal_commands"), QStringLiteral("skewness"),
        {QVariant::fromValue(NVRMatrixDouble({{1, 1, 1}}))});
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_TRUE(r.warnings.contains(QStringLiteral("RuntimeWarning"))) << r.warnings.toStdString();
    const QVariantList rows = r.answer.value(QStringLiteral("value")).toList();
    ASSERT_EQ(rows.size(), 1);
    // NaN never equals itself, hence isnan. An empty row would give 0 through value(0), which
    // fails the check instead of reading out of range.
    EXPECT_TRUE(std::isnan(rows.first().toList().value(0).toDouble()));
}

TEST(PythonSnippetRunner, FailuresAndRefusalsAreFailures)
{
    // __import__ is a real Python builtin, so a plain lookup by name would find it. The run must
    // answer that the function is not supported.
    const SnippetResult unknown = PythonSnippetRunner::run(QStringLiteral("signal_commands"),
                                                           QStringLiteral("__import__"), {});
    EXPECT_FALSE(unknown.ok);
    EXPECT_TRUE(unknown.message.contains(QStringLiteral("不支持的函数"))) << unknown.message.toStdString();
    const SnippetResult refused = PythonSnippetRunner::run(QStringLiteral("signal_commands"),
                                                           QStringLiteral("kaiser"), {0.0});
    EXPECT_FALSE(refused.ok);
    // A refusal is a failure with refused also set, and its wording is fixed, so the whole message
    // is compared.
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(refused.message, QStringLiteral("窗长度必须大于 0"));
    // 1.5 lies above 1, the top of the normalized frequency range of a digital filter. This
    // failure is an error, not a refusal, so refused stays false and the message only has to be
    // non-empty.
    const SnippetResult raised = PythonSnippetRunner::run(QStringLiteral("signal_commands"),
                                                          QStringLiteral("butter"), {4.0, 1.5});
    EXPECT_FALSE(raised.ok);
    EXPECT_FALSE(raised.refused);
    EXPECT_FALSE(raised.message.isEmpty());
}

TEST(PythonSnippetRunner, NonFiniteNumbersTravelBothWays)
{
    // Standard JSON has no spelling for infinity, so both signs must survive the request as well
    // as the answer.
    const double inf = std::numeric_limits<double>::infinity();
    const SnippetResult r = PythonSnippetRunner::run(
        QStringLiteral("signal_commands"), QStringLiteral("medfilt1"),
        {QVariant::fromValue(NVRMatrixDouble({{inf, -inf, 2}})), QVariant(1.0)});
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    const QVariantList row = r.answer.value(QStringLiteral("value")).toList().value(0).toList();
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row.at(0).toDouble(), inf);
    EXPECT_EQ(row.at(1).toDouble(), -inf);
}

// A refusal from the interpreter reaches the command in the chosen language.
TEST(PythonSnippetRunner, RefusalsAreWordedInTheChosenLanguage)
{
    // The language is set on a shared instance, so it would stay English for later tests until it
    // is put back.
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
    const SnippetResult r = PythonSnippetRunner::run(QStringLiteral("signal_commands"), QStringLiteral("hanning"),
                                                     {QVariant(1.5)});
    // Put back before the assertions: a failing ASSERT_TRUE leaves the test at once, and tests
    // that expect the Chinese source texts would then see English.
    NVR_TranslationManager::instance()->showSourceTexts();
    ASSERT_TRUE(r.refused) << r.message.toStdString();
    EXPECT_EQ(r.message.toStdString(), "Window length must be an integer");
}
