/*
 * Displays an image file that is rewritten from outside and follows its changes.
 * displayPlotFromFile loads the picture, claims its path and watches the file; later changes go
 * from the watcher through a short timer to reloadChangedFile. Both ways store the full-size image
 * in m_picture and end in updateDisplay, which computes the visible size from the zoom factor and
 * the room available. Zooming, resizing and showing the view only repeat that last step. All live
 * views share a count of the paths they show, which the destructor consults before it removes the
 * plot file.
 */
#include "ui/NVRMatplotlibWidget.h"
#include "base/LogCategories.h"

#include "python/PrivateFolder.h"
#include "ui/FilterExtension.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Only marked for translation here; tr(kWaiting) looks the text up when it is shown, once a
// translator can be installed.
const char* const kWaiting = QT_TRANSLATE_NOOP("NVRMatplotlibWidget", "Waiting for matplotlib graphics...");
// Repeated additions of a step can end a hair beside a limit, so the zoom limits are compared with
// this tolerance.
constexpr double kEps = 1e-9;
// Counts loads for one change: with the timer's 100 ms, the fifth and last try comes about 400 ms
// after the first.
constexpr int kMaxReloadAttempts = 5;

// Image paths shown by live views, so that no view removes a file another
// one still shows.
QHash<QString, int>& pathsInUse()
{
    // One table for the whole process, without a lock, so it may be used only from the GUI thread,
    // where widgets live.
    static QHash<QString, int> paths;
    return paths;
}

} // namespace

NVRMatplotlibWidget::NVRMatplotlibWidget(QWidget* parent)
    : QWidget(parent)
{
    const QString privateDir = PrivateFolder::path();
    // With no private folder the system's temporary folder serves, and the destructor then leaves
    // the file in place.
    m_tempFolder = privateDir.isEmpty() ? QDir::tempPath() : privateDir;
    m_plotFilePath = QDir(m_tempFolder).absoluteFilePath(QStringLiteral("nvr_matplotlib_plot.png"));
    // The order matters: connectSignals needs the buttons that setupUI creates.
    setupUI();
    setupContextMenu();
    connectSignals();
    m_fileWatcher = new QFileSystemWatcher(this);
    connect(m_fileWatcher, &QFileSystemWatcher::fileChanged, this, &NVRMatplotlibWidget::onImageFileChanged);
    m_redrawTimer = new QTimer(this);
    // Starting a running single-shot timer restarts it, so a burst of change signals leads to one
    // reload, 100 ms after the last.
    m_redrawTimer->setSingleShot(true);
    m_redrawTimer->setInterval(100);
    connect(m_redrawTimer, &QTimer::timeout, this, &NVRMatplotlibWidget::reloadChangedFile);
}

NVRMatplotlibWidget::~NVRMatplotlibWidget()
{
    // This view must give up its own claim first, or the test below would find it and keep the
    // file.
    releasePath();
    // The shared plot image goes only when no other view shows it, and only
    // from the private folder.
    if (!pathsInUse().contains(m_plotFilePath) && QFile::exists(m_plotFilePath)
        && !PrivateFolder::path().isEmpty() && m_plotFilePath.startsWith(PrivateFolder::path()))
        QFile::remove(m_plotFilePath);
}

void NVRMatplotlibWidget::setupUI()
{
    // Must exist before setupToolbar, which adds its row to it. The layout gets its owner at the
    // end, through setLayout.
    m_mainLayout = new QVBoxLayout;
    m_mainLayout->setContentsMargins(5, 5, 5, 5);
    m_mainLayout->setSpacing(5);
    setupToolbar();
    m_imageArea = new QScrollArea(this);
    m_imageArea->setAlignment(Qt::AlignCenter);
    // The label keeps the size that updateDisplay gives it. With true, the scroll area would
    // resize it to the viewport and a zoomed picture could not be scrolled.
    m_imageArea->setWidgetResizable(false);
    m_imageLabel = new QLabel(tr(kWaiting));
    m_imageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_imageLabel->setScaledContents(false);
    m_imageLabel->setAlignment(Qt::AlignCenter);
    m_imageLabel->setMinimumSize(160, 120);
    m_imageArea->setWidget(m_imageLabel);
    // The filter sits on the viewport because mouse events the label doesn't handle pass on to it,
    // its parent.
    m_imageArea->viewport()->installEventFilter(this);
    m_imageArea->viewport()->setCursor(Qt::OpenHandCursor);
    m_mainLayout->addWidget(m_imageArea);
    setLayout(m_mainLayout);
}

