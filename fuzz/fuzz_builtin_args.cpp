// Every built-in of the name table called with argument lists drawn from the
// shapes that break kernels: empty, 1x1, 1xn and nx1 (n = 1, 2, primes,
// 10^6), NaN/Inf/-0, complex, logical, text, huge sizes, handles, and too
// few or too many arguments; and every operator, binary and unary, on the
// same shapes, alone and in typed expressions of several operators and
// calls. Each call is typed through a console session as
// the user types it; the driver counts a crash, more than its CPU time-out
// in one call, or memory past its limit as a failure. Seeds and findings are
// typed lines (fuzz/corpus/builtin_args/).
//
// The interpreter child is left out (NUVREL_PYTHON=/bin/false unless set):
// calls that need it fail at once, so the run stays on our own kernels.
// NUVREL_FUZZ_SKIP="name name" leaves names out of the generator while a
// finding waits for its mend.
#include "FuzzDriver.h"
#include "FuzzLanguage.h"

#include "app/NVRHooks.h"
#include "commands/session/ConsoleDisplay.h"
#include "commands/session/ConsoleSession.h"
#include "core/BuiltinTable.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

// Output is dropped: the calls are what is under test.
class DropDisplay : public ConsoleDisplay
{
public:
    void appendOutput(const QString&) override { ++m_lines; }
    void appendColoredText(const QString&, const QColor&, int) override {}
    void appendError(const QString&) override {}
    void clearOutput() override { m_lines = 0; }
    int lineCount() const override { return m_lines; }
    bool requestPython(const QString&) override { return false; }

private:
    int m_lines = 0;
};

// Names a session cannot answer without a person (a modal dialog).
const QSet<QString>& neverCalled()
{
    static const QSet<QString> names{QStringLiteral("input")};
    return names;
}

QStringList calledNames()
{
    QSet<QString> skip = neverCalled();
    for (const QString& name : qEnvironmentVariable("NUVREL_FUZZ_SKIP").split(QLatin1Char(' '), Qt::SkipEmptyParts))
        skip.insert(name);
    QStringList names;
    for (const QString& name : BuiltinTable::names() + BuiltinTable::fallbackNames()) {
        if (!skip.contains(name) && !names.contains(name))
            names << name;
    }
    return names;
}

struct ArgumentShapes {
    QStringList small;   // cheap values of every kind
    QStringList large;   // 10^6 elements: drawn rarely
};

QStringList lengthsOf(const char* pattern, std::initializer_list<int> lengths)
{
    QStringList out;
    for (int n : lengths)
        out << QString::fromLatin1(pattern).arg(n);
    return out;
}

