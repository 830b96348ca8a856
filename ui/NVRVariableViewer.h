#pragma once
#include "core/WorkspaceVariable.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTableView;
class NVRVariableViewerModel;
class QPlainTextEdit;
class QVBoxLayout;
class NVRMatrixDouble;
class WorkspaceStore;

// A dialog showing one workspace variable as a table or as text, in a
// display format of its own. The table is a scrolling grid over the whole
// value: only the cells on screen are formatted. Bound to a store, the
// viewer follows its variable (a new value or shape is shown, a removed
// variable marks the viewer) and an edited matrix cell is written into the
// store or refused with a notice. Unbound, it shows a copy and announces
// an edited cell (matrixCellEdited).
class NVRVariableViewer : public QDialog
{
    Q_OBJECT
public:
    enum DisplayFormat { Short = 0, Long = 1, ShortE = 2, LongE = 3, Bank = 4, Hex = 5, Compact = 6 };
    Q_ENUM(DisplayFormat)

    // Wider matrices take one column width for all, measured on the first.
    static constexpr int MaxTableCols = 100;

    explicit NVRVariableViewer(QWidget* parent = nullptr);
    ~NVRVariableViewer() override;

    void setVariable(const WorkspaceVariable& variable);
    // Shows the store's variable `name` and stays bound to it.
    void bindTo(WorkspaceStore* store, const QString& name);
    bool isBound() const { return !m_store.isNull(); }
    // The bound variable left the store: its last value stays, read-only.
    bool isDetached() const { return m_detached; }
    WorkspaceVariable variable() const { return m_variable; }
    DisplayFormat displayFormat() const { return m_format; }

    QString formatValue(double x) const;
    static QList<QStringList> parseMatrixString(const QString& text, int rows, int cols);
    void formatStruct(const QVariantMap& map, QString& text, int level, int maxDepth) const;

    // Writes the shown content to a file; false with a reason when the file
    // cannot be written. complete is false when the value has no file form.
    bool exportDataTo(const QString& path, bool* complete, QString* error) const;

    QTableView* table() const { return m_table; }
    NVRVariableViewerModel* tableModel() const { return m_model; }
    // Text of a table cell, counted from 0.
    QString cellText(int row, int column) const;
    QPlainTextEdit* textView() const { return m_textView; }
    QString typeText() const;
    QString sizeText() const;
    QString memoryText() const;
    QString noticeText() const;

Q_SIGNALS:
    void variableModified(QString name, QVariant newValue);
    void matrixCellEdited(QString name, int row, int column, double value);
    // The user's edit is about to be written into the bound variable.
    void writingOwnEdit(const QString& name);

public Q_SLOTS:
    void setDisplayFormat(NVRVariableViewer::DisplayFormat format);
    void onCellChanged(int row, int column);
    void onCellEdited(int row, int column, double value);
    void onExportData();
    void onRefreshView();

private:
    void setupUI();
    void loadVariable(const WorkspaceVariable& variable);
    void onStoreChanged(const QString& name);
    void onStoreRemoved(const QString& name);
    void onStoreCleared();
    void reloadFromStore();
    void markDetached();
    bool writeCell(int row, int column, double value);
    bool refuseEdit(const QString& why);
    void showNotice(const QString& text);
    void updateDisplay();
    void showText(const QString& text);
    void showTable();
    void fitColumns(int minWidth, int maxWidth);
    void displayScalar();
    void displayMatrix(const NVRMatrixDouble& m);
    void displayStringMatrix(const QString& text, int rows, int cols);

    QVBoxLayout* m_mainLayout = nullptr;
    QSplitter* m_splitter = nullptr;
    QGroupBox* m_infoGroup = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_typeLabel = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QLabel* m_memoryLabel = nullptr;
    QComboBox* m_formatCombo = nullptr;
    QGroupBox* m_dataGroup = nullptr;
    QTableView* m_table = nullptr;
    NVRVariableViewerModel* m_model = nullptr;
    QPlainTextEdit* m_textView = nullptr;
    QLabel* m_noticeLabel = nullptr;
    QPushButton* m_exportButton = nullptr;
    QPushButton* m_refreshButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    WorkspaceVariable m_variable;
    DisplayFormat m_format = Short;
    QPointer<WorkspaceStore> m_store;
    bool m_detached = false;
    bool m_writing = false;
};
