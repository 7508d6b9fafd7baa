#pragma once
// The interface in the user's language. The program's translations are compiled in (":/i18n");
// Qt's own (the buttons of message boxes, the file and colour dialogs) come from Qt's translations
// folder where the system has them. English needs no translation: the texts in the code are the
// English ones.

#include <QLocale>
#include <QString>
#include <string_view>

// Replaces the translations in force by those for the locale's languages (the first of them that
// the program has). Windows already open hear of it through a posted LanguageChange event and show
// the new texts at the event loop's next turn. True when the program has a translation for the
// locale.
bool installTranslations(const QLocale& locale);

// A fixed text of the core (a status-line note, the separator hint, the clipboard's notes) as the
// window shows it: translated where the translation has it, as it is otherwise.
QString shownCoreText(std::u16string_view coreText);
