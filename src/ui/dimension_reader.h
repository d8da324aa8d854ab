#pragma once

#include <QObject>
#include <QSize>
#include <QThread>

// Reads images' pixel sizes from their headers on a thread of its own, for the file list's
// Dimensions column: only the rows a user looks at, each file once.
class DimensionReader : public QObject {
    Q_OBJECT
public:
    explicit DimensionReader(QObject* parent = nullptr);
    ~DimensionReader() override;

    // Reads `path`; `done` runs on this object's thread with the size (invalid: not known).
    void read(quint32 folder, const QString& name, const QString& path);

signals:
    void sizeRead(quint32 folder, const QString& name, QSize size);

private:
    QThread m_thread;
    QObject* m_home;
};
