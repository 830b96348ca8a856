/*
 * Runs the same executable once per row: the parent starts a child with --row=N, waits for it,
 * then starts the next. The child finds N in its arguments, runs that row and reports through its
 * exit code. A separate helper pumps the event loop.
 */
#include "FreshProcessRows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace {

const QString kRowArg = QStringLiteral("--row=");

// The row this process runs, or -1 in the parent.
int childRow()
{
    for (const QString& arg : QCoreApplication::arguments())
        if (arg.startsWith(kRowArg))
            return arg.mid(kRowArg.size()).toInt();
    return -1;
}

}  // namespace

bool FreshProcessRows::isChild()
{
    return childRow() >= 0;
}

int FreshProcessRows::run(int rowCount, const std::function<bool(int)>& runRow, int timeoutMs)
{
    const int k = childRow();
    // The parent's -1 passes both checks; with 3 rows, --row=3 exits with 2.
    if (k >= rowCount)
        return 2;
    if (k >= 0)
        return runRow(k) ? 0 : 1;
    int failed = 0;
    for (int row = 0; row < rowCount; ++row) {
        QProcess one;
        one.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        one.start(QCoreApplication::applicationFilePath(), {kRowArg + QString::number(row)});
        one.waitForFinished(timeoutMs);
        failed += one.exitStatus() != QProcess::NormalExit || one.exitCode() != 0;
    }
    return failed;
}

void FreshProcessRows::runEvents(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents returns at once when nothing is pending, so the sleep keeps this loop from
        // spinning a core.
        QThread::msleep(2);
    }
}
