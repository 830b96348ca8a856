/*
 * Keeps the list of typed commands with their times and statuses, and shows it in a table that can
 * be filtered, exported, imported and cleared. The entries are the master copy and the table
 * follows them: an added line is at first only counted, and becomes a row when the event loop
 * turns or the table is read, while a filter makes each change rebuild the rows. The newest entry
 * stays open for a status until the loop turns or, during a run, until the run ends. A run is
 * therefore reported in the order addCommand, setRunning(true), updateLastCommandStatus,
 * setRunning(false). Between sessions the entries are kept as JSON in QSettings, and a commented
 * text file serves for export, import and the backup made before clearing.
 */
#include "ui/NVRCommandHistoryWidget.h"
#include "base/LogCategories.h"

#include "base/AtomicFileWriter.h"
#include "base/SafeFileReader.h"
#include "core/InterruptPoll.h"

#include "ui/UiServices.h"

#include <QAbstractEventDispatcher>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QStringDecoder>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const char* const kSettingsKey = "CommandHistory/history";
// A command spanning several lines is written as this marker with its line
// count, followed by the lines exactly, so import gives back one entry.
const QString kMultiLineMarker = QStringLiteral("# Command lines: ");

// The local time a line is typed at. Each reading of the local time asks
// the C library for the time zone, which reads its file again (a file
// system call for every typed line): the offset from UTC is read once a
// minute, a change of the clocks falling on a whole minute, and the time
// made from it.
QDateTime localNow()
{
    // The start value of -1 matches no present minute, so the first call reads the offset.
    static qint64 minute = -1;
    static int offset = 0;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    // Whole minutes since the epoch are compared: 119999 ms falls in minute 1 and 120000 ms in
    // minute 2, so the offset is read again at the second of them.
    if (ms / 60000 != minute) {
        minute = ms / 60000;
        offset = QDateTime::currentDateTime().offsetFromUtc();
    }
    // The result carries a fixed offset from UTC, not the local time zone. That is why saveHistory
    // and exportToFile convert with toLocalTime before they write it.
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset);
}

// Lines typed in the same second show the same time: it is formatted once.
QString clockText(const QDateTime& time)
{
    // Imported entries have no time: their cell stays empty.
    if (!time.isValid())
        return QString();
    static qint64 second = -1;
    static QString text;
    const qint64 now = time.toSecsSinceEpoch();
    // The text of the last second asked for is kept. Rebuilding the table with entries of
    // different seconds formats each anew, while a burst of lines within one second reuses the
    // text.
    if (now != second) {
        second = now;
        text = time.toString(QStringLiteral("hh:mm:ss"));
    }
    return text;
}

// Writes all three cells of an existing row. It serves new rows and changed ones alike, since
// setItem deletes the item it replaces; a pointer to an old item of the row must not be used
// afterwards.
void fillRow(QTableWidget* table, int row, const CommandHistoryEntry& entry)
{
    auto* commandItem = new QTableWidgetItem(entry.command);
    // The double-click and selection handlers take the command from this role, so the shown text
    // could change without altering what they send.
    commandItem->setData(Qt::UserRole, entry.command);
    table->setItem(row, 0, commandItem);
    table->setItem(row, 1, new QTableWidgetItem(clockText(entry.timestamp)));
    // A running entry hides its stored status. A status set during the run shows up when the run
    // ends and the row is filled again.
    auto* statusItem = new QTableWidgetItem(entry.running ? NVRCommandHistoryWidget::tr("Running...")
                                                          : NVRCommandHistoryWidget::statusText(entry.status));
    statusItem->setForeground(QColor(entry.running ? QStringLiteral("#0066CC")
                                                   : NVRCommandHistoryWidget::statusColor(entry.status)));
    table->setItem(row, 2, statusItem);
}
}

NVRCommandHistoryWidget::NVRCommandHistoryWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUI();
}

// Nothing is saved here: entries added since the last saveHistory are gone with the widget.
NVRCommandHistoryWidget::~NVRCommandHistoryWidget() = default;

