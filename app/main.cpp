/*
 * Parses the command line, answers help and version requests itself and leaves the rest to one of
 * the two run functions, whose result becomes the exit code. The hooks are in place before parsing
 * starts.
 */
#include "base/NVRAppInfo.h"
#include "base/LogCategories.h"
#include "app/HugePageMemory.h"
#include "app/NVRCommandLineParser.h"
#include "app/NVRHooks.h"
#include "app/NVRStartup.h"

#include <QDebug>
#include <QStringList>

#include <cstdio>

namespace {

void printLine(const QString& text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    HugePageMemory::restartWithHugePages(argv);
    NVRHooks::installAll();
    QStringList arguments;
    // Converted by hand, program name included, because QCoreApplication::arguments() needs an
    // application object and the run functions create that later.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    NVRCommandLineParser parser;
    if (!parser.parse(arguments)) {
        qCCritical(lcApp).noquote() << "Command line parsing failed:" << parser.errorString();
        // A bad command line gives 1, while a failed start gives -1, which a shell on Linux shows
        // as 255.
        return 1;
    }
    // "-h" is listed beside "--help" in the help text, so it answers the same.
    if (parser.isSet(QStringLiteral("--help")) || parser.isSet(QStringLiteral("-h"))) {
        printLine(NVRCommandLineParser::helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("--version"))) {
        printLine(QStringLiteral("Nuvrel v%1").arg(NVRAppInfo::version()));
        return 0;
    }
    NVRHooks::installAll();
    if (parser.mode() == NVRCommandLineParser::GuiMode)
        return runGuiApplication(argc, argv);
    return runHeadlessMode(argc, argv);
}
