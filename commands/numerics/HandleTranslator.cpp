#include "commands/numerics/HandleTranslator.h"

#include "commands/numerics/HandleParser.h"
#include "core/CallArguments.h"
#include "core/FunctionHandle.h"
#include "core/WorkspaceStore.h"
#include "python/PythonNameChecker.h"

#include <QRegularExpression>
#include <QCoreApplication>

namespace {

TranslatedHandle failure(const QString& message)
{
    TranslatedHandle t;
    t.error = message;
    return t;
}

QString unquoted(QString body)
{
    body = body.trimmed();
    if (body.size() >= 2 && ((body.startsWith(QLatin1Char('\'')) && body.endsWith(QLatin1Char('\''))) ||
                             (body.startsWith(QLatin1Char('"')) && body.endsWith(QLatin1Char('"')))))
        body = body.mid(1, body.size() - 2).trimmed();
    if (body.endsWith(QLatin1Char(';')))
        body = body.chopped(1).trimmed();
    return body;
}

bool isParameterName(const QString& name)
{
    return PythonNameChecker::isIdentifier(name) && !name.startsWith(QLatin1Char('_')) &&
           !HandleTranslator::functions().contains(name);
}

} // namespace

const QStringList& HandleTranslator::functions()
{
    static const QStringList names{
        "sin",  "cos",  "tan",   "asin",  "acos",  "atan", "atan2", "sinh",  "cosh",  "tanh",
        "asinh", "acosh", "atanh", "sec",  "csc",  "cot",  "exp",   "log",   "log10", "log2",
        "log1p", "expm1", "sqrt",  "abs",  "floor", "ceil", "round", "fix",   "sign",  "hypot",
        "power", "mod",  "rem",   "sum",   "prod",  "mean", "max",   "min",   "norm",  "numel",
        "length"};
    return names;
}

QString HandleTranslator::handleText(const QString& argument, const WorkspaceStore* store)
{
    const QString t = argument.trimmed();
    // An argument of a command called as a function is its value.
    if (const EvaluationResult* held = CallArguments::runningValue(t)) {
        const QString code = functionHandleCode(held->value);
        const QString text = code.isEmpty() ? held->value.toString().trimmed() : code;
        if (text.startsWith(QLatin1Char('@')))
            return text;
    }
    if (store && PythonNameChecker::isIdentifier(t) && store->hasVariable(t)) {
        // A handle value runs as its code (the values it captured written
        // in); a text holding a handle is that text.
        const QVariant data = store->getVariable(t).data;
        const QString code = functionHandleCode(data);
        const QString text = code.isEmpty() ? data.toString().trimmed() : code;
        if (text.startsWith(QLatin1Char('@')))
            return text;
    }
    return t;
}

TranslatedHandle HandleTranslator::translate(const QString& input, const QStringList& defaults,
                                             const WorkspaceStore* store)
{
    const QString text = handleText(input, store);
    // The numbers a handle value captured are the ones its body names.
    WorkspaceStore captured;
    const EvaluationResult* held = CallArguments::runningValue(input.trimmed());
    if (held && held->value.metaType() == QMetaType::fromType<FunctionHandleValue>()) {
        for (const WorkspaceVariable& v : held->value.value<FunctionHandleValue>().captured) {
            if (!v.value.isNull())
                captured.addVariable(v.name, v.type, v.value, QString());
            else
                captured.setVariable(v.name, v.type, v.data, QString());
        }
        store = &captured;
    }
    if (text.isEmpty())
        return failure(QCoreApplication::translate("HandleTranslator", "函数表达式不能为空"));
    TranslatedHandle out;
    QString body;
    if (text.startsWith(QLatin1String("@("))) {
        const int close = text.indexOf(QLatin1Char(')'));
        if (close < 0 || close == 2)
            return failure(QCoreApplication::translate("HandleTranslator", "函数句柄格式错误"));
        const QStringList pieces = text.mid(2, close - 2).split(QLatin1Char(','));
        bool any = false;
        for (const QString& piece : pieces)
            any = any || !piece.trimmed().isEmpty();
        if (!any)
            return failure(QCoreApplication::translate("HandleTranslator", "函数句柄必须包含变量"));
        for (const QString& piece : pieces) {
            const QString name = piece.trimmed();
            if (!isParameterName(name) || out.params.contains(name))
                return failure(QCoreApplication::translate("HandleTranslator", "函数变量名称无效"));
            out.params << name;
        }
        body = text.mid(close + 1);
    } else if (text.startsWith(QLatin1Char('@'))) {
        const QString name = text.mid(1).trimmed();
        if (!functions().contains(name))
            return failure(QCoreApplication::translate("HandleTranslator", "函数表达式中不允许的名称: %1").arg(name));
        out.params = defaults.mid(0, 1);
        body = QStringLiteral("%1(%2)").arg(name, out.params.value(0));
    } else {
        out.params = defaults;
        body = text;
    }
    body = unquoted(body);
    if (body.isEmpty())
        return failure(QCoreApplication::translate("HandleTranslator", "函数表达式不能为空"));
    HandleParser parser(out.params, store);
    if (!parser.parse(body, &out.body, &out.error))
        return out;
    out.ok = true;
    return out;
}