void NVRMatplotlibWidget::setupToolbar()
{
    m_toolbarLayout = new QHBoxLayout;
    auto button = [this](const QString& text, const QString& tip) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(tip);
        return b;
    };
    // Buttons start without text; retranslateToolbar fills them in, now and after each language
    // change.
    m_refreshButton = button(QString(), QString());
    m_saveButton = button(QString(), QString());
    m_zoomInButton = button(QString(), QString());
    m_zoomOutButton = button(QString(), QString());
    m_resetZoomButton = button(QString(), QString());
    m_clearButton = button(QString(), QString());
    retranslateToolbar();
    m_toolbarLayout->addWidget(m_refreshButton);
    m_toolbarLayout->addWidget(m_saveButton);
    m_toolbarLayout->addSpacing(10);
    m_toolbarLayout->addWidget(m_zoomInButton);
    m_toolbarLayout->addWidget(m_zoomOutButton);
    m_toolbarLayout->addWidget(m_resetZoomButton);
    m_toolbarLayout->addSpacing(10);
    m_toolbarLayout->addWidget(m_clearButton);
    m_toolbarLayout->addStretch();
    m_mainLayout->addLayout(m_toolbarLayout);
}

void NVRMatplotlibWidget::retranslateToolbar()
{
    const auto set = [](QPushButton* b, const QString& text, const QString& tip) {
        b->setText(text);
        b->setToolTip(tip);
    };
    set(m_refreshButton, tr("🔄 Refresh"), tr("Refresh graphics display"));
    set(m_saveButton, tr("💾 Save"), tr("Save graphics to file"));
    set(m_zoomInButton, tr("🔍+ Zoom In"), tr("Zoom in graphics"));
    set(m_zoomOutButton, tr("🔍- Zoom Out"), tr("Zoom out graphics"));
    set(m_resetZoomButton, tr("🎯 Reset"), tr("Reset zoom"));
    set(m_clearButton, tr("🗑️ Clear"), tr("Clear current graphics"));
}

void NVRMatplotlibWidget::changeEvent(QEvent* event)
{
    // m_clearButton is created last, so once it is set the other toolbar buttons exist too.
    if (event->type() == QEvent::LanguageChange && m_clearButton)
        retranslateToolbar();
    QWidget::changeEvent(event);
}

void NVRMatplotlibWidget::setupContextMenu()
{
    m_contextMenu = new QMenu(this);
    m_contextMenu->addAction(tr("🔄 Refresh"), this, &NVRMatplotlibWidget::refreshPlot);
    m_contextMenu->addAction(tr("💾 Save Plot"), this, &NVRMatplotlibWidget::savePlot);
    m_contextMenu->addAction(tr("📋 Copy to Clipboard"), this, &NVRMatplotlibWidget::copyToClipboard);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(tr("🔍+ Zoom In"), this, &NVRMatplotlibWidget::zoomIn);
    m_contextMenu->addAction(tr("🔍- Zoom Out"), this, &NVRMatplotlibWidget::zoomOut);
    m_contextMenu->addAction(tr("🎯 Reset Zoom"), this, &NVRMatplotlibWidget::resetZoom);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(tr("🗑️ Clear Plot"), this, [this] { clearPlot(); });
}

