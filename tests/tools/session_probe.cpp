// Types lines into a real command window (offscreen) and prints what the
// window shows: a developer's probe for how a line reads on each route.
// Usage: session_probe FILE   (or lines on stdin); "%%" on a line starts a
// fresh window.
#include "app/NVRHooks.h"
#include "tests/ui/ConsoleTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QStandardPaths::setTestModeEnabled(true);
    NVRHooks::installAll();
    QApplication app(argc, argv);
    NVRHooks::installAll();
    QFile in;
    if (argc > 1)
        in.setFileName(QString::fromLocal8Bit(argv[1]));
    const bool opened = argc > 1 ? in.open(QIODevice::ReadOnly | QIODevice::Text)
                                 : in.open(stdin, QIODevice::ReadOnly | QIODevice::Text);
    if (!opened) {
        std::fprintf(stderr, "cannot read input\n");
        return 2;
    }
    QTextStream lines(&in);
    auto session = std::make_unique<uitest::Session>();
    qsizetype shown = 0;
    auto flush = [&] {
        const QString all = session->output();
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
            session = std::make_unique<uitest::Session>();
            shown = 0;
            continue;
        }
        session->type(line);
    }
    flush();
    return 0;
}
