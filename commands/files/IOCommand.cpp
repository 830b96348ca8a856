/*
 * Holds the shared steps of commands that read data files and answer in plain lines. readIntoAns()
 * is the full path: check the kind of file, read it with DelimitedText, store "ans", then print
 * size and values. The other helpers supply its parts or serve subclasses directly.
 */
#include "commands/files/IOCommand.h"

#include "base/NVR_TranslationManager.h"
#include "base/SafeFileReader.h"
#include "commands/ConsoleAccess.h"
#include "commands/files/FileCommandSupport.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <QFileInfo>
#include <QCoreApplication>

IOCommand::IOCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

void IOCommand::printMatrix(const NVRMatrixDouble& matrix, ConsoleOutput* console)
{
    // As an assignment prints: the numbers of a readable value in the display
    // format, a size label for a larger one (a 2000 x 2000 file is not four
    // million lines of text).
    ConsoleAccess::printValue(console, matrix);
}

QStringList IOCommand::words(const QString& line) const
{
    QStringList out;
    // Trimmed after the quotes are gone, so blanks just inside them go too: ' a.txt ' becomes
    // a.txt.
    for (const QString& arg : parseArguments(line))
        out << FileCommandSupport::withoutQuotes(arg).trimmed();
    return out;
}

void IOCommand::printFailure(const QString& message, ConsoleOutput* console) const
{
    ConsoleAccess::appendOutput(console, trOperationFailed(message));
}

void IOCommand::storeAns(const NVRMatrixDouble& matrix, ConsoleOutput* console) const
{
    if (WorkspaceStore* ws = ConsoleAccess::workspace(console))
        ws->addMatrixVariable(QStringLiteral("ans"), matrix);
}

bool IOCommand::readIntoAns(const QString& path, const DelimitedText::Options& options, const QString& failurePrefix,
                            const QString& shownAs, ConsoleOutput* console) const
{
    const SafeFileReader::Failure kind = SafeFileReader::checkKind(path);
    // A missing file has a message of its own, without failurePrefix; other refusals carry the
    // reason from SafeFileReader.
    if (kind == SafeFileReader::Failure::Missing) {
        outputText(QCoreApplication::translate("IOCommand", "错误: 文件 '%1' 不存在").arg(path), console);
        return false;
    }
    if (kind != SafeFileReader::Failure::None) {
        printFailure(failurePrefix + SafeFileReader::refusal(path, kind), console);
        return false;
    }
    NVRMatrixDouble m;
    QString error;
    // The matrix is local and "ans" is written only after a full read, so a failure keeps the
    // former "ans".
    if (!DelimitedText::read(error, path, options, m)) {
        printFailure(failurePrefix + error, console);
        return false;
    }
    storeAns(m, console);
    // Suppressed output drops the display only; the value is stored already.
    if (ConsoleAccess::outputSuppressed(console))
        return true;
    outputText(QStringLiteral("%1: %2 x %3").arg(shownAs).arg(m.rows()).arg(m.cols()), console);
    printMatrix(m, console);
    return true;
}
