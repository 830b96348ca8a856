/*
 * Shows one workspace variable in a dialog, with its name, type, size and memory above and its
 * content below, either in a table or as plain text. loadVariable() keeps a copy and fills the
 * upper part, then updateDisplay() picks the view by the variable's type number; a change of
 * format goes through updateDisplay() again. Both methods read the same type numbers, so a new
 * type has to be added to each. Edits in the table come back as signals of the model: a refused
 * one gives a notice, an accepted one is passed on by matrixCellEdited. m_store tells whether the
 * viewer is bound to a store or works on its copy alone.
 */
#include "ui/NVRVariableViewer.h"
#include "base/LogCategories.h"

#include "core/CompactText.h"
#include "core/FunctionHandle.h"

#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "ui/NVRVariableViewerModel.h"

#include <QDir>
#include <QComboBox>
#include <QDebug>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

NVRVariableViewer::NVRVariableViewer(QWidget* parent)
    : QDialog(parent)
{
    setupUI();
    // Closing deletes the dialog, so it has to be created with new, and a plain pointer to it is
    // invalid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}

NVRVariableViewer::~NVRVariableViewer() = default;

// Builds the widgets first and connects them last. The table owns the model and the dialog owns
// the table, so both go with the dialog.
void NVRVariableViewer::setupUI()
{
    setWindowTitle(tr("Variable Viewer - Nuvrel"));
    setMinimumSize(600, 400);
    resize(800, 600);
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(8, 8, 8, 8);
    m_mainLayout->setSpacing(8);
    m_splitter = new QSplitter(Qt::Vertical, this);

    m_infoGroup = new QGroupBox(tr("Variable Information"), m_splitter);
    m_infoGroup->setMaximumHeight(120);
    auto* grid = new QGridLayout(m_infoGroup);
    m_nameLabel = new QLabel(QStringLiteral("-"), m_infoGroup);
    m_nameLabel->setStyleSheet(QStringLiteral("color: #0066cc;"));
    m_typeLabel = new QLabel(QStringLiteral("-"), m_infoGroup);
    m_sizeLabel = new QLabel(QStringLiteral("-"), m_infoGroup);
    m_memoryLabel = new QLabel(QStringLiteral("-"), m_infoGroup);
    m_formatCombo = new QComboBox(m_infoGroup);
    // The index of an entry is cast to DisplayFormat below, so the entries must stay in the order
    // of that enum.
    m_formatCombo->addItems({tr("Short"), tr("Long"), tr("Short E"), tr("Long E"), tr("Bank"), tr("Hex")});
    grid->addWidget(new QLabel(tr("Name:"), m_infoGroup), 0, 0);
    grid->addWidget(m_nameLabel, 0, 1);
    grid->addWidget(new QLabel(tr("Type:"), m_infoGroup), 0, 2);
    grid->addWidget(m_typeLabel, 0, 3);
    grid->addWidget(new QLabel(tr("Size:"), m_infoGroup), 1, 0);
    grid->addWidget(m_sizeLabel, 1, 1);
    grid->addWidget(new QLabel(tr("Memory:"), m_infoGroup), 1, 2);
    grid->addWidget(m_memoryLabel, 1, 3);
    grid->addWidget(new QLabel(tr("Format:"), m_infoGroup), 2, 0);
    grid->addWidget(m_formatCombo, 2, 1, 1, 2);
    grid->setColumnStretch(4, 1);

    m_dataGroup = new QGroupBox(tr("Data Content"), m_splitter);
    auto* dataLayout = new QVBoxLayout(m_dataGroup);
    m_table = new QTableView(m_dataGroup);
    m_model = new NVRVariableViewerModel(m_table);
    m_table->setModel(m_model);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Column widths are measured on the first rows only, not on every cell.
    m_table->horizontalHeader()->setResizeContentsPrecision(50);
    m_table->setStyleSheet(QStringLiteral(
        "QTableView {    gridline-color: #d0d0d0;    background-color: #ffffff;"
        "    alternate-background-color: #f8f8f8;}QTableView::item {    padding: 4px 8px;    border: none;}"
        "QTableView::item:selected {    background-color: #3399ff;    color: white;}"
        "QHeaderView::section {    background-color: #e8e8e8;    border: 1px solid #c0c0c0;"
        "    padding: 4px 8px;    font-weight: bold;}"));
    m_textView = new QPlainTextEdit(m_dataGroup);
    m_textView->setReadOnly(true);
    m_textView->hide();
    m_noticeLabel = new QLabel(m_dataGroup);
    m_noticeLabel->setStyleSheet(QStringLiteral("color: #cc6600;"));
    m_noticeLabel->hide();
    dataLayout->addWidget(m_table);
    dataLayout->addWidget(m_textView);
    dataLayout->addWidget(m_noticeLabel);
    // Extra height goes to the data group; the information group keeps its size.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_mainLayout->addWidget(m_splitter);

    auto* buttons = new QHBoxLayout;
    m_exportButton = new QPushButton(tr("Export Data"), this);
    m_exportButton->setToolTip(tr("Export to CSV file or copy to clipboard"));
    m_refreshButton = new QPushButton(tr("Refresh"), this);
    m_refreshButton->setToolTip(tr("Refresh display"));
    m_closeButton = new QPushButton(tr("Close"), this);
    buttons->addWidget(m_exportButton);
    buttons->addWidget(m_refreshButton);
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    m_mainLayout->addLayout(buttons);

    // Connected only after the entries were added: filling an empty combo box moves its index to
    // 0, and the signal would have called updateDisplay() before the model and the text view
    // existed.
    connect(m_formatCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { setDisplayFormat(static_cast<DisplayFormat>(index)); });
    // Despite its name, onCellChanged() serves refused edits; accepted ones go to onCellEdited().
    connect(m_model, &NVRVariableViewerModel::editRefused, this, &NVRVariableViewer::onCellChanged);
    connect(m_model, &NVRVariableViewerModel::cellEdited, this, &NVRVariableViewer::onCellEdited);
    connect(m_exportButton, &QPushButton::clicked, this, &NVRVariableViewer::onExportData);
    connect(m_refreshButton, &QPushButton::clicked, this, &NVRVariableViewer::onRefreshView);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
}

QString NVRVariableViewer::typeText() const { return m_typeLabel->text(); }
QString NVRVariableViewer::sizeText() const { return m_sizeLabel->text(); }
QString NVRVariableViewer::memoryText() const { return m_memoryLabel->text(); }
// Asks isHidden() and not isVisible(), so a notice is reported even while the dialog itself has
// not been shown.
QString NVRVariableViewer::noticeText() const { return m_noticeLabel->isHidden() ? QString() : m_noticeLabel->text(); }

// Counts 8 bytes an element: 100×100 gives 80000 / 1024 = 78.125, shown as "78.1 KB". The long
// long parameters keep the product of two large int dimensions from overflowing.
static QString kilobytes(long long rows, long long cols)
{
    return QStringLiteral("%1 KB").arg(QString::number(static_cast<double>(rows * cols * 8) / 1024.0, 'f', 1));
}

// Loads before showing, so the window does not appear with the former content. loadVariable()
// alone fills the viewer without bringing it up.
void NVRVariableViewer::setVariable(const WorkspaceVariable& variable)
{
    loadVariable(variable);
    show();
    raise();
    activateWindow();
}

// Fills the upper part from the type number and then draws the content. A number outside 0 to 6
// reads "unknown", leaves size and memory blank unless the data is a function handle, and draws no
// content.
void NVRVariableViewer::loadVariable(const WorkspaceVariable& variable)
{
    m_variable = variable;
    setWindowTitle(tr("Variable Viewer - %1").arg(variable.name));
    m_nameLabel->setText(variable.name);
    static const char* const types[] = {"double", "int32", "char", "double matrix", "logical", "complex", "struct"};
    // The range test comes first because the type number is the index into the table of names.
    m_typeLabel->setText(variable.type >= 0 && variable.type <= 6 ? QString::fromLatin1(types[variable.type])
                                                                  : QStringLiteral("unknown"));
    QString size;
    QString memory;
    NVRMatrixDouble m;
    switch (variable.type) {
    case 0: case 1: case 4:
        size = QStringLiteral("1×1");
        memory = QStringLiteral("8 bytes");
        break;
    case 2: {
        // A compact text is ASCII: as many UTF-8 bytes as characters.
        const qsizetype n = CompactText::length(variable.data);
        const bool compact = CompactText::of(variable.data);
        size = QStringLiteral("1×%1").arg(compact ? n : variable.data.toString().size());
        // Other texts are measured in two ways: "né" has 2 characters but 3 UTF-8 bytes, so it
        // reads 1×2 and "3 bytes".
        memory = QStringLiteral("%1 bytes").arg(compact ? n : variable.data.toString().toUtf8().size());
        break;
    }
    case 3:
        // Data that can be turned into a matrix gives its own dimensions; otherwise the rows and
        // columns recorded with the variable are used.
        if (VariantValues::toMatrix(variable.data, &m)) {
            size = QStringLiteral("%1×%2").arg(m.rows()).arg(m.cols());
            memory = kilobytes(m.rows(), m.cols());
        } else {
            size = QStringLiteral("%1×%2").arg(variable.rows).arg(variable.cols);
            memory = kilobytes(variable.rows, variable.cols);
        }
        break;
    case 5:
        size = QStringLiteral("1×1");
        memory = QStringLiteral("16 bytes");
        break;
    case 6: {
        const int n = variable.data.toMap().size();
        size = n < 1 ? QStringLiteral("0 fields")
                     : QStringLiteral("%1 field%2").arg(n).arg(n >= 2 ? QStringLiteral("s") : QString());
        memory = QStringLiteral("-");
        break;
    }
    default:
        break;
    }
    // Comes after the switch because it replaces what was set there: a handle may arrive with the
    // struct type and would otherwise be listed by its field count.
    if (const QString handle = functionHandleText(variable.data); !handle.isEmpty()) {
        m_typeLabel->setText(QStringLiteral("function_handle"));
        size = QStringLiteral("1×1");
        memory = QStringLiteral("%1 bytes").arg(handle.toUtf8().size());
    }
    m_sizeLabel->setText(size);
    m_memoryLabel->setText(memory);
    updateDisplay();
}

// Texts of scalars and short vectors are made when they are shown, so a new format needs the whole
// display built again. This also hides a notice left from an earlier edit.
void NVRVariableViewer::setDisplayFormat(DisplayFormat format)
{
    m_format = format;
    updateDisplay();
}

QString NVRVariableViewer::cellText(int row, int column) const
{
    return m_model->text(row, column);
}

// Bound to a store, the variable is read from it again; otherwise the copy held here is redrawn,
// with the edits it has taken.
void NVRVariableViewer::onRefreshView()
{
    if (m_store)
        reloadFromStore();
    else
        updateDisplay();
}

// Only a number goes into a matrix cell; the cell keeps its value otherwise.
void NVRVariableViewer::onCellChanged(int row, int column)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
    // A detached viewer leaves its notice as it is.
    if (m_detached)
        return;
    // Rows in the model's matrix mean that the table shows numbers and the input was not one.
    // Without them the table shows texts from displayScalar() or displayStringMatrix(), where an
    // edit has nowhere to go.
    showNotice(m_model->matrix().rows() > 0
                   ? tr("A cell of '%1' takes a number.").arg(m_variable.name)
                   : tr("Edits are not kept: this viewer shows a copy of '%1'. "
                        "Change the variable in the command window.").arg(m_variable.name));
}

