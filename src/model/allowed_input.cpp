/*
 * Decides by the text after the last dot whether a name counts as an image, looking it up in a set
 * built once from ALLOWED_INPUT.
 */
#include "model/allowed_input.h"

#include <QSet>

QString extensionOf(const QString& fileName)
{
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const QString name = slash >= 0 ? fileName.mid(slash + 1) : fileName;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot + 1).toLower();
}

bool isAcceptedExtension(QStringView ext)
{
    static const QSet<QString> accepted(ALLOWED_INPUT.cbegin(), ALLOWED_INPUT.cend());
    // The set matches exactly and holds lower case, so "JPG" has to become "jpg" before the
    // lookup.
    for (const QChar c : ext)
        if (c.isUpper())
            return accepted.contains(ext.toString().toLower());
    return accepted.contains(ext.toString());
}

bool isAcceptedInput(const QString& name)
{
    // In "a.b/photo" the dot at 1 lies before the slash at 3, so a folder's dot gives no
    // extension.
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A name with no dot, a dot first (".png") or last ("photo.") has no extension.
    if (dot <= slash + 1 || dot == name.size() - 1)
        return false;
    return isAcceptedExtension(QStringView(name).mid(dot + 1));
}
