/*
 * Turns a figure command's line into values and carries one operation to Python and back.
 * readArguments splits the line and readValue evaluates each text; apply adds the private folder,
 * lets runOperation do the exchange, then closes and shows windows as the answer says.
 * FigureJournal holds the token and the recorded operations shared by these calls. An operation
 * that bypassed runOperation would be absent from the replay after an interpreter restart.
 */
#include "commands/plots/FigureCommandBase.h"

#include "commands/ConsoleAccess.h"
#include "commands/DetachedEvaluation.h"
#include "commands/plots/CallArguments.h"
#include "commands/plots/FigureJournal.h"
#include "commands/plots/FigureDisplay.h"
#include "commands/PythonSnippetRunner.h"
#include "core/CompactText.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/ExceptionText.h"
#include "core/NVRMatrixDouble.h"
#include "core/SyntaxReader.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "python/PrivateFolder.h"
#include "python/PythonNameChecker.h"

#include <stdexcept>
#include <QCoreApplication>

namespace {

// The limit applies to a single run. A stale operation takes three (attempt, replay, retry), so it
// can last up to 60 s, plus a run for each window the user closed.
constexpr int kRunTimeoutMs = 20000;

bool isComplex(const QVariant& v)
{
    return isComplexMatrix(v) || v.metaType().id() == nvrComplexTypeId();
}

} // namespace

