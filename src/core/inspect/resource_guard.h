#pragma once

#include "core/tools/tool_runner.h"

#include <QByteArray>
#include <QString>

#include <optional>

// How much work a source declares, read before any tool decodes it: a few bytes of a file
// can declare gigapixels, thousands of frames or pages, and a decoder allocates for what is
// declared. Sources beyond the limits are refused with a row that says what was too large.

struct DeclaredWork {
    quint64 width = 0;   // the largest frame or page
    quint64 height = 0;
    quint64 frames = 1;  // frames of an animation, or pages
    quint64 pixels = 0;  // all frames or pages together
    bool pages = false;  // the frames are pages (TIFF, HEIF and the like)

    // Frames of one size.
    static DeclaredWork of(quint64 width, quint64 height, quint64 frames)
    {
        return {width, height, frames, width * height * frames, false};
    }
};

// What the tools tell about a source the program does not read itself. Asked once per
// source; the answers also serve the animation and page checks.
struct ToolView {
    QByteArray jxlinfo;               // JPEG XL: jxlinfo's output
    std::optional<int> pages;         // ImageMagick's formats: pages counted with -ping
    std::optional<DeclaredWork> work; // the declared size, when a tool told it
};
ToolView askTools(const ToolRunner& runner, const QString& ext, const QString& path);

// Parses jxlinfo's output (the first line's size, one "frame:" line per frame).
std::optional<DeclaredWork> workFromJxlinfo(const QByteArray& out);
// Parses `magick identify -ping -format "%w %h\n"`: one line per page.
std::optional<DeclaredWork> workFromPing(const QByteArray& out, int* pages = nullptr);

// The most bytes a source may have for the pixels it declares: its pixels at 16 bytes each
// (32-bit float RGBA, the widest layout a format stores) plus 256 MiB for metadata and
// embedded extras. A file far beyond that (a sparse 3 GB ".jpg" of 8 x 8 pixels) holds
// nothing an encoder needs, yet some encoders read it whole.
quint64 maxSourceBytes(std::optional<quint64> pixels);

// Throws FileException "S6" (one image over the pixel limit), "S9" (frames or pages
// together over it) or "S10" (a file too large for what it declares). `headerUnread`: the
// file is of a type whose header the program reads itself (PNG, GIF, JPEG) and the size was
// not in it; such a file holds no image a decoder will find, so it gets only the allowance
// for metadata, and no decoder or walk reads gigabytes of it.
void checkSourceBudget(const std::optional<DeclaredWork>& work, quint64 fileBytes, bool headerUnread = false);

// The most pixels a file may declare per byte it holds. Flat images are the most
// compressible there are; at 8000 x 8000 they measured, in pixels per byte: BMP 120, JPEG
// 255, GIF 1,452, PNG 3,742, TIFF 29,330 (fax coding), JPEG 2000 240,601. A few hundred bytes
// declaring a gigapixel are no picture, yet a decoder allocates for what they declare.
inline constexpr quint64 MAX_PIXELS_PER_BYTE = 1'000'000;

// Throws FileException "S13" when the source (of extension `ext`, lower case) declares more
// pixels than its bytes can hold. JPEG XL, WebP, AVIF and HEIF code a flat picture in a few
// bytes at any size and are not judged (their sizes stay under the pixel limit).
void checkPlausibleSize(const QString& ext, const std::optional<DeclaredWork>& work, quint64 fileBytes);

// The most scans a JPEG may have: a progressive JPEG from a camera or an encoder has about
// ten, and each scan is another pass over the whole picture.
inline constexpr int MAX_JPEG_SCANS = 500;
