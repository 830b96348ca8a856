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
# Numbers of the figure windows Python code drew outside this state (the
# request's "taken"): a new figure takes the first number free of both.
_taken = set()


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
    # Packed arrays arrive as numpy arrays (the driver decodes them); the
    # data is copied out of the request's block, a complex one refused.
    if isinstance(value, np.ndarray):
        return value.astype(float, casting='same_kind')
    if isinstance(value, dict):
        return {k: _decode(v) for k, v in value.items()}
    if isinstance(value, list):
        return [_decode(v) for v in value]
    return value


def _array(value):
    a = np.asarray(_decode(value), dtype=float)
    if a.ndim == 2 and 1 in a.shape:
        return a.ravel()
    return a


def _matrix(value):
    a = np.asarray(value, dtype=float)
    return a.reshape(1, -1) if a.ndim == 1 else a


def _text(value):
    if not isinstance(value, str):
        raise ValueError('需要文本参数')
    return value


def _new_figure():
    used = set(plt.get_fignums()) | _taken
    n = 1
    while n in used:
        n += 1
    return plt.figure(n)


def _figure():
    if not plt.get_fignums():
        return _new_figure()
    return plt.gcf()


def _axes():
    fig = _figure()
    return fig.gca()


def _replace_axes(ax, projection):
    fig = ax.figure
    spec = ax.get_subplotspec()
    ax.remove()
    new = fig.add_subplot(spec if spec is not None else 111, projection=projection)
    return new


def _prepare(projection=None):
    # A new plot replaces the axes' content unless hold is on; a 3-D plot
    # turns the current axes into 3-D axes in the same place, a 2-D plot
    # turns 3-D axes back.
    ax = _axes()
    wants3d = projection == '3d'
    hold = getattr(ax, '_nvr_hold', False)
    if (ax.name == '3d') != wants3d:
        ax = _replace_axes(ax, projection)
        ax._nvr_hold = hold
    elif not hold:
        ax.cla()
    return ax


# The checked style names (see PlotStyle on the program's side) in
# matplotlib's spelling, per kind of drawing.
_LINE = {'linewidth': 'linewidth', 'color': 'color', 'markersize': 'markersize',
         'markerfacecolor': 'markerfacecolor', 'markeredgecolor': 'markeredgecolor',
         'linestyle': 'linestyle', 'marker': 'marker', 'displayname': 'label'}
_MARKER = {'linewidth': 'linewidths', 'color': 'color', 'markersize': 's',
           'markerfacecolor': 'facecolors', 'markeredgecolor': 'edgecolors', 'marker': 'marker',
           'displayname': 'label'}
_PATCH = {'linewidth': 'linewidth', 'color': 'color', 'facecolor': 'facecolor', 'edgecolor': 'edgecolor',
          'linestyle': 'linestyle', 'displayname': 'label', 'facealpha': 'alpha'}
_SURFACE = {'linewidth': 'linewidth', 'color': 'color', 'facecolor': 'facecolor', 'edgecolor': 'edgecolor',
            'linestyle': 'linestyle', 'displayname': 'label', 'facealpha': 'alpha'}


def _value(v):
    return tuple(float(c) for c in v) if isinstance(v, list) else v


def _kwargs(table, *styles):
    kw = {}
    for style in styles:
        for key, value in (style or {}).items():
            if key not in table:
                raise ValueError('不支持的属性: %s' % key)
            kw[table[key]] = _value(value)
    return kw


def _columns(x, y):
    # x and y as plot pairs them: a vector along the matching side of a matrix.
    if y.ndim == 2 and x.ndim == 1 and x.size == y.shape[1] and x.size != y.shape[0]:
        y = y.T
    if x.ndim == 2 and y.ndim == 1 and y.size == x.shape[1] and y.size != x.shape[0]:
        x = x.T
    return x, y


def _xy(s):
    y = _array(s['y'])
    if s.get('x') is None:
        if y.ndim == 2:
            return np.arange(1, y.shape[0] + 1, dtype=float), y
        return np.arange(1, y.size + 1, dtype=float), y
    return _columns(_array(s['x']), y)


