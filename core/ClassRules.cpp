#include "core/ClassRules.h"

#include "core/CompactText.h"
#include "core/Int32Values.h"
#include "core/LogicalValues.h"
#include "core/NVRMatrixDouble.h"
#include "core/ScalarTruth.h"

#include "core/TextTarget.h"

#include <QCoreApplication>
#include <QHash>

#include <cmath>

namespace {

using Class = ClassRules::Class;

enum class Rule {
    Arithmetic,  // int32 wins; logical and text give double
    Comparison,  // logical
    Logical,     // logical (a NaN operand is refused by the kernels)
    Sign,        // unary - and +: int32 kept, logical and text give double
    Shape,       // transposes: the class kept
    KeepsInt32,   // a built-in whose answer is int32 when an operand is
    RefusesInt32, // a built-in of floating-point values only
    KeepsClass,   // rearranges its first operand's elements: its class kept
    Concatenates, // joins its operands: int32 wins, logical when all are
    Extremum,     // picks among its data: int32 wins, logical when all are
    Numeric,      // a built-in of numbers: a text is its character codes
    Floating,     // of floating-point data: int32 and logical read as double, the answer double
    Transform     // Floating, and an empty array alone is its own transform
};

struct Row {
    const char* name;
    Rule rule;
    // Which text operands are read as their character codes: none, the
    // data alone (options after it stay texts) or every one.
    enum Codes { None, Data, Every } codes = None;
    // Which outputs take the class: the first alone (sort's order, a
    // count), every one alike (bounds) or each its own operand's
    // (meshgrid's X from x, Y from y).
    enum Outputs { FirstOnly, Alike, OwnOperand } outputs = FirstOnly;
    // The operand that holds the data; when it is not the first, the
    // operands before it (subscripts, a function) have no say in the class.
    int data = 0;
};

const QList<Row>& binaryRows()
{
    static const QList<Row> rows{
        {"+", Rule::Arithmetic},  {"-", Rule::Arithmetic},  {"*", Rule::Arithmetic},  {".*", Rule::Arithmetic},
        {"/", Rule::Arithmetic},  {"./", Rule::Arithmetic}, {"\\", Rule::Arithmetic}, {".\\", Rule::Arithmetic},
        {"^", Rule::Arithmetic},  {".^", Rule::Arithmetic}, {"==", Rule::Comparison}, {"~=", Rule::Comparison},
        {"!=", Rule::Comparison}, {"<", Rule::Comparison},  {"<=", Rule::Comparison}, {">", Rule::Comparison},
        {">=", Rule::Comparison}, {"&", Rule::Logical},     {"|", Rule::Logical},     {"&&", Rule::Logical},
        {"||", Rule::Logical}};
    return rows;
}

const QList<Row>& unaryRows()
{
    static const QList<Row> rows{{"-", Rule::Sign},    {"+", Rule::Sign},   {"~", Rule::Logical},
                                 {"!", Rule::Logical}, {"'", Rule::Shape}, {".'", Rule::Shape}};
    return rows;
}

const QList<Row>& builtinRows()
{
    static const QList<Row> rows{
        {"abs", Rule::KeepsInt32},    {"sign", Rule::KeepsInt32},    {"round", Rule::KeepsInt32},
        {"fix", Rule::KeepsInt32},    {"floor", Rule::KeepsInt32},   {"ceil", Rule::KeepsInt32},
        {"mod", Rule::KeepsInt32},    {"rem", Rule::KeepsInt32},     {"sum", Rule::KeepsInt32},
        {"cumsum", Rule::KeepsInt32}, {"prod", Rule::KeepsInt32},    {"cumprod", Rule::KeepsInt32},
        {"min", Rule::Extremum},      {"max", Rule::Extremum},     {"real", Rule::KeepsInt32},
        {"imag", Rule::KeepsInt32},   {"conj", Rule::KeepsInt32},    {"log1p", Rule::RefusesInt32},
        {"expm1", Rule::RefusesInt32}, {"reallog", Rule::RefusesInt32}, {"realsqrt", Rule::RefusesInt32},
        {"sqrt", Rule::RefusesInt32}, {"exp", Rule::RefusesInt32},   {"log", Rule::RefusesInt32},
        {"log2", Rule::RefusesInt32}, {"log10", Rule::RefusesInt32}, {"sin", Rule::RefusesInt32},
        {"cos", Rule::RefusesInt32},  {"tan", Rule::RefusesInt32},   {"asin", Rule::RefusesInt32, Row::Every},
        {"acos", Rule::RefusesInt32, Row::Every}, {"atan", Rule::RefusesInt32},  {"sinh", Rule::RefusesInt32},
        {"cosh", Rule::RefusesInt32}, {"tanh", Rule::RefusesInt32}, {"asinh", Rule::RefusesInt32, Row::Every},
        {"acosh", Rule::RefusesInt32, Row::Every}, {"atanh", Rule::RefusesInt32, Row::Every},
        {"power", Rule::KeepsInt32},  {"cummax", Rule::KeepsInt32},  {"cummin", Rule::KeepsInt32},
        {"mode", Rule::KeepsInt32},   {"colon", Rule::KeepsInt32},   {"diff", Rule::KeepsInt32, Row::Data},
        {"fliplr", Rule::KeepsClass}, {"flipud", Rule::KeepsClass},  {"flip", Rule::KeepsClass},
        {"rot90", Rule::KeepsClass, Row::Data},  {"transpose", Rule::KeepsClass, Row::Data}, {"t", Rule::KeepsClass, Row::Data},
        {"permute", Rule::KeepsClass, Row::Data}, {"ipermute", Rule::KeepsClass, Row::Data}, {"reshape", Rule::KeepsClass, Row::Data},
        {"repmat", Rule::KeepsClass}, {"repelem", Rule::KeepsClass, Row::Data}, {"circshift", Rule::KeepsClass, Row::Data},
        {"squeeze", Rule::KeepsClass, Row::Data}, {"sort", Rule::KeepsClass},   {"sortrows", Rule::KeepsClass, Row::Data},
        {"unique", Rule::KeepsClass}, {"tril", Rule::KeepsClass},    {"triu", Rule::KeepsClass},
        {"diag", Rule::KeepsClass},   {"horzcat", Rule::Concatenates}, {"vertcat", Rule::Concatenates},
        {"cat", Rule::Concatenates},  {"sec", Rule::Numeric, Row::Every},  {"csc", Rule::Numeric, Row::Every},
        {"cot", Rule::Numeric, Row::Every}, {"asec", Rule::Numeric, Row::Every}, {"acsc", Rule::Numeric, Row::Every},
        {"acot", Rule::Numeric, Row::Every}, {"sech", Rule::Numeric, Row::Every}, {"csch", Rule::Numeric, Row::Every},
        {"coth", Rule::Numeric, Row::Every}, {"asech", Rule::Numeric, Row::Every}, {"acsch", Rule::Numeric, Row::Every},
        {"acoth", Rule::Numeric, Row::Every}, {"asind", Rule::Numeric, Row::Every}, {"acosd", Rule::Numeric, Row::Every},
        {"atand", Rule::Numeric, Row::Every}, {"asecd", Rule::Numeric, Row::Every}, {"acscd", Rule::Numeric, Row::Every},
        {"acotd", Rule::Numeric, Row::Every}, {"hypot", Rule::Numeric, Row::Every}, {"mldivide", Rule::Numeric, Row::Every},
        {"issorted", Rule::Numeric, Row::Data},
        // Linear algebra and spreads of floating-point values only.
        {"inv", Rule::RefusesInt32},  {"det", Rule::RefusesInt32},   {"eig", Rule::RefusesInt32},
        {"svd", Rule::RefusesInt32},  {"qr", Rule::RefusesInt32},    {"chol", Rule::RefusesInt32},
        {"lu", Rule::RefusesInt32},   {"hess", Rule::RefusesInt32},  {"schur", Rule::RefusesInt32},
        {"balance", Rule::RefusesInt32}, {"expm", Rule::RefusesInt32}, {"logm", Rule::RefusesInt32},
        {"sqrtm", Rule::RefusesInt32}, {"pinv", Rule::RefusesInt32}, {"rank", Rule::RefusesInt32},
        {"cond", Rule::RefusesInt32}, {"norm", Rule::RefusesInt32},  {"std", Rule::RefusesInt32},
        {"var", Rule::RefusesInt32},  {"median", Rule::KeepsInt32},  {"kron", Rule::KeepsInt32},
        {"fftshift", Rule::KeepsClass, Row::Data}, {"ifftshift", Rule::KeepsClass, Row::Data},
        {"nonzeros", Rule::KeepsClass}, {"union", Rule::Concatenates}, {"intersect", Rule::Concatenates},
        {"setdiff", Rule::Concatenates}, {"setxor", Rule::Concatenates},
        // Matrix functions, equations and solvers of floating-point values;
        // sparse storage holds double and logical values only.
        {"subspace", Rule::RefusesInt32}, {"polyeig", Rule::RefusesInt32}, {"condeig", Rule::RefusesInt32},
        {"funm", Rule::RefusesInt32}, {"qz", Rule::RefusesInt32}, {"ordschur", Rule::RefusesInt32},
        {"ldl", Rule::RefusesInt32}, {"eigs", Rule::RefusesInt32}, {"svds", Rule::RefusesInt32},
        {"normest", Rule::RefusesInt32}, {"condest", Rule::RefusesInt32}, {"isposdef", Rule::RefusesInt32},
        {"lyap", Rule::RefusesInt32}, {"sylvester", Rule::RefusesInt32}, {"spsolve", Rule::RefusesInt32},
        {"spcg", Rule::RefusesInt32}, {"spbicg", Rule::RefusesInt32}, {"spchol", Rule::RefusesInt32},
        {"sparse", Rule::RefusesInt32}, {"spdiags", Rule::RefusesInt32},
        // Polynomials of numbers: a text is its character codes.
        {"polyval", Rule::Numeric, Row::Every}, {"polyvalm", Rule::Numeric, Row::Every},
        {"polyfit", Rule::Numeric, Row::Every},
        // Transforms, spectra, windows and filters compute in double.
        {"fft", Rule::Transform},     {"ifft", Rule::Transform},     {"fft2", Rule::Transform},
        {"ifft2", Rule::Transform},   {"fftn", Rule::Transform},     {"ifftn", Rule::Transform},
        {"dct", Rule::Transform},     {"idct", Rule::Transform},     {"dst", Rule::Transform},
        {"idst", Rule::Transform},    {"dct2", Rule::Transform},     {"idct2", Rule::Transform},
        {"hilbert", Rule::Transform}, {"del2", Rule::Transform},     {"divergence", Rule::Floating},
        {"curl", Rule::Floating},     {"filter", Rule::Floating},    {"pwelch", Rule::Floating},
        {"cpsd", Rule::Floating},     {"mscohere", Rule::Floating},  {"tfestimate", Rule::Floating},
        {"tfe", Rule::Floating},      {"pmtm", Rule::Floating},      {"pburg", Rule::Floating},
        {"pyulear", Rule::Floating},  {"pcov", Rule::Floating},      {"pmcov", Rule::Floating},
        {"pmusic", Rule::Floating},   {"peig", Rule::Floating},      {"hamming", Rule::Floating},
        {"blackman", Rule::Floating}, {"hann", Rule::Floating},
        {"fftw", Rule::Transform},    {"laplacian", Rule::Transform}, {"rooteig", Rule::Floating},
        {"smooth", Rule::Floating},   {"findpeaks", Rule::Floating},
        // Counts of numbers: a text is counted by its character codes.
        {"hist", Rule::Floating, Row::Data},
        // A median filter picks among its data, as the median does.
        {"medfilt1", Rule::KeepsInt32},
        // Missing values taken out or filled in: the class kept.
        {"fillmissing", Rule::KeepsClass}, {"rmmissing", Rule::KeepsClass},
        // Builders index or join their operands' elements: int32 is kept.
        {"toeplitz", Rule::KeepsInt32}, {"hankel", Rule::KeepsInt32}, {"blkdiag", Rule::KeepsInt32},
        {"meshgrid", Rule::KeepsClass, Row::Every, Row::OwnOperand}, {"shiftdim", Rule::KeepsClass, Row::Data},
        {"bounds", Rule::Extremum, Row::None, Row::Alike},
        {"accumarray", Rule::KeepsInt32, Row::None, Row::FirstOnly, 1},
        {"splitapply", Rule::Numeric, Row::Data, Row::FirstOnly, 1},
        {"issortedrows", Rule::Numeric, Row::Data}, {"trapz", Rule::Numeric, Row::Every},
        // Tolerances are relative to floating-point values.
        {"ismembertol", Rule::RefusesInt32}, {"uniquetol", Rule::RefusesInt32}};
    return rows;
}

const Row* find(const QList<Row>& rows, const QString& name)
{
    for (const Row& row : rows)
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

// The built-in rows by name: every call asks, so it is one look-up.
const Row* findBuiltin(const QString& name)
{
    static const QHash<QString, const Row*> byName = [] {
        QHash<QString, const Row*> out;
        for (const Row& row : builtinRows())
            out.insert(QString::fromLatin1(row.name), &row);
        return out;
    }();
    // A call asks several times, a loop's pass the same name again: the
    // last name asked is kept, found by its characters' address (held, so
    // those characters cannot change under it).
    thread_local QString last;
    thread_local const Row* lastRow = nullptr;
    if (!last.isNull() && last.constData() == name.constData() && last.size() == name.size())
        return lastRow;
    lastRow = byName.value(name, nullptr);
    last = name;
    return lastRow;
}

QStringList namesOf(const QList<Row>& rows)
{
    QStringList out;
    for (const Row& row : rows)
        out << QString::fromLatin1(row.name);
    return out;
}

bool anyInt32(const QList<Class>& classes)
{
    return classes.contains(Class::Int32);
}

bool allLogical(const QList<Class>& classes)
{
    bool all = !classes.isEmpty();
    for (Class c : classes)
        all = all && c == Class::Logical;
    return all;
}

// The operands min and max pick among: A, or A and B; in max(A, [], dim)
// the [] and the dimension are no data.
QList<Class> extremumData(const QList<Class>& operands)
{
    if (operands.size() >= 3 && operands.at(2) != Class::Text)
        return operands.mid(0, 1);
    return operands.mid(0, 2);
}

const NVRMatrixDouble* matrixIn(const QVariant& v)
{
    return v.userType() == nvrMatrixDoubleTypeId() ? static_cast<const NVRMatrixDouble*>(v.constData()) : nullptr;
}

bool toLogical(QVariant* value, QString* error)
{
    if (ScalarTruth::holdsNaN(*value)) {
        *error = ScalarTruth::nanMessage();
        return false;
    }
    if (const NVRMatrixDouble* m = matrixIn(*value)) {
        NVRMatrixDouble out((m->eigen().array() != 0.0).cast<double>().matrix().eval());
        if (m->isNDArray())
            out.setShape(m->shape());
        out.setLogical(true);
        *value = QVariant::fromValue(std::move(out));
        return true;
    }
    if (value->typeId() == QMetaType::Bool)
        return true;
    bool ok = false;
    const double x = value->toDouble(&ok);
    if (!ok || CompactText::isText(*value)) {
        *error = QCoreApplication::translate("ClassRules", "Conversion to logical from this value is not possible.");
        return false;
    }
    *value = QVariant(x != 0.0);
    return true;
}

void toDouble(QVariant* value)
{
    if (value->typeId() == QMetaType::Bool) {
        *value = QVariant(value->toBool() ? 1.0 : 0.0);
        return;
    }
    const NVRMatrixDouble* m = matrixIn(*value);
    if (!m || (!m->isLogical() && !m->isInt32()))
        return;
    NVRMatrixDouble out(*m);
    out.setLogical(false);
    out.setInt32(false);
    *value = QVariant::fromValue(std::move(out));
}

// A rearranged text: the codes become a text again while they are one row.
bool toText(QVariant* value, QString* error)
{
    if (CompactText::isText(*value))
        return true;
    NVRMatrixDouble codes;
    if (const NVRMatrixDouble* m = matrixIn(*value)) {
        codes = *m;
    } else {
        bool ok = false;
        const double x = value->toDouble(&ok);
        if (!ok)
            return true;
        codes = NVRMatrixDouble(1, 1, x);
    }
    const EvaluationResult text = TextTarget::fromCodes(codes);
    if (text.status != Success) {
        *error = text.errorMessage;
        return false;
    }
    *value = text.value;
    return true;
}

}  // namespace

Class ClassRules::of(const QVariant& value)
{
    // A number, the usual operand, is settled in one look.
    if (value.typeId() == QMetaType::Double)
        return Class::Double;
    if (Int32Values::isInt32(value))
        return Class::Int32;
    if (LogicalValues::isLogical(value))
        return Class::Logical;
    if (CompactText::isText(value))
        return Class::Text;
    return Class::Double;
}

QString ClassRules::nameOf(Class c)
{
    switch (c) {
    case Class::Int32: return QStringLiteral("int32");
    case Class::Logical: return QStringLiteral("logical");
    case Class::Text: return QStringLiteral("char");
    default: return QStringLiteral("double");
    }
}

Class ClassRules::ofBinary(const QString& op, Class left, Class right)
{
    const Row* row = find(binaryRows(), op);
    if (!row)
        return Class::Double;
    switch (row->rule) {
    case Rule::Comparison:
    case Rule::Logical:
        return Class::Logical;
    default:
        return left == Class::Int32 || right == Class::Int32 ? Class::Int32 : Class::Double;
    }
}

Class ClassRules::ofUnary(const QString& op, Class operand)
{
    const Row* row = find(unaryRows(), op);
    if (!row)
        return Class::Double;
    switch (row->rule) {
    case Rule::Logical: return Class::Logical;
    case Rule::Shape: return operand;
    default: return operand == Class::Int32 ? Class::Int32 : Class::Double;
    }
}

Class ClassRules::ofStore(Class target, bool fresh, Class value)
{
    if (fresh)
        return value;
    // An integer class wins; otherwise the variable keeps its class (a
    // logical array stays logical, the mask(i) = 1 idiom).
    if (value == Class::Int32)
        return Class::Int32;
    return target;
}

Class ClassRules::ofColon(const QList<Class>& parts)
{
    if (anyInt32(parts))
        return Class::Int32;
    bool allText = !parts.isEmpty();
    for (Class c : parts)
        allText = allText && c == Class::Text;
    return allText ? Class::Text : Class::Double;
}

bool ClassRules::ofBuiltin(const QString& name, const QList<Class>& given, Class* out, QString* refusal)
{
    const Row* row = findBuiltin(name);
    if (!row)
        return false;
    const QList<Class> operands = row->data > 0 ? given.mid(row->data, 1) : given;
    if (row->rule == Rule::KeepsClass) {
        *out = operands.isEmpty() ? Class::Double : operands.first();
        return true;
    }
    if (row->rule == Rule::Extremum) {
        *out = anyInt32(operands) ? Class::Int32 : allLogical(extremumData(operands)) ? Class::Logical : Class::Double;
        return true;
    }
    if (row->rule == Rule::Concatenates) {
        const QList<Class> joined = name == QLatin1String("cat") ? operands.mid(1) : operands;
        // A text among them makes a text, which the joining itself gives.
        *out = joined.contains(Class::Text) ? Class::Double
               : anyInt32(joined)           ? Class::Int32
               : allLogical(joined)         ? Class::Logical
                                            : Class::Double;
        return true;
    }
    if (row->rule == Rule::RefusesInt32 && anyInt32(operands)) {
        *refusal = QCoreApplication::translate("ClassRules", "%1 is not defined for int32 values").arg(name);
        return true;
    }
    *out = row->rule == Rule::KeepsInt32 && anyInt32(operands) ? Class::Int32 : Class::Double;
    return true;
}

bool ClassRules::convert(Class c, QVariant* value, QString* error)
{
    switch (c) {
    case Class::Int32: {
        if (Int32Values::isInt32(*value))
            return true;
        QVariant out;
        if (!Int32Values::fromResult(*value, &out, error))
            return false;
        *value = out;
        return true;
    }
    case Class::Logical:
        return LogicalValues::isLogical(*value) || toLogical(value, error);
    case Class::Double:
        toDouble(value);
        return true;
    default:
        return true;
    }
}

bool ClassRules::keepBuiltin(const QString& name, const QList<QVariant>& operands, QVariant* value, QString* error)
{
    QList<Class> classes;
    for (const QVariant& v : operands)
        classes << of(v);
    return keepBuiltin(name, classes, value, error);
}

bool ClassRules::keepBuiltin(const QString& name, const QList<Class>& classes, QVariant* value, QString* error)
{
    Class c = Class::Double;
    error->clear();
    if (!ofBuiltin(name, classes, &c, error))
        return true;
    if (!error->isEmpty())
        return false;
    return c != Class::Int32 || convert(c, value, error);
}

bool ClassRules::readsTextAsCodes(const QString& name, int k)
{
    const Row* row = findBuiltin(name);
    return row && (row->codes == Row::Every || (row->codes == Row::Data && k == row->data));
}

bool ClassRules::settleBuiltin(const QString& name, const QList<Class>& operands, QVariant* value, QString* error)
{
    const Row* row = findBuiltin(name);
    if (!row || operands.isEmpty())
        return true;
    if (row->rule == Rule::Floating || row->rule == Rule::Transform) {
        toDouble(value);
        return true;
    }
    Class c = Class::Double;
    if (!ofBuiltin(name, operands, &c, error) || !error->isEmpty())
        return error->isEmpty();
    // An option text after the data may choose the class itself (sum's
    // 'double'): the callee's answer stands.
    if ((row->rule == Rule::KeepsInt32 || row->rule == Rule::Extremum)
        && operands.mid(row->data + 1).contains(Class::Text))
        return true;
    if (c == Class::Text)
        return toText(value, error);
    return c == Class::Double || of(*value) == c || convert(c, value, error);
}

bool ClassRules::emptyTransform(const QString& name, const QVariant& operand, QVariant* value)
{
    const Row* row = findBuiltin(name);
    if (!row || row->rule != Rule::Transform)
        return false;
    const NVRMatrixDouble* m = matrixIn(operand);
    if (!m || !m->isEmpty())
        return false;
    *value = operand;
    toDouble(value);
    return true;
}

bool ClassRules::listsBuiltin(const QString& name)
{
    return findBuiltin(name) != nullptr;
}

ClassRules::Reach ClassRules::reachOf(const QString& name)
{
    const Row* row = findBuiltin(name);
    if (!row)
        return Reach::None;
    // Of Double operands alone: ofBuiltin gives Double under every other
    // rule (nothing refused), emptyTransform takes only a Transform and
    // readsTextAsCodes only a text, and settleBuiltin leaves a Double
    // class's answer as it is; the floating-point rules make it double.
    return row->rule == Rule::Floating || row->rule == Rule::Transform ? Reach::Every : Reach::OtherClasses;
}

bool ClassRules::settleOutput(const QString& name, const QList<Class>& operands, int k, QVariant* value,
                              QString* error)
{
    const Row* row = findBuiltin(name);
    if (k == 0 || (row && row->outputs == Row::Alike))
        return settleBuiltin(name, operands, value, error);
    if (!row || row->outputs != Row::OwnOperand || operands.isEmpty())
        return true;
    return settleBuiltin(name, {operands.value(k < operands.size() ? k : 0)}, value, error);
}

QStringList ClassRules::binaryOperators()
{
    return namesOf(binaryRows());
}

QStringList ClassRules::unaryOperators()
{
    return namesOf(unaryRows());
}

QStringList ClassRules::builtins()
{
    return namesOf(builtinRows());
}
