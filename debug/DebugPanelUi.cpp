#include "debug/DebugPanelUi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QCoreApplication>

namespace {

QPushButton* controlButton(QWidget* parent, const QString& text, const QString& tip,
                           const QString& shortcut)
{
    auto* b = new QPushButton(text, parent);
    b->setToolTip(tip);
    if (!shortcut.isEmpty())
        b->setShortcut(QKeySequence(shortcut));
    b->setMinimumSize(60, 28);
    b->setMaximumHeight(28);
    return b;
}

QTextEdit* codeView(QWidget* parent)
{
    auto* view = new QTextEdit(parent);
    view->setReadOnly(true);
    view->setFont(QFont(QStringLiteral("Consolas"), 9));
    return view;
}

template <typename Layout>
Layout* boxOf(QWidget* w)
{
    auto* layout = new Layout(w);
    layout->setSpacing(4);
    layout->setContentsMargins(4, 4, 4, 4);
    return layout;
}

} // namespace

void DebugPanelUi::setup(QWidget* panel)
{
    auto* main = new QVBoxLayout(panel);
    main->setSpacing(4);
    main->setContentsMargins(4, 4, 4, 4);
    setupToolbar(panel);
    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(2);
    for (QPushButton* b : {startButton, stopButton, continueButton, pauseButton, stepOverButton,
                           stepIntoButton, stepOutButton, restartButton})
        toolbar->addWidget(b);
    toolbar->addStretch();

    stateLabel = new QLabel(QCoreApplication::translate("DebugPanelUi", "调试器未启动"), panel);
    stateLabel->setStyleSheet(QStringLiteral("QLabel { color: #666; font-weight: bold; padding: 4px; }"));
    // Belongs to the panel but to none of its layouts.
    busyIndicator = new QProgressBar(panel);
    busyIndicator->setMaximumHeight(4);
    busyIndicator->setTextVisible(false);
    busyIndicator->hide();

    tabs = new QTabWidget(panel);
    tabs->setTabPosition(QTabWidget::South);
    tabs->addTab(variablesTab(), QCoreApplication::translate("DebugPanelUi", "变量"));
    tabs->addTab(stackTab(), QCoreApplication::translate("DebugPanelUi", "调用栈"));
    tabs->addTab(breakpointsTab(), QCoreApplication::translate("DebugPanelUi", "断点"));
    tabs->addTab(evaluateTab(), QCoreApplication::translate("DebugPanelUi", "求值"));
    tabs->addTab(outputTab(), QCoreApplication::translate("DebugPanelUi", "输出"));
    tabs->setCurrentIndex(0);
    auto* splitter = new QSplitter(Qt::Vertical, panel);
    splitter->addWidget(tabs);

    main->addLayout(toolbar);
    main->addWidget(stateLabel);
    main->addWidget(splitter, 1);
}

void DebugPanelUi::setupToolbar(QWidget* panel)
{
    startButton = controlButton(panel, QCoreApplication::translate("DebugPanelUi", "启动"), QCoreApplication::translate("DebugPanelUi", "开始调试 (F5)"),
                                QStringLiteral("F5"));
    stopButton = controlButton(panel, QCoreApplication::translate("DebugPanelUi", "停止"), QCoreApplication::translate("DebugPanelUi", "停止调试 (Shift+F5)"),
                               QStringLiteral("Shift+F5"));
    continueButton = controlButton(panel, QCoreApplication::translate("DebugPanelUi", "继续"), QCoreApplication::translate("DebugPanelUi", "继续执行 (F5)"), {});
    pauseButton = controlButton(panel, QCoreApplication::translate("DebugPanelUi", "暂停"), QCoreApplication::translate("DebugPanelUi", "暂停执行 (Ctrl+Break)"), {});
    stepOverButton = controlButton(panel, QCoreApplication::translate("DebugPanelUi", "跳过"), QCoreApplication::translate("DebugPanelUi", "单步跳过 (F10)"),
                                   QStringLiteral("F10"));
    stepIntoButton = controlButton(panel, QCoreApplication::translate("DebugPanelUi", "进入"), QCoreApplication::translate("DebugPanelUi", "单步进入 (F11)"),
                                   QStringLiteral("F11"));
    stepOutButton = controlButton(panel, QCoreApplication::translate("DebugPanelUi", "跳出"), QCoreApplication::translate("DebugPanelUi", "单步跳出 (Shift+F11)"),
                                  QStringLiteral("Shift+F11"));
    restartButton = controlButton(panel, QCoreApplication::translate("DebugPanelUi", "重启"),
                                  QCoreApplication::translate("DebugPanelUi", "重新开始调试 (Ctrl+Shift+F5)"),
                                  QStringLiteral("Ctrl+Shift+F5"));
}

