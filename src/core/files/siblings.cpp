#include "core/files/siblings.h"

#include "core/files/native_names.h"
#include "core/files/result_mark.h"
#include "core/files/scan_dir.h"
#include "model/allowed_input.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

QString SiblingIndex::stemOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const bool hasExt = dot > 0 && dot < fileName.size() - 1;
    return hasExt ? fileName.left(dot) : fileName;
}

int SiblingIndex::slot(const QString& source, const QString& resultExt)
{
    const QFileInfo info(source);
    const QString folder = info.absolutePath();
    auto it = m_folders.find(folder);
    if (it == m_folders.end()) {
        QStringList files, folders;
        listFolder(folder, &files, &folders);
        QHash<QString, QStringList> byStem;
        for (const QString& name : std::as_const(files))
            if (isAcceptedInput(name))
                byStem[stemOf(name)] << name;
        QHash<QString, QStringList> shared;
        for (auto s = byStem.cbegin(); s != byStem.cend(); ++s)
            if (s->size() > 1)
                shared.insert(s.key(), *s);
        it = m_folders.insert(folder, shared);
    }
    const QString name = info.fileName();
    const auto group = it->constFind(stemOf(name));
    if (group == it->cend())
        return 0;
    const QString ext = resultExt.toLower();
    if (extensionOf(name) == ext)
        return 0;  // the source's own name: converted in place, or renamed as before
    QList<QByteArray> ordered;
    for (const QString& sibling : *group) {
        if (sibling != name
            && (extensionOf(sibling) == ext || result_mark::isResult(folder + QLatin1Char('/') + sibling)))
            continue;
        ordered << nativePath(sibling);
    }
    std::sort(ordered.begin(), ordered.end(), [](const QByteArray& a, const QByteArray& b) {
        const int c = std::memcmp(a.constData(), b.constData(), size_t(std::min(a.size(), b.size())));
        return c != 0 ? c < 0 : a.size() < b.size();
    });
    const qsizetype at = ordered.indexOf(nativePath(name));
    return at < 0 ? 0 : int(at);
}
