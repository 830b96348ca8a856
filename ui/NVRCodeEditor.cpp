#include "ui/NVRCodeEditor.h"

#include "ui/LineNumberArea.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QSaveFile>
#include <QSyntaxHighlighter>
#include <QTextBlock>

#include <memory>

NVRCodeEditor::NVRCodeEditor(QWidget* parent) : QPlainTextEdit(parent)
{
    m_lineNumberArea = new LineNumberArea(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this,
            [this](int) { updateLineNumberAreaWidth(); });
    connect(this, &QPlainTextEdit::updateRequest, this, &NVRCodeEditor::updateLineNumberArea);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this,
            &NVRCodeEditor::applyCurrentLineHighlight);
    updateLineNumberAreaWidth();
    applyCurrentLineHighlight();
}

NVRCodeEditor::~NVRCodeEditor() = default;

void NVRCodeEditor::setLanguage(const QString& language)
{
    if (language == m_language)
        return;
    m_language = language;
    // Highlighters belong to the editor's own component; none is installed
    // here, and a stale one never outlives a language change.
    delete m_highlighter;
    m_highlighter = nullptr;
}

void NVRCodeEditor::setShowLineNumbers(bool on)
{
    m_showLineNumbers = on;
    m_lineNumberArea->setVisible(on);
    updateLineNumberAreaWidth();
}

void NVRCodeEditor::setHighlightCurrentLine(bool on)
{
    m_highlightCurrentLine = on;
    applyCurrentLineHighlight();
}

bool NVRCodeEditor::saveToFile(const QString& path)
{
    m_lastSaveError.clear();
    const QByteArray bytes = toPlainText().toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_lastSaveError = file.errorString();
        return false;
    }
    document()->setModified(false);
    return true;
}

int NVRCodeEditor::lineNumberAreaWidth() const
{
    if (!m_showLineNumbers)
        return 0;
    int digits = 1;
    for (int max = qMax(1, blockCount()); max >= 10; max /= 10)
        ++digits;
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void NVRCodeEditor::updateLineNumberAreaWidth()
{
    setViewportMargins(lineNumberAreaWidth(), 0, 0, 0);
}

void NVRCodeEditor::updateLineNumberArea(const QRect& rect, int dy)
{
    if (dy)
        m_lineNumberArea->scroll(0, dy);
    else
        m_lineNumberArea->update(0, rect.y(), m_lineNumberArea->width(), rect.height());
    if (rect.contains(viewport()->rect()))
        updateLineNumberAreaWidth();
}

void NVRCodeEditor::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect cr = contentsRect();
    m_lineNumberArea->setGeometry(QRect(cr.left(), cr.top(), lineNumberAreaWidth(), cr.height()));
}

void NVRCodeEditor::lineNumberAreaPaintEvent(QPaintEvent* event)
{
    QPainter painter(m_lineNumberArea);
    painter.fillRect(event->rect(), QColor(0xf0, 0xf0, 0xf0));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    QTextBlock block = firstVisibleBlock();
    int number = block.blockNumber();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top())
            painter.drawText(0, top, m_lineNumberArea->width() - 4, fontMetrics().height(),
                             Qt::AlignRight, QString::number(number + 1));
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
        ++number;
    }
}

void NVRCodeEditor::applyCurrentLineHighlight()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (m_highlightCurrentLine && !isReadOnly()) {
        QTextEdit::ExtraSelection selection;
        selection.format.setBackground(QColor(0xff, 0xff, 0xe0));
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        selection.cursor = textCursor();
        selection.cursor.clearSelection();
        selections << selection;
    }
    setExtraSelections(selections);
}

void NVRCodeEditor::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    menu->addSeparator();
    menu->addAction(tr("Run Current File"), this, &NVRCodeEditor::requestRunFile);
    menu->addAction(tr("Run Selected Code"), this, &NVRCodeEditor::requestRunSelection);
    menu->exec(event->globalPos());
}

void NVRCodeEditor::requestRunFile()
{
    const QString code = toPlainText();
    if (!code.trimmed().isEmpty())
        Q_EMIT codeExecutionRequested(code, m_language);
}

void NVRCodeEditor::requestRunSelection()
{
    QString code = textCursor().selectedText();
    if (code.trimmed().isEmpty())
        return;
    code.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    Q_EMIT codeExecutionRequested(code, m_language);
}
