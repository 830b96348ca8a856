// The line classifier that picks a typed line's route.
#include "FuzzDriver.h"
#include "FuzzLanguage.h"

#include "language/MatlabSyntaxParser.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    nvrfuzz::Target target{"classifier", nvrfuzz::languageTokens(), [](const QByteArray& input) {
                               const QString line = QString::fromUtf8(input);
                               MatlabSyntaxParser parser;
                               parser.parse(line);
                               MatlabSyntaxParser::splitArguments(line);
                               MatlabSyntaxParser::splitMatrixRow(line);
                           }};
    return nvrfuzz::run(argc, argv, target);
}
