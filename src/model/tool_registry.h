#pragma once

#include <QString>

// Where each external tool lives. An entry is also the tool's identity inside the engine:
// callers pass entries around and tool-specific decisions compare against them.
struct ToolRegistry {
    QString OS_NAME;
    QString BASE_PATH;
    QString CJXL_PATH;
    QString DJXL_PATH;
    QString JXLINFO_PATH;
    QString CJPEGLI_PATH;
    QString IMAGE_MAGICK_PATH;
    QString AVIFENC_PATH;
    QString AVIFDEC_PATH;
    QString OXIPNG_PATH;
    QString SSIMULACRA2_PATH;  // the scorer of Target Score
    QString EXIFTOOL_PATH;
    QString EXIFTOOL_FOLDER_PATH;
    QString EXIFTOOL_BIN_NAME;

    // The tools of a program folder: bin/win or bin/linux below it.
    static ToolRegistry forProgramFolder(const QString& programFolder, const QString& osName);
    // The tools of a given tools folder (tests, or a user's own tools folder).
    static ToolRegistry forToolsFolder(const QString& toolsFolder, const QString& osName);
    // The tools found on the search path, or in `folder` when one is given (each tool directly
    // in it; ExifTool also as exiftool/exiftool). A tool not found has an empty path.
    static ToolRegistry forSystem(const QString& folder = {});
    // The running program's tools: the bundled ones, or with KESTROVA_TOOLS=system (or a build
    // made with that default) the system's, from KESTROVA_TOOLS_DIR when it is set.
    static const ToolRegistry& program();
    // Whether the running program uses the system's tools.
    static bool usesSystemTools();
    // KESTROVA_TOOLS when it is set to neither "bundled" nor "system" (the programs refuse to
    // start with it); empty otherwise.
    static QString unknownToolsChoice();

    bool canRunExiftool() const { return !EXIFTOOL_FOLDER_PATH.isEmpty(); }
};
