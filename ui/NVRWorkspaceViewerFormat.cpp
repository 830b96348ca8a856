// Row texts of the workspace panel: type, size and value previews.
#include "ui/NVRWorkspaceViewer.h"

#include "commands/FormatCommand.h"
#include "core/CompactText.h"
#include "core/FunctionHandle.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/NvrValue.h"
#include "core/StructFormatter.h"
#include "core/VariantValues.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// A long text shows its start and its length: the panel never lays out a
// whole megabyte string in one cell.
constexpr int kShown = 200;

// A text of 200 characters is shown whole; one of 201 shows its first 200, an ellipsis and "(201
// chars)".
QString quotedPreview(const QString& text)
{
    if (text.size() <= kShown)
        return QStringLiteral("\"%1\"").arg(text);
    return QStringLiteral("\"%1…\" (%2 chars)").arg(text.left(kShown)).arg(text.size());
}

// A long compact text is previewed from its first bytes, never widened whole.
QString quotedPreview(const QVariant& text)
{
    // A null pointer means the text is not held in compact form; that case and short texts take
    // the QString path. Otherwise fromLatin1 turns each byte into one character, so the byte count
    // also serves as the character count.
    const CompactText* compact = CompactText::of(text);
    if (!compact || compact->size() <= kShown)
        return quotedPreview(text.toString());
    return QStringLiteral("\"%1…\" (%2 chars)")
        .arg(QString::fromLatin1(compact->data(), kShown))
        .arg(compact->size());
}

QString fmt(double x)
{
    return FormatCommand::formatNumber(x);
}

// Sides 2, 3 and 4 give "2x3x4".
QString joinShape(const std::vector<int>& shape)
{
    QStringList parts;
    for (int d : shape)
        parts << QString::number(d);
    return parts.join(QLatin1Char('x'));
}

// An array flagged as N-dimensional but having only two sides still counts as a plain matrix, so
// its elements are previewed.
bool isNdArray(const NVRMatrixDouble& m)
{
    return m.isNDArray() && m.shape().size() >= 3;
}

// Integer text when the number sits within 1e-10 of an int, else 'g' digits.
QString compactNumber(double v, int digits)
{
    const double r = std::round(v);
    // The range test guards the cast, since converting a double outside int's range is undefined.
    // NaN and infinity fail the first comparison and fall through to the 'g' form, as does 1e12.
    // With 3 digits, 2.00000000001 gives "2" and 3.14159 gives "3.14".
    if (std::abs(v - r) <= 1e-10 && r >= std::numeric_limits<int>::min()
        && r <= std::numeric_limits<int>::max())
        return QString::number(static_cast<int>(r));
    return QString::number(v, 'g', digits);
}

QString stripBrackets(QString t)
{
    t = t.trimmed();
    // The double pair must be tried first; the single test would also match "[[5]]" and leave
    // "[5]".
    if (t.startsWith(QLatin1String("[[")) && t.endsWith(QLatin1String("]]")))
        return t.mid(2, t.size() - 4).trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return t;
}

const QRegularExpression& separators()
{
    // A run of commas and blanks counts as one separator, so "1, 2" splits into two parts. The
    // pattern is built once and shared by later calls.
    static const QRegularExpression re(QStringLiteral("[,\\s]+"));
    return re;
}

// A complex matrix as its first rows and columns, like a real one.
QString complexPreview(const NVRComplexMatrix& m)
{
    // Up to 5x5 everything is shown. Once either side exceeds 5, both limits apply: a 5x6 matrix
    // shows 3 rows of 4 elements, while a 6x2 one shows 3 rows with both columns.
    const bool small = m.rows() <= 5 && m.cols() <= 5;
    const int showRows = small ? m.rows() : std::min(m.rows(), 3);
    const int showCols = small ? m.cols() : std::min(m.cols(), 4);
    QStringList rowTexts;
    for (int r = 0; r < showRows; ++r) {
        QStringList elems;
        for (int c = 0; c < showCols; ++c) {
            const std::complex<double> z = m.at(r, c);
            elems << complexToString(NVRComplex{z.real(), z.imag()});
        }
        // Each shortened row carries its own dots; rows left out are marked once, before the
        // closing bracket.
        rowTexts << elems.join(QLatin1Char(' ')) + (showCols < m.cols() ? QStringLiteral(" ...") : QString());
    }
    return QLatin1Char('[') + rowTexts.join(QStringLiteral("; ")) + (showRows < m.rows() ? QStringLiteral("; ...]") : QStringLiteral("]"));
}

} // namespace

