// The statements of every literal of the compiled-loop tables and the loop
// bench, read by the tokens of the one lexer and by the character reader
// the loop compiler had before, which must agree.
#include "EvaluatorTestSupport.h"

#include "core/CompiledLoopRunner.h"
#include "core/EvaluatorScan.h"
#include "core/FunctionHandle.h"
#include "core/LoopCompiler.h"
#include "core/LoopCompilerTokens.h"
#include "core/TypedBlock.h"

#include "tests/support/ParamNames.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace {

// Every string literal of a source file, adjacent ones joined.
QStringList literalsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QString source = QString::fromUtf8(file.readAll());
    source.replace(QRegularExpression(QStringLiteral("\"\\s*\\n\\s*\"")), QString());
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QStringList found;
    for (auto it = literal.globalMatch(source); it.hasNext();) {
        QString text = it.next().captured(1);
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        text.replace(QStringLiteral("\\\""), QStringLiteral("\""));
        text.replace(QStringLiteral("\\'"), QStringLiteral("'"));
        text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        found << text;
    }
    return found;
}

void statementsOf(const QList<TypedBlock>& blocks, QStringList* out)
{
    for (const TypedBlock& b : blocks) {
        out->append(b.statement.text);
        for (const QString& head : b.heads) {
            out->append(head);
            out->append(EvaluatorScan::splitTopLevel(head, QLatin1Char(':'), false));
            if (head.startsWith(QLatin1Char('{')) && head.endsWith(QLatin1Char('}')))
                out->append(EvaluatorScan::splitTopLevel(head.mid(1, head.size() - 2), QLatin1Char(','), true));
        }
        for (const QList<TypedBlock>& body : b.bodies)
            statementsOf(body, out);
    }
}

bool compilesAlone(const QString& text)
{
    return LoopCompiler::compile(QStringList{text}, true) != nullptr
        || LoopCompiler::compile(QStringList{QStringLiteral("held_ = (%1)").arg(text)}, true) != nullptr;
}

QString refusalOf(const QList<TypedBlock>& blocks)
{
    QString refused;
    const auto program = LoopCompiler::compile(blocks, QString(), QStringLiteral("held_"), &refused);
    return program ? QStringLiteral("(compiled)") : refused;
}

std::string shown(const std::vector<LoopCompilerTokens::Token>& tokens)
{
    std::string s;
    for (const LoopCompilerTokens::Token& t : tokens)
        s += std::to_string(int(t.kind)) + ":" + t.text.toStdString() + ":" + QString::number(t.value, 'g', 17).toStdString() + " ";
    return s;
}

TEST(HarvestedStatements, TokensMatchTheCharacterReader)
{
    const QString root = QDir::cleanPath(nvrtest::dataDir() + QStringLiteral("/../..")) + QLatin1Char('/');
    QStringList literals;
    for (const char* file : {"tests/core/evaluator/compiled_loop_test.cpp", "tests/core/evaluator/compiled_control_test.cpp",
                             "tests/core/evaluator/compiled_handle_test.cpp", "tests/core/evaluator/compiled_column_test.cpp",
                             "tests/ui/session/CompiledBlocksSession_test.cpp", "tests/ui/session/CompiledWhileSession_test.cpp",
                             "tests/ui/session/HarvestedLoopsSession_test.cpp", "bench/loop_table_bench.cpp"})
        literals << literalsOf(root + QString::fromLatin1(file));
    ASSERT_GT(literals.size(), 500);
    int compared = 0;
    int differing = 0;
    for (const QString& literal : literals) {
        QStringList texts{literal};
        texts << literal.split(QStringLiteral("; "));
        QList<TypedBlock> blocks;
        QString error;
        const bool parsed = TypedBlockParser::parse(literal, &blocks, &error);
        if (parsed)
            statementsOf(blocks, &texts);
        if (literal.startsWith(QLatin1Char('@')))
            texts << QStringLiteral("v = (%1)").arg(parseFunctionHandle(literal).body);
        for (const QString& text : texts) {
            std::vector<LoopCompilerTokens::Token> mine;
            std::vector<LoopCompilerTokens::Token> before;
            const bool a = LoopCompilerTokens::split(text, &mine);
            const bool b = LoopCompilerTokens::splitCharacters(text, &before);
            ++compared;
            if (a && b) {
                EXPECT_EQ(shown(mine), shown(before)) << text.toStdString();
                continue;
            }
            if (a == b)
                continue;
            ++differing;
            // The character reader refused a number touching an element-wise
            // operator (2.^k), which the general way reads as 2 .^ k.
            static const QRegularExpression elementwise(QStringLiteral("\\d\\.[*/\\\\^]"));
            if (a && elementwise.match(text).hasMatch())
                continue;
            const bool compiles = compilesAlone(text);
            LoopCompilerTokens::setCharacterReader(true);
            const bool compiledBefore = compilesAlone(text);
            LoopCompilerTokens::setCharacterReader(false);
            EXPECT_EQ(compiles, compiledBefore) << text.toStdString() << " read " << a << " before " << b;
        }
        if (!parsed)
            continue;
        const QString refused = refusalOf(blocks);
        LoopCompilerTokens::setCharacterReader(true);
        const QString refusedBefore = refusalOf(blocks);
        LoopCompilerTokens::setCharacterReader(false);
        EXPECT_EQ(refused.toStdString(), refusedBefore.toStdString()) << literal.toStdString();
    }
    std::cout << compared << " statement texts compared, " << differing << " read by one reader only\n";
}

} // namespace
