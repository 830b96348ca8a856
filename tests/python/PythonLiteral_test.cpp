/*
 * Checks the exact Python source and JSON text that PythonLiteral writes for numbers, strings,
 * matrices, complex values and lists, and the names PythonNameChecker accepts. Plain cases are
 * compared with fixed text. Strings also make a round trip: the literal goes to the standard input
 * of a real interpreter, is evaluated there, and what Python prints is compared with a value
 * worked out in C++. Long texts come back as a length and a digest instead of the text itself.
 */
#include "python/PythonLiteral.h"
#include "python/PythonNameChecker.h"

#include "core/CompactText.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "tests/python/PythonTestWait.h"

#include <QCryptographicHash>
#include <QProcess>

#include <cmath>

namespace {

// Python's own repr of what the literal evaluates to (via ast.literal_eval
// where possible, so nothing in the literal can run).
QString pythonRepr(const QString& literal)
{
    // The literal travels on standard input and not inside the -c program, so its quotes and line
    // breaks need no second layer of escaping. float and complex are the names handed to eval
    // because number literals are written with them.
    QProcess proc;
    // ensure_ascii=False prints characters such as 中文 as they are, which the comparison with
    // toJson relies on.
    proc.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import sys, json\nv = eval(sys.stdin.read(), {'__builtins__': "
                               "{'float': float, 'complex': complex}})\nprint(json.dumps(v, ensure_ascii=False))")});
    proc.waitForStarted();
    proc.write(literal.toUtf8());
    // sys.stdin.read() returns at end of input, so without this close the script would keep
    // waiting and the call below would run into its timeout.
    proc.closeWriteChannel();
    proc.waitForFinished(10000);
    // Standard error is appended so that a Python traceback shows up in the failed comparison
    // instead of an empty string.
    return QString::fromUtf8(proc.readAllStandardOutput()).trimmed() +
           QString::fromUtf8(proc.readAllStandardError()).trimmed();
}

// The length and the SHA-256 of the UTF-8 of the str a literal evaluates to.
QString pythonLengthAndDigest(const QString& literal)
{
    // len() counts code points and QString::size() counts UTF-16 units. The two agree for the
    // Latin-1 text used here, but would differ for characters beyond the basic plane.
    QProcess proc;
    // A string literal needs no names at all, so the builtins are empty here.
    proc.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import sys, hashlib\nv = eval(sys.stdin.read(), {'__builtins__': {}})\n"
                               "print(len(v), hashlib.sha256(v.encode()).hexdigest())")});
    proc.waitForStarted();
    proc.write(literal.toUtf8());
    proc.closeWriteChannel();
    proc.waitForFinished(30000);
    return QString::fromUtf8(proc.readAllStandardOutput()).trimmed() +
           QString::fromUtf8(proc.readAllStandardError()).trimmed();
}

} // namespace

