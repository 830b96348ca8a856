/*
 * Creates the widgets of the debug panel, arranges them in layouts and gives them their texts.
 * setup() builds the button row and then five tabs, whose builders leave their widgets in members
 * for other code to reach. Building and naming are kept apart: the widgets start without text, and
 * retranslate() fills it in, so it can run again after a language change but not before setup(),
 * since it dereferences those members. Qt's parent tree owns the widgets and deletes them with the
 * panel.
 */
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

QPushButton* controlButton(QWidget* parent, const QString& shortcut)
{
    auto* b = new QPushButton(parent);
    if (!shortcut.isEmpty())
        b->setShortcut(QKeySequence(shortcut));
    // Equal minimum and maximum heights pin the button at 28 pixels, while its width can grow from
    // 60 to fit a longer translated label.
    b->setMinimumSize(60, 28);
    b->setMaximumHeight(28);
    return b;
}

QTextEdit* codeView(QWidget* parent)
{
    auto* view = new QTextEdit(parent);
    view->setReadOnly(true);
    // Where this family is not installed, Qt substitutes another font.
    view->setFont(QFont(QStringLiteral("Consolas"), 9));
    return view;
}

template <typename Layout>
Layout* boxOf(QWidget* w)
{
    // Passing the widget to the constructor installs the layout on it. A widget holds one layout
    // at a time, so this is called once per widget.
    auto* layout = new Layout(w);
    layout->setSpacing(4);
    layout->setContentsMargins(4, 4, 4, 4);
    return layout;
}

} // namespace

void DebugPanelUi::setup(QWidget* panel)
{
    auto* main = boxOf<QVBoxLayout>(panel);
    // Has to come before the loop below, which copies the button pointers into its list.
    setupToolbar(panel);
    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(2);
    for (QPushButton* b : {startButton, stopButton, continueButton, pauseButton, stepOverButton,
                           stepIntoButton, stepOutButton, restartButton})
        toolbar->addWidget(b);
    toolbar->addStretch();

    stateLabel = new QLabel(panel);
    stateLabel->setStyleSheet(QStringLiteral("QLabel { color: #666; font-weight: bold; padding: 4px; }"));
    // Belongs to the panel but to none of its layouts.
    busyIndicator = new QProgressBar(panel);
    busyIndicator->setMaximumHeight(4);
    busyIndicator->setTextVisible(false);
    // Without this the bar would appear together with the panel, lying over the other widgets,
    // because no layout gives it a place.
    busyIndicator->hide();

    tabs = new QTabWidget(panel);
    tabs->setTabPosition(QTabWidget::South);
    // The builders return tabs without a parent, and addTab() takes them over. Titles stay empty
    // until retranslate() sets them by index, so this order must match tabNames there.
    tabs->addTab(variablesTab(), QString());
    tabs->addTab(stackTab(), QString());
    tabs->addTab(breakpointsTab(), QString());
    tabs->addTab(evaluateTab(), QString());
    tabs->addTab(outputTab(), QString());
    tabs->setCurrentIndex(0);
    auto* splitter = new QSplitter(Qt::Vertical, panel);
    splitter->addWidget(tabs);

    main->addLayout(toolbar);
    main->addWidget(stateLabel);
    // Only the splitter has a stretch factor, so it takes the height that the button row and the
    // state label leave over.
    main->addWidget(splitter, 1);
    retranslate();
}

void DebugPanelUi::setupToolbar(QWidget* panel)
{
    startButton = controlButton(panel, QStringLiteral("F5"));
    stopButton = controlButton(panel, QStringLiteral("Shift+F5"));
    continueButton = controlButton(panel, {});
    pauseButton = controlButton(panel, {});
    stepOverButton = controlButton(panel, QStringLiteral("F10"));
    stepIntoButton = controlButton(panel, QStringLiteral("F11"));
    stepOutButton = controlButton(panel, QStringLiteral("Shift+F11"));
    restartButton = controlButton(panel, QStringLiteral("Ctrl+Shift+F5"));
}

