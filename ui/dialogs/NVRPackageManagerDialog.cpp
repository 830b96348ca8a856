/*
 * Runs pip through the interpreter that PythonResolver returns, to list the installed packages and
 * to install new ones, and shows the results in a dialog with three tabs. Listing and the
 * environment check wait for their process and block the dialog, while an install runs as a child
 * QProcess that reports through signals. A listing fills m_packageCache, and the visible list is
 * rebuilt from that cache whenever the filter, category or view changes, without asking pip again.
 * A non-null m_installProcess marks an install in progress, and success, failure and timeout all
 * end it through onInstallEnded.
 */
#include "ui/dialogs/NVRPackageManagerDialog.h"
#include "base/LogCategories.h"

#include "python/PythonProcessRunner.h"
#include "python/PythonResolver.h"
#include "ui/dialogs/PackageCatalogue.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

// The steps depend on their order: setupUI creates the widgets that setupConnections wires, and
// the first listing writes into them. That listing waits for pip, so the constructor returns only
// after it has ended or timed out.
NVRPackageManagerDialog::NVRPackageManagerDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Python Package Manager"));
    setMinimumSize(800, 600);
    resize(1000, 700);
    setupUI();
    setupConnections();
    // Filled after the connections exist on purpose: the first item moves the combo from index -1
    // to 0, which fires onCategoryChanged and gives m_currentCategory its initial value. Filled
    // earlier, the category would stay unset and updatePackageList would not recognise the "all"
    // case.
    m_categoryCombo->addItems(PackageCatalogue::categories());
    loadInstalledPackages();
}

NVRPackageManagerDialog::~NVRPackageManagerDialog()
{
    if (m_installProcess) {
        // Disconnecting comes before the kill because waitForFinished can emit finished, which
        // would run onInstallEnded, with its refresh and message box, on a dialog being destroyed.
        // The wait is limited to 3 seconds; the process object itself is a child of the dialog and
        // is deleted with it.
        m_installProcess->disconnect(this);
        m_installProcess->kill();
        m_installProcess->waitForFinished(3000);
    }
}

void NVRPackageManagerDialog::setupConnections()
{
    connect(m_refreshButton, &QPushButton::clicked, this, &NVRPackageManagerDialog::onRefreshPackages);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &NVRPackageManagerDialog::onFilterChanged);
    connect(m_categoryCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NVRPackageManagerDialog::onCategoryChanged);
    connect(m_viewCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NVRPackageManagerDialog::onViewModeChanged);
    connect(m_packageList, &QListWidget::itemSelectionChanged, this,
            &NVRPackageManagerDialog::onPackageSelected);
    connect(m_uninstallButton, &QPushButton::clicked, this,
            &NVRPackageManagerDialog::onUninstallPackage);
    connect(m_upgradeButton, &QPushButton::clicked, this, &NVRPackageManagerDialog::onUpgradePackage);
    connect(m_installButton, &QPushButton::clicked, this, &NVRPackageManagerDialog::onInstallPackage);
    // A double-click takes the same path as the install button, using the fields as its input. The
    // busy check comes first so that a refused double-click leaves the typed name and version
    // alone; clearing the version makes the request carry the bare name.
    connect(m_recommendedList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (refuseWhileInstalling())
            return;
        m_nameEdit->setText(item->text());
        m_versionEdit->clear();
        // Index 1 is the install tab, by the order of the addTab calls in setupUI; reordering the
        // tabs means changing this number too.
        m_tabWidget->setCurrentIndex(1);
        onInstallPackage();
    });
    connect(m_checkButton, &QPushButton::clicked, this,
            &NVRPackageManagerDialog::checkPythonEnvironment);
}

