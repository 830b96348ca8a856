/*
 * Carries variables between the workspace store and the Python interpreter as plain text. On the
 * way out, injection turns the store into Python assignments that are run ahead of user code. On
 * the way back, the script from fullQuery prints one line for each global it can describe, and
 * apply takes the output apart, reads the lines with parseLine and stores only values that
 * sameValue finds changed. The printed form and the parser have to agree, so a change to the
 * script's line format needs the same change in parseLine.
 */
#include "ui/WorkspaceSync.h"

#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "python/PythonLiteral.h"
#include "python/PythonNameChecker.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Must stay equal to the text printed by _put in fullQuery; with a different prefix parseLine
// would take the variable lines for ordinary output and ignore them.
const QString kPrefix = QStringLiteral("WORKSPACE_VAR:");

// Tries the exact type first and a registered conversion second. False for an invalid variant,
// which lets injection go on to the variable's other field.
bool readMatrix(const QVariant& data, NVRMatrixDouble* out)
{
    if (data.userType() == nvrMatrixDoubleTypeId()) {
        *out = data.value<NVRMatrixDouble>();
        return true;
    }
    if (data.canConvert<NVRMatrixDouble>()) {
        *out = data.value<NVRMatrixDouble>();
        return true;
    }
    return false;
}

// A double stored under type 0 may hold text the interpreter once printed;
// such data is no number and is not injected.
bool readDouble(const QVariant& data, double* out)
{
    // Text such as " 3.5 " is read as 3.5, while "[1 2]" is refused. *out is overwritten even on
    // failure, so the result has to be checked before it is used.
    if (data.userType() == QMetaType::QString) {
        bool ok = false;
        *out = data.toString().trimmed().toDouble(&ok);
        return ok;
    }
    bool ok = false;
    *out = data.toDouble(&ok);
    return ok;
}

// NaN compares unequal to itself; without the second test a variable holding NaN would be stored
// again after every query. 0.0 and -0.0 count as the same.
bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The shapes are compared first, so the indices taken from a are also valid for b.
bool sameMatrix(const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    if (a.rows() != b.rows() || a.cols() != b.cols())
        return false;
    for (int r = 0; r < a.rows(); ++r)
        for (int c = 0; c < a.cols(); ++c)
            if (!sameNumber(a(r, c), b(r, c)))
                return false;
    return true;
}

// Python's int and float both become 0, so whole numbers come back as doubles. Names not listed
// here, among them the script's "unsupported", fall to 2, which parseLine refuses.
int typeCode(const QString& typeName)
{
    if (typeName == QLatin1String("matrix") || typeName == QLatin1String("ndarray"))
        return 3;
    if (typeName == QLatin1String("double") || typeName == QLatin1String("int") ||
        typeName == QLatin1String("float"))
        return 0;
    if (typeName == QLatin1String("logical"))
        return 4;
    if (typeName == QLatin1String("complex"))
        return 5;
    return 2;
}

// Reads "[" items "]" recursively: depth 1 gives one row, depth 2 rows.
class ListReader
{
public:
    // Keeps its own copy of the text and a position that only moves forward, so one reader serves
    // for one call of read.
    explicit ListReader(const QString& text) : m_text(text) {}

