/*
 * Supplies the expression evaluator with its text functions: case change, trimming, replacement,
 * justification, comparison, search, joining and reading numbers out of text. A function first
 * checks how many arguments it got, then what they hold, and answers with a Result that carries
 * either the value or an ArgumentError. A text comes as a QString or as a CompactText of one byte
 * a character; CompactText::of tells them apart, and the compact branch works on the bytes in
 * place where the other operands allow it. registerAll ties the names to the functions, and
 * nothing is remembered from one call to the next.
 */
#include "builtins/strings/StringBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "builtins/strings/AsciiText.h"
#include "builtins/strings/ErrorBuiltins.h"
#include "builtins/strings/OutputBuiltins.h"
#include "builtins/strings/PolledSearch.h"
#include "builtins/strings/TextValues.h"
#include "core/BulkText.h"
#include "core/CallArguments.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"
#include "core/TextNumber.h"


#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>
#include <QCoreApplication>
#include <QStringAlgorithms>

using Result = StringBuiltins::Result;

namespace {

// The name goes in after the translation lookup, so one catalogue entry serves every function and
// a translated message has to keep its %1.
QString textMessage(const char* name)
{
    return QCoreApplication::translate("StringBuiltins", "%1函数需要字符串参数").arg(QLatin1String(name));
}

// The arguments, each a text in either form (none widened).
bool readTextValues(const CallArguments& args, int count, const char* name, std::vector<Result>* out,
                    Result* failure)
{
    // Stops at the first argument that is no text, with the earlier ones already in `out`, so
    // `out` is only usable when this returns true. The caller must have checked that at least
    // `count` arguments exist.
    for (int k = 0; k < count; ++k) {
        const Result& r = args.value(k);
        if (!CompactText::isText(r.value)) {
            *failure = makeResult(ArgumentError, textMessage(name));
            return false;
        }
        out->push_back(r);
    }
    return true;
}

// The bytes of a plain-ASCII text value; false for any other character.
bool asciiBytes(const QVariant& text, QByteArray* out)
{
    // Compact bytes are copied without a test, since a compact text holds ASCII only. Anything
    // else is cast to QString in place, which is valid only because the callers have already
    // passed the value through readTextValues.
    if (const CompactText* c = CompactText::of(text)) {
        *out = QByteArray(c->data(), c->size());
        return true;
    }
    const QString* wide = static_cast<const QString*>(text.constData());
    if (!QtPrivate::isAscii(QStringView(*wide)))
        return false;
    *out = wide->toLatin1();
    return true;
}

// A zero character counts as a blank along with white space, so zero padding at the end of a text
// is trimmed like spaces.
bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar(0);
}

// A one-text function: arity test, one text in, one text out; a compact
// text goes to `bytes`, which answers without widening it.
using TextMap = QString (*)(const QString&);
using BytesMap = QVariant (*)(const QVariant& whole, const CompactText& text);

// The checks run in order: count, type, then which form the text has. `arity` is an untranslated
// message looked up here at call time, and `name` both fills the error message and picks out the
// two functions that let a non-text through.
Result mapText(const CallArguments& args, const char* name, const char* arity, TextMap map, BytesMap bytes)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, TextValues::tr(arity));
    const Result& r = args.value(0);
    if (!CompactText::isText(r.value)) {
        // lower and upper leave a number as it is.
        if (qstrcmp(name, "lower") == 0 || qstrcmp(name, "upper") == 0)
            return r;
        return makeResult(ArgumentError, textMessage(name));
    }
    // The compact branch also gets the original value, so that a map with nothing to change can
    // hand it back instead of building a new one.
    if (const CompactText* c = CompactText::of(r.value))
        return TextValues::heldResult(bytes(r.value, *c));
    return TextValues::textResult(map(r.value.toString()));
}

// The second loop stops at b, so a text of blanks only ends with b == e and gives an empty slice.
// For two spaces, 'ab' and one space, b is 2 and e is 4, and the slice takes 2 characters from
// position 2.
QString trimBoth(const QString& s)
{
    int b = 0, e = s.size();
    while (b < e && isBlank(s.at(b)))
        ++b;
    while (e > b && isBlank(s.at(e - 1)))
        --e;
    return BulkText::slice(s, b, e - b);
}

