/*
 * Writes the lines people read on standard error and tells whether that stream is a terminal and
 * how wide it is. row() escapes the path and flattens the message itself; a caller that puts a
 * path into its own text for err() has to pass it through escaped() first.
 */
#include "cli/terminal.h"

#include "core/files/native_names.h"

#include <cstdio>
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace terminal {

void err(const QString& text)
{
    const QByteArray b = text.toUtf8() + '\n';
    std::fwrite(b.constData(), 1, size_t(b.size()), stderr);
    std::fflush(stderr);
}

QByteArray pathBytes(const QString& path)
{
#ifdef Q_OS_WIN
    return path.toUtf8();
#else
    return nativePath(path);
#endif
}

QString escaped(const QString& s)
{
    QString out;
    out.reserve(s.size());
    // Backslashes are doubled so that a newline in a name, written \n, differs from a name holding
    // a backslash and an n, written \\n. Other control characters become two hex digits: 0x1B
    // gives \x1b.
    for (const QChar c : s) {
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else
            out += c;
    }
    return out;
}

QString oneLine(QString s) { return s.replace(QLatin1Char('\n'), QLatin1Char(' ')); }

QString row(const QString& id, const QString& path, const QString& message)
{
    return QStringLiteral("[%1] %2: %3").arg(id, escaped(displayPath(path)), oneLine(message));
}

int columns()
{
#ifdef Q_OS_WIN
    // Both window edges are inclusive, hence the + 1: columns 0 to 119 are 120 wide.
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info))
        return info.srWindow.Right - info.srWindow.Left + 1;
#else
    // A terminal may report a width of 0, which falls through to 80.
    winsize w{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &w) == 0 && w.ws_col > 0)
        return w.ws_col;
#endif
    return 80;
}

#ifdef Q_OS_WIN
bool isTerminal() { return _isatty(_fileno(stderr)); }
#else
bool isTerminal() { return ::isatty(STDERR_FILENO); }
#endif

void clearLine() { std::fputs("\r\x1b[2K", stderr); }

}  // namespace terminal
