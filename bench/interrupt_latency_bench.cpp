// How long Ctrl+C takes to stop each built-in. For every name of the
// built-in table (and the element-wise fallback, and the names the Python
// child answers), a few argument shapes are grown (square matrix, row vector,
// a size typed as a number, a handle with a span, a text, a cell row, a system
// with its right-hand side, subscripts with values) until one typed line takes
// at least a second or its size cap is reached. That line is then typed
// again into a real command window (offscreen), Ctrl+C is pressed 0.3 s after
// it starts, and the time from the key to the line's end is printed. Times
// are printed, never judged here: a row over 0.2 s is marked. The Python
// child is Debian's python3 unless NUVREL_PYTHON says otherwise.
//
//   interrupt_latency_bench [--filter=REGEX]
//   interrupt_latency_bench --setup=LINE --line=LINE   (one given line, timed
//                                                      three times after LINE of setup)
//
// Arguments are made once per size before the timed line (x3 = rand(1, n)),
// so the time is the built-in's, not the making of its arguments. The key is
// reckoned pressed at 0.3 s even when the window cannot take it then: a
// built-in that lets no event through holds the key back just as it would
// hold back the user's.
#include "BenchWindow.h"

#include "core/BuiltinTable.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"
#include "python/PythonChannel.h"
#include "ui/NVRConsoleWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr double kSlowSeconds = 1.0;
constexpr int kKeyAtMs = 300;
constexpr double kOverSeconds = 0.2;
// No step is taken whose predicted time passes this.
constexpr double kStepSeconds = 1.6;
// A value of more than this many elements (~1 GB) is never asked for: with
// the copies a call makes, a few GB at most.
constexpr double kElementCap = 1.35e8;
// A name whose search has taken this long is left as not slow.
constexpr double kSearchSeconds = 12.0;
// Values made for the search past this many elements are dropped after each
// name, so that the made values never hold more than a few GB.
constexpr double kKeptElements = 1.8e7;
// A line still running after this long during the search is stopped.
constexpr int kGuardMs = 20000;

// Names left out, with why.
const QList<QPair<QString, QString>>& leftOut()
{
    static const QList<QPair<QString, QString>> names{
        {QStringLiteral("input"), QStringLiteral("opens a dialog that waits for a person")},
        {QStringLiteral("disp"), QStringLiteral("writes its value into the window")},
        {QStringLiteral("fprintf"), QStringLiteral("writes its value into the window")},
        {QStringLiteral("clear"), QStringLiteral("removes the variables the lines are made of")},
        {QStringLiteral("plot"), QStringLiteral("opens a figure")},
        {QStringLiteral("scatter"), QStringLiteral("opens a figure")},
        {QStringLiteral("bar"), QStringLiteral("opens a figure")},
    };
    return names;
}

struct Run {
    double seconds = 0.0;
    bool failed = false;        // ended with an error (interrupted included)
    bool interrupted = false;   // ended with the interrupted message
    QString error;
    double outElements = 0.0;   // of z
};

// Types `line` (which assigns z) with Ctrl+C pressed at `keyAtMs`.
Run typeLine(BenchWindow& w, const QString& line, int keyAtMs)
{
    WorkspaceStore* store = w.console()->store();
    store->removeVariable(QStringLiteral("z"));
    w.console()->clearOutput();
    Run run;
    run.seconds = w.typeWithKeyAt(line, keyAtMs);
    const QString out = w.console()->outputText().trimmed();
    run.interrupted = out.endsWith(NVRExpressionEvaluator::interruptedMessage());
    run.error = out.section(QLatin1Char('\n'), -1).left(100);
    if (store->hasVariable(QStringLiteral("z"))) {
        const WorkspaceVariable z = store->getVariable(QStringLiteral("z"));
        run.outElements = double(z.rows) * double(z.cols);
    } else {
        run.failed = true;
    }
    return run;
}

// One way of growing a call: a row vector, a square matrix, a number, a
// text or a cell row of numbers, each at a ladder of sizes.
enum class Grows { Vector, Matrix, Number, Text, Cell };

struct Shape {
    const char* arguments;  // %1 stands for the grown value
    Grows grows;
};

