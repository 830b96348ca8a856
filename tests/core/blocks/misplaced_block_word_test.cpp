// A block word the block reader meets inside a statement rather than where a
// statement begins ("x = 1 end"): the statement is refused with the word
// named and the statement shown, on every route the evaluator is given it,
// and nothing of it is stored. Generated over the evaluator's block words
// and statement forms of each kind.
#include "../evaluator/EvaluatorTestSupport.h"

#include "tests/support/SourceScan.h"
#include "tests/support/ParamNames.h"

#include <QRegularExpression>

#include <ostream>
#include <string>
#include <vector>

namespace {

// %1 stands for the block word.
const char* const kForms[] = {
    "x = 1 %1",     // after an assignment
    "disp(1) %1",   // after a call
    "3 %1",         // after a number
    "x = [1 2] %1", // after a literal with blank-separated elements
    "x = 'a' %1",   // after a text
    "x = 1 + %1",   // as an operand
    "f = @() 1 %1", // after a handle's body
};

struct Row {
    std::string word;
    std::string statement;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.statement; }

std::vector<Row> rows()
{
    std::vector<Row> out;
    for (const QString& word : SourceScan::blockWords())
        for (const char* form : kForms)
            out.push_back({word.toStdString(), QString::fromUtf8(form).arg(word).toStdString()});
    return out;
}

class MisplacedBlockWord : public EvaluatorFixture, public ::testing::WithParamInterface<Row> {
protected:
    // The one reader refuses the text before anything of it runs, naming
    // the word and where it stands.
    void expectRefused(const QString& text)
    {
        const EvaluationResult r = run(text);
        const QString word = QString::fromStdString(GetParam().word);
        EXPECT_EQ(r.status, GeneralError) << text.toStdString();
        EXPECT_TRUE(r.errorMessage.contains(QStringLiteral("Parse error at line ")))
            << text.toStdString() << " -> " << r.errorMessage.toStdString();
        EXPECT_TRUE(r.errorMessage.contains(u'\'' + word + u'\''))
            << text.toStdString() << " -> " << r.errorMessage.toStdString();
        EXPECT_FALSE(store.hasVariable(QStringLiteral("x"))) << text.toStdString();
        EXPECT_FALSE(store.hasVariable(QStringLiteral("f"))) << text.toStdString();
    }
    QString statement() const { return QString::fromStdString(GetParam().statement); }
};

TEST_P(MisplacedBlockWord, Alone)
{
    expectRefused(statement());
}

TEST_P(MisplacedBlockWord, EndedBySemicolon)
{
    expectRefused(statement() + u';');
}

TEST_P(MisplacedBlockWord, SecondInAList)
{
    expectRefused(QStringLiteral("y = 2; ") + statement());
}

TEST_P(MisplacedBlockWord, OnTheSecondLine)
{
    expectRefused(QStringLiteral("y = 2;\n") + statement());
}

TEST_P(MisplacedBlockWord, InsideABlock)
{
    // Inside an if, else and elseif after a statement open the next branch.
    const std::string& word = GetParam().word;
    if (word == "else" || word == "elseif")
        GTEST_SKIP() << "a branch of the enclosing if";
    expectRefused(QStringLiteral("if 1, ") + statement() + QStringLiteral(", end"));
}

INSTANTIATE_TEST_SUITE_P(EveryWordAndForm, MisplacedBlockWord, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return nvrtest::caseName(info.index, info.param.statement.c_str());
                         });

// Inside brackets the word is still the reader's to refuse.
TEST_F(EvaluatorFixture, AWordInsideParenthesesIsRefused)
{
    const EvaluationResult r = run(QStringLiteral("x = (1 end)"));
    EXPECT_EQ(r.status, GeneralError);
    EXPECT_TRUE(r.errorMessage.startsWith(QStringLiteral("Parse error at line 1, column "))) << r.errorMessage.toStdString();
    EXPECT_FALSE(store.hasVariable(QStringLiteral("x")));
}

// Where a statement begins, the block reader itself answers.
struct ReaderRow {
    const char* text;
    const char* message;
};

void PrintTo(const ReaderRow& r, std::ostream* os) { *os << r.text; }

class BlockReaderWords : public EvaluatorFixture, public ::testing::WithParamInterface<ReaderRow> {};

TEST_P(BlockReaderWords, AreRefusedByTheReader)
{
    const EvaluationResult r = run(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(r.status, GeneralError);
    // Where the reader stopped differs with the text; the wording does not.
    static const QRegularExpression position(QStringLiteral("^Parse error at line \\d+, column \\d+:"));
    EXPECT_EQ(QString(r.errorMessage).replace(position, QStringLiteral("Parse error:")),
              QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BlockReaderWords,
    ::testing::Values(ReaderRow{"end", "Parse error: 'end' without a matching block."},
                      ReaderRow{"else", "Parse error: 'else' without a matching block."},
                      ReaderRow{"elseif", "Parse error: 'elseif' without a matching block."},
                      ReaderRow{"elseif x", "Parse error: 'elseif' without a matching block."},
                      ReaderRow{"end end", "Parse error: 'end' without a matching block."},
                      ReaderRow{"end + 1", "Parse error: 'end' without a matching block."},
                      ReaderRow{"x = 1, end", "Parse error: 'end' without a matching block."},
                      ReaderRow{"for", "Parse error: invalid for-loop header."},
                      ReaderRow{"while", "Parse error: the expression is incomplete."},
                      ReaderRow{"if x", "Parse error: the block is not closed with 'end'."},
                      ReaderRow{"for k=1:3 x=k", "Parse error: the block is not closed with 'end'."}),
    nvrtest::namedBy(&ReaderRow::text));

// A block word may end a statement on the block's own line.
TEST_F(EvaluatorFixture, AOneLineBlockClosesAfterAStatement)
{
    const EvaluationResult r = run(QStringLiteral("if 1, x = 1 end"));
    EXPECT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_TRUE(store.hasVariable(QStringLiteral("x")));
}

} // namespace
