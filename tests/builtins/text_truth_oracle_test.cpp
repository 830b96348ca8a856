// The truth operators and reductions over texts, numbers, matrices and
// logical values: a text is its row of character codes, each nonzero code
// true, with the sizes paired as numpy pairs them. Every operator (&, |,
// xor, ~, any, all) over every operand (or pair of operands) is asked of
// numpy on the code arrays under /usr/bin/python3, once for the table.
#include "../core/evaluator/EvaluatorTestSupport.h"
#include "tests/support/TestSupport.h"

#include "core/LogicalValues.h"
#include "core/VariantValues.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cctype>
#include <string>
#include <vector>

namespace {

// One value in two spellings: typed is what the evaluator parses, rows is what numpy receives.
// Nothing derives one from the other except through codes() for the texts, so a changed operand
// needs both sides changed together.
struct Operand {
    const char* typed;
    std::vector<std::vector<double>> rows;
};

// Makes a one-row matrix of byte values, so "ab" gives {{97, 98}}. The cast through unsigned char
// keeps bytes above 127 from turning negative.
std::vector<std::vector<double>> codes(const char* text)
{
    std::vector<double> row;
    for (const char* c = text; *c; ++c)
        row.push_back(double(static_cast<unsigned char>(*c)));
    return {row};
}

// The sizes are picked to meet each other in pairs: 1x1, 1x2, 1x3, 2x1 and 2x2. 'ab' against [1;
// 0] spreads to 2x2, while 'ab' against 'abc' cannot be paired and tests the refusal.
const std::vector<Operand>& operands()
{
    static const std::vector<Operand> list = {
        {"'ab'", codes("ab")},
        {"'a '", codes("a ")},
        {"'abc'", codes("abc")},
        {"'x'", codes("x")},
        {"0", {{0}}},
        {"2", {{2}}},
        {"[1 0]", {{1, 0}}},
        {"[0 1 2]", {{0, 1, 2}}},
        {"[1; 0]", {{1}, {0}}},
        {"[1 0; 0 3]", {{1, 0}, {0, 3}}},
        {"true", {{1}}},
        {"[true false]", {{1, 0}}},
    };
    return list;
}

struct TruthCase {
    std::string typed;
    QJsonObject oracle;
};

QJsonArray asJson(const std::vector<std::vector<double>>& rows)
{
    QJsonArray out;
    for (const auto& row : rows) {
        QJsonArray r;
        for (double x : row)
            r.append(x);
        out.append(r);
    }
    return out;
}

// Each of the 12 operands gives 3 * 12 pairs, one negation and two reductions, 39 cases, so 468 in
// all. The order matters: a case's index is its only link to numpy's answer.
std::vector<TruthCase> makeCases()
{
    std::vector<TruthCase> cases;
    for (const Operand& a : operands()) {
        for (const char* op : {"&", "|", "xor"}) {
            for (const Operand& b : operands()) {
                const std::string typed = std::string(op) == "xor"
                                              ? std::string("xor(") + a.typed + ", " + b.typed + ")"
                                              : std::string(a.typed) + " " + op + " " + b.typed;
                cases.push_back({typed, QJsonObject{{"op", op}, {"a", asJson(a.rows)}, {"b", asJson(b.rows)}}});
            }
        }
        cases.push_back({std::string("~") + a.typed, QJsonObject{{"op", "~"}, {"a", asJson(a.rows)}}});
        for (const char* reduction : {"any", "all"})
            cases.push_back({std::string(reduction) + "(" + a.typed + ")",
                             QJsonObject{{"op", reduction}, {"a", asJson(a.rows)}}});
    }
    return cases;
}

const std::vector<TruthCase>& cases()
{
    static const std::vector<TruthCase> list = makeCases();
    return list;
}

// Each request gets exactly one reply, a refusal included, so replies stay aligned with the cases.
// Reductions collapse a vector whole but work down the columns otherwise: any of [1 0; 0 3] is the
// 1x2 row [1 1]. Values are flattened column by column.
const char* const kOracle = R"(
import json, sys
import numpy as np
out = []
for c in json.load(sys.stdin):
    a = np.array(c["a"], dtype=float) != 0
    op = c["op"]
    try:
        if op in ("&", "|", "xor"):
            b = np.array(c["b"], dtype=float) != 0
            f = {"&": np.logical_and, "|": np.logical_or, "xor": np.logical_xor}[op]
            r = f(a, b)
        elif op == "~":
            r = ~a
        else:
            f = np.any if op == "any" else np.all
            r = f(a) if 1 in a.shape else f(a, axis=0, keepdims=True)
        r = np.atleast_2d(np.asarray(r, dtype=float))
        out.append({"ok": True, "rows": r.shape[0], "cols": r.shape[1],
                    "values": [float(x) for x in r.flatten(order="F")]})
    except ValueError:
        out.append({"ok": False})
print(json.dumps(out))
)";

