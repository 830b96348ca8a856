/*
 * Reads the usual workspace files straight from their bytes in one forward pass, without building
 * a JSON document. A single position moves from the start to the end of the buffer; each
 * variable's members are first gathered in any order and then judged together once its type is
 * known. False means only that this reader does not settle the text, which may still be valid:
 * WorkspaceFile::fromJson then starts over with the JSON reader, which finds the error or reads
 * the rarer forms. For that reason no step here reports a message or tries to recover.
 */
#include "commands/files/WorkspaceFileParser.h"

#include "core/FunctionHandle.h"
#include "core/Int32Values.h"
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"

#include <QJsonValue>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Bounds the recursion of skipValue, so a long run of opening brackets cannot use up the stack.
constexpr int kMaxDepth = 512;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A count as the JSON reader takes it: a whole number from 0 up to max.
bool countOf(double d, double max, qint64* out)
{
    // Written as a negation so that NaN, for which every comparison is false, is refused too. The
    // range is checked before the cast, which would be undefined for a number too large.
    if (!(d >= 0) || d > max || d != std::floor(d))
        return false;
    *out = static_cast<qint64>(d);
    return true;
}

// An array's "class" as the JSON reader takes it: every element a value of
// that class.
bool applyMark(const QString& mark, NVRMatrixDouble* m)
{
    const Eigen::MatrixXd& e = std::as_const(*m).eigen();
    if (mark == QLatin1String("int32")) {
        // NaN fails the comparison with its own rounding, and the infinities fail the range. An
        // array without elements passes, since all() of nothing is true.
        if (!((e.array() == e.array().round()).all() && (e.array() >= Int32Values::kMin).all()
              && (e.array() <= Int32Values::kMax).all()))
            return false;
        m->setInt32(true);
        return true;
    }
    if (mark == QLatin1String("logical")) {
        if (!((e.array() == 0.0) || (e.array() == 1.0)).all())
            return false;
        m->setLogical(true);
        return true;
    }
    return false;
}

} // namespace

// The bytes are not copied, so the buffer must stay in place until reading is done. It needs no
// terminating zero: reads are checked against the end pointer.
WorkspaceFileParser::WorkspaceFileParser(const char* begin, const char* end,
                                         const WorkspaceFile::Progress& progress)
    : m_begin(begin), m_pos(begin), m_end(end), m_progress(progress)
{
}

void WorkspaceFileParser::skipSpace()
{
    while (m_pos < m_end && (*m_pos == ' ' || *m_pos == '\n' || *m_pos == '\r' || *m_pos == '\t'))
        ++m_pos;
}

// When the character is not there, only white space has been consumed, so the caller may go on to
// try something else at the same place.
bool WorkspaceFileParser::take(char c)
{
    skipSpace();
    if (m_pos < m_end && *m_pos == c) {
        ++m_pos;
        return true;
    }
    return false;
}

// Does not skip white space first and does not look at what follows the word: "truex" matches here
// and fails at the caller's next take.
bool WorkspaceFileParser::takeWord(const char* word)
{
    const std::size_t n = std::char_traits<char>::length(word);
    if (std::size_t(m_end - m_pos) < n || std::char_traits<char>::compare(m_pos, word, n) != 0)
        return false;
    m_pos += n;
    return true;
}

void WorkspaceFileParser::reportProgress()
{
    if (!m_progress || m_end == m_begin)
        return;
    // The share is counted in bytes passed: 50 of 200 bytes give 25. The callback runs only when
    // the whole percent changes.
    const int percent = static_cast<int>(100 * (m_pos - m_begin) / (m_end - m_begin));
    if (percent != m_lastPercent)
        m_progress(m_lastPercent = percent);
}

// Fills out only on success; the variables are collected in a local list until the whole text has
// been accepted.
bool WorkspaceFileParser::read(QList<WorkspaceFile::Variable>* out)
{
    QList<WorkspaceFile::Variable> variables;
    bool seen = false;
    if (!take('{'))
        return false;
    if (!take('}')) {
        do {
            QString key;
            skipSpace();
            if (!readString(&key) || !take(':'))
                return false;
            if (key == QLatin1String("variables")) {
                if (seen || !readVariables(&variables))
                    return false;
                seen = true;
            } else if (key == QLatin1String("version")) {
                // Any other form of version: the JSON reader names it.
                QString text;
                skipSpace();
                // A repeated version fails here, because the first one has already defined
                // m_version.
                if (!m_version.isUndefined() || !readString(&text))
                    return false;
                m_version = text;
            } else if (!skipValue(0)) {
                return false;
            }
        } while (take(','));
        if (!take('}'))
            return false;
    }
    skipSpace();
    // Text after the closing brace, or a root without "variables", is left to the JSON reader.
    if (!seen || m_pos != m_end)
        return false;
    // The JSON reader meets the members in the order of their names.
    std::sort(variables.begin(), variables.end(),
              [](const WorkspaceFile::Variable& a, const WorkspaceFile::Variable& b) { return a.name < b.name; });
    // Equal names are neighbours after the sort, so one pass finds a duplicate; which of the two
    // counts is not decided here.
    for (qsizetype i = 1; i < variables.size(); ++i)
        if (variables[i].name == variables[i - 1].name)
            return false;
    *out = std::move(variables);
    return true;
}

