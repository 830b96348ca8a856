/*
 * Gives hand-built WorkspaceVariable records to an NVRVariableViewer and checks how values are
 * shown, edited and exported. The kind and shape of the value choose the view: a table for
 * matrices with several rows and columns, plain text for vectors, 1×1 and empty matrices, strings
 * and structs. The display format is shared by formatValue, the table cells and the CSV export.
 * The table model formats cells on request, and an accepted edit passes through it into the record
 * that variable() returns before matrixCellEdited is emitted.
 */
#include "ui/NVRVariableViewer.h"
#include "ui/NVRVariableViewerModel.h"

#include "core/CompactText.h"
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

// Fills data and value from the same QVariant so the two forms agree. Rows and columns are left
// alone; matrixRecord sets them.
WorkspaceVariable record(const QString& name, ValueType type, const QVariant& data)
{
    WorkspaceVariable v;
    v.name = name;
    v.type = type;
    v.data = data;
    v.value = NvrValue::fromQVariant(data);
    return v;
}

WorkspaceVariable matrixRecord(const NVRMatrixDouble& m)
{
    WorkspaceVariable v = record(QStringLiteral("M"), MatrixType, QVariant::fromValue(m));
    v.rows = m.rows();
    v.cols = m.cols();
    return v;
}

// Numbers the cells row by row from 1, so an expected value can be worked out from its place: in a
// 2×3 matrix cell (1, 2) holds 1 * 3 + 2 + 1 = 6.
NVRMatrixDouble sequence(int rows, int cols)
{
    NVRMatrixDouble m(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            m(r, c) = r * cols + c + 1;
    return m;
}

// Viewers delete themselves on close; tests own them instead.
struct Viewer {
    NVRVariableViewer* v = new NVRVariableViewer;
    // With the attribute off, closing the window does not free the viewer, and the destructor
    // below remains its one owner.
    Viewer() { v->setAttribute(Qt::WA_DeleteOnClose, false); }
    ~Viewer() { delete v; }
    NVRVariableViewer* operator->() { return v; }
};

} // namespace

TEST(VariableViewer, NumberFormats)
{
    Viewer w;
    struct Case {
        NVRVariableViewer::DisplayFormat format;
        double x;
        const char* text;
    };
    // Hex drops the fraction first, so 255.9 gives 0xff. A negative number shows its 64-bit two's
    // complement form, and 1e30, which does not fit, stops at the largest signed 64-bit value.
    const Case cases[] = {
        {NVRVariableViewer::Short, M_PI, "3.1416"},
        {NVRVariableViewer::Long, M_PI, "3.14159265358979"},
        {NVRVariableViewer::ShortE, M_PI, "3.1416e+00"},
        {NVRVariableViewer::LongE, M_PI, "3.14159265358979e+00"},
        {NVRVariableViewer::Bank, 2.345, "2.35"},
        {NVRVariableViewer::Hex, 255.9, "0xff"},
        {NVRVariableViewer::Hex, -1.0, "0xffffffffffffffff"},
        {NVRVariableViewer::Hex, 1e30, "0x7fffffffffffffff"},
        {NVRVariableViewer::Compact, 1e-12, "0"},
        {NVRVariableViewer::Short, -std::numeric_limits<double>::infinity(), "-Inf"},
    };
    for (const Case& c : cases) {
        w->setDisplayFormat(c.format);
        EXPECT_EQ(w->formatValue(c.x), QString::fromLatin1(c.text)) << c.text;
    }
    // NaN reads the same under each of these format values, Hex included, so it has to be handled
    // before the number is converted.
    for (int f = 0; f <= 6; ++f) {
        w->setDisplayFormat(static_cast<NVRVariableViewer::DisplayFormat>(f));
        EXPECT_EQ(w->formatValue(std::nan("")), QStringLiteral("NaN"));
    }
}

TEST(VariableViewer, SmallMatrixIsATableAndFollowsTheFormat)
{
    Viewer w;
    w->setVariable(matrixRecord(sequence(2, 3)));
    EXPECT_EQ(w->typeText(), QStringLiteral("double matrix"));
    EXPECT_EQ(w->sizeText(), QStringLiteral("2×3"));
    // Six doubles take 48 bytes, about 0.047 KB, which rounds to 0.0.
    EXPECT_EQ(w->memoryText(), QStringLiteral("0.0 KB"));
    // The viewer is never shown, so isVisible() would be false for any child; isHidden() tells
    // which view was chosen.
    ASSERT_FALSE(w->table()->isHidden());
    ASSERT_EQ(w->table()->model()->rowCount(), 2);
    ASSERT_EQ(w->table()->model()->columnCount(), 3);
    // Cell indices count from 0 but the headers from 1, so the column at index 2 is headed "3".
    EXPECT_EQ(w->cellText(1, 2), QStringLiteral("6"));
    EXPECT_EQ(w->table()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("3"));
    // The new format must reach cells already in the table without setVariable being called again.
    w->setDisplayFormat(NVRVariableViewer::Bank);
    EXPECT_EQ(w->cellText(1, 2), QStringLiteral("6.00"));
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("Variable Viewer - M")));
}

