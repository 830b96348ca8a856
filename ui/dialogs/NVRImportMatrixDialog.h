#pragma once
#include "core/NVRMatrixDouble.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class NVRWorkspaceViewer;

// "Import Matrix File": the user picks a matrix file (Matrix Market, COO,
// CSR, NQM, NumPy), the dialog proposes a variable name from the file name,
// can preview the first lines with the matrix's size and sparsity, and on
// Import loads the file, stores it in the workspace and closes accepted.
// A file that does not load shows "Import Error" and keeps the dialog open.
class NVRImportMatrixDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NVRImportMatrixDialog(QWidget* parent = nullptr);
    ~NVRImportMatrixDialog() override;

    // The panel whose store receives the import; not owned.
    void setWorkspace(NVRWorkspaceViewer* workspace);

    QString getVariableName() const;
    bool importSucceeded() const { return m_importSucceeded; }
    // The matrix of the last preview or import.
    const NVRMatrixDouble& loadedMatrix() const { return m_loadedMatrix; }

    // A letter, then up to 62 letters, digits or underscores; no reserved word.
    static bool isValidVariableName(const QString& name);
    // Base name up to the first dot, other characters made "_", "matrix_"
    // before a digit or nothing, at most 30 characters.
    static QString proposeVariableName(const QString& path);
    // The "=== Matrix Information ===" paragraph of the preview.
    static QString matrixInformation(const NVRMatrixDouble& matrix);
    // What the preview shows of a NumPy file: shape, element type, order and
    // the first values, never its bytes.
    static QString npyPreview(const QString& path);
    // The first 64 KB of a text file in `head`; false with the refusal there.
    static bool readHead(const QString& path, QString* head);

    QLineEdit* filePathEdit() const { return m_filePathEdit; }
    QLineEdit* variableNameEdit() const { return m_variableNameEdit; }
    QComboBox* formatCombo() const { return m_formatCombo; }
    QTextEdit* previewText() const { return m_previewText; }
    QLabel* infoLabel() const { return m_infoLabel; }
    QPushButton* previewButton() const { return m_previewButton; }
    QPushButton* browseButton() const { return m_browseButton; }
    QPushButton* importButton() const { return m_importButton; }

private Q_SLOTS:
    void onBrowseFile();
    void onFilePathChanged();
    void onVariableNameChanged();
    void onFormatChanged(int index);
    void onPreview();
    void onImport();

private:
    void setupUi();
    void connectSignals();
    QString currentPath() const;
    void showInfo(const QString& text, const QString& style);

    QLineEdit* m_filePathEdit = nullptr;
    QPushButton* m_browseButton = nullptr;
    QLineEdit* m_variableNameEdit = nullptr;
    QComboBox* m_formatCombo = nullptr;
    QTextEdit* m_previewText = nullptr;
    QLabel* m_infoLabel = nullptr;
    QPushButton* m_previewButton = nullptr;
    QPushButton* m_importButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPointer<NVRWorkspaceViewer> m_workspace;
    NVRMatrixDouble m_loadedMatrix;
    bool m_importSucceeded = false;
    QString m_lastFilePath;
};
