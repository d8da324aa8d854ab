// kestrova-cli: converts files and folders without a window, with the same engine, checks,
// naming and report as the window.

#include "cli/archive.h"
#include "cli/request.h"
#include "cli/runner.h"
#include "cli/terminal.h"
#include "core/files/native_names.h"
#include "model/constants.h"

#include <QCoreApplication>

#include <cstdio>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// The program's exit code, once everything it wrote is out. On Windows the process then ends
// at once: ExitProcess would end the pool's and the listing's idle threads wherever they are,
// one of them holding the C runtime's heap lock, and the detach of every DLL that follows
// waits on that lock for ever.
int finish(int code)
{
    std::fflush(stdout);
    std::fflush(stderr);
#ifdef Q_OS_WIN
    ::TerminateProcess(::GetCurrentProcess(), UINT(code));
#endif
    return code;
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrova-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(VERSION));
#ifdef Q_OS_WIN
    // What the program prints is UTF-8 (names outside the ANSI code page too).
    ::SetConsoleOutputCP(CP_UTF8);
    // The command line as Windows keeps it, in UTF-16 (the narrow argv holds the ANSI code
    // page's approximation of every name outside it).
    const QStringList arguments = QCoreApplication::arguments();
#else
    // Arguments as given, also file names that are not valid UTF-8.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << decodeNativeName(QByteArray(argv[i]));
#endif
    if (arguments.value(1) == QLatin1String("merge"))
        return finish(runMerge(QStringList{arguments.first()} + arguments.mid(2)));
    if (arguments.value(1) == QLatin1String("report"))
        return finish(runReport(QStringList{arguments.first()} + arguments.mid(2)));
    if (arguments.value(1) == QLatin1String("verify"))
        return finish(runVerify(QStringList{arguments.first()} + arguments.mid(2)));

    const ParsedRequest parsed = parseRequest(arguments);
    if (!parsed.error.isEmpty()) {
        terminal::err(parsed.error);
        return 2;
    }
    const Request& request = parsed.request;
    if (!request.text.isEmpty()) {  // --help, --version, --print-params
        const QByteArray text = request.text.toUtf8();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return 0;
    }
    if (request.logLevel)
        klog::setThreshold(*request.logLevel);
    return finish(runRequest(request));
}
