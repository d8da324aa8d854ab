/*
 * Registers the shipped font files with Qt and builds the named fonts from that family by size and
 * weight. loadFonts() has to run before the fonts are used for display, or Qt puts another family
 * in their place unless the system has this one.
 */
#include "ui/fonts.h"

#include "model/log.h"
#include "model/constants.h"

#include <QDir>
#include <QFontDatabase>

namespace Fonts {
namespace {
const char* const FAMILY = "Ubuntu";
const char* const FILES[] = {"Ubuntu-Bold.ttf",        "Ubuntu-BoldItalic.ttf",   "Ubuntu-Italic.ttf",
                             "Ubuntu-Light.ttf",       "Ubuntu-LightItalic.ttf",  "Ubuntu-Medium.ttf",
                             "Ubuntu-MediumItalic.ttf", "Ubuntu-Regular.ttf"};

QFont make(qreal pointSize, QFont::Weight weight = QFont::Normal)
{
    QFont f(QString::fromLatin1(FAMILY));
    f.setPointSizeF(pointSize);
    f.setWeight(weight);
    return f;
}
}  // namespace

int loadFonts(const QString& fontsDir)
{
    const QDir dir(fontsDir.isEmpty() ? Constants::get().FONTS_DIR : fontsDir);
    int loaded = 0;
    for (const char* file : FILES) {
        // A failed file does not end the loop: with two files missing, the other six are
        // registered and 6 is returned.
        if (QFontDatabase::addApplicationFont(dir.filePath(QLatin1String(file))) == -1)
            klog::error(QStringLiteral("[Fonts] Failed to load %1").arg(QLatin1String(file)));
        else
            ++loaded;
    }
    return loaded;
}

QFont DEFAULT() { return make(10); }
// This comes to 10.5 points, which is why make() sets the size as a fraction and not as an
// integer.
QFont MAIN_TABS() { return make(10 * 1.05); }
QFont ABOUT_TITLE() { return make(18); }
QFont ABOUT_VERSION() { return make(10, QFont::Bold); }
QFont ABOUT_DESC() { return make(10); }

}  // namespace Fonts
