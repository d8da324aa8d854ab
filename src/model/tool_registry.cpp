/*
 * Works out where the external image tools live and holds the one registry the running program
 * uses. Bundled layouts are turned into paths by joining names to a folder, with only the score
 * session program checked on disk, while forSystem() searches for each program and leaves a
 * missing one with an empty path. The first use of programRegistry() picks between the two from
 * the environment and keeps the result, which setProgram() can overwrite in place. path() and
 * toolAt() translate between a Tool and its path within one registry.
 */
#include "model/tool_registry.h"

#include "model/constants.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef KESTROVA_TOOLS_DEFAULT
#define KESTROVA_TOOLS_DEFAULT "bundled"
#endif

// For an OS name other than these two, base stays empty, which does no harm because
// forToolsFolder() then ignores the folder.
ToolRegistry ToolRegistry::forProgramFolder(const QString& programFolder, const QString& osName)
{
    const QDir top(programFolder);
    QString base;
    if (osName == QLatin1String("Windows"))
        base = top.filePath(QStringLiteral("bin/win"));
    else if (osName == QLatin1String("Linux")) {
        base = top.filePath(QStringLiteral("bin/linux"));
        // An installed prefix keeps the resources in share/kestrova and the tools, which are
        // programs of one architecture, in lib/kestrova.
        const QString installed = QDir::cleanPath(top.filePath(QStringLiteral("../../lib/kestrova")));
        // The installed folder is taken only when bin/linux is absent: /usr/share/kestrova leads
        // to /usr/lib/kestrova. If neither exists, base still names bin/linux.
        if (!QFileInfo(base).isDir() && QFileInfo(installed).isDir())
            base = installed;
    }
    return forToolsFolder(base, osName);
}

ToolRegistry ToolRegistry::forToolsFolder(const QString& toolsFolder, const QString& osName)
{
    ToolRegistry r;
    r.OS_NAME = osName;
    const bool windows = osName == QLatin1String("Windows");
    const bool linux = osName == QLatin1String("Linux");
    if (!windows && !linux) {
        // Elsewhere the bare names are looked up on the search path and ExifTool is not run.
        r.CJXL_PATH = QStringLiteral("cjxl");
        r.DJXL_PATH = QStringLiteral("djxl");
        r.JXLINFO_PATH = QStringLiteral("jxlinfo");
        r.CJPEGLI_PATH = QStringLiteral("cjpegli");
        r.IMAGE_MAGICK_PATH = QStringLiteral("magick");
        r.AVIFENC_PATH = QStringLiteral("avifenc");
        r.AVIFDEC_PATH = QStringLiteral("avifdec");
        r.OXIPNG_PATH = QStringLiteral("oxipng");
        r.SSIMULACRA2_PATH = QStringLiteral("ssimulacra2");
        // EXIFTOOL_FOLDER_PATH stays empty here, and that is what makes canRunExiftool() false
        // although this path is set.
        r.EXIFTOOL_PATH = QStringLiteral("exiftool");
        r.EXIFTOOL_BIN_NAME = QStringLiteral("exiftool");
        return r;
    }
    const QDir base(toolsFolder);
    r.BASE_PATH = QDir::cleanPath(toolsFolder);
    const QString exe = windows ? QStringLiteral(".exe") : QString();
    auto tool = [&](const char* name) { return base.filePath(QLatin1String(name) + exe); };
    r.CJXL_PATH = tool("cjxl");
    r.DJXL_PATH = tool("djxl");
    r.JXLINFO_PATH = tool("jxlinfo");
    r.CJPEGLI_PATH = tool("cjpegli");
    r.IMAGE_MAGICK_PATH = tool("magick");
    r.AVIFENC_PATH = tool("avifenc");
    r.AVIFDEC_PATH = tool("avifdec");
    r.OXIPNG_PATH = tool("oxipng");
    r.SSIMULACRA2_PATH = tool("ssimulacra2");
    // An empty SCORE_SESSION_PATH means there is no session program, so this path is set only
    // after a check.
    if (QFileInfo(tool("kestrova-score")).isExecutable())
        r.SCORE_SESSION_PATH = tool("kestrova-score");
    if (windows) {
        r.EXIFTOOL_PATH = tool("exiftool");
        r.EXIFTOOL_FOLDER_PATH = r.BASE_PATH;
        r.EXIFTOOL_BIN_NAME = QStringLiteral("exiftool.exe");
    } else {
        // On Linux ExifTool has a subfolder of its own; on Windows it sits directly beside the
        // other tools.
        r.EXIFTOOL_PATH = base.filePath(QStringLiteral("exiftool/exiftool"));
        r.EXIFTOOL_FOLDER_PATH = base.filePath(QStringLiteral("exiftool"));
        r.EXIFTOOL_BIN_NAME = QStringLiteral("exiftool");
    }
    return r;
}

