/*
 * Lets the user pick a matrix file, look at its beginning and load it into a workspace variable. A
 * change of the path proposes a variable name, and both fields together decide whether Import is
 * enabled. The preview shows the header and first values of a .npy file or the first lines of any
 * other, then adds figures about the matrix if it loads. Import reads the file again, so no
 * preview is needed beforehand; both put their result in m_loadedMatrix. The dialog closes as
 * accepted only after a successful load.
 */
#include "ui/dialogs/NVRImportMatrixDialog.h"

#include "base/SafeFileReader.h"

#include "commands/files/FileCommandSupport.h"
#include "commands/files/MatrixFileLoader.h"
#include "commands/files/MatrixTriplets.h"
#include "commands/files/NpyFormat.h"
#include "ui/NVRWorkspaceViewer.h"

#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Grey is for facts about the file, red for a path or name that blocks the import.
const QString kGreyInfo = QStringLiteral("QLabel { color: #666; }");
const QString kRedInfo = QStringLiteral("QLabel { color: #ff6b6b; }");
constexpr int kPreviewLines = 20;
// 64 << 10 is 65536 bytes, the most that readHead() takes from a file.
constexpr int kPreviewBytes = 64 << 10;

} // namespace

NVRImportMatrixDialog::NVRImportMatrixDialog(QWidget* parent) : QDialog(parent)
{
    setupUi();
    // Connecting after setupUi() means that filling the widgets, such as the first combo entry
    // becoming current, calls no slot.
    connectSignals();
    setWindowTitle(tr("Import Matrix File"));
    resize(600, 500);
}

NVRImportMatrixDialog::~NVRImportMatrixDialog() = default;

void NVRImportMatrixDialog::setupUi()
{
    auto* layout = new QVBoxLayout(this);

    auto* fileGroup = new QGroupBox(tr("File Selection"), this);
    auto* fileLayout = new QHBoxLayout(fileGroup);
    m_filePathEdit = new QLineEdit(fileGroup);
    m_filePathEdit->setPlaceholderText(tr("Select a matrix file..."));
    m_browseButton = new QPushButton(tr("Browse..."), fileGroup);
    fileLayout->addWidget(m_filePathEdit, 1);
    fileLayout->addWidget(m_browseButton);
    layout->addWidget(fileGroup);

    auto* optionsGroup = new QGroupBox(tr("Import Options"), this);
    auto* form = new QFormLayout(optionsGroup);
    m_variableNameEdit = new QLineEdit(optionsGroup);
    m_variableNameEdit->setPlaceholderText(tr("Enter variable name (e.g., A, myMatrix)"));
    m_formatCombo = new QComboBox(optionsGroup);
    const QList<QPair<QString, QString>> formats = {
        {tr("Auto-detect"), QStringLiteral("auto")},
        {tr("--- Text Formats ---"), QStringLiteral("separator1")},
        {tr("Matrix Market (.mtx)"), QStringLiteral("mtx")},
        {tr("Coordinate Format (.coo)"), QStringLiteral("coo")},
        {tr("Compressed Sparse Row (.csr)"), QStringLiteral("csr")},
        {tr("--- Binary Formats ---"), QStringLiteral("separator2")},
        {tr("NQM Binary (.nqm)"), QStringLiteral("nqm")},
        {tr("NumPy Binary (.npy)"), QStringLiteral("npy")},
    };
    for (const auto& [text, data] : formats)
        m_formatCombo->addItem(text, data);
    form->addRow(tr("Variable Name:"), m_variableNameEdit);
    form->addRow(tr("File Format:"), m_formatCombo);
    layout->addWidget(optionsGroup);

    auto* previewGroup = new QGroupBox(tr("Preview"), this);
    auto* previewLayout = new QVBoxLayout(previewGroup);
    m_previewText = new QTextEdit(previewGroup);
    m_previewText->setReadOnly(true);
    m_previewText->setMaximumHeight(150);
    m_previewText->setPlaceholderText(tr("File preview will appear here..."));
    m_previewButton = new QPushButton(tr("Preview File"), previewGroup);
    previewLayout->addWidget(m_previewText);
    previewLayout->addWidget(m_previewButton);
    layout->addWidget(previewGroup);

    m_infoLabel = new QLabel(this);
    m_infoLabel->setStyleSheet(QStringLiteral("QLabel { color: #666; font-style: italic; }"));
    layout->addWidget(m_infoLabel);

    auto* buttons = new QHBoxLayout;
    m_importButton = new QPushButton(tr("Import"), this);
    // Enabled only by onVariableNameChanged(), once the path exists and the name is valid.
    m_importButton->setEnabled(false);
    m_importButton->setDefault(true);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(m_importButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);
}

