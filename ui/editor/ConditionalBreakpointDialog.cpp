/*
 * Builds the whole dialog in its constructor and hands the user's input back through getters. The
 * check box drives the enabled state of the message field through a signal, and the two buttons
 * end the dialog through accept or reject. A caller runs the dialog first, looks at its result,
 * and then reads the getters.
 */
#include "ui/editor/ConditionalBreakpointDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QCoreApplication>

ConditionalBreakpointDialog::ConditionalBreakpointDialog(int lineNumber, QWidget* parent)
    : QDialog(parent), m_lineNumber(lineNumber)
{
    // The number is filled in after translation, so a translated text must keep its %1.
    setWindowTitle(QCoreApplication::translate("ConditionalBreakpointDialog", "条件断点 - 第 %1 行").arg(lineNumber));
    resize(400, 200);
    // A layout built on the dialog makes the dialog the parent of the widgets added to it, so none
    // is deleted by hand.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QCoreApplication::translate("ConditionalBreakpointDialog", "设置第 %1 行的断点条件:").arg(lineNumber)));
    layout->addWidget(new QLabel(QCoreApplication::translate("ConditionalBreakpointDialog", "条件表达式 (当表达式为真时暂停):")));
    m_conditionEdit = new QLineEdit;
    m_conditionEdit->setPlaceholderText(QCoreApplication::translate("ConditionalBreakpointDialog", "例如: x > 10 and y == 'test'"));
    layout->addWidget(m_conditionEdit);
    m_logPointCheck = new QCheckBox(QCoreApplication::translate("ConditionalBreakpointDialog", "作为日志点 (不暂停，仅输出日志)"));
    layout->addWidget(m_logPointCheck);
    layout->addWidget(new QLabel(QCoreApplication::translate("ConditionalBreakpointDialog", "日志消息:")));
    m_logMessageEdit = new QLineEdit;
    m_logMessageEdit->setPlaceholderText(QCoreApplication::translate("ConditionalBreakpointDialog", "例如: 'x的值是: {x}'"));
    // Matches the unchecked box at the start, since toggled is emitted only when the state
    // changes.
    m_logMessageEdit->setEnabled(false);
    layout->addWidget(m_logMessageEdit);
    connect(m_logPointCheck, &QCheckBox::toggled, m_logMessageEdit, &QWidget::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_okButton = new QPushButton(QCoreApplication::translate("ConditionalBreakpointDialog", "确定"));
    m_cancelButton = new QPushButton(QCoreApplication::translate("ConditionalBreakpointDialog", "取消"));
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    m_conditionEdit->setFocus();
}

// Outer blanks are dropped, so "  x > 10 " gives "x > 10" and a field of blanks gives an empty
// string.
QString ConditionalBreakpointDialog::condition() const
{
    return m_conditionEdit->text().trimmed();
}

// Unticking the box disables the field but keeps its text, so check isLogPoint() before using
// this.
QString ConditionalBreakpointDialog::logMessage() const
{
    return m_logMessageEdit->text().trimmed();
}

bool ConditionalBreakpointDialog::isLogPoint() const
{
    return m_logPointCheck->isChecked();
}
