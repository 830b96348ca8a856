/*
 * Sends a snippet name, its arguments and the kept globals to a Python module and sorts the reply
 * into a SnippetResult. run loads the globals from their JSON file, requestData builds the request
 * text and moves large matrices into a binary block, and PythonChannel carries both across. The
 * reply is then tested step by step; the first failed test fills the message and returns with ok
 * still false. Changed globals are written back only after a successful answer.
 */
#include "commands/PythonSnippetRunner.h"

#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "python/PrivateFolder.h"
#include "python/PythonChannel.h"
#include "python/PythonLiteral.h"
#include "python/PythonMessageWording.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QCoreApplication>

namespace {

constexpr int kStartTimeoutMs = 10000;
const char* const kGlobalsFile = "snippet_globals.json";

// One argument as JSON: large matrices as packed doubles (in the block when
// one is given), shapes kept.
bool argumentJson(const QVariant& value, QString* json, QString* error, QByteArray* block)
{
    if (value.userType() == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble& m = *static_cast<const NVRMatrixDouble*>(value.constData());
        // One factor is widened before the multiplication: 50000 x 50000 is 2500000000, more than
        // a 32-bit int holds.
        if (static_cast<qint64>(m.rows()) * m.cols() >= PythonLiteral::kPackedMinimum) {
            *json = PythonLiteral::packedJson(m, false, block);
            return true;
        }
    }
    // Complex matrices are packed only when there is a block to put them in; without one they go
    // through toJson whatever their size.
    if (block && value.userType() == nvrComplexMatrixTypeId()) {
        const NVRComplexMatrix& z = *static_cast<const NVRComplexMatrix*>(value.constData());
        if (z.numel() >= PythonLiteral::kPackedMinimum) {
            *json = PackedArray::encode(z, false, block);
            return true;
        }
    }
    return PythonLiteral::toJson(value, json, error, false);
}

// The notes a module adds to its answer, worded like its refusals.
void wordNotes(QVariantMap* answer)
{
    // An absent key yields an invalid QVariant, whose type is not QString, so nothing is inserted
    // for it.
    for (const QString& key : {QStringLiteral("info"), QStringLiteral("note")})
        if (answer->value(key).userType() == QMetaType::QString)
            answer->insert(key, PythonMessageWording::word(answer->value(key).toString()));
    for (const QString& key : {QStringLiteral("notes"), QStringLiteral("warnings")}) {
        if (answer->value(key).userType() != QMetaType::QVariantList)
            continue;
        QVariantList lines = answer->value(key).toList();
        for (QVariant& line : lines)
            if (line.userType() == QMetaType::QString)
                line = PythonMessageWording::word(line.toString());
        // toList returned a copy, so the reworded lines must be stored back under the key.
        answer->insert(key, lines);
    }
}

} // namespace

bool PythonSnippetRunner::requestData(const QString& snippet, const QVariantList& args,
                                      const QVariantMap& globals, QString* json, QString* message,
                                      QByteArray* block)
{
    // The items are joined and inserted by one arg call with three strings, which replaces all
    // places in a single pass. An argument holding the text "%2" therefore stays as it is; chained
    // arg calls would replace it.
    QStringList items;
    for (int i = 0; i < args.size(); ++i) {
        QString item;
        QString error;
        if (!argumentJson(args.at(i), &item, &error, block)) {
            *message = QCoreApplication::translate("PythonSnippetRunner", "参数%1无法传给Python: %2").arg(i + 1).arg(error);
            return false;
        }
        items << item;
    }
    QString name;
    QString globalsJson;
    QString error;
    // The snippet is converted first, so name tells the two failures apart. If only the globals
    // fail, name is already filled and the request goes on with an empty object; an empty name
    // ends it with the error.
    if (!PythonLiteral::toJson(snippet, &name, &error) ||
        !PythonLiteral::toJson(globals, &globalsJson, &error)) {
        globalsJson = QStringLiteral("{}");
        if (name.isEmpty()) {
            *message = error;
            return false;
        }
    }
    *json = QStringLiteral("{\"snippet\": %1, \"args\": [%2], \"globals\": %3}")
                .arg(name, items.join(QStringLiteral(", ")), globalsJson);
    return true;
}

QString PythonSnippetRunner::globalsPath()
{
    const QString dir = PrivateFolder::path();
    // The empty string means that there is no folder; loadGlobals and saveGlobals both test for
    // it.
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + QLatin1String(kGlobalsFile);
}

QVariantMap PythonSnippetRunner::loadGlobals()
{
    QFile file(globalsPath());
    if (globalsPath().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    // A damaged file is ignored: the globals start afresh.
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    return doc.isObject() ? doc.object().toVariantMap() : QVariantMap();
}

bool PythonSnippetRunner::saveGlobals(const QVariantMap& globals)
{
    const QString path = globalsPath();
    if (path.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves the earlier globals in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Access is narrowed to the owner before any content is written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(QJsonObject::fromVariantMap(globals)).toJson(QJsonDocument::Compact));
    // commit also reports an earlier write error, which is why the result of write is not tested.
    return file.commit();
}

SnippetResult PythonSnippetRunner::run(const QString& module, const QString& snippet,
                                       const QVariantList& args, int timeoutMs,
                                       PackedArray::Form arrays)
{
    SnippetResult result;
    QString data;
    QByteArray block;
    // Kept until the end, where the returned globals are compared with it.
    const QVariantMap globals = loadGlobals();
    if (!requestData(snippet, args, globals, &data, &result.message, &block))
        return result;
    const PythonExchangeResult reply =
        PythonChannel::shared().call(module, data, kStartTimeoutMs, timeoutMs, block, arrays);
    // Copied before the tests below, so what the snippet printed before it failed still reaches
    // the caller.
    result.output = reply.output;
    result.warnings = reply.errorOutput;
    if (!reply.started) {
        result.message = reply.message.isEmpty() ? QCoreApplication::translate("PythonSnippetRunner", "无法启动Python进程")
                                                 : QCoreApplication::translate("PythonSnippetRunner", "无法启动Python进程: %1").arg(reply.message);
        return result;
    }
    if (reply.timedOut) {
        result.message = reply.message;
        return result;
    }
    if (!reply.ok) {
        result.message = reply.message.isEmpty() ? QCoreApplication::translate("PythonSnippetRunner", "Python执行失败")
                                                 : PythonMessageWording::word(reply.message);
        return result;
    }
    if (reply.result.userType() != QMetaType::QVariantMap) {
        result.message = QCoreApplication::translate("PythonSnippetRunner", "Python返回的结果无法读取");
        return result;
    }
    result.answer = reply.result.toMap();
    // A refusal arrives as a valid reply, so it is looked for only after the exchange itself has
    // succeeded. The answer is cleared and ok stays false; refused sets it apart from the other
    // failures.
    if (result.answer.contains(QStringLiteral("refused"))) {
        result.refused = true;
        result.message = PythonMessageWording::word(result.answer.value(QStringLiteral("refused")).toString());
        result.answer.clear();
        return result;
    }
    wordNotes(&result.answer);
    // Most snippets keep the globals as they came: the file (written with a
    // sync to the disk) is then left alone.
    if (result.answer.contains(QStringLiteral("globals"))) {
        const QVariantMap kept = result.answer.take(QStringLiteral("globals")).toMap();
        // The comparison also spares the file when the module returns the globals unchanged.
        if (kept != globals)
            saveGlobals(kept);
    }
    result.ok = true;
    return result;
}
