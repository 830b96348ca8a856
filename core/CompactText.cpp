/*
 * Holds long ASCII texts in a byte block and moves values between that form and QString inside a
 * QVariant. A single threshold, read once from the environment, decides the form in hold(),
 * compacted() and sliceValue(), so shorter texts come out as plain QStrings. typeId() registers
 * the converters on its first call, and the type tests compare against its id.
 */
#include "core/CompactText.h"

#include <QStringAlgorithms>

#include <cstdlib>
#include <cstring>

namespace {

// Default: a text of a million characters or more. Shorter texts gain
// nothing that matters and are read by more code as a plain QString.
constexpr qsizetype kDefaultFrom = 1 << 20;

qsizetype readCompactFrom()
{
    const char* env = std::getenv("NUVREL_COMPACT_TEXT_FROM");
    if (!env || !*env)
        return kDefaultFrom;
    char* end = nullptr;
    const long long n = std::strtoll(env, &end, 10);
    // Text with trailing characters ("500x"), zero and negatives all fall back to the default, so
    // the threshold is at least 1.
    if (end == env || *end != '\0' || n < 1)
        return kDefaultFrom;
    return qsizetype(n);
}

}  // namespace

// The size comes from m_block, as the argument has been moved from by then; this needs m_block
// declared before m_size.
CompactText::CompactText(QByteArray ascii) : m_block(std::move(ascii)), m_size(m_block.size()) {}

QString CompactText::toString() const
{
    return QString::fromLatin1(data(), m_size);
}

double CompactText::toDouble(bool* ok) const
{
    return QVariant(toString()).toDouble(ok);
}

int CompactText::toInt(bool* ok) const
{
    return QVariant(toString()).toInt(ok);
}

qlonglong CompactText::toLongLong(bool* ok) const
{
    return QVariant(toString()).toLongLong(ok);
}

bool CompactText::toBool() const
{
    return QVariant(toString()).toBool();
}

CompactText CompactText::slice(qsizetype from, qsizetype n) const
{
    CompactText out;
    // Shared only when the slice is at least half the block, so a small
    // slice never keeps a large block alive.
    if (n >= compactFrom() && 2 * n >= m_block.size()) {
        // Measured against the whole block, not this slice, so slicing repeatedly still can't pin
        // a mostly unused block: of 4,000,000 bytes, 2,000,000 are shared but 1,999,999 are
        // copied. The offset adds up because m_from counts from the block's start.
        out.m_block = m_block;
        out.m_from = m_from + from;
    } else {
        out.m_block = QByteArray(data() + from, n);
    }
    out.m_size = n;
    return out;
}

QVariant CompactText::sliceValue(qsizetype from, qsizetype n) const
{
    if (n < compactFrom())
        return QVariant(QString::fromLatin1(data() + from, n));
    return QVariant::fromValue(slice(from, n));
}

qsizetype CompactText::compactFrom()
{
    // Fixed at the first call; changing the variable later has no effect.
    static const qsizetype from = readCompactFrom();
    return from;
}

int CompactText::typeId()
{
    static const int id = [] {
        QMetaType::registerConverter<CompactText, QString>(&CompactText::toString);
        QMetaType::registerConverter<CompactText, double>(&CompactText::toDouble);
        QMetaType::registerConverter<CompactText, int>(&CompactText::toInt);
        QMetaType::registerConverter<CompactText, qlonglong>(&CompactText::toLongLong);
        QMetaType::registerConverter<CompactText, bool>(&CompactText::toBool);
        return QMetaType::fromType<CompactText>().id();
    }();
    return id;
}

QVariant CompactText::hold(const QString& text)
{
    // Length is tested first, so short texts are never scanned. ASCII makes the narrowing to
    // Latin-1 lossless.
    if (text.size() < compactFrom() || !QtPrivate::isAscii(QStringView(text)))
        return QVariant(text);
    typeId();
    return QVariant::fromValue(CompactText(text.toLatin1()));
}

QVariant CompactText::hold(QByteArray ascii)
{
    if (ascii.size() < compactFrom())
        return QVariant(QString::fromLatin1(ascii));
    typeId();
    return QVariant::fromValue(CompactText(std::move(ascii)));
}

QVariant CompactText::compacted(const QVariant& v)
{
    if (v.metaType().id() != QMetaType::QString)
        return v;
    const QString* text = static_cast<const QString*>(v.constData());
    if (text->size() < compactFrom())
        return v;
    return hold(*text);
}

bool CompactText::isText(const QVariant& v)
{
    const int id = v.metaType().id();
    return id == QMetaType::QString || id == typeId();
}

const CompactText* CompactText::of(const QVariant& v)
{
    if (v.metaType().id() != typeId())
        return nullptr;
    // The pointer aims into v's own storage, so it lasts only while v lives unchanged.
    return static_cast<const CompactText*>(v.constData());
}

qsizetype CompactText::length(const QVariant& v)
{
    if (const CompactText* c = of(v))
        return c->size();
    if (v.metaType().id() == QMetaType::QString)
        return static_cast<const QString*>(v.constData())->size();
    // An empty text also gives 0; isText() tells the two apart.
    return 0;
}
