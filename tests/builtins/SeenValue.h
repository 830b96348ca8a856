#pragma once
// A built-in's answer as the language sees it, for comparing two ways of
// asking the same thing: the status and, on success, the class, the size
// and the elements of the value and of each further output. A number and a
// 1 x 1 matrix of the same element are the same answer.
#include "builtins/types/TypeBuiltins.h"
#include "core/CompactText.h"
#include "core/FunctionHandle.h"
#include "core/NVRComplexMatrix.h"
#include "core/StructFormatter.h"
#include "core/VariantValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace seen {

struct Value {
    std::string cls;
    std::string text;  // texts, structs and handles as they print
    int rows = 0;
    int cols = 0;
    std::vector<double> re;
    std::vector<double> im;
};

inline Value of(const QVariant& v, ValueType type)
{
    EvaluationResult one;
    one.status = Success;
    one.setValue(v);
    one.valueType = type;
    Value out;
    out.cls = TypeBuiltins::className(one).toStdString();
    if (CompactText::isText(v)) {
        out.text = v.toString().toStdString();
        return out;
    }
    if (!functionHandleText(v).isEmpty()) {
        out.text = functionHandleText(v).toStdString();
        return out;
    }
    if (type == StructType || v.metaType().id() == QMetaType::QVariantMap) {
        out.text = StructFormatter::dispLines(v).join(QLatin1Char('\n')).toStdString();
        return out;
    }
    NVRComplexMatrix z;
    if (toComplexMatrix(v, &z)) {
        out.rows = z.real().rows();
        out.cols = z.real().cols();
        out.re = z.real().toStdVector();
        if (z.hasImaginaryPart())
            out.im = z.imag().toStdVector();
        return out;
    }
    out.text = v.toString().toStdString();
    return out;
}

inline std::vector<Value> outputs(const EvaluationResult& r)
{
    std::vector<Value> all{of(r.value, r.valueType)};
    for (int k = 1; k < r.values.size(); ++k)
        all.push_back(of(r.values.at(k), k < r.valueTypes.size() ? r.valueTypes.at(k) : valueTypeOf(r.values.at(k))));
    return all;
}

inline bool sameNumbers(const std::vector<double>& a, const std::vector<double>& b, double tol)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (std::isnan(a[k]) || std::isnan(b[k])) {
            if (std::isnan(a[k]) != std::isnan(b[k]))
                return false;
        } else if (std::isinf(a[k]) || std::isinf(b[k])) {
            if (a[k] != b[k])
                return false;
        } else if (std::abs(a[k] - b[k]) > tol * std::max(1.0, std::max(std::abs(a[k]), std::abs(b[k])))) {
            return false;
        }
    }
    return true;
}

inline std::string describe(const Value& v)
{
    std::ostringstream s;
    s << v.cls << " ";
    if (!v.text.empty())
        s << "'" << v.text << "' ";
    s << v.rows << "x" << v.cols << " [";
    for (std::size_t k = 0; k < v.re.size() && k < 8; ++k) {
        s << (k ? " " : "") << v.re[k];
        if (!v.im.empty())
            s << (v.im[k] < 0 ? "-" : "+") << std::abs(v.im[k]) << "i";
    }
    s << (v.re.size() > 8 ? " ...]" : "]");
    return s.str();
}

inline std::string describe(const EvaluationResult& r)
{
    if (r.status != Success)
        return "status " + std::to_string(int(r.status)) + ": " + r.errorMessage.toStdString();
    std::string text;
    for (const Value& v : outputs(r))
        text += (text.empty() ? "" : " | ") + describe(v);
    return text;
}

// The same status and, on success, the same outputs (elements within a
// relative `tol`; `valuesToo` false compares classes and sizes only).
inline ::testing::AssertionResult sameAnswer(const EvaluationResult& a, const EvaluationResult& b, double tol,
                                             bool valuesToo = true)
{
    const auto differ = [&] {
        return ::testing::AssertionFailure() << describe(a) << "\n   versus " << describe(b);
    };
    if (a.status != b.status)
        return differ();
    if (a.status != Success)
        return ::testing::AssertionSuccess();
    const std::vector<Value> x = outputs(a);
    const std::vector<Value> y = outputs(b);
    if (x.size() != y.size())
        return differ();
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (x[k].cls != y[k].cls || x[k].rows != y[k].rows || x[k].cols != y[k].cols)
            return differ();
        // A handle prints the text it was made from, which names the
        // operand as typed.
        if (!valuesToo || x[k].cls == "function_handle")
            continue;
        if (x[k].text != y[k].text || !sameNumbers(x[k].re, y[k].re, tol) || !sameNumbers(x[k].im, y[k].im, tol))
            return differ();
    }
    return ::testing::AssertionSuccess();
}

} // namespace seen
