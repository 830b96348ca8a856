#pragma once
#include "commands/files/MatFileWriter.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

class QProgressBar;
class QStatusBar;
class QThread;
class QTimer;

// One MAT export on a worker thread: the values are taken from the store
// when it starts, the file is written beside the GUI, progress shows in the
// status bar, and finished() reports the outcome on the GUI thread. A job
// still running when it is destroyed is cancelled and waited for; the old
// file is kept then.
class MatExportJob : public QObject
{
    Q_OBJECT
public:
    MatExportJob(QList<MatFileWriter::Entry> entries, QString path, QObject* parent = nullptr);
    ~MatExportJob() override;

    void start(QStatusBar* statusBar);
    bool isRunning() const;
    int percent() const;
    int count() const { return m_entries.size(); }
    QString path() const { return m_path; }

Q_SIGNALS:
    void finished(bool ok, QString error);

private:
    void showProgress();
    void onThreadFinished();

    QList<MatFileWriter::Entry> m_entries;
    QString m_path;
    qint64 m_total = 1;
    std::atomic<qint64> m_done{0};
    std::atomic<bool> m_cancel{false};
    bool m_ok = false;
    QString m_error;
    QThread* m_thread = nullptr;
    QTimer* m_timer = nullptr;
    QPointer<QStatusBar> m_statusBar;
    QPointer<QProgressBar> m_bar;
};
