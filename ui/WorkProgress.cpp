/*
 * Shows a window-modal progress dialog for work expected to pass 400 ms, keeps it up at 100
 * percent, and hands out a callback that does nothing once the dialog is gone.
 */
#include "ui/WorkProgress.h"

#include <QProgressDialog>

WorkProgress::WorkProgress(QWidget* window, const QString& label)
    : m_dialog(std::make_unique<QProgressDialog>(label, QString(), 0, 100, window))
{
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(400);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
}

WorkProgress::~WorkProgress() = default;

std::function<void(int)> WorkProgress::callback()
{
    QPointer<QProgressDialog> dialog = m_dialog.get();
    return [dialog](int percent) {
        if (dialog)
            dialog->setValue(percent);
    };
}
