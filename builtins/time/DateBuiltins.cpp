/*
 * Converts between serial day numbers, date parts, texts and datetime values for datenum, datestr,
 * datevec and datetime. An argument list is first reduced to one serial number, by reading
 * formatted text, by assembling numeric parts or by converting a single value, and the answer is
 * then built from that serial. The helpers taking plain doubles serve both the evaluate methods
 * and the loop function table, so the two routes share their rules. registerAll also brings in the
 * clock functions and installs the date operators.
 */
#include "builtins/time/DateBuiltins.h"

#include "builtins/strings/TextValues.h"
#include "builtins/time/ClockBuiltins.h"
#include "builtins/time/DateArithmetic.h"
#include "builtins/time/DateRoutines.h"
#include "builtins/time/DateTextReader.h"
#include "core/CallArguments.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/LoopFunctions.h"
#include "core/NVRExpressionEvaluator.h"

#include <cmath>
#include <QCoreApplication>

using Result = DateBuiltins::Result;

namespace {

// Holds untranslated message keys, so datenum and datetime can share one parser and still report
// errors in their own words.
struct PartMessages {
    const char* notNumber;
    const char* tooFew;
};

// (y, mo, d[, h[, mi[, s]]]) as numbers; parts that overflow carry over.
bool serialFromArguments(const CallArguments& args, const PartMessages& msg, double* out, Result* failure)
{
    // Month and day start at 1 because they count from 1; the time fields default to midnight.
    double parts[6] = {0, 1, 1, 0, 0, 0};
    for (int k = 0; k < args.size(); ++k) {
        const Result& r = args.value(k);
        const std::optional<double> x =
            CompactText::isText(r.value) ? std::nullopt : toOptionalDouble(r.value);
        if (!x) {
            *failure = makeResult(ArgumentError, TextValues::tr(msg.notNumber));
            return false;
        }
        // Values past the sixth must still be numbers but are otherwise ignored, and the bound
        // keeps the write inside the array.
        if (k < 6)
            parts[k] = *x;
    }
    // Tested after the loop, so a non-numeric argument is reported as such even when there are
    // also too few.
    if (args.size() < 3) {
        *failure = makeResult(ArgumentError, TextValues::tr(msg.tooFew));
        return false;
    }
    if (!DateBuiltins::datenumOfParts(parts, 6, out)) {
        *failure = makeResult(ArgumentError, TextValues::tr("提供的日期或时间无效"));
        return false;
    }
    return true;
}

// (text, format[, pivot year]): the text read in the format's letters.
// Answers false when the first argument is no text or no format follows,
// so the other forms are tried.
bool serialOfFormattedText(const CallArguments& args, double* out, Result* failure, bool* taken)
{
    *taken = false;
    if (args.size() < 2 || args.size() > 3)
        return false;
    QString date;
    QString pattern;
    // Up to this point nothing is claimed. From the next line on, *taken is true and a false
    // return means a real error in *failure, not "try another form".
    if (!TextValues::read(args.value(0), &date))
        return false;
    *taken = true;
    if (!TextValues::read(args.value(1), &pattern) || pattern.trimmed().isEmpty()) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("DateBuiltins", "日期格式必须是非空文本"));
        return false;
    }
    // An empty pivot tells the reader that the caller gave none.
    std::optional<int> pivot;
    if (args.size() == 3) {
        const Result& p = args.value(2);
        const std::optional<double> year = CompactText::isText(p.value) ? std::nullopt : toOptionalDouble(p.value);
        int whole = 0;
        // A tolerance of 0.0 is asked for, so the year has to be whole; a text is refused before
        // any conversion is tried.
        if (!year || !isNearInteger(*year, &whole, 0.0)) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("DateBuiltins", "基准年份必须是整数"));
            return false;
        }
        pivot = whole;
    }
    const std::optional<double> serial = DateTextReader::read(date, pattern, pivot);
    // A serial that was read but is infinite or NaN is reported like a text that does not match.
    if (!serial || !std::isfinite(*serial)) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("DateBuiltins", "日期文本“%1”不符合格式“%2”").arg(date, pattern));
        return false;
    }
    *out = *serial;
    return true;
}

// The serial number of a date argument; `message` when it is none.
bool dateArgument(const EvaluationResult& value, const char* message, double* out, Result* failure)
{
    const std::optional<double> serial = DateRoutines::valueToSerial(value.value);
    if (!serial) {
        *failure = makeResult(ArgumentError, TextValues::tr(message));
        return false;
    }
    *out = *serial;
    return true;
}