void NVRCommandHistoryWidget::setupUI()
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(4, 4, 4, 4);
    m_mainLayout->setSpacing(4);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setStyleSheet(QStringLiteral("color: #333; font-weight: bold;"));
    m_mainLayout->addWidget(m_titleLabel);
    m_searchLayout = new QHBoxLayout;
    m_searchLabel = new QLabel(this);
    m_searchLayout->addWidget(m_searchLabel);
    m_searchEdit = new QLineEdit(this);
    m_searchLayout->addWidget(m_searchEdit);
    m_mainLayout->addLayout(m_searchLayout);
    m_table = new QTableWidget(0, 3, this);
    // Every turn of the event loop passes here before it paints or waits.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread())) {
        // Both signals are needed: awake comes when the loop wakes up, aboutToBlock when it is
        // about to wait. With no rows behind, addPendingRows returns at once, so the frequent
        // calls cost little.
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, &NVRCommandHistoryWidget::addPendingRows);
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &NVRCommandHistoryWidget::addPendingRows);
    }
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(false);
    // The command column takes the width left over; the other two keep the widths set by
    // sizeFixedColumns until the user drags them.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Interactive);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Interactive);
    m_mainLayout->addWidget(m_table, 1);
    m_buttonLayout = new QHBoxLayout;
    m_importButton = new QPushButton(this);
    m_exportButton = new QPushButton(this);
    m_clearButton = new QPushButton(this);
    m_buttonLayout->addWidget(m_importButton);
    m_buttonLayout->addWidget(m_exportButton);
    m_buttonLayout->addWidget(m_clearButton);
    m_buttonLayout->addStretch();
    m_mainLayout->addLayout(m_buttonLayout);

    connect(m_table, &QTableWidget::itemDoubleClicked, this, &NVRCommandHistoryWidget::onItemDoubleClicked);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &NVRCommandHistoryWidget::onItemSelectionChanged);
    connect(m_clearButton, &QPushButton::clicked, this, &NVRCommandHistoryWidget::onClearHistory);
    connect(m_importButton, &QPushButton::clicked, this, &NVRCommandHistoryWidget::onImportHistory);
    connect(m_exportButton, &QPushButton::clicked, this, &NVRCommandHistoryWidget::onExportHistory);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &NVRCommandHistoryWidget::onSearchTextChanged);
    // Comes last because it sets the texts of the widgets made above and fills the table.
    retranslateUi();
}

void NVRCommandHistoryWidget::retranslateUi()
{
    m_searchLabel->setText(tr("Search:"));
    m_searchEdit->setPlaceholderText(tr("Filter commands..."));
    m_table->setHorizontalHeaderLabels({tr("Command"), tr("Time"), tr("Status")});
    m_table->setToolTip(tr("Double-click to execute command"));
    m_importButton->setText(tr("Import..."));
    m_exportButton->setText(tr("Export..."));
    m_clearButton->setText(tr("Clear"));
    m_importButton->setToolTip(tr("Import history from text file"));
    m_exportButton->setToolTip(tr("Export history to text file"));
    m_clearButton->setToolTip(tr("Clear all command history"));
    sizeFixedColumns();
    // Status texts are translated when a row is filled, so the rows must be rebuilt to change
    // language.
    updateTable();
}

// Times and statuses are a few fixed texts: their columns are sized from
// those texts once, not measured over every row each time a line is added.
void NVRCommandHistoryWidget::sizeFixedColumns()
{
    const QFontMetrics metrics(m_table->font());
    const auto widest = [&metrics](const QStringList& texts) {
        int width = 0;
        for (const QString& text : texts)
            width = std::max(width, metrics.horizontalAdvance(text));
        return width;
    };
    // Four average characters leave room for the cell margins around the widest text.
    const int padding = 4 * metrics.averageCharWidth();
    const QString time = QTime(23, 59, 59).toString(QStringLiteral("hh:mm:ss"));
    // The header text is measured too, as a translated heading can be wider than the times below
    // it.
    m_table->horizontalHeader()->resizeSection(1, widest({time, tr("Time")}) + padding);
    m_table->horizontalHeader()->resizeSection(
        2, widest({tr("Running..."), statusText(0), statusText(1), statusText(2), statusText(3), tr("Status")})
               + padding);
}

