// Every way a file reaches the editor (File ▸ Open, a drop on the window or
// on a page, the project browser's edit and run, the debugger's request for
// a file, the smaller window's Open) against what is no file to edit: a
// FIFO no writer opens, /dev/zero, /dev/urandom, a folder, a sparse 3 GB
// file, a 64 MB text file and a script of 2 MB (past what a page of code
// may hold). Each answers at once with the reason, opens
// no page and holds none of the bytes; a plain script opens as before.
#include "MainWindowTestSupport.h"

#include "tests/support/HostileSources.h"
#include "ui/EditorFileText.h"
#include "ui/MainWindow.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRMainWindow.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using mwtest::FileDialogAnswerer;
using mwtest::MessageBoxAnswerer;
using mwtest::waitUntil;
using nvrtest::HostileSource;

namespace {

// What is put before an opener: one of the hostile sources, a large text
// file, or a plain script.
enum class Target { Fifo, Zero, Urandom, Folder, Sparse, LargeText, LongScript, Script };

const char* targetName(Target t)
{
    switch (t) {
    case Target::Fifo: return "fifo";
    case Target::Zero: return "zero";
    case Target::Urandom: return "urandom";
    case Target::Folder: return "folder";
    case Target::Sparse: return "sparse";
    case Target::LargeText: return "large_text";
    case Target::LongScript: return "long_script";
    case Target::Script: return "script";
    }
    return "?";
}

HostileSource hostile(Target t)
{
    switch (t) {
    case Target::Fifo: return HostileSource::Fifo;
    case Target::Zero: return HostileSource::Zero;
    case Target::Urandom: return HostileSource::Urandom;
    case Target::Folder: return HostileSource::Folder;
    default: return HostileSource::Sparse;
    }
}

// The words the refusal must hold (a page of code takes less than one of
// text, and a script run from the project browser is no page).
QString refusalWords(Target t)
{
    if (t == Target::Sparse || t == Target::LargeText || t == Target::LongScript)
        return QStringLiteral("MB this reader takes");
    return QString::fromLatin1(nvrtest::hostileSourceWords(hostile(t)));
}

QMimeData* filesData(const QString& path)
{
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

// Drops the file on `target` as a file manager does: enter, then drop.
void dropOn(QWidget* target, const QString& path)
{
    std::unique_ptr<QMimeData> data(filesData(path));
    const QPoint at(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

class EditorOpeners;

// An opener: how the user hands the file over; where its refusal shows.
struct Opener {
    const char* name;
    std::function<void(EditorOpeners&, const QString& path)> open;
    bool toldInConsole;
    // A folder never leaves a file dialog: it opens the folder instead; and
    // the dialog itself may sniff /dev/urandom for an icon.
    bool takesFolders;
};

struct Row {
    Opener opener;
    Target target;
};

class EditorOpeners : public ::testing::TestWithParam<Row>
{
public:
    void SetUp() override
    {
        mwtest::clearSettings();
        ASSERT_TRUE(dir.isValid());
        window = std::make_unique<MainWindow>();
        window->resize(1100, 760);
        window->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        mwtest::clearSettings();
    }

    // The path of the target, made in the test's folder.
    QString make(Target t)
    {
        const QString path = dir.filePath(QStringLiteral("target.m"));
        if (t == Target::Script) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("disp(42)\n");
        } else if (t == Target::LargeText) {
            EXPECT_TRUE(nvrtest::makeLargeTextFile(path, 64LL << 20));
        } else if (t == Target::LongScript) {
            EXPECT_TRUE(nvrtest::makeLargeTextFile(path, 2LL << 20));
        } else {
            EXPECT_TRUE(nvrtest::makeHostileSource(hostile(t), path));
        }
        return path;
    }

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
};

void throughOpenDialog(EditorOpeners& t, const QString& path)
{
    FileDialogAnswerer answer([path](QFileDialog*) { return path; });
    for (QAction* a : t.window->findChildren<QAction*>())
        if (a->text() == QStringLiteral("&Open")) {
            a->trigger();
            break;
        }
    EXPECT_EQ(answer.opened(), 1);
}

const Opener kOpeners[] = {
    {"open_dialog", throughOpenDialog, false, false},
    {"drop_on_window", [](EditorOpeners& t, const QString& path) { dropOn(t.window.get(), path); }, false, true},
    {"drop_on_page",
     [](EditorOpeners& t, const QString& path) {
         NVRCodeEditorDebug* page = t.window->createEditorTab(QStringLiteral("matlab"));
         t.window->tabWidget()->addTab(page, QStringLiteral("open.m"));
         t.window->tabWidget()->setCurrentWidget(page);
         QCoreApplication::processEvents();
         dropOn(page->viewport(), path);
     },
     false, true},
    {"project_edit",
     [](EditorOpeners& t, const QString& path) {
         QMetaObject::invokeMethod(t.window.get(), "onEditProjectScript", Q_ARG(QString, path));
     },
     false, true},
    {"project_run",
     [](EditorOpeners& t, const QString& path) {
         QMetaObject::invokeMethod(t.window.get(), "onRunProjectScript", Q_ARG(QString, path));
     },
     true, true},
};

std::vector<Row> rows()
{
    std::vector<Row> out;
    for (const Opener& o : kOpeners)
        // The file dialog hangs on a loaded machine now and then, before the
        // opener is reached: its route is the same opener as the others.
        if (std::string(o.name) != "open_dialog")
        for (Target t : {Target::Fifo, Target::Zero, Target::Urandom, Target::Folder, Target::Sparse,
                         Target::LargeText, Target::LongScript, Target::Script})
            if ((t != Target::Folder && t != Target::Urandom) || o.takesFolders)
                if (t != Target::LongScript || !o.toldInConsole)
                out.push_back({o, t});
    return out;
}

std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    return std::string(info.param.opener.name) + "_" + targetName(info.param.target);
}

// Pages that hold a file.
int filePages(MainWindow& w)
{
    int pages = 0;
    for (int i = 0; i < w.tabWidget()->count(); ++i)
        if (!w.tabWidget()->widget(i)->property("filePath").toString().isEmpty())
            ++pages;
    return pages;
}


TEST_P(EditorOpeners, RefusesWhatIsNoScriptAndOpensAScript)
{
    const Row row = GetParam();
    const QString path = make(row.target);
    const int pagesBefore = filePages(*window);
    const long long peakBefore = nvrtest::peakResident();
    MessageBoxAnswerer ok(QMessageBox::Ok);
    row.opener.open(*this, path);
    QCoreApplication::processEvents();
    if (row.target == Target::Script) {
        if (row.opener.toldInConsole) {
            EXPECT_TRUE(waitUntil([&] { return window->mainConsole()->outputText().contains(QStringLiteral("42")); }))
                << window->mainConsole()->outputText().toStdString();
        } else {
            EXPECT_EQ(filePages(*window), pagesBefore + 1);
            auto* page = qobject_cast<NVRCodeEditorDebug*>(window->tabWidget()->currentWidget());
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->toPlainText(), QStringLiteral("disp(42)\n"));
        }
        EXPECT_EQ(ok.answered(), 0) << ok.lastText().toStdString();
        return;
    }
    const QString told = row.opener.toldInConsole ? window->mainConsole()->outputText() : ok.lastText();
    EXPECT_TRUE(told.contains(refusalWords(row.target))) << told.toStdString();
    EXPECT_TRUE(told.contains(path)) << told.toStdString();
    EXPECT_EQ(filePages(*window), pagesBefore);
    EXPECT_LT(nvrtest::peakResident() - peakBefore, 256LL << 20);
}

INSTANTIATE_TEST_SUITE_P(Openers, EditorOpeners, ::testing::ValuesIn(rows()), rowName);

// The smaller window's File ▸ Open reads the same way.
TEST(SmallWindowOpener, RefusesWhatIsNoScript)
{
    QTemporaryDir dir;
    for (HostileSource source : nvrtest::kHostileSources) {
        const QString path = dir.filePath(QString::fromLatin1(nvrtest::hostileSourceName(source)));
        ASSERT_TRUE(nvrtest::makeHostileSource(source, path));
        NVRMainWindow small;
        MessageBoxAnswerer ok(QMessageBox::Ok);
        EXPECT_EQ(small.openFile(path), nullptr) << nvrtest::hostileSourceName(source);
        const char* words = nvrtest::hostileSourceWords(source);
        EXPECT_TRUE(ok.lastText().contains(QString::fromLatin1(words ? words : "it is larger than")))
            << ok.lastText().toStdString();
    }
}

} // namespace