ArgumentShapes shapes()
{
    ArgumentShapes s;
    // Empty values.
    s.small << QStringLiteral("[]") << QStringLiteral("zeros(0,3)") << QStringLiteral("zeros(3,0)")
            << QStringLiteral("ones(1,0)") << QStringLiteral("''") << QStringLiteral("{}");
    // Scalars, the awkward ones included.
    s.small << QStringLiteral("0") << QStringLiteral("1") << QStringLiteral("-1") << QStringLiteral("2")
            << QStringLiteral("3") << QStringLiteral("7") << QStringLiteral("0.5") << QStringLiteral("-0")
            << QStringLiteral("NaN") << QStringLiteral("Inf") << QStringLiteral("-Inf") << QStringLiteral("eps")
            << QStringLiteral("1e-320") << QStringLiteral("realmax") << QStringLiteral("1+2i")
            << QStringLiteral("-3i") << QStringLiteral("true") << QStringLiteral("false")
            << QStringLiteral("int32(5)") << QStringLiteral("int32(-7)");
    // Rows and columns of length 1, 2 and primes.
    s.small << lengthsOf("1:%1", {1, 2, 3, 5, 7, 13, 101}) << lengthsOf("(1:%1)'", {1, 2, 3, 5, 7, 13})
            << lengthsOf("rand(1,%1)", {1, 2, 3, 7, 31}) << lengthsOf("rand(%1,1)", {1, 2, 5, 31})
            << lengthsOf("linspace(-1,1,%1)", {2, 3, 17});
    // Non-finite, signed zero, complex and logical vectors.
    s.small << QStringLiteral("[1 NaN 3]") << QStringLiteral("[NaN NaN]") << QStringLiteral("[Inf -Inf 0]")
            << QStringLiteral("[-0 0 -0]") << QStringLiteral("[1+2i 3-4i]") << QStringLiteral("(1:7)*1i")
            << QStringLiteral("[true false true]") << QStringLiteral("rand(1,5) > 0.5")
            << QStringLiteral("[1; NaN; Inf]") << QStringLiteral("[2 3 5 7 11 13]");
    // Matrices: square, wide, tall, singular, non-finite, complex.
    s.small << QStringLiteral("magic(4)") << QStringLiteral("rand(3)") << QStringLiteral("eye(2)")
            << QStringLiteral("[1 2; 3 4]") << QStringLiteral("[1 2; 2 4]") << QStringLiteral("ones(2,3)")
            << QStringLiteral("rand(5,2)") << QStringLiteral("zeros(4)") << QStringLiteral("nan(3)")
            << QStringLiteral("hilb(6)") << QStringLiteral("rand(30)") << QStringLiteral("[1 2; 3 4]*1i")
            << QStringLiteral("rand(3)+1i*rand(3)") << QStringLiteral("logical(eye(3))")
            << QStringLiteral("[Inf 1; 1 NaN]");
    // Text.
    s.small << QStringLiteral("'abc'") << QStringLiteral("\"abc\"") << QStringLiteral("'%d,'")
            << QStringLiteral("'x^2+1'") << QStringLiteral("'fro'") << QStringLiteral("'econ'")
            << QStringLiteral("'descend'") << QStringLiteral("'rows'") << QStringLiteral("'omitnan'")
            << QStringLiteral("'same'") << QStringLiteral("'all'") << QStringLiteral("'linear'")
            << QStringLiteral("'中文'") << QStringLiteral("'%s%s%s%n'");
    // Huge sizes and magnitudes: allocations that must be refused up front.
    s.small << QStringLiteral("1e10") << QStringLiteral("1e308") << QStringLiteral("2^31")
            << QStringLiteral("-2^31") << QStringLiteral("2^53") << QStringLiteral("1e15")
            << QStringLiteral("1e6") << QStringLiteral("-1e6") << QStringLiteral("100000");
    // Handles and cells.
    s.small << QStringLiteral("@sin") << QStringLiteral("@(x) x.^2 - 2") << QStringLiteral("@(x) sum(x.^2)")
            << QStringLiteral("@(x, y) x + y") << QStringLiteral("{1, 'a'}");
    s.large << QStringLiteral("1:1e6") << QStringLiteral("(1:1e6)'") << QStringLiteral("rand(1,1000003)")
            << QStringLiteral("zeros(1e6,1)") << QStringLiteral("ones(1000,1000)");
    return s;
}

const QStringList& binaryOperators()
{
    static const QStringList ops{QStringLiteral("+"),  QStringLiteral("-"),   QStringLiteral("*"),
                                 QStringLiteral("/"),  QStringLiteral("\\"), QStringLiteral(".*"),
                                 QStringLiteral("./"), QStringLiteral(".\\"), QStringLiteral("^"),
                                 QStringLiteral(".^"), QStringLiteral("=="),  QStringLiteral("~="),
                                 QStringLiteral("<"),  QStringLiteral("<="),  QStringLiteral(">"),
                                 QStringLiteral(">="), QStringLiteral("&"),   QStringLiteral("|"),
                                 QStringLiteral("&&"), QStringLiteral("||")};
    return ops;
}

class LineGenerator
{
public:
    LineGenerator() : m_names(calledNames()), m_shapes(shapes()) {}

    QByteArray operator()(std::mt19937& rng)
    {
        if (pick(rng, 10) < 3)
            return operatorLine(rng);
        return callLine(rng);
    }

private:
    // An operand: mostly a shape, now and then a parenthesised operation
    // or a call of a built-in on one, up to `depth` levels.
    QString operand(std::mt19937& rng, int depth)
    {
        const int kind = depth > 0 ? pick(rng, 10) : 0;
        if (kind == 8)
            return QLatin1Char('(') + operation(rng, depth - 1) + QLatin1Char(')');
        if (kind == 9)
            return m_names[pick(rng, m_names.size())] + QLatin1Char('(') + operation(rng, depth - 1)
                   + QLatin1Char(')');
        if (pick(rng, 1000) < 5)
            return m_shapes.large[pick(rng, m_shapes.large.size())];
        return QLatin1Char('(') + m_shapes.small[pick(rng, m_shapes.small.size())] + QLatin1Char(')');
    }

