#include "ui/dialogs/PackageCatalogue.h"

#include <QHash>

namespace {

struct Entry {
    QString category;
    QString description;
};

const QHash<QString, Entry>& table()
{
    static const QHash<QString, Entry> entries{
        {"numpy", {"科学计算", "数值计算基础库，提供多维数组和数学函数"}},
        {"matplotlib", {"可视化", "数据可视化库，用于创建图表和图形"}},
        {"pandas", {"数据分析", "数据分析库，提供数据结构和数据分析工具"}},
        {"scipy", {"科学计算", "科学计算库，包含优化、线性代数、统计等功能"}},
        {"sympy", {"科学计算", "符号数学库，用于代数运算和符号计算"}},
        {"seaborn", {"可视化", "基于matplotlib的统计数据可视化库"}},
        {"plotly", {"可视化", "交互式图表库，支持Web展示"}},
        {"scikit-learn", {"机器学习", "机器学习库，提供分类、回归、聚类等算法"}},
        {"jupyter", {"开发工具", "交互式计算环境，支持多种编程语言"}},
        {"requests", {"网络工具", "HTTP库，简化网络请求操作"}},
        {"beautifulsoup4", {"网络工具", "HTML/XML解析库，用于网页数据提取"}},
        {"openpyxl", {"数据分析", "Excel文件读写库"}},
        {"xlrd", {"数据分析", {}}},
        {"tensorflow", {"机器学习", {}}},
        {"pytorch", {"机器学习", {}}},
        {"urllib3", {"网络工具", {}}},
        {"ipython", {"开发工具", {}}},
        {"pytest", {"开发工具", {}}},
    };
    return entries;
}

} // namespace

const QStringList& PackageCatalogue::categories()
{
    static const QStringList list{"全部", "科学计算", "数据分析", "可视化",
                                  "机器学习", "网络工具", "开发工具", "其他"};
    return list;
}

QString PackageCatalogue::category(const QString& name)
{
    const auto it = table().constFind(name.toLower());
    return it == table().constEnd() ? QStringLiteral("其他") : it->category;
}

QString PackageCatalogue::description(const QString& name)
{
    const auto it = table().constFind(name.toLower());
    if (it == table().constEnd() || it->description.isEmpty())
        return QStringLiteral("Python包");
    return it->description;
}

const QStringList& PackageCatalogue::recommended()
{
    static const QStringList list{"numpy",   "matplotlib", "pandas",       "scipy",
                                  "sympy",   "seaborn",    "plotly",       "scikit-learn",
                                  "jupyter", "requests",   "beautifulsoup4", "openpyxl"};
    return list;
}
