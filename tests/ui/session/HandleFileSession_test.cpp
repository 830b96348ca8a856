// Handles made in the command window, saved in a workspace file, the
// workspace cleared and the file loaded again (as Save Workspace and Load
// Workspace do): a call typed then gives what it gave before the save,
// though the names the handle took are gone. The call is typed alone, in a
// list and in a block.
#include "SessionRoutes.h"

#include "commands/files/WorkspaceFile.h"

#include <QTemporaryDir>

using sessiontest::Case;

namespace {

class HandleFiles : public ::testing::TestWithParam<Case>
{
protected:
    QTemporaryDir dir;
};

QString typedOn(const Case& c, sessiontest::Route route)
{
    if (route == sessiontest::List)
        return QStringLiteral("k = 1; ") + QString::fromUtf8(c.line);
    if (route == sessiontest::Block)
        return sessiontest::blockLine(c);
    return QString::fromUtf8(c.line);
}

// What each row's handle took, in row order.
std::string tookName(const ::testing::TestParamInfo<Case>& info)
{
    static const char* const kTook[] = {"Nothing", "Scalar", "SmallMatrix", "LargeMatrix",
                                        "IndexedName", "Handle", "Text"};
    return kTook[info.index];
}

TEST_P(HandleFiles, SavedClearedLoadedAndCalled)
{
    const Case& c = GetParam();
    for (sessiontest::Route route : {sessiontest::Alone, sessiontest::List, sessiontest::Block}) {
        uitest::Session s;
        for (const char* line : c.setup)
            s.type(QString::fromUtf8(line));
        WorkspaceStore* store = s.workspace->store();
        const QString path = dir.filePath(QStringLiteral("w.nqw"));
        QString error;
        ASSERT_TRUE(WorkspaceFile::save(store, path, &error)) << error.toStdString();
        s.type(QStringLiteral("clear"));
        ASSERT_EQ(store->count(), 0);
        WorkspaceFile::Contents contents;
        ASSERT_EQ(WorkspaceFile::read(path, &contents, &error), WorkspaceFile::ReadError::None)
            << error.toStdString();
        WorkspaceFile::store(store, contents, true);
        s.type(QStringLiteral("clear a g M s v"));
        const QString typed = typedOn(c, route);
        s.type(typed);
        const std::string where = std::string(sessiontest::routeName(route)) + " «" + typed.toStdString() + "»";
        const QStringList out = sessiontest::outputAfter(s, typed);
        for (const char* want : c.shows)
            EXPECT_TRUE(out.contains(QString::fromUtf8(want)))
                << where << ": missing «" << want << "» in\n" << out.join(QLatin1Char('\n')).toStdString();
        for (const sessiontest::Var& v : c.vars)
            sessiontest::checkVar(store, v, c.tol, where);
        for (const char* name : c.absent)
            EXPECT_FALSE(store->hasVariable(QString::fromUtf8(name))) << where << ": " << name << " exists";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HandleFiles,
    ::testing::ValuesIn(std::vector<Case>{
        Case{"y = f(3)", {"f = @(x) x.^2 + 1;"}, {"y = 10"}, {{"y", {10}}}},
        Case{"y = f(3)", {"a = 2;", "f = @(x) a*x;"}, {"y = 6"}, {{"y", {6}}}, {}, {"a"}},
        Case{"y = f([1; 1])", {"M = [1 2; 3 4];", "f = @(x) M*x;"}, {}, {{"y", {3, 7}, 2, 1}}, {}, {"M"}},
        Case{"y = sum(f(ones(10, 1)))", {"M = reshape(1:100, 10, 10);", "f = @(x) M*x;"}, {"y = 5050"},
             {{"y", {5050}}}, {}, {"M"}},
        Case{"y = f(2)", {"v = [10 20 30];", "f = @(k) v(k) + 1;"}, {"y = 21"}, {{"y", {21}}}, {}, {"v"}},
        Case{"y = f(3)", {"a = 2;", "g = @(x) a*x;", "f = @(y) g(y) + 1;"}, {"y = 7"}, {{"y", {7}}}, {},
             {"a", "g"}},
        Case{"y = f('!')", {"s = 'it''s';", "f = @(x) [s x];"}, {"y = \"it's!\""}, {}, {}, {"s"}},
    }),
    tookName);

} // namespace