void NVRCommandHistoryWidget::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Loading replaces the present entries if a saved history or an old recall list is found;
// otherwise they stay as they are.
void NVRCommandHistoryWidget::setSettingsManager(NVRSettingsManager* settings)
{
    m_settingsManager = settings;
    loadHistory();
}

// Touches the entries alone, so the caller must bring the table up to date. At the limit the
// oldest entry makes room for the new one.
void NVRCommandHistoryWidget::appendEntry(const CommandHistoryEntry& entry)
{
    m_entries.append(entry);
    if (m_entries.size() > m_maxEntries)
        m_entries.removeFirst();
}

void NVRCommandHistoryWidget::addCommand(const QString& command, int status)
{
    // Blanks and line breaks at both ends are dropped, while those inside a command of several
    // lines are kept. A blank line adds no entry.
    const QString trimmed = command.trimmed();
    if (trimmed.isEmpty())
        return;
    // Must be read before the append, because afterwards the size no longer tells whether an old
    // entry was dropped. With a limit of 3, going from 2 to 3 entries and staying at 3 both end at
    // size 3.
    const bool full = m_entries.size() >= m_maxEntries;
    appendEntry({trimmed, localNow(), status, m_running});
    // The entry now accepts a status from updateLastCommandStatus and can be marked as running by
    // setRunning.
    m_lastOpen = true;
    if (m_running)
        ++m_runningEntries;
    // One turn of the loop closes every entry added before it.
    if (!m_running && !m_closePending) {
        m_closePending = true;
        QTimer::singleShot(0, this, &NVRCommandHistoryWidget::closeOpenEntry);
    }
    // Unfiltered, the table mirrors the entries: a typed line adds one row
    // (and drops the oldest) instead of rebuilding every row, when the event
    // loop next turns or the table is read.
    // Rows behind mean the table mirrored the entries when they began.
    if (m_rowsBehind == 0 && !showsAllEntries(m_entries.size() - (full ? 0 : 1))) {
        // The table is compared with the entry count from before this line: size 3 less 1 if
        // nothing was dropped, or 3 if the oldest went. A filter or a differing row count leads to
        // a full rebuild, which already includes the new entry.
        updateTable();
        return;
    }
    ++m_rowsBehind;
}

// Turns the counted lines into rows at the bottom and removes as many old rows as the entry limit
// has dropped.
void NVRCommandHistoryWidget::addPendingRows()
{
    if (m_rowsBehind == 0)
        return;
    // More lines than the limit may have come in since the last call; those already dropped from
    // the entries get no row.
    const int fresh = std::min<int>(m_rowsBehind, m_entries.size());
    // Reset before the rows change, because removing rows can change the selection, whose handler
    // calls this method again. The nested call then finds nothing to do.
    m_rowsBehind = 0;
    const int kept = int(m_entries.size()) - fresh;
    // With 100 rows, a limit of 100 and 3 new lines, fresh is 3 and kept is 97, so the 3 oldest
    // rows go and the new ones fill rows 97 to 99. Below the limit, drop is 0 and no row is
    // removed.
    if (const int drop = m_table->rowCount() - kept; drop > 0)
        m_table->model()->removeRows(0, drop);
    const int first = m_table->rowCount();
    m_table->setRowCount(first + fresh);
    for (int i = 0; i < fresh; ++i)
        fillRow(m_table, first + i, m_entries.at(kept + i));
    scrollToNewest();
    updateTitle();
}

QTableWidget* NVRCommandHistoryWidget::table() const
{
    // Readers get the table with the counted lines in it, even when the event loop has not turned
    // since they were added. The cast lets a const getter catch up.
    const_cast<NVRCommandHistoryWidget*>(this)->addPendingRows();
    return m_table;
}

// Scrolling lays the whole table out again: lines added in one go (a script,
// a loop that prints) scroll once, when the event loop next runs.
void NVRCommandHistoryWidget::scrollToNewest()
{
    if (m_scrollPending)
        return;
    m_scrollPending = true;
    // Passing this as the context cancels the call if the widget is destroyed before the timer
    // fires.
    QTimer::singleShot(0, this, [this] {
        m_scrollPending = false;
        m_table->scrollToBottom();
    });
}

