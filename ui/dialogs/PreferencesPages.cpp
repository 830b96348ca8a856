/*
 * Builds the tab pages of a preferences window and keeps pointers to the input widgets, so other
 * code can fill, read and connect them. Each setup method creates one page, groups its fields in
 * titled boxes and appends it to the given QTabWidget, so the order of calls sets the order of
 * tabs. The methods connect no signals and read no stored values; they supply captions, ranges and
 * some starting values. The pages are owned by the tab widget, so the pointers are valid only
 * after the matching setup call and while that tab widget lives.
 */
#include "ui/dialogs/PreferencesPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QCoreApplication>

namespace {

// A new QSpinBox holds 0 and setRange raises it to min, so a box without a later setValue starts
// at its minimum: spin(1, 60) shows 1. The box has no parent until a form adopts it.
QSpinBox* spin(int min, int max, const QString& suffix = QString())
{
    auto* box = new QSpinBox;
    box->setRange(min, max);
    box->setSuffix(suffix);
    return box;
}

// A line edit with its "浏览..." button on the right, as one form row.
QHBoxLayout* pathRow(QLineEdit** edit, QPushButton** browse)
{
    // Both widgets are handed back through the pointer arguments, overwriting what was there, so
    // each call needs its own pair of members. The row and its widgets get a parent when the
    // caller passes the row to addRow.
    auto* row = new QHBoxLayout;
    *edit = new QLineEdit;
    *browse = new QPushButton(QCoreApplication::translate("PreferencesPages", "浏览..."));
    (*browse)->setAutoDefault(false);
    row->addWidget(*edit);
    row->addWidget(*browse);
    return row;
}

QPushButton* valueButton(const QString& text)
{
    auto* button = new QPushButton(text);
    // Otherwise a button with focus inside a QDialog would answer the Enter key in place of the
    // dialog's default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Creates no widgets. The pointers are set by the setup methods, so none may be used before its
// page is built.
PreferencesPages::PreferencesPages(QObject* parent) : QObject(parent) {}

// Captions are translated once, while the page is built, so a later change of language does not
// reach them. The group boxes are added without a label and therefore span both columns of the
// outer form.
void PreferencesPages::setupGeneralTab(QTabWidget* tabs)
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    auto* language = new QGroupBox(QCoreApplication::translate("PreferencesPages", "语言和区域"));
    auto* languageForm = new QFormLayout(language);
    languageCombo = new QComboBox;
    // Each language is named in itself and left out of translation, so the list reads the same
    // whatever the interface language is.
    languageCombo->addItems({"简体中文", "English", "繁體中文", "日本語"});
    languageForm->addRow(QCoreApplication::translate("PreferencesPages", "界面语言:"), languageCombo);
    form->addRow(language);

    auto* theme = new QGroupBox(QCoreApplication::translate("PreferencesPages", "外观主题"));
    auto* themeForm = new QFormLayout(theme);
    themeCombo = new QComboBox;
    // These texts vary with the interface language, so the index is what identifies a theme: 0
    // system default, 1 light, 2 dark, 3 high contrast. Inserting an entry in front shifts the
    // ones after it.
    themeCombo->addItems({QCoreApplication::translate("PreferencesPages", "系统默认"), QCoreApplication::translate("PreferencesPages", "浅色主题"), QCoreApplication::translate("PreferencesPages", "深色主题"), QCoreApplication::translate("PreferencesPages", "高对比度")});
    globalFontSizeSpin = spin(8, 24, QStringLiteral(" pt"));
    globalFontSizeSpin->setValue(12);
    globalFontSizeSpin->setToolTip(QCoreApplication::translate("PreferencesPages", "统一设置所有界面元素的字体大小"));
    themeForm->addRow(QCoreApplication::translate("PreferencesPages", "UI主题:"), themeCombo);
    themeForm->addRow(QCoreApplication::translate("PreferencesPages", "全局字体大小:"), globalFontSizeSpin);
    form->addRow(theme);

    auto* startup = new QGroupBox(QCoreApplication::translate("PreferencesPages", "启动设置"));
    auto* startupLayout = new QVBoxLayout(startup);
    showSplashCheck = new QCheckBox(QCoreApplication::translate("PreferencesPages", "显示启动画面"));
    rememberWindowCheck = new QCheckBox(QCoreApplication::translate("PreferencesPages", "记住窗口位置和大小"));
    startupLayout->addWidget(showSplashCheck);
    startupLayout->addWidget(rememberWindowCheck);
    form->addRow(startup);

    auto* autoSave = new QGroupBox(QCoreApplication::translate("PreferencesPages", "自动保存"));
    auto* autoSaveForm = new QFormLayout(autoSave);
    autoSaveCheck = new QCheckBox(QCoreApplication::translate("PreferencesPages", "启用自动保存"));
    // Starts at 1 until a value is set. The suffix begins with a space because Qt puts it directly
    // after the number.
    autoSaveIntervalSpin = spin(1, 60, QCoreApplication::translate("PreferencesPages", " 分钟"));
    autoSaveForm->addRow(autoSaveCheck);
    autoSaveForm->addRow(QCoreApplication::translate("PreferencesPages", "保存间隔:"), autoSaveIntervalSpin);
    form->addRow(autoSave);
    tabs->addTab(page, QCoreApplication::translate("PreferencesPages", "常规"));
}

// pathRow takes the members' addresses because it creates the widgets itself. Nothing is connected
// here, so code that handles a browse button must pair it with the edit of the same row, such as
// projectPathBrowse with projectPathEdit.
void PreferencesPages::setupPathsTab(QTabWidget* tabs)
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    auto* python = new QGroupBox(QCoreApplication::translate("PreferencesPages", "Python设置"));
    auto* pythonForm = new QFormLayout(python);
    // A separate field from executableEdit on the Python page; the setup methods do not link the
    // two.
    pythonForm->addRow(QCoreApplication::translate("PreferencesPages", "Python解释器:"), pathRow(&pythonPathEdit, &pythonPathBrowse));
    form->addRow(python);
    auto* defaults = new QGroupBox(QCoreApplication::translate("PreferencesPages", "默认路径"));
    auto* defaultsForm = new QFormLayout(defaults);
    defaultsForm->addRow(QCoreApplication::translate("PreferencesPages", "默认项目路径:"), pathRow(&projectPathEdit, &projectPathBrowse));
    defaultsForm->addRow(QCoreApplication::translate("PreferencesPages", "默认打开路径:"), pathRow(&openPathEdit, &openPathBrowse));
    defaultsForm->addRow(QCoreApplication::translate("PreferencesPages", "临时文件路径:"), pathRow(&tempPathEdit, &tempPathBrowse));
    defaultsForm->addRow(QCoreApplication::translate("PreferencesPages", "工作空间路径:"),
                         pathRow(&workspacePathEdit, &workspacePathBrowse));
    form->addRow(defaults);
    tabs->addTab(page, QCoreApplication::translate("PreferencesPages", "路径设置"));
}

