<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>AbstractCommand</name>
        <message>
            <source>Usage: %1 [arguments]</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Variable '%1' is a matrix, not a scalar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Variable '%1' is a complex number, cannot convert to scalar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Variable '%1' is not a numeric type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot resolve matrix input: %1 (not a matrix literal or workspace variable)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Function evaluation failed: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Function '%1' did not return a numeric result</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot resolve scalar input: %1 (not a number or workspace variable)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>'%1' is complex; this command takes real values only</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>AbstractCommandOutput</name>
        <message>
            <source>上次计算结果</source>
            <translation>Last result</translation>
        </message>
    </context>
    <context>
        <name>AccumulationBuiltins</name>
        <message>
            <source>accumarray函数需要2~5个参数: accumarray(subs, vals, size, fun, fillval)</source>
            <translation>accumarray needs 2 to 5 arguments: accumarray(subs, vals, size, fun, fillval)</translation>
        </message>
        <message>
            <source>fillval参数必须是数值标量</source>
            <translation>fillval must be a numeric scalar</translation>
        </message>
        <message>
            <source>fun参数必须是函数句柄</source>
            <translation>fun must be a function handle</translation>
        </message>
        <message>
            <source>当前实现仅支持1维或2维索引</source>
            <translation>Only 1-D or 2-D indices are supported</translation>
        </message>
        <message>
            <source>subs和vals必须具有相同的长度</source>
            <translation>subs and vals must have the same length</translation>
        </message>
        <message>
            <source>二维累加需要指定[rows, cols]尺寸</source>
            <translation>Two-dimensional accumulation needs a [rows, cols] size</translation>
        </message>
        <message>
            <source>size参数必须包含两个元素</source>
            <translation>The size argument must have two elements</translation>
        </message>
        <message>
            <source>输出尺寸必须为正整数</source>
            <translation>The output size must be positive integers</translation>
        </message>
        <message>
            <source>size参数不能为空</source>
            <translation>The size argument must not be empty</translation>
        </message>
        <message>
            <source>输出尺寸必须是正整数</source>
            <translation>The output size must be positive integers</translation>
        </message>
        <message>
            <source>accumarray函数需要2~4个参数: accumarray(subs, vals, size, fill)</source>
            <translation>accumarray needs 2 to 4 arguments: accumarray(subs, vals, size, fill)</translation>
        </message>
        <message>
            <source>索引超出累积数组尺寸</source>
            <translation>Index exceeds the size of the accumulated array</translation>
        </message>
        <message>
            <source>索引超出累积数组长度</source>
            <translation>Index exceeds the length of the accumulated array</translation>
        </message>
        <message>
            <source>subs参数必须是数值</source>
            <translation>subs must be numeric</translation>
        </message>
        <message>
            <source>vals参数必须是数值</source>
            <translation>vals must be numeric</translation>
        </message>
        <message>
            <source>subs必须是整数</source>
            <translation>subs must be integers</translation>
        </message>
    </context>
    <context>
        <name>AdvancedLinearAlgebraCommand</name>
        <message>
            <source>参数错误</source>
            <translation>Argument error</translation>
        </message>
        <message>
            <source>k 必须是有限实数</source>
            <translation>k must be a finite real number</translation>
        </message>
        <message>
            <source>k 必须是正整数</source>
            <translation>k must be a positive integer</translation>
        </message>
    </context>
    <context>
        <name>AngleCommand</name>
        <message>
            <source>Phase angle of complex number</source>
            <translation>Phase angle of complex number</translation>
        </message>
        <message>
            <source>Usage: angle [complex_number] - Phase angle in radians</source>
            <translation>Usage: angle [complex_number] - Phase angle in radians</translation>
        </message>
        <message>
            <source>Phase angle calculation failed: %1</source>
            <translation>Phase angle calculation failed: %1</translation>
        </message>
    </context>
    <context>
        <name>AntlrWrapper</name>
        <message>
            <source>Expression is empty after preprocessing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Parse error: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Parse error: nesting deeper than %1 levels is not supported</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lexer error: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to convert result: bad cast</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ArgumentSplitter</name>
        <message>
            <source>Unexpected characters after closing parenthesis: %1</source>
            <translation>Unexpected characters after closing parenthesis: %1</translation>
        </message>
    </context>
    <context>
        <name>ArrangementBuiltins</name>
        <message>
            <source>circshift函数需要2个参数</source>
            <translation>circshift needs 2 arguments</translation>
        </message>
        <message>
            <source>circshift函数需要矩阵参数</source>
            <translation>circshift needs a matrix argument</translation>
        </message>
        <message>
            <source>circshift函数的移位参数需要1或2个元素</source>
            <translation>the shift argument of circshift needs 1 or 2 elements</translation>
        </message>
        <message>
            <source>shiftdim函数需要1-2个参数</source>
            <translation>shiftdim needs 1-2 arguments</translation>
        </message>
        <message>
            <source>移位数量必须是整数</source>
            <translation>The shift amount must be an integer</translation>
        </message>
        <message>
            <source>当前仅支持非负移位</source>
            <translation>Only non-negative shifts are supported</translation>
        </message>
        <message>
            <source>squeeze函数需要1个参数</source>
            <translation>squeeze needs 1 argument</translation>
        </message>
        <message>
            <source>squeeze函数需要矩阵参数</source>
            <translation>squeeze needs a matrix argument</translation>
        </message>
        <message>
            <source>排列向量</source>
            <translation>permutation vector</translation>
        </message>
        <message>
            <source>reshape函数至少需要2个参数: reshape(A, new_shape)</source>
            <translation>reshape needs at least 2 arguments: reshape(A, new_shape)</translation>
        </message>
        <message>
            <source>reshape第一个参数必须是矩阵</source>
            <translation>the first argument of reshape must be a matrix</translation>
        </message>
        <message>
            <source>尺寸</source>
            <translation>size</translation>
        </message>
        <message>
            <source>reshape维度</source>
            <translation>reshape dimension</translation>
        </message>
        <message>
            <source>reshape维度必须包含1个元素</source>
            <translation>A reshape dimension must have 1 element</translation>
        </message>
        <message>
            <source>reshape尺寸参数不能为空</source>
            <translation>The size argument of reshape must not be empty</translation>
        </message>
        <message>
            <source>reshape维度必须是正整数</source>
            <translation>reshape dimensions must be positive integers</translation>
        </message>
        <message>
            <source>reshape前后元素总数必须相同</source>
            <translation>reshape must keep the number of elements</translation>
        </message>
        <message>
            <source>repmat函数需要3个参数: repmat(A, m, n)</source>
            <translation>repmat needs 3 arguments: repmat(A, m, n)</translation>
        </message>
        <message>
            <source>repmat函数需要数值参数</source>
            <translation>repmat needs numeric arguments</translation>
        </message>
        <message>
            <source>repmat的行重复次数</source>
            <translation>row repeat count of repmat</translation>
        </message>
        <message>
            <source>repmat的行重复次数必须是正整数</source>
            <translation>The row repeat count of repmat must be a positive integer</translation>
        </message>
        <message>
            <source>repmat的列重复次数</source>
            <translation>column repeat count of repmat</translation>
        </message>
        <message>
            <source>repmat的列重复次数必须是正整数</source>
            <translation>The column repeat count of repmat must be a positive integer</translation>
        </message>
        <message>
            <source>repelem函数需要2或3个参数</source>
            <translation>repelem needs 2 or 3 arguments</translation>
        </message>
        <message>
            <source>repelem仅支持数值输入</source>
            <translation>repelem supports only numeric input</translation>
        </message>
        <message>
            <source>%1的元素个数必须为%2</source>
            <translation>%1 must have %2 elements</translation>
        </message>
        <message>
            <source>重复次数</source>
            <translation>repeat count</translation>
        </message>
        <message>
            <source>行重复次数</source>
            <translation>row repeat count</translation>
        </message>
        <message>
            <source>列重复次数</source>
            <translation>column repeat count</translation>
        </message>
        <message>
            <source>维度参数必须是正整数</source>
            <translation>The dimension argument must be a positive integer</translation>
        </message>
        <message>
            <source>circshift函数的移位参数必须是整数</source>
            <translation>The shift of circshift must be an integer</translation>
        </message>
        <message>
            <source>reshape失败: %1</source>
            <translation>reshape failed: %1</translation>
        </message>
        <message>
            <source>permute函数需要2个参数</source>
            <translation>permute needs 2 arguments</translation>
        </message>
        <message>
            <source>permute函数需要矩阵参数</source>
            <translation>permute needs a matrix argument</translation>
        </message>
        <message>
            <source>permute函数的排列向量元素必须是1或2</source>
            <translation>The elements of the permute order must be 1 or 2</translation>
        </message>
        <message>
            <source>Permute计算错误: %1</source>
            <translation>permute error: %1</translation>
        </message>
        <message>
            <source>ipermute函数需要2个参数</source>
            <translation>ipermute needs 2 arguments</translation>
        </message>
        <message>
            <source>ipermute函数需要矩阵参数</source>
            <translation>ipermute needs a matrix argument</translation>
        </message>
        <message>
            <source>二维逆置换向量必须是[1 2]或[2 1]</source>
            <translation>A two-dimensional inverse permutation must be [1 2] or [2 1]</translation>
        </message>
        <message>
            <source>Circshift计算错误: %1</source>
            <translation>circshift error: %1</translation>
        </message>
        <message>
            <source>Squeeze计算错误: %1</source>
            <translation>squeeze error: %1</translation>
        </message>
        <message>
            <source>reshape只能有一个维度为[]</source>
            <translation>reshape takes [] for one dimension only</translation>
        </message>
        <message>
            <source>文本只能沿行重复: repmat(text, 1, n)</source>
            <translation>Text repeats along its row only: repmat(text, 1, n)</translation>
        </message>
    </context>
    <context>
        <name>ArrayManipulationCommand</name>
        <message>
            <source>%1 需要至少两个数组参数</source>
            <translation>%1 needs at least two array arguments</translation>
        </message>
        <message>
            <source>无法解析第%1个数组参数</source>
            <translation>Cannot parse array argument %1</translation>
        </message>
    </context>
    <context>
        <name>ArrayQueryCommand</name>
        <message>
            <source>Array query function %1</source>
            <translation>Array query function %1</translation>
        </message>
        <message>
            <source>Usage: %1 [values...] - Query array property</source>
            <translation>Usage: %1 [values...] - Query array property</translation>
        </message>
        <message>
            <source>numel requires exactly one argument</source>
            <translation>numel requires exactly one argument</translation>
        </message>
        <message>
            <source>%1 requires at least one argument</source>
            <translation>%1 requires at least one argument</translation>
        </message>
        <message>
            <source>All arguments must be numbers</source>
            <translation>All arguments must be numbers</translation>
        </message>
    </context>
    <context>
        <name>AtomicFileWriter</name>
        <message>
            <source>Cannot save to %1: it is a folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot save to %1: it is not a regular file (a device, pipe or socket)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot create file: %1 (%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot write file: %1 (%2); the earlier file is unchanged</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot save to %1: it is a link to %2, which does not exist</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>AxesPropertyCommand</name>
        <message>
            <source>设置X轴范围</source>
            <translation>Set the x-axis limits</translation>
        </message>
        <message>
            <source>用法: xlim([xmin xmax]) 或 xlim(xmin, xmax) 或 xlim auto
  设置当前坐标轴的X轴范围
  [xmin xmax]: X轴的最小值和最大值
  auto: 自动调整X轴范围
  示例: xlim([0 10])
        xlim(0, 10)
        xlim auto</source>
            <translation>Usage: xlim([xmin xmax]) or xlim(xmin, xmax) or xlim auto
  Set the x-axis limits of the current axes
  [xmin xmax]: smallest and largest x
  auto: choose the x limits automatically
  Examples: xlim([0 10])
        xlim(0, 10)
        xlim auto</translation>
        </message>
        <message>
            <source>设置Y轴范围</source>
            <translation>Set the y-axis limits</translation>
        </message>
        <message>
            <source>用法: ylim([ymin ymax]) 或 ylim(ymin, ymax) 或 ylim auto
  设置当前坐标轴的Y轴范围
  [ymin ymax]: Y轴的最小值和最大值
  auto: 自动调整Y轴范围
  示例: ylim([0 100])
        ylim(0, 100)
        ylim auto</source>
            <translation>Usage: ylim([ymin ymax]) or ylim(ymin, ymax) or ylim auto
  Set the y-axis limits of the current axes
  [ymin ymax]: smallest and largest y
  auto: choose the y limits automatically
  Examples: ylim([0 100])
        ylim(0, 100)
        ylim auto</translation>
        </message>
        <message>
            <source>设置Z轴范围</source>
            <translation>Set the z-axis limits</translation>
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
            <translation>Usage: zlim([zmin zmax]) or zlim(zmin, zmax) or zlim auto
  Set the z-axis limits of the current 3-D axes
  [zmin zmax]: smallest and largest z
  auto: choose the z limits automatically
  Note: only for 3-D plots
  Examples: zlim([-5 5])
        zlim(-5, 5)
        zlim auto</translation>
        </message>
        <message>
            <source>参数错误</source>
            <translation>Argument error</translation>
        </message>
        <message>
            <source>错误: 范围必须是包含两个元素的列表</source>
            <translation>Error: the limits must be a list of two elements</translation>
        </message>
        <message>
            <source>%1轴范围已设置为自动</source>
            <translation>%1-axis limits set to automatic</translation>
        </message>
        <message>
            <source>%1轴范围已设置为: [%2, %3]</source>
            <translation>%1-axis limits set to: [%2, %3]</translation>
        </message>
        <message>
            <source>Set plot title</source>
            <translation>Set plot title</translation>
        </message>
        <message>
            <source>Usage: title 'title text' - Set plot title</source>
            <translation>Usage: title 'title text' - Set plot title</translation>
        </message>
        <message>
            <source>Set x-axis label</source>
            <translation>Set x-axis label</translation>
        </message>
        <message>
            <source>Usage: xlabel 'label text' - Set x-axis label</source>
            <translation>Usage: xlabel 'label text' - Set x-axis label</translation>
        </message>
        <message>
            <source>Set y-axis label</source>
            <translation>Set y-axis label</translation>
        </message>
        <message>
            <source>Usage: ylabel 'label text' - Set y-axis label</source>
            <translation>Usage: ylabel 'label text' - Set y-axis label</translation>
        </message>
        <message>
            <source>Add legend to plot</source>
            <translation>Add legend to plot</translation>
        </message>
        <message>
            <source>Usage: legend [labels...] - Add legend to plot</source>
            <translation>Usage: legend [labels...] - Add legend to plot</translation>
        </message>
        <message>
            <source>Toggle plot grid</source>
            <translation>Toggle plot grid</translation>
        </message>
        <message>
            <source>Usage: grid [on|off] - Toggle plot grid</source>
            <translation>Usage: grid [on|off] - Toggle plot grid</translation>
        </message>
        <message>
            <source>Invalid arguments for %1</source>
            <translation>Invalid arguments for %1</translation>
        </message>
        <message>
            <source>Set z-axis label</source>
            <translation>Set z-axis label</translation>
        </message>
        <message>
            <source>Usage: zlabel 'label text' - Set z-axis label</source>
            <translation>Usage: zlabel 'label text' - Set z-axis label</translation>
        </message>
        <message>
            <source>The value of 'Location' must be a place such as 'northeast', 'southwest' or 'best'</source>
            <translation>The value of 'Location' must be a place such as 'northeast', 'southwest' or 'best'</translation>
        </message>
        <message>
            <source>Expected a property name at argument %1</source>
            <translation>Expected a property name at argument %1</translation>
        </message>
        <message>
            <source>Property '%1' has no value</source>
            <translation>Property '%1' has no value</translation>
        </message>
        <message>
            <source>The value of 'FontSize' must be a positive number</source>
            <translation>The value of 'FontSize' must be a positive number</translation>
        </message>
        <message>
            <source>The value of '%1' must be 'normal' or '%2'</source>
            <translation>The value of '%1' must be 'normal' or '%2'</translation>
        </message>
        <message>
            <source>Unknown text property '%1'</source>
            <translation>Unknown text property '%1'</translation>
        </message>
        <message>
            <source>Set the colour map of the current figure</source>
            <translation>Set the colour map of the current figure</translation>
        </message>
        <message>
            <source>Usage: colormap name, colormap(name(n)) or colormap(map) - Set the colour map (jet, parula, hot, gray, ...)</source>
            <translation>Usage: colormap name, colormap(name(n)) or colormap(map) - Set the colour map (jet, parula, hot, gray, ...)</translation>
        </message>
        <message>
            <source>Show a colour bar</source>
            <translation>Show a colour bar</translation>
        </message>
        <message>
            <source>Usage: colorbar or colorbar off - Show or remove the colour bar of the current axes</source>
            <translation>Usage: colorbar or colorbar off - Show or remove the colour bar of the current axes</translation>
        </message>
        <message>
            <source>The number of colours must be a whole number from 1 to 4096</source>
            <translation>The number of colours must be a whole number from 1 to 4096</translation>
        </message>
        <message>
            <source>'%1' is neither a colour map name such as jet, parula or gray nor an n-by-3 matrix of RGB values from 0 to 1</source>
            <translation>'%1' is neither a colour map name such as jet, parula or gray nor an n-by-3 matrix of RGB values from 0 to 1</translation>
        </message>
        <message>
            <source>Set the viewpoint of 3-D axes</source>
            <translation>Set the viewpoint of 3-D axes</translation>
        </message>
        <message>
            <source>Usage: view(az, el), view(2) or view(3) - Set the azimuth and elevation of the current 3-D axes</source>
            <translation>Usage: view(az, el), view(2) or view(3) - Set the azimuth and elevation of the current 3-D axes</translation>
        </message>
    </context>
    <context>
        <name>BalanceCommand</name>
        <message>
            <source>用法: balance(A)
  返回: 平衡化后的矩阵 B；[T, B] = balance(A) 同时给出缩放矩阵 T</source>
            <translation>Usage: balance(A)
  Returns: the balanced matrix B; [T, B] = balance(A) also gives the scaling matrix T</translation>
        </message>
        <message>
            <source>矩阵平衡化</source>
            <translation>Matrix balancing</translation>
        </message>
        <message>
            <source>用法: balance(A)
  返回: 平衡化后的矩阵 B，缩放矩阵保存为 balance_D</source>
            <translation>Usage: balance(A)
  Returns: the balanced matrix B; the scaling matrix is stored as balance_D</translation>
        </message>
        <message>
            <source>balance 失败: %1</source>
            <translation>balance failed: %1</translation>
        </message>
        <message>
            <source>平衡化仅对方阵定义</source>
            <translation>Balancing is defined for square matrices only</translation>
        </message>
        <message>
            <source>平衡化缩放对角矩阵</source>
            <translation>diagonal scaling matrix of balancing</translation>
        </message>
        <message>
            <source>提示: 缩放矩阵已存为 balance_D</source>
            <translation>Hint: the scaling matrix was stored as balance_D</translation>
        </message>
    </context>
    <context>
        <name>BasicMathCommand</name>
        <message>
            <source>Compute %1 function</source>
            <translation>Compute %1 function</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>Invalid arguments</translation>
        </message>
        <message>
            <source>Usage: %1 [number] - Compute %1 of number</source>
            <translation>Usage: %1 [number] - Compute %1 of number</translation>
        </message>
        <message>
            <source>Cannot evaluate argument '%1': %2</source>
            <translation>Cannot evaluate argument '%1': %2</translation>
        </message>
        <message>
            <source>Math function error: %1</source>
            <translation>Math function error: %1</translation>
        </message>
    </context>
    <context>
        <name>BiCGSTABCommand</name>
        <message>
            <source>BiCGSTAB求解 Ax=b (适用于非对称稀疏矩阵)</source>
            <translation>Solve Ax=b with BiCGSTAB (for non-symmetric sparse matrices)</translation>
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
            <translation>Usage: spbicg A b [tol] [maxiter]
Solve the sparse linear system Ax=b with BiCGSTAB
For: non-symmetric sparse matrices
Cost: O(n) per iteration

Arguments:
  tol     - convergence tolerance (default: 1e-6)
  maxiter - maximum iterations (default: 2*n, at most 10000)

Example:
  A = sparse_rand(5000, 5000, 0.01);  % 5000×5000 random sparse matrix
  b = rand(5000, 1);
  x = spbicg(A, b, 1e-8);</translation>
        </message>
        <message>
            <source>=== BiCGSTAB 求解器 ===</source>
            <translation>=== BiCGSTAB solver ===</translation>
        </message>
        <message>
            <source>BiCGSTAB求解失败: %1</source>
            <translation>BiCGSTAB failed: %1</translation>
        </message>
    </context>
    <context>
        <name>BlockRunner</name>
        <message>
            <source>Conditions must be numeric, logical or text: %1</source>
            <translation>Conditions must be numeric, logical or text: %1</translation>
        </message>
        <message>
            <source>Cannot evaluate for-loop range: %1</source>
            <translation>Cannot evaluate for-loop range: %1</translation>
        </message>
        <message>
            <source>'%1' can only be used inside a for or while loop</source>
            <translation>'%1' can only be used inside a for or while loop</translation>
        </message>
    </context>
    <context>
        <name>BreakpointListItem</name>
        <message>
            <source> [condition: %1]</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> [log: %1]</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File: %1
Line: %2
Hits: %3</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>BuiltinCall</name>
        <message>
            <source>%1 did not return a numeric result</source>
            <translation>%1 did not return a numeric result</translation>
        </message>
    </context>
    <context>
        <name>CanonicalFormBuiltins</name>
        <message>
            <source>重排失败: 特征值过于接近，交换不稳定</source>
            <translation>Reordering failed: the eigenvalues are too close for a stable swap</translation>
        </message>
        <message>
            <source>select 的长度必须与矩阵阶数一致</source>
            <translation>select must have as many elements as the matrix order</translation>
        </message>
        <message>
            <source>T 必须是实 Schur 形式（上三角或带 2×2 块的准上三角）</source>
            <translation>T must be a real Schur form (upper triangular, or quasi-triangular with 2x2 blocks)</translation>
        </message>
        <message>
            <source>参数必须是同阶方阵</source>
            <translation>Arguments must be square matrices of the same order</translation>
        </message>
        <message>
            <source>参数必须是数值矩阵</source>
            <translation>Arguments must be numeric matrices</translation>
        </message>
        <message>
            <source>ordschur函数需要3个参数: ordschur(U, T, select)</source>
            <translation>ordschur needs 3 arguments: ordschur(U, T, select)</translation>
        </message>
        <message>
            <source>balance函数需要1个参数</source>
            <translation>balance needs 1 argument</translation>
        </message>
        <message>
            <source>QZ 分解未收敛</source>
            <translation>The QZ decomposition did not converge</translation>
        </message>
        <message>
            <source>qz的第三个参数应为 'real'</source>
            <translation>the third argument of qz must be 'real'</translation>
        </message>
        <message>
            <source>qz函数需要2个参数: qz(A, B)</source>
            <translation>qz needs 2 arguments: qz(A, B)</translation>
        </message>
    </context>
    <context>
        <name>CanonicalForms</name>
        <message>
            <source>matrix has NaN or Inf elements</source>
            <translation>matrix has NaN or Inf elements</translation>
        </message>
        <message>
            <source>balancing failed</source>
            <translation>balancing failed</translation>
        </message>
    </context>
    <context>
        <name>CatCommand</name>
        <message>
            <source>Concatenate matrices</source>
            <translation>Concatenate matrices</translation>
        </message>
        <message>
            <source>Usage: cat [dim] [matrix1] [matrix2] ... - Concatenate matrices along dimension (1=rows, 2=cols)</source>
            <translation>Usage: cat [dim] [matrix1] [matrix2] ... - Concatenate matrices along dimension (1=rows, 2=cols)</translation>
        </message>
        <message>
            <source>First argument (dimension) must be 1 or 2</source>
            <translation>First argument (dimension) must be 1 or 2</translation>
        </message>
        <message>
            <source>All matrices must have same number of columns for row concatenation</source>
            <translation>All matrices must have same number of columns for row concatenation</translation>
        </message>
        <message>
            <source>All matrices must have same number of rows for column concatenation</source>
            <translation>All matrices must have same number of rows for column concatenation</translation>
        </message>
    </context>
    <context>
        <name>CdCommand</name>
        <message>
            <source>更改当前目录</source>
            <translation>Change the current folder</translation>
        </message>
        <message>
            <source>cd path - 更改当前目录</source>
            <translation>cd path - change the current folder</translation>
        </message>
        <message>
            <source>cd 需要一个目录路径参数</source>
            <translation>cd needs a folder path argument</translation>
        </message>
        <message>
            <source>错误: 无法切换到目录 '%1'</source>
            <translation>Error: cannot change to folder '%1'</translation>
        </message>
        <message>
            <source>已切换到目录: %1</source>
            <translation>Changed to folder: %1</translation>
        </message>
    </context>
    <context>
        <name>Cdf2rdfCommand</name>
        <message>
            <source>复对角到实块对角</source>
            <translation>Complex diagonal to real block diagonal</translation>
        </message>
        <message>
            <source>用法: cdf2rdf(D_real, D_imag)
  D_real/D_imag 为复对角矩阵的实部与虚部</source>
            <translation>Usage: cdf2rdf(D_real, D_imag)
  D_real/D_imag are the real and imaginary parts of a complex diagonal matrix</translation>
        </message>
        <message>
            <source>cdf2rdf 失败: %1</source>
            <translation>cdf2rdf failed: %1</translation>
        </message>
        <message>
            <source>输入矩阵必须是同阶方阵</source>
            <translation>The input matrices must be square and of the same size</translation>
        </message>
        <message>
            <source>复共轭对必须成对出现</source>
            <translation>Complex conjugates must come in pairs</translation>
        </message>
        <message>
            <source>复特征值必须成对且为共轭</source>
            <translation>Complex eigenvalues must come in conjugate pairs</translation>
        </message>
    </context>
    <context>
        <name>CholCommand</name>
        <message>
            <source>Compute Cholesky decomposition</source>
            <translation>Compute Cholesky decomposition</translation>
        </message>
        <message>
            <source>Usage: chol [matrix] - Compute Cholesky decomposition of positive definite matrix</source>
            <translation>Usage: chol [matrix] - Compute Cholesky decomposition of positive definite matrix</translation>
        </message>
        <message>
            <source>Cholesky decomposition failed: %1</source>
            <translation>Cholesky decomposition failed: %1</translation>
        </message>
        <message>
            <source>Matrix must be square for Cholesky decomposition</source>
            <translation>Matrix must be square for Cholesky decomposition</translation>
        </message>
        <message>
            <source>Matrix must be positive definite for Cholesky decomposition</source>
            <translation>Matrix must be positive definite for Cholesky decomposition</translation>
        </message>
    </context>
    <context>
        <name>CircshiftCommand</name>
        <message>
            <source>循环移位</source>
            <translation>Circular shift</translation>
        </message>
        <message>
            <source>circshift A shift - 循环移位数组</source>
            <translation>circshift A shift - shift an array circularly</translation>
        </message>
        <message>
            <source>circshift 需要数组和移位参数</source>
            <translation>circshift needs an array and a shift argument</translation>
        </message>
        <message>
            <source>无法解析输入数组</source>
            <translation>Cannot parse the input array</translation>
        </message>
        <message>
            <source>移位数量必须是整数</source>
            <translation>The shift amount must be an integer</translation>
        </message>
    </context>
    <context>
        <name>ClassRules</name>
        <message>
            <source>Conversion to logical from this value is not possible.</source>
            <translation>Conversion to logical from this value is not possible.</translation>
        </message>
        <message>
            <source>%1 is not defined for int32 values</source>
            <translation>%1 is not defined for int32 values</translation>
        </message>
    </context>
    <context>
        <name>ClcCommand</name>
        <message>
            <source>Clear command window</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usage: clc - Clear command window</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ClearCommand</name>
        <message>
            <source>Clear variables from workspace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usage: clear [all | var1 var2 ...] - Remove variables (all if no arguments); clc clears the command window</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>clear: no workspace</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ClearVarsCommand</name>
        <message>
            <source>Clear variables from workspace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usage: clearvars [var1 var2 ...] - Clear variables (all if no arguments)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear variables failed: no workspace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All variables have been cleared from workspace.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Variable not found: %1</source>
            <translation>Variable not found: %1</translation>
        </message>
        <message>
            <source>Variables cleared: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear variables failed: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CommandFunctionCall</name>
        <message>
            <source>%1 failed</source>
            <translation>%1 failed</translation>
        </message>
        <message>
            <source>Too many output arguments: %1 gives no value</source>
            <translation>Too many output arguments: %1 gives no value</translation>
        </message>
        <message>
            <source>Unknown function: %1</source>
            <translation>Unknown function: %1</translation>
        </message>
    </context>
    <context>
        <name>CommandGuard</name>
        <message>
            <source>Error in %1: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Out of memory</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown error</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CommandHelpDialog</name>
        <message>
            <source>Command Help</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Filter names</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 — %2

%3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is a built-in function: call it as %1(...) in an expression, for example y = %1(x).</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CommandRoute</name>
        <message>
            <source>Command system initialized with %1 commands.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>📦 Python包安装帮助:</source>
            <translation>📦 Installing Python packages:</translation>
        </message>
        <message>
            <source>常用科学计算包:</source>
            <translation>Common scientific packages:</translation>
        </message>
        <message>
            <source>• install numpy      - 数值计算基础库</source>
            <translation>• install numpy      - numerical computing</translation>
        </message>
        <message>
            <source>• install matplotlib - 图表绘制库</source>
            <translation>• install matplotlib - plotting</translation>
        </message>
        <message>
            <source>• install pandas     - 数据分析库</source>
            <translation>• install pandas     - data analysis</translation>
        </message>
        <message>
            <source>• install scipy      - 科学计算库</source>
            <translation>• install scipy      - scientific computing</translation>
        </message>
        <message>
            <source>⚠️  注意:</source>
            <translation>⚠️  Note:</translation>
        </message>
        <message>
            <source>• matplotlib首次安装需要几分钟</source>
            <translation>• the first install of matplotlib takes a few minutes</translation>
        </message>
        <message>
            <source>• 安装过程中界面可能暂停</source>
            <translation>• the window may pause during the installation</translation>
        </message>
        <message>
            <source>• 确保网络连接正常</source>
            <translation>• make sure the network connection works</translation>
        </message>
        <message>
            <source>示例: install matplotlib</source>
            <translation>Example: install matplotlib</translation>
        </message>
        <message>
            <source>VTK图形功能已移除，现在使用matplotlib进程间通信。</source>
            <translation>VTK graphics were removed; plots now use matplotlib in a separate process.</translation>
        </message>
        <message>
            <source>请使用Python matplotlib命令进行图形绘制。</source>
            <translation>Please use the Python matplotlib commands for plotting.</translation>
        </message>
        <message>
            <source>File opened: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open tabs: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Untitled</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New file created</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File saved successfully</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown command: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type 'help' for available commands.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File not found: %1</source>
            <translation type="unfinished">File not found: %1</translation>
        </message>
        <message>
            <source>Cannot open file: %1</source>
            <translation type="unfinished">Cannot open file: %1</translation>
        </message>
        <message>
            <source>Command '%1' execution failed</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CommandsListCommand</name>
        <message>
            <source>List all available commands</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usage: commands [-all] - List available commands</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: Invalid arguments</source>
            <translation>%1: Invalid arguments</translation>
        </message>
        <message>
            <source>Unknown option. Use 'commands' or 'commands -all'</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All Commands (%1 total):
</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CompanCommand</name>
        <message>
            <source>生成伴随矩阵</source>
            <translation>Companion matrix</translation>
        </message>
        <message>
            <source>用法: compan(p)
  p: 多项式系数向量 (降幂)</source>
            <translation>Usage: compan(p)
  p: polynomial coefficients (descending powers)</translation>
        </message>
        <message>
            <source>compan 执行失败: %1</source>
            <translation>compan failed: %1</translation>
        </message>
        <message>
            <source>compan 需要至少两个多项式系数</source>
            <translation>compan needs at least two polynomial coefficients</translation>
        </message>
        <message>
            <source>常数多项式不存在伴随矩阵</source>
            <translation>A constant polynomial has no companion matrix</translation>
        </message>
    </context>
    <context>
        <name>ComplexAbsCommand</name>
        <message>
            <source>Complex absolute value (magnitude)</source>
            <translation>Complex absolute value (magnitude)</translation>
        </message>
        <message>
            <source>Usage: cabs [complex_number] - Complex absolute value</source>
            <translation>Usage: cabs [complex_number] - Complex absolute value</translation>
        </message>
        <message>
            <source>Complex absolute value calculation failed: %1</source>
            <translation>Complex absolute value calculation failed: %1</translation>
        </message>
    </context>
    <context>
        <name>ComplexArithmetic</name>
        <message>
            <source>Operands must be numeric types</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Inner matrix dimensions must agree for matrix multiplication: %1 * %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix power needs a square matrix and a single power; use .^ for powers of the elements</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unsupported operator for numeric values: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix dimensions must agree for element-wise operations: %1 vs %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix dimensions must agree for left division: [%1x%2] \ [%3x%4]</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix is singular to working precision</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix must be square for matrix power: [%1x%2]</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A complex matrix takes whole powers only; use .^ for powers of the elements</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ComplexCommand</name>
        <message>
            <source>Invalid complex number format: %1</source>
            <translation>Invalid complex number format: %1</translation>
        </message>
        <message>
            <source>Invalid imaginary number format: %1</source>
            <translation>Invalid imaginary number format: %1</translation>
        </message>
        <message>
            <source>Cannot parse complex number: %1</source>
            <translation>Cannot parse complex number: %1</translation>
        </message>
        <message>
            <source>%1: Invalid arguments</source>
            <translation>%1: Invalid arguments</translation>
        </message>
    </context>
    <context>
        <name>ComplexConstructorCommand</name>
        <message>
            <source>Construct complex number</source>
            <translation>Construct complex number</translation>
        </message>
        <message>
            <source>Usage: complex [real_part] [imaginary_part] - Construct complex number</source>
            <translation>Usage: complex [real_part] [imaginary_part] - Construct complex number</translation>
        </message>
        <message>
            <source>Complex number construction failed: %1</source>
            <translation>Complex number construction failed: %1</translation>
        </message>
        <message>
            <source>Both real and imaginary parts must be numbers</source>
            <translation>Both real and imaginary parts must be numbers</translation>
        </message>
    </context>
    <context>
        <name>CondCommand</name>
        <message>
            <source>Compute condition number</source>
            <translation>Compute condition number</translation>
        </message>
        <message>
            <source>Usage: cond [matrix] - Compute condition number of square matrix</source>
            <translation>Usage: cond [matrix] - Compute condition number of square matrix</translation>
        </message>
        <message>
            <source>Condition number computation failed: %1</source>
            <translation>Condition number computation failed: %1</translation>
        </message>
        <message>
            <source>Matrix must be square for condition number</source>
            <translation>Matrix must be square for condition number</translation>
        </message>
    </context>
    <context>
        <name>ConditionalBreakpointDialog</name>
        <message>
            <source>条件断点 - 第 %1 行</source>
            <translation>Conditional breakpoint - line %1</translation>
        </message>
        <message>
            <source>设置第 %1 行的断点条件:</source>
            <translation>Breakpoint condition for line %1:</translation>
        </message>
        <message>
            <source>条件表达式 (当表达式为真时暂停):</source>
            <translation>Condition (pause when it is true):</translation>
        </message>
        <message>
            <source>例如: x &gt; 10 and y == 'test'</source>
            <translation>For example: x &gt; 10 and y == 'test'</translation>
        </message>
        <message>
            <source>作为日志点 (不暂停，仅输出日志)</source>
            <translation>As a logpoint (do not pause, only log)</translation>
        </message>
        <message>
            <source>日志消息:</source>
            <translation>Log message:</translation>
        </message>
        <message>
            <source>例如: 'x的值是: {x}'</source>
            <translation>For example: 'x is: {x}'</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>ConjCommand</name>
        <message>
            <source>Complex conjugate</source>
            <translation>Complex conjugate</translation>
        </message>
        <message>
            <source>Usage: conj [complex_number] - Complex conjugate</source>
            <translation>Usage: conj [complex_number] - Complex conjugate</translation>
        </message>
        <message>
            <source>Complex conjugate failed: %1</source>
            <translation>Complex conjugate failed: %1</translation>
        </message>
    </context>
    <context>
        <name>ConjugateGradientCommand</name>
        <message>
            <source>共轭梯度法求解 Ax=b (适用于对称正定稀疏矩阵)</source>
            <translation>Solve Ax=b with conjugate gradients (for symmetric positive definite sparse matrices)</translation>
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
            <translation>Usage: spcg A b [tol] [maxiter]
Solve the sparse linear system Ax=b with conjugate gradients
For: symmetric positive definite sparse matrices
Cost: O(n) per iteration

Arguments:
  tol     - convergence tolerance (default: 1e-6)
  maxiter - maximum iterations (default: 2*n, at most 10000)

Example:
  A = sparse_laplacian(1000);  % 1000×1000 Laplacian matrix
  b = rand(1000000, 1);        % a million-element vector
  x = spcg(A, b, 1e-8, 5000);  % CG solve</translation>
        </message>
        <message>
            <source>=== 共轭梯度法 (CG) ===</source>
            <translation>=== Conjugate gradients (CG) ===</translation>
        </message>
        <message>
            <source>CG求解失败: %1</source>
            <translation>CG failed: %1</translation>
        </message>
    </context>
    <context>
        <name>ConsoleSession</name>
        <message>
            <source>Nuvrel v1.0.0 - 桌面数值计算环境</source>
            <translation>Nuvrel v1.0.0 - desktop numerical computing environment</translation>
        </message>
        <message>
            <source>© Nuvrel 开发者</source>
            <translation>© Nuvrel developers</translation>
        </message>
        <message>
            <source>Exiting...</source>
            <translation>Exiting...</translation>
        </message>
        <message>
            <source>Error at line %1</source>
            <translation>Error at line %1</translation>
        </message>
        <message>
            <source>Error in %1 (line %2)</source>
            <translation>Error in %1 (line %2)</translation>
        </message>
        <message>
            <source>Another statement is still running; wait for it to end or press Ctrl+C: %1</source>
            <translation>Another statement is still running; wait for it to end or press Ctrl+C: %1</translation>
        </message>
        <message>
            <source>====执行历史命令==========</source>
            <translation>====Running history commands==========</translation>
        </message>
        <message>
            <source>====历史脚本执行完成 ==========</source>
            <translation>====History script finished ==========</translation>
        </message>
        <message>
            <source>Syntax error: %1</source>
            <translation>Syntax error: %1</translation>
        </message>
        <message>
            <source>Command execution error: %1</source>
            <translation>Command execution error: %1</translation>
        </message>
        <message>
            <source>Unknown error occurred during command execution</source>
            <translation>Unknown error occurred during command execution</translation>
        </message>
        <message>
            <source>Error at line %1: %2</source>
            <translation>Error at line %1: %2</translation>
        </message>
        <message>
            <source>Error in %1 (line %2): %3</source>
            <translation>Error in %1 (line %2): %3</translation>
        </message>
        <message>
            <source>Elapsed time is %1 seconds.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ConstantCommand</name>
        <message>
            <source>Mathematical constant %1</source>
            <translation>Mathematical constant %1</translation>
        </message>
        <message>
            <source>Usage: %1 - Mathematical constant</source>
            <translation>Usage: %1 - Mathematical constant</translation>
        </message>
    </context>
    <context>
        <name>ConstrainedBuiltins</name>
        <message>
            <source>%1函数需要至少2个参数: %1(fun, x0, ...)</source>
            <translation>%1 needs at least 2 arguments: %1(fun, x0, ...)</translation>
        </message>
        <message>
            <source>当前实现不支持semi结构</source>
            <translation>semi structures are not supported</translation>
        </message>
        <message>
            <source>当前实现暂不支持nonlcon非线性约束</source>
            <translation>nonlcon nonlinear constraints are not supported yet</translation>
        </message>
        <message>
            <source>semi constraints未实现，仅执行标量优化</source>
            <translation>semi constraints are not implemented; only the scalar optimisation runs</translation>
        </message>
        <message>
            <source>goal必须是向量</source>
            <translation>goal must be a vector</translation>
        </message>
        <message>
            <source>weight必须是向量</source>
            <translation>weight must be a vector</translation>
        </message>
        <message>
            <source>当前实现不支持nonlcon参数</source>
            <translation>The nonlcon argument is not supported</translation>
        </message>
        <message>
            <source>goal向量长度与函数输出维度不匹配</source>
            <translation>The length of goal does not match the function's output size</translation>
        </message>
        <message>
            <source>weight向量长度与函数输出维度不匹配</source>
            <translation>The length of weight does not match the function's output size</translation>
        </message>
    </context>
    <context>
        <name>ConversionBuiltins</name>
        <message>
            <source>NaN不能转换为逻辑值</source>
            <translation>NaN cannot be converted to a logical value</translation>
        </message>
        <message>
            <source>xor函数需要2个参数</source>
            <translation>xor needs 2 arguments</translation>
        </message>
        <message>
            <source>矩阵维度不匹配</source>
            <translation>Matrix dimensions do not agree</translation>
        </message>
        <message>
            <source>逻辑异或运算错误: %1</source>
            <translation>Logical xor error: %1</translation>
        </message>
        <message>
            <source>不支持的类型转换</source>
            <translation>Unsupported type conversion</translation>
        </message>
        <message>
            <source>isnan函数需要1个参数</source>
            <translation>isnan needs 1 argument</translation>
        </message>
        <message>
            <source>isnan函数需要数值参数</source>
            <translation>isnan needs a numeric argument</translation>
        </message>
        <message>
            <source>Isnan计算错误: %1</source>
            <translation>isnan error: %1</translation>
        </message>
        <message>
            <source>isinf函数需要1个参数</source>
            <translation>isinf needs 1 argument</translation>
        </message>
        <message>
            <source>isinf函数需要数值参数</source>
            <translation>isinf needs a numeric argument</translation>
        </message>
        <message>
            <source>Isinf计算错误: %1</source>
            <translation>isinf error: %1</translation>
        </message>
        <message>
            <source>isfinite函数需要1个参数</source>
            <translation>isfinite needs 1 argument</translation>
        </message>
        <message>
            <source>isfinite函数需要数值参数</source>
            <translation>isfinite needs a numeric argument</translation>
        </message>
        <message>
            <source>Isfinite计算错误: %1</source>
            <translation>isfinite error: %1</translation>
        </message>
        <message>
            <source>logical函数需要1个参数</source>
            <translation>logical needs 1 argument</translation>
        </message>
        <message>
            <source>Logical转换错误: %1</source>
            <translation>logical conversion error: %1</translation>
        </message>
        <message>
            <source>int32函数需要1个参数</source>
            <translation>int32 needs 1 argument</translation>
        </message>
        <message>
            <source>Int32转换错误: %1</source>
            <translation>int32 conversion error: %1</translation>
        </message>
        <message>
            <source>double函数需要1个参数</source>
            <translation>double needs 1 argument</translation>
        </message>
    </context>
    <context>
        <name>ConvolutionBuiltins</name>
        <message>
            <source>参数必须是数值标量</source>
            <translation>The argument must be a numeric scalar</translation>
        </message>
        <message>
            <source>conv函数需要2个参数: conv(A, B)</source>
            <translation>conv needs 2 arguments: conv(A, B)</translation>
        </message>
        <message>
            <source>A必须是向量</source>
            <translation>A must be a vector</translation>
        </message>
        <message>
            <source>B必须是向量</source>
            <translation>B must be a vector</translation>
        </message>
        <message>
            <source>conv的形状参数必须是'full'、'same'或'valid'</source>
            <translation>The shape argument of conv must be 'full', 'same' or 'valid'</translation>
        </message>
        <message>
            <source>convmtx函数需要2个参数: convmtx(h, m)</source>
            <translation>convmtx needs 2 arguments: convmtx(h, m)</translation>
        </message>
        <message>
            <source>参数必须是数值向量</source>
            <translation>The argument must be a numeric vector</translation>
        </message>
        <message>
            <source>convmtx的列数参数必须是正整数</source>
            <translation>The column count of convmtx must be a positive integer</translation>
        </message>
        <message>
            <source>输入信号为空</source>
            <translation>The input signal is empty</translation>
        </message>
        <message>
            <source>convmtx2函数需要3个参数: convmtx2(h, m, n)</source>
            <translation>convmtx2 needs 3 arguments: convmtx2(h, m, n)</translation>
        </message>
        <message>
            <source>convmtx2的第一个参数必须是矩阵卷积核</source>
            <translation>The first argument of convmtx2 must be a matrix kernel</translation>
        </message>
        <message>
            <source>convmtx2的卷积核必须包含元素</source>
            <translation>The kernel of convmtx2 must have elements</translation>
        </message>
        <message>
            <source>convmtx2的参数m必须是正整数</source>
            <translation>The argument m of convmtx2 must be a positive integer</translation>
        </message>
        <message>
            <source>convmtx2的参数n必须是正整数</source>
            <translation>The argument n of convmtx2 must be a positive integer</translation>
        </message>
        <message>
            <source>矩阵尺寸过大，无法分配内存</source>
            <translation>The matrix is too large to allocate</translation>
        </message>
        <message>
            <source>corrmtx函数需要2个参数: corrmtx(x, m)</source>
            <translation>corrmtx needs 2 arguments: corrmtx(x, m)</translation>
        </message>
        <message>
            <source>corrmtx的阶数必须是非负整数</source>
            <translation>The order of corrmtx must be a non-negative integer</translation>
        </message>
        <message>
            <source>filter函数需要3个参数: filter(b, a, x)</source>
            <translation>filter needs 3 arguments: filter(b, a, x)</translation>
        </message>
        <message>
            <source>b必须是向量</source>
            <translation>b must be a vector</translation>
        </message>
        <message>
            <source>a必须是向量</source>
            <translation>a must be a vector</translation>
        </message>
        <message>
            <source>x必须是向量</source>
            <translation>x must be a vector</translation>
        </message>
        <message>
            <source>filter的系数向量不能为空</source>
            <translation>The coefficient vectors of filter must not be empty</translation>
        </message>
        <message>
            <source>filter的a(1)不能为0</source>
            <translation>a(1) of filter must not be 0</translation>
        </message>
        <message>
            <source>filter维度参数必须是正整数</source>
            <translation>The dimension argument of filter must be a positive integer</translation>
        </message>
        <message>
            <source>filter的初始条件长度必须是max(length(a), length(b))-1</source>
            <translation>The initial conditions of filter must have length max(length(a), length(b))-1</translation>
        </message>
        <message>
            <source>filter计算错误: %1</source>
            <translation>filter error: %1</translation>
        </message>
        <message>
            <source>findpeaks函数需要至少1个参数</source>
            <translation>findpeaks needs at least 1 argument</translation>
        </message>
        <message>
            <source>数据必须是向量</source>
            <translation>The data must be a vector</translation>
        </message>
        <message>
            <source>findpeaks不支持的选项: %1</source>
            <translation>Option not supported by findpeaks: %1</translation>
        </message>
    </context>
    <context>
        <name>CooFormat</name>
        <message>
            <source>COO line %1: malformed entry: %2</source>
            <translation>COO line %1: malformed entry: %2</translation>
        </message>
        <message>
            <source>COO line %1: invalid index: %2</source>
            <translation>COO line %1: invalid index: %2</translation>
        </message>
        <message>
            <source>COO file holds no entries and no size</source>
            <translation>COO file holds no entries and no size</translation>
        </message>
    </context>
    <context>
        <name>CrossCommand</name>
        <message>
            <source>Compute cross product of 3D vectors</source>
            <translation>Compute cross product of 3D vectors</translation>
        </message>
        <message>
            <source>Usage: cross [vector1] [vector2] - Compute cross product of two 3D vectors</source>
            <translation>Usage: cross [vector1] [vector2] - Compute cross product of two 3D vectors</translation>
        </message>
        <message>
            <source>cross product failed: %1</source>
            <translation>cross product failed: %1</translation>
        </message>
        <message>
            <source>Cross product requires 3D vectors</source>
            <translation>Cross product requires 3D vectors</translation>
        </message>
    </context>
    <context>
        <name>CsrFormat</name>
        <message>
            <source>Invalid CSR format: missing dimensions</source>
            <translation>Invalid CSR format: missing dimensions</translation>
        </message>
        <message>
            <source>Invalid CSR format: a data line holds something that is not a number</source>
            <translation>Invalid CSR format: a data line holds something that is not a number</translation>
        </message>
        <message>
            <source>Invalid CSR format: the pointer, index and value lines disagree with %1 rows and %2 entries</source>
            <translation>Invalid CSR format: the pointer, index and value lines disagree with %1 rows and %2 entries</translation>
        </message>
        <message>
            <source>Invalid CSR format: row pointers decrease at row %1</source>
            <translation>Invalid CSR format: row pointers decrease at row %1</translation>
        </message>
        <message>
            <source>Invalid CSR format: column index %1 outside %2 columns</source>
            <translation>Invalid CSR format: column index %1 outside %2 columns</translation>
        </message>
    </context>
    <context>
        <name>CsvreadCommand</name>
        <message>
            <source>读取CSV文件</source>
            <translation>Read a CSV file</translation>
        </message>
        <message>
            <source>csvread filename [startRow] [startCol] - 读取CSV文件</source>
            <translation>csvread filename [startRow] [startCol] - read a CSV file</translation>
        </message>
        <message>
            <source>csvread 需要一个文件名参数</source>
            <translation>csvread needs a file name argument</translation>
        </message>
        <message>
            <source>无法读取CSV数据: </source>
            <translation>Cannot read CSV data: </translation>
        </message>
        <message>
            <source>CSV数据读取成功</source>
            <translation>CSV data read</translation>
        </message>
    </context>
    <context>
        <name>CsvwriteCommand</name>
        <message>
            <source>写入CSV文件</source>
            <translation>Write a CSV file</translation>
        </message>
        <message>
            <source>csvwrite filename [matrix_data] - 写入CSV文件</source>
            <translation>csvwrite filename [matrix_data] - write a CSV file</translation>
        </message>
        <message>
            <source>csvwrite 需要文件名和数据参数</source>
            <translation>csvwrite needs a file name and data arguments</translation>
        </message>
        <message>
            <source>保存文件失败: %1</source>
            <translation>Failed to save the file: %1</translation>
        </message>
        <message>
            <source>数据已写入CSV文件: %1</source>
            <translation>Data written to CSV file: %1</translation>
        </message>
        <message>
            <source>用法: %1</source>
            <translation>Usage: %1</translation>
        </message>
        <message>
            <source>无法解析矩阵数据: %1</source>
            <translation>Cannot parse the matrix data: %1</translation>
        </message>
    </context>
    <context>
        <name>CtransposeCommand</name>
        <message>
            <source>Compute matrix conjugate transpose</source>
            <translation>Compute matrix conjugate transpose</translation>
        </message>
        <message>
            <source>Usage: ctranspose [matrix] - Compute matrix conjugate transpose (A')</source>
            <translation>Usage: ctranspose [matrix] - Compute matrix conjugate transpose (A')</translation>
        </message>
        <message>
            <source>Conjugate transpose failed: %1</source>
            <translation>Conjugate transpose failed: %1</translation>
        </message>
    </context>
    <context>
        <name>CumtrapzCommand</name>
        <message>
            <source>累计梯形积分</source>
            <translation>Cumulative trapezoidal integration</translation>
        </message>
        <message>
            <source>cumtrapz(Y) 或 cumtrapz(X, Y) 或 cumtrapz(..., dim) - 累计梯形积分
示例: cumtrapz([0,1,4,9,16])</source>
            <translation>cumtrapz(Y) or cumtrapz(X, Y) or cumtrapz(..., dim) - cumulative trapezoidal integration
Example: cumtrapz([0,1,4,9,16])</translation>
        </message>
        <message>
            <source>cumtrapz 需要至少一个参数</source>
            <translation>cumtrapz needs at least one argument</translation>
        </message>
        <message>
            <source>cumtrapz 执行失败: %1</source>
            <translation>cumtrapz failed: %1</translation>
        </message>
        <message>
            <source>维度参数必须是 1 或 2</source>
            <translation>The dimension argument must be 1 or 2</translation>
        </message>
        <message>
            <source>自变量长度必须与数据尺寸匹配</source>
            <translation>The length of the independent variable must match the data size</translation>
        </message>
    </context>
    <context>
        <name>CumulativeBuiltins</name>
        <message>
            <source>%1函数需要1或2个参数</source>
            <translation>%1 needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>%1函数需要1-2个参数</source>
            <translation>%1 needs 1-2 arguments</translation>
        </message>
        <message>
            <source>%1函数只支持数值和矩阵</source>
            <translation>%1 supports only numbers and matrices</translation>
        </message>
        <message>
            <source>%1维度参数必须是数值</source>
            <translation>The dimension argument of %1 must be numeric</translation>
        </message>
        <message>
            <source>维度必须是1或2</source>
            <translation>The dimension must be 1 or 2</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1 error: %2</translation>
        </message>
        <message>
            <source>sort函数需要1-3个参数</source>
            <translation>sort needs 1-3 arguments</translation>
        </message>
        <message>
            <source>排序方向必须是'ascend'或'descend'</source>
            <translation>The sort direction must be 'ascend' or 'descend'</translation>
        </message>
        <message>
            <source>sort输入必须是数值或矩阵</source>
            <translation>The input of sort must be numeric or a matrix</translation>
        </message>
        <message>
            <source>sort维度参数必须是正整数</source>
            <translation>The dimension argument of sort must be a positive integer</translation>
        </message>
        <message>
            <source>排序计算错误: %1</source>
            <translation>Sort error: %1</translation>
        </message>
        <message>
            <source>sortrows函数需要1或2个参数</source>
            <translation>sortrows needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>sortrows输入必须是数值矩阵</source>
            <translation>The input of sortrows must be a numeric matrix</translation>
        </message>
        <message>
            <source>sortrows的列参数必须是不超过列数的非零整数</source>
            <translation>The column argument of sortrows must be non-zero integers no larger than the number of columns</translation>
        </message>
    </context>
    <context>
        <name>DataManipulationCommand</name>
        <message>
            <source>%1错误: %2</source>
            <translation>%1 error: %2</translation>
        </message>
        <message>
            <source>参数错误</source>
            <translation>Argument error</translation>
        </message>
    </context>
    <context>
        <name>DateBuiltins</name>
        <message>
            <source>日期文本“%1”不符合格式“%2”</source>
            <translation>The date text "%1" does not match the format "%2"</translation>
        </message>
        <message>
            <source>基准年份必须是整数</source>
            <translation>The pivot year must be a whole number</translation>
        </message>
        <message>
            <source>日期格式必须是非空文本</source>
            <translation>The date format must be a non-empty text</translation>
        </message>
        <message>
            <source>datestr不支持的日期格式编号</source>
            <translation>Date format number not supported by datestr</translation>
        </message>
        <message>
            <source>datestr的日期必须是有限的日期序号</source>
            <translation>The date of datestr must be a finite serial date number</translation>
        </message>
    </context>
    <context>
        <name>DebugControl</name>
        <message>
            <source>Debugger</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open a Python file in the editor to debug it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The debugger runs Python files; the page in front is no Python file.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save the Python file before debugging it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file could not be saved; debugging did not start.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DebugPanelUi</name>
        <message>
            <source>Start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start debugging (F5)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stop debugging (Shift+F5)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Continue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Continue (F5)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pause</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pause (Ctrl+Break)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step Over</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step over (F10)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step Into</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step into (F11)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step Out</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step out (Shift+F11)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restart</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restart debugging (Ctrl+Shift+F5)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Variables</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Call Stack</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Breakpoints</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Evaluate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Output</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scope</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Watch Expressions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Expression to watch...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove All</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enable/Disable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Expression to evaluate...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>History:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Result:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Errors</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DecompositionBuiltins</name>
        <message>
            <source>svd的第二个参数应为 0 或 'econ'</source>
            <translation>the second argument of svd must be 0 or 'econ'</translation>
        </message>
        <message>
            <source>chol的第二个参数应为 'lower' 或 'upper'</source>
            <translation>the second argument of chol must be 'lower' or 'upper'</translation>
        </message>
        <message>
            <source>Cholesky分解需要方阵</source>
            <translation>Cholesky decomposition needs a square matrix</translation>
        </message>
        <message>
            <source>Cholesky分解失败，矩阵不是正定的</source>
            <translation>Cholesky decomposition failed: the matrix is not positive definite</translation>
        </message>
        <message>
            <source>lu函数需要1个参数</source>
            <translation>lu needs 1 argument</translation>
        </message>
        <message>
            <source>lu的第二个参数应为 'vector' 或 'matrix'</source>
            <translation>the second argument of lu must be 'vector' or 'matrix'</translation>
        </message>
        <message>
            <source>lu函数需要矩阵参数</source>
            <translation>lu needs a matrix argument</translation>
        </message>
        <message>
            <source>LU分解需要方阵</source>
            <translation>LU decomposition needs a square matrix</translation>
        </message>
        <message>
            <source>LU分解失败</source>
            <translation>LU decomposition failed</translation>
        </message>
        <message>
            <source>qr函数需要1个参数</source>
            <translation>qr needs 1 argument</translation>
        </message>
        <message>
            <source>qr的第二个参数应为 0 或 'econ'</source>
            <translation>the second argument of qr must be 0 or 'econ'</translation>
        </message>
        <message>
            <source>qr函数需要矩阵参数</source>
            <translation>qr needs a matrix argument</translation>
        </message>
        <message>
            <source>QR分解失败</source>
            <translation>QR decomposition failed</translation>
        </message>
        <message>
            <source>SVD分解失败</source>
            <translation>SVD failed</translation>
        </message>
        <message>
            <source>Hessenberg分解失败</source>
            <translation>Hessenberg reduction failed</translation>
        </message>
        <message>
            <source>hess函数需要1个或2个参数</source>
            <translation>hess needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>hess第二个参数应为 'balance' 或 'nobalance'</source>
            <translation>the second argument of hess must be 'balance' or 'nobalance'</translation>
        </message>
        <message>
            <source>hess函数需要矩阵参数</source>
            <translation>hess needs a matrix argument</translation>
        </message>
        <message>
            <source>hess函数需要方阵</source>
            <translation>hess needs a square matrix</translation>
        </message>
        <message>
            <source>eigs函数需要1或2个参数</source>
            <translation>eigs needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>eigs函数需要矩阵参数</source>
            <translation>eigs needs a matrix argument</translation>
        </message>
        <message>
            <source>eigs函数需要方阵</source>
            <translation>eigs needs a square matrix</translation>
        </message>
        <message>
            <source>警告: 特征值含复数，存储值只保留实部</source>
            <translation>Warning: the eigenvalues are complex; only the real parts are stored</translation>
        </message>
        <message>
            <source>ldl函数需要方阵</source>
            <translation>ldl needs a square matrix</translation>
        </message>
        <message>
            <source>schur函数需要方阵</source>
            <translation>schur needs a square matrix</translation>
        </message>
        <message>
            <source>Schur分解未收敛</source>
            <translation>Schur decomposition did not converge</translation>
        </message>
        <message>
            <source>svds函数需要1或2个参数</source>
            <translation>svds needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>svds函数需要矩阵参数</source>
            <translation>svds needs a matrix argument</translation>
        </message>
        <message>
            <source>LDL分解失败（矩阵必须是对称的）</source>
            <translation>LDL decomposition failed (the matrix must be symmetric)</translation>
        </message>
        <message>
            <source>chol函数需要1个参数</source>
            <translation>chol needs 1 argument</translation>
        </message>
        <message>
            <source>chol函数需要矩阵参数</source>
            <translation>chol needs a matrix argument</translation>
        </message>
        <message>
            <source>svd函数需要1个参数</source>
            <translation>svd needs 1 argument</translation>
        </message>
        <message>
            <source>svd函数需要矩阵参数</source>
            <translation>svd needs a matrix argument</translation>
        </message>
        <message>
            <source>%1的k必须是正整数</source>
            <translation>k of %1 must be a positive integer</translation>
        </message>
        <message>
            <source>ldl函数需要1个参数</source>
            <translation>ldl needs 1 argument</translation>
        </message>
        <message>
            <source>ldl函数需要矩阵参数</source>
            <translation>ldl needs a matrix argument</translation>
        </message>
        <message>
            <source>schur函数需要1个参数</source>
            <translation>schur needs 1 argument</translation>
        </message>
        <message>
            <source>schur函数需要矩阵参数</source>
            <translation>schur needs a matrix argument</translation>
        </message>
    </context>
    <context>
        <name>DeconvCommand</name>
        <message>
            <source>多项式反卷积</source>
            <translation>Polynomial deconvolution</translation>
        </message>
        <message>
            <source>用法: deconv(b, a)
  b: 被除多项式系数 (降幂)
  a: 除式多项式系数 (降幂)</source>
            <translation>Usage: deconv(b, a)
  b: dividend polynomial coefficients (descending powers)
  a: divisor polynomial coefficients (descending powers)</translation>
        </message>
        <message>
            <source>deconv 执行失败: %1</source>
            <translation>deconv failed: %1</translation>
        </message>
        <message>
            <source>除式不能为零</source>
            <translation>The divisor must not be zero</translation>
        </message>
    </context>
    <context>
        <name>DeletefileCommand</name>
        <message>
            <source>删除文件</source>
            <translation>Delete a file</translation>
        </message>
        <message>
            <source>用法: deletefile('filename')
  删除文件
  filename: 要删除的文件路径
  注意: 此操作不可恢复！
  示例: deletefile('temp.txt')
        deletefile('old_data.mat')</source>
            <translation>Usage: deletefile('filename')
  Delete a file
  filename: path of the file to delete
  Note: this cannot be undone!
  Example: deletefile('temp.txt')
        deletefile('old_data.mat')</translation>
        </message>
        <message>
            <source>文件不存在: %1</source>
            <translation>File does not exist: %1</translation>
        </message>
        <message>
            <source>无法删除文件: %1</source>
            <translation>Cannot delete the file: %1</translation>
        </message>
        <message>
            <source>文件已删除: %1</source>
            <translation>File deleted: %1</translation>
        </message>
    </context>
    <context>
        <name>DelimitedText</name>
        <message>
            <source>第 %1 行的字段 '%2' 不是数字</source>
            <translation>Field '%2' of line %1 is not a number</translation>
        </message>
        <message>
            <source>文件中没有有效数据</source>
            <translation>The file holds no valid data</translation>
        </message>
        <message>
            <source>内存不足，无法读取文件: %1</source>
            <translation>Not enough memory to read the file: %1</translation>
        </message>
    </context>
    <context>
        <name>Derivatives</name>
        <message>
            <source>函数有%1个值、%2个未知数：雅可比矩阵超出%3个元素的上限</source>
            <translation>The function has %1 values and %2 unknowns: its Jacobian exceeds the limit of %3 elements</translation>
        </message>
    </context>
    <context>
        <name>DeterminantCommand</name>
        <message>
            <source>Compute matrix determinant</source>
            <translation>Compute matrix determinant</translation>
        </message>
        <message>
            <source>Usage: det [matrix] - Compute matrix determinant</source>
            <translation>Usage: det [matrix] - Compute matrix determinant</translation>
        </message>
        <message>
            <source>Determinant failed: %1</source>
            <translation>Determinant failed: %1</translation>
        </message>
        <message>
            <source>Matrix must be square for determinant</source>
            <translation>Matrix must be square for determinant</translation>
        </message>
    </context>
    <context>
        <name>DiagCommand</name>
        <message>
            <source>Create diagonal matrix or extract diagonal</source>
            <translation>Create diagonal matrix or extract diagonal</translation>
        </message>
        <message>
            <source>Usage: diag([v1,v2,...,vn]) - Create diagonal matrix with given values (MATLAB format)</source>
            <translation>Usage: diag([v1,v2,...,vn]) - Create diagonal matrix with given values (MATLAB format)</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>Invalid arguments</translation>
        </message>
        <message>
            <source>Arguments must be numeric</source>
            <translation>Arguments must be numeric</translation>
        </message>
        <message>
            <source>Failed to create diagonal matrix: %1</source>
            <translation>Failed to create diagonal matrix: %1</translation>
        </message>
    </context>
    <context>
        <name>DiffCommand</name>
        <message>
            <source>diff 需要至少一个表达式参数</source>
            <translation>diff needs at least one expression argument</translation>
        </message>
    </context>
    <context>
        <name>DifferenceBuiltins</name>
        <message>
            <source>%1的第一个参数必须是矩阵或标量</source>
            <translation>The first argument of %1 must be a matrix or a scalar</translation>
        </message>
        <message>
            <source>%1的第二个参数必须是正数</source>
            <translation>The second argument of %1 must be positive</translation>
        </message>
        <message>
            <source>%1的第三个参数必须是正数</source>
            <translation>The third argument of %1 must be positive</translation>
        </message>
        <message>
            <source>diff函数需要1-3个参数: diff(X, [n], [dim])</source>
            <translation>diff needs 1-3 arguments: diff(X, [n], [dim])</translation>
        </message>
        <message>
            <source>diff输入必须是数值或矩阵</source>
            <translation>The input of diff must be numeric or a matrix</translation>
        </message>
        <message>
            <source>差分阶数必须是非负整数</source>
            <translation>The difference order must be a non-negative integer</translation>
        </message>
        <message>
            <source>维度必须是1或2</source>
            <translation>The dimension must be 1 or 2</translation>
        </message>
        <message>
            <source>diff计算错误: %1</source>
            <translation>diff error: %1</translation>
        </message>
        <message>
            <source>gradient函数需要1-3个参数</source>
            <translation>gradient needs 1-3 arguments</translation>
        </message>
        <message>
            <source>gradient输入必须是数值或矩阵</source>
            <translation>The input of gradient must be numeric or a matrix</translation>
        </message>
        <message>
            <source>gradient的间距参数必须是正数或与数据等长的坐标向量</source>
            <translation>The spacing argument of gradient must be positive or a coordinate vector as long as the data</translation>
        </message>
        <message>
            <source>gradient计算错误: %1</source>
            <translation>gradient error: %1</translation>
        </message>
        <message>
            <source>del2函数需要1-3个参数</source>
            <translation>del2 needs 1 to 3 arguments</translation>
        </message>
        <message>
            <source>laplacian函数需要1-3个参数</source>
            <translation>laplacian needs 1 to 3 arguments</translation>
        </message>
        <message>
            <source>curl函数需要至少两个分量</source>
            <translation>curl needs at least two components</translation>
        </message>
        <message>
            <source>divergence函数需要至少两个分量</source>
            <translation>divergence needs at least two components</translation>
        </message>
        <message>
            <source>curl的分量必须为矩阵</source>
            <translation>The components of curl must be matrices</translation>
        </message>
        <message>
            <source>divergence的分量必须为矩阵</source>
            <translation>The components of divergence must be matrices</translation>
        </message>
        <message>
            <source>curl的所有分量尺寸必须一致</source>
            <translation>All components of curl must have the same size</translation>
        </message>
        <message>
            <source>divergence的所有分量尺寸必须一致</source>
            <translation>All components of divergence must have the same size</translation>
        </message>
        <message>
            <source>curl最多支持两个间距参数</source>
            <translation>curl takes at most two spacing arguments</translation>
        </message>
        <message>
            <source>divergence最多支持两个间距参数</source>
            <translation>divergence takes at most two spacing arguments</translation>
        </message>
        <message>
            <source>间距参数必须为正数</source>
            <translation>The spacing must be positive</translation>
        </message>
        <message>
            <source>当前仅支持二维curl计算</source>
            <translation>Only two-dimensional curl is supported</translation>
        </message>
        <message>
            <source>当前仅支持二维散度计算</source>
            <translation>Only two-dimensional divergence is supported</translation>
        </message>
    </context>
    <context>
        <name>DirCommand</name>
        <message>
            <source>列出目录内容</source>
            <translation>List the contents of a folder</translation>
        </message>
        <message>
            <source>dir [path] - 列出目录内容</source>
            <translation>dir [path] - list the contents of a folder</translation>
        </message>
        <message>
            <source>目录为空或无法访问</source>
            <translation>The folder is empty or cannot be read</translation>
        </message>
        <message>
            <source>目录内容 (%1):</source>
            <translation>Folder contents (%1):</translation>
        </message>
        <message>
            <source>[DIR]  %1</source>
            <translation>[DIR]  %1</translation>
        </message>
        <message>
            <source>[FILE] %1 (%2 bytes)</source>
            <translation>[FILE] %1 (%2 bytes)</translation>
        </message>
    </context>
    <context>
        <name>DispCommand</name>
        <message>
            <source>Display variable or expression value</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error: disp requires one argument</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usage: disp variable or disp 'text'</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>未定义的变量: %1</source>
            <translation>Undefined variable: %1</translation>
        </message>
        <message>
            <source>错误: %1</source>
            <translation>Error: %1</translation>
        </message>
        <message>
            <source>&lt;unsupported type: %1&gt;</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DistributionBuiltins</name>
        <message>
            <source>normalize函数需要1或2个参数</source>
            <translation>normalize needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>normalize函数需要数值参数</source>
            <translation>normalize needs a numeric argument</translation>
        </message>
        <message>
            <source>normalize函数的第二个参数必须是1或2</source>
            <translation>the second argument of normalize must be 1 or 2</translation>
        </message>
        <message>
            <source>%1函数需要2个参数: %1(X, p)</source>
            <translation>%1 needs 2 arguments: %1(X, p)</translation>
        </message>
        <message>
            <source>%1输入必须是数值或矩阵</source>
            <translation>The input of %1 must be numeric or a matrix</translation>
        </message>
        <message>
            <source>%1维度参数必须是正整数</source>
            <translation>The dimension argument of %1 must be a positive integer</translation>
        </message>
        <message>
            <source>%1的两个输入元素个数必须相同</source>
            <translation>The two inputs of %1 must have the same number of elements</translation>
        </message>
        <message>
            <source>分位数p必须在[0,1]范围内</source>
            <translation>The quantile p must be in [0,1]</translation>
        </message>
        <message>
            <source>百分位数p必须在[0,100]范围内</source>
            <translation>The percentile p must be in [0,100]</translation>
        </message>
        <message>
            <source>hist函数需要1-2个参数</source>
            <translation>hist needs 1-2 arguments</translation>
        </message>
        <message>
            <source>hist输入必须是数值或矩阵</source>
            <translation>The input of hist must be numeric or a matrix</translation>
        </message>
        <message>
            <source>区间数必须是正整数</source>
            <translation>The number of bins must be a positive integer</translation>
        </message>
        <message>
            <source>数据为空</source>
            <translation>The data are empty</translation>
        </message>
        <message>
            <source>histcounts函数需要1或2个参数: histcounts(X, [nbins或edges])</source>
            <translation>histcounts needs 1 or 2 arguments: histcounts(X, [nbins or edges])</translation>
        </message>
        <message>
            <source>histcounts输入必须是数值或矩阵</source>
            <translation>The input of histcounts must be numeric or a matrix</translation>
        </message>
        <message>
            <source>histcounts的第二个参数必须是正整数区间数或递增的边界向量</source>
            <translation>The second argument of histcounts must be a positive bin count or increasing edges</translation>
        </message>
        <message>
            <source>corrcoef函数需要1-2个参数</source>
            <translation>corrcoef needs 1-2 arguments</translation>
        </message>
        <message>
            <source>corrcoef计算错误: %1</source>
            <translation>corrcoef error: %1</translation>
        </message>
        <message>
            <source>cov函数需要1-2个参数</source>
            <translation>cov needs 1-2 arguments</translation>
        </message>
        <message>
            <source>cov计算错误: %1</source>
            <translation>cov error: %1</translation>
        </message>
        <message>
            <source>normalize不支持的方法: %1</source>
            <translation>Method not supported by normalize: %1</translation>
        </message>
        <message>
            <source>Normalize计算错误: %1</source>
            <translation>normalize error: %1</translation>
        </message>
        <message>
            <source>rescale函数需要1到3个参数: rescale(A, [l, u])</source>
            <translation>rescale needs 1 to 3 arguments: rescale(A, [l, u])</translation>
        </message>
        <message>
            <source>rescale输入必须是数值或矩阵</source>
            <translation>The input of rescale must be numeric or a matrix</translation>
        </message>
        <message>
            <source>rescale的范围参数必须是数值或包含两个元素的数组</source>
            <translation>The range arguments of rescale must be numbers or a two-element array</translation>
        </message>
        <message>
            <source>rescale的范围参数需要至少两个数值</source>
            <translation>The range arguments of rescale need at least two numbers</translation>
        </message>
    </context>
    <context>
        <name>DlmreadCommand</name>
        <message>
            <source>读取分隔符文件</source>
            <translation>Read a delimited file</translation>
        </message>
        <message>
            <source>dlmread filename [delimiter] - 读取分隔符文件</source>
            <translation>dlmread filename [delimiter] - read a delimited file</translation>
        </message>
        <message>
            <source>dlmread 需要一个文件名参数</source>
            <translation>dlmread needs a file name argument</translation>
        </message>
        <message>
            <source>无效的分隔符: %1</source>
            <translation>Invalid delimiter: %1</translation>
        </message>
        <message>
            <source>数据读取成功</source>
            <translation>Data read</translation>
        </message>
    </context>
    <context>
        <name>DotCommand</name>
        <message>
            <source>Compute dot product of vectors</source>
            <translation>Compute dot product of vectors</translation>
        </message>
        <message>
            <source>Usage: dot [vector1] [vector2] - Compute dot product of two vectors</source>
            <translation>Usage: dot [vector1] [vector2] - Compute dot product of two vectors</translation>
        </message>
        <message>
            <source>dot product failed: %1</source>
            <translation>dot product failed: %1</translation>
        </message>
        <message>
            <source>Vectors must have the same length for dot product</source>
            <translation>Vectors must have the same length for dot product</translation>
        </message>
    </context>
    <context>
        <name>EditorTabsController</name>
        <message>
            <source>Line: %1, Col: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MATLAB Scripts (*.m);;Python Files (*.py);;Text Files (*.txt);;All Files (*.*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open MATLAB Script</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MATLAB Scripts (*.m *.lm);;All Files (*.*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot save file: </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File saved</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save As</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" has unsaved changes. Save them before closing?</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>%n editor page(s) have unsaved changes. Save them before closing?</source>
            <translation type="unfinished">
                <numerusform />
                <numerusform />
            </translation>
        </message>
        <message>
            <source>No active editor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file is empty; nothing to run</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No code selected; nothing to run</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python executor not available</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>script</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unsupported language mode: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Code Editor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MATLAB Scripts (*.m)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python Files (*.py)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Text Files (*.txt)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C++ Files (*.cpp)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Header Files (*.h)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All Files (*.*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 has unsaved changes. Save them before closing?</source>
            <translation>%1 has unsaved changes. Save them before closing?</translation>
        </message>
        <message>
            <source>These pages have unsaved changes: %1. Save them before closing?</source>
            <translation>These pages have unsaved changes: %1. Save them before closing?</translation>
        </message>
    </context>
    <context>
        <name>EigCommand</name>
        <message>
            <source>上次计算结果</source>
            <translation>Last result</translation>
        </message>
        <message>
            <source>Compute eigenvalues and eigenvectors</source>
            <translation>Compute eigenvalues and eigenvectors</translation>
        </message>
        <message>
            <source>Usage: eig [matrix] - Compute eigenvalues of square matrix</source>
            <translation>Usage: eig [matrix] - Compute eigenvalues of square matrix</translation>
        </message>
        <message>
            <source>Eigenvalue computation failed: %1</source>
            <translation>Eigenvalue computation failed: %1</translation>
        </message>
        <message>
            <source>Matrix must be square for eigenvalue computation</source>
            <translation>Matrix must be square for eigenvalue computation</translation>
        </message>
    </context>
    <context>
        <name>EigsCommand</name>
        <message>
            <source>部分特征值</source>
            <translation>Some eigenvalues</translation>
        </message>
        <message>
            <source>用法: eigs(A [, k])
  A: 方阵
  k: 可选，返回特征值数量（默认最多6个）
  结果: ans(:,1) 为实部，ans(:,2) 为虚部</source>
            <translation>Usage: eigs(A [, k])
  A: square matrix
  k: optional, number of eigenvalues (at most 6 by default)
  Result: ans(:,1) holds the real parts, ans(:,2) the imaginary parts</translation>
        </message>
        <message>
            <source>eigs 计算失败: %1</source>
            <translation>eigs failed: %1</translation>
        </message>
        <message>
            <source>矩阵必须为方阵</source>
            <translation>The matrix must be square</translation>
        </message>
        <message>
            <source>输入矩阵不能为空</source>
            <translation>The input matrix must not be empty</translation>
        </message>
        <message>
            <source>结果: 列1为实部，列2为虚部</source>
            <translation>Result: column 1 holds the real parts, column 2 the imaginary parts</translation>
        </message>
    </context>
    <context>
        <name>ElementaryBinaryBuiltins</name>
        <message>
            <source>矩阵维度不匹配</source>
            <translation>Matrix dimensions do not agree</translation>
        </message>
        <message>
            <source>realpow参数解析失败</source>
            <translation>Cannot parse the arguments of realpow</translation>
        </message>
        <message>
            <source>mod函数需要2个参数</source>
            <translation>mod needs 2 arguments</translation>
        </message>
        <message>
            <source>mod函数需要数值参数</source>
            <translation>mod needs a numeric argument</translation>
        </message>
        <message>
            <source>Mod计算错误: %1</source>
            <translation>mod error: %1</translation>
        </message>
        <message>
            <source>rem函数需要2个参数</source>
            <translation>rem needs 2 arguments</translation>
        </message>
        <message>
            <source>rem函数需要数值参数</source>
            <translation>rem needs a numeric argument</translation>
        </message>
        <message>
            <source>Rem计算错误: %1</source>
            <translation>rem error: %1</translation>
        </message>
        <message>
            <source>atan2函数需要2个参数</source>
            <translation>atan2 needs 2 arguments</translation>
        </message>
        <message>
            <source>atan2参数必须是数值</source>
            <translation>The arguments of atan2 must be numeric</translation>
        </message>
        <message>
            <source>atan2计算错误: %1</source>
            <translation>atan2 error: %1</translation>
        </message>
        <message>
            <source>power函数需要2个参数: power(base, exponent)</source>
            <translation>power needs 2 arguments: power(base, exponent)</translation>
        </message>
        <message>
            <source>power函数需要数值参数</source>
            <translation>power needs a numeric argument</translation>
        </message>
        <message>
            <source>幂运算计算错误: 结果为复数矩阵</source>
            <translation>Power error: the result would be a complex matrix</translation>
        </message>
        <message>
            <source>幂运算计算错误: %1</source>
            <translation>Power error: %1</translation>
        </message>
        <message>
            <source>realpow函数需要两个参数</source>
            <translation>realpow needs two arguments</translation>
        </message>
        <message>
            <source>realpow函数参数类型不支持</source>
            <translation>realpow does not accept this argument type</translation>
        </message>
        <message>
            <source>realpow: 负数不能进行实数幂运算</source>
            <translation>realpow: a negative number has no real power here</translation>
        </message>
        <message>
            <source>Realpow计算错误: %1</source>
            <translation>realpow error: %1</translation>
        </message>
        <message>
            <source>nthroot函数需要2个参数: nthroot(X, N)</source>
            <translation>nthroot needs 2 arguments: nthroot(X, N)</translation>
        </message>
        <message>
            <source>nthroot函数需要数值参数</source>
            <translation>nthroot needs a numeric argument</translation>
        </message>
        <message>
            <source>偶数根不支持负数</source>
            <translation>A negative number has no real even root</translation>
        </message>
        <message>
            <source>nthroot计算错误: %1</source>
            <translation>nthroot error: %1</translation>
        </message>
        <message>
            <source>hypot函数需要2个参数</source>
            <translation>hypot needs 2 arguments</translation>
        </message>
        <message>
            <source>hypot函数需要数值参数</source>
            <translation>hypot needs numeric arguments</translation>
        </message>
        <message>
            <source>hypot计算错误: %1</source>
            <translation>hypot error: %1</translation>
        </message>
        <message>
            <source>complex函数需要1或2个参数: complex(a) 或 complex(a, b)</source>
            <translation>complex needs 1 or 2 arguments: complex(a) or complex(a, b)</translation>
        </message>
        <message>
            <source>complex函数的实部和虚部必须是实数</source>
            <translation>complex: the real and imaginary parts must be real numbers</translation>
        </message>
        <message>
            <source>complex计算错误: %1</source>
            <translation>complex computation error: %1</translation>
        </message>
        <message>
            <source>complex: 实部和虚部的大小必须相同，或其中一个是标量（%1x%2 与 %3x%4）</source>
            <translation>complex: the real and imaginary parts must have the same size, or one must be a scalar (%1x%2 and %3x%4)</translation>
        </message>
    </context>
    <context>
        <name>ElementaryBuiltins</name>
        <message>
            <source>abs函数需要1个参数</source>
            <translation>abs needs 1 argument</translation>
        </message>
        <message>
            <source>abs函数需要数值参数</source>
            <translation>abs needs a numeric argument</translation>
        </message>
        <message>
            <source>Abs计算错误: %1</source>
            <translation>abs error: %1</translation>
        </message>
        <message>
            <source>ceil函数需要1个参数</source>
            <translation>ceil needs 1 argument</translation>
        </message>
        <message>
            <source>ceil函数需要数值参数</source>
            <translation>ceil needs a numeric argument</translation>
        </message>
        <message>
            <source>Ceil计算错误: %1</source>
            <translation>ceil error: %1</translation>
        </message>
        <message>
            <source>cos函数需要1个参数</source>
            <translation>cos needs 1 argument</translation>
        </message>
        <message>
            <source>cos函数需要数值参数</source>
            <translation>cos needs a numeric argument</translation>
        </message>
        <message>
            <source>Cos计算错误: %1</source>
            <translation>cos error: %1</translation>
        </message>
        <message>
            <source>exp函数需要1个参数</source>
            <translation>exp needs 1 argument</translation>
        </message>
        <message>
            <source>exp函数需要数值参数</source>
            <translation>exp needs a numeric argument</translation>
        </message>
        <message>
            <source>Exp计算错误: %1</source>
            <translation>exp error: %1</translation>
        </message>
        <message>
            <source>fix函数需要1个参数</source>
            <translation>fix needs 1 argument</translation>
        </message>
        <message>
            <source>fix函数需要数值参数</source>
            <translation>fix needs a numeric argument</translation>
        </message>
        <message>
            <source>Fix计算错误: %1</source>
            <translation>fix error: %1</translation>
        </message>
        <message>
            <source>floor函数需要1个参数</source>
            <translation>floor needs 1 argument</translation>
        </message>
        <message>
            <source>floor函数需要数值参数</source>
            <translation>floor needs a numeric argument</translation>
        </message>
        <message>
            <source>Floor计算错误: %1</source>
            <translation>floor error: %1</translation>
        </message>
        <message>
            <source>round函数需要1个参数</source>
            <translation>round needs 1 argument</translation>
        </message>
        <message>
            <source>round函数需要数值参数</source>
            <translation>round needs a numeric argument</translation>
        </message>
        <message>
            <source>Round计算错误: %1</source>
            <translation>round error: %1</translation>
        </message>
        <message>
            <source>sign函数需要1个参数</source>
            <translation>sign needs 1 argument</translation>
        </message>
        <message>
            <source>sign函数需要数值参数</source>
            <translation>sign needs a numeric argument</translation>
        </message>
        <message>
            <source>Sign计算错误: %1</source>
            <translation>sign error: %1</translation>
        </message>
        <message>
            <source>sin函数需要1个参数</source>
            <translation>sin needs 1 argument</translation>
        </message>
        <message>
            <source>sin函数需要数值参数</source>
            <translation>sin needs a numeric argument</translation>
        </message>
        <message>
            <source>Sin计算错误: %1</source>
            <translation>sin error: %1</translation>
        </message>
        <message>
            <source>tan函数需要1个参数</source>
            <translation>tan needs 1 argument</translation>
        </message>
        <message>
            <source>tan函数需要数值参数</source>
            <translation>tan needs a numeric argument</translation>
        </message>
        <message>
            <source>Tan计算错误: %1</source>
            <translation>tan error: %1</translation>
        </message>
        <message>
            <source>log函数需要1个参数</source>
            <translation>log needs 1 argument</translation>
        </message>
        <message>
            <source>log函数需要数值参数</source>
            <translation>log needs a numeric argument</translation>
        </message>
        <message>
            <source>log函数参数必须为正数</source>
            <translation>The argument of log must be positive</translation>
        </message>
        <message>
            <source>Log计算错误: %1</source>
            <translation>log error: %1</translation>
        </message>
        <message>
            <source>log10函数需要1个参数</source>
            <translation>log10 needs 1 argument</translation>
        </message>
        <message>
            <source>log10函数需要数值参数</source>
            <translation>log10 needs a numeric argument</translation>
        </message>
        <message>
            <source>log10函数参数必须为正数</source>
            <translation>The argument of log10 must be positive</translation>
        </message>
        <message>
            <source>Log10计算错误: %1</source>
            <translation>log10 error: %1</translation>
        </message>
        <message>
            <source>log2函数需要1个参数</source>
            <translation>log2 needs 1 argument</translation>
        </message>
        <message>
            <source>log2函数需要数值参数</source>
            <translation>log2 needs a numeric argument</translation>
        </message>
        <message>
            <source>log2函数参数必须为正数</source>
            <translation>The argument of log2 must be positive</translation>
        </message>
        <message>
            <source>Log2计算错误: %1</source>
            <translation>log2 error: %1</translation>
        </message>
        <message>
            <source>sqrt函数需要1个参数</source>
            <translation>sqrt needs 1 argument</translation>
        </message>
        <message>
            <source>sqrt函数需要数值参数</source>
            <translation>sqrt needs a numeric argument</translation>
        </message>
        <message>
            <source>sqrt函数参数不能为负数</source>
            <translation>The argument of sqrt must not be negative</translation>
        </message>
        <message>
            <source>Sqrt计算错误: %1</source>
            <translation>sqrt error: %1</translation>
        </message>
        <message>
            <source>log1p函数需要1个参数</source>
            <translation>log1p needs 1 argument</translation>
        </message>
        <message>
            <source>log1p函数需要数值参数</source>
            <translation>log1p needs a numeric argument</translation>
        </message>
        <message>
            <source>log1p函数输入必须大于-1</source>
            <translation>The input of log1p must be greater than -1</translation>
        </message>
        <message>
            <source>Log1p计算错误: %1</source>
            <translation>log1p error: %1</translation>
        </message>
        <message>
            <source>reallog函数需要1个参数</source>
            <translation>reallog needs 1 argument</translation>
        </message>
        <message>
            <source>reallog函数需要数值参数</source>
            <translation>reallog needs a numeric argument</translation>
        </message>
        <message>
            <source>reallog函数输入必须为正数</source>
            <translation>The input of reallog must be positive</translation>
        </message>
        <message>
            <source>Reallog计算错误: %1</source>
            <translation>reallog error: %1</translation>
        </message>
        <message>
            <source>realsqrt函数需要1个参数</source>
            <translation>realsqrt needs 1 argument</translation>
        </message>
        <message>
            <source>realsqrt函数需要数值参数</source>
            <translation>realsqrt needs a numeric argument</translation>
        </message>
        <message>
            <source>realsqrt不支持负数</source>
            <translation>realsqrt does not accept negative numbers</translation>
        </message>
        <message>
            <source>realsqrt计算错误: %1</source>
            <translation>realsqrt error: %1</translation>
        </message>
        <message>
            <source>expm1函数需要1个参数</source>
            <translation>expm1 needs 1 argument</translation>
        </message>
        <message>
            <source>expm1函数需要数值参数</source>
            <translation>expm1 needs a numeric argument</translation>
        </message>
        <message>
            <source>expm1计算错误: %1</source>
            <translation>expm1 error: %1</translation>
        </message>
        <message>
            <source>pow2函数需要1个参数</source>
            <translation>pow2 needs 1 argument</translation>
        </message>
        <message>
            <source>pow2函数需要数值参数</source>
            <translation>pow2 needs a numeric argument</translation>
        </message>
        <message>
            <source>pow2计算错误: %1</source>
            <translation>pow2 error: %1</translation>
        </message>
        <message>
            <source>acos函数需要1个参数</source>
            <translation>acos needs 1 argument</translation>
        </message>
        <message>
            <source>acos参数必须是数值</source>
            <translation>The argument of acos must be numeric</translation>
        </message>
        <message>
            <source>acos参数必须在[-1, 1]范围内</source>
            <translation>The argument of acos must lie in [-1, 1]</translation>
        </message>
        <message>
            <source>acos计算错误: %1</source>
            <translation>acos error: %1</translation>
        </message>
        <message>
            <source>asin函数需要1个参数</source>
            <translation>asin needs 1 argument</translation>
        </message>
        <message>
            <source>asin参数必须是数值</source>
            <translation>The argument of asin must be numeric</translation>
        </message>
        <message>
            <source>asin参数必须在[-1, 1]范围内</source>
            <translation>The argument of asin must lie in [-1, 1]</translation>
        </message>
        <message>
            <source>asin计算错误: %1</source>
            <translation>asin error: %1</translation>
        </message>
        <message>
            <source>atan函数需要1个参数</source>
            <translation>atan needs 1 argument</translation>
        </message>
        <message>
            <source>atan参数必须是数值</source>
            <translation>The argument of atan must be numeric</translation>
        </message>
        <message>
            <source>atan计算错误: %1</source>
            <translation>atan error: %1</translation>
        </message>
        <message>
            <source>cosh函数需要1个参数</source>
            <translation>cosh needs 1 argument</translation>
        </message>
        <message>
            <source>cosh参数必须是数值</source>
            <translation>The argument of cosh must be numeric</translation>
        </message>
        <message>
            <source>cosh计算错误: %1</source>
            <translation>cosh error: %1</translation>
        </message>
        <message>
            <source>sinh函数需要1个参数</source>
            <translation>sinh needs 1 argument</translation>
        </message>
        <message>
            <source>sinh参数必须是数值</source>
            <translation>The argument of sinh must be numeric</translation>
        </message>
        <message>
            <source>sinh计算错误: %1</source>
            <translation>sinh error: %1</translation>
        </message>
        <message>
            <source>tanh函数需要1个参数</source>
            <translation>tanh needs 1 argument</translation>
        </message>
        <message>
            <source>tanh参数必须是数值</source>
            <translation>The argument of tanh must be numeric</translation>
        </message>
        <message>
            <source>tanh计算错误: %1</source>
            <translation>tanh error: %1</translation>
        </message>
        <message>
            <source>%1函数不需要参数</source>
            <translation>%1 takes no arguments</translation>
        </message>
        <message>
            <source>round的位数参数必须是整数</source>
            <translation>The digits argument of round must be an integer</translation>
        </message>
        <message>
            <source>real函数需要1个参数</source>
            <translation>real needs 1 argument</translation>
        </message>
        <message>
            <source>real函数需要数值参数</source>
            <translation>real needs a numeric argument</translation>
        </message>
        <message>
            <source>Real计算错误: %1</source>
            <translation>real error: %1</translation>
        </message>
        <message>
            <source>imag函数需要1个参数</source>
            <translation>imag needs 1 argument</translation>
        </message>
        <message>
            <source>imag函数需要数值参数</source>
            <translation>imag needs a numeric argument</translation>
        </message>
        <message>
            <source>Imag计算错误: %1</source>
            <translation>imag error: %1</translation>
        </message>
        <message>
            <source>conj函数需要1个参数</source>
            <translation>conj needs 1 argument</translation>
        </message>
        <message>
            <source>conj函数需要数值参数</source>
            <translation>conj needs a numeric argument</translation>
        </message>
        <message>
            <source>Conj计算错误: %1</source>
            <translation>conj error: %1</translation>
        </message>
        <message>
            <source>angle函数需要1个参数</source>
            <translation>angle needs 1 argument</translation>
        </message>
        <message>
            <source>angle函数需要数值参数</source>
            <translation>angle needs a numeric argument</translation>
        </message>
        <message>
            <source>Angle计算错误: %1</source>
            <translation>angle error: %1</translation>
        </message>
        <message>
            <source>%1函数需要1个参数</source>
            <translation>%1 needs 1 argument</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1 error: %2</translation>
        </message>
        <message>
            <source>%1函数需要数值参数</source>
            <translation>%1 needs a numeric argument</translation>
        </message>
    </context>
    <context>
        <name>ErrorBuiltins</name>
        <message>
            <source>error needs a message</source>
            <translation>error needs a message</translation>
        </message>
        <message>
            <source>warning needs a message</source>
            <translation>warning needs a message</translation>
        </message>
        <message>
            <source>warning needs 'all' or an identifier to switch</source>
            <translation>warning needs 'all' or an identifier to switch</translation>
        </message>
        <message>
            <source>Warning: %1</source>
            <translation>Warning: %1</translation>
        </message>
        <message>
            <source>%1 needs a text message</source>
            <translation>%1 needs a text message</translation>
        </message>
    </context>
    <context>
        <name>EvaluationResult</name>
        <message>
            <source>%1不能为空</source>
            <translation>%1 must not be empty</translation>
        </message>
        <message>
            <source>%1必须是整数</source>
            <translation>%1 must be an integer</translation>
        </message>
        <message>
            <source>%1不能为负数</source>
            <translation>%1 must not be negative</translation>
        </message>
        <message>
            <source>%1必须是正整数</source>
            <translation>%1 must be a positive integer</translation>
        </message>
        <message>
            <source>%1必须包含1个元素</source>
            <translation>%1 must have 1 element</translation>
        </message>
        <message>
            <source>%1的元素个数必须为%2</source>
            <translation>%1 must have %2 elements</translation>
        </message>
        <message>
            <source>尺寸</source>
            <translation>size</translation>
        </message>
        <message>
            <source>尺寸参数不能为空</source>
            <translation>The size argument must not be empty</translation>
        </message>
    </context>
    <context>
        <name>ExceptionText</name>
        <message>
            <source>Matrix dimensions must be non-negative</source>
            <translation>Matrix dimensions must be non-negative</translation>
        </message>
        <message>
            <source>All rows must have the same number of columns</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shape dimensions must be positive integers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shape product must match matrix element count</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Index out of range</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Linear index vector cannot be empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Index vectors cannot be empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Logical mask dimensions must match matrix dimensions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix dimensions incompatible for multiplication</source>
            <translation>Matrix dimensions are incompatible for multiplication</translation>
        </message>
        <message>
            <source>SVD computation failed: matrix has NaN or Inf elements</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SVD computation failed</source>
            <translation type="unfinished">SVD computation failed</translation>
        </message>
        <message>
            <source>LU decomposition failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix is singular to working precision</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix dimensions incompatible for solve</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix dimensions incompatible for least squares</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Eigenvalue computation failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>matrix has NaN or Inf elements</source>
            <translation type="unfinished">matrix has NaN or Inf elements</translation>
        </message>
        <message>
            <source>Schur decomposition failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sylvester solve failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>funm: 被映射的特征值接近零，无法求倒数</source>
            <translation>funm: a mapped eigenvalue is close to zero and has no reciprocal</translation>
        </message>
        <message>
            <source>Matrix must be square for condition number</source>
            <translation>Matrix must be square for condition number</translation>
        </message>
        <message>
            <source>除式首项不能为零</source>
            <translation>The leading coefficient of the divisor must not be zero</translation>
        </message>
        <message>
            <source>Matrix must be square for Cholesky decomposition</source>
            <translation>Matrix must be square for Cholesky decomposition</translation>
        </message>
        <message>
            <source>Matrix must be square for LU decomposition</source>
            <translation>Matrix must be square for LU decomposition</translation>
        </message>
        <message>
            <source>Matrix must be square for determinant</source>
            <translation>Matrix must be square for determinant</translation>
        </message>
        <message>
            <source>Matrix must be square for eig</source>
            <translation>Matrix must be square for eigenvalues</translation>
        </message>
        <message>
            <source>Matrix must be square for eigenvaluesComplex</source>
            <translation>Matrix must be square for complex eigenvalues</translation>
        </message>
        <message>
            <source>Matrix must be square for inverse</source>
            <translation>Matrix must be square for inverse</translation>
        </message>
        <message>
            <source>Matrix must be square for matrix power</source>
            <translation>Matrix must be square for matrix power</translation>
        </message>
        <message>
            <source>Matrix must be square for solve</source>
            <translation>Matrix must be square for solving</translation>
        </message>
        <message>
            <source>Matrix must be square for trace</source>
            <translation>Matrix must be square for trace</translation>
        </message>
        <message>
            <source>Matrix dimensions incompatible for addition</source>
            <translation>Matrix dimensions are incompatible for addition</translation>
        </message>
        <message>
            <source>Matrix dimensions incompatible for subtraction</source>
            <translation>Matrix dimensions are incompatible for subtraction</translation>
        </message>
        <message>
            <source>Matrix too large to allocate: %1 x %2</source>
            <translation>Matrix too large to allocate: %1 x %2</translation>
        </message>
        <message>
            <source>Matrix too large to allocate: %1 x %2 (%3 MB per copy, %4 MB of memory available)</source>
            <translation>Matrix too large to allocate: %1 x %2 (%3 MB per copy, %4 MB of memory available)</translation>
        </message>
        <message>
            <source>Linear index out of range: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Row index out of range: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Column index out of range: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NvrValue: cannot convert to bool from type %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NvrValue: cannot convert complex with non-zero imaginary part to double</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NvrValue: cannot convert to double from type %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NvrValue: cannot convert to complex from type %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NvrValue: value is not a matrix (%1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Real and imaginary parts must have the same size</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ExistCommand</name>
        <message>
            <source>检查文件或变量是否存在</source>
            <translation>Check whether a file or variable exists</translation>
        </message>
        <message>
            <source>exist name - 检查文件或变量是否存在</source>
            <translation>exist name - check whether a file or variable exists</translation>
        </message>
        <message>
            <source>exist 需要一个名称参数</source>
            <translation>exist needs a name argument</translation>
        </message>
        <message>
            <source>变量</source>
            <translation>variable</translation>
        </message>
        <message>
            <source>内置函数</source>
            <translation>built-in function</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>file</translation>
        </message>
        <message>
            <source>目录</source>
            <translation>folder</translation>
        </message>
        <message>
            <source>不存在</source>
            <translation>does not exist</translation>
        </message>
        <message>
            <source>'%1': %2 (代码: %3)</source>
            <translation>'%1': %2 (code: %3)</translation>
        </message>
    </context>
    <context>
        <name>ExpmCommand</name>
        <message>
            <source>矩阵指数</source>
            <translation>Matrix exponential</translation>
        </message>
        <message>
            <source>用法: expm(A)
  A: 方阵
  返回: e^A</source>
            <translation>Usage: expm(A)
  A: square matrix
  Returns: e^A</translation>
        </message>
        <message>
            <source>expm 计算失败: %1</source>
            <translation>expm failed: %1</translation>
        </message>
        <message>
            <source>矩阵必须为方阵</source>
            <translation>The matrix must be square</translation>
        </message>
    </context>
    <context>
        <name>ExtendedMathCommand</name>
        <message>
            <source>Compute %1 function</source>
            <translation>Compute %1 function</translation>
        </message>
        <message>
            <source>Usage: atan2 [y x] - Compute atan2(y,x)</source>
            <translation>Usage: atan2 [y x] - Compute atan2(y,x)</translation>
        </message>
        <message>
            <source>Usage: atan2d [y x] - Compute atan2d(y,x) in degrees</source>
            <translation>Usage: atan2d [y x] - Compute atan2d(y,x) in degrees</translation>
        </message>
        <message>
            <source>Usage: %1 [number] - Compute %1 of number</source>
            <translation>Usage: %1 [number] - Compute %1 of number</translation>
        </message>
        <message>
            <source>Math function error: %1</source>
            <translation>Math function error: %1</translation>
        </message>
    </context>
    <context>
        <name>ExtremaBuiltins</name>
        <message>
            <source>%1的两个参数尺寸不兼容</source>
            <translation>The sizes of the two arguments of %1 are not compatible</translation>
        </message>
        <message>
            <source>%1函数需要1或2个参数: %1(A, [dim])</source>
            <translation>%1 needs 1 or 2 arguments: %1(A, [dim])</translation>
        </message>
        <message>
            <source>%1维度参数必须是数值</source>
            <translation>The dimension argument of %1 must be numeric</translation>
        </message>
        <message>
            <source>%1输入必须是数值或矩阵</source>
            <translation>The input of %1 must be numeric or a matrix</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1 error: %2</translation>
        </message>
        <message>
            <source>bounds函数需要1或2个参数: bounds(A, [dim])</source>
            <translation>bounds needs 1 or 2 arguments: bounds(A, [dim])</translation>
        </message>
        <message>
            <source>bounds输入必须是数值或矩阵</source>
            <translation>The input of bounds must be numeric or a matrix</translation>
        </message>
        <message>
            <source>bounds维度参数必须是数值</source>
            <translation>The dimension argument of bounds must be numeric</translation>
        </message>
    </context>
    <context>
        <name>EyeCommand</name>
        <message>
            <source>Create identity matrix</source>
            <translation>Create identity matrix</translation>
        </message>
        <message>
            <source>Usage: eye(n) or eye(m,n) - Create identity matrix (MATLAB format)</source>
            <translation>Usage: eye(n) or eye(m,n) - Create identity matrix (MATLAB format)</translation>
        </message>
        <message>
            <source>Failed to create identity matrix: %1</source>
            <translation>Failed to create identity matrix: %1</translation>
        </message>
    </context>
    <context>
        <name>FamilyCommands</name>
        <message>
            <source>参数错误</source>
            <translation>Argument error</translation>
        </message>
    </context>
    <context>
        <name>FieldChain</name>
        <message>
            <source>无法读取 %1 的字段 %2: %1 不是结构体</source>
            <translation>Cannot read field %2 of %1: %1 is not a struct</translation>
        </message>
        <message>
            <source>无法给 %1 赋值: 只能给字段的元素赋值</source>
            <translation>Cannot assign to %1: only elements of a field can be assigned</translation>
        </message>
    </context>
    <context>
        <name>FieldSeries</name>
        <message>
            <source>No data to plot</source>
            <translation>No data to plot</translation>
        </message>
        <message>
            <source>The colour limits must be [low high] with low &lt; high</source>
            <translation>The colour limits must be [low high] with low &lt; high</translation>
        </message>
        <message>
            <source>imshow takes an image and optionally [low high]</source>
            <translation>imshow takes an image and optionally [low high]</translation>
        </message>
        <message>
            <source>%1 takes C, or x, y and C</source>
            <translation>%1 takes C, or x, y and C</translation>
        </message>
        <message>
            <source>x and y must be vectors</source>
            <translation>x and y must be vectors</translation>
        </message>
        <message>
            <source>quiver needs U and V, or X, Y, U and V</source>
            <translation>quiver needs U and V, or X, Y, U and V</translation>
        </message>
        <message>
            <source>The arrow scale must be a number of at least 0</source>
            <translation>The arrow scale must be a number of at least 0</translation>
        </message>
        <message>
            <source>U and V must have one size (%1 and %2)</source>
            <translation>U and V must have one size (%1 and %2)</translation>
        </message>
        <message>
            <source>The labels must be %1 texts, one per part</source>
            <translation>The labels must be %1 texts, one per part</translation>
        </message>
        <message>
            <source>boxplot takes data and optionally 'Labels' with one text per box</source>
            <translation>boxplot takes data and optionally 'Labels' with one text per box</translation>
        </message>
        <message>
            <source>pie takes the parts and optionally their labels</source>
            <translation>pie takes the parts and optionally their labels</translation>
        </message>
        <message>
            <source>The parts of a pie must be finite numbers of at least 0</source>
            <translation>The parts of a pie must be finite numbers of at least 0</translation>
        </message>
        <message>
            <source>The parts of a pie must not all be 0</source>
            <translation>The parts of a pie must not all be 0</translation>
        </message>
    </context>
    <context>
        <name>FigureCommandBase</name>
        <message>
            <source>参数 %1 无法求值: %2</source>
            <translation>Argument %1 cannot be evaluated: %2</translation>
        </message>
        <message>
            <source>无法创建图像文件夹</source>
            <translation>Cannot create the image folder</translation>
        </message>
        <message>
            <source>警告: %1</source>
            <translation>Warning: %1</translation>
        </message>
    </context>
    <context>
        <name>FigureControlCommand</name>
        <message>
            <source>清除当前坐标轴</source>
            <translation>Clear the current axes</translation>
        </message>
        <message>
            <source>用法: cla
  清除当前坐标轴的内容
  保留坐标轴本身，但移除所有绘图对象
  示例: plot(rand(10))
        cla  % 清除绘图内容</source>
            <translation>Usage: cla
  Clear the contents of the current axes
  The axes stay, every plot object is removed
  Example: plot(rand(10))
        cla  % clear the plot</translation>
        </message>
        <message>
            <source>关闭图形窗口</source>
            <translation>Close figure windows</translation>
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
            <translation>Usage: close or close(n) or close all
  Close figure windows
  close: close the current figure window
  close(n): close figure window number n
  close all: close every figure window
  Examples: close
        close(1)
        close all</translation>
        </message>
        <message>
            <source>参数错误</source>
            <translation>Argument error</translation>
        </message>
        <message>
            <source>图形编号必须是正整数</source>
            <translation>The figure number must be a positive integer</translation>
        </message>
        <message>
            <source>图形尺寸必须是两个正数</source>
            <translation>The figure size must be two positive numbers</translation>
        </message>
        <message>
            <source>需要4个或6个范围值</source>
            <translation>4 or 6 limit values are needed</translation>
        </message>
        <message>
            <source>所有图形窗口已关闭</source>
            <translation>All figure windows closed</translation>
        </message>
        <message>
            <source>图形窗口 %1 已关闭</source>
            <translation>Figure window %1 closed</translation>
        </message>
        <message>
            <source>Create new figure window</source>
            <translation>Create new figure window</translation>
        </message>
        <message>
            <source>Usage: figure [figsize] - Create new figure window</source>
            <translation>Usage: figure [figsize] - Create new figure window</translation>
        </message>
        <message>
            <source>Create or switch figure in interactive session</source>
            <translation>Create or switch figure in interactive session</translation>
        </message>
        <message>
            <source>Usage: figure_session() or figure_session(n) - Create/switch figure in interactive session</source>
            <translation>Usage: figure_session() or figure_session(n) - Create/switch figure in interactive session</translation>
        </message>
        <message>
            <source>Create subplot</source>
            <translation>Create subplot</translation>
        </message>
        <message>
            <source>Usage: subplot rows cols index - Create subplot</source>
            <translation>Usage: subplot rows cols index - Create subplot</translation>
        </message>
        <message>
            <source>Create subplot in interactive session</source>
            <translation>Create subplot in interactive session</translation>
        </message>
        <message>
            <source>Usage: subplot_session(rows, cols, index) - Create subplot in interactive session</source>
            <translation>Usage: subplot_session(rows, cols, index) - Create subplot in interactive session</translation>
        </message>
        <message>
            <source>Control plot hold state</source>
            <translation>Control plot hold state</translation>
        </message>
        <message>
            <source>Usage: hold [on|off] - Control plot hold state</source>
            <translation>Usage: hold [on|off] - Control plot hold state</translation>
        </message>
        <message>
            <source>Control axis properties</source>
            <translation>Control axis properties</translation>
        </message>
        <message>
            <source>Usage: axis [equal|tight|auto|[xmin xmax ymin ymax]] - Control axis properties</source>
            <translation>Usage: axis [equal|tight|auto|[xmin xmax ymin ymax]] - Control axis properties</translation>
        </message>
        <message>
            <source>Clear current figure</source>
            <translation>Clear current figure</translation>
        </message>
        <message>
            <source>Usage: clf - Clear current figure</source>
            <translation>Usage: clf - Clear current figure</translation>
        </message>
        <message>
            <source>Invalid arguments for %1</source>
            <translation>Invalid arguments for %1</translation>
        </message>
        <message>
            <source>Unknown hold state: %1</source>
            <translation>Unknown hold state: %1</translation>
        </message>
        <message>
            <source>Hold: on</source>
            <translation>Hold: on</translation>
        </message>
        <message>
            <source>Hold: off</source>
            <translation>Hold: off</translation>
        </message>
        <message>
            <source>Axis command failed: %1</source>
            <translation>Axis command failed: %1</translation>
        </message>
        <message>
            <source>Property '%1' has no value</source>
            <translation>Property '%1' has no value</translation>
        </message>
        <message>
            <source>The value of 'Name' must be text</source>
            <translation>The value of 'Name' must be text</translation>
        </message>
        <message>
            <source>The value of 'NumberTitle' must be 'on' or 'off'</source>
            <translation>The value of 'NumberTitle' must be 'on' or 'off'</translation>
        </message>
        <message>
            <source>The value of 'Position' must be [left bottom width height] with a positive width and height</source>
            <translation>The value of 'Position' must be [left bottom width height] with a positive width and height</translation>
        </message>
        <message>
            <source>Expected a property name at argument %1</source>
            <translation>Expected a property name at argument %1</translation>
        </message>
        <message>
            <source>Unknown figure property '%1'</source>
            <translation>Unknown figure property '%1'</translation>
        </message>
    </context>
    <context>
        <name>FigureDisplay</name>
        <message>
            <source>Figure %1</source>
            <translation>Figure %1</translation>
        </message>
        <message>
            <source>Figure %1: %2</source>
            <translation>Figure %1: %2</translation>
        </message>
    </context>
    <context>
        <name>FileCommandSupport</name>
        <message>
            <source>Variable not found: %1</source>
            <translation>Variable not found: %1</translation>
        </message>
        <message>
            <source>Variable %1 is not a matrix</source>
            <translation>Variable %1 is not a matrix</translation>
        </message>
    </context>
    <context>
        <name>FileManagementCommand</name>
        <message>
            <source>参数错误</source>
            <translation>Argument error</translation>
        </message>
        <message>
            <source>%1错误: %2</source>
            <translation>%1 error: %2</translation>
        </message>
    </context>
    <context>
        <name>FileTransferCommand</name>
        <message>
            <source>移动或重命名文件</source>
            <translation>Move or rename a file</translation>
        </message>
        <message>
            <source>复制文件</source>
            <translation>Copy a file</translation>
        </message>
        <message>
            <source>用法: movefile('source', 'destination')
  移动或重命名文件
  source: 源文件路径
  destination: 目标文件路径或目录
  示例: movefile('temp.txt', 'data.txt')
        movefile('report.pdf', 'archive/')</source>
            <translation>Usage: movefile('source', 'destination')
  Move or rename a file
  source: source file path
  destination: destination file path or folder
  Example: movefile('temp.txt', 'data.txt')
        movefile('report.pdf', 'archive/')</translation>
        </message>
        <message>
            <source>用法: copyfile('source', 'destination')
  复制文件
  source: 源文件路径
  destination: 目标文件路径或目录
  示例: copyfile('data.txt', 'backup.txt')
        copyfile('report.pdf', 'archive/')</source>
            <translation>Usage: copyfile('source', 'destination')
  Copy a file
  source: source file path
  destination: destination file path or folder
  Example: copyfile('data.txt', 'backup.txt')
        copyfile('report.pdf', 'archive/')</translation>
        </message>
        <message>
            <source>源文件不存在: %1</source>
            <translation>Source file does not exist: %1</translation>
        </message>
        <message>
            <source>无法移动文件: %1 -&gt; %2</source>
            <translation>Cannot move the file: %1 -&gt; %2</translation>
        </message>
        <message>
            <source>无法复制文件: %1 -&gt; %2</source>
            <translation>Cannot copy the file: %1 -&gt; %2</translation>
        </message>
        <message>
            <source>源文件与目标相同: %1</source>
            <translation>Source and destination are the same: %1</translation>
        </message>
        <message>
            <source>文件已移动: %1 -&gt; %2</source>
            <translation>File moved: %1 -&gt; %2</translation>
        </message>
        <message>
            <source>文件已复制: %1 -&gt; %2</source>
            <translation>File copied: %1 -&gt; %2</translation>
        </message>
    </context>
    <context>
        <name>FindCommand</name>
        <message>
            <source>查找非零元素</source>
            <translation>Find non-zero elements</translation>
        </message>
        <message>
            <source>find [array] - 查找非零元素的索引</source>
            <translation>find [array] - find the indices of non-zero elements</translation>
        </message>
    </context>
    <context>
        <name>FlipBuiltins</name>
        <message>
            <source>flip函数需要1-2个参数</source>
            <translation>flip needs 1-2 arguments</translation>
        </message>
        <message>
            <source>维度必须是1或2</source>
            <translation>The dimension must be 1 or 2</translation>
        </message>
        <message>
            <source>fliplr函数需要1个参数</source>
            <translation>fliplr needs 1 argument</translation>
        </message>
        <message>
            <source>flipud函数需要1个参数</source>
            <translation>flipud needs 1 argument</translation>
        </message>
        <message>
            <source>rot90的旋转次数参数必须是整数</source>
            <translation>The rotation count of rot90 must be an integer</translation>
        </message>
        <message>
            <source>rot90函数需要1或2个参数</source>
            <translation>rot90 needs 1 or 2 arguments</translation>
        </message>
    </context>
    <context>
        <name>FliplrCommand</name>
        <message>
            <source>Flip matrix left-right</source>
            <translation>Flip matrix left-right</translation>
        </message>
        <message>
            <source>Usage: fliplr [matrix] - Flip matrix left-right</source>
            <translation>Usage: fliplr [matrix] - Flip matrix left-right</translation>
        </message>
    </context>
    <context>
        <name>FlipudCommand</name>
        <message>
            <source>Flip matrix up-down</source>
            <translation>Flip matrix up-down</translation>
        </message>
        <message>
            <source>Usage: flipud [matrix] - Flip matrix up-down</source>
            <translation>Usage: flipud [matrix] - Flip matrix up-down</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>Invalid arguments</translation>
        </message>
    </context>
    <context>
        <name>FormatCommand</name>
        <message>
            <source>设置数值显示格式</source>
            <translation>Set the number display format</translation>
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
            <translation>Usage: format [options...]
Format options:
  short     - short format (default, 4 digits)
  long      - long format (15 digits)
  shortE    - short exponential format
  longE     - long exponential format
  shortG    - short general format
  longG     - long general format
  hex       - hexadecimal format
  bank      - bank format
  compact   - compact spacing
  loose     - loose spacing (default)
  default   - back to the default format

Examples:
  format long    - set the long format
  format compact - set compact spacing
  format         - show the current format</translation>
        </message>
        <message>
            <source>当前格式: %1 %2 (精度: %3位)</source>
            <translation>Current format: %1 %2 (precision: %3 digits)</translation>
        </message>
        <message>
            <source>数值格式设置为: %1</source>
            <translation>Number format set to: %1</translation>
        </message>
        <message>
            <source>间距设置为: %1</source>
            <translation>Spacing set to: %1</translation>
        </message>
        <message>
            <source>格式重置为默认设置</source>
            <translation>Format reset to the defaults</translation>
        </message>
        <message>
            <source>警告: 未知格式参数 '%1'</source>
            <translation>Warning: unknown format option '%1'</translation>
        </message>
    </context>
    <context>
        <name>FourierBuiltins</name>
        <message>
            <source>%1函数需要至少一个参数</source>
            <translation>%1 needs at least one argument</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1 error: %2</translation>
        </message>
        <message>
            <source>hilbert的输入必须是实数</source>
            <translation>The input of hilbert must be real</translation>
        </message>
        <message>
            <source>%1的输入必须是数值或矩阵</source>
            <translation>The input of %1 must be numeric or a matrix</translation>
        </message>
        <message>
            <source>%1的长度参数必须是正整数</source>
            <translation>The length argument of %1 must be a positive integer</translation>
        </message>
        <message>
            <source>%1维度参数必须是1或2</source>
            <translation>The dimension argument of %1 must be 1 or 2</translation>
        </message>
        <message>
            <source>%1函数需要1个或3个参数 [A, m, n]</source>
            <translation>%1 needs 1 or 3 arguments [A, m, n]</translation>
        </message>
        <message>
            <source>hilbert函数需要1个或2个参数 [x, n]</source>
            <translation>hilbert needs 1 or 2 arguments [x, n]</translation>
        </message>
        <message>
            <source>%1执行失败: %2</source>
            <translation>%1 failed: %2</translation>
        </message>
        <message>
            <source>invalid number of data points (%1) specified</source>
            <translation>invalid number of data points (%1) specified</translation>
        </message>
    </context>
    <context>
        <name>FunctionCallEvaluator</name>
        <message>
            <source>Result is complex; complex matrices are not supported</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown function: %1</source>
            <translation type="unfinished">Unknown function: %1</translation>
        </message>
        <message>
            <source>%1: argument must be real</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: argument must be numeric</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>atan2d: matrices must have the same dimensions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>atan2d: second argument must be numeric</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>atan2d: first argument must be numeric</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>atan2d: arguments must be numeric</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: size inputs must be numeric</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: size inputs must be integers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: requested size is too large</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>FunctionHandle</name>
        <message>
            <source>表达式求值器不可用</source>
            <translation>The expression evaluator is not available</translation>
        </message>
        <message>
            <source>工作空间不可用</source>
            <translation>The workspace is not available</translation>
        </message>
        <message>
            <source>函数变量数量与提供的值不匹配: %1</source>
            <translation>The number of function variables does not match the values given: %1</translation>
        </message>
        <message>
            <source>函数返回值无法转换为标量: %1</source>
            <translation>The function's result cannot be converted to a scalar: %1</translation>
        </message>
        <message>
            <source>函数返回值无法转换为向量: %1</source>
            <translation>The function's result cannot be converted to a vector: %1</translation>
        </message>
    </context>
    <context>
        <name>GeneralHelpCommand</name>
        <message>
            <source>Matrix Operations:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mathematical Functions:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vector Operations:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Linear Algebra:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Display help information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usage: help [command/category] - Show help information</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: Invalid arguments</source>
            <translation>%1: Invalid arguments</translation>
        </message>
        <message>
            <source>Unknown command: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type 'commands' to see all available commands.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>GradientCommand</name>
        <message>
            <source>数值梯度计算</source>
            <translation>Numerical gradient</translation>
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
            <translation>gradient y [x] - numerical gradient
Arguments:
  y: function values
  x: independent variable (optional, unit spacing by default)
Examples:
  gradient [1,4,6,7,8]        # unit spacing
  gradient [1,4,6,7,8] [0,1,2,3,4]  # given x coordinates
Output: the numerical gradient at each point</translation>
        </message>
        <message>
            <source>gradient 需要至少一个参数</source>
            <translation>gradient needs at least one argument</translation>
        </message>
    </context>
    <context>
        <name>GriddataCommand</name>
        <message>
            <source>散点数据插值</source>
            <translation>Interpolate scattered data</translation>
        </message>
        <message>
            <source>griddata(x, y, v, xq, yq [, method]) - 散点数据插值，method 为 'linear'(默认)、'nearest' 或 'cubic'
示例: griddata([0 1 0 1], [0 0 1 1], [1 2 3 4], 0.5, 0.5)</source>
            <translation>griddata(x, y, v, xq, yq [, method]) - interpolate scattered data; method is 'linear' (default), 'nearest' or 'cubic'
Example: griddata([0 1 0 1], [0 0 1 1], [1 2 3 4], 0.5, 0.5)</translation>
        </message>
        <message>
            <source>griddata 需要5或6个参数</source>
            <translation>griddata needs 5 or 6 arguments</translation>
        </message>
        <message>
            <source>griddata 不支持的插值方法: %1</source>
            <translation>griddata does not support the method: %1</translation>
        </message>
        <message>
            <source>griddata 参数解析失败: %1</source>
            <translation>griddata could not read its arguments: %1</translation>
        </message>
        <message>
            <source>griddata 的 x、y、v 必须是长度相同的向量，且至少有3个点</source>
            <translation>griddata needs x, y and v as vectors of the same length with at least 3 points</translation>
        </message>
        <message>
            <source>griddata 的 xq 和 yq 大小必须相同</source>
            <translation>griddata needs xq and yq of the same size</translation>
        </message>
        <message>
            <source>griddata 计算失败</source>
            <translation>griddata failed</translation>
        </message>
    </context>
    <context>
        <name>GroupingBuiltins</name>
        <message>
            <source>findgroups函数当前仅支持单个输入参数</source>
            <translation>findgroups supports only a single input argument for now</translation>
        </message>
        <message>
            <source>findgroups仅支持数值参数</source>
            <translation>findgroups supports only numeric arguments</translation>
        </message>
        <message>
            <source>splitapply函数需要3个参数: splitapply(func, data, groups)</source>
            <translation>splitapply needs 3 arguments: splitapply(func, data, groups)</translation>
        </message>
        <message>
            <source>不支持的聚合函数: %1</source>
            <translation>Unsupported aggregate function: %1</translation>
        </message>
        <message>
            <source>数据参数必须是数值</source>
            <translation>The data argument must be numeric</translation>
        </message>
        <message>
            <source>分组参数必须是数值</source>
            <translation>The group argument must be numeric</translation>
        </message>
        <message>
            <source>数据与分组的长度必须一致</source>
            <translation>The data and the groups must have the same length</translation>
        </message>
    </context>
    <context>
        <name>HadamardCommand</name>
        <message>
            <source>Create Hadamard matrix</source>
            <translation>Create Hadamard matrix</translation>
        </message>
        <message>
            <source>Usage: hadamard(n) - Create n×n Hadamard matrix (n must be power of 2)</source>
            <translation>Usage: hadamard(n) - Create n×n Hadamard matrix (n must be power of 2)</translation>
        </message>
        <message>
            <source>Invalid arguments for hadamard command</source>
            <translation>Invalid arguments for hadamard command</translation>
        </message>
        <message>
            <source>Size must be a positive integer</source>
            <translation>Size must be a positive integer</translation>
        </message>
        <message>
            <source>Hadamard matrix size must be a power of 2</source>
            <translation>Hadamard matrix size must be a power of 2</translation>
        </message>
        <message>
            <source>Failed to create Hadamard matrix: %1</source>
            <translation>Failed to create Hadamard matrix: %1</translation>
        </message>
    </context>
    <context>
        <name>HandleOptimizationCommand</name>
        <message>
            <source>单变量有界优化</source>
            <translation>Bounded single-variable optimisation</translation>
        </message>
        <message>
            <source>fminbnd(@(x) f(x), a, b) - 有界单变量最小化
示例: fminbnd(@(x) sin(x), 0, pi)</source>
            <translation>fminbnd(@(x) f(x), a, b) - bounded single-variable minimisation
Example: fminbnd(@(x) sin(x), 0, pi)</translation>
        </message>
        <message>
            <source>多变量无约束最小化 (Nelder-Mead)</source>
            <translation>Unconstrained multivariable minimisation (Nelder-Mead)</translation>
        </message>
        <message>
            <source>fminsearch(@(x) f(x), x0) - 多变量无约束最小化
示例: fminsearch(@(x) sum(x.^2), [1 2])</source>
            <translation>fminsearch(@(x) f(x), x0) - unconstrained multivariable minimisation
Example: fminsearch(@(x) sum(x.^2), [1 2])</translation>
        </message>
        <message>
            <source>多变量无约束最小化 (BFGS)</source>
            <translation>Unconstrained multivariable minimisation (BFGS)</translation>
        </message>
        <message>
            <source>fminunc(@(x) f(x), x0) - 多变量无约束最小化
示例: fminunc(@(x) sum((x-1).^2), [0 0])</source>
            <translation>fminunc(@(x) f(x), x0) - unconstrained multivariable minimisation
Example: fminunc(@(x) sum((x-1).^2), [0 0])</translation>
        </message>
        <message>
            <source>求解非线性方程组</source>
            <translation>Solve a system of nonlinear equations</translation>
        </message>
        <message>
            <source>fsolve(@(x) F(x), x0) - 求解方程组
示例: fsolve(@(x) x.^2-2, 1)</source>
            <translation>fsolve(@(x) F(x), x0) - solve a system of equations
Example: fsolve(@(x) x.^2-2, 1)</translation>
        </message>
        <message>
            <source>单变量方程求根</source>
            <translation>Root of a single-variable equation</translation>
        </message>
        <message>
            <source>fzero(@(x) f(x), x0) 或 fzero(@(x) f(x), [a b])
示例: fzero(@(x) cos(x)-x, 0.5)</source>
            <translation>fzero(@(x) f(x), x0) or fzero(@(x) f(x), [a b])
Example: fzero(@(x) cos(x)-x, 0.5)</translation>
        </message>
        <message>
            <source>fminbnd 需要至少三个参数</source>
            <translation>fminbnd needs at least three arguments</translation>
        </message>
        <message>
            <source>fminbnd 的函数必须只有一个变量</source>
            <translation>the function of fminbnd must have exactly one variable</translation>
        </message>
        <message>
            <source>fminbnd 需要上下界</source>
            <translation>fminbnd needs lower and upper bounds</translation>
        </message>
        <message>
            <source>边界解析失败: %1</source>
            <translation>Cannot parse the bounds: %1</translation>
        </message>
        <message>
            <source>下界必须小于上界</source>
            <translation>The lower bound must be less than the upper bound</translation>
        </message>
        <message>
            <source>fminbnd 执行失败</source>
            <translation>fminbnd failed</translation>
        </message>
        <message>
            <source>函数值: %1</source>
            <translation>Function value: %1</translation>
        </message>
        <message>
            <source>提示: %1</source>
            <translation>Hint: %1</translation>
        </message>
        <message>
            <source>fsolve 需要函数和初始猜测</source>
            <translation>fsolve needs a function and an initial guess</translation>
        </message>
        <message>
            <source>%1 需要函数和初始值</source>
            <translation>%1 needs a function and an initial value</translation>
        </message>
        <message>
            <source>初值解析失败: %1</source>
            <translation>Cannot parse the initial guess: %1</translation>
        </message>
        <message>
            <source>初始值解析失败: %1</source>
            <translation>Cannot parse the initial value: %1</translation>
        </message>
        <message>
            <source>初始猜测不能为空</source>
            <translation>The initial guess must not be empty</translation>
        </message>
        <message>
            <source>初始值不能为空</source>
            <translation>The initial value must not be empty</translation>
        </message>
        <message>
            <source>fsolve 未能收敛</source>
            <translation>fsolve did not converge</translation>
        </message>
        <message>
            <source>%1 执行失败</source>
            <translation>%1 failed</translation>
        </message>
        <message>
            <source>警告: %1</source>
            <translation>Warning: %1</translation>
        </message>
        <message>
            <source>fzero 需要函数与初始值或区间</source>
            <translation>fzero needs a function and an initial value or interval</translation>
        </message>
        <message>
            <source>初始值必须是标量或两元素区间</source>
            <translation>The initial value must be a scalar or a two-element interval</translation>
        </message>
        <message>
            <source>fzero 未能求根</source>
            <translation>fzero found no root</translation>
        </message>
    </context>
    <context>
        <name>HandleParser</name>
        <message>
            <source>函数表达式含有不允许的内容: %1</source>
            <translation>The function expression contains something not allowed: %1</translation>
        </message>
        <message>
            <source>函数表达式的括号不匹配</source>
            <translation>The brackets of the function expression do not match</translation>
        </message>
        <message>
            <source>函数表达式不支持转置</source>
            <translation>Function expressions do not support transposition</translation>
        </message>
        <message>
            <source>函数表达式含有无效的数字: %1</source>
            <translation>The function expression contains an invalid number: %1</translation>
        </message>
        <message>
            <source>函数表达式不完整</source>
            <translation>The function expression is incomplete</translation>
        </message>
        <message>
            <source>参数 %1 只能用一个下标取元素</source>
            <translation>Argument %1 can take an element with one subscript only</translation>
        </message>
        <message>
            <source>函数 %1 需要参数</source>
            <translation>Function %1 needs arguments</translation>
        </message>
        <message>
            <source>函数表达式中不允许的名称: %1</source>
            <translation>Name not allowed in a function expression: %1</translation>
        </message>
    </context>
    <context>
        <name>HandleTranslator</name>
        <message>
            <source>函数表达式不能为空</source>
            <translation>The function expression must not be empty</translation>
        </message>
        <message>
            <source>函数句柄格式错误</source>
            <translation>Malformed function handle</translation>
        </message>
        <message>
            <source>函数句柄必须包含变量</source>
            <translation>A function handle must name its variables</translation>
        </message>
        <message>
            <source>函数变量名称无效</source>
            <translation>Invalid function variable name</translation>
        </message>
        <message>
            <source>函数表达式中不允许的名称: %1</source>
            <translation>Name not allowed in a function expression: %1</translation>
        </message>
    </context>
    <context>
        <name>HankelCommand</name>
        <message>
            <source>Create Hankel matrix</source>
            <translation>Create Hankel matrix</translation>
        </message>
        <message>
            <source>Usage: hankel([c1,c2,...]) - Create Hankel matrix</source>
            <translation>Usage: hankel([c1,c2,...]) - Create Hankel matrix</translation>
        </message>
        <message>
            <source>Failed to create Hankel matrix: %1</source>
            <translation>Failed to create Hankel matrix: %1</translation>
        </message>
    </context>
    <context>
        <name>HelpCommand</name>
        <message>
            <source>%1 - Computing Environment</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>HessCommand</name>
        <message>
            <source>用法: hess(A)
  返回: 上Hessenberg矩阵 H；[P, H] = hess(A) 同时给出相似矩阵 P</source>
            <translation>Usage: hess(A)
  Returns: the upper Hessenberg matrix H; [P, H] = hess(A) also gives the similarity matrix P</translation>
        </message>
        <message>
            <source>Hessenberg分解</source>
            <translation>Hessenberg decomposition</translation>
        </message>
        <message>
            <source>用法: hess(A)
  返回: 上Hessenberg矩阵 H，相似矩阵保存为 hess_Q</source>
            <translation>Usage: hess(A)
  Returns: the upper Hessenberg matrix H; the similarity matrix is stored as hess_Q</translation>
        </message>
        <message>
            <source>hess 计算失败: %1</source>
            <translation>hess failed: %1</translation>
        </message>
        <message>
            <source>输入必须是方阵</source>
            <translation>The input must be a square matrix</translation>
        </message>
        <message>
            <source>Hessenberg分解的正交矩阵</source>
            <translation>orthogonal matrix of the Hessenberg decomposition</translation>
        </message>
        <message>
            <source>提示: 相似变换矩阵已保存为 hess_Q</source>
            <translation>Hint: the similarity transform was stored as hess_Q</translation>
        </message>
    </context>
    <context>
        <name>HilbCommand</name>
        <message>
            <source>Create Hilbert matrix</source>
            <translation>Create Hilbert matrix</translation>
        </message>
        <message>
            <source>Usage: hilb(n) - Create n×n Hilbert matrix (MATLAB format)</source>
            <translation>Usage: hilb(n) - Create n×n Hilbert matrix (MATLAB format)</translation>
        </message>
        <message>
            <source>Failed to create Hilbert matrix: %1</source>
            <translation>Failed to create Hilbert matrix: %1</translation>
        </message>
    </context>
    <context>
        <name>HorzcatCommand</name>
        <message>
            <source>水平连接数组</source>
            <translation>Concatenate arrays horizontally</translation>
        </message>
        <message>
            <source>horzcat A B ... - 水平连接数组</source>
            <translation>horzcat A B ... - concatenate arrays horizontally</translation>
        </message>
        <message>
            <source>水平连接失败，检查矩阵行数是否一致</source>
            <translation>Horizontal concatenation failed; check that the matrices have the same number of rows</translation>
        </message>
    </context>
    <context>
        <name>IOCommand</name>
        <message>
            <source>错误: 文件 '%1' 不存在</source>
            <translation>Error: file '%1' does not exist</translation>
        </message>
    </context>
    <context>
        <name>IOStubCommand</name>
        <message>
            <source>写入分隔符文件</source>
            <translation>Write a delimited file</translation>
        </message>
        <message>
            <source>dlmwrite filename [matrix_data] [delimiter] - 写入分隔符文件</source>
            <translation>dlmwrite filename [matrix_data] [delimiter] - write a delimited file</translation>
        </message>
        <message>
            <source>dlmwrite 命令暂未完全实现</source>
            <translation>dlmwrite is not fully implemented yet</translation>
        </message>
        <message>
            <source>格式化输出到文件</source>
            <translation>Write formatted output to a file</translation>
        </message>
        <message>
            <source>fprintf filename format [data] - 格式化输出到文件</source>
            <translation>fprintf filename format [data] - write formatted output to a file</translation>
        </message>
        <message>
            <source>fprintf 命令暂未实现</source>
            <translation>fprintf is not implemented yet</translation>
        </message>
        <message>
            <source>从文件读取格式化数据</source>
            <translation>Read formatted data from a file</translation>
        </message>
        <message>
            <source>fscanf filename format - 从文件读取格式化数据</source>
            <translation>fscanf filename format - read formatted data from a file</translation>
        </message>
        <message>
            <source>fscanf 命令暂未实现</source>
            <translation>fscanf is not implemented yet</translation>
        </message>
        <message>
            <source>读取Excel文件</source>
            <translation>Read an Excel file</translation>
        </message>
        <message>
            <source>xlsread filename - 读取Excel文件</source>
            <translation>xlsread filename - read an Excel file</translation>
        </message>
        <message>
            <source>xlsread 命令暂未实现（需要Excel支持）</source>
            <translation>xlsread is not implemented yet (needs Excel support)</translation>
        </message>
        <message>
            <source>写入Excel文件</source>
            <translation>Write an Excel file</translation>
        </message>
        <message>
            <source>xlswrite filename [matrix_data] - 写入Excel文件</source>
            <translation>xlswrite filename [matrix_data] - write an Excel file</translation>
        </message>
        <message>
            <source>xlswrite 命令暂未实现（需要Excel支持）</source>
            <translation>xlswrite is not implemented yet (needs Excel support)</translation>
        </message>
    </context>
    <context>
        <name>ImagCommand</name>
        <message>
            <source>Extract imaginary part of complex number</source>
            <translation>Extract imaginary part of complex number</translation>
        </message>
        <message>
            <source>Usage: imag [complex_number] - Extract imaginary part</source>
            <translation>Usage: imag [complex_number] - Extract imaginary part</translation>
        </message>
        <message>
            <source>Imaginary part extraction failed: %1</source>
            <translation>Imaginary part extraction failed: %1</translation>
        </message>
    </context>
    <context>
        <name>IndexConversionBuiltins</name>
        <message>
            <source>%1必须是整数</source>
            <translation>%1 must be an integer</translation>
        </message>
        <message>
            <source>%1必须是正整数</source>
            <translation>%1 must be a positive integer</translation>
        </message>
        <message>
            <source>ind2sub函数需要2个参数: ind2sub(size, indices)</source>
            <translation>ind2sub needs 2 arguments: ind2sub(size, indices)</translation>
        </message>
        <message>
            <source>线性索引</source>
            <translation>linear index</translation>
        </message>
        <message>
            <source>尺寸包含零，无法计算有效下标</source>
            <translation>The size contains zero; no valid subscripts exist</translation>
        </message>
        <message>
            <source>尺寸过大，无法计算下标</source>
            <translation>The size is too large to compute subscripts</translation>
        </message>
        <message>
            <source>线性索引%1超出范围1:%2</source>
            <translation>Linear index %1 is out of the range 1:%2</translation>
        </message>
        <message>
            <source>sub2ind函数至少需要尺寸和一个下标参数</source>
            <translation>sub2ind needs at least a size and one subscript argument</translation>
        </message>
        <message>
            <source>sub2ind函数需要%1个下标参数</source>
            <translation>sub2ind needs %1 subscript arguments</translation>
        </message>
        <message>
            <source>下标参数%1</source>
            <translation>subscript argument %1</translation>
        </message>
        <message>
            <source>所有下标参数必须具有相同的长度或为标量</source>
            <translation>All subscript arguments must have the same length or be scalars</translation>
        </message>
        <message>
            <source>尺寸包含零，索引必须为空</source>
            <translation>The size contains zero; the indices must be empty</translation>
        </message>
        <message>
            <source>尺寸过大，无法计算线性索引</source>
            <translation>The size is too large to compute linear indices</translation>
        </message>
        <message>
            <source>第%1维索引%2超出范围1:%3</source>
            <translation>Index %2 of dimension %1 is out of the range 1:%3</translation>
        </message>
        <message>
            <source>线性索引超出范围</source>
            <translation>Linear index out of range</translation>
        </message>
    </context>
    <context>
        <name>IndexingEngine</name>
        <message>
            <source>索引超出矩阵范围 - 矩阵大小: %1x%2, 线性索引: %3</source>
            <translation>Index exceeds the matrix - matrix size: %1x%2, linear index: %3</translation>
        </message>
        <message>
            <source>变量不存在: </source>
            <translation>Variable does not exist: </translation>
        </message>
        <message>
            <source>只能对矩阵进行索引操作</source>
            <translation>Only matrices can be indexed</translation>
        </message>
        <message>
            <source>索引表达式解析失败</source>
            <translation>Cannot parse the index expression</translation>
        </message>
        <message>
            <source>二维索引需要正好2个参数</source>
            <translation>Two-dimensional indexing needs exactly 2 arguments</translation>
        </message>
        <message>
            <source>索引超出矩阵范围 - 矩阵大小: %1x%2, 访问索引: (%3,%4)</source>
            <translation>Index exceeds the matrix - matrix size: %1x%2, index: (%3,%4)</translation>
        </message>
        <message>
            <source>索引超出矩阵范围 - 矩阵大小: %1x%2</source>
            <translation>Index exceeds the matrix - matrix size: %1x%2</translation>
        </message>
        <message>
            <source>索引赋值的右侧必须是数值</source>
            <translation>The right side of an indexed assignment must be numeric</translation>
        </message>
        <message>
            <source>赋值维度不匹配: 左侧%1个元素，右侧%2个元素</source>
            <translation>Assignment size mismatch: %1 elements on the left, %2 on the right</translation>
        </message>
        <message>
            <source>索引 %1 无效：数组索引必须是正整数或逻辑值</source>
            <translation>Index %1 is invalid: array indices must be positive integers or logical values</translation>
        </message>
        <message>
            <source>文本只能有一行，结果将有%1行</source>
            <translation>A text has one row only; the result would have %1 rows</translation>
        </message>
    </context>
    <context>
        <name>Int32Values</name>
        <message>
            <source>The result has no int32 form: complex int32 values are not supported</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>int32 values cannot be combined with complex values</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>IntegralBuiltins</name>
        <message>
            <source>integral函数需要至少3个参数: integral(fun, a, b)</source>
            <translation>integral needs at least 3 arguments: integral(fun, a, b)</translation>
        </message>
        <message>
            <source>integral的第一个参数必须是函数句柄</source>
            <translation>The first argument of integral must be a function handle</translation>
        </message>
        <message>
            <source>积分区间参数解析失败</source>
            <translation>Cannot parse the integration interval</translation>
        </message>
        <message>
            <source>integral不支持的选项: %1</source>
            <translation>Option not supported by integral: %1</translation>
        </message>
        <message>
            <source>integral计算错误: %1</source>
            <translation>integral error: %1</translation>
        </message>
        <message>
            <source>警告: integral已达到%1个子区间的上限，误差估计为%2，结果可能不准确</source>
            <translation>Warning: integral reached the limit of %1 subintervals with an error estimate of %2; the result may be inaccurate</translation>
        </message>
        <message>
            <source>警告: 被积函数出现Inf或NaN</source>
            <translation>Warning: the integrand gave Inf or NaN</translation>
        </message>
    </context>
    <context>
        <name>IntegrationCommand</name>
        <message>
            <source>一维数值积分</source>
            <translation>One-dimensional numerical integration</translation>
        </message>
        <message>
            <source>integral(@(x) f(x), a, b [, tol]) - 一维自适应积分
示例: integral(@(x) sin(x), 0, pi)</source>
            <translation>integral(@(x) f(x), a, b [, tol]) - one-dimensional adaptive integration
Example: integral(@(x) sin(x), 0, pi)</translation>
        </message>
        <message>
            <source>一维积分 (quad)</source>
            <translation>One-dimensional integration (quad)</translation>
        </message>
        <message>
            <source>quad(@(x) f(x), a, b [, tol]) - 一维积分 (Simpson)
示例: quad(@(x) exp(-x.^2), 0, 1)</source>
            <translation>quad(@(x) f(x), a, b [, tol]) - one-dimensional integration (Simpson)
Example: quad(@(x) exp(-x.^2), 0, 1)</translation>
        </message>
        <message>
            <source>一维积分 (自适应高斯)</source>
            <translation>One-dimensional integration (adaptive Gauss)</translation>
        </message>
        <message>
            <source>quadgk(@(x) f(x), a, b [, tol]) - 一维积分
示例: quadgk(@(x) sin(x)./x, 0, 10)</source>
            <translation>quadgk(@(x) f(x), a, b [, tol]) - one-dimensional integration
Example: quadgk(@(x) sin(x)./x, 0, 10)</translation>
        </message>
        <message>
            <source>一维积分 (Lobatto)</source>
            <translation>One-dimensional integration (Lobatto)</translation>
        </message>
        <message>
            <source>quadl(@(x) f(x), a, b [, tol]) - 一维积分 (Lobatto)
示例: quadl(@(x) 1./(1+x.^2), -1, 1)</source>
            <translation>quadl(@(x) f(x), a, b [, tol]) - one-dimensional integration (Lobatto)
Example: quadl(@(x) 1./(1+x.^2), -1, 1)</translation>
        </message>
        <message>
            <source>向量值积分</source>
            <translation>Vector-valued integration</translation>
        </message>
        <message>
            <source>quadv(@(x) f(x), a, b) - 向量值积分 (quad_vec)
示例: quadv(@(x) [sin(x), cos(x)], 0, pi)</source>
            <translation>quadv(@(x) f(x), a, b) - vector-valued integration (quad_vec)
Example: quadv(@(x) [sin(x), cos(x)], 0, pi)</translation>
        </message>
        <message>
            <source>二维积分</source>
            <translation>Two-dimensional integration</translation>
        </message>
        <message>
            <source>integral2(@(x,y) f(x,y), xmin, xmax, ymin, ymax) - 二维积分
示例: integral2(@(x,y) x.*y, 0, 1, 0, 1)</source>
            <translation>integral2(@(x,y) f(x,y), xmin, xmax, ymin, ymax) - two-dimensional integration
Example: integral2(@(x,y) x.*y, 0, 1, 0, 1)</translation>
        </message>
        <message>
            <source>三维积分</source>
            <translation>Three-dimensional integration</translation>
        </message>
        <message>
            <source>integral3(@(x,y,z) f(x,y,z), xmin, xmax, ymin, ymax, zmin, zmax)
示例: integral3(@(x,y,z) x.*y.*z, 0,1,0,1,0,1)</source>
            <translation>integral3(@(x,y,z) f(x,y,z), xmin, xmax, ymin, ymax, zmin, zmax)
Example: integral3(@(x,y,z) x.*y.*z, 0,1,0,1,0,1)</translation>
        </message>
        <message>
            <source>二重积分</source>
            <translation>Double integral</translation>
        </message>
        <message>
            <source>三重积分</source>
            <translation>Triple integral</translation>
        </message>
        <message>
            <source>示例: integral2(@(x,y) x.*y, 0, 1, 0, 1)</source>
            <translation>Example: integral2(@(x,y) x.*y, 0, 1, 0, 1)</translation>
        </message>
        <message>
            <source>示例: integral3(@(x,y,z) x.*y.*z, 0,1,0,1,0,1)</source>
            <translation>Example: integral3(@(x,y,z) x.*y.*z, 0,1,0,1,0,1)</translation>
        </message>
        <message>
            <source>示例: %1(@(x) sin(x), 0, pi)</source>
            <translation>Example: %1(@(x) sin(x), 0, pi)</translation>
        </message>
        <message>
            <source>%1 需要至少三个参数</source>
            <translation>%1 needs at least three arguments</translation>
        </message>
        <message>
            <source>积分上下限解析失败: %1</source>
            <translation>Cannot parse the integration limits: %1</translation>
        </message>
        <message>
            <source>容差解析失败: %1</source>
            <translation>Cannot parse the tolerance: %1</translation>
        </message>
        <message>
            <source>容差必须为正</source>
            <translation>The tolerance must be positive</translation>
        </message>
        <message>
            <source>积分结果无效</source>
            <translation>The integral is invalid</translation>
        </message>
        <message>
            <source>估计误差: %1</source>
            <translation>Estimated error: %1</translation>
        </message>
        <message>
            <source>integral2 需要五个参数</source>
            <translation>integral2 needs five arguments</translation>
        </message>
        <message>
            <source>integral3 需要七个参数</source>
            <translation>integral3 needs seven arguments</translation>
        </message>
        <message>
            <source>积分边界解析失败: %1</source>
            <translation>Cannot parse the integration bounds: %1</translation>
        </message>
    </context>
    <context>
        <name>Interp1Command</name>
        <message>
            <source>一维插值</source>
            <translation>One-dimensional interpolation</translation>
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
            <translation>Usage: interp1(x, y, xi) or interp1(x, y, xi, method)
  x: x coordinates of the samples (strictly increasing)
  y: y coordinates of the samples
  xi: x coordinates to interpolate at
  method: interpolation method (optional)
    'linear' - linear interpolation (default)
    'nearest' - nearest neighbour
    'next' - next neighbour
    'previous' - previous neighbour
  Example: x=[1 2 3 4 5]; y=[1 4 9 16 25]; xi=[1.5 2.5];
        yi = interp1(x, y, xi)</translation>
        </message>
        <message>
            <source>参数错误</source>
            <translation>Argument error</translation>
        </message>
        <message>
            <source>x 必须是向量</source>
            <translation>x must be a vector</translation>
        </message>
        <message>
            <source>y 必须是向量</source>
            <translation>y must be a vector</translation>
        </message>
        <message>
            <source>xi 必须是向量</source>
            <translation>xi must be a vector</translation>
        </message>
        <message>
            <source>x 和 y 的长度必须相同</source>
            <translation>x and y must have the same length</translation>
        </message>
        <message>
            <source>x 必须是单调递增的</source>
            <translation>x must be strictly increasing</translation>
        </message>
        <message>
            <source>插值结果</source>
            <translation>interpolated values</translation>
        </message>
        <message>
            <source>interp1错误: %1</source>
            <translation>interp1 error: %1</translation>
        </message>
    </context>
    <context>
        <name>Interp2Command</name>
        <message>
            <source>二维插值</source>
            <translation>Two-dimensional interpolation</translation>
        </message>
        <message>
            <source>用法: interp2(Z, XI, YI [, method]) 或 interp2(X, Y, Z, XI, YI [, method])
  Z: 原始网格上的函数值矩阵 (m x n)
  X: 可选，列方向网格坐标（长度为 n 的递增向量）
  Y: 可选，行方向网格坐标（长度为 m 的递增向量）
  XI, YI: 查询点坐标矩阵（尺寸需一致）
  method: 当前仅支持 'linear'（默认）
  超出网格范围的点将返回 NaN</source>
            <translation>Usage: interp2(Z, XI, YI [, method]) or interp2(X, Y, Z, XI, YI [, method])
  Z: function values on the original grid (m x n)
  X: optional, column grid coordinates (increasing vector of length n)
  Y: optional, row grid coordinates (increasing vector of length m)
  XI, YI: query point coordinates (of the same size)
  method: only 'linear' (the default) for now
  Points outside the grid give NaN</translation>
        </message>
        <message>
            <source>参数数量不正确</source>
            <translation>Wrong number of arguments</translation>
        </message>
        <message>
            <source>X 和 Y 必须是一维向量</source>
            <translation>X and Y must be one-dimensional vectors</translation>
        </message>
        <message>
            <source>XI 和 YI 的尺寸必须一致</source>
            <translation>XI and YI must have the same size</translation>
        </message>
        <message>
            <source>当前仅支持线性插值 (linear)</source>
            <translation>Only linear interpolation (linear) is supported</translation>
        </message>
        <message>
            <source>interp2错误: %1</source>
            <translation>interp2 error: %1</translation>
        </message>
        <message>
            <source>Z 必须至少为 2x2 的矩阵</source>
            <translation>Z must be at least a 2x2 matrix</translation>
        </message>
        <message>
            <source>X/Y 与 Z 的尺寸不匹配</source>
            <translation>The sizes of X/Y do not match Z</translation>
        </message>
        <message>
            <source>X 和 Y 必须严格递增</source>
            <translation>X and Y must be strictly increasing</translation>
        </message>
    </context>
    <context>
        <name>InterpolationBuiltins</name>
        <message>
            <source>interp1函数需要3-4个参数: interp1(x, y, xi, [method])</source>
            <translation>interp1 needs 3-4 arguments: interp1(x, y, xi, [method])</translation>
        </message>
        <message>
            <source>interp1的外插值必须是数值</source>
            <translation>The extrapolation value of interp1 must be numeric</translation>
        </message>
        <message>
            <source>不支持的插值方法</source>
            <translation>Unsupported interpolation method</translation>
        </message>
        <message>
            <source>x必须是向量</source>
            <translation>x must be a vector</translation>
        </message>
        <message>
            <source>y必须是向量</source>
            <translation>y must be a vector</translation>
        </message>
        <message>
            <source>xi必须是数值</source>
            <translation>xi must be numeric</translation>
        </message>
        <message>
            <source>x和y的长度必须相同</source>
            <translation>x and y must have the same length</translation>
        </message>
        <message>
            <source>interp1至少需要两个样本点</source>
            <translation>interp1 needs at least two sample points</translation>
        </message>
        <message>
            <source>x的值必须互不相同</source>
            <translation>The values of x must be distinct</translation>
        </message>
        <message>
            <source>interp1计算错误: %1</source>
            <translation>interp1 error: %1</translation>
        </message>
        <message>
            <source>interp2函数需要至少3个参数</source>
            <translation>interp2 needs at least 3 arguments</translation>
        </message>
        <message>
            <source>interp2的外插值必须是数值</source>
            <translation>The extrapolation value of interp2 must be numeric</translation>
        </message>
        <message>
            <source>interp2的参数必须是数值</source>
            <translation>The arguments of interp2 must be numeric</translation>
        </message>
        <message>
            <source>interp2的网格与Z的尺寸不一致</source>
            <translation>The grid of interp2 does not match the size of Z</translation>
        </message>
        <message>
            <source>XI和YI的尺寸必须一致</source>
            <translation>XI and YI must have the same size</translation>
        </message>
        <message>
            <source>spline需要求值点: spline(x, y, xx)</source>
            <translation>spline needs the points to evaluate at: spline(x, y, xx)</translation>
        </message>
        <message>
            <source>spline函数需要3个参数: spline(x, y, xx)</source>
            <translation>spline takes 3 arguments: spline(x, y, xx)</translation>
        </message>
    </context>
    <context>
        <name>IntersectCommand</name>
        <message>
            <source>集合交集</source>
            <translation>Set intersection</translation>
        </message>
        <message>
            <source>用法: intersect(A, B)
  A, B: 输入矩阵
  返回: 排序去重后的交集（列向量）</source>
            <translation>Usage: intersect(A, B)
  A, B: input matrices
  Returns: the sorted intersection without repeats (column vector)</translation>
        </message>
        <message>
            <source>交集</source>
            <translation>intersection</translation>
        </message>
    </context>
    <context>
        <name>InverseCommand</name>
        <message>
            <source>Compute matrix inverse</source>
            <translation>Compute matrix inverse</translation>
        </message>
        <message>
            <source>Usage: inv [matrix] - Compute matrix inverse</source>
            <translation>Usage: inv [matrix] - Compute matrix inverse</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>Invalid arguments</translation>
        </message>
        <message>
            <source>Matrix must be square for inverse</source>
            <translation>Matrix must be square for inverse</translation>
        </message>
        <message>
            <source>Matrix is singular and cannot be inverted</source>
            <translation>Matrix is singular and cannot be inverted</translation>
        </message>
        <message>
            <source>Inverse failed: %1</source>
            <translation>Inverse failed: %1</translation>
        </message>
    </context>
    <context>
        <name>LdivideCommand</name>
        <message>
            <source>Element-wise left division (.\)</source>
            <translation>Element-wise left division (.\)</translation>
        </message>
        <message>
            <source>Usage: ldivide(A, B) or A .\ B - Element-wise left division</source>
            <translation>Usage: ldivide(A, B) or A .\ B - Element-wise left division</translation>
        </message>
        <message>
            <source>Matrix dimensions must match for element-wise division</source>
            <translation>Matrix dimensions must match for element-wise division</translation>
        </message>
    </context>
    <context>
        <name>LdlCommand</name>
        <message>
            <source>LDL分解</source>
            <translation>LDL decomposition</translation>
        </message>
        <message>
            <source>用法: ldl(A)
  A: 对称方阵
  返回: [L, D, P] 使得 P' * A * P = L * D * L'
  L: 单位下三角矩阵
  D: 块对角矩阵（1×1 与 2×2 块）
  P: 置换矩阵
  示例: A = [4 12 -16; 12 37 -43; -16 -43 98]; ldl(A)</source>
            <translation>Usage: ldl(A)
  A: symmetric square matrix
  Returns: [L, D, P] with P' * A * P = L * D * L'
  L: unit lower triangular matrix
  D: block diagonal matrix (1×1 and 2×2 blocks)
  P: permutation matrix
  Example: A = [4 12 -16; 12 37 -43; -16 -43 98]; ldl(A)</translation>
        </message>
        <message>
            <source>ldl错误: %1</source>
            <translation>ldl error: %1</translation>
        </message>
        <message>
            <source>输入必须是方阵</source>
            <translation>The input must be a square matrix</translation>
        </message>
        <message>
            <source>LDL分解失败（矩阵必须是对称的）</source>
            <translation>LDL decomposition failed (the matrix must be symmetric)</translation>
        </message>
        <message>
            <source>LDL分解-L矩阵</source>
            <translation>LDL decomposition - L</translation>
        </message>
        <message>
            <source>LDL分解-D矩阵</source>
            <translation>LDL decomposition - D</translation>
        </message>
        <message>
            <source>LDL分解-P置换矩阵</source>
            <translation>LDL decomposition - permutation P</translation>
        </message>
    </context>
    <context>
        <name>LeftDivisionCommand</name>
        <message>
            <source>左除法（求解线性方程组）</source>
            <translation>Left division (solve a linear system)</translation>
        </message>
        <message>
            <source>用法: \ [A] [b] - 求解线性方程组 Ax = b
示例: \ A b  等价于 MATLAB 的 A \ b</source>
            <translation>Usage: \ [A] [b] - solve the linear system Ax = b
Example: \ A b  is the same as A \ b</translation>
        </message>
        <message>
            <source>矩阵A是奇异的，无法求解</source>
            <translation>Matrix A is singular; cannot solve</translation>
        </message>
        <message>
            <source>求解失败: %1</source>
            <translation>Solve failed: %1</translation>
        </message>
    </context>
    <context>
        <name>LengthCommand</name>
        <message>
            <source>Return maximum dimension</source>
            <translation>Return maximum dimension</translation>
        </message>
        <message>
            <source>Usage: length(A) - Returns the maximum dimension of matrix A</source>
            <translation>Usage: length(A) - Returns the maximum dimension of matrix A</translation>
        </message>
        <message>
            <source>Invalid length format. Use: length(A)</source>
            <translation>Invalid length format. Use: length(A)</translation>
        </message>
    </context>
    <context>
        <name>LexerErrorListener</name>
        <message>
            <source>Line %1:%2 - %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> at '%1'</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LinalgArguments</name>
        <message>
            <source>ordschur 失败: %1</source>
            <translation>ordschur failed: %1</translation>
        </message>
        <message>
            <source>balance 失败: %1</source>
            <translation>balance failed: %1</translation>
        </message>
        <message>
            <source>qz 计算失败: %1</source>
            <translation>qz failed: %1</translation>
        </message>
        <message>
            <source>Cholesky分解计算错误: %1</source>
            <translation>Cholesky decomposition error: %1</translation>
        </message>
        <message>
            <source>LU分解计算错误: %1</source>
            <translation>LU decomposition error: %1</translation>
        </message>
        <message>
            <source>QR分解计算错误: %1</source>
            <translation>QR decomposition error: %1</translation>
        </message>
        <message>
            <source>SVD分解计算错误: %1</source>
            <translation>SVD decomposition error: %1</translation>
        </message>
        <message>
            <source>Hessenberg分解错误: %1</source>
            <translation>Hessenberg decomposition error: %1</translation>
        </message>
        <message>
            <source>eigs计算错误: %1</source>
            <translation>eigs error: %1</translation>
        </message>
        <message>
            <source>LDL分解错误: %1</source>
            <translation>LDL decomposition error: %1</translation>
        </message>
        <message>
            <source>Schur分解错误: %1</source>
            <translation>Schur decomposition error: %1</translation>
        </message>
        <message>
            <source>svds计算错误: %1</source>
            <translation>svds error: %1</translation>
        </message>
        <message>
            <source>Lyapunov方程求解错误: %1</source>
            <translation>Lyapunov equation error: %1</translation>
        </message>
        <message>
            <source>Sylvester方程求解错误: %1</source>
            <translation>Sylvester equation error: %1</translation>
        </message>
        <message>
            <source>Expm计算错误: %1</source>
            <translation>expm error: %1</translation>
        </message>
        <message>
            <source>Logm计算错误: %1</source>
            <translation>logm error: %1</translation>
        </message>
        <message>
            <source>Sqrtm计算错误: %1</source>
            <translation>sqrtm error: %1</translation>
        </message>
        <message>
            <source>funm计算错误: %1</source>
            <translation>funm error: %1</translation>
        </message>
        <message>
            <source>subspace计算错误: %1</source>
            <translation>subspace error: %1</translation>
        </message>
        <message>
            <source>Norm计算错误: %1</source>
            <translation>norm error: %1</translation>
        </message>
        <message>
            <source>Normest计算错误: %1</source>
            <translation>normest error: %1</translation>
        </message>
        <message>
            <source>条件数计算错误: %1</source>
            <translation>Condition number error: %1</translation>
        </message>
        <message>
            <source>Condest计算错误: %1</source>
            <translation>condest error: %1</translation>
        </message>
        <message>
            <source>condeig计算错误: %1</source>
            <translation>condeig error: %1</translation>
        </message>
        <message>
            <source>Cross计算错误: %1</source>
            <translation>cross error: %1</translation>
        </message>
        <message>
            <source>Dot计算错误: %1</source>
            <translation>dot error: %1</translation>
        </message>
        <message>
            <source>线性方程组求解错误: %1</source>
            <translation>Linear system error: %1</translation>
        </message>
        <message>
            <source>lsqminnorm求解失败: %1</source>
            <translation>lsqminnorm failed: %1</translation>
        </message>
        <message>
            <source>伪逆计算错误: %1</source>
            <translation>Pseudo-inverse error: %1</translation>
        </message>
        <message>
            <source>Rank计算错误: %1</source>
            <translation>rank error: %1</translation>
        </message>
        <message>
            <source>BiCGSTAB求解错误: %1</source>
            <translation>BiCGSTAB solver error: %1</translation>
        </message>
        <message>
            <source>CG求解错误: %1</source>
            <translation>CG solver error: %1</translation>
        </message>
        <message>
            <source>Cholesky求解错误: %1</source>
            <translation>Cholesky solver error: %1</translation>
        </message>
        <message>
            <source>SparseLU求解错误: %1</source>
            <translation>SparseLU solver error: %1</translation>
        </message>
        <message>
            <source>Isposdef计算错误: %1</source>
            <translation>isposdef error: %1</translation>
        </message>
        <message>
            <source>isdiag计算错误: %1</source>
            <translation>isdiag error: %1</translation>
        </message>
        <message>
            <source>istril计算错误: %1</source>
            <translation>istril error: %1</translation>
        </message>
        <message>
            <source>istriu计算错误: %1</source>
            <translation>istriu error: %1</translation>
        </message>
        <message>
            <source>Issymmetric计算错误: %1</source>
            <translation>issymmetric error: %1</translation>
        </message>
        <message>
            <source>isbanded计算错误: %1</source>
            <translation>isbanded error: %1</translation>
        </message>
        <message>
            <source>bandwidth计算错误: %1</source>
            <translation>bandwidth error: %1</translation>
        </message>
        <message>
            <source>polyeig计算错误: %1</source>
            <translation>polyeig error: %1</translation>
        </message>
        <message>
            <source>polyfit计算错误: %1</source>
            <translation>polyfit error: %1</translation>
        </message>
        <message>
            <source>polyval计算错误: %1</source>
            <translation>polyval error: %1</translation>
        </message>
        <message>
            <source>polyvalm计算错误: %1</source>
            <translation>polyvalm error: %1</translation>
        </message>
        <message>
            <source>trapz计算错误: %1</source>
            <translation>trapz error: %1</translation>
        </message>
        <message>
            <source>quad计算错误: %1</source>
            <translation>quad error: %1</translation>
        </message>
        <message>
            <source>residue计算错误: %1</source>
            <translation>residue error: %1</translation>
        </message>
        <message>
            <source>deconv计算错误: %1</source>
            <translation>deconv failed: %1</translation>
        </message>
    </context>
    <context>
        <name>LinearAlgebraCommand</name>
        <message>
            <source>%1: Invalid arguments</source>
            <translation>%1: Invalid arguments</translation>
        </message>
    </context>
    <context>
        <name>LinearLeastSquaresBuiltins</name>
        <message>
            <source>C必须是矩阵</source>
            <translation>C must be a matrix</translation>
        </message>
        <message>
            <source>d必须是向量</source>
            <translation>d must be a vector</translation>
        </message>
        <message>
            <source>C和d的维度不匹配</source>
            <translation>The sizes of C and d do not agree</translation>
        </message>
        <message>
            <source>lsqlin函数需要至少2个参数: lsqlin(C, d)</source>
            <translation>lsqlin needs at least 2 arguments: lsqlin(C, d)</translation>
        </message>
        <message>
            <source>初始点x0维度不正确</source>
            <translation>The initial point x0 has the wrong size</translation>
        </message>
        <message>
            <source>lsqlin求解失败: 约束没有可行点</source>
            <translation>lsqlin failed: the constraints have no feasible point</translation>
        </message>
        <message>
            <source>警告: lsqlin已达到最大迭代次数，结果未收敛</source>
            <translation>Warning: lsqlin reached the maximum number of iterations; the result did not converge</translation>
        </message>
        <message>
            <source>lsqlin求解失败: %1</source>
            <translation>lsqlin failed: %1</translation>
        </message>
        <message>
            <source>lsqnonneg函数需要至少2个参数: lsqnonneg(C, d)</source>
            <translation>lsqnonneg needs at least 2 arguments: lsqnonneg(C, d)</translation>
        </message>
        <message>
            <source>lsqnonneg求解失败: %1</source>
            <translation>lsqnonneg failed: %1</translation>
        </message>
    </context>
    <context>
        <name>LinsolveCommand</name>
        <message>
            <source>线性方程求解</source>
            <translation>Solve a linear system</translation>
        </message>
        <message>
            <source>用法: linsolve(A,B)
  方阵使用精确解，奇异/非方阵使用最小二乘</source>
            <translation>Usage: linsolve(A,B)
  Square matrices are solved exactly; singular or non-square ones by least squares</translation>
        </message>
        <message>
            <source>linsolve 失败: %1</source>
            <translation>linsolve failed: %1</translation>
        </message>
        <message>
            <source>A 与 B 的行数必须一致</source>
            <translation>A and B must have the same number of rows</translation>
        </message>
    </context>
    <context>
        <name>LinspaceCommand</name>
        <message>
            <source>Create linearly spaced vector</source>
            <translation>Create linearly spaced vector</translation>
        </message>
        <message>
            <source>Usage: linspace [start] [end] [n] - Create n linearly spaced points from start to end</source>
            <translation>Usage: linspace [start] [end] [n] - Create n linearly spaced points from start to end</translation>
        </message>
        <message>
            <source>linspace failed: %1</source>
            <translation>linspace failed: %1</translation>
        </message>
        <message>
            <source>Number of points must be a positive integer</source>
            <translation>Number of points must be a positive integer</translation>
        </message>
    </context>
    <context>
        <name>LoadCommand</name>
        <message>
            <source>加载数据文件</source>
            <translation>Load a data file</translation>
        </message>
        <message>
            <source>load filename - 加载数据文件 (支持.mat, .csv, .txt, .dat)</source>
            <translation>load filename - load a data file (.mat, .csv, .txt, .dat)</translation>
        </message>
        <message>
            <source>load 需要一个文件名参数</source>
            <translation>load needs a file name argument</translation>
        </message>
        <message>
            <source>错误: 文件 '%1' 不存在</source>
            <translation>Error: file '%1' does not exist</translation>
        </message>
        <message>
            <source>注意: MAT文件格式暂未完全支持，建议使用CSV或TXT格式</source>
            <translation>Note: MAT files are not fully supported yet; CSV or TXT is recommended</translation>
        </message>
        <message>
            <source>不支持的文件格式</source>
            <translation>Unsupported file format</translation>
        </message>
        <message>
            <source>错误: 文件名 '%1' 不能作为变量名</source>
            <translation>Error: the file name '%1' cannot be used as a variable name</translation>
        </message>
        <message>
            <source>成功加载%1文件: %2 x %3</source>
            <translation>Loaded %1 file: %2 x %3</translation>
        </message>
        <message>
            <source>已存入变量: %1</source>
            <translation>Stored in variable: %1</translation>
        </message>
    </context>
    <context>
        <name>LogicalKernels</name>
        <message>
            <source>比较运算的矩阵维度必须相同</source>
            <translation>Matrix dimensions of a comparison must agree</translation>
        </message>
    </context>
    <context>
        <name>LogmCommand</name>
        <message>
            <source>矩阵对数</source>
            <translation>Matrix logarithm</translation>
        </message>
        <message>
            <source>用法: logm(A)
  A: 具有正特征值的方阵</source>
            <translation>Usage: logm(A)
  A: square matrix with positive eigenvalues</translation>
        </message>
        <message>
            <source>logm 计算失败: %1</source>
            <translation>logm failed: %1</translation>
        </message>
        <message>
            <source>矩阵必须为方阵</source>
            <translation>The matrix must be square</translation>
        </message>
        <message>
            <source>logm 仅支持具有正特征值的实矩阵</source>
            <translation>logm supports only real matrices with positive eigenvalues</translation>
        </message>
    </context>
    <context>
        <name>LogspaceCommand</name>
        <message>
            <source>Create logarithmically spaced vector</source>
            <translation>Create logarithmically spaced vector</translation>
        </message>
        <message>
            <source>Usage: logspace [start] [end] [n] - Create n logarithmically spaced points from 10^start to 10^end</source>
            <translation>Usage: logspace [start] [end] [n] - Create n logarithmically spaced points from 10^start to 10^end</translation>
        </message>
        <message>
            <source>logspace failed: %1</source>
            <translation>logspace failed: %1</translation>
        </message>
        <message>
            <source>Number of points must be a positive integer</source>
            <translation>Number of points must be a positive integer</translation>
        </message>
    </context>
    <context>
        <name>LuCommand</name>
        <message>
            <source>Usage: lu [matrix] - Compute LU decomposition (returns L and U packed in one matrix; [L, U, P] = lu(A) gives each factor)</source>
            <translation>Usage: lu [matrix] - Compute LU decomposition (returns L and U packed in one matrix; [L, U, P] = lu(A) gives each factor)</translation>
        </message>
        <message>
            <source>LU分解的单位下三角矩阵 L</source>
            <translation>unit lower triangular matrix L of the LU decomposition</translation>
        </message>
        <message>
            <source>LU分解的置换矩阵 P</source>
            <translation>permutation matrix P of the LU decomposition</translation>
        </message>
        <message>
            <source>提示: P*A = L*U，L 与 P 分别保存为 lu_L、lu_P</source>
            <translation>Hint: P*A = L*U; L and P were stored as lu_L and lu_P</translation>
        </message>
        <message>
            <source>Compute LU decomposition</source>
            <translation>Compute LU decomposition</translation>
        </message>
        <message>
            <source>Usage: lu [matrix] - Compute LU decomposition (returns L matrix)</source>
            <translation>Usage: lu [matrix] - Compute LU decomposition (returns L matrix)</translation>
        </message>
        <message>
            <source>LU decomposition failed: %1</source>
            <translation>LU decomposition failed: %1</translation>
        </message>
        <message>
            <source>Matrix must be square for LU decomposition</source>
            <translation>Matrix must be square for LU decomposition</translation>
        </message>
    </context>
    <context>
        <name>MagicCommand</name>
        <message>
            <source>Create magic square matrix</source>
            <translation>Create magic square matrix</translation>
        </message>
        <message>
            <source>Usage: magic(n) - Create n×n magic square (MATLAB format)</source>
            <translation>Usage: magic(n) - Create n×n magic square (MATLAB format)</translation>
        </message>
        <message>
            <source>Failed to create magic square: %1</source>
            <translation>Failed to create magic square: %1</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>(Beta Trial)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Command Window</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Command Window %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python: Ready</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python: Unavailable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Executing...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ready</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Example.py</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python sample code created, click the run button to execute!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No active editor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&gt;&gt;&gt; Python kernel restarted</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Layout reset to the default arrangement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Untitled.py</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>⚠️ Warning: variable '%1' was overwritten</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No figure is open; a plot command opens one.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Untitled.m</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python: Busy</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainWindowActions</name>
        <message>
            <source>&amp;Help</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;About</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;New</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save &amp;As</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Import</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix File (Text/Binary)...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save &amp;Workspace...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Load Workspace...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Workspace as &amp;MAT...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Find</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Replace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Run</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Run &amp;File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Run &amp;Selection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S&amp;top Execution</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Clear Console</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;View</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Workspace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Graphics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Command Console</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Python Console</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New &amp;Command Window</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Reset Layout</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Plugin Manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Package &amp;Manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Language</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>English</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Chinese (Simplified)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Undo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Redo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Paste</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quick Actions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>💡 Examples</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Create Python file with example code</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>View</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Workspace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Graphics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Command Console</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python Console</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Line: 1, Col: 1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ready</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python: Ready</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Run</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>▶ Run File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Run current file (Ctrl+F5)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Execute the complete code in current editor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>▶📝 Run Selected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Run selected code (F9)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Execute the selected code snippet in editor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>⏹ Stop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stop execution (Ctrl+Shift+C)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Terminate the currently executing Python code</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>🔄 Restart</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restart Python kernel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restart Python interpreter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>🗑 Clear Console</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear console output</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear all output content in console</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python interpreter unavailable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python is executing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>▶ Python Unavailable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>▶📝 Python Unavailable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>▶ Executing...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>▶📝 Executing...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>▶📝 Run Selection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>⏹ Stop Execution</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stop current execution (Ctrl+Shift+C)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>🔄 Python Unavailable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin Manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin Manager

Available plugin types:
• Language support plugins
• Charting plugins
• Data processing plugins
• Import/export plugins

This feature is under development...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>About Nuvrel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version: 1.0.0 Beta&lt;/p&gt;&lt;p&gt;A scientific computing platform&lt;/p&gt;&lt;p style="margin-top: 10px;"&gt;&lt;b&gt;Bug Report:&lt;/b&gt;&lt;br&gt;Email: &lt;a href="mailto:bugs@nuvrel.org"&gt;bugs@nuvrel.org&lt;/a&gt;&lt;/p&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Command Help</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Debug</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Start Debugging</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S&amp;top Debugging</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step &amp;Over</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step &amp;Into</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step O&amp;ut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Continue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Toggle &amp;Breakpoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Debug &amp;Panel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;New Project...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Open Project...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Recent Projects</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Save Project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Close Project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project &amp;Browser</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Window</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Command &amp;History</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainWindowPanels</name>
        <message>
            <source>Workspace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Command History</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python Console</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainWindowPython</name>
        <message>
            <source>&gt;&gt;&gt; %1 命令使用示例:</source>
            <translation>&gt;&gt;&gt; Examples of %1:</translation>
        </message>
        <message>
            <source>plot([1,2,3,4], [1,4,2,3])  # 基础线图</source>
            <translation>plot([1,2,3,4], [1,4,2,3])  # line plot</translation>
        </message>
        <message>
            <source>plot([1,2,3,4])  # 单变量图</source>
            <translation>plot([1,2,3,4])  # one variable</translation>
        </message>
        <message>
            <source>plot(x, y, 'r-')  # 红色实线</source>
            <translation>plot(x, y, 'r-')  # red solid line</translation>
        </message>
        <message>
            <source>scatter([1,2,3,4], [1,4,2,3])  # 散点图</source>
            <translation>scatter([1,2,3,4], [1,4,2,3])  # scatter plot</translation>
        </message>
        <message>
            <source>scatter(x, y, c='red', s=50)  # 自定义颜色和大小</source>
            <translation>scatter(x, y, c='red', s=50)  # custom colour and size</translation>
        </message>
        <message>
            <source>bar([1,2,3,4], [1,4,2,3])  # 柱状图</source>
            <translation>bar([1,2,3,4], [1,4,2,3])  # bar chart</translation>
        </message>
        <message>
            <source>bar(['A','B','C'], [1,2,3])  # 带标签柱状图</source>
            <translation>bar(['A','B','C'], [1,2,3])  # bar chart with labels</translation>
        </message>
        <message>
            <source>%1(data)  # 请提供数据参数</source>
            <translation>%1(data)  # please give the data</translation>
        </message>
        <message>
            <source>输入 'help plot' 查看更多绘图命令</source>
            <translation>Type 'help plot' for more plotting commands</translation>
        </message>
        <message>
            <source>Python执行器不可用</source>
            <translation>The Python executor is not available</translation>
        </message>
        <message>
            <source>⏳ Python正在执行，本次请求已排队</source>
            <translation>⏳ Python is busy; this request is queued</translation>
        </message>
        <message>
            <source>⚠️ Python执行错误: </source>
            <translation>⚠️ Python error: </translation>
        </message>
        <message>
            <source>提示: 请检查命令语法或使用 'help' 查看可用命令</source>
            <translation>Hint: check the command's syntax or type 'help' for the available commands</translation>
        </message>
        <message>
            <source>⚠️ 以下Python变量未同步到工作空间: %1</source>
            <translation>⚠️ These Python variables were not copied to the workspace: %1</translation>
        </message>
        <message>
            <source>❌ 绘图文件不存在</source>
            <translation>❌ The plot file does not exist</translation>
        </message>
        <message>
            <source>变量 "%1" 不存在</source>
            <translation>Variable "%1" does not exist</translation>
        </message>
        <message>
            <source>已打开变量 "%1" 的查看器</source>
            <translation>Opened the viewer of variable "%1"</translation>
        </message>
        <message>
            <source>&gt;&gt;&gt; ✅ 图像已显示在新的matplotlib窗口 (Figure %1)</source>
            <translation>&gt;&gt;&gt; ✅ The figure is shown in a new matplotlib window (Figure %1)</translation>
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
            <translation># Welcome to Nuvrel - 

## Quick start:
### Basics:
a = 5                  # assign a scalar
x = [1,2,3]            # make a vector
A = [1,2;3,4]          # make a matrix
a + 3, x * 2           # arithmetic

### Matrices:
eye(3)                 # identity matrix
zeros(2,3)             # matrix of zeros
ones(3,2)              # matrix of ones
rand(3)                # random matrix
A'                     # transpose
inv(A)                 # inverse
det(A)                 # determinant

### Linear systems:
A \ b                  # solve A*x = b
### Mathematical functions:
sin, cos, tan          # trigonometric functions
exp, log, sqrt         # exponentials and roots
sum, mean, std         # statistics
min, max               # smallest / largest value
fft, ifft              # Fourier transform

### Sparse matrices:
S = sparse(A)          # convert to a sparse matrix
S = speye(n)           # sparse identity matrix
S = sprand(m,n,d)      # sparse random matrix
n = nnz(S)             # number of nonzero elements
A = full(S)            # convert to a full matrix

### Help:
help                   # list all commands
help &lt;name&gt;            # help on one function
clc                    # clear the command window
clear                  # clear all variables

### Example script:
% Make and plot a sine wave
x = linspace(0, 2*pi, 100);
y = sin(x);
plot(x, y);
title('Sine wave');
xlabel('x');
ylabel('sin(x)');

Type 'help' in the command window for more.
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
Nuvrel Python example
Shows basic Python features and how Nuvrel runs them
"""

import os
import sys
from datetime import datetime

def main():
    print("=== Nuvrel Python example ===")
    print(f"Python version: {sys.version}")
    print(f"Current time: {datetime.now()}")
    print(f"Working folder: {os.getcwd()}")
    
    # Arithmetic
    print("\n--- Arithmetic ---")
    numbers = [1, 2, 3, 4, 5]
    total = sum(numbers)
    average = total / len(numbers)
    print(f"Numbers: {numbers}")
    print(f"Sum: {total}")
    print(f"Mean: {average}")
    
    # Text handling
    print("\n--- Text handling ---")
    text = "Hello, Nuvrel!"
    print(f"Original: {text}")
    print(f"Upper case: {text.upper()}")
    print(f"Reversed: {text[::-1]}")
    
    # List comprehension
    print("\n--- List comprehension ---")
    squares = [x**2 for x in range(1, 11)]
    print(f"Squares of 1-10: {squares}")
    
    print("\n=== Example finished ===")

if __name__ == "__main__":
    main()
</translation>
        </message>
    </context>
    <context>
        <name>MatExportJob</name>
        <message>
            <source>Exporting to MAT format... %1%</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MatFileWriter</name>
        <message>
            <source>The export was cancelled.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MathFunctionCommand</name>
        <message>
            <source>Invalid arguments</source>
            <translation>Invalid arguments</translation>
        </message>
        <message>
            <source>Matrix dimensions must agree</source>
            <translation>Matrix dimensions must agree</translation>
        </message>
    </context>
    <context>
        <name>MatlabSyntaxParser</name>
        <message>
            <source>空表达式</source>
            <translation>Empty expression</translation>
        </message>
        <message>
            <source>未知的表达式类型: </source>
            <translation>Unknown expression type: </translation>
        </message>
        <message>
            <source>无效的赋值语法: </source>
            <translation>Invalid assignment syntax: </translation>
        </message>
        <message>
            <source>无效的变量名: </source>
            <translation>Invalid variable name: </translation>
        </message>
        <message>
            <source>无效的多返回值赋值语法: </source>
            <translation>Invalid multiple-output assignment syntax: </translation>
        </message>
        <message>
            <source>多返回值赋值至少需要一个变量</source>
            <translation>A multiple-output assignment needs at least one variable</translation>
        </message>
        <message>
            <source>无效的函数调用语法: </source>
            <translation>Invalid function call syntax: </translation>
        </message>
        <message>
            <source>无效的矩阵字面量语法: </source>
            <translation>Invalid matrix literal syntax: </translation>
        </message>
        <message>
            <source>矩阵不能为空</source>
            <translation>The matrix must not be empty</translation>
        </message>
        <message>
            <source>矩阵所有行的列数必须相同</source>
            <translation>All rows of a matrix must have the same number of columns</translation>
        </message>
    </context>
    <context>
        <name>MatrixArguments</name>
        <message>
            <source>矩阵尺寸过大，无法分配内存</source>
            <translation>The matrix is too large to allocate</translation>
        </message>
    </context>
    <context>
        <name>MatrixBuiltinCall</name>
        <message>
            <source>result is not numeric</source>
            <translation>result is not numeric</translation>
        </message>
        <message>
            <source>missing output</source>
            <translation>missing output</translation>
        </message>
    </context>
    <context>
        <name>MatrixBuiltins</name>
        <message>
            <source>%1第一个参数求值失败: %2</source>
            <translation>%1: cannot evaluate the first argument: %2</translation>
        </message>
        <message>
            <source>%1第二个参数求值失败: %2</source>
            <translation>%1: cannot evaluate the second argument: %2</translation>
        </message>
        <message>
            <source>linspace函数需要2-3个参数</source>
            <translation>linspace needs 2-3 arguments</translation>
        </message>
        <message>
            <source>linspace第三个参数必须是正整数</source>
            <translation>The third argument of linspace must be a positive integer</translation>
        </message>
        <message>
            <source>linspace第三个参数过大: %1</source>
            <translation>The third argument of linspace is too large: %1</translation>
        </message>
        <message>
            <source>length函数需要恰好1个参数</source>
            <translation>length needs exactly 1 argument</translation>
        </message>
        <message>
            <source>transpose函数需要恰好1个参数</source>
            <translation>transpose needs exactly 1 argument</translation>
        </message>
        <message>
            <source>%1 function requires 1 or 2 parameters</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>linspace第一个参数求值失败: %1</source>
            <translation>The first argument of linspace could not be evaluated: %1</translation>
        </message>
        <message>
            <source>linspace第二个参数求值失败: %1</source>
            <translation>The second argument of linspace could not be evaluated: %1</translation>
        </message>
        <message>
            <source>linspace第三个参数求值失败: %1</source>
            <translation>The third argument of linspace could not be evaluated: %1</translation>
        </message>
        <message>
            <source>inv函数需要恰好1个参数</source>
            <translation>inv needs exactly 1 argument</translation>
        </message>
        <message>
            <source>inv函数需要矩阵参数</source>
            <translation>inv needs a matrix argument</translation>
        </message>
        <message>
            <source>矩阵必须是方阵才能求逆</source>
            <translation>Only a square matrix has an inverse</translation>
        </message>
        <message>
            <source>求逆失败: %1</source>
            <translation>Inverse failed: %1</translation>
        </message>
        <message>
            <source>det函数需要恰好1个参数</source>
            <translation>det needs exactly 1 argument</translation>
        </message>
        <message>
            <source>det函数需要矩阵参数</source>
            <translation>det needs a matrix argument</translation>
        </message>
        <message>
            <source>矩阵必须是方阵才能计算行列式</source>
            <translation>Only a square matrix has a determinant</translation>
        </message>
        <message>
            <source>行列式计算失败: %1</source>
            <translation>Determinant failed: %1</translation>
        </message>
        <message>
            <source>trace函数需要恰好1个参数</source>
            <translation>trace needs exactly 1 argument</translation>
        </message>
        <message>
            <source>trace函数需要矩阵参数</source>
            <translation>trace needs a matrix argument</translation>
        </message>
        <message>
            <source>矩阵必须是方阵才能计算迹</source>
            <translation>Only a square matrix has a trace</translation>
        </message>
        <message>
            <source>迹计算失败: %1</source>
            <translation>Trace computation failed: %1</translation>
        </message>
        <message>
            <source>eig函数需要恰好1个参数</source>
            <translation>eig needs exactly 1 argument</translation>
        </message>
        <message>
            <source>eig函数需要矩阵参数</source>
            <translation>eig needs a matrix argument</translation>
        </message>
        <message>
            <source>矩阵必须是方阵才能计算特征值</source>
            <translation>Only a square matrix has eigenvalues</translation>
        </message>
        <message>
            <source>特征值计算失败: %1</source>
            <translation>Eigenvalues failed: %1</translation>
        </message>
        <message>
            <source>矩阵维度必须是有限的数值，得到: %1</source>
            <translation>A matrix dimension must be a finite number, got: %1</translation>
        </message>
        <message>
            <source>%1: 内存不足以分配 %2 x %3 的矩阵</source>
            <translation>%1: not enough memory for a %2 x %3 matrix</translation>
        </message>
        <message>
            <source>size函数需要1或2个参数</source>
            <translation>size needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>size的维度参数必须是正整数</source>
            <translation>The dimension argument of size must be a positive integer</translation>
        </message>
        <message>
            <source>矩阵维度必须是实数，不能是复数</source>
            <translation>A matrix dimension must be a real number, not complex</translation>
        </message>
        <message>
            <source>linspace的两端必须是标量</source>
            <translation>linspace: both ends must be scalars</translation>
        </message>
    </context>
    <context>
        <name>MatrixCreationCommand</name>
        <message>
            <source>Invalid arguments</source>
            <translation>Invalid arguments</translation>
        </message>
        <message>
            <source>Invalid dimensions</source>
            <translation>Invalid dimensions</translation>
        </message>
        <message>
            <source>Argument must be a positive integer</source>
            <translation>Argument must be a positive integer</translation>
        </message>
        <message>
            <source>Invalid arguments for %1 command</source>
            <translation>Invalid arguments for %1 command</translation>
        </message>
        <message>
            <source>Failed to parse vector arguments</source>
            <translation>Failed to parse vector arguments</translation>
        </message>
        <message>
            <source>Empty vector not allowed</source>
            <translation>Empty vector not allowed</translation>
        </message>
    </context>
    <context>
        <name>MatrixElementwiseCommand</name>
        <message>
            <source>Cannot parse matrix input: %1</source>
            <translation>Cannot parse matrix input: %1</translation>
        </message>
        <message>
            <source>Invalid command format. Use: %1(A, B) or A %2 B</source>
            <translation>Invalid command format. Use: %1(A, B) or A %2 B</translation>
        </message>
        <message>
            <source>%1 requires exactly 2 arguments</source>
            <translation>%1 requires exactly 2 arguments</translation>
        </message>
    </context>
    <context>
        <name>MatrixEquationBuiltins</name>
        <message>
            <source>lyap函数需要2个参数: lyap(A, Q)</source>
            <translation>lyap needs 2 arguments: lyap(A, Q)</translation>
        </message>
        <message>
            <source>A和Q必须是矩阵</source>
            <translation>A and Q must be matrices</translation>
        </message>
        <message>
            <source>A必须是方阵</source>
            <translation>A must be a square matrix</translation>
        </message>
        <message>
            <source>Q必须是与A同维的方阵</source>
            <translation>Q must be a square matrix of the same size as A</translation>
        </message>
        <message>
            <source>Lyapunov方程无唯一解：A与-A'有公共特征值</source>
            <translation>The Lyapunov equation has no unique solution: A and -A' share an eigenvalue</translation>
        </message>
        <message>
            <source>sylvester函数需要3个参数: sylvester(A, B, C)</source>
            <translation>sylvester needs 3 arguments: sylvester(A, B, C)</translation>
        </message>
        <message>
            <source>A、B、C必须是矩阵</source>
            <translation>A, B and C must be matrices</translation>
        </message>
        <message>
            <source>A和B必须是方阵</source>
            <translation>A and B must be square matrices</translation>
        </message>
        <message>
            <source>C的维度必须与A和B匹配</source>
            <translation>The size of C must match A and B</translation>
        </message>
        <message>
            <source>Sylvester方程无唯一解：A与-B有公共特征值</source>
            <translation>The Sylvester equation has no unique solution: A and -B share an eigenvalue</translation>
        </message>
    </context>
    <context>
        <name>MatrixFamilyCommand</name>
        <message>
            <source>上次计算结果</source>
            <translation>Last result</translation>
        </message>
    </context>
    <context>
        <name>MatrixFileLoader</name>
        <message>
            <source>Unknown file format</source>
            <translation>Unknown file format</translation>
        </message>
    </context>
    <context>
        <name>MatrixFileText</name>
        <message>
            <source>Cannot open file: %1</source>
            <translation>Cannot open file: %1</translation>
        </message>
        <message>
            <source>Cannot create file: %1</source>
            <translation>Cannot create file: %1</translation>
        </message>
    </context>
    <context>
        <name>MatrixFunctionBuiltins</name>
        <message>
            <source>logm函数需要正定矩阵</source>
            <translation>logm needs a positive definite matrix</translation>
        </message>
        <message>
            <source>funm函数需要2个参数: funm(A, fun)</source>
            <translation>funm needs 2 arguments: funm(A, fun)</translation>
        </message>
        <message>
            <source>funm的第一个参数必须是矩阵</source>
            <translation>the first argument of funm must be a matrix</translation>
        </message>
        <message>
            <source>funm函数仅支持方阵输入</source>
            <translation>funm supports only square matrices</translation>
        </message>
        <message>
            <source>funm暂不支持的函数映射: %1</source>
            <translation>funm does not support the function: %1</translation>
        </message>
        <message>
            <source>subspace函数需要2个矩阵参数</source>
            <translation>subspace needs 2 matrix arguments</translation>
        </message>
        <message>
            <source>subspace函数的参数必须为矩阵</source>
            <translation>the arguments of subspace must be matrices</translation>
        </message>
        <message>
            <source>subspace函数的两个矩阵行数必须相同</source>
            <translation>the two matrices of subspace must have the same number of rows</translation>
        </message>
        <message>
            <source>警告: sqrtm结果含复数，存储值只保留实部</source>
            <translation>Warning: the sqrtm result is complex; only the real part is stored</translation>
        </message>
        <message>
            <source>警告: 矩阵奇异，可能不存在平方根</source>
            <translation>Warning: the matrix is singular; a square root may not exist</translation>
        </message>
        <message>
            <source>funm特征分解失败</source>
            <translation>funm: the eigendecomposition failed</translation>
        </message>
        <message>
            <source>funm特征向量计算失败</source>
            <translation>funm: computing the eigenvectors failed</translation>
        </message>
        <message>
            <source>funm函数句柄必须接受一个输入变量</source>
            <translation>The function handle of funm must take one input</translation>
        </message>
        <message>
            <source>funm暂仅支持具有实特征值的矩阵</source>
            <translation>funm supports only matrices with real eigenvalues</translation>
        </message>
        <message>
            <source>funm暂不支持需要复特征向量的情况</source>
            <translation>funm does not support matrices that need complex eigenvectors</translation>
        </message>
        <message>
            <source>funm计算失败：特征向量矩阵不可逆</source>
            <translation>funm failed: the eigenvector matrix is singular</translation>
        </message>
        <message>
            <source>funm计算结果包含显著的复数部分</source>
            <translation>The result of funm has a significant imaginary part</translation>
        </message>
        <message>
            <source>expm函数需要1个参数</source>
            <translation>expm needs 1 argument</translation>
        </message>
        <message>
            <source>expm函数需要矩阵参数</source>
            <translation>expm needs a matrix argument</translation>
        </message>
        <message>
            <source>expm函数需要方阵</source>
            <translation>expm needs a square matrix</translation>
        </message>
        <message>
            <source>logm函数需要1个参数</source>
            <translation>logm needs 1 argument</translation>
        </message>
        <message>
            <source>logm函数需要矩阵参数</source>
            <translation>logm needs a matrix argument</translation>
        </message>
        <message>
            <source>logm函数需要方阵</source>
            <translation>logm needs a square matrix</translation>
        </message>
        <message>
            <source>sqrtm函数需要1个参数</source>
            <translation>sqrtm needs 1 argument</translation>
        </message>
        <message>
            <source>sqrtm函数需要矩阵参数</source>
            <translation>sqrtm needs a matrix argument</translation>
        </message>
        <message>
            <source>sqrtm函数需要方阵</source>
            <translation>sqrtm needs a square matrix</translation>
        </message>
    </context>
    <context>
        <name>MatrixMarketFormat</name>
        <message>
            <source>Matrix Market line %1: %2</source>
            <translation>Matrix Market line %1: %2</translation>
        </message>
        <message>
            <source>Invalid size line in array format</source>
            <translation>Invalid size line in array format</translation>
        </message>
        <message>
            <source>Invalid size line in coordinate format</source>
            <translation>Invalid size line in coordinate format</translation>
        </message>
        <message>
            <source>A symmetric Matrix Market matrix must be square</source>
            <translation>A symmetric Matrix Market matrix must be square</translation>
        </message>
        <message>
            <source>Invalid Matrix Market header</source>
            <translation>Invalid Matrix Market header</translation>
        </message>
        <message>
            <source>Complex Matrix Market files are not supported</source>
            <translation>Complex Matrix Market files are not supported</translation>
        </message>
        <message>
            <source>Matrix Market array holds %1 values, its size line declares %2</source>
            <translation>Matrix Market array holds %1 values, its size line declares %2</translation>
        </message>
        <message>
            <source>not a number: %1</source>
            <translation>not a number: %1</translation>
        </message>
        <message>
            <source>more entries than the %1 declared</source>
            <translation>more entries than the %1 declared</translation>
        </message>
        <message>
            <source>malformed entry: %1</source>
            <translation>malformed entry: %1</translation>
        </message>
        <message>
            <source>entry (%1, %2) lies outside the %3 x %4 matrix</source>
            <translation>entry (%1, %2) lies outside the %3 x %4 matrix</translation>
        </message>
        <message>
            <source>a skew-symmetric matrix stores no diagonal</source>
            <translation>a skew-symmetric matrix stores no diagonal</translation>
        </message>
        <message>
            <source>Matrix Market file ends after %1 of %2 entries</source>
            <translation>Matrix Market file ends after %1 of %2 entries</translation>
        </message>
    </context>
    <context>
        <name>MatrixOperationCommand</name>
        <message>
            <source>Cannot parse matrix input: %1</source>
            <translation>Cannot parse matrix input: %1</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>Invalid arguments</translation>
        </message>
    </context>
    <context>
        <name>MatrixOptimizationCommand</name>
        <message>
            <source>线性规划</source>
            <translation>Linear programming</translation>
        </message>
        <message>
            <source>linprog(f, A, b [, Aeq] [, beq] [, lb] [, ub]) - 线性规划
示例: linprog([-1 -1], [1 2; -1 2], [2;1], [], [], [0;0])</source>
            <translation>linprog(f, A, b [, Aeq] [, beq] [, lb] [, ub]) - linear programming
Example: linprog([-1 -1], [1 2; -1 2], [2;1], [], [], [0;0])</translation>
        </message>
        <message>
            <source>带约束的线性最小二乘</source>
            <translation>Constrained linear least squares</translation>
        </message>
        <message>
            <source>lsqlin(C, d [, A, b] [, Aeq, beq] [, lb] [, ub]) - 线性最小二乘带约束
示例: lsqlin([1 2;3 4;5 6], [1;2;2], [], [], [], [], [0;0], [10;10])</source>
            <translation>lsqlin(C, d [, A, b] [, Aeq, beq] [, lb] [, ub]) - constrained linear least squares
Example: lsqlin([1 2;3 4;5 6], [1;2;2], [], [], [], [], [0;0], [10;10])</translation>
        </message>
        <message>
            <source>最小范数解</source>
            <translation>Minimum-norm solution</translation>
        </message>
        <message>
            <source>lsqminnorm(A, b) - 最小范数解
示例: lsqminnorm([1 0;0 0], [1;0])</source>
            <translation>lsqminnorm(A, b) - minimum-norm solution
Example: lsqminnorm([1 0;0 0], [1;0])</translation>
        </message>
        <message>
            <source>非负线性最小二乘</source>
            <translation>Non-negative linear least squares</translation>
        </message>
        <message>
            <source>lsqnonneg(A, b) - 非负最小二乘
示例: lsqnonneg([1 2;3 4], [1;1])</source>
            <translation>lsqnonneg(A, b) - non-negative least squares
Example: lsqnonneg([1 2;3 4], [1;1])</translation>
        </message>
        <message>
            <source>linprog 需要至少一个目标数组</source>
            <translation>linprog needs at least an objective array</translation>
        </message>
        <message>
            <source>目标函数解析失败: %1</source>
            <translation>Cannot parse the objective: %1</translation>
        </message>
        <message>
            <source>参数 %1 解析失败: %2</source>
            <translation>Cannot parse argument %1: %2</translation>
        </message>
        <message>
            <source>linprog 求解失败</source>
            <translation>linprog failed</translation>
        </message>
        <message>
            <source>最小目标值: %1</source>
            <translation>Minimum objective value: %1</translation>
        </message>
        <message>
            <source>警告: %1</source>
            <translation>Warning: %1</translation>
        </message>
        <message>
            <source>lsqlin 需要矩阵 C 和向量 d</source>
            <translation>lsqlin needs a matrix C and a vector d</translation>
        </message>
        <message>
            <source>%1 需要矩阵 A 和向量 b</source>
            <translation>%1 needs a matrix A and a vector b</translation>
        </message>
        <message>
            <source>参数解析失败: %1</source>
            <translation>Cannot parse the arguments: %1</translation>
        </message>
        <message>
            <source>%1 求解失败</source>
            <translation>%1 failed to solve</translation>
        </message>
        <message>
            <source>lsqlin 求解失败</source>
            <translation>lsqlin failed</translation>
        </message>
        <message>
            <source>残差范数: %1</source>
            <translation>Residual norm: %1</translation>
        </message>
    </context>
    <context>
        <name>MatrixTransformCommand</name>
        <message>
            <source>Cannot parse matrix input: %1</source>
            <translation>Cannot parse matrix input: %1</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>Invalid arguments</translation>
        </message>
        <message>
            <source>%1 failed: %2</source>
            <translation>%1 failed: %2</translation>
        </message>
        <message>
            <source>Second argument (k) must be an integer</source>
            <translation>Second argument (k) must be an integer</translation>
        </message>
    </context>
    <context>
        <name>MatrixTriplets</name>
        <message>
            <source>Invalid matrix size: %1 x %2</source>
            <translation>Invalid matrix size: %1 x %2</translation>
        </message>
        <message>
            <source>Matrix too large: %1 x %2</source>
            <translation>Matrix too large: %1 x %2</translation>
        </message>
        <message>
            <source>Entry (%1, %2) lies outside the %3 x %4 matrix</source>
            <translation>Entry (%1, %2) lies outside the %3 x %4 matrix</translation>
        </message>
        <message>
            <source>Refused: a %1 x %2 matrix with %3 stored entries would take %4 MB of memory as a dense matrix</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MedianFilterBuiltins</name>
        <message>
            <source>%1 出错: %2</source>
            <translation>Error in %1: %2</translation>
        </message>
        <message>
            <source>需要1到4个参数和可选的 'omitnan'、'truncate' 选项</source>
            <translation>Expects 1 to 4 arguments and the options 'omitnan' and 'truncate'</translation>
        </message>
        <message>
            <source>不支持的选项</source>
            <translation>Unsupported option</translation>
        </message>
        <message>
            <source>数据必须是数值</source>
            <translation>The data must be numeric</translation>
        </message>
        <message>
            <source>窗口长度必须为正</source>
            <translation>The window length must be positive</translation>
        </message>
        <message>
            <source>维度参数必须是1或2</source>
            <translation>The dimension must be 1 or 2</translation>
        </message>
        <message>
            <source>计算错误: %1</source>
            <translation>Computation failed: %1</translation>
        </message>
    </context>
    <context>
        <name>MembershipBuiltins</name>
        <message>
            <source>ismember函数需要2个参数: ismember(A, B)</source>
            <translation>ismember needs 2 arguments: ismember(A, B)</translation>
        </message>
        <message>
            <source>ismember参数解析失败</source>
            <translation>Cannot parse the arguments of ismember</translation>
        </message>
        <message>
            <source>ismember第一个参数必须是数值</source>
            <translation>The first argument of ismember must be numeric</translation>
        </message>
        <message>
            <source>ismember第二个参数必须是数值</source>
            <translation>The second argument of ismember must be numeric</translation>
        </message>
        <message>
            <source>ismembertol函数需要2或3个参数: ismembertol(A, B, tol)</source>
            <translation>ismembertol needs 2 or 3 arguments: ismembertol(A, B, tol)</translation>
        </message>
        <message>
            <source>容差必须是非负数</source>
            <translation>The tolerance must not be negative</translation>
        </message>
        <message>
            <source>ismembertol第一个参数必须是数值</source>
            <translation>The first argument of ismembertol must be numeric</translation>
        </message>
        <message>
            <source>ismembertol第二个参数必须是数值</source>
            <translation>The second argument of ismembertol must be numeric</translation>
        </message>
    </context>
    <context>
        <name>MissingDataBuiltins</name>
        <message>
            <source>ismissing函数需要1个参数</source>
            <translation>ismissing needs 1 argument</translation>
        </message>
        <message>
            <source>ismissing输入必须是数值或矩阵</source>
            <translation>The input of ismissing must be numeric or a matrix</translation>
        </message>
        <message>
            <source>rmmissing函数需要1或2个参数</source>
            <translation>rmmissing needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>rmmissing输入必须是数值或矩阵</source>
            <translation>The input of rmmissing must be numeric or a matrix</translation>
        </message>
        <message>
            <source>rmmissing维度参数必须是数值或rows/columns</source>
            <translation>The dimension argument of rmmissing must be numeric or rows/columns</translation>
        </message>
        <message>
            <source>rmmissing维度参数必须是1或2</source>
            <translation>The dimension argument of rmmissing must be 1 or 2</translation>
        </message>
        <message>
            <source>fillmissing函数需要1到4个参数</source>
            <translation>fillmissing needs 1 to 4 arguments</translation>
        </message>
        <message>
            <source>fillmissing输入必须是数值或矩阵</source>
            <translation>The input of fillmissing must be numeric or a matrix</translation>
        </message>
        <message>
            <source>fillmissing常数参数必须是数值</source>
            <translation>The constant argument of fillmissing must be numeric</translation>
        </message>
        <message>
            <source>fillmissing常数填充值缺失</source>
            <translation>fillmissing: the constant fill value is missing</translation>
        </message>
        <message>
            <source>fillmissing维度参数必须是1或2</source>
            <translation>The dimension argument of fillmissing must be 1 or 2</translation>
        </message>
        <message>
            <source>fillmissing收到无法识别的额外参数</source>
            <translation>fillmissing got an extra argument it does not recognise</translation>
        </message>
    </context>
    <context>
        <name>MkdirCommand</name>
        <message>
            <source>创建目录</source>
            <translation>Create a folder</translation>
        </message>
        <message>
            <source>用法: mkdir('dirname') 或 mkdir('parentdir', 'dirname')
  创建新目录
  dirname: 目录名称或路径
  parentdir: 父目录路径（可选）
  示例: mkdir('results')
        mkdir('data', 'experiment1')</source>
            <translation>Usage: mkdir('dirname') or mkdir('parentdir', 'dirname')
  Create a new folder
  dirname: folder name or path
  parentdir: parent folder path (optional)
  Example: mkdir('results')
        mkdir('data', 'experiment1')</translation>
        </message>
        <message>
            <source>无法创建目录: %1</source>
            <translation>Cannot create the folder: %1</translation>
        </message>
        <message>
            <source>目录已创建: %1</source>
            <translation>Folder created: %1</translation>
        </message>
        <message>
            <source>Warning: Directory already exists.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MldivideCommand</name>
        <message>
            <source>矩阵左除法（求解线性方程组）</source>
            <translation>Matrix left division (solve a linear system)</translation>
        </message>
        <message>
            <source>错误: 矩阵维度不兼容 - A有%1行，b有%2行</source>
            <translation>Error: matrix dimensions do not agree - A has %1 rows, b has %2 rows</translation>
        </message>
        <message>
            <source>求解失败: %1</source>
            <translation>Solve failed: %1</translation>
        </message>
        <message>
            <source>使用LU分解求解:</source>
            <translation>Solved with the LU decomposition:</translation>
        </message>
        <message>
            <source>超定系统 - 使用最小二乘解:</source>
            <translation>Overdetermined system - least-squares solution:</translation>
        </message>
        <message>
            <source>欠定系统 - 使用最小范数解:</source>
            <translation>Underdetermined system - minimum-norm solution:</translation>
        </message>
        <message>
            <source>残差范数: %1</source>
            <translation>Residual norm: %1</translation>
        </message>
        <message>
            <source>错误: %1</source>
            <translation>Error: %1</translation>
        </message>
        <message>
            <source>用法: mldivide(A,b) - 求解线性方程组 Ax = b
示例: mldivide [3 2 1; 1 4 2; 2 1 3] [10; 12; 8]
      等价于 A \ b</source>
            <translation>Usage: mldivide(A,b) - solve the linear system Ax = b
Example: mldivide [3 2 1; 1 4 2; 2 1 3] [10; 12; 8]
      the same as A \ b</translation>
        </message>
    </context>
    <context>
        <name>MovingWindowBuiltins</name>
        <message>
            <source>%1函数需要2或3个参数: %1(A, window[, dim])</source>
            <translation>%1 needs 2 or 3 arguments: %1(A, window[, dim])</translation>
        </message>
        <message>
            <source>%1输入必须是数值或矩阵</source>
            <translation>The input of %1 must be numeric or a matrix</translation>
        </message>
        <message>
            <source>%1窗口参数必须是数值</source>
            <translation>The window argument of %1 must be numeric</translation>
        </message>
        <message>
            <source>%1维度参数必须是1或2</source>
            <translation>The dimension argument of %1 must be 1 or 2</translation>
        </message>
        <message>
            <source>smoothdata函数需要1到3个参数</source>
            <translation>smoothdata needs 1 to 3 arguments</translation>
        </message>
        <message>
            <source>smoothdata输入必须是数值或矩阵</source>
            <translation>The input of smoothdata must be numeric or a matrix</translation>
        </message>
        <message>
            <source>smoothdata的第二个参数必须是方法名称或窗口大小</source>
            <translation>The second argument of smoothdata must be a method name or a window size</translation>
        </message>
        <message>
            <source>smoothdata窗口参数必须是数值</source>
            <translation>The window argument of smoothdata must be numeric</translation>
        </message>
        <message>
            <source>smooth函数需要1-3个参数</source>
            <translation>smooth needs 1-3 arguments</translation>
        </message>
        <message>
            <source>数据必须是向量</source>
            <translation>The data must be a vector</translation>
        </message>
        <message>
            <source>窗口大小必须是正整数</source>
            <translation>The window size must be a positive integer</translation>
        </message>
        <message>
            <source>smooth不支持的方法: %1</source>
            <translation>Method not supported by smooth: %1</translation>
        </message>
        <message>
            <source>smooth计算错误: %1</source>
            <translation>smooth error: %1</translation>
        </message>
    </context>
    <context>
        <name>MovingWindowCommand</name>
        <message>
            <source>参数错误</source>
            <translation>Argument error</translation>
        </message>
        <message>
            <source>%1 执行失败: %2</source>
            <translation>%1 failed: %2</translation>
        </message>
        <message>
            <source>窗口大小必须为正整数</source>
            <translation>The window size must be a positive integer</translation>
        </message>
        <message>
            <source>窗口大小必须为非负整数</source>
            <translation>The window size must be a non-negative integer</translation>
        </message>
        <message>
            <source>窗口大小必须是标量或包含两个元素的向量</source>
            <translation>The window size must be a scalar or a two-element vector</translation>
        </message>
        <message>
            <source>维度参数必须为1或2</source>
            <translation>The dimension argument must be 1 or 2</translation>
        </message>
    </context>
    <context>
        <name>MrdivideCommand</name>
        <message>
            <source>Matrix right division (/)</source>
            <translation>Matrix right division (/)</translation>
        </message>
        <message>
            <source>Usage: mrdivide(A, B) or A / B - Matrix right division (A * inv(B))</source>
            <translation>Usage: mrdivide(A, B) or A / B - Matrix right division (A * inv(B))</translation>
        </message>
        <message>
            <source>Second matrix must be square for right division</source>
            <translation>Second matrix must be square for right division</translation>
        </message>
        <message>
            <source>Second matrix is singular, cannot perform right division</source>
            <translation>Second matrix is singular, cannot perform right division</translation>
        </message>
    </context>
    <context>
        <name>NVRCodeEditor</name>
        <message>
            <source>Run Current File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Run Selected Code</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NVRCodeEditorDebug</name>
        <message>
            <source>Toggle Breakpoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Conditional Breakpoint...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Run to Cursor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Set Next Statement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove Breakpoint</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NVRCommandHistoryWidget</name>
        <message>
            <source>Search:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Filter commands...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Command</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Status</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Double-click to execute command</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import history from text file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export history to text file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear all command history</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Completed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Running...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Command History</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Command History (%1 commands)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Command History (%1/%2 commands)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear History</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No history to clear.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure you want to clear all command history?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The backup file could not be written to %1.
Clear the history without a backup?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export History</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No commands to export.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Command History</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Text Files (*.txt);;All Files (*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Successfully exported %1 commands to %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to export history to file.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import Command History</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import History</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do you want to append to existing history or replace it?

Yes = Append to existing history
No = Replace existing history
Cancel = Cancel import</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Successfully imported commands.
Total history: %1 commands</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to import history from file.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Imported</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NVRCommandLineParser</name>
        <message>
            <source>参数 --log-level 需要一个值 (debug|info|warning|error)</source>
            <translation>Option --log-level needs a value (debug|info|warning|error)</translation>
        </message>
        <message>
            <source>参数 --config 需要配置文件路径</source>
            <translation>Option --config needs a configuration file path</translation>
        </message>
        <message>
            <source>未知参数: %1</source>
            <translation>Unknown option: %1</translation>
        </message>
        <message>
            <source>--headless 和 --test-mode 不能同时使用</source>
            <translation>--headless and --test-mode cannot be used together</translation>
        </message>
        <message>
            <source>无效的日志级别。支持: debug, info, warning, error</source>
            <translation>Invalid log level. Supported: debug, info, warning, error</translation>
        </message>
        <message>
            <source>用法: Nuvrel [选项] [文件]</source>
            <translation>Usage: Nuvrel [options] [file]</translation>
        </message>
        <message>
            <source>选项:</source>
            <translation>Options:</translation>
        </message>
        <message>
            <source>  --headless          无界面模式运行</source>
            <translation>  --headless          run without a window</translation>
        </message>
        <message>
            <source>  --test-mode         测试模式运行</source>
            <translation>  --test-mode         run in test mode</translation>
        </message>
        <message>
            <source>  --no-gui            同 --headless</source>
            <translation>  --no-gui            same as --headless</translation>
        </message>
        <message>
            <source>  --debug             启用调试输出</source>
            <translation>  --debug             turn debug output on</translation>
        </message>
        <message>
            <source>  --verbose, -v       详细输出模式</source>
            <translation>  --verbose, -v       verbose output</translation>
        </message>
        <message>
            <source>  --log-level LEVEL   设置日志级别 (debug|info|warning|error)</source>
            <translation>  --log-level LEVEL   set the log level (debug|info|warning|error)</translation>
        </message>
        <message>
            <source>  --config FILE       指定配置文件</source>
            <translation>  --config FILE       use a configuration file</translation>
        </message>
        <message>
            <source>  --help, -h          显示此帮助信息</source>
            <translation>  --help, -h          show this help</translation>
        </message>
        <message>
            <source>  --version           显示版本信息</source>
            <translation>  --version           show version information</translation>
        </message>
        <message>
            <source>示例:</source>
            <translation>Examples:</translation>
        </message>
        <message>
            <source>  Nuvrel                    # 启动GUI模式</source>
            <translation>  Nuvrel                    # start with the window</translation>
        </message>
        <message>
            <source>  Nuvrel --headless         # 启动无界面模式</source>
            <translation>  Nuvrel --headless         # start without a window</translation>
        </message>
        <message>
            <source>  Nuvrel --test-mode        # 启动测试模式</source>
            <translation>  Nuvrel --test-mode        # start in test mode</translation>
        </message>
        <message>
            <source>  Nuvrel --debug --verbose  # 启用调试和详细输出</source>
            <translation>  Nuvrel --debug --verbose  # debug and verbose output</translation>
        </message>
    </context>
    <context>
        <name>NVRConsoleInterface</name>
        <message>
            <source>显示可用命令列表</source>
            <translation>Show the available commands</translation>
        </message>
        <message>
            <source>显示版本信息</source>
            <translation>Show version information</translation>
        </message>
        <message>
            <source>再见！</source>
            <translation>Goodbye!</translation>
        </message>
        <message>
            <source>退出程序</source>
            <translation>Exit the program</translation>
        </message>
        <message>
            <source>清空屏幕</source>
            <translation>Clear the screen</translation>
        </message>
        <message>
            <source>输出文本</source>
            <translation>Print text</translation>
        </message>
        <message>
            <source>运行基本测试</source>
            <translation>Run the basic self-test</translation>
        </message>
        <message>
            <source>执行基本测试...</source>
            <translation>Running the basic self-test...</translation>
        </message>
        <message>
            <source>✓ 控制台接口正常工作</source>
            <translation>✓ The console interface works</translation>
        </message>
        <message>
            <source>✓ 命令解析功能正常</source>
            <translation>✓ Command parsing works</translation>
        </message>
        <message>
            <source>✓ 输出系统正常</source>
            <translation>✓ Output works</translation>
        </message>
        <message>
            <source>测试完成。</source>
            <translation>Test finished.</translation>
        </message>
        <message>
            <source>可用命令：</source>
            <translation>Available commands:</translation>
        </message>
        <message>
            <source>未知命令: %1</source>
            <translation>Unknown command: %1</translation>
        </message>
        <message>
            <source>命令执行错误: %1</source>
            <translation>Command failed: %1</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>Unknown error</translation>
        </message>
        <message>
            <source> - 控制台模式</source>
            <translation> - console mode</translation>
        </message>
        <message>
            <source>输入 'help' 查看可用命令，输入 'exit' 退出程序。</source>
            <translation>Type 'help' for the available commands, 'exit' to quit.</translation>
        </message>
    </context>
    <context>
        <name>NVRConsoleWidget</name>
        <message>
            <source>Enter command or expression (e.g.: a=5, plot([1,2,3]), help) - Use ↑↓ to navigate history</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A command is still running; press Ctrl+C to interrupt it first.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nuvrel 命令窗口帮助</source>
            <translation>Nuvrel command window help</translation>
        </message>
        <message>
            <source>Nuvrel Console v1.0.0
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>欢迎使用 Nuvrel 数值计算环境
</source>
            <translation>Welcome to the Nuvrel numerical computing environment
</translation>
        </message>
        <message>
            <source>💡 Quick Start:
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>   • Variable assignment: a = 5, x = [1,2,3]
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>   • Arithmetic operations: a + 3, x * 2
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>   • Plotting commands: plot([1,2,3,4], [1,4,2,3])
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>   • Matrix operations: eye(3), zeros(2,3)
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>   • Solve equation: A=rand(3), b=rand(3,1), A\b 
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>   • View help: help
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>无法获取主窗口对象</source>
            <translation>Cannot find the main window</translation>
        </message>
        <message>
            <source>无法调用Python执行方法</source>
            <translation>Cannot call the Python executor</translation>
        </message>
        <message>
            <source>Python代码执行失败: %1</source>
            <translation>Python code failed: %1</translation>
        </message>
        <message>
            <source>Python代码执行时发生未知错误</source>
            <translation>An unknown error occurred while running Python code</translation>
        </message>
        <message>
            <source>命令已中断</source>
            <translation>Command interrupted</translation>
        </message>
        <message>
            <source>💡 基本语法:</source>
            <translation>💡 Basic syntax:</translation>
        </message>
        <message>
            <source>   • 变量赋值: a = 5, x = [1,2,3]</source>
            <translation>   • Assignment: a = 5, x = [1,2,3]</translation>
        </message>
        <message>
            <source>   • 函数调用: y = sin(x), z = eig(A)</source>
            <translation>   • Function calls: y = sin(x), z = eig(A)</translation>
        </message>
        <message>
            <source>   • 多返回值: [U,S,V] = svd(A)</source>
            <translation>   • Multiple outputs: [U,S,V] = svd(A)</translation>
        </message>
        <message>
            <source>   • 矩阵创建: A = [1,2;3,4], B = zeros(3,3)</source>
            <translation>   • Creating matrices: A = [1,2;3,4], B = zeros(3,3)</translation>
        </message>
        <message>
            <source>   • 算术运算: c = a + b, D = A * B</source>
            <translation>   • Arithmetic: c = a + b, D = A * B</translation>
        </message>
        <message>
            <source>🔧 支持的函数类别:</source>
            <translation>🔧 Function families:</translation>
        </message>
        <message>
            <source>   • 线性代数: eig, svd, qr, lu, det, inv, pinv, rank</source>
            <translation>   • Linear algebra: eig, svd, qr, lu, det, inv, pinv, rank</translation>
        </message>
        <message>
            <source>   • 统计分析: mean, std, var, median, min, max, sum</source>
            <translation>   • Statistics: mean, std, var, median, min, max, sum</translation>
        </message>
        <message>
            <source>   • 信号处理: fft, ifft, conv, filter, butter, welch</source>
            <translation>   • Signal processing: fft, ifft, conv, filter, butter, welch</translation>
        </message>
        <message>
            <source>   • 优化求解: minimize, fsolve, curvefit, linprog</source>
            <translation>   • Optimisation: minimize, fsolve, curvefit, linprog</translation>
        </message>
        <message>
            <source>   • 数值积分: quad, trapz, ode45, dblquad</source>
            <translation>   • Integration: quad, trapz, ode45, dblquad</translation>
        </message>
        <message>
            <source>   • 插值拟合: interp1, interp2, spline, griddata</source>
            <translation>   • Interpolation and fitting: interp1, interp2, spline, griddata</translation>
        </message>
        <message>
            <source>📋 示例:</source>
            <translation>📋 Examples:</translation>
        </message>
        <message>
            <source>   A = [1,2;3,4]              % 创建2x2矩阵</source>
            <translation>   A = [1,2;3,4]              % create a 2x2 matrix</translation>
        </message>
        <message>
            <source>   [U,S,V] = svd(A)           % 奇异值分解</source>
            <translation>   [U,S,V] = svd(A)           % singular value decomposition</translation>
        </message>
        <message>
            <source>   b = A * [1;2]              % 矩阵乘法</source>
            <translation>   b = A * [1;2]              % matrix product</translation>
        </message>
        <message>
            <source>   x = linspace(0,2*pi,100)   % 创建向量</source>
            <translation>   x = linspace(0,2*pi,100)   % create a vector</translation>
        </message>
        <message>
            <source>   y = sin(x)                 % 函数计算</source>
            <translation>   y = sin(x)                 % evaluate a function</translation>
        </message>
        <message>
            <source>⚡ 内置命令:</source>
            <translation>⚡ Built-in commands:</translation>
        </message>
        <message>
            <source>   help, ?     - 显示此帮助</source>
            <translation>   help, ?     - show this help</translation>
        </message>
        <message>
            <source>   clear, cls  - 清空控制台</source>
            <translation>   clear, cls  - clear the console</translation>
        </message>
        <message>
            <source>   version     - 版本信息</source>
            <translation>   version     - version information</translation>
        </message>
        <message>
            <source>   exit, quit  - 退出程序</source>
            <translation>   exit, quit  - exit the program</translation>
        </message>
    </context>
    <context>
        <name>NVRDebugManager</name>
        <message>
            <source>Debug</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Debugging is already in progress</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please open a Python file first</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Set next statement feature is not implemented yet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File does not exist: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Debugging dynamic code - line %1 [%2]</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Debugged file does not exist: %1 (line %2)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NVRDebugPanel</name>
        <message>
            <source>Start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Continue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove Breakpoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Go to Source</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>breakpoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>step</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Debugger not started</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Starting the debugger...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Running...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Paused - %1:%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Paused</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Debugging ended</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Debugger state unknown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Paused: %1 (line %2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change variable value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New value of %1:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Function: %1
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File: %1
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Line: %1
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Full path: %1

</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Local variables:
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disable Breakpoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enable Breakpoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error: %1
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Result: %1 (%2)
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Errors (!)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NVRDebugger</name>
        <message>
            <source>Invalid assignment: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid breakpoint: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usage: %1</source>
            <translation type="unfinished">Usage: %1</translation>
        </message>
        <message>
            <source>Script file does not exist: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The debugger failed to start: </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Debugger: %1 must not contain line breaks</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>expression</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>variable value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The debugger process crashed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The debugger failed to start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The debugger did not answer in time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Debugger error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>breakpoint path</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>breakpoint condition</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NVRErrorHandler</name>
        <message>
            <source>Fatal Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A fatal error occurred: %1

The application will now exit.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NVRExpressionEvaluator</name>
        <message>
            <source>Unknown function: %1</source>
            <translation>Unknown function: %1</translation>
        </message>
        <message>
            <source>Cannot parse expression: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Parse error: '%1' must begin a statement: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Operands must be numeric types</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot convert matrix operand</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot convert left operand to matrix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot convert right operand to matrix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot convert operand to matrix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ANTLR evaluator not initialized</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Execution interrupted by user</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Expression is nested too deeply (limit %1 levels)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Out of memory</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Empty expression</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid multi-output assignment syntax. Use: [var1,var2,...] = func(...)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid variable name: %1
Variable names must start with a letter or underscore, followed by letters, numbers, or underscores.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ANTLR evaluator not available</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Function does not support multiple outputs. Expected %1 outputs.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Function returned %1 outputs, but %2 were requested</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Out of memory in %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 function requires at least 1 parameter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown operator: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No valid statements found</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error in statement %1: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>For-loop range is empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>For-loop range contains unsupported values: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot evaluate for-loop range: %1</source>
            <translation>Cannot evaluate for-loop range: %1</translation>
        </message>
        <message>
            <source>Error in for-loop iteration %1: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot parse arithmetic expression: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid logical expression</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Range bounds must be numeric: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Range has too many elements: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Too many input arguments for %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot store %1 in text: character codes are whole numbers from 0 to 65535</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Undefined function or variable '%1'</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A null assignment can have only one non-colon index.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Too many output arguments: %1 gives no value</source>
            <translation type="unfinished">Too many output arguments: %1 gives no value</translation>
        </message>
        <message>
            <source>Invalid character '%1': names are ASCII letters, digits and underscores</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>结构体字段不存在: %1.%2</source>
            <translation>Structure field does not exist: %1.%2</translation>
        </message>
    </context>
    <context>
        <name>NVRExpressionEvaluatorArguments</name>
        <message>
            <source>参数解析失败: %1</source>
            <translation>Cannot parse the argument: %1</translation>
        </message>
        <message>
            <source>参数必须是数值标量</source>
            <translation>The argument must be a numeric scalar</translation>
        </message>
        <message>
            <source>参数必须是数值向量</source>
            <translation>The argument must be a numeric vector</translation>
        </message>
        <message>
            <source>输入信号为空</source>
            <translation>The input signal is empty</translation>
        </message>
        <message>
            <source>参数%1解析失败</source>
            <translation>Cannot parse argument %1</translation>
        </message>
    </context>
    <context>
        <name>NVRFindReplaceDialog</name>
        <message>
            <source>Find and Replace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Find what:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enter text to find...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Match case</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Match whole word</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Use regular expression</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Find Next</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Find Previous</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Find All</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Find</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Replace with:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enter replacement text...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Replace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Replace All</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No active editor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid regular expression: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot find '%1'</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>Found %n occurrence(s)</source>
            <translation type="unfinished">
                <numerusform />
                <numerusform />
            </translation>
        </message>
        <message numerus="yes">
            <source>Replaced %n occurrence(s)</source>
            <translation type="unfinished">
                <numerusform />
                <numerusform />
            </translation>
        </message>
    </context>
    <context>
        <name>NVRImportMatrixDialog</name>
        <message>
            <source>Import Matrix File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File Selection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select a matrix file...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Browse...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import Options</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enter variable name (e.g., A, myMatrix)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto-detect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>--- Text Formats ---</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix Market (.mtx)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Coordinate Format (.coo)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compressed Sparse Row (.csr)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>--- Binary Formats ---</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NQM Binary (.nqm)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NumPy Binary (.npy)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Variable Name:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File Format:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preview</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File preview will appear here...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preview File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dimensions: %1 x %2
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Non-zeros: %1
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sparsity: %1%
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select Matrix File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All Matrix Files (*.mtx *.coo *.csr *.nqm *.npy);;Text Formats (*.mtx *.coo *.csr);;Binary Formats (*.nqm *.npy);;All Files (*.*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>⚠ File not found</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File: %1 KB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>⚠ Invalid variable name (must start with letter, contain only letters, digits, underscore)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select a valid file first.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error: Cannot open file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to load matrix file.
Please check the file format.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import Successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix imported successfully to variable '%1'
Dimensions: %2 x %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This is no NumPy file (the file does not start with the NumPy mark).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NumPy array (format %1.%2)
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shape: (%1)
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Element type: %1
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>float64 (%1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Order: %1
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>column-major (Fortran)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>row-major (C)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The values cannot be imported: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>First values: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix Information</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NVRMainWindow</name>
        <message>
            <source>Nuvrel - Numerical Studio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unsaved Changes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" has unsaved changes. Save them before closing?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>About Nuvrel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;h2&gt;Nuvrel v1.0.0&lt;/h2&gt;&lt;p&gt;An advanced scientific computing platform built with:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %1 for native UI performance&lt;/li&gt;&lt;li&gt;%2 for scripting&lt;/li&gt;&lt;li&gt;Eigen %3 for high-performance linear algebra&lt;/li&gt;&lt;li&gt;A process bridge that binds Python to the program&lt;/li&gt;&lt;/ul&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Some files have unsaved changes that will be lost.
Are you sure you want to exit Nuvrel?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure you want to exit Nuvrel?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Exit Nuvrel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome</source>
            <translation type="unfinished" />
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
            <translation>&lt;h1&gt;Welcome to Nuvrel!&lt;/h1&gt;&lt;h2&gt;Quick start:&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;Ctrl+N - new file&lt;/li&gt;&lt;li&gt;Ctrl+O - open file&lt;/li&gt;&lt;li&gt;Ctrl+F5 - run the current file&lt;/li&gt;&lt;li&gt;F9 - run the selected code&lt;/li&gt;&lt;/ul&gt;&lt;h2&gt;Common MATLAB commands:&lt;/h2&gt;&lt;h3&gt;📊 Basics:&lt;/h3&gt;&lt;pre&gt;a = 5                  % assign a scalar
x = [1,2,3]            % make a vector
A = [1,2;3,4]          % make a matrix
a + 3, x * 2           % arithmetic&lt;/pre&gt;&lt;h3&gt;🔢 Matrices:&lt;/h3&gt;&lt;pre&gt;eye(3)                 % identity matrix
zeros(2,3)             % matrix of zeros
ones(3,2)              % matrix of ones
rand(3)                % random matrix
A'                     % transpose
inv(A)                 % inverse
det(A)                 % determinant&lt;/pre&gt;&lt;h3&gt;⚡ Linear systems:&lt;/h3&gt;&lt;pre&gt;A \ b                  % solve A*x = b
A / b                  % solve x*A = b&lt;/pre&gt;&lt;h3&gt;📈 Plots:&lt;/h3&gt;&lt;pre&gt;plot(x, y)             % line plot
scatter(x, y)          % scatter plot
bar(y)                 % bar chart
hist(y)                % histogram
title('Title')
xlabel('x')
ylabel('y')&lt;/pre&gt;&lt;h3&gt;🧮 Mathematical functions:&lt;/h3&gt;&lt;pre&gt;sin, cos, tan          % trigonometric functions
exp, log, sqrt         % exponentials and roots
sum, mean, std         % statistics
min, max               % smallest / largest value
fft, ifft              % Fourier transform&lt;/pre&gt;&lt;h3&gt;🕸️ Sparse matrices:&lt;/h3&gt;&lt;pre&gt;S = sparse(A)          % convert to a sparse matrix
S = speye(n)           % sparse identity matrix
S = sprand(m,n,d)      % sparse random matrix
n = nnz(S)             % number of nonzero elements
A = full(S)            % convert to a full matrix&lt;/pre&gt;&lt;h3&gt;❓ Help:&lt;/h3&gt;&lt;pre&gt;help                   % list all commands
help &amp;lt;name&amp;gt;            % help on one function
clc                    % clear the command window
clear                  % clear all variables&lt;/pre&gt;&lt;h3&gt;Example script:&lt;/h3&gt;&lt;pre&gt;% Make and plot a sine wave
x = linspace(0, 2*pi, 100);
y = sin(x);
plot(x, y);
title('Sine wave');
xlabel('x');
ylabel('sin(x)');&lt;/pre&gt;&lt;p&gt;&lt;i&gt;Type 'help' in the command window for more.&lt;/i&gt;&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>NVRMatplotlibWidget</name>
        <message>
            <source>Waiting for matplotlib graphics...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>🔄 Refresh</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Refresh graphics display</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>💾 Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save graphics to file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>🔍+ Zoom In</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Zoom in graphics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>🔍- Zoom Out</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Zoom out graphics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>🎯 Reset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reset zoom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>🗑️ Clear</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear current graphics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>💾 Save Plot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>📋 Copy to Clipboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>🎯 Reset Zoom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>🗑️ Clear Plot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to load graphics file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save Graphics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No graphics to save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save matplotlib graphics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PNG Image (*.png);;JPEG Image (*.jpg);;All Files (*.*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save Failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to save graphics to: </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy Graphics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No graphics to copy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Graphics copied to clipboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PNG Image (*.png)</source>
            <translation>PNG Image (*.png)</translation>
        </message>
        <message>
            <source>JPEG Image (*.jpg)</source>
            <translation>JPEG Image (*.jpg)</translation>
        </message>
        <message>
            <source>All Files (*.*)</source>
            <translation>All Files (*.*)</translation>
        </message>
        <message>
            <source>Save Figure</source>
            <translation>Save Figure</translation>
        </message>
    </context>
    <context>
        <name>NVRPackageManagerDialog</name>
        <message>
            <source>Python Package Manager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Refreshing...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Refresh</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please enter a package name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>未找到已安装的包，请检查Python环境</source>
            <translation>No installed packages found; please check the Python environment</translation>
        </message>
        <message>
            <source>详细视图</source>
            <translation>Detailed view</translation>
        </message>
        <message>
            <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;&lt;b&gt;版本:&lt;/b&gt; %2&lt;/p&gt;&lt;p&gt;&lt;b&gt;描述:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;状态:&lt;/b&gt; 已安装&lt;/p&gt;</source>
            <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Version:&lt;/b&gt; %2&lt;/p&gt;&lt;p&gt;&lt;b&gt;Description:&lt;/b&gt; %3&lt;/p&gt;&lt;p&gt;&lt;b&gt;Status:&lt;/b&gt; installed&lt;/p&gt;</translation>
        </message>
        <message>
            <source>安装进行中</source>
            <translation>Installation in progress</translation>
        </message>
        <message>
            <source>包 %1 正在安装，请等待它结束。</source>
            <translation>Package %1 is being installed; please wait until it ends.</translation>
        </message>
        <message>
            <source>包已存在</source>
            <translation>Package already installed</translation>
        </message>
        <message>
            <source>包 %1 已经安装。是否要重新安装或升级？</source>
            <translation>Package %1 is already installed. Reinstall or upgrade it?</translation>
        </message>
        <message>
            <source>
✅ 安装完成！</source>
            <translation>
✅ Installation finished!</translation>
        </message>
        <message>
            <source>安装成功</source>
            <translation>Installed</translation>
        </message>
        <message>
            <source>包 %1 安装成功！</source>
            <translation>Package %1 was installed!</translation>
        </message>
        <message>
            <source>
❌ 安装失败！</source>
            <translation>
❌ Installation failed!</translation>
        </message>
        <message>
            <source>安装失败</source>
            <translation>Installation failed</translation>
        </message>
        <message>
            <source>包 %1 安装失败，请查看日志了解详情。</source>
            <translation>Package %1 could not be installed; see the log for details.</translation>
        </message>
        <message>
            <source>确认卸载</source>
            <translation>Confirm uninstall</translation>
        </message>
        <message>
            <source>确定要卸载包 %1 吗？

注意：这可能会影响依赖此包的其他包。</source>
            <translation>Uninstall package %1?

Note: this may affect other packages that depend on it.</translation>
        </message>
        <message>
            <source>功能开发中</source>
            <translation>Not available yet</translation>
        </message>
        <message>
            <source>卸载包 %1 的功能正在开发中。

您可以使用命令行：pip uninstall %1</source>
            <translation>Uninstalling package %1 is not available yet.

You can use the command line: pip uninstall %1</translation>
        </message>
        <message>
            <source>升级包 %1 的功能正在开发中。

您可以使用命令行：pip install --upgrade %1</source>
            <translation>Upgrading package %1 is not available yet.

You can use the command line: pip install --upgrade %1</translation>
        </message>
        <message>
            <source>正在检查Python环境...
</source>
            <translation>Checking the Python environment...
</translation>
        </message>
        <message>
            <source>❌ 错误：未找到Nuvrel使用的Python环境</source>
            <translation>❌ Error: the Python environment used by Nuvrel was not found</translation>
        </message>
        <message>
            <source>📁 期望位置：</source>
            <translation>📁 Expected at:</translation>
        </message>
        <message>
            <source>
💡 请在设置中指定Python解释器，或设置环境变量 NUVREL_PYTHON</source>
            <translation>
💡 Choose a Python interpreter in the settings, or set the environment variable NUVREL_PYTHON</translation>
        </message>
        <message>
            <source>📍 路径: </source>
            <translation>📍 Path: </translation>
        </message>
        <message>
            <source>❌ pip 不可用: </source>
            <translation>❌ pip is not available: </translation>
        </message>
        <message>
            <source>📊 已安装包数量: %1</source>
            <translation>📊 Installed packages: %1</translation>
        </message>
        <message>
            <source>
🏠 Nuvrel Python环境: </source>
            <translation>
🏠 Nuvrel Python environment: </translation>
        </message>
        <message>
            <source>
✅ 环境检查完成</source>
            <translation>
✅ Environment check finished</translation>
        </message>
        <message>
            <source>&lt;h3&gt;包管理器使用指南&lt;/h3&gt;&lt;h4&gt;已安装的包&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;查看包:&lt;/b&gt; 在左侧列表选择包名查看详细信息&lt;/li&gt;&lt;li&gt;&lt;b&gt;搜索包:&lt;/b&gt; 使用搜索框过滤包列表&lt;/li&gt;&lt;li&gt;&lt;b&gt;分类查看:&lt;/b&gt; 按分类筛选显示的包&lt;/li&gt;&lt;li&gt;&lt;b&gt;升级包:&lt;/b&gt; 选择包后点击升级按钮&lt;/li&gt;&lt;li&gt;&lt;b&gt;卸载包:&lt;/b&gt; 选择包后点击卸载按钮(谨慎操作)&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;安装新包&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;手动安装:&lt;/b&gt; 输入包名和版本号(可选)后点击安装&lt;/li&gt;&lt;li&gt;&lt;b&gt;推荐包:&lt;/b&gt; 双击推荐列表中的包名快速安装&lt;/li&gt;&lt;li&gt;&lt;b&gt;安装日志:&lt;/b&gt; 查看安装过程的详细输出&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;常用科学计算包&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;numpy:&lt;/b&gt; 数值计算基础库&lt;/li&gt;&lt;li&gt;&lt;b&gt;matplotlib:&lt;/b&gt; 数据可视化和绘图&lt;/li&gt;&lt;li&gt;&lt;b&gt;pandas:&lt;/b&gt; 数据分析和处理&lt;/li&gt;&lt;li&gt;&lt;b&gt;scipy:&lt;/b&gt; 科学计算和统计&lt;/li&gt;&lt;li&gt;&lt;b&gt;sympy:&lt;/b&gt; 符号数学计算&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;提示:&lt;/b&gt; 安装大型包(如matplotlib)时请耐心等待，安装过程可能需要几分钟。&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Package manager guide&lt;/h3&gt;&lt;h4&gt;Installed packages&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;View a package:&lt;/b&gt; select its name in the list on the left to see its details&lt;/li&gt;&lt;li&gt;&lt;b&gt;Search:&lt;/b&gt; filter the list with the search box&lt;/li&gt;&lt;li&gt;&lt;b&gt;Categories:&lt;/b&gt; show the packages of one category&lt;/li&gt;&lt;li&gt;&lt;b&gt;Upgrade:&lt;/b&gt; select a package and click Upgrade&lt;/li&gt;&lt;li&gt;&lt;b&gt;Uninstall:&lt;/b&gt; select a package and click Uninstall (with care)&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Installing new packages&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;By hand:&lt;/b&gt; enter the package name and, optionally, a version, then click Install&lt;/li&gt;&lt;li&gt;&lt;b&gt;Recommended:&lt;/b&gt; double-click a package in the recommended list to install it&lt;/li&gt;&lt;li&gt;&lt;b&gt;Installation log:&lt;/b&gt; shows the full output of the installation&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Common scientific packages&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;numpy:&lt;/b&gt; numerical computing&lt;/li&gt;&lt;li&gt;&lt;b&gt;matplotlib:&lt;/b&gt; data visualisation and plotting&lt;/li&gt;&lt;li&gt;&lt;b&gt;pandas:&lt;/b&gt; data analysis&lt;/li&gt;&lt;li&gt;&lt;b&gt;scipy:&lt;/b&gt; scientific computing and statistics&lt;/li&gt;&lt;li&gt;&lt;b&gt;sympy:&lt;/b&gt; symbolic mathematics&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;Hint:&lt;/b&gt; large packages (such as matplotlib) take a few minutes to install; please be patient.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>已安装的包</source>
            <translation>Installed packages</translation>
        </message>
        <message>
            <source>安装包</source>
            <translation>Install packages</translation>
        </message>
        <message>
            <source>环境信息</source>
            <translation>Environment</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>输入包名进行搜索...</source>
            <translation>Type a package name to search...</translation>
        </message>
        <message>
            <source>列表视图</source>
            <translation>List view</translation>
        </message>
        <message>
            <source>刷新</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>搜索:</source>
            <translation>Search:</translation>
        </message>
        <message>
            <source>分类:</source>
            <translation>Category:</translation>
        </message>
        <message>
            <source>查看:</source>
            <translation>View:</translation>
        </message>
        <message>
            <source>已安装的包:</source>
            <translation>Installed packages:</translation>
        </message>
        <message>
            <source>卸载</source>
            <translation>Uninstall</translation>
        </message>
        <message>
            <source>升级</source>
            <translation>Upgrade</translation>
        </message>
        <message>
            <source>包信息:</source>
            <translation>Package information:</translation>
        </message>
        <message>
            <source>选择一个包查看详细信息...</source>
            <translation>Select a package to see its details...</translation>
        </message>
        <message>
            <source>安装新包</source>
            <translation>Install a new package</translation>
        </message>
        <message>
            <source>输入包名，如: matplotlib</source>
            <translation>Package name, e.g. matplotlib</translation>
        </message>
        <message>
            <source>版本号(可选)，如: 3.5.0</source>
            <translation>Version (optional), e.g. 3.5.0</translation>
        </message>
        <message>
            <source>安装</source>
            <translation>Install</translation>
        </message>
        <message>
            <source>包名:</source>
            <translation>Package:</translation>
        </message>
        <message>
            <source>版本:</source>
            <translation>Version:</translation>
        </message>
        <message>
            <source>推荐的科学计算包</source>
            <translation>Recommended scientific packages</translation>
        </message>
        <message>
            <source>双击以快速安装:</source>
            <translation>Double-click to install:</translation>
        </message>
        <message>
            <source>安装日志</source>
            <translation>Installation log</translation>
        </message>
        <message>
            <source>Python环境信息</source>
            <translation>Python environment</translation>
        </message>
        <message>
            <source>检查环境</source>
            <translation>Check environment</translation>
        </message>
        <message>
            <source>使用说明</source>
            <translation>Guide</translation>
        </message>
    </context>
    <context>
        <name>NVRPreferencesDialog</name>
        <message>
            <source>Preferences</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The specified Python interpreter is not an executable file!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Creation Failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to create project directory!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>最低</source>
            <translation>Lowest</translation>
        </message>
        <message>
            <source>低</source>
            <translation>Low</translation>
        </message>
        <message>
            <source>平衡</source>
            <translation>Balanced</translation>
        </message>
        <message>
            <source>高</source>
            <translation>High</translation>
        </message>
        <message>
            <source>最高</source>
            <translation>Highest</translation>
        </message>
        <message>
            <source>字体: %1, %2pt</source>
            <translation>Font: %1, %2pt</translation>
        </message>
        <message>
            <source>恢复默认</source>
            <translation>Restore Defaults</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>应用</source>
            <translation>Apply</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>路径不存在</source>
            <translation>Path does not exist</translation>
        </message>
        <message>
            <source>项目路径 '%1' 不存在，是否创建？</source>
            <translation>The project path '%1' does not exist. Create it?</translation>
        </message>
        <message>
            <source>恢复默认设置</source>
            <translation>Restore default settings</translation>
        </message>
        <message>
            <source>确定要恢复所有设置到默认值吗？这将覆盖当前的自定义设置。</source>
            <translation>Restore every setting to its default value? This replaces your own settings.</translation>
        </message>
        <message>
            <source>字体提醒</source>
            <translation>Font note</translation>
        </message>
        <message>
            <source>选择控制台背景颜色</source>
            <translation>Choose the console background colour</translation>
        </message>
        <message>
            <source>选择控制台文字颜色</source>
            <translation>Choose the console text colour</translation>
        </message>
        <message>
            <source>选择控制台错误颜色</source>
            <translation>Choose the console error colour</translation>
        </message>
        <message>
            <source>选择控制台输出字体</source>
            <translation>Choose the console output font</translation>
        </message>
        <message>
            <source>选择控制台输入字体</source>
            <translation>Choose the console input font</translation>
        </message>
        <message>
            <source>建议使用等宽字体（如 Consolas、Monaco、Courier New）以获得更好的控制台显示效果。</source>
            <translation>A fixed-width font (such as Consolas, Monaco or Courier New) is recommended for the console.</translation>
        </message>
        <message>
            <source>选择编辑器字体</source>
            <translation>Choose the editor font</translation>
        </message>
        <message>
            <source>建议使用等宽字体（如 Consolas、Monaco、Courier New）以获得更好的代码编辑效果。</source>
            <translation>A fixed-width font (such as Consolas, Monaco or Courier New) is recommended for editing code.</translation>
        </message>
        <message>
            <source>选择Python解释器</source>
            <translation>Choose the Python interpreter</translation>
        </message>
        <message>
            <source>选择默认项目目录</source>
            <translation>Choose the default project folder</translation>
        </message>
        <message>
            <source>选择默认打开目录</source>
            <translation>Choose the default open folder</translation>
        </message>
        <message>
            <source>选择临时文件目录</source>
            <translation>Choose the temporary files folder</translation>
        </message>
    </context>
    <context>
        <name>NVRProjectBrowser</name>
        <message>
            <source>New Project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open Project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save Project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close Project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add Script</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove Script</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Run Script</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit Script</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add Data File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove Data File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Load Data File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Search...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All Categories</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Category / Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scripts</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data Files</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Recent Commands</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Success</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project created successfully!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project creation failed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot open project file!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project saved successfully!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project save failed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tip</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please open or create a project first!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MATLAB Scripts (*.m *.lm);;Python Script (*.py);;Text Files (*.txt);;All Files (*.*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data Files (*.csv *.txt *.mat *.json);;All Files (*.*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No Project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Script: %1
Path: %2
Category: %3
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Last Run: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data File: %1
Path: %2
Type: %3
Size: %4
Modified: %5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Recent Commands:
</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NVRProjectManager</name>
        <message>
            <source>Save Project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The current project has been modified. Do you want to save changes?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The current project has been modified. Do you want to save changes before closing?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uncategorized</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nuvrel project - %1</source>
            <translation type="unfinished" />
        </message>
            <message>
            <source>%1 is not a project file: its content is not a project description</source>
            <translation>%1 is not a project file: its content is not a project description</translation>
        </message>
    </context>
    <context>
        <name>NVRPythonConsole</name>
        <message>
            <source>Python executor not available
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python Console (Nuvrel)
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type Python commands directly. Press Ctrl+C to interrupt.
</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NVRPythonExecutor</name>
        <message>
            <source>Warning: NumPy may not be installed, some features may be limited</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python interpreter not available</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Code is empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to execute Python code</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to create temporary script</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to create temporary script for plotting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to start Python process for plotting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plot execution failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plot execution completed but no image file was generated</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NVRPythonExecutorSession</name>
        <message>
            <source>Python进程已被终止</source>
            <translation>The Python process was terminated</translation>
        </message>
        <message>
            <source>Python进程崩溃</source>
            <translation>The Python process crashed</translation>
        </message>
        <message>
            <source>无法启动Python进程</source>
            <translation>Cannot start the Python process</translation>
        </message>
        <message>
            <source>Python进程超时</source>
            <translation>The Python process timed out</translation>
        </message>
        <message>
            <source>读取Python输出时出错</source>
            <translation>Error reading Python's output</translation>
        </message>
        <message>
            <source>向Python写入时出错</source>
            <translation>Error writing to Python</translation>
        </message>
        <message>
            <source>未知的Python进程错误</source>
            <translation>Unknown Python process error</translation>
        </message>
    </context>
    <context>
        <name>NVRSettingsDialog</name>
        <message>
            <source>Font Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Font:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Font Size:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>General</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Console</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Editor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Apply</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enable Auto Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> minutes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save Interval:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python Interpreter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Use bundled Python (recommended)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Browse...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Test</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python Path:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Click 'Test' button to view Python environment information...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Basic Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> lines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto-scroll to bottom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Prompt:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Max Lines:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> pt</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show Line Numbers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Highlight Current Line</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Word Wrap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> spaces</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tab Width:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid Python executable path</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings have been saved</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings Changed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings have been changed but not saved. Do you want to save them?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error: Invalid Python path or file does not exist</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error: Unable to run Python</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python Version: </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select Python Executable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python (python.exe python python3);;All Files (*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Config Files (*.ini);;All Files (*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings have been exported to: </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings could not be written to: </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import Successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings have been imported from file: </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import Failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings could not be read from: </source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NVRStartup</name>
        <message>
            <source> - 命令行模式</source>
            <translation> - command-line mode</translation>
        </message>
        <message>
            <source>Initialization Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to initialize Nuvrel core components.
Please check the installation and try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to initialize error handling system.
Application may not function properly.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loading core components...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Creating main window...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fatal error during startup: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Initializing Nuvrel...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ready!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fatal Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type 'help' for available commands, 'exit' to quit.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NVRVariableViewer</name>
        <message>
            <source>Variable Viewer - Nuvrel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Variable Information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Short</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Long</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Short E</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Long E</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bank</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hex</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Size:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Memory:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Format:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data Content</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export to CSV file or copy to clipboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Refresh</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Refresh display</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Variable Viewer - %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edits are not kept: this viewer shows a copy of '%1'. Change the variable in the command window.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Empty matrix %1×%2

</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This matrix has no elements to display.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vector %1×%2:

</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix/Array Data (%1×%2)

</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Note: Matrix too large for table display.
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Note: This variable was created in Python.
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to parse matrix data for table display.
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>
Raw Data Preview:
</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Variable Data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CSV Files (*.csv);;Text Files (*.txt);;All Files (*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Variable data exported to:
%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data exported but may be incomplete.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot write to file:
%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A cell of '%1' takes a number.</source>
            <translation type="unfinished" />
        </message>
            <message>
            <source>&apos;%1&apos; no longer exists in the workspace: this is its last value, and it cannot be edited.</source>
            <translation>&apos;%1&apos; no longer exists in the workspace: this is its last value, and it cannot be edited.</translation>
        </message>
            <message>
            <source>The edit of &apos;%1&apos; was not kept: a command is running. Edit again when it has finished.</source>
            <translation>The edit of &apos;%1&apos; was not kept: a command is running. Edit again when it has finished.</translation>
        </message>
            <message>
            <source>The edit of &apos;%1&apos; was not kept: a logical value cannot be NaN.</source>
            <translation>The edit of &apos;%1&apos; was not kept: a logical value cannot be NaN.</translation>
        </message>
            <message>
            <source>The edit of &apos;%1&apos; was not kept: its workspace is gone.</source>
            <translation>The edit of &apos;%1&apos; was not kept: its workspace is gone.</translation>
        </message>
            <message>
            <source>The edit of &apos;%1&apos; was not kept: the variable changed in the workspace. Its value now is shown.</source>
            <translation>The edit of &apos;%1&apos; was not kept: the variable changed in the workspace. Its value now is shown.</translation>
        </message>
            <message>
            <source>Variable Viewer - %1 (no longer in the workspace)</source>
            <translation>Variable Viewer - %1 (no longer in the workspace)</translation>
        </message>
    </context>
    <context>
        <name>NVRWorkspaceViewer</name>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Size</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Refresh</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Refresh workspace display</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export selected variable to file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear all variables</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>Workspace (%n variable(s))</source>
            <translation type="unfinished">
                <numerusform />
                <numerusform />
            </translation>
        </message>
        <message>
            <source>Workspace is empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear Workspace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure you want to clear all variables? This operation cannot be undone.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Variable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select a variable to export.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Selected variable not found.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Text Files (*.txt);;CSV Files (*.csv);;MATLAB Files (*.m);;All Files (*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Variable '%1' exported successfully to:
%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Variable '%1' cannot be exported: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to write file: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NnzCommand</name>
        <message>
            <source>非零元素个数</source>
            <translation>Number of non-zero elements</translation>
        </message>
        <message>
            <source>用法: nnz(A)
  A: 输入矩阵
  返回: 非零元素的个数</source>
            <translation>Usage: nnz(A)
  A: input matrix
  Returns: the number of non-zero elements</translation>
        </message>
    </context>
    <context>
        <name>NonlinearLeastSquaresBuiltins</name>
        <message>
            <source>lb长度必须与x0一致</source>
            <translation>lb must be as long as x0</translation>
        </message>
        <message>
            <source>ub长度必须与x0一致</source>
            <translation>ub must be as long as x0</translation>
        </message>
        <message>
            <source>fsolve函数需要至少2个参数: fsolve(fun, x0)</source>
            <translation>fsolve needs at least 2 arguments: fsolve(fun, x0)</translation>
        </message>
        <message>
            <source>lsqnonlin函数需要至少2个参数: lsqnonlin(fun, x0)</source>
            <translation>lsqnonlin needs at least 2 arguments: lsqnonlin(fun, x0)</translation>
        </message>
        <message>
            <source>lsqcurvefit函数需要至少4个参数: lsqcurvefit(fun, x0, xdata, ydata)</source>
            <translation>lsqcurvefit needs at least 4 arguments: lsqcurvefit(fun, x0, xdata, ydata)</translation>
        </message>
        <message>
            <source>xdata必须是数值数组</source>
            <translation>xdata must be a numeric array</translation>
        </message>
        <message>
            <source>ydata必须是非空向量</source>
            <translation>ydata must be a non-empty vector</translation>
        </message>
        <message>
            <source>xdata和ydata的长度必须一致</source>
            <translation>xdata and ydata must have the same length</translation>
        </message>
        <message>
            <source>模型输出大小(%1)与ydata大小(%2)不匹配</source>
            <translation>The model output size (%1) does not match the size of ydata (%2)</translation>
        </message>
        <message>
            <source>xdata和ydata不能含NaN或Inf</source>
            <translation>xdata and ydata must not contain NaN or Inf</translation>
        </message>
    </context>
    <context>
        <name>NonparametricSpectrumBuiltins</name>
        <message>
            <source>%1的窗口参数必须是窗长度或窗向量</source>
            <translation>The window argument of %1 must be a window length or a window vector</translation>
        </message>
        <message>
            <source>%1的窗口长度不能超过信号长度</source>
            <translation>The window of %1 must not be longer than the signal</translation>
        </message>
        <message>
            <source>%1的重叠样本数必须是小于窗口长度的非负整数</source>
            <translation>The overlap of %1 must be a non-negative integer smaller than the window</translation>
        </message>
        <message>
            <source>%1函数需要至少2个参数: %1(x, y, ...)</source>
            <translation>%1 needs at least 2 arguments: %1(x, y, ...)</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1 error: %2</translation>
        </message>
        <message>
            <source>pwelch函数需要至少1个参数: pwelch(x, ...)</source>
            <translation>pwelch needs at least 1 argument: pwelch(x, ...)</translation>
        </message>
        <message>
            <source>pwelch计算错误: %1</source>
            <translation>pwelch error: %1</translation>
        </message>
        <message>
            <source>%1的采样频率必须是正数</source>
            <translation>The sampling frequency of %1 must be positive</translation>
        </message>
        <message>
            <source>%1的FFT长度必须是正整数</source>
            <translation>The FFT length of %1 must be a positive integer</translation>
        </message>
    </context>
    <context>
        <name>NonzerosCommand</name>
        <message>
            <source>提取非零元素</source>
            <translation>Extract non-zero elements</translation>
        </message>
        <message>
            <source>用法: nonzeros(A)
  A: 输入矩阵
  返回: 包含所有非零元素的列向量（按列优先顺序）</source>
            <translation>Usage: nonzeros(A)
  A: input matrix
  Returns: a column vector of all non-zero elements (in column order)</translation>
        </message>
        <message>
            <source>非零元素向量</source>
            <translation>vector of non-zero elements</translation>
        </message>
    </context>
    <context>
        <name>NormBuiltins</name>
        <message>
            <source>norm函数需要1或2个参数</source>
            <translation>norm needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>norm函数需要数值参数</source>
            <translation>norm needs a numeric argument</translation>
        </message>
        <message>
            <source>norm函数的第二个参数必须是整数</source>
            <translation>the second argument of norm must be an integer</translation>
        </message>
        <message>
            <source>norm函数目前只支持1和2范数</source>
            <translation>norm supports only the 1- and 2-norms for now</translation>
        </message>
        <message>
            <source>normest函数需要1个参数</source>
            <translation>normest needs 1 argument</translation>
        </message>
        <message>
            <source>normest函数需要矩阵参数</source>
            <translation>normest needs a matrix argument</translation>
        </message>
        <message>
            <source>normest的容差必须是数值</source>
            <translation>the tolerance of normest must be numeric</translation>
        </message>
        <message>
            <source>cond函数需要1或2个参数</source>
            <translation>cond needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>cond函数需要矩阵参数</source>
            <translation>cond needs a matrix argument</translation>
        </message>
        <message>
            <source>norm参数必须是1, 2或inf</source>
            <translation>The norm argument must be 1, 2 or inf</translation>
        </message>
        <message>
            <source>cond的1、Inf和'fro'条件数需要方阵</source>
            <translation>the 1, Inf and 'fro' condition numbers of cond need a square matrix</translation>
        </message>
        <message>
            <source>condest函数需要1个参数</source>
            <translation>condest needs 1 argument</translation>
        </message>
        <message>
            <source>condest函数需要矩阵参数</source>
            <translation>condest needs a matrix argument</translation>
        </message>
        <message>
            <source>condeig函数需要1个矩阵参数</source>
            <translation>condeig needs 1 matrix argument</translation>
        </message>
        <message>
            <source>condeig的参数必须是矩阵</source>
            <translation>the argument of condeig must be a matrix</translation>
        </message>
        <message>
            <source>condeig仅支持方阵</source>
            <translation>condeig supports only square matrices</translation>
        </message>
        <message>
            <source>condeig特征分解失败</source>
            <translation>condeig: the eigendecomposition failed</translation>
        </message>
        <message>
            <source>cross函数需要2个参数</source>
            <translation>cross needs 2 arguments</translation>
        </message>
        <message>
            <source>cross函数需要矩阵参数</source>
            <translation>cross needs matrix arguments</translation>
        </message>
        <message>
            <source>cross函数需要3维向量参数</source>
            <translation>cross needs 3-element vector arguments</translation>
        </message>
        <message>
            <source>dot函数需要2个参数</source>
            <translation>dot needs 2 arguments</translation>
        </message>
        <message>
            <source>dot函数需要矩阵参数</source>
            <translation>dot needs matrix arguments</translation>
        </message>
        <message>
            <source>dot函数的向量维度必须相同</source>
            <translation>the vectors of dot must have the same length</translation>
        </message>
        <message>
            <source>警告: normest在%1次迭代内未达到容差</source>
            <translation>Warning: normest did not reach the tolerance within %1 iterations</translation>
        </message>
        <message>
            <source>dot函数的维度参数必须是1或2</source>
            <translation>The dimension argument of dot must be 1 or 2</translation>
        </message>
    </context>
    <context>
        <name>NormCommand</name>
        <message>
            <source>Compute matrix or vector norm</source>
            <translation>Compute matrix or vector norm</translation>
        </message>
        <message>
            <source>Usage: norm [matrix] [type] - Compute norm (type: 1, 2, inf, fro)</source>
            <translation>Usage: norm [matrix] [type] - Compute norm (type: 1, 2, inf, fro)</translation>
        </message>
        <message>
            <source>Norm computation failed: %1</source>
            <translation>Norm computation failed: %1</translation>
        </message>
        <message>
            <source>Unknown norm type: %1</source>
            <translation>Unknown norm type: %1</translation>
        </message>
    </context>
    <context>
        <name>NormalizeCommand</name>
        <message>
            <source>Normalize vector to unit length</source>
            <translation>Normalize vector to unit length</translation>
        </message>
        <message>
            <source>Usage: normalize [vector] - Normalize vector to unit length</source>
            <translation>Usage: normalize [vector] - Normalize vector to unit length</translation>
        </message>
        <message>
            <source>normalize failed: %1</source>
            <translation>normalize failed: %1</translation>
        </message>
        <message>
            <source>Cannot normalize zero vector</source>
            <translation>Cannot normalize zero vector</translation>
        </message>
    </context>
    <context>
        <name>NpyFormat</name>
        <message>
            <source>Invalid NPY file: header is not a dictionary</source>
            <translation>Invalid NPY file: header is not a dictionary</translation>
        </message>
        <message>
            <source>Only float64 (double) arrays are supported</source>
            <translation>Only float64 (double) arrays are supported</translation>
        </message>
        <message>
            <source>Invalid NPY file: no fortran_order entry</source>
            <translation>Invalid NPY file: no fortran_order entry</translation>
        </message>
        <message>
            <source>Cannot parse array shape</source>
            <translation>Cannot parse array shape</translation>
        </message>
        <message>
            <source>Invalid NPY file: wrong magic number</source>
            <translation>Invalid NPY file: wrong magic number</translation>
        </message>
        <message>
            <source>Invalid NPY file: header is truncated</source>
            <translation>Invalid NPY file: header is truncated</translation>
        </message>
        <message>
            <source>Unsupported NPY version: %1.%2</source>
            <translation>Unsupported NPY version: %1.%2</translation>
        </message>
        <message>
            <source>Invalid NPY file: %1 data bytes, the shape needs %2</source>
            <translation>Invalid NPY file: %1 data bytes, the shape needs %2</translation>
        </message>
        <message>
            <source>Cannot create file: %1</source>
            <translation>Cannot create file: %1</translation>
        </message>
    </context>
    <context>
        <name>NqmFormat</name>
        <message>
            <source>Invalid NQM file: %1 bytes, its header describes %2</source>
            <translation>Invalid NQM file: %1 bytes, its header describes %2</translation>
        </message>
        <message>
            <source>Invalid NQM file: negative entry count %1</source>
            <translation>Invalid NQM file: negative entry count %1</translation>
        </message>
        <message>
            <source>Invalid NQM file: wrong magic number</source>
            <translation>Invalid NQM file: wrong magic number</translation>
        </message>
        <message>
            <source>Invalid NQM file: header is truncated</source>
            <translation>Invalid NQM file: header is truncated</translation>
        </message>
        <message>
            <source>Unsupported NQM version: %1</source>
            <translation>Unsupported NQM version: %1</translation>
        </message>
        <message>
            <source>Unsupported matrix type: %1</source>
            <translation>Unsupported matrix type: %1</translation>
        </message>
    </context>
    <context>
        <name>NullCommand</name>
        <message>
            <source>零空间</source>
            <translation>Null space</translation>
        </message>
        <message>
            <source>用法: null(A)
  返回 A 的零空间正交基</source>
            <translation>Usage: null(A)
  Returns an orthonormal basis of the null space of A</translation>
        </message>
        <message>
            <source>null 失败: %1</source>
            <translation>null failed: %1</translation>
        </message>
        <message>
            <source>matrix has NaN or Inf elements</source>
            <translation>matrix has NaN or Inf elements</translation>
        </message>
        <message>
            <source>SVD computation failed</source>
            <translation>SVD computation failed</translation>
        </message>
    </context>
    <context>
        <name>NumberLiteral</name>
        <message>
            <source>Invalid matrix element: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix rows must have same number of columns</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NumelCommand</name>
        <message>
            <source>获取元素总数</source>
            <translation>Number of elements</translation>
        </message>
        <message>
            <source>numel [array] - 获取数组元素总数</source>
            <translation>numel [array] - number of elements of an array</translation>
        </message>
    </context>
    <context>
        <name>NumericOperationCommand</name>
        <message>
            <source>nextpow2: invalid input</source>
            <translation>nextpow2: invalid input</translation>
        </message>
        <message>
            <source>Compute %1 operation</source>
            <translation>Compute %1 operation</translation>
        </message>
        <message>
            <source>Usage: %1 [a b] - Compute %1(a,b)</source>
            <translation>Usage: %1 [a b] - Compute %1(a,b)</translation>
        </message>
        <message>
            <source>Usage: %1 [number] - Compute %1 of number</source>
            <translation>Usage: %1 [number] - Compute %1 of number</translation>
        </message>
        <message>
            <source>%1: produced complex result</source>
            <translation>%1: produced complex result</translation>
        </message>
        <message>
            <source>realpow: produced complex result</source>
            <translation>realpow: produced complex result</translation>
        </message>
        <message>
            <source>Numeric operation error: %1</source>
            <translation>Numeric operation error: %1</translation>
        </message>
    </context>
    <context>
        <name>NumericsCommand</name>
        <message>
            <source>%1 的函数必须只包含一个变量</source>
            <translation>The function of %1 must have exactly one variable</translation>
        </message>
        <message>
            <source>%1 的函数必须包含两个变量</source>
            <translation>The function of %1 must have two variables</translation>
        </message>
        <message>
            <source>%1 的函数必须包含三个变量</source>
            <translation>The function of %1 must have three variables</translation>
        </message>
        <message>
            <source>提示: 需要 numpy 和 scipy，可使用 install numpy、install scipy 安装，或运行 pydiag 检查Python环境</source>
            <translation>Hint: numpy and scipy are needed; install them with install numpy and install scipy, or run pydiag to check the Python environment</translation>
        </message>
        <message>
            <source>警告: %1</source>
            <translation>Warning: %1</translation>
        </message>
    </context>
    <context>
        <name>OdeBuiltins</name>
        <message>
            <source>odeset需要成对的选项名和值</source>
            <translation>odeset needs option names and values in pairs</translation>
        </message>
        <message>
            <source>odeset不支持的选项: %1</source>
            <translation>odeset does not support the option: %1</translation>
        </message>
        <message>
            <source>%1必须是正数</source>
            <translation>%1 must be a positive number</translation>
        </message>
        <message>
            <source>%1的第4个参数必须是odeset给出的选项</source>
            <translation>The 4th argument of %1 must be options from odeset</translation>
        </message>
        <message>
            <source>函数返回值的长度必须与初始条件相同 (%1)</source>
            <translation>The function must return as many values as the initial condition has (%1)</translation>
        </message>
        <message>
            <source>警告: %1在t = %2处失败，步长已小于允许的最小值</source>
            <translation>Warning: %1 failed at t = %2: the step size fell below the smallest allowed</translation>
        </message>
        <message>
            <source>%1需要3或4个参数: %1(odefun, tspan, y0[, options])</source>
            <translation>%1 needs 3 or 4 arguments: %1(odefun, tspan, y0[, options])</translation>
        </message>
        <message>
            <source>%1的第一个参数必须是函数句柄</source>
            <translation>The first argument of %1 must be a function handle</translation>
        </message>
        <message>
            <source>%1的时间区间必须是至少两个不同时刻的单调向量</source>
            <translation>The time span of %1 must be a monotonic vector of at least two distinct times</translation>
        </message>
        <message>
            <source>%1的初始条件必须是数值向量</source>
            <translation>The initial condition of %1 must be a numeric vector</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1 computation error: %2</translation>
        </message>
    </context>
    <context>
        <name>OnesCommand</name>
        <message>
            <source>Create matrix of ones</source>
            <translation>Create matrix of ones</translation>
        </message>
        <message>
            <source>Usage: ones(n) or ones(m,n) - Create matrix of ones (MATLAB format)</source>
            <translation>Usage: ones(n) or ones(m,n) - Create matrix of ones (MATLAB format)</translation>
        </message>
        <message>
            <source>Failed to create ones matrix: %1</source>
            <translation>Failed to create ones matrix: %1</translation>
        </message>
    </context>
    <context>
        <name>OperatorCommand</name>
        <message>
            <source>错误: %1</source>
            <translation>Error: %1</translation>
        </message>
        <message>
            <source>矩阵维度不匹配：A的行数必须等于b的行数</source>
            <translation>Matrix dimensions do not agree: A must have as many rows as b</translation>
        </message>
        <message>
            <source>Variable '%1' not found or invalid matrix format</source>
            <translation>Variable '%1' not found or invalid matrix format</translation>
        </message>
    </context>
    <context>
        <name>OperatorEvaluator</name>
        <message>
            <source>Result is complex; complex matrices are not supported</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unsupported complex operation: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix must be square for matrix power: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix is singular to working precision</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unsupported unary operation: %1 %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unsupported operation: %1 %2 %3</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>OperatorKernels</name>
        <message>
            <source>不支持复数与矩阵的混合运算（没有复数矩阵类型）</source>
            <translation>Complex numbers and matrices cannot be mixed (there is no complex matrix type)</translation>
        </message>
        <message>
            <source>矩阵-标量运算不支持运算符: </source>
            <translation>Operator not supported for a matrix and a scalar: </translation>
        </message>
        <message>
            <source>矩阵幂要求方阵</source>
            <translation>Matrix power needs a square matrix</translation>
        </message>
        <message>
            <source>矩阵奇异，无法计算负整数幂</source>
            <translation>The matrix is singular; negative integer powers cannot be computed</translation>
        </message>
        <message>
            <source>矩阵-矩阵运算不支持运算符: </source>
            <translation>Operator not supported for two matrices: </translation>
        </message>
        <message>
            <source>矩阵左除要求两矩阵行数相同: [%1x%2] \ [%3x%4]</source>
            <translation>Matrix left division needs the same number of rows: [%1x%2] \ [%3x%4]</translation>
        </message>
        <message>
            <source>矩阵A接近奇异，无法求解</source>
            <translation>Matrix A is close to singular; cannot solve</translation>
        </message>
        <message>
            <source>Matrix power needs a finite power and finite elements</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>OptimArguments</name>
        <message>
            <source>x0必须是向量或标量</source>
            <translation>x0 must be a vector or a scalar</translation>
        </message>
        <message>
            <source>边界向量长度必须等于变量维度</source>
            <translation>The bound vectors must be as long as the number of variables</translation>
        </message>
        <message>
            <source>A必须是矩阵</source>
            <translation>A must be a matrix</translation>
        </message>
        <message>
            <source>b必须是列向量</source>
            <translation>b must be a column vector</translation>
        </message>
        <message>
            <source>Aeq必须是矩阵</source>
            <translation>Aeq must be a matrix</translation>
        </message>
        <message>
            <source>beq必须是列向量</source>
            <translation>beq must be a column vector</translation>
        </message>
        <message>
            <source>下界不能大于上界</source>
            <translation>A lower bound must not exceed the upper bound</translation>
        </message>
        <message>
            <source>约束矩阵的列数必须与变量维度一致</source>
            <translation>The constraint matrix must have one column per variable</translation>
        </message>
        <message>
            <source>约束矩阵与向量维度不匹配</source>
            <translation>The constraint matrix and vector do not match in size</translation>
        </message>
        <message>
            <source>约束数据不能含NaN，且只有下界可取-Inf、上界可取Inf</source>
            <translation>Constraint data must not contain NaN; only lower bounds may be -Inf and upper bounds Inf</translation>
        </message>
        <message>
            <source>%1的起点有%2个值，所需的工作矩阵超出内存</source>
            <translation>The start of %1 has %2 values; its working matrix would not fit in memory</translation>
        </message>
    </context>
    <context>
        <name>OptimObjective</name>
        <message>
            <source>工作空间不可用</source>
            <translation>The workspace is not available</translation>
        </message>
        <message>
            <source>函数变量数量与提供的值不匹配: %1</source>
            <translation>The number of function variables does not match the values given: %1</translation>
        </message>
        <message>
            <source>函数返回值无法转换为标量: %1</source>
            <translation>The function's result cannot be converted to a scalar: %1</translation>
        </message>
        <message>
            <source>函数返回值无法转换为向量: %1</source>
            <translation>The function's result cannot be converted to a vector: %1</translation>
        </message>
        <message>
            <source>目标函数在初始点返回未定义的值(NaN或Inf)，%1无法继续</source>
            <translation>The objective function returns undefined values (NaN or Inf) at the initial point; %1 cannot continue</translation>
        </message>
            <message>
            <source>&apos;%1&apos; is not a function: give a function handle such as @(x) x^2 - 2, or a text holding one</source>
            <translation>&apos;%1&apos; is not a function: give a function handle such as @(x) x^2 - 2, or a text holding one</translation>
        </message>
    </context>
    <context>
        <name>OptimOptions</name>
        <message>
            <source>无法解析优化选项: %1</source>
            <translation>Cannot parse the optimisation options: %1</translation>
        </message>
        <message>
            <source>optimset的选项名必须是文本: %1</source>
            <translation>An option name of optimset must be a text: %1</translation>
        </message>
        <message>
            <source>optimget需要至少一个参数</source>
            <translation>optimget needs at least one argument</translation>
        </message>
        <message>
            <source>optimget的第一个参数必须是结构体</source>
            <translation>The first argument of optimget must be a structure</translation>
        </message>
    </context>
    <context>
        <name>OptimReport</name>
        <message>
            <source>%1已收敛</source>
            <translation>%1 converged</translation>
        </message>
        <message>
            <source>%1已达到最大迭代次数或函数求值次数，结果未收敛</source>
            <translation>%1 reached the maximum number of iterations or function evaluations; the result did not converge</translation>
        </message>
        <message>
            <source>%1未找到可行点</source>
            <translation>%1 found no feasible point</translation>
        </message>
        <message>
            <source>%1的问题无界</source>
            <translation>The problem of %1 is unbounded</translation>
        </message>
        <message>
            <source>%1未找到函数变号的区间</source>
            <translation>%1 found no interval where the function changes sign</translation>
        </message>
        <message>
            <source>警告: </source>
            <translation>Warning: </translation>
        </message>
        <message>
            <source>%1检测到非凸问题: H不是半正定矩阵</source>
            <translation>%1 detected a non-convex problem: H is not positive semidefinite</translation>
        </message>
    </context>
    <context>
        <name>OrdQzCommand</name>
        <message>
            <source>提示: select 未引起重排，返回原 S</source>
            <translation>Note: select moves nothing; S is returned unchanged</translation>
        </message>
        <message>
            <source>广义Schur重排</source>
            <translation>Reorder a generalised Schur form</translation>
        </message>
        <message>
            <source>用法: ordqz(S,T,select)
  select 选中的广义特征值移到 (S, T) 的左上角</source>
            <translation>Usage: ordqz(S,T,select)
  Moves the selected generalised eigenvalues to the top left of (S, T)</translation>
        </message>
        <message>
            <source>ordqz 失败: %1</source>
            <translation>ordqz failed: %1</translation>
        </message>
        <message>
            <source>S 与 T 必须是同阶方阵</source>
            <translation>S and T must be square matrices of the same size</translation>
        </message>
        <message>
            <source>S 必须是准上三角、T 必须是上三角的广义 Schur 形式</source>
            <translation>S must be quasi upper triangular and T upper triangular (a generalised Schur form)</translation>
        </message>
        <message>
            <source>select 的长度必须与矩阵阶数一致</source>
            <translation>select must be as long as the matrix order</translation>
        </message>
        <message>
            <source>广义Schur矩阵T</source>
            <translation>generalised Schur matrix T</translation>
        </message>
        <message>
            <source>提示: select 未引起重排，返回原 S/T</source>
            <translation>Hint: select reorders nothing; the original S/T are returned</translation>
        </message>
        <message>
            <source>重排失败: 广义特征值过于接近，交换不稳定</source>
            <translation>Reordering failed: the generalised eigenvalues are too close for a stable swap</translation>
        </message>
        <message>
            <source>重排后的广义Schur矩阵T</source>
            <translation>reordered generalised Schur matrix T</translation>
        </message>
        <message>
            <source>提示: 对应的 T 已存为 ordqz_T</source>
            <translation>Hint: the matching T was stored as ordqz_T</translation>
        </message>
    </context>
    <context>
        <name>OrdSchurCommand</name>
        <message>
            <source>提示: select 未引起重排，返回原 U</source>
            <translation>Note: select moves nothing; U is returned unchanged</translation>
        </message>
        <message>
            <source>用法: ordschur(U,T,select)
  select 选中的特征值移到 T 的左上角（支持 2×2 复特征值块）；[US, TS] = ordschur(U, T, select) 给出两个输出</source>
            <translation>Usage: ordschur(U,T,select)
  Moves the eigenvalues select picks to the top left of T (2x2 complex blocks included); [US, TS] = ordschur(U, T, select) gives both outputs</translation>
        </message>
        <message>
            <source>Schur重排</source>
            <translation>Reorder a Schur form</translation>
        </message>
        <message>
            <source>用法: ordschur(U,T,select)
  select 选中的特征值移到 T 的左上角（支持 2×2 复特征值块）</source>
            <translation>Usage: ordschur(U,T,select)
  Moves the selected eigenvalues to the top left of T (2×2 complex eigenvalue blocks supported)</translation>
        </message>
        <message>
            <source>ordschur 失败: %1</source>
            <translation>ordschur failed: %1</translation>
        </message>
        <message>
            <source>U 与 T 必须是同阶方阵</source>
            <translation>U and T must be square matrices of the same size</translation>
        </message>
        <message>
            <source>T 必须是实 Schur 形式（上三角或带 2×2 块的准上三角）</source>
            <translation>T must be in real Schur form (upper triangular or quasi upper triangular with 2×2 blocks)</translation>
        </message>
        <message>
            <source>select 的长度必须与矩阵阶数一致</source>
            <translation>select must be as long as the matrix order</translation>
        </message>
        <message>
            <source>提示: select 未引起重排，返回原 T</source>
            <translation>Hint: select reorders nothing; the original T is returned</translation>
        </message>
        <message>
            <source>重排失败: 特征值过于接近，交换不稳定</source>
            <translation>Reordering failed: the eigenvalues are too close for a stable swap</translation>
        </message>
        <message>
            <source>重排后的Schur正交矩阵</source>
            <translation>reordered orthogonal Schur matrix</translation>
        </message>
        <message>
            <source>提示: 重排后的 U 已存为 ordschur_U</source>
            <translation>Hint: the reordered U was stored as ordschur_U</translation>
        </message>
    </context>
    <context>
        <name>OrderTestBuiltins</name>
        <message>
            <source>issorted函数需要1到3个参数</source>
            <translation>issorted needs 1 to 3 arguments</translation>
        </message>
        <message>
            <source>请使用issortedrows函数检查按行排序</source>
            <translation>Use issortedrows to check sorting by rows</translation>
        </message>
        <message>
            <source>维度参数必须是正整数</source>
            <translation>The dimension argument must be a positive integer</translation>
        </message>
        <message>
            <source>issorted仅支持数值输入</source>
            <translation>issorted supports only numeric input</translation>
        </message>
        <message>
            <source>当前仅支持沿维度1或2检查排序</source>
            <translation>Sorting can be checked only along dimension 1 or 2</translation>
        </message>
        <message>
            <source>issortedrows函数需要1或2个参数</source>
            <translation>issortedrows needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>issortedrows需要矩阵参数</source>
            <translation>issortedrows needs a matrix argument</translation>
        </message>
        <message>
            <source>排序方向必须是'ascend'或'descend'</source>
            <translation>The sort direction must be 'ascend' or 'descend'</translation>
        </message>
    </context>
    <context>
        <name>OrthCommand</name>
        <message>
            <source>列空间正交基</source>
            <translation>Orthonormal basis of the column space</translation>
        </message>
        <message>
            <source>用法: orth(A)
  返回列空间的正交基</source>
            <translation>Usage: orth(A)
  Returns an orthonormal basis of the column space</translation>
        </message>
        <message>
            <source>orth 失败: %1</source>
            <translation>orth failed: %1</translation>
        </message>
    </context>
    <context>
        <name>OutputBuiltins</name>
        <message>
            <source>%1函数只支持数值和字符串参数</source>
            <translation>%1 supports only numeric and string arguments</translation>
        </message>
        <message>
            <source>fprintf函数需要至少1个参数</source>
            <translation>fprintf needs at least 1 argument</translation>
        </message>
        <message>
            <source>fprintf函数的格式参数必须是字符串</source>
            <translation>The format argument of fprintf must be a string</translation>
        </message>
        <message>
            <source>num2str的精度参数必须是正整数</source>
            <translation>The precision argument of num2str must be a positive integer</translation>
        </message>
        <message>
            <source>input函数需要1个参数</source>
            <translation>input needs 1 argument</translation>
        </message>
        <message>
            <source>input函数的提示必须是字符串</source>
            <translation>The prompt of input must be a string</translation>
        </message>
        <message>
            <source>input函数的第二个参数必须是's'</source>
            <translation>The second argument of input must be 's'</translation>
        </message>
        <message>
            <source>input函数没有得到用户输入</source>
            <translation>input received no user input</translation>
        </message>
    </context>
    <context>
        <name>PackageCatalogue</name>
        <message>
            <source>其他</source>
            <translation>Other</translation>
        </message>
        <message>
            <source>科学计算</source>
            <translation>Scientific computing</translation>
        </message>
        <message>
            <source>数值计算基础库，提供多维数组和数学函数</source>
            <translation>The base library of numerical computing: multidimensional arrays and mathematical functions</translation>
        </message>
        <message>
            <source>可视化</source>
            <translation>Visualisation</translation>
        </message>
        <message>
            <source>数据可视化库，用于创建图表和图形</source>
            <translation>Data visualisation library for charts and figures</translation>
        </message>
        <message>
            <source>数据分析</source>
            <translation>Data analysis</translation>
        </message>
        <message>
            <source>数据分析库，提供数据结构和数据分析工具</source>
            <translation>Data analysis library with data structures and analysis tools</translation>
        </message>
        <message>
            <source>科学计算库，包含优化、线性代数、统计等功能</source>
            <translation>Scientific computing library: optimisation, linear algebra, statistics and more</translation>
        </message>
        <message>
            <source>符号数学库，用于代数运算和符号计算</source>
            <translation>Symbolic mathematics library for algebra and symbolic computation</translation>
        </message>
        <message>
            <source>基于matplotlib的统计数据可视化库</source>
            <translation>Statistical data visualisation library built on matplotlib</translation>
        </message>
        <message>
            <source>交互式图表库，支持Web展示</source>
            <translation>Interactive charts that can be shown on the web</translation>
        </message>
        <message>
            <source>机器学习</source>
            <translation>Machine learning</translation>
        </message>
        <message>
            <source>机器学习库，提供分类、回归、聚类等算法</source>
            <translation>Machine learning library: classification, regression, clustering and more</translation>
        </message>
        <message>
            <source>开发工具</source>
            <translation>Development tools</translation>
        </message>
        <message>
            <source>交互式计算环境，支持多种编程语言</source>
            <translation>Interactive computing environment for many programming languages</translation>
        </message>
        <message>
            <source>网络工具</source>
            <translation>Networking</translation>
        </message>
        <message>
            <source>HTTP库，简化网络请求操作</source>
            <translation>HTTP library that makes web requests simple</translation>
        </message>
        <message>
            <source>HTML/XML解析库，用于网页数据提取</source>
            <translation>HTML/XML parser for extracting data from web pages</translation>
        </message>
        <message>
            <source>Excel文件读写库</source>
            <translation>Reads and writes Excel files</translation>
        </message>
        <message>
            <source>全部</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Python包</source>
            <translation>Python package</translation>
        </message>
    </context>
    <context>
        <name>PackageInstallCommand</name>
        <message>
            <source>=== Python包安装向导 ===</source>
            <translation>=== Python package installer ===</translation>
        </message>
        <message>
            <source>📦 准备安装包: %1</source>
            <translation>📦 Installing package: %1</translation>
        </message>
        <message>
            <source>ℹ️  该包已安装: %1 %2</source>
            <translation>ℹ️  The package is already installed: %1 %2</translation>
        </message>
        <message>
            <source>❌ 安装失败</source>
            <translation>❌ Installation failed</translation>
        </message>
        <message>
            <source>无法安装 %1</source>
            <translation>Cannot install %1</translation>
        </message>
        <message>
            <source>💡 解决建议:</source>
            <translation>💡 Suggestions:</translation>
        </message>
        <message>
            <source>• 检查网络连接</source>
            <translation>• Check the network connection</translation>
        </message>
        <message>
            <source>• 尝试: pip install --upgrade pip</source>
            <translation>• Try: pip install --upgrade pip</translation>
        </message>
        <message>
            <source>• 检查Python和pip是否正确安装</source>
            <translation>• Check that Python and pip are installed correctly</translation>
        </message>
        <message>
            <source>🎉 安装完成！</source>
            <translation>🎉 Installation finished!</translation>
        </message>
        <message>
            <source>=== 安装向导完成 ===</source>
            <translation>=== Installer finished ===</translation>
        </message>
        <message>
            <source>提示: 安装过程可能需要几分钟时间</source>
            <translation>Hint: the installation may take a few minutes</translation>
        </message>
        <message>
            <source>• 请确保网络连接正常</source>
            <translation>• Please make sure the network connection works</translation>
        </message>
        <message>
            <source>📊 matplotlib是大型图表库，包含约50MB数据</source>
            <translation>📊 matplotlib is a large plotting library of about 50 MB</translation>
        </message>
        <message>
            <source>💡 安装完成后可使用: plot(), scatter(), bar()等命令</source>
            <translation>💡 After the installation you can use plot(), scatter(), bar() and more</translation>
        </message>
        <message>
            <source>⏳ 开始安装，请耐心等待...</source>
            <translation>⏳ Installing, please wait...</translation>
        </message>
        <message>
            <source>❌ 安装已终止，请修复Python环境后重试</source>
            <translation>❌ Installation stopped; please repair the Python environment and try again</translation>
        </message>
        <message>
            <source>🐍 使用Python: %1</source>
            <translation>🐍 Using Python: %1</translation>
        </message>
        <message>
            <source>📦 开始安装 %1...</source>
            <translation>📦 Installing %1...</translation>
        </message>
        <message>
            <source>❌ 无法启动pip安装进程</source>
            <translation>❌ Cannot start the pip installation</translation>
        </message>
        <message>
            <source>📥 正在下载和安装包...</source>
            <translation>📥 Downloading and installing the package...</translation>
        </message>
        <message>
            <source>⏳ 安装进行中... (%1秒) - 请继续等待</source>
            <translation>⏳ Installation in progress... (%1 s) - please wait</translation>
        </message>
        <message>
            <source>⚠️ 安装超时，强制终止进程</source>
            <translation>⚠️ The installation timed out; the process was stopped</translation>
        </message>
        <message>
            <source>📄 输出信息:</source>
            <translation>📄 Output:</translation>
        </message>
        <message>
            <source>❌ 错误信息:</source>
            <translation>❌ Errors:</translation>
        </message>
        <message>
            <source>   未知错误，进程退出码: %1</source>
            <translation>   Unknown error, process exit code: %1</translation>
        </message>
        <message>
            <source>=== 安装过程完成 ===</source>
            <translation>=== Installation finished ===</translation>
        </message>
        <message>
            <source>📋 正在验证安装结果...</source>
            <translation>📋 Checking the installation...</translation>
        </message>
        <message>
            <source>pip报告成功，但导入验证失败: %1</source>
            <translation>pip reported success, but the import check failed: %1</translation>
        </message>
        <message>
            <source>✅ 安装验证通过！ %1 %2</source>
            <translation>✅ Installation checked! %1 %2</translation>
        </message>
        <message>
            <source>📍 安装位置: %1</source>
            <translation>📍 Installed in: %1</translation>
        </message>
        <message>
            <source>如需重新安装或升级，请使用: pip install --upgrade %1</source>
            <translation>To reinstall or upgrade it, use: pip install --upgrade %1</translation>
        </message>
        <message>
            <source>Install Python package</source>
            <translation>Install Python package</translation>
        </message>
        <message>
            <source>Usage: install [package] [version] - Install Python package</source>
            <translation>Usage: install [package] [version] - Install Python package</translation>
        </message>
        <message>
            <source>install requires package name</source>
            <translation>install requires package name</translation>
        </message>
    </context>
    <context>
        <name>ParametricSpectrumBuiltins</name>
        <message>
            <source>%1函数需要至少2个参数: %1(%2, ...)</source>
            <translation>%1 needs at least 2 arguments: %1(%2, ...)</translation>
        </message>
        <message>
            <source>%1计算失败: %2</source>
            <translation>%1 failed: %2</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1 error: %2</translation>
        </message>
        <message>
            <source>无法估计AR模型</source>
            <translation>Cannot estimate the AR model</translation>
        </message>
        <message>
            <source>结果为空</source>
            <translation>The result is empty</translation>
        </message>
        <message>
            <source>pmtm函数需要至少1个参数: pmtm(x, ...)</source>
            <translation>pmtm needs at least 1 argument: pmtm(x, ...)</translation>
        </message>
        <message>
            <source>pmtm计算错误: %1</source>
            <translation>pmtm error: %1</translation>
        </message>
        <message>
            <source>rooteig函数需要2个参数: rooteig(x, p)</source>
            <translation>rooteig needs 2 arguments: rooteig(x, p)</translation>
        </message>
        <message>
            <source>rooteig计算失败: 无法估计AR模型</source>
            <translation>rooteig failed: cannot estimate the AR model</translation>
        </message>
        <message>
            <source>rooteig计算失败: 无法求解特征值</source>
            <translation>rooteig failed: cannot compute the eigenvalues</translation>
        </message>
        <message>
            <source>rooteig计算错误: %1</source>
            <translation>rooteig error: %1</translation>
        </message>
        <message>
            <source>%1的阶数%2过大：阶数不能超过%3</source>
            <translation>The order %2 of %1 is too large: it can be at most %3</translation>
        </message>
    </context>
    <context>
        <name>PascalCommand</name>
        <message>
            <source>Create Pascal matrix</source>
            <translation>Create Pascal matrix</translation>
        </message>
        <message>
            <source>Usage: pascal(n) - Create n×n Pascal matrix (MATLAB format)</source>
            <translation>Usage: pascal(n) - Create n×n Pascal matrix (MATLAB format)</translation>
        </message>
        <message>
            <source>Failed to create Pascal matrix: %1</source>
            <translation>Failed to create Pascal matrix: %1</translation>
        </message>
    </context>
    <context>
        <name>PeaksCommand</name>
        <message>
            <source>Generate peaks surface sample</source>
            <translation>Generate peaks surface sample</translation>
        </message>
        <message>
            <source>Usage: peaks(n) or peaks - Generate n×n peaks surface sample</source>
            <translation>Usage: peaks(n) or peaks - Generate n×n peaks surface sample</translation>
        </message>
        <message>
            <source>Invalid arguments for peaks command</source>
            <translation>Invalid arguments for peaks command</translation>
        </message>
        <message>
            <source>peaks expects a positive integer size</source>
            <translation>peaks expects a positive integer size</translation>
        </message>
        <message>
            <source>peaks size must be a positive integer</source>
            <translation>peaks size must be a positive integer</translation>
        </message>
    </context>
    <context>
        <name>PermuteCommand</name>
        <message>
            <source>重新排列数组维度</source>
            <translation>Rearrange the dimensions of an array</translation>
        </message>
        <message>
            <source>permute A dims - 重新排列数组维度</source>
            <translation>permute A dims - rearrange the dimensions of an array</translation>
        </message>
        <message>
            <source>permute 需要矩阵和维度顺序参数</source>
            <translation>permute needs a matrix and a dimension order</translation>
        </message>
        <message>
            <source>无法解析输入矩阵</source>
            <translation>Cannot parse the input matrix</translation>
        </message>
        <message>
            <source>维度顺序必须是数组格式，如 [2,1]</source>
            <translation>The dimension order must be an array, such as [2,1]</translation>
        </message>
        <message>
            <source>维度顺序必须是1或2</source>
            <translation>The dimension order must be 1 or 2</translation>
        </message>
        <message>
            <source>对于2D矩阵，维度顺序必须是 [1,2] 或 [2,1]</source>
            <translation>For a 2-D matrix the dimension order must be [1,2] or [2,1]</translation>
        </message>
    </context>
    <context>
        <name>PinvCommand</name>
        <message>
            <source>Compute pseudoinverse</source>
            <translation>Compute pseudoinverse</translation>
        </message>
        <message>
            <source>Usage: pinv [matrix] - Compute Moore-Penrose pseudoinverse</source>
            <translation>Usage: pinv [matrix] - Compute Moore-Penrose pseudoinverse</translation>
        </message>
        <message>
            <source>Pseudoinverse computation failed: %1</source>
            <translation>Pseudoinverse computation failed: %1</translation>
        </message>
    </context>
    <context>
        <name>PipPackages</name>
        <message>
            <source>Invalid package specifier refused: '%1' (expected a package name with an optional version, e.g. numpy or numpy==1.26.4)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pip did not return a package list: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>not a JSON array</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pip listed a package without a name</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlotDataCommand</name>
        <message>
            <source>Create matplotlib plots</source>
            <translation>Create matplotlib plots</translation>
        </message>
        <message>
            <source>Usage: plot(x, y) - Create line plots using matplotlib</source>
            <translation>Usage: plot(x, y) - Create line plots using matplotlib</translation>
        </message>
        <message>
            <source>Plot in interactive session</source>
            <translation>Plot in interactive session</translation>
        </message>
        <message>
            <source>Usage: plot_session(x, y) or plot_session(y) - Plot in interactive session</source>
            <translation>Usage: plot_session(x, y) or plot_session(y) - Plot in interactive session</translation>
        </message>
        <message>
            <source>Create scatter plot</source>
            <translation>Create scatter plot</translation>
        </message>
        <message>
            <source>Usage: scatter x y [size] [color] - Create scatter plot</source>
            <translation>Usage: scatter x y [size] [color] - Create scatter plot</translation>
        </message>
        <message>
            <source>Invalid arguments for scatter plot</source>
            <translation>Invalid arguments for scatter plot</translation>
        </message>
        <message>
            <source>Create bar chart</source>
            <translation>Create bar chart</translation>
        </message>
        <message>
            <source>Usage: bar y [x] - Create bar chart</source>
            <translation>Usage: bar y [x] - Create bar chart</translation>
        </message>
        <message>
            <source>Invalid arguments for bar chart</source>
            <translation>Invalid arguments for bar chart</translation>
        </message>
        <message>
            <source>Create histogram</source>
            <translation>Create histogram</translation>
        </message>
        <message>
            <source>Usage: hist data [bins] - Create histogram</source>
            <translation>Usage: hist data [bins] - Create histogram</translation>
        </message>
        <message>
            <source>Invalid arguments for histogram</source>
            <translation>Invalid arguments for histogram</translation>
        </message>
        <message>
            <source>Create 3-D line plot</source>
            <translation>Create 3-D line plot</translation>
        </message>
        <message>
            <source>Usage: plot3(x, y, z) - Create 3-D line plot</source>
            <translation>Usage: plot3(x, y, z) - Create 3-D line plot</translation>
        </message>
        <message>
            <source>plot3 needs x, y and z data</source>
            <translation>plot3 needs x, y and z data</translation>
        </message>
        <message>
            <source>Create 3-D surface</source>
            <translation>Create 3-D surface</translation>
        </message>
        <message>
            <source>Usage: surf(Z) or surf(X, Y, Z) - Create 3-D surface</source>
            <translation>Usage: surf(Z) or surf(X, Y, Z) - Create 3-D surface</translation>
        </message>
        <message>
            <source>A surface needs Z, or X, Y and Z</source>
            <translation>A surface needs Z, or X, Y and Z</translation>
        </message>
        <message>
            <source>Create 3-D mesh</source>
            <translation>Create 3-D mesh</translation>
        </message>
        <message>
            <source>Usage: mesh(Z) or mesh(X, Y, Z) - Create 3-D wireframe mesh</source>
            <translation>Usage: mesh(Z) or mesh(X, Y, Z) - Create 3-D wireframe mesh</translation>
        </message>
        <message>
            <source>Create filled area plot</source>
            <translation>Create filled area plot</translation>
        </message>
        <message>
            <source>Usage: area(y) or area(x, y) - Create filled area plot</source>
            <translation>Usage: area(y) or area(x, y) - Create filled area plot</translation>
        </message>
        <message>
            <source>No data to plot</source>
            <translation>No data to plot</translation>
        </message>
        <message>
            <source>Create stem plot</source>
            <translation>Create stem plot</translation>
        </message>
        <message>
            <source>Usage: stem(y) or stem(x, y) - Create stem plot</source>
            <translation>Usage: stem(y) or stem(x, y) - Create stem plot</translation>
        </message>
        <message>
            <source>Create stairstep plot</source>
            <translation>Create stairstep plot</translation>
        </message>
        <message>
            <source>Usage: stairs(y) or stairs(x, y) - Create stairstep plot</source>
            <translation>Usage: stairs(y) or stairs(x, y) - Create stairstep plot</translation>
        </message>
        <message>
            <source>Usage: histogram(data) or histogram(data, nbins) - Create histogram</source>
            <translation>Usage: histogram(data) or histogram(data, nbins) - Create histogram</translation>
        </message>
        <message>
            <source>Create 3-D scatter plot</source>
            <translation>Create 3-D scatter plot</translation>
        </message>
        <message>
            <source>Usage: scatter3(x, y, z) - Create 3-D scatter plot</source>
            <translation>Usage: scatter3(x, y, z) - Create 3-D scatter plot</translation>
        </message>
        <message>
            <source>scatter3 needs x, y and z vectors of one length</source>
            <translation>scatter3 needs x, y and z vectors of one length</translation>
        </message>
        <message>
            <source>Create error bar plot</source>
            <translation>Create error bar plot</translation>
        </message>
        <message>
            <source>Usage: errorbar(y, err) or errorbar(x, y, err) - Create error bar plot</source>
            <translation>Usage: errorbar(y, err) or errorbar(x, y, err) - Create error bar plot</translation>
        </message>
        <message>
            <source>errorbar needs y and the error lengths</source>
            <translation>errorbar needs y and the error lengths</translation>
        </message>
        <message>
            <source>Create contour plot</source>
            <translation>Create contour plot</translation>
        </message>
        <message>
            <source>Usage: contour(Z) or contour(X, Y, Z, levels) - Create contour plot</source>
            <translation>Usage: contour(Z) or contour(X, Y, Z, levels) - Create contour plot</translation>
        </message>
        <message>
            <source>A contour plot needs Z, or X, Y and Z</source>
            <translation>A contour plot needs Z, or X, Y and Z</translation>
        </message>
        <message>
            <source>Show a matrix as an image with scaled colours</source>
            <translation>Show a matrix as an image with scaled colours</translation>
        </message>
        <message>
            <source>Usage: imagesc(C), imagesc(x, y, C) or imagesc(C, [low high])</source>
            <translation>Usage: imagesc(C), imagesc(x, y, C) or imagesc(C, [low high])</translation>
        </message>
        <message>
            <source>Show a matrix as an image of colour map indices</source>
            <translation>Show a matrix as an image of colour map indices</translation>
        </message>
        <message>
            <source>Usage: image(C) or image(x, y, C)</source>
            <translation>Usage: image(C) or image(x, y, C)</translation>
        </message>
        <message>
            <source>Show a grey image</source>
            <translation>Show a grey image</translation>
        </message>
        <message>
            <source>Usage: imshow(I), imshow(I, [low high]) or imshow(I, [])</source>
            <translation>Usage: imshow(I), imshow(I, [low high]) or imshow(I, [])</translation>
        </message>
        <message>
            <source>Create pseudocolour plot</source>
            <translation>Create pseudocolour plot</translation>
        </message>
        <message>
            <source>Usage: pcolor(C) or pcolor(X, Y, C)</source>
            <translation>Usage: pcolor(C) or pcolor(X, Y, C)</translation>
        </message>
        <message>
            <source>Create arrow plot</source>
            <translation>Create arrow plot</translation>
        </message>
        <message>
            <source>Usage: quiver(U, V) or quiver(X, Y, U, V) - Create arrow plot</source>
            <translation>Usage: quiver(U, V) or quiver(X, Y, U, V) - Create arrow plot</translation>
        </message>
        <message>
            <source>quiver needs U and V, or X, Y, U and V</source>
            <translation>quiver needs U and V, or X, Y, U and V</translation>
        </message>
        <message>
            <source>Create box plot</source>
            <translation>Create box plot</translation>
        </message>
        <message>
            <source>Usage: boxplot(x) or boxplot(x, 'Labels', {...}) - One box per column</source>
            <translation>Usage: boxplot(x) or boxplot(x, 'Labels', {...}) - One box per column</translation>
        </message>
        <message>
            <source>Create pie chart</source>
            <translation>Create pie chart</translation>
        </message>
        <message>
            <source>Usage: pie(x) or pie(x, labels) - Create pie chart</source>
            <translation>Usage: pie(x) or pie(x, labels) - Create pie chart</translation>
        </message>
        <message>
            <source>Warning: %1</source>
            <translation>Warning: %1</translation>
        </message>
    </context>
    <context>
        <name>PlotModeCommand</name>
        <message>
            <source>Switch plot mode between independent and interactive</source>
            <translation>Switch plot mode between independent and interactive</translation>
        </message>
        <message>
            <source>Usage: plotmode [independent|interactive|status] - Switch or query plot mode</source>
            <translation>Usage: plotmode [independent|interactive|status] - Switch or query plot mode</translation>
        </message>
        <message>
            <source>Current plot mode: %1</source>
            <translation>Current plot mode: %1</translation>
        </message>
        <message>
            <source>  - subplot, plot, figure commands share session state</source>
            <translation>  - subplot, plot, figure commands share session state</translation>
        </message>
        <message>
            <source>  - Use 'plotmode independent' to disable</source>
            <translation>  - Use 'plotmode independent' to disable</translation>
        </message>
        <message>
            <source>  - Each plot command executes independently</source>
            <translation>  - Each plot command executes independently</translation>
        </message>
        <message>
            <source>  - Use 'plotmode interactive' to enable subplot support</source>
            <translation>  - Use 'plotmode interactive' to enable subplot support</translation>
        </message>
        <message>
            <source>Plot mode set to: independent</source>
            <translation>Plot mode set to: independent</translation>
        </message>
        <message>
            <source>  - Each plot command now executes independently</source>
            <translation>  - Each plot command now executes independently</translation>
        </message>
        <message>
            <source>Plot mode set to: interactive</source>
            <translation>Plot mode set to: interactive</translation>
        </message>
        <message>
            <source>  - subplot and figure commands now share session</source>
            <translation>  - subplot and figure commands now share session</translation>
        </message>
        <message>
            <source>  - Use subplot_session, plot_session, figure_session commands</source>
            <translation>  - Use subplot_session, plot_session, figure_session commands</translation>
        </message>
        <message>
            <source>Unknown mode: %1. Use 'independent' or 'interactive'</source>
            <translation>Unknown mode: %1. Use 'independent' or 'interactive'</translation>
        </message>
    </context>
    <context>
        <name>PlotSeries</name>
        <message>
            <source>Plot data must be real numbers</source>
            <translation>Plot data must be real numbers</translation>
        </message>
        <message>
            <source>X and Y must be matrices of the size of Z (%1) or vectors of its column and row counts</source>
            <translation>X and Y must be matrices of the size of Z (%1) or vectors of its column and row counts</translation>
        </message>
        <message>
            <source>Imaginary parts of complex X and/or Y arguments ignored.</source>
            <translation>Imaginary parts of complex X and/or Y arguments ignored.</translation>
        </message>
    </context>
    <context>
        <name>PlotStyle</name>
        <message>
            <source>'%1' is neither a line style (such as 'r--o') nor a property name</source>
            <translation>'%1' is neither a line style (such as 'r--o') nor a property name</translation>
        </message>
        <message>
            <source>A colour is a name, a short code or an RGB triple [r g b]</source>
            <translation>A colour is a name, a short code or an RGB triple [r g b]</translation>
        </message>
        <message>
            <source>Unknown property '%1'</source>
            <translation>Unknown property '%1'</translation>
        </message>
        <message>
            <source>This kind of plot has no property '%1'</source>
            <translation>This kind of plot has no property '%1'</translation>
        </message>
        <message>
            <source>Expected a property name at argument %1</source>
            <translation>Expected a property name at argument %1</translation>
        </message>
        <message>
            <source>Property '%1' has no value</source>
            <translation>Property '%1' has no value</translation>
        </message>
    </context>
    <context>
        <name>PolyBuiltins</name>
        <message>
            <source>poly needs one argument: a vector of roots or a square matrix</source>
            <translation>poly needs one argument: a vector of roots or a square matrix</translation>
        </message>
        <message>
            <source>The argument of poly must be numeric</source>
            <translation>The argument of poly must be numeric</translation>
        </message>
        <message>
            <source>The argument of poly must be a vector or a square matrix</source>
            <translation>The argument of poly must be a vector or a square matrix</translation>
        </message>
    </context>
    <context>
        <name>PolyCommand</name>
        <message>
            <source>根据根生成多项式</source>
            <translation>Polynomial from its roots</translation>
        </message>
        <message>
            <source>用法: poly(r)
  r: 根向量</source>
            <translation>Usage: poly(r)
  r: vector of roots</translation>
        </message>
        <message>
            <source>poly 执行失败: %1</source>
            <translation>poly failed: %1</translation>
        </message>
        <message>
            <source>根向量不能为空</source>
            <translation>The root vector must not be empty</translation>
        </message>
    </context>
    <context>
        <name>PolyderCommand</name>
        <message>
            <source>多项式求导</source>
            <translation>Polynomial derivative</translation>
        </message>
        <message>
            <source>用法: polyder(p)
  p: 多项式系数向量（降幂排列）
  示例: p = [3 0 -2 2] 表示 3x^3 - 2x + 2
        polyder(p) 返回 [9 0 -2] (导数 9x^2 - 2)</source>
            <translation>Usage: polyder(p)
  p: polynomial coefficients (descending powers)
  Example: p = [3 0 -2 2] stands for 3x^3 - 2x + 2
        polyder(p) returns [9 0 -2] (the derivative 9x^2 - 2)</translation>
        </message>
        <message>
            <source>polyder错误: %1</source>
            <translation>polyder error: %1</translation>
        </message>
        <message>
            <source>输入必须是向量（多项式系数）</source>
            <translation>The input must be a vector (polynomial coefficients)</translation>
        </message>
        <message>
            <source>多项式导数</source>
            <translation>polynomial derivative</translation>
        </message>
    </context>
    <context>
        <name>PolyeigBuiltins</name>
        <message>
            <source>polyeig函数需要至少2个矩阵参数</source>
            <translation>polyeig needs at least 2 matrix arguments</translation>
        </message>
        <message>
            <source>polyeig的所有参数都必须是矩阵</source>
            <translation>all arguments of polyeig must be matrices</translation>
        </message>
        <message>
            <source>polyeig仅支持方阵</source>
            <translation>polyeig supports only square matrices</translation>
        </message>
        <message>
            <source>polyeig的所有矩阵尺寸必须一致</source>
            <translation>all matrices of polyeig must have the same size</translation>
        </message>
        <message>
            <source>polyeig的最高阶系数矩阵必须可逆</source>
            <translation>the highest-order coefficient matrix of polyeig must be invertible</translation>
        </message>
        <message>
            <source>polyeig广义特征值分解失败</source>
            <translation>polyeig: the generalised eigendecomposition failed</translation>
        </message>
        <message>
            <source>polyeig暂仅支持具有实特征值的情况</source>
            <translation>polyeig supports only real eigenvalues for now</translation>
        </message>
        <message>
            <source>polyeig暂不支持需要复特征向量的情况</source>
            <translation>polyeig does not support complex eigenvectors yet</translation>
        </message>
    </context>
    <context>
        <name>PolyintCommand</name>
        <message>
            <source>多项式积分</source>
            <translation>Polynomial integral</translation>
        </message>
        <message>
            <source>用法: polyint(p) 或 polyint(p, k)
  p: 多项式系数向量（降幂排列）
  k: 积分常数（默认=0）
  示例: p = [3 0 -2] 表示 3x^2 - 2
        polyint(p) 返回 [1 0 -2 0] (积分 x^3 - 2x)
        polyint(p, 5) 返回 [1 0 -2 5] (积分 x^3 - 2x + 5)</source>
            <translation>Usage: polyint(p) or polyint(p, k)
  p: polynomial coefficients (descending powers)
  k: constant of integration (default 0)
  Example: p = [3 0 -2] stands for 3x^2 - 2
        polyint(p) returns [1 0 -2 0] (the integral x^3 - 2x)
        polyint(p, 5) returns [1 0 -2 5] (the integral x^3 - 2x + 5)</translation>
        </message>
        <message>
            <source>polyint错误: %1</source>
            <translation>polyint error: %1</translation>
        </message>
        <message>
            <source>输入必须是向量（多项式系数）</source>
            <translation>The input must be a vector (polynomial coefficients)</translation>
        </message>
        <message>
            <source>常数项必须是标量</source>
            <translation>The constant term must be a scalar</translation>
        </message>
    </context>
    <context>
        <name>PolynomialBuiltins</name>
        <message>
            <source>维度参数必须是正整数</source>
            <translation>The dimension must be a positive integer</translation>
        </message>
        <message>
            <source>trapz函数需要1-3个参数</source>
            <translation>trapz needs 1 to 3 arguments</translation>
        </message>
        <message>
            <source>polyvalm函数需要2个参数</source>
            <translation>polyvalm needs 2 arguments</translation>
        </message>
        <message>
            <source>polyvalm需要非空的多项式系数</source>
            <translation>polyvalm needs non-empty polynomial coefficients</translation>
        </message>
        <message>
            <source>polyvalm的第二个参数必须是矩阵</source>
            <translation>the second argument of polyvalm must be a matrix</translation>
        </message>
        <message>
            <source>polyvalm要求矩阵为方阵</source>
            <translation>polyvalm needs a square matrix</translation>
        </message>
        <message>
            <source>polyfit函数需要3个参数: polyfit(x, y, n)</source>
            <translation>polyfit needs 3 arguments: polyfit(x, y, n)</translation>
        </message>
        <message>
            <source>x必须是向量</source>
            <translation>x must be a vector</translation>
        </message>
        <message>
            <source>y必须是向量</source>
            <translation>y must be a vector</translation>
        </message>
        <message>
            <source>阶数n必须是非负整数</source>
            <translation>The order n must be a non-negative integer</translation>
        </message>
        <message>
            <source>x和y的长度必须相同</source>
            <translation>x and y must have the same length</translation>
        </message>
        <message>
            <source>数据点数量必须大于多项式阶数</source>
            <translation>There must be more data points than the polynomial order</translation>
        </message>
        <message>
            <source>数据点共线，无法拟合</source>
            <translation>The data points are collinear; cannot fit</translation>
        </message>
        <message>
            <source>polyval函数需要2个参数: polyval(p, x)</source>
            <translation>polyval needs 2 arguments: polyval(p, x)</translation>
        </message>
        <message>
            <source>多项式系数必须是向量</source>
            <translation>The polynomial coefficients must be a vector</translation>
        </message>
        <message>
            <source>多项式系数不能为空</source>
            <translation>The polynomial coefficients must not be empty</translation>
        </message>
        <message>
            <source>x必须是数值</source>
            <translation>x must be numeric</translation>
        </message>
        <message>
            <source>trapz函数需要1-2个参数</source>
            <translation>trapz needs 1-2 arguments</translation>
        </message>
        <message>
            <source>至少需要2个数据点</source>
            <translation>At least 2 data points are needed</translation>
        </message>
        <message>
            <source>deconv函数需要2个参数: deconv(b, a)</source>
            <translation>deconv needs 2 arguments: deconv(b, a)</translation>
        </message>
        <message>
            <source>deconv的除式首项系数不能为零</source>
            <translation>The leading coefficient of the divisor in deconv must not be zero</translation>
        </message>
    </context>
    <context>
        <name>PolynomialCommand</name>
        <message>
            <source>参数错误</source>
            <translation>Argument error</translation>
        </message>
    </context>
    <context>
        <name>PowerCommand</name>
        <message>
            <source>Element-wise power (.^)</source>
            <translation>Element-wise power (.^)</translation>
        </message>
        <message>
            <source>Usage: power(A, B) or A .^ B - Element-wise power</source>
            <translation>Usage: power(A, B) or A .^ B - Element-wise power</translation>
        </message>
        <message>
            <source>Matrix dimensions must match for element-wise power</source>
            <translation>Matrix dimensions must match for element-wise power</translation>
        </message>
    </context>
    <context>
        <name>PreferencesPages</name>
        <message>
            <source>浏览...</source>
            <translation>Browse...</translation>
        </message>
        <message>
            <source>语言和区域</source>
            <translation>Language and region</translation>
        </message>
        <message>
            <source>界面语言:</source>
            <translation>Interface language:</translation>
        </message>
        <message>
            <source>外观主题</source>
            <translation>Appearance theme</translation>
        </message>
        <message>
            <source>系统默认</source>
            <translation>System default</translation>
        </message>
        <message>
            <source>浅色主题</source>
            <translation>Light theme</translation>
        </message>
        <message>
            <source>深色主题</source>
            <translation>Dark theme</translation>
        </message>
        <message>
            <source>高对比度</source>
            <translation>High contrast</translation>
        </message>
        <message>
            <source>统一设置所有界面元素的字体大小</source>
            <translation>Sets the font size of every interface element</translation>
        </message>
        <message>
            <source>UI主题:</source>
            <translation>UI theme:</translation>
        </message>
        <message>
            <source>全局字体大小:</source>
            <translation>Global font size:</translation>
        </message>
        <message>
            <source>启动设置</source>
            <translation>Start-up</translation>
        </message>
        <message>
            <source>显示启动画面</source>
            <translation>Show the splash screen</translation>
        </message>
        <message>
            <source>记住窗口位置和大小</source>
            <translation>Remember the window position and size</translation>
        </message>
        <message>
            <source>自动保存</source>
            <translation>Auto-save</translation>
        </message>
        <message>
            <source>启用自动保存</source>
            <translation>Enable auto-save</translation>
        </message>
        <message>
            <source> 分钟</source>
            <translation> minutes</translation>
        </message>
        <message>
            <source>保存间隔:</source>
            <translation>Save interval:</translation>
        </message>
        <message>
            <source>常规</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Python设置</source>
            <translation>Python settings</translation>
        </message>
        <message>
            <source>Python解释器:</source>
            <translation>Python interpreter:</translation>
        </message>
        <message>
            <source>默认路径</source>
            <translation>Default paths</translation>
        </message>
        <message>
            <source>默认项目路径:</source>
            <translation>Default project path:</translation>
        </message>
        <message>
            <source>默认打开路径:</source>
            <translation>Default open path:</translation>
        </message>
        <message>
            <source>临时文件路径:</source>
            <translation>Temporary files path:</translation>
        </message>
        <message>
            <source>工作空间路径:</source>
            <translation>Workspace path:</translation>
        </message>
        <message>
            <source>路径设置</source>
            <translation>Paths</translation>
        </message>
        <message>
            <source>外观设置</source>
            <translation>Appearance</translation>
        </message>
        <message>
            <source>选择颜色</source>
            <translation>Choose colour</translation>
        </message>
        <message>
            <source>背景颜色:</source>
            <translation>Background colour:</translation>
        </message>
        <message>
            <source>文字颜色:</source>
            <translation>Text colour:</translation>
        </message>
        <message>
            <source>错误颜色:</source>
            <translation>Error colour:</translation>
        </message>
        <message>
            <source>输出区字体:</source>
            <translation>Output font:</translation>
        </message>
        <message>
            <source>输入框字体:</source>
            <translation>Input font:</translation>
        </message>
        <message>
            <source>输入框高度:</source>
            <translation>Input height:</translation>
        </message>
        <message>
            <source>行为设置</source>
            <translation>Behaviour</translation>
        </message>
        <message>
            <source>启用自动完成</source>
            <translation>Enable auto-completion</translation>
        </message>
        <message>
            <source>显示行号</source>
            <translation>Show line numbers</translation>
        </message>
        <message>
            <source>命令历史数量:</source>
            <translation>Command history size:</translation>
        </message>
        <message>
            <source>最大输出行数:</source>
            <translation>Maximum output lines:</translation>
        </message>
        <message>
            <source>控制台</source>
            <translation>Console</translation>
        </message>
        <message>
            <source>编辑器字体:</source>
            <translation>Editor font:</translation>
        </message>
        <message>
            <source>编辑行为</source>
            <translation>Editing</translation>
        </message>
        <message>
            <source>使用空格代替Tab</source>
            <translation>Use spaces instead of tabs</translation>
        </message>
        <message>
            <source>自动缩进</source>
            <translation>Auto-indent</translation>
        </message>
        <message>
            <source>高亮当前行</source>
            <translation>Highlight the current line</translation>
        </message>
        <message>
            <source>自动换行</source>
            <translation>Wrap lines</translation>
        </message>
        <message>
            <source>Tab缩进大小:</source>
            <translation>Tab width:</translation>
        </message>
        <message>
            <source>编辑器</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Python解释器</source>
            <translation>Python interpreter</translation>
        </message>
        <message>
            <source>Python可执行文件:</source>
            <translation>Python executable:</translation>
        </message>
        <message>
            <source>额外的Python启动参数（每行一个）</source>
            <translation>Extra Python start-up arguments (one a line)</translation>
        </message>
        <message>
            <source>启动参数:</source>
            <translation>Start-up arguments:</translation>
        </message>
        <message>
            <source> 秒</source>
            <translation> seconds</translation>
        </message>
        <message>
            <source>执行超时:</source>
            <translation>Execution timeout:</translation>
        </message>
        <message>
            <source>包管理</source>
            <translation>Packages</translation>
        </message>
        <message>
            <source>自动安装缺失的包</source>
            <translation>Install missing packages automatically</translation>
        </message>
        <message>
            <source>pip命令:</source>
            <translation>pip command:</translation>
        </message>
        <message>
            <source>虚拟环境</source>
            <translation>Virtual environment</translation>
        </message>
        <message>
            <source>虚拟环境路径:</source>
            <translation>Virtual environment path:</translation>
        </message>
        <message>
            <source>性能设置</source>
            <translation>Performance</translation>
        </message>
        <message>
            <source>平衡</source>
            <translation>Balanced</translation>
        </message>
        <message>
            <source>最大撤销步数:</source>
            <translation>Maximum undo steps:</translation>
        </message>
        <message>
            <source>最近文件数量:</source>
            <translation>Recent files:</translation>
        </message>
        <message>
            <source>性能等级:</source>
            <translation>Performance level:</translation>
        </message>
        <message>
            <source>界面缩放:</source>
            <translation>Interface scale:</translation>
        </message>
        <message>
            <source>调试和日志</source>
            <translation>Debugging and logging</translation>
        </message>
        <message>
            <source>启用调试模式</source>
            <translation>Enable debug mode</translation>
        </message>
        <message>
            <source>启用日志记录</source>
            <translation>Enable logging</translation>
        </message>
        <message>
            <source>调试</source>
            <translation>Debug</translation>
        </message>
        <message>
            <source>信息</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>警告</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>错误</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>日志级别:</source>
            <translation>Log level:</translation>
        </message>
        <message>
            <source>日志文件路径:</source>
            <translation>Log file path:</translation>
        </message>
        <message>
            <source>高级</source>
            <translation>Advanced</translation>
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>打印变量或表达式</source>
            <translation>Print a variable or expression</translation>
        </message>
        <message>
            <source>错误: %1</source>
            <translation>Error: %1</translation>
        </message>
        <message>
            <source>错误: print 不支持此类型的值: %1</source>
            <translation>Error: print does not support values of this type: %1</translation>
        </message>
        <message>
            <source>错误: print 需要一个参数</source>
            <translation>Error: print needs one argument</translation>
        </message>
        <message>
            <source>Error: Python interpreter could not be started</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error: timed out</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error: exit code %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ProgrammingBuiltins</name>
        <message>
            <source>目标函数系数必须是向量</source>
            <translation>The objective coefficients must be a vector</translation>
        </message>
        <message>
            <source>初始点x0维度不正确</source>
            <translation>The initial point x0 has the wrong size</translation>
        </message>
        <message>
            <source>linprog函数需要至少3个参数: linprog(f, A, b)</source>
            <translation>linprog needs at least 3 arguments: linprog(f, A, b)</translation>
        </message>
        <message>
            <source>A与目标函数长度不匹配</source>
            <translation>A does not match the length of the objective</translation>
        </message>
        <message>
            <source>A和b的维度不匹配</source>
            <translation>The sizes of A and b do not agree</translation>
        </message>
        <message>
            <source>Aeq与目标函数长度不匹配</source>
            <translation>Aeq does not match the length of the objective</translation>
        </message>
        <message>
            <source>Aeq和beq的维度不匹配</source>
            <translation>The sizes of Aeq and beq do not agree</translation>
        </message>
        <message>
            <source>intlinprog函数需要至少4个参数: intlinprog(f, intcon, A, b, ...)</source>
            <translation>intlinprog needs at least 4 arguments: intlinprog(f, intcon, A, b, ...)</translation>
        </message>
        <message>
            <source>intcon索引%1超出变量范围</source>
            <translation>intcon index %1 is out of the range of the variables</translation>
        </message>
        <message>
            <source>quadprog函数需要至少2个参数: quadprog(H, f, ...)</source>
            <translation>quadprog needs at least 2 arguments: quadprog(H, f, ...)</translation>
        </message>
        <message>
            <source>H必须是矩阵</source>
            <translation>H must be a matrix</translation>
        </message>
        <message>
            <source>H必须是对称方阵</source>
            <translation>H must be a symmetric square matrix</translation>
        </message>
        <message>
            <source>f必须是与H维度匹配的向量</source>
            <translation>f must be a vector matching the size of H</translation>
        </message>
        <message>
            <source>目标函数系数不能含NaN或Inf</source>
            <translation>The objective coefficients must not contain NaN or Inf</translation>
        </message>
        <message>
            <source>H和f不能含NaN或Inf</source>
            <translation>H and f must not contain NaN or Inf</translation>
        </message>
    </context>
    <context>
        <name>ProjectControl</name>
        <message>
            <source>Project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open Project</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The project file no longer exists: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot open project file!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(no recent projects)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PwdCommand</name>
        <message>
            <source>显示当前目录</source>
            <translation>Show the current folder</translation>
        </message>
        <message>
            <source>pwd - 显示当前工作目录</source>
            <translation>pwd - show the current working folder</translation>
        </message>
        <message>
            <source>当前目录: %1</source>
            <translation>Current folder: %1</translation>
        </message>
    </context>
    <context>
        <name>PythonChannel</name>
        <message>
            <source>Python执行超时：请求用尽了 %1 秒的CPU时间（设置项 Python/TimeLimitSeconds）</source>
            <translation>Python execution timed out: the request used up %1 s of CPU time (setting Python/TimeLimitSeconds)</translation>
        </message>
    </context>
    <context>
        <name>PythonDiagCommand</name>
        <message>
            <source>超时或无法启动</source>
            <translation>Timed out or could not start</translation>
        </message>
        <message>
            <source>❌ %1: 不可用</source>
            <translation>❌ %1: not available</translation>
        </message>
        <message>
            <source>   错误: %1</source>
            <translation>   Error: %1</translation>
        </message>
        <message>
            <source>
💡 解决建议:</source>
            <translation>
💡 Suggestions:</translation>
        </message>
        <message>
            <source>1. 安装Python 3.8+ (带 numpy、scipy、matplotlib)</source>
            <translation>1. Install Python 3.8+ (with numpy, scipy and matplotlib)</translation>
        </message>
        <message>
            <source>   - 访问 https://www.python.org/downloads/</source>
            <translation>   - see https://www.python.org/downloads/</translation>
        </message>
        <message>
            <source>2. 在设置中指定 Python/Executable，或设置环境变量 NUVREL_PYTHON</source>
            <translation>2. Set Python/Executable in the settings, or the environment variable NUVREL_PYTHON</translation>
        </message>
        <message>
            <source>3. 运行 'python3 --version' 验证安装</source>
            <translation>3. Run 'python3 --version' to check the installation</translation>
        </message>
        <message>
            <source>4. 安装科学计算包: python3 -m pip install numpy scipy matplotlib</source>
            <translation>4. Install the scientific packages: python3 -m pip install numpy scipy matplotlib</translation>
        </message>
        <message>
            <source>使用 'pysetup' 命令查看详细安装指南</source>
            <translation>Use the 'pysetup' command for a detailed installation guide</translation>
        </message>
        <message>
            <source>=== Python环境诊断 ===
</source>
            <translation>=== Python environment diagnosis ===
</translation>
        </message>
        <message>
            <source>🔍 检查Python可执行文件 (按查找顺序):</source>
            <translation>🔍 Checking the Python executables (in search order):</translation>
        </message>
        <message>
            <source>❌ 未找到可用的Python解释器</source>
            <translation>❌ No usable Python interpreter found</translation>
        </message>
        <message>
            <source>✅ 使用Python: %1
</source>
            <translation>✅ Using Python: %1
</translation>
        </message>
        <message>
            <source>📦 检查包管理器:</source>
            <translation>📦 Checking the package manager:</translation>
        </message>
        <message>
            <source>✅ pip: 可用</source>
            <translation>✅ pip: available</translation>
        </message>
        <message>
            <source>❌ pip: 不可用</source>
            <translation>❌ pip: not available</translation>
        </message>
        <message>
            <source>🧪 检查关键科学计算包:</source>
            <translation>🧪 Checking the key scientific packages:</translation>
        </message>
        <message>
            <source>✅ %1: 已安装</source>
            <translation>✅ %1: installed</translation>
        </message>
        <message>
            <source>❌ %1: 未安装</source>
            <translation>❌ %1: not installed</translation>
        </message>
        <message>
            <source>
📊 关键包可用性: %1/%2</source>
            <translation>
📊 Key packages available: %1/%2</translation>
        </message>
        <message>
            <source>
📂 Python系统路径:</source>
            <translation>
📂 Python system path:</translation>
        </message>
        <message>
            <source>  ... 还有 %1 个路径</source>
            <translation>  ... and %1 more paths</translation>
        </message>
        <message>
            <source>
=== 诊断总结 ===</source>
            <translation>
=== Diagnosis summary ===</translation>
        </message>
        <message>
            <source>⚠️ Python可用但pip不可用，包管理功能受限</source>
            <translation>⚠️ Python is available but pip is not; package management is limited</translation>
        </message>
        <message>
            <source>🎉 Python环境配置良好，可以正常使用</source>
            <translation>🎉 The Python environment is ready to use</translation>
        </message>
        <message>
            <source>⚠️ Python基础环境可用，但缺少科学计算包</source>
            <translation>⚠️ Python is available, but the scientific packages are missing</translation>
        </message>
        <message>
            <source>Diagnose Python environment and configuration</source>
            <translation>Diagnose Python environment and configuration</translation>
        </message>
        <message>
            <source>Usage: pydiag - Diagnose Python environment and configuration</source>
            <translation>Usage: pydiag - Diagnose Python environment and configuration</translation>
        </message>
    </context>
    <context>
        <name>PythonFallback</name>
        <message>
            <source>Python执行失败: %1</source>
            <translation>Python execution failed: %1</translation>
        </message>
        <message>
            <source>不支持的函数: %1</source>
            <translation>Unsupported function: %1</translation>
        </message>
        <message>
            <source>%1函数需要至少%2个参数</source>
            <translation>%1 needs at least %2 arguments</translation>
        </message>
        <message>
            <source>绘图完成，图片保存至: %1</source>
            <translation>Plot finished, image saved to: %1</translation>
        </message>
        <message>
            <source>QR分解完成，Q矩阵已返回</source>
            <translation>QR decomposition finished, Q returned</translation>
        </message>
        <message>
            <source>SVD分解完成，U矩阵已返回</source>
            <translation>SVD finished, U returned</translation>
        </message>
        <message>
            <source>LU分解完成，L矩阵已返回</source>
            <translation>LU decomposition finished, L returned</translation>
        </message>
        <message>
            <source>复数结果已转换</source>
            <translation>Complex result converted</translation>
        </message>
        <message>
            <source>Unknown function: %1</source>
            <translation type="unfinished">Unknown function: %1</translation>
        </message>
    </context>
    <context>
        <name>PythonFunctionBridge</name>
        <message>
            <source>参数%1无法求值: %2</source>
            <translation>Argument %1 cannot be evaluated: %2</translation>
        </message>
        <message>
            <source>不支持的函数: %1</source>
            <translation>Unsupported function: %1</translation>
        </message>
        <message>
            <source>无法启动Python进程</source>
            <translation>Cannot start the Python process</translation>
        </message>
        <message>
            <source>执行异常: %1</source>
            <translation>Execution error: %1</translation>
        </message>
    </context>
    <context>
        <name>PythonLiteral</name>
        <message>
            <source>value nested too deeply</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>value of type %1 cannot be sent to Python</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PythonMessageWording</name>
        <message>
            <source>缺少参数: %1</source>
            <translation>Missing argument: %1</translation>
        </message>
        <message>
            <source>%1必须是数值</source>
            <translation>%1 must be numeric</translation>
        </message>
        <message>
            <source>%1必须是向量</source>
            <translation>%1 must be a vector</translation>
        </message>
        <message>
            <source>%1必须是标量</source>
            <translation>%1 must be a scalar</translation>
        </message>
        <message>
            <source>%1必须是整数</source>
            <translation>%1 must be an integer</translation>
        </message>
        <message>
            <source>%1必须不小于 %2</source>
            <translation>%1 must be at least %2</translation>
        </message>
        <message>
            <source>%1必须是 %2 之一</source>
            <translation>%1 must be one of %2</translation>
        </message>
        <message>
            <source>窗长度</source>
            <translation>window length</translation>
        </message>
        <message>
            <source>窗长度必须大于 0</source>
            <translation>The window length must be greater than 0</translation>
        </message>
        <message>
            <source>滤波器类型</source>
            <translation>filter type</translation>
        </message>
        <message>
            <source>截止频率</source>
            <translation>cutoff frequency</translation>
        </message>
        <message>
            <source>阶数</source>
            <translation>order</translation>
        </message>
        <message>
            <source>阶数必须为正整数</source>
            <translation>The order must be a positive integer</translation>
        </message>
        <message>
            <source>通带波纹</source>
            <translation>passband ripple</translation>
        </message>
        <message>
            <source>阻带衰减</source>
            <translation>stopband attenuation</translation>
        </message>
        <message>
            <source>参数无效</source>
            <translation>Invalid arguments</translation>
        </message>
        <message>
            <source>不支持的窗函数: %1</source>
            <translation>Unsupported window: %1</translation>
        </message>
        <message>
            <source>窗函数</source>
            <translation>window</translation>
        </message>
        <message>
            <source>窗函数长度必须为 %1</source>
            <translation>The window must have length %1</translation>
        </message>
        <message>
            <source>滤波器阶数必须为正</source>
            <translation>The filter order must be positive</translation>
        </message>
        <message>
            <source>截止频率不能为空</source>
            <translation>The cutoff frequency must not be empty</translation>
        </message>
        <message>
            <source>阶数已增加到 %1（高通或带阻需要偶数阶）</source>
            <translation>Order increased to %1 (a highpass or bandstop filter needs an even order)</translation>
        </message>
        <message>
            <source>频率向量</source>
            <translation>frequency vector</translation>
        </message>
        <message>
            <source>幅值向量</source>
            <translation>amplitude vector</translation>
        </message>
        <message>
            <source>频率和幅值向量长度必须一致且非空</source>
            <translation>The frequency and amplitude vectors must have the same length, and not zero</translation>
        </message>
        <message>
            <source>分子系数</source>
            <translation>numerator coefficients</translation>
        </message>
        <message>
            <source>分母系数</source>
            <translation>denominator coefficients</translation>
        </message>
        <message>
            <source>频率点数</source>
            <translation>number of frequency points</translation>
        </message>
        <message>
            <source>数据</source>
            <translation>data</translation>
        </message>
        <message>
            <source>输入数据不能为空</source>
            <translation>The input data must not be empty</translation>
        </message>
        <message>
            <source>采样频率</source>
            <translation>sampling frequency</translation>
        </message>
        <message>
            <source>输入数据长度至少为 2</source>
            <translation>The input data must hold at least 2 values</translation>
        </message>
        <message>
            <source>重叠长度</source>
            <translation>overlap length</translation>
        </message>
        <message>
            <source>窗长度或重叠长度无效</source>
            <translation>Invalid window length or overlap length</translation>
        </message>
        <message>
            <source>数据长度必须大于 %1</source>
            <translation>The data length must be greater than %1</translation>
        </message>
        <message>
            <source>medfilt1 目前仅支持向量输入</source>
            <translation>medfilt1 takes vector input only</translation>
        </message>
        <message>
            <source>窗口长度</source>
            <translation>window length</translation>
        </message>
        <message>
            <source>窗口长度必须为正</source>
            <translation>The window length must be positive</translation>
        </message>
        <message>
            <source>多项式阶次</source>
            <translation>polynomial order</translation>
        </message>
        <message>
            <source>窗口长度必须为正奇数</source>
            <translation>The window length must be a positive odd number</translation>
        </message>
        <message>
            <source>多项式阶次必须小于窗口长度</source>
            <translation>The polynomial order must be less than the window length</translation>
        </message>
        <message>
            <source>维度</source>
            <translation>dimension</translation>
        </message>
        <message>
            <source>维度参数必须是 1 或 2</source>
            <translation>The dimension must be 1 or 2</translation>
        </message>
        <message>
            <source>数据长度必须不小于窗口长度</source>
            <translation>The data must be at least as long as the window</translation>
        </message>
        <message>
            <source>去趋势类型</source>
            <translation>detrend type</translation>
        </message>
        <message>
            <source>时间</source>
            <translation>time</translation>
        </message>
        <message>
            <source>方法</source>
            <translation>method</translation>
        </message>
        <message>
            <source>p 和 q 必须为正整数</source>
            <translation>p and q must be positive integers</translation>
        </message>
        <message>
            <source>decimate 需要向量输入</source>
            <translation>decimate needs vector input</translation>
        </message>
        <message>
            <source>factor 必须大于 1</source>
            <translation>factor must be greater than 1</translation>
        </message>
        <message>
            <source>滤波器阶数</source>
            <translation>filter order</translation>
        </message>
        <message>
            <source>不支持 FIR 希尔伯特滤波器长度; 请用 envelope(x)</source>
            <translation>A FIR Hilbert filter length is not supported; use envelope(x)</translation>
        </message>
        <message>
            <source>峰间距必须为正</source>
            <translation>The peak distance must be positive</translation>
        </message>
        <message>
            <source>滤波核</source>
            <translation>filter kernel</translation>
        </message>
        <message>
            <source>滤波核不能为空</source>
            <translation>The filter kernel must not be empty</translation>
        </message>
        <message>
            <source>窗口大小</source>
            <translation>window size</translation>
        </message>
        <message>
            <source>第二个参数必须是标量或包含两个元素的向量</source>
            <translation>The second argument must be a scalar or a vector of two elements</translation>
        </message>
        <message>
            <source>窗口大小必须是整数</source>
            <translation>The window size must be an integer</translation>
        </message>
        <message>
            <source>窗口大小必须为正</source>
            <translation>The window size must be positive</translation>
        </message>
        <message>
            <source>矩阵</source>
            <translation>matrix</translation>
        </message>
        <message>
            <source>输入矩阵不能为空</source>
            <translation>The input matrix must not be empty</translation>
        </message>
        <message>
            <source>排序值</source>
            <translation>order value</translation>
        </message>
        <message>
            <source>域模板</source>
            <translation>domain mask</translation>
        </message>
        <message>
            <source>域模板必须包含至少一个非零元素</source>
            <translation>The domain mask must hold at least one non-zero element</translation>
        </message>
        <message>
            <source>排序值必须在 1 到 %1 之间</source>
            <translation>The order value must be between 1 and %1</translation>
        </message>
        <message>
            <source>域模板的每一维长度必须为奇数</source>
            <translation>Each dimension of the domain mask must have an odd length</translation>
        </message>
        <message>
            <source>噪声</source>
            <translation>noise</translation>
        </message>
        <message>
            <source>噪声参数必须非负</source>
            <translation>The noise parameter must not be negative</translation>
        </message>
        <message>
            <source>sigma 必须为正</source>
            <translation>sigma must be positive</translation>
        </message>
        <message>
            <source>分布名称</source>
            <translation>distribution name</translation>
        </message>
        <message>
            <source>分布参数</source>
            <translation>distribution parameter</translation>
        </message>
        <message>
            <source>尺寸</source>
            <translation>size</translation>
        </message>
        <message>
            <source>%1至少需要两个观测值</source>
            <translation>%1 needs at least two observations</translation>
        </message>
        <message>
            <source>第一组数据</source>
            <translation>first sample</translation>
        </message>
        <message>
            <source>第二组数据</source>
            <translation>second sample</translation>
        </message>
        <message>
            <source>观测频数</source>
            <translation>observed frequencies</translation>
        </message>
        <message>
            <source>期望频数</source>
            <translation>expected frequencies</translation>
        </message>
        <message>
            <source>X 与 y 的观测数必须一致</source>
            <translation>X and y must have the same number of observations</translation>
        </message>
        <message>
            <source>数据至少需要两个观测值</source>
            <translation>The data needs at least two observations</translation>
        </message>
        <message>
            <source>滞后数</source>
            <translation>number of lags</translation>
        </message>
        <message>
            <source>滞后数必须小于数据长度</source>
            <translation>The number of lags must be less than the data length</translation>
        </message>
        <message>
            <source>不支持的函数: %1</source>
            <translation>Unsupported function: %1</translation>
        </message>
        <message>
            <source>索引超出范围: %1</source>
            <translation>Index out of range: %1</translation>
        </message>
        <message>
            <source>只支持一个参数</source>
            <translation>Only one argument is supported</translation>
        </message>
        <message>
            <source>函数表达式含有不允许的内容: %1</source>
            <translation>The function expression holds something that is not allowed: %1</translation>
        </message>
        <message>
            <source>函数表达式只允许数字常量</source>
            <translation>The function expression allows numeric constants only</translation>
        </message>
        <message>
            <source>函数表达式含有未知名称: %1</source>
            <translation>The function expression holds an unknown name: %1</translation>
        </message>
        <message>
            <source>函数表达式含有不允许的调用</source>
            <translation>The function expression holds a call that is not allowed</translation>
        </message>
        <message>
            <source>无效的参数名: %1</source>
            <translation>Invalid parameter name: %1</translation>
        </message>
        <message>
            <source>函数必须返回标量</source>
            <translation>The function must return a scalar</translation>
        </message>
        <message>
            <source>在初始值附近未找到变号区间</source>
            <translation>No sign change was found near the initial value</translation>
        </message>
        <message>
            <source>区间端点的函数值必须异号</source>
            <translation>The function values at the interval ends must differ in sign</translation>
        </message>
        <message>
            <source>下界</source>
            <translation>lower bound</translation>
        </message>
        <message>
            <source>上界</source>
            <translation>upper bound</translation>
        </message>
        <message>
            <source>%1的长度小于变量个数，缺少的按无界处理</source>
            <translation>%1 is shorter than the number of variables; the missing ones are unbounded</translation>
        </message>
        <message>
            <source>%1的长度大于变量个数，多余的被忽略</source>
            <translation>%1 is longer than the number of variables; the extra ones are ignored</translation>
        </message>
        <message>
            <source>A 与 b 必须同时给出</source>
            <translation>A and b must be given together</translation>
        </message>
        <message>
            <source>Aeq 与 beq 必须同时给出</source>
            <translation>Aeq and beq must be given together</translation>
        </message>
        <message>
            <source>%1 的尺寸与目标向量或右端向量不匹配</source>
            <translation>The size of %1 does not match the objective vector or the right-hand side</translation>
        </message>
        <message>
            <source>C 的行数必须等于 d 的长度</source>
            <translation>C must have as many rows as d has elements</translation>
        </message>
        <message>
            <source>约束矩阵与右端向量必须同时给出</source>
            <translation>The constraint matrix and the right-hand side must be given together</translation>
        </message>
        <message>
            <source>%1 的尺寸与变量个数或右端向量不匹配</source>
            <translation>The size of %1 does not match the number of variables or the right-hand side</translation>
        </message>
        <message>
            <source>A 的行数必须等于 b 的长度</source>
            <translation>A must have as many rows as b has elements</translation>
        </message>
        <message>
            <source>A 的行数必须等于 b 的行数</source>
            <translation>A and b must have the same number of rows</translation>
        </message>
        <message>
            <source>不支持的计算: %1</source>
            <translation>Unsupported computation: %1</translation>
        </message>
        <message>
            <source>需要文本参数</source>
            <translation>A text argument is needed</translation>
        </message>
        <message>
            <source>无效的绘图参数: %1</source>
            <translation>Invalid plot argument: %1</translation>
        </message>
        <message>
            <source>scatter 需要 x 和 y</source>
            <translation>scatter needs x and y</translation>
        </message>
        <message>
            <source>subplot 的位置超出范围</source>
            <translation>The subplot position is out of range</translation>
        </message>
        <message>
            <source>当前坐标轴不是3D坐标轴</source>
            <translation>The current axes are not 3-D axes</translation>
        </message>
        <message>
            <source>范围必须是包含两个元素的向量</source>
            <translation>The limits must be a vector of two elements</translation>
        </message>
        <message>
            <source>范围的下限必须小于上限</source>
            <translation>The lower limit must be less than the upper limit</translation>
        </message>
        <message>
            <source>图形窗口 %1 不存在</source>
            <translation>Figure %1 does not exist</translation>
        </message>
        <message>
            <source>不支持的绘图操作: %1</source>
            <translation>Unsupported plot operation: %1</translation>
        </message>
        <message>
            <source>第%1个参数无效: %2</source>
            <translation>Argument %1 is invalid: %2</translation>
        </message>
        <message>
            <source>diric参数n必须为正整数</source>
            <translation>diric: n must be a positive integer</translation>
        </message>
        <message>
            <source>pulstran当前仅支持字符串脉冲模板</source>
            <translation>pulstran takes only a pulse named by text for now</translation>
        </message>
        <message>
            <source>数字太大，无法写出（超过 %1 位）</source>
            <translation>Number too large to write out (more than %1 digits)</translation>
        </message>
        <message>
            <source>符号计算超过 %1 秒，已停止</source>
            <translation>The symbolic computation took more than %1 s and was stopped</translation>
        </message>
        <message>
            <source>不允许的名称: %1</source>
            <translation>Name not allowed: %1</translation>
        </message>
        <message>
            <source>公式不是文本</source>
            <translation>The formula is not text</translation>
        </message>
        <message>
            <source>公式太长</source>
            <translation>The formula is too long</translation>
        </message>
        <message>
            <source>公式含有不允许的字符</source>
            <translation>The formula holds a character that is not allowed</translation>
        </message>
        <message>
            <source>无法读取公式: %1</source>
            <translation>The formula cannot be read: %1</translation>
        </message>
        <message>
            <source>不允许的运算符: %1</source>
            <translation>Operator not allowed: %1</translation>
        </message>
        <message>
            <source>公式含有不允许的内容: %1</source>
            <translation>The formula holds something that is not allowed: %1</translation>
        </message>
        <message>
            <source>公式不是数学表达式</source>
            <translation>The formula is not a mathematical expression</translation>
        </message>
        <message>
            <source>不允许的极限方向</source>
            <translation>Limit direction not allowed</translation>
        </message>
        <message>
            <source>未知的运算: %1</source>
            <translation>Unknown operation: %1</translation>
        </message>
        <message>
            <source>不支持的属性: %1</source>
            <translation>Unsupported property: %1</translation>
        </message>
        <message>
            <source>当前坐标轴中没有可用颜色条表示的图形</source>
            <translation>The current axes hold no coloured drawing for a colour bar</translation>
        </message>
        <message>
            <source>第%1个参数必须是正整数</source>
            <translation>Argument %1 must be a positive integer</translation>
        </message>
        <message>
            <source>第%1个参数必须是维度 1 或 2</source>
            <translation>Argument %1 must be the dimension 1 or 2</translation>
        </message>
        <message>
            <source>第2个参数必须是 [m n]</source>
            <translation>Argument 2 must be [m n]</translation>
        </message>
        <message>
            <source>变换尺寸必须是正整数</source>
            <translation>The transform size must be positive integers</translation>
        </message>
        <message>
            <source>第%1个参数必须在 0 到 1 之间</source>
            <translation>Argument %1 must lie between 0 and 1</translation>
        </message>
        <message>
            <source>第%1个参数必须在 0 到 100 之间</source>
            <translation>Argument %1 must lie between 0 and 100</translation>
        </message>
        <message>
            <source>detrend 不支持断点参数</source>
            <translation>detrend does not support break points</translation>
        </message>
    </context>
    <context>
        <name>PythonNameChecker</name>
        <message>
            <source>Invalid name refused: '%1'</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PythonPackageCommand</name>
        <message>
            <source>未找到可用的Python解释器</source>
            <translation>No usable Python interpreter found</translation>
        </message>
        <message>
            <source>检查超时或Python不可用</source>
            <translation>The check timed out or Python is not available</translation>
        </message>
        <message>
            <source>(版本未知)</source>
            <translation>(version unknown)</translation>
        </message>
        <message>
            <source>   位置: %1</source>
            <translation>   Location: %1</translation>
        </message>
        <message>
            <source>❌ %1: 未安装</source>
            <translation>❌ %1: not installed</translation>
        </message>
        <message>
            <source>未找到可用的Python解释器: %1</source>
            <translation>No usable Python interpreter found: %1</translation>
        </message>
        <message>
            <source>💡 解决方法：</source>
            <translation>💡 To fix this:</translation>
        </message>
        <message>
            <source>1. 在设置中指定 Python/Executable，或设置环境变量 NUVREL_PYTHON</source>
            <translation>1. Set Python/Executable in the settings, or the environment variable NUVREL_PYTHON</translation>
        </message>
        <message>
            <source>2. 或将Python放在程序目录下的 thirdpart/Python310 文件夹中</source>
            <translation>2. Or put Python in the thirdpart/Python310 folder beside the program</translation>
        </message>
        <message>
            <source>3. 运行 'pydiag' 查看诊断信息</source>
            <translation>3. Run 'pydiag' to see the diagnosis</translation>
        </message>
        <message>
            <source>PythonPackageCommand 基类不直接执行命令，请使用具体的子命令</source>
            <translation>The PythonPackageCommand base class runs nothing itself; use one of its commands</translation>
        </message>
        <message>
            <source>=== Python包检查 ===</source>
            <translation>=== Python packages ===</translation>
        </message>
        <message>
            <source>未找到已安装的包</source>
            <translation>No installed packages found</translation>
        </message>
        <message>
            <source>已安装 %1 个包:</source>
            <translation>%1 packages installed:</translation>
        </message>
        <message>
            <source>=== Python环境信息 ===</source>
            <translation>=== Python environment ===</translation>
        </message>
        <message>
            <source>🐍 Python版本: %1</source>
            <translation>🐍 Python version: %1</translation>
        </message>
        <message>
            <source>📍 Python路径: %1</source>
            <translation>📍 Python path: %1</translation>
        </message>
        <message>
            <source>📦 pip版本: %1</source>
            <translation>📦 pip version: %1</translation>
        </message>
        <message>
            <source>📊 已安装包数量: %1</source>
            <translation>📊 Installed packages: %1</translation>
        </message>
        <message>
            <source>✅ 环境检查完成</source>
            <translation>✅ Environment check finished</translation>
        </message>
        <message>
            <source>=== 科学计算包状态 ===</source>
            <translation>=== Scientific packages ===</translation>
        </message>
        <message>
            <source>Check Python package installation</source>
            <translation>Check Python package installation</translation>
        </message>
        <message>
            <source>Usage: pkg [package1] [package2] ... - Check package installation</source>
            <translation>Usage: pkg [package1] [package2] ... - Check package installation</translation>
        </message>
        <message>
            <source>List installed Python packages</source>
            <translation>List installed Python packages</translation>
        </message>
        <message>
            <source>Usage: pip [filter] - List installed packages</source>
            <translation>Usage: pip [filter] - List installed packages</translation>
        </message>
        <message>
            <source>Show Python environment information</source>
            <translation>Show Python environment information</translation>
        </message>
        <message>
            <source>Usage: pyenv - Show Python environment information</source>
            <translation>Usage: pyenv - Show Python environment information</translation>
        </message>
        <message>
            <source>Check scientific computing packages</source>
            <translation>Check scientific computing packages</translation>
        </message>
        <message>
            <source>Usage: science - Check scientific computing packages</source>
            <translation>Usage: science - Check scientific computing packages</translation>
        </message>
        <message>
            <source>pkg requires at least one package name</source>
            <translation>pkg requires at least one package name</translation>
        </message>
    </context>
    <context>
        <name>PythonSession</name>
        <message>
            <source>Python进程已退出</source>
            <translation>The Python process has exited</translation>
        </message>
        <message>
            <source>Python返回了无法解析的结果帧</source>
            <translation>Python returned a result frame that cannot be read</translation>
        </message>
        <message>
            <source>Python执行失败</source>
            <translation>Python execution failed</translation>
        </message>
        <message>
            <source>Python进程崩溃</source>
            <translation>The Python process crashed</translation>
        </message>
        <message>
            <source>Python进程已退出 (退出码 %1)</source>
            <translation>The Python process has exited (exit code %1)</translation>
        </message>
        <message>
            <source>无法启动Python进程</source>
            <translation>Cannot start the Python process</translation>
        </message>
        <message>
            <source>Python session is not running</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to write command to Python stdin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Python返回的结果过大（%1 MB，上限 %2 MB），已跳过</source>
            <translation>The result from Python is too large (%1 MB, limit %2 MB); skipped</translation>
        </message>
    </context>
    <context>
        <name>PythonSetupCommand</name>
        <message>
            <source>=== Python安装配置向导 ===
</source>
            <translation>=== Python installation and set-up ===
</translation>
        </message>
        <message>
            <source>🐍 Python安装指南:
</source>
            <translation>🐍 Installing Python:
</translation>
        </message>
        <message>
            <source>方法1 - 官方安装包:</source>
            <translation>Way 1 - the official installer:</translation>
        </message>
        <message>
            <source>1. 访问 https://www.python.org/downloads/</source>
            <translation>1. Go to https://www.python.org/downloads/</translation>
        </message>
        <message>
            <source>2. 下载Python 3.8+ (推荐3.10+)</source>
            <translation>2. Download Python 3.8+ (3.10+ recommended)</translation>
        </message>
        <message>
            <source>3. 安装时勾选 'Add Python to PATH'</source>
            <translation>3. Tick 'Add Python to PATH' while installing</translation>
        </message>
        <message>
            <source>4. 验证: 打开命令行输入 'python --version'
</source>
            <translation>4. Check: type 'python --version' at a command prompt
</translation>
        </message>
        <message>
            <source>方法2 - 系统包管理器:</source>
            <translation>Way 2 - the system package manager:</translation>
        </message>
        <message>
            <source>验证安装:</source>
            <translation>Check the installation:</translation>
        </message>
        <message>
            <source>- 然后运行 'pydiag' 检查环境</source>
            <translation>- then run 'pydiag' to check the environment</translation>
        </message>
        <message>
            <source>📦 科学计算包安装:
</source>
            <translation>📦 Installing the scientific packages:
</translation>
        </message>
        <message>
            <source>基础科学计算栈:</source>
            <translation>Basic scientific stack:</translation>
        </message>
        <message>
            <source>包管理技巧:</source>
            <translation>Package tips:</translation>
        </message>
        <message>
            <source>- pip                       # 在Nuvrel中查看已安装包</source>
            <translation>- pip                       # list the installed packages in Nuvrel</translation>
        </message>
        <message>
            <source>- pkg numpy                 # 在Nuvrel中检查一个包</source>
            <translation>- pkg numpy                 # check one package in Nuvrel</translation>
        </message>
        <message>
            <source>- install numpy             # 在Nuvrel中安装一个包</source>
            <translation>- install numpy             # install one package in Nuvrel</translation>
        </message>
        <message>
            <source>🛣️ Python路径配置:
</source>
            <translation>🛣️ Python search path:
</translation>
        </message>
        <message>
            <source>Nuvrel按以下顺序查找Python:</source>
            <translation>Nuvrel looks for Python in this order:</translation>
        </message>
        <message>
            <source>1. 设置项 Python/Executable</source>
            <translation>1. the setting Python/Executable</translation>
        </message>
        <message>
            <source>2. 环境变量 NUVREL_PYTHON</source>
            <translation>2. the environment variable NUVREL_PYTHON</translation>
        </message>
        <message>
            <source>3. 程序目录下的 thirdpart/Python310</source>
            <translation>3. thirdpart/Python310 in the program's folder</translation>
        </message>
        <message>
            <source>5. PATH中的 python3 或 python
</source>
            <translation>5. python3 or python on PATH
</translation>
        </message>
        <message>
            <source>验证PATH配置:</source>
            <translation>Check the PATH set-up:</translation>
        </message>
        <message>
            <source>未知选项。用法: pysetup [install|path|packages]</source>
            <translation>Unknown option. Usage: pysetup [install|path|packages]</translation>
        </message>
        <message>
            <source>Python installation and setup guide</source>
            <translation>Python installation and setup guide</translation>
        </message>
        <message>
            <source>Usage: pysetup [install|path|packages] - Python setup guide</source>
            <translation>Usage: pysetup [install|path|packages] - Python setup guide</translation>
        </message>
    </context>
    <context>
        <name>PythonSnippetRunner</name>
        <message>
            <source>参数%1无法传给Python: %2</source>
            <translation>Argument %1 cannot be passed to Python: %2</translation>
        </message>
        <message>
            <source>无法启动Python进程</source>
            <translation>Cannot start the Python process</translation>
        </message>
        <message>
            <source>Python执行失败</source>
            <translation>Python execution failed</translation>
        </message>
        <message>
            <source>Python返回的结果无法读取</source>
            <translation>The result returned by Python cannot be read</translation>
        </message>
        <message>
            <source>无法启动Python进程: %1</source>
            <translation>Cannot start the Python process: %1</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Hint: %1</source>
            <translation>Hint: %1</translation>
        </message>
        <message>
            <source>a value of type %1 has no MATLAB form</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the field name '%1' is not valid in MATLAB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the value is not a number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>its type code %1 is unknown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>a %1 value has no %2 form; export it as a MATLAB script (.m)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>text</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fatal Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown fatal error occurred during startup.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error: Operation '%1' failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Operation successful: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usage: %1 %2</source>
            <translation type="unfinished">Usage: %1 %2</translation>
        </message>
    </context>
    <context>
        <name>QrCommand</name>
        <message>
            <source>Compute QR decomposition</source>
            <translation>Compute QR decomposition</translation>
        </message>
        <message>
            <source>Usage: qr [matrix] - Compute QR decomposition (returns Q matrix)</source>
            <translation>Usage: qr [matrix] - Compute QR decomposition (returns Q matrix)</translation>
        </message>
        <message>
            <source>QR decomposition failed: %1</source>
            <translation>QR decomposition failed: %1</translation>
        </message>
    </context>
    <context>
        <name>QtLinkageReport</name>
        <message>
            <source>  %1: 已加载 %2
</source>
            <translation>  %1: loaded %2
</translation>
        </message>
        <message>
            <source>  %1: 存在 (未加载)
</source>
            <translation>  %1: present (not loaded)
</translation>
        </message>
        <message>
            <source>  %1: ❌ 未找到
</source>
            <translation>  %1: ❌ not found
</translation>
        </message>
        <message>
            <source>=== Qt Debug/Release 链接检查报告 ===

</source>
            <translation>=== Qt Debug/Release linkage report ===

</translation>
        </message>
        <message>
            <source>应用程序信息:
</source>
            <translation>Application:
</translation>
        </message>
        <message>
            <source>  构建类型: %1
</source>
            <translation>  Build type: %1
</translation>
        </message>
        <message>
            <source>  期望Qt库: %1
</source>
            <translation>  Expected Qt libraries: %1
</translation>
        </message>
        <message>
            <source>Qt %1库 (如 %2)</source>
            <translation>Qt %1 libraries (such as %2)</translation>
        </message>
        <message>
            <source>
Qt运行时信息:
</source>
            <translation>
Qt run time:
</translation>
        </message>
        <message>
            <source>
实际加载的Qt库:
</source>
            <translation>
Qt libraries actually loaded:
</translation>
        </message>
        <message>
            <source>
链接状态: %1
</source>
            <translation>
Linkage: %1
</translation>
        </message>
        <message>
            <source>❌ 检测到混合链接</source>
            <translation>❌ Mixed linkage detected</translation>
        </message>
        <message>
            <source>✅ 链接正常</source>
            <translation>✅ Linkage is consistent</translation>
        </message>
        <message>
            <source>
解决方案:
</source>
            <translation>
Remedies:
</translation>
        </message>
        <message>
            <source>1. 确保CMakeLists.txt正确配置Debug/Release库路径
</source>
            <translation>1. Make sure CMakeLists.txt sets the Debug/Release library paths correctly
</translation>
        </message>
        <message>
            <source>2. 检查LD_LIBRARY_PATH和RPATH中的Qt库路径
</source>
            <translation>2. Check the Qt library paths in LD_LIBRARY_PATH and RPATH
</translation>
        </message>
        <message>
            <source>3. 清理并重新构建项目
</source>
            <translation>3. Clean and rebuild the project
</translation>
        </message>
        <message>
            <source>4. 确保所有Qt库来自同一个Qt安装
</source>
            <translation>4. Make sure all Qt libraries come from the same Qt installation
</translation>
        </message>
    </context>
    <context>
        <name>QuadBuiltins</name>
        <message>
            <source>quad函数需要至少3个参数: quad(fun, a, b)</source>
            <translation>quad needs at least 3 arguments: quad(fun, a, b)</translation>
        </message>
        <message>
            <source>积分下限必须是数值</source>
            <translation>The lower limit must be numeric</translation>
        </message>
        <message>
            <source>积分上限必须是数值</source>
            <translation>The upper limit must be numeric</translation>
        </message>
        <message>
            <source>quad的容差必须是正数</source>
            <translation>The tolerance of quad must be positive</translation>
        </message>
        <message>
            <source>quad的积分限必须是有限数值</source>
            <translation>The limits of quad must be finite</translation>
        </message>
        <message>
            <source>quad的被积函数必须是函数句柄或表达式</source>
            <translation>The integrand of quad must be a function handle or an expression</translation>
        </message>
        <message>
            <source>quad被积函数求值失败: %1</source>
            <translation>quad: evaluating the integrand failed: %1</translation>
        </message>
        <message>
            <source>警告: quad达到最大细分次数%1，误差估计%2未达到容差%3</source>
            <translation>Warning: quad reached the maximum of %1 subdivisions; the error estimate %2 did not reach the tolerance %3</translation>
        </message>
        <message>
            <source>警告: 被积函数出现Inf或NaN</source>
            <translation>Warning: the integrand gave Inf or NaN</translation>
        </message>
    </context>
    <context>
        <name>QzCommand</name>
        <message>
            <source>用法: qz(A,B)
  返回: AA = Q * A * Z；[AA, BB, Q, Z] = qz(A, B) 给出全部输出</source>
            <translation>Usage: qz(A,B)
  Returns: AA = Q * A * Z; [AA, BB, Q, Z] = qz(A, B) gives every output</translation>
        </message>
        <message>
            <source>广义Schur(QZ)分解</source>
            <translation>Generalised Schur (QZ) decomposition</translation>
        </message>
        <message>
            <source>用法: qz(A,B)
  返回: S = Q^T * A * Z，T/Q/Z 保存到工作区</source>
            <translation>Usage: qz(A,B)
  Returns: S = Q^T * A * Z; T/Q/Z are stored in the workspace</translation>
        </message>
        <message>
            <source>qz 计算失败: %1</source>
            <translation>qz failed: %1</translation>
        </message>
        <message>
            <source>A 和 B 必须是同阶方阵</source>
            <translation>A and B must be square matrices of the same size</translation>
        </message>
        <message>
            <source>QZ 分解未收敛</source>
            <translation>The QZ decomposition did not converge</translation>
        </message>
        <message>
            <source>QZ分解矩阵 T</source>
            <translation>QZ decomposition matrix T</translation>
        </message>
        <message>
            <source>QZ分解矩阵 Q</source>
            <translation>QZ decomposition matrix Q</translation>
        </message>
        <message>
            <source>QZ分解矩阵 Z</source>
            <translation>QZ decomposition matrix Z</translation>
        </message>
        <message>
            <source>提示: T/Q/Z 分别保存为 qz_T、qz_Q、qz_Z</source>
            <translation>Hint: T/Q/Z were stored as qz_T, qz_Q and qz_Z</translation>
        </message>
    </context>
    <context>
        <name>RandCommand</name>
        <message>
            <source>Create matrix of random numbers</source>
            <translation>Create matrix of random numbers</translation>
        </message>
        <message>
            <source>Usage: rand(n) or rand(m,n) - Create matrix of random numbers [0,1] (MATLAB format)</source>
            <translation>Usage: rand(n) or rand(m,n) - Create matrix of random numbers [0,1] (MATLAB format)</translation>
        </message>
        <message>
            <source>Failed to create random matrix: %1</source>
            <translation>Failed to create random matrix: %1</translation>
        </message>
    </context>
    <context>
        <name>RandiCommand</name>
        <message>
            <source>Create matrix of random integers</source>
            <translation>Create matrix of random integers</translation>
        </message>
        <message>
            <source>Usage: randi(imax) or randi([imin imax], m, n) - Create matrix of random integers</source>
            <translation>Usage: randi(imax) or randi([imin imax], m, n) - Create matrix of random integers</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>Invalid arguments</translation>
        </message>
        <message>
            <source>Minimum bound must not exceed maximum bound</source>
            <translation>Minimum bound must not exceed maximum bound</translation>
        </message>
        <message>
            <source>Invalid dimensions</source>
            <translation>Invalid dimensions</translation>
        </message>
        <message>
            <source>Failed to create random integer matrix: %1</source>
            <translation>Failed to create random integer matrix: %1</translation>
        </message>
        <message>
            <source>Range argument cannot be empty</source>
            <translation>Range argument cannot be empty</translation>
        </message>
        <message>
            <source>Range argument must have the form [min max]</source>
            <translation>Range argument must have the form [min max]</translation>
        </message>
        <message>
            <source>Range bounds must be integers</source>
            <translation>Range bounds must be integers</translation>
        </message>
        <message>
            <source>Upper bound must be an integer</source>
            <translation>Upper bound must be an integer</translation>
        </message>
        <message>
            <source>Upper bound must be a positive integer</source>
            <translation>Upper bound must be a positive integer</translation>
        </message>
    </context>
    <context>
        <name>RandnCommand</name>
        <message>
            <source>Create normal distribution random matrix</source>
            <translation>Create normal distribution random matrix</translation>
        </message>
        <message>
            <source>Usage: randn(n) or randn(m, n) or randn(m, n, mean, stddev)</source>
            <translation>Usage: randn(n) or randn(m, n) or randn(m, n, mean, stddev)</translation>
        </message>
        <message>
            <source>Invalid randn format</source>
            <translation>Invalid randn format</translation>
        </message>
        <message>
            <source>Invalid number of arguments for randn</source>
            <translation>Invalid number of arguments for randn</translation>
        </message>
        <message>
            <source>Invalid dimensions: %1</source>
            <translation>Invalid dimensions: %1</translation>
        </message>
    </context>
    <context>
        <name>RandomBuiltins</name>
        <message>
            <source>范围参数必须是数值</source>
            <translation>The range argument must be numeric</translation>
        </message>
        <message>
            <source>范围参数格式应为max或[min, max]</source>
            <translation>The range argument must be max or [min, max]</translation>
        </message>
        <message>
            <source>最大值必须是整数</source>
            <translation>The maximum must be an integer</translation>
        </message>
        <message>
            <source>范围参数必须是整数</source>
            <translation>The range arguments must be integers</translation>
        </message>
        <message>
            <source>最小值不能大于最大值</source>
            <translation>The minimum must not exceed the maximum</translation>
        </message>
        <message>
            <source>%1函数需要3个参数: %1(m,n,density)</source>
            <translation>%1 needs 3 arguments: %1(m,n,density)</translation>
        </message>
        <message>
            <source>%1参数必须是数值</source>
            <translation>The arguments of %1 must be numeric</translation>
        </message>
        <message>
            <source>矩阵维度必须为正数</source>
            <translation>Matrix dimensions must be positive</translation>
        </message>
        <message>
            <source>密度必须在[0,1]范围内</source>
            <translation>The density must be in [0,1]</translation>
        </message>
        <message>
            <source>randi函数至少需要1个参数</source>
            <translation>randi needs at least 1 argument</translation>
        </message>
        <message>
            <source>尺寸参数%1</source>
            <translation>size argument %1</translation>
        </message>
        <message>
            <source>randperm函数需要1-2个参数</source>
            <translation>randperm needs 1-2 arguments</translation>
        </message>
        <message>
            <source>n必须是正整数</source>
            <translation>n must be a positive integer</translation>
        </message>
        <message>
            <source>k必须是正整数且不超过n</source>
            <translation>k must be a positive integer no larger than n</translation>
        </message>
        <message>
            <source>Sprandn计算错误: %1</source>
            <translation>sprandn error: %1</translation>
        </message>
        <message>
            <source>Sprand计算错误: %1</source>
            <translation>sprand error: %1</translation>
        </message>
        <message>
            <source>随机整数生成错误: %1</source>
            <translation>Random integer error: %1</translation>
        </message>
        <message>
            <source>随机排列生成错误: %1</source>
            <translation>Random permutation error: %1</translation>
        </message>
    </context>
    <context>
        <name>RandomSparseCommand</name>
        <message>
            <source>正态分布随机稀疏矩阵</source>
            <translation>Normally distributed random sparse matrix</translation>
        </message>
        <message>
            <source>均匀分布随机稀疏矩阵</source>
            <translation>Uniformly distributed random sparse matrix</translation>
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
            <translation>Usage:
  sprandn(m,n,density)  - create an m×n normally distributed random sparse matrix
Arguments:
  m, n      - matrix size
  density   - density of non-zero elements, in [0, 1]
  elements follow the standard normal distribution N(0,1)
Example:
  R = sprandn(5,5,0.3)  % 5×5 matrix, 30% non-zero elements</translation>
        </message>
        <message>
            <source>用法:
  sprand(m,n,density)  - 创建m×n随机稀疏矩阵
参数:
  m, n      - 矩阵维度
  density   - 非零元素密度，范围[0, 1]
示例:
  R = sprand(5,5,0.3)  % 5×5矩阵，30%非零元素</source>
            <translation>Usage:
  sprand(m,n,density)  - create an m×n random sparse matrix
Arguments:
  m, n      - matrix size
  density   - density of non-zero elements, in [0, 1]
Example:
  R = sprand(5,5,0.3)  % 5×5 matrix, 30% non-zero elements</translation>
        </message>
        <message>
            <source>参数错误：需要3个参数 (m, n, density)</source>
            <translation>Argument error: 3 arguments needed (m, n, density)</translation>
        </message>
        <message>
            <source>密度必须在[0, 1]范围内</source>
            <translation>The density must be in [0, 1]</translation>
        </message>
        <message>
            <source>正态随机稀疏矩阵</source>
            <translation>normal random sparse matrix</translation>
        </message>
        <message>
            <source>随机稀疏矩阵</source>
            <translation>random sparse matrix</translation>
        </message>
    </context>
    <context>
        <name>RangeBuiltins</name>
        <message>
            <source>logspace函数需要2或3个参数</source>
            <translation>logspace needs 2 or 3 arguments</translation>
        </message>
        <message>
            <source>logspace函数参数错误</source>
            <translation>logspace argument error</translation>
        </message>
        <message>
            <source>cat函数需要至少3个参数</source>
            <translation>cat needs at least 3 arguments</translation>
        </message>
        <message>
            <source>cat函数的第一个参数必须是1或2</source>
            <translation>the first argument of cat must be 1 or 2</translation>
        </message>
        <message>
            <source>冒号操作符需要2-3个参数: start:end 或 start:step:end</source>
            <translation>The colon operator needs 2-3 arguments: start:end or start:step:end</translation>
        </message>
        <message>
            <source>起始值必须是数值</source>
            <translation>The start value must be numeric</translation>
        </message>
        <message>
            <source>步长必须是数值</source>
            <translation>The step must be numeric</translation>
        </message>
        <message>
            <source>结束值必须是数值</source>
            <translation>The end value must be numeric</translation>
        </message>
        <message>
            <source>步长不能为零</source>
            <translation>The step must not be zero</translation>
        </message>
        <message>
            <source>meshgrid函数需要2个参数: meshgrid(x, y)</source>
            <translation>meshgrid needs 2 arguments: meshgrid(x, y)</translation>
        </message>
        <message>
            <source>x必须是向量</source>
            <translation>x must be a vector</translation>
        </message>
        <message>
            <source>y必须是向量</source>
            <translation>y must be a vector</translation>
        </message>
        <message>
            <source>kron函数需要2个参数</source>
            <translation>kron needs 2 arguments</translation>
        </message>
        <message>
            <source>kron函数需要数值参数</source>
            <translation>kron needs numeric arguments</translation>
        </message>
        <message>
            <source>vertcat函数需要至少2个参数</source>
            <translation>vertcat needs at least 2 arguments</translation>
        </message>
        <message>
            <source>horzcat函数需要至少2个参数</source>
            <translation>horzcat needs at least 2 arguments</translation>
        </message>
        <message>
            <source>vertcat函数需要数值参数</source>
            <translation>vertcat needs a numeric argument</translation>
        </message>
        <message>
            <source>horzcat函数需要数值参数</source>
            <translation>horzcat needs a numeric argument</translation>
        </message>
        <message>
            <source>Vertcat计算错误: %1</source>
            <translation>vertcat error: %1</translation>
        </message>
        <message>
            <source>Horzcat计算错误: %1</source>
            <translation>horzcat error: %1</translation>
        </message>
        <message>
            <source>meshgrid计算错误: %1</source>
            <translation>meshgrid error: %1</translation>
        </message>
        <message>
            <source>kron计算错误: %1</source>
            <translation>kron error: %1</translation>
        </message>
        <message>
            <source>文本连接的参数必须是文本或字符编码</source>
            <translation>Arguments joined with text must be texts or character codes</translation>
        </message>
        <message>
            <source>文本只能与单行的字符编码连接</source>
            <translation>Text joins only with a single row of character codes</translation>
        </message>
        <message>
            <source>字符编码必须是0到65535的整数</source>
            <translation>Character codes must be integers from 0 to 65535</translation>
        </message>
        <message>
            <source>vertcat不能把多行文本叠成字符矩阵</source>
            <translation>vertcat cannot stack several texts into a character matrix</translation>
        </message>
    </context>
    <context>
        <name>RangeCommand</name>
        <message>
            <source>参数错误</source>
            <translation>Argument error</translation>
        </message>
        <message>
            <source>维度参数必须为正整数</source>
            <translation>The dimension argument must be a positive integer</translation>
        </message>
        <message>
            <source>range错误: %1</source>
            <translation>range error: %1</translation>
        </message>
    </context>
    <context>
        <name>RankCommand</name>
        <message>
            <source>Compute matrix rank</source>
            <translation>Compute matrix rank</translation>
        </message>
        <message>
            <source>Usage: rank [matrix] - Compute matrix rank</source>
            <translation>Usage: rank [matrix] - Compute matrix rank</translation>
        </message>
        <message>
            <source>Rank computation failed: %1</source>
            <translation>Rank computation failed: %1</translation>
        </message>
    </context>
    <context>
        <name>RdivideCommand</name>
        <message>
            <source>Element-wise right division (./)</source>
            <translation>Element-wise right division (./)</translation>
        </message>
        <message>
            <source>Usage: rdivide(A, B) or A ./ B - Element-wise right division</source>
            <translation>Usage: rdivide(A, B) or A ./ B - Element-wise right division</translation>
        </message>
        <message>
            <source>Matrix dimensions must match for element-wise division</source>
            <translation>Matrix dimensions must match for element-wise division</translation>
        </message>
    </context>
    <context>
        <name>RealCommand</name>
        <message>
            <source>Extract real part of complex number</source>
            <translation>Extract real part of complex number</translation>
        </message>
        <message>
            <source>Usage: real [complex_number] - Extract real part</source>
            <translation>Usage: real [complex_number] - Extract real part</translation>
        </message>
        <message>
            <source>Real part extraction failed: %1</source>
            <translation>Real part extraction failed: %1</translation>
        </message>
    </context>
    <context>
        <name>ReductionBuiltins</name>
        <message>
            <source>%1函数需要1或2个参数: %1(A, [dim])</source>
            <translation>%1 needs 1 or 2 arguments: %1(A, [dim])</translation>
        </message>
        <message>
            <source>%1维度参数必须是数值</source>
            <translation>The dimension argument of %1 must be numeric</translation>
        </message>
        <message>
            <source>%1输入必须是数值或矩阵</source>
            <translation>The input of %1 must be numeric or a matrix</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1 error: %2</translation>
        </message>
        <message>
            <source>%1权重参数必须是0、1或非负权重向量</source>
            <translation>The weight argument of %1 must be 0, 1 or a vector of non-negative weights</translation>
        </message>
        <message>
            <source>sum函数需要1或2个参数: sum(A, [dim])，但收到了%1个参数</source>
            <translation>sum needs 1 or 2 arguments: sum(A, [dim]), but got %1</translation>
        </message>
        <message>
            <source>mode函数需要1-2个参数</source>
            <translation>mode needs 1-2 arguments</translation>
        </message>
        <message>
            <source>mode输入必须是数值或矩阵</source>
            <translation>The input of mode must be numeric or a matrix</translation>
        </message>
        <message>
            <source>维度必须是1或2</source>
            <translation>The dimension must be 1 or 2</translation>
        </message>
        <message>
            <source>mode计算错误: %1</source>
            <translation>mode error: %1</translation>
        </message>
        <message>
            <source>all函数需要1或2个参数</source>
            <translation>all needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>any函数需要1或2个参数</source>
            <translation>any needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>all函数需要矩阵参数</source>
            <translation>all needs a matrix argument</translation>
        </message>
        <message>
            <source>any函数需要矩阵参数</source>
            <translation>any needs a matrix argument</translation>
        </message>
        <message>
            <source>all函数的维度参数必须是1或2</source>
            <translation>The dimension of all must be 1 or 2</translation>
        </message>
        <message>
            <source>any函数的维度参数必须是1或2</source>
            <translation>The dimension of any must be 1 or 2</translation>
        </message>
    </context>
    <context>
        <name>RepmatCommand</name>
        <message>
            <source>Replicate matrix</source>
            <translation>Replicate matrix</translation>
        </message>
        <message>
            <source>Usage: repmat [matrix] [m] [n] - Replicate matrix m×n times</source>
            <translation>Usage: repmat [matrix] [m] [n] - Replicate matrix m×n times</translation>
        </message>
        <message>
            <source>Repeat factors must be positive integers</source>
            <translation>Repeat factors must be positive integers</translation>
        </message>
    </context>
    <context>
        <name>ReshapeCommand</name>
        <message>
            <source>Reshape matrix</source>
            <translation>Reshape matrix</translation>
        </message>
        <message>
            <source>Usage: reshape [matrix] [rows] [cols] - Reshape matrix to new dimensions</source>
            <translation>Usage: reshape [matrix] [rows] [cols] - Reshape matrix to new dimensions</translation>
        </message>
        <message>
            <source>Reshape failed: %1</source>
            <translation>Reshape failed: %1</translation>
        </message>
        <message>
            <source>New dimensions must be positive integers</source>
            <translation>New dimensions must be positive integers</translation>
        </message>
        <message>
            <source>New dimensions must preserve total number of elements</source>
            <translation>New dimensions must preserve total number of elements</translation>
        </message>
    </context>
    <context>
        <name>ResidueBuiltins</name>
        <message>
            <source>residue函数需要2个参数</source>
            <translation>residue needs 2 arguments</translation>
        </message>
        <message>
            <source>residue函数的分子系数必须是向量</source>
            <translation>the numerator coefficients of residue must be a vector</translation>
        </message>
        <message>
            <source>residue函数的分母系数必须是向量</source>
            <translation>the denominator coefficients of residue must be a vector</translation>
        </message>
        <message>
            <source>分母多项式不能为零</source>
            <translation>The denominator polynomial must not be zero</translation>
        </message>
        <message>
            <source>分母多项式根计算失败</source>
            <translation>Computing the roots of the denominator failed</translation>
        </message>
        <message>
            <source>residue求解失败，无法找到合适的采样点</source>
            <translation>residue failed: no suitable sample points found</translation>
        </message>
    </context>
    <context>
        <name>ResultPrinter</name>
        <message>
            <source>多输出赋值</source>
            <translation>multiple-output assignment</translation>
        </message>
        <message>
            <source>%1 = &lt;矩阵&gt;</source>
            <translation>%1 = &lt;matrix&gt;</translation>
        </message>
        <message>
            <source>上次计算结果</source>
            <translation>Last result</translation>
        </message>
        <message>
            <source>[调试] 警告: 工作区指针为空，无法保存ans变量</source>
            <translation>[debug] Warning: no workspace, ans cannot be stored</translation>
        </message>
        <message>
            <source>变量赋值</source>
            <translation>variable assignment</translation>
        </message>
        <message>
            <source>"%1..." (%2 characters, the first %3 shown)</source>
            <translation>"%1..." (%2 characters, the first %3 shown)</translation>
        </message>
    </context>
    <context>
        <name>RightDivisionCommand</name>
        <message>
            <source>右除法（矩阵右除）</source>
            <translation>Right division (matrix right division)</translation>
        </message>
        <message>
            <source>用法: / [A] [B] - 矩阵右除 A/B = A * inv(B)
示例: / A B  等价于 MATLAB 的 A / B</source>
            <translation>Usage: / [A] [B] - matrix right division A/B = A * inv(B)
Example: / A B  is the same as A / B</translation>
        </message>
        <message>
            <source>矩阵B是奇异的，无法求逆</source>
            <translation>Matrix B is singular and cannot be inverted</translation>
        </message>
        <message>
            <source>右除失败: %1</source>
            <translation>Right division failed: %1</translation>
        </message>
    </context>
    <context>
        <name>RootsCommand</name>
        <message>
            <source>多项式求根</source>
            <translation>Polynomial roots</translation>
        </message>
        <message>
            <source>用法: roots(p)
  p: 多项式系数向量 (降幂)</source>
            <translation>Usage: roots(p)
  p: polynomial coefficients (descending powers)</translation>
        </message>
        <message>
            <source>roots 执行失败: %1</source>
            <translation>roots failed: %1</translation>
        </message>
        <message>
            <source>多项式系数不能为空</source>
            <translation>The polynomial coefficients must not be empty</translation>
        </message>
        <message>
            <source>常数多项式没有有限根</source>
            <translation>A constant polynomial has no finite roots</translation>
        </message>
        <message>
            <source>特征值分解失败，无法求根</source>
            <translation>The eigendecomposition failed; cannot find the roots</translation>
        </message>
    </context>
    <context>
        <name>Rot90Command</name>
        <message>
            <source>Rotate matrix 90 degrees counterclockwise</source>
            <translation>Rotate matrix 90 degrees counterclockwise</translation>
        </message>
        <message>
            <source>Usage: rot90 [matrix] [k] - Rotate matrix k*90 degrees counterclockwise</source>
            <translation>Usage: rot90 [matrix] [k] - Rotate matrix k*90 degrees counterclockwise</translation>
        </message>
    </context>
    <context>
        <name>RrefCommand</name>
        <message>
            <source>行最简阶梯形</source>
            <translation>Reduced row echelon form</translation>
        </message>
        <message>
            <source>用法: rref(A)
  返回行最简阶梯形形式</source>
            <translation>Usage: rref(A)
  Returns the reduced row echelon form</translation>
        </message>
        <message>
            <source>rref 失败: %1</source>
            <translation>rref failed: %1</translation>
        </message>
    </context>
    <context>
        <name>Rsf2csfCommand</name>
        <message>
            <source>复Schur形式</source>
            <translation>Complex Schur form</translation>
        </message>
        <message>
            <source>用法: rsf2csf(T)
  返回复Schur形式</source>
            <translation>Usage: rsf2csf(T)
  Returns the complex Schur form</translation>
        </message>
        <message>
            <source>实Schur到复Schur</source>
            <translation>Real Schur to complex Schur</translation>
        </message>
        <message>
            <source>用法: rsf2csf(T)
  返回复Schur形式的实部，虚部存为 rsf2csf_imag</source>
            <translation>Usage: rsf2csf(T)
  Returns the real part of the complex Schur form; the imaginary part is stored as rsf2csf_imag</translation>
        </message>
        <message>
            <source>rsf2csf 失败: %1</source>
            <translation>rsf2csf failed: %1</translation>
        </message>
        <message>
            <source>输入必须是方阵</source>
            <translation>The input must be a square matrix</translation>
        </message>
        <message>
            <source>特征值计算失败</source>
            <translation>Computing the eigenvalues failed</translation>
        </message>
        <message>
            <source>复Schur形式虚部</source>
            <translation>imaginary part of the complex Schur form</translation>
        </message>
        <message>
            <source>提示: 虚部矩阵已存为 rsf2csf_imag</source>
            <translation>Hint: the imaginary part was stored as rsf2csf_imag</translation>
        </message>
    </context>
    <context>
        <name>SafeFileReader</name>
        <message>
            <source>Cannot read %1: it does not exist</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot read %1: it is a folder, not a file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot read %1: it is a device, not a file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot read %1: it is a FIFO (named pipe), not a file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot read %1: it is a socket, not a file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot open %1 (%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot read %1: its %2 MB need more memory than is available (%3 MB)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot read %1: it is not a text file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot read %1 (%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot read %1: not enough memory</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reading %1 was interrupted</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot read %1: it is larger than the %2 MB this reader takes</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SaveCommand</name>
        <message>
            <source>保存数据到文件</source>
            <translation>Save data to a file</translation>
        </message>
        <message>
            <source>save filename [matrix_data] - 保存数据到文件</source>
            <translation>save filename [matrix_data] - save data to a file</translation>
        </message>
        <message>
            <source>save 需要文件名和数据参数</source>
            <translation>save needs a file name and data arguments</translation>
        </message>
        <message>
            <source>用法: save filename [matrix_data]</source>
            <translation>Usage: save filename [matrix_data]</translation>
        </message>
        <message>
            <source>注意: MAT文件格式暂未支持，建议使用CSV格式</source>
            <translation>Note: MAT files are not supported yet; CSV is recommended</translation>
        </message>
        <message>
            <source>数据已保存到文件: %1</source>
            <translation>Data saved to file: %1</translation>
        </message>
        <message>
            <source>保存文件失败: %1</source>
            <translation>Failed to save the file: %1</translation>
        </message>
        <message>
            <source>无法解析矩阵数据: %1</source>
            <translation>Cannot parse the matrix data: %1</translation>
        </message>
    </context>
    <context>
        <name>ScalarOptimBuiltins</name>
        <message>
            <source>初始猜测必须是标量或包含两个元素的向量</source>
            <translation>The initial guess must be a scalar or a two-element vector</translation>
        </message>
        <message>
            <source>fzero函数需要至少2个参数: fzero(fun, x0)</source>
            <translation>fzero needs at least 2 arguments: fzero(fun, x0)</translation>
        </message>
        <message>
            <source>fminbnd函数需要至少3个参数: fminbnd(fun, x1, x2)</source>
            <translation>fminbnd needs at least 3 arguments: fminbnd(fun, x1, x2)</translation>
        </message>
        <message>
            <source>x1必须是标量</source>
            <translation>x1 must be a scalar</translation>
        </message>
        <message>
            <source>x2必须是标量</source>
            <translation>x2 must be a scalar</translation>
        </message>
        <message>
            <source>x1必须小于x2</source>
            <translation>x1 must be less than x2</translation>
        </message>
    </context>
    <context>
        <name>ScalarTruth</name>
        <message>
            <source>Operands to the || and &amp;&amp; operators must be convertible to logical scalar values.</source>
            <translation>Operands to the || and &amp;&amp; operators must be convertible to logical scalar values.</translation>
        </message>
        <message>
            <source>NaN's cannot be converted to logicals.</source>
            <translation>NaN's cannot be converted to logicals.</translation>
        </message>
    </context>
    <context>
        <name>SchurCommand</name>
        <message>
            <source>用法: schur(A)
  返回: 上三角(准三角)矩阵 T；[U, T] = schur(A) 同时给出正交矩阵 U</source>
            <translation>Usage: schur(A)
  Returns: the upper (quasi-)triangular matrix T; [U, T] = schur(A) also gives the orthogonal matrix U</translation>
        </message>
        <message>
            <source>Schur分解</source>
            <translation>Schur decomposition</translation>
        </message>
        <message>
            <source>用法: schur(A)
  返回: 上三角(准三角)矩阵 T，正交矩阵保存为 schur_U</source>
            <translation>Usage: schur(A)
  Returns: the upper (quasi) triangular matrix T; the orthogonal matrix is stored as schur_U</translation>
        </message>
        <message>
            <source>schur 计算失败: %1</source>
            <translation>schur failed: %1</translation>
        </message>
        <message>
            <source>输入必须是方阵</source>
            <translation>The input must be a square matrix</translation>
        </message>
        <message>
            <source>Schur分解的正交矩阵</source>
            <translation>orthogonal matrix of the Schur decomposition</translation>
        </message>
        <message>
            <source>提示: 正交矩阵已保存为 schur_U</source>
            <translation>Hint: the orthogonal matrix was stored as schur_U</translation>
        </message>
    </context>
    <context>
        <name>SearchBuiltins</name>
        <message>
            <source>find的第二个参数必须是正整数</source>
            <translation>The second argument of find must be a positive integer</translation>
        </message>
        <message>
            <source>find的方向参数必须是'first'或'last'</source>
            <translation>The direction argument of find must be 'first' or 'last'</translation>
        </message>
        <message>
            <source>find函数需要1-3个参数</source>
            <translation>find needs 1-3 arguments</translation>
        </message>
        <message>
            <source>nnz函数需要1个参数</source>
            <translation>nnz needs 1 argument</translation>
        </message>
        <message>
            <source>nonzeros函数需要1个参数</source>
            <translation>nonzeros needs 1 argument</translation>
        </message>
        <message>
            <source>nonzeros函数只支持数值和矩阵</source>
            <translation>nonzeros supports only numbers and matrices</translation>
        </message>
    </context>
    <context>
        <name>SetBuiltins</name>
        <message>
            <source>unique函数只支持数值和字符串</source>
            <translation>unique supports only numbers and strings</translation>
        </message>
        <message>
            <source>uniquetol函数需要1或2个参数</source>
            <translation>uniquetol needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>容差必须是非负数</source>
            <translation>The tolerance must not be negative</translation>
        </message>
        <message>
            <source>uniquetol仅支持数值输入</source>
            <translation>uniquetol supports only numeric input</translation>
        </message>
        <message>
            <source>intersect函数需要2个参数: intersect(A, B)</source>
            <translation>intersect needs 2 arguments: intersect(A, B)</translation>
        </message>
        <message>
            <source>intersect参数解析失败</source>
            <translation>Cannot parse the arguments of intersect</translation>
        </message>
        <message>
            <source>setxor函数需要2个参数: setxor(A, B)</source>
            <translation>setxor needs 2 arguments: setxor(A, B)</translation>
        </message>
        <message>
            <source>setxor第一个参数必须是数值</source>
            <translation>The first argument of setxor must be numeric</translation>
        </message>
        <message>
            <source>setxor第二个参数必须是数值</source>
            <translation>The second argument of setxor must be numeric</translation>
        </message>
        <message>
            <source>unique函数需要1或2个参数: unique(A) 或 unique(A, 'stable')</source>
            <translation>unique needs 1 or 2 arguments: unique(A) or unique(A, 'stable')</translation>
        </message>
        <message>
            <source>unique的选项必须是'stable'或'sorted'</source>
            <translation>The option of unique must be 'stable' or 'sorted'</translation>
        </message>
        <message>
            <source>setdiff函数需要2个参数: setdiff(A, B)</source>
            <translation>setdiff needs 2 arguments: setdiff(A, B)</translation>
        </message>
        <message>
            <source>setdiff第一个参数必须是数值</source>
            <translation>The first argument of setdiff must be numeric</translation>
        </message>
        <message>
            <source>setdiff第二个参数必须是数值</source>
            <translation>The second argument of setdiff must be numeric</translation>
        </message>
        <message>
            <source>union函数需要2个参数: union(A, B)</source>
            <translation>union needs 2 arguments: union(A, B)</translation>
        </message>
        <message>
            <source>union第一个参数必须是数值</source>
            <translation>The first argument of union must be numeric</translation>
        </message>
        <message>
            <source>union第二个参数必须是数值</source>
            <translation>The second argument of union must be numeric</translation>
        </message>
    </context>
    <context>
        <name>SetdiffCommand</name>
        <message>
            <source>集合差集</source>
            <translation>Set difference</translation>
        </message>
        <message>
            <source>用法: setdiff(A, B)
  A, B: 输入矩阵
  返回: A中不在B中的元素（排序去重，列向量）</source>
            <translation>Usage: setdiff(A, B)
  A, B: input matrices
  Returns: the elements of A not in B (sorted, without repeats, column vector)</translation>
        </message>
        <message>
            <source>差集</source>
            <translation>difference</translation>
        </message>
    </context>
    <context>
        <name>ShiftdimCommand</name>
        <message>
            <source>维度移位</source>
            <translation>Shift dimensions</translation>
        </message>
        <message>
            <source>shiftdim A [shift] - 维度移位</source>
            <translation>shiftdim A [shift] - shift dimensions</translation>
        </message>
        <message>
            <source>shiftdim 需要数组参数</source>
            <translation>shiftdim needs an array argument</translation>
        </message>
        <message>
            <source>无法解析输入数组</source>
            <translation>Cannot parse the input array</translation>
        </message>
        <message>
            <source>移位数量必须是整数</source>
            <translation>The shift amount must be an integer</translation>
        </message>
        <message>
            <source>当前仅支持非负移位</source>
            <translation>Only non-negative shifts are supported</translation>
        </message>
    </context>
    <context>
        <name>SignalCommandTexts</name>
        <message>
            <source>快速傅里叶变换</source>
            <translation>Fast Fourier transform</translation>
        </message>
        <message>
            <source>fft(x [, n] [, dim]) - 快速傅里叶变换
示例: fft([1,2,3,4])
      fft(x, 8)</source>
            <translation>fft(x [, n] [, dim]) - fast Fourier transform
Examples: fft([1,2,3,4])
      fft(x, 8)</translation>
        </message>
        <message>
            <source>逆快速傅里叶变换</source>
            <translation>Inverse fast Fourier transform</translation>
        </message>
        <message>
            <source>ifft(X [, n] [, dim]) - 逆快速傅里叶变换
示例: ifft([1,2,3,4])</source>
            <translation>ifft(X [, n] [, dim]) - inverse fast Fourier transform
Example: ifft([1,2,3,4])</translation>
        </message>
        <message>
            <source>二维快速傅里叶变换</source>
            <translation>Two-dimensional fast Fourier transform</translation>
        </message>
        <message>
            <source>fft2(A) - 二维快速傅里叶变换
示例: fft2([1 2; 3 4])</source>
            <translation>fft2(A) - two-dimensional fast Fourier transform
Example: fft2([1 2; 3 4])</translation>
        </message>
        <message>
            <source>二维逆快速傅里叶变换</source>
            <translation>Two-dimensional inverse fast Fourier transform</translation>
        </message>
        <message>
            <source>ifft2(X) - 二维逆快速傅里叶变换
示例: ifft2(X)</source>
            <translation>ifft2(X) - two-dimensional inverse fast Fourier transform
Example: ifft2(X)</translation>
        </message>
        <message>
            <source>频谱中心化</source>
            <translation>Centre the spectrum</translation>
        </message>
        <message>
            <source>fftshift(x [, dim]) - 零频率分量移至频谱中心
示例: fftshift([1,2,3,4,5])</source>
            <translation>fftshift(x [, dim]) - move the zero-frequency component to the centre of the spectrum
Example: fftshift([1,2,3,4,5])</translation>
        </message>
        <message>
            <source>频谱逆中心化</source>
            <translation>Undo spectrum centring</translation>
        </message>
        <message>
            <source>ifftshift(x [, dim]) - fftshift的逆操作
示例: ifftshift([4,5,1,2,3])</source>
            <translation>ifftshift(x [, dim]) - the inverse of fftshift
Example: ifftshift([4,5,1,2,3])</translation>
        </message>
        <message>
            <source>Butterworth滤波器设计</source>
            <translation>Butterworth filter design</translation>
        </message>
        <message>
            <source>butter(n, Wn [, type] [, 's']) - Butterworth滤波器设计
  type: low, high, bandpass, stop
  结果: ans 保存分子系数 b，变量 a 保存分母系数
示例: butter(5, 0.3)
      butter 3 0.5 high</source>
            <translation>butter(n, Wn [, type] [, 's']) - Butterworth filter design
  type: low, high, bandpass, stop
  Result: ans holds the numerator b, variable a the denominator
Examples: butter(5, 0.3)
      butter 3 0.5 high</translation>
        </message>
        <message>
            <source>Chebyshev I型滤波器</source>
            <translation>Chebyshev type I filter</translation>
        </message>
        <message>
            <source>cheby1(n, Rp, Wn [, type] [, 's']) - Chebyshev I型滤波器
示例: cheby1(4, 1, 0.3)</source>
            <translation>cheby1(n, Rp, Wn [, type] [, 's']) - Chebyshev type I filter
Example: cheby1(4, 1, 0.3)</translation>
        </message>
        <message>
            <source>Chebyshev II型滤波器</source>
            <translation>Chebyshev type II filter</translation>
        </message>
        <message>
            <source>用法: cheby2(n, Rs, Wn [, type] [, 's'])</source>
            <translation>Usage: cheby2(n, Rs, Wn [, type] [, 's'])</translation>
        </message>
        <message>
            <source>椭圆滤波器</source>
            <translation>Elliptic filter</translation>
        </message>
        <message>
            <source>ellip(n, Rp, Rs, Wn [, type] [, 's']) - 椭圆滤波器
示例: ellip(4, 1, 40, 0.3)</source>
            <translation>ellip(n, Rp, Rs, Wn [, type] [, 's']) - elliptic filter
Example: ellip(4, 1, 40, 0.3)</translation>
        </message>
        <message>
            <source>频率响应</source>
            <translation>Frequency response</translation>
        </message>
        <message>
            <source>freqz(b [, a] [, n]) - 计算频率响应
  结果: ans 保存响应 h，变量 w 保存频率</source>
            <translation>freqz(b [, a] [, n]) - frequency response
  Result: ans holds the response h, variable w the frequencies</translation>
        </message>
        <message>
            <source>Bessel滤波器</source>
            <translation>Bessel filter</translation>
        </message>
        <message>
            <source>用法: besself(n, Wo [, type])</source>
            <translation>Usage: besself(n, Wo [, type])</translation>
        </message>
        <message>
            <source>汉明窗</source>
            <translation>Hamming window</translation>
        </message>
        <message>
            <source>hamming(n) - 生成汉明窗
示例: hamming(64)</source>
            <translation>hamming(n) - Hamming window
Example: hamming(64)</translation>
        </message>
        <message>
            <source>汉宁窗</source>
            <translation>Hann window</translation>
        </message>
        <message>
            <source>hanning(n) - 生成汉宁窗
示例: hanning(64)</source>
            <translation>hanning(n) - Hann window
Example: hanning(64)</translation>
        </message>
        <message>
            <source>矩形窗</source>
            <translation>Rectangular window</translation>
        </message>
        <message>
            <source>rectwin(n) - 生成矩形窗
示例: rectwin(8)</source>
            <translation>rectwin(n) - rectangular window
Example: rectwin(8)</translation>
        </message>
        <message>
            <source>Blackman窗</source>
            <translation>Blackman window</translation>
        </message>
        <message>
            <source>blackman(n) - 生成Blackman窗
示例: blackman(64)</source>
            <translation>blackman(n) - Blackman window
Example: blackman(64)</translation>
        </message>
        <message>
            <source>Bartlett窗</source>
            <translation>Bartlett window</translation>
        </message>
        <message>
            <source>bartlett(length) - 生成 Bartlett 窗
示例: bartlett(128)</source>
            <translation>bartlett(length) - Bartlett window
Example: bartlett(128)</translation>
        </message>
        <message>
            <source>Kaiser窗</source>
            <translation>Kaiser window</translation>
        </message>
        <message>
            <source>kaiser(length [, beta]) - 生成 Kaiser 窗
  beta 默认 0.5
示例: kaiser(128, 8.6)</source>
            <translation>kaiser(length [, beta]) - Kaiser window
  beta defaults to 0.5
Example: kaiser(128, 8.6)</translation>
        </message>
        <message>
            <source>Welch功率谱密度估计</source>
            <translation>Welch power spectral density estimate</translation>
        </message>
        <message>
            <source>pwelch(x) - Welch功率谱密度估计
示例: pwelch([1,2,3,4,5])</source>
            <translation>pwelch(x) - Welch power spectral density estimate
Example: pwelch([1,2,3,4,5])</translation>
        </message>
        <message>
            <source>周期图</source>
            <translation>Periodogram</translation>
        </message>
        <message>
            <source>periodogram(x [, window] [, nfft] [, fs]) - 周期图功率谱估计
  结果: ans 保存功率谱，变量 w（或给出 fs 时 f）保存频率</source>
            <translation>periodogram(x [, window] [, nfft] [, fs]) - periodogram power spectrum estimate
  Result: ans holds the power spectrum, variable w (or f when fs is given) the frequencies</translation>
        </message>
        <message>
            <source>谱图</source>
            <translation>Spectrogram</translation>
        </message>
        <message>
            <source>spectrogram(x [, window] [, noverlap] [, nfft]) - 短时傅里叶变换</source>
            <translation>spectrogram(x [, window] [, noverlap] [, nfft]) - short-time Fourier transform</translation>
        </message>
        <message>
            <source>数字滤波</source>
            <translation>Digital filter</translation>
        </message>
        <message>
            <source>filter(b, a, x) - 数字滤波
示例: filter([0.1,0.2], [1,-0.8], [1,2,3,4,5])</source>
            <translation>filter(b, a, x) - digital filter
Example: filter([0.1,0.2], [1,-0.8], [1,2,3,4,5])</translation>
        </message>
        <message>
            <source>二维滤波</source>
            <translation>Two-dimensional filter</translation>
        </message>
        <message>
            <source>filter2(h, x [, shape]) - 二维相关滤波
示例: filter2([1 0 -1; 2 0 -2; 1 0 -1], magic(5), 'same')</source>
            <translation>filter2(h, x [, shape]) - two-dimensional correlation filter
Example: filter2([1 0 -1; 2 0 -2; 1 0 -1], magic(5), 'same')</translation>
        </message>
        <message>
            <source>零相位滤波</source>
            <translation>Zero-phase filter</translation>
        </message>
        <message>
            <source>filtfilt(b, a, x) - 零相位数字滤波</source>
            <translation>filtfilt(b, a, x) - zero-phase digital filter</translation>
        </message>
        <message>
            <source>一维中值滤波</source>
            <translation>One-dimensional median filter</translation>
        </message>
        <message>
            <source>medfilt1(x [, n]) - 一维中值滤波
示例: medfilt1([1,4,2,5,3], 3)</source>
            <translation>medfilt1(x [, n]) - one-dimensional median filter
Example: medfilt1([1,4,2,5,3], 3)</translation>
        </message>
        <message>
            <source>二维中值滤波</source>
            <translation>Two-dimensional median filter</translation>
        </message>
        <message>
            <source>medfilt2(A [, [m n]] [, padopt]) - 二维中值滤波
示例: medfilt2(magic(5), [3 3], 'symmetric')</source>
            <translation>medfilt2(A [, [m n]] [, padopt]) - two-dimensional median filter
Example: medfilt2(magic(5), [3 3], 'symmetric')</translation>
        </message>
        <message>
            <source>二维顺序统计滤波</source>
            <translation>Two-dimensional order-statistic filter</translation>
        </message>
        <message>
            <source>ordfilt2(A, order, domain) - 二维顺序统计滤波
示例: ordfilt2(magic(5), 5, ones(3))</source>
            <translation>ordfilt2(A, order, domain) - two-dimensional order-statistic filter
Example: ordfilt2(magic(5), 5, ones(3))</translation>
        </message>
        <message>
            <source>Savitzky-Golay 平滑滤波</source>
            <translation>Savitzky-Golay smoothing filter</translation>
        </message>
        <message>
            <source>sgolayfilt(x, order, framelen [, dim]) - Savitzky-Golay 平滑
示例: sgolayfilt([1,2,3,4,5], 2, 5)</source>
            <translation>sgolayfilt(x, order, framelen [, dim]) - Savitzky-Golay smoothing
Example: sgolayfilt([1,2,3,4,5], 2, 5)</translation>
        </message>
        <message>
            <source>二维 Wiener 滤波</source>
            <translation>Two-dimensional Wiener filter</translation>
        </message>
        <message>
            <source>wiener2(A [, [m n]] [, noise]) - 二维 Wiener 滤波
示例: wiener2(magic(5), [3 3], 0.1)</source>
            <translation>wiener2(A [, [m n]] [, noise]) - two-dimensional Wiener filter
Example: wiener2(magic(5), [3 3], 0.1)</translation>
        </message>
        <message>
            <source>去趋势</source>
            <translation>Remove the trend</translation>
        </message>
        <message>
            <source>detrend(x [, n | type]) - 去趋势
示例: detrend([1,2,3,4])</source>
            <translation>detrend(x [, n | type]) - remove a trend
Example: detrend([1,2,3,4])</translation>
        </message>
        <message>
            <source>Chirp信号</source>
            <translation>Chirp signal</translation>
        </message>
        <message>
            <source>chirp(t [, f0] [, t1] [, f1] [, method] [, phi]) - 生成Chirp信号
示例: chirp(0:0.001:1, 0, 1, 100)</source>
            <translation>chirp(t [, f0] [, t1] [, f1] [, method] [, phi]) - chirp signal
Example: chirp(0:0.001:1, 0, 1, 100)</translation>
        </message>
        <message>
            <source>卷积</source>
            <translation>Convolution</translation>
        </message>
        <message>
            <source>conv(u, v) - 卷积运算
示例: conv([1 2 3], [1 1])</source>
            <translation>conv(u, v) - convolution
Example: conv([1 2 3], [1 1])</translation>
        </message>
        <message>
            <source>重采样</source>
            <translation>Resampling</translation>
        </message>
        <message>
            <source>resample(data, p, q) - 多项式重采样
  data: 信号向量或变量
  p: 上采样因子
  q: 下采样因子
示例: resample([1,2,3,4], 3, 2)</source>
            <translation>resample(data, p, q) - polyphase resampling
  data: signal vector or variable
  p: upsampling factor
  q: downsampling factor
Example: resample([1,2,3,4], 3, 2)</translation>
        </message>
        <message>
            <source>抽样降速</source>
            <translation>Decimation</translation>
        </message>
        <message>
            <source>decimate(data, factor [, n] [, 'fir']) - 信号抽取
示例: decimate(x, 4)</source>
            <translation>decimate(data, factor [, n] [, 'fir']) - decimate a signal
Example: decimate(x, 4)</translation>
        </message>
        <message>
            <source>信号包络</source>
            <translation>Signal envelope</translation>
        </message>
        <message>
            <source>envelope(data [, method] [, window]) - 计算信号包络
  method: 'hilbert'(默认) | 'absolute' | 'rms' | 'peak'
  window: 'rms' 的窗口长度, 'peak' 的峰间最小距离
  结果: ans 保存上包络，变量 lower 保存下包络
示例: envelope(x)
      envelope(x, 'rms', 25)</source>
            <translation>envelope(data [, method] [, window]) - signal envelope
  method: 'hilbert' (default) | 'absolute' | 'rms' | 'peak'
  window: window length for 'rms', least distance between peaks for 'peak'
  Result: ans holds the upper envelope, variable lower the lower one
Examples: envelope(x)
      envelope(x, 'rms', 25)</translation>
        </message>
        <message>
            <source>FIR1 滤波器</source>
            <translation>FIR1 filter</translation>
        </message>
        <message>
            <source>用法: fir1(n, Wn [, type] [, window])</source>
            <translation>Usage: fir1(n, Wn [, type] [, window])</translation>
        </message>
        <message>
            <source>FIR2 滤波器</source>
            <translation>FIR2 filter</translation>
        </message>
        <message>
            <source>用法: fir2(n, F, A [, window])</source>
            <translation>Usage: fir2(n, F, A [, window])</translation>
        </message>
        <message>
            <source>Hilbert变换</source>
            <translation>Hilbert transform</translation>
        </message>
        <message>
            <source>hilbert(x) - 解析信号（Hilbert变换）</source>
            <translation>hilbert(x) - analytic signal (Hilbert transform)</translation>
        </message>
        <message>
            <source>Calculate median value</source>
            <translation>Calculate median value</translation>
        </message>
        <message>
            <source>Usage: median(A) or median(A, dim) - Calculate median value</source>
            <translation>Usage: median(A) or median(A, dim) - Calculate median value</translation>
        </message>
        <message>
            <source>Calculate correlation coefficient matrix</source>
            <translation>Calculate correlation coefficient matrix</translation>
        </message>
        <message>
            <source>Usage: corrcoef(A) - Calculate correlation coefficient matrix</source>
            <translation>Usage: corrcoef(A) - Calculate correlation coefficient matrix</translation>
        </message>
        <message>
            <source>Calculate covariance matrix</source>
            <translation>Calculate covariance matrix</translation>
        </message>
        <message>
            <source>Usage: cov(A) - Calculate covariance matrix</source>
            <translation>Usage: cov(A) - Calculate covariance matrix</translation>
        </message>
        <message>
            <source>累积和</source>
            <translation>Cumulative sum</translation>
        </message>
        <message>
            <source>用法: cumsum(A) 或 cumsum(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</source>
            <translation>Usage: cumsum(A) or cumsum(A, dim)
  A: input matrix
  dim: dimension (1=columns, 2=rows, default=the first non-singleton dimension)</translation>
        </message>
        <message>
            <source>累积积</source>
            <translation>Cumulative product</translation>
        </message>
        <message>
            <source>用法: cumprod(A) 或 cumprod(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</source>
            <translation>Usage: cumprod(A) or cumprod(A, dim)
  A: input matrix
  dim: dimension (1=columns, 2=rows, default=the first non-singleton dimension)</translation>
        </message>
        <message>
            <source>累积最大值</source>
            <translation>Cumulative maximum</translation>
        </message>
        <message>
            <source>用法: cummax(A) 或 cummax(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</source>
            <translation>Usage: cummax(A) or cummax(A, dim)
  A: input matrix
  dim: dimension (1=columns, 2=rows, default=the first non-singleton dimension)</translation>
        </message>
        <message>
            <source>累积最小值</source>
            <translation>Cumulative minimum</translation>
        </message>
        <message>
            <source>用法: cummin(A) 或 cummin(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</source>
            <translation>Usage: cummin(A) or cummin(A, dim)
  A: input matrix
  dim: dimension (1=columns, 2=rows, default=the first non-singleton dimension)</translation>
        </message>
        <message>
            <source>移动平均</source>
            <translation>Moving mean</translation>
        </message>
        <message>
            <source>用法: movmean(A, k) 或 movmean(A, k, dim)
  A: 输入矩阵
  k: 窗口长度 (正整数)
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</source>
            <translation>Usage: movmean(A, k) or movmean(A, k, dim)
  A: input matrix
  k: window length (positive integer)
  dim: dimension (1=columns, 2=rows, default=the first non-singleton dimension)</translation>
        </message>
        <message>
            <source>移动求和</source>
            <translation>Moving sum</translation>
        </message>
        <message>
            <source>用法: movsum(A, k) 或 movsum(A, k, dim)
  A: 输入矩阵
  k: 窗口长度 (正整数)
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</source>
            <translation>Usage: movsum(A, k) or movsum(A, k, dim)
  A: input matrix
  k: window length (positive integer)
  dim: dimension (1=columns, 2=rows, default=the first non-singleton dimension)</translation>
        </message>
        <message>
            <source>众数</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>用法: mode(A) 或 mode(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)</source>
            <translation>Usage: mode(A) or mode(A, dim)
  A: input matrix
  dim: dimension (1=columns, 2=rows, default=the first non-singleton dimension)</translation>
        </message>
        <message>
            <source>极差</source>
            <translation>Range</translation>
        </message>
        <message>
            <source>用法: range(A) 或 range(A, dim)
  A: 输入矩阵
  dim: 维度 (1=按列, 2=按行, 默认=第一个非单一维)
  返回: 最大值 - 最小值</source>
            <translation>Usage: range(A) or range(A, dim)
  A: input matrix
  dim: dimension (1=columns, 2=rows, default=the first non-singleton dimension)
  Returns: maximum - minimum</translation>
        </message>
        <message>
            <source>2D卷积</source>
            <translation>2-D convolution</translation>
        </message>
        <message>
            <source>用法: C = conv2(A, B) 或 C = conv2(A, B, 'shape')
  执行2D卷积运算
  A, B: 输入矩阵
  shape: 'full' (默认), 'same', 'valid'</source>
            <translation>Usage: C = conv2(A, B) or C = conv2(A, B, 'shape')
  2-D convolution
  A, B: input matrices
  shape: 'full' (default), 'same', 'valid'</translation>
        </message>
        <message>
            <source>2D互相关</source>
            <translation>2-D cross-correlation</translation>
        </message>
        <message>
            <source>用法: C = xcorr2(A, B) 或 C = xcorr2(A)
  执行2D互相关运算</source>
            <translation>Usage: C = xcorr2(A, B) or C = xcorr2(A)
  2-D cross-correlation</translation>
        </message>
        <message>
            <source>N维卷积</source>
            <translation>N-D convolution</translation>
        </message>
        <message>
            <source>用法: C = convn(A, B) 或 C = convn(A, B, 'shape')
  执行N维卷积运算
  shape: 'full' (默认), 'same', 'valid'</source>
            <translation>Usage: C = convn(A, B) or C = convn(A, B, 'shape')
  N-D convolution
  shape: 'full' (default), 'same', 'valid'</translation>
        </message>
        <message>
            <source>符号微分</source>
            <translation>Symbolic differentiation</translation>
        </message>
        <message>
            <source>diff expression [variable] - 对表达式求导
示例: diff 'x^2 + 3*x + 1' x</source>
            <translation>diff expression [variable] - differentiate an expression
Example: diff 'x^2 + 3*x + 1' x</translation>
        </message>
        <message>
            <source>符号积分</source>
            <translation>Symbolic integration</translation>
        </message>
        <message>
            <source>int expression [variable] [lower_limit] [upper_limit] - 对表达式求积分
示例: int 'x^2' x
      int 'x^2' x 0 1  # 定积分</source>
            <translation>int expression [variable] [lower_limit] [upper_limit] - integrate an expression
Examples: int 'x^2' x
      int 'x^2' x 0 1  # definite integral</translation>
        </message>
        <message>
            <source>求解方程</source>
            <translation>Solve an equation</translation>
        </message>
        <message>
            <source>solve equation [variable] - 求解方程
示例: solve 'x^2 - 4' x
      solve 'x^2 + y^2 - 1' x</source>
            <translation>solve equation [variable] - solve an equation
Examples: solve 'x^2 - 4' x
      solve 'x^2 + y^2 - 1' x</translation>
        </message>
        <message>
            <source>表达式化简</source>
            <translation>Simplify an expression</translation>
        </message>
        <message>
            <source>simplify expression - 化简表达式
示例: simplify '(x+1)^2 - x^2 - 2*x - 1'</source>
            <translation>simplify expression - simplify an expression
Example: simplify '(x+1)^2 - x^2 - 2*x - 1'</translation>
        </message>
        <message>
            <source>表达式展开</source>
            <translation>Expand an expression</translation>
        </message>
        <message>
            <source>expand expression - 展开表达式
示例: expand '(x+1)*(x-1)'</source>
            <translation>expand expression - expand an expression
Example: expand '(x+1)*(x-1)'</translation>
        </message>
        <message>
            <source>因式分解</source>
            <translation>Factorise</translation>
        </message>
        <message>
            <source>factor expression - 因式分解
示例: factor 'x^2 - 1'</source>
            <translation>factor expression - factorise an expression
Example: factor 'x^2 - 1'</translation>
        </message>
        <message>
            <source>极限计算</source>
            <translation>Limit</translation>
        </message>
        <message>
            <source>limit expression variable point [direction] - 计算极限
示例: limit 'sin(x)/x' x 0
      limit '1/x' x 0 '+' # 右极限</source>
            <translation>limit expression variable point [direction] - compute a limit
Examples: limit 'sin(x)/x' x 0
      limit '1/x' x 0 '+' # right-hand limit</translation>
        </message>
        <message>
            <source>级数展开</source>
            <translation>Series expansion</translation>
        </message>
        <message>
            <source>series expression variable point [order] - 级数展开
示例: series 'exp(x)' x 0 6
      series 'sin(x)' x 0 10</source>
            <translation>series expression variable point [order] - series expansion
Examples: series 'exp(x)' x 0 6
      series 'sin(x)' x 0 10</translation>
        </message>
        <message>
            <source>符号替换</source>
            <translation>Symbolic substitution</translation>
        </message>
        <message>
            <source>subs expression variable value - 符号替换
示例: subs 'x^2 + 2*x + 1' x 3
      subs 'a*x + b' a 2</source>
            <translation>subs expression variable value - symbolic substitution
Examples: subs 'x^2 + 2*x + 1' x 3
      subs 'a*x + b' a 2</translation>
        </message>
        <message>
            <source>LaTeX格式输出</source>
            <translation>LaTeX output</translation>
        </message>
        <message>
            <source>latex expression - 转换为LaTeX格式</source>
            <translation>latex expression - convert to LaTeX</translation>
        </message>
        <message>
            <source>转换为Python代码</source>
            <translation>Convert to Python code</translation>
        </message>
        <message>
            <source>topython expression - 转换为Python代码</source>
            <translation>topython expression - convert to Python code</translation>
        </message>
        <message>
            <source>高阶导数</source>
            <translation>Higher derivatives</translation>
        </message>
        <message>
            <source>symdiff expression variable [order] - 高阶导数</source>
            <translation>symdiff expression variable [order] - higher derivatives</translation>
        </message>
        <message>
            <source>多重积分</source>
            <translation>Multiple integrals</translation>
        </message>
        <message>
            <source>symint expression variable1 variable2 ... - 多重积分</source>
            <translation>symint expression variable1 variable2 ... - multiple integrals</translation>
        </message>
        <message>
            <source>定义符号变量</source>
            <translation>Define a symbolic variable</translation>
        </message>
        <message>
            <source>define variable value - 定义符号变量</source>
            <translation>define variable value - define a symbolic variable</translation>
        </message>
        <message>
            <source>声明符号变量</source>
            <translation>Declare symbolic variables</translation>
        </message>
        <message>
            <source>syms variable1 variable2 ... - 声明符号变量</source>
            <translation>syms variable1 variable2 ... - declare symbolic variables</translation>
        </message>
        <message>
            <source>正态分布概率密度函数</source>
            <translation>Normal probability density function</translation>
        </message>
        <message>
            <source>normpdf x [mu] [sigma] - 正态分布概率密度函数
示例: normpdf 0 0 1
      normpdf [0,1,2] 0 1</source>
            <translation>normpdf x [mu] [sigma] - normal probability density function
Examples: normpdf 0 0 1
      normpdf [0,1,2] 0 1</translation>
        </message>
        <message>
            <source>正态分布累积分布函数</source>
            <translation>Normal cumulative distribution function</translation>
        </message>
        <message>
            <source>normcdf x [mu] [sigma] - 正态分布累积分布函数
示例: normcdf 1.96 0 1</source>
            <translation>normcdf x [mu] [sigma] - normal cumulative distribution function
Example: normcdf 1.96 0 1</translation>
        </message>
        <message>
            <source>正态分布逆CDF</source>
            <translation>Inverse normal CDF</translation>
        </message>
        <message>
            <source>norminv p [mu] [sigma] - 正态分布逆累积分布函数</source>
            <translation>norminv p [mu] [sigma] - inverse normal cumulative distribution function</translation>
        </message>
        <message>
            <source>随机数生成</source>
            <translation>Random numbers</translation>
        </message>
        <message>
            <source>random distribution [params] [size] - 生成随机数
示例: random('normal', 0, 1, 2, 3)</source>
            <translation>random distribution [params] [size] - random numbers
Example: random('normal', 0, 1, 2, 3)</translation>
        </message>
        <message>
            <source>单样本t检验</source>
            <translation>One-sample t-test</translation>
        </message>
        <message>
            <source>ttest data [mu] - 单样本t检验
  结果: ans 保存检验结论 h，变量 p 保存p值
示例: ttest [1.2,1.1,1.3,1.0,1.2] 1.0</source>
            <translation>ttest data [mu] - one-sample t-test
  Result: ans holds the decision h, variable p the p-value
Example: ttest [1.2,1.1,1.3,1.0,1.2] 1.0</translation>
        </message>
        <message>
            <source>双样本t检验</source>
            <translation>Two-sample t-test</translation>
        </message>
        <message>
            <source>ttest2 data1 data2 - 双样本t检验
示例: ttest2 [1.2,1.1,1.3] [1.0,0.9,1.1]</source>
            <translation>ttest2 data1 data2 - two-sample t-test
Example: ttest2 [1.2,1.1,1.3] [1.0,0.9,1.1]</translation>
        </message>
        <message>
            <source>KS检验</source>
            <translation>KS test</translation>
        </message>
        <message>
            <source>kstest data - Kolmogorov-Smirnov检验（标准正态分布）</source>
            <translation>kstest data - Kolmogorov-Smirnov test (standard normal distribution)</translation>
        </message>
        <message>
            <source>卡方检验</source>
            <translation>Chi-square test</translation>
        </message>
        <message>
            <source>chi2test observed [expected] - 卡方检验</source>
            <translation>chi2test observed [expected] - chi-square test</translation>
        </message>
        <message>
            <source>线性回归</source>
            <translation>Linear regression</translation>
        </message>
        <message>
            <source>fitlm X y - 线性回归分析（含截距）</source>
            <translation>fitlm X y - linear regression (with intercept)</translation>
        </message>
        <message>
            <source>多元回归</source>
            <translation>Multiple regression</translation>
        </message>
        <message>
            <source>regress y X - 多元线性回归</source>
            <translation>regress y X - multiple linear regression</translation>
        </message>
        <message>
            <source>多项式拟合</source>
            <translation>Polynomial fit</translation>
        </message>
        <message>
            <source>polyfit x y n - n次多项式拟合
示例: polyfit([1,2,3,4,5], [2.1,3.9,9.1,16.2,24.8], 2)</source>
            <translation>polyfit x y n - polynomial fit of degree n
Example: polyfit([1,2,3,4,5], [2.1,3.9,9.1,16.2,24.8], 2)</translation>
        </message>
        <message>
            <source>多项式求值</source>
            <translation>Polynomial evaluation</translation>
        </message>
        <message>
            <source>polyval coeffs x - 多项式求值
示例: polyval([1,0,-1], [0,1,2,3])</source>
            <translation>polyval coeffs x - evaluate a polynomial
Example: polyval([1,0,-1], [0,1,2,3])</translation>
        </message>
        <message>
            <source>分位数</source>
            <translation>Quantile</translation>
        </message>
        <message>
            <source>quantile data q - 计算q分位数</source>
            <translation>quantile data q - the q quantile</translation>
        </message>
        <message>
            <source>百分位数</source>
            <translation>Percentile</translation>
        </message>
        <message>
            <source>prctile data p - 计算p百分位数</source>
            <translation>prctile data p - the p percentile</translation>
        </message>
        <message>
            <source>四分位数间距</source>
            <translation>Interquartile range</translation>
        </message>
        <message>
            <source>iqr data - 计算四分位数间距</source>
            <translation>iqr data - the interquartile range</translation>
        </message>
        <message>
            <source>峰度</source>
            <translation>Kurtosis</translation>
        </message>
        <message>
            <source>kurtosis data - 计算峰度</source>
            <translation>kurtosis data - the kurtosis</translation>
        </message>
        <message>
            <source>偏度</source>
            <translation>Skewness</translation>
        </message>
        <message>
            <source>skewness data - 计算偏度</source>
            <translation>skewness data - the skewness</translation>
        </message>
        <message>
            <source>自相关</source>
            <translation>Autocorrelation</translation>
        </message>
        <message>
            <source>autocorr data [lags] - 计算自相关</source>
            <translation>autocorr data [lags] - the autocorrelation</translation>
        </message>
        <message>
            <source>互相关</source>
            <translation>Cross-correlation</translation>
        </message>
        <message>
            <source>用法: xcorr(x [, y] [, maxlag])
  x: 第一组样本（一维向量）
  y: 可选，第二组样本（省略时计算自相关）
  maxlag: 可选，限制滞后范围（非负整数）
  结果: ans 保存互相关序列，lags 保存对应滞后</source>
            <translation>Usage: xcorr(x [, y] [, maxlag])
  x: first sample (one-dimensional vector)
  y: optional, second sample (autocorrelation when left out)
  maxlag: optional, limits the lags (non-negative integer)
  Result: ans holds the cross-correlation, lags the matching lags</translation>
        </message>
        <message>
            <source>互协方差</source>
            <translation>Cross-covariance</translation>
        </message>
        <message>
            <source>用法: xcov(x [, y] [, maxlag])
  x: 第一组样本（一维向量）
  y: 可选，第二组样本（省略时计算自协方差）
  maxlag: 可选，限制滞后范围（非负整数）
  结果: ans 保存互协方差序列，lags 保存对应滞后</source>
            <translation>Usage: xcov(x [, y] [, maxlag])
  x: first sample (one-dimensional vector)
  y: optional, second sample (autocovariance when left out)
  maxlag: optional, limits the lags (non-negative integer)
  Result: ans holds the cross-covariance, lags the matching lags</translation>
        </message>
        <message>
            <source>符号秩检验</source>
            <translation>Signed-rank test</translation>
        </message>
        <message>
            <source>signrank data [mu] - Wilcoxon符号秩检验</source>
            <translation>signrank data [mu] - Wilcoxon signed-rank test</translation>
        </message>
        <message>
            <source>秩和检验</source>
            <translation>Rank-sum test</translation>
        </message>
        <message>
            <source>ranksum x y - Mann-Whitney U检验</source>
            <translation>ranksum x y - Mann-Whitney U test</translation>
        </message>
    </context>
    <context>
        <name>SignalFunctionCall</name>
        <message>
            <source>参数错误</source>
            <translation>Argument error</translation>
        </message>
        <message>
            <source>参数无法求值: %1</source>
            <translation>Cannot evaluate argument: %1</translation>
        </message>
        <message>
            <source>信号处理功能需要安装 numpy 和 scipy</source>
            <translation>Signal processing needs numpy and scipy installed</translation>
        </message>
        <message>
            <source>Unknown function: %1</source>
            <translation>Unknown function: %1</translation>
        </message>
    </context>
    <context>
        <name>SignalLibrary</name>
        <message>
            <source>%1函数需要至少一个参数</source>
            <translation>%1 needs at least one argument</translation>
        </message>
        <message>
            <source>divergence函数需要至少两个分量参数</source>
            <translation>divergence needs at least two component arguments</translation>
        </message>
        <message>
            <source>curl函数需要至少两个分量参数</source>
            <translation>curl needs at least two component arguments</translation>
        </message>
        <message>
            <source>conv函数需要至少2个参数 [A, B]</source>
            <translation>conv needs at least 2 arguments [A, B]</translation>
        </message>
        <message>
            <source>filter函数需要3个参数 [B, A, X]</source>
            <translation>filter needs 3 arguments [B, A, X]</translation>
        </message>
        <message>
            <source>hamming函数需要一个参数 [N]</source>
            <translation>hamming needs one argument [N]</translation>
        </message>
        <message>
            <source>hann函数需要一个参数 [N]</source>
            <translation>hann needs one argument [N]</translation>
        </message>
        <message>
            <source>blackman函数需要一个参数 [N]</source>
            <translation>blackman needs one argument [N]</translation>
        </message>
        <message>
            <source>pwelch函数需要至少一个参数</source>
            <translation>pwelch needs at least one argument</translation>
        </message>
        <message>
            <source>cpsd函数需要至少2个参数</source>
            <translation>cpsd needs at least 2 arguments</translation>
        </message>
        <message>
            <source>信号处理工具箱中未找到函数: %1</source>
            <translation>Function not found in the signal processing toolbox: %1</translation>
        </message>
        <message>
            <source>Python执行失败: </source>
            <translation>Python execution failed: </translation>
        </message>
        <message>
            <source>%1执行失败: %2</source>
            <translation>%1 failed: %2</translation>
        </message>
        <message>
            <source>interp函数需要至少2个参数 [x, r]</source>
            <translation>interp needs at least 2 arguments [x, r]</translation>
        </message>
        <message>
            <source>upsample函数需要至少2个参数 [x, r]</source>
            <translation>upsample needs at least 2 arguments [x, r]</translation>
        </message>
        <message>
            <source>downsample函数需要至少2个参数 [x, r]</source>
            <translation>downsample needs at least 2 arguments [x, r]</translation>
        </message>
        <message>
            <source>resample1函数需要3个参数 [x, p, q]</source>
            <translation>resample1 needs 3 arguments [x, p, q]</translation>
        </message>
        <message>
            <source>upfirdn函数需要至少2个参数 [x, h]</source>
            <translation>upfirdn needs at least 2 arguments [x, h]</translation>
        </message>
        <message>
            <source>intfilt函数需要至少1个参数 [n]</source>
            <translation>intfilt needs at least 1 argument [n]</translation>
        </message>
        <message>
            <source>czt函数需要至少1个参数 [x]</source>
            <translation>czt needs at least 1 argument [x]</translation>
        </message>
        <message>
            <source>goertzel函数需要至少2个参数 [x, k]</source>
            <translation>goertzel needs at least 2 arguments [x, k]</translation>
        </message>
        <message>
            <source>dftmtx函数需要1个参数 [n]</source>
            <translation>dftmtx needs 1 argument [n]</translation>
        </message>
        <message>
            <source>rectpuls函数需要至少1个参数 [t]</source>
            <translation>rectpuls needs at least 1 argument [t]</translation>
        </message>
        <message>
            <source>tripuls函数需要至少1个参数 [t]</source>
            <translation>tripuls needs at least 1 argument [t]</translation>
        </message>
        <message>
            <source>gauspuls函数需要至少1个参数 [t]</source>
            <translation>gauspuls needs at least 1 argument [t]</translation>
        </message>
        <message>
            <source>pulstran函数需要至少3个参数 [t, d, fun]</source>
            <translation>pulstran needs at least 3 arguments [t, d, fun]</translation>
        </message>
        <message>
            <source>sawtooth函数需要至少1个参数 [t]</source>
            <translation>sawtooth needs at least 1 argument [t]</translation>
        </message>
        <message>
            <source>square函数需要至少1个参数 [t]</source>
            <translation>square needs at least 1 argument [t]</translation>
        </message>
        <message>
            <source>diric函数需要2个参数 [x, n]</source>
            <translation>diric needs 2 arguments [x, n]</translation>
        </message>
        <message>
            <source>butter函数需要信号处理库支持，当前为存根实现</source>
            <translation>butter needs a signal-processing library and is not available</translation>
        </message>
        <message>
            <source>butter函数需要至少2个参数 [n, Wn]</source>
            <translation>butter needs at least 2 arguments [n, Wn]</translation>
        </message>
        <message>
            <source>cheby1函数需要信号处理库支持，当前为存根实现</source>
            <translation>cheby1 needs a signal-processing library and is not available</translation>
        </message>
        <message>
            <source>cheby1函数需要至少3个参数 [n, Rp, Wn]</source>
            <translation>cheby1 needs at least 3 arguments [n, Rp, Wn]</translation>
        </message>
        <message>
            <source>cheby2函数需要信号处理库支持，当前为存根实现</source>
            <translation>cheby2 needs a signal-processing library and is not available</translation>
        </message>
        <message>
            <source>cheby2函数需要至少3个参数 [n, Rs, Wn]</source>
            <translation>cheby2 needs at least 3 arguments [n, Rs, Wn]</translation>
        </message>
        <message>
            <source>ellip函数需要信号处理库支持，当前为存根实现</source>
            <translation>ellip needs a signal-processing library and is not available</translation>
        </message>
        <message>
            <source>ellip函数需要至少4个参数 [n, Rp, Rs, Wn]</source>
            <translation>ellip needs at least 4 arguments [n, Rp, Rs, Wn]</translation>
        </message>
        <message>
            <source>filtfilt函数需要信号处理库支持，当前为存根实现</source>
            <translation>filtfilt needs a signal-processing library and is not available</translation>
        </message>
        <message>
            <source>filtfilt函数需要3个参数 [B, A, X]</source>
            <translation>filtfilt needs 3 arguments [B, A, X]</translation>
        </message>
        <message>
            <source>conv2函数当前为存根实现，需要2D卷积算法</source>
            <translation>conv2 is not available: it needs a 2-D convolution</translation>
        </message>
        <message>
            <source>conv2函数需要至少2个参数 [A, B]</source>
            <translation>conv2 needs at least 2 arguments [A, B]</translation>
        </message>
        <message>
            <source>kaiser函数需要贝塞尔函数支持，当前为存根实现</source>
            <translation>kaiser needs Bessel functions and is not available</translation>
        </message>
        <message>
            <source>kaiser函数需要2个参数 [N, beta]</source>
            <translation>kaiser needs 2 arguments [N, beta]</translation>
        </message>
        <message>
            <source>spectrogram函数需要FFT库支持，当前为存根实现</source>
            <translation>spectrogram needs an FFT library and is not available</translation>
        </message>
        <message>
            <source>spectrogram函数需要至少一个参数</source>
            <translation>spectrogram needs at least one argument</translation>
        </message>
        <message>
            <source>xcorr函数当前为存根实现，需要完整的相关算法</source>
            <translation>xcorr is not available: it needs a full correlation</translation>
        </message>
        <message>
            <source>xcorr函数需要至少一个参数</source>
            <translation>xcorr needs at least one argument</translation>
        </message>
        <message>
            <source>xcov函数当前为存根实现，需要完整的协方差算法</source>
            <translation>xcov is not available: it needs a full covariance</translation>
        </message>
        <message>
            <source>xcov函数需要至少一个参数</source>
            <translation>xcov needs at least one argument</translation>
        </message>
        <message>
            <source>resample函数需要插值库支持，当前为存根实现</source>
            <translation>resample needs an interpolation library and is not available</translation>
        </message>
        <message>
            <source>resample函数需要3个参数 [x, p, q]</source>
            <translation>resample needs 3 arguments [x, p, q]</translation>
        </message>
        <message>
            <source>decimate函数当前为存根实现，需要抽取算法</source>
            <translation>decimate is not available: it needs a decimation filter</translation>
        </message>
        <message>
            <source>decimate函数需要至少2个参数 [x, r]</source>
            <translation>decimate needs at least 2 arguments [x, r]</translation>
        </message>
        <message>
            <source>envelope函数当前为存根实现，需要包络算法</source>
            <translation>envelope is not available: it needs an envelope detector</translation>
        </message>
        <message>
            <source>envelope函数需要至少一个参数</source>
            <translation>envelope needs at least one argument</translation>
        </message>
        <message>
            <source>freqz函数需要FFT库支持，当前为存根实现</source>
            <translation>freqz needs an FFT library and is not available</translation>
        </message>
        <message>
            <source>freqz函数需要至少2个参数 [B, A]</source>
            <translation>freqz needs at least 2 arguments [B, A]</translation>
        </message>
    </context>
    <context>
        <name>SignalLibraryCheck</name>
        <message>
            <source>❌ 信号处理功能需要安装额外的Python库</source>
            <translation>❌ Signal processing needs extra Python libraries</translation>
        </message>
        <message>
            <source>📦 请使用以下命令安装缺失的库:</source>
            <translation>📦 Install the missing libraries with:</translation>
        </message>
        <message>
            <source>🔧 具体安装方法:</source>
            <translation>🔧 How to install:</translation>
        </message>
        <message>
            <source>   方法1: 在Nuvrel中使用内置包管理器</source>
            <translation>   Way 1: the package manager built into Nuvrel</translation>
        </message>
        <message>
            <source>   方法2: 在系统命令行中使用pip</source>
            <translation>   Way 2: pip at the system command line</translation>
        </message>
        <message>
            <source>🚀 推荐安装命令（会自动安装所有依赖）:</source>
            <translation>🚀 Recommended command (installs every dependency):</translation>
        </message>
        <message>
            <source>缺少必要的信号处理库: %1</source>
            <translation>Missing signal processing libraries: %1</translation>
        </message>
    </context>
    <context>
        <name>SizeCommand</name>
        <message>
            <source>Get matrix dimensions</source>
            <translation>Get matrix dimensions</translation>
        </message>
        <message>
            <source>Usage: size [matrix] - Get matrix dimensions [rows cols]</source>
            <translation>Usage: size [matrix] - Get matrix dimensions [rows cols]</translation>
        </message>
        <message>
            <source>Size computation failed: %1</source>
            <translation>Size computation failed: %1</translation>
        </message>
    </context>
    <context>
        <name>SizeMismatch</name>
        <message>
            <source>Inner matrix dimensions must agree: %1 * %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix dimensions must agree: %1 %2 %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical dimensions mismatch (%1 vs %2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal dimensions mismatch (%1 vs %2)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SnippetAnswer</name>
        <message>
            <source>Python返回的矩阵无法读取</source>
            <translation>The matrix returned by Python cannot be read</translation>
        </message>
        <message>
            <source>Python返回的复数矩阵无法读取</source>
            <translation>The complex matrix returned by Python cannot be read</translation>
        </message>
        <message>
            <source>Python返回的结果无法读取</source>
            <translation>The result returned by Python cannot be read</translation>
        </message>
    </context>
    <context>
        <name>SnippetArguments</name>
        <message>
            <source>参数%1无法求值: %2</source>
            <translation>Argument %1 cannot be evaluated: %2</translation>
        </message>
        <message>
            <source>Unexpected characters after closing parenthesis: %1</source>
            <translation>Unexpected characters after closing parenthesis: %1</translation>
        </message>
    </context>
    <context>
        <name>SolverBuiltins</name>
        <message>
            <source>pinv函数需要1或2个参数</source>
            <translation>pinv needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>pinv函数需要矩阵参数</source>
            <translation>pinv needs a matrix argument</translation>
        </message>
        <message>
            <source>容忍度必须是非负数</source>
            <translation>The tolerance must not be negative</translation>
        </message>
        <message>
            <source>rank函数需要1个参数</source>
            <translation>rank needs 1 argument</translation>
        </message>
        <message>
            <source>rank函数需要矩阵参数</source>
            <translation>rank needs a matrix argument</translation>
        </message>
        <message>
            <source>矩阵A接近奇异，无法求解</source>
            <translation>Matrix A is close to singular; cannot solve</translation>
        </message>
        <message>
            <source>警告: 矩阵接近奇异或缩放不良，结果可能不准确。RCOND = %1</source>
            <translation>Warning: the matrix is close to singular or badly scaled; the result may be inaccurate. RCOND = %1</translation>
        </message>
        <message>
            <source>mldivide函数需要2个参数: A\b</source>
            <translation>mldivide needs 2 arguments: A\b</translation>
        </message>
        <message>
            <source>A必须是矩阵</source>
            <translation>A must be a matrix</translation>
        </message>
        <message>
            <source>b必须是数值矩阵</source>
            <translation>b must be a numeric matrix</translation>
        </message>
        <message>
            <source>A和b的行数必须相同</source>
            <translation>A and b must have the same number of rows</translation>
        </message>
        <message>
            <source>lsqminnorm函数需要至少2个参数: lsqminnorm(A, b)</source>
            <translation>lsqminnorm needs at least 2 arguments: lsqminnorm(A, b)</translation>
        </message>
        <message>
            <source>b必须是向量</source>
            <translation>b must be a vector</translation>
        </message>
        <message>
            <source>A和b的维度不匹配</source>
            <translation>The sizes of A and b do not agree</translation>
        </message>
    </context>
    <context>
        <name>SortCommand</name>
        <message>
            <source>Sort vector elements</source>
            <translation>Sort vector elements</translation>
        </message>
        <message>
            <source>Usage: sort [vector] [direction] - Sort vector (direction: ascend/descend)</source>
            <translation>Usage: sort [vector] [direction] - Sort vector (direction: ascend/descend)</translation>
        </message>
        <message>
            <source>sort failed: %1</source>
            <translation>sort failed: %1</translation>
        </message>
        <message>
            <source>Direction must be 'ascend' or 'descend'</source>
            <translation>Direction must be 'ascend' or 'descend'</translation>
        </message>
    </context>
    <context>
        <name>SortrowsCommand</name>
        <message>
            <source>按行排序</source>
            <translation>Sort rows</translation>
        </message>
        <message>
            <source>用法: sortrows(A) 或 sortrows(A, col)
  A: 输入矩阵
  col: 排序列索引（默认=1，基于1的索引）</source>
            <translation>Usage: sortrows(A) or sortrows(A, col)
  A: input matrix
  col: column to sort by (default 1, counted from 1)</translation>
        </message>
        <message>
            <source>列索引无效</source>
            <translation>Invalid column index</translation>
        </message>
        <message>
            <source>排序后矩阵</source>
            <translation>sorted matrix</translation>
        </message>
    </context>
    <context>
        <name>SparseBuiltins</name>
        <message>
            <source>sparse的下标必须是正整数</source>
            <translation>The subscripts of sparse must be positive integers</translation>
        </message>
        <message>
            <source>sparse函数需要数值参数</source>
            <translation>sparse needs numeric arguments</translation>
        </message>
        <message>
            <source>i、j、s的长度必须相同</source>
            <translation>i, j and s must have the same length</translation>
        </message>
        <message>
            <source>sparse的尺寸参数必须是非负整数</source>
            <translation>The size arguments of sparse must be non-negative integers</translation>
        </message>
        <message>
            <source>sparse的下标超出指定尺寸</source>
            <translation>The subscripts of sparse exceed the given size</translation>
        </message>
        <message>
            <source>sparse(A): A 必须是矩阵</source>
            <translation>sparse(A): A must be a matrix</translation>
        </message>
        <message>
            <source>sparse函数需要1个参数 sparse(A) 或至少3个参数 sparse(i,j,v[,m,n])</source>
            <translation>sparse needs 1 argument sparse(A) or at least 3 arguments sparse(i,j,v[,m,n])</translation>
        </message>
        <message>
            <source>sparse矩阵创建错误: %1</source>
            <translation>Error creating the sparse matrix: %1</translation>
        </message>
        <message>
            <source>speye函数需要1或2个参数</source>
            <translation>speye needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>矩阵维度必须为正数</source>
            <translation>Matrix dimensions must be positive</translation>
        </message>
        <message>
            <source>spdensity函数需要1个参数</source>
            <translation>spdensity needs 1 argument</translation>
        </message>
        <message>
            <source>full函数需要1个参数</source>
            <translation>full needs 1 argument</translation>
        </message>
        <message>
            <source>full参数解析失败</source>
            <translation>Cannot parse the argument of full</translation>
        </message>
    </context>
    <context>
        <name>SparseCholeskySolveCommand</name>
        <message>
            <source>稀疏Cholesky分解求解 (对称正定矩阵)</source>
            <translation>Sparse Cholesky solve (symmetric positive definite matrices)</translation>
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
            <translation>Usage: spchol A b
Solve Ax=b with a sparse Cholesky decomposition
Needs: A symmetric positive definite
Speed: faster than SparseLU, steadier than CG

Example:
  A = sparse_laplacian(500);  % Laplacian matrices are symmetric positive definite
  b = rand(250000, 1);
  x = spchol(A, b);</translation>
        </message>
        <message>
            <source>=== 稀疏Cholesky分解 ===</source>
            <translation>=== Sparse Cholesky decomposition ===</translation>
        </message>
        <message>
            <source>Cholesky求解失败: %1</source>
            <translation>Cholesky solve failed: %1</translation>
        </message>
        <message>
            <source>Cholesky分解失败 - 矩阵可能不是正定的</source>
            <translation>Cholesky decomposition failed - the matrix may not be positive definite</translation>
        </message>
    </context>
    <context>
        <name>SparseCommand</name>
        <message>
            <source>创建稀疏矩阵</source>
            <translation>Create a sparse matrix</translation>
        </message>
        <message>
            <source>用法:
  sparse(A)       - 将密集矩阵A转换为稀疏矩阵
  sparse(m,n)     - 创建m×n零稀疏矩阵
示例:
  A = [1 0 0; 0 2 0; 0 0 3]
  S = sparse(A)   % 转换为稀疏矩阵
  S = sparse(5,5) % 5×5零稀疏矩阵</source>
            <translation>Usage:
  sparse(A)       - convert the dense matrix A to a sparse matrix
  sparse(m,n)     - create an m×n all-zero sparse matrix
Examples:
  A = [1 0 0; 0 2 0; 0 0 3]
  S = sparse(A)   % convert to a sparse matrix
  S = sparse(5,5) % 5×5 all-zero sparse matrix</translation>
        </message>
        <message>
            <source>稀疏矩阵</source>
            <translation>sparse matrix</translation>
        </message>
        <message>
            <source>零稀疏矩阵</source>
            <translation>all-zero sparse matrix</translation>
        </message>
        <message>
            <source>ans = %1×%2 零稀疏矩阵</source>
            <translation>ans = %1×%2 all-zero sparse matrix</translation>
        </message>
    </context>
    <context>
        <name>SparseCreationCommand</name>
        <message>
            <source>参数错误</source>
            <translation>Argument error</translation>
        </message>
        <message>
            <source>矩阵维度必须为正整数</source>
            <translation>Matrix dimensions must be positive integers</translation>
        </message>
        <message>
            <source>%1 执行失败: %2</source>
            <translation>%1 failed: %2</translation>
        </message>
        <message>
            <source>稀疏矩阵 (%1×%2)，%3 个非零元素 (%4% 稀疏度)</source>
            <translation>Sparse matrix (%1×%2), %3 non-zero elements (%4% density)</translation>
        </message>
    </context>
    <context>
        <name>SparseInfoCommand</name>
        <message>
            <source>Display sparse matrix information</source>
            <translation>Display sparse matrix information</translation>
        </message>
        <message>
            <source>spinfo(varname) - Display information about a sparse matrix</source>
            <translation>spinfo(varname) - Display information about a sparse matrix</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <translation>Usage: %1</translation>
        </message>
        <message>
            <source>=== Sparse Matrix Information ===</source>
            <translation>=== Sparse Matrix Information ===</translation>
        </message>
        <message>
            <source>Variable: %1</source>
            <translation>Variable: %1</translation>
        </message>
        <message>
            <source>Dimensions: %1 x %2</source>
            <translation>Dimensions: %1 x %2</translation>
        </message>
        <message>
            <source>Total elements: %1</source>
            <translation>Total elements: %1</translation>
        </message>
        <message>
            <source>Non-zero elements: %1</source>
            <translation>Non-zero elements: %1</translation>
        </message>
        <message>
            <source>Sparsity: %1%</source>
            <translation>Sparsity: %1%</translation>
        </message>
        <message>
            <source>Memory (dense): %1 KB</source>
            <translation>Memory (dense): %1 KB</translation>
        </message>
        <message>
            <source>Memory (sparse): %1 KB</source>
            <translation>Memory (sparse): %1 KB</translation>
        </message>
        <message>
            <source>Memory savings: %1%</source>
            <translation>Memory savings: %1%</translation>
        </message>
    </context>
    <context>
        <name>SparseLUSolveCommand</name>
        <message>
            <source>稀疏LU分解求解 Ax=b (适用于一般稀疏矩阵)</source>
            <translation>Solve Ax=b with sparse LU (for general sparse matrices)</translation>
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
            <translation>Usage: spsolve A b
Solve the sparse linear system Ax=b with SparseLU
For: general non-symmetric sparse matrices
Cost: O(n^1.5) for 2-D problems

Example:
  A = sparse_laplacian(100);  % a 100×100 Laplacian matrix
  b = rand(10000, 1);         % random right-hand side
  x = spsolve(A, b);          % solve</translation>
        </message>
        <message>
            <source>=== SparseLU 求解器 ===</source>
            <translation>=== SparseLU solver ===</translation>
        </message>
        <message>
            <source>SparseLU求解失败: %1</source>
            <translation>SparseLU solve failed: %1</translation>
        </message>
        <message>
            <source>LU分解失败</source>
            <translation>LU decomposition failed</translation>
        </message>
    </context>
    <context>
        <name>SparseLoadCommand</name>
        <message>
            <source>Load sparse matrix from file</source>
            <translation>Load sparse matrix from file</translation>
        </message>
        <message>
            <source>spload('filename') or spload('filename', 'varname')
Supported formats: .mtx (Matrix Market), .coo (Coordinate), .csr (Compressed Sparse Row)</source>
            <translation>spload('filename') or spload('filename', 'varname')
Supported formats: .mtx (Matrix Market), .coo (Coordinate), .csr (Compressed Sparse Row)</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <translation>Usage: %1</translation>
        </message>
        <message>
            <source>File not found: %1</source>
            <translation>File not found: %1</translation>
        </message>
        <message>
            <source>Invalid variable name: %1</source>
            <translation>Invalid variable name: %1</translation>
        </message>
        <message>
            <source>Loading sparse matrix from: %1</source>
            <translation>Loading sparse matrix from: %1</translation>
        </message>
        <message>
            <source>Failed to load matrix: %1</source>
            <translation>Failed to load matrix: %1</translation>
        </message>
        <message>
            <source>Matrix loaded: %1 x %2, %3 non-zeros, sparsity: %4%</source>
            <translation>Matrix loaded: %1 x %2, %3 non-zeros, sparsity: %4%</translation>
        </message>
        <message>
            <source>Workspace not available</source>
            <translation>Workspace not available</translation>
        </message>
        <message>
            <source>Matrix stored in variable: %1</source>
            <translation>Matrix stored in variable: %1</translation>
        </message>
    </context>
    <context>
        <name>SparseMatrixGenCommand</name>
        <message>
            <source>生成测试用稀疏矩阵</source>
            <translation>Generate sparse test matrices</translation>
        </message>
        <message>
            <source>用法: sparse_gen &lt;type&gt; &lt;args&gt;

类型:
  laplacian n          - 生成n×n 2D拉普拉斯矩阵 (大小: n²×n²)
  rand m n density     - 生成m×n随机稀疏矩阵

示例:
  sparse_gen laplacian 100   % 10000×10000拉普拉斯矩阵
  sparse_gen rand 5000 5000 0.01  % 5000×5000, 1%非零元素</source>
            <translation>Usage: sparse_gen &lt;type&gt; &lt;args&gt;

Types:
  laplacian n          - n×n 2-D Laplacian matrix (size: n²×n²)
  rand m n density     - m×n random sparse matrix

Examples:
  sparse_gen laplacian 100   % 10000×10000 Laplacian matrix
  sparse_gen rand 5000 5000 0.01  % 5000×5000, 1% non-zero elements</translation>
        </message>
        <message>
            <source>n必须在1-2000之间</source>
            <translation>n must be between 1 and 2000</translation>
        </message>
        <message>
            <source>生成 %1×%1 2D拉普拉斯矩阵</source>
            <translation>Generating a %1×%1 2-D Laplacian matrix</translation>
        </message>
        <message>
            <source>稀疏度: %1%</source>
            <translation>Density: %1%</translation>
        </message>
        <message>
            <source>密度必须在(0, 1]之间</source>
            <translation>The density must be in (0, 1]</translation>
        </message>
        <message>
            <source>生成 %1×%2 随机稀疏矩阵 (密度=%3)</source>
            <translation>Generating a %1×%2 random sparse matrix (density=%3)</translation>
        </message>
        <message>
            <source>实际稀疏度: %1%</source>
            <translation>Actual density: %1%</translation>
        </message>
        <message>
            <source>生成失败: %1</source>
            <translation>Generation failed: %1</translation>
        </message>
        <message>
            <source>矩阵维度必须是正整数</source>
            <translation>Matrix dimensions must be positive integers</translation>
        </message>
    </context>
    <context>
        <name>SparseSaveCommand</name>
        <message>
            <source>Save sparse matrix to file</source>
            <translation>Save sparse matrix to file</translation>
        </message>
        <message>
            <source>spsave(varname, 'filename') or spsave(varname, 'filename', 'format')
Supported formats: 'mtx' (Matrix Market, default), 'coo' (Coordinate), 'nqm' (Binary), 'npy' (NumPy)</source>
            <translation>spsave(varname, 'filename') or spsave(varname, 'filename', 'format')
Supported formats: 'mtx' (Matrix Market, default), 'coo' (Coordinate), 'nqm' (Binary), 'npy' (NumPy)</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <translation>Usage: %1</translation>
        </message>
        <message>
            <source>Saving matrix %1 to: %2 (format: %3)</source>
            <translation>Saving matrix %1 to: %2 (format: %3)</translation>
        </message>
        <message>
            <source>Unsupported format: %1</source>
            <translation>Unsupported format: %1</translation>
        </message>
        <message>
            <source>Failed to save matrix: %1</source>
            <translation>Failed to save matrix: %1</translation>
        </message>
        <message>
            <source>Matrix saved successfully to: %1</source>
            <translation>Matrix saved successfully to: %1</translation>
        </message>
    </context>
    <context>
        <name>SparseSolverBuiltins</name>
        <message>
            <source>警告: %1在%2次迭代内未收敛到容差%3（相对残差%4），返回最后一次迭代的结果</source>
            <translation>Warning: %1 did not converge to the tolerance %3 within %2 iterations (relative residual %4); the last iterate is returned</translation>
        </message>
        <message>
            <source>A必须是矩阵</source>
            <translation>A must be a matrix</translation>
        </message>
        <message>
            <source>b必须是数值矩阵</source>
            <translation>b must be a numeric matrix</translation>
        </message>
        <message>
            <source>A必须是方阵</source>
            <translation>A must be a square matrix</translation>
        </message>
        <message>
            <source>A和b的行数必须相同</source>
            <translation>A and b must have the same number of rows</translation>
        </message>
        <message>
            <source>tol必须是正数</source>
            <translation>tol must be positive</translation>
        </message>
        <message>
            <source>maxit必须是正整数</source>
            <translation>maxit must be a positive integer</translation>
        </message>
        <message>
            <source>%1：%2次迭代内未收敛到容差%3（相对残差%4）</source>
            <translation>%1: did not converge to the tolerance %3 within %2 iterations (relative residual %4)</translation>
        </message>
        <message>
            <source>spbicg函数需要至少2个参数</source>
            <translation>spbicg needs at least 2 arguments</translation>
        </message>
        <message>
            <source>BiCGSTAB求解失败</source>
            <translation>BiCGSTAB failed</translation>
        </message>
        <message>
            <source>spcg函数需要至少2个参数</source>
            <translation>spcg needs at least 2 arguments</translation>
        </message>
        <message>
            <source>CG求解失败</source>
            <translation>CG failed</translation>
        </message>
        <message>
            <source>spchol函数需要2个参数: spchol(A, b)</source>
            <translation>spchol needs 2 arguments: spchol(A, b)</translation>
        </message>
        <message>
            <source>Cholesky分解失败（矩阵可能不是对称正定）</source>
            <translation>Cholesky factorisation failed (the matrix may not be symmetric positive definite)</translation>
        </message>
        <message>
            <source>spsolve函数需要2个参数: spsolve(A, b)</source>
            <translation>spsolve needs 2 arguments: spsolve(A, b)</translation>
        </message>
        <message>
            <source>SparseLU分解失败</source>
            <translation>SparseLU factorisation failed</translation>
        </message>
    </context>
    <context>
        <name>SparseSolverCommand</name>
        <message>
            <source>维度不匹配: A为%1×%2，b为%3×%4</source>
            <translation>Dimensions do not agree: A is %1×%2, b is %3×%4</translation>
        </message>
        <message>
            <source>A必须是方阵</source>
            <translation>A must be a square matrix</translation>
        </message>
        <message>
            <source>矩阵大小: %1×%2</source>
            <translation>Matrix size: %1×%2</translation>
        </message>
        <message>
            <source>非零元素: %1 (稀疏度: %2%)</source>
            <translation>Non-zero elements: %1 (density: %2%)</translation>
        </message>
        <message>
            <source>内存节省: %1%</source>
            <translation>Memory saved: %1%</translation>
        </message>
        <message>
            <source>求解时间: %1 ms</source>
            <translation>Solve time: %1 ms</translation>
        </message>
        <message>
            <source>收敛容差必须是正数</source>
            <translation>The convergence tolerance must be positive</translation>
        </message>
        <message>
            <source>最大迭代次数必须是正整数</source>
            <translation>The maximum number of iterations must be a positive integer</translation>
        </message>
        <message>
            <source>收敛容差: %1</source>
            <translation>Convergence tolerance: %1</translation>
        </message>
        <message>
            <source>最大迭代: %1</source>
            <translation>Maximum iterations: %1</translation>
        </message>
        <message>
            <source>迭代次数: %1</source>
            <translation>Iterations: %1</translation>
        </message>
        <message>
            <source>估计误差: %1</source>
            <translation>Estimated error: %1</translation>
        </message>
        <message>
            <source>警告: 未完全收敛</source>
            <translation>Warning: not fully converged</translation>
        </message>
        <message>
            <source>残差范数: %1</source>
            <translation>Residual norm: %1</translation>
        </message>
    </context>
    <context>
        <name>SpdiagsBuiltins</name>
        <message>
            <source>spdiags takes (A), (A, d), (B, d, A) or (B, d, m, n)</source>
            <translation>spdiags takes (A), (A, d), (B, d, A) or (B, d, m, n)</translation>
        </message>
        <message>
            <source>The arguments of spdiags must be numeric matrices</source>
            <translation>The arguments of spdiags must be numeric matrices</translation>
        </message>
        <message>
            <source>The sizes of spdiags must be non-negative integers</source>
            <translation>The sizes of spdiags must be non-negative integers</translation>
        </message>
    </context>
    <context>
        <name>SpdiagsCommand</name>
        <message>
            <source>从对角线创建稀疏矩阵</source>
            <translation>Create a sparse matrix from diagonals</translation>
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
            <translation>Usage (simplified):
  spdiags(d,n)  - create an n×n sparse matrix on diagonal d
Arguments:
  d   - diagonal (0=main diagonal, &gt;0=above, &lt;0=below)
  n   - matrix size
Examples:
  S = spdiags(0,5)   % 5×5 main-diagonal matrix
  S = spdiags(1,5)   % 5×5 upper-diagonal matrix
  S = spdiags(-1,5)  % 5×5 lower-diagonal matrix</translation>
        </message>
        <message>
            <source>对角稀疏矩阵</source>
            <translation>diagonal sparse matrix</translation>
        </message>
    </context>
    <context>
        <name>SpecialFunctionBuiltins</name>
        <message>
            <source>%1函数需要%2个参数</source>
            <translation>%1 needs %2 argument(s)</translation>
        </message>
        <message>
            <source>%1函数需要实数参数</source>
            <translation>%1 needs real numeric arguments</translation>
        </message>
        <message>
            <source>矩阵维度不匹配</source>
            <translation>Matrix dimensions do not agree</translation>
        </message>
    </context>
    <context>
        <name>SpectralMath</name>
        <message>
            <source>参数必须是数值向量</source>
            <translation>The argument must be a numeric vector</translation>
        </message>
        <message>
            <source>输入信号为空</source>
            <translation>The input signal is empty</translation>
        </message>
        <message>
            <source>参数%1必须是数值标量</source>
            <translation>Argument %1 must be a numeric scalar</translation>
        </message>
        <message>
            <source>FFT长度过大</source>
            <translation>The FFT length is too large</translation>
        </message>
    </context>
    <context>
        <name>SpeyeCommand</name>
        <message>
            <source>稀疏单位矩阵</source>
            <translation>sparse identity matrix</translation>
        </message>
        <message>
            <source>用法:
  speye(n)     - 创建n×n稀疏单位矩阵
  speye(m,n)   - 创建m×n稀疏矩阵（对角线为1）
示例:
  I = speye(5)      % 5×5稀疏单位矩阵
  I = speye(5,3)    % 5×3稀疏矩阵，对角线为1</source>
            <translation>Usage:
  speye(n)     - create an n×n sparse identity matrix
  speye(m,n)   - create an m×n sparse matrix (ones on the diagonal)
Examples:
  I = speye(5)      % 5×5 sparse identity matrix
  I = speye(5,3)    % 5×3 sparse matrix, ones on the diagonal</translation>
        </message>
    </context>
    <context>
        <name>SphereCommand</name>
        <message>
            <source>Create 3D sphere using matplotlib</source>
            <translation>Create 3D sphere using matplotlib</translation>
        </message>
        <message>
            <source>Usage: sphere or sphere(resolution) - Create 3D sphere graphics, resolution range 1-200, default 30</source>
            <translation>Usage: sphere or sphere(resolution) - Create 3D sphere graphics, resolution range 1-200, default 30</translation>
        </message>
        <message>
            <source>sphere: Parameter must be an integer between 1-200</source>
            <translation>sphere: Parameter must be an integer between 1-200</translation>
        </message>
    </context>
    <context>
        <name>SqpSolver</name>
        <message>
            <source>函数值的个数在迭代中改变了（先是%1个，后是%2个）</source>
            <translation>The number of function values changed between iterations (first %1, then %2)</translation>
        </message>
    </context>
    <context>
        <name>SqrtmCommand</name>
        <message>
            <source>矩阵平方根</source>
            <translation>Matrix square root</translation>
        </message>
        <message>
            <source>用法: sqrtm(A)
  A: 方阵
  返回: 矩阵 X 使得 X * X = A
  注意: 仅当A的所有特征值非负时才能计算实数平方根
  示例: A = [7 10; 15 22]; X = sqrtm(A)</source>
            <translation>Usage: sqrtm(A)
  A: square matrix
  Returns: a matrix X with X * X = A
  Note: a real square root exists only when all eigenvalues of A are non-negative
  Example: A = [7 10; 15 22]; X = sqrtm(A)</translation>
        </message>
        <message>
            <source>sqrtm错误: %1</source>
            <translation>sqrtm error: %1</translation>
        </message>
        <message>
            <source>输入必须是方阵</source>
            <translation>The input must be a square matrix</translation>
        </message>
        <message>
            <source>含复数</source>
            <translation>complex</translation>
        </message>
        <message>
            <source>矩阵平方根计算失败（矩阵可能有负特征值）</source>
            <translation>The matrix square root failed (the matrix may have negative eigenvalues)</translation>
        </message>
    </context>
    <context>
        <name>SqueezeCommand</name>
        <message>
            <source>删除单维度</source>
            <translation>Remove singleton dimensions</translation>
        </message>
        <message>
            <source>squeeze A - 删除单维度</source>
            <translation>squeeze A - remove singleton dimensions</translation>
        </message>
        <message>
            <source>squeeze 需要一个数组参数</source>
            <translation>squeeze needs an array argument</translation>
        </message>
        <message>
            <source>无法解析输入数组</source>
            <translation>Cannot parse the input array</translation>
        </message>
    </context>
    <context>
        <name>StackFrameListItem</name>
        <message>
            <source>Function: %1
File: %2
Line: %3
Local variables: %4</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>StatementPaths</name>
        <message>
            <source>Python代码执行失败: %1</source>
            <translation>Python code failed: %1</translation>
        </message>
        <message>
            <source>cannot evaluate argument %1: %2</source>
            <translation>cannot evaluate argument %1: %2</translation>
        </message>
    </context>
    <context>
        <name>StatisticalCommand</name>
        <message>
            <source>上次计算结果</source>
            <translation>Last result</translation>
        </message>
        <message>
            <source>Statistical function %1</source>
            <translation>Statistical function %1</translation>
        </message>
        <message>
            <source>Usage: %1 [v1 v2 ... vn] - Compute %1 of values</source>
            <translation>Usage: %1 [v1 v2 ... vn] - Compute %1 of values</translation>
        </message>
        <message>
            <source>%1 requires at least one argument</source>
            <translation>%1 requires at least one argument</translation>
        </message>
    </context>
    <context>
        <name>StringBuiltins</name>
        <message>
            <source>%1函数需要字符串参数</source>
            <translation>%1 needs string arguments</translation>
        </message>
        <message>
            <source>strrep函数需要3个参数</source>
            <translation>strrep needs 3 arguments</translation>
        </message>
        <message>
            <source>strjust函数需要1-2个参数</source>
            <translation>strjust needs 1-2 arguments</translation>
        </message>
        <message>
            <source>strcmpi函数需要2个参数</source>
            <translation>strcmpi needs 2 arguments</translation>
        </message>
        <message>
            <source>strncmp函数需要3个参数</source>
            <translation>strncmp needs 3 arguments</translation>
        </message>
        <message>
            <source>第三个参数必须是非负整数</source>
            <translation>The third argument must be a non-negative integer</translation>
        </message>
        <message>
            <source>strfind函数需要2个参数</source>
            <translation>strfind needs 2 arguments</translation>
        </message>
        <message>
            <source>str2double函数需要1个参数</source>
            <translation>str2double needs 1 argument</translation>
        </message>
        <message>
            <source>str2num函数需要1个参数</source>
            <translation>str2num needs 1 argument</translation>
        </message>
        <message>
            <source>无法解析字符串为数值: %1</source>
            <translation>Cannot parse the string as a number: %1</translation>
        </message>
        <message>
            <source>%1函数需要2或4个参数</source>
            <translation>%1 needs 2 or 4 arguments</translation>
        </message>
        <message>
            <source>%1函数的前两个参数必须是文本</source>
            <translation>The first two arguments of %1 must be texts</translation>
        </message>
        <message>
            <source>%1函数的选项只能是'IgnoreCase'</source>
            <translation>The only option of %1 is 'IgnoreCase'</translation>
        </message>
    </context>
    <context>
        <name>StructBuiltins</name>
        <message>
            <source>struct函数需要成对的字段名和值</source>
            <translation>struct needs field names and values in pairs</translation>
        </message>
        <message>
            <source>struct函数的字段名必须是文本</source>
            <translation>A field name of struct must be a text</translation>
        </message>
        <message>
            <source>无效的字段名: %1</source>
            <translation>Invalid field name: %1</translation>
        </message>
        <message>
            <source>isfield函数需要2个参数</source>
            <translation>isfield needs 2 arguments</translation>
        </message>
    </context>
    <context>
        <name>StructFields</name>
        <message>
            <source>无法给 %1 的字段 %2 赋值: %1 不是结构体</source>
            <translation>Cannot assign field %2 of %1: %1 is not a struct</translation>
        </message>
    </context>
    <context>
        <name>StructFormatter</name>
        <message>
            <source>struct with no fields.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>struct with fields:</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>StructureBuiltins</name>
        <message>
            <source>isposdef函数需要1个参数</source>
            <translation>isposdef needs 1 argument</translation>
        </message>
        <message>
            <source>isposdef函数需要矩阵参数</source>
            <translation>isposdef needs a matrix argument</translation>
        </message>
        <message>
            <source>issymmetric函数需要1至3个参数</source>
            <translation>issymmetric needs 1 to 3 arguments</translation>
        </message>
        <message>
            <source>issymmetric函数需要矩阵参数</source>
            <translation>issymmetric needs a matrix argument</translation>
        </message>
        <message>
            <source>isbanded函数需要3或4个参数</source>
            <translation>isbanded needs 3 or 4 arguments</translation>
        </message>
        <message>
            <source>isbanded函数需要矩阵参数</source>
            <translation>isbanded needs a matrix argument</translation>
        </message>
        <message>
            <source>下三角和上三角带宽必须是非负数</source>
            <translation>The lower and upper bandwidths must not be negative</translation>
        </message>
        <message>
            <source>isbanded的带宽参数必须是整数</source>
            <translation>the bandwidth arguments of isbanded must be integers</translation>
        </message>
        <message>
            <source>bandwidth函数需要1或2个参数</source>
            <translation>bandwidth needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>bandwidth函数需要矩阵参数</source>
            <translation>bandwidth needs a matrix argument</translation>
        </message>
        <message>
            <source>%1函数需要1或2个参数</source>
            <translation>%1 needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>%1函数需要矩阵参数</source>
            <translation>%1 needs a matrix argument</translation>
        </message>
    </context>
    <context>
        <name>StructuredMatrixBuiltins</name>
        <message>
            <source>rosser函数不需要参数</source>
            <translation>rosser takes no arguments</translation>
        </message>
        <message>
            <source>gallery函数至少需要类型参数</source>
            <translation>gallery needs at least a type argument</translation>
        </message>
        <message>
            <source>暂不支持的gallery类型: %1</source>
            <translation>Unsupported gallery type: %1</translation>
        </message>
        <message>
            <source>随机矩阵的行数必须是正整数</source>
            <translation>The number of rows of a random matrix must be a positive integer</translation>
        </message>
        <message>
            <source>随机矩阵的列数必须是正整数</source>
            <translation>The number of columns of a random matrix must be a positive integer</translation>
        </message>
        <message>
            <source>gallery('identity', n) 需要指定维度n</source>
            <translation>gallery('identity', n) needs the dimension n</translation>
        </message>
        <message>
            <source>identity矩阵的维度必须是正整数</source>
            <translation>The dimension of the identity matrix must be a positive integer</translation>
        </message>
        <message>
            <source>magic函数需要1个参数</source>
            <translation>magic needs 1 argument</translation>
        </message>
        <message>
            <source>Magic矩阵计算错误: %1</source>
            <translation>Magic matrix error: %1</translation>
        </message>
        <message>
            <source>hadamard函数需要1个参数</source>
            <translation>hadamard needs 1 argument</translation>
        </message>
        <message>
            <source>Hadamard矩阵参数错误：参数必须是正整数</source>
            <translation>Hadamard matrix: the argument must be a positive integer</translation>
        </message>
        <message>
            <source>Hadamard矩阵计算错误: %1</source>
            <translation>Hadamard matrix error: %1</translation>
        </message>
        <message>
            <source>hilb函数需要1个参数</source>
            <translation>hilb needs 1 argument</translation>
        </message>
        <message>
            <source>Hilbert矩阵计算错误: %1</source>
            <translation>Hilbert matrix error: %1</translation>
        </message>
        <message>
            <source>invhilb函数需要1个参数</source>
            <translation>invhilb needs 1 argument</translation>
        </message>
        <message>
            <source>Invhilb计算错误: %1</source>
            <translation>invhilb error: %1</translation>
        </message>
        <message>
            <source>pascal函数需要1个参数</source>
            <translation>pascal needs 1 argument</translation>
        </message>
        <message>
            <source>Pascal矩阵计算错误: %1</source>
            <translation>Pascal matrix error: %1</translation>
        </message>
        <message>
            <source>wilkinson函数需要1个参数</source>
            <translation>wilkinson needs 1 argument</translation>
        </message>
        <message>
            <source>Wilkinson矩阵计算错误: %1</source>
            <translation>Wilkinson matrix error: %1</translation>
        </message>
        <message>
            <source>Rosser矩阵计算错误: %1</source>
            <translation>Rosser matrix error: %1</translation>
        </message>
        <message>
            <source>gallery('magic', n) 需要指定维度n</source>
            <translation>gallery('magic', n) needs the order n</translation>
        </message>
        <message>
            <source>gallery('hilb', n) 需要指定维度n</source>
            <translation>gallery('hilb', n) needs the order n</translation>
        </message>
        <message>
            <source>gallery('invhilb', n) 需要指定维度n</source>
            <translation>gallery('invhilb', n) needs the order n</translation>
        </message>
        <message>
            <source>gallery('wilkinson', n) 需要指定维度n</source>
            <translation>gallery('wilkinson', n) needs the order n</translation>
        </message>
        <message>
            <source>gallery('compan', c) 需要提供多项式系数</source>
            <translation>gallery('compan', c) needs the polynomial coefficients</translation>
        </message>
        <message>
            <source>magic函数参数必须是正整数</source>
            <translation>The argument of magic must be a positive integer</translation>
        </message>
        <message>
            <source>Hadamard矩阵参数错误：%1不是2的幂次
可用值：1, 2, 4, 8, 16, 32, ...
建议：尝试使用 hadamard(%2) 或 hadamard(%3)
说明：Hadamard矩阵只能构造特定维度(2的幂次)</source>
            <translation>Invalid Hadamard order: %1 is not a power of 2
Available: 1, 2, 4, 8, 16, 32, ...
Suggestion: try hadamard(%2) or hadamard(%3)
Note: Hadamard matrices are built only for powers of 2</translation>
        </message>
        <message>
            <source>hilb函数参数必须是正整数</source>
            <translation>The argument of hilb must be a positive integer</translation>
        </message>
        <message>
            <source>pascal函数参数必须是正整数</source>
            <translation>The argument of pascal must be a positive integer</translation>
        </message>
        <message>
            <source>wilkinson函数参数必须是正整数</source>
            <translation>The argument of wilkinson must be a positive integer</translation>
        </message>
        <message>
            <source>随机矩阵计算错误: %1</source>
            <translation>Random matrix error: %1</translation>
        </message>
        <message>
            <source>identity矩阵计算错误: %1</source>
            <translation>Identity matrix error: %1</translation>
        </message>
    </context>
    <context>
        <name>SvdCommand</name>
        <message>
            <source>Compute singular value decomposition</source>
            <translation>Compute singular value decomposition</translation>
        </message>
        <message>
            <source>Usage: svd [matrix] - Compute singular values</source>
            <translation>Usage: svd [matrix] - Compute singular values</translation>
        </message>
        <message>
            <source>SVD computation failed: %1</source>
            <translation>SVD computation failed: %1</translation>
        </message>
    </context>
    <context>
        <name>SvdsCommand</name>
        <message>
            <source>截断奇异值</source>
            <translation>Truncated singular values</translation>
        </message>
        <message>
            <source>用法: svds(A [, k])
  A: 任意矩阵
  k: 可选，返回奇异值数量（默认最多6个）</source>
            <translation>Usage: svds(A [, k])
  A: any matrix
  k: optional, number of singular values (at most 6 by default)</translation>
        </message>
        <message>
            <source>svds 计算失败: %1</source>
            <translation>svds failed: %1</translation>
        </message>
        <message>
            <source>输入矩阵不能为空</source>
            <translation>The input matrix must not be empty</translation>
        </message>
    </context>
    <context>
        <name>SymbolicCommand</name>
        <message>
            <source>符号计算引擎初始化失败</source>
            <translation>The symbolic engine failed to start</translation>
        </message>
        <message>
            <source>请确保已安装SymPy: pip install sympy</source>
            <translation>Please make sure SymPy is installed: pip install sympy</translation>
        </message>
        <message>
            <source>符号计算错误: %1</source>
            <translation>Symbolic computation error: %1</translation>
        </message>
        <message>
            <source>结果: %1</source>
            <translation>Result: %1</translation>
        </message>
        <message>
            <source>使用latex命令可以获得更好的显示效果</source>
            <translation>The latex command gives a nicer display</translation>
        </message>
    </context>
    <context>
        <name>SymbolicEngine</name>
        <message>
            <source>Python解释器不可用，请检查Python安装</source>
            <translation>The Python interpreter is not available; please check the Python installation</translation>
        </message>
        <message>
            <source>无法初始化SymPy。请确保已安装SymPy库：pip install sympy</source>
            <translation>Cannot initialise SymPy. Please make sure SymPy is installed: pip install sympy</translation>
        </message>
        <message>
            <source>表达式过长</source>
            <translation>The expression is too long</translation>
        </message>
        <message>
            <source>表达式包含不允许的字符</source>
            <translation>The expression contains characters that are not allowed</translation>
        </message>
        <message>
            <source>表达式包含不允许的名称</source>
            <translation>The expression contains names that are not allowed</translation>
        </message>
        <message>
            <source>错误: </source>
            <translation>Error: </translation>
        </message>
    </context>
    <context>
        <name>SymbolicEngineCommand</name>
        <message>
            <source>solve 需要一个方程参数</source>
            <translation>solve needs an equation argument</translation>
        </message>
        <message>
            <source>int 需要至少一个表达式参数</source>
            <translation>int needs at least one expression argument</translation>
        </message>
        <message>
            <source>limit 需要表达式、变量和趋向值</source>
            <translation>limit needs an expression, a variable and the point approached</translation>
        </message>
        <message>
            <source>series 需要表达式、变量和展开点</source>
            <translation>series needs an expression, a variable and the expansion point</translation>
        </message>
        <message>
            <source>subs 需要表达式、变量和替换值</source>
            <translation>subs needs an expression, a variable and a value</translation>
        </message>
        <message>
            <source>%1 需要一个表达式参数</source>
            <translation>%1 needs an expression argument</translation>
        </message>
        <message>
            <source>符号计算错误: %1</source>
            <translation>Symbolic computation error: %1</translation>
        </message>
        <message>
            <source>Python代码: %1</source>
            <translation>Python code: %1</translation>
        </message>
        <message>
            <source>LaTeX: %1</source>
            <translation>LaTeX: %1</translation>
        </message>
        <message>
            <source>'%1' is not an expression</source>
            <translation>'%1' is not an expression</translation>
        </message>
    </context>
    <context>
        <name>SymbolicPlaceholderCommand</name>
        <message>
            <source>%1 命令开发中...</source>
            <translation>The %1 command is still being developed...</translation>
        </message>
    </context>
    <context>
        <name>TextOperators</name>
        <message>
            <source>无效的比较表达式</source>
            <translation>Invalid comparison expression</translation>
        </message>
        <message>
            <source>无法对表达式取转置: %1</source>
            <translation>Cannot transpose the expression: %1</translation>
        </message>
    </context>
    <context>
        <name>TextValues</name>
        <message>
            <source>numel函数需要1个参数</source>
            <translation>numel needs 1 argument</translation>
        </message>
        <message>
            <source>ndims函数需要1个参数</source>
            <translation>ndims needs 1 argument</translation>
        </message>
        <message>
            <source>sprintf函数需要至少1个参数</source>
            <translation>sprintf needs at least 1 argument</translation>
        </message>
        <message>
            <source>sprintf函数的第一个参数必须是字符串</source>
            <translation>the first argument of sprintf must be a string</translation>
        </message>
        <message>
            <source>disp函数需要1个参数</source>
            <translation>disp needs 1 argument</translation>
        </message>
        <message>
            <source>num2str函数需要1或2个参数</source>
            <translation>num2str needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>num2str函数需要数值参数</source>
            <translation>num2str needs a numeric argument</translation>
        </message>
        <message>
            <source>strcmp函数需要2个参数</source>
            <translation>strcmp needs 2 arguments</translation>
        </message>
        <message>
            <source>strcat函数只支持字符串和数值参数</source>
            <translation>strcat supports only string and numeric arguments</translation>
        </message>
        <message>
            <source>必须先调用tic函数</source>
            <translation>tic must be called first</translation>
        </message>
        <message>
            <source>timeit函数需要至少1个参数</source>
            <translation>timeit needs at least 1 argument</translation>
        </message>
        <message>
            <source>timeit函数需要非空的待执行表达式</source>
            <translation>timeit needs a non-empty expression to run</translation>
        </message>
        <message>
            <source>timeit函数需要函数句柄或语句文本</source>
            <translation>timeit needs a function handle or statement text</translation>
        </message>
        <message>
            <source>timeit函数的迭代次数必须是数值</source>
            <translation>the iteration count of timeit must be numeric</translation>
        </message>
        <message>
            <source>pause函数的参数必须是数值</source>
            <translation>the argument of pause must be numeric</translation>
        </message>
        <message>
            <source>pause函数的时间不能为负</source>
            <translation>the time of pause must not be negative</translation>
        </message>
        <message>
            <source>提供的日期或时间无效</source>
            <translation>The date or time given is invalid</translation>
        </message>
        <message>
            <source>datenum函数需要至少1个参数</source>
            <translation>datenum needs at least 1 argument</translation>
        </message>
        <message>
            <source>无法生成有效的日期时间</source>
            <translation>Cannot produce a valid date and time</translation>
        </message>
        <message>
            <source>datestr函数需要至少1个参数</source>
            <translation>datestr needs at least 1 argument</translation>
        </message>
        <message>
            <source>datevec函数需要至少1个参数</source>
            <translation>datevec needs at least 1 argument</translation>
        </message>
        <message>
            <source>无法生成有效的日期向量</source>
            <translation>Cannot produce a valid date vector</translation>
        </message>
        <message>
            <source>无法生成有效的datetime结果</source>
            <translation>Cannot produce a valid datetime result</translation>
        </message>
        <message>
            <source>duration函数需要1个或3个参数</source>
            <translation>duration needs 1 or 3 arguments</translation>
        </message>
        <message>
            <source>duration函数当前仅支持1个或3个参数</source>
            <translation>duration supports only 1 or 3 arguments for now</translation>
        </message>
        <message>
            <source>calendarDuration函数需要至少3个参数</source>
            <translation>calendarDuration needs at least 3 arguments</translation>
        </message>
        <message>
            <source>calendarDuration函数需要3个或6个参数</source>
            <translation>calendarDuration needs 3 or 6 arguments</translation>
        </message>
        <message>
            <source>char函数需要1个参数</source>
            <translation>char needs 1 argument</translation>
        </message>
        <message>
            <source>不支持的类型转换</source>
            <translation>Unsupported type conversion</translation>
        </message>
        <message>
            <source>string函数需要1个参数</source>
            <translation>string needs 1 argument</translation>
        </message>
        <message>
            <source>isequal函数需要至少2个参数</source>
            <translation>isequal needs at least 2 arguments</translation>
        </message>
        <message>
            <source>tril函数需要1或2个参数</source>
            <translation>tril needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>triu函数需要1或2个参数</source>
            <translation>triu needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>tril函数的第二个参数必须是整数</source>
            <translation>The second argument of tril must be an integer</translation>
        </message>
        <message>
            <source>triu函数的第二个参数必须是整数</source>
            <translation>The second argument of triu must be an integer</translation>
        </message>
        <message>
            <source>tril函数需要矩阵参数</source>
            <translation>tril needs a matrix argument</translation>
        </message>
        <message>
            <source>triu函数需要矩阵参数</source>
            <translation>triu needs a matrix argument</translation>
        </message>
        <message>
            <source>Tril计算错误: %1</source>
            <translation>tril error: %1</translation>
        </message>
        <message>
            <source>Triu计算错误: %1</source>
            <translation>triu error: %1</translation>
        </message>
        <message>
            <source>flip函数计算错误: %1</source>
            <translation>flip error: %1</translation>
        </message>
        <message>
            <source>rot90计算错误: %1</source>
            <translation>rot90 error: %1</translation>
        </message>
        <message>
            <source>find函数需要数值参数</source>
            <translation>find needs a numeric argument</translation>
        </message>
        <message>
            <source>find函数计算错误: %1</source>
            <translation>find error: %1</translation>
        </message>
        <message>
            <source>nnz函数需要数值参数</source>
            <translation>nnz needs a numeric argument</translation>
        </message>
        <message>
            <source>nnz计算错误: %1</source>
            <translation>nnz error: %1</translation>
        </message>
        <message>
            <source>Nonzeros计算错误: %1</source>
            <translation>nonzeros error: %1</translation>
        </message>
        <message>
            <source>Numel计算错误: %1</source>
            <translation>numel error: %1</translation>
        </message>
        <message>
            <source>Ndims计算错误: %1</source>
            <translation>ndims error: %1</translation>
        </message>
        <message>
            <source>ismember计算错误: %1</source>
            <translation>ismember error: %1</translation>
        </message>
        <message>
            <source>unique函数计算错误: %1</source>
            <translation>unique error: %1</translation>
        </message>
        <message>
            <source>uniquetol函数计算错误: %1</source>
            <translation>uniquetol error: %1</translation>
        </message>
        <message>
            <source>intersect计算错误: %1</source>
            <translation>intersect error: %1</translation>
        </message>
        <message>
            <source>Sprintf计算错误: %1</source>
            <translation>sprintf error: %1</translation>
        </message>
        <message>
            <source>Disp计算错误: %1</source>
            <translation>disp error: %1</translation>
        </message>
        <message>
            <source>Num2str计算错误: %1</source>
            <translation>num2str error: %1</translation>
        </message>
        <message>
            <source>Strcat计算错误: %1</source>
            <translation>strcat error: %1</translation>
        </message>
        <message>
            <source>lower函数需要1个参数</source>
            <translation>lower needs 1 argument</translation>
        </message>
        <message>
            <source>upper函数需要1个参数</source>
            <translation>upper needs 1 argument</translation>
        </message>
        <message>
            <source>strtrim函数需要1个参数</source>
            <translation>strtrim needs 1 argument</translation>
        </message>
        <message>
            <source>deblank函数需要1个参数</source>
            <translation>deblank needs 1 argument</translation>
        </message>
        <message>
            <source>clock函数不需要参数</source>
            <translation>clock takes no arguments</translation>
        </message>
        <message>
            <source>cputime函数不需要参数</source>
            <translation>cputime takes no arguments</translation>
        </message>
        <message>
            <source>date函数不需要参数</source>
            <translation>date takes no arguments</translation>
        </message>
        <message>
            <source>now函数不需要参数</source>
            <translation>now takes no arguments</translation>
        </message>
        <message>
            <source>tic函数不需要参数</source>
            <translation>tic takes no arguments</translation>
        </message>
        <message>
            <source>datenum函数的参数必须是数值</source>
            <translation>The arguments of datenum must be numeric</translation>
        </message>
        <message>
            <source>datenum函数至少需要年、月、日三个参数</source>
            <translation>datenum needs at least three arguments: year, month and day</translation>
        </message>
        <message>
            <source>无法解析提供的日期字符串</source>
            <translation>The date text could not be read</translation>
        </message>
        <message>
            <source>datenum函数无法解析输入参数</source>
            <translation>datenum could not read its argument</translation>
        </message>
        <message>
            <source>datenum计算错误: %1</source>
            <translation>datenum error: %1</translation>
        </message>
        <message>
            <source>datestr函数无法解析提供的时间</source>
            <translation>datestr could not read the given time</translation>
        </message>
        <message>
            <source>datevec函数无法解析提供的时间</source>
            <translation>datevec could not read the given time</translation>
        </message>
        <message>
            <source>无法解析datetime函数的输入参数</source>
            <translation>datetime could not read its argument</translation>
        </message>
        <message>
            <source>datetime函数需要数值型的年月日参数</source>
            <translation>datetime needs numeric year, month and day arguments</translation>
        </message>
        <message>
            <source>datetime函数至少需要年、月、日三个参数</source>
            <translation>datetime needs at least three arguments: year, month and day</translation>
        </message>
        <message>
            <source>datetime计算错误: %1</source>
            <translation>datetime error: %1</translation>
        </message>
        <message>
            <source>duration函数的参数必须是数值</source>
            <translation>The arguments of duration must be numeric</translation>
        </message>
        <message>
            <source>duration函数的小时、分钟、秒必须是数值</source>
            <translation>The hours, minutes and seconds of duration must be numeric</translation>
        </message>
        <message>
            <source>duration计算错误: %1</source>
            <translation>duration error: %1</translation>
        </message>
        <message>
            <source>calendarDuration函数的参数必须是数值</source>
            <translation>The arguments of calendarDuration must be numeric</translation>
        </message>
        <message>
            <source>calendarDuration计算错误: %1</source>
            <translation>calendarDuration error: %1</translation>
        </message>
        <message>
            <source>days函数需要恰好1个参数</source>
            <translation>days needs exactly 1 argument</translation>
        </message>
        <message>
            <source>days函数的参数必须是数值</source>
            <translation>The argument of days must be numeric</translation>
        </message>
        <message>
            <source>hours函数需要恰好1个参数</source>
            <translation>hours needs exactly 1 argument</translation>
        </message>
        <message>
            <source>hours函数的参数必须是数值</source>
            <translation>The argument of hours must be numeric</translation>
        </message>
        <message>
            <source>minutes函数需要恰好1个参数</source>
            <translation>minutes needs exactly 1 argument</translation>
        </message>
        <message>
            <source>minutes函数的参数必须是数值</source>
            <translation>The argument of minutes must be numeric</translation>
        </message>
        <message>
            <source>seconds函数需要恰好1个参数</source>
            <translation>seconds needs exactly 1 argument</translation>
        </message>
        <message>
            <source>seconds函数的参数必须是数值</source>
            <translation>The argument of seconds must be numeric</translation>
        </message>
        <message>
            <source>months函数需要恰好1个参数</source>
            <translation>months needs exactly 1 argument</translation>
        </message>
        <message>
            <source>months函数的参数必须是数值</source>
            <translation>The argument of months must be numeric</translation>
        </message>
        <message>
            <source>years函数需要恰好1个参数</source>
            <translation>years needs exactly 1 argument</translation>
        </message>
        <message>
            <source>years函数的参数必须是数值</source>
            <translation>The argument of years must be numeric</translation>
        </message>
        <message>
            <source>class函数需要1个参数</source>
            <translation>class needs 1 argument</translation>
        </message>
        <message>
            <source>Char转换错误: %1</source>
            <translation>char conversion error: %1</translation>
        </message>
        <message>
            <source>isempty函数需要1个参数</source>
            <translation>isempty needs 1 argument</translation>
        </message>
        <message>
            <source>Isequal计算错误: %1</source>
            <translation>isequal error: %1</translation>
        </message>
        <message>
            <source>iscolumn函数需要1个参数</source>
            <translation>iscolumn needs 1 argument</translation>
        </message>
        <message>
            <source>isrow函数需要1个参数</source>
            <translation>isrow needs 1 argument</translation>
        </message>
        <message>
            <source>isscalar函数需要1个参数</source>
            <translation>isscalar needs 1 argument</translation>
        </message>
        <message>
            <source>isvector函数需要1个参数</source>
            <translation>isvector needs 1 argument</translation>
        </message>
        <message>
            <source>ismatrix函数需要1个参数</source>
            <translation>ismatrix needs 1 argument</translation>
        </message>
        <message>
            <source>isnumeric函数需要1个参数</source>
            <translation>isnumeric needs 1 argument</translation>
        </message>
        <message>
            <source>isreal函数需要1个参数</source>
            <translation>isreal needs 1 argument</translation>
        </message>
        <message>
            <source>strcat函数需要至少1个参数</source>
            <translation>strcat needs at least 1 argument</translation>
        </message>
        <message>
            <source>toc函数最多需要1个参数: toc 或 toc(t)</source>
            <translation>toc takes at most 1 argument: toc or toc(t)</translation>
        </message>
        <message>
            <source>toc的参数必须是tic返回的值</source>
            <translation>The argument of toc must be a value returned by tic</translation>
        </message>
        <message>
            <source>islogical函数需要1个参数</source>
            <translation>islogical requires 1 argument</translation>
        </message>
        <message>
            <source>strrep计算错误: %1</source>
            <translation>strrep error: %1</translation>
        </message>
    </context>
    <context>
        <name>TimesCommand</name>
        <message>
            <source>Element-wise multiplication (.*)</source>
            <translation>Element-wise multiplication (.*)</translation>
        </message>
        <message>
            <source>Usage: times(A, B) or A .* B - Element-wise multiplication</source>
            <translation>Usage: times(A, B) or A .* B - Element-wise multiplication</translation>
        </message>
        <message>
            <source>Matrix dimensions must match for element-wise multiplication</source>
            <translation>Matrix dimensions must match for element-wise multiplication</translation>
        </message>
    </context>
    <context>
        <name>ToeplitzCommand</name>
        <message>
            <source>Create Toeplitz matrix</source>
            <translation>Create Toeplitz matrix</translation>
        </message>
        <message>
            <source>Usage: toeplitz([c1,c2,...]) - Create Toeplitz matrix</source>
            <translation>Usage: toeplitz([c1,c2,...]) - Create Toeplitz matrix</translation>
        </message>
        <message>
            <source>Failed to create Toeplitz matrix: %1</source>
            <translation>Failed to create Toeplitz matrix: %1</translation>
        </message>
    </context>
    <context>
        <name>TraceCommand</name>
        <message>
            <source>Compute matrix trace</source>
            <translation>Compute matrix trace</translation>
        </message>
        <message>
            <source>Usage: trace [matrix] - Compute matrix trace (sum of diagonal elements)</source>
            <translation>Usage: trace [matrix] - Compute matrix trace (sum of diagonal elements)</translation>
        </message>
        <message>
            <source>Trace computation failed: %1</source>
            <translation>Trace computation failed: %1</translation>
        </message>
        <message>
            <source>Matrix must be square for trace</source>
            <translation>Matrix must be square for trace</translation>
        </message>
    </context>
    <context>
        <name>TransformArgument</name>
        <message>
            <source>%1: 参数%2无法求值: %3</source>
            <translation>%1: Argument %2 cannot be evaluated: %3</translation>
        </message>
        <message>
            <source>could not convert string to float: %1</source>
            <translation>could not convert string to float: %1</translation>
        </message>
        <message>
            <source>第%1个参数无效: %2</source>
            <translation>Argument %1 is invalid: %2</translation>
        </message>
        <message>
            <source>cannot convert float NaN to integer</source>
            <translation>cannot convert float NaN to integer</translation>
        </message>
        <message>
            <source>cannot convert float infinity to integer</source>
            <translation>cannot convert float infinity to integer</translation>
        </message>
    </context>
    <context>
        <name>TransposeAssignCommand</name>
        <message>
            <source>矩阵转置函数（支持变量分配）</source>
            <translation>Matrix transpose (with assignment)</translation>
        </message>
        <message>
            <source>用法: transpose_assign [sourceMatrix] [targetVariable] - 矩阵转置并保存
示例: transpose_assign A B  等价于 MATLAB 的 B = A'</source>
            <translation>Usage: transpose_assign [sourceMatrix] [targetVariable] - transpose a matrix and store it
Example: transpose_assign A B  is the same as B = A'</translation>
        </message>
        <message>
            <source>无效的变量名: %1</source>
            <translation>Invalid variable name: %1</translation>
        </message>
        <message>
            <source>转置失败: %1</source>
            <translation>Transpose failed: %1</translation>
        </message>
        <message>
            <source>Workspace not available</source>
            <translation>Workspace not available</translation>
        </message>
        <message>
            <source>%1x%2 matrix (transpose of %3)</source>
            <translation>%1x%2 matrix (transpose of %3)</translation>
        </message>
    </context>
    <context>
        <name>TransposeCommand</name>
        <message>
            <source>Compute matrix transpose</source>
            <translation>Compute matrix transpose</translation>
        </message>
        <message>
            <source>Usage: transpose [matrix] - Compute matrix transpose</source>
            <translation>Usage: transpose [matrix] - Compute matrix transpose</translation>
        </message>
        <message>
            <source>Transpose failed: %1</source>
            <translation>Transpose failed: %1</translation>
        </message>
    </context>
    <context>
        <name>TransposeOperatorCommand</name>
        <message>
            <source>矩阵转置操作符</source>
            <translation>Matrix transpose operator</translation>
        </message>
        <message>
            <source>用法: ' [matrix] - 矩阵转置
示例: ' A  等价于 MATLAB 的 A'</source>
            <translation>Usage: ' [matrix] - matrix transpose
Example: ' A  is the same as A'</translation>
        </message>
        <message>
            <source>转置失败: %1</source>
            <translation>Transpose failed: %1</translation>
        </message>
    </context>
    <context>
        <name>TreeEvaluator</name>
        <message>
            <source>No variable name in assignment</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid range expression in for loop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Range too large: %1 iterations exceed the limit of %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Brace indexing is not supported for variables of this type.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dot indexing is not supported for variables of this type.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix elements must be numeric: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Range bounds must be real scalars: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step in range expression cannot be zero</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Range too large: %1 elements exceed the limit of %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TrigTransformBuiltins</name>
        <message>
            <source>%1执行失败: %2</source>
            <translation>%1 failed: %2</translation>
        </message>
        <message>
            <source>第%1个参数无效: %2</source>
            <translation>Argument %1 is invalid: %2</translation>
        </message>
        <message>
            <source>第%1个参数必须是正整数</source>
            <translation>Argument %1 must be a positive integer</translation>
        </message>
        <message>
            <source>第%1个参数必须是维度 1 或 2</source>
            <translation>Argument %1 must be dimension 1 or 2</translation>
        </message>
        <message>
            <source>第2个参数必须是 [m n]</source>
            <translation>Argument 2 must be [m n]</translation>
        </message>
        <message>
            <source>变换尺寸必须是正整数</source>
            <translation>Transform sizes must be positive integers</translation>
        </message>
        <message>
            <source>invalid number of data points (%1) specified</source>
            <translation>invalid number of data points (%1) specified</translation>
        </message>
    </context>
    <context>
        <name>TrilCommand</name>
        <message>
            <source>Extract lower triangular part of matrix</source>
            <translation>Extract lower triangular part of matrix</translation>
        </message>
        <message>
            <source>Usage: tril [matrix] [k] - Extract lower triangular part (k=0: main diagonal)</source>
            <translation>Usage: tril [matrix] [k] - Extract lower triangular part (k=0: main diagonal)</translation>
        </message>
    </context>
    <context>
        <name>TriuCommand</name>
        <message>
            <source>Extract upper triangular part of matrix</source>
            <translation>Extract upper triangular part of matrix</translation>
        </message>
        <message>
            <source>Usage: triu [matrix] [k] - Extract upper triangular part (k=0: main diagonal)</source>
            <translation>Usage: triu [matrix] [k] - Extract upper triangular part (k=0: main diagonal)</translation>
        </message>
    </context>
    <context>
        <name>TypeBuiltins</name>
        <message>
            <source>isa函数需要2个参数: isa(obj, class)</source>
            <translation>isa needs 2 arguments: isa(obj, class)</translation>
        </message>
    </context>
    <context>
        <name>TypeCheckCommand</name>
        <message>
            <source>Type check function %1</source>
            <translation>Type check function %1</translation>
        </message>
        <message>
            <source>Usage: isnan [value] - Check if value is NaN</source>
            <translation>Usage: isnan [value] - Check if value is NaN</translation>
        </message>
        <message>
            <source>Usage: isinf [value] - Check if value is infinite</source>
            <translation>Usage: isinf [value] - Check if value is infinite</translation>
        </message>
        <message>
            <source>Usage: isfinite [value] - Check if value is finite</source>
            <translation>Usage: isfinite [value] - Check if value is finite</translation>
        </message>
        <message>
            <source>Usage: isscalar [value] - Check if value is scalar</source>
            <translation>Usage: isscalar [value] - Check if value is scalar</translation>
        </message>
        <message>
            <source>Usage: isvector [array] - Check if array is vector</source>
            <translation>Usage: isvector [array] - Check if array is vector</translation>
        </message>
        <message>
            <source>Usage: ismatrix [array] - Check if array is matrix</source>
            <translation>Usage: ismatrix [array] - Check if array is matrix</translation>
        </message>
        <message>
            <source>Usage: isreal [value] - Check if value is real number</source>
            <translation>Usage: isreal [value] - Check if value is real number</translation>
        </message>
        <message>
            <source>Invalid arguments</source>
            <translation>Invalid arguments</translation>
        </message>
        <message>
            <source>Type check error: %1</source>
            <translation>Type check error: %1</translation>
        </message>
    </context>
    <context>
        <name>SyntaxError</name>
        <message>
            <source>Parse error at line %1, column %2: %3</source>
            <translation>Parse error at line %1, column %2: %3</translation>
        </message>
        <message>
            <source>unbalanced or unexpected parenthesis or bracket.</source>
            <translation>unbalanced or unexpected parenthesis or bracket.</translation>
        </message>
        <message>
            <source>the expression is incomplete.</source>
            <translation>the expression is incomplete.</translation>
        </message>
        <message>
            <source>the quoted text is not closed.</source>
            <translation>the quoted text is not closed.</translation>
        </message>
        <message>
            <source>Cell arrays are not supported: values in braces { } cannot be made or used.</source>
            <translation>Cell arrays are not supported: values in braces { } cannot be made or used.</translation>
        </message>
        <message>
            <source>unexpected &apos;%1&apos;.</source>
            <translation>unexpected &apos;%1&apos;.</translation>
        </message>
        <message>
            <source>Invalid character &apos;%1&apos;: names are ASCII letters, digits and underscores</source>
            <translation>Invalid character &apos;%1&apos;: names are ASCII letters, digits and underscores</translation>
        </message>
        <message>
            <source>Expression is nested too deeply (limit %1 levels).</source>
            <translation>Expression is nested too deeply (limit %1 levels).</translation>
        </message>
        <message>
            <source>the block is not closed with &apos;end&apos;.</source>
            <translation>the block is not closed with &apos;end&apos;.</translation>
        </message>
        <message>
            <source>invalid for-loop header.</source>
            <translation>invalid for-loop header.</translation>
        </message>
        <message>
            <source>the left side of &apos;=&apos; cannot be assigned to.</source>
            <translation>the left side of &apos;=&apos; cannot be assigned to.</translation>
        </message>
        <message>
            <source>the text is not one block.</source>
            <translation>the text is not one block.</translation>
        </message>
        <message>
            <source>&apos;%1&apos; without a matching block.</source>
            <translation>&apos;%1&apos; without a matching block.</translation>
        </message>
        <message>
            <source>unexpected &apos;~&apos;.</source>
            <translation>unexpected &apos;~&apos;.</translation>
        </message>
        <message>
            <source>a statement stands before the first &apos;case&apos;.</source>
            <translation>a statement stands before the first &apos;case&apos;.</translation>
        </message>
    </context>
    <context>
        <name>UnconstrainedBuiltins</name>
        <message>
            <source>%1函数需要至少2个参数: %1(fun, x0)</source>
            <translation>%1 needs at least 2 arguments: %1(fun, x0)</translation>
        </message>
    </context>
    <context>
        <name>UnionCommand</name>
        <message>
            <source>集合并集</source>
            <translation>Set union</translation>
        </message>
        <message>
            <source>用法: union(A, B)
  A, B: 输入矩阵
  返回: 排序去重后的并集（列向量）</source>
            <translation>Usage: union(A, B)
  A, B: input matrices
  Returns: the sorted union without repeats (column vector)</translation>
        </message>
        <message>
            <source>并集</source>
            <translation>union</translation>
        </message>
    </context>
    <context>
        <name>UniqueCommand</name>
        <message>
            <source>Get unique elements from vector</source>
            <translation>Get unique elements from vector</translation>
        </message>
        <message>
            <source>Usage: unique [vector] - Get unique elements from vector</source>
            <translation>Usage: unique [vector] - Get unique elements from vector</translation>
        </message>
        <message>
            <source>unique failed: %1</source>
            <translation>unique failed: %1</translation>
        </message>
    </context>
    <context>
        <name>ValueFormatter</name>
        <message>
            <source>Column %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Columns %1 through %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;%1 array&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;%1x%2 复数矩阵&gt;</source>
            <translation>&lt;%1x%2 complex matrix&gt;</translation>
        </message>
        <message>
            <source>&lt;%1x%2 矩阵&gt;</source>
            <translation>&lt;%1x%2 matrix&gt;</translation>
        </message>
    </context>
    <context>
        <name>ValueIndexer</name>
        <message>
            <source>Array indices must be positive integers or logical values.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Transpose is not supported for this value: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Index exceeds matrix dimensions: 1 &gt; %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Index exceeds matrix dimensions: %1 &gt; %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Indexing is not supported for this value: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>VanderCommand</name>
        <message>
            <source>Create Vandermonde matrix</source>
            <translation>Create Vandermonde matrix</translation>
        </message>
        <message>
            <source>Usage: vander([v1,v2,...]) - Create Vandermonde matrix</source>
            <translation>Usage: vander([v1,v2,...]) - Create Vandermonde matrix</translation>
        </message>
        <message>
            <source>Invalid arguments for vander command</source>
            <translation>Invalid arguments for vander command</translation>
        </message>
        <message>
            <source>Failed to parse input vector: %1</source>
            <translation>Failed to parse input vector: %1</translation>
        </message>
        <message>
            <source>Input must be a vector (1xN or Nx1)</source>
            <translation>Input must be a vector (1xN or Nx1)</translation>
        </message>
        <message>
            <source>Failed to create Vandermonde matrix: %1</source>
            <translation>Failed to create Vandermonde matrix: %1</translation>
        </message>
    </context>
    <context>
        <name>VariableTreeItem</name>
        <message>
            <source>Name: %1
Type: %2
Scope: %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Value: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>VectorCommand</name>
        <message>
            <source>Invalid vector element: %1</source>
            <translation>Invalid vector element: %1</translation>
        </message>
        <message>
            <source>Cannot parse vector input: %1</source>
            <translation>Cannot parse vector input: %1</translation>
        </message>
        <message>
            <source>%1: Invalid arguments</source>
            <translation>%1: Invalid arguments</translation>
        </message>
    </context>
    <context>
        <name>VectorMatrixBuiltins</name>
        <message>
            <source>compan函数需要1个参数</source>
            <translation>compan needs 1 argument</translation>
        </message>
        <message>
            <source>compan函数需要至少两个多项式系数</source>
            <translation>compan needs at least two polynomial coefficients</translation>
        </message>
        <message>
            <source>常数多项式不存在伴随矩阵</source>
            <translation>A constant polynomial has no companion matrix</translation>
        </message>
        <message>
            <source>vander函数需要1个参数</source>
            <translation>vander needs 1 argument</translation>
        </message>
        <message>
            <source>vander函数需要向量参数</source>
            <translation>vander needs a vector argument</translation>
        </message>
        <message>
            <source>diag函数需要1或2个参数</source>
            <translation>diag needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>diag函数需要矩阵参数</source>
            <translation>diag needs a matrix argument</translation>
        </message>
        <message>
            <source>diag函数的第二个参数必须是整数</source>
            <translation>the second argument of diag must be an integer</translation>
        </message>
        <message>
            <source>blkdiag函数需要至少1个参数</source>
            <translation>blkdiag needs at least 1 argument</translation>
        </message>
        <message>
            <source>blkdiag函数需要数值参数</source>
            <translation>blkdiag needs a numeric argument</translation>
        </message>
        <message>
            <source>hankel参数必须是数值</source>
            <translation>The arguments of hankel must be numeric</translation>
        </message>
        <message>
            <source>toeplitz参数必须是数值</source>
            <translation>The arguments of toeplitz must be numeric</translation>
        </message>
        <message>
            <source>Vandermonde矩阵计算错误: %1</source>
            <translation>Vandermonde matrix error: %1</translation>
        </message>
        <message>
            <source>Diag计算错误: %1</source>
            <translation>diag error: %1</translation>
        </message>
        <message>
            <source>Blkdiag计算错误: %1</source>
            <translation>blkdiag error: %1</translation>
        </message>
        <message>
            <source>hankel函数需要1或2个参数</source>
            <translation>hankel needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>toeplitz函数需要1或2个参数</source>
            <translation>toeplitz needs 1 or 2 arguments</translation>
        </message>
        <message>
            <source>hankel计算错误: %1</source>
            <translation>hankel error: %1</translation>
        </message>
        <message>
            <source>toeplitz计算错误: %1</source>
            <translation>toeplitz error: %1</translation>
        </message>
    </context>
    <context>
        <name>VersionCommand</name>
        <message>
            <source>Display version information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usage: version - Display version information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>not found</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>VertcatCommand</name>
        <message>
            <source>垂直连接数组</source>
            <translation>Concatenate arrays vertically</translation>
        </message>
        <message>
            <source>vertcat A B ... - 垂直连接数组</source>
            <translation>vertcat A B ... - concatenate arrays vertically</translation>
        </message>
        <message>
            <source>垂直连接失败，检查矩阵列数是否一致</source>
            <translation>Vertical concatenation failed; check that the matrices have the same number of columns</translation>
        </message>
    </context>
    <context>
        <name>WhoCommand</name>
        <message>
            <source>List variables in workspace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usage: who - List variables in workspace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Your variables are:</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>WhosCommand</name>
        <message>
            <source>List variables with detailed information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usage: whos - List variables with detailed information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Size</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bytes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Class</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Attributes</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>WindowBuiltins</name>
        <message>
            <source>%1函数需要一个参数 [N]</source>
            <translation>%1 needs one argument [N]</translation>
        </message>
        <message>
            <source>%1函数的参数N必须是正整数</source>
            <translation>The argument N of %1 must be a positive integer</translation>
        </message>
        <message>
            <source>%1的第二个参数必须是'symmetric'或'periodic'</source>
            <translation>The second argument of %1 must be 'symmetric' or 'periodic'</translation>
        </message>
        <message>
            <source>%1计算错误: %2</source>
            <translation>%1 error: %2</translation>
        </message>
    </context>
    <context>
        <name>WindowMenu</name>
        <message>
            <source>&amp;Cascade</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Tile</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close All &amp;Figures</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Figures</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Editors</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>WindowSettings</name>
        <message>
            <source>Language Changed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The language has been changed. Some parts of the interface will update immediately, but a restart may be required for all changes to take effect.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Language Change Failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to change the language to %1.

Possible reasons:
• Translation file (.qm) is missing
• Translation file is corrupted
• Insufficient permissions

In development mode, .qm files need to be compiled from .ts files.
The interface will continue using English.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>设置已保存</source>
            <translation>Settings saved</translation>
        </message>
        <message>
            <source>某些设置更改需要重启应用程序才能生效。</source>
            <translation>Some changes take effect only after the application restarts.</translation>
        </message>
    </context>
    <context>
        <name>WorkspaceBuiltins</name>
        <message>
            <source>工作空间未初始化</source>
            <translation>The workspace is not initialised</translation>
        </message>
        <message>
            <source>变量名必须是字符串</source>
            <translation>The variable name must be a string</translation>
        </message>
        <message>
            <source>工作空间变量:
</source>
            <translation>Workspace variables:
</translation>
        </message>
        <message>
            <source>详细工作空间变量信息:
名称	类型	大小
</source>
            <translation>Workspace variables in detail:
Name	Type	Size
</translation>
        </message>
        <message>
            <source>exist函数需要1或2个参数: exist(name) 或 exist(name, kind)</source>
            <translation>exist needs 1 or 2 arguments: exist(name) or exist(name, kind)</translation>
        </message>
        <message>
            <source>exist的第二个参数必须是'var'、'builtin'、'file'、'dir'或'class'</source>
            <translation>The second argument of exist must be 'var', 'builtin', 'file', 'dir' or 'class'</translation>
        </message>
    </context>
    <context>
        <name>WorkspaceContextMenu</name>
        <message>
            <source>Open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save Selected...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename Variable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New name for '%1':</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>'%1' is not a valid variable name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A variable named '%1' already exists</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save Selected Variables</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nuvrel Workspace (*.nqw)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>WorkspaceFile</name>
        <message>
            <source>no "variables" object</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>its integer value cannot be read</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>its value is no numeric matrix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>values of this type cannot be saved in a workspace file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 (%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>no variable can be saved in a workspace file: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>not enough memory to hold its values</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the value it captured as %1 cannot be saved (%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>its version is not one this program knows (it reads versions 1.0 to %1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>it is a file of version %1, newer than this program reads (versions 1.0 to %2)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>WorkspaceFileReader</name>
        <message>
            <source>not a valid variable name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>variable "%1": %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>not an object</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>no "data"</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"data" is not a number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"data" is not an integer in the range of int</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"data" is not a string</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"data" is not true or false</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"data" is not a pair of numbers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>no "type"</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>unknown type "%1"</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"rows" and "cols" must be whole numbers from 0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>element (%1, %2) is not a number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"data" is not a function handle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" does not hold %2 rows</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>a row of "%1" does not hold %2 numbers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"code" is not the code of this handle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"captured" is not an object</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>a captured value: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>a complex array has no "class"</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>a handle of this version keeps no "code"</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"data" is not an object of fields</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>structs are nested more than %1 deep</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>not a valid field name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>field %1: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>an element is no int32 value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>an element of a logical array is neither 0 nor 1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>unknown "class"</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"shape" does not fit its elements</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>handles are nested more than %1 deep</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>WorkspaceFilesController</name>
        <message>
            <source>Save Workspace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nuvrel Workspace Files (*.nqw);;All Files (*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Workspace viewer not available</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Saving workspace...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to write file: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>✅ Workspace saved: %1 variables to %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Load Workspace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do you want to clear the current workspace before loading?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loading workspace...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to open file: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to parse JSON: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The workspace file cannot be loaded: %1
The workspace is unchanged.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>✅ Loaded %1 variables from %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Workspace as MAT</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MATLAB MAT Files (*.mat);;All Files (*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export to MAT</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No variables to export</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>⚠️ Variable "%1" has a type the MAT export cannot write; it is left out.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix imported successfully: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Matrix imported: %1 (%2 x %3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An export is still being written; try again when it is done.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>✅ Exported %1 variables to %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>⚠️ Not saved, the workspace file has no form for it: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>… and %1 more</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>⚠ Workspace not saved</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>⚠ Workspace saved without %1 of its %2 variables to %3; not saved: %4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No variable of the workspace can be saved in a workspace file:
%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 of the %2 variables cannot be saved in a workspace file and would be left out:
%3

Save the other %4 variables without them?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Exporting to MAT format...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 of the %2 variables cannot be written to a MAT file and would be left out:
%3

Export the other %4 variables without them?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>⚠ Nothing exported</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>⚠ Exported %1 of %2 variables to %3; left out: %4</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>XcorrCommand</name>
        <message>
            <source>maxlag 必须是有限实数</source>
            <translation>maxlag must be a finite real number</translation>
        </message>
        <message>
            <source>maxlag 必须是整数</source>
            <translation>maxlag must be an integer</translation>
        </message>
        <message>
            <source>maxlag 必须是非负整数</source>
            <translation>maxlag must be a nonnegative integer</translation>
        </message>
        <message>
            <source>maxlag 太大</source>
            <translation>maxlag is too large</translation>
        </message>
        <message>
            <source>第一个参数必须是一维向量</source>
            <translation>The first argument must be a one-dimensional vector</translation>
        </message>
        <message>
            <source>第二个参数必须是一维向量或标量</source>
            <translation>The second argument must be a one-dimensional vector or a scalar</translation>
        </message>
        <message>
            <source>maxlag 必须是标量</source>
            <translation>maxlag must be a scalar</translation>
        </message>
        <message>
            <source>参数错误</source>
            <translation>Argument error</translation>
        </message>
        <message>
            <source>%1 计算失败: %2</source>
            <translation>%1 failed: %2</translation>
        </message>
    </context>
    <context>
        <name>ZerosCommand</name>
        <message>
            <source>Create matrix of zeros</source>
            <translation>Create matrix of zeros</translation>
        </message>
        <message>
            <source>Usage: zeros(n) or zeros(m,n) - Create matrix of zeros (MATLAB format)</source>
            <translation>Usage: zeros(n) or zeros(m,n) - Create matrix of zeros (MATLAB format)</translation>
        </message>
        <message>
            <source>Failed to create zeros matrix: %1</source>
            <translation>Failed to create zeros matrix: %1</translation>
        </message>
    </context>
    <context>
        <name>WorkspaceFileIO</name>
        <message>
            <source>No workspace to save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Variable not found: %1</source>
            <translation type="unfinished">Variable not found: %1</translation>
        </message>
        <message>
            <source>Failed to write file: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Saved %1 variables to %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Saved %1 of %2 variables to %3; %4 not saved</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The workspace file cannot be loaded: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loaded %1 variables from %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>load takes one file name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>load takes the file name as a text</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>WorkspaceValueWriter</name>
        <message>
            <source>its value is no numeric matrix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>its structs are nested more than %1 deep</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>values of this type cannot be saved in a workspace file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>its integer value is outside the int32 range</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>its field %1 cannot be saved (%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the value it captured as %1 cannot be saved (%2)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PlainRefusal</name>
        <message>
            <source>Cell arrays are not supported: values in braces { } cannot be made or used.</source>
            <translation>Cell arrays are not supported: values in braces { } cannot be made or used.</translation>
        </message>
    </context>
</TS>
