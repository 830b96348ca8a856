/*
 * Checks that the rows of an NVRWorkspaceViewer follow the variables of a WorkspaceStore, and that
 * exported files hold the value in the form their suffix asks for. Rows have the name in column 0,
 * class in 1, size in 2 and preview in 3, and are kept in name order. A store write reaches its
 * row later, so tests fetch rows through itemFor() or tree(), or run the event loop, before they
 * look. The number format is global state, which is why several tests reset it first.
 */
#include "ui/NVRWorkspaceViewer.h"

#include "core/CompactText.h"
#include "core/FunctionHandle.h"
#include "core/GlobalDisplayFormat.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Numbers the cells row by row from 1, so the second row of a 10x10 matrix starts at 1 * 10 + 0 +
// 1 = 11, as the previews below expect.
NVRMatrixDouble sequence(int rows, int cols)
{
    NVRMatrixDouble m(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            m(r, c) = r * cols + c + 1;
    return m;
}

QString readAll(const QString& path)
{
    QFile f(path);
    // Text mode turns a carriage return and newline into a plain newline, so the expected strings
    // hold on any platform. A file that cannot be opened gives a marker that no expected text
    // matches.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("<unreadable>");
    return QString::fromUtf8(f.readAll());
}

QString preview(NVRWorkspaceViewer& w, const QString& name)
{
    // A missing row gives a marker instead of a null dereference, so the comparison fails with a
    // readable text.
    QTreeWidgetItem* item = w.itemFor(name);
    return item ? item->text(3) : QStringLiteral("<no row>");
}

} // namespace

TEST(WorkspacePanel, EmptyStoreSaysSo)
{
    NVRWorkspaceViewer w;
    // A viewer built without a store still has one to work with, which many tests below use
    // through its forwarding methods.
    ASSERT_NE(w.store(), nullptr);
    EXPECT_EQ(w.tree()->topLevelItemCount(), 0);
    EXPECT_EQ(w.infoText(), QStringLiteral("Workspace is empty"));
}

TEST(WorkspacePanel, EachWriteUpdatesOnlyItsOwnRow)
{
    // An earlier test may have left another number format behind, and the previews here are
    // compared as exact text.
    GlobalDisplayFormat::reset();
    WorkspaceStore store;
    NVRWorkspaceViewer w(&store);
    // Added out of order on purpose. Rows are sorted by character code, so the capital B comes
    // before a and b, and names that differ only in case are separate variables.
    store.addScalarVariable(QStringLiteral("b"), 1.0);
    store.addScalarVariable(QStringLiteral("a"), 2.0);
    store.addScalarVariable(QStringLiteral("B"), 3.0);
    ASSERT_EQ(w.tree()->topLevelItemCount(), 3);
    EXPECT_EQ(w.tree()->topLevelItem(0)->text(0), QStringLiteral("B"));
    EXPECT_EQ(w.tree()->topLevelItem(1)->text(0), QStringLiteral("a"));
    EXPECT_EQ(w.tree()->topLevelItem(2)->text(0), QStringLiteral("b"));
    EXPECT_EQ(w.infoText(), QStringLiteral("Workspace (3 variable(s))"));

    // Keeps the item pointers to show that writing b leaves the other rows in place instead of
    // rebuilding the tree.
    QTreeWidgetItem* rowA = w.itemFor(QStringLiteral("a"));
    QTreeWidgetItem* rowB = w.itemFor(QStringLiteral("B"));
    store.addScalarVariable(QStringLiteral("b"), 9.0);
    EXPECT_EQ(w.itemFor(QStringLiteral("a")), rowA);
    EXPECT_EQ(w.itemFor(QStringLiteral("B")), rowB);
    EXPECT_EQ(preview(w, QStringLiteral("b")), QStringLiteral("9"));
    EXPECT_EQ(w.tree()->topLevelItem(2)->text(0), QStringLiteral("b"));

    store.removeVariable(QStringLiteral("a"));
    EXPECT_EQ(w.tree()->topLevelItemCount(), 2);
    EXPECT_EQ(w.itemFor(QStringLiteral("B")), rowB);

    {
        // The five quiet writes are read after the scope has closed, when the row must show the
        // last of them, 4.
        WorkspaceStore::QuietScope quiet(&store);
        for (int i = 0; i < 5; ++i)
            store.addScalarVariable(QStringLiteral("q"), i);
    }
    EXPECT_EQ(preview(w, QStringLiteral("q")), QStringLiteral("4"));

    store.clearVariables();
    EXPECT_EQ(w.tree()->topLevelItemCount(), 0);
    EXPECT_EQ(w.infoText(), QStringLiteral("Workspace is empty"));
}

