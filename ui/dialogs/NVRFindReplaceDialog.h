#pragma once
#include <QDialog>
#include <QPointer>
#include <QTextDocument>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// Modeless find-and-replace over one plain-text editor: find next/previous
// with one wrap-around, highlight all, replace one, replace all. Options:
// match case, whole words, regular expression. The two tabs always show the
// same search text and options. The target editor is not owned; once it is
// gone the dialog behaves as if none was set.
class NVRFindReplaceDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxMatches = 10000;

    explicit NVRFindReplaceDialog(QWidget* parent = nullptr);
    ~NVRFindReplaceDialog() override;

    void setEditor(QPlainTextEdit* editor);
    QPlainTextEdit* editor() const { return m_editor; }
    void showWithEditor(int tab);

    bool findText(bool forward);
    QTextDocument::FindFlags findFlags(bool forward) const;

    QTabWidget* tabs() const { return m_tabWidget; }
    QLineEdit* findEdit() const { return m_findEdit; }
    QLineEdit* replaceFindEdit() const { return m_replaceFindEdit; }
    QLineEdit* replaceEdit() const { return m_replaceEdit; }
    QCheckBox* matchCaseCheck() const { return m_findCaseCheck; }
    QCheckBox* wholeWordCheck() const { return m_findWordCheck; }
    QCheckBox* regexCheck() const { return m_findRegexCheck; }
    QCheckBox* replaceMatchCaseCheck() const { return m_replaceCaseCheck; }

private Q_SLOTS:
    void onFindNext();
    void onFindPrevious();
    void onFindAll();
    void onReplace();
    void onReplaceAll();
    void onReplaceFindNext();
    void onTabChanged(int index);

private:
    void setupFindTab();
    void setupReplaceTab();
    void setupConnections();
    bool currentPageIsFind() const;
    QString searchText() const;
    bool useRegex() const;
    bool hasEditor(const QString& title);
    // One search from `from`, skipping empty regular-expression matches; a
    // null cursor when nothing matches (or the pattern is invalid).
    QTextCursor search(const QTextCursor& from, bool forward) const;
    bool patternIsValid(const QString& title);

    QTabWidget* m_tabWidget = nullptr;
    QWidget* m_findPage = nullptr;
    QLineEdit* m_findEdit = nullptr;
    QCheckBox* m_findCaseCheck = nullptr;
    QCheckBox* m_findWordCheck = nullptr;
    QCheckBox* m_findRegexCheck = nullptr;
    QPushButton* m_findNextButton = nullptr;
    QPushButton* m_findPreviousButton = nullptr;
    QPushButton* m_findAllButton = nullptr;
    QWidget* m_replacePage = nullptr;
    QLineEdit* m_replaceFindEdit = nullptr;
    QLineEdit* m_replaceEdit = nullptr;
    QCheckBox* m_replaceCaseCheck = nullptr;
    QCheckBox* m_replaceWordCheck = nullptr;
    QCheckBox* m_replaceRegexCheck = nullptr;
    QPushButton* m_replaceButton = nullptr;
    QPushButton* m_replaceAllButton = nullptr;
    QPushButton* m_replaceFindNextButton = nullptr;
    QPointer<QPlainTextEdit> m_editor;
};
