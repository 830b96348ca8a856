#include "MatlabToPythonTranslator.h"

#include "PythonLiteral.h"
#include "PythonSource.h"

#include "core/EvaluatorScan.h"

#include <QRegularExpression>

namespace {

bool isIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Index just past the literal opened at i (the end of an unclosed one).
int skipString(const QString& text, int i)
{
    const int end = EvaluatorScan::stringEnd(text, i);
    return end < 0 ? text.size() : end + 1;
}

using EvaluatorScan::matchingClose;
using EvaluatorScan::quoteOpensString;

QStringList splitTopLevel(const QString& text, QChar sep)
{
    return EvaluatorScan::splitTopLevel(text, sep, false);
}

bool isWholeBracketGroup(const QString& t)
{
    return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')) &&
           matchingClose(t, 0) == t.size() - 1;
}

} // namespace

MatlabToPythonTranslator::MatlabToPythonTranslator()
{
    initFunctionMap();
}

void MatlabToPythonTranslator::initFunctionMap()
{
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
    const int eq = EvaluatorScan::topLevelAssignPos(t);
    if (eq > 0)
        return translateAssignment(t.left(eq).trimmed(), t.mid(eq + 1).trimmed());

    QString name;
    QStringList arguments;
    if (!t.contains(QLatin1Char('(')) && splitFunctionCall(t, &name, &arguments))
        return translateCall(name, arguments);
    if (isWholeBracketGroup(t))
        return translateMatrixLiteral(t);
    const QString rewritten = translateExpression(t);
    return rewritten == t ? matlabCode : rewritten;
}

bool MatlabToPythonTranslator::splitFunctionCall(const QString& text, QString* name,
                                                 QStringList* arguments) const
{
    static const QRegularExpression callPattern(
        QStringLiteral("^([a-zA-Z_][a-zA-Z0-9_]*)\\s*\\((.*)\\)$"));
    const QString t = text.trimmed();
    const QRegularExpressionMatch m = callPattern.match(t);
    if (m.hasMatch() && matchingClose(t, t.indexOf(QLatin1Char('('))) == t.size() - 1) {
        *name = m.captured(1).toLower();
        const QString inner = m.captured(2).trimmed();
        arguments->clear();
        if (!inner.isEmpty())
            *arguments = splitTopLevel(inner, QLatin1Char(','));
        return true;
    }
    // Command syntax: a known name followed by blank-separated words.
    const QStringList words = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || !m_functionMap.contains(words.first().toLower()))
        return false;
    static const QRegularExpression identifier(QStringLiteral("^[a-zA-Z_][a-zA-Z0-9_]*$"));
    if (!identifier.match(words.first()).hasMatch())
        return false;
    *name = words.first().toLower();
    *arguments = words.mid(1);
    return true;
}

QString MatlabToPythonTranslator::translateAssignment(const QString& left, const QString& right) const
{
    return left + QStringLiteral(" = ") + translate(right).trimmed();
}

QString MatlabToPythonTranslator::translateExpression(const QString& text) const
{
    QString out;
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if ((c == QLatin1Char('\'') || c == QLatin1Char('"')) && quoteOpensString(text, i)) {
            const int end = skipString(text, i);
            out += text.mid(i, end - i);
            i = end;
            continue;
        }
        const QChar prev = i > 0 ? text.at(i - 1) : QChar();
        if (c == QLatin1Char('[') && !(isIdentChar(prev) || prev == QLatin1Char(')'))) {
            const int close = matchingClose(text, i);
            if (close > i) {
                out += translateMatrixLiteral(text.mid(i, close - i + 1));
                i = close + 1;
                continue;
            }
        }
        if (!isIdentStart(c) || isIdentChar(prev) || prev == QLatin1Char('.')) {
            out += c;
            ++i;
            continue;
        }
        int end = i;
        while (end < text.size() && isIdentChar(text.at(end)))
            ++end;
        const QString ident = text.mid(i, end - i);
        int open = end;
        while (open < text.size() && text.at(open) == QLatin1Char(' '))
            ++open;
        const int close = open < text.size() && text.at(open) == QLatin1Char('(')
                              ? matchingClose(text, open)
                              : -1;
        if (close < 0 || !m_functionMap.contains(ident.toLower())) {
            out += ident;
            i = end;
            continue;
        }
        const QString inner = text.mid(open + 1, close - open - 1).trimmed();
        QStringList args;
        if (!inner.isEmpty()) {
            for (const QString& a : splitTopLevel(inner, QLatin1Char(',')))
                args << translateExpression(a);
        }
        out += translateCall(ident.toLower(), args);
        i = close + 1;
    }
    return out;
}

