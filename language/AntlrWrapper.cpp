#include "language/AntlrWrapper.h"
#include "base/LogCategories.h"

#include "language/DetailedErrorListener.h"
#include "language/InterruptibleTokenStream.h"
#include "language/LanguageLog.h"
#include "language/LexerErrorListener.h"
#include "language/NVRExpressionVisitor.h"
#include "core/QuoteTracker.h"

#include "core/ExceptionText.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include "language/AntlrRuntime.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <iostream>

namespace {

void chopTrailingSpace(QString& text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
}

bool isOpening(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{');
}

bool isClosing(QChar c)
{
    return c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}');
}

void endLine(QString& out)
{
    qCDebug(lcLanguage).noquote() << "[PREPROCESS] line break, line so far: [" + out + "]";
    chopTrailingSpace(out);
    if (out.isEmpty()) {
        qCDebug(lcLanguage) << "[PREPROCESS] empty line skipped";
    } else if (out.endsWith(QLatin1String("..."))) {
        // A continuation joins the next line with a blank, so "12 ..." and
        // "34" stay two numbers.
        out.chop(3);
        chopTrailingSpace(out);
        out += QLatin1Char(' ');
        qCDebug(lcLanguage) << "[PREPROCESS] continuation ...";
    } else if (AntlrWrapper::hasControlFlowKeyword(out)) {
        qCDebug(lcLanguage) << "[PREPROCESS] line break kept \\n";
        out += QLatin1Char('\n');
    } else if (out.endsWith(QLatin1Char(';'))) {
        qCDebug(lcLanguage) << "[PREPROCESS] semicolon already there";
    } else {
        qCDebug(lcLanguage) << "[PREPROCESS] semicolon added ;";
        out += QLatin1Char(';');
    }
}

// The runtime reports nothing to the listener when a single token or the end
// of the input is missing; describe the failure from the exception instead.
std::string describeCancellation(const antlr4::ParseCancellationException& e,
                                 const antlr4::dfa::Vocabulary& vocabulary)
{
    try {
        std::rethrow_if_nested(e);
    } catch (const antlr4::RecognitionException& inner) {
        antlr4::Token* token = inner.getOffendingToken();
        if (!token)
            return inner.what();
        std::string msg = "mismatched input '" + token->getText() + "'";
        const antlr4::misc::IntervalSet expected = inner.getExpectedTokens();
        if (!expected.isEmpty())
            msg += " expecting " + expected.toString(vocabulary);
        return LexerErrorListener::format(nullptr, token->getLine(), token->getCharPositionInLine(), msg);
    } catch (const std::exception& inner) {
        return inner.what();
    }
    return e.what();
}

} // namespace

AntlrWrapper::AntlrWrapper() = default;

AntlrWrapper::~AntlrWrapper()
{
    release();
}

void AntlrWrapper::release()
{
    m_parser.reset();
    m_tokens.reset();
    m_lexer.reset();
    m_input.reset();
}

bool AntlrWrapper::hasControlFlowKeyword(const QString& text)
{
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("^\\s*for\\b")),
        QRegularExpression(QStringLiteral("^\\s*while\\b")),
        QRegularExpression(QStringLiteral("^\\s*if\\b")),
        QRegularExpression(QStringLiteral("^\\s*elseif\\b")),
        QRegularExpression(QStringLiteral("^\\s*else\\b")),
        QRegularExpression(QStringLiteral("^\\s*end\\b")),
    };
    const int cut = std::max(text.lastIndexOf(QLatin1Char(';')), text.lastIndexOf(QLatin1Char('\n')));
    const QString part = (cut >= 0 ? text.mid(cut + 1) : text).trimmed();
    qCDebug(lcLanguage).noquote() << "[PREPROCESS] control flow check: [" + part + "]";
    for (const QRegularExpression& pattern : patterns) {
        if (pattern.match(part).hasMatch()) {
            qCDebug(lcLanguage) << "[PREPROCESS] control-flow keyword:" << pattern.pattern();
            return true;
        }
    }
    qCDebug(lcLanguage) << "[PREPROCESS] no control flow";
    return false;
}

