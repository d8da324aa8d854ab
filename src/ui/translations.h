#pragma once

#include <QLocale>
#include <QString>

// Installs the window's translations for `locale` (by default the user's language: LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG), with Qt's own for its standard dialogs, in place of any
// installed before. English needs none. Returns the language used ("de"), or an empty text
// for English.
QString loadTranslations(const QLocale& locale = QLocale());

// Installs the English plural forms ("%n files") once; loadTranslations and the main
// window call it, so a window made without a language loaded still counts right.
void installPluralForms();