// The type codes here must agree with the switches in rowCells, getValuePreview and the export
// code. The word also appears in the export's error message.
QString NVRWorkspaceViewer::typeText(int type)
{
    switch (type) {
    case 0: return QStringLiteral("double");
    case 1: return QStringLiteral("int");
    case 2: return QStringLiteral("char");
    case 3: return QStringLiteral("matrix");
    case 4: return QStringLiteral("bool");
    case 5: return QStringLiteral("complex");
    case 6: return QStringLiteral("struct");
    default: return QStringLiteral("unknown");
    }
}

// Structs and unknown codes get an invalid QColor, which createVariableItem takes to mean that the
// default text colour stays.
static QColor typeColor(int type)
{
    switch (type) {
    case 0: case 1: return QColor(0, 0, 139);
    case 2: return QColor(0, 128, 0);
    case 3: return QColor(128, 0, 128);
    case 4: return QColor(255, 140, 0);
    case 5: return QColor(0, 100, 150);
    default: return QColor();
    }
}

// Fills the cells from the record's type code, then lets more specific facts override them: the
// matrix class, the real shape, the text length, and last a function handle.
NVRWorkspaceViewer::RowCells NVRWorkspaceViewer::rowCells(const WorkspaceVariable& record) const
{
    RowCells cells;
    // One word for one class, as whos says it.
    const bool int32 = record.value.isMatrix() && record.value.toMatrix().isInt32();
    const bool logical = record.value.isMatrix() && record.value.toMatrix().isLogical();
    cells.type = int32 ? QStringLiteral("int32") : logical ? QStringLiteral("logical") : typeText(record.type);
    cells.color = typeColor(record.type);
    cells.size = QStringLiteral("1x1");
    if (record.type == 3) {
        // rows and cols can describe two sides only, so an array with more takes its size from the
        // shape of the value itself.
        if (record.value.isMatrix() && isNdArray(record.value.toMatrix()))
            cells.size = joinShape(record.value.toMatrix().shape());
        else
            cells.size = QStringLiteral("%1x%2").arg(record.rows).arg(record.cols);
    } else if (record.type == 5 && (record.rows != 1 || record.cols != 1) && (record.rows > 0 || record.cols > 0)) {
        // A complex matrix: the store keeps its size as for a real one; an
        // array (fftn of one) carries its sides on its parts.
        const auto* complex = isComplexMatrix(record.data) ? static_cast<const NVRComplexMatrix*>(record.data.constData()) : nullptr;
        if (complex && isNdArray(complex->real()))
            cells.size = joinShape(complex->real().shape());
        else
            cells.size = QStringLiteral("%1x%2").arg(record.rows).arg(record.cols);
    }
    if (record.type == 2 && CompactText::isText(record.data)) {
        // A text is a row of characters; the empty text is 0 x 0.
        const qsizetype n = CompactText::length(record.data);
        cells.size = n == 0 ? QStringLiteral("0x0") : QStringLiteral("1x%1").arg(n);
    }
    // A non-empty handle text marks a function handle whatever the type code says. It replaces the
    // type word and the value, while the colour and size set above remain, and fields stays false
    // so no child rows are added.
    if (QString handle = functionHandleText(record.data); !handle.isEmpty()) {
        cells.type = QStringLiteral("function_handle");
        cells.value = std::move(handle);
    } else {
        cells.value = getValuePreview(record);
        cells.fields = record.type == 6;
    }
    return cells;
}

// The returned row has no parent, so the caller must put it into a tree or delete it. The columns
// are name, type, size and value, in that order.
QTreeWidgetItem* NVRWorkspaceViewer::createVariableItem(const WorkspaceVariable& record) const
{
    const RowCells cells = rowCells(record);
    auto* item = new QTreeWidgetItem;
    item->setText(0, record.name);
    item->setText(1, cells.type);
    if (cells.color.isValid())
        item->setForeground(1, QBrush(cells.color));
    item->setText(2, cells.size);
    item->setText(3, cells.value);
    // The flag is set only for a struct record that is not a handle, so data is read as a map just
    // in that case.
    if (cells.fields)
        addStructChildren(item, record.data.toMap());
    return item;
}

