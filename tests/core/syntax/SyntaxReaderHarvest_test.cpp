// The syntax reader against the program's own readings on every statement
// and script text the test suite types: the reader must accept what the
// block reader and the line shapes accept (and refuse what they refuse), cut
// the same statements with the same ';', make the same blocks, and find
// command syntax exactly where the window does. One case per test source.
#include "StatementHarvest.h"

#include "tests/support/SourceScan.h"
#include "core/SyntaxReader.h"
#include "core/TypedBlock.h"
#include "language/LineShape.h"

#include <gtest/gtest.h>

#include <QSet>

#include <iostream>

namespace {

using syntaxtest::HarvestedFile;

// Texts the block reader passes on but the program refuses when it runs
// them (the rows expect "Cannot parse expression", "Invalid variable name"
// or a parse error), each a syntax error the reader finds first.
const QSet<QString>& refusedWhenRun()
{
    static const QSet<QString> texts = {
        QStringLiteral("#?"), QStringLiteral("2x = 3"), QStringLiteral("1x"), QStringLiteral("break = 3"),
        QStringLiteral("(1 + 2"), QStringLiteral("[] = f(x)"), QStringLiteral("12 ...\n34"),
        QStringLiteral("a = b = c"), QStringLiteral("x = \"abc"), QStringLiteral("randi (5) x"),
        QStringLiteral("fft(2]"), QStringLiteral("y = fft(2]"), QStringLiteral("z = 1 + fft(2]"),
        QStringLiteral("x = [1 2)"), QStringLiteral("x = \u00d1"), QStringLiteral("a = 1 + \u00e9"),
        QStringLiteral("[a_=1, 2]"), QStringLiteral("v = [1, b_ = 2]"),
        // The grammar path alone reads a lone ':' as the text ':'; outside an
        // index it is no value of the language.
        QStringLiteral("x = :"), QStringLiteral("if a; :; end"),
    };
    return texts;
}

// A block whose body follows its head, or whose closing word follows its
// body, without a separator: the reader, as the grammar path does, ends the
// head where its expression ends (`if x -1 r = 1; end` tests x - 1) and a
// statement at a block word (`if a ~b end`); the window's block reader keeps
// the body in the head, or finds no 'end' on a one-line block.
const QSet<QString>& bodyAfterHead()
{
    static const QSet<QString> texts = {
        QStringLiteral("for k = 1:3 y = k; end"), QStringLiteral("if 0 y = 1; else y = 2; end"),
        QStringLiteral("while 0 y = 1; end"), QStringLiteral("x = 1; r = 0; if x -1 r = 1; end"),
        QStringLiteral("x = [0, 5]; r = 0; if x (2) r = 1; end"),
        QStringLiteral("n = 3; c = 0; while n -1 n = n - 1; c = c + 1; end"),
        QStringLiteral("c = 0; for k = 1:2 +1 c = c + k; end"), QStringLiteral("if a b = 1; end"),
        QStringLiteral("for k = 1:3 s = k; end"), QStringLiteral("if a -b end"), QStringLiteral("if x (1) end"),
        QStringLiteral("for i = 1:3 -x end"), QStringLiteral("if a ~b end"), QStringLiteral("if a else if b end end"),
        QStringLiteral("if a [1, 2] end"), QStringLiteral("while a 'b' end"),
    };
    return texts;
}

SyntaxKind blockKind(TypedBlock::Kind k)
{
    switch (k) {
    case TypedBlock::Kind::If: return SyntaxKind::If;
    case TypedBlock::Kind::While: return SyntaxKind::While;
    case TypedBlock::Kind::For: return SyntaxKind::For;
    case TypedBlock::Kind::Switch: return SyntaxKind::Switch;
    case TypedBlock::Kind::Try: return SyntaxKind::Try;
    case TypedBlock::Kind::Break: return SyntaxKind::Break;
    case TypedBlock::Kind::Continue: return SyntaxKind::Continue;
    case TypedBlock::Kind::Return: return SyntaxKind::Return;
    default: return SyntaxKind::ExpressionStatement;
    }
}

bool isPlainStatement(SyntaxKind k)
{
    return k == SyntaxKind::ExpressionStatement || k == SyntaxKind::Assignment || k == SyntaxKind::MultiAssignment
           || k == SyntaxKind::CommandSyntax;
}

class Comparison
{
public:
    explicit Comparison(const SyntaxTree& tree) : t(tree) {}
    QStringList differences;

