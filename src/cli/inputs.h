#pragma once

#include "cli/request.h"
#include "model/items.h"
#include "model/outcome.h"

#include <QList>
#include <QSet>

// The files a request names: the images to convert, and a failed row for each path given
// that is not there or cannot be listed.
struct Inputs {
    QList<Item> items;
    QList<Outcome> missing;
    int rejected = 0;     // files whose extension is not accepted
    int ownResults = 0;   // results of the given images left out
    // Of those, the files told by name alone (a disk without marks): "Replace" spares them.
    QSet<QString> protectedSources;
    // A run over one folder converts while the folder is listed (see FolderFeed): `items` stays
    // empty and this names the folder.
    QString listedWhileConverting;
};

// An error text when the request's paths cannot be taken (--root, --files-from outside it).
QString gatherInputs(const Request& r, Inputs& into);
