// History import on arbitrary files. A file the panel accepts must survive
// its own export: importing the exported text gives the same commands.
#include "FuzzDriver.h"

#include "ui/NVRCommandHistoryWidget.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList commands(const NVRCommandHistoryWidget& panel)
{
    QStringList out;
    for (const CommandHistoryEntry& entry : panel.entries())
        out << entry.command;
    return out;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    // The panel keeps its entries in the settings: never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("NuvrelFuzz"));
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("input.txt"));
    const QString exported = dir.filePath(QStringLiteral("exported.txt"));
    NVRCommandHistoryWidget panel;
    const QStringList tokens = {QStringLiteral("# Command lines: 2\n"), QStringLiteral("# Command lines: "),
                                QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("#"),
                                QStringLiteral("x = 1"), QStringLiteral("  "), QStringLiteral("for i = 1:3\n"),
                                QStringLiteral("end"), QStringLiteral("中"), QStringLiteral("\t"),
                                QStringLiteral("99999999999"), QStringLiteral("-1")};
    nvrfuzz::Target target{"history_import", tokens, [&](const QByteArray& bytes) {
                               if (!write(input, bytes) || !panel.importFromFile(input, true))
                                   return;
                               const QStringList first = commands(panel);
                               if (!panel.exportToFile(exported) || !panel.importFromFile(exported, true)
                                   || commands(panel) != first) {
                                   std::fprintf(stderr, "history changed on export and import: %s\n",
                                                qPrintable(commands(panel).join(QStringLiteral(" | "))));
                                   std::abort();
                               }
                           }};
    return nvrfuzz::run(argc, argv, target);
}
