#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QVariant>

// A long text of plain ASCII held one byte a character: half the memory of
// a QString and half the bytes for every copy, join and comparison. It is a
// text like any other: QVariant::toString() widens it, and code that asks
// whether a value is a text asks isText(), which says yes to both forms.
// A slice of most of a text shares its block.
class CompactText {
public:
    CompactText() = default;
    // `ascii` holds bytes below 0x80 only.
    explicit CompactText(QByteArray ascii);

    qsizetype size() const { return m_size; }
    const char* data() const { return m_block.constData() + m_from; }
    QLatin1StringView view() const { return QLatin1StringView(data(), m_size); }
    QString toString() const;
    // What QVariant gives for the same text held as a QString, so a text
    // read as a number or a truth value answers the same in either form.
    double toDouble(bool* ok) const;
    int toInt(bool* ok) const;
    qlonglong toLongLong(bool* ok) const;
    bool toBool() const;

    // n characters from `from` (both within the text); most of a long text
    // shares the block, a short slice is copied.
    CompactText slice(qsizetype from, qsizetype n) const;
    // The same slice as a value: a plain QString below compactFrom().
    QVariant sliceValue(qsizetype from, qsizetype n) const;

    // Texts from this many characters on are held one byte a character when
    // they are plain ASCII. NUVREL_COMPACT_TEXT_FROM sets it (1 holds every
    // ASCII text so, which is how the tests run every route on both forms).
    static qsizetype compactFrom();
    // The text as a value: compact when long enough and plain ASCII.
    static QVariant hold(const QString& text);
    // The ASCII bytes as a value: compact when long enough, else a QString.
    static QVariant hold(QByteArray ascii);
    // `v` again, a long plain-ASCII QString made compact; anything else as it is.
    static QVariant compacted(const QVariant& v);

    // QString or CompactText.
    static bool isText(const QVariant& v);
    // The compact text `v` holds, or nullptr.
    static const CompactText* of(const QVariant& v);
    // Characters of a text value (0 for anything else).
    static qsizetype length(const QVariant& v);
    // The QMetaType id, registered with its converter to QString.
    static int typeId();

    // Same characters (QVariant equality uses it).
    friend bool operator==(const CompactText& a, const CompactText& b) { return a.view() == b.view(); }
    friend bool operator!=(const CompactText& a, const CompactText& b) { return !(a == b); }

private:
    QByteArray m_block;
    qsizetype m_from = 0;
    qsizetype m_size = 0;
};

Q_DECLARE_METATYPE(CompactText)
