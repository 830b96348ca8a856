/*
 * Backs the save and load commands and the load function for workspace and data files. Saving
 * hands the workspace, or a temporary store holding just the named variables, to WorkspaceFile and
 * turns the outcome into a line to print. Loading reads the file into a separate Contents first
 * and touches the workspace only once that has succeeded. The function form stores nothing: it
 * evaluates its argument to a path, picks a reader by the file's suffix and answers a struct or a
 * matrix.
 */
#include "commands/files/WorkspaceFileIO.h"

#include "base/SafeFileReader.h"
#include "commands/files/DelimitedText.h"
#include "commands/files/WorkspaceFile.h"
#include "core/CompactText.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <QFileInfo>
#include <QVariantMap>

// Only the text after the last dot counts, in either case: "a.b.NQW" is a workspace file, "nqw"
// alone is not.
bool WorkspaceFileIO::isWorkspaceFile(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("nqw"), Qt::CaseInsensitive) == 0;
}

// Both said and notSaved must point to real objects, as they are used without a check.
bool WorkspaceFileIO::save(const WorkspaceStore* store, const QString& path, const QStringList& names, QString* said,
                           QStringList* notSaved)
{
    if (!store) {
        *said = tr("No workspace to save");
        return false;
    }
    // Named variables are saved from a store of their own.
    WorkspaceStore chosen;
    // One unknown name ends the save before the file is touched, so an earlier file stays as it
    // was.
    for (const QString& name : names) {
        if (!store->hasVariable(name)) {
            *said = tr("Variable not found: %1").arg(name);
            return false;
        }
        const WorkspaceVariable v = store->getVariable(name);
        // The data variant is taken when it is valid; otherwise the value is converted, so a
        // variable held only there is not saved as empty.
        chosen.setVariable(name, v.type, v.data.isValid() ? v.data : v.value.toQVariant(), v.displayText);
    }
    const WorkspaceStore* from = names.isEmpty() ? store : &chosen;
    QString error;
    // This also fails when not one of the variables has a form in the file; error then lists them.
    if (!WorkspaceFile::save(from, path, &error, {}, notSaved)) {
        *said = tr("Failed to write file: %1").arg(path) + QStringLiteral(": ") + error;
        return false;
    }
    // With 5 variables and 2 left out, count is 3 and the line says 3 of 5 saved, 2 not saved.
    const int count = from->count() - static_cast<int>(notSaved->size());
    *said = notSaved->isEmpty()
                ? tr("Saved %1 variables to %2").arg(count).arg(path)
                : tr("Saved %1 of %2 variables to %3; %4 not saved").arg(count).arg(from->count()).arg(path)
                      .arg(notSaved->size());
    return true;
}

bool WorkspaceFileIO::load(WorkspaceStore* store, const QString& path, QString* said)
{
    WorkspaceFile::Contents contents;
    QString error;
    if (WorkspaceFile::read(path, &contents, &error) != WorkspaceFile::ReadError::None) {
        *said = tr("The workspace file cannot be loaded: %1").arg(error);
        return false;
    }
    // False for clearFirst keeps the variables already in the workspace.
    const int count = WorkspaceFile::store(store, contents, false);
    *said = tr("Loaded %1 variables from %2").arg(count).arg(path);
    return true;
}

EvaluationResult WorkspaceFileIO::loadValue(NVRExpressionEvaluator* evaluator, const QList<QString>& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, tr("load takes one file name"));
    // The argument is an expression, so a variable holding the path works as well as a quoted
    // text.
    const EvaluationResult named = evaluator->evaluate(args.first());
    if (named.status != Success)
        return named;
    if (!CompactText::isText(named.value))
        return makeResult(ArgumentError, tr("load takes the file name as a text"));
    const QString path = named.value.toString().trimmed();
    // Checked before the suffix, so a missing file is reported as missing whatever its extension.
    const SafeFileReader::Failure kind = SafeFileReader::checkKind(path);
    if (kind == SafeFileReader::Failure::Missing)
        return makeResult(ComputationError, QCoreApplication::translate("LoadCommand", "错误: 文件 '%1' 不存在").arg(path));
    if (kind != SafeFileReader::Failure::None)
        return makeResult(ComputationError, SafeFileReader::refusal(path, kind));
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("nqw"))
        return dataFileValue(path, suffix);
    WorkspaceFile::Contents contents;
    QString error;
    if (WorkspaceFile::read(path, &contents, &error) != WorkspaceFile::ReadError::None)
        return makeResult(ComputationError, tr("The workspace file cannot be loaded: %1").arg(error));
    // Each variable becomes a field under its own name; its type tag is dropped and only the value
    // is kept.
    QVariantMap fields;
    for (const WorkspaceFile::Variable& v : contents.variables)
        fields.insert(v.name, v.value);
    EvaluationResult out;
    out.status = Success;
    out.setValue(fields);
    out.valueType = StructType;
    return out;
}

// The suffix must come in lower case, as loadValue passes it, because the comparisons here are
// exact.
EvaluationResult WorkspaceFileIO::dataFileValue(const QString& path, const QString& suffix)
{
    if (suffix == QLatin1String("mat"))
        return makeResult(ComputationError,
                          QCoreApplication::translate("LoadCommand", "注意: MAT文件格式暂未完全支持，建议使用CSV或TXT格式"));
    if (suffix != QLatin1String("csv") && suffix != QLatin1String("txt") && suffix != QLatin1String("dat"))
        return makeResult(ComputationError, QCoreApplication::translate("LoadCommand", "不支持的文件格式"));
    DelimitedText::Options options;
    // Only csv sets the comma; txt and dat keep the default separator of the options.
    if (suffix == QLatin1String("csv"))
        options.separator = QLatin1Char(',');
    NVRMatrixDouble m;
    QString error;
    if (!DelimitedText::read(error, path, options, m))
        return makeResult(ComputationError, error);
    EvaluationResult out;
    out.status = Success;
    out.setValue(QVariant::fromValue(m));
    out.valueType = MatrixType;
    return out;
}