const QList<Shape>& shapes()
{
    static const QList<Shape> list{
        {"%1", Grows::Matrix},
        {"%1, %1", Grows::Matrix},
        {"%1", Grows::Vector},
        {"%1, %1", Grows::Vector},
        {"%1, 3", Grows::Vector},
        {"%1, %1, %1", Grows::Vector},
        {"%1, %1, %1", Grows::Matrix},
        {"%1", Grows::Number},
        {"%1, %1", Grows::Number},
        {"@(x) sum(x.^2), %1", Grows::Vector},
        {"@(t, y) cos(t), [0 %1], 0", Grows::Number},
        {"@(x) sin(x), 0, %1", Grows::Number},
        {"%1", Grows::Text},
        {"%1, 'ab'", Grows::Text},
        {"%1, 'ab', 'xyz'", Grows::Text},
        {"%1, %1", Grows::Text},
        {"'%f ', %1", Grows::Vector},
        {"%1, 2", Grows::Matrix},
        // A system and its right-hand side.
        {"%1, %1(:, 1)", Grows::Matrix},
        // Subscripts and values, as accumarray takes them.
        {"ceil(%1' * 100), %1'", Grows::Vector},
        {"%1", Grows::Cell},
        {"@(x) x, %1", Grows::Cell},
        {"@(x) x * 2, %1", Grows::Vector},
        {"%1, 'linear'", Grows::Vector},
        {"%1, [], 2", Grows::Vector},
        {"%1, 1, 1", Grows::Matrix},
        {"@sum, %1, ceil(%1 * 10)", Grows::Vector},
    };
    return list;
}

// Sizes double in elements: rows of 1000 up, matrices of side 32 up, numbers 2 up.
constexpr int kLevels = 19;
double levelSize(Grows grows, int level)
{
    switch (grows) {
    case Grows::Vector:
    case Grows::Text:
    case Grows::Cell: return 1000.0 * std::pow(2.0, level);
    case Grows::Matrix: return std::round(32.0 * std::pow(std::sqrt(2.0), level));
    case Grows::Number: return std::pow(2.0, level + 1);
    }
    return 0.0;
}
int levelCount(Grows grows)
{
    return grows == Grows::Number ? 27 : kLevels;
}
// Elements of the grown value (the number for a number: what it asks for).
double levelElements(Grows grows, int level)
{
    const double s = levelSize(grows, level);
    return grows == Grows::Matrix ? s * s : s;
}

QString variableName(Grows grows, int level)
{
    const char* letter = grows == Grows::Vector ? "v"
                         : grows == Grows::Text ? "t"
                         : grows == Grows::Cell ? "c"
                                                : "m";
    return QLatin1String(letter) + QString::number(level);
}

class Arguments {
public:
    explicit Arguments(BenchWindow& w) : m_w(w) {}

    // The text standing for the grown value; makes the variable once.
    QString at(Grows grows, int level)
    {
        const double size = levelSize(grows, level);
        if (grows == Grows::Number)
            return QString::number(size, 'g', 12);
        const QString name = variableName(grows, level);
        if (!m_made.contains(name)) {
            // A text: random letters a to d, so that 'ab' occurs often.
            const char* pattern = grows == Grows::Vector ? "%1 = rand(1, %2);"
                                  : grows == Grows::Text ? "%1 = char(97 + floor(rand(1, %2) * 4));"
                                  : grows == Grows::Cell ? "%1 = num2cell(rand(1, %2));"
                                                         : "%1 = rand(%2);";
            const QString make = QString::fromLatin1(pattern).arg(name).arg(size, 0, 'g', 12);
            m_w.type(make);
            m_made.insert(name, make);
        }
        return name;
    }
    QString making(Grows grows, int level) const
    {
        if (grows == Grows::Number)
            return QString();
        return m_made.value(variableName(grows, level));
    }
    // Drops the large made values (made again when next asked for).
    void forgetLarge()
    {
        for (Grows grows : {Grows::Vector, Grows::Matrix, Grows::Text, Grows::Cell}) {
            for (int level = 0; level < kLevels; ++level) {
                const QString name = variableName(grows, level);
                if (levelElements(grows, level) > kKeptElements && m_made.remove(name))
                    m_w.console()->store()->removeVariable(name);
            }
        }
    }

private:
    BenchWindow& m_w;
    QHash<QString, QString> m_made;
};