TEST(VariableViewer, VectorsAreListedAsText)
{
    Viewer w;
    w->setVariable(matrixRecord(sequence(1, 12)));
    ASSERT_FALSE(w->textView()->isHidden());
    const QStringList lines = w->textView()->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.at(0), QStringLiteral("Vector 1×12:"));
    // Five values go on a line, so the lines start at elements 1, 6 and 11, and the last holds the
    // remaining two.
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("  (1) 1\t")));
    EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("  (6) 6\t")));
    EXPECT_TRUE(lines.at(4).startsWith(QStringLiteral("  (11) 11\t")));
    // A 1×1 matrix is listed as text too, with the index padded to four places.
    w->setVariable(matrixRecord(sequence(1, 1)));
    EXPECT_TRUE(w->textView()->toPlainText().contains(QStringLiteral("  (   1)  1")));
}

TEST(VariableViewer, LargeMatricesAreAGridOverEveryCell)
{
    Viewer w;
    NVRMatrixDouble m = sequence(1001, 2);
    m(0, 0) = -5.0;
    w->setVariable(matrixRecord(m));
    EXPECT_FALSE(w->table()->isHidden());
    EXPECT_TRUE(w->textView()->isHidden());
    EXPECT_EQ(w->table()->model()->rowCount(), 1001);
    EXPECT_EQ(w->cellText(0, 0), QStringLiteral("-5"));
    // The last cell is 1000 * 2 + 1 + 1 = 2002. Comparing with formatValue keeps the check
    // independent of the format in force.
    EXPECT_EQ(w->cellText(1000, 1), w->formatValue(2002.0));
    w->setVariable(matrixRecord(sequence(1000, 100)));
    EXPECT_FALSE(w->table()->isHidden());
    EXPECT_EQ(w->table()->model()->rowCount(), 1000);
    // Only cells asked for are formatted, not all 100000.
    EXPECT_LT(w->tableModel()->formattedCells(), 20000);
    // The last cell, 999 * 100 + 99 + 1 = 100000, is still reachable although most cells were not
    // formatted in advance.
    EXPECT_EQ(w->cellText(999, 99), w->formatValue(100000.0));
    w->setVariable(matrixRecord(NVRMatrixDouble(0, 3)));
    EXPECT_TRUE(w->textView()->toPlainText().startsWith(QStringLiteral("Empty matrix 0×3")));
}

