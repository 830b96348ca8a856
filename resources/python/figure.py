# The one figure state of the plot commands. Each request names an
# operation and carries its values as data (numbers, nested lists, texts);
# pyplot's numbered figures and current axes persist between requests, and
# after each operation the current figure is drawn (Agg) into the private
# folder the program names. Nothing here runs text as code.
import os

import matplotlib
matplotlib.use('Agg')
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

_files = {}
_counter = [0]


def _fonts():
    from matplotlib import font_manager
    names = {f.name for f in font_manager.fontManager.ttflist}
    for name in ('Noto Sans CJK SC', 'SimHei', 'Microsoft YaHei', 'Noto Sans CJK JP'):
        if name in names:
            plt.rcParams['font.sans-serif'] = [name, 'DejaVu Sans']
            plt.rcParams['axes.unicode_minus'] = False
            return


try:
    _fonts()
except Exception:
    pass


def _decode(value):
    if isinstance(value, dict) and set(value) == {'__nvr_f64__', 'shape'}:
        import base64
        data = value['__nvr_f64__']
        # Bytes from the request's block, or base64 text.
        raw = np.frombuffer(base64.b64decode(data) if isinstance(data, str) else data, dtype='<f8')
        return raw.reshape(value['shape'], order='F').astype(float)
    return value


def _array(value):
    a = np.asarray(_decode(value), dtype=float)
    if a.ndim == 2 and 1 in a.shape:
        return a.ravel()
    return a


def _text(value):
    if not isinstance(value, str):
        raise ValueError('需要文本参数')
    return value


def _figure():
    return plt.gcf()


def _axes():
    fig = _figure()
    return fig.gca()


def _prepare():
    # A new plot replaces the axes' content unless hold is on.
    ax = _axes()
    if not getattr(ax, '_nvr_hold', False):
        ax.cla()
    return ax


def _series(args):
    # plot(y), plot(x, y), plot(x, y, fmt, x2, y2, ...)
    out = []
    i = 0
    while i < len(args):
        if isinstance(args[i], str):
            raise ValueError('无效的绘图参数: %s' % args[i])
        first = _array(args[i])
        if i + 1 < len(args) and not isinstance(args[i + 1], str):
            x, y = first, _array(args[i + 1])
            i += 2
        else:
            y = first
            x = np.arange(1, (y.shape[0] if y.ndim else 1) + 1, dtype=float)
            i += 1
        fmt = ''
        if i < len(args) and isinstance(args[i], str):
            fmt = args[i]
            i += 1
        if y.ndim == 2 and x.ndim == 1 and x.size == y.shape[1] and x.size != y.shape[0]:
            y = y.T
        out.append((x, y, fmt))
    return out


def op_plot(d):
    ax = _prepare()
    for x, y, fmt in _series(d['args']):
        if fmt:
            ax.plot(x, y, fmt)
        else:
            ax.plot(x, y)


def op_scatter(d):
    args = d['args']
    if len(args) < 2:
        raise ValueError('scatter 需要 x 和 y')
    ax = _prepare()
    kwargs = {}
    if len(args) >= 3 and not isinstance(args[2], str):
        kwargs['s'] = _array(args[2])
    if len(args) >= 4:
        kwargs['c'] = args[3] if isinstance(args[3], str) else _array(args[3])
    ax.scatter(_array(args[0]), _array(args[1]), **kwargs)


def op_bar(d):
    args = d['args']
    ax = _prepare()
    if len(args) >= 2 and not isinstance(args[1], str):
        x, y = _array(args[0]), _array(args[1])
    else:
        y = _array(args[0])
        x = np.arange(1, y.size + 1, dtype=float)
    ax.bar(x, y)


def op_hist(d):
    args = d['args']
    ax = _prepare()
    data = _array(args[0]).ravel()
    bins = 10
    if len(args) >= 2:
        b = _array(args[1])
        bins = int(b.ravel()[0]) if b.size == 1 else b
    ax.hist(data, bins=bins, edgecolor='black')


def op_figure(d):
    n = d.get('number')
    fig = plt.figure(int(n)) if n is not None else plt.figure()
    if d.get('size'):
        w, h = d['size']
        fig.set_size_inches(float(w), float(h))


def op_subplot(d):
    m, n, p = (int(v) for v in d['grid'])
    if m < 1 or n < 1 or p < 1 or p > m * n:
        raise ValueError('subplot 的位置超出范围')
    plt.figure(_figure().number)
    plt.subplot(m, n, p)


def op_hold(d):
    ax = _axes()
    state = d.get('state')
    ax._nvr_hold = (not getattr(ax, '_nvr_hold', False)) if state is None else bool(state)
    return {'hold': ax._nvr_hold}


