/*
 * Writes MAT entries to a file on a worker thread while the GUI thread polls an atomic counter
 * every 100 ms for the status bar. start() launches the worker; its end is queued back to
 * onThreadFinished(), which frees the thread and the bar before it reports. The result fields are
 * plain members, read only after wait().
 */
#include "ui/MatExportJob.h"

#include <QProgressBar>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

MatExportJob::MatExportJob(QList<MatFileWriter::Entry> entries, QString path, QObject* parent)
    : QObject(parent), m_entries(std::move(entries)), m_path(std::move(path))
{
    // At least 1, so percent() never divides by zero.
    m_total = qMax<qint64>(1, MatFileWriter::fileSize(m_entries));
}

MatExportJob::~MatExportJob()
{
    if (m_thread) {
        // Set before the wait, which would otherwise last for the whole export.
        m_cancel = true;
        m_thread->disconnect(this);
        m_thread->wait();
        delete m_thread;
    }
    delete m_bar;
}

void MatExportJob::start(QStatusBar* statusBar)
{
    m_statusBar = statusBar;
    if (statusBar) {
        m_bar = new QProgressBar;
        m_bar->setRange(0, 100);
        m_bar->setMaximumWidth(160);
        statusBar->addPermanentWidget(m_bar);
        m_bar->show();
    }
    m_thread = QThread::create([this] {
        QString error;
        m_ok = MatFileWriter::write(m_entries, m_path, &error, &m_done, &m_cancel);
        m_error = error;
    });
    // Connected before the thread starts, so a very short export cannot end unnoticed.
    connect(m_thread, &QThread::finished, this, &MatExportJob::onThreadFinished, Qt::QueuedConnection);
    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &MatExportJob::showProgress);
    m_timer->start();
    showProgress();
    m_thread->start();
}

bool MatExportJob::isRunning() const { return m_thread && m_thread->isRunning(); }

int MatExportJob::percent() const { return static_cast<int>(qMin<qint64>(100, 100 * m_done / m_total)); }

void MatExportJob::showProgress()
{
    if (m_bar)
        m_bar->setValue(percent());
    if (m_statusBar)
        m_statusBar->showMessage(tr("Exporting to MAT format... %1%").arg(percent()));
}

void MatExportJob::onThreadFinished()
{
    m_timer->stop();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    delete m_bar;
    Q_EMIT finished(m_ok, m_error);
}