FigureCommandBase::FigureCommandBase(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

// Accepts any list, because the arguments are read later from the raw line by readArguments.
bool FigureCommandBase::validateArgs(const QStringList&) const
{
    return true;
}

QString FigureCommandBase::getUsage() const
{
    return m_usage.isEmpty() ? AbstractCommand::getUsage() : m_usage;
}

QVariant FigureCommandBase::readValue(const QString& text, bool commandSyntax, ConsoleOutput* console) const
{
    QString inner;
    // Quotes are tried first, so '5' stays a text and does not become the number 5.
    if (CallArguments::unquote(text, &inner))
        return inner;
    const QString t = text.trimmed();
    // A cell of texts ({'a', 'b'}, as legend takes its labels): a list.
    if (t.startsWith(QLatin1Char('{'))) {
        const SyntaxReading cell = SyntaxReader::readExpression(t);
        const SyntaxTree& tree = cell.tree;
        if (cell.ok() && tree.node(tree.root()).kind == SyntaxKind::CellList) {
            QVariantList items;
            // Rows are flattened: {'a', 'b'; 'c'} gives three items in reading order. Items are
            // read with commandSyntax false, since a bare name inside braces is an expression even
            // when the command is written with words.
            for (const int row : tree.children(tree.root()))
                for (const int item : tree.children(row))
                    items << readValue(tree.typed(item).toString(), false, console);
            return items;
        }
    }
    WorkspaceStore* store = ConsoleAccess::workspace(console);
    if (commandSyntax) {
        bool ok = false;
        const double v = t.toDouble(&ok);
        // Numbers are tested before names, so view 30 yields a 1 by 1 matrix rather than the word
        // 30.
        if (ok)
            return QVariant::fromValue(NVRMatrixDouble(1, 1, v));
        // A word naming a numeric variable is its value (`hist x`); other
        // words stay words (`hold on`).
        const bool numericVariable = store && PythonNameChecker::isIdentifier(t) && store->hasVariable(t)
                                     && !CompactText::isText(store->getVariable(t).data);
        // Only a bracketed text or a numeric variable goes on to evaluation. Hence title s gives
        // the word s even if s is a text variable, whereas title(s) gives its contents, and the
        // word 1+2 is not computed.
        if (!t.startsWith(QLatin1Char('[')) && !numericVariable)
            return t;
    }
    if (store && PythonNameChecker::isIdentifier(t) && store->hasVariable(t)) {
        const QVariant data = store->getVariable(t).data;
        if (CompactText::isText(data))
            return data.toString();
        // Complex data reaches the drawing's reader whole: it takes the
        // real parts (or real against imaginary) as the language does.
        if (isComplex(data))
            return data;
    }
    // An expression giving text (sprintf(...), ['n = ' num2str(n)]) is a
    // text; everything else must give numbers.
    bool number = false;
    t.toDouble(&number);
    // Plain numbers and names skip the evaluation and go to resolveMatrixVariable. So does an
    // expression whose evaluation fails or gives neither text, complex data nor a matrix; no error
    // is reported at this point.
    if (console && !number && !PythonNameChecker::isIdentifier(t)) {
        const EvaluationResult r = DetachedEvaluation::evaluate(t, store);
        if (r.isSuccess() && CompactText::isText(r.value))
            return r.value.toString();
        if (r.isSuccess() && isComplex(r.value))
            return r.value;
        NVRMatrixDouble m;
        if (r.isSuccess() && r.toMatrixOrScalar(&m))
            return QVariant::fromValue(m);
    }
    return QVariant::fromValue(resolveMatrixVariable(t, console));
}

// On true, values and texts have equal length and matching positions. On false, values may hold
// the arguments read before the failing one, so the caller must stop.
bool FigureCommandBase::readArguments(const QString& line, ConsoleOutput* console, Arguments* out) const
{
    const CallArguments::Split split = CallArguments::split(line, commandName());
    // The splitter's error marker arrives as an argument, so it has to be caught before it is
    // evaluated like one.
    if (reportSyntaxError(split.args, console))
        return false;
    out->texts = split.args;
    out->callForm = split.callForm;
    out->values.clear();
    for (const QString& text : split.args) {
        try {
            // The written form decides the reading: words for hold on, expressions for hold(on).
            out->values << readValue(text, !split.callForm, console);
        } catch (const std::exception& e) {
            reportError(QCoreApplication::translate("FigureCommandBase", "参数 %1 无法求值: %2").arg(text, ExceptionText::of(e)), console);
            return false;
        }
    }
    return true;
}

// Runs one operation; an interpreter that has restarted since the last
// answer first gets the journal replayed, so the user's figures come back.
SnippetResult FigureCommandBase::runOperation(const QString& op, QVariantMap data)
{
    // Must come before the token is read below, because closing figures can replace it.
    forgetClosedWindows(data.value(QStringLiteral("folder")));
    QVariantList taken;
    for (int number : FigureDisplay::takenElsewhere())
        taken << number;
    if (!taken.isEmpty())
        data.insert(QStringLiteral("taken"), taken);
    if (!FigureJournal::token().isEmpty())
        data.insert(QStringLiteral("token"), FigureJournal::token());
    SnippetResult r = PythonSnippetRunner::run(QStringLiteral("figure"), op, {data}, kRunTimeoutMs);
    // A stale answer means the run succeeded but the operation still has to be done, so it is
    // neither recorded nor allowed to change the token.
    if (r.ok && r.answer.value(QStringLiteral("stale")).toBool()) {
        QVariantMap replay = FigureJournal::replayData();
        // The replay uses the folder of the current operation.
        replay.insert(QStringLiteral("folder"), data.value(QStringLiteral("folder")));
        const SnippetResult restored = PythonSnippetRunner::run(QStringLiteral("figure"), QStringLiteral("replay"),
                                                                {replay}, kRunTimeoutMs);
        // The failed replay becomes the result. Token and journal stay as they were, which leaves
        // a later operation free to try the replay again.
        if (!restored.ok)
            return restored;
        FigureJournal::setToken(restored.answer.value(QStringLiteral("token")).toString());
        // data still carries the old token; without this the retry would present it again.
        data.insert(QStringLiteral("token"), FigureJournal::token());
        r = PythonSnippetRunner::run(QStringLiteral("figure"), op, {data}, kRunTimeoutMs);
    }
    // Recording waits for success, so a failed operation does not come back in a replay.
    if (r.ok) {
        FigureJournal::setToken(r.answer.value(QStringLiteral("token")).toString());
        FigureJournal::record(op, data, r.answer);
    }
    return r;
}

// Figures whose windows the user closed leave the interpreter's state, so
// the next drawing goes to the figure that is current after them.
void FigureCommandBase::forgetClosedWindows(const QVariant& folder)
{
    // The token is fetched anew for each window, since the previous close may have changed it.
    for (int number : FigureDisplay::takeClosedByUser()) {
        QVariantMap data{{QStringLiteral("which"), number}, {QStringLiteral("folder"), folder}};
        if (!FigureJournal::token().isEmpty())
            data.insert(QStringLiteral("token"), FigureJournal::token());
        const SnippetResult r = PythonSnippetRunner::run(QStringLiteral("figure"), QStringLiteral("close"),
                                                         {data}, kRunTimeoutMs);
        // After a restart no replay is run here. The old token is kept, so the operation that
        // follows can still get the stale answer and restore the remaining figures, without this
        // one.
        const bool closed = r.ok && !r.answer.value(QStringLiteral("stale")).toBool() &&
                            !r.answer.contains(QStringLiteral("refused"));
        if (closed)
            FigureJournal::setToken(r.answer.value(QStringLiteral("token")).toString());
        // Either way no replay brings it back.
        FigureJournal::record(QStringLiteral("close"), data,
                              closed ? r.answer : QVariantMap{{QStringLiteral("closed"), QVariantList{number}}});
    }
}

// reply may be null and is filled only on success, before any window is touched.
bool FigureCommandBase::apply(const QString& op, QVariantMap data, ConsoleOutput* console, QVariantMap* reply) const
{
    const QString folder = PrivateFolder::path();
    if (folder.isEmpty()) {
        reportError(QCoreApplication::translate("FigureCommandBase", "无法创建图像文件夹"), console);
        return false;
    }
    // runOperation reads the folder from data for its closes and its replay, so it has to be in
    // place before the call.
    data.insert(QStringLiteral("folder"), folder);
    const SnippetResult r = runOperation(op, data);
    if (!r.ok) {
        reportError(r.message, console);
        return false;
    }
    const QVariantMap& answer = r.answer;
    if (reply)
        *reply = answer;
    if (answer.contains(QStringLiteral("note")))
        outputText(QCoreApplication::translate("FigureCommandBase", "警告: %1").arg(answer.value(QStringLiteral("note")).toString()), console);
    QList<int> closed;
    for (const QVariant& n : answer.value(QStringLiteral("closed")).toList())
        closed << n.toInt();
    // Closing precedes showing; the other way round, a number both closed and drawn again in one
    // answer would lose its new window.
    if (!closed.isEmpty())
        FigureDisplay::close(closed);
    const QString image = answer.value(QStringLiteral("image")).toString();
    // Without a window to show it in (the headless console) the image
    // stays in the private folder; a plot prints nothing either way.
    if (!image.isEmpty()) {
        const int number = answer.value(QStringLiteral("figure")).toInt();
        // numbertitle counts as true when the answer leaves it out.
        FigureDisplay::setName(number, answer.value(QStringLiteral("name")).toString(),
                               answer.value(QStringLiteral("numbertitle"), true).toBool());
        FigureDisplay::show(number, image);
    }
    return true;
}

// Text such as " ON " becomes "on". Other values give an empty string, so comparing the result
// with an option word fails without a separate type test.
QString FigureCommandBase::word(const QVariant& value)
{
    return isText(value) ? value.toString().trimmed().toLower() : QString();
}

bool FigureCommandBase::isText(const QVariant& value)
{
    return CompactText::isText(value);
}

// ok must not be null. A value that is not 1 by 1 returns 0.0, which is also a valid number, so
// callers have to test ok and not the result.
double FigureCommandBase::scalar(const QVariant& value, bool* ok)
{
    NVRMatrixDouble m;
    *ok = VariantValues::toMatrix(value, &m) && m.rows() * m.cols() == 1;
    return *ok ? m(0, 0) : 0.0;
}