def op_plot(d):
    ax = _prepare()
    for s in d['series']:
        x, y = _xy(s)
        ax.plot(x, y, **_kwargs(_LINE, s.get('style'), d.get('style')))


def op_plot3(d):
    ax = _prepare('3d')
    for s in d['series']:
        x, y, z = (_array(s[k]) for k in ('x', 'y', 'z'))
        if x.ndim == 2:
            for k in range(x.shape[1]):
                ax.plot(x[:, k], y[:, k], z[:, k], **_kwargs(_LINE, s.get('style'), d.get('style')))
        else:
            ax.plot(x, y, z, **_kwargs(_LINE, s.get('style'), d.get('style')))


def op_scatter(d):
    ax = _prepare()
    s = d['series'][0]
    kw = _kwargs(_MARKER, s.get('style'), d.get('style'))
    if d.get('sizes') is not None:
        kw['s'] = _array(d['sizes'])
    elif 's' in kw:
        kw['s'] = kw['s'] ** 2
    if d.get('cdata') is not None:
        kw['c'] = _array(d['cdata'])
    if not d.get('filled') and 'facecolors' not in kw:
        # Open markers by default, as the language draws them.
        edge = kw.pop('color', None)
        kw['facecolors'] = 'none'
        if 'c' in kw:
            kw.pop('facecolors')
        elif 'edgecolors' not in kw:
            kw['edgecolors'] = edge if edge is not None else 'C%d' % (len(ax.collections) % 10)
    ax.scatter(_array(s['x']), _array(s['y']), **kw)


def op_bar(d):
    ax = _prepare()
    s = d['series'][0]
    x, y = _xy(s)
    width = float(d.get('width', 0.8))
    kw = _kwargs(_PATCH, s.get('style'), d.get('style'))
    if y.ndim == 2 and y.shape[1] > 1:
        # Grouped bars: the columns side by side within each x.
        n = y.shape[1]
        for k in range(n):
            offset = (k - (n - 1) / 2.0) * width / n
            ax.bar(x + offset, y[:, k], width / n, **kw)
    else:
        ax.bar(x, y.ravel(), width, **kw)


def op_hist(d):
    ax = _prepare()
    s = d['series'][0]
    data = _array(s['y']).ravel()
    kw = _kwargs(_PATCH, s.get('style'), d.get('style'))
    kw.setdefault('edgecolor', 'black')
    if d.get('centers') is not None:
        c = np.sort(_array(d['centers']).ravel())
        mids = (c[1:] + c[:-1]) / 2.0
        edges = np.concatenate(([min(c[0], data.min()) if data.size else c[0]], mids,
                                [max(c[-1], data.max()) if data.size else c[-1]]))
        ax.hist(data, bins=edges, **kw)
    elif d.get('edges') is not None:
        ax.hist(data, bins=np.sort(_array(d['edges']).ravel()), **kw)
    else:
        ax.hist(data, bins=int(d.get('bins', 10)), **kw)


def op_histogram(d):
    # histogram picks its bin count itself unless told; hist uses ten.
    if d.get('bins') is None and d.get('edges') is None and d.get('centers') is None:
        d = dict(d, bins=len(np.histogram_bin_edges(_array(d['series'][0]['y']).ravel(), bins='auto')) - 1)
    op_hist(d)


def op_scatter3(d):
    ax = _prepare('3d')
    s = d['series'][0]
    kw = _kwargs(_MARKER, s.get('style'), d.get('style'))
    if d.get('sizes') is not None:
        kw['s'] = _array(d['sizes'])
    elif 's' in kw:
        kw['s'] = kw['s'] ** 2
    if d.get('cdata') is not None:
        kw['c'] = _array(d['cdata'])
    ax.scatter(_array(s['x']), _array(s['y']), _array(s['z']), **kw)


def op_errorbar(d):
    ax = _prepare()
    s = d['series'][0]
    x, y = _xy(s)
    kw = _kwargs(_LINE, s.get('style'), d.get('style'))
    err = np.vstack([_array(s['neg']).ravel(), _array(s['pos']).ravel()])
    ax.errorbar(x, y.ravel(), yerr=err, capsize=3, **kw)


_CONTOUR = {'linewidth': 'linewidths', 'color': 'colors', 'linestyle': 'linestyles'}


