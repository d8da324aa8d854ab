#!/usr/bin/python3
"""A folder mounted again with names compared without case, as on the usual Windows and macOS
disks: "IMG_1.jxl" and "img_1.JXL" are one file. Unlike an exFAT card it keeps extended
attributes and has hard links. For the tests only: casefold_fs.py BACKING MOUNTPOINT [--plain]
(runs in the foreground until unmounted). With --plain, names keep their case: a view of a
folder as a host sees a share, its locks its own (no lock calls reach another mount)."""
import errno
import os
import sys

from fusepy import FUSE, FuseOSError, Operations


class CaseFolding(Operations):
    def __init__(self, root, fold=True):
        self.root = root
        self.fold = fold

    def _real(self, path):
        """The backing path: each part of `path` as an entry that exists in any case, or as
        given for one that does not."""
        real = self.root
        if not self.fold:
            return os.path.join(real, path.lstrip('/'))
        for part in [p for p in path.split('/') if p]:
            try:
                names = os.listdir(real)
            except OSError:
                names = []
            match = next((n for n in names if n.casefold() == part.casefold()), part)
            real = os.path.join(real, match)
        return real

    def _raise(self, call, *args, **kwargs):
        try:
            return call(*args, **kwargs)
        except OSError as e:
            raise FuseOSError(e.errno)

    def access(self, path, mode):
        if not os.access(self._real(path), mode):
            raise FuseOSError(errno.EACCES)

    def getattr(self, path, fh=None):
        st = self._raise(os.lstat, self._real(path))
        return {k: getattr(st, k) for k in ('st_atime', 'st_ctime', 'st_gid', 'st_mode', 'st_mtime', 'st_nlink',
                                            'st_size', 'st_uid', 'st_ino')}

    def readdir(self, path, fh):
        return ['.', '..'] + self._raise(os.listdir, self._real(path))

    def statfs(self, path):
        st = os.statvfs(self._real(path))
        return {k: getattr(st, k) for k in ('f_bavail', 'f_bfree', 'f_blocks', 'f_bsize', 'f_favail', 'f_ffree',
                                            'f_files', 'f_flag', 'f_frsize', 'f_namemax')}

    def chmod(self, path, mode):
        return self._raise(os.chmod, self._real(path), mode)

    def chown(self, path, uid, gid):
        return self._raise(os.chown, self._real(path), uid, gid)

    def utimens(self, path, times=None):
        return self._raise(os.utime, self._real(path), times)

    def mkdir(self, path, mode):
        return self._raise(os.mkdir, self._real(path), mode)

    def rmdir(self, path):
        return self._raise(os.rmdir, self._real(path))

    def unlink(self, path):
        return self._raise(os.unlink, self._real(path))

    def symlink(self, name, target):
        return self._raise(os.symlink, target, self._real(name))

    def readlink(self, path):
        return self._raise(os.readlink, self._real(path))

    def rename(self, old, new):
        return self._raise(os.rename, self._real(old), self._real(new))

    def link(self, target, source):
        # A name taken in any case is taken.
        return self._raise(os.link, self._real(source), self._real(target))

    def open(self, path, flags):
        return self._raise(os.open, self._real(path), flags)

    def create(self, path, mode, fi=None):
        return self._raise(os.open, self._real(path), os.O_WRONLY | os.O_CREAT | os.O_EXCL, mode)

    def read(self, path, length, offset, fh):
        os.lseek(fh, offset, os.SEEK_SET)
        return os.read(fh, length)

    def write(self, path, buf, offset, fh):
        os.lseek(fh, offset, os.SEEK_SET)
        return os.write(fh, buf)

    def truncate(self, path, length, fh=None):
        with open(self._real(path), 'r+b') as f:
            f.truncate(length)

    def flush(self, path, fh):
        return self._raise(os.fsync, fh)

    def release(self, path, fh):
        return os.close(fh)

    def fsync(self, path, fdatasync, fh):
        return self.flush(path, fh)

    def getxattr(self, path, name, position=0):
        try:
            return os.getxattr(self._real(path), name, follow_symlinks=False)
        except OSError as e:
            raise FuseOSError(errno.ENODATA if e.errno == errno.ENODATA else e.errno)

    def setxattr(self, path, name, value, options, position=0):
        return self._raise(os.setxattr, self._real(path), name, value, options, follow_symlinks=False)

    def listxattr(self, path):
        return self._raise(os.listxattr, self._real(path), follow_symlinks=False)

    def removexattr(self, path, name):
        return self._raise(os.removexattr, self._real(path), name, follow_symlinks=False)


if __name__ == '__main__':
    FUSE(CaseFolding(sys.argv[1], fold='--plain' not in sys.argv[3:]), sys.argv[2], foreground=True, nothreads=True,
         allow_other=False,
         default_permissions=True, use_ino=True)