// Replaces the cache with what pip reports now. The cache is emptied before pip runs, so a failed
// listing leaves it empty instead of keeping old entries, and the package count and the "already
// installed" question then see no packages.
void NVRPackageManagerDialog::loadInstalledPackages()
{
    m_packageCache.clear();
    m_packageList->clear();
    const QString python = PythonResolver::interpreter();
    const PythonRunResult run =
        PythonProcessRunner::run(python, PipPackages::listArguments(), 5000, kListTimeoutMs);
    QList<PipPackage> listed;
    QString error;
    // A timeout gets its own text, other run failures use the process's error text, and only a
    // successful run reaches the parser, which can still report an error of its own.
    if (!run.succeeded())
        error = run.timedOut ? QStringLiteral("pip list timed out") : run.error.trimmed();
    else
        PipPackages::parseList(run.output.toUtf8(), &listed, &error);
    qCDebug(lcUi) << "loadInstalledPackages: Got" << listed.size() << "packages from pip";
    if (listed.isEmpty()) {
        qCDebug(lcUi) << "loadInstalledPackages: No packages found - this may indicate a problem with"
                    " pip or Python:" << error;
        // This row carries no Qt::UserRole data, so showPackageDetails reads an empty name from it
        // and keeps the uninstall and upgrade buttons disabled.
        auto* item = new QListWidgetItem(QCoreApplication::translate("NVRPackageManagerDialog", "未找到已安装的包，请检查Python环境"));
        item->setTextAlignment(Qt::AlignCenter);
        m_packageList->addItem(item);
        return;
    }
    // The name is the key, so if pip listed a name twice the later entry would replace the earlier
    // one.
    for (const PipPackage& package : std::as_const(listed))
        m_packageCache.insert(package.name, package);
    updatePackageList();
}

// Rebuilds the rows from the cache alone; a package must pass both the text filter and the
// category. With the filter "num" and the first category, "numpy" is shown and "scipy" is not.
void NVRPackageManagerDialog::updatePackageList()
{
    m_packageList->clear();
    // The mode is recognised by its translated label, so this literal and its context must stay
    // identical to the entry added in createInstalledTab; otherwise the detailed view would never
    // be chosen.
    const bool detailed = m_viewCombo->currentText() == QCoreApplication::translate("NVRPackageManagerDialog", "详细视图");
    // The first catalogue category stands for "no category filter", so its position in the list
    // matters, not its text.
    const bool all = m_currentCategory == PackageCatalogue::categories().first();
    for (const PipPackage& package : std::as_const(m_packageCache)) {
        if (!m_filterText.isEmpty() && !package.name.contains(m_filterText, Qt::CaseInsensitive))
            continue;
        if (!all && PackageCatalogue::category(package.name) != m_currentCategory)
            continue;
        const QString text = detailed
            ? QStringLiteral("%1 (%2)").arg(package.name, package.version)
            : package.name;
        auto* item = new QListWidgetItem(text);
        // The bare name is stored apart from the label because the detailed view shows, for
        // example, "numpy (1.2)". Code that needs the name must read this role, as the label would
        // not match a cache key.
        item->setData(Qt::UserRole, package.name);
        item->setToolTip(PackageCatalogue::description(package.name));
        m_packageList->addItem(item);
    }
}

// The text is used as typed, without trimming: " num" with a leading space does not match "numpy".
// An empty field switches the filter off.
void NVRPackageManagerDialog::onFilterChanged()
{
    m_filterText = m_searchEdit->text();
    updatePackageList();
}

void NVRPackageManagerDialog::onCategoryChanged()
{
    m_currentCategory = m_categoryCombo->currentText();
    updatePackageList();
}

void NVRPackageManagerDialog::onViewModeChanged()
{
    updatePackageList();
}

void NVRPackageManagerDialog::onPackageSelected()
{
    showPackageDetails();
}

// Keeps the details pane and the two action buttons in step with the current row. No row, or a row
// without a stored name, clears the pane and disables both buttons.
void NVRPackageManagerDialog::showPackageDetails()
{
    QListWidgetItem* item = m_packageList->currentItem();
    const QString name = item ? item->data(Qt::UserRole).toString() : QString();
    if (name.isEmpty()) {
        m_detailsView->clear();
        m_uninstallButton->setEnabled(false);
        m_upgradeButton->setEnabled(false);
        return;
    }
    const PipPackage package = m_packageCache.value(name);
    // The values are escaped because they are inserted into HTML. They go in through one arg()
    // call, which substitutes them in a single pass, so a "%2" inside a name or description is not
    // taken for a placeholder.
    m_detailsView->setHtml(
        QCoreApplication::translate("NVRPackageManagerDialog", "<h3>%1</h3><p><b>版本:</b> %2</p><p><b>描述:</b> %3</p>"
                       "<p><b>状态:</b> 已安装</p>")
            .arg(name.toHtmlEscaped(), package.version.toHtmlEscaped(),
                 PackageCatalogue::description(name).toHtmlEscaped()));
    m_uninstallButton->setEnabled(true);
    m_upgradeButton->setEnabled(true);
}

