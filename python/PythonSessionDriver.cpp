/*
 * Builds the Python program that a session's child process runs, as one source text joined from
 * string pieces. The driver text comes first and only defines _nvr_main; then PLOT_SETUP is
 * assigned at module level, and the last line starts the loop. That order matters, because in plot
 * mode _nvr_main executes PLOT_SETUP in the namespace of the user code before it reads a request.
 * Each request then goes through parsing, compiling, an optional header, execution and a closing
 * frame, and names defined by one request stay visible to the next.
 */
#include "PythonSession.h"

#include "PythonLiteral.h"

// The child's side of the session protocol: one JSON request per input line,
// each answered by a frame line on both output streams once its code is done.
// Code travels as JSON data; it is compiled and run in one persistent
// namespace. SIGINT interrupts only running user code.
QString PythonSession::driverSource(bool plotMode)
{
    // A raw literal, so escapes such as \x1e reach Python undecoded. One-line code is compiled in
    // 'single' mode first, so 1+1 echoes 2, then in 'exec' mode; alt is tried only after code
    // fails, and the error raised is the first one met. SIGINT during compiling or the header only
    // sets pending, which is raised just before exec, so it does not cut a header's merge in half.
    // Header names enter ns only if absent, so the user's own definition wins. Blank or unparsable
    // lines get no frame, and SystemExit leaves the loop without one.
    static const char* const driver = R"PY(
import sys, json, traceback, signal

def _nvr_main():
    plot_mode = len(sys.argv) > 1 and sys.argv[1] == 'plot'
    state = {'running': False, 'busy': False, 'pending': False}

    def on_interrupt(signum, frame):
        if state['running']:
            raise KeyboardInterrupt
        if state['busy']:
            state['pending'] = True

    signal.signal(signal.SIGINT, on_interrupt)
    ns = {'__name__': '__main__', '__builtins__': __builtins__}
    out = sys.__stdout__
    err = sys.__stderr__

    def report(rid, ok):
        for stream in (sys.stdout, sys.stderr):
            try:
                stream.flush()
            except Exception:
                pass
        frame = json.dumps({'id': rid, 'ok': ok})
        out.write('\x1e# \u6267\u884c\u5b8c\u6210 ' + frame + '\n')
        out.flush()
        err.write('\x1e' + frame + '\n')
        err.flush()

    def show_error(exc):
        tb = exc.__traceback__
        while tb is not None and tb.tb_frame.f_code.co_filename != '<nuvrel>':
            tb = tb.tb_next
        traceback.print_exception(type(exc), exc, tb)

    def compile_code(code, alt):
        single = '\n' not in code.strip('\n')
        modes = ('single', 'exec') if single else ('exec',)
        first = None
        for text in ((code, alt) if alt else (code,)):
            for mode in modes:
                try:
                    return compile(text, '<nuvrel>', mode)
                except SyntaxError as e:
                    if first is None:
                        first = e
        raise first

    def add_missing(header):
        scratch = {}
        exec(header, scratch)
        for key, value in scratch.items():
            if not key.startswith('__') and key not in ns:
                ns[key] = value

    if plot_mode:
        exec(PLOT_SETUP, ns)

    while True:
        try:
            line = sys.stdin.readline()
        except KeyboardInterrupt:
            continue
        if not line:
            break
        line = line.strip()
        if not line:
            continue
        try:
            req = json.loads(line)
        except ValueError:
            continue
        rid = req.get('id', 0)
        ok = False
        state['busy'] = True
        state['pending'] = False
        try:
            compiled = compile_code(req.get('code', ''), req.get('alt'))
            if req.get('header'):
                add_missing(req['header'])
            state['running'] = True
            try:
                if state['pending']:
                    raise KeyboardInterrupt
                exec(compiled, ns)
            finally:
                state['running'] = False
            if plot_mode and req.get('image'):
                ns['plt'].savefig(req['image'], dpi=100, bbox_inches='tight')
                print('Plot saved to: ' + req['image'])
            ok = True
        except SystemExit:
            raise
        except BaseException as exc:
            if plot_mode:
                print('Plot execution error: %s' % exc, file=sys.stderr)
            else:
                show_error(exc)
        state['busy'] = False
        report(rid, ok)

)PY";
    // Agg draws without a display and is chosen before pyplot is imported. The names imported from
    // pyplot land in the shared namespace, so user code can write plot(x, y) with no prefix; plt
    // must stay defined, because the driver saves the image through ns['plt'].
    static const char* const plotSetup = R"PY(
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
)PY";
    QString source = QString::fromUtf8(driver);
    // The setup goes in as a quoted Python string because exec runs it later. The Python side
    // decides its mode by argv[1] == 'plot', so plotMode must agree with the child's arguments.
    // Only one arg() call is made, so % signs inside the setup text stay as they are.
    source += QStringLiteral("PLOT_SETUP = %1\n")
                  .arg(plotMode ? PythonLiteral::string(QString::fromUtf8(plotSetup))
                                : QStringLiteral("''"));
    // The definition alone runs nothing; this call enters the loop, which ends at end of input.
    source += QStringLiteral("_nvr_main()\n");
    return source;
}
