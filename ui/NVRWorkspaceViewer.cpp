#include "ui/NVRWorkspaceViewer.h"

#include "core/WorkspaceStore.h"
#include "ui/WorkspaceContextMenu.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QDebug>
#include <QFileDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace {

// Whether the class cell is drawn in `color` (invalid: the view's own).
bool hasForeground(const QTreeWidgetItem& row, const QColor& color)
{
    const QVariant now = row.data(1, Qt::ForegroundRole);
    if (!color.isValid())
        return !now.isValid();
    if (now.metaType() != QMetaType::fromType<QBrush>())
        return false;
    const auto* brush = static_cast<const QBrush*>(now.constData());
    return brush->style() == Qt::SolidPattern && brush->color() == color;
}

} // namespace

NVRWorkspaceViewer::NVRWorkspaceViewer(QWidget* parent)
    : NVRWorkspaceViewer(nullptr, parent)
{
}

NVRWorkspaceViewer::NVRWorkspaceViewer(WorkspaceStore* store, QWidget* parent)
    : QWidget(parent)
{
    setupUI();
    if (!store) {
        m_ownStore = new WorkspaceStore(this);
        store = m_ownStore;
    }
    m_store = store;
    connectStore();
    refreshDisplay();
}

NVRWorkspaceViewer::~NVRWorkspaceViewer()
{
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
}

WorkspaceStore* NVRWorkspaceViewer::store() const
{
    return m_store;
}

void NVRWorkspaceViewer::setStore(WorkspaceStore* store)
{
    if (!store)
        store = m_ownStore ? m_ownStore : (m_ownStore = new WorkspaceStore(this));
    if (store == m_store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    connectStore();
    refreshDisplay();
    Q_EMIT storeChanged(store);
}

void NVRWorkspaceViewer::connectStore()
{
    connect(m_store, &WorkspaceStore::variableAdded, this, &NVRWorkspaceViewer::markRow);
    connect(m_store, &WorkspaceStore::variableChanged, this, &NVRWorkspaceViewer::markRow);
    connect(m_store, &WorkspaceStore::variableRemoved, this, &NVRWorkspaceViewer::markRow);
    connect(m_store, &WorkspaceStore::cleared, this, &NVRWorkspaceViewer::onStoreCleared);
    connect(m_store, &WorkspaceStore::variableOverwritten, this, &NVRWorkspaceViewer::variableOverwritten);
}

void NVRWorkspaceViewer::retranslateUi()
{
    m_variableTree->setHeaderLabels({tr("Name"), tr("Type"), tr("Size"), tr("Value")});
    m_refreshButton->setText(tr("Refresh"));
    m_exportButton->setText(tr("Export"));
    m_clearButton->setText(tr("Clear"));
    m_refreshButton->setToolTip(tr("Refresh workspace display"));
    m_exportButton->setToolTip(tr("Export selected variable to file"));
    m_clearButton->setToolTip(tr("Clear all variables"));
    m_shownCount = -1;
    updateInfoLabel();
}

void NVRWorkspaceViewer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_clearButton)
        retranslateUi();
    QWidget::changeEvent(event);
}

void NVRWorkspaceViewer::setupUI()
{
    // Every turn of the event loop, and every processEvents a long line
    // makes to hear Ctrl+C, passes here before it paints or waits: no timer
    // is started for each write.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread())) {
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { applyPendingRows(); });
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { applyPendingRows(); });
    }
    // Rows held back by a quiet update look again after a while even when
    // nothing else wakes the loop.
    m_pendingTimer = new QTimer(this);
    m_pendingTimer->setSingleShot(true);
    m_pendingTimer->setInterval(kQuietRetryMs);
    connect(m_pendingTimer, &QTimer::timeout, this, [this] { applyPendingRows(); });

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(4, 4, 4, 4);
    m_mainLayout->setSpacing(4);

    m_infoLabel = new QLabel(this);
    m_infoLabel->setStyleSheet(QStringLiteral("color: #333;"));
    m_mainLayout->addWidget(m_infoLabel);

    m_variableTree = new QTreeWidget(this);
    m_variableTree->setAlternatingRowColors(true);
    m_variableTree->setRootIsDecorated(false);
    m_variableTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_variableTree->header()->setStretchLastSection(true);
    m_variableTree->header()->resizeSection(0, 80);
    m_variableTree->header()->resizeSection(1, 60);
    m_variableTree->header()->resizeSection(2, 50);
    m_mainLayout->addWidget(m_variableTree, 1);
    m_contextMenu = new WorkspaceContextMenu(this, m_variableTree);

    auto* buttons = new QHBoxLayout;
    m_refreshButton = new QPushButton(this);
    m_exportButton = new QPushButton(this);
    m_clearButton = new QPushButton(this);
    buttons->addWidget(m_refreshButton);
    buttons->addWidget(m_exportButton);
    buttons->addWidget(m_clearButton);
    buttons->addStretch();
    m_mainLayout->addLayout(buttons);

    connect(m_variableTree, &QTreeWidget::itemDoubleClicked, this, &NVRWorkspaceViewer::onItemDoubleClicked);
    connect(m_variableTree, &QTreeWidget::itemSelectionChanged, this, &NVRWorkspaceViewer::onSelectionChanged);
    connect(m_clearButton, &QPushButton::clicked, this, &NVRWorkspaceViewer::onClearWorkspace);
    connect(m_refreshButton, &QPushButton::clicked, this, &NVRWorkspaceViewer::onRefreshWorkspace);
    connect(m_exportButton, &QPushButton::clicked, this, &NVRWorkspaceViewer::onExportVariable);
    retranslateUi();
}

