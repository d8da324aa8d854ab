#pragma once

#include <QCoreApplication>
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
#ifdef Q_OS_WIN
// Windows has no shell: the compiled fake tool (tests/windows/fake_tool.c, built beside the
// tests) at `path`, in `mode`, running the `pre` lines first ("sleep MS", "touch PATH",
// "env NAME FILE", "out TEXT", "err TEXT", "exit N").
inline bool writeCompiledFake(const QString& path, const QByteArray& mode = {}, const QStringList& pre = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    for (const char* side : {"", ".mode", ".pre"})
        QFile::remove(path + QLatin1String(side));
    if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/kestrova_fake_tool.exe"), path))
        return false;
    const auto put = [&](const char* side, const QByteArray& text) {
        QFile f(path + QLatin1String(side));
        return text.isEmpty() || (f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
    };
    return put(".mode", mode) && put(".pre", pre.isEmpty() ? QByteArray() : pre.join(QLatin1Char('\n')).toUtf8() + '\n');
}
#endif

inline bool writeRecordingTool(const QString& path)
{
#ifdef Q_OS_WIN
    return writeCompiledFake(path, "record");
#else
    return writeScript(path, "printf '%s\\0' \"$0\" \"$@\" > \"$0.call\"\n");
#endif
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
#ifdef Q_OS_WIN
    if (!args.isEmpty())
        args[0] = QDir::fromNativeSeparators(args[0]);  // Windows starts a program by its native path
#endif
    return args;
}

}  // namespace test_support
