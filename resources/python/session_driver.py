# The child's side of the session protocol. One JSON request per input line;
# each is answered, once its work is done, by a frame line on both output
# streams: "\x1e", the session's token and a JSON object {"id", "ok",
# "result"?, "error"?}. The token comes from the program through the
# environment and is removed from it before any user code runs, so printed
# data can never pass for an answer.
# Standard output's frame also carries the end-of-command marker text.
#
# Numeric arrays travel as raw little-endian doubles, not as text: a
# request with "block": n is followed by n bytes, and a result frame line
# that starts (after the token) with "\x1f<n>\x1f" is followed by n bytes.
# In the JSON such an array is {"__nvr_f64__": byte offset, "shape": [..]},
# its elements in column order; a complex one also has "__nvr_imag__": the
# offset of its imaginary parts.
#
# A request either runs code in one persistent namespace (user code, plot
# code) or names an exchange: a module of ours whose handle(data, ns) gets the
# request's data and returns the result. Module sources arrive as data in the
# request ("modules": {name: source}) the first time they are needed; a
# request may also name sources to compile ahead on a thread
# ("precompile": {name: source}), which their first use then finds compiled.
# SIGINT interrupts only running work.
import sys, os, json, math, traceback, signal

END_MARK = '# \u6267\u884c\u5b8c\u6210 '


MAX_BLOCK = 1 << 31


def packed(array, blocks):
    # A numeric array as little-endian doubles in column order, in the
    # block; a complex one as its real part followed by its imaginary part.
    import numpy as np
    array = np.asarray(array)
    parts = (array.real, array.imag) if array.dtype.kind == 'c' else (array,)
    offsets = []
    for part in parts:
        # The transpose of a column-ordered array is row-ordered: its buffer
        # is already the bytes to send (copied only when the order differs).
        rows = np.asfortranarray(part, dtype='<f8').T
        data = memoryview(rows).cast('B') if rows.size else b''
        offsets.append(blocks['size'])
        blocks['parts'].append(data)
        blocks['size'] += len(data)
    value = {'__nvr_f64__': offsets[0], 'shape': list(array.shape)}
    if len(offsets) == 2:
        value['__nvr_imag__'] = offsets[1]
    return value