// Also called by onInstallEnded after a successful install, so the cache includes the new package
// before that result is announced.
void NVRPackageManagerDialog::onRefreshPackages()
{
    m_refreshButton->setEnabled(false);
    m_refreshButton->setText(tr("Refreshing..."));
    // Lets the disabled button and its new text be painted before the blocking listing starts.
    // User input is held back, so a click cannot start another action from inside this call.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    loadInstalledPackages();
    m_refreshButton->setEnabled(true);
    m_refreshButton->setText(tr("Refresh"));
}

// Joins the two fields into one pip specifier: "numpy" and "1.2" become "numpy==1.2". If the
// version is empty, or the name field is not a plain valid name, the name text is returned
// unchanged and the version is ignored, leaving the verdict to onInstallPackage.
QString NVRPackageManagerDialog::specifierFromFields() const
{
    const QString name = m_nameEdit->text().trimmed();
    const QString version = m_versionEdit->text().trimmed();
    if (version.isEmpty() || !PipPackages::isValidName(name))
        return name;
    return name + QStringLiteral("==") + version;
}

// Returns true, after telling the user which install is running, when the caller must stop.
// Disabling the install button is not enough, because a double-click in the recommended list
// starts an install without it.
bool NVRPackageManagerDialog::refuseWhileInstalling()
{
    if (!m_installProcess)
        return false;
    QMessageBox::information(this, QCoreApplication::translate("NVRPackageManagerDialog", "安装进行中"),
                             QCoreApplication::translate("NVRPackageManagerDialog", "包 %1 正在安装，请等待它结束。").arg(m_installName));
    return true;
}

// Checks run from cheapest to most intrusive: busy, empty, malformed, then the question about an
// installed package. Only a specifier that passes isValidSpecifier reaches installPackage, which
// does no checking of its own.
void NVRPackageManagerDialog::onInstallPackage()
{
    if (refuseWhileInstalling())
        return;
    const QString specifier = specifierFromFields();
    if (specifier.isEmpty()) {
        QMessageBox::warning(this, tr("Error"), tr("Please enter a package name"), QMessageBox::Ok);
        return;
    }
    if (!PipPackages::isValidSpecifier(specifier)) {
        QMessageBox::warning(this, tr("Error"), PipPackages::refusal(specifier), QMessageBox::Ok);
        return;
    }
    // The cache is keyed by name without a version, so the version part has to come off before the
    // lookup: "numpy==1.2" is looked up as "numpy".
    const QString name = PipPackages::nameOf(specifier);
    if (m_packageCache.contains(name)) {
        const auto answer = QMessageBox::question(
            this, QCoreApplication::translate("NVRPackageManagerDialog", "包已存在"),
            QCoreApplication::translate("NVRPackageManagerDialog", "包 %1 已经安装。是否要重新安装或升级？").arg(name),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    installPackage(specifier);
}

// Starts pip and returns at once; the result arrives later in onInstallEnded. The caller must have
// ruled out a running install, because m_installProcess is overwritten here.
void NVRPackageManagerDialog::installPackage(const QString& specifier)
{
    // Holds the whole specifier, so the later messages show a requested version as well as the
    // name.
    m_installName = specifier;
    m_installLog->clear();
    // A range of 0 to 0 makes the bar a busy indicator, as pip's progress is not measured here.
    m_progressBar->setRange(0, 0);
    m_progressBar->show();
    m_installButton->setEnabled(false);
    const QString python = PythonResolver::interpreter();
    const QStringList arguments = PipPackages::installArguments(specifier);
    // The joined line is for the log only; the process receives the arguments as a list, so no
    // shell parses them and no quoting is needed.
    m_installLog->append(QStringLiteral("$ %1 %2").arg(python, arguments.join(QLatin1Char(' '))));

    m_installProcess = new QProcess(this);
    // Merges standard error into standard output, so the single readAll in onInstallOutput gets
    // pip's errors too, in sequence with its other output.
    m_installProcess->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_installProcess, &QProcess::readyRead, this, &NVRPackageManagerDialog::onInstallOutput);
    connect(m_installProcess, &QProcess::finished, this,
            [this](int code, QProcess::ExitStatus status) {
                onInstallEnded(status == QProcess::NormalExit && code == 0,
                               QStringLiteral("pip exit code %1").arg(code));
            });
    // Only a failed start is handled here, because QProcess emits no finished signal for it. A
    // crash also raises errorOccurred but is followed by finished with CrashExit, which the
    // handler above already counts as a failure.
    connect(m_installProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            onInstallEnded(false, m_installProcess->errorString());
    });
    // The timer is a child of the process, so deleting the process removes it as well and no
    // separate cleanup is needed.
    m_installTimer = new QTimer(m_installProcess);
    m_installTimer->setSingleShot(true);
    connect(m_installTimer, &QTimer::timeout, this, [this] {
        onInstallEnded(false, QStringLiteral("timed out after %1 s").arg(kInstallTimeoutMs / 1000));
    });
    m_installTimer->start(kInstallTimeoutMs);
    // Started last, with the signals and the timer already in place, since a failed start can be
    // reported from within this call. onInstallEnded may then have reset m_installProcess, so
    // nothing after this line should use it.
    m_installProcess->start(python, arguments);
}