bool NVRCommandHistoryWidget::showsAllEntries(int entryCount) const
{
    // When this holds, row i shows entry i and a single row can be refilled in place. Rows still
    // pending make the counts differ, so callers other than addCommand, which passes the earlier
    // count, add them first.
    return m_searchEdit->text().isEmpty() && m_table->rowCount() == entryCount;
}

// A run keeps its entry open until it ends.
void NVRCommandHistoryWidget::closeOpenEntry()
{
    m_closePending = false;
    // During a run the entry stays open, so its status can still arrive; setRunning(false) closes
    // it.
    if (!m_running)
        m_lastOpen = false;
}

// A line is told running only once it lets events through, after its entry
// went in: that open entry is the running one. The running entries are
// among the newest, so the end of the run looks back only until it has
// found them all.
void NVRCommandHistoryWidget::setRunning(bool running)
{
    if (running == m_running)
        return;
    // Rows are addressed by entry index below, so the table must have caught up before inPlace is
    // worked out.
    addPendingRows();
    m_running = running;
    const bool inPlace = showsAllEntries(m_entries.size());
    if (running) {
        // If the newest entry has been closed by a turn of the loop, the run does not belong to it
        // and no row is marked.
        if (!m_lastOpen || m_entries.isEmpty() || m_entries.last().running)
            return;
        m_entries.last().running = true;
        ++m_runningEntries;
        if (inPlace)
            fillRow(m_table, m_table->rowCount() - 1, m_entries.last());
        else
            updateTable();
        return;
    }
    // From here updateLastCommandStatus has no effect until another command is added, so the
    // status of a run must be given before its end is reported.
    m_lastOpen = false;
    bool changed = false;
    // Running entries pushed out by the limit or removed by a clear are still in the count, so the
    // count alone may not stop the walk. The index check does, and the count is set to 0
    // afterwards.
    for (qsizetype i = m_entries.size() - 1; i >= 0 && m_runningEntries > 0; --i) {
        if (!m_entries.at(i).running)
            continue;
        CommandHistoryEntry& entry = m_entries[i];
        entry.running = false;
        --m_runningEntries;
        changed = true;
        if (inPlace)
            fillRow(m_table, int(i), entry);
    }
    m_runningEntries = 0;
    if (changed && !inPlace)
        updateTable();
}

// The status goes to the newest entry while it is open; a late status is ignored, so that it
// cannot alter a finished command.
void NVRCommandHistoryWidget::updateLastCommandStatus(int status)
{
    if (m_entries.isEmpty() || !m_lastOpen)
        return;
    addPendingRows();
    m_entries.last().status = status;
    if (showsAllEntries(m_entries.size()))
        fillRow(m_table, m_table->rowCount() - 1, m_entries.last());
    else
        updateTable();
}

QString NVRCommandHistoryWidget::statusText(int status)
{
    switch (status) {
    case 0: return tr("Completed");
    case 1: return tr("Error");
    case 2: return tr("Warning");
    case 3: return tr("Imported");
    default: return tr("Unknown");
    }
}

// Imported entries and unknown codes share the grey of the default case.
QString NVRCommandHistoryWidget::statusColor(int status)
{
    switch (status) {
    case 0: return QStringLiteral("#00AA00");
    case 1: return QStringLiteral("#FF0000");
    case 2: return QStringLiteral("#FFA500");
    default: return QStringLiteral("#888888");
    }
}

// Rebuilds all rows from the entries, oldest first, and leaves out those the filter does not
// match. Both sides are put in lower case, so "PLO" finds "plot(x)".
void NVRCommandHistoryWidget::updateTable()
{
    const QString filter = m_searchEdit->text().toLower();
    // The rebuild covers the counted lines as well. Without the reset they would be added a second
    // time, and it comes before the rows are removed because that can set off the selection
    // handler.
    m_rowsBehind = 0;
    m_table->setRowCount(0);
    for (const CommandHistoryEntry& entry : m_entries) {
        if (!filter.isEmpty() && !entry.command.toLower().contains(filter))
            continue;
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        fillRow(m_table, row, entry);
    }
    m_table->scrollToBottom();
    updateTitle();
}

