#pragma once
#include "tests/support/EventWait.h"
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <functional>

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

} // namespace mwtest