TEST(WorkspacePanel, ForwardedApiAndOverwriteSignal)
{
    NVRWorkspaceViewer w;
    uitest::Recorder overwritten(&w, &NVRWorkspaceViewer::variableOverwritten);
    // The first write of a name is not an overwrite, so nothing may be emitted yet.
    w.addScalarVariable(QStringLiteral("x"), 1.0);
    EXPECT_EQ(overwritten.size(), 0);
    // The type may change with the value; the signal is still emitted and carries the variable's
    // name.
    w.setVariable(QStringLiteral("x"), StringType, QStringLiteral("hello"), QString());
    ASSERT_EQ(overwritten.size(), 1);
    EXPECT_EQ(overwritten.values.first().toString(), QStringLiteral("x"));
    EXPECT_EQ(preview(w, QStringLiteral("x")), QStringLiteral("\"hello\""));
    EXPECT_EQ(w.itemFor(QStringLiteral("x"))->text(1), QStringLiteral("char"));
    EXPECT_EQ(w.itemFor(QStringLiteral("x"))->text(2), QStringLiteral("1x5"));
    // An empty text is sized 0x0, not 1x0.
    w.setVariable(QStringLiteral("x"), StringType, QString(), QString());
    EXPECT_EQ(w.itemFor(QStringLiteral("x"))->text(2), QStringLiteral("0x0"));
    // The class comes from the logical flag and not from the values, which are 1 and 2 here.
    NVRMatrixDouble mask = sequence(1, 2);
    mask.setLogical(true);
    w.addMatrixVariable(QStringLiteral("mask"), mask);
    EXPECT_EQ(w.itemFor(QStringLiteral("mask"))->text(1), QStringLiteral("logical"));
    EXPECT_TRUE(w.hasVariable(QStringLiteral("x")));
    QStringList names = w.getVariableNames();
    // Sorted because the order in which the names come back is not what is being checked.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("mask"), QStringLiteral("x")}));
    w.addMatrixVariable(QStringLiteral("M"), sequence(3, 4));
    EXPECT_EQ(w.itemFor(QStringLiteral("M"))->text(2), QStringLiteral("3x4"));
    // Changes the size the row shows, even though the matrix that was added is 3x4.
    w.setVariableDimensions(QStringLiteral("M"), 7, 8);
    EXPECT_EQ(w.itemFor(QStringLiteral("M"))->text(2), QStringLiteral("7x8"));
}

