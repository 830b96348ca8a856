/*
 * Scans C++ test sources as plain text, without a preprocessor, and collects the statements and
 * scripts written in them as string literals. Each source goes through harvestCases and then
 * harvestCalls, which look for fixed markers, read the literals behind them with readLiterals and
 * append to the file's texts. A position passed by pointer carries the scan forward, and
 * readLiterals leaving it unmoved means no literal stood there. Duplicates are dropped only after
 * both passes, so the passes may add the same text freely.
 */
#include "StatementHarvest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace syntaxtest {

namespace {

void skipBlanks(const QString& s, int* at)
{
    while (*at < s.size() && s.at(*at).isSpace())
        ++*at;
}

// The -1 for a non-hex character is what ends the digit loop of a \x escape in readOne.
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
    // Skipping two characters leaves i on the quote, so both spellings share the check below. On
    // failure *at stays put.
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
            // Takes as many hex digits as follow, as C++ does: \x41 gives 4 * 16 + 1 = 65, the
            // byte 'A'.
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
    // A letter or underscore starts an identifier, while ',', '}' and ')' end the literal's
    // expression. The position is a copy, so the caller's does not move.
    return at < s.size() && (s.at(at).isLetter() || s.at(at) == QLatin1Char('_'));
}

// Harvest the statement and set-up lines of every `Case{` row (any table
// whose row type ends in Case).
// The row typed in a list after its set-up, inside a block, and as a script.
void addRoutes(const QString& line, const QStringList& setup, std::vector<Harvested>* texts)
{
    texts->push_back({line, line});
    QString list;
    QString script;
    for (const QString& s : setup) {
        const QString part = s.trimmed();
        // A part that brings its own separator gets only a space: "x = 1;" becomes "x = 1; " and
        // "x = 1" becomes "x = 1, ".
        list += part + (part.endsWith(QLatin1Char(';')) || part.endsWith(QLatin1Char(',')) ? QStringLiteral(" ")
                                                                                          : QStringLiteral(", "));
        script += s + QLatin1Char('\n');
        texts->push_back({s, s});
    }
    const QString stmt = line.trimmed();
    const QString sep = stmt.endsWith(QLatin1Char(';')) ? QStringLiteral(" ") : QStringLiteral(", ");
    // With set-up "a = 1", "b = 2;" and line "a + b", the three routes are "a = 1, b = 2; a + b",
    // then "if 1, a + b, end", then a script of three lines. Each keeps the bare statement as its
    // line, so a lookup by statement covers every route. Without set-up the first equals the plain
    // text and is dropped later as a duplicate.
    texts->push_back({list + line, line});
    texts->push_back({QStringLiteral("if 1, ") + stmt + sep + QStringLiteral("end"), line});
    texts->push_back({script + line + QLatin1Char('\n'), line});
}

void harvestCases(const QString& s, std::vector<Harvested>* texts)
{
    int from = 0;
    while ((from = s.indexOf(QLatin1String("Case{"), from)) >= 0) {
        int at = from + 5;
        // The search resumes right behind the marker whether or not the row is taken, so a
        // rejected row cannot stall the loop.
        from = at;
        skipBlanks(s, &at);
        const int before = at;
        const QString line = readLiterals(s, &at);
        // Compares positions rather than testing for empty text, because "" is a literal too.
        if (at == before || followedByMacro(s, at))
            continue;
        QStringList setup;
        bool whole = true;
        skipBlanks(s, &at);
        if (at + 1 < s.size() && s.at(at) == QLatin1Char(',')) {
            ++at;
            skipBlanks(s, &at);
            if (at < s.size() && s.at(at) == QLatin1Char('{')) {
                ++at;
                for (;;) {
                    skipBlanks(s, &at);
                    const int start = at;
                    const QString text = readLiterals(s, &at);
                    // Reached on an empty list or after a trailing comma.
                    if (at == start)
                        break;
                    whole = whole && !followedByMacro(s, at);
                    setup << text;
                    skipBlanks(s, &at);
                    if (at >= s.size() || s.at(at) != QLatin1Char(','))
                        break;
                    ++at;
                }
            }
        }
        // A set-up line that is only partly known would make the combined routes wrong, so such a
        // row gives its bare statement alone.
        if (whole)
            addRoutes(line, setup, texts);
        else
            texts->push_back({line, line});
    }
}

// Harvest the literal handed to one of the calls that type or run a text.
void harvestCalls(const QString& s, std::vector<Harvested>* texts)
{
    // The markers are matched character for character, so a space or line break inside one hides
    // the call. The two with a leading dot need a member call on an object.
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
            // The parenthesis just passed closed QStringLiteral; this one must end the argument,
            // so the literal is all of it.
            if (at < s.size() && (s.at(at) == QLatin1Char(')') || s.at(at) == QLatin1Char(',')))
                texts->push_back({text, text});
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
        // Blanks are skipped on a copy, so *at ends right behind the last closing quote, not
        // behind the blanks after it.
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
    // Decoding waits until all bytes are joined, so "\xc3\x91" becomes the single character
    // U+00D1.
    return QString::fromUtf8(bytes);
}

const std::vector<HarvestedFile>& harvestedFiles()
{
    // Built on the first call; later calls return the same vector, so references to it stay valid.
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
            QSet<QString> seen;
            // The text alone is the key and the first entry wins, so a text found by both passes
            // keeps the line harvestCases gave it.
            std::vector<Harvested> unique;
            for (const Harvested& h : file.texts)
                if (!h.text.trimmed().isEmpty() && !seen.contains(h.text)) {
                    seen.insert(h.text);
                    unique.push_back(h);
                }
            file.texts = unique;
            if (!file.texts.empty())
                out.push_back(file);
        }
        // QDirIterator promises no order; sorting keeps the order of the test cases the same
        // everywhere.
        std::sort(out.begin(), out.end(), [](const HarvestedFile& a, const HarvestedFile& b) { return a.path < b.path; });
        return out;
    }();
    return files;
}

std::string caseName(const HarvestedFile& file)
{
    std::string name;
    for (const QChar c : file.path) {
        // Other characters vanish, underscores included: "core/Foo_test.cpp" becomes
        // "core_Footestcpp".
        if (c.isLetterOrNumber())
            name += char(c.unicode());
        else if (c == QLatin1Char('/'))
            name += '_';
    }
    return name;
}

} // namespace syntaxtest
