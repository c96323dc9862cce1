#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// The languages the program speaks, and putting one of them in force.
//
// A language is named by its code: "en" (the texts as written in the
// sources), "es", "de" and "fr". The translations are built into the
// program as resources (":/i18n/verdaline-admin_<code>.qm"), so a copy of the
// program keeps them; Qt's own texts (dialog buttons, file dialogs, the
// command line parser's "Usage:") come from Qt's installed translations
// (qtbase_<code>.qm), and are simply English where those are missing.
namespace Languages {

// "en", "es", "de", "fr", in the order a choice lists them.
QStringList codes();
bool known(const QString &code);

// The language's name as its speakers write it ("Deutsch"); empty for an
// unknown code. Never translated: a user finds their own language by it.
QString nativeName(const QString &code);

// The language the program speaks for a locale: the first of the locale's
// user interface languages (for the system locale: LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them) that the program knows; English when
// none is known. An English entry ahead of another language keeps English.
QString forLocale(const QLocale &locale);

// Puts code in force for the whole program: the program's translation and
// Qt's are installed on the application object (which must exist), and the
// default locale, which forms dates and numbers, becomes the language's
// (system's own when system speaks it, so its country's forms are kept).
// Replaces whatever an earlier call installed. An unknown code counts as
// English.
void apply(const QString &code, const QLocale &system = QLocale::system());

// The language last put in force ("en" before any).
QString current();

// A date and a date with time, as the language in force writes them: the
// short form with the year in four digits.
QString shownDate(const QDate &date);
QString shownDateTime(const QDateTime &dateTime);

// A date, a time of day and a date with time as the program's lists and
// status lines write them (last seen, backup times): in English the
// year-month-day form ("2026-11-02", "14:05"), which sorts and reads the same
// everywhere; in another language, that language's short form, with the
// year in four digits. The caller converts to local time first.
QString listedDate(const QDate &date);
QString listedTime(const QTime &time);
QString listedDateTime(const QDateTime &dateTime);

} // namespace Languages
