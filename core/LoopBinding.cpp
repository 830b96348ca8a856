/*
 * Carries values between the workspace and a LoopProgram::State. bindScalars loads the scalars
 * that are read, the matrix and field checks decide which stored values qualify, and the store
 * functions write fields back. bindClasses works out which assigned names end up logical; it reads
 * state->matrices and state->callables, so those must be filled before it runs. A false from
 * either bind function means the program cannot run on these values, and the state may then be
 * partly filled.
 */
#include "core/LoopBinding.h"

#include "core/LoopProgram.h"

#include "core/StructFields.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"

#include <QVariantMap>

#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

// Spelling and case must match exactly, and out is left alone for any other name. DBL_EPSILON is
// 2^-52, the same value LiteralReader gives for eps.
bool LoopBinding::constantValue(const QString& name, double* out)
{
    if (name == QLatin1String("pi"))
        *out = M_PI;
    else if (name == QLatin1String("e"))
        *out = M_E;
    else if (name == QLatin1String("Inf") || name == QLatin1String("inf"))
        *out = std::numeric_limits<double>::infinity();
    else if (name == QLatin1String("NaN") || name == QLatin1String("nan"))
        *out = std::numeric_limits<double>::quiet_NaN();
    else if (name == QLatin1String("eps"))
        *out = DBL_EPSILON;
    else
        return false;
    return true;
}

bool LoopBinding::isRealMatrix(const WorkspaceVariable& variable)
{
    if (variable.type != MatrixType || !variable.value.isMatrix())
        return false;
    // A single element or none fails the size test below, so 1 x 1 values do not count; a logical
    // matrix does pass.
    const NVRMatrixDouble& m = variable.value.toMatrix();
    // int32 arithmetic rounds every result: the general way works it.
    return !m.isNDArray() && !m.isInt32() && m.numel() >= 2;
}

bool LoopBinding::isEmptyMatrix(const WorkspaceVariable& variable)
{
    if (variable.type != MatrixType || !variable.value.isMatrix())
        return false;
    const NVRMatrixDouble& m = variable.value.toMatrix();
    return !m.isNDArray() && !m.isLogical() && m.numel() == 0;
}

bool LoopBinding::fieldOf(const WorkspaceStore* store, const QString& name, QVariant* out)
{
    // For "s.a.b" the first part names the workspace variable and the loop below steps through a,
    // then b. A name without a dot yields the struct itself.
    const QStringList path = name.split(u'.');
    const auto it = store->variables().constFind(path.first());
    if (it == store->variables().constEnd() || it.value().type != StructType)
        return false;
    QVariant value = it.value().data;
    for (int k = 1; k < path.size(); ++k) {
        if (!StructFields::isStruct(value))
            return false;
        // map holds its own share of the fields, so field stays valid while value is replaced at
        // the end of the round.
        const QVariantMap map = value.toMap();
        const auto field = map.constFind(path.at(k));
        if (field == map.constEnd())
            return false;
        value = field.value();
    }
    *out = value;
    return true;
}

bool LoopBinding::fieldValue(const WorkspaceStore* store, const QString& name, double* out)
{
    QVariant value;
    // The type must be exactly double; a bool or integer field is refused rather than converted.
    if (!fieldOf(store, name, &value) || value.typeId() != QMetaType::Double)
        return false;
    *out = value.toDouble();
    return true;
}

bool LoopBinding::fieldMatrix(const WorkspaceStore* store, const LoopProgram::Name& name, NVRMatrixDouble* out)
{
    QVariant value;
    if (!fieldOf(store, name.name, &value))
        return false;
    // A scalar field is worked as a 1 x 1 matrix; storeFieldMatrix turns it back into a plain
    // double.
    if (value.typeId() == QMetaType::Double) {
        *out = NVRMatrixDouble(1, 1, value.toDouble());
        return true;
    }
    NVRMatrixDouble m;
    // Values whose class or shape the loop does not work as plain doubles are refused. An empty
    // one fails as well if the name is marked logical, since it would take the class of its writes
    // and bindClasses allows no logical field.
    if (!VariantValues::toMatrix(value, &m) || m.isNDArray() || m.isInt32() || m.isLogical()
        || (m.numel() == 0 && name.logical))
        return false;
    *out = std::move(m);
    return true;
}

void LoopBinding::storeFieldValue(WorkspaceStore* store, const QString& name, const QVariant& value)
{
    QStringList path = name.split(u'.');
    const QString variable = path.takeFirst();
    // The change is made on a copy of the struct and then stored whole, so the variable stays as
    // it was when setField fails.
    QVariant root = store->getVariable(variable).data;
    QString error;
    if (StructFields::setField(&root, variable, path, value, &error))
        store->setVariable(variable, StructType, root, QString());
}

void LoopBinding::storeField(WorkspaceStore* store, const QString& name, double value)
{
    storeFieldValue(store, name, QVariant(value));
}

void LoopBinding::storeFieldMatrix(WorkspaceStore* store, const QString& name, NVRMatrixDouble matrix)
{
    if (matrix.rows() == 1 && matrix.cols() == 1)
        storeFieldValue(store, name, QVariant(std::as_const(matrix)(0, 0)));
    else
        storeFieldValue(store, name, QVariant::fromValue(std::move(matrix)));
}

