#include "core/WorkspaceStore.h"
#include "base/LogCategories.h"

#include "core/CompactText.h"

#include "base/LargeBlockCache.h"

#include "core/NVRComplexMatrix.h"

#include "core/EvaluationResult.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>

namespace {

// Serials count up from 1 and never reach the top bit; inside a quiet scope
// it marks a variable of the state before the scope that was written again.
constexpr quint64 kOverwrittenMark = quint64(1) << 63;

// Texts of the typed adds keep the panel's translation context.
QString panelText(const char* text)
{
    return QCoreApplication::translate("NVRWorkspaceViewer", text);
}

QString arrayText(const std::vector<int>& dims)
{
    QStringList parts;
    for (int d : dims)
        parts << QString::number(d);
    return QStringLiteral("%1 array").arg(parts.join(QLatin1Char('x')));
}

// Sizes and, for an N-d array without a text of its own, the display text.
void fillSize(WorkspaceVariable& record)
{
    if (record.type == MatrixType && record.value.isMatrix()) {
        const NVRMatrixDouble& m = record.value.toMatrix();
        if (!m.isNDArray()) {
            record.rows = m.rows();
            record.cols = m.cols();
            return;
        }
        const std::vector<int>& dims = m.shape();
        if (dims.empty()) {
            record.rows = m.rows();
            record.cols = m.cols();
        } else {
            record.rows = dims[0];
            record.cols = dims.size() > 1 ? dims[1] : 1;
        }
        if (m.isNDArray() && dims.size() >= 3 && record.displayText.isEmpty())
            record.displayText = arrayText(dims);
    } else if (isComplexMatrix(record.data)) {
        // Before the scalar: a complex matrix also reads as its first element.
        const NVRComplexMatrix& m = *static_cast<const NVRComplexMatrix*>(record.data.constData());
        const std::vector<int>& dims = m.real().shape();
        record.rows = dims[0];
        record.cols = dims.size() > 1 ? dims[1] : 1;
        if (dims.size() >= 3 && record.displayText.isEmpty())
            record.displayText = arrayText(dims);
    } else if (record.type == ComplexType && record.value.isComplex()) {
        record.rows = 1;
        record.cols = 1;
    }
}

// A stored variable given a new value in place.
void rewrite(WorkspaceVariable& record, ValueType type, const NvrValue& value, const QString& displayText,
             const QVariant& twin)
{
    record.type = type;
    if (!record.displayText.isNull() || !displayText.isNull())
        record.displayText = displayText;
    record.rows = 0;
    record.cols = 0;
    // A number over a number (a loop's counter, pass after pass) is written
    // into the values it had; a number has no size to fill.
    const double* x = value.ifDouble();
    double* held = record.value.ifDouble();
    if (x && held && record.data.data_ptr().typeId() == QMetaType::Double) {
        *held = *x;
        record.data.setValue(*x);
        return;
    }
    record.value = value;
    record.data = value.toQVariant(twin);
    fillSize(record);
}

} // namespace

WorkspaceStore::QuietScope::QuietScope(WorkspaceStore* store) : m_store(store)
{
    if (m_store)
        m_store->beginQuietUpdate();
}

WorkspaceStore::QuietScope::~QuietScope()
{
    if (m_store)
        m_store->endQuietUpdate();
}

WorkspaceStore::UndoScope::UndoScope(WorkspaceStore* store) : m_store(store)
{
    if (m_store)
        m_store->m_undoScopes.push_back(this);
}

WorkspaceStore::UndoScope::~UndoScope()
{
    if (!m_store)
        return;
    // Closed first, so that putting back records nothing; an enclosing
    // scope needs no record either, as each name returns to its state at
    // this scope's start.
    auto& scopes = m_store->m_undoScopes;
    scopes.erase(std::remove(scopes.begin(), scopes.end(), this), scopes.end());
    if (!m_before.empty())
        m_store->undo(m_before);
}

