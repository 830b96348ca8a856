#pragma once
#include "commands/AbstractCommand.h"

#include <Eigen/SparseCore>

class NVRMatrixDouble;

// sparse_gen laplacian n: the 5-point 2-D Laplacian of an n x n grid
// (n^2 x n^2, -4 on the diagonal), assembled from its entries. sparse_gen
// rand m n density: uniform values in [-1, 1) each kept with probability
// density. Either is the command's "ans" and writes no other variable.
class SparseMatrixGenCommand : public AbstractCommand
{
public:
    SparseMatrixGenCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    static Eigen::SparseMatrix<double> generateLaplacian2D(int n);
    // 1 - (entries with |a| > 1e-10) / (rows * cols); 0 without elements.
    static double computeSparsity(const NVRMatrixDouble& m);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    bool laplacian(const QStringList& words, ConsoleOutput* console) const;
    bool random(const QStringList& words, ConsoleOutput* console) const;
};