bool WorkspaceFileParser::readVariables(QList<WorkspaceFile::Variable>* out)
{
    if (!take('{'))
        return false;
    if (take('}'))
        return true;
    do {
        QString name;
        skipSpace();
        if (!readString(&name) || !take(':') || !WorkspaceFile::isValidName(name))
            return false;
        // Made anew for each variable, so no member or value carries over from the one before.
        Fields fields;
        WorkspaceFile::Variable v;
        if (!readFields(&fields) || !finish(name, fields, &v))
            return false;
        out->append(std::move(v));
        reportProgress();
    } while (take(','));
    return take('}');
}

// Members may come in any order, "data" before "type" included, so nothing is checked against the
// type until finish.
bool WorkspaceFileParser::readFields(Fields* fields)
{
    bool seenType = false;
    bool seenData = false;
    if (!take('{'))
        return false;
    if (take('}'))
        return false;
    do {
        QString key;
        skipSpace();
        if (!readString(&key) || !take(':'))
            return false;
        skipSpace();
        bool ok = true;
        if (key == QLatin1String("type")) {
            ok = !seenType && readString(&fields->type);
            seenType = true;
        } else if (key == QLatin1String("data")) {
            ok = !seenData && readData(&fields->data);
            seenData = true;
        } else if (key == QLatin1String("class")) {
            // An empty mark stands for no class at all, so an empty text is refused here rather
            // than taken as absent. The same test catches a repeated member.
            ok = fields->mark.isEmpty() && readString(&fields->mark) && !fields->mark.isEmpty();
        } else if (key == QLatin1String("rows")) {
            ok = !fields->hasRows && readNumber(&fields->rows);
            fields->hasRows = true;
        } else if (key == QLatin1String("cols")) {
            ok = !fields->hasCols && readNumber(&fields->cols);
            fields->hasCols = true;
        } else if (key == QLatin1String("code") || key == QLatin1String("captured")
                   || key == QLatin1String("shape")) {
            // A handle's code or captured values, an N-d shape: the JSON
            // reader reads them or names what is wrong.
            ok = false;
        } else {
            ok = skipValue(1);
        }
        if (!ok)
            return false;
    } while (take(','));
    return take('}') && seenType && seenData;
}

// The kind follows from the first character alone, since the type may not be known yet. Objects
// and null end in readNumber, which refuses them.
bool WorkspaceFileParser::readData(Data* data)
{
    skipSpace();
    if (m_pos >= m_end)
        return false;
    const char c = *m_pos;
    if (c == '"') {
        data->kind = Data::Text;
        return readString(&data->text);
    }
    if (c == 't' || c == 'f') {
        data->kind = Data::Bool;
        data->flag = c == 't';
        return takeWord(c == 't' ? "true" : "false");
    }
    if (c != '[')
        return readNumber(data);
    const char* open = m_pos++;
    skipSpace();
    if (m_pos < m_end && *m_pos == '[') {
        // Rows of a matrix: all of the same length.
        data->kind = Data::Rows;
        do {
            skipSpace();
            qint64 count = 0;
            // The first row sets the width and later rows must match it. Testing rows rather than
            // cols lets a matrix of empty rows, such as [[],[]], keep width 0.
            if (!readRow(&data->values, &count) || (data->rows > 0 && count != data->cols))
                return false;
            data->cols = count;
            if (++data->rows == 1 && count > 0) {
                // Room for as many rows of this length as the rest of the file
                // could hold, so the buffer is not regrown row after row; pages
                // that are never written cost nothing.
                const qint64 rowBytes = std::max<qint64>(1, m_pos - open);
                // If "[[1,2]" took 6 bytes and 600 remain, room is made for 2 * (1 + 100) = 202
                // values. It is an estimate: should later rows be shorter in text, the vector
                // still grows as needed.
                data->values.reserve(std::size_t(count) * std::size_t(1 + (m_end - m_pos) / rowBytes));
            }
            // Every 64th row is enough to keep the progress moving within one large matrix.
            if ((data->rows & 63) == 0)
                reportProgress();
        } while (take(','));
        return take(']');
    }
    // Not nested: the position goes back to the bracket, because readRow takes it itself. An empty
    // "[]" ends here as a row without values.
    m_pos = open;
    data->kind = Data::Row;
    return readRow(&data->values, &data->cols);
}

