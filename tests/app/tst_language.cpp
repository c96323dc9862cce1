// The language: which one the program speaks for a locale, the choice in the
// main window (kept in the settings, in force from the next start, as the
// window says), Qt's own texts and the forms of dates and numbers.
#include "app/frmOBlink.h"
#include "common/languages.h"
#include "config/configprintout.h"
#include "inventory/inventorysession.h"
#include "state/configsnapshot.h"
#include "state/devicesession.h"
#include "fakes.h"
#include "probes.h"
#include "settings/programsettings.h"
#include "state/modbrowserlink.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

struct MainWindow
{
    // The window is built from references to tp and state, so it is declared after them: members
    // are destroyed in reverse order and the window goes first.
    TestPlatform tp;
    modbrowserlink state;
    std::unique_ptr<frmOBlink> w;

    // Starts the window as the program starts it, in the language the
    // settings keep (the system's when none).
    void start()
    {
        // The language is applied before the window is built, because a window already open keeps
        // its texts. With nothing kept, the system's locale picks the language.
        const QString kept = readLanguage(tp.paths.dataDir());
        Languages::apply(kept.isEmpty() ? Languages::forLocale(QLocale::system()) : kept);
        w = std::make_unique<frmOBlink>(state, tp.platform);
        QVERIFY(w->Form_Load());
        // No discovery tick may fire by itself while a test works with the menu.
        w->timer()->stop();
        // languageMenu() sends its click to windowHandle(), so the window has to be on screen
        // first. A failed QVERIFY in a helper leaves only the helper, and the test goes on.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    QString caption(const char *name) const
    {
        return w->findChild<QPushButton *>(QLatin1String(name))->text();
    }
    // Opens the device list's context menu with a right click and gives its
    // Language submenu, shown.
    QMenu *languageMenu()
    {
        QListWidget *list = w->deviceList();
        // The click goes to the native window, whose coordinates start at the main window's
        // corner; the point (10, 10) of the list is therefore mapped to them first.
        QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, list->viewport()->mapTo(w.get(), QPoint(10, 10)));
        QMenu *menu = w->deviceMenu();
        if (!menu)
            return nullptr;
        QAction *entry = menu->findChild<QAction *>(QStringLiteral("actLanguage"));
        // An entry that is missing ends the whole run, since its geometry is needed for the next
        // click; a menu that does not come up only gives null, which the tests check.
        if (!entry)
            qFatal("no Language entry");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        auto *languages = menu->findChild<QMenu *>(QStringLiteral("mnuLanguage"));
        // The submenu opens through events, so its visibility is waited for. The lambda tests the
        // pointer as well, so a submenu that was not found ends in null after the timeout.
        if (!QTest::qWaitFor([languages] { return languages && languages->isVisible(); }))
            return nullptr;
        return languages;
    }
};

// Marks the checked entries in their text, so that one list comparison covers order, captions and
// check marks together.
QStringList entries(const QMenu &menu)
{
    QStringList out;
    for (const QAction *a : menu.actions())
        out << a->text() + (a->isChecked() ? QStringLiteral(" (checked)") : QString());
    return out;
}

} // namespace

class tst_Language : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void forLocale_data();
    void forLocale();
    void choice_listsEveryLanguage();
    void choice_takesEffectAtNextStart_data();
    void choice_takesEffectAtNextStart();
    void unknownSetting_followsSystem();
    void qtTexts_followTheLanguage();
    void datesAndNumbers_data();
    void datesAndNumbers();
};

void tst_Language::cleanup()
{
    // The applied language holds for the whole process. Setting English again after each test
    // keeps the English texts that the next one compares independent of the order in which tests
    // run.
    Languages::apply(QStringLiteral("en"));
    VERIFY_NO_WINDOW_LEFT();
}

void tst_Language::forLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German of Austria speaks German") << QLocale(QStringLiteral("de_AT")) << "de";
    QTest::newRow("French of Canada speaks French") << QLocale(QStringLiteral("fr_CA")) << "fr";
    QTest::newRow("Spanish of Mexico speaks Spanish") << QLocale(QStringLiteral("es_MX")) << "es";
    QTest::newRow("British English speaks English") << QLocale(QStringLiteral("en_GB")) << "en";
    // Italian and the C locale have no language of their own here; both rows fix English as the
    // answer for whatever is not spoken.
    QTest::newRow("Italian, not spoken, falls back to English") << QLocale(QStringLiteral("it_IT")) << "en";
    QTest::newRow("the C locale speaks English") << QLocale::c() << "en";
}

