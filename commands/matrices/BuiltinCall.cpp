#include "commands/matrices/BuiltinCall.h"

#include "core/BuiltinTable.h"
#include "core/CompactText.h"
#include "core/NVRComplex.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <QStringList>

#include <stdexcept>

namespace {

QString operandName(int k)
{
    return QStringLiteral("nvr_operand%1").arg(k + 1);
}

QString quoted(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Puts the operands into a private store; texts are written in place.
QStringList placeOperands(WorkspaceStore& store, const QVariantList& operands)
{
    QStringList texts;
    for (int k = 0; k < operands.size(); ++k) {
        const QVariant& v = operands[k];
        const QString name = operandName(k);
        NVRMatrixDouble m;
        if (CompactText::isText(v)) {
            texts << quoted(v.toString());
            continue;
        }
        if (v.userType() == QMetaType::Bool)
            store.addBooleanVariable(name, v.toBool());
        else if (VariantValues::toMatrix(v, &m))
            store.addMatrixVariable(name, m);
        else
            store.addScalarVariable(name, v.toDouble());
        texts << name;
    }
    return texts;
}

QString withOperandNames(QString text, int count)
{
    // a1 .. an of the caller's text are the private names; replaced from
    // the highest number down so a10 is not read as a1.
    for (int k = count - 1; k >= 0; --k)
        text.replace(QStringLiteral("a%1").arg(k + 1), operandName(k));
    return text;
}

} // namespace

EvaluationResult BuiltinCall::call(const QString& name, const QVariantList& operands)
{
    WorkspaceStore store;
    const QStringList texts = placeOperands(store, operands);
    NVRExpressionEvaluator evaluator(&store);
    return evaluator.evaluate(name + QLatin1Char('(') + texts.join(QStringLiteral(", "))
                              + QLatin1Char(')'));
}

EvaluationResult BuiltinCall::expression(const QString& text, const QVariantList& operands)
{
    WorkspaceStore store;
    placeOperands(store, operands);
    NVRExpressionEvaluator evaluator(&store);
    return evaluator.evaluate(withOperandNames(text, operands.size()));
}

bool BuiltinCall::numericValue(const EvaluationResult& r, NVRMatrixDouble* out)
{
    if (!r.isSuccess())
        return false;
    if (r.nvrValue.isMatrix()) {
        *out = r.nvrValue.toMatrix();
        return true;
    }
    if (r.nvrValue.isDouble()) {
        *out = NVRMatrixDouble(1, 1, r.nvrValue.toDouble());
        return true;
    }
    if (r.nvrValue.isLogical()) {
        *out = NVRMatrixDouble(1, 1, r.nvrValue.toBool() ? 1.0 : 0.0);
        return true;
    }
    if (VariantValues::toMatrix(r.value, out))
        return true;
    if (r.value.userType() == QMetaType::Bool) {
        *out = NVRMatrixDouble(1, 1, r.value.toBool() ? 1.0 : 0.0);
        return true;
    }
    bool ok = false;
    const double x = r.value.toDouble(&ok);
    if (ok && !CompactText::isText(r.value)) {
        *out = NVRMatrixDouble(1, 1, x);
        return true;
    }
    return false;
}

NVRMatrixDouble BuiltinCall::matrix(const QString& name, const QVariantList& operands)
{
    const EvaluationResult r = call(name, operands);
    if (!r.isSuccess())
        throw std::runtime_error(r.errorMessage.toStdString());
    NVRMatrixDouble m;
    if (!numericValue(r, &m))
        throw std::runtime_error(QCoreApplication::translate("BuiltinCall", "%1 did not return a numeric result").arg(name).toStdString());
    return m;
}

bool BuiltinCall::exists(const QString& name)
{
    const QString lower = name.toLower();
    const BuiltinTable& table = BuiltinTable::instance();
    const BuiltinTable::Entry* entry = table.find(lower);
    return (entry && entry->isSet()) || table.findFallback(lower);
}
