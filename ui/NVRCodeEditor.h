#pragma once
#include <QList>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTextEdit>

class QCompleter;
class QMenu;
class QMimeData;
class QStringListModel;
class QSyntaxHighlighter;
class LineNumberArea;

// Plain-text code editor of an editor tab: line-number gutter, current-line
// highlight, word completion (Ctrl+E or two typed letters), a highlighter
// chosen by language ("python", "matlab", "cpp"/"c++"; anything else is plain
// text), indentation keys, Ctrl+wheel zoom and the run actions of its
// context menu.
class NVRCodeEditor : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit NVRCodeEditor(QWidget* parent = nullptr);
    ~NVRCodeEditor() override;

    void setLanguage(const QString& language);
    QString language() const { return m_language; }
    QSyntaxHighlighter* highlighter() const { return m_highlighter; }

    void setShowLineNumbers(bool on);
    bool showLineNumbers() const { return m_showLineNumbers; }
    void setHighlightCurrentLine(bool on);
    bool isCurrentLineHighlighted() const { return m_highlightCurrentLine; }

    // Writes the text as UTF-8 through QSaveFile; the modified flag is cleared
    // only after the file has been committed. False (with the reason in
    // lastSaveError) leaves the document modified.
    bool saveToFile(const QString& path);
    QString lastSaveError() const { return m_lastSaveError; }

    int lineNumberAreaWidth() const;
    void lineNumberAreaPaintEvent(QPaintEvent* event);
    QWidget* lineNumberArea() const;

    QCompleter* completer() const { return m_completer; }
    int indentationWidth() const { return m_indentWidth; }
    static const QStringList& completionWords();

    // Marks shown beside the current-line highlight (Find All); they stay
    // until replaced or until the text is edited.
    void setSearchHighlights(const QList<QTextEdit::ExtraSelection>& selections);
    const QList<QTextEdit::ExtraSelection>& searchHighlights() const { return m_searchHighlights; }

    // The context menu for a point in viewport coordinates; the caller owns it.
    virtual QMenu* createContextMenu(const QPoint& pos);

Q_SIGNALS:
    void codeExecutionRequested(QString code, QString mode);
    void fileSaved(QString filePath);
    // Files of this machine dropped onto the text: they are opened, not
    // pasted as their names.
    void filesDropped(QStringList paths);

public Q_SLOTS:
    void insertCompletion(const QString& completion);
    void updateLineNumberAreaWidth(int newBlockCount = 0);
    void highlightCurrentLine();
    void updateLineNumberArea(const QRect& rect, int dy);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

    // Left margin of the text; the breakpoint editor adds its own band.
    virtual int leftMargin() const { return lineNumberAreaWidth(); }
    void refreshExtraSelections();

private:
    void setupLineNumberArea();
    void setupCompleter();
    void showContextMenu(const QPoint& pos);
    bool handleEditShortcut(QKeyEvent* event);
    bool handlePopupKey(QKeyEvent* event);
    void dedent();
    void updateCompletionPopup(QKeyEvent* event, bool shortcut);
    void requestRunFile();
    void requestRunSelection();

    LineNumberArea* m_lineNumberArea = nullptr;
    QSyntaxHighlighter* m_highlighter = nullptr;
    QString m_language = QStringLiteral("text");
    QCompleter* m_completer = nullptr;
    QStringListModel* m_completionModel = nullptr;
    bool m_showLineNumbers = true;
    bool m_highlightCurrentLine = true;
    int m_indentWidth = 4;
    bool m_inResize = false;
    QString m_lastSaveError;
    QList<QTextEdit::ExtraSelection> m_searchHighlights;
};
