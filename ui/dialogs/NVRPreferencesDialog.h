/*
 * Presents preferences for editing, keeping most values in page widgets and the colours and fonts
 * in its own members. Callers can read the current state through the inline getters, or wait for
 * settingsChanged() and read the store. The public slots are the handlers of the buttons and the
 * theme box, so code can call them to act as the user would.
 */
#pragma once
#include <QColor>
#include <QDialog>
#include <QFont>

// These types are used only through pointers here, while QColor and QFont are held by value and
// need their full headers.
class PreferencesPages;
class QHBoxLayout;
class QPushButton;
class QSettings;
class QTabWidget;
class QVBoxLayout;

// Six tabs of preferences kept in their own native store ("Nuvrel" /
// "Preferences"). Saving validates the Python interpreter (an executable
// file) and the project folder, switches the program's debug output and
// announces itself with settingsChanged.
class NVRPreferencesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NVRPreferencesDialog(QWidget* parent = nullptr);
    ~NVRPreferencesDialog() override;

    PreferencesPages* pages() const { return m_pages; }
    QTabWidget* tabs() const { return m_tabWidget; }
    QSettings* store() const { return m_settings; }
    // The colour and font getters return the dialog's working copies, which may hold edits not yet
    // saved.
    QColor consoleBackgroundColor() const { return m_consoleBackgroundColor; }
    QColor consoleTextColor() const { return m_consoleTextColor; }
    QColor consoleErrorColor() const { return m_consoleErrorColor; }
    QFont consoleFont() const { return m_consoleFont; }
    QFont consoleInputFont() const { return m_consoleInputFont; }
    QFont editorFont() const { return m_editorFont; }

    static QString fontLabel(const QFont& font);

Q_SIGNALS:
    // Emitted on Apply and OK, after the store has been written.
    void settingsChanged();

public Q_SLOTS:
    void onApplyClicked();
    void onOkClicked();
    void onCancelClicked();
    void onResetClicked();
    void onBrowsePythonPath();
    void onBrowseDefaultProjectPath();
    void onBrowseDefaultOpenPath();
    void onBrowseTempPath();
    void onConsoleBackgroundColorClicked();
    void onConsoleTextColorClicked();
    void onConsoleErrorColorClicked();
    void onConsoleFontClicked();
    void onConsoleInputFontClicked();
    void onEditorFontClicked();
    void onUIThemeChanged(int index);

private:
    void setupButtons();
    void setupConnections();
    void loadSettings();
    void saveSettings();
    bool validateSettings();
    void applySettings();
    void resetToDefaults();
    void onGlobalFontSizeChanged(int size);
    void onPerformanceChanged(int level);
    void refreshColorButtons();
    void refreshFontButtons();
    void chooseColor(QColor* colour, const QString& title);
    void chooseFont(QFont* font, const QString& title, const QString& monospaceHint);
    // The word class in the parameter declares QLineEdit on the spot, as it is not among the
    // forward declarations above.
    void browseDirectory(const QString& title, class QLineEdit* edit);

    QTabWidget* m_tabWidget = nullptr;
    QVBoxLayout* m_mainLayout = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_applyButton = nullptr;
    QPushButton* m_resetButton = nullptr;
    QHBoxLayout* m_buttonLayout = nullptr;
    // Gives access to the page widgets; the constructor sets it before any method that uses it
    // runs.
    PreferencesPages* m_pages = nullptr;
    QColor m_consoleBackgroundColor;
    QColor m_consoleTextColor;
    QColor m_consoleErrorColor;
    QFont m_consoleFont;
    QFont m_consoleInputFont;
    QFont m_editorFont;
    QColor m_editorBackgroundColor;
    QSettings* m_settings = nullptr;
};