    // A bare "3.5" gives one row with one number, "[1, 2]" one row with two, and "[[1, 2], [3,
    // 4]]" two rows. Rows may differ in length here; parseNumberList checks that afterwards. On
    // failure rows can hold what was read up to the error.
    bool read(std::vector<std::vector<double>>* rows, bool* nested, QString* problem)
    {
        skipBlanks();
        if (!take(QLatin1Char('['))) {
            double v = 0;
            if (!WorkspaceSync::parseNumber(m_text.trimmed(), &v))
                return fail(problem, QStringLiteral("not a number"));
            rows->push_back({v});
            *nested = false;
            return true;
        }
        // The first character after the bracket settles the form for the whole list. Mixed lists
        // fail later: "[[1], 2]" as a malformed row and "[1, [2]]" as a malformed number.
        skipBlanks();
        *nested = peek() == QLatin1Char('[');
        // "[]" succeeds with no rows at all, which parseNumberList turns into a 0 x 0 matrix.
        if (take(QLatin1Char(']')))
            return atEnd() || fail(problem, QStringLiteral("text after the list"));
        while (true) {
            if (*nested) {
                std::vector<double> row;
                // When readNumbers fails it has already set its own reason, and fail keeps the
                // first one; "malformed row" therefore appears only if the opening bracket is
                // missing.
                if (!take(QLatin1Char('[')) || !readNumbers(&row, problem))
                    return fail(problem, QStringLiteral("malformed row"));
                rows->push_back(std::move(row));
            } else {
                double v = 0;
                if (!readNumber(&v))
                    return fail(problem, QStringLiteral("malformed number"));
                // The numbers of a flat list all go into a single row, created with the first of
                // them.
                if (rows->empty())
                    rows->emplace_back();
                rows->front().push_back(v);
            }
            skipBlanks();
            if (take(QLatin1Char(']')))
                break;
            // After a comma another item is required: in "[1, 2,]" the next number is empty text
            // and is refused.
            if (!take(QLatin1Char(',')))
                return fail(problem, QStringLiteral("missing comma"));
            skipBlanks();
        }
        return atEnd() || fail(problem, QStringLiteral("text after the list"));
    }

private:
    // Expects the opening bracket to be consumed already and consumes the closing one. An empty
    // row is accepted, as a matrix with rows but no columns prints "[[], []]".
    bool readNumbers(std::vector<double>* row, QString* problem)
    {
        skipBlanks();
        if (take(QLatin1Char(']')))
            return true;
        while (true) {
            double v = 0;
            if (!readNumber(&v))
                return fail(problem, QStringLiteral("malformed number"));
            row->push_back(v);
            skipBlanks();
            if (take(QLatin1Char(']')))
                return true;
            if (!take(QLatin1Char(',')))
                return fail(problem, QStringLiteral("missing comma"));
        }
    }

    // Stops in front of a comma, a bracket or a blank without consuming it, which leaves the
    // separator to the caller. In "[1 2]" the 1 is read and the missing comma is noticed at the 2.
    bool readNumber(double* v)
    {
        skipBlanks();
        const int start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char(',') &&
               m_text[m_pos] != QLatin1Char(']') && !m_text[m_pos].isSpace())
            ++m_pos;
        return WorkspaceSync::parseNumber(m_text.mid(start, m_pos - start), v);
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }
    // The null character at the end of the text matches no bracket or comma, so callers need no
    // bounds check of their own.
    QChar peek() const { return m_pos < m_text.size() ? m_text[m_pos] : QChar(); }
    // Blanks are skipped even when the wanted character does not follow; only the character itself
    // is left in place then.
    bool take(QChar c)
    {
        skipBlanks();
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }
    bool atEnd()
    {
        skipBlanks();
        return m_pos >= m_text.size();
    }
    // Always returns false so that callers can report and leave in one statement. A reason already
    // set is kept, because the innermost error is the more exact one.
    static bool fail(QString* problem, const QString& why)
    {
        if (problem && problem->isEmpty())
            *problem = why;
        return false;
    }

    QString m_text;
    int m_pos = 0;
};

} // namespace