NVRMatrixDouble dateVector(const DateRoutines::Parts& p)
{
    NVRMatrixDouble v(1, 6);
    v(0, 0) = double(p.year);
    v(0, 1) = p.month;
    v(0, 2) = p.day;
    v(0, 3) = p.hour;
    v(0, 4) = p.minute;
    v(0, 5) = p.second;
    return v;
}

// datestr's default: the date alone when the time is midnight.
QString defaultPattern(const DateRoutines::Parts& parts)
{
    // The seconds are compared exactly, so even a fraction of a second after midnight brings the
    // time into the text.
    const bool midnight = parts.hour == 0 && parts.minute == 0 && parts.second == 0.0;
    return DateRoutines::numberedFormat(midnight ? 1 : 0);
}

Result datestrSerialError()
{
    return makeResult(ArgumentError, QCoreApplication::translate("DateBuiltins", "datestr的日期必须是有限的日期序号"));
}

Result datestrCodeError()
{
    return makeResult(ArgumentError, QCoreApplication::translate("DateBuiltins", "datestr不支持的日期格式编号"));
}

// A date number and real day parts only: datenum(x) is x.
double datenumOfNumber(double x)
{
    return x;
}

// Tells the loop table which inputs datenumOfNumber must not answer: NaN and the infinities, which
// evaluateDatenum reports as errors.
bool datenumOfNumberRefused(double x)
{
    return !std::isfinite(x);
}

}  // namespace

// Parts beyond count keep their defaults, so (2024, 3, 5) means midnight of that day. The inputs
// and the resulting serial must both be finite; on a non-finite input *out is not written.
bool DateBuiltins::datenumOfParts(const double* args, int count, double* out)
{
    double parts[6] = {0, 1, 1, 0, 0, 0};
    for (int k = 0; k < count && k < 6; ++k) {
        if (!std::isfinite(args[k]))
            return false;
        parts[k] = args[k];
    }
    *out = DateRoutines::serialFromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    return std::isfinite(*out);
}

// The count is unnamed because this form takes exactly one serial; the parameter is there to fit
// the signature used by the loop table.
Result DateBuiltins::datevecOfSerial(const double* serial, int)
{
    DateRoutines::Parts parts;
    if (!DateRoutines::partsFromSerial(*serial, &parts))
        return makeResult(ArgumentError, TextValues::tr("无法生成有效的日期向量"));
    return matrixResult(dateVector(parts));
}

// (serial) or (serial, format number).
Result DateBuiltins::datestrOfNumbers(const double* args, int count)
{
    DateRoutines::Parts parts;
    // The parts are needed even when a format number is given, since splitting the serial is also
    // the check that it names a date.
    if (!std::isfinite(args[0]) || !DateRoutines::partsFromSerial(args[0], &parts))
        return datestrSerialError();
    if (count < 2)
        return TextValues::textResult(DateRoutines::format(args[0], defaultPattern(parts)));
    const double code = args[1];
    // The whole-number and range tests run before the cast to int. 2.5, NaN and 100 all leave
    // numbered empty, as does a number without a format, and end in the same error.
    const QString numbered =
        code == std::trunc(code) && std::abs(code) < 100 ? DateRoutines::numberedFormat(int(code)) : QString();
    if (numbered.isEmpty())
        return datestrCodeError();
    return TextValues::textResult(DateRoutines::format(args[0], numbered));
}

Result DateBuiltins::evaluateDatenum(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, TextValues::tr("datenum函数需要至少1个参数"));
    Result failure;
    double serial = 0.0;
    bool formatted = false;
    // The two flags give three outcomes: formatted false means try the other forms, formatted true
    // with readIn true is a serial, and formatted true with readIn false is an error.
    const bool readIn = serialOfFormattedText(args, &serial, &failure, &formatted);
    if (formatted)
        return readIn ? doubleResult(serial) : failure;
    // Two or more arguments that are not formatted text must be date parts, so two numbers fail
    // with the "too few" message.
    if (args.size() >= 2) {
        if (!serialFromArguments(args, {QT_TRANSLATE_NOOP("TextValues", "datenum函数的参数必须是数值"), QT_TRANSLATE_NOOP("TextValues", "datenum函数至少需要年、月、日三个参数")},
                                 &serial, &failure))
            return failure;
        return doubleResult(serial);
    }
    const Result& r = args.value(0);
    const std::optional<double> value = DateRoutines::valueToSerial(r.value);
    // The message depends on the argument's kind: a text that could not be parsed gets its own
    // wording.
    if (!value)
        return makeResult(ArgumentError, TextValues::tr(CompactText::isText(r.value)
                                                            ? QT_TRANSLATE_NOOP("TextValues", "无法解析提供的日期字符串")
                                                            : QT_TRANSLATE_NOOP("TextValues", "datenum函数无法解析输入参数")));
    if (!std::isfinite(*value))
        return makeResult(ArgumentError, TextValues::tr("无法生成有效的日期时间"));
    return doubleResult(*value);
}

