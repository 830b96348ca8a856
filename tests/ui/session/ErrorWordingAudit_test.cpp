// A user's sweep of the language switch: lines that fail (bad arguments to
// commands and built-ins, undefined names, parse errors, Python-backed calls)
// and help pages, typed into the real command window. In English no Chinese
// is left; in Chinese the refusals that have a wording show it.
#include "../ConsoleTestSupport.h"
#include "tests/support/ParamNames.h"

#include "base/NVR_TranslationManager.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <ostream>

namespace {

// A row may give the line alone: {"magic abc"} leaves setup as the empty string, and then nothing
// is typed before the line.
struct TypedLine {
    const char* line;
    const char* setup = "";
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of TypedLine.
// It makes a failing row show the typed line instead of the bytes of the struct.
void PrintTo(const TypedLine& l, std::ostream* os) { *os << l.line; }

// Both audits below run over these rows, so a line added here must show some text in either
// language, with no Chinese in the one and no English frame in the other.
const TypedLine kLines[] = {
    // Commands with bad arguments.
    {"magic abc"},
    {"inv [1 2 3]"},
    {"inv [1 2; 2 4]"},
    {"det nosuchmatrix"},
    {"cross [1 2] [3 4]"},
    {"reshape [1 2 3 4] 3 2"},
    {"sort [3 1 2] sideways"},
    {"vander [1 x]"},
    {"randi [5 1] 2"},
    {"length"},
    {"interp1 [1 2] [3]"},
    {"cumtrapz abc"},
    {"range abc"},
    {"transpose nosuch"},
    {"clearvars nosuch"},
    {"print"},
    {"print nosuch"},
    {"print 1/0"},
    {"disp"},
    {"realsqrt -4"},
    {"A \\ b", "A = [1 2; 3 4]; b = [1; 2; 3];"},
    {"mldivide abc"},
    {"chol [1 2; 3 -4]"},
    {"cond [1 2 3]"},
    {"eig []"},
    {"det []"},
    {"qr abc"},
    {"norm [1 2] abc"},
    {"load nosuchfile.mat"},
    {"cd /nonexistent/dir"},
    {"deletefile nosuch.txt"},
    {"speye -1"},
    {"sprand abc"},
    {"xcorr abc"},
    {"movmean [1 2 3] -1"},
    {"figure abc"},
    {"format nosuch"},
    {"exist"},
    // Built-ins called with bad arguments.
    {"y = sqrt()"},
    {"y = mod(1)"},
    {"y = ones(-1, 'a')"},
    {"y = inv([1 2 3])"},
    {"y = [1 2] * [3 4]"},
    {"y = x(5)", "x = 1:3;"},
    {"y = reshape(1:6, 4, 4)"},
    {"y = strcat()"},
    {"y = cat(3, [1 2], [3 4])"},
    {"y = condest([1 2 3])"},
    {"y = zeros(1e6, 1e6)"},
    {"y = sum(1, 2, 3, 4)"},
    {"y = integral(@(x) x, 'a', 1)"},
    // Undefined names.
    {"y = nosuchname + 1"},
    {"nosuchfunction(3)"},
    // Parse errors.
    {"y = (1 + 2"},
    {"y = 1 +"},
    {"a @ b"},
    {"3 = x"},
    {"end"},
    {"if true"},
    {"x = 1 end"},
    {"y = {1, 2}"},
    // Python-backed calls with bad arguments.
    {"c = conv(1)"},
    {"b = butter(-1, 0.5)"},
    {"w = hanning(-2)"},
    {"y = fft()"},
    {"y = decimate([1 2 3], 0)"},
    {"simplify ((("},
    {"diff x^2 y@"},
    {"latex ((("},
    // Help pages.
    {"help magic"},
    {"help inv"},
    {"help det"},
    {"help zeros"},
    {"help plot"},
    {"help sin"},
    {"help clear"},
    {"help who"},
    {"help linspace"},
    {"help sort"},
    {"help disp"},
    {"help print"},
    {"help integral"},
    {"help nosuch"},
};

// Returns what the line itself added to the output, without the setup's part. The language is
// switched before the session is built, so the window is created in it, and it stays switched
// after the return; the callers' fixtures put it back.
QString transcript(const char* language, const TypedLine& l)
{
    // An ASSERT would not compile here, since it returns without a value and this function returns
    // a QString.
    EXPECT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QString::fromLatin1(language)));
    uitest::Session s;
    if (*l.setup)
        s.type(QString::fromUtf8(l.setup));
    // The length after the setup is the cut: if the setup left 40 characters, mid(40) starts at
    // the first one the tested line produced.
    const int before = s.output().size();
    s.type(QString::fromUtf8(l.line));
    return s.output().mid(before);
}

class EnglishAudit : public ::testing::TestWithParam<TypedLine>
{
protected:
    // The manager is one object for the whole process. Without this reset, the tests that follow
    // would run in the language of the last row.
    void TearDown() override { NVR_TranslationManager::instance()->showSourceTexts(); }
};

TEST_P(EnglishAudit, NoChineseInTheTranscript)
{
    const QString out = transcript("en", GetParam());
    // Besides the ideographs, the ranges take in CJK punctuation and the full-width forms, so a
    // full-width colon or bracket left in an English message fails too.
    static const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    EXPECT_FALSE(out.contains(chinese)) << out.toStdString();
    // An empty transcript would pass the search above, so it has to fail here.
    EXPECT_FALSE(out.trimmed().isEmpty()) << "nothing shown";
}