void tst_Language::forLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(Languages::forLocale(locale), expected);
}

void tst_Language::choice_listsEveryLanguage()
{
    MainWindow f;
    f.start();
    QMenu *languages = f.languageMenu();
    QVERIFY(languages);
    // Nothing was saved in the fresh data folder, so System carries the check mark. The languages
    // are named in their own words, whatever the window speaks.
    QCOMPARE(entries(*languages),
        (QStringList { "System (checked)", "English", QString::fromUtf8("Español"), "Deutsch",
            QString::fromUtf8("Français") }));
    QCOMPARE(languages->title(), QStringLiteral("Language (from the next start)"));
    // Submenu, menu and window are closed from the inside out, so that cleanup() finds none of
    // them open.
    languages->close();
    f.w->deviceMenu()->close();
    f.w->close();
}

void tst_Language::choice_takesEffectAtNextStart_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("configure"); // the Configure button at the next start
    QTest::addColumn<QString>("checked"); // the Language submenu's checked entry then
    QTest::newRow("Deutsch") << "actLanguage_de" << "de" << "Konfigurieren" << "Deutsch";
    QTest::newRow("English") << "actLanguage_en" << "en" << "Configure" << "English";
    // System is kept as an empty string. The expected Configure caption needs a system locale that
    // leads to English on the machine running the test.
    QTest::newRow("System, which is English here") << "actLanguage_system" << "" << "Configure" << "System";
}

// The entry keeps the choice and says that it comes at the next start; the
// open window keeps its texts, and the next start speaks the language.
void tst_Language::choice_takesEffectAtNextStart()
{
    QFETCH(QString, entry);
    QFETCH(QString, kept);
    QFETCH(QString, configure);
    QFETCH(QString, checked);

    MainWindow f;
    // Another language was kept before.
    QVERIFY(saveLanguage(f.tp.paths.dataDir(), QStringLiteral("fr")));
    // English is applied by hand instead of calling start(), which would read the kept "fr" and
    // build a French window; the message and the caption below are compared in English.
    Languages::apply(QStringLiteral("en"));
    f.w = std::make_unique<frmOBlink>(f.state, f.tp.platform);
    QVERIFY(f.w->Form_Load());
    f.w->timer()->stop();
    QVERIFY(QTest::qWaitForWindowExposed(f.w.get()));

    QMenu *languages = f.languageMenu();
    QVERIFY(languages);
    // The entry is found by its object name, which does not depend on the language of its caption.
    QAction *action = languages->findChild<QAction *>(entry);
    QVERIFY(action);
    QTest::mouseClick(languages, Qt::LeftButton, {}, languages->actionGeometry(action).center());

    QCOMPARE(f.tp.prompt.shown.size(), 1);
    QCOMPARE(f.tp.prompt.shown.at(0).text,
        QStringLiteral("Verdaline Admin speaks the language chosen from its next start on."));
    QCOMPARE(f.tp.prompt.shown.at(0).icon, Prompt::Information);
    // Since "fr" was kept before, the empty result of the System row shows that the old choice was
    // really taken out.
    QCOMPARE(readLanguage(f.tp.paths.dataDir()), kept);
    QCOMPARE(f.caption("cmdAction_2"), QStringLiteral("Configure"));
    f.w->close();
    // The first window is destroyed before start() makes the next. The assignment in start() alone
    // would build the new window while the old one still existed.
    f.w.reset();

    // The next start.
    f.start();
    QCOMPARE(f.caption("cmdAction_2"), configure);
    languages = f.languageMenu();
    QVERIFY(languages);
    // All checked entries are collected, so a second check mark left over from the old choice
    // would fail the comparison as well.
    QStringList checkedEntries;
    for (const QAction *a : languages->actions()) {
        if (a->isChecked())
            checkedEntries << a->text();
    }
    QCOMPARE(checkedEntries, QStringList { checked });
    languages->close();
    f.w->deviceMenu()->close();
    f.w->close();
}

