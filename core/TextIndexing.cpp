/*
 * Picks characters from a text by one index and returns them as a text. pickFromText() first
 * offers the index to textRange(), which takes a plain range straight from the characters;
 * whatever that declines is expanded to a list of 1-based positions, checked against the length
 * and then picked. Both routes split again on the storage: CompactText is handled here, other text
 * goes through BulkText.
 */
#include "core/TextIndexing.h"
#include "core/IndexParts.h"

#include "core/BulkText.h"
#include "core/CompactText.h"
#include "core/IndexResolver.h"

#include <algorithm>
#include <limits>

using Result = EvaluationResult;

TextIndexing::TextIndexing(IndexResolver& resolver) : m_resolver(resolver) {}

bool TextIndexing::textRange(const QVariant& text, qsizetype n, IndexParts& parts, QVariant* picked)
{
    // Ranges of one character or none, and ranges reaching past the text,
    // keep the answers and messages of the general route.
    long long first = 0, step = 1, count = 0;
    // The largest position is either the first or the last element, depending on the step's sign,
    // so both are compared with n. For n = 10, 2:3:8 gives first 2, step 3, count 3, and 2 + 2 * 3
    // = 8 fits.
    if (n < 2 || n > std::numeric_limits<int>::max()
        || parts.isColon(0) || !parts.plainRange(0, int(n), &first, &step, &count) || count < 2
        || std::max(first, first + (count - 1) * step) > n)
        return false;
    if (const CompactText* c = CompactText::of(text))
        *picked = stepped(*c, qsizetype(first - 1), qsizetype(step), qsizetype(count));
    else
        *picked = BulkText::stepped(text.toString(), qsizetype(first - 1), qsizetype(step), qsizetype(count));
    return true;
}

QVariant TextIndexing::stepped(const CompactText& text, qsizetype from, qsizetype step, qsizetype count)
{
    if (step == 1)
        return text.sliceValue(from, count);
    QByteArray out(count, Qt::Uninitialized);
    const char* in = text.data() + from;
    // A negative step walks back from `from`: 5:-2:1 starts at offset 4 and reads offsets 4, 2 and
    // 0.
    for (qsizetype k = 0; k < count; ++k)
        out[k] = in[k * step];
    return CompactText::hold(std::move(out));
}

QVariant TextIndexing::picked(const CompactText& text, const std::vector<int>& positions)
{
    if (positions.empty())
        return QVariant(QString());
    QByteArray out(qsizetype(positions.size()), Qt::Uninitialized);
    const char* in = text.data();
    for (std::size_t k = 0; k < positions.size(); ++k)
        out[qsizetype(k)] = in[positions[k] - 1];
    return CompactText::hold(std::move(out));
}

Result TextIndexing::pickFromText(const QVariant& text, IndexParts& parts)
{
    const qsizetype size = CompactText::length(text);
    QVariant picked;
    if (!textRange(text, size, parts, &picked)) {
        // The positions, refusals and messages of a 1-by-n matrix's.
        const int n = int(size);
        std::vector<int> positions;
        std::vector<int> shape;
        Result error;
        if (parts.isColon(0)) {
            positions.resize(std::size_t(n));
            for (int k = 0; k < n; ++k)
                positions[std::size_t(k)] = k + 1;
        } else if (!parts.resolve(0, n, &positions, &shape, &error)) {
            return error;
        }
        // Checked before any character is read, because picked() indexes the raw bytes; the first
        // offending position in index order is the one reported.
        const auto beyond = std::find_if(positions.begin(), positions.end(), [&](int k) { return k > n; });
        if (beyond != positions.end())
            return makeResult(ArgumentError, IndexResolver::rangeMessage(1, n, *beyond));
        if (const CompactText* c = CompactText::of(text))
            picked = this->picked(*c, positions);
        else
            picked = BulkText::picked(text.toString(), positions);
    }
    Result out;
    out.status = Success;
    out.setValue(picked);
    out.valueType = StringType;
    return out;
}