    // a op b, -a, ~a, a' or a.'.
    QString operation(std::mt19937& rng, int depth)
    {
        switch (pick(rng, 8)) {
        case 0: return QLatin1Char('-') + operand(rng, depth);
        case 1: return QLatin1Char('~') + operand(rng, depth);
        case 2: return operand(rng, depth) + QLatin1Char('\'');
        case 3: return operand(rng, depth) + QStringLiteral(".'");
        default: break;
        }
        const QStringList& ops = binaryOperators();
        return operand(rng, depth) + QLatin1Char(' ') + ops[pick(rng, ops.size())] + QLatin1Char(' ')
               + operand(rng, depth);
    }

    QByteArray operatorLine(std::mt19937& rng)
    {
        QString line = operation(rng, pick(rng, 3));
        if (pick(rng, 2) == 0)
            line = QStringLiteral("r = ") + line;
        if (pick(rng, 100) < 70)
            line += QLatin1Char(';');
        return line.toUtf8();
    }

    QByteArray callLine(std::mt19937& rng)
    {
        const QString& name = m_names[pick(rng, m_names.size())];
        // Mostly 1 to 3 arguments; none and four test the counts.
        static const int counts[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 4};
        const int count = counts[pick(rng, 10)];
        QStringList args;
        bool large = false;
        for (int i = 0; i < count; ++i) {
            if (pick(rng, 100) < 2) {
                args << m_shapes.large[pick(rng, m_shapes.large.size())];
                large = true;
            } else {
                args << m_shapes.small[pick(rng, m_shapes.small.size())];
            }
        }
        QString line = name;
        if (count > 0 || pick(rng, 2) == 0)
            line += QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
        const int outputs = pick(rng, 10);
        if (outputs == 0)
            line = QStringLiteral("[a, b] = ") + line;
        else if (outputs == 1)
            line = QStringLiteral("[a, b, c] = ") + line;
        // Printed too, while the value is small: printing is a kernel as well.
        if (large || pick(rng, 100) < 70)
            line += QLatin1Char(';');
        return line.toUtf8();
    }

    static int pick(std::mt19937& rng, qsizetype n)
    {
        return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, int(n) - 1)(rng);
    }

    QStringList m_names;
    ArgumentShapes m_shapes;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("NUVREL_PYTHON"))
        qputenv("NUVREL_PYTHON", "/bin/false");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    NVRHooks::installAll();
    // Files the calls write land in a folder of their own.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());

    WorkspaceStore store;
    DropDisplay display;
    auto freshSession = [&] {
        auto session = std::make_unique<ConsoleSession>(&display);
        session->setWorkspace(&store);
        return session;
    };
    std::unique_ptr<ConsoleSession> session = freshSession();
    nvrfuzz::Target target{"builtin_args", nvrfuzz::languageTokens(), [&](const QByteArray& input) {
                               store.clearVariables();
                               NVRExpressionEvaluator::clearInterrupt();
                               session->runTypedLine(QString::fromUtf8(input));
                               // A line that opens a block would hold every
                               // later line unrun until an 'end': each input
                               // starts in a session of its own instead.
                               if (session->awaitsEnd())
                                   session = freshSession();
                           }};
    // A long call is asked to stop as Ctrl+C asks it; one that does not
    // stop within the CPU time-out is a finding.
    target.interrupt = [] { NVRExpressionEvaluator::requestInterrupt(); };
    LineGenerator generator;
    target.generate = [&generator](std::mt19937& rng) { return generator(rng); };
    // A 10^6-element argument beside a second size or vector legitimately
    // asks for answers of 10^7 to 10^8 elements (repmat(zeros(1e6,1), 7),
    // hankel(rand(31,1), zeros(1e6,1))): merely writing them takes seconds.
    // Lines with a number of 1000 or more (a 10^6-element shape, or one a
    // mutation grew, ones(1000,13000)) get 10 s of CPU; a kernel that hangs
    // on them (hours) is still found, and every other line keeps 2 s.
    target.timeoutFor = [](const QByteArray& input) {
        static const QRegularExpression number(QStringLiteral("(\\d+(?:\\.\\d*)?(?:[eE]\\+?\\d+)?)"));
        auto it = number.globalMatch(QString::fromUtf8(input));
        while (it.hasNext()) {
            if (it.next().captured(1).toDouble() >= 1000)
                return 10000;
        }
        return 0;
    };
    return nvrfuzz::run(argc, argv, target);
}
