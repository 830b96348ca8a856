# Runs once in a plot interpreter: a non-interactive figure and the names
# plot code expects without imports of its own.
import matplotlib
matplotlib.use('Agg')
import matplotlib.pyplot as plt
import numpy as np
import warnings
import logging
from matplotlib.pyplot import (plot, scatter, bar, hist, pie, imshow, contour, contourf,
                               xlabel, ylabel, title, legend, grid, xlim, ylim, xticks,
                               yticks, figure, subplot, subplots, axes, show, savefig,
                               close, clf, cla)
logging.basicConfig(level=logging.WARNING, format='[NVR] %(levelname)s: %(message)s')
warnings.filterwarnings('ignore', category=UserWarning)
warnings.filterwarnings('ignore', message='.*non-interactive.*')
warnings.filterwarnings('ignore', message='.*missing from current font.*')


def setup_chinese_fonts():
    try:
        from matplotlib import font_manager
        available = {f.name for f in font_manager.fontManager.ttflist}
        for font_name in ['SimHei', 'Microsoft YaHei', 'SimSun', 'KaiTi', 'FangSong',
                          'Noto Sans CJK SC', 'Noto Sans CJK JP']:
            try:
                if font_name in available:
                    plt.rcParams['font.sans-serif'] = [font_name]
                    plt.rcParams['axes.unicode_minus'] = False
                    logging.info(f'使用中文字体: {font_name}')
                    return True
            except Exception as e:
                logging.warning(f'字体 {font_name} 加载失败: {e}')
        plt.rcParams['font.sans-serif'] = ['DejaVu Sans']
        logging.warning('未找到可用的中文字体，将使用默认字体')
        return False
    except Exception as e:
        logging.error(f'字体设置失败: {e}')
        plt.rcParams['font.sans-serif'] = ['DejaVu Sans']
        return False


try:
    _has_chinese_font = setup_chinese_fonts()
except Exception:
    _has_chinese_font = False


def plot3(x, y, z, *args, **kwargs):
    from mpl_toolkits.mplot3d import Axes3D
    fig = plt.figure()
    ax = fig.add_subplot(111, projection='3d')
    ax.plot(x, y, z, *args, **kwargs)
    return ax


def scatter3(x, y, z, *args, **kwargs):
    from mpl_toolkits.mplot3d import Axes3D
    fig = plt.figure()
    ax = fig.add_subplot(111, projection='3d')
    ax.scatter(x, y, z, *args, **kwargs)
    return ax
