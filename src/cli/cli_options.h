#pragma once

#include "data/items.h"
#include "data/records.h"

#include <QString>
#include <QStringList>

// What the command line asks for, parsed and checked.
struct CliOptions {
    ConversionParams params;
    AppSettings settings;
    int threads = 1;
    QString toolsDir;
    QString reportPath;
    QStringList paths;
};

// Items for the given files and folders. Folders are scanned recursively (links to folders
// are not followed); one folder given alone anchors at itself, several paths anchor folders
// at their parents, and files anchor at their own folder. `rejected` counts files whose
// extension is not accepted.
QList<Item> collectItems(const QStringList& paths, int* rejected);

// Reads a JSON object file over `into`; an error text names the problem.
QString loadParams(const QString& file, ConversionParams& into);
QString loadSettings(const QString& file, AppSettings& into);
