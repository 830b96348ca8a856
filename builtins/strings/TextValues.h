#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QString>
#include <QVariant>

class NVRExpressionEvaluator;

// Readers and result builders shared by the text, type, set and time
// families: what text a value holds, the shape the language gives any value,
// and the Result forms these built-ins answer with.
class TextValues {
public:
    // The text of a string value; false for every other value.
    static bool read(const EvaluationResult& r, QString* out);
    // An argument's value read as a string; *failure holds `message`
    // (status 4) when the value is no string.
    static bool readArgument(const EvaluationResult& value, const QString& message, QString* out,
                             EvaluationResult* failure);

    // Whether two text values (each a QString or a CompactText) hold the same text,
    // letter case folded as Qt folds it when `cs` says so; with `limit` of 0
    // or more, the first `limit` characters of each (all of a shorter one).
    // Each is read where it lies: compact texts as their bytes.
    static bool sameText(const QVariant& a, const QVariant& b, Qt::CaseSensitivity cs, qsizetype limit = -1);

    // Rows and columns of a value as the language sees it: a text is one row
    // of characters (0 x 0 when empty), scalars of any kind are 1 x 1.
    static void shapeOf(const EvaluationResult& r, long long* rows, long long* cols);

    // %.6g with the language's Inf and NaN.
    static QString shortNumber(double x);

    static EvaluationResult textResult(const QString& text);
    // A text value of either form as it is.
    static EvaluationResult heldResult(const QVariant& text);
    // ASCII bytes as a text (CompactText::hold: compact when long).
    static EvaluationResult asciiResult(QByteArray ascii);
    static EvaluationResult boolResult(bool value);
    // Success without a value: the caller prints and stores nothing.
    static EvaluationResult noValue();
    // Appends one output of a multi-output Result; the first also becomes
    // the Result's own value.
    static void addOutput(EvaluationResult* r, const QVariant& value, ValueType type);
    static void addMatrixOutput(EvaluationResult* r, NVRMatrixDouble m);

    // A message of the TextValues translation context; texts kept in tables
    // are marked with QT_TRANSLATE_NOOP("TextValues", ...).
    static QString tr(const char* text);
};