void NVRImportMatrixDialog::connectSignals()
{
    connect(m_filePathEdit, &QLineEdit::textChanged, this, &NVRImportMatrixDialog::onFilePathChanged);
    connect(m_browseButton, &QPushButton::clicked, this, &NVRImportMatrixDialog::onBrowseFile);
    connect(m_variableNameEdit, &QLineEdit::textChanged, this, &NVRImportMatrixDialog::onVariableNameChanged);
    connect(m_formatCombo, &QComboBox::currentIndexChanged, this, &NVRImportMatrixDialog::onFormatChanged);
    connect(m_previewButton, &QPushButton::clicked, this, &NVRImportMatrixDialog::onPreview);
    connect(m_importButton, &QPushButton::clicked, this, &NVRImportMatrixDialog::onImport);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void NVRImportMatrixDialog::setWorkspace(NVRWorkspaceViewer* workspace)
{
    // May be null; onImport() then leaves the matrix in m_loadedMatrix only and still counts as
    // successful.
    m_workspace = workspace;
}

QString NVRImportMatrixDialog::getVariableName() const
{
    return m_variableNameEdit->text().trimmed();
}

QString NVRImportMatrixDialog::currentPath() const
{
    return m_filePathEdit->text().trimmed();
}

// The style replaces the whole previous sheet, so the red of an earlier problem does not linger on
// the next message.
void NVRImportMatrixDialog::showInfo(const QString& text, const QString& style)
{
    m_infoLabel->setText(text);
    m_infoLabel->setStyleSheet(style);
}

// A letter followed by at most 62 letters, digits or underscores, so 63 characters in all. The
// name must also pass the check that the file commands use.
bool NVRImportMatrixDialog::isValidVariableName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-zA-Z][a-zA-Z0-9_]{0,62}$"));
    return !name.isEmpty() && pattern.match(name).hasMatch() && FileCommandSupport::isVariableName(name);
}

// Takes the file name up to its first dot, so "2nd-run.v1.mtx" gives "2nd-run", then "2nd_run",
// and "matrix_2nd_run" because a name may not start with a digit. The result is cut to 30
// characters.
QString NVRImportMatrixDialog::proposeVariableName(const QString& path)
{
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9_]"));
    QString name = QFileInfo(path).baseName();
    name.replace(other, QStringLiteral("_"));
    if (name.isEmpty() || name.at(0).isDigit())
        name.prepend(QStringLiteral("matrix_"));
    return name.left(30);
}

QString NVRImportMatrixDialog::matrixInformation(const NVRMatrixDouble& m)
{
    // Widened before multiplying: 50000 x 50000 elements are 2500000000, more than a 32-bit int
    // holds. A 3 x 3 matrix with 3 non-zeros has a sparsity of 66.67%.
    const long long total = static_cast<long long>(m.rows()) * m.cols();
    const long long nnz = MatrixTriplets::countNonZeros(m);
    const double sparsity = (1.0 - double(nnz) / double(total)) * 100.0; // NaN without elements
    return QStringLiteral("\n=== %1 ===\n").arg(tr("Matrix Information"))
           + tr("Dimensions: %1 x %2\n").arg(m.rows()).arg(m.cols())
           + tr("Non-zeros: %1\n").arg(nnz)
           + tr("Sparsity: %1%\n").arg(QString::number(sparsity, 'f', 2));
}

void NVRImportMatrixDialog::onBrowseFile()
{
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Select Matrix File"), QDir::currentPath(),
        tr("All Matrix Files (*.mtx *.coo *.csr *.nqm *.npy);;Text Formats (*.mtx *.coo *.csr);;"
           "Binary Formats (*.nqm *.npy);;All Files (*.*)"));
    // Cancelling returns an empty string and keeps the present path. Setting the text runs
    // onFilePathChanged() through its signal.
    if (!file.isEmpty())
        m_filePathEdit->setText(file);
}

