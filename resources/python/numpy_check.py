import numpy as np
print('NUMPY_OK')
