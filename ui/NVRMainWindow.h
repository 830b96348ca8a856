#pragma once
#include <QMainWindow>

class QLabel;
class QProgressBar;
class QTabWidget;
class QTextEdit;

// A second, smaller main-window design: plain text editor tabs with File and
// Help menus and a status bar. Each tab keeps its own file path, so Save
// always writes a tab's own text to that tab's own file.
class NVRMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit NVRMainWindow(QWidget* parent = nullptr);
    ~NVRMainWindow() override;

    QTabWidget* tabWidget() const { return m_tabWidget; }
    QLabel* statusLabel() const { return m_statusLabel; }

    QTextEdit* newFile();
    QTextEdit* openFile(const QString& path);
    // Writes the current tab to its own path (Save As when it has none).
    bool save();
    bool saveAs(const QString& path);
    static QString filePath(QWidget* page);
    // The About box's text, with the versions of Qt, Python and Eigen in use.
    static QString aboutText();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void createStatusBar();
    void promptOpen();
    void promptSaveAs();
    bool closeTab(int index);
    bool writePage(QTextEdit* page, const QString& path);
    void storeGeometry();
    void about();
    static QString welcomeHtml();

    QTabWidget* m_tabWidget = nullptr;
    QLabel* m_statusLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;
};
