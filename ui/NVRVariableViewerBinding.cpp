// The viewer bound to its workspace variable: following changes of the
// variable and writing edited cells into the store.
#include "ui/NVRVariableViewer.h"

#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "ui/NVRVariableViewerModel.h"

#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The same elements, bit for bit where they are numbers (NaN equals NaN):
// a value rebuilt unchanged is no change.
bool sameElements(const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    if (a.sharesElementsWith(b))
        return true;
    if (a.rows() != b.rows() || a.cols() != b.cols() || a.shape() != b.shape())
        return false;
    const double* x = a.eigen().data();
    const double* y = b.eigen().data();
    for (long long i = 0, n = a.numel(); i < n; ++i)
        if (!(x[i] == y[i] || (std::isnan(x[i]) && std::isnan(y[i]))))
            return false;
    return true;
}

} // namespace

void NVRVariableViewer::bindTo(WorkspaceStore* store, const QString& name)
{
    if (!store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    m_detached = false;
    m_model->setCellWriter([this](int row, int column, double value) { return writeCell(row, column, value); });
    connect(store, &WorkspaceStore::variableChanged, this, &NVRVariableViewer::onStoreChanged);
    connect(store, &WorkspaceStore::variableAdded, this, &NVRVariableViewer::onStoreChanged);
    connect(store, &WorkspaceStore::variableRemoved, this, &NVRVariableViewer::onStoreRemoved);
    connect(store, &WorkspaceStore::cleared, this, &NVRVariableViewer::onStoreCleared);
    if (store->hasVariable(name)) {
        setVariable(store->getVariable(name));
    } else {
        WorkspaceVariable missing;
        missing.name = name;
        setVariable(missing);
        markDetached();
    }
}

void NVRVariableViewer::onStoreChanged(const QString& name)
{
    if (name == m_variable.name && !m_writing)
        reloadFromStore();
}

void NVRVariableViewer::onStoreRemoved(const QString& name)
{
    if (name == m_variable.name && m_store && !m_store->hasVariable(name))
        markDetached();
}

void NVRVariableViewer::onStoreCleared()
{
    if (m_store && !m_store->hasVariable(m_variable.name))
        markDetached();
}

// The new value in place of the old; a matrix of the same shape keeps the
// cell the user was at and the part of it on screen.
void NVRVariableViewer::reloadFromStore()
{
    if (!m_store || !m_store->hasVariable(m_variable.name)) {
        markDetached();
        return;
    }
    const WorkspaceVariable now = m_store->getVariable(m_variable.name);
    const int rows = m_model->rowCount();
    const int cols = m_model->columnCount();
    const QModelIndex current = m_table->currentIndex();
    const int across = m_table->horizontalScrollBar()->value();
    const int down = m_table->verticalScrollBar()->value();
    m_detached = false;
    m_model->setReadOnly(false);
    setWindowTitle(tr("Variable Viewer - %1").arg(m_variable.name));
    loadVariable(now);
    if (m_model->rowCount() == rows && m_model->columnCount() == cols && rows > 0 && !m_table->isHidden()) {
        if (current.isValid())
            m_table->setCurrentIndex(m_model->index(current.row(), current.column()));
        m_table->horizontalScrollBar()->setValue(across);
        m_table->verticalScrollBar()->setValue(down);
    }
}

void NVRVariableViewer::markDetached()
{
    m_detached = true;
    m_model->setReadOnly(true);
    setWindowTitle(tr("Variable Viewer - %1 (no longer in the workspace)").arg(m_variable.name));
    showNotice(tr("'%1' no longer exists in the workspace: this is its last value, and it cannot be edited.")
                   .arg(m_variable.name));
}

bool NVRVariableViewer::refuseEdit(const QString& why)
{
    showNotice(why);
    return false;
}

// An edit reaches the store only onto the value the viewer shows; it keeps
// the variable's class (a logical cell takes 0 or 1, an int32 cell a whole
// number, rounded and saturated as the language converts).
bool NVRVariableViewer::writeCell(int row, int column, double value)
{
    const QString name = m_variable.name;
    if (!m_store)
        return refuseEdit(tr("The edit of '%1' was not kept: its workspace is gone.").arg(name));
    if (m_store->isQuiet())
        return refuseEdit(tr("The edit of '%1' was not kept: a command is running. "
                             "Edit again when it has finished.").arg(name));
    if (!m_store->hasVariable(name)) {
        markDetached();
        return false;
    }
    const WorkspaceVariable now = m_store->getVariable(name);
    NVRMatrixDouble shown;
    NVRMatrixDouble current;
    if (!VariantValues::toMatrix(m_variable.data, &shown) || !VariantValues::toMatrix(now.data, &current)
        || !sameElements(shown, current) || row >= current.rows() || column >= current.cols()) {
        // Shown again from the store once the edit has ended.
        QMetaObject::invokeMethod(this, [this] { reloadFromStore(); }, Qt::QueuedConnection);
        return refuseEdit(tr("The edit of '%1' was not kept: the variable changed in the workspace. "
                             "Its value now is shown.").arg(name));
    }
    const bool logical = current.isLogical();
    const bool int32 = current.isInt32();
    if (logical && std::isnan(value))
        return refuseEdit(tr("The edit of '%1' was not kept: a logical value cannot be NaN.").arg(name));
    if (logical)
        value = value != 0.0 ? 1.0 : 0.0;
    else if (int32)
        value = std::isnan(value) ? 0.0
                                  : std::clamp(std::round(value), double(std::numeric_limits<qint32>::min()),
                                               double(std::numeric_limits<qint32>::max()));
    current(row, column) = value;
    current.setLogical(logical);
    current.setInt32(int32);
    Q_EMIT writingOwnEdit(name);
    m_writing = true;
    m_store->setVariable(name, now.type, QVariant::fromValue(current), now.displayText);
    m_writing = false;
    m_variable = m_store->getVariable(name);
    m_model->replaceMatrix(current);
    return true;
}
