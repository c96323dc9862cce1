/*
 * Switches the program's language and writes dates and times to suit it. apply() swaps the
 * installed translators, records the code in one process-wide state and sets the default QLocale.
 * The shown functions then follow that default locale, while the listed ones first check the
 * recorded code and use a fixed form for English. Nothing here locks the state.
 */
#include "common/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Languages {

namespace {

    const QString english = QStringLiteral("en");

    // What apply() installed; owned by the application object, so they go
    // with it.
    struct Installed
    {
        // Both pointers stay null while English is in force, and each is null when its translation
        // could not be loaded.
        QTranslator *program = nullptr;
        QTranslator *qt = nullptr;
        QString code = english;
    };

    Installed &installed()
    {
        static Installed state;
        return state;
    }

    // Takes the pointer by reference to null it, so a second call does nothing and no deleted
    // translator stays in the state.
    void remove(QTranslator *&translator)
    {
        if (!translator)
            return;
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }

    // Loads file from folder and installs it; null when there is none.
    QTranslator *install(const QString &file, const QString &folder)
    {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
            return translator;
        delete translator;
        return nullptr;
    }

    // The short date form with a four-digit year ("dd.MM.yy" becomes
    // "dd.MM.yyyy").
    QString dateFormat(const QLocale &locale)
    {
        QString format = locale.dateFormat(QLocale::ShortFormat);
        // The test for "yyyy" comes first because the replacement would also match inside it and
        // double it to eight letters.
        if (!format.contains(QLatin1String("yyyy")))
            format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        return format;
    }

} // namespace

QStringList codes()
{
    return { english, QStringLiteral("es"), QStringLiteral("de"), QStringLiteral("fr") };
}

bool known(const QString &code)
{
    return codes().contains(code);
}

QString nativeName(const QString &code)
{
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    if (code == QLatin1String("es"))
        return QStringLiteral("Español");
    if (code == QLatin1String("de"))
        return QStringLiteral("Deutsch");
    if (code == QLatin1String("fr"))
        return QStringLiteral("Français");
    return {};
}

QString forLocale(const QLocale &locale)
{
    // The order of the list decides: for "pt-BR", "fr-CA", "en" the first is unknown and "fr" is
    // returned before English is reached.
    for (const QString &name : locale.uiLanguages()) {
        // "de-AT", "de_AT.UTF-8", "de"
        const QString language
            = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (known(language))
            return language;
    }
    return english;
}

void apply(const QString &code, const QLocale &system)
{
    const QString language = known(code) ? code : english;
    Installed &state = installed();
    // The old translators go before the early return for English, which needs none because the
    // source texts are English already.
    remove(state.program);
    remove(state.qt);
    state.code = language;

    const QLocale wanted(language);
    // With "de" wanted, an Austrian system locale is kept whole, while a French one gives way to
    // the plain "de" locale.
    QLocale::setDefault(system.language() == wanted.language() ? system : wanted);
    if (language == english)
        return;
    state.program = install(QStringLiteral("verdaline-admin_") + language, QStringLiteral(":/i18n"));
    state.qt
        = install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString current()
{
    return installed().code;
}

QString shownDate(const QDate &date)
{
    // A default-constructed QLocale is the one that apply() set.
    const QLocale locale;
    return locale.toString(date, dateFormat(locale));
}

QString shownDateTime(const QDateTime &dateTime)
{
    const QLocale locale;
    return locale.toString(
        dateTime, dateFormat(locale) + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat));
}

QString listedDate(const QDate &date)
{
    // A fixed pattern, so an English system locale's own date order has no effect here.
    if (current() == english)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    return shownDate(date);
}

QString listedTime(const QTime &time)
{
    if (current() == english)
        return time.toString(QStringLiteral("HH:mm"));
    return QLocale().toString(time, QLocale::ShortFormat);
}

QString listedDateTime(const QDateTime &dateTime)
{
    return listedDate(dateTime.date()) + QLatin1Char(' ') + listedTime(dateTime.time());
}

} // namespace Languages