void tst_Language::unknownSetting_followsSystem()
{
    TempPaths paths;
    QVERIFY(saveLanguage(paths.dataDir(), QStringLiteral("de")));
    QCOMPARE(readLanguage(paths.dataDir()), QStringLiteral("de"));
    // Writes the value past saveLanguage(). The temporary QSettings object is destroyed at the end
    // of the statement, which brings the value to the file before readLanguage() looks.
    QSettings(paths.filePath(programSettingsFileName), QSettings::IniFormat)
        .setValue(QStringLiteral("language"), QStringLiteral("klingon"));
    QCOMPARE(readLanguage(paths.dataDir()), QString());
    QVERIFY(saveLanguage(paths.dataDir(), QString()));
    // Saving an empty language removes the key instead of storing an empty value.
    QVERIFY(!QSettings(paths.filePath(programSettingsFileName), QSettings::IniFormat)
            .contains(QStringLiteral("language")));
}

// Qt's standard buttons come from Qt's own translations.
void tst_Language::qtTexts_followTheLanguage()
{
    Languages::apply(QStringLiteral("de"));
    QDialogButtonBox german(QDialogButtonBox::Cancel);
    // The style may put a mnemonic mark into the caption, so it is removed before comparing. Each
    // language gets a new button box, whose button takes its text when it is made.
    QCOMPARE(german.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Abbrechen"));
    Languages::apply(QStringLiteral("en"));
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    QCOMPARE(english.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
}

void tst_Language::datesAndNumbers_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("printed"); // the configuration printout's date
    QTest::addColumn<QString>("listed"); // last seen and backup times in the inventory
    // 7 March tells the order of day and month apart: 3/7 in English, 7/3 in Spanish. English also
    // differs within its row, with dashes and leading zeros in the printout and year first in the
    // inventory.
    QTest::newRow("English") << "en" << "3/7/2026" << "3/7/2026 9:05 PM" << "65,536" << "03-07-2026"
                             << "2026-03-07 21:05";
    QTest::newRow("Spanish") << "es" << "7/3/2026" << "7/3/2026 21:05" << "65.536" << "7/3/2026"
                             << "7/3/2026 21:05";
    QTest::newRow("German") << "de" << "07.03.2026" << "07.03.2026 21:05" << "65.536" << "07.03.2026"
                            << "07.03.2026 21:05";
    // The French thousands separator is U+202F, the narrow no-break space. The escape takes
    // exactly four hex digits, so the 536 after it stays text.
    QTest::newRow("French") << "fr" << "07/03/2026" << "07/03/2026 21:05" << QString::fromUtf8("65\u202f536")
                            << "07/03/2026" << "07/03/2026 21:05";
}

void tst_Language::datesAndNumbers()
{
    QFETCH(QString, language);
    QFETCH(QString, date);
    QFETCH(QString, dateTime);
    QFETCH(QString, number);
    QFETCH(QString, printed);
    QFETCH(QString, listed);
    // The system's locale is another language: the chosen one decides.
    Languages::apply(language, QLocale(QStringLiteral("it_IT")));
    QCOMPARE(Languages::shownDate(QDate(2026, 3, 7)), date);
    QCOMPARE(Languages::shownDateTime(QDateTime(QDate(2026, 3, 7), QTime(21, 5, 40))), dateTime);
    // A QLocale made without arguments is the application's default one, so this checks that
    // apply() sets the default too.
    QCOMPARE(QLocale().toString(65536), number);
    const ConfigPrintout::Page page = ConfigPrintout::page(DeviceSession(), ConfigSnapshot(), QString(), QString(),
        QDateTime(QDate(2026, 3, 7), QTime(21, 5, 40)));
    QCOMPARE(page.date.value, printed);

    const QDateTime seen(QDate(2026, 3, 7), QTime(21, 5, 40));
    QCOMPARE(Languages::listedDateTime(seen), listed);
    // The status words carry the same date, and the time alone for today.
    const QString day = listed.section(QLatin1Char(' '), 0, 0), time = listed.section(QLatin1Char(' '), 1);
    // The third argument serves as the present moment. Thirty days later the status ends with the
    // date; 3600 seconds later it is 22:05:40 of the same day, and the status ends with the time.
    // Only the end is compared, as the words before it change with the language.
    QVERIFY2(InventoryStatus::text(seen, false, seen.addDays(30)).endsWith(day),
        qPrintable(InventoryStatus::text(seen, false, seen.addDays(30))));
    QVERIFY2(InventoryStatus::text(seen, false, seen.addSecs(3600)).endsWith(time),
        qPrintable(InventoryStatus::text(seen, false, seen.addSecs(3600))));
}

QTEST_MAIN(tst_Language)
#include "tst_language.moc"