// Stacks its group boxes vertically and ends with a stretch, which takes the spare height so the
// boxes stay at the top. The editor, Python and advanced pages are laid out the same way.
void PreferencesPages::setupConsoleTab(QTabWidget* tabs)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* look = new QGroupBox(QCoreApplication::translate("PreferencesPages", "外观设置"));
    auto* lookForm = new QFormLayout(look);
    // The three colour buttons share one caption, so only the row label tells the user which
    // colour each stands for.
    backgroundColorButton = valueButton(QCoreApplication::translate("PreferencesPages", "选择颜色"));
    textColorButton = valueButton(QCoreApplication::translate("PreferencesPages", "选择颜色"));
    errorColorButton = valueButton(QCoreApplication::translate("PreferencesPages", "选择颜色"));
    // The font buttons are made without a caption, unlike the colour buttons, and look blank until
    // one is set.
    outputFontButton = valueButton(QString());
    inputFontButton = valueButton(QString());
    inputHeightSpin = spin(20, 60, QStringLiteral(" px"));
    // A starting value has to lie within the range, because setValue clamps: 10 would show as 20
    // here.
    inputHeightSpin->setValue(30);
    lookForm->addRow(QCoreApplication::translate("PreferencesPages", "背景颜色:"), backgroundColorButton);
    lookForm->addRow(QCoreApplication::translate("PreferencesPages", "文字颜色:"), textColorButton);
    lookForm->addRow(QCoreApplication::translate("PreferencesPages", "错误颜色:"), errorColorButton);
    lookForm->addRow(QCoreApplication::translate("PreferencesPages", "输出区字体:"), outputFontButton);
    lookForm->addRow(QCoreApplication::translate("PreferencesPages", "输入框字体:"), inputFontButton);
    lookForm->addRow(QCoreApplication::translate("PreferencesPages", "输入框高度:"), inputHeightSpin);
    layout->addWidget(look);
    auto* behaviour = new QGroupBox(QCoreApplication::translate("PreferencesPages", "行为设置"));
    auto* behaviourForm = new QFormLayout(behaviour);
    // With no setValue, the history size starts at 10 and the line limit below at 100, so stored
    // values have to be filled in from outside.
    historySizeSpin = spin(10, 1000);
    maxLinesSpin = spin(100, 10000);
    autoCompleteCheck = new QCheckBox(QCoreApplication::translate("PreferencesPages", "启用自动完成"));
    consoleLineNumbersCheck = new QCheckBox(QCoreApplication::translate("PreferencesPages", "显示行号"));
    behaviourForm->addRow(QCoreApplication::translate("PreferencesPages", "命令历史数量:"), historySizeSpin);
    behaviourForm->addRow(QCoreApplication::translate("PreferencesPages", "最大输出行数:"), maxLinesSpin);
    behaviourForm->addRow(autoCompleteCheck);
    behaviourForm->addRow(consoleLineNumbersCheck);
    layout->addWidget(behaviour);
    layout->addStretch();
    tabs->addTab(page, QCoreApplication::translate("PreferencesPages", "控制台"));
}

