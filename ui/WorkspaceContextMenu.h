#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>

class QMenu;
class QPoint;
class QTreeWidget;
class NVRWorkspaceViewer;

// The workspace panel's context menu over the selected variables: Open
// (the variable viewer), Rename, Delete, Copy Name and Save Selected (a
// workspace file holding only them).
class WorkspaceContextMenu : public QObject
{
    Q_OBJECT
public:
    WorkspaceContextMenu(NVRWorkspaceViewer* panel, QTreeWidget* tree);

    // The menu for the variables selected now (the caller shows it).
    QMenu* createMenu(QWidget* parent);
    QStringList selectedNames() const;

    void open(const QString& name);
    // Asks for the new name; false when nothing was renamed.
    bool renameWithDialog(const QString& name);
    bool rename(const QString& from, const QString& to, QString* error);
    void remove(const QStringList& names);
    void copyNames(const QStringList& names);
    bool saveWithDialog(const QStringList& names);
    bool save(const QStringList& names, const QString& path, QString* error);

private:
    void showAt(const QPoint& position);
    QPointer<NVRWorkspaceViewer> m_panel;
    QPointer<QTreeWidget> m_tree;
};
