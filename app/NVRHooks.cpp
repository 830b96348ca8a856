#include "app/NVRHooks.h"

#include "app/NVRApplicationCore.h"
#include "core/BlasThreads.h"
#include "builtins/RegisterBuiltins.h"
#include "builtins/strings/BuiltinConsole.h"
#include "commands/CommandHooks.h"
#include "commands/plots/FigureDisplay.h"
#include "python/PythonHooks.h"
#include "ui/FigureWindows.h"
#include "base/DebugLog.h"
#include "base/NVRErrorHandler.h"
#include "base/NVRSettingsManager.h"

#include <QApplication>
#include <QHashFunctions>
#include <QInputDialog>
#include <QMessageBox>
#include <QThread>

void NVRHooks::installAll()
{
    // Qt's seeded hash of a short string leaves the upper halves of the
    // vector registers dirty, and every scalar double loop after it (this
    // build's kernels) then runs several times slower on CPUs that keep
    // the old values merged in: each name looked up before a kernel cost a
    // range fill or a comparison most of its speed. The unseeded hash
    // leaves them clean, and no outside input reaches these tables.
    QHashSeed::setDeterministicGlobalSeed();
    BlasThreads::startUp();
    installApplicationServices();
    registerBuiltins();
    PythonHooks::install();
    CommandHooks::install();
    installFigureDisplay();
}

// The plot commands draw into the figure windows of the main window that
// made them its view; with none (headless, a test without a window) the
// image stays in the private folder.
void NVRHooks::installFigureDisplay()
{
    static const bool installed = [] {
        FigureDisplay::install(
            [](int number, const QString& path) {
                if (FigureWindows* windows = FigureWindows::display())
                    windows->show(number, path);
            },
            [](const QList<int>& numbers) {
                if (FigureWindows* windows = FigureWindows::display())
                    windows->close(numbers);
            },
            [] {
                if (FigureWindows* windows = FigureWindows::display())
                    windows->closeAll();
            });
        return true;
    }();
    Q_UNUSED(installed);
}

// The debug switch, the settings store and the fatal-error dialog belong to
// the application core and the GUI; base reaches them through these hooks.
void NVRHooks::installApplicationServices()
{
    // The switch lives in the core; turning it on before start-up finishes
    // still has to stick, so the core is made on demand.
    DebugLog::install(&NVRApplicationCore::isDebugOutputActive, [](bool enabled) {
        NVRApplicationCore::instance()->setDebugOutputEnabled(enabled);
    });
    NVRSettingsManager::installCurrentAccessor([]() -> NVRSettingsManager* {
        NVRApplicationCore* core = NVRApplicationCore::existingInstance();
        return core ? core->settingsManager() : nullptr;
    });
    NVRErrorHandler::installFatalNotifier([](const QString& message) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!qobject_cast<QApplication*>(app) || QThread::currentThread() != app->thread())
            return;
        QMessageBox::critical(
            nullptr, QCoreApplication::translate("NVRErrorHandler", "Fatal Error"),
            QCoreApplication::translate("NVRErrorHandler",
                                        "A fatal error occurred: %1\n\nThe application will now exit.")
                .arg(message),
            QMessageBox::Ok);
    });
    // input() asks in a dialog; without a GUI nobody can answer.
    BuiltinConsole::setPrompter([](const QString& prompt) -> std::optional<QString> {
        QCoreApplication* app = QCoreApplication::instance();
        if (!qobject_cast<QApplication*>(app) || QThread::currentThread() != app->thread())
            return std::nullopt;
        bool ok = false;
        const QString answer = QInputDialog::getText(QApplication::activeWindow(), QStringLiteral("input"), prompt,
                                                     QLineEdit::Normal, QString(), &ok);
        if (!ok)
            return std::nullopt;
        return answer;
    });
}
