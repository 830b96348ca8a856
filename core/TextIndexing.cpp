#include "core/TextIndexing.h"

#include "core/BulkText.h"
#include "core/IndexResolver.h"

#include <algorithm>
#include <limits>

using Result = EvaluationResult;

TextIndexing::TextIndexing(IndexResolver& resolver) : m_resolver(resolver) {}

bool TextIndexing::textRange(const QString& text, const QString& indexText, QString* picked)
{
    // Ranges of one character or none, and ranges reaching past the text,
    // keep the answers and messages of the general route.
    long long first = 0, step = 1, count = 0;
    if (text.size() < 2 || text.size() > std::numeric_limits<int>::max()
        || !m_resolver.plainRange(indexText.trimmed(), int(text.size()), &first, &step, &count) || count < 2
        || std::max(first, first + (count - 1) * step) > text.size())
        return false;
    *picked = BulkText::stepped(text, qsizetype(first - 1), qsizetype(step), qsizetype(count));
    return true;
}

Result TextIndexing::pickFromText(const QString& text, const QString& indexText)
{
    QString picked;
    if (!textRange(text, indexText, &picked)) {
        // The positions, refusals and messages of a 1-by-n matrix's.
        const int n = int(text.size());
        bool colon = false;
        std::vector<int> positions;
        std::vector<int> shape;
        Result error;
        if (!m_resolver.resolveIndex(indexText, n, &colon, &positions, &shape, &error))
            return error;
        const auto beyond = std::find_if(positions.begin(), positions.end(), [&](int k) { return k > n; });
        if (beyond != positions.end())
            return makeResult(ArgumentError, IndexResolver::rangeMessage(1, n, *beyond));
        picked = BulkText::picked(text, positions);
    }
    Result out;
    out.status = Success;
    out.setValue(picked);
    out.valueType = StringType;
    return out;
}