QString NVRWorkspaceViewer::matrixPreview(const NVRMatrixDouble& m) const
{
    // Slices have no one-line form here, so only the shape is shown, such as "<2x3x4 array>".
    if (isNdArray(m))
        return QStringLiteral("<%1 array>").arg(joinShape(m.shape()));
    const int rows = m.rows();
    const int cols = m.cols();
    // A single element is shown bare, like a scalar, without brackets.
    if (rows == 1 && cols == 1)
        return fmt(m(0, 0));
    // Either side above 5 switches to the short form of at most 3 rows and 4 columns: a 1x10 row
    // gives four numbers and " ...", and a 100x1 column gives three numbers and "; ...". A matrix
    // with no rows comes out as "[]".
    const bool small = rows <= 5 && cols <= 5;
    const int showRows = small ? rows : std::min(rows, 3);
    const int showCols = small ? cols : (cols == 1 ? 1 : std::min(cols, 4));
    QStringList rowTexts;
    for (int r = 0; r < showRows; ++r) {
        QStringList elems;
        for (int c = 0; c < showCols; ++c)
            elems << fmt(m(r, c));
        QString row = elems.join(QLatin1Char(' '));
        if (!small && showCols < cols)
            row += QStringLiteral(" ...");
        rowTexts << row;
    }
    QString text = QLatin1Char('[') + rowTexts.join(QStringLiteral("; "));
    if (!small && showRows < rows)
        text += QStringLiteral("; ...");
    return text + QLatin1Char(']');
}

QString NVRWorkspaceViewer::getValuePreview(const WorkspaceVariable& record) const
{
    switch (record.type) {
    case 0: {
        // value wins unless it is null, in which case data is converted. NaN doubles as the mark
        // for "no number found", so the next test has to tell it from a stored NaN: only when
        // neither source holds a number is the raw text of data shown.
        const auto fromData = VariantValues::toDouble(record.data);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double x = record.value.isNull() ? fromData.value_or(nan) : record.value.toDouble(nan);
        if (std::isnan(x) && !record.value.isDouble() && !fromData)
            return record.data.toString();
        return fmt(x);
    }
    case 1:
        return QString::number(record.data.toLongLong());
    case 2:
        return quotedPreview(record.data);
    case 3: {
        NVRMatrixDouble m;
        // Sources are tried from best to worst: the typed value, then data converted to a matrix,
        // and last the text of data parsed by formatMatrixString.
        if (record.value.isMatrix())
            return matrixPreview(record.value.toMatrix());
        if (VariantValues::toMatrix(record.data, &m))
            return matrixPreview(m);
        return formatMatrixString(record.data.toString(), record.rows, record.cols);
    }
    case 4: {
        // A null value leaves the decision to data, which is also the fallback handed to
        // value.toBool.
        const bool b = record.value.isNull() ? record.data.toBool() : record.value.toBool(record.data.toBool());
        return b ? QStringLiteral("true") : QStringLiteral("false");
    }
    case 5: {
        NVRComplex z;
        // A code 5 record can hold a scalar or a matrix, so both are tried before the placeholder
        // is used.
        if (VariantValues::toComplex(record.data, &z))
            return complexToString(z);
        if (isComplexMatrix(record.data))
            return complexPreview(record.data.value<NVRComplexMatrix>());
        return QStringLiteral("<complex>");
    }
    case 6: {
        // An empty result means the formatter gave no one-line form, and the row then lists field
        // names instead.
        const QString single = StructFormatter::oneLine(record.data);
        if (!single.isEmpty())
            return single;
        QStringList names = record.data.toMap().keys();
        std::sort(names.begin(), names.end());
        if (names.isEmpty())
            return QStringLiteral("struct (0 fields)");
        const int n = names.size();
        // At most five names are listed: seven fields give "struct (7 fields): ", the first five
        // names and ", ...".
        return QStringLiteral("struct (%1 fields): %2%3")
            .arg(n)
            .arg(names.mid(0, 5).join(QStringLiteral(", ")))
            .arg(n >= 6 ? QStringLiteral(", ...") : QString());
    }
    default:
        return record.data.toString();
    }
}

