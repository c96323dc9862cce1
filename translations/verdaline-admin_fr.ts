<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <location filename="../src/platform/uiaccessible.cpp" line="+43"/>
        <source>%1, part %2 of 4</source>
        <translation>%1, partie %2 sur 4</translation>
    </message>
</context>
<context>
    <name>AddressRanges</name>
    <message>
        <location filename="../src/discovery/addressranges.cpp" line="+37"/>
        <source>Cannot read &quot;%1&quot;: give an address such as 192.168.2.7, a range such as 192.168.2.10-20 or 192.168.2.10-192.168.3.40, or a network such as 192.168.2.0/24.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: indiquez une adresse comme 192.168.2.7, une plage comme 192.168.2.10-20 ou 192.168.2.10-192.168.3.40, ou un réseau comme 192.168.2.0/24.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Cannot read &quot;%1&quot;: a network&apos;s prefix runs from /16 to /32.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: le préfixe d&apos;un réseau va de /16 à /32.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cannot read &quot;%1&quot;: the range ends before it starts.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: la plage se termine avant de commencer.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Give one or more addresses, ranges or networks, for example 192.168.2.0/24.</source>
        <translation>Indiquez une ou plusieurs adresses, plages ou réseaux, par exemple 192.168.2.0/24.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot probe &quot;%1&quot;: that makes more than 65,536 addresses in all.</source>
        <translation>Impossible de sonder «&#xa0;%1&#xa0;»&#xa0;: cela fait plus de 65&#xa0;536 adresses au total.</translation>
    </message>