// --- store API -------------------------------------------------------------

void NVRWorkspaceViewer::addVariable(const QString& name, ValueType type, const NvrValue& value,
                                     const QString& displayText)
{
    m_store->addVariable(name, type, value, displayText);
}

void NVRWorkspaceViewer::setVariable(const QString& name, ValueType type, const QVariant& data,
                                     const QString& displayText)
{
    m_store->setVariable(name, type, data, displayText);
}

void NVRWorkspaceViewer::addScalarVariable(const QString& name, double value)
{
    m_store->addScalarVariable(name, value);
}

void NVRWorkspaceViewer::addBooleanVariable(const QString& name, bool value)
{
    m_store->addBooleanVariable(name, value);
}

void NVRWorkspaceViewer::addMatrixVariable(const QString& name, const NVRMatrixDouble& matrix)
{
    m_store->addMatrixVariable(name, matrix);
}

void NVRWorkspaceViewer::addStringVariable(const QString& name, const QString& text)
{
    m_store->addStringVariable(name, text);
}

WorkspaceVariable NVRWorkspaceViewer::getVariable(const QString& name) const
{
    return m_store->getVariable(name);
}

bool NVRWorkspaceViewer::hasVariable(const QString& name) const
{
    return m_store->hasVariable(name);
}

QStringList NVRWorkspaceViewer::getVariableNames() const
{
    return m_store->getVariableNames();
}

void NVRWorkspaceViewer::removeVariable(const QString& name)
{
    m_store->removeVariable(name);
}

void NVRWorkspaceViewer::clearVariables()
{
    m_store->clearVariables();
}

void NVRWorkspaceViewer::setVariableDimensions(const QString& name, int rows, int cols)
{
    m_store->setVariableDimensions(name, rows, cols);
}

// --- rows --------------------------------------------------------------------

QString NVRWorkspaceViewer::infoText() const
{
    applyPendingRows();
    return m_infoLabel->text();
}

QTreeWidgetItem* NVRWorkspaceViewer::itemFor(const QString& name) const
{
    applyPendingRows();
    return m_items.value(name, nullptr);
}

void NVRWorkspaceViewer::markRow(const QString& name)
{
    if (m_pending.size() < kPendingListed) {
        if (m_pending.contains(name))
            return;
    } else {
        if (m_pendingSet.isEmpty())
            m_pendingSet = QSet<QString>(m_pending.cbegin(), m_pending.cend());
        const qsizetype before = m_pendingSet.size();
        m_pendingSet.insert(name);
        if (m_pendingSet.size() == before)
            return;
    }
    m_pending.append(name);
}

void NVRWorkspaceViewer::applyPendingRows() const
{
    if (m_pending.isEmpty())
        return;
    auto* self = const_cast<NVRWorkspaceViewer*>(this);
    // A quiet store is mid-update (a solver's parameters bound in place,
    // put back before the update ends): what it holds now is not what the
    // user has, and a value put back is not announced again. The rows wait.
    if (m_store && m_store->isQuiet()) {
        if (!m_pendingTimer->isActive())
            self->m_pendingTimer->start();
        return;
    }
    const QStringList names = std::exchange(m_pending, {});
    m_pendingSet.clear();
    if (m_pendingTimer->isActive())
        self->m_pendingTimer->stop();
    for (const QString& name : std::as_const(names))
        self->applyRow(name);
    self->updateInfoLabel();
}

// A row reads the stored record itself, never a copy of its value.
void NVRWorkspaceViewer::applyRow(const QString& name)
{
    static const QMap<QString, WorkspaceVariable> none;
    const QMap<QString, WorkspaceVariable>& vars = m_store ? m_store->variables() : none;
    const auto record = vars.constFind(name);
    QTreeWidgetItem* row = m_items.value(name, nullptr);
    if (record == vars.cend())
        delete m_items.take(name);
    else if (row)
        updateRow(name, row, record.value());
    else
        insertRow(name, record.value());
}

