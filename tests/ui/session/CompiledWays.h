/*
 * Runs the same setup and loop in paired sessions and compares what each leaves behind. The paired
 * check builds two fresh sessions for each way of entering the text, flips the compiled-loop
 * switch between them, then compares the two stores and the two outputs. That switch takes no
 * session argument, so the order of runs and the restore after them matter. A separate check reads
 * the pass counter to show that the compiled path was really taken, which matching results alone
 * cannot tell.
 */
#pragma once
// A loop body run in two windows, one with compiled loops turned off, on
// every route (typed alone, in a list, in a block, as a script): both must
// print the same transcript and end with the same workspace. The general
// way is the reference.
#include "SessionRoutes.h"

#include "core/CompiledLoopRunner.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"

#include <cmath>
#include <cstring>
#include <string>

namespace compiledways {

// Same variables with the same types and the same bits (any NaN equal).
inline void expectSameWorkspace(WorkspaceStore* a, WorkspaceStore* b, const std::string& where)
{
    const QStringList names = a->variables().keys();
    EXPECT_EQ(names, b->variables().keys()) << where;
    for (const QString& name : names) {
        const WorkspaceVariable x = a->getVariable(name);
        const WorkspaceVariable y = b->getVariable(name);
        EXPECT_EQ(x.type, y.type) << where << ": " << name.toStdString();
        NVRMatrixDouble mx;
        NVRMatrixDouble my;
        if (VariantValues::toMatrix(x.data, &mx) && VariantValues::toMatrix(y.data, &my)) {
            // A size mismatch leaves this function at once, because the element loop takes its
            // bound from mx and would index my beyond its end. Later variables then go unchecked,
            // but the caller still compares the outputs.
            ASSERT_EQ(mx.rows(), my.rows()) << where << ": " << name.toStdString();
            ASSERT_EQ(mx.cols(), my.cols()) << where << ": " << name.toStdString();
            EXPECT_EQ(mx.isLogical(), my.isLogical()) << where << ": " << name.toStdString();
            for (int k = 0; k < mx.rows() * mx.cols(); ++k) {
                const double p = std::as_const(mx).eigen().data()[k];
                const double q = std::as_const(my).eigen().data()[k];
                // Bytes are compared because == would accept 0.0 against -0.0; the isnan test lets
                // NaNs with different bits pass.
                EXPECT_TRUE(std::memcmp(&p, &q, sizeof p) == 0 || (std::isnan(p) && std::isnan(q)))
                    << where << ": " << name.toStdString() << "(" << k + 1 << ") " << p << " vs " << q;
            }
        } else if (x.data.typeId() == QMetaType::Double && y.data.typeId() == QMetaType::Double) {
            const double p = x.data.toDouble();
            const double q = y.data.toDouble();
            EXPECT_TRUE(std::memcmp(&p, &q, sizeof p) == 0 || (std::isnan(p) && std::isnan(q)))
                << where << ": " << name.toStdString() << " " << p << " vs " << q;
        } else {
            EXPECT_EQ(x.data, y.data) << where << ": " << name.toStdString();
        }
    }
}

enum class Way { Alone, List, Block, Script };

inline const char* wayName(Way w)
{
    switch (w) {
    case Way::Alone: return "alone";
    case Way::List: return "list";
    case Way::Block: return "block";
    case Way::Script: return "script";
    }
    return "?";
}

inline void runBody(uitest::Session& s, const char* setupText, const char* loopText, Way way)
{
    const QString setup = QString::fromUtf8(setupText);
    const QString loop = QString::fromUtf8(loopText);
    switch (way) {
    case Way::Alone:
        s.type(setup);
        s.type(loop);
        break;
    case Way::List:
        // Only a space joins the two, so setup must end with its own separator: "k = 0;" gives "k
        // = 0; while ...".
        s.type(setup + QLatin1Char(' ') + loop);
        break;
    case Way::Block:
        s.type(setup);
        // The loop shares a line with the closing end, so a trailing % comment in it would swallow
        // that end.
        s.type(QStringLiteral("if 1, ") + loop + QStringLiteral(", end"));
        break;
    case Way::Script:
        s.console->executeScriptLines(setup + QLatin1Char('\n') + loop + QLatin1Char('\n'));
        break;
    }
}

inline void expectWaysAgree(const char* setup, const char* loop)
{
    for (Way way : {Way::Alone, Way::List, Way::Block, Way::Script}) {
        const std::string where = std::string(wayName(way)) + " «" + loop + "»";
        uitest::Session compiled;
        runBody(compiled, setup, loop, way);
        CompiledLoopRunner::setEnabled(false);
        uitest::Session general;
        runBody(general, setup, loop, way);
        // Restored before the comparison, whose early return therefore cannot leave loops
        // disabled, and before the next way, whose first session must run with them on.
        CompiledLoopRunner::setEnabled(true);
        expectSameWorkspace(compiled.workspace->store(), general.workspace->store(), where);
        EXPECT_EQ(compiled.output().toStdString(), general.output().toStdString()) << where;
    }
}

// Typed in the window, the loop runs compiled and nothing in it is refused.
inline void expectRunsCompiled(const char* setup, const char* loop)
{
    uitest::Session s;
    s.type(QString::fromUtf8(setup));
    // Read after setup, so passes made by setup or earlier sessions do not count.
    const long long before = CompiledLoopRunner::compiledPassCount();
    s.type(QString::fromUtf8(loop));
    EXPECT_GT(CompiledLoopRunner::compiledPassCount(), before) << loop;
    EXPECT_EQ(CompiledLoopRunner::lastRefusal().toStdString(), "") << loop;
}

} // namespace compiledways
