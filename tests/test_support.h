#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace test_support {

inline QString sourceDir() { return QStringLiteral(KESTROVA_SOURCE_DIR); }
inline QString toolsDir() { return sourceDir() + QStringLiteral("/bin/linux"); }

// Writes an executable shell script.
// The first `n` bytes of a file.
inline QByteArray head(const QString& path, qint64 n)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

inline bool writeScript(const QString& path, const QByteArray& body)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write("#!/bin/sh\n" + body);
    f.close();
    return f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                            | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
}

// A tool that records its arguments (NUL-separated, program name first) into
// `<its folder>/<its name>.call` and does nothing else.
inline bool writeRecordingTool(const QString& path)
{
    return writeScript(path, "printf '%s\\0' \"$0\" \"$@\" > \"$0.call\"\n");
}

inline QStringList recordedCall(const QString& toolPath)
{
    QFile f(toolPath + QStringLiteral(".call"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList args;
    for (const QByteArray& a : f.readAll().split('\0'))
        args << QString::fromUtf8(a);
    if (!args.isEmpty() && args.last().isEmpty())
        args.removeLast();
    return args;
}

}  // namespace test_support
