/*
 * Decides whether a text may be used as a Python name. isDottedName() splits a path at its dots
 * and puts each part through isIdentifier(), so the same rules hold at every level, and refusal()
 * words the message for a rejected name.
 */
#include "PythonNameChecker.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

const QSet<QString>& keywords()
{
    static const QSet<QString> words{
        QStringLiteral("False"),  QStringLiteral("None"),   QStringLiteral("True"),
        QStringLiteral("and"),    QStringLiteral("as"),     QStringLiteral("assert"),
        QStringLiteral("async"),  QStringLiteral("await"),  QStringLiteral("break"),
        QStringLiteral("class"),  QStringLiteral("continue"), QStringLiteral("def"),
        QStringLiteral("del"),    QStringLiteral("elif"),   QStringLiteral("else"),
        QStringLiteral("except"), QStringLiteral("finally"), QStringLiteral("for"),
        QStringLiteral("from"),   QStringLiteral("global"), QStringLiteral("if"),
        QStringLiteral("import"), QStringLiteral("in"),     QStringLiteral("is"),
        QStringLiteral("lambda"), QStringLiteral("nonlocal"), QStringLiteral("not"),
        QStringLiteral("or"),     QStringLiteral("pass"),   QStringLiteral("raise"),
        QStringLiteral("return"), QStringLiteral("try"),    QStringLiteral("while"),
        QStringLiteral("with"),   QStringLiteral("yield")};
    return words;
}

} // namespace

bool PythonNameChecker::isIdentifier(const QString& name)
{
    // \z matches only at the very end, whereas $ would also accept a trailing line break. One
    // leading character plus up to 62 more allows 63 in all, ASCII only.
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z_][A-Za-z0-9_]{0,62}\\z"));
    if (!pattern.match(name).hasMatch())
        return false;
    // Only the start counts: _x and a__b pass, __x does not.
    if (name.startsWith(QLatin1String("__")))
        return false;
    return !keywords().contains(name);
}

bool PythonNameChecker::isDottedName(const QString& name)
{
    if (name.isEmpty() || name.size() > 200)
        return false;
    // Empty parts are kept, so "a..b" and "a." fail in isIdentifier().
    const QStringList parts = name.split(QLatin1Char('.'));
    for (const QString& part : parts) {
        if (!isIdentifier(part))
            return false;
    }
    return true;
}

// Quotes at most 80 characters, which keeps the message short.
QString PythonNameChecker::refusal(const QString& name)
{
    return QCoreApplication::translate("PythonNameChecker", "Invalid name refused: '%1'").arg(name.left(80));
}