// Leading blanks stay. Both deblank and the QString path of strcat rely on this.
QString trimEnd(const QString& s)
{
    int e = s.size();
    while (e > 0 && isBlank(s.at(e - 1)))
        --e;
    return BulkText::slice(s, 0, e);
}

// Blanks at the ends of a compact text go as they go from a QString; most
// of a long text shares its block.
QVariant trimmedBytes(const QVariant& whole, const CompactText& text, bool front)
{
    const unsigned char* d = reinterpret_cast<const unsigned char*>(text.data());
    // With `front` false the first loop never runs and b stays 0, which makes this deblank; with
    // it true it is strtrim.
    qsizetype b = 0, e = text.size();
    while (front && b < e && isBlank(QChar::fromLatin1(char(d[b]))))
        ++b;
    while (e > b && isBlank(QChar::fromLatin1(char(d[e - 1]))))
        --e;
    if (b == 0 && e == text.size())
        return whole;
    // A remainder shorter than compactFrom() goes back to an ordinary QString, so trimming a long
    // text down to a few characters leaves neither a tiny compact value nor a hold on the large
    // block.
    const CompactText part = text.slice(b, e - b);
    if (part.size() < CompactText::compactFrom())
        return part.toString();
    return QVariant::fromValue(part);
}

// No Unicode fallback is needed here, unlike in the QString version: every byte is ASCII, and
// ASCII letters map to ASCII letters.
QVariant caseOfBytes(const CompactText& text, bool upper)
{
    return CompactText::hold(AsciiText::caseOf(text.view(), upper));
}

// A text an argument of strcmp stands for; none for numbers and matrices.
bool comparable(const Result& r)
{
    return CompactText::isText(r.value);
}

enum class Place { Anywhere, Start, End };

// Whether a text holds a pattern anywhere, at its start or at its end;
// 'IgnoreCase', true folds the letter case.
Result textHolds(const CallArguments& args, const char* name, Place place)
{
    const QString fn = QString::fromLatin1(name);
    // Three arguments are refused because the option word means nothing without the value that
    // follows it.
    if (args.size() != 2 && args.size() != 4)
        return makeResult(ArgumentError, QCoreApplication::translate("StringBuiltins", "%1函数需要2或4个参数").arg(fn));
    const QString notText = QCoreApplication::translate("StringBuiltins", "%1函数的前两个参数必须是文本").arg(fn);
    QString text, pattern, option;
    Result failure;
    // A compact text is searched where it lies, not widened first.
    const CompactText* compact = CompactText::of(args.value(0).value);
    // For a compact first argument the && skips readArgument, so `text` stays empty and must not
    // be used; the search below goes through `compact` instead. The pattern is always read as a
    // QString.
    if ((!compact && !TextValues::readArgument(args.value(0), notText, &text, &failure))
        || !TextValues::readArgument(args.value(1), notText, &pattern, &failure))
        return failure;
    Qt::CaseSensitivity cs = Qt::CaseSensitive;
    if (args.size() == 4) {
        const QString notOption = QCoreApplication::translate("StringBuiltins", "%1函数的选项只能是'IgnoreCase'").arg(fn);
        if (!TextValues::readArgument(args.value(2), notOption, &option, &failure))
            return failure;
        // The value must convert to a number, and 0 turns folding off again, so 'IgnoreCase',
        // false searches like the two-argument form. A wrong word and an unusable value give the
        // same message.
        const std::optional<double> ignore = toOptionalDouble(args.value(3).value);
        if (option.compare(QLatin1String("IgnoreCase"), Qt::CaseInsensitive) != 0 || !ignore)
            return makeResult(ArgumentError, notOption);
        cs = *ignore != 0.0 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    }
    if (compact) {
        const QLatin1StringView view = compact->view();
        switch (place) {
        case Place::Start: return TextValues::boolResult(view.startsWith(pattern, cs));
        case Place::End: return TextValues::boolResult(view.endsWith(pattern, cs));
        default: break;
        }
        // A plain ASCII pattern is looked for byte by byte.
        bool ascii = cs == Qt::CaseSensitive;
        // One character from 0x80 up rules the byte search out. The test has to come before
        // toLatin1, which cannot represent every character and could otherwise turn the pattern
        // into a different one. A search that folds case starts with `ascii` false and so takes
        // the Qt path as well.
        for (const QChar c : pattern)
            ascii = ascii && c.unicode() < 0x80;
        if (!ascii)
            return TextValues::boolResult(view.contains(pattern, cs));
        const QByteArray bytes = pattern.toLatin1();
        const std::string_view haystack(view.data(), std::size_t(view.size()));
        // An empty pattern is found at position 0 and therefore counts as contained.
        return TextValues::boolResult(haystack.find(std::string_view(bytes.constData(), std::size_t(bytes.size())))
                                      != std::string_view::npos);
    }
    switch (place) {
    case Place::Start: return TextValues::boolResult(text.startsWith(pattern, cs));
    case Place::End: return TextValues::boolResult(text.endsWith(pattern, cs));
    default: return TextValues::boolResult(text.contains(pattern, cs));
    }
}

