#pragma once

#include <QString>

#include <optional>
#include <system_error>

// Moving a finished result to its final name without ever replacing a file by accident, and
// telling whether a file is still the one seen earlier.

// Moves `from` to `to` only if nothing exists at `to`; fails with EEXIST otherwise. Atomic:
// another process that places a file at `to` at the same moment makes exactly one of the two
// moves fail. Never falls back to a copy.
std::error_code moveNoReplace(const QString& from, const QString& to);

// Moves `from` over `to` in one atomic step (a file at `to` is replaced).
std::error_code moveReplace(const QString& from, const QString& to);

// What identifies a file's contents at one moment: the same file with the same size and
// modification time. A file saved over (new inode) or rewritten in place differs.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 mtimeNs = 0;
    bool operator==(const FileIdentity&) const = default;
    // The same file (device and inode), whatever its contents now.
    bool sameFile(const FileIdentity& o) const { return device == o.device && inode == o.inode; }
};

// The identity of the file at `path` (links followed), or nothing when it cannot be read.
std::optional<FileIdentity> fileIdentity(const QString& path);
