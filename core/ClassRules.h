#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The class rules of values, one table for every place a value is made
// from others: the operators, indexed assignment, the colon operator, for
// loops and the built-ins that keep their operand's class. A rule says
// which class the result takes (int32 wins over double, logical and text;
// a comparison or logical operator gives logical; arithmetic on logical or
// text gives double) and which operations refuse a class.
class ClassRules {
public:
    enum class Class { Double, Int32, Logical, Text };

    // The class a value holds (complex values are double).
    static Class of(const QVariant& value);
    static QString nameOf(Class c);

    // The class of `left op right`; Double for an operator of no rule.
    static Class ofBinary(const QString& op, Class left, Class right);
    // The class of `op operand` for -, +, ~, ! and the transposes.
    static Class ofUnary(const QString& op, Class operand);
    // The class a variable of class `target` holds after an indexed
    // assignment of `value`; a fresh variable or [] takes the value's.
    static Class ofStore(Class target, bool fresh, Class value);
    // The class of start:step:stop (or start:stop) from its parts'.
    static Class ofColon(const QList<Class>& parts);
    // Whether `name` is a built-in of the table and, when it is, the class
    // of its result from its operands' (*refusal set when the built-in
    // refuses one of them).
    static bool ofBuiltin(const QString& name, const QList<Class>& operands, Class* out, QString* refusal);

    // `value` held as class c: int32 rounded into its range, logical as
    // 0/1 (NaN refused), double without a mark. Text is left as it is.
    static bool convert(Class c, QVariant* value, QString* error);
    // The built-in's answer in the class the table gives it, when `name`
    // is listed; anything else is left as it is.
    static bool keepBuiltin(const QString& name, const QList<QVariant>& operands, QVariant* value, QString* error);
    static bool keepBuiltin(const QString& name, const QList<Class>& operands, QVariant* value, QString* error);

    // Whether operand k of `name`, when it is a text, is handed to the
    // built-in as its row of character codes (the functions of numbers, and
    // the array a rearranging built-in rearranges).
    static bool readsTextAsCodes(const QString& name, int k);
    // The answer of a call of `name` on operands of these classes, put in
    // the class the table gives it: int32, logical and text kept by the
    // built-ins that rearrange or join their operands, int32 by the ones
    // that keep it. False with *error when it cannot be held so (a text of
    // several rows).
    static bool settleBuiltin(const QString& name, const QList<Class>& operands, QVariant* value, QString* error);
    // Output k (0 the first) of such a call, settled as the first where it
    // is data too (bounds' both ends, meshgrid's grids, each from its own
    // operand); outputs of another kind (sort's order, a count) are left.
    static bool settleOutput(const QString& name, const QList<Class>& operands, int k, QVariant* value,
                             QString* error);

    // A transform called on an empty array alone answers that array, as
    // double (fft2([]) is [], fftn(zeros(0, 3)) is 0 x 3): true with *value.
    static bool emptyTransform(const QString& name, const QVariant& operand, QVariant* value);
    // Whether the table has a row for built-in `name`: a name without one
    // keeps whatever its built-in answers, and none of the above applies.
    static bool listsBuiltin(const QString& name);
    // Which calls of built-in `name` the table has a say in: none (no row),
    // those with an operand of a class other than Double (no rule refuses,
    // transforms or settles anything of Double operands alone), or every
    // one (the floating-point rules hand any answer back as double).
    enum class Reach { None, OtherClasses, Every };
    static Reach reachOf(const QString& name);

    // The operators and built-ins the table names (for the tests over it).
    static QStringList binaryOperators();
    static QStringList unaryOperators();
    static QStringList builtins();
};