// A fixture name of its own lets the same rows be registered a second time under another suite,
// with the reset inherited.
class ChineseAudit : public EnglishAudit
{
};

// No paragraph opens with one of the English frames that have a wording.
TEST_P(ChineseAudit, NoEnglishFrames)
{
    const QString out = transcript("zh_CN", GetParam());
    // Compared with the start of a paragraph only and case-sensitively, so an English word inside
    // a translated sentence, such as a command's name, is accepted.
    static const char* const frames[] = {"Error", "Cannot parse", "Usage:", "Example:", "Warning:", "Undefined",
                                         "Invalid", "Parse error", "Lexer error", "Symbolic computation error"};
    for (const QString& paragraph : out.split(QLatin1Char('\n'))) {
        for (const char* frame : frames)
            EXPECT_FALSE(paragraph.startsWith(QLatin1String(frame))) << paragraph.toStdString();
    }
    EXPECT_FALSE(out.trimmed().isEmpty()) << "nothing shown";
}

INSTANTIATE_TEST_SUITE_P(Lines, EnglishAudit, ::testing::ValuesIn(kLines), nvrtest::namedBy(&TypedLine::line));
INSTANTIATE_TEST_SUITE_P(Lines, ChineseAudit, ::testing::ValuesIn(kLines), nvrtest::namedBy(&TypedLine::line));

// A chosen handful, word for word: the caught exception, the block reader's
// and Python's refusals, file and help texts.
struct Worded {
    // The typed line and, for each language, a piece of text its transcript must contain. The
    // piece may be just the beginning of a message, as with "Symbolic computation error: ", where
    // the rest is left open.
    const char* line;
    const char* english;
    const char* chinese;
};

void PrintTo(const Worded& w, std::ostream* os) { *os << w.line; }

// The columns count from 1 over the typed line. In "x = 1 end" the word end starts at column 7;
// "simplify (((" has 12 characters, so the incomplete expression is reported at column 13, just
// past its end, and "latex (((" likewise at 10.
const Worded kWorded[] = {
    {"inv [1 2 3]", "Only a square matrix has an inverse", "矩阵必须是方阵才能求逆"},
    // An empty matrix has answers (det [] is 1); a matrix that is not square has none.
    {"eig [1 2 3]", "Only a square matrix has eigenvalues", "矩阵必须是方阵才能计算特征值"},
    {"det [1 2 3]", "Only a square matrix has a determinant", "矩阵必须是方阵才能计算行列式"},
    {"trace [1 2 3]", "Only a square matrix has a trace", "矩阵必须是方阵才能计算迹"},
    {"y = condest([1 2 3])", "condest error: Matrix must be square for condition number",
     "Condest计算错误: 计算条件数的矩阵必须是方阵"},
    {"magic abc", "Error in magic: Argument must be a positive integer", "magic 出错: 参数必须是正整数"},
    {"y = nosuchname + 1", "Undefined function or variable 'nosuchname'", "未定义的函数或变量 'nosuchname'"},
    {"print nosuch", "Error: Undefined function or variable 'nosuch'", "错误: 未定义的函数或变量 'nosuch'"},
    {"end", "Parse error at line 1, column 1: 'end' without a matching block.", "解析错误（第 1 行，第 1 列）: 'end' 没有对应的语句块。"},
    {"x = 1 end", "Parse error at line 1, column 7: 'end' without a matching block.", "解析错误（第 1 行，第 7 列）: 'end' 没有对应的语句块。"},
    {"b = butter(-1, 0.5)", "butter: The order must be a positive integer", "butter: 阶数必须为正整数"},
    {"simplify (((", "Parse error at line 1, column 13: the expression is incomplete.", "解析错误（第 1 行，第 13 列）: 表达式不完整。"},
    {"diff x^2 y@", "Symbolic computation error: ", "符号计算错误: "},
    {"latex (((", "Parse error at line 1, column 10: the expression is incomplete.", "解析错误（第 1 行，第 10 列）: 表达式不完整。"},
    {"load nosuchfile.mat", "Error: file 'nosuchfile.mat' does not exist", "错误: 文件 'nosuchfile.mat' 不存在"},
    {"mldivide abc", "      the same as A \\ b", "      等价于 A \\ b"},
    {"help inv", "INV - Compute matrix inverse", "INV - 计算矩阵的逆"},
};

// Separate from EnglishAudit because the parameter type differs; it needs the same reset of the
// language.
class WordedAudit : public ::testing::TestWithParam<Worded>
{
protected:
    void TearDown() override { NVR_TranslationManager::instance()->showSourceTexts(); }
};

TEST_P(WordedAudit, English)
{
    // The braces build a TypedLine with an empty setup, so a row of kWorded has to work in a new
    // session without any variables.
    const QString out = transcript("en", {GetParam().line});
    EXPECT_TRUE(out.contains(QString::fromUtf8(GetParam().english))) << out.toStdString();
}

TEST_P(WordedAudit, Chinese)
{
    const QString out = transcript("zh_CN", {GetParam().line});
    EXPECT_TRUE(out.contains(QString::fromUtf8(GetParam().chinese))) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lines, WordedAudit, ::testing::ValuesIn(kWorded), nvrtest::namedBy(&Worded::line));

} // namespace
