#pragma once
#include <QString>
#include <QVariantMap>

class PythonChannel;

// Symbolic mathematics with SymPy: the "symbolic" exchange of the shared
// interpreter (resources/python/symbolic.py). Expressions reach SymPy only as
// string data, checked token by token and parsed with parse_expr over an
// explicit table of mathematical names without builtins; variable names are
// checked before use.
class SymbolicEngine
{
public:
    static SymbolicEngine& instance();

    // True when SymPy answers; a failure is kept in lastError() and retried
    // by the next call.
    bool initialize();
    bool isInitialized() const { return m_initialized; }
    QString lastError() const { return m_lastError; }
    // The last initialize() was ended by Ctrl+C or the time limit (lastError says which).
    bool initializationCutShort() const { return m_initCutShort; }

    QString diff(const QString& expression, const QString& variable);
    QString integrate(const QString& expression, const QString& variable, const QString& lower,
                      const QString& upper);
    QString limit(const QString& expression, const QString& variable, const QString& point,
                  const QString& direction);
    QString series(const QString& expression, const QString& variable, const QString& point,
                   int order);
    QString simplify(const QString& expression);
    QString expand(const QString& expression);
    QString factor(const QString& expression);
    QString solve(const QString& equation, const QString& variable);
    QString substitute(const QString& expression, const QString& variable, const QString& value);
    QString toLatex(const QString& expression);
    QString toPython(const QString& expression);

    // π → pi, ∞ → oo, a lone e → E.
    static QString escapeExpression(const QString& text);
    // Refuses text that could be more than a formula (quotes, dunder names,
    // attribute access, statements), as the language's lexer cuts it;
    // false with the reason.
    static bool isSafeExpression(const QString& text, QString* reason);

    SymbolicEngine(const SymbolicEngine&) = delete;
    SymbolicEngine& operator=(const SymbolicEngine&) = delete;
    ~SymbolicEngine();

private:
    SymbolicEngine();

    struct Request;
    QString run(const Request& request);
    QString processOutput(const QString& output);
    static QString wordedError(const QString& text);
    static bool isFormulaText(const QString& text);
    static bool hasPlainNames(const QString& text);
    static int equationSign(const QString& equation, int* length);
    PythonChannel* channel();
    // The exchange's text, or "Error: " and the reason; *cutShort tells a
    // call that Ctrl+C or the time limit ended from one that answered.
    QString exchange(const QVariantMap& fields, bool* cutShort = nullptr);

    bool m_initialized = false;
    bool m_initCutShort = false;
    QString m_lastError;
};