bool LoopBinding::bindScalars(const WorkspaceStore* store, const LoopProgram& program,
                              const std::vector<int>& readSlots, LoopProgram::State* state)
{
    const auto& vars = store->variables();
    // A variable with the name of something the program calls would change what that name means,
    // so the binding gives up.
    for (const QString& name : program.calledNames()) {
        if (vars.contains(name))
            return false;
    }
    const std::vector<LoopProgram::Name>& scalars = program.scalarNames();
    // Slots outside readSlots keep this 0.0.
    state->scalars.assign(scalars.size(), 0.0);
    for (int slot : readSlots) {
        const size_t k = static_cast<size_t>(slot);
        const auto it = vars.constFind(scalars[k].name);
        // The workspace is asked first, so a variable named pi holding 3 wins over the constant.
        if (it == vars.constEnd()) {
            if (!constantValue(scalars[k].name, &state->scalars[k]))
                return false;
            continue;
        }
        // A logical or any other non-double variable fails the binding; bindClasses relies on this
        // when it counts scalars read from outside as doubles.
        if (it.value().type != DoubleType || !it.value().value.isDouble())
            return false;
        state->scalars[k] = it.value().value.toDouble(0.0);
    }
    return true;
}

namespace {

// Classes as bits: a value may be a double, a logical, or either.
constexpr int kDouble = 1;
// Both bits together make 3: the name may hold either class.
constexpr int kLogical = 2;

// The classes the program itself fixes for a name; 0 leaves the answer to the names it copies
// from.
int fixedClasses(const LoopProgram::Name& n)
{
    return (n.numeric ? kDouble : 0) | (n.logical ? kLogical : 0);
}

} // namespace

bool LoopBinding::bindClasses(const LoopProgram& program, const QString& loopVariable, const QString& skip,
                              LoopProgram::State* state)
{
    const std::vector<LoopProgram::Name>& scalars = program.scalarNames();
    const std::vector<LoopProgram::Name>& matrices = program.matrixNames();
    // What each name holds before the body writes it, and what it is given.
    std::vector<int> scalarIn(scalars.size(), 0);
    std::vector<int> scalarOut(scalars.size(), 0);
    std::vector<int> matrixIn(matrices.size(), 0);
    std::vector<int> matrixOut(matrices.size(), 0);
    for (size_t k = 0; k < scalars.size(); ++k) {
        const LoopProgram::Name& n = scalars[k];
        // These names hold a value before the body first writes them, and it is taken as a double.
        const bool bound = n.readBeforeWritten || n.name == loopVariable || LoopProgram::isFieldName(n.name);
        scalarIn[k] = !n.hidden && bound ? kDouble : 0;
        scalarOut[k] = fixedClasses(n);
    }
    for (size_t k = 0; k < matrices.size(); ++k) {
        const NVRMatrixDouble& m = state->matrices[k];
        // callables may be shorter than the matrix list, so the index is checked first.
        const bool callable = k < state->callables.size() && state->callables[k];
        // The logical mark is tested before the size, so an empty logical matrix stays logical
        // while an unmarked empty one has no class yet.
        matrixIn[k] = callable ? kDouble : m.isLogical() ? kLogical : m.numel() == 0 ? 0 : kDouble;
        matrixOut[k] = fixedClasses(matrices[k]);
    }
    // A double matrix stays one whatever is written into it; any other takes
    // the class of its writes.
    const auto elementClasses = [&](int slot) {
        const size_t m = static_cast<size_t>(slot);
        return matrixIn[m] == kDouble ? kDouble : matrixIn[m] | matrixOut[m];
    };
    const auto sourceClasses = [&](const LoopProgram::Name& n) {
        int classes = 0;
        for (int s : n.copiesOf)
            classes |= scalarIn[static_cast<size_t>(s)] | scalarOut[static_cast<size_t>(s)];
        for (int m : n.elementsOf)
            classes |= elementClasses(m);
        return classes;
    };
    // Classes pass along copies until a round changes nothing. With c = b, b = a, a logical and
    // the names stored as c, b, a, the first round reaches b, the second c, and the third ends the
    // loop. Bits are added and not removed, so it must end.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t k = 0; k < scalars.size(); ++k) {
            const int classes = scalarOut[k] | sourceClasses(scalars[k]);
            changed = changed || classes != scalarOut[k];
            scalarOut[k] = classes;
        }
        for (size_t k = 0; k < matrices.size(); ++k) {
            const int classes = matrixOut[k] | sourceClasses(matrices[k]);
            changed = changed || classes != matrixOut[k];
            matrixOut[k] = classes;
        }
    }
    state->logicalScalars.assign(scalars.size(), 0);
    for (size_t k = 0; k < scalars.size(); ++k) {
        const LoopProgram::Name& n = scalars[k];
        if (!n.assigned || n.hidden || n.name == skip)
            continue;
        const bool field = LoopProgram::isFieldName(n.name);
        // A name that may be either class cannot be marked one way. A logical field is refused
        // too, because storeField writes a double.
        if (scalarOut[k] == (kDouble | kLogical) || (field && (scalarOut[k] & kLogical)))
            return false;
        state->logicalScalars[k] = scalarOut[k] == kLogical;
    }
    state->logicalMatrices.assign(matrices.size(), 0);
    for (size_t k = 0; k < matrices.size(); ++k) {
        const LoopProgram::Name& n = matrices[k];
        // A matrix that starts as double keeps that class, so its mark stays 0 and its writes need
        // no check.
        if (!n.assigned || matrixIn[k] == kDouble)
            continue;
        const bool field = LoopProgram::isFieldName(n.name);
        if (matrixOut[k] == (kDouble | kLogical) || (field && (matrixOut[k] & kLogical)))
            return false;
        // The starting class counts too: a logical matrix given logicals makes 2 | 2 = 2 and stays
        // logical, but given doubles it makes 1 | 2 = 3 and is not marked.
        state->logicalMatrices[k] = (matrixOut[k] | matrixIn[k]) == kLogical;
    }
    return true;
}
