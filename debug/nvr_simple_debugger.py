"""Line debugger driven by Nuvrel over standard input and output.

Usage: python3 nvr_simple_debugger.py SCRIPT [ARGS...]

Commands arrive one per line in pdb syntax ("break FILE:LINE [JSON]",
"clear FILE:LINE", "continue", "next", "step", "return", "quit",
"eval EXPR", "!NAME = EXPR", "list", "pause"). Replies are framed JSON
messages on standard output: __DEBUG_MSG__{"type": ..., "data": {...}}__END_MSG__
followed by a line break. The script waits for "list", which ends the
initial breakpoint replay, before it runs the user's script.
"""

import bdb
import io
import json
import os
import queue
import re
import sys
import threading
import traceback

START_MARK = "__DEBUG_MSG__"
END_MARK = "__END_MSG__"
VALUE_LIMIT = 500
DEBUGGER_FILE = os.path.abspath(__file__)

_out = sys.stdout.buffer
_out_lock = threading.Lock()


def send(kind, data=None):
    frame = START_MARK + json.dumps({"type": kind, "data": data or {}}) + END_MARK + "\n"
    with _out_lock:
        sys.stdout.flush()
        _out.write(frame.encode("utf-8"))
        _out.flush()


def safe_repr(value):
    try:
        text = repr(value)
    except Exception as exc:  # a broken __repr__ must not stop the session
        text = "<repr failed: %s>" % type(exc).__name__
    return text if len(text) <= VALUE_LIMIT else text[:VALUE_LIMIT] + "..."


def split_options(text):
    """"FILE:LINE {JSON}" -> ("FILE:LINE", dict); the file may contain blanks."""
    if text.endswith("}"):
        i = text.find(" {")
        while i != -1:
            head, tail = text[:i], text[i + 1:]
            if re.fullmatch(r".*:\d+", head):
                try:
                    options = json.loads(tail)
                    if isinstance(options, dict):
                        return head, options
                except ValueError:
                    pass
            i = text.find(" {", i + 1)
    return text, {}


def split_location(text):
    """"FILE:LINE" -> (FILE, LINE); the file may itself contain colons."""
    path, _, line = text.rpartition(":")
    return path, int(line)


