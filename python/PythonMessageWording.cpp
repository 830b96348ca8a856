/*
 * Translates messages that arrive as finished text, with their values already filled in. kTexts is
 * the single source: patterns() turns its entries with placeholders into regular expressions once,
 * and sources() lists them all. word() first looks the message up whole, then tries the
 * expressions, translates the captured values one by one and puts them into the translated pattern
 * with fill(). Only the source-language expressions are cached; translations are looked up at each
 * call, so a change of language needs no rebuild here.
 */
#include "python/PythonMessageWording.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

namespace {

// Every text the modules send, as resources/python writes it.
const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("PythonMessageWording", "数字太大，无法写出（超过 %1 位）"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "符号计算超过 %1 秒，已停止"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "不允许的名称: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "公式不是文本"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "公式太长"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "公式含有不允许的字符"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "无法读取公式: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "不允许的运算符: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "公式含有不允许的内容: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "公式不是数学表达式"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "不允许的极限方向"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "未知的运算: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "缺少参数: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "%1必须是数值"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "%1必须是向量"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "%1必须是标量"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "%1必须是整数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "%1必须不小于 %2"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "%1必须是 %2 之一"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "窗长度"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "窗长度必须大于 0"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "滤波器类型"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "截止频率"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "阶数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "阶数必须为正整数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "通带波纹"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "阻带衰减"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "参数无效"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "不支持的窗函数: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "窗函数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "窗函数长度必须为 %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "滤波器阶数必须为正"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "截止频率不能为空"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "阶数已增加到 %1（高通或带阻需要偶数阶）"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "频率向量"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "幅值向量"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "频率和幅值向量长度必须一致且非空"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "分子系数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "分母系数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "频率点数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "数据"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "输入数据不能为空"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "采样频率"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "输入数据长度至少为 2"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "重叠长度"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "窗长度或重叠长度无效"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "数据长度必须大于 %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "medfilt1 目前仅支持向量输入"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "窗口长度"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "窗口长度必须为正"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "多项式阶次"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "窗口长度必须为正奇数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "多项式阶次必须小于窗口长度"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "维度"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "维度参数必须是 1 或 2"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "数据长度必须不小于窗口长度"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "去趋势类型"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "时间"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "方法"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "p 和 q 必须为正整数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "decimate 需要向量输入"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "factor 必须大于 1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "滤波器阶数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "不支持 FIR 希尔伯特滤波器长度; 请用 envelope(x)"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "峰间距必须为正"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "滤波核"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "滤波核不能为空"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "窗口大小"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "第二个参数必须是标量或包含两个元素的向量"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "窗口大小必须是整数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "窗口大小必须为正"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "矩阵"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "输入矩阵不能为空"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "排序值"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "域模板"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "域模板必须包含至少一个非零元素"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "排序值必须在 1 到 %1 之间"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "域模板的每一维长度必须为奇数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "噪声"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "噪声参数必须非负"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "sigma 必须为正"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "分布名称"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "分布参数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "尺寸"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "%1至少需要两个观测值"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "第一组数据"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "第二组数据"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "观测频数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "期望频数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "X 与 y 的观测数必须一致"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "数据至少需要两个观测值"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "滞后数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "滞后数必须小于数据长度"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "不支持的函数: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "索引超出范围: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "只支持一个参数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "函数表达式含有不允许的内容: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "函数表达式只允许数字常量"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "函数表达式含有未知名称: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "函数表达式含有不允许的调用"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "无效的参数名: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "函数必须返回标量"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "在初始值附近未找到变号区间"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "区间端点的函数值必须异号"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "下界"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "上界"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "%1的长度小于变量个数，缺少的按无界处理"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "%1的长度大于变量个数，多余的被忽略"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "A 与 b 必须同时给出"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "Aeq 与 beq 必须同时给出"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "%1 的尺寸与目标向量或右端向量不匹配"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "C 的行数必须等于 d 的长度"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "约束矩阵与右端向量必须同时给出"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "%1 的尺寸与变量个数或右端向量不匹配"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "A 的行数必须等于 b 的长度"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "A 的行数必须等于 b 的行数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "不支持的计算: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "需要文本参数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "无效的绘图参数: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "scatter 需要 x 和 y"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "subplot 的位置超出范围"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "当前坐标轴不是3D坐标轴"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "范围必须是包含两个元素的向量"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "范围的下限必须小于上限"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "图形窗口 %1 不存在"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "不支持的绘图操作: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "不支持的属性: %1"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "当前坐标轴中没有可用颜色条表示的图形"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "第%1个参数无效: %2"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "diric参数n必须为正整数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "pulstran当前仅支持字符串脉冲模板"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "第%1个参数必须是正整数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "第%1个参数必须是维度 1 或 2"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "第2个参数必须是 [m n]"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "变换尺寸必须是正整数"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "第%1个参数必须在 0 到 1 之间"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "第%1个参数必须在 0 到 100 之间"),
    QT_TRANSLATE_NOOP("PythonMessageWording", "detrend 不支持断点参数"),
};

// Matches a placeholder and captures its number. Building the expressions and filling the
// translations share it, so both agree on what a placeholder is. It takes a single digit: %12 is
// read as %1 followed by a 2.
const QRegularExpression& slot()
{
    static const QRegularExpression re(QStringLiteral("%(\\d)"));
    return re;
}

// Takes UTF-8 and returns the text itself when no translation is found; word() relies on this to
// tell whether a lookup succeeded. The context must equal the one in the QT_TRANSLATE_NOOP
// entries, or none of them would be found.
QString translated(const char* text)
{
    return QCoreApplication::translate("PythonMessageWording", text);
}

// An expression together with the entry it was built from. source points into kTexts, whose
// literals live as long as the program, and serves as the lookup key for the translated pattern.
struct Pattern {
    QRegularExpression match;
    const char* source;
};

// The texts with values, each as an expression capturing its values in order.
const QList<Pattern>& patterns()
{
    // Built at the first call and kept, since compiling the expressions for every message would be
    // wasted work. The list keeps the order of kTexts, which decides which entry wins when a
    // message fits more than one.
    static const QList<Pattern> list = [] {
        QList<Pattern> out;
        for (const char* text : kTexts) {
            const QString source = QString::fromUtf8(text);
            QString expression;
            qsizetype at = 0;
            for (auto it = slot().globalMatch(source); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // The fixed text is escaped so that its punctuation matches literally, and each
                // placeholder becomes a group for at least one character. Groups count by position
                // and the digit is not looked at, so a source entry must name %1 before %2 or its
                // values would be swapped. A translation may use them in any order.
                expression += QRegularExpression::escape(source.mid(at, m.capturedStart() - at)) + QStringLiteral("(.+?)");
                at = m.capturedEnd();
            }
            // at still being 0 means that no placeholder was found; even one at the very start
            // moves it to 2. Such texts are skipped because word() finds them by the whole lookup.
            if (at == 0)
                continue;
            expression += QRegularExpression::escape(source.mid(at));
            // Anchoring makes the expression cover the whole message; without it a final lazy
            // group would stop after one character. The dot also matches line breaks, so a value
            // that spans several lines is still captured.
            out.push_back({QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                              QRegularExpression::DotMatchesEverythingOption),
                           text});
        }
        return out;
    }();
    return list;
}

