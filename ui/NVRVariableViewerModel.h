#pragma once
#include "core/NVRMatrixDouble.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <functional>

// The cells of the variable viewer's table. A matrix is held as a value and
// a cell is formatted only when the view asks for it, so opening a large
// matrix formats what is on screen.
// Fixed texts (a scalar, a matrix received as text) are held as they are.
// A matrix cell takes a typed number; with a cell writer set the number is
// kept only when the writer takes it (the viewer writes it into the
// workspace first). Other edits, and texts that are no number, are refused.
class NVRVariableViewerModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using Formatter = std::function<QString(double)>;
    // Keeps an edited number (and gives the model its new matrix through
    // replaceMatrix) or refuses it, saying why itself.
    using CellWriter = std::function<bool(int row, int column, double value)>;

    explicit NVRVariableViewerModel(QObject* parent = nullptr);

    void showMatrix(const NVRMatrixDouble& matrix, Formatter formatter, Qt::Alignment alignment);
    void showTexts(const QList<QStringList>& cells, int rows, int cols, Qt::Alignment alignment);
    void clear();
    // New number texts for every cell (the display format changed).
    void setFormatter(Formatter formatter);
    void setCellWriter(CellWriter writer) { m_writer = std::move(writer); }
    // The matrix after a written edit: the same shape, the view kept.
    void replaceMatrix(const NVRMatrixDouble& matrix);
    // No cell opens for editing.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }

    QString text(int row, int column) const;
    const NVRMatrixDouble& matrix() const { return m_matrix; }
    // Number of cells formatted so far, for checking that only asked-for
    // cells are formatted.
    long long formattedCells() const { return m_formatted; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // An edit of the cell was refused; the cell keeps its value.
    void editRefused(int row, int column);
    // A matrix cell now holds value.
    void cellEdited(int row, int column, double value);

private:
    NVRMatrixDouble m_matrix;
    bool m_hasMatrix = false;
    Formatter m_formatter;
    CellWriter m_writer;
    bool m_readOnly = false;
    QList<QStringList> m_texts;
    int m_rows = 0;
    int m_cols = 0;
    Qt::Alignment m_alignment = Qt::AlignRight | Qt::AlignVCenter;
    mutable long long m_formatted = 0;
};
