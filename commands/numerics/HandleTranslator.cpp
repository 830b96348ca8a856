#include "commands/numerics/HandleTranslator.h"

#include "commands/numerics/HandleParser.h"
#include "core/CallArguments.h"
#include "core/FunctionHandle.h"
#include "core/SyntaxReader.h"
#include "core/WorkspaceStore.h"
#include "python/PythonNameChecker.h"

#include <QCoreApplication>

namespace {

TranslatedHandle failure(const QString& message)
{
    TranslatedHandle t;
    t.error = message;
    return t;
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

namespace {

// The expression of a reading holding one: a statement alone, `;` after it
// or not; -1 otherwise.
int onlyExpression(const SyntaxTree& tree)
{
    const int statement = tree.node(tree.root()).first;
    if (statement < 0 || tree.node(statement).next >= 0)
        return -1;
    const SyntaxNode& s = tree.node(statement);
    if (s.kind == SyntaxKind::CommandSyntax && s.alternative >= 0) {
        const SyntaxNode& a = tree.node(s.alternative);
        return a.kind == SyntaxKind::ExpressionStatement ? a.first : -1;
    }
    return s.kind == SyntaxKind::ExpressionStatement ? s.first : -1;
}

// The anonymous handle a reading began with, also when its body failed.
int leadingHandle(const SyntaxTree& tree)
{
    for (int n = 0; n < tree.size(); ++n)
        if (tree.node(n).kind == SyntaxKind::AnonymousHandle && tree.node(n).range.offset == 0)
            return n;
    return -1;
}

// The parameters of a handle's head; false with the refusal when one is no
// plain, new name.
bool readParameters(const SyntaxTree& tree, int handle, int count, QStringList* params, QString* error)
{
    if (count == 0) {
        *error = QCoreApplication::translate("HandleTranslator", "函数句柄格式错误");
        return false;
    }
    for (int p = tree.node(handle).first, k = 0; k < count; p = tree.node(p).next, ++k) {
        const QString name = tree.text(p).toString();
        if (tree.node(p).kind != SyntaxKind::Name || !isParameterName(name) || params->contains(name)) {
            *error = QCoreApplication::translate("HandleTranslator", "函数变量名称无效");
            return false;
        }
        *params << name;
    }
    return true;
}

// Why a handle text does not read, in the handle's terms.
QString readingFailure(const SyntaxReading& reading)
{
    const SyntaxTree& tree = reading.tree;
    const SyntaxError& error = reading.error;
    const int handle = leadingHandle(tree);
    if (handle >= 0) {
        const SyntaxNode& h = tree.node(handle);
        const bool headRead = h.textLength > 1;
        // The parameters lie inside the head; a body read follows it.
        int count = 0;
        for (int p = h.first; p >= 0 && (!headRead || tree.node(p).range.offset < h.textAt + h.textLength);
             p = tree.node(p).next)
            ++count;
        if (!headRead && count == 0)
            return QCoreApplication::translate("HandleTranslator", "函数句柄必须包含变量");
        if (!headRead && error.isUnbalanced())
            return QCoreApplication::translate("HandleTranslator", "函数句柄格式错误");
        if (!headRead)
            return QCoreApplication::translate("HandleTranslator", "函数变量名称无效");
        QStringList params;
        QString refused;
        if (!readParameters(tree, handle, count, &params, &refused))
            return refused;
        // Nothing of the body was read: there is none.
        if (error.isIncomplete() && h.count == count)
            return QCoreApplication::translate("HandleTranslator", "函数表达式不能为空");
    }
    if (error.isUnbalanced())
        return QCoreApplication::translate("HandleParser", "函数表达式的括号不匹配");
    if (error.isIncomplete())
        return QCoreApplication::translate("HandleParser", "函数表达式不完整");
    return QCoreApplication::translate("HandleParser", "函数表达式含有不允许的内容: %1").arg(error.worded());
}

// The numbers a handle value captured are the ones its body names: the
// store holding them for a held handle, the given store otherwise.
const WorkspaceStore* capturedStore(const QString& input, const WorkspaceStore* store, WorkspaceStore* captured)
{
    const EvaluationResult* held = CallArguments::runningValue(input.trimmed());
    if (!held || held->value.metaType() != QMetaType::fromType<FunctionHandleValue>())
        return store;
    for (const WorkspaceVariable& v : held->value.value<FunctionHandleValue>().captured) {
        if (!v.value.isNull())
            captured->addVariable(v.name, v.type, v.value, QString());
        else
            captured->setVariable(v.name, v.type, v.data, QString());
    }
    return captured;
}

// A body in quotes is the expression it holds: read into *quoted, and the
// tree and body moved there. False with the refusal.
bool unquoteBody(const SyntaxTree** tree, int* body, SyntaxReading* quoted, QString* error)
{
    if ((*tree)->node(*body).kind != SyntaxKind::Text)
        return true;
    const QString inner = (*tree)->textValue(*body).trimmed();
    *quoted = SyntaxReader::readLine(inner);
    if (!quoted->ok()) {
        *error = readingFailure(*quoted);
        return false;
    }
    *tree = &quoted->tree;
    *body = onlyExpression(quoted->tree);
    if (quoted->tree.node(quoted->tree.root()).count == 0)
        *error = QCoreApplication::translate("HandleTranslator", "函数表达式不能为空");
    else if (*body < 0)
        *error = QCoreApplication::translate("HandleParser", "函数表达式含有不允许的内容: %1").arg(inner.left(12));
    return *body >= 0;
}

} // namespace

TranslatedHandle HandleTranslator::translate(const QString& input, const QStringList& defaults,
                                             const WorkspaceStore* store)
{
    const QString text = handleText(input, store);
    WorkspaceStore captured;
    store = capturedStore(input, store, &captured);
    if (text.isEmpty())
        return failure(QCoreApplication::translate("HandleTranslator", "函数表达式不能为空"));
    SyntaxReading reading = SyntaxReader::readLine(text);
    if (!reading.ok())
        return failure(readingFailure(reading));
    int body = onlyExpression(reading.tree);
    if (body < 0)
        return failure(QCoreApplication::translate("HandleParser", "函数表达式含有不允许的内容: %1").arg(text.left(12)));
    TranslatedHandle out;
    const SyntaxTree* tree = &reading.tree;
    const SyntaxNode& n = tree->node(body);
    if (n.kind == SyntaxKind::AnonymousHandle) {
        if (!readParameters(*tree, body, n.count - 1, &out.params, &out.error))
            return out;
        body = n.last;
    } else if (n.kind == SyntaxKind::NamedHandle) {
        const QString name = tree->text(body).toString();
        if (!functions().contains(name))
            return failure(QCoreApplication::translate("HandleTranslator", "函数表达式中不允许的名称: %1").arg(name));
        out.params = defaults.mid(0, 1);
        out.body = QStringLiteral("%1(%2)").arg(name, out.params.value(0));
        out.ok = true;
        return out;
    } else {
        out.params = defaults;
    }
    SyntaxReading quoted;
    if (!unquoteBody(&tree, &body, &quoted, &out.error))
        return out;
    HandleParser parser(out.params, store);
    if (!parser.parse(*tree, body, &out.body, &out.error))
        return out;
    out.ok = true;
    return out;
}