void NVRImportMatrixDialog::onFilePathChanged()
{
    const QString path = currentPath();
    if (path.isEmpty()) {
        m_infoLabel->clear();
        m_importButton->setEnabled(false);
        m_variableNameEdit->clear();
        return;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        showInfo(tr("⚠ File not found"), kRedInfo);
        m_importButton->setEnabled(false);
        return;
    }
    // A new path replaces the name, even one the user typed; a change that leaves the trimmed path
    // the same, such as a trailing space, keeps it.
    if (m_variableNameEdit->text().isEmpty() || m_lastFilePath != path)
        m_variableNameEdit->setText(proposeVariableName(path));
    m_lastFilePath = path;
    showInfo(tr("File: %1 KB").arg(QString::number(double(info.size()) / 1024.0, 'f', 2)), kGreyInfo);
    // Called directly because setText() emits nothing when the name stays the same, and Import
    // would then keep its old state. It must follow the size message, so that a warning about the
    // name is what remains visible.
    onVariableNameChanged();
}

void NVRImportMatrixDialog::onVariableNameChanged()
{
    const QString name = getVariableName();
    const QString path = currentPath();
    const bool valid = isValidVariableName(name);
    // The path is checked again here, since the file may have gone while the name was being
    // edited.
    m_importButton->setEnabled(!path.isEmpty() && QFileInfo::exists(path) && valid);
    if (!name.isEmpty() && !valid)
        showInfo(tr("⚠ Invalid variable name (must start with letter, contain only letters, digits, "
                    "underscore)"),
                 kRedInfo);
}

void NVRImportMatrixDialog::onFormatChanged(int)
{
    // Loading always chooses the reader from the file itself.
}

// Reads the header by hand for display, then loads the values through NpyFormat. If that load
// fails, the header facts are still returned, followed by the reason.
QString NVRImportMatrixDialog::npyPreview(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("Error: Cannot open file");
    const QByteArray head = file.read(12);
    // Ten bytes are the shortest usable start: the mark takes 0 to 5, the version 6 and 7, and a
    // version 1 header length 8 and 9.
    if (head.size() < 10 || !head.startsWith("\x93NUMPY"))
        return tr("This is no NumPy file (the file does not start with the NumPy mark).");
    const int major = static_cast<unsigned char>(head.at(6));
    const auto byte = [&head](int i) { return static_cast<quint32>(static_cast<unsigned char>(head.at(i))); };
    // The length is little-endian, two bytes in version 1 and four from version 2 on. Bytes 0x76
    // 0x00 give 118. The cast to unsigned char in byte() keeps values above 127 from turning
    // negative.
    const quint32 length = major >= 2 && head.size() >= 12
                               ? byte(8) | byte(9) << 8 | byte(10) << 16 | byte(11) << 24
                               : byte(8) | byte(9) << 8;
    // The first read took 12 bytes, so a version 1 file must go back to 10, where its header text
    // begins. The cap of 65536 keeps a wrong length from asking for a huge read.
    file.seek(major >= 2 ? 12 : 10);
    const QString header = QString::fromLatin1(file.read(qMin<quint32>(length, 65536)));
    // Returns the first captured group, or an empty string when the header lacks the entry; a
    // missing 'fortran_order' is therefore shown as row-major.
    const auto field = [&header](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern)).match(header).captured(1).trimmed();
    };
    const QString descr = field("'descr'\\s*:\\s*'([^']*)'");
    const QString shape = field("'shape'\\s*:\\s*\\(([^)]*)\\)");
    const bool fortran = field("'fortran_order'\\s*:\\s*(\\w+)") == QLatin1String("True");
    QString text = tr("NumPy array (format %1.%2)\n").arg(major).arg(static_cast<unsigned char>(head.at(7)));
    text += tr("Shape: (%1)\n").arg(shape);
    text += tr("Element type: %1\n").arg(descr == QLatin1String("<f8") ? tr("float64 (%1)").arg(descr) : descr);
    text += tr("Order: %1\n").arg(fortran ? tr("column-major (Fortran)") : tr("row-major (C)"));
    NVRMatrixDouble m;
    QString error;
    if (!NpyFormat::load(error, path, m))
        return text + tr("The values cannot be imported: %1").arg(error);
    QStringList values;
    const long long count = static_cast<long long>(m.rows()) * m.cols();
    // Walks row by row whatever the order in the file: with 3 columns, k = 4 is row 1, column 1.
    // Without columns count is 0, so the loop never divides by zero.
    for (long long k = 0; k < qMin<long long>(count, 10); ++k)
        values << QString::number(m(static_cast<int>(k / m.cols()), static_cast<int>(k % m.cols())), 'g', 15);
    text += tr("First values: %1").arg(values.join(QStringLiteral(", ")));
    if (count > 10)
        text += QStringLiteral(", ...");
    return text;
}