// Types `line` during the search, with only the guard's key. A first call
// at a size may pay for fresh memory: a slow line is typed again and keeps
// the faster time. `spent` adds up the search's seconds.
Run searchLine(BenchWindow& w, const QString& line, double* spent)
{
    Run run = typeLine(w, line, kGuardMs);
    *spent += run.seconds;
    if (!run.failed && run.seconds >= kSlowSeconds) {
        const Run again = typeLine(w, line, kGuardMs);
        *spent += again.seconds;
        run.seconds = std::min(run.seconds, again.seconds);
    }
    return run;
}

struct Found {
    QString line;
    QString making;
    double seconds = 0.0;
};

// Whether a shape is worth growing for `name`: it runs at its smallest size.
// Grows it until a line takes kSlowSeconds; false when the caps come first.
// `error` keeps the first failure at the smallest size.
bool grow(BenchWindow& w, Arguments& args, const QString& name, const Shape& shape, Found* found, QString* error,
          double* spent)
{
    double lastT = -1.0, lastE = -1.0, lastOut = -1.0;
    double p = 1.0, q = 1.0;
    int level = 0;
    const int count = levelCount(shape.grows);
    while (level < count) {
        const QString value = args.at(shape.grows, level);
        const QString line = QStringLiteral("z = %1(%2);").arg(name, QString::fromLatin1(shape.arguments).arg(value));
        const Run run = searchLine(w, line, spent);
        const double e = levelElements(shape.grows, level);
        if (run.failed) {
            if (lastT < 0 && error->isEmpty())
                *error = run.error;
            return false;
        }
        if (run.seconds >= kSlowSeconds) {
            *found = Found{line, args.making(shape.grows, level), run.seconds};
            return true;
        }
        // Growth exponents of time and output from the last two sizes.
        if (lastT > 0.01 && run.seconds > 0.01)
            p = std::clamp(std::log(run.seconds / lastT) / std::log(e / lastE), 1.0, 4.0);
        if (lastOut > 0 && run.outElements > 0)
            q = std::max(0.0, std::log(run.outElements / lastOut) / std::log(e / lastE));
        else if (run.outElements > 1)
            q = std::max(0.0, std::log(run.outElements) / std::log(std::max(e, 2.0)));
        else
            q = 0.0;
        lastT = run.seconds;
        lastE = e;
        lastOut = run.outElements;
        int next = level + 1;
        for (int jump = 3; jump >= 1; --jump) {
            const int to = level + jump;
            if (to >= count)
                continue;
            const double ratio = levelElements(shape.grows, to) / e;
            if (std::max(run.seconds, 0.001) * std::pow(ratio, p) <= kStepSeconds) {
                next = to;
                break;
            }
        }
        if (next >= count || *spent > kSearchSeconds)
            return false;
        const double ratio = levelElements(shape.grows, next) / e;
        // A cell holds each element as a value of its own: far fewer of them.
        const double cap = shape.grows == Grows::Cell ? kElementCap / 16 : kElementCap;
        if (shape.grows != Grows::Number && levelElements(shape.grows, next) > cap)
            return false;
        if (std::max(run.outElements, 1.0) * std::pow(ratio, q) > kElementCap)
            return false;
        level = next;
    }
    return false;
}

// What the table's rows add up to, for the lines after it.
struct Summary {
    QStringList notSlow, failing, over;
    int measured = 0;
};

// One name: its shapes grown in turn until one line is slow, then that line
// typed with Ctrl+C and its row printed; a name with no slow line goes to
// the summary's lists.
void measureName(BenchWindow& w, Arguments& args, const QString& name, Summary* summary)
{
    Found found;
    QString error;
    bool slow = false;
    bool ran = false;
    double spent = 0.0;
    for (const Shape& shape : shapes()) {
        QString shapeError;
        slow = grow(w, args, name, shape, &found, &shapeError, &spent);
        ran = ran || shapeError.isEmpty();
        if (error.isEmpty())
            error = shapeError;
        if (slow || spent > kSearchSeconds)
            break;
    }
    if (!slow) {
        if (ran)
            summary->notSlow << name;
        else
            summary->failing << QStringLiteral("%1 (%2)").arg(name, error);
        return;
    }
    const Run run = typeLine(w, found.line, kKeyAtMs);
    const double latency = run.seconds - kKeyAtMs * 1e-3;
    ++summary->measured;
    // A line that ended by itself within the bound (its first run paid
    // for fresh memory) is not late either.
    const bool late = latency > kOverSeconds;
    if (late)
        summary->over << name;
    const QString ended = run.interrupted ? QString()
                          : latency <= 0.0 ? QStringLiteral(" (ended before the key)")
                                           : QStringLiteral(" (ended: %1)").arg(run.error);
    std::printf("%-12s %-46s %9.2f %9.3f  %s%s   %s\n", qPrintable(name), qPrintable(found.line), found.seconds,
                latency, late ? "OVER" : "", qPrintable(ended), qPrintable(found.making));
    std::fflush(stdout);
}

