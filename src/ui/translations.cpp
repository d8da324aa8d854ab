#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void installPluralForms()
{
    // English needs a translation only for its plural forms ("1 file", "2 files"); every
    // other language's translation is installed after it, so it is asked first.
    static QTranslator english;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    if (english.load(QStringLiteral(":/i18n/kestrova_en.qm")))
        QCoreApplication::installTranslator(&english);
}

QString loadTranslations(const QLocale& locale)
{
    static QTranslator program;
    static QTranslator qt;
    installPluralForms();
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return {};
    if (!program.load(locale, QStringLiteral("kestrova"), QStringLiteral("_"), QStringLiteral(":/i18n"))
        || program.language().startsWith(QLatin1String("en")))
        return {};
    QCoreApplication::installTranslator(&program);
    if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    return program.language().section(QLatin1Char('_'), 0, 0);
}