def clean(value, blocks):
    # JSON has no NaN or Inf and no complex numbers.
    if isinstance(value, dict):
        return {str(k): clean(v, blocks) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [clean(v, blocks) for v in value]
    if hasattr(value, 'tolist') and hasattr(value, 'dtype'):
        if getattr(value, 'ndim', 0) in (1, 2) and value.dtype.kind in 'fiuc':
            return packed(value, blocks)
        return clean(value.tolist(), blocks)
    if isinstance(value, complex):
        return {'real': clean(value.real, blocks), 'imag': clean(value.imag, blocks)}
    if isinstance(value, float) and not math.isfinite(value):
        return {'__nvr_float__': repr(value)}
    return value


def write_all(stream, data):
    # An unbuffered stream may take a large write in parts.
    view = memoryview(data)
    while view:
        written = stream.write(view)
        view = view[written if written is not None else 0:]
    stream.flush()


def _packed_bytes(offset, count, block):
    if isinstance(offset, str):
        # Older writers send the doubles as base64 text.
        import base64
        return bytearray(base64.b64decode(offset))
    end = offset + 8 * count if isinstance(offset, int) else None
    if end is None or isinstance(offset, bool) or offset < 0 or end > len(block):
        raise ValueError('malformed packed array: bytes %r to %r of %d' % (offset, end, len(block)))
    return block[offset:end]


_PACKED_KEYS = ({'__nvr_f64__', 'shape'}, {'__nvr_f64__', '__nvr_imag__', 'shape'})


def _unpacked(value, block):
    # The one decoder of packed arrays: the modules get numpy arrays in the
    # given shape (elements in column order), real or complex. The block is
    # writable, so a real array is a view of its bytes, not a copy.
    import numpy as np
    shape = value['shape']
    if (not isinstance(shape, list) or not 1 <= len(shape) <= 2
            or not all(isinstance(n, int) and not isinstance(n, bool) and n >= 0 for n in shape)):
        raise ValueError('malformed packed array: shape %r' % (shape,))
    count = 1
    for n in shape:
        count *= n

    def part(offset):
        return np.frombuffer(_packed_bytes(offset, count, block), dtype='<f8').reshape(shape, order='F')

    if '__nvr_imag__' not in value:
        return part(value['__nvr_f64__']).astype(float, copy=False)
    # Parts set on their own: 1j * inf would make the real part NaN.
    out = np.empty(shape, dtype=complex, order='F')
    out.real, out.imag = part(value['__nvr_f64__']), part(value['__nvr_imag__'])
    return out


def resolve(value, block):
    # Packed arrays of a request (offsets into its block, or base64 text)
    # become numpy arrays before any module sees the request.
    if isinstance(value, dict):
        if isinstance(value.get('__nvr_f64__'), (int, str)) and set(value) in _PACKED_KEYS:
            return _unpacked(value, block)
        return {k: resolve(v, block) for k, v in value.items()}
    if isinstance(value, list):
        return [resolve(v, block) for v in value]
    return value


def widen_pipes():
    # Larger pipes (Linux) carry a large block in fewer wake-ups.
    try:
        import fcntl
        for fd in (0, 1):
            fcntl.fcntl(fd, getattr(fcntl, 'F_SETPIPE_SZ', 1031), 1 << 20)
    except (ImportError, OSError):
        pass


def main():
    widen_pipes()
    frame_mark = '\x1e' + os.environ.pop('NUVREL_FRAME_TOKEN', '')
    plot_mode = len(sys.argv) > 1 and sys.argv[1] == 'plot'
    state = {'running': False, 'busy': False, 'pending': False}

    def on_interrupt(signum, frame):
        if state['running']:
            raise KeyboardInterrupt
        if state['busy']:
            state['pending'] = True

    signal.signal(signal.SIGINT, on_interrupt)
    # numpy loads while the program starts, before any request needs it;
    # the warm exchange loads scipy and sympy on a thread, matplotlib loads
    # with the first request that uses it.
    try:
        import numpy  # noqa: F401
    except Exception:  # noqa: BLE001
        pass
    ns = {'__name__': '__main__', '__builtins__': __builtins__}
    modules = {}
    out = sys.__stdout__
    err = sys.__stderr__

    def report(rid, ok, result=None, error=None):
        for stream in (sys.stdout, sys.stderr):
            try:
                stream.flush()
            except Exception:
                pass
        reply = {'id': rid, 'ok': ok}
        if result is not None:
            reply['result'] = result
        if error is not None:
            reply['error'] = error
        blocks = {'parts': [], 'size': 0}
        try:
            # Plain results go as they are; only those holding arrays,
            # complex or non-finite numbers take the slower walk.
            frame = json.dumps(reply, allow_nan=False)
        except (TypeError, ValueError):
            try:
                reply['result'] = clean(result, blocks)
                frame = json.dumps(reply, allow_nan=False)
            except (TypeError, ValueError) as e:
                blocks = {'parts': [], 'size': 0}
                frame = json.dumps({'id': rid, 'ok': False,
                                    'error': 'result cannot be sent: %s' % e})
        if blocks['size']:
            # One write, so that no other output lands inside the block.
            head = '%s\x1f%d\x1f%s%s\n' % (frame_mark, blocks['size'], END_MARK, frame)
            out.flush()
            write_all(out.buffer, b''.join([head.encode('utf-8')] + blocks['parts']))
        else:
            out.write(frame_mark + END_MARK + frame + '\n')
            out.flush()
        err.write(frame_mark + json.dumps({'id': rid, 'ok': ok}) + '\n')
        err.flush()

    driver = globals()

    def show_error(exc):
        # The user's frames only: none of the driver's own, neither above the
        # user's code nor below it (the interrupt handler raising there).
        tb = exc.__traceback__
        name = state.get('file') or '<nuvrel>'
        while tb is not None and tb.tb_frame.f_code.co_filename != name:
            tb = tb.tb_next
        frames = []
        while tb is not None:
            if tb.tb_frame.f_globals is not driver:
                frames.append((tb.tb_frame, tb.tb_lineno))
            tb = tb.tb_next
        lines = []
        if frames:
            lines.append('Traceback (most recent call last):\n')
            lines.extend(traceback.StackSummary.extract(frames).format())
        lines.extend(traceback.format_exception_only(type(exc), exc))
        sys.stderr.write(''.join(lines))
        sys.stderr.flush()

    def compile_code(code, alt, name):
        # A script's code carries its file's name, so errors name the file.
        single = '\n' not in code.strip('\n') and name == '<nuvrel>'
        modes = ('single', 'exec') if single else ('exec',)
        first = None
        for text in ((code, alt) if alt else (code,)):
            for mode in modes:
                try:
                    return compile(text, name, mode)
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

    # Modules compiled ahead on a thread ("precompile": {name: source}), so
    # that their first request does not compile them; used only when the
    # source that arrives with that request is the same.
    compiled = {}

    def precompile(sources):
        for name, source in sources.items():
            try:
                compiled[name] = (source, compile(source, '<%s.py>' % name, 'exec'))
            except Exception:  # noqa: BLE001
                pass

    def load(sources):
        for name, source in (sources or {}).items():
            module = {'__name__': 'nuvrel_' + name}
            ahead = compiled.pop(name, None)
            code = ahead[1] if ahead and ahead[0] == source else compile(source, '<%s.py>' % name, 'exec')
            exec(code, module)
            modules[name] = module

    def module(name):
        if name not in modules:
            raise LookupError('unknown exchange: %s' % name)
        return modules[name]

    def watch_show():
        # The user's own interpreter draws without a window: show() marks
        # the figures for drawing into images the program shows.
        import matplotlib
        if 'matplotlib.pyplot' not in sys.modules:
            matplotlib.use('Agg')
        import matplotlib.pyplot as pyplot
        if not getattr(pyplot.show, '_nvr_watch', False):
            def show(*args, **kwargs):
                state['shown'] = True
            show._nvr_watch = True
            pyplot.show = show
        state['shown'] = False
        return pyplot

    def save_figures(pyplot, image):
        # Each open figure into image, image_2, ...; then, as after a
        # blocking show(), the figures are gone.
        stem = image[:-4] if image.endswith('.png') else image
        numbers = pyplot.get_fignums() or [pyplot.gcf().number]
        try:
            for k, n in enumerate(numbers):
                path = image if k == 0 else '%s_%d.png' % (stem, k + 1)
                pyplot.figure(n).savefig(path, dpi=100, bbox_inches='tight')
        finally:
            pyplot.close('all')

    def save_shown(pyplot, image):
        if not state.get('shown'):
            return
        try:
            save_figures(pyplot, image)
        except Exception as exc:
            print('Plot execution error: %s' % exc, file=sys.stderr)

    def save_plot(req, failed):
        # A script's figures, each its own picture, those drawn before an
        # error too; the next run starts without them. A failed line of plot
        # code shows nothing new.
        plt = ns['plt']
        if failed and (not req.get('fresh') or not plt.get_fignums()):
            return
        try:
            if req.get('fresh'):
                save_figures(plt, req['image'])
            else:
                # A line of plot code adds to the figure the lines before drew.
                plt.savefig(req['image'], dpi=100, bbox_inches='tight')
        except Exception:
            if not failed:
                raise
            return
        print('Plot saved to: ' + req['image'])

    def run_code(req):
        state['file'] = str(req.get('file') or '<nuvrel>')
        compiled = compile_code(req.get('code', ''), req.get('alt'), state['file'])
        if req.get('header'):
            add_missing(req['header'])
        if 'workspace' in req:
            module('workspace')['inject'](ns, req['workspace'])
        pyplot = watch_show() if req.get('image') and not plot_mode else None
        if plot_mode and req.get('fresh'):
            # A script's run starts from no figures: run again, it draws the
            # same picture, not onto the last run's axes.
            ns['plt'].close('all')
        state['running'] = True
        failed = True
        try:
            if state['pending']:
                raise KeyboardInterrupt
            exec(compiled, ns)
            failed = False
        finally:
            state['running'] = False
            if pyplot is not None:
                save_shown(pyplot, req['image'])
            if plot_mode and req.get('image'):
                save_plot(req, failed)
        if req.get('query'):
            return module('workspace')['query'](ns)
        return None

    def run_exchange(req):
        handler = module(req['exchange'])['handle']
        state['running'] = True
        try:
            if state['pending']:
                raise KeyboardInterrupt
            return handler(req.get('data'), ns)
        finally:
            state['running'] = False

    requests = sys.stdin.buffer

    def read_exactly(size):
        # None when the input ends first. Read in place into one writable
        # buffer: the modules' arrays are views of it, with no copy.
        block = bytearray(size)
        view = memoryview(block)
        got = 0
        while got < size:
            try:
                count = requests.readinto(view[got:])
            except KeyboardInterrupt:
                continue
            if not count:
                return None
            got += count
        return block

    if plot_mode and len(sys.argv) > 2:
        exec(sys.argv[2], ns)

    while True:
        try:
            line = requests.readline()
        except KeyboardInterrupt:
            continue
        if not line:
            break
        line = line.strip()
        if not line:
            continue
        try:
            req = json.loads(line.decode('utf-8'))
        except ValueError:
            continue
        if not isinstance(req, dict):
            continue
        rid = req.get('id', 0)
        size = req.get('block', 0)
        block = b''
        if isinstance(size, int) and 0 < size <= MAX_BLOCK:
            block = read_exactly(size)
            if block is None:
                break
        elif size:
            # Without a usable length the input cannot be followed any more.
            report(rid, False, None, 'malformed request block length: %r' % (size,))
            break
        state['busy'] = True
        state['pending'] = False
        ok, result, error = False, None, None
        try:
            ahead = req.get('precompile')
            if isinstance(ahead, dict) and ahead:
                import threading
                threading.Thread(target=precompile, args=(ahead,), name='nuvrel-compile',
                                 daemon=True).start()
            load(req.get('modules'))
            # Empty arrays point into an empty block (no block is sent).
            if block or b'__nvr_f64__' in line:
                req['data'] = resolve(req.get('data'), memoryview(block))
                if 'workspace' in req:
                    req['workspace'] = resolve(req['workspace'], memoryview(block))
            if 'exchange' in req:
                result = run_exchange(req)
            else:
                result = run_code(req)
            ok = True
        except SystemExit:
            raise
        except BaseException as exc:
            if 'exchange' in req:
                error = str(exc) or type(exc).__name__
            else:
                show_error(exc)
        state['busy'] = False
        report(rid, ok, result, error)


main()
