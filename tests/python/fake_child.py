# A stand-in for the session driver in protocol tests: it speaks the frame
# protocol but does what each request's data asks ("do"), so the program's
# side can be tried against hangs, crashes, split and garbage output.
import json
import os
import signal
import sys
import time

FRAME = '\x1e'
END_MARK = '# \u6267\u884c\u5b8c\u6210 '


def write(stream, text):
    stream.write(text)
    stream.flush()


def frames(rid, ok=True, result=None, error=None):
    reply = {'id': rid, 'ok': ok}
    if result is not None:
        reply['result'] = result
    if error is not None:
        reply['error'] = error
    return FRAME + END_MARK + json.dumps(reply) + '\n', FRAME + json.dumps({'id': rid, 'ok': ok}) + '\n'


def answer(rid, data):
    do = data.get('do', 'reply')
    out, err = frames(rid, data.get('ok', True), data.get('result'), data.get('error'))
    for line in data.get('lines', []):
        write(sys.stdout, line + '\n')
    for line in data.get('errors', []):
        write(sys.stderr, line + '\n')
    if do == 'hang':
        time.sleep(3600)
    elif do == 'crash':
        # Half a frame, then the process dies by a signal.
        write(sys.stdout, out[:len(out) // 2])
        os.kill(os.getpid(), signal.SIGKILL)
    elif do == 'split':
        # The frame arrives in pieces, one of them inside a UTF-8 character.
        raw = out.encode('utf-8')
        cut = raw.index('\u6267'.encode('utf-8')) + 1
        for piece in (raw[:3], raw[3:cut], raw[cut:cut + 5], raw[cut + 5:]):
            sys.stdout.buffer.write(piece)
            sys.stdout.buffer.flush()
            time.sleep(0.05)
        write(sys.stderr, err)
        return
    elif do == 'garbage':
        for junk in ('', '{"id": ' + str(rid) + ', "ok": true}', 'no frame here \u00e9',
                     FRAME + END_MARK + json.dumps({'id': 999999, 'ok': True})):
            write(sys.stdout, junk + '\n')
    elif do == 'badframe':
        write(sys.stdout, FRAME + END_MARK + '{"id": ' + str(rid) + ', "ok": tru\n')
        write(sys.stderr, err)
        return
    write(sys.stdout, out)
    write(sys.stderr, err)


for line in sys.stdin:
    line = line.strip()
    if not line:
        continue
    request = json.loads(line)
    answer(request['id'], request.get('data') or {})
