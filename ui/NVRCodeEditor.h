#pragma once
#include <QPlainTextEdit>
#include <QString>

class QSyntaxHighlighter;
class LineNumberArea;

// Plain-text code editor of an editor tab: line-number gutter, current-line
// highlight, a language mode ("python", "matlab", "cpp" or "text") and the
// run actions of its context menu.
class NVRCodeEditor : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit NVRCodeEditor(QWidget* parent = nullptr);
    ~NVRCodeEditor() override;

    void setLanguage(const QString& language);
    QString language() const { return m_language; }

    void setShowLineNumbers(bool on);
    bool showLineNumbers() const { return m_showLineNumbers; }
    void setHighlightCurrentLine(bool on);
    bool highlightCurrentLine() const { return m_highlightCurrentLine; }

    // Writes the text as UTF-8 through QSaveFile; the modified flag is cleared
    // only after the file has been committed. False (with the reason in
    // lastSaveError) leaves the document modified.
    bool saveToFile(const QString& path);
    QString lastSaveError() const { return m_lastSaveError; }

    int lineNumberAreaWidth() const;
    void lineNumberAreaPaintEvent(QPaintEvent* event);

Q_SIGNALS:
    void codeExecutionRequested(QString code, QString mode);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void updateLineNumberAreaWidth();
    void updateLineNumberArea(const QRect& rect, int dy);
    void applyCurrentLineHighlight();
    void requestRunFile();
    void requestRunSelection();

    QString m_language = QStringLiteral("text");
    QSyntaxHighlighter* m_highlighter = nullptr;
    LineNumberArea* m_lineNumberArea = nullptr;
    bool m_showLineNumbers = true;
    bool m_highlightCurrentLine = true;
    QString m_lastSaveError;
};
