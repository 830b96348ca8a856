#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

class WorkspaceStore;
class MatlabExprLexer;
class MatlabExprParser;
namespace antlr4 {
class ANTLRInputStream;
class CommonTokenStream;
class Token;
}

// Runs one text through the generated recognisers and the tree evaluator:
// normalise, tokenise, parse (giving up at the first syntax error), evaluate,
// and on success write the result and the program's variables into the
// workspace. Every failure becomes one error text.
class AntlrWrapper {
public:
    // Deeper nesting of brackets, blocks and prefix operators is refused
    // before parsing, so a hostile text cannot exhaust the stack.
    static constexpr int kMaxNestingDepth = 200;

    AntlrWrapper();
    ~AntlrWrapper();
    AntlrWrapper(const AntlrWrapper&) = delete;
    AntlrWrapper& operator=(const AntlrWrapper&) = delete;

    // `value` is the program's value, invalid when the program has none.
    bool evaluate(const QString& input, WorkspaceStore* workspace, QVariant& value, QString& error);
    // Whether a run with a value writes it to "ans" (on by default).
    void setStoresAns(bool on) { m_storesAns = on; }
    bool storesAns() const { return m_storesAns; }
    // The number result is written only when the program's value is a double.
    bool evaluate(const std::string& input, WorkspaceStore* workspace, double& numberResult,
                  std::string& error);

    static QString preprocessExpression(const QString& text);
    static bool hasControlFlowKeyword(const QString& text);

    // Token type, text, line and column of every token of `text` (end of
    // input included), as the lexer produces them.
    struct TokenInfo {
        int type;
        QString text;
        int line;
        int column;
    };
    static std::vector<TokenInfo> tokenize(const QString& text, QString* lexerError = nullptr);

private:
    bool m_storesAns = true;
    bool run(const QString& input, WorkspaceStore* workspace, QVariant& value, QString& error);
    void release();
    static QString nestingError(const std::vector<antlr4::Token*>& tokens);
    static void printDump(const QString& original, const QString& normalized);

    std::unique_ptr<antlr4::ANTLRInputStream> m_input;
    std::unique_ptr<MatlabExprLexer> m_lexer;
    std::unique_ptr<antlr4::CommonTokenStream> m_tokens;
    std::unique_ptr<MatlabExprParser> m_parser;
};
