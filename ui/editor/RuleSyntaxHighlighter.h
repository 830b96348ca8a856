#pragma once
#include <QList>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// One pattern and the format it paints; the format is a copy taken when the
// rule is built.
struct HighlightingRule {
    QRegularExpression pattern;
    QTextCharFormat format;
};

// Base of the language highlighters: an ordered list of rules applied to each
// block, a later rule painting over an earlier one.
class RuleSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit RuleSyntaxHighlighter(QTextDocument* document);
    ~RuleSyntaxHighlighter() override;

    const QList<HighlightingRule>& rules() const { return m_rules; }

    // A format with only the given colour, weight and slant.
    static QTextCharFormat makeFormat(const QColor& colour, bool bold = false,
                                      bool italic = false);

protected:
    void addRule(const QString& pattern, const QTextCharFormat& format);
    // Whole-word rules, one per word, in list order.
    void addWordRules(const QStringList& words, const QTextCharFormat& format);
    void applyRules(const QString& text);

private:
    QList<HighlightingRule> m_rules;
};