def op_contour(d):
    ax = _prepare()
    s = d['series'][0]
    x, y, z = _grid(s)
    kw = _kwargs(_CONTOUR, s.get('style'), d.get('style'))
    if kw.get('linestyles') == 'none':
        kw['linestyles'] = 'solid'
    if isinstance(kw.get('colors'), tuple):
        # One colour for every level, not a list of grey levels.
        kw['colors'] = [kw['colors']]
    if 'colors' not in kw:
        kw['cmap'] = _cmap()
    if d.get('values') is not None:
        levels = np.unique(_array(d['values']).ravel())
        if levels.size == 1:
            levels = np.array([levels[0], levels[0]])
        ax.contour(x, y, z, levels=levels, **kw)
    elif d.get('levels') is not None:
        ax.contour(x, y, z, int(d['levels']), **kw)
    else:
        ax.contour(x, y, z, **kw)


def op_area(d):
    ax = _prepare()
    s = d['series'][0]
    x, y = _xy(s)
    kw = _kwargs(_PATCH, s.get('style'), d.get('style'))
    if y.ndim == 2 and y.shape[1] > 1:
        ax.stackplot(x, y.T, **kw)
    else:
        kw.setdefault('edgecolor', 'black')
        ax.fill_between(x, y.ravel(), 0, **kw)


def op_stem(d):
    ax = _prepare()
    s = d['series'][0]
    x, y = _xy(s)
    kw = _kwargs(_LINE, s.get('style'), d.get('style'))
    label = kw.pop('label', None)
    stems = ax.stem(x, y.ravel(), label=label)
    stems.baseline.set(color='black', linewidth=0.5)
    marker = {k: kw.pop(k) for k in ('marker', 'markersize', 'markerfacecolor', 'markeredgecolor') if k in kw}
    color = kw.pop('color', None)
    if color is not None:
        stems.markerline.set_color(color)
        stems.stemlines.set_color(color)
    marker.setdefault('markerfacecolor', stems.markerline.get_color() if d.get('filled') else 'none')
    stems.markerline.set(**marker)
    if kw.get('linestyle') == 'none':
        # No stems: a line collection has no 'none' dash pattern.
        kw.pop('linestyle')
        stems.stemlines.set_visible(False)
    elif 'linestyle' in kw:
        stems.stemlines.set_linestyle(kw.pop('linestyle'))
    stems.stemlines.set(**{'linewidth': kw['linewidth']} if 'linewidth' in kw else {})


def op_stairs(d):
    ax = _prepare()
    s = d['series'][0]
    x, y = _xy(s)
    ax.step(x, y, where='post', **_kwargs(_LINE, s.get('style'), d.get('style')))


def _grid(s):
    z = np.asarray(s['z'], dtype=float)
    if s.get('x') is None:
        x, y = np.meshgrid(np.arange(1, z.shape[1] + 1), np.arange(1, z.shape[0] + 1))
    else:
        x, y = np.asarray(s['x'], dtype=float), np.asarray(s['y'], dtype=float)
        if x.shape != z.shape:
            x, y = np.meshgrid(x.ravel(), y.ravel())
    return x.astype(float), y.astype(float), z


def _surface_kwargs(s, d, default_edge):
    kw = _kwargs(_SURFACE, s.get('style'), d.get('style'))
    for key in ('facecolor', 'edgecolor'):
        if kw.get(key) in ('flat', 'interp'):
            kw.pop(key)
    if 'color' not in kw and 'facecolor' not in kw:
        kw['cmap'] = _cmap()
    kw.setdefault('edgecolor', default_edge)
    kw.setdefault('linewidth', 0.5)
    return kw


def _cmap():
    # The figure's colour map (colormap sets it); viridis until then.
    return getattr(_figure(), '_nvr_cmap', 'viridis')


def _mappables(ax):
    return [m for m in list(ax.collections) + list(ax.images)
            if hasattr(m, 'set_cmap') and m.get_array() is not None]