Result compareTexts(const CallArguments& args, const QString& arity, Qt::CaseSensitivity cs)
{
    // A wrong argument count is an error, but a value that is no text merely compares as false:
    // strcmp(1, 1) is false although both sides are equal.
    if (args.size() != 2)
        return makeResult(ArgumentError, arity);
    const Result& a = args.value(0);
    const Result& b = args.value(1);
    if (!comparable(a) || !comparable(b))
        return TextValues::boolResult(false);
    return TextValues::boolResult(TextValues::sameText(a.value, b.value, cs));
}

// Plain ASCII text changes case in one branch-free pass the compiler
// vectorises; Qt's full Unicode mapping, which any other text takes, costs
// several times more.
// A long text is shared out over the cores: the pass is bound by memory,
// which several cores read faster than one.
constexpr long long kCaseParallelFrom = 1 << 17;
// A block is 65536 characters, so the threshold of 131072 is exactly two blocks.
constexpr long long kCaseBlock = 1 << 16;

QString caseOf(const QString& s, bool upper)
{
    // Only letters of the case being left are changed: 'a' to 'z' when going up, 'A' to 'Z' when
    // going down.
    const char16_t from = upper ? u'a' : u'A';
    const qsizetype n = s.size();
    const char16_t* in = reinterpret_cast<const char16_t*>(s.constData());
    QString out(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    std::atomic<bool> beyondAscii{false};
    // Each block writes only its own range of `d`, so the blocks need no locking among themselves;
    // the flag is the one thing they share.
    ParallelElements::run(n, kCaseParallelFrom, kCaseBlock, [&](long long begin, long long end) {
        char16_t seen = 0;
        for (long long k = begin; k < end; ++k) {
            const char16_t c = in[k];
            seen |= c;
            // The subtraction wraps in 16 bits, so a single comparison with 26 picks out the
            // letters, and the shifted result is either 0 or 0x20, the bit in which the two cases
            // differ. Going up, 'b' (0x62) gives 1, which is below 26, and becomes 0x42, 'B'; '{'
            // gives 26 and '1' wraps to 0xFFD0, so both stay.
            d[k] = char16_t(c ^ (char16_t(char16_t(c - from) < 26) << 5));
        }
        // `seen` gathers the bits of the whole block, so it reaches 128 exactly when some
        // character is beyond ASCII. Testing it once a block keeps the branch and the atomic out
        // of the inner loop.
        if (seen >= 128)
            beyondAscii.store(true, std::memory_order_relaxed);
    });
    // The fast result is thrown away, because a single wider character may need a mapping the XOR
    // cannot give, even one that changes the length, as the German sharp s does going up.
    if (beyondAscii.load())
        return upper ? s.toUpper() : s.toLower();
    return out;
}

double readNumberText(const QString& raw)
{
    if (!TextNumber::mayBeNumber(raw, u','))
        return std::numeric_limits<double>::quiet_NaN();
    const QString trimmed = raw.trimmed();
    // Thousands separators go: a comma after a digit and before three.
    // A text without a comma is read as it is, not copied a character at
    // a time.
    QString t = trimmed;
    if (trimmed.contains(u',')) {
        // The bounds test makes a position outside the text count as no digit, so k - 1 and k + 3
        // can be asked for at either end. A character below '0' turns into a huge unsigned number
        // and fails the comparison with 10.
        auto digit = [&trimmed](qsizetype k) { return k >= 0 && k < trimmed.size() && static_cast<unsigned>(trimmed.at(k).unicode() - u'0') < 10u; };
        t.clear();
        t.reserve(trimmed.size());
        // Neighbours are looked up in `trimmed`, not in the shortened `t`, so a comma already
        // dropped does not affect the next one. '1,234,567' becomes 1234567, while in '1,23' the
        // comma stays because no third digit follows it.
        for (qsizetype k = 0; k < trimmed.size(); ++k)
            if (trimmed.at(k) != u',' || !digit(k - 1) || !digit(k + 1) || !digit(k + 2) || !digit(k + 3))
                t += trimmed.at(k);
    }
    bool ok = false;
    const double x = TextNumber::read(t, &ok);
    if (ok)
        return x;
    // The longest spellings of infinity accepted below, '+inf' and '-inf', have four characters,
    // so a longer text is answered without making a lower-case copy of it.
    if (t.size() > 4)
        return std::numeric_limits<double>::quiet_NaN();
    const QString lower = t.toLower();
    if (lower == QLatin1String("inf") || lower == QLatin1String("+inf"))
        return std::numeric_limits<double>::infinity();
    if (lower == QLatin1String("-inf"))
        return -std::numeric_limits<double>::infinity();
    return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

// strrep's rule (PolledSearch::replaceAll); the text itself when `from` is
// empty or nowhere in it.
QString StringBuiltins::replaceAll(const QString& text, const QString& from, const QString& to)
{
    QString out;
    // The search reports whether it replaced anything; if not, `out` is ignored and the original
    // is returned.
    return PolledSearch::replaceAll(text, from, to, &out) ? out : text;
}

Result StringBuiltins::evaluateStrrep(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 3)
        return makeResult(ArgumentError, QCoreApplication::translate("StringBuiltins", "strrep函数需要3个参数"));
    std::vector<Result> t;
    Result failure;
    if (!readTextValues(args, 3, "strrep", &t, &failure))
        return failure;
    // Three outcomes for a compact text: a pattern with a wider character cannot occur, so the
    // text comes back as held; an ASCII replacement is done on bytes; a replacement with wider
    // characters falls through to the QString path, since the result may no longer fit in bytes.
    if (const CompactText* c = CompactText::of(t[0].value)) {
        QByteArray from, to, out;
        // An ASCII text holds no other character: it stays as it is.
        if (!asciiBytes(t[1].value, &from))
            return TextValues::heldResult(t[0].value);
        if (asciiBytes(t[2].value, &to)) {
            if (!PolledSearch::replaceAll(c->view(), QLatin1StringView(from), QLatin1StringView(to), &out))
                return TextValues::heldResult(t[0].value);
            return TextValues::asciiResult(std::move(out));
        }
    }
    return TextValues::textResult(replaceAll(t[0].value.toString(), t[1].value.toString(), t[2].value.toString()));
}

// The blanks of the text move to the other side; its length stays. A
// compact text is read and written a byte a character.
Result StringBuiltins::evaluateStrjust(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("StringBuiltins", "strjust函数需要1-2个参数"));
    QString word;
    Result failure;
    if (!CompactText::isText(args.value(0).value)
        || (args.size() == 2 && !TextValues::readArgument(args.value(1), textMessage("strjust"), &word, &failure)))
        return makeResult(ArgumentError, textMessage("strjust"));
    // The word is compared where it stands: it may be a text of 10^8 characters.
    const QStringView mode = args.size() == 2 ? QStringView(word).trimmed() : QStringView(u"right");
    // `mode` is only a view into `word`, so `word` has to stay alive and unchanged as long as this
    // is called.
    const auto is = [&](QLatin1StringView w) { return mode.compare(w, Qt::CaseInsensitive) == 0; };
    // Only two words are tested for. Anything else, 'right' included, justifies to the right and
    // raises no error.
    const bool left = is(QLatin1StringView("left"));
    const bool center = !left && is(QLatin1StringView("center"));
    const QVariant& whole = args.value(0).value;
    if (const CompactText* c = CompactText::of(whole)) {
        const char* d = c->data();
        qsizetype b = 0, e = c->size();
        while (b < e && isBlank(QChar::fromLatin1(d[b])))
            ++b;
        while (e > b && isBlank(QChar::fromLatin1(d[e - 1])))
            --e;
        // Counts the blanks of both ends together; those inside the text belong to the core and do
        // not move.
        const qsizetype blanks = c->size() - (e - b);
        if (blanks == 0)
            return TextValues::heldResult(whole);
        // The output starts as all spaces and the core is laid over it, so tabs or zeros at the
        // ends come back as spaces. For 'ab' followed by three blanks, `blanks` is 3: the core
        // goes to 0 for left, 1 for center and 3 for right. A text of blanks only copies nothing.
        QByteArray out(c->size(), ' ');
        const qsizetype at = left ? 0 : (center ? blanks / 2 : blanks);
        std::copy(d + b, d + e, out.data() + at);
        return TextValues::asciiResult(std::move(out));
    }
    const QString s = whole.toString();
    const QString core = trimBoth(s);
    const int blanks = s.size() - core.size();
    if (blanks == 0)
        return TextValues::textResult(s);
    if (left)
        return TextValues::textResult(core + QString(blanks, QLatin1Char(' ')));
    if (center) {
        // An odd number of blanks puts the extra one after the core, as the integer division does
        // in the compact branch.
        const int before = blanks / 2;
        return TextValues::textResult(QString(before, QLatin1Char(' ')) + core
                                      + QString(blanks - before, QLatin1Char(' ')));
    }
    return TextValues::textResult(QString(blanks, QLatin1Char(' ')) + core);
}

