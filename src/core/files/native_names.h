#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// File names that are not valid UTF-8 (Latin-1 names from old archives and shares) cannot be
// held in a QString as they are, and Qt's own directory listing leaves them out. Such a path
// is carried with every byte that is not part of valid UTF-8 as one character from U+DC80 to
// U+DCFF (the bytes 0x80 to 0xFF), so nativePath() gives back the exact bytes. Qt's file
// classes cannot open such a path; the engine reads it through a link of a valid name.

// The path for a file name's raw bytes: valid UTF-8 decoded, every other byte escaped.
QString decodeNativeName(const QByteArray& bytes);

// The raw bytes of a path (the escapes turned back into their bytes).
QByteArray nativePath(const QString& path);

// Whether a path carries escaped bytes.
bool hasEscapedBytes(const QString& path);

// Whether a path can be given to the tools as it is. ImageMagick reads "%d" and "%%" in a name
// as a format, "[…]" as a frame or size, "*" and "?" (and "{…}") as a pattern; a name that is
// not valid UTF-8 cannot be written as text at all. Other paths go through a link of a plain
// name (see the worker).
bool toolSafePath(const QString& path);

// A name for a temporary file of ours made from `name`: what toolSafePath refuses, and control
// characters, become "_".
QString plainName(const QString& name);

// The path as a person reads it: every escaped byte shown as U+FFFD.
QString displayPath(const QString& path);

// The absolute, clean form of a path, relative ones taken from the current folder, without
// losing a byte: unlike QFileInfo, which turns an escaped byte of a relative path into U+FFFD
// (and so could name another file).
QString absoluteNativePath(const QString& path);

// The folder that holds an absolute, clean path ("/" for a name at the root).
QString parentFolder(const QString& absolutePath);
