#include "core/engine/proxy.h"

#include "core/engine/errors.h"
#include "core/files/pathing.h"
#include "core/engine/png_cicp.h"
#include "model/allowed_input.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

bool Proxy::isProxyNeeded(Format format, const QString& src_ext, bool jpegli, bool downscaling_enabled)
{
    if (format == Format::Png)
        return false;
    // With downscaling on, ImageMagick's list alone decides for all but PNG output: jpegli is not
    // looked at, and even SmallestLossless can go without a proxy.
    if (downscaling_enabled)
        return !ALLOWED_INPUT_IMAGE_MAGICK.contains(src_ext);
    switch (format) {
    case Format::JpegXl:
        return !ALLOWED_INPUT_CJXL.contains(src_ext);
    case Format::Avif:
        return !ALLOWED_INPUT_AVIFENC.contains(src_ext);
    case Format::WebP:
        return !ALLOWED_INPUT_IMAGE_MAGICK.contains(src_ext);
    case Format::Jpeg:
        return jpegli ? !ALLOWED_INPUT_CJPEGLI.contains(src_ext) : !ALLOWED_INPUT_IMAGE_MAGICK.contains(src_ext);
    case Format::SmallestLossless:
        return true;
    case Format::SmallestAtScore:  // read by every encoder of the pool: avifenc reads the fewest
        return !ALLOWED_INPUT_AVIFENC.contains(src_ext);
    case Format::Png:
    case Format::LosslessJpegRecompression:
    case Format::JpegReconstruction:
        break;
    }
    return false;
}

QString Proxy::generate(BatchContext& ctx, const QString& src, const QString& src_ext, const QString& dst_dir,
                        const QString& file_name, int n, const QStringList& decoderArgs, const QString& decoder)
{
    proxy_path = reserveTemporaryFile(ctx, dst_dir, file_name, QStringLiteral("png"));
    ctx.runner.convert(decoder.isEmpty() ? ctx.runner.getDecoder(src_ext) : decoder, src, *proxy_path, decoderArgs, n);
    // A source of several frames or pages that no check caught comes out as one file per frame
    // ("name-0.png", "name-1.png", …) beside the name asked for: none of them is the picture,
    // and none may stay behind.
    const QString base = proxy_path->left(proxy_path->size() - 4);
    bool frames = false;
    for (int k = 0; QFile::remove(QStringLiteral("%1-%2.png").arg(base).arg(k)); ++k)
        frames = true;
    if (frames || !QFileInfo(*proxy_path).isFile())
        throw FileException(errid::Proxy1);
    mendUnspecifiedCicp(*proxy_path);
    return *proxy_path;
}

void Proxy::cleanup()
{
    if (!proxy_path)
        return;
    QFile f(*proxy_path);
    if (f.exists() && !f.remove())
        throw FileException(errid::Proxy2, f.errorString());
    // Reached only once the file is gone; after a failed removal the path stays, and cleanup can
    // be called again.
    proxy_path.reset();
}
