/*
 * Turns the location of the executable into the paths the program uses. The folder search
 * recognises the resources by the logo file, and the folder it returns is the base of the licence,
 * icon, font and sound paths. The config folder doesn't depend on it: it comes from the
 * environment or the home folder.
 */
#include "model/constants.h"

#include "model/build_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QFileInfo>
#include <QSysInfo>

QString currentOsName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QSysInfo::kernelType();
#endif
}

namespace {
// The SVG is the marker on Windows too, although the PNG is the icon used there: without
// icons/logo.svg the folder isn't recognised.
bool holdsResources(const QDir& dir)
{
    return QFileInfo(dir.filePath(QStringLiteral("icons/logo.svg"))).isFile();
}
}  // namespace

QString findProgramFolder(const QString& executableDir)
{
    QDir dir(executableDir);
    // Level 0 is the executable's own folder. From /usr/bin with an installed prefix, level 0
    // finds nothing and level 1 finds /usr/share/kestrova.
    for (int level = 0; level <= 4; ++level) {
        if (holdsResources(dir))
            return dir.absolutePath();
        const QDir installed(dir.filePath(QStringLiteral("share/kestrova")));
        if (holdsResources(installed))
            return installed.absolutePath();
        if (!dir.cdUp())
            break;
    }
    return QDir(executableDir).absolutePath();
}

Constants Constants::make(const QString& programFolder, const QString& osName, const QString& homeDir)
{
    const QDir top(programFolder);
    Constants c;
    c.VERSION_FILE_URL = QString::fromLatin1(build_settings::VERSION_FILE_URL);
    c.PROGRAM_FOLDER = programFolder;
    c.LICENSE_PATH = top.filePath(QStringLiteral("LICENSE.txt"));
    c.LICENSE_3RD_PARTY_PATH = top.filePath(QStringLiteral("LICENSE_3RD_PARTY.txt"));
    // Windows's Qt has no SVG module: the same logo, rendered (icons/logo.png).
    c.ICON_SVG = top.filePath(osName == QLatin1String("Windows") ? QStringLiteral("icons/logo.png")
                                                                 : QStringLiteral("icons/logo.svg"));
    c.FONTS_DIR = top.filePath(QStringLiteral("fonts"));
    c.FINISHED_SOUND_PATH = top.filePath(QStringLiteral("sounds/finished.wav"));
    if (osName == QLatin1String("Windows")) {
        // %LOCALAPPDATA% where it is set to an absolute path (a profile redirected to another
        // drive or a share), else its usual place in the profile.
        const QString local = qEnvironmentVariable("LOCALAPPDATA");
        static const QRegularExpression absolute(QStringLiteral("^([A-Za-z]:[\\\\/]|[\\\\/]{2}[^\\\\/])"));
        QString p = QDir::cleanPath(absolute.match(local).hasMatch() ? local + QStringLiteral("/kestrova")
                                                                     : homeDir + QStringLiteral("/AppData/Local/kestrova"));
        // Backslashes come last, since cleanPath works with forward ones: D:/Data gives
        // D:\Data\kestrova.
        c.CONFIG_LOCATION = p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    } else if (osName == QLatin1String("Linux")) {
        // XDG_CONFIG_HOME when it is set to an absolute path (relative ones are to be ignored).
        const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
        c.CONFIG_LOCATION = !xdg.isEmpty() && QDir::isAbsolutePath(xdg)
                                ? QDir::cleanPath(xdg + QStringLiteral("/kestrova"))
                                : QDir::cleanPath(homeDir + QStringLiteral("/.config/kestrova"));
    }
    // For any other osName, CONFIG_LOCATION is still empty here.
    return c;
}

const Constants& Constants::get()
{
    // Initialised once, even with concurrent first calls; later changes to the environment have no
    // effect.
    static const Constants constants = make(findProgramFolder(QCoreApplication::applicationDirPath()),
                                            currentOsName(), QDir::homePath());
    return constants;
}
