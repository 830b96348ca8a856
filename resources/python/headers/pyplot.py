import matplotlib.pyplot as plt
from mpl_toolkits.mplot3d import Axes3D