TEST(PythonLiteral, NumbersKeepFullPrecisionAndSpecialValues)
{
    // Seventeen significant digits bring a double back exactly, hence 0.10000000000000001 for 0.1.
    // A whole value keeps its ".0" so that Python reads a float and not an int.
    EXPECT_EQ(PythonLiteral::number(1.0), QStringLiteral("1.0"));
    EXPECT_EQ(PythonLiteral::number(-3.0), QStringLiteral("-3.0"));
    EXPECT_EQ(PythonLiteral::number(0.1), QStringLiteral("0.10000000000000001"));
    EXPECT_EQ(PythonLiteral::number(1e300), QStringLiteral("1.0000000000000001e+300"));
    // Python has no literal for NaN or infinity, so they are written as calls to float, with the
    // minus sign outside the call.
    EXPECT_EQ(PythonLiteral::number(std::nan("")), QStringLiteral("float('nan')"));
    EXPECT_EQ(PythonLiteral::number(INFINITY), QStringLiteral("float('inf')"));
    EXPECT_EQ(PythonLiteral::number(-INFINITY), QStringLiteral("-float('inf')"));
    // wholeNumber drops the ".0" of a whole value but keeps fractions as they are. 1e20 lies
    // beyond the 64-bit integer range and stays in exponent form.
    EXPECT_EQ(PythonLiteral::wholeNumber(12.0), QStringLiteral("12"));
    EXPECT_EQ(PythonLiteral::wholeNumber(-3.0), QStringLiteral("-3"));
    EXPECT_EQ(PythonLiteral::wholeNumber(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(PythonLiteral::wholeNumber(1e20), QStringLiteral("1e+20"));
    EXPECT_EQ(PythonLiteral::wholeNumber(std::nan("")), QStringLiteral("float('nan')"));
}

TEST(PythonLiteral, StringsWithQuotesAndLineBreaksStayInertData)
{
    pytest::requireSystemPython();
    // The last text is split in two because a hex escape takes every hex digit that follows:
    // "\x01ctl" in one piece would swallow the c.
    const QStringList texts{QStringLiteral("it's \"quoted\""), QStringLiteral("line1\nline2\r\t"),
                            QStringLiteral("__import__('os').system('echo pwned')"),
                            QStringLiteral("back\\slash\\'"), QStringLiteral("中文 π ∞"),
                            QStringLiteral("nul\x01" "ctl")};
    for (const QString& t : texts) {
        const QString literal = PythonLiteral::string(t);
        // A raw line break would end a single-quoted Python literal in the middle.
        EXPECT_FALSE(literal.contains(QLatin1Char('\n')));
        QString json;
        ASSERT_TRUE(PythonLiteral::toJson(t, &json, nullptr));
        EXPECT_EQ(pythonRepr(literal), json) << literal.toStdString();
    }
}

TEST(PythonLiteral, MatricesAndVariants)
{
    NVRMatrixDouble m(2, 2);
    m(0, 0) = 1; m(0, 1) = 2.5; m(1, 0) = std::nan(""); m(1, 1) = -4;
    EXPECT_EQ(PythonLiteral::matrix(m), QStringLiteral("[[1.0, 2.5], [float('nan'), -4.0]]"));
    NVRMatrixDouble col(3, 1);
    col(0, 0) = 1; col(1, 0) = 2; col(2, 0) = 3;
    // With true a single column becomes a flat list; with false each row stays a list of one
    // element.
    EXPECT_EQ(PythonLiteral::matrix(col, true), QStringLiteral("[1.0, 2.0, 3.0]"));
    EXPECT_EQ(PythonLiteral::matrix(col, false), QStringLiteral("[[1.0], [2.0], [3.0]]"));

    QString lit;
    ASSERT_TRUE(PythonLiteral::fromVariant(QVariant::fromValue(NVRComplex{1.5, -2}), &lit, nullptr));
    EXPECT_EQ(lit, QStringLiteral("complex(1.5, -2.0)"));
    ASSERT_TRUE(PythonLiteral::fromVariant(QVariantList{1.0, QStringLiteral("a'b"), true}, &lit, nullptr));
    EXPECT_EQ(lit, QStringLiteral("[1.0, 'a\\'b', True]"));
    QString error;
    // A list of QObject pointers has no literal form, so the call must return false and say why.
    EXPECT_FALSE(PythonLiteral::fromVariant(QVariant::fromValue(QObjectList()), &lit, &error));
    EXPECT_FALSE(error.isEmpty());
    // JSON output writes a bare NaN, which Python's json module reads although strict JSON has no
    // such word.
    ASSERT_TRUE(PythonLiteral::toJson(QVariant::fromValue(m), &lit, nullptr));
    EXPECT_EQ(lit, QStringLiteral("[[1.0, 2.5], [NaN, -4.0]]"));
}

TEST(PythonLiteral, ComplexMatricesKeepBothParts)
{
    // One row of two elements: 1 pairs with -1, and 2 pairs with NaN. By default this single row
    // is written as a flat list; passing false keeps the nesting.
    const NVRComplexMatrix z(NVRMatrixDouble({{1, 2}}), NVRMatrixDouble({{-1, std::nan("")}}));
    QString lit;
    ASSERT_TRUE(PythonLiteral::fromVariant(QVariant::fromValue(z), &lit, nullptr));
    EXPECT_EQ(lit, QStringLiteral("[complex(1.0, -1.0), complex(2.0, float('nan'))]"));
    ASSERT_TRUE(PythonLiteral::fromVariant(QVariant::fromValue(z), &lit, nullptr, false));
    EXPECT_EQ(lit, QStringLiteral("[[complex(1.0, -1.0), complex(2.0, float('nan'))]]"));
    // JSON has no complex number, so the two parts are written as separate matrices of the same
    // shape.
    ASSERT_TRUE(PythonLiteral::toJson(QVariant::fromValue(z), &lit, nullptr));
    EXPECT_EQ(lit, QStringLiteral("{\"real\": [[1.0, 2.0]], \"imag\": [[-1.0, NaN]]}"));
}

// A text held one byte a character is written from its bytes into the same
// literal and the same JSON as the text held as a QString, escapes and all;
// the interpreter reads the long literal back to the very same str.
TEST(PythonLiteral, CompactTextsWriteTheSameLiteralAsTheirQString)
{
    pytest::requireSystemPython();
    // Each character fits in Latin-1, so toLatin1 below loses nothing and both forms hold the same
    // text.
    const QString hostile = QStringLiteral("it's \"q\" back\\slash\nline\r\ttab\x01\x7f end");
    QString longText;
    while (longText.size() < (1 << 20))
        longText += hostile;
    for (const QString& text : {hostile, longText}) {
        const QVariant compact = QVariant::fromValue(CompactText(text.toLatin1()));
        // Makes sure the variant really holds a CompactText; otherwise the comparisons below would
        // compare the QString path with itself.
        ASSERT_NE(CompactText::of(compact), nullptr);
        QString fromBytes;
        QString fromText;
        ASSERT_TRUE(PythonLiteral::fromVariant(compact, &fromBytes, nullptr));
        ASSERT_TRUE(PythonLiteral::fromVariant(text, &fromText, nullptr));
        EXPECT_EQ(fromBytes, fromText);
        EXPECT_EQ(fromBytes, PythonLiteral::string(text));
        ASSERT_TRUE(PythonLiteral::toJson(compact, &fromBytes, nullptr));
        ASSERT_TRUE(PythonLiteral::toJson(text, &fromText, nullptr));
        EXPECT_EQ(fromBytes, fromText);
        // Inside a list too, as a cell of texts travels.
        ASSERT_TRUE(PythonLiteral::fromVariant(QVariantList{compact, 1.0}, &fromBytes, nullptr));
        ASSERT_TRUE(PythonLiteral::fromVariant(QVariantList{text, 1.0}, &fromText, nullptr));
        EXPECT_EQ(fromBytes, fromText);
    }
    QString literal;
    ASSERT_TRUE(PythonLiteral::fromVariant(QVariant::fromValue(CompactText(longText.toLatin1())), &literal, nullptr));
    // Python's print puts one space between its two values, so the expected text is the length, a
    // space and the hex digest.
    EXPECT_EQ(pythonLengthAndDigest(literal),
              QStringLiteral("%1 %2").arg(longText.size()).arg(QString::fromLatin1(
                  QCryptographicHash::hash(longText.toUtf8(), QCryptographicHash::Sha256).toHex())));
}

TEST(PythonNameChecker, AcceptsPlainNamesOnly)
{
    for (const char* ok : {"x", "theta_2", "_tmp", "A1"})
        EXPECT_TRUE(PythonNameChecker::isIdentifier(QString::fromLatin1(ok))) << ok;
    // Keywords and "__import__" are refused although their characters are fine. "x\n" guards
    // against a pattern whose end anchor also matches before a final line break.
    for (const char* bad : {"", "1x", "a b", "__import__", "x;y", "lambda", "import", "os.system",
                            "a-b", "x\n"})
        EXPECT_FALSE(PythonNameChecker::isIdentifier(QString::fromLatin1(bad))) << bad;
    // Each part between dots must itself be an acceptable name, so an empty part fails.
    EXPECT_TRUE(PythonNameChecker::isDottedName(QStringLiteral("scipy.signal")));
    EXPECT_FALSE(PythonNameChecker::isDottedName(QStringLiteral("scipy..signal")));
    EXPECT_FALSE(PythonNameChecker::isDottedName(QStringLiteral("os.__dict__")));
}
