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

// Copies `from` over `to` (a file at `to`, such as a placeholder, is replaced), with `from`'s
// permissions.
std::error_code copyReplacing(const QString& from, const QString& to);

// Deletes the file `path` for good.
std::error_code deleteFile(const QString& path);

// On Windows another program that has a file open (a viewer, an antivirus scan, a thumbnail
// or sync service) makes moving or deleting it fail. The three calls above and moveNoReplace
// try again for a while (kHeldOpenWaitMs) before they give up; this tells that failure from
// the others. Never true on Linux, where an open file can be moved and deleted.
inline constexpr int kHeldOpenWaitMs = 3000;
bool heldOpenByAnotherProgram(const std::error_code& ec);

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

// What is at a name itself (a link is not followed): whether it is a regular file, its size and
// its modification and change times (on Windows, the creation time for the change time).
// Nothing when the name is free.
struct EntryStatus {
    bool regular = false;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
};
std::optional<EntryStatus> entryStatus(const QString& path);

// Temporary names. A temporary file is created by the program itself, empty and exclusively
// (never through a link, never over an existing file), before a tool writes it; another
// process can then neither take the name nor make a tool write elsewhere through a link.
// The placeholder carries a modification time no tool leaves behind, so a tool that wrote
// nothing can be told from one that wrote an empty file.

// Creates `path` as an empty placeholder. EEXIST when anything, a link included, is there.
std::error_code createPlaceholder(const QString& path);
// True while `path` is a placeholder that nothing has written to or truncated since.
bool isUntouchedPlaceholder(const QString& path);