TEST(WorkspacePanel, MatrixPreviewsAreBounded)
{
    GlobalDisplayFormat::reset();
    NVRWorkspaceViewer w;
    w.addMatrixVariable(QStringLiteral("big"), sequence(10, 10));
    // A large matrix is cut to its first three rows and four columns, with "..." for the rest in
    // either direction. A single row or column is cut by the same limits.
    EXPECT_EQ(preview(w, QStringLiteral("big")),
              QStringLiteral("[1 2 3 4 ...; 11 12 13 14 ...; 21 22 23 24 ...; ...]"));
    w.addMatrixVariable(QStringLiteral("col"), sequence(10, 1));
    EXPECT_EQ(preview(w, QStringLiteral("col")), QStringLiteral("[1; 2; 3; ...]"));
    w.addMatrixVariable(QStringLiteral("row"), sequence(1, 10));
    EXPECT_EQ(preview(w, QStringLiteral("row")), QStringLiteral("[1 2 3 4 ...]"));
    // A 5x5 matrix is still shown whole, so the cut to three rows and four columns applies to
    // larger ones.
    w.addMatrixVariable(QStringLiteral("five"), sequence(5, 5));
    EXPECT_TRUE(preview(w, QStringLiteral("five")).endsWith(QStringLiteral("21 22 23 24 25]")));
    w.addMatrixVariable(QStringLiteral("empty"), NVRMatrixDouble(0, 0));
    EXPECT_EQ(preview(w, QStringLiteral("empty")), QStringLiteral("[]"));
    EXPECT_EQ(w.itemFor(QStringLiteral("empty"))->text(2), QStringLiteral("0x0"));
    // The 2x3x4 array is held as 2 rows by 3 * 4 = 12 columns, and the shape records its sides.
    // The row must show those sides and not 2x12.
    NVRMatrixDouble nd(2, 12, 0.0);
    nd.setShape({2, 3, 4});
    w.addVariable(QStringLiteral("nd"), MatrixType, NvrValue(nd), QString());
    EXPECT_EQ(preview(w, QStringLiteral("nd")), QStringLiteral("<2x3x4 array>"));
    EXPECT_EQ(w.itemFor(QStringLiteral("nd"))->text(2), QStringLiteral("2x3x4"));
    // A type-0 record holding a matrix still gets a row.
    w.addVariable(QStringLiteral("odd"), DoubleType, NvrValue(sequence(2, 2)), QString());
    EXPECT_NE(w.itemFor(QStringLiteral("odd")), nullptr);
}

// A long text shows its start and its length, never the whole text.
TEST(WorkspacePanel, LongTextPreviewIsAPrefix)
{
    NVRWorkspaceViewer w;
    w.addStringVariable(QStringLiteral("big"), QString(5000000, QLatin1Char('x')));
    const QString shown = preview(w, QStringLiteral("big"));
    // The limit covers the quotes, the cut text and the length note together, so the row stays
    // small whatever the text's length.
    EXPECT_LT(shown.size(), 300);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("\"xxx")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…\" (5000000 chars)"))) << shown.toStdString();
    w.addStringVariable(QStringLiteral("small"), QStringLiteral("abc"));
    EXPECT_EQ(preview(w, QStringLiteral("small")), QStringLiteral("\"abc\""));
}