def op_colormap(d):
    from matplotlib import colormaps
    from matplotlib.colors import ListedColormap
    if d.get('rgb') is not None:
        cmap = ListedColormap(np.asarray(d['rgb'], dtype=float).reshape(-1, 3))
    else:
        cmap = colormaps[d['name']]
        if d.get('count'):
            cmap = cmap.resampled(int(d['count']))
    fig = _figure()
    fig._nvr_cmap = cmap
    for ax in fig.axes:
        for m in _mappables(ax):
            m.set_cmap(cmap)


def op_colorbar(d):
    ax = _axes()
    old = getattr(ax, '_nvr_colorbar', None)
    if old is not None:
        old.remove()
        ax._nvr_colorbar = None
    if d.get('off'):
        return
    found = _mappables(ax)
    if not found:
        raise ValueError('当前坐标轴中没有可用颜色条表示的图形')
    ax._nvr_colorbar = ax.figure.colorbar(found[-1], ax=ax)


def op_view(d):
    ax = _axes()
    if ax.name != '3d':
        return {'note': '当前坐标轴不是3D坐标轴'}
    # The language's azimuth turns from the negative y axis, matplotlib's
    # from the x axis.
    ax.view_init(elev=float(d['el']), azim=float(d['az']) - 90.0)


def op_surf(d):
    ax = _prepare('3d')
    s = d['series'][0]
    x, y, z = _grid(s)
    ax.plot_surface(x, y, z, **_surface_kwargs(s, d, 'black'))


_mesh_class = []


def _mesh_faces():
    # Faces that hide the grid lines behind them, as a mesh is drawn; the
    # colour map paints the edges instead of the faces, so colormap and
    # colorbar act on the edge colours.
    if not _mesh_class:
        from mpl_toolkits.mplot3d.art3d import Poly3DCollection

        class MeshFaces(Poly3DCollection):
            def _set_mappable_flags(self):
                changed = super()._set_mappable_flags()
                self._face_is_mapped = False
                self._edge_is_mapped = self._A is not None
                return changed

        _mesh_class.append(MeshFaces)
    return _mesh_class[0]


def op_mesh(d):
    # A grid whose edges take the colour map by height, as surf's faces do,
    # over faces of the axes' colour; a fixed EdgeColor or Color draws it in
    # one colour. A cell with a NaN corner is left out.
    ax = _prepare('3d')
    s = d['series'][0]
    x, y, z = _grid(s)
    kw = _kwargs(_SURFACE, s.get('style'), d.get('style'))
    fixed = kw.get('edgecolor', kw.get('color'))
    if fixed in ('flat', 'interp'):
        fixed = None
    face = kw.get('facecolor', 'white')
    if face in ('flat', 'interp'):
        face = 'white'
    pts = np.stack([x, y, z], axis=-1)
    quads = np.stack([pts[:-1, :-1], pts[:-1, 1:], pts[1:, 1:], pts[1:, :-1]], axis=2).reshape(-1, 4, 3)
    quads = quads[np.isfinite(quads).all(axis=(1, 2))]
    had = ax.has_data()
    mesh = _mesh_faces()(quads, facecolors=face, linewidths=kw.get('linewidth', 0.5),
                         linestyles=kw.get('linestyle', 'solid'), label=kw.get('label'))
    if fixed is not None:
        mesh.set_edgecolor(fixed)
    else:
        mesh.set_array(quads[:, :, 2].mean(axis=1))
        mesh.set_cmap(_cmap())
        mesh.set_clim(float(np.nanmin(z)), float(np.nanmax(z)))
    ax.add_collection3d(mesh)
    ax.auto_scale_xyz(x, y, z, had)


def _extent(s, z):
    # Pixel centres at the given x and y ends (or at 1..n), as the language
    # places an image's rows and columns.
    rows, cols = z.shape
    x = _array(s['x']).ravel() if s.get('x') is not None else np.array([1.0, float(cols)])
    y = _array(s['y']).ravel() if s.get('y') is not None else np.array([1.0, float(rows)])
    dx = (x[-1] - x[0]) / (cols - 1) / 2.0 if cols > 1 else 0.5
    dy = (y[-1] - y[0]) / (rows - 1) / 2.0 if rows > 1 else 0.5
    return [x[0] - dx, x[-1] + dx, y[-1] + dy, y[0] - dy]


