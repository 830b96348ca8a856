// Export of one workspace variable to a text, CSV or MATLAB script file.
#include "ui/NVRWorkspaceViewer.h"

#include "base/AtomicFileWriter.h"

#include "core/CompactText.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "core/VariantValues.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// Turns one workspace variable into file text and writes that text out. exportVariable fetches the
// record from the store, exportContent picks a Mode from the path's suffix and builds the complete
// text in memory, and the file writer runs last, so a value with no form in that mode fails before
// the file is touched. Scripts are built by matlabContent, while text and CSV share plainContent
// and differ in the element separator. The helpers that can fail return false and fill *error
// without testing it for null, so they must be given a real string.
enum class Mode { Text, Csv, Matlab };

// Shortest text that reads back as the same double.
QString exactNumber(double x, bool matlab)
{
    if (std::isnan(x))
        return matlab ? QStringLiteral("NaN") : QStringLiteral("NaN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    return QString::number(x, 'g', QLocale::FloatingPointShortest);
}

// Scripts get complex(3, -2) instead of a sum, because MATLAB's complex() keeps the value complex
// even when the imaginary part is 0. Plain text gets "3-2i".
QString complexText(const NVRComplex& z, bool matlab)
{
    if (matlab)
        return QStringLiteral("complex(%1, %2)").arg(exactNumber(z.real, true), exactNumber(z.imag, true));
    const QString im = exactNumber(z.imag, false);
    // A negative imaginary part brings its own minus sign, so a plus is added for the rest: 3 and
    // 2 give "3+2i", and a NaN part gives "3+NaNi".
    const bool needsSign = !im.startsWith(QLatin1Char('-'));
    return exactNumber(z.real, false) + (needsSign ? QStringLiteral("+") : QString()) + im + QLatin1Char('i');
}

// A MATLAB char literal that reads back as the text: quotes doubled, and
// characters a literal cannot hold joined in with char(n).
QString matlabString(const QString& text)
{
    QStringList pieces;
    QString literal;
    // Closes the current quoted run. An empty run adds no piece, so two control characters in a
    // row give [char(13) char(10)] with no '' between them.
    auto flush = [&] {
        if (!literal.isEmpty())
            pieces << QLatin1Char('\'') + literal + QLatin1Char('\'');
        literal.clear();
    };
    for (const QChar c : text) {
        if (c == QLatin1Char('\'')) {
            literal += QStringLiteral("''");
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            // The run before the control character must be closed first to keep the pieces in text
            // order: a, tab, b becomes ['a' char(9) 'b'].
            flush();
            pieces << QStringLiteral("char(%1)").arg(c.unicode());
        } else {
            literal += c;
        }
    }
    flush();
    // An empty text produces no pieces at all, yet the assignment still needs a right-hand side.
    if (pieces.isEmpty())
        return QStringLiteral("''");
    if (pieces.size() == 1)
        return pieces.first();
    return QLatin1Char('[') + pieces.join(QLatin1Char(' ')) + QLatin1Char(']');
}

// Joins elements by elemSep and rows by rowSep, with nothing after the last row, so the caller
// adds brackets or a final newline if it wants them. A matrix without rows gives an empty string.
QString matrixRows(const NVRMatrixDouble& m, const QString& elemSep, const QString& rowSep, bool matlab)
{
    QStringList rows;
    for (int r = 0; r < m.rows(); ++r) {
        QStringList elems;
        for (int c = 0; c < m.cols(); ++c)
            elems << exactNumber(m(r, c), matlab);
        rows << elems.join(elemSep);
    }
    return rows.join(rowSep);
}

// Both parts of every element, "a+bi", one matrix row per line.
QString complexRows(const NVRComplexMatrix& m, const QString& elemSep)
{
    QStringList rows;
    for (int r = 0; r < m.rows(); ++r) {
        QStringList elems;
        for (int c = 0; c < m.cols(); ++c) {
            const std::complex<double> z = m.at(r, c);
            elems << complexText(NVRComplex{z.real(), z.imag()}, false);
        }
        rows << elems.join(elemSep);
    }
    return rows.join(QLatin1Char('\n'));
}

QString matlabMatrix(const NVRMatrixDouble& m)
{
    // Brackets can spell out two dimensions only, so a larger array is written as a flat list plus
    // its sides: a 2x3x2 array becomes reshape([12 numbers], 2, 3, 2). MATLAB's reshape fills the
    // first dimension fastest, so the round trip depends on toStdVector giving the elements in
    // that order.
    if (m.isNDArray() && m.shape().size() >= 3) {
        QStringList elems;
        for (double x : m.toStdVector())
            elems << exactNumber(x, true);
        QStringList dims;
        for (int d : m.shape())
            dims << QString::number(d);
        return QStringLiteral("reshape([%1], %2)").arg(elems.join(QLatin1Char(' ')), dims.join(QStringLiteral(", ")));
    }
    // Empty brackets mean 0x0 in MATLAB, so any other empty size is spelled out to survive: 0x3
    // becomes zeros(0, 3).
    if (m.rows() == 0 || m.cols() == 0)
        return m.rows() == 0 && m.cols() == 0 ? QStringLiteral("[]")
                                               : QStringLiteral("zeros(%1, %2)").arg(m.rows()).arg(m.cols());
    return QLatin1Char('[') + matrixRows(m, QStringLiteral(" "), QStringLiteral(";\n    "), true) + QLatin1Char(']');
}

// Field names become part of the script's code after a dot, so they must be identifiers: a letter,
// then letters, digits or underscores. "x_1" passes; "1x" and an empty name do not.
bool validFieldName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

// Right-hand side of a MATLAB assignment for one value held in a QVariant.
bool matlabValue(const QVariant& v, QString* out, QString* error)
{
    // The tests run from top to bottom and the first match wins, so their order matters. Bool
    // comes ahead of the number tests so that a flag is written as true or false.
    NVRMatrixDouble m;
    NVRComplex z;
    if (VariantValues::toMatrix(v, &m)) {
        *out = matlabMatrix(m);
    } else if (v.typeId() == QMetaType::Bool) {
        *out = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    } else if (VariantValues::isInteger(v)) {
        *out = QString::number(v.toLongLong());
    } else if (const auto x = VariantValues::toDouble(v)) {
        *out = exactNumber(*x, true);
    } else if (CompactText::isText(v)) {
        *out = matlabString(v.toString());
    } else if (v.userType() == nvrComplexTypeId() && VariantValues::toComplex(v, &z)) {
        *out = complexText(z, true);
    } else if (isComplexMatrix(v)) {
        // The cast relies on the isComplexMatrix test just above and reads the matrix in place.
        // Each part goes through matlabMatrix, so empty and N-dimensional complex arrays take the
        // same forms as real ones.
        const NVRComplexMatrix& c = *static_cast<const NVRComplexMatrix*>(v.constData());
        *out = QStringLiteral("complex(%1, %2)").arg(matlabMatrix(c.real()), matlabMatrix(c.imag()));
    } else {
        *error = QObject::tr("a value of type %1 has no MATLAB form").arg(QString::fromLatin1(v.typeName()));
        return false;
    }
    return true;
}

// Appends one assignment per leaf, growing the prefix on the way down: a struct s with a = 1 and
// b.c = 2 gives "s.a = 1;" and then "s.b.c = 2;". On failure the lines already appended stay in
// *out, so the caller must not use the text after a false return.
bool matlabStruct(const QString& prefix, const QVariantMap& map, QString* out, QString* error)
{
    // With no fields there would be no assignment, and the struct would vanish from the script.
    if (map.isEmpty()) {
        *out += prefix + QStringLiteral(" = struct();\n");
        return true;
    }
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!validFieldName(it.key())) {
            *error = QObject::tr("the field name '%1' is not valid in MATLAB").arg(it.key());
            return false;
        }
        const QString target = prefix + QLatin1Char('.') + it.key();
        if (it.value().typeId() == QMetaType::QVariantMap) {
            // A nested struct writes its own lines with the longer prefix, so there is no
            // right-hand side to add for it here.
            if (!matlabStruct(target, it.value().toMap(), out, error))
                return false;
            continue;
        }
        QString rhs;
        if (!matlabValue(it.value(), &rhs, error))
            return false;
        *out += target + QStringLiteral(" = ") + rhs + QStringLiteral(";\n");
    }
    return true;
}