// Unbound, the copy shown follows the edit and the owner is told; bound,
// the store already holds it.
void NVRVariableViewer::onCellEdited(int row, int column, double value)
{
    // Takes the whole matrix back from the model; without this the next updateDisplay(), for
    // instance after a change of format, would draw the old value again.
    if (!m_store)
        m_variable.data = QVariant::fromValue(m_model->matrix());
    // An accepted edit makes the notice about an earlier refused one out of date.
    m_noticeLabel->hide();
    Q_EMIT matrixCellEdited(m_variable.name, row, column, value);
}

void NVRVariableViewer::showNotice(const QString& text)
{
    m_noticeLabel->setText(text);
    m_noticeLabel->show();
}

namespace {

// Characters of the longest line of `text`.
qsizetype longestLine(const QString& text)
{
    qsizetype longest = 0;
    qsizetype start = 0;
    // The test is <= so that an empty text, or the empty piece after a final line feed, still gets
    // its turn. For "ab\nabcd" the pieces measure 2 and 4, then start becomes 8, past the size of
    // 7, and the loop ends with 4.
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return longest;
}

} // namespace

// Wrapping a line costs time that grows with the square of its length (a
// line of 2^20 characters took minutes to show): a long line scrolls
// sideways instead, laid out once.
void NVRVariableViewer::showText(const QString& text)
{
    constexpr qsizetype kLongestWrapped = 10000;
    m_table->hide();
    // The wrap mode is set before the text goes in; the other way round a long line would first be
    // laid out under the old mode. A line of exactly 10000 characters still wraps.
    m_textView->setLineWrapMode(longestLine(text) > kLongestWrapped ? QPlainTextEdit::NoWrap
                                                                    : QPlainTextEdit::WidgetWidth);
    m_textView->show();
    m_textView->setPlainText(text);
}

