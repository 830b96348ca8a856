// A text read as one number gives what QString::toDouble gives, value and
// ok alike, over generated texts of number characters, spaces, the letters
// of inf and nan and others; a long text that is no number is refused
// without Qt's walk over it, and Ctrl+C stops the scan of a long one.
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/TextNumber.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cstring>

namespace {

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void expectAsQt(const QString& text)
{
    bool qtOk = false;
    const double qt = text.toDouble(&qtOk);
    bool ok = !qtOk;
    const double x = TextNumber::read(text, &ok);
    EXPECT_TRUE(sameBits(x, qt) || (x != x && qt != qt)) << text.left(60).toStdString() << ": " << x << " vs " << qt;
    EXPECT_EQ(ok, qtOk) << text.left(60).toStdString();
    if (qtOk) {
        EXPECT_TRUE(TextNumber::mayBeNumber(text)) << text.left(60).toStdString();
    }
}

QString randomText(QRandomGenerator& g, const QString& alphabet, int length)
{
    QString s;
    for (int k = 0; k < length; ++k)
        s += alphabet.at(int(g.bounded(alphabet.size())));
    return s;
}

TEST(TextNumber, ReadsAsQtOnGeneratedTexts)
{
    QRandomGenerator g(5);
    // Number characters weigh most, so many texts are numbers.
    const QString numbers = QStringLiteral("0123456789012345.e+-E\u2212");
    const QString all = numbers + QStringLiteral("infaNIFA  \t\u00a0\u3000,xb\u0661\u00e9");
    for (int trial = 0; trial < 40000; ++trial) {
        const QString& alphabet = trial % 3 == 0 ? all : numbers;
        expectAsQt(randomText(g, alphabet, int(g.bounded(12))));
    }
}

TEST(TextNumber, ReadsTheFormsOfInfAndNaNAsQt)
{
    const char* const forms[] = {"inf", "INF", "+inf", "-Inf", "\u2212inf", "nan", "NaN", "+nan", "-nan", "infinity",
                                 " inf ", "\tnan\n", "in f", "infa", "ninf", "nanx", "i", "a", "", " ", "inf1", "1inf"};
    for (const char* f : forms)
        expectAsQt(QString::fromUtf8(f));
}

// Long texts on both sides of every rule: the letters, the spaces around,
// characters no number has, and long runs of digits Qt reads all of.
TEST(TextNumber, ReadsLongTextsAsQt)
{
    const QString digits(300000, QLatin1Char('0'));
    const QStringList texts{QString(200000, QLatin1Char('a')),
                            QString(200000, QLatin1Char(' ')) + QStringLiteral("inf") + QString(1000, QLatin1Char(' ')),
                            QString(200000, QLatin1Char(' ')) + QStringLiteral("12"),
                            digits + QStringLiteral("5"),
                            QStringLiteral("1.") + digits,
                            QStringLiteral("0.") + digits + QStringLiteral("1"),
                            digits + QStringLiteral("x"),
                            QStringLiteral("x") + digits,
                            digits + QStringLiteral("inf"),
                            QString(100000, QLatin1Char('b')) + QStringLiteral("1")};
    for (const QString& t : texts)
        expectAsQt(t);
}

TEST(TextNumber, LongTextOfNoNumberIsRefusedAtOnce)
{
    const QString text = QStringLiteral("abcd").repeated(4000000);
    EXPECT_FALSE(TextNumber::mayBeNumber(text));
    bool ok = true;
    EXPECT_EQ(TextNumber::read(text, &ok), 0.0);
    EXPECT_FALSE(ok);
}

TEST(TextNumber, ExtraCharactersMayStand)
{
    EXPECT_FALSE(TextNumber::mayBeNumber(u"1,234"));
    EXPECT_TRUE(TextNumber::mayBeNumber(u"1,234", u','));
    EXPECT_TRUE(TextNumber::mayBeNumber(u" -1,234,567.5e3 ", u','));
    EXPECT_FALSE(TextNumber::mayBeNumber(u"1,234;", u','));
    // A letter among more than four characters that are no space.
    EXPECT_TRUE(TextNumber::mayBeNumber(u"  -inf  "));
    EXPECT_FALSE(TextNumber::mayBeNumber(u"-inf,", u','));
}

TEST(TextNumber, ControlCStopsTheScanOfALongText)
{
    const QString text(50000000, QLatin1Char('7'));
    NVRExpressionEvaluator::requestInterrupt();
    EXPECT_THROW(TextNumber::mayBeNumber(text), InterruptPoll::Stopped);
    EXPECT_THROW(TextNumber::read(text), InterruptPoll::Stopped);
    NVRExpressionEvaluator::clearInterrupt();
}

}  // namespace