QString MatlabToPythonTranslator::translateCall(const QString& name, const QStringList& arguments) const
{
    static const QStringList shapeNames{"eye", "zeros", "ones", "rand", "randn"};
    if (shapeNames.contains(name))
        return translateShapeCall(name, arguments);
    const QString target = m_functionMap.value(name);
    if (target.startsWith(QLatin1String("plt.")))
        return translatePlotCall(name, arguments);
    return QStringLiteral("%1(%2)").arg(target, arguments.join(QStringLiteral(", ")));
}

QString MatlabToPythonTranslator::translateShapeCall(const QString& name,
                                                     const QStringList& arguments) const
{
    const QString target = m_functionMap.value(name);
    const int n = arguments.size();
    if (n == 1) {
        if (name == QLatin1String("rand") || name == QLatin1String("randn"))
            return QStringLiteral("%1(%2, %2)").arg(target, arguments.at(0));
        return QStringLiteral("%1(%2)").arg(target, arguments.at(0));
    }
    if (n == 2) {
        if (name == QLatin1String("zeros") || name == QLatin1String("ones"))
            return QStringLiteral("%1((%2, %3))").arg(target, arguments.at(0), arguments.at(1));
        return QStringLiteral("%1(%2, %3)").arg(target, arguments.at(0), arguments.at(1));
    }
    return QStringLiteral("%1(%2)").arg(target, arguments.join(QStringLiteral(", ")));
}

QString MatlabToPythonTranslator::translatePlotCall(const QString& name,
                                                    const QStringList& arguments) const
{
    QStringList processed;
    for (const QString& raw : arguments) {
        const QString a = raw.trimmed();
        const bool keep = !a.isEmpty() &&
                          (a.startsWith(QLatin1Char('\'')) || a.startsWith(QLatin1Char('"')) ||
                           a.contains(QLatin1Char('[')) || a.contains(QLatin1Char('(')) ||
                           a.at(0).isDigit() || a.at(0).isLetter());
        processed << (keep ? a : PythonLiteral::string(a));
    }
    return QStringLiteral("%1(%2)").arg(m_functionMap.value(name),
                                        processed.join(QStringLiteral(", ")));
}

QString MatlabToPythonTranslator::translateMatrixLiteral(const QString& text) const
{
    static const QRegularExpression commaBlanks(QStringLiteral("\\s*,\\s*"));
    static const QRegularExpression comma(QStringLiteral(","));
    static const QRegularExpression gap(QStringLiteral("(?<!,)\\s+(?!,)"));
    static const QRegularExpression doubled(QStringLiteral(",\\s*,+"));
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        t = t.mid(1, t.size() - 2).trimmed();
    QStringList rows;
    for (const QString& piece : t.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString row = piece.trimmed();
        row.replace(commaBlanks, QStringLiteral(","));
        row.replace(comma, QStringLiteral(", "));
        row.replace(gap, QStringLiteral(", "));
        row.replace(doubled, QStringLiteral(","));
        rows << QLatin1Char('[') + row + QLatin1Char(']');
    }
    if (rows.size() == 1)
        return QStringLiteral("np.array(") + rows.first() + QLatin1Char(')');
    return QStringLiteral("np.array([") + rows.join(QStringLiteral(", ")) + QStringLiteral("])");
}

QStringList MatlabToPythonTranslator::requiredImports(const QString& pythonCode) const
{
    // The same import lines the executor adds (resources/python/headers).
    const auto header = [](const char* name) {
        return PythonSource::text(QStringLiteral("headers/") + QLatin1String(name))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    QStringList lines;
    if (pythonCode.contains(QLatin1String("np.")))
        lines << header("numpy");
    if (pythonCode.contains(QLatin1String("scipy.")))
        lines << header("scipy");
    if (pythonCode.contains(QLatin1String("plt.")))
        lines << header("pyplot");
    lines.removeDuplicates();
    return lines;
}
