#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The external tools, by what they are. Decisions about a tool compare these, not paths.
enum class Tool { Cjxl, Djxl, Jxlinfo, Cjpegli, ImageMagick, Avifenc, Avifdec, Oxipng, Ssimulacra2, ExifTool };

// Where each external tool lives.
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
    // The same scorer kept running for all of an image's tries (kestrova-score, built with it):
    // empty when there is none beside SSIMULACRA2_PATH, and each try runs the scorer anew.
    QString SCORE_SESSION_PATH;
    QString EXIFTOOL_PATH;
    QString EXIFTOOL_FOLDER_PATH;
    QString EXIFTOOL_BIN_NAME;
    // ImageMagick 6 in place of 7: IMAGE_MAGICK_PATH is its `convert`, and `identify` is a
    // program of its own (IMAGE_MAGICK_IDENTIFY_PATH) instead of `magick identify`.
    QString IMAGE_MAGICK_IDENTIFY_PATH;
    // avifenc without -q (before 1.0): the quality is passed as the equal quantizer bounds.
    bool AVIFENC_QUANTIZERS = false;
    // Tools that cannot be used, by their path here: why, for the user ("AVIF needs avifenc,
    // which was not found. Install the package libavif-bin."). A tool not found has its bare
    // name as its path, so that every entry stays a distinct identity.
    QHash<QString, QString> DISABLED;

    // The tools of a program folder: bin/win or bin/linux below it.
    static ToolRegistry forProgramFolder(const QString& programFolder, const QString& osName);
    // The tools of a given tools folder (tests, or a user's own tools folder).
    static ToolRegistry forToolsFolder(const QString& toolsFolder, const QString& osName);
    // A tool's name as messages and the memory table know it: "cjxl" for .../cjxl.exe too.
    static QString nameOf(const QString& program);
    // The tools found on the search path, then in the installed lib/kestrova (a distribution
    // package's own builds of what the release lacks); or in `folder` when one is given (each
    // tool directly in it; ExifTool also as exiftool/exiftool). A tool not found has an empty path.
    static ToolRegistry forSystem(const QString& folder = {});
    // The running program's tools: the bundled ones, or with KESTROVA_TOOLS=system (or a build
    // made with that default) the system's, from KESTROVA_TOOLS_DIR when it is set.
    static const ToolRegistry& program();
    // Whether the running program uses the system's tools.
    static bool usesSystemTools();
    // KESTROVA_TOOLS when it is set to neither "bundled" nor "system" (the programs refuse to
    // start with it); empty otherwise.
    static QString unknownToolsChoice();

    // Replaces the running program's tools (once, at start, after the check of the system's tools).
    static void setProgram(const ToolRegistry& registry);

    // The path of a tool, and the tool at a path (none for a path that is no tool of this
    // registry).
    const QString& path(Tool tool) const;
    std::optional<Tool> toolAt(const QString& path) const;
    bool usable(Tool tool) const { return usable(path(tool)); }

    bool canRunExiftool() const { return !EXIFTOOL_FOLDER_PATH.isEmpty() && usable(EXIFTOOL_PATH); }
    bool usable(const QString& path) const { return !path.isEmpty() && !DISABLED.contains(path); }
    // The command that prints facts of an image: `magick identify`, or ImageMagick 6's `identify`.
    QStringList identifyCommand() const
    {
        return IMAGE_MAGICK_IDENTIFY_PATH.isEmpty() ? QStringList{IMAGE_MAGICK_PATH, QStringLiteral("identify")}
                                                    : QStringList{IMAGE_MAGICK_IDENTIFY_PATH};
    }
};
