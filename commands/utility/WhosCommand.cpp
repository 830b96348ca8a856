/*
 * Prints a table of workspace variables with size, bytes, class and attributes. The run selects
 * names with who's filter, turns each chosen variable into a Row, and hands the rows to a
 * formatter that sets column widths from all of them before writing any line. Sizes in bytes are
 * worked out from element type and count, not measured in memory. Structs are summed recursively
 * through their nested values.
 */
#include "commands/utility/WhosCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/utility/WhoCommand.h"
#include "core/CompactText.h"
#include "core/EvaluationResult.h"
#include "core/FunctionHandle.h"
#include "core/NVRComplexMatrix.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace {

constexpr int kSizeWidth = 16;
constexpr int kClassWidth = 10;

QString shapeText(const NVRMatrixDouble& m)
{
    // A shape of 2, 3, 4 gives "2x3x4"; one with fewer than two dimensions falls back to rows and
    // columns.
    QStringList dims;
    for (int d : m.shape())
        dims << QString::number(d);
    if (dims.size() < 2)
        return QStringLiteral("%1x%2").arg(m.rows()).arg(m.cols());
    return dims.join(QLatin1Char('x'));
}

// Looks for a matrix in the variable's value first, then in its data. On false *out is left
// untouched, so the caller must test the result before reading it.
bool matrixOf(const WorkspaceVariable& v, NVRMatrixDouble* out)
{
    if (v.value.isMatrix()) {
        *out = v.value.toMatrix();
        return true;
    }
    if (v.data.userType() == nvrMatrixDoubleTypeId()) {
        *out = v.data.value<NVRMatrixDouble>();
        return true;
    }
    return false;
}

// Characters of a text, read without widening a compact one.
qsizetype textLength(const QVariant& value)
{
    return CompactText::isText(value) ? CompactText::length(value) : value.toString().size();
}

// Declared ahead because the two functions call each other: a struct's field may itself be a
// struct.
qint64 bytesOfData(const QVariant& value);

// Adds up the field values only; field names cost nothing here, and an empty struct comes to 0
// bytes.
qint64 bytesOfMap(const QVariantMap& map)
{
    qint64 total = 0;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        total += bytesOfData(it.value());
    return total;
}

qint64 bytesOfData(const QVariant& value)
{
    switch (valueTypeOf(value)) {
    case MatrixType: {
        const NVRMatrixDouble m = value.value<NVRMatrixDouble>();
        // One byte an element for logical, 4 for int32, otherwise 8: a 2x3 int32 matrix gives 4 *
        // 6 = 24.
        return (m.isLogical() ? 1 : m.isInt32() ? 4 : 8) * m.numel();
    }
    case IntType:
        return 4;
    case StringType:
        // Two bytes a character, as in UTF-16; describe() counts top-level text and function
        // handles the same way.
        return 2 * textLength(value);
    case BoolType:
        return 1;
    case ComplexType:
        return 16;
    case StructType:
        return bytesOfMap(value.toMap());
    // Doubles land here, and so does any type without a case of its own.
    default:
        return 8;
    }
}

// Pads to a width in columns of a fixed-width font, where a Chinese
// character takes two.
QString padded(const QString& text, int width, bool right)
{
    // Two Chinese characters take 4 columns, so a width of 10 adds 6 blanks. Text wider than the
    // width is neither cut nor padded.
    int columns = 0;
    for (QChar c : text)
        columns += c.unicode() >= 0x1100 ? 2 : 1;
    const QString fill(qMax(0, width - columns), QLatin1Char(' '));
    return right ? fill + text : text + fill;
}

} // namespace

WhosCommand::WhosCommand()
    : HelpCommand(QStringLiteral("whos"),
                  QCoreApplication::translate("WhosCommand", "List variables with detailed information"))
{
}

bool WhosCommand::validateArgs(const QStringList&) const
{
    return true;
}

QString WhosCommand::getUsage() const
{
    return QCoreApplication::translate("WhosCommand", "Usage: whos - List variables with detailed information");
}