Result StringBuiltins::evaluateStrcmp(NVRExpressionEvaluator&, const Args& args)
{
    return compareTexts(args, TextValues::tr("strcmp函数需要2个参数"), Qt::CaseSensitive);
}

Result StringBuiltins::evaluateStrcmpi(NVRExpressionEvaluator&, const Args& args)
{
    return compareTexts(args, QCoreApplication::translate("StringBuiltins", "strcmpi函数需要2个参数"), Qt::CaseInsensitive);
}

Result StringBuiltins::evaluateStrncmp(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 3)
        return makeResult(ArgumentError, QCoreApplication::translate("StringBuiltins", "strncmp函数需要3个参数"));
    const Result& a = args.value(0);
    const Result& b = args.value(1);
    const Result& n = args.value(2);
    // A text is turned away before the conversion, so a count such as '3' is an error and not the
    // number 3.
    const std::optional<double> count = CompactText::isText(n.value) ? std::nullopt
                                                                                     : toOptionalDouble(n.value);
    if (!count || !std::isfinite(*count) || *count < 0 || *count != std::floor(*count))
        return makeResult(ArgumentError, QCoreApplication::translate("StringBuiltins", "第三个参数必须是非负整数"));
    // This comes after the check of the count, so a bad count is an error even when the first two
    // arguments are no texts.
    if (!comparable(a) || !comparable(b))
        return TextValues::boolResult(false);
    // The first k characters of each (all of a shorter one), compared where they lie.
    const qsizetype k = static_cast<qsizetype>(std::min(*count, 2147483647.0));
    return TextValues::boolResult(TextValues::sameText(a.value, b.value, Qt::CaseSensitive, k));
}

