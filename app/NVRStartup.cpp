/*
 * Takes the process through one run, with a window or on the console, and turns the outcome into
 * its exit code. The GUI path sets names and icon, language, logging and error handling before the
 * core, then creates the window and enters the event loop; the headless path makes a plain
 * QCoreApplication, the core and a console. Both go through initializeCoreComponents(), which
 * opens a dialog only if a QApplication exists. Shut-down goes the other way: the core first, then
 * the window or console, and the application object last.
 */
#include "app/NVRStartup.h"
#include "base/LogCategories.h"

#include "base/NVRAppInfo.h"
#include "app/NVRApplicationCore.h"
#include "app/NVRConsoleInterface.h"
#include "base/NVRErrorHandler.h"
#include "app/NVRErrorRecovery.h"
#include "base/NVR_TranslationManager.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <QCoreApplication>

namespace {

// Flushes each line, since stdout is block buffered when it is a pipe or a file and the text would
// otherwise appear late.
void writeStdout(const QString& text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// Start-up runs before the event loop, so the pending events are processed here or the new text
// might not be painted. A null splash is accepted, which lets callers skip the check when there is
// no splash image.
void showSplashMessage(QSplashScreen* splash, const QString& text)
{
    if (!splash)
        return;
    splash->showMessage(text, Qt::AlignBottom | Qt::AlignCenter, Qt::white);
    QCoreApplication::processEvents();
}

QIcon applicationIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/app_icon.svg"));
    icon.addFile(QStringLiteral(":/icons/app_icon.ico"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/app_icon.ico"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/app_icon.png"), QSize(32, 32), QIcon::Normal, QIcon::Off);
    return icon;
}

// Logs first, so the text is on record even where no dialog can be shown: a message box needs a
// QApplication, not just a QCoreApplication.
void reportFatalStartup(const QString& text, const QString& title)
{
    qCCritical(lcApp).noquote() << text;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}

} // namespace

QString guiMessagePattern()
{
    return QStringLiteral("[%{time yyyy-MM-dd hh:mm:ss.zzz}] [%{type}] %{message}");
}

QString headlessMessagePattern()
{
    return QStringLiteral("[%{time yyyy-MM-dd hh:mm:ss}] [%{type}] %{message}");
}

// Needs a live QApplication for the icon. Must run before setupLogging(), because
// AppLocalDataLocation is built from the organization and application names set here.
void setupApplicationInfo()
{
    QCoreApplication::setApplicationName(NVRAppInfo::name());
    QCoreApplication::setApplicationVersion(NVRAppInfo::version());
    QCoreApplication::setOrganizationName(NVRAppInfo::organizationName());
    QCoreApplication::setOrganizationDomain(NVRAppInfo::organizationDomain());
    const QIcon icon = applicationIcon();
    qCDebug(lcApp) << "App icon loaded. Available sizes:" << icon.availableSizes();
    qCDebug(lcApp) << "Icon is null:" << icon.isNull();
    QApplication::setWindowIcon(icon);
}

void setupLogging()
{
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dataDir + QStringLiteral("/logs"));
    qSetMessagePattern(guiMessagePattern());
    // Lines logged before this point, such as those about the icon, went to the handler that was
    // active then.
    qInstallMessageHandler(messageHandler);
    qCDebug(lcApp) << "=== Nuvrel starting ===";
    qCDebug(lcApp) << "Application data directory:" << dataDir;
    qCDebug(lcApp) << "Custom message handler installed";
}

// Only warnings are dropped, by case-sensitive substring: the warning "QPainter::begin: Paint
// device returned engine == 0" is lost, while the same text logged as critical still gets through.
bool isSuppressedMessage(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg
        && (message.contains(QLatin1String("paintEngine"))
            || message.contains(QLatin1String("Paint device returned engine"))
            || message.contains(QLatin1String("Painter must be active")));
}

// Linux has no debugger output channel; standard error carries every line
// (once), which is where a debugger or a terminal sees it.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isSuppressedMessage(type, message))
        return;
    // The text takes the pattern last given to qSetMessagePattern(). The newline is added here so
    // that text and line end go out in one fwrite(), which keeps lines from several threads from
    // being mixed.
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

// Without a GUI a failure is only returned, and the headless caller prints its own line to
// standard error.
bool initializeCoreComponents(const QStringList& arguments)
{
    Q_UNUSED(arguments);
    if (NVRApplicationCore::instance()->initialize())
        return true;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox::critical(nullptr, QCoreApplication::translate("NVRStartup", "Initialization Error"),
                              QCoreApplication::translate("NVRStartup", "Failed to initialize Nuvrel core components.\n"
                                                                        "Please check the installation and try again."),
                              QMessageBox::Ok);
    }
    return false;
}

// Takes ownership of the splash: it is deleted here, and any QPointer to it turns null, so a later
// delete through that pointer does nothing.
void finishSplash(QSplashScreen* splash, QWidget* mainWindow)
{
    if (!splash)
        return;
    splash->finish(mainWindow);
    delete splash;
}