// Builds one table row, choosing by the variable's stored type. Cases that set no size keep the
// 1x1 given at the start, structs and function handles included.
WhosCommand::Row WhosCommand::describe(const WorkspaceVariable& v)
{
    Row row;
    row.name = v.name;
    row.size = QStringLiteral("1x1");
    switch (v.type) {
    case DoubleType:
        // true and false are stored as numbers that are logical values.
        row.bytes = v.value.isLogical() ? 1 : 8;
        row.className = v.value.isLogical() ? QStringLiteral("logical") : QStringLiteral("double");
        break;
    case IntType:
        row.bytes = 4;
        row.className = QStringLiteral("int32");
        break;
    case StringType: {
        const qsizetype n = textLength(v.data);
        // Empty text shows as 0x0 with 0 bytes; "abc" shows as 1x3 with 6 bytes.
        row.size = n == 0 ? QStringLiteral("0x0") : QStringLiteral("1x%1").arg(n);
        row.bytes = 2 * n;
        row.className = QStringLiteral("char");
        break;
    }
    case MatrixType: {
        NVRMatrixDouble m;
        const bool known = matrixOf(v, &m);
        // With no matrix at hand, elements are taken as 8 bytes, which also makes the class below
        // double.
        const int elementBytes = !known ? 8 : m.isLogical() ? 1 : m.isInt32() ? 4 : 8;
        if (known) {
            row.size = shapeText(m);
            row.bytes = elementBytes * m.numel();
        } else {
            row.size = QStringLiteral("%1x%2").arg(v.rows).arg(v.cols);
            // Widened to qint64 before the multiplication, so 50000x50000 gives 20000000000 bytes,
            // which would not fit in 32 bits.
            row.bytes = 8 * qint64(v.rows) * v.cols;
        }
        // The class follows from the element size, so the bytes and class columns cannot disagree;
        // a new element type of 1 or 4 bytes would need its own test here.
        row.className = elementBytes == 1 ? QStringLiteral("logical")
                        : elementBytes == 4 ? QStringLiteral("int32")
                                            : QStringLiteral("double");
        break;
    }
    case BoolType:
        row.bytes = 1;
        row.className = QStringLiteral("logical");
        break;
    case ComplexType:
        row.bytes = 16;
        // A complex matrix (or array) as its parts: 16 bytes an element.
        if (isComplexMatrix(v.data)) {
            // Reads the matrix in place inside the variant instead of copying it out. The cast is
            // valid only because isComplexMatrix() has just confirmed the type.
            const NVRComplexMatrix& m = *static_cast<const NVRComplexMatrix*>(v.data.constData());
            row.size = shapeText(m.real());
            row.bytes = 16 * m.numel();
        }
        row.className = QStringLiteral("double");
        row.attributes = QStringLiteral("complex");
        break;
    case StructType:
        // Function handles arrive under StructType too, so they are tested before the struct case;
        // an empty handle text means an ordinary struct.
        if (const QString handle = functionHandleText(v.data); !handle.isEmpty()) {
            row.bytes = 2 * handle.size();
            row.className = QStringLiteral("function_handle");
            break;
        }
        row.bytes = bytesOfMap(v.data.toMap());
        row.className = QStringLiteral("struct");
        break;
    default:
        row.bytes = 0;
        row.className = QStringLiteral("unknown");
        break;
    }
    return row;
}

QString WhosCommand::tableText(const QList<Row>& rows)
{
    if (rows.isEmpty())
        return {};
    // Minimum widths, widened by the longest entry: a name of 12 characters makes the name column
    // 14, keeping two blanks before the size.
    int nameWidth = 10;
    int bytesWidth = 5;
    for (const Row& r : rows) {
        nameWidth = qMax(nameWidth, int(r.name.size()) + 2);
        bytesWidth = qMax(bytesWidth, int(QString::number(r.bytes).size()));
    }
    QStringList lines;
    // Headings are translated and may hold double-width characters, so they are padded by display
    // columns rather than by character count.
    lines << QStringLiteral("  ")
                 + padded(QCoreApplication::translate("WhosCommand", "Name"), nameWidth, false)
                 + padded(QCoreApplication::translate("WhosCommand", "Size"), kSizeWidth, false)
                 + padded(QCoreApplication::translate("WhosCommand", "Bytes"), bytesWidth, true)
                 + QStringLiteral("  ")
                 + padded(QCoreApplication::translate("WhosCommand", "Class"), kClassWidth, false)
                 + QCoreApplication::translate("WhosCommand", "Attributes");
    lines << QString();
    for (const Row& r : rows) {
        lines << QStringLiteral("  ") + r.name.leftJustified(nameWidth)
                     + r.size.leftJustified(kSizeWidth)
                     + QString::number(r.bytes).rightJustified(bytesWidth) + QStringLiteral("  ")
                     + r.className.leftJustified(kClassWidth)
                     + r.attributes.leftJustified(kClassWidth);
    }
    return lines.join(QLatin1Char('\n'));
}

bool WhosCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (reportSyntaxError(args, console))
        return false;
    // Without a workspace the command prints nothing and still succeeds, as who does.
    const WorkspaceStore* ws = ConsoleAccess::workspace(console);
    if (!ws)
        return true;
    QStringList names;
    for (const WorkspaceVariable& v : ws->variables())
        names << v.name;
    // The filter works on names alone, so the store is walked a second time to pick the matching
    // variables, in the store's order.
    const QStringList shown = WhoCommand::selectedNames(names, args);
    QList<Row> rows;
    for (const WorkspaceVariable& v : ws->variables())
        if (shown.contains(v.name))
            rows << describe(v);
    const QString text = tableText(rows);
    if (!text.isEmpty())
        outputText(text, console);
    return true;
}