// The static is filled on the first call, so the Python process starts once however many cases
// this test process runs.
const QJsonArray& answers()
{
    static const QJsonArray list = [] {
        QJsonArray request;
        for (const TruthCase& c : cases())
            request.append(c.oracle);
        return nvrtest::askPythonOracle(kOracle, request, 120000);
    }();
    return list;
}

class TextTruth : public EvaluatorFixture, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(TextTruth, AgreesWithNumpyOnTheCodes)
{
    const std::size_t k = GetParam();
    const TruthCase& c = cases()[k];
    // Must come before the lookup: a missing entry would read as an empty object, whose "ok" is
    // false, and the test would then demand an error from the evaluator.
    ASSERT_EQ(std::size_t(answers().size()), cases().size()) << "numpy did not answer the table";
    const QJsonObject want = answers().at(qsizetype(k)).toObject();
    const EvaluationResult r = run(QString::fromStdString(c.typed));
    if (!want.value("ok").toBool()) {
        EXPECT_NE(r.status, Success) << c.typed << ": sizes numpy cannot pair gave a value";
        return;
    }
    ASSERT_EQ(r.status, Success) << c.typed << ": " << r.errorMessage.toStdString();
    // A single truth value may come back as a plain bool instead of a logical matrix; a numeric 1
    // or 0 is not accepted.
    EXPECT_TRUE(LogicalValues::isLogical(r.value) || r.value.metaType().id() == QMetaType::Bool)
        << c.typed << ": not a logical value";
    NVRMatrixDouble got;
    // A result that toMatrix does not convert is read as one bool and made 1x1, so the checks
    // below have one form to handle.
    if (!VariantValues::toMatrix(r.value, &got))
        got = NVRMatrixDouble(1, 1, r.value.toBool() ? 1.0 : 0.0);
    // Both sizes are asserted first, which keeps the linear walk below within numpy's list.
    ASSERT_EQ(got.rows(), want.value("rows").toInt()) << c.typed;
    ASSERT_EQ(got.cols(), want.value("cols").toInt()) << c.typed;
    const QJsonArray values = want.value("values").toArray();
    for (long long i = 0; i < got.numel(); ++i)
        EXPECT_EQ(got.eigen().data()[i], values.at(qsizetype(i)).toDouble()) << c.typed << " element " << i + 1;
}

// Test names may hold only letters, digits and underscores, so signs are spelled out: ~'ab', at
// index 36, becomes NotQabQ_36. Brackets, commas and blanks share the underscore; the index keeps
// the names unique.
std::string caseName(const ::testing::TestParamInfo<std::size_t>& info)
{
    std::string name;
    for (char ch : cases()[info.param].typed) {
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += ch;
        else if (ch == '&')
            name += "And";
        else if (ch == '|')
            name += "Or";
        else if (ch == '~')
            name += "Not";
        else if (ch == '\'')
            name += "Q";
        else if (ch == ';')
            name += "Semi";
        else
            name += '_';
    }
    return name + "_" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Table, TextTruth, ::testing::Range(std::size_t(0), cases().size()), caseName);

}  // namespace
