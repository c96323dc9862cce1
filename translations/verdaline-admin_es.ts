<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Accessible</name>
    <message>
        <location filename="../src/platform/uiaccessible.cpp" line="+43"/>
        <source>%1, part %2 of 4</source>
        <translation>%1, parte %2 de 4</translation>
    </message>
</context>
<context>
    <name>AddressRanges</name>
    <message>
        <location filename="../src/discovery/addressranges.cpp" line="+37"/>
        <source>Cannot read &quot;%1&quot;: give an address such as 192.168.2.7, a range such as 192.168.2.10-20 or 192.168.2.10-192.168.3.40, or a network such as 192.168.2.0/24.</source>
        <translation>No se puede leer &quot;%1&quot;: indique una dirección como 192.168.2.7, un rango como 192.168.2.10-20 o 192.168.2.10-192.168.3.40, o una red como 192.168.2.0/24.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Cannot read &quot;%1&quot;: a network&apos;s prefix runs from /16 to /32.</source>
        <translation>No se puede leer &quot;%1&quot;: el prefijo de una red va de /16 a /32.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cannot read &quot;%1&quot;: the range ends before it starts.</source>
        <translation>No se puede leer &quot;%1&quot;: el rango termina antes de empezar.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Give one or more addresses, ranges or networks, for example 192.168.2.0/24.</source>
        <translation>Indique una o más direcciones, rangos o redes, por ejemplo 192.168.2.0/24.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot probe &quot;%1&quot;: that makes more than 65,536 addresses in all.</source>
        <translation>No se puede sondear &quot;%1&quot;: suma más de 65.536 direcciones en total.</translation>
    </message>