// The table's names, the element-wise fallback's and the names the Python
// child answers.
QStringList allNames()
{
    QStringList names;
    for (const QString& name : BuiltinTable::names() + BuiltinTable::fallbackNames() +
                                   NVRExpressionEvaluator::pythonFunctionNames()) {
        if (!names.contains(name))
            names << name;
    }
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    // Debian's python3 holds numpy, scipy and sympy (the first on PATH may not).
    if (qEnvironmentVariableIsEmpty("NUVREL_PYTHON"))
        qputenv("NUVREL_PYTHON", "/usr/bin/python3");
    QStandardPaths::setTestModeEnabled(true);
    const auto app = BenchWindow::startApplication(argc, argv, QStringLiteral("*.debug=false\n*.warning=false"));
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());

    QRegularExpression filter(QStringLiteral("."));
    QString setup, given;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QStringLiteral("--filter=")))
            filter = QRegularExpression(QStringLiteral("^(?:%1)$").arg(a.mid(9)));
        else if (a.startsWith(QStringLiteral("--setup=")))
            setup = a.mid(8);
        else if (a.startsWith(QStringLiteral("--line=")))
            given = a.mid(7);
    }

    BenchWindow w;
    // As the main window does: the child warms up at once, and while a line
    // waits for it the keys pass, so Ctrl+C reaches the waiting call.
    PythonChannel::shared().startInBackground();
    PythonChannel::setWaitHook([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    if (!given.isEmpty()) {
        if (!setup.isEmpty())
            w.type(setup);
        for (int k = 0; k < 3; ++k) {
            const Run run = typeLine(w, given, kKeyAtMs);
            std::printf("%-46s latency %6.3f s%s\n", qPrintable(given), run.seconds - kKeyAtMs * 1e-3,
                        run.interrupted ? "" : qPrintable(QStringLiteral(" (ended: %1)").arg(run.error)));
            std::fflush(stdout);
        }
        return 0;
    }
    Arguments args(w);
    QHash<QString, QString> skipped;
    for (const auto& s : leftOut())
        skipped.insert(s.first, s.second);

    Summary summary;
    QElapsedTimer total;
    total.start();
    std::printf("%-12s %-46s %9s %9s  %s\n", "name", "line", "alone s", "latency s", "");
    std::fflush(stdout);
    for (const QString& name : allNames()) {
        if (filter.match(name).hasMatch() && !skipped.contains(name)) {
            measureName(w, args, name, &summary);
            args.forgetLarge();
        }
    }
    std::printf("\nSkipped:\n");
    for (const auto& s : leftOut()) {
        if (filter.match(s.first).hasMatch())
            std::printf("  %-12s %s\n", qPrintable(s.first), qPrintable(s.second));
    }
    std::printf("No shape ran (a Python call, or arguments of other kinds):\n  %s\n",
                qPrintable(summary.failing.join(QStringLiteral("\n  "))));
    std::printf("Under %.1f s at every size cap:\n  %s\n", kSlowSeconds, qPrintable(summary.notSlow.join(u' ')));
    std::printf("Over %.1f s: %s\n", kOverSeconds, qPrintable(summary.over.join(u' ')));
    std::printf("Run took %.0f s\n", double(total.elapsed()) / 1000.0);
    std::printf("%lld of %d built-ins over 0.2 s; %lld under %.1f s at every size cap; %lld with no shape\n",
                static_cast<long long>(summary.over.size()), summary.measured,
                static_cast<long long>(summary.notSlow.size()), kSlowSeconds,
                static_cast<long long>(summary.failing.size()));
    return 0;
}
