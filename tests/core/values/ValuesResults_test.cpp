/*
 * Pins how values pass between NvrValue, QVariant and plain C++ types, and how a result record
 * carries them. Conversions are checked from both sides: what converts, and what throws, returns a
 * fallback or comes back null. The later tests store a QVariant in a result, check the typed value
 * that setValue derives from it, and read it back through the argument readers, which report
 * failure by returning false, in some cases with an error text. Error texts and type numbers are
 * compared literally, so rewording or renumbering them fails here.
 */
#include "core/EvaluationResult.h"
#include "core/NVRComplex.h"
#include "core/NvrValue.h"

#include <gtest/gtest.h>

#include <QVariantList>
#include <QVariantMap>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Turns a throw into its text so that one comparison checks both that it happened and what it
// said. When nothing is thrown, the marker text fails the comparison. An exception not derived
// from std::runtime_error passes through and fails the test.
template <class F>
std::string thrownText(F&& f)
{
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no exception)";
}

EvaluationResult resultOf(const QVariant& v, ValueType type)
{
    EvaluationResult r = makeResult(Success, QString());
    // setValue does not touch valueType: a matrix stored in a fresh result still reads 0. The
    // label is therefore assigned separately, and a case can choose it freely.
    r.setValue(v);
    r.valueType = type;
    return r;
}

QVariant matrixVariant(const NVRMatrixDouble& m) { return QVariant::fromValue(m); }

} // namespace