def op_axis(d):
    ax = _axes()
    if 'limits' in d:
        v = _array(d['limits']).ravel()
        ax.set_xlim(v[0], v[1])
        ax.set_ylim(v[2], v[3])
        if v.size >= 6 and hasattr(ax, 'set_zlim'):
            ax.set_zlim(v[4], v[5])
        return
    mode = d['mode']
    if mode == 'square':
        ax.set_box_aspect(1)
    elif mode == 'auto':
        ax.autoscale()
    else:
        ax.axis(mode)


def op_limit(d):
    ax = _axes()
    axis = d['axis']
    setter = getattr(ax, 'set_%slim' % axis, None)
    if setter is None:
        return {'note': '当前坐标轴不是3D坐标轴'}
    if d.get('auto'):
        getattr(ax, 'autoscale')(axis=axis if axis != 'z' else 'z')
        return
    v = _array(d['limits']).ravel()
    if v.size != 2:
        raise ValueError('范围必须是包含两个元素的向量')
    if not v[0] < v[1]:
        raise ValueError('范围的下限必须小于上限')
    setter(v[0], v[1])


def op_label(d):
    ax = _axes()
    text = _text(d['text'])
    {'title': ax.set_title, 'xlabel': ax.set_xlabel, 'ylabel': ax.set_ylabel,
     'zlabel': getattr(ax, 'set_zlabel', ax.set_ylabel)}[d['which']](text)


def op_legend(d):
    ax = _axes()
    labels = [_text(t) for t in d.get('labels', [])]
    if d.get('off'):
        if ax.get_legend() is not None:
            ax.get_legend().remove()
        return
    if labels:
        ax.legend(labels)
    else:
        ax.legend()


def op_grid(d):
    ax = _axes()
    state = d.get('state')
    if state == 'minor':
        ax.minorticks_on()
        ax.grid(True, which='both')
    elif state is None:
        ax.grid()
    else:
        ax.grid(bool(state))


def op_clf(d):
    _figure().clf()


def op_cla(d):
    _axes().cla()


def op_close(d):
    which = d.get('which')
    if which == 'all':
        closed = list(plt.get_fignums())
        plt.close('all')
    elif which is None:
        closed = [plt.gcf().number] if plt.get_fignums() else []
        if closed:
            plt.close(closed[0])
    else:
        n = int(which)
        if n not in plt.get_fignums():
            raise ValueError('图形窗口 %d 不存在' % n)
        closed = [n]
        plt.close(n)
    return {'closed': closed, 'render': False}


def op_sphere(d):
    n = int(d.get('n', 30))
    fig = _figure()
    ax = fig.gca()
    if ax.name != '3d':
        spec = ax.get_subplotspec()
        ax.remove()
        ax = fig.add_subplot(spec if spec is not None else 111, projection='3d')
    elif not getattr(ax, '_nvr_hold', False):
        ax.cla()
    u = np.linspace(0, 2 * np.pi, n + 1)
    v = np.linspace(0, np.pi, n + 1)
    x = np.outer(np.cos(u), np.sin(v))
    y = np.outer(np.sin(u), np.sin(v))
    z = np.outer(np.ones(np.size(u)), np.cos(v))
    ax.plot_surface(x, y, z, cmap='viridis', linewidth=0, antialiased=True)
    ax.set_box_aspect([1, 1, 1])


def op_show(d):
    pass


OPS = {
    'show': op_show, 'plot': op_plot, 'scatter': op_scatter, 'bar': op_bar, 'hist': op_hist, 'figure': op_figure,
    'subplot': op_subplot, 'hold': op_hold, 'axis': op_axis, 'limit': op_limit, 'label': op_label,
    'legend': op_legend, 'grid': op_grid, 'clf': op_clf, 'cla': op_cla, 'close': op_close,
    'sphere': op_sphere,
}


def handle(data, ns):
    # The snippet runner's request: {"snippet": operation, "args": [values]}.
    op = data.get('snippet')
    if op not in OPS:
        return {'refused': '不支持的绘图操作: %s' % str(op)[:40]}
    d = (data.get('args') or [{}])[0]
    extra = OPS[op]({k: _decode(v) if k != 'args' else [_decode(a) for a in v]
                     for k, v in d.items()}) or {}
    reply = {'figure': None, 'image': None}
    reply.update(extra)
    if extra.get('render', True):
        fig = _figure()
        # A new file per drawing, so no viewer can show a stale cached image.
        _counter[0] += 1
        path = os.path.join(d['folder'], 'nvr_figure_%d_%d.png' % (fig.number, _counter[0]))
        fig.savefig(path, dpi=100)
        old = _files.get(fig.number)
        _files[fig.number] = path
        if old and old != path and os.path.exists(old):
            os.remove(old)
        reply['figure'] = fig.number
        reply['image'] = path
    reply['figures'] = list(plt.get_fignums())
    return reply
