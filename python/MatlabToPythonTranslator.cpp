/*
 * Rewrites a single MATLAB-style statement as Python that calls numpy, scipy and matplotlib.
 * translate() parses the line into a syntax tree, and the statement, expression, call and matrix
 * methods turn its nodes into text recursively. An empty string means "cannot be translated"
 * throughout: it passes up through the callers until translate() returns its input unchanged.
 * Function names are looked up in lower case in m_functionMap, which the constructor fills.
 * requiredImports() looks at finished Python text and does not depend on an earlier translation.
 */
#include "MatlabToPythonTranslator.h"

#include "PythonLiteral.h"
#include "PythonNameChecker.h"
#include "PythonSource.h"

#include "core/SyntaxLexer.h"
#include "core/SyntaxReader.h"

namespace {

using Op = SyntaxLexer::Op;

// The Python spelling of a binary operator; empty for one with none here.
QString binaryOperator(QStringView op)
{
    switch (SyntaxLexer::operatorOf(op)) {
    case Op::Plus: return QStringLiteral("+");
    case Op::Minus: return QStringLiteral("-");
    case Op::Times:
    case Op::ElementTimes: return QStringLiteral("*");
    case Op::Divide:
    case Op::ElementDivide: return QStringLiteral("/");
    case Op::Power:
    case Op::ElementPower: return QStringLiteral("**");
    case Op::Equal: return QStringLiteral("==");
    case Op::NotEqual: return QStringLiteral("!=");
    case Op::Less: return QStringLiteral("<");
    case Op::LessEqual: return QStringLiteral("<=");
    case Op::Greater: return QStringLiteral(">");
    case Op::GreaterEqual: return QStringLiteral(">=");
    case Op::And: return QStringLiteral("&");
    case Op::Or: return QStringLiteral("|");
    case Op::AndAnd: return QStringLiteral("and");
    case Op::OrOr: return QStringLiteral("or");
    default: return QString();
    }
}

bool isOperation(SyntaxKind kind)
{
    return kind == SyntaxKind::Binary || kind == SyntaxKind::Unary;
}

// A signed bare word in a plot call (`-r`, `-1`): a line style typed
// without quotes, which goes to Python as that text.
bool isBareStyle(const SyntaxTree& tree, int node)
{
    // Without a sign it is no bare style: a plain `r` stays an ordinary argument.
    if (tree.node(node).kind != SyntaxKind::Unary)
        return false;
    // Follows the operand down a chain of signs: `-r` reaches a name and is a style, `-(r)` meets
    // a group and is not.
    for (int n = node; n >= 0; n = tree.node(n).first) {
        const SyntaxKind k = tree.node(n).kind;
        if (k == SyntaxKind::Name || k == SyntaxKind::Number)
            return true;
        if (k != SyntaxKind::Unary)
            return false;
    }
    return false;
}

} // namespace

MatlabToPythonTranslator::MatlabToPythonTranslator()
{
    initFunctionMap();
}

