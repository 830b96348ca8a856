// The readers that sort a typed line before anything is evaluated: the
// block reader, the evaluator's reading and the line's shape.
#include "FuzzDriver.h"
#include "FuzzLanguage.h"

#include "core/EvaluatorScan.h"
#include "core/EvaluatorText.h"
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
                               EvaluatorText::splitArguments(line);
                               QList<QStringList> rows;
                               EvaluatorScan::splitMatrixRows(line, &rows);
                           }};
    return nvrfuzz::run(argc, argv, target);
}
