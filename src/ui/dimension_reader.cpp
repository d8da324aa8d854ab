/*
 * Reads sizes one by one on a worker thread: each request is posted to m_home, which lives there,
 * and its result is posted back.
 */
#include "ui/dimension_reader.h"

#include "core/inspect/header_size.h"

DimensionReader::DimensionReader(QObject* parent) : QObject(parent), m_home(new QObject)
{
    // Has no parent, since Qt refuses to move an object that has one.
    m_home->moveToThread(&m_thread);
    m_thread.start(QThread::LowPriority);
}

DimensionReader::~DimensionReader()
{
    m_thread.requestInterruption();
    m_thread.quit();
    // Must end before m_home is deleted, as a running read still uses this object.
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
