#pragma once

#include "core/NVRMatrixDouble.h"
#include "core/NvrValue.h"
#include "core/WorkspaceVariable.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// The one store of named variables. Widget-free, so the evaluators and tests
// use it headless; the workspace panel shows it and listens to its
// per-variable signals, updating one row per change.
class WorkspaceStore : public QObject {
    Q_OBJECT
public:
    // Exact copy of the store, cheap to take (implicitly shared).
    struct Snapshot {
        QMap<QString, WorkspaceVariable> variables;
        QHash<QString, quint64> serials;
    };

    // Holds back every notification while alive; when the outermost guard
    // ends, each variable that differs from its state at the start is
    // announced once. A scope that restores a snapshot announces nothing.
    class QuietScope {
    public:
        explicit QuietScope(WorkspaceStore* store);
        ~QuietScope();
        QuietScope(const QuietScope&) = delete;
        QuietScope& operator=(const QuietScope&) = delete;

    private:
        WorkspaceStore* m_store;
    };

    // Undoes every change made while it lives, in place: the first change of
    // a variable keeps its state before (value and serial) and the end puts
    // back just those variables, so the cost follows the names changed, not
    // the size of the store. Scopes nest; each undoes its own changes.
    class UndoScope {
    public:
        explicit UndoScope(WorkspaceStore* store);
        ~UndoScope();
        UndoScope(const UndoScope&) = delete;
        UndoScope& operator=(const UndoScope&) = delete;

        // Puts back what changed so far and goes on recording, so that a
        // caller binding names for many calls keeps one scope.
        void undo();

    private:
        friend class WorkspaceStore;
        struct Before {
            QString name;
            bool existed = false;
            WorkspaceVariable variable;
            quint64 serial = 0;
        };
        bool records(const QString& name) const;
        void add(Before before);

        WorkspaceStore* m_store;
        // Usually a few names, searched in order; a long list (a clear)
        // is looked up through the index.
        std::vector<Before> m_before;
        QSet<QString> m_index;
    };

    explicit WorkspaceStore(QObject* parent = nullptr);
    ~WorkspaceStore() override;

    // The single writer.
    // `twin`, when valid, is the value as a QVariant already made (see
    // NvrValue::toQVariant).
    void addVariable(const QString& name, ValueType type, const NvrValue& value,
                     const QString& displayText, const QVariant& twin = QVariant());
    void setVariable(const QString& name, ValueType type, const QVariant& data,
                     const QString& displayText);
    void addScalarVariable(const QString& name, double value);
    void addBooleanVariable(const QString& name, bool value);
    void addMatrixVariable(const QString& name, const NVRMatrixDouble& matrix);
    void addStringVariable(const QString& name, const QString& text);

    WorkspaceVariable getVariable(const QString& name) const;
    // The variable stored under `name`, or null: what variables() finds.
    // A name read pass after pass (a loop body's) is found without
    // comparing strings while no entry has moved; the pointer holds until
    // the next change of the store.
    const WorkspaceVariable* findVariable(const QString& name) const;
    bool hasVariable(const QString& name) const;
    QStringList getVariableNames() const;
    int count() const { return m_variables.size(); }
    // Read-only view for the panel and writers of workspace files.
    const QMap<QString, WorkspaceVariable>& variables() const { return m_variables; }

    void removeVariable(const QString& name);
    void clearVariables();
    void setVariableDimensions(const QString& name, int rows, int cols);
    // The label of a stored variable (its value stays, so nothing is
    // announced); false when there is no such variable.
    bool setDisplayText(const QString& name, const QString& text);
    // Drops the store's hold on a variable's value that the caller is about
    // to replace, so a value it shares can be changed in place. The entry
    // stays, unannounced, until the caller stores the new value.
    void releaseValue(const QString& name);

    // Changes with every write, removal or restore: a reader that took
    // values at one generation may keep them while it stays the same.
    quint64 generation() const { return m_generation; }

    Snapshot snapshot() const;
    void restoreSnapshot(const Snapshot& snap);

    void beginQuietUpdate();
    void endQuietUpdate();
    bool isQuiet() const { return m_quietDepth > 0; }

Q_SIGNALS:
    void variableAdded(const QString& name);
    void variableChanged(const QString& name);
    void variableRemoved(const QString& name);
    void cleared();
    // A write replaced a variable that already existed.
    void variableOverwritten(const QString& name);

private:
    void store(const QString& name, WorkspaceVariable record);
    // What every store does once the variable holds its new value.
    void stored(const QString& name, bool existed);
    // Called before a variable changes: keeps what the open quiet and undo
    // scopes need to know of its state before.
    void beforeChange(const QString& name);
    void noteQuietChange(const QString& name);
    void beforeRestore(const Snapshot& snap);
    void undo(const std::vector<UndoScope::Before>& before);
    void announceDifferences(const QHash<QString, quint64>& before);
    void announceTouched(const QHash<QString, quint64>& before);
    void notifyStored(const QString& name, bool existed);
    // A variable written again inside a quiet scope alone, through its
    // entry kept in m_recent; false when none is kept for the name or the
    // entry may have moved since.
    bool rewriteRecent(const QString& name, ValueType type, const NvrValue& value, const QString& displayText,
                       const QVariant& twin);
    void keepRecent(const QString& name, WorkspaceVariable* variable, quint64* serial, quint64* quietBase);
    // Every change that may move an entry of the tables (a name added or
    // removed, a table cleared, copied or detached) drops the kept ones.
    void entriesMoved() { ++m_layout; }

    QMap<QString, WorkspaceVariable> m_variables;
    QHash<QString, quint64> m_serials;
    quint64 m_nextSerial = 1;
    quint64 m_generation = 0;
    int m_quietDepth = 0;
    // Serial before the quiet scope of each variable changed in it (0: the
    // variable did not exist).
    QHash<QString, quint64> m_quietBase;
    std::vector<UndoScope*> m_undoScopes;
    // The entries of names written pass after pass (a loop's variable and
    // its assignments): the value, serial and quiet note of each, reached
    // without hashing or comparing strings while m_layout is unchanged.
    struct Recent {
        QString name;
        WorkspaceVariable* variable = nullptr;
        quint64* serial = nullptr;
        quint64* quietBase = nullptr;
        quint64 layout = 0;
    };
    static constexpr int kRecent = 4;
    Recent m_recent[kRecent];
    int m_nextRecent = 0;
    quint64 m_layout = 1;
    // The answers of the last reads by name (a variable, or none), kept by
    // the name's characters' address and valid while m_layout is: every
    // insertion and removal moves it on, so a kept "none" stays true too.
    struct Read {
        QString name;
        const WorkspaceVariable* variable = nullptr;
        quint64 layout = 0;
    };
    static constexpr int kReads = 8;
    mutable Read m_reads[kReads];
    mutable int m_nextRead = 0;
};

// Evaluator-side way to store a QVariant; a null store does nothing.
void updateWorkspaceVariable(WorkspaceStore* ws, const QString& name, ValueType type,
                             const QVariant& value, const QString& displayText);
