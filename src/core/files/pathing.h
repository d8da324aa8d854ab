#pragma once

#include "model/options.h"

#include <QSet>
#include <QString>

#include <optional>

// A name is taken when a regular file has it on disk, or when `reserved` (the batch's
// temporary names, guarded by the batch mutex) holds it. Creates nothing on disk.
QString getUniqueFilePath(const QString& output_dir, const QString& file_name, const QString& file_ext,
                          bool add_rnd = false, const QSet<QString>* reserved = nullptr);

// The k-th name of the Rename rule for `stem` and `tail` (".jxl"): k = 0 the plain name,
// then "photo (1).jxl", "photo (2).jxl", … (a stem ending in "(n)" counts on from n).
QString candidateName(const QString& stem, const QString& tail, qint64 k);

// candidateName, with the stem shortened (between whole characters) where the name would be
// longer than a file name may be: a source of a 255-byte name still gets a result.
QString fittingName(const QString& stem, const QString& tail, qint64 k);
// Whether Windows takes a file of this name (before its first dot, whatever the case and trailing
// spaces) for a device: CON, PRN, AUX, NUL, COM1–COM9, LPT1–LPT9 (with ¹²³ too), CONIN$, CONOUT$.
// A result there gets "_" after its stem ("con_.jxl").
bool isWindowsDeviceName(const QString& name);

// Every temporary file the engine puts next to results starts with this mark, so that a folder
// scan (of this run, a later one, or a watch) never takes another run's work in progress for a
// source. A hidden name on Linux; final names never carry it.
inline constexpr char kTemporaryMark[] = ".kestrova-";

// Temporary names carry their program's host and process: ".kestrova-1a2b3c4d.4711-photo_3f2.jxl".
// A later run can then tell the leftovers of a program that was killed from the work in
// progress of one that still runs. The tag of this host, and "1a2b3c4d.4711-" for this process.
quint32 hostTag();
// The same for the machine named `hostName`.
quint32 hostTagOf(const QString& hostName);
QString ownerPrefix();
inline bool isTemporaryName(QStringView name) { return name.startsWith(QLatin1String(kTemporaryMark)); }

// The extension of a plain target format; none for Smallest Lossless. The two JPEG
// recompression targets have none declared: GenericException "PG0".
std::optional<QString> getExtension(Format format);

// The folder an item's result goes to. Creates nothing.
QString getOutputDir(const QString& item_dir_path, const QString& item_anchor_path, bool custom_dir,
                     const QString& custom_dir_path, bool keep_dir_struct);

// The deepest folder that holds both folders ("/" at least); `a` empty gives `b`.
QString commonFolder(const QString& a, const QString& b);

// Drops repeated separators, "." segments and a trailing separator; keeps ".." segments;
// an empty text becomes ".".
QString normalizePath(const QString& path);
