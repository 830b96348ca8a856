#pragma once
#include "commands/AbstractCommand.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRWorkspaceViewer.h"

#include <functional>
#include <memory>

// An AbstractCommand whose helpers tests can call directly; run() does
// whatever the test hands it.
class CommandProbe : public AbstractCommand
{
public:
    explicit CommandProbe(const QString& name = QStringLiteral("eye"))
        : AbstractCommand(name, QStringLiteral("probe"))
    {
    }

    bool validateArgs(const QStringList&) const override { return true; }

    using AbstractCommand::outputMatrix;
    using AbstractCommand::outputScalar;
    using AbstractCommand::outputText;
    using AbstractCommand::outputValue;
    using AbstractCommand::parseArguments;
    using AbstractCommand::parseNumberList;
    using AbstractCommand::reportError;
    using AbstractCommand::reportSyntaxError;
    using AbstractCommand::resolveMatrixVariable;
    using AbstractCommand::resolveScalarVariable;

    std::function<bool(const QString&, ConsoleOutput*)> body;

protected:
    bool run(const QString& line, ConsoleOutput* console) override
    {
        return body ? body(line, console) : true;
    }
};

// A real command window offscreen with a workspace panel and its store.
struct ConsoleFixture {
    std::unique_ptr<NVRConsoleWidget> console = std::make_unique<NVRConsoleWidget>();
    std::unique_ptr<NVRWorkspaceViewer> viewer = std::make_unique<NVRWorkspaceViewer>();

    ConsoleFixture()
    {
        console->setWorkspace(viewer.get());
        console->clearOutput();
        mark();
    }
    ~ConsoleFixture()
    {
        console->setWorkspace(nullptr);
    }
    WorkspaceStore* store() const { return viewer->store(); }
    QString text() const { return console->outputText(); }
    // Output written after the last mark (the welcome banner is before it).
    void mark() { base = console->outputText().size(); }
    QString since() const { return console->outputText().mid(base); }
    qsizetype base = 0;
};
