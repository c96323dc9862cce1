#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class InventoryStore;
class SavedDeviceTable;

// The site report an installer leaves with the customer: what the inventory
// knows of one site's controllers, as plain texts ready to be laid out on
// pages (SiteReportPdf draws them). Nothing here draws or sends.
//
// The values come from the inventory and from each controller's last backup
// (the configuration as it was stored then); a controller never backed up
// shows what the inventory knows and leaves the rest empty. Relay names come
// from the controller's entry in the settings table (by type and name,
// ignoring case), as the controller test window keeps them. The password is
// never part of the report.
struct SiteReport
{
    Q_DECLARE_TR_FUNCTIONS(SiteReport)

public:
    struct Line
    {
        QString label;
        QString value;
    };

    struct Section
    {
        QString heading; // the controller's name, else its address
        QList<Line> configuration; // as the configuration printout shows it
        QStringList relayNames; // relay 1 first; empty when none were kept
    };

    QString site;
    QString notes;
    QString date; // in the form of the language in force
    int answering = 0;
    int notSeen = 0;
    // The table: columns() as headers, one row per controller with a value
    // per column.
    QList<QStringList> rows;
    QList<Section> sections;

    static QStringList columns();
    // "Site report: Greenfield Farm", the document's title.
    QString title() const;
    // "Page 2 of 9".
    static QString pageText(int page, int pages);
    // The first page's lines below the site's name: its notes, the date and
    // the counts.
    QString dateLine() const;
    QString countLine() const;

    // The report of the site, or nothing when the store knows no such site
    // (*message then says so) or cannot be read (*message gives the reason).
    // answering: the controllers that answered during this run.
    static std::optional<SiteReport> build(InventoryStore &store, const QString &site,
        const QSet<qint64> &answering, const SavedDeviceTable &saved, const QDateTime &now, QString *message);
};