void NVRWorkspaceViewer::updateInfoLabel()
{
    const int n = m_store ? m_store->count() : 0;
    if (n == m_shownCount)
        return;
    m_shownCount = n;
    if (n > 0)
        m_infoLabel->setText(tr("Workspace (%n variable(s))", nullptr, n));
    else
        m_infoLabel->setText(tr("Workspace is empty"));
}

void NVRWorkspaceViewer::refreshDisplay()
{
    m_pending.clear();
    m_pendingSet.clear();
    m_variableTree->clear();
    m_items.clear();
    if (m_store) {
        const auto& vars = m_store->variables();
        QList<QTreeWidgetItem*> items;
        items.reserve(vars.size());
        for (auto it = vars.cbegin(); it != vars.cend(); ++it) {
            QTreeWidgetItem* item = createVariableItem(it.value());
            m_items.insert(it.key(), item);
            items.append(item);
        }
        m_variableTree->addTopLevelItems(items);
    }
    updateInfoLabel();
}

// Rows stay in the store's order (case-sensitive name order).
void NVRWorkspaceViewer::insertRow(const QString& name, const WorkspaceVariable& record)
{
    QTreeWidgetItem* item = createVariableItem(record);
    int index = 0;
    const int count = m_variableTree->topLevelItemCount();
    while (index < count && m_variableTree->topLevelItem(index)->text(0) < name)
        ++index;
    m_variableTree->insertTopLevelItem(index, item);
    m_items.insert(name, item);
}

void NVRWorkspaceViewer::updateRow(const QString& name, QTreeWidgetItem* row, const WorkspaceVariable& record)
{
    // A row without children keeps its place and takes the new texts: the
    // view repaints the cells that changed instead of removing and
    // inserting a row. A cell whose text and colour stay is not set: each
    // set tells the view, and a variable written again mostly keeps its
    // name, class and size.
    if (!row->childCount()) {
        RowCells cells = rowCells(record);
        if (!cells.fields || record.data.toMap().isEmpty()) {
            // The name cell is the name the row is found by.
            const QString* texts[] = {&cells.type, &cells.size, &cells.value};
            for (int c = 1; c < 4; ++c) {
                if (row->text(c) != *texts[c - 1])
                    row->setText(c, *texts[c - 1]);
            }
            if (!hasForeground(*row, cells.color))
                row->setData(1, Qt::ForegroundRole, cells.color.isValid() ? QVariant(QBrush(cells.color)) : QVariant());
            return;
        }
    }
    const bool wasCurrent = m_variableTree->currentItem() == row;
    const int index = m_variableTree->indexOfTopLevelItem(row);
    QTreeWidgetItem* item = createVariableItem(record);
    m_variableTree->insertTopLevelItem(index, item);
    m_items.insert(name, item);
    delete row;
    if (wasCurrent)
        m_variableTree->setCurrentItem(item);
}

void NVRWorkspaceViewer::onStoreCleared()
{
    m_pending.clear();
    m_pendingSet.clear();
    m_variableTree->clear();
    m_items.clear();
    updateInfoLabel();
}

// --- slots -------------------------------------------------------------------

void NVRWorkspaceViewer::onItemDoubleClicked(QTreeWidgetItem* item, int)
{
    if (item)
        Q_EMIT variableDoubleClicked(item->text(0));
}

void NVRWorkspaceViewer::onSelectionChanged()
{
    if (QTreeWidgetItem* item = m_variableTree->currentItem())
        Q_EMIT variableSelectionChanged(item->text(0));
}

void NVRWorkspaceViewer::onRefreshWorkspace()
{
    refreshDisplay();
}

void NVRWorkspaceViewer::onClearWorkspace()
{
    if (m_store->count() == 0)
        return;
    if (QMessageBox::question(this, tr("Clear Workspace"),
                              tr("Are you sure you want to clear all variables? This operation cannot be undone."),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes)
        m_store->clearVariables();
}

void NVRWorkspaceViewer::onExportVariable()
{
    applyPendingRows();
    QTreeWidgetItem* item = m_variableTree->currentItem();
    if (!item) {
        QMessageBox::information(this, tr("Export Variable"), tr("Please select a variable to export."));
        return;
    }
    const QString name = item->text(0);
    if (!m_store->hasVariable(name)) {
        QMessageBox::warning(this, tr("Export Variable"), tr("Selected variable not found."));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export Variable"), QDir::current().filePath(name + QStringLiteral(".txt")),
        tr("Text Files (*.txt);;CSV Files (*.csv);;MATLAB Files (*.m);;All Files (*)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!exportVariable(name, path, &error)) {
        QMessageBox::critical(this, tr("Export Variable"), error);
        return;
    }
    QMessageBox::information(this, tr("Export Variable"),
                             tr("Variable '%1' exported successfully to:\n%2").arg(name, path));
}
