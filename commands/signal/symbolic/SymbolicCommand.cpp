/*
 * Translates between the language's notation and the symbolic engine's, and gives derived commands
 * their common steps. A command makes sure the engine runs, may replace its words by the values
 * they stand for, rewrites its expressions with toSympyExpression() and hands the engine's answer
 * to printResult(). The engine reports errors inside the answer text, marked by a prefix, so an
 * answer has to be tested before it is used.
 */
#include "commands/signal/symbolic/SymbolicCommand.h"

#include "base/NVR_TranslationManager.h"
#include "commands/ConsoleAccess.h"
#include "commands/signal/SignalCommandTexts.h"
#include "core/CallArguments.h"
#include "core/CompactText.h"
#include "core/FunctionHandle.h"
#include "core/NVRMatrixDouble.h"
#include "core/SyntaxLexer.h"
#include "core/SyntaxReader.h"
#include "python/SymbolicEngine.h"

#include <QSet>
#include <QCoreApplication>

#include <cmath>

namespace {

// Only the distinctions needsProduct() needs. Open and Close stand for round parentheses alone;
// square brackets, operators and the rest are Other and never attract a product sign.
enum class Token { Number, Name, Open, Close, Other };

// Names the engine calls as functions; any other name before "(" is a factor.
const QSet<QString>& functionNames()
{
    // Lookup is case-sensitive, hence both Abs and abs. A function missing from this set is read
    // as a factor: f(x) turns into f*(x).
    static const QSet<QString> names = [] {
        QSet<QString> set;
        for (const QString& n : QStringLiteral(
                 "sin cos tan cot sec csc asin acos atan acot asec acsc atan2 sinh cosh tanh coth "
                 "sech csch asinh acosh atanh acoth exp log sqrt cbrt root Abs sign floor ceiling "
                 "frac re im arg conjugate factorial factorial2 binomial gamma loggamma beta erf "
                 "erfc erfi besselj bessely besseli besselk zeta Heaviside DiracDelta Min Max Eq "
                 "Ne Lt Le Gt Ge ln abs")
                                     .split(QLatin1Char(' ')))
            set.insert(n);
        return set;
    }();
    return names;
}

// So 2x, (a)(b) and x(y) are products, while sin(x) stays a call. Two names side by side, or two
// numbers, are left as they stand.
bool needsProduct(Token before, const QString& beforeText, Token after)
{
    switch (before) {
    case Token::Number:
        return after == Token::Name || after == Token::Open;
    case Token::Close:
        return after == Token::Name || after == Token::Number || after == Token::Open;
    case Token::Name:
        return after == Token::Open && !functionNames().contains(beforeText);
    default:
        return false;
    }
}

// Seventeen significant digits are enough to get the same double back when the text is read, at
// the price of forms like 0.10000000000000001 for 0.1. Infinity is written oo, SymPy's own name
// for it.
QString numberText(double x)
{
    if (std::isnan(x))
        return QStringLiteral("nan");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("oo") : QStringLiteral("-oo");
    return QString::number(x, 'g', 17);
}

// A value as an expression the engine reads; empty when it has none.
QString expressionOf(const EvaluationResult& value)
{
    if (value.valueType == StringType || CompactText::isText(value.value)) {
        QString t = value.value.toString();
        // Quotes inside the text are doubled, so it's is written as 'it''s' and the text remains
        // one quoted word.
        return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
    const QString code = functionHandleCode(value.value);
    if (!code.isEmpty())
        return parseFunctionHandle(code).body;
    NVRMatrixDouble m;
    // Complex values are refused before the conversion to a real matrix is tried; the empty result
    // is what writtenOut() reads as a refusal.
    if (value.valueType == ComplexType || !value.toMatrixOrScalar(&m))
        return QString();
    if (m.rows() == 1 && m.cols() == 1)
        return numberText(m(0, 0));
    // A 2x2 matrix holding 1 to 4 is written [1 2; 3 4]. A matrix without rows gives [], which is
    // not empty text and so is not refused.
    QStringList rows;
    for (int i = 0; i < m.rows(); ++i) {
        QStringList row;
        for (int j = 0; j < m.cols(); ++j)
            row << numberText(m(i, j));
        rows << row.join(QLatin1Char(' '));
    }
    return QLatin1Char('[') + rows.join(QStringLiteral("; ")) + QLatin1Char(']');
}

} // namespace

// Works in place: a word with no running value stays as typed, and the number of words does not
// change. After a refusal the words before the refused one are already rewritten, so the list
// should not be used further.
bool SymbolicCommand::writtenOut(QStringList* args, QString* refused)
{
    for (QString& word : *args) {
        const EvaluationResult* held = CallArguments::runningValue(word);
        if (!held)
            continue;
        const QString text = expressionOf(*held);
        if (text.isEmpty()) {
            *refused = word.trimmed();
            return false;
        }
        word = text;
    }
    return true;
}

SymbolicCommand::SymbolicCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

SymbolicCommand::~SymbolicCommand() = default;

bool SymbolicCommand::validateArgs(const QStringList& args) const
{
    return args.size() >= minimumArguments();
}

QString SymbolicCommand::getUsage() const
{
    return SignalCommandTexts::usage(getName());
}

// For example, 2x(x+1)^2 first becomes 2x(x+1)**2 and then, token by token, 2*x*(x+1)**2.
QString SymbolicCommand::toSympyExpression(const QString& text)
{
    QString s = text.trimmed();
    // A formula in quotes is the formula it holds.
    const SyntaxReading quoted = SyntaxReader::readExpression(s);
    if (quoted.ok() && quoted.tree.node(quoted.tree.root()).kind == SyntaxKind::Text)
        s = quoted.tree.textValue(quoted.tree.root());
    s.replace(QStringLiteral(".^"), QStringLiteral("^"));
    s.replace(QStringLiteral(".*"), QStringLiteral("*"));
    s.replace(QStringLiteral("./"), QStringLiteral("/"));
    s.replace(QStringLiteral("^"), QStringLiteral("**"));
    // The formula keeps its characters; the language's lexer tells where
    // numbers, names and parentheses stand, and a product sign goes into a
    // blank gap between two that multiply.
    QString out;
    Token last = Token::Other;
    QString lastText;
    int reached = 0;
    // The view and the token offsets refer to s as rewritten above, so s must not change while the
    // loop runs.
    const QStringView view(s);
    for (const SyntaxLexer::Token& t : SyntaxLexer::tokens(view)) {
        if (t.kind == SyntaxLexer::Kind::End)
            break;
        QStringView piece = view.mid(t.offset, t.length);
        const QStringView gap = view.mid(reached, t.offset - reached);
        // 2i is a product here, not the language's imaginary number.
        QStringView unit;
        // The unit letter is split off and written as a factor of its own: 3i becomes 3*i. It then
        // counts as the last name, so 3i(x) goes on to 3*i*(x).
        if (t.kind == SyntaxLexer::Kind::Number && (piece.endsWith(u'i') || piece.endsWith(u'j'))) {
            unit = piece.right(1);
            piece.chop(1);
        }
        Token kind = Token::Other;
        if (t.kind == SyntaxLexer::Kind::Number)
            kind = Token::Number;
        else if (t.kind == SyntaxLexer::Kind::Name)
            kind = Token::Name;
        else if (t.kind == SyntaxLexer::Kind::Open && piece == u"(")
            kind = Token::Open;
        else if (t.kind == SyntaxLexer::Kind::Close && piece == u")")
            kind = Token::Close;
        // A blank gap is replaced by the sign, so "2 x" gives 2*x. If the gap holds anything else,
        // it is copied and no sign is added, so no character is lost.
        if (needsProduct(last, lastText, kind) && gap.trimmed().isEmpty())
            out += QLatin1Char('*');
        else
            out += gap;
        out += piece;
        last = kind;
        lastText = piece.toString();
        if (!unit.isEmpty()) {
            out += QLatin1Char('*') + unit.toString();
            last = Token::Name;
            lastText = unit.toString();
        }
        reached = t.offset + t.length;
    }
    // Whatever follows the last token is kept too.
    out += view.mid(reached);
    return out;
}

QString SymbolicCommand::toLanguageNotation(const QString& answer)
{
    QString s = answer;
    return s.replace(QStringLiteral("**"), QStringLiteral("^"));
}

// The marker counts only at the very start of the answer, and it may be in either language.
// engineErrorText() strips the same two markers, so the two lists must be kept alike.
bool SymbolicCommand::isEngineError(const QString& answer)
{
    return answer.startsWith(QStringLiteral("错误:")) || answer.startsWith(QStringLiteral("Error:"));
}

QString SymbolicCommand::engineErrorText(const QString& answer)
{
    for (const QString& marker : {QStringLiteral("错误:"), QStringLiteral("Error:")})
        if (answer.startsWith(marker))
            return answer.mid(marker.size()).trimmed();
    return answer;
}

// Needed before any engine operation. Each failure path prints its own message, so a caller only
// has to return false.
bool SymbolicCommand::ensureEngine(ConsoleOutput* console) const
{
    SymbolicEngine& engine = SymbolicEngine::instance();
    if (engine.initialize())
        return true;
    // Ended by Ctrl+C or the time limit: that is all there is to say.
    if (engine.initializationCutShort()) {
        reportError(engine.lastError(), console);
        return false;
    }
    outputText(trOperationFailed(QCoreApplication::translate("SymbolicCommand", "符号计算引擎初始化失败")), console);
    outputText(QCoreApplication::translate("SymbolicCommand", "请确保已安装SymPy: pip install sympy"), console);
    return false;
}

// The error test comes first, so a refusal is never shown as a result. A good answer has its
// powers turned back, x**2 to x^2, before it is printed.
bool SymbolicCommand::printResult(const QString& answer, ConsoleOutput* console) const
{
    if (isEngineError(answer)) {
        reportError(QCoreApplication::translate("SymbolicCommand", "符号计算错误: %1").arg(engineErrorText(answer)), console);
        return false;
    }
    outputText(QCoreApplication::translate("SymbolicCommand", "结果: %1").arg(toLanguageNotation(answer)), console);
    if (answer.contains(QLatin1Char('\\')))
        outputText(trHint(QCoreApplication::translate("SymbolicCommand", "使用latex命令可以获得更好的显示效果")), console);
    return true;
}