QString ToolRegistry::nameOf(const QString& program)
{
    QString name = QFileInfo(program).fileName();
    // Only this suffix is cut, in any letter case, and the rest keeps its case: CJXL.EXE gives
    // CJXL.
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

ToolRegistry ToolRegistry::forSystem(const QString& folder)
{
    ToolRegistry r;
    r.OS_NAME = currentOsName();
    // Made absolute now, so that a later change of the working directory does not move the tools.
    r.BASE_PATH = folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // A distribution package installs in lib/kestrova only the tools its release lacks
    // (cjpegli, the scorer): searched after PATH.
    const QString own = QDir::cleanPath(QDir(Constants::get().PROGRAM_FOLDER).filePath(QStringLiteral("../../lib/kestrova")));
    // With a folder given, neither PATH nor lib/kestrova is consulted, so a tool missing from it
    // stays empty instead of coming from elsewhere.
    auto find = [&](const char* name) {
        const QString n = QString::fromLatin1(name);
        if (!folder.isEmpty())
            return QStandardPaths::findExecutable(n, {r.BASE_PATH});
        const QString onPath = QStandardPaths::findExecutable(n);
        return onPath.isEmpty() && QFileInfo(own).isDir() ? QStandardPaths::findExecutable(n, {own}) : onPath;
    };
    r.CJXL_PATH = find("cjxl");
    r.DJXL_PATH = find("djxl");
    r.JXLINFO_PATH = find("jxlinfo");
    r.CJPEGLI_PATH = find("cjpegli");
    r.IMAGE_MAGICK_PATH = find("magick");
    if (r.IMAGE_MAGICK_PATH.isEmpty()) {
        // ImageMagick 6 (Debian 12, Ubuntu 24.04): the same argument order through `convert`.
        const QString convert = find("convert"), identify = find("identify");
        // Both are needed: with convert alone, identifyCommand() would build "convert identify".
        // If either is missing, ImageMagick counts as not found.
        if (!convert.isEmpty() && !identify.isEmpty()) {
            r.IMAGE_MAGICK_PATH = convert;
            r.IMAGE_MAGICK_IDENTIFY_PATH = identify;
        }
    }
    r.AVIFENC_PATH = find("avifenc");
    r.AVIFDEC_PATH = find("avifdec");
    r.OXIPNG_PATH = find("oxipng");
    r.SSIMULACRA2_PATH = find("ssimulacra2");
    // Only beside the scorer it was built with: its scores are that scorer's.
    const QString session = find("kestrova-score");
    // The folders are compared as path text, without resolving symbolic links. A scorer in
    // /usr/bin and a session in /usr/lib/kestrova do not pair, and the session path stays empty.
    if (!session.isEmpty() && !r.SSIMULACRA2_PATH.isEmpty()
        && QFileInfo(session).absolutePath() == QFileInfo(r.SSIMULACRA2_PATH).absolutePath())
        r.SCORE_SESSION_PATH = session;
    r.EXIFTOOL_PATH = find("exiftool");
    if (r.EXIFTOOL_PATH.isEmpty() && !folder.isEmpty())
        r.EXIFTOOL_PATH = QStandardPaths::findExecutable(QStringLiteral("exiftool"), {r.BASE_PATH + QStringLiteral("/exiftool")});
    if (!r.EXIFTOOL_PATH.isEmpty()) {
        // ExifTool is started by its name inside its own folder.
        const QFileInfo exiftool(r.EXIFTOOL_PATH);
        r.EXIFTOOL_FOLDER_PATH = exiftool.absolutePath();
        r.EXIFTOOL_BIN_NAME = exiftool.fileName();
    }
    return r;
}

QString ToolRegistry::unknownToolsChoice()
{
    // Read without the build's default, so only a value the user set is reported. Case matters:
    // "System" is returned as unknown.
    const QString chosen = qEnvironmentVariable("KESTROVA_TOOLS");
    return chosen.isEmpty() || chosen == QLatin1String("bundled") || chosen == QLatin1String("system") ? QString()
                                                                                                      : chosen;
}

bool ToolRegistry::usesSystemTools()
{
    // The build's default applies only while the variable is unset.
    const QString chosen = qEnvironmentVariable("KESTROVA_TOOLS", QStringLiteral(KESTROVA_TOOLS_DEFAULT));
    return chosen == QLatin1String("system");
}

namespace {
ToolRegistry& programRegistry()
{
    // Built once, on first use; later changes to the environment have no effect. An unset
    // KESTROVA_TOOLS_DIR gives an empty folder, which means a search of PATH.
    static ToolRegistry registry = ToolRegistry::usesSystemTools()
                                       ? ToolRegistry::forSystem(qEnvironmentVariable("KESTROVA_TOOLS_DIR"))
                                       : ToolRegistry::forProgramFolder(Constants::get().PROGRAM_FOLDER, currentOsName());
    return registry;
}
}  // namespace

const ToolRegistry& ToolRegistry::program()
{
    return programRegistry();
}

void ToolRegistry::setProgram(const ToolRegistry& registry)
{
    // References handed out by program() stay valid but show the new contents. Nothing locks this
    // assignment, so it must not overlap with reads on other threads.
    programRegistry() = registry;
}

const QString& ToolRegistry::path(Tool tool) const
{
    switch (tool) {
    case Tool::Cjxl:
        return CJXL_PATH;
    case Tool::Djxl:
        return DJXL_PATH;
    case Tool::Jxlinfo:
        return JXLINFO_PATH;
    case Tool::Cjpegli:
        return CJPEGLI_PATH;
    case Tool::ImageMagick:
        return IMAGE_MAGICK_PATH;
    case Tool::Avifenc:
        return AVIFENC_PATH;
    case Tool::Avifdec:
        return AVIFDEC_PATH;
    case Tool::Oxipng:
        return OXIPNG_PATH;
    case Tool::Ssimulacra2:
        return SSIMULACRA2_PATH;
    case Tool::ExifTool:
        return EXIFTOOL_PATH;
    }
    // Reached only for a value outside the enum; a returned reference needs some existing string
    // to refer to.
    return CJXL_PATH;
}

std::optional<Tool> ToolRegistry::toolAt(const QString& p) const
{
    // Tools that were not found may have empty paths, so an empty argument would otherwise match
    // the first of them.
    if (p.isEmpty())
        return std::nullopt;
    // Paths must match exactly, and the earliest in this list wins if two tools share one. A new
    // Tool has to be added here as well as in path().
    for (Tool t : {Tool::Cjxl, Tool::Djxl, Tool::Jxlinfo, Tool::Cjpegli, Tool::ImageMagick, Tool::Avifenc, Tool::Avifdec,
                   Tool::Oxipng, Tool::Ssimulacra2, Tool::ExifTool})
        if (path(t) == p)
            return t;
    return std::nullopt;
}
