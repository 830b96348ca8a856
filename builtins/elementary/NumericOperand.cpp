/*
 * Turns an evaluated argument into one matrix of doubles plus a flag for its form, trying a held
 * matrix first, then text, then a single number. The output is written only on success, so a
 * refused argument leaves it as it was.
 */
#include "builtins/elementary/NumericOperand.h"

#include "core/CompactText.h"
#include "core/ElementPairing.h"

#include "core/EvaluatorResults.h"
#include "core/TextCodes.h"

bool NumericOperand::read(const EvaluationResult& r, NumericOperand* out)
{
    if (const NVRMatrixDouble* m = heldMatrix(r)) {
        out->m_values = *m; // shared: an operand is only read
        out->m_matrixForm = true;
        return true;
    }
    if (CompactText::isText(r.value)) {
        // A char array: one code per character, in a row.
        const QString text = r.value.toString();
        out->m_values = TextCodes::of(text);
        // Text 'a' counts as a scalar, 'ab' and the empty text as matrices.
        out->m_matrixForm = text.size() != 1;
        return true;
    }
    if (r.valueType == ComplexType || r.valueType == StructType || !r.value.isValid())
        return false;
    bool ok = false;
    const double x = r.value.toDouble(&ok);
    if (!ok)
        return false;
    out->m_values = NVRMatrixDouble(1, 1);
    out->m_values(0, 0) = x;
    out->m_matrixForm = false;
    return true;
}

bool NumericOperand::pairSize(const NumericOperand& a, const NumericOperand& b, int* rows, int* cols)
{
    return ElementPairing::pairSize(a.rows(), a.cols(), b.rows(), b.cols(), rows, cols);
}