// A long ASCII text is stored one byte a character; its row reads as a text
// held as a QString would: class, size and the same cut preview.
TEST(WorkspacePanel, CompactTextRowReadsAsItsText)
{
    // The start includes a quote and a space to show that the preview copies them unchanged. The
    // length is 6 + 1048576 = 1048582 characters.
    const QString text = QStringLiteral("ab\"cd ") + QString(1 << 20, QLatin1Char('x'));
    NVRWorkspaceViewer w;
    w.addStringVariable(QStringLiteral("big"), text);
    // Confirms that the store chose the compact form; without it the checks below would pass on an
    // ordinary QString.
    ASSERT_NE(CompactText::of(w.store()->getVariable(QStringLiteral("big")).data), nullptr);
    QTreeWidgetItem* row = w.itemFor(QStringLiteral("big"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(1), QStringLiteral("char"));
    // A text is a row of characters, as size and whos give it.
    EXPECT_EQ(row->text(2), QStringLiteral("1x%1").arg(text.size()));
    // The first 200 characters are kept. The second arg() runs over the text already inserted, so
    // the sample must not contain a place marker such as %1.
    EXPECT_EQ(row->text(3), QStringLiteral("\"%1…\" (%2 chars)").arg(text.left(200)).arg(text.size()));
    // A non-ASCII text of the same length stays a QString and is cut the same way.
    const QString wide = QStringLiteral("ab\"cd中") + QString(1 << 20, QLatin1Char('x'));
    w.addStringVariable(QStringLiteral("wide"), wide);
    EXPECT_EQ(CompactText::of(w.store()->getVariable(QStringLiteral("wide")).data), nullptr);
    EXPECT_EQ(w.itemFor(QStringLiteral("wide"))->text(2), QStringLiteral("1x%1").arg(wide.size()));
    EXPECT_EQ(preview(w, QStringLiteral("wide")), QStringLiteral("\"%1…\" (%2 chars)").arg(wide.left(200)).arg(wide.size()));
}

TEST(WorkspacePanel, StructRowsHaveChildrenToAnyDepth)
{
    NVRWorkspaceViewer w;
    QVariantMap inner{{QStringLiteral("deep"), 1.5}};
    // QVariantMap keeps its keys sorted, so child 0 is a, child 3 is d and child 5 is f, whatever
    // order they are written in.
    QVariantMap s{{QStringLiteral("a"), 1.0},
                  {QStringLiteral("b"), QStringLiteral("t")},
                  {QStringLiteral("c"), true},
                  {QStringLiteral("d"), inner},
                  {QStringLiteral("e"), QVariant::fromValue(sequence(3, 4))},
                  {QStringLiteral("f"), 7}};
    w.setVariable(QStringLiteral("s"), StructType, s, QString());
    QTreeWidgetItem* row = w.itemFor(QStringLiteral("s"));
    ASSERT_NE(row, nullptr);
    // Five field names are listed and the sixth becomes "...", while the count still gives all
    // six.
    EXPECT_EQ(preview(w, QStringLiteral("s")), QStringLiteral("struct (6 fields): a, b, c, d, e, ..."));
    ASSERT_EQ(row->childCount(), 6);
    EXPECT_EQ(row->child(1)->text(3), QStringLiteral("\"t\""));
    EXPECT_EQ(row->child(2)->text(1), QStringLiteral("bool"));
    EXPECT_EQ(row->child(3)->text(1), QStringLiteral("struct"));
    // A nested struct leaves the size column empty; its own fields hang below it as further
    // children.
    EXPECT_TRUE(row->child(3)->text(2).isEmpty());
    ASSERT_EQ(row->child(3)->childCount(), 1);
    EXPECT_EQ(row->child(3)->child(0)->text(3), QStringLiteral("1.5000"));
    // A matrix inside a struct is cut sooner than one with its own top row: two rows of three
    // values are kept here.
    EXPECT_EQ(row->child(4)->text(3), QStringLiteral("[1 2 3 ...; 5 6 7 ...; ...]"));
    EXPECT_EQ(row->child(5)->text(1), QStringLiteral("int"));
}

TEST(WorkspacePanel, TextMatrixPreviews)
{
    const QString numpy = QStringLiteral("[[1.0, 2.0], [3.0, 4.0]]");
    EXPECT_EQ(NVRWorkspaceViewer::formatMatrixString(numpy, 2, 2), QStringLiteral("[1 2; 3 4]"));
    // The sizes passed in decide the form, not the text: 0 by 0 gives a bare placeholder, and six
    // rows give one that names the size.
    EXPECT_EQ(NVRWorkspaceViewer::formatMatrixString(numpy, 0, 0), QStringLiteral("<matrix>"));
    EXPECT_EQ(NVRWorkspaceViewer::formatMatrixString(numpy, 6, 2), QStringLiteral("<6x2 matrix>"));
    // The digits that come from binary rounding are dropped, and a 1x1 matrix loses its brackets.
    EXPECT_EQ(NVRWorkspaceViewer::formatMatrixString(QStringLiteral("[[0.30000000000000004]]"), 1, 1),
              QStringLiteral("0.3"));
    EXPECT_EQ(NVRWorkspaceViewer::formatMatrixString(QStringLiteral("2.0000000000001"), 1, 1), QStringLiteral("2"));
}

TEST(WorkspacePanel, ExportsReproduceTheValue)
{
    QTemporaryDir dir;
    NVRWorkspaceViewer w;
    QString error;
    w.addMatrixVariable(QStringLiteral("A"), sequence(2, 2));
    // The capital M shows that the suffix is matched without regard to case: the file is written
    // as a script.
    ASSERT_TRUE(w.exportVariable(QStringLiteral("A"), dir.filePath(QStringLiteral("a.M")), &error)) << error.toStdString();
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("a.M"))),
              QStringLiteral("% MATLAB variable: A\n% Exported from Nuvrel\n\nA = [1 2;\n    3 4];\n"));
    ASSERT_TRUE(w.exportVariable(QStringLiteral("A"), dir.filePath(QStringLiteral("a.csv")), &error));
    // Rows are separated by newlines, with none after the last, in the CSV and plain text forms
    // alike.
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("a.csv"))), QStringLiteral("1,2\n3,4"));
    ASSERT_TRUE(w.exportVariable(QStringLiteral("A"), dir.filePath(QStringLiteral("a.txt")), &error));
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("a.txt"))), QStringLiteral("1 2\n3 4"));

    // A third is written with 16 digits, enough to read back as the same double; the short form
    // used in previews would lose the value.
    w.addScalarVariable(QStringLiteral("third"), 1.0 / 3.0);
    ASSERT_TRUE(w.exportVariable(QStringLiteral("third"), dir.filePath(QStringLiteral("t.m")), &error));
    EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("t.m"))).endsWith(QStringLiteral("third = 0.3333333333333333;\n")));

    // An apostrophe is doubled inside quotes. A line break cannot stand in a quoted literal, so
    // the text is split there and joined again with char(10).
    w.addStringVariable(QStringLiteral("s"), QStringLiteral("it's\nok"));
    ASSERT_TRUE(w.exportVariable(QStringLiteral("s"), dir.filePath(QStringLiteral("s.m")), &error));
    EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("s.m"))).endsWith(QStringLiteral("s = ['it''s' char(10) 'ok'];\n")));

    w.addStringVariable(QStringLiteral("q"), QStringLiteral("say 'hi'"));
    ASSERT_TRUE(w.exportVariable(QStringLiteral("q"), dir.filePath(QStringLiteral("q.m")), &error));
    const QString qm = readAll(dir.filePath(QStringLiteral("q.m")));
    EXPECT_TRUE(qm.endsWith(QStringLiteral("q = 'say ''hi''';\n")));
    // Our own evaluator reads the statement back to the same text.
    WorkspaceStore check;
    NVRExpressionEvaluator evaluator(&check);
    const EvaluationResult r = evaluator.evaluate(qm.split(QLatin1Char('\n')).value(3).chopped(1));
    ASSERT_EQ(r.status, 0) << r.errorMessage.toStdString();
    EXPECT_EQ(check.getVariable(QStringLiteral("q")).data.toString(), QStringLiteral("say 'hi'"));

    w.setVariable(QStringLiteral("z"), ComplexType, QVariant::fromValue(NVRComplex{1.5, -2.0}), QString());
    ASSERT_TRUE(w.exportVariable(QStringLiteral("z"), dir.filePath(QStringLiteral("z.m")), &error));
    EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("z.m"))).endsWith(QStringLiteral("z = complex(1.5, -2);\n")));

    // A struct is written as one assignment per field, in key order.
    QVariantMap st{{QStringLiteral("name"), QStringLiteral("n")}, {QStringLiteral("v"), 2.0}};
    w.setVariable(QStringLiteral("st"), StructType, st, QString());
    ASSERT_TRUE(w.exportVariable(QStringLiteral("st"), dir.filePath(QStringLiteral("st.m")), &error));
    EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("st.m"))).endsWith(QStringLiteral("st.name = 'n';\nst.v = 2;\n")));
}