// The first block of a text file: a file of zeros or one line of gigabytes
// gives no more than the block.
bool NVRImportMatrixDialog::readHead(const QString& path, QString* head)
{
    SafeFileReader::Options options;
    options.text = true;
    SafeFileReader reader(path, options);
    QByteArray bytes(kPreviewBytes, '\0');
    const qint64 got = reader.read(bytes.data(), bytes.size());
    // A negative count is a failure, and `head` then receives the error text instead of file
    // content; onPreview() shows it either way.
    if (got < 0) {
        *head = reader.errorString();
        return false;
    }
    // The buffer starts out full of zero bytes, so whatever the read did not fill must be cut off.
    bytes.truncate(got);
    *head = QString::fromUtf8(bytes);
    return true;
}

void NVRImportMatrixDialog::onPreview()
{
    const QString path = currentPath();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        QMessageBox::warning(this, tr("Preview"), tr("Please select a valid file first."));
        return;
    }
    // Nothing but a regular file is opened: a FIFO would wait for a writer.
    const SafeFileReader::Failure kind = SafeFileReader::checkKind(path);
    if (kind != SafeFileReader::Failure::None) {
        m_previewText->setPlainText(SafeFileReader::refusal(path, kind));
        return;
    }
    // This test comes after the kind check because npyPreview() opens the path directly. The
    // suffix is what follows the last dot, in any case.
    if (QFileInfo(path).suffix().compare(QLatin1String("npy"), Qt::CaseInsensitive) == 0) {
        m_previewText->setPlainText(npyPreview(path));
        QString error;
        // A failed load adds nothing here, since npyPreview() has already given its own reason.
        if (MatrixFileLoader::load(error, path, m_loadedMatrix))
            m_previewText->append(matrixInformation(m_loadedMatrix));
        return;
    }
    QString head;
    if (!readHead(path, &head)) {
        m_previewText->setPlainText(head);
        return;
    }
    QStringList lines = head.split(QLatin1Char('\n'));
    // A final line break leaves an empty last entry that is no line of the file. split() returns
    // at least one entry, so last() also works for an empty file.
    if (lines.last().isEmpty())
        lines.removeLast();
    // A head that fills the whole block counts as having more, even if it holds a single long
    // line.
    const bool more = lines.size() > kPreviewLines || head.toUtf8().size() >= kPreviewBytes;
    lines = lines.mid(0, kPreviewLines);
    QString text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (more)
        text += QStringLiteral("\n... (more lines)");
    m_previewText->setPlainText(text);
    QString error;
    // The whole file is loaded for the figures; if that fails, the lines above stand without them.
    if (MatrixFileLoader::load(error, path, m_loadedMatrix))
        m_previewText->append(matrixInformation(m_loadedMatrix));
}

void NVRImportMatrixDialog::onImport()
{
    const QString path = currentPath();
    const QString name = getVariableName();
    // Import is disabled for such names, so this returns without a message.
    if (!isValidVariableName(name))
        return;
    QString error;
    // On failure the dialog stays open, so that another file can be chosen.
    if (!MatrixFileLoader::load(error, path, m_loadedMatrix)) {
        QMessageBox::critical(this, tr("Import Error"),
                              tr("Failed to load matrix file.\nPlease check the file format.")
                                  + QStringLiteral("\n\n") + error);
        return;
    }
    if (m_workspace)
        m_workspace->addMatrixVariable(name, m_loadedMatrix);
    m_importSucceeded = true;
    // The name was checked to hold only letters, digits and underscores, so it cannot contain a
    // "%2" that the following arg() calls would fill in.
    QMessageBox::information(this, tr("Import Successful"),
                             tr("Matrix imported successfully to variable '%1'\nDimensions: %2 x %3")
                                 .arg(name)
                                 .arg(m_loadedMatrix.rows())
                                 .arg(m_loadedMatrix.cols()));
    accept();
}