QString AntlrWrapper::preprocessExpression(const QString& text)
{
    qCDebug(lcLanguage) << "[PREPROCESS] ========== start ==========";
    qCDebug(lcLanguage) << "[PREPROCESS] input length:" << text.size() << "characters";
    qCDebug(lcLanguage) << "[PREPROCESS] input:" << text;

    QString out;
    out.reserve(text.size());
    QuoteTracker quotes;
    int depth = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n')) {
            endLine(out);
            quotes = QuoteTracker();
            depth = 0;
            continue;
        }
        if (quotes.feed(c)) {
            out += c;
            continue;
        }
        if (c == QLatin1Char('\r'))
            continue;
        if (c == QLatin1Char('%')) {
            while (i + 1 < text.size() && text.at(i + 1) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (isOpening(c))
            ++depth;
        else if (isClosing(c))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            // A comma outside brackets ends a statement.
            out += QLatin1Char(';');
            continue;
        }
        out += c;
    }
    chopTrailingSpace(out);
    while (out.size() > 1 && out.endsWith(QLatin1Char(';'))) {
        out.chop(1);
        chopTrailingSpace(out);
    }
    qCDebug(lcLanguage) << "[PREPROCESS] ========== done ==========";
    qCDebug(lcLanguage).noquote() << "[PREPROCESS] result: [" + out + "]";
    qCDebug(lcLanguage) << "[PREPROCESS] result length:" << out.size() << "characters";
    return out;
}

void AntlrWrapper::printDump(const QString& original, const QString& normalized)
{
    const std::string bytes = normalized.toStdString();
    const std::string rule(40, '=');
    std::cout << rule << "\nANTLR Evaluator Started\n" << rule << "\n"
              << "Original Expression:\n[" << original.toStdString() << "]\n"
              << "Normalized Expression:\n[" << bytes << "]\n"
              << "Length: " << bytes.size() << " bytes\n"
              << "Line-by-line breakdown:\n";
    const QStringList lines = normalized.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        std::cout << "  Line " << (i + 1) << ": [" << lines.at(i).toStdString() << "]\n";
    std::cout << "Character codes: ";
    for (size_t i = 0; i < bytes.size() && i < 200; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\n')
            std::cout << "\\n(10) ";
        else if (b == '\r')
            std::cout << "\\r(13) ";
        else if (b == ';')
            std::cout << ";(59) ";
        else
            std::cout << static_cast<int>(b) << ' ';
    }
    std::cout << "\n" << std::flush;
}

QString AntlrWrapper::nestingError(const std::vector<antlr4::Token*>& tokens)
{
    int depth = 0;
    int prefixRun = 0;
    bool afterOperand = false;
    for (antlr4::Token* token : tokens) {
        const size_t type = token->getType();
        const std::string text = token->getText();
        const bool prefix = !afterOperand && (text == "+" || text == "-" || text == "~");
        prefixRun = prefix ? prefixRun + 1 : 0;
        if (text == "(" || text == "[" || text == "{" || type == MatlabExprLexer::FOR
            || type == MatlabExprLexer::WHILE || type == MatlabExprLexer::IF)
            ++depth;
        else if (text == ")" || text == "]" || text == "}" || type == MatlabExprLexer::END)
            --depth;
        afterOperand = type == MatlabExprLexer::NUMBER || type == MatlabExprLexer::ID
            || type == MatlabExprLexer::STRING || text == ")" || text == "]" || text == "}"
            || text == "'" || text == ".'";
        if (depth + prefixRun > kMaxNestingDepth)
            return QCoreApplication::translate("AntlrWrapper", "Parse error: nesting deeper than %1 levels is not supported")
                .arg(kMaxNestingDepth);
    }
    return QString();
}

std::vector<AntlrWrapper::TokenInfo> AntlrWrapper::tokenize(const QString& text, QString* lexerError)
{
    antlr4::ANTLRInputStream input(text.toStdString());
    MatlabExprLexer lexer(&input);
    LexerErrorListener listener;
    lexer.removeErrorListeners();
    lexer.addErrorListener(&listener);
    antlr4::CommonTokenStream tokens(&lexer);
    tokens.fill();
    std::vector<TokenInfo> out;
    for (antlr4::Token* token : tokens.getTokens()) {
        out.push_back({static_cast<int>(token->getType()), QString::fromStdString(token->getText()),
                       static_cast<int>(token->getLine()),
                       static_cast<int>(token->getCharPositionInLine())});
    }
    if (lexerError)
        *lexerError = QString::fromStdString(listener.message());
    lexer.removeErrorListeners();
    return out;
}

bool AntlrWrapper::evaluate(const std::string& input, WorkspaceStore* workspace, double& numberResult,
                            std::string& error)
{
    QVariant value;
    QString text;
    if (!evaluate(QString::fromStdString(input), workspace, value, text)) {
        error = text.toStdString();
        return false;
    }
    if (value.metaType() == QMetaType::fromType<double>())
        numberResult = value.toDouble();
    return true;
}

bool AntlrWrapper::evaluate(const QString& input, WorkspaceStore* workspace, QVariant& value, QString& error)
{
    try {
        return run(input, workspace, value, error);
    } catch (const ParseInterrupted& e) {
        error = QString::fromStdString(e.what());
        return false;
    } catch (const InterruptPoll::Stopped&) {
        error = NVRExpressionEvaluator::interruptedMessage();
        return false;
    } catch (const std::exception& e) {
        error = QCoreApplication::translate("AntlrWrapper", "Error: %1").arg(ExceptionText::of(e));
        if (LanguageLog::debugOutputActive())
            std::cout << "Exception: " << e.what() << std::endl;
        return false;
    }
}

