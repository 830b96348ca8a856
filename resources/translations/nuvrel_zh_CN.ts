<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>AbstractCommand</name>
        <message>
            <source>Usage: %1 [arguments]</source>
            <translation>用法: %1 [参数]</translation>
        </message>
        <message>
            <source>Variable '%1' is a matrix, not a scalar</source>
            <translation>变量 '%1' 是矩阵，不是标量</translation>
        </message>
        <message>
            <source>Variable '%1' is a complex number, cannot convert to scalar</source>
            <translation>变量 '%1' 是复数，无法转换为实数标量</translation>
        </message>
        <message>
            <source>Variable '%1' is not a numeric type</source>
            <translation>变量 '%1' 不是数值类型</translation>
        </message>
        <message>
            <source>Cannot resolve matrix input: %1 (not a matrix literal or workspace variable)</source>
            <translation>无法解析矩阵输入: %1（既不是矩阵字面量也不是工作空间变量）</translation>
        </message>
        <message>
            <source>Function evaluation failed: %1</source>
            <translation>函数求值失败: %1</translation>
        </message>
        <message>
            <source>Function '%1' did not return a numeric result</source>
            <translation>函数 '%1' 没有返回数值结果</translation>
        </message>
        <message>
            <source>Cannot resolve scalar input: %1 (not a number or workspace variable)</source>
            <translation>无法解析标量输入: %1（既不是数字也不是工作空间变量）</translation>
        </message>
        <message>
            <source>'%1' is complex; this command takes real values only</source>
            <translation>'%1' 是复数，此命令只接受实数值</translation>
        </message>
    </context>
    <context>
        <name>AbstractCommandOutput</name>
        <message>
            <source>上次计算结果</source>
            <translation>上次计算结果</translation>
        </message>
    </context>
    <context>
        <name>AccumulationBuiltins</name>
        <message>
            <source>accumarray函数需要2~5个参数: accumarray(subs, vals, size, fun, fillval)</source>
            <translation>accumarray函数需要2~5个参数: accumarray(subs, vals, size, fun, fillval)</translation>
        </message>
        <message>
            <source>fillval参数必须是数值标量</source>
            <translation>fillval参数必须是数值标量</translation>
        </message>
        <message>
            <source>fun参数必须是函数句柄</source>
            <translation>fun参数必须是函数句柄</translation>
        </message>
        <message>
            <source>当前实现仅支持1维或2维索引</source>
            <translation>当前实现仅支持1维或2维索引</translation>
        </message>
        <message>
            <source>subs和vals必须具有相同的长度</source>
            <translation>subs和vals必须具有相同的长度</translation>
        </message>
        <message>
            <source>二维累加需要指定[rows, cols]尺寸</source>
            <translation>二维累加需要指定[rows, cols]尺寸</translation>
        </message>
        <message>
            <source>size参数必须包含两个元素</source>
            <translation>size参数必须包含两个元素</translation>
        </message>
        <message>
            <source>输出尺寸必须为正整数</source>
            <translation>输出尺寸必须为正整数</translation>
        </message>
        <message>
            <source>size参数不能为空</source>
            <translation>size参数不能为空</translation>
        </message>
        <message>
            <source>输出尺寸必须是正整数</source>
            <translation>输出尺寸必须是正整数</translation>
        </message>
        <message>
            <source>accumarray函数需要2~4个参数: accumarray(subs, vals, size, fill)</source>
            <translation>accumarray函数需要2~4个参数: accumarray(subs, vals, size, fill)</translation>
        </message>
        <message>
            <source>索引超出累积数组尺寸</source>
            <translation>索引超出累积数组尺寸</translation>
        </message>
        <message>
            <source>索引超出累积数组长度</source>
            <translation>索引超出累积数组长度</translation>
        </message>
        <message>
            <source>subs参数必须是数值</source>
            <translation>subs参数必须是数值</translation>
        </message>
        <message>
            <source>vals参数必须是数值</source>
            <translation>vals参数必须是数值</translation>
        </message>
        <message>
            <source>subs必须是整数</source>
            <translation>subs必须是整数</translation>
        </message>
    </context>
    <context>
        <name>AdvancedLinearAlgebraCommand</name>
        <message>
            <source>参数错误</source>
            <translation>参数错误</translation>
        </message>
        <message>
            <source>k 必须是有限实数</source>
            <translation>k 必须是有限实数</translation>
        </message>
        <message>
            <source>k 必须是正整数</source>
            <translation>k 必须是正整数</translation>
        </message>
    </context>
    <context>
        <name>AngleCommand</name>
        <message>
            <source>Phase angle of complex number</source>
            <translation>复数的相位角</translation>
        </message>
        <message>
            <source>Usage: angle [complex_number] - Phase angle in radians</source>
            <translation>用法: angle [复数] - 以弧度表示的相位角</translation>
        </message>
        <message>
            <source>Phase angle calculation failed: %1</source>
            <translation>相位角计算失败: %1</translation>
        </message>
    </context>
    <context>
        <name>AntlrWrapper</name>
        <message>
            <source>Expression is empty after preprocessing</source>
            <translation>预处理后表达式为空</translation>
        </message>
        <message>
            <source>Parse error: %1</source>
            <translation>解析错误: %1</translation>
        </message>
        <message>
            <source>Parse error: nesting deeper than %1 levels is not supported</source>
            <translation>解析错误: 不支持超过 %1 层的嵌套</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <translation>错误: %1</translation>
        </message>
        <message>
            <source>Lexer error: %1</source>
            <translation>词法错误: %1</translation>
        </message>
        <message>
            <source>Failed to convert result: bad cast</source>
            <translation>结果转换失败: 类型不符</translation>
        </message>
    </context>
    <context>
        <name>ArgumentSplitter</name>
        <message>
            <source>Unexpected characters after closing parenthesis: %1</source>
            <translation>右括号后有多余的字符: %1</translation>
        </message>
    </context>
    <context>
        <name>ArrangementBuiltins</name>
        <message>
            <source>circshift函数需要2个参数</source>
            <translation>circshift函数需要2个参数</translation>
        </message>
        <message>
            <source>circshift函数需要矩阵参数</source>
            <translation>circshift函数需要矩阵参数</translation>
        </message>
        <message>
            <source>circshift函数的移位参数需要1或2个元素</source>
            <translation>circshift函数的移位参数需要1或2个元素</translation>
        </message>
        <message>
            <source>shiftdim函数需要1-2个参数</source>
            <translation>shiftdim函数需要1-2个参数</translation>
        </message>
        <message>
            <source>移位数量必须是整数</source>
            <translation>移位数量必须是整数</translation>
        </message>
        <message>
            <source>当前仅支持非负移位</source>
            <translation>当前仅支持非负移位</translation>
        </message>
        <message>
            <source>squeeze函数需要1个参数</source>
            <translation>squeeze函数需要1个参数</translation>
        </message>
        <message>
            <source>squeeze函数需要矩阵参数</source>
            <translation>squeeze函数需要矩阵参数</translation>
        </message>
        <message>
            <source>排列向量</source>
            <translation>排列向量</translation>
        </message>
        <message>
            <source>reshape函数至少需要2个参数: reshape(A, new_shape)</source>
            <translation>reshape函数至少需要2个参数: reshape(A, new_shape)</translation>
        </message>
        <message>
            <source>reshape第一个参数必须是矩阵</source>
            <translation>reshape第一个参数必须是矩阵</translation>
        </message>
        <message>
            <source>尺寸</source>
            <translation>尺寸</translation>
        </message>
        <message>
            <source>reshape维度</source>
            <translation>reshape维度</translation>
        </message>
        <message>
            <source>reshape维度必须包含1个元素</source>
            <translation>reshape维度必须包含1个元素</translation>
        </message>
        <message>
            <source>reshape尺寸参数不能为空</source>
            <translation>reshape尺寸参数不能为空</translation>
        </message>
        <message>
            <source>reshape维度必须是正整数</source>
            <translation>reshape维度必须是正整数</translation>
        </message>
        <message>
            <source>reshape前后元素总数必须相同</source>
            <translation>reshape前后元素总数必须相同</translation>
        </message>
        <message>
            <source>repmat函数需要3个参数: repmat(A, m, n)</source>
            <translation>repmat函数需要3个参数: repmat(A, m, n)</translation>
        </message>
        <message>
            <source>repmat函数需要数值参数</source>
            <translation>repmat函数需要数值参数</translation>
        </message>
        <message>
            <source>repmat的行重复次数</source>
            <translation>repmat的行重复次数</translation>
        </message>
        <message>
            <source>repmat的行重复次数必须是正整数</source>
            <translation>repmat的行重复次数必须是正整数</translation>
        </message>
        <message>
            <source>repmat的列重复次数</source>
            <translation>repmat的列重复次数</translation>
        </message>
        <message>
            <source>repmat的列重复次数必须是正整数</source>
            <translation>repmat的列重复次数必须是正整数</translation>
        </message>
        <message>
            <source>repelem函数需要2或3个参数</source>
            <translation>repelem函数需要2或3个参数</translation>
        </message>
        <message>
            <source>repelem仅支持数值输入</source>
            <translation>repelem仅支持数值输入</translation>
        </message>
        <message>
            <source>%1的元素个数必须为%2</source>
            <translation>%1的元素个数必须为%2</translation>
        </message>
        <message>
            <source>重复次数</source>
            <translation>重复次数</translation>
        </message>
        <message>
            <source>行重复次数</source>
            <translation>行重复次数</translation>
        </message>
        <message>
            <source>列重复次数</source>
            <translation>列重复次数</translation>
        </message>
        <message>
            <source>维度参数必须是正整数</source>
            <translation>维度参数必须是正整数</translation>
        </message>
        <message>
            <source>circshift函数的移位参数必须是整数</source>
            <translation>circshift函数的移位参数必须是整数</translation>
        </message>
        <message>
            <source>reshape失败: %1</source>
            <translation>reshape失败: %1</translation>
        </message>
        <message>
            <source>permute函数需要2个参数</source>
            <translation>permute函数需要2个参数</translation>
        </message>
        <message>
            <source>permute函数需要矩阵参数</source>
            <translation>permute函数需要矩阵参数</translation>
        </message>
        <message>
            <source>permute函数的排列向量元素必须是1或2</source>
            <translation>permute函数的排列向量元素必须是1或2</translation>
        </message>
        <message>
            <source>Permute计算错误: %1</source>
            <translation>Permute计算错误: %1</translation>
        </message>
        <message>
            <source>ipermute函数需要2个参数</source>
            <translation>ipermute函数需要2个参数</translation>
        </message>
        <message>
            <source>ipermute函数需要矩阵参数</source>
            <translation>ipermute函数需要矩阵参数</translation>
        </message>
        <message>
            <source>二维逆置换向量必须是[1 2]或[2 1]</source>
            <translation>二维逆置换向量必须是[1 2]或[2 1]</translation>
        </message>
        <message>
            <source>Circshift计算错误: %1</source>
            <translation>Circshift计算错误: %1</translation>
        </message>
        <message>
            <source>Squeeze计算错误: %1</source>
            <translation>Squeeze计算错误: %1</translation>
        </message>
        <message>
            <source>reshape只能有一个维度为[]</source>
            <translation>reshape只能有一个维度为[]</translation>
        </message>
        <message>
            <source>文本只能沿行重复: repmat(text, 1, n)</source>
            <translation>文本只能沿行重复: repmat(text, 1, n)</translation>
        </message>
    </context>
    <context>
        <name>ArrayManipulationCommand</name>
        <message>
            <source>%1 需要至少两个数组参数</source>
            <translation>%1 需要至少两个数组参数</translation>
        </message>
        <message>
            <source>无法解析第%1个数组参数</source>
            <translation>无法解析第%1个数组参数</translation>
        </message>
    </context>
    <context>
        <name>ArrayQueryCommand</name>
        <message>
            <source>Array query function %1</source>
            <translation>数组查询函数 %1</translation>
        </message>
        <message>
            <source>Usage: %1 [values...] - Query array property</source>
            <translation>用法: %1 [数值...] - 查询数组属性</translation>
        </message>
        <message>
            <source>numel requires exactly one argument</source>
            <translation>numel 需要恰好一个参数</translation>
        </message>
        <message>
            <source>%1 requires at least one argument</source>
            <translation>%1 至少需要一个参数</translation>
        </message>
        <message>
            <source>All arguments must be numbers</source>
            <translation>所有参数都必须是数值</translation>
        </message>
    </context>
    <context>
        <name>AtomicFileWriter</name>
        <message>
            <source>Cannot save to %1: it is a folder</source>
            <translation>无法保存到 %1：这是一个文件夹</translation>
        </message>
        <message>
            <source>Cannot save to %1: it is not a regular file (a device, pipe or socket)</source>
            <translation>无法保存到 %1：它不是普通文件（设备、管道或套接字）</translation>
        </message>
        <message>
            <source>Cannot create file: %1 (%2)</source>
            <translation>无法创建文件: %1 (%2)</translation>
        </message>
        <message>
            <source>Cannot write file: %1 (%2); the earlier file is unchanged</source>
            <translation>无法写入文件: %1 (%2)；原有文件未改动</translation>
        </message>
        <message>
            <source>Cannot save to %1: it is a link to %2, which does not exist</source>
            <translation>无法保存到 %1：它是指向 %2 的链接，而该文件不存在</translation>
        </message>
    </context>
    <context>
        <name>AxesPropertyCommand</name>
        <message>
            <source>设置X轴范围</source>
            <translation>设置X轴范围</translation>
        </message>
        <message>
            <source>用法: xlim([xmin xmax]) 或 xlim(xmin, xmax) 或 xlim auto
  设置当前坐标轴的X轴范围
  [xmin xmax]: X轴的最小值和最大值
  auto: 自动调整X轴范围
  示例: xlim([0 10])
        xlim(0, 10)
        xlim auto</source>
            <translation>用法: xlim([xmin xmax]) 或 xlim(xmin, xmax) 或 xlim auto
  设置当前坐标轴的X轴范围
  [xmin xmax]: X轴的最小值和最大值
  auto: 自动调整X轴范围
  示例: xlim([0 10])
        xlim(0, 10)
        xlim auto</translation>
        </message>
        <message>
            <source>设置Y轴范围</source>
            <translation>设置Y轴范围</translation>
        </message>
        <message>
            <source>用法: ylim([ymin ymax]) 或 ylim(ymin, ymax) 或 ylim auto
  设置当前坐标轴的Y轴范围
  [ymin ymax]: Y轴的最小值和最大值
  auto: 自动调整Y轴范围
  示例: ylim([0 100])
        ylim(0, 100)
        ylim auto</source>
            <translation>用法: ylim([ymin ymax]) 或 ylim(ymin, ymax) 或 ylim auto
  设置当前坐标轴的Y轴范围
  [ymin ymax]: Y轴的最小值和最大值
  auto: 自动调整Y轴范围
  示例: ylim([0 100])
        ylim(0, 100)
        ylim auto</translation>
        </message>
        <message>
            <source>设置Z轴范围</source>
            <translation>设置Z轴范围</translation>
        </message>
        <message>
            <source>用法: zlim([zmin zmax]) 或 zlim(zmin, zmax) 或 zlim auto
  设置当前3D坐标轴的Z轴范围
  [zmin zmax]: Z轴的最小值和最大值
  auto: 自动调整Z轴范围
  注意: 仅适用于3D图形
  示例: zlim([-5 5])
        zlim(-5, 5)
        zlim auto</source>
            <translation>用法: zlim([zmin zmax]) 或 zlim(zmin, zmax) 或 zlim auto
  设置当前3D坐标轴的Z轴范围
  [zmin zmax]: Z轴的最小值和最大值
  auto: 自动调整Z轴范围
  注意: 仅适用于3D图形
  示例: zlim([-5 5])
        zlim(-5, 5)
        zlim auto</translation>
        </message>
        <message>
            <source>参数错误</source>
            <translation>参数错误</translation>
        </message>
        <message>
            <source>错误: 范围必须是包含两个元素的列表</source>
            <translation>错误: 范围必须是包含两个元素的列表</translation>
        </message>
        <message>
            <source>%1轴范围已设置为自动</source>
            <translation>%1轴范围已设置为自动</translation>
        </message>
        <message>
            <source>%1轴范围已设置为: [%2, %3]</source>
            <translation>%1轴范围已设置为: [%2, %3]</translation>
        </message>
        <message>
            <source>Set plot title</source>
            <translation>设置图形标题</translation>
        </message>
        <message>
            <source>Usage: title 'title text' - Set plot title</source>
            <translation>用法: title '标题文本' - 设置图形标题</translation>
        </message>
        <message>
            <source>Set x-axis label</source>
            <translation>设置X轴标签</translation>
        </message>
        <message>
            <source>Usage: xlabel 'label text' - Set x-axis label</source>
            <translation>用法: xlabel '标签文本' - 设置X轴标签</translation>
        </message>
        <message>
            <source>Set y-axis label</source>
            <translation>设置Y轴标签</translation>
        </message>
        <message>
            <source>Usage: ylabel 'label text' - Set y-axis label</source>
            <translation>用法: ylabel '标签文本' - 设置Y轴标签</translation>
        </message>
        <message>
            <source>Add legend to plot</source>
            <translation>为图形添加图例</translation>
        </message>
        <message>
            <source>Usage: legend [labels...] - Add legend to plot</source>
            <translation>用法: legend [标签...] - 为图形添加图例</translation>
        </message>
        <message>
            <source>Toggle plot grid</source>
            <translation>切换图形网格</translation>
        </message>
        <message>
            <source>Usage: grid [on|off] - Toggle plot grid</source>
            <translation>用法: grid [on|off] - 切换图形网格</translation>
        </message>
        <message>
            <source>Invalid arguments for %1</source>
            <translation>%1 的参数无效</translation>
        </message>
        <message>
            <source>Set z-axis label</source>
            <translation>设置 z 轴标签</translation>
        </message>
        <message>
            <source>Usage: zlabel 'label text' - Set z-axis label</source>
            <translation>用法: zlabel '标签文本' - 设置 z 轴标签</translation>
        </message>
        <message>
            <source>The value of 'Location' must be a place such as 'northeast', 'southwest' or 'best'</source>
            <translation>'Location' 的值必须是位置，如 'northeast'、'southwest' 或 'best'</translation>
        </message>
        <message>
            <source>Expected a property name at argument %1</source>
            <translation>第 %1 个参数应为属性名</translation>
        </message>
        <message>
            <source>Property '%1' has no value</source>
            <translation>属性 '%1' 缺少值</translation>
        </message>
        <message>
            <source>The value of 'FontSize' must be a positive number</source>
            <translation>'FontSize' 的值必须是正数</translation>
        </message>
        <message>
            <source>The value of '%1' must be 'normal' or '%2'</source>
            <translation>'%1' 的值必须是 'normal' 或 '%2'</translation>
        </message>
        <message>
            <source>Unknown text property '%1'</source>
            <translation>未知的文本属性 '%1'</translation>
        </message>
        <message>
            <source>Set the colour map of the current figure</source>
            <translation>设置当前图形的颜色图</translation>
        </message>
        <message>
            <source>Usage: colormap name, colormap(name(n)) or colormap(map) - Set the colour map (jet, parula, hot, gray, ...)</source>
            <translation>用法: colormap 名称、colormap(名称(n)) 或 colormap(map) - 设置颜色图（jet、parula、hot、gray 等）</translation>
        </message>
        <message>
            <source>Show a colour bar</source>
            <translation>显示颜色条</translation>
        </message>
        <message>
            <source>Usage: colorbar or colorbar off - Show or remove the colour bar of the current axes</source>
            <translation>用法: colorbar 或 colorbar off - 显示或移除当前坐标轴的颜色条</translation>
        </message>
        <message>
            <source>The number of colours must be a whole number from 1 to 4096</source>
            <translation>颜色数必须是 1 到 4096 之间的整数</translation>
        </message>
        <message>
            <source>'%1' is neither a colour map name such as jet, parula or gray nor an n-by-3 matrix of RGB values from 0 to 1</source>
            <translation>'%1' 既不是颜色图名称（如 jet、parula 或 gray），也不是取值在 0 到 1 之间的 n×3 RGB 矩阵</translation>
        </message>
        <message>
            <source>Set the viewpoint of 3-D axes</source>
            <translation>设置三维坐标轴的视角</translation>
        </message>
        <message>
            <source>Usage: view(az, el), view(2) or view(3) - Set the azimuth and elevation of the current 3-D axes</source>
            <translation>用法: view(az, el)、view(2) 或 view(3) - 设置当前三维坐标轴的方位角和仰角</translation>
        </message>
    </context>
    <context>
        <name>BalanceCommand</name>
        <message>
            <source>用法: balance(A)
  返回: 平衡化后的矩阵 B；[T, B] = balance(A) 同时给出缩放矩阵 T</source>
            <translation>用法: balance(A)
  返回: 平衡化后的矩阵 B；[T, B] = balance(A) 同时给出缩放矩阵 T</translation>
        </message>
        <message>
            <source>矩阵平衡化</source>
            <translation>矩阵平衡化</translation>
        </message>
        <message>
            <source>用法: balance(A)
  返回: 平衡化后的矩阵 B，缩放矩阵保存为 balance_D</source>
            <translation>用法: balance(A)
  返回: 平衡化后的矩阵 B，缩放矩阵保存为 balance_D</translation>
        </message>
        <message>
            <source>balance 失败: %1</source>
            <translation>balance 失败: %1</translation>
        </message>
        <message>
            <source>平衡化仅对方阵定义</source>
            <translation>平衡化仅对方阵定义</translation>
        </message>
        <message>
            <source>平衡化缩放对角矩阵</source>
            <translation>平衡化缩放对角矩阵</translation>
        </message>
        <message>
            <source>提示: 缩放矩阵已存为 balance_D</source>
            <translation>提示: 缩放矩阵已存为 balance_D</translation>
        </message>
    </context>
    <context>
        <name>BasicMathCommand</name>
        <message>
            <source>Compute %1 function</source>
            <translation>计算 %1 函数</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>参数无效</translation>
        </message>
        <message>
            <source>Usage: %1 [number] - Compute %1 of number</source>
            <translation>用法: %1 [数值] - 计算数值的 %1</translation>
        </message>
        <message>
            <source>Cannot evaluate argument '%1': %2</source>
            <translation>无法计算参数 '%1': %2</translation>
        </message>
        <message>
            <source>Math function error: %1</source>
            <translation>数学函数错误: %1</translation>
        </message>
    </context>
    <context>
        <name>BiCGSTABCommand</name>
        <message>
            <source>BiCGSTAB求解 Ax=b (适用于非对称稀疏矩阵)</source>
            <translation>BiCGSTAB求解 Ax=b (适用于非对称稀疏矩阵)</translation>
        </message>
        <message>
            <source>用法: spbicg A b [tol] [maxiter]
使用BiCGSTAB求解稀疏线性方程组 Ax=b
适用于: 非对称稀疏矩阵
复杂度: O(n) 每次迭代

参数:
  tol     - 收敛容差 (默认: 1e-6)
  maxiter - 最大迭代次数 (默认: 2*n, 上限10000)

示例:
  A = sparse_rand(5000, 5000, 0.01);  % 5000×5000随机稀疏矩阵
  b = rand(5000, 1);
  x = spbicg(A, b, 1e-8);</source>
            <translation>用法: spbicg A b [tol] [maxiter]
使用BiCGSTAB求解稀疏线性方程组 Ax=b
适用于: 非对称稀疏矩阵
复杂度: O(n) 每次迭代

参数:
  tol     - 收敛容差 (默认: 1e-6)
  maxiter - 最大迭代次数 (默认: 2*n, 上限10000)

示例:
  A = sparse_rand(5000, 5000, 0.01);  % 5000×5000随机稀疏矩阵
  b = rand(5000, 1);
  x = spbicg(A, b, 1e-8);</translation>
        </message>
        <message>
            <source>=== BiCGSTAB 求解器 ===</source>
            <translation>=== BiCGSTAB 求解器 ===</translation>
        </message>
        <message>
            <source>BiCGSTAB求解失败: %1</source>
            <translation>BiCGSTAB求解失败: %1</translation>
        </message>
    </context>
    <context>
        <name>BlockRunner</name>
        <message>
            <source>Conditions must be numeric, logical or text: %1</source>
            <translation>条件必须是数值、逻辑值或文本: %1</translation>
        </message>
        <message>
            <source>Cannot evaluate for-loop range: %1</source>
            <translation>无法求出 for 循环的范围: %1</translation>
        </message>
        <message>
            <source>'%1' can only be used inside a for or while loop</source>
            <translation>'%1' 只能用在 for 或 while 循环中</translation>
        </message>
    </context>
    <context>
        <name>BreakpointListItem</name>
        <message>
            <source> [condition: %1]</source>
            <translation> [条件: %1]</translation>
        </message>
        <message>
            <source> [log: %1]</source>
            <translation> [日志: %1]</translation>
        </message>
        <message>
            <source>File: %1
Line: %2
Hits: %3</source>
            <translation>文件: %1
行号: %2
命中次数: %3</translation>
        </message>
    </context>
    <context>
        <name>BuiltinCall</name>
        <message>
            <source>%1 did not return a numeric result</source>
            <translation>%1 没有返回数值结果</translation>
        </message>
    </context>
    <context>
        <name>CanonicalFormBuiltins</name>
        <message>
            <source>重排失败: 特征值过于接近，交换不稳定</source>
            <translation>重排失败: 特征值过于接近，交换不稳定</translation>
        </message>
        <message>
            <source>select 的长度必须与矩阵阶数一致</source>
            <translation>select 的长度必须与矩阵阶数一致</translation>
        </message>
        <message>
            <source>T 必须是实 Schur 形式（上三角或带 2×2 块的准上三角）</source>
            <translation>T 必须是实 Schur 形式（上三角或带 2×2 块的准上三角）</translation>
        </message>
        <message>
            <source>参数必须是同阶方阵</source>
            <translation>参数必须是同阶方阵</translation>
        </message>
        <message>
            <source>参数必须是数值矩阵</source>
            <translation>参数必须是数值矩阵</translation>
        </message>
        <message>
            <source>ordschur函数需要3个参数: ordschur(U, T, select)</source>
            <translation>ordschur函数需要3个参数: ordschur(U, T, select)</translation>
        </message>
        <message>
            <source>balance函数需要1个参数</source>
            <translation>balance函数需要1个参数</translation>
        </message>
        <message>
            <source>QZ 分解未收敛</source>
            <translation>QZ 分解未收敛</translation>
        </message>
        <message>
            <source>qz的第三个参数应为 'real'</source>
            <translation>qz的第三个参数应为 'real'</translation>
        </message>
        <message>
            <source>qz函数需要2个参数: qz(A, B)</source>
            <translation>qz函数需要2个参数: qz(A, B)</translation>
        </message>
    </context>
    <context>
        <name>CanonicalForms</name>
        <message>
            <source>matrix has NaN or Inf elements</source>
            <translation>矩阵含有 NaN 或 Inf 元素</translation>
        </message>
        <message>
            <source>balancing failed</source>
            <translation>平衡化失败</translation>
        </message>
    </context>
    <context>
        <name>CatCommand</name>
        <message>
            <source>Concatenate matrices</source>
            <translation>连接矩阵</translation>
        </message>
        <message>
            <source>Usage: cat [dim] [matrix1] [matrix2] ... - Concatenate matrices along dimension (1=rows, 2=cols)</source>
            <translation>用法: cat [维度] [矩阵1] [矩阵2] ... - 沿指定维度连接矩阵 (1=按行, 2=按列)</translation>
        </message>
        <message>
            <source>First argument (dimension) must be 1 or 2</source>
            <translation>第一个参数 (维度) 必须是 1 或 2</translation>
        </message>
        <message>
            <source>All matrices must have same number of columns for row concatenation</source>
            <translation>按行连接时所有矩阵的列数必须相同</translation>
        </message>
        <message>
            <source>All matrices must have same number of rows for column concatenation</source>
            <translation>按列连接时所有矩阵的行数必须相同</translation>
        </message>
    </context>
    <context>
        <name>CdCommand</name>
        <message>
            <source>更改当前目录</source>
            <translation>更改当前目录</translation>
        </message>
        <message>
            <source>cd path - 更改当前目录</source>
            <translation>cd path - 更改当前目录</translation>
        </message>
        <message>
            <source>cd 需要一个目录路径参数</source>
            <translation>cd 需要一个目录路径参数</translation>
        </message>
        <message>
            <source>错误: 无法切换到目录 '%1'</source>
            <translation>错误: 无法切换到目录 '%1'</translation>
        </message>
        <message>
            <source>已切换到目录: %1</source>
            <translation>已切换到目录: %1</translation>
        </message>
    </context>
    <context>
        <name>Cdf2rdfCommand</name>
        <message>
            <source>复对角到实块对角</source>
            <translation>复对角到实块对角</translation>
        </message>
        <message>
            <source>用法: cdf2rdf(D_real, D_imag)
  D_real/D_imag 为复对角矩阵的实部与虚部</source>
            <translation>用法: cdf2rdf(D_real, D_imag)
  D_real/D_imag 为复对角矩阵的实部与虚部</translation>
        </message>
        <message>
            <source>cdf2rdf 失败: %1</source>
            <translation>cdf2rdf 失败: %1</translation>
        </message>
        <message>
            <source>输入矩阵必须是同阶方阵</source>
            <translation>输入矩阵必须是同阶方阵</translation>
        </message>
        <message>
            <source>复共轭对必须成对出现</source>
            <translation>复共轭对必须成对出现</translation>
        </message>
        <message>
            <source>复特征值必须成对且为共轭</source>
            <translation>复特征值必须成对且为共轭</translation>
        </message>
    </context>
    <context>
        <name>CholCommand</name>
        <message>
            <source>Compute Cholesky decomposition</source>
            <translation>计算 Cholesky 分解</translation>
        </message>
        <message>
            <source>Usage: chol [matrix] - Compute Cholesky decomposition of positive definite matrix</source>
            <translation>用法: chol [矩阵] - 计算正定矩阵的 Cholesky 分解</translation>
        </message>
        <message>
            <source>Cholesky decomposition failed: %1</source>
            <translation>Cholesky 分解失败: %1</translation>
        </message>
        <message>
            <source>Matrix must be square for Cholesky decomposition</source>
            <translation>Cholesky 分解要求矩阵为方阵</translation>
        </message>
        <message>
            <source>Matrix must be positive definite for Cholesky decomposition</source>
            <translation>Cholesky 分解要求矩阵正定</translation>
        </message>
    </context>
    <context>
        <name>CircshiftCommand</name>
        <message>
            <source>循环移位</source>
            <translation>循环移位</translation>
        </message>
        <message>
            <source>circshift A shift - 循环移位数组</source>
            <translation>circshift A shift - 循环移位数组</translation>
        </message>
        <message>
            <source>circshift 需要数组和移位参数</source>
            <translation>circshift 需要数组和移位参数</translation>
        </message>
        <message>
            <source>无法解析输入数组</source>
            <translation>无法解析输入数组</translation>
        </message>
        <message>
            <source>移位数量必须是整数</source>
            <translation>移位数量必须是整数</translation>
        </message>
    </context>
    <context>
        <name>ClassRules</name>
        <message>
            <source>Conversion to logical from this value is not possible.</source>
            <translation>无法将此值转换为逻辑值。</translation>
        </message>
        <message>
            <source>%1 is not defined for int32 values</source>
            <translation>%1 不支持 int32 值</translation>
        </message>
    </context>
    <context>
        <name>ClcCommand</name>
        <message>
            <source>Clear command window</source>
            <translation>清空命令窗口</translation>
        </message>
        <message>
            <source>Usage: clc - Clear command window</source>
            <translation>用法: clc - 清空命令窗口</translation>
        </message>
    </context>
    <context>
        <name>ClearCommand</name>
        <message>
            <source>Clear variables from workspace</source>
            <translation>从工作空间清除变量</translation>
        </message>
        <message>
            <source>Usage: clear [all | var1 var2 ...] - Remove variables (all if no arguments); clc clears the command window</source>
            <translation>用法: clear [all | var1 var2 ...] - 清除变量（不带参数时清除全部）；清空命令窗口请用 clc</translation>
        </message>
        <message>
            <source>clear: no workspace</source>
            <translation>clear: 没有工作空间</translation>
        </message>
    </context>
    <context>
        <name>ClearVarsCommand</name>
        <message>
            <source>Clear variables from workspace</source>
            <translation>从工作空间清除变量</translation>
        </message>
        <message>
            <source>Usage: clearvars [var1 var2 ...] - Clear variables (all if no arguments)</source>
            <translation>用法: clearvars [var1 var2 ...] - 清除变量（不带参数时清除全部）</translation>
        </message>
        <message>
            <source>Clear variables failed: no workspace</source>
            <translation>清除变量失败: 没有工作空间</translation>
        </message>
        <message>
            <source>All variables have been cleared from workspace.</source>
            <translation>已从工作空间清除全部变量。</translation>
        </message>
        <message>
            <source>Variable not found: %1</source>
            <translation>未找到变量: %1</translation>
        </message>
        <message>
            <source>Variables cleared: %1</source>
            <translation>已清除变量: %1</translation>
        </message>
        <message>
            <source>Clear variables failed: %1</source>
            <translation>清除变量失败: %1</translation>
        </message>
    </context>
    <context>
        <name>CommandFunctionCall</name>
        <message>
            <source>%1 failed</source>
            <translation>%1 执行失败</translation>
        </message>
        <message>
            <source>Too many output arguments: %1 gives no value</source>
            <translation>输出参数过多: %1不返回值</translation>
        </message>
        <message>
            <source>Unknown function: %1</source>
            <translation>未知函数: %1</translation>
        </message>
    </context>
    <context>
        <name>CommandGuard</name>
        <message>
            <source>Error in %1: %2</source>
            <translation>%1 出错: %2</translation>
        </message>
        <message>
            <source>Out of memory</source>
            <translation>内存不足</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>未知错误</translation>
        </message>
    </context>
    <context>
        <name>CommandHelpDialog</name>
        <message>
            <source>Command Help</source>
            <translation>命令帮助</translation>
        </message>
        <message>
            <source>Filter names</source>
            <translation>筛选名称</translation>
        </message>
        <message>
            <source>%1 — %2

%3</source>
            <translation>%1 — %2

%3</translation>
        </message>
        <message>
            <source>%1 is a built-in function: call it as %1(...) in an expression, for example y = %1(x).</source>
            <translation>%1 是内置函数：在表达式中以 %1(...) 调用，例如 y = %1(x)。</translation>
        </message>
    </context>
    <context>
        <name>CommandRoute</name>
        <message>
            <source>Command system initialized with %1 commands.</source>
            <translation>命令系统已初始化，共 %1 条命令。</translation>
        </message>
        <message>
            <source>📦 Python包安装帮助:</source>
            <translation>📦 Python包安装帮助:</translation>
        </message>
        <message>
            <source>常用科学计算包:</source>
            <translation>常用科学计算包:</translation>
        </message>
        <message>
            <source>• install numpy      - 数值计算基础库</source>
            <translation>• install numpy      - 数值计算基础库</translation>
        </message>
        <message>
            <source>• install matplotlib - 图表绘制库</source>
            <translation>• install matplotlib - 图表绘制库</translation>
        </message>
        <message>
            <source>• install pandas     - 数据分析库</source>
            <translation>• install pandas     - 数据分析库</translation>
        </message>
        <message>
            <source>• install scipy      - 科学计算库</source>
            <translation>• install scipy      - 科学计算库</translation>
        </message>
        <message>
            <source>⚠️  注意:</source>
            <translation>⚠️  注意:</translation>
        </message>
        <message>
            <source>• matplotlib首次安装需要几分钟</source>
            <translation>• matplotlib首次安装需要几分钟</translation>
        </message>
        <message>
            <source>• 安装过程中界面可能暂停</source>
            <translation>• 安装过程中界面可能暂停</translation>
        </message>
        <message>
            <source>• 确保网络连接正常</source>
            <translation>• 确保网络连接正常</translation>
        </message>
        <message>
            <source>示例: install matplotlib</source>
            <translation>示例: install matplotlib</translation>
        </message>
        <message>
            <source>VTK图形功能已移除，现在使用matplotlib进程间通信。</source>
            <translation>VTK图形功能已移除，现在使用matplotlib进程间通信。</translation>
        </message>
        <message>
            <source>请使用Python matplotlib命令进行图形绘制。</source>
            <translation>请使用Python matplotlib命令进行图形绘制。</translation>
        </message>
        <message>
            <source>File opened: %1</source>
            <translation>已打开文件: %1</translation>
        </message>
        <message>
            <source>Open tabs: %1</source>
            <translation>打开的标签页: %1</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>未命名</translation>
        </message>
        <message>
            <source>New file created</source>
            <translation>已新建文件</translation>
        </message>
        <message>
            <source>File saved successfully</source>
            <translation>文件保存成功</translation>
        </message>
        <message>
            <source>Unknown command: %1</source>
            <translation>未知命令: %1</translation>
        </message>
        <message>
            <source>Type 'help' for available commands.</source>
            <translation>输入 'help' 查看可用命令。</translation>
        </message>
        <message>
            <source>File not found: %1</source>
            <translation>找不到文件: %1</translation>
        </message>
        <message>
            <source>Cannot open file: %1</source>
            <translation>无法打开文件: %1</translation>
        </message>
        <message>
            <source>Command '%1' execution failed</source>
            <translation>命令 '%1' 执行失败</translation>
        </message>
    </context>
    <context>
        <name>CommandsListCommand</name>
        <message>
            <source>List all available commands</source>
            <translation>列出全部可用命令</translation>
        </message>
        <message>
            <source>Usage: commands [-all] - List available commands</source>
            <translation>用法: commands [-all] - 列出可用命令</translation>
        </message>
        <message>
            <source>Available Commands by Category:

Matrix Operations:
  eye, zeros, ones, rand, diag, magic, pascal, hilb
  transpose, inv, det, rank, trace, size, reshape
  tril, triu, flipud, fliplr, rot90, repmat, cat

Mathematical Functions:
  sin, cos, tan, exp, log, sqrt, abs
  sind, cosd, tand, asin, acos, atan, atan2
  round, floor, ceil, fix, mod, rem, sign
  pi, e, inf, nan, eps

Vector Operations:
  linspace, logspace, dot, cross, normalize
  length, sort, unique

Statistical Functions:
  mean, std, var, sum, prod, min, max
  numel, ndims, isempty, all, any

Linear Algebra:
  eig, svd, qr, lu, chol, norm, cond, pinv

Help System:
  help, commands, version, clear, who, whos

Use 'help [command]' for detailed information about any command.</source>
            <translation>按类别列出的可用命令:

矩阵运算:
  eye, zeros, ones, rand, diag, magic, pascal, hilb
  transpose, inv, det, rank, trace, size, reshape
  tril, triu, flipud, fliplr, rot90, repmat, cat

数学函数:
  sin, cos, tan, exp, log, sqrt, abs
  sind, cosd, tand, asin, acos, atan, atan2
  round, floor, ceil, fix, mod, rem, sign
  pi, e, inf, nan, eps

向量运算:
  linspace, logspace, dot, cross, normalize
  length, sort, unique

统计函数:
  mean, std, var, sum, prod, min, max
  numel, ndims, isempty, all, any

线性代数:
  eig, svd, qr, lu, chol, norm, cond, pinv

帮助系统:
  help, commands, version, clear, who, whos

输入 'help [命令]' 查看任一命令的详细说明。</translation>
        </message>
        <message>
            <source>%1: Invalid arguments</source>
            <translation>%1: 参数无效</translation>
        </message>
        <message>
            <source>Unknown option. Use 'commands' or 'commands -all'</source>
            <translation>未知选项。请使用 'commands' 或 'commands -all'</translation>
        </message>
        <message>
            <source>All Commands (%1 total):
</source>
            <translation>全部命令（共 %1 个）:
</translation>
        </message>
    </context>
    <context>
        <name>CompanCommand</name>
        <message>
            <source>生成伴随矩阵</source>
            <translation>生成伴随矩阵</translation>
        </message>
        <message>
            <source>用法: compan(p)
  p: 多项式系数向量 (降幂)</source>
            <translation>用法: compan(p)
  p: 多项式系数向量 (降幂)</translation>
        </message>
        <message>
            <source>compan 执行失败: %1</source>
            <translation>compan 执行失败: %1</translation>
        </message>
        <message>
            <source>compan 需要至少两个多项式系数</source>
            <translation>compan 需要至少两个多项式系数</translation>
        </message>
        <message>
            <source>常数多项式不存在伴随矩阵</source>
            <translation>常数多项式不存在伴随矩阵</translation>
        </message>
    </context>
    <context>
        <name>ComplexAbsCommand</name>
        <message>
            <source>Complex absolute value (magnitude)</source>
            <translation>复数的绝对值 (模)</translation>
        </message>
        <message>
            <source>Usage: cabs [complex_number] - Complex absolute value</source>
            <translation>用法: cabs [复数] - 复数的绝对值</translation>
        </message>
        <message>
            <source>Complex absolute value calculation failed: %1</source>
            <translation>复数绝对值计算失败: %1</translation>
        </message>
    </context>
    <context>
        <name>ComplexArithmetic</name>
        <message>
            <source>Operands must be numeric types</source>
            <translation>操作数必须是数值类型</translation>
        </message>
        <message>
            <source>Inner matrix dimensions must agree for matrix multiplication: %1 * %2</source>
            <translation>矩阵乘法的内维度必须一致: %1 * %2</translation>
        </message>
        <message>
            <source>Matrix power needs a square matrix and a single power; use .^ for powers of the elements</source>
            <translation>矩阵幂需要方阵和单个幂次；逐元素求幂请用 .^</translation>
        </message>
        <message>
            <source>Unsupported operator for numeric values: %1</source>
            <translation>数值不支持此运算符: %1</translation>
        </message>
        <message>
            <source>Matrix dimensions must agree for element-wise operations: %1 vs %2</source>
            <translation>逐元素运算的矩阵维度必须一致: %1 vs %2</translation>
        </message>
        <message>
            <source>Matrix dimensions must agree for left division: [%1x%2] \ [%3x%4]</source>
            <translation>左除的矩阵维度必须一致: [%1x%2] \ [%3x%4]</translation>
        </message>
        <message>
            <source>Matrix is singular to working precision</source>
            <translation>矩阵在工作精度下奇异</translation>
        </message>
        <message>
            <source>Matrix must be square for matrix power: [%1x%2]</source>
            <translation>矩阵幂要求方阵: [%1x%2]</translation>
        </message>
        <message>
            <source>A complex matrix takes whole powers only; use .^ for powers of the elements</source>
            <translation>复数矩阵只能取整数次幂；逐元素求幂请用 .^</translation>
        </message>
    </context>
    <context>
        <name>ComplexCommand</name>
        <message>
            <source>Invalid complex number format: %1</source>
            <translation>复数格式无效: %1</translation>
        </message>
        <message>
            <source>Invalid imaginary number format: %1</source>
            <translation>虚数格式无效: %1</translation>
        </message>
        <message>
            <source>Cannot parse complex number: %1</source>
            <translation>无法解析复数: %1</translation>
        </message>
        <message>
            <source>%1: Invalid arguments</source>
            <translation>%1: 参数无效</translation>
        </message>
    </context>
    <context>
        <name>ComplexConstructorCommand</name>
        <message>
            <source>Construct complex number</source>
            <translation>构造复数</translation>
        </message>
        <message>
            <source>Usage: complex [real_part] [imaginary_part] - Construct complex number</source>
            <translation>用法: complex [实部] [虚部] - 构造复数</translation>
        </message>
        <message>
            <source>Complex number construction failed: %1</source>
            <translation>复数构造失败: %1</translation>
        </message>
        <message>
            <source>Both real and imaginary parts must be numbers</source>
            <translation>实部和虚部都必须是数值</translation>
        </message>
    </context>
    <context>
        <name>CondCommand</name>
        <message>
            <source>Compute condition number</source>
            <translation>计算条件数</translation>
        </message>
        <message>
            <source>Usage: cond [matrix] - Compute condition number of square matrix</source>
            <translation>用法: cond [矩阵] - 计算方阵的条件数</translation>
        </message>
        <message>
            <source>Condition number computation failed: %1</source>
            <translation>条件数计算失败: %1</translation>
        </message>
        <message>
            <source>Matrix must be square for condition number</source>
            <translation>计算条件数要求矩阵为方阵</translation>
        </message>
    </context>
    <context>
        <name>ConditionalBreakpointDialog</name>
        <message>
            <source>条件断点 - 第 %1 行</source>
            <translation>条件断点 - 第 %1 行</translation>
        </message>
        <message>
            <source>设置第 %1 行的断点条件:</source>
            <translation>设置第 %1 行的断点条件:</translation>
        </message>
        <message>
            <source>条件表达式 (当表达式为真时暂停):</source>
            <translation>条件表达式 (当表达式为真时暂停):</translation>
        </message>
        <message>
            <source>例如: x &gt; 10 and y == 'test'</source>
            <translation>例如: x &gt; 10 and y == 'test'</translation>
        </message>
        <message>
            <source>作为日志点 (不暂停，仅输出日志)</source>
            <translation>作为日志点 (不暂停，仅输出日志)</translation>
        </message>
        <message>
            <source>日志消息:</source>
            <translation>日志消息:</translation>
        </message>
        <message>
            <source>例如: 'x的值是: {x}'</source>
            <translation>例如: 'x的值是: {x}'</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>ConjCommand</name>
        <message>
            <source>Complex conjugate</source>
            <translation>复共轭</translation>
        </message>
        <message>
            <source>Usage: conj [complex_number] - Complex conjugate</source>
            <translation>用法: conj [复数] - 复共轭</translation>
        </message>
        <message>
            <source>Complex conjugate failed: %1</source>
            <translation>复共轭计算失败: %1</translation>
        </message>
    </context>
    <context>
        <name>ConjugateGradientCommand</name>
        <message>
            <source>共轭梯度法求解 Ax=b (适用于对称正定稀疏矩阵)</source>
            <translation>共轭梯度法求解 Ax=b (适用于对称正定稀疏矩阵)</translation>
        </message>
        <message>
            <source>用法: spcg A b [tol] [maxiter]
使用共轭梯度法求解稀疏线性方程组 Ax=b
适用于: 对称正定稀疏矩阵
复杂度: O(n) 每次迭代

参数:
  tol     - 收敛容差 (默认: 1e-6)
  maxiter - 最大迭代次数 (默认: 2*n, 上限10000)

示例:
  A = sparse_laplacian(1000);  % 1000×1000拉普拉斯矩阵
  b = rand(1000000, 1);        % 百万维向量
  x = spcg(A, b, 1e-8, 5000);  % CG求解</source>
            <translation>用法: spcg A b [tol] [maxiter]
使用共轭梯度法求解稀疏线性方程组 Ax=b
适用于: 对称正定稀疏矩阵
复杂度: O(n) 每次迭代

参数:
  tol     - 收敛容差 (默认: 1e-6)
  maxiter - 最大迭代次数 (默认: 2*n, 上限10000)

示例:
  A = sparse_laplacian(1000);  % 1000×1000拉普拉斯矩阵
  b = rand(1000000, 1);        % 百万维向量
  x = spcg(A, b, 1e-8, 5000);  % CG求解</translation>
        </message>
        <message>
            <source>=== 共轭梯度法 (CG) ===</source>
            <translation>=== 共轭梯度法 (CG) ===</translation>
        </message>
        <message>
            <source>CG求解失败: %1</source>
            <translation>CG求解失败: %1</translation>
        </message>
    </context>
    <context>
        <name>ConsoleSession</name>
        <message>
            <source>Nuvrel v1.0.0 - 桌面数值计算环境</source>
            <translation>Nuvrel v1.0.0 - 桌面数值计算环境</translation>
        </message>
        <message>
            <source>© Nuvrel 开发者</source>
            <translation>© Nuvrel 开发者</translation>
        </message>
        <message>
            <source>Exiting...</source>
            <translation>正在退出...</translation>
        </message>
        <message>
            <source>Error at line %1</source>
            <translation>第 %1 行出错</translation>
        </message>
        <message>
            <source>Error in %1 (line %2)</source>
            <translation>%1 出错（第 %2 行）</translation>
        </message>
        <message>
            <source>Another statement is still running; wait for it to end or press Ctrl+C: %1</source>
            <translation>另一条语句仍在运行；请等待其结束或按 Ctrl+C: %1</translation>
        </message>
        <message>
            <source>====执行历史命令==========</source>
            <translation>====执行历史命令==========</translation>
        </message>
        <message>
            <source>====历史脚本执行完成 ==========</source>
            <translation>====历史脚本执行完成 ==========</translation>
        </message>
        <message>
            <source>Syntax error: %1</source>
            <translation>语法错误: %1</translation>
        </message>
        <message>
            <source>Command execution error: %1</source>
            <translation>命令执行错误: %1</translation>
        </message>
        <message>
            <source>Unknown error occurred during command execution</source>
            <translation>执行命令时发生未知错误</translation>
        </message>
        <message>
            <source>Error at line %1: %2</source>
            <translation>第 %1 行出错: %2</translation>
        </message>
        <message>
            <source>Error in %1 (line %2): %3</source>
            <translation>%1 出错（第 %2 行）: %3</translation>
        </message>
        <message>
            <source>Elapsed time is %1 seconds.</source>
            <translation>历时 %1 秒。</translation>
        </message>
    </context>
    <context>
        <name>ConstantCommand</name>
        <message>
            <source>Mathematical constant %1</source>
            <translation>数学常数 %1</translation>
        </message>
        <message>
            <source>Usage: %1 - Mathematical constant</source>
            <translation>用法: %1 - 数学常数</translation>
        </message>
    </context>
    <context>
        <name>ConstrainedBuiltins</name>
        <message>
            <source>%1函数需要至少2个参数: %1(fun, x0, ...)</source>
            <translation>%1函数需要至少2个参数: %1(fun, x0, ...)</translation>
        </message>
        <message>
            <source>当前实现不支持semi结构</source>
            <translation>当前实现不支持semi结构</translation>
        </message>
        <message>
            <source>当前实现暂不支持nonlcon非线性约束</source>
            <translation>当前实现暂不支持nonlcon非线性约束</translation>
        </message>
        <message>
            <source>semi constraints未实现，仅执行标量优化</source>
            <translation>semi constraints未实现，仅执行标量优化</translation>
        </message>
        <message>
            <source>goal必须是向量</source>
            <translation>goal必须是向量</translation>
        </message>
        <message>
            <source>weight必须是向量</source>
            <translation>weight必须是向量</translation>
        </message>
        <message>
            <source>当前实现不支持nonlcon参数</source>
            <translation>当前实现不支持nonlcon参数</translation>
        </message>
        <message>
            <source>goal向量长度与函数输出维度不匹配</source>
            <translation>goal向量长度与函数输出维度不匹配</translation>
        </message>
        <message>
            <source>weight向量长度与函数输出维度不匹配</source>
            <translation>weight向量长度与函数输出维度不匹配</translation>
        </message>
    </context>
    <context>
        <name>ConversionBuiltins</name>
        <message>
            <source>NaN不能转换为逻辑值</source>
            <translation>NaN不能转换为逻辑值</translation>
        </message>
        <message>
            <source>xor函数需要2个参数</source>
            <translation>xor函数需要2个参数</translation>
        </message>
        <message>
            <source>矩阵维度不匹配</source>
            <translation>矩阵维度不匹配</translation>
        </message>
        <message>
            <source>逻辑异或运算错误: %1</source>
            <translation>逻辑异或运算错误: %1</translation>
        </message>
        <message>
            <source>不支持的类型转换</source>
            <translation>不支持的类型转换</translation>
        </message>
        <message>
            <source>isnan函数需要1个参数</source>
            <translation>isnan函数需要1个参数</translation>
        </message>
        <message>
            <source>isnan函数需要数值参数</source>
            <translation>isnan函数需要数值参数</translation>
        </message>
        <message>
            <source>Isnan计算错误: %1</source>
            <translation>Isnan计算错误: %1</translation>
        </message>
        <message>
            <source>isinf函数需要1个参数</source>
            <translation>isinf函数需要1个参数</translation>
        </message>
        <message>
            <source>isinf函数需要数值参数</source>
            <translation>isinf函数需要数值参数</translation>
        </message>
        <message>
            <source>Isinf计算错误: %1</source>
            <translation>Isinf计算错误: %1</translation>
        </message>
        <message>
            <source>isfinite函数需要1个参数</source>
            <translation>isfinite函数需要1个参数</translation>
        </message>
        <message>
            <source>isfinite函数需要数值参数</source>
            <translation>isfinite函数需要数值参数</translation>
        </message>
        <message>
            <source>Isfinite计算错误: %1</source>
            <translation>Isfinite计算错误: %1</translation>
        </message>
        <message>
            <source>logical函数需要1个参数</source>
            <translation>logical函数需要1个参数</translation>
        </message>
        <message>
            <source>Logical转换错误: %1</source>
            <translation>Logical转换错误: %1</translation>
        </message>
        <message>
            <source>int32函数需要1个参数</source>
            <translation>int32函数需要1个参数</translation>
        </message>
        <message>
            <source>Int32转换错误: %1</source>
            <translation>Int32转换错误: %1</translation>
        </message>
        <message>
            <source>double函数需要1个参数</source>
            <translation>double函数需要1个参数</translation>
        </message>
    </context>
    <context>
        <name>ConvolutionBuiltins</name>
        <message>
            <source>参数必须是数值标量</source>
            <translation>参数必须是数值标量</translation>
        </message>
        <message>
            <source>conv函数需要2个参数: conv(A, B)</source>
            <translation>conv函数需要2个参数: conv(A, B)</translation>
        </message>
        <message>
            <source>A必须是向量</source>
            <translation>A必须是向量</translation>
        </message>
        <message>
            <source>B必须是向量</source>
            <translation>B必须是向量</translation>
        </message>
        <message>
            <source>conv的形状参数必须是'full'、'same'或'valid'</source>
            <translation>conv的形状参数必须是'full'、'same'或'valid'</translation>
        </message>
        <message>
            <source>convmtx函数需要2个参数: convmtx(h, m)</source>
            <translation>convmtx函数需要2个参数: convmtx(h, m)</translation>
        </message>
        <message>
            <source>参数必须是数值向量</source>
            <translation>参数必须是数值向量</translation>
        </message>
        <message>
            <source>convmtx的列数参数必须是正整数</source>
            <translation>convmtx的列数参数必须是正整数</translation>
        </message>
        <message>
            <source>输入信号为空</source>
            <translation>输入信号为空</translation>
        </message>
        <message>
            <source>convmtx2函数需要3个参数: convmtx2(h, m, n)</source>
            <translation>convmtx2函数需要3个参数: convmtx2(h, m, n)</translation>
        </message>
        <message>
            <source>convmtx2的第一个参数必须是矩阵卷积核</source>
            <translation>convmtx2的第一个参数必须是矩阵卷积核</translation>
        </message>
        <message>
            <source>convmtx2的卷积核必须包含元素</source>
            <translation>convmtx2的卷积核必须包含元素</translation>
        </message>
        <message>
            <source>convmtx2的参数m必须是正整数</source>
            <translation>convmtx2的参数m必须是正整数</translation>
        </message>
        <message>
            <source>convmtx2的参数n必须是正整数</source>
            <translation>convmtx2的参数n必须是正整数</translation>
        </message>
        <message>
            <source>矩阵尺寸过大，无法分配内存</source>
            <translation>矩阵尺寸过大，无法分配内存</translation>
        </message>
        <message>
            <source>corrmtx函数需要2个参数: corrmtx(x, m)</source>
            <translation>corrmtx函数需要2个参数: corrmtx(x, m)</translation>
        </message>
        <message>
            <source>corrmtx的阶数必须是非负整数</source>
            <translation>corrmtx的阶数必须是非负整数</translation>
        </message>
        <message>
            <source>filter函数需要3个参数: filter(b, a, x)</source>
            <translation>filter函数需要3个参数: filter(b, a, x)</translation>
        </message>
        <message>
            <source>b必须是向量</source>
            <translation>b必须是向量</translation>
        </message>
        <message>
            <source>a必须是向量</source>
            <translation>a必须是向量</translation>
        </message>
        <message>
            <source>x必须是向量</source>
            <translation>x必须是向量</translation>
        </message>
        <message>
            <source>filter的系数向量不能为空</source>
            <translation>filter的系数向量不能为空</translation>
        </message>
        <message>
            <source>filter的a(1)不能为0</source>
            <translation>filter的a(1)不能为0</translation>
        </message>
        <message>
            <source>filter维度参数必须是正整数</source>
            <translation>filter维度参数必须是正整数</translation>
        </message>
        <message>
            <source>filter的初始条件长度必须是max(length(a), length(b))-1</source>
            <translation>filter的初始条件长度必须是max(length(a), length(b))-1</translation>
        </message>
        <message>
            <source>filter计算错误: %1</source>
            <translation>filter计算错误: %1</translation>
        </message>
        <message>
            <source>findpeaks函数需要至少1个参数</source>
            <translation>findpeaks函数需要至少1个参数</translation>
        </message>
        <message>
            <source>数据必须是向量</source>
            <translation>数据必须是向量</translation>
        </message>
        <message>
            <source>findpeaks不支持的选项: %1</source>
            <translation>findpeaks不支持的选项: %1</translation>
        </message>
    </context>
    <context>
        <name>CooFormat</name>
        <message>
            <source>COO line %1: malformed entry: %2</source>
            <translation>COO 第 %1 行: 条目格式错误: %2</translation>
        </message>
        <message>
            <source>COO line %1: invalid index: %2</source>
            <translation>COO 第 %1 行: 索引无效: %2</translation>
        </message>
        <message>
            <source>COO file holds no entries and no size</source>
            <translation>COO 文件既没有条目也没有尺寸</translation>
        </message>
    </context>
    <context>
        <name>CrossCommand</name>
        <message>
            <source>Compute cross product of 3D vectors</source>
            <translation>计算三维向量的叉积</translation>
        </message>
        <message>
            <source>Usage: cross [vector1] [vector2] - Compute cross product of two 3D vectors</source>
            <translation>用法: cross [向量1] [向量2] - 计算两个三维向量的叉积</translation>
        </message>
        <message>
            <source>cross product failed: %1</source>
            <translation>叉积计算失败: %1</translation>
        </message>
        <message>
            <source>Cross product requires 3D vectors</source>
            <translation>叉积需要三维向量</translation>
        </message>
    </context>
    <context>
        <name>CsrFormat</name>
        <message>
            <source>Invalid CSR format: missing dimensions</source>
            <translation>CSR 格式无效: 缺少尺寸</translation>
        </message>
        <message>
            <source>Invalid CSR format: a data line holds something that is not a number</source>
            <translation>CSR 格式无效: 数据行中含有非数值内容</translation>
        </message>
        <message>
            <source>Invalid CSR format: the pointer, index and value lines disagree with %1 rows and %2 entries</source>
            <translation>CSR 格式无效: 指针行、索引行和数值行与 %1 行、%2 个条目不一致</translation>
        </message>
        <message>
            <source>Invalid CSR format: row pointers decrease at row %1</source>
            <translation>CSR 格式无效: 行指针在第 %1 行减小</translation>
        </message>
        <message>
            <source>Invalid CSR format: column index %1 outside %2 columns</source>
            <translation>CSR 格式无效: 列索引 %1 超出 %2 列</translation>
        </message>
    </context>
    <context>
        <name>CsvreadCommand</name>
        <message>
            <source>读取CSV文件</source>
            <translation>读取CSV文件</translation>
        </message>
        <message>
            <source>csvread filename [startRow] [startCol] - 读取CSV文件</source>
            <translation>csvread filename [startRow] [startCol] - 读取CSV文件</translation>
        </message>
        <message>
            <source>csvread 需要一个文件名参数</source>
            <translation>csvread 需要一个文件名参数</translation>
        </message>
        <message>
            <source>无法读取CSV数据: </source>
            <translation>无法读取CSV数据: </translation>
        </message>
        <message>
            <source>CSV数据读取成功</source>
            <translation>CSV数据读取成功</translation>
        </message>
    </context>
    <context>
        <name>CsvwriteCommand</name>
        <message>
            <source>写入CSV文件</source>
            <translation>写入CSV文件</translation>
        </message>
        <message>
            <source>csvwrite filename [matrix_data] - 写入CSV文件</source>
            <translation>csvwrite filename [matrix_data] - 写入CSV文件</translation>
        </message>
        <message>
            <source>csvwrite 需要文件名和数据参数</source>
            <translation>csvwrite 需要文件名和数据参数</translation>
        </message>
        <message>
            <source>保存文件失败: %1</source>
            <translation>保存文件失败: %1</translation>
        </message>
        <message>
            <source>数据已写入CSV文件: %1</source>
            <translation>数据已写入CSV文件: %1</translation>
        </message>
        <message>
            <source>用法: %1</source>
            <translation>用法: %1</translation>
        </message>
        <message>
            <source>无法解析矩阵数据: %1</source>
            <translation>无法解析矩阵数据: %1</translation>
        </message>
    </context>
    <context>
        <name>CtransposeCommand</name>
        <message>
            <source>Compute matrix conjugate transpose</source>
            <translation>计算矩阵的共轭转置</translation>
        </message>
        <message>
            <source>Usage: ctranspose [matrix] - Compute matrix conjugate transpose (A')</source>
            <translation>用法: ctranspose [矩阵] - 计算矩阵的共轭转置 (A')</translation>
        </message>
        <message>
            <source>Conjugate transpose failed: %1</source>
            <translation>共轭转置失败: %1</translation>
        </message>
    </context>
    <context>
        <name>CumtrapzCommand</name>
        <message>
            <source>累计梯形积分</source>
            <translation>累计梯形积分</translation>
        </message>
        <message>
            <source>cumtrapz(Y) 或 cumtrapz(X, Y) 或 cumtrapz(..., dim) - 累计梯形积分
示例: cumtrapz([0,1,4,9,16])</source>
            <translation>cumtrapz(Y) 或 cumtrapz(X, Y) 或 cumtrapz(..., dim) - 累计梯形积分
示例: cumtrapz([0,1,4,9,16])</translation>
        </message>
        <message>
            <source>cumtrapz 需要至少一个参数</source>
            <translation>cumtrapz 需要至少一个参数</translation>
        </message>
        <message>
            <source>cumtrapz 执行失败: %1</source>
            <translation>cumtrapz 执行失败: %1</translation>
        </message>
        <message>
            <source>维度参数必须是 1 或 2</source>
            <translation>维度参数必须是 1 或 2</translation>
        </message>
        <message>
            <source>自变量长度必须与数据尺寸匹配</source>
            <translation>自变量长度必须与数据尺寸匹配</translation>
        </message>
    </context>
    <context>
        <name>CumulativeBuiltins</name>
        <message>
            <source>%1函数需要1或2个参数</source>
            <translation>%1函数需要1或2个参数</translation>
        </message>
        <message>
            <source>%1函数需要1-2个参数</source>
            <translation>%1函数需要1-2个参数</translation>
        </message>
        <message>
            <source>%1函数只支持数值和矩阵</source>
            <translation>%1函数只支持数值和矩阵</translation>
        </message>
        <message>
            <source>%1维度参数必须是数值</source>
            <translation>%1维度参数必须是数值</translation>
        </message>
        <message>
            <source>维度必须是1或2</source>
            <translation>维度必须是1或2</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1计算错误: %2</translation>
        </message>
        <message>
            <source>sort函数需要1-3个参数</source>
            <translation>sort函数需要1-3个参数</translation>
        </message>
        <message>
            <source>排序方向必须是'ascend'或'descend'</source>
            <translation>排序方向必须是'ascend'或'descend'</translation>
        </message>
        <message>
            <source>sort输入必须是数值或矩阵</source>
            <translation>sort输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>sort维度参数必须是正整数</source>
            <translation>sort维度参数必须是正整数</translation>
        </message>
        <message>
            <source>排序计算错误: %1</source>
            <translation>排序计算错误: %1</translation>
        </message>
        <message>
            <source>sortrows函数需要1或2个参数</source>
            <translation>sortrows函数需要1或2个参数</translation>
        </message>
        <message>
            <source>sortrows输入必须是数值矩阵</source>
            <translation>sortrows输入必须是数值矩阵</translation>
        </message>
        <message>
            <source>sortrows的列参数必须是不超过列数的非零整数</source>
            <translation>sortrows的列参数必须是不超过列数的非零整数</translation>
        </message>
    </context>
    <context>
        <name>DataManipulationCommand</name>
        <message>
            <source>%1错误: %2</source>
            <translation>%1错误: %2</translation>
        </message>
        <message>
            <source>参数错误</source>
            <translation>参数错误</translation>
        </message>
    </context>
    <context>
        <name>DateBuiltins</name>
        <message>
            <source>日期文本“%1”不符合格式“%2”</source>
            <translation>日期文本“%1”不符合格式“%2”</translation>
        </message>
        <message>
            <source>基准年份必须是整数</source>
            <translation>基准年份必须是整数</translation>
        </message>
        <message>
            <source>日期格式必须是非空文本</source>
            <translation>日期格式必须是非空文本</translation>
        </message>
        <message>
            <source>datestr不支持的日期格式编号</source>
            <translation>datestr不支持的日期格式编号</translation>
        </message>
        <message>
            <source>datestr的日期必须是有限的日期序号</source>
            <translation>datestr的日期必须是有限的日期序号</translation>
        </message>
    </context>
    <context>
        <name>DebugControl</name>
        <message>
            <source>Debugger</source>
            <translation>调试器</translation>
        </message>
        <message>
            <source>Open a Python file in the editor to debug it.</source>
            <translation>请在编辑器中打开一个 Python 文件再调试。</translation>
        </message>
        <message>
            <source>The debugger runs Python files; the page in front is no Python file.</source>
            <translation>调试器只运行 Python 文件；当前页面不是 Python 文件。</translation>
        </message>
        <message>
            <source>Save the Python file before debugging it.</source>
            <translation>请先保存该 Python 文件再调试。</translation>
        </message>
        <message>
            <source>The file could not be saved; debugging did not start.</source>
            <translation>文件无法保存；调试未开始。</translation>
        </message>
    </context>
    <context>
        <name>DebugPanelUi</name>
        <message>
            <source>Start</source>
            <translation>启动</translation>
        </message>
        <message>
            <source>Start debugging (F5)</source>
            <translation>开始调试 (F5)</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Stop debugging (Shift+F5)</source>
            <translation>停止调试 (Shift+F5)</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>Continue (F5)</source>
            <translation>继续执行 (F5)</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>暂停</translation>
        </message>
        <message>
            <source>Pause (Ctrl+Break)</source>
            <translation>暂停执行 (Ctrl+Break)</translation>
        </message>
        <message>
            <source>Step Over</source>
            <translation>跳过</translation>
        </message>
        <message>
            <source>Step over (F10)</source>
            <translation>单步跳过 (F10)</translation>
        </message>
        <message>
            <source>Step Into</source>
            <translation>进入</translation>
        </message>
        <message>
            <source>Step into (F11)</source>
            <translation>单步进入 (F11)</translation>
        </message>
        <message>
            <source>Step Out</source>
            <translation>跳出</translation>
        </message>
        <message>
            <source>Step out (Shift+F11)</source>
            <translation>单步跳出 (Shift+F11)</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>重启</translation>
        </message>
        <message>
            <source>Restart debugging (Ctrl+Shift+F5)</source>
            <translation>重新开始调试 (Ctrl+Shift+F5)</translation>
        </message>
        <message>
            <source>Variables</source>
            <translation>变量</translation>
        </message>
        <message>
            <source>Call Stack</source>
            <translation>调用栈</translation>
        </message>
        <message>
            <source>Breakpoints</source>
            <translation>断点</translation>
        </message>
        <message>
            <source>Evaluate</source>
            <translation>求值</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>输出</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>值</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Scope</source>
            <translation>作用域</translation>
        </message>
        <message>
            <source>Watch Expressions</source>
            <translation>监视表达式</translation>
        </message>
        <message>
            <source>Expression to watch...</source>
            <translation>输入要监视的表达式...</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Remove All</source>
            <translation>全部移除</translation>
        </message>
        <message>
            <source>Enable/Disable</source>
            <translation>启用/禁用</translation>
        </message>
        <message>
            <source>Expression to evaluate...</source>
            <translation>输入要求值的表达式...</translation>
        </message>
        <message>
            <source>History:</source>
            <translation>历史记录:</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>结果:</translation>
        </message>
        <message>
            <source>Errors</source>
            <translation>错误</translation>
        </message>
    </context>
    <context>
        <name>DecompositionBuiltins</name>
        <message>
            <source>svd的第二个参数应为 0 或 'econ'</source>
            <translation>svd的第二个参数应为 0 或 'econ'</translation>
        </message>
        <message>
            <source>chol的第二个参数应为 'lower' 或 'upper'</source>
            <translation>chol的第二个参数应为 'lower' 或 'upper'</translation>
        </message>
        <message>
            <source>Cholesky分解需要方阵</source>
            <translation>Cholesky分解需要方阵</translation>
        </message>
        <message>
            <source>Cholesky分解失败，矩阵不是正定的</source>
            <translation>Cholesky分解失败，矩阵不是正定的</translation>
        </message>
        <message>
            <source>lu函数需要1个参数</source>
            <translation>lu函数需要1个参数</translation>
        </message>
        <message>
            <source>lu的第二个参数应为 'vector' 或 'matrix'</source>
            <translation>lu的第二个参数应为 'vector' 或 'matrix'</translation>
        </message>
        <message>
            <source>lu函数需要矩阵参数</source>
            <translation>lu函数需要矩阵参数</translation>
        </message>
        <message>
            <source>LU分解需要方阵</source>
            <translation>LU分解需要方阵</translation>
        </message>
        <message>
            <source>LU分解失败</source>
            <translation>LU分解失败</translation>
        </message>
        <message>
            <source>qr函数需要1个参数</source>
            <translation>qr函数需要1个参数</translation>
        </message>
        <message>
            <source>qr的第二个参数应为 0 或 'econ'</source>
            <translation>qr的第二个参数应为 0 或 'econ'</translation>
        </message>
        <message>
            <source>qr函数需要矩阵参数</source>
            <translation>qr函数需要矩阵参数</translation>
        </message>
        <message>
            <source>QR分解失败</source>
            <translation>QR分解失败</translation>
        </message>
        <message>
            <source>SVD分解失败</source>
            <translation>SVD分解失败</translation>
        </message>
        <message>
            <source>Hessenberg分解失败</source>
            <translation>Hessenberg分解失败</translation>
        </message>
        <message>
            <source>hess函数需要1个或2个参数</source>
            <translation>hess函数需要1个或2个参数</translation>
        </message>
        <message>
            <source>hess第二个参数应为 'balance' 或 'nobalance'</source>
            <translation>hess第二个参数应为 'balance' 或 'nobalance'</translation>
        </message>
        <message>
            <source>hess函数需要矩阵参数</source>
            <translation>hess函数需要矩阵参数</translation>
        </message>
        <message>
            <source>hess函数需要方阵</source>
            <translation>hess函数需要方阵</translation>
        </message>
        <message>
            <source>eigs函数需要1或2个参数</source>
            <translation>eigs函数需要1或2个参数</translation>
        </message>
        <message>
            <source>eigs函数需要矩阵参数</source>
            <translation>eigs函数需要矩阵参数</translation>
        </message>
        <message>
            <source>eigs函数需要方阵</source>
            <translation>eigs函数需要方阵</translation>
        </message>
        <message>
            <source>警告: 特征值含复数，存储值只保留实部</source>
            <translation>警告: 特征值含复数，存储值只保留实部</translation>
        </message>
        <message>
            <source>ldl函数需要方阵</source>
            <translation>ldl函数需要方阵</translation>
        </message>
        <message>
            <source>schur函数需要方阵</source>
            <translation>schur函数需要方阵</translation>
        </message>
        <message>
            <source>Schur分解未收敛</source>
            <translation>Schur分解未收敛</translation>
        </message>
        <message>
            <source>svds函数需要1或2个参数</source>
            <translation>svds函数需要1或2个参数</translation>
        </message>
        <message>
            <source>svds函数需要矩阵参数</source>
            <translation>svds函数需要矩阵参数</translation>
        </message>
        <message>
            <source>LDL分解失败（矩阵必须是对称的）</source>
            <translation>LDL分解失败（矩阵必须是对称的）</translation>
        </message>
        <message>
            <source>chol函数需要1个参数</source>
            <translation>chol函数需要1个参数</translation>
        </message>
        <message>
            <source>chol函数需要矩阵参数</source>
            <translation>chol函数需要矩阵参数</translation>
        </message>
        <message>
            <source>svd函数需要1个参数</source>
            <translation>svd函数需要1个参数</translation>
        </message>
        <message>
            <source>svd函数需要矩阵参数</source>
            <translation>svd函数需要矩阵参数</translation>
        </message>
        <message>
            <source>%1的k必须是正整数</source>
            <translation>%1的k必须是正整数</translation>
        </message>
        <message>
            <source>ldl函数需要1个参数</source>
            <translation>ldl函数需要1个参数</translation>
        </message>
        <message>
            <source>ldl函数需要矩阵参数</source>
            <translation>ldl函数需要矩阵参数</translation>
        </message>
        <message>
            <source>schur函数需要1个参数</source>
            <translation>schur函数需要1个参数</translation>
        </message>
        <message>
            <source>schur函数需要矩阵参数</source>
            <translation>schur函数需要矩阵参数</translation>
        </message>
    </context>
    <context>
        <name>DeconvCommand</name>
        <message>
            <source>多项式反卷积</source>
            <translation>多项式反卷积</translation>
        </message>
        <message>
            <source>用法: deconv(b, a)
  b: 被除多项式系数 (降幂)
  a: 除式多项式系数 (降幂)</source>
            <translation>用法: deconv(b, a)
  b: 被除多项式系数 (降幂)
  a: 除式多项式系数 (降幂)</translation>
        </message>
        <message>
            <source>deconv 执行失败: %1</source>
            <translation>deconv 执行失败: %1</translation>
        </message>
        <message>
            <source>除式不能为零</source>
            <translation>除式不能为零</translation>
        </message>
    </context>
    <context>
        <name>DeletefileCommand</name>
        <message>
            <source>删除文件</source>
            <translation>删除文件</translation>
        </message>
        <message>
            <source>用法: deletefile('filename')
  删除文件
  filename: 要删除的文件路径
  注意: 此操作不可恢复！
  示例: deletefile('temp.txt')
        deletefile('old_data.mat')</source>
            <translation>用法: deletefile('filename')
  删除文件
  filename: 要删除的文件路径
  注意: 此操作不可恢复！
  示例: deletefile('temp.txt')
        deletefile('old_data.mat')</translation>
        </message>
        <message>
            <source>文件不存在: %1</source>
            <translation>文件不存在: %1</translation>
        </message>
        <message>
            <source>无法删除文件: %1</source>
            <translation>无法删除文件: %1</translation>
        </message>
        <message>
            <source>文件已删除: %1</source>
            <translation>文件已删除: %1</translation>
        </message>
    </context>
    <context>
        <name>DelimitedText</name>
        <message>
            <source>第 %1 行的字段 '%2' 不是数字</source>
            <translation>第 %1 行的字段 '%2' 不是数字</translation>
        </message>
        <message>
            <source>文件中没有有效数据</source>
            <translation>文件中没有有效数据</translation>
        </message>
        <message>
            <source>内存不足，无法读取文件: %1</source>
            <translation>内存不足，无法读取文件: %1</translation>
        </message>
    </context>
    <context>
        <name>Derivatives</name>
        <message>
            <source>函数有%1个值、%2个未知数：雅可比矩阵超出%3个元素的上限</source>
            <translation>函数有%1个值、%2个未知数：雅可比矩阵超出%3个元素的上限</translation>
        </message>
    </context>
    <context>
        <name>DeterminantCommand</name>
        <message>
            <source>Compute matrix determinant</source>
            <translation>计算矩阵的行列式</translation>
        </message>
        <message>
            <source>Usage: det [matrix] - Compute matrix determinant</source>
            <translation>用法: det [矩阵] - 计算矩阵的行列式</translation>
        </message>
        <message>
            <source>Determinant failed: %1</source>
            <translation>行列式计算失败: %1</translation>
        </message>
        <message>
            <source>Matrix must be square for determinant</source>
            <translation>计算行列式的矩阵必须是方阵</translation>
        </message>
    </context>
    <context>
        <name>DiagCommand</name>
        <message>
            <source>Create diagonal matrix or extract diagonal</source>
            <translation>创建对角矩阵或提取对角线</translation>
        </message>
        <message>
            <source>Usage: diag([v1,v2,...,vn]) - Create diagonal matrix with given values (MATLAB format)</source>
            <translation>用法: diag([v1,v2,...,vn]) - 用给定的值创建对角矩阵 (MATLAB 格式)</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>参数无效</translation>
        </message>
        <message>
            <source>Arguments must be numeric</source>
            <translation>参数必须是数值</translation>
        </message>
        <message>
            <source>Failed to create diagonal matrix: %1</source>
            <translation>创建对角矩阵失败: %1</translation>
        </message>
    </context>
    <context>
        <name>DiffCommand</name>
        <message>
            <source>diff 需要至少一个表达式参数</source>
            <translation>diff 需要至少一个表达式参数</translation>
        </message>
    </context>
    <context>
        <name>DifferenceBuiltins</name>
        <message>
            <source>%1的第一个参数必须是矩阵或标量</source>
            <translation>%1的第一个参数必须是矩阵或标量</translation>
        </message>
        <message>
            <source>%1的第二个参数必须是正数</source>
            <translation>%1的第二个参数必须是正数</translation>
        </message>
        <message>
            <source>%1的第三个参数必须是正数</source>
            <translation>%1的第三个参数必须是正数</translation>
        </message>
        <message>
            <source>diff函数需要1-3个参数: diff(X, [n], [dim])</source>
            <translation>diff函数需要1-3个参数: diff(X, [n], [dim])</translation>
        </message>
        <message>
            <source>diff输入必须是数值或矩阵</source>
            <translation>diff输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>差分阶数必须是非负整数</source>
            <translation>差分阶数必须是非负整数</translation>
        </message>
        <message>
            <source>维度必须是1或2</source>
            <translation>维度必须是1或2</translation>
        </message>
        <message>
            <source>diff计算错误: %1</source>
            <translation>diff计算错误: %1</translation>
        </message>
        <message>
            <source>gradient函数需要1-3个参数</source>
            <translation>gradient函数需要1-3个参数</translation>
        </message>
        <message>
            <source>gradient输入必须是数值或矩阵</source>
            <translation>gradient输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>gradient的间距参数必须是正数或与数据等长的坐标向量</source>
            <translation>gradient的间距参数必须是正数或与数据等长的坐标向量</translation>
        </message>
        <message>
            <source>gradient计算错误: %1</source>
            <translation>gradient计算错误: %1</translation>
        </message>
        <message>
            <source>del2函数需要1-3个参数</source>
            <translation>del2函数需要1-3个参数</translation>
        </message>
        <message>
            <source>laplacian函数需要1-3个参数</source>
            <translation>laplacian函数需要1-3个参数</translation>
        </message>
        <message>
            <source>curl函数需要至少两个分量</source>
            <translation>curl函数需要至少两个分量</translation>
        </message>
        <message>
            <source>divergence函数需要至少两个分量</source>
            <translation>divergence函数需要至少两个分量</translation>
        </message>
        <message>
            <source>curl的分量必须为矩阵</source>
            <translation>curl的分量必须为矩阵</translation>
        </message>
        <message>
            <source>divergence的分量必须为矩阵</source>
            <translation>divergence的分量必须为矩阵</translation>
        </message>
        <message>
            <source>curl的所有分量尺寸必须一致</source>
            <translation>curl的所有分量尺寸必须一致</translation>
        </message>
        <message>
            <source>divergence的所有分量尺寸必须一致</source>
            <translation>divergence的所有分量尺寸必须一致</translation>
        </message>
        <message>
            <source>curl最多支持两个间距参数</source>
            <translation>curl最多支持两个间距参数</translation>
        </message>
        <message>
            <source>divergence最多支持两个间距参数</source>
            <translation>divergence最多支持两个间距参数</translation>
        </message>
        <message>
            <source>间距参数必须为正数</source>
            <translation>间距参数必须为正数</translation>
        </message>
        <message>
            <source>当前仅支持二维curl计算</source>
            <translation>当前仅支持二维curl计算</translation>
        </message>
        <message>
            <source>当前仅支持二维散度计算</source>
            <translation>当前仅支持二维散度计算</translation>
        </message>
    </context>
    <context>
        <name>DirCommand</name>
        <message>
            <source>列出目录内容</source>
            <translation>列出目录内容</translation>
        </message>
        <message>
            <source>dir [path] - 列出目录内容</source>
            <translation>dir [path] - 列出目录内容</translation>
        </message>
        <message>
            <source>目录为空或无法访问</source>
            <translation>目录为空或无法访问</translation>
        </message>
        <message>
            <source>目录内容 (%1):</source>
            <translation>目录内容 (%1):</translation>
        </message>
        <message>
            <source>[DIR]  %1</source>
            <translation>[目录] %1</translation>
        </message>
        <message>
            <source>[FILE] %1 (%2 bytes)</source>
            <translation>[文件] %1（%2 字节）</translation>
        </message>
    </context>
    <context>
        <name>DispCommand</name>
        <message>
            <source>Display variable or expression value</source>
            <translation>显示变量或表达式的值</translation>
        </message>
        <message>
            <source>Display Variable or Text
━━━━━━━━━━━━━━━━━━━━━━━

SYNTAX:
  disp &lt;variable&gt;                - Display variable value
  disp 'text'                    - Display text string
  disp "text"                    - Display text string

DESCRIPTION:
  Display the value of a variable or a text message
  to the console output.

EXAMPLES:
  disp x                         - Show value of variable x
  disp A                         - Display matrix A
  disp 'Hello World'             - Print text message
  disp "Result calculated"       - Print with double quotes

BEHAVIOR:
  Variables:  Displays formatted value from workspace
  Strings:    Displays text without quotes
  Matrices:   Displays in formatted matrix layout

SEE ALSO:
  print, fprintf, sprintf
</source>
            <translation>显示变量或文本
━━━━━━━━━━━━━━━━━━━━━━━

语法:
  disp &lt;变量&gt;                    - 显示变量的值
  disp '文本'                    - 显示文本
  disp "文本"                    - 显示文本

说明:
  在命令窗口中显示变量的值或一段文本。

示例:
  disp x                         - 显示变量 x 的值
  disp A                         - 显示矩阵 A
  disp 'Hello World'             - 显示一段文本
  disp "Result calculated"       - 用双引号给出文本

行为:
  变量:  显示工作空间中变量的格式化值
  文本:  显示文本本身，不带引号
  矩阵:  按矩阵格式逐行显示

另见:
  print, fprintf, sprintf
</translation>
        </message>
        <message>
            <source>Error: disp requires one argument</source>
            <translation>错误: disp 需要一个参数</translation>
        </message>
        <message>
            <source>Usage: disp variable or disp 'text'</source>
            <translation>用法: disp 变量 或 disp 'text'</translation>
        </message>
        <message>
            <source>未定义的变量: %1</source>
            <translation>未定义的变量: %1</translation>
        </message>
        <message>
            <source>错误: %1</source>
            <translation>错误: %1</translation>
        </message>
        <message>
            <source>&lt;unsupported type: %1&gt;</source>
            <translation>&lt;不支持的类型: %1&gt;</translation>
        </message>
    </context>
    <context>
        <name>DistributionBuiltins</name>
        <message>
            <source>normalize函数需要1或2个参数</source>
            <translation>normalize函数需要1或2个参数</translation>
        </message>
        <message>
            <source>normalize函数需要数值参数</source>
            <translation>normalize函数需要数值参数</translation>
        </message>
        <message>
            <source>normalize函数的第二个参数必须是1或2</source>
            <translation>normalize函数的第二个参数必须是1或2</translation>
        </message>
        <message>
            <source>%1函数需要2个参数: %1(X, p)</source>
            <translation>%1函数需要2个参数: %1(X, p)</translation>
        </message>
        <message>
            <source>%1输入必须是数值或矩阵</source>
            <translation>%1输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>%1维度参数必须是正整数</source>
            <translation>%1维度参数必须是正整数</translation>
        </message>
        <message>
            <source>%1的两个输入元素个数必须相同</source>
            <translation>%1的两个输入元素个数必须相同</translation>
        </message>
        <message>
            <source>分位数p必须在[0,1]范围内</source>
            <translation>分位数p必须在[0,1]范围内</translation>
        </message>
        <message>
            <source>百分位数p必须在[0,100]范围内</source>
            <translation>百分位数p必须在[0,100]范围内</translation>
        </message>
        <message>
            <source>hist函数需要1-2个参数</source>
            <translation>hist函数需要1-2个参数</translation>
        </message>
        <message>
            <source>hist输入必须是数值或矩阵</source>
            <translation>hist输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>区间数必须是正整数</source>
            <translation>区间数必须是正整数</translation>
        </message>
        <message>
            <source>数据为空</source>
            <translation>数据为空</translation>
        </message>
        <message>
            <source>histcounts函数需要1或2个参数: histcounts(X, [nbins或edges])</source>
            <translation>histcounts函数需要1或2个参数: histcounts(X, [nbins或edges])</translation>
        </message>
        <message>
            <source>histcounts输入必须是数值或矩阵</source>
            <translation>histcounts输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>histcounts的第二个参数必须是正整数区间数或递增的边界向量</source>
            <translation>histcounts的第二个参数必须是正整数区间数或递增的边界向量</translation>
        </message>
        <message>
            <source>corrcoef函数需要1-2个参数</source>
            <translation>corrcoef函数需要1-2个参数</translation>
        </message>
        <message>
            <source>corrcoef计算错误: %1</source>
            <translation>corrcoef计算错误: %1</translation>
        </message>
        <message>
            <source>cov函数需要1-2个参数</source>
            <translation>cov函数需要1-2个参数</translation>
        </message>
        <message>
            <source>cov计算错误: %1</source>
            <translation>cov计算错误: %1</translation>
        </message>
        <message>
            <source>normalize不支持的方法: %1</source>
            <translation>normalize不支持的方法: %1</translation>
        </message>
        <message>
            <source>Normalize计算错误: %1</source>
            <translation>Normalize计算错误: %1</translation>
        </message>
        <message>
            <source>rescale函数需要1到3个参数: rescale(A, [l, u])</source>
            <translation>rescale函数需要1到3个参数: rescale(A, [l, u])</translation>
        </message>
        <message>
            <source>rescale输入必须是数值或矩阵</source>
            <translation>rescale输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>rescale的范围参数必须是数值或包含两个元素的数组</source>
            <translation>rescale的范围参数必须是数值或包含两个元素的数组</translation>
        </message>
        <message>
            <source>rescale的范围参数需要至少两个数值</source>
            <translation>rescale的范围参数需要至少两个数值</translation>
        </message>
    </context>
    <context>
        <name>DlmreadCommand</name>
        <message>
            <source>读取分隔符文件</source>
            <translation>读取分隔符文件</translation>
        </message>
        <message>
            <source>dlmread filename [delimiter] - 读取分隔符文件</source>
            <translation>dlmread filename [delimiter] - 读取分隔符文件</translation>
        </message>
        <message>
            <source>dlmread 需要一个文件名参数</source>
            <translation>dlmread 需要一个文件名参数</translation>
        </message>
        <message>
            <source>无效的分隔符: %1</source>
            <translation>无效的分隔符: %1</translation>
        </message>
        <message>
            <source>数据读取成功</source>
            <translation>数据读取成功</translation>
        </message>
    </context>
    <context>
        <name>DotCommand</name>
        <message>
            <source>Compute dot product of vectors</source>
            <translation>计算向量的点积</translation>
        </message>
        <message>
            <source>Usage: dot [vector1] [vector2] - Compute dot product of two vectors</source>
            <translation>用法: dot [向量1] [向量2] - 计算两个向量的点积</translation>
        </message>
        <message>
            <source>dot product failed: %1</source>
            <translation>点积计算失败: %1</translation>
        </message>
        <message>
            <source>Vectors must have the same length for dot product</source>
            <translation>计算点积的向量长度必须相同</translation>
        </message>
    </context>
    <context>
        <name>EditorTabsController</name>
        <message>
            <source>Line: %1, Col: %2</source>
            <translation>行: %1, 列: %2</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>打开文件</translation>
        </message>
        <message>
            <source>MATLAB Scripts (*.m);;Python Files (*.py);;Text Files (*.txt);;All Files (*.*)</source>
            <translation>MATLAB脚本 (*.m);;Python文件 (*.py);;文本文件 (*.txt);;所有文件 (*.*)</translation>
        </message>
        <message>
            <source>Open MATLAB Script</source>
            <translation>打开 MATLAB 脚本</translation>
        </message>
        <message>
            <source>MATLAB Scripts (*.m *.lm);;All Files (*.*)</source>
            <translation>MATLAB脚本 (*.m *.lm);;所有文件 (*.*)</translation>
        </message>
        <message>
            <source>Cannot save file: </source>
            <translation>无法保存文件: </translation>
        </message>
        <message>
            <source>File saved</source>
            <translation>文件已保存</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>另存为</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>未保存的更改</translation>
        </message>
        <message>
            <source>"%1" has unsaved changes. Save them before closing?</source>
            <translation>“%1”有未保存的更改。关闭前保存吗？</translation>
        </message>
        <message numerus="yes">
            <source>%n editor page(s) have unsaved changes. Save them before closing?</source>
            <translation>
                <numerusform>%n 个编辑页有未保存的更改。关闭前保存吗？</numerusform>
            </translation>
        </message>
        <message>
            <source>No active editor</source>
            <translation>没有活动的编辑器</translation>
        </message>
        <message>
            <source>The file is empty; nothing to run</source>
            <translation>文件为空，无法执行</translation>
        </message>
        <message>
            <source>No code selected; nothing to run</source>
            <translation>没有选中代码，无法执行</translation>
        </message>
        <message>
            <source>Python executor not available</source>
            <translation>Python执行器不可用</translation>
        </message>
        <message>
            <source>script</source>
            <translation>脚本</translation>
        </message>
        <message>
            <source>Unsupported language mode: %1</source>
            <translation>不支持的语言模式: %1</translation>
        </message>
        <message>
            <source>Code Editor</source>
            <translation>代码编辑器</translation>
        </message>
        <message>
            <source>Welcome</source>
            <translation>欢迎</translation>
        </message>
        <message>
            <source>MATLAB Scripts (*.m)</source>
            <translation>MATLAB脚本 (*.m)</translation>
        </message>
        <message>
            <source>Python Files (*.py)</source>
            <translation>Python文件 (*.py)</translation>
        </message>
        <message>
            <source>Text Files (*.txt)</source>
            <translation>文本文件 (*.txt)</translation>
        </message>
        <message>
            <source>C++ Files (*.cpp)</source>
            <translation>C++文件 (*.cpp)</translation>
        </message>
        <message>
            <source>Header Files (*.h)</source>
            <translation>头文件 (*.h)</translation>
        </message>
        <message>
            <source>All Files (*.*)</source>
            <translation>所有文件 (*.*)</translation>
        </message>
        <message>
            <source>%1 has unsaved changes. Save them before closing?</source>
            <translation>%1 有未保存的更改。关闭前保存吗？</translation>
        </message>
        <message>
            <source>These pages have unsaved changes: %1. Save them before closing?</source>
            <translation>以下页面有未保存的更改：%1。关闭前保存吗？</translation>
        </message>
    </context>
    <context>
        <name>EigCommand</name>
        <message>
            <source>上次计算结果</source>
            <translation>上次计算结果</translation>
        </message>
        <message>
            <source>Compute eigenvalues and eigenvectors</source>
            <translation>计算特征值和特征向量</translation>
        </message>
        <message>
            <source>Usage: eig [matrix] - Compute eigenvalues of square matrix</source>
            <translation>用法: eig [矩阵] - 计算方阵的特征值</translation>
        </message>
        <message>
            <source>Eigenvalue computation failed: %1</source>
            <translation>特征值计算失败: %1</translation>
        </message>
        <message>
            <source>Matrix must be square for eigenvalue computation</source>
            <translation>计算特征值要求矩阵为方阵</translation>
        </message>
    </context>
    <context>
        <name>EigsCommand</name>
        <message>
            <source>部分特征值</source>
            <translation>部分特征值</translation>
        </message>
        <message>
            <source>用法: eigs(A [, k])
  A: 方阵
  k: 可选，返回特征值数量（默认最多6个）
  结果: ans(:,1) 为实部，ans(:,2) 为虚部</source>
            <translation>用法: eigs(A [, k])
  A: 方阵
  k: 可选，返回特征值数量（默认最多6个）
  结果: ans(:,1) 为实部，ans(:,2) 为虚部</translation>
        </message>
        <message>
            <source>eigs 计算失败: %1</source>
            <translation>eigs 计算失败: %1</translation>
        </message>
        <message>
            <source>矩阵必须为方阵</source>
            <translation>矩阵必须为方阵</translation>
        </message>
        <message>
            <source>输入矩阵不能为空</source>
            <translation>输入矩阵不能为空</translation>
        </message>
        <message>
            <source>结果: 列1为实部，列2为虚部</source>
            <translation>结果: 列1为实部，列2为虚部</translation>
        </message>
    </context>
    <context>
        <name>ElementaryBinaryBuiltins</name>
        <message>
            <source>矩阵维度不匹配</source>
            <translation>矩阵维度不匹配</translation>
        </message>
        <message>
            <source>realpow参数解析失败</source>
            <translation>realpow参数解析失败</translation>
        </message>
        <message>
            <source>mod函数需要2个参数</source>
            <translation>mod函数需要2个参数</translation>
        </message>
        <message>
            <source>mod函数需要数值参数</source>
            <translation>mod函数需要数值参数</translation>
        </message>
        <message>
            <source>Mod计算错误: %1</source>
            <translation>Mod计算错误: %1</translation>
        </message>
        <message>
            <source>rem函数需要2个参数</source>
            <translation>rem函数需要2个参数</translation>
        </message>
        <message>
            <source>rem函数需要数值参数</source>
            <translation>rem函数需要数值参数</translation>
        </message>
        <message>
            <source>Rem计算错误: %1</source>
            <translation>Rem计算错误: %1</translation>
        </message>
        <message>
            <source>atan2函数需要2个参数</source>
            <translation>atan2函数需要2个参数</translation>
        </message>
        <message>
            <source>atan2参数必须是数值</source>
            <translation>atan2参数必须是数值</translation>
        </message>
        <message>
            <source>atan2计算错误: %1</source>
            <translation>atan2计算错误: %1</translation>
        </message>
        <message>
            <source>power函数需要2个参数: power(base, exponent)</source>
            <translation>power函数需要2个参数: power(base, exponent)</translation>
        </message>
        <message>
            <source>power函数需要数值参数</source>
            <translation>power函数需要数值参数</translation>
        </message>
        <message>
            <source>幂运算计算错误: 结果为复数矩阵</source>
            <translation>幂运算计算错误: 结果为复数矩阵</translation>
        </message>
        <message>
            <source>幂运算计算错误: %1</source>
            <translation>幂运算计算错误: %1</translation>
        </message>
        <message>
            <source>realpow函数需要两个参数</source>
            <translation>realpow函数需要两个参数</translation>
        </message>
        <message>
            <source>realpow函数参数类型不支持</source>
            <translation>realpow函数参数类型不支持</translation>
        </message>
        <message>
            <source>realpow: 负数不能进行实数幂运算</source>
            <translation>realpow: 负数不能进行实数幂运算</translation>
        </message>
        <message>
            <source>Realpow计算错误: %1</source>
            <translation>Realpow计算错误: %1</translation>
        </message>
        <message>
            <source>nthroot函数需要2个参数: nthroot(X, N)</source>
            <translation>nthroot函数需要2个参数: nthroot(X, N)</translation>
        </message>
        <message>
            <source>nthroot函数需要数值参数</source>
            <translation>nthroot函数需要数值参数</translation>
        </message>
        <message>
            <source>偶数根不支持负数</source>
            <translation>偶数根不支持负数</translation>
        </message>
        <message>
            <source>nthroot计算错误: %1</source>
            <translation>nthroot计算错误: %1</translation>
        </message>
        <message>
            <source>hypot函数需要2个参数</source>
            <translation>hypot函数需要2个参数</translation>
        </message>
        <message>
            <source>hypot函数需要数值参数</source>
            <translation>hypot函数需要数值参数</translation>
        </message>
        <message>
            <source>hypot计算错误: %1</source>
            <translation>hypot计算错误: %1</translation>
        </message>
        <message>
            <source>complex函数需要1或2个参数: complex(a) 或 complex(a, b)</source>
            <translation>complex函数需要1或2个参数: complex(a) 或 complex(a, b)</translation>
        </message>
        <message>
            <source>complex函数的实部和虚部必须是实数</source>
            <translation>complex函数的实部和虚部必须是实数</translation>
        </message>
        <message>
            <source>complex计算错误: %1</source>
            <translation>complex计算错误: %1</translation>
        </message>
        <message>
            <source>complex: 实部和虚部的大小必须相同，或其中一个是标量（%1x%2 与 %3x%4）</source>
            <translation>complex: 实部和虚部的大小必须相同，或其中一个是标量（%1x%2 与 %3x%4）</translation>
        </message>
    </context>
    <context>
        <name>ElementaryBuiltins</name>
        <message>
            <source>abs函数需要1个参数</source>
            <translation>abs函数需要1个参数</translation>
        </message>
        <message>
            <source>abs函数需要数值参数</source>
            <translation>abs函数需要数值参数</translation>
        </message>
        <message>
            <source>Abs计算错误: %1</source>
            <translation>Abs计算错误: %1</translation>
        </message>
        <message>
            <source>ceil函数需要1个参数</source>
            <translation>ceil函数需要1个参数</translation>
        </message>
        <message>
            <source>ceil函数需要数值参数</source>
            <translation>ceil函数需要数值参数</translation>
        </message>
        <message>
            <source>Ceil计算错误: %1</source>
            <translation>Ceil计算错误: %1</translation>
        </message>
        <message>
            <source>cos函数需要1个参数</source>
            <translation>cos函数需要1个参数</translation>
        </message>
        <message>
            <source>cos函数需要数值参数</source>
            <translation>cos函数需要数值参数</translation>
        </message>
        <message>
            <source>Cos计算错误: %1</source>
            <translation>Cos计算错误: %1</translation>
        </message>
        <message>
            <source>exp函数需要1个参数</source>
            <translation>exp函数需要1个参数</translation>
        </message>
        <message>
            <source>exp函数需要数值参数</source>
            <translation>exp函数需要数值参数</translation>
        </message>
        <message>
            <source>Exp计算错误: %1</source>
            <translation>Exp计算错误: %1</translation>
        </message>
        <message>
            <source>fix函数需要1个参数</source>
            <translation>fix函数需要1个参数</translation>
        </message>
        <message>
            <source>fix函数需要数值参数</source>
            <translation>fix函数需要数值参数</translation>
        </message>
        <message>
            <source>Fix计算错误: %1</source>
            <translation>Fix计算错误: %1</translation>
        </message>
        <message>
            <source>floor函数需要1个参数</source>
            <translation>floor函数需要1个参数</translation>
        </message>
        <message>
            <source>floor函数需要数值参数</source>
            <translation>floor函数需要数值参数</translation>
        </message>
        <message>
            <source>Floor计算错误: %1</source>
            <translation>Floor计算错误: %1</translation>
        </message>
        <message>
            <source>round函数需要1个参数</source>
            <translation>round函数需要1个参数</translation>
        </message>
        <message>
            <source>round函数需要数值参数</source>
            <translation>round函数需要数值参数</translation>
        </message>
        <message>
            <source>Round计算错误: %1</source>
            <translation>Round计算错误: %1</translation>
        </message>
        <message>
            <source>sign函数需要1个参数</source>
            <translation>sign函数需要1个参数</translation>
        </message>
        <message>
            <source>sign函数需要数值参数</source>
            <translation>sign函数需要数值参数</translation>
        </message>
        <message>
            <source>Sign计算错误: %1</source>
            <translation>Sign计算错误: %1</translation>
        </message>
        <message>
            <source>sin函数需要1个参数</source>
            <translation>sin函数需要1个参数</translation>
        </message>
        <message>
            <source>sin函数需要数值参数</source>
            <translation>sin函数需要数值参数</translation>
        </message>
        <message>
            <source>Sin计算错误: %1</source>
            <translation>Sin计算错误: %1</translation>
        </message>
        <message>
            <source>tan函数需要1个参数</source>
            <translation>tan函数需要1个参数</translation>
        </message>
        <message>
            <source>tan函数需要数值参数</source>
            <translation>tan函数需要数值参数</translation>
        </message>
        <message>
            <source>Tan计算错误: %1</source>
            <translation>Tan计算错误: %1</translation>
        </message>
        <message>
            <source>log函数需要1个参数</source>
            <translation>log函数需要1个参数</translation>
        </message>
        <message>
            <source>log函数需要数值参数</source>
            <translation>log函数需要数值参数</translation>
        </message>
        <message>
            <source>log函数参数必须为正数</source>
            <translation>log函数参数必须为正数</translation>
        </message>
        <message>
            <source>Log计算错误: %1</source>
            <translation>Log计算错误: %1</translation>
        </message>
        <message>
            <source>log10函数需要1个参数</source>
            <translation>log10函数需要1个参数</translation>
        </message>
        <message>
            <source>log10函数需要数值参数</source>
            <translation>log10函数需要数值参数</translation>
        </message>
        <message>
            <source>log10函数参数必须为正数</source>
            <translation>log10函数参数必须为正数</translation>
        </message>
        <message>
            <source>Log10计算错误: %1</source>
            <translation>Log10计算错误: %1</translation>
        </message>
        <message>
            <source>log2函数需要1个参数</source>
            <translation>log2函数需要1个参数</translation>
        </message>
        <message>
            <source>log2函数需要数值参数</source>
            <translation>log2函数需要数值参数</translation>
        </message>
        <message>
            <source>log2函数参数必须为正数</source>
            <translation>log2函数参数必须为正数</translation>
        </message>
        <message>
            <source>Log2计算错误: %1</source>
            <translation>Log2计算错误: %1</translation>
        </message>
        <message>
            <source>sqrt函数需要1个参数</source>
            <translation>sqrt函数需要1个参数</translation>
        </message>
        <message>
            <source>sqrt函数需要数值参数</source>
            <translation>sqrt函数需要数值参数</translation>
        </message>
        <message>
            <source>sqrt函数参数不能为负数</source>
            <translation>sqrt函数参数不能为负数</translation>
        </message>
        <message>
            <source>Sqrt计算错误: %1</source>
            <translation>Sqrt计算错误: %1</translation>
        </message>
        <message>
            <source>log1p函数需要1个参数</source>
            <translation>log1p函数需要1个参数</translation>
        </message>
        <message>
            <source>log1p函数需要数值参数</source>
            <translation>log1p函数需要数值参数</translation>
        </message>
        <message>
            <source>log1p函数输入必须大于-1</source>
            <translation>log1p函数输入必须大于-1</translation>
        </message>
        <message>
            <source>Log1p计算错误: %1</source>
            <translation>Log1p计算错误: %1</translation>
        </message>
        <message>
            <source>reallog函数需要1个参数</source>
            <translation>reallog函数需要1个参数</translation>
        </message>
        <message>
            <source>reallog函数需要数值参数</source>
            <translation>reallog函数需要数值参数</translation>
        </message>
        <message>
            <source>reallog函数输入必须为正数</source>
            <translation>reallog函数输入必须为正数</translation>
        </message>
        <message>
            <source>Reallog计算错误: %1</source>
            <translation>Reallog计算错误: %1</translation>
        </message>
        <message>
            <source>realsqrt函数需要1个参数</source>
            <translation>realsqrt函数需要1个参数</translation>
        </message>
        <message>
            <source>realsqrt函数需要数值参数</source>
            <translation>realsqrt函数需要数值参数</translation>
        </message>
        <message>
            <source>realsqrt不支持负数</source>
            <translation>realsqrt不支持负数</translation>
        </message>
        <message>
            <source>realsqrt计算错误: %1</source>
            <translation>realsqrt计算错误: %1</translation>
        </message>
        <message>
            <source>expm1函数需要1个参数</source>
            <translation>expm1函数需要1个参数</translation>
        </message>
        <message>
            <source>expm1函数需要数值参数</source>
            <translation>expm1函数需要数值参数</translation>
        </message>
        <message>
            <source>expm1计算错误: %1</source>
            <translation>expm1计算错误: %1</translation>
        </message>
        <message>
            <source>pow2函数需要1个参数</source>
            <translation>pow2函数需要1个参数</translation>
        </message>
        <message>
            <source>pow2函数需要数值参数</source>
            <translation>pow2函数需要数值参数</translation>
        </message>
        <message>
            <source>pow2计算错误: %1</source>
            <translation>pow2计算错误: %1</translation>
        </message>
        <message>
            <source>acos函数需要1个参数</source>
            <translation>acos函数需要1个参数</translation>
        </message>
        <message>
            <source>acos参数必须是数值</source>
            <translation>acos参数必须是数值</translation>
        </message>
        <message>
            <source>acos参数必须在[-1, 1]范围内</source>
            <translation>acos参数必须在[-1, 1]范围内</translation>
        </message>
        <message>
            <source>acos计算错误: %1</source>
            <translation>acos计算错误: %1</translation>
        </message>
        <message>
            <source>asin函数需要1个参数</source>
            <translation>asin函数需要1个参数</translation>
        </message>
        <message>
            <source>asin参数必须是数值</source>
            <translation>asin参数必须是数值</translation>
        </message>
        <message>
            <source>asin参数必须在[-1, 1]范围内</source>
            <translation>asin参数必须在[-1, 1]范围内</translation>
        </message>
        <message>
            <source>asin计算错误: %1</source>
            <translation>asin计算错误: %1</translation>
        </message>
        <message>
            <source>atan函数需要1个参数</source>
            <translation>atan函数需要1个参数</translation>
        </message>
        <message>
            <source>atan参数必须是数值</source>
            <translation>atan参数必须是数值</translation>
        </message>
        <message>
            <source>atan计算错误: %1</source>
            <translation>atan计算错误: %1</translation>
        </message>
        <message>
            <source>cosh函数需要1个参数</source>
            <translation>cosh函数需要1个参数</translation>
        </message>
        <message>
            <source>cosh参数必须是数值</source>
            <translation>cosh参数必须是数值</translation>
        </message>
        <message>
            <source>cosh计算错误: %1</source>
            <translation>cosh计算错误: %1</translation>
        </message>
        <message>
            <source>sinh函数需要1个参数</source>
            <translation>sinh函数需要1个参数</translation>
        </message>
        <message>
            <source>sinh参数必须是数值</source>
            <translation>sinh参数必须是数值</translation>
        </message>
        <message>
            <source>sinh计算错误: %1</source>
            <translation>sinh计算错误: %1</translation>
        </message>
        <message>
            <source>tanh函数需要1个参数</source>
            <translation>tanh函数需要1个参数</translation>
        </message>
        <message>
            <source>tanh参数必须是数值</source>
            <translation>tanh参数必须是数值</translation>
        </message>
        <message>
            <source>tanh计算错误: %1</source>
            <translation>tanh计算错误: %1</translation>
        </message>
        <message>
            <source>%1函数不需要参数</source>
            <translation>%1函数不需要参数</translation>
        </message>
        <message>
            <source>round的位数参数必须是整数</source>
            <translation>round的位数参数必须是整数</translation>
        </message>
        <message>
            <source>real函数需要1个参数</source>
            <translation>real函数需要1个参数</translation>
        </message>
        <message>
            <source>real函数需要数值参数</source>
            <translation>real函数需要数值参数</translation>
        </message>
        <message>
            <source>Real计算错误: %1</source>
            <translation>Real计算错误: %1</translation>
        </message>
        <message>
            <source>imag函数需要1个参数</source>
            <translation>imag函数需要1个参数</translation>
        </message>
        <message>
            <source>imag函数需要数值参数</source>
            <translation>imag函数需要数值参数</translation>
        </message>
        <message>
            <source>Imag计算错误: %1</source>
            <translation>Imag计算错误: %1</translation>
        </message>
        <message>
            <source>conj函数需要1个参数</source>
            <translation>conj函数需要1个参数</translation>
        </message>
        <message>
            <source>conj函数需要数值参数</source>
            <translation>conj函数需要数值参数</translation>
        </message>
        <message>
            <source>Conj计算错误: %1</source>
            <translation>Conj计算错误: %1</translation>
        </message>
        <message>
            <source>angle函数需要1个参数</source>
            <translation>angle函数需要1个参数</translation>
        </message>
        <message>
            <source>angle函数需要数值参数</source>
            <translation>angle函数需要数值参数</translation>
        </message>
        <message>
            <source>Angle计算错误: %1</source>
            <translation>Angle计算错误: %1</translation>
        </message>
        <message>
            <source>%1函数需要1个参数</source>
            <translation>%1函数需要1个参数</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1计算错误: %2</translation>
        </message>
        <message>
            <source>%1函数需要数值参数</source>
            <translation>%1函数需要数值参数</translation>
        </message>
    </context>
    <context>
        <name>ErrorBuiltins</name>
        <message>
            <source>error needs a message</source>
            <translation>error 需要一条消息</translation>
        </message>
        <message>
            <source>warning needs a message</source>
            <translation>warning 需要一条消息</translation>
        </message>
        <message>
            <source>warning needs 'all' or an identifier to switch</source>
            <translation>warning 需要 'all' 或一个标识符来切换</translation>
        </message>
        <message>
            <source>Warning: %1</source>
            <translation>警告: %1</translation>
        </message>
        <message>
            <source>%1 needs a text message</source>
            <translation>%1 需要文本消息</translation>
        </message>
    </context>
    <context>
        <name>EvaluationResult</name>
        <message>
            <source>%1不能为空</source>
            <translation>%1不能为空</translation>
        </message>
        <message>
            <source>%1必须是整数</source>
            <translation>%1必须是整数</translation>
        </message>
        <message>
            <source>%1不能为负数</source>
            <translation>%1不能为负数</translation>
        </message>
        <message>
            <source>%1必须是正整数</source>
            <translation>%1必须是正整数</translation>
        </message>
        <message>
            <source>%1必须包含1个元素</source>
            <translation>%1必须包含1个元素</translation>
        </message>
        <message>
            <source>%1的元素个数必须为%2</source>
            <translation>%1的元素个数必须为%2</translation>
        </message>
        <message>
            <source>尺寸</source>
            <translation>尺寸</translation>
        </message>
        <message>
            <source>尺寸参数不能为空</source>
            <translation>尺寸参数不能为空</translation>
        </message>
    </context>
    <context>
        <name>ExceptionText</name>
        <message>
            <source>Matrix dimensions must be non-negative</source>
            <translation>矩阵的维度不能为负</translation>
        </message>
        <message>
            <source>All rows must have the same number of columns</source>
            <translation>所有行的列数必须相同</translation>
        </message>
        <message>
            <source>Shape dimensions must be positive integers</source>
            <translation>形状的各维必须是正整数</translation>
        </message>
        <message>
            <source>Shape product must match matrix element count</source>
            <translation>形状各维之积必须等于矩阵元素个数</translation>
        </message>
        <message>
            <source>Index out of range</source>
            <translation>索引超出范围</translation>
        </message>
        <message>
            <source>Linear index vector cannot be empty</source>
            <translation>线性索引向量不能为空</translation>
        </message>
        <message>
            <source>Index vectors cannot be empty</source>
            <translation>索引向量不能为空</translation>
        </message>
        <message>
            <source>Logical mask dimensions must match matrix dimensions</source>
            <translation>逻辑掩码的维度必须与矩阵维度一致</translation>
        </message>
        <message>
            <source>Matrix dimensions incompatible for multiplication</source>
            <translation>矩阵维度不满足乘法要求</translation>
        </message>
        <message>
            <source>SVD computation failed: matrix has NaN or Inf elements</source>
            <translation>SVD计算失败: 矩阵含有NaN或Inf元素</translation>
        </message>
        <message>
            <source>SVD computation failed</source>
            <translation>SVD 计算失败</translation>
        </message>
        <message>
            <source>LU decomposition failed</source>
            <translation>LU分解失败</translation>
        </message>
        <message>
            <source>Matrix is singular to working precision</source>
            <translation>矩阵在工作精度下奇异</translation>
        </message>
        <message>
            <source>Matrix dimensions incompatible for solve</source>
            <translation>矩阵维度不满足求解要求</translation>
        </message>
        <message>
            <source>Matrix dimensions incompatible for least squares</source>
            <translation>矩阵维度不满足最小二乘要求</translation>
        </message>
        <message>
            <source>Eigenvalue computation failed</source>
            <translation>特征值计算失败</translation>
        </message>
        <message>
            <source>matrix has NaN or Inf elements</source>
            <translation>矩阵含有 NaN 或 Inf 元素</translation>
        </message>
        <message>
            <source>Schur decomposition failed</source>
            <translation>Schur分解失败</translation>
        </message>
        <message>
            <source>Sylvester solve failed</source>
            <translation>Sylvester方程求解失败</translation>
        </message>
        <message>
            <source>funm: 被映射的特征值接近零，无法求倒数</source>
            <translation>funm: 被映射的特征值接近零，无法求倒数</translation>
        </message>
        <message>
            <source>Matrix must be square for condition number</source>
            <translation>计算条件数的矩阵必须是方阵</translation>
        </message>
        <message>
            <source>除式首项不能为零</source>
            <translation>除式首项不能为零</translation>
        </message>
        <message>
            <source>Matrix must be square for Cholesky decomposition</source>
            <translation>Cholesky分解的矩阵必须是方阵</translation>
        </message>
        <message>
            <source>Matrix must be square for LU decomposition</source>
            <translation>LU分解的矩阵必须是方阵</translation>
        </message>
        <message>
            <source>Matrix must be square for determinant</source>
            <translation>计算行列式的矩阵必须是方阵</translation>
        </message>
        <message>
            <source>Matrix must be square for eig</source>
            <translation>计算特征值的矩阵必须是方阵</translation>
        </message>
        <message>
            <source>Matrix must be square for eigenvaluesComplex</source>
            <translation>计算复特征值的矩阵必须是方阵</translation>
        </message>
        <message>
            <source>Matrix must be square for inverse</source>
            <translation>求逆的矩阵必须是方阵</translation>
        </message>
        <message>
            <source>Matrix must be square for matrix power</source>
            <translation>矩阵幂要求方阵</translation>
        </message>
        <message>
            <source>Matrix must be square for solve</source>
            <translation>求解方程组的矩阵必须是方阵</translation>
        </message>
        <message>
            <source>Matrix must be square for trace</source>
            <translation>计算迹的矩阵必须是方阵</translation>
        </message>
        <message>
            <source>Matrix dimensions incompatible for addition</source>
            <translation>矩阵维度不满足加法要求</translation>
        </message>
        <message>
            <source>Matrix dimensions incompatible for subtraction</source>
            <translation>矩阵维度不满足减法要求</translation>
        </message>
        <message>
            <source>Matrix too large to allocate: %1 x %2</source>
            <translation>矩阵过大，无法分配: %1 x %2</translation>
        </message>
        <message>
            <source>Matrix too large to allocate: %1 x %2 (%3 MB per copy, %4 MB of memory available)</source>
            <translation>矩阵过大，无法分配: %1 x %2（每份 %3 MB，可用内存 %4 MB）</translation>
        </message>
        <message>
            <source>Linear index out of range: %1</source>
            <translation>线性索引超出范围: %1</translation>
        </message>
        <message>
            <source>Row index out of range: %1</source>
            <translation>行索引超出范围: %1</translation>
        </message>
        <message>
            <source>Column index out of range: %1</source>
            <translation>列索引超出范围: %1</translation>
        </message>
        <message>
            <source>NvrValue: cannot convert to bool from type %1</source>
            <translation>NvrValue: 无法把 %1 类型转换为逻辑值</translation>
        </message>
        <message>
            <source>NvrValue: cannot convert complex with non-zero imaginary part to double</source>
            <translation>NvrValue: 虚部非零的复数无法转换为实数</translation>
        </message>
        <message>
            <source>NvrValue: cannot convert to double from type %1</source>
            <translation>NvrValue: 无法把 %1 类型转换为实数</translation>
        </message>
        <message>
            <source>NvrValue: cannot convert to complex from type %1</source>
            <translation>NvrValue: 无法把 %1 类型转换为复数</translation>
        </message>
        <message>
            <source>NvrValue: value is not a matrix (%1)</source>
            <translation>NvrValue: 值不是矩阵 (%1)</translation>
        </message>
        <message>
            <source>Real and imaginary parts must have the same size</source>
            <translation>实部和虚部的大小必须相同</translation>
        </message>
    </context>
    <context>
        <name>ExistCommand</name>
        <message>
            <source>检查文件或变量是否存在</source>
            <translation>检查文件或变量是否存在</translation>
        </message>
        <message>
            <source>exist name - 检查文件或变量是否存在</source>
            <translation>exist name - 检查文件或变量是否存在</translation>
        </message>
        <message>
            <source>exist 需要一个名称参数</source>
            <translation>exist 需要一个名称参数</translation>
        </message>
        <message>
            <source>变量</source>
            <translation>变量</translation>
        </message>
        <message>
            <source>内置函数</source>
            <translation>内置函数</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>目录</source>
            <translation>目录</translation>
        </message>
        <message>
            <source>不存在</source>
            <translation>不存在</translation>
        </message>
        <message>
            <source>'%1': %2 (代码: %3)</source>
            <translation>'%1': %2 (代码: %3)</translation>
        </message>
    </context>
    <context>
        <name>ExpmCommand</name>
        <message>
            <source>矩阵指数</source>
            <translation>矩阵指数</translation>
        </message>
        <message>
            <source>用法: expm(A)
  A: 方阵
  返回: e^A</source>
            <translation>用法: expm(A)
  A: 方阵
  返回: e^A</translation>
        </message>
        <message>
            <source>expm 计算失败: %1</source>
            <translation>expm 计算失败: %1</translation>
        </message>
        <message>
            <source>矩阵必须为方阵</source>
            <translation>矩阵必须为方阵</translation>
        </message>
    </context>
    <context>
        <name>ExtendedMathCommand</name>
        <message>
            <source>Compute %1 function</source>
            <translation>计算 %1 函数</translation>
        </message>
        <message>
            <source>Usage: atan2 [y x] - Compute atan2(y,x)</source>
            <translation>用法: atan2 [y x] - 计算 atan2(y,x)</translation>
        </message>
        <message>
            <source>Usage: atan2d [y x] - Compute atan2d(y,x) in degrees</source>
            <translation>用法: atan2d [y x] - 以度为单位计算 atan2d(y,x)</translation>
        </message>
        <message>
            <source>Usage: %1 [number] - Compute %1 of number</source>
            <translation>用法: %1 [数值] - 计算数值的 %1</translation>
        </message>
        <message>
            <source>Math function error: %1</source>
            <translation>数学函数错误: %1</translation>
        </message>
    </context>
    <context>
        <name>ExtremaBuiltins</name>
        <message>
            <source>%1的两个参数尺寸不兼容</source>
            <translation>%1的两个参数尺寸不兼容</translation>
        </message>
        <message>
            <source>%1函数需要1或2个参数: %1(A, [dim])</source>
            <translation>%1函数需要1或2个参数: %1(A, [dim])</translation>
        </message>
        <message>
            <source>%1维度参数必须是数值</source>
            <translation>%1维度参数必须是数值</translation>
        </message>
        <message>
            <source>%1输入必须是数值或矩阵</source>
            <translation>%1输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1计算错误: %2</translation>
        </message>
        <message>
            <source>bounds函数需要1或2个参数: bounds(A, [dim])</source>
            <translation>bounds函数需要1或2个参数: bounds(A, [dim])</translation>
        </message>
        <message>
            <source>bounds输入必须是数值或矩阵</source>
            <translation>bounds输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>bounds维度参数必须是数值</source>
            <translation>bounds维度参数必须是数值</translation>
        </message>
    </context>
    <context>
        <name>EyeCommand</name>
        <message>
            <source>Create identity matrix</source>
            <translation>创建单位矩阵</translation>
        </message>
        <message>
            <source>Usage: eye(n) or eye(m,n) - Create identity matrix (MATLAB format)</source>
            <translation>用法: eye(n) 或 eye(m,n) - 创建单位矩阵 (MATLAB 格式)</translation>
        </message>
        <message>
            <source>Failed to create identity matrix: %1</source>
            <translation>创建单位矩阵失败: %1</translation>
        </message>
    </context>
    <context>
        <name>FamilyCommands</name>
        <message>
            <source>参数错误</source>
            <translation>参数错误</translation>
        </message>
    </context>
    <context>
        <name>FieldChain</name>
        <message>
            <source>无法读取 %1 的字段 %2: %1 不是结构体</source>
            <translation>无法读取 %1 的字段 %2: %1 不是结构体</translation>
        </message>
        <message>
            <source>无法给 %1 赋值: 只能给字段的元素赋值</source>
            <translation>无法给 %1 赋值: 只能给字段的元素赋值</translation>
        </message>
    </context>
    <context>
        <name>FieldSeries</name>
        <message>
            <source>No data to plot</source>
            <translation>没有可绘制的数据</translation>
        </message>
        <message>
            <source>The colour limits must be [low high] with low &lt; high</source>
            <translation>颜色范围必须是 [low high] 且 low &lt; high</translation>
        </message>
        <message>
            <source>imshow takes an image and optionally [low high]</source>
            <translation>imshow 接受一幅图像，可选 [low high]</translation>
        </message>
        <message>
            <source>%1 takes C, or x, y and C</source>
            <translation>%1 接受 C，或 x、y 和 C</translation>
        </message>
        <message>
            <source>x and y must be vectors</source>
            <translation>x 和 y 必须是向量</translation>
        </message>
        <message>
            <source>quiver needs U and V, or X, Y, U and V</source>
            <translation>quiver 需要 U 和 V，或 X、Y、U 和 V</translation>
        </message>
        <message>
            <source>The arrow scale must be a number of at least 0</source>
            <translation>箭头缩放必须是不小于 0 的数</translation>
        </message>
        <message>
            <source>U and V must have one size (%1 and %2)</source>
            <translation>U 和 V 的大小必须相同 (%1 与 %2)</translation>
        </message>
        <message>
            <source>The labels must be %1 texts, one per part</source>
            <translation>标签必须是 %1 个文本，每部分一个</translation>
        </message>
        <message>
            <source>boxplot takes data and optionally 'Labels' with one text per box</source>
            <translation>boxplot 接受数据，可选 'Labels'，每个箱体一个文本</translation>
        </message>
        <message>
            <source>pie takes the parts and optionally their labels</source>
            <translation>pie 接受各部分数值，可选其标签</translation>
        </message>
        <message>
            <source>The parts of a pie must be finite numbers of at least 0</source>
            <translation>饼图的各部分必须是不小于 0 的有限数</translation>
        </message>
        <message>
            <source>The parts of a pie must not all be 0</source>
            <translation>饼图的各部分不能全为 0</translation>
        </message>
    </context>
    <context>
        <name>FigureCommandBase</name>
        <message>
            <source>参数 %1 无法求值: %2</source>
            <translation>参数 %1 无法求值: %2</translation>
        </message>
        <message>
            <source>无法创建图像文件夹</source>
            <translation>无法创建图像文件夹</translation>
        </message>
        <message>
            <source>警告: %1</source>
            <translation>警告: %1</translation>
        </message>
    </context>
    <context>
        <name>FigureControlCommand</name>
        <message>
            <source>清除当前坐标轴</source>
            <translation>清除当前坐标轴</translation>
        </message>
        <message>
            <source>用法: cla
  清除当前坐标轴的内容
  保留坐标轴本身，但移除所有绘图对象
  示例: plot(rand(10))
        cla  % 清除绘图内容</source>
            <translation>用法: cla
  清除当前坐标轴的内容
  保留坐标轴本身，但移除所有绘图对象
  示例: plot(rand(10))
        cla  % 清除绘图内容</translation>
        </message>
        <message>
            <source>关闭图形窗口</source>
            <translation>关闭图形窗口</translation>
        </message>
        <message>
            <source>用法: close 或 close(n) 或 close all
  关闭图形窗口
  close: 关闭当前图形窗口
  close(n): 关闭编号为n的图形窗口
  close all: 关闭所有图形窗口
  示例: close
        close(1)
        close all</source>
            <translation>用法: close 或 close(n) 或 close all
  关闭图形窗口
  close: 关闭当前图形窗口
  close(n): 关闭编号为n的图形窗口
  close all: 关闭所有图形窗口
  示例: close
        close(1)
        close all</translation>
        </message>
        <message>
            <source>参数错误</source>
            <translation>参数错误</translation>
        </message>
        <message>
            <source>图形编号必须是正整数</source>
            <translation>图形编号必须是正整数</translation>
        </message>
        <message>
            <source>图形尺寸必须是两个正数</source>
            <translation>图形尺寸必须是两个正数</translation>
        </message>
        <message>
            <source>需要4个或6个范围值</source>
            <translation>需要4个或6个范围值</translation>
        </message>
        <message>
            <source>所有图形窗口已关闭</source>
            <translation>所有图形窗口已关闭</translation>
        </message>
        <message>
            <source>图形窗口 %1 已关闭</source>
            <translation>图形窗口 %1 已关闭</translation>
        </message>
        <message>
            <source>Create new figure window</source>
            <translation>创建新的图形窗口</translation>
        </message>
        <message>
            <source>Usage: figure [figsize] - Create new figure window</source>
            <translation>用法: figure [figsize] - 创建新的图形窗口</translation>
        </message>
        <message>
            <source>Create or switch figure in interactive session</source>
            <translation>在交互会话中创建或切换图形</translation>
        </message>
        <message>
            <source>Usage: figure_session() or figure_session(n) - Create/switch figure in interactive session</source>
            <translation>用法: figure_session() 或 figure_session(n) - 在交互会话中创建/切换图形</translation>
        </message>
        <message>
            <source>Create subplot</source>
            <translation>创建子图</translation>
        </message>
        <message>
            <source>Usage: subplot rows cols index - Create subplot</source>
            <translation>用法: subplot 行数 列数 序号 - 创建子图</translation>
        </message>
        <message>
            <source>Create subplot in interactive session</source>
            <translation>在交互会话中创建子图</translation>
        </message>
        <message>
            <source>Usage: subplot_session(rows, cols, index) - Create subplot in interactive session</source>
            <translation>用法: subplot_session(行数, 列数, 序号) - 在交互会话中创建子图</translation>
        </message>
        <message>
            <source>Control plot hold state</source>
            <translation>控制图形保持状态</translation>
        </message>
        <message>
            <source>Usage: hold [on|off] - Control plot hold state</source>
            <translation>用法: hold [on|off] - 控制图形保持状态</translation>
        </message>
        <message>
            <source>Control axis properties</source>
            <translation>控制坐标轴属性</translation>
        </message>
        <message>
            <source>Usage: axis [equal|tight|auto|[xmin xmax ymin ymax]] - Control axis properties</source>
            <translation>用法: axis [equal|tight|auto|[xmin xmax ymin ymax]] - 控制坐标轴属性</translation>
        </message>
        <message>
            <source>Clear current figure</source>
            <translation>清除当前图形</translation>
        </message>
        <message>
            <source>Usage: clf - Clear current figure</source>
            <translation>用法: clf - 清除当前图形</translation>
        </message>
        <message>
            <source>Invalid arguments for %1</source>
            <translation>%1 的参数无效</translation>
        </message>
        <message>
            <source>Unknown hold state: %1</source>
            <translation>未知的保持状态: %1</translation>
        </message>
        <message>
            <source>Hold: on</source>
            <translation>保持: 开</translation>
        </message>
        <message>
            <source>Hold: off</source>
            <translation>保持: 关</translation>
        </message>
        <message>
            <source>Axis command failed: %1</source>
            <translation>axis 命令失败: %1</translation>
        </message>
        <message>
            <source>Property '%1' has no value</source>
            <translation>属性 '%1' 缺少值</translation>
        </message>
        <message>
            <source>The value of 'Name' must be text</source>
            <translation>'Name' 的值必须是文本</translation>
        </message>
        <message>
            <source>The value of 'NumberTitle' must be 'on' or 'off'</source>
            <translation>'NumberTitle' 的值必须是 'on' 或 'off'</translation>
        </message>
        <message>
            <source>The value of 'Position' must be [left bottom width height] with a positive width and height</source>
            <translation>'Position' 的值必须是 [左 下 宽 高]，且宽和高为正数</translation>
        </message>
        <message>
            <source>Expected a property name at argument %1</source>
            <translation>第 %1 个参数应为属性名</translation>
        </message>
        <message>
            <source>Unknown figure property '%1'</source>
            <translation>未知的图形属性 '%1'</translation>
        </message>
    </context>
    <context>
        <name>FigureDisplay</name>
        <message>
            <source>Figure %1</source>
            <translation>图 %1</translation>
        </message>
        <message>
            <source>Figure %1: %2</source>
            <translation>图 %1: %2</translation>
        </message>
    </context>
    <context>
        <name>FileCommandSupport</name>
        <message>
            <source>Variable not found: %1</source>
            <translation>未找到变量: %1</translation>
        </message>
        <message>
            <source>Variable %1 is not a matrix</source>
            <translation>变量 %1 不是矩阵</translation>
        </message>
    </context>
    <context>
        <name>FileManagementCommand</name>
        <message>
            <source>参数错误</source>
            <translation>参数错误</translation>
        </message>
        <message>
            <source>%1错误: %2</source>
            <translation>%1错误: %2</translation>
        </message>
    </context>
    <context>
        <name>FileTransferCommand</name>
        <message>
            <source>移动或重命名文件</source>
            <translation>移动或重命名文件</translation>
        </message>
        <message>
            <source>复制文件</source>
            <translation>复制文件</translation>
        </message>
        <message>
            <source>用法: movefile('source', 'destination')
  移动或重命名文件
  source: 源文件路径
  destination: 目标文件路径或目录
  示例: movefile('temp.txt', 'data.txt')
        movefile('report.pdf', 'archive/')</source>
            <translation>用法: movefile('source', 'destination')
  移动或重命名文件
  source: 源文件路径
  destination: 目标文件路径或目录
  示例: movefile('temp.txt', 'data.txt')
        movefile('report.pdf', 'archive/')</translation>
        </message>
        <message>
            <source>用法: copyfile('source', 'destination')
  复制文件
  source: 源文件路径
  destination: 目标文件路径或目录
  示例: copyfile('data.txt', 'backup.txt')
        copyfile('report.pdf', 'archive/')</source>
            <translation>用法: copyfile('source', 'destination')
  复制文件
  source: 源文件路径
  destination: 目标文件路径或目录
  示例: copyfile('data.txt', 'backup.txt')
        copyfile('report.pdf', 'archive/')</translation>
        </message>
        <message>
            <source>源文件不存在: %1</source>
            <translation>源文件不存在: %1</translation>
        </message>
        <message>
            <source>无法移动文件: %1 -&gt; %2</source>
            <translation>无法移动文件: %1 -&gt; %2</translation>
        </message>
        <message>
            <source>无法复制文件: %1 -&gt; %2</source>
            <translation>无法复制文件: %1 -&gt; %2</translation>
        </message>
        <message>
            <source>源文件与目标相同: %1</source>
            <translation>源文件与目标相同: %1</translation>
        </message>
        <message>
            <source>文件已移动: %1 -&gt; %2</source>
            <translation>文件已移动: %1 -&gt; %2</translation>
        </message>
        <message>
            <source>文件已复制: %1 -&gt; %2</source>
            <translation>文件已复制: %1 -&gt; %2</translation>
        </message>
    </context>
    <context>
        <name>FindCommand</name>
        <message>
            <source>查找非零元素</source>
            <translation>查找非零元素</translation>
        </message>
        <message>
            <source>find [array] - 查找非零元素的索引</source>
            <translation>find [array] - 查找非零元素的索引</translation>
        </message>
    </context>
    <context>
        <name>FlipBuiltins</name>
        <message>
            <source>flip函数需要1-2个参数</source>
            <translation>flip函数需要1-2个参数</translation>
        </message>
        <message>
            <source>维度必须是1或2</source>
            <translation>维度必须是1或2</translation>
        </message>
        <message>
            <source>fliplr函数需要1个参数</source>
            <translation>fliplr函数需要1个参数</translation>
        </message>
        <message>
            <source>flipud函数需要1个参数</source>
            <translation>flipud函数需要1个参数</translation>
        </message>
        <message>
            <source>rot90的旋转次数参数必须是整数</source>
            <translation>rot90的旋转次数参数必须是整数</translation>
        </message>
        <message>
            <source>rot90函数需要1或2个参数</source>
            <translation>rot90函数需要1或2个参数</translation>
        </message>
    </context>
    <context>
        <name>FliplrCommand</name>
        <message>
            <source>Flip matrix left-right</source>
            <translation>左右翻转矩阵</translation>
        </message>
        <message>
            <source>Usage: fliplr [matrix] - Flip matrix left-right</source>
            <translation>用法: fliplr [矩阵] - 左右翻转矩阵</translation>
        </message>
    </context>
    <context>
        <name>FlipudCommand</name>
        <message>
            <source>Flip matrix up-down</source>
            <translation>上下翻转矩阵</translation>
        </message>
        <message>
            <source>Usage: flipud [matrix] - Flip matrix up-down</source>
            <translation>用法: flipud [矩阵] - 上下翻转矩阵</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>参数无效</translation>
        </message>
    </context>
    <context>
        <name>FormatCommand</name>
        <message>
            <source>设置数值显示格式</source>
            <translation>设置数值显示格式</translation>
        </message>
        <message>
            <source>用法: format [格式选项...]
格式选项:
  short     - 短格式 (默认, 4位精度)
  long      - 长格式 (15位精度)
  shortE    - 短指数格式
  longE     - 长指数格式
  shortG    - 短通用格式
  longG     - 长通用格式
  hex       - 十六进制格式
  bank      - 银行格式
  compact   - 紧凑显示
  loose     - 宽松显示 (默认)
  default   - 重置为默认格式

示例:
  format long    - 设置长格式
  format compact - 设置紧凑显示
  format         - 显示当前格式</source>
            <translation>用法: format [格式选项...]
格式选项:
  short     - 短格式 (默认, 4位精度)
  long      - 长格式 (15位精度)
  shortE    - 短指数格式
  longE     - 长指数格式
  shortG    - 短通用格式
  longG     - 长通用格式
  hex       - 十六进制格式
  bank      - 银行格式
  compact   - 紧凑显示
  loose     - 宽松显示 (默认)
  default   - 重置为默认格式

示例:
  format long    - 设置长格式
  format compact - 设置紧凑显示
  format         - 显示当前格式</translation>
        </message>
        <message>
            <source>当前格式: %1 %2 (精度: %3位)</source>
            <translation>当前格式: %1 %2 (精度: %3位)</translation>
        </message>
        <message>
            <source>数值格式设置为: %1</source>
            <translation>数值格式设置为: %1</translation>
        </message>
        <message>
            <source>间距设置为: %1</source>
            <translation>间距设置为: %1</translation>
        </message>
        <message>
            <source>格式重置为默认设置</source>
            <translation>格式重置为默认设置</translation>
        </message>
        <message>
            <source>警告: 未知格式参数 '%1'</source>
            <translation>警告: 未知格式参数 '%1'</translation>
        </message>
    </context>
    <context>
        <name>FourierBuiltins</name>
        <message>
            <source>%1函数需要至少一个参数</source>
            <translation>%1函数需要至少一个参数</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1计算错误: %2</translation>
        </message>
        <message>
            <source>hilbert的输入必须是实数</source>
            <translation>hilbert的输入必须是实数</translation>
        </message>
        <message>
            <source>%1的输入必须是数值或矩阵</source>
            <translation>%1的输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>%1的长度参数必须是正整数</source>
            <translation>%1的长度参数必须是正整数</translation>
        </message>
        <message>
            <source>%1维度参数必须是1或2</source>
            <translation>%1维度参数必须是1或2</translation>
        </message>
        <message>
            <source>%1函数需要1个或3个参数 [A, m, n]</source>
            <translation>%1函数需要1个或3个参数 [A, m, n]</translation>
        </message>
        <message>
            <source>hilbert函数需要1个或2个参数 [x, n]</source>
            <translation>hilbert函数需要1个或2个参数 [x, n]</translation>
        </message>
        <message>
            <source>%1执行失败: %2</source>
            <translation>%1执行失败: %2</translation>
        </message>
        <message>
            <source>invalid number of data points (%1) specified</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>FunctionCallEvaluator</name>
        <message>
            <source>Result is complex; complex matrices are not supported</source>
            <translation>结果为复数；不支持复数矩阵</translation>
        </message>
        <message>
            <source>Unknown function: %1</source>
            <translation>未知函数: %1</translation>
        </message>
        <message>
            <source>%1: argument must be real</source>
            <translation>%1: 参数必须是实数</translation>
        </message>
        <message>
            <source>%1: argument must be numeric</source>
            <translation>%1: 参数必须是数值</translation>
        </message>
        <message>
            <source>atan2d: matrices must have the same dimensions</source>
            <translation>atan2d: 矩阵维度必须相同</translation>
        </message>
        <message>
            <source>atan2d: second argument must be numeric</source>
            <translation>atan2d: 第二个参数必须是数值</translation>
        </message>
        <message>
            <source>atan2d: first argument must be numeric</source>
            <translation>atan2d: 第一个参数必须是数值</translation>
        </message>
        <message>
            <source>atan2d: arguments must be numeric</source>
            <translation>atan2d: 参数必须是数值</translation>
        </message>
        <message>
            <source>%1: size inputs must be numeric</source>
            <translation>%1: 尺寸参数必须是数值</translation>
        </message>
        <message>
            <source>%1: size inputs must be integers</source>
            <translation>%1: 尺寸参数必须是整数</translation>
        </message>
        <message>
            <source>%1: requested size is too large</source>
            <translation>%1: 请求的尺寸过大</translation>
        </message>
    </context>
    <context>
        <name>FunctionHandle</name>
        <message>
            <source>表达式求值器不可用</source>
            <translation>表达式求值器不可用</translation>
        </message>
        <message>
            <source>工作空间不可用</source>
            <translation>工作空间不可用</translation>
        </message>
        <message>
            <source>函数变量数量与提供的值不匹配: %1</source>
            <translation>函数变量数量与提供的值不匹配: %1</translation>
        </message>
        <message>
            <source>函数返回值无法转换为标量: %1</source>
            <translation>函数返回值无法转换为标量: %1</translation>
        </message>
        <message>
            <source>函数返回值无法转换为向量: %1</source>
            <translation>函数返回值无法转换为向量: %1</translation>
        </message>
    </context>
    <context>
        <name>GeneralHelpCommand</name>
        <message>
            <source>Matrix Operations:</source>
            <translation>矩阵运算:</translation>
        </message>
        <message>
            <source>Mathematical Functions:</source>
            <translation>数学函数:</translation>
        </message>
        <message>
            <source>Vector Operations:</source>
            <translation>向量运算:</translation>
        </message>
        <message>
            <source>Linear Algebra:</source>
            <translation>线性代数:</translation>
        </message>
        <message>
            <source>Display help information</source>
            <translation>显示帮助信息</translation>
        </message>
        <message>
            <source>Usage: help [command/category] - Show help information</source>
            <translation>用法: help [命令/类别] - 显示帮助信息</translation>
        </message>
        <message>
            <source>%1

Available command categories:
  matrix      - Matrix creation and manipulation
  math        - Mathematical functions
  vector      - Vector operations
  linear      - Linear algebra functions
  stats       - Statistical functions
  help        - Help system

Common commands:
  help [cmd]  - Get help for specific command
  commands    - List all available commands
  clear       - Remove variables (clear a b: only those)
  clc         - Clear the command window
  version     - Show version information
  who/whos    - List variables

Examples:
  eye(3)           - Create 3x3 identity matrix
  A = [1 2; 3 4]   - Create 2x2 matrix
  det(A)           - Calculate determinant
  eig(A)           - Find eigenvalues
  help eye         - Get help for eye command

For more information, type 'help [category]' or 'help [command]'</source>
            <translation>%1

命令类别:
  matrix      - 矩阵的创建与操作
  math        - 数学函数
  vector      - 向量运算
  linear      - 线性代数函数
  stats       - 统计函数
  help        - 帮助系统

常用命令:
  help [cmd]  - 查看某个命令的帮助
  commands    - 列出全部可用命令
  clear       - 清除变量（clear a b: 只清除这些）
  clc         - 清空命令窗口
  version     - 显示版本信息
  who/whos    - 列出变量

示例:
  eye(3)           - 创建 3x3 单位矩阵
  A = [1 2; 3 4]   - 创建 2x2 矩阵
  det(A)           - 计算行列式
  eig(A)           - 求特征值
  help eye         - 查看 eye 命令的帮助

更多信息请输入 'help [类别]' 或 'help [命令]'</translation>
        </message>
        <message>
            <source>%1: Invalid arguments</source>
            <translation>%1: 参数无效</translation>
        </message>
        <message>
            <source>Unknown command: %1</source>
            <translation>未知命令: %1</translation>
        </message>
        <message>
            <source>Type 'commands' to see all available commands.</source>
            <translation>输入 'commands' 查看全部可用命令。</translation>
        </message>
    </context>
    <context>
        <name>GradientCommand</name>
        <message>
            <source>数值梯度计算</source>
            <translation>数值梯度计算</translation>
        </message>
        <message>
            <source>gradient y [x] - 数值梯度计算
参数:
  y: 函数值数组
  x: 自变量数组（可选，默认使用单位间距）
示例:
  gradient [1,4,6,7,8]        # 使用单位间距
  gradient [1,4,6,7,8] [0,1,2,3,4]  # 指定x坐标
输出: 各点处的数值梯度值</source>
            <translation>gradient y [x] - 数值梯度计算
参数:
  y: 函数值数组
  x: 自变量数组（可选，默认使用单位间距）
示例:
  gradient [1,4,6,7,8]        # 使用单位间距
  gradient [1,4,6,7,8] [0,1,2,3,4]  # 指定x坐标
输出: 各点处的数值梯度值</translation>
        </message>
        <message>
            <source>gradient 需要至少一个参数</source>
            <translation>gradient 需要至少一个参数</translation>
        </message>
    </context>
    <context>
        <name>GriddataCommand</name>
        <message>
            <source>散点数据插值</source>
            <translation>散点数据插值</translation>
        </message>
        <message>
            <source>griddata(x, y, v, xq, yq [, method]) - 散点数据插值，method 为 'linear'(默认)、'nearest' 或 'cubic'
示例: griddata([0 1 0 1], [0 0 1 1], [1 2 3 4], 0.5, 0.5)</source>
            <translation>griddata(x, y, v, xq, yq [, method]) - 散点数据插值，method 为 'linear'(默认)、'nearest' 或 'cubic'
示例: griddata([0 1 0 1], [0 0 1 1], [1 2 3 4], 0.5, 0.5)</translation>
        </message>
        <message>
            <source>griddata 需要5或6个参数</source>
            <translation>griddata 需要5或6个参数</translation>
        </message>
        <message>
            <source>griddata 不支持的插值方法: %1</source>
            <translation>griddata 不支持的插值方法: %1</translation>
        </message>
        <message>
            <source>griddata 参数解析失败: %1</source>
            <translation>griddata 参数解析失败: %1</translation>
        </message>
        <message>
            <source>griddata 的 x、y、v 必须是长度相同的向量，且至少有3个点</source>
            <translation>griddata 的 x、y、v 必须是长度相同的向量，且至少有3个点</translation>
        </message>
        <message>
            <source>griddata 的 xq 和 yq 大小必须相同</source>
            <translation>griddata 的 xq 和 yq 大小必须相同</translation>
        </message>
        <message>
            <source>griddata 计算失败</source>
            <translation>griddata 计算失败</translation>
        </message>
    </context>
    <context>
        <name>GroupingBuiltins</name>
        <message>
            <source>findgroups函数当前仅支持单个输入参数</source>
            <translation>findgroups函数当前仅支持单个输入参数</translation>
        </message>
        <message>
            <source>findgroups仅支持数值参数</source>
            <translation>findgroups仅支持数值参数</translation>
        </message>
        <message>
            <source>splitapply函数需要3个参数: splitapply(func, data, groups)</source>
            <translation>splitapply函数需要3个参数: splitapply(func, data, groups)</translation>
        </message>
        <message>
            <source>不支持的聚合函数: %1</source>
            <translation>不支持的聚合函数: %1</translation>
        </message>
        <message>
            <source>数据参数必须是数值</source>
            <translation>数据参数必须是数值</translation>
        </message>
        <message>
            <source>分组参数必须是数值</source>
            <translation>分组参数必须是数值</translation>
        </message>
        <message>
            <source>数据与分组的长度必须一致</source>
            <translation>数据与分组的长度必须一致</translation>
        </message>
    </context>
    <context>
        <name>HadamardCommand</name>
        <message>
            <source>Create Hadamard matrix</source>
            <translation>创建 Hadamard 矩阵</translation>
        </message>
        <message>
            <source>Usage: hadamard(n) - Create n×n Hadamard matrix (n must be power of 2)</source>
            <translation>用法: hadamard(n) - 创建 n×n 的 Hadamard 矩阵 (n 必须是 2 的幂)</translation>
        </message>
        <message>
            <source>Invalid arguments for hadamard command</source>
            <translation>hadamard 命令的参数无效</translation>
        </message>
        <message>
            <source>Size must be a positive integer</source>
            <translation>大小必须是正整数</translation>
        </message>
        <message>
            <source>Hadamard matrix size must be a power of 2</source>
            <translation>Hadamard 矩阵的大小必须是 2 的幂</translation>
        </message>
        <message>
            <source>Failed to create Hadamard matrix: %1</source>
            <translation>创建 Hadamard 矩阵失败: %1</translation>
        </message>
    </context>
    <context>
        <name>HandleOptimizationCommand</name>
        <message>
            <source>单变量有界优化</source>
            <translation>单变量有界优化</translation>
        </message>
        <message>
            <source>fminbnd(@(x) f(x), a, b) - 有界单变量最小化
示例: fminbnd(@(x) sin(x), 0, pi)</source>
            <translation>fminbnd(@(x) f(x), a, b) - 有界单变量最小化
示例: fminbnd(@(x) sin(x), 0, pi)</translation>
        </message>
        <message>
            <source>多变量无约束最小化 (Nelder-Mead)</source>
            <translation>多变量无约束最小化 (Nelder-Mead)</translation>
        </message>
        <message>
            <source>fminsearch(@(x) f(x), x0) - 多变量无约束最小化
示例: fminsearch(@(x) sum(x.^2), [1 2])</source>
            <translation>fminsearch(@(x) f(x), x0) - 多变量无约束最小化
示例: fminsearch(@(x) sum(x.^2), [1 2])</translation>
        </message>
        <message>
            <source>多变量无约束最小化 (BFGS)</source>
            <translation>多变量无约束最小化 (BFGS)</translation>
        </message>
        <message>
            <source>fminunc(@(x) f(x), x0) - 多变量无约束最小化
示例: fminunc(@(x) sum((x-1).^2), [0 0])</source>
            <translation>fminunc(@(x) f(x), x0) - 多变量无约束最小化
示例: fminunc(@(x) sum((x-1).^2), [0 0])</translation>
        </message>
        <message>
            <source>求解非线性方程组</source>
            <translation>求解非线性方程组</translation>
        </message>
        <message>
            <source>fsolve(@(x) F(x), x0) - 求解方程组
示例: fsolve(@(x) x.^2-2, 1)</source>
            <translation>fsolve(@(x) F(x), x0) - 求解方程组
示例: fsolve(@(x) x.^2-2, 1)</translation>
        </message>
        <message>
            <source>单变量方程求根</source>
            <translation>单变量方程求根</translation>
        </message>
        <message>
            <source>fzero(@(x) f(x), x0) 或 fzero(@(x) f(x), [a b])
示例: fzero(@(x) cos(x)-x, 0.5)</source>
            <translation>fzero(@(x) f(x), x0) 或 fzero(@(x) f(x), [a b])
示例: fzero(@(x) cos(x)-x, 0.5)</translation>
        </message>
        <message>
            <source>fminbnd 需要至少三个参数</source>
            <translation>fminbnd 需要至少三个参数</translation>
        </message>
        <message>
            <source>fminbnd 的函数必须只有一个变量</source>
            <translation>fminbnd 的函数必须只有一个变量</translation>
        </message>
        <message>
            <source>fminbnd 需要上下界</source>
            <translation>fminbnd 需要上下界</translation>
        </message>
        <message>
            <source>边界解析失败: %1</source>
            <translation>边界解析失败: %1</translation>
        </message>
        <message>
            <source>下界必须小于上界</source>
            <translation>下界必须小于上界</translation>
        </message>
        <message>
            <source>fminbnd 执行失败</source>
            <translation>fminbnd 执行失败</translation>
        </message>
        <message>
            <source>函数值: %1</source>
            <translation>函数值: %1</translation>
        </message>
        <message>
            <source>提示: %1</source>
            <translation>提示: %1</translation>
        </message>
        <message>
            <source>fsolve 需要函数和初始猜测</source>
            <translation>fsolve 需要函数和初始猜测</translation>
        </message>
        <message>
            <source>%1 需要函数和初始值</source>
            <translation>%1 需要函数和初始值</translation>
        </message>
        <message>
            <source>初值解析失败: %1</source>
            <translation>初值解析失败: %1</translation>
        </message>
        <message>
            <source>初始值解析失败: %1</source>
            <translation>初始值解析失败: %1</translation>
        </message>
        <message>
            <source>初始猜测不能为空</source>
            <translation>初始猜测不能为空</translation>
        </message>
        <message>
            <source>初始值不能为空</source>
            <translation>初始值不能为空</translation>
        </message>
        <message>
            <source>fsolve 未能收敛</source>
            <translation>fsolve 未能收敛</translation>
        </message>
        <message>
            <source>%1 执行失败</source>
            <translation>%1 执行失败</translation>
        </message>
        <message>
            <source>警告: %1</source>
            <translation>警告: %1</translation>
        </message>
        <message>
            <source>fzero 需要函数与初始值或区间</source>
            <translation>fzero 需要函数与初始值或区间</translation>
        </message>
        <message>
            <source>初始值必须是标量或两元素区间</source>
            <translation>初始值必须是标量或两元素区间</translation>
        </message>
        <message>
            <source>fzero 未能求根</source>
            <translation>fzero 未能求根</translation>
        </message>
    </context>
    <context>
        <name>HandleParser</name>
        <message>
            <source>函数表达式含有不允许的内容: %1</source>
            <translation>函数表达式含有不允许的内容: %1</translation>
        </message>
        <message>
            <source>函数表达式的括号不匹配</source>
            <translation>函数表达式的括号不匹配</translation>
        </message>
        <message>
            <source>函数表达式不支持转置</source>
            <translation>函数表达式不支持转置</translation>
        </message>
        <message>
            <source>函数表达式含有无效的数字: %1</source>
            <translation>函数表达式含有无效的数字: %1</translation>
        </message>
        <message>
            <source>函数表达式不完整</source>
            <translation>函数表达式不完整</translation>
        </message>
        <message>
            <source>参数 %1 只能用一个下标取元素</source>
            <translation>参数 %1 只能用一个下标取元素</translation>
        </message>
        <message>
            <source>函数 %1 需要参数</source>
            <translation>函数 %1 需要参数</translation>
        </message>
        <message>
            <source>函数表达式中不允许的名称: %1</source>
            <translation>函数表达式中不允许的名称: %1</translation>
        </message>
    </context>
    <context>
        <name>HandleTranslator</name>
        <message>
            <source>函数表达式不能为空</source>
            <translation>函数表达式不能为空</translation>
        </message>
        <message>
            <source>函数句柄格式错误</source>
            <translation>函数句柄格式错误</translation>
        </message>
        <message>
            <source>函数句柄必须包含变量</source>
            <translation>函数句柄必须包含变量</translation>
        </message>
        <message>
            <source>函数变量名称无效</source>
            <translation>函数变量名称无效</translation>
        </message>
        <message>
            <source>函数表达式中不允许的名称: %1</source>
            <translation>函数表达式中不允许的名称: %1</translation>
        </message>
    </context>
    <context>
        <name>HankelCommand</name>
        <message>
            <source>Create Hankel matrix</source>
            <translation>创建 Hankel 矩阵</translation>
        </message>
        <message>
            <source>Usage: hankel([c1,c2,...]) - Create Hankel matrix</source>
            <translation>用法: hankel([c1,c2,...]) - 创建 Hankel 矩阵</translation>
        </message>
        <message>
            <source>Failed to create Hankel matrix: %1</source>
            <translation>创建 Hankel 矩阵失败: %1</translation>
        </message>
    </context>
    <context>
        <name>HelpCommand</name>
        <message>
            <source>%1 - Computing Environment</source>
            <translation>%1 - 计算环境</translation>
        </message>
    </context>
    <context>
        <name>HessCommand</name>
        <message>
            <source>用法: hess(A)
  返回: 上Hessenberg矩阵 H；[P, H] = hess(A) 同时给出相似矩阵 P</source>
            <translation>用法: hess(A)
  返回: 上Hessenberg矩阵 H；[P, H] = hess(A) 同时给出相似矩阵 P</translation>
        </message>
        <message>
            <source>Hessenberg分解</source>
            <translation>Hessenberg分解</translation>
        </message>
        <message>
            <source>用法: hess(A)
  返回: 上Hessenberg矩阵 H，相似矩阵保存为 hess_Q</source>
            <translation>用法: hess(A)
  返回: 上Hessenberg矩阵 H，相似矩阵保存为 hess_Q</translation>
        </message>
        <message>
            <source>hess 计算失败: %1</source>
            <translation>hess 计算失败: %1</translation>
        </message>
        <message>
            <source>输入必须是方阵</source>
            <translation>输入必须是方阵</translation>
        </message>
        <message>
            <source>Hessenberg分解的正交矩阵</source>
            <translation>Hessenberg分解的正交矩阵</translation>
        </message>
        <message>
            <source>提示: 相似变换矩阵已保存为 hess_Q</source>
            <translation>提示: 相似变换矩阵已保存为 hess_Q</translation>
        </message>
    </context>
    <context>
        <name>HilbCommand</name>
        <message>
            <source>Create Hilbert matrix</source>
            <translation>创建 Hilbert 矩阵</translation>
        </message>
        <message>
            <source>Usage: hilb(n) - Create n×n Hilbert matrix (MATLAB format)</source>
            <translation>用法: hilb(n) - 创建 n×n 的 Hilbert 矩阵 (MATLAB 格式)</translation>
        </message>
        <message>
            <source>Failed to create Hilbert matrix: %1</source>
            <translation>创建 Hilbert 矩阵失败: %1</translation>
        </message>
    </context>
    <context>
        <name>HorzcatCommand</name>
        <message>
            <source>水平连接数组</source>
            <translation>水平连接数组</translation>
        </message>
        <message>
            <source>horzcat A B ... - 水平连接数组</source>
            <translation>horzcat A B ... - 水平连接数组</translation>
        </message>
        <message>
            <source>水平连接失败，检查矩阵行数是否一致</source>
            <translation>水平连接失败，检查矩阵行数是否一致</translation>
        </message>
    </context>
    <context>
        <name>IOCommand</name>
        <message>
            <source>错误: 文件 '%1' 不存在</source>
            <translation>错误: 文件 '%1' 不存在</translation>
        </message>
    </context>
    <context>
        <name>IOStubCommand</name>
        <message>
            <source>写入分隔符文件</source>
            <translation>写入分隔符文件</translation>
        </message>
        <message>
            <source>dlmwrite filename [matrix_data] [delimiter] - 写入分隔符文件</source>
            <translation>dlmwrite filename [matrix_data] [delimiter] - 写入分隔符文件</translation>
        </message>
        <message>
            <source>dlmwrite 命令暂未完全实现</source>
            <translation>dlmwrite 命令暂未完全实现</translation>
        </message>
        <message>
            <source>格式化输出到文件</source>
            <translation>格式化输出到文件</translation>
        </message>
        <message>
            <source>fprintf filename format [data] - 格式化输出到文件</source>
            <translation>fprintf filename format [data] - 格式化输出到文件</translation>
        </message>
        <message>
            <source>fprintf 命令暂未实现</source>
            <translation>fprintf 命令暂未实现</translation>
        </message>
        <message>
            <source>从文件读取格式化数据</source>
            <translation>从文件读取格式化数据</translation>
        </message>
        <message>
            <source>fscanf filename format - 从文件读取格式化数据</source>
            <translation>fscanf filename format - 从文件读取格式化数据</translation>
        </message>
        <message>
            <source>fscanf 命令暂未实现</source>
            <translation>fscanf 命令暂未实现</translation>
        </message>
        <message>
            <source>读取Excel文件</source>
            <translation>读取Excel文件</translation>
        </message>
        <message>
            <source>xlsread filename - 读取Excel文件</source>
            <translation>xlsread filename - 读取Excel文件</translation>
        </message>
        <message>
            <source>xlsread 命令暂未实现（需要Excel支持）</source>
            <translation>xlsread 命令暂未实现（需要Excel支持）</translation>
        </message>
        <message>
            <source>写入Excel文件</source>
            <translation>写入Excel文件</translation>
        </message>
        <message>
            <source>xlswrite filename [matrix_data] - 写入Excel文件</source>
            <translation>xlswrite filename [matrix_data] - 写入Excel文件</translation>
        </message>
        <message>
            <source>xlswrite 命令暂未实现（需要Excel支持）</source>
            <translation>xlswrite 命令暂未实现（需要Excel支持）</translation>
        </message>
    </context>
    <context>
        <name>ImagCommand</name>
        <message>
            <source>Extract imaginary part of complex number</source>
            <translation>提取复数的虚部</translation>
        </message>
        <message>
            <source>Usage: imag [complex_number] - Extract imaginary part</source>
            <translation>用法: imag [复数] - 提取虚部</translation>
        </message>
        <message>
            <source>Imaginary part extraction failed: %1</source>
            <translation>提取虚部失败: %1</translation>
        </message>
    </context>
    <context>
        <name>IndexConversionBuiltins</name>
        <message>
            <source>%1必须是整数</source>
            <translation>%1必须是整数</translation>
        </message>
        <message>
            <source>%1必须是正整数</source>
            <translation>%1必须是正整数</translation>
        </message>
        <message>
            <source>ind2sub函数需要2个参数: ind2sub(size, indices)</source>
            <translation>ind2sub函数需要2个参数: ind2sub(size, indices)</translation>
        </message>
        <message>
            <source>线性索引</source>
            <translation>线性索引</translation>
        </message>
        <message>
            <source>尺寸包含零，无法计算有效下标</source>
            <translation>尺寸包含零，无法计算有效下标</translation>
        </message>
        <message>
            <source>尺寸过大，无法计算下标</source>
            <translation>尺寸过大，无法计算下标</translation>
        </message>
        <message>
            <source>线性索引%1超出范围1:%2</source>
            <translation>线性索引%1超出范围1:%2</translation>
        </message>
        <message>
            <source>sub2ind函数至少需要尺寸和一个下标参数</source>
            <translation>sub2ind函数至少需要尺寸和一个下标参数</translation>
        </message>
        <message>
            <source>sub2ind函数需要%1个下标参数</source>
            <translation>sub2ind函数需要%1个下标参数</translation>
        </message>
        <message>
            <source>下标参数%1</source>
            <translation>下标参数%1</translation>
        </message>
        <message>
            <source>所有下标参数必须具有相同的长度或为标量</source>
            <translation>所有下标参数必须具有相同的长度或为标量</translation>
        </message>
        <message>
            <source>尺寸包含零，索引必须为空</source>
            <translation>尺寸包含零，索引必须为空</translation>
        </message>
        <message>
            <source>尺寸过大，无法计算线性索引</source>
            <translation>尺寸过大，无法计算线性索引</translation>
        </message>
        <message>
            <source>第%1维索引%2超出范围1:%3</source>
            <translation>第%1维索引%2超出范围1:%3</translation>
        </message>
        <message>
            <source>线性索引超出范围</source>
            <translation>线性索引超出范围</translation>
        </message>
    </context>
    <context>
        <name>IndexingEngine</name>
        <message>
            <source>索引超出矩阵范围 - 矩阵大小: %1x%2, 线性索引: %3</source>
            <translation>索引超出矩阵范围 - 矩阵大小: %1x%2, 线性索引: %3</translation>
        </message>
        <message>
            <source>变量不存在: </source>
            <translation>变量不存在: </translation>
        </message>
        <message>
            <source>只能对矩阵进行索引操作</source>
            <translation>只能对矩阵进行索引操作</translation>
        </message>
        <message>
            <source>索引表达式解析失败</source>
            <translation>索引表达式解析失败</translation>
        </message>
        <message>
            <source>二维索引需要正好2个参数</source>
            <translation>二维索引需要正好2个参数</translation>
        </message>
        <message>
            <source>索引超出矩阵范围 - 矩阵大小: %1x%2, 访问索引: (%3,%4)</source>
            <translation>索引超出矩阵范围 - 矩阵大小: %1x%2, 访问索引: (%3,%4)</translation>
        </message>
        <message>
            <source>索引超出矩阵范围 - 矩阵大小: %1x%2</source>
            <translation>索引超出矩阵范围 - 矩阵大小: %1x%2</translation>
        </message>
        <message>
            <source>索引赋值的右侧必须是数值</source>
            <translation>索引赋值的右侧必须是数值</translation>
        </message>
        <message>
            <source>赋值维度不匹配: 左侧%1个元素，右侧%2个元素</source>
            <translation>赋值维度不匹配: 左侧%1个元素，右侧%2个元素</translation>
        </message>
        <message>
            <source>索引 %1 无效：数组索引必须是正整数或逻辑值</source>
            <translation>索引 %1 无效：数组索引必须是正整数或逻辑值</translation>
        </message>
        <message>
            <source>文本只能有一行，结果将有%1行</source>
            <translation>文本只能有一行，结果将有%1行</translation>
        </message>
    </context>
    <context>
        <name>Int32Values</name>
        <message>
            <source>The result has no int32 form: complex int32 values are not supported</source>
            <translation>结果没有 int32 形式：不支持复数 int32 值</translation>
        </message>
        <message>
            <source>int32 values cannot be combined with complex values</source>
            <translation>int32 值不能与复数值组合</translation>
        </message>
    </context>
    <context>
        <name>IntegralBuiltins</name>
        <message>
            <source>integral函数需要至少3个参数: integral(fun, a, b)</source>
            <translation>integral函数需要至少3个参数: integral(fun, a, b)</translation>
        </message>
        <message>
            <source>integral的第一个参数必须是函数句柄</source>
            <translation>integral的第一个参数必须是函数句柄</translation>
        </message>
        <message>
            <source>积分区间参数解析失败</source>
            <translation>积分区间参数解析失败</translation>
        </message>
        <message>
            <source>integral不支持的选项: %1</source>
            <translation>integral不支持的选项: %1</translation>
        </message>
        <message>
            <source>integral计算错误: %1</source>
            <translation>integral计算错误: %1</translation>
        </message>
        <message>
            <source>警告: integral已达到%1个子区间的上限，误差估计为%2，结果可能不准确</source>
            <translation>警告: integral已达到%1个子区间的上限，误差估计为%2，结果可能不准确</translation>
        </message>
        <message>
            <source>警告: 被积函数出现Inf或NaN</source>
            <translation>警告: 被积函数出现Inf或NaN</translation>
        </message>
    </context>
    <context>
        <name>IntegrationCommand</name>
        <message>
            <source>一维数值积分</source>
            <translation>一维数值积分</translation>
        </message>
        <message>
            <source>integral(@(x) f(x), a, b [, tol]) - 一维自适应积分
示例: integral(@(x) sin(x), 0, pi)</source>
            <translation>integral(@(x) f(x), a, b [, tol]) - 一维自适应积分
示例: integral(@(x) sin(x), 0, pi)</translation>
        </message>
        <message>
            <source>一维积分 (quad)</source>
            <translation>一维积分 (quad)</translation>
        </message>
        <message>
            <source>quad(@(x) f(x), a, b [, tol]) - 一维积分 (Simpson)
示例: quad(@(x) exp(-x.^2), 0, 1)</source>
            <translation>quad(@(x) f(x), a, b [, tol]) - 一维积分 (Simpson)
示例: quad(@(x) exp(-x.^2), 0, 1)</translation>
        </message>
        <message>
            <source>一维积分 (自适应高斯)</source>
            <translation>一维积分 (自适应高斯)</translation>
        </message>
        <message>
            <source>quadgk(@(x) f(x), a, b [, tol]) - 一维积分
示例: quadgk(@(x) sin(x)./x, 0, 10)</source>
            <translation>quadgk(@(x) f(x), a, b [, tol]) - 一维积分
示例: quadgk(@(x) sin(x)./x, 0, 10)</translation>
        </message>
        <message>
            <source>一维积分 (Lobatto)</source>
            <translation>一维积分 (Lobatto)</translation>
        </message>
        <message>
            <source>quadl(@(x) f(x), a, b [, tol]) - 一维积分 (Lobatto)
示例: quadl(@(x) 1./(1+x.^2), -1, 1)</source>
            <translation>quadl(@(x) f(x), a, b [, tol]) - 一维积分 (Lobatto)
示例: quadl(@(x) 1./(1+x.^2), -1, 1)</translation>
        </message>
        <message>
            <source>向量值积分</source>
            <translation>向量值积分</translation>
        </message>
        <message>
            <source>quadv(@(x) f(x), a, b) - 向量值积分 (quad_vec)
示例: quadv(@(x) [sin(x), cos(x)], 0, pi)</source>
            <translation>quadv(@(x) f(x), a, b) - 向量值积分 (quad_vec)
示例: quadv(@(x) [sin(x), cos(x)], 0, pi)</translation>
        </message>
        <message>
            <source>二维积分</source>
            <translation>二维积分</translation>
        </message>
        <message>
            <source>integral2(@(x,y) f(x,y), xmin, xmax, ymin, ymax) - 二维积分
示例: integral2(@(x,y) x.*y, 0, 1, 0, 1)</source>
            <translation>integral2(@(x,y) f(x,y), xmin, xmax, ymin, ymax) - 二维积分
示例: integral2(@(x,y) x.*y, 0, 1, 0, 1)</translation>
        </message>
        <message>
            <source>三维积分</source>
            <translation>三维积分</translation>
        </message>
        <message>
            <source>integral3(@(x,y,z) f(x,y,z), xmin, xmax, ymin, ymax, zmin, zmax)
示例: integral3(@(x,y,z) x.*y.*z, 0,1,0,1,0,1)</source>
            <translation>integral3(@(x,y,z) f(x,y,z), xmin, xmax, ymin, ymax, zmin, zmax)
示例: integral3(@(x,y,z) x.*y.*z, 0,1,0,1,0,1)</translation>
        </message>
        <message>
            <source>二重积分</source>
            <translation>二重积分</translation>
        </message>
        <message>
            <source>三重积分</source>
            <translation>三重积分</translation>
        </message>
        <message>
            <source>示例: integral2(@(x,y) x.*y, 0, 1, 0, 1)</source>
            <translation>示例: integral2(@(x,y) x.*y, 0, 1, 0, 1)</translation>
        </message>
        <message>
            <source>示例: integral3(@(x,y,z) x.*y.*z, 0,1,0,1,0,1)</source>
            <translation>示例: integral3(@(x,y,z) x.*y.*z, 0,1,0,1,0,1)</translation>
        </message>
        <message>
            <source>示例: %1(@(x) sin(x), 0, pi)</source>
            <translation>示例: %1(@(x) sin(x), 0, pi)</translation>
        </message>
        <message>
            <source>%1 需要至少三个参数</source>
            <translation>%1 需要至少三个参数</translation>
        </message>
        <message>
            <source>积分上下限解析失败: %1</source>
            <translation>积分上下限解析失败: %1</translation>
        </message>
        <message>
            <source>容差解析失败: %1</source>
            <translation>容差解析失败: %1</translation>
        </message>
        <message>
            <source>容差必须为正</source>
            <translation>容差必须为正</translation>
        </message>
        <message>
            <source>积分结果无效</source>
            <translation>积分结果无效</translation>
        </message>
        <message>
            <source>估计误差: %1</source>
            <translation>估计误差: %1</translation>
        </message>
        <message>
            <source>integral2 需要五个参数</source>
            <translation>integral2 需要五个参数</translation>
        </message>
        <message>
            <source>integral3 需要七个参数</source>
            <translation>integral3 需要七个参数</translation>
        </message>
        <message>
            <source>积分边界解析失败: %1</source>
            <translation>积分边界解析失败: %1</translation>
        </message>
    </context>
    <context>
        <name>Interp1Command</name>
        <message>
            <source>一维插值</source>
            <translation>一维插值</translation>
        </message>
        <message>
            <source>用法: interp1(x, y, xi) 或 interp1(x, y, xi, method)
  x: 样本点的 x 坐标（必须单调递增）
  y: 样本点的 y 坐标
  xi: 需要插值的 x 坐标
  method: 插值方法（可选）
    'linear' - 线性插值（默认）
    'nearest' - 最近邻插值
    'next' - 下一个邻点
    'previous' - 上一个邻点
  示例: x=[1 2 3 4 5]; y=[1 4 9 16 25]; xi=[1.5 2.5];
        yi = interp1(x, y, xi)</source>
            <translation>用法: interp1(x, y, xi) 或 interp1(x, y, xi, method)
  x: 样本点的 x 坐标（必须单调递增）
  y: 样本点的 y 坐标
  xi: 需要插值的 x 坐标
  method: 插值方法（可选）
    'linear' - 线性插值（默认）
    'nearest' - 最近邻插值
    'next' - 下一个邻点
    'previous' - 上一个邻点
  示例: x=[1 2 3 4 5]; y=[1 4 9 16 25]; xi=[1.5 2.5];
        yi = interp1(x, y, xi)</translation>
        </message>
        <message>
            <source>参数错误</source>
            <translation>参数错误</translation>
        </message>
        <message>
            <source>x 必须是向量</source>
            <translation>x 必须是向量</translation>
        </message>
        <message>
            <source>y 必须是向量</source>
            <translation>y 必须是向量</translation>
        </message>
        <message>
            <source>xi 必须是向量</source>
            <translation>xi 必须是向量</translation>
        </message>
        <message>
            <source>x 和 y 的长度必须相同</source>
            <translation>x 和 y 的长度必须相同</translation>
        </message>
        <message>
            <source>x 必须是单调递增的</source>
            <translation>x 必须是单调递增的</translation>
        </message>
        <message>
            <source>插值结果</source>
            <translation>插值结果</translation>
        </message>
        <message>
            <source>interp1错误: %1</source>
            <translation>interp1错误: %1</translation>
        </message>
    </context>
    <context>
        <name>Interp2Command</name>
        <message>
            <source>二维插值</source>
            <translation>二维插值</translation>
        </message>
        <message>
            <source>用法: interp2(Z, XI, YI [, method]) 或 interp2(X, Y, Z, XI, YI [, method])
  Z: 原始网格上的函数值矩阵 (m x n)
  X: 可选，列方向网格坐标（长度为 n 的递增向量）
  Y: 可选，行方向网格坐标（长度为 m 的递增向量）
  XI, YI: 查询点坐标矩阵（尺寸需一致）
  method: 当前仅支持 'linear'（默认）
  超出网格范围的点将返回 NaN</source>
            <translation>用法: interp2(Z, XI, YI [, method]) 或 interp2(X, Y, Z, XI, YI [, method])
  Z: 原始网格上的函数值矩阵 (m x n)
  X: 可选，列方向网格坐标（长度为 n 的递增向量）
  Y: 可选，行方向网格坐标（长度为 m 的递增向量）
  XI, YI: 查询点坐标矩阵（尺寸需一致）
  method: 当前仅支持 'linear'（默认）
  超出网格范围的点将返回 NaN</translation>
        </message>
        <message>
            <source>参数数量不正确</source>
            <translation>参数数量不正确</translation>
        </message>
        <message>
            <source>X 和 Y 必须是一维向量</source>
            <translation>X 和 Y 必须是一维向量</translation>
        </message>
        <message>
            <source>XI 和 YI 的尺寸必须一致</source>
            <translation>XI 和 YI 的尺寸必须一致</translation>
        </message>
        <message>
            <source>当前仅支持线性插值 (linear)</source>
            <translation>当前仅支持线性插值 (linear)</translation>
        </message>
        <message>
            <source>interp2错误: %1</source>
            <translation>interp2错误: %1</translation>
        </message>
        <message>
            <source>Z 必须至少为 2x2 的矩阵</source>
            <translation>Z 必须至少为 2x2 的矩阵</translation>
        </message>
        <message>
            <source>X/Y 与 Z 的尺寸不匹配</source>
            <translation>X/Y 与 Z 的尺寸不匹配</translation>
        </message>
        <message>
            <source>X 和 Y 必须严格递增</source>
            <translation>X 和 Y 必须严格递增</translation>
        </message>
    </context>
    <context>
        <name>InterpolationBuiltins</name>
        <message>
            <source>interp1函数需要3-4个参数: interp1(x, y, xi, [method])</source>
            <translation>interp1函数需要3-4个参数: interp1(x, y, xi, [method])</translation>
        </message>
        <message>
            <source>interp1的外插值必须是数值</source>
            <translation>interp1的外插值必须是数值</translation>
        </message>
        <message>
            <source>不支持的插值方法</source>
            <translation>不支持的插值方法</translation>
        </message>
        <message>
            <source>x必须是向量</source>
            <translation>x必须是向量</translation>
        </message>
        <message>
            <source>y必须是向量</source>
            <translation>y必须是向量</translation>
        </message>
        <message>
            <source>xi必须是数值</source>
            <translation>xi必须是数值</translation>
        </message>
        <message>
            <source>x和y的长度必须相同</source>
            <translation>x和y的长度必须相同</translation>
        </message>
        <message>
            <source>interp1至少需要两个样本点</source>
            <translation>interp1至少需要两个样本点</translation>
        </message>
        <message>
            <source>x的值必须互不相同</source>
            <translation>x的值必须互不相同</translation>
        </message>
        <message>
            <source>interp1计算错误: %1</source>
            <translation>interp1计算错误: %1</translation>
        </message>
        <message>
            <source>interp2函数需要至少3个参数</source>
            <translation>interp2函数需要至少3个参数</translation>
        </message>
        <message>
            <source>interp2的外插值必须是数值</source>
            <translation>interp2的外插值必须是数值</translation>
        </message>
        <message>
            <source>interp2的参数必须是数值</source>
            <translation>interp2的参数必须是数值</translation>
        </message>
        <message>
            <source>interp2的网格与Z的尺寸不一致</source>
            <translation>interp2的网格与Z的尺寸不一致</translation>
        </message>
        <message>
            <source>XI和YI的尺寸必须一致</source>
            <translation>XI和YI的尺寸必须一致</translation>
        </message>
        <message>
            <source>spline需要求值点: spline(x, y, xx)</source>
            <translation>spline需要求值点: spline(x, y, xx)</translation>
        </message>
        <message>
            <source>spline函数需要3个参数: spline(x, y, xx)</source>
            <translation>spline函数需要3个参数: spline(x, y, xx)</translation>
        </message>
    </context>
    <context>
        <name>IntersectCommand</name>
        <message>
            <source>集合交集</source>
            <translation>集合交集</translation>
        </message>
        <message>
            <source>用法: intersect(A, B)
  A, B: 输入矩阵
  返回: 排序去重后的交集（列向量）</source>
            <translation>用法: intersect(A, B)
  A, B: 输入矩阵
  返回: 排序去重后的交集（列向量）</translation>
        </message>
        <message>
            <source>交集</source>
            <translation>交集</translation>
        </message>
    </context>
    <context>
        <name>InverseCommand</name>
        <message>
            <source>Compute matrix inverse</source>
            <translation>计算矩阵的逆</translation>
        </message>
        <message>
            <source>Usage: inv [matrix] - Compute matrix inverse</source>
            <translation>用法: inv [矩阵] - 计算矩阵的逆</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>参数无效</translation>
        </message>
        <message>
            <source>Matrix must be square for inverse</source>
            <translation>求逆的矩阵必须是方阵</translation>
        </message>
        <message>
            <source>Matrix is singular and cannot be inverted</source>
            <translation>矩阵奇异, 无法求逆</translation>
        </message>
        <message>
            <source>Inverse failed: %1</source>
            <translation>求逆失败: %1</translation>
        </message>
    </context>
    <context>
        <name>LdivideCommand</name>
        <message>
            <source>Element-wise left division (.\)</source>
            <translation>逐元素左除 (.\)</translation>
        </message>
        <message>
            <source>Usage: ldivide(A, B) or A .\ B - Element-wise left division</source>
            <translation>用法: ldivide(A, B) 或 A .\ B - 逐元素左除</translation>
        </message>
        <message>
            <source>Matrix dimensions must match for element-wise division</source>
            <translation>逐元素除法的矩阵维度必须一致</translation>
        </message>
    </context>
    <context>
        <name>LdlCommand</name>
        <message>
            <source>LDL分解</source>
            <translation>LDL分解</translation>
        </message>
        <message>
            <source>用法: ldl(A)
  A: 对称方阵
  返回: [L, D, P] 使得 P' * A * P = L * D * L'
  L: 单位下三角矩阵
  D: 块对角矩阵（1×1 与 2×2 块）
  P: 置换矩阵
  示例: A = [4 12 -16; 12 37 -43; -16 -43 98]; ldl(A)</source>
            <translation>用法: ldl(A)
  A: 对称方阵
  返回: [L, D, P] 使得 P' * A * P = L * D * L'
  L: 单位下三角矩阵
  D: 块对角矩阵（1×1 与 2×2 块）
  P: 置换矩阵
  示例: A = [4 12 -16; 12 37 -43; -16 -43 98]; ldl(A)</translation>
        </message>
        <message>
            <source>ldl错误: %1</source>
            <translation>ldl错误: %1</translation>
        </message>
        <message>
            <source>输入必须是方阵</source>
            <translation>输入必须是方阵</translation>
        </message>
        <message>
            <source>LDL分解失败（矩阵必须是对称的）</source>
            <translation>LDL分解失败（矩阵必须是对称的）</translation>
        </message>
        <message>
            <source>LDL分解-L矩阵</source>
            <translation>LDL分解-L矩阵</translation>
        </message>
        <message>
            <source>LDL分解-D矩阵</source>
            <translation>LDL分解-D矩阵</translation>
        </message>
        <message>
            <source>LDL分解-P置换矩阵</source>
            <translation>LDL分解-P置换矩阵</translation>
        </message>
    </context>
    <context>
        <name>LeftDivisionCommand</name>
        <message>
            <source>左除法（求解线性方程组）</source>
            <translation>左除法（求解线性方程组）</translation>
        </message>
        <message>
            <source>用法: \ [A] [b] - 求解线性方程组 Ax = b
示例: \ A b  等价于 MATLAB 的 A \ b</source>
            <translation>用法: \ [A] [b] - 求解线性方程组 Ax = b
示例: \ A b  等价于 MATLAB 的 A \ b</translation>
        </message>
        <message>
            <source>矩阵A是奇异的，无法求解</source>
            <translation>矩阵A是奇异的，无法求解</translation>
        </message>
        <message>
            <source>求解失败: %1</source>
            <translation>求解失败: %1</translation>
        </message>
    </context>
    <context>
        <name>LengthCommand</name>
        <message>
            <source>Return maximum dimension</source>
            <translation>返回最大维度</translation>
        </message>
        <message>
            <source>Usage: length(A) - Returns the maximum dimension of matrix A</source>
            <translation>用法: length(A) - 返回矩阵 A 的最大维度</translation>
        </message>
        <message>
            <source>Invalid length format. Use: length(A)</source>
            <translation>length 格式无效。用法: length(A)</translation>
        </message>
    </context>
    <context>
        <name>LexerErrorListener</name>
        <message>
            <source>Line %1:%2 - %3</source>
            <translation>第 %1 行:%2 - %3</translation>
        </message>
        <message>
            <source> at '%1'</source>
            <translation>，位于 '%1'</translation>
        </message>
    </context>
    <context>
        <name>LinalgArguments</name>
        <message>
            <source>ordschur 失败: %1</source>
            <translation>ordschur 失败: %1</translation>
        </message>
        <message>
            <source>balance 失败: %1</source>
            <translation>balance 失败: %1</translation>
        </message>
        <message>
            <source>qz 计算失败: %1</source>
            <translation>qz 计算失败: %1</translation>
        </message>
        <message>
            <source>Cholesky分解计算错误: %1</source>
            <translation>Cholesky分解计算错误: %1</translation>
        </message>
        <message>
            <source>LU分解计算错误: %1</source>
            <translation>LU分解计算错误: %1</translation>
        </message>
        <message>
            <source>QR分解计算错误: %1</source>
            <translation>QR分解计算错误: %1</translation>
        </message>
        <message>
            <source>SVD分解计算错误: %1</source>
            <translation>SVD分解计算错误: %1</translation>
        </message>
        <message>
            <source>Hessenberg分解错误: %1</source>
            <translation>Hessenberg分解错误: %1</translation>
        </message>
        <message>
            <source>eigs计算错误: %1</source>
            <translation>eigs计算错误: %1</translation>
        </message>
        <message>
            <source>LDL分解错误: %1</source>
            <translation>LDL分解错误: %1</translation>
        </message>
        <message>
            <source>Schur分解错误: %1</source>
            <translation>Schur分解错误: %1</translation>
        </message>
        <message>
            <source>svds计算错误: %1</source>
            <translation>svds计算错误: %1</translation>
        </message>
        <message>
            <source>Lyapunov方程求解错误: %1</source>
            <translation>Lyapunov方程求解错误: %1</translation>
        </message>
        <message>
            <source>Sylvester方程求解错误: %1</source>
            <translation>Sylvester方程求解错误: %1</translation>
        </message>
        <message>
            <source>Expm计算错误: %1</source>
            <translation>Expm计算错误: %1</translation>
        </message>
        <message>
            <source>Logm计算错误: %1</source>
            <translation>Logm计算错误: %1</translation>
        </message>
        <message>
            <source>Sqrtm计算错误: %1</source>
            <translation>Sqrtm计算错误: %1</translation>
        </message>
        <message>
            <source>funm计算错误: %1</source>
            <translation>funm计算错误: %1</translation>
        </message>
        <message>
            <source>subspace计算错误: %1</source>
            <translation>subspace计算错误: %1</translation>
        </message>
        <message>
            <source>Norm计算错误: %1</source>
            <translation>Norm计算错误: %1</translation>
        </message>
        <message>
            <source>Normest计算错误: %1</source>
            <translation>Normest计算错误: %1</translation>
        </message>
        <message>
            <source>条件数计算错误: %1</source>
            <translation>条件数计算错误: %1</translation>
        </message>
        <message>
            <source>Condest计算错误: %1</source>
            <translation>Condest计算错误: %1</translation>
        </message>
        <message>
            <source>condeig计算错误: %1</source>
            <translation>condeig计算错误: %1</translation>
        </message>
        <message>
            <source>Cross计算错误: %1</source>
            <translation>Cross计算错误: %1</translation>
        </message>
        <message>
            <source>Dot计算错误: %1</source>
            <translation>Dot计算错误: %1</translation>
        </message>
        <message>
            <source>线性方程组求解错误: %1</source>
            <translation>线性方程组求解错误: %1</translation>
        </message>
        <message>
            <source>lsqminnorm求解失败: %1</source>
            <translation>lsqminnorm求解失败: %1</translation>
        </message>
        <message>
            <source>伪逆计算错误: %1</source>
            <translation>伪逆计算错误: %1</translation>
        </message>
        <message>
            <source>Rank计算错误: %1</source>
            <translation>Rank计算错误: %1</translation>
        </message>
        <message>
            <source>BiCGSTAB求解错误: %1</source>
            <translation>BiCGSTAB求解错误: %1</translation>
        </message>
        <message>
            <source>CG求解错误: %1</source>
            <translation>CG求解错误: %1</translation>
        </message>
        <message>
            <source>Cholesky求解错误: %1</source>
            <translation>Cholesky求解错误: %1</translation>
        </message>
        <message>
            <source>SparseLU求解错误: %1</source>
            <translation>SparseLU求解错误: %1</translation>
        </message>
        <message>
            <source>Isposdef计算错误: %1</source>
            <translation>Isposdef计算错误: %1</translation>
        </message>
        <message>
            <source>isdiag计算错误: %1</source>
            <translation>isdiag计算错误: %1</translation>
        </message>
        <message>
            <source>istril计算错误: %1</source>
            <translation>istril计算错误: %1</translation>
        </message>
        <message>
            <source>istriu计算错误: %1</source>
            <translation>istriu计算错误: %1</translation>
        </message>
        <message>
            <source>Issymmetric计算错误: %1</source>
            <translation>Issymmetric计算错误: %1</translation>
        </message>
        <message>
            <source>isbanded计算错误: %1</source>
            <translation>isbanded计算错误: %1</translation>
        </message>
        <message>
            <source>bandwidth计算错误: %1</source>
            <translation>bandwidth计算错误: %1</translation>
        </message>
        <message>
            <source>polyeig计算错误: %1</source>
            <translation>polyeig计算错误: %1</translation>
        </message>
        <message>
            <source>polyfit计算错误: %1</source>
            <translation>polyfit计算错误: %1</translation>
        </message>
        <message>
            <source>polyval计算错误: %1</source>
            <translation>polyval计算错误: %1</translation>
        </message>
        <message>
            <source>polyvalm计算错误: %1</source>
            <translation>polyvalm计算错误: %1</translation>
        </message>
        <message>
            <source>trapz计算错误: %1</source>
            <translation>trapz计算错误: %1</translation>
        </message>
        <message>
            <source>quad计算错误: %1</source>
            <translation>quad计算错误: %1</translation>
        </message>
        <message>
            <source>residue计算错误: %1</source>
            <translation>residue计算错误: %1</translation>
        </message>
        <message>
            <source>deconv计算错误: %1</source>
            <translation>deconv计算错误: %1</translation>
        </message>
    </context>
    <context>
        <name>LinearAlgebraCommand</name>
        <message>
            <source>%1: Invalid arguments</source>
            <translation>%1: 参数无效</translation>
        </message>
    </context>
    <context>
        <name>LinearLeastSquaresBuiltins</name>
        <message>
            <source>C必须是矩阵</source>
            <translation>C必须是矩阵</translation>
        </message>
        <message>
            <source>d必须是向量</source>
            <translation>d必须是向量</translation>
        </message>
        <message>
            <source>C和d的维度不匹配</source>
            <translation>C和d的维度不匹配</translation>
        </message>
        <message>
            <source>lsqlin函数需要至少2个参数: lsqlin(C, d)</source>
            <translation>lsqlin函数需要至少2个参数: lsqlin(C, d)</translation>
        </message>
        <message>
            <source>初始点x0维度不正确</source>
            <translation>初始点x0维度不正确</translation>
        </message>
        <message>
            <source>lsqlin求解失败: 约束没有可行点</source>
            <translation>lsqlin求解失败: 约束没有可行点</translation>
        </message>
        <message>
            <source>警告: lsqlin已达到最大迭代次数，结果未收敛</source>
            <translation>警告: lsqlin已达到最大迭代次数，结果未收敛</translation>
        </message>
        <message>
            <source>lsqlin求解失败: %1</source>
            <translation>lsqlin求解失败: %1</translation>
        </message>
        <message>
            <source>lsqnonneg函数需要至少2个参数: lsqnonneg(C, d)</source>
            <translation>lsqnonneg函数需要至少2个参数: lsqnonneg(C, d)</translation>
        </message>
        <message>
            <source>lsqnonneg求解失败: %1</source>
            <translation>lsqnonneg求解失败: %1</translation>
        </message>
    </context>
    <context>
        <name>LinsolveCommand</name>
        <message>
            <source>线性方程求解</source>
            <translation>线性方程求解</translation>
        </message>
        <message>
            <source>用法: linsolve(A,B)
  方阵使用精确解，奇异/非方阵使用最小二乘</source>
            <translation>用法: linsolve(A,B)
  方阵使用精确解，奇异/非方阵使用最小二乘</translation>
        </message>
        <message>
            <source>linsolve 失败: %1</source>
            <translation>linsolve 失败: %1</translation>
        </message>
        <message>
            <source>A 与 B 的行数必须一致</source>
            <translation>A 与 B 的行数必须一致</translation>
        </message>
    </context>
    <context>
        <name>LinspaceCommand</name>
        <message>
            <source>Create linearly spaced vector</source>
            <translation>创建线性间隔向量</translation>
        </message>
        <message>
            <source>Usage: linspace [start] [end] [n] - Create n linearly spaced points from start to end</source>
            <translation>用法: linspace [起点] [终点] [n] - 创建从起点到终点的 n 个线性间隔点</translation>
        </message>
        <message>
            <source>linspace failed: %1</source>
            <translation>linspace 失败: %1</translation>
        </message>
        <message>
            <source>Number of points must be a positive integer</source>
            <translation>点数必须是正整数</translation>
        </message>
    </context>
    <context>
        <name>LoadCommand</name>
        <message>
            <source>加载数据文件</source>
            <translation>加载数据文件</translation>
        </message>
        <message>
            <source>load filename - 加载数据文件 (支持.mat, .csv, .txt, .dat)</source>
            <translation>load filename - 加载数据文件 (支持.mat, .csv, .txt, .dat)</translation>
        </message>
        <message>
            <source>load 需要一个文件名参数</source>
            <translation>load 需要一个文件名参数</translation>
        </message>
        <message>
            <source>错误: 文件 '%1' 不存在</source>
            <translation>错误: 文件 '%1' 不存在</translation>
        </message>
        <message>
            <source>注意: MAT文件格式暂未完全支持，建议使用CSV或TXT格式</source>
            <translation>注意: MAT文件格式暂未完全支持，建议使用CSV或TXT格式</translation>
        </message>
        <message>
            <source>不支持的文件格式</source>
            <translation>不支持的文件格式</translation>
        </message>
        <message>
            <source>错误: 文件名 '%1' 不能作为变量名</source>
            <translation>错误: 文件名 '%1' 不能作为变量名</translation>
        </message>
        <message>
            <source>成功加载%1文件: %2 x %3</source>
            <translation>成功加载%1文件: %2 x %3</translation>
        </message>
        <message>
            <source>已存入变量: %1</source>
            <translation>已存入变量: %1</translation>
        </message>
    </context>
    <context>
        <name>LogicalKernels</name>
        <message>
            <source>比较运算的矩阵维度必须相同</source>
            <translation>比较运算的矩阵维度必须相同</translation>
        </message>
    </context>
    <context>
        <name>LogmCommand</name>
        <message>
            <source>矩阵对数</source>
            <translation>矩阵对数</translation>
        </message>
        <message>
            <source>用法: logm(A)
  A: 具有正特征值的方阵</source>
            <translation>用法: logm(A)
  A: 具有正特征值的方阵</translation>
        </message>
        <message>
            <source>logm 计算失败: %1</source>
            <translation>logm 计算失败: %1</translation>
        </message>
        <message>
            <source>矩阵必须为方阵</source>
            <translation>矩阵必须为方阵</translation>
        </message>
        <message>
            <source>logm 仅支持具有正特征值的实矩阵</source>
            <translation>logm 仅支持具有正特征值的实矩阵</translation>
        </message>
    </context>
    <context>
        <name>LogspaceCommand</name>
        <message>
            <source>Create logarithmically spaced vector</source>
            <translation>创建对数间隔向量</translation>
        </message>
        <message>
            <source>Usage: logspace [start] [end] [n] - Create n logarithmically spaced points from 10^start to 10^end</source>
            <translation>用法: logspace [起点] [终点] [n] - 创建从 10^起点 到 10^终点 的 n 个对数间隔点</translation>
        </message>
        <message>
            <source>logspace failed: %1</source>
            <translation>logspace 失败: %1</translation>
        </message>
        <message>
            <source>Number of points must be a positive integer</source>
            <translation>点数必须是正整数</translation>
        </message>
    </context>
    <context>
        <name>LuCommand</name>
        <message>
            <source>Usage: lu [matrix] - Compute LU decomposition (returns L and U packed in one matrix; [L, U, P] = lu(A) gives each factor)</source>
            <translation>用法: lu [矩阵] - 计算 LU 分解（返回 L 与 U 合在一个矩阵中；[L, U, P] = lu(A) 给出各个因子）</translation>
        </message>
        <message>
            <source>LU分解的单位下三角矩阵 L</source>
            <translation>LU分解的单位下三角矩阵 L</translation>
        </message>
        <message>
            <source>LU分解的置换矩阵 P</source>
            <translation>LU分解的置换矩阵 P</translation>
        </message>
        <message>
            <source>提示: P*A = L*U，L 与 P 分别保存为 lu_L、lu_P</source>
            <translation>提示: P*A = L*U，L 与 P 分别保存为 lu_L、lu_P</translation>
        </message>
        <message>
            <source>Compute LU decomposition</source>
            <translation>计算 LU 分解</translation>
        </message>
        <message>
            <source>Usage: lu [matrix] - Compute LU decomposition (returns L matrix)</source>
            <translation>用法: lu [矩阵] - 计算 LU 分解（返回 L 矩阵）</translation>
        </message>
        <message>
            <source>LU decomposition failed: %1</source>
            <translation>LU 分解失败: %1</translation>
        </message>
        <message>
            <source>Matrix must be square for LU decomposition</source>
            <translation>LU 分解要求矩阵为方阵</translation>
        </message>
    </context>
    <context>
        <name>MagicCommand</name>
        <message>
            <source>Create magic square matrix</source>
            <translation>创建幻方矩阵</translation>
        </message>
        <message>
            <source>Usage: magic(n) - Create n×n magic square (MATLAB format)</source>
            <translation>用法: magic(n) - 创建 n×n 的幻方 (MATLAB 格式)</translation>
        </message>
        <message>
            <source>Failed to create magic square: %1</source>
            <translation>创建幻方失败: %1</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>(Beta Trial)</source>
            <translation>(Beta版)</translation>
        </message>
        <message>
            <source>Command Window</source>
            <translation>命令窗口</translation>
        </message>
        <message>
            <source>Command Window %1</source>
            <translation>命令窗口 %1</translation>
        </message>
        <message>
            <source>Python: Ready</source>
            <translation>Python: 就绪</translation>
        </message>
        <message>
            <source>Python: Unavailable</source>
            <translation>Python: 不可用</translation>
        </message>
        <message>
            <source>Executing...</source>
            <translation>正在执行...</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>就绪</translation>
        </message>
        <message>
            <source>Example.py</source>
            <translation>示例.py</translation>
        </message>
        <message>
            <source>Python sample code created, click the run button to execute!</source>
            <translation>已创建 Python 示例代码，点击运行按钮执行！</translation>
        </message>
        <message>
            <source>No active editor</source>
            <translation>没有活动的编辑器</translation>
        </message>
        <message>
            <source>&gt;&gt;&gt; Python kernel restarted</source>
            <translation>&gt;&gt;&gt; Python 内核已重启</translation>
        </message>
        <message>
            <source>Layout reset to the default arrangement</source>
            <translation>布局已重置为默认排列</translation>
        </message>
        <message>
            <source>Untitled.py</source>
            <translation>未命名.py</translation>
        </message>
        <message>
            <source>⚠️ Warning: variable '%1' was overwritten</source>
            <translation>⚠️ 警告：变量 '%1' 已被覆盖</translation>
        </message>
        <message>
            <source>No figure is open; a plot command opens one.</source>
            <translation>没有打开的图窗；绘图命令会打开一个。</translation>
        </message>
        <message>
            <source>Untitled.m</source>
            <translation>Untitled.m</translation>
        </message>
        <message>
            <source>Python: Busy</source>
            <translation>Python: 忙碌</translation>
        </message>
    </context>
    <context>
        <name>MainWindowActions</name>
        <message>
            <source>&amp;Help</source>
            <translation>帮助(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>关于(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>文件(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>新建(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>打开(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>保存(&amp;S)</translation>
        </message>
        <message>
            <source>Save &amp;As</source>
            <translation>另存为(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Import</source>
            <translation>导入(&amp;I)</translation>
        </message>
        <message>
            <source>Matrix File (Text/Binary)...</source>
            <translation>矩阵文件（文本/二进制）...</translation>
        </message>
        <message>
            <source>Save &amp;Workspace...</source>
            <translation>保存工作空间(&amp;W)...</translation>
        </message>
        <message>
            <source>&amp;Load Workspace...</source>
            <translation>加载工作空间(&amp;L)...</translation>
        </message>
        <message>
            <source>Export Workspace as &amp;MAT...</source>
            <translation>导出工作空间为 MAT(&amp;M)...</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>退出(&amp;X)</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>编辑(&amp;E)</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>撤销(&amp;U)</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>重做(&amp;R)</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>剪切(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>粘贴(&amp;P)</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>查找(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Replace</source>
            <translation>替换(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <translation>运行(&amp;R)</translation>
        </message>
        <message>
            <source>Run &amp;File</source>
            <translation>运行文件(&amp;F)</translation>
        </message>
        <message>
            <source>Run &amp;Selection</source>
            <translation>运行选中内容(&amp;S)</translation>
        </message>
        <message>
            <source>S&amp;top Execution</source>
            <translation>停止执行(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Clear Console</source>
            <translation>清空控制台(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>视图(&amp;V)</translation>
        </message>
        <message>
            <source>&amp;Workspace</source>
            <translation>工作空间(&amp;W)</translation>
        </message>
        <message>
            <source>&amp;Graphics</source>
            <translation>图形(&amp;G)</translation>
        </message>
        <message>
            <source>&amp;Command Console</source>
            <translation>命令控制台(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Python Console</source>
            <translation>Python 控制台(&amp;P)</translation>
        </message>
        <message>
            <source>New &amp;Command Window</source>
            <translation>新建命令窗口(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Reset Layout</source>
            <translation>重置布局(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>工具(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>设置(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Plugin Manager</source>
            <translation>插件管理(&amp;P)</translation>
        </message>
        <message>
            <source>Package &amp;Manager</source>
            <translation>包管理器(&amp;M)</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>语言(&amp;L)</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英语</translation>
        </message>
        <message>
            <source>Chinese (Simplified)</source>
            <translation>简体中文</translation>
        </message>
        <message>
            <source>File</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新建</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>撤销</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>重做</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>剪切</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>快捷操作</translation>
        </message>
        <message>
            <source>💡 Examples</source>
            <translation>💡 示例</translation>
        </message>
        <message>
            <source>Create Python file with example code</source>
            <translation>创建含示例代码的 Python 文件</translation>
        </message>
        <message>
            <source>View</source>
            <translation>视图</translation>
        </message>
        <message>
            <source>Workspace</source>
            <translation>工作空间</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>图形</translation>
        </message>
        <message>
            <source>Command Console</source>
            <translation>命令控制台</translation>
        </message>
        <message>
            <source>Python Console</source>
            <translation>Python 控制台</translation>
        </message>
        <message>
            <source>Line: 1, Col: 1</source>
            <translation>行: 1, 列: 1</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>就绪</translation>
        </message>
        <message>
            <source>Python: Ready</source>
            <translation>Python: 就绪</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>运行</translation>
        </message>
        <message>
            <source>▶ Run File</source>
            <translation>▶ 运行文件</translation>
        </message>
        <message>
            <source>Run current file (Ctrl+F5)</source>
            <translation>运行当前文件 (Ctrl+F5)</translation>
        </message>
        <message>
            <source>Execute the complete code in current editor</source>
            <translation>执行当前编辑器中的全部代码</translation>
        </message>
        <message>
            <source>▶📝 Run Selected</source>
            <translation>▶📝 运行选中</translation>
        </message>
        <message>
            <source>Run selected code (F9)</source>
            <translation>运行选中的代码 (F9)</translation>
        </message>
        <message>
            <source>Execute the selected code snippet in editor</source>
            <translation>执行编辑器中选中的代码片段</translation>
        </message>
        <message>
            <source>⏹ Stop</source>
            <translation>⏹ 停止</translation>
        </message>
        <message>
            <source>Stop execution (Ctrl+Shift+C)</source>
            <translation>停止执行 (Ctrl+Shift+C)</translation>
        </message>
        <message>
            <source>Terminate the currently executing Python code</source>
            <translation>终止正在执行的代码</translation>
        </message>
        <message>
            <source>🔄 Restart</source>
            <translation>🔄 重启</translation>
        </message>
        <message>
            <source>Restart Python kernel</source>
            <translation>重启 Python 内核</translation>
        </message>
        <message>
            <source>Restart Python interpreter</source>
            <translation>重启 Python 解释器</translation>
        </message>
        <message>
            <source>🗑 Clear Console</source>
            <translation>🗑 清空控制台</translation>
        </message>
        <message>
            <source>Clear console output</source>
            <translation>清空控制台输出</translation>
        </message>
        <message>
            <source>Clear all output content in console</source>
            <translation>清空控制台中的全部输出</translation>
        </message>
        <message>
            <source>Python interpreter unavailable</source>
            <translation>Python 解释器不可用</translation>
        </message>
        <message>
            <source>Python is executing</source>
            <translation>Python 正在执行</translation>
        </message>
        <message>
            <source>▶ Python Unavailable</source>
            <translation>▶ Python 不可用</translation>
        </message>
        <message>
            <source>▶📝 Python Unavailable</source>
            <translation>▶📝 Python 不可用</translation>
        </message>
        <message>
            <source>▶ Executing...</source>
            <translation>▶ 正在执行...</translation>
        </message>
        <message>
            <source>▶📝 Executing...</source>
            <translation>▶📝 正在执行...</translation>
        </message>
        <message>
            <source>▶📝 Run Selection</source>
            <translation>▶📝 运行选中</translation>
        </message>
        <message>
            <source>⏹ Stop Execution</source>
            <translation>⏹ 停止执行</translation>
        </message>
        <message>
            <source>Stop current execution (Ctrl+Shift+C)</source>
            <translation>停止当前执行 (Ctrl+Shift+C)</translation>
        </message>
        <message>
            <source>🔄 Python Unavailable</source>
            <translation>🔄 Python 不可用</translation>
        </message>
        <message>
            <source>Plugin Manager</source>
            <translation>插件管理</translation>
        </message>
        <message>
            <source>Plugin Manager

Available plugin types:
• Language support plugins
• Charting plugins
• Data processing plugins
• Import/export plugins

This feature is under development...</source>
            <translation>插件管理器

可用插件类型：
• 代码语言支持插件
• 图表绘制插件
• 数据处理插件
• 导入导出插件

该功能正在开发中...</translation>
        </message>
        <message>
            <source>About Nuvrel</source>
            <translation>关于 Nuvrel</translation>
        </message>
        <message>
            <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version: 1.0.0 Beta&lt;/p&gt;&lt;p&gt;A scientific computing platform&lt;/p&gt;&lt;p style="margin-top: 10px;"&gt;&lt;b&gt;Bug Report:&lt;/b&gt;&lt;br&gt;Email: &lt;a href="mailto:bugs@nuvrel.org"&gt;bugs@nuvrel.org&lt;/a&gt;&lt;/p&gt;</source>
            <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;版本: 1.0.0 Beta&lt;/p&gt;&lt;p&gt;科学计算平台&lt;/p&gt;&lt;p style="margin-top: 10px;"&gt;&lt;b&gt;问题反馈:&lt;/b&gt;&lt;br&gt;邮箱: &lt;a href="mailto:bugs@nuvrel.org"&gt;bugs@nuvrel.org&lt;/a&gt;&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&amp;Command Help</source>
            <translation>命令帮助(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>复制(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Debug</source>
            <translation>调试(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Start Debugging</source>
            <translation>开始调试(&amp;S)</translation>
        </message>
        <message>
            <source>S&amp;top Debugging</source>
            <translation>停止调试(&amp;T)</translation>
        </message>
        <message>
            <source>Step &amp;Over</source>
            <translation>单步跳过(&amp;O)</translation>
        </message>
        <message>
            <source>Step &amp;Into</source>
            <translation>单步进入(&amp;I)</translation>
        </message>
        <message>
            <source>Step O&amp;ut</source>
            <translation>单步跳出(&amp;U)</translation>
        </message>
        <message>
            <source>&amp;Continue</source>
            <translation>继续(&amp;C)</translation>
        </message>
        <message>
            <source>Toggle &amp;Breakpoint</source>
            <translation>切换断点(&amp;B)</translation>
        </message>
        <message>
            <source>Debug &amp;Panel</source>
            <translation>调试面板(&amp;P)</translation>
        </message>
        <message>
            <source>&amp;Project</source>
            <translation>项目(&amp;P)</translation>
        </message>
        <message>
            <source>&amp;New Project...</source>
            <translation>新建项目(&amp;N)...</translation>
        </message>
        <message>
            <source>&amp;Open Project...</source>
            <translation>打开项目(&amp;O)...</translation>
        </message>
        <message>
            <source>&amp;Recent Projects</source>
            <translation>最近的项目(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Save Project</source>
            <translation>保存项目(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Close Project</source>
            <translation>关闭项目(&amp;C)</translation>
        </message>
        <message>
            <source>Project &amp;Browser</source>
            <translation>项目浏览器(&amp;B)</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>窗口(&amp;W)</translation>
        </message>
        <message>
            <source>Command &amp;History</source>
            <translation>命令历史(&amp;H)</translation>
        </message>
    </context>
    <context>
        <name>MainWindowPanels</name>
        <message>
            <source>Workspace</source>
            <translation>工作空间</translation>
        </message>
        <message>
            <source>Command History</source>
            <translation>命令历史</translation>
        </message>
        <message>
            <source>Python Console</source>
            <translation>Python 控制台</translation>
        </message>
    </context>
    <context>
        <name>MainWindowPython</name>
        <message>
            <source>&gt;&gt;&gt; %1 命令使用示例:</source>
            <translation>&gt;&gt;&gt; %1 命令使用示例:</translation>
        </message>
        <message>
            <source>plot([1,2,3,4], [1,4,2,3])  # 基础线图</source>
            <translation>plot([1,2,3,4], [1,4,2,3])  # 基础线图</translation>
        </message>
        <message>
            <source>plot([1,2,3,4])  # 单变量图</source>
            <translation>plot([1,2,3,4])  # 单变量图</translation>
        </message>
        <message>
            <source>plot(x, y, 'r-')  # 红色实线</source>
            <translation>plot(x, y, 'r-')  # 红色实线</translation>
        </message>
        <message>
            <source>scatter([1,2,3,4], [1,4,2,3])  # 散点图</source>
            <translation>scatter([1,2,3,4], [1,4,2,3])  # 散点图</translation>
        </message>
        <message>
            <source>scatter(x, y, c='red', s=50)  # 自定义颜色和大小</source>
            <translation>scatter(x, y, c='red', s=50)  # 自定义颜色和大小</translation>
        </message>
        <message>
            <source>bar([1,2,3,4], [1,4,2,3])  # 柱状图</source>
            <translation>bar([1,2,3,4], [1,4,2,3])  # 柱状图</translation>
        </message>
        <message>
            <source>bar(['A','B','C'], [1,2,3])  # 带标签柱状图</source>
            <translation>bar(['A','B','C'], [1,2,3])  # 带标签柱状图</translation>
        </message>
        <message>
            <source>%1(data)  # 请提供数据参数</source>
            <translation>%1(data)  # 请提供数据参数</translation>
        </message>
        <message>
            <source>输入 'help plot' 查看更多绘图命令</source>
            <translation>输入 'help plot' 查看更多绘图命令</translation>
        </message>
        <message>
            <source>Python执行器不可用</source>
            <translation>Python执行器不可用</translation>
        </message>
        <message>
            <source>⏳ Python正在执行，本次请求已排队</source>
            <translation>⏳ Python正在执行，本次请求已排队</translation>
        </message>
        <message>
            <source>⚠️ Python执行错误: </source>
            <translation>⚠️ Python执行错误: </translation>
        </message>
        <message>
            <source>提示: 请检查命令语法或使用 'help' 查看可用命令</source>
            <translation>提示: 请检查命令语法或使用 'help' 查看可用命令</translation>
        </message>
        <message>
            <source>⚠️ 以下Python变量未同步到工作空间: %1</source>
            <translation>⚠️ 以下Python变量未同步到工作空间: %1</translation>
        </message>
        <message>
            <source>❌ 绘图文件不存在</source>
            <translation>❌ 绘图文件不存在</translation>
        </message>
        <message>
            <source>变量 "%1" 不存在</source>
            <translation>变量 "%1" 不存在</translation>
        </message>
        <message>
            <source>已打开变量 "%1" 的查看器</source>
            <translation>已打开变量 "%1" 的查看器</translation>
        </message>
        <message>
            <source>&gt;&gt;&gt; ✅ 图像已显示在新的matplotlib窗口 (Figure %1)</source>
            <translation>&gt;&gt;&gt; ✅ 图像已显示在新的matplotlib窗口 (图 %1)</translation>
        </message>
    </context>
    <context>
        <name>MainWindowTexts</name>
        <message>
            <source># 欢迎使用 Nuvrel - 

## 快速开始:
### 基本操作:
a = 5                  # 赋值标量
x = [1,2,3]            # 创建向量
A = [1,2;3,4]          # 创建矩阵
a + 3, x * 2           # 算术运算

### 矩阵操作:
eye(3)                 # 单位矩阵
zeros(2,3)             # 零矩阵
ones(3,2)              # 全1矩阵
rand(3)                # 随机矩阵
A'                     # 转置
inv(A)                 # 求逆
det(A)                 # 行列式

### 线性方程组:
A \ b                  # 求解 A*x = b
### 数学函数:
sin, cos, tan          # 三角函数
exp, log, sqrt         # 指数和根
sum, mean, std         # 统计函数
min, max               # 最小/最大值
fft, ifft              # FFT变换

### 稀疏矩阵:
S = sparse(A)          # 转换为稀疏矩阵
S = speye(n)           # 稀疏单位矩阵
S = sprand(m,n,d)      # 稀疏随机矩阵
n = nnz(S)             # 非零元素个数
A = full(S)            # 转换为完整矩阵

### 帮助命令:
help                   # 显示所有命令
help &lt;函数名&gt;           # 查看特定函数帮助
clc                    # 清空控制台
clear                  # 清除所有变量

### 示例脚本:
% 创建并绘制正弦波
x = linspace(0, 2*pi, 100);
y = sin(x);
plot(x, y);
title('正弦波');
xlabel('x');
ylabel('sin(x)');

在控制台输入 'help' 获取更多信息。
</source>
            <translation># 欢迎使用 Nuvrel - 

## 快速开始:
### 基本操作:
a = 5                  # 赋值标量
x = [1,2,3]            # 创建向量
A = [1,2;3,4]          # 创建矩阵
a + 3, x * 2           # 算术运算

### 矩阵操作:
eye(3)                 # 单位矩阵
zeros(2,3)             # 零矩阵
ones(3,2)              # 全1矩阵
rand(3)                # 随机矩阵
A'                     # 转置
inv(A)                 # 求逆
det(A)                 # 行列式

### 线性方程组:
A \ b                  # 求解 A*x = b
### 数学函数:
sin, cos, tan          # 三角函数
exp, log, sqrt         # 指数和根
sum, mean, std         # 统计函数
min, max               # 最小/最大值
fft, ifft              # FFT变换

### 稀疏矩阵:
S = sparse(A)          # 转换为稀疏矩阵
S = speye(n)           # 稀疏单位矩阵
S = sprand(m,n,d)      # 稀疏随机矩阵
n = nnz(S)             # 非零元素个数
A = full(S)            # 转换为完整矩阵

### 帮助命令:
help                   # 显示所有命令
help &lt;函数名&gt;           # 查看特定函数帮助
clc                    # 清空控制台
clear                  # 清除所有变量

### 示例脚本:
% 创建并绘制正弦波
x = linspace(0, 2*pi, 100);
y = sin(x);
plot(x, y);
title('正弦波');
xlabel('x');
ylabel('sin(x)');

在控制台输入 'help' 获取更多信息。
</translation>
        </message>
        <message>
            <source>#!/usr/bin/env python3
# -*- coding: utf-8 -*-
"""
Nuvrel Python 示例代码
演示基本的Python功能和Nuvrel集成
"""

import os
import sys
from datetime import datetime

def main():
    print("=== Nuvrel Python 示例 ===")
    print(f"Python版本: {sys.version}")
    print(f"当前时间: {datetime.now()}")
    print(f"工作目录: {os.getcwd()}")
    
    # 数学计算示例
    print("\n--- 数学计算 ---")
    numbers = [1, 2, 3, 4, 5]
    total = sum(numbers)
    average = total / len(numbers)
    print(f"数字列表: {numbers}")
    print(f"总和: {total}")
    print(f"平均值: {average}")
    
    # 字符串处理示例
    print("\n--- 字符串处理 ---")
    text = "Hello, Nuvrel!"
    print(f"原文本: {text}")
    print(f"大写: {text.upper()}")
    print(f"反转: {text[::-1]}")
    
    # 列表推导式示例
    print("\n--- 列表推导式 ---")
    squares = [x**2 for x in range(1, 11)]
    print(f"1-10的平方: {squares}")
    
    print("\n=== 示例完成 ===")

if __name__ == "__main__":
    main()
</source>
            <translation>#!/usr/bin/env python3
# -*- coding: utf-8 -*-
"""
Nuvrel Python 示例代码
演示基本的Python功能和Nuvrel集成
"""

import os
import sys
from datetime import datetime

def main():
    print("=== Nuvrel Python 示例 ===")
    print(f"Python版本: {sys.version}")
    print(f"当前时间: {datetime.now()}")
    print(f"工作目录: {os.getcwd()}")
    
    # 数学计算示例
    print("\n--- 数学计算 ---")
    numbers = [1, 2, 3, 4, 5]
    total = sum(numbers)
    average = total / len(numbers)
    print(f"数字列表: {numbers}")
    print(f"总和: {total}")
    print(f"平均值: {average}")
    
    # 字符串处理示例
    print("\n--- 字符串处理 ---")
    text = "Hello, Nuvrel!"
    print(f"原文本: {text}")
    print(f"大写: {text.upper()}")
    print(f"反转: {text[::-1]}")
    
    # 列表推导式示例
    print("\n--- 列表推导式 ---")
    squares = [x**2 for x in range(1, 11)]
    print(f"1-10的平方: {squares}")
    
    print("\n=== 示例完成 ===")

if __name__ == "__main__":
    main()
</translation>
        </message>
    </context>
    <context>
        <name>MatExportJob</name>
        <message>
            <source>Exporting to MAT format... %1%</source>
            <translation>正在导出为 MAT 格式... %1%</translation>
        </message>
    </context>
    <context>
        <name>MatFileWriter</name>
        <message>
            <source>The export was cancelled.</source>
            <translation>导出已取消。</translation>
        </message>
    </context>
    <context>
        <name>MathFunctionCommand</name>
        <message>
            <source>Invalid arguments</source>
            <translation>参数无效</translation>
        </message>
        <message>
            <source>Matrix dimensions must agree</source>
            <translation>矩阵维度必须一致</translation>
        </message>
    </context>
    <context>
        <name>MatlabSyntaxParser</name>
        <message>
            <source>空表达式</source>
            <translation>空表达式</translation>
        </message>
        <message>
            <source>未知的表达式类型: </source>
            <translation>未知的表达式类型: </translation>
        </message>
        <message>
            <source>无效的赋值语法: </source>
            <translation>无效的赋值语法: </translation>
        </message>
        <message>
            <source>无效的变量名: </source>
            <translation>无效的变量名: </translation>
        </message>
        <message>
            <source>无效的多返回值赋值语法: </source>
            <translation>无效的多返回值赋值语法: </translation>
        </message>
        <message>
            <source>多返回值赋值至少需要一个变量</source>
            <translation>多返回值赋值至少需要一个变量</translation>
        </message>
        <message>
            <source>无效的函数调用语法: </source>
            <translation>无效的函数调用语法: </translation>
        </message>
        <message>
            <source>无效的矩阵字面量语法: </source>
            <translation>无效的矩阵字面量语法: </translation>
        </message>
        <message>
            <source>矩阵不能为空</source>
            <translation>矩阵不能为空</translation>
        </message>
        <message>
            <source>矩阵所有行的列数必须相同</source>
            <translation>矩阵所有行的列数必须相同</translation>
        </message>
    </context>
    <context>
        <name>MatrixArguments</name>
        <message>
            <source>矩阵尺寸过大，无法分配内存</source>
            <translation>矩阵尺寸过大，无法分配内存</translation>
        </message>
    </context>
    <context>
        <name>MatrixBuiltinCall</name>
        <message>
            <source>result is not numeric</source>
            <translation>结果不是数值</translation>
        </message>
        <message>
            <source>missing output</source>
            <translation>缺少输出</translation>
        </message>
    </context>
    <context>
        <name>MatrixBuiltins</name>
        <message>
            <source>%1第一个参数求值失败: %2</source>
            <translation>%1第一个参数求值失败: %2</translation>
        </message>
        <message>
            <source>%1第二个参数求值失败: %2</source>
            <translation>%1第二个参数求值失败: %2</translation>
        </message>
        <message>
            <source>linspace函数需要2-3个参数</source>
            <translation>linspace函数需要2-3个参数</translation>
        </message>
        <message>
            <source>linspace第三个参数必须是正整数</source>
            <translation>linspace第三个参数必须是正整数</translation>
        </message>
        <message>
            <source>linspace第三个参数过大: %1</source>
            <translation>linspace第三个参数过大: %1</translation>
        </message>
        <message>
            <source>length函数需要恰好1个参数</source>
            <translation>length函数需要恰好1个参数</translation>
        </message>
        <message>
            <source>transpose函数需要恰好1个参数</source>
            <translation>transpose函数需要恰好1个参数</translation>
        </message>
        <message>
            <source>%1 function requires 1 or 2 parameters</source>
            <translation>%1函数需要1或2个参数</translation>
        </message>
        <message>
            <source>linspace第一个参数求值失败: %1</source>
            <translation>linspace第一个参数求值失败: %1</translation>
        </message>
        <message>
            <source>linspace第二个参数求值失败: %1</source>
            <translation>linspace第二个参数求值失败: %1</translation>
        </message>
        <message>
            <source>linspace第三个参数求值失败: %1</source>
            <translation>linspace第三个参数求值失败: %1</translation>
        </message>
        <message>
            <source>inv函数需要恰好1个参数</source>
            <translation>inv函数需要恰好1个参数</translation>
        </message>
        <message>
            <source>inv函数需要矩阵参数</source>
            <translation>inv函数需要矩阵参数</translation>
        </message>
        <message>
            <source>矩阵必须是方阵才能求逆</source>
            <translation>矩阵必须是方阵才能求逆</translation>
        </message>
        <message>
            <source>求逆失败: %1</source>
            <translation>求逆失败: %1</translation>
        </message>
        <message>
            <source>det函数需要恰好1个参数</source>
            <translation>det函数需要恰好1个参数</translation>
        </message>
        <message>
            <source>det函数需要矩阵参数</source>
            <translation>det函数需要矩阵参数</translation>
        </message>
        <message>
            <source>矩阵必须是方阵才能计算行列式</source>
            <translation>矩阵必须是方阵才能计算行列式</translation>
        </message>
        <message>
            <source>行列式计算失败: %1</source>
            <translation>行列式计算失败: %1</translation>
        </message>
        <message>
            <source>trace函数需要恰好1个参数</source>
            <translation>trace函数需要恰好1个参数</translation>
        </message>
        <message>
            <source>trace函数需要矩阵参数</source>
            <translation>trace函数需要矩阵参数</translation>
        </message>
        <message>
            <source>矩阵必须是方阵才能计算迹</source>
            <translation>矩阵必须是方阵才能计算迹</translation>
        </message>
        <message>
            <source>迹计算失败: %1</source>
            <translation>迹计算失败: %1</translation>
        </message>
        <message>
            <source>eig函数需要恰好1个参数</source>
            <translation>eig函数需要恰好1个参数</translation>
        </message>
        <message>
            <source>eig函数需要矩阵参数</source>
            <translation>eig函数需要矩阵参数</translation>
        </message>
        <message>
            <source>矩阵必须是方阵才能计算特征值</source>
            <translation>矩阵必须是方阵才能计算特征值</translation>
        </message>
        <message>
            <source>特征值计算失败: %1</source>
            <translation>特征值计算失败: %1</translation>
        </message>
        <message>
            <source>矩阵维度必须是有限的数值，得到: %1</source>
            <translation>矩阵维度必须是有限的数值，得到: %1</translation>
        </message>
        <message>
            <source>%1: 内存不足以分配 %2 x %3 的矩阵</source>
            <translation>%1: 内存不足以分配 %2 x %3 的矩阵</translation>
        </message>
        <message>
            <source>size函数需要1或2个参数</source>
            <translation>size函数需要1或2个参数</translation>
        </message>
        <message>
            <source>size的维度参数必须是正整数</source>
            <translation>size的维度参数必须是正整数</translation>
        </message>
        <message>
            <source>矩阵维度必须是实数，不能是复数</source>
            <translation>矩阵维度必须是实数，不能是复数</translation>
        </message>
        <message>
            <source>linspace的两端必须是标量</source>
            <translation>linspace的两端必须是标量</translation>
        </message>
    </context>
    <context>
        <name>MatrixCreationCommand</name>
        <message>
            <source>Invalid arguments</source>
            <translation>参数无效</translation>
        </message>
        <message>
            <source>Invalid dimensions</source>
            <translation>维度无效</translation>
        </message>
        <message>
            <source>Argument must be a positive integer</source>
            <translation>参数必须是正整数</translation>
        </message>
        <message>
            <source>Invalid arguments for %1 command</source>
            <translation>%1 命令的参数无效</translation>
        </message>
        <message>
            <source>Failed to parse vector arguments</source>
            <translation>无法解析向量参数</translation>
        </message>
        <message>
            <source>Empty vector not allowed</source>
            <translation>不允许空向量</translation>
        </message>
    </context>
    <context>
        <name>MatrixElementwiseCommand</name>
        <message>
            <source>Cannot parse matrix input: %1</source>
            <translation>无法解析矩阵输入: %1</translation>
        </message>
        <message>
            <source>Invalid command format. Use: %1(A, B) or A %2 B</source>
            <translation>命令格式无效。用法: %1(A, B) 或 A %2 B</translation>
        </message>
        <message>
            <source>%1 requires exactly 2 arguments</source>
            <translation>%1 需要恰好 2 个参数</translation>
        </message>
    </context>
    <context>
        <name>MatrixEquationBuiltins</name>
        <message>
            <source>lyap函数需要2个参数: lyap(A, Q)</source>
            <translation>lyap函数需要2个参数: lyap(A, Q)</translation>
        </message>
        <message>
            <source>A和Q必须是矩阵</source>
            <translation>A和Q必须是矩阵</translation>
        </message>
        <message>
            <source>A必须是方阵</source>
            <translation>A必须是方阵</translation>
        </message>
        <message>
            <source>Q必须是与A同维的方阵</source>
            <translation>Q必须是与A同维的方阵</translation>
        </message>
        <message>
            <source>Lyapunov方程无唯一解：A与-A'有公共特征值</source>
            <translation>Lyapunov方程无唯一解：A与-A'有公共特征值</translation>
        </message>
        <message>
            <source>sylvester函数需要3个参数: sylvester(A, B, C)</source>
            <translation>sylvester函数需要3个参数: sylvester(A, B, C)</translation>
        </message>
        <message>
            <source>A、B、C必须是矩阵</source>
            <translation>A、B、C必须是矩阵</translation>
        </message>
        <message>
            <source>A和B必须是方阵</source>
            <translation>A和B必须是方阵</translation>
        </message>
        <message>
            <source>C的维度必须与A和B匹配</source>
            <translation>C的维度必须与A和B匹配</translation>
        </message>
        <message>
            <source>Sylvester方程无唯一解：A与-B有公共特征值</source>
            <translation>Sylvester方程无唯一解：A与-B有公共特征值</translation>
        </message>
    </context>
    <context>
        <name>MatrixFamilyCommand</name>
        <message>
            <source>上次计算结果</source>
            <translation>上次计算结果</translation>
        </message>
    </context>
    <context>
        <name>MatrixFileLoader</name>
        <message>
            <source>Unknown file format</source>
            <translation>未知的文件格式</translation>
        </message>
    </context>
    <context>
        <name>MatrixFileText</name>
        <message>
            <source>Cannot open file: %1</source>
            <translation>无法打开文件: %1</translation>
        </message>
        <message>
            <source>Cannot create file: %1</source>
            <translation>无法创建文件: %1</translation>
        </message>
    </context>
    <context>
        <name>MatrixFunctionBuiltins</name>
        <message>
            <source>logm函数需要正定矩阵</source>
            <translation>logm函数需要正定矩阵</translation>
        </message>
        <message>
            <source>funm函数需要2个参数: funm(A, fun)</source>
            <translation>funm函数需要2个参数: funm(A, fun)</translation>
        </message>
        <message>
            <source>funm的第一个参数必须是矩阵</source>
            <translation>funm的第一个参数必须是矩阵</translation>
        </message>
        <message>
            <source>funm函数仅支持方阵输入</source>
            <translation>funm函数仅支持方阵输入</translation>
        </message>
        <message>
            <source>funm暂不支持的函数映射: %1</source>
            <translation>funm暂不支持的函数映射: %1</translation>
        </message>
        <message>
            <source>subspace函数需要2个矩阵参数</source>
            <translation>subspace函数需要2个矩阵参数</translation>
        </message>
        <message>
            <source>subspace函数的参数必须为矩阵</source>
            <translation>subspace函数的参数必须为矩阵</translation>
        </message>
        <message>
            <source>subspace函数的两个矩阵行数必须相同</source>
            <translation>subspace函数的两个矩阵行数必须相同</translation>
        </message>
        <message>
            <source>警告: sqrtm结果含复数，存储值只保留实部</source>
            <translation>警告: sqrtm结果含复数，存储值只保留实部</translation>
        </message>
        <message>
            <source>警告: 矩阵奇异，可能不存在平方根</source>
            <translation>警告: 矩阵奇异，可能不存在平方根</translation>
        </message>
        <message>
            <source>funm特征分解失败</source>
            <translation>funm特征分解失败</translation>
        </message>
        <message>
            <source>funm特征向量计算失败</source>
            <translation>funm特征向量计算失败</translation>
        </message>
        <message>
            <source>funm函数句柄必须接受一个输入变量</source>
            <translation>funm函数句柄必须接受一个输入变量</translation>
        </message>
        <message>
            <source>funm暂仅支持具有实特征值的矩阵</source>
            <translation>funm暂仅支持具有实特征值的矩阵</translation>
        </message>
        <message>
            <source>funm暂不支持需要复特征向量的情况</source>
            <translation>funm暂不支持需要复特征向量的情况</translation>
        </message>
        <message>
            <source>funm计算失败：特征向量矩阵不可逆</source>
            <translation>funm计算失败：特征向量矩阵不可逆</translation>
        </message>
        <message>
            <source>funm计算结果包含显著的复数部分</source>
            <translation>funm计算结果包含显著的复数部分</translation>
        </message>
        <message>
            <source>expm函数需要1个参数</source>
            <translation>expm函数需要1个参数</translation>
        </message>
        <message>
            <source>expm函数需要矩阵参数</source>
            <translation>expm函数需要矩阵参数</translation>
        </message>
        <message>
            <source>expm函数需要方阵</source>
            <translation>expm函数需要方阵</translation>
        </message>
        <message>
            <source>logm函数需要1个参数</source>
            <translation>logm函数需要1个参数</translation>
        </message>
        <message>
            <source>logm函数需要矩阵参数</source>
            <translation>logm函数需要矩阵参数</translation>
        </message>
        <message>
            <source>logm函数需要方阵</source>
            <translation>logm函数需要方阵</translation>
        </message>
        <message>
            <source>sqrtm函数需要1个参数</source>
            <translation>sqrtm函数需要1个参数</translation>
        </message>
        <message>
            <source>sqrtm函数需要矩阵参数</source>
            <translation>sqrtm函数需要矩阵参数</translation>
        </message>
        <message>
            <source>sqrtm函数需要方阵</source>
            <translation>sqrtm函数需要方阵</translation>
        </message>
    </context>
    <context>
        <name>MatrixMarketFormat</name>
        <message>
            <source>Matrix Market line %1: %2</source>
            <translation>Matrix Market 第 %1 行: %2</translation>
        </message>
        <message>
            <source>Invalid size line in array format</source>
            <translation>数组格式的尺寸行无效</translation>
        </message>
        <message>
            <source>Invalid size line in coordinate format</source>
            <translation>坐标格式的尺寸行无效</translation>
        </message>
        <message>
            <source>A symmetric Matrix Market matrix must be square</source>
            <translation>对称的 Matrix Market 矩阵必须是方阵</translation>
        </message>
        <message>
            <source>Invalid Matrix Market header</source>
            <translation>Matrix Market 文件头无效</translation>
        </message>
        <message>
            <source>Complex Matrix Market files are not supported</source>
            <translation>不支持复数 Matrix Market 文件</translation>
        </message>
        <message>
            <source>Matrix Market array holds %1 values, its size line declares %2</source>
            <translation>Matrix Market 数组含有 %1 个值，而尺寸行声明为 %2 个</translation>
        </message>
        <message>
            <source>not a number: %1</source>
            <translation>不是数值: %1</translation>
        </message>
        <message>
            <source>more entries than the %1 declared</source>
            <translation>条目多于声明的 %1 个</translation>
        </message>
        <message>
            <source>malformed entry: %1</source>
            <translation>条目格式错误: %1</translation>
        </message>
        <message>
            <source>entry (%1, %2) lies outside the %3 x %4 matrix</source>
            <translation>条目 (%1, %2) 超出 %3 x %4 矩阵的范围</translation>
        </message>
        <message>
            <source>a skew-symmetric matrix stores no diagonal</source>
            <translation>反对称矩阵不存储对角元素</translation>
        </message>
        <message>
            <source>Matrix Market file ends after %1 of %2 entries</source>
            <translation>Matrix Market 文件在 %2 个条目中的第 %1 个之后就结束了</translation>
        </message>
    </context>
    <context>
        <name>MatrixOperationCommand</name>
        <message>
            <source>Cannot parse matrix input: %1</source>
            <translation>无法解析矩阵输入: %1</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>参数无效</translation>
        </message>
    </context>
    <context>
        <name>MatrixOptimizationCommand</name>
        <message>
            <source>线性规划</source>
            <translation>线性规划</translation>
        </message>
        <message>
            <source>linprog(f, A, b [, Aeq] [, beq] [, lb] [, ub]) - 线性规划
示例: linprog([-1 -1], [1 2; -1 2], [2;1], [], [], [0;0])</source>
            <translation>linprog(f, A, b [, Aeq] [, beq] [, lb] [, ub]) - 线性规划
示例: linprog([-1 -1], [1 2; -1 2], [2;1], [], [], [0;0])</translation>
        </message>
        <message>
            <source>带约束的线性最小二乘</source>
            <translation>带约束的线性最小二乘</translation>
        </message>
        <message>
            <source>lsqlin(C, d [, A, b] [, Aeq, beq] [, lb] [, ub]) - 线性最小二乘带约束
示例: lsqlin([1 2;3 4;5 6], [1;2;2], [], [], [], [], [0;0], [10;10])</source>
            <translation>lsqlin(C, d [, A, b] [, Aeq, beq] [, lb] [, ub]) - 线性最小二乘带约束
示例: lsqlin([1 2;3 4;5 6], [1;2;2], [], [], [], [], [0;0], [10;10])</translation>
        </message>
        <message>
            <source>最小范数解</source>
            <translation>最小范数解</translation>
        </message>
        <message>
            <source>lsqminnorm(A, b) - 最小范数解
示例: lsqminnorm([1 0;0 0], [1;0])</source>
            <translation>lsqminnorm(A, b) - 最小范数解
示例: lsqminnorm([1 0;0 0], [1;0])</translation>
        </message>
        <message>
            <source>非负线性最小二乘</source>
            <translation>非负线性最小二乘</translation>
        </message>
        <message>
            <source>lsqnonneg(A, b) - 非负最小二乘
示例: lsqnonneg([1 2;3 4], [1;1])</source>
            <translation>lsqnonneg(A, b) - 非负最小二乘
示例: lsqnonneg([1 2;3 4], [1;1])</translation>
        </message>
        <message>
            <source>linprog 需要至少一个目标数组</source>
            <translation>linprog 需要至少一个目标数组</translation>
        </message>
        <message>
            <source>目标函数解析失败: %1</source>
            <translation>目标函数解析失败: %1</translation>
        </message>
        <message>
            <source>参数 %1 解析失败: %2</source>
            <translation>参数 %1 解析失败: %2</translation>
        </message>
        <message>
            <source>linprog 求解失败</source>
            <translation>linprog 求解失败</translation>
        </message>
        <message>
            <source>最小目标值: %1</source>
            <translation>最小目标值: %1</translation>
        </message>
        <message>
            <source>警告: %1</source>
            <translation>警告: %1</translation>
        </message>
        <message>
            <source>lsqlin 需要矩阵 C 和向量 d</source>
            <translation>lsqlin 需要矩阵 C 和向量 d</translation>
        </message>
        <message>
            <source>%1 需要矩阵 A 和向量 b</source>
            <translation>%1 需要矩阵 A 和向量 b</translation>
        </message>
        <message>
            <source>参数解析失败: %1</source>
            <translation>参数解析失败: %1</translation>
        </message>
        <message>
            <source>%1 求解失败</source>
            <translation>%1 求解失败</translation>
        </message>
        <message>
            <source>lsqlin 求解失败</source>
            <translation>lsqlin 求解失败</translation>
        </message>
        <message>
            <source>残差范数: %1</source>
            <translation>残差范数: %1</translation>
        </message>
    </context>
    <context>
        <name>MatrixTransformCommand</name>
        <message>
            <source>Cannot parse matrix input: %1</source>
            <translation>无法解析矩阵输入: %1</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>参数无效</translation>
        </message>
        <message>
            <source>%1 failed: %2</source>
            <translation>%1 失败: %2</translation>
        </message>
        <message>
            <source>Second argument (k) must be an integer</source>
            <translation>第二个参数 (k) 必须是整数</translation>
        </message>
    </context>
    <context>
        <name>MatrixTriplets</name>
        <message>
            <source>Invalid matrix size: %1 x %2</source>
            <translation>矩阵尺寸无效: %1 x %2</translation>
        </message>
        <message>
            <source>Matrix too large: %1 x %2</source>
            <translation>矩阵过大: %1 x %2</translation>
        </message>
        <message>
            <source>Entry (%1, %2) lies outside the %3 x %4 matrix</source>
            <translation>条目 (%1, %2) 超出 %3 x %4 矩阵的范围</translation>
        </message>
        <message>
            <source>Refused: a %1 x %2 matrix with %3 stored entries would take %4 MB of memory as a dense matrix</source>
            <translation>已拒绝：%1 x %2 的矩阵只存有 %3 个元素，按稠密矩阵存放需要 %4 MB 内存</translation>
        </message>
    </context>
    <context>
        <name>MedianFilterBuiltins</name>
        <message>
            <source>%1 出错: %2</source>
            <translation>%1 出错: %2</translation>
        </message>
        <message>
            <source>需要1到4个参数和可选的 'omitnan'、'truncate' 选项</source>
            <translation>需要1到4个参数和可选的 'omitnan'、'truncate' 选项</translation>
        </message>
        <message>
            <source>不支持的选项</source>
            <translation>不支持的选项</translation>
        </message>
        <message>
            <source>数据必须是数值</source>
            <translation>数据必须是数值</translation>
        </message>
        <message>
            <source>窗口长度必须为正</source>
            <translation>窗口长度必须为正</translation>
        </message>
        <message>
            <source>维度参数必须是1或2</source>
            <translation>维度参数必须是1或2</translation>
        </message>
        <message>
            <source>计算错误: %1</source>
            <translation>计算错误: %1</translation>
        </message>
    </context>
    <context>
        <name>MembershipBuiltins</name>
        <message>
            <source>ismember函数需要2个参数: ismember(A, B)</source>
            <translation>ismember函数需要2个参数: ismember(A, B)</translation>
        </message>
        <message>
            <source>ismember参数解析失败</source>
            <translation>ismember参数解析失败</translation>
        </message>
        <message>
            <source>ismember第一个参数必须是数值</source>
            <translation>ismember第一个参数必须是数值</translation>
        </message>
        <message>
            <source>ismember第二个参数必须是数值</source>
            <translation>ismember第二个参数必须是数值</translation>
        </message>
        <message>
            <source>ismembertol函数需要2或3个参数: ismembertol(A, B, tol)</source>
            <translation>ismembertol函数需要2或3个参数: ismembertol(A, B, tol)</translation>
        </message>
        <message>
            <source>容差必须是非负数</source>
            <translation>容差必须是非负数</translation>
        </message>
        <message>
            <source>ismembertol第一个参数必须是数值</source>
            <translation>ismembertol第一个参数必须是数值</translation>
        </message>
        <message>
            <source>ismembertol第二个参数必须是数值</source>
            <translation>ismembertol第二个参数必须是数值</translation>
        </message>
    </context>
    <context>
        <name>MissingDataBuiltins</name>
        <message>
            <source>ismissing函数需要1个参数</source>
            <translation>ismissing函数需要1个参数</translation>
        </message>
        <message>
            <source>ismissing输入必须是数值或矩阵</source>
            <translation>ismissing输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>rmmissing函数需要1或2个参数</source>
            <translation>rmmissing函数需要1或2个参数</translation>
        </message>
        <message>
            <source>rmmissing输入必须是数值或矩阵</source>
            <translation>rmmissing输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>rmmissing维度参数必须是数值或rows/columns</source>
            <translation>rmmissing维度参数必须是数值或rows/columns</translation>
        </message>
        <message>
            <source>rmmissing维度参数必须是1或2</source>
            <translation>rmmissing维度参数必须是1或2</translation>
        </message>
        <message>
            <source>fillmissing函数需要1到4个参数</source>
            <translation>fillmissing函数需要1到4个参数</translation>
        </message>
        <message>
            <source>fillmissing输入必须是数值或矩阵</source>
            <translation>fillmissing输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>fillmissing常数参数必须是数值</source>
            <translation>fillmissing常数参数必须是数值</translation>
        </message>
        <message>
            <source>fillmissing常数填充值缺失</source>
            <translation>fillmissing常数填充值缺失</translation>
        </message>
        <message>
            <source>fillmissing维度参数必须是1或2</source>
            <translation>fillmissing维度参数必须是1或2</translation>
        </message>
        <message>
            <source>fillmissing收到无法识别的额外参数</source>
            <translation>fillmissing收到无法识别的额外参数</translation>
        </message>
    </context>
    <context>
        <name>MkdirCommand</name>
        <message>
            <source>创建目录</source>
            <translation>创建目录</translation>
        </message>
        <message>
            <source>用法: mkdir('dirname') 或 mkdir('parentdir', 'dirname')
  创建新目录
  dirname: 目录名称或路径
  parentdir: 父目录路径（可选）
  示例: mkdir('results')
        mkdir('data', 'experiment1')</source>
            <translation>用法: mkdir('dirname') 或 mkdir('parentdir', 'dirname')
  创建新目录
  dirname: 目录名称或路径
  parentdir: 父目录路径（可选）
  示例: mkdir('results')
        mkdir('data', 'experiment1')</translation>
        </message>
        <message>
            <source>无法创建目录: %1</source>
            <translation>无法创建目录: %1</translation>
        </message>
        <message>
            <source>目录已创建: %1</source>
            <translation>目录已创建: %1</translation>
        </message>
        <message>
            <source>Warning: Directory already exists.</source>
            <translation>警告: 目录已存在。</translation>
        </message>
    </context>
    <context>
        <name>MldivideCommand</name>
        <message>
            <source>矩阵左除法（求解线性方程组）</source>
            <translation>矩阵左除法（求解线性方程组）</translation>
        </message>
        <message>
            <source>错误: 矩阵维度不兼容 - A有%1行，b有%2行</source>
            <translation>错误: 矩阵维度不兼容 - A有%1行，b有%2行</translation>
        </message>
        <message>
            <source>求解失败: %1</source>
            <translation>求解失败: %1</translation>
        </message>
        <message>
            <source>使用LU分解求解:</source>
            <translation>使用LU分解求解:</translation>
        </message>
        <message>
            <source>超定系统 - 使用最小二乘解:</source>
            <translation>超定系统 - 使用最小二乘解:</translation>
        </message>
        <message>
            <source>欠定系统 - 使用最小范数解:</source>
            <translation>欠定系统 - 使用最小范数解:</translation>
        </message>
        <message>
            <source>残差范数: %1</source>
            <translation>残差范数: %1</translation>
        </message>
        <message>
            <source>错误: %1</source>
            <translation>错误: %1</translation>
        </message>
        <message>
            <source>用法: mldivide(A,b) - 求解线性方程组 Ax = b
示例: mldivide [3 2 1; 1 4 2; 2 1 3] [10; 12; 8]
      等价于 A \ b</source>
            <translation>用法: mldivide(A,b) - 求解线性方程组 Ax = b
示例: mldivide [3 2 1; 1 4 2; 2 1 3] [10; 12; 8]
      等价于 A \ b</translation>
        </message>
    </context>
    <context>
        <name>MovingWindowBuiltins</name>
        <message>
            <source>%1函数需要2或3个参数: %1(A, window[, dim])</source>
            <translation>%1函数需要2或3个参数: %1(A, window[, dim])</translation>
        </message>
        <message>
            <source>%1输入必须是数值或矩阵</source>
            <translation>%1输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>%1窗口参数必须是数值</source>
            <translation>%1窗口参数必须是数值</translation>
        </message>
        <message>
            <source>%1维度参数必须是1或2</source>
            <translation>%1维度参数必须是1或2</translation>
        </message>
        <message>
            <source>smoothdata函数需要1到3个参数</source>
            <translation>smoothdata函数需要1到3个参数</translation>
        </message>
        <message>
            <source>smoothdata输入必须是数值或矩阵</source>
            <translation>smoothdata输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>smoothdata的第二个参数必须是方法名称或窗口大小</source>
            <translation>smoothdata的第二个参数必须是方法名称或窗口大小</translation>
        </message>
        <message>
            <source>smoothdata窗口参数必须是数值</source>
            <translation>smoothdata窗口参数必须是数值</translation>
        </message>
        <message>
            <source>smooth函数需要1-3个参数</source>
            <translation>smooth函数需要1-3个参数</translation>
        </message>
        <message>
            <source>数据必须是向量</source>
            <translation>数据必须是向量</translation>
        </message>
        <message>
            <source>窗口大小必须是正整数</source>
            <translation>窗口大小必须是正整数</translation>
        </message>
        <message>
            <source>smooth不支持的方法: %1</source>
            <translation>smooth不支持的方法: %1</translation>
        </message>
        <message>
            <source>smooth计算错误: %1</source>
            <translation>smooth计算错误: %1</translation>
        </message>
    </context>
    <context>
        <name>MovingWindowCommand</name>
        <message>
            <source>参数错误</source>
            <translation>参数错误</translation>
        </message>
        <message>
            <source>%1 执行失败: %2</source>
            <translation>%1 执行失败: %2</translation>
        </message>
        <message>
            <source>窗口大小必须为正整数</source>
            <translation>窗口大小必须为正整数</translation>
        </message>
        <message>
            <source>窗口大小必须为非负整数</source>
            <translation>窗口大小必须为非负整数</translation>
        </message>
        <message>
            <source>窗口大小必须是标量或包含两个元素的向量</source>
            <translation>窗口大小必须是标量或包含两个元素的向量</translation>
        </message>
        <message>
            <source>维度参数必须为1或2</source>
            <translation>维度参数必须为1或2</translation>
        </message>
    </context>
    <context>
        <name>MrdivideCommand</name>
        <message>
            <source>Matrix right division (/)</source>
            <translation>矩阵右除 (/)</translation>
        </message>
        <message>
            <source>Usage: mrdivide(A, B) or A / B - Matrix right division (A * inv(B))</source>
            <translation>用法: mrdivide(A, B) 或 A / B - 矩阵右除 (A * inv(B))</translation>
        </message>
        <message>
            <source>Second matrix must be square for right division</source>
            <translation>右除时第二个矩阵必须是方阵</translation>
        </message>
        <message>
            <source>Second matrix is singular, cannot perform right division</source>
            <translation>第二个矩阵奇异, 无法进行右除</translation>
        </message>
    </context>
    <context>
        <name>NVRCodeEditor</name>
        <message>
            <source>Run Current File</source>
            <translation>运行当前文件</translation>
        </message>
        <message>
            <source>Run Selected Code</source>
            <translation>运行选中代码</translation>
        </message>
    </context>
    <context>
        <name>NVRCodeEditorDebug</name>
        <message>
            <source>Toggle Breakpoint</source>
            <translation>切换断点</translation>
        </message>
        <message>
            <source>Conditional Breakpoint...</source>
            <translation>条件断点...</translation>
        </message>
        <message>
            <source>Run to Cursor</source>
            <translation>运行到光标处</translation>
        </message>
        <message>
            <source>Set Next Statement</source>
            <translation>设置下一条语句</translation>
        </message>
        <message>
            <source>Remove Breakpoint</source>
            <translation>删除断点</translation>
        </message>
    </context>
    <context>
        <name>NVRCommandHistoryWidget</name>
        <message>
            <source>Search:</source>
            <translation>搜索:</translation>
        </message>
        <message>
            <source>Filter commands...</source>
            <translation>筛选命令...</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>命令</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Double-click to execute command</source>
            <translation>双击执行命令</translation>
        </message>
        <message>
            <source>Import...</source>
            <translation>导入...</translation>
        </message>
        <message>
            <source>Export...</source>
            <translation>导出...</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清空</translation>
        </message>
        <message>
            <source>Import history from text file</source>
            <translation>从文本文件导入历史</translation>
        </message>
        <message>
            <source>Export history to text file</source>
            <translation>导出历史到文本文件</translation>
        </message>
        <message>
            <source>Clear all command history</source>
            <translation>清空全部命令历史</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>Running...</source>
            <translation>运行中...</translation>
        </message>
        <message>
            <source>Command History</source>
            <translation>命令历史</translation>
        </message>
        <message>
            <source>Command History (%1 commands)</source>
            <translation>命令历史（%1 条命令）</translation>
        </message>
        <message>
            <source>Command History (%1/%2 commands)</source>
            <translation>命令历史（%1/%2 条命令）</translation>
        </message>
        <message>
            <source>Clear History</source>
            <translation>清空历史</translation>
        </message>
        <message>
            <source>No history to clear.</source>
            <translation>没有可清空的历史。</translation>
        </message>
        <message>
            <source>Are you sure you want to clear all command history?</source>
            <translation>确定要清空全部命令历史吗？</translation>
        </message>
        <message>
            <source>The backup file could not be written to %1.
Clear the history without a backup?</source>
            <translation>无法把备份文件写入 %1。
不备份直接清空历史吗？</translation>
        </message>
        <message>
            <source>Export History</source>
            <translation>导出历史</translation>
        </message>
        <message>
            <source>No commands to export.</source>
            <translation>没有可导出的命令。</translation>
        </message>
        <message>
            <source>Export Command History</source>
            <translation>导出命令历史</translation>
        </message>
        <message>
            <source>Text Files (*.txt);;All Files (*)</source>
            <translation>文本文件 (*.txt);;所有文件 (*)</translation>
        </message>
        <message>
            <source>Successfully exported %1 commands to %2</source>
            <translation>已成功导出 %1 条命令到 %2</translation>
        </message>
        <message>
            <source>Failed to export history to file.</source>
            <translation>导出历史到文件失败。</translation>
        </message>
        <message>
            <source>Import Command History</source>
            <translation>导入命令历史</translation>
        </message>
        <message>
            <source>Import History</source>
            <translation>导入历史</translation>
        </message>
        <message>
            <source>Do you want to append to existing history or replace it?

Yes = Append to existing history
No = Replace existing history
Cancel = Cancel import</source>
            <translation>要追加到现有历史还是替换它？

是 = 追加到现有历史
否 = 替换现有历史
取消 = 取消导入</translation>
        </message>
        <message>
            <source>Successfully imported commands.
Total history: %1 commands</source>
            <translation>命令导入成功。
历史共 %1 条命令</translation>
        </message>
        <message>
            <source>Failed to import history from file.</source>
            <translation>从文件导入历史失败。</translation>
        </message>
        <message>
            <source>Imported</source>
            <translation>已导入</translation>
        </message>
    </context>
    <context>
        <name>NVRCommandLineParser</name>
        <message>
            <source>参数 --log-level 需要一个值 (debug|info|warning|error)</source>
            <translation>参数 --log-level 需要一个值 (debug|info|warning|error)</translation>
        </message>
        <message>
            <source>参数 --config 需要配置文件路径</source>
            <translation>参数 --config 需要配置文件路径</translation>
        </message>
        <message>
            <source>未知参数: %1</source>
            <translation>未知参数: %1</translation>
        </message>
        <message>
            <source>--headless 和 --test-mode 不能同时使用</source>
            <translation>--headless 和 --test-mode 不能同时使用</translation>
        </message>
        <message>
            <source>无效的日志级别。支持: debug, info, warning, error</source>
            <translation>无效的日志级别。支持: debug, info, warning, error</translation>
        </message>
        <message>
            <source>用法: Nuvrel [选项] [文件]</source>
            <translation>用法: Nuvrel [选项] [文件]</translation>
        </message>
        <message>
            <source>选项:</source>
            <translation>选项:</translation>
        </message>
        <message>
            <source>  --headless          无界面模式运行</source>
            <translation>  --headless          无界面模式运行</translation>
        </message>
        <message>
            <source>  --test-mode         测试模式运行</source>
            <translation>  --test-mode         测试模式运行</translation>
        </message>
        <message>
            <source>  --no-gui            同 --headless</source>
            <translation>  --no-gui            同 --headless</translation>
        </message>
        <message>
            <source>  --debug             启用调试输出</source>
            <translation>  --debug             启用调试输出</translation>
        </message>
        <message>
            <source>  --verbose, -v       详细输出模式</source>
            <translation>  --verbose, -v       详细输出模式</translation>
        </message>
        <message>
            <source>  --log-level LEVEL   设置日志级别 (debug|info|warning|error)</source>
            <translation>  --log-level LEVEL   设置日志级别 (debug|info|warning|error)</translation>
        </message>
        <message>
            <source>  --config FILE       指定配置文件</source>
            <translation>  --config FILE       指定配置文件</translation>
        </message>
        <message>
            <source>  --help, -h          显示此帮助信息</source>
            <translation>  --help, -h          显示此帮助信息</translation>
        </message>
        <message>
            <source>  --version           显示版本信息</source>
            <translation>  --version           显示版本信息</translation>
        </message>
        <message>
            <source>示例:</source>
            <translation>示例:</translation>
        </message>
        <message>
            <source>  Nuvrel                    # 启动GUI模式</source>
            <translation>  Nuvrel                    # 启动GUI模式</translation>
        </message>
        <message>
            <source>  Nuvrel --headless         # 启动无界面模式</source>
            <translation>  Nuvrel --headless         # 启动无界面模式</translation>
        </message>
        <message>
            <source>  Nuvrel --test-mode        # 启动测试模式</source>
            <translation>  Nuvrel --test-mode        # 启动测试模式</translation>
        </message>
        <message>
            <source>  Nuvrel --debug --verbose  # 启用调试和详细输出</source>
            <translation>  Nuvrel --debug --verbose  # 启用调试和详细输出</translation>
        </message>
    </context>
    <context>
        <name>NVRConsoleInterface</name>
        <message>
            <source>显示可用命令列表</source>
            <translation>显示可用命令列表</translation>
        </message>
        <message>
            <source>显示版本信息</source>
            <translation>显示版本信息</translation>
        </message>
        <message>
            <source>再见！</source>
            <translation>再见！</translation>
        </message>
        <message>
            <source>退出程序</source>
            <translation>退出程序</translation>
        </message>
        <message>
            <source>清空屏幕</source>
            <translation>清空屏幕</translation>
        </message>
        <message>
            <source>输出文本</source>
            <translation>输出文本</translation>
        </message>
        <message>
            <source>运行基本测试</source>
            <translation>运行基本测试</translation>
        </message>
        <message>
            <source>执行基本测试...</source>
            <translation>执行基本测试...</translation>
        </message>
        <message>
            <source>✓ 控制台接口正常工作</source>
            <translation>✓ 控制台接口正常工作</translation>
        </message>
        <message>
            <source>✓ 命令解析功能正常</source>
            <translation>✓ 命令解析功能正常</translation>
        </message>
        <message>
            <source>✓ 输出系统正常</source>
            <translation>✓ 输出系统正常</translation>
        </message>
        <message>
            <source>测试完成。</source>
            <translation>测试完成。</translation>
        </message>
        <message>
            <source>可用命令：</source>
            <translation>可用命令：</translation>
        </message>
        <message>
            <source>未知命令: %1</source>
            <translation>未知命令: %1</translation>
        </message>
        <message>
            <source>命令执行错误: %1</source>
            <translation>命令执行错误: %1</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>未知错误</translation>
        </message>
        <message>
            <source> - 控制台模式</source>
            <translation> - 控制台模式</translation>
        </message>
        <message>
            <source>输入 'help' 查看可用命令，输入 'exit' 退出程序。</source>
            <translation>输入 'help' 查看可用命令，输入 'exit' 退出程序。</translation>
        </message>
    </context>
    <context>
        <name>NVRConsoleWidget</name>
        <message>
            <source>Enter command or expression (e.g.: a=5, plot([1,2,3]), help) - Use ↑↓ to navigate history</source>
            <translation>输入命令或表达式（例如: a=5, plot([1,2,3]), help）- 用 ↑↓ 浏览历史</translation>
        </message>
        <message>
            <source>A command is still running; press Ctrl+C to interrupt it first.</source>
            <translation>仍有命令在运行；请先按 Ctrl+C 中断。</translation>
        </message>
        <message>
            <source>Nuvrel 命令窗口帮助</source>
            <translation>Nuvrel 命令窗口帮助</translation>
        </message>
        <message>
            <source>Nuvrel Console v1.0.0
</source>
            <translation>Nuvrel 控制台 v1.0.0
</translation>
        </message>
        <message>
            <source>欢迎使用 Nuvrel 数值计算环境
</source>
            <translation>欢迎使用 Nuvrel 数值计算环境
</translation>
        </message>
        <message>
            <source>💡 Quick Start:
</source>
            <translation>💡 快速入门:
</translation>
        </message>
        <message>
            <source>   • Variable assignment: a = 5, x = [1,2,3]
</source>
            <translation>   • 变量赋值: a = 5, x = [1,2,3]
</translation>
        </message>
        <message>
            <source>   • Arithmetic operations: a + 3, x * 2
</source>
            <translation>   • 算术运算: a + 3, x * 2
</translation>
        </message>
        <message>
            <source>   • Plotting commands: plot([1,2,3,4], [1,4,2,3])
</source>
            <translation>   • 绘图命令: plot([1,2,3,4], [1,4,2,3])
</translation>
        </message>
        <message>
            <source>   • Matrix operations: eye(3), zeros(2,3)
</source>
            <translation>   • 矩阵运算: eye(3), zeros(2,3)
</translation>
        </message>
        <message>
            <source>   • Solve equation: A=rand(3), b=rand(3,1), A\b 
</source>
            <translation>   • 解方程: A=rand(3), b=rand(3,1), A\b 
</translation>
        </message>
        <message>
            <source>   • View help: help
</source>
            <translation>   • 查看帮助: help
</translation>
        </message>
        <message>
            <source>无法获取主窗口对象</source>
            <translation>无法获取主窗口对象</translation>
        </message>
        <message>
            <source>无法调用Python执行方法</source>
            <translation>无法调用Python执行方法</translation>
        </message>
        <message>
            <source>Python代码执行失败: %1</source>
            <translation>Python代码执行失败: %1</translation>
        </message>
        <message>
            <source>Python代码执行时发生未知错误</source>
            <translation>Python代码执行时发生未知错误</translation>
        </message>
        <message>
            <source>命令已中断</source>
            <translation>命令已中断</translation>
        </message>
        <message>
            <source>💡 基本语法:</source>
            <translation>💡 基本语法:</translation>
        </message>
        <message>
            <source>   • 变量赋值: a = 5, x = [1,2,3]</source>
            <translation>   • 变量赋值: a = 5, x = [1,2,3]</translation>
        </message>
        <message>
            <source>   • 函数调用: y = sin(x), z = eig(A)</source>
            <translation>   • 函数调用: y = sin(x), z = eig(A)</translation>
        </message>
        <message>
            <source>   • 多返回值: [U,S,V] = svd(A)</source>
            <translation>   • 多返回值: [U,S,V] = svd(A)</translation>
        </message>
        <message>
            <source>   • 矩阵创建: A = [1,2;3,4], B = zeros(3,3)</source>
            <translation>   • 矩阵创建: A = [1,2;3,4], B = zeros(3,3)</translation>
        </message>
        <message>
            <source>   • 算术运算: c = a + b, D = A * B</source>
            <translation>   • 算术运算: c = a + b, D = A * B</translation>
        </message>
        <message>
            <source>🔧 支持的函数类别:</source>
            <translation>🔧 支持的函数类别:</translation>
        </message>
        <message>
            <source>   • 线性代数: eig, svd, qr, lu, det, inv, pinv, rank</source>
            <translation>   • 线性代数: eig, svd, qr, lu, det, inv, pinv, rank</translation>
        </message>
        <message>
            <source>   • 统计分析: mean, std, var, median, min, max, sum</source>
            <translation>   • 统计分析: mean, std, var, median, min, max, sum</translation>
        </message>
        <message>
            <source>   • 信号处理: fft, ifft, conv, filter, butter, welch</source>
            <translation>   • 信号处理: fft, ifft, conv, filter, butter, welch</translation>
        </message>
        <message>
            <source>   • 优化求解: minimize, fsolve, curvefit, linprog</source>
            <translation>   • 优化求解: minimize, fsolve, curvefit, linprog</translation>
        </message>
        <message>
            <source>   • 数值积分: quad, trapz, ode45, dblquad</source>
            <translation>   • 数值积分: quad, trapz, ode45, dblquad</translation>
        </message>
        <message>
            <source>   • 插值拟合: interp1, interp2, spline, griddata</source>
            <translation>   • 插值拟合: interp1, interp2, spline, griddata</translation>
        </message>
        <message>
            <source>📋 示例:</source>
            <translation>📋 示例:</translation>
        </message>
        <message>
            <source>   A = [1,2;3,4]              % 创建2x2矩阵</source>
            <translation>   A = [1,2;3,4]              % 创建2x2矩阵</translation>
        </message>
        <message>
            <source>   [U,S,V] = svd(A)           % 奇异值分解</source>
            <translation>   [U,S,V] = svd(A)           % 奇异值分解</translation>
        </message>
        <message>
            <source>   b = A * [1;2]              % 矩阵乘法</source>
            <translation>   b = A * [1;2]              % 矩阵乘法</translation>
        </message>
        <message>
            <source>   x = linspace(0,2*pi,100)   % 创建向量</source>
            <translation>   x = linspace(0,2*pi,100)   % 创建向量</translation>
        </message>
        <message>
            <source>   y = sin(x)                 % 函数计算</source>
            <translation>   y = sin(x)                 % 函数计算</translation>
        </message>
        <message>
            <source>⚡ 内置命令:</source>
            <translation>⚡ 内置命令:</translation>
        </message>
        <message>
            <source>   help, ?     - 显示此帮助</source>
            <translation>   help, ?     - 显示此帮助</translation>
        </message>
        <message>
            <source>   clear, cls  - 清空控制台</source>
            <translation>   clear, cls  - 清空控制台</translation>
        </message>
        <message>
            <source>   version     - 版本信息</source>
            <translation>   version     - 版本信息</translation>
        </message>
        <message>
            <source>   exit, quit  - 退出程序</source>
            <translation>   exit, quit  - 退出程序</translation>
        </message>
    </context>
    <context>
        <name>NVRDebugManager</name>
        <message>
            <source>Debug</source>
            <translation>调试</translation>
        </message>
        <message>
            <source>Debugging is already in progress</source>
            <translation>调试已在进行中</translation>
        </message>
        <message>
            <source>Please open a Python file first</source>
            <translation>请先打开一个Python文件</translation>
        </message>
        <message>
            <source>Set next statement feature is not implemented yet</source>
            <translation>尚未实现设置下一条语句的功能</translation>
        </message>
        <message>
            <source>File does not exist: %1</source>
            <translation>文件不存在: %1</translation>
        </message>
        <message>
            <source>Debugging dynamic code - line %1 [%2]</source>
            <translation>动态代码调试 - 第%1行 [%2]</translation>
        </message>
        <message>
            <source>Debugged file does not exist: %1 (line %2)</source>
            <translation>调试文件不存在: %1 (行 %2)</translation>
        </message>
    </context>
    <context>
        <name>NVRDebugPanel</name>
        <message>
            <source>Start</source>
            <translation>开始</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>Remove Breakpoint</source>
            <translation>删除断点</translation>
        </message>
        <message>
            <source>Go to Source</source>
            <translation>转到源代码</translation>
        </message>
        <message>
            <source>breakpoint</source>
            <translation>断点</translation>
        </message>
        <message>
            <source>step</source>
            <translation>单步</translation>
        </message>
        <message>
            <source>Debugger not started</source>
            <translation>调试器未启动</translation>
        </message>
        <message>
            <source>Starting the debugger...</source>
            <translation>正在启动调试器...</translation>
        </message>
        <message>
            <source>Running...</source>
            <translation>程序运行中...</translation>
        </message>
        <message>
            <source>Paused - %1:%2</source>
            <translation>已暂停 - %1:%2</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>程序已暂停</translation>
        </message>
        <message>
            <source>Debugging ended</source>
            <translation>调试已结束</translation>
        </message>
        <message>
            <source>Debugger state unknown</source>
            <translation>调试器状态未知</translation>
        </message>
        <message>
            <source>Paused: %1 (line %2)</source>
            <translation>已暂停: %1 (行 %2)</translation>
        </message>
        <message>
            <source>Change variable value</source>
            <translation>修改变量值</translation>
        </message>
        <message>
            <source>New value of %1:</source>
            <translation>输入 %1 的新值:</translation>
        </message>
        <message>
            <source>Function: %1
</source>
            <translation>函数: %1
</translation>
        </message>
        <message>
            <source>File: %1
</source>
            <translation>文件: %1
</translation>
        </message>
        <message>
            <source>Line: %1
</source>
            <translation>行号: %1
</translation>
        </message>
        <message>
            <source>Full path: %1

</source>
            <translation>完整路径: %1

</translation>
        </message>
        <message>
            <source>Local variables:
</source>
            <translation>局部变量:
</translation>
        </message>
        <message>
            <source>Disable Breakpoint</source>
            <translation>禁用断点</translation>
        </message>
        <message>
            <source>Enable Breakpoint</source>
            <translation>启用断点</translation>
        </message>
        <message>
            <source>Error: %1
</source>
            <translation>错误: %1
</translation>
        </message>
        <message>
            <source>Result: %1 (%2)
</source>
            <translation>结果: %1 (%2)
</translation>
        </message>
        <message>
            <source>Errors (!)</source>
            <translation>错误 (!)</translation>
        </message>
    </context>
    <context>
        <name>NVRDebugger</name>
        <message>
            <source>Invalid assignment: %1</source>
            <translation>无效的赋值: %1</translation>
        </message>
        <message>
            <source>Invalid breakpoint: %1</source>
            <translation>无效的断点: %1</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <translation>用法: %1</translation>
        </message>
        <message>
            <source>Script file does not exist: %1</source>
            <translation>脚本文件不存在: %1</translation>
        </message>
        <message>
            <source>The debugger failed to start: </source>
            <translation>调试器启动失败: </translation>
        </message>
        <message>
            <source>Debugger: %1 must not contain line breaks</source>
            <translation>调试器: %1不能包含换行符</translation>
        </message>
        <message>
            <source>expression</source>
            <translation>表达式</translation>
        </message>
        <message>
            <source>variable value</source>
            <translation>变量值</translation>
        </message>
        <message>
            <source>The debugger process crashed</source>
            <translation>调试器进程崩溃</translation>
        </message>
        <message>
            <source>The debugger failed to start</source>
            <translation>调试器启动失败</translation>
        </message>
        <message>
            <source>The debugger did not answer in time</source>
            <translation>调试器响应超时</translation>
        </message>
        <message>
            <source>Debugger error</source>
            <translation>调试器错误</translation>
        </message>
        <message>
            <source>breakpoint path</source>
            <translation>断点路径</translation>
        </message>
        <message>
            <source>breakpoint condition</source>
            <translation>断点条件</translation>
        </message>
    </context>
    <context>
        <name>NVRErrorHandler</name>
        <message>
            <source>Fatal Error</source>
            <translation>致命错误</translation>
        </message>
        <message>
            <source>A fatal error occurred: %1

The application will now exit.</source>
            <translation>发生致命错误: %1

应用程序即将退出。</translation>
        </message>
    </context>
    <context>
        <name>NVRExpressionEvaluator</name>
        <message>
            <source>Unknown function: %1</source>
            <translation>未知函数: %1</translation>
        </message>
        <message>
            <source>Cannot parse expression: %1</source>
            <translation>无法解析表达式: %1</translation>
        </message>
        <message>
            <source>Parse error: '%1' must begin a statement: %2</source>
            <translation>解析错误: '%1' 必须位于语句开头: %2</translation>
        </message>
        <message>
            <source>Operands must be numeric types</source>
            <translation>操作数必须是数值类型</translation>
        </message>
        <message>
            <source>Cannot convert matrix operand</source>
            <translation>无法转换矩阵操作数</translation>
        </message>
        <message>
            <source>Cannot convert left operand to matrix</source>
            <translation>无法将左操作数转换为矩阵</translation>
        </message>
        <message>
            <source>Cannot convert right operand to matrix</source>
            <translation>无法将右操作数转换为矩阵</translation>
        </message>
        <message>
            <source>Cannot convert operand to matrix</source>
            <translation>无法将操作数转换为矩阵</translation>
        </message>
        <message>
            <source>ANTLR evaluator not initialized</source>
            <translation>ANTLR求值器尚未初始化</translation>
        </message>
        <message>
            <source>Execution interrupted by user</source>
            <translation>执行已被用户中断</translation>
        </message>
        <message>
            <source>Expression is nested too deeply (limit %1 levels)</source>
            <translation>表达式嵌套过深（上限%1层）</translation>
        </message>
        <message>
            <source>Out of memory</source>
            <translation>内存不足</translation>
        </message>
        <message>
            <source>Empty expression</source>
            <translation>表达式为空</translation>
        </message>
        <message>
            <source>Invalid multi-output assignment syntax. Use: [var1,var2,...] = func(...)</source>
            <translation>多输出赋值语法无效。请使用: [var1,var2,...] = func(...)</translation>
        </message>
        <message>
            <source>Invalid variable name: %1
Variable names must start with a letter or underscore, followed by letters, numbers, or underscores.</source>
            <translation>无效的变量名: %1
变量名必须以字母或下划线开头，后跟字母、数字或下划线。</translation>
        </message>
        <message>
            <source>ANTLR evaluator not available</source>
            <translation>ANTLR求值器不可用</translation>
        </message>
        <message>
            <source>Function does not support multiple outputs. Expected %1 outputs.</source>
            <translation>该函数不支持多个输出。需要%1个输出。</translation>
        </message>
        <message>
            <source>Function returned %1 outputs, but %2 were requested</source>
            <translation>函数返回了%1个输出，但请求了%2个</translation>
        </message>
        <message>
            <source>Out of memory in %1</source>
            <translation>%1中内存不足</translation>
        </message>
        <message>
            <source>%1 function requires at least 1 parameter</source>
            <translation>%1函数需要至少1个参数</translation>
        </message>
        <message>
            <source>Unknown operator: %1</source>
            <translation>未知运算符: %1</translation>
        </message>
        <message>
            <source>No valid statements found</source>
            <translation>未找到有效的语句</translation>
        </message>
        <message>
            <source>Error in statement %1: %2</source>
            <translation>第%1条语句出错: %2</translation>
        </message>
        <message>
            <source>For-loop range is empty</source>
            <translation>for循环的范围为空</translation>
        </message>
        <message>
            <source>For-loop range contains unsupported values: %1</source>
            <translation>for循环的范围包含不支持的值: %1</translation>
        </message>
        <message>
            <source>Cannot evaluate for-loop range: %1</source>
            <translation>无法求出 for 循环的范围: %1</translation>
        </message>
        <message>
            <source>Error in for-loop iteration %1: %2</source>
            <translation>for循环第%1次迭代出错: %2</translation>
        </message>
        <message>
            <source>Cannot parse arithmetic expression: %1</source>
            <translation>无法解析算术表达式: %1</translation>
        </message>
        <message>
            <source>Invalid logical expression</source>
            <translation>无效的逻辑表达式</translation>
        </message>
        <message>
            <source>Range bounds must be numeric: %1</source>
            <translation>范围的边界必须是数值: %1</translation>
        </message>
        <message>
            <source>Range has too many elements: %1</source>
            <translation>范围的元素过多: %1</translation>
        </message>
        <message>
            <source>Too many input arguments for %1</source>
            <translation>%1的输入参数过多</translation>
        </message>
        <message>
            <source>Cannot store %1 in text: character codes are whole numbers from 0 to 65535</source>
            <translation>无法将%1存入文本: 字符编码必须是0到65535之间的整数</translation>
        </message>
        <message>
            <source>Undefined function or variable '%1'</source>
            <translation>未定义的函数或变量 '%1'</translation>
        </message>
        <message>
            <source>A null assignment can have only one non-colon index.</source>
            <translation>空赋值只能有一个非冒号索引。</translation>
        </message>
        <message>
            <source>Too many output arguments: %1 gives no value</source>
            <translation>输出参数过多: %1不返回值</translation>
        </message>
        <message>
            <source>Invalid character '%1': names are ASCII letters, digits and underscores</source>
            <translation>无效字符 '%1': 名称只能由ASCII字母、数字和下划线组成</translation>
        </message>
        <message>
            <source>结构体字段不存在: %1.%2</source>
            <translation>结构体字段不存在: %1.%2</translation>
        </message>
    </context>
    <context>
        <name>NVRExpressionEvaluatorArguments</name>
        <message>
            <source>参数解析失败: %1</source>
            <translation>参数解析失败: %1</translation>
        </message>
        <message>
            <source>参数必须是数值标量</source>
            <translation>参数必须是数值标量</translation>
        </message>
        <message>
            <source>参数必须是数值向量</source>
            <translation>参数必须是数值向量</translation>
        </message>
        <message>
            <source>输入信号为空</source>
            <translation>输入信号为空</translation>
        </message>
        <message>
            <source>参数%1解析失败</source>
            <translation>参数%1解析失败</translation>
        </message>
    </context>
    <context>
        <name>NVRFindReplaceDialog</name>
        <message>
            <source>Find and Replace</source>
            <translation>查找和替换</translation>
        </message>
        <message>
            <source>Find what:</source>
            <translation>查找内容:</translation>
        </message>
        <message>
            <source>Enter text to find...</source>
            <translation>输入要查找的文本...</translation>
        </message>
        <message>
            <source>Match case</source>
            <translation>区分大小写</translation>
        </message>
        <message>
            <source>Match whole word</source>
            <translation>全字匹配</translation>
        </message>
        <message>
            <source>Use regular expression</source>
            <translation>使用正则表达式</translation>
        </message>
        <message>
            <source>Find Next</source>
            <translation>查找下一个</translation>
        </message>
        <message>
            <source>Find Previous</source>
            <translation>查找上一个</translation>
        </message>
        <message>
            <source>Find All</source>
            <translation>全部查找</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>查找</translation>
        </message>
        <message>
            <source>Replace with:</source>
            <translation>替换为:</translation>
        </message>
        <message>
            <source>Enter replacement text...</source>
            <translation>输入替换文本...</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>替换</translation>
        </message>
        <message>
            <source>Replace All</source>
            <translation>全部替换</translation>
        </message>
        <message>
            <source>No active editor</source>
            <translation>没有活动的编辑器</translation>
        </message>
        <message>
            <source>Invalid regular expression: %1</source>
            <translation>无效的正则表达式: %1</translation>
        </message>
        <message>
            <source>Cannot find '%1'</source>
            <translation>找不到 '%1'</translation>
        </message>
        <message numerus="yes">
            <source>Found %n occurrence(s)</source>
            <translation>
                <numerusform>找到%n处</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Replaced %n occurrence(s)</source>
            <translation>
                <numerusform>已替换%n处</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>NVRImportMatrixDialog</name>
        <message>
            <source>Import Matrix File</source>
            <translation>导入矩阵文件</translation>
        </message>
        <message>
            <source>File Selection</source>
            <translation>文件选择</translation>
        </message>
        <message>
            <source>Select a matrix file...</source>
            <translation>选择一个矩阵文件...</translation>
        </message>
        <message>
            <source>Browse...</source>
            <translation>浏览...</translation>
        </message>
        <message>
            <source>Import Options</source>
            <translation>导入选项</translation>
        </message>
        <message>
            <source>Enter variable name (e.g., A, myMatrix)</source>
            <translation>输入变量名（例如 A、myMatrix）</translation>
        </message>
        <message>
            <source>Auto-detect</source>
            <translation>自动检测</translation>
        </message>
        <message>
            <source>--- Text Formats ---</source>
            <translation>--- 文本格式 ---</translation>
        </message>
        <message>
            <source>Matrix Market (.mtx)</source>
            <translation>Matrix Market (.mtx)</translation>
        </message>
        <message>
            <source>Coordinate Format (.coo)</source>
            <translation>坐标格式 (.coo)</translation>
        </message>
        <message>
            <source>Compressed Sparse Row (.csr)</source>
            <translation>压缩稀疏行 (.csr)</translation>
        </message>
        <message>
            <source>--- Binary Formats ---</source>
            <translation>--- 二进制格式 ---</translation>
        </message>
        <message>
            <source>NQM Binary (.nqm)</source>
            <translation>NQM 二进制 (.nqm)</translation>
        </message>
        <message>
            <source>NumPy Binary (.npy)</source>
            <translation>NumPy 二进制 (.npy)</translation>
        </message>
        <message>
            <source>Variable Name:</source>
            <translation>变量名:</translation>
        </message>
        <message>
            <source>File Format:</source>
            <translation>文件格式:</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>预览</translation>
        </message>
        <message>
            <source>File preview will appear here...</source>
            <translation>文件预览将显示在这里...</translation>
        </message>
        <message>
            <source>Preview File</source>
            <translation>预览文件</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>导入</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Dimensions: %1 x %2
</source>
            <translation>维度: %1 x %2
</translation>
        </message>
        <message>
            <source>Non-zeros: %1
</source>
            <translation>非零元素: %1
</translation>
        </message>
        <message>
            <source>Sparsity: %1%
</source>
            <translation>稀疏度: %1%
</translation>
        </message>
        <message>
            <source>Select Matrix File</source>
            <translation>选择矩阵文件</translation>
        </message>
        <message>
            <source>All Matrix Files (*.mtx *.coo *.csr *.nqm *.npy);;Text Formats (*.mtx *.coo *.csr);;Binary Formats (*.nqm *.npy);;All Files (*.*)</source>
            <translation>所有矩阵文件 (*.mtx *.coo *.csr *.nqm *.npy);;文本格式 (*.mtx *.coo *.csr);;二进制格式 (*.nqm *.npy);;所有文件 (*.*)</translation>
        </message>
        <message>
            <source>⚠ File not found</source>
            <translation>⚠ 文件不存在</translation>
        </message>
        <message>
            <source>File: %1 KB</source>
            <translation>文件: %1 KB</translation>
        </message>
        <message>
            <source>⚠ Invalid variable name (must start with letter, contain only letters, digits, underscore)</source>
            <translation>⚠ 无效的变量名（必须以字母开头，只能包含字母、数字和下划线）</translation>
        </message>
        <message>
            <source>Please select a valid file first.</source>
            <translation>请先选择一个有效的文件。</translation>
        </message>
        <message>
            <source>Error: Cannot open file</source>
            <translation>错误: 无法打开文件</translation>
        </message>
        <message>
            <source>Import Error</source>
            <translation>导入错误</translation>
        </message>
        <message>
            <source>Failed to load matrix file.
Please check the file format.</source>
            <translation>加载矩阵文件失败。
请检查文件格式。</translation>
        </message>
        <message>
            <source>Import Successful</source>
            <translation>导入成功</translation>
        </message>
        <message>
            <source>Matrix imported successfully to variable '%1'
Dimensions: %2 x %3</source>
            <translation>矩阵已成功导入到变量 '%1'
维度: %2 x %3</translation>
        </message>
        <message>
            <source>This is no NumPy file (the file does not start with the NumPy mark).</source>
            <translation>这不是 NumPy 文件（文件开头没有 NumPy 标记）。</translation>
        </message>
        <message>
            <source>NumPy array (format %1.%2)
</source>
            <translation>NumPy 数组（格式 %1.%2）
</translation>
        </message>
        <message>
            <source>Shape: (%1)
</source>
            <translation>形状: (%1)
</translation>
        </message>
        <message>
            <source>Element type: %1
</source>
            <translation>元素类型: %1
</translation>
        </message>
        <message>
            <source>float64 (%1)</source>
            <translation>float64 (%1)</translation>
        </message>
        <message>
            <source>Order: %1
</source>
            <translation>存储顺序: %1
</translation>
        </message>
        <message>
            <source>column-major (Fortran)</source>
            <translation>按列 (Fortran)</translation>
        </message>
        <message>
            <source>row-major (C)</source>
            <translation>按行 (C)</translation>
        </message>
        <message>
            <source>The values cannot be imported: %1</source>
            <translation>这些值无法导入: %1</translation>
        </message>
        <message>
            <source>First values: %1</source>
            <translation>前几个值: %1</translation>
        </message>
        <message>
            <source>Matrix Information</source>
            <translation>矩阵信息</translation>
        </message>
    </context>
    <context>
        <name>NVRMainWindow</name>
        <message>
            <source>Nuvrel - Numerical Studio</source>
            <translation>Nuvrel - 数值计算工作室</translation>
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation>未保存的更改</translation>
        </message>
        <message>
            <source>"%1" has unsaved changes. Save them before closing?</source>
            <translation>“%1”有未保存的更改。关闭前保存吗？</translation>
        </message>
        <message>
            <source>About Nuvrel</source>
            <translation>关于 Nuvrel</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Nuvrel v1.0.0&lt;/h2&gt;&lt;p&gt;An advanced scientific computing platform built with:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %1 for native UI performance&lt;/li&gt;&lt;li&gt;%2 for scripting&lt;/li&gt;&lt;li&gt;Eigen %3 for high-performance linear algebra&lt;/li&gt;&lt;li&gt;A process bridge that binds Python to the program&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;Nuvrel v1.0.0&lt;/h2&gt;&lt;p&gt;先进的科学计算平台，构建于:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %1 提供原生界面性能&lt;/li&gt;&lt;li&gt;%2 用于脚本&lt;/li&gt;&lt;li&gt;Eigen %3 用于高性能线性代数&lt;/li&gt;&lt;li&gt;连接 Python 与程序的进程桥&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>Some files have unsaved changes that will be lost.
Are you sure you want to exit Nuvrel?</source>
            <translation>有文件的更改尚未保存，退出后将丢失。
确定要退出 Nuvrel 吗？</translation>
        </message>
        <message>
            <source>Are you sure you want to exit Nuvrel?</source>
            <translation>确定要退出 Nuvrel 吗？</translation>
        </message>
        <message>
            <source>Exit Nuvrel</source>
            <translation>退出 Nuvrel</translation>
        </message>
        <message>
            <source>Welcome</source>
            <translation>欢迎</translation>
        </message>
        <message>
            <source>&lt;h1&gt;欢迎使用 Nuvrel！&lt;/h1&gt;&lt;h2&gt;快速开始：&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;Ctrl+N - 新建文件&lt;/li&gt;&lt;li&gt;Ctrl+O - 打开文件&lt;/li&gt;&lt;li&gt;Ctrl+F5 - 运行当前文件&lt;/li&gt;&lt;li&gt;F9 - 运行选中代码&lt;/li&gt;&lt;/ul&gt;&lt;h2&gt;常用 MATLAB 命令：&lt;/h2&gt;&lt;h3&gt;📊 基本操作：&lt;/h3&gt;&lt;pre&gt;a = 5                  % 赋值标量
x = [1,2,3]            % 创建向量
A = [1,2;3,4]          % 创建矩阵
a + 3, x * 2           % 算术运算&lt;/pre&gt;&lt;h3&gt;🔢 矩阵操作：&lt;/h3&gt;&lt;pre&gt;eye(3)                 % 单位矩阵
zeros(2,3)             % 零矩阵
ones(3,2)              % 全1矩阵
rand(3)                % 随机矩阵
A'                     % 转置
inv(A)                 % 求逆
det(A)                 % 行列式&lt;/pre&gt;&lt;h3&gt;⚡ 线性方程组：&lt;/h3&gt;&lt;pre&gt;A \ b                  % 求解 A*x = b
A / b                  % 求解 x*A = b&lt;/pre&gt;&lt;h3&gt;📈 绘图：&lt;/h3&gt;&lt;pre&gt;plot(x, y)             % 线图
scatter(x, y)          % 散点图
bar(y)                 % 柱状图
hist(y)                % 直方图
title('标题')
xlabel('x')
ylabel('y')&lt;/pre&gt;&lt;h3&gt;🧮 数学函数：&lt;/h3&gt;&lt;pre&gt;sin, cos, tan          % 三角函数
exp, log, sqrt         % 指数和根
sum, mean, std         % 统计函数
min, max               % 最小/最大值
fft, ifft              % FFT变换&lt;/pre&gt;&lt;h3&gt;🕸️ 稀疏矩阵：&lt;/h3&gt;&lt;pre&gt;S = sparse(A)          % 转换为稀疏矩阵
S = speye(n)           % 稀疏单位矩阵
S = sprand(m,n,d)      % 稀疏随机矩阵
n = nnz(S)             % 非零元素个数
A = full(S)            % 转换为完整矩阵&lt;/pre&gt;&lt;h3&gt;❓ 帮助命令：&lt;/h3&gt;&lt;pre&gt;help                   % 显示所有命令
help &amp;lt;函数名&amp;gt;           % 查看特定函数帮助
clc                    % 清空控制台
clear                  % 清除所有变量&lt;/pre&gt;&lt;h3&gt;示例脚本：&lt;/h3&gt;&lt;pre&gt;% 创建并绘制正弦波
x = linspace(0, 2*pi, 100);
y = sin(x);
plot(x, y);
title('正弦波');
xlabel('x');
ylabel('sin(x)');&lt;/pre&gt;&lt;p&gt;&lt;i&gt;在控制台输入 'help' 获取更多信息。&lt;/i&gt;&lt;/p&gt;</source>
            <translation>&lt;h1&gt;欢迎使用 Nuvrel！&lt;/h1&gt;&lt;h2&gt;快速开始：&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;Ctrl+N - 新建文件&lt;/li&gt;&lt;li&gt;Ctrl+O - 打开文件&lt;/li&gt;&lt;li&gt;Ctrl+F5 - 运行当前文件&lt;/li&gt;&lt;li&gt;F9 - 运行选中代码&lt;/li&gt;&lt;/ul&gt;&lt;h2&gt;常用 MATLAB 命令：&lt;/h2&gt;&lt;h3&gt;📊 基本操作：&lt;/h3&gt;&lt;pre&gt;a = 5                  % 赋值标量
x = [1,2,3]            % 创建向量
A = [1,2;3,4]          % 创建矩阵
a + 3, x * 2           % 算术运算&lt;/pre&gt;&lt;h3&gt;🔢 矩阵操作：&lt;/h3&gt;&lt;pre&gt;eye(3)                 % 单位矩阵
zeros(2,3)             % 零矩阵
ones(3,2)              % 全1矩阵
rand(3)                % 随机矩阵
A'                     % 转置
inv(A)                 % 求逆
det(A)                 % 行列式&lt;/pre&gt;&lt;h3&gt;⚡ 线性方程组：&lt;/h3&gt;&lt;pre&gt;A \ b                  % 求解 A*x = b
A / b                  % 求解 x*A = b&lt;/pre&gt;&lt;h3&gt;📈 绘图：&lt;/h3&gt;&lt;pre&gt;plot(x, y)             % 线图
scatter(x, y)          % 散点图
bar(y)                 % 柱状图
hist(y)                % 直方图
title('标题')
xlabel('x')
ylabel('y')&lt;/pre&gt;&lt;h3&gt;🧮 数学函数：&lt;/h3&gt;&lt;pre&gt;sin, cos, tan          % 三角函数
exp, log, sqrt         % 指数和根
sum, mean, std         % 统计函数
min, max               % 最小/最大值
fft, ifft              % FFT变换&lt;/pre&gt;&lt;h3&gt;🕸️ 稀疏矩阵：&lt;/h3&gt;&lt;pre&gt;S = sparse(A)          % 转换为稀疏矩阵
S = speye(n)           % 稀疏单位矩阵
S = sprand(m,n,d)      % 稀疏随机矩阵
n = nnz(S)             % 非零元素个数
A = full(S)            % 转换为完整矩阵&lt;/pre&gt;&lt;h3&gt;❓ 帮助命令：&lt;/h3&gt;&lt;pre&gt;help                   % 显示所有命令
help &amp;lt;函数名&amp;gt;           % 查看特定函数帮助
clc                    % 清空控制台
clear                  % 清除所有变量&lt;/pre&gt;&lt;h3&gt;示例脚本：&lt;/h3&gt;&lt;pre&gt;% 创建并绘制正弦波
x = linspace(0, 2*pi, 100);
y = sin(x);
plot(x, y);
title('正弦波');
xlabel('x');
ylabel('sin(x)');&lt;/pre&gt;&lt;p&gt;&lt;i&gt;在控制台输入 'help' 获取更多信息。&lt;/i&gt;&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>NVRMatplotlibWidget</name>
        <message>
            <source>Waiting for matplotlib graphics...</source>
            <translation>正在等待 matplotlib 图形...</translation>
        </message>
        <message>
            <source>🔄 Refresh</source>
            <translation>🔄 刷新</translation>
        </message>
        <message>
            <source>Refresh graphics display</source>
            <translation>刷新图形显示</translation>
        </message>
        <message>
            <source>💾 Save</source>
            <translation>💾 保存</translation>
        </message>
        <message>
            <source>Save graphics to file</source>
            <translation>将图形保存到文件</translation>
        </message>
        <message>
            <source>🔍+ Zoom In</source>
            <translation>🔍+ 放大</translation>
        </message>
        <message>
            <source>Zoom in graphics</source>
            <translation>放大图形</translation>
        </message>
        <message>
            <source>🔍- Zoom Out</source>
            <translation>🔍- 缩小</translation>
        </message>
        <message>
            <source>Zoom out graphics</source>
            <translation>缩小图形</translation>
        </message>
        <message>
            <source>🎯 Reset</source>
            <translation>🎯 重置</translation>
        </message>
        <message>
            <source>Reset zoom</source>
            <translation>重置缩放</translation>
        </message>
        <message>
            <source>🗑️ Clear</source>
            <translation>🗑️ 清除</translation>
        </message>
        <message>
            <source>Clear current graphics</source>
            <translation>清除当前图形</translation>
        </message>
        <message>
            <source>💾 Save Plot</source>
            <translation>💾 保存图形</translation>
        </message>
        <message>
            <source>📋 Copy to Clipboard</source>
            <translation>📋 复制到剪贴板</translation>
        </message>
        <message>
            <source>🎯 Reset Zoom</source>
            <translation>🎯 重置缩放</translation>
        </message>
        <message>
            <source>🗑️ Clear Plot</source>
            <translation>🗑️ 清除图形</translation>
        </message>
        <message>
            <source>Unable to load graphics file</source>
            <translation>无法加载图形文件</translation>
        </message>
        <message>
            <source>Save Graphics</source>
            <translation>保存图形</translation>
        </message>
        <message>
            <source>No graphics to save</source>
            <translation>没有可保存的图形</translation>
        </message>
        <message>
            <source>Save matplotlib graphics</source>
            <translation>保存 matplotlib 图形</translation>
        </message>
        <message>
            <source>PNG Image (*.png);;JPEG Image (*.jpg);;All Files (*.*)</source>
            <translation>PNG 图像 (*.png);;JPEG 图像 (*.jpg);;所有文件 (*.*)</translation>
        </message>
        <message>
            <source>Save Failed</source>
            <translation>保存失败</translation>
        </message>
        <message>
            <source>Unable to save graphics to: </source>
            <translation>无法将图形保存到: </translation>
        </message>
        <message>
            <source>Copy Graphics</source>
            <translation>复制图形</translation>
        </message>
        <message>
            <source>No graphics to copy</source>
            <translation>没有可复制的图形</translation>
        </message>
        <message>
            <source>Graphics copied to clipboard</source>
            <translation>图形已复制到剪贴板</translation>
        </message>
        <message>
            <source>PNG Image (*.png)</source>
            <translation>PNG 图像 (*.png)</translation>
        </message>
        <message>
            <source>JPEG Image (*.jpg)</source>
            <translation>JPEG 图像 (*.jpg)</translation>
        </message>
        <message>
            <source>All Files (*.*)</source>
            <translation>所有文件 (*.*)</translation>
        </message>
        <message>
            <source>Save Figure</source>
            <translation>保存图形</translation>
        </message>
    </context>
    <context>
        <name>NVRPackageManagerDialog</name>
        <message>
            <source>Python Package Manager</source>
            <translation>Python 包管理器</translation>
        </message>
        <message>
            <source>Refreshing...</source>
            <translation>正在刷新...</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>刷新</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Please enter a package name</source>
            <translation>请输入包名</translation>
        </message>
        <message>
            <source>未找到已安装的包，请检查Python环境</source>
            <translation>未找到已安装的包，请检查Python环境</translation>
        </message>
        <message>
            <source>详细视图</source>
            <translation>详细视图</translation>
        </message>
        <message>
            <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;&lt;b&gt;版本:&lt;/b&gt; %2&lt;/p&gt;&lt;p&gt;&lt;b&gt;描述:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;状态:&lt;/b&gt; 已安装&lt;/p&gt;</source>
            <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;&lt;b&gt;版本:&lt;/b&gt; %2&lt;/p&gt;&lt;p&gt;&lt;b&gt;描述:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;状态:&lt;/b&gt; 已安装&lt;/p&gt;</translation>
        </message>
        <message>
            <source>安装进行中</source>
            <translation>安装进行中</translation>
        </message>
        <message>
            <source>包 %1 正在安装，请等待它结束。</source>
            <translation>包 %1 正在安装，请等待它结束。</translation>
        </message>
        <message>
            <source>包已存在</source>
            <translation>包已存在</translation>
        </message>
        <message>
            <source>包 %1 已经安装。是否要重新安装或升级？</source>
            <translation>包 %1 已经安装。是否要重新安装或升级？</translation>
        </message>
        <message>
            <source>
✅ 安装完成！</source>
            <translation>
✅ 安装完成！</translation>
        </message>
        <message>
            <source>安装成功</source>
            <translation>安装成功</translation>
        </message>
        <message>
            <source>包 %1 安装成功！</source>
            <translation>包 %1 安装成功！</translation>
        </message>
        <message>
            <source>
❌ 安装失败！</source>
            <translation>
❌ 安装失败！</translation>
        </message>
        <message>
            <source>安装失败</source>
            <translation>安装失败</translation>
        </message>
        <message>
            <source>包 %1 安装失败，请查看日志了解详情。</source>
            <translation>包 %1 安装失败，请查看日志了解详情。</translation>
        </message>
        <message>
            <source>确认卸载</source>
            <translation>确认卸载</translation>
        </message>
        <message>
            <source>确定要卸载包 %1 吗？

注意：这可能会影响依赖此包的其他包。</source>
            <translation>确定要卸载包 %1 吗？

注意：这可能会影响依赖此包的其他包。</translation>
        </message>
        <message>
            <source>功能开发中</source>
            <translation>功能开发中</translation>
        </message>
        <message>
            <source>卸载包 %1 的功能正在开发中。

您可以使用命令行：pip uninstall %1</source>
            <translation>卸载包 %1 的功能正在开发中。

您可以使用命令行：pip uninstall %1</translation>
        </message>
        <message>
            <source>升级包 %1 的功能正在开发中。

您可以使用命令行：pip install --upgrade %1</source>
            <translation>升级包 %1 的功能正在开发中。

您可以使用命令行：pip install --upgrade %1</translation>
        </message>
        <message>
            <source>正在检查Python环境...
</source>
            <translation>正在检查Python环境...
</translation>
        </message>
        <message>
            <source>❌ 错误：未找到Nuvrel使用的Python环境</source>
            <translation>❌ 错误：未找到Nuvrel使用的Python环境</translation>
        </message>
        <message>
            <source>📁 期望位置：</source>
            <translation>📁 期望位置：</translation>
        </message>
        <message>
            <source>
💡 请在设置中指定Python解释器，或设置环境变量 NUVREL_PYTHON</source>
            <translation>
💡 请在设置中指定Python解释器，或设置环境变量 NUVREL_PYTHON</translation>
        </message>
        <message>
            <source>📍 路径: </source>
            <translation>📍 路径: </translation>
        </message>
        <message>
            <source>❌ pip 不可用: </source>
            <translation>❌ pip 不可用: </translation>
        </message>
        <message>
            <source>📊 已安装包数量: %1</source>
            <translation>📊 已安装包数量: %1</translation>
        </message>
        <message>
            <source>
🏠 Nuvrel Python环境: </source>
            <translation>
🏠 Nuvrel Python环境: </translation>
        </message>
        <message>
            <source>
✅ 环境检查完成</source>
            <translation>
✅ 环境检查完成</translation>
        </message>
        <message>
            <source>&lt;h3&gt;包管理器使用指南&lt;/h3&gt;&lt;h4&gt;已安装的包&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;查看包:&lt;/b&gt; 在左侧列表选择包名查看详细信息&lt;/li&gt;&lt;li&gt;&lt;b&gt;搜索包:&lt;/b&gt; 使用搜索框过滤包列表&lt;/li&gt;&lt;li&gt;&lt;b&gt;分类查看:&lt;/b&gt; 按分类筛选显示的包&lt;/li&gt;&lt;li&gt;&lt;b&gt;升级包:&lt;/b&gt; 选择包后点击升级按钮&lt;/li&gt;&lt;li&gt;&lt;b&gt;卸载包:&lt;/b&gt; 选择包后点击卸载按钮(谨慎操作)&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;安装新包&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;手动安装:&lt;/b&gt; 输入包名和版本号(可选)后点击安装&lt;/li&gt;&lt;li&gt;&lt;b&gt;推荐包:&lt;/b&gt; 双击推荐列表中的包名快速安装&lt;/li&gt;&lt;li&gt;&lt;b&gt;安装日志:&lt;/b&gt; 查看安装过程的详细输出&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;常用科学计算包&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;numpy:&lt;/b&gt; 数值计算基础库&lt;/li&gt;&lt;li&gt;&lt;b&gt;matplotlib:&lt;/b&gt; 数据可视化和绘图&lt;/li&gt;&lt;li&gt;&lt;b&gt;pandas:&lt;/b&gt; 数据分析和处理&lt;/li&gt;&lt;li&gt;&lt;b&gt;scipy:&lt;/b&gt; 科学计算和统计&lt;/li&gt;&lt;li&gt;&lt;b&gt;sympy:&lt;/b&gt; 符号数学计算&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;提示:&lt;/b&gt; 安装大型包(如matplotlib)时请耐心等待，安装过程可能需要几分钟。&lt;/p&gt;</source>
            <translation>&lt;h3&gt;包管理器使用指南&lt;/h3&gt;&lt;h4&gt;已安装的包&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;查看包:&lt;/b&gt; 在左侧列表选择包名查看详细信息&lt;/li&gt;&lt;li&gt;&lt;b&gt;搜索包:&lt;/b&gt; 使用搜索框过滤包列表&lt;/li&gt;&lt;li&gt;&lt;b&gt;分类查看:&lt;/b&gt; 按分类筛选显示的包&lt;/li&gt;&lt;li&gt;&lt;b&gt;升级包:&lt;/b&gt; 选择包后点击升级按钮&lt;/li&gt;&lt;li&gt;&lt;b&gt;卸载包:&lt;/b&gt; 选择包后点击卸载按钮(谨慎操作)&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;安装新包&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;手动安装:&lt;/b&gt; 输入包名和版本号(可选)后点击安装&lt;/li&gt;&lt;li&gt;&lt;b&gt;推荐包:&lt;/b&gt; 双击推荐列表中的包名快速安装&lt;/li&gt;&lt;li&gt;&lt;b&gt;安装日志:&lt;/b&gt; 查看安装过程的详细输出&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;常用科学计算包&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;numpy:&lt;/b&gt; 数值计算基础库&lt;/li&gt;&lt;li&gt;&lt;b&gt;matplotlib:&lt;/b&gt; 数据可视化和绘图&lt;/li&gt;&lt;li&gt;&lt;b&gt;pandas:&lt;/b&gt; 数据分析和处理&lt;/li&gt;&lt;li&gt;&lt;b&gt;scipy:&lt;/b&gt; 科学计算和统计&lt;/li&gt;&lt;li&gt;&lt;b&gt;sympy:&lt;/b&gt; 符号数学计算&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;提示:&lt;/b&gt; 安装大型包(如matplotlib)时请耐心等待，安装过程可能需要几分钟。&lt;/p&gt;</translation>
        </message>
        <message>
            <source>已安装的包</source>
            <translation>已安装的包</translation>
        </message>
        <message>
            <source>安装包</source>
            <translation>安装包</translation>
        </message>
        <message>
            <source>环境信息</source>
            <translation>环境信息</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>输入包名进行搜索...</source>
            <translation>输入包名进行搜索...</translation>
        </message>
        <message>
            <source>列表视图</source>
            <translation>列表视图</translation>
        </message>
        <message>
            <source>刷新</source>
            <translation>刷新</translation>
        </message>
        <message>
            <source>搜索:</source>
            <translation>搜索:</translation>
        </message>
        <message>
            <source>分类:</source>
            <translation>分类:</translation>
        </message>
        <message>
            <source>查看:</source>
            <translation>查看:</translation>
        </message>
        <message>
            <source>已安装的包:</source>
            <translation>已安装的包:</translation>
        </message>
        <message>
            <source>卸载</source>
            <translation>卸载</translation>
        </message>
        <message>
            <source>升级</source>
            <translation>升级</translation>
        </message>
        <message>
            <source>包信息:</source>
            <translation>包信息:</translation>
        </message>
        <message>
            <source>选择一个包查看详细信息...</source>
            <translation>选择一个包查看详细信息...</translation>
        </message>
        <message>
            <source>安装新包</source>
            <translation>安装新包</translation>
        </message>
        <message>
            <source>输入包名，如: matplotlib</source>
            <translation>输入包名，如: matplotlib</translation>
        </message>
        <message>
            <source>版本号(可选)，如: 3.5.0</source>
            <translation>版本号(可选)，如: 3.5.0</translation>
        </message>
        <message>
            <source>安装</source>
            <translation>安装</translation>
        </message>
        <message>
            <source>包名:</source>
            <translation>包名:</translation>
        </message>
        <message>
            <source>版本:</source>
            <translation>版本:</translation>
        </message>
        <message>
            <source>推荐的科学计算包</source>
            <translation>推荐的科学计算包</translation>
        </message>
        <message>
            <source>双击以快速安装:</source>
            <translation>双击以快速安装:</translation>
        </message>
        <message>
            <source>安装日志</source>
            <translation>安装日志</translation>
        </message>
        <message>
            <source>Python环境信息</source>
            <translation>Python环境信息</translation>
        </message>
        <message>
            <source>检查环境</source>
            <translation>检查环境</translation>
        </message>
        <message>
            <source>使用说明</source>
            <translation>使用说明</translation>
        </message>
    </context>
    <context>
        <name>NVRPreferencesDialog</name>
        <message>
            <source>Preferences</source>
            <translation>首选项</translation>
        </message>
        <message>
            <source>Settings Error</source>
            <translation>设置错误</translation>
        </message>
        <message>
            <source>The specified Python interpreter is not an executable file!</source>
            <translation>指定的 Python 解释器不是可执行文件！</translation>
        </message>
        <message>
            <source>Creation Failed</source>
            <translation>创建失败</translation>
        </message>
        <message>
            <source>Failed to create project directory!</source>
            <translation>创建项目目录失败！</translation>
        </message>
        <message>
            <source>最低</source>
            <translation>最低</translation>
        </message>
        <message>
            <source>低</source>
            <translation>低</translation>
        </message>
        <message>
            <source>平衡</source>
            <translation>平衡</translation>
        </message>
        <message>
            <source>高</source>
            <translation>高</translation>
        </message>
        <message>
            <source>最高</source>
            <translation>最高</translation>
        </message>
        <message>
            <source>字体: %1, %2pt</source>
            <translation>字体: %1, %2pt</translation>
        </message>
        <message>
            <source>恢复默认</source>
            <translation>恢复默认</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>应用</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>路径不存在</source>
            <translation>路径不存在</translation>
        </message>
        <message>
            <source>项目路径 '%1' 不存在，是否创建？</source>
            <translation>项目路径 '%1' 不存在，是否创建？</translation>
        </message>
        <message>
            <source>恢复默认设置</source>
            <translation>恢复默认设置</translation>
        </message>
        <message>
            <source>确定要恢复所有设置到默认值吗？这将覆盖当前的自定义设置。</source>
            <translation>确定要恢复所有设置到默认值吗？这将覆盖当前的自定义设置。</translation>
        </message>
        <message>
            <source>字体提醒</source>
            <translation>字体提醒</translation>
        </message>
        <message>
            <source>选择控制台背景颜色</source>
            <translation>选择控制台背景颜色</translation>
        </message>
        <message>
            <source>选择控制台文字颜色</source>
            <translation>选择控制台文字颜色</translation>
        </message>
        <message>
            <source>选择控制台错误颜色</source>
            <translation>选择控制台错误颜色</translation>
        </message>
        <message>
            <source>选择控制台输出字体</source>
            <translation>选择控制台输出字体</translation>
        </message>
        <message>
            <source>选择控制台输入字体</source>
            <translation>选择控制台输入字体</translation>
        </message>
        <message>
            <source>建议使用等宽字体（如 Consolas、Monaco、Courier New）以获得更好的控制台显示效果。</source>
            <translation>建议使用等宽字体（如 Consolas、Monaco、Courier New）以获得更好的控制台显示效果。</translation>
        </message>
        <message>
            <source>选择编辑器字体</source>
            <translation>选择编辑器字体</translation>
        </message>
        <message>
            <source>建议使用等宽字体（如 Consolas、Monaco、Courier New）以获得更好的代码编辑效果。</source>
            <translation>建议使用等宽字体（如 Consolas、Monaco、Courier New）以获得更好的代码编辑效果。</translation>
        </message>
        <message>
            <source>选择Python解释器</source>
            <translation>选择Python解释器</translation>
        </message>
        <message>
            <source>选择默认项目目录</source>
            <translation>选择默认项目目录</translation>
        </message>
        <message>
            <source>选择默认打开目录</source>
            <translation>选择默认打开目录</translation>
        </message>
        <message>
            <source>选择临时文件目录</source>
            <translation>选择临时文件目录</translation>
        </message>
    </context>
    <context>
        <name>NVRProjectBrowser</name>
        <message>
            <source>New Project</source>
            <translation>新建项目</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>打开项目</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>保存项目</translation>
        </message>
        <message>
            <source>Close Project</source>
            <translation>关闭项目</translation>
        </message>
        <message>
            <source>Project Settings</source>
            <translation>项目设置</translation>
        </message>
        <message>
            <source>Add Script</source>
            <translation>添加脚本</translation>
        </message>
        <message>
            <source>Remove Script</source>
            <translation>移除脚本</translation>
        </message>
        <message>
            <source>Run Script</source>
            <translation>运行脚本</translation>
        </message>
        <message>
            <source>Edit Script</source>
            <translation>编辑脚本</translation>
        </message>
        <message>
            <source>Add Data File</source>
            <translation>添加数据文件</translation>
        </message>
        <message>
            <source>Remove Data File</source>
            <translation>移除数据文件</translation>
        </message>
        <message>
            <source>Load Data File</source>
            <translation>加载数据文件</translation>
        </message>
        <message>
            <source>Search...</source>
            <translation>搜索...</translation>
        </message>
        <message>
            <source>All Categories</source>
            <translation>所有类别</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Category / Type</source>
            <translation>类别 / 类型</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>项目</translation>
        </message>
        <message>
            <source>Scripts</source>
            <translation>脚本</translation>
        </message>
        <message>
            <source>Data Files</source>
            <translation>数据文件</translation>
        </message>
        <message>
            <source>Recent Commands</source>
            <translation>最近的命令</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>Project created successfully!</source>
            <translation>项目创建成功！</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Project creation failed!</source>
            <translation>项目创建失败！</translation>
        </message>
        <message>
            <source>Cannot open project file!</source>
            <translation>无法打开项目文件！</translation>
        </message>
        <message>
            <source>Project saved successfully!</source>
            <translation>项目保存成功！</translation>
        </message>
        <message>
            <source>Project save failed!</source>
            <translation>项目保存失败！</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>Please open or create a project first!</source>
            <translation>请先打开或创建一个项目！</translation>
        </message>
        <message>
            <source>MATLAB Scripts (*.m *.lm);;Python Script (*.py);;Text Files (*.txt);;All Files (*.*)</source>
            <translation>MATLAB 脚本 (*.m *.lm);;Python 脚本 (*.py);;文本文件 (*.txt);;所有文件 (*.*)</translation>
        </message>
        <message>
            <source>Data Files (*.csv *.txt *.mat *.json);;All Files (*.*)</source>
            <translation>数据文件 (*.csv *.txt *.mat *.json);;所有文件 (*.*)</translation>
        </message>
        <message>
            <source>No Project</source>
            <translation>无项目</translation>
        </message>
        <message>
            <source>Script: %1
Path: %2
Category: %3
</source>
            <translation>脚本: %1
路径: %2
类别: %3
</translation>
        </message>
        <message>
            <source>Last Run: %1</source>
            <translation>上次运行: %1</translation>
        </message>
        <message>
            <source>Data File: %1
Path: %2
Type: %3
Size: %4
Modified: %5</source>
            <translation>数据文件: %1
路径: %2
类型: %3
大小: %4
修改时间: %5</translation>
        </message>
        <message>
            <source>Recent Commands:
</source>
            <translation>最近的命令:
</translation>
        </message>
    </context>
    <context>
        <name>NVRProjectManager</name>
        <message>
            <source>Save Project</source>
            <translation>保存项目</translation>
        </message>
        <message>
            <source>The current project has been modified. Do you want to save changes?</source>
            <translation>当前项目已修改。是否保存更改？</translation>
        </message>
        <message>
            <source>The current project has been modified. Do you want to save changes before closing?</source>
            <translation>当前项目已修改。关闭前是否保存更改？</translation>
        </message>
        <message>
            <source>Uncategorized</source>
            <translation>未分类</translation>
        </message>
        <message>
            <source>Nuvrel project - %1</source>
            <translation>Nuvrel工程项目 - %1</translation>
        </message>
            <message>
            <source>%1 is not a project file: its content is not a project description</source>
            <translation>%1 不是项目文件：其内容不是项目描述</translation>
        </message>
    </context>
    <context>
        <name>NVRPythonConsole</name>
        <message>
            <source>Python executor not available
</source>
            <translation>Python 执行器不可用
</translation>
        </message>
        <message>
            <source>Python Console (Nuvrel)
</source>
            <translation>Python 控制台 (Nuvrel)
</translation>
        </message>
        <message>
            <source>Type Python commands directly. Press Ctrl+C to interrupt.
</source>
            <translation>直接输入 Python 命令。按 Ctrl+C 中断。
</translation>
        </message>
    </context>
    <context>
        <name>NVRPythonExecutor</name>
        <message>
            <source>Warning: NumPy may not be installed, some features may be limited</source>
            <translation>警告: 可能未安装 NumPy，部分功能可能受限</translation>
        </message>
        <message>
            <source>Python interpreter not available</source>
            <translation>Python 解释器不可用</translation>
        </message>
        <message>
            <source>Code is empty</source>
            <translation>代码为空</translation>
        </message>
        <message>
            <source>Failed to execute Python code</source>
            <translation>执行 Python 代码失败</translation>
        </message>
        <message>
            <source>Failed to create temporary script</source>
            <translation>无法创建临时脚本</translation>
        </message>
        <message>
            <source>Failed to create temporary script for plotting</source>
            <translation>无法创建用于绘图的临时脚本</translation>
        </message>
        <message>
            <source>Failed to start Python process for plotting</source>
            <translation>无法启动用于绘图的 Python 进程</translation>
        </message>
        <message>
            <source>Plot execution failed</source>
            <translation>绘图执行失败</translation>
        </message>
        <message>
            <source>Plot execution completed but no image file was generated</source>
            <translation>绘图已执行完毕，但没有生成图像文件</translation>
        </message>
    </context>
    <context>
        <name>NVRPythonExecutorSession</name>
        <message>
            <source>Python进程已被终止</source>
            <translation>Python进程已被终止</translation>
        </message>
        <message>
            <source>Python进程崩溃</source>
            <translation>Python进程崩溃</translation>
        </message>
        <message>
            <source>无法启动Python进程</source>
            <translation>无法启动Python进程</translation>
        </message>
        <message>
            <source>Python进程超时</source>
            <translation>Python进程超时</translation>
        </message>
        <message>
            <source>读取Python输出时出错</source>
            <translation>读取Python输出时出错</translation>
        </message>
        <message>
            <source>向Python写入时出错</source>
            <translation>向Python写入时出错</translation>
        </message>
        <message>
            <source>未知的Python进程错误</source>
            <translation>未知的Python进程错误</translation>
        </message>
    </context>
    <context>
        <name>NVRSettingsDialog</name>
        <message>
            <source>Font Settings</source>
            <translation>字体设置</translation>
        </message>
        <message>
            <source>Font:</source>
            <translation>字体:</translation>
        </message>
        <message>
            <source>Font Size:</source>
            <translation>字号:</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>General</source>
            <translation>常规</translation>
        </message>
        <message>
            <source>Python</source>
            <translation>Python</translation>
        </message>
        <message>
            <source>Console</source>
            <translation>控制台</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>编辑器</translation>
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation>恢复默认值</translation>
        </message>
        <message>
            <source>Export...</source>
            <translation>导出...</translation>
        </message>
        <message>
            <source>Import...</source>
            <translation>导入...</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>Auto Save</source>
            <translation>自动保存</translation>
        </message>
        <message>
            <source>Enable Auto Save</source>
            <translation>启用自动保存</translation>
        </message>
        <message>
            <source> minutes</source>
            <translation> 分钟</translation>
        </message>
        <message>
            <source>Save Interval:</source>
            <translation>保存间隔:</translation>
        </message>
        <message>
            <source>Python Interpreter</source>
            <translation>Python 解释器</translation>
        </message>
        <message>
            <source>Use bundled Python (recommended)</source>
            <translation>使用内置的 Python（推荐）</translation>
        </message>
        <message>
            <source>Browse...</source>
            <translation>浏览...</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>测试</translation>
        </message>
        <message>
            <source>Python Path:</source>
            <translation>Python 路径:</translation>
        </message>
        <message>
            <source>Click 'Test' button to view Python environment information...</source>
            <translation>点击“测试”按钮查看 Python 环境信息...</translation>
        </message>
        <message>
            <source>Basic Settings</source>
            <translation>基本设置</translation>
        </message>
        <message>
            <source> lines</source>
            <translation> 行</translation>
        </message>
        <message>
            <source>Auto-scroll to bottom</source>
            <translation>自动滚动到底部</translation>
        </message>
        <message>
            <source>Prompt:</source>
            <translation>提示符:</translation>
        </message>
        <message>
            <source>Max Lines:</source>
            <translation>最大行数:</translation>
        </message>
        <message>
            <source> pt</source>
            <translation> 磅</translation>
        </message>
        <message>
            <source>Show Line Numbers</source>
            <translation>显示行号</translation>
        </message>
        <message>
            <source>Highlight Current Line</source>
            <translation>高亮当前行</translation>
        </message>
        <message>
            <source>Word Wrap</source>
            <translation>自动换行</translation>
        </message>
        <message>
            <source> spaces</source>
            <translation> 个空格</translation>
        </message>
        <message>
            <source>Tab Width:</source>
            <translation>制表符宽度:</translation>
        </message>
        <message>
            <source>Settings Error</source>
            <translation>设置错误</translation>
        </message>
        <message>
            <source>Invalid Python executable path</source>
            <translation>无效的 Python 可执行文件路径</translation>
        </message>
        <message>
            <source>Settings have been saved</source>
            <translation>设置已保存</translation>
        </message>
        <message>
            <source>Settings Changed</source>
            <translation>设置已更改</translation>
        </message>
        <message>
            <source>Settings have been changed but not saved. Do you want to save them?</source>
            <translation>设置已更改但尚未保存。是否保存？</translation>
        </message>
        <message>
            <source>Error: Invalid Python path or file does not exist</source>
            <translation>错误: Python 路径无效或文件不存在</translation>
        </message>
        <message>
            <source>Error: Unable to run Python</source>
            <translation>错误: 无法运行 Python</translation>
        </message>
        <message>
            <source>Python Version: </source>
            <translation>Python 版本: </translation>
        </message>
        <message>
            <source>Select Python Executable</source>
            <translation>选择 Python 可执行文件</translation>
        </message>
        <message>
            <source>Python (python.exe python python3);;All Files (*)</source>
            <translation>Python (python.exe python python3);;所有文件 (*)</translation>
        </message>
        <message>
            <source>Export Settings</source>
            <translation>导出设置</translation>
        </message>
        <message>
            <source>Config Files (*.ini);;All Files (*)</source>
            <translation>配置文件 (*.ini);;所有文件 (*)</translation>
        </message>
        <message>
            <source>Export Successful</source>
            <translation>导出成功</translation>
        </message>
        <message>
            <source>Settings have been exported to: </source>
            <translation>设置已导出到: </translation>
        </message>
        <message>
            <source>Export Failed</source>
            <translation>导出失败</translation>
        </message>
        <message>
            <source>Settings could not be written to: </source>
            <translation>无法将设置写入: </translation>
        </message>
        <message>
            <source>Import Settings</source>
            <translation>导入设置</translation>
        </message>
        <message>
            <source>Import Successful</source>
            <translation>导入成功</translation>
        </message>
        <message>
            <source>Settings have been imported from file: </source>
            <translation>已从文件导入设置: </translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>导入失败</translation>
        </message>
        <message>
            <source>Settings could not be read from: </source>
            <translation>无法从以下位置读取设置: </translation>
        </message>
    </context>
    <context>
        <name>NVRStartup</name>
        <message>
            <source> - 命令行模式</source>
            <translation> - 命令行模式</translation>
        </message>
        <message>
            <source>Initialization Error</source>
            <translation>初始化错误</translation>
        </message>
        <message>
            <source>Failed to initialize Nuvrel core components.
Please check the installation and try again.</source>
            <translation>无法初始化 Nuvrel 核心组件。
请检查安装后重试。</translation>
        </message>
        <message>
            <source>Failed to initialize error handling system.
Application may not function properly.</source>
            <translation>无法初始化错误处理系统。
程序可能无法正常工作。</translation>
        </message>
        <message>
            <source>Loading core components...</source>
            <translation>正在加载核心组件...</translation>
        </message>
        <message>
            <source>Creating main window...</source>
            <translation>正在创建主窗口...</translation>
        </message>
        <message>
            <source>Fatal error during startup: %1</source>
            <translation>启动时发生致命错误: %1</translation>
        </message>
        <message>
            <source>Initializing Nuvrel...</source>
            <translation>正在初始化 Nuvrel...</translation>
        </message>
        <message>
            <source>Ready!</source>
            <translation>就绪！</translation>
        </message>
        <message>
            <source>Fatal Error</source>
            <translation>致命错误</translation>
        </message>
        <message>
            <source>Type 'help' for available commands, 'exit' to quit.</source>
            <translation>输入 'help' 查看可用命令，输入 'exit' 退出。</translation>
        </message>
    </context>
    <context>
        <name>NVRVariableViewer</name>
        <message>
            <source>Variable Viewer - Nuvrel</source>
            <translation>变量查看器 - Nuvrel</translation>
        </message>
        <message>
            <source>Variable Information</source>
            <translation>变量信息</translation>
        </message>
        <message>
            <source>Short</source>
            <translation>短格式</translation>
        </message>
        <message>
            <source>Long</source>
            <translation>长格式</translation>
        </message>
        <message>
            <source>Short E</source>
            <translation>短科学计数</translation>
        </message>
        <message>
            <source>Long E</source>
            <translation>长科学计数</translation>
        </message>
        <message>
            <source>Bank</source>
            <translation>货币格式</translation>
        </message>
        <message>
            <source>Hex</source>
            <translation>十六进制</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名称:</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>类型:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>大小:</translation>
        </message>
        <message>
            <source>Memory:</source>
            <translation>内存:</translation>
        </message>
        <message>
            <source>Format:</source>
            <translation>格式:</translation>
        </message>
        <message>
            <source>Data Content</source>
            <translation>数据内容</translation>
        </message>
        <message>
            <source>Export Data</source>
            <translation>导出数据</translation>
        </message>
        <message>
            <source>Export to CSV file or copy to clipboard</source>
            <translation>导出为 CSV 文件或复制到剪贴板</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>刷新</translation>
        </message>
        <message>
            <source>Refresh display</source>
            <translation>刷新显示</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Variable Viewer - %1</source>
            <translation>变量查看器 - %1</translation>
        </message>
        <message>
            <source>Edits are not kept: this viewer shows a copy of '%1'. Change the variable in the command window.</source>
            <translation>编辑不会保留: 此查看器显示的是 '%1' 的副本。请在命令窗口中修改该变量。</translation>
        </message>
        <message>
            <source>Empty matrix %1×%2

</source>
            <translation>空矩阵 %1×%2

</translation>
        </message>
        <message>
            <source>This matrix has no elements to display.</source>
            <translation>此矩阵没有可显示的元素。</translation>
        </message>
        <message>
            <source>Vector %1×%2:

</source>
            <translation>向量 %1×%2:

</translation>
        </message>
        <message>
            <source>Matrix/Array Data (%1×%2)

</source>
            <translation>矩阵/数组数据 (%1×%2)

</translation>
        </message>
        <message>
            <source>Note: Matrix too large for table display.
</source>
            <translation>注意: 矩阵过大，无法以表格显示。
</translation>
        </message>
        <message>
            <source>Note: This variable was created in Python.
</source>
            <translation>注意: 此变量是在 Python 中创建的。
</translation>
        </message>
        <message>
            <source>Unable to parse matrix data for table display.
</source>
            <translation>无法解析矩阵数据以表格显示。
</translation>
        </message>
        <message>
            <source>
Raw Data Preview:
</source>
            <translation>
原始数据预览:
</translation>
        </message>
        <message>
            <source>Export Variable Data</source>
            <translation>导出变量数据</translation>
        </message>
        <message>
            <source>CSV Files (*.csv);;Text Files (*.txt);;All Files (*)</source>
            <translation>CSV 文件 (*.csv);;文本文件 (*.txt);;所有文件 (*)</translation>
        </message>
        <message>
            <source>Export Error</source>
            <translation>导出错误</translation>
        </message>
        <message>
            <source>Export Successful</source>
            <translation>导出成功</translation>
        </message>
        <message>
            <source>Variable data exported to:
%1</source>
            <translation>变量数据已导出到:
%1</translation>
        </message>
        <message>
            <source>Export Warning</source>
            <translation>导出警告</translation>
        </message>
        <message>
            <source>Data exported but may be incomplete.</source>
            <translation>数据已导出，但可能不完整。</translation>
        </message>
        <message>
            <source>Cannot write to file:
%1</source>
            <translation>无法写入文件:
%1</translation>
        </message>
        <message>
            <source>A cell of '%1' takes a number.</source>
            <translation>'%1' 的单元格只接受数字。</translation>
        </message>
            <message>
            <source>&apos;%1&apos; no longer exists in the workspace: this is its last value, and it cannot be edited.</source>
            <translation>“%1”已不在工作区中：显示的是它的最后一个值，不能编辑。</translation>
        </message>
            <message>
            <source>The edit of &apos;%1&apos; was not kept: a command is running. Edit again when it has finished.</source>
            <translation>对“%1”的编辑未保存：有命令正在运行。请在其结束后重新编辑。</translation>
        </message>
            <message>
            <source>The edit of &apos;%1&apos; was not kept: a logical value cannot be NaN.</source>
            <translation>对“%1”的编辑未保存：逻辑值不能是 NaN。</translation>
        </message>
            <message>
            <source>The edit of &apos;%1&apos; was not kept: its workspace is gone.</source>
            <translation>对“%1”的编辑未保存：其工作区已不存在。</translation>
        </message>
            <message>
            <source>The edit of &apos;%1&apos; was not kept: the variable changed in the workspace. Its value now is shown.</source>
            <translation>对“%1”的编辑未保存：该变量已在工作区中改变，现显示其当前值。</translation>
        </message>
            <message>
            <source>Variable Viewer - %1 (no longer in the workspace)</source>
            <translation>变量查看器 - %1（已不在工作区中）</translation>
        </message>
    </context>
    <context>
        <name>NVRWorkspaceViewer</name>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>大小</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>值</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>刷新</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清空</translation>
        </message>
        <message>
            <source>Refresh workspace display</source>
            <translation>刷新工作空间显示</translation>
        </message>
        <message>
            <source>Export selected variable to file</source>
            <translation>把选中的变量导出到文件</translation>
        </message>
        <message>
            <source>Clear all variables</source>
            <translation>清除全部变量</translation>
        </message>
        <message numerus="yes">
            <source>Workspace (%n variable(s))</source>
            <translation>
                <numerusform>工作空间（%n 个变量）</numerusform>
            </translation>
        </message>
        <message>
            <source>Workspace is empty</source>
            <translation>工作空间为空</translation>
        </message>
        <message>
            <source>Clear Workspace</source>
            <translation>清空工作空间</translation>
        </message>
        <message>
            <source>Are you sure you want to clear all variables? This operation cannot be undone.</source>
            <translation>确定要清除全部变量吗？此操作无法撤销。</translation>
        </message>
        <message>
            <source>Export Variable</source>
            <translation>导出变量</translation>
        </message>
        <message>
            <source>Please select a variable to export.</source>
            <translation>请选择要导出的变量。</translation>
        </message>
        <message>
            <source>Selected variable not found.</source>
            <translation>找不到选中的变量。</translation>
        </message>
        <message>
            <source>Text Files (*.txt);;CSV Files (*.csv);;MATLAB Files (*.m);;All Files (*)</source>
            <translation>文本文件 (*.txt);;CSV 文件 (*.csv);;MATLAB 文件 (*.m);;所有文件 (*)</translation>
        </message>
        <message>
            <source>Variable '%1' exported successfully to:
%2</source>
            <translation>变量“%1”已成功导出到:
%2</translation>
        </message>
        <message>
            <source>Variable '%1' cannot be exported: %2</source>
            <translation>无法导出变量 '%1': %2</translation>
        </message>
        <message>
            <source>Failed to write file: %1</source>
            <translation>写入文件失败: %1</translation>
        </message>
    </context>
    <context>
        <name>NnzCommand</name>
        <message>
            <source>非零元素个数</source>
            <translation>非零元素个数</translation>
        </message>
        <message>
            <source>用法: nnz(A)
  A: 输入矩阵
  返回: 非零元素的个数</source>
            <translation>用法: nnz(A)
  A: 输入矩阵
  返回: 非零元素的个数</translation>
        </message>
    </context>
    <context>
        <name>NonlinearLeastSquaresBuiltins</name>
        <message>
            <source>lb长度必须与x0一致</source>
            <translation>lb长度必须与x0一致</translation>
        </message>
        <message>
            <source>ub长度必须与x0一致</source>
            <translation>ub长度必须与x0一致</translation>
        </message>
        <message>
            <source>fsolve函数需要至少2个参数: fsolve(fun, x0)</source>
            <translation>fsolve函数需要至少2个参数: fsolve(fun, x0)</translation>
        </message>
        <message>
            <source>lsqnonlin函数需要至少2个参数: lsqnonlin(fun, x0)</source>
            <translation>lsqnonlin函数需要至少2个参数: lsqnonlin(fun, x0)</translation>
        </message>
        <message>
            <source>lsqcurvefit函数需要至少4个参数: lsqcurvefit(fun, x0, xdata, ydata)</source>
            <translation>lsqcurvefit函数需要至少4个参数: lsqcurvefit(fun, x0, xdata, ydata)</translation>
        </message>
        <message>
            <source>xdata必须是数值数组</source>
            <translation>xdata必须是数值数组</translation>
        </message>
        <message>
            <source>ydata必须是非空向量</source>
            <translation>ydata必须是非空向量</translation>
        </message>
        <message>
            <source>xdata和ydata的长度必须一致</source>
            <translation>xdata和ydata的长度必须一致</translation>
        </message>
        <message>
            <source>模型输出大小(%1)与ydata大小(%2)不匹配</source>
            <translation>模型输出大小(%1)与ydata大小(%2)不匹配</translation>
        </message>
        <message>
            <source>xdata和ydata不能含NaN或Inf</source>
            <translation>xdata和ydata不能含NaN或Inf</translation>
        </message>
    </context>
    <context>
        <name>NonparametricSpectrumBuiltins</name>
        <message>
            <source>%1的窗口参数必须是窗长度或窗向量</source>
            <translation>%1的窗口参数必须是窗长度或窗向量</translation>
        </message>
        <message>
            <source>%1的窗口长度不能超过信号长度</source>
            <translation>%1的窗口长度不能超过信号长度</translation>
        </message>
        <message>
            <source>%1的重叠样本数必须是小于窗口长度的非负整数</source>
            <translation>%1的重叠样本数必须是小于窗口长度的非负整数</translation>
        </message>
        <message>
            <source>%1函数需要至少2个参数: %1(x, y, ...)</source>
            <translation>%1函数需要至少2个参数: %1(x, y, ...)</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1计算错误: %2</translation>
        </message>
        <message>
            <source>pwelch函数需要至少1个参数: pwelch(x, ...)</source>
            <translation>pwelch函数需要至少1个参数: pwelch(x, ...)</translation>
        </message>
        <message>
            <source>pwelch计算错误: %1</source>
            <translation>pwelch计算错误: %1</translation>
        </message>
        <message>
            <source>%1的采样频率必须是正数</source>
            <translation>%1的采样频率必须是正数</translation>
        </message>
        <message>
            <source>%1的FFT长度必须是正整数</source>
            <translation>%1的FFT长度必须是正整数</translation>
        </message>
    </context>
    <context>
        <name>NonzerosCommand</name>
        <message>
            <source>提取非零元素</source>
            <translation>提取非零元素</translation>
        </message>
        <message>
            <source>用法: nonzeros(A)
  A: 输入矩阵
  返回: 包含所有非零元素的列向量（按列优先顺序）</source>
            <translation>用法: nonzeros(A)
  A: 输入矩阵
  返回: 包含所有非零元素的列向量（按列优先顺序）</translation>
        </message>
        <message>
            <source>非零元素向量</source>
            <translation>非零元素向量</translation>
        </message>
    </context>
    <context>
        <name>NormBuiltins</name>
        <message>
            <source>norm函数需要1或2个参数</source>
            <translation>norm函数需要1或2个参数</translation>
        </message>
        <message>
            <source>norm函数需要数值参数</source>
            <translation>norm函数需要数值参数</translation>
        </message>
        <message>
            <source>norm函数的第二个参数必须是整数</source>
            <translation>norm函数的第二个参数必须是整数</translation>
        </message>
        <message>
            <source>norm函数目前只支持1和2范数</source>
            <translation>norm函数目前只支持1和2范数</translation>
        </message>
        <message>
            <source>normest函数需要1个参数</source>
            <translation>normest函数需要1个参数</translation>
        </message>
        <message>
            <source>normest函数需要矩阵参数</source>
            <translation>normest函数需要矩阵参数</translation>
        </message>
        <message>
            <source>normest的容差必须是数值</source>
            <translation>normest的容差必须是数值</translation>
        </message>
        <message>
            <source>cond函数需要1或2个参数</source>
            <translation>cond函数需要1或2个参数</translation>
        </message>
        <message>
            <source>cond函数需要矩阵参数</source>
            <translation>cond函数需要矩阵参数</translation>
        </message>
        <message>
            <source>norm参数必须是1, 2或inf</source>
            <translation>norm参数必须是1, 2或inf</translation>
        </message>
        <message>
            <source>cond的1、Inf和'fro'条件数需要方阵</source>
            <translation>cond的1、Inf和'fro'条件数需要方阵</translation>
        </message>
        <message>
            <source>condest函数需要1个参数</source>
            <translation>condest函数需要1个参数</translation>
        </message>
        <message>
            <source>condest函数需要矩阵参数</source>
            <translation>condest函数需要矩阵参数</translation>
        </message>
        <message>
            <source>condeig函数需要1个矩阵参数</source>
            <translation>condeig函数需要1个矩阵参数</translation>
        </message>
        <message>
            <source>condeig的参数必须是矩阵</source>
            <translation>condeig的参数必须是矩阵</translation>
        </message>
        <message>
            <source>condeig仅支持方阵</source>
            <translation>condeig仅支持方阵</translation>
        </message>
        <message>
            <source>condeig特征分解失败</source>
            <translation>condeig特征分解失败</translation>
        </message>
        <message>
            <source>cross函数需要2个参数</source>
            <translation>cross函数需要2个参数</translation>
        </message>
        <message>
            <source>cross函数需要矩阵参数</source>
            <translation>cross函数需要矩阵参数</translation>
        </message>
        <message>
            <source>cross函数需要3维向量参数</source>
            <translation>cross函数需要3维向量参数</translation>
        </message>
        <message>
            <source>dot函数需要2个参数</source>
            <translation>dot函数需要2个参数</translation>
        </message>
        <message>
            <source>dot函数需要矩阵参数</source>
            <translation>dot函数需要矩阵参数</translation>
        </message>
        <message>
            <source>dot函数的向量维度必须相同</source>
            <translation>dot函数的向量维度必须相同</translation>
        </message>
        <message>
            <source>警告: normest在%1次迭代内未达到容差</source>
            <translation>警告: normest在%1次迭代内未达到容差</translation>
        </message>
        <message>
            <source>dot函数的维度参数必须是1或2</source>
            <translation>dot函数的维度参数必须是1或2</translation>
        </message>
    </context>
    <context>
        <name>NormCommand</name>
        <message>
            <source>Compute matrix or vector norm</source>
            <translation>计算矩阵或向量的范数</translation>
        </message>
        <message>
            <source>Usage: norm [matrix] [type] - Compute norm (type: 1, 2, inf, fro)</source>
            <translation>用法: norm [矩阵] [类型] - 计算范数（类型: 1, 2, inf, fro）</translation>
        </message>
        <message>
            <source>Norm computation failed: %1</source>
            <translation>范数计算失败: %1</translation>
        </message>
        <message>
            <source>Unknown norm type: %1</source>
            <translation>未知的范数类型: %1</translation>
        </message>
    </context>
    <context>
        <name>NormalizeCommand</name>
        <message>
            <source>Normalize vector to unit length</source>
            <translation>将向量归一化为单位长度</translation>
        </message>
        <message>
            <source>Usage: normalize [vector] - Normalize vector to unit length</source>
            <translation>用法: normalize [向量] - 将向量归一化为单位长度</translation>
        </message>
        <message>
            <source>normalize failed: %1</source>
            <translation>归一化失败: %1</translation>
        </message>
        <message>
            <source>Cannot normalize zero vector</source>
            <translation>无法归一化零向量</translation>
        </message>
    </context>
    <context>
        <name>NpyFormat</name>
        <message>
            <source>Invalid NPY file: header is not a dictionary</source>
            <translation>NPY 文件无效: 文件头不是字典</translation>
        </message>
        <message>
            <source>Only float64 (double) arrays are supported</source>
            <translation>仅支持 float64（double）数组</translation>
        </message>
        <message>
            <source>Invalid NPY file: no fortran_order entry</source>
            <translation>NPY 文件无效: 缺少 fortran_order 项</translation>
        </message>
        <message>
            <source>Cannot parse array shape</source>
            <translation>无法解析数组形状</translation>
        </message>
        <message>
            <source>Invalid NPY file: wrong magic number</source>
            <translation>NPY 文件无效: 魔数错误</translation>
        </message>
        <message>
            <source>Invalid NPY file: header is truncated</source>
            <translation>NPY 文件无效: 文件头不完整</translation>
        </message>
        <message>
            <source>Unsupported NPY version: %1.%2</source>
            <translation>不支持的 NPY 版本: %1.%2</translation>
        </message>
        <message>
            <source>Invalid NPY file: %1 data bytes, the shape needs %2</source>
            <translation>NPY 文件无效: 数据有 %1 字节，形状需要 %2 字节</translation>
        </message>
        <message>
            <source>Cannot create file: %1</source>
            <translation>无法创建文件: %1</translation>
        </message>
    </context>
    <context>
        <name>NqmFormat</name>
        <message>
            <source>Invalid NQM file: %1 bytes, its header describes %2</source>
            <translation>NQM 文件无效: 文件有 %1 字节，文件头描述的是 %2 字节</translation>
        </message>
        <message>
            <source>Invalid NQM file: negative entry count %1</source>
            <translation>NQM 文件无效: 条目数为负 %1</translation>
        </message>
        <message>
            <source>Invalid NQM file: wrong magic number</source>
            <translation>NQM 文件无效: 魔数错误</translation>
        </message>
        <message>
            <source>Invalid NQM file: header is truncated</source>
            <translation>NQM 文件无效: 文件头不完整</translation>
        </message>
        <message>
            <source>Unsupported NQM version: %1</source>
            <translation>不支持的 NQM 版本: %1</translation>
        </message>
        <message>
            <source>Unsupported matrix type: %1</source>
            <translation>不支持的矩阵类型: %1</translation>
        </message>
    </context>
    <context>
        <name>NullCommand</name>
        <message>
            <source>零空间</source>
            <translation>零空间</translation>
        </message>
        <message>
            <source>用法: null(A)
  返回 A 的零空间正交基</source>
            <translation>用法: null(A)
  返回 A 的零空间正交基</translation>
        </message>
        <message>
            <source>null 失败: %1</source>
            <translation>null 失败: %1</translation>
        </message>
        <message>
            <source>matrix has NaN or Inf elements</source>
            <translation>矩阵含有 NaN 或 Inf 元素</translation>
        </message>
        <message>
            <source>SVD computation failed</source>
            <translation>SVD 计算失败</translation>
        </message>
    </context>
    <context>
        <name>NumberLiteral</name>
        <message>
            <source>Invalid matrix element: %1</source>
            <translation>无效的矩阵元素: %1</translation>
        </message>
        <message>
            <source>Matrix rows must have same number of columns</source>
            <translation>矩阵各行的列数必须相同</translation>
        </message>
    </context>
    <context>
        <name>NumelCommand</name>
        <message>
            <source>获取元素总数</source>
            <translation>获取元素总数</translation>
        </message>
        <message>
            <source>numel [array] - 获取数组元素总数</source>
            <translation>numel [array] - 获取数组元素总数</translation>
        </message>
    </context>
    <context>
        <name>NumericOperationCommand</name>
        <message>
            <source>nextpow2: invalid input</source>
            <translation>nextpow2: 输入无效</translation>
        </message>
        <message>
            <source>Compute %1 operation</source>
            <translation>计算 %1 运算</translation>
        </message>
        <message>
            <source>Usage: %1 [a b] - Compute %1(a,b)</source>
            <translation>用法: %1 [a b] - 计算 %1(a,b)</translation>
        </message>
        <message>
            <source>Usage: %1 [number] - Compute %1 of number</source>
            <translation>用法: %1 [数值] - 计算数值的 %1</translation>
        </message>
        <message>
            <source>%1: produced complex result</source>
            <translation>%1: 产生了复数结果</translation>
        </message>
        <message>
            <source>realpow: produced complex result</source>
            <translation>realpow: 产生了复数结果</translation>
        </message>
        <message>
            <source>Numeric operation error: %1</source>
            <translation>数值运算错误: %1</translation>
        </message>
    </context>
    <context>
        <name>NumericsCommand</name>
        <message>
            <source>%1 的函数必须只包含一个变量</source>
            <translation>%1 的函数必须只包含一个变量</translation>
        </message>
        <message>
            <source>%1 的函数必须包含两个变量</source>
            <translation>%1 的函数必须包含两个变量</translation>
        </message>
        <message>
            <source>%1 的函数必须包含三个变量</source>
            <translation>%1 的函数必须包含三个变量</translation>
        </message>
        <message>
            <source>提示: 需要 numpy 和 scipy，可使用 install numpy、install scipy 安装，或运行 pydiag 检查Python环境</source>
            <translation>提示: 需要 numpy 和 scipy，可使用 install numpy、install scipy 安装，或运行 pydiag 检查Python环境</translation>
        </message>
        <message>
            <source>警告: %1</source>
            <translation>警告: %1</translation>
        </message>
    </context>
    <context>
        <name>OdeBuiltins</name>
        <message>
            <source>odeset需要成对的选项名和值</source>
            <translation>odeset需要成对的选项名和值</translation>
        </message>
        <message>
            <source>odeset不支持的选项: %1</source>
            <translation>odeset不支持的选项: %1</translation>
        </message>
        <message>
            <source>%1必须是正数</source>
            <translation>%1必须是正数</translation>
        </message>
        <message>
            <source>%1的第4个参数必须是odeset给出的选项</source>
            <translation>%1的第4个参数必须是odeset给出的选项</translation>
        </message>
        <message>
            <source>函数返回值的长度必须与初始条件相同 (%1)</source>
            <translation>函数返回值的长度必须与初始条件相同 (%1)</translation>
        </message>
        <message>
            <source>警告: %1在t = %2处失败，步长已小于允许的最小值</source>
            <translation>警告: %1在t = %2处失败，步长已小于允许的最小值</translation>
        </message>
        <message>
            <source>%1需要3或4个参数: %1(odefun, tspan, y0[, options])</source>
            <translation>%1需要3或4个参数: %1(odefun, tspan, y0[, options])</translation>
        </message>
        <message>
            <source>%1的第一个参数必须是函数句柄</source>
            <translation>%1的第一个参数必须是函数句柄</translation>
        </message>
        <message>
            <source>%1的时间区间必须是至少两个不同时刻的单调向量</source>
            <translation>%1的时间区间必须是至少两个不同时刻的单调向量</translation>
        </message>
        <message>
            <source>%1的初始条件必须是数值向量</source>
            <translation>%1的初始条件必须是数值向量</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1计算错误: %2</translation>
        </message>
    </context>
    <context>
        <name>OnesCommand</name>
        <message>
            <source>Create matrix of ones</source>
            <translation>创建全一矩阵</translation>
        </message>
        <message>
            <source>Usage: ones(n) or ones(m,n) - Create matrix of ones (MATLAB format)</source>
            <translation>用法: ones(n) 或 ones(m,n) - 创建全一矩阵 (MATLAB 格式)</translation>
        </message>
        <message>
            <source>Failed to create ones matrix: %1</source>
            <translation>创建全一矩阵失败: %1</translation>
        </message>
    </context>
    <context>
        <name>OperatorCommand</name>
        <message>
            <source>错误: %1</source>
            <translation>错误: %1</translation>
        </message>
        <message>
            <source>矩阵维度不匹配：A的行数必须等于b的行数</source>
            <translation>矩阵维度不匹配：A的行数必须等于b的行数</translation>
        </message>
        <message>
            <source>Variable '%1' not found or invalid matrix format</source>
            <translation>变量 '%1' 不存在或矩阵格式无效</translation>
        </message>
    </context>
    <context>
        <name>OperatorEvaluator</name>
        <message>
            <source>Result is complex; complex matrices are not supported</source>
            <translation>结果为复数；不支持复数矩阵</translation>
        </message>
        <message>
            <source>Unsupported complex operation: %1</source>
            <translation>不支持的复数运算: %1</translation>
        </message>
        <message>
            <source>Matrix must be square for matrix power: %1</source>
            <translation>矩阵幂要求方阵: %1</translation>
        </message>
        <message>
            <source>Matrix is singular to working precision</source>
            <translation>矩阵在工作精度下奇异</translation>
        </message>
        <message>
            <source>Unsupported unary operation: %1 %2</source>
            <translation>不支持的一元运算: %1 %2</translation>
        </message>
        <message>
            <source>Unsupported operation: %1 %2 %3</source>
            <translation>不支持的运算: %1 %2 %3</translation>
        </message>
    </context>
    <context>
        <name>OperatorKernels</name>
        <message>
            <source>不支持复数与矩阵的混合运算（没有复数矩阵类型）</source>
            <translation>不支持复数与矩阵的混合运算（没有复数矩阵类型）</translation>
        </message>
        <message>
            <source>矩阵-标量运算不支持运算符: </source>
            <translation>矩阵-标量运算不支持运算符: </translation>
        </message>
        <message>
            <source>矩阵幂要求方阵</source>
            <translation>矩阵幂要求方阵</translation>
        </message>
        <message>
            <source>矩阵奇异，无法计算负整数幂</source>
            <translation>矩阵奇异，无法计算负整数幂</translation>
        </message>
        <message>
            <source>矩阵-矩阵运算不支持运算符: </source>
            <translation>矩阵-矩阵运算不支持运算符: </translation>
        </message>
        <message>
            <source>矩阵左除要求两矩阵行数相同: [%1x%2] \ [%3x%4]</source>
            <translation>矩阵左除要求两矩阵行数相同: [%1x%2] \ [%3x%4]</translation>
        </message>
        <message>
            <source>矩阵A接近奇异，无法求解</source>
            <translation>矩阵A接近奇异，无法求解</translation>
        </message>
        <message>
            <source>Matrix power needs a finite power and finite elements</source>
            <translation>矩阵幂要求幂与元素均为有限值</translation>
        </message>
    </context>
    <context>
        <name>OptimArguments</name>
        <message>
            <source>x0必须是向量或标量</source>
            <translation>x0必须是向量或标量</translation>
        </message>
        <message>
            <source>边界向量长度必须等于变量维度</source>
            <translation>边界向量长度必须等于变量维度</translation>
        </message>
        <message>
            <source>A必须是矩阵</source>
            <translation>A必须是矩阵</translation>
        </message>
        <message>
            <source>b必须是列向量</source>
            <translation>b必须是列向量</translation>
        </message>
        <message>
            <source>Aeq必须是矩阵</source>
            <translation>Aeq必须是矩阵</translation>
        </message>
        <message>
            <source>beq必须是列向量</source>
            <translation>beq必须是列向量</translation>
        </message>
        <message>
            <source>下界不能大于上界</source>
            <translation>下界不能大于上界</translation>
        </message>
        <message>
            <source>约束矩阵的列数必须与变量维度一致</source>
            <translation>约束矩阵的列数必须与变量维度一致</translation>
        </message>
        <message>
            <source>约束矩阵与向量维度不匹配</source>
            <translation>约束矩阵与向量维度不匹配</translation>
        </message>
        <message>
            <source>约束数据不能含NaN，且只有下界可取-Inf、上界可取Inf</source>
            <translation>约束数据不能含NaN，且只有下界可取-Inf、上界可取Inf</translation>
        </message>
        <message>
            <source>%1的起点有%2个值，所需的工作矩阵超出内存</source>
            <translation>%1的起点有%2个值，所需的工作矩阵超出内存</translation>
        </message>
    </context>
    <context>
        <name>OptimObjective</name>
        <message>
            <source>工作空间不可用</source>
            <translation>工作空间不可用</translation>
        </message>
        <message>
            <source>函数变量数量与提供的值不匹配: %1</source>
            <translation>函数变量数量与提供的值不匹配: %1</translation>
        </message>
        <message>
            <source>函数返回值无法转换为标量: %1</source>
            <translation>函数返回值无法转换为标量: %1</translation>
        </message>
        <message>
            <source>函数返回值无法转换为向量: %1</source>
            <translation>函数返回值无法转换为向量: %1</translation>
        </message>
        <message>
            <source>目标函数在初始点返回未定义的值(NaN或Inf)，%1无法继续</source>
            <translation>目标函数在初始点返回未定义的值(NaN或Inf)，%1无法继续</translation>
        </message>
            <message>
            <source>&apos;%1&apos; is not a function: give a function handle such as @(x) x^2 - 2, or a text holding one</source>
            <translation>“%1”不是函数：请给出函数句柄（如 @(x) x^2 - 2）或包含函数句柄的文本</translation>
        </message>
    </context>
    <context>
        <name>OptimOptions</name>
        <message>
            <source>无法解析优化选项: %1</source>
            <translation>无法解析优化选项: %1</translation>
        </message>
        <message>
            <source>optimset的选项名必须是文本: %1</source>
            <translation>optimset的选项名必须是文本: %1</translation>
        </message>
        <message>
            <source>optimget需要至少一个参数</source>
            <translation>optimget需要至少一个参数</translation>
        </message>
        <message>
            <source>optimget的第一个参数必须是结构体</source>
            <translation>optimget的第一个参数必须是结构体</translation>
        </message>
    </context>
    <context>
        <name>OptimReport</name>
        <message>
            <source>%1已收敛</source>
            <translation>%1已收敛</translation>
        </message>
        <message>
            <source>%1已达到最大迭代次数或函数求值次数，结果未收敛</source>
            <translation>%1已达到最大迭代次数或函数求值次数，结果未收敛</translation>
        </message>
        <message>
            <source>%1未找到可行点</source>
            <translation>%1未找到可行点</translation>
        </message>
        <message>
            <source>%1的问题无界</source>
            <translation>%1的问题无界</translation>
        </message>
        <message>
            <source>%1未找到函数变号的区间</source>
            <translation>%1未找到函数变号的区间</translation>
        </message>
        <message>
            <source>警告: </source>
            <translation>警告: </translation>
        </message>
        <message>
            <source>%1检测到非凸问题: H不是半正定矩阵</source>
            <translation>%1检测到非凸问题: H不是半正定矩阵</translation>
        </message>
    </context>
    <context>
        <name>OrdQzCommand</name>
        <message>
            <source>提示: select 未引起重排，返回原 S</source>
            <translation>提示: select 未引起重排，返回原 S</translation>
        </message>
        <message>
            <source>广义Schur重排</source>
            <translation>广义Schur重排</translation>
        </message>
        <message>
            <source>用法: ordqz(S,T,select)
  select 选中的广义特征值移到 (S, T) 的左上角</source>
            <translation>用法: ordqz(S,T,select)
  select 选中的广义特征值移到 (S, T) 的左上角</translation>
        </message>
        <message>
            <source>ordqz 失败: %1</source>
            <translation>ordqz 失败: %1</translation>
        </message>
        <message>
            <source>S 与 T 必须是同阶方阵</source>
            <translation>S 与 T 必须是同阶方阵</translation>
        </message>
        <message>
            <source>S 必须是准上三角、T 必须是上三角的广义 Schur 形式</source>
            <translation>S 必须是准上三角、T 必须是上三角的广义 Schur 形式</translation>
        </message>
        <message>
            <source>select 的长度必须与矩阵阶数一致</source>
            <translation>select 的长度必须与矩阵阶数一致</translation>
        </message>
        <message>
            <source>广义Schur矩阵T</source>
            <translation>广义Schur矩阵T</translation>
        </message>
        <message>
            <source>提示: select 未引起重排，返回原 S/T</source>
            <translation>提示: select 未引起重排，返回原 S/T</translation>
        </message>
        <message>
            <source>重排失败: 广义特征值过于接近，交换不稳定</source>
            <translation>重排失败: 广义特征值过于接近，交换不稳定</translation>
        </message>
        <message>
            <source>重排后的广义Schur矩阵T</source>
            <translation>重排后的广义Schur矩阵T</translation>
        </message>
        <message>
            <source>提示: 对应的 T 已存为 ordqz_T</source>
            <translation>提示: 对应的 T 已存为 ordqz_T</translation>
        </message>
    </context>
    <context>
        <name>OrdSchurCommand</name>
        <message>
            <source>提示: select 未引起重排，返回原 U</source>
            <translation>提示: select 未引起重排，返回原 U</translation>
        </message>
        <message>
            <source>用法: ordschur(U,T,select)
  select 选中的特征值移到 T 的左上角（支持 2×2 复特征值块）；[US, TS] = ordschur(U, T, select) 给出两个输出</source>
            <translation>用法: ordschur(U,T,select)
  select 选中的特征值移到 T 的左上角（支持 2×2 复特征值块）；[US, TS] = ordschur(U, T, select) 给出两个输出</translation>
        </message>
        <message>
            <source>Schur重排</source>
            <translation>Schur重排</translation>
        </message>
        <message>
            <source>用法: ordschur(U,T,select)
  select 选中的特征值移到 T 的左上角（支持 2×2 复特征值块）</source>
            <translation>用法: ordschur(U,T,select)
  select 选中的特征值移到 T 的左上角（支持 2×2 复特征值块）</translation>
        </message>
        <message>
            <source>ordschur 失败: %1</source>
            <translation>ordschur 失败: %1</translation>
        </message>
        <message>
            <source>U 与 T 必须是同阶方阵</source>
            <translation>U 与 T 必须是同阶方阵</translation>
        </message>
        <message>
            <source>T 必须是实 Schur 形式（上三角或带 2×2 块的准上三角）</source>
            <translation>T 必须是实 Schur 形式（上三角或带 2×2 块的准上三角）</translation>
        </message>
        <message>
            <source>select 的长度必须与矩阵阶数一致</source>
            <translation>select 的长度必须与矩阵阶数一致</translation>
        </message>
        <message>
            <source>提示: select 未引起重排，返回原 T</source>
            <translation>提示: select 未引起重排，返回原 T</translation>
        </message>
        <message>
            <source>重排失败: 特征值过于接近，交换不稳定</source>
            <translation>重排失败: 特征值过于接近，交换不稳定</translation>
        </message>
        <message>
            <source>重排后的Schur正交矩阵</source>
            <translation>重排后的Schur正交矩阵</translation>
        </message>
        <message>
            <source>提示: 重排后的 U 已存为 ordschur_U</source>
            <translation>提示: 重排后的 U 已存为 ordschur_U</translation>
        </message>
    </context>
    <context>
        <name>OrderTestBuiltins</name>
        <message>
            <source>issorted函数需要1到3个参数</source>
            <translation>issorted函数需要1到3个参数</translation>
        </message>
        <message>
            <source>请使用issortedrows函数检查按行排序</source>
            <translation>请使用issortedrows函数检查按行排序</translation>
        </message>
        <message>
            <source>维度参数必须是正整数</source>
            <translation>维度参数必须是正整数</translation>
        </message>
        <message>
            <source>issorted仅支持数值输入</source>
            <translation>issorted仅支持数值输入</translation>
        </message>
        <message>
            <source>当前仅支持沿维度1或2检查排序</source>
            <translation>当前仅支持沿维度1或2检查排序</translation>
        </message>
        <message>
            <source>issortedrows函数需要1或2个参数</source>
            <translation>issortedrows函数需要1或2个参数</translation>
        </message>
        <message>
            <source>issortedrows需要矩阵参数</source>
            <translation>issortedrows需要矩阵参数</translation>
        </message>
        <message>
            <source>排序方向必须是'ascend'或'descend'</source>
            <translation>排序方向必须是'ascend'或'descend'</translation>
        </message>
    </context>
    <context>
        <name>OrthCommand</name>
        <message>
            <source>列空间正交基</source>
            <translation>列空间正交基</translation>
        </message>
        <message>
            <source>用法: orth(A)
  返回列空间的正交基</source>
            <translation>用法: orth(A)
  返回列空间的正交基</translation>
        </message>
        <message>
            <source>orth 失败: %1</source>
            <translation>orth 失败: %1</translation>
        </message>
    </context>
    <context>
        <name>OutputBuiltins</name>
        <message>
            <source>%1函数只支持数值和字符串参数</source>
            <translation>%1函数只支持数值和字符串参数</translation>
        </message>
        <message>
            <source>fprintf函数需要至少1个参数</source>
            <translation>fprintf函数需要至少1个参数</translation>
        </message>
        <message>
            <source>fprintf函数的格式参数必须是字符串</source>
            <translation>fprintf函数的格式参数必须是字符串</translation>
        </message>
        <message>
            <source>num2str的精度参数必须是正整数</source>
            <translation>num2str的精度参数必须是正整数</translation>
        </message>
        <message>
            <source>input函数需要1个参数</source>
            <translation>input函数需要1个参数</translation>
        </message>
        <message>
            <source>input函数的提示必须是字符串</source>
            <translation>input函数的提示必须是字符串</translation>
        </message>
        <message>
            <source>input函数的第二个参数必须是's'</source>
            <translation>input函数的第二个参数必须是's'</translation>
        </message>
        <message>
            <source>input函数没有得到用户输入</source>
            <translation>input函数没有得到用户输入</translation>
        </message>
    </context>
    <context>
        <name>PackageCatalogue</name>
        <message>
            <source>其他</source>
            <translation>其他</translation>
        </message>
        <message>
            <source>科学计算</source>
            <translation>科学计算</translation>
        </message>
        <message>
            <source>数值计算基础库，提供多维数组和数学函数</source>
            <translation>数值计算基础库，提供多维数组和数学函数</translation>
        </message>
        <message>
            <source>可视化</source>
            <translation>可视化</translation>
        </message>
        <message>
            <source>数据可视化库，用于创建图表和图形</source>
            <translation>数据可视化库，用于创建图表和图形</translation>
        </message>
        <message>
            <source>数据分析</source>
            <translation>数据分析</translation>
        </message>
        <message>
            <source>数据分析库，提供数据结构和数据分析工具</source>
            <translation>数据分析库，提供数据结构和数据分析工具</translation>
        </message>
        <message>
            <source>科学计算库，包含优化、线性代数、统计等功能</source>
            <translation>科学计算库，包含优化、线性代数、统计等功能</translation>
        </message>
        <message>
            <source>符号数学库，用于代数运算和符号计算</source>
            <translation>符号数学库，用于代数运算和符号计算</translation>
        </message>
        <message>
            <source>基于matplotlib的统计数据可视化库</source>
            <translation>基于matplotlib的统计数据可视化库</translation>
        </message>
        <message>
            <source>交互式图表库，支持Web展示</source>
            <translation>交互式图表库，支持Web展示</translation>
        </message>
        <message>
            <source>机器学习</source>
            <translation>机器学习</translation>
        </message>
        <message>
            <source>机器学习库，提供分类、回归、聚类等算法</source>
            <translation>机器学习库，提供分类、回归、聚类等算法</translation>
        </message>
        <message>
            <source>开发工具</source>
            <translation>开发工具</translation>
        </message>
        <message>
            <source>交互式计算环境，支持多种编程语言</source>
            <translation>交互式计算环境，支持多种编程语言</translation>
        </message>
        <message>
            <source>网络工具</source>
            <translation>网络工具</translation>
        </message>
        <message>
            <source>HTTP库，简化网络请求操作</source>
            <translation>HTTP库，简化网络请求操作</translation>
        </message>
        <message>
            <source>HTML/XML解析库，用于网页数据提取</source>
            <translation>HTML/XML解析库，用于网页数据提取</translation>
        </message>
        <message>
            <source>Excel文件读写库</source>
            <translation>Excel文件读写库</translation>
        </message>
        <message>
            <source>全部</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Python包</source>
            <translation>Python包</translation>
        </message>
    </context>
    <context>
        <name>PackageInstallCommand</name>
        <message>
            <source>=== Python包安装向导 ===</source>
            <translation>=== Python包安装向导 ===</translation>
        </message>
        <message>
            <source>📦 准备安装包: %1</source>
            <translation>📦 准备安装包: %1</translation>
        </message>
        <message>
            <source>ℹ️  该包已安装: %1 %2</source>
            <translation>ℹ️  该包已安装: %1 %2</translation>
        </message>
        <message>
            <source>❌ 安装失败</source>
            <translation>❌ 安装失败</translation>
        </message>
        <message>
            <source>无法安装 %1</source>
            <translation>无法安装 %1</translation>
        </message>
        <message>
            <source>💡 解决建议:</source>
            <translation>💡 解决建议:</translation>
        </message>
        <message>
            <source>• 检查网络连接</source>
            <translation>• 检查网络连接</translation>
        </message>
        <message>
            <source>• 尝试: pip install --upgrade pip</source>
            <translation>• 尝试: pip install --upgrade pip</translation>
        </message>
        <message>
            <source>• 检查Python和pip是否正确安装</source>
            <translation>• 检查Python和pip是否正确安装</translation>
        </message>
        <message>
            <source>🎉 安装完成！</source>
            <translation>🎉 安装完成！</translation>
        </message>
        <message>
            <source>=== 安装向导完成 ===</source>
            <translation>=== 安装向导完成 ===</translation>
        </message>
        <message>
            <source>提示: 安装过程可能需要几分钟时间</source>
            <translation>提示: 安装过程可能需要几分钟时间</translation>
        </message>
        <message>
            <source>• 请确保网络连接正常</source>
            <translation>• 请确保网络连接正常</translation>
        </message>
        <message>
            <source>📊 matplotlib是大型图表库，包含约50MB数据</source>
            <translation>📊 matplotlib是大型图表库，包含约50MB数据</translation>
        </message>
        <message>
            <source>💡 安装完成后可使用: plot(), scatter(), bar()等命令</source>
            <translation>💡 安装完成后可使用: plot(), scatter(), bar()等命令</translation>
        </message>
        <message>
            <source>⏳ 开始安装，请耐心等待...</source>
            <translation>⏳ 开始安装，请耐心等待...</translation>
        </message>
        <message>
            <source>❌ 安装已终止，请修复Python环境后重试</source>
            <translation>❌ 安装已终止，请修复Python环境后重试</translation>
        </message>
        <message>
            <source>🐍 使用Python: %1</source>
            <translation>🐍 使用Python: %1</translation>
        </message>
        <message>
            <source>📦 开始安装 %1...</source>
            <translation>📦 开始安装 %1...</translation>
        </message>
        <message>
            <source>❌ 无法启动pip安装进程</source>
            <translation>❌ 无法启动pip安装进程</translation>
        </message>
        <message>
            <source>📥 正在下载和安装包...</source>
            <translation>📥 正在下载和安装包...</translation>
        </message>
        <message>
            <source>⏳ 安装进行中... (%1秒) - 请继续等待</source>
            <translation>⏳ 安装进行中... (%1秒) - 请继续等待</translation>
        </message>
        <message>
            <source>⚠️ 安装超时，强制终止进程</source>
            <translation>⚠️ 安装超时，强制终止进程</translation>
        </message>
        <message>
            <source>📄 输出信息:</source>
            <translation>📄 输出信息:</translation>
        </message>
        <message>
            <source>❌ 错误信息:</source>
            <translation>❌ 错误信息:</translation>
        </message>
        <message>
            <source>   未知错误，进程退出码: %1</source>
            <translation>   未知错误，进程退出码: %1</translation>
        </message>
        <message>
            <source>=== 安装过程完成 ===</source>
            <translation>=== 安装过程完成 ===</translation>
        </message>
        <message>
            <source>📋 正在验证安装结果...</source>
            <translation>📋 正在验证安装结果...</translation>
        </message>
        <message>
            <source>pip报告成功，但导入验证失败: %1</source>
            <translation>pip报告成功，但导入验证失败: %1</translation>
        </message>
        <message>
            <source>✅ 安装验证通过！ %1 %2</source>
            <translation>✅ 安装验证通过！ %1 %2</translation>
        </message>
        <message>
            <source>📍 安装位置: %1</source>
            <translation>📍 安装位置: %1</translation>
        </message>
        <message>
            <source>如需重新安装或升级，请使用: pip install --upgrade %1</source>
            <translation>如需重新安装或升级，请使用: pip install --upgrade %1</translation>
        </message>
        <message>
            <source>Install Python package</source>
            <translation>安装Python包</translation>
        </message>
        <message>
            <source>Usage: install [package] [version] - Install Python package</source>
            <translation>用法: install [包名] [版本] - 安装Python包</translation>
        </message>
        <message>
            <source>install requires package name</source>
            <translation>install 需要包名</translation>
        </message>
    </context>
    <context>
        <name>ParametricSpectrumBuiltins</name>
        <message>
            <source>%1函数需要至少2个参数: %1(%2, ...)</source>
            <translation>%1函数需要至少2个参数: %1(%2, ...)</translation>
        </message>
        <message>
            <source>%1计算失败: %2</source>
            <translation>%1计算失败: %2</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1计算错误: %2</translation>
        </message>
        <message>
            <source>无法估计AR模型</source>
            <translation>无法估计AR模型</translation>
        </message>
        <message>
            <source>结果为空</source>
            <translation>结果为空</translation>
        </message>
        <message>
            <source>pmtm函数需要至少1个参数: pmtm(x, ...)</source>
            <translation>pmtm函数需要至少1个参数: pmtm(x, ...)</translation>
        </message>
        <message>
            <source>pmtm计算错误: %1</source>
            <translation>pmtm计算错误: %1</translation>
        </message>
        <message>
            <source>rooteig函数需要2个参数: rooteig(x, p)</source>
            <translation>rooteig函数需要2个参数: rooteig(x, p)</translation>
        </message>
        <message>
            <source>rooteig计算失败: 无法估计AR模型</source>
            <translation>rooteig计算失败: 无法估计AR模型</translation>
        </message>
        <message>
            <source>rooteig计算失败: 无法求解特征值</source>
            <translation>rooteig计算失败: 无法求解特征值</translation>
        </message>
        <message>
            <source>rooteig计算错误: %1</source>
            <translation>rooteig计算错误: %1</translation>
        </message>
        <message>
            <source>%1的阶数%2过大：阶数不能超过%3</source>
            <translation>%1的阶数%2过大：阶数不能超过%3</translation>
        </message>
    </context>
    <context>
        <name>PascalCommand</name>
        <message>
            <source>Create Pascal matrix</source>
            <translation>创建 Pascal 矩阵</translation>
        </message>
        <message>
            <source>Usage: pascal(n) - Create n×n Pascal matrix (MATLAB format)</source>
            <translation>用法: pascal(n) - 创建 n×n 的 Pascal 矩阵 (MATLAB 格式)</translation>
        </message>
        <message>
            <source>Failed to create Pascal matrix: %1</source>
            <translation>创建 Pascal 矩阵失败: %1</translation>
        </message>
    </context>
    <context>
        <name>PeaksCommand</name>
        <message>
            <source>Generate peaks surface sample</source>
            <translation>生成 peaks 曲面样例</translation>
        </message>
        <message>
            <source>Usage: peaks(n) or peaks - Generate n×n peaks surface sample</source>
            <translation>用法: peaks(n) 或 peaks - 生成 n×n 的 peaks 曲面样例</translation>
        </message>
        <message>
            <source>Invalid arguments for peaks command</source>
            <translation>peaks 命令的参数无效</translation>
        </message>
        <message>
            <source>peaks expects a positive integer size</source>
            <translation>peaks 的大小应为正整数</translation>
        </message>
        <message>
            <source>peaks size must be a positive integer</source>
            <translation>peaks 的大小必须是正整数</translation>
        </message>
    </context>
    <context>
        <name>PermuteCommand</name>
        <message>
            <source>重新排列数组维度</source>
            <translation>重新排列数组维度</translation>
        </message>
        <message>
            <source>permute A dims - 重新排列数组维度</source>
            <translation>permute A dims - 重新排列数组维度</translation>
        </message>
        <message>
            <source>permute 需要矩阵和维度顺序参数</source>
            <translation>permute 需要矩阵和维度顺序参数</translation>
        </message>
        <message>
            <source>无法解析输入矩阵</source>
            <translation>无法解析输入矩阵</translation>
        </message>
        <message>
            <source>维度顺序必须是数组格式，如 [2,1]</source>
            <translation>维度顺序必须是数组格式，如 [2,1]</translation>
        </message>
        <message>
            <source>维度顺序必须是1或2</source>
            <translation>维度顺序必须是1或2</translation>
        </message>
        <message>
            <source>对于2D矩阵，维度顺序必须是 [1,2] 或 [2,1]</source>
            <translation>对于2D矩阵，维度顺序必须是 [1,2] 或 [2,1]</translation>
        </message>
    </context>
    <context>
        <name>PinvCommand</name>
        <message>
            <source>Compute pseudoinverse</source>
            <translation>计算伪逆</translation>
        </message>
        <message>
            <source>Usage: pinv [matrix] - Compute Moore-Penrose pseudoinverse</source>
            <translation>用法: pinv [矩阵] - 计算 Moore-Penrose 伪逆</translation>
        </message>
        <message>
            <source>Pseudoinverse computation failed: %1</source>
            <translation>伪逆计算失败: %1</translation>
        </message>
    </context>
    <context>
        <name>PipPackages</name>
        <message>
            <source>Invalid package specifier refused: '%1' (expected a package name with an optional version, e.g. numpy or numpy==1.26.4)</source>
            <translation>已拒绝无效的包说明: '%1'（应为包名，可附带版本，例如 numpy 或 numpy==1.26.4）</translation>
        </message>
        <message>
            <source>pip did not return a package list: %1</source>
            <translation>pip 没有返回包列表: %1</translation>
        </message>
        <message>
            <source>not a JSON array</source>
            <translation>不是 JSON 数组</translation>
        </message>
        <message>
            <source>pip listed a package without a name</source>
            <translation>pip 列出了一个没有名称的包</translation>
        </message>
    </context>
    <context>
        <name>PlotDataCommand</name>
        <message>
            <source>Create matplotlib plots</source>
            <translation>用 matplotlib 绘图</translation>
        </message>
        <message>
            <source>Usage: plot(x, y) - Create line plots using matplotlib</source>
            <translation>用法: plot(x, y) - 用 matplotlib 绘制折线图</translation>
        </message>
        <message>
            <source>Plot in interactive session</source>
            <translation>在交互会话中绘图</translation>
        </message>
        <message>
            <source>Usage: plot_session(x, y) or plot_session(y) - Plot in interactive session</source>
            <translation>用法: plot_session(x, y) 或 plot_session(y) - 在交互会话中绘图</translation>
        </message>
        <message>
            <source>Create scatter plot</source>
            <translation>绘制散点图</translation>
        </message>
        <message>
            <source>Usage: scatter x y [size] [color] - Create scatter plot</source>
            <translation>用法: scatter x y [大小] [颜色] - 绘制散点图</translation>
        </message>
        <message>
            <source>Invalid arguments for scatter plot</source>
            <translation>散点图的参数无效</translation>
        </message>
        <message>
            <source>Create bar chart</source>
            <translation>绘制条形图</translation>
        </message>
        <message>
            <source>Usage: bar y [x] - Create bar chart</source>
            <translation>用法: bar y [x] - 绘制条形图</translation>
        </message>
        <message>
            <source>Invalid arguments for bar chart</source>
            <translation>条形图的参数无效</translation>
        </message>
        <message>
            <source>Create histogram</source>
            <translation>绘制直方图</translation>
        </message>
        <message>
            <source>Usage: hist data [bins] - Create histogram</source>
            <translation>用法: hist 数据 [分箱数] - 绘制直方图</translation>
        </message>
        <message>
            <source>Invalid arguments for histogram</source>
            <translation>直方图的参数无效</translation>
        </message>
        <message>
            <source>Create 3-D line plot</source>
            <translation>创建三维线图</translation>
        </message>
        <message>
            <source>Usage: plot3(x, y, z) - Create 3-D line plot</source>
            <translation>用法: plot3(x, y, z) - 创建三维线图</translation>
        </message>
        <message>
            <source>plot3 needs x, y and z data</source>
            <translation>plot3 需要 x、y 和 z 数据</translation>
        </message>
        <message>
            <source>Create 3-D surface</source>
            <translation>创建三维曲面</translation>
        </message>
        <message>
            <source>Usage: surf(Z) or surf(X, Y, Z) - Create 3-D surface</source>
            <translation>用法: surf(Z) 或 surf(X, Y, Z) - 创建三维曲面</translation>
        </message>
        <message>
            <source>A surface needs Z, or X, Y and Z</source>
            <translation>曲面需要 Z，或 X、Y 和 Z</translation>
        </message>
        <message>
            <source>Create 3-D mesh</source>
            <translation>创建三维网格图</translation>
        </message>
        <message>
            <source>Usage: mesh(Z) or mesh(X, Y, Z) - Create 3-D wireframe mesh</source>
            <translation>用法: mesh(Z) 或 mesh(X, Y, Z) - 创建三维网格图</translation>
        </message>
        <message>
            <source>Create filled area plot</source>
            <translation>创建填充面积图</translation>
        </message>
        <message>
            <source>Usage: area(y) or area(x, y) - Create filled area plot</source>
            <translation>用法: area(y) 或 area(x, y) - 创建填充面积图</translation>
        </message>
        <message>
            <source>No data to plot</source>
            <translation>没有可绘制的数据</translation>
        </message>
        <message>
            <source>Create stem plot</source>
            <translation>创建茎叶图</translation>
        </message>
        <message>
            <source>Usage: stem(y) or stem(x, y) - Create stem plot</source>
            <translation>用法: stem(y) 或 stem(x, y) - 创建茎叶图</translation>
        </message>
        <message>
            <source>Create stairstep plot</source>
            <translation>创建阶梯图</translation>
        </message>
        <message>
            <source>Usage: stairs(y) or stairs(x, y) - Create stairstep plot</source>
            <translation>用法: stairs(y) 或 stairs(x, y) - 创建阶梯图</translation>
        </message>
        <message>
            <source>Usage: histogram(data) or histogram(data, nbins) - Create histogram</source>
            <translation>用法: histogram(data) 或 histogram(data, nbins) - 创建直方图</translation>
        </message>
        <message>
            <source>Create 3-D scatter plot</source>
            <translation>创建三维散点图</translation>
        </message>
        <message>
            <source>Usage: scatter3(x, y, z) - Create 3-D scatter plot</source>
            <translation>用法: scatter3(x, y, z) - 创建三维散点图</translation>
        </message>
        <message>
            <source>scatter3 needs x, y and z vectors of one length</source>
            <translation>scatter3 需要长度相同的 x、y 和 z 向量</translation>
        </message>
        <message>
            <source>Create error bar plot</source>
            <translation>创建误差条图</translation>
        </message>
        <message>
            <source>Usage: errorbar(y, err) or errorbar(x, y, err) - Create error bar plot</source>
            <translation>用法: errorbar(y, err) 或 errorbar(x, y, err) - 创建误差条图</translation>
        </message>
        <message>
            <source>errorbar needs y and the error lengths</source>
            <translation>errorbar 需要 y 和误差长度</translation>
        </message>
        <message>
            <source>Create contour plot</source>
            <translation>创建等高线图</translation>
        </message>
        <message>
            <source>Usage: contour(Z) or contour(X, Y, Z, levels) - Create contour plot</source>
            <translation>用法: contour(Z) 或 contour(X, Y, Z, levels) - 创建等高线图</translation>
        </message>
        <message>
            <source>A contour plot needs Z, or X, Y and Z</source>
            <translation>等高线图需要 Z，或 X、Y 和 Z</translation>
        </message>
        <message>
            <source>Show a matrix as an image with scaled colours</source>
            <translation>将矩阵显示为颜色缩放的图像</translation>
        </message>
        <message>
            <source>Usage: imagesc(C), imagesc(x, y, C) or imagesc(C, [low high])</source>
            <translation>用法: imagesc(C)、imagesc(x, y, C) 或 imagesc(C, [low high])</translation>
        </message>
        <message>
            <source>Show a matrix as an image of colour map indices</source>
            <translation>将矩阵显示为颜色图索引图像</translation>
        </message>
        <message>
            <source>Usage: image(C) or image(x, y, C)</source>
            <translation>用法: image(C) 或 image(x, y, C)</translation>
        </message>
        <message>
            <source>Show a grey image</source>
            <translation>显示灰度图像</translation>
        </message>
        <message>
            <source>Usage: imshow(I), imshow(I, [low high]) or imshow(I, [])</source>
            <translation>用法: imshow(I)、imshow(I, [low high]) 或 imshow(I, [])</translation>
        </message>
        <message>
            <source>Create pseudocolour plot</source>
            <translation>创建伪彩色图</translation>
        </message>
        <message>
            <source>Usage: pcolor(C) or pcolor(X, Y, C)</source>
            <translation>用法: pcolor(C) 或 pcolor(X, Y, C)</translation>
        </message>
        <message>
            <source>Create arrow plot</source>
            <translation>创建箭头图</translation>
        </message>
        <message>
            <source>Usage: quiver(U, V) or quiver(X, Y, U, V) - Create arrow plot</source>
            <translation>用法: quiver(U, V) 或 quiver(X, Y, U, V) - 创建箭头图</translation>
        </message>
        <message>
            <source>quiver needs U and V, or X, Y, U and V</source>
            <translation>quiver 需要 U 和 V，或 X、Y、U 和 V</translation>
        </message>
        <message>
            <source>Create box plot</source>
            <translation>创建箱线图</translation>
        </message>
        <message>
            <source>Usage: boxplot(x) or boxplot(x, 'Labels', {...}) - One box per column</source>
            <translation>用法: boxplot(x) 或 boxplot(x, 'Labels', {...}) - 每列一个箱体</translation>
        </message>
        <message>
            <source>Create pie chart</source>
            <translation>创建饼图</translation>
        </message>
        <message>
            <source>Usage: pie(x) or pie(x, labels) - Create pie chart</source>
            <translation>用法: pie(x) 或 pie(x, labels) - 创建饼图</translation>
        </message>
        <message>
            <source>Warning: %1</source>
            <translation>警告: %1</translation>
        </message>
    </context>
    <context>
        <name>PlotModeCommand</name>
        <message>
            <source>Switch plot mode between independent and interactive</source>
            <translation>在独立与交互绘图模式之间切换</translation>
        </message>
        <message>
            <source>Usage: plotmode [independent|interactive|status] - Switch or query plot mode</source>
            <translation>用法: plotmode [independent|interactive|status] - 切换或查询绘图模式</translation>
        </message>
        <message>
            <source>Current plot mode: %1</source>
            <translation>当前绘图模式: %1</translation>
        </message>
        <message>
            <source>  - subplot, plot, figure commands share session state</source>
            <translation>  - subplot、plot、figure 命令共享会话状态</translation>
        </message>
        <message>
            <source>  - Use 'plotmode independent' to disable</source>
            <translation>  - 使用 'plotmode independent' 关闭</translation>
        </message>
        <message>
            <source>  - Each plot command executes independently</source>
            <translation>  - 每个绘图命令独立执行</translation>
        </message>
        <message>
            <source>  - Use 'plotmode interactive' to enable subplot support</source>
            <translation>  - 使用 'plotmode interactive' 启用子图支持</translation>
        </message>
        <message>
            <source>Plot mode set to: independent</source>
            <translation>绘图模式已设置为: independent（独立）</translation>
        </message>
        <message>
            <source>  - Each plot command now executes independently</source>
            <translation>  - 现在每个绘图命令独立执行</translation>
        </message>
        <message>
            <source>Plot mode set to: interactive</source>
            <translation>绘图模式已设置为: interactive（交互）</translation>
        </message>
        <message>
            <source>  - subplot and figure commands now share session</source>
            <translation>  - 现在 subplot 和 figure 命令共享会话</translation>
        </message>
        <message>
            <source>  - Use subplot_session, plot_session, figure_session commands</source>
            <translation>  - 请使用 subplot_session、plot_session、figure_session 命令</translation>
        </message>
        <message>
            <source>Unknown mode: %1. Use 'independent' or 'interactive'</source>
            <translation>未知模式: %1。请使用 'independent' 或 'interactive'</translation>
        </message>
    </context>
    <context>
        <name>PlotSeries</name>
        <message>
            <source>Plot data must be real numbers</source>
            <translation>绘图数据必须是实数</translation>
        </message>
        <message>
            <source>X and Y must be matrices of the size of Z (%1) or vectors of its column and row counts</source>
            <translation>X 和 Y 必须是与 Z (%1) 同样大小的矩阵，或长度为其列数与行数的向量</translation>
        </message>
        <message>
            <source>Imaginary parts of complex X and/or Y arguments ignored.</source>
            <translation>复数 X 和/或 Y 参数的虚部已忽略。</translation>
        </message>
    </context>
    <context>
        <name>PlotStyle</name>
        <message>
            <source>'%1' is neither a line style (such as 'r--o') nor a property name</source>
            <translation>'%1' 既不是线条设定（如 'r--o'）也不是属性名</translation>
        </message>
        <message>
            <source>A colour is a name, a short code or an RGB triple [r g b]</source>
            <translation>颜色应为颜色名、简写或 RGB 三元组 [r g b]</translation>
        </message>
        <message>
            <source>Unknown property '%1'</source>
            <translation>未知属性 '%1'</translation>
        </message>
        <message>
            <source>This kind of plot has no property '%1'</source>
            <translation>此类图形没有属性 '%1'</translation>
        </message>
        <message>
            <source>Expected a property name at argument %1</source>
            <translation>第 %1 个参数应为属性名</translation>
        </message>
        <message>
            <source>Property '%1' has no value</source>
            <translation>属性 '%1' 缺少值</translation>
        </message>
    </context>
    <context>
        <name>PolyBuiltins</name>
        <message>
            <source>poly needs one argument: a vector of roots or a square matrix</source>
            <translation>poly 需要一个参数：根向量或方阵</translation>
        </message>
        <message>
            <source>The argument of poly must be numeric</source>
            <translation>poly 的参数必须是数值</translation>
        </message>
        <message>
            <source>The argument of poly must be a vector or a square matrix</source>
            <translation>poly 的参数必须是向量或方阵</translation>
        </message>
    </context>
    <context>
        <name>PolyCommand</name>
        <message>
            <source>根据根生成多项式</source>
            <translation>根据根生成多项式</translation>
        </message>
        <message>
            <source>用法: poly(r)
  r: 根向量</source>
            <translation>用法: poly(r)
  r: 根向量</translation>
        </message>
        <message>
            <source>poly 执行失败: %1</source>
            <translation>poly 执行失败: %1</translation>
        </message>
        <message>
            <source>根向量不能为空</source>
            <translation>根向量不能为空</translation>
        </message>
    </context>
    <context>
        <name>PolyderCommand</name>
        <message>
            <source>多项式求导</source>
            <translation>多项式求导</translation>
        </message>
        <message>
            <source>用法: polyder(p)
  p: 多项式系数向量（降幂排列）
  示例: p = [3 0 -2 2] 表示 3x^3 - 2x + 2
        polyder(p) 返回 [9 0 -2] (导数 9x^2 - 2)</source>
            <translation>用法: polyder(p)
  p: 多项式系数向量（降幂排列）
  示例: p = [3 0 -2 2] 表示 3x^3 - 2x + 2
        polyder(p) 返回 [9 0 -2] (导数 9x^2 - 2)</translation>
        </message>
        <message>
            <source>polyder错误: %1</source>
            <translation>polyder错误: %1</translation>
        </message>
        <message>
            <source>输入必须是向量（多项式系数）</source>
            <translation>输入必须是向量（多项式系数）</translation>
        </message>
        <message>
            <source>多项式导数</source>
            <translation>多项式导数</translation>
        </message>
    </context>
    <context>
        <name>PolyeigBuiltins</name>
        <message>
            <source>polyeig函数需要至少2个矩阵参数</source>
            <translation>polyeig函数需要至少2个矩阵参数</translation>
        </message>
        <message>
            <source>polyeig的所有参数都必须是矩阵</source>
            <translation>polyeig的所有参数都必须是矩阵</translation>
        </message>
        <message>
            <source>polyeig仅支持方阵</source>
            <translation>polyeig仅支持方阵</translation>
        </message>
        <message>
            <source>polyeig的所有矩阵尺寸必须一致</source>
            <translation>polyeig的所有矩阵尺寸必须一致</translation>
        </message>
        <message>
            <source>polyeig的最高阶系数矩阵必须可逆</source>
            <translation>polyeig的最高阶系数矩阵必须可逆</translation>
        </message>
        <message>
            <source>polyeig广义特征值分解失败</source>
            <translation>polyeig广义特征值分解失败</translation>
        </message>
        <message>
            <source>polyeig暂仅支持具有实特征值的情况</source>
            <translation>polyeig暂仅支持具有实特征值的情况</translation>
        </message>
        <message>
            <source>polyeig暂不支持需要复特征向量的情况</source>
            <translation>polyeig暂不支持需要复特征向量的情况</translation>
        </message>
    </context>
    <context>
        <name>PolyintCommand</name>
        <message>
            <source>多项式积分</source>
            <translation>多项式积分</translation>
        </message>
        <message>
            <source>用法: polyint(p) 或 polyint(p, k)
  p: 多项式系数向量（降幂排列）
  k: 积分常数（默认=0）
  示例: p = [3 0 -2] 表示 3x^2 - 2
        polyint(p) 返回 [1 0 -2 0] (积分 x^3 - 2x)
        polyint(p, 5) 返回 [1 0 -2 5] (积分 x^3 - 2x + 5)</source>
            <translation>用法: polyint(p) 或 polyint(p, k)
  p: 多项式系数向量（降幂排列）
  k: 积分常数（默认=0）
  示例: p = [3 0 -2] 表示 3x^2 - 2
        polyint(p) 返回 [1 0 -2 0] (积分 x^3 - 2x)
        polyint(p, 5) 返回 [1 0 -2 5] (积分 x^3 - 2x + 5)</translation>
        </message>
        <message>
            <source>polyint错误: %1</source>
            <translation>polyint错误: %1</translation>
        </message>
        <message>
            <source>输入必须是向量（多项式系数）</source>
            <translation>输入必须是向量（多项式系数）</translation>
        </message>
        <message>
            <source>常数项必须是标量</source>
            <translation>常数项必须是标量</translation>
        </message>
    </context>
    <context>
        <name>PolynomialBuiltins</name>
        <message>
            <source>维度参数必须是正整数</source>
            <translation>维度参数必须是正整数</translation>
        </message>
        <message>
            <source>trapz函数需要1-3个参数</source>
            <translation>trapz函数需要1-3个参数</translation>
        </message>
        <message>
            <source>polyvalm函数需要2个参数</source>
            <translation>polyvalm函数需要2个参数</translation>
        </message>
        <message>
            <source>polyvalm需要非空的多项式系数</source>
            <translation>polyvalm需要非空的多项式系数</translation>
        </message>
        <message>
            <source>polyvalm的第二个参数必须是矩阵</source>
            <translation>polyvalm的第二个参数必须是矩阵</translation>
        </message>
        <message>
            <source>polyvalm要求矩阵为方阵</source>
            <translation>polyvalm要求矩阵为方阵</translation>
        </message>
        <message>
            <source>polyfit函数需要3个参数: polyfit(x, y, n)</source>
            <translation>polyfit函数需要3个参数: polyfit(x, y, n)</translation>
        </message>
        <message>
            <source>x必须是向量</source>
            <translation>x必须是向量</translation>
        </message>
        <message>
            <source>y必须是向量</source>
            <translation>y必须是向量</translation>
        </message>
        <message>
            <source>阶数n必须是非负整数</source>
            <translation>阶数n必须是非负整数</translation>
        </message>
        <message>
            <source>x和y的长度必须相同</source>
            <translation>x和y的长度必须相同</translation>
        </message>
        <message>
            <source>数据点数量必须大于多项式阶数</source>
            <translation>数据点数量必须大于多项式阶数</translation>
        </message>
        <message>
            <source>数据点共线，无法拟合</source>
            <translation>数据点共线，无法拟合</translation>
        </message>
        <message>
            <source>polyval函数需要2个参数: polyval(p, x)</source>
            <translation>polyval函数需要2个参数: polyval(p, x)</translation>
        </message>
        <message>
            <source>多项式系数必须是向量</source>
            <translation>多项式系数必须是向量</translation>
        </message>
        <message>
            <source>多项式系数不能为空</source>
            <translation>多项式系数不能为空</translation>
        </message>
        <message>
            <source>x必须是数值</source>
            <translation>x必须是数值</translation>
        </message>
        <message>
            <source>trapz函数需要1-2个参数</source>
            <translation>trapz函数需要1-2个参数</translation>
        </message>
        <message>
            <source>至少需要2个数据点</source>
            <translation>至少需要2个数据点</translation>
        </message>
        <message>
            <source>deconv函数需要2个参数: deconv(b, a)</source>
            <translation>deconv函数需要2个参数: deconv(b, a)</translation>
        </message>
        <message>
            <source>deconv的除式首项系数不能为零</source>
            <translation>deconv的除式首项系数不能为零</translation>
        </message>
    </context>
    <context>
        <name>PolynomialCommand</name>
        <message>
            <source>参数错误</source>
            <translation>参数错误</translation>
        </message>
    </context>
    <context>
        <name>PowerCommand</name>
        <message>
            <source>Element-wise power (.^)</source>
            <translation>逐元素幂 (.^)</translation>
        </message>
        <message>
            <source>Usage: power(A, B) or A .^ B - Element-wise power</source>
            <translation>用法: power(A, B) 或 A .^ B - 逐元素幂</translation>
        </message>
        <message>
            <source>Matrix dimensions must match for element-wise power</source>
            <translation>逐元素幂运算的矩阵维度必须一致</translation>
        </message>
    </context>
    <context>
        <name>PreferencesPages</name>
        <message>
            <source>浏览...</source>
            <translation>浏览...</translation>
        </message>
        <message>
            <source>语言和区域</source>
            <translation>语言和区域</translation>
        </message>
        <message>
            <source>界面语言:</source>
            <translation>界面语言:</translation>
        </message>
        <message>
            <source>外观主题</source>
            <translation>外观主题</translation>
        </message>
        <message>
            <source>系统默认</source>
            <translation>系统默认</translation>
        </message>
        <message>
            <source>浅色主题</source>
            <translation>浅色主题</translation>
        </message>
        <message>
            <source>深色主题</source>
            <translation>深色主题</translation>
        </message>
        <message>
            <source>高对比度</source>
            <translation>高对比度</translation>
        </message>
        <message>
            <source>统一设置所有界面元素的字体大小</source>
            <translation>统一设置所有界面元素的字体大小</translation>
        </message>
        <message>
            <source>UI主题:</source>
            <translation>UI主题:</translation>
        </message>
        <message>
            <source>全局字体大小:</source>
            <translation>全局字体大小:</translation>
        </message>
        <message>
            <source>启动设置</source>
            <translation>启动设置</translation>
        </message>
        <message>
            <source>显示启动画面</source>
            <translation>显示启动画面</translation>
        </message>
        <message>
            <source>记住窗口位置和大小</source>
            <translation>记住窗口位置和大小</translation>
        </message>
        <message>
            <source>自动保存</source>
            <translation>自动保存</translation>
        </message>
        <message>
            <source>启用自动保存</source>
            <translation>启用自动保存</translation>
        </message>
        <message>
            <source> 分钟</source>
            <translation> 分钟</translation>
        </message>
        <message>
            <source>保存间隔:</source>
            <translation>保存间隔:</translation>
        </message>
        <message>
            <source>常规</source>
            <translation>常规</translation>
        </message>
        <message>
            <source>Python设置</source>
            <translation>Python设置</translation>
        </message>
        <message>
            <source>Python解释器:</source>
            <translation>Python解释器:</translation>
        </message>
        <message>
            <source>默认路径</source>
            <translation>默认路径</translation>
        </message>
        <message>
            <source>默认项目路径:</source>
            <translation>默认项目路径:</translation>
        </message>
        <message>
            <source>默认打开路径:</source>
            <translation>默认打开路径:</translation>
        </message>
        <message>
            <source>临时文件路径:</source>
            <translation>临时文件路径:</translation>
        </message>
        <message>
            <source>工作空间路径:</source>
            <translation>工作空间路径:</translation>
        </message>
        <message>
            <source>路径设置</source>
            <translation>路径设置</translation>
        </message>
        <message>
            <source>外观设置</source>
            <translation>外观设置</translation>
        </message>
        <message>
            <source>选择颜色</source>
            <translation>选择颜色</translation>
        </message>
        <message>
            <source>背景颜色:</source>
            <translation>背景颜色:</translation>
        </message>
        <message>
            <source>文字颜色:</source>
            <translation>文字颜色:</translation>
        </message>
        <message>
            <source>错误颜色:</source>
            <translation>错误颜色:</translation>
        </message>
        <message>
            <source>输出区字体:</source>
            <translation>输出区字体:</translation>
        </message>
        <message>
            <source>输入框字体:</source>
            <translation>输入框字体:</translation>
        </message>
        <message>
            <source>输入框高度:</source>
            <translation>输入框高度:</translation>
        </message>
        <message>
            <source>行为设置</source>
            <translation>行为设置</translation>
        </message>
        <message>
            <source>启用自动完成</source>
            <translation>启用自动完成</translation>
        </message>
        <message>
            <source>显示行号</source>
            <translation>显示行号</translation>
        </message>
        <message>
            <source>命令历史数量:</source>
            <translation>命令历史数量:</translation>
        </message>
        <message>
            <source>最大输出行数:</source>
            <translation>最大输出行数:</translation>
        </message>
        <message>
            <source>控制台</source>
            <translation>控制台</translation>
        </message>
        <message>
            <source>编辑器字体:</source>
            <translation>编辑器字体:</translation>
        </message>
        <message>
            <source>编辑行为</source>
            <translation>编辑行为</translation>
        </message>
        <message>
            <source>使用空格代替Tab</source>
            <translation>使用空格代替Tab</translation>
        </message>
        <message>
            <source>自动缩进</source>
            <translation>自动缩进</translation>
        </message>
        <message>
            <source>高亮当前行</source>
            <translation>高亮当前行</translation>
        </message>
        <message>
            <source>自动换行</source>
            <translation>自动换行</translation>
        </message>
        <message>
            <source>Tab缩进大小:</source>
            <translation>Tab缩进大小:</translation>
        </message>
        <message>
            <source>编辑器</source>
            <translation>编辑器</translation>
        </message>
        <message>
            <source>Python解释器</source>
            <translation>Python解释器</translation>
        </message>
        <message>
            <source>Python可执行文件:</source>
            <translation>Python可执行文件:</translation>
        </message>
        <message>
            <source>额外的Python启动参数（每行一个）</source>
            <translation>额外的Python启动参数（每行一个）</translation>
        </message>
        <message>
            <source>启动参数:</source>
            <translation>启动参数:</translation>
        </message>
        <message>
            <source> 秒</source>
            <translation> 秒</translation>
        </message>
        <message>
            <source>执行超时:</source>
            <translation>执行超时:</translation>
        </message>
        <message>
            <source>包管理</source>
            <translation>包管理</translation>
        </message>
        <message>
            <source>自动安装缺失的包</source>
            <translation>自动安装缺失的包</translation>
        </message>
        <message>
            <source>pip命令:</source>
            <translation>pip命令:</translation>
        </message>
        <message>
            <source>虚拟环境</source>
            <translation>虚拟环境</translation>
        </message>
        <message>
            <source>虚拟环境路径:</source>
            <translation>虚拟环境路径:</translation>
        </message>
        <message>
            <source>性能设置</source>
            <translation>性能设置</translation>
        </message>
        <message>
            <source>平衡</source>
            <translation>平衡</translation>
        </message>
        <message>
            <source>最大撤销步数:</source>
            <translation>最大撤销步数:</translation>
        </message>
        <message>
            <source>最近文件数量:</source>
            <translation>最近文件数量:</translation>
        </message>
        <message>
            <source>性能等级:</source>
            <translation>性能等级:</translation>
        </message>
        <message>
            <source>界面缩放:</source>
            <translation>界面缩放:</translation>
        </message>
        <message>
            <source>调试和日志</source>
            <translation>调试和日志</translation>
        </message>
        <message>
            <source>启用调试模式</source>
            <translation>启用调试模式</translation>
        </message>
        <message>
            <source>启用日志记录</source>
            <translation>启用日志记录</translation>
        </message>
        <message>
            <source>调试</source>
            <translation>调试</translation>
        </message>
        <message>
            <source>信息</source>
            <translation>信息</translation>
        </message>
        <message>
            <source>警告</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>错误</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>日志级别:</source>
            <translation>日志级别:</translation>
        </message>
        <message>
            <source>日志文件路径:</source>
            <translation>日志文件路径:</translation>
        </message>
        <message>
            <source>高级</source>
            <translation>高级</translation>
        </message>
    </context>
    <context>
        <name>PrintCommand</name>
        <message>
            <source>Print Variable or Expression
━━━━━━━━━━━━━━━━━━━━━━━━━━━

SYNTAX:
  print &lt;variable&gt;               - Print variable value
  print &lt;expression&gt;             - Print expression result

DESCRIPTION:
  Print the value of a variable or the result of an
  expression using Python's print() function.

EXAMPLES:
  print x                        - Print value of x
  print A                        - Print matrix A
  print 2+2                      - Print expression result

DIFFERENCE FROM DISP:
  print:  Uses Python print() function
  disp:   Uses its own formatted display

NOTE:
  For Python expressions, consider using
  'python' or '&gt;&gt;&gt;' commands instead.

SEE ALSO:
  disp, python, &gt;&gt;&gt;
</source>
            <translation>打印变量或表达式
━━━━━━━━━━━━━━━━━━━━━━━━━━━

语法:
  print &lt;变量&gt;                   - 打印变量的值
  print &lt;表达式&gt;                 - 打印表达式的结果

说明:
  用 Python 的 print() 函数打印变量的值或表达式的结果。

示例:
  print x                        - 打印 x 的值
  print A                        - 打印矩阵 A
  print 2+2                      - 打印表达式的结果

与 disp 的区别:
  print:  使用 Python 的 print() 函数
  disp:   使用自身的格式化显示

注意:
  Python 表达式请改用 'python' 或 '&gt;&gt;&gt;' 命令。

另见:
  disp, python, &gt;&gt;&gt;
</translation>
        </message>
        <message>
            <source>打印变量或表达式</source>
            <translation>打印变量或表达式</translation>
        </message>
        <message>
            <source>错误: %1</source>
            <translation>错误: %1</translation>
        </message>
        <message>
            <source>错误: print 不支持此类型的值: %1</source>
            <translation>错误: print 不支持此类型的值: %1</translation>
        </message>
        <message>
            <source>错误: print 需要一个参数</source>
            <translation>错误: print 需要一个参数</translation>
        </message>
        <message>
            <source>Error: Python interpreter could not be started</source>
            <translation>错误: 无法启动 Python 解释器</translation>
        </message>
        <message>
            <source>Error: timed out</source>
            <translation>错误: 执行超时</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <translation>错误: %1</translation>
        </message>
        <message>
            <source>Error: exit code %1</source>
            <translation>错误: 退出码 %1</translation>
        </message>
    </context>
    <context>
        <name>ProgrammingBuiltins</name>
        <message>
            <source>目标函数系数必须是向量</source>
            <translation>目标函数系数必须是向量</translation>
        </message>
        <message>
            <source>初始点x0维度不正确</source>
            <translation>初始点x0维度不正确</translation>
        </message>
        <message>
            <source>linprog函数需要至少3个参数: linprog(f, A, b)</source>
            <translation>linprog函数需要至少3个参数: linprog(f, A, b)</translation>
        </message>
        <message>
            <source>A与目标函数长度不匹配</source>
            <translation>A与目标函数长度不匹配</translation>
        </message>
        <message>
            <source>A和b的维度不匹配</source>
            <translation>A和b的维度不匹配</translation>
        </message>
        <message>
            <source>Aeq与目标函数长度不匹配</source>
            <translation>Aeq与目标函数长度不匹配</translation>
        </message>
        <message>
            <source>Aeq和beq的维度不匹配</source>
            <translation>Aeq和beq的维度不匹配</translation>
        </message>
        <message>
            <source>intlinprog函数需要至少4个参数: intlinprog(f, intcon, A, b, ...)</source>
            <translation>intlinprog函数需要至少4个参数: intlinprog(f, intcon, A, b, ...)</translation>
        </message>
        <message>
            <source>intcon索引%1超出变量范围</source>
            <translation>intcon索引%1超出变量范围</translation>
        </message>
        <message>
            <source>quadprog函数需要至少2个参数: quadprog(H, f, ...)</source>
            <translation>quadprog函数需要至少2个参数: quadprog(H, f, ...)</translation>
        </message>
        <message>
            <source>H必须是矩阵</source>
            <translation>H必须是矩阵</translation>
        </message>
        <message>
            <source>H必须是对称方阵</source>
            <translation>H必须是对称方阵</translation>
        </message>
        <message>
            <source>f必须是与H维度匹配的向量</source>
            <translation>f必须是与H维度匹配的向量</translation>
        </message>
        <message>
            <source>目标函数系数不能含NaN或Inf</source>
            <translation>目标函数系数不能含NaN或Inf</translation>
        </message>
        <message>
            <source>H和f不能含NaN或Inf</source>
            <translation>H和f不能含NaN或Inf</translation>
        </message>
    </context>
    <context>
        <name>ProjectControl</name>
        <message>
            <source>Project</source>
            <translation>项目</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>打开项目</translation>
        </message>
        <message>
            <source>The project file no longer exists: %1</source>
            <translation>项目文件已不存在: %1</translation>
        </message>
        <message>
            <source>Cannot open project file!</source>
            <translation>无法打开项目文件！</translation>
        </message>
        <message>
            <source>(no recent projects)</source>
            <translation>（没有最近的项目）</translation>
        </message>
    </context>
    <context>
        <name>PwdCommand</name>
        <message>
            <source>显示当前目录</source>
            <translation>显示当前目录</translation>
        </message>
        <message>
            <source>pwd - 显示当前工作目录</source>
            <translation>pwd - 显示当前工作目录</translation>
        </message>
        <message>
            <source>当前目录: %1</source>
            <translation>当前目录: %1</translation>
        </message>
    </context>
    <context>
        <name>PythonChannel</name>
        <message>
            <source>Python执行超时：请求用尽了 %1 秒的CPU时间（设置项 Python/TimeLimitSeconds）</source>
            <translation>Python执行超时：请求用尽了 %1 秒的CPU时间（设置项 Python/TimeLimitSeconds）</translation>
        </message>
    </context>
    <context>
        <name>PythonDiagCommand</name>
        <message>
            <source>超时或无法启动</source>
            <translation>超时或无法启动</translation>
        </message>
        <message>
            <source>❌ %1: 不可用</source>
            <translation>❌ %1: 不可用</translation>
        </message>
        <message>
            <source>   错误: %1</source>
            <translation>   错误: %1</translation>
        </message>
        <message>
            <source>
💡 解决建议:</source>
            <translation>
💡 解决建议:</translation>
        </message>
        <message>
            <source>1. 安装Python 3.8+ (带 numpy、scipy、matplotlib)</source>
            <translation>1. 安装Python 3.8+ (带 numpy、scipy、matplotlib)</translation>
        </message>
        <message>
            <source>   - 访问 https://www.python.org/downloads/</source>
            <translation>   - 访问 https://www.python.org/downloads/</translation>
        </message>
        <message>
            <source>2. 在设置中指定 Python/Executable，或设置环境变量 NUVREL_PYTHON</source>
            <translation>2. 在设置中指定 Python/Executable，或设置环境变量 NUVREL_PYTHON</translation>
        </message>
        <message>
            <source>3. 运行 'python3 --version' 验证安装</source>
            <translation>3. 运行 'python3 --version' 验证安装</translation>
        </message>
        <message>
            <source>4. 安装科学计算包: python3 -m pip install numpy scipy matplotlib</source>
            <translation>4. 安装科学计算包: python3 -m pip install numpy scipy matplotlib</translation>
        </message>
        <message>
            <source>使用 'pysetup' 命令查看详细安装指南</source>
            <translation>使用 'pysetup' 命令查看详细安装指南</translation>
        </message>
        <message>
            <source>=== Python环境诊断 ===
</source>
            <translation>=== Python环境诊断 ===
</translation>
        </message>
        <message>
            <source>🔍 检查Python可执行文件 (按查找顺序):</source>
            <translation>🔍 检查Python可执行文件 (按查找顺序):</translation>
        </message>
        <message>
            <source>❌ 未找到可用的Python解释器</source>
            <translation>❌ 未找到可用的Python解释器</translation>
        </message>
        <message>
            <source>✅ 使用Python: %1
</source>
            <translation>✅ 使用Python: %1
</translation>
        </message>
        <message>
            <source>📦 检查包管理器:</source>
            <translation>📦 检查包管理器:</translation>
        </message>
        <message>
            <source>✅ pip: 可用</source>
            <translation>✅ pip: 可用</translation>
        </message>
        <message>
            <source>❌ pip: 不可用</source>
            <translation>❌ pip: 不可用</translation>
        </message>
        <message>
            <source>🧪 检查关键科学计算包:</source>
            <translation>🧪 检查关键科学计算包:</translation>
        </message>
        <message>
            <source>✅ %1: 已安装</source>
            <translation>✅ %1: 已安装</translation>
        </message>
        <message>
            <source>❌ %1: 未安装</source>
            <translation>❌ %1: 未安装</translation>
        </message>
        <message>
            <source>
📊 关键包可用性: %1/%2</source>
            <translation>
📊 关键包可用性: %1/%2</translation>
        </message>
        <message>
            <source>
📂 Python系统路径:</source>
            <translation>
📂 Python系统路径:</translation>
        </message>
        <message>
            <source>  ... 还有 %1 个路径</source>
            <translation>  ... 还有 %1 个路径</translation>
        </message>
        <message>
            <source>
=== 诊断总结 ===</source>
            <translation>
=== 诊断总结 ===</translation>
        </message>
        <message>
            <source>⚠️ Python可用但pip不可用，包管理功能受限</source>
            <translation>⚠️ Python可用但pip不可用，包管理功能受限</translation>
        </message>
        <message>
            <source>🎉 Python环境配置良好，可以正常使用</source>
            <translation>🎉 Python环境配置良好，可以正常使用</translation>
        </message>
        <message>
            <source>⚠️ Python基础环境可用，但缺少科学计算包</source>
            <translation>⚠️ Python基础环境可用，但缺少科学计算包</translation>
        </message>
        <message>
            <source>Diagnose Python environment and configuration</source>
            <translation>诊断Python环境与配置</translation>
        </message>
        <message>
            <source>Usage: pydiag - Diagnose Python environment and configuration</source>
            <translation>用法: pydiag - 诊断Python环境与配置</translation>
        </message>
    </context>
    <context>
        <name>PythonFallback</name>
        <message>
            <source>Python执行失败: %1</source>
            <translation>Python执行失败: %1</translation>
        </message>
        <message>
            <source>不支持的函数: %1</source>
            <translation>不支持的函数: %1</translation>
        </message>
        <message>
            <source>%1函数需要至少%2个参数</source>
            <translation>%1函数需要至少%2个参数</translation>
        </message>
        <message>
            <source>绘图完成，图片保存至: %1</source>
            <translation>绘图完成，图片保存至: %1</translation>
        </message>
        <message>
            <source>QR分解完成，Q矩阵已返回</source>
            <translation>QR分解完成，Q矩阵已返回</translation>
        </message>
        <message>
            <source>SVD分解完成，U矩阵已返回</source>
            <translation>SVD分解完成，U矩阵已返回</translation>
        </message>
        <message>
            <source>LU分解完成，L矩阵已返回</source>
            <translation>LU分解完成，L矩阵已返回</translation>
        </message>
        <message>
            <source>复数结果已转换</source>
            <translation>复数结果已转换</translation>
        </message>
        <message>
            <source>Unknown function: %1</source>
            <translation>未知函数: %1</translation>
        </message>
    </context>
    <context>
        <name>PythonFunctionBridge</name>
        <message>
            <source>参数%1无法求值: %2</source>
            <translation>参数%1无法求值: %2</translation>
        </message>
        <message>
            <source>不支持的函数: %1</source>
            <translation>不支持的函数: %1</translation>
        </message>
        <message>
            <source>无法启动Python进程</source>
            <translation>无法启动Python进程</translation>
        </message>
        <message>
            <source>执行异常: %1</source>
            <translation>执行异常: %1</translation>
        </message>
    </context>
    <context>
        <name>PythonLiteral</name>
        <message>
            <source>value nested too deeply</source>
            <translation>值的嵌套层次过深</translation>
        </message>
        <message>
            <source>value of type %1 cannot be sent to Python</source>
            <translation>%1 类型的值无法传给 Python</translation>
        </message>
    </context>
    <context>
        <name>PythonMessageWording</name>
        <message>
            <source>缺少参数: %1</source>
            <translation>缺少参数: %1</translation>
        </message>
        <message>
            <source>%1必须是数值</source>
            <translation>%1必须是数值</translation>
        </message>
        <message>
            <source>%1必须是向量</source>
            <translation>%1必须是向量</translation>
        </message>
        <message>
            <source>%1必须是标量</source>
            <translation>%1必须是标量</translation>
        </message>
        <message>
            <source>%1必须是整数</source>
            <translation>%1必须是整数</translation>
        </message>
        <message>
            <source>%1必须不小于 %2</source>
            <translation>%1必须不小于 %2</translation>
        </message>
        <message>
            <source>%1必须是 %2 之一</source>
            <translation>%1必须是 %2 之一</translation>
        </message>
        <message>
            <source>窗长度</source>
            <translation>窗长度</translation>
        </message>
        <message>
            <source>窗长度必须大于 0</source>
            <translation>窗长度必须大于 0</translation>
        </message>
        <message>
            <source>滤波器类型</source>
            <translation>滤波器类型</translation>
        </message>
        <message>
            <source>截止频率</source>
            <translation>截止频率</translation>
        </message>
        <message>
            <source>阶数</source>
            <translation>阶数</translation>
        </message>
        <message>
            <source>阶数必须为正整数</source>
            <translation>阶数必须为正整数</translation>
        </message>
        <message>
            <source>通带波纹</source>
            <translation>通带波纹</translation>
        </message>
        <message>
            <source>阻带衰减</source>
            <translation>阻带衰减</translation>
        </message>
        <message>
            <source>参数无效</source>
            <translation>参数无效</translation>
        </message>
        <message>
            <source>不支持的窗函数: %1</source>
            <translation>不支持的窗函数: %1</translation>
        </message>
        <message>
            <source>窗函数</source>
            <translation>窗函数</translation>
        </message>
        <message>
            <source>窗函数长度必须为 %1</source>
            <translation>窗函数长度必须为 %1</translation>
        </message>
        <message>
            <source>滤波器阶数必须为正</source>
            <translation>滤波器阶数必须为正</translation>
        </message>
        <message>
            <source>截止频率不能为空</source>
            <translation>截止频率不能为空</translation>
        </message>
        <message>
            <source>阶数已增加到 %1（高通或带阻需要偶数阶）</source>
            <translation>阶数已增加到 %1（高通或带阻需要偶数阶）</translation>
        </message>
        <message>
            <source>频率向量</source>
            <translation>频率向量</translation>
        </message>
        <message>
            <source>幅值向量</source>
            <translation>幅值向量</translation>
        </message>
        <message>
            <source>频率和幅值向量长度必须一致且非空</source>
            <translation>频率和幅值向量长度必须一致且非空</translation>
        </message>
        <message>
            <source>分子系数</source>
            <translation>分子系数</translation>
        </message>
        <message>
            <source>分母系数</source>
            <translation>分母系数</translation>
        </message>
        <message>
            <source>频率点数</source>
            <translation>频率点数</translation>
        </message>
        <message>
            <source>数据</source>
            <translation>数据</translation>
        </message>
        <message>
            <source>输入数据不能为空</source>
            <translation>输入数据不能为空</translation>
        </message>
        <message>
            <source>采样频率</source>
            <translation>采样频率</translation>
        </message>
        <message>
            <source>输入数据长度至少为 2</source>
            <translation>输入数据长度至少为 2</translation>
        </message>
        <message>
            <source>重叠长度</source>
            <translation>重叠长度</translation>
        </message>
        <message>
            <source>窗长度或重叠长度无效</source>
            <translation>窗长度或重叠长度无效</translation>
        </message>
        <message>
            <source>数据长度必须大于 %1</source>
            <translation>数据长度必须大于 %1</translation>
        </message>
        <message>
            <source>medfilt1 目前仅支持向量输入</source>
            <translation>medfilt1 目前仅支持向量输入</translation>
        </message>
        <message>
            <source>窗口长度</source>
            <translation>窗口长度</translation>
        </message>
        <message>
            <source>窗口长度必须为正</source>
            <translation>窗口长度必须为正</translation>
        </message>
        <message>
            <source>多项式阶次</source>
            <translation>多项式阶次</translation>
        </message>
        <message>
            <source>窗口长度必须为正奇数</source>
            <translation>窗口长度必须为正奇数</translation>
        </message>
        <message>
            <source>多项式阶次必须小于窗口长度</source>
            <translation>多项式阶次必须小于窗口长度</translation>
        </message>
        <message>
            <source>维度</source>
            <translation>维度</translation>
        </message>
        <message>
            <source>维度参数必须是 1 或 2</source>
            <translation>维度参数必须是 1 或 2</translation>
        </message>
        <message>
            <source>数据长度必须不小于窗口长度</source>
            <translation>数据长度必须不小于窗口长度</translation>
        </message>
        <message>
            <source>去趋势类型</source>
            <translation>去趋势类型</translation>
        </message>
        <message>
            <source>时间</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>方法</source>
            <translation>方法</translation>
        </message>
        <message>
            <source>p 和 q 必须为正整数</source>
            <translation>p 和 q 必须为正整数</translation>
        </message>
        <message>
            <source>decimate 需要向量输入</source>
            <translation>decimate 需要向量输入</translation>
        </message>
        <message>
            <source>factor 必须大于 1</source>
            <translation>factor 必须大于 1</translation>
        </message>
        <message>
            <source>滤波器阶数</source>
            <translation>滤波器阶数</translation>
        </message>
        <message>
            <source>不支持 FIR 希尔伯特滤波器长度; 请用 envelope(x)</source>
            <translation>不支持 FIR 希尔伯特滤波器长度; 请用 envelope(x)</translation>
        </message>
        <message>
            <source>峰间距必须为正</source>
            <translation>峰间距必须为正</translation>
        </message>
        <message>
            <source>滤波核</source>
            <translation>滤波核</translation>
        </message>
        <message>
            <source>滤波核不能为空</source>
            <translation>滤波核不能为空</translation>
        </message>
        <message>
            <source>窗口大小</source>
            <translation>窗口大小</translation>
        </message>
        <message>
            <source>第二个参数必须是标量或包含两个元素的向量</source>
            <translation>第二个参数必须是标量或包含两个元素的向量</translation>
        </message>
        <message>
            <source>窗口大小必须是整数</source>
            <translation>窗口大小必须是整数</translation>
        </message>
        <message>
            <source>窗口大小必须为正</source>
            <translation>窗口大小必须为正</translation>
        </message>
        <message>
            <source>矩阵</source>
            <translation>矩阵</translation>
        </message>
        <message>
            <source>输入矩阵不能为空</source>
            <translation>输入矩阵不能为空</translation>
        </message>
        <message>
            <source>排序值</source>
            <translation>排序值</translation>
        </message>
        <message>
            <source>域模板</source>
            <translation>域模板</translation>
        </message>
        <message>
            <source>域模板必须包含至少一个非零元素</source>
            <translation>域模板必须包含至少一个非零元素</translation>
        </message>
        <message>
            <source>排序值必须在 1 到 %1 之间</source>
            <translation>排序值必须在 1 到 %1 之间</translation>
        </message>
        <message>
            <source>域模板的每一维长度必须为奇数</source>
            <translation>域模板的每一维长度必须为奇数</translation>
        </message>
        <message>
            <source>噪声</source>
            <translation>噪声</translation>
        </message>
        <message>
            <source>噪声参数必须非负</source>
            <translation>噪声参数必须非负</translation>
        </message>
        <message>
            <source>sigma 必须为正</source>
            <translation>sigma 必须为正</translation>
        </message>
        <message>
            <source>分布名称</source>
            <translation>分布名称</translation>
        </message>
        <message>
            <source>分布参数</source>
            <translation>分布参数</translation>
        </message>
        <message>
            <source>尺寸</source>
            <translation>尺寸</translation>
        </message>
        <message>
            <source>%1至少需要两个观测值</source>
            <translation>%1至少需要两个观测值</translation>
        </message>
        <message>
            <source>第一组数据</source>
            <translation>第一组数据</translation>
        </message>
        <message>
            <source>第二组数据</source>
            <translation>第二组数据</translation>
        </message>
        <message>
            <source>观测频数</source>
            <translation>观测频数</translation>
        </message>
        <message>
            <source>期望频数</source>
            <translation>期望频数</translation>
        </message>
        <message>
            <source>X 与 y 的观测数必须一致</source>
            <translation>X 与 y 的观测数必须一致</translation>
        </message>
        <message>
            <source>数据至少需要两个观测值</source>
            <translation>数据至少需要两个观测值</translation>
        </message>
        <message>
            <source>滞后数</source>
            <translation>滞后数</translation>
        </message>
        <message>
            <source>滞后数必须小于数据长度</source>
            <translation>滞后数必须小于数据长度</translation>
        </message>
        <message>
            <source>不支持的函数: %1</source>
            <translation>不支持的函数: %1</translation>
        </message>
        <message>
            <source>索引超出范围: %1</source>
            <translation>索引超出范围: %1</translation>
        </message>
        <message>
            <source>只支持一个参数</source>
            <translation>只支持一个参数</translation>
        </message>
        <message>
            <source>函数表达式含有不允许的内容: %1</source>
            <translation>函数表达式含有不允许的内容: %1</translation>
        </message>
        <message>
            <source>函数表达式只允许数字常量</source>
            <translation>函数表达式只允许数字常量</translation>
        </message>
        <message>
            <source>函数表达式含有未知名称: %1</source>
            <translation>函数表达式含有未知名称: %1</translation>
        </message>
        <message>
            <source>函数表达式含有不允许的调用</source>
            <translation>函数表达式含有不允许的调用</translation>
        </message>
        <message>
            <source>无效的参数名: %1</source>
            <translation>无效的参数名: %1</translation>
        </message>
        <message>
            <source>函数必须返回标量</source>
            <translation>函数必须返回标量</translation>
        </message>
        <message>
            <source>在初始值附近未找到变号区间</source>
            <translation>在初始值附近未找到变号区间</translation>
        </message>
        <message>
            <source>区间端点的函数值必须异号</source>
            <translation>区间端点的函数值必须异号</translation>
        </message>
        <message>
            <source>下界</source>
            <translation>下界</translation>
        </message>
        <message>
            <source>上界</source>
            <translation>上界</translation>
        </message>
        <message>
            <source>%1的长度小于变量个数，缺少的按无界处理</source>
            <translation>%1的长度小于变量个数，缺少的按无界处理</translation>
        </message>
        <message>
            <source>%1的长度大于变量个数，多余的被忽略</source>
            <translation>%1的长度大于变量个数，多余的被忽略</translation>
        </message>
        <message>
            <source>A 与 b 必须同时给出</source>
            <translation>A 与 b 必须同时给出</translation>
        </message>
        <message>
            <source>Aeq 与 beq 必须同时给出</source>
            <translation>Aeq 与 beq 必须同时给出</translation>
        </message>
        <message>
            <source>%1 的尺寸与目标向量或右端向量不匹配</source>
            <translation>%1 的尺寸与目标向量或右端向量不匹配</translation>
        </message>
        <message>
            <source>C 的行数必须等于 d 的长度</source>
            <translation>C 的行数必须等于 d 的长度</translation>
        </message>
        <message>
            <source>约束矩阵与右端向量必须同时给出</source>
            <translation>约束矩阵与右端向量必须同时给出</translation>
        </message>
        <message>
            <source>%1 的尺寸与变量个数或右端向量不匹配</source>
            <translation>%1 的尺寸与变量个数或右端向量不匹配</translation>
        </message>
        <message>
            <source>A 的行数必须等于 b 的长度</source>
            <translation>A 的行数必须等于 b 的长度</translation>
        </message>
        <message>
            <source>A 的行数必须等于 b 的行数</source>
            <translation>A 的行数必须等于 b 的行数</translation>
        </message>
        <message>
            <source>不支持的计算: %1</source>
            <translation>不支持的计算: %1</translation>
        </message>
        <message>
            <source>需要文本参数</source>
            <translation>需要文本参数</translation>
        </message>
        <message>
            <source>无效的绘图参数: %1</source>
            <translation>无效的绘图参数: %1</translation>
        </message>
        <message>
            <source>scatter 需要 x 和 y</source>
            <translation>scatter 需要 x 和 y</translation>
        </message>
        <message>
            <source>subplot 的位置超出范围</source>
            <translation>subplot 的位置超出范围</translation>
        </message>
        <message>
            <source>当前坐标轴不是3D坐标轴</source>
            <translation>当前坐标轴不是3D坐标轴</translation>
        </message>
        <message>
            <source>范围必须是包含两个元素的向量</source>
            <translation>范围必须是包含两个元素的向量</translation>
        </message>
        <message>
            <source>范围的下限必须小于上限</source>
            <translation>范围的下限必须小于上限</translation>
        </message>
        <message>
            <source>图形窗口 %1 不存在</source>
            <translation>图形窗口 %1 不存在</translation>
        </message>
        <message>
            <source>不支持的绘图操作: %1</source>
            <translation>不支持的绘图操作: %1</translation>
        </message>
        <message>
            <source>第%1个参数无效: %2</source>
            <translation>第%1个参数无效: %2</translation>
        </message>
        <message>
            <source>diric参数n必须为正整数</source>
            <translation>diric参数n必须为正整数</translation>
        </message>
        <message>
            <source>pulstran当前仅支持字符串脉冲模板</source>
            <translation>pulstran当前仅支持字符串脉冲模板</translation>
        </message>
        <message>
            <source>数字太大，无法写出（超过 %1 位）</source>
            <translation>数字太大，无法写出（超过 %1 位）</translation>
        </message>
        <message>
            <source>符号计算超过 %1 秒，已停止</source>
            <translation>符号计算超过 %1 秒，已停止</translation>
        </message>
        <message>
            <source>不允许的名称: %1</source>
            <translation>不允许的名称: %1</translation>
        </message>
        <message>
            <source>公式不是文本</source>
            <translation>公式不是文本</translation>
        </message>
        <message>
            <source>公式太长</source>
            <translation>公式太长</translation>
        </message>
        <message>
            <source>公式含有不允许的字符</source>
            <translation>公式含有不允许的字符</translation>
        </message>
        <message>
            <source>无法读取公式: %1</source>
            <translation>无法读取公式: %1</translation>
        </message>
        <message>
            <source>不允许的运算符: %1</source>
            <translation>不允许的运算符: %1</translation>
        </message>
        <message>
            <source>公式含有不允许的内容: %1</source>
            <translation>公式含有不允许的内容: %1</translation>
        </message>
        <message>
            <source>公式不是数学表达式</source>
            <translation>公式不是数学表达式</translation>
        </message>
        <message>
            <source>不允许的极限方向</source>
            <translation>不允许的极限方向</translation>
        </message>
        <message>
            <source>未知的运算: %1</source>
            <translation>未知的运算: %1</translation>
        </message>
        <message>
            <source>不支持的属性: %1</source>
            <translation>不支持的属性: %1</translation>
        </message>
        <message>
            <source>当前坐标轴中没有可用颜色条表示的图形</source>
            <translation>当前坐标轴中没有可用颜色条表示的图形</translation>
        </message>
        <message>
            <source>第%1个参数必须是正整数</source>
            <translation>第%1个参数必须是正整数</translation>
        </message>
        <message>
            <source>第%1个参数必须是维度 1 或 2</source>
            <translation>第%1个参数必须是维度 1 或 2</translation>
        </message>
        <message>
            <source>第2个参数必须是 [m n]</source>
            <translation>第2个参数必须是 [m n]</translation>
        </message>
        <message>
            <source>变换尺寸必须是正整数</source>
            <translation>变换尺寸必须是正整数</translation>
        </message>
        <message>
            <source>第%1个参数必须在 0 到 1 之间</source>
            <translation>第%1个参数必须在 0 到 1 之间</translation>
        </message>
        <message>
            <source>第%1个参数必须在 0 到 100 之间</source>
            <translation>第%1个参数必须在 0 到 100 之间</translation>
        </message>
        <message>
            <source>detrend 不支持断点参数</source>
            <translation>detrend 不支持断点参数</translation>
        </message>
    </context>
    <context>
        <name>PythonNameChecker</name>
        <message>
            <source>Invalid name refused: '%1'</source>
            <translation>已拒绝无效的名称: '%1'</translation>
        </message>
    </context>
    <context>
        <name>PythonPackageCommand</name>
        <message>
            <source>未找到可用的Python解释器</source>
            <translation>未找到可用的Python解释器</translation>
        </message>
        <message>
            <source>检查超时或Python不可用</source>
            <translation>检查超时或Python不可用</translation>
        </message>
        <message>
            <source>(版本未知)</source>
            <translation>(版本未知)</translation>
        </message>
        <message>
            <source>   位置: %1</source>
            <translation>   位置: %1</translation>
        </message>
        <message>
            <source>❌ %1: 未安装</source>
            <translation>❌ %1: 未安装</translation>
        </message>
        <message>
            <source>未找到可用的Python解释器: %1</source>
            <translation>未找到可用的Python解释器: %1</translation>
        </message>
        <message>
            <source>💡 解决方法：</source>
            <translation>💡 解决方法：</translation>
        </message>
        <message>
            <source>1. 在设置中指定 Python/Executable，或设置环境变量 NUVREL_PYTHON</source>
            <translation>1. 在设置中指定 Python/Executable，或设置环境变量 NUVREL_PYTHON</translation>
        </message>
        <message>
            <source>2. 或将Python放在程序目录下的 thirdpart/Python310 文件夹中</source>
            <translation>2. 或将Python放在程序目录下的 thirdpart/Python310 文件夹中</translation>
        </message>
        <message>
            <source>3. 运行 'pydiag' 查看诊断信息</source>
            <translation>3. 运行 'pydiag' 查看诊断信息</translation>
        </message>
        <message>
            <source>PythonPackageCommand 基类不直接执行命令，请使用具体的子命令</source>
            <translation>PythonPackageCommand 基类不直接执行命令，请使用具体的子命令</translation>
        </message>
        <message>
            <source>=== Python包检查 ===</source>
            <translation>=== Python包检查 ===</translation>
        </message>
        <message>
            <source>未找到已安装的包</source>
            <translation>未找到已安装的包</translation>
        </message>
        <message>
            <source>已安装 %1 个包:</source>
            <translation>已安装 %1 个包:</translation>
        </message>
        <message>
            <source>=== Python环境信息 ===</source>
            <translation>=== Python环境信息 ===</translation>
        </message>
        <message>
            <source>🐍 Python版本: %1</source>
            <translation>🐍 Python版本: %1</translation>
        </message>
        <message>
            <source>📍 Python路径: %1</source>
            <translation>📍 Python路径: %1</translation>
        </message>
        <message>
            <source>📦 pip版本: %1</source>
            <translation>📦 pip版本: %1</translation>
        </message>
        <message>
            <source>📊 已安装包数量: %1</source>
            <translation>📊 已安装包数量: %1</translation>
        </message>
        <message>
            <source>✅ 环境检查完成</source>
            <translation>✅ 环境检查完成</translation>
        </message>
        <message>
            <source>=== 科学计算包状态 ===</source>
            <translation>=== 科学计算包状态 ===</translation>
        </message>
        <message>
            <source>Check Python package installation</source>
            <translation>检查Python包是否已安装</translation>
        </message>
        <message>
            <source>Usage: pkg [package1] [package2] ... - Check package installation</source>
            <translation>用法: pkg [包1] [包2] ... - 检查包是否已安装</translation>
        </message>
        <message>
            <source>List installed Python packages</source>
            <translation>列出已安装的Python包</translation>
        </message>
        <message>
            <source>Usage: pip [filter] - List installed packages</source>
            <translation>用法: pip [筛选词] - 列出已安装的包</translation>
        </message>
        <message>
            <source>Show Python environment information</source>
            <translation>显示Python环境信息</translation>
        </message>
        <message>
            <source>Usage: pyenv - Show Python environment information</source>
            <translation>用法: pyenv - 显示Python环境信息</translation>
        </message>
        <message>
            <source>Check scientific computing packages</source>
            <translation>检查科学计算包</translation>
        </message>
        <message>
            <source>Usage: science - Check scientific computing packages</source>
            <translation>用法: science - 检查科学计算包</translation>
        </message>
        <message>
            <source>pkg requires at least one package name</source>
            <translation>pkg 至少需要一个包名</translation>
        </message>
    </context>
    <context>
        <name>PythonSession</name>
        <message>
            <source>Python进程已退出</source>
            <translation>Python进程已退出</translation>
        </message>
        <message>
            <source>Python返回了无法解析的结果帧</source>
            <translation>Python返回了无法解析的结果帧</translation>
        </message>
        <message>
            <source>Python执行失败</source>
            <translation>Python执行失败</translation>
        </message>
        <message>
            <source>Python进程崩溃</source>
            <translation>Python进程崩溃</translation>
        </message>
        <message>
            <source>Python进程已退出 (退出码 %1)</source>
            <translation>Python进程已退出 (退出码 %1)</translation>
        </message>
        <message>
            <source>无法启动Python进程</source>
            <translation>无法启动Python进程</translation>
        </message>
        <message>
            <source>Python session is not running</source>
            <translation>Python 会话未运行</translation>
        </message>
        <message>
            <source>Failed to write command to Python stdin</source>
            <translation>无法将命令写入 Python 的标准输入</translation>
        </message>
        <message>
            <source>Python返回的结果过大（%1 MB，上限 %2 MB），已跳过</source>
            <translation>Python返回的结果过大（%1 MB，上限 %2 MB），已跳过</translation>
        </message>
    </context>
    <context>
        <name>PythonSetupCommand</name>
        <message>
            <source>=== Python安装配置向导 ===
</source>
            <translation>=== Python安装配置向导 ===
</translation>
        </message>
        <message>
            <source>🐍 Python安装指南:
</source>
            <translation>🐍 Python安装指南:
</translation>
        </message>
        <message>
            <source>方法1 - 官方安装包:</source>
            <translation>方法1 - 官方安装包:</translation>
        </message>
        <message>
            <source>1. 访问 https://www.python.org/downloads/</source>
            <translation>1. 访问 https://www.python.org/downloads/</translation>
        </message>
        <message>
            <source>2. 下载Python 3.8+ (推荐3.10+)</source>
            <translation>2. 下载Python 3.8+ (推荐3.10+)</translation>
        </message>
        <message>
            <source>3. 安装时勾选 'Add Python to PATH'</source>
            <translation>3. 安装时勾选 'Add Python to PATH'</translation>
        </message>
        <message>
            <source>4. 验证: 打开命令行输入 'python --version'
</source>
            <translation>4. 验证: 打开命令行输入 'python --version'
</translation>
        </message>
        <message>
            <source>方法2 - 系统包管理器:</source>
            <translation>方法2 - 系统包管理器:</translation>
        </message>
        <message>
            <source>验证安装:</source>
            <translation>验证安装:</translation>
        </message>
        <message>
            <source>- 然后运行 'pydiag' 检查环境</source>
            <translation>- 然后运行 'pydiag' 检查环境</translation>
        </message>
        <message>
            <source>📦 科学计算包安装:
</source>
            <translation>📦 科学计算包安装:
</translation>
        </message>
        <message>
            <source>基础科学计算栈:</source>
            <translation>基础科学计算栈:</translation>
        </message>
        <message>
            <source>包管理技巧:</source>
            <translation>包管理技巧:</translation>
        </message>
        <message>
            <source>- pip                       # 在Nuvrel中查看已安装包</source>
            <translation>- pip                       # 在Nuvrel中查看已安装包</translation>
        </message>
        <message>
            <source>- pkg numpy                 # 在Nuvrel中检查一个包</source>
            <translation>- pkg numpy                 # 在Nuvrel中检查一个包</translation>
        </message>
        <message>
            <source>- install numpy             # 在Nuvrel中安装一个包</source>
            <translation>- install numpy             # 在Nuvrel中安装一个包</translation>
        </message>
        <message>
            <source>🛣️ Python路径配置:
</source>
            <translation>🛣️ Python路径配置:
</translation>
        </message>
        <message>
            <source>Nuvrel按以下顺序查找Python:</source>
            <translation>Nuvrel按以下顺序查找Python:</translation>
        </message>
        <message>
            <source>1. 设置项 Python/Executable</source>
            <translation>1. 设置项 Python/Executable</translation>
        </message>
        <message>
            <source>2. 环境变量 NUVREL_PYTHON</source>
            <translation>2. 环境变量 NUVREL_PYTHON</translation>
        </message>
        <message>
            <source>3. 程序目录下的 thirdpart/Python310</source>
            <translation>3. 程序目录下的 thirdpart/Python310</translation>
        </message>
        <message>
            <source>5. PATH中的 python3 或 python
</source>
            <translation>5. PATH中的 python3 或 python
</translation>
        </message>
        <message>
            <source>验证PATH配置:</source>
            <translation>验证PATH配置:</translation>
        </message>
        <message>
            <source>未知选项。用法: pysetup [install|path|packages]</source>
            <translation>未知选项。用法: pysetup [install|path|packages]</translation>
        </message>
        <message>
            <source>Python installation and setup guide</source>
            <translation>Python安装与配置指南</translation>
        </message>
        <message>
            <source>Usage: pysetup [install|path|packages] - Python setup guide</source>
            <translation>用法: pysetup [install|path|packages] - Python配置指南</translation>
        </message>
    </context>
    <context>
        <name>PythonSnippetRunner</name>
        <message>
            <source>参数%1无法传给Python: %2</source>
            <translation>参数%1无法传给Python: %2</translation>
        </message>
        <message>
            <source>无法启动Python进程</source>
            <translation>无法启动Python进程</translation>
        </message>
        <message>
            <source>Python执行失败</source>
            <translation>Python执行失败</translation>
        </message>
        <message>
            <source>Python返回的结果无法读取</source>
            <translation>Python返回的结果无法读取</translation>
        </message>
        <message>
            <source>无法启动Python进程: %1</source>
            <translation>无法启动Python进程: %1</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Hint: %1</source>
            <translation>提示: %1</translation>
        </message>
        <message>
            <source>Error: Operation '%1' failed</source>
            <translation>错误: 操作“%1”失败</translation>
        </message>
        <message>
            <source>Operation successful: %1</source>
            <translation>操作成功: %1</translation>
        </message>
        <message>
            <source>Usage: %1 %2</source>
            <translation>用法: %1 %2</translation>
        </message>
        <message>
            <source>Fatal Error</source>
            <translation>致命错误</translation>
        </message>
        <message>
            <source>Unknown fatal error occurred during startup.</source>
            <translation>启动过程中发生未知的致命错误。</translation>
        </message>
        <message>
            <source>a value of type %1 has no MATLAB form</source>
            <translation>%1类型的值没有MATLAB表示形式</translation>
        </message>
        <message>
            <source>the field name '%1' is not valid in MATLAB</source>
            <translation>字段名 '%1' 在MATLAB中无效</translation>
        </message>
        <message>
            <source>the value is not a number</source>
            <translation>该值不是数字</translation>
        </message>
        <message>
            <source>its type code %1 is unknown</source>
            <translation>其类型代码%1未知</translation>
        </message>
        <message>
            <source>a %1 value has no %2 form; export it as a MATLAB script (.m)</source>
            <translation>%1值没有%2表示形式；请将其导出为MATLAB脚本 (.m)</translation>
        </message>
        <message>
            <source>text</source>
            <translation>文本</translation>
        </message>
    </context>
    <context>
        <name>QrCommand</name>
        <message>
            <source>Compute QR decomposition</source>
            <translation>计算 QR 分解</translation>
        </message>
        <message>
            <source>Usage: qr [matrix] - Compute QR decomposition (returns Q matrix)</source>
            <translation>用法: qr [矩阵] - 计算 QR 分解（返回 Q 矩阵）</translation>
        </message>
        <message>
            <source>QR decomposition failed: %1</source>
            <translation>QR 分解失败: %1</translation>
        </message>
    </context>
    <context>
        <name>QtLinkageReport</name>
        <message>
            <source>  %1: 已加载 %2
</source>
            <translation>  %1: 已加载 %2
</translation>
        </message>
        <message>
            <source>  %1: 存在 (未加载)
</source>
            <translation>  %1: 存在 (未加载)
</translation>
        </message>
        <message>
            <source>  %1: ❌ 未找到
</source>
            <translation>  %1: ❌ 未找到
</translation>
        </message>
        <message>
            <source>=== Qt Debug/Release 链接检查报告 ===

</source>
            <translation>=== Qt Debug/Release 链接检查报告 ===

</translation>
        </message>
        <message>
            <source>应用程序信息:
</source>
            <translation>应用程序信息:
</translation>
        </message>
        <message>
            <source>  构建类型: %1
</source>
            <translation>  构建类型: %1
</translation>
        </message>
        <message>
            <source>  期望Qt库: %1
</source>
            <translation>  期望Qt库: %1
</translation>
        </message>
        <message>
            <source>Qt %1库 (如 %2)</source>
            <translation>Qt %1库 (如 %2)</translation>
        </message>
        <message>
            <source>
Qt运行时信息:
</source>
            <translation>
Qt运行时信息:
</translation>
        </message>
        <message>
            <source>
实际加载的Qt库:
</source>
            <translation>
实际加载的Qt库:
</translation>
        </message>
        <message>
            <source>
链接状态: %1
</source>
            <translation>
链接状态: %1
</translation>
        </message>
        <message>
            <source>❌ 检测到混合链接</source>
            <translation>❌ 检测到混合链接</translation>
        </message>
        <message>
            <source>✅ 链接正常</source>
            <translation>✅ 链接正常</translation>
        </message>
        <message>
            <source>
解决方案:
</source>
            <translation>
解决方案:
</translation>
        </message>
        <message>
            <source>1. 确保CMakeLists.txt正确配置Debug/Release库路径
</source>
            <translation>1. 确保CMakeLists.txt正确配置Debug/Release库路径
</translation>
        </message>
        <message>
            <source>2. 检查LD_LIBRARY_PATH和RPATH中的Qt库路径
</source>
            <translation>2. 检查LD_LIBRARY_PATH和RPATH中的Qt库路径
</translation>
        </message>
        <message>
            <source>3. 清理并重新构建项目
</source>
            <translation>3. 清理并重新构建项目
</translation>
        </message>
        <message>
            <source>4. 确保所有Qt库来自同一个Qt安装
</source>
            <translation>4. 确保所有Qt库来自同一个Qt安装
</translation>
        </message>
    </context>
    <context>
        <name>QuadBuiltins</name>
        <message>
            <source>quad函数需要至少3个参数: quad(fun, a, b)</source>
            <translation>quad函数需要至少3个参数: quad(fun, a, b)</translation>
        </message>
        <message>
            <source>积分下限必须是数值</source>
            <translation>积分下限必须是数值</translation>
        </message>
        <message>
            <source>积分上限必须是数值</source>
            <translation>积分上限必须是数值</translation>
        </message>
        <message>
            <source>quad的容差必须是正数</source>
            <translation>quad的容差必须是正数</translation>
        </message>
        <message>
            <source>quad的积分限必须是有限数值</source>
            <translation>quad的积分限必须是有限数值</translation>
        </message>
        <message>
            <source>quad的被积函数必须是函数句柄或表达式</source>
            <translation>quad的被积函数必须是函数句柄或表达式</translation>
        </message>
        <message>
            <source>quad被积函数求值失败: %1</source>
            <translation>quad被积函数求值失败: %1</translation>
        </message>
        <message>
            <source>警告: quad达到最大细分次数%1，误差估计%2未达到容差%3</source>
            <translation>警告: quad达到最大细分次数%1，误差估计%2未达到容差%3</translation>
        </message>
        <message>
            <source>警告: 被积函数出现Inf或NaN</source>
            <translation>警告: 被积函数出现Inf或NaN</translation>
        </message>
    </context>
    <context>
        <name>QzCommand</name>
        <message>
            <source>用法: qz(A,B)
  返回: AA = Q * A * Z；[AA, BB, Q, Z] = qz(A, B) 给出全部输出</source>
            <translation>用法: qz(A,B)
  返回: AA = Q * A * Z；[AA, BB, Q, Z] = qz(A, B) 给出全部输出</translation>
        </message>
        <message>
            <source>广义Schur(QZ)分解</source>
            <translation>广义Schur(QZ)分解</translation>
        </message>
        <message>
            <source>用法: qz(A,B)
  返回: S = Q^T * A * Z，T/Q/Z 保存到工作区</source>
            <translation>用法: qz(A,B)
  返回: S = Q^T * A * Z，T/Q/Z 保存到工作区</translation>
        </message>
        <message>
            <source>qz 计算失败: %1</source>
            <translation>qz 计算失败: %1</translation>
        </message>
        <message>
            <source>A 和 B 必须是同阶方阵</source>
            <translation>A 和 B 必须是同阶方阵</translation>
        </message>
        <message>
            <source>QZ 分解未收敛</source>
            <translation>QZ 分解未收敛</translation>
        </message>
        <message>
            <source>QZ分解矩阵 T</source>
            <translation>QZ分解矩阵 T</translation>
        </message>
        <message>
            <source>QZ分解矩阵 Q</source>
            <translation>QZ分解矩阵 Q</translation>
        </message>
        <message>
            <source>QZ分解矩阵 Z</source>
            <translation>QZ分解矩阵 Z</translation>
        </message>
        <message>
            <source>提示: T/Q/Z 分别保存为 qz_T、qz_Q、qz_Z</source>
            <translation>提示: T/Q/Z 分别保存为 qz_T、qz_Q、qz_Z</translation>
        </message>
    </context>
    <context>
        <name>RandCommand</name>
        <message>
            <source>Create matrix of random numbers</source>
            <translation>创建随机数矩阵</translation>
        </message>
        <message>
            <source>Usage: rand(n) or rand(m,n) - Create matrix of random numbers [0,1] (MATLAB format)</source>
            <translation>用法: rand(n) 或 rand(m,n) - 创建 [0,1] 内的随机数矩阵 (MATLAB 格式)</translation>
        </message>
        <message>
            <source>Failed to create random matrix: %1</source>
            <translation>创建随机矩阵失败: %1</translation>
        </message>
    </context>
    <context>
        <name>RandiCommand</name>
        <message>
            <source>Create matrix of random integers</source>
            <translation>创建随机整数矩阵</translation>
        </message>
        <message>
            <source>Usage: randi(imax) or randi([imin imax], m, n) - Create matrix of random integers</source>
            <translation>用法: randi(imax) 或 randi([imin imax], m, n) - 创建随机整数矩阵</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>参数无效</translation>
        </message>
        <message>
            <source>Minimum bound must not exceed maximum bound</source>
            <translation>下界不能大于上界</translation>
        </message>
        <message>
            <source>Invalid dimensions</source>
            <translation>维度无效</translation>
        </message>
        <message>
            <source>Failed to create random integer matrix: %1</source>
            <translation>创建随机整数矩阵失败: %1</translation>
        </message>
        <message>
            <source>Range argument cannot be empty</source>
            <translation>范围参数不能为空</translation>
        </message>
        <message>
            <source>Range argument must have the form [min max]</source>
            <translation>范围参数的形式必须是 [min max]</translation>
        </message>
        <message>
            <source>Range bounds must be integers</source>
            <translation>范围边界必须是整数</translation>
        </message>
        <message>
            <source>Upper bound must be an integer</source>
            <translation>上界必须是整数</translation>
        </message>
        <message>
            <source>Upper bound must be a positive integer</source>
            <translation>上界必须是正整数</translation>
        </message>
    </context>
    <context>
        <name>RandnCommand</name>
        <message>
            <source>Create normal distribution random matrix</source>
            <translation>创建正态分布随机矩阵</translation>
        </message>
        <message>
            <source>Usage: randn(n) or randn(m, n) or randn(m, n, mean, stddev)</source>
            <translation>用法: randn(n) 或 randn(m, n) 或 randn(m, n, mean, stddev)</translation>
        </message>
        <message>
            <source>Invalid randn format</source>
            <translation>randn 格式无效</translation>
        </message>
        <message>
            <source>Invalid number of arguments for randn</source>
            <translation>randn 的参数个数无效</translation>
        </message>
        <message>
            <source>Invalid dimensions: %1</source>
            <translation>维度无效: %1</translation>
        </message>
    </context>
    <context>
        <name>RandomBuiltins</name>
        <message>
            <source>范围参数必须是数值</source>
            <translation>范围参数必须是数值</translation>
        </message>
        <message>
            <source>范围参数格式应为max或[min, max]</source>
            <translation>范围参数格式应为max或[min, max]</translation>
        </message>
        <message>
            <source>最大值必须是整数</source>
            <translation>最大值必须是整数</translation>
        </message>
        <message>
            <source>范围参数必须是整数</source>
            <translation>范围参数必须是整数</translation>
        </message>
        <message>
            <source>最小值不能大于最大值</source>
            <translation>最小值不能大于最大值</translation>
        </message>
        <message>
            <source>%1函数需要3个参数: %1(m,n,density)</source>
            <translation>%1函数需要3个参数: %1(m,n,density)</translation>
        </message>
        <message>
            <source>%1参数必须是数值</source>
            <translation>%1参数必须是数值</translation>
        </message>
        <message>
            <source>矩阵维度必须为正数</source>
            <translation>矩阵维度必须为正数</translation>
        </message>
        <message>
            <source>密度必须在[0,1]范围内</source>
            <translation>密度必须在[0,1]范围内</translation>
        </message>
        <message>
            <source>randi函数至少需要1个参数</source>
            <translation>randi函数至少需要1个参数</translation>
        </message>
        <message>
            <source>尺寸参数%1</source>
            <translation>尺寸参数%1</translation>
        </message>
        <message>
            <source>randperm函数需要1-2个参数</source>
            <translation>randperm函数需要1-2个参数</translation>
        </message>
        <message>
            <source>n必须是正整数</source>
            <translation>n必须是正整数</translation>
        </message>
        <message>
            <source>k必须是正整数且不超过n</source>
            <translation>k必须是正整数且不超过n</translation>
        </message>
        <message>
            <source>Sprandn计算错误: %1</source>
            <translation>Sprandn计算错误: %1</translation>
        </message>
        <message>
            <source>Sprand计算错误: %1</source>
            <translation>Sprand计算错误: %1</translation>
        </message>
        <message>
            <source>随机整数生成错误: %1</source>
            <translation>随机整数生成错误: %1</translation>
        </message>
        <message>
            <source>随机排列生成错误: %1</source>
            <translation>随机排列生成错误: %1</translation>
        </message>
    </context>
    <context>
        <name>RandomSparseCommand</name>
        <message>
            <source>正态分布随机稀疏矩阵</source>
            <translation>正态分布随机稀疏矩阵</translation>
        </message>
        <message>
            <source>均匀分布随机稀疏矩阵</source>
            <translation>均匀分布随机稀疏矩阵</translation>
        </message>
        <message>
            <source>用法:
  sprandn(m,n,density)  - 创建m×n正态分布随机稀疏矩阵
参数:
  m, n      - 矩阵维度
  density   - 非零元素密度，范围[0, 1]
  元素服从标准正态分布N(0,1)
示例:
  R = sprandn(5,5,0.3)  % 5×5矩阵，30%非零元素</source>
            <translation>用法:
  sprandn(m,n,density)  - 创建m×n正态分布随机稀疏矩阵
参数:
  m, n      - 矩阵维度
  density   - 非零元素密度，范围[0, 1]
  元素服从标准正态分布N(0,1)
示例:
  R = sprandn(5,5,0.3)  % 5×5矩阵，30%非零元素</translation>
        </message>
        <message>
            <source>用法:
  sprand(m,n,density)  - 创建m×n随机稀疏矩阵
参数:
  m, n      - 矩阵维度
  density   - 非零元素密度，范围[0, 1]
示例:
  R = sprand(5,5,0.3)  % 5×5矩阵，30%非零元素</source>
            <translation>用法:
  sprand(m,n,density)  - 创建m×n随机稀疏矩阵
参数:
  m, n      - 矩阵维度
  density   - 非零元素密度，范围[0, 1]
示例:
  R = sprand(5,5,0.3)  % 5×5矩阵，30%非零元素</translation>
        </message>
        <message>
            <source>参数错误：需要3个参数 (m, n, density)</source>
            <translation>参数错误：需要3个参数 (m, n, density)</translation>
        </message>
        <message>
            <source>密度必须在[0, 1]范围内</source>
            <translation>密度必须在[0, 1]范围内</translation>
        </message>
        <message>
            <source>正态随机稀疏矩阵</source>
            <translation>正态随机稀疏矩阵</translation>
        </message>
        <message>
            <source>随机稀疏矩阵</source>
            <translation>随机稀疏矩阵</translation>
        </message>
    </context>
    <context>
        <name>RangeBuiltins</name>
        <message>
            <source>logspace函数需要2或3个参数</source>
            <translation>logspace函数需要2或3个参数</translation>
        </message>
        <message>
            <source>logspace函数参数错误</source>
            <translation>logspace函数参数错误</translation>
        </message>
        <message>
            <source>cat函数需要至少3个参数</source>
            <translation>cat函数需要至少3个参数</translation>
        </message>
        <message>
            <source>cat函数的第一个参数必须是1或2</source>
            <translation>cat函数的第一个参数必须是1或2</translation>
        </message>
        <message>
            <source>冒号操作符需要2-3个参数: start:end 或 start:step:end</source>
            <translation>冒号操作符需要2-3个参数: start:end 或 start:step:end</translation>
        </message>
        <message>
            <source>起始值必须是数值</source>
            <translation>起始值必须是数值</translation>
        </message>
        <message>
            <source>步长必须是数值</source>
            <translation>步长必须是数值</translation>
        </message>
        <message>
            <source>结束值必须是数值</source>
            <translation>结束值必须是数值</translation>
        </message>
        <message>
            <source>步长不能为零</source>
            <translation>步长不能为零</translation>
        </message>
        <message>
            <source>meshgrid函数需要2个参数: meshgrid(x, y)</source>
            <translation>meshgrid函数需要2个参数: meshgrid(x, y)</translation>
        </message>
        <message>
            <source>x必须是向量</source>
            <translation>x必须是向量</translation>
        </message>
        <message>
            <source>y必须是向量</source>
            <translation>y必须是向量</translation>
        </message>
        <message>
            <source>kron函数需要2个参数</source>
            <translation>kron函数需要2个参数</translation>
        </message>
        <message>
            <source>kron函数需要数值参数</source>
            <translation>kron函数需要数值参数</translation>
        </message>
        <message>
            <source>vertcat函数需要至少2个参数</source>
            <translation>vertcat函数需要至少2个参数</translation>
        </message>
        <message>
            <source>horzcat函数需要至少2个参数</source>
            <translation>horzcat函数需要至少2个参数</translation>
        </message>
        <message>
            <source>vertcat函数需要数值参数</source>
            <translation>vertcat函数需要数值参数</translation>
        </message>
        <message>
            <source>horzcat函数需要数值参数</source>
            <translation>horzcat函数需要数值参数</translation>
        </message>
        <message>
            <source>Vertcat计算错误: %1</source>
            <translation>Vertcat计算错误: %1</translation>
        </message>
        <message>
            <source>Horzcat计算错误: %1</source>
            <translation>Horzcat计算错误: %1</translation>
        </message>
        <message>
            <source>meshgrid计算错误: %1</source>
            <translation>meshgrid计算错误: %1</translation>
        </message>
        <message>
            <source>kron计算错误: %1</source>
            <translation>kron计算错误: %1</translation>
        </message>
        <message>
            <source>文本连接的参数必须是文本或字符编码</source>
            <translation>文本连接的参数必须是文本或字符编码</translation>
        </message>
        <message>
            <source>文本只能与单行的字符编码连接</source>
            <translation>文本只能与单行的字符编码连接</translation>
        </message>
        <message>
            <source>字符编码必须是0到65535的整数</source>
            <translation>字符编码必须是0到65535的整数</translation>
        </message>
        <message>
            <source>vertcat不能把多行文本叠成字符矩阵</source>
            <translation>vertcat不能把多行文本叠成字符矩阵</translation>
        </message>
    </context>
    <context>
        <name>RangeCommand</name>
        <message>
            <source>参数错误</source>
            <translation>参数错误</translation>
        </message>
        <message>
            <source>维度参数必须为正整数</source>
            <translation>维度参数必须为正整数</translation>
        </message>
        <message>
            <source>range错误: %1</source>
            <translation>range错误: %1</translation>
        </message>
    </context>
    <context>
        <name>RankCommand</name>
        <message>
            <source>Compute matrix rank</source>
            <translation>计算矩阵的秩</translation>
        </message>
        <message>
            <source>Usage: rank [matrix] - Compute matrix rank</source>
            <translation>用法: rank [矩阵] - 计算矩阵的秩</translation>
        </message>
        <message>
            <source>Rank computation failed: %1</source>
            <translation>秩计算失败: %1</translation>
        </message>
    </context>
    <context>
        <name>RdivideCommand</name>
        <message>
            <source>Element-wise right division (./)</source>
            <translation>逐元素右除 (./)</translation>
        </message>
        <message>
            <source>Usage: rdivide(A, B) or A ./ B - Element-wise right division</source>
            <translation>用法: rdivide(A, B) 或 A ./ B - 逐元素右除</translation>
        </message>
        <message>
            <source>Matrix dimensions must match for element-wise division</source>
            <translation>逐元素除法的矩阵维度必须一致</translation>
        </message>
    </context>
    <context>
        <name>RealCommand</name>
        <message>
            <source>Extract real part of complex number</source>
            <translation>提取复数的实部</translation>
        </message>
        <message>
            <source>Usage: real [complex_number] - Extract real part</source>
            <translation>用法: real [复数] - 提取实部</translation>
        </message>
        <message>
            <source>Real part extraction failed: %1</source>
            <translation>提取实部失败: %1</translation>
        </message>
    </context>
    <context>
        <name>ReductionBuiltins</name>
        <message>
            <source>%1函数需要1或2个参数: %1(A, [dim])</source>
            <translation>%1函数需要1或2个参数: %1(A, [dim])</translation>
        </message>
        <message>
            <source>%1维度参数必须是数值</source>
            <translation>%1维度参数必须是数值</translation>
        </message>
        <message>
            <source>%1输入必须是数值或矩阵</source>
            <translation>%1输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1计算错误: %2</translation>
        </message>
        <message>
            <source>%1权重参数必须是0、1或非负权重向量</source>
            <translation>%1权重参数必须是0、1或非负权重向量</translation>
        </message>
        <message>
            <source>sum函数需要1或2个参数: sum(A, [dim])，但收到了%1个参数</source>
            <translation>sum函数需要1或2个参数: sum(A, [dim])，但收到了%1个参数</translation>
        </message>
        <message>
            <source>mode函数需要1-2个参数</source>
            <translation>mode函数需要1-2个参数</translation>
        </message>
        <message>
            <source>mode输入必须是数值或矩阵</source>
            <translation>mode输入必须是数值或矩阵</translation>
        </message>
        <message>
            <source>维度必须是1或2</source>
            <translation>维度必须是1或2</translation>
        </message>
        <message>
            <source>mode计算错误: %1</source>
            <translation>mode计算错误: %1</translation>
        </message>
        <message>
            <source>all函数需要1或2个参数</source>
            <translation>all函数需要1或2个参数</translation>
        </message>
        <message>
            <source>any函数需要1或2个参数</source>
            <translation>any函数需要1或2个参数</translation>
        </message>
        <message>
            <source>all函数需要矩阵参数</source>
            <translation>all函数需要矩阵参数</translation>
        </message>
        <message>
            <source>any函数需要矩阵参数</source>
            <translation>any函数需要矩阵参数</translation>
        </message>
        <message>
            <source>all函数的维度参数必须是1或2</source>
            <translation>all函数的维度参数必须是1或2</translation>
        </message>
        <message>
            <source>any函数的维度参数必须是1或2</source>
            <translation>any函数的维度参数必须是1或2</translation>
        </message>
    </context>
    <context>
        <name>RepmatCommand</name>
        <message>
            <source>Replicate matrix</source>
            <translation>复制平铺矩阵</translation>
        </message>
        <message>
            <source>Usage: repmat [matrix] [m] [n] - Replicate matrix m×n times</source>
            <translation>用法: repmat [矩阵] [m] [n] - 将矩阵平铺 m×n 次</translation>
        </message>
        <message>
            <source>Repeat factors must be positive integers</source>
            <translation>重复次数必须是正整数</translation>
        </message>
    </context>
    <context>
        <name>ReshapeCommand</name>
        <message>
            <source>Reshape matrix</source>
            <translation>重塑矩阵</translation>
        </message>
        <message>
            <source>Usage: reshape [matrix] [rows] [cols] - Reshape matrix to new dimensions</source>
            <translation>用法: reshape [矩阵] [行数] [列数] - 将矩阵重塑为新维度</translation>
        </message>
        <message>
            <source>Reshape failed: %1</source>
            <translation>重塑失败: %1</translation>
        </message>
        <message>
            <source>New dimensions must be positive integers</source>
            <translation>新维度必须是正整数</translation>
        </message>
        <message>
            <source>New dimensions must preserve total number of elements</source>
            <translation>新维度必须保持元素总数不变</translation>
        </message>
    </context>
    <context>
        <name>ResidueBuiltins</name>
        <message>
            <source>residue函数需要2个参数</source>
            <translation>residue函数需要2个参数</translation>
        </message>
        <message>
            <source>residue函数的分子系数必须是向量</source>
            <translation>residue函数的分子系数必须是向量</translation>
        </message>
        <message>
            <source>residue函数的分母系数必须是向量</source>
            <translation>residue函数的分母系数必须是向量</translation>
        </message>
        <message>
            <source>分母多项式不能为零</source>
            <translation>分母多项式不能为零</translation>
        </message>
        <message>
            <source>分母多项式根计算失败</source>
            <translation>分母多项式根计算失败</translation>
        </message>
        <message>
            <source>residue求解失败，无法找到合适的采样点</source>
            <translation>residue求解失败，无法找到合适的采样点</translation>
        </message>
    </context>
    <context>
        <name>ResultPrinter</name>
        <message>
            <source>多输出赋值</source>
            <translation>多输出赋值</translation>
        </message>
        <message>
            <source>%1 = &lt;矩阵&gt;</source>
            <translation>%1 = &lt;矩阵&gt;</translation>
        </message>
        <message>
            <source>上次计算结果</source>
            <translation>上次计算结果</translation>
        </message>
        <message>
            <source>[调试] 警告: 工作区指针为空，无法保存ans变量</source>
            <translation>[调试] 警告: 工作区指针为空，无法保存ans变量</translation>
        </message>
        <message>
            <source>变量赋值</source>
            <translation>变量赋值</translation>
        </message>
        <message>
            <source>"%1..." (%2 characters, the first %3 shown)</source>
            <translation>"%1..."（共 %2 个字符，显示前 %3 个）</translation>
        </message>
    </context>
    <context>
        <name>RightDivisionCommand</name>
        <message>
            <source>右除法（矩阵右除）</source>
            <translation>右除法（矩阵右除）</translation>
        </message>
        <message>
            <source>用法: / [A] [B] - 矩阵右除 A/B = A * inv(B)
示例: / A B  等价于 MATLAB 的 A / B</source>
            <translation>用法: / [A] [B] - 矩阵右除 A/B = A * inv(B)
示例: / A B  等价于 MATLAB 的 A / B</translation>
        </message>
        <message>
            <source>矩阵B是奇异的，无法求逆</source>
            <translation>矩阵B是奇异的，无法求逆</translation>
        </message>
        <message>
            <source>右除失败: %1</source>
            <translation>右除失败: %1</translation>
        </message>
    </context>
    <context>
        <name>RootsCommand</name>
        <message>
            <source>多项式求根</source>
            <translation>多项式求根</translation>
        </message>
        <message>
            <source>用法: roots(p)
  p: 多项式系数向量 (降幂)</source>
            <translation>用法: roots(p)
  p: 多项式系数向量 (降幂)</translation>
        </message>
        <message>
            <source>roots 执行失败: %1</source>
            <translation>roots 执行失败: %1</translation>
        </message>
        <message>
            <source>多项式系数不能为空</source>
            <translation>多项式系数不能为空</translation>
        </message>
        <message>
            <source>常数多项式没有有限根</source>
            <translation>常数多项式没有有限根</translation>
        </message>
        <message>
            <source>特征值分解失败，无法求根</source>
            <translation>特征值分解失败，无法求根</translation>
        </message>
    </context>
    <context>
        <name>Rot90Command</name>
        <message>
            <source>Rotate matrix 90 degrees counterclockwise</source>
            <translation>将矩阵逆时针旋转 90 度</translation>
        </message>
        <message>
            <source>Usage: rot90 [matrix] [k] - Rotate matrix k*90 degrees counterclockwise</source>
            <translation>用法: rot90 [矩阵] [k] - 将矩阵逆时针旋转 k*90 度</translation>
        </message>
    </context>
    <context>
        <name>RrefCommand</name>
        <message>
            <source>行最简阶梯形</source>
            <translation>行最简阶梯形</translation>
        </message>
        <message>
            <source>用法: rref(A)
  返回行最简阶梯形形式</source>
            <translation>用法: rref(A)
  返回行最简阶梯形形式</translation>
        </message>
        <message>
            <source>rref 失败: %1</source>
            <translation>rref 失败: %1</translation>
        </message>
    </context>
    <context>
        <name>Rsf2csfCommand</name>
        <message>
            <source>复Schur形式</source>
            <translation>复Schur形式</translation>
        </message>
        <message>
            <source>用法: rsf2csf(T)
  返回复Schur形式</source>
            <translation>用法: rsf2csf(T)
  返回复Schur形式</translation>
        </message>
        <message>
            <source>实Schur到复Schur</source>
            <translation>实Schur到复Schur</translation>
        </message>
        <message>
            <source>用法: rsf2csf(T)
  返回复Schur形式的实部，虚部存为 rsf2csf_imag</source>
            <translation>用法: rsf2csf(T)
  返回复Schur形式的实部，虚部存为 rsf2csf_imag</translation>
        </message>
        <message>
            <source>rsf2csf 失败: %1</source>
            <translation>rsf2csf 失败: %1</translation>
        </message>
        <message>
            <source>输入必须是方阵</source>
            <translation>输入必须是方阵</translation>
        </message>
        <message>
            <source>特征值计算失败</source>
            <translation>特征值计算失败</translation>
        </message>
        <message>
            <source>复Schur形式虚部</source>
            <translation>复Schur形式虚部</translation>
        </message>
        <message>
            <source>提示: 虚部矩阵已存为 rsf2csf_imag</source>
            <translation>提示: 虚部矩阵已存为 rsf2csf_imag</translation>
        </message>
    </context>
    <context>
        <name>SafeFileReader</name>
        <message>
            <source>Cannot read %1: it does not exist</source>
            <translation>无法读取 %1：它不存在</translation>
        </message>
        <message>
            <source>Cannot read %1: it is a folder, not a file</source>
            <translation>无法读取 %1：它是文件夹，不是文件</translation>
        </message>
        <message>
            <source>Cannot read %1: it is a device, not a file</source>
            <translation>无法读取 %1：它是设备，不是文件</translation>
        </message>
        <message>
            <source>Cannot read %1: it is a FIFO (named pipe), not a file</source>
            <translation>无法读取 %1：它是 FIFO（命名管道），不是文件</translation>
        </message>
        <message>
            <source>Cannot read %1: it is a socket, not a file</source>
            <translation>无法读取 %1：它是套接字，不是文件</translation>
        </message>
        <message>
            <source>Cannot open %1 (%2)</source>
            <translation>无法打开 %1 (%2)</translation>
        </message>
        <message>
            <source>Cannot read %1: its %2 MB need more memory than is available (%3 MB)</source>
            <translation>无法读取 %1：它的 %2 MB 所需内存超过可用内存 (%3 MB)</translation>
        </message>
        <message>
            <source>Cannot read %1: it is not a text file</source>
            <translation>无法读取 %1：它不是文本文件</translation>
        </message>
        <message>
            <source>Cannot read %1 (%2)</source>
            <translation>无法读取 %1 (%2)</translation>
        </message>
        <message>
            <source>Cannot read %1: not enough memory</source>
            <translation>无法读取 %1：内存不足</translation>
        </message>
        <message>
            <source>Reading %1 was interrupted</source>
            <translation>读取 %1 已被中断</translation>
        </message>
        <message>
            <source>Cannot read %1: it is larger than the %2 MB this reader takes</source>
            <translation>无法读取 %1：它大于此读取方式可接受的 %2 MB</translation>
        </message>
    </context>
    <context>
        <name>SaveCommand</name>
        <message>
            <source>保存数据到文件</source>
            <translation>保存数据到文件</translation>
        </message>
        <message>
            <source>save filename [matrix_data] - 保存数据到文件</source>
            <translation>save filename [matrix_data] - 保存数据到文件</translation>
        </message>
        <message>
            <source>save 需要文件名和数据参数</source>
            <translation>save 需要文件名和数据参数</translation>
        </message>
        <message>
            <source>用法: save filename [matrix_data]</source>
            <translation>用法: save filename [matrix_data]</translation>
        </message>
        <message>
            <source>注意: MAT文件格式暂未支持，建议使用CSV格式</source>
            <translation>注意: MAT文件格式暂未支持，建议使用CSV格式</translation>
        </message>
        <message>
            <source>数据已保存到文件: %1</source>
            <translation>数据已保存到文件: %1</translation>
        </message>
        <message>
            <source>保存文件失败: %1</source>
            <translation>保存文件失败: %1</translation>
        </message>
        <message>
            <source>无法解析矩阵数据: %1</source>
            <translation>无法解析矩阵数据: %1</translation>
        </message>
    </context>
    <context>
        <name>ScalarOptimBuiltins</name>
        <message>
            <source>初始猜测必须是标量或包含两个元素的向量</source>
            <translation>初始猜测必须是标量或包含两个元素的向量</translation>
        </message>
        <message>
            <source>fzero函数需要至少2个参数: fzero(fun, x0)</source>
            <translation>fzero函数需要至少2个参数: fzero(fun, x0)</translation>
        </message>
        <message>
            <source>fminbnd函数需要至少3个参数: fminbnd(fun, x1, x2)</source>
            <translation>fminbnd函数需要至少3个参数: fminbnd(fun, x1, x2)</translation>
        </message>
        <message>
            <source>x1必须是标量</source>
            <translation>x1必须是标量</translation>
        </message>
        <message>
            <source>x2必须是标量</source>
            <translation>x2必须是标量</translation>
        </message>
        <message>
            <source>x1必须小于x2</source>
            <translation>x1必须小于x2</translation>
        </message>
    </context>
    <context>
        <name>ScalarTruth</name>
        <message>
            <source>Operands to the || and &amp;&amp; operators must be convertible to logical scalar values.</source>
            <translation>|| 和 &amp;&amp; 运算符的操作数必须能转换为逻辑标量值。</translation>
        </message>
        <message>
            <source>NaN's cannot be converted to logicals.</source>
            <translation>NaN 无法转换为逻辑值。</translation>
        </message>
    </context>
    <context>
        <name>SchurCommand</name>
        <message>
            <source>用法: schur(A)
  返回: 上三角(准三角)矩阵 T；[U, T] = schur(A) 同时给出正交矩阵 U</source>
            <translation>用法: schur(A)
  返回: 上三角(准三角)矩阵 T；[U, T] = schur(A) 同时给出正交矩阵 U</translation>
        </message>
        <message>
            <source>Schur分解</source>
            <translation>Schur分解</translation>
        </message>
        <message>
            <source>用法: schur(A)
  返回: 上三角(准三角)矩阵 T，正交矩阵保存为 schur_U</source>
            <translation>用法: schur(A)
  返回: 上三角(准三角)矩阵 T，正交矩阵保存为 schur_U</translation>
        </message>
        <message>
            <source>schur 计算失败: %1</source>
            <translation>schur 计算失败: %1</translation>
        </message>
        <message>
            <source>输入必须是方阵</source>
            <translation>输入必须是方阵</translation>
        </message>
        <message>
            <source>Schur分解的正交矩阵</source>
            <translation>Schur分解的正交矩阵</translation>
        </message>
        <message>
            <source>提示: 正交矩阵已保存为 schur_U</source>
            <translation>提示: 正交矩阵已保存为 schur_U</translation>
        </message>
    </context>
    <context>
        <name>SearchBuiltins</name>
        <message>
            <source>find的第二个参数必须是正整数</source>
            <translation>find的第二个参数必须是正整数</translation>
        </message>
        <message>
            <source>find的方向参数必须是'first'或'last'</source>
            <translation>find的方向参数必须是'first'或'last'</translation>
        </message>
        <message>
            <source>find函数需要1-3个参数</source>
            <translation>find函数需要1-3个参数</translation>
        </message>
        <message>
            <source>nnz函数需要1个参数</source>
            <translation>nnz函数需要1个参数</translation>
        </message>
        <message>
            <source>nonzeros函数需要1个参数</source>
            <translation>nonzeros函数需要1个参数</translation>
        </message>
        <message>
            <source>nonzeros函数只支持数值和矩阵</source>
            <translation>nonzeros函数只支持数值和矩阵</translation>
        </message>
    </context>
    <context>
        <name>SetBuiltins</name>
        <message>
            <source>unique函数只支持数值和字符串</source>
            <translation>unique函数只支持数值和字符串</translation>
        </message>
        <message>
            <source>uniquetol函数需要1或2个参数</source>
            <translation>uniquetol函数需要1或2个参数</translation>
        </message>
        <message>
            <source>容差必须是非负数</source>
            <translation>容差必须是非负数</translation>
        </message>
        <message>
            <source>uniquetol仅支持数值输入</source>
            <translation>uniquetol仅支持数值输入</translation>
        </message>
        <message>
            <source>intersect函数需要2个参数: intersect(A, B)</source>
            <translation>intersect函数需要2个参数: intersect(A, B)</translation>
        </message>
        <message>
            <source>intersect参数解析失败</source>
            <translation>intersect参数解析失败</translation>
        </message>
        <message>
            <source>setxor函数需要2个参数: setxor(A, B)</source>
            <translation>setxor函数需要2个参数: setxor(A, B)</translation>
        </message>
        <message>
            <source>setxor第一个参数必须是数值</source>
            <translation>setxor第一个参数必须是数值</translation>
        </message>
        <message>
            <source>setxor第二个参数必须是数值</source>
            <translation>setxor第二个参数必须是数值</translation>
        </message>
        <message>
            <source>unique函数需要1或2个参数: unique(A) 或 unique(A, 'stable')</source>
            <translation>unique函数需要1或2个参数: unique(A) 或 unique(A, 'stable')</translation>
        </message>
        <message>
            <source>unique的选项必须是'stable'或'sorted'</source>
            <translation>unique的选项必须是'stable'或'sorted'</translation>
        </message>
        <message>
            <source>setdiff函数需要2个参数: setdiff(A, B)</source>
            <translation>setdiff函数需要2个参数: setdiff(A, B)</translation>
        </message>
        <message>
            <source>setdiff第一个参数必须是数值</source>
            <translation>setdiff第一个参数必须是数值</translation>
        </message>
        <message>
            <source>setdiff第二个参数必须是数值</source>
            <translation>setdiff第二个参数必须是数值</translation>
        </message>
        <message>
            <source>union函数需要2个参数: union(A, B)</source>
            <translation>union函数需要2个参数: union(A, B)</translation>
        </message>
        <message>
            <source>union第一个参数必须是数值</source>
            <translation>union第一个参数必须是数值</translation>
        </message>
        <message>
            <source>union第二个参数必须是数值</source>
            <translation>union第二个参数必须是数值</translation>
        </message>
    </context>
    <context>
        <name>SetdiffCommand</name>
        <message>
            <source>集合差集</source>
            <translation>集合差集</translation>
        </message>
        <message>
            <source>用法: setdiff(A, B)
  A, B: 输入矩阵
  返回: A中不在B中的元素（排序去重，列向量）</source>
            <translation>用法: setdiff(A, B)
  A, B: 输入矩阵
  返回: A中不在B中的元素（排序去重，列向量）</translation>
        </message>
        <message>
            <source>差集</source>
            <translation>差集</translation>
        </message>
    </context>
    <context>
        <name>ShiftdimCommand</name>
        <message>
            <source>维度移位</source>
            <translation>维度移位</translation>
        </message>
        <message>
            <source>shiftdim A [shift] - 维度移位</source>
            <translation>shiftdim A [shift] - 维度移位</translation>
        </message>
        <message>
            <source>shiftdim 需要数组参数</source>
            <translation>shiftdim 需要数组参数</translation>
        </message>
        <message>
            <source>无法解析输入数组</source>
            <translation>无法解析输入数组</translation>
        </message>
        <message>
            <source>移位数量必须是整数</source>
            <translation>移位数量必须是整数</translation>
        </message>
        <message>
            <source>当前仅支持非负移位</source>
            <translation>当前仅支持非负移位</translation>
        </message>
    </context>
    <context>
        <name>SignalCommandTexts</name>
        <message>
            <source>快速傅里叶变换</source>
            <translation>快速傅里叶变换</translation>
        </message>
        <message>
            <source>fft(x [, n] [, dim]) - 快速傅里叶变换
示例: fft([1,2,3,4])
      fft(x, 8)</source>
            <translation>fft(x [, n] [, dim]) - 快速傅里叶变换
示例: fft([1,2,3,4])
      fft(x, 8)</translation>
        </message>
        <message>
            <source>逆快速傅里叶变换</source>
            <translation>逆快速傅里叶变换</translation>
        </message>
        <message>
            <source>ifft(X [, n] [, dim]) - 逆快速傅里叶变换
示例: ifft([1,2,3,4])</source>
            <translation>ifft(X [, n] [, dim]) - 逆快速傅里叶变换
示例: ifft([1,2,3,4])</translation>
        </message>
        <message>
            <source>二维快速傅里叶变换</source>
            <translation>二维快速傅里叶变换</translation>
        </message>
        <message>
            <source>fft2(A) - 二维快速傅里叶变换
示例: fft2([1 2; 3 4])</source>
            <translation>fft2(A) - 二维快速傅里叶变换
示例: fft2([1 2; 3 4])</translation>
        </message>
        <message>
            <source>二维逆快速傅里叶变换</source>
            <translation>二维逆快速傅里叶变换</translation>
        </message>
        <message>
            <source>ifft2(X) - 二维逆快速傅里叶变换
示例: ifft2(X)</source>
            <translation>ifft2(X) - 二维逆快速傅里叶变换
示例: ifft2(X)</translation>
        </message>
        <message>
            <source>频谱中心化</source>
            <translation>频谱中心化</translation>
        </message>
        <message>
            <source>fftshift(x [, dim]) - 零频率分量移至频谱中心
示例: fftshift([1,2,3,4,5])</source>
            <translation>fftshift(x [, dim]) - 零频率分量移至频谱中心
示例: fftshift([1,2,3,4,5])</translation>
        </message>
        <message>
            <source>频谱逆中心化</source>
            <translation>频谱逆中心化</translation>
        </message>
        <message>
            <source>ifftshift(x [, dim]) - fftshift的逆操作
示例: ifftshift([4,5,1,2,3])</source>
            <translation>ifftshift(x [, dim]) - fftshift的逆操作
示例: ifftshift([4,5,1,2,3])</translation>
        </message>
        <message>
            <source>Butterworth滤波器设计</source>
            <translation>Butterworth滤波器设计</translation>
        </message>
        <message>
            <source>butter(n, Wn [, type] [, 's']) - Butterworth滤波器设计
  type: low, high, bandpass, stop
  结果: ans 保存分子系数 b，变量 a 保存分母系数
示例: butter(5, 0.3)
      butter 3 0.5 high</source>
            <translation>butter(n, Wn [, type] [, 's']) - Butterworth滤波器设计
  type: low, high, bandpass, stop
  结果: ans 保存分子系数 b，变量 a 保存分母系数
示例: butter(5, 0.3)
      butter 3 0.5 high</translation>
        </message>
        <message>
            <source>Chebyshev I型滤波器</source>
            <translation>Chebyshev I型滤波器</translation>
        </message>
        <message>
            <source>cheby1(n, Rp, Wn [, type] [, 's']) - Chebyshev I型滤波器
示例: cheby1(4, 1, 0.3)</source>
            <translation>cheby1(n, Rp, Wn [, type] [, 's']) - Chebyshev I型滤波器
示例: cheby1(4, 1, 0.3)</translation>
        </message>
        <message>
            <source>Chebyshev II型滤波器</source>
            <translation>Chebyshev II型滤波器</translation>
        </message>
        <message>
            <source>用法: cheby2(n, Rs, Wn [, type] [, 's'])</source>
            <translation>用法: cheby2(n, Rs, Wn [, type] [, 's'])</translation>
        </message>
        <message>
            <source>椭圆滤波器</source>
            <translation>椭圆滤波器</translation>
        </message>
        <message>
            <source>ellip(n, Rp, Rs, Wn [, type] [, 's']) - 椭圆滤波器
示例: ellip(4, 1, 40, 0.3)</source>
            <translation>ellip(n, Rp, Rs, Wn [, type] [, 's']) - 椭圆滤波器
示例: ellip(4, 1, 40, 0.3)</translation>
        </message>
        <message>
            <source>频率响应</source>
            <translation>频率响应</translation>
        </message>
        <message>
            <source>freqz(b [, a] [, n]) - 计算频率响应
  结果: ans 保存响应 h，变量 w 保存频率</source>
            <translation>freqz(b [, a] [, n]) - 计算频率响应
  结果: ans 保存响应 h，变量 w 保存频率</translation>
        </message>
        <message>
            <source>Bessel滤波器</source>
            <translation>Bessel滤波器</translation>
        </message>
        <message>
            <source>用法: besself(n, Wo [, type])</source>
            <translation>用法: besself(n, Wo [, type])</translation>
        </message>
        <message>
            <source>汉明窗</source>
            <translation>汉明窗</translation>
        </message>
        <message>
            <source>hamming(n) - 生成汉明窗
示例: hamming(64)</source>
            <translation>hamming(n) - 生成汉明窗
示例: hamming(64)</translation>
        </message>
        <message>
            <source>汉宁窗</source>
            <translation>汉宁窗</translation>
        </message>
        <message>
            <source>hanning(n) - 生成汉宁窗
示例: hanning(64)</source>
            <translation>hanning(n) - 生成汉宁窗
示例: hanning(64)</translation>
        </message>
        <message>
            <source>矩形窗</source>
            <translation>矩形窗</translation>
        </message>
        <message>
            <source>rectwin(n) - 生成矩形窗
示例: rectwin(8)</source>
            <translation>rectwin(n) - 生成矩形窗
示例: rectwin(8)</translation>
        </message>
        <message>
            <source>Blackman窗</source>
            <translation>Blackman窗</translation>
        </message>
        <message>
            <source>blackman(n) - 生成Blackman窗
示例: blackman(64)</source>
            <translation>blackman(n) - 生成Blackman窗
示例: blackman(64)</translation>
        </message>
        <message>
            <source>Bartlett窗</source>
            <translation>Bartlett窗</translation>
        </message>
        <message>
            <source>bartlett(length) - 生成 Bartlett 窗
示例: bartlett(128)</source>
            <translation>bartlett(length) - 生成 Bartlett 窗
示例: bartlett(128)</translation>
        </message>
        <message>
            <source>Kaiser窗</source>
            <translation>Kaiser窗</translation>
        </message>
        <message>
            <source>kaiser(length [, beta]) - 生成 Kaiser 窗
  beta 默认 0.5
示例: kaiser(128, 8.6)</source>
            <translation>kaiser(length [, beta]) - 生成 Kaiser 窗
  beta 默认 0.5
示例: kaiser(128, 8.6)</translation>
        </message>
        <message>
            <source>Welch功率谱密度估计</source>
            <translation>Welch功率谱密度估计</translation>
        </message>
        <message>
            <source>pwelch(x) - Welch功率谱密度估计
示例: pwelch([1,2,3,4,5])</source>
            <translation>pwelch(x) - Welch功率谱密度估计
示例: pwelch([1,2,3,4,5])</translation>
        </message>
        <message>
            <source>周期图</source>
            <translation>周期图</translation>
        </message>
        <message>
            <source>periodogram(x [, window] [, nfft] [, fs]) - 周期图功率谱估计
  结果: ans 保存功率谱，变量 w（或给出 fs 时 f）保存频率</source>
            <translation>periodogram(x [, window] [, nfft] [, fs]) - 周期图功率谱估计
  结果: ans 保存功率谱，变量 w（或给出 fs 时 f）保存频率</translation>
        </message>
        <message>
            <source>谱图</source>
            <translation>谱图</translation>
        </message>
        <message>
            <source>spectrogram(x [, window] [, noverlap] [, nfft]) - 短时傅里叶变换</source>
            <translation>spectrogram(x [, window] [, noverlap] [, nfft]) - 短时傅里叶变换</translation>
        </message>
        <message>
            <source>数字滤波</source>
            <translation>数字滤波</translation>
        </message>
        <message>
            <source>filter(b, a, x) - 数字滤波
示例: filter([0.1,0.2], [1,-0.8], [1,2,3,4,5])</source>
            <translation>filter(b, a, x) - 数字滤波
示例: filter([0.1,0.2], [1,-0.8], [1,2,3,4,5])</translation>
        </message>
        <message>
            <source>二维滤波</source>
            <translation>二维滤波</translation>
        </message>
        <message>
            <source>filter2(h, x [, shape]) - 二维相关滤波
示例: filter2([1 0 -1; 2 0 -2; 1 0 -1], magic(5), 'same')</source>
            <translation>filter2(h, x [, shape]) - 二维相关滤波
示例: filter2([1 0 -1; 2 0 -2; 1 0 -1], magic(5), 'same')</translation>
        </message>
        <message>
            <source>零相位滤波</source>
            <translation>零相位滤波</translation>
        </message>
        <message>
            <source>filtfilt(b, a, x) - 零相位数字滤波</source>
            <translation>filtfilt(b, a, x) - 零相位数字滤波</translation>
        </message>
        <message>
            <source>一维中值滤波</source>
            <translation>一维中值滤波</translation>
        </message>
        <message>
            <source>medfilt1(x [, n]) - 一维中值滤波
示例: medfilt1([1,4,2,5,3], 3)</source>
            <translation>medfilt1(x [, n]) - 一维中值滤波
示例: medfilt1([1,4,2,5,3], 3)</translation>
        </message>
        <message>
            <source>二维中值滤波</source>
            <translation>二维中值滤波</translation>
        </message>
        <message>
            <source>medfilt2(A [, [m n]] [, padopt]) - 二维中值滤波
示例: medfilt2(magic(5), [3 3], 'symmetric')</source>
            <translation>medfilt2(A [, [m n]] [, padopt]) - 二维中值滤波
示例: medfilt2(magic(5), [3 3], 'symmetric')</translation>
        </message>
        <message>
            <source>二维顺序统计滤波</source>
            <translation>二维顺序统计滤波</translation>
        </message>
        <message>
            <source>ordfilt2(A, order, domain) - 二维顺序统计滤波
示例: ordfilt2(magic(5), 5, ones(3))</source>
            <translation>ordfilt2(A, order, domain) - 二维顺序统计滤波
示例: ordfilt2(magic(5), 5, ones(3))</translation>
        </message>
        <message>
            <source>Savitzky-Golay 平滑滤波</source>
            <translation>Savitzky-Golay 平滑滤波</translation>
        </message>
        <message>
            <source>sgolayfilt(x, order, framelen [, dim]) - Savitzky-Golay 平滑
示例: sgolayfilt([1,2,3,4,5], 2, 5)</source>
            <translation>sgolayfilt(x, order, framelen [, dim]) - Savitzky-Golay 平滑
示例: sgolayfilt([1,2,3,4,5], 2, 5)</translation>
        </message>
        <message>
            <source>二维 Wiener 滤波</source>
            <translation>二维 Wiener 滤波</translation>
        </message>
        <message>
            <source>wiener2(A [, [m n]] [, noise]) - 二维 Wiener 滤波
示例: wiener2(magic(5), [3 3], 0.1)</source>
            <translation>wiener2(A [, [m n]] [, noise]) - 二维 Wiener 滤波
示例: wiener2(magic(5), [3 3], 0.1)</translation>
        </message>
        <message>
            <source>去趋势</source>
            <translation>去趋势</translation>
        </message>
        <message>
            <source>detrend(x [, n | type]) - 去趋势
示例: detrend([1,2,3,4])</source>
            <translation>detrend(x [, n | type]) - 去趋势
示例: detrend([1,2,3,4])</translation>
        </message>
        <message>
            <source>Chirp信号</source>
            <translation>Chirp信号</translation>
        </message>
        <message>
            <source>chirp(t [, f0] [, t1] [, f1] [, method] [, phi]) - 生成Chirp信号
示例: chirp(0:0.001:1, 0, 1, 100)</source>
            <translation>chirp(t [, f0] [, t1] [, f1] [, method] [, phi]) - 生成Chirp信号
示例: chirp(0:0.001:1, 0, 1, 100)</translation>
        </message>
        <message>
            <source>卷积</source>
            <translation>卷积</translation>
        </message>
        <message>
            <source>conv(u, v) - 卷积运算
示例: conv([1 2 3], [1 1])</source>
            <translation>conv(u, v) - 卷积运算
示例: conv([1 2 3], [1 1])</translation>
        </message>
        <message>
            <source>重采样</source>
            <translation>重采样</translation>
        </message>
        <message>
            <source>resample(data, p, q) - 多项式重采样
  data: 信号向量或变量
  p: 上采样因子
  q: 下采样因子
示例: resample([1,2,3,4], 3, 2)</source>
            <translation>resample(data, p, q) - 多项式重采样
  data: 信号向量或变量
  p: 上采样因子
  q: 下采样因子
示例: resample([1,2,3,4], 3, 2)</translation>
        </message>
        <message>
            <source>抽样降速</source>
            <translation>抽样降速</translation>
        </message>
        <message>
            <source>decimate(data, factor [, n] [, 'fir']) - 信号抽取
示例: decimate(x, 4)</source>
            <translation>decimate(data, factor [, n] [, 'fir']) - 信号抽取
示例: decimate(x, 4)</translation>
        </message>
        <message>
            <source>信号包络</source>
            <translation>信号包络</translation>
        </message>
        <message>
            <source>envelope(data [, method] [, window]) - 计算信号包络
  method: 'hilbert'(默认) | 'absolute' | 'rms' | 'peak'
  window: 'rms' 的窗口长度, 'peak' 的峰间最小距离
  结果: ans 保存上包络，变量 lower 保存下包络
示例: envelope(x)
      envelope(x, 'rms', 25)</source>
            <translation>envelope(data [, method] [, window]) - 计算信号包络
  method: 'hilbert'(默认) | 'absolute' | 'rms' | 'peak'
  window: 'rms' 的窗口长度, 'peak' 的峰间最小距离
  结果: ans 保存上包络，变量 lower 保存下包络
示例: envelope(x)
      envelope(x, 'rms', 25)</translation>
        </message>
        <message>
            <source>FIR1 滤波器</source>
            <translation>FIR1 滤波器</translation>
        </message>
        <message>
            <source>用法: fir1(n, Wn [, type] [, window])</source>
            <translation>用法: fir1(n, Wn [, type] [, window])</translation>
        </message>
        <message>
            <source>FIR2 滤波器</source>
            <translation>FIR2 滤波器</translation>
        </message>
        <message>
            <source>用法: fir2(n, F, A [, window])</source>
            <translation>用法: fir2(n, F, A [, window])</translation>
        </message>
        <message>
            <source>Hilbert变换</source>
            <translation>Hilbert变换</translation>
        </message>
        <message>
            <source>hilbert(x) - 解析信号（Hilbert变换）</source>
            <translation>hilbert(x) - 解析信号（Hilbert变换）</translation>
        </message>
        <message>
            <source>Calculate median value</source>
            <translation>计算中位数</translation>
        </message>
        <message>
            <source>Usage: median(A) or median(A, dim) - Calculate median value</source>
            <translation>用法: median(A) 或 median(A, dim) - 计算中位数</translation>
        </message>
        <message>
            <source>Calculate correlation coefficient matrix</source>
            <translation>计算相关系数矩阵</translation>
        </message>
        <message>
            <source>Usage: corrcoef(A) - Calculate correlation coefficient matrix</source>
            <translation>用法: corrcoef(A) - 计算相关系数矩阵</translation>
        </message>
        <message>
            <source>Calculate covariance matrix</source>
            <translation>计算协方差矩阵</translation>
        </message>
        <message>
            <source>Usage: cov(A) - Calculate covariance matrix</source>
            <translation>用法: cov(A) - 计算协方差矩阵</translation>
        </message>
        <message>
            <source>累积和</source>
            <translation>累积和</translation>
        </message>
        <message>
            <source>用法: cumsum(A) 或 cumsum(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</source>
            <translation>用法: cumsum(A) 或 cumsum(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</translation>
        </message>
        <message>
            <source>累积积</source>
            <translation>累积积</translation>
        </message>
        <message>
            <source>用法: cumprod(A) 或 cumprod(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</source>
            <translation>用法: cumprod(A) 或 cumprod(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</translation>
        </message>
        <message>
            <source>累积最大值</source>
            <translation>累积最大值</translation>
        </message>
        <message>
            <source>用法: cummax(A) 或 cummax(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</source>
            <translation>用法: cummax(A) 或 cummax(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</translation>
        </message>
        <message>
            <source>累积最小值</source>
            <translation>累积最小值</translation>
        </message>
        <message>
            <source>用法: cummin(A) 或 cummin(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</source>
            <translation>用法: cummin(A) 或 cummin(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</translation>
        </message>
        <message>
            <source>移动平均</source>
            <translation>移动平均</translation>
        </message>
        <message>
            <source>用法: movmean(A, k) 或 movmean(A, k, dim)
  A: 输入矩阵
  k: 窗口长度 (正整数)
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</source>
            <translation>用法: movmean(A, k) 或 movmean(A, k, dim)
  A: 输入矩阵
  k: 窗口长度 (正整数)
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</translation>
        </message>
        <message>
            <source>移动求和</source>
            <translation>移动求和</translation>
        </message>
        <message>
            <source>用法: movsum(A, k) 或 movsum(A, k, dim)
  A: 输入矩阵
  k: 窗口长度 (正整数)
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</source>
            <translation>用法: movsum(A, k) 或 movsum(A, k, dim)
  A: 输入矩阵
  k: 窗口长度 (正整数)
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</translation>
        </message>
        <message>
            <source>众数</source>
            <translation>众数</translation>
        </message>
        <message>
            <source>用法: mode(A) 或 mode(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</source>
            <translation>用法: mode(A) 或 mode(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</translation>
        </message>
        <message>
            <source>极差</source>
            <translation>极差</translation>
        </message>
        <message>
            <source>用法: range(A) 或 range(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)
  返回: 最大值 - 最小值</source>
            <translation>用法: range(A) 或 range(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)
  返回: 最大值 - 最小值</translation>
        </message>
        <message>
            <source>2D卷积</source>
            <translation>2D卷积</translation>
        </message>
        <message>
            <source>用法: C = conv2(A, B) 或 C = conv2(A, B, 'shape')
  执行2D卷积运算
  A, B: 输入矩阵
  shape: 'full' (默认), 'same', 'valid'</source>
            <translation>用法: C = conv2(A, B) 或 C = conv2(A, B, 'shape')
  执行2D卷积运算
  A, B: 输入矩阵
  shape: 'full' (默认), 'same', 'valid'</translation>
        </message>
        <message>
            <source>2D互相关</source>
            <translation>2D互相关</translation>
        </message>
        <message>
            <source>用法: C = xcorr2(A, B) 或 C = xcorr2(A)
  执行2D互相关运算</source>
            <translation>用法: C = xcorr2(A, B) 或 C = xcorr2(A)
  执行2D互相关运算</translation>
        </message>
        <message>
            <source>N维卷积</source>
            <translation>N维卷积</translation>
        </message>
        <message>
            <source>用法: C = convn(A, B) 或 C = convn(A, B, 'shape')
  执行N维卷积运算
  shape: 'full' (默认), 'same', 'valid'</source>
            <translation>用法: C = convn(A, B) 或 C = convn(A, B, 'shape')
  执行N维卷积运算
  shape: 'full' (默认), 'same', 'valid'</translation>
        </message>
        <message>
            <source>符号微分</source>
            <translation>符号微分</translation>
        </message>
        <message>
            <source>diff expression [variable] - 对表达式求导
示例: diff 'x^2 + 3*x + 1' x</source>
            <translation>diff expression [variable] - 对表达式求导
示例: diff 'x^2 + 3*x + 1' x</translation>
        </message>
        <message>
            <source>符号积分</source>
            <translation>符号积分</translation>
        </message>
        <message>
            <source>int expression [variable] [lower_limit] [upper_limit] - 对表达式求积分
示例: int 'x^2' x
      int 'x^2' x 0 1  # 定积分</source>
            <translation>int expression [variable] [lower_limit] [upper_limit] - 对表达式求积分
示例: int 'x^2' x
      int 'x^2' x 0 1  # 定积分</translation>
        </message>
        <message>
            <source>求解方程</source>
            <translation>求解方程</translation>
        </message>
        <message>
            <source>solve equation [variable] - 求解方程
示例: solve 'x^2 - 4' x
      solve 'x^2 + y^2 - 1' x</source>
            <translation>solve equation [variable] - 求解方程
示例: solve 'x^2 - 4' x
      solve 'x^2 + y^2 - 1' x</translation>
        </message>
        <message>
            <source>表达式化简</source>
            <translation>表达式化简</translation>
        </message>
        <message>
            <source>simplify expression - 化简表达式
示例: simplify '(x+1)^2 - x^2 - 2*x - 1'</source>
            <translation>simplify expression - 化简表达式
示例: simplify '(x+1)^2 - x^2 - 2*x - 1'</translation>
        </message>
        <message>
            <source>表达式展开</source>
            <translation>表达式展开</translation>
        </message>
        <message>
            <source>expand expression - 展开表达式
示例: expand '(x+1)*(x-1)'</source>
            <translation>expand expression - 展开表达式
示例: expand '(x+1)*(x-1)'</translation>
        </message>
        <message>
            <source>因式分解</source>
            <translation>因式分解</translation>
        </message>
        <message>
            <source>factor expression - 因式分解
示例: factor 'x^2 - 1'</source>
            <translation>factor expression - 因式分解
示例: factor 'x^2 - 1'</translation>
        </message>
        <message>
            <source>极限计算</source>
            <translation>极限计算</translation>
        </message>
        <message>
            <source>limit expression variable point [direction] - 计算极限
示例: limit 'sin(x)/x' x 0
      limit '1/x' x 0 '+' # 右极限</source>
            <translation>limit expression variable point [direction] - 计算极限
示例: limit 'sin(x)/x' x 0
      limit '1/x' x 0 '+' # 右极限</translation>
        </message>
        <message>
            <source>级数展开</source>
            <translation>级数展开</translation>
        </message>
        <message>
            <source>series expression variable point [order] - 级数展开
示例: series 'exp(x)' x 0 6
      series 'sin(x)' x 0 10</source>
            <translation>series expression variable point [order] - 级数展开
示例: series 'exp(x)' x 0 6
      series 'sin(x)' x 0 10</translation>
        </message>
        <message>
            <source>符号替换</source>
            <translation>符号替换</translation>
        </message>
        <message>
            <source>subs expression variable value - 符号替换
示例: subs 'x^2 + 2*x + 1' x 3
      subs 'a*x + b' a 2</source>
            <translation>subs expression variable value - 符号替换
示例: subs 'x^2 + 2*x + 1' x 3
      subs 'a*x + b' a 2</translation>
        </message>
        <message>
            <source>LaTeX格式输出</source>
            <translation>LaTeX格式输出</translation>
        </message>
        <message>
            <source>latex expression - 转换为LaTeX格式</source>
            <translation>latex expression - 转换为LaTeX格式</translation>
        </message>
        <message>
            <source>转换为Python代码</source>
            <translation>转换为Python代码</translation>
        </message>
        <message>
            <source>topython expression - 转换为Python代码</source>
            <translation>topython expression - 转换为Python代码</translation>
        </message>
        <message>
            <source>高阶导数</source>
            <translation>高阶导数</translation>
        </message>
        <message>
            <source>symdiff expression variable [order] - 高阶导数</source>
            <translation>symdiff expression variable [order] - 高阶导数</translation>
        </message>
        <message>
            <source>多重积分</source>
            <translation>多重积分</translation>
        </message>
        <message>
            <source>symint expression variable1 variable2 ... - 多重积分</source>
            <translation>symint expression variable1 variable2 ... - 多重积分</translation>
        </message>
        <message>
            <source>定义符号变量</source>
            <translation>定义符号变量</translation>
        </message>
        <message>
            <source>define variable value - 定义符号变量</source>
            <translation>define variable value - 定义符号变量</translation>
        </message>
        <message>
            <source>声明符号变量</source>
            <translation>声明符号变量</translation>
        </message>
        <message>
            <source>syms variable1 variable2 ... - 声明符号变量</source>
            <translation>syms variable1 variable2 ... - 声明符号变量</translation>
        </message>
        <message>
            <source>正态分布概率密度函数</source>
            <translation>正态分布概率密度函数</translation>
        </message>
        <message>
            <source>normpdf x [mu] [sigma] - 正态分布概率密度函数
示例: normpdf 0 0 1
      normpdf [0,1,2] 0 1</source>
            <translation>normpdf x [mu] [sigma] - 正态分布概率密度函数
示例: normpdf 0 0 1
      normpdf [0,1,2] 0 1</translation>
        </message>
        <message>
            <source>正态分布累积分布函数</source>
            <translation>正态分布累积分布函数</translation>
        </message>
        <message>
            <source>normcdf x [mu] [sigma] - 正态分布累积分布函数
示例: normcdf 1.96 0 1</source>
            <translation>normcdf x [mu] [sigma] - 正态分布累积分布函数
示例: normcdf 1.96 0 1</translation>
        </message>
        <message>
            <source>正态分布逆CDF</source>
            <translation>正态分布逆CDF</translation>
        </message>
        <message>
            <source>norminv p [mu] [sigma] - 正态分布逆累积分布函数</source>
            <translation>norminv p [mu] [sigma] - 正态分布逆累积分布函数</translation>
        </message>
        <message>
            <source>随机数生成</source>
            <translation>随机数生成</translation>
        </message>
        <message>
            <source>random distribution [params] [size] - 生成随机数
示例: random('normal', 0, 1, 2, 3)</source>
            <translation>random distribution [params] [size] - 生成随机数
示例: random('normal', 0, 1, 2, 3)</translation>
        </message>
        <message>
            <source>单样本t检验</source>
            <translation>单样本t检验</translation>
        </message>
        <message>
            <source>ttest data [mu] - 单样本t检验
  结果: ans 保存检验结论 h，变量 p 保存p值
示例: ttest [1.2,1.1,1.3,1.0,1.2] 1.0</source>
            <translation>ttest data [mu] - 单样本t检验
  结果: ans 保存检验结论 h，变量 p 保存p值
示例: ttest [1.2,1.1,1.3,1.0,1.2] 1.0</translation>
        </message>
        <message>
            <source>双样本t检验</source>
            <translation>双样本t检验</translation>
        </message>
        <message>
            <source>ttest2 data1 data2 - 双样本t检验
示例: ttest2 [1.2,1.1,1.3] [1.0,0.9,1.1]</source>
            <translation>ttest2 data1 data2 - 双样本t检验
示例: ttest2 [1.2,1.1,1.3] [1.0,0.9,1.1]</translation>
        </message>
        <message>
            <source>KS检验</source>
            <translation>KS检验</translation>
        </message>
        <message>
            <source>kstest data - Kolmogorov-Smirnov检验（标准正态分布）</source>
            <translation>kstest data - Kolmogorov-Smirnov检验（标准正态分布）</translation>
        </message>
        <message>
            <source>卡方检验</source>
            <translation>卡方检验</translation>
        </message>
        <message>
            <source>chi2test observed [expected] - 卡方检验</source>
            <translation>chi2test observed [expected] - 卡方检验</translation>
        </message>
        <message>
            <source>线性回归</source>
            <translation>线性回归</translation>
        </message>
        <message>
            <source>fitlm X y - 线性回归分析（含截距）</source>
            <translation>fitlm X y - 线性回归分析（含截距）</translation>
        </message>
        <message>
            <source>多元回归</source>
            <translation>多元回归</translation>
        </message>
        <message>
            <source>regress y X - 多元线性回归</source>
            <translation>regress y X - 多元线性回归</translation>
        </message>
        <message>
            <source>多项式拟合</source>
            <translation>多项式拟合</translation>
        </message>
        <message>
            <source>polyfit x y n - n次多项式拟合
示例: polyfit([1,2,3,4,5], [2.1,3.9,9.1,16.2,24.8], 2)</source>
            <translation>polyfit x y n - n次多项式拟合
示例: polyfit([1,2,3,4,5], [2.1,3.9,9.1,16.2,24.8], 2)</translation>
        </message>
        <message>
            <source>多项式求值</source>
            <translation>多项式求值</translation>
        </message>
        <message>
            <source>polyval coeffs x - 多项式求值
示例: polyval([1,0,-1], [0,1,2,3])</source>
            <translation>polyval coeffs x - 多项式求值
示例: polyval([1,0,-1], [0,1,2,3])</translation>
        </message>
        <message>
            <source>分位数</source>
            <translation>分位数</translation>
        </message>
        <message>
            <source>quantile data q - 计算q分位数</source>
            <translation>quantile data q - 计算q分位数</translation>
        </message>
        <message>
            <source>百分位数</source>
            <translation>百分位数</translation>
        </message>
        <message>
            <source>prctile data p - 计算p百分位数</source>
            <translation>prctile data p - 计算p百分位数</translation>
        </message>
        <message>
            <source>四分位数间距</source>
            <translation>四分位数间距</translation>
        </message>
        <message>
            <source>iqr data - 计算四分位数间距</source>
            <translation>iqr data - 计算四分位数间距</translation>
        </message>
        <message>
            <source>峰度</source>
            <translation>峰度</translation>
        </message>
        <message>
            <source>kurtosis data - 计算峰度</source>
            <translation>kurtosis data - 计算峰度</translation>
        </message>
        <message>
            <source>偏度</source>
            <translation>偏度</translation>
        </message>
        <message>
            <source>skewness data - 计算偏度</source>
            <translation>skewness data - 计算偏度</translation>
        </message>
        <message>
            <source>自相关</source>
            <translation>自相关</translation>
        </message>
        <message>
            <source>autocorr data [lags] - 计算自相关</source>
            <translation>autocorr data [lags] - 计算自相关</translation>
        </message>
        <message>
            <source>互相关</source>
            <translation>互相关</translation>
        </message>
        <message>
            <source>用法: xcorr(x [, y] [, maxlag])
  x: 第一组样本（一维向量）
  y: 可选，第二组样本（省略时计算自相关）
  maxlag: 可选，限制滞后范围（非负整数）
  结果: ans 保存互相关序列，lags 保存对应滞后</source>
            <translation>用法: xcorr(x [, y] [, maxlag])
  x: 第一组样本（一维向量）
  y: 可选，第二组样本（省略时计算自相关）
  maxlag: 可选，限制滞后范围（非负整数）
  结果: ans 保存互相关序列，lags 保存对应滞后</translation>
        </message>
        <message>
            <source>互协方差</source>
            <translation>互协方差</translation>
        </message>
        <message>
            <source>用法: xcov(x [, y] [, maxlag])
  x: 第一组样本（一维向量）
  y: 可选，第二组样本（省略时计算自协方差）
  maxlag: 可选，限制滞后范围（非负整数）
  结果: ans 保存互协方差序列，lags 保存对应滞后</source>
            <translation>用法: xcov(x [, y] [, maxlag])
  x: 第一组样本（一维向量）
  y: 可选，第二组样本（省略时计算自协方差）
  maxlag: 可选，限制滞后范围（非负整数）
  结果: ans 保存互协方差序列，lags 保存对应滞后</translation>
        </message>
        <message>
            <source>符号秩检验</source>
            <translation>符号秩检验</translation>
        </message>
        <message>
            <source>signrank data [mu] - Wilcoxon符号秩检验</source>
            <translation>signrank data [mu] - Wilcoxon符号秩检验</translation>
        </message>
        <message>
            <source>秩和检验</source>
            <translation>秩和检验</translation>
        </message>
        <message>
            <source>ranksum x y - Mann-Whitney U检验</source>
            <translation>ranksum x y - Mann-Whitney U检验</translation>
        </message>
    </context>
    <context>
        <name>SignalFunctionCall</name>
        <message>
            <source>参数错误</source>
            <translation>参数错误</translation>
        </message>
        <message>
            <source>参数无法求值: %1</source>
            <translation>参数无法求值: %1</translation>
        </message>
        <message>
            <source>信号处理功能需要安装 numpy 和 scipy</source>
            <translation>信号处理功能需要安装 numpy 和 scipy</translation>
        </message>
        <message>
            <source>Unknown function: %1</source>
            <translation>未知函数: %1</translation>
        </message>
    </context>
    <context>
        <name>SignalLibrary</name>
        <message>
            <source>%1函数需要至少一个参数</source>
            <translation>%1函数需要至少一个参数</translation>
        </message>
        <message>
            <source>divergence函数需要至少两个分量参数</source>
            <translation>divergence函数需要至少两个分量参数</translation>
        </message>
        <message>
            <source>curl函数需要至少两个分量参数</source>
            <translation>curl函数需要至少两个分量参数</translation>
        </message>
        <message>
            <source>conv函数需要至少2个参数 [A, B]</source>
            <translation>conv函数需要至少2个参数 [A, B]</translation>
        </message>
        <message>
            <source>filter函数需要3个参数 [B, A, X]</source>
            <translation>filter函数需要3个参数 [B, A, X]</translation>
        </message>
        <message>
            <source>hamming函数需要一个参数 [N]</source>
            <translation>hamming函数需要一个参数 [N]</translation>
        </message>
        <message>
            <source>hann函数需要一个参数 [N]</source>
            <translation>hann函数需要一个参数 [N]</translation>
        </message>
        <message>
            <source>blackman函数需要一个参数 [N]</source>
            <translation>blackman函数需要一个参数 [N]</translation>
        </message>
        <message>
            <source>pwelch函数需要至少一个参数</source>
            <translation>pwelch函数需要至少一个参数</translation>
        </message>
        <message>
            <source>cpsd函数需要至少2个参数</source>
            <translation>cpsd函数需要至少2个参数</translation>
        </message>
        <message>
            <source>信号处理工具箱中未找到函数: %1</source>
            <translation>信号处理工具箱中未找到函数: %1</translation>
        </message>
        <message>
            <source>Python执行失败: </source>
            <translation>Python执行失败: </translation>
        </message>
        <message>
            <source>%1执行失败: %2</source>
            <translation>%1执行失败: %2</translation>
        </message>
        <message>
            <source>interp函数需要至少2个参数 [x, r]</source>
            <translation>interp函数需要至少2个参数 [x, r]</translation>
        </message>
        <message>
            <source>upsample函数需要至少2个参数 [x, r]</source>
            <translation>upsample函数需要至少2个参数 [x, r]</translation>
        </message>
        <message>
            <source>downsample函数需要至少2个参数 [x, r]</source>
            <translation>downsample函数需要至少2个参数 [x, r]</translation>
        </message>
        <message>
            <source>resample1函数需要3个参数 [x, p, q]</source>
            <translation>resample1函数需要3个参数 [x, p, q]</translation>
        </message>
        <message>
            <source>upfirdn函数需要至少2个参数 [x, h]</source>
            <translation>upfirdn函数需要至少2个参数 [x, h]</translation>
        </message>
        <message>
            <source>intfilt函数需要至少1个参数 [n]</source>
            <translation>intfilt函数需要至少1个参数 [n]</translation>
        </message>
        <message>
            <source>czt函数需要至少1个参数 [x]</source>
            <translation>czt函数需要至少1个参数 [x]</translation>
        </message>
        <message>
            <source>goertzel函数需要至少2个参数 [x, k]</source>
            <translation>goertzel函数需要至少2个参数 [x, k]</translation>
        </message>
        <message>
            <source>dftmtx函数需要1个参数 [n]</source>
            <translation>dftmtx函数需要1个参数 [n]</translation>
        </message>
        <message>
            <source>rectpuls函数需要至少1个参数 [t]</source>
            <translation>rectpuls函数需要至少1个参数 [t]</translation>
        </message>
        <message>
            <source>tripuls函数需要至少1个参数 [t]</source>
            <translation>tripuls函数需要至少1个参数 [t]</translation>
        </message>
        <message>
            <source>gauspuls函数需要至少1个参数 [t]</source>
            <translation>gauspuls函数需要至少1个参数 [t]</translation>
        </message>
        <message>
            <source>pulstran函数需要至少3个参数 [t, d, fun]</source>
            <translation>pulstran函数需要至少3个参数 [t, d, fun]</translation>
        </message>
        <message>
            <source>sawtooth函数需要至少1个参数 [t]</source>
            <translation>sawtooth函数需要至少1个参数 [t]</translation>
        </message>
        <message>
            <source>square函数需要至少1个参数 [t]</source>
            <translation>square函数需要至少1个参数 [t]</translation>
        </message>
        <message>
            <source>diric函数需要2个参数 [x, n]</source>
            <translation>diric函数需要2个参数 [x, n]</translation>
        </message>
        <message>
            <source>butter函数需要信号处理库支持，当前为存根实现</source>
            <translation>butter函数需要信号处理库支持，当前为存根实现</translation>
        </message>
        <message>
            <source>butter函数需要至少2个参数 [n, Wn]</source>
            <translation>butter函数需要至少2个参数 [n, Wn]</translation>
        </message>
        <message>
            <source>cheby1函数需要信号处理库支持，当前为存根实现</source>
            <translation>cheby1函数需要信号处理库支持，当前为存根实现</translation>
        </message>
        <message>
            <source>cheby1函数需要至少3个参数 [n, Rp, Wn]</source>
            <translation>cheby1函数需要至少3个参数 [n, Rp, Wn]</translation>
        </message>
        <message>
            <source>cheby2函数需要信号处理库支持，当前为存根实现</source>
            <translation>cheby2函数需要信号处理库支持，当前为存根实现</translation>
        </message>
        <message>
            <source>cheby2函数需要至少3个参数 [n, Rs, Wn]</source>
            <translation>cheby2函数需要至少3个参数 [n, Rs, Wn]</translation>
        </message>
        <message>
            <source>ellip函数需要信号处理库支持，当前为存根实现</source>
            <translation>ellip函数需要信号处理库支持，当前为存根实现</translation>
        </message>
        <message>
            <source>ellip函数需要至少4个参数 [n, Rp, Rs, Wn]</source>
            <translation>ellip函数需要至少4个参数 [n, Rp, Rs, Wn]</translation>
        </message>
        <message>
            <source>filtfilt函数需要信号处理库支持，当前为存根实现</source>
            <translation>filtfilt函数需要信号处理库支持，当前为存根实现</translation>
        </message>
        <message>
            <source>filtfilt函数需要3个参数 [B, A, X]</source>
            <translation>filtfilt函数需要3个参数 [B, A, X]</translation>
        </message>
        <message>
            <source>conv2函数当前为存根实现，需要2D卷积算法</source>
            <translation>conv2函数当前为存根实现，需要2D卷积算法</translation>
        </message>
        <message>
            <source>conv2函数需要至少2个参数 [A, B]</source>
            <translation>conv2函数需要至少2个参数 [A, B]</translation>
        </message>
        <message>
            <source>kaiser函数需要贝塞尔函数支持，当前为存根实现</source>
            <translation>kaiser函数需要贝塞尔函数支持，当前为存根实现</translation>
        </message>
        <message>
            <source>kaiser函数需要2个参数 [N, beta]</source>
            <translation>kaiser函数需要2个参数 [N, beta]</translation>
        </message>
        <message>
            <source>spectrogram函数需要FFT库支持，当前为存根实现</source>
            <translation>spectrogram函数需要FFT库支持，当前为存根实现</translation>
        </message>
        <message>
            <source>spectrogram函数需要至少一个参数</source>
            <translation>spectrogram函数需要至少一个参数</translation>
        </message>
        <message>
            <source>xcorr函数当前为存根实现，需要完整的相关算法</source>
            <translation>xcorr函数当前为存根实现，需要完整的相关算法</translation>
        </message>
        <message>
            <source>xcorr函数需要至少一个参数</source>
            <translation>xcorr函数需要至少一个参数</translation>
        </message>
        <message>
            <source>xcov函数当前为存根实现，需要完整的协方差算法</source>
            <translation>xcov函数当前为存根实现，需要完整的协方差算法</translation>
        </message>
        <message>
            <source>xcov函数需要至少一个参数</source>
            <translation>xcov函数需要至少一个参数</translation>
        </message>
        <message>
            <source>resample函数需要插值库支持，当前为存根实现</source>
            <translation>resample函数需要插值库支持，当前为存根实现</translation>
        </message>
        <message>
            <source>resample函数需要3个参数 [x, p, q]</source>
            <translation>resample函数需要3个参数 [x, p, q]</translation>
        </message>
        <message>
            <source>decimate函数当前为存根实现，需要抽取算法</source>
            <translation>decimate函数当前为存根实现，需要抽取算法</translation>
        </message>
        <message>
            <source>decimate函数需要至少2个参数 [x, r]</source>
            <translation>decimate函数需要至少2个参数 [x, r]</translation>
        </message>
        <message>
            <source>envelope函数当前为存根实现，需要包络算法</source>
            <translation>envelope函数当前为存根实现，需要包络算法</translation>
        </message>
        <message>
            <source>envelope函数需要至少一个参数</source>
            <translation>envelope函数需要至少一个参数</translation>
        </message>
        <message>
            <source>freqz函数需要FFT库支持，当前为存根实现</source>
            <translation>freqz函数需要FFT库支持，当前为存根实现</translation>
        </message>
        <message>
            <source>freqz函数需要至少2个参数 [B, A]</source>
            <translation>freqz函数需要至少2个参数 [B, A]</translation>
        </message>
    </context>
    <context>
        <name>SignalLibraryCheck</name>
        <message>
            <source>❌ 信号处理功能需要安装额外的Python库</source>
            <translation>❌ 信号处理功能需要安装额外的Python库</translation>
        </message>
        <message>
            <source>📦 请使用以下命令安装缺失的库:</source>
            <translation>📦 请使用以下命令安装缺失的库:</translation>
        </message>
        <message>
            <source>🔧 具体安装方法:</source>
            <translation>🔧 具体安装方法:</translation>
        </message>
        <message>
            <source>   方法1: 在Nuvrel中使用内置包管理器</source>
            <translation>   方法1: 在Nuvrel中使用内置包管理器</translation>
        </message>
        <message>
            <source>   方法2: 在系统命令行中使用pip</source>
            <translation>   方法2: 在系统命令行中使用pip</translation>
        </message>
        <message>
            <source>🚀 推荐安装命令（会自动安装所有依赖）:</source>
            <translation>🚀 推荐安装命令（会自动安装所有依赖）:</translation>
        </message>
        <message>
            <source>缺少必要的信号处理库: %1</source>
            <translation>缺少必要的信号处理库: %1</translation>
        </message>
    </context>
    <context>
        <name>SizeCommand</name>
        <message>
            <source>Get matrix dimensions</source>
            <translation>获取矩阵维度</translation>
        </message>
        <message>
            <source>Usage: size [matrix] - Get matrix dimensions [rows cols]</source>
            <translation>用法: size [矩阵] - 获取矩阵维度 [行数 列数]</translation>
        </message>
        <message>
            <source>Size computation failed: %1</source>
            <translation>获取维度失败: %1</translation>
        </message>
    </context>
    <context>
        <name>SizeMismatch</name>
        <message>
            <source>Inner matrix dimensions must agree: %1 * %2</source>
            <translation>内部矩阵维度必须一致: %1 * %2</translation>
        </message>
        <message>
            <source>Matrix dimensions must agree: %1 %2 %3</source>
            <translation>矩阵维度必须一致: %1 %2 %3</translation>
        </message>
        <message>
            <source>Vertical dimensions mismatch (%1 vs %2)</source>
            <translation>垂直串联的维度不一致 (%1 与 %2)</translation>
        </message>
        <message>
            <source>Horizontal dimensions mismatch (%1 vs %2)</source>
            <translation>水平串联的维度不一致 (%1 与 %2)</translation>
        </message>
    </context>
    <context>
        <name>SnippetAnswer</name>
        <message>
            <source>Python返回的矩阵无法读取</source>
            <translation>Python返回的矩阵无法读取</translation>
        </message>
        <message>
            <source>Python返回的复数矩阵无法读取</source>
            <translation>Python返回的复数矩阵无法读取</translation>
        </message>
        <message>
            <source>Python返回的结果无法读取</source>
            <translation>Python返回的结果无法读取</translation>
        </message>
    </context>
    <context>
        <name>SnippetArguments</name>
        <message>
            <source>参数%1无法求值: %2</source>
            <translation>参数%1无法求值: %2</translation>
        </message>
        <message>
            <source>Unexpected characters after closing parenthesis: %1</source>
            <translation>右括号后有多余字符: %1</translation>
        </message>
    </context>
    <context>
        <name>SolverBuiltins</name>
        <message>
            <source>pinv函数需要1或2个参数</source>
            <translation>pinv函数需要1或2个参数</translation>
        </message>
        <message>
            <source>pinv函数需要矩阵参数</source>
            <translation>pinv函数需要矩阵参数</translation>
        </message>
        <message>
            <source>容忍度必须是非负数</source>
            <translation>容忍度必须是非负数</translation>
        </message>
        <message>
            <source>rank函数需要1个参数</source>
            <translation>rank函数需要1个参数</translation>
        </message>
        <message>
            <source>rank函数需要矩阵参数</source>
            <translation>rank函数需要矩阵参数</translation>
        </message>
        <message>
            <source>矩阵A接近奇异，无法求解</source>
            <translation>矩阵A接近奇异，无法求解</translation>
        </message>
        <message>
            <source>警告: 矩阵接近奇异或缩放不良，结果可能不准确。RCOND = %1</source>
            <translation>警告: 矩阵接近奇异或缩放不良，结果可能不准确。RCOND = %1</translation>
        </message>
        <message>
            <source>mldivide函数需要2个参数: A\b</source>
            <translation>mldivide函数需要2个参数: A\b</translation>
        </message>
        <message>
            <source>A必须是矩阵</source>
            <translation>A必须是矩阵</translation>
        </message>
        <message>
            <source>b必须是数值矩阵</source>
            <translation>b必须是数值矩阵</translation>
        </message>
        <message>
            <source>A和b的行数必须相同</source>
            <translation>A和b的行数必须相同</translation>
        </message>
        <message>
            <source>lsqminnorm函数需要至少2个参数: lsqminnorm(A, b)</source>
            <translation>lsqminnorm函数需要至少2个参数: lsqminnorm(A, b)</translation>
        </message>
        <message>
            <source>b必须是向量</source>
            <translation>b必须是向量</translation>
        </message>
        <message>
            <source>A和b的维度不匹配</source>
            <translation>A和b的维度不匹配</translation>
        </message>
    </context>
    <context>
        <name>SortCommand</name>
        <message>
            <source>Sort vector elements</source>
            <translation>对向量元素排序</translation>
        </message>
        <message>
            <source>Usage: sort [vector] [direction] - Sort vector (direction: ascend/descend)</source>
            <translation>用法: sort [向量] [方向] - 对向量排序 (方向: ascend/descend)</translation>
        </message>
        <message>
            <source>sort failed: %1</source>
            <translation>排序失败: %1</translation>
        </message>
        <message>
            <source>Direction must be 'ascend' or 'descend'</source>
            <translation>方向必须是 'ascend' 或 'descend'</translation>
        </message>
    </context>
    <context>
        <name>SortrowsCommand</name>
        <message>
            <source>按行排序</source>
            <translation>按行排序</translation>
        </message>
        <message>
            <source>用法: sortrows(A) 或 sortrows(A, col)
  A: 输入矩阵
  col: 排序列索引（默认=1，基于1的索引）</source>
            <translation>用法: sortrows(A) 或 sortrows(A, col)
  A: 输入矩阵
  col: 排序列索引（默认=1，基于1的索引）</translation>
        </message>
        <message>
            <source>列索引无效</source>
            <translation>列索引无效</translation>
        </message>
        <message>
            <source>排序后矩阵</source>
            <translation>排序后矩阵</translation>
        </message>
    </context>
    <context>
        <name>SparseBuiltins</name>
        <message>
            <source>sparse的下标必须是正整数</source>
            <translation>sparse的下标必须是正整数</translation>
        </message>
        <message>
            <source>sparse函数需要数值参数</source>
            <translation>sparse函数需要数值参数</translation>
        </message>
        <message>
            <source>i、j、s的长度必须相同</source>
            <translation>i、j、s的长度必须相同</translation>
        </message>
        <message>
            <source>sparse的尺寸参数必须是非负整数</source>
            <translation>sparse的尺寸参数必须是非负整数</translation>
        </message>
        <message>
            <source>sparse的下标超出指定尺寸</source>
            <translation>sparse的下标超出指定尺寸</translation>
        </message>
        <message>
            <source>sparse(A): A 必须是矩阵</source>
            <translation>sparse(A): A 必须是矩阵</translation>
        </message>
        <message>
            <source>sparse函数需要1个参数 sparse(A) 或至少3个参数 sparse(i,j,v[,m,n])</source>
            <translation>sparse函数需要1个参数 sparse(A) 或至少3个参数 sparse(i,j,v[,m,n])</translation>
        </message>
        <message>
            <source>sparse矩阵创建错误: %1</source>
            <translation>sparse矩阵创建错误: %1</translation>
        </message>
        <message>
            <source>speye函数需要1或2个参数</source>
            <translation>speye函数需要1或2个参数</translation>
        </message>
        <message>
            <source>矩阵维度必须为正数</source>
            <translation>矩阵维度必须为正数</translation>
        </message>
        <message>
            <source>spdensity函数需要1个参数</source>
            <translation>spdensity函数需要1个参数</translation>
        </message>
        <message>
            <source>full函数需要1个参数</source>
            <translation>full函数需要1个参数</translation>
        </message>
        <message>
            <source>full参数解析失败</source>
            <translation>full参数解析失败</translation>
        </message>
    </context>
    <context>
        <name>SparseCholeskySolveCommand</name>
        <message>
            <source>稀疏Cholesky分解求解 (对称正定矩阵)</source>
            <translation>稀疏Cholesky分解求解 (对称正定矩阵)</translation>
        </message>
        <message>
            <source>用法: spchol A b
使用稀疏Cholesky分解求解 Ax=b
要求: A必须是对称正定矩阵
速度: 比SparseLU快，比CG稳定

示例:
  A = sparse_laplacian(500);  % 拉普拉斯矩阵是对称正定的
  b = rand(250000, 1);
  x = spchol(A, b);</source>
            <translation>用法: spchol A b
使用稀疏Cholesky分解求解 Ax=b
要求: A必须是对称正定矩阵
速度: 比SparseLU快，比CG稳定

示例:
  A = sparse_laplacian(500);  % 拉普拉斯矩阵是对称正定的
  b = rand(250000, 1);
  x = spchol(A, b);</translation>
        </message>
        <message>
            <source>=== 稀疏Cholesky分解 ===</source>
            <translation>=== 稀疏Cholesky分解 ===</translation>
        </message>
        <message>
            <source>Cholesky求解失败: %1</source>
            <translation>Cholesky求解失败: %1</translation>
        </message>
        <message>
            <source>Cholesky分解失败 - 矩阵可能不是正定的</source>
            <translation>Cholesky分解失败 - 矩阵可能不是正定的</translation>
        </message>
    </context>
    <context>
        <name>SparseCommand</name>
        <message>
            <source>创建稀疏矩阵</source>
            <translation>创建稀疏矩阵</translation>
        </message>
        <message>
            <source>用法:
  sparse(A)       - 将密集矩阵A转换为稀疏矩阵
  sparse(m,n)     - 创建m×n零稀疏矩阵
示例:
  A = [1 0 0; 0 2 0; 0 0 3]
  S = sparse(A)   % 转换为稀疏矩阵
  S = sparse(5,5) % 5×5零稀疏矩阵</source>
            <translation>用法:
  sparse(A)       - 将密集矩阵A转换为稀疏矩阵
  sparse(m,n)     - 创建m×n零稀疏矩阵
示例:
  A = [1 0 0; 0 2 0; 0 0 3]
  S = sparse(A)   % 转换为稀疏矩阵
  S = sparse(5,5) % 5×5零稀疏矩阵</translation>
        </message>
        <message>
            <source>稀疏矩阵</source>
            <translation>稀疏矩阵</translation>
        </message>
        <message>
            <source>零稀疏矩阵</source>
            <translation>零稀疏矩阵</translation>
        </message>
        <message>
            <source>ans = %1×%2 零稀疏矩阵</source>
            <translation>ans = %1×%2 零稀疏矩阵</translation>
        </message>
    </context>
    <context>
        <name>SparseCreationCommand</name>
        <message>
            <source>参数错误</source>
            <translation>参数错误</translation>
        </message>
        <message>
            <source>矩阵维度必须为正整数</source>
            <translation>矩阵维度必须为正整数</translation>
        </message>
        <message>
            <source>%1 执行失败: %2</source>
            <translation>%1 执行失败: %2</translation>
        </message>
        <message>
            <source>稀疏矩阵 (%1×%2)，%3 个非零元素 (%4% 稀疏度)</source>
            <translation>稀疏矩阵 (%1×%2)，%3 个非零元素 (%4% 稀疏度)</translation>
        </message>
    </context>
    <context>
        <name>SparseInfoCommand</name>
        <message>
            <source>Display sparse matrix information</source>
            <translation>显示稀疏矩阵信息</translation>
        </message>
        <message>
            <source>spinfo(varname) - Display information about a sparse matrix</source>
            <translation>spinfo(变量名) - 显示稀疏矩阵的信息</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <translation>用法: %1</translation>
        </message>
        <message>
            <source>=== Sparse Matrix Information ===</source>
            <translation>=== 稀疏矩阵信息 ===</translation>
        </message>
        <message>
            <source>Variable: %1</source>
            <translation>变量: %1</translation>
        </message>
        <message>
            <source>Dimensions: %1 x %2</source>
            <translation>维度: %1 x %2</translation>
        </message>
        <message>
            <source>Total elements: %1</source>
            <translation>元素总数: %1</translation>
        </message>
        <message>
            <source>Non-zero elements: %1</source>
            <translation>非零元素: %1</translation>
        </message>
        <message>
            <source>Sparsity: %1%</source>
            <translation>稀疏度: %1%</translation>
        </message>
        <message>
            <source>Memory (dense): %1 KB</source>
            <translation>内存（稠密）: %1 KB</translation>
        </message>
        <message>
            <source>Memory (sparse): %1 KB</source>
            <translation>内存（稀疏）: %1 KB</translation>
        </message>
        <message>
            <source>Memory savings: %1%</source>
            <translation>内存节省: %1%</translation>
        </message>
    </context>
    <context>
        <name>SparseLUSolveCommand</name>
        <message>
            <source>稀疏LU分解求解 Ax=b (适用于一般稀疏矩阵)</source>
            <translation>稀疏LU分解求解 Ax=b (适用于一般稀疏矩阵)</translation>
        </message>
        <message>
            <source>用法: spsolve A b
使用SparseLU分解求解稀疏线性方程组 Ax=b
适用于: 一般非对称稀疏矩阵
复杂度: O(n^1.5) 对于2D问题

示例:
  A = sparse_laplacian(100);  % 创建100×100拉普拉斯矩阵
  b = rand(10000, 1);         % 随机右端向量
  x = spsolve(A, b);          % 求解</source>
            <translation>用法: spsolve A b
使用SparseLU分解求解稀疏线性方程组 Ax=b
适用于: 一般非对称稀疏矩阵
复杂度: O(n^1.5) 对于2D问题

示例:
  A = sparse_laplacian(100);  % 创建100×100拉普拉斯矩阵
  b = rand(10000, 1);         % 随机右端向量
  x = spsolve(A, b);          % 求解</translation>
        </message>
        <message>
            <source>=== SparseLU 求解器 ===</source>
            <translation>=== SparseLU 求解器 ===</translation>
        </message>
        <message>
            <source>SparseLU求解失败: %1</source>
            <translation>SparseLU求解失败: %1</translation>
        </message>
        <message>
            <source>LU分解失败</source>
            <translation>LU分解失败</translation>
        </message>
    </context>
    <context>
        <name>SparseLoadCommand</name>
        <message>
            <source>Load sparse matrix from file</source>
            <translation>从文件加载稀疏矩阵</translation>
        </message>
        <message>
            <source>spload('filename') or spload('filename', 'varname')
Supported formats: .mtx (Matrix Market), .coo (Coordinate), .csr (Compressed Sparse Row)</source>
            <translation>spload('文件名') 或 spload('文件名', '变量名')
支持的格式: .mtx（Matrix Market）、.coo（坐标格式）、.csr（压缩稀疏行）</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <translation>用法: %1</translation>
        </message>
        <message>
            <source>File not found: %1</source>
            <translation>文件不存在: %1</translation>
        </message>
        <message>
            <source>Invalid variable name: %1</source>
            <translation>变量名无效: %1</translation>
        </message>
        <message>
            <source>Loading sparse matrix from: %1</source>
            <translation>正在加载稀疏矩阵: %1</translation>
        </message>
        <message>
            <source>Failed to load matrix: %1</source>
            <translation>加载矩阵失败: %1</translation>
        </message>
        <message>
            <source>Matrix loaded: %1 x %2, %3 non-zeros, sparsity: %4%</source>
            <translation>矩阵已加载: %1 x %2，%3 个非零元素，稀疏度: %4%</translation>
        </message>
        <message>
            <source>Workspace not available</source>
            <translation>工作区不可用</translation>
        </message>
        <message>
            <source>Matrix stored in variable: %1</source>
            <translation>矩阵已存入变量: %1</translation>
        </message>
    </context>
    <context>
        <name>SparseMatrixGenCommand</name>
        <message>
            <source>生成测试用稀疏矩阵</source>
            <translation>生成测试用稀疏矩阵</translation>
        </message>
        <message>
            <source>用法: sparse_gen &lt;type&gt; &lt;args&gt;

类型:
  laplacian n          - 生成n×n 2D拉普拉斯矩阵 (大小: n²×n²)
  rand m n density     - 生成m×n随机稀疏矩阵

示例:
  sparse_gen laplacian 100   % 10000×10000拉普拉斯矩阵
  sparse_gen rand 5000 5000 0.01  % 5000×5000, 1%非零元素</source>
            <translation>用法: sparse_gen &lt;type&gt; &lt;args&gt;

类型:
  laplacian n          - 生成n×n 2D拉普拉斯矩阵 (大小: n²×n²)
  rand m n density     - 生成m×n随机稀疏矩阵

示例:
  sparse_gen laplacian 100   % 10000×10000拉普拉斯矩阵
  sparse_gen rand 5000 5000 0.01  % 5000×5000, 1%非零元素</translation>
        </message>
        <message>
            <source>n必须在1-2000之间</source>
            <translation>n必须在1-2000之间</translation>
        </message>
        <message>
            <source>生成 %1×%1 2D拉普拉斯矩阵</source>
            <translation>生成 %1×%1 2D拉普拉斯矩阵</translation>
        </message>
        <message>
            <source>稀疏度: %1%</source>
            <translation>稀疏度: %1%</translation>
        </message>
        <message>
            <source>密度必须在(0, 1]之间</source>
            <translation>密度必须在(0, 1]之间</translation>
        </message>
        <message>
            <source>生成 %1×%2 随机稀疏矩阵 (密度=%3)</source>
            <translation>生成 %1×%2 随机稀疏矩阵 (密度=%3)</translation>
        </message>
        <message>
            <source>实际稀疏度: %1%</source>
            <translation>实际稀疏度: %1%</translation>
        </message>
        <message>
            <source>生成失败: %1</source>
            <translation>生成失败: %1</translation>
        </message>
        <message>
            <source>矩阵维度必须是正整数</source>
            <translation>矩阵维度必须是正整数</translation>
        </message>
    </context>
    <context>
        <name>SparseSaveCommand</name>
        <message>
            <source>Save sparse matrix to file</source>
            <translation>将稀疏矩阵保存到文件</translation>
        </message>
        <message>
            <source>spsave(varname, 'filename') or spsave(varname, 'filename', 'format')
Supported formats: 'mtx' (Matrix Market, default), 'coo' (Coordinate), 'nqm' (Binary), 'npy' (NumPy)</source>
            <translation>spsave(变量名, '文件名') 或 spsave(变量名, '文件名', '格式')
支持的格式: 'mtx'（Matrix Market，默认）、'coo'（坐标格式）、'nqm'（二进制）、'npy'（NumPy）</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <translation>用法: %1</translation>
        </message>
        <message>
            <source>Saving matrix %1 to: %2 (format: %3)</source>
            <translation>正在将矩阵 %1 保存到: %2（格式: %3）</translation>
        </message>
        <message>
            <source>Unsupported format: %1</source>
            <translation>不支持的格式: %1</translation>
        </message>
        <message>
            <source>Failed to save matrix: %1</source>
            <translation>保存矩阵失败: %1</translation>
        </message>
        <message>
            <source>Matrix saved successfully to: %1</source>
            <translation>矩阵已成功保存到: %1</translation>
        </message>
    </context>
    <context>
        <name>SparseSolverBuiltins</name>
        <message>
            <source>警告: %1在%2次迭代内未收敛到容差%3（相对残差%4），返回最后一次迭代的结果</source>
            <translation>警告: %1在%2次迭代内未收敛到容差%3（相对残差%4），返回最后一次迭代的结果</translation>
        </message>
        <message>
            <source>A必须是矩阵</source>
            <translation>A必须是矩阵</translation>
        </message>
        <message>
            <source>b必须是数值矩阵</source>
            <translation>b必须是数值矩阵</translation>
        </message>
        <message>
            <source>A必须是方阵</source>
            <translation>A必须是方阵</translation>
        </message>
        <message>
            <source>A和b的行数必须相同</source>
            <translation>A和b的行数必须相同</translation>
        </message>
        <message>
            <source>tol必须是正数</source>
            <translation>tol必须是正数</translation>
        </message>
        <message>
            <source>maxit必须是正整数</source>
            <translation>maxit必须是正整数</translation>
        </message>
        <message>
            <source>%1：%2次迭代内未收敛到容差%3（相对残差%4）</source>
            <translation>%1：%2次迭代内未收敛到容差%3（相对残差%4）</translation>
        </message>
        <message>
            <source>spbicg函数需要至少2个参数</source>
            <translation>spbicg函数需要至少2个参数</translation>
        </message>
        <message>
            <source>BiCGSTAB求解失败</source>
            <translation>BiCGSTAB求解失败</translation>
        </message>
        <message>
            <source>spcg函数需要至少2个参数</source>
            <translation>spcg函数需要至少2个参数</translation>
        </message>
        <message>
            <source>CG求解失败</source>
            <translation>CG求解失败</translation>
        </message>
        <message>
            <source>spchol函数需要2个参数: spchol(A, b)</source>
            <translation>spchol函数需要2个参数: spchol(A, b)</translation>
        </message>
        <message>
            <source>Cholesky分解失败（矩阵可能不是对称正定）</source>
            <translation>Cholesky分解失败（矩阵可能不是对称正定）</translation>
        </message>
        <message>
            <source>spsolve函数需要2个参数: spsolve(A, b)</source>
            <translation>spsolve函数需要2个参数: spsolve(A, b)</translation>
        </message>
        <message>
            <source>SparseLU分解失败</source>
            <translation>SparseLU分解失败</translation>
        </message>
    </context>
    <context>
        <name>SparseSolverCommand</name>
        <message>
            <source>维度不匹配: A为%1×%2，b为%3×%4</source>
            <translation>维度不匹配: A为%1×%2，b为%3×%4</translation>
        </message>
        <message>
            <source>A必须是方阵</source>
            <translation>A必须是方阵</translation>
        </message>
        <message>
            <source>矩阵大小: %1×%2</source>
            <translation>矩阵大小: %1×%2</translation>
        </message>
        <message>
            <source>非零元素: %1 (稀疏度: %2%)</source>
            <translation>非零元素: %1 (稀疏度: %2%)</translation>
        </message>
        <message>
            <source>内存节省: %1%</source>
            <translation>内存节省: %1%</translation>
        </message>
        <message>
            <source>求解时间: %1 ms</source>
            <translation>求解时间: %1 ms</translation>
        </message>
        <message>
            <source>收敛容差必须是正数</source>
            <translation>收敛容差必须是正数</translation>
        </message>
        <message>
            <source>最大迭代次数必须是正整数</source>
            <translation>最大迭代次数必须是正整数</translation>
        </message>
        <message>
            <source>收敛容差: %1</source>
            <translation>收敛容差: %1</translation>
        </message>
        <message>
            <source>最大迭代: %1</source>
            <translation>最大迭代: %1</translation>
        </message>
        <message>
            <source>迭代次数: %1</source>
            <translation>迭代次数: %1</translation>
        </message>
        <message>
            <source>估计误差: %1</source>
            <translation>估计误差: %1</translation>
        </message>
        <message>
            <source>警告: 未完全收敛</source>
            <translation>警告: 未完全收敛</translation>
        </message>
        <message>
            <source>残差范数: %1</source>
            <translation>残差范数: %1</translation>
        </message>
    </context>
    <context>
        <name>SpdiagsBuiltins</name>
        <message>
            <source>spdiags takes (A), (A, d), (B, d, A) or (B, d, m, n)</source>
            <translation>spdiags 的参数形式为 (A)、(A, d)、(B, d, A) 或 (B, d, m, n)</translation>
        </message>
        <message>
            <source>The arguments of spdiags must be numeric matrices</source>
            <translation>spdiags 的参数必须是数值矩阵</translation>
        </message>
        <message>
            <source>The sizes of spdiags must be non-negative integers</source>
            <translation>spdiags 的尺寸必须是非负整数</translation>
        </message>
    </context>
    <context>
        <name>SpdiagsCommand</name>
        <message>
            <source>从对角线创建稀疏矩阵</source>
            <translation>从对角线创建稀疏矩阵</translation>
        </message>
        <message>
            <source>用法（简化版）:
  spdiags(d,n)  - 在第d条对角线创建n×n稀疏矩阵
参数:
  d   - 对角线位置（0=主对角线，&gt;0=上对角，&lt;0=下对角）
  n   - 矩阵维度
示例:
  S = spdiags(0,5)   % 5×5主对角矩阵
  S = spdiags(1,5)   % 5×5上对角矩阵
  S = spdiags(-1,5)  % 5×5下对角矩阵</source>
            <translation>用法（简化版）:
  spdiags(d,n)  - 在第d条对角线创建n×n稀疏矩阵
参数:
  d   - 对角线位置（0=主对角线，&gt;0=上对角，&lt;0=下对角）
  n   - 矩阵维度
示例:
  S = spdiags(0,5)   % 5×5主对角矩阵
  S = spdiags(1,5)   % 5×5上对角矩阵
  S = spdiags(-1,5)  % 5×5下对角矩阵</translation>
        </message>
        <message>
            <source>对角稀疏矩阵</source>
            <translation>对角稀疏矩阵</translation>
        </message>
    </context>
    <context>
        <name>SpecialFunctionBuiltins</name>
        <message>
            <source>%1函数需要%2个参数</source>
            <translation>%1函数需要%2个参数</translation>
        </message>
        <message>
            <source>%1函数需要实数参数</source>
            <translation>%1函数需要实数参数</translation>
        </message>
        <message>
            <source>矩阵维度不匹配</source>
            <translation>矩阵维度不匹配</translation>
        </message>
    </context>
    <context>
        <name>SpectralMath</name>
        <message>
            <source>参数必须是数值向量</source>
            <translation>参数必须是数值向量</translation>
        </message>
        <message>
            <source>输入信号为空</source>
            <translation>输入信号为空</translation>
        </message>
        <message>
            <source>参数%1必须是数值标量</source>
            <translation>参数%1必须是数值标量</translation>
        </message>
        <message>
            <source>FFT长度过大</source>
            <translation>FFT长度过大</translation>
        </message>
    </context>
    <context>
        <name>SpeyeCommand</name>
        <message>
            <source>稀疏单位矩阵</source>
            <translation>稀疏单位矩阵</translation>
        </message>
        <message>
            <source>用法:
  speye(n)     - 创建n×n稀疏单位矩阵
  speye(m,n)   - 创建m×n稀疏矩阵（对角线为1）
示例:
  I = speye(5)      % 5×5稀疏单位矩阵
  I = speye(5,3)    % 5×3稀疏矩阵，对角线为1</source>
            <translation>用法:
  speye(n)     - 创建n×n稀疏单位矩阵
  speye(m,n)   - 创建m×n稀疏矩阵（对角线为1）
示例:
  I = speye(5)      % 5×5稀疏单位矩阵
  I = speye(5,3)    % 5×3稀疏矩阵，对角线为1</translation>
        </message>
    </context>
    <context>
        <name>SphereCommand</name>
        <message>
            <source>Create 3D sphere using matplotlib</source>
            <translation>用 matplotlib 绘制三维球面</translation>
        </message>
        <message>
            <source>Usage: sphere or sphere(resolution) - Create 3D sphere graphics, resolution range 1-200, default 30</source>
            <translation>用法: sphere 或 sphere(分辨率) - 绘制三维球面，分辨率范围 1-200，默认 30</translation>
        </message>
        <message>
            <source>sphere: Parameter must be an integer between 1-200</source>
            <translation>sphere: 参数必须是 1 到 200 之间的整数</translation>
        </message>
    </context>
    <context>
        <name>SqpSolver</name>
        <message>
            <source>函数值的个数在迭代中改变了（先是%1个，后是%2个）</source>
            <translation>函数值的个数在迭代中改变了（先是%1个，后是%2个）</translation>
        </message>
    </context>
    <context>
        <name>SqrtmCommand</name>
        <message>
            <source>矩阵平方根</source>
            <translation>矩阵平方根</translation>
        </message>
        <message>
            <source>用法: sqrtm(A)
  A: 方阵
  返回: 矩阵 X 使得 X * X = A
  注意: 仅当A的所有特征值非负时才能计算实数平方根
  示例: A = [7 10; 15 22]; X = sqrtm(A)</source>
            <translation>用法: sqrtm(A)
  A: 方阵
  返回: 矩阵 X 使得 X * X = A
  注意: 仅当A的所有特征值非负时才能计算实数平方根
  示例: A = [7 10; 15 22]; X = sqrtm(A)</translation>
        </message>
        <message>
            <source>sqrtm错误: %1</source>
            <translation>sqrtm错误: %1</translation>
        </message>
        <message>
            <source>输入必须是方阵</source>
            <translation>输入必须是方阵</translation>
        </message>
        <message>
            <source>含复数</source>
            <translation>含复数</translation>
        </message>
        <message>
            <source>矩阵平方根计算失败（矩阵可能有负特征值）</source>
            <translation>矩阵平方根计算失败（矩阵可能有负特征值）</translation>
        </message>
    </context>
    <context>
        <name>SqueezeCommand</name>
        <message>
            <source>删除单维度</source>
            <translation>删除单维度</translation>
        </message>
        <message>
            <source>squeeze A - 删除单维度</source>
            <translation>squeeze A - 删除单维度</translation>
        </message>
        <message>
            <source>squeeze 需要一个数组参数</source>
            <translation>squeeze 需要一个数组参数</translation>
        </message>
        <message>
            <source>无法解析输入数组</source>
            <translation>无法解析输入数组</translation>
        </message>
    </context>
    <context>
        <name>StackFrameListItem</name>
        <message>
            <source>Function: %1
File: %2
Line: %3
Local variables: %4</source>
            <translation>函数: %1
文件: %2
行号: %3
局部变量: %4个</translation>
        </message>
    </context>
    <context>
        <name>StatementPaths</name>
        <message>
            <source>Python代码执行失败: %1</source>
            <translation>Python代码执行失败: %1</translation>
        </message>
        <message>
            <source>cannot evaluate argument %1: %2</source>
            <translation>无法求值参数 %1: %2</translation>
        </message>
    </context>
    <context>
        <name>StatisticalCommand</name>
        <message>
            <source>上次计算结果</source>
            <translation>上次计算结果</translation>
        </message>
        <message>
            <source>Statistical function %1</source>
            <translation>统计函数 %1</translation>
        </message>
        <message>
            <source>Usage: %1 [v1 v2 ... vn] - Compute %1 of values</source>
            <translation>用法: %1 [v1 v2 ... vn] - 计算这些值的 %1</translation>
        </message>
        <message>
            <source>%1 requires at least one argument</source>
            <translation>%1 至少需要一个参数</translation>
        </message>
    </context>
    <context>
        <name>StringBuiltins</name>
        <message>
            <source>%1函数需要字符串参数</source>
            <translation>%1函数需要字符串参数</translation>
        </message>
        <message>
            <source>strrep函数需要3个参数</source>
            <translation>strrep函数需要3个参数</translation>
        </message>
        <message>
            <source>strjust函数需要1-2个参数</source>
            <translation>strjust函数需要1-2个参数</translation>
        </message>
        <message>
            <source>strcmpi函数需要2个参数</source>
            <translation>strcmpi函数需要2个参数</translation>
        </message>
        <message>
            <source>strncmp函数需要3个参数</source>
            <translation>strncmp函数需要3个参数</translation>
        </message>
        <message>
            <source>第三个参数必须是非负整数</source>
            <translation>第三个参数必须是非负整数</translation>
        </message>
        <message>
            <source>strfind函数需要2个参数</source>
            <translation>strfind函数需要2个参数</translation>
        </message>
        <message>
            <source>str2double函数需要1个参数</source>
            <translation>str2double函数需要1个参数</translation>
        </message>
        <message>
            <source>str2num函数需要1个参数</source>
            <translation>str2num函数需要1个参数</translation>
        </message>
        <message>
            <source>无法解析字符串为数值: %1</source>
            <translation>无法解析字符串为数值: %1</translation>
        </message>
        <message>
            <source>%1函数需要2或4个参数</source>
            <translation>%1函数需要2或4个参数</translation>
        </message>
        <message>
            <source>%1函数的前两个参数必须是文本</source>
            <translation>%1函数的前两个参数必须是文本</translation>
        </message>
        <message>
            <source>%1函数的选项只能是'IgnoreCase'</source>
            <translation>%1函数的选项只能是'IgnoreCase'</translation>
        </message>
    </context>
    <context>
        <name>StructBuiltins</name>
        <message>
            <source>struct函数需要成对的字段名和值</source>
            <translation>struct函数需要成对的字段名和值</translation>
        </message>
        <message>
            <source>struct函数的字段名必须是文本</source>
            <translation>struct函数的字段名必须是文本</translation>
        </message>
        <message>
            <source>无效的字段名: %1</source>
            <translation>无效的字段名: %1</translation>
        </message>
        <message>
            <source>isfield函数需要2个参数</source>
            <translation>isfield函数需要2个参数</translation>
        </message>
    </context>
    <context>
        <name>StructFields</name>
        <message>
            <source>无法给 %1 的字段 %2 赋值: %1 不是结构体</source>
            <translation>无法给 %1 的字段 %2 赋值: %1 不是结构体</translation>
        </message>
    </context>
    <context>
        <name>StructFormatter</name>
        <message>
            <source>struct with no fields.</source>
            <translation>没有字段的结构体。</translation>
        </message>
        <message>
            <source>struct with fields:</source>
            <translation>包含以下字段的结构体:</translation>
        </message>
    </context>
    <context>
        <name>StructureBuiltins</name>
        <message>
            <source>isposdef函数需要1个参数</source>
            <translation>isposdef函数需要1个参数</translation>
        </message>
        <message>
            <source>isposdef函数需要矩阵参数</source>
            <translation>isposdef函数需要矩阵参数</translation>
        </message>
        <message>
            <source>issymmetric函数需要1至3个参数</source>
            <translation>issymmetric函数需要1至3个参数</translation>
        </message>
        <message>
            <source>issymmetric函数需要矩阵参数</source>
            <translation>issymmetric函数需要矩阵参数</translation>
        </message>
        <message>
            <source>isbanded函数需要3或4个参数</source>
            <translation>isbanded函数需要3或4个参数</translation>
        </message>
        <message>
            <source>isbanded函数需要矩阵参数</source>
            <translation>isbanded函数需要矩阵参数</translation>
        </message>
        <message>
            <source>下三角和上三角带宽必须是非负数</source>
            <translation>下三角和上三角带宽必须是非负数</translation>
        </message>
        <message>
            <source>isbanded的带宽参数必须是整数</source>
            <translation>isbanded的带宽参数必须是整数</translation>
        </message>
        <message>
            <source>bandwidth函数需要1或2个参数</source>
            <translation>bandwidth函数需要1或2个参数</translation>
        </message>
        <message>
            <source>bandwidth函数需要矩阵参数</source>
            <translation>bandwidth函数需要矩阵参数</translation>
        </message>
        <message>
            <source>%1函数需要1或2个参数</source>
            <translation>%1函数需要1或2个参数</translation>
        </message>
        <message>
            <source>%1函数需要矩阵参数</source>
            <translation>%1函数需要矩阵参数</translation>
        </message>
    </context>
    <context>
        <name>StructuredMatrixBuiltins</name>
        <message>
            <source>rosser函数不需要参数</source>
            <translation>rosser函数不需要参数</translation>
        </message>
        <message>
            <source>gallery函数至少需要类型参数</source>
            <translation>gallery函数至少需要类型参数</translation>
        </message>
        <message>
            <source>暂不支持的gallery类型: %1</source>
            <translation>暂不支持的gallery类型: %1</translation>
        </message>
        <message>
            <source>随机矩阵的行数必须是正整数</source>
            <translation>随机矩阵的行数必须是正整数</translation>
        </message>
        <message>
            <source>随机矩阵的列数必须是正整数</source>
            <translation>随机矩阵的列数必须是正整数</translation>
        </message>
        <message>
            <source>gallery('identity', n) 需要指定维度n</source>
            <translation>gallery('identity', n) 需要指定维度n</translation>
        </message>
        <message>
            <source>identity矩阵的维度必须是正整数</source>
            <translation>identity矩阵的维度必须是正整数</translation>
        </message>
        <message>
            <source>magic函数需要1个参数</source>
            <translation>magic函数需要1个参数</translation>
        </message>
        <message>
            <source>Magic矩阵计算错误: %1</source>
            <translation>Magic矩阵计算错误: %1</translation>
        </message>
        <message>
            <source>hadamard函数需要1个参数</source>
            <translation>hadamard函数需要1个参数</translation>
        </message>
        <message>
            <source>Hadamard矩阵参数错误：参数必须是正整数</source>
            <translation>Hadamard矩阵参数错误：参数必须是正整数</translation>
        </message>
        <message>
            <source>Hadamard矩阵计算错误: %1</source>
            <translation>Hadamard矩阵计算错误: %1</translation>
        </message>
        <message>
            <source>hilb函数需要1个参数</source>
            <translation>hilb函数需要1个参数</translation>
        </message>
        <message>
            <source>Hilbert矩阵计算错误: %1</source>
            <translation>Hilbert矩阵计算错误: %1</translation>
        </message>
        <message>
            <source>invhilb函数需要1个参数</source>
            <translation>invhilb函数需要1个参数</translation>
        </message>
        <message>
            <source>Invhilb计算错误: %1</source>
            <translation>Invhilb计算错误: %1</translation>
        </message>
        <message>
            <source>pascal函数需要1个参数</source>
            <translation>pascal函数需要1个参数</translation>
        </message>
        <message>
            <source>Pascal矩阵计算错误: %1</source>
            <translation>Pascal矩阵计算错误: %1</translation>
        </message>
        <message>
            <source>wilkinson函数需要1个参数</source>
            <translation>wilkinson函数需要1个参数</translation>
        </message>
        <message>
            <source>Wilkinson矩阵计算错误: %1</source>
            <translation>Wilkinson矩阵计算错误: %1</translation>
        </message>
        <message>
            <source>Rosser矩阵计算错误: %1</source>
            <translation>Rosser矩阵计算错误: %1</translation>
        </message>
        <message>
            <source>gallery('magic', n) 需要指定维度n</source>
            <translation>gallery('magic', n) 需要指定维度n</translation>
        </message>
        <message>
            <source>gallery('hilb', n) 需要指定维度n</source>
            <translation>gallery('hilb', n) 需要指定维度n</translation>
        </message>
        <message>
            <source>gallery('invhilb', n) 需要指定维度n</source>
            <translation>gallery('invhilb', n) 需要指定维度n</translation>
        </message>
        <message>
            <source>gallery('wilkinson', n) 需要指定维度n</source>
            <translation>gallery('wilkinson', n) 需要指定维度n</translation>
        </message>
        <message>
            <source>gallery('compan', c) 需要提供多项式系数</source>
            <translation>gallery('compan', c) 需要提供多项式系数</translation>
        </message>
        <message>
            <source>magic函数参数必须是正整数</source>
            <translation>magic函数参数必须是正整数</translation>
        </message>
        <message>
            <source>Hadamard矩阵参数错误：%1不是2的幂次
可用值：1, 2, 4, 8, 16, 32, ...
建议：尝试使用 hadamard(%2) 或 hadamard(%3)
说明：Hadamard矩阵只能构造特定维度(2的幂次)</source>
            <translation>Hadamard矩阵参数错误：%1不是2的幂次
可用值：1, 2, 4, 8, 16, 32, ...
建议：尝试使用 hadamard(%2) 或 hadamard(%3)
说明：Hadamard矩阵只能构造特定维度(2的幂次)</translation>
        </message>
        <message>
            <source>hilb函数参数必须是正整数</source>
            <translation>hilb函数参数必须是正整数</translation>
        </message>
        <message>
            <source>pascal函数参数必须是正整数</source>
            <translation>pascal函数参数必须是正整数</translation>
        </message>
        <message>
            <source>wilkinson函数参数必须是正整数</source>
            <translation>wilkinson函数参数必须是正整数</translation>
        </message>
        <message>
            <source>随机矩阵计算错误: %1</source>
            <translation>随机矩阵计算错误: %1</translation>
        </message>
        <message>
            <source>identity矩阵计算错误: %1</source>
            <translation>identity矩阵计算错误: %1</translation>
        </message>
    </context>
    <context>
        <name>SvdCommand</name>
        <message>
            <source>Compute singular value decomposition</source>
            <translation>计算奇异值分解</translation>
        </message>
        <message>
            <source>Usage: svd [matrix] - Compute singular values</source>
            <translation>用法: svd [矩阵] - 计算奇异值</translation>
        </message>
        <message>
            <source>SVD computation failed: %1</source>
            <translation>SVD 计算失败: %1</translation>
        </message>
    </context>
    <context>
        <name>SvdsCommand</name>
        <message>
            <source>截断奇异值</source>
            <translation>截断奇异值</translation>
        </message>
        <message>
            <source>用法: svds(A [, k])
  A: 任意矩阵
  k: 可选，返回奇异值数量（默认最多6个）</source>
            <translation>用法: svds(A [, k])
  A: 任意矩阵
  k: 可选，返回奇异值数量（默认最多6个）</translation>
        </message>
        <message>
            <source>svds 计算失败: %1</source>
            <translation>svds 计算失败: %1</translation>
        </message>
        <message>
            <source>输入矩阵不能为空</source>
            <translation>输入矩阵不能为空</translation>
        </message>
    </context>
    <context>
        <name>SymbolicCommand</name>
        <message>
            <source>符号计算引擎初始化失败</source>
            <translation>符号计算引擎初始化失败</translation>
        </message>
        <message>
            <source>请确保已安装SymPy: pip install sympy</source>
            <translation>请确保已安装SymPy: pip install sympy</translation>
        </message>
        <message>
            <source>符号计算错误: %1</source>
            <translation>符号计算错误: %1</translation>
        </message>
        <message>
            <source>结果: %1</source>
            <translation>结果: %1</translation>
        </message>
        <message>
            <source>使用latex命令可以获得更好的显示效果</source>
            <translation>使用latex命令可以获得更好的显示效果</translation>
        </message>
    </context>
    <context>
        <name>SymbolicEngine</name>
        <message>
            <source>Python解释器不可用，请检查Python安装</source>
            <translation>Python解释器不可用，请检查Python安装</translation>
        </message>
        <message>
            <source>无法初始化SymPy。请确保已安装SymPy库：pip install sympy</source>
            <translation>无法初始化SymPy。请确保已安装SymPy库：pip install sympy</translation>
        </message>
        <message>
            <source>表达式过长</source>
            <translation>表达式过长</translation>
        </message>
        <message>
            <source>表达式包含不允许的字符</source>
            <translation>表达式包含不允许的字符</translation>
        </message>
        <message>
            <source>表达式包含不允许的名称</source>
            <translation>表达式包含不允许的名称</translation>
        </message>
        <message>
            <source>错误: </source>
            <translation>错误: </translation>
        </message>
    </context>
    <context>
        <name>SymbolicEngineCommand</name>
        <message>
            <source>solve 需要一个方程参数</source>
            <translation>solve 需要一个方程参数</translation>
        </message>
        <message>
            <source>int 需要至少一个表达式参数</source>
            <translation>int 需要至少一个表达式参数</translation>
        </message>
        <message>
            <source>limit 需要表达式、变量和趋向值</source>
            <translation>limit 需要表达式、变量和趋向值</translation>
        </message>
        <message>
            <source>series 需要表达式、变量和展开点</source>
            <translation>series 需要表达式、变量和展开点</translation>
        </message>
        <message>
            <source>subs 需要表达式、变量和替换值</source>
            <translation>subs 需要表达式、变量和替换值</translation>
        </message>
        <message>
            <source>%1 需要一个表达式参数</source>
            <translation>%1 需要一个表达式参数</translation>
        </message>
        <message>
            <source>符号计算错误: %1</source>
            <translation>符号计算错误: %1</translation>
        </message>
        <message>
            <source>Python代码: %1</source>
            <translation>Python代码: %1</translation>
        </message>
        <message>
            <source>LaTeX: %1</source>
            <translation>LaTeX: %1</translation>
        </message>
        <message>
            <source>'%1' is not an expression</source>
            <translation>'%1' 不是表达式</translation>
        </message>
    </context>
    <context>
        <name>SymbolicPlaceholderCommand</name>
        <message>
            <source>%1 命令开发中...</source>
            <translation>%1 命令开发中...</translation>
        </message>
    </context>
    <context>
        <name>TextOperators</name>
        <message>
            <source>无效的比较表达式</source>
            <translation>无效的比较表达式</translation>
        </message>
        <message>
            <source>无法对表达式取转置: %1</source>
            <translation>无法对表达式取转置: %1</translation>
        </message>
    </context>
    <context>
        <name>TextValues</name>
        <message>
            <source>numel函数需要1个参数</source>
            <translation>numel函数需要1个参数</translation>
        </message>
        <message>
            <source>ndims函数需要1个参数</source>
            <translation>ndims函数需要1个参数</translation>
        </message>
        <message>
            <source>sprintf函数需要至少1个参数</source>
            <translation>sprintf函数需要至少1个参数</translation>
        </message>
        <message>
            <source>sprintf函数的第一个参数必须是字符串</source>
            <translation>sprintf函数的第一个参数必须是字符串</translation>
        </message>
        <message>
            <source>disp函数需要1个参数</source>
            <translation>disp函数需要1个参数</translation>
        </message>
        <message>
            <source>num2str函数需要1或2个参数</source>
            <translation>num2str函数需要1或2个参数</translation>
        </message>
        <message>
            <source>num2str函数需要数值参数</source>
            <translation>num2str函数需要数值参数</translation>
        </message>
        <message>
            <source>strcmp函数需要2个参数</source>
            <translation>strcmp函数需要2个参数</translation>
        </message>
        <message>
            <source>strcat函数只支持字符串和数值参数</source>
            <translation>strcat函数只支持字符串和数值参数</translation>
        </message>
        <message>
            <source>必须先调用tic函数</source>
            <translation>必须先调用tic函数</translation>
        </message>
        <message>
            <source>timeit函数需要至少1个参数</source>
            <translation>timeit函数需要至少1个参数</translation>
        </message>
        <message>
            <source>timeit函数需要非空的待执行表达式</source>
            <translation>timeit函数需要非空的待执行表达式</translation>
        </message>
        <message>
            <source>timeit函数需要函数句柄或语句文本</source>
            <translation>timeit函数需要函数句柄或语句文本</translation>
        </message>
        <message>
            <source>timeit函数的迭代次数必须是数值</source>
            <translation>timeit函数的迭代次数必须是数值</translation>
        </message>
        <message>
            <source>pause函数的参数必须是数值</source>
            <translation>pause函数的参数必须是数值</translation>
        </message>
        <message>
            <source>pause函数的时间不能为负</source>
            <translation>pause函数的时间不能为负</translation>
        </message>
        <message>
            <source>提供的日期或时间无效</source>
            <translation>提供的日期或时间无效</translation>
        </message>
        <message>
            <source>datenum函数需要至少1个参数</source>
            <translation>datenum函数需要至少1个参数</translation>
        </message>
        <message>
            <source>无法生成有效的日期时间</source>
            <translation>无法生成有效的日期时间</translation>
        </message>
        <message>
            <source>datestr函数需要至少1个参数</source>
            <translation>datestr函数需要至少1个参数</translation>
        </message>
        <message>
            <source>datevec函数需要至少1个参数</source>
            <translation>datevec函数需要至少1个参数</translation>
        </message>
        <message>
            <source>无法生成有效的日期向量</source>
            <translation>无法生成有效的日期向量</translation>
        </message>
        <message>
            <source>无法生成有效的datetime结果</source>
            <translation>无法生成有效的datetime结果</translation>
        </message>
        <message>
            <source>duration函数需要1个或3个参数</source>
            <translation>duration函数需要1个或3个参数</translation>
        </message>
        <message>
            <source>duration函数当前仅支持1个或3个参数</source>
            <translation>duration函数当前仅支持1个或3个参数</translation>
        </message>
        <message>
            <source>calendarDuration函数需要至少3个参数</source>
            <translation>calendarDuration函数需要至少3个参数</translation>
        </message>
        <message>
            <source>calendarDuration函数需要3个或6个参数</source>
            <translation>calendarDuration函数需要3个或6个参数</translation>
        </message>
        <message>
            <source>char函数需要1个参数</source>
            <translation>char函数需要1个参数</translation>
        </message>
        <message>
            <source>不支持的类型转换</source>
            <translation>不支持的类型转换</translation>
        </message>
        <message>
            <source>string函数需要1个参数</source>
            <translation>string函数需要1个参数</translation>
        </message>
        <message>
            <source>isequal函数需要至少2个参数</source>
            <translation>isequal函数需要至少2个参数</translation>
        </message>
        <message>
            <source>tril函数需要1或2个参数</source>
            <translation>tril函数需要1或2个参数</translation>
        </message>
        <message>
            <source>triu函数需要1或2个参数</source>
            <translation>triu函数需要1或2个参数</translation>
        </message>
        <message>
            <source>tril函数的第二个参数必须是整数</source>
            <translation>tril函数的第二个参数必须是整数</translation>
        </message>
        <message>
            <source>triu函数的第二个参数必须是整数</source>
            <translation>triu函数的第二个参数必须是整数</translation>
        </message>
        <message>
            <source>tril函数需要矩阵参数</source>
            <translation>tril函数需要矩阵参数</translation>
        </message>
        <message>
            <source>triu函数需要矩阵参数</source>
            <translation>triu函数需要矩阵参数</translation>
        </message>
        <message>
            <source>Tril计算错误: %1</source>
            <translation>Tril计算错误: %1</translation>
        </message>
        <message>
            <source>Triu计算错误: %1</source>
            <translation>Triu计算错误: %1</translation>
        </message>
        <message>
            <source>flip函数计算错误: %1</source>
            <translation>flip函数计算错误: %1</translation>
        </message>
        <message>
            <source>rot90计算错误: %1</source>
            <translation>rot90计算错误: %1</translation>
        </message>
        <message>
            <source>find函数需要数值参数</source>
            <translation>find函数需要数值参数</translation>
        </message>
        <message>
            <source>find函数计算错误: %1</source>
            <translation>find函数计算错误: %1</translation>
        </message>
        <message>
            <source>nnz函数需要数值参数</source>
            <translation>nnz函数需要数值参数</translation>
        </message>
        <message>
            <source>nnz计算错误: %1</source>
            <translation>nnz计算错误: %1</translation>
        </message>
        <message>
            <source>Nonzeros计算错误: %1</source>
            <translation>Nonzeros计算错误: %1</translation>
        </message>
        <message>
            <source>Numel计算错误: %1</source>
            <translation>Numel计算错误: %1</translation>
        </message>
        <message>
            <source>Ndims计算错误: %1</source>
            <translation>Ndims计算错误: %1</translation>
        </message>
        <message>
            <source>ismember计算错误: %1</source>
            <translation>ismember计算错误: %1</translation>
        </message>
        <message>
            <source>unique函数计算错误: %1</source>
            <translation>unique函数计算错误: %1</translation>
        </message>
        <message>
            <source>uniquetol函数计算错误: %1</source>
            <translation>uniquetol函数计算错误: %1</translation>
        </message>
        <message>
            <source>intersect计算错误: %1</source>
            <translation>intersect计算错误: %1</translation>
        </message>
        <message>
            <source>Sprintf计算错误: %1</source>
            <translation>Sprintf计算错误: %1</translation>
        </message>
        <message>
            <source>Disp计算错误: %1</source>
            <translation>Disp计算错误: %1</translation>
        </message>
        <message>
            <source>Num2str计算错误: %1</source>
            <translation>Num2str计算错误: %1</translation>
        </message>
        <message>
            <source>Strcat计算错误: %1</source>
            <translation>Strcat计算错误: %1</translation>
        </message>
        <message>
            <source>lower函数需要1个参数</source>
            <translation>lower函数需要1个参数</translation>
        </message>
        <message>
            <source>upper函数需要1个参数</source>
            <translation>upper函数需要1个参数</translation>
        </message>
        <message>
            <source>strtrim函数需要1个参数</source>
            <translation>strtrim函数需要1个参数</translation>
        </message>
        <message>
            <source>deblank函数需要1个参数</source>
            <translation>deblank函数需要1个参数</translation>
        </message>
        <message>
            <source>clock函数不需要参数</source>
            <translation>clock函数不需要参数</translation>
        </message>
        <message>
            <source>cputime函数不需要参数</source>
            <translation>cputime函数不需要参数</translation>
        </message>
        <message>
            <source>date函数不需要参数</source>
            <translation>date函数不需要参数</translation>
        </message>
        <message>
            <source>now函数不需要参数</source>
            <translation>now函数不需要参数</translation>
        </message>
        <message>
            <source>tic函数不需要参数</source>
            <translation>tic函数不需要参数</translation>
        </message>
        <message>
            <source>datenum函数的参数必须是数值</source>
            <translation>datenum函数的参数必须是数值</translation>
        </message>
        <message>
            <source>datenum函数至少需要年、月、日三个参数</source>
            <translation>datenum函数至少需要年、月、日三个参数</translation>
        </message>
        <message>
            <source>无法解析提供的日期字符串</source>
            <translation>无法解析提供的日期字符串</translation>
        </message>
        <message>
            <source>datenum函数无法解析输入参数</source>
            <translation>datenum函数无法解析输入参数</translation>
        </message>
        <message>
            <source>datenum计算错误: %1</source>
            <translation>datenum计算错误: %1</translation>
        </message>
        <message>
            <source>datestr函数无法解析提供的时间</source>
            <translation>datestr函数无法解析提供的时间</translation>
        </message>
        <message>
            <source>datevec函数无法解析提供的时间</source>
            <translation>datevec函数无法解析提供的时间</translation>
        </message>
        <message>
            <source>无法解析datetime函数的输入参数</source>
            <translation>无法解析datetime函数的输入参数</translation>
        </message>
        <message>
            <source>datetime函数需要数值型的年月日参数</source>
            <translation>datetime函数需要数值型的年月日参数</translation>
        </message>
        <message>
            <source>datetime函数至少需要年、月、日三个参数</source>
            <translation>datetime函数至少需要年、月、日三个参数</translation>
        </message>
        <message>
            <source>datetime计算错误: %1</source>
            <translation>datetime计算错误: %1</translation>
        </message>
        <message>
            <source>duration函数的参数必须是数值</source>
            <translation>duration函数的参数必须是数值</translation>
        </message>
        <message>
            <source>duration函数的小时、分钟、秒必须是数值</source>
            <translation>duration函数的小时、分钟、秒必须是数值</translation>
        </message>
        <message>
            <source>duration计算错误: %1</source>
            <translation>duration计算错误: %1</translation>
        </message>
        <message>
            <source>calendarDuration函数的参数必须是数值</source>
            <translation>calendarDuration函数的参数必须是数值</translation>
        </message>
        <message>
            <source>calendarDuration计算错误: %1</source>
            <translation>calendarDuration计算错误: %1</translation>
        </message>
        <message>
            <source>days函数需要恰好1个参数</source>
            <translation>days函数需要恰好1个参数</translation>
        </message>
        <message>
            <source>days函数的参数必须是数值</source>
            <translation>days函数的参数必须是数值</translation>
        </message>
        <message>
            <source>hours函数需要恰好1个参数</source>
            <translation>hours函数需要恰好1个参数</translation>
        </message>
        <message>
            <source>hours函数的参数必须是数值</source>
            <translation>hours函数的参数必须是数值</translation>
        </message>
        <message>
            <source>minutes函数需要恰好1个参数</source>
            <translation>minutes函数需要恰好1个参数</translation>
        </message>
        <message>
            <source>minutes函数的参数必须是数值</source>
            <translation>minutes函数的参数必须是数值</translation>
        </message>
        <message>
            <source>seconds函数需要恰好1个参数</source>
            <translation>seconds函数需要恰好1个参数</translation>
        </message>
        <message>
            <source>seconds函数的参数必须是数值</source>
            <translation>seconds函数的参数必须是数值</translation>
        </message>
        <message>
            <source>months函数需要恰好1个参数</source>
            <translation>months函数需要恰好1个参数</translation>
        </message>
        <message>
            <source>months函数的参数必须是数值</source>
            <translation>months函数的参数必须是数值</translation>
        </message>
        <message>
            <source>years函数需要恰好1个参数</source>
            <translation>years函数需要恰好1个参数</translation>
        </message>
        <message>
            <source>years函数的参数必须是数值</source>
            <translation>years函数的参数必须是数值</translation>
        </message>
        <message>
            <source>class函数需要1个参数</source>
            <translation>class函数需要1个参数</translation>
        </message>
        <message>
            <source>Char转换错误: %1</source>
            <translation>Char转换错误: %1</translation>
        </message>
        <message>
            <source>isempty函数需要1个参数</source>
            <translation>isempty函数需要1个参数</translation>
        </message>
        <message>
            <source>Isequal计算错误: %1</source>
            <translation>Isequal计算错误: %1</translation>
        </message>
        <message>
            <source>iscolumn函数需要1个参数</source>
            <translation>iscolumn函数需要1个参数</translation>
        </message>
        <message>
            <source>isrow函数需要1个参数</source>
            <translation>isrow函数需要1个参数</translation>
        </message>
        <message>
            <source>isscalar函数需要1个参数</source>
            <translation>isscalar函数需要1个参数</translation>
        </message>
        <message>
            <source>isvector函数需要1个参数</source>
            <translation>isvector函数需要1个参数</translation>
        </message>
        <message>
            <source>ismatrix函数需要1个参数</source>
            <translation>ismatrix函数需要1个参数</translation>
        </message>
        <message>
            <source>isnumeric函数需要1个参数</source>
            <translation>isnumeric函数需要1个参数</translation>
        </message>
        <message>
            <source>isreal函数需要1个参数</source>
            <translation>isreal函数需要1个参数</translation>
        </message>
        <message>
            <source>strcat函数需要至少1个参数</source>
            <translation>strcat函数需要至少1个参数</translation>
        </message>
        <message>
            <source>toc函数最多需要1个参数: toc 或 toc(t)</source>
            <translation>toc函数最多需要1个参数: toc 或 toc(t)</translation>
        </message>
        <message>
            <source>toc的参数必须是tic返回的值</source>
            <translation>toc的参数必须是tic返回的值</translation>
        </message>
        <message>
            <source>islogical函数需要1个参数</source>
            <translation>islogical函数需要1个参数</translation>
        </message>
        <message>
            <source>strrep计算错误: %1</source>
            <translation>strrep计算错误: %1</translation>
        </message>
    </context>
    <context>
        <name>TimesCommand</name>
        <message>
            <source>Element-wise multiplication (.*)</source>
            <translation>逐元素乘法 (.*)</translation>
        </message>
        <message>
            <source>Usage: times(A, B) or A .* B - Element-wise multiplication</source>
            <translation>用法: times(A, B) 或 A .* B - 逐元素乘法</translation>
        </message>
        <message>
            <source>Matrix dimensions must match for element-wise multiplication</source>
            <translation>逐元素乘法的矩阵维度必须一致</translation>
        </message>
    </context>
    <context>
        <name>ToeplitzCommand</name>
        <message>
            <source>Create Toeplitz matrix</source>
            <translation>创建 Toeplitz 矩阵</translation>
        </message>
        <message>
            <source>Usage: toeplitz([c1,c2,...]) - Create Toeplitz matrix</source>
            <translation>用法: toeplitz([c1,c2,...]) - 创建 Toeplitz 矩阵</translation>
        </message>
        <message>
            <source>Failed to create Toeplitz matrix: %1</source>
            <translation>创建 Toeplitz 矩阵失败: %1</translation>
        </message>
    </context>
    <context>
        <name>TraceCommand</name>
        <message>
            <source>Compute matrix trace</source>
            <translation>计算矩阵的迹</translation>
        </message>
        <message>
            <source>Usage: trace [matrix] - Compute matrix trace (sum of diagonal elements)</source>
            <translation>用法: trace [矩阵] - 计算矩阵的迹 (对角元素之和)</translation>
        </message>
        <message>
            <source>Trace computation failed: %1</source>
            <translation>迹计算失败: %1</translation>
        </message>
        <message>
            <source>Matrix must be square for trace</source>
            <translation>计算迹的矩阵必须是方阵</translation>
        </message>
    </context>
    <context>
        <name>TransformArgument</name>
        <message>
            <source>%1: 参数%2无法求值: %3</source>
            <translation>%1: 参数%2无法求值: %3</translation>
        </message>
        <message>
            <source>could not convert string to float: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>第%1个参数无效: %2</source>
            <translation>第%1个参数无效: %2</translation>
        </message>
        <message>
            <source>cannot convert float NaN to integer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cannot convert float infinity to integer</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TransposeAssignCommand</name>
        <message>
            <source>矩阵转置函数（支持变量分配）</source>
            <translation>矩阵转置函数（支持变量分配）</translation>
        </message>
        <message>
            <source>用法: transpose_assign [sourceMatrix] [targetVariable] - 矩阵转置并保存
示例: transpose_assign A B  等价于 MATLAB 的 B = A'</source>
            <translation>用法: transpose_assign [sourceMatrix] [targetVariable] - 矩阵转置并保存
示例: transpose_assign A B  等价于 MATLAB 的 B = A'</translation>
        </message>
        <message>
            <source>无效的变量名: %1</source>
            <translation>无效的变量名: %1</translation>
        </message>
        <message>
            <source>转置失败: %1</source>
            <translation>转置失败: %1</translation>
        </message>
        <message>
            <source>Workspace not available</source>
            <translation>工作区不可用</translation>
        </message>
        <message>
            <source>%1x%2 matrix (transpose of %3)</source>
            <translation>%1x%2 矩阵（%3 的转置）</translation>
        </message>
    </context>
    <context>
        <name>TransposeCommand</name>
        <message>
            <source>Compute matrix transpose</source>
            <translation>计算矩阵的转置</translation>
        </message>
        <message>
            <source>Usage: transpose [matrix] - Compute matrix transpose</source>
            <translation>用法: transpose [矩阵] - 计算矩阵的转置</translation>
        </message>
        <message>
            <source>Transpose failed: %1</source>
            <translation>转置失败: %1</translation>
        </message>
    </context>
    <context>
        <name>TransposeOperatorCommand</name>
        <message>
            <source>矩阵转置操作符</source>
            <translation>矩阵转置操作符</translation>
        </message>
        <message>
            <source>用法: ' [matrix] - 矩阵转置
示例: ' A  等价于 MATLAB 的 A'</source>
            <translation>用法: ' [matrix] - 矩阵转置
示例: ' A  等价于 MATLAB 的 A'</translation>
        </message>
        <message>
            <source>转置失败: %1</source>
            <translation>转置失败: %1</translation>
        </message>
    </context>
    <context>
        <name>TreeEvaluator</name>
        <message>
            <source>No variable name in assignment</source>
            <translation>赋值语句中没有变量名</translation>
        </message>
        <message>
            <source>Invalid range expression in for loop</source>
            <translation>for循环中的范围表达式无效</translation>
        </message>
        <message>
            <source>Range too large: %1 iterations exceed the limit of %2</source>
            <translation>范围过大: %1次迭代超过上限%2</translation>
        </message>
        <message>
            <source>Brace indexing is not supported for variables of this type.</source>
            <translation>此类型的变量不支持花括号索引。</translation>
        </message>
        <message>
            <source>Dot indexing is not supported for variables of this type.</source>
            <translation>此类型的变量不支持点索引。</translation>
        </message>
        <message>
            <source>Matrix elements must be numeric: %1</source>
            <translation>矩阵元素必须是数值: %1</translation>
        </message>
        <message>
            <source>Range bounds must be real scalars: %1</source>
            <translation>范围的边界必须是实数标量: %1</translation>
        </message>
        <message>
            <source>Step in range expression cannot be zero</source>
            <translation>范围表达式的步长不能为零</translation>
        </message>
        <message>
            <source>Range too large: %1 elements exceed the limit of %2</source>
            <translation>范围过大: %1个元素超过上限%2</translation>
        </message>
    </context>
    <context>
        <name>TrigTransformBuiltins</name>
        <message>
            <source>%1执行失败: %2</source>
            <translation>%1执行失败: %2</translation>
        </message>
        <message>
            <source>第%1个参数无效: %2</source>
            <translation>第%1个参数无效: %2</translation>
        </message>
        <message>
            <source>第%1个参数必须是正整数</source>
            <translation>第%1个参数必须是正整数</translation>
        </message>
        <message>
            <source>第%1个参数必须是维度 1 或 2</source>
            <translation>第%1个参数必须是维度 1 或 2</translation>
        </message>
        <message>
            <source>第2个参数必须是 [m n]</source>
            <translation>第2个参数必须是 [m n]</translation>
        </message>
        <message>
            <source>变换尺寸必须是正整数</source>
            <translation>变换尺寸必须是正整数</translation>
        </message>
        <message>
            <source>invalid number of data points (%1) specified</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TrilCommand</name>
        <message>
            <source>Extract lower triangular part of matrix</source>
            <translation>提取矩阵的下三角部分</translation>
        </message>
        <message>
            <source>Usage: tril [matrix] [k] - Extract lower triangular part (k=0: main diagonal)</source>
            <translation>用法: tril [矩阵] [k] - 提取下三角部分 (k=0: 主对角线)</translation>
        </message>
    </context>
    <context>
        <name>TriuCommand</name>
        <message>
            <source>Extract upper triangular part of matrix</source>
            <translation>提取矩阵的上三角部分</translation>
        </message>
        <message>
            <source>Usage: triu [matrix] [k] - Extract upper triangular part (k=0: main diagonal)</source>
            <translation>用法: triu [矩阵] [k] - 提取上三角部分 (k=0: 主对角线)</translation>
        </message>
    </context>
    <context>
        <name>TypeBuiltins</name>
        <message>
            <source>isa函数需要2个参数: isa(obj, class)</source>
            <translation>isa函数需要2个参数: isa(obj, class)</translation>
        </message>
    </context>
    <context>
        <name>TypeCheckCommand</name>
        <message>
            <source>Type check function %1</source>
            <translation>类型检查函数 %1</translation>
        </message>
        <message>
            <source>Usage: isnan [value] - Check if value is NaN</source>
            <translation>用法: isnan [值] - 检查值是否为 NaN</translation>
        </message>
        <message>
            <source>Usage: isinf [value] - Check if value is infinite</source>
            <translation>用法: isinf [值] - 检查值是否为无穷大</translation>
        </message>
        <message>
            <source>Usage: isfinite [value] - Check if value is finite</source>
            <translation>用法: isfinite [值] - 检查值是否有限</translation>
        </message>
        <message>
            <source>Usage: isscalar [value] - Check if value is scalar</source>
            <translation>用法: isscalar [值] - 检查值是否为标量</translation>
        </message>
        <message>
            <source>Usage: isvector [array] - Check if array is vector</source>
            <translation>用法: isvector [数组] - 检查数组是否为向量</translation>
        </message>
        <message>
            <source>Usage: ismatrix [array] - Check if array is matrix</source>
            <translation>用法: ismatrix [数组] - 检查数组是否为矩阵</translation>
        </message>
        <message>
            <source>Usage: isreal [value] - Check if value is real number</source>
            <translation>用法: isreal [值] - 检查值是否为实数</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>参数无效</translation>
        </message>
        <message>
            <source>Type check error: %1</source>
            <translation>类型检查错误: %1</translation>
        </message>
    </context>
    <context>
        <name>SyntaxError</name>
        <message>
            <source>Parse error at line %1, column %2: %3</source>
            <translation>解析错误（第 %1 行，第 %2 列）: %3</translation>
        </message>
        <message>
            <source>unbalanced or unexpected parenthesis or bracket.</source>
            <translation>括号不匹配或出现了意外的括号。</translation>
        </message>
        <message>
            <source>the expression is incomplete.</source>
            <translation>表达式不完整。</translation>
        </message>
        <message>
            <source>the quoted text is not closed.</source>
            <translation>引号中的文本没有结束。</translation>
        </message>
        <message>
            <source>Cell arrays are not supported: values in braces { } cannot be made or used.</source>
            <translation>不支持元胞数组：花括号 { } 中的值无法创建或使用。</translation>
        </message>
        <message>
            <source>unexpected &apos;%1&apos;.</source>
            <translation>意外的 &apos;%1&apos;。</translation>
        </message>
        <message>
            <source>Invalid character &apos;%1&apos;: names are ASCII letters, digits and underscores</source>
            <translation>无效字符 &apos;%1&apos;: 名称只能由ASCII字母、数字和下划线组成</translation>
        </message>
        <message>
            <source>Expression is nested too deeply (limit %1 levels).</source>
            <translation>表达式嵌套过深（最多 %1 层）。</translation>
        </message>
        <message>
            <source>the block is not closed with &apos;end&apos;.</source>
            <translation>语句块没有以 &apos;end&apos; 结束。</translation>
        </message>
        <message>
            <source>invalid for-loop header.</source>
            <translation>for 循环头无效。</translation>
        </message>
        <message>
            <source>the left side of &apos;=&apos; cannot be assigned to.</source>
            <translation>&apos;=&apos; 的左边不能被赋值。</translation>
        </message>
        <message>
            <source>the text is not one block.</source>
            <translation>文本不是一个语句块。</translation>
        </message>
        <message>
            <source>&apos;%1&apos; without a matching block.</source>
            <translation>&apos;%1&apos; 没有对应的语句块。</translation>
        </message>
        <message>
            <source>unexpected &apos;~&apos;.</source>
            <translation>意外的 &apos;~&apos;。</translation>
        </message>
        <message>
            <source>a statement stands before the first &apos;case&apos;.</source>
            <translation>第一个 &apos;case&apos; 之前有语句。</translation>
        </message>
    </context>
    <context>
        <name>UnconstrainedBuiltins</name>
        <message>
            <source>%1函数需要至少2个参数: %1(fun, x0)</source>
            <translation>%1函数需要至少2个参数: %1(fun, x0)</translation>
        </message>
    </context>
    <context>
        <name>UnionCommand</name>
        <message>
            <source>集合并集</source>
            <translation>集合并集</translation>
        </message>
        <message>
            <source>用法: union(A, B)
  A, B: 输入矩阵
  返回: 排序去重后的并集（列向量）</source>
            <translation>用法: union(A, B)
  A, B: 输入矩阵
  返回: 排序去重后的并集（列向量）</translation>
        </message>
        <message>
            <source>并集</source>
            <translation>并集</translation>
        </message>
    </context>
    <context>
        <name>UniqueCommand</name>
        <message>
            <source>Get unique elements from vector</source>
            <translation>获取向量中的唯一元素</translation>
        </message>
        <message>
            <source>Usage: unique [vector] - Get unique elements from vector</source>
            <translation>用法: unique [向量] - 获取向量中的唯一元素</translation>
        </message>
        <message>
            <source>unique failed: %1</source>
            <translation>unique 失败: %1</translation>
        </message>
    </context>
    <context>
        <name>ValueFormatter</name>
        <message>
            <source>Column %1</source>
            <translation>第 %1 列</translation>
        </message>
        <message>
            <source>Columns %1 through %2</source>
            <translation>第 %1 至 %2 列</translation>
        </message>
        <message>
            <source>&lt;%1 array&gt;</source>
            <translation>&lt;%1 数组&gt;</translation>
        </message>
        <message>
            <source>&lt;%1x%2 复数矩阵&gt;</source>
            <translation>&lt;%1x%2 复数矩阵&gt;</translation>
        </message>
        <message>
            <source>&lt;%1x%2 矩阵&gt;</source>
            <translation>&lt;%1x%2 矩阵&gt;</translation>
        </message>
    </context>
    <context>
        <name>ValueIndexer</name>
        <message>
            <source>Array indices must be positive integers or logical values.</source>
            <translation>数组索引必须是正整数或逻辑值。</translation>
        </message>
        <message>
            <source>Transpose is not supported for this value: %1</source>
            <translation>此值不支持转置: %1</translation>
        </message>
        <message>
            <source>Index exceeds matrix dimensions: 1 &gt; %1</source>
            <translation>索引超出矩阵维度: 1 &gt; %1</translation>
        </message>
        <message>
            <source>Index exceeds matrix dimensions: %1 &gt; %2</source>
            <translation>索引超出矩阵维度: %1 &gt; %2</translation>
        </message>
        <message>
            <source>Indexing is not supported for this value: %1</source>
            <translation>此值不支持索引: %1</translation>
        </message>
    </context>
    <context>
        <name>VanderCommand</name>
        <message>
            <source>Create Vandermonde matrix</source>
            <translation>创建 Vandermonde 矩阵</translation>
        </message>
        <message>
            <source>Usage: vander([v1,v2,...]) - Create Vandermonde matrix</source>
            <translation>用法: vander([v1,v2,...]) - 创建 Vandermonde 矩阵</translation>
        </message>
        <message>
            <source>Invalid arguments for vander command</source>
            <translation>vander 命令的参数无效</translation>
        </message>
        <message>
            <source>Failed to parse input vector: %1</source>
            <translation>无法解析输入向量: %1</translation>
        </message>
        <message>
            <source>Input must be a vector (1xN or Nx1)</source>
            <translation>输入必须是向量 (1xN 或 Nx1)</translation>
        </message>
        <message>
            <source>Failed to create Vandermonde matrix: %1</source>
            <translation>创建 Vandermonde 矩阵失败: %1</translation>
        </message>
    </context>
    <context>
        <name>VariableTreeItem</name>
        <message>
            <source>Name: %1
Type: %2
Scope: %3</source>
            <translation>名称: %1
类型: %2
作用域: %3</translation>
        </message>
        <message>
            <source>Value: %1</source>
            <translation>值: %1</translation>
        </message>
    </context>
    <context>
        <name>VectorCommand</name>
        <message>
            <source>Invalid vector element: %1</source>
            <translation>无效的向量元素: %1</translation>
        </message>
        <message>
            <source>Cannot parse vector input: %1</source>
            <translation>无法解析向量输入: %1</translation>
        </message>
        <message>
            <source>%1: Invalid arguments</source>
            <translation>%1: 参数无效</translation>
        </message>
    </context>
    <context>
        <name>VectorMatrixBuiltins</name>
        <message>
            <source>compan函数需要1个参数</source>
            <translation>compan函数需要1个参数</translation>
        </message>
        <message>
            <source>compan函数需要至少两个多项式系数</source>
            <translation>compan函数需要至少两个多项式系数</translation>
        </message>
        <message>
            <source>常数多项式不存在伴随矩阵</source>
            <translation>常数多项式不存在伴随矩阵</translation>
        </message>
        <message>
            <source>vander函数需要1个参数</source>
            <translation>vander函数需要1个参数</translation>
        </message>
        <message>
            <source>vander函数需要向量参数</source>
            <translation>vander函数需要向量参数</translation>
        </message>
        <message>
            <source>diag函数需要1或2个参数</source>
            <translation>diag函数需要1或2个参数</translation>
        </message>
        <message>
            <source>diag函数需要矩阵参数</source>
            <translation>diag函数需要矩阵参数</translation>
        </message>
        <message>
            <source>diag函数的第二个参数必须是整数</source>
            <translation>diag函数的第二个参数必须是整数</translation>
        </message>
        <message>
            <source>blkdiag函数需要至少1个参数</source>
            <translation>blkdiag函数需要至少1个参数</translation>
        </message>
        <message>
            <source>blkdiag函数需要数值参数</source>
            <translation>blkdiag函数需要数值参数</translation>
        </message>
        <message>
            <source>hankel参数必须是数值</source>
            <translation>hankel参数必须是数值</translation>
        </message>
        <message>
            <source>toeplitz参数必须是数值</source>
            <translation>toeplitz参数必须是数值</translation>
        </message>
        <message>
            <source>Vandermonde矩阵计算错误: %1</source>
            <translation>Vandermonde矩阵计算错误: %1</translation>
        </message>
        <message>
            <source>Diag计算错误: %1</source>
            <translation>Diag计算错误: %1</translation>
        </message>
        <message>
            <source>Blkdiag计算错误: %1</source>
            <translation>Blkdiag计算错误: %1</translation>
        </message>
        <message>
            <source>hankel函数需要1或2个参数</source>
            <translation>hankel函数需要1或2个参数</translation>
        </message>
        <message>
            <source>toeplitz函数需要1或2个参数</source>
            <translation>toeplitz函数需要1或2个参数</translation>
        </message>
        <message>
            <source>hankel计算错误: %1</source>
            <translation>hankel计算错误: %1</translation>
        </message>
        <message>
            <source>toeplitz计算错误: %1</source>
            <translation>toeplitz计算错误: %1</translation>
        </message>
    </context>
    <context>
        <name>VersionCommand</name>
        <message>
            <source>Display version information</source>
            <translation>显示版本信息</translation>
        </message>
        <message>
            <source>Usage: version - Display version information</source>
            <translation>用法: version - 显示版本信息</translation>
        </message>
        <message>
            <source>not found</source>
            <translation>未找到</translation>
        </message>
        <message>
            <source>%1
Version: 1.0.0 (Build 88) Beta
Architecture: Process separation
Python: %2 (external process communication)
Graphics: matplotlib via IPC
Matrix Engine: Eigen %3
UI Framework: Qt %4
Command System: Advanced Command Pattern

Features:
  ✓ Matrix operations
  ✓ Advanced mathematical functions
  ✓ Linear algebra computations
  ✓ Statistical analysis tools
  ✓ Vector operations
  ✓ Extensible command system
  ✓ Process-separated Python integration</source>
            <translation>%1
版本: 1.0.0 (Build 88) Beta
架构: 进程分离
Python: %2（外部进程通信）
图形: 经 IPC 调用 matplotlib
矩阵引擎: Eigen %3
界面框架: Qt %4
命令系统: 高级命令模式

功能:
  ✓ 矩阵运算
  ✓ 高级数学函数
  ✓ 线性代数计算
  ✓ 统计分析工具
  ✓ 向量运算
  ✓ 可扩展的命令系统
  ✓ 进程分离的 Python 集成</translation>
        </message>
    </context>
    <context>
        <name>VertcatCommand</name>
        <message>
            <source>垂直连接数组</source>
            <translation>垂直连接数组</translation>
        </message>
        <message>
            <source>vertcat A B ... - 垂直连接数组</source>
            <translation>vertcat A B ... - 垂直连接数组</translation>
        </message>
        <message>
            <source>垂直连接失败，检查矩阵列数是否一致</source>
            <translation>垂直连接失败，检查矩阵列数是否一致</translation>
        </message>
    </context>
    <context>
        <name>WhoCommand</name>
        <message>
            <source>List variables in workspace</source>
            <translation>列出工作空间中的变量</translation>
        </message>
        <message>
            <source>Usage: who - List variables in workspace</source>
            <translation>用法: who - 列出工作空间中的变量</translation>
        </message>
        <message>
            <source>Your variables are:</source>
            <translation>您的变量:</translation>
        </message>
    </context>
    <context>
        <name>WhosCommand</name>
        <message>
            <source>List variables with detailed information</source>
            <translation>列出变量及其详细信息</translation>
        </message>
        <message>
            <source>Usage: whos - List variables with detailed information</source>
            <translation>用法: whos - 列出变量及其详细信息</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>大小</translation>
        </message>
        <message>
            <source>Bytes</source>
            <translation>字节</translation>
        </message>
        <message>
            <source>Class</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Attributes</source>
            <translation>属性</translation>
        </message>
    </context>
    <context>
        <name>WindowBuiltins</name>
        <message>
            <source>%1函数需要一个参数 [N]</source>
            <translation>%1函数需要一个参数 [N]</translation>
        </message>
        <message>
            <source>%1函数的参数N必须是正整数</source>
            <translation>%1函数的参数N必须是正整数</translation>
        </message>
        <message>
            <source>%1的第二个参数必须是'symmetric'或'periodic'</source>
            <translation>%1的第二个参数必须是'symmetric'或'periodic'</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1计算错误: %2</translation>
        </message>
    </context>
    <context>
        <name>WindowMenu</name>
        <message>
            <source>&amp;Cascade</source>
            <translation>层叠(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Tile</source>
            <translation>平铺(&amp;T)</translation>
        </message>
        <message>
            <source>Close All &amp;Figures</source>
            <translation>关闭所有图形(&amp;F)</translation>
        </message>
        <message>
            <source>Figures</source>
            <translation>图形</translation>
        </message>
        <message>
            <source>Editors</source>
            <translation>编辑器</translation>
        </message>
    </context>
    <context>
        <name>WindowSettings</name>
        <message>
            <source>Language Changed</source>
            <translation>语言已切换</translation>
        </message>
        <message>
            <source>The language has been changed. Some parts of the interface will update immediately, but a restart may be required for all changes to take effect.</source>
            <translation>语言已切换。界面的大部分会立即更新，部分内容可能需要重启后才能生效。</translation>
        </message>
        <message>
            <source>Language Change Failed</source>
            <translation>切换语言失败</translation>
        </message>
        <message>
            <source>Failed to change the language to %1.

Possible reasons:
• Translation file (.qm) is missing
• Translation file is corrupted
• Insufficient permissions

In development mode, .qm files need to be compiled from .ts files.
The interface will continue using English.</source>
            <translation>无法将语言切换为%1。

可能的原因:
• 缺少翻译文件 (.qm)
• 翻译文件已损坏
• 权限不足

在开发模式下，需要从 .ts 文件编译出 .qm 文件。
界面将继续使用英文。</translation>
        </message>
        <message>
            <source>设置已保存</source>
            <translation>设置已保存</translation>
        </message>
        <message>
            <source>某些设置更改需要重启应用程序才能生效。</source>
            <translation>某些设置更改需要重启应用程序才能生效。</translation>
        </message>
    </context>
    <context>
        <name>WorkspaceBuiltins</name>
        <message>
            <source>工作空间未初始化</source>
            <translation>工作空间未初始化</translation>
        </message>
        <message>
            <source>变量名必须是字符串</source>
            <translation>变量名必须是字符串</translation>
        </message>
        <message>
            <source>工作空间变量:
</source>
            <translation>工作空间变量:
</translation>
        </message>
        <message>
            <source>详细工作空间变量信息:
名称	类型	大小
</source>
            <translation>详细工作空间变量信息:
名称	类型	大小
</translation>
        </message>
        <message>
            <source>exist函数需要1或2个参数: exist(name) 或 exist(name, kind)</source>
            <translation>exist函数需要1或2个参数: exist(name) 或 exist(name, kind)</translation>
        </message>
        <message>
            <source>exist的第二个参数必须是'var'、'builtin'、'file'、'dir'或'class'</source>
            <translation>exist的第二个参数必须是'var'、'builtin'、'file'、'dir'或'class'</translation>
        </message>
    </context>
    <context>
        <name>WorkspaceContextMenu</name>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Rename...</source>
            <translation>重命名...</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Copy Name</source>
            <translation>复制名称</translation>
        </message>
        <message>
            <source>Save Selected...</source>
            <translation>保存所选...</translation>
        </message>
        <message>
            <source>Rename Variable</source>
            <translation>重命名变量</translation>
        </message>
        <message>
            <source>New name for '%1':</source>
            <translation>'%1' 的新名称:</translation>
        </message>
        <message>
            <source>'%1' is not a valid variable name</source>
            <translation>'%1' 不是有效的变量名</translation>
        </message>
        <message>
            <source>A variable named '%1' already exists</source>
            <translation>已存在名为 '%1' 的变量</translation>
        </message>
        <message>
            <source>Save Selected Variables</source>
            <translation>保存所选变量</translation>
        </message>
        <message>
            <source>Nuvrel Workspace (*.nqw)</source>
            <translation>Nuvrel 工作区 (*.nqw)</translation>
        </message>
    </context>
    <context>
        <name>WorkspaceFile</name>
        <message>
            <source>no "variables" object</source>
            <translation>没有 "variables" 对象</translation>
        </message>
        <message>
            <source>its integer value cannot be read</source>
            <translation>无法读取它的整数值</translation>
        </message>
        <message>
            <source>its value is no numeric matrix</source>
            <translation>它的值不是数值矩阵</translation>
        </message>
        <message>
            <source>values of this type cannot be saved in a workspace file</source>
            <translation>这种类型的值无法保存到工作空间文件</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation>%1（%2）</translation>
        </message>
        <message>
            <source>no variable can be saved in a workspace file: %1</source>
            <translation>没有可保存到工作区文件的变量: %1</translation>
        </message>
        <message>
            <source>not enough memory to hold its values</source>
            <translation>内存不足，无法存放其中的值</translation>
        </message>
        <message>
            <source>the value it captured as %1 cannot be saved (%2)</source>
            <translation>它捕获的值 %1 无法保存 (%2)</translation>
        </message>
        <message>
            <source>its version is not one this program knows (it reads versions 1.0 to %1)</source>
            <translation>其版本不是本程序认识的版本（本程序读取 1.0 到 %1 版）</translation>
        </message>
        <message>
            <source>it is a file of version %1, newer than this program reads (versions 1.0 to %2)</source>
            <translation>这是 %1 版的文件，比本程序能读取的版本新（1.0 到 %2 版）</translation>
        </message>
    </context>
    <context>
        <name>WorkspaceFileReader</name>
        <message>
            <source>not a valid variable name</source>
            <translation>不是合法的变量名</translation>
        </message>
        <message>
            <source>variable "%1": %2</source>
            <translation>变量“%1”: %2</translation>
        </message>
        <message>
            <source>not an object</source>
            <translation>不是对象</translation>
        </message>
        <message>
            <source>no "data"</source>
            <translation>没有 "data"</translation>
        </message>
        <message>
            <source>"data" is not a number</source>
            <translation>"data" 不是数字</translation>
        </message>
        <message>
            <source>"data" is not an integer in the range of int</source>
            <translation>"data" 不是 int 范围内的整数</translation>
        </message>
        <message>
            <source>"data" is not a string</source>
            <translation>"data" 不是字符串</translation>
        </message>
        <message>
            <source>"data" is not true or false</source>
            <translation>"data" 不是 true 或 false</translation>
        </message>
        <message>
            <source>"data" is not a pair of numbers</source>
            <translation>"data" 不是两个数字</translation>
        </message>
        <message>
            <source>no "type"</source>
            <translation>没有 "type"</translation>
        </message>
        <message>
            <source>unknown type "%1"</source>
            <translation>未知类型 "%1"</translation>
        </message>
        <message>
            <source>"rows" and "cols" must be whole numbers from 0</source>
            <translation>"rows" 和 "cols" 必须是不小于 0 的整数</translation>
        </message>
        <message>
            <source>element (%1, %2) is not a number</source>
            <translation>元素 (%1, %2) 不是数字</translation>
        </message>
        <message>
            <source>"data" is not a function handle</source>
            <translation>"data" 不是函数句柄</translation>
        </message>
        <message>
            <source>"%1" does not hold %2 rows</source>
            <translation>"%1" 不是 %2 行</translation>
        </message>
        <message>
            <source>a row of "%1" does not hold %2 numbers</source>
            <translation>"%1" 的某一行不是 %2 个数字</translation>
        </message>
        <message>
            <source>"code" is not the code of this handle</source>
            <translation>"code" 不是此句柄的代码</translation>
        </message>
        <message>
            <source>"captured" is not an object</source>
            <translation>"captured" 不是对象</translation>
        </message>
        <message>
            <source>a captured value: %1</source>
            <translation>捕获的值: %1</translation>
        </message>
        <message>
            <source>a complex array has no "class"</source>
            <translation>复数数组没有 "class"</translation>
        </message>
        <message>
            <source>a handle of this version keeps no "code"</source>
            <translation>此版本的函数句柄不保存 "code"</translation>
        </message>
        <message>
            <source>"data" is not an object of fields</source>
            <translation>"data" 不是字段对象</translation>
        </message>
        <message>
            <source>structs are nested more than %1 deep</source>
            <translation>结构体嵌套超过 %1 层</translation>
        </message>
        <message>
            <source>not a valid field name</source>
            <translation>不是有效的字段名</translation>
        </message>
        <message>
            <source>field %1: %2</source>
            <translation>字段 %1: %2</translation>
        </message>
        <message>
            <source>an element is no int32 value</source>
            <translation>有元素不是 int32 值</translation>
        </message>
        <message>
            <source>an element of a logical array is neither 0 nor 1</source>
            <translation>逻辑数组中有元素既不是 0 也不是 1</translation>
        </message>
        <message>
            <source>unknown "class"</source>
            <translation>未知的 "class"</translation>
        </message>
        <message>
            <source>"shape" does not fit its elements</source>
            <translation>"shape" 与元素个数不符</translation>
        </message>
        <message>
            <source>handles are nested more than %1 deep</source>
            <translation>函数句柄嵌套超过 %1 层</translation>
        </message>
    </context>
    <context>
        <name>WorkspaceFilesController</name>
        <message>
            <source>Save Workspace</source>
            <translation>保存工作空间</translation>
        </message>
        <message>
            <source>Nuvrel Workspace Files (*.nqw);;All Files (*)</source>
            <translation>Nuvrel 工作空间文件 (*.nqw);;所有文件 (*)</translation>
        </message>
        <message>
            <source>Workspace viewer not available</source>
            <translation>工作空间不可用</translation>
        </message>
        <message>
            <source>Saving workspace...</source>
            <translation>正在保存工作空间...</translation>
        </message>
        <message>
            <source>Failed to write file: %1</source>
            <translation>写入文件失败: %1</translation>
        </message>
        <message>
            <source>✅ Workspace saved: %1 variables to %2</source>
            <translation>✅ 工作空间已保存: %1 个变量到 %2</translation>
        </message>
        <message>
            <source>Load Workspace</source>
            <translation>加载工作空间</translation>
        </message>
        <message>
            <source>Do you want to clear the current workspace before loading?</source>
            <translation>加载前要清空当前工作空间吗？</translation>
        </message>
        <message>
            <source>Loading workspace...</source>
            <translation>正在加载工作空间...</translation>
        </message>
        <message>
            <source>Failed to open file: %1</source>
            <translation>无法打开文件: %1</translation>
        </message>
        <message>
            <source>Failed to parse JSON: %1</source>
            <translation>JSON 解析失败: %1</translation>
        </message>
        <message>
            <source>The workspace file cannot be loaded: %1
The workspace is unchanged.</source>
            <translation>无法加载工作空间文件: %1
工作空间未改变。</translation>
        </message>
        <message>
            <source>✅ Loaded %1 variables from %2</source>
            <translation>✅ 已从 %2 加载 %1 个变量</translation>
        </message>
        <message>
            <source>Export Workspace as MAT</source>
            <translation>导出工作空间为 MAT</translation>
        </message>
        <message>
            <source>MATLAB MAT Files (*.mat);;All Files (*)</source>
            <translation>MATLAB MAT 文件 (*.mat);;所有文件 (*)</translation>
        </message>
        <message>
            <source>Export to MAT</source>
            <translation>导出为 MAT</translation>
        </message>
        <message>
            <source>No variables to export</source>
            <translation>没有可导出的变量</translation>
        </message>
        <message>
            <source>⚠️ Variable "%1" has a type the MAT export cannot write; it is left out.</source>
            <translation>⚠️ 变量“%1”的类型无法导出到 MAT，已跳过。</translation>
        </message>
        <message>
            <source>Matrix imported successfully: %1</source>
            <translation>矩阵导入成功: %1</translation>
        </message>
        <message>
            <source>Matrix imported: %1 (%2 x %3)</source>
            <translation>已导入矩阵: %1 (%2 x %3)</translation>
        </message>
        <message>
            <source>An export is still being written; try again when it is done.</source>
            <translation>上一次导出仍在写入；请在其完成后再试。</translation>
        </message>
        <message>
            <source>✅ Exported %1 variables to %2</source>
            <translation>✅ 已将 %1 个变量导出到 %2</translation>
        </message>
        <message>
            <source>⚠️ Not saved, the workspace file has no form for it: %1</source>
            <translation>⚠️ 未保存，工作区文件无法保存此值: %1</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>… and %1 more</source>
            <translation>…… 另有 %1 个</translation>
        </message>
        <message>
            <source>⚠ Workspace not saved</source>
            <translation>⚠ 工作区未保存</translation>
        </message>
        <message>
            <source>⚠ Workspace saved without %1 of its %2 variables to %3; not saved: %4</source>
            <translation>⚠ 工作区已保存到 %3，但 %2 个变量中有 %1 个未保存: %4</translation>
        </message>
        <message>
            <source>No variable of the workspace can be saved in a workspace file:
%1</source>
            <translation>工作区中没有可以保存到工作区文件的变量:
%1</translation>
        </message>
        <message>
            <source>%1 of the %2 variables cannot be saved in a workspace file and would be left out:
%3

Save the other %4 variables without them?</source>
            <translation>%2 个变量中有 %1 个无法保存到工作区文件，将被略去:
%3

是否保存其余 %4 个变量？</translation>
        </message>
        <message>
            <source>Exporting to MAT format...</source>
            <translation>正在导出为 MAT 格式...</translation>
        </message>
        <message>
            <source>%1 of the %2 variables cannot be written to a MAT file and would be left out:
%3

Export the other %4 variables without them?</source>
            <translation>%2 个变量中有 %1 个无法写入 MAT 文件，将被略去:
%3

是否导出其余 %4 个变量？</translation>
        </message>
        <message>
            <source>⚠ Nothing exported</source>
            <translation>⚠ 未导出任何内容</translation>
        </message>
        <message>
            <source>⚠ Exported %1 of %2 variables to %3; left out: %4</source>
            <translation>⚠ 已将 %2 个变量中的 %1 个导出到 %3；略去: %4</translation>
        </message>
    </context>
    <context>
        <name>XcorrCommand</name>
        <message>
            <source>maxlag 必须是有限实数</source>
            <translation>maxlag 必须是有限实数</translation>
        </message>
        <message>
            <source>maxlag 必须是整数</source>
            <translation>maxlag 必须是整数</translation>
        </message>
        <message>
            <source>maxlag 必须是非负整数</source>
            <translation>maxlag 必须是非负整数</translation>
        </message>
        <message>
            <source>maxlag 太大</source>
            <translation>maxlag 太大</translation>
        </message>
        <message>
            <source>第一个参数必须是一维向量</source>
            <translation>第一个参数必须是一维向量</translation>
        </message>
        <message>
            <source>第二个参数必须是一维向量或标量</source>
            <translation>第二个参数必须是一维向量或标量</translation>
        </message>
        <message>
            <source>maxlag 必须是标量</source>
            <translation>maxlag 必须是标量</translation>
        </message>
        <message>
            <source>参数错误</source>
            <translation>参数错误</translation>
        </message>
        <message>
            <source>%1 计算失败: %2</source>
            <translation>%1 计算失败: %2</translation>
        </message>
    </context>
    <context>
        <name>ZerosCommand</name>
        <message>
            <source>Create matrix of zeros</source>
            <translation>创建全零矩阵</translation>
        </message>
        <message>
            <source>Usage: zeros(n) or zeros(m,n) - Create matrix of zeros (MATLAB format)</source>
            <translation>用法: zeros(n) 或 zeros(m,n) - 创建全零矩阵 (MATLAB 格式)</translation>
        </message>
        <message>
            <source>Failed to create zeros matrix: %1</source>
            <translation>创建全零矩阵失败: %1</translation>
        </message>
    </context>
    <context>
        <name>WorkspaceFileIO</name>
        <message>
            <source>No workspace to save</source>
            <translation>没有可保存的工作区</translation>
        </message>
        <message>
            <source>Variable not found: %1</source>
            <translation>未找到变量: %1</translation>
        </message>
        <message>
            <source>Failed to write file: %1</source>
            <translation>写入文件失败: %1</translation>
        </message>
        <message>
            <source>Saved %1 variables to %2</source>
            <translation>已将 %1 个变量保存到 %2</translation>
        </message>
        <message>
            <source>Saved %1 of %2 variables to %3; %4 not saved</source>
            <translation>已将 %2 个变量中的 %1 个保存到 %3；%4 个未保存</translation>
        </message>
        <message>
            <source>The workspace file cannot be loaded: %1</source>
            <translation>无法加载工作区文件: %1</translation>
        </message>
        <message>
            <source>Loaded %1 variables from %2</source>
            <translation>已从 %2 加载 %1 个变量</translation>
        </message>
        <message>
            <source>load takes one file name</source>
            <translation>load 需要一个文件名</translation>
        </message>
        <message>
            <source>load takes the file name as a text</source>
            <translation>load 的文件名必须是文本</translation>
        </message>
    </context>
    <context>
        <name>WorkspaceValueWriter</name>
        <message>
            <source>its value is no numeric matrix</source>
            <translation>其值不是数值矩阵</translation>
        </message>
        <message>
            <source>its structs are nested more than %1 deep</source>
            <translation>其结构体嵌套超过 %1 层</translation>
        </message>
        <message>
            <source>values of this type cannot be saved in a workspace file</source>
            <translation>此类型的值无法保存到工作区文件</translation>
        </message>
        <message>
            <source>its integer value is outside the int32 range</source>
            <translation>其整数值超出 int32 范围</translation>
        </message>
        <message>
            <source>its field %1 cannot be saved (%2)</source>
            <translation>其字段 %1 无法保存 (%2)</translation>
        </message>
        <message>
            <source>the value it captured as %1 cannot be saved (%2)</source>
            <translation>其捕获的值 %1 无法保存 (%2)</translation>
        </message>
    </context>
    <context>
        <name>PlainRefusal</name>
        <message>
            <source>Cell arrays are not supported: values in braces { } cannot be made or used.</source>
            <translation>不支持元胞数组：花括号 { } 中的值无法创建或使用。</translation>
        </message>
    </context>
</TS>
