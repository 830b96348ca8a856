# The child's side of the session protocol. One JSON request per input line;
# each is answered, once its work is done, by a frame line on both output
# streams: "\x1e", the session's token and a JSON object {"id", "ok",
# "result"?, "error"?}. The token comes from the program through the
# environment and is removed from it before any user code runs, so printed
# data can never pass for an answer.
# Standard output's frame also carries the end-of-command marker text.
#
# A request either runs code in one persistent namespace (user code, plot
# code) or names an exchange: a module of ours whose handle(data, ns) gets the
# request's data and returns the result. Module sources arrive as data in the
# request ("modules": {name: source}) the first time they are needed.
# SIGINT interrupts only running work.
import sys, os, json, math, traceback, signal

END_MARK = '# \u6267\u884c\u5b8c\u6210 '


PACKED_MINIMUM = 256


def packed(array):
    # A large real array as little-endian doubles in row order.
    import base64
    data = array.astype('<f8', copy=False)
    return {'__nvr_f64__': base64.b64encode(data.tobytes(order='C')).decode('ascii'),
            'shape': list(array.shape)}


def clean(value):
    # JSON has no NaN or Inf and no complex numbers.
    if isinstance(value, dict):
        return {str(k): clean(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [clean(v) for v in value]
    if hasattr(value, 'tolist') and hasattr(value, 'dtype'):
        if (getattr(value, 'ndim', 0) in (1, 2) and value.size >= PACKED_MINIMUM
                and value.dtype.kind in 'fiu'):
            return packed(value)
        return clean(value.tolist())
    if isinstance(value, complex):
        return {'real': clean(value.real), 'imag': clean(value.imag)}
    if isinstance(value, float) and not math.isfinite(value):
        return {'__nvr_float__': repr(value)}
    return value


def main():
    frame_mark = '\x1e' + os.environ.pop('NUVREL_FRAME_TOKEN', '')
    plot_mode = len(sys.argv) > 1 and sys.argv[1] == 'plot'
    state = {'running': False, 'busy': False, 'pending': False}

    def on_interrupt(signum, frame):
        if state['running']:
            raise KeyboardInterrupt
        if state['busy']:
            state['pending'] = True

    signal.signal(signal.SIGINT, on_interrupt)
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
        try:
            # Plain results go as they are; only those holding arrays,
            # complex or non-finite numbers take the slower walk.
            frame = json.dumps(reply, allow_nan=False)
        except (TypeError, ValueError):
            try:
                reply['result'] = clean(result)
                frame = json.dumps(reply, allow_nan=False)
            except (TypeError, ValueError) as e:
                frame = json.dumps({'id': rid, 'ok': False,
                                    'error': 'result cannot be sent: %s' % e})
        out.write(frame_mark + END_MARK + frame + '\n')
        out.flush()
        err.write(frame_mark + json.dumps({'id': rid, 'ok': ok}) + '\n')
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

    def load(sources):
        for name, source in (sources or {}).items():
            module = {'__name__': 'nuvrel_' + name}
            exec(compile(source, '<%s.py>' % name, 'exec'), module)
            modules[name] = module

    def module(name):
        if name not in modules:
            raise LookupError('unknown exchange: %s' % name)
        return modules[name]

    def run_code(req):
        compiled = compile_code(req.get('code', ''), req.get('alt'))
        if req.get('header'):
            add_missing(req['header'])
        if 'workspace' in req:
            module('workspace')['inject'](ns, req['workspace'])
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

    if plot_mode and len(sys.argv) > 2:
        exec(sys.argv[2], ns)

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
        if not isinstance(req, dict):
            continue
        rid = req.get('id', 0)
        state['busy'] = True
        state['pending'] = False
        ok, result, error = False, None, None
        try:
            load(req.get('modules'))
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
            elif plot_mode:
                print('Plot execution error: %s' % exc, file=sys.stderr)
            else:
                show_error(exc)
        state['busy'] = False
        report(rid, ok, result, error)


main()
