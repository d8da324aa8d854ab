#pragma once

#include <QByteArray>
#include <QString>

// What the window remembers between runs besides the tabs' settings: its geometry and the
// last folder of each file dialog. Kept in Window.json beside the tabs' state files (which
// stay as they are). Read once, written at each change; a missing or unreadable file means
// nothing remembered.
namespace window_memory {

// The folder a dialog should open in (the last one used there), or an empty text.
QString folder(const QString& dialog);
// Remembers the folder of `path` (a file or a folder) for `dialog`.
void remember(const QString& dialog, const QString& path);

QByteArray geometry();
void setGeometry(const QByteArray& geometry);

// Tests point the memory at another folder (and forget what was read).
void setConfigDir(const QString& dir);

}  // namespace window_memory
