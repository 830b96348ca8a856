// The text evaluator on arbitrary typed text, with the built-in families
// installed as at start-up (Python is left out: its calls
// fail cleanly here rather than start interpreters).
#include "FuzzDriver.h"
#include "FuzzLanguage.h"

#include "builtins/RegisterBuiltins.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    registerBuiltins();
    nvrfuzz::Target target{"evaluator", nvrfuzz::languageTokens(), [](const QByteArray& input) {
                               WorkspaceStore store;
                               NVRExpressionEvaluator evaluator(&store);
                               // The previous input's interrupt must not stop the set-up.
                               NVRExpressionEvaluator::clearInterrupt();
                               evaluator.evaluate(QStringLiteral("x = [1 2; 3 4]; A = magic(4);"));
                               evaluator.evaluate(QString::fromUtf8(input));
                           }};
    // A legitimate endless loop is stopped the way Ctrl+C stops it.
    target.interrupt = [] { NVRExpressionEvaluator::requestInterrupt(); };
    return nvrfuzz::run(argc, argv, target);
}
