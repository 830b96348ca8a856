/*
 * Checks package specifiers, builds pip's argument lists and parses its package list; it starts no
 * process itself. The name and specifier checks share one name pattern, so they agree on what a
 * name is. installArguments passes its text on as given, so isValidSpecifier must have accepted it
 * before.
 */
#include "PipPackages.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// One to 100 characters, with a letter or digit at both ends. A leading dash is therefore
// impossible, and pip cannot take the text for an option.
const QString& namePattern()
{
    static const QString pattern =
        QStringLiteral("[A-Za-z0-9](?:[A-Za-z0-9._-]{0,98}[A-Za-z0-9])?");
    return pattern;
}

} // namespace

bool PipPackages::isValidName(const QString& name)
{
    // \z accepts the very end only, whereas $ would let a trailing newline through.
    static const QRegularExpression re(QStringLiteral("\\A%1\\z").arg(namePattern()));
    return re.match(name).hasMatch();
}

bool PipPackages::isValidSpecifier(const QString& specifier)
{
    // One or more comparisons joined by commas; versions are PEP 440-like.
    static const QString clause =
        QStringLiteral("(?:===|==|!=|~=|<=|>=|<|>)[0-9A-Za-z][0-9A-Za-z.*+!_-]{0,63}");
    static const QRegularExpression re(
        QStringLiteral("\\A%1(?:%2(?:,%2)*)?\\z").arg(namePattern(), clause));
    // The length is tested first, so longer text never reaches the pattern. "scipy>=1.10,<2"
    // passes as a name and two clauses.
    return specifier.size() <= 200 && re.match(specifier).hasMatch();
}

QString PipPackages::nameOf(const QString& specifier)
{
    // Anchored at the start only: "numpy==1.26.4" gives "numpy". Text that does not begin with a
    // letter or digit gives an empty string.
    static const QRegularExpression re(QStringLiteral("\\A%1").arg(namePattern()));
    return re.match(specifier).captured(0);
}

QString PipPackages::refusal(const QString& specifier)
{
    return QCoreApplication::translate("PipPackages", "Invalid package specifier refused: '%1' (expected a package name "
                                                      "with an optional version, e.g. numpy or numpy==1.26.4)")
        .arg(specifier.left(80));
}

QStringList PipPackages::installArguments(const QString& specifier)
{
    return {QStringLiteral("-m"), QStringLiteral("pip"), QStringLiteral("install"),
            QStringLiteral("--disable-pip-version-check"), specifier};
}

QStringList PipPackages::listArguments()
{
    return {QStringLiteral("-m"), QStringLiteral("pip"), QStringLiteral("list"),
            QStringLiteral("--format=json"), QStringLiteral("--disable-pip-version-check")};
}

QStringList PipPackages::pipVersionArguments()
{
    return {QStringLiteral("-m"), QStringLiteral("pip"), QStringLiteral("--version")};
}

bool PipPackages::parseList(const QByteArray& json, QList<PipPackage>* packages, QString* error)
{
    // Cleared first and again on a bad entry, so a failed call never leaves a partial or old list
    // behind.
    packages->clear();
    QJsonParseError parseError;
    // pip may print warnings after the list; the list is the first line.
    const QByteArray firstLine = json.trimmed().split('\n').value(0);
    const QJsonDocument doc = QJsonDocument::fromJson(firstLine, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isArray()) {
        // When the text parses but is no array, the parser's own message would report no error, so
        // another one is used.
        if (error)
            *error = QCoreApplication::translate("PipPackages", "pip did not return a package list: %1")
                         .arg(parseError.error != QJsonParseError::NoError
                                  ? parseError.errorString()
                                  : QCoreApplication::translate("PipPackages", "not a JSON array"));
        return false;
    }
    for (const QJsonValue& entry : doc.array()) {
        const QJsonObject object = entry.toObject();
        const QString name = object.value(QStringLiteral("name")).toString();
        const QString version = object.value(QStringLiteral("version")).toString();
        // An entry that is not an object ends up here too, as its name reads as empty. A missing
        // version is accepted.
        if (name.isEmpty()) {
            if (error)
                *error = QCoreApplication::translate("PipPackages", "pip listed a package without a name");
            packages->clear();
            return false;
        }
        packages->append(PipPackage{name, version});
    }
    return true;
}