QWidget* DebugPanelUi::variablesTab()
{
    auto* tab = new QWidget;
    auto* layout = boxOf<QVBoxLayout>(tab);
    variablesTree = new QTreeWidget(tab);
    variablesTree->setHeaderLabels({QCoreApplication::translate("DebugPanelUi", "名称"), QCoreApplication::translate("DebugPanelUi", "值"), QCoreApplication::translate("DebugPanelUi", "类型"),
                                    QCoreApplication::translate("DebugPanelUi", "作用域")});
    variablesTree->setAlternatingRowColors(true);
    variablesTree->setRootIsDecorated(true);
    const int widths[] = {120, 150, 80, 60};
    for (int i = 0; i < 4; ++i)
        variablesTree->header()->resizeSection(i, widths[i]);
    variablesTree->header()->setStretchLastSection(false);

    auto* group = new QGroupBox(QCoreApplication::translate("DebugPanelUi", "监视表达式"), tab);
    auto* groupLayout = new QVBoxLayout(group);
    watchList = new QListWidget(group);
    watchList->setMaximumHeight(120);
    watchInput = new QLineEdit(group);
    watchInput->setPlaceholderText(QCoreApplication::translate("DebugPanelUi", "输入要监视的表达式..."));
    watchAddButton = new QPushButton(QCoreApplication::translate("DebugPanelUi", "添加"), group);
    watchRemoveButton = new QPushButton(QCoreApplication::translate("DebugPanelUi", "移除"), group);
    watchAddButton->setMaximumWidth(60);
    watchRemoveButton->setMaximumWidth(60);
    auto* row = new QHBoxLayout;
    row->addWidget(watchInput);
    row->addWidget(watchAddButton);
    row->addWidget(watchRemoveButton);
    groupLayout->addWidget(watchList);
    groupLayout->addLayout(row);

    layout->addWidget(variablesTree);
    layout->addWidget(group);
    return tab;
}

QWidget* DebugPanelUi::stackTab()
{
    auto* tab = new QWidget;
    auto* layout = boxOf<QHBoxLayout>(tab);
    auto* splitter = new QSplitter(Qt::Horizontal, tab);
    frameList = new QListWidget(splitter);
    frameList->setMaximumWidth(250);
    frameDetails = codeView(splitter);
    splitter->addWidget(frameList);
    splitter->addWidget(frameDetails);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);
    return tab;
}

QWidget* DebugPanelUi::breakpointsTab()
{
    auto* tab = new QWidget;
    auto* layout = boxOf<QVBoxLayout>(tab);
    breakpointList = new QListWidget(tab);
    breakpointList->setContextMenuPolicy(Qt::CustomContextMenu);
    removeBreakpointButton = new QPushButton(QCoreApplication::translate("DebugPanelUi", "移除"), tab);
    removeAllBreakpointsButton = new QPushButton(QCoreApplication::translate("DebugPanelUi", "全部移除"), tab);
    toggleBreakpointButton = new QPushButton(QCoreApplication::translate("DebugPanelUi", "启用/禁用"), tab);
    auto* row = new QHBoxLayout;
    row->addWidget(removeBreakpointButton);
    row->addWidget(removeAllBreakpointsButton);
    row->addWidget(toggleBreakpointButton);
    row->addStretch();
    layout->addWidget(breakpointList);
    layout->addLayout(row);
    return tab;
}

QWidget* DebugPanelUi::evaluateTab()
{
    auto* tab = new QWidget;
    auto* layout = boxOf<QVBoxLayout>(tab);
    evaluateInput = new QLineEdit(tab);
    evaluateInput->setPlaceholderText(QCoreApplication::translate("DebugPanelUi", "输入要求值的表达式..."));
    evaluateButton = new QPushButton(QCoreApplication::translate("DebugPanelUi", "求值"), tab);
    evaluateButton->setMaximumWidth(60);
    auto* row = new QHBoxLayout;
    row->addWidget(evaluateInput);
    row->addWidget(evaluateButton);
    historyBox = new QComboBox(tab);
    historyBox->setEditable(false);
    historyBox->setMaximumHeight(24);
    resultView = codeView(tab);
    layout->addLayout(row);
    layout->addWidget(new QLabel(QCoreApplication::translate("DebugPanelUi", "历史记录:"), tab));
    layout->addWidget(historyBox);
    layout->addWidget(new QLabel(QCoreApplication::translate("DebugPanelUi", "结果:"), tab));
    layout->addWidget(resultView);
    return tab;
}

QWidget* DebugPanelUi::outputTab()
{
    auto* tab = new QWidget;
    auto* layout = boxOf<QVBoxLayout>(tab);
    outputTabs = new QTabWidget(tab);
    outputView = codeView(outputTabs);
    errorView = codeView(outputTabs);
    errorView->setStyleSheet(QStringLiteral("QTextEdit { background-color: #ffe6e6; }"));
    outputTabs->addTab(outputView, QCoreApplication::translate("DebugPanelUi", "输出"));
    outputTabs->addTab(errorView, QCoreApplication::translate("DebugPanelUi", "错误"));
    layout->addWidget(outputTabs);
    return tab;
}
