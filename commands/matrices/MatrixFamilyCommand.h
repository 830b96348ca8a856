#pragma once

#include <exception>
#include "commands/AbstractCommand.h"
#include "core/NVRMatrixDouble.h"
#include "core/ResultCodes.h"

#include <QColor>
#include <functional>
#include <vector>
#include <QCoreApplication>

// What the matrix, math and data commands share: one argument reader
// (the shared splitter; every argument may be a literal, a workspace
// variable or an expression) and one way out for results, which are stored
// as "ans" and printed unless the statement ended in ";".
struct EvaluationResult;

class MatrixFamilyCommand : public AbstractCommand
{
public:
    MatrixFamilyCommand(const QString& name, const QString& description);
    ~MatrixFamilyCommand() override;

protected:
    // The argument texts of the line: name a b and name(a, b) alike.
    QStringList arguments(const QString& line) const { return parseArguments(line); }

    // How a family refuses a line whose arguments do not fit.
    struct Refusal {
        QString message;
        bool emptyRefused = false; // a line with no arguments is refused too
        bool showsUsage = false;   // the usage follows as a plain line
    };
    // The flow every family shares: split, check the arguments, run `step`;
    // an exception from it is reported as `failure` with its text in %1.
    // A family's failures are framed once (see framed).
    QString failureText(const QString& detail) const override;
    using Step = std::function<bool(const QStringList& args)>;
    bool runGuarded(const QString& line, ConsoleOutput* console, const Refusal& refusal, const QString& failure,
                    const Step& step) const;

    // `failure` around `detail`, once: a detail that already opens with the
    // frame's words (a built-in's own failure) is shown as it is.
    static QString framed(const QString& failure, const QString& detail);

    // A matrix argument; throws std::invalid_argument.
    NVRMatrixDouble readMatrix(const QString& text, ConsoleOutput* console) const;
    // True when a reader's message is the literal's own complaint (a bad
    // element or ragged rows), in either language; `element` gets the bad
    // element's text, empty for ragged rows.
    static bool literalComplaint(const QString& message, QString* element = nullptr);
    // The elements of a matrix argument, column by column.
    std::vector<double> readValues(const QString& text, ConsoleOutput* console) const;
    // A whole number (a finite value with no fraction that fits an int);
    // false when the text has no such value.
    bool readInteger(const QString& text, ConsoleOutput* console, int* out) const;

    // True when the console shows results (present, not suppressed).
    static bool shown(ConsoleOutput* console);
    // Stores "ans" with a display text of its own, when there is a workspace.
    static void storeAns(ConsoleOutput* console, const QVariant& value, int typeCode,
                         const QString& displayText = QCoreApplication::translate("MatrixFamilyCommand", "上次计算结果"));

    // "ans = <v>" in the display format; the value is stored as "ans".
    void emitScalar(double value, ConsoleOutput* console) const;
    // A plain line after the result was stored; nothing when suppressed.
    static void emitLine(const QString& text, ConsoleOutput* console);
    // Stores the matrix as "ans" and prints the coloured "ans = " line and
    // the matrix display (the route with a display text of its own).
    static void emitColoredMatrix(const NVRMatrixDouble& m, const QString& displayText,
                                  ConsoleOutput* console);
    // Any value an evaluation gave: matrix, number, logical or complex.
    void emitEvaluated(const EvaluationResult& result, ConsoleOutput* console) const;

    // One number in the display format.
    static QString generalNumber(double value);
    // "ans = [..]" for a short row, otherwise "ans =" and the matrix
    // display; plain lines, nothing when suppressed. Stores nothing.
    static void emitMatrix(const NVRMatrixDouble& m, ConsoleOutput* console);

    static const QColor& resultColor();
};
