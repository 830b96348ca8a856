// Ctrl+C pressed while a line typed into the main window's command window
// waits for the shared Python interpreter: the line ends with the
// interrupted message and the next Python-backed line answers. Each long
// line runs far longer than the time the key is pressed at (a symbolic
// integral SymPy works at in Python, a median filter scipy runs in C, which
// only ends when the interpreter is stopped); the clock checks are hang
// guards only.
#include "MainWindowTestSupport.h"

#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "ui/ConsoleOutputEdit.h"
#include "ui/MainWindow.h"
#include "ui/NVRConsoleWidget.h"

#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

struct LongPythonLine {
    const char* text;
    const char* unfinished;   // assigned only if the call ran to its end ("" for none)
    // Typed first, so that the key finds the long call itself running
    // rather than the engine's start ("" for none).
    const char* before = "";
};

class PythonInterrupt : public ::testing::TestWithParam<LongPythonLine>
{
protected:
    void SetUp() override { mwtest::clearSettings(); }
    void TearDown() override
    {
        window.reset();
        mwtest::clearSettings();
    }
    std::unique_ptr<MainWindow> window;
};

TEST_P(PythonInterrupt, ControlCEndsTheCallAndTheNextPythonLineAnswers)
{
    window = std::make_unique<MainWindow>();
    window->show();
    NVRConsoleWidget* console = window->mainConsole();
    if (*GetParam().before)
        console->submitLine(QString::fromUtf8(GetParam().before));
    // The key comes once the line has waited on the interpreter a while.
    bool pressed = false;
    const QMetaObject::Connection busy =
        QObject::connect(console, &NVRConsoleWidget::busyChanged, [&](bool on) {
            if (!on)
                return;
            QTimer::singleShot(500, console, [&] {
                pressed = true;
                QTest::keyClick(console->outputEdit(), Qt::Key_C, Qt::ControlModifier);
            });
        });
    QElapsedTimer timer;
    timer.start();
    console->submitLine(QString::fromUtf8(GetParam().text));
    QObject::disconnect(busy);
    // Hang guard only: each line alone runs for many seconds.
    EXPECT_LT(timer.elapsed(), 60000);
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(console->outputText().trimmed().endsWith(NVRExpressionEvaluator::interruptedMessage()))
        << console->outputText().toStdString();
    EXPECT_FALSE(console->isEvaluating());
    EXPECT_FALSE(NVRExpressionEvaluator::isInterruptRequested());
    if (*GetParam().unfinished) {
        EXPECT_FALSE(window->workspaceStore()->hasVariable(QString::fromUtf8(GetParam().unfinished)));
    }

    const qsizetype before = console->outputText().size();
    console->submitLine(QStringLiteral("diff('sin(x)*x', x)"));
    EXPECT_TRUE(console->outputText().mid(before).contains(QStringLiteral("x*cos(x) + sin(x)")))
        << console->outputText().mid(before).toStdString();
    console->submitLine(QStringLiteral("[b, a] = butter(2, 0.5);"));
    ASSERT_TRUE(window->workspaceStore()->hasVariable(QStringLiteral("b")))
        << console->outputText().mid(before).toStdString();
    // scipy.signal.butter(2, 0.5): b = [0.29289322, 0.58578644, 0.29289322].
    const QVariant b = window->workspaceStore()->getVariable(QStringLiteral("b")).data;
    EXPECT_NEAR(b.value<NVRMatrixDouble>()(0, 1), 0.5857864376269049, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    LongPythonLines, PythonInterrupt,
    ::testing::Values(LongPythonLine{"int('exp(sin(x))*log(x)^3/(1+x^7)', x)", "", "diff('x^2', x)"},
                      // The first symbolic line: the key may come while SymPy loads.
                      LongPythonLine{"int('exp(cos(x))*log(x)^3/(1+x^7)', x)", ""},
                      LongPythonLine{"z = medfilt2(rand(3000), [61 61]);", "z"}),
    nvrtest::namedBy(&LongPythonLine::text));

}  // namespace