// The pattern with its placeholders replaced in one pass, so a value that
// itself holds "%1" stays as it is.
QString fill(const QString& pattern, const QStringList& values)
{
    // at marks the end of the part already copied. With the values "Order" and "1", the pattern
    // "%1 must be at least %2" gives "Order must be at least 1".
    QString out;
    qsizetype at = 0;
    for (auto it = slot().globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += pattern.mid(at, m.capturedStart() - at);
        const int n = m.captured(1).toInt();
        // Placeholders count from 1 and the list from 0. A number without a value, such as %0 or a
        // %3 with two values, is left in the text as written.
        out += n >= 1 && n <= values.size() ? values.at(n - 1) : m.captured(0);
        at = m.capturedEnd();
    }
    return out + pattern.mid(at);
}

} // namespace

// Returns the message in the current language, or unchanged if it is not one of the known texts.
// Values are recovered from the finished message, so its fixed parts must agree with the entry in
// kTexts character for character.
QString PythonMessageWording::word(const QString& message)
{
    const QByteArray key = message.toUtf8();
    const QString whole = translated(key.constData());
    // An unchanged result means that there is no entry for the whole text, or no translation of
    // it. The search then goes on, which does no harm without a translator: the source pattern is
    // filled with the captured values and yields the same message again.
    if (whole != message)
        return whole;
    // The first entry that matches is used and the rest are not tried. A new entry whose fixed
    // text is short can therefore catch messages meant for a more specific one further down.
    for (const Pattern& p : patterns()) {
        const QRegularExpressionMatch m = p.match.match(message);
        if (!m.hasMatch())
            continue;
        QStringList values;
        // Group 0 is the whole match, so the values start at 1. A value that is itself an entry,
        // such as "窗长度", is translated, while a number like 3 has no translation and comes back as
        // it was.
        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
            values << translated(m.captured(i).toUtf8().constData());
        const QString pattern = translated(p.source);
        // The capital is given only if the first value was changed by translation. A symbol or
        // variable name that came back untranslated, such as p, keeps its case, because p and P
        // could mean different things to the user. The pattern has at least one group, so
        // values.first() exists.
        QString out = fill(pattern, values);
        // An argument's name opening an English sentence starts with a capital.
        if (pattern.startsWith(QLatin1Char('%')) && !out.isEmpty() && out.at(0).isLower()
            && values.first() != m.captured(1))
            out[0] = out.at(0).toUpper();
        return out;
    }
    // Reached by text that fits no entry, such as an exception message from a library.
    return message;
}

// Reads the same table as word(), in the same order, and leaves the texts untranslated with their
// placeholders in place, so the list cannot drift from what is matched.
QStringList PythonMessageWording::sources()
{
    QStringList out;
    for (const char* text : kTexts)
        out << QString::fromUtf8(text);
    return out;
}
