#pragma once

#include "core/files/siblings.h"
#include "model/items.h"
#include "model/records.h"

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
// Items for the paths of a list (--files-from): every file, and every file of a listed
// folder, anchors at `root`, so that a kept folder structure is the one under `root`.
// Paths outside `root` are left out and listed in `outside`.
QList<Item> collectListed(const QStringList& paths, const QString& root, int* rejected, QStringList* outside);

// Reads a JSON object file over `into`: a record (any subset of its keys) or one of the
// window's state files. An error text names the problem.
QString loadParams(const QString& file, ConversionParams& into, int* threads = nullptr, bool* fromState = nullptr);
QString loadSettings(const QString& file, AppSettings& into);

// Paths listed in a file (or standard input for "-"), one per line or NUL-separated.
QStringList readPathList(const QString& file, bool nulSeparated, QString* error);

// A stable 64-bit hash of a path (FNV-1a over its UTF-8 bytes, then mixed), the same on every machine.
quint64 stableHash(const QString& path);
// Whether a path is in shard K of N; the items of shard K of N.
bool inShard(const QString& path, int k, int n);
QList<Item> inShard(const QList<Item>& items, int k, int n);

// Where an item's result would go (before any collision renaming).
// The result's name before any name is taken (with `siblings`, the slot of a same-stem sibling).
QString plannedOutput(const Item& item, const ConversionParams& params, SiblingIndex* siblings = nullptr);