// Builds one script for the whole store. A null store still gives the numpy import, just without
// assignments. Names that Python cannot use are returned in refusedNames.
WorkspaceSync::Injection WorkspaceSync::injection(const WorkspaceStore* store)
{
    Injection result;
    QString& out = result.text;
    out += QStringLiteral("# 🔧 同步工作空间变量到Python解释器\n");
    out += QStringLiteral("import numpy as np\n");
    if (!store)
        return result;
    for (const QString& name : store->getVariableNames()) {
        const WorkspaceVariable v = store->getVariable(name);
        // Complex values (5) and type 6 get no assignment and are not listed as refused either.
        if (v.type == 5 || v.type == 6)
            continue;
        // The name is placed in the script as code, not inside a literal, so only a valid
        // identifier may go further.
        if (!PythonNameChecker::isIdentifier(name)) {
            result.refusedNames << name;
            continue;
        }
        switch (v.type) {
        case 0: {
            // The data field has priority, and value is used only when data is invalid. If no
            // number can be read, no line is written for the variable.
            double d = 0;
            if (readDouble(v.data.isValid() ? v.data : v.value.toQVariant(), &d))
                out += name + QStringLiteral(" = ") + PythonLiteral::number(d) + QLatin1Char('\n');
            break;
        }
        case 1:
            out += name + QStringLiteral(" = ") + QString::number(v.data.toLongLong()) +
                   QLatin1Char('\n');
            break;
        case 2:
            out += name + QStringLiteral(" = ") + PythonLiteral::string(v.data.toString()) +
                   QLatin1Char('\n');
            break;
        case 4:
            out += name + QStringLiteral(" = ") +
                   (v.data.toBool() ? QStringLiteral("True") : QStringLiteral("False")) +
                   QLatin1Char('\n');
            break;
        case 3: {
            // Unlike for numbers, the value field is tried whenever data holds no matrix, not only
            // when data is invalid.
            NVRMatrixDouble m;
            if (readMatrix(v.data, &m) || readMatrix(v.value.toQVariant(), &m))
                out += matrixInjection(name, m);
            break;
        }
        default:
            break;
        }
    }
    out += QStringLiteral("# 🔧 变量注入完成\n\n");
    return result;
}

QString WorkspaceSync::matrixInjection(const QString& name, const NVRMatrixDouble& m)
{
    QString out = QStringLiteral("# 注入矩阵变量: %1\n").arg(name);
    out += QStringLiteral("# 🔧 DEBUG: Matrix size %1x%2\n").arg(m.rows()).arg(m.cols());
    // Multiplied as long long because the element count can exceed an int: 70000 x 70000 is
    // 4900000000.
    if (m.rows() * static_cast<long long>(m.cols()) == 0) {
        // Keeps the empty shape ("zeros(0, 3)" stays 0 x 3).
        out += QStringLiteral("%1 = np.zeros((%2, %3))\n").arg(name).arg(m.rows()).arg(m.cols());
        return out;
    }
    // Both texts are passed to a single arg() call, which fills the two markers in one pass and
    // does not search the inserted text for markers again.
    out += QStringLiteral("%1 = np.array(%2, dtype=float)\n").arg(name, PythonLiteral::matrix(m));
    return out;
}

// A cheap text test for whether code may have changed variables. "x = 1" and "x += 1" match; "a ==
// b", "a <= b" and "a != b" do not. It may say yes too often, for a keyword argument as in
// "f(a=1)" or a word that contains "import".
bool WorkspaceSync::needsQuery(const QString& code)
{
    static const QRegularExpression assignment(QStringLiteral("[^=!<>]=[^=]"));
    return assignment.match(code).hasMatch() || code.contains(QLatin1String("import"));
}

