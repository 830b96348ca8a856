#pragma once
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

// A progress dialog for long work on the GUI thread: it appears only when the
// work lasts longer than a moment, blocks input to its window meanwhile and
// goes away with this object.
class WorkProgress
{
public:
    WorkProgress(QWidget* window, const QString& label);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // Takes the share done, 0..100.
    std::function<void(int)> callback();

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};