void PreferencesPages::setupEditorTab(QTabWidget* tabs)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* look = new QGroupBox(QCoreApplication::translate("PreferencesPages", "外观设置"));
    auto* lookForm = new QFormLayout(look);
    editorFontButton = valueButton(QString());
    editorBackgroundButton = valueButton(QCoreApplication::translate("PreferencesPages", "选择颜色"));
    // Paints the button itself as a sample of the starting colour, which the console's colour
    // buttons do not get here. setStyleSheet replaces the earlier sheet, so calling it again is
    // enough to show another colour.
    editorBackgroundButton->setStyleSheet(QStringLiteral("background-color: #ffffff"));
    lookForm->addRow(QCoreApplication::translate("PreferencesPages", "编辑器字体:"), editorFontButton);
    lookForm->addRow(QCoreApplication::translate("PreferencesPages", "背景颜色:"), editorBackgroundButton);
    layout->addWidget(look);
    auto* behaviour = new QGroupBox(QCoreApplication::translate("PreferencesPages", "编辑行为"));
    auto* behaviourForm = new QFormLayout(behaviour);
    tabSizeSpin = spin(1, 16);
    // Without this line the box would start at its minimum of 1.
    tabSizeSpin->setValue(4);
    useSpacesCheck = new QCheckBox(QCoreApplication::translate("PreferencesPages", "使用空格代替Tab"));
    autoIndentCheck = new QCheckBox(QCoreApplication::translate("PreferencesPages", "自动缩进"));
    editorLineNumbersCheck = new QCheckBox(QCoreApplication::translate("PreferencesPages", "显示行号"));
    highlightLineCheck = new QCheckBox(QCoreApplication::translate("PreferencesPages", "高亮当前行"));
    wordWrapCheck = new QCheckBox(QCoreApplication::translate("PreferencesPages", "自动换行"));
    behaviourForm->addRow(QCoreApplication::translate("PreferencesPages", "Tab缩进大小:"), tabSizeSpin);
    // The list copies the pointers, so all five boxes must be created before the loop. Its order
    // is the order of the rows on the page.
    for (QCheckBox* box : {useSpacesCheck, autoIndentCheck, editorLineNumbersCheck,
                           highlightLineCheck, wordWrapCheck})
        behaviourForm->addRow(box);
    layout->addWidget(behaviour);
    layout->addStretch();
    tabs->addTab(page, QCoreApplication::translate("PreferencesPages", "编辑器"));
}

