/*
 * Words a recognition error as one line and keeps it as the message, a later error replacing an
 * earlier one.
 */
#include "language/LexerErrorListener.h"

#include <QCoreApplication>

// The frame is ours and worded; the runtime's own message stays as it is.
std::string LexerErrorListener::format(antlr4::Token* offendingSymbol, size_t line,
                                       size_t charPositionInLine, const std::string& msg)
{
    // The message is filled in last, so a "%1" inside it is not taken for a placeholder.
    QString out = QCoreApplication::translate("LexerErrorListener", "Line %1:%2 - %3")
                      .arg(line)
                      .arg(charPositionInLine)
                      .arg(QString::fromStdString(msg));
    // A lexer reports its errors without a token, so the symbol may be null.
    if (offendingSymbol)
        out += QCoreApplication::translate("LexerErrorListener", " at '%1'")
                   .arg(QString::fromStdString(offendingSymbol->getText()));
    return out.toStdString();
}

void LexerErrorListener::syntaxError(antlr4::Recognizer*, antlr4::Token* offendingSymbol,
                                     size_t line, size_t charPositionInLine,
                                     const std::string& msg, std::exception_ptr)
{
    m_message = format(offendingSymbol, line, charPositionInLine, msg);
}
