#include "config/configprintout.h"
#include "state/configsnapshot.h"
#include "state/devicesession.h"
#include "fakes.h"
#include "platform/uiprinting.h"
#include "platform/uiservices.h"
#include "probes.h"

#include <QDir>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QtTest>

namespace {

// The print dialog as a user who picks printing into a PDF file.
class PdfPrintSetup : public QtPrintSetup
{
public:
    // Cancelling returns before the printer is touched. Otherwise takeCopies() has to follow
    // setCopyCount(), as it works on the count set there: with copyCount 2, pdf() then finds
    // copies() at 2 and the printer's own count back at 1.
    bool showPrinter() override
    {
        if (cancel)
            return false;
        printer().setOutputFormat(QPrinter::PdfFormat);
        printer().setOutputFileName(file);
        printer().setCopyCount(copyCount);
        takeCopies();
        return true;
    }
    QString file;
    int copyCount = 1;
    bool cancel = false;
};

// A home folder of the test's own while it lives, with or without a
// documents folder; no settings file renames the user's folders.
class ScopedHome
{
public:
    // m_dir is declared first and so exists before the body uses it, and the old values are read
    // before the body overwrites them. The two flags are needed because qgetenv() gives an empty
    // array both for an unset variable and for an empty one.
    explicit ScopedHome(bool withDocuments)
        : m_home(qgetenv("HOME"))
        , m_config(qgetenv("XDG_CONFIG_HOME"))
        , m_hadHome(qEnvironmentVariableIsSet("HOME"))
        , m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        // The .config folder is not created, so Qt finds no user-dirs.dirs there and takes the
        // default name, Documents.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral(".config"))));
        if (withDocuments)
            QDir(m_dir.path()).mkdir(QStringLiteral("Documents"));
    }
    // A failed QVERIFY or QCOMPARE returns from the test function, so putting the variables back
    // in the destructor covers that way out too. The folder is deleted after this body, when HOME
    // no longer points at it.
    ~ScopedHome()
    {
        restore("HOME", m_hadHome, m_home);
        restore("XDG_CONFIG_HOME", m_hadConfig, m_config);
    }
    // A copy would put the environment back while the other object still counts on it.
    ScopedHome(const ScopedHome &) = delete;
    ScopedHome &operator=(const ScopedHome &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    // A variable that wasn't set is removed again, since an empty HOME is not the same as none.
    static void restore(const char *name, bool wasSet, const QByteArray &value)
    {
        if (wasSet)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
    bool m_hadHome;
    bool m_hadConfig;
};

// Returns what the program wrote, or a text such as "<pdfinfo failed: ...>" when it didn't start,
// took longer than 60 seconds or ended with an error. The failure isn't reported here; the text
// ends up in the caller's comparison, which then fails and, for page lines, shows it.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page's text lines, without blank lines, leading blanks and the form
// feed; ligatures ("fi") read back as their letters.
QStringList pageLines(const QString &pdf, int page)
{
    // The same number for -f and -l limits the output to one page, and the final "-" sends it to
    // standard output. With -layout a label and its value stay on one line.
    const QString text = run(QStringLiteral("pdftotext"),
        { QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page), pdf, QStringLiteral("-") });
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\f'));
        line = line.normalized(QString::NormalizationForm_KC).trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// The number follows the six characters of "Pages:", so "Pages:   2" gives 2. Without such a line,
// as after a failed run, the result is -1, which matches no expected count.
int pageCount(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), { pdf });
    for (const QString &line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// Only the mode and the DHCP value vary; the rest is fixed because pdf() lists the resulting lines
// word for word. The moment is chosen to be telling: the 13th can't be taken for a month in
// "12-13-2026", and half past midnight must print as "00:30:15" on a 24-hour clock.
ConfigPrintout::Page page(const QString &mode, const QString &dhcp)
{
    DeviceSession session;
    session.deviceIp = QStringLiteral("198.18.0.12");
    session.devicePort = 8080;
    session.deviceName = QStringLiteral("orchard");
    session.deviceType = QStringLiteral("VD8");
    session.password = QStringLiteral("s3cret");
    ConfigSnapshot config;
    config.macText = QStringLiteral("00:04:A3:0C:0D:0E");
    config.host = QStringLiteral("sched.example.net");
    config.account = QStringLiteral("7654321");
    config.mode = mode;
    config.dhcpText = dhcp;
    config.ipText = QStringLiteral("198.18.0.12");
    config.maskText = QStringLiteral("255.255.0.0");
    config.gatewayText = QStringLiteral("198.18.0.1");
    config.dnsText = QStringLiteral("198.18.0.53");
    config.port = QStringLiteral("8080");
    return ConfigPrintout::page(session, config, QStringLiteral("4.21"), QStringLiteral("2.07"),
        QDateTime(QDate(2026, 12, 13), QTime(0, 30, 15)));
}

} // namespace

class tst_PrintPdf : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pdf_data();
    void pdf();
    void cancelled_writesNoFile();
    void dialogCancelled_printsNothing();
    void printToFile_offeredFile_data();
    void printToFile_offeredFile();
    void printToFilePath_data();
    void printToFilePath();
    void missingFont_fallsBackToSans();
    void longVersion_printedWhole();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Assigning the new folder deletes the previous one with its files, so a page.pdf found later
// comes from the current row.
void tst_PrintPdf::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_PrintPdf::cleanup()
{
    VERIFY_NO_WINDOW_LEFT();
    // Keep a copy of the last page for a look: VERDALINE_PRINT_OUT=folder.
    const QString keep = qEnvironmentVariable("VERDALINE_PRINT_OUT");
    // The copy is named after the data row. Tests that leave no page.pdf copy nothing, as the
    // result of copy() is ignored, and copy() doesn't replace a file that is already in the
    // folder.
    if (!keep.isEmpty())
        QFile::copy(m_dir->filePath(QStringLiteral("page.pdf")),
            keep + QStringLiteral("/") + QString::fromLatin1(QTest::currentDataTag())
                + QStringLiteral(".pdf"));
}

void tst_PrintPdf::pdf_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("dhcp");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("modeLine");
    QTest::addColumn<QString>("dhcpLine");