// Reads whatever has arrived so far and logs it line by line. Trimming removes the carriage return
// of Windows line ends, along with any indentation. onInstallEnded calls this once more to collect
// the remaining output.
void NVRPackageManagerDialog::onInstallOutput()
{
    if (!m_installProcess)
        return;
    const QString text = QString::fromUtf8(m_installProcess->readAll());
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        m_installLog->append(line.trimmed());
}

// The single exit for an install. The first call wins: it resets m_installProcess, so a later one,
// such as from the timer while a result box is still open, returns at the guard. The reason is
// logged only on failure, for example as "(pip exit code 1)".
void NVRPackageManagerDialog::onInstallEnded(bool success, const QString& reason)
{
    if (!m_installProcess)
        return;
    // Has to happen while m_installProcess is still set, because onInstallOutput reads through it;
    // after the reset the last lines of pip's output would be lost.
    onInstallOutput();
    QProcess* process = m_installProcess;
    // Reset before the refresh, the signal and the message boxes, all of which can run other code:
    // by then the dialog counts as idle and a new install is accepted.
    m_installProcess = nullptr;
    process->disconnect(this);
    // True when the timeout ended the install. After a normal finish or a failed start the process
    // is no longer running, and the kill and the wait are skipped.
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(3000);
    }
    // Deletion is deferred because this method can be running inside a signal of the process or of
    // its child timer; deleting the process directly would destroy the sender during its own
    // emission.
    process->deleteLater();
    m_progressBar->hide();
    m_installButton->setEnabled(true);
    // Copied before the signal goes out, so the closing message names this install even if a
    // receiver starts another one and m_installName changes.
    const QString name = m_installName;
    if (success) {
        m_installLog->append(QCoreApplication::translate("NVRPackageManagerDialog", "\n✅ 安装完成！"));
        // Refreshing comes before the signal, so a receiver of installFinished finds the list
        // already reloaded.
        onRefreshPackages();
        Q_EMIT installFinished(true);
        QMessageBox::information(this, QCoreApplication::translate("NVRPackageManagerDialog", "安装成功"),
                                 QCoreApplication::translate("NVRPackageManagerDialog", "包 %1 安装成功！").arg(name));
        return;
    }
    m_installLog->append(QStringLiteral("(%1)").arg(reason));
    m_installLog->append(QCoreApplication::translate("NVRPackageManagerDialog", "\n❌ 安装失败！"));
    Q_EMIT installFinished(false);
    QMessageBox::warning(this, QCoreApplication::translate("NVRPackageManagerDialog", "安装失败"),
                         QCoreApplication::translate("NVRPackageManagerDialog", "包 %1 安装失败，请查看日志了解详情。").arg(name));
}

