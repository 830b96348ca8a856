/*
 * Answers clear, exist, who and whos from the evaluator's variable store, and enters them as
 * built-ins in registerAll. clear and exist first turn their arguments into names through
 * readName, then hand over to clearVariables and existCode, which take a plain store pointer and
 * need no evaluator. existCode also serves existQuery, so a compiled loop gets the same codes as
 * an interpreted call. Without a store, clear, who and whos fail with ComputationError, while
 * exist still searches the built-in table.
 */
#include "builtins/workspace/WorkspaceBuiltins.h"

#include "builtins/strings/TextValues.h"
#include "core/CallArguments.h"
#include "core/BuiltinTable.h"
#include "core/EvaluatorResults.h"
#include "core/LoopFunctions.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <QRegularExpression>
#include <QCoreApplication>

using Result = WorkspaceBuiltins::Result;

namespace {

QString noWorkspace()
{
    return QCoreApplication::translate("WorkspaceBuiltins", "工作空间未初始化");
}

bool isIdentifier(const QString& text)
{
    // Anchored at both ends, so the whole text has to be one name: x1 and _a pass, 1x and a.b do
    // not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern.match(text).hasMatch();
}

// A name argument: a text value, or a bare name written as in the command
// form (clear(x) names x).
bool readName(const CallArguments& args, int k, QString* out, Result* failure)
{
    // A text value is taken without the identifier test, which is how a wildcard gets in:
    // clear('a*') passes here, while a bare a* is refused below.
    if (args.isText(k)) {
        *out = args.textOf(k);
        return true;
    }
    const QString t = args.text(k).trimmed();
    if (isIdentifier(t)) {
        *out = t;
        return true;
    }
    *failure = makeResult(ArgumentError, QCoreApplication::translate("WorkspaceBuiltins", "变量名必须是字符串"));
    return false;
}

// Returns string literals, so whos can wrap the pointer in a QLatin1String without copying it. A
// type with no case here, such as IntType or ComplexType, is listed as unknown.
const char* typeName(ValueType type)
{
    switch (type) {
    case DoubleType: return "double";
    case StringType: return "string";
    case MatrixType: return "matrix";
    case BoolType: return "logical";
    default: return "unknown";
    }
}

// The kinds exist(name, kind) knows: 'file', 'dir' and 'class' are no name
// of the workspace or the table.
bool isExistKind(const QString& kind)
{
    static const QStringList kinds = {QStringLiteral("var"), QStringLiteral("builtin"), QStringLiteral("file"),
                                      QStringLiteral("dir"), QStringLiteral("class")};
    return kinds.contains(kind);
}

}  // namespace

void WorkspaceBuiltins::clearVariables(WorkspaceStore* store, const QStringList& names)
{
    if (!store)
        return;
    static const QStringList everything = {QStringLiteral("all"), QStringLiteral("-all"), QStringLiteral("variables"),
                                           QStringLiteral("-variables")};
    // One such word among the names is enough: clear x all empties the store. A variable that is
    // itself called all therefore cannot be removed alone by its name.
    if (names.isEmpty() || std::any_of(names.begin(), names.end(), [](const QString& n) { return everything.contains(n); })) {
        store->clearVariables();
        return;
    }
    for (const QString& name : names) {
        if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'))) {
            store->removeVariable(name);
            continue;
        }
        // The converted pattern is anchored, so it must cover the whole stored name: a* matches a1
        // but not ba, and x? matches x1 but not x or x12.
        const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(name));
        for (const QString& stored : store->getVariableNames())
            if (pattern.match(stored).hasMatch())
                store->removeVariable(stored);
    }
}

Result WorkspaceBuiltins::evaluateClear(NVRExpressionEvaluator& ev, const Args& args)
{
    if (!ev.workspace())
        return makeResult(ComputationError, noWorkspace());
    // All names are read before the first removal, so an unusable second argument leaves the store
    // as it was. With no arguments the list stays empty, which clears everything.
    QStringList names;
    for (int k = 0; k < args.size(); ++k) {
        QString name;
        Result failure;
        if (!readName(args, k, &name, &failure))
            return failure;
        names << name;
    }
    clearVariables(ev.workspace(), names);
    return TextValues::noValue();
}

