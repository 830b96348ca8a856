// Types lines into a real command window (offscreen) and prints what the
// window shows: a developer's probe for how a line reads on each route.
// Usage: session_probe [--window] FILE   (or lines on stdin); "%%" on a line
// starts a fresh window; "%%run PATH" runs a script file as the editor's Run
// File does. --window types into the main window's command window, where
// Python work queued by a line runs before the next line is typed.
// "%%shot PATH.png" saves a picture of the window as it stands.
// "%%compiled off" (or "on") runs the next lines with compiled loops off.
#include "app/NVRHooks.h"
#include "core/CompiledLoopRunner.h"
#include "tests/ui/ConsoleTestSupport.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

// Either a bare command window or the one inside a main window.
struct Probe {
    explicit Probe(bool inWindow)
    {
        if (inWindow) {
            window = std::make_unique<MainWindow>();
            window->resize(1280, 800);
            window->show();
            console = window->mainConsole();
        } else {
            session = std::make_unique<uitest::Session>();
            console = session->console.get();
        }
    }
    // Runs queued work until the transcript has been still for a while.
    void settle() const
    {
        if (!window)
            return;
        QElapsedTimer total, still;
        total.start();
        still.start();
        QString last = console->outputText();
        while (still.elapsed() < 700 && total.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
            const QString now = console->outputText();
            if (now != last) {
                last = now;
                still.restart();
            }
        }
    }
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<uitest::Session> session;
    NVRConsoleWidget* console = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QStandardPaths::setTestModeEnabled(true);
    NVRHooks::installAll();
    QApplication app(argc, argv);
    NVRHooks::installAll();
    const bool inWindow = argc > 1 && QByteArray(argv[1]) == "--window";
    const int fileArg = inWindow ? 2 : 1;
    QFile in;
    if (argc > fileArg)
        in.setFileName(QString::fromLocal8Bit(argv[fileArg]));
    const bool opened = argc > fileArg ? in.open(QIODevice::ReadOnly | QIODevice::Text)
                                       : in.open(stdin, QIODevice::ReadOnly | QIODevice::Text);
    if (!opened) {
        std::fprintf(stderr, "cannot read input\n");
        return 2;
    }
    QTextStream lines(&in);
    auto probe = std::make_unique<Probe>(inWindow);
    qsizetype shown = 0;
    auto flush = [&] {
        const QString all = probe->console->outputText();
        std::fputs(all.mid(shown).toUtf8().constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        shown = all.size();
    };
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        if (line.trimmed() == QLatin1String("%%")) {
            flush();
            std::puts("---- fresh window ----");
            probe = std::make_unique<Probe>(inWindow);
            shown = 0;
            continue;
        }
        if (line.startsWith(QLatin1String("%%compiled "))) {
            CompiledLoopRunner::setEnabled(line.mid(11).trimmed() != QLatin1String("off"));
            continue;
        }
        if (line.startsWith(QLatin1String("%%shot "))) {
            QWidget* shown = probe->window ? static_cast<QWidget*>(probe->window.get()) : probe->console;
            if (!shown->grab().save(line.mid(7).trimmed()))
                std::fprintf(stderr, "cannot save %s\n", qPrintable(line.mid(7).trimmed()));
            continue;
        }
        if (line.startsWith(QLatin1String("%%run "))) {
            QFile script(line.mid(6).trimmed());
            if (script.open(QIODevice::ReadOnly | QIODevice::Text))
                probe->console->executeScriptLines(QString::fromUtf8(script.readAll()), script.fileName());
            else
                std::fprintf(stderr, "cannot read %s\n", qPrintable(script.fileName()));
        } else {
            probe->console->submitLine(line);
        }
        probe->settle();
        flush();
    }
    return 0;
}
