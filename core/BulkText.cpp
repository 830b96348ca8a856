#include "core/BulkText.h"

#include "core/ParallelElements.h"

#include <atomic>
#include <cstring>

namespace {

// Characters from which copying or comparing gains from more cores, and
// the largest block one thread takes (a hundred kilobytes or so).
constexpr qsizetype kInParallelFrom = 1 << 19;
constexpr qsizetype kBlock = 1 << 16;

// Run whole, whatever Ctrl+C asks: a copy is as quick as the memory and a
// text must not be left half written; the statement stops once it returns.
void copy(const QChar* from, qsizetype n, QChar* to)
{
    ParallelElements::runWhole(n, kInParallelFrom, kBlock, [&](long long begin, long long end) {
        std::memcpy(to + begin, from + begin, std::size_t(end - begin) * sizeof(QChar));
    });
}

}  // namespace

QString BulkText::joined(const std::vector<QString>& parts)
{
    qsizetype total = 0;
    const QString* lone = nullptr;
    int filled = 0;
    for (const QString& part : parts)
        if (!part.isEmpty()) {
            total += part.size();
            lone = &part;
            ++filled;
        }
    if (filled == 0) {
        // Empty texts keep what appending them gives: null only when all are.
        QString out;
        for (const QString& part : parts)
            out += part;
        return out;
    }
    if (filled == 1)
        return *lone;
    QString out(total, Qt::Uninitialized);
    QChar* to = out.data();
    for (const QString& part : parts) {
        copy(part.constData(), part.size(), to);
        to += part.size();
    }
    return out;
}

QString BulkText::slice(const QString& text, qsizetype from, qsizetype n)
{
    if (from == 0 && n == text.size())
        return text;
    if (n <= 0)
        return text.mid(from, 0);
    QString out(n, Qt::Uninitialized);
    copy(text.constData() + from, n, out.data());
    return out;
}

bool BulkText::equal(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    if (a.constData() == b.constData())
        return true;
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    std::atomic<bool> differ{false};
    ParallelElements::runWhole(a.size(), kInParallelFrom, kBlock, [&](long long begin, long long end) {
        if (!differ.load(std::memory_order_relaxed)
            && std::memcmp(x + begin, y + begin, std::size_t(end - begin) * sizeof(QChar)) != 0)
            differ.store(true, std::memory_order_relaxed);
    });
    return !differ.load();
}