// Builds a preview from a matrix held as text, using the recorded size as a guide. The text and
// the size may disagree, so each loop below is bounded by both.
QString NVRWorkspaceViewer::formatMatrixString(const QString& text, int rows, int cols)
{
    if (rows < 1 || cols < 1)
        return QStringLiteral("<matrix>");
    // "[[2.5]]" is stripped to "2.5" and shown as a number. If nothing can be parsed, ok stays
    // false and the stripped text is shown as it is.
    if (rows == 1 && cols == 1) {
        const QString stripped = stripBrackets(text);
        const QStringList parts = stripped.split(separators(), Qt::SkipEmptyParts);
        bool ok = false;
        const double v = parts.isEmpty() ? 0.0 : parts.first().toDouble(&ok);
        return ok ? compactNumber(v, 6) : stripped;
    }
    const QString trimmed = text.trimmed();
    // A large matrix, or text not wrapped in double brackets, is described by its size alone, such
    // as "<8x8 matrix>".
    if (rows > 5 || cols > 5 || !trimmed.startsWith(QLatin1String("[["))
        || !trimmed.endsWith(QLatin1String("]]")))
        return QStringLiteral("<%1x%2 matrix>").arg(rows).arg(cols);
    // Only the outer pair is removed: "[[1, 2], [3, 4]]" becomes "[1, 2], [3, 4]", which the row
    // pattern splits into "[1, 2" and "3, 4]". The brackets left over are dropped inside the loop,
    // and the result is "[1 2; 3 4]".
    const QString inside = trimmed.mid(1, trimmed.size() - 2).trimmed();
    static const QRegularExpression rowSplit(QStringLiteral("\\]\\s*,?\\s*\\["));
    const QStringList rowTexts = inside.split(rowSplit);
    QStringList out;
    // Taking the number of rows really found into the minimum keeps at(r) in range when the text
    // has fewer rows than recorded. showCols does the same for the columns.
    const int showRows = std::min({rows, static_cast<int>(rowTexts.size()), 2});
    for (int r = 0; r < showRows; ++r) {
        QString row = rowTexts.at(r).trimmed();
        row.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        const QStringList parts = row.split(separators(), Qt::SkipEmptyParts);
        QStringList cells;
        const int showCols = std::min({cols, static_cast<int>(parts.size()), 3});
        for (int c = 0; c < showCols; ++c) {
            bool ok = false;
            const double v = parts.at(c).toDouble(&ok);
            // A part that is not a number is kept as written instead of turning into 0.
            cells << (ok ? compactNumber(v, 3) : parts.at(c));
        }
        out << cells.join(QLatin1Char(' ')) + (cols > 3 ? QStringLiteral("...") : QString());
    }
    // The dots follow the recorded size, not the number of rows found in the text.
    return QLatin1Char('[') + out.join(QStringLiteral("; ")) + (rows > 2 ? QStringLiteral("; ...") : QString())
           + QLatin1Char(']');
}

// Adds one row per field and calls itself for nested structs, so the tree mirrors the nesting. The
// branches test what each QVariant holds, because fields carry no type code of their own.
void NVRWorkspaceViewer::addStructChildren(QTreeWidgetItem* parent, const QVariantMap& map) const
{
    // QVariantMap iterates in key order, which is the case-sensitive sort.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Constructing the item with a parent attaches it at once, and the parent then owns it.
        auto* child = new QTreeWidgetItem(parent);
        child->setText(0, it.key());
        const QVariant& v = it.value();
        NVRMatrixDouble m;
        if (v.typeId() == QMetaType::QVariantMap) {
            const QVariantMap sub = v.toMap();
            child->setText(1, QStringLiteral("struct"));
            child->setText(3, QStringLiteral("struct (%1 fields)").arg(sub.size()));
            addStructChildren(child, sub);
        } else if (VariantValues::toMatrix(v, &m)) {
            child->setText(1, QStringLiteral("matrix"));
            child->setText(2, QStringLiteral("%1x%2").arg(m.rows()).arg(m.cols()));
            QStringList rowTexts;
            // Fields get a tighter preview than top-level matrices, with at most 2 rows and 3
            // columns: a 4x5 field shows two rows of three numbers, each ending in " ...", and
            // then "; ...".
            for (int r = 0; r < std::min(m.rows(), 2); ++r) {
                QStringList elems;
                // Read through const: a shared field's elements are not copied.
                for (int c = 0; c < std::min(m.cols(), 3); ++c)
                    elems << fmt(std::as_const(m)(r, c));
                rowTexts << elems.join(QLatin1Char(' ')) + (m.cols() > 3 ? QStringLiteral(" ...") : QString());
            }
            child->setText(3, QLatin1Char('[') + rowTexts.join(QStringLiteral("; "))
                                  + (m.rows() > 2 ? QStringLiteral("; ...") : QString()) + QLatin1Char(']'));
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            child->setText(1, QStringLiteral("double"));
            child->setText(2, QStringLiteral("1x1"));
            child->setText(3, fmt(v.toDouble()));
        } else if (VariantValues::isInteger(v)) {
            child->setText(1, QStringLiteral("int"));
            child->setText(2, QStringLiteral("1x1"));
            child->setText(3, QString::number(v.toLongLong()));
        } else if (v.typeId() == QMetaType::Bool) {
            child->setText(1, QStringLiteral("bool"));
            child->setText(2, QStringLiteral("1x1"));
            child->setText(3, v.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        } else if (CompactText::isText(v)) {
            child->setText(1, QStringLiteral("char"));
            child->setText(2, QStringLiteral("1x1"));
            child->setText(3, quotedPreview(v));
        } else {
            // A value matching no branch still gets a row, with whatever text QVariant can make of
            // it, which may be empty.
            child->setText(1, QStringLiteral("unknown"));
            child->setText(3, v.toString());
        }
    }
}
