/*
 * Looks up a category and a short description for a package name in a fixed table built on first
 * use. The table holds untranslated texts marked with QT_TRANSLATE_NOOP, and worded translates
 * them at each call, so a change of language needs no rebuild here. Names are lowercased before
 * the search, and unknown ones get the last category and a general description.
 */
#include "ui/dialogs/PackageCatalogue.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Serves both as the last entry of categories() and as the fallback in category(), so an unknown
// package still falls into a listed category.
const char* const kOther = QT_TRANSLATE_NOOP("PackageCatalogue", "其他");

// Texts of the PackageCatalogue translation context, worded when shown.
struct Entry {
    const char* category;
    // Null for a package that has a category but no text of its own, so it must be tested before
    // use.
    const char* description;
};

// The context name must equal the one in the QT_TRANSLATE_NOOP marks; otherwise no translation is
// found and the source text is returned.
QString worded(const char* marked)
{
    return QCoreApplication::translate("PackageCatalogue", marked);
}

// Keys must be lowercase to be found. Each category text must also appear in categories(), or the
// package would belong to a category nobody can pick.
const QHash<QString, Entry>& table()
{
    static const QHash<QString, Entry> entries{
        {"numpy", {QT_TRANSLATE_NOOP("PackageCatalogue", "科学计算"), QT_TRANSLATE_NOOP("PackageCatalogue", "数值计算基础库，提供多维数组和数学函数")}},
        {"matplotlib", {QT_TRANSLATE_NOOP("PackageCatalogue", "可视化"), QT_TRANSLATE_NOOP("PackageCatalogue", "数据可视化库，用于创建图表和图形")}},
        {"pandas", {QT_TRANSLATE_NOOP("PackageCatalogue", "数据分析"), QT_TRANSLATE_NOOP("PackageCatalogue", "数据分析库，提供数据结构和数据分析工具")}},
        {"scipy", {QT_TRANSLATE_NOOP("PackageCatalogue", "科学计算"), QT_TRANSLATE_NOOP("PackageCatalogue", "科学计算库，包含优化、线性代数、统计等功能")}},
        {"sympy", {QT_TRANSLATE_NOOP("PackageCatalogue", "科学计算"), QT_TRANSLATE_NOOP("PackageCatalogue", "符号数学库，用于代数运算和符号计算")}},
        {"seaborn", {QT_TRANSLATE_NOOP("PackageCatalogue", "可视化"), QT_TRANSLATE_NOOP("PackageCatalogue", "基于matplotlib的统计数据可视化库")}},
        {"plotly", {QT_TRANSLATE_NOOP("PackageCatalogue", "可视化"), QT_TRANSLATE_NOOP("PackageCatalogue", "交互式图表库，支持Web展示")}},
        {"scikit-learn", {QT_TRANSLATE_NOOP("PackageCatalogue", "机器学习"), QT_TRANSLATE_NOOP("PackageCatalogue", "机器学习库，提供分类、回归、聚类等算法")}},
        {"jupyter", {QT_TRANSLATE_NOOP("PackageCatalogue", "开发工具"), QT_TRANSLATE_NOOP("PackageCatalogue", "交互式计算环境，支持多种编程语言")}},
        {"requests", {QT_TRANSLATE_NOOP("PackageCatalogue", "网络工具"), QT_TRANSLATE_NOOP("PackageCatalogue", "HTTP库，简化网络请求操作")}},
        {"beautifulsoup4", {QT_TRANSLATE_NOOP("PackageCatalogue", "网络工具"), QT_TRANSLATE_NOOP("PackageCatalogue", "HTML/XML解析库，用于网页数据提取")}},
        {"openpyxl", {QT_TRANSLATE_NOOP("PackageCatalogue", "数据分析"), QT_TRANSLATE_NOOP("PackageCatalogue", "Excel文件读写库")}},
        {"xlrd", {QT_TRANSLATE_NOOP("PackageCatalogue", "数据分析"), nullptr}},
        {"tensorflow", {QT_TRANSLATE_NOOP("PackageCatalogue", "机器学习"), nullptr}},
        {"pytorch", {QT_TRANSLATE_NOOP("PackageCatalogue", "机器学习"), nullptr}},
        {"urllib3", {QT_TRANSLATE_NOOP("PackageCatalogue", "网络工具"), nullptr}},
        {"ipython", {QT_TRANSLATE_NOOP("PackageCatalogue", "开发工具"), nullptr}},
        {"pytest", {QT_TRANSLATE_NOOP("PackageCatalogue", "开发工具"), nullptr}},
    };
    return entries;
}

} // namespace

QStringList PackageCatalogue::categories()
{
    static const char* const marked[] = {
        QT_TRANSLATE_NOOP("PackageCatalogue", "全部"),
        QT_TRANSLATE_NOOP("PackageCatalogue", "科学计算"),
        QT_TRANSLATE_NOOP("PackageCatalogue", "数据分析"),
        QT_TRANSLATE_NOOP("PackageCatalogue", "可视化"),
        QT_TRANSLATE_NOOP("PackageCatalogue", "机器学习"),
        QT_TRANSLATE_NOOP("PackageCatalogue", "网络工具"),
        QT_TRANSLATE_NOOP("PackageCatalogue", "开发工具"),
        kOther,
    };
    QStringList list;
    for (const char* category : marked)
        list << worded(category);
    return list;
}

QString PackageCatalogue::category(const QString& name)
{
    // "NumPy" is searched as "numpy" and found, but "scikit_learn" does not match "scikit-learn"
    // and gets kOther.
    const auto it = table().constFind(name.toLower());
    return worded(it == table().constEnd() ? kOther : it->category);
}

QString PackageCatalogue::description(const QString& name)
{
    const auto it = table().constFind(name.toLower());
    // The end test comes first because an end iterator must not be dereferenced. "xlrd" is found
    // without a text and gets the same wording as an unknown package.
    if (it == table().constEnd() || !it->description)
        return worded(QT_TRANSLATE_NOOP("PackageCatalogue", "Python包"));
    return worded(it->description);
}

const QStringList& PackageCatalogue::recommended()
{
    // Package names are not translated, so one list can be built once and shared. Each name here
    // has its own description in the table.
    static const QStringList list{"numpy",   "matplotlib", "pandas",       "scipy",
                                  "sympy",   "seaborn",    "plotly",       "scikit-learn",
                                  "jupyter", "requests",   "beautifulsoup4", "openpyxl"};
    return list;
}