// Every fixed text of the panel, from the catalogue now installed.
void DebugPanelUi::retranslate()
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("DebugPanelUi", text); };
    const auto name = [](QPushButton* b, const QString& text, const QString& tip) {
        b->setText(text);
        b->setToolTip(tip);
    };
    name(startButton, tr("Start"), tr("Start debugging (F5)"));
    name(stopButton, tr("Stop"), tr("Stop debugging (Shift+F5)"));
    name(continueButton, tr("Continue"), tr("Continue (F5)"));
    name(pauseButton, tr("Pause"), tr("Pause (Ctrl+Break)"));
    name(stepOverButton, tr("Step Over"), tr("Step over (F10)"));
    name(stepIntoButton, tr("Step Into"), tr("Step into (F11)"));
    name(stepOutButton, tr("Step Out"), tr("Step out (Shift+F11)"));
    name(restartButton, tr("Restart"), tr("Restart debugging (Ctrl+Shift+F5)"));
    // The macro only marks each literal for the translation tools and leaves it unchanged; the
    // lookup happens in the loop below.
    const char* const tabNames[] = {QT_TRANSLATE_NOOP("DebugPanelUi", "Variables"),
                                    QT_TRANSLATE_NOOP("DebugPanelUi", "Call Stack"),
                                    QT_TRANSLATE_NOOP("DebugPanelUi", "Breakpoints"),
                                    QT_TRANSLATE_NOOP("DebugPanelUi", "Evaluate"),
                                    QT_TRANSLATE_NOOP("DebugPanelUi", "Output")};
    // The bound of 5 is the length of tabNames and must grow with it; a sixth tab would otherwise
    // stay untitled.
    for (int i = 0; i < tabs->count() && i < 5; ++i)
        tabs->setTabText(i, tr(tabNames[i]));
    variablesTree->setHeaderLabels({tr("Name"), tr("Value"), tr("Type"), tr("Scope")});
    watchGroup->setTitle(tr("Watch Expressions"));
    watchInput->setPlaceholderText(tr("Expression to watch..."));
    watchAddButton->setText(tr("Add"));
    watchRemoveButton->setText(tr("Remove"));
    removeBreakpointButton->setText(tr("Remove"));
    removeAllBreakpointsButton->setText(tr("Remove All"));
    toggleBreakpointButton->setText(tr("Enable/Disable"));
    evaluateInput->setPlaceholderText(tr("Expression to evaluate..."));
    evaluateButton->setText(tr("Evaluate"));
    historyLabel->setText(tr("History:"));
    resultLabel->setText(tr("Result:"));
    // Indexes follow the order in which outputTab() adds its two views.
    outputTabs->setTabText(0, tr("Output"));
    outputTabs->setTabText(1, tr("Errors"));
}

QWidget* DebugPanelUi::variablesTab()
{
    auto* tab = new QWidget;
    auto* layout = boxOf<QVBoxLayout>(tab);
    variablesTree = new QTreeWidget(tab);
    // The columns must exist before the loop below can resize their header sections.
    variablesTree->setColumnCount(4);
    variablesTree->setAlternatingRowColors(true);
    variablesTree->setRootIsDecorated(true);
    const int widths[] = {120, 150, 80, 60};
    for (int i = 0; i < 4; ++i)
        variablesTree->header()->resizeSection(i, widths[i]);
    // A tree view stretches its last column by default, which would override the 60 pixels set for
    // it; now the columns keep their 410 pixels in total and leave spare width empty.
    variablesTree->header()->setStretchLastSection(false);

    auto* group = new QGroupBox(tab);
    watchGroup = group;
    auto* groupLayout = new QVBoxLayout(group);
    watchList = new QListWidget(group);
    watchList->setMaximumHeight(120);
    watchInput = new QLineEdit(group);
    watchAddButton = new QPushButton(group);
    watchRemoveButton = new QPushButton(group);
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
    // Factors go by position in the splitter: the list at 0 keeps its width when the panel widens,
    // and the details at 1 take the extra space.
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
    // With this policy the list shows no menu itself but emits customContextMenuRequested, so a
    // menu appears only if a slot connected to that signal opens one.
    breakpointList->setContextMenuPolicy(Qt::CustomContextMenu);
    removeBreakpointButton = new QPushButton(tab);
    removeAllBreakpointsButton = new QPushButton(tab);
    toggleBreakpointButton = new QPushButton(tab);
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
    evaluateButton = new QPushButton(tab);
    evaluateButton->setMaximumWidth(60);
    auto* row = new QHBoxLayout;
    row->addWidget(evaluateInput);
    row->addWidget(evaluateButton);
    historyBox = new QComboBox(tab);
    historyBox->setEditable(false);
    historyBox->setMaximumHeight(24);
    resultView = codeView(tab);
    // The order of these calls, not that of creation, sets the layout from top to bottom: input
    // row, history, result.
    layout->addLayout(row);
    historyLabel = new QLabel(tab);
    layout->addWidget(historyLabel);
    layout->addWidget(historyBox);
    resultLabel = new QLabel(tab);
    layout->addWidget(resultLabel);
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
    // The output view must come first and the error view second, because retranslate() titles them
    // by these positions.
    outputTabs->addTab(outputView, QString());
    outputTabs->addTab(errorView, QString());
    layout->addWidget(outputTabs);
    return tab;
}
