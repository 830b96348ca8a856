// Values that are not numbers print their contents: a struct its fields,
// a date and a duration a readable text, a function handle its text; whos
// and class name a handle's class.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(StructDisplay,
    Case{"err", {"try, error('boom'), catch err, end"}, {"err =", "    identifier: ''", "    message: 'boom'", ""}},
    Case{"disp(err)", {"try, error('boom'), catch err, end"}, {"struct with fields:", "  identifier: ''", "  message: 'boom'"}},
    Case{"d = datetime(2000, 1, 1)", {}, {"d = 01-Jan-2000"}},
    Case{"disp(datetime(2000, 1, 1))", {}, {"01-Jan-2000"}},
    Case{"t = duration(1, 30, 0)", {}, {"t = 01:30:00"}},
    Case{"f = @(x) x.^2", {}, {"f = @(x) x.^2"}},
    Case{"f", {"f = @(x) x.^2;"}, {"f = @(x) x.^2"}, {}, {}, {"ans"}},
    Case{"c = class(f)", {"f = @(x) x.^2;"}, {"c = \"function_handle\""}});

TEST(StructDisplay, WhosNamesTheClassOfAHandle)
{
    uitest::Session s;
    s.type(QStringLiteral("f = @(x) x.^2;"));
    s.type(QStringLiteral("whos"));
    const QStringList out = sessiontest::outputAfter(s, QStringLiteral("whos"));
    EXPECT_TRUE(out.filter(QStringLiteral("function_handle")).size() == 1) << out.join('\n').toStdString();
}
