/*
 * Words a parser error with LexerErrorListener's formatter and keeps only the finished text; the
 * recognizer and the exception pointer are ignored.
 */
#include "language/DetailedErrorListener.h"

#include "language/LexerErrorListener.h"

void DetailedErrorListener::syntaxError(antlr4::Recognizer*, antlr4::Token* offendingSymbol,
                                        size_t line, size_t charPositionInLine,
                                        const std::string& msg, std::exception_ptr)
{
    m_message = LexerErrorListener::format(offendingSymbol, line, charPositionInLine, msg);
}