void NVRVariableViewer::showTable()
{
    m_textView->hide();
    m_table->show();
}

// Measuring every column of a wide matrix would format a cell of each:
// past MaxTableCols the widest of the first, middle and last columns serves
// all.
void NVRVariableViewer::fitColumns(int minWidth, int maxWidth)
{
    const int columns = m_model->columnCount();
    if (columns > MaxTableCols) {
        // Starting from minWidth gives the lower bound, and std::min below the upper one. With
        // limits 80 and 150, measured widths of 60, 95 and 130 make every column 130, while a
        // widest of 200 is cut to 150.
        int widest = minWidth;
        for (int c : {0, columns / 2, columns - 1}) {
            m_table->resizeColumnToContents(c);
            widest = std::max(widest, m_table->columnWidth(c));
        }
        m_table->horizontalHeader()->setDefaultSectionSize(std::min(widest, maxWidth));
        for (int c : {0, columns / 2, columns - 1})
            m_table->setColumnWidth(c, std::min(widest, maxWidth));
        return;
    }
    m_table->resizeColumnsToContents();
    // Here each column keeps its own width within the limits: for 80 and 150, a width of 40
    // becomes 80 and one of 170 becomes 150.
    for (int c = 0; c < columns; ++c)
        m_table->setColumnWidth(c, std::clamp(m_table->columnWidth(c), minWidth, maxWidth));
}