TEST(ComplexText, Forms)
{
    // A coefficient of one is left out before i, and a part as small as 1e-11 vanishes: 1e-11+5i
    // prints as 5i, 1+1e-11i as 1. One third shows six digits.
    const struct {
        NVRComplex z;
        const char* text;
    } cases[] = {
        {{0, 1}, "i"},     {{0, -1}, "-i"},      {{0, 2}, "2i"},     {{3, 0}, "3"},
        {{1e-11, 5}, "5i"}, {{1.5, -2}, "1.5-2i"}, {{1, 2}, "1+2i"}, {{1, 1e-11}, "1"},
        {{1.0 / 3, 0}, "0.333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(complexToString(c.z), QString::fromUtf8(c.text));
    QVariant v = QVariant::fromValue(NVRComplex{1, 2});
    EXPECT_STREQ(v.typeName(), "NVRComplex");
    EXPECT_EQ(v.value<NVRComplex>().imag, 2);
}

TEST(NvrValueConversions, ScalarsAndFallbacks)
{
    EXPECT_FALSE(NvrValue(0.0).toBool());
    // NaN differs from zero, so it counts as true.
    EXPECT_TRUE(NvrValue(kNaN).toBool());
    EXPECT_TRUE(NvrValue(NVRMatrixDouble(1, 1, 2.0)).toBool());
    // A magnitude of 1e-13 counts as zero, while a purely imaginary number is true although its
    // real part is zero.
    EXPECT_FALSE(NvrValue(NVRComplex{1e-13, 0}).toBool());
    EXPECT_TRUE(NvrValue(NVRComplex{0, 1}).toBool());
    EXPECT_EQ(thrownText([] { NvrValue(NVRMatrixDouble(2, 2)).toBool(); }),
              "NvrValue: cannot convert to bool from type matrix");
    EXPECT_TRUE(NvrValue(NVRMatrixDouble(2, 2)).toBool(true));

    EXPECT_EQ(NvrValue(true).toDouble(), 1.0);
    // An imaginary part of 1e-13 is treated as zero and dropped; an imaginary part of 1 makes the
    // conversion fail.
    EXPECT_EQ(NvrValue(NVRComplex{2, 1e-13}).toDouble(), 2.0);
    EXPECT_EQ(NvrValue(NVRMatrixDouble(1, 1, 4.5)).toDouble(), 4.5);
    EXPECT_EQ(thrownText([] { NvrValue(NVRComplex{2, 1}).toDouble(); }),
              "NvrValue: cannot convert complex with non-zero imaginary part to double");
    EXPECT_EQ(NvrValue(NVRComplex{2, 1}).toDouble(-1.0), -1.0);
    EXPECT_EQ(thrownText([] { NvrValue().toDouble(); }),
              "NvrValue: cannot convert to double from type null");

    EXPECT_EQ(NvrValue(3.0).toComplex().real, 3.0);
    EXPECT_EQ(NvrValue(true).toComplex().real, 1.0);
    EXPECT_EQ(NvrValue(NVRMatrixDouble(1, 1, 7.0)).toComplex().real, 7.0);
    EXPECT_EQ(thrownText([] { NvrValue(NVRMatrixDouble(1, 2)).toComplex(); }),
              "NvrValue: cannot convert to complex from type matrix");
}

TEST(NvrValueConversions, KindsMatricesAndMoves)
{
    NvrValue null;
    EXPECT_EQ(null.kind(), NvrValue::Null);
    EXPECT_EQ(null.typeName(), QStringLiteral("null"));
    EXPECT_EQ(thrownText([&] { null.toMatrix(); }), "NvrValue: value is not a matrix (null)");
    EXPECT_EQ(NvrValue(1.0).typeName(), QStringLiteral("double"));
    EXPECT_EQ(NvrValue(false).typeName(), QStringLiteral("logical"));
    EXPECT_EQ(NvrValue(NVRComplex{}).typeName(), QStringLiteral("complex"));

    NVRMatrixDouble m({{1, 2}, {3, 4}});
    NvrValue held(std::move(m));
    EXPECT_EQ(held.kind(), NvrValue::Matrix);
    EXPECT_EQ(held.toMatrix()(1, 1), 4);
    NvrValue copy = held;
    // Writing 9 through the copy must leave the 4 in the value it was copied from, so a copy may
    // not expose shared elements to a write.
    copy.toMatrix()(1, 1) = 9;
    EXPECT_EQ(held.toMatrix()(1, 1), 4);
    NvrValue moved = std::move(copy);
    EXPECT_EQ(moved.kind(), NvrValue::Matrix);
    EXPECT_EQ(moved.toMatrix()(1, 1), 9);
}

TEST(NvrValueConversions, QVariantRoundTrips)
{
    // Integers are not widened to double here: an int or qint64 yields null, and so do text, an
    // invalid variant and a map.
    EXPECT_TRUE(NvrValue::fromQVariant(QVariant(5)).isNull());
    EXPECT_TRUE(NvrValue::fromQVariant(QVariant(qint64(5))).isNull());
    EXPECT_TRUE(NvrValue::fromQVariant(QVariant(QStringLiteral("5"))).isNull());
    EXPECT_TRUE(NvrValue::fromQVariant(QVariant()).isNull());
    EXPECT_TRUE(NvrValue::fromQVariant(QVariantMap{{"a", 1.0}}).isNull());
    // Texts and structs take no typed twin without asking the converters:
    // none makes a matrix or a complex number of them.
    for (const QVariant& v : {QVariant(QStringLiteral("5")), QVariant(QVariantMap{{"a", 1.0}})}) {
        EXPECT_FALSE(v.canConvert(QMetaType(nvrMatrixDoubleTypeId())));
        EXPECT_FALSE(v.canConvert(QMetaType(nvrComplexTypeId())));
    }
    EXPECT_EQ(NvrValue::fromQVariant(QVariant(5.0)).kind(), NvrValue::Double);
    EXPECT_EQ(NvrValue::fromQVariant(QVariant(true)).kind(), NvrValue::Logical);
    const NvrValue mv = NvrValue::fromQVariant(matrixVariant(NVRMatrixDouble(2, 3, 1.0)));
    // ASSERT stops the test on a wrong kind, since toMatrix on a value that holds no matrix would
    // throw.
    ASSERT_EQ(mv.kind(), NvrValue::Matrix);
    EXPECT_EQ(mv.toMatrix().cols(), 3);
    const NvrValue cv = NvrValue::fromQVariant(QVariant::fromValue(NVRComplex{1, -1}));
    ASSERT_EQ(cv.kind(), NvrValue::Complex);
    EXPECT_EQ(cv.toComplex().imag, -1);

    // Null becomes an invalid QVariant, mirroring the invalid variant that reads back as null
    // above.
    EXPECT_FALSE(NvrValue().toQVariant().isValid());
    EXPECT_EQ(NvrValue(2.5).toQVariant().metaType().id(), QMetaType::Double);
    EXPECT_EQ(NvrValue(true).toQVariant().metaType().id(), QMetaType::Bool);
    EXPECT_STREQ(NvrValue(NVRMatrixDouble(1, 1)).toQVariant().typeName(), "NVRMatrixDouble");
    EXPECT_STREQ(NvrValue(NVRComplex{}).toQVariant().typeName(), "NVRComplex");
}

TEST(EvaluationResults, FreshMadeCopiedMoved)
{
    EvaluationResult fresh;
    EXPECT_EQ(fresh.status, 1);
    EXPECT_FALSE(fresh.value.isValid());
    EXPECT_TRUE(fresh.nvrValue.isNull());
    EXPECT_EQ(fresh.valueType, 0);
    EXPECT_FALSE(fresh.isMultiOutput);

    EvaluationResult made = makeResult(ArgumentError, QStringLiteral("eig函数需要恰好1个参数"));
    EXPECT_EQ(made.status, 4);
    EXPECT_EQ(made.errorMessage, QStringLiteral("eig函数需要恰好1个参数"));
    EXPECT_FALSE(made.value.isValid());
    EXPECT_EQ(made.valueType, 0);

    EvaluationResult r;
    r.setValue(matrixVariant(NVRMatrixDouble(2, 2, 1.0)));
    // setValue has filled the typed twin, but the label keeps its initial 0.
    EXPECT_EQ(r.valueType, 0);
    EXPECT_TRUE(r.nvrValue.isMatrix());

    r.values << QVariant(1.0) << QVariant(2.0);
    r.valueTypes << DoubleType << DoubleType;
    r.outputNames << "a" << "b";
    r.nvrValues << NvrValue(1.0) << NvrValue(2.0);
    EvaluationResult copy = r;
    // The copy's twin is written, and the original must still read 1 at the same place.
    copy.nvrValue.toMatrix()(0, 0) = 5;
    EXPECT_EQ(r.nvrValue.toMatrix()(0, 0), 1);
    EvaluationResult moved = std::move(r);
    EXPECT_EQ(moved.values.size(), 2);
    // Reading the moved-from result is deliberate: its lists must be left empty, by move
    // construction here and by move assignment below.
    EXPECT_TRUE(r.values.isEmpty()); // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(r.outputNames.isEmpty());
    EXPECT_TRUE(r.nvrValues.isEmpty());
    EXPECT_TRUE(r.valueTypes.isEmpty());
    EvaluationResult assigned;
    assigned = std::move(copy);
    EXPECT_TRUE(copy.values.isEmpty()); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(assigned.values.size(), 2);
}

TEST(EvaluationResults, ValueTypeLabels)
{
    EXPECT_EQ(valueTypeOf(matrixVariant(NVRMatrixDouble())), 3);
    EXPECT_EQ(valueTypeOf(QVariant(1.5)), 0);
    EXPECT_EQ(valueTypeOf(QVariant(3)), 1);
    EXPECT_EQ(valueTypeOf(QVariant(qint64(3))), 1);
    EXPECT_EQ(valueTypeOf(QVariant(true)), 4);
    EXPECT_EQ(valueTypeOf(QVariant(QStringLiteral("x"))), 2);
    EXPECT_EQ(valueTypeOf(QVariantMap{}), 6);
    EXPECT_EQ(valueTypeOf(QVariant::fromValue(NVRComplex{1, 1})), 5);
    // A list shares label 2 with text, and both integer widths share label 1.
    EXPECT_EQ(valueTypeOf(QVariantList{}), 2);
}

TEST(EvaluationResults, ArgumentReaders)
{
    double x = 0;
    EXPECT_TRUE(resultOf(QVariant(2.5), DoubleType).toDouble(&x));
    EXPECT_EQ(x, 2.5);
    EXPECT_TRUE(resultOf(matrixVariant(NVRMatrixDouble(1, 1, 4.0)), MatrixType).toDouble(&x));
    EXPECT_EQ(x, 4);
    // A bool is refused as a number, although QVariant itself could convert it.
    EXPECT_FALSE(resultOf(QVariant(true), BoolType).toDouble(&x));
    EXPECT_FALSE(resultOf(matrixVariant(NVRMatrixDouble(1, 2)), MatrixType).toDouble(&x));

    // The list starts with a stray 99 to show that a refused 2x2 matrix still empties it. A 0x3
    // matrix also leaves it empty but succeeds, so the return value is what tells the two apart.
    QList<double> list{99};
    EXPECT_FALSE(resultOf(matrixVariant(NVRMatrixDouble(2, 2)), MatrixType).toDoubleList(&list));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(resultOf(matrixVariant(NVRMatrixDouble(0, 3)), MatrixType).toDoubleList(&list));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(resultOf(matrixVariant(NVRMatrixDouble({{1}, {2}, {3}})), MatrixType).toDoubleList(&list));
    EXPECT_EQ(list, (QList<double>{1, 2, 3}));

    NVRMatrixDouble m;
    // The flag decides whether a bool is accepted as a matrix holding 1.
    EXPECT_TRUE(resultOf(QVariant(true), BoolType).toMatrix(&m, true));
    EXPECT_EQ(m(0, 0), 1);
    EXPECT_FALSE(resultOf(QVariant(true), BoolType).toMatrix(&m, false));
    EXPECT_TRUE(resultOf(QVariant(3), IntType).toMatrixOrScalar(&m));
    EXPECT_EQ(m(0, 0), 3);
    EXPECT_FALSE(resultOf(QVariant(QStringLiteral("3")), StringType).toMatrixOrScalar(&m));

    std::vector<int> ints;
    QString error;
    // The arguments after the output are the required count, the name used in error texts, the
    // error, whether values must be positive, and whether a scalar may be repeated. Here 2.0 with
    // count 3 becomes 2, 2, 2; without repetition the count is an error.
    EXPECT_TRUE(resultOf(QVariant(2.0), DoubleType).toIntegerVector(&ints, 3, "n", &error, false, true));
    EXPECT_EQ(ints, (std::vector<int>{2, 2, 2}));
    EXPECT_FALSE(resultOf(QVariant(2.0), DoubleType).toIntegerVector(&ints, 3, "n", &error, false, false));
    EXPECT_EQ(error, QStringLiteral("n的元素个数必须为3"));
    // A deviation of 1e-10 from a whole number is accepted and rounded to 2, whereas 2.1 below is
    // refused.
    EXPECT_TRUE(
        resultOf(QVariant(2.0000000001), DoubleType).toIntegerVector(&ints, 1, "n", &error, false, false));
    EXPECT_EQ(ints, (std::vector<int>{2}));
    // Zero fails only because its row asks for positive values. NaN and 1e12, which is beyond a
    // 32-bit int, get the same text as a fraction.
    const struct {
        double value;
        bool positive;
        const char* text;
    } bad[] = {{2.1, false, "n必须是整数"},
               {-1, false, "n不能为负数"},
               {0, true, "n必须是正整数"},
               {kNaN, false, "n必须是整数"},
               {1e12, false, "n必须是整数"}};
    for (const auto& c : bad) {
        EXPECT_FALSE(
            resultOf(QVariant(c.value), DoubleType).toIntegerVector(&ints, 1, "n", &error, c.positive, false));
        EXPECT_EQ(error, QString::fromUtf8(c.text));
        // The vector still holds 2 from the call above when the first row runs, so a failure has
        // to clear it.
        EXPECT_TRUE(ints.empty());
    }
    EXPECT_FALSE(resultOf(matrixVariant(NVRMatrixDouble(0, 0)), MatrixType).toSizeVector(&ints, &error));
    EXPECT_EQ(error, QStringLiteral("尺寸参数不能为空"));
    EXPECT_TRUE(
        resultOf(matrixVariant(NVRMatrixDouble({{2, 3}, {4, 5}})), MatrixType).toSizeVector(&ints, &error));
    // Elements are read column by column: rows 2 3 and 4 5 give 2, 4, 3, 5.
    EXPECT_EQ(ints, (std::vector<int>{2, 4, 3, 5}));

    // A one-element list is unwrapped and the blanks around its text are ignored; blank text and a
    // map give no value.
    EXPECT_EQ(toOptionalDouble(QVariantList{QVariant(QStringLiteral(" 3.5 "))}), 3.5);
    EXPECT_FALSE(toOptionalDouble(QVariant(QStringLiteral("  "))).has_value());
    EXPECT_FALSE(toOptionalDouble(QVariantMap{}).has_value());
}

// A twin is taken for the QVariant only when it holds these very elements
// in the same class and shape; anything else gets a QVariant of its own.
TEST(NvrValueConversions, TwinHeldOnlyWhenItIsTheSameMatrix)
{
    const NVRMatrixDouble m{{1.0, 2.0}, {3.0, 4.0}};
    const NvrValue value(m);
    // Compares the address of the element storage, not the numbers, so equal matrices stored apart
    // differ. The cast requires the variant to hold an NVRMatrixDouble.
    const auto elements = [](const QVariant& v) {
        return &static_cast<const NVRMatrixDouble*>(v.constData())->eigen();
    };
    const QVariant same = QVariant::fromValue(m);
    EXPECT_EQ(elements(value.toQVariant(same)), elements(same));

    // Starts as a copy of m and differs in the logical flag, so a result that reads as logical
    // would mean the offered variant was wrongly taken.
    NVRMatrixDouble logical(m);
    logical.setLogical(true);
    const QVariant asLogical = QVariant::fromValue(logical);
    const QVariant notLogical = value.toQVariant(asLogical);
    EXPECT_FALSE(notLogical.value<NVRMatrixDouble>().isLogical());

    // Same numbers but built separately, so its storage is its own and the variant must not be
    // taken.
    const NVRMatrixDouble equal{{1.0, 2.0}, {3.0, 4.0}};
    const QVariant otherElements = QVariant::fromValue(equal);
    EXPECT_NE(elements(value.toQVariant(otherElements)), elements(otherElements));

    NVRMatrixDouble reshaped(m);
    // The four elements stay while the shape becomes 4x1x1; the result must keep the value's own
    // 2x2.
    reshaped.setShape({4, 1, 1});
    const QVariant otherShape = QVariant::fromValue(reshaped);
    const NVRMatrixDouble flat = value.toQVariant(otherShape).value<NVRMatrixDouble>();
    EXPECT_FALSE(flat.isNDArray());
    EXPECT_EQ(flat.shape(), (std::vector<int>{2, 2}));

    // An offered variant cannot override the value: 2.5 stays 2.5 beside 7.0, and null stays
    // invalid even beside a matrix.
    EXPECT_EQ(NvrValue(2.5).toQVariant(QVariant(7.0)).toDouble(), 2.5);
    EXPECT_FALSE(NvrValue().toQVariant(same).isValid());
}
