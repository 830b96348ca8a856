#pragma once
#include "python/PipPackages.h"

#include <QDialog>
#include <QMap>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProcess;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTimer;

// Lists, describes and installs packages of the interpreter that Nuvrel runs
// (the one the Python resolver chose). pip always runs as that interpreter
// with an argument list; a package specifier is checked before it reaches
// pip, and only one installation runs at a time.
class NVRPackageManagerDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kListTimeoutMs = 10000;
    static constexpr int kInstallTimeoutMs = 300000;

    explicit NVRPackageManagerDialog(QWidget* parent = nullptr);
    ~NVRPackageManagerDialog() override;

    bool isInstalling() const { return m_installProcess != nullptr; }
    const QMap<QString, PipPackage>& packages() const { return m_packageCache; }

    QTabWidget* tabs() const { return m_tabWidget; }
    QListWidget* packageList() const { return m_packageList; }
    QLineEdit* searchEdit() const { return m_searchEdit; }
    QComboBox* categoryBox() const { return m_categoryCombo; }
    QComboBox* viewBox() const { return m_viewCombo; }
    QTextEdit* detailsView() const { return m_detailsView; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QLineEdit* versionEdit() const { return m_versionEdit; }
    QListWidget* recommendedList() const { return m_recommendedList; }
    QPushButton* installButton() const { return m_installButton; }
    QPushButton* uninstallButton() const { return m_uninstallButton; }
    QPushButton* upgradeButton() const { return m_upgradeButton; }
    QTextEdit* installLog() const { return m_installLog; }
    QTextEdit* environmentText() const { return m_environmentText; }

Q_SIGNALS:
    // After an installation ended, successfully or not.
    void installFinished(bool success);

public Q_SLOTS:
    void onRefreshPackages();
    void onInstallPackage();
    void onUninstallPackage();
    void onUpgradePackage();
    void onPackageSelected();
    void onFilterChanged();
    void onCategoryChanged();
    void onViewModeChanged();
    void checkPythonEnvironment();

private:
    void setupUI();
    QWidget* createInstalledTab();
    QWidget* createInstallTab();
    QWidget* createEnvironmentTab();
    void setupConnections();
    void loadInstalledPackages();
    void updatePackageList();
    void showPackageDetails();
    void installPackage(const QString& specifier);
    void onInstallOutput();
    void onInstallEnded(bool success, const QString& reason);
    QString specifierFromFields() const;
    // One installation at a time: a request meanwhile is refused visibly.
    bool refuseWhileInstalling();

    QTabWidget* m_tabWidget = nullptr;
    QListWidget* m_packageList = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QComboBox* m_categoryCombo = nullptr;
    QComboBox* m_viewCombo = nullptr;
    QTextEdit* m_detailsView = nullptr;
    QPushButton* m_refreshButton = nullptr;
    QPushButton* m_uninstallButton = nullptr;
    QPushButton* m_upgradeButton = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QLineEdit* m_versionEdit = nullptr;
    QListWidget* m_recommendedList = nullptr;
    QPushButton* m_installButton = nullptr;
    QTextEdit* m_installLog = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QTextEdit* m_environmentText = nullptr;
    QPushButton* m_checkButton = nullptr;
    QMap<QString, PipPackage> m_packageCache;
    QString m_filterText;
    QString m_currentCategory;
    QProcess* m_installProcess = nullptr;   // child; set while an installation runs
    QTimer* m_installTimer = nullptr;
    QString m_installName;
};
