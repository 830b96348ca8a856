#pragma once
#include "tests/support/EventWait.h"
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <functional>
#include <utility>

namespace mwtest {

// Answers every message box that opens while the guard lives with `button`
// and counts them, so a test never blocks on a question.
class MessageBoxAnswerer
{
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton button) : m_button(button)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++m_answered;
            m_lastText = box->text();
            if (QAbstractButton* b = box->button(m_button))
                b->click();
            else
                box->reject();
        });
        m_timer.start();
    }
    int answered() const { return m_answered; }
    QString lastText() const { return m_lastText; }

private:
    QMessageBox::StandardButton m_button;
    QTimer m_timer;
    int m_answered = 0;
    QString m_lastText;
};

// Lets the event loop run until the condition holds or the time is up.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 20000)
{
    return nvrtest::waitUntil(condition, timeoutMs);
}

// Every store the main window reads or writes starts empty.
inline void clearSettings()
{
    QSettings(QStringLiteral("Nuvrel"), QStringLiteral("Application")).clear();
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Nuvrel"),
              QStringLiteral("Settings"))
        .clear();
    QSettings().clear();
}

// Answers the next file dialogs: each gets the name `answer` gives (nothing
// cancels it; the answer may set the dialog up first) and is counted.
class FileDialogAnswerer
{
public:
    explicit FileDialogAnswerer(std::function<QString(QFileDialog*)> answer) : m_answer(std::move(answer))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (dialog != m_last) {
                m_last = dialog;
                ++m_opened;
                m_title = dialog->windowTitle();
                m_name = m_answer(dialog);
            }
            if (m_name.isEmpty()) {
                dialog->reject();
                return;
            }
            // selectFile leaves the name box alone while it has the focus,
            // which the dialog may give it before the first tick: the name
            // is typed there too. Answered again on every tick until the
            // dialog closes.
            dialog->selectFile(m_name);
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(m_name);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        m_timer.start();
    }
    int opened() const { return m_opened; }
    QString title() const { return m_title; }

private:
    std::function<QString(QFileDialog*)> m_answer;
    QTimer m_timer;
    QPointer<QFileDialog> m_last;
    int m_opened = 0;
    QString m_title;
    QString m_name;
};

} // namespace mwtest
