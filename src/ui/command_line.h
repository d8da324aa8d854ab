#pragma once

#include <QByteArrayList>
#include <QStringList>

// The files and folders the window's command line names (what a file manager's "Open With"
// gives): paths or file:// URLs, by their bytes, made absolute; options are left out, and
// after "--" every argument is a path.
QStringList commandLinePaths(const QByteArrayList& arguments);