    void list(const QList<TypedBlock>& blocks, int node)
    {
        const std::vector<int> statements = t.children(node);
        if (static_cast<size_t>(blocks.size()) != statements.size()) {
            differences << QStringLiteral("%1 statements, the reader %2").arg(blocks.size()).arg(statements.size());
            return;
        }
        for (int i = 0; i < blocks.size(); ++i)
            one(blocks.at(i), statements[static_cast<size_t>(i)]);
    }

private:
    void one(const TypedBlock& b, int node)
    {
        const SyntaxNode& n = t.node(node);
        const QString typed = b.statement.text;
        if (b.kind == TypedBlock::Kind::Statement) {
            if (!isPlainStatement(n.kind)) {
                differences << QStringLiteral("«%1»: a statement, the reader a %2").arg(typed, SyntaxTree::kindName(n.kind));
                return;
            }
            const LineShape::Reading shape = LineShape::read(typed);
            const bool command = shape.kind == LineShape::Kind::Command;
            if (command != (n.kind == SyntaxKind::CommandSyntax))
                differences << QStringLiteral("«%1»: command syntax %2, the reader %3")
                                   .arg(typed, command ? "yes" : "no", SyntaxTree::kindName(n.kind));
            if (command && n.kind == SyntaxKind::CommandSyntax) {
                QStringList words;
                for (const int w : t.children(node))
                    words << t.text(w).toString();
                if (t.text(node) != shape.name || words != shape.words)
                    differences << QStringLiteral("«%1»: words %2 | %3, the reader %4 | %5")
                                       .arg(typed, shape.name, shape.words.join(QLatin1Char('|')),
                                            t.text(node).toString(), words.join(QLatin1Char('|')));
            }
            // A lone name is a name expression.
            if (shape.kind == LineShape::Kind::Word
                && (n.kind != SyntaxKind::ExpressionStatement || t.node(n.first).kind != SyntaxKind::Name))
                differences << QStringLiteral("«%1»: a lone name, the reader %2").arg(typed, SyntaxTree::kindName(n.kind));
            const bool assigns = !command && SourceScan::topLevelAssignPos(typed) >= 0;
            if (!command && assigns != (n.kind == SyntaxKind::Assignment || n.kind == SyntaxKind::MultiAssignment))
                differences << QStringLiteral("«%1»: assignment %2, the reader %3")
                                   .arg(typed, assigns ? "yes" : "no", SyntaxTree::kindName(n.kind));
            if (assigns && typed.startsWith(QLatin1Char('[')) != (n.kind == SyntaxKind::MultiAssignment))
                differences << QStringLiteral("«%1»: several outputs differ").arg(typed);
            if (b.statement.suppressed != n.suppressed)
                differences << QStringLiteral("«%1»: ';' differs").arg(typed);
            return;
        }
        if (blockKind(b.kind) != n.kind) {
            differences << QStringLiteral("«%1»: block kinds differ, the reader %2").arg(typed, SyntaxTree::kindName(n.kind));
            return;
        }
        bodies(b, node);
    }