void NVRPackageManagerDialog::onUninstallPackage()
{
    QListWidgetItem* item = m_packageList->currentItem();
    if (!item)
        return;
    const QString name = item->data(Qt::UserRole).toString();
    const auto answer = QMessageBox::question(
        this, QCoreApplication::translate("NVRPackageManagerDialog", "确认卸载"),
        QCoreApplication::translate("NVRPackageManagerDialog", "确定要卸载包 %1 吗？\n\n注意：这可能会影响依赖此包的其他包。").arg(name),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    QMessageBox::information(
        this, QCoreApplication::translate("NVRPackageManagerDialog", "功能开发中"),
        QCoreApplication::translate("NVRPackageManagerDialog", "卸载包 %1 的功能正在开发中。\n\n您可以使用命令行：pip uninstall %1").arg(name));
}

void NVRPackageManagerDialog::onUpgradePackage()
{
    QListWidgetItem* item = m_packageList->currentItem();
    if (!item)
        return;
    const QString name = item->data(Qt::UserRole).toString();
    QMessageBox::information(
        this, QCoreApplication::translate("NVRPackageManagerDialog", "功能开发中"),
        QCoreApplication::translate("NVRPackageManagerDialog", "升级包 %1 的功能正在开发中。\n\n您可以使用命令行：pip install --upgrade %1")
            .arg(name));
}

// Runs the interpreter twice, for its own version and for pip's, and waits for each. A failed
// version call adds no line and does not stop the pip check; only a missing interpreter ends the
// report early.
void NVRPackageManagerDialog::checkPythonEnvironment()
{
    m_environmentText->clear();
    m_environmentText->append(QCoreApplication::translate("NVRPackageManagerDialog", "正在检查Python环境...\n"));
    const QString python = PythonResolver::interpreter();
    const QFileInfo info(python);
    // The interpreter must be an existing file. QFileInfo does not search PATH, so a bare command
    // name would be looked for in the working directory.
    if (!info.isFile()) {
        m_environmentText->append(QCoreApplication::translate("NVRPackageManagerDialog", "❌ 错误：未找到Nuvrel使用的Python环境"));
        m_environmentText->append(QCoreApplication::translate("NVRPackageManagerDialog", "📁 期望位置：") + python);
        m_environmentText->append(QCoreApplication::translate("NVRPackageManagerDialog", "\n💡 请在设置中指定Python解释器，或设置环境变量 NUVREL_PYTHON"));
        return;
    }
    const PythonRunResult version =
        PythonProcessRunner::run(python, {QStringLiteral("--version")}, 3000, 3000);
    if (version.succeeded()) {
        m_environmentText->append(QStringLiteral("🐍 ") + version.output.trimmed());
        m_environmentText->append(QCoreApplication::translate("NVRPackageManagerDialog", "📍 路径: ") + python);
    }
    // pip imports much more than the bare interpreter; give it longer.
    const PythonRunResult pip =
        PythonProcessRunner::run(python, PipPackages::pipVersionArguments(), 3000, 10000);
    if (pip.succeeded())
        m_environmentText->append(QStringLiteral("📦 ") + pip.output.trimmed());
    else
        m_environmentText->append(QCoreApplication::translate("NVRPackageManagerDialog", "❌ pip 不可用: ") + pip.error.trimmed());
    // This is the number of cached packages from the last listing; pip is not asked again here,
    // and after a failed listing it is 0.
    m_environmentText->append(QCoreApplication::translate("NVRPackageManagerDialog", "📊 已安装包数量: %1").arg(m_packageCache.size()));
    // absolutePath gives the directory that holds the interpreter, while the path line above shows
    // the interpreter file itself.
    m_environmentText->append(QCoreApplication::translate("NVRPackageManagerDialog", "\n🏠 Nuvrel Python环境: ") + info.absolutePath());
    m_environmentText->append(QCoreApplication::translate("NVRPackageManagerDialog", "\n✅ 环境检查完成"));
}

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the literal as it is.
// The lookup happens in createEnvironmentTab, with the same context, once a translator can be
// installed.
const char* kGuideHtml = QT_TRANSLATE_NOOP("NVRPackageManagerDialog",
    "<h3>包管理器使用指南</h3><h4>已安装的包</h4><ul><li><b>查看包:</b> 在左侧列表选择包名查看详细信息</li>"
    "<li><b>搜索包:</b> 使用搜索框过滤包列表</li><li><b>分类查看:</b> 按分类筛选显示的包</li>"
    "<li><b>升级包:</b> 选择包后点击升级按钮</li><li><b>卸载包:</b> 选择包后点击卸载按钮(谨慎操作)</li></ul>"
    "<h4>安装新包</h4><ul><li><b>手动安装:</b> 输入包名和版本号(可选)后点击安装</li>"
    "<li><b>推荐包:</b> 双击推荐列表中的包名快速安装</li><li><b>安装日志:</b> 查看安装过程的详细输出</li></ul>"
    "<h4>常用科学计算包</h4><ul><li><b>numpy:</b> 数值计算基础库</li><li><b>matplotlib:</b> 数据可视化和绘图</li>"
    "<li><b>pandas:</b> 数据分析和处理</li><li><b>scipy:</b> 科学计算和统计</li><li><b>sympy:</b> 符号数学计算</li></ul>"
    "<p><b>提示:</b> 安装大型包(如matplotlib)时请耐心等待，安装过程可能需要几分钟。</p>");

// The label is created without a parent; the layout it is added to hands it to the page, which
// then owns it.
QLabel* boldLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

} // namespace