def _image(d, **kw):
    ax = _prepare()
    s = d['series'][0]
    z = _matrix(_decode(s['z']))
    limits = d.get('clim')
    if limits is not None:
        kw['vmin'], kw['vmax'] = (float(v) for v in limits)
    image = ax.imshow(z, extent=_extent(s, z), interpolation='nearest', **kw)
    return ax, image


def op_imagesc(d):
    ax, _ = _image(d, cmap=_cmap(), aspect='auto')


def op_image(d):
    # Direct colours: value k takes the map's k-th entry.
    cmap = matplotlib.colormaps[_cmap()] if isinstance(_cmap(), str) else _cmap()
    _image(dict(d, clim=[0.5, cmap.N + 0.5]), cmap=cmap, aspect='auto')


def op_imshow(d):
    # A grey image: 0 black, 1 white unless [low high] names the range.
    limits = d.get('clim')
    ax, _ = _image(dict(d, clim=limits if limits is not None else [0.0, 1.0]), cmap='gray', aspect='equal')
    ax.set_axis_off()


def op_pcolor(d):
    ax = _prepare()
    s = d['series'][0]
    x, y, z = _grid(s)
    kw = _kwargs(_SURFACE, s.get('style'), d.get('style'))
    kw.setdefault('edgecolor', 'black')
    kw.setdefault('linewidth', 0.5)
    ax.pcolor(x, y, z, cmap=_cmap(), shading='auto', **kw)


def op_quiver(d):
    ax = _prepare()
    s = d['series'][0]
    u, v = _matrix(_decode(s['u'])), _matrix(_decode(s['v']))
    if s.get('x') is None:
        x, y = np.meshgrid(np.arange(1, u.shape[1] + 1, dtype=float), np.arange(1, u.shape[0] + 1, dtype=float))
    else:
        x, y = _matrix(_decode(s['x'])), _matrix(_decode(s['y']))
        if x.shape != u.shape:
            x, y = np.meshgrid(x.ravel(), y.ravel())
    kw = _kwargs(_LINE, s.get('style'), d.get('style'))
    kw.pop('marker', None)
    kw.pop('linestyle', None)
    # Arrows scaled so the longest spans 0.9 of the points' spacing (times
    # the given scale); scale 0 draws them at their own length.
    factor = float(d.get('scale', 1.0))
    k = 1.0
    longest = float(np.nanmax(np.hypot(u, v))) if u.size else 0.0
    if factor > 0 and longest > 0:
        wide, high = np.ptp(x), np.ptp(y)
        spacing = np.sqrt(wide * high / u.size) if wide * high > 0 else max(wide, high) / max(u.size - 1, 1)
        k = longest / (0.9 * factor * (spacing if spacing > 0 else 1.0))
    ax.quiver(x, y, u, v, angles='xy', scale_units='xy', scale=k, **kw)
    # The axes hold the arrow tips too, not only their tails.
    tips = np.column_stack([(x + u / k).ravel(), (y + v / k).ravel()])
    ax.update_datalim(tips[np.isfinite(tips).all(axis=1)])
    ax.autoscale_view()


def op_boxplot(d):
    ax = _prepare()
    data = _matrix(_decode(d['series'][0]['y']))
    if data.shape[0] == 1:
        data = data.T
    columns = [c[~np.isnan(c)] for c in data.T]
    kw = {}
    if d.get('labels') is not None:
        kw['labels'] = [str(t) for t in d['labels']]
    ax.boxplot(columns, **kw)


def op_pie(d):
    ax = _prepare()
    values = _array(d['series'][0]['y']).ravel()
    total = values.sum()
    # Parts summing to less than 1 draw a partial pie, as the language does.
    kw = {'normalize': total >= 1}
    if d.get('labels') is not None:
        kw['labels'] = [str(t) for t in d['labels']]
    ax.pie(values, **kw)
    ax.set_aspect('equal')


def op_figure(d):
    n = d.get('number')
    fig = plt.figure(int(n)) if n is not None else _new_figure()
    if d.get('size'):
        w, h = d['size']
        fig.set_size_inches(float(w), float(h))
    props = d.get('props') or {}
    if 'name' in props:
        fig.set_label(_text(props['name']))
    if 'numbertitle' in props:
        fig._nvr_numbertitle = bool(props['numbertitle'])
    if 'color' in props:
        fig.set_facecolor(_value(props['color']))
    if 'position' in props:
        # Pixels at the drawing's 100 dots per inch.
        w, h = (float(v) for v in props['position'][2:4])
        fig.set_size_inches(w / 100.0, h / 100.0)
    return {'number': fig.number}