void WorkspaceStore::UndoScope::undo()
{
    if (!m_store || m_before.empty())
        return;
    m_store->undo(m_before);
    // clear() keeps the capacity: the next call records without allocating.
    m_before.clear();
    m_index.clear();
}

bool WorkspaceStore::UndoScope::records(const QString& name) const
{
    if (!m_index.isEmpty())
        return m_index.contains(name);
    for (const Before& b : m_before) {
        if (b.name == name)
            return true;
    }
    return false;
}

void WorkspaceStore::UndoScope::add(Before before)
{
    constexpr std::size_t kIndexedFrom = 16;
    if (m_before.size() + 1 == kIndexedFrom) {
        for (const Before& b : m_before)
            m_index.insert(b.name);
    }
    if (m_before.size() + 1 >= kIndexedFrom)
        m_index.insert(before.name);
    m_before.push_back(std::move(before));
}

WorkspaceStore::WorkspaceStore(QObject* parent) : QObject(parent) {}

WorkspaceStore::~WorkspaceStore() = default;

void WorkspaceStore::addVariable(const QString& name, ValueType type, const NvrValue& value,
                                 const QString& displayText, const QVariant& twin)
{
    qCDebug(lcCore) << "[WORKSPACE_ADD] NVRWorkspaceViewer::addVariable called:" << name
                         << "type:" << type;
    const bool quietOnly = isQuiet() && m_undoScopes.empty();
    if (quietOnly && rewriteRecent(name, type, value, displayText, twin))
        return;
    // A look-up or write on a table shared with a snapshot copies it.
    if (!m_variables.isDetached() || !m_serials.isDetached())
        entriesMoved();
    // A variable written again (a loop's, pass after pass) is rewritten in
    // place: no record is built and moved in.
    const auto it = m_variables.find(name);
    if (it != m_variables.end()) {
        // Inside a quiet scope alone (a loop), the name's note of the scope
        // is looked up once for what beforeChange and notifyStored note.
        QHash<QString, quint64>::iterator quiet;
        if (quietOnly) {
            quiet = m_quietBase.find(name);
            if (quiet == m_quietBase.end()) {
                quiet = m_quietBase.insert(name, m_serials.value(name, 0));
                entriesMoved();
            }
        } else {
            beforeChange(name);
        }
        WorkspaceVariable& record = it.value();
        rewrite(record, type, value, displayText, twin);
        if (!quietOnly) {
            stored(name, true);
            return;
        }
        const auto serial = m_serials.insert(name, m_nextSerial++);
        ++m_generation;
        if ((quiet.value() & ~kOverwrittenMark) != 0)
            quiet.value() |= kOverwrittenMark;
        keepRecent(name, &record, &serial.value(), &quiet.value());
        return;
    }
    WorkspaceVariable record;
    record.name = name;
    record.type = type;
    record.value = value;
    record.data = value.toQVariant(twin);
    record.displayText = displayText;
    fillSize(record);
    store(name, std::move(record));
}

bool WorkspaceStore::rewriteRecent(const QString& name, ValueType type, const NvrValue& value,
                                   const QString& displayText, const QVariant& twin)
{
    // The same text (the statement's own name) pass after pass: its data
    // is compared before the characters.
    Recent* hit = nullptr;
    for (Recent& r : m_recent) {
        if (r.layout == m_layout && r.name.constData() == name.constData() && r.name.size() == name.size()) {
            hit = &r;
            break;
        }
    }
    if (!hit) {
        for (Recent& r : m_recent) {
            if (r.layout == m_layout && r.name == name) {
                hit = &r;
                break;
            }
        }
    }
    // A table shared with a snapshot is copied on its next write: the kept
    // entries are the snapshot's then.
    if (!hit || !m_variables.isDetached() || !m_serials.isDetached() || !m_quietBase.isDetached())
        return false;
    rewrite(*hit->variable, type, value, displayText, twin);
    *hit->serial = m_nextSerial++;
    ++m_generation;
    quint64& quiet = *hit->quietBase;
    if ((quiet & ~kOverwrittenMark) != 0)
        quiet |= kOverwrittenMark;
    return true;
}

