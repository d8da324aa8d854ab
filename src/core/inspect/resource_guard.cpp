/*
 * Works out how much decoding work a source declares and throws when that is too much. askTools
 * picks a tool by extension and hands its text to one of the two parsers, which return a
 * DeclaredWork or nothing. The two checks weigh such a value against the file's size in bytes: one
 * by fixed limits, the other by the ratio of pixels to bytes. An unknown size travels as an empty
 * optional, and each check treats it in its own way.
 */
#include "core/inspect/resource_guard.h"

#include "core/engine/errors.h"
#include "core/inspect/image_header.h"
#include "model/allowed_input.h"

#include <QRegularExpression>

namespace {
// Formats whose size only ImageMagick's reader tells (the program reads PNG, GIF and JPEG
// headers itself, jxlinfo tells JPEG XL's).
const QStringList kPinged{QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("webp"), QStringLiteral("heif"), QStringLiteral("heifs"), QStringLiteral("heic"), QStringLiteral("heics"), QStringLiteral("avci"), QStringLiteral("avcs"), QStringLiteral("hif"),
                          QStringLiteral("avif"), QStringLiteral("bmp"), QStringLiteral("ico"), QStringLiteral("jp2")};
}  // namespace

// The "frame:" lines are counted by the newline before them, and output without one counts as a
// single frame. A 100 x 50 animation with three such lines gives 100 * 50 * 3 = 15,000 pixels.
std::optional<DeclaredWork> workFromJxlinfo(const QByteArray& out)
{
    // Any line: a file in the container format has a line about the container first.
    static const QRegularExpression size(QStringLiteral("^JPEG XL (?:image|animation), (\\d+)x(\\d+)"),
                                         QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(out);
    const auto m = size.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // jxlinfo gives frames that cover part of the image their own size; the whole image per
    // frame is an upper bound, which is what a decoder may compose.
    return DeclaredWork::of(m.captured(1).toULongLong(), m.captured(2).toULongLong(),
                            std::max<quint64>(1, quint64(out.count("\nframe:"))));
}

// Width and height are maximised separately, so they may come from different pages. The lines "100
// 200" and "300 50" give 300 x 200, two frames and 20,000 + 15,000 = 35,000 pixels.
std::optional<DeclaredWork> workFromPing(const QByteArray& out, int* pages)
{
    DeclaredWork w;
    w.pages = true;
    w.frames = 0;
    bool known = true;
    for (const QByteArray& raw : out.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        // Counted before the sizes are parsed, so a page with an unreadable size is still a page.
        ++w.frames;
        const QList<QByteArray> parts = line.split(' ');
        bool okW = false, okH = false;
        const quint64 width = parts.size() == 2 ? parts[0].toULongLong(&okW) : 0;
        const quint64 height = parts.size() == 2 ? parts[1].toULongLong(&okH) : 0;
        if (!okW || !okH) {
            // One unknown page makes the pixel total unusable, but the loop goes on to finish the
            // page count.
            known = false;
            continue;
        }
        w.width = std::max(w.width, width);
        w.height = std::max(w.height, height);
        w.pixels += width * height;
    }
    // Set before the early return below, so the caller learns the page count even when the sizes
    // are unknown.
    if (pages)
        *pages = int(std::min<quint64>(w.frames, INT_MAX));
    if (!known || w.frames == 0)
        return std::nullopt;
    return w;
}

ToolView askTools(const ToolRunner& runner, const QString& ext, const QString& path)
{
    ToolView view;
    if (ext == QLatin1String("jxl")) {
        view.jxlinfo = runner.runProcessOutput({runner.registry().JXLINFO_PATH, path});
        view.work = workFromJxlinfo(view.jxlinfo);
    } else if (kPinged.contains(ext)) {
        // -ping reads the structure only: no pixels, whatever the page count.
        QByteArray out;
        try {
            out = runner.runProcessOutput(
                runner.registry().identifyCommand() + QStringList{QStringLiteral("-ping"), QStringLiteral("-format"), QStringLiteral("%w %h\n"), path});
        } catch (const OSError&) {
            // Unknown: the page check refuses what must be known, the decoder reports the rest.
        }
        int pages = 0;
        // After a failed run the output is empty, so the count is 0 and view.pages stays unset
        // instead of claiming zero pages.
        view.work = workFromPing(out, &pages);
        if (pages > 0)
            view.pages = pages;
    }
    return view;
}

quint64 maxSourceBytes(std::optional<quint64> pixels)
{
    // An unknown size gets the largest allowance, a size of 0 only the fixed 256 MiB. One million
    // pixels allow 268,435,456 + 16,000,000 = 284,435,456 bytes.
    return (quint64(256) << 20) + 16 * std::min(pixels.value_or(MAX_SOURCE_PIXELS), MAX_SOURCE_PIXELS);
}

void checkSourceBudget(const std::optional<DeclaredWork>& work, quint64 fileBytes, bool headerUnread)
{
    if (work) {
        // Tested before the total, so one oversized picture is reported as S6 and not as too many
        // frames.
        if (work->width * work->height > MAX_SOURCE_PIXELS)
            throw FileException(errid::S6, QString::number(work->width), QString::number(work->height),
                                QString::number(MAX_SOURCE_PIXELS));
        if (work->pixels > MAX_SOURCE_PIXELS)
            throw FileException(errid::S9, QString::number(work->frames),
                                work->pages ? QStringLiteral("pages") : QStringLiteral("frames"),
                                QString::number(work->width), QString::number(work->height),
                                QString::number(work->pixels), QString::number(MAX_SOURCE_PIXELS));
    }
    // A known size wins over headerUnread, which matters only when there is no work.
    const quint64 limit = maxSourceBytes(work ? std::optional<quint64>(work->pixels)
                                              : headerUnread ? std::optional<quint64>(0) : std::nullopt);
    if (fileBytes > limit)
        throw FileException(errid::S10, QString::number(fileBytes),
                            work           ? QStringLiteral("%1 pixels").arg(work->pixels)
                            : headerUnread ? QStringLiteral("an image without a readable header")
                                           : QStringLiteral("an image of unknown size"),
                            QString::number(limit));
}

void checkPlausibleSize(const QString& ext, const std::optional<DeclaredWork>& work, quint64 fileBytes)
{
    static const QStringList judged{QStringLiteral("png"), QStringLiteral("apng"), QStringLiteral("gif"),
                                    QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("jp2"),
                                    QStringLiteral("bmp"), QStringLiteral("ico")};
    if (!work || !(judged.contains(ext) || JPEG_ALIASES.contains(ext)))
        return;
    // Dividing the pixels avoids a product of bytes and limit that could overflow. A 500-byte file
    // is refused from 500,000,000 pixels on; 499,999,999 still passes, as the division gives 499.
    // An empty file counts as one byte.
    if (work->pixels / MAX_PIXELS_PER_BYTE >= std::max<quint64>(fileBytes, 1))
        throw FileException(errid::S13, QString::number(work->width), QString::number(work->height),
                            QString::number(fileBytes), QString::number(MAX_PIXELS_PER_BYTE));
}
