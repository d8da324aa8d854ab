#include "core/files/result_mark.h"

#include "core/files/fs_utils.h"
#include "core/files/native_names.h"

#include <QFileInfo>

#include <filesystem>

#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

namespace {
[[maybe_unused]] constexpr char kName[] = "user.kestrova.source";
}

namespace result_mark {

QByteArray sourceKey(const QString& source)
{
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::canonical(fsPath(source), ec);
    if (!ec)
        return QByteArray::fromStdString(canonical.string());
    return nativePath(QFileInfo(source).absoluteFilePath());
}

bool set(const QString& file, const Mark& mark)
{
#ifdef Q_OS_LINUX
    const QByteArray value = mark.source + '\n' + mark.made;
    return ::setxattr(nativePath(file).constData(), kName, value.constData(), size_t(value.size()), 0) == 0;
#else
    Q_UNUSED(file);
    Q_UNUSED(mark);
    return false;
#endif
}

namespace {
std::optional<QByteArray> readValue(const QString& file)
{
#ifdef Q_OS_LINUX
    const QByteArray path = nativePath(file);
    char buffer[4096];
    const ssize_t n = ::getxattr(path.constData(), kName, buffer, sizeof buffer);
    if (n >= 0)
        return QByteArray(buffer, qsizetype(n));
    if (errno == ERANGE) {  // a path longer than the buffer
        const ssize_t size = ::getxattr(path.constData(), kName, nullptr, 0);
        if (size > 0) {
            QByteArray value(qsizetype(size), '\0');
            const ssize_t got = ::getxattr(path.constData(), kName, value.data(), size_t(size));
            if (got >= 0) {
                value.resize(qsizetype(got));
                return value;
            }
        }
    }
    return std::nullopt;
#else
    Q_UNUSED(file);
    return std::nullopt;
#endif
}

}  // namespace

std::optional<Mark> read(const QString& file)
{
    const auto value = readValue(file);
    if (!value)
        return std::nullopt;
    const qsizetype nl = value->indexOf('\n');
    if (nl < 0)
        return Mark{*value, {}};
    return Mark{value->left(nl), value->mid(nl + 1)};
}

}  // namespace result_mark
