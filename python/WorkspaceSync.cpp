/*
 * Carries variables between the application's workspace and the Python interpreter as JSON
 * records. On the way out, injection() writes one record per variable and can move the elements of
 * large matrices into a separate byte block. On the way back, applyRecords() first removes deleted
 * names, then reads each record into a Variable, checks its name, type and size, and stores it
 * only if it differs from what the workspace holds. Both directions rest on the same integer type
 * codes, and a bad record is reported without stopping the others.
 */
#include "python/WorkspaceSync.h"

#include "core/CompactText.h"
#include "core/SyntaxNames.h"

#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "python/PythonLiteral.h"
#include "python/PythonNameChecker.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Takes the exact matrix type first, then anything that Qt can convert to it. On false *out is
// untouched, so a caller can try a second source with the same variable.
bool readMatrix(const QVariant& data, NVRMatrixDouble* out)
{
    if (data.userType() == nvrMatrixDoubleTypeId()) {
        *out = data.value<NVRMatrixDouble>();
        return true;
    }
    if (data.canConvert<NVRMatrixDouble>()) {
        *out = data.value<NVRMatrixDouble>();
        return true;
    }
    return false;
}

// A double stored under type 0 may hold text the interpreter once printed;
// such data is no number and is not injected.
bool readDouble(const QVariant& data, double* out)
{
    if (CompactText::isText(data)) {
        bool ok = false;
        *out = data.toString().trimmed().toDouble(&ok);
        return ok;
    }
    bool ok = false;
    *out = data.toDouble(&ok);
    return ok;
}

bool sameNumber(double a, double b)
{
    // NaN compares unequal to itself, so without the second test a NaN would count as changed at
    // each sync.
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool sameMatrix(const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    // The shape is part of the value: a 0x3 and a 0x0 matrix differ although neither has elements.
    if (a.rows() != b.rows() || a.cols() != b.cols())
        return false;
    for (int r = 0; r < a.rows(); ++r)
        for (int c = 0; c < a.cols(); ++c)
            if (!sameNumber(a(r, c), b(r, c)))
                return false;
    return true;
}

int typeCode(const QString& typeName)
{
    // These are the type names of records that come back; the ones injection() writes differ in
    // part, such as "bool" against "logical" here. Code 2 takes "string" and every unknown name
    // alike, so readRecord() must look at the name again before it accepts a text.
    if (typeName == QLatin1String("matrix") || typeName == QLatin1String("ndarray"))
        return 3;
    if (typeName == QLatin1String("double") || typeName == QLatin1String("int") ||
        typeName == QLatin1String("float"))
        return 0;
    if (typeName == QLatin1String("logical"))
        return 4;
    if (typeName == QLatin1String("complex") || typeName == QLatin1String("complex_matrix"))
        return 5;
    return 2;
}

} // namespace

