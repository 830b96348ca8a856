#pragma once

#include <QString>
#include <QStringList>

// The scalar forms of the element-wise built-ins a compiled loop may call.
// Each built-in family enters here the very function its built-in computes
// a real number with, and the arguments for which the built-in's answer is
// not a real number (complex, or an error): a compiled pass meeting those
// stops, and the general way computes that pass.
class LoopFunctions {
public:
    struct Function {
        double (*one)(double) = nullptr;
        // Null when every real argument has a real answer.
        bool (*oneRefused)(double) = nullptr;
        double (*two)(double, double) = nullptr;
        bool (*twoRefused)(double, double) = nullptr;
    };

    // Called by the families as they register their built-ins.
    static void addOne(const QString& name, double (*f)(double), bool (*refused)(double));
    static void addTwo(const QString& name, double (*f)(double, double), bool (*refused)(double, double));

    // The function of a name exactly as written; null for others.
    static bool find(const QString& name, Function* out);
    // Every name entered, sorted.
    static QStringList names();
};
