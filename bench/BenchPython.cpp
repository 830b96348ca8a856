#include "BenchPython.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

// The whole server: a line in, a line out. A statement runs in a namespace
// of its own, a shallow copy of the setup's: a row whose loop binds a name
// of the setup (datestr's s, the for loop's y) would otherwise hand the rows
// after it a 20-character text or a list. Only the statement being timed
// keeps its namespace (and its held result) and its timer, which is kept
// so a row's rounds do not compile it again.
const char* const kServer = R"(import json, sys, timeit
ns = {}
timers = {}
while True:
    line = sys.stdin.readline()
    if not line:
        break
    request = json.loads(line)
    try:
        if 'setup' in request:
            exec(request['setup'], ns)
            reply = {'seconds': []}
        else:
            stmt = request['stmt']
            if stmt not in timers:
                timers.clear()
                timers[stmt] = timeit.Timer(stmt, globals=dict(ns))
            reply = {'seconds': timers[stmt].repeat(repeat=request['calls'], number=1)}
    except Exception as e:
        reply = {'error': repr(e)}
    sys.stdout.write(json.dumps(reply) + '\n')
    sys.stdout.flush()
)";

// Longer than any row's few calls take: a request not answered by then is
// taken as a hung interpreter.
constexpr int kAnswerMs = 600000;

} // namespace

BenchPython::BenchPython(const QString& setup)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kServer)});
    m_running = m_process.waitForStarted();
    if (!m_running)
        return;
    const QJsonObject request{{QStringLiteral("setup"), setup}};
    const QJsonObject reply = QJsonDocument::fromJson(ask(QJsonDocument(request).toJson(QJsonDocument::Compact))).object();
    m_running = reply.contains(QStringLiteral("seconds"));
    if (!m_running)
        std::fprintf(stderr, "Python setup failed: %s\n", qPrintable(reply.value(QStringLiteral("error")).toString()));
}

BenchPython::~BenchPython()
{
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(1000);
}

std::vector<double> BenchPython::time(const QString& statement, int calls)
{
    std::vector<double> seconds;
    if (!m_running)
        return seconds;
    const QJsonObject request{{QStringLiteral("stmt"), statement}, {QStringLiteral("calls"), calls}};
    const QJsonObject reply = QJsonDocument::fromJson(ask(QJsonDocument(request).toJson(QJsonDocument::Compact))).object();
    if (reply.contains(QStringLiteral("error")))
        std::fprintf(stderr, "Python: %s: %s\n", qPrintable(statement),
                     qPrintable(reply.value(QStringLiteral("error")).toString()));
    for (const QJsonValue& v : reply.value(QStringLiteral("seconds")).toArray())
        seconds.push_back(v.toDouble());
    return seconds;
}

QByteArray BenchPython::ask(const QByteArray& request)
{
    m_process.write(request + '\n');
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(kAnswerMs)) {
            m_running = false;
            return QByteArray();
        }
    }
    return m_process.readLine();
}
