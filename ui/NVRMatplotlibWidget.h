#pragma once
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

class QFileSystemWatcher;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

// Shows a matplotlib PNG image with zoom, save and copy; the picture is
// scaled to fit the view whole, pans by dragging and zooms with Ctrl+wheel.
// Follows the file when the Python side writes it again.
class NVRMatplotlibWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr double MinZoom = 0.25;
    static constexpr double MaxZoom = 5.0;
    static constexpr double ZoomStep = 0.25;

    explicit NVRMatplotlibWidget(QWidget* parent = nullptr);
    ~NVRMatplotlibWidget() override;

    void displayPlotFromFile(const QString& path);

    // The work behind the save and copy buttons, without dialogs.
    bool savePlotTo(const QString& path);
    bool copyPicture();

    double zoomFactor() const { return m_zoomFactor; }
    QPixmap picture() const { return m_picture; }
    QString currentImagePath() const { return m_currentImagePath; }
    QString plotFilePath() const { return m_plotFilePath; }
    QLabel* imageLabel() const { return m_imageLabel; }
    QPushButton* zoomInButton() const { return m_zoomInButton; }
    QPushButton* zoomOutButton() const { return m_zoomOutButton; }
    QStringList watchedFiles() const;

public Q_SLOTS:
    void refreshPlot();
    void savePlot();
    void zoomIn();
    void zoomOut();
    void resetZoom();
    void copyToClipboard();
    void onImageFileChanged(const QString& path);

Q_SIGNALS:
    void plotUpdated();
    void plotSaveRequested(QString imagePath);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupUI();
    void setupToolbar();
    // The share of its size a picture is shown at so it fits the view whole
    // (1 for a picture that fits, and while the view is not shown).
    double fitScale() const;
    // The tool bar's texts in the language now installed.
    void retranslateToolbar();
    void setupContextMenu();
    void connectSignals();
    void clearPlot();
    void updateDisplay();
    void reloadChangedFile();
    void showPath(const QString& path);
    void releasePath();
    void panBy(const QPoint& delta);

    QVBoxLayout* m_mainLayout = nullptr;
    QHBoxLayout* m_toolbarLayout = nullptr;
    QScrollArea* m_imageArea = nullptr;
    QLabel* m_imageLabel = nullptr;
    QPushButton* m_refreshButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_zoomInButton = nullptr;
    QPushButton* m_zoomOutButton = nullptr;
    QPushButton* m_resetZoomButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QMenu* m_contextMenu = nullptr;
    QPixmap m_picture;
    QString m_currentImagePath;
    QString m_tempFolder;
    QString m_plotFilePath;
    double m_zoomFactor = 1.0;
    QFileSystemWatcher* m_fileWatcher = nullptr;
    QTimer* m_redrawTimer = nullptr;
    int m_reloadAttempts = 0;
    QPoint m_dragFrom;
    bool m_dragging = false;
};
