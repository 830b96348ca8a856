// Every built-in of the table given complex values either answers with the
// imaginary parts taken into account or refuses them; none answers as if
// they were not there. A real answer equal to the answer for the real parts
// alone means the imaginary parts were dropped, unless the built-in answers
// by shape, type or a property both values share (its answer must then equal
// the real parts' answer). The names come from BuiltinTable, so a new
// built-in joins by itself.
#include "../core/evaluator/EvaluatorTestSupport.h"
#include "tests/support/ParamNames.h"

#include "core/BuiltinTable.h"
#include "core/NVRComplexMatrix.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Names whose value changes from one call to the next, that wait, ask, print
// or act on the session instead of computing.
const QSet<QString>& skipped()
{
    static const QSet<QString> names = [] {
        QSet<QString> s;
        for (const char* n : {"rand", "randn", "randi", "randperm", "sprand", "sprandn", "tic", "toc", "now", "clock",
                              "date", "datestr", "datetime", "cputime", "timeit", "pause", "input", "clear", "who",
                              "whos", "exist", "disp", "fprintf", "hist", "error", "warning", "\\"})
            s.insert(QString::fromLatin1(n));
        return s;
    }();
    return names;
}

// Built-ins whose answer for a complex value is by nature real and may be
// the answer for its real parts on these samples: type, finiteness, truth
// and structure tests, comparisons of texts and values, the real part,
// whether a value has a field.
const QSet<QString>& realByNature()
{
    static const QSet<QString> names = [] {
        QSet<QString> s;
        for (const char* n : {"isnumeric", "islogical", "isa", "class", "isnan", "isinf", "isfinite", "ismissing", "real", "istril",
                              "istriu", "isdiag", "isbanded", "bandwidth", "issymmetric", "ishermitian", "isposdef",
                              "any", "all", "isequal", "strcmp", "strcmpi", "str2double", "string", "spdensity",
                              "optimset", "isfield"})
            s.insert(QString::fromLatin1(n));
        return s;
    }();
    return names;
}

// Built-ins answering by shape: the same answer as for the real parts.
const QSet<QString>& byShape()
{
    static const QSet<QString> names = [] {
        QSet<QString> s;
        for (const char* n : {"size", "numel", "length", "ndims", "isempty", "isscalar", "isvector", "ismatrix",
                              "isrow", "iscolumn"})
            s.insert(QString::fromLatin1(n));
        return s;
    }();
    return names;
}

// The numbers of a value, both parts, in a form two answers compare by.
struct Answer {
    bool ok = false;
    bool complex = false;
    QString text;
};

Answer answerOf(const EvaluationResult& r)
{
    Answer a;
    a.ok = r.status == Success;
    if (!a.ok)
        return a;
    a.complex = isComplexMatrix(r.value) || r.value.userType() == nvrComplexTypeId();
    NVRComplexMatrix m;
    if (r.value.userType() != QMetaType::QString && toComplexMatrix(r.value, &m)) {
        QStringList parts;
        for (long long k = 0; k < m.numel(); ++k)
            parts << QString::number(m.linear(k).real(), 'g', 17) + u'/' + QString::number(m.linear(k).imag(), 'g', 17);
        a.text = QStringLiteral("%1x%2 [%3]").arg(m.rows()).arg(m.cols()).arg(parts.join(u' '));
    } else {
        a.text = r.value.toString();
    }
    return a;
}

struct Form {
    const char* complexArgs; // with complex values
    const char* realArgs;    // the same with their real parts only
};

// A matrix, a row and a scalar, alone and with a second argument.
const std::vector<Form>& forms()
{
    static const std::vector<Form> f = {
        {"[1+2i, 3-1i; -2+0.5i, 4i]", "[1, 3; -2, 0]"},
        {"[1+2i, 3-1i, -2+0.5i]", "[1, 3, -2]"},
        {"3+4i", "3"},
        {"[1+2i, 3-1i, -2+0.5i], 2", "[1, 3, -2], 2"},
    };
    return f;
}

std::vector<QString> tableNames()
{
    std::vector<QString> out;
    for (const QString& n : BuiltinTable::names() + BuiltinTable::fallbackNames())
        if (!skipped().contains(n) && std::find(out.begin(), out.end(), n) == out.end())
            out.push_back(n);
    return out;
}

class ComplexArguments : public EvaluatorFixture, public ::testing::WithParamInterface<QString> {};

TEST_P(ComplexArguments, AreUsedOrRefusedNeverDropped)
{
    const QString name = GetParam();
    for (const Form& f : forms()) {
        const QString call = name + u'(' + QString::fromUtf8(f.complexArgs) + u')';
        const Answer withImag = answerOf(run(call));
        const Answer realOnly = answerOf(run(name + u'(' + QString::fromUtf8(f.realArgs) + u')'));
        if (byShape().contains(name)) {
            EXPECT_EQ(withImag.ok, realOnly.ok) << call.toStdString();
            EXPECT_EQ(withImag.text.toStdString(), realOnly.text.toStdString()) << call.toStdString();
            continue;
        }
        if (realByNature().contains(name))
            continue;
        if (!withImag.ok || withImag.complex)
            continue; // refused, or a complex answer
        EXPECT_FALSE(realOnly.ok && realOnly.text == withImag.text)
            << call.toStdString() << " answers " << withImag.text.toStdString()
            << ", the answer for the real parts alone: the imaginary parts were dropped";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ComplexArguments, ::testing::ValuesIn(tableNames()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return nvrtest::caseName(info.index, info.param.toStdString().c_str());
                         });

} // namespace