void NVRMatplotlibWidget::connectSignals()
{
    connect(m_refreshButton, &QPushButton::clicked, this, &NVRMatplotlibWidget::refreshPlot);
    connect(m_saveButton, &QPushButton::clicked, this, &NVRMatplotlibWidget::savePlot);
    connect(m_zoomInButton, &QPushButton::clicked, this, &NVRMatplotlibWidget::zoomIn);
    connect(m_zoomOutButton, &QPushButton::clicked, this, &NVRMatplotlibWidget::zoomOut);
    connect(m_resetZoomButton, &QPushButton::clicked, this, &NVRMatplotlibWidget::resetZoom);
    connect(m_clearButton, &QPushButton::clicked, this, [this] { clearPlot(); });
}

void NVRMatplotlibWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // exec returns only when the menu closes; the chosen action's slot has run by then.
    m_contextMenu->exec(event->globalPos());
}

QStringList NVRMatplotlibWidget::watchedFiles() const
{
    return m_fileWatcher->files();
}

void NVRMatplotlibWidget::showPath(const QString& path)
{
    // Reloading the same file must not raise its count again: a view holds at most one claim.
    if (path == m_currentImagePath)
        return;
    releasePath();
    m_currentImagePath = path;
    // operator[] starts a new entry at 0, so the first view makes it 1. With two views on one file
    // it is 2, and closing one leaves 1, which keeps the file.
    ++pathsInUse()[path];
}

void NVRMatplotlibWidget::releasePath()
{
    if (m_currentImagePath.isEmpty())
        return;
    // The entry is erased when it falls to 0, since the destructor asks only whether the path is
    // present.
    auto it = pathsInUse().find(m_currentImagePath);
    if (it != pathsInUse().end() && --it.value() <= 0)
        pathsInUse().erase(it);
    m_currentImagePath.clear();
}

void NVRMatplotlibWidget::displayPlotFromFile(const QString& path)
{
    // The watcher, the table of paths and the comparison in onImageFileChanged all match paths as
    // text, so a single absolute form is used throughout.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!QFile::exists(absolute)) {
        qCDebug(lcUi) << "Image file does not exist:" << path;
        return;
    }
    QPixmap loaded(absolute);
    // A file that can't be decoded leaves m_picture, the claimed path and the watcher as they
    // were.
    if (loaded.isNull()) {
        qCDebug(lcUi) << "Failed to load image:" << path;
        m_imageLabel->setText(tr("Unable to load graphics file"));
        return;
    }
    m_picture = loaded;
    showPath(absolute);
    // Refreshing comes through here again, so the path is added only if it isn't watched yet.
    if (!m_fileWatcher->files().contains(absolute))
        m_fileWatcher->addPath(absolute);
    updateDisplay();
    Q_EMIT plotUpdated();
}

void NVRMatplotlibWidget::updateDisplay()
{
    // Without a picture the label keeps its message.
    if (m_picture.isNull())
        return;
    // A zoom of 1.0 means "fitted", not "pixel for pixel". An 800x600 picture with fit 0.5 and
    // zoom 1.5 gets scale 0.75 and is drawn at 600x450. Scaling starts from m_picture each time,
    // so repeated zooming does not blur it.
    const double scale = m_zoomFactor * fitScale();
    const QSize target(static_cast<int>(std::round(m_picture.width() * scale)),
                       static_cast<int>(std::round(m_picture.height() * scale)));
    const QPixmap scaled = m_picture.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_imageLabel->setPixmap(scaled);
    // The scroll area doesn't size the label, and the scroll range follows this size.
    m_imageLabel->resize(scaled.size());
    // The same limits as in zoomIn and zoomOut, so a button is enabled only while its step would
    // change something.
    m_zoomInButton->setEnabled(m_zoomFactor < MaxZoom - kEps);
    m_zoomOutButton->setEnabled(m_zoomFactor > MinZoom + kEps);
    m_saveButton->setEnabled(true);
}

