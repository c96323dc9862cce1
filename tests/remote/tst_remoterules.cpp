#include "remote/remotedevicerules.h"

#include <QtTest>

using RemoteDeviceRules::DialogFields;

class tst_RemoteRules : public QObject
{
    Q_OBJECT

private slots:
    void dialog_data();
    void dialog();
    void editFillsStoredTexts();
};

void tst_RemoteRules::dialog_data()
{
    QTest::addColumn<QStringList>("boxes"); // a1, a2, a3, a4, port, name, type
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("row"); // of the stored record, when valid
    QTest::addColumn<QStringList>("stored"); // octets, port, name, type as stored

    const QStringList none;
    QTest::newRow("initial texts") << QStringList { "0", "0", "0", "0", "80", "Remote", "" } << true
                                   << "Name: Remote  Type: None  (0.0.0.0:80)"
                                   << QStringList { "0", "0", "0", "0", "80", "Remote", "None" };
    QTest::newRow("highest values") << QStringList { "255", "255", "255", "255", "65535", "Top", "VD8" }
                                    << true << "Name: Top  Type: VD8  (255.255.255.255:65535)"
                                    << QStringList { "255", "255", "255", "255", "65535", "Top", "VD8" };
    QTest::newRow("trimmed texts, leading zero kept")
        << QStringList { " 10", "0 ", " 012 ", "5", " 8080 ", "  Cabin  ", " VD8 " } << true
        << "Name: Cabin  Type: VD8  (10.0.012.5:8080)"
        << QStringList { "10", "0", "012", "5", "8080", "Cabin", "VD8" };
    QTest::newRow("name with inner blank") << QStringList { "10", "0", "0", "5", "80", "Back Yard", "x y" }
                                           << true << "Name: Back Yard  Type: x y  (10.0.0.5:80)"
                                           << QStringList { "10", "0", "0", "5", "80", "Back Yard", "x y" };
    QTest::newRow("address part 300")
        << QStringList { "300", "0", "0", "0", "80", "Remote", "" } << false << "" << none;
    QTest::newRow("address part 256")
        << QStringList { "10", "0", "0", "256", "80", "Remote", "" } << false << "" << none;
    QTest::newRow("port 70000") << QStringList { "0", "0", "0", "0", "70000", "Remote", "" } << false << ""
                                << none;
    QTest::newRow("port 0") << QStringList { "0", "0", "0", "0", "0", "Remote", "" } << false << "" << none;
    QTest::newRow("address part x") << QStringList { "10", "x", "0", "0", "80", "Remote", "" } << false << ""
                                    << none;
    QTest::newRow("empty address part")
        << QStringList { "10", "", "0", "0", "80", "Remote", "" } << false << "" << none;
    QTest::newRow("empty port") << QStringList { "0", "0", "0", "0", "", "Remote", "" } << false << ""
                                << none;
    QTest::newRow("blank port") << QStringList { "0", "0", "0", "0", "  ", "Remote", "" } << false << ""
                                << none;
    QTest::newRow("negative part") << QStringList { "-1", "0", "0", "0", "80", "Remote", "" } << false << ""
                                   << none;
    QTest::newRow("fraction port") << QStringList { "0", "0", "0", "0", "8.5", "Remote", "" } << false << ""
                                   << none;
    QTest::newRow("blank inside part")
        << QStringList { "1 0", "0", "0", "0", "80", "Remote", "" } << false << "" << none;
    QTest::newRow("empty name") << QStringList { "0", "0", "0", "0", "80", "", "" } << false << "" << none;
    QTest::newRow("blanks-only name")
        << QStringList { "0", "0", "0", "0", "80", "    ", "VD8" } << false << "" << none;
}

void tst_RemoteRules::dialog()
{
    QFETCH(QStringList, boxes);
    QFETCH(bool, valid);
    QFETCH(QString, row);
    QFETCH(QStringList, stored);

    DialogFields fields;
    fields.address = { boxes[0], boxes[1], boxes[2], boxes[3] };
    fields.port = boxes[4];
    fields.name = boxes[5];
    fields.type = boxes[6];
    QCOMPARE(RemoteDeviceRules::valid(fields), valid);
    if (!valid)
        return;

    RemoteDevice device = RemoteDeviceRules::record(fields);
    RemoteDeviceRules::fillDefaultType(device);
    QCOMPARE((QStringList { device.octet1, device.octet2, device.octet3, device.octet4, device.port,
                 device.name, device.type }),
        stored);
    QCOMPARE(RemoteDeviceRules::listRow(device), row);
}

// A record loaded from a file may hold what the dialog would refuse: edit
// mode shows it as it is.
void tst_RemoteRules::editFillsStoredTexts()
{
    RemoteDevice odd;
    odd.octet1 = QStringLiteral("300");
    odd.octet2 = QStringLiteral("a");
    odd.octet3 = QStringLiteral("");
    odd.octet4 = QStringLiteral("012");
    odd.port = QStringLiteral("x");
    odd.name = QString();
    odd.type = QStringLiteral("None");
    const DialogFields fields = RemoteDeviceRules::fieldsOf(odd);
    QCOMPARE(fields.address, (std::array<QString, 4> { "300", "a", "", "012" }));
    QCOMPARE(fields.port, QStringLiteral("x"));
    QCOMPARE(fields.name, QString());
    QCOMPARE(fields.type, QStringLiteral("None"));
    QVERIFY(!RemoteDeviceRules::valid(fields));
    QCOMPARE(RemoteDeviceRules::listRow(odd), QStringLiteral("Name:   Type: None  (300.a..012:x)"));
}

QTEST_APPLESS_MAIN(tst_RemoteRules)
#include "tst_remoterules.moc"
