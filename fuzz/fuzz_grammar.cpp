// The grammar path (parse and evaluate) on arbitrary text.
#include "FuzzDriver.h"
#include "FuzzLanguage.h"

#include "builtins/RegisterBuiltins.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"
#include "language/LanguageHooks.h"
#include "language/NVRMatlabEvaluator.h"

#include <QCoreApplication>
#include <QVariant>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    registerBuiltins();
    LanguageHooks::install();
    nvrfuzz::Target target{"grammar", nvrfuzz::languageTokens(), [](const QByteArray& input) {
                               WorkspaceStore store;
                               NVRMatlabEvaluator evaluator;
                               evaluator.setWorkspace(&store);
                               NVRExpressionEvaluator::clearInterrupt();
                               QVariant result;
                               QString error;
                               evaluator.evaluate(QString::fromUtf8(input), result, error);
                           }};
    target.interrupt = [] { NVRExpressionEvaluator::requestInterrupt(); };
    return nvrfuzz::run(argc, argv, target);
}
