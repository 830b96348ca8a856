#pragma once

#include "core/EvaluationResult.h"

#include <QString>
#include <QStringList>

class WorkspaceStore;

// The built-ins a compiled loop may call. Each built-in family enters here
// the very functions its built-in computes with, so the two routes cannot
// differ, and for each the arguments for which the built-in's answer is not
// what the entry gives (complex, another class, an error): a compiled pass
// meeting those stops, and the general way computes that pass.
class LoopFunctions {
public:
    // Most arguments an entry of many numbers or a value entry takes.
    static constexpr int kMostArguments = 8;

    // A function of one real number, an anonymous function's compiled body
    // as a solver entry calls it; false where the compiled pass must give
    // way to the general one.
    struct ScalarHandle {
        bool (*call)(const void* context, double x, double* out) = nullptr;
        const void* context = nullptr;
        bool operator()(double x, double* out) const { return call(context, x, out); }
    };

    struct Function {
        double (*one)(double) = nullptr;
        // Null when every real argument has a real answer.
        bool (*oneRefused)(double) = nullptr;
        double (*two)(double, double) = nullptr;
        bool (*twoRefused)(double, double) = nullptr;
        // A real number of `count` real numbers (datenum's date parts);
        // false where the built-in's answer is no real number.
        bool (*many)(const double* args, int count, double* out) = nullptr;
        int manyLeast = 0;
        int manyMost = 0;
        // A value that is no real scalar (datevec's row, datestr's text),
        // exactly the built-in's Result for these numbers; a Result that is
        // no success where the built-in fails.
        EvaluationResult (*value)(const double* args, int count) = nullptr;
        int valueLeast = 0;
        int valueMost = 0;
        // A number the built-in answers about names given as literal texts
        // (exist's name and kind), looked up in the store on every call;
        // false where the built-in would fail.
        bool (*query)(const WorkspaceStore* store, const QStringList& texts, double* out) = nullptr;
        int queryLeast = 0;
        int queryMost = 0;
        // A real number found by calling an anonymous function written in
        // place (fzero's root) from `count` real numbers; false where the
        // built-in's answer is not that number alone (an error, a warning).
        bool (*solve)(const ScalarHandle& f, const double* args, int count, double* out) = nullptr;
        int solveLeast = 0;
        int solveMost = 0;
    };

    // Called by the families as they register their built-ins.
    static void addOne(const QString& name, double (*f)(double), bool (*refused)(double));
    static void addTwo(const QString& name, double (*f)(double, double), bool (*refused)(double, double));
    static void addMany(const QString& name, int least, int most, bool (*f)(const double*, int, double*));
    static void addValue(const QString& name, int least, int most, EvaluationResult (*f)(const double*, int));
    static void addQuery(const QString& name, int least, int most,
                         bool (*f)(const WorkspaceStore*, const QStringList&, double*));
    static void addSolver(const QString& name, int least, int most,
                          bool (*f)(const ScalarHandle&, const double*, int, double*));

    // The function of a name exactly as written; null for others.
    static bool find(const QString& name, Function* out);
    // Every name entered, sorted.
    static QStringList names();
};
