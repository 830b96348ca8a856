#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <variant>

namespace projtest {

// Answers the modal dialogs that open while it lives, in order: a message box
// with the next button, a file dialog with the next file. Records the texts.
class ModalAnswerer
{
public:
    using Answer = std::variant<QMessageBox::StandardButton, QString>;

    explicit ModalAnswerer(QList<Answer> answers) : m_answers(std::move(answers))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answerOne(); });
        m_timer.start();
    }
    QStringList texts() const { return m_texts; }
    QStringList titles() const { return m_titles; }
    int remaining() const { return m_answers.size(); }

private:
    void answerOne()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        m_titles << modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_texts << box->text();
            const auto* button = m_answers.isEmpty()
                                     ? nullptr
                                     : std::get_if<QMessageBox::StandardButton>(&m_answers.first());
            if (button && box->button(*button)) {
                const auto b = *button;
                m_answers.removeFirst();
                box->button(b)->click();
            } else {
                box->reject();
            }
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            const auto* file = m_answers.isEmpty() ? nullptr : std::get_if<QString>(&m_answers.first());
            if (file) {
                dialog->selectFile(*file);
                // selectFile leaves the name field alone while it has the focus, which
                // it gets as soon as the dialog is shown: type the name as a user would.
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(*file);
                m_answers.removeFirst();
                static_cast<QDialog*>(dialog)->accept();   // public in QDialog
            } else {
                dialog->reject();
            }
        }
    }

    QList<Answer> m_answers;
    QStringList m_texts;
    QStringList m_titles;
    QTimer m_timer;
};

} // namespace projtest
