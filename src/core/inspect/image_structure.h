#pragma once

#include <QString>

#include <optional>

// Whether a source is damaged in a way the decoders quietly paper over: a JPEG, PNG, GIF or
// WebP cut short, or a PNG chunk whose checksum is wrong. The decoders fill what is missing
// with grey and exit 0, so the result looks converted. Reads the file's structure only
// (markers, chunks, blocks), never its pixels. The type is taken from the file's first bytes,
// not its name. Returns what is wrong ("premature end of data", "bad checksum in PNG chunk
// IDAT"), or nothing for a whole file and for every other type.
std::optional<QString> sourceDamage(const QString& path);

// The number of frames of a GIF (its image blocks) or a PNG (an APNG's declared frame count,
// 1 for a plain PNG), from the file's structure; nothing for other types or when the
// structure cannot be read that far.
std::optional<int> frameCount(const QString& path);

// Whether an image carries colour information that a plain "strip everything" would lose:
// an ICC profile (PNG iCCP, JPEG APP2 ICC_PROFILE, WebP ICCP) or PNG's cICP, cHRM or gAMA.
bool hasColourData(const QString& path);

// A JPEG's EXIF Orientation (1 to 8; 1 is upright), or 0 when it has none.
int exifOrientation(const QString& path);

// Whether a PNG, JPEG or WebP carries a colour profile (PNG: iCCP, or its colour space as cICP;
// JPEG: APP2 ICC_PROFILE; WebP: ICCP); nothing for other types or a file that cannot be read.
std::optional<bool> hasColourProfile(const QString& path);

// What the checks before a conversion read from a source, in one pass over the file: its
// damage, whether it holds image data at all, its frames (GIF, PNG) and its EXIF orientation
// (JPEG). An empty file holds no image data.
struct SourceFacts {
    std::optional<QString> damage;
    // A JPEG, PNG, GIF or WebP without a byte of image data (cut before it, or empty):
    // decoders turn it into a flat grey picture, so it must not be converted at all.
    bool noImageData = false;
    std::optional<int> frames;
    int orientation = 0;
    int scans = 0;  // a JPEG's scans: one for a baseline JPEG, about ten for a progressive one
    // A GIF's frames: the pixels they declare and the bytes of LZW data coding them. LZW's
    // longest code stands for about 4,000 pixels in 12 bits: frames that declare far more
    // pixels than their data can code end early, and decoders fill the rest in.
    quint64 codedPixels = 0;
    quint64 codedBytes = 0;
};
inline constexpr quint64 MAX_GIF_PIXELS_PER_BYTE = 4096;
SourceFacts readSourceFacts(const QString& path);