class Debugger(bdb.Bdb):
    def __init__(self, script):
        super().__init__()
        self.script = script
        self.commands = queue.Queue()
        self.lock = threading.RLock()
        self.paused = False
        self.pause_requested = False
        self.quit_requested = False
        self.started = threading.Event()

    # --- tracing -------------------------------------------------------
    # Every frame stays traced so that a pause request is honoured anywhere.
    # The run starts in "continue": it stops at the first breakpoint.
    def dispatch_call(self, frame, arg):
        if self.botframe is None:
            self.botframe = frame.f_back
            self.set_continue()
            return self.trace_dispatch
        if self.quit_requested:
            raise bdb.BdbQuit
        return self.trace_dispatch

    def dispatch_line(self, frame):
        if self.quit_requested:
            raise bdb.BdbQuit
        if self.pause_requested and not self.is_own(frame):
            self.pause_requested = False
            self.interaction(frame, "pause")
        else:
            with self.lock:
                hit = self.stop_here(frame) or self.break_here(frame)
            if hit:
                self.user_line(frame)
        if self.quit_requested:
            raise bdb.BdbQuit
        return self.trace_dispatch

    def set_continue(self):
        # Keep tracing even without breakpoints: pause must still work.
        self._set_stopinfo(self.botframe, None, -1)

    def is_own(self, frame):
        return os.path.abspath(frame.f_code.co_filename) == DEBUGGER_FILE

    def user_line(self, frame):
        if self.is_own(frame):
            return
        reason = "breakpoint" if self.stopframe is self.botframe else "step"
        self.interaction(frame, reason)

    def user_return(self, frame, return_value):
        pass

    def user_exception(self, frame, exc_info):
        pass

    # --- pausing -------------------------------------------------------
    def interaction(self, frame, reason):
        self.paused = True
        send("paused", {"reason": reason, "file": frame.f_code.co_filename,
                        "line": frame.f_lineno})
        self.send_stack(frame)
        self.send_variables(frame)
        try:
            while self.paused:
                self.handle(self.commands.get(), frame)
        finally:
            self.paused = False

    def handle(self, line, frame):
        word, _, rest = line.partition(" ")
        if word == "continue":
            self.set_continue()
            self.resume()
            send("running")
        elif word == "next":
            self.set_next(frame)
            self.resume()
        elif word == "step":
            self.set_step()
            self.resume()
        elif word == "return":
            self.set_return(frame)
            self.resume()
        elif word == "quit":
            self.quit_requested = True
            self.resume()
        elif word == "eval":
            self.evaluate(rest, frame)
        elif line.startswith("!"):
            self.assign(line[1:], frame)
        # "list" and anything unknown while paused: nothing to do.

    def resume(self):
        self.paused = False

    def evaluate(self, expression, frame):
        try:
            value = eval(expression, frame.f_globals, frame.f_locals)
            send("evaluated", {"expression": expression, "result": safe_repr(value),
                               "type": type(value).__name__})
        except Exception as exc:
            send("evaluated", {"expression": expression, "result": str(exc),
                               "type": "Error: " + type(exc).__name__})

    def assign(self, statement, frame):
        name, sep, expression = statement.partition("=")
        name = name.strip()
        if not sep or not name.isidentifier():
            send("error", {"kind": "assignment", "text": statement})
            return
        try:
            value = eval(expression, frame.f_globals, frame.f_locals)
        except Exception as exc:
            send("error", {"msg": "%s: %s" % (type(exc).__name__, exc)})
            return
        # f_locals of a function is a snapshot: write it back to the frame.
        snapshot = frame.f_locals
        snapshot[name] = value
        if snapshot is not frame.f_globals:
            try:
                import ctypes
                ctypes.pythonapi.PyFrame_LocalsToFast(ctypes.py_object(frame), ctypes.c_int(0))
            except (AttributeError, OSError):
                pass  # newer interpreters write through f_locals directly
        self.send_variables(frame)

    # --- reports -------------------------------------------------------
    def send_stack(self, frame):
        frames = []
        while frame is not None and frame is not self.botframe:
            if not self.is_own(frame):
                frames.append({"function": frame.f_code.co_name,
                               "file": frame.f_code.co_filename, "line": frame.f_lineno})
            frame = frame.f_back
        send("stack", {"frames": frames})

    def send_variables(self, frame):
        found = []
        for name, value in list(frame.f_locals.items()):
            if name.startswith("__") and name.endswith("__"):
                continue
            if type(value).__name__ == "module":
                continue
            found.append({"name": name, "value": safe_repr(value),
                          "type": type(value).__name__})
        send("variables", {"vars": found})

    # --- commands from the program ---------------------------------------
    def read_commands(self):
        stdin = sys.stdin.buffer
        while True:
            raw = stdin.readline()
            if not raw:
                self.on_quit()
                return
            line = raw.decode("utf-8", "replace").rstrip("\r\n")
            word = line.partition(" ")[0]
            if word == "break":
                self.add_break(line[len("break "):])
            elif word == "clear":
                self.remove_break(line[len("clear "):])
            elif word == "list":
                self.started.set()
            elif word == "pause":
                self.pause_requested = not self.paused
            elif word == "quit":
                self.on_quit()
            elif self.paused:
                self.commands.put(line)

    def on_quit(self):
        self.quit_requested = True
        self.started.set()
        if self.paused:
            self.commands.put("quit")

    def add_break(self, text):
        location, options = split_options(text)
        condition = options.get("condition")
        try:
            path, line = split_location(location)
            if condition is not None and not isinstance(condition, str):
                raise ValueError(condition)
        except ValueError:
            send("error", {"kind": "breakpoint", "text": text})
            return
        with self.lock:
            problem = self.set_break(os.path.abspath(path), line, cond=condition or None)
        if problem:
            send("error", {"msg": problem})
        else:
            send("breakpoint_set", {"file": path, "line": line})

    def remove_break(self, text):
        try:
            path, line = split_location(text)
        except ValueError:
            return
        with self.lock:
            self.clear_break(os.path.abspath(path), line)

    # --- the run -------------------------------------------------------
    def run_script(self, arguments):
        path = self.script
        with open(path, "rb") as source:
            code = compile(source.read(), path, "exec")
        sys.argv = [path] + arguments
        sys.path[0] = os.path.dirname(path)
        namespace = {"__name__": "__main__", "__file__": path, "__builtins__": __builtins__}
        self.run(code, namespace)


def report_exception(exc):
    tb = exc.__traceback__
    while tb is not None and os.path.abspath(tb.tb_frame.f_code.co_filename) in (
            DEBUGGER_FILE, os.path.abspath(bdb.__file__)):
        tb = tb.tb_next
    sys.stderr.write("".join(traceback.format_exception(type(exc), exc, tb)))
    sys.stderr.flush()
    line = 0
    last = tb
    while last is not None:
        line = last.tb_lineno
        last = last.tb_next
    send("exception", {"type": type(exc).__name__, "message": str(exc), "line": line})


def main():
    if len(sys.argv) < 2:
        send("error", {"kind": "usage", "text": "nvr_simple_debugger.py SCRIPT [ARGS...]"})
        return 2
    script = os.path.abspath(sys.argv[1])
    debugger = Debugger(script)
    reader = threading.Thread(target=debugger.read_commands, daemon=True)
    reader.start()
    debugger.started.wait()
    # The script never reads the command channel.
    sys.stdin = io.StringIO("")
    code = 0
    if debugger.quit_requested:
        send("terminated", {"exitCode": code})
        return code
    try:
        debugger.run_script(sys.argv[2:])
    except SystemExit as exc:
        code = exc.code if isinstance(exc.code, int) else (0 if exc.code is None else 1)
    except BaseException as exc:
        report_exception(exc)
        code = 1
    finally:
        sys.settrace(None)
    send("terminated", {"exitCode": code})
    return code


if __name__ == "__main__":
    status = main()
    sys.stdout.flush()
    sys.stderr.flush()
    # The command reader may sit in a blocking read: leave without finalising.
    os._exit(status)