    QTest::newRow("service mode, dhcp on, two copies")
        << "S"
        << "1" << 2 << "Operating Mode:  (S) Service Initiated Direct Mode"
        << "DHCP Status:  Active";
    // A mode letter the printout doesn't know leaves the label without a value, and a DHCP value
    // of 3 counts as not active, just as 0 does.
    QTest::newRow("unknown mode, dhcp 3, one copy") << "Q"
                                                    << "3" << 1 << "Operating Mode:"
                                                    << "DHCP Status:  Not Active";
    QTest::newRow("local mode, dhcp 0, one copy") << "L"
                                                  << "0" << 1 << "Operating Mode:  (L) Local Mode"
                                                  << "DHCP Status:  Not Active";
}

// The printout through the real printer classes into a PDF, read back as text.
void tst_PrintPdf::pdf()
{
    QFETCH(QString, mode);
    QFETCH(QString, dhcp);
    QFETCH(int, copies);
    QFETCH(QString, modeLine);
    QFETCH(QString, dhcpLine);

    PdfPrintSetup setup;
    setup.file = m_dir->filePath(QStringLiteral("page.pdf"));
    setup.copyCount = copies;
    RecordingPrompt prompt;
    QCOMPARE(ConfigPrintout::print(setup, prompt, [&] { return page(mode, dhcp); }),
        ConfigPrintout::Outcome::Printed);
    QVERIFY(prompt.shown.isEmpty());
    // The count has moved from the printer to the setup, so the copies come out as pages of their
    // own: two copies make a PDF of two pages, not one page marked to be printed twice.
    QCOMPARE(setup.copies(), copies);
    QCOMPARE(setup.printer().copyCount(), 1);

    QCOMPARE(pageCount(setup.file), copies);
    const QStringList expected {
        "Obrin Server Configuration",
        "Verdaline 8",
        "Date:  12-13-2026",
        "Time:  00:30:15",
        "Device Name:  orchard",
        "Device Type:  VD8",
        "MAC Address:  00:04:A3:0C:0D:0E",
        "Scheduling Service URL/Address:  sched.example.net",
        "Scheduling Service Account Number:  7654321",
        modeLine,
        dhcpLine,
        "Current IP Address:  198.18.0.12",
        "Default/Static IP Address:  198.18.0.12",
        "Default/Static Net Mask:  255.255.0.0",
        "Gateway Address:  198.18.0.1",
        "DNS Address:  198.18.0.53",
        "HTTP Port:  8080",
        "Device Password:  s3cret",
        "Network Stack Version:  4.21",
        "Application Version:  2.07",
    };
    // pdftotext may join or split blanks inside a line; compare with runs of
    // blanks made one.
    auto squeeze = [](QStringList lines) {
        for (QString &l : lines)
            l = l.simplified();
        return lines;
    };
    // The first page is compared with the expected lines, blanks squeezed. Further copies are
    // compared with the first page as read, so their spacing must agree too; with one copy the
    // loop doesn't run.
    const QStringList first = pageLines(setup.file, 1);
    QCOMPARE(squeeze(first), squeeze(expected));
    for (int p = 2; p <= copies; ++p)
        QCOMPARE(pageLines(setup.file, p), first);
}