// Keys must be lower case, because every lookup lowers the name first. Inserting a key twice keeps
// the later value.
void MatlabToPythonTranslator::initFunctionMap()
{
    // For functions that keep their name: the prefix "np." and "sin" give "np.sin". The lambda
    // other() takes the pairs whose names differ.
    const auto same = [this](const QString& prefix, const QStringList& names) {
        for (const QString& n : names)
            m_functionMap.insert(n, prefix + n);
    };
    const auto other = [this](const QList<QPair<QString, QString>>& pairs) {
        for (const auto& p : pairs)
            m_functionMap.insert(p.first, p.second);
    };
    same(QStringLiteral("np."),
         {"sin", "cos", "tan", "sinh", "cosh", "tanh", "exp", "exp2", "log", "log2", "log10",
          "sqrt", "sign", "floor", "ceil", "fix", "mod", "eye", "zeros", "ones", "diag",
          "linspace", "logspace", "meshgrid", "reshape", "transpose", "squeeze", "mean",
          "median", "std", "var", "sum", "prod", "cumsum", "cumprod", "sort", "unique"});
    other({{"asin", "np.arcsin"}, {"acos", "np.arccos"}, {"atan", "np.arctan"},
           {"atan2", "np.arctan2"}, {"pow", "np.power"}, {"abs", "np.absolute"},
           {"round", "np.around"}, {"rem", "np.remainder"}, {"size", "np.shape"},
           {"ndims", "np.ndim"}, {"permute", "np.transpose"}, {"repmat", "np.tile"},
           {"min", "np.amin"}, {"max", "np.amax"}});
    same(QStringLiteral("np.random."), {"rand", "randn", "random"});
    other({{"randi", "np.random.randint"}, {"length", "len"}});
    same(QStringLiteral("scipy.linalg."),
         {"inv", "pinv", "det", "norm", "cond", "eig", "svd", "qr", "lu", "schur"});
    other({{"rank", "scipy.linalg.matrix_rank"}, {"chol", "scipy.linalg.cholesky"},
           {"trace", "scipy.trace"}, {"eigs", "scipy.sparse.linalg.eigs"}});
    same(QStringLiteral("scipy.fft."),
         {"fft", "ifft", "fft2", "ifft2", "fftn", "ifftn", "dct", "idct", "dst", "idst"});
    other({{"fftw", "scipy.fft.fftn"}, {"dct2", "scipy.fft.dctn"}, {"idct2", "scipy.fft.idctn"},
           {"filtfilt", "scipy.signal.filtfilt"}, {"conv", "scipy.signal.convolve"},
           {"conv2", "scipy.signal.convolve2d"}, {"filter", "scipy.signal.lfilter"},
           {"griddata", "scipy.interpolate.griddata"}, {"interp1", "scipy.interpolate.interp1d"},
           {"interp2", "scipy.interpolate.interp2d"},
           {"spline", "scipy.interpolate.UnivariateSpline"},
           {"fsolve", "scipy.optimize.fsolve"}, {"fminbnd", "scipy.optimize.minimize_scalar"},
           {"fminsearch", "scipy.optimize.minimize"}, {"lsqcurvefit", "scipy.optimize.curve_fit"},
           {"quad", "scipy.integrate.quad"}, {"dblquad", "scipy.integrate.dblquad"},
           {"quadl", "scipy.integrate.quadrature"}, {"ode45", "scipy.integrate.solve_ivp"}});
    same(QStringLiteral("scipy.special."), {"gamma", "beta", "erf", "erfc"});
    other({{"bessel", "scipy.special.jv"}});
    same(QStringLiteral("plt."),
         {"plot", "scatter", "bar", "hist", "contour", "xlabel", "ylabel", "zlabel", "title",
          "legend", "grid", "show", "clf", "figure", "subplot"});
    other({{"surf", "plt.plot_surface"}, {"mesh", "plt.plot_wireframe"}, {"imagesc", "plt.imshow"}});
}

QString MatlabToPythonTranslator::translate(const QString& matlabCode) const
{
    const QString t = matlabCode.trimmed();
    // Parsed without surrounding blanks; the failure returns below hand back the caller's own
    // text, blanks included.
    const SyntaxReading reading = SyntaxReader::readLine(t);
    if (!reading.ok())
        return matlabCode;
    const SyntaxTree& tree = reading.tree;
    const int statement = tree.node(tree.root()).first;
    // Exactly one statement is accepted. A line with none, or with a second one after the first,
    // is returned as it is.
    if (statement < 0 || tree.node(statement).next >= 0)
        return matlabCode;
    QString rewritten = translateStatement(tree, statement);
    if (rewritten.isEmpty())
        return matlabCode;
    // The tree keeps the closing semicolon as a flag, outside the statement's text, so it has to
    // be put back here.
    if (tree.node(statement).suppressed)
        rewritten += QLatin1Char(';');
    // When nothing had to change, as in " a + b ", the caller gets its own text back with the
    // blanks.
    return rewritten == t ? matlabCode : rewritten;
}

QString MatlabToPythonTranslator::translateStatement(const SyntaxTree& tree, int statement) const
{
    const SyntaxNode& s = tree.node(statement);
    switch (s.kind) {
    case SyntaxKind::Assignment: {
        const QString target = tree.text(s.first).toString();
        // Only a plain name can be assigned to: `a(1) = b` stays untranslated, and so does a
        // target that fails the identifier check.
        if (tree.node(s.first).kind != SyntaxKind::Name || !PythonNameChecker::isIdentifier(target))
            return QString();
        const QString value = statementValue(tree, s.last);
        return value.isEmpty() ? QString() : target + QStringLiteral(" = ") + value;
    }
    case SyntaxKind::ExpressionStatement:
        return statementValue(tree, s.first);
    case SyntaxKind::CommandSyntax: {
        // The text of a command node is the command's name, and its words are the children.
        const QString name = tree.text(statement).toString().toLower();
        if (m_functionMap.contains(name)) {
            QStringList arguments;
            for (int w = s.first; w >= 0; w = tree.node(w).next)
                arguments << word(tree, w);
            return translateCall(name, arguments);
        }
        // A command whose name is not in the table may also be readable as an ordinary statement.
        // The tree then holds that reading as the alternative, and a negative index means there is
        // none.
        return s.alternative >= 0 ? translateStatement(tree, s.alternative) : QString();
    }
    default:
        return QString();
    }
}

