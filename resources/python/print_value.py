# print of the command window: shows one value the program encoded as a
# Python literal (the placeholder below is replaced by that literal).
# A failure goes to stderr as Python words it; the program frames it in the
# chosen language.

import sys

try:
    print(__NVR_VALUE__)
except Exception as e:
    sys.stderr.write(f"{type(e).__name__}: {e}\n")
    sys.exit(1)