void PreferencesPages::setupPythonTab(QTabWidget* tabs)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* interpreter = new QGroupBox(QCoreApplication::translate("PreferencesPages", "Python解释器"));
    auto* interpreterForm = new QFormLayout(interpreter);
    interpreterForm->addRow(QCoreApplication::translate("PreferencesPages", "Python可执行文件:"),
                            pathRow(&executableEdit, &executableBrowse));
    // Holds several arguments, one per line as the placeholder asks, so code reading it has to
    // split the text at line breaks. QTextEdit accepts pasted rich text, which toPlainText reduces
    // to plain characters.
    startupArgumentsEdit = new QTextEdit;
    startupArgumentsEdit->setMaximumHeight(60);
    startupArgumentsEdit->setPlaceholderText(QCoreApplication::translate("PreferencesPages", "额外的Python启动参数（每行一个）"));
    interpreterForm->addRow(QCoreApplication::translate("PreferencesPages", "启动参数:"), startupArgumentsEdit);
    // The unit is only a suffix; value() returns the bare number of seconds, from 5 to 300.
    timeoutSpin = spin(5, 300, QCoreApplication::translate("PreferencesPages", " 秒"));
    timeoutSpin->setValue(30);
    interpreterForm->addRow(QCoreApplication::translate("PreferencesPages", "执行超时:"), timeoutSpin);
    layout->addWidget(interpreter);
    auto* packages = new QGroupBox(QCoreApplication::translate("PreferencesPages", "包管理"));
    auto* packagesForm = new QFormLayout(packages);
    // The argument is real text and not a placeholder, so an untouched field reads as pip.
    pipCommandEdit = new QLineEdit(QStringLiteral("pip"));
    autoInstallCheck = new QCheckBox(QCoreApplication::translate("PreferencesPages", "自动安装缺失的包"));
    packagesForm->addRow(QCoreApplication::translate("PreferencesPages", "pip命令:"), pipCommandEdit);
    packagesForm->addRow(autoInstallCheck);
    layout->addWidget(packages);
    auto* venv = new QGroupBox(QCoreApplication::translate("PreferencesPages", "虚拟环境"));
    auto* venvForm = new QFormLayout(venv);
    venvForm->addRow(QCoreApplication::translate("PreferencesPages", "虚拟环境路径:"), pathRow(&venvPathEdit, &venvPathBrowse));
    layout->addWidget(venv);
    layout->addStretch();
    // A proper name, so this is the one tab title that does not go through translate.
    tabs->addTab(page, QStringLiteral("Python"));
}

void PreferencesPages::setupAdvancedTab(QTabWidget* tabs)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* performance = new QGroupBox(QCoreApplication::translate("PreferencesPages", "性能设置"));
    auto* performanceForm = new QFormLayout(performance);
    maxUndoSpin = spin(10, 1000);
    recentFilesSpin = spin(5, 50);
    // Five positions with 3 in the middle, and the label's text is written for that starting
    // position. Slider and label are not connected here, so code that handles a move also has to
    // update performanceLabel.
    performanceSlider = new QSlider(Qt::Horizontal);
    performanceSlider->setRange(1, 5);
    performanceSlider->setValue(3);
    performanceLabel = new QLabel(QCoreApplication::translate("PreferencesPages", "平衡"));
    auto* sliderRow = new QHBoxLayout;
    sliderRow->addWidget(performanceSlider);
    sliderRow->addWidget(performanceLabel);
    uiScaleSpin = new QDoubleSpinBox;
    // Raises the box's initial 0 to 0.5, so it shows half scale until a factor is set. From there,
    // five steps of 0.1 reach 1.0.
    uiScaleSpin->setRange(0.5, 3.0);
    uiScaleSpin->setSingleStep(0.1);
    uiScaleSpin->setSuffix(QStringLiteral("x"));
    performanceForm->addRow(QCoreApplication::translate("PreferencesPages", "最大撤销步数:"), maxUndoSpin);
    performanceForm->addRow(QCoreApplication::translate("PreferencesPages", "最近文件数量:"), recentFilesSpin);
    performanceForm->addRow(QCoreApplication::translate("PreferencesPages", "性能等级:"), sliderRow);
    performanceForm->addRow(QCoreApplication::translate("PreferencesPages", "界面缩放:"), uiScaleSpin);
    layout->addWidget(performance);
    auto* logging = new QGroupBox(QCoreApplication::translate("PreferencesPages", "调试和日志"));
    auto* loggingForm = new QFormLayout(logging);
    debugModeCheck = new QCheckBox(QCoreApplication::translate("PreferencesPages", "启用调试模式"));
    loggingCheck = new QCheckBox(QCoreApplication::translate("PreferencesPages", "启用日志记录"));
    logLevelCombo = new QComboBox;
    // Runs from the most detailed level to the least: index 0 debug, 1 information, 2 warning, 3
    // error. The captions are translated, so code should go by the index, and index 0 is current
    // at the start.
    logLevelCombo->addItems({QCoreApplication::translate("PreferencesPages", "调试"), QCoreApplication::translate("PreferencesPages", "信息"), QCoreApplication::translate("PreferencesPages", "警告"), QCoreApplication::translate("PreferencesPages", "错误")});
    loggingForm->addRow(debugModeCheck);
    loggingForm->addRow(loggingCheck);
    loggingForm->addRow(QCoreApplication::translate("PreferencesPages", "日志级别:"), logLevelCombo);
    // Reuses pathRow, so this browse button also comes back unconnected, in logFileBrowse.
    loggingForm->addRow(QCoreApplication::translate("PreferencesPages", "日志文件路径:"), pathRow(&logFileEdit, &logFileBrowse));
    layout->addWidget(logging);
    layout->addStretch();
    tabs->addTab(page, QCoreApplication::translate("PreferencesPages", "高级"));
}
