#include "ui/dimension_reader.h"

#include "core/image_header.h"
#include "core/native_names.h"

#include <QFile>

#include <cstring>

#include <cstdio>

DimensionReader::DimensionReader(QObject* parent) : QObject(parent), m_home(new QObject)
{
    m_home->moveToThread(&m_thread);
    m_thread.start(QThread::LowPriority);
}

DimensionReader::~DimensionReader()
{
    m_thread.requestInterruption();
    m_thread.quit();
    m_thread.wait();
    delete m_home;
}

void DimensionReader::read(quint32 folder, const QString& name, const QString& path)
{
    QMetaObject::invokeMethod(m_home, [this, folder, name, path] {
        if (m_thread.isInterruptionRequested())
            return;
        const QSize size = headerSize(path);
        QMetaObject::invokeMethod(this, [this, folder, name, size] { emit sizeRead(folder, name, size); },
                                  Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

QSize DimensionReader::headerSize(const QString& path)
{
    if (const auto d = declaredImageSize(path))
        return QSize(int(d->width), int(d->height));
    // WebP: the size sits in the first chunk's header.
    std::FILE* f = std::fopen(nativePath(path).constData(), "rb");
    if (!f)
        return {};
    unsigned char b[30] = {};
    const size_t n = std::fread(b, 1, sizeof b, f);
    std::fclose(f);
    if (n < 30 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WEBP", 4) != 0)
        return {};
    const auto le16 = [&](int i) { return int(b[i]) | int(b[i + 1]) << 8; };
    const auto le24 = [&](int i) { return int(b[i]) | int(b[i + 1]) << 8 | int(b[i + 2]) << 16; };
    if (std::memcmp(b + 12, "VP8 ", 4) == 0)
        return QSize(le16(26) & 0x3fff, le16(28) & 0x3fff);
    if (std::memcmp(b + 12, "VP8L", 4) == 0 && b[20] == 0x2f) {
        const quint32 bits = quint32(b[21]) | quint32(b[22]) << 8 | quint32(b[23]) << 16 | quint32(b[24]) << 24;
        return QSize(int(bits & 0x3fff) + 1, int((bits >> 14) & 0x3fff) + 1);
    }
    if (std::memcmp(b + 12, "VP8X", 4) == 0)
        return QSize(le24(24) + 1, le24(27) + 1);
    return {};
}