void WorkspaceStore::keepRecent(const QString& name, WorkspaceVariable* variable, quint64* serial,
                                quint64* quietBase)
{
    Recent* slot = nullptr;
    for (Recent& r : m_recent) {
        if (r.name == name) {
            slot = &r;
            break;
        }
    }
    if (!slot) {
        slot = &m_recent[m_nextRecent];
        m_nextRecent = (m_nextRecent + 1) % kRecent;
        slot->name = name;
    }
    slot->variable = variable;
    slot->serial = serial;
    slot->quietBase = quietBase;
    slot->layout = m_layout;
}

void WorkspaceStore::setVariable(const QString& name, ValueType type, const QVariant& data,
                                 const QString& displayText)
{
    qCDebug(lcCore) << "[WORKSPACE_ADD] NVRWorkspaceViewer::setVariable called:" << name
                         << "type:" << type;
    WorkspaceVariable record;
    record.name = name;
    record.type = type;
    record.value = NvrValue::fromQVariant(data);
    // A long ASCII text is kept one byte a character, whoever made it.
    record.data = type == StringType ? CompactText::compacted(data) : data;
    record.displayText = displayText;
    fillSize(record);
    store(name, std::move(record));
}

void WorkspaceStore::addScalarVariable(const QString& name, double value)
{
    addVariable(name, DoubleType, NvrValue(value), panelText("Scalar"));
}

void WorkspaceStore::addBooleanVariable(const QString& name, bool value)
{
    addVariable(name, BoolType, NvrValue(value), panelText("Boolean"));
}

void WorkspaceStore::addMatrixVariable(const QString& name, const NVRMatrixDouble& matrix)
{
    addVariable(name, MatrixType, NvrValue(matrix),
                QStringLiteral("%1x%2 matrix").arg(matrix.rows()).arg(matrix.cols()));
}

void WorkspaceStore::addStringVariable(const QString& name, const QString& text)
{
    setVariable(name, StringType, QVariant(text), panelText("String"));
}

WorkspaceVariable WorkspaceStore::getVariable(const QString& name) const
{
    return m_variables.value(name);
}

const WorkspaceVariable* WorkspaceStore::findVariable(const QString& name) const
{
    // Only a name holding characters of its own is kept: its slot holds
    // them, so no other name takes their address while it is kept.
    const bool owned = name.data_ptr().isMutable();
    if (owned) {
        for (const Read& r : m_reads)
            if (r.layout == m_layout && r.name.constData() == name.constData() && r.name.size() == name.size())
                return r.variable;
    }
    const auto it = m_variables.constFind(name);
    const WorkspaceVariable* found = it == m_variables.cend() ? nullptr : &it.value();
    if (owned) {
        Read& slot = m_reads[m_nextRead];
        m_nextRead = (m_nextRead + 1) % kReads;
        slot.name = name;
        slot.variable = found;
        slot.layout = m_layout;
    }
    return found;
}

bool WorkspaceStore::hasVariable(const QString& name) const
{
    // The serials hold exactly the stored names: a hashed look-up, not the
    // map's string comparisons (a compiled loop asks this on every pass).
    return m_serials.contains(name);
}

QStringList WorkspaceStore::getVariableNames() const
{
    return m_variables.keys();
}

void WorkspaceStore::removeVariable(const QString& name)
{
    entriesMoved();
    if (!m_variables.contains(name))
        return;
    beforeChange(name);
    m_variables.remove(name);
    m_serials.remove(name);
    ++m_generation;
    if (!isQuiet())
        Q_EMIT variableRemoved(name);
}

