// The readers that sort a typed line before anything is evaluated: the
// block reader, the evaluator's reading, the line's shape and the
// reader's readings of an expression and of command words.
#include "FuzzDriver.h"
#include "FuzzLanguage.h"

#include "core/SyntaxReader.h"
#include "core/SyntaxProgram.h"
#include "core/TypedBlock.h"
#include "language/LineShape.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    nvrfuzz::Target target{"classifier", nvrfuzz::languageTokens(), [](const QByteArray& input) {
                               const QString line = QString::fromUtf8(input);
                               QList<TypedBlock> blocks;
                               QString error;
                               TypedBlockParser::parse(line, &blocks, &error);
                               const SyntaxProgram program(line);
                               LineShape::read(line);
                               SyntaxReader::readCallWords(line);
                               SyntaxReader::readExpression(line);
                           }};
    return nvrfuzz::run(argc, argv, target);
}