WorkspaceSync::Injection WorkspaceSync::injection(const WorkspaceStore* store, bool rawBlock)
{
    Injection result;
    QStringList records;
    // Name and value are made into JSON first and inserted by one arg() call with three arguments.
    // Qt fills these in a single pass, so a text value that itself contains %1 is not replaced.
    // The type goes in unescaped and must therefore be a plain word.
    const auto record = [](const QString& name, const char* type, const QVariant& value) {
        QString nameJson;
        QString valueJson;
        PythonLiteral::toJson(name, &nameJson, nullptr);
        PythonLiteral::toJson(value, &valueJson, nullptr);
        return QStringLiteral("{\"name\": %1, \"type\": \"%2\", \"value\": %3}")
            .arg(nameJson, QLatin1String(type), valueJson);
    };
    if (store) {
        for (const QString& name : store->getVariableNames()) {
            const WorkspaceVariable v = store->getVariable(name);
            // Left out before the name check, so a variable of this type is not listed in
            // refusedNames either.
            if (v.type == 6)
                continue;
            if (!PythonNameChecker::isIdentifier(name)) {
                result.refusedNames << name;
                continue;
            }
            switch (v.type) {
            case 0: {
                double d = 0;
                // data is preferred, and value is read only when data is invalid. A variable that
                // gives no number is left out without an entry in the result.
                if (readDouble(v.data.isValid() ? v.data : v.value.toQVariant(), &d))
                    records << record(name, "double", d);
                break;
            }
            case 1:
                records << record(name, "int", v.data.toLongLong());
                break;
            case 2:
                // A compact text is written from its bytes.
                records << record(name, "string", CompactText::of(v.data) ? v.data : QVariant(v.data.toString()));
                break;
            case 4:
                records << record(name, "bool", v.data.toBool());
                break;
            case 3: {
                NVRMatrixDouble m;
                // A null block makes elementsJson() write the elements as JSON text; otherwise
                // large ones are collected in result.block.
                if (readMatrix(v.data, &m) || readMatrix(v.value.toQVariant(), &m))
                    records << matrixInjection(name, m, rawBlock ? &result.block : nullptr);
                break;
            }
            case 5: {
                const QVariant data = v.data.isValid() ? v.data : v.value.toQVariant();
                NVRComplexMatrix z;
                // A single complex number becomes a two-element list, so 1+2i is sent as [1, 2],
                // the same form readRecord() accepts.
                if (data.userType() == nvrComplexTypeId()) {
                    const NVRComplex c = data.value<NVRComplex>();
                    records << record(name, "complex", QVariantList{c.real, c.imag});
                } else if (toComplexMatrix(data, &z))
                    records << complexInjection(name, z, rawBlock ? &result.block : nullptr);
                break;
            }
            default:
                break;
            }
        }
    }
    result.text = QLatin1Char('[') + records.join(QStringLiteral(", ")) + QLatin1Char(']');
    return result;
}

QString WorkspaceSync::matrixInjection(const QString& name, const NVRMatrixDouble& m,
                                       QByteArray* block)
{
    // Rows and columns travel too, so an empty shape ("zeros(0, 3)") stays.
    QString nameJson;
    // The arg() calls below are chained, and each one scans the text filled in so far. The name
    // must therefore hold no marker such as %2, which the identifier check in injection() ensures;
    // the elements go in last.
    PythonLiteral::toJson(name, &nameJson, nullptr);
    const QString valueJson = elementsJson(m, block);
    return QStringLiteral("{\"name\": %1, \"type\": \"matrix\", \"rows\": %2, \"cols\": %3, "
                          "\"value\": %4}")
        .arg(nameJson)
        .arg(m.rows())
        .arg(m.cols())
        .arg(valueJson);
}

QString WorkspaceSync::complexInjection(const QString& name, const NVRComplexMatrix& z, QByteArray* block)
{
    QString nameJson;
    PythonLiteral::toJson(name, &nameJson, nullptr);
    return QStringLiteral("{\"name\": %1, \"type\": \"complex_matrix\", \"rows\": %2, \"cols\": %3, "
                          "\"value\": %4, \"imag\": %5}")
        .arg(nameJson)
        .arg(z.rows())
        .arg(z.cols())
        .arg(elementsJson(z.real(), block), elementsJson(z.imag(), block));
}

QString WorkspaceSync::elementsJson(const NVRMatrixDouble& m, QByteArray* block)
{
    QString json;
    // Packs only if there is a block and at least kPackedMinimum elements. The product is taken in
    // 64 bits because 70000 x 70000 is 4900000000, which does not fit in an int.
    if (block && qint64(m.rows()) * m.cols() >= PythonLiteral::kPackedMinimum)
        json = PythonLiteral::packedJson(m, false, block);
    else
        PythonLiteral::toJson(QVariant::fromValue(m), &json, nullptr);
    return json;
}

bool WorkspaceSync::readSize(const QString& text, int* rows, int* cols)
{
    // Accepts texts such as "3x4". At most nine digits are allowed, so the largest number,
    // 999999999, still fits in an int. The outputs are untouched on failure.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,9})x(\\d{1,9})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    *rows = m.captured(1).toInt();
    *cols = m.captured(2).toInt();
    return true;
}