</context>
<context>
    <name>ApplyMessages</name>
    <message>
        <location filename="../src/fleet/applymessages.h" line="+17"/>
        <source>no change</source>
        <translation>sin cambios</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>applied and verified</source>
        <translation>aplicado y verificado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>failed</source>
        <translation>falló</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not reachable</source>
        <translation>no accesible</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not sent</source>
        <translation>no enviado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>saved password</source>
        <translation>contraseña guardada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>default password</source>
        <translation>contraseña predeterminada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>login accepted</source>
        <translation>inicio de sesión aceptado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>login refused</source>
        <translation>inicio de sesión rechazado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it did not answer</source>
        <translation>no respondió</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a request failed (error %1)</source>
        <translation>una solicitud falló (error %1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it did not answer after its restart</source>
        <translation>no respondió después de reiniciarse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the read-back&apos;s login was refused</source>
        <translation>se rechazó el inicio de sesión de la lectura de comprobación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it did not answer the read-back</source>
        <translation>no respondió a la lectura de comprobación</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its saved password is already the new one, but it refused a login with it</source>
        <translation>su contraseña guardada ya es la nueva, pero rechazó un inicio de sesión con ella</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 still reads &quot;%2&quot;</source>
        <translation>%1 sigue siendo &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the run stopped at an earlier failure</source>
        <translation>la ejecución se detuvo en un fallo anterior</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>nothing was sent</source>
        <translation>no se envió nada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>already sent: %1</source>
        <translation>ya enviado: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the password was changed, but the settings file could not be saved: %1</source>
        <translation>se cambió la contraseña, pero no se pudo guardar el archivo de ajustes: %1</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../cli/backupcommand.cpp" line="+60"/>
        <source>verdaline: the backups are not recorded in the inventory.
</source>
        <translation>verdaline: las copias de seguridad no se registran en el inventario.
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
        <translation>Hace una copia de seguridad de la configuración de cada controlador en FOLDER: los controladores se
listan como los lista &quot;verdaline list&quot; y cada uno se lee con la contraseña guardada para él en
Verdaline Admin o, si no la hay, con la contraseña predeterminada de los ajustes de Verdaline Admin.
Un archivo por controlador, &quot;&lt;nombre del dispositivo&gt; &lt;dirección&gt;.json&quot;, y summary.csv con el
resultado de cada uno. No se escribe ninguna contraseña ni se lee ninguna de la línea de comandos.

Estado de salida: 0 cuando se guardaron todos los controladores, 3 cuando alguno falló, 1 ante un
error de uso, 2 cuando el puerto UDP 8088 está ocupado o no se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Read at most N controllers at once (1 to 32, default 8).</source>
        <translation>Leer como máximo N controladores a la vez (de 1 a 32; 8 por omisión).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder the files are written into; it is created when needed.</source>
        <translation>La carpeta en la que se escriben los archivos; se crea si hace falta.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no FOLDER given.</source>
        <translation>no se indicó FOLDER.</translation>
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
        <translation>Aplica los ajustes del perfil PROFILE.json a muchos controladores. Cada controlador se lee primero
y se muestran los cambios, campo por campo; se omite el que ya coincide. Una vez respondida la
pregunta, primero se cambia un controlador solo; solo cuando ha tomado todos los valores (leídos de
nuevo tras reiniciarse) se cambian los demás, unos pocos a la vez, hasta el primer fallo. Las
contraseñas son las guardadas en Verdaline Admin o, si no, su contraseña predeterminada.

Estado de salida: 0 si cada cambio se aplicó y verificó (o con --dry-run), 3 si algún controlador
falló, no se pudo alcanzar o no se pudo leer, 1 ante un error de uso, un perfil que no se puede usar
o una pregunta que no se puede hacer (sin terminal y sin --yes), 5 si no se puede leer el inventario.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show what would change and end; nothing is changed.</source>
        <translation>Mostrar lo que cambiaría y terminar; no se cambia nada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../cli/rotatecommand.cpp" line="+63"/>
        <source>Ask no question: change the controllers.</source>
        <translation>No hacer ninguna pregunta: cambiar los controladores.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../cli/rotatecommand.cpp" line="+2"/>
        <source>Change at most N controllers at once after the first (1 to 32, default 8).</source>
        <translation>Cambiar como máximo N controladores a la vez tras el primero (1 a 32, predeterminado 8).</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/rotatecommand.cpp" line="+3"/>
        <source>Go on with the other controllers after one has failed (never after the first).</source>
        <translation>Seguir con los demás controladores después de que uno falle (nunca tras el primero).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile to apply.</source>
        <translation>El perfil que se aplica.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no PROFILE.json given.</source>
        <translation>no se indicó ningún PROFILE.json.</translation>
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
        <translation>argumento inesperado &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../cli/backupcommand.cpp" line="+5"/>
        <location filename="../cli/rotatecommand.cpp" line="+14"/>
        <source>--jobs takes a number from 1 to 32, not &quot;%1&quot;.</source>
        <translation>--jobs admite un número de 1 a 32, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>verdaline: no terminal to ask on: nothing was changed. Give --yes to change the controllers without a question, or --dry-run to see what would change.
</source>
        <translation>verdaline: no hay terminal en la que preguntar: no se cambió nada. Indique --yes para cambiar los controladores sin pregunta, o --dry-run para ver lo que cambiaría.
</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>verdaline: nothing to change.
</source>
        <translation>verdaline: no hay nada que cambiar.
</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Change %n controller(s): %1?</source>
        <translation>
            <numerusform>¿Cambiar %n controlador: %1?</numerusform>
            <numerusform>¿Cambiar %n controladores: %1?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each one restarts to take the changes.</source>
        <translation>Cada uno se reinicia para tomar los cambios.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>They take the changes without a restart.</source>
        <translation>Toman los cambios sin reiniciarse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../cli/rotatecommand.cpp" line="+55"/>
        <source>verdaline: nothing was changed.
</source>
        <translation>verdaline: no se cambió nada.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>verdaline: %1 applied and verified, %2 not.
</source>
        <translation>verdaline: %1 aplicados y verificados, %2 no.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply a profile&apos;s settings to many controllers, one first.</source>
        <translation>Aplicar los ajustes de un perfil a muchos controladores, primero a uno.</translation>
    </message>
    <message>
        <location filename="../cli/backupcommand.cpp" line="+48"/>
        <source>Back up the configuration of every controller listed into a folder.</source>
        <translation>Hacer una copia de seguridad de la configuración de cada controlador listado en una carpeta.</translation>
    </message>
    <message>
        <location filename="../cli/clicommand.cpp" line="+33"/>
        <source>Also send the request to each address of RANGES (unicast; for controllers behind a router): addresses, ranges such as 192.168.2.10-20 or 192.168.2.10-192.168.3.40, networks such as 192.168.2.0/24 (/16 to /32), separated by blanks or commas; at most 65,536 addresses in all. May be given more than once.</source>
        <translation>Enviar también la solicitud a cada dirección de RANGES (unicast; para controladores detrás de un router): direcciones, rangos como 192.168.2.10-20 o 192.168.2.10-192.168.3.40, redes como 192.168.2.0/24 (de /16 a /32), separados por espacios o comas; como máximo 65.536 direcciones en total. Puede indicarse más de una vez.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Send no broadcast: only the addresses given with --probe are asked.</source>
        <translation>No enviar difusión: solo se consultan las direcciones indicadas con --probe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Take answers for SECONDS (0.1 to 60, default 2) after the last request of a probe, or after the start.</source>
        <translation>Aceptar respuestas durante SECONDS (de 0.1 a 60; 2 por omisión) después de la última solicitud de un sondeo, o después del inicio.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Show this help and end.</source>
        <translation>Mostrar esta ayuda y terminar.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>--wait takes a number of seconds from 0.1 to 60, not &quot;%1&quot;.</source>
        <translation>--wait admite un número de segundos de 0.1 a 60, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>verdaline: UDP port %1 is taken, so no controller&apos;s answer can be received. A running Verdaline Admin window holds it: quit Verdaline Admin, then try again.
</source>
        <translation>verdaline: el puerto UDP %1 está ocupado, así que no se puede recibir la respuesta de ningún controlador. Lo ocupa una ventana de Verdaline Admin abierta: cierre Verdaline Admin y vuelva a intentarlo.
</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Password for the team inventory %1: </source>
        <translation>Contraseña del inventario del equipo %1: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>verdaline: the file is left as it is. The Verdaline Admin window offers to set it aside under a dated name and start a new inventory.
</source>
        <translation>verdaline: el archivo se deja como está. La ventana de Verdaline Admin ofrece apartarlo con un nombre fechado y empezar un inventario nuevo.
</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Record the controllers heard in the site NAME of the inventory (a controller that already belongs to another site stays there). Default: the site whose known controllers answered most, else the one used last.</source>
        <translation>Registrar los controladores oídos en el sitio NAME del inventario (un controlador que ya pertenece a otro sitio se queda en él). Por omisión: el sitio cuyos controladores conocidos respondieron más o, si no, el último usado.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+6"/>
        <source>verdaline: the controllers are not recorded in the inventory.
</source>
        <translation>verdaline: los controladores no se registran en el inventario.
</translation>
    </message>
    <message>
        <location filename="../cli/listcommand.cpp" line="-17"/>
        <source>Lists the controllers: the remote controllers of Verdaline Admin&apos;s remote device list first,
then every controller that answers the discovery request (UDP, port 8088 in, 8089 out),
in the order the answers arrive. Each is printed with its name, type, address, HTTP port
and how it was found: broadcast, probe or remote.</source>
        <translation>Lista los controladores: primero los controladores remotos de la lista de dispositivos remotos de
Verdaline Admin y después cada controlador que responde a la solicitud de detección (UDP, puerto
8088 de entrada, 8089 de salida), en el orden en que llegan las respuestas. De cada uno se muestra
el nombre, el tipo, la dirección, el puerto HTTP y cómo se encontró: broadcast, probe o remote.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print as text (aligned columns, the default), csv (RFC 4180, header name,type,address,port,found) or json (an array of objects with those keys).</source>
        <translation>Formato de salida: text (columnas alineadas, por omisión), csv (RFC 4180, cabecera name,type,address,port,found) o json (una matriz de objetos con esas claves).</translation>
    </message>
    <message>
        <location filename="../cli/inventorycommand.cpp" line="-20"/>
        <source>Prints the inventory: every controller Verdaline Admin and this command have heard from or
talked to, by site, with where and how it was last found, when it was first and last seen,
its versions, its last backup and its notes. Nothing is sent.

Exit status: 0 when it was printed, 1 on a usage error, 5 when the inventory cannot be read.</source>
        <translation>Muestra el inventario: cada controlador que Verdaline Admin y este comando han oído o con el que
han hablado, por sitio, con dónde y cómo se encontró por última vez, cuándo se vio por primera y
por última vez, sus versiones, su última copia de seguridad y sus notas. No se envía nada.

Estado de salida: 0 cuando se mostró, 1 ante un error de uso, 5 cuando no se puede leer el inventario.</translation>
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
        <translation>Comprueba si los controladores del inventario han cambiado desde su última copia de seguridad:
cada controlador con copia de seguridad se lee como lo lee la copia de seguridad, con la
contraseña guardada para él en Verdaline Admin o, si no hay, la contraseña predeterminada, 8 a la
vez, y se compara campo por campo con esa copia. Imprime un registro por campo cambiado; el
progreso va a stderr. Cada comprobación se escribe en el registro de auditoría del inventario.

Estado de salida: 0 si nada cambió, 4 si algo cambió, 3 si algún controlador no se pudo leer,
1 en un error de uso, 5 si no se puede leer el inventario.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../cli/inventorycommand.cpp" line="+7"/>
        <source>Only the controllers of the site NAME.</source>
        <translation>Solo los controladores del sitio NAME.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print as text (aligned columns, the default), csv (RFC 4180, header site,name,address,mac,field,backup,live) or json (an array of objects with those keys, null where a value is unknown).</source>
        <translation>Imprimir como text (columnas alineadas, el valor predeterminado), csv (RFC 4180, cabecera site,name,address,mac,field,backup,live) o json (una matriz de objetos con esas claves, null donde un valor es desconocido).</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>verdaline: the checks are not recorded in the audit log.
</source>
        <translation>verdaline: las comprobaciones no se registran en el registro de auditoría.
</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Check the inventory&apos;s controllers for changes since their last backup.</source>
        <translation>Comprobar si los controladores del inventario cambiaron desde su última copia de seguridad.</translation>
    </message>
    <message>
        <location filename="../cli/inventorycommand.cpp" line="+3"/>
        <source>Print as text (aligned columns, the default), csv (RFC 4180, header site,name,type,address,port,mac,found,firstSeen,lastSeen,stackVersion,applicationVersion,lastBackup,notes) or json (an array of objects with those keys, null where a value is unknown).</source>
        <translation>Formato de salida: text (columnas alineadas, por omisión), csv (RFC 4180, cabecera site,name,type,address,port,mac,found,firstSeen,lastSeen,stackVersion,applicationVersion,lastBackup,notes) o json (una matriz de objetos con esas claves, null donde se desconoce un valor).</translation>
    </message>
    <message>
        <location filename="../cli/auditcommand.cpp" line="-21"/>
        <source>Prints the audit log of the inventory, oldest first: every profile applied, password rotated,
check for changes and restore, one entry per controller and field, with when, who, from which
workstation, the old and the new value and the result. Passwords show as ********. Nothing
is sent.

Exit status: 0 when it was printed, 1 on a usage error, 5 when the inventory cannot be read.</source>
        <translation>Imprime el registro de auditoría del inventario, lo más antiguo primero: cada perfil aplicado,
contraseña renovada, comprobación de cambios y restauración, una entrada por controlador y campo,
con cuándo, quién, desde qué estación de trabajo, el valor anterior y el nuevo y el resultado.
Las contraseñas se muestran como ********. No se envía nada.

Estado de salida: 0 si se imprimió, 1 en un error de uso, 5 si no se puede leer el inventario.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only the entries of the site NAME.</source>
        <translation>Solo las entradas del sitio NAME.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print as text (aligned columns, the default), csv (RFC 4180, header time,user,workstation,site,name,mac,address,action,field,old,new,result) or json (an array of objects with those keys, null where a value is unknown).</source>
        <translation>Imprimir como text (columnas alineadas, el valor predeterminado), csv (RFC 4180, cabecera time,user,workstation,site,name,mac,address,action,field,old,new,result) o json (una matriz de objetos con esas claves, null donde un valor es desconocido).</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../cli/clicommand.cpp" line="-25"/>
        <location filename="../cli/driftcommand.cpp" line="-65"/>
        <source>--format takes text, csv or json, not &quot;%1&quot;.</source>
        <translation>--format admite text, csv o json, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../cli/driftcommand.cpp" line="+2"/>
        <location filename="../cli/fleettargets.cpp" line="+54"/>
        <location filename="../cli/inventorycommand.cpp" line="+17"/>
        <location filename="../cli/reportcommand.cpp" line="+2"/>
        <source>--site takes the name of a site.</source>
        <translation>--site admite el nombre de un sitio.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Print the audit log: what was applied, rotated, checked and restored, and by whom.</source>
        <translation>Imprimir el registro de auditoría: qué se aplicó, renovó, comprobó y restauró, y quién lo hizo.</translation>
    </message>
    <message>
        <location filename="../cli/inventorycommand.cpp" line="+27"/>
        <source>Print the controllers Verdaline Admin remembers, by site.</source>
        <translation>Mostrar los controladores que Verdaline Admin recuerda, por sitio.</translation>
    </message>
    <message>
        <location filename="../cli/listcommand.cpp" line="+35"/>
        <source>List the controllers that answer, and the remote controllers.</source>
        <translation>Listar los controladores que responden y los controladores remotos.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="+47"/>
        <source>Usage: verdaline COMMAND [options]
Verdaline Admin from a terminal: finds Verdaline 8 irrigation controllers on the local
network and at the addresses given, without a window.

Commands:
</source>
        <translation>Uso: verdaline COMANDO [opciones]
Verdaline Admin desde un terminal: busca controladores de riego Verdaline 8 en la red local
y en las direcciones indicadas, sin ventana.

Comandos:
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
Opciones:
  -h, --help     Mostrar esta ayuda y terminar.
  -v, --version  Mostrar la versión del programa y terminar.
  --lang CODE    Usar el idioma CODE: en, es, de o fr (si no, el de la configuración regional).
  --inventory postgresql://USER@HOST[:PORT]/DB
                 Llevar el inventario también en el servidor del equipo (si no, VERDALINE_INVENTORY,
                 si no, la configuración). La contraseña se toma de ~/.pgpass o se pide.

&quot;verdaline COMANDO --help&quot; muestra las opciones de un comando.
</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>verdaline: the team inventory refused a change made here, it was changed meanwhile: %1 of %2. Yours: &quot;%3&quot;; the team&apos;s: &quot;%4&quot;.
</source>
        <translation>verdaline: el inventario del equipo rechazó un cambio hecho aquí, alguien cambió mientras tanto %1 de %2. El suyo: &quot;%3&quot;; el del equipo: &quot;%4&quot;.
</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>verdaline: the team inventory cannot be reached (%1); shown is the inventory kept here, changes waiting: %2.
</source>
        <translation>verdaline: no se puede conectar con el inventario del equipo (%1); se muestra el inventario guardado aquí, cambios pendientes: %2.
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>verdaline: the team inventory: %1; shown is the inventory kept here.
</source>
        <translation>verdaline: inventario del equipo: %1; se muestra el inventario guardado aquí.
</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>verdaline: team inventory offline, changes waiting: %1 (%2)
</source>
        <translation>verdaline: inventario del equipo sin conexión, cambios pendientes: %1 (%2)
</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>unknown language &quot;%1&quot;: --lang takes one of %2.</source>
        <translation>idioma desconocido &quot;%1&quot;: --lang admite uno de %2.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>opción desconocida &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no command given.</source>
        <translation>no se indicó ningún comando.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>unknown command &quot;%1&quot;.</source>
        <translation>comando desconocido &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../cli/reportcommand.cpp" line="-22"/>
        <source>Writes the site report into FILE.pdf: the site&apos;s name, notes and counts, a table of its
controllers, and for each one its configuration as last backed up and its relay names.
Nothing is sent: a controller counts as answering only when heard during this run, so none
does here. No display is needed.

Exit status: 0 when it was written, 1 on a usage error or a site the inventory does not know,
2 when the file cannot be written, 5 when the inventory cannot be read.</source>
        <translation>Escribe el informe del sitio en FILE.pdf: el nombre, las notas y los recuentos del sitio, una tabla de
sus controladores y, para cada uno, su configuración de la última copia de seguridad y los nombres
de sus relés. No se envía nada: un controlador cuenta como que responde solo si se oyó durante esta
ejecución, así que aquí ninguno. No se necesita pantalla.

Estado de salida: 0 si se escribió, 1 ante un error de uso o un sitio que el inventario no conoce,
2 si no se puede escribir el archivo, 5 si no se puede leer el inventario.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The site NAME (else the site Verdaline Admin used last).</source>
        <translation>El sitio NAME (si no, el último que usó Verdaline Admin).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report&apos;s file.</source>
        <translation>El archivo del informe.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no file given for the report.</source>
        <translation>no se indicó ningún archivo para el informe.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>verdaline: the inventory holds no site yet.
</source>
        <translation>verdaline: el inventario aún no tiene ningún sitio.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>verdaline: no site was used yet: give --site NAME.
</source>
        <translation>verdaline: aún no se usó ningún sitio: indique --site NAME.
</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Write a site&apos;s report to hand over, as a PDF file.</source>
        <translation>Escribir el informe de un sitio para entregar, como archivo PDF.</translation>
    </message>
    <message>
        <location filename="../cli/fleettargets.cpp" line="-32"/>
        <source>The controllers of the inventory&apos;s site NAME.</source>
        <translation>Los controladores del sitio NAME del inventario.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller at address A, HTTP port PORT (default 80). May be given more than once.</source>
        <translation>El controlador en la dirección A, puerto HTTP PORT (predeterminado 80). Se puede indicar más de una vez.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>give either --site NAME or --address A[:PORT].</source>
        <translation>indique --site NAME o --address A[:PORT].</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--address takes an address such as 192.168.1.20, with :PORT when it is not 80, not &quot;%1&quot;.</source>
        <translation>--address admite una dirección como 192.168.1.20, con :PORT si no es 80, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>the inventory has no controller in the site &quot;%1&quot;.</source>
        <translation>el inventario no tiene ningún controlador en el sitio &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../cli/restorecommand.cpp" line="-40"/>
        <source>verdaline: the audit log could not be written.
</source>
        <translation>verdaline: no se pudo escribir el registro de auditoría.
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
        <translation>s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <location filename="../cli/restorecommand.cpp" line="-19"/>
        <source>%1 (not taken: %2 is kept)</source>
        <translation>%1 (no se toma: se mantiene %2)</translation>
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
        <translation>Restaura la configuración FILE (una copia de seguridad) en el controlador de ADDRESS: lee el
controlador, muestra cada campo con su valor actual y el de la copia (* donde difieren), pregunta,
envía los cambios que enviaría la actualización de la ventana de configuración, reinicia el
controlador y vuelve a leer cada campo. La dirección MAC nunca se escribe. La contraseña es la
guardada en Verdaline Admin para el controlador de la copia o, si no, la contraseña predeterminada.

Estado de salida: 0 si cada campo se restauró y se verificó (o con --dry-run, o si a la pregunta se
responde que no), 3 si la restauración falló o el controlador no estaba accesible, 1 ante un error
de uso, un rechazo o una pregunta que no se puede hacer (sin terminal y sin --yes; entonces no se
envió nada), 5 si no se puede leer el inventario.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The controller to restore onto, at ADDRESS (port 80 unless given).</source>
        <translation>El controlador en el que se restaura, en ADDRESS (puerto 80 si no se indica).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read the controller and print the preview; send nothing after the read.</source>
        <translation>Leer el controlador y mostrar la vista previa; no enviar nada después de la lectura.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not ask: restore.</source>
        <translation>No preguntar: restaurar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller replaces the backup&apos;s: restore although its MAC address differs.</source>
        <translation>El controlador sustituye al de la copia: restaurar aunque su dirección MAC sea otra.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep the controller&apos;s static address where it differs from the backup&apos;s.</source>
        <translation>Conservar la dirección estática del controlador cuando difiere de la de la copia.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the controller the backup&apos;s static address, and find it there after the restart.</source>
        <translation>Dar al controlador la dirección estática de la copia y encontrarlo allí tras reiniciar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup: a configuration file.</source>
        <translation>La copia de seguridad: un archivo de configuración.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no FILE given.</source>
        <translation>no se indicó FILE.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--to ADDRESS[:PORT] is required.</source>
        <translation>--to ADDRESS[:PORT] es obligatorio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>give --keep-address or --take-address, not both.</source>
        <translation>indique --keep-address o --take-address, no ambos.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--to takes ADDRESS[:PORT], not &quot;%1&quot;.</source>
        <translation>--to espera ADDRESS[:PORT], no &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no terminal to ask on: nothing was restored. Give --yes to restore without a question, or --dry-run to see the preview.</source>
        <translation>no hay terminal en la que preguntar: no se restauró nada. Indique --yes para restaurar sin pregunta, o --dry-run para ver la vista previa.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>verdaline: %1:%2 refused the password.
</source>
        <translation>verdaline: %1:%2 rechazó la contraseña.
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
        <translation>el controlador de %1 tiene la dirección MAC %2, el de la copia %3: indique --replacement para restaurar en un sustituto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the controller&apos;s static address is %1, the backup&apos;s is %2: give --keep-address or --take-address.</source>
        <translation>la dirección estática del controlador es %1, la de la copia %2: indique --keep-address o --take-address.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Restore the backup of %1 (MAC address %2) onto the replacement %3 (MAC address %4)?</source>
        <translation>¿Restaurar la copia de seguridad de %1 (dirección MAC %2) en el sustituto %3 (dirección MAC %4)?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore the backup of %1 onto %2 at %3?</source>
        <translation>¿Restaurar la copia de seguridad de %1 en %2 de %3?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup comes from newer firmware (stack %1, application %2) than the controller&apos;s (stack %3, application %4). Restore anyway?</source>
        <translation>La copia de seguridad procede de un firmware más reciente (pila %1, aplicación %2) que el del controlador (pila %3, aplicación %4). ¿Restaurar de todos modos?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>verdaline: nothing was restored.
</source>
        <translation>verdaline: no se restauró nada.
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>  nothing was sent
</source>
        <translation>  no se envió nada
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  sent: %1
</source>
        <translation>  enviado: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  no answer to: %1
</source>
        <translation>  sin respuesta a: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  read back: %1 is &quot;%2&quot;, not &quot;%3&quot;
</source>
        <translation>  leído de nuevo: %1 es &quot;%2&quot;, no &quot;%3&quot;
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Restore a backup onto its controller or onto a replacement.</source>
        <translation>Restaurar una copia de seguridad en su controlador o en un sustituto.</translation>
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
        <translation>Da una contraseña nueva a muchos controladores. Se lee dos veces desde la terminal, sin mostrarla,
o una vez desde la entrada estándar; nunca desde la línea de órdenes. Primero se cambia un
controlador solo; solo cuando acepta la contraseña nueva se cambian los demás, unos pocos a la vez,
hasta el primer fallo, salvo que se indique --keep-going. Cada contraseña nueva se guarda en el
archivo de ajustes de Verdaline Admin, como la guarda la ventana Cambiar la contraseña; no se
escribe en ningún otro sitio. Las contraseñas actuales son las guardadas en Verdaline Admin; si no,
su contraseña predeterminada. Con --dry-run no se pide ninguna contraseña ni se cambia nada: a cada
controlador se le envía un inicio de sesión con su contraseña actual y su cierre de sesión, y se
muestra el resultado.

Estado de salida: 0 si todos los controladores tienen la contraseña nueva (o con --dry-run), 3 si
alguno falló o no se pudo alcanzar, 1 ante un error de uso, una contraseña que no se puede usar o
una pregunta que no se puede hacer (sin terminal y sin --yes), 5 si no se puede leer el inventario.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ask for no password and change nothing: try a login with each controller&apos;s current password, show the result and end.</source>
        <translation>No pedir ninguna contraseña ni cambiar nada: intentar un inicio de sesión con la contraseña actual de cada controlador, mostrar el resultado y terminar.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unexpected argument; the password is never given on the command line, it is read from the terminal or standard input.</source>
        <translation>argumento inesperado; la contraseña nunca se indica en la línea de órdenes, se lee desde la terminal o la entrada estándar.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>verdaline: no terminal to ask on: nothing was changed. Give --yes to change the controllers without a question.
</source>
        <translation>verdaline: no hay terminal en la que preguntar: no se cambió nada. Indique --yes para cambiar los controladores sin pregunta.
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New password: </source>
        <translation>Contraseña nueva: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat the new password: </source>
        <translation>Repita la contraseña nueva: </translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Change the password of %n controller(s): %1?</source>
        <translation>
            <numerusform>¿Cambiar la contraseña de %n controlador: %1?</numerusform>
            <numerusform>¿Cambiar la contraseña de %n controladores: %1?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>verdaline: %1 of %2 controllers have the new password.
</source>
        <translation>verdaline: %1 de %2 controladores tienen la contraseña nueva.
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Give many controllers a new password, one first.</source>
        <translation>Dar una contraseña nueva a muchos controladores, primero a uno.</translation>
    </message>
    <message>
        <location filename="../cli/profilecommand.cpp" line="-60"/>
        <location line="+23"/>
        <source>it has no backup in the inventory</source>
        <translation>no tiene copia de seguridad en el inventario</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>its backup cannot be used: %1</source>
        <translation>su copia de seguridad no se puede usar: %1</translation>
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
        <translation>Escribe un perfil, para verdaline apply, con los ajustes FIELDS de un controlador: leídos del
controlador (el inicio de sesión y el cierre que envía la ventana de configuración) o, con
--from-backup, de su copia de seguridad más reciente en el inventario. Los campos son
schedulingHost, account, operatingMode, dns, gateway y netmask.

Estado de salida: 0 si se escribió el perfil, 3 si no se pudo leer el controlador (o no tiene copia
de seguridad), 1 ante un error de uso o un archivo que no se puede escribir, 5 si no se puede leer
el inventario.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The controller at address A, HTTP port PORT (default 80).</source>
        <translation>El controlador en la dirección A, puerto HTTP PORT (predeterminado 80).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The settings the profile holds, separated by commas.</source>
        <translation>Los ajustes que contiene el perfil, separados por comas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the values from the controller&apos;s newest backup; the controller is not asked.</source>
        <translation>Tomar los valores de la copia de seguridad más reciente del controlador; no se consulta el controlador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile file to write.</source>
        <translation>El archivo de perfil que se va a escribir.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no OUT.json given.</source>
        <translation>no se indicó OUT.json.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a profile is made from one controller: give --address A[:PORT] once.</source>
        <translation>un perfil se hace a partir de un solo controlador: indique --address A[:PORT] una vez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+13"/>
        <source>no --fields given.</source>
        <translation>no se indicó --fields.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>&quot;%1&quot; is not a setting a profile can hold (schedulingHost, account, operatingMode, dns, gateway, netmask).</source>
        <translation>&quot;%1&quot; no es un ajuste que pueda contener un perfil (schedulingHost, account, operatingMode, dns, gateway, netmask).</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>verdaline: %1: these values do not make a profile: %2.
</source>
        <translation>verdaline: %1: estos valores no forman un perfil: %2.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Write a profile of one controller&apos;s settings, for apply.</source>
        <translation>Escribir un perfil con los ajustes de un controlador, para apply.</translation>
    </message>
    <message>
        <location filename="../cli/synccommand.cpp" line="-15"/>
        <source>Sends what this workstation recorded to the team inventory now, in the order it was recorded,
and fetches the team&apos;s records into the inventory here. The team server is the one given with
--inventory before the command, else in VERDALINE_INVENTORY, else in the settings. The password
comes from ~/.pgpass, else it is asked for.

Exit status: 0 when it was done, 1 on a usage error, 5 when the inventory cannot be read, 6 when
the team server cannot be reached (the changes stay waiting).</source>
        <translation>Envía ahora lo que esta estación de trabajo registró al inventario del equipo, en el orden en que
se registró, y obtiene los registros del equipo en el inventario de aquí. El servidor del equipo es
el indicado con --inventory antes del comando; si no, el de VERDALINE_INVENTORY; si no, el de la
configuración. La contraseña se toma de ~/.pgpass; si no, se pide.

Estado de salida: 0 si se hizo, 1 ante un error de uso, 5 si no se puede leer el inventario, 6 si
no se puede conectar con el servidor del equipo (los cambios siguen pendientes).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>no team inventory is set: give --inventory postgresql://USER@HOST[:PORT]/DB before the command, or set VERDALINE_INVENTORY.</source>
        <translation>no hay ningún inventario del equipo: indique --inventory postgresql://USER@HOST[:PORT]/DB antes del comando, o defina VERDALINE_INVENTORY.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>verdaline: changes waiting for the team server: %1.
</source>
        <translation>verdaline: cambios pendientes para el servidor del equipo: %1.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Send what was recorded here to the team inventory and fetch the team&apos;s records.</source>
        <translation>Enviar lo registrado aquí al inventario del equipo y obtener los registros del equipo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/commandline.cpp" line="+16"/>
        <source>Finds Verdaline 8 irrigation controllers on the local network, reads and writes their
configuration and tests their relays. Started without options it opens its main
window and broadcasts a discovery request (UDP port 8088 in, 8089 out).</source>
        <translation>Busca controladores de riego Verdaline 8 en la red local, lee y escribe su configuración
y prueba sus relés. Iniciado sin opciones, abre su ventana principal y difunde una
solicitud de detección (puerto UDP 8088 de entrada, 8089 de salida).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show this help and end.</source>
        <translation>Mostrar esta ayuda y terminar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the program&apos;s version and end.</source>
        <translation>Mostrar la versión del programa y terminar.</translation>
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
        <translation>Contraseña no aceptada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An Unexpected Error Occurred while Updating. Error= </source>
        <translation>Se produjo un error inesperado durante la actualización. Error= </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This controller did not report a usable HTTP port. Discover again, or enter it with Edit Remote.</source>
        <translation>Este controlador no indicó un puerto HTTP utilizable. Vuelva a buscar o introdúzcalo con el botón Editar del recuadro Remoto.</translation>
    </message>
</context>
<context>
    <name>ConfigMessages</name>
    <message>
        <location filename="../src/config/configmessages.h" line="+13"/>
        <source>No Response from Selected Device.  Check Device IP Address. Re-broadcast</source>
        <translation>No hay respuesta del dispositivo seleccionado.  Compruebe la dirección IP del dispositivo. Vuelva a difundir.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password Not Accepted. Try again, or try Power-cycling the Device.</source>
        <translation>Contraseña no aceptada. Vuelva a intentarlo o apague y encienda el dispositivo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device Name contains Invalid Character(s).  Use only Alphanumeric and _ - .</source>
        <translation>El nombre del dispositivo contiene caracteres no válidos.  Use solo letras, cifras y _ - .</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HTTP Port not a Valid Port Number.</source>
        <translation>El puerto HTTP no es un número de puerto válido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An IP Address Field is Invalid.  Max field value is 255.</source>
        <translation>Un campo de la dirección IP no es válido.  El valor máximo de un campo es 255.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Network Mask Field is Invalid.  Max field value is 255.</source>
        <translation>Un campo de la máscara de red no es válido.  El valor máximo de un campo es 255.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Gateway Address Field is Invalid.  Max field value is 255.</source>
        <translation>Un campo de la puerta de enlace no es válido.  El valor máximo de un campo es 255.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A DNS Address Field is Invalid.  Max field value is 255.</source>
        <translation>Un campo de la dirección DNS no es válido.  El valor máximo de un campo es 255.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Update Complete.</source>
        <translation>Actualización completada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Update Complete.  Device Has Been Reset to Assume New Configuration.</source>
        <translation>Actualización completada.  El dispositivo se ha reiniciado para adoptar la nueva configuración.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The settings file </source>
        <translation>El archivo de ajustes </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> could not be saved: </source>
        <translation> no se pudo guardar: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The configuration file &quot;%1&quot; cannot be loaded: %2.</source>
        <translation>No se puede cargar el archivo de configuración &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The configuration file &quot;%1&quot; could not be saved: %2.</source>
        <translation>No se pudo guardar el archivo de configuración &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Configuration to File</source>
        <translation>Guardar la configuración en un archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load Configuration from File</source>
        <translation>Cargar la configuración desde un archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Configuration files (*.json);;All files (*)</source>
        <translation>Archivos de configuración (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The configuration was saved to &quot;%1&quot;.</source>
        <translation>La configuración se guardó en &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This file was saved from another controller (%1, %2). Load its values anyway?</source>
        <translation>Este archivo se guardó desde otro controlador (%1, %2). ¿Cargar sus valores de todos modos?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file holds the values shown already. Nothing was changed.</source>
        <translation>El archivo contiene los valores ya mostrados. No se cambió nada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 value from the file differs from the one shown and is underlined. Review it, then click Update Device to send it.</source>
        <translation>1 valor del archivo difiere del mostrado y está subrayado. Revíselo y haga clic en Actualizar dispositivo para enviarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 values from the file differ from those shown and are underlined. Review them, then click Update Device to send them.</source>
        <translation>%1 valores del archivo difieren de los mostrados y están subrayados. Revíselos y haga clic en Actualizar dispositivo para enviarlos.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loaded from file, not yet sent</source>
        <translation>Cargado desde archivo, aún no enviado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup was cancelled before this controller was read.</source>
        <translation>La copia de seguridad se canceló antes de leer este controlador.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it cannot be created</source>
        <translation>no se puede crear</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No backup can be written into the folder &quot;%1&quot;: %2.</source>
        <translation>No se puede escribir ninguna copia de seguridad en la carpeta &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The summary &quot;%1&quot; could not be saved: %2.</source>
        <translation>No se pudo guardar el resumen &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Back Up All Controllers to Folder</source>
        <translation>Copia de seguridad de todos los controladores en una carpeta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saving into: %1</source>
        <translation>Guardando en: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 saved, %2 failed</source>
        <translation>%1 guardados, %2 con error</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resetting...</source>
        <translation>Reiniciando...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Updating...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading the configuration</source>
        <translation>Leyendo la configuración</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Logging out</source>
        <translation>Cerrando la sesión</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sending the update</source>
        <translation>Enviando la actualización</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restarting the controller</source>
        <translation>Reiniciando el controlador</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for the controller to restart</source>
        <translation>Esperando a que el controlador se reinicie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  (Assigned by DHCP)</source>
        <translation>  (Asignada por DHCP)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>  (Static)</source>
        <translation>  (Estática)</translation>
    </message>
</context>
<context>
    <name>ConfigPrintout</name>
    <message>
        <location filename="../src/config/configprintout.cpp" line="+112"/>
        <source>(L) Local Mode</source>
        <translation>(L) Modo local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(P) Polling Mode</source>
        <translation>(P) Modo de consulta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(S) Service Initiated Direct Mode</source>
        <translation>(S) Modo directo iniciado por el servicio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not Active</source>
        <translation>No activo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Date:  </source>
        <translation>Fecha:  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time:  </source>
        <translation>Hora:  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device Name:  </source>
        <translation>Nombre del dispositivo:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Type:  </source>
        <translation>Tipo de dispositivo:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC Address:  </source>
        <translation>Dirección MAC:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scheduling Service URL/Address:  </source>
        <translation>URL/dirección del servicio de programación:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scheduling Service Account Number:  </source>
        <translation>Número de cuenta del servicio de programación:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating Mode:  </source>
        <translation>Modo de funcionamiento:  </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DHCP Status:  </source>
        <translation>Estado de DHCP:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current IP Address:  </source>
        <translation>Dirección IP actual:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default/Static IP Address:  </source>
        <translation>Dirección IP predeterminada/estática:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default/Static Net Mask:  </source>
        <translation>Máscara de red predeterminada/estática:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gateway Address:  </source>
        <translation>Puerta de enlace:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS Address:  </source>
        <translation>Dirección DNS:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP Port:  </source>
        <translation>Puerto HTTP:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/fleet/sitereport.cpp" line="+99"/>
        <source>Device Password:  </source>
        <translation>Contraseña del dispositivo:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network Stack Version:  </source>
        <translation>Versión de la pila de red:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application Version:  </source>
        <translation>Versión de la aplicación:  </translation>
    </message>
    <message>
        <location filename="../src/config/configprintout.h" line="+55"/>
        <source>Obrin Server Configuration</source>
        <translation>Configuración del servidor Obrin</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verdaline 8</source>
        <translation>Verdaline 8</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printer Problem Detected. Check to Ensure Printer is Ready.</source>
        <translation>Se detectó un problema con la impresora. Compruebe que la impresora esté lista.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 configuration</source>
        <translation>Configuración de %1</translation>
    </message>
</context>
<context>
    <name>ConfigurationFile</name>
    <message>
        <location filename="../src/config/configurationfile.cpp" line="+81"/>
        <location filename="../src/fleet/profile.cpp" line="+98"/>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a port number</source>
        <translation>un número de puerto</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/fleet/profile.cpp" line="+11"/>
        <source>an address such as 192.168.1.20</source>
        <translation>una dirección como 192.168.1.20</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../src/fleet/profile.cpp" line="+16"/>
        <source>&quot;local&quot;, &quot;poll&quot; or &quot;direct&quot;</source>
        <translation>&quot;local&quot;, &quot;poll&quot; o &quot;direct&quot;</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+107"/>
        <source>&quot;%1&quot; is missing</source>
        <translation>falta &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="-105"/>
        <location filename="../src/fleet/profile.cpp" line="+10"/>
        <source>&quot;%1&quot; is not %2</source>
        <translation>&quot;%1&quot; no es %2</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file ends too early; it was cut short</source>
        <translation>el archivo termina antes de tiempo; quedó cortado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not JSON (%1)</source>
        <translation>no es JSON (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a Verdaline configuration file</source>
        <translation>no es un archivo de configuración de Verdaline</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it has no valid version number</source>
        <translation>no tiene un número de versión válido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it was saved by a newer program (file version %1; this program reads version %2)</source>
        <translation>lo guardó un programa más reciente (versión del archivo %1; este programa lee la versión %2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;saved&quot; is not a date and time</source>
        <translation>&quot;saved&quot; no es una fecha y hora</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+5"/>
        <source>it is too large for a configuration file</source>
        <translation>es demasiado grande para un archivo de configuración</translation>
    </message>
</context>
<context>
    <name>ControllerWindow</name>
    <message>
        <location filename="../src/device/controllerwindow.h" line="+103"/>
        <source>Talking to the controller</source>
        <translation>Comunicando con el controlador</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <location filename="../src/common/datafile.cpp" line="+56"/>
        <source>Cannot write the backup </source>
        <translation>No se puede escribir la copia de seguridad </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cannot make the file private: </source>
        <translation>No se puede hacer privado el archivo: </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cannot make the backup private: </source>
        <translation>No se puede hacer privada la copia de seguridad: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot replace the backup </source>
        <translation>No se puede reemplazar la copia de seguridad </translation>
    </message>
</context>
<context>
    <name>DirectRelayMessages</name>
    <message>
        <location filename="../src/testing/directrelaymessages.h" line="+13"/>
        <source>To update Verdaline relays: click the radio buttons to select the desired state and then click the Update button.  The indicators will reflect actual relay state when the update command has completed.  A green indicator signifies that the corresponding relay is ON (active/closed).</source>
        <translation>Para actualizar los relés Verdaline: elija el estado deseado con los botones de opción y haga clic en Actualizar.  Los indicadores mostrarán el estado real de los relés al terminar la actualización.  Un indicador verde significa que el relé correspondiente está activado (activo/cerrado).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>WARNING: ACTIVATE MAX of 4 Relays on controllers with Serial number below 600.<byte value="xd"/>
Direct relay mode is intended for custom control applications.  See API for interface.</source>
        <translation>ADVERTENCIA: ACTIVE COMO MÁXIMO 4 relés si el número de serie es inferior a 600.<byte value="xd"/>
El modo de relé directo es para aplicaciones de control propias.  Consulte la interfaz en la API.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The firmware in this controller does not support this function.</source>
        <translation>El firmware de este controlador no admite esta función.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Switching relay %1</source>
        <translation>Conmutando el relé %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switching the relays</source>
        <translation>Conmutando los relés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asking the relay status</source>
        <translation>Consultando el estado de los relés</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Relay %1 ON</source>
        <translation>Relé %1 activado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Relay %1 OFF</source>
        <translation>Relé %1 desactivado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Relay %1</source>
        <translation>Relé %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Busy with an irrigation cycle</source>
        <translation>Ocupado con un ciclo de riego</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rain input: wet</source>
        <translation>Entrada de lluvia: húmeda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rain input: dry</source>
        <translation>Entrada de lluvia: seca</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <location filename="../src/discovery/discovery.cpp" line="+15"/>
        <source>Invalid IP Address</source>
        <translation>Dirección IP no válida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid IP Address Found</source>
        <translation>Se encontró una dirección IP no válida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Response, No Device Name Found</source>
        <translation>Respuesta no válida: no se encontró el nombre del dispositivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Response, No Device Type Found</source>
        <translation>Respuesta no válida: no se encontró el tipo de dispositivo</translation>
    </message>
</context>
<context>
    <name>Drift</name>
    <message>
        <location filename="../src/fleet/drift.cpp" line="+112"/>
        <source>Same as backup</source>
        <translation>Igual que la copia de seguridad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changed since backup (1 value)</source>
        <translation>Cambiado desde la copia de seguridad (1 valor)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changed since backup (%1 values)</source>
        <translation>Cambiado desde la copia de seguridad (%1 valores)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No backup</source>
        <translation>Sin copia de seguridad</translation>
    </message>
</context>
<context>
    <name>DriftCheck</name>
    <message>
        <location filename="../src/fleet/driftcheck.cpp" line="+34"/>
        <source>Cancelled before this controller was read.</source>
        <translation>Cancelado antes de leer este controlador.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup cannot be read: %1.</source>
        <translation>No se puede leer la copia de seguridad: %1.</translation>
    </message>
</context>
<context>
    <name>HttpFetch</name>
    <message>
        <location filename="../src/platform/httpoutcome.h" line="+40"/>
        <source>The request timed out</source>
        <translation>Se agotó el tiempo de espera de la solicitud</translation>
    </message>
    <message>
        <location filename="../src/platform/qthttpfetch.cpp" line="+150"/>
        <source>Another request is under way</source>
        <translation>Hay otra solicitud en curso</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid address: </source>
        <translation>Dirección no válida: </translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The reply is longer than %1 bytes</source>
        <translation>La respuesta supera los %1 bytes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The request was cancelled</source>
        <translation>La solicitud se canceló</translation>
    </message>
</context>
<context>
    <name>InventoryRecorder</name>
    <message>
        <location filename="../src/inventory/inventoryrecorder.cpp" line="+41"/>
        <source>My Site</source>
        <translation>Mi sitio</translation>
    </message>
</context>
<context>
    <name>InventorySession</name>
    <message>
        <location filename="../src/inventory/inventorysession.cpp" line="+38"/>
        <source>Site: %1</source>
        <translation>Sitio: %1</translation>
    </message>
</context>
<context>
    <name>InventoryStatus</name>
    <message>
        <location line="+204"/>
        <source>Answering</source>
        <translation>Responde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Never seen</source>
        <translation>Nunca respondió</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+6"/>
        <source>Not seen since %1</source>
        <translation>Sin respuesta desde %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Not seen for 1 day</source>
        <translation>Sin respuesta desde hace 1 día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not seen for %1 days</source>
        <translation>Sin respuesta desde hace %1 días</translation>
    </message>
</context>
<context>
    <name>InventoryStore</name>
    <message>
        <location filename="../src/inventory/inventorystore.cpp" line="+373"/>
        <source>The inventory %1 cannot be opened: %2</source>
        <translation>No se puede abrir el inventario %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The inventory %1 is damaged or is not an inventory: %2</source>
        <translation>El inventario %1 está dañado o no es un inventario: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+76"/>
        <location line="+621"/>
        <location line="+246"/>
        <location line="+297"/>
        <source>The inventory %1 cannot be read: %2</source>
        <translation>No se puede leer el inventario %1: %2</translation>
    </message>
    <message>
        <location line="-1227"/>
        <source>The inventory %1 has no schema version.</source>
        <translation>El inventario %1 no tiene versión de esquema.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The inventory %1 was written by a later version of Verdaline Admin (schema %2; this one reads up to %3).</source>
        <translation>El inventario %1 lo escribió una versión posterior de Verdaline Admin (esquema %2; esta lee hasta el %3).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The team inventory %1 cannot be used: the PostgreSQL driver of Qt (QPSQL) is not installed.</source>
        <translation>No se puede usar el inventario del equipo %1: el controlador PostgreSQL de Qt (QPSQL) no está instalado.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The team inventory %1 cannot be reached: %2</source>
        <translation>No se puede conectar con el inventario del equipo %1: %2</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+17"/>
        <location line="+9"/>
        <source>The inventory %1 cannot be brought up to date: %2</source>
        <translation>No se puede poner al día el inventario %1: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+795"/>
        <location line="+202"/>
        <source>The inventory is not open.</source>
        <translation>El inventario no está abierto.</translation>
    </message>
    <message>
        <location line="-967"/>
        <source>The inventory %1 is busy: another program is writing to it.</source>
        <translation>El inventario %1 está ocupado: otro programa está escribiendo en él.</translation>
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
        <translation>No se puede escribir en el inventario %1: %2</translation>
    </message>
    <message>
        <location line="-1414"/>
        <source>%1 cannot be set aside: %2 exists.</source>
        <translation>No se puede apartar %1: %2 ya existe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be set aside as %2.</source>
        <translation>No se puede apartar %1 como %2.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The site cannot be renamed: %1</source>
        <translation>No se puede cambiar el nombre del sitio: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+28"/>
        <source>The site was changed or removed meanwhile; look again.</source>
        <translation>Entretanto el sitio se modificó o se eliminó; vuelva a consultarlo.</translation>
    </message>
    <message>
        <location line="+394"/>
        <source>No controller with the MAC address %1 is in the inventory.</source>
        <translation>No hay ningún controlador con la dirección MAC %1 en el inventario.</translation>
    </message>
    <message>
        <location line="+95"/>
        <location line="+26"/>
        <location line="+23"/>
        <source>The controller was changed or forgotten meanwhile; look again.</source>
        <translation>Entretanto el controlador se modificó o se olvidó; vuelva a consultarlo.</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>%1 of %2 known controllers of %3 answered</source>
        <translation>respondieron %1 de los %2 controladores conocidos de %3</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%1 not seen since %2</source>
        <translation>%1 sin respuesta desde %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 never seen</source>
        <translation>%1 nunca respondió</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 more not seen</source>
        <translation>%1 más sin respuesta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No known controller answered; %1 was used last.</source>
        <translation>Ningún controlador conocido respondió; %1 fue el último usado.</translation>
    </message>
    <message>
        <location line="+470"/>
        <source>(no site of this name now)</source>
        <translation>(ya no hay ningún sitio con este nombre)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The change %1 is of an unknown kind &quot;%2&quot;.</source>
        <translation>El cambio %1 es de un tipo desconocido &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Changes are still waiting to be sent.</source>
        <translation>Todavía hay cambios pendientes de enviar.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The team inventory %1 cannot be read: %2</source>
        <translation>No se puede leer el inventario del equipo %1: %2</translation>
    </message>
</context>
<context>
    <name>IrrigationCommands</name>
    <message>
        <location filename="../src/testing/irrigationcommands.cpp" line="+98"/>
        <source>An Unexpected Timeout Occurred.  Check controller. Error= </source>
        <translation>Se agotó el tiempo de espera de forma inesperada.  Compruebe el controlador. Error= </translation>
    </message>
    <message>
        <location filename="../src/testing/irrigationcommands.h" line="+68"/>
        <source>Verdaline Test</source>
        <translation>Prueba Verdaline</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Total Relay Minutes/Seconds Must Be Greater than Zero</source>
        <translation>El total de minutos/segundos del relé debe ser mayor que cero</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Relay On-Time is limited to a Maximum of 30 Minutes in this Program.</source>
        <translation>En este programa el tiempo de activación de un relé está limitado a 30 minutos como máximo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Asking the irrigation status</source>
        <translation>Consultando el estado del riego</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stopping the irrigation</source>
        <translation>Deteniendo el riego</translation>
    </message>
</context>
<context>
    <name>LoginMessages</name>
    <message>
        <location filename="../src/device/loginmessages.h" line="+13"/>
        <source>No Response from Selected Device.  Check Device. Re-broadcast</source>
        <translation>No hay respuesta del dispositivo seleccionado.  Compruebe el dispositivo. Vuelva a difundir.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The default password is: </source>
        <translation>La contraseña predeterminada es: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logging in</source>
        <translation>Iniciando sesión</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could Not Connect to the Selected Device. Error= </source>
        <translation>No se pudo conectar con el dispositivo seleccionado. Error= </translation>
    </message>
</context>
<context>
    <name>PasswordMessages</name>
    <message>
        <location filename="../src/config/passwordmessages.h" line="+13"/>
        <source>Change Password</source>
        <translation>Cambiar la contraseña</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Obrin Password Update</source>
        <translation>Actualización de la contraseña Obrin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password Must Contain at Least One Character.</source>
        <translation>La contraseña debe contener al menos un carácter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only alphanumeric characters are allowed. Please Re-enter.</source>
        <translation>Solo se admiten letras y cifras. Vuelva a introducirla.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password Fields Not Equal. Please Re-enter.</source>
        <translation>Las contraseñas no coinciden. Vuelva a introducirlas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Changing the password</source>
        <translation>Cambiando la contraseña</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Device Password has been Changed.</source>
        <translation>Se ha cambiado la contraseña del dispositivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Device Password has been Changed, but it could not be Saved in the Settings File.</source>
        <translation>Se ha cambiado la contraseña del dispositivo, pero no se pudo guardar en el archivo de ajustes.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <location filename="../src/fleet/profile.cpp" line="-67"/>
        <source>&quot;deviceName&quot; cannot be part of a profile: each controller needs a name of its own</source>
        <translation>&quot;deviceName&quot; no puede formar parte de un perfil: cada controlador necesita un nombre propio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;staticAddress&quot; cannot be part of a profile: each controller needs an address of its own, and a wrong one takes it off the network</source>
        <translation>&quot;staticAddress&quot; no puede formar parte de un perfil: cada controlador necesita una dirección propia, y una incorrecta lo saca de la red</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;httpPort&quot; cannot be part of a profile: a port the program does not expect takes the controller out of its reach</source>
        <translation>&quot;httpPort&quot; no puede formar parte de un perfil: un puerto que el programa no espera deja el controlador fuera de su alcance</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;dhcp&quot; cannot be part of a profile: turning it on or off can take the controller off the network</source>
        <translation>&quot;dhcp&quot; no puede formar parte de un perfil: activarlo o desactivarlo puede sacar el controlador de la red</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file ends too early; it was cut short</source>
        <translation>el archivo termina antes de tiempo; está cortado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not JSON (%1)</source>
        <translation>no es JSON (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a Verdaline profile</source>
        <translation>no es un perfil de Verdaline</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it has no valid version number</source>
        <translation>no tiene un número de versión válido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it was saved by a newer program (profile version %1; this program reads version %2)</source>
        <translation>lo guardó un programa más reciente (versión de perfil %1; este programa lee la versión %2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a setting a profile can hold</source>
        <translation>&quot;%1&quot; no es un ajuste que pueda contener un perfil</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>it holds no setting</source>
        <translation>no contiene ningún ajuste</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The profile &quot;%1&quot; cannot be loaded: %2.</source>
        <translation>No se puede cargar el perfil &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it is too large for a profile</source>
        <translation>es demasiado grande para un perfil</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The profile &quot;%1&quot; could not be saved: %2.</source>
        <translation>No se pudo guardar el perfil &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>RelayIndicator</name>
    <message>
        <location filename="../src/testing/uirelayindicator.cpp" line="+12"/>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
</context>
<context>
    <name>RemoteMessages</name>
    <message>
        <location filename="../src/remote/remotemessages.h" line="+13"/>
        <source>Remote Device List</source>
        <translation>Lista de dispositivos remotos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add or Edit Remote Device</source>
        <translation>Añadir o editar un dispositivo remoto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remote devices can be managed by entering the IP address and port number of the remote device. This function is provided mainly for testing router port configuration. <byte value="xd"/>
<byte value="xd"/>
A remote device is a device that exists on a different network than the Admin program and so cannot be automatically discovered by name. The remote device can be added below; entries are required in all fields.</source>
        <translation>Los dispositivos remotos se gestionan introduciendo la dirección IP y el número de puerto del dispositivo remoto. Esta función sirve sobre todo para probar la configuración de puertos del router. <byte value="xd"/>
<byte value="xd"/>
Un dispositivo remoto es un dispositivo que está en una red distinta de la del programa Admin y que por eso no se puede detectar automáticamente por su nombre. El dispositivo remoto se puede añadir abajo; todos los campos son obligatorios.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please enter a value in each field.  IP address and Port must be numerical.</source>
        <translation>Introduzca un valor en cada campo.  La dirección IP y el puerto deben ser numéricos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select a device.</source>
        <translation>Seleccione un dispositivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Records were saved.  Possible file error.</source>
        <translation>No se guardó ningún registro.  Posible error de archivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove device named: </source>
        <translation>Quitar el dispositivo llamado: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Remote Device</source>
        <translation>Añadir dispositivo remoto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Remote Device</source>
        <translation>Editar dispositivo remoto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote Device Admin</source>
        <translation>Administración de dispositivos remotos</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <location filename="../src/fleet/restore.cpp" line="+174"/>
        <source>restored and verified</source>
        <translation>restaurado y verificado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>failed</source>
        <translation>falló</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not reachable</source>
        <translation>no accesible</translation>
    </message>
</context>
<context>
    <name>ResultFields</name>
    <message>
        <location filename="../src/testing/resultfields.cpp" line="+51"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yes (WT)</source>
        <translation>Sí (WT)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yes (BZ)</source>
        <translation>Sí (BZ)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rain</source>
        <translation>Lluvia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Short</source>
        <translation>Cortocircuito</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <location filename="../src/service/servicemessages.h" line="+14"/>
        <source>Scheduling Host Connection</source>
        <translation>Conexión con el servidor de programación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scheduling Host Test</source>
        <translation>Prueba del servidor de programación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please Update Device Before Testing Service Access</source>
        <translation>Actualice el dispositivo antes de probar el acceso al servicio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Enter a Valid Scheduling Host Name before Testing Service Access</source>
        <translation>Introduzca un nombre de servidor de programación válido antes de probar el acceso al servicio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No IP Address Found for Service Host.  Check DNS Server IP or Scheduling Host Name. </source>
        <translation>No se encontró ninguna dirección IP para el servidor de programación.  Compruebe la IP del servidor DNS o el nombre del servidor de programación. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click this button to confirm access to your Service Host from this network.  (Requests resource: </source>
        <translation>Haga clic en este botón para confirmar el acceso a su servidor de programación desde esta red.  (Solicita el recurso: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click this button to confirm that the Service Account Number and Device Name that you entered into the device is currently valid on the Service Host.  Please run Test 1, above, first.</source>
        <translation>Haga clic en este botón para confirmar que el número de cuenta del servicio y el nombre del dispositivo introducidos en él son válidos ahora en el servidor de programación.  Ejecute antes la prueba 1, más arriba.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Testing the scheduling host</source>
        <translation>Probando el servidor de programación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Checking the account</source>
        <translation>Comprobando la cuenta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid Device Name. Can&apos;t Check.</source>
        <translation>Nombre de dispositivo no válido. No se puede comprobar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid Account Number. Can&apos;t Check.</source>
        <translation>Número de cuenta no válido. No se puede comprobar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not Tested</source>
        <translation>Sin probar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please Wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Passed. OK</source>
        <translation>Superada. Correcto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Access</source>
        <translation>Sin acceso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account/Device Confirmed</source>
        <translation>Cuenta/dispositivo confirmados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account/Device Not Found</source>
        <translation>Cuenta/dispositivo no encontrados</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/settings/settingsfile.cpp" line="+75"/>
        <source>Cannot read </source>
        <translation>No se puede leer </translation>
    </message>
</context>
<context>
    <name>SiteReport</name>
    <message>
        <location filename="../src/fleet/sitereport.cpp" line="-48"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address and port</source>
        <translation>Dirección y puerto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MAC address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating mode</source>
        <translation>Modo de funcionamiento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scheduling host</source>
        <translation>Servidor de programación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last seen</source>
        <translation>Última respuesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last backup</source>
        <translation>Última copia de seguridad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Site report: %1</source>
        <translation>Informe del sitio: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Controllers: %1 (answering: %2, not seen: %3)</source>
        <translation>Controladores: %1 (responden: %2, sin respuesta: %3)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is no site &quot;%1&quot; in the inventory.</source>
        <translation>No hay ningún sitio &quot;%1&quot; en el inventario.</translation>
    </message>
    <message>
        <location filename="../src/fleet/sitereportpdf.cpp" line="+214"/>
        <source>Controllers</source>
        <translation>Controladores</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No backup of this controller has been kept.</source>
        <translation>No se ha guardado ninguna copia de seguridad de este controlador.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Relay names</source>
        <translation>Nombres de los relés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Relay %1</source>
        <translation>Relé %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The report %1 cannot be written: %2</source>
        <translation>No se puede escribir el informe %1: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the PDF could not be started</source>
        <translation>no se pudo iniciar el PDF</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the PDF could not be finished</source>
        <translation>no se pudo terminar el PDF</translation>
    </message>
</context>
<context>
    <name>SystemTestMessages</name>
    <message>
        <location filename="../src/testing/systemtestmessages.h" line="+14"/>
        <source>SystemTest</source>
        <translation>Prueba del sistema</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This procedure will test for complete cycle operation.  Valves should be connected, water should be off (shut off manually at valve). Set Operating Mode to LOCAL.  This test is not normally required.</source>
        <translation>Este procedimiento prueba el funcionamiento de ciclos completos.  Las válvulas deben estar conectadas y el agua cortada (cerrada a mano en la válvula). Ponga el modo de funcionamiento en LOCAL.  Normalmente esta prueba no es necesaria.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Can&apos;t Proceed.  Please enter the number of zones to test (1 to 8)</source>
        <translation>No se puede continuar.  Introduzca el número de zonas que probar (de 1 a 8)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t Proceed.  Please enter a cycle count (1 to 80)</source>
        <translation>No se puede continuar.  Introduzca un número de ciclos (de 1 a 80)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Waiting...</source>
        <translation>Esperando...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Starting irrigation cycle %1</source>
        <translation>Iniciando el ciclo de riego %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not Started</source>
        <translation>Sin iniciar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Controller is not Ready for a command</source>
        <translation>El controlador no está listo para recibir una orden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error sending status command. Stopped</source>
        <translation>Error al enviar la orden de estado. Detenida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Test Complete</source>
        <translation>Prueba completada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Test stopped by User. </source>
        <translation>Prueba detenida por el usuario. </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Currently Running cyle </source>
        <translation>Ejecutando el ciclo </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> out of </source>
        <translation> de </translation>
    </message>
    <message>
        <location line="+8"/>
        <source> ... </source>
        <translation> ... </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Command sent:  </source>
        <translation>Orden enviada:  </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>WARNING Irrigate Command Not Sent, Result:  </source>
        <translation>ADVERTENCIA: orden de riego no enviada, resultado:  </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error= </source>
        <translation>Error= </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Retrying..</source>
        <translation>Reintentando..</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Initial Status Command not accepted..</source>
        <translation>Orden de estado inicial no aceptada..</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Status Command not accepted..</source>
        <translation>Orden de estado no aceptada..</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cycle not yet finished, Operating Status: </source>
        <translation>El ciclo aún no ha terminado, estado de funcionamiento: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Command Result: </source>
        <translation>Resultado de la orden: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>NC - WARNING - Possible reset detected</source>
        <translation>NC - ADVERTENCIA - Posible reinicio detectado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error sending status commands.  Test was stopped </source>
        <translation>Error al enviar las órdenes de estado.  Se detuvo la prueba </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Test Complete.  ++ ALERT ++ Number of Resets encountered: </source>
        <translation>Prueba completada.  ++ ALERTA ++ Número de reinicios encontrados: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Test Complete.  No Resets.  All cycles finished. </source>
        <translation>Prueba completada.  Sin reinicios.  Todos los ciclos terminados. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel Button Clicked. Test Stopped.</source>
        <translation>Se hizo clic en Cancelar. Prueba detenida.</translation>
    </message>
</context>
<context>
    <name>TeamLink</name>
    <message>
        <location filename="../src/inventory/teamlink.cpp" line="+99"/>
        <source>Team inventory: offline since %1, %2 changes waiting</source>
        <translation>Inventario del equipo: sin conexión desde las %1, %2 cambios pendientes</translation>
    </message>
</context>
<context>
    <name>TeamServer</name>
    <message>
        <location filename="../src/inventory/teamserver.cpp" line="+82"/>
        <source>A team server is named as postgresql://USER@HOST[:PORT]/DB, not &quot;%1&quot;.</source>
        <translation>Un servidor del equipo se indica como postgresql://USER@HOST[:PORT]/DB, no como &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The team server&apos;s URL must not hold a password: it would be kept in the shell&apos;s history and in the settings. Put it in ~/.pgpass, or give it when asked.</source>
        <translation>La URL del servidor del equipo no debe contener una contraseña: quedaría en el historial de la shell y en la configuración. Póngala en ~/.pgpass, o introdúzcala cuando se le pida.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The team server&apos;s port must be a number from 1 to 65535, not &quot;%1&quot;.</source>
        <translation>El puerto del servidor del equipo debe ser un número de 1 a 65535, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The team server&apos;s URL takes only sslmode after &quot;?&quot;, not &quot;%1&quot;.</source>
        <translation>La URL del servidor del equipo solo admite sslmode después de &quot;?&quot;, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sslmode is one of %1, not &quot;%2&quot;.</source>
        <translation>sslmode es uno de %1, no &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TeamSync</name>
    <message>
        <location filename="../src/inventory/teamsync.cpp" line="+96"/>
        <source>the site</source>
        <translation>el sitio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name</source>
        <translation>el nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the notes</source>
        <translation>las notas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Changes sent to the team inventory: %1</source>
        <translation>Cambios enviados al inventario del equipo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (and %1 that were there already)</source>
        <translation> (y %1 que ya estaban allí)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused, it was changed meanwhile: %1 of %2. Yours: &quot;%3&quot;; the team&apos;s: &quot;%4&quot;.
</source>
        <translation>Rechazado, se cambió mientras tanto: %1 de %2. El suyo: &quot;%3&quot;; el del equipo: &quot;%4&quot;.
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Changes still waiting: %1.
</source>
        <translation>Cambios todavía pendientes: %1.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fetched from the team inventory: controllers: %1, audit entries: %2.
</source>
        <translation>Obtenido del inventario del equipo: controladores: %1, entradas de auditoría: %2.
</translation>
    </message>
</context>
<context>
    <name>WaitPanel</name>
    <message>
        <location filename="../src/device/uiwaitfeedback.cpp" line="+27"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Waiting for %1</source>
        <translation>Esperando: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stops waiting for %1</source>
        <translation>Deja de esperar: %1</translation>
    </message>
</context>
<context>
    <name>frmApplyProfile</name>
    <message>
        <location filename="../src/inventory/frmApplyProfile.ui" line="+20"/>
        <location filename="../src/inventory/frmApplyProfile.cpp" line="+74"/>
        <source>Apply Profile</source>
        <translation>Aplicar un perfil</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Profile file</source>
        <translation>Archivo de perfil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(none chosen)</source>
        <translation>(ninguno elegido)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>C&amp;hoose…</source>
        <translation>&amp;Elegir…</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Stop at the first failure</source>
        <translation>&amp;Detenerse en el primer fallo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Apply…</source>
        <translation>&amp;Aplicar…</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/inventory/frmApplyProfile.cpp" line="+196"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmApplyProfile.cpp" line="-232"/>
        <source>Controller</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Live value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New value</source>
        <translation>Valor nuevo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n controller(s) chosen.</source>
        <translation>
            <numerusform>%n controlador elegido.</numerusform>
            <numerusform>%n controladores elegidos.</numerusform>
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
        <translation>Perfiles (*.json)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Reading the controllers…</source>
        <translation>Leyendo los controladores…</translation>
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
        <translation>%1 por cambiar, %2 sin cambios, %3 no se pueden leer.</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>Apply the profile to %n controller(s): %1?</source>
        <translation>
            <numerusform>¿Aplicar el perfil a %n controlador: %1?</numerusform>
            <numerusform>¿Aplicar el perfil a %n controladores: %1?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each one restarts to take the changes.</source>
        <translation>Cada uno se reinicia para aplicar los cambios.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>They take the changes without a restart.</source>
        <translation>Aplican los cambios sin reiniciarse.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Changing %1 alone first…</source>
        <translation>Cambiando primero %1 solo…</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Changing the other %1, 8 at a time…</source>
        <translation>Cambiando los otros %1, de 8 en 8…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 of %2 applied and verified.</source>
        <translation>%1 de %2 aplicados y verificados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The run stopped at a failure: nothing more was sent. %1 of %2 controllers were changed.</source>
        <translation>La ejecución se detuvo ante un fallo: no se envió nada más. Se cambiaron %1 de %2 controladores.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>frmAuditHistory</name>
    <message>
        <location filename="../src/inventory/frmAuditHistory.ui" line="+14"/>
        <source>History</source>
        <translation>Registro de auditoría</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What was applied, rotated, checked and restored, &amp;oldest first:</source>
        <translation>Lo que se aplicó, renovó, comprobó y restauró, lo más &amp;antiguo primero:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Audit log</source>
        <translation>Registro de auditoría</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Export…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmAuditHistory.cpp" line="+33"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Workstation</source>
        <translation>Estación de trabajo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Site</source>
        <translation>Sitio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Export History</source>
        <translation>Exportar el registro de auditoría</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The history could not be written to %1.</source>
        <translation>No se pudo escribir el registro de auditoría en %1.</translation>
    </message>
</context>
<context>
    <name>frmBackupAll</name>
    <message>
        <location filename="../src/config/frmBackupAll.ui" line="+14"/>
        <source>Back Up All Controllers</source>
        <translation>Copia de seguridad de todos los controladores</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saving into:</source>
        <translation>Guardando en:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Controllers done</source>
        <translation>Controladores terminados</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Done:</source>
        <translation>Terminados:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Done</source>
        <translation>Terminados</translation>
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
        <translation>Con error:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed</source>
        <translation>Con error</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmBackupHistory</name>
    <message>
        <location filename="../src/inventory/frmBackupHistory.ui" line="+20"/>
        <source>Backup History</source>
        <translation>Historial de copias de seguridad</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Backups, newest first:</source>
        <translation>&amp;Copias de seguridad, la más reciente primero:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Save to File…</source>
        <translation>&amp;Guardar en archivo…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Load into Configuration</source>
        <translation>Ca&amp;rgar en la configuración</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Restore…</source>
        <translation>Res&amp;taurar…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmBackupHistory.cpp" line="+48"/>
        <source>Controller: %1</source>
        <translation>Controlador: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Taken</source>
        <translation>Realizada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last found unchanged</source>
        <translation>Última vez sin cambios</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Save Backup to File</source>
        <translation>Guardar la copia de seguridad en un archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration files (*.json)</source>
        <translation>Archivos de configuración (*.json)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The backup could not be saved to %1: %2</source>
        <translation>No se pudo guardar la copia de seguridad en %1: %2</translation>
    </message>
</context>
<context>
    <name>frmChangePW</name>
    <message>
        <location filename="../src/config/frmChangePW.ui" line="+26"/>
        <source>Change Password</source>
        <translation>Cambiar la contraseña</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter New Password:</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Re-enter New Password:</source>
        <translation>Repita la contraseña:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Maximum of 8 Alphanumeric Characters</source>
        <translation>Máximo 8 letras o cifras</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmDirectRelayTest</name>
    <message>
        <location filename="../src/testing/frmDirectRelayTest.ui" line="+8"/>
        <source>Direct Relay Test</source>
        <translation>Prueba directa de relés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A green dot signifies that the relay is ON (closed). </source>
        <translation>Un punto verde significa que el relé está activado (cerrado). </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Relay Status</source>
        <translation>Estado actual de los relés</translation>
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
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Relays</source>
        <translation>Actualizar</translation>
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
        <translation>Para usar con aplicaciones de control propias</translation>
    </message>
</context>
<context>
    <name>frmDriftChanges</name>
    <message>
        <location filename="../src/inventory/frmDriftChanges.ui" line="+20"/>
        <source>Changes Since Backup</source>
        <translation>Cambios desde la copia de seguridad</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Changed values</source>
        <translation>Valores cambiados</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmDriftChanges.cpp" line="+22"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Live</source>
        <translation>Actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
</context>
<context>
    <name>frmFindByAddress</name>
    <message>
        <location filename="../src/discovery/frmFindByAddress.ui" line="+20"/>
        <location filename="../src/discovery/frmFindByAddress.cpp" line="+25"/>
        <source>Find by Address</source>
        <translation>Buscar por dirección</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Addresses, ranges or networks:</source>
        <translation>&amp;Direcciones, rangos o redes:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>For example: 192.168.2.7, 192.168.2.10-20, 192.168.2.10-192.168.3.40 or 192.168.2.0/24. Each address is asked once, no more than 2,000 a second.</source>
        <translation>Por ejemplo: 192.168.2.7, 192.168.2.10-20, 192.168.2.10-192.168.3.40 o 192.168.2.0/24. Cada dirección se consulta una vez, a no más de 2000 por segundo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Addresses asked</source>
        <translation>Direcciones consultadas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Controllers that answered:</source>
        <translation>&amp;Controladores que respondieron:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Controllers that answered</source>
        <translation>Controladores que respondieron</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add to Remote List</source>
        <translation>Añadir a la lista remota</translation>
    </message>
    <message>
        <location filename="../src/discovery/frmFindByAddress.cpp" line="+4"/>
        <source>Asking %1 addresses...</source>
        <translation>Consultando %1 direcciones...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All addresses asked; waiting for answers...</source>
        <translation>Todas las direcciones consultadas; esperando respuestas...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 addresses answered.</source>
        <translation>Respondieron %1 de %2 direcciones.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stopped after %1 of %2 addresses; %3 answered.</source>
        <translation>Detenido tras %1 de %2 direcciones; respondieron %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (in the remote list already)</source>
        <translation>%1 (ya está en la lista remota)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UDP port %1 is in use by another program, so no controller&apos;s answer can be received. Close that program, then quit Verdaline Admin and start it again.</source>
        <translation>El puerto UDP %1 lo usa otro programa, así que no se puede recibir la respuesta de ningún controlador. Cierre ese programa, salga de Verdaline Admin y vuelva a iniciarlo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check the controllers to add to the remote list, or click Cancel.</source>
        <translation>Marque los controladores que añadir a la lista remota o haga clic en Cancelar.</translation>
    </message>
</context>
<context>
    <name>frmInventory</name>
    <message>
        <location filename="../src/inventory/frmInventory.ui" line="+14"/>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Status:</source>
        <translation>&amp;Estado:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Name, address, MAC, site or notes</source>
        <translation>Nombre, dirección, MAC, sitio o notas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Controllers</source>
        <translation>Controladores</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Chec&amp;k for Changes</source>
        <translation>Com&amp;probar cambios</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check &amp;All</source>
        <translation>Comprobar &amp;todos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show &amp;Differences…</source>
        <translation>Ver &amp;diferencias…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check progress</source>
        <translation>Progreso de la comprobación</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Check result</source>
        <translation>Resultado de la comprobación</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Apply &amp;Profile…</source>
        <translation>Aplicar un perfi&amp;l…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Make Prof&amp;ile…</source>
        <translation>C&amp;rear un perfil…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rota&amp;te Password…</source>
        <translation>Reno&amp;var la contraseña…</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Configure</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Back Up</source>
        <translation>Copia de se&amp;guridad</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;History…</source>
        <translation>&amp;Historial…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Edit &amp;Notes…</source>
        <translation>Editar &amp;notas…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Move to Site…</source>
        <translation>&amp;Mover a un sitio…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>F&amp;orget…</source>
        <translation>&amp;Olvidar…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Site &amp;Report…</source>
        <translation>&amp;Informe del sitio…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Audit &amp;Log…</source>
        <translation>Registro de a&amp;uditoría…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Export…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmInventory.cpp" line="+145"/>
        <source>Site</source>
        <translation>Sitio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last seen</source>
        <translation>Última respuesta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last backup</source>
        <translation>Última copia de seguridad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>All controllers</source>
        <translation>Todos los controladores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answering</source>
        <translation>Responde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not answering</source>
        <translation>No responde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never seen</source>
        <translation>Nunca respondió</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Check for Changes</source>
        <translation>Comprobar cambios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Compare %1 with the backup of:</source>
        <translation>&amp;Comparar %1 con la copia de seguridad de:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Checking for changes…</source>
        <translation>Comprobando cambios…</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancelled. %1 of %2 checked: %3 changed, %4 could not be read.</source>
        <translation>Cancelado. %1 de %2 comprobados: %3 cambiados, %4 no se pudieron leer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 checked: %3 changed, %4 could not be read.</source>
        <translation>%1 de %2 comprobados: %3 cambiados, %4 no se pudieron leer.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Edit Notes</source>
        <translation>Editar notas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Notes on %1:</source>
        <translation>&amp;Notas sobre %1:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Move to Site</source>
        <translation>Mover a un sitio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Site for %1 (an existing one or a new name):</source>
        <translation>&amp;Sitio de %1 (uno existente o un nombre nuevo):</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Forget %1? Its notes, history and stored backups are removed from the inventory.</source>
        <translation>¿Olvidar %1? Sus notas, su historial y sus copias de seguridad guardadas se eliminan del inventario.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export Inventory</source>
        <translation>Exportar el inventario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV files (*.csv);;JSON files (*.json)</source>
        <translation>Archivos CSV (*.csv);;Archivos JSON (*.json)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The inventory could not be written to %1.</source>
        <translation>No se pudo escribir el inventario en %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>There is no site yet: a site is made when controllers are found.</source>
        <translation>Aún no hay ningún sitio: se crea uno cuando se encuentran controladores.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Site Report</source>
        <translation>Informe del sitio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 report</source>
        <translation>Informe %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <location filename="../src/device/frmLogin.ui" line="+9"/>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please Enter the Device Password</source>
        <translation>Introduzca la contraseña del dispositivo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>If the password has been lost or forgotten, perform a hardware reset to restore the default configuration and password</source>
        <translation>Si la contraseña se ha perdido u olvidado, haga un restablecimiento por hardware para recuperar la configuración y la contraseña predeterminadas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmMakeProfile</name>
    <message>
        <location filename="../src/inventory/frmMakeProfile.ui" line="+20"/>
        <location filename="../src/inventory/frmMakeProfile.cpp" line="+164"/>
        <source>Make Profile</source>
        <translation>Crear un perfil</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Where the values come from</source>
        <translation>De dónde vienen los valores</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tick the settings the profile is to hold:</source>
        <translation>Marque los ajustes que debe contener el perfil:</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmMakeProfile.cpp" line="-116"/>
        <source>Value of %1</source>
        <translation>Valor de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The values %1 has now.</source>
        <translation>Los valores que tiene %1 ahora.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be read (%2): the values of its backup of %3.</source>
        <translation>No se puede leer %1 (%2): los valores de su copia de seguridad del %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be read (%2), and it has no backup.</source>
        <translation>No se puede leer %1 (%2) y no tiene copia de seguridad.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 profile</source>
        <translation>Perfil %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profiles (*.json)</source>
        <translation>Perfiles (*.json)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>These values do not make a profile: %1.</source>
        <translation>Estos valores no forman un perfil: %1.</translation>
    </message>
</context>
<context>
    <name>frmNameRelays</name>
    <message>
        <location filename="../src/testing/frmNameRelays.ui" line="+14"/>
        <source>Name Relays</source>
        <translation>Nombrar relés</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Enter Relay Names Below:</source>
        <translation>Introduzca los nombres de los relés:</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/testing/controllertestmessages.h" line="+90"/>
        <source>Relay 1 is located next to the network connector on the Verdaline enclosure.  Tip: Name the Relays after the area being irrigated.  If a relay is not being used, enter NC for the name.</source>
        <translation>El relé 1 está junto al conector de red de la caja Verdaline.  Consejo: dé a cada relé el nombre de la zona que riega.  Si un relé no se usa, escriba NC como nombre.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The comma character (,) is not Allowed within a Relay Name.  Please Remove Commas and try Again.</source>
        <translation>No se admite la coma (,) en el nombre de un relé.  Quite las comas y vuelva a intentarlo.</translation>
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
        <translation>Verdaline  Administración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devices Found:</source>
        <translation>Dispositivos encontrados:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devices Found</source>
        <translation>Dispositivos encontrados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle Test</source>
        <translation>Prueba de ciclo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direct Relay Test</source>
        <translation>Prueba de relés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Remote</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local Port:</source>
        <translation>Puerto local:</translation>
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
        <translation>Puerto remoto:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disco Cmd:</source>
        <translation>Orden detec.:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discover </source>
        <translation>Buscar </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sending Discovery Packets... Please Wait...</source>
        <translation>Enviando paquetes de detección... Espere...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sites</source>
        <translation>Sitios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discovering</source>
        <translation>Detectando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verdaline Admin for Verdaline 8 irrigation controllers</source>
        <translation>Verdaline Admin para controladores de riego Verdaline 8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Test</source>
        <translation>Prueba del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link via Browser</source>
        <translation>Enlace por navegador</translation>
    </message>
    <message>
        <location filename="../src/app/mainwindowmessages.h" line="+18"/>
        <source>Waiting for %1 to take the last requests…</source>
        <translation>Esperando a que %1 reciba las últimas solicitudes…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Quit Now</source>
        <translation>&amp;Salir ahora</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Last requests</source>
        <translation>Últimas solicitudes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Obrin Linker</source>
        <translation>Obrin Linker</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Obrin Device Discovery</source>
        <translation>Detección de dispositivos Obrin</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verdaline Admin is Already Running on your Computer</source>
        <translation>Verdaline Admin ya se está ejecutando en su equipo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please Select a Server from the List</source>
        <translation>Seleccione un servidor de la lista</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please Select a Device from the List</source>
        <translation>Seleccione un dispositivo de la lista</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use care in configuring a remote device.  Misconfiguration could cause loss of communication.</source>
        <translation>Tenga cuidado al configurar un dispositivo remoto.  Una configuración errónea podría hacer que se pierda la comunicación.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A Configuration Window is Open and Must be Closed before Proceeding.</source>
        <translation>Hay una ventana de configuración abierta y debe cerrarse antes de continuar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Cycle Test Window is Already Open.</source>
        <translation>Ya hay una ventana de prueba de ciclo abierta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A System Test Window is Already Open.</source>
        <translation>Ya hay una ventana de prueba del sistema abierta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A Direct Relay Test Window is Already Open.</source>
        <translation>Ya hay una ventana de prueba directa de relés abierta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could Not Open Browser Link to Search Server</source>
        <translation>No se pudo abrir el enlace del navegador al servidor de búsqueda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Devices Found</source>
        <translation>No se encontraron dispositivos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a Device from the List then Click Configure or Test</source>
        <translation>Seleccione un dispositivo de la lista y haga clic en Configurar o en una prueba</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No Obrin Devices are Currently Responding.</source>
        <translation>Ningún dispositivo Obrin responde en este momento.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 Second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Local Port Conflict Found. (Port: </source>
        <translation>Conflicto con el puerto local. (Puerto: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click the Setup to enter a different Port.</source>
        <translation>Haga clic en Configuración para indicar otro puerto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UDP port %1 on this computer is already in use by another program, often a second copy of Verdaline Admin started by another user, or another tool that talks to the controllers. Until it is free, controllers on this network are not discovered; the remote controllers in the list can still be used.

Close that program, then quit Verdaline Admin and start it again.</source>
        <translation>El puerto UDP %1 de este equipo ya lo usa otro programa, a menudo una segunda copia de Verdaline Admin iniciada por otro usuario u otra herramienta que se comunica con los controladores. Mientras no quede libre, no se detectan los controladores de esta red; los controladores remotos de la lista se pueden seguir usando.

Cierre ese programa, salga de Verdaline Admin y vuelva a iniciarlo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check that:
• this computer is on the same network as the controllers (controllers behind a router are added with Edit Remote);
• the firewall lets UDP port %1 in;
• the controllers are powered and connected to the network.

Then click Discover to look again.</source>
        <translation>Compruebe que:
• este equipo está en la misma red que los controladores (los controladores detrás de un router se añaden con el botón Editar del recuadro Remoto);
• el cortafuegos deja entrar el puerto UDP %1;
• los controladores están encendidos y conectados a la red.

Después haga clic en Buscar para volver a buscar.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Copy Address</source>
        <translation>Copiar la dirección</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export List…</source>
        <translation>Exportar la lista…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back Up All…</source>
        <translation>Copia de seguridad de todos…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Inventory…</source>
        <translation>Inventario…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export List</source>
        <translation>Exportar la lista</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verdaline controllers.csv</source>
        <translation>Controladores Verdaline.csv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The list could not be saved to %1: %2</source>
        <translation>No se pudo guardar la lista en %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New Site…</source>
        <translation>Nuevo sitio…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refresh Site</source>
        <translation>Actualizar el sitio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Team Inventory…</source>
        <translation>Inventario del equipo…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Site…</source>
        <translation>Editar el sitio…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refresh Site leaves out the probe ranges of %1 that cannot be read (Edit Site… mends them):
%2</source>
        <translation>&quot;Actualizar el sitio&quot; omite los rangos de sondeo de %1 que no se pueden leer (&quot;Editar el sitio…&quot; los corrige):
%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking every controller of %1…</source>
        <translation>Consultando todos los controladores de %1…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Language (from the next start)</source>
        <translation>Idioma (desde el próximo inicio)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Verdaline Admin speaks the language chosen from its next start on.</source>
        <translation>Verdaline Admin usará el idioma elegido a partir del próximo inicio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The language could not be kept: the settings file cannot be written.</source>
        <translation>No se pudo guardar el idioma: no se puede escribir el archivo de ajustes.</translation>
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
        <translation>Alguien cambió %1 de %2 en el inventario del equipo antes de que llegara su cambio, así que el suyo no se guardó allí.

El suyo:
%3

El del equipo:
%4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The team inventory did not take the changes made here:
%1

They wait here and are sent again later.</source>
        <translation>El inventario del equipo no aceptó los cambios hechos aquí:
%1

Quedan pendientes aquí y se vuelven a enviar más tarde.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Team inventory password</source>
        <translation>Contraseña del inventario del equipo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password for the team inventory %1:</source>
        <translation>Contraseña del inventario del equipo %1:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Verdaline Admin goes on without the inventory: discovery, configuration and tests work as before, but nothing is remembered.</source>
        <translation>Verdaline Admin sigue sin el inventario: la detección, la configuración y las pruebas funcionan como antes, pero no se recuerda nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The inventory is not available in this run: it could not be opened at start-up.</source>
        <translation>El inventario no está disponible en esta ejecución: no se pudo abrir al iniciar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set the damaged file aside under a dated name and start a new, empty inventory?</source>
        <translation>¿Apartar el archivo dañado con un nombre fechado y empezar un inventario nuevo y vacío?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The damaged inventory was set aside as %1.</source>
        <translation>El inventario dañado se apartó como %1.</translation>
    </message>
</context>
<context>
    <name>frmRemoteDev</name>
    <message>
        <location filename="../src/remote/frmRemoteDev.ui" line="+26"/>
        <source>Remote Device List</source>
        <translation>Lista de dispositivos remotos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This is an Advanced Function</source>
        <translation>Esta es una función avanzada</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remote Devices</source>
        <translation>Dispositivos remotos</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Done</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Find by Address…</source>
        <translation>Buscar por dirección…</translation>
    </message>
</context>
<context>
    <name>frmRemoteDeviceDialog</name>
    <message>
        <location filename="../src/remote/frmRemoteDeviceDialog.ui" line="+26"/>
        <source>Add or Edit Remote Device</source>
        <translation>Añadir o editar un dispositivo remoto</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter Remote Device Parameters </source>
        <translation>Introduzca los datos del dispositivo remoto </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Add Device</source>
        <translation>Añadir dispositivo</translation>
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
        <translation>Dirección IP remota</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmRestore</name>
    <message>
        <location filename="../src/inventory/frmRestore.ui" line="+20"/>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Choose &amp;File…</source>
        <translation>Elegir &amp;archivo…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Target &amp;address:</source>
        <translation>&amp;Dirección de destino:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Rea&amp;d Controller</source>
        <translation>&amp;Leer el controlador</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pre&amp;view, field by field:</source>
        <translation>&amp;Vista previa, campo por campo:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/inventory/frmRestore.cpp" line="+266"/>
        <source>Static address</source>
        <translation>Dirección estática</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Keep the current address</source>
        <translation>&amp;Mantener la dirección actual</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Take the backup&apos;s address</source>
        <translation>&amp;Tomar la dirección de la copia de seguridad</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;What was sent:</source>
        <translation>Lo &amp;enviado:</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/inventory/frmRestore.cpp" line="-98"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmRestore.cpp" line="-109"/>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Live value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Backup value</source>
        <translation>Valor de la copia de seguridad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Backup: none chosen yet.</source>
        <translation>Copia de seguridad: ninguna elegida todavía.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup: %1 (MAC address %2), saved %3</source>
        <translation>Copia de seguridad: %1 (dirección MAC %2), guardada el %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This backup cannot be restored: %1.</source>
        <translation>Esta copia de seguridad no se puede restaurar: %1.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Restore from File</source>
        <translation>Restaurar desde archivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Configuration files (*.json)</source>
        <translation>Archivos de configuración (*.json)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose a backup file to restore.</source>
        <translation>Elija un archivo de copia de seguridad para restaurar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read the controller to see what the restore changes.</source>
        <translation>Lea el controlador para ver qué cambia la restauración.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Give the controller&apos;s address (four numbers with dots) and its port (1 to 65535).</source>
        <translation>Introduzca la dirección del controlador (cuatro números con puntos) y su puerto (de 1 a 65535).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reading the controller at %1:%2…</source>
        <translation>Leyendo el controlador en %1:%2…</translation>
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
        <translation>La dirección estática de la copia de seguridad es %1; la del controlador es %2.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scheduling host</source>
        <translation>Servidor de programación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operating mode</source>
        <translation>Modo de funcionamiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Netmask</source>
        <translation>Máscara de red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DNS server</source>
        <translation>Dirección DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTTP port</source>
        <translation>Puerto HTTP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stack version</source>
        <translation>Versión de la pila de red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application version</source>
        <translation>Versión de la aplicación</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Never written</source>
        <translation>Nunca se escribe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kept: not taken from the backup</source>
        <translation>Se mantiene: no se toma de la copia de seguridad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Will change</source>
        <translation>Cambiará</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of the written fields change.</source>
        <translation>Cambian %1 de los campos escritos.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore the backup of %1 onto %2 at %3?</source>
        <translation>¿Restaurar la copia de seguridad de %1 en %2 de %3?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the backup of %1 (MAC address %2) onto the replacement %3 (MAC address %4)?</source>
        <translation>¿Restaurar la copia de seguridad de %1 (dirección MAC %2) en el sustituto %3 (dirección MAC %4)?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The backup comes from newer firmware (stack %1, application %2) than the controller&apos;s (stack %3, application %4). Restore anyway?</source>
        <translation>La copia de seguridad procede de un firmware más reciente (pila %1, aplicación %2) que el del controlador (pila %3, aplicación %4). ¿Restaurar de todos modos?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restoring, restarting and reading back %1:%2…</source>
        <translation>Restaurando, reiniciando y releyendo %1:%2…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>nothing was sent</source>
        <translation>no se envió nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sent: %1</source>
        <translation>enviado: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no answer to: %1</source>
        <translation>sin respuesta a: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>read back: %1 is &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>leído de nuevo: %1 es &quot;%2&quot;, no &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>frmRotatePassword</name>
    <message>
        <location filename="../src/inventory/frmRotatePassword.ui" line="+20"/>
        <source>Rotate Password</source>
        <translation>Renovar la contraseña</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;New password:</source>
        <translation>&amp;Nueva contraseña:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Repeat the new password:</source>
        <translation>&amp;Repita la contraseña:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Maximum of 8 Alphanumeric Characters</source>
        <translation>Máximo 8 caracteres alfanuméricos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Stop at the first failure</source>
        <translation>&amp;Detenerse en el primer fallo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Change…</source>
        <translation>&amp;Cambiar…</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/inventory/frmRotatePassword.cpp" line="+161"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/inventory/frmRotatePassword.cpp" line="-131"/>
        <source>A new password for %n controller(s).</source>
        <translation>
            <numerusform>Una contraseña nueva para %n controlador.</numerusform>
            <numerusform>Una contraseña nueva para %n controladores.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Columns</source>
        <translation>Columnas</translation>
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
            <numerusform>¿Cambiar la contraseña de %n controlador: %1?</numerusform>
            <numerusform>¿Cambiar la contraseña de %n controladores: %1?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Changing %1 alone first…</source>
        <translation>Cambiando primero %1 solo…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Changing the other %1, 8 at a time…</source>
        <translation>Cambiando los otros %1, de 8 en 8…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 of %2 controllers have the new password.</source>
        <translation>%1 de %2 controladores tienen la contraseña nueva.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>frmServiceTest</name>
    <message>
        <location filename="../src/service/frmServiceTest.ui" line="+26"/>
        <source>Scheduling Host Connection</source>
        <translation>Conexión con el servidor de programación</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Service Host:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>sched.example.net</source>
        <translation>sched.example.net</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Device Name:</source>
        <translation>Nombre del disp.:</translation>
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
        <translation>Número de cuenta:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Test 1.  Access  </source>
        <translation>Prueba 1.  Acceso  </translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+69"/>
        <source>Test Description</source>
        <translation>Descripción de la prueba</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Test Service Access</source>
        <translation>Probar el acceso al servicio</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+69"/>
        <source>Not Tested</source>
        <translation>Sin probar</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Test 2.  Account &amp;&amp; Name  </source>
        <translation>Prueba 2.  Cuenta &amp;&amp; nombre  </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Test Account &amp;&amp; Name</source>
        <translation>Probar cuenta &amp;&amp; nombre</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmSite</name>
    <message>
        <location filename="../src/inventory/frmSite.ui" line="+14"/>
        <location filename="../src/inventory/frmSite.cpp" line="+25"/>
        <source>Edit Site</source>
        <translation>Editar el sitio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Probe ranges (addresses, ranges or networks):</source>
        <translation>&amp;Rangos de sondeo (direcciones, rangos o redes):</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>For example: 192.168.2.7, 192.168.2.10-20, 192.168.2.10-192.168.3.40 or 192.168.2.0/24. Refresh Site asks each address once.</source>
        <translation>Por ejemplo: 192.168.2.7, 192.168.2.10-20, 192.168.2.10-192.168.3.40 o 192.168.2.0/24. &quot;Actualizar el sitio&quot; consulta cada dirección una vez.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>N&amp;otes:</source>
        <translation>N&amp;otas:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmSite.cpp" line="-4"/>
        <source>New Site</source>
        <translation>Nuevo sitio</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Give the site a name.</source>
        <translation>Dé un nombre al sitio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is a site named &quot;%1&quot; already.</source>
        <translation>Ya hay un sitio llamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The probe ranges cannot be saved. %1</source>
        <translation>No se pueden guardar los rangos de sondeo. %1</translation>
    </message>
</context>
<context>
    <name>frmSystemTest</name>
    <message>
        <location filename="../src/testing/frmSystemTest.ui" line="+14"/>
        <source>SystemTest</source>
        <translation>Prueba del sistema</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>System Test</source>
        <translation>Prueba del sistema</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sends test cycles to the controller</source>
        <translation>Envía ciclos de prueba al controlador</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Shut off water before testing.</source>
        <translation>Corte el agua antes de la prueba.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Controller Name:</source>
        <translation>Nombre del controlador:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No Name</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number of Zones:</source>
        <translation>Número de zonas:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Number of Test Cycles:</source>
        <translation>Número de ciclos de prueba:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Zone Minimum Minutes:</source>
        <translation>Minutos mínimos por zona:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Begin</source>
        <translation>Comenzar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Test Status:</source>
        <translation>Estado de la prueba:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Not Started</source>
        <translation>Sin iniciar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Test Log</source>
        <translation>Registro de la prueba</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Waiting...</source>
        <translation>Esperando...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Finished</source>
        <translation>Terminada</translation>
    </message>
</context>
<context>
    <name>frmTeamInventory</name>
    <message>
        <location filename="../src/inventory/frmTeamInventory.ui" line="+14"/>
        <source>Team Inventory</source>
        <translation>Inventario del equipo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Team &amp;server:</source>
        <translation>&amp;Servidor del equipo:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>postgresql://USER@HOST[:PORT]/DB</source>
        <translation>postgresql://USER@HOST[:PORT]/DB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A URL as postgresql://USER@HOST[:PORT]/DB. Leave it empty to keep the inventory on this workstation only. The password comes from ~/.pgpass, or Verdaline Admin asks for it; it is never stored. The team server is used from the next start of Verdaline Admin.</source>
        <translation>Una URL como postgresql://USER@HOST[:PORT]/DB. Déjela vacía para mantener el inventario solo en esta estación de trabajo. La contraseña se toma de ~/.pgpass, o Verdaline Admin la pide; nunca se guarda. El servidor del equipo se usa a partir del próximo inicio de Verdaline Admin.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/inventory/frmTeamInventory.cpp" line="+44"/>
        <source>The settings in %1 cannot be written.</source>
        <translation>No se pueden escribir los ajustes en %1.</translation>
    </message>
</context>
<context>
    <name>frmVD8Config</name>
    <message>
        <location filename="../src/config/frmVD8Config.ui" line="+14"/>
        <source>Verdaline Configuration</source>
        <translation>Configuración de Verdaline</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>  Primary Configuration</source>
        <translation>  Configuración principal</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Device Name:</source>
        <translation>Nombre del dispositivo:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>mydevicename</source>
        <translation>mydevicename</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>(14 characters Max)</source>
        <translation>(14 caracteres máx.)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Operating Mode:</source>
        <translation>Modo de funcionamiento:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local  (No Remote Scheduling Service)</source>
        <translation>Local  (sin programación remota)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Poll Mode  (Device Polls Scheduling Service)</source>
        <translation>Consulta  (el dispositivo consulta al servidor)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Direct Mode  (Scheduling Server Initiates Event)</source>
        <translation>Directo  (el servidor inicia el evento)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scheduling Host:</source>
        <translation>Servidor de programación:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>sched.example.net</source>
        <translation>sched.example.net</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Account:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>8888888888</source>
        <translation>8888888888</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Update Device </source>
        <translation>Actualizar dispositivo </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Change Password</source>
        <translation>Cambiar la contraseña</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Print Configuration</source>
        <translation>Imprimir la configuración</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Test Host Access</source>
        <translation>Probar el acceso al servidor</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save to File…</source>
        <translation>Guardar en archivo…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Load from File…</source>
        <translation>Cargar desde archivo…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>  Secondary Configuration</source>
        <translation>  Configuración secundaria</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DHCP Status :</source>
        <translation>Estado de DHCP :</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>DHCP Status</source>
        <translation>Estado de DHCP</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>( check indicates Active)</source>
        <translation>( marcado indica activo)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>HTTP Port:</source>
        <translation>Puerto HTTP:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>8888</source>
        <translation>8888</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>(Must be less than 16000)</source>
        <translation>(Debe ser menor que 16000)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Following Fields are Relevent only when DHCP NOTactive)</source>
        <translation>Los campos siguientes solo importan cuando DHCP NO está activo)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Static IP Address:</source>
        <translation>Dirección IP estática:</translation>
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
        <translation>Máscara de red estática:</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Gateway Address:</source>
        <translation>Puerta de enlace:</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>DNS Address:</source>
        <translation>Dirección DNS:</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>  Information</source>
        <translation>  Información</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Current IP Address:</source>
        <translation>Dirección IP actual:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discovery Port:</source>
        <translation>Puerto de detección:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>0000</source>
        <translation>0000</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>MAC Address:</source>
        <translation>Dirección MAC:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>00:00:00:00:00:00</source>
        <translation>00:00:00:00:00:00</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stack Version:</source>
        <translation>Versión de la pila:</translation>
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
        <translation>Versión de la aplicación:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Updating...</source>
        <translation>Actualizando...</translation>
    </message>
</context>
<context>
    <name>frmVD8TestSetup</name>
    <message>
        <location filename="../src/testing/frmVD8TestSetup.ui" line="+14"/>
        <source>VD8 Device Test</source>
        <translation>Prueba del dispositivo VD8</translation>
    </message>
    <message>
        <location line="+29"/>
        <source> Device ID:</source>
        <translation> ID del dispositivo:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unit Name</source>
        <translation>Nombre de la unidad</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Relay Name</source>
        <translation>Nombre del relé</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../src/testing/controllertestmessages.h" line="-85"/>
        <source>Minutes On</source>
        <translation>Minutos activado</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Relay 1:</source>
        <translation>Relé 1:</translation>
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
        <translation>Relé 2:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 3:</source>
        <translation>Relé 3:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 4:</source>
        <translation>Relé 4:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 5:</source>
        <translation>Relé 5:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 6:</source>
        <translation>Relé 6:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 7:</source>
        <translation>Relé 7:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Relay 8:</source>
        <translation>Relé 8:</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Controller Test</source>
        <translation>Prueba del controlador</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Get Status</source>
        <translation>Obtener estado</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>(Irrigate)</source>
        <translation>(Regar)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>(Stop Irrigate)</source>
        <translation>(Detener riego)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Updating</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Last Issued Command:</source>
        <translation>Última orden enviada:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/testing/controllertestmessages.h" line="+8"/>
        <source>None sent</source>
        <translation>Ninguna enviada</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Command Status:</source>
        <translation>Estado de la orden:</translation>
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
        <translation>¿Orden de riego activa?</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/testing/controllertestmessages.h" line="+4"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Irrigate Command Result:</source>
        <translation>Resultado de la orden de riego:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Current Relay:</source>
        <translation>Relé actual:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source> 10 Second Automatic Status Update:</source>
        <translation> Actualización automática del estado cada 10 segundos:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>  Elapsed Time:  Mins:                           Secs:</source>
        <translation>  Tiempo transcurrido:  Min:                           Seg:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Name Relays</source>
        <translation>Nombrar relés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Time Values</source>
        <translation>Guardar los tiempos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>To Test Relays, Enter a value Greater than 0 in the Minutes/Seconds On column then click Start</source>
        <translation>Para probar los relés, introduzca un valor mayor que 0 en la columna Minutos/Segundos activado y haga clic en Iniciar</translation>
    </message>
    <message>
        <location filename="../src/testing/controllertestmessages.h" line="-8"/>
        <source>Seconds On</source>
        <translation>Segundos activado</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Irrigate</source>
        <translation>Regar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Running...</source>
        <translation>En curso...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset by User</source>
        <translation>Restablecido por el usuario</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Problem Occured.  Relay Names Not Saved</source>
        <translation>Se produjo un problema.  No se guardaron los nombres de los relés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time Values Have Been Saved</source>
        <translation>Se han guardado los tiempos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Problem Occured.  Values Not Saved</source>
        <translation>Se produjo un problema.  No se guardaron los valores</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  Elapsed Time:  Mins:</source>
        <translation>  Tiempo transcurrido:  Min:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Relay %1:</source>
        <translation>Relé %1:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Starting the irrigation</source>
        <translation>Iniciando el riego</translation>
    </message>
</context>
</TS>