def op_subplot(d):
    m, n, p = (int(v) for v in d['grid'])
    if m < 1 or n < 1 or p < 1 or p > m * n:
        raise ValueError('subplot 的位置超出范围')
    fig = _figure()
    plt.figure(fig.number)
    ax = plt.subplot(m, n, p)
    # The new axes replace those they overlap, as the language's subplot does.
    box = ax.get_position()
    for other in list(fig.axes):
        if other is not ax and other.get_position().overlaps(box):
            other.remove()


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


_TEXT = {'fontsize': 'fontsize', 'color': 'color', 'fontweight': 'fontweight', 'fontangle': 'fontstyle'}


def op_label(d):
    ax = _axes()
    text = _text(d['text'])
    kw = _kwargs(_TEXT, d.get('style'))
    {'title': ax.set_title, 'xlabel': ax.set_xlabel, 'ylabel': ax.set_ylabel,
     'zlabel': getattr(ax, 'set_zlabel', ax.set_ylabel)}[d['which']](text, **kw)


def op_legend(d):
    ax = _axes()
    labels = [_text(t) for t in d.get('labels', [])]
    if d.get('off'):
        if ax.get_legend() is not None:
            ax.get_legend().remove()
        return
    places = {'north': 'upper center', 'south': 'lower center', 'east': 'center right', 'west': 'center left',
              'northeast': 'upper right', 'northwest': 'upper left', 'southeast': 'lower right',
              'southwest': 'lower left', 'best': 'best'}
    kw = {'loc': places[d['location']]} if d.get('location') in places else {}
    if labels:
        ax.legend(labels, **kw)
    else:
        ax.legend(**kw)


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
    ax = _prepare('3d')
    u = np.linspace(0, 2 * np.pi, n + 1)
    v = np.linspace(0, np.pi, n + 1)
    x = np.outer(np.cos(u), np.sin(v))
    y = np.outer(np.sin(u), np.sin(v))
    z = np.outer(np.ones(np.size(u)), np.cos(v))
    ax.plot_surface(x, y, z, cmap=_cmap(), linewidth=0, antialiased=True)
    ax.set_box_aspect([1, 1, 1])


def _rgba(c):
    from matplotlib.colors import to_rgba
    try:
        return [float(v) for v in to_rgba(c)]
    except (ValueError, TypeError):
        return str(c)


def _describe_axes(ax):
    lines = [{'linewidth': float(l.get_linewidth()), 'color': _rgba(l.get_color()),
              'linestyle': str(l.get_linestyle()), 'marker': str(l.get_marker()),
              'markersize': float(l.get_markersize()), 'markerfacecolor': _rgba(l.get_markerfacecolor()),
              'label': str(l.get_label()), 'points': int(len(l.get_xdata()))} for l in ax.get_lines()]
    patches = [{'facecolor': _rgba(p.get_facecolor()), 'edgecolor': _rgba(p.get_edgecolor()),
                'linewidth': float(p.get_linewidth())} for p in ax.patches]
    for c in ax.collections:
        c.update_scalarmappable()
    legend = ax.get_legend()
    return {'projection': ax.name, 'lines': lines, 'patches': patches, 'collections': len(ax.collections),
            'edge_colours': [int(len(np.unique(np.round(np.asarray(c.get_edgecolor(), dtype=float), 4), axis=0)))
                             for c in ax.collections],
            'title': ax.get_title(), 'title_size': float(ax.title.get_fontsize()),
            'title_color': _rgba(ax.title.get_color()), 'title_weight': str(ax.title.get_fontweight()), 'xlabel': ax.get_xlabel(), 'ylabel': ax.get_ylabel(),
            'zlabel': ax.get_zlabel() if hasattr(ax, 'get_zlabel') else '',
            'legend': [t.get_text() for t in legend.get_texts()] if legend is not None else [],
            'hold': bool(getattr(ax, '_nvr_hold', False)),
            'view': [float(getattr(ax, 'azim', 0)), float(getattr(ax, 'elev', 0))]}


