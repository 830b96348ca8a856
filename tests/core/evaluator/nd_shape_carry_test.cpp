// Element-wise operators and built-ins answer an N-d operand in its shape,
// with the values the same call gives on its column of elements: every
// binary operator of the class table and every element-wise built-in, on
// an N-d operand beside a scalar or another of its shape.
#include "EvaluatorTestSupport.h"

#include "core/BuiltinTable.h"
#include "core/ClassRules.h"
#include "core/ShapeCarry.h"
#include "core/TextOperators.h"

namespace {

class NdShape : public EvaluatorFixture {
protected:
    // A call that answers must answer 2 x 2 x 2, holding the flat call's values.
    void expectShaped(const QString& call, const QString& flat)
    {
        if (run(call).status != Success)
            return;
        const EvaluationResult s = run(QStringLiteral("size(%1)").arg(call));
        ASSERT_EQ(s.status, Success) << call.toStdString();
        EXPECT_TRUE(matrixNear(matrixOf(s), rows({{2, 2, 2}}))) << call.toStdString();
        const EvaluationResult same =
            run(QStringLiteral("isequal(isnan(reshape(%1, [], 1)), isnan(reshape(%2, [], 1))) && "
                               "all(reshape(%1, [], 1) == reshape(%2, [], 1) | isnan(reshape(%2, [], 1)))")
                    .arg(call, flat));
        EXPECT_EQ(same.status, Success) << call.toStdString() << ": " << same.errorMessage.toStdString();
        EXPECT_DOUBLE_EQ(same.value.toDouble(), 1) << call.toStdString();
        ++answered;
    }
    int answered = 0;
};

TEST_F(NdShape, OperatorsKeepTheShape)
{
    given({"A = reshape(1:8, 2, 2, 2) / 10;", "B = reshape(8:-1:1, 2, 2, 2) / 10;"});
    for (const QString& op : ClassRules::binaryOperators()) {
        if (TextOperators::isShortCircuit(op))
            continue;
        expectShaped(QStringLiteral("A %1 0.5").arg(op), QStringLiteral("A(:) %1 0.5").arg(op));
        expectShaped(QStringLiteral("0.5 %1 A").arg(op), QStringLiteral("0.5 %1 A(:)").arg(op));
        // Two arrays under a matrix operator are no element-wise pair.
        if (!QStringList{"*", "/", "\\", "^"}.contains(op))
            expectShaped(QStringLiteral("A %1 B").arg(op), QStringLiteral("A(:) %1 B(:)").arg(op));
    }
    expectShaped(QStringLiteral("~A"), QStringLiteral("~A(:)"));
    expectShaped(QStringLiteral("-A"), QStringLiteral("-A(:)"));
    EXPECT_GE(answered, 40);
}

TEST_F(NdShape, ElementwiseBuiltinsKeepTheShape)
{
    given({"A = reshape(1:8, 2, 2, 2) / 10;", "B = reshape(8:-1:1, 2, 2, 2) / 10;"});
    int names = 0;
    for (const QString& name : ShapeCarry::elementwiseNames()) {
        if (!BuiltinTable::instance().find(name))
            continue;
        ++names;
        expectShaped(QStringLiteral("%1(A)").arg(name), QStringLiteral("%1(A(:))").arg(name));
        expectShaped(QStringLiteral("%1(A, B)").arg(name), QStringLiteral("%1(A(:), B(:))").arg(name));
        expectShaped(QStringLiteral("%1(A, 3)").arg(name), QStringLiteral("%1(A(:), 3)").arg(name));
    }
    EXPECT_GE(names, 20);
    EXPECT_GE(answered, names);
}

// A call that is no element-wise one keeps its own shape: reshape answers
// the shape it is asked for.
TEST_F(NdShape, OtherCallsAnswerTheirOwnShape)
{
    given({"A = reshape(1:8, 2, 2, 2);"});
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("size(reshape(A, 2, 4))"))), rows({{2, 4}})));
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("size(A(:) + 1)"))), rows({{8, 1}})));
}

}  // namespace
