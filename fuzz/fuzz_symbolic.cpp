// The symbolic engine on arbitrary formula text, with the real interpreter
// and SymPy. Text is data: whatever an input holds, the engine must answer
// it (a result or an error) and afterwards still differentiate x^2 as before,
// so no input can stop, replace or reprogram the interpreter's exchange.
#include "FuzzDriver.h"

#include "python/SymbolicEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

QString reference()
{
    return SymbolicEngine::instance().diff(QStringLiteral("x^2"), QStringLiteral("x"));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("NUVREL_PYTHON"))
        qputenv("NUVREL_PYTHON", "/usr/bin/python3");
    if (!SymbolicEngine::instance().initialize()) {
        std::fprintf(stderr, "SymPy is not available: %s\n", qPrintable(SymbolicEngine::instance().lastError()));
        return 1;
    }
    const QString expected = reference();
    std::fprintf(stderr, "reference: %s\n", qPrintable(expected));
    const QString canary = QDir::temp().filePath(QStringLiteral("nuvrel_fuzz_canary"));
    QFile::remove(canary);
    const QStringList tokens = {
        QStringLiteral("x"), QStringLiteral("sin("), QStringLiteral(")"), QStringLiteral("^"), QStringLiteral("**"),
        QStringLiteral("exit()"), QStringLiteral("quit()"), QStringLiteral("breakpoint()"), QStringLiteral("input()"),
        QStringLiteral("print(1)"), QStringLiteral("globals()"), QStringLiteral("vars()"), QStringLiteral("eval("),
        QStringLiteral("exec("), QStringLiteral("open("), QStringLiteral("getattr("), QStringLiteral("compile("),
        QStringLiteral("lambda x: x"), QStringLiteral("[x for x in range(9**9)]"), QStringLiteral("9**9**9"),
        QStringLiteral("Symbol"), QStringLiteral("sympify"), QStringLiteral("S"), QStringLiteral("Function"),
        QStringLiteral(";"), QStringLiteral("\n"), QStringLiteral("'"), QStringLiteral("_"), QStringLiteral("."),
        QStringLiteral("π"), QStringLiteral("∞"), QStringLiteral("e"), QStringLiteral("x = "), QStringLiteral(", "),
        QStringLiteral("(") + canary + QStringLiteral(")")};
    nvrfuzz::Target target{"symbolic", tokens, [&](const QByteArray& input) {
                               SymbolicEngine::instance().simplify(QString::fromUtf8(input));
                               const QString after = reference();
                               if (after != expected || QFileInfo::exists(canary)) {
                                   std::fprintf(stderr, "the engine changed: %s\n", qPrintable(after));
                                   std::abort();
                               }
                           }};
    return nvrfuzz::run(argc, argv, target);
}
