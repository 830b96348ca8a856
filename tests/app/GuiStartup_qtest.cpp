// Runs the GUI start-up offscreen in a child copy of this executable that has
// a private home, then checks what the run left behind.
#include "app/NVRHooks.h"
#include "app/NVRStartup.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

// The parent sets this only in the child's environment. Its presence makes main run the GUI and
// lets probeChild install its poll.
const char* const kChildVariable = "NUVREL_GUI_STARTUP_CHILD";

// Standard output to a pipe is block buffered, so each line is flushed at once. The parent can
// then still read the markers if the child dies later.
void say(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// Polls the running child until the main window is up and the splash has
// gone, then leaves the event loop so the normal shut-down runs.
void probeChild()
{
    // The start-up hook runs for each application object built in this executable, also for the
    // parent's test application, which must not be polled or quit.
    if (!qEnvironmentVariableIsSet(kChildVariable))
        return;
    // The hook is called while the application object is still being constructed, before any
    // window exists. Queuing the work defers it until events are processed.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            auto* timer = new QTimer(QCoreApplication::instance());
            auto* clock = new QElapsedTimer;
            clock->start();
            QObject::connect(timer, &QTimer::timeout, [timer, clock] {
                // Static, so the flag lasts from tick to tick and SPLASH_SHOWN is printed once
                // however long the splash stays.
                static bool splashReported = false;
                MainWindow* shown = nullptr;
                bool splashUp = false;
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* window = qobject_cast<MainWindow*>(w); window && window->isVisible())
                        shown = window;
                    if (qobject_cast<QSplashScreen*>(w))
                        splashUp = true;
                }
                if (splashUp && !splashReported) {
                    splashReported = true;
                    say("SPLASH_SHOWN");
                }
                // A visible main window is not enough: while a splash object still exists the poll
                // waits for another tick.
                if (shown && !splashUp) {
                    say("WINDOW_TITLE " + shown->windowTitle().toUtf8());
                    say(QApplication::windowIcon().isNull() ? "ICON_NULL" : "ICON_SET");
                    say("MAIN_WINDOW_SEEN");
                    timer->stop();
                    delete clock;
                    // Quitting ends the loop with code 0, which the parent requires.
                    QCoreApplication::quit();
                } else if (clock->elapsed() > 30000) {
                    // The limit of 30 s is half the parent's 60 s wait, so a stuck child ends by
                    // itself with code 3 and its output can be shown in the failure.
                    say("TIMEOUT");
                    timer->stop();
                    QCoreApplication::exit(3);
                }
            });
            // The splash is found by sampling: one that came and went between two ticks of 50 ms
            // would not be reported.
            timer->start(50);
        },
        Qt::QueuedConnection);
}
Q_COREAPP_STARTUP_FUNCTION(probeChild)

} // namespace

class GuiStartupTest : public QObject
{
    Q_OBJECT
private slots:
    void startsShowsMainWindowAndShutsDownCleanly();
};

// Judges the child by three traces: markers on standard output, the order of messages on standard
// error, and the log file in the private data folder.
void GuiStartupTest::startsShowsMainWindowAndShutsDownCleanly()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QStringList names = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                               "XDG_RUNTIME_DIR"};
    for (const QString& name : names) {
        // Folders carry the lower-cased variable name, so XDG_DATA_HOME becomes xdg_data_home, the
        // name used for the log folder below.
        const QString dir = root.filePath(name.toLower());
        QVERIFY(QDir().mkpath(dir));
        // Qt warns about a runtime directory that others can enter, and a warning on standard
        // error would fail this test.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(name, dir);
    }
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The order check below looks for debug messages, so debug output must be switched on.
    env.insert("QT_LOGGING_RULES", "default.debug=true;nuvrel.*.debug=true");
    env.insert(kChildVariable, "1");

    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString err = QString::fromUtf8(child.readAllStandardError());
    // The exit code has a meaning only after a normal exit, so the status is compared first.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, qPrintable(out + err));

    QVERIFY2(out.contains("MAIN_WINDOW_SEEN"), qPrintable(out));
    QVERIFY(out.contains("WINDOW_TITLE Nuvrel"));
    QVERIFY(out.contains("SPLASH_SHOWN"));
    QVERIFY(out.contains("ICON_SET"));

    // Start-up order as seen through the message handler's pattern.
    // The first two come before the handler and its pattern are installed.
    const QStringList order = {"Using system default font",
                               "Current language:",
                               "] [debug] === Nuvrel starting ===",
                               "] [debug] Initializing Nuvrel Application Core...",
                               "] [debug] Nuvrel started successfully",
                               "] [debug] Shutting down Nuvrel...",
                               "] [debug] Shutting down Nuvrel Application Core..."};
    qsizetype at = 0;
    for (const QString& step : order) {
        // Each search starts where the previous step was found. A step that occurs only earlier
        // gives -1 and fails just like a missing one.
        const qsizetype found = err.indexOf(step, at);
        QVERIFY2(found >= 0, qPrintable("missing or out of order: " + step + "\n" + err));
        at = found;
    }
    QVERIFY2(!err.contains("] [warning] ") && !err.contains("] [critical] "), qPrintable(err));

    const QString logDir = root.filePath("xdg_data_home") + "/Nuvrel/Nuvrel/logs";
    const QStringList logs = QDir(logDir).entryList({"nuvrel_*.log"}, QDir::Files);
    QCOMPARE(logs.size(), 1);
    QFile log(logDir + "/" + logs.first());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY(text.contains("[INFO    ] [System    ] Nuvrel logging system initialized\n"));
    QVERIFY(text.contains("[INFO    ] [Recovery  ] Error recovery mechanisms initialized\n"));
    // The shut-down line must be the last one, so anything logged after it fails here.
    QVERIFY(text.endsWith("[INFO    ] [System    ] Nuvrel logging system shutting down\n"));
    for (const char* bad : {"[WARNING ]", "[ERROR   ]", "[CRITICAL]", "[FATAL   ]"})
        QVERIFY2(!text.contains(bad), qPrintable(text));
}

int main(int argc, char** argv)
{
    // The hooks go in before either branch builds an application object. The child must branch off
    // before the QCoreApplication below, as a process can have just one.
    NVRHooks::installAll();
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runGuiApplication(argc, argv);
    QCoreApplication app(argc, argv);
    GuiStartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GuiStartup_qtest.moc"
