/*
 * Splits a command line into argument texts and evaluates those texts into the values handed to a
 * Python snippet. split reports syntax problems inside its returned list, so callers must test
 * that list with their syntax check before using it. evaluate yields one value per text in the
 * same order, and stops at the first text that is neither evaluable nor a word.
 */
#include "commands/signal/SnippetArguments.h"

#include "commands/ArgumentSplitter.h"
#include "commands/ConsoleAccess.h"
#include "commands/DetachedEvaluation.h"
#include "core/CompactText.h"
#include "core/EvaluationResult.h"
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"

#include <QRegularExpression>
#include <QCoreApplication>

QStringList SnippetArguments::split(const QString& line, const QString& name)
{
    const ArgumentSplitter::Reading r = ArgumentSplitter::read(line, name);
    if (!r.refusal.isEmpty())
        return ArgumentSplitter::marked(r.refusal);
    if (!r.trailing.isEmpty())
        return ArgumentSplitter::marked(
            QCoreApplication::translate("SnippetArguments", "Unexpected characters after closing parenthesis: %1")
                .arg(r.trailing));
    return r.words;
}

// Accepts a letter followed by letters, digits or underscores, with an optional hyphen and single
// digit: abc and abc-1 match, abc-12 and _abc do not.
bool SnippetArguments::isWord(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*(-[0-9])?$"));
    return word.match(text).hasMatch();
}

bool SnippetArguments::evaluate(const QStringList& texts, ConsoleOutput* console,
                                QVariantList* values, QString* error)
{
    return evaluate(texts, ConsoleAccess::workspace(console), values, error);
}

bool SnippetArguments::evaluate(const QStringList& texts, WorkspaceStore* workspace,
                                QVariantList* values, QString* error)
{
    // Cleared first, so old entries never mix in; after a failure the list holds the arguments
    // before the failing one.
    values->clear();
    for (int i = 0; i < texts.size(); ++i) {
        const QString text = texts.at(i).trimmed();
        const EvaluationResult r = DetachedEvaluation::evaluate(text, workspace);
        // Evaluation comes before the word test, so a variable named low supplies its value and
        // the bare word is used only when evaluation fails.
        if (r.status == Success && r.value.isValid()) {
            if (CompactText::of(r.value))
                values->append(r.value); // written to Python from its bytes
            else if (r.valueType == StringType || CompactText::isText(r.value))
                values->append(r.value.toString());
            else if (r.value.userType() == QMetaType::Bool)
                values->append(r.value.toBool() ? 1.0 : 0.0);
            else
                values->append(r.value);
            continue;
        }
        if (isWord(text)) {
            values->append(text);
            continue;
        }
        *error = QCoreApplication::translate("SnippetArguments", "参数%1无法求值: %2")
                     .arg(i + 1)
                     .arg(r.errorMessage.isEmpty() ? text.left(80) : r.errorMessage);
        return false;
    }
    return true;
}
