#pragma once

#include <QString>

// What an error or warning id means to the user: a plain sentence that says what is wrong
// with the file and, where there is something to do, what. The window shows it beside the
// id and the program's message (which stay as they are, for reports and scripts); it is in
// the window's language when a translation is loaded, English otherwise.
QString reasonFor(const QString& id);