bool matlabContent(const WorkspaceVariable& v, QString* out, QString* error)
{
    *out = QStringLiteral("% MATLAB variable: ") + v.name + QStringLiteral("\n% Exported from Nuvrel\n\n");
    // A struct takes several statements, while the switch below prepares a single right-hand side,
    // so it leaves early. matlabStruct appends after the header already placed in *out.
    if (v.type == 6)
        return matlabStruct(v.name, v.data.toMap(), out, error);
    QString rhs;
    NVRMatrixDouble m;
    switch (v.type) {
    case 0: {
        // The number held in value is preferred; data is converted only when value does not hold a
        // double.
        const auto x = v.value.isDouble() ? std::optional<double>(v.value.toDouble()) : VariantValues::toDouble(v.data);
        if (!x) {
            *error = QObject::tr("the value is not a number");
            return false;
        }
        rhs = exactNumber(*x, true);
        break;
    }
    case 1: rhs = QString::number(v.data.toLongLong()); break;
    case 2: rhs = matlabString(v.data.toString()); break;
    case 4: rhs = v.data.toBool() ? QStringLiteral("true") : QStringLiteral("false"); break;
    // Matrices and complex values are written by what the QVariant really holds, not by the type
    // code, so a code 5 record may come out as a scalar or as a matrix.
    case 3:
    case 5:
        if (!matlabValue(v.data, &rhs, error))
            return false;
        break;
    default:
        *error = QObject::tr("its type code %1 is unknown").arg(v.type);
        return false;
    }
    *out += v.name + QStringLiteral(" = ") + rhs + QStringLiteral(";\n");
    return true;
}