double NVRMatplotlibWidget::fitScale() const
{
    // A hidden view may not have its final layout yet; showEvent computes the fit again.
    if (!isVisible() || m_picture.isNull())
        return 1.0;
    // This is the viewport's size as if no scroll bars were shown, so their appearing does not
    // change the fit. 804x604 leaves 800x600, and a 1600x900 picture gets the smallest of 1.0, 0.5
    // and 0.67, that is 0.5. The 1.0 keeps small pictures from being enlarged.
    const QSize room = m_imageArea->maximumViewportSize() - QSize(4, 4);
    if (room.width() <= 0 || room.height() <= 0)
        return 1.0;
    const double fit = std::min({1.0, room.width() / double(m_picture.width()),
                                 room.height() / double(m_picture.height())});
    // The whole picture, however short the view: a part of a figure cut off
    // by a scroll bar hides its axis. Zoom In enlarges it for reading.
    constexpr double kSmallest = 0.05;
    // The lower bound keeps a very small view from shrinking the picture to nothing.
    return std::max(fit, kSmallest);
}

// Dragging the picture pans it; Ctrl+wheel zooms.
bool NVRMatplotlibWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_imageArea->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Returning false lets the viewport handle the press as well.
        m_dragFrom = static_cast<QMouseEvent*>(event)->position().toPoint();
        m_dragging = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return false;
    case QEvent::MouseMove:
        if (m_dragging) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // Start minus current position: moving the mouse 10 pixels to the right gives -10, the
            // scroll bar goes back by 10 and the picture follows the pointer. The start is then
            // moved along, so each event adds only its own distance.
            panBy(m_dragFrom - at);
            m_dragFrom = at;
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return false;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A wheel turn without Ctrl is left to the scroll area, which scrolls.
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return false;
        if (wheel->angleDelta().y() > 0)
            zoomIn();
        else if (wheel->angleDelta().y() < 0)
            zoomOut();
        // Consumed even when the vertical delta is 0, so the picture doesn't scroll while Ctrl is
        // held.
        return true;
    }
    default:
        return false;
    }
}

void NVRMatplotlibWidget::panBy(const QPoint& delta)
{
    // The scroll bars limit the value to their range, so dragging past an edge simply stops there.
    m_imageArea->horizontalScrollBar()->setValue(m_imageArea->horizontalScrollBar()->value() + delta.x());
    m_imageArea->verticalScrollBar()->setValue(m_imageArea->verticalScrollBar()->value() + delta.y());
}

// A figure window made smaller shows the whole picture smaller instead of a
// part of it.
void NVRMatplotlibWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateDisplay();
}

void NVRMatplotlibWidget::showEvent(QShowEvent* event)
{
    // The first moment at which fitScale can use real sizes; a picture loaded while the view was
    // hidden was drawn at scale 1.0 times the zoom.
    QWidget::showEvent(event);
    updateDisplay();
}

void NVRMatplotlibWidget::zoomIn()
{
    if (m_zoomFactor < MaxZoom - kEps) {
        // The last step is cut short at the limit if a full one would pass it.
        m_zoomFactor = std::min(MaxZoom, m_zoomFactor + ZoomStep);
        updateDisplay();
    }
}

void NVRMatplotlibWidget::zoomOut()
{
    // Stops at a quarter of the size: one more step would scale to nothing.
    if (m_zoomFactor > MinZoom + kEps) {
        m_zoomFactor = std::max(MinZoom, m_zoomFactor - ZoomStep);
        updateDisplay();
    }
}

void NVRMatplotlibWidget::resetZoom()
{
    // Goes back to the fitted size, which for a large picture is smaller than its real pixel size.
    m_zoomFactor = 1.0;
    updateDisplay();
}

void NVRMatplotlibWidget::refreshPlot()
{
    // Reads the file again, so a refresh also picks up a change the watcher did not report.
    if (!m_currentImagePath.isEmpty())
        displayPlotFromFile(m_currentImagePath);
    else if (!m_picture.isNull())
        updateDisplay();
}

void NVRMatplotlibWidget::onImageFileChanged(const QString& path)
{
    // Files shown earlier stay watched until clearPlot, so their signals are ignored here.
    if (path != m_currentImagePath)
        return;
    // Each new change gets the full number of tries.
    m_reloadAttempts = 0;
    m_redrawTimer->start();
}

