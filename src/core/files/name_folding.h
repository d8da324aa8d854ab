#pragma once

#include <QString>

// How a folder's file system compares names. Camera cards and USB sticks (exFAT, FAT), and
// the usual Windows and macOS disks, take "IMG_1.jxl" and "img_1.jxl" for one name. Told by
// trying it in the folder itself, never guessed from the file system's type: a case-folding
// layer, a mount option or a share can change it.

// Whether names in `folder` are compared without case. Probed once per folder and process
// (with a file of our own that is removed at once); false when the folder cannot be probed.
// Thread-safe.
bool foldsCase(const QString& folder);

// A key under which two paths of one folder compare equal exactly when the folder takes them
// for one name.
QString nameKey(const QString& path, bool foldCase);
