#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Every result carries the source it was made from: an extended attribute on the file
// ("user.kestrova.source", the source's canonical path as bytes), set on the temporary file
// before it takes its final name. The mark survives the program, so any later run, shard or
// watch, in this process or another, can tell a result of this program from an image of
// the user's and whose result it is. File systems without extended attributes (some network
// shares) keep no mark; the naming rules (see siblings.h) keep results apart there.
namespace result_mark {

// The bytes a mark holds for `source`: its canonical path (links resolved), or its absolute
// path when it cannot be resolved.
QByteArray sourceKey(const QString& source);

// What a mark holds: the source's key, and what the source was and which settings made the
// result ("size:mtime-ns:settings"), so that a run can tell this very conversion done.
struct Mark {
    QByteArray source;
    QByteArray made;
    bool operator==(const Mark&) const = default;
};

// Marks `file`; false when the file system keeps no mark (or the file cannot take one).
bool set(const QString& file, const Mark& mark);

// The mark a file carries; nothing when it carries none.
std::optional<Mark> read(const QString& file);

// The same for many files that come folder by folder (a listing): the folder is kept open
// and each file read in it, where the system can (else as read() does). One per thread.
class FolderReader {
public:
    FolderReader() = default;
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;
    ~FolderReader();
    std::optional<Mark> read(const QString& file);

private:
    int m_dir = -1;
    QByteArray m_dirPath;
};

// Whether the file system of `folder` keeps marks (extended attributes). Camera cards and USB
// sticks (exFAT, FAT) and many shares keep none; there a file's name is all a run can go by.
bool folderKeepsMarks(const QString& folder);

// Whether `file` is a result of this program (it carries a mark).
inline bool isResult(const QString& file) { return read(file).has_value(); }

}  // namespace result_mark
