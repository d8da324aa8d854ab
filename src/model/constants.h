#pragma once

#include "kestrova_version.h"

#include <QString>

inline constexpr const char* VERSION = KESTROVA_VERSION;

// The operating system as the registry and the constants know it: "Windows", "Linux" or
// the running system's own name for anything else.
QString currentOsName();

// Finds the program folder from the folder of the executable: the first of that folder and
// its parents (up to four levels) that holds the resource folders, either directly (a
// development tree, or a portable install) or under share/kestrova (an installed prefix).
// Falls back to the executable's folder.
QString findProgramFolder(const QString& executableDir);

// The program's paths. Computed once for the running program; `make` builds them for any
// folder and system so every row can be checked anywhere.
struct Constants {
    QString VERSION_FILE_URL;
    QString PROGRAM_FOLDER;
    QString LICENSE_PATH;
    QString LICENSE_3RD_PARTY_PATH;
    QString ICON_SVG;
    QString FONTS_DIR;
    QString FINISHED_SOUND_PATH;
    QString CONFIG_LOCATION;

    static Constants make(const QString& programFolder, const QString& osName, const QString& homeDir);

    // The running program's constants (needs the application object for the first call).
    static const Constants& get();
};
