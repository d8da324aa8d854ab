#pragma once

#include <QString>

// What an error or warning id means to the user: a plain sentence that says what is wrong
// with the file and, where there is something to do, what. The window shows it beside the
// id and the program's message (which stay as they are, for reports and scripts); it is in
// the window's language when a translation is loaded, English otherwise.
QString reasonFor(const QString& id);

// The reason, then the id and the program's message on a line of their own:
// "The encoder wrote no result: …\n[F2] Conversion failed (output not found)." (only the
// second line for an id without a reason).
QString explained(const QString& id, const QString& message);
