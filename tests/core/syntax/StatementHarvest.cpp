#include "StatementHarvest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

namespace syntaxtest {

namespace {

void skipBlanks(const QString& s, int* at)
{
    while (*at < s.size() && s.at(*at).isSpace())
        ++*at;
}

int hexValue(QChar c)
{
    if (c.isDigit())
        return c.unicode() - '0';
    const char l = char(c.toLower().unicode());
    return l >= 'a' && l <= 'f' ? l - 'a' + 10 : -1;
}

// One literal's bytes from the quote at *at, escapes worked out.
bool readOne(const QString& s, int* at, QByteArray* out)
{
    int i = *at;
    if (s.mid(i, 3) == QLatin1String("u8\""))
        i += 2;
    if (i >= s.size() || s.at(i) != QLatin1Char('"'))
        return false;
    ++i;
    while (i < s.size() && s.at(i) != QLatin1Char('"')) {
        const QChar c = s.at(i);
        if (c != QLatin1Char('\\')) {
            out->append(QString(c).toUtf8());
            ++i;
            continue;
        }
        const QChar e = i + 1 < s.size() ? s.at(i + 1) : QChar();
        i += 2;
        switch (e.unicode()) {
        case 'n': out->append('\n'); break;
        case 't': out->append('\t'); break;
        case 'r': out->append('\r'); break;
        case '0': out->append('\0'); break;
        case 'x': {
            int v = 0;
            while (i < s.size() && hexValue(s.at(i)) >= 0)
                v = v * 16 + hexValue(s.at(i++));
            out->append(char(v));
            break;
        }
        default: out->append(QString(e).toUtf8());
        }
    }
    *at = i + 1;
    return true;
}

// A literal joined with a macro (`"cumprod(" M_ ", 2)"`) is not the whole text.
bool followedByMacro(const QString& s, int at)
{
    skipBlanks(s, &at);
    return at < s.size() && (s.at(at).isLetter() || s.at(at) == QLatin1Char('_'));
}

// Harvest the statement and set-up lines of every `Case{` row (any table
// whose row type ends in Case).
void harvestCases(const QString& s, QStringList* texts)
{
    int from = 0;
    while ((from = s.indexOf(QLatin1String("Case{"), from)) >= 0) {
        int at = from + 5;
        from = at;
        skipBlanks(s, &at);
        const int before = at;
        const QString line = readLiterals(s, &at);
        if (at == before || followedByMacro(s, at))
            continue;
        *texts << line;
        skipBlanks(s, &at);
        if (at >= s.size() || s.at(at) != QLatin1Char(','))
            continue;
        ++at;
        skipBlanks(s, &at);
        if (at >= s.size() || s.at(at) != QLatin1Char('{'))
            continue;
        ++at;
        for (;;) {
            skipBlanks(s, &at);
            const int start = at;
            const QString setup = readLiterals(s, &at);
            if (at == start)
                break;
            if (!followedByMacro(s, at))
                *texts << setup;
            skipBlanks(s, &at);
            if (at >= s.size() || s.at(at) != QLatin1Char(','))
                break;
            ++at;
        }
    }
}

// Harvest the literal handed to one of the calls that type or run a text.
void harvestCalls(const QString& s, QStringList* texts)
{
    static const char* const calls[] = {".type(QStringLiteral(", ".run(QStringLiteral(", "submitLine(QStringLiteral(",
                                        "evaluate(QStringLiteral(", "runTypedLine(QStringLiteral("};
    for (const char* call : calls) {
        const QLatin1String marker(call);
        int from = 0;
        while ((from = s.indexOf(marker, from)) >= 0) {
            int at = from + marker.size();
            from = at;
            const QString text = readLiterals(s, &at);
            skipBlanks(s, &at);
            // A literal joined with more (`QStringLiteral("x = ") + y`, `.arg(…)`) is not the whole text.
            if (text.isEmpty() || at >= s.size() || s.at(at) != QLatin1Char(')'))
                continue;
            ++at;
            skipBlanks(s, &at);
            if (at < s.size() && (s.at(at) == QLatin1Char(')') || s.at(at) == QLatin1Char(',')))
                *texts << text;
        }
    }
}

} // namespace

QString readLiterals(const QString& source, int* at)
{
    QByteArray bytes;
    int i = *at;
    bool any = false;
    for (;;) {
        int k = i;
        skipBlanks(source, &k);
        if (!readOne(source, &k, &bytes))
            break;
        any = true;
        i = k;
    }
    if (!any)
        return QString();
    *at = i;
    return QString::fromUtf8(bytes);
}

const std::vector<HarvestedFile>& harvestedFiles()
{
    static const std::vector<HarvestedFile> files = [] {
        std::vector<HarvestedFile> out;
        const QDir root(QStringLiteral(NUVREL_TESTS_DIR));
        QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The reader's own tables hold errors on purpose.
            if (path.contains(QLatin1String("/core/syntax/")) || path.endsWith(QLatin1String("SyntaxReader_test.cpp")))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString source = QString::fromUtf8(f.readAll());
            HarvestedFile file{root.relativeFilePath(path), {}};
            harvestCases(source, &file.texts);
            harvestCalls(source, &file.texts);
            file.texts.removeDuplicates();
            file.texts.removeAll(QString());
            if (!file.texts.isEmpty())
                out.push_back(file);
        }
        std::sort(out.begin(), out.end(), [](const HarvestedFile& a, const HarvestedFile& b) { return a.path < b.path; });
        return out;
    }();
    return files;
}

} // namespace syntaxtest