// A known function named alone is called without arguments (`figure`).
QString MatlabToPythonTranslator::statementValue(const SyntaxTree& tree, int node) const
{
    const QString name = tree.text(node).toString().toLower();
    // `x = rand` thus becomes "x = np.random.rand()". A name missing from the table goes on to
    // expression() and stays a plain name.
    if (tree.node(node).kind == SyntaxKind::Name && m_functionMap.contains(name))
        return translateCall(name, {});
    return expression(tree, node);
}

// A command word: a name or number as itself, a quoted text as its
// characters, anything else as text.
QString MatlabToPythonTranslator::word(const SyntaxTree& tree, int node) const
{
    // The word is parsed again on its own, so the nodes below belong to reading.tree; an index
    // from one tree means nothing in the other.
    const SyntaxReading reading = SyntaxReader::readExpression(tree.text(node).toString());
    if (reading.ok()) {
        const SyntaxKind kind = reading.tree.node(reading.tree.root()).kind;
        // A word such as `-r` reads as a sign with an operand, so it falls through to the quoted
        // form at the end. A name refused by expression() ends up there too.
        if (kind == SyntaxKind::Name || kind == SyntaxKind::Number || kind == SyntaxKind::Text) {
            const QString python = expression(reading.tree, reading.tree.root());
            if (!python.isEmpty())
                return python;
        }
    }
    return PythonLiteral::string(tree.text(node).toString());
}

// The Python text of an expression node; empty when it holds anything the
// translation does not know. Names pass the identifier check, literals go
// through PythonLiteral, operators are spelled from a fixed table.
QString MatlabToPythonTranslator::expression(const SyntaxTree& tree, int node) const
{
    const SyntaxNode& n = tree.node(node);
    switch (n.kind) {
    case SyntaxKind::Number: {
        bool ok = false;
        const double value = tree.text(node).toDouble(&ok);
        return ok ? PythonLiteral::wholeNumber(value) : QString();
    }
    case SyntaxKind::Text:
        return PythonLiteral::string(tree.textValue(node));
    case SyntaxKind::Name: {
        // The case is kept, since Python tells `A` from `a`; only names looked up in the function
        // table are lowered.
        const QString name = tree.text(node).toString();
        return PythonNameChecker::isIdentifier(name) ? name : QString();
    }
    case SyntaxKind::Group: {
        const QString inner = expression(tree, n.first);
        return inner.isEmpty() ? QString() : QLatin1Char('(') + inner + QLatin1Char(')');
    }
    case SyntaxKind::Binary: {
        const QString op = binaryOperator(tree.text(node));
        const QString left = operand(tree, n.first);
        const QString right = operand(tree, n.last);
        // An operator without a Python spelling and an operand without a translation are treated
        // alike, so half an operation is never produced.
        if (op.isEmpty() || left.isEmpty() || right.isEmpty())
            return QString();
        return left + QLatin1Char(' ') + op + QLatin1Char(' ') + right;
    }
    case SyntaxKind::Unary: {
        const QString inner = operand(tree, n.first);
        if (inner.isEmpty())
            return QString();
        const Op op = SyntaxLexer::operatorOf(tree.text(node));
        // Python's `not` wants a single truth value and fails on an array of several elements,
        // while np.logical_not works element by element.
        if (op == Op::Not)
            return QStringLiteral("np.logical_not(") + inner + QLatin1Char(')');
        return (op == Op::Minus ? QStringLiteral("-") : QStringLiteral("+")) + inner;
    }
    case SyntaxKind::Index:
        return call(tree, node);
    case SyntaxKind::Matrix:
        return matrix(tree, node);
    default:
        return QString();
    }
}

// An operand in parentheses when it is an operation itself, so Python
// groups it as the language did.
QString MatlabToPythonTranslator::operand(const SyntaxTree& tree, int node) const
{
    // For `a > c & b > d` the result is "(a > c) & (b > d)". The parentheses matter: in Python `&`
    // binds tighter than a comparison, so without them it would first combine c and b.
    const QString python = expression(tree, node);
    if (python.isEmpty() || !isOperation(tree.node(node).kind))
        return python;
    return QLatin1Char('(') + python + QLatin1Char(')');
}