// The setup itself reports the cancel here, with no dialog involved. The user's own choice to stop
// needs no message, so the prompt must stay unused.
void tst_PrintPdf::cancelled_writesNoFile()
{
    PdfPrintSetup setup;
    setup.file = m_dir->filePath(QStringLiteral("page.pdf"));
    setup.cancel = true;
    RecordingPrompt prompt;
    QCOMPARE(
        ConfigPrintout::print(setup, prompt, [&] { return page(QStringLiteral("L"), QStringLiteral("1")); }),
        ConfigPrintout::Outcome::Cancelled);
    QVERIFY(prompt.shown.isEmpty());
    QVERIFY(!QFile::exists(setup.file));
}

// The desktop's own dialog, closed with Esc: nothing is printed.
void tst_PrintPdf::dialogCancelled_printsNothing()
{
    UiPrintSetup setup;
    // With a PDF file set beforehand, a printout that went ahead in spite of the cancel would
    // leave a file to find, and nothing would reach a real printer.
    setup.printer().setOutputFormat(QPrinter::PdfFormat);
    setup.printer().setOutputFileName(m_dir->filePath(QStringLiteral("page.pdf")));
    bool sawDialog = false;
    // print() blocks while the dialog is open, so the closing is queued before the call and runs
    // in the dialog's own event loop. sawDialog then tells a dialog that was closed from one that
    // never came up.
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            sawDialog = true;
            dialog->reject();
        }
    });
    RecordingPrompt prompt;
    QCOMPARE(
        ConfigPrintout::print(setup, prompt, [&] { return page(QStringLiteral("L"), QStringLiteral("1")); }),
        ConfigPrintout::Outcome::Cancelled);
    QVERIFY(sawDialog);
    QVERIFY(prompt.shown.isEmpty());
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("page.pdf"))));
}

// The desktop's own dialog: "print to file" offers the document, named after
// the controller, in the folder the file dialogs start in (the documents
// folder, else home), whatever folder the program is in; a file chosen
// before is offered again. The offered path is relative to the home folder.
void tst_PrintPdf::printToFile_offeredFile_data()
{
    QTest::addColumn<bool>("documentsFolder");
    QTest::addColumn<QString>("chosenBefore");
    QTest::addColumn<QString>("offered");

    QTest::newRow("first printout") << true << QString() << "Documents/Garden configuration.pdf";
    QTest::newRow("first printout, an account without a documents folder")
        << false << QString() << "Garden configuration.pdf";
    // This path is absolute, and QDir::filePath() returns an absolute path unchanged, so the
    // comparison with the home folder in printToFile_offeredFile() fits this row as well.
    const QString earlier = QDir::tempPath() + QStringLiteral("/earlier.pdf");
    QTest::newRow("file chosen before") << true << earlier << earlier;
}

void tst_PrintPdf::printToFile_offeredFile()
{
    QFETCH(bool, documentsFolder);
    QFETCH(QString, chosenBefore);
    QFETCH(QString, offered);
    // HOME has to change before the setup is created and asked for a path, or the real user's
    // folders would be offered.
    const ScopedHome home(documentsFolder);
    QVERIFY(home.isValid());

    UiPrintSetup setup;
    setup.setDocumentName(ConfigPrintout::documentName(QStringLiteral("Garden")));
    if (!chosenBefore.isEmpty()) {
        setup.printer().setOutputFormat(QPrinter::PdfFormat);
        setup.printer().setOutputFileName(chosenBefore);
    }
    // This text stays if the timer finds no print dialog or no line edit called "filename", so the
    // comparison below fails with a readable value.
    QString shown = QStringLiteral("<no file box>");
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            if (const auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
                shown = file->text();
            dialog->reject();
        }
    });
    // Rejecting the dialog makes showPrinter() return false, yet the document name must have
    // reached the printer.
    QVERIFY(!setup.showPrinter());
    QCOMPARE(shown, QDir(home.path()).filePath(offered));
    QCOMPARE(setup.printer().docName(), QStringLiteral("Garden configuration"));
}