void WorkspaceStore::clearVariables()
{
    entriesMoved();
    qCDebug(lcCore) << "[WORKSPACE_CLEAR] clearVariables called! Stack trace:";
    qCDebug(lcCore) << "[WORKSPACE_CLEAR] variables:" << m_variables.size();
    qCDebug(lcCore) << "[WORKSPACE_CLEAR] names:" << m_variables.keys();
    if (isQuiet() || !m_undoScopes.empty()) {
        for (auto it = m_variables.cbegin(); it != m_variables.cend(); ++it)
            beforeChange(it.key());
    }
    m_variables.clear();
    m_serials.clear();
    ++m_generation;
    // A cleared workspace gives its memory back: the large blocks kept for
    // reuse would otherwise hold up to a gigabyte nobody asked to keep.
    LargeBlockCache::releaseProcessBlocks();
    if (!isQuiet())
        Q_EMIT cleared();
    qCDebug(lcCore) << "[WORKSPACE_CLEAR] cleared";
}

void WorkspaceStore::setVariableDimensions(const QString& name, int rows, int cols)
{
    entriesMoved();
    if (!m_variables.contains(name))
        return;
    beforeChange(name);
    auto it = m_variables.find(name);
    it->rows = rows;
    it->cols = cols;
    ++m_generation;
    m_serials.insert(name, m_nextSerial++);
    if (!isQuiet())
        Q_EMIT variableChanged(name);
}

bool WorkspaceStore::setDisplayText(const QString& name, const QString& text)
{
    entriesMoved();
    const auto it = m_variables.find(name);
    if (it == m_variables.end())
        return false;
    it->displayText = text;
    return true;
}

WorkspaceStore::Snapshot WorkspaceStore::snapshot() const
{
    return Snapshot{m_variables, m_serials};
}

void WorkspaceStore::restoreSnapshot(const Snapshot& snap)
{
    entriesMoved();
    beforeRestore(snap);
    const QHash<QString, quint64> before = m_serials;
    m_variables = snap.variables;
    m_serials = snap.serials;
    ++m_generation;
    if (!isQuiet())
        announceDifferences(before);
}

void WorkspaceStore::beginQuietUpdate()
{
    entriesMoved();
    if (m_quietDepth++ == 0)
        m_quietBase.clear();
}

void WorkspaceStore::endQuietUpdate()
{
    entriesMoved();
    if (m_quietDepth == 0)
        return;
    if (--m_quietDepth == 0) {
        QHash<QString, quint64> base = std::move(m_quietBase);
        m_quietBase.clear();
        // Only a value still differing from the one before the scope was
        // really overwritten (a restored snapshot was not); it warns once.
        QStringList overwritten;
        for (auto it = base.begin(); it != base.end(); ++it) {
            if (!(it.value() & kOverwrittenMark))
                continue;
            it.value() &= ~kOverwrittenMark;
            const auto now = m_serials.constFind(it.key());
            if (now != m_serials.cend() && now.value() != it.value())
                overwritten << it.key();
        }
        for (const QString& name : overwritten)
            Q_EMIT variableOverwritten(name);
        announceTouched(base);
    }
}

void WorkspaceStore::releaseValue(const QString& name)
{
    entriesMoved();
    if (!m_variables.contains(name))
        return;
    beforeChange(name);
    const auto it = m_variables.find(name);
    it->value = NvrValue();
    it->data = QVariant();
    ++m_generation;
}

void WorkspaceStore::store(const QString& name, WorkspaceVariable record)
{
    entriesMoved();
    beforeChange(name);
    // One look-up: an existing variable is replaced in place.
    const auto it = m_variables.find(name);
    const bool existed = it != m_variables.end();
    if (existed)
        *it = std::move(record);
    else
        m_variables.insert(name, std::move(record));
    stored(name, existed);
}

void WorkspaceStore::stored(const QString& name, bool existed)
{
    m_serials.insert(name, m_nextSerial++);
    ++m_generation;
    notifyStored(name, existed);
}