// Empties both views and hides the notice before it draws, so nothing of the former variable
// stays, even when the type is unknown and no view is filled.
void NVRVariableViewer::updateDisplay()
{
    m_model->clear();
    m_textView->clear();
    m_noticeLabel->hide();
    NVRMatrixDouble m;
    switch (m_variable.type) {
    case 2:
        showText(m_variable.data.toString());
        break;
    case 3:
        // Matrix data that cannot be converted is taken as text and split into cells by the
        // recorded dimensions.
        if (VariantValues::toMatrix(m_variable.data, &m))
            displayMatrix(m);
        else
            displayStringMatrix(m_variable.data.toString(), m_variable.rows, m_variable.cols);
        break;
    case 6: {
        // Tested before the fields are listed, so a handle shows its text and not the inside of a
        // struct.
        if (const QString handle = functionHandleText(m_variable.data); !handle.isEmpty()) {
            showText(handle);
            break;
        }
        const QVariantMap map = m_variable.data.toMap();
        QString text = QStringLiteral("struct (%1 fields)\n\n").arg(map.size());
        formatStruct(map, text, 0, 8);
        showText(text);
        break;
    }
    case 0: case 1: case 4: case 5:
        displayScalar();
        break;
    default:
        break;
    }
    // Has to come last, and on every redraw, because the steps above reset the views and the
    // notice.
    if (m_detached)
        markDetached();
}

// Only a double goes through formatValue(); an int32 is printed with all its digits whatever the
// format.
void NVRVariableViewer::displayScalar()
{
    showTable();
    QString text;
    switch (m_variable.type) {
    case 0: text = formatValue(m_variable.data.toDouble()); break;
    case 1: text = QString::number(m_variable.data.toLongLong()); break;
    case 4: text = m_variable.data.toBool() ? QStringLiteral("true") : QStringLiteral("false"); break;
    case 5: text = QStringLiteral("<complex>"); break;
    default: text = m_variable.data.toString(); break;
    }
    m_model->showTexts({{text}}, 1, 1, Qt::AlignCenter);
    m_table->resizeColumnToContents(0);
}