// The Python side writes the image again after every plot command; a file
// caught half-written is tried again shortly.
void NVRMatplotlibWidget::reloadChangedFile()
{
    // clearPlot doesn't stop the timer, so the path may have been emptied between the change and
    // this call.
    if (m_currentImagePath.isEmpty())
        return;
    // A file replaced by rename drops out of the watcher; follow the new one.
    if (QFile::exists(m_currentImagePath) && !m_fileWatcher->files().contains(m_currentImagePath))
        m_fileWatcher->addPath(m_currentImagePath);
    QPixmap loaded(m_currentImagePath);
    if (loaded.isNull()) {
        // Four failures restart the timer; the fifth gives up and draws the previous picture,
        // which is still in m_picture.
        if (++m_reloadAttempts < kMaxReloadAttempts)
            m_redrawTimer->start();
        else
            updateDisplay();
        return;
    }
    // The zoom factor is left alone, so a figure redrawn by later plot commands keeps the user's
    // zoom.
    m_picture = loaded;
    updateDisplay();
    Q_EMIT plotUpdated();
}

void NVRMatplotlibWidget::clearPlot()
{
    // Emptied first, so the updateDisplay at the end returns at once and leaves the waiting text
    // in place.
    m_picture = QPixmap();
    releasePath();
    m_imageLabel->clear();
    m_imageLabel->setText(tr(kWaiting));
    const QStringList files = m_fileWatcher->files();
    // Qt prints a warning when removePaths gets an empty list.
    if (!files.isEmpty())
        m_fileWatcher->removePaths(files);
    m_zoomFactor = 1.0;
    updateDisplay();
}

// A name without an extension (All Files) is written as PNG.
bool NVRMatplotlibWidget::savePlotTo(const QString& path)
{
    // A null format makes Qt choose by the suffix; a suffix it can't write makes save() fail, and
    // the function returns false.
    const char* format = QFileInfo(path).suffix().isEmpty() ? "PNG" : nullptr;
    if (m_picture.isNull() || !m_picture.save(path, format))
        return false;
    // Despite its name, the signal is sent after the file has been written, and not when saving
    // failed.
    Q_EMIT plotSaveRequested(path);
    return true;
}

// A name typed without an extension gets the chosen filter's, as the
// editor's Save does.
void NVRMatplotlibWidget::savePlot()
{
    if (m_picture.isNull()) {
        QMessageBox::information(this, tr("Save Graphics"), tr("No graphics to save"));
        return;
    }
    const QString name = QStringLiteral("figure_%1.png")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")));
    const QStringList filters{tr("PNG Image (*.png)"), tr("JPEG Image (*.jpg)"), tr("All Files (*.*)")};
    // Preselects PNG; the dialog then writes back the filter the user picked, from which the
    // extension is taken.
    QString chosen = filters.first();
    const QString typed = QFileDialog::getSaveFileName(this, tr("Save Figure"), QDir::current().filePath(name),
                                                       filters.join(QStringLiteral(";;")), &chosen);
    if (typed.isEmpty())
        return;
    const QString path = FilterExtension::added(typed, chosen);
    if (!savePlotTo(path))
        QMessageBox::warning(this, tr("Save Failed"), tr("Unable to save graphics to: ") + path);
}

bool NVRMatplotlibWidget::copyPicture()
{
    if (m_picture.isNull())
        return false;
    // Copies the full-size picture, not the scaled one on screen.
    QApplication::clipboard()->setPixmap(m_picture);
    return true;
}

void NVRMatplotlibWidget::copyToClipboard()
{
    // The dialogs stay here, so copyPicture itself can be called without opening a message box.
    if (!copyPicture()) {
        QMessageBox::information(this, tr("Copy Graphics"), tr("No graphics to copy"));
        return;
    }
    QMessageBox::information(this, tr("Copy Graphics"), tr("Graphics copied to clipboard"));
}
