import numpy as np
from numpy.linalg import inv, det, eig, svd, qr, norm, cond
from numpy import eye, zeros, ones, diag, tril, triu, reshape, trace
from numpy.random import rand, randn
try:
    from scipy.linalg import lu, chol, pinv
except:
    pass