// Lines have the form name, type, size and value, separated by colons. Names that start with an
// underscore, builtins, listed modules, callables and the untouched math constants are passed
// over; a reassigned "e" is reported. Lists, strings and dictionaries give no line. A
// one-dimensional array of 3 elements is printed as a 3x1 column, and arrays with more than two
// dimensions or other element kinds are marked unsupported. The script removes its own function at
// the end.
QString WorkspaceSync::fullQuery()
{
    // Values are printed in forms parseLine reads back exactly: repr() of
    // floats (17 significant digits, nan, inf) and nested lists of them.
    return QStringLiteral(R"PY(
# 工作空间变量查询 - 支持跨进程持久化
def _nvr_workspace_query():
    import builtins as _b
    import math as _m
    _skip = set(dir(_b)) | {'np', 'numpy', 'os', 'pickle', 'tempfile', 'sys', 'math',
                            'matplotlib', 'types', 'builtins', 'plt', 'scipy'}
    def _num(x):
        return repr(float(x))
    def _rows(a):
        return '[' + ', '.join('[' + ', '.join(_num(x) for x in r) + ']' for r in a) + ']'
    def _put(k, t, s, v):
        print('WORKSPACE_VAR:%s:%s:%s:%s' % (k, t, s, v))
    for _k, _v in list(globals().items()):
        if _k.startswith('_') or _k in _skip:
            continue
        if _k in ('pi', 'e', 'inf', 'nan', 'tau') and _v is getattr(_m, _k, None):
            continue
        if callable(_v) or isinstance(_v, type(_m)):
            continue
        _t = type(_v)
        if _t is bool:
            _put(_k, 'logical', '1x1', 'True' if _v else 'False')
        elif _t is int or _t is float:
            _put(_k, 'double', '1x1', _num(_v))
        elif _t is complex:
            _put(_k, 'complex', '1x1', '[%s, %s]' % (_num(_v.real), _num(_v.imag)))
        elif hasattr(_v, 'dtype') and hasattr(_v, 'shape'):
            _kind = getattr(_v.dtype, 'kind', '')
            _nd = len(_v.shape)
            if _nd == 0:
                if _kind == 'b':
                    _put(_k, 'logical', '1x1', 'True' if bool(_v) else 'False')
                elif _kind in 'iuf':
                    _put(_k, 'double', '1x1', _num(_v))
                elif _kind == 'c':
                    _put(_k, 'complex', '1x1', '[%s, %s]' % (_num(_v.real), _num(_v.imag)))
                else:
                    _put(_k, 'unsupported', '1x1', _kind)
            elif _kind not in 'biuf' or _nd > 2:
                _put(_k, 'unsupported', 'x'.join(str(d) for d in _v.shape), _kind)
            elif _nd == 1:
                _put(_k, 'matrix', '%dx1' % _v.shape[0], _rows([[x] for x in _v]))
            else:
                _put(_k, 'matrix', '%dx%d' % _v.shape, _rows(_v))
_nvr_workspace_query()
del _nvr_workspace_query
)PY");
}

// Runs as a harmless statement that prints nothing, so it adds no variable lines to the output.
// The leading newline keeps it apart from code placed before it.
QString WorkspaceSync::shortEndMarker()
{
    return QStringLiteral("\n# 简化查询，避免复杂变量扫描\npass\n");
}

