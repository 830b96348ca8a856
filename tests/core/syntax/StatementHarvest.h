#pragma once
// The typed statements and scripts the test suite carries, harvested from its
// sources: each session row's statement and set-up lines (`Case{"…", {…}`)
// on every route, and the literal texts handed to type, run, submitLine and
// evaluate.
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace syntaxtest {

// One text, and the statement it was built around: a session row's
// statement is also typed in a list after its set-up, inside a block and in
// a script, as the session tests type it.
struct Harvested {
    QString text;
    QString line;
};

struct HarvestedFile {
    QString path;   // relative to tests/
    std::vector<Harvested> texts;
};

// Every test source holding at least one text, texts unique within a file.
const std::vector<HarvestedFile>& harvestedFiles();

// A test-case name for a harvested file: its path's letters and digits, '/'
// as '_'.
std::string caseName(const HarvestedFile& file);

// The C++ string literals (adjacent ones joined) starting at `at`, unescaped;
// `at` moves past them. Empty and unmoved when no literal starts there.
QString readLiterals(const QString& source, int* at);

} // namespace syntaxtest