// 1 for a variable, 5 for a built-in function, 0 otherwise.
Result WorkspaceBuiltins::evaluateExist(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("WorkspaceBuiltins", "exist函数需要1或2个参数: exist(name) 或 exist(name, kind)"));
    QString name;
    Result failure;
    if (!readName(args, 0, &name, &failure))
        return failure;
    // exist(name, kind) looks for that kind only: 'var', 'builtin', or
    // 'file'/'dir' (which no name of the workspace or the table is).
    QString kind;
    // Unlike the name, the kind must be a text value; a bare word is not taken by its spelling. An
    // empty kind is refused too, so an empty string reaching existCode means that none was given.
    if (args.size() == 2) {
        if (!TextValues::read(args.value(1), &kind) || !isExistKind(kind))
            return makeResult(ArgumentError, QCoreApplication::translate("WorkspaceBuiltins", "exist的第二个参数必须是'var'、'builtin'、'file'、'dir'或'class'"));
    }
    return doubleResult(existCode(ev.workspace(), name, kind));
}

// The variable is tried first and hides a built-in of the same name: with a variable sin, exist
// gives 1 without a kind and 5 with 'builtin' when the table has sin.
double WorkspaceBuiltins::existCode(const WorkspaceStore* store, const QString& name, const QString& kind)
{
    const bool any = kind.isEmpty();
    if ((any || kind == QLatin1String("var")) && store && store->hasVariable(name))
        return 1.0;
    // Past this line the kind is empty or 'builtin'. 'file', 'dir' and 'class', and 'var' without
    // such a variable, end here with 0.
    if (!any && kind != QLatin1String("builtin"))
        return 0.0;
    const BuiltinTable& table = BuiltinTable::instance();
    const BuiltinTable::Entry* entry = table.find(name);
    // Finding an entry is not enough: it has to be set or carry a signal, or else the name needs a
    // fallback, to count as a built-in.
    return (entry && (entry->isSet() || entry->signal)) || table.findFallback(name) ? 5.0 : 0.0;
}

// Takes one or two texts and leaves *out untouched when it answers false, so the caller must test
// the answer first.
bool WorkspaceBuiltins::existQuery(const WorkspaceStore* store, const QStringList& texts, double* out)
{
    if (texts.isEmpty() || texts.size() > 2 || (texts.size() == 2 && !isExistKind(texts.at(1))))
        return false;
    *out = existCode(store, texts.front(), texts.size() == 2 ? texts.at(1) : QString());
    return true;
}

Result WorkspaceBuiltins::evaluateWho(NVRExpressionEvaluator& ev, const Args&)
{
    if (!ev.workspace())
        return makeResult(ComputationError, noWorkspace());
    QString text = QCoreApplication::translate("WorkspaceBuiltins", "工作空间变量:\n");
    for (const QString& name : ev.workspace()->getVariableNames())
        text += name + QLatin1Char(' ');
    return TextValues::textResult(text);
}

Result WorkspaceBuiltins::evaluateWhos(NVRExpressionEvaluator& ev, const Args&)
{
    WorkspaceStore* store = ev.workspace();
    if (!store)
        return makeResult(ComputationError, noWorkspace());
    QString text = QCoreApplication::translate("WorkspaceBuiltins", "详细工作空间变量信息:\n名称\t类型\t大小\n");
    for (const QString& name : store->getVariableNames()) {
        const WorkspaceVariable v = store->getVariable(name);
        // The size of the value itself: the stored labels are not kept by
        // every writer.
        long long rows = v.rows;
        long long cols = v.cols;
        // Evaluating the bare name yields the value to measure; if that fails, the stored rows and
        // cols are printed instead.
        const Result value = ev.evaluate(name);
        if (value.status == Success)
            TextValues::shapeOf(value, &rows, &cols);
        // Name and type are filled in one pass, then rows and cols take the remaining %3 and %4. A
        // 2 by 3 matrix A gives A, matrix and 2x3, separated by tabs.
        text += QStringLiteral("%1\t%2\t%3x%4\n").arg(name, QLatin1String(typeName(v.type))).arg(rows).arg(cols);
    }
    return TextValues::textResult(text);
}

void WorkspaceBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("clear"), &evaluateClear);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("exist"), &evaluateExist);
    // The 1 and 2 repeat the argument counts that evaluateExist and existQuery accept; change them
    // together.
    LoopFunctions::addQuery(QStringLiteral("exist"), 1, 2, &existQuery);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("who"), &evaluateWho);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("whos"), &evaluateWhos);
}
