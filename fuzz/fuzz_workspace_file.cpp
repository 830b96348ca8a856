// The workspace file reader on arbitrary bytes. A file it accepts must store
// into a workspace and write back into a file that reads the same way.
#include "FuzzDriver.h"

#include "core/WorkspaceStore.h"
#include "commands/files/WorkspaceFile.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
    std::abort();
}

QStringList names(const WorkspaceFile::Contents& contents)
{
    QStringList out;
    for (const WorkspaceFile::Variable& v : contents.variables)
        out << v.name + QLatin1Char('/') + QString::number(int(v.type));
    out.sort();
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList tokens = {
        QStringLiteral("{\"version\": \"1.0\", \"created\": \"2026-01-01T00:00:00\", \"variables\": {"),
        QStringLiteral("\"x\": {\"type\": \"float\", \"data\": 1.5}"),
        QStringLiteral("\"m\": {\"type\": \"ndarray\", \"rows\": 2, \"cols\": 1, \"data\": [1, 2]}"),
        QStringLiteral("\"z\": {\"type\": \"complex\", \"data\": [1, -2]}"),
        QStringLiteral("\"s\": {\"type\": \"str\", \"data\": \"a\"}"),
        QStringLiteral("\"k\": {\"type\": \"int\", \"data\": 9007199254740993}"),
        QStringLiteral("\"b\": {\"type\": \"bool\", \"data\": true}"),
        QStringLiteral("\"f\": {\"type\": \"function_handle\", \"data\": \"@(x) a*x\", \"code\": \"@(x) (2)*x\"}"),
        QStringLiteral("\"captured\": {\"a\": {\"type\": \"float\", \"data\": 2}}"),
        QStringLiteral("\"NaN\""), QStringLiteral("\"-Inf\""), QStringLiteral("1e309"), QStringLiteral("-0"),
        QStringLiteral("}}"), QStringLiteral(","), QStringLiteral("["), QStringLiteral("]"), QStringLiteral("null"),
        QStringLiteral("\"rows\": 100000000"), QStringLiteral("\"for\""), QStringLiteral("\"é\"")};
    nvrfuzz::Target target{"workspace_file", tokens, [](const QByteArray& input) {
                               WorkspaceFile::Contents first;
                               QString error;
                               if (WorkspaceFile::fromJson(input, &first, &error) != WorkspaceFile::ReadError::None)
                                   return;
                               WorkspaceStore store;
                               WorkspaceFile::store(&store, first, true);
                               QStringList skipped;
                               const QByteArray again = WorkspaceFile::encode(&store, QDateTime(), &skipped);
                               if (!skipped.isEmpty())
                                   fail("an accepted file could not be written back", skipped.join(QLatin1Char(' ')));
                               WorkspaceFile::Contents second;
                               if (WorkspaceFile::fromJson(again, &second, &error) != WorkspaceFile::ReadError::None)
                                   fail("a written file was refused", error);
                               if (names(first) != names(second))
                                   fail("variables changed on the way round", names(second).join(u' '));
                           }};
    return nvrfuzz::run(argc, argv, target);
}