// A case that can write the value returns true by itself; one that breaks out of the switch ends
// at the shared message, which points the user to the .m form. Scalars and strings read the same
// in both modes.
bool plainContent(const WorkspaceVariable& v, Mode mode, QString* out, QString* error)
{
    NVRMatrixDouble m;
    NVRComplex z;
    switch (v.type) {
    case 0: {
        const auto x = v.value.isDouble() ? std::optional<double>(v.value.toDouble()) : VariantValues::toDouble(v.data);
        if (!x) {
            *error = QObject::tr("the value is not a number");
            return false;
        }
        *out = exactNumber(*x, false) + QLatin1Char('\n');
        return true;
    }
    case 1: *out = QString::number(v.data.toLongLong()) + QLatin1Char('\n'); return true;
    case 2: *out = v.data.toString() + QLatin1Char('\n'); return true;
    case 4: *out = (v.data.toBool() ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char('\n'); return true;
    case 5:
        // The matrix test comes before the scalar conversion, so a complex matrix is written in
        // full, one row per line.
        if (isComplexMatrix(v.data)) {
            const NVRComplexMatrix& c = *static_cast<const NVRComplexMatrix*>(v.data.constData());
            *out = complexRows(c, mode == Mode::Csv ? QStringLiteral(",") : QStringLiteral(" "));
            return true;
        }
        if (!VariantValues::toComplex(v.data, &z))
            break;
        *out = complexText(z, false) + QLatin1Char('\n');
        return true;
    case 3:
        // Lines and separators can show rows and columns only, so an array with three or more
        // sides is refused here, though the script form accepts it.
        if (!VariantValues::toMatrix(v.data, &m) || (m.isNDArray() && m.shape().size() >= 3))
            break;
        *out = matrixRows(m, mode == Mode::Csv ? QStringLiteral(",") : QStringLiteral(" "), QStringLiteral("\n"), false);
        return true;
    default:
        break;
    }
    *error = QObject::tr("a %1 value has no %2 form; export it as a MATLAB script (.m)")
                 .arg(NVRWorkspaceViewer::typeText(v.type), mode == Mode::Csv ? QStringLiteral("CSV")
                                                                             : QObject::tr("text"));
    return false;
}

} // namespace

bool NVRWorkspaceViewer::exportContent(const WorkspaceVariable& record, const QString& path, QString* content,
                                       QString* error)
{
    // The part after the last dot decides, in any letter case: "run.v2.CSV" is CSV. Any other
    // suffix, or none, means plain text.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const Mode mode = suffix == QLatin1String("m") ? Mode::Matlab
                      : suffix == QLatin1String("csv") ? Mode::Csv : Mode::Text;
    // The caller may pass a null error, but the helpers write to theirs unconditionally, so they
    // get this local string.
    QString reason;
    const bool ok = mode == Mode::Matlab ? matlabContent(record, content, &reason)
                                         : plainContent(record, mode, content, &reason);
    if (!ok && error)
        *error = tr("Variable '%1' cannot be exported: %2").arg(record.name, reason);
    return ok;
}

bool NVRWorkspaceViewer::exportVariable(const QString& name, const QString& path, QString* error) const
{
    // The store is held through a QPointer, which turns null when the store is destroyed, so it is
    // tested before use.
    if (!m_store || !m_store->hasVariable(name)) {
        if (error)
            *error = tr("Selected variable not found.");
        return false;
    }
    QString content;
    if (!exportContent(m_store->getVariable(name), path, &content, error))
        return false;
    QString why;
    // The writer reports into a local string because error may be null; its reason is then wrapped
    // in the message for the user.
    if (AtomicFileWriter::writeFile(path, content.toUtf8(), &why))
        return true;
    if (error)
        *error = tr("Failed to write file: %1").arg(why);
    return false;
}