// Chooses among three forms: a message for an empty matrix, a numbered list for a vector of up to
// 10000 elements, and the table for the rest. A vector of 10001 elements thus goes to the table,
// and only there can cells be edited.
void NVRVariableViewer::displayMatrix(const NVRMatrixDouble& m)
{
    const int r = m.rows();
    const int c = m.cols();
    if (r == 0 || c == 0) {
        showText(tr("Empty matrix %1×%2\n\n").arg(r).arg(c) + tr("This matrix has no elements to display."));
        return;
    }
    if ((r == 1 || c == 1) && static_cast<long long>(r) * c <= 10000) {
        QString text = tr("Vector %1×%2:\n\n").arg(r).arg(c);
        // A 1×1 matrix has one column and so takes the column branch below.
        if (c != 1) {
            for (int i = 0; i < c; ++i) {
                // Starts a new line before every fifth element except the first: 12 elements give
                // lines of 5, 5 and 2. The printed index counts from 1, so "(1)" is m(0, 0).
                if (i > 0 && i % 5 == 0)
                    text += QLatin1Char('\n');
                text += QStringLiteral("  (%1) %2\t").arg(i + 1).arg(formatValue(m(0, i)));
            }
            text += QLatin1Char('\n');
        } else {
            for (int i = 0; i < r; ++i)
                text += QStringLiteral("  (%1)  %2\n").arg(i + 1, 4).arg(formatValue(m(i, 0)));
        }
        showText(text);
        return;
    }
    showTable();
    // The model gets the numbers and a formatter instead of finished texts, so cells can be
    // formatted as they are needed. The lambda holds this viewer, which outlives the model.
    m_model->showMatrix(m, [this](double x) { return formatValue(x); }, Qt::AlignRight | Qt::AlignVCenter);
    fitColumns(80, 150);
    // The table may still be scrolled down from the matrix shown before.
    m_table->scrollToTop();
}

// Handles matrices that are held as text. From 1 to 20 rows and columns it fills a table; beyond
// that, or with a dimension below 1, it shows a note and the start of the raw text.
void NVRVariableViewer::displayStringMatrix(const QString& text, int rows, int cols)
{
    qCDebug(lcUi) << "======== displayStringMatrix START ========";
    qCDebug(lcUi) << "Input string:" << text << "String length:" << text.size() << "Expected size:" << rows << "x"
             << cols;
    if (rows >= 1 && rows <= 20 && cols >= 1 && cols <= 20) {
        showTable();
        m_model->showTexts(parseMatrixString(text, rows, cols), rows, cols, Qt::AlignCenter);
        fitColumns(60, 120);
        qCDebug(lcUi) << "displayStringMatrix: Successfully displayed" << rows << "x" << cols << "matrix in table";
        return;
    }
    QString out = tr("Matrix/Array Data (%1×%2)\n\n").arg(rows).arg(cols);
    // 21×3 gets the note on size; 0×5 gets the other one, since neither dimension is above 20.
    if (rows > 20 || cols > 20)
        out += tr("Note: Matrix too large for table display.\n");
    else
        out += tr("Note: This variable was created in Python.\n") + tr("Unable to parse matrix data for table display.\n");
    out += tr("\nRaw Data Preview:\n");
    // A text of 501 characters shows its first 500 and "..."; one of 500 is shown whole.
    out += text.size() > 500 ? text.left(500) + QStringLiteral("...") : text;
    showText(out);
}

// Suggests the variable's name with .csv in the current folder, then leaves the writing to
// exportDataTo() and reports how it went.
void NVRVariableViewer::onExportData()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export Variable Data"),
                                                      QDir::current().filePath(QStringLiteral("%1.csv").arg(m_variable.name)),
                                                      tr("CSV Files (*.csv);;Text Files (*.txt);;All Files (*)"));
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty())
        return;
    // Starts as false, so success is announced only when exportDataTo() has set it; an export that
    // returns true without doing so gets the warning.
    bool complete = false;
    QString error;
    if (!exportDataTo(path, &complete, &error)) {
        QMessageBox::critical(this, tr("Export Error"), error);
        return;
    }
    if (complete)
        QMessageBox::information(this, tr("Export Successful"), tr("Variable data exported to:\n%1").arg(path));
    else
        QMessageBox::warning(this, tr("Export Warning"), tr("Data exported but may be incomplete."));
}
