# Sent once when the shared interpreter starts in the background: the heavy
# imports happen before the first real call needs them.
import numpy  # noqa: F401


def handle(data, ns):
    return 'ready'
