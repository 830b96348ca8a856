#pragma once
#include "core/WorkspaceVariable.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class NVRMatrixDouble;
class NvrValue;
class WorkspaceContextMenu;
class WorkspaceStore;

// The workspace panel: a tree of the variables of a WorkspaceStore, which it
// owns or is given. A store write marks only the row of that variable; marked
// rows are redrawn together when control returns to the event loop, when the
// console finishes a line, or before the rows are read, so a loop writing a
// variable a million times redraws it a handful of times.
// The store's API is forwarded so callers holding the panel can use it.
class NVRWorkspaceViewer : public QWidget
{
    Q_OBJECT
public:
    explicit NVRWorkspaceViewer(QWidget* parent = nullptr);
    // Shows an existing store (not owned; it must outlive the panel or be
    // replaced first).
    explicit NVRWorkspaceViewer(WorkspaceStore* store, QWidget* parent = nullptr);
    ~NVRWorkspaceViewer() override;

    WorkspaceStore* store() const;
    void setStore(WorkspaceStore* store);

    // Store API.
    void addVariable(const QString& name, ValueType type, const NvrValue& value, const QString& displayText);
    void setVariable(const QString& name, ValueType type, const QVariant& data, const QString& displayText);
    void addScalarVariable(const QString& name, double value);
    void addBooleanVariable(const QString& name, bool value);
    void addMatrixVariable(const QString& name, const NVRMatrixDouble& matrix);
    void addStringVariable(const QString& name, const QString& text);
    WorkspaceVariable getVariable(const QString& name) const;
    bool hasVariable(const QString& name) const;
    QStringList getVariableNames() const;
    void removeVariable(const QString& name);
    void clearVariables();
    void setVariableDimensions(const QString& name, int rows, int cols);

    // Panel.
    void refreshDisplay();
    QTreeWidget* tree() const
    {
        applyPendingRows();
        return m_variableTree;
    }
    QString infoText() const;
    WorkspaceContextMenu* contextMenu() const { return m_contextMenu; }
    QTreeWidgetItem* itemFor(const QString& name) const;
    // Brings the marked rows up to date with the store.
    void applyPendingRows() const;

    QString getValuePreview(const WorkspaceVariable& record) const;
    static QString formatMatrixString(const QString& text, int rows, int cols);
    static QString typeText(int type);

    // Writes one variable to a .txt, .csv or .m file (chosen by the suffix).
    // False with a reason when the value cannot be written in that form or
    // the file cannot be written; an existing file is then left as it was.
    bool exportVariable(const QString& name, const QString& path, QString* error) const;
    static bool exportContent(const WorkspaceVariable& record, const QString& path,
                              QString* content, QString* error);

Q_SIGNALS:
    void variableDoubleClicked(QString variableName);
    void variableSelectionChanged(QString variableName);
    void variableOverwritten(QString variableName);
    // The panel now shows another store.
    void storeChanged(WorkspaceStore* store);

public Q_SLOTS:
    void onItemDoubleClicked(QTreeWidgetItem* item, int column);
    void onSelectionChanged();
    void onClearWorkspace();
    void onRefreshWorkspace();
    void onExportVariable();

private Q_SLOTS:
    void markRow(const QString& name);
    void onStoreCleared();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUI();
    void retranslateUi();
    void connectStore();
    void updateInfoLabel();
    void insertRow(const QString& name, const WorkspaceVariable& record);
    void updateRow(const QString& name, QTreeWidgetItem* row, const WorkspaceVariable& record);
    void applyRow(const QString& name);
    // What a row shows besides the name; `fields`: a struct's fields go
    // under it as rows of their own.
    struct RowCells {
        QString type;
        QString size;
        QString value;
        QColor color;
        bool fields = false;
    };
    RowCells rowCells(const WorkspaceVariable& record) const;
    QTreeWidgetItem* createVariableItem(const WorkspaceVariable& record) const;
    void addStructChildren(QTreeWidgetItem* parent, const QVariantMap& map) const;
    QString matrixPreview(const NVRMatrixDouble& m) const;

    QVBoxLayout* m_mainLayout = nullptr;
    QTreeWidget* m_variableTree = nullptr;
    WorkspaceContextMenu* m_contextMenu = nullptr;
    QLabel* m_infoLabel = nullptr;
    int m_shownCount = -1; // the variable count the label shows
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_refreshButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    WorkspaceStore* m_ownStore = nullptr; // Qt child when the panel owns it
    QPointer<WorkspaceStore> m_store;
    QHash<QString, QTreeWidgetItem*> m_items;
    // Names written since the rows were last brought up to date, each once;
    // the view is a cache of the store, so reading it may fill it. A loop
    // writes the same few names again and again: a short list is searched,
    // a long one is kept in a set as well.
    mutable QStringList m_pending;
    mutable QSet<QString> m_pendingSet;
    static constexpr int kPendingListed = 16;
    // How often rows marked during a quiet update look again.
    static constexpr int kQuietRetryMs = 50;
    QTimer* m_pendingTimer = nullptr;
};