void WorkspaceStore::notifyStored(const QString& name, bool existed)
{
    if (isQuiet()) {
        // Marked on the state before the scope, so a variable the scope
        // itself created never counts as overwritten.
        const auto before = m_quietBase.find(name);
        if (existed && before != m_quietBase.end() && (before.value() & ~kOverwrittenMark) != 0)
            before.value() |= kOverwrittenMark;
        return;
    }
    if (existed) {
        Q_EMIT variableOverwritten(name);
        Q_EMIT variableChanged(name);
    } else {
        Q_EMIT variableAdded(name);
    }
}

void WorkspaceStore::beforeChange(const QString& name)
{
    noteQuietChange(name);
    if (m_undoScopes.empty())
        return;
    UndoScope* scope = m_undoScopes.back();
    if (scope->records(name))
        return;
    UndoScope::Before before;
    before.name = name;
    const auto it = m_variables.constFind(name);
    before.existed = it != m_variables.cend();
    if (before.existed) {
        before.variable = it.value();
        before.serial = m_serials.value(name);
    }
    scope->add(std::move(before));
}

void WorkspaceStore::noteQuietChange(const QString& name)
{
    if (isQuiet() && !m_quietBase.contains(name)) {
        m_quietBase.insert(name, m_serials.value(name, 0));
        entriesMoved();
    }
}

// Each variable a restore changes counts as changed for the open scopes.
void WorkspaceStore::beforeRestore(const Snapshot& snap)
{
    if (!isQuiet() && m_undoScopes.empty())
        return;
    QStringList changed;
    for (auto it = m_serials.cbegin(); it != m_serials.cend(); ++it) {
        if (snap.serials.value(it.key(), 0) != it.value())
            changed << it.key();
    }
    for (auto it = snap.serials.cbegin(); it != snap.serials.cend(); ++it) {
        if (!m_serials.contains(it.key()))
            changed << it.key();
    }
    for (const QString& name : changed)
        beforeChange(name);
}

void WorkspaceStore::undo(const std::vector<UndoScope::Before>& before)
{
    entriesMoved();
    const bool announce = !isQuiet();
    QHash<QString, quint64> now;
    for (const UndoScope::Before& b : before) {
        noteQuietChange(b.name);
        if (announce)
            now.insert(b.name, m_serials.value(b.name, 0));
        if (b.existed) {
            m_variables.insert(b.name, b.variable);
            m_serials.insert(b.name, b.serial);
        } else {
            m_variables.remove(b.name);
            m_serials.remove(b.name);
        }
    }
    ++m_generation;
    if (announce)
        announceTouched(now);
}

// announceDifferences for the variables named in before only (a serial of 0
// there: the variable did not exist); all others are unchanged.
void WorkspaceStore::announceTouched(const QHash<QString, quint64>& before)
{
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.value() != 0 && !m_serials.contains(it.key()))
            Q_EMIT variableRemoved(it.key());
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const quint64 now = m_serials.value(it.key(), 0);
        if (now == 0)
            continue;
        if (it.value() == 0)
            Q_EMIT variableAdded(it.key());
        else if (it.value() != now)
            Q_EMIT variableChanged(it.key());
    }
}

void WorkspaceStore::announceDifferences(const QHash<QString, quint64>& before)
{
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!m_serials.contains(it.key()))
            Q_EMIT variableRemoved(it.key());
    }
    for (auto it = m_serials.cbegin(); it != m_serials.cend(); ++it) {
        const auto old = before.constFind(it.key());
        if (old == before.cend())
            Q_EMIT variableAdded(it.key());
        else if (old.value() != it.value())
            Q_EMIT variableChanged(it.key());
    }
}

void updateWorkspaceVariable(WorkspaceStore* ws, const QString& name, ValueType type,
                             const QVariant& value, const QString& displayText)
{
    if (!ws)
        return;
    // The QVariant is stored as it is (shared, not copied); its typed twin
    // is made once inside setVariable.
    ws->setVariable(name, type, value, displayText);
}
