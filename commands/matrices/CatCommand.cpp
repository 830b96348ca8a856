/*
 * Joins matrices by rows or by columns. The run method reads the dimension and the matrices from
 * the command line, and concatenate then checks that the sizes fit before it passes everything to
 * the cat built-in. Being static, concatenate also works without a command object.
 */
#include "commands/matrices/CatCommand.h"

#include "commands/matrices/BuiltinCall.h"
#include <QCoreApplication>
#include <stdexcept>

CatCommand::CatCommand()
    : MatrixTransformCommand(QStringLiteral("cat"), QCoreApplication::translate("CatCommand", "Concatenate matrices"))
{
}

bool CatCommand::validateArgs(const QStringList& args) const
{
    return args.size() >= 3;
}

QString CatCommand::getUsage() const
{
    return QCoreApplication::translate("CatCommand", "Usage: cat [dim] [matrix1] [matrix2] ... - Concatenate matrices along dimension (1=rows, 2=cols)");
}

bool CatCommand::run(const QString& line, ConsoleOutput* console)
{
    return runTransform(line, console, [&](const QStringList& args, NVRMatrixDouble* result) {
        int dim = 0;
        // A failed read and an integer such as 3 end in the same message, and dim is compared only
        // once the read has succeeded.
        if (!readInteger(args[0], console, &dim) || (dim != 1 && dim != 2)) {
            reportError(QCoreApplication::translate("CatCommand", "First argument (dimension) must be 1 or 2"), console);
            return false;
        }
        QList<NVRMatrixDouble> matrices;
        for (int k = 1; k < args.size(); ++k)
            matrices << parseMatrix(args[k], console);
        *result = concatenate(dim, matrices);
        return true;
    });
}

// Each matrix is compared with the first: for dim 1, a 2 x 3 and a 4 x 3 pass, while a 2 x 3 and a
// 4 x 2 throw. An empty list returns a default matrix without calling the built-in.
NVRMatrixDouble CatCommand::concatenate(int dim, const QList<NVRMatrixDouble>& matrices)
{
    if (matrices.isEmpty())
        return NVRMatrixDouble();
    // The built-in expects the dimension ahead of the matrices; it goes as a double because
    // operands travel as matrix, double, bool or text.
    QVariantList operands{double(dim)};
    for (const NVRMatrixDouble& m : matrices) {
        if (dim == 1 && m.cols() != matrices.first().cols())
            throw std::invalid_argument(QCoreApplication::translate("CatCommand", "All matrices must have same number of columns for row concatenation").toStdString());
        if (dim == 2 && m.rows() != matrices.first().rows())
            throw std::invalid_argument(QCoreApplication::translate("CatCommand", "All matrices must have same number of rows for column concatenation").toStdString());
        operands << QVariant::fromValue(m);
    }
    return BuiltinCall::matrix(QStringLiteral("cat"), operands);
}