// The row count stands for the number of matches, so this must run after the rows are in place: 3
// matches among 120 entries give "3/120".
void NVRCommandHistoryWidget::updateTitle()
{
    const QString filter = m_searchEdit->text();
    if (m_entries.isEmpty())
        m_titleLabel->setText(tr("Command History"));
    else if (filter.isEmpty())
        m_titleLabel->setText(tr("Command History (%1 commands)").arg(m_entries.size()));
    else
        m_titleLabel->setText(tr("Command History (%1/%2 commands)").arg(m_table->rowCount()).arg(m_entries.size()));
}

QString NVRCommandHistoryWidget::titleText() const
{
    // The title changes together with the rows, so counted lines are added first to give the right
    // number.
    const_cast<NVRCommandHistoryWidget*>(this)->addPendingRows();
    return m_titleLabel->text();
}

void NVRCommandHistoryWidget::onSearchTextChanged(const QString&)
{
    updateTable();
}

void NVRCommandHistoryWidget::onItemDoubleClicked(QTableWidgetItem* item)
{
    if (!item)
        return;
    addPendingRows();
    QTableWidgetItem* commandItem = m_table->item(item->row(), 0);
    if (commandItem)
        Q_EMIT commandDoubleClicked(commandItem->data(Qt::UserRole).toString());
}

void NVRCommandHistoryWidget::onItemSelectionChanged()
{
    addPendingRows();
    const int row = m_table->currentRow();
    // Emptying the table can also change the selection, and then there is no current row.
    if (row < 0)
        return;
    if (QTableWidgetItem* commandItem = m_table->item(row, 0))
        Q_EMIT commandSelected(commandItem->data(Qt::UserRole).toString());
}