// Builds the three pages, which must exist before setupConnections runs. Widgets created without a
// parent are adopted by the layout, tab widget or splitter they are added to.
void NVRPackageManagerDialog::setupUI()
{
    auto* layout = new QVBoxLayout(this);
    m_tabWidget = new QTabWidget;
    m_tabWidget->addTab(createInstalledTab(), QCoreApplication::translate("NVRPackageManagerDialog", "已安装的包"));
    m_tabWidget->addTab(createInstallTab(), QCoreApplication::translate("NVRPackageManagerDialog", "安装包"));
    m_tabWidget->addTab(createEnvironmentTab(), QCoreApplication::translate("NVRPackageManagerDialog", "环境信息"));
    layout->addWidget(m_tabWidget);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    auto* close = new QPushButton(QCoreApplication::translate("NVRPackageManagerDialog", "关闭"));
    close->setDefault(true);
    // Closing by itself does not stop a running install; that is done in the destructor.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    closeRow->addWidget(close);
    layout->addLayout(closeRow);
}

// Leaves the category combo empty for the constructor to fill once its signal is connected. The
// view combo can be filled here because nothing is listening yet and updatePackageList reads its
// text directly.
QWidget* NVRPackageManagerDialog::createInstalledTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    m_searchEdit = new QLineEdit;
    m_searchEdit->setPlaceholderText(QCoreApplication::translate("NVRPackageManagerDialog", "输入包名进行搜索..."));
    m_categoryCombo = new QComboBox;
    m_viewCombo = new QComboBox;
    m_viewCombo->addItems({QCoreApplication::translate("NVRPackageManagerDialog", "列表视图"), QCoreApplication::translate("NVRPackageManagerDialog", "详细视图")});
    m_refreshButton = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), QCoreApplication::translate("NVRPackageManagerDialog", "刷新"));
    top->addWidget(new QLabel(QCoreApplication::translate("NVRPackageManagerDialog", "搜索:")));
    top->addWidget(m_searchEdit, 2);
    top->addWidget(new QLabel(QCoreApplication::translate("NVRPackageManagerDialog", "分类:")));
    top->addWidget(m_categoryCombo, 1);
    top->addWidget(new QLabel(QCoreApplication::translate("NVRPackageManagerDialog", "查看:")));
    top->addWidget(m_viewCombo, 1);
    top->addWidget(m_refreshButton);
    top->addStretch();
    layout->addLayout(top);

    auto* splitter = new QSplitter(Qt::Horizontal);
    auto* left = new QWidget;
    left->setMinimumWidth(300);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(boldLabel(QCoreApplication::translate("NVRPackageManagerDialog", "已安装的包:")));
    m_packageList = new QListWidget;
    m_packageList->setSelectionMode(QAbstractItemView::SingleSelection);
    leftLayout->addWidget(m_packageList);
    auto* actions = new QHBoxLayout;
    m_uninstallButton = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), QCoreApplication::translate("NVRPackageManagerDialog", "卸载"));
    m_upgradeButton = new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QCoreApplication::translate("NVRPackageManagerDialog", "升级"));
    // Both stay disabled until showPackageDetails finds a row with a stored package name.
    m_uninstallButton->setEnabled(false);
    m_upgradeButton->setEnabled(false);
    actions->addWidget(m_uninstallButton);
    actions->addWidget(m_upgradeButton);
    actions->addStretch();
    leftLayout->addLayout(actions);
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(boldLabel(QCoreApplication::translate("NVRPackageManagerDialog", "包信息:")));
    m_detailsView = new QTextEdit;
    m_detailsView->setReadOnly(true);
    m_detailsView->setPlaceholderText(QCoreApplication::translate("NVRPackageManagerDialog", "选择一个包查看详细信息..."));
    rightLayout->addWidget(m_detailsView);
    splitter->addWidget(left);
    splitter->addWidget(right);
    // The sizes act as proportions when the splitter is wider than their sum: with 960 pixels to
    // share, the panes get about 360 and 600.
    splitter->setSizes({300, 500});
    layout->addWidget(splitter, 1);
    return page;
}