Result StringBuiltins::evaluateStrfind(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("StringBuiltins", "strfind函数需要2个参数"));
    std::vector<Result> t;
    Result failure;
    if (!readTextValues(args, 2, "strfind", &t, &failure))
        return failure;
    std::vector<double> found;
    // Each start counted from 1; false once Ctrl+C stops the search.
    auto found1 = [&](qsizetype p) {
        found.push_back(double(p + 1));
        // The interrupt is polled once every 16384 matches, to keep its cost out of the loop.
        // checkInterrupt puts its result in `failure`, which is what both loops return when this
        // gives false.
        return found.size() % (1 << 14) != 0 || !ev.checkInterrupt(&failure);
    };
    const CompactText* c = CompactText::of(t[0].value);
    QByteArray narrow;
    // An empty pattern finds nothing in this branch either, because of the test on `narrow`.
    if (c) {
        // An ASCII text holds no other character: a pattern with one is nowhere.
        if (asciiBytes(t[1].value, &narrow) && !narrow.isEmpty()) {
            const QLatin1StringView s = c->view(), pattern(narrow);
            // The next search starts one character on, not past the match, so overlapping matches
            // are reported: 'aa' in 'aaa' gives 1 and 2.
            for (qsizetype p = PolledSearch::indexOf(s, pattern, 0); p >= 0; p = PolledSearch::indexOf(s, pattern, p + 1))
                if (!found1(p))
                    return failure;
        }
    } else {
        const QString s = t[0].value.toString();
        const QString pattern = t[1].value.toString();
        for (qsizetype p = PolledSearch::indexOf(s, pattern, 0); p >= 0; p = PolledSearch::indexOf(s, pattern, p + 1))
            if (!found1(p))
                return failure;
    }
    // No match gives a 1 x 0 matrix, or 0 x 0 when the searched text is itself empty.
    if (found.empty())
        return matrixResult(NVRMatrixDouble(CompactText::length(t[0].value) == 0 ? 0 : 1, 0));
    NVRMatrixDouble out(1, static_cast<int>(found.size()));
    for (std::size_t k = 0; k < found.size(); ++k)
        out(0, static_cast<int>(k)) = found[k];
    return matrixResult(std::move(out));
}