// datestr(d[, format]): the format in the language's letters or a format
// number; by default the date alone when the time is midnight.
Result DateBuiltins::evaluateDatestr(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, TextValues::tr("datestr函数需要至少1个参数"));
    double serial = 0.0;
    Result failure;
    if (!dateArgument(args.value(0), QT_TRANSLATE_NOOP("TextValues", "datestr函数无法解析提供的时间"), &serial, &failure))
        return failure;
    DateRoutines::Parts parts;
    if (!std::isfinite(serial) || !DateRoutines::partsFromSerial(serial, &parts))
        return datestrSerialError();
    if (args.size() >= 2) {
        const Result& f = args.value(1);
        QString text;
        if (TextValues::read(f, &text) && !text.trimmed().isEmpty())
            return TextValues::textResult(DateRoutines::format(serial, text));
        // A text is never taken as a format number, even if it would convert to one. A blank text,
        // or a value that is neither text nor number, falls through to the default format.
        if (const std::optional<double> code = toOptionalDouble(f.value); code && !TextValues::read(f, &text)) {
            const double numbers[] = {serial, *code};
            return datestrOfNumbers(numbers, 2);
        }
    }
    return datestrOfNumbers(&serial, 1);
}

Result DateBuiltins::evaluateDatevec(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, TextValues::tr("datevec函数需要至少1个参数"));
    double serial = 0.0;
    Result failure;
    bool formatted = false;
    // The second operand decides: when the formatted form was not taken, the failure is not an
    // error yet and the next test reads the argument as a plain date.
    if (!serialOfFormattedText(args, &serial, &failure, &formatted) && formatted)
        return failure;
    if (!formatted && !dateArgument(args.value(0), QT_TRANSLATE_NOOP("TextValues", "datevec函数无法解析提供的时间"), &serial, &failure))
        return failure;
    return datevecOfSerial(&serial, 1);
}

Result DateBuiltins::evaluateDatetime(NVRExpressionEvaluator&, const Args& args)
{
    // Without arguments this current time is the answer; the branches below replace it.
    QDateTime dt = QDateTime::currentDateTime();
    Result failure;
    double serial = 0.0;
    if (args.size() == 1) {
        if (!dateArgument(args.value(0), QT_TRANSLATE_NOOP("TextValues", "无法解析datetime函数的输入参数"), &serial, &failure))
            return failure;
        dt = DateRoutines::datenumToDateTime(serial);
    } else if (args.size() >= 2) {
        if (!serialFromArguments(args, {QT_TRANSLATE_NOOP("TextValues", "datetime函数需要数值型的年月日参数"), QT_TRANSLATE_NOOP("TextValues", "datetime函数至少需要年、月、日三个参数")},
                                 &serial, &failure))
            return failure;
        dt = DateRoutines::datenumToDateTime(serial);
    }
    // A serial can be finite and still lie outside what QDateTime represents, so the converted
    // value is checked too.
    if (!dt.isValid())
        return makeResult(ArgumentError, TextValues::tr("无法生成有效的datetime结果"));
    Result out;
    out.status = Success;
    out.setValue(DateRoutines::DatetimeValue(dt));
    out.valueType = StructType;
    return out;
}

void DateBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("datenum"), &evaluateDatenum,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "datenum计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("datestr"), &evaluateDatestr);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("datevec"), &evaluateDatevec);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("datetime"), &evaluateDatetime,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "datetime计算错误: %1")});
    LoopFunctions::addOne(QStringLiteral("datenum"), datenumOfNumber, datenumOfNumberRefused);
    // Three to six numbers go straight to datenumOfParts, which fills in missing time fields
    // itself. Its rules must stay in step with serialFromArguments, which ends in the same
    // function.
    LoopFunctions::addMany(QStringLiteral("datenum"), 3, 6, &datenumOfParts);
    LoopFunctions::addValue(QStringLiteral("datevec"), 1, 1, &datevecOfSerial);
    LoopFunctions::addValue(QStringLiteral("datestr"), 1, 2, &datestrOfNumbers);
    // ClockBuiltins registers the duration functions in turn, so this one method sets up the whole
    // time family, with the operators installed last.
    ClockBuiltins::registerAll();
    DateArithmetic::install();
}