// The file, relative to the home folder: in the documents folder where the
// account has one, else in the home folder itself, as the file dialogs.
void tst_PrintPdf::printToFilePath_data()
{
    QTest::addColumn<bool>("documentsFolder");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("file");

    QTest::newRow("controller's name") << true << "Garden configuration"
                                       << "Documents/Garden configuration.pdf";
    // Slashes and backslashes become underscores while the dots stay, so "../a/b\c" turns into
    // ".._a_b_c" and names one file inside the folder.
    QTest::newRow("folders in the name") << true << "../a/b\\c configuration"
                                         << "Documents/.._a_b_c configuration.pdf";
    QTest::newRow("line break") << true << "two\nlines"
                                << "Documents/two_lines.pdf";
    // An empty document name falls back to "print", so the file isn't called just ".pdf".
    QTest::newRow("no name") << true << ""
                             << "Documents/print.pdf";
    QTest::newRow("an account without a documents folder") << false << "Garden configuration"
                                                           << "Garden configuration.pdf";
}

void tst_PrintPdf::printToFilePath()
{
    QFETCH(bool, documentsFolder);
    QFETCH(QString, document);
    QFETCH(QString, file);
    const ScopedHome home(documentsFolder);
    QVERIFY(home.isValid());
    QCOMPARE(QtPrintSetup::printToFilePath(document), QDir(home.path()).filePath(file));
    // Ties the folder to the one the file dialogs use. It also catches a separator left in the
    // name, because the parent folder would then be a deeper one.
    QCOMPARE(QFileInfo(QtPrintSetup::printToFilePath(document)).path(), UiFileChooser::userDocumentsFolder());
}

void tst_PrintPdf::missingFont_fallsBackToSans()
{
    const QString family = QtPageSurface::resolveFamily(QStringLiteral("no such family 8bd1"));
    QVERIFY(!family.isEmpty());
    // Getting a name back isn't enough; the substitute must be a family that is installed.
    QVERIFY(QFontDatabase::hasFamily(family));
    // first() below needs a list that isn't empty, so this check has to come before it.
    QVERIFY2(!QFontDatabase::families().isEmpty(), "no fonts");
    // A family the system has is kept.
    const QString some = QFontDatabase::families().first();
    QCOMPARE(QtPageSurface::resolveFamily(some), some);
}

// A 10,000-character version through the real printer classes: the PDF's
// text holds all of it, over as many pages as it takes.
void tst_PrintPdf::longVersion_printedWhole()
{
    QString version;
    for (int n = 0; version.size() < 10000; ++n)
        version += QStringLiteral("build%1 ").arg(n, 5, 10, QLatin1Char('0'));
    version.truncate(10000);
    PdfPrintSetup setup;
    setup.file = m_dir->filePath(QStringLiteral("long.pdf"));
    RecordingPrompt prompt;
    QCOMPARE(ConfigPrintout::print(setup, prompt,
                 [&] {
                     ConfigPrintout::Page p = page(QStringLiteral("L"), QStringLiteral("1"));
                     p.network.last().value = version;
                     return p;
                 }),
        ConfigPrintout::Outcome::Printed);

    const int pages = pageCount(setup.file);
    QVERIFY(pages > 1);
    QString text;
    for (int p = 1; p <= pages; ++p)
        text += pageLines(setup.file, p).join(QLatin1Char(' '));
    // pdftotext reads the lines back with its own blanks: compare without.
    auto bare = [](QString t) { return t.remove(QLatin1Char(' ')); };
    const QString printed = bare(text);
    const qsizetype at = printed.indexOf(QLatin1String("ApplicationVersion:"));
    QVERIFY(at >= 0);
    QCOMPARE(printed.mid(at + 19), bare(version));
}

QTEST_MAIN(tst_PrintPdf)
#include "tst_printpdf.moc"