</context>
<context>
    <name>ApplyMessages</name>
    <message>
        <location filename="../src/fleet/applymessages.h" line="+17"/>
        <source>no change</source>
        <translation>aucune modification</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>applied and verified</source>
        <translation>appliqué et vérifié</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not reachable</source>
        <translation>injoignable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not sent</source>
        <translation>non envoyé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>saved password</source>
        <translation>mot de passe enregistré</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>default password</source>
        <translation>mot de passe par défaut</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>login accepted</source>
        <translation>connexion acceptée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>login refused</source>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it did not answer</source>
        <translation>il n&apos;a pas répondu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a request failed (error %1)</source>
        <translation>une requête a échoué (erreur %1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it did not answer after its restart</source>
        <translation>il n&apos;a pas répondu après son redémarrage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the read-back&apos;s login was refused</source>
        <translation>la connexion de la relecture a été refusée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it did not answer the read-back</source>
        <translation>il n&apos;a pas répondu à la relecture</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its saved password is already the new one, but it refused a login with it</source>
        <translation>son mot de passe enregistré est déjà le nouveau, mais il a refusé une connexion avec celui-ci</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 still reads &quot;%2&quot;</source>
        <translation>%1 vaut toujours «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the run stopped at an earlier failure</source>
        <translation>l&apos;exécution s&apos;est arrêtée sur un échec précédent</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>nothing was sent</source>
        <translation>rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>already sent: %1</source>
        <translation>déjà envoyé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the password was changed, but the settings file could not be saved: %1</source>
        <translation>le mot de passe a été changé, mais le fichier de paramètres n&apos;a pas pu être enregistré&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../cli/backupcommand.cpp" line="+60"/>
        <source>verdaline: the backups are not recorded in the inventory.
</source>
        <translation>verdaline&#xa0;: les sauvegardes ne sont pas enregistrées dans l&apos;inventaire.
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
        <translation>Sauvegarde la configuration de chaque contrôleur dans FOLDER&#xa0;: les contrôleurs sont listés comme
les liste «&#xa0;verdaline list&#xa0;», puis chacun est lu avec le mot de passe enregistré pour lui dans
Verdaline Admin, sinon avec le mot de passe par défaut des paramètres de Verdaline Admin. Un fichier
par contrôleur, «&#xa0;&lt;nom de l&apos;appareil&gt; &lt;adresse&gt;.json&#xa0;», et summary.csv avec le résultat de chacun.
Aucun mot de passe n&apos;est écrit, et aucun n&apos;est lu sur la ligne de commande.

Code de sortie&#xa0;: 0 quand tous les contrôleurs ont été sauvegardés, 3 quand l&apos;un d&apos;eux a échoué,
1 en cas d&apos;erreur d&apos;utilisation, 2 quand le port UDP 8088 est pris ou que le dossier ne peut pas
être écrit.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Read at most N controllers at once (1 to 32, default 8).</source>
        <translation>Lire au plus N contrôleurs à la fois (de 1 à 32, 8 par défaut).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder the files are written into; it is created when needed.</source>
        <translation>Le dossier dans lequel les fichiers sont écrits&#xa0;; il est créé si nécessaire.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no FOLDER given.</source>
        <translation>aucun FOLDER indiqué.</translation>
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
        <translation>Applique les paramètres du profil PROFILE.json à de nombreux contrôleurs. Chaque contrôleur est
d&apos;abord lu et les modifications sont affichées, champ par champ&#xa0;; celui qui correspond déjà est
ignoré. Une fois la question répondue, un seul contrôleur est d&apos;abord modifié&#xa0;; ce n&apos;est que lorsqu&apos;il
a pris toutes les valeurs (relues après son redémarrage) que les autres sont modifiés, quelques-uns
à la fois, jusqu&apos;au premier échec. Les mots de passe sont ceux enregistrés dans Verdaline Admin,
sinon son mot de passe par défaut.

Code de sortie&#xa0;: 0 si chaque modification a été appliquée et vérifiée (ou avec --dry-run), 3 si un
contrôleur a échoué, n&apos;a pas pu être joint ou lu, 1 pour une erreur d&apos;utilisation, un profil
inutilisable ou une question impossible à poser (pas de terminal et pas de --yes), 5 si
l&apos;inventaire ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show what would change and end; nothing is changed.</source>
        <translation>Afficher ce qui changerait et s&apos;arrêter&#xa0;; rien n&apos;est modifié.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../cli/rotatecommand.cpp" line="+63"/>
        <source>Ask no question: change the controllers.</source>
        <translation>Ne poser aucune question&#xa0;: modifier les contrôleurs.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../cli/rotatecommand.cpp" line="+2"/>
        <source>Change at most N controllers at once after the first (1 to 32, default 8).</source>
        <translation>Modifier au plus N contrôleurs à la fois après le premier (1 à 32, 8 par défaut).</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/rotatecommand.cpp" line="+3"/>
        <source>Go on with the other controllers after one has failed (never after the first).</source>
        <translation>Continuer avec les autres contrôleurs après l&apos;échec de l&apos;un d&apos;eux (jamais après le premier).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile to apply.</source>
        <translation>Le profil à appliquer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no PROFILE.json given.</source>
        <translation>aucun PROFILE.json indiqué.</translation>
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
        <translation>argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../cli/backupcommand.cpp" line="+5"/>
        <location filename="../cli/rotatecommand.cpp" line="+14"/>
        <source>--jobs takes a number from 1 to 32, not &quot;%1&quot;.</source>
        <translation>--jobs attend un nombre de 1 à 32, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>verdaline: no terminal to ask on: nothing was changed. Give --yes to change the controllers without a question, or --dry-run to see what would change.
</source>
        <translation>verdaline&#xa0;: aucun terminal pour poser la question&#xa0;: rien n&apos;a été modifié. Indiquez --yes pour modifier les contrôleurs sans question, ou --dry-run pour voir ce qui changerait.
</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>verdaline: nothing to change.
</source>
        <translation>verdaline&#xa0;: rien à modifier.
</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Change %n controller(s): %1?</source>
        <translation>
            <numerusform>Modifier %n contrôleur&#xa0;: %1&#xa0;?</numerusform>
            <numerusform>Modifier %n contrôleurs&#xa0;: %1&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each one restarts to take the changes.</source>
        <translation>Chacun redémarre pour prendre les modifications.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>They take the changes without a restart.</source>
        <translation>Ils prennent les modifications sans redémarrer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../cli/rotatecommand.cpp" line="+55"/>
        <source>verdaline: nothing was changed.
</source>
        <translation>verdaline&#xa0;: rien n&apos;a été modifié.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>verdaline: %1 applied and verified, %2 not.
</source>
        <translation>verdaline&#xa0;: %1 appliqués et vérifiés, %2 non.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply a profile&apos;s settings to many controllers, one first.</source>
        <translation>Appliquer les paramètres d&apos;un profil à de nombreux contrôleurs, d&apos;abord à un seul.</translation>
    </message>
    <message>
        <location filename="../cli/backupcommand.cpp" line="+48"/>
        <source>Back up the configuration of every controller listed into a folder.</source>
        <translation>Sauvegarder dans un dossier la configuration de chaque contrôleur listé.</translation>
    </message>
    <message>
        <location filename="../cli/clicommand.cpp" line="+33"/>
        <source>Also send the request to each address of RANGES (unicast; for controllers behind a router): addresses, ranges such as 192.168.2.10-20 or 192.168.2.10-192.168.3.40, networks such as 192.168.2.0/24 (/16 to /32), separated by blanks or commas; at most 65,536 addresses in all. May be given more than once.</source>
        <translation>Envoyer aussi la requête à chaque adresse de RANGES (unicast&#xa0;; pour les contrôleurs derrière un routeur)&#xa0;: adresses, plages comme 192.168.2.10-20 ou 192.168.2.10-192.168.3.40, réseaux comme 192.168.2.0/24 (de /16 à /32), séparés par des espaces ou des virgules&#xa0;; au plus 65&#xa0;536 adresses au total. Peut être indiqué plusieurs fois.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Send no broadcast: only the addresses given with --probe are asked.</source>
        <translation>N&apos;envoyer aucune diffusion&#xa0;: seules les adresses indiquées avec --probe sont interrogées.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Take answers for SECONDS (0.1 to 60, default 2) after the last request of a probe, or after the start.</source>
        <translation>Accepter les réponses pendant SECONDS (de 0.1 à 60, 2 par défaut) après la dernière requête d&apos;un sondage, ou après le démarrage.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et terminer.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>--wait takes a number of seconds from 0.1 to 60, not &quot;%1&quot;.</source>
        <translation>--wait attend un nombre de secondes de 0.1 à 60, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>verdaline: UDP port %1 is taken, so no controller&apos;s answer can be received. A running Verdaline Admin window holds it: quit Verdaline Admin, then try again.
</source>
        <translation>verdaline&#xa0;: le port UDP %1 est pris, aucune réponse de contrôleur ne peut donc être reçue. Une fenêtre de Verdaline Admin ouverte l&apos;occupe&#xa0;: quittez Verdaline Admin, puis réessayez.
</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Password for the team inventory %1: </source>
        <translation>Mot de passe de l&apos;inventaire de l&apos;équipe %1&#xa0;: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>verdaline: the file is left as it is. The Verdaline Admin window offers to set it aside under a dated name and start a new inventory.
</source>
        <translation>verdaline&#xa0;: le fichier est laissé tel quel. La fenêtre de Verdaline Admin propose de le mettre de côté sous un nom daté et de commencer un nouvel inventaire.
</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Record the controllers heard in the site NAME of the inventory (a controller that already belongs to another site stays there). Default: the site whose known controllers answered most, else the one used last.</source>
        <translation>Enregistrer les contrôleurs entendus dans le site NAME de l&apos;inventaire (un contrôleur qui appartient déjà à un autre site y reste). Par défaut&#xa0;: le site dont les contrôleurs connus ont le plus répondu, sinon le dernier utilisé.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+6"/>
        <source>verdaline: the controllers are not recorded in the inventory.
</source>
        <translation>verdaline&#xa0;: les contrôleurs ne sont pas enregistrés dans l&apos;inventaire.
</translation>
    </message>
    <message>
        <location filename="../cli/listcommand.cpp" line="-17"/>
        <source>Lists the controllers: the remote controllers of Verdaline Admin&apos;s remote device list first,
then every controller that answers the discovery request (UDP, port 8088 in, 8089 out),
in the order the answers arrive. Each is printed with its name, type, address, HTTP port
and how it was found: broadcast, probe or remote.</source>
        <translation>Liste les contrôleurs&#xa0;: d&apos;abord les contrôleurs distants de la liste des appareils distants de
Verdaline Admin, puis chaque contrôleur qui répond à la requête de détection (UDP, port 8088 en
entrée, 8089 en sortie), dans l&apos;ordre d&apos;arrivée des réponses. Chacun est affiché avec son nom,
son type, son adresse, son port HTTP et la façon dont il a été trouvé&#xa0;: broadcast, probe ou remote.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print as text (aligned columns, the default), csv (RFC 4180, header name,type,address,port,found) or json (an array of objects with those keys).</source>
        <translation>Format de sortie&#xa0;: text (colonnes alignées, par défaut), csv (RFC 4180, en-tête name,type,address,port,found) ou json (un tableau d&apos;objets avec ces clés).</translation>
    </message>
    <message>
        <location filename="../cli/inventorycommand.cpp" line="-20"/>
        <source>Prints the inventory: every controller Verdaline Admin and this command have heard from or
talked to, by site, with where and how it was last found, when it was first and last seen,
its versions, its last backup and its notes. Nothing is sent.

Exit status: 0 when it was printed, 1 on a usage error, 5 when the inventory cannot be read.</source>
        <translation>Affiche l&apos;inventaire&#xa0;: chaque contrôleur que Verdaline Admin et cette commande ont entendu ou
avec lequel ils ont communiqué, par site, avec où et comment il a été trouvé en dernier, quand il
a répondu pour la première et la dernière fois, ses versions, sa dernière sauvegarde et ses notes.
Rien n&apos;est envoyé.

Code de sortie&#xa0;: 0 quand il a été affiché, 1 en cas d&apos;erreur d&apos;utilisation, 5 quand l&apos;inventaire
ne peut pas être lu.</translation>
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
        <translation>Vérifie si les contrôleurs de l&apos;inventaire ont été modifiés depuis leur dernière sauvegarde&#xa0;:
chaque contrôleur qui a une sauvegarde est lu comme la sauvegarde le lit, avec le mot de passe
enregistré pour lui dans Verdaline Admin, sinon le mot de passe par défaut, 8 à la fois, et
comparé champ par champ avec cette sauvegarde. Affiche un enregistrement par champ modifié&#xa0;;
la progression va sur stderr. Chaque vérification est écrite dans le journal d&apos;audit de
l&apos;inventaire.

Code de sortie&#xa0;: 0 si rien n&apos;a changé, 4 si quelque chose a changé, 3 si un contrôleur n&apos;a pas
pu être lu, 1 en cas d&apos;erreur d&apos;utilisation, 5 si l&apos;inventaire ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../cli/inventorycommand.cpp" line="+7"/>
        <source>Only the controllers of the site NAME.</source>
        <translation>Seulement les contrôleurs du site NAME.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print as text (aligned columns, the default), csv (RFC 4180, header site,name,address,mac,field,backup,live) or json (an array of objects with those keys, null where a value is unknown).</source>
        <translation>Afficher en text (colonnes alignées, par défaut), csv (RFC 4180, en-tête site,name,address,mac,field,backup,live) ou json (un tableau d&apos;objets avec ces clés, null là où une valeur est inconnue).</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>verdaline: the checks are not recorded in the audit log.
</source>
        <translation>verdaline&#xa0;: les vérifications ne sont pas enregistrées dans le journal d&apos;audit.
</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Check the inventory&apos;s controllers for changes since their last backup.</source>
        <translation>Vérifier les modifications des contrôleurs de l&apos;inventaire depuis leur dernière sauvegarde.</translation>
    </message>
    <message>
        <location filename="../cli/inventorycommand.cpp" line="+3"/>
        <source>Print as text (aligned columns, the default), csv (RFC 4180, header site,name,type,address,port,mac,found,firstSeen,lastSeen,stackVersion,applicationVersion,lastBackup,notes) or json (an array of objects with those keys, null where a value is unknown).</source>
        <translation>Format de sortie&#xa0;: text (colonnes alignées, par défaut), csv (RFC 4180, en-tête site,name,type,address,port,mac,found,firstSeen,lastSeen,stackVersion,applicationVersion,lastBackup,notes) ou json (un tableau d&apos;objets avec ces clés, null là où une valeur est inconnue).</translation>
    </message>
    <message>
        <location filename="../cli/auditcommand.cpp" line="-21"/>
        <source>Prints the audit log of the inventory, oldest first: every profile applied, password rotated,
check for changes and restore, one entry per controller and field, with when, who, from which
workstation, the old and the new value and the result. Passwords show as ********. Nothing
is sent.

Exit status: 0 when it was printed, 1 on a usage error, 5 when the inventory cannot be read.</source>
        <translation>Affiche le journal d&apos;audit de l&apos;inventaire, le plus ancien d&apos;abord&#xa0;: chaque profil appliqué,
mot de passe renouvelé, vérification des modifications et restauration, une entrée par contrôleur
et par champ, avec la date, l&apos;utilisateur, le poste de travail, l&apos;ancienne et la nouvelle valeur
et le résultat. Les mots de passe apparaissent comme ********. Rien n&apos;est envoyé.

Code de sortie&#xa0;: 0 s&apos;il a été affiché, 1 en cas d&apos;erreur d&apos;utilisation, 5 si l&apos;inventaire ne
peut pas être lu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only the entries of the site NAME.</source>
        <translation>Uniquement les entrées du site NAME.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print as text (aligned columns, the default), csv (RFC 4180, header time,user,workstation,site,name,mac,address,action,field,old,new,result) or json (an array of objects with those keys, null where a value is unknown).</source>
        <translation>Afficher en text (colonnes alignées, par défaut), csv (RFC 4180, en-tête time,user,workstation,site,name,mac,address,action,field,old,new,result) ou json (un tableau d&apos;objets avec ces clés, null là où une valeur est inconnue).</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../cli/clicommand.cpp" line="-25"/>
        <location filename="../cli/driftcommand.cpp" line="-65"/>
        <source>--format takes text, csv or json, not &quot;%1&quot;.</source>
        <translation>--format attend text, csv ou json, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../cli/driftcommand.cpp" line="+2"/>
        <location filename="../cli/fleettargets.cpp" line="+54"/>
        <location filename="../cli/inventorycommand.cpp" line="+17"/>
        <location filename="../cli/reportcommand.cpp" line="+2"/>
        <source>--site takes the name of a site.</source>
        <translation>--site attend le nom d&apos;un site.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Print the audit log: what was applied, rotated, checked and restored, and by whom.</source>
        <translation>Afficher le journal d&apos;audit&#xa0;: ce qui a été appliqué, renouvelé, vérifié et restauré, et par qui.</translation>
    </message>
    <message>
        <location filename="../cli/inventorycommand.cpp" line="+27"/>
        <source>Print the controllers Verdaline Admin remembers, by site.</source>
        <translation>Afficher les contrôleurs dont Verdaline Admin se souvient, par site.</translation>
    </message>
    <message>
        <location filename="../cli/listcommand.cpp" line="+35"/>
        <source>List the controllers that answer, and the remote controllers.</source>
        <translation>Lister les contrôleurs qui répondent, et les contrôleurs distants.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="+47"/>
        <source>Usage: verdaline COMMAND [options]
Verdaline Admin from a terminal: finds Verdaline 8 irrigation controllers on the local
network and at the addresses given, without a window.

Commands:
</source>
        <translation>Utilisation&#xa0;: verdaline COMMANDE [options]
Verdaline Admin depuis un terminal&#xa0;: recherche les contrôleurs d&apos;arrosage Verdaline 8 sur le réseau
local et aux adresses indiquées, sans fenêtre.

Commandes&#xa0;:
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
Options&#xa0;:
  -h, --help     Afficher cette aide et terminer.
  -v, --version  Afficher la version du programme et terminer.
  --lang CODE    Utiliser la langue CODE&#xa0;: en, es, de ou fr (sinon celle des paramètres régionaux).
  --inventory postgresql://USER@HOST[:PORT]/DB
                 Tenir l&apos;inventaire aussi sur le serveur de l&apos;équipe (sinon VERDALINE_INVENTORY,
                 sinon les paramètres). Le mot de passe vient de ~/.pgpass ou est demandé.

«&#xa0;verdaline COMMANDE --help&#xa0;» affiche les options d&apos;une commande.
</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>verdaline: the team inventory refused a change made here, it was changed meanwhile: %1 of %2. Yours: &quot;%3&quot;; the team&apos;s: &quot;%4&quot;.
</source>
        <translation>verdaline&#xa0;: l&apos;inventaire de l&apos;équipe a refusé une modification faite ici, quelqu&apos;un a modifié entre-temps %1 de %2. Le vôtre&#xa0;: «&#xa0;%3&#xa0;»&#xa0;; celui de l&apos;équipe&#xa0;: «&#xa0;%4&#xa0;».
</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>verdaline: the team inventory cannot be reached (%1); shown is the inventory kept here, changes waiting: %2.
</source>
        <translation>verdaline&#xa0;: l&apos;inventaire de l&apos;équipe est injoignable (%1)&#xa0;; l&apos;inventaire affiché est celui conservé ici, modifications en attente&#xa0;: %2.
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>verdaline: the team inventory: %1; shown is the inventory kept here.
</source>
        <translation>verdaline&#xa0;: inventaire de l&apos;équipe&#xa0;: %1&#xa0;; l&apos;inventaire affiché est celui conservé ici.
</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>verdaline: team inventory offline, changes waiting: %1 (%2)
</source>
        <translation>verdaline&#xa0;: inventaire de l&apos;équipe hors ligne, modifications en attente&#xa0;: %1 (%2)
</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>unknown language &quot;%1&quot;: --lang takes one of %2.</source>
        <translation>langue inconnue «&#xa0;%1&#xa0;»&#xa0;: --lang attend l&apos;une de %2.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no command given.</source>
        <translation>aucune commande indiquée.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>unknown command &quot;%1&quot;.</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location filename="../cli/reportcommand.cpp" line="-22"/>
        <source>Writes the site report into FILE.pdf: the site&apos;s name, notes and counts, a table of its
controllers, and for each one its configuration as last backed up and its relay names.
Nothing is sent: a controller counts as answering only when heard during this run, so none
does here. No display is needed.

Exit status: 0 when it was written, 1 on a usage error or a site the inventory does not know,
2 when the file cannot be written, 5 when the inventory cannot be read.</source>
        <translation>Écrit le rapport du site dans FILE.pdf&#xa0;: le nom, les notes et les totaux du site, un tableau de ses
contrôleurs et, pour chacun, sa configuration de la dernière sauvegarde et les noms de ses relais.
Rien n&apos;est envoyé&#xa0;: un contrôleur ne compte comme répondant que s&apos;il a été entendu pendant cette
exécution, donc aucun ici. Aucun affichage n&apos;est nécessaire.

Code de sortie&#xa0;: 0 s&apos;il a été écrit, 1 pour une erreur d&apos;utilisation ou un site que l&apos;inventaire ne
connaît pas, 2 si le fichier ne peut pas être écrit, 5 si l&apos;inventaire ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The site NAME (else the site Verdaline Admin used last).</source>
        <translation>Le site NAME (sinon le dernier site utilisé par Verdaline Admin).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report&apos;s file.</source>
        <translation>Le fichier du rapport.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no file given for the report.</source>
        <translation>aucun fichier indiqué pour le rapport.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>verdaline: the inventory holds no site yet.
</source>
        <translation>verdaline&#xa0;: l&apos;inventaire ne contient encore aucun site.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>verdaline: no site was used yet: give --site NAME.
</source>
        <translation>verdaline&#xa0;: aucun site n&apos;a encore été utilisé&#xa0;: indiquez --site NAME.
</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Write a site&apos;s report to hand over, as a PDF file.</source>
        <translation>Écrire le rapport d&apos;un site à remettre, sous forme de fichier PDF.</translation>
    </message>
    <message>
        <location filename="../cli/fleettargets.cpp" line="-32"/>
        <source>The controllers of the inventory&apos;s site NAME.</source>
        <translation>Les contrôleurs du site NAME de l&apos;inventaire.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller at address A, HTTP port PORT (default 80). May be given more than once.</source>
        <translation>Le contrôleur à l&apos;adresse A, port HTTP PORT (80 par défaut). Peut être indiqué plusieurs fois.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>give either --site NAME or --address A[:PORT].</source>
        <translation>indiquez soit --site NAME, soit --address A[:PORT].</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--address takes an address such as 192.168.1.20, with :PORT when it is not 80, not &quot;%1&quot;.</source>
        <translation>--address prend une adresse comme 192.168.1.20, avec&#xa0;:PORT quand il ne vaut pas 80, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>the inventory has no controller in the site &quot;%1&quot;.</source>
        <translation>l&apos;inventaire n&apos;a aucun contrôleur dans le site «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../cli/restorecommand.cpp" line="-40"/>
        <source>verdaline: the audit log could not be written.
</source>
        <translation>verdaline&#xa0;: le journal d&apos;audit n&apos;a pas pu être écrit.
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
        <translation>o</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <location filename="../cli/restorecommand.cpp" line="-19"/>
        <source>%1 (not taken: %2 is kept)</source>
        <translation>%1 (non repris&#xa0;: %2 est gardé)</translation>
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
        <translation>Restaure la configuration FILE (une sauvegarde) sur le contrôleur à ADDRESS&#xa0;: lit le contrôleur,
affiche chaque champ avec sa valeur actuelle et celle de la sauvegarde (* là où elles diffèrent),
demande, puis envoie les modifications qu&apos;enverrait la mise à jour de la fenêtre de configuration,
redémarre le contrôleur et relit chaque champ. L&apos;adresse MAC n&apos;est jamais écrite. Le mot de passe
est celui enregistré dans Verdaline Admin pour le contrôleur de la sauvegarde, sinon le mot de passe
par défaut.

Code de sortie&#xa0;: 0 si chaque champ a été restauré et vérifié (ou avec --dry-run, ou si la réponse
à la question est non), 3 si la restauration a échoué ou si le contrôleur n&apos;était pas joignable,
1 pour une erreur d&apos;utilisation, un refus ou une question impossible à poser (pas de terminal et pas
de --yes&#xa0;; rien n&apos;a alors été envoyé), 5 si l&apos;inventaire ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The controller to restore onto, at ADDRESS (port 80 unless given).</source>
        <translation>Le contrôleur sur lequel restaurer, à ADDRESS (port 80 sauf indication).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read the controller and print the preview; send nothing after the read.</source>
        <translation>Lire le contrôleur et afficher l&apos;aperçu&#xa0;; ne rien envoyer après la lecture.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not ask: restore.</source>
        <translation>Ne pas demander&#xa0;: restaurer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller replaces the backup&apos;s: restore although its MAC address differs.</source>
        <translation>Le contrôleur remplace celui de la sauvegarde&#xa0;: restaurer bien que son adresse MAC diffère.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep the controller&apos;s static address where it differs from the backup&apos;s.</source>
        <translation>Conserver l&apos;adresse statique du contrôleur quand elle diffère de celle de la sauvegarde.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the controller the backup&apos;s static address, and find it there after the restart.</source>
        <translation>Donner au contrôleur l&apos;adresse statique de la sauvegarde, et l&apos;y retrouver après le redémarrage.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup: a configuration file.</source>
        <translation>La sauvegarde&#xa0;: un fichier de configuration.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no FILE given.</source>
        <translation>aucun FILE indiqué.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--to ADDRESS[:PORT] is required.</source>
        <translation>--to ADDRESS[:PORT] est obligatoire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>give --keep-address or --take-address, not both.</source>
        <translation>indiquez --keep-address ou --take-address, pas les deux.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--to takes ADDRESS[:PORT], not &quot;%1&quot;.</source>
        <translation>--to attend ADDRESS[:PORT], pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no terminal to ask on: nothing was restored. Give --yes to restore without a question, or --dry-run to see the preview.</source>
        <translation>aucun terminal pour poser la question&#xa0;: rien n&apos;a été restauré. Indiquez --yes pour restaurer sans question, ou --dry-run pour voir l&apos;aperçu.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>verdaline: %1:%2 refused the password.
</source>
        <translation>verdaline&#xa0;: %1:%2 a refusé le mot de passe.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>verdaline: %1:%2: %3.
</source>
        <translation>verdaline&#xa0;: %1:%2&#xa0;: %3.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the controller at %1 has the MAC address %2, the backup&apos;s has %3: give --replacement to restore onto a replacement.</source>
        <translation>le contrôleur à %1 a l&apos;adresse MAC %2, celui de la sauvegarde %3&#xa0;: indiquez --replacement pour restaurer sur un remplaçant.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the controller&apos;s static address is %1, the backup&apos;s is %2: give --keep-address or --take-address.</source>
        <translation>l&apos;adresse statique du contrôleur est %1, celle de la sauvegarde %2&#xa0;: indiquez --keep-address ou --take-address.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Restore the backup of %1 (MAC address %2) onto the replacement %3 (MAC address %4)?</source>
        <translation>Restaurer la sauvegarde de %1 (adresse MAC %2) sur le remplaçant %3 (adresse MAC %4)&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore the backup of %1 onto %2 at %3?</source>
        <translation>Restaurer la sauvegarde de %1 sur %2 à %3&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup comes from newer firmware (stack %1, application %2) than the controller&apos;s (stack %3, application %4). Restore anyway?</source>
        <translation>La sauvegarde provient d&apos;un micrologiciel plus récent (pile %1, application %2) que celui du contrôleur (pile %3, application %4). Restaurer quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>verdaline: nothing was restored.
</source>
        <translation>verdaline&#xa0;: rien n&apos;a été restauré.
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>  nothing was sent
</source>
        <translation>  rien n&apos;a été envoyé
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  sent: %1
</source>
        <translation>  envoyé&#xa0;: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  no answer to: %1
</source>
        <translation>  pas de réponse à&#xa0;: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  read back: %1 is &quot;%2&quot;, not &quot;%3&quot;
</source>
        <translation>  relu&#xa0;: %1 vaut «&#xa0;%2&#xa0;», pas «&#xa0;%3&#xa0;»
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Restore a backup onto its controller or onto a replacement.</source>
        <translation>Restaurer une sauvegarde sur son contrôleur ou sur un remplaçant.</translation>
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
        <translation>Donne un nouveau mot de passe à de nombreux contrôleurs. Il est lu deux fois depuis le terminal,
sans être affiché, ou une fois depuis l&apos;entrée standard&#xa0;; jamais depuis la ligne de commande. Un
seul contrôleur est d&apos;abord modifié&#xa0;; ce n&apos;est que lorsqu&apos;il accepte le nouveau mot de passe que
les autres sont modifiés, quelques-uns à la fois, jusqu&apos;au premier échec sauf si --keep-going est
donné. Chaque nouveau mot de passe est enregistré dans le fichier de paramètres de Verdaline Admin,
comme la fenêtre Changer le mot de passe l&apos;enregistre&#xa0;; il n&apos;est écrit nulle part ailleurs. Les
mots de passe actuels sont ceux enregistrés dans Verdaline Admin, sinon son mot de passe par défaut.
Avec --dry-run, aucun mot de passe n&apos;est demandé et rien n&apos;est modifié&#xa0;: chaque contrôleur reçoit
une connexion avec son mot de passe actuel puis sa déconnexion, et le résultat est affiché.

Code de sortie&#xa0;: 0 si chaque contrôleur a le nouveau mot de passe (ou avec --dry-run), 3 si un
contrôleur a échoué ou n&apos;a pas pu être joint, 1 pour une erreur d&apos;utilisation, un mot de passe
inutilisable ou une question impossible à poser (pas de terminal et pas de --yes), 5 si l&apos;inventaire
ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ask for no password and change nothing: try a login with each controller&apos;s current password, show the result and end.</source>
        <translation>Ne demander aucun mot de passe et ne rien modifier&#xa0;: essayer une connexion avec le mot de passe actuel de chaque contrôleur, afficher le résultat et terminer.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unexpected argument; the password is never given on the command line, it is read from the terminal or standard input.</source>
        <translation>argument inattendu&#xa0;; le mot de passe n&apos;est jamais donné sur la ligne de commande, il est lu depuis le terminal ou l&apos;entrée standard.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>verdaline: no terminal to ask on: nothing was changed. Give --yes to change the controllers without a question.
</source>
        <translation>verdaline&#xa0;: aucun terminal pour poser la question&#xa0;: rien n&apos;a été modifié. Indiquez --yes pour modifier les contrôleurs sans question.
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New password: </source>
        <translation>Nouveau mot de passe&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat the new password: </source>
        <translation>Répétez le nouveau mot de passe&#xa0;: </translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Change the password of %n controller(s): %1?</source>
        <translation>
            <numerusform>Changer le mot de passe de %n contrôleur&#xa0;: %1&#xa0;?</numerusform>
            <numerusform>Changer le mot de passe de %n contrôleurs&#xa0;: %1&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>verdaline: %1 of %2 controllers have the new password.
</source>
        <translation>verdaline&#xa0;: %1 contrôleurs sur %2 ont le nouveau mot de passe.
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Give many controllers a new password, one first.</source>
        <translation>Donner un nouveau mot de passe à de nombreux contrôleurs, d&apos;abord à un seul.</translation>
    </message>
    <message>
        <location filename="../cli/profilecommand.cpp" line="-60"/>
        <location line="+23"/>
        <source>it has no backup in the inventory</source>
        <translation>il n&apos;a pas de sauvegarde dans l&apos;inventaire</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>its backup cannot be used: %1</source>
        <translation>sa sauvegarde est inutilisable&#xa0;: %1</translation>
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
        <translation>Écrit un profil, pour verdaline apply, des paramètres FIELDS d&apos;un contrôleur&#xa0;: lus sur le
contrôleur (la connexion et la déconnexion qu&apos;envoie la fenêtre de configuration) ou, avec
--from-backup, dans sa sauvegarde la plus récente de l&apos;inventaire. Les champs sont schedulingHost,
account, operatingMode, dns, gateway et netmask.

Code de sortie&#xa0;: 0 si le profil a été écrit, 3 si le contrôleur n&apos;a pas pu être lu (ou n&apos;a pas
de sauvegarde), 1 pour une erreur d&apos;utilisation ou un fichier impossible à écrire, 5 si
l&apos;inventaire ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The controller at address A, HTTP port PORT (default 80).</source>
        <translation>Le contrôleur à l&apos;adresse A, port HTTP PORT (80 par défaut).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings the profile holds, separated by commas.</source>
        <translation>Les paramètres que contient le profil, séparés par des virgules.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the values from the controller&apos;s newest backup; the controller is not asked.</source>
        <translation>Prendre les valeurs dans la sauvegarde la plus récente du contrôleur&#xa0;; le contrôleur n&apos;est pas interrogé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile file to write.</source>
        <translation>Le fichier de profil à écrire.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no OUT.json given.</source>
        <translation>aucun OUT.json n&apos;est indiqué.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a profile is made from one controller: give --address A[:PORT] once.</source>
        <translation>un profil se fait à partir d&apos;un seul contrôleur&#xa0;: indiquez --address A[:PORT] une seule fois.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+13"/>
        <source>no --fields given.</source>
        <translation>aucun --fields n&apos;est indiqué.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>&quot;%1&quot; is not a setting a profile can hold (schedulingHost, account, operatingMode, dns, gateway, netmask).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un paramètre qu&apos;un profil peut contenir (schedulingHost, account, operatingMode, dns, gateway, netmask).</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>verdaline: %1: these values do not make a profile: %2.
</source>
        <translation>verdaline&#xa0;: %1&#xa0;: ces valeurs ne forment pas un profil&#xa0;: %2.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Write a profile of one controller&apos;s settings, for apply.</source>
        <translation>Écrire un profil des paramètres d&apos;un contrôleur, pour apply.</translation>
    </message>
    <message>
        <location filename="../cli/synccommand.cpp" line="-15"/>
        <source>Sends what this workstation recorded to the team inventory now, in the order it was recorded,
and fetches the team&apos;s records into the inventory here. The team server is the one given with
--inventory before the command, else in VERDALINE_INVENTORY, else in the settings. The password
comes from ~/.pgpass, else it is asked for.

Exit status: 0 when it was done, 1 on a usage error, 5 when the inventory cannot be read, 6 when
the team server cannot be reached (the changes stay waiting).</source>
        <translation>Envoie maintenant à l&apos;inventaire de l&apos;équipe ce que ce poste de travail a enregistré, dans l&apos;ordre
de l&apos;enregistrement, et récupère les enregistrements de l&apos;équipe dans l&apos;inventaire d&apos;ici. Le serveur
de l&apos;équipe est celui donné avec --inventory avant la commande, sinon celui de VERDALINE_INVENTORY,
sinon celui des paramètres. Le mot de passe vient de ~/.pgpass, sinon il est demandé.

Code de sortie&#xa0;: 0 quand c&apos;est fait, 1 en cas d&apos;erreur d&apos;utilisation, 5 quand l&apos;inventaire ne peut
pas être lu, 6 quand le serveur de l&apos;équipe est injoignable (les modifications restent en attente).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>no team inventory is set: give --inventory postgresql://USER@HOST[:PORT]/DB before the command, or set VERDALINE_INVENTORY.</source>
        <translation>aucun inventaire d&apos;équipe n&apos;est défini&#xa0;: donnez --inventory postgresql://USER@HOST[:PORT]/DB avant la commande, ou définissez VERDALINE_INVENTORY.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>verdaline: changes waiting for the team server: %1.
</source>
        <translation>verdaline&#xa0;: modifications en attente du serveur de l&apos;équipe&#xa0;: %1.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Send what was recorded here to the team inventory and fetch the team&apos;s records.</source>
        <translation>Envoyer ce qui a été enregistré ici à l&apos;inventaire de l&apos;équipe et récupérer les enregistrements de l&apos;équipe.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/commandline.cpp" line="+16"/>
        <source>Finds Verdaline 8 irrigation controllers on the local network, reads and writes their
configuration and tests their relays. Started without options it opens its main
window and broadcasts a discovery request (UDP port 8088 in, 8089 out).</source>
        <translation>Recherche les contrôleurs d&apos;arrosage Verdaline 8 sur le réseau local, lit et écrit leur
configuration et teste leurs relais. Lancé sans option, il ouvre sa fenêtre principale
et diffuse une requête de détection (port UDP 8088 en entrée, 8089 en sortie).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et terminer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the program&apos;s version and end.</source>
        <translation>Afficher la version du programme et terminer.</translation>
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
        <translation>Mot de passe refusé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An Unexpected Error Occurred while Updating. Error= </source>
        <translation>Une erreur inattendue s&apos;est produite pendant la mise à jour. Erreur= </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This controller did not report a usable HTTP port. Discover again, or enter it with Edit Remote.</source>
        <translation>Ce contrôleur n&apos;a pas indiqué de port HTTP utilisable. Relancez la recherche, ou saisissez-le avec le bouton Modifier du cadre Distant.</translation>
    </message>
</context>
<context>
    <name>ConfigMessages</name>
    <message>
        <location filename="../src/config/configmessages.h" line="+13"/>
        <source>No Response from Selected Device.  Check Device IP Address. Re-broadcast</source>
        <translation>Aucune réponse de l&apos;appareil sélectionné.  Vérifiez l&apos;adresse IP de l&apos;appareil. Relancez la diffusion.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password Not Accepted. Try again, or try Power-cycling the Device.</source>
        <translation>Mot de passe refusé. Réessayez, ou éteignez et rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device Name contains Invalid Character(s).  Use only Alphanumeric and _ - .</source>
        <translation>Le nom de l&apos;appareil contient des caractères non valides.  N&apos;utilisez que des lettres, des chiffres et _ - .</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HTTP Port not a Valid Port Number.</source>
        <translation>Le port HTTP n&apos;est pas un numéro de port valide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An IP Address Field is Invalid.  Max field value is 255.</source>
        <translation>Un champ de l&apos;adresse IP n&apos;est pas valide.  La valeur maximale d&apos;un champ est 255.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Network Mask Field is Invalid.  Max field value is 255.</source>
        <translation>Un champ du masque de réseau n&apos;est pas valide.  La valeur maximale d&apos;un champ est 255.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Gateway Address Field is Invalid.  Max field value is 255.</source>
        <translation>Un champ de la passerelle n&apos;est pas valide.  La valeur maximale d&apos;un champ est 255.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A DNS Address Field is Invalid.  Max field value is 255.</source>
        <translation>Un champ de l&apos;adresse DNS n&apos;est pas valide.  La valeur maximale d&apos;un champ est 255.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Update Complete.</source>
        <translation>Mise à jour terminée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Update Complete.  Device Has Been Reset to Assume New Configuration.</source>
        <translation>Mise à jour terminée.  L&apos;appareil a redémarré pour appliquer la nouvelle configuration.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The settings file </source>
        <translation>Le fichier de paramètres </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> could not be saved: </source>
        <translation> n&apos;a pas pu être enregistré&#xa0;: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The configuration file &quot;%1&quot; cannot be loaded: %2.</source>
        <translation>Impossible de charger le fichier de configuration «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The configuration file &quot;%1&quot; could not be saved: %2.</source>
        <translation>Le fichier de configuration «&#xa0;%1&#xa0;» n&apos;a pas pu être enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Configuration to File</source>
        <translation>Enregistrer la configuration dans un fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load Configuration from File</source>
        <translation>Charger la configuration depuis un fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Configuration files (*.json);;All files (*)</source>
        <translation>Fichiers de configuration (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The configuration was saved to &quot;%1&quot;.</source>
        <translation>La configuration a été enregistrée dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This file was saved from another controller (%1, %2). Load its values anyway?</source>
        <translation>Ce fichier a été enregistré depuis un autre contrôleur (%1, %2). Charger quand même ses valeurs&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file holds the values shown already. Nothing was changed.</source>
        <translation>Le fichier contient les valeurs déjà affichées. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 value from the file differs from the one shown and is underlined. Review it, then click Update Device to send it.</source>
        <translation>1 valeur du fichier diffère de celle affichée et est soulignée. Vérifiez-la, puis cliquez sur Mettre à jour l&apos;appareil pour l&apos;envoyer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 values from the file differ from those shown and are underlined. Review them, then click Update Device to send them.</source>
        <translation>%1 valeurs du fichier diffèrent de celles affichées et sont soulignées. Vérifiez-les, puis cliquez sur Mettre à jour l&apos;appareil pour les envoyer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loaded from file, not yet sent</source>
        <translation>Chargé depuis un fichier, pas encore envoyé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup was cancelled before this controller was read.</source>
        <translation>La sauvegarde a été annulée avant la lecture de ce contrôleur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it cannot be created</source>
        <translation>il ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No backup can be written into the folder &quot;%1&quot;: %2.</source>
        <translation>Aucune sauvegarde ne peut être écrite dans le dossier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The summary &quot;%1&quot; could not be saved: %2.</source>
        <translation>Le résumé «&#xa0;%1&#xa0;» n&apos;a pas pu être enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Back Up All Controllers to Folder</source>
        <translation>Sauvegarder tous les contrôleurs dans un dossier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving into: %1</source>
        <translation>Enregistrement dans&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 saved, %2 failed</source>
        <translation>%1 sauvegardés, %2 en échec</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resetting...</source>
        <translation>Réinitialisation...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Updating...</source>
        <translation>Mise à jour...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading the configuration</source>
        <translation>Lecture de la configuration</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Logging out</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sending the update</source>
        <translation>Envoi de la mise à jour</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restarting the controller</source>
        <translation>Redémarrage du contrôleur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for the controller to restart</source>
        <translation>Attente du redémarrage du contrôleur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  (Assigned by DHCP)</source>
        <translation>  (Attribuée par DHCP)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  (Static)</source>
        <translation>  (Statique)</translation>
    </message>
</context>
<context>
    <name>ConfigPrintout</name>
    <message>
        <location filename="../src/config/configprintout.cpp" line="+112"/>
        <source>(L) Local Mode</source>
        <translation>(L) Mode local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(P) Polling Mode</source>
        <translation>(P) Mode interrogation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(S) Service Initiated Direct Mode</source>
        <translation>(S) Mode direct déclenché par le service</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not Active</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Date:  </source>
        <translation>Date&#xa0;:  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time:  </source>
        <translation>Heure&#xa0;:  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device Name:  </source>
        <translation>Nom de l&apos;appareil&#xa0;:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Type:  </source>
        <translation>Type d&apos;appareil&#xa0;:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC Address:  </source>
        <translation>Adresse MAC&#xa0;:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scheduling Service URL/Address:  </source>
        <translation>URL/adresse du service de programmation&#xa0;:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scheduling Service Account Number:  </source>
        <translation>Numéro de compte du service de programmation&#xa0;:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating Mode:  </source>
        <translation>Mode de fonctionnement&#xa0;:  </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DHCP Status:  </source>
        <translation>État DHCP&#xa0;:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current IP Address:  </source>
        <translation>Adresse IP actuelle&#xa0;:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default/Static IP Address:  </source>
        <translation>Adresse IP par défaut/statique&#xa0;:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default/Static Net Mask:  </source>
        <translation>Masque de réseau par défaut/statique&#xa0;:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gateway Address:  </source>
        <translation>Passerelle&#xa0;:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS Address:  </source>
        <translation>Adresse DNS&#xa0;:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP Port:  </source>
        <translation>Port HTTP&#xa0;:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/fleet/sitereport.cpp" line="+99"/>
        <source>Device Password:  </source>
        <translation>Mot de passe de l&apos;appareil&#xa0;:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network Stack Version:  </source>
        <translation>Version de la pile réseau&#xa0;:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application Version:  </source>
        <translation>Version de l&apos;application&#xa0;:  </translation>
    </message>
    <message>
        <location filename="../src/config/configprintout.h" line="+55"/>
        <source>Obrin Server Configuration</source>
        <translation>Configuration du serveur Obrin</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verdaline 8</source>
        <translation>Verdaline 8</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printer Problem Detected. Check to Ensure Printer is Ready.</source>
        <translation>Problème d&apos;imprimante détecté. Vérifiez que l&apos;imprimante est prête.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 configuration</source>
        <translation>Configuration de %1</translation>
    </message>
</context>
<context>
    <name>ConfigurationFile</name>
    <message>
        <location filename="../src/config/configurationfile.cpp" line="+81"/>
        <location filename="../src/fleet/profile.cpp" line="+98"/>
        <source>text</source>
        <translation>du texte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a port number</source>
        <translation>un numéro de port</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/fleet/profile.cpp" line="+11"/>
        <source>an address such as 192.168.1.20</source>
        <translation>une adresse comme 192.168.1.20</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/fleet/profile.cpp" line="+16"/>
        <source>&quot;local&quot;, &quot;poll&quot; or &quot;direct&quot;</source>
        <translation>«&#xa0;local&#xa0;», «&#xa0;poll&#xa0;» ou «&#xa0;direct&#xa0;»</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+107"/>
        <source>&quot;%1&quot; is missing</source>
        <translation>«&#xa0;%1&#xa0;» manque</translation>
    </message>
    <message>
        <location line="-105"/>
        <location filename="../src/fleet/profile.cpp" line="+10"/>
        <source>&quot;%1&quot; is not %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas %2</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file ends too early; it was cut short</source>
        <translation>le fichier se termine trop tôt&#xa0;; il a été tronqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not JSON (%1)</source>
        <translation>ce n&apos;est pas du JSON (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a Verdaline configuration file</source>
        <translation>ce n&apos;est pas un fichier de configuration Verdaline</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it has no valid version number</source>
        <translation>il n&apos;a pas de numéro de version valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it was saved by a newer program (file version %1; this program reads version %2)</source>
        <translation>il a été enregistré par un programme plus récent (version du fichier %1&#xa0;; ce programme lit la version %2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;saved&quot; is not a date and time</source>
        <translation>«&#xa0;saved&#xa0;» n&apos;est pas une date et heure</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+5"/>
        <source>it is too large for a configuration file</source>
        <translation>il est trop volumineux pour un fichier de configuration</translation>
    </message>
</context>
<context>
    <name>ControllerWindow</name>
    <message>
        <location filename="../src/device/controllerwindow.h" line="+103"/>
        <source>Talking to the controller</source>
        <translation>Communication avec le contrôleur</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <location filename="../src/common/datafile.cpp" line="+56"/>
        <source>Cannot write the backup </source>
        <translation>Impossible d&apos;écrire la sauvegarde </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cannot make the file private: </source>
        <translation>Impossible de rendre le fichier privé&#xa0;: </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cannot make the backup private: </source>
        <translation>Impossible de rendre la sauvegarde privée&#xa0;: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot replace the backup </source>
        <translation>Impossible de remplacer la sauvegarde </translation>
    </message>
</context>
<context>
    <name>DirectRelayMessages</name>
    <message>
        <location filename="../src/testing/directrelaymessages.h" line="+13"/>
        <source>To update Verdaline relays: click the radio buttons to select the desired state and then click the Update button.  The indicators will reflect actual relay state when the update command has completed.  A green indicator signifies that the corresponding relay is ON (active/closed).</source>
        <translation>Pour mettre à jour les relais Verdaline&#xa0;: cliquez sur les boutons radio pour choisir l&apos;état voulu, puis sur le bouton Mettre à jour.  Les voyants indiqueront l&apos;état réel des relais une fois la commande de mise à jour terminée.  Un voyant vert signifie que le relais correspondant est activé (actif/fermé).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>WARNING: ACTIVATE MAX of 4 Relays on controllers with Serial number below 600.<byte value="xd"/>
Direct relay mode is intended for custom control applications.  See API for interface.</source>
        <translation>ATTENTION&#xa0;: ACTIVEZ AU PLUS 4 relais si le numéro de série est inférieur à 600.<byte value="xd"/>
Le mode relais direct sert aux applications de commande sur mesure.  Interface&#xa0;: voir l&apos;API.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The firmware in this controller does not support this function.</source>
        <translation>Le micrologiciel de ce contrôleur ne prend pas en charge cette fonction.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Switching relay %1</source>
        <translation>Commutation du relais %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switching the relays</source>
        <translation>Commutation des relais</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asking the relay status</source>
        <translation>Demande de l&apos;état des relais</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Relay %1 ON</source>
        <translation>Relais %1 activé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Relay %1 OFF</source>
        <translation>Relais %1 désactivé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Relay %1</source>
        <translation>Relais %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Busy with an irrigation cycle</source>
        <translation>Occupé par un cycle d&apos;arrosage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rain input: wet</source>
        <translation>Entrée pluie&#xa0;: humide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rain input: dry</source>
        <translation>Entrée pluie&#xa0;: sèche</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <location filename="../src/discovery/discovery.cpp" line="+15"/>
        <source>Invalid IP Address</source>
        <translation>Adresse IP non valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address Found</source>
        <translation>Adresse IP non valide trouvée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Response, No Device Name Found</source>
        <translation>Réponse non valide, aucun nom d&apos;appareil trouvé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Response, No Device Type Found</source>
        <translation>Réponse non valide, aucun type d&apos;appareil trouvé</translation>
    </message>
</context>
<context>
    <name>Drift</name>
    <message>
        <location filename="../src/fleet/drift.cpp" line="+112"/>
        <source>Same as backup</source>
        <translation>Identique à la sauvegarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changed since backup (1 value)</source>
        <translation>Modifié depuis la sauvegarde (1 valeur)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changed since backup (%1 values)</source>
        <translation>Modifié depuis la sauvegarde (%1 valeurs)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No backup</source>
        <translation>Aucune sauvegarde</translation>
    </message>
</context>
<context>
    <name>DriftCheck</name>
    <message>
        <location filename="../src/fleet/driftcheck.cpp" line="+34"/>
        <source>Cancelled before this controller was read.</source>
        <translation>Annulé avant la lecture de ce contrôleur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup cannot be read: %1.</source>
        <translation>La sauvegarde ne peut pas être lue&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>HttpFetch</name>
    <message>
        <location filename="../src/platform/httpoutcome.h" line="+40"/>
        <source>The request timed out</source>
        <translation>Le délai de la requête est dépassé</translation>
    </message>
    <message>
        <location filename="../src/platform/qthttpfetch.cpp" line="+150"/>
        <source>Another request is under way</source>
        <translation>Une autre requête est en cours</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid address: </source>
        <translation>Adresse non valide&#xa0;: </translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The reply is longer than %1 bytes</source>
        <translation>La réponse dépasse %1 octets</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The request was cancelled</source>
        <translation>La requête a été annulée</translation>
    </message>
</context>
<context>
    <name>InventoryRecorder</name>
    <message>
        <location filename="../src/inventory/inventoryrecorder.cpp" line="+41"/>
        <source>My Site</source>
        <translation>Mon site</translation>
    </message>
</context>
<context>
    <name>InventorySession</name>
    <message>
        <location filename="../src/inventory/inventorysession.cpp" line="+38"/>
        <source>Site: %1</source>
        <translation>Site&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>InventoryStatus</name>
    <message>
        <location line="+204"/>
        <source>Answering</source>
        <translation>Répond</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never seen</source>
        <translation>N&apos;a jamais répondu</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>Not seen since %1</source>
        <translation>Sans réponse depuis %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Not seen for 1 day</source>
        <translation>Sans réponse depuis 1 jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not seen for %1 days</source>
        <translation>Sans réponse depuis %1 jours</translation>
    </message>
</context>
<context>
    <name>InventoryStore</name>
    <message>
        <location filename="../src/inventory/inventorystore.cpp" line="+373"/>
        <source>The inventory %1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;inventaire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The inventory %1 is damaged or is not an inventory: %2</source>
        <translation>L&apos;inventaire %1 est endommagé ou n&apos;est pas un inventaire&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+76"/>
        <location line="+621"/>
        <location line="+246"/>
        <location line="+297"/>
        <source>The inventory %1 cannot be read: %2</source>
        <translation>Impossible de lire l&apos;inventaire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-1227"/>
        <source>The inventory %1 has no schema version.</source>
        <translation>L&apos;inventaire %1 n&apos;a pas de version de schéma.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The inventory %1 was written by a later version of Verdaline Admin (schema %2; this one reads up to %3).</source>
        <translation>L&apos;inventaire %1 a été écrit par une version plus récente de Verdaline Admin (schéma %2&#xa0;; celle-ci lit jusqu&apos;au %3).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The team inventory %1 cannot be used: the PostgreSQL driver of Qt (QPSQL) is not installed.</source>
        <translation>L&apos;inventaire de l&apos;équipe %1 ne peut pas être utilisé&#xa0;: le pilote PostgreSQL de Qt (QPSQL) n&apos;est pas installé.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The team inventory %1 cannot be reached: %2</source>
        <translation>L&apos;inventaire de l&apos;équipe %1 est injoignable&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+17"/>
        <location line="+9"/>
        <source>The inventory %1 cannot be brought up to date: %2</source>
        <translation>Impossible de mettre à jour l&apos;inventaire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+795"/>
        <location line="+202"/>
        <source>The inventory is not open.</source>
        <translation>L&apos;inventaire n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <location line="-967"/>
        <source>The inventory %1 is busy: another program is writing to it.</source>
        <translation>L&apos;inventaire %1 est occupé&#xa0;: un autre programme y écrit.</translation>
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
        <translation>Impossible d&apos;écrire dans l&apos;inventaire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-1414"/>
        <source>%1 cannot be set aside: %2 exists.</source>
        <translation>Impossible de mettre %1 de côté&#xa0;: %2 existe déjà.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be set aside as %2.</source>
        <translation>Impossible de mettre %1 de côté sous le nom %2.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The site cannot be renamed: %1</source>
        <translation>Impossible de renommer le site&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+28"/>
        <source>The site was changed or removed meanwhile; look again.</source>
        <translation>Le site a été modifié ou supprimé entre-temps&#xa0;; consultez-le à nouveau.</translation>
    </message>
    <message>
        <location line="+394"/>
        <source>No controller with the MAC address %1 is in the inventory.</source>
        <translation>Aucun contrôleur avec l&apos;adresse MAC %1 n&apos;est dans l&apos;inventaire.</translation>
    </message>
    <message>
        <location line="+95"/>
        <location line="+26"/>
        <location line="+23"/>
        <source>The controller was changed or forgotten meanwhile; look again.</source>
        <translation>Le contrôleur a été modifié ou oublié entre-temps&#xa0;; consultez-le à nouveau.</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>%1 of %2 known controllers of %3 answered</source>
        <translation>%1 des %2 contrôleurs connus de %3 ont répondu</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%1 not seen since %2</source>
        <translation>%1 sans réponse depuis %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 never seen</source>
        <translation>%1 n&apos;a jamais répondu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 more not seen</source>
        <translation>%1 autres sans réponse</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No known controller answered; %1 was used last.</source>
        <translation>Aucun contrôleur connu n&apos;a répondu&#xa0;; %1 a été utilisé en dernier.</translation>
    </message>
    <message>
        <location line="+470"/>
        <source>(no site of this name now)</source>
        <translation>(plus aucun site de ce nom)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The change %1 is of an unknown kind &quot;%2&quot;.</source>
        <translation>La modification %1 est d&apos;un type inconnu «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Changes are still waiting to be sent.</source>
        <translation>Des modifications attendent encore d&apos;être envoyées.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The team inventory %1 cannot be read: %2</source>
        <translation>L&apos;inventaire de l&apos;équipe %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>IrrigationCommands</name>
    <message>
        <location filename="../src/testing/irrigationcommands.cpp" line="+98"/>
        <source>An Unexpected Timeout Occurred.  Check controller. Error= </source>
        <translation>Un délai a été dépassé de façon inattendue.  Vérifiez le contrôleur. Erreur= </translation>
    </message>
    <message>
        <location filename="../src/testing/irrigationcommands.h" line="+68"/>
        <source>Verdaline Test</source>
        <translation>Test Verdaline</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Total Relay Minutes/Seconds Must Be Greater than Zero</source>
        <translation>Le total des minutes/secondes du relais doit être supérieur à zéro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Relay On-Time is limited to a Maximum of 30 Minutes in this Program.</source>
        <translation>Dans ce programme, la durée d&apos;activation d&apos;un relais est limitée à 30 minutes au maximum.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Asking the irrigation status</source>
        <translation>Demande de l&apos;état de l&apos;arrosage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stopping the irrigation</source>
        <translation>Arrêt de l&apos;arrosage</translation>
    </message>
</context>
<context>
    <name>LoginMessages</name>
    <message>
        <location filename="../src/device/loginmessages.h" line="+13"/>
        <source>No Response from Selected Device.  Check Device. Re-broadcast</source>
        <translation>Aucune réponse de l&apos;appareil sélectionné.  Vérifiez l&apos;appareil. Relancez la diffusion.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The default password is: </source>
        <translation>Le mot de passe par défaut est&#xa0;: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logging in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could Not Connect to the Selected Device. Error= </source>
        <translation>Impossible de se connecter à l&apos;appareil sélectionné. Erreur= </translation>
    </message>
</context>
<context>
    <name>PasswordMessages</name>
    <message>
        <location filename="../src/config/passwordmessages.h" line="+13"/>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Obrin Password Update</source>
        <translation>Mise à jour du mot de passe Obrin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password Must Contain at Least One Character.</source>
        <translation>Le mot de passe doit contenir au moins un caractère.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only alphanumeric characters are allowed. Please Re-enter.</source>
        <translation>Seuls les lettres et les chiffres sont autorisés. Veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password Fields Not Equal. Please Re-enter.</source>
        <translation>Les mots de passe ne correspondent pas. Veuillez les saisir à nouveau.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Changing the password</source>
        <translation>Changement du mot de passe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Device Password has been Changed.</source>
        <translation>Le mot de passe de l&apos;appareil a été changé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Device Password has been Changed, but it could not be Saved in the Settings File.</source>
        <translation>Le mot de passe de l&apos;appareil a été changé, mais il n&apos;a pas pu être enregistré dans le fichier de paramètres.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <location filename="../src/fleet/profile.cpp" line="-67"/>
        <source>&quot;deviceName&quot; cannot be part of a profile: each controller needs a name of its own</source>
        <translation>«&#xa0;deviceName&#xa0;» ne peut pas faire partie d&apos;un profil&#xa0;: chaque contrôleur a besoin d&apos;un nom propre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;staticAddress&quot; cannot be part of a profile: each controller needs an address of its own, and a wrong one takes it off the network</source>
        <translation>«&#xa0;staticAddress&#xa0;» ne peut pas faire partie d&apos;un profil&#xa0;: chaque contrôleur a besoin d&apos;une adresse propre, et une adresse erronée le retire du réseau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;httpPort&quot; cannot be part of a profile: a port the program does not expect takes the controller out of its reach</source>
        <translation>«&#xa0;httpPort&#xa0;» ne peut pas faire partie d&apos;un profil&#xa0;: un port que le programme n&apos;attend pas met le contrôleur hors de sa portée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;dhcp&quot; cannot be part of a profile: turning it on or off can take the controller off the network</source>
        <translation>«&#xa0;dhcp&#xa0;» ne peut pas faire partie d&apos;un profil&#xa0;: l&apos;activer ou le désactiver peut retirer le contrôleur du réseau</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file ends too early; it was cut short</source>
        <translation>le fichier se termine trop tôt&#xa0;; il a été tronqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not JSON (%1)</source>
        <translation>ce n&apos;est pas du JSON (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a Verdaline profile</source>
        <translation>ce n&apos;est pas un profil Verdaline</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it has no valid version number</source>
        <translation>il n&apos;a pas de numéro de version valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it was saved by a newer program (profile version %1; this program reads version %2)</source>
        <translation>il a été enregistré par un programme plus récent (version de profil %1&#xa0;; ce programme lit la version %2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a setting a profile can hold</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un paramètre qu&apos;un profil peut contenir</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>it holds no setting</source>
        <translation>il ne contient aucun paramètre</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The profile &quot;%1&quot; cannot be loaded: %2.</source>
        <translation>Le profil «&#xa0;%1&#xa0;» ne peut pas être chargé&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it is too large for a profile</source>
        <translation>il est trop grand pour un profil</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile &quot;%1&quot; could not be saved: %2.</source>
        <translation>Le profil «&#xa0;%1&#xa0;» n&apos;a pas pu être enregistré&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>RelayIndicator</name>
    <message>
        <location filename="../src/testing/uirelayindicator.cpp" line="+12"/>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
</context>
<context>
    <name>RemoteMessages</name>
    <message>
        <location filename="../src/remote/remotemessages.h" line="+13"/>
        <source>Remote Device List</source>
        <translation>Liste des appareils distants</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add or Edit Remote Device</source>
        <translation>Ajouter ou modifier un appareil distant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remote devices can be managed by entering the IP address and port number of the remote device. This function is provided mainly for testing router port configuration. <byte value="xd"/>
<byte value="xd"/>
A remote device is a device that exists on a different network than the Admin program and so cannot be automatically discovered by name. The remote device can be added below; entries are required in all fields.</source>
        <translation>Les appareils distants se gèrent en saisissant l&apos;adresse IP et le numéro de port de l&apos;appareil distant. Cette fonction sert surtout à tester la configuration des ports du routeur. <byte value="xd"/>
<byte value="xd"/>
Un appareil distant est un appareil qui se trouve sur un autre réseau que le programme Admin et qui ne peut donc pas être détecté automatiquement par son nom. L&apos;appareil distant peut être ajouté ci-dessous&#xa0;; tous les champs sont obligatoires.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please enter a value in each field.  IP address and Port must be numerical.</source>
        <translation>Veuillez saisir une valeur dans chaque champ.  L&apos;adresse IP et le port doivent être numériques.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select a device.</source>
        <translation>Veuillez sélectionner un appareil.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Records were saved.  Possible file error.</source>
        <translation>Aucun enregistrement n&apos;a été sauvegardé.  Erreur de fichier possible.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove device named: </source>
        <translation>Retirer l&apos;appareil nommé&#xa0;: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Remote Device</source>
        <translation>Ajouter un appareil distant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Remote Device</source>
        <translation>Modifier un appareil distant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote Device Admin</source>
        <translation>Administration des appareils distants</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <location filename="../src/fleet/restore.cpp" line="+174"/>
        <source>restored and verified</source>
        <translation>restauré et vérifié</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not reachable</source>
        <translation>injoignable</translation>
    </message>
</context>
<context>
    <name>ResultFields</name>
    <message>
        <location filename="../src/testing/resultfields.cpp" line="+51"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yes (WT)</source>
        <translation>Oui (WT)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yes (BZ)</source>
        <translation>Oui (BZ)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rain</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Short</source>
        <translation>Court-circuit</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <location filename="../src/service/servicemessages.h" line="+14"/>
        <source>Scheduling Host Connection</source>
        <translation>Connexion au serveur de programmation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scheduling Host Test</source>
        <translation>Test du serveur de programmation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please Update Device Before Testing Service Access</source>
        <translation>Veuillez mettre à jour l&apos;appareil avant de tester l&apos;accès au service</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Enter a Valid Scheduling Host Name before Testing Service Access</source>
        <translation>Veuillez saisir un nom de serveur de programmation valide avant de tester l&apos;accès au service</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No IP Address Found for Service Host.  Check DNS Server IP or Scheduling Host Name. </source>
        <translation>Aucune adresse IP trouvée pour le serveur de programmation.  Vérifiez l&apos;IP du serveur DNS ou le nom du serveur de programmation. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click this button to confirm access to your Service Host from this network.  (Requests resource: </source>
        <translation>Cliquez sur ce bouton pour confirmer l&apos;accès à votre serveur de programmation depuis ce réseau.  (Ressource demandée&#xa0;: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click this button to confirm that the Service Account Number and Device Name that you entered into the device is currently valid on the Service Host.  Please run Test 1, above, first.</source>
        <translation>Cliquez sur ce bouton pour confirmer que le numéro de compte du service et le nom de l&apos;appareil saisis dans l&apos;appareil sont actuellement valides sur le serveur de programmation.  Exécutez d&apos;abord le test 1 ci-dessus.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Testing the scheduling host</source>
        <translation>Test du serveur de programmation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checking the account</source>
        <translation>Vérification du compte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid Device Name. Can&apos;t Check.</source>
        <translation>Nom d&apos;appareil non valide. Vérification impossible.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Account Number. Can&apos;t Check.</source>
        <translation>Numéro de compte non valide. Vérification impossible.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not Tested</source>
        <translation>Non testé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Passed. OK</source>
        <translation>Réussi. OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Access</source>
        <translation>Pas d&apos;accès</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account/Device Confirmed</source>
        <translation>Compte/appareil confirmés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account/Device Not Found</source>
        <translation>Compte/appareil introuvables</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/settings/settingsfile.cpp" line="+75"/>
        <source>Cannot read </source>
        <translation>Impossible de lire </translation>
    </message>
</context>
<context>
    <name>SiteReport</name>
    <message>
        <location filename="../src/fleet/sitereport.cpp" line="-48"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address and port</source>
        <translation>Adresse et port</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MAC address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating mode</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scheduling host</source>
        <translation>Serveur de programmation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last seen</source>
        <translation>Dernière réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last backup</source>
        <translation>Dernière sauvegarde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Site report: %1</source>
        <translation>Rapport du site&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date: %1</source>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Controllers: %1 (answering: %2, not seen: %3)</source>
        <translation>Contrôleurs&#xa0;: %1 (répondent&#xa0;: %2, sans réponse&#xa0;: %3)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is no site &quot;%1&quot; in the inventory.</source>
        <translation>Il n&apos;y a pas de site «&#xa0;%1&#xa0;» dans l&apos;inventaire.</translation>
    </message>
    <message>
        <location filename="../src/fleet/sitereportpdf.cpp" line="+214"/>
        <source>Controllers</source>
        <translation>Contrôleurs</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No backup of this controller has been kept.</source>
        <translation>Aucune sauvegarde de ce contrôleur n&apos;a été conservée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Relay names</source>
        <translation>Noms des relais</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Relay %1</source>
        <translation>Relais %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The report %1 cannot be written: %2</source>
        <translation>Le rapport %1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the PDF could not be started</source>
        <translation>le PDF n&apos;a pas pu être commencé</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the PDF could not be finished</source>
        <translation>le PDF n&apos;a pas pu être terminé</translation>
    </message>
</context>
<context>
    <name>SystemTestMessages</name>
    <message>
        <location filename="../src/testing/systemtestmessages.h" line="+14"/>
        <source>SystemTest</source>
        <translation>Test du système</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This procedure will test for complete cycle operation.  Valves should be connected, water should be off (shut off manually at valve). Set Operating Mode to LOCAL.  This test is not normally required.</source>
        <translation>Cette procédure teste le fonctionnement de cycles complets.  Les vannes doivent être raccordées et l&apos;eau coupée (fermée à la main à la vanne). Réglez le mode de fonctionnement sur LOCAL.  Ce test n&apos;est normalement pas nécessaire.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Can&apos;t Proceed.  Please enter the number of zones to test (1 to 8)</source>
        <translation>Impossible de continuer.  Veuillez saisir le nombre de zones à tester (de 1 à 8)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t Proceed.  Please enter a cycle count (1 to 80)</source>
        <translation>Impossible de continuer.  Veuillez saisir un nombre de cycles (de 1 à 80)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Waiting...</source>
        <translation>Attente...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Starting irrigation cycle %1</source>
        <translation>Démarrage du cycle d&apos;arrosage %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not Started</source>
        <translation>Non démarré</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Controller is not Ready for a command</source>
        <translation>Le contrôleur n&apos;est pas prêt à recevoir une commande</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error sending status command. Stopped</source>
        <translation>Erreur à l&apos;envoi de la commande d&apos;état. Arrêté</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Test Complete</source>
        <translation>Test terminé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Test stopped by User. </source>
        <translation>Test arrêté par l&apos;utilisateur. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Currently Running cyle </source>
        <translation>Cycle en cours </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> out of </source>
        <translation> sur </translation>
    </message>
    <message>
        <location line="+8"/>
        <source> ... </source>
        <translation> ... </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Command sent:  </source>
        <translation>Commande envoyée&#xa0;:  </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>WARNING Irrigate Command Not Sent, Result:  </source>
        <translation>ATTENTION&#xa0;: commande d&apos;arrosage non envoyée, résultat&#xa0;:  </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error= </source>
        <translation>Erreur= </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Retrying..</source>
        <translation>Nouvel essai..</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Initial Status Command not accepted..</source>
        <translation>Commande d&apos;état initiale refusée..</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Status Command not accepted..</source>
        <translation>Commande d&apos;état refusée..</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cycle not yet finished, Operating Status: </source>
        <translation>Cycle pas encore terminé, état de fonctionnement&#xa0;: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Command Result: </source>
        <translation>Résultat de la commande&#xa0;: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>NC - WARNING - Possible reset detected</source>
        <translation>NC - ATTENTION - Redémarrage possible détecté</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error sending status commands.  Test was stopped </source>
        <translation>Erreur à l&apos;envoi des commandes d&apos;état.  Le test a été arrêté </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Test Complete.  ++ ALERT ++ Number of Resets encountered: </source>
        <translation>Test terminé.  ++ ALERTE ++ Nombre de redémarrages constatés&#xa0;: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Test Complete.  No Resets.  All cycles finished. </source>
        <translation>Test terminé.  Aucun redémarrage.  Tous les cycles sont terminés. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel Button Clicked. Test Stopped.</source>
        <translation>Clic sur Annuler. Test arrêté.</translation>
    </message>
</context>
<context>
    <name>TeamLink</name>
    <message>
        <location filename="../src/inventory/teamlink.cpp" line="+99"/>
        <source>Team inventory: offline since %1, %2 changes waiting</source>
        <translation>Inventaire de l&apos;équipe&#xa0;: hors ligne depuis %1, %2 modifications en attente</translation>
    </message>
</context>
<context>
    <name>TeamServer</name>
    <message>
        <location filename="../src/inventory/teamserver.cpp" line="+82"/>
        <source>A team server is named as postgresql://USER@HOST[:PORT]/DB, not &quot;%1&quot;.</source>
        <translation>Un serveur d&apos;équipe s&apos;écrit postgresql://USER@HOST[:PORT]/DB, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The team server&apos;s URL must not hold a password: it would be kept in the shell&apos;s history and in the settings. Put it in ~/.pgpass, or give it when asked.</source>
        <translation>L&apos;URL du serveur de l&apos;équipe ne doit pas contenir de mot de passe&#xa0;: il resterait dans l&apos;historique du shell et dans les paramètres. Mettez-le dans ~/.pgpass, ou saisissez-le quand il est demandé.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The team server&apos;s port must be a number from 1 to 65535, not &quot;%1&quot;.</source>
        <translation>Le port du serveur de l&apos;équipe doit être un nombre de 1 à 65535, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The team server&apos;s URL takes only sslmode after &quot;?&quot;, not &quot;%1&quot;.</source>
        <translation>L&apos;URL du serveur de l&apos;équipe n&apos;accepte que sslmode après «&#xa0;?&#xa0;», pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sslmode is one of %1, not &quot;%2&quot;.</source>
        <translation>sslmode est l&apos;un de %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TeamSync</name>
    <message>
        <location filename="../src/inventory/teamsync.cpp" line="+96"/>
        <source>the site</source>
        <translation>le site</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name</source>
        <translation>le nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the notes</source>
        <translation>les notes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Changes sent to the team inventory: %1</source>
        <translation>Modifications envoyées à l&apos;inventaire de l&apos;équipe&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (and %1 that were there already)</source>
        <translation> (et %1 qui y étaient déjà)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused, it was changed meanwhile: %1 of %2. Yours: &quot;%3&quot;; the team&apos;s: &quot;%4&quot;.
</source>
        <translation>Refusé, modifié entre-temps&#xa0;: %1 de %2. Le vôtre&#xa0;: «&#xa0;%3&#xa0;»&#xa0;; celui de l&apos;équipe&#xa0;: «&#xa0;%4&#xa0;».
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Changes still waiting: %1.
</source>
        <translation>Modifications encore en attente&#xa0;: %1.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fetched from the team inventory: controllers: %1, audit entries: %2.
</source>
        <translation>Récupéré de l&apos;inventaire de l&apos;équipe&#xa0;: contrôleurs&#xa0;: %1, entrées d&apos;audit&#xa0;: %2.
</translation>
    </message>
</context>
<context>
    <name>WaitPanel</name>
    <message>
        <location filename="../src/device/uiwaitfeedback.cpp" line="+27"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Waiting for %1</source>
        <translation>Attente&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stops waiting for %1</source>
        <translation>Arrête l&apos;attente&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>frmApplyProfile</name>
    <message>
        <location filename="../src/inventory/frmApplyProfile.ui" line="+20"/>
        <location filename="../src/inventory/frmApplyProfile.cpp" line="+74"/>
        <source>Apply Profile</source>
        <translation>Appliquer un profil</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Profile:</source>
        <translation>Profil&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Profile file</source>
        <translation>Fichier de profil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(none chosen)</source>
        <translation>(aucun choisi)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>C&amp;hoose…</source>
        <translation>&amp;Choisir…</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Stop at the first failure</source>
        <translation>&amp;Arrêter au premier échec</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Apply…</source>
        <translation>A&amp;ppliquer…</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/inventory/frmApplyProfile.cpp" line="+196"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmApplyProfile.cpp" line="-232"/>
        <source>Controller</source>
        <translation>Contrôleur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Live value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New value</source>
        <translation>Nouvelle valeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n controller(s) chosen.</source>
        <translation>
            <numerusform>%n contrôleur choisi.</numerusform>
            <numerusform>%n contrôleurs choisis.</numerusform>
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
        <translation>Profils (*.json)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Reading the controllers…</source>
        <translation>Lecture des contrôleurs…</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+3"/>
        <location line="+66"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>%1 to change, %2 with no change, %3 cannot be read.</source>
        <translation>%1 à modifier, %2 sans modification, %3 illisibles.</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>Apply the profile to %n controller(s): %1?</source>
        <translation>
            <numerusform>Appliquer le profil à %n contrôleur&#xa0;: %1&#xa0;?</numerusform>
            <numerusform>Appliquer le profil à %n contrôleurs&#xa0;: %1&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each one restarts to take the changes.</source>
        <translation>Chacun redémarre pour prendre les modifications.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>They take the changes without a restart.</source>
        <translation>Ils prennent les modifications sans redémarrer.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Changing %1 alone first…</source>
        <translation>Modification de %1 seul d&apos;abord…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Changing the other %1, 8 at a time…</source>
        <translation>Modification des %1 autres, 8 à la fois…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 of %2 applied and verified.</source>
        <translation>%1 sur %2 appliqués et vérifiés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The run stopped at a failure: nothing more was sent. %1 of %2 controllers were changed.</source>
        <translation>L&apos;exécution s&apos;est arrêtée sur un échec&#xa0;: plus rien n&apos;a été envoyé. %1 contrôleurs sur %2 ont été modifiés.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>frmAuditHistory</name>
    <message>
        <location filename="../src/inventory/frmAuditHistory.ui" line="+14"/>
        <source>History</source>
        <translation>Journal d&apos;audit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What was applied, rotated, checked and restored, &amp;oldest first:</source>
        <translation>Ce qui a été appliqué, renouvelé, vérifié et restauré, le plus &amp;ancien d&apos;abord&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Audit log</source>
        <translation>Journal d&apos;audit</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmAuditHistory.cpp" line="+33"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Workstation</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Action</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old</source>
        <translation>Ancien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Export History</source>
        <translation>Exporter le journal d&apos;audit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The history could not be written to %1.</source>
        <translation>Le journal d&apos;audit n&apos;a pas pu être écrit dans %1.</translation>
    </message>
</context>
<context>
    <name>frmBackupAll</name>
    <message>
        <location filename="../src/config/frmBackupAll.ui" line="+14"/>
        <source>Back Up All Controllers</source>
        <translation>Sauvegarder tous les contrôleurs</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saving into:</source>
        <translation>Enregistrement dans&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Controllers done</source>
        <translation>Contrôleurs traités</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Done:</source>
        <translation>Traités&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Done</source>
        <translation>Traités</translation>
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
        <translation>En échec&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed</source>
        <translation>En échec</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Total:</source>
        <translation>Total&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmBackupHistory</name>
    <message>
        <location filename="../src/inventory/frmBackupHistory.ui" line="+20"/>
        <source>Backup History</source>
        <translation>Historique des sauvegardes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Backups, newest first:</source>
        <translation>&amp;Sauvegardes, la plus récente d&apos;abord&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Save to File…</source>
        <translation>&amp;Enregistrer dans un fichier…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Load into Configuration</source>
        <translation>&amp;Charger dans la configuration</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Restore…</source>
        <translation>&amp;Restaurer…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmBackupHistory.cpp" line="+48"/>
        <source>Controller: %1</source>
        <translation>Contrôleur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Taken</source>
        <translation>Effectuée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last found unchanged</source>
        <translation>Dernière fois inchangée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Save Backup to File</source>
        <translation>Enregistrer la sauvegarde dans un fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration files (*.json)</source>
        <translation>Fichiers de configuration (*.json)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The backup could not be saved to %1: %2</source>
        <translation>La sauvegarde n&apos;a pas pu être enregistrée dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>frmChangePW</name>
    <message>
        <location filename="../src/config/frmChangePW.ui" line="+26"/>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter New Password:</source>
        <translation>Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Re-enter New Password:</source>
        <translation>Confirmation&#xa0;:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Maximum of 8 Alphanumeric Characters</source>
        <translation>8 lettres ou chiffres au maximum</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmDirectRelayTest</name>
    <message>
        <location filename="../src/testing/frmDirectRelayTest.ui" line="+8"/>
        <source>Direct Relay Test</source>
        <translation>Test direct des relais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A green dot signifies that the relay is ON (closed). </source>
        <translation>Un point vert signifie que le relais est activé (fermé). </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Relay Status</source>
        <translation>État actuel des relais</translation>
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
        <translation>État</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Relays</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>For use with custom control applications</source>
        <translation>Pour les applications de commande sur mesure</translation>
    </message>
</context>
<context>
    <name>frmDriftChanges</name>
    <message>
        <location filename="../src/inventory/frmDriftChanges.ui" line="+20"/>
        <source>Changes Since Backup</source>
        <translation>Modifications depuis la sauvegarde</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Changed values</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmDriftChanges.cpp" line="+22"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Live</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
</context>
<context>
    <name>frmFindByAddress</name>
    <message>
        <location filename="../src/discovery/frmFindByAddress.ui" line="+20"/>
        <location filename="../src/discovery/frmFindByAddress.cpp" line="+25"/>
        <source>Find by Address</source>
        <translation>Rechercher par adresse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Addresses, ranges or networks:</source>
        <translation>&amp;Adresses, plages ou réseaux&#xa0;:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>For example: 192.168.2.7, 192.168.2.10-20, 192.168.2.10-192.168.3.40 or 192.168.2.0/24. Each address is asked once, no more than 2,000 a second.</source>
        <translation>Par exemple&#xa0;: 192.168.2.7, 192.168.2.10-20, 192.168.2.10-192.168.3.40 ou 192.168.2.0/24. Chaque adresse est interrogée une fois, pas plus de 2&#xa0;000 par seconde.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Addresses asked</source>
        <translation>Adresses interrogées</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Controllers that answered:</source>
        <translation>&amp;Contrôleurs qui ont répondu&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Controllers that answered</source>
        <translation>Contrôleurs qui ont répondu</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add to Remote List</source>
        <translation>Ajouter à la liste distante</translation>
    </message>
    <message>
        <location filename="../src/discovery/frmFindByAddress.cpp" line="+4"/>
        <source>Asking %1 addresses...</source>
        <translation>Interrogation de %1 adresses...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All addresses asked; waiting for answers...</source>
        <translation>Toutes les adresses ont été interrogées&#xa0;; attente des réponses...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 addresses answered.</source>
        <translation>%1 adresses sur %2 ont répondu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stopped after %1 of %2 addresses; %3 answered.</source>
        <translation>Arrêté après %1 adresses sur %2&#xa0;; %3 ont répondu.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (in the remote list already)</source>
        <translation>%1 (déjà dans la liste distante)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UDP port %1 is in use by another program, so no controller&apos;s answer can be received. Close that program, then quit Verdaline Admin and start it again.</source>
        <translation>Le port UDP %1 est utilisé par un autre programme, aucune réponse de contrôleur ne peut donc être reçue. Fermez ce programme, puis quittez Verdaline Admin et relancez-le.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check the controllers to add to the remote list, or click Cancel.</source>
        <translation>Cochez les contrôleurs à ajouter à la liste distante, ou cliquez sur Annuler.</translation>
    </message>
</context>
<context>
    <name>frmInventory</name>
    <message>
        <location filename="../src/inventory/frmInventory.ui" line="+14"/>
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Status:</source>
        <translation>É&amp;tat&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Name, address, MAC, site or notes</source>
        <translation>Nom, adresse, MAC, site ou notes</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Controllers</source>
        <translation>Contrôleurs</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Chec&amp;k for Changes</source>
        <translation>&amp;Vérifier les modifications</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check &amp;All</source>
        <translation>Vérifier l&apos;&amp;ensemble</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show &amp;Differences…</source>
        <translation>&amp;Afficher les différences…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check progress</source>
        <translation>Progression de la vérification</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Check result</source>
        <translation>Résultat de la vérification</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Apply &amp;Profile…</source>
        <translation>A&amp;ppliquer un profil…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Make Prof&amp;ile…</source>
        <translation>Créer un profi&amp;l…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rota&amp;te Password…</source>
        <translation>Reno&amp;uveler le mot de passe…</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Configure</source>
        <translation>&amp;Configurer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Back Up</source>
        <translation>&amp;Sauvegarder</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;History…</source>
        <translation>&amp;Historique…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Edit &amp;Notes…</source>
        <translation>Modifier les &amp;notes…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Move to Site…</source>
        <translation>&amp;Déplacer vers un site…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>F&amp;orget…</source>
        <translation>&amp;Oublier…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Site &amp;Report…</source>
        <translation>&amp;Rapport du site…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Audit &amp;Log…</source>
        <translation>&amp;Journal d&apos;audit…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmInventory.cpp" line="+145"/>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>Type</translation>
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
        <translation>État</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last seen</source>
        <translation>Dernière réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last backup</source>
        <translation>Dernière sauvegarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>All controllers</source>
        <translation>Tous les contrôleurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answering</source>
        <translation>Répond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not answering</source>
        <translation>Ne répond pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never seen</source>
        <translation>N&apos;a jamais répondu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Check for Changes</source>
        <translation>Vérifier les modifications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Compare %1 with the backup of:</source>
        <translation>&amp;Comparer %1 avec la sauvegarde du&#xa0;:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Checking for changes…</source>
        <translation>Vérification des modifications…</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancelled. %1 of %2 checked: %3 changed, %4 could not be read.</source>
        <translation>Annulé. %1 sur %2 vérifiés&#xa0;: %3 modifiés, %4 n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 checked: %3 changed, %4 could not be read.</source>
        <translation>%1 sur %2 vérifiés&#xa0;: %3 modifiés, %4 n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Edit Notes</source>
        <translation>Modifier les notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Notes on %1:</source>
        <translation>&amp;Notes sur %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Move to Site</source>
        <translation>Déplacer vers un site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Site for %1 (an existing one or a new name):</source>
        <translation>S&amp;ite de %1 (un site existant ou un nouveau nom)&#xa0;:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Forget %1? Its notes, history and stored backups are removed from the inventory.</source>
        <translation>Oublier %1&#xa0;? Ses notes, son historique et ses sauvegardes enregistrées sont supprimés de l&apos;inventaire.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export Inventory</source>
        <translation>Exporter l&apos;inventaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV files (*.csv);;JSON files (*.json)</source>
        <translation>Fichiers CSV (*.csv);;Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The inventory could not be written to %1.</source>
        <translation>L&apos;inventaire n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>There is no site yet: a site is made when controllers are found.</source>
        <translation>Il n&apos;y a pas encore de site&#xa0;: un site est créé quand des contrôleurs sont trouvés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Site Report</source>
        <translation>Rapport du site</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 report</source>
        <translation>Rapport %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <location filename="../src/device/frmLogin.ui" line="+9"/>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please Enter the Device Password</source>
        <translation>Veuillez saisir le mot de passe de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>If the password has been lost or forgotten, perform a hardware reset to restore the default configuration and password</source>
        <translation>Si le mot de passe a été perdu ou oublié, effectuez une réinitialisation matérielle pour rétablir la configuration et le mot de passe par défaut</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmMakeProfile</name>
    <message>
        <location filename="../src/inventory/frmMakeProfile.ui" line="+20"/>
        <location filename="../src/inventory/frmMakeProfile.cpp" line="+164"/>
        <source>Make Profile</source>
        <translation>Créer un profil</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Where the values come from</source>
        <translation>Provenance des valeurs</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tick the settings the profile is to hold:</source>
        <translation>Cochez les paramètres que le profil doit contenir&#xa0;:</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmMakeProfile.cpp" line="-116"/>
        <source>Value of %1</source>
        <translation>Valeur de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The values %1 has now.</source>
        <translation>Les valeurs actuelles de %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be read (%2): the values of its backup of %3.</source>
        <translation>%1 est illisible (%2)&#xa0;: les valeurs de sa sauvegarde du %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be read (%2), and it has no backup.</source>
        <translation>%1 est illisible (%2) et n&apos;a pas de sauvegarde.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 profile</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profiles (*.json)</source>
        <translation>Profils (*.json)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>These values do not make a profile: %1.</source>
        <translation>Ces valeurs ne forment pas un profil&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>frmNameRelays</name>
    <message>
        <location filename="../src/testing/frmNameRelays.ui" line="+14"/>
        <source>Name Relays</source>
        <translation>Nommer les relais</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Enter Relay Names Below:</source>
        <translation>Saisissez les noms des relais&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R1:</source>
        <translation>R1&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R2:</source>
        <translation>R2&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R3:</source>
        <translation>R3&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R4:</source>
        <translation>R4&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R5:</source>
        <translation>R5&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R6:</source>
        <translation>R6&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R7:</source>
        <translation>R7&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>R8:</source>
        <translation>R8&#xa0;:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/testing/controllertestmessages.h" line="+90"/>
        <source>Relay 1 is located next to the network connector on the Verdaline enclosure.  Tip: Name the Relays after the area being irrigated.  If a relay is not being used, enter NC for the name.</source>
        <translation>Le relais 1 se trouve à côté du connecteur réseau du boîtier Verdaline.  Conseil&#xa0;: donnez à chaque relais le nom de la zone arrosée.  Si un relais n&apos;est pas utilisé, saisissez NC comme nom.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The comma character (,) is not Allowed within a Relay Name.  Please Remove Commas and try Again.</source>
        <translation>La virgule (,) n&apos;est pas autorisée dans un nom de relais.  Retirez les virgules et réessayez.</translation>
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
        <translation>Appareils trouvés&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devices Found</source>
        <translation>Appareils trouvés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle Test</source>
        <translation>Test de cycle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direct Relay Test</source>
        <translation>Test des relais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote</source>
        <translation>Distant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Remote</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local Port:</source>
        <translation>Port local&#xa0;:</translation>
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
        <translation>Port distant&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disco Cmd:</source>
        <translation>Cmd détection&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discover </source>
        <translation>Rechercher </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending Discovery Packets... Please Wait...</source>
        <translation>Envoi des paquets de détection... Veuillez patienter...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sites</source>
        <translation>Sites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discovering</source>
        <translation>Détection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verdaline Admin for Verdaline 8 irrigation controllers</source>
        <translation>Verdaline Admin pour les contrôleurs d&apos;arrosage Verdaline 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Test</source>
        <translation>Test du système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link via Browser</source>
        <translation>Lien par navigateur</translation>
    </message>
    <message>
        <location filename="../src/app/mainwindowmessages.h" line="+18"/>
        <source>Waiting for %1 to take the last requests…</source>
        <translation>Attente de la réception des dernières requêtes par %1…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Quit Now</source>
        <translation>&amp;Quitter maintenant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last requests</source>
        <translation>Dernières requêtes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Obrin Linker</source>
        <translation>Obrin Linker</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Obrin Device Discovery</source>
        <translation>Détection des appareils Obrin</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verdaline Admin is Already Running on your Computer</source>
        <translation>Verdaline Admin est déjà en cours d&apos;exécution sur votre ordinateur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please Select a Server from the List</source>
        <translation>Veuillez sélectionner un serveur dans la liste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please Select a Device from the List</source>
        <translation>Veuillez sélectionner un appareil dans la liste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use care in configuring a remote device.  Misconfiguration could cause loss of communication.</source>
        <translation>Configurez un appareil distant avec prudence.  Une erreur de configuration peut faire perdre la communication.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A Configuration Window is Open and Must be Closed before Proceeding.</source>
        <translation>Une fenêtre de configuration est ouverte et doit être fermée avant de continuer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Cycle Test Window is Already Open.</source>
        <translation>Une fenêtre de test de cycle est déjà ouverte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A System Test Window is Already Open.</source>
        <translation>Une fenêtre de test du système est déjà ouverte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A Direct Relay Test Window is Already Open.</source>
        <translation>Une fenêtre de test direct des relais est déjà ouverte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could Not Open Browser Link to Search Server</source>
        <translation>Impossible d&apos;ouvrir le lien du navigateur vers le serveur de recherche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Devices Found</source>
        <translation>Aucun appareil trouvé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a Device from the List then Click Configure or Test</source>
        <translation>Sélectionnez un appareil dans la liste, puis cliquez sur Configurer ou sur un test</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No Obrin Devices are Currently Responding.</source>
        <translation>Aucun appareil Obrin ne répond actuellement.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 Second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local Port Conflict Found. (Port: </source>
        <translation>Conflit de port local détecté. (Port&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click the Setup to enter a different Port.</source>
        <translation>Cliquez sur Configuration pour indiquer un autre port.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UDP port %1 on this computer is already in use by another program, often a second copy of Verdaline Admin started by another user, or another tool that talks to the controllers. Until it is free, controllers on this network are not discovered; the remote controllers in the list can still be used.

Close that program, then quit Verdaline Admin and start it again.</source>
        <translation>Le port UDP %1 de cet ordinateur est déjà utilisé par un autre programme, souvent une deuxième copie de Verdaline Admin lancée par un autre utilisateur, ou un autre outil qui communique avec les contrôleurs. Tant qu&apos;il n&apos;est pas libre, les contrôleurs de ce réseau ne sont pas détectés&#xa0;; les contrôleurs distants de la liste restent utilisables.

Fermez ce programme, puis quittez Verdaline Admin et relancez-le.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check that:
• this computer is on the same network as the controllers (controllers behind a router are added with Edit Remote);
• the firewall lets UDP port %1 in;
• the controllers are powered and connected to the network.

Then click Discover to look again.</source>
        <translation>Vérifiez que&#xa0;:
• cet ordinateur est sur le même réseau que les contrôleurs (les contrôleurs derrière un routeur s&apos;ajoutent avec le bouton Modifier du cadre Distant)&#xa0;;
• le pare-feu laisse entrer le port UDP %1&#xa0;;
• les contrôleurs sont sous tension et connectés au réseau.

Cliquez ensuite sur Rechercher pour chercher à nouveau.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Copy Address</source>
        <translation>Copier l&apos;adresse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export List…</source>
        <translation>Exporter la liste…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back Up All…</source>
        <translation>Tout sauvegarder…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Inventory…</source>
        <translation>Inventaire…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export List</source>
        <translation>Exporter la liste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verdaline controllers.csv</source>
        <translation>Contrôleurs Verdaline.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The list could not be saved to %1: %2</source>
        <translation>La liste n&apos;a pas pu être enregistrée dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New Site…</source>
        <translation>Nouveau site…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refresh Site</source>
        <translation>Actualiser le site</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Team Inventory…</source>
        <translation>Inventaire de l&apos;équipe…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Site…</source>
        <translation>Modifier le site…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refresh Site leaves out the probe ranges of %1 that cannot be read (Edit Site… mends them):
%2</source>
        <translation>«&#xa0;Actualiser le site&#xa0;» ignore les plages de sondage de %1 qui ne peuvent pas être lues («&#xa0;Modifier le site…&#xa0;» les corrige)&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking every controller of %1…</source>
        <translation>Interrogation de tous les contrôleurs de %1…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Language (from the next start)</source>
        <translation>Langue (au prochain démarrage)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verdaline Admin speaks the language chosen from its next start on.</source>
        <translation>Verdaline Admin utilisera la langue choisie à partir du prochain démarrage.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The language could not be kept: the settings file cannot be written.</source>
        <translation>La langue n&apos;a pas pu être conservée&#xa0;: le fichier de paramètres ne peut pas être écrit.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>  Rev. </source>
        <translation>  Rév. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Someone changed %1 of %2 in the team inventory before your change arrived, so yours was not stored there.

Yours:
%3

The team&apos;s:
%4</source>
        <translation>Quelqu&apos;un a modifié %1 de %2 dans l&apos;inventaire de l&apos;équipe avant l&apos;arrivée de votre modification&#xa0;; la vôtre n&apos;y a donc pas été enregistrée.

La vôtre&#xa0;:
%3

Celle de l&apos;équipe&#xa0;:
%4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The team inventory did not take the changes made here:
%1

They wait here and are sent again later.</source>
        <translation>L&apos;inventaire de l&apos;équipe n&apos;a pas accepté les modifications faites ici&#xa0;:
%1

Elles restent en attente ici et seront renvoyées plus tard.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Team inventory password</source>
        <translation>Mot de passe de l&apos;inventaire de l&apos;équipe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password for the team inventory %1:</source>
        <translation>Mot de passe de l&apos;inventaire de l&apos;équipe %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Verdaline Admin goes on without the inventory: discovery, configuration and tests work as before, but nothing is remembered.</source>
        <translation>Verdaline Admin continue sans l&apos;inventaire&#xa0;: la détection, la configuration et les tests fonctionnent comme avant, mais rien n&apos;est mémorisé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The inventory is not available in this run: it could not be opened at start-up.</source>
        <translation>L&apos;inventaire n&apos;est pas disponible pendant cette exécution&#xa0;: il n&apos;a pas pu être ouvert au démarrage.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set the damaged file aside under a dated name and start a new, empty inventory?</source>
        <translation>Mettre le fichier endommagé de côté sous un nom daté et commencer un nouvel inventaire vide&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The damaged inventory was set aside as %1.</source>
        <translation>L&apos;inventaire endommagé a été mis de côté sous le nom %1.</translation>
    </message>
</context>
<context>
    <name>frmRemoteDev</name>
    <message>
        <location filename="../src/remote/frmRemoteDev.ui" line="+26"/>
        <source>Remote Device List</source>
        <translation>Liste des appareils distants</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This is an Advanced Function</source>
        <translation>Ceci est une fonction avancée</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remote Devices</source>
        <translation>Appareils distants</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Find by Address…</source>
        <translation>Rechercher par adresse…</translation>
    </message>
</context>
<context>
    <name>frmRemoteDeviceDialog</name>
    <message>
        <location filename="../src/remote/frmRemoteDeviceDialog.ui" line="+26"/>
        <source>Add or Edit Remote Device</source>
        <translation>Ajouter ou modifier un appareil distant</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter Remote Device Parameters </source>
        <translation>Paramètres de l&apos;appareil distant </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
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
        <translation>Remote</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Remote IP Address</source>
        <translation>Adresse IP distante</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmRestore</name>
    <message>
        <location filename="../src/inventory/frmRestore.ui" line="+20"/>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Choose &amp;File…</source>
        <translation>Choisir un &amp;fichier…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Target &amp;address:</source>
        <translation>&amp;Adresse cible&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Rea&amp;d Controller</source>
        <translation>&amp;Lire le contrôleur</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pre&amp;view, field by field:</source>
        <translation>Aperçu, champ par &amp;champ&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/inventory/frmRestore.cpp" line="+266"/>
        <source>Static address</source>
        <translation>Adresse statique</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Keep the current address</source>
        <translation>&amp;Garder l&apos;adresse actuelle</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Take the backup&apos;s address</source>
        <translation>Prendre l&apos;adresse de la &amp;sauvegarde</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;What was sent:</source>
        <translation>Ce qui a été &amp;envoyé&#xa0;:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/inventory/frmRestore.cpp" line="-98"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmRestore.cpp" line="-109"/>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Live value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup value</source>
        <translation>Valeur de la sauvegarde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Backup: none chosen yet.</source>
        <translation>Sauvegarde&#xa0;: aucune choisie pour l&apos;instant.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup: %1 (MAC address %2), saved %3</source>
        <translation>Sauvegarde&#xa0;: %1 (adresse MAC %2), enregistrée le %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This backup cannot be restored: %1.</source>
        <translation>Cette sauvegarde ne peut pas être restaurée&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Restore from File</source>
        <translation>Restaurer depuis un fichier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Configuration files (*.json)</source>
        <translation>Fichiers de configuration (*.json)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose a backup file to restore.</source>
        <translation>Choisissez un fichier de sauvegarde à restaurer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read the controller to see what the restore changes.</source>
        <translation>Lisez le contrôleur pour voir ce que la restauration modifie.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Give the controller&apos;s address (four numbers with dots) and its port (1 to 65535).</source>
        <translation>Saisissez l&apos;adresse du contrôleur (quatre nombres séparés par des points) et son port (1 à 65535).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reading the controller at %1:%2…</source>
        <translation>Lecture du contrôleur à %1:%2…</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <location line="+112"/>
        <source>%1:%2: %3</source>
        <translation>%1:%2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>The backup&apos;s static address is %1; the controller&apos;s is %2.</source>
        <translation>L&apos;adresse statique de la sauvegarde est %1&#xa0;; celle du contrôleur est %2.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scheduling host</source>
        <translation>Serveur de programmation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating mode</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Netmask</source>
        <translation>Masque de réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DNS server</source>
        <translation>Adresse DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP port</source>
        <translation>Port HTTP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stack version</source>
        <translation>Version de la pile réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application version</source>
        <translation>Version de l&apos;application</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never written</source>
        <translation>Jamais écrit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kept: not taken from the backup</source>
        <translation>Gardé&#xa0;: non repris de la sauvegarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Will change</source>
        <translation>Sera modifié</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of the written fields change.</source>
        <translation>%1 des champs écrits changent.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore the backup of %1 onto %2 at %3?</source>
        <translation>Restaurer la sauvegarde de %1 sur %2 à %3&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the backup of %1 (MAC address %2) onto the replacement %3 (MAC address %4)?</source>
        <translation>Restaurer la sauvegarde de %1 (adresse MAC %2) sur le remplaçant %3 (adresse MAC %4)&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup comes from newer firmware (stack %1, application %2) than the controller&apos;s (stack %3, application %4). Restore anyway?</source>
        <translation>La sauvegarde provient d&apos;un micrologiciel plus récent (pile %1, application %2) que celui du contrôleur (pile %3, application %4). Restaurer quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restoring, restarting and reading back %1:%2…</source>
        <translation>Restauration, redémarrage et relecture de %1:%2…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>nothing was sent</source>
        <translation>rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sent: %1</source>
        <translation>envoyé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no answer to: %1</source>
        <translation>pas de réponse à&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>read back: %1 is &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>relu&#xa0;: %1 vaut «&#xa0;%2&#xa0;», pas «&#xa0;%3&#xa0;»</translation>
    </message>
</context>
<context>
    <name>frmRotatePassword</name>
    <message>
        <location filename="../src/inventory/frmRotatePassword.ui" line="+20"/>
        <source>Rotate Password</source>
        <translation>Renouveler le mot de passe</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;New password:</source>
        <translation>&amp;Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Repeat the new password:</source>
        <translation>&amp;Confirmation&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Maximum of 8 Alphanumeric Characters</source>
        <translation>8 caractères alphanumériques au maximum</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Stop at the first failure</source>
        <translation>&amp;Arrêter au premier échec</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Change…</source>
        <translation>C&amp;hanger…</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/inventory/frmRotatePassword.cpp" line="+161"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/inventory/frmRotatePassword.cpp" line="-131"/>
        <source>A new password for %n controller(s).</source>
        <translation>
            <numerusform>Un nouveau mot de passe pour %n contrôleur.</numerusform>
            <numerusform>Un nouveau mot de passe pour %n contrôleurs.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller</source>
        <translation>Contrôleur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Colonnes</translation>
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
            <numerusform>Changer le mot de passe de %n contrôleur&#xa0;: %1&#xa0;?</numerusform>
            <numerusform>Changer le mot de passe de %n contrôleurs&#xa0;: %1&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Changing %1 alone first…</source>
        <translation>Modification de %1 seul d&apos;abord…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Changing the other %1, 8 at a time…</source>
        <translation>Modification des %1 autres, 8 à la fois…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 of %2 controllers have the new password.</source>
        <translation>%1 contrôleurs sur %2 ont le nouveau mot de passe.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>frmServiceTest</name>
    <message>
        <location filename="../src/service/frmServiceTest.ui" line="+26"/>
        <source>Scheduling Host Connection</source>
        <translation>Connexion au serveur de programmation</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Service Host:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>sched.example.net</source>
        <translation>sched.example.net</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil&#xa0;:</translation>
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
        <translation>Numéro de compte&#xa0;:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Test 1.  Access  </source>
        <translation>Test 1.  Accès  </translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+69"/>
        <source>Test Description</source>
        <translation>Description du test</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Test Service Access</source>
        <translation>Tester l&apos;accès au service</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+69"/>
        <source>Not Tested</source>
        <translation>Non testé</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Test 2.  Account &amp;&amp; Name  </source>
        <translation>Test 2.  Compte &amp;&amp; nom  </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Test Account &amp;&amp; Name</source>
        <translation>Tester compte &amp;&amp; nom</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmSite</name>
    <message>
        <location filename="../src/inventory/frmSite.ui" line="+14"/>
        <location filename="../src/inventory/frmSite.cpp" line="+25"/>
        <source>Edit Site</source>
        <translation>Modifier le site</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Probe ranges (addresses, ranges or networks):</source>
        <translation>&amp;Plages de sondage (adresses, plages ou réseaux)&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>For example: 192.168.2.7, 192.168.2.10-20, 192.168.2.10-192.168.3.40 or 192.168.2.0/24. Refresh Site asks each address once.</source>
        <translation>Par exemple&#xa0;: 192.168.2.7, 192.168.2.10-20, 192.168.2.10-192.168.3.40 ou 192.168.2.0/24. «&#xa0;Actualiser le site&#xa0;» interroge chaque adresse une fois.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>N&amp;otes:</source>
        <translation>N&amp;otes&#xa0;:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmSite.cpp" line="-4"/>
        <source>New Site</source>
        <translation>Nouveau site</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Give the site a name.</source>
        <translation>Donnez un nom au site.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is a site named &quot;%1&quot; already.</source>
        <translation>Il existe déjà un site nommé «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The probe ranges cannot be saved. %1</source>
        <translation>Les plages de sondage ne peuvent pas être enregistrées. %1</translation>
    </message>
</context>
<context>
    <name>frmSystemTest</name>
    <message>
        <location filename="../src/testing/frmSystemTest.ui" line="+14"/>
        <source>SystemTest</source>
        <translation>Test du système</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>System Test</source>
        <translation>Test du système</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sends test cycles to the controller</source>
        <translation>Envoie des cycles de test au contrôleur</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Shut off water before testing.</source>
        <translation>Coupez l&apos;eau avant le test.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Controller Name:</source>
        <translation>Nom du contrôleur&#xa0;:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No Name</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number of Zones:</source>
        <translation>Nombre de zones&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Number of Test Cycles:</source>
        <translation>Nombre de cycles de test&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Zone Minimum Minutes:</source>
        <translation>Minutes minimum par zone&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Begin</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Test Status:</source>
        <translation>État du test&#xa0;:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not Started</source>
        <translation>Non démarré</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Test Log</source>
        <translation>Journal du test</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Waiting...</source>
        <translation>Attente...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>frmTeamInventory</name>
    <message>
        <location filename="../src/inventory/frmTeamInventory.ui" line="+14"/>
        <source>Team Inventory</source>
        <translation>Inventaire de l&apos;équipe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Team &amp;server:</source>
        <translation>&amp;Serveur de l&apos;équipe&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>postgresql://USER@HOST[:PORT]/DB</source>
        <translation>postgresql://USER@HOST[:PORT]/DB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A URL as postgresql://USER@HOST[:PORT]/DB. Leave it empty to keep the inventory on this workstation only. The password comes from ~/.pgpass, or Verdaline Admin asks for it; it is never stored. The team server is used from the next start of Verdaline Admin.</source>
        <translation>Une URL de la forme postgresql://USER@HOST[:PORT]/DB. Laissez-la vide pour garder l&apos;inventaire sur ce poste de travail seulement. Le mot de passe vient de ~/.pgpass, ou Verdaline Admin le demande&#xa0;; il n&apos;est jamais enregistré. Le serveur de l&apos;équipe est utilisé à partir du prochain démarrage de Verdaline Admin.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmTeamInventory.cpp" line="+44"/>
        <source>The settings in %1 cannot be written.</source>
        <translation>Les paramètres dans %1 ne peuvent pas être écrits.</translation>
    </message>
</context>
<context>
    <name>frmVD8Config</name>
    <message>
        <location filename="../src/config/frmVD8Config.ui" line="+14"/>
        <source>Verdaline Configuration</source>
        <translation>Configuration Verdaline</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>  Primary Configuration</source>
        <translation>  Configuration principale</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>mydevicename</source>
        <translation>mydevicename</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>(14 characters Max)</source>
        <translation>(14 caractères max.)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Operating Mode:</source>
        <translation>Mode de fonctionnement&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local  (No Remote Scheduling Service)</source>
        <translation>Local  (sans programmation distante)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Poll Mode  (Device Polls Scheduling Service)</source>
        <translation>Interrogation  (l&apos;appareil interroge le serveur)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Direct Mode  (Scheduling Server Initiates Event)</source>
        <translation>Direct  (le serveur déclenche l&apos;événement)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scheduling Host:</source>
        <translation>Serveur de programmation&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>sched.example.net</source>
        <translation>sched.example.net</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Account:</source>
        <translation>Compte&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>8888888888</source>
        <translation>8888888888</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Update Device </source>
        <translation>Mettre à jour l&apos;appareil </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Print Configuration</source>
        <translation>Imprimer la configuration</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Test Host Access</source>
        <translation>Tester l&apos;accès au serveur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save to File…</source>
        <translation>Enregistrer dans un fichier…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Load from File…</source>
        <translation>Charger depuis un fichier…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>  Secondary Configuration</source>
        <translation>  Configuration secondaire</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DHCP Status :</source>
        <translation>État DHCP&#xa0;:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>DHCP Status</source>
        <translation>État DHCP</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>( check indicates Active)</source>
        <translation>( coché = actif)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>HTTP Port:</source>
        <translation>Port HTTP&#xa0;:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>8888</source>
        <translation>8888</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>(Must be less than 16000)</source>
        <translation>(Doit être inférieur à 16000)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Following Fields are Relevent only when DHCP NOTactive)</source>
        <translation>Les champs suivants ne servent que si DHCP est INACTIF)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Static IP Address:</source>
        <translation>Adresse IP statique&#xa0;:</translation>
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
        <translation>Masque de réseau statique&#xa0;:</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Gateway Address:</source>
        <translation>Passerelle&#xa0;:</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>DNS Address:</source>
        <translation>Adresse DNS&#xa0;:</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>  Information</source>
        <translation>  Informations</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Current IP Address:</source>
        <translation>Adresse IP actuelle&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discovery Port:</source>
        <translation>Port de détection&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>0000</source>
        <translation>0000</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>MAC Address:</source>
        <translation>Adresse MAC&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>00:00:00:00:00:00</source>
        <translation>00:00:00:00:00:00</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stack Version:</source>
        <translation>Version de la pile&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <source>Rev. 0</source>
        <translation>Rév. 0</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Application Version:</source>
        <translation>Version de l&apos;application&#xa0;:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Updating...</source>
        <translation>Mise à jour...</translation>
    </message>
</context>
<context>
    <name>frmVD8TestSetup</name>
    <message>
        <location filename="../src/testing/frmVD8TestSetup.ui" line="+14"/>
        <source>VD8 Device Test</source>
        <translation>Test de l&apos;appareil VD8</translation>
    </message>
    <message>
        <location line="+29"/>
        <source> Device ID:</source>
        <translation> ID de l&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unit Name</source>
        <translation>Nom de l&apos;unité</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Relay Name</source>
        <translation>Nom du relais</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/testing/controllertestmessages.h" line="-85"/>
        <source>Minutes On</source>
        <translation>Minutes activé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Relay 1:</source>
        <translation>Relais 1&#xa0;:</translation>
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
        <translation>Relais 2&#xa0;:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 3:</source>
        <translation>Relais 3&#xa0;:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 4:</source>
        <translation>Relais 4&#xa0;:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 5:</source>
        <translation>Relais 5&#xa0;:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 6:</source>
        <translation>Relais 6&#xa0;:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 7:</source>
        <translation>Relais 7&#xa0;:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 8:</source>
        <translation>Relais 8&#xa0;:</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Controller Test</source>
        <translation>Test du contrôleur</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Get Status</source>
        <translation>Lire l&apos;état</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>(Irrigate)</source>
        <translation>(Arroser)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>(Stop Irrigate)</source>
        <translation>(Arrêter l&apos;arrosage)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Updating</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Last Issued Command:</source>
        <translation>Dernière commande&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/testing/controllertestmessages.h" line="+8"/>
        <source>None sent</source>
        <translation>Aucune envoyée</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Command Status:</source>
        <translation>État de la commande&#xa0;:</translation>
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
        <translation>Arrosage actif&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/testing/controllertestmessages.h" line="+4"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Irrigate Command Result:</source>
        <translation>Résultat de l&apos;arrosage&#xa0;:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Current Relay:</source>
        <translation>Relais actuel&#xa0;:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source> 10 Second Automatic Status Update:</source>
        <translation> Mise à jour de l&apos;état toutes les 10 s&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>  Elapsed Time:  Mins:                           Secs:</source>
        <translation>  Temps écoulé&#xa0;:  Min&#xa0;:                           Sec&#xa0;:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Name Relays</source>
        <translation>Nommer les relais</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Time Values</source>
        <translation>Enregistrer les durées</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>To Test Relays, Enter a value Greater than 0 in the Minutes/Seconds On column then click Start</source>
        <translation>Pour tester les relais, saisissez une valeur supérieure à 0 dans la colonne Minutes/Secondes activé, puis cliquez sur Démarrer</translation>
    </message>
    <message>
        <location filename="../src/testing/controllertestmessages.h" line="-8"/>
        <source>Seconds On</source>
        <translation>Secondes activé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Irrigate</source>
        <translation>Arroser</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Running...</source>
        <translation>En cours...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset by User</source>
        <translation>Réinitialisé par l&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Problem Occured.  Relay Names Not Saved</source>
        <translation>Un problème est survenu.  Les noms des relais n&apos;ont pas été enregistrés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time Values Have Been Saved</source>
        <translation>Les durées ont été enregistrées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Problem Occured.  Values Not Saved</source>
        <translation>Un problème est survenu.  Les valeurs n&apos;ont pas été enregistrées</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  Elapsed Time:  Mins:</source>
        <translation>  Temps écoulé&#xa0;:  Min&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Relay %1:</source>
        <translation>Relais %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Starting the irrigation</source>
        <translation>Démarrage de l&apos;arrosage</translation>
    </message>
</context>
</TS>