// A value that is no text reads as NaN.
Result StringBuiltins::evaluateStr2double(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("StringBuiltins", "str2double函数需要1个参数"));
    QString text;
    // Only the argument count can raise an error here; a matrix or a number gives NaN just as an
    // unreadable text does.
    if (!TextValues::read(args.value(0), &text))
        return doubleResult(std::numeric_limits<double>::quiet_NaN());
    return doubleResult(readNumberText(text));
}

// The text is read as the elements of a matrix literal.
Result StringBuiltins::evaluateStr2num(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("StringBuiltins", "str2num函数需要1个参数"));
    QString text;
    Result failure;
    if (!TextValues::readArgument(args.value(0), textMessage("str2num"), &text, &failure))
        return failure;
    const QString t = text.trimmed();
    bool ok = false;
    // A plain number is answered here without starting the evaluator.
    const double x = t.toDouble(&ok);
    if (ok)
        return doubleResult(x);
    if (t.isEmpty())
        return matrixResult(NVRMatrixDouble(0, 0));
    // The brackets make a matrix out of separated values: '1 2 3' is evaluated as [1 2 3].
    const Result r = ev.evaluate(QLatin1Char('[') + t + QLatin1Char(']'));
    // An interrupt is recognised by its message and must be passed on before the next test, which
    // turns every other failure into []. Otherwise Ctrl+C would look like a text without numbers,
    // and the calling code would run on.
    if (r.status != Success && r.errorMessage == NVRExpressionEvaluator::interruptedMessage())
        return r;
    // A text that is no numbers reads as [], not as an error.
    NumericOperand op;
    if (r.status != Success || CompactText::isText(r.value) || !NumericOperand::read(r, &op))
        return matrixResult(NVRMatrixDouble(0, 0));
    // A single element is returned as a plain number and not as a 1 x 1 matrix.
    if (op.isSingle())
        return doubleResult(op.values()(0, 0));
    return matrixResult(NVRMatrixDouble(op.values()));
}

namespace {

// strcat of texts that are all plain ASCII: each piece's trailing blanks
// cut where it lies, the pieces joined a byte a character. False for any
// other argument (a number, a wider character).
bool joinedAscii(const CallArguments& args, QByteArray* out)
{
    // These are views, not copies: they point into the arguments or into `narrowed`, and both
    // outlive the copying at the end.
    std::vector<QLatin1StringView> pieces;
    std::vector<QByteArray> narrowed;  // short QString pieces, held while joined
    narrowed.reserve(std::size_t(args.size()));
    qsizetype total = 0;
    for (int k = 0; k < args.size(); ++k) {
        const QVariant& v = args.value(k).value;
        QLatin1StringView piece;
        if (const CompactText* c = CompactText::of(v)) {
            piece = c->view();
        } else if (v.typeId() == QMetaType::QString) {
            const QString* wide = static_cast<const QString*>(v.constData());
            if (!QtPrivate::isAscii(QStringView(*wide)))
                return false;
            narrowed.push_back(wide->toLatin1());
            piece = QLatin1StringView(narrowed.back());
        } else {
            return false;
        }
        qsizetype e = piece.size();
        while (e > 0 && isBlank(QChar::fromLatin1(piece.data()[e - 1])))
            --e;
        pieces.push_back(piece.left(e));
        total += e;
    }
    // `out` is first touched here, once every argument has passed, so a false return leaves it as
    // it was. The size is the sum of the trimmed lengths: 'ab' with a trailing blank and 'cd' need
    // 4 bytes, filled back to back in one pass.
    out->resize(total);
    char* at = out->data();
    for (const QLatin1StringView& piece : pieces)
        at = std::copy(piece.data(), piece.data() + piece.size(), at);
    return true;
}

}  // namespace