def op_describe(d):
    # What matplotlib holds for each figure: the state the drawings show.
    figures = {}
    current = plt.gcf().number if plt.get_fignums() else None
    for n in plt.get_fignums():
        fig = plt.figure(n)
        figures[str(n)] = {'name': fig.get_label(), 'axes': [_describe_axes(a) for a in fig.axes],
                           'current_axes': fig.axes.index(fig.gca()) if fig.axes else -1,
                           'size': [float(v) for v in fig.get_size_inches()],
                           'facecolor': _rgba(fig.get_facecolor()),
                           'cmap': getattr(getattr(fig, '_nvr_cmap', None), 'name', '')}
    if current is not None:
        plt.figure(current)
    return {'state': figures, 'render': False}


def op_show(d):
    pass


OPS = {
    'show': op_show, 'plot': op_plot, 'plot3': op_plot3, 'scatter': op_scatter, 'bar': op_bar, 'hist': op_hist,
    'area': op_area, 'stem': op_stem, 'stairs': op_stairs, 'surf': op_surf, 'mesh': op_mesh,
    'imagesc': op_imagesc, 'image': op_image, 'imshow': op_imshow, 'pcolor': op_pcolor, 'quiver': op_quiver,
    'boxplot': op_boxplot, 'pie': op_pie,
    'histogram': op_histogram, 'scatter3': op_scatter3, 'errorbar': op_errorbar, 'contour': op_contour,
    'colormap': op_colormap, 'colorbar': op_colorbar, 'view': op_view,
    'figure': op_figure, 'subplot': op_subplot, 'hold': op_hold, 'axis': op_axis, 'limit': op_limit,
    'label': op_label, 'legend': op_legend, 'grid': op_grid, 'clf': op_clf, 'cla': op_cla, 'close': op_close,
    'sphere': op_sphere, 'describe': op_describe,
}

# Drawn anew for each interpreter: a request naming another token was meant
# for figures an earlier interpreter held, and the program replays them first.
_token = os.urandom(8).hex()


def _render(folder, reply):
    fig = _figure()
    # A new file per drawing, so no viewer can show a stale cached image.
    _counter[0] += 1
    path = os.path.join(folder, 'nvr_figure_%d_%d.png' % (fig.number, _counter[0]))
    fig.savefig(path, dpi=100)
    old = _files.get(fig.number)
    _files[fig.number] = path
    if old and old != path and os.path.exists(old):
        os.remove(old)
    reply['figure'] = fig.number
    reply['image'] = path
    reply['name'] = fig.get_label()
    reply['numbertitle'] = getattr(fig, '_nvr_numbertitle', True)


def op_replay(d):
    # The journal of an earlier interpreter, entry by entry on the figure
    # each acted on; an entry that fails now is skipped.
    skipped = 0
    for entry in d.get('entries', []):
        n = entry.get('figure')
        if n is not None:
            plt.figure(int(n))
        try:
            OPS[entry['op']](entry.get('data') or {})
        except Exception:
            skipped += 1
    if d.get('current') is not None:
        plt.figure(int(d['current']))
    return {'skipped': skipped, 'render': False}


def handle(data, ns):
    # The snippet runner's request: {"snippet": operation, "args": [values]}.
    op = data.get('snippet')
    if op not in OPS and op != 'replay':
        return {'refused': '不支持的绘图操作: %s' % str(op)[:40]}
    d = _decode((data.get('args') or [{}])[0])
    _taken.clear()
    _taken.update(int(n) for n in d.get('taken') or [])
    token = d.get('token')
    if token and token != _token and op != 'replay':
        return {'stale': True, 'token': _token}
    extra = (op_replay(d) if op == 'replay' else OPS[op](d)) or {}
    reply = {'figure': None, 'image': None, 'token': _token}
    reply.update(extra)
    if extra.get('render', True):
        _render(d['folder'], reply)
    reply['figures'] = list(plt.get_fignums())
    reply['current'] = plt.gcf().number if plt.get_fignums() else None
    return reply