TEST(WorkspacePanel, ComplexMatrixExportsKeepBothParts)
{
    QTemporaryDir dir;
    NVRWorkspaceViewer w;
    QString error;
    // The first matrix holds the real parts and the second the imaginary ones, so the cell at (1,
    // 0) is 0.5-1i.
    const NVRComplexMatrix z(NVRMatrixDouble({{1, -3}, {0.5, 0}}), NVRMatrixDouble({{2, 0}, {-1, 4}}));
    w.setVariable(QStringLiteral("Z"), ComplexType, QVariant::fromValue(z), QString());
    EXPECT_EQ(w.itemFor(QStringLiteral("Z"))->text(2), QStringLiteral("2x2"));
    // A complex array (fftn of a 3-D one) is sized by its sides.
    NVRMatrixDouble re(2, 12, 1.0);
    NVRMatrixDouble im(2, 12, 0.5);
    // Both parts are given the same sides, so the pair describes a single 2x3x4 array and not a
    // 2x12 matrix.
    re.setShape({2, 3, 4});
    im.setShape({2, 3, 4});
    w.setVariable(QStringLiteral("F"), ComplexType, QVariant::fromValue(NVRComplexMatrix(re, im)), QString());
    EXPECT_EQ(w.itemFor(QStringLiteral("F"))->text(2), QStringLiteral("2x3x4"));
    ASSERT_TRUE(w.exportVariable(QStringLiteral("Z"), dir.filePath(QStringLiteral("z.csv")), &error)) << error.toStdString();
    // The sign of the imaginary part joins the two numbers, and a zero part is still written, as
    // in -3+0i and 0+4i, so each cell has the same form.
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("z.csv"))), QStringLiteral("1+2i,-3+0i\n0.5-1i,0+4i"));
    ASSERT_TRUE(w.exportVariable(QStringLiteral("Z"), dir.filePath(QStringLiteral("z.txt")), &error));
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("z.txt"))), QStringLiteral("1+2i -3+0i\n0.5-1i 0+4i"));
    ASSERT_TRUE(w.exportVariable(QStringLiteral("Z"), dir.filePath(QStringLiteral("z.m")), &error));
    const QString m = readAll(dir.filePath(QStringLiteral("z.m")));
    // The script form passes two whole matrices to complex(), real parts first, instead of writing
    // cell by cell.
    EXPECT_TRUE(m.endsWith(QStringLiteral("Z = complex([1 -3;\n    0.5 0], [2 0;\n    -1 4]);\n"))) << m.toStdString();
}