// Texts lose their trailing blanks; numbers join as their short text.
Result StringBuiltins::evaluateStrcat(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, TextValues::tr("strcat函数需要至少1个参数"));
    QByteArray ascii;
    // One argument that is not plain ASCII text sends the whole call to the loop below, which
    // starts again from the first argument.
    if (joinedAscii(args, &ascii))
        return TextValues::asciiResult(std::move(ascii));
    QString out;
    for (int k = 0; k < args.size(); ++k) {
        const Result& r = args.value(k);
        QString text;
        if (TextValues::read(r, &text)) {
            out += trimEnd(text);
            continue;
        }
        // A number, or the 1 x 1 matrix that is the same number.
        const NVRMatrixDouble* m = heldMatrix(r);
        // A logical 1 x 1 matrix does not pass as a number, in line with the refusal of boolean
        // values below.
        const bool oneNumber = !m || (m->numel() == 1 && !m->isLogical());
        const std::optional<double> x = oneNumber ? toOptionalDouble(r.value) : std::nullopt;
        // A boolean may be marked by the Result's type or by the variant's own, so both are
        // tested.
        if (!x || r.valueType == BoolType || r.value.metaType().id() == QMetaType::Bool)
            return makeResult(ArgumentError, TextValues::tr("strcat函数只支持字符串和数值参数"));
        out += TextValues::shortNumber(*x);
    }
    return TextValues::textResult(out);
}

Result StringBuiltins::evaluateContains(NVRExpressionEvaluator&, const Args& args)
{
    return textHolds(args, "contains", Place::Anywhere);
}

Result StringBuiltins::evaluateStartsWith(NVRExpressionEvaluator&, const Args& args)
{
    return textHolds(args, "startsWith", Place::Start);
}

Result StringBuiltins::evaluateEndsWith(NVRExpressionEvaluator&, const Args& args)
{
    return textHolds(args, "endsWith", Place::End);
}

void StringBuiltins::registerAll()
{
    struct Map {
        const char* name;
        const char* arity;
        TextMap map;
        BytesMap bytes;
    };
    // The arity messages are only marked for translation here; mapText looks them up when a call
    // fails, so a language set after registration still takes effect. Their context must match the
    // one TextValues::tr uses.
    static const Map maps[] = {
        {"lower", QT_TRANSLATE_NOOP("TextValues", "lower函数需要1个参数"), [](const QString& s) { return caseOf(s, false); },
         [](const QVariant&, const CompactText& c) { return caseOfBytes(c, false); }},
        {"upper", QT_TRANSLATE_NOOP("TextValues", "upper函数需要1个参数"), [](const QString& s) { return caseOf(s, true); },
         [](const QVariant&, const CompactText& c) { return caseOfBytes(c, true); }},
        {"strtrim", QT_TRANSLATE_NOOP("TextValues", "strtrim函数需要1个参数"), &trimBoth,
         [](const QVariant& whole, const CompactText& c) { return trimmedBytes(whole, c, true); }},
        {"deblank", QT_TRANSLATE_NOOP("TextValues", "deblank函数需要1个参数"), &trimEnd,
         [](const QVariant& whole, const CompactText& c) { return trimmedBytes(whole, c, false); }},
    };
    // The lambda keeps its own copy of the entry, not a reference to the loop variable. The copy
    // is just four pointers, to literals and functions that last as long as the program.
    for (const Map& m : maps)
        NVRExpressionEvaluator::registerBuiltin(QString::fromLatin1(m.name), [m](NVRExpressionEvaluator&, const CallArguments& a) {
            return mapText(a, m.name, m.arity, m.map, m.bytes);
        });
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("strrep"), &evaluateStrrep,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "strrep计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("strjust"), &evaluateStrjust);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("strcmp"), &evaluateStrcmp);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("strcmpi"), &evaluateStrcmpi);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("strncmp"), &evaluateStrncmp);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("strfind"), &evaluateStrfind);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("str2double"), &evaluateStr2double);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("str2num"), &evaluateStr2num);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("strcat"), &evaluateStrcat,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "Strcat计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("contains"), &evaluateContains);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("startsWith"), &evaluateStartsWith);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("endsWith"), &evaluateEndsWith);
    // The output and error functions are registered from here too, so one call to registerAll
    // covers all three groups.
    OutputBuiltins::registerAll();
    ErrorBuiltins::registerAll();
}
