/*
 * Supplies the main window's fixed texts and icons. The methods keep no state between calls, and
 * the callers get values of their own. The welcome and example texts go through Qt's translation
 * with the whole text as the key, while the title and the new-file template are the same in every
 * language.
 */
#include "ui/MainWindowTexts.h"

#include "base/DebugLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QStringList>

QString MainWindowTexts::productTitle()
{
    return QStringLiteral("Nuvrel - Numerical Studio");
}

// A missing file gives a null icon, which a caller can detect with isNull(). QFile::exists also
// understands paths into Qt's compiled-in resources, those that begin with ':/'.
QIcon MainWindowTexts::resourceIcon(const QString& path)
{
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

QIcon MainWindowTexts::windowIcon()
{
    // Built from the program's own folder, so the current working directory plays no part. The
    // application object has to exist before this is called.
    const QString path = QCoreApplication::applicationDirPath() +
                         QStringLiteral("/resources/icons/app_icon.png");
    QIcon icon;
    // The same PNG is added seven times, each time with another size as a hint.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(path, QSize(size, size), QIcon::Normal, QIcon::Off);
    DebugLog::write(QStringLiteral("Window icon path: %1").arg(path));
    QStringList sizes;
    // The sizes are asked back from the icon and not taken from the list above, so the log shows
    // what QIcon itself reports, in the form '32x32'.
    for (const QSize& s : icon.availableSizes())
        sizes << QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
    DebugLog::write(QStringLiteral("Window icon loaded. Available sizes: %1").arg(sizes.join(QLatin1Char(' '))));
    DebugLog::write(QStringLiteral("Window icon is null: %1").arg(icon.isNull() ? 1 : 0));
    return icon;
}

// The text itself is the lookup key: changing one character leaves existing translations
// unmatched, and the source text is shown instead. No arg() is applied, so the % that opens a line
// of the sample script is plain text. The doubled backslash in the linear system example appears
// as a single one.
QString MainWindowTexts::welcomeText()
{
    // One text, so that a translation keeps the columns of the examples.
    return QCoreApplication::translate("MainWindowTexts",
        "# 欢迎使用 Nuvrel - \n"
        "\n"
        "## 快速开始:\n"
        "### 基本操作:\n"
        "a = 5                  # 赋值标量\n"
        "x = [1,2,3]            # 创建向量\n"
        "A = [1,2;3,4]          # 创建矩阵\n"
        "a + 3, x * 2           # 算术运算\n"
        "\n"
        "### 矩阵操作:\n"
        "eye(3)                 # 单位矩阵\n"
        "zeros(2,3)             # 零矩阵\n"
        "ones(3,2)              # 全1矩阵\n"
        "rand(3)                # 随机矩阵\n"
        "A'                     # 转置\n"
        "inv(A)                 # 求逆\n"
        "det(A)                 # 行列式\n"
        "\n"
        "### 线性方程组:\n"
        "A \\ b                  # 求解 A*x = b\n"
        "### 数学函数:\n"
        "sin, cos, tan          # 三角函数\n"
        "exp, log, sqrt         # 指数和根\n"
        "sum, mean, std         # 统计函数\n"
        "min, max               # 最小/最大值\n"
        "fft, ifft              # FFT变换\n"
        "\n"
        "### 稀疏矩阵:\n"
        "S = sparse(A)          # 转换为稀疏矩阵\n"
        "S = speye(n)           # 稀疏单位矩阵\n"
        "S = sprand(m,n,d)      # 稀疏随机矩阵\n"
        "n = nnz(S)             # 非零元素个数\n"
        "A = full(S)            # 转换为完整矩阵\n"
        "\n"
        "### 帮助命令:\n"
        "help                   # 显示所有命令\n"
        "help <函数名>           # 查看特定函数帮助\n"
        "clc                    # 清空控制台\n"
        "clear                  # 清除所有变量\n"
        "\n"
        "### 示例脚本:\n"
        "% 创建并绘制正弦波\n"
        "x = linspace(0, 2*pi, 100);\n"
        "y = sin(x);\n"
        "plot(x, y);\n"
        "title('正弦波');\n"
        "xlabel('x');\n"
        "ylabel('sin(x)');\n"
        "\n"
        "在控制台输入 'help' 获取更多信息。\n");
}

// The text is a complete Python program, so its indentation is part of the syntax and a
// translation has to keep it. Escapes work on two levels: a plain \n ends a line of the script,
// while \\n leaves \n for Python to print. For its list of 1 to 5 the sample reports a total of 15
// and an average of 3.0.
QString MainWindowTexts::exampleText()
{
    return QCoreApplication::translate("MainWindowTexts",
        "#!/usr/bin/env python3\n"
        "# -*- coding: utf-8 -*-\n"
        "\"\"\"\n"
        "Nuvrel Python 示例代码\n"
        "演示基本的Python功能和Nuvrel集成\n"
        "\"\"\"\n"
        "\n"
        "import os\n"
        "import sys\n"
        "from datetime import datetime\n"
        "\n"
        "def main():\n"
        "    print(\"=== Nuvrel Python 示例 ===\")\n"
        "    print(f\"Python版本: {sys.version}\")\n"
        "    print(f\"当前时间: {datetime.now()}\")\n"
        "    print(f\"工作目录: {os.getcwd()}\")\n"
        "    \n"
        "    # 数学计算示例\n"
        "    print(\"\\n--- 数学计算 ---\")\n"
        "    numbers = [1, 2, 3, 4, 5]\n"
        "    total = sum(numbers)\n"
        "    average = total / len(numbers)\n"
        "    print(f\"数字列表: {numbers}\")\n"
        "    print(f\"总和: {total}\")\n"
        "    print(f\"平均值: {average}\")\n"
        "    \n"
        "    # 字符串处理示例\n"
        "    print(\"\\n--- 字符串处理 ---\")\n"
        "    text = \"Hello, Nuvrel!\"\n"
        "    print(f\"原文本: {text}\")\n"
        "    print(f\"大写: {text.upper()}\")\n"
        "    print(f\"反转: {text[::-1]}\")\n"
        "    \n"
        "    # 列表推导式示例\n"
        "    print(\"\\n--- 列表推导式 ---\")\n"
        "    squares = [x**2 for x in range(1, 11)]\n"
        "    print(f\"1-10的平方: {squares}\")\n"
        "    \n"
        "    print(\"\\n=== 示例完成 ===\")\n"
        "\n"
        "if __name__ == \"__main__\":\n"
        "    main()\n");
}

// Not passed to translate, so a new script starts with the same text in every interface language.
// It ends with a line break and runs as it stands, printing one line.
QString MainWindowTexts::newFileTemplate()
{
    return QStringLiteral("#!/usr/bin/env python3\n"
                          "# -*- coding: utf-8 -*-\n"
                          "\n"
                          "\"\"\"New Python Script\"\"\"\n"
                          "\n"
                          "if __name__ == \"__main__\":\n"
                          "    print(\"Hello, World!\")\n");
}