bool WorkspaceSync::checkMatrixSize(Variable* v, NVRMatrixDouble m, QString* problem)
{
    int rows = 0;
    int cols = 0;
    if (!readSize(v->sizeText, &rows, &cols)) {
        *problem = QStringLiteral("matrix size cannot be read: %1").arg(v->sizeText.left(40));
        return false;
    }
    // Nested lists cannot carry the shape of an empty matrix: the callers turn both [] and [[],
    // []] into 0x0. When the size text also gives no elements, it decides the shape, so "0x3"
    // restores a 0x3 matrix. A text of "2x2" with no elements stays a mismatch and is refused.
    const bool noElements = m.rows() * static_cast<long long>(m.cols()) == 0;
    if (noElements && rows * static_cast<long long>(cols) == 0)
        m = NVRMatrixDouble(rows, cols);
    if (m.rows() != rows || m.cols() != cols) {
        *problem = QStringLiteral("matrix size does not match its elements");
        return false;
    }
    v->value = QVariant::fromValue(m);
    return true;
}

bool WorkspaceSync::sameValue(const WorkspaceStore* store, const Variable& v)
{
    // Decides whether a returned value may be skipped. Besides the value, the stored form must
    // match, so a variable with the right content under another type or data form is written anew.
    if (!store->hasVariable(v.name))
        return false;
    const WorkspaceVariable old = store->getVariable(v.name);
    switch (v.type) {
    case 0: {
        double d = 0;
        // A stored int of 5 that returns as the number 5 counts as unchanged and so keeps its
        // integer type. Text held under type 0 never matches, even if it reads as the same number,
        // so it is replaced by a real double.
        if (old.type != 0 && old.type != 1)
            return false;
        return readDouble(old.data.isValid() ? old.data : old.value.toQVariant(), &d) &&
               !CompactText::isText(old.data) && sameNumber(d, v.value.toDouble());
    }
    case 4:
        return old.type == 4 && old.data.userType() == QMetaType::Bool &&
               old.data.toBool() == v.value.toBool();
    case 5: {
        if (isComplexMatrix(v.value))
            return old.type == 5 && isComplexMatrix(old.data) && old.data.value<NVRComplexMatrix>() == v.value.value<NVRComplexMatrix>();
        if (old.type != 5 || old.data.userType() != nvrComplexTypeId())
            return false;
        const NVRComplex a = old.data.value<NVRComplex>();
        const NVRComplex b = v.value.value<NVRComplex>();
        return sameNumber(a.real, b.real) && sameNumber(a.imag, b.imag);
    }
    case 3: {
        NVRMatrixDouble m;
        return old.type == 3 && old.data.userType() == nvrMatrixDoubleTypeId() &&
               readMatrix(old.data, &m) && sameMatrix(m, v.value.value<NVRMatrixDouble>());
    }
    case 2:
        return old.type == 2 && CompactText::isText(old.data) && old.data.toString() == v.value.toString();
    default:
        return false;
    }
}

void WorkspaceSync::store(WorkspaceStore* store, const Variable& v, ApplyReport* report)
{
    // Expects a Variable that readRecord() filled successfully, since the branches below take its
    // value by type without further checks. The last two are both code 5 and are told apart by
    // whether the value is a complex matrix.
    if (sameValue(store, v)) {
        ++report->unchanged;
        return;
    }
    if (v.type == 0)
        store->addScalarVariable(v.name, v.value.toDouble());
    else if (v.type == 4)
        store->addBooleanVariable(v.name, v.value.toBool());
    else if (v.type == 3)
        store->addMatrixVariable(v.name, v.value.value<NVRMatrixDouble>());
    else if (v.type == 2)
        store->addStringVariable(v.name, v.value.toString());
    else if (isComplexMatrix(v.value))
        store->setVariable(v.name, ComplexType, v.value, QString());
    else
        store->setVariable(v.name, ComplexType, v.value, complexToString(v.value.value<NVRComplex>()));
    ++report->stored;
}

namespace {

// Numbers only: a JSON number (NaN and Inf arrive restored as doubles).
bool jsonNumber(const QVariant& v, double* out)
{
    // Tests the actual type instead of converting, because QVariant would also turn true or the
    // text "5" into a number.
    switch (v.userType()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
        *out = v.toDouble();
        return true;
    default:
        return false;
    }
}

bool jsonRows(const QVariant& v, std::vector<std::vector<double>>* rows)
{
    if (v.userType() != QMetaType::QVariantList)
        return false;
    // Appends to *rows, which must be empty on entry, as each row is measured against the first.
    // [[1, 2], [3]] is refused, while an empty list is valid and gives no rows. On failure the
    // rows read so far remain in *rows.
    for (const QVariant& rowValue : v.toList()) {
        if (rowValue.userType() != QMetaType::QVariantList)
            return false;
        std::vector<double> row;
        for (const QVariant& item : rowValue.toList()) {
            double d = 0;
            if (!jsonNumber(item, &d))
                return false;
            row.push_back(d);
        }
        if (!rows->empty() && row.size() != rows->front().size())
            return false;
        rows->push_back(std::move(row));
    }
    return true;
}

} // namespace