bool AntlrWrapper::run(const QString& input, WorkspaceStore* workspace, QVariant& value, QString& error)
{
    const bool debug = LanguageLog::debugOutputActive();
    const QString normalized = preprocessExpression(input);
    if (normalized.trimmed().isEmpty()) {
        error = QCoreApplication::translate("AntlrWrapper", "Expression is empty after preprocessing");
        if (debug)
            std::cout << "ANTLR Evaluator: expression empty after preprocessing" << std::endl;
        return false;
    }
    if (debug)
        printDump(input, normalized);

    release();
    m_input = std::make_unique<antlr4::ANTLRInputStream>(normalized.toStdString());
    m_lexer = std::make_unique<MatlabExprLexer>(m_input.get());
    auto lexerListener = std::make_shared<LexerErrorListener>();
    m_lexer->removeErrorListeners();
    m_lexer->addErrorListener(lexerListener.get());
    m_tokens = std::make_unique<InterruptibleTokenStream>(m_lexer.get());
    m_tokens->fill();
    m_lexer->removeErrorListeners();

    if (lcLanguage().isDebugEnabled()) {
        qCDebug(lcLanguage) << "[TOKENS] ========== tokens ==========";
        for (antlr4::Token* t : m_tokens->getTokens()) {
            qCDebug(lcLanguage).noquote()
                << "[TOKENS] Type=" << t->getType() << " Text=[" << QString::fromStdString(t->getText())
                << "]" << " Line=" << t->getLine() << " Col=" << t->getCharPositionInLine();
        }
        qCDebug(lcLanguage) << "[TOKENS] ========== end of tokens ==========";
    }
    if (!lexerListener->message().empty()) {
        error = QCoreApplication::translate("AntlrWrapper", "Lexer error: %1").arg(QString::fromStdString(lexerListener->message()));
        if (debug)
            std::cout << "Lexer failed: " << error.toStdString() << std::endl;
        return false;
    }
    const QString tooDeep = nestingError(m_tokens->getTokens());
    if (!tooDeep.isEmpty()) {
        error = tooDeep;
        return false;
    }

    m_parser = std::make_unique<MatlabExprParser>(m_tokens.get());
    auto parserListener = std::make_shared<DetailedErrorListener>();
    m_parser->removeErrorListeners();
    m_parser->addErrorListener(parserListener.get());
    m_parser->setErrorHandler(std::make_shared<antlr4::BailErrorStrategy>());
    MatlabExprParser::ProgramContext* tree = nullptr;
    // SLL prediction first keeps long flat expressions linear; only a text
    // it cannot decide is parsed again with full-context prediction.
    auto* simulator = m_parser->getInterpreter<antlr4::atn::ParserATNSimulator>();
    simulator->setPredictionMode(antlr4::atn::PredictionMode::SLL);
    try {
        tree = m_parser->program();
    } catch (const antlr4::ParseCancellationException&) {
        tree = nullptr;
    }
    if (!tree) {
        m_tokens->seek(0);
        m_parser->reset();
        m_parser->removeErrorListeners();
        parserListener = std::make_shared<DetailedErrorListener>();
        m_parser->addErrorListener(parserListener.get());
        simulator->setPredictionMode(antlr4::atn::PredictionMode::LL);
    }
    try {
        if (!tree)
            tree = m_parser->program();
    } catch (const antlr4::ParseCancellationException& e) {
        m_parser->removeErrorListeners();
        std::string message = parserListener->message();
        if (message.empty())
            message = describeCancellation(e, m_parser->getVocabulary());
        error = QCoreApplication::translate("AntlrWrapper", "Parse error: %1").arg(QString::fromStdString(message));
        if (debug)
            std::cout << "Parse failed: " << error.toStdString() << std::endl;
        return false;
    }
    m_parser->removeErrorListeners();

    NVRExpressionVisitor visitor(workspace);
    const antlrcpp::Any result = visitor.visit(tree);
    if (!visitor.errorText().isEmpty()) {
        error = visitor.errorText();
        return false;
    }
    if (!result.isNull() && !result.is<QVariant>()) {
        error = QCoreApplication::translate("AntlrWrapper", "Failed to convert result: bad cast");
        return false;
    }
    const QVariant programValue = result.isNull() ? QVariant() : result.as<QVariant>();

    // Storing is all or nothing: a failure half-way puts the old state back.
    if (workspace) {
        const WorkspaceStore::Snapshot before = workspace->snapshot();
        try {
            visitor.syncToWorkspace(programValue, m_storesAns);
        } catch (...) {
            workspace->restoreSnapshot(before);
            throw;
        }
    }
    value = programValue;
    return true;
}