TEST(WorkspacePanel, VariablesWithoutAFileFormSaySo)
{
    QTemporaryDir dir;
    NVRWorkspaceViewer w;
    QString error;
    // A matrix record whose data is only text has no numbers to write, although the panel can
    // preview it.
    w.setVariable(QStringLiteral("txt"), MatrixType, QStringLiteral("[[1, 2], [3, 4]]"), QString());
    EXPECT_FALSE(w.exportVariable(QStringLiteral("txt"), dir.filePath(QStringLiteral("x.csv")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot be exported"))) << error.toStdString();
    // The refusal must leave no file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.csv"))));
    w.setVariable(QStringLiteral("st"), StructType, QVariantMap{{QStringLiteral("a"), 1.0}}, QString());
    // A struct has no plain text form, although the script form accepts it.
    EXPECT_FALSE(w.exportVariable(QStringLiteral("st"), dir.filePath(QStringLiteral("st.txt")), &error));
    // An unknown name and a folder that does not exist also return false.
    EXPECT_FALSE(w.exportVariable(QStringLiteral("nothere"), dir.filePath(QStringLiteral("n.txt")), &error));
    w.addScalarVariable(QStringLiteral("x"), 1.0);
    EXPECT_FALSE(w.exportVariable(QStringLiteral("x"), QStringLiteral("/nonexistent-folder/x.txt"), &error));
}

TEST(WorkspacePanel, AHandleShowsItsTextAndClass)
{
    WorkspaceStore store;
    NVRWorkspaceViewer w(&store);
    // A handle is stored under StructType, so its class has to be told from the value. Going by
    // the type alone would show a struct with child rows.
    store.setVariable(QStringLiteral("f"), StructType, makeFunctionHandleValue(QStringLiteral("@(x) x.^2")), QString());
    QTreeWidgetItem* item = w.itemFor(QStringLiteral("f"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(1), QStringLiteral("function_handle"));
    EXPECT_EQ(item->text(3), QStringLiteral("@(x) x.^2"));
    EXPECT_EQ(item->childCount(), 0);
}

// A changed variable keeps its row, which shows the new class, size, colour
// and preview; a value with fields gets and loses its child rows.
TEST(WorkspacePanel, ChangedVariableKeepsItsRowWithNewTexts)
{
    GlobalDisplayFormat::reset();
    WorkspaceStore store;
    NVRWorkspaceViewer w(&store);
    store.addScalarVariable(QStringLiteral("a"), 1.0);
    store.addScalarVariable(QStringLiteral("v"), 2.0);
    QTreeWidgetItem* row = w.itemFor(QStringLiteral("v"));
    // Remembered so that the colour can be compared once the variable has been through other types
    // and is a number again.
    const QVariant scalarColour = row->data(1, Qt::ForegroundRole);
    // Made the current item so the checks below can show that the selection stays on the variable
    // as its type changes.
    w.tree()->setCurrentItem(row);

    store.addMatrixVariable(QStringLiteral("v"), sequence(2, 3));
    ASSERT_EQ(w.itemFor(QStringLiteral("v")), row);
    // typeText takes the numeric type code: 3 for a matrix, 2 for a text and 0 for a number in
    // this test.
    EXPECT_EQ(row->text(1), NVRWorkspaceViewer::typeText(3));
    EXPECT_EQ(row->text(2), QStringLiteral("2x3"));
    EXPECT_EQ(row->text(3), QStringLiteral("[1 2 3; 4 5 6]"));
    EXPECT_EQ(w.tree()->currentItem(), row);

    store.addStringVariable(QStringLiteral("v"), QStringLiteral("hi"));
    ASSERT_EQ(w.itemFor(QStringLiteral("v")), row);
    EXPECT_EQ(row->text(1), NVRWorkspaceViewer::typeText(2));
    EXPECT_EQ(row->text(2), QStringLiteral("1x2"));
    EXPECT_EQ(row->text(3), QStringLiteral("\"hi\""));

    store.setVariable(QStringLiteral("v"), StructType,
                      QVariantMap{{QStringLiteral("f"), 1.0}, {QStringLiteral("g"), 2.0}}, QString());
    // The row is looked up again and not compared with the earlier pointer, so from here on use
    // the fresh item.
    QTreeWidgetItem* structRow = w.itemFor(QStringLiteral("v"));
    ASSERT_TRUE(structRow);
    EXPECT_EQ(structRow->childCount(), 2);
    EXPECT_EQ(w.tree()->currentItem(), structRow);

    // Going back to a number must remove the two child rows and restore the class, preview and
    // colour.
    store.addScalarVariable(QStringLiteral("v"), 5.0);
    QTreeWidgetItem* back = w.itemFor(QStringLiteral("v"));
    EXPECT_EQ(back->childCount(), 0);
    EXPECT_EQ(back->text(1), NVRWorkspaceViewer::typeText(0));
    EXPECT_EQ(back->text(3), QStringLiteral("5"));
    EXPECT_EQ(back->data(1, Qt::ForegroundRole), scalarColour);
    EXPECT_EQ(w.tree()->topLevelItemCount(), 2);
    EXPECT_EQ(w.tree()->topLevelItem(1), back);
    EXPECT_EQ(w.infoText(), QStringLiteral("Workspace (2 variable(s))"));
}

// Store writes mark rows; the rows follow when the event loop runs or when
// they are read, once however many writes came before.
TEST(WorkspacePanel, RowsFollowManyWritesOnceTheyAreShown)
{
    GlobalDisplayFormat::reset();
    WorkspaceStore store;
    NVRWorkspaceViewer w(&store);
    // Taken before the writes. Reading through this pointer does not go through the panel, so it
    // shows what the event loop has already brought up to date.
    QTreeWidget* tree = w.tree();
    for (int k = 1; k <= 1000; ++k)
        store.addScalarVariable(QStringLiteral("k"), k);
    // Added and removed before any refresh, so its mark must not produce a row.
    store.addScalarVariable(QStringLiteral("gone"), 1.0);
    store.removeVariable(QStringLiteral("gone"));
    QCoreApplication::processEvents();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("k"));
    EXPECT_EQ(tree->topLevelItem(0)->text(3), QStringLiteral("1000"));

    // Read before the event loop runs: the reader sees the store.
    store.addScalarVariable(QStringLiteral("k"), 7.0);
    store.addScalarVariable(QStringLiteral("a"), 2.0);
    ASSERT_TRUE(w.itemFor(QStringLiteral("k")));
    EXPECT_EQ(w.itemFor(QStringLiteral("k"))->text(3), QStringLiteral("7"));
    // Looking up k brought the whole tree up to date: the new a is already in its sorted place
    // when read through the saved pointer.
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("a"));
    EXPECT_EQ(w.infoText(), QStringLiteral("Workspace (2 variable(s))"));

    // Cleared with writes still marked: nothing stale comes back.
    store.addScalarVariable(QStringLiteral("b"), 3.0);
    store.clearVariables();
    QCoreApplication::processEvents();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_EQ(w.infoText(), QStringLiteral("Workspace is empty"));
}

// A solver binds its parameters in place under a quiet update and puts the
// workspace back before the update ends, announcing nothing; a row marked
// before the solve must not take the value bound in between, even when the
// event loop runs inside the solve (a Ctrl+C poll does).
TEST(WorkspacePanel, RowsWaitOutAQuietUpdate)
{
    GlobalDisplayFormat::reset();
    WorkspaceStore store;
    NVRWorkspaceViewer w(&store);
    store.addStringVariable(QStringLiteral("t"), QStringLiteral("abc"));  // marked, not yet shown
    {
        WorkspaceStore::QuietScope quiet(&store);
        // Taken after t was written, so it holds the text "abc" and no y.
        const WorkspaceStore::Snapshot before = store.snapshot();
        // Rebinds t to a number while its row is still marked from the text written above.
        store.addScalarVariable(QStringLiteral("t"), 0.25);
        store.addScalarVariable(QStringLiteral("y"), 1.0);
        // The event loop would normally refresh marked rows. While the quiet scope is open it has
        // to leave them alone, or t would show 0.25.
        QCoreApplication::processEvents();
        // The restore has to come before the scope closes, so that whatever refreshes next reads
        // the original values.
        store.restoreSnapshot(before);
    }
    // The mark must still be there after the scope: this lookup is what finally brings the row in,
    // with the text's class and preview.
    QTreeWidgetItem* row = w.itemFor(QStringLiteral("t"));
    ASSERT_TRUE(row);
    // y existed only between the snapshot and the restore, so it must leave no row.
    EXPECT_EQ(w.itemFor(QStringLiteral("y")), nullptr);
    EXPECT_EQ(w.tree()->topLevelItemCount(), 1);
    EXPECT_EQ(row->text(1), NVRWorkspaceViewer::typeText(2));
    EXPECT_EQ(row->text(3), QStringLiteral("\"abc\""));
}
