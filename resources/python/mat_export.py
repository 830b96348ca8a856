# MAT export of the workspace. The program replaces the two placeholders with
# data only: the variable entries (names and values encoded as Python
# literals) and the target path as a string literal.
try:
    import scipy.io
    import numpy as np
    user_vars = {}
__NVR_ENTRIES__
    _nvr_mat_path = __NVR_PATH__
    scipy.io.savemat(_nvr_mat_path, user_vars)
    print('✅ Exported %d variables to %s' % (len(user_vars), _nvr_mat_path))
except ImportError:
    print('❌ Error: scipy not available. Install it with: pip install scipy')
except Exception as e:
    print('❌ Error exporting to MAT format: %s' % e)
