/*
 * Formats errno values as text: on Linux, 2 with path /a gives "[Errno 2] No such file or
 * directory: '/a'".
 */
#include "core/engine/errors.h"

#include <cstring>

OSError OSError::fromErrno(int err, const QString& path)
{
    QString text = QString::fromLocal8Bit(std::strerror(err));
    if (!path.isEmpty())
        text += QStringLiteral(": '%1'").arg(path);
    return OSError(err, QStringLiteral("[Errno %1] %2").arg(err).arg(text));
}