QWidget* NVRPackageManagerDialog::createInstallTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* installGroup = new QGroupBox(QCoreApplication::translate("NVRPackageManagerDialog", "安装新包"));
    auto* form = new QFormLayout(installGroup);
    m_nameEdit = new QLineEdit;
    m_nameEdit->setPlaceholderText(QCoreApplication::translate("NVRPackageManagerDialog", "输入包名，如: matplotlib"));
    m_versionEdit = new QLineEdit;
    m_versionEdit->setPlaceholderText(QCoreApplication::translate("NVRPackageManagerDialog", "版本号(可选)，如: 3.5.0"));
    m_installButton = new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QCoreApplication::translate("NVRPackageManagerDialog", "安装"));
    form->addRow(QCoreApplication::translate("NVRPackageManagerDialog", "包名:"), m_nameEdit);
    form->addRow(QCoreApplication::translate("NVRPackageManagerDialog", "版本:"), m_versionEdit);
    // The empty label fills the label column, so the button lines up under the two input fields.
    form->addRow(new QLabel, m_installButton);
    layout->addWidget(installGroup);

    auto* recommendedGroup = new QGroupBox(QCoreApplication::translate("NVRPackageManagerDialog", "推荐的科学计算包"));
    auto* recommendedLayout = new QVBoxLayout(recommendedGroup);
    recommendedLayout->addWidget(new QLabel(QCoreApplication::translate("NVRPackageManagerDialog", "双击以快速安装:")));
    m_recommendedList = new QListWidget;
    m_recommendedList->setMaximumHeight(150);
    for (const QString& name : PackageCatalogue::recommended()) {
        // The row text must be the plain package name, as a double-click copies it straight into
        // the name field; extra details belong in the tooltip.
        auto* item = new QListWidgetItem(name);
        item->setToolTip(PackageCatalogue::description(name));
        m_recommendedList->addItem(item);
    }
    recommendedLayout->addWidget(m_recommendedList);
    layout->addWidget(recommendedGroup);

    auto* logGroup = new QGroupBox(QCoreApplication::translate("NVRPackageManagerDialog", "安装日志"));
    auto* logLayout = new QVBoxLayout(logGroup);
    m_installLog = new QTextEdit;
    m_installLog->setReadOnly(true);
    m_installLog->setMaximumHeight(200);
    m_installLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_progressBar = new QProgressBar;
    // Hidden while idle: installPackage shows the bar and onInstallEnded hides it again.
    m_progressBar->hide();
    logLayout->addWidget(m_installLog);
    logLayout->addWidget(m_progressBar);
    layout->addWidget(logGroup, 1);
    return page;
}

// The report area starts empty because the check runs only when its button is clicked, which keeps
// two more blocking interpreter runs out of the dialog's construction.
QWidget* NVRPackageManagerDialog::createEnvironmentTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* infoGroup = new QGroupBox(QCoreApplication::translate("NVRPackageManagerDialog", "Python环境信息"));
    auto* infoLayout = new QVBoxLayout(infoGroup);
    m_environmentText = new QTextEdit;
    m_environmentText->setReadOnly(true);
    m_environmentText->setMaximumHeight(200);
    infoLayout->addWidget(m_environmentText);
    auto* row = new QHBoxLayout;
    m_checkButton = new QPushButton(style()->standardIcon(QStyle::SP_ComputerIcon), QCoreApplication::translate("NVRPackageManagerDialog", "检查环境"));
    row->addWidget(m_checkButton);
    row->addStretch();
    infoLayout->addLayout(row);
    layout->addWidget(infoGroup);
    auto* guideGroup = new QGroupBox(QCoreApplication::translate("NVRPackageManagerDialog", "使用说明"));
    auto* guideLayout = new QVBoxLayout(guideGroup);
    auto* guide = new QTextBrowser;
    guide->setHtml(QCoreApplication::translate("NVRPackageManagerDialog", kGuideHtml));
    guideLayout->addWidget(guide);
    layout->addWidget(guideGroup, 1);
    return page;
}
