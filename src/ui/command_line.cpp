#include "ui/command_line.h"

#include "core/files/native_names.h"

#include <QUrl>

QStringList commandLinePaths(const QByteArrayList& arguments)
{
    QStringList paths;
    bool optionsEnd = false;
    for (const QByteArray& bytes : arguments) {
        // A name that is not valid UTF-8 stays that file: decoded byte for byte, not by the locale.
        const QString a = decodeNativeName(bytes);
        if (!optionsEnd && a == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        if (!optionsEnd && a.startsWith(QLatin1Char('-')))
            continue;
        if (a.startsWith(QLatin1String("file://"))) {
            const QUrl url = QUrl::fromEncoded(bytes);
            if (url.isLocalFile()) {
                paths << decodeNativeName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
                continue;
            }
        }
        paths << absoluteNativePath(a);
    }
    return paths;
}