void NVRCommandHistoryWidget::loadHistory()
{
    QSettings settings;
    const QString text = settings.value(QLatin1String(kSettingsKey)).toString();
    // An empty history is saved as "[]", which is not an empty text. The old recall list is thus
    // consulted when no history has been stored, not after an emptied one was saved.
    if (text.isEmpty()) {
        qCDebug(lcUi) << "No saved command history";
        migrateRecallList();
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    // A text that cannot be read as an array leaves the present entries alone and does not start
    // the migration.
    if (!doc.isArray()) {
        qCDebug(lcUi) << "Command history JSON malformed";
        return;
    }
    m_entries.clear();
    for (const QJsonValue& value : doc.array()) {
        if (!value.isObject())
            continue;
        const QJsonObject obj = value.toObject();
        CommandHistoryEntry entry;
        entry.command = obj.value(QStringLiteral("command")).toString();
        // A missing or unreadable time gives an invalid QDateTime, shown as an empty cell; the
        // entry itself is kept.
        entry.timestamp = QDateTime::fromString(obj.value(QStringLiteral("timestamp")).toString(), Qt::ISODateWithMs);
        // An entry without a numeric status counts as 0, completed.
        entry.status = obj.value(QStringLiteral("status")).toInt(0);
        if (!entry.command.isEmpty())
            m_entries.append(entry);
    }
    updateTable();
    qCDebug(lcUi) << "Loaded from JSON:" << m_entries.size() << "history entries (with status)";
}

void NVRCommandHistoryWidget::migrateRecallList()
{
    const QStringList lines = UiServices::recallList(m_settingsManager);
    if (lines.isEmpty())
        return;
    qCDebug(lcUi) << "Moving the console history into the command history";
    m_entries.clear();
    const QDateTime now = QDateTime::currentDateTime();
    const int n = lines.size();
    // The old list has no times, so they are made up one second apart to keep the order: of 3
    // lines the first gets now minus 3 seconds, the last now minus 1.
    for (int i = 0; i < n; ++i)
        m_entries.append({lines.at(i), now.addSecs(-(n - i)), 0});
    updateTable();
    // Saved at once, so the next start finds the JSON and does not migrate again.
    saveHistory();
    qCDebug(lcUi) << "Moved" << n << "history entries";
}

// Writes the entries, not the table, so a filter has no effect on what is saved. The running mark
// is left out; a command saved during its run is stored with its status alone.
void NVRCommandHistoryWidget::saveHistory()
{
    QJsonArray array;
    for (const CommandHistoryEntry& entry : m_entries) {
        QJsonObject obj;
        obj.insert(QStringLiteral("command"), entry.command);
        // Kept as local time, as the history has always been written.
        obj.insert(QStringLiteral("timestamp"), entry.timestamp.toLocalTime().toString(Qt::ISODateWithMs));
        obj.insert(QStringLiteral("status"), entry.status);
        array.append(obj);
    }
    QSettings settings;
    settings.setValue(QLatin1String(kSettingsKey),
                      QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
    qCDebug(lcUi) << "Saved" << m_entries.size() << "history entries (with status)";
}

// Writes all entries whatever the filter shows. Lines starting with "#" are notes that
// importFromFile skips, apart from the marker; the time in them is for the reader and does not
// come back on import.
bool NVRCommandHistoryWidget::exportToFile(const QString& path) const
{
    QString text;
    QTextStream out(&text);
    out << "# Nuvrel Command History\n";
    out << "# Exported: " << QDateTime::currentDateTime().toString(Qt::ISODate) << "\n";
    out << "# Total Commands: " << m_entries.size() << "\n\n";
    for (const CommandHistoryEntry& entry : m_entries) {
        out << "# " << entry.timestamp.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) << "\n";
        const QStringList lines = entry.command.split(QLatin1Char('\n'));
        // A command that itself starts with "#" gets the marker even with one line, because import
        // would otherwise skip it as a note. A loop of two lines is preceded by "# Command lines:
        // 2".
        if (lines.size() > 1 || entry.command.startsWith(QLatin1Char('#')))
            out << kMultiLineMarker << lines.size() << "\n";
        out << entry.command << "\n\n";
    }
    out.flush();
    return AtomicFileWriter::writeFile(path, text.toUtf8());
}

// Returns false without changing the history if the file cannot be read, is not text or holds no
// command. The error text is set in the first case alone, so the caller needs a message of its own
// for the others.
bool NVRCommandHistoryWidget::importFromFile(const QString& path, bool replace, QString* error)
{
    SafeFileReader::Options options;
    // Its lines as texts take about four times the file's bytes.
    options.memoryPerByte = 4.0;
    options.text = true;
    options.stopRequested = [] { return InterruptPoll::requested(); };
    SafeFileReader file(path, options);
    QByteArray bytes;
    if (!file.readAll(&bytes)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // A binary file is no history: its bytes would run as commands.
    if (!looksLikeText(bytes))
        return false;
    QTextStream in(bytes);
    in.setEncoding(QStringConverter::Utf8);
    QStringList commands;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Tested before the check for notes, since the marker starts with "#" too.
        if (line.startsWith(kMultiLineMarker)) {
            bool ok = false;
            const int count = line.mid(kMultiLineMarker.size()).trimmed().toInt(&ok);
            QStringList block;
            // The counted lines are taken untrimmed and unchecked, so indentation, blank lines and
            // "#" lines inside a command survive. A count that is not a number takes no lines, and
            // one that is too large stops at the end of the file.
            for (int i = 0; ok && i < count && !in.atEnd(); ++i)
                block.append(in.readLine());
            const QString command = block.join(QLatin1Char('\n')).trimmed();
            if (!command.isEmpty())
                commands.append(command);
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        commands.append(line);
    }
    // Nothing is replaced by a file that holds no command.
    if (commands.isEmpty())
        return false;
    if (replace)
        m_entries.clear();
    // The entry limit holds here as well: a long file pushes out the oldest entries, including its
    // own first commands.
    for (const QString& command : std::as_const(commands))
        appendEntry({command, QDateTime(), CommandImported});
    updateTable();
    return true;
}

bool NVRCommandHistoryWidget::looksLikeText(const QByteArray& bytes)
{
    for (const char c : bytes) {
        // Where char is signed, the byte 0xC3 of a UTF-8 letter would be -61 and pass for a
        // control character. The cast keeps it at 195.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\n' && u != '\r' && u != '\t' && u != '\f')
            return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // Read after the decoded text has been stored, as the decoder notes errors while it converts.
    // A replacement character already written in the file also rejects it.
    return !decoder.hasError() && !text.contains(QChar::ReplacementCharacter);
}

QString NVRCommandHistoryWidget::backupFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/history_backups");
}

// Returns false, with the history untouched, if the backup fails and force is not set. With force
// a backup is still tried, and backupPath is left empty if it could not be written.
bool NVRCommandHistoryWidget::clearWithBackup(bool force, QString* backupPath)
{
    const QString folder = backupFolder();
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/command_history_backup_")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"))
                         + QStringLiteral(".txt");
    const bool backedUp = exportToFile(path);
    if (backupPath)
        *backupPath = backedUp ? path : QString();
    if (!backedUp && !force)
        return false;
    if (backedUp)
        qCDebug(lcUi) << "Command history backed up to:" << path;
    m_entries.clear();
    // Lines still counted as pending belong to the entries just removed and must not become rows;
    // the reset also has to precede the removal of the rows.
    m_rowsBehind = 0;
    m_table->setRowCount(0);
    m_titleLabel->setText(tr("Command History"));
    if (m_settingsManager) {
        // Empties the recall list that migrateRecallList reads, so the old lines cannot return
        // from there. The JSON kept in QSettings is not written here.
        UiServices::saveRecallList(m_settingsManager, {});
        qCDebug(lcUi) << "Command history cleared in the settings store";
        Q_EMIT historyCleared();
    }
    return true;
}

