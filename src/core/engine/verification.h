#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What a result is checked for before its source may go, and the comparisons that check it.
// The tools decode; these functions compare what they wrote.
namespace verification {

enum class Kind {
    None,
    Pixels,     // a lossless result: every pixel as in the picture it was made from
    JpegBytes,  // a JPEG kept inside a JPEG XL: the JPEG rebuilt from it is the source, byte for byte
    Decodes,    // a lossy or resized result: it decodes, at the size expected
    Score,      // Target Score: it decodes and scores at least what the search found
};

// "pixels", "jpeg", "decodes", "score"; empty for None. The results file and the ledger keep
// these words.
QString text(Kind kind);
Kind parse(const QString& text);

// A decoded picture as ImageMagick and djxl write it (PAM).
struct Picture {
    qint64 width = 0;
    qint64 height = 0;
    int channels = 0;       // 1 grey, 2 grey + alpha, 3 colour, 4 colour + alpha
    quint32 maxval = 0;     // 255, 65535, or another depth's largest value
    qint64 dataOffset = 0;  // where the first image's samples begin
    bool grey() const { return channels <= 2; }
    bool alpha() const { return channels == 2 || channels == 4; }
    int bytesPerSample() const { return maxval > 255 ? 2 : 1; }
};
// The first image's header of a PAM file's bytes; nullopt when it is not a PAM this reads.
std::optional<Picture> pictureHeader(const uchar* data, qint64 size);
std::optional<Picture> pictureHeader(const QString& pamPath);

// Whether two decoded pictures (PAM files) hold the same pixels, whatever their layout: grey
// or colour, with or without an alpha channel that is fully opaque, 8 or 16 bits (a value is
// compared as its share of the largest one). Fully transparent pixels are equal whatever colour
// they carry. Empty when the same, else what differs ("3 of 3072 pixels differ, the first at
// 5, 0").
QString comparePictures(const QString& a, const QString& b);

// Whether `rebuilt` is `original` byte for byte. Empty when so, else where they part.
QString compareBytes(const QString& original, const QString& rebuilt);

// Whether a score found now is the one the search found (or reaches the target): a result
// scored again after its metadata was written scores the same, to the scorer's precision.
bool scoreHolds(double now, double found, int target);

}  // namespace verification
