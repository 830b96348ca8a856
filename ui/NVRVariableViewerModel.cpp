#include "ui/NVRVariableViewerModel.h"

NVRVariableViewerModel::NVRVariableViewerModel(QObject* parent) : QAbstractTableModel(parent) {}

void NVRVariableViewerModel::showMatrix(const NVRMatrixDouble& matrix, Formatter formatter,
                                        Qt::Alignment alignment)
{
    beginResetModel();
    m_matrix = matrix;
    m_hasMatrix = true;
    m_formatter = std::move(formatter);
    m_texts.clear();
    m_rows = matrix.rows();
    m_cols = matrix.cols();
    m_alignment = alignment;
    endResetModel();
}

void NVRVariableViewerModel::showTexts(const QList<QStringList>& cells, int rows, int cols,
                                       Qt::Alignment alignment)
{
    beginResetModel();
    m_matrix = NVRMatrixDouble();
    m_hasMatrix = false;
    m_texts = cells;
    m_rows = rows;
    m_cols = cols;
    m_alignment = alignment;
    endResetModel();
}

void NVRVariableViewerModel::clear()
{
    showTexts({}, 0, 0, m_alignment);
}

void NVRVariableViewerModel::setFormatter(Formatter formatter)
{
    m_formatter = std::move(formatter);
    if (m_hasMatrix && m_rows > 0 && m_cols > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1), {Qt::DisplayRole});
}

void NVRVariableViewerModel::replaceMatrix(const NVRMatrixDouble& matrix)
{
    if (!m_hasMatrix || matrix.rows() != m_rows || matrix.cols() != m_cols)
        return;
    m_matrix = matrix;
}

QString NVRVariableViewerModel::text(int row, int column) const
{
    if (row < 0 || column < 0 || row >= m_rows || column >= m_cols)
        return QString();
    if (!m_hasMatrix)
        return m_texts.value(row).value(column);
    ++m_formatted;
    return m_formatter ? m_formatter(m_matrix(row, column)) : QString::number(m_matrix(row, column));
}

int NVRVariableViewerModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int NVRVariableViewerModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant NVRVariableViewerModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_alignment);
    default:
        return QVariant();
    }
}

QVariant NVRVariableViewerModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    return QString::number(section + 1);
}

Qt::ItemFlags NVRVariableViewerModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return m_readOnly ? flags : flags | Qt::ItemIsEditable;
}

bool NVRVariableViewerModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    if (!m_hasMatrix || !ok || m_readOnly) {
        Q_EMIT editRefused(index.row(), index.column());
        return false;
    }
    if (!m_writer)
        m_matrix(index.row(), index.column()) = number;
    else if (!m_writer(index.row(), index.column(), number))
        return false;
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    Q_EMIT cellEdited(index.row(), index.column(), number);
    return true;
}
