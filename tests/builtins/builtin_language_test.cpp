// Messages of the built-in functions follow the chosen language: in English
// no message of any built-in shows a Chinese character.
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "base/NVR_TranslationManager.h"
#include "core/BuiltinTable.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"

#include <QRegularExpression>
#include <ostream>

namespace {

// Matches CJK punctuation, the common ideographs and full-width forms, so a full-width colon or
// comma left in an English message counts as Chinese too. Curly quotes lie outside these ranges.
bool hasChinese(const QString& text)
{
    static const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(chinese);
}

class BuiltinLanguage : public EvaluatorFixture {
protected:
    // The translation manager is one shared instance, so a language left chosen here would carry
    // over into later tests that expect the source texts.
    void TearDown() override { NVR_TranslationManager::instance()->showSourceTexts(); }

    static void choose(const char* code)
    {
        // A failed ASSERT returns from this helper only; the calling test is marked failed but
        // runs on.
        ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QString::fromLatin1(code)));
    }
};

// Argument lists that make most built-ins refuse: none, a text, a wrong
// shape, a negative or fractional number, too many.
const QList<QList<QString>> kRefusedArguments = {
    {},
    {QStringLiteral("'x'")},
    {QStringLiteral("[1 2 3]")},
    {QStringLiteral("-1.5")},
    {QStringLiteral("[1 2; 3 4]"), QStringLiteral("'x'")},
    {QStringLiteral("[1 2 3]"), QStringLiteral("[1 2]"), QStringLiteral("'bad'")},
    {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
     QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")},
};

// Names that wait for the user or the clock rather than refuse.
bool skipped(const QString& name)
{
    static const QStringList names = {QStringLiteral("input"), QStringLiteral("pause"), QStringLiteral("keyboard")};
    return names.contains(name);
}

// Calls the table's names with each refused argument list and looks only at the error text, not
// the status, so a call that happens to succeed passes with no message.
TEST_F(BuiltinLanguage, EveryRefusalIsEnglish)
{
    choose("en");
    const BuiltinTable& table = BuiltinTable::instance();
    int checked = 0;
    for (const QString& name : BuiltinTable::names()) {
        const BuiltinTable::Entry* entry = table.find(name);
        if (!entry || skipped(name))
            continue;
        for (const QList<QString>& args : kRefusedArguments) {
            // An unset entry has nothing to call, except that a signal entry is still tried once,
            // with no arguments.
            if (!entry->isSet() && !(entry->signal && args.isEmpty()))
                continue;
            // Through the dispatcher, which words what a function lets through.
            const EvaluationResult r = ev.evaluateFunction(name, args);
            ++checked;
            EXPECT_FALSE(hasChinese(r.errorMessage))
                << name.toStdString() << "(" << args.join(QStringLiteral(", ")).toStdString()
                << "): " << r.errorMessage.toStdString();
        }
    }
    // Guards against a sweep that skipped nearly everything: a set entry adds 7 checks and an
    // unset signal entry 1, so passing 1500 takes roughly 215 set names.
    EXPECT_GT(checked, 1500) << checked;
}

// Calls the signal library directly with the arguments 1 to 4, because the sweep above tries unset
// signal entries with an empty list only.
TEST_F(BuiltinLanguage, UnavailableSignalFunctionsSayWhyInEnglish)
{
    choose("en");
    const BuiltinTable& table = BuiltinTable::instance();
    CallArguments four;
    for (int k = 1; k <= 4; ++k)
        four.append(doubleResult(k), QString::number(k));
    for (const char* name : {"butter", "cheby1", "cheby2", "ellip", "bessel", "filtfilt", "conv2", "kaiser",
                             "spectrogram", "xcorr", "xcov", "resample", "decimate", "hilbert", "envelope", "freqz"}) {
        const EvaluationResult r = table.signalLibrary()(ev, QString::fromLatin1(name), four);
        EXPECT_FALSE(hasChinese(r.errorMessage)) << name << ": " << r.errorMessage.toStdString();
    }
    // The exact text is pinned for one name, since an empty message would also pass the check for
    // Chinese characters.
    const EvaluationResult r = table.signalLibrary()(ev, QStringLiteral("butter"), four);
    EXPECT_EQ(r.errorMessage, QStringLiteral("butter needs a signal-processing library and is not available"));
}

struct WordingCase {
    const char* typed;
    const char* english;
    const char* chinese;
};

// GoogleTest picks this up to print a failing parameter; a null text prints as nothing.
inline void PrintTo(const WordingCase& c, std::ostream* os) { *os << (c.typed ? c.typed : ""); }

class BuiltinWording : public BuiltinLanguage, public ::testing::WithParamInterface<WordingCase> {};

// Runs the same call twice on one evaluator, so the wording must follow the language at the time
// of the call and not the one in force when the evaluator was made.
TEST_P(BuiltinWording, EnglishThenChinese)
{
    choose("en");
    EXPECT_EQ(run(QString::fromUtf8(GetParam().typed)).errorMessage.toStdString(), GetParam().english);
    choose("zh_CN");
    EXPECT_EQ(run(QString::fromUtf8(GetParam().typed)).errorMessage.toStdString(), GetParam().chinese);
}

// The condest row shows that zh_CN is not the same as the source texts: here the kernel's inner
// text is translated as well, while under the source texts it stays English inside the Chinese
// wording.
INSTANTIATE_TEST_SUITE_P(
    Messages, BuiltinWording,
    ::testing::Values(WordingCase{"sqrt(1, 2)", "sqrt needs 1 argument", "sqrt函数需要1个参数"},
                      WordingCase{"magic(0)", "The argument of magic must be a positive integer",
                                  "magic函数参数必须是正整数"},
                      WordingCase{"rosser(1)", "rosser takes no arguments", "rosser函数不需要参数"},
                      WordingCase{"inv([1 2 3])", "Only a square matrix has an inverse", "矩阵必须是方阵才能求逆"},
                      WordingCase{"mod(1)", "mod needs 2 arguments", "mod函数需要2个参数"},
                      WordingCase{"isrow()", "isrow needs 1 argument", "isrow函数需要1个参数"},
                      WordingCase{"tic(1)", "tic takes no arguments", "tic函数不需要参数"},
                      WordingCase{"expm([1 2 3])", "expm needs a square matrix", "expm函数需要方阵"},
                      // A kernel's exception inside a built-in's message.
                      WordingCase{"condest([1 2 3])", "condest error: Matrix must be square for condition number",
                                  "Condest计算错误: 计算条件数的矩阵必须是方阵"}),
    [](const ::testing::TestParamInfo<WordingCase>& info) { return "Case" + std::to_string(info.index); });

} // namespace
