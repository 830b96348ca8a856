# MAT export of the workspace. The program replaces the two placeholders with
# data only: the variable entries (names and values encoded as Python
# literals) and the target path as a string literal. Saved as every other
# file of the program is: into a temporary file beside the target, which
# replaces it only once written whole; a target that is a folder, device,
# pipe or socket is refused, and a failed write leaves the earlier file.
try:
    import os
    import tempfile
    import scipy.io
    import numpy as np
    user_vars = {}
__NVR_ENTRIES__
    _nvr_mat_path = __NVR_PATH__
    if os.path.exists(_nvr_mat_path) and not os.path.isfile(_nvr_mat_path):
        raise OSError('%s is not a regular file' % _nvr_mat_path)
    _nvr_fd, _nvr_tmp = tempfile.mkstemp(prefix='.nvr-save-', dir=os.path.dirname(os.path.abspath(_nvr_mat_path)))
    try:
        with os.fdopen(_nvr_fd, 'wb') as _nvr_file:
            scipy.io.savemat(_nvr_file, user_vars)
            _nvr_file.flush()
            os.fsync(_nvr_file.fileno())
        if os.path.exists(_nvr_mat_path):
            os.chmod(_nvr_tmp, os.stat(_nvr_mat_path).st_mode & 0o7777)
        else:
            _nvr_mask = os.umask(0)
            os.umask(_nvr_mask)
            os.chmod(_nvr_tmp, 0o666 & ~_nvr_mask)
        os.replace(_nvr_tmp, _nvr_mat_path)
    except BaseException:
        try:
            os.unlink(_nvr_tmp)
        except OSError:
            pass
        raise
    print('✅ Exported %d variables to %s' % (len(user_vars), _nvr_mat_path))
except ImportError:
    print('❌ Error: scipy not available. Install it with: pip install scipy')
except Exception as e:
    print('❌ Error exporting to MAT format: %s' % e)