    void bodies(const TypedBlock& b, int node)
    {
        const std::vector<int> parts = t.children(node);
        std::vector<int> lists;
        switch (b.kind) {
        case TypedBlock::Kind::For:
            if (t.text(parts[0]) != b.variable)
                differences << QStringLiteral("«%1»: loop variable differs").arg(b.statement.text);
            lists.push_back(parts.back());
            break;
        case TypedBlock::Kind::While:
            lists.push_back(parts.back());
            break;
        case TypedBlock::Kind::If:
        case TypedBlock::Kind::Switch:
        case TypedBlock::Kind::Try:
            for (size_t k = b.kind == TypedBlock::Kind::Switch ? 1 : 0; k < parts.size(); ++k) {
                const int part = parts[k];
                lists.push_back(t.node(part).kind == SyntaxKind::StatementList ? part : t.node(part).last);
                if (t.node(part).kind == SyntaxKind::Catch && t.text(part) != b.variable)
                    differences << QStringLiteral("«%1»: catch variable differs").arg(b.statement.text);
            }
            break;
        default:
            return;
        }
        if (static_cast<size_t>(b.bodies.size()) != lists.size()) {
            differences << QStringLiteral("«%1»: %2 bodies, the reader %3").arg(b.statement.text).arg(b.bodies.size()).arg(lists.size());
            return;
        }
        for (size_t k = 0; k < lists.size(); ++k)
            list(b.bodies.at(static_cast<int>(k)), lists[k]);
    }

public:
    // Every matrix of the tree cut into the rows and elements the text
    // evaluator's splitter finds (one-line matrices: it reads no comments).
    void matrices(int node)
    {
        if (node < 0)
            return;
        const SyntaxNode& n = t.node(node);
        if (n.kind == SyntaxKind::Matrix) {
            const QString typed = t.typed(node).toString();
            QList<QStringList> rows;
            if (!typed.contains(QLatin1Char('\n')) && !typed.contains(QLatin1Char('%'))
                && SourceScan::splitMatrixRows(typed.mid(1, typed.size() - 2), &rows)) {
                QStringList split;
                for (const QStringList& row : rows)
                    split << row.join(QStringLiteral(" | "));
                QStringList read;
                for (const int row : t.children(node)) {
                    QStringList elements;
                    for (const int e : t.children(row))
                        elements << t.typed(e).toString();
                    read << elements.join(QStringLiteral(" | "));
                }
                if (split != read)
                    differences << QStringLiteral("«%1»: rows %2, the reader %3")
                                       .arg(typed, split.join(QStringLiteral(" ; ")), read.join(QStringLiteral(" ; ")));
            }
        }
        for (int c = n.first; c >= 0; c = t.node(c).next)
            matrices(c);
    }

private:
    const SyntaxTree& t;
};

class HarvestedTexts : public ::testing::TestWithParam<HarvestedFile>
{
};

TEST_P(HarvestedTexts, ReaderAgreesWithTheProgram)
{
    QStringList problems;
    for (const syntaxtest::Harvested& h : GetParam().texts) {
        const QString& text = h.text;
        QList<TypedBlock> blocks;
        QString error;
        // Values in braces read as a list, which the evaluator refuses where
        // no command takes one.
        const bool program = TypedBlockParser::parse(text, &blocks, &error);
        const SyntaxReading r = SyntaxReader::readScript(text);
        if (bodyAfterHead().contains(h.line)) {
            if (!r.ok())
                problems << QStringLiteral("refused «%1»: %2").arg(text, r.error.describe());
            continue;
        }
        if (refusedWhenRun().contains(h.line)) {
            if (r.ok())
                problems << QStringLiteral("accepted «%1», which the program refuses when run").arg(text);
            continue;
        }
        if (program && !r.ok()) {
            problems << QStringLiteral("refused «%1»: %2").arg(text, r.error.describe());
            continue;
        }
        if (!program && r.ok()) {
            problems << QStringLiteral("accepted «%1», which the program refuses: %2").arg(text, error);
            continue;
        }
        if (!program)
            continue;
        Comparison comparison(r.tree);
        comparison.list(blocks, r.tree.root());
        comparison.matrices(r.tree.root());
        for (const QString& d : comparison.differences)
            problems << QStringLiteral("«%1»: %2").arg(text, d);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

std::string fileName(const ::testing::TestParamInfo<HarvestedFile>& info)
{
    return syntaxtest::caseName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Tests, HarvestedTexts, ::testing::ValuesIn(syntaxtest::harvestedFiles()), fileName);

TEST(HarvestedTexts, FindsTheSuitesTypedLines)
{
    size_t texts = 0;
    for (const HarvestedFile& f : syntaxtest::harvestedFiles())
        texts += f.texts.size();
    EXPECT_GT(texts, 10000u);
    std::cout << texts << " texts harvested from " << syntaxtest::harvestedFiles().size() << " test sources\n";
}

} // namespace