TEST(VariableViewer, ScalarsStringsStructsAndComplex)
{
    Viewer w;
    // Size counts characters and memory counts UTF-8 bytes: é takes two bytes, so five characters
    // give 6 bytes.
    w->setVariable(record(QStringLiteral("s"), StringType, QStringLiteral("héllo")));
    EXPECT_EQ(w->sizeText(), QStringLiteral("1×5"));
    EXPECT_EQ(w->memoryText(), QStringLiteral("6 bytes"));
    EXPECT_EQ(w->textView()->toPlainText(), QStringLiteral("héllo"));
    EXPECT_EQ(w->textView()->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    w->setVariable(record(QStringLiteral("z"), ComplexType, QVariant::fromValue(NVRComplex{1, 2})));
    EXPECT_EQ(w->cellText(0, 0), QStringLiteral("<complex>"));
    // Two doubles of 8 bytes each.
    EXPECT_EQ(w->memoryText(), QStringLiteral("16 bytes"));

    w->setVariable(record(QStringLiteral("one"), StructType, QVariantMap{{QStringLiteral("a"), 1.0}}));
    EXPECT_EQ(w->sizeText(), QStringLiteral("1 field"));
    QVariantMap nested{{QStringLiteral("leaf"), 1.0}};
    // Ten wrappers around the map that holds the leaf take it past the depth limit, so a marker
    // stands in its place. Without a limit, a deeply nested struct could fill the view.
    for (int i = 0; i < 10; ++i)
        nested = QVariantMap{{QStringLiteral("n"), nested}};
    w->setVariable(record(QStringLiteral("deep"), StructType, nested));
    const QString text = w->textView()->toPlainText();
    EXPECT_TRUE(text.contains(QString(18, QLatin1Char(' ')) + QStringLiteral("... (max depth reached)")));
    EXPECT_FALSE(text.contains(QStringLiteral("leaf")));
}

// A long ASCII text held one byte a character shows the size, memory and
// text the same text held as a QString shows.
TEST(VariableViewer, CompactTextShowsAsItsQString)
{
    // 2^20 = 1048576 letters plus the five characters at the end make 1048581, and being ASCII
    // they take as many bytes.
    const QString text = QString(1 << 20, QLatin1Char('a')) + QStringLiteral("b'c\"d");
    const QVariant compact = QVariant::fromValue(CompactText(text.toLatin1()));
    // Makes sure the variant really holds the compact form; otherwise the test would compare two
    // QStrings.
    ASSERT_NE(CompactText::of(compact), nullptr);
    Viewer plain;
    plain->setVariable(record(QStringLiteral("s"), StringType, text));
    Viewer w;
    w->setVariable(record(QStringLiteral("s"), StringType, compact));
    EXPECT_EQ(w->sizeText(), QStringLiteral("1×1048581"));
    EXPECT_EQ(w->sizeText(), plain->sizeText());
    EXPECT_EQ(w->memoryText(), QStringLiteral("1048581 bytes"));
    EXPECT_EQ(w->memoryText(), plain->memoryText());
    EXPECT_EQ(w->textView()->toPlainText(), text);
    // Wrapped, a line this long took minutes to lay out.
    EXPECT_EQ(w->textView()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QTemporaryDir dir;
    bool complete = false;
    QString error;
    ASSERT_TRUE(w->exportDataTo(dir.filePath(QStringLiteral("s.txt")), &complete, &error)) << error.toStdString();
    EXPECT_TRUE(complete);
    QFile f(dir.filePath(QStringLiteral("s.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), text.toUtf8());
}

TEST(VariableViewer, TextMatricesAreParsed)
{
    // The dot after a whole number is dropped while 6.5 keeps its fraction. The row and column
    // counts are given by the caller.
    const auto numpy = NVRVariableViewer::parseMatrixString(QStringLiteral("[[1. 2. 3.]\n [4. 5. 6.5]]"), 2, 3);
    EXPECT_EQ(numpy.at(0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(numpy.at(1), (QStringList{"4", "5", "6.5"}));
    const auto flat = NVRVariableViewer::parseMatrixString(QStringLiteral("[1 2; 3 4]"), 2, 2);
    EXPECT_EQ(flat.at(0), (QStringList{"1", "2;"}));
    EXPECT_EQ(flat.at(1), (QStringList{"3", "4"}));
    // Tokens fill the cells row by row, so three tokens in a 2×2 leave the fourth cell an empty
    // string.
    const auto shortText = NVRVariableViewer::parseMatrixString(QStringLiteral("1 2 3"), 2, 2);
    EXPECT_EQ(shortText.at(1), (QStringList{"3", ""}));
}

TEST(VariableViewer, AnEditedCellIsKeptAndAnnouncedAndTextIsRefused)
{
    Viewer w;
    WorkspaceVariable v = matrixRecord(sequence(2, 2));
    w->setVariable(v);
    EXPECT_TRUE(w->noticeText().isEmpty());
    uitest::Recorder edited(w.v, &NVRVariableViewer::matrixCellEdited);
    QAbstractItemModel* model = w->table()->model();
    // Blanks around the number are ignored. Both the shown text and the matrix in the record must
    // change, hence the two checks below.
    EXPECT_TRUE(model->setData(model->index(0, 1), QStringLiteral(" 99 ")));
    EXPECT_EQ(w->cellText(0, 1), QStringLiteral("99"));
    EXPECT_DOUBLE_EQ(w->variable().data.value<NVRMatrixDouble>()(0, 1), 99.0);
    ASSERT_EQ(edited.size(), 1);
    // A refused edit returns false, keeps the old cell, puts up a notice and emits nothing, so the
    // recorder stays at one.
    EXPECT_FALSE(model->setData(model->index(0, 0), QStringLiteral("abc")));
    EXPECT_EQ(w->cellText(0, 0), QStringLiteral("1"));
    EXPECT_FALSE(w->noticeText().isEmpty());
    EXPECT_EQ(edited.size(), 1);
    // A scalar shown as text takes no edit.
    w->setVariable(record(QStringLiteral("s"), DoubleType, 3.0));
    // The model pointer was taken before the variable changed, so the model object has to survive
    // setVariable.
    EXPECT_FALSE(model->setData(model->index(0, 0), QStringLiteral("4")));
}

TEST(VariableViewer, ExportFollowsTheFormatAndReportsIncompleteData)
{
    QTemporaryDir dir;
    Viewer w;
    w->setVariable(matrixRecord(sequence(2, 2)));
    w->setDisplayFormat(NVRVariableViewer::Bank);
    bool complete = false;
    QString error;
    const QString csv = dir.filePath(QStringLiteral("m.csv"));
    ASSERT_TRUE(w->exportDataTo(csv, &complete, &error));
    EXPECT_TRUE(complete);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("1.00,2.00\n3.00,4.00\n"));

    w->setVariable(record(QStringLiteral("st"), StructType, QVariantMap{{QStringLiteral("a"), 1.0}}));
    // The return value tells whether the file was written, and the flag whether it holds the whole
    // value; a struct as CSV gives true and false.
    ASSERT_TRUE(w->exportDataTo(dir.filePath(QStringLiteral("st.csv")), &complete, &error));
    EXPECT_FALSE(complete);
    EXPECT_FALSE(w->exportDataTo(QStringLiteral("/nonexistent-folder/a.csv"), &complete, &error));
}
