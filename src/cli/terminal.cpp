/*
 * Writes people's lines to standard error and keeps names and messages to one line each, with
 * row() joining the two.
 */
#include "cli/terminal.h"

#include "core/files/native_names.h"

#include <cstdio>
#include <sys/ioctl.h>
#include <unistd.h>

namespace terminal {

void err(const QString& text)
{
    const QByteArray b = text.toUtf8() + '\n';
    std::fwrite(b.constData(), 1, size_t(b.size()), stderr);
    std::fflush(stderr);
}

// The backslash is doubled so that a name with a real backslash and n differs from one with a
// newline. Character 0x1B becomes \x1b.
QString escaped(const QString& s)
{
    QString out;
    out.reserve(s.size());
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

// One arg() call fills all three places, so a file name containing %3 is not taken for a
// placeholder.
QString row(const QString& id, const QString& path, const QString& message)
{
    return QStringLiteral("[%1] %2: %3").arg(id, escaped(displayPath(path)), oneLine(message));
}

int columns()
{
    winsize w{};
    // A reported width of 0 counts as unknown.
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &w) == 0 && w.ws_col > 0)
        return w.ws_col;
    return 80;
}

bool isTerminal() { return ::isatty(STDERR_FILENO); }

void clearLine() { std::fputs("\r\x1b[2K", stderr); }

}  // namespace terminal
