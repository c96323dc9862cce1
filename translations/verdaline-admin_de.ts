<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessible</name>
    <message>
        <location filename="../src/platform/uiaccessible.cpp" line="+43"/>
        <source>%1, part %2 of 4</source>
        <translation>%1, Teil %2 von 4</translation>
    </message>
</context>
<context>
    <name>AddressRanges</name>
    <message>
        <location filename="../src/discovery/addressranges.cpp" line="+37"/>
        <source>Cannot read &quot;%1&quot;: give an address such as 192.168.2.7, a range such as 192.168.2.10-20 or 192.168.2.10-192.168.3.40, or a network such as 192.168.2.0/24.</source>
        <translation>„%1“ ist nicht lesbar: Geben Sie eine Adresse wie 192.168.2.7, einen Bereich wie 192.168.2.10-20 oder 192.168.2.10-192.168.3.40 oder ein Netz wie 192.168.2.0/24 an.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Cannot read &quot;%1&quot;: a network&apos;s prefix runs from /16 to /32.</source>
        <translation>„%1“ ist nicht lesbar: Das Präfix eines Netzes reicht von /16 bis /32.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cannot read &quot;%1&quot;: the range ends before it starts.</source>
        <translation>„%1“ ist nicht lesbar: Der Bereich endet, bevor er beginnt.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Give one or more addresses, ranges or networks, for example 192.168.2.0/24.</source>
        <translation>Geben Sie eine oder mehrere Adressen, Bereiche oder Netze an, zum Beispiel 192.168.2.0/24.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot probe &quot;%1&quot;: that makes more than 65,536 addresses in all.</source>
        <translation>„%1“ kann nicht abgefragt werden: Das ergibt insgesamt mehr als 65.536 Adressen.</translation>
    </message>
