/*
 * Drives an NVRMatplotlibWidget with small one-colour PNGs and checks what it loads, scales,
 * saves, watches and deletes. The loaded picture and the label's pixmap are separate: zooming
 * scales the pixmap, while a saved picture keeps the file's size. A plot reaches the view by path,
 * and rewriting the same path makes the view load it again. Signals are caught by a
 * uitest::Recorder, which must be attached before the action it observes.
 */
#include "ui/NVRMatplotlibWidget.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// A failed save is a fatal failure, but ASSERT_TRUE returns from this helper alone, so the calling
// test carries on.
void writePng(const QString& path, int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(path, "PNG"));
}

} // namespace

TEST(PlotView, MissingAndUnreadableFilesChangeNothingVisible)
{
    QTemporaryDir dir;
    NVRMatplotlibWidget view;
    uitest::Recorder updated(&view, &NVRMatplotlibWidget::plotUpdated);
    // A missing file leaves the initial text standing; a file that exists but cannot be decoded
    // replaces it with an error text.
    view.displayPlotFromFile(dir.filePath(QStringLiteral("missing.png")));
    EXPECT_EQ(view.imageLabel()->text(), QStringLiteral("Waiting for matplotlib graphics..."));
    const QString junk = dir.filePath(QStringLiteral("junk.png"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a png");
    // Closing flushes the buffer, so the bytes are on disk before the view reads them.
    f.close();
    view.displayPlotFromFile(junk);
    EXPECT_EQ(view.imageLabel()->text(), QStringLiteral("Unable to load graphics file"));
    EXPECT_TRUE(view.picture().isNull());
    EXPECT_EQ(updated.size(), 0);
}

TEST(PlotView, ZoomStaysWithinBounds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.png"));
    writePng(path, 80, 60, Qt::red);
    NVRMatplotlibWidget view;
    view.displayPlotFromFile(path);
    for (int i = 0; i < 16; ++i)
        view.zoomIn();
    EXPECT_DOUBLE_EQ(view.zoomFactor(), 5.0);
    EXPECT_FALSE(view.zoomInButton()->isEnabled());
    view.zoomIn();
    EXPECT_DOUBLE_EQ(view.zoomFactor(), 5.0);
    // The pixmap is the 80x60 picture times the upper bound of 5: 400x300.
    EXPECT_EQ(view.imageLabel()->pixmap().size(), QSize(400, 300));
    // The three steps down to the lower bound are counted from the reset factor, not from 5.
    view.resetZoom();
    view.zoomOut();
    view.zoomOut();
    view.zoomOut();
    EXPECT_DOUBLE_EQ(view.zoomFactor(), 0.25);
    EXPECT_FALSE(view.zoomOutButton()->isEnabled());
    view.zoomOut();
    EXPECT_DOUBLE_EQ(view.zoomFactor(), 0.25);
    // At the lower bound 80 * 0.25 = 20 and 60 * 0.25 = 15.
    EXPECT_EQ(view.imageLabel()->pixmap().size(), QSize(20, 15));
}

TEST(PlotView, ShowsTheNewImageWhenTheFileChanges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("live.png"));
    writePng(path, 40, 30, Qt::blue);
    NVRMatplotlibWidget view;
    view.displayPlotFromFile(path);
    ASSERT_EQ(view.picture().size(), QSize(40, 30));
    // Attached after the first load, so nothing that load emits can satisfy the wait below.
    uitest::Recorder updated(&view, &NVRMatplotlibWidget::plotUpdated);
    uitest::wait(50);
    writePng(path, 64, 48, Qt::green);
    EXPECT_TRUE(updated.wait(5000));
    // Size and colour both differ from the first image, so a stale picture cannot pass.
    EXPECT_EQ(view.picture().size(), QSize(64, 48));
    EXPECT_EQ(view.picture().toImage().pixelColor(1, 1), QColor(Qt::green));
}

TEST(PlotView, SaveWritesTheUnzoomedPictureAndClearForgetsEverything)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.png"));
    writePng(path, 50, 40, Qt::red);
    NVRMatplotlibWidget view;
    EXPECT_FALSE(view.savePlotTo(dir.filePath(QStringLiteral("none.png"))));
    EXPECT_FALSE(view.copyPicture());
    view.displayPlotFromFile(path);
    view.zoomIn();
    uitest::Recorder saved(&view, &NVRMatplotlibWidget::plotSaveRequested);
    const QString out = dir.filePath(QStringLiteral("out.png"));
    ASSERT_TRUE(view.savePlotTo(out));
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(QImage(out).size(), QSize(50, 40));
    EXPECT_TRUE(view.copyPicture());

    EXPECT_TRUE(view.zoomInButton()->isEnabled());

    // Without this check, a view that never watched a file would also pass the isEmpty() test
    // after the clear.
    ASSERT_FALSE(view.watchedFiles().isEmpty());
    // The button is found by its caption; if that changes, nothing is clicked and the checks below
    // fail.
    for (QPushButton* b : view.findChildren<QPushButton*>())
        if (b->text().contains(QStringLiteral("Clear")))
            b->click();
    EXPECT_TRUE(view.picture().isNull());
    EXPECT_TRUE(view.watchedFiles().isEmpty());
    EXPECT_DOUBLE_EQ(view.zoomFactor(), 1.0);
    EXPECT_EQ(view.imageLabel()->text(), QStringLiteral("Waiting for matplotlib graphics..."));
}

TEST(PlotView, SharedPlotFileIsNotDeletedFromUnderAnotherView)
{
    auto first = std::make_unique<NVRMatplotlibWidget>();
    const QString shared = first->plotFilePath();
    EXPECT_FALSE(shared.startsWith(QDir::tempPath() + QStringLiteral("/nvr_")));
    writePng(shared, 20, 20, Qt::black);
    first->displayPlotFromFile(shared);
    {
        // Built and destroyed at once: its destructor must leave the file that the first view
        // still uses.
        NVRMatplotlibWidget other;
    }
    EXPECT_TRUE(QFile::exists(shared));
    // Destroying the first view does remove the file, so the path must not be read after this.
    first.reset();
    EXPECT_FALSE(QFile::exists(shared));
}

// Everything the view holds is shown and works: no hidden stand-in panel,
// button or progress bar waits behind the picture.
TEST(PlotView, HoldsNoHiddenStandIns)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.png"));
    writePng(path, 50, 40, Qt::red);
    NVRMatplotlibWidget view;
    view.resize(400, 300);
    view.show();
    view.displayPlotFromFile(path);
    QCoreApplication::processEvents();
    for (QPushButton* b : view.findChildren<QPushButton*>())
        EXPECT_TRUE(b->isVisible()) << b->text().toStdString();
    // A menu stays hidden until it is opened, so it is exempt from the visibility check.
    for (QWidget* w : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->inherits("QMenu")) {
            EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
        }
    }
    EXPECT_TRUE(view.findChildren<QProgressBar*>().isEmpty());
    for (QLabel* label : view.findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("Interactive"))) << label->text().toStdString();
}
