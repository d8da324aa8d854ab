/*
 * Works out which numbered name a source's result takes when other files of its folder have the
 * same stem. A folder's names, listed on demand or handed in through addFolder(), are cut down to
 * the stems that several accepted files share. slot() finds the source's group there, leaves out
 * possible results, sorts the rest by bytes and returns the source's position. A folder's entry is
 * not refreshed once made, so addFolder() has to come before the first slot() for that folder to
 * spare a listing.
 */
#include "core/files/siblings.h"

#include "core/files/native_names.h"
#include "core/files/result_mark.h"
#include "core/files/scan_dir.h"
#include "model/allowed_input.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

// Only the last dot counts, and not at either end: "a.tar.gz" gives "a.tar", while ".png" and "a."
// stay whole.
QString SiblingIndex::stemOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const bool hasExt = dot > 0 && dot < fileName.size() - 1;
    return hasExt ? fileName.left(dot) : fileName;
}

namespace {
// Must follow the same rule as stemOf(), since slot() looks up stemOf() among keys made here. The
// view points into `fileName`, which has to outlive it.
QStringView stemView(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const bool hasExt = dot > 0 && dot < fileName.size() - 1;
    return hasExt ? QStringView(fileName).left(dot) : QStringView(fileName);
}

// The stems two or more accepted files of a folder share, with those files' names.
QHash<QString, QStringList> sharedStems(const QStringList& files, bool foldCase)
{
    if (foldCase) {
        QHash<QString, QStringList> shared;
        for (const QString& f : files)
            if (isAcceptedInput(f))
                shared[stemView(f).toString().toCaseFolded()] << f;
        shared.removeIf([](const auto& it) { return it.value().size() < 2; });
        return shared;
    }
    // Sorted by stem (then by listing order): a shared stem is a run of equal neighbours. No
    // string is made for the many stems nobody shares.
    std::vector<std::pair<QStringView, qsizetype>> stems;
    stems.reserve(size_t(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i)
        if (isAcceptedInput(files[i]))
            stems.emplace_back(stemView(files[i]), i);
    std::sort(stems.begin(), stems.end());
    QHash<QString, QStringList> shared;
    // With the stems a, b, b, c, i = 1 runs j up to 3: two names are stored under b, and the loop
    // goes on at 3.
    for (size_t i = 0; i < stems.size();) {
        size_t j = i + 1;
        while (j < stems.size() && stems[j].first == stems[i].first)
            ++j;
        if (j - i > 1) {
            QStringList& names = shared[stems[i].first.toString()];
            for (size_t k = i; k < j; ++k)
                names << files[stems[k].second];
        }
        i = j;
    }
    return shared;
}

QHash<QString, QStringList> sharedStems(const QString& folder, bool foldCase)
{
    QStringList files, folders;
    listFolder(folder, &files, &folders);
    return sharedStems(files, foldCase);
}

// The index's key of a folder listed for folded or exact stems.
QString indexKey(const QString& folder, bool foldCase)
{
    // A path cannot hold a null character, so a folded key never meets the exact key of another
    // folder.
    return foldCase ? folder + QLatin1Char('\0') : folder;
}
}  // namespace

void SiblingIndex::addFolder(const QString& folder, const QStringList& names)
{
    // The first entry stands. It serves exact stems only; a slot() with `foldCase` still lists the
    // folder.
    if (!m_folders.contains(folder))
        m_folders.insert(folder, sharedStems(names, false));
}

int SiblingIndex::slot(const QString& source, const QString& resultExt, bool foldCase)
{
    // Sources come folder by folder: one of the last folder is told by its path alone.
    QString name;
    // The rest after the folder and its slash must be a bare name: with "/p/x" as last folder,
    // "/p/x/a.png" matches and "/p/x/y/a.png" does not.
    if (!m_lastFolder.isEmpty() && m_lastFold == foldCase && source.size() > m_lastFolder.size() + 1 && source.startsWith(m_lastFolder)
        && source[m_lastFolder.size()] == QLatin1Char('/') && source.indexOf(QLatin1Char('/'), m_lastFolder.size() + 1) < 0) {
        name = source.mid(m_lastFolder.size() + 1);
    } else {
        const QFileInfo info(source);
        const QString folder = info.absolutePath();
        auto it = m_folders.find(indexKey(folder, foldCase));
        if (it == m_folders.end())
            it = m_folders.insert(indexKey(folder, foldCase), sharedStems(folder, foldCase));
        m_lastFolder = folder;
        m_lastFold = foldCase;
        m_lastShared = *it;
        name = info.fileName();
    }
    if (m_lastShared.isEmpty())
        return 0;
    const QString& folder = m_lastFolder;
    const auto group = m_lastShared.constFind(foldCase ? stemOf(name).toCaseFolded() : stemOf(name));
    if (group == m_lastShared.cend())
        return 0;
    const QString ext = resultExt.toLower();
    if (extensionOf(name) == ext)
        return 0;  // the source's own name: converted in place, or renamed as before
    QList<QByteArray> ordered;
    for (const QString& sibling : *group) {
        // The source itself stays in the order even when it is marked.
        if (sibling != name
            && (extensionOf(sibling) == ext || result_mark::isResult(folder + QLatin1Char('/') + sibling)))
            continue;
        ordered << nativePath(sibling);
    }
    // Plain byte order, the shorter name first when one begins the other. For a jxl result,
    // "trip.bmp", "trip.jpg" and "trip.png" get 0, 1 and 2.
    std::sort(ordered.begin(), ordered.end(), [](const QByteArray& a, const QByteArray& b) {
        const int c = std::memcmp(a.constData(), b.constData(), size_t(std::min(a.size(), b.size())));
        return c != 0 ? c < 0 : a.size() < b.size();
    });
    const qsizetype at = ordered.indexOf(nativePath(name));
    // A source that is not in the group as listed takes the plain name.
    return at < 0 ? 0 : int(at);
}