</context>
<context>
    <name>ApplyMessages</name>
    <message>
        <location filename="../src/fleet/applymessages.h" line="+17"/>
        <source>no change</source>
        <translation>keine Änderung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>applied and verified</source>
        <translation>angewendet und geprüft</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not reachable</source>
        <translation>nicht erreichbar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not sent</source>
        <translation>nicht gesendet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>saved password</source>
        <translation>gespeichertes Passwort</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>default password</source>
        <translation>Standardpasswort</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>login accepted</source>
        <translation>Anmeldung angenommen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>login refused</source>
        <translation>Anmeldung abgelehnt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it did not answer</source>
        <translation>es hat nicht geantwortet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a request failed (error %1)</source>
        <translation>eine Anfrage ist fehlgeschlagen (Fehler %1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it did not answer after its restart</source>
        <translation>es hat nach dem Neustart nicht geantwortet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the read-back&apos;s login was refused</source>
        <translation>die Anmeldung zum Rücklesen wurde abgelehnt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it did not answer the read-back</source>
        <translation>es hat auf das Rücklesen nicht geantwortet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its saved password is already the new one, but it refused a login with it</source>
        <translation>sein gespeichertes Passwort ist bereits das neue, aber es hat eine Anmeldung damit abgelehnt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 still reads &quot;%2&quot;</source>
        <translation>%1 lautet noch „%2“</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the run stopped at an earlier failure</source>
        <translation>der Lauf wurde nach einem früheren Fehler beendet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>nothing was sent</source>
        <translation>es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>already sent: %1</source>
        <translation>bereits gesendet: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the password was changed, but the settings file could not be saved: %1</source>
        <translation>das Passwort wurde geändert, aber die Einstellungsdatei konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../cli/backupcommand.cpp" line="+60"/>
        <source>verdaline: the backups are not recorded in the inventory.
</source>
        <translation>verdaline: Die Sicherungen werden nicht im Bestand vermerkt.
</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Backs up the configuration of every controller into FOLDER: the controllers are listed as
&quot;verdaline list&quot; lists them, then each is read with the password saved for it in Verdaline
Admin, else the default password of Verdaline Admin&apos;s settings. One file per controller,
&quot;&lt;device name&gt; &lt;address&gt;.json&quot;, and summary.csv with the result of each. No password is
written, and none is read from the command line.

Exit status: 0 when every controller was saved, 3 when any failed, 1 on a usage error,
2 when UDP port 8088 is taken or the folder cannot be written.</source>
        <translation>Sichert die Konfiguration jedes Steuergeräts in ORDNER: die Steuergeräte werden aufgelistet, wie
„verdaline list“ sie auflistet, dann wird jedes mit dem Passwort gelesen, das Verdaline Admin für es
gespeichert hat, sonst mit dem Standardpasswort aus den Einstellungen von Verdaline Admin. Eine Datei
je Steuergerät, „&lt;device name&gt; &lt;address&gt;.json“, und summary.csv mit dem Ergebnis jedes Geräts. Kein
Passwort wird geschrieben, und keines wird von der Befehlszeile gelesen.

Exit-Status: 0, wenn jedes Steuergerät gesichert wurde, 3, wenn eines scheiterte, 1 bei einem
Aufruffehler, 2, wenn UDP-Port 8088 belegt ist oder in den Ordner nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Read at most N controllers at once (1 to 32, default 8).</source>
        <translation>Höchstens N Steuergeräte gleichzeitig lesen (1 bis 32, Standard 8).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder the files are written into; it is created when needed.</source>
        <translation>Der Ordner, in den die Dateien geschrieben werden; er wird bei Bedarf angelegt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no FOLDER given.</source>
        <translation>kein FOLDER angegeben.</translation>
    </message>
    <message>
        <location filename="../cli/applycommand.cpp" line="+69"/>
        <source>Applies the settings of the profile PROFILE.json to many controllers. Each controller is
read first and the changes are shown, field by field; one that already matches is skipped.
After the question is answered, one controller is changed alone first; only when it has
taken every value (read back after its restart) are the others changed, a few at a time,
stopping at the first failure. The passwords are those saved in Verdaline Admin, else its
default password.

Exit status: 0 when every change was applied and verified (or with --dry-run), 3 when any
controller failed, could not be reached or could not be read, 1 on a usage error, a profile
that cannot be used, or a question that cannot be asked (no terminal and no --yes), 5 when
the inventory cannot be read.</source>
        <translation>Wendet die Einstellungen des Profils PROFILE.json auf viele Steuergeräte an. Jedes Steuergerät wird
zuerst gelesen und die Änderungen werden Feld für Feld gezeigt; eines, das schon passt, wird
übersprungen. Nach der Antwort auf die Frage wird zuerst ein Steuergerät allein geändert; erst wenn
es jeden Wert übernommen hat (nach seinem Neustart zurückgelesen), werden die anderen geändert,
einige zugleich, bis zum ersten Fehler. Die Passwörter sind die in Verdaline Admin gespeicherten,
sonst sein Standardpasswort.

Exit-Status: 0, wenn jede Änderung angewendet und geprüft wurde (oder mit --dry-run), 3, wenn ein
Steuergerät fehlschlug, nicht erreicht oder nicht gelesen werden konnte, 1 bei einem Aufruffehler,
einem unbrauchbaren Profil oder einer Frage, die nicht gestellt werden kann (kein Terminal und kein
--yes), 5, wenn der Bestand nicht gelesen werden kann.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show what would change and end; nothing is changed.</source>
        <translation>Zeigen, was sich ändern würde, und enden; nichts wird geändert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../cli/rotatecommand.cpp" line="+63"/>
        <source>Ask no question: change the controllers.</source>
        <translation>Keine Frage stellen: die Steuergeräte ändern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../cli/rotatecommand.cpp" line="+2"/>
        <source>Change at most N controllers at once after the first (1 to 32, default 8).</source>
        <translation>Nach dem ersten höchstens N Steuergeräte zugleich ändern (1 bis 32, Vorgabe 8).</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/rotatecommand.cpp" line="+3"/>
        <source>Go on with the other controllers after one has failed (never after the first).</source>
        <translation>Nach einem Fehler mit den anderen Steuergeräten weitermachen (nie nach dem ersten).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile to apply.</source>
        <translation>Das anzuwendende Profil.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no PROFILE.json given.</source>
        <translation>kein PROFILE.json angegeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/auditcommand.cpp" line="+38"/>
        <location filename="../cli/backupcommand.cpp" line="+3"/>
        <location filename="../cli/driftcommand.cpp" line="+69"/>
        <location filename="../cli/inventorycommand.cpp" line="+37"/>
        <location filename="../cli/listcommand.cpp" line="+33"/>
        <location filename="../cli/profilecommand.cpp" line="+107"/>
        <location filename="../cli/reportcommand.cpp" line="+40"/>
        <location filename="../cli/restorecommand.cpp" line="+106"/>
        <location filename="../cli/synccommand.cpp" line="+33"/>
        <source>unexpected argument &quot;%1&quot;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../cli/backupcommand.cpp" line="+5"/>
        <location filename="../cli/rotatecommand.cpp" line="+14"/>
        <source>--jobs takes a number from 1 to 32, not &quot;%1&quot;.</source>
        <translation>--jobs nimmt eine Zahl von 1 bis 32, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>verdaline: no terminal to ask on: nothing was changed. Give --yes to change the controllers without a question, or --dry-run to see what would change.
</source>
        <translation>verdaline: kein Terminal für die Frage: Es wurde nichts geändert. Geben Sie --yes an, um die Steuergeräte ohne Frage zu ändern, oder --dry-run, um zu sehen, was sich ändern würde.
</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>verdaline: nothing to change.
</source>
        <translation>verdaline: nichts zu ändern.
</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Change %n controller(s): %1?</source>
        <translation>
            <numerusform>%n Steuergerät ändern: %1?</numerusform>
            <numerusform>%n Steuergeräte ändern: %1?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each one restarts to take the changes.</source>
        <translation>Jedes startet neu, um die Änderungen zu übernehmen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>They take the changes without a restart.</source>
        <translation>Sie übernehmen die Änderungen ohne Neustart.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../cli/rotatecommand.cpp" line="+55"/>
        <source>verdaline: nothing was changed.
</source>
        <translation>verdaline: Es wurde nichts geändert.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>verdaline: %1 applied and verified, %2 not.
</source>
        <translation>verdaline: %1 angewendet und geprüft, %2 nicht.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply a profile&apos;s settings to many controllers, one first.</source>
        <translation>Die Einstellungen eines Profils auf viele Steuergeräte anwenden, zuerst auf eines.</translation>
    </message>
    <message>
        <location filename="../cli/backupcommand.cpp" line="+48"/>
        <source>Back up the configuration of every controller listed into a folder.</source>
        <translation>Die Konfiguration jedes aufgelisteten Steuergeräts in einen Ordner sichern.</translation>
    </message>
    <message>
        <location filename="../cli/clicommand.cpp" line="+33"/>
        <source>Also send the request to each address of RANGES (unicast; for controllers behind a router): addresses, ranges such as 192.168.2.10-20 or 192.168.2.10-192.168.3.40, networks such as 192.168.2.0/24 (/16 to /32), separated by blanks or commas; at most 65,536 addresses in all. May be given more than once.</source>
        <translation>Die Anfrage auch an jede Adresse von RANGES senden (Unicast; für Steuergeräte hinter einem Router): Adressen, Bereiche wie 192.168.2.10-20 oder 192.168.2.10-192.168.3.40, Netze wie 192.168.2.0/24 (/16 bis /32), getrennt durch Leerzeichen oder Kommas; höchstens 65.536 Adressen insgesamt. Darf mehrmals angegeben werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Send no broadcast: only the addresses given with --probe are asked.</source>
        <translation>Keinen Broadcast senden: nur die mit --probe angegebenen Adressen werden gefragt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Take answers for SECONDS (0.1 to 60, default 2) after the last request of a probe, or after the start.</source>
        <translation>Antworten SECONDS lang annehmen (0.1 bis 60, Standard 2), nach der letzten Anfrage einer Abfrage einzelner Adressen oder nach dem Start.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>--wait takes a number of seconds from 0.1 to 60, not &quot;%1&quot;.</source>
        <translation>--wait nimmt eine Zahl von Sekunden von 0.1 bis 60, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>verdaline: UDP port %1 is taken, so no controller&apos;s answer can be received. A running Verdaline Admin window holds it: quit Verdaline Admin, then try again.
</source>
        <translation>verdaline: UDP-Port %1 ist belegt, daher kann keine Antwort eines Steuergeräts empfangen werden. Ein laufendes Verdaline-Admin-Fenster hält ihn: Verdaline Admin beenden, dann erneut versuchen.
</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Password for the team inventory %1: </source>
        <translation>Passwort für den Team-Bestand %1: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>verdaline: the file is left as it is. The Verdaline Admin window offers to set it aside under a dated name and start a new inventory.
</source>
        <translation>verdaline: Die Datei bleibt, wie sie ist. Das Fenster von Verdaline Admin bietet an, sie unter einem Namen mit Datum beiseitezulegen und einen neuen Bestand zu beginnen.
</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Record the controllers heard in the site NAME of the inventory (a controller that already belongs to another site stays there). Default: the site whose known controllers answered most, else the one used last.</source>
        <translation>Die gehörten Steuergeräte im Standort NAME des Bestands vermerken (ein Steuergerät, das schon zu einem anderen Standort gehört, bleibt dort). Standard: der Standort, dessen bekannte Steuergeräte am meisten geantwortet haben, sonst der zuletzt benutzte.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+6"/>
        <source>verdaline: the controllers are not recorded in the inventory.
</source>
        <translation>verdaline: Die Steuergeräte werden nicht im Bestand vermerkt.
</translation>
    </message>
    <message>
        <location filename="../cli/listcommand.cpp" line="-17"/>
        <source>Lists the controllers: the remote controllers of Verdaline Admin&apos;s remote device list first,
then every controller that answers the discovery request (UDP, port 8088 in, 8089 out),
in the order the answers arrive. Each is printed with its name, type, address, HTTP port
and how it was found: broadcast, probe or remote.</source>
        <translation>Listet die Steuergeräte auf: zuerst die entfernten Steuergeräte aus der Liste entfernter Geräte von
Verdaline Admin, dann jedes Steuergerät, das auf die Suchanfrage antwortet (UDP, Port 8088 ein,
8089 aus), in der Reihenfolge der Antworten. Jedes wird mit Name, Typ, Adresse, HTTP-Port und
Fundweise ausgegeben: broadcast, probe oder remote.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print as text (aligned columns, the default), csv (RFC 4180, header name,type,address,port,found) or json (an array of objects with those keys).</source>
        <translation>Ausgabe als Text (ausgerichtete Spalten, der Standard), csv (RFC 4180, Kopfzeile name,type,address,port,found) oder json (ein Array von Objekten mit diesen Schlüsseln).</translation>
    </message>
    <message>
        <location filename="../cli/inventorycommand.cpp" line="-20"/>
        <source>Prints the inventory: every controller Verdaline Admin and this command have heard from or
talked to, by site, with where and how it was last found, when it was first and last seen,
its versions, its last backup and its notes. Nothing is sent.

Exit status: 0 when it was printed, 1 on a usage error, 5 when the inventory cannot be read.</source>
        <translation>Gibt den Bestand aus: jedes Steuergerät, von dem Verdaline Admin und dieser Befehl gehört oder mit
dem sie gesprochen haben, nach Standort, mit wo und wie es zuletzt gefunden wurde, wann es zuerst
und zuletzt gesehen wurde, seinen Versionen, seiner letzten Sicherung und seinen Notizen. Nichts
wird gesendet.

Exit-Status: 0, wenn er ausgegeben wurde, 1 bei einem Aufruffehler, 5, wenn der Bestand nicht
gelesen werden kann.</translation>
    </message>
    <message>
        <location filename="../cli/driftcommand.cpp" line="-23"/>
        <source>Checks the controllers of the inventory for changes since their last backup: each controller
with a backup is read as the backup reads it, with the password saved for it in Verdaline
Admin, else the default password, 8 at once, and compared field by field with that backup.
Prints one record per changed field; the progress goes to stderr. Every check is written to
the inventory&apos;s audit log.

Exit status: 0 when nothing changed, 4 when anything changed, 3 when any controller could not
be read, 1 on a usage error, 5 when the inventory cannot be read.</source>
        <translation>Prüft die Steuergeräte des Bestands auf Änderungen seit ihrer letzten Sicherung: Jedes
Steuergerät mit einer Sicherung wird gelesen wie bei der Sicherung, mit dem in Verdaline Admin
dafür gespeicherten Passwort, sonst dem Standardpasswort, 8 gleichzeitig, und Feld für Feld mit
dieser Sicherung verglichen. Gibt einen Datensatz je geändertem Feld aus; der Fortschritt geht
nach stderr. Jede Prüfung wird in das Änderungsprotokoll des Bestands geschrieben.

Exit-Status: 0, wenn sich nichts geändert hat, 4, wenn sich etwas geändert hat, 3, wenn ein
Steuergerät nicht gelesen werden konnte, 1 bei einem Aufruffehler, 5, wenn der Bestand nicht
gelesen werden kann.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../cli/inventorycommand.cpp" line="+7"/>
        <source>Only the controllers of the site NAME.</source>
        <translation>Nur die Steuergeräte des Standorts NAME.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print as text (aligned columns, the default), csv (RFC 4180, header site,name,address,mac,field,backup,live) or json (an array of objects with those keys, null where a value is unknown).</source>
        <translation>Ausgabe als text (ausgerichtete Spalten, Standard), csv (RFC 4180, Kopfzeile site,name,address,mac,field,backup,live) oder json (ein Array von Objekten mit diesen Schlüsseln, null, wo ein Wert unbekannt ist).</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>verdaline: the checks are not recorded in the audit log.
</source>
        <translation>verdaline: Die Prüfungen werden nicht im Änderungsprotokoll festgehalten.
</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Check the inventory&apos;s controllers for changes since their last backup.</source>
        <translation>Die Steuergeräte des Bestands auf Änderungen seit ihrer letzten Sicherung prüfen.</translation>
    </message>
    <message>
        <location filename="../cli/inventorycommand.cpp" line="+3"/>
        <source>Print as text (aligned columns, the default), csv (RFC 4180, header site,name,type,address,port,mac,found,firstSeen,lastSeen,stackVersion,applicationVersion,lastBackup,notes) or json (an array of objects with those keys, null where a value is unknown).</source>
        <translation>Ausgabe als Text (ausgerichtete Spalten, der Standard), csv (RFC 4180, Kopfzeile site,name,type,address,port,mac,found,firstSeen,lastSeen,stackVersion,applicationVersion,lastBackup,notes) oder json (ein Array von Objekten mit diesen Schlüsseln, null, wo ein Wert unbekannt ist).</translation>
    </message>
    <message>
        <location filename="../cli/auditcommand.cpp" line="-21"/>
        <source>Prints the audit log of the inventory, oldest first: every profile applied, password rotated,
check for changes and restore, one entry per controller and field, with when, who, from which
workstation, the old and the new value and the result. Passwords show as ********. Nothing
is sent.

Exit status: 0 when it was printed, 1 on a usage error, 5 when the inventory cannot be read.</source>
        <translation>Gibt das Änderungsprotokoll des Bestands aus, älteste Einträge zuerst: jedes angewendete Profil,
jedes erneuerte Passwort, jede Prüfung auf Änderungen und jede Wiederherstellung, ein Eintrag je
Steuergerät und Feld, mit Zeitpunkt, Benutzer, Arbeitsplatz, altem und neuem Wert und Ergebnis.
Passwörter erscheinen als ********. Es wird nichts gesendet.

Exit-Status: 0, wenn es ausgegeben wurde, 1 bei einem Aufruffehler, 5, wenn der Bestand nicht
gelesen werden kann.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only the entries of the site NAME.</source>
        <translation>Nur die Einträge des Standorts NAME.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print as text (aligned columns, the default), csv (RFC 4180, header time,user,workstation,site,name,mac,address,action,field,old,new,result) or json (an array of objects with those keys, null where a value is unknown).</source>
        <translation>Ausgabe als text (ausgerichtete Spalten, Standard), csv (RFC 4180, Kopfzeile time,user,workstation,site,name,mac,address,action,field,old,new,result) oder json (ein Array von Objekten mit diesen Schlüsseln, null, wo ein Wert unbekannt ist).</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../cli/clicommand.cpp" line="-25"/>
        <location filename="../cli/driftcommand.cpp" line="-65"/>
        <source>--format takes text, csv or json, not &quot;%1&quot;.</source>
        <translation>--format nimmt text, csv oder json, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../cli/driftcommand.cpp" line="+2"/>
        <location filename="../cli/fleettargets.cpp" line="+54"/>
        <location filename="../cli/inventorycommand.cpp" line="+17"/>
        <location filename="../cli/reportcommand.cpp" line="+2"/>
        <source>--site takes the name of a site.</source>
        <translation>--site nimmt den Namen eines Standorts.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Print the audit log: what was applied, rotated, checked and restored, and by whom.</source>
        <translation>Das Änderungsprotokoll ausgeben: was angewendet, erneuert, geprüft und wiederhergestellt wurde, und von wem.</translation>
    </message>
    <message>
        <location filename="../cli/inventorycommand.cpp" line="+27"/>
        <source>Print the controllers Verdaline Admin remembers, by site.</source>
        <translation>Die Steuergeräte ausgeben, die Verdaline Admin kennt, nach Standort.</translation>
    </message>
    <message>
        <location filename="../cli/listcommand.cpp" line="+35"/>
        <source>List the controllers that answer, and the remote controllers.</source>
        <translation>Die antwortenden Steuergeräte und die entfernten Steuergeräte auflisten.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="+47"/>
        <source>Usage: verdaline COMMAND [options]
Verdaline Admin from a terminal: finds Verdaline 8 irrigation controllers on the local
network and at the addresses given, without a window.

Commands:
</source>
        <translation>Aufruf: verdaline BEFEHL [Optionen]
Verdaline Admin im Terminal: findet Verdaline-8-Bewässerungssteuergeräte im lokalen Netz
und an den angegebenen Adressen, ohne Fenster.

Befehle:
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>
Options:
  -h, --help     Show this help and end.
  -v, --version  Show the program&apos;s version and end.
  --lang CODE    Speak the language CODE: en, es, de or fr (else the locale&apos;s).
  --inventory postgresql://USER@HOST[:PORT]/DB
                 Keep the inventory with the team&apos;s server too (else VERDALINE_INVENTORY,
                 else the settings). The password comes from ~/.pgpass or is asked for.

&quot;verdaline COMMAND --help&quot; shows the options of a command.
</source>
        <translation>
Optionen:
  -h, --help     Diese Hilfe zeigen und beenden.
  -v, --version  Die Version des Programms zeigen und beenden.
  --lang CODE    In der Sprache CODE schreiben: en, es, de oder fr (sonst die des Locales).
  --inventory postgresql://USER@HOST[:PORT]/DB
                 Den Bestand auch auf dem Team-Server führen (sonst VERDALINE_INVENTORY,
                 sonst die Einstellungen). Das Passwort kommt aus ~/.pgpass oder wird abgefragt.

„verdaline BEFEHL --help“ zeigt die Optionen eines Befehls.
</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>verdaline: the team inventory refused a change made here, it was changed meanwhile: %1 of %2. Yours: &quot;%3&quot;; the team&apos;s: &quot;%4&quot;.
</source>
        <translation>verdaline: Der Team-Bestand hat eine hier gemachte Änderung abgelehnt, inzwischen hat jemand %1 von %2 geändert. Ihres: „%3“; das des Teams: „%4“.
</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>verdaline: the team inventory cannot be reached (%1); shown is the inventory kept here, changes waiting: %2.
</source>
        <translation>verdaline: Der Team-Bestand ist nicht erreichbar (%1); angezeigt wird der hier geführte Bestand, wartende Änderungen: %2.
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>verdaline: the team inventory: %1; shown is the inventory kept here.
</source>
        <translation>verdaline: Team-Bestand: %1; angezeigt wird der hier geführte Bestand.
</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>verdaline: team inventory offline, changes waiting: %1 (%2)
</source>
        <translation>verdaline: Team-Bestand offline, wartende Änderungen: %1 (%2)
</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>unknown language &quot;%1&quot;: --lang takes one of %2.</source>
        <translation>unbekannte Sprache „%1“: --lang nimmt eine von %2.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>unbekannte Option „%1“.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no command given.</source>
        <translation>kein Befehl angegeben.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>unknown command &quot;%1&quot;.</source>
        <translation>unbekannter Befehl „%1“.</translation>
    </message>
    <message>
        <location filename="../cli/reportcommand.cpp" line="-22"/>
        <source>Writes the site report into FILE.pdf: the site&apos;s name, notes and counts, a table of its
controllers, and for each one its configuration as last backed up and its relay names.
Nothing is sent: a controller counts as answering only when heard during this run, so none
does here. No display is needed.

Exit status: 0 when it was written, 1 on a usage error or a site the inventory does not know,
2 when the file cannot be written, 5 when the inventory cannot be read.</source>
        <translation>Schreibt den Bericht des Standorts in FILE.pdf: Name, Notizen und Zahlen des Standorts, eine Tabelle
seiner Steuergeräte und zu jedem seine Konfiguration aus der letzten Sicherung und seine Relaisnamen.
Es wird nichts gesendet: Ein Steuergerät gilt nur dann als antwortend, wenn es in diesem Lauf gehört
wurde, hier also keines. Es wird keine Anzeige benötigt.

Exit-Status: 0, wenn er geschrieben wurde, 1 bei einem Aufruffehler oder einem Standort, den der
Bestand nicht kennt, 2, wenn die Datei nicht geschrieben werden kann, 5, wenn der Bestand nicht
gelesen werden kann.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The site NAME (else the site Verdaline Admin used last).</source>
        <translation>Der Standort NAME (sonst der zuletzt von Verdaline Admin verwendete).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report&apos;s file.</source>
        <translation>Die Datei des Berichts.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no file given for the report.</source>
        <translation>keine Datei für den Bericht angegeben.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>verdaline: the inventory holds no site yet.
</source>
        <translation>verdaline: Der Bestand enthält noch keinen Standort.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>verdaline: no site was used yet: give --site NAME.
</source>
        <translation>verdaline: Es wurde noch kein Standort verwendet: Geben Sie --site NAME an.
</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Write a site&apos;s report to hand over, as a PDF file.</source>
        <translation>Den Bericht eines Standorts zur Übergabe als PDF-Datei schreiben.</translation>
    </message>
    <message>
        <location filename="../cli/fleettargets.cpp" line="-32"/>
        <source>The controllers of the inventory&apos;s site NAME.</source>
        <translation>Die Steuergeräte des Standorts NAME im Bestand.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller at address A, HTTP port PORT (default 80). May be given more than once.</source>
        <translation>Das Steuergerät an Adresse A, HTTP-Port PORT (Vorgabe 80). Kann mehrmals angegeben werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>give either --site NAME or --address A[:PORT].</source>
        <translation>geben Sie entweder --site NAME oder --address A[:PORT] an.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--address takes an address such as 192.168.1.20, with :PORT when it is not 80, not &quot;%1&quot;.</source>
        <translation>--address nimmt eine Adresse wie 192.168.1.20, mit :PORT, wenn er nicht 80 ist, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>the inventory has no controller in the site &quot;%1&quot;.</source>
        <translation>der Bestand hat kein Steuergerät am Standort „%1“.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../cli/restorecommand.cpp" line="-40"/>
        <source>verdaline: the audit log could not be written.
</source>
        <translation>verdaline: Das Änderungsprotokoll konnte nicht geschrieben werden.
</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>[y/N]</source>
        <translation>[y/N]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>y</source>
        <translation>j</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location filename="../cli/restorecommand.cpp" line="-19"/>
        <source>%1 (not taken: %2 is kept)</source>
        <translation>%1 (nicht übernommen: %2 wird behalten)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Restores the configuration FILE (a backup) onto the controller at ADDRESS: it reads the
controller, prints each field with its live value and the backup&apos;s (* where they differ),
asks, then sends the changes the configuration window&apos;s update would send, restarts the
controller and reads every field back. The MAC address is never written. The password is
the one saved in Verdaline Admin for the backup&apos;s controller, else the default password.

Exit status: 0 when every field was restored and verified (or with --dry-run, or when the
question is answered no), 3 when the restore failed or the controller was not reachable, 1 on
a usage error, a refusal or a question that cannot be asked (no terminal and no --yes; nothing
was sent then), 5 when the inventory cannot be read.</source>
        <translation>Stellt die Konfiguration FILE (eine Sicherung) auf dem Steuergerät unter ADDRESS wieder her: es liest
das Steuergerät, zeigt jedes Feld mit seinem aktuellen Wert und dem der Sicherung (* wo sie sich
unterscheiden), fragt, sendet dann die Änderungen, die die Aktualisierung des Konfigurationsfensters
senden würde, startet das Steuergerät neu und liest jedes Feld zurück. Die MAC-Adresse wird nie
geschrieben. Das Passwort ist das in Verdaline Admin für das Steuergerät der Sicherung gespeicherte,
sonst das Standardpasswort.

Exit-Status: 0, wenn jedes Feld wiederhergestellt und geprüft wurde (oder mit --dry-run, oder wenn die
Frage mit Nein beantwortet wird), 3, wenn die Wiederherstellung fehlschlug oder das Steuergerät nicht
erreichbar war, 1 bei einem Aufruffehler, einer Ablehnung oder einer Frage, die nicht gestellt werden
kann (kein Terminal und kein --yes; dann wurde nichts gesendet), 5, wenn der Bestand nicht gelesen
werden kann.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The controller to restore onto, at ADDRESS (port 80 unless given).</source>
        <translation>Das Steuergerät, auf dem wiederhergestellt wird, unter ADDRESS (Port 80, wenn nicht angegeben).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read the controller and print the preview; send nothing after the read.</source>
        <translation>Das Steuergerät lesen und die Vorschau ausgeben; nach dem Lesen nichts senden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not ask: restore.</source>
        <translation>Nicht fragen: wiederherstellen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller replaces the backup&apos;s: restore although its MAC address differs.</source>
        <translation>Das Steuergerät ersetzt das der Sicherung: wiederherstellen, obwohl seine MAC-Adresse abweicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep the controller&apos;s static address where it differs from the backup&apos;s.</source>
        <translation>Die statische Adresse des Steuergeräts behalten, wo sie von der der Sicherung abweicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the controller the backup&apos;s static address, and find it there after the restart.</source>
        <translation>Dem Steuergerät die statische Adresse der Sicherung geben und es nach dem Neustart dort finden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup: a configuration file.</source>
        <translation>Die Sicherung: eine Konfigurationsdatei.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no FILE given.</source>
        <translation>keine FILE angegeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--to ADDRESS[:PORT] is required.</source>
        <translation>--to ADDRESS[:PORT] ist nötig.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>give --keep-address or --take-address, not both.</source>
        <translation>geben Sie --keep-address oder --take-address an, nicht beide.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--to takes ADDRESS[:PORT], not &quot;%1&quot;.</source>
        <translation>--to erwartet ADDRESS[:PORT], nicht „%1“.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no terminal to ask on: nothing was restored. Give --yes to restore without a question, or --dry-run to see the preview.</source>
        <translation>kein Terminal für die Frage: Es wurde nichts wiederhergestellt. Geben Sie --yes an, um ohne Frage wiederherzustellen, oder --dry-run, um die Vorschau zu sehen.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>verdaline: %1:%2 refused the password.
</source>
        <translation>verdaline: %1:%2 hat das Passwort abgelehnt.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>verdaline: %1:%2: %3.
</source>
        <translation>verdaline: %1:%2: %3.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the controller at %1 has the MAC address %2, the backup&apos;s has %3: give --replacement to restore onto a replacement.</source>
        <translation>das Steuergerät unter %1 hat die MAC-Adresse %2, das der Sicherung %3: geben Sie --replacement an, um auf einem Ersatzgerät wiederherzustellen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the controller&apos;s static address is %1, the backup&apos;s is %2: give --keep-address or --take-address.</source>
        <translation>die statische Adresse des Steuergeräts ist %1, die der Sicherung %2: geben Sie --keep-address oder --take-address an.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Restore the backup of %1 (MAC address %2) onto the replacement %3 (MAC address %4)?</source>
        <translation>Die Sicherung von %1 (MAC-Adresse %2) auf dem Ersatzgerät %3 (MAC-Adresse %4) wiederherstellen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore the backup of %1 onto %2 at %3?</source>
        <translation>Die Sicherung von %1 auf %2 unter %3 wiederherstellen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup comes from newer firmware (stack %1, application %2) than the controller&apos;s (stack %3, application %4). Restore anyway?</source>
        <translation>Die Sicherung stammt von neuerer Firmware (Netzwerkstapel %1, Anwendung %2) als der des Steuergeräts (Netzwerkstapel %3, Anwendung %4). Trotzdem wiederherstellen?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>verdaline: nothing was restored.
</source>
        <translation>verdaline: Es wurde nichts wiederhergestellt.
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>  nothing was sent
</source>
        <translation>  es wurde nichts gesendet
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  sent: %1
</source>
        <translation>  gesendet: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  no answer to: %1
</source>
        <translation>  keine Antwort auf: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  read back: %1 is &quot;%2&quot;, not &quot;%3&quot;
</source>
        <translation>  zurückgelesen: %1 ist „%2“, nicht „%3“
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Restore a backup onto its controller or onto a replacement.</source>
        <translation>Eine Sicherung auf ihrem Steuergerät oder einem Ersatzgerät wiederherstellen.</translation>
    </message>
    <message>
        <location filename="../cli/rotatecommand.cpp" line="-92"/>
        <source>Gives many controllers a new password. It is read twice from the terminal, without being
shown, or once from standard input; never from the command line. One controller is changed
alone first; only when it takes the new password are the others changed, a few at a time,
stopping at the first failure unless --keep-going is given. Each new password is saved in
Verdaline Admin&apos;s settings file, as the Change Password window saves it; it is written
nowhere else. The current passwords are those saved in Verdaline Admin, else its default
password. With --dry-run no password is asked for and nothing is changed: each controller
is sent a login with its current password and its logout, and the result is shown.

Exit status: 0 when every controller has the new password (or with --dry-run), 3 when any
failed or could not be reached, 1 on a usage error, a password that cannot be used, or a
question that cannot be asked (no terminal and no --yes), 5 when the inventory cannot be
read.</source>
        <translation>Gibt vielen Steuergeräten ein neues Passwort. Es wird zweimal vom Terminal gelesen, ohne angezeigt zu
werden, oder einmal von der Standardeingabe; nie von der Befehlszeile. Zuerst wird ein Steuergerät
allein geändert; erst wenn es das neue Passwort annimmt, werden die anderen geändert, einige
zugleich, bis zum ersten Fehler, außer wenn --keep-going angegeben ist. Jedes neue Passwort wird in
der Einstellungsdatei von Verdaline Admin gespeichert, so wie das Fenster Passwort ändern es
speichert; nirgends sonst. Die aktuellen Passwörter sind die in Verdaline Admin gespeicherten, sonst
sein Standardpasswort. Mit --dry-run wird kein Passwort abgefragt und nichts geändert: Jedes
Steuergerät erhält eine Anmeldung mit seinem aktuellen Passwort und seine Abmeldung, und das
Ergebnis wird angezeigt.

Exit-Status: 0, wenn jedes Steuergerät das neue Passwort hat (oder mit --dry-run), 3, wenn eines
fehlschlug oder nicht erreicht werden konnte, 1 bei einem Aufruffehler, einem unbrauchbaren Passwort
oder einer Frage, die nicht gestellt werden kann (kein Terminal und kein --yes), 5, wenn der Bestand
nicht gelesen werden kann.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ask for no password and change nothing: try a login with each controller&apos;s current password, show the result and end.</source>
        <translation>Kein Passwort abfragen und nichts ändern: mit dem aktuellen Passwort jedes Steuergeräts eine Anmeldung versuchen, das Ergebnis zeigen und beenden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unexpected argument; the password is never given on the command line, it is read from the terminal or standard input.</source>
        <translation>unerwartetes Argument; das Passwort wird nie auf der Befehlszeile angegeben, es wird vom Terminal oder von der Standardeingabe gelesen.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>verdaline: no terminal to ask on: nothing was changed. Give --yes to change the controllers without a question.
</source>
        <translation>verdaline: kein Terminal für die Frage: Es wurde nichts geändert. Geben Sie --yes an, um die Steuergeräte ohne Frage zu ändern.
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New password: </source>
        <translation>Neues Passwort: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat the new password: </source>
        <translation>Neues Passwort wiederholen: </translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Change the password of %n controller(s): %1?</source>
        <translation>
            <numerusform>Das Passwort von %n Steuergerät ändern: %1?</numerusform>
            <numerusform>Das Passwort von %n Steuergeräten ändern: %1?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>verdaline: %1 of %2 controllers have the new password.
</source>
        <translation>verdaline: %1 von %2 Steuergeräten haben das neue Passwort.
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Give many controllers a new password, one first.</source>
        <translation>Vielen Steuergeräten ein neues Passwort geben, zuerst einem.</translation>
    </message>
    <message>
        <location filename="../cli/profilecommand.cpp" line="-60"/>
        <location line="+23"/>
        <source>it has no backup in the inventory</source>
        <translation>es hat keine Sicherung im Bestand</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>its backup cannot be used: %1</source>
        <translation>seine Sicherung ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Writes a profile, for verdaline apply, of the settings FIELDS of one controller: read from the
controller (the login and the logout the configuration window sends), or with --from-backup
from its newest backup in the inventory. The fields are schedulingHost, account,
operatingMode, dns, gateway and netmask.

Exit status: 0 when the profile was written, 3 when the controller could not be read (or has no
backup), 1 on a usage error or a file that cannot be written, 5 when the inventory cannot be
read.</source>
        <translation>Schreibt für verdaline apply ein Profil mit den Einstellungen FIELDS eines Steuergeräts: vom
Steuergerät gelesen (die Anmeldung und die Abmeldung, die das Konfigurationsfenster sendet) oder mit
--from-backup aus seiner neuesten Sicherung im Bestand. Die Felder sind schedulingHost, account,
operatingMode, dns, gateway und netmask.

Exit-Status: 0, wenn das Profil geschrieben wurde, 3, wenn das Steuergerät nicht gelesen werden
konnte (oder keine Sicherung hat), 1 bei einem Aufruffehler oder einer Datei, die nicht geschrieben
werden kann, 5, wenn der Bestand nicht gelesen werden kann.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The controller at address A, HTTP port PORT (default 80).</source>
        <translation>Das Steuergerät an der Adresse A, HTTP-Port PORT (Standard 80).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings the profile holds, separated by commas.</source>
        <translation>Die Einstellungen, die das Profil enthält, durch Kommas getrennt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the values from the controller&apos;s newest backup; the controller is not asked.</source>
        <translation>Die Werte aus der neuesten Sicherung des Steuergeräts nehmen; das Steuergerät wird nicht gefragt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile file to write.</source>
        <translation>Die zu schreibende Profildatei.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no OUT.json given.</source>
        <translation>kein OUT.json angegeben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a profile is made from one controller: give --address A[:PORT] once.</source>
        <translation>ein Profil entsteht aus einem einzigen Steuergerät: geben Sie --address A[:PORT] einmal an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+13"/>
        <source>no --fields given.</source>
        <translation>kein --fields angegeben.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>&quot;%1&quot; is not a setting a profile can hold (schedulingHost, account, operatingMode, dns, gateway, netmask).</source>
        <translation>„%1“ ist keine Einstellung, die ein Profil enthalten kann (schedulingHost, account, operatingMode, dns, gateway, netmask).</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>verdaline: %1: these values do not make a profile: %2.
</source>
        <translation>verdaline: %1: diese Werte ergeben kein Profil: %2.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Write a profile of one controller&apos;s settings, for apply.</source>
        <translation>Ein Profil aus den Einstellungen eines Steuergeräts schreiben, für apply.</translation>
    </message>
    <message>
        <location filename="../cli/synccommand.cpp" line="-15"/>
        <source>Sends what this workstation recorded to the team inventory now, in the order it was recorded,
and fetches the team&apos;s records into the inventory here. The team server is the one given with
--inventory before the command, else in VERDALINE_INVENTORY, else in the settings. The password
comes from ~/.pgpass, else it is asked for.

Exit status: 0 when it was done, 1 on a usage error, 5 when the inventory cannot be read, 6 when
the team server cannot be reached (the changes stay waiting).</source>
        <translation>Sendet jetzt, was dieser Arbeitsplatz aufgezeichnet hat, an den Team-Bestand, in der Reihenfolge
der Aufzeichnung, und holt die Einträge des Teams in den Bestand hier. Der Team-Server ist der mit
--inventory vor dem Befehl angegebene, sonst der in VERDALINE_INVENTORY, sonst der in den
Einstellungen. Das Passwort kommt aus ~/.pgpass, sonst wird es abgefragt.

Exit-Status: 0 wenn es erledigt ist, 1 bei einem Aufruffehler, 5 wenn der Bestand nicht gelesen
werden kann, 6 wenn der Team-Server nicht erreichbar ist (die Änderungen warten weiter).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>no team inventory is set: give --inventory postgresql://USER@HOST[:PORT]/DB before the command, or set VERDALINE_INVENTORY.</source>
        <translation>kein Team-Bestand angegeben: geben Sie --inventory postgresql://USER@HOST[:PORT]/DB vor dem Befehl an, oder setzen Sie VERDALINE_INVENTORY.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>verdaline: changes waiting for the team server: %1.
</source>
        <translation>verdaline: Änderungen, die auf den Team-Server warten: %1.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Send what was recorded here to the team inventory and fetch the team&apos;s records.</source>
        <translation>Das hier Aufgezeichnete an den Team-Bestand senden und die Einträge des Teams holen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/commandline.cpp" line="+16"/>
        <source>Finds Verdaline 8 irrigation controllers on the local network, reads and writes their
configuration and tests their relays. Started without options it opens its main
window and broadcasts a discovery request (UDP port 8088 in, 8089 out).</source>
        <translation>Findet Verdaline-8-Bewässerungssteuergeräte im lokalen Netz, liest und schreibt ihre
Konfiguration und testet ihre Relais. Ohne Optionen gestartet, öffnet es sein Hauptfenster
und sendet eine Suchanfrage als Broadcast (UDP-Port 8088 ein, 8089 aus).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the program&apos;s version and end.</source>
        <translation>Die Version des Programms zeigen und beenden.</translation>
    </message>
</context>
<context>
    <name>CommonMessages</name>
    <message>
        <location filename="../src/common/commonmessages.h" line="+14"/>
        <source>Verdaline Admin</source>
        <translation>Verdaline Admin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password Not Accepted.</source>
        <translation>Passwort nicht akzeptiert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An Unexpected Error Occurred while Updating. Error= </source>
        <translation>Beim Aktualisieren ist ein unerwarteter Fehler aufgetreten. Fehler= </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This controller did not report a usable HTTP port. Discover again, or enter it with Edit Remote.</source>
        <translation>Dieses Steuergerät hat keinen brauchbaren HTTP-Port gemeldet. Suchen Sie erneut, oder tragen Sie es mit „Bearbeiten“ unter „Entfernt“ ein.</translation>
    </message>
</context>
<context>
    <name>ConfigMessages</name>
    <message>
        <location filename="../src/config/configmessages.h" line="+13"/>
        <source>No Response from Selected Device.  Check Device IP Address. Re-broadcast</source>
        <translation>Keine Antwort vom gewählten Gerät.  Prüfen Sie die IP-Adresse des Geräts. Erneut suchen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password Not Accepted. Try again, or try Power-cycling the Device.</source>
        <translation>Passwort nicht akzeptiert. Versuchen Sie es erneut, oder schalten Sie das Gerät aus und wieder ein.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device Name contains Invalid Character(s).  Use only Alphanumeric and _ - .</source>
        <translation>Der Gerätename enthält ungültige Zeichen.  Verwenden Sie nur Buchstaben, Ziffern und _ - .</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HTTP Port not a Valid Port Number.</source>
        <translation>Der HTTP-Port ist keine gültige Portnummer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An IP Address Field is Invalid.  Max field value is 255.</source>
        <translation>Ein Feld der IP-Adresse ist ungültig.  Der Höchstwert ist 255.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Network Mask Field is Invalid.  Max field value is 255.</source>
        <translation>Ein Feld der Netzmaske ist ungültig.  Der Höchstwert ist 255.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Gateway Address Field is Invalid.  Max field value is 255.</source>
        <translation>Ein Feld der Gateway-Adresse ist ungültig.  Der Höchstwert ist 255.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A DNS Address Field is Invalid.  Max field value is 255.</source>
        <translation>Ein Feld der DNS-Adresse ist ungültig.  Der Höchstwert ist 255.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Update Complete.</source>
        <translation>Aktualisierung abgeschlossen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Update Complete.  Device Has Been Reset to Assume New Configuration.</source>
        <translation>Aktualisierung abgeschlossen.  Das Gerät wurde neu gestartet, um die neue Konfiguration zu übernehmen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The settings file </source>
        <translation>Die Einstellungsdatei </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> could not be saved: </source>
        <translation> konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The configuration file &quot;%1&quot; cannot be loaded: %2.</source>
        <translation>Die Konfigurationsdatei „%1“ kann nicht geladen werden: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The configuration file &quot;%1&quot; could not be saved: %2.</source>
        <translation>Die Konfigurationsdatei „%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Configuration to File</source>
        <translation>Konfiguration in Datei speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load Configuration from File</source>
        <translation>Konfiguration aus Datei laden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Configuration files (*.json);;All files (*)</source>
        <translation>Konfigurationsdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The configuration was saved to &quot;%1&quot;.</source>
        <translation>Die Konfiguration wurde in „%1“ gespeichert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This file was saved from another controller (%1, %2). Load its values anyway?</source>
        <translation>Diese Datei wurde von einem anderen Steuergerät gespeichert (%1, %2). Ihre Werte trotzdem laden?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file holds the values shown already. Nothing was changed.</source>
        <translation>Die Datei enthält die bereits angezeigten Werte. Nichts wurde geändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 value from the file differs from the one shown and is underlined. Review it, then click Update Device to send it.</source>
        <translation>1 Wert aus der Datei weicht vom angezeigten ab und ist unterstrichen. Prüfen Sie ihn und klicken Sie dann auf Gerät aktualisieren, um ihn zu senden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 values from the file differ from those shown and are underlined. Review them, then click Update Device to send them.</source>
        <translation>%1 Werte aus der Datei weichen von den angezeigten ab und sind unterstrichen. Prüfen Sie sie und klicken Sie dann auf Gerät aktualisieren, um sie zu senden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loaded from file, not yet sent</source>
        <translation>Aus Datei geladen, noch nicht gesendet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup was cancelled before this controller was read.</source>
        <translation>Die Sicherung wurde abgebrochen, bevor dieses Steuergerät gelesen wurde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it cannot be created</source>
        <translation>er kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No backup can be written into the folder &quot;%1&quot;: %2.</source>
        <translation>In den Ordner „%1“ kann keine Sicherung geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The summary &quot;%1&quot; could not be saved: %2.</source>
        <translation>Die Zusammenfassung „%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Back Up All Controllers to Folder</source>
        <translation>Alle Steuergeräte in einen Ordner sichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving into: %1</source>
        <translation>Speichern in: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 saved, %2 failed</source>
        <translation>%1 gesichert, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resetting...</source>
        <translation>Neustart...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Updating...</source>
        <translation>Aktualisierung...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading the configuration</source>
        <translation>Die Konfiguration wird gelesen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Logging out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sending the update</source>
        <translation>Die Aktualisierung wird gesendet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restarting the controller</source>
        <translation>Das Steuergerät wird neu gestartet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for the controller to restart</source>
        <translation>Warten auf den Neustart des Steuergeräts</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  (Assigned by DHCP)</source>
        <translation>  (Von DHCP zugewiesen)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  (Static)</source>
        <translation>  (Statisch)</translation>
    </message>
</context>
<context>
    <name>ConfigPrintout</name>
    <message>
        <location filename="../src/config/configprintout.cpp" line="+112"/>
        <source>(L) Local Mode</source>
        <translation>(L) Lokaler Betrieb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(P) Polling Mode</source>
        <translation>(P) Abfragebetrieb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(S) Service Initiated Direct Mode</source>
        <translation>(S) Vom Dienst ausgelöster Direktbetrieb</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not Active</source>
        <translation>Nicht aktiv</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Date:  </source>
        <translation>Datum:  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time:  </source>
        <translation>Uhrzeit:  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device Name:  </source>
        <translation>Gerätename:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Type:  </source>
        <translation>Gerätetyp:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC Address:  </source>
        <translation>MAC-Adresse:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scheduling Service URL/Address:  </source>
        <translation>URL/Adresse des Planungsdienstes:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scheduling Service Account Number:  </source>
        <translation>Kontonummer beim Planungsdienst:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating Mode:  </source>
        <translation>Betriebsart:  </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DHCP Status:  </source>
        <translation>DHCP-Status:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current IP Address:  </source>
        <translation>Aktuelle IP-Adresse:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default/Static IP Address:  </source>
        <translation>Standard-/Statische IP-Adresse:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default/Static Net Mask:  </source>
        <translation>Standard-/Statische Netzmaske:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gateway Address:  </source>
        <translation>Gateway-Adresse:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS Address:  </source>
        <translation>DNS-Adresse:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP Port:  </source>
        <translation>HTTP-Port:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/fleet/sitereport.cpp" line="+99"/>
        <source>Device Password:  </source>
        <translation>Gerätepasswort:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network Stack Version:  </source>
        <translation>Version des Netzwerkstapels:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application Version:  </source>
        <translation>Anwendungsversion:  </translation>
    </message>
    <message>
        <location filename="../src/config/configprintout.h" line="+55"/>
        <source>Obrin Server Configuration</source>
        <translation>Obrin-Server-Konfiguration</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verdaline 8</source>
        <translation>Verdaline 8</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printer Problem Detected. Check to Ensure Printer is Ready.</source>
        <translation>Druckerproblem erkannt. Prüfen Sie, ob der Drucker bereit ist.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 configuration</source>
        <translation>Konfiguration %1</translation>
    </message>
</context>
<context>
    <name>ConfigurationFile</name>
    <message>
        <location filename="../src/config/configurationfile.cpp" line="+81"/>
        <location filename="../src/fleet/profile.cpp" line="+98"/>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a port number</source>
        <translation>eine Portnummer</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/fleet/profile.cpp" line="+11"/>
        <source>an address such as 192.168.1.20</source>
        <translation>eine Adresse wie 192.168.1.20</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/fleet/profile.cpp" line="+16"/>
        <source>&quot;local&quot;, &quot;poll&quot; or &quot;direct&quot;</source>
        <translation>„local“, „poll“ oder „direct“</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+107"/>
        <source>&quot;%1&quot; is missing</source>
        <translation>„%1“ fehlt</translation>
    </message>
    <message>
        <location line="-105"/>
        <location filename="../src/fleet/profile.cpp" line="+10"/>
        <source>&quot;%1&quot; is not %2</source>
        <translation>„%1“ ist nicht %2</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file ends too early; it was cut short</source>
        <translation>die Datei endet zu früh; sie wurde abgeschnitten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not JSON (%1)</source>
        <translation>sie ist kein JSON (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a Verdaline configuration file</source>
        <translation>sie ist keine Verdaline-Konfigurationsdatei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it has no valid version number</source>
        <translation>sie hat keine gültige Versionsnummer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it was saved by a newer program (file version %1; this program reads version %2)</source>
        <translation>sie wurde von einem neueren Programm gespeichert (Dateiversion %1; dieses Programm liest Version %2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;saved&quot; is not a date and time</source>
        <translation>„saved“ ist kein Datum mit Uhrzeit</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+5"/>
        <source>it is too large for a configuration file</source>
        <translation>sie ist zu groß für eine Konfigurationsdatei</translation>
    </message>
</context>
<context>
    <name>ControllerWindow</name>
    <message>
        <location filename="../src/device/controllerwindow.h" line="+103"/>
        <source>Talking to the controller</source>
        <translation>Verbindung mit dem Steuergerät</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <location filename="../src/common/datafile.cpp" line="+56"/>
        <source>Cannot write the backup </source>
        <translation>Die Sicherungskopie kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cannot make the file private: </source>
        <translation>Die Datei kann nicht privat gemacht werden: </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cannot make the backup private: </source>
        <translation>Die Sicherungskopie kann nicht privat gemacht werden: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot replace the backup </source>
        <translation>Die Sicherungskopie kann nicht ersetzt werden: </translation>
    </message>
</context>
<context>
    <name>DirectRelayMessages</name>
    <message>
        <location filename="../src/testing/directrelaymessages.h" line="+13"/>
        <source>To update Verdaline relays: click the radio buttons to select the desired state and then click the Update button.  The indicators will reflect actual relay state when the update command has completed.  A green indicator signifies that the corresponding relay is ON (active/closed).</source>
        <translation>Verdaline-Relais aktualisieren: Wählen Sie mit den Optionsfeldern den gewünschten Zustand, und klicken Sie dann auf Aktualisieren.  Die Anzeigen zeigen den tatsächlichen Relaiszustand, sobald der Befehl ausgeführt ist.  Eine grüne Anzeige bedeutet, dass das Relais EIN ist (aktiv/geschlossen).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>WARNING: ACTIVATE MAX of 4 Relays on controllers with Serial number below 600.<byte value="xd"/>
Direct relay mode is intended for custom control applications.  See API for interface.</source>
        <translation>WARNUNG: Bei Steuergeräten mit Seriennummer unter 600 HÖCHSTENS 4 Relais aktivieren.<byte value="xd"/>
Der direkte Relaisbetrieb ist für eigene Steuerungsanwendungen gedacht.  Zur Schnittstelle siehe API.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The firmware in this controller does not support this function.</source>
        <translation>Die Firmware dieses Steuergeräts unterstützt diese Funktion nicht.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Switching relay %1</source>
        <translation>Relais %1 wird geschaltet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switching the relays</source>
        <translation>Die Relais werden geschaltet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asking the relay status</source>
        <translation>Der Relaisstatus wird abgefragt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Relay %1 ON</source>
        <translation>Relais %1 EIN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Relay %1 OFF</source>
        <translation>Relais %1 AUS</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Relay %1</source>
        <translation>Relais %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Busy with an irrigation cycle</source>
        <translation>Mit einem Bewässerungszyklus beschäftigt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rain input: wet</source>
        <translation>Regeneingang: nass</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rain input: dry</source>
        <translation>Regeneingang: trocken</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <location filename="../src/discovery/discovery.cpp" line="+15"/>
        <source>Invalid IP Address</source>
        <translation>Ungültige IP-Adresse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address Found</source>
        <translation>Ungültige IP-Adresse gefunden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Response, No Device Name Found</source>
        <translation>Ungültige Antwort, kein Gerätename gefunden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Response, No Device Type Found</source>
        <translation>Ungültige Antwort, kein Gerätetyp gefunden</translation>
    </message>
</context>
<context>
    <name>Drift</name>
    <message>
        <location filename="../src/fleet/drift.cpp" line="+112"/>
        <source>Same as backup</source>
        <translation>Wie die Sicherung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changed since backup (1 value)</source>
        <translation>Seit der Sicherung geändert (1 Wert)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changed since backup (%1 values)</source>
        <translation>Seit der Sicherung geändert (%1 Werte)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No backup</source>
        <translation>Keine Sicherung</translation>
    </message>
</context>
<context>
    <name>DriftCheck</name>
    <message>
        <location filename="../src/fleet/driftcheck.cpp" line="+34"/>
        <source>Cancelled before this controller was read.</source>
        <translation>Abgebrochen, bevor dieses Steuergerät gelesen wurde.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup cannot be read: %1.</source>
        <translation>Die Sicherung kann nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>HttpFetch</name>
    <message>
        <location filename="../src/platform/httpoutcome.h" line="+40"/>
        <source>The request timed out</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
    <message>
        <location filename="../src/platform/qthttpfetch.cpp" line="+150"/>
        <source>Another request is under way</source>
        <translation>Eine andere Anfrage läuft bereits</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid address: </source>
        <translation>Ungültige Adresse: </translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The reply is longer than %1 bytes</source>
        <translation>Die Antwort ist länger als %1 Bytes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The request was cancelled</source>
        <translation>Die Anfrage wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>InventoryRecorder</name>
    <message>
        <location filename="../src/inventory/inventoryrecorder.cpp" line="+41"/>
        <source>My Site</source>
        <translation>Mein Standort</translation>
    </message>
</context>
<context>
    <name>InventorySession</name>
    <message>
        <location filename="../src/inventory/inventorysession.cpp" line="+38"/>
        <source>Site: %1</source>
        <translation>Standort: %1</translation>
    </message>
</context>
<context>
    <name>InventoryStatus</name>
    <message>
        <location line="+204"/>
        <source>Answering</source>
        <translation>Antwortet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never seen</source>
        <translation>Nie gesehen</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>Not seen since %1</source>
        <translation>Nicht gesehen seit %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Not seen for 1 day</source>
        <translation>Seit 1 Tag nicht gesehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not seen for %1 days</source>
        <translation>Seit %1 Tagen nicht gesehen</translation>
    </message>
</context>
<context>
    <name>InventoryStore</name>
    <message>
        <location filename="../src/inventory/inventorystore.cpp" line="+373"/>
        <source>The inventory %1 cannot be opened: %2</source>
        <translation>Der Bestand %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The inventory %1 is damaged or is not an inventory: %2</source>
        <translation>Der Bestand %1 ist beschädigt oder kein Bestand: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+76"/>
        <location line="+621"/>
        <location line="+246"/>
        <location line="+297"/>
        <source>The inventory %1 cannot be read: %2</source>
        <translation>Der Bestand %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="-1227"/>
        <source>The inventory %1 has no schema version.</source>
        <translation>Der Bestand %1 hat keine Schemaversion.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The inventory %1 was written by a later version of Verdaline Admin (schema %2; this one reads up to %3).</source>
        <translation>Der Bestand %1 wurde von einer neueren Version von Verdaline Admin geschrieben (Schema %2; diese liest bis %3).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The team inventory %1 cannot be used: the PostgreSQL driver of Qt (QPSQL) is not installed.</source>
        <translation>Der Team-Bestand %1 kann nicht genutzt werden: der PostgreSQL-Treiber von Qt (QPSQL) ist nicht installiert.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The team inventory %1 cannot be reached: %2</source>
        <translation>Der Team-Bestand %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+17"/>
        <location line="+9"/>
        <source>The inventory %1 cannot be brought up to date: %2</source>
        <translation>Der Bestand %1 kann nicht auf den neuesten Stand gebracht werden: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+795"/>
        <location line="+202"/>
        <source>The inventory is not open.</source>
        <translation>Der Bestand ist nicht geöffnet.</translation>
    </message>
    <message>
        <location line="-967"/>
        <source>The inventory %1 is busy: another program is writing to it.</source>
        <translation>Der Bestand %1 ist belegt: Ein anderes Programm schreibt hinein.</translation>
    </message>
    <message>
        <location line="-219"/>
        <location line="+12"/>
        <location line="+187"/>
        <location line="+14"/>
        <location line="+7"/>
        <location line="+17"/>
        <location line="+8"/>
        <location line="+80"/>
        <location line="+56"/>
        <location line="+35"/>
        <location line="+46"/>
        <location line="+78"/>
        <location line="+149"/>
        <location line="+84"/>
        <location line="+97"/>
        <location line="+26"/>
        <location line="+23"/>
        <location line="+47"/>
        <location line="+181"/>
        <location line="+53"/>
        <location line="+57"/>
        <location line="+51"/>
        <location line="+17"/>
        <location line="+366"/>
        <source>The inventory %1 cannot be written: %2</source>
        <translation>In den Bestand %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="-1414"/>
        <source>%1 cannot be set aside: %2 exists.</source>
        <translation>%1 kann nicht beiseitegelegt werden: %2 gibt es schon.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be set aside as %2.</source>
        <translation>%1 kann nicht als %2 beiseitegelegt werden.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The site cannot be renamed: %1</source>
        <translation>Der Standort kann nicht umbenannt werden: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+28"/>
        <source>The site was changed or removed meanwhile; look again.</source>
        <translation>Der Standort wurde inzwischen geändert oder entfernt; sehen Sie erneut nach.</translation>
    </message>
    <message>
        <location line="+394"/>
        <source>No controller with the MAC address %1 is in the inventory.</source>
        <translation>Im Bestand ist kein Steuergerät mit der MAC-Adresse %1.</translation>
    </message>
    <message>
        <location line="+95"/>
        <location line="+26"/>
        <location line="+23"/>
        <source>The controller was changed or forgotten meanwhile; look again.</source>
        <translation>Das Steuergerät wurde inzwischen geändert oder vergessen; sehen Sie erneut nach.</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>%1 of %2 known controllers of %3 answered</source>
        <translation>%1 von %2 bekannten Steuergeräten von %3 haben geantwortet</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%1 not seen since %2</source>
        <translation>%1 seit %2 nicht gesehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 never seen</source>
        <translation>%1 nie gesehen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 more not seen</source>
        <translation>%1 weitere nicht gesehen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No known controller answered; %1 was used last.</source>
        <translation>Kein bekanntes Steuergerät hat geantwortet; %1 wurde zuletzt benutzt.</translation>
    </message>
    <message>
        <location line="+470"/>
        <source>(no site of this name now)</source>
        <translation>(kein Standort mit diesem Namen mehr)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The change %1 is of an unknown kind &quot;%2&quot;.</source>
        <translation>Die Änderung %1 ist von unbekannter Art „%2“.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Changes are still waiting to be sent.</source>
        <translation>Es warten noch Änderungen darauf, gesendet zu werden.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The team inventory %1 cannot be read: %2</source>
        <translation>Der Team-Bestand %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>IrrigationCommands</name>
    <message>
        <location filename="../src/testing/irrigationcommands.cpp" line="+98"/>
        <source>An Unexpected Timeout Occurred.  Check controller. Error= </source>
        <translation>Unerwartete Zeitüberschreitung.  Prüfen Sie das Steuergerät. Fehler= </translation>
    </message>
    <message>
        <location filename="../src/testing/irrigationcommands.h" line="+68"/>
        <source>Verdaline Test</source>
        <translation>Verdaline-Test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Total Relay Minutes/Seconds Must Be Greater than Zero</source>
        <translation>Die Summe der Relais-Minuten/-Sekunden muss größer als null sein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Relay On-Time is limited to a Maximum of 30 Minutes in this Program.</source>
        <translation>Die Einschaltzeit eines Relais ist in diesem Programm auf höchstens 30 Minuten begrenzt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Asking the irrigation status</source>
        <translation>Der Bewässerungsstatus wird abgefragt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stopping the irrigation</source>
        <translation>Die Bewässerung wird gestoppt</translation>
    </message>
</context>
<context>
    <name>LoginMessages</name>
    <message>
        <location filename="../src/device/loginmessages.h" line="+13"/>
        <source>No Response from Selected Device.  Check Device. Re-broadcast</source>
        <translation>Keine Antwort vom gewählten Gerät.  Prüfen Sie das Gerät. Erneut suchen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The default password is: </source>
        <translation>Das Standardpasswort lautet: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logging in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could Not Connect to the Selected Device. Error= </source>
        <translation>Keine Verbindung zum gewählten Gerät möglich. Fehler= </translation>
    </message>
</context>
<context>
    <name>PasswordMessages</name>
    <message>
        <location filename="../src/config/passwordmessages.h" line="+13"/>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Obrin Password Update</source>
        <translation>Obrin-Passwort ändern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password Must Contain at Least One Character.</source>
        <translation>Das Passwort muss mindestens ein Zeichen enthalten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only alphanumeric characters are allowed. Please Re-enter.</source>
        <translation>Nur Buchstaben und Ziffern sind erlaubt. Bitte geben Sie es erneut ein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password Fields Not Equal. Please Re-enter.</source>
        <translation>Die Passwortfelder stimmen nicht überein. Bitte geben Sie es erneut ein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Changing the password</source>
        <translation>Das Passwort wird geändert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Device Password has been Changed.</source>
        <translation>Das Gerätepasswort wurde geändert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Device Password has been Changed, but it could not be Saved in the Settings File.</source>
        <translation>Das Gerätepasswort wurde geändert, konnte aber nicht in der Einstellungsdatei gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <location filename="../src/fleet/profile.cpp" line="-67"/>
        <source>&quot;deviceName&quot; cannot be part of a profile: each controller needs a name of its own</source>
        <translation>„deviceName“ kann nicht Teil eines Profils sein: Jedes Steuergerät braucht einen eigenen Namen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;staticAddress&quot; cannot be part of a profile: each controller needs an address of its own, and a wrong one takes it off the network</source>
        <translation>„staticAddress“ kann nicht Teil eines Profils sein: Jedes Steuergerät braucht eine eigene Adresse, und eine falsche nimmt es vom Netz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;httpPort&quot; cannot be part of a profile: a port the program does not expect takes the controller out of its reach</source>
        <translation>„httpPort“ kann nicht Teil eines Profils sein: Ein Port, den das Programm nicht erwartet, bringt das Steuergerät außer Reichweite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;dhcp&quot; cannot be part of a profile: turning it on or off can take the controller off the network</source>
        <translation>„dhcp“ kann nicht Teil eines Profils sein: Es ein- oder auszuschalten kann das Steuergerät vom Netz nehmen</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file ends too early; it was cut short</source>
        <translation>die Datei endet zu früh; sie wurde abgeschnitten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not JSON (%1)</source>
        <translation>sie ist kein JSON (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a Verdaline profile</source>
        <translation>sie ist kein Verdaline-Profil</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it has no valid version number</source>
        <translation>sie hat keine gültige Versionsnummer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it was saved by a newer program (profile version %1; this program reads version %2)</source>
        <translation>sie wurde von einem neueren Programm gespeichert (Profilversion %1; dieses Programm liest Version %2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a setting a profile can hold</source>
        <translation>„%1“ ist keine Einstellung, die ein Profil enthalten kann</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>it holds no setting</source>
        <translation>sie enthält keine Einstellung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The profile &quot;%1&quot; cannot be loaded: %2.</source>
        <translation>Das Profil „%1“ kann nicht geladen werden: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it is too large for a profile</source>
        <translation>sie ist zu groß für ein Profil</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile &quot;%1&quot; could not be saved: %2.</source>
        <translation>Das Profil „%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>RelayIndicator</name>
    <message>
        <location filename="../src/testing/uirelayindicator.cpp" line="+12"/>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>RemoteMessages</name>
    <message>
        <location filename="../src/remote/remotemessages.h" line="+13"/>
        <source>Remote Device List</source>
        <translation>Liste entfernter Geräte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add or Edit Remote Device</source>
        <translation>Entferntes Gerät hinzufügen oder bearbeiten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remote devices can be managed by entering the IP address and port number of the remote device. This function is provided mainly for testing router port configuration. <byte value="xd"/>
<byte value="xd"/>
A remote device is a device that exists on a different network than the Admin program and so cannot be automatically discovered by name. The remote device can be added below; entries are required in all fields.</source>
        <translation>Entfernte Geräte werden verwaltet, indem Sie die IP-Adresse und die Portnummer des entfernten Geräts eingeben. Diese Funktion dient vor allem zum Testen der Portweiterleitung eines Routers. <byte value="xd"/>
<byte value="xd"/>
Ein entferntes Gerät ist ein Gerät in einem anderen Netz als das Admin-Programm, das daher nicht automatisch über seinen Namen gefunden werden kann. Das entfernte Gerät kann unten hinzugefügt werden; alle Felder müssen ausgefüllt sein.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please enter a value in each field.  IP address and Port must be numerical.</source>
        <translation>Bitte geben Sie in jedes Feld einen Wert ein.  IP-Adresse und Port müssen Zahlen sein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select a device.</source>
        <translation>Bitte wählen Sie ein Gerät aus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Records were saved.  Possible file error.</source>
        <translation>Es wurden keine Einträge gespeichert.  Möglicherweise ein Dateifehler.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove device named: </source>
        <translation>Gerät entfernen mit dem Namen: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Remote Device</source>
        <translation>Entferntes Gerät hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Remote Device</source>
        <translation>Entferntes Gerät bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote Device Admin</source>
        <translation>Verwaltung entfernter Geräte</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <location filename="../src/fleet/restore.cpp" line="+174"/>
        <source>restored and verified</source>
        <translation>wiederhergestellt und geprüft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not reachable</source>
        <translation>nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>ResultFields</name>
    <message>
        <location filename="../src/testing/resultfields.cpp" line="+51"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yes (WT)</source>
        <translation>Ja (WT)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yes (BZ)</source>
        <translation>Ja (BZ)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Complete</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Short</source>
        <translation>Kurzschluss</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <location filename="../src/service/servicemessages.h" line="+14"/>
        <source>Scheduling Host Connection</source>
        <translation>Verbindung zum Planungsserver</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scheduling Host Test</source>
        <translation>Test des Planungsservers</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please Update Device Before Testing Service Access</source>
        <translation>Bitte aktualisieren Sie das Gerät, bevor Sie den Dienstzugang testen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Enter a Valid Scheduling Host Name before Testing Service Access</source>
        <translation>Bitte geben Sie einen gültigen Namen des Planungsservers ein, bevor Sie den Dienstzugang testen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No IP Address Found for Service Host.  Check DNS Server IP or Scheduling Host Name. </source>
        <translation>Keine IP-Adresse für den Planungsserver gefunden.  Prüfen Sie die DNS-Server-IP oder den Namen des Planungsservers. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click this button to confirm access to your Service Host from this network.  (Requests resource: </source>
        <translation>Klicken Sie auf diese Schaltfläche, um den Zugang zu Ihrem Planungsserver aus diesem Netz zu bestätigen.  (Fragt die Ressource an: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click this button to confirm that the Service Account Number and Device Name that you entered into the device is currently valid on the Service Host.  Please run Test 1, above, first.</source>
        <translation>Klicken Sie hier, um zu bestätigen, dass Kontonummer und Gerätename im Gerät auf dem Planungsserver gültig sind.  Führen Sie zuerst Test 1 aus.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Testing the scheduling host</source>
        <translation>Der Planungsserver wird getestet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checking the account</source>
        <translation>Das Konto wird geprüft</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid Device Name. Can&apos;t Check.</source>
        <translation>Ungültiger Gerätename. Prüfung nicht möglich.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Account Number. Can&apos;t Check.</source>
        <translation>Ungültige Kontonummer. Prüfung nicht möglich.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not Tested</source>
        <translation>Nicht getestet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please Wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Passed. OK</source>
        <translation>Bestanden. OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Access</source>
        <translation>Kein Zugang</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account/Device Confirmed</source>
        <translation>Konto/Gerät bestätigt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account/Device Not Found</source>
        <translation>Konto/Gerät nicht gefunden</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/settings/settingsfile.cpp" line="+75"/>
        <source>Cannot read </source>
        <translation>Kann nicht lesen: </translation>
    </message>
</context>
<context>
    <name>SiteReport</name>
    <message>
        <location filename="../src/fleet/sitereport.cpp" line="-48"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address and port</source>
        <translation>Adresse und Port</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scheduling host</source>
        <translation>Planungsserver</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last backup</source>
        <translation>Letzte Sicherung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Site report: %1</source>
        <translation>Standortbericht: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Controllers: %1 (answering: %2, not seen: %3)</source>
        <translation>Steuergeräte: %1 (antworten: %2, nicht gesehen: %3)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is no site &quot;%1&quot; in the inventory.</source>
        <translation>Im Bestand gibt es keinen Standort „%1“.</translation>
    </message>
    <message>
        <location filename="../src/fleet/sitereportpdf.cpp" line="+214"/>
        <source>Controllers</source>
        <translation>Steuergeräte</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No backup of this controller has been kept.</source>
        <translation>Von diesem Steuergerät wurde keine Sicherung aufbewahrt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Relay names</source>
        <translation>Relaisnamen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Relay %1</source>
        <translation>Relais %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The report %1 cannot be written: %2</source>
        <translation>Der Bericht %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the PDF could not be started</source>
        <translation>das PDF konnte nicht begonnen werden</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the PDF could not be finished</source>
        <translation>das PDF konnte nicht abgeschlossen werden</translation>
    </message>
</context>
<context>
    <name>SystemTestMessages</name>
    <message>
        <location filename="../src/testing/systemtestmessages.h" line="+14"/>
        <source>SystemTest</source>
        <translation>Systemtest</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This procedure will test for complete cycle operation.  Valves should be connected, water should be off (shut off manually at valve). Set Operating Mode to LOCAL.  This test is not normally required.</source>
        <translation>Dieses Verfahren testet den vollständigen Zyklusbetrieb.  Die Ventile sollten angeschlossen und das Wasser abgestellt sein (von Hand am Ventil).  Stellen Sie die Betriebsart auf LOKAL.  Dieser Test ist normalerweise nicht nötig.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Can&apos;t Proceed.  Please enter the number of zones to test (1 to 8)</source>
        <translation>Weiter nicht möglich.  Bitte geben Sie die Zahl der zu testenden Zonen ein (1 bis 8)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t Proceed.  Please enter a cycle count (1 to 80)</source>
        <translation>Weiter nicht möglich.  Bitte geben Sie eine Zykluszahl ein (1 bis 80)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Waiting...</source>
        <translation>Warten...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Starting irrigation cycle %1</source>
        <translation>Bewässerungszyklus %1 wird gestartet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not Started</source>
        <translation>Nicht gestartet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Controller is not Ready for a command</source>
        <translation>Das Steuergerät ist nicht bereit für einen Befehl</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error sending status command. Stopped</source>
        <translation>Fehler beim Senden des Statusbefehls. Gestoppt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Test Complete</source>
        <translation>Test abgeschlossen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Test stopped by User. </source>
        <translation>Test vom Benutzer gestoppt. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Currently Running cyle </source>
        <translation>Aktuell läuft Zyklus </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> out of </source>
        <translation> von </translation>
    </message>
    <message>
        <location line="+8"/>
        <source> ... </source>
        <translation> ... </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Command sent:  </source>
        <translation>Befehl gesendet:  </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>WARNING Irrigate Command Not Sent, Result:  </source>
        <translation>WARNUNG: Bewässerungsbefehl nicht gesendet, Ergebnis:  </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error= </source>
        <translation>Fehler= </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Retrying..</source>
        <translation>Neuer Versuch..</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Initial Status Command not accepted..</source>
        <translation>Erster Statusbefehl nicht angenommen..</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Status Command not accepted..</source>
        <translation>Statusbefehl nicht angenommen..</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cycle not yet finished, Operating Status: </source>
        <translation>Zyklus noch nicht beendet, Betriebsstatus: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Command Result: </source>
        <translation>Befehlsergebnis: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>NC - WARNING - Possible reset detected</source>
        <translation>NC - WARNUNG - Möglicher Neustart erkannt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error sending status commands.  Test was stopped </source>
        <translation>Fehler beim Senden der Statusbefehle.  Der Test wurde gestoppt </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Test Complete.  ++ ALERT ++ Number of Resets encountered: </source>
        <translation>Test abgeschlossen.  ++ ALARM ++ Anzahl erkannter Neustarts: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Test Complete.  No Resets.  All cycles finished. </source>
        <translation>Test abgeschlossen.  Keine Neustarts.  Alle Zyklen beendet. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel Button Clicked. Test Stopped.</source>
        <translation>Abbrechen geklickt. Test gestoppt.</translation>
    </message>
</context>
<context>
    <name>TeamLink</name>
    <message>
        <location filename="../src/inventory/teamlink.cpp" line="+99"/>
        <source>Team inventory: offline since %1, %2 changes waiting</source>
        <translation>Team-Bestand: offline seit %1, %2 Änderungen warten</translation>
    </message>
</context>
<context>
    <name>TeamServer</name>
    <message>
        <location filename="../src/inventory/teamserver.cpp" line="+82"/>
        <source>A team server is named as postgresql://USER@HOST[:PORT]/DB, not &quot;%1&quot;.</source>
        <translation>Ein Team-Server wird als postgresql://USER@HOST[:PORT]/DB angegeben, nicht als „%1“.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The team server&apos;s URL must not hold a password: it would be kept in the shell&apos;s history and in the settings. Put it in ~/.pgpass, or give it when asked.</source>
        <translation>Die URL des Team-Servers darf kein Passwort enthalten: es bliebe im Verlauf der Shell und in den Einstellungen. Tragen Sie es in ~/.pgpass ein, oder geben Sie es ein, wenn danach gefragt wird.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The team server&apos;s port must be a number from 1 to 65535, not &quot;%1&quot;.</source>
        <translation>Der Port des Team-Servers muss eine Zahl von 1 bis 65535 sein, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The team server&apos;s URL takes only sslmode after &quot;?&quot;, not &quot;%1&quot;.</source>
        <translation>Die URL des Team-Servers nimmt nach „?“ nur sslmode an, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sslmode is one of %1, not &quot;%2&quot;.</source>
        <translation>sslmode ist eines von %1, nicht „%2“.</translation>
    </message>
</context>
<context>
    <name>TeamSync</name>
    <message>
        <location filename="../src/inventory/teamsync.cpp" line="+96"/>
        <source>the site</source>
        <translation>den Standort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name</source>
        <translation>den Namen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the notes</source>
        <translation>die Notizen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Changes sent to the team inventory: %1</source>
        <translation>An den Team-Bestand gesendete Änderungen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (and %1 that were there already)</source>
        <translation> (und %1, die schon dort waren)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused, it was changed meanwhile: %1 of %2. Yours: &quot;%3&quot;; the team&apos;s: &quot;%4&quot;.
</source>
        <translation>Abgelehnt, inzwischen geändert: %1 von %2. Ihres: „%3“; das des Teams: „%4“.
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Changes still waiting: %1.
</source>
        <translation>Noch wartende Änderungen: %1.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fetched from the team inventory: controllers: %1, audit entries: %2.
</source>
        <translation>Aus dem Team-Bestand geholt: Steuergeräte: %1, Protokolleinträge: %2.
</translation>
    </message>
</context>
<context>
    <name>WaitPanel</name>
    <message>
        <location filename="../src/device/uiwaitfeedback.cpp" line="+27"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Waiting for %1</source>
        <translation>Warten auf: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stops waiting for %1</source>
        <translation>Beendet das Warten auf: %1</translation>
    </message>
</context>
<context>
    <name>frmApplyProfile</name>
    <message>
        <location filename="../src/inventory/frmApplyProfile.ui" line="+20"/>
        <location filename="../src/inventory/frmApplyProfile.cpp" line="+74"/>
        <source>Apply Profile</source>
        <translation>Profil anwenden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Profile file</source>
        <translation>Profildatei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(none chosen)</source>
        <translation>(keine gewählt)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>C&amp;hoose…</source>
        <translation>Aus&amp;wählen…</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Stop at the first failure</source>
        <translation>Beim ersten Fehler an&amp;halten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Apply…</source>
        <translation>&amp;Anwenden…</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/inventory/frmApplyProfile.cpp" line="+196"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmApplyProfile.cpp" line="-232"/>
        <source>Controller</source>
        <translation>Steuergerät</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Live value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New value</source>
        <translation>Neuer Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n controller(s) chosen.</source>
        <translation>
            <numerusform>%n Steuergerät gewählt.</numerusform>
            <numerusform>%n Steuergeräte gewählt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Profiles (*.json)</source>
        <translation>Profile (*.json)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Reading the controllers…</source>
        <translation>Steuergeräte werden gelesen…</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+3"/>
        <location line="+66"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>%1 to change, %2 with no change, %3 cannot be read.</source>
        <translation>%1 zu ändern, %2 ohne Änderung, %3 nicht lesbar.</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>Apply the profile to %n controller(s): %1?</source>
        <translation>
            <numerusform>Das Profil auf %n Steuergerät anwenden: %1?</numerusform>
            <numerusform>Das Profil auf %n Steuergeräte anwenden: %1?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each one restarts to take the changes.</source>
        <translation>Jedes startet neu, um die Änderungen zu übernehmen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>They take the changes without a restart.</source>
        <translation>Sie übernehmen die Änderungen ohne Neustart.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Changing %1 alone first…</source>
        <translation>Zuerst wird %1 allein geändert…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Changing the other %1, 8 at a time…</source>
        <translation>Die anderen %1 werden geändert, 8 gleichzeitig…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 of %2 applied and verified.</source>
        <translation>%1 von %2 angewendet und geprüft.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The run stopped at a failure: nothing more was sent. %1 of %2 controllers were changed.</source>
        <translation>Der Lauf hat bei einem Fehler angehalten: Es wurde nichts mehr gesendet. %1 von %2 Steuergeräten wurden geändert.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>frmAuditHistory</name>
    <message>
        <location filename="../src/inventory/frmAuditHistory.ui" line="+14"/>
        <source>History</source>
        <translation>Änderungsprotokoll</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What was applied, rotated, checked and restored, &amp;oldest first:</source>
        <translation>Was angewendet, erneuert, geprüft und wiederhergestellt wurde, &amp;älteste zuerst:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Audit log</source>
        <translation>Änderungsprotokoll</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmAuditHistory.cpp" line="+33"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Workstation</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Export History</source>
        <translation>Änderungsprotokoll exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The history could not be written to %1.</source>
        <translation>Das Änderungsprotokoll konnte nicht nach %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>frmBackupAll</name>
    <message>
        <location filename="../src/config/frmBackupAll.ui" line="+14"/>
        <source>Back Up All Controllers</source>
        <translation>Alle Steuergeräte sichern</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saving into:</source>
        <translation>Speichern in:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Controllers done</source>
        <translation>Erledigte Steuergeräte</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Done:</source>
        <translation>Erledigt:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+17"/>
        <location line="+17"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Failed:</source>
        <translation>Fehlgeschlagen:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmBackupHistory</name>
    <message>
        <location filename="../src/inventory/frmBackupHistory.ui" line="+20"/>
        <source>Backup History</source>
        <translation>Sicherungsverlauf</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Backups, newest first:</source>
        <translation>&amp;Sicherungen, neueste zuerst:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Save to File…</source>
        <translation>In &amp;Datei speichern…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Load into Configuration</source>
        <translation>In die Konfiguration &amp;laden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Restore…</source>
        <translation>&amp;Wiederherstellen…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmBackupHistory.cpp" line="+48"/>
        <source>Controller: %1</source>
        <translation>Steuergerät: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Taken</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last found unchanged</source>
        <translation>Zuletzt unverändert gefunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Save Backup to File</source>
        <translation>Sicherung in Datei speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration files (*.json)</source>
        <translation>Konfigurationsdateien (*.json)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The backup could not be saved to %1: %2</source>
        <translation>Die Sicherung konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>frmChangePW</name>
    <message>
        <location filename="../src/config/frmChangePW.ui" line="+26"/>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter New Password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Re-enter New Password:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Maximum of 8 Alphanumeric Characters</source>
        <translation>Höchstens 8 Buchstaben oder Ziffern</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmDirectRelayTest</name>
    <message>
        <location filename="../src/testing/frmDirectRelayTest.ui" line="+8"/>
        <source>Direct Relay Test</source>
        <translation>Direkter Relaistest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A green dot signifies that the relay is ON (closed). </source>
        <translation>Ein grüner Punkt bedeutet, dass das Relais EIN ist (geschlossen). </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Relay Status</source>
        <translation>Aktueller Relaisstatus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Relays</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>For use with custom control applications</source>
        <translation>Für eigene Steuerungsanwendungen</translation>
    </message>
</context>
<context>
    <name>frmDriftChanges</name>
    <message>
        <location filename="../src/inventory/frmDriftChanges.ui" line="+20"/>
        <source>Changes Since Backup</source>
        <translation>Änderungen seit der Sicherung</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Changed values</source>
        <translation>Geänderte Werte</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmDriftChanges.cpp" line="+22"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Live</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
</context>
<context>
    <name>frmFindByAddress</name>
    <message>
        <location filename="../src/discovery/frmFindByAddress.ui" line="+20"/>
        <location filename="../src/discovery/frmFindByAddress.cpp" line="+25"/>
        <source>Find by Address</source>
        <translation>Nach Adresse suchen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Addresses, ranges or networks:</source>
        <translation>&amp;Adressen, Bereiche oder Netze:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>For example: 192.168.2.7, 192.168.2.10-20, 192.168.2.10-192.168.3.40 or 192.168.2.0/24. Each address is asked once, no more than 2,000 a second.</source>
        <translation>Zum Beispiel: 192.168.2.7, 192.168.2.10-20, 192.168.2.10-192.168.3.40 oder 192.168.2.0/24. Jede Adresse wird einmal gefragt, höchstens 2000 pro Sekunde.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Addresses asked</source>
        <translation>Gefragte Adressen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Controllers that answered:</source>
        <translation>&amp;Steuergeräte, die geantwortet haben:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Controllers that answered</source>
        <translation>Steuergeräte, die geantwortet haben</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add to Remote List</source>
        <translation>Zur Fernliste hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/discovery/frmFindByAddress.cpp" line="+4"/>
        <source>Asking %1 addresses...</source>
        <translation>%1 Adressen werden gefragt...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All addresses asked; waiting for answers...</source>
        <translation>Alle Adressen gefragt; warten auf Antworten...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 addresses answered.</source>
        <translation>%1 von %2 Adressen haben geantwortet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stopped after %1 of %2 addresses; %3 answered.</source>
        <translation>Gestoppt nach %1 von %2 Adressen; %3 haben geantwortet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (in the remote list already)</source>
        <translation>%1 (bereits in der Fernliste)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UDP port %1 is in use by another program, so no controller&apos;s answer can be received. Close that program, then quit Verdaline Admin and start it again.</source>
        <translation>UDP-Port %1 wird von einem anderen Programm benutzt, daher kann keine Antwort eines Steuergeräts empfangen werden. Schließen Sie das Programm, beenden Sie dann Verdaline Admin, und starten Sie es neu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check the controllers to add to the remote list, or click Cancel.</source>
        <translation>Kreuzen Sie die Steuergeräte an, die in die Fernliste kommen, oder klicken Sie auf Abbrechen.</translation>
    </message>
</context>
<context>
    <name>frmInventory</name>
    <message>
        <location filename="../src/inventory/frmInventory.ui" line="+14"/>
        <source>Inventory</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Status:</source>
        <translation>&amp;Status:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Name, address, MAC, site or notes</source>
        <translation>Name, Adresse, MAC, Standort oder Notizen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Controllers</source>
        <translation>Steuergeräte</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Chec&amp;k for Changes</source>
        <translation>Auf Änderungen p&amp;rüfen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check &amp;All</source>
        <translation>&amp;Alle prüfen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show &amp;Differences…</source>
        <translation>&amp;Unterschiede anzeigen…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check progress</source>
        <translation>Fortschritt der Prüfung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Check result</source>
        <translation>Ergebnis der Prüfung</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Apply &amp;Profile…</source>
        <translation>Profil anwen&amp;den…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Make Prof&amp;ile…</source>
        <translation>Prof&amp;il erstellen…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rota&amp;te Password…</source>
        <translation>Passwor&amp;t erneuern…</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Configure</source>
        <translation>&amp;Konfigurieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Back Up</source>
        <translation>Si&amp;chern</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;History…</source>
        <translation>Ver&amp;lauf…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Edit &amp;Notes…</source>
        <translation>&amp;Notizen bearbeiten…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Move to Site…</source>
        <translation>An Standort &amp;verschieben…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>F&amp;orget…</source>
        <translation>Ver&amp;gessen…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Site &amp;Report…</source>
        <translation>Standort&amp;bericht…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Audit &amp;Log…</source>
        <translation>Änderungs&amp;protokoll…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmInventory.cpp" line="+145"/>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last backup</source>
        <translation>Letzte Sicherung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>All controllers</source>
        <translation>Alle Steuergeräte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answering</source>
        <translation>Antwortet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not answering</source>
        <translation>Antwortet nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never seen</source>
        <translation>Nie gesehen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Check for Changes</source>
        <translation>Auf Änderungen prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Compare %1 with the backup of:</source>
        <translation>%1 vergleichen mit der Sic&amp;herung vom:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Checking for changes…</source>
        <translation>Prüfung auf Änderungen…</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancelled. %1 of %2 checked: %3 changed, %4 could not be read.</source>
        <translation>Abgebrochen. %1 von %2 geprüft: %3 geändert, %4 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 checked: %3 changed, %4 could not be read.</source>
        <translation>%1 von %2 geprüft: %3 geändert, %4 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Edit Notes</source>
        <translation>Notizen bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Notes on %1:</source>
        <translation>&amp;Notizen zu %1:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Move to Site</source>
        <translation>An Standort verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Site for %1 (an existing one or a new name):</source>
        <translation>&amp;Standort für %1 (ein vorhandener oder ein neuer Name):</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Forget %1? Its notes, history and stored backups are removed from the inventory.</source>
        <translation>%1 vergessen? Seine Notizen, sein Verlauf und seine gespeicherten Sicherungen werden aus dem Bestand entfernt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export Inventory</source>
        <translation>Bestand exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV files (*.csv);;JSON files (*.json)</source>
        <translation>CSV-Dateien (*.csv);;JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The inventory could not be written to %1.</source>
        <translation>Der Bestand konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>There is no site yet: a site is made when controllers are found.</source>
        <translation>Es gibt noch keinen Standort: ein Standort entsteht, wenn Steuergeräte gefunden werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Site Report</source>
        <translation>Standortbericht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 report</source>
        <translation>%1 Bericht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <location filename="../src/device/frmLogin.ui" line="+9"/>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please Enter the Device Password</source>
        <translation>Bitte geben Sie das Gerätepasswort ein</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>If the password has been lost or forgotten, perform a hardware reset to restore the default configuration and password</source>
        <translation>Wenn das Passwort verloren oder vergessen ist, führen Sie einen Hardware-Reset aus, um die Standardkonfiguration und das Standardpasswort wiederherzustellen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmMakeProfile</name>
    <message>
        <location filename="../src/inventory/frmMakeProfile.ui" line="+20"/>
        <location filename="../src/inventory/frmMakeProfile.cpp" line="+164"/>
        <source>Make Profile</source>
        <translation>Profil erstellen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Where the values come from</source>
        <translation>Woher die Werte stammen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tick the settings the profile is to hold:</source>
        <translation>Kreuzen Sie die Einstellungen an, die das Profil enthalten soll:</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmMakeProfile.cpp" line="-116"/>
        <source>Value of %1</source>
        <translation>Wert von %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The values %1 has now.</source>
        <translation>Die Werte, die %1 jetzt hat.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be read (%2): the values of its backup of %3.</source>
        <translation>%1 ist nicht lesbar (%2): die Werte seiner Sicherung vom %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be read (%2), and it has no backup.</source>
        <translation>%1 ist nicht lesbar (%2) und hat keine Sicherung.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 profile</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profiles (*.json)</source>
        <translation>Profile (*.json)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>These values do not make a profile: %1.</source>
        <translation>Diese Werte ergeben kein Profil: %1.</translation>
    </message>
</context>
<context>
    <name>frmNameRelays</name>
    <message>
        <location filename="../src/testing/frmNameRelays.ui" line="+14"/>
        <source>Name Relays</source>
        <translation>Relais benennen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Enter Relay Names Below:</source>
        <translation>Geben Sie unten die Relaisnamen ein:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R1:</source>
        <translation>R1:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R2:</source>
        <translation>R2:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R3:</source>
        <translation>R3:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R4:</source>
        <translation>R4:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R5:</source>
        <translation>R5:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R6:</source>
        <translation>R6:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R7:</source>
        <translation>R7:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R8:</source>
        <translation>R8:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/testing/controllertestmessages.h" line="+90"/>
        <source>Relay 1 is located next to the network connector on the Verdaline enclosure.  Tip: Name the Relays after the area being irrigated.  If a relay is not being used, enter NC for the name.</source>
        <translation>Relais 1 liegt neben dem Netzwerkanschluss am Verdaline-Gehäuse.  Tipp: Benennen Sie die Relais nach dem bewässerten Bereich.  Wird ein Relais nicht benutzt, geben Sie NC als Namen ein.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The comma character (,) is not Allowed within a Relay Name.  Please Remove Commas and try Again.</source>
        <translation>Das Komma (,) ist in einem Relaisnamen nicht erlaubt.  Bitte entfernen Sie die Kommas, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>frmOBlink</name>
    <message>
        <location filename="../src/app/frmOBlink.ui" line="+8"/>
        <source>Verdaline Admin</source>
        <translation>Verdaline Admin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verdaline  Administration</source>
        <translation>Verdaline  Administration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devices Found:</source>
        <translation>Gefundene Geräte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devices Found</source>
        <translation>Gefundene Geräte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle Test</source>
        <translation>Zyklustest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direct Relay Test</source>
        <translation>Relaistest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Remote</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local Port:</source>
        <translation>Lokaler Port:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Remote Port:</source>
        <translation>Fern-Port:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disco Cmd:</source>
        <translation>Suchbefehl:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discover </source>
        <translation>Suchen </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending Discovery Packets... Please Wait...</source>
        <translation>Suchpakete werden gesendet... Bitte warten...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sites</source>
        <translation>Standorte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discovering</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verdaline Admin for Verdaline 8 irrigation controllers</source>
        <translation>Verdaline Admin für Verdaline-8-Bewässerungssteuergeräte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Test</source>
        <translation>Systemtest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link via Browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/mainwindowmessages.h" line="+18"/>
        <source>Waiting for %1 to take the last requests…</source>
        <translation>Warten, bis %1 die letzten Anfragen angenommen hat…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Quit Now</source>
        <translation>&amp;Jetzt beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last requests</source>
        <translation>Letzte Anfragen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Obrin Linker</source>
        <translation>Obrin Linker</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Obrin Device Discovery</source>
        <translation>Obrin-Gerätesuche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verdaline Admin is Already Running on your Computer</source>
        <translation>Verdaline Admin läuft bereits auf Ihrem Computer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please Select a Server from the List</source>
        <translation>Bitte wählen Sie einen Server aus der Liste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please Select a Device from the List</source>
        <translation>Bitte wählen Sie ein Gerät aus der Liste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use care in configuring a remote device.  Misconfiguration could cause loss of communication.</source>
        <translation>Vorsicht beim Konfigurieren eines entfernten Geräts.  Eine falsche Konfiguration kann die Verbindung unterbrechen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A Configuration Window is Open and Must be Closed before Proceeding.</source>
        <translation>Ein Konfigurationsfenster ist offen und muss vor dem Fortfahren geschlossen werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Cycle Test Window is Already Open.</source>
        <translation>Ein Zyklustest-Fenster ist bereits offen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A System Test Window is Already Open.</source>
        <translation>Ein Systemtest-Fenster ist bereits offen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A Direct Relay Test Window is Already Open.</source>
        <translation>Ein Fenster für den direkten Relaistest ist bereits offen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could Not Open Browser Link to Search Server</source>
        <translation>Der Browser-Link zum Suchserver konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Devices Found</source>
        <translation>Keine Geräte gefunden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a Device from the List then Click Configure or Test</source>
        <translation>Wählen Sie ein Gerät aus der Liste, und klicken Sie dann auf Konfigurieren oder Test</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No Obrin Devices are Currently Responding.</source>
        <translation>Zurzeit antworten keine Obrin-Geräte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 Second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local Port Conflict Found. (Port: </source>
        <translation>Konflikt beim lokalen Port. (Port: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click the Setup to enter a different Port.</source>
        <translation>Geben Sie über die Einrichtung einen anderen Port ein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UDP port %1 on this computer is already in use by another program, often a second copy of Verdaline Admin started by another user, or another tool that talks to the controllers. Until it is free, controllers on this network are not discovered; the remote controllers in the list can still be used.

Close that program, then quit Verdaline Admin and start it again.</source>
        <translation>UDP-Port %1 wird auf diesem Computer bereits von einem anderen Programm benutzt, oft von einer zweiten Kopie von Verdaline Admin, die ein anderer Benutzer gestartet hat, oder von einem anderen Werkzeug, das mit den Steuergeräten spricht. Solange er nicht frei ist, werden Steuergeräte in diesem Netz nicht gefunden; die entfernten Steuergeräte in der Liste können weiter benutzt werden.

Schließen Sie das Programm, beenden Sie dann Verdaline Admin, und starten Sie es neu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check that:
• this computer is on the same network as the controllers (controllers behind a router are added with Edit Remote);
• the firewall lets UDP port %1 in;
• the controllers are powered and connected to the network.

Then click Discover to look again.</source>
        <translation>Prüfen Sie, ob:
• dieser Computer im selben Netz ist wie die Steuergeräte (Steuergeräte hinter einem Router werden mit „Bearbeiten“ unter „Entfernt“ hinzugefügt);
• die Firewall UDP-Port %1 hereinlässt;
• die Steuergeräte eingeschaltet und mit dem Netz verbunden sind.

Klicken Sie dann auf Suchen, um erneut zu suchen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Copy Address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export List…</source>
        <translation>Liste exportieren…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back Up All…</source>
        <translation>Alle sichern…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Inventory…</source>
        <translation>Bestand…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export List</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verdaline controllers.csv</source>
        <translation>Verdaline-Steuergeräte.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The list could not be saved to %1: %2</source>
        <translation>Die Liste konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New Site…</source>
        <translation>Neuer Standort…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refresh Site</source>
        <translation>Standort aktualisieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Team Inventory…</source>
        <translation>Team-Bestand…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Site…</source>
        <translation>Standort bearbeiten…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refresh Site leaves out the probe ranges of %1 that cannot be read (Edit Site… mends them):
%2</source>
        <translation>„Standort aktualisieren“ lässt die Abfragebereiche von %1 aus, die nicht gelesen werden können („Standort bearbeiten…“ korrigiert sie):
%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking every controller of %1…</source>
        <translation>Alle Steuergeräte von %1 werden abgefragt…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Language (from the next start)</source>
        <translation>Sprache (ab dem nächsten Start)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verdaline Admin speaks the language chosen from its next start on.</source>
        <translation>Verdaline Admin spricht die gewählte Sprache ab seinem nächsten Start.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The language could not be kept: the settings file cannot be written.</source>
        <translation>Die Sprache konnte nicht gespeichert werden: die Einstellungsdatei ist nicht beschreibbar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  Rev. </source>
        <translation>  Rev. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Someone changed %1 of %2 in the team inventory before your change arrived, so yours was not stored there.

Yours:
%3

The team&apos;s:
%4</source>
        <translation>Jemand hat %1 von %2 im Team-Bestand geändert, bevor Ihre Änderung ankam; Ihre wurde dort daher nicht gespeichert.

Ihre:
%3

Die des Teams:
%4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The team inventory did not take the changes made here:
%1

They wait here and are sent again later.</source>
        <translation>Der Team-Bestand hat die hier gemachten Änderungen nicht übernommen:
%1

Sie warten hier und werden später erneut gesendet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Team inventory password</source>
        <translation>Passwort des Team-Bestands</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password for the team inventory %1:</source>
        <translation>Passwort für den Team-Bestand %1:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Verdaline Admin goes on without the inventory: discovery, configuration and tests work as before, but nothing is remembered.</source>
        <translation>Verdaline Admin arbeitet ohne den Bestand weiter: Suche, Konfiguration und Tests funktionieren wie bisher, aber nichts wird vermerkt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The inventory is not available in this run: it could not be opened at start-up.</source>
        <translation>Der Bestand ist in dieser Sitzung nicht verfügbar: Er konnte beim Start nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set the damaged file aside under a dated name and start a new, empty inventory?</source>
        <translation>Die beschädigte Datei unter einem Namen mit Datum beiseitelegen und einen neuen, leeren Bestand beginnen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The damaged inventory was set aside as %1.</source>
        <translation>Der beschädigte Bestand wurde als %1 beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>frmRemoteDev</name>
    <message>
        <location filename="../src/remote/frmRemoteDev.ui" line="+26"/>
        <source>Remote Device List</source>
        <translation>Liste entfernter Geräte</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This is an Advanced Function</source>
        <translation>Dies ist eine erweiterte Funktion</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remote Devices</source>
        <translation>Entfernte Geräte</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Remove</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Find by Address…</source>
        <translation>Nach Adresse suchen…</translation>
    </message>
</context>
<context>
    <name>frmRemoteDeviceDialog</name>
    <message>
        <location filename="../src/remote/frmRemoteDeviceDialog.ui" line="+26"/>
        <source>Add or Edit Remote Device</source>
        <translation>Entferntes Gerät hinzufügen oder bearbeiten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter Remote Device Parameters </source>
        <translation>Angaben zum entfernten Gerät </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add Device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Remote</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Remote IP Address</source>
        <translation>Entfernte IP-Adresse</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmRestore</name>
    <message>
        <location filename="../src/inventory/frmRestore.ui" line="+20"/>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Choose &amp;File…</source>
        <translation>&amp;Datei wählen…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Target &amp;address:</source>
        <translation>Ziel&amp;adresse:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Rea&amp;d Controller</source>
        <translation>Steuergerät &amp;lesen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pre&amp;view, field by field:</source>
        <translation>&amp;Vorschau, Feld für Feld:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/inventory/frmRestore.cpp" line="+266"/>
        <source>Static address</source>
        <translation>Statische Adresse</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Keep the current address</source>
        <translation>Aktuelle Adresse &amp;behalten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Take the backup&apos;s address</source>
        <translation>Adresse der Sicherung &amp;übernehmen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;What was sent:</source>
        <translation>&amp;Gesendet:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/inventory/frmRestore.cpp" line="-98"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmRestore.cpp" line="-109"/>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Live value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup value</source>
        <translation>Wert der Sicherung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Backup: none chosen yet.</source>
        <translation>Sicherung: noch keine gewählt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup: %1 (MAC address %2), saved %3</source>
        <translation>Sicherung: %1 (MAC-Adresse %2), gespeichert %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This backup cannot be restored: %1.</source>
        <translation>Diese Sicherung kann nicht wiederhergestellt werden: %1.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Restore from File</source>
        <translation>Aus Datei wiederherstellen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Configuration files (*.json)</source>
        <translation>Konfigurationsdateien (*.json)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose a backup file to restore.</source>
        <translation>Wählen Sie eine Sicherungsdatei zum Wiederherstellen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read the controller to see what the restore changes.</source>
        <translation>Lesen Sie das Steuergerät, um zu sehen, was die Wiederherstellung ändert.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Give the controller&apos;s address (four numbers with dots) and its port (1 to 65535).</source>
        <translation>Geben Sie die Adresse des Steuergeräts (vier Zahlen mit Punkten) und seinen Port (1 bis 65535) ein.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reading the controller at %1:%2…</source>
        <translation>Steuergerät unter %1:%2 wird gelesen…</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <location line="+112"/>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>The backup&apos;s static address is %1; the controller&apos;s is %2.</source>
        <translation>Die statische Adresse der Sicherung ist %1, die des Steuergeräts %2.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scheduling host</source>
        <translation>Planungsserver</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Netmask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DNS server</source>
        <translation>DNS-Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP port</source>
        <translation>HTTP-Port</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stack version</source>
        <translation>Version des Netzwerkstapels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application version</source>
        <translation>Anwendungsversion</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never written</source>
        <translation>Wird nie geschrieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kept: not taken from the backup</source>
        <translation>Behalten: nicht aus der Sicherung übernommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Will change</source>
        <translation>Wird geändert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of the written fields change.</source>
        <translation>%1 der geschriebenen Felder ändern sich.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore the backup of %1 onto %2 at %3?</source>
        <translation>Die Sicherung von %1 auf %2 unter %3 wiederherstellen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the backup of %1 (MAC address %2) onto the replacement %3 (MAC address %4)?</source>
        <translation>Die Sicherung von %1 (MAC-Adresse %2) auf dem Ersatzgerät %3 (MAC-Adresse %4) wiederherstellen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup comes from newer firmware (stack %1, application %2) than the controller&apos;s (stack %3, application %4). Restore anyway?</source>
        <translation>Die Sicherung stammt von neuerer Firmware (Netzwerkstapel %1, Anwendung %2) als der des Steuergeräts (Netzwerkstapel %3, Anwendung %4). Trotzdem wiederherstellen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restoring, restarting and reading back %1:%2…</source>
        <translation>Wiederherstellung, Neustart und Zurücklesen von %1:%2…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>nothing was sent</source>
        <translation>es wurde nichts gesendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sent: %1</source>
        <translation>gesendet: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no answer to: %1</source>
        <translation>keine Antwort auf: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>read back: %1 is &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>zurückgelesen: %1 ist „%2“, nicht „%3“</translation>
    </message>
</context>
<context>
    <name>frmRotatePassword</name>
    <message>
        <location filename="../src/inventory/frmRotatePassword.ui" line="+20"/>
        <source>Rotate Password</source>
        <translation>Passwort erneuern</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;New password:</source>
        <translation>&amp;Neues Passwort:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Repeat the new password:</source>
        <translation>Passwort &amp;wiederholen:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Maximum of 8 Alphanumeric Characters</source>
        <translation>Höchstens 8 Buchstaben und Ziffern</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Stop at the first failure</source>
        <translation>Beim ersten Fehler an&amp;halten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Change…</source>
        <translation>Än&amp;dern…</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/inventory/frmRotatePassword.cpp" line="+161"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/inventory/frmRotatePassword.cpp" line="-131"/>
        <source>A new password for %n controller(s).</source>
        <translation>
            <numerusform>Ein neues Passwort für %n Steuergerät.</numerusform>
            <numerusform>Ein neues Passwort für %n Steuergeräte.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller</source>
        <translation>Steuergerät</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>Change the password of %n controller(s): %1?</source>
        <translation>
            <numerusform>Das Passwort von %n Steuergerät ändern: %1?</numerusform>
            <numerusform>Das Passwort von %n Steuergeräten ändern: %1?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Changing %1 alone first…</source>
        <translation>Zuerst wird %1 allein geändert…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Changing the other %1, 8 at a time…</source>
        <translation>Die anderen %1 werden geändert, 8 gleichzeitig…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 of %2 controllers have the new password.</source>
        <translation>%1 von %2 Steuergeräten haben das neue Passwort.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>frmServiceTest</name>
    <message>
        <location filename="../src/service/frmServiceTest.ui" line="+26"/>
        <source>Scheduling Host Connection</source>
        <translation>Verbindung zum Planungsserver</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Service Host:</source>
        <translation>Planungsserver:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>sched.example.net</source>
        <translation>sched.example.net</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+31"/>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Account Number:</source>
        <translation>Kontonummer:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Test 1.  Access  </source>
        <translation>Test 1.  Zugang  </translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+69"/>
        <source>Test Description</source>
        <translation>Testbeschreibung</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Test Service Access</source>
        <translation>Dienstzugang testen</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+69"/>
        <source>Not Tested</source>
        <translation>Nicht getestet</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Test 2.  Account &amp;&amp; Name  </source>
        <translation>Test 2.  Konto &amp;&amp; Name  </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Test Account &amp;&amp; Name</source>
        <translation>Konto &amp;&amp; Name testen</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmSite</name>
    <message>
        <location filename="../src/inventory/frmSite.ui" line="+14"/>
        <location filename="../src/inventory/frmSite.cpp" line="+25"/>
        <source>Edit Site</source>
        <translation>Standort bearbeiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Probe ranges (addresses, ranges or networks):</source>
        <translation>&amp;Abfragebereiche (Adressen, Bereiche, Netze):</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>For example: 192.168.2.7, 192.168.2.10-20, 192.168.2.10-192.168.3.40 or 192.168.2.0/24. Refresh Site asks each address once.</source>
        <translation>Beispiele: 192.168.2.7, 192.168.2.10-20, 192.168.2.10-192.168.3.40, 192.168.2.0/24. „Standort aktualisieren“ fragt jede einmal ab.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>N&amp;otes:</source>
        <translation>N&amp;otizen:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmSite.cpp" line="-4"/>
        <source>New Site</source>
        <translation>Neuer Standort</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Give the site a name.</source>
        <translation>Geben Sie dem Standort einen Namen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is a site named &quot;%1&quot; already.</source>
        <translation>Es gibt bereits einen Standort namens „%1“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The probe ranges cannot be saved. %1</source>
        <translation>Die Abfragebereiche können nicht gespeichert werden. %1</translation>
    </message>
</context>
<context>
    <name>frmSystemTest</name>
    <message>
        <location filename="../src/testing/frmSystemTest.ui" line="+14"/>
        <source>SystemTest</source>
        <translation>Systemtest</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>System Test</source>
        <translation>Systemtest</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sends test cycles to the controller</source>
        <translation>Sendet Testzyklen an das Steuergerät</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Shut off water before testing.</source>
        <translation>Vor dem Test das Wasser abstellen.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Controller Name:</source>
        <translation>Name des Steuergeräts:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No Name</source>
        <translation>Kein Name</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number of Zones:</source>
        <translation>Anzahl der Zonen:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Number of Test Cycles:</source>
        <translation>Anzahl der Testzyklen:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Zone Minimum Minutes:</source>
        <translation>Mindestminuten je Zone:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Begin</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Test Status:</source>
        <translation>Teststatus:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not Started</source>
        <translation>Nicht gestartet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Test Log</source>
        <translation>Testprotokoll</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Waiting...</source>
        <translation>Warten...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>frmTeamInventory</name>
    <message>
        <location filename="../src/inventory/frmTeamInventory.ui" line="+14"/>
        <source>Team Inventory</source>
        <translation>Team-Bestand</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Team &amp;server:</source>
        <translation>Team-&amp;Server:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>postgresql://USER@HOST[:PORT]/DB</source>
        <translation>postgresql://USER@HOST[:PORT]/DB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A URL as postgresql://USER@HOST[:PORT]/DB. Leave it empty to keep the inventory on this workstation only. The password comes from ~/.pgpass, or Verdaline Admin asks for it; it is never stored. The team server is used from the next start of Verdaline Admin.</source>
        <translation>Eine URL wie postgresql://USER@HOST[:PORT]/DB. Lassen Sie das Feld leer, um den Bestand nur auf diesem Arbeitsplatz zu führen. Das Passwort kommt aus ~/.pgpass, oder Verdaline Admin fragt danach; es wird nie gespeichert. Der Team-Server wird ab dem nächsten Start von Verdaline Admin benutzt.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmTeamInventory.cpp" line="+44"/>
        <source>The settings in %1 cannot be written.</source>
        <translation>Die Einstellungen in %1 können nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>frmVD8Config</name>
    <message>
        <location filename="../src/config/frmVD8Config.ui" line="+14"/>
        <source>Verdaline Configuration</source>
        <translation>Verdaline-Konfiguration</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>  Primary Configuration</source>
        <translation>  Grundkonfiguration</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>mydevicename</source>
        <translation>mydevicename</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>(14 characters Max)</source>
        <translation>(höchstens 14 Zeichen)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Operating Mode:</source>
        <translation>Betriebsart:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local  (No Remote Scheduling Service)</source>
        <translation>Lokal  (kein entfernter Planungsdienst)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Poll Mode  (Device Polls Scheduling Service)</source>
        <translation>Abfrage  (Gerät fragt den Planungsdienst ab)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Direct Mode  (Scheduling Server Initiates Event)</source>
        <translation>Direkt  (Planungsserver löst Ereignis aus)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scheduling Host:</source>
        <translation>Planungsserver:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>sched.example.net</source>
        <translation>sched.example.net</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>8888888888</source>
        <translation>8888888888</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Update Device </source>
        <translation>Gerät aktualisieren </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Print Configuration</source>
        <translation>Konfiguration drucken</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Test Host Access</source>
        <translation>Serverzugang testen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save to File…</source>
        <translation>In Datei speichern…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Load from File…</source>
        <translation>Aus Datei laden…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>  Secondary Configuration</source>
        <translation>  Weitere Konfiguration</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DHCP Status :</source>
        <translation>DHCP-Status :</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>DHCP Status</source>
        <translation>DHCP-Status</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>( check indicates Active)</source>
        <translation>( Haken bedeutet aktiv)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>HTTP Port:</source>
        <translation>HTTP-Port:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>8888</source>
        <translation>8888</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>(Must be less than 16000)</source>
        <translation>(muss kleiner als 16000 sein)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Following Fields are Relevent only when DHCP NOTactive)</source>
        <translation>Folgende Felder gelten nur, wenn DHCP NICHT aktiv ist)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Static IP Address:</source>
        <translation>Statische IP-Adresse:</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+28"/>
        <location line="+28"/>
        <location line="+28"/>
        <location line="+67"/>
        <location line="+28"/>
        <location line="+28"/>
        <location line="+28"/>
        <location line="+67"/>
        <location line="+28"/>
        <location line="+28"/>
        <location line="+28"/>
        <location line="+67"/>
        <location line="+28"/>
        <location line="+28"/>
        <location line="+28"/>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <location line="-410"/>
        <source>Static Network Mask:</source>
        <translation>Statische Netzmaske:</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Gateway Address:</source>
        <translation>Gateway-Adresse:</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>DNS Address:</source>
        <translation>DNS-Adresse:</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>  Information</source>
        <translation>  Information</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Current IP Address:</source>
        <translation>Aktuelle IP-Adresse:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discovery Port:</source>
        <translation>Suchport:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>0000</source>
        <translation>0000</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>MAC Address:</source>
        <translation>MAC-Adresse:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>00:00:00:00:00:00</source>
        <translation>00:00:00:00:00:00</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stack Version:</source>
        <translation>Stapelversion:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <source>Rev. 0</source>
        <translation>Rev. 0</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Application Version:</source>
        <translation>Anwendungsversion:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Updating...</source>
        <translation>Aktualisierung...</translation>
    </message>
</context>
<context>
    <name>frmVD8TestSetup</name>
    <message>
        <location filename="../src/testing/frmVD8TestSetup.ui" line="+14"/>
        <source>VD8 Device Test</source>
        <translation>VD8-Gerätetest</translation>
    </message>
    <message>
        <location line="+29"/>
        <source> Device ID:</source>
        <translation> Geräte-ID:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unit Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Relay Name</source>
        <translation>Relaisname</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/testing/controllertestmessages.h" line="-85"/>
        <source>Minutes On</source>
        <translation>Minuten ein</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Relay 1:</source>
        <translation>Relais 1:</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+46"/>
        <location line="+46"/>
        <location line="+46"/>
        <location line="+46"/>
        <location line="+46"/>
        <location line="+46"/>
        <location line="+46"/>
        <location line="+245"/>
        <location line="+95"/>
        <location line="+11"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="-643"/>
        <source>Relay 2:</source>
        <translation>Relais 2:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 3:</source>
        <translation>Relais 3:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 4:</source>
        <translation>Relais 4:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 5:</source>
        <translation>Relais 5:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 6:</source>
        <translation>Relais 6:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 7:</source>
        <translation>Relais 7:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 8:</source>
        <translation>Relais 8:</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Controller Test</source>
        <translation>Steuergerätetest</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Get Status</source>
        <translation>Status abfragen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>(Irrigate)</source>
        <translation>(Bewässern)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>(Stop Irrigate)</source>
        <translation>(Bewässern stoppen)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Updating</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Last Issued Command:</source>
        <translation>Letzter gesendeter Befehl:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/testing/controllertestmessages.h" line="+8"/>
        <source>None sent</source>
        <translation>Keiner gesendet</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Command Status:</source>
        <translation>Befehlsstatus:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+46"/>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Irrigate Command Active?</source>
        <translation>Bewässerungsbefehl aktiv?</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/testing/controllertestmessages.h" line="+4"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Irrigate Command Result:</source>
        <translation>Ergebnis des Bewässerungsbefehls:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Current Relay:</source>
        <translation>Aktuelles Relais:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source> 10 Second Automatic Status Update:</source>
        <translation> Automatische Statusabfrage alle 10 Sekunden:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>  Elapsed Time:  Mins:                           Secs:</source>
        <translation>  Verstrichene Zeit:  Min:                           Sek:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Name Relays</source>
        <translation>Relais benennen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Time Values</source>
        <translation>Zeitwerte speichern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>To Test Relays, Enter a value Greater than 0 in the Minutes/Seconds On column then click Start</source>
        <translation>Relais testen: einen Wert über 0 bei Minuten/Sekunden ein eingeben, dann auf Start klicken</translation>
    </message>
    <message>
        <location filename="../src/testing/controllertestmessages.h" line="-8"/>
        <source>Seconds On</source>
        <translation>Sekunden ein</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Irrigate</source>
        <translation>Bewässern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Running...</source>
        <translation>Läuft...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset by User</source>
        <translation>Vom Benutzer zurückgesetzt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Problem Occured.  Relay Names Not Saved</source>
        <translation>Ein Problem ist aufgetreten.  Relaisnamen nicht gespeichert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time Values Have Been Saved</source>
        <translation>Die Zeitwerte wurden gespeichert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Problem Occured.  Values Not Saved</source>
        <translation>Ein Problem ist aufgetreten.  Werte nicht gespeichert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  Elapsed Time:  Mins:</source>
        <translation>  Verstrichene Zeit:  Min:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Relay %1:</source>
        <translation>Relais %1:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Starting the irrigation</source>
        <translation>Starten der Bewässerung</translation>
    </message>
</context>
</TS>