QString MatlabToPythonTranslator::call(const SyntaxTree& tree, int node) const
{
    // The first child of an index node is the thing called, and its following siblings are the
    // arguments.
    const int callee = tree.node(node).first;
    if (tree.node(callee).kind != SyntaxKind::Name)
        return QString();
    const QString known = tree.text(callee).toString().toLower();
    // For a name outside the table value() gives an empty string, so the test is false and a
    // signed argument is translated as an ordinary expression.
    const bool plot = m_functionMap.value(known).startsWith(QLatin1String("plt."));
    QStringList arguments;
    for (int a = tree.node(callee).next; a >= 0; a = tree.node(a).next) {
        if (plot && isBareStyle(tree, a)) {
            // typed() gives the whole argument as written; text() of a sign node is only its
            // operator.
            arguments << PythonLiteral::string(tree.typed(a).toString());
            continue;
        }
        const QString argument = expression(tree, a);
        // One argument without a translation gives up the whole call, since dropping it would
        // shift the others.
        if (argument.isEmpty())
            return QString();
        arguments << argument;
    }
    // Only the functions of the table are called: a call of any other name
    // (a variable indexed, a Python built-in) has no translation.
    return m_functionMap.contains(known) ? translateCall(known, arguments) : QString();
}

// Expects a lower-case name that is in the table; any other would give a call without a function
// name. `atan2(y, x)` arrives as "atan2" with two arguments and becomes "np.arctan2(y, x)".
QString MatlabToPythonTranslator::translateCall(const QString& name, const QStringList& arguments) const
{
    static const QStringList shapeNames{"eye", "zeros", "ones", "rand", "randn"};
    if (shapeNames.contains(name))
        return translateShapeCall(name, arguments);
    // Both values go into one arg() call, which fills the places in a single pass. With two
    // chained calls, a "%2" inside the first value would be replaced as well.
    return QStringLiteral("%1(%2)").arg(m_functionMap.value(name), arguments.join(QStringLiteral(", ")));
}

QString MatlabToPythonTranslator::translateShapeCall(const QString& name,
                                                     const QStringList& arguments) const
{
    const QString target = m_functionMap.value(name);
    const int n = arguments.size();
    if (n == 1) {
        // In MATLAB a single size means a square matrix, and numpy's rand and randn take each
        // dimension as its own argument: `rand(n)` becomes "np.random.rand(n, n)".
        if (name == QLatin1String("rand") || name == QLatin1String("randn"))
            return QStringLiteral("%1(%2, %2)").arg(target, arguments.at(0));
        return QStringLiteral("%1(%2)").arg(target, arguments.at(0));
    }
    if (n == 2) {
        // numpy takes the shape of zeros and ones as one tuple, and a second argument would be
        // read as the element type. `zeros(m, n)` becomes "np.zeros((m, n))", while eye, rand and
        // randn take two separate sizes.
        if (name == QLatin1String("zeros") || name == QLatin1String("ones"))
            return QStringLiteral("%1((%2, %3))").arg(target, arguments.at(0), arguments.at(1));
        return QStringLiteral("%1(%2, %3)").arg(target, arguments.at(0), arguments.at(1));
    }
    // Reached with no argument or with three or more, passed on in order: `rand(k, m, n)` becomes
    // "np.random.rand(k, m, n)".
    return QStringLiteral("%1(%2)").arg(target, arguments.join(QStringLiteral(", ")));
}

// [1 2; 3 4] as np.array([[1, 2], [3, 4]]); one row as a flat list.
QString MatlabToPythonTranslator::matrix(const SyntaxTree& tree, int node) const
{
    QStringList rows;
    // The children of a matrix node are its rows, and the children of a row its elements. One
    // element without a translation gives up the whole matrix.
    for (int r = tree.node(node).first; r >= 0; r = tree.node(r).next) {
        QStringList row;
        for (int e = tree.node(r).first; e >= 0; e = tree.node(e).next) {
            const QString element = expression(tree, e);
            if (element.isEmpty())
                return QString();
            row << element;
        }
        rows << QLatin1Char('[') + row.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    // `[a b]` gives "np.array([a, b])". An empty matrix has no row to take, so the default "[]"
    // makes it "np.array([])".
    if (rows.size() <= 1)
        return QStringLiteral("np.array(") + rows.value(0, QStringLiteral("[]")) + QLatin1Char(')');
    return QStringLiteral("np.array([") + rows.join(QStringLiteral(", ")) + QStringLiteral("])");
}

QStringList MatlabToPythonTranslator::requiredImports(const QString& pythonCode) const
{
    // The same import lines the executor adds (resources/python/headers).
    const auto header = [](const char* name) {
        // Skipping empty parts drops the blank entry that a final line break would leave.
        return PythonSource::text(QStringLiteral("headers/") + QLatin1String(name))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    QStringList lines;
    // A plain search of the text, so code that uses several libraries collects the lines of each,
    // in the fixed order numpy, scipy, pyplot.
    if (pythonCode.contains(QLatin1String("np.")))
        lines << header("numpy");
    if (pythonCode.contains(QLatin1String("scipy.")))
        lines << header("scipy");
    if (pythonCode.contains(QLatin1String("plt.")))
        lines << header("pyplot");
    // Headers may share a line; the first occurrence stays and the order is kept.
    lines.removeDuplicates();
    return lines;
}