bool WorkspaceSync::readComplexMatrix(Variable* v, const QVariant& real, const QVariant& imag, QString* problem)
{
    std::vector<std::vector<double>> realRows;
    std::vector<std::vector<double>> imagRows;
    if (!jsonRows(real, &realRows) || !jsonRows(imag, &imagRows)) {
        *problem = QStringLiteral("matrix value cannot be read");
        return false;
    }
    const auto matrixOf = [](const std::vector<std::vector<double>>& rows) {
        return rows.empty() || rows.front().empty() ? NVRMatrixDouble(0, 0) : NVRMatrixDouble(rows);
    };
    // checkMatrixSize() returns its result in v->value, so that field serves both parts in turn:
    // the imaginary one is copied out before the real one overwrites it. Both are held to the same
    // size text and therefore have equal shapes when they are joined.
    if (!checkMatrixSize(v, matrixOf(imagRows), problem))
        return false;
    const NVRMatrixDouble im = v->value.value<NVRMatrixDouble>();
    if (!checkMatrixSize(v, matrixOf(realRows), problem))
        return false;
    v->value = QVariant::fromValue(NVRComplexMatrix(v->value.value<NVRMatrixDouble>(), im));
    return true;
}

bool WorkspaceSync::readRecord(const QVariant& record, Variable* out, QString* problem)
{
    const QVariantMap map = record.toMap();
    const QVariant name = map.value(QStringLiteral("name"));
    const QVariant type = map.value(QStringLiteral("type"));
    const QVariant size = map.value(QStringLiteral("size"));
    if (record.userType() != QMetaType::QVariantMap || name.userType() != QMetaType::QString ||
        type.userType() != QMetaType::QString || size.userType() != QMetaType::QString ||
        !map.contains(QStringLiteral("value"))) {
        *problem = QStringLiteral("malformed record");
        return false;
    }
    // The name is set before the checks that follow, so the caller can put it in front of a
    // problem. Only a malformed record leaves it empty.
    out->name = name.toString();
    out->sizeText = size.toString();
    out->type = typeCode(type.toString());
    // Keywords are lower case: End and END are names.
    if (!PythonNameChecker::isIdentifier(out->name) || out->name.startsWith(QLatin1Char('_')) ||
        (SyntaxNames::isReserved(out->name) && out->name == out->name.toLower())) {
        *problem = PythonNameChecker::refusal(out->name);
        return false;
    }
    const QVariant value = map.value(QStringLiteral("value"));
    double d = 0;
    switch (out->type) {
    case 0:
        if (!jsonNumber(value, &d)) {
            *problem = QStringLiteral("value is not a number");
            return false;
        }
        out->value = d;
        return true;
    case 4:
        if (value.userType() != QMetaType::Bool) {
            *problem = QStringLiteral("value is not a logical");
            return false;
        }
        out->value = value.toBool();
        return true;
    case 5: {
        if (type.toString() == QLatin1String("complex_matrix"))
            return readComplexMatrix(out, value, map.value(QStringLiteral("imag")), problem);
        const QVariantList parts = value.toList();
        double im = 0;
        // A value that is no list gives an empty one here and fails the size test.
        if (parts.size() != 2 || !jsonNumber(parts.at(0), &d) || !jsonNumber(parts.at(1), &im)) {
            *problem = QStringLiteral("value is not a complex number");
            return false;
        }
        out->value = QVariant::fromValue(NVRComplex{d, im});
        return true;
    }
    case 3: {
        std::vector<std::vector<double>> rows;
        if (!jsonRows(value, &rows)) {
            *problem = QStringLiteral("matrix value cannot be read");
            return false;
        }
        // Zero rows and rows without columns both become 0x0; checkMatrixSize() then restores the
        // shape from the size text.
        const NVRMatrixDouble m = rows.empty() || rows.front().empty() ? NVRMatrixDouble(0, 0)
                                                                        : NVRMatrixDouble(rows);
        return checkMatrixSize(out, m, problem);
    }
    default:
        // Code 2 arrives here, and only the name "string" is a value to store; the other names end
        // in a problem text.
        if (type.toString() == QLatin1String("string")) {
            if (value.userType() != QMetaType::QString) {
                *problem = QStringLiteral("value is not a text");
                return false;
            }
            out->value = value;
            return true;
        }
        // The interpreter names a value it could not send ("unsupported",
        // with the value's Python type; "too_large", with its megabytes):
        // that one is skipped, the rest sync.
        if (type.toString() == QLatin1String("unsupported") && value.userType() == QMetaType::QString)
            *problem = QStringLiteral("skipped, a %1 value cannot be stored").arg(value.toString().left(80));
        else if (type.toString() == QLatin1String("too_large") && jsonNumber(value, &d))
            *problem = QStringLiteral("skipped, its %1 MB are more than one answer carries").arg(qRound64(d));
        else
            *problem = QStringLiteral("type '%1' cannot be stored").arg(type.toString().left(20));
        return false;
    }
}

