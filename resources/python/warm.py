# Sent once when the shared interpreter starts in the background, with the
# modules of the numeric exchanges (which import only numpy, loaded by the
# driver at its start): their first calls find them compiled. scipy, sympy
# and matplotlib load with the first request that uses them, so an early
# call never waits behind them.


def handle(data, ns):
    return 'ready'