// Appends to values without clearing them, so successive rows of a matrix lie one after another in
// the same buffer.
bool WorkspaceFileParser::readRow(std::vector<double>* values, qint64* count)
{
    *count = 0;
    if (!take('['))
        return false;
    if (take(']'))
        return true;
    do {
        double d = 0;
        if (!readElement(&d))
            return false;
        values->push_back(d);
        ++*count;
    } while (take(','));
    return take(']');
}

// A number, or one of the texts that stand for the non-finite numbers.
bool WorkspaceFileParser::readElement(double* out)
{
    skipSpace();
    if (m_pos < m_end && *m_pos == '"') {
        // The quotes are part of the word compared, so a longer text such as "NaNs" does not
        // match.
        if (takeWord("\"NaN\"")) {
            *out = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
        const double inf = std::numeric_limits<double>::infinity();
        if (takeWord("\"Inf\"")) {
            *out = inf;
            return true;
        }
        if (takeWord("\"-Inf\"")) {
            *out = -inf;
            return true;
        }
        return false;
    }
    Data d;
    if (!readNumber(&d))
        return false;
    *out = d.number;
    return true;
}

// The JSON number grammar, read as Qt reads it: an integer literal that fits
// 64 bits is held as that integer, anything else as the nearest double.
bool WorkspaceFileParser::readNumber(Data* data)
{
    skipSpace();
    const char* start = m_pos;
    const char* p = m_pos;
    if (p < m_end && *p == '-')
        ++p;
    if (p >= m_end || !isDigit(*p))
        return false;
    // JSON allows no digits after a leading zero. For "01" the number ends after the 0, and the
    // caller then finds a 1 where a comma or bracket must be.
    if (*p == '0')
        ++p;
    else
        while (p < m_end && isDigit(*p))
            ++p;
    bool integer = true;
    if (p < m_end && *p == '.') {
        integer = false;
        if (++p >= m_end || !isDigit(*p))
            return false;
        while (p < m_end && isDigit(*p))
            ++p;
    }
    if (p < m_end && (*p == 'e' || *p == 'E')) {
        integer = false;
        if (++p < m_end && (*p == '+' || *p == '-'))
            ++p;
        if (p >= m_end || !isDigit(*p))
            return false;
        while (p < m_end && isDigit(*p))
            ++p;
    }
    data->kind = Data::Number;
    if (integer) {
        long long n = 0;
        const auto r = std::from_chars(start, p, n);
        // An integer beyond 64 bits, such as 9223372036854775808, fails here with an out-of-range
        // error and is read as a double below.
        if (r.ec == std::errc() && r.ptr == p) {
            data->number = static_cast<double>(n);
            data->isInteger = true;
            m_pos = p;
            return true;
        }
    }
    const auto r = std::from_chars(start, p, data->number);
    // A literal outside the range of a double, such as 1e999, is refused rather than turned into
    // infinity. The position moves only after success.
    if (r.ec != std::errc() || r.ptr != p || !std::isfinite(data->number))
        return false;
    m_pos = p;
    return true;
}

// The caller skips white space first, since the position must already be on the opening quote.
bool WorkspaceFileParser::readString(QString* out)
{
    if (m_pos >= m_end || *m_pos != '"')
        return false;
    const char* start = ++m_pos;
    bool plain = true;
    while (m_pos < m_end && *m_pos != '"') {
        const auto c = static_cast<unsigned char>(*m_pos);
        if (c < 0x20)
            return false;
        if (c == '\\' || c >= 0x80)
            plain = false;
        // A backslash takes the next character with it, so an escaped quote does not end the text.
        // The step may pass the end of the buffer, which the test after the loop catches.
        m_pos += c == '\\' ? 2 : 1;
    }
    if (m_pos >= m_end)
        return false;
    const char* stop = m_pos++;
    // With every byte below 0x80, Latin-1 and UTF-8 read the same, so the quicker conversion gives
    // the right text.
    if (plain) {
        *out = QString::fromLatin1(start, stop - start);
        return true;
    }
    // Escapes and other than ASCII are rare in names and texts: the JSON
    // reader settles them.
    return false;
}

// Passes over a member this reader does not use, yet still checks its form. Texts inside it must
// be plain as well, or the whole file goes to the JSON reader.
bool WorkspaceFileParser::skipValue(int depth)
{
    if (depth > kMaxDepth)
        return false;
    skipSpace();
    if (m_pos >= m_end)
        return false;
    const char c = *m_pos;
    if (c == '"') {
        QString ignored;
        return readString(&ignored);
    }
    if (c == '{' || c == '[') {
        const char close = c == '{' ? '}' : ']';
        ++m_pos;
        if (take(close))
            return true;
        do {
            if (c == '{') {
                QString key;
                skipSpace();
                if (!readString(&key) || !take(':'))
                    return false;
            }
            if (!skipValue(depth + 1))
                return false;
        } while (take(','));
        return take(close);
    }
    if (takeWord("true") || takeWord("false") || takeWord("null"))
        return true;
    Data ignored;
    return readNumber(&ignored);
}

// Checks the gathered members against the type and makes the value. On false, out may be partly
// filled and must be dropped, as readVariables does.
bool WorkspaceFileParser::finish(const QString& name, Fields& f, WorkspaceFile::Variable* out) const
{
    if (!f.mark.isEmpty() && f.type != QLatin1String("ndarray"))
        return false;
    const Data& d = f.data;
    out->name = name;
    // A scalar may be a number or one of the texts for the non-finite numbers, so "NaN" in quotes
    // is a valid float.
    const auto element = [](const Data& x, double* v) {
        if (x.kind == Data::Number) {
            *v = x.number;
            return true;
        }
        if (x.kind != Data::Text)
            return false;
        return WorkspaceFile::numberFromJson(QJsonValue(x.text), v);
    };
    if (f.type == QLatin1String("float")) {
        double v = 0;
        if (!element(d, &v))
            return false;
        out->type = DoubleType;
        out->value = v;
    } else if (f.type == QLatin1String("int")) {
        // Judged by value, not by spelling: 3.0 and 1e3 pass, 2.5 does not. The limits are tested
        // before the cast, which is undefined outside them.
        if (d.kind != Data::Number || d.number != std::floor(d.number)
            || d.number < std::numeric_limits<int>::min() || d.number > std::numeric_limits<int>::max())
            return false;
        out->type = IntType;
        out->value = static_cast<int>(d.number);
    } else if (f.type == QLatin1String("str")) {
        if (d.kind != Data::Text)
            return false;
        out->type = StringType;
        out->value = d.text;
    } else if (f.type == QLatin1String("function_handle")) {
        if (d.kind != Data::Text || !WorkspaceFile::isHandleText(d.text))
            return false;
        out->type = StructType;
        out->value = makeFunctionHandleValue(d.text);
    } else if (f.type == QLatin1String("bool")) {
        if (d.kind != Data::Bool)
            return false;
        out->type = BoolType;
        out->value = d.flag;
    } else if (f.type == QLatin1String("complex")) {
        // Real part first, then the imaginary one: [3, -4] is 3 - 4i. Either may be non-finite, as
        // readRow accepts those texts.
        if (d.kind != Data::Row || d.values.size() != 2)
            return false;
        out->type = ComplexType;
        out->value = QVariant::fromValue(NVRComplex{d.values[0], d.values[1]});
    } else if (f.type == QLatin1String("ndarray")) {
        qint64 rows = 0;
        qint64 cols = 0;
        // Rows and columns are passed on as int, so each must fit one.
        const double max = std::numeric_limits<int>::max();
        if (!f.hasRows || !f.hasCols || f.rows.kind != Data::Number || f.cols.kind != Data::Number
            || !countOf(f.rows.number, max, &rows) || !countOf(f.cols.number, max, &cols))
            return false;
        out->type = MatrixType;
        NVRMatrixDouble m;
        // No row is there to show the width, so it comes from "cols" alone: "rows" 0, "cols" 3 and
        // "data" [] give a 0 by 3 matrix.
        if (rows == 0) {
            if (d.kind != Data::Row || !d.values.empty())
                return false;
            m = NVRMatrixDouble(0, static_cast<int>(cols));
        } else {
            // The declared size must equal the counted one before the buffer is mapped; with
            // larger numbers the map would read past its end.
            if (d.kind != Data::Rows || d.rows != rows || d.cols != cols)
                return false;
            using RowMajor = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
            // The file lists rows, while MatrixXd stores columns. [[1,2],[3,4]] lies in the buffer
            // as 1, 2, 3, 4; mapped as row-major and copied, it is stored as 1, 3, 2, 4 with each
            // element in its right place.
            const Eigen::Map<const RowMajor> filled(d.values.data(), rows, cols);
            m = NVRMatrixDouble(Eigen::MatrixXd(filled));
            f.data.values = {};
        }
        // The mark is set only after the elements have been checked against it; an unknown class
        // name is refused too.
        if (!f.mark.isEmpty() && !applyMark(f.mark, &m))
            return false;
        out->value = QVariant::fromValue(std::move(m));
        return true;
    } else {
        // Types not handled above, complex_ndarray among them, are left to the JSON reader.
        return false;
    }
    return true;
}