void NVRCommandHistoryWidget::onClearHistory()
{
    if (m_entries.isEmpty()) {
        QMessageBox::information(this, tr("Clear History"), tr("No history to clear."));
        return;
    }
    if (QMessageBox::question(this, tr("Clear History"),
                              tr("Are you sure you want to clear all command history?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The first try gives up if no backup can be written. The user is then asked again, with No
    // preselected, before anything is cleared without one.
    if (clearWithBackup(false))
        return;
    if (QMessageBox::warning(this, tr("Clear History"),
                             tr("The backup file could not be written to %1.\n"
                                "Clear the history without a backup?").arg(backupFolder()),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes)
        clearWithBackup(true);
}

void NVRCommandHistoryWidget::onExportHistory()
{
    if (m_entries.isEmpty()) {
        QMessageBox::information(this, tr("Export History"), tr("No commands to export."));
        return;
    }
    QString path = QFileDialog::getSaveFileName(this, tr("Export Command History"),
                                                QDir::currentPath() + QStringLiteral("/command_history.txt"),
                                                tr("Text Files (*.txt);;All Files (*)"));
    if (path.isEmpty())
        return;
    // A name without the suffix gets it, so "history" becomes "history.txt"; "history.TXT" stays
    // as typed.
    if (!path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        path += QStringLiteral(".txt");
    if (exportToFile(path))
        QMessageBox::information(this, tr("Export History"),
                                 tr("Successfully exported %1 commands to %2").arg(m_entries.size()).arg(path));
    else
        QMessageBox::warning(this, tr("Export History"), tr("Failed to export history to file."));
}

void NVRCommandHistoryWidget::onImportHistory()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Import Command History"), QDir::currentPath(),
                                                      tr("Text Files (*.txt);;All Files (*)"));
    if (path.isEmpty())
        return;
    bool replace = false;
    // With an empty history, appending and replacing come to the same, so the question is skipped.
    if (!m_entries.isEmpty()) {
        const auto answer = QMessageBox::question(
            this, tr("Import History"),
            tr("Do you want to append to existing history or replace it?\n\n"
               "Yes = Append to existing history\nNo = Replace existing history\nCancel = Cancel import"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer == QMessageBox::Cancel)
            return;
        replace = answer == QMessageBox::No;
    }
    QString error;
    if (importFromFile(path, replace, &error))
        QMessageBox::information(this, tr("Import History"),
                                 tr("Successfully imported commands.\nTotal history: %1 commands").arg(m_entries.size()));
    else
        QMessageBox::warning(this, tr("Import History"),
                             error.isEmpty() ? tr("Failed to import history from file.") : error);
}
