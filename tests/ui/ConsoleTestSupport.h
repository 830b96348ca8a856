#pragma once
#include "commands/CommandRegistry.h"
#include "core/GlobalDisplayFormat.h"
#include "ui/ConsoleRunWatch.h"
#include "ui/ConsoleLineEdit.h"
#include "ui/ConsoleOutputEdit.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRWorkspaceViewer.h"

#include <QTextBlock>
#include <QTextDocument>

#include <memory>
#include <optional>

namespace uitest {

// A command window wired to its own panel and history, as the main window
// wires them.
struct Session {
    std::unique_ptr<NVRWorkspaceViewer> workspace = std::make_unique<NVRWorkspaceViewer>();
    std::unique_ptr<NVRCommandHistoryWidget> history = std::make_unique<NVRCommandHistoryWidget>();
    std::unique_ptr<NVRConsoleWidget> console = std::make_unique<NVRConsoleWidget>();
    // Keeps the history row of a running line open until the line ends, so
    // a failure reported while a call waits (and lets events run) marks it.
    std::unique_ptr<ConsoleRunWatch> runWatch = std::make_unique<ConsoleRunWatch>(nullptr, history.get());

    Session()
    {
        CommandRegistry::instance().initialize();
        GlobalDisplayFormat::reset();
        console->setWorkspace(workspace.get());
        console->setHistoryWidget(history.get());
        QObject::connect(console.get(), &NVRConsoleWidget::busyChanged, runWatch.get(),
                         &ConsoleRunWatch::consoleBusyChanged);
    }

    void type(const QString& line) { console->submitLine(line); }

    QString output() const { return console->outputText(); }

    // The paragraphs of the output with the colour and weight of their text.
    struct Line {
        QString text;
        QColor color;
        int weight = 400;
    };
    QList<Line> lines() const
    {
        QList<Line> out;
        for (QTextBlock b = console->outputEdit()->document()->begin(); b.isValid(); b = b.next()) {
            Line line;
            line.text = b.text();
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                line.color = f.foreground().color();
                line.weight = f.fontWeight();
                break;
            }
            out << line;
        }
        return out;
    }
    std::optional<Line> find(const QString& text) const
    {
        for (const Line& l : lines())
            if (l.text == text)
                return l;
        return std::nullopt;
    }
    int count(const QString& text) const
    {
        int n = 0;
        for (const Line& l : lines())
            n += l.text == text ? 1 : 0;
        return n;
    }
};

} // namespace uitest
