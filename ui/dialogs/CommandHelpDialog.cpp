/*
 * Fills a dialog with a filterable name list and a plain-text help pane. Names come from the
 * built-in table and the command registry, and both are asked again for the text of the chosen
 * name. The filter only hides rows, so the list is built once; a change of the current row is what
 * refreshes the help.
 */
#include "ui/dialogs/CommandHelpDialog.h"

#include "commands/CommandRegistry.h"
#include "commands/ICommand.h"
#include "core/BuiltinTable.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

CommandHelpDialog::CommandHelpDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Command Help"));
    resize(760, 520);
    auto* layout = new QVBoxLayout(this);
    m_filter = new QLineEdit;
    m_filter->setPlaceholderText(tr("Filter names"));
    m_filter->setClearButtonEnabled(true);
    layout->addWidget(m_filter);
    auto* split = new QSplitter;
    m_list = new QListWidget;
    m_list->addItems(allNames());
    m_help = new QTextBrowser;
    split->addWidget(m_list);
    split->addWidget(m_help);
    split->setStretchFactor(1, 3);
    layout->addWidget(split, 1);
    connect(m_filter, &QLineEdit::textChanged, this, &CommandHelpDialog::applyFilter);
    connect(m_list, &QListWidget::currentRowChanged, this, &CommandHelpDialog::showHelp);
    // The signals are connected by now, so selecting the first row also fills the help pane.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

QStringList CommandHelpDialog::allNames()
{
    QStringList names = BuiltinTable::names();
    names << CommandRegistry::instance().listedNames();
    names.sort(Qt::CaseInsensitive);
    names.removeDuplicates();
    return names;
}

// A name found in both sources gets both texts with a blank line between them; a name found in
// neither gives an empty string.
QString CommandHelpDialog::helpText(const QString& name)
{
    QString text;
    if (const std::unique_ptr<ICommand> command = CommandRegistry::instance().createCommand(name))
        text = tr("%1 — %2\n\n%3").arg(name, command->getDescription(), command->getUsage());
    if (BuiltinTable::names().contains(name)) {
        if (!text.isEmpty())
            text += QStringLiteral("\n\n");
        text += tr("%1 is a built-in function: call it as %1(...) in an expression, for example y = %1(x).")
                    .arg(name);
    }
    return text;
}

void CommandHelpDialog::applyFilter(const QString& text)
{
    const QString wanted = text.trimmed();
    int first = -1;
    for (int i = 0; i < m_list->count(); ++i) {
        const bool shown = wanted.isEmpty() || m_list->item(i)->text().contains(wanted, Qt::CaseInsensitive);
        m_list->item(i)->setHidden(!shown);
        if (shown && first < 0)
            first = i;
    }
    // The current row is kept while it is still visible; otherwise the first match takes over.
    // With no match at all, the row and its help stay as they were.
    if (first >= 0 && (!m_list->currentItem() || m_list->currentItem()->isHidden()))
        m_list->setCurrentRow(first);
}

void CommandHelpDialog::showHelp()
{
    QListWidgetItem* item = m_list->currentItem();
    m_help->setPlainText(item ? helpText(item->text()) : QString());
}