namespace {

// The objects belong to the caller and come in by reference, so that after an early return or an
// exception the caller can still destroy them in the right order. Returns -1 if the core fails,
// else the event loop's result.
int runGuiSteps(QApplication& app, std::unique_ptr<QPixmap>& splashPixmap,
                QPointer<QSplashScreen>& splash, std::unique_ptr<MainWindow>& window)
{
    setupApplicationInfo();
    qCDebug(lcApp) << "Using system default font";
    NVR_TranslationManager* translations = NVR_TranslationManager::instance();
    // Comes before the first translate() call on this path, since a text is translated with
    // whatever translators are installed at that moment.
    translations->loadLanguagePreference();
    qCDebug(lcApp) << "Current language:" << translations->currentLanguageCode();
    setupLogging();
    // A failure here is reported but does not stop the start, unlike a failure of the core below.
    if (!NVRErrorHandler::instance()->initialize(QString())) {
        qCCritical(lcApp) << "Failed to initialize error handling system";
        QMessageBox::critical(nullptr, QCoreApplication::translate("NVRStartup", "Initialization Error"),
                              QCoreApplication::translate("NVRStartup", "Failed to initialize error handling system.\n"
                                                                        "Application may not function properly."),
                              QMessageBox::Ok);
    }
    NVRErrorRecovery::instance()->initialize();

    splashPixmap = std::make_unique<QPixmap>(QStringLiteral(":/images/splash.png"));
    // If the image cannot be loaded, the splash stays null and every splash step below is skipped.
    if (!splashPixmap->isNull()) {
        splash = new QSplashScreen(*splashPixmap);
        splash->show();
        showSplashMessage(splash, QCoreApplication::translate("NVRStartup", "Initializing Nuvrel..."));
    }
    showSplashMessage(splash, QCoreApplication::translate("NVRStartup", "Loading core components..."));
    if (!initializeCoreComponents(QCoreApplication::arguments())) {
        // Clears the caller's QPointer as well, so its own delete afterwards is harmless.
        delete splash.data();
        return -1;
    }
    showSplashMessage(splash, QCoreApplication::translate("NVRStartup", "Creating main window..."));
    window = std::make_unique<MainWindow>();
    if (splash) {
        showSplashMessage(splash, QCoreApplication::translate("NVRStartup", "Ready!"));
        QPointer<QSplashScreen> target = splash;
        MainWindow* mainWindow = window.get();
        // The splash stays for one more second beside the window. The timer holds a QPointer, so a
        // splash deleted earlier arrives as null; the raw window pointer holds because the caller
        // destroys the window only after exec() has returned.
        QTimer::singleShot(1000, &app, [target, mainWindow] { finishSplash(target, mainWindow); });
    }
    window->show();
    qCDebug(lcApp) << "Nuvrel started successfully";

    const int result = app.exec();

    qCDebug(lcApp) << "Shutting down Nuvrel...";
    // The main window still exists while the core and then the error handler shut down; the caller
    // destroys it afterwards.
    NVRApplicationCore::instance()->shutdown();
    NVRErrorHandler::shutdown();
    return result;
}

} // namespace

// QApplication keeps the reference to argc, so argc and argv must outlive it. It is created
// outside the try block so that it is still alive in the handlers, which open message boxes.
int runGuiApplication(int& argc, char** argv)
{
    auto app = std::make_unique<QApplication>(argc, argv);
    std::unique_ptr<QPixmap> splashPixmap;
    QPointer<QSplashScreen> splash;
    std::unique_ptr<MainWindow> window;
    int result = -1;
    try {
        result = runGuiSteps(*app, splashPixmap, splash, window);
    } catch (const std::exception& e) {
        // Removes the splash before the dialog opens, so that it cannot cover the message.
        delete splash.data();
        reportFatalStartup(QCoreApplication::translate("NVRStartup", "Fatal error during startup: %1")
                               .arg(QString::fromLocal8Bit(e.what())),
                           QCoreApplication::translate("NVRStartup", "Fatal Error"));
        result = -1;
    } catch (...) {
        delete splash.data();
        qCCritical(lcApp) << "Unknown fatal error during startup";
        QMessageBox::critical(nullptr, QObject::tr("Fatal Error"),
                              QObject::tr("Unknown fatal error occurred during startup."),
                              QMessageBox::Ok);
        result = -1;
    }
    // Still has work to do when the user quits within the splash's last second, before the timer
    // fired. Widgets and pixmaps must be gone before the application object, hence the explicit
    // order of the resets.
    delete splash.data();
    window.reset();
    splashPixmap.reset();
    app.reset();
    return result;
}

// Returns 0 after a console session and -1 after a failed start or an exception. Unwinding has
// already destroyed the console and the application object when a handler runs, so the handlers
// use plain stdio instead of Qt.
int runHeadlessMode(int& argc, char** argv)
{
    try {
        auto app = std::make_unique<QCoreApplication>(argc, argv);
        QCoreApplication::setApplicationName(NVRAppInfo::name());
        QCoreApplication::setApplicationVersion(NVRAppInfo::version());
        QCoreApplication::setOrganizationName(NVRAppInfo::organizationName());
        qSetMessagePattern(headlessMessagePattern());

        writeStdout(QStringLiteral("Nuvrel Headless Mode v%1").arg(NVRAppInfo::version()));
        writeStdout(NVRAppInfo::description() + QCoreApplication::translate("NVRStartup", " - 命令行模式"));
        writeStdout(QCoreApplication::translate("NVRStartup", "Type 'help' for available commands, 'exit' to quit."));

        if (!initializeCoreComponents(QCoreApplication::arguments())) {
            std::fputs("Failed to initialize core components\n", stderr);
            app.reset();
            return -1;
        }
        auto console = std::make_unique<NVRConsoleInterface>();
        console->run();
        NVRApplicationCore::instance()->shutdown();
        // The console goes before the application object, which was there for its whole life.
        console.reset();
        app.reset();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Fatal error in headless mode: %s\n", e.what());
    } catch (...) {
        std::fputs("Unknown fatal error in headless mode\n", stderr);
    }
    return -1;
}