WorkspaceSync::ApplyReport WorkspaceSync::applyRecords(WorkspaceStore* store, const QVariant& reply)
{
    ApplyReport report;
    if (!store)
        return report;
    const QVariant records = reply.toMap().value(QStringLiteral("WORKSPACE_VAR"));
    // Tested before the removals, so a reply without its list changes nothing in the workspace.
    if (records.userType() != QMetaType::QVariantList) {
        report.problems << QStringLiteral("the reply holds no variable list");
        return report;
    }
    // Names the interpreter no longer holds (deleted there) leave here too.
    const QVariant removed = reply.toMap().value(QStringLiteral("removed"));
    // Removals come before the records, so a name present in both is deleted and then stored
    // afresh. Entries that are not strings are ignored, since a number would otherwise be turned
    // into text and looked up.
    for (const QVariant& name : removed.toList()) {
        const QString text = name.toString();
        if (name.userType() == QMetaType::QString && store->hasVariable(text)) {
            store->removeVariable(text);
            ++report.removed;
        }
    }
    for (const QVariant& record : records.toList()) {
        Variable v;
        QString problem;
        if (readRecord(record, &v, &problem)) {
            // Qualified because the parameter named store hides the method.
            WorkspaceSync::store(store, v, &report);
            continue;
        }
        // A value of a type the workspace cannot hold replaced the one it
        // had: that one is out of date, and would be sent back over it.
        if (record.toMap().value(QStringLiteral("type")) == QLatin1String("unsupported")
            && problem.startsWith(QLatin1String("skipped, a ")) && store->hasVariable(v.name)) {
            // Reached only if the problem begins with "skipped, a ", the wording readRecord() uses
            // after the name has passed its checks; the two texts must be changed together. A
            // "too_large" record begins with "skipped, its" and leaves the old value in place.
            store->removeVariable(v.name);
            ++report.removed;
            problem += QStringLiteral("; its old value left the workspace");
        }
        report.problems << (v.name.isEmpty() ? problem : QStringLiteral("%1: %2").arg(v.name, problem));
    }
    return report;
}

QVariant WorkspaceSync::withoutNames(const QVariant& reply, const QSet<QString>& names, bool all)
{
    // With nothing to filter the reply goes back as it came. With all set, every record is dropped
    // whatever names holds. Only the variable list is filtered: the "removed" names stay, and
    // applyRecords() still carries them out.
    if (!all && names.isEmpty())
        return reply;
    QVariantMap map = reply.toMap();
    QVariantList kept;
    for (const QVariant& record : map.value(QStringLiteral("WORKSPACE_VAR")).toList())
        if (!all && !names.contains(record.toMap().value(QStringLiteral("name")).toString()))
            kept << record;
    // Inserted even when empty, because applyRecords() reports a reply without a list as a
    // problem.
    map.insert(QStringLiteral("WORKSPACE_VAR"), kept);
    return map;
}