// Accepts the spellings Python's repr() gives for floats, such as "1e-05", "nan" and "-inf", and
// also ".5" and "3.". Forms like "0x10", "1_000" or an empty text are refused.
bool WorkspaceSync::parseNumber(const QString& text, double* out)
{
    const QString t = text.trimmed();
    if (t == QLatin1String("nan") || t == QLatin1String("-nan")) {
        *out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (t == QLatin1String("inf")) {
        *out = std::numeric_limits<double>::infinity();
        return true;
    }
    if (t == QLatin1String("-inf")) {
        *out = -std::numeric_limits<double>::infinity();
        return true;
    }
    static const QRegularExpression number(
        QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    if (!number.match(t).hasMatch())
        return false;
    // The pattern checks only the form; a number too large for a double, such as "1e999", is
    // refused here.
    bool ok = false;
    *out = t.toDouble(&ok);
    return ok;
}

// Turns the rows of ListReader into a matrix; *out is set only on success.
bool WorkspaceSync::parseNumberList(const QString& text, NVRMatrixDouble* out, QString* problem)
{
    std::vector<std::vector<double>> rows;
    bool nested = false;
    ListReader reader(text);
    if (!reader.read(&rows, &nested, problem))
        return false;
    for (const auto& row : rows) {
        // A matrix needs equal rows, so "[[1, 2], [3]]" is refused before one is built.
        if (row.size() != rows.front().size()) {
            if (problem)
                *problem = QStringLiteral("rows of different lengths");
            return false;
        }
    }
    // "[]" and "[[], []]" both end as 0 x 0, since the text alone does not give the full shape;
    // parseLine restores it from the size field.
    if (rows.empty() || rows.front().empty()) {
        *out = NVRMatrixDouble(0, 0);
        return true;
    }
    *out = NVRMatrixDouble(rows);
    return true;
}

// Classifies one line and fills *out for a variable. On Malformed, *out may be partly filled and
// *problem holds the reason, so problem must not be null.
WorkspaceSync::LineKind WorkspaceSync::parseLine(const QString& line, Variable* out,
                                                 QString* problem)
{
    if (line.trimmed() == QLatin1String("WORKSPACE_CLEAR"))
        return LineKind::Clear;
    if (!line.startsWith(kPrefix))
        return LineKind::Other;
    const QString rest = line.mid(kPrefix.size()).trimmed();
    // Only the first three colons separate fields; later ones belong to the value. In
    // "A:matrix:2x2:[[1.0, 2.0], [3.0, 4.0]]" they stand at 1, 8 and 12, which gives the name "A",
    // the type "matrix" and the size "2x2". An empty name puts the first colon at 0 and is
    // refused.
    const int i = rest.indexOf(QLatin1Char(':'));
    const int j = i < 0 ? -1 : rest.indexOf(QLatin1Char(':'), i + 1);
    const int k = j < 0 ? -1 : rest.indexOf(QLatin1Char(':'), j + 1);
    if (i < 1 || j <= i || k <= j) {
        *problem = QStringLiteral("malformed line");
        return LineKind::Malformed;
    }
    // Set before the value is checked so that apply can name the variable in its problem report.
    out->name = rest.left(i);
    const QString typeName = rest.mid(i + 1, j - i - 1);
    out->sizeText = rest.mid(j + 1, k - j - 1);
    const QString valueText = rest.mid(k + 1);
    out->type = typeCode(typeName);
    if (!PythonNameChecker::isIdentifier(out->name)) {
        *problem = PythonNameChecker::refusal(out->name);
        return LineKind::Malformed;
    }
    switch (out->type) {
    case 0: {
        double d = 0;
        // Only the first 40 characters are quoted, which keeps a report short when the value is
        // long.
        if (!parseNumber(valueText, &d)) {
            *problem = QStringLiteral("value is not a number: %1").arg(valueText.left(40));
            return LineKind::Malformed;
        }
        out->value = d;
        return LineKind::Variable;
    }
    case 4:
        if (valueText != QLatin1String("True") && valueText != QLatin1String("False")) {
            *problem = QStringLiteral("value is not a logical: %1").arg(valueText.left(40));
            return LineKind::Malformed;
        }
        out->value = valueText == QLatin1String("True");
        return LineKind::Variable;
    case 5: {
        // Real and imaginary part arrive as a list of two numbers: "[1.0, -2.0]" is read as a 1 x
        // 2 matrix and becomes 1 - 2i.
        NVRMatrixDouble m;
        if (!parseNumberList(valueText, &m, problem) || m.rows() != 1 || m.cols() != 2) {
            *problem = QStringLiteral("value is not a complex number");
            return LineKind::Malformed;
        }
        out->value = QVariant::fromValue(NVRComplex{m(0, 0), m(0, 1)});
        return LineKind::Variable;
    }
    case 3: {
        NVRMatrixDouble m;
        QString why;
        if (!parseNumberList(valueText, &m, &why)) {
            *problem = QStringLiteral("matrix value cannot be read (%1)").arg(why);
            return LineKind::Malformed;
        }
        // The size field must consist of exactly two whole numbers, as in "3x1"; it is then
        // checked against the elements really read.
        const QStringList dims = out->sizeText.split(QLatin1Char('x'), Qt::SkipEmptyParts);
        bool okRows = false;
        bool okCols = false;
        const int rows = dims.size() == 2 ? dims[0].toInt(&okRows) : -1;
        const int cols = dims.size() == 2 ? dims[1].toInt(&okCols) : -1;
        if (!okRows || !okCols) {
            *problem = QStringLiteral("matrix size cannot be read: %1").arg(out->sizeText);
            return LineKind::Malformed;
        }
        // When both the elements and the declared size are empty, the declared shape wins: "[]"
        // with "0x3" becomes 0 x 3. Without this step the comparison below would refuse it as 0 x
        // 0.
        if (m.rows() * static_cast<long long>(m.cols()) == 0 && rows * static_cast<long long>(cols) == 0)
            m = NVRMatrixDouble(rows, cols);
        // Catches a value that was cut short or does not belong to its size, before it can replace
        // a good matrix in the store.
        if (m.rows() != rows || m.cols() != cols) {
            *problem = QStringLiteral("matrix size does not match its elements");
            return LineKind::Malformed;
        }
        out->value = QVariant::fromValue(m);
        return LineKind::Variable;
    }
    default:
        *problem = QStringLiteral("type '%1' cannot be stored").arg(typeName.left(20));
        return LineKind::Malformed;
    }
}

// Decides whether apply may leave the stored variable alone. A different kind of storage counts as
// a difference even if the content looks alike, so the value is then written in its proper form.
bool WorkspaceSync::sameValue(const WorkspaceStore* store, const Variable& v)
{
    if (!store->hasVariable(v.name))
        return false;
    const WorkspaceVariable old = store->getVariable(v.name);
    switch (v.type) {
    case 0: {
        double d = 0;
        // Integers are accepted too, because the query prints them as floats: a stored integer 5
        // comes back as 5.0, counts as unchanged and so keeps its integer type. A number held as
        // text never counts as the same and is replaced by a real double.
        if (old.type != 0 && old.type != 1)
            return false;
        return readDouble(old.data.isValid() ? old.data : old.value.toQVariant(), &d) &&
               old.data.userType() != QMetaType::QString && sameNumber(d, v.value.toDouble());
    }
    case 4:
        return old.type == 4 && old.data.userType() == QMetaType::Bool &&
               old.data.toBool() == v.value.toBool();
    case 5: {
        if (old.type != 5 || old.data.userType() != nvrComplexTypeId())
            return false;
        const NVRComplex a = old.data.value<NVRComplex>();
        const NVRComplex b = v.value.value<NVRComplex>();
        return sameNumber(a.real, b.real) && sameNumber(a.imag, b.imag);
    }
    case 3: {
        NVRMatrixDouble m;
        // The type is tested before the elements, so a matrix held in another, merely convertible
        // form is stored anew.
        return old.type == 3 && old.data.userType() == nvrMatrixDoubleTypeId() &&
               readMatrix(old.data, &m) && sameMatrix(m, v.value.value<NVRMatrixDouble>());
    }
    default:
        return false;
    }
}

// Handles the lines in their printed order and reports what happened. A malformed line is noted
// and the rest still applied. Variables that the output does not mention stay in the store; only a
// clear line removes any.
WorkspaceSync::ApplyReport WorkspaceSync::apply(WorkspaceStore* store, const QString& output)
{
    ApplyReport report;
    if (!store || output.isEmpty())
        return report;
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& rawLine : lines) {
        // Splitting at the newline leaves the carriage return of a Windows line ending behind; it
        // is removed here.
        const QString line = rawLine.endsWith(QLatin1Char('\r')) ? rawLine.chopped(1) : rawLine;
        Variable v;
        QString problem;
        switch (parseLine(line, &v, &problem)) {
        case LineKind::Clear:
            // Affects only what was stored up to this point; variables on later lines of the same
            // output are added afterwards.
            store->clearVariables();
            report.cleared = true;
            break;
        case LineKind::Malformed:
            // The name is missing when the line broke before it could be split; the reason then
            // stands alone.
            report.problems << (v.name.isEmpty() ? problem
                                                 : QStringLiteral("%1: %2").arg(v.name, problem));
            break;
        case LineKind::Variable:
            // An unchanged value causes no write, so the query can repeat the whole workspace each
            // time while the store is touched only where something differs.
            if (sameValue(store, v)) {
                ++report.unchanged;
                break;
            }
            // parseLine returns Variable only for the types 0, 3, 4 and 5, so the last branch
            // receives complex numbers alone.
            if (v.type == 0)
                store->addScalarVariable(v.name, v.value.toDouble());
            else if (v.type == 4)
                store->addBooleanVariable(v.name, v.value.toBool());
            else if (v.type == 3)
                store->addMatrixVariable(v.name, v.value.value<NVRMatrixDouble>());
            else
                store->setVariable(v.name, 5, v.value,
                                   complexToString(v.value.value<NVRComplex>()));
            ++report.stored;
            break;
        // Ordinary output of the user's code lands here and is passed over without a report.
        case LineKind::Other:
            break;
        }
    }
    return report;
}
