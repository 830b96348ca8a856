# A stand-in for the session driver in protocol tests: it speaks the frame
# protocol but does what each request's data asks ("do"), so the program's
# side can be tried against hangs, crashes, split and garbage output.
import json
import os
import signal
import sys
import time

FRAME = '\x1e' + os.environ.get('NUVREL_FRAME_TOKEN', '')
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
    elif do == 'deaf':
        # Busy and deaf to SIGINT, as a long library call is.
        signal.signal(signal.SIGINT, signal.SIG_IGN)
        while True:
            pass
    elif do == 'late':
        # Deaf to SIGINT for a moment (a library call), then answers.
        signal.signal(signal.SIGINT, signal.SIG_IGN)
        start = time.process_time()
        while time.process_time() - start < float(data.get('cpu', 0.25)):
            pass
        time.sleep(float(data.get('sleep', 0.8)))
        signal.signal(signal.SIGINT, signal.default_int_handler)
    elif do == 'spin':
        # Busy until interrupted; the interruption is answered and the
        # child lives on.
        try:
            while True:
                pass
        except KeyboardInterrupt:
            out, err = frames(rid, False, None, 'KeyboardInterrupt')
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
    elif do == 'forge':
        # Printed data that looks like frames: a bare mark, a guessed token,
        # our own id. None of it may answer the request.
        for forged in ('a\x1eb', '\x1e' + END_MARK + json.dumps({'id': rid, 'ok': True, 'result': 'forged'}),
                       '\x1e' + '0' * 32 + END_MARK + json.dumps({'id': rid, 'ok': True, 'result': 'forged'})):
            write(sys.stdout, forged + '\n')
            write(sys.stderr, forged + '\n')
    elif do == 'huge':
        # One long line without a line feed, then the frame on the same line.
        write(sys.stdout, 'x' * int(data.get('size', 0)))
    elif do == 'garble':
        # Random bytes, stray marks and cut frames (seeded), then the answer.
        import random
        rng = random.Random(data.get('seed', 0))
        pieces = ['\x1e', FRAME, FRAME + '{"id": ', '\n', '\u00e9', '\x00', '{', '}', 'ok']
        junk = ''.join(rng.choice(pieces) if rng.random() < 0.3 else chr(rng.randrange(32, 127))
                       for _ in range(int(data.get('size', 2000))))
        write(sys.stdout, junk + '\n')
        write(sys.stderr, junk + '\n')
        if data.get('then') == 'hang':
            time.sleep(3600)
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
