<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_Backup</name>
    <message>
        <source>Tomeo - Copias de seguridad (Guardar/Restaurar)</source>
        <translation>Tomeo - Backup (Save/Restore)</translation>
    </message>
    <message>
        <source>Guardar/Restaurar los datos de Tomeo</source>
        <translation>Backup/Restore Tomeo data</translation>
    </message>
    <message>
        <source>Guardar copia</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Restaurar copia</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Seleccionar archivo de origen   (...Tomeo\Data\TOMEO.GDB)</source>
        <translation>Select origin file (…Tomeo\Data\TOMEO.GDB)</translation>
    </message>
    <message>
        <source>Seleccionar directorio de destino  (...\TomeoBackupFile.gdk)</source>
        <translation>Select destiny directory  (...\TomeoBackupFile.gdk)</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ultima copia realizada:</source>
        <translation>Last made copy:</translation>
    </message>
    <message>
        <source>Tamaño del archivo:</source>
        <translation>File size:</translation>
    </message>
    <message>
        <source>Fecha de modificación:</source>
        <translation>Date of modification:</translation>
    </message>
    <message>
        <source>Copiando archivo. Espere...</source>
        <translation>Copying file. Wait...</translation>
    </message>
    <message>
        <source>Seleccionar archivo de backup   (...\TomeoBackupFile.gdk)</source>
        <translation>Select backup file   (...\TomeoBackupFile.gdk)</translation>
    </message>
    <message>
        <source>Seleccionar directorio de destino   (...Tomeo\Data\TOMEO.GDB)</source>
        <translation>Select destiny directory   (...Tomeo\Data\TOMEO.GDB)</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Ultima restauración realizada:</source>
        <translation>Last made restoration copy:</translation>
    </message>
    <message>
        <source>Restaurando archivo. Espere...</source>
        <translation>Recovering file. Wait...</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>INFORMACION IMPORTANTE ACERCA DE LAS COPIAS DE SEGURIDAD</source>
        <translation>IMPORTANT INFORMATION ABOUT BACKUPS</translation>
    </message>
    <message>
        <source>Todos los datos de Tomeo están en un solo archivo, TOMEO.GDB, en la carpeta Data de Tomeo. Guarde de vez en cuando una copia de ese archivo en otro disco o en otro equipo.</source>
        <translation>All of Tomeo's data is in one file, TOMEO.GDB, in Tomeo's Data folder. Now and then keep a copy of that file on another disk or another computer.</translation>
    </message>
    <message>
        <source>Si algún día lo necesita, basta con volver a copiar ese archivo en la carpeta ...\Tomeo\Data\.</source>
        <translation>Should you ever need it, copying that file back into the ...\Tomeo\Data\ folder is enough.</translation>
    </message>
    <message>
        <source>(Para que este sistema tenga efecto, es necesario reiniciar Tomeo)</source>
        <translation>(So that this system has effect, it is necessary to reinitiate Tomeo)</translation>
    </message>
    <message>
        <source>Las copias que hace esta ventana son archivos .GDK, más pequeños que el catálogo, que sólo se recuperan con "Restaurar copia". Su nombre lleva la fecha del día: TomeoBackup(dd)(mm)(aaaa).gdk. Una segunda copia del mismo día sustituye a la primera, y sólo cuando está completa. Al restaurar sobre el catálogo en uso, el catálogo anterior se guarda junto a él con el nombre TOMEO.GDB.before-restore- seguido de la fecha y la hora.</source>
        <translation>The backups this window makes are .GDK files, smaller than the catalogue, which are recovered only with "Restore". Their name carries the day's date: TomeoBackup(dd)(mm)(yyyy).gdk. A second backup on the same day replaces the first one, and only once it is complete. When a backup is restored over the catalogue in use, the previous catalogue is kept beside it under the name TOMEO.GDB.before-restore- followed by the date and time.</translation>
    </message>
    <message>
        <source>*** INICIANDO PROCESO DE COPIA DE BASE DE DATOS</source>
        <translation>*** INITIATING PROCESS OF COPY OF DATABASE</translation>
    </message>
    <message>
        <source>La copia se realizó satisfactoriamente</source>
        <translation>The copy was made satisfactorily</translation>
    </message>
    <message>
        <source>*** COPIA DE BASE DE DATOS FINALIZADA</source>
        <translation>*** COPY OF DATABASE FINALIZED</translation>
    </message>
    <message>
        <source>No se ha podido hacer la copia de seguridad.</source>
        <translation>The backup could not be made.</translation>
    </message>
    <message>
        <source>La copia sustituirá al catálogo que está usando ahora:
%1

El catálogo actual se guardará junto a él (%2.before-restore-...). ¿Restaurar la copia?</source>
        <translation>The backup will replace the catalogue you are using now:
%1

The present catalogue will be kept beside it (%2.before-restore-...). Restore the backup?</translation>
    </message>
    <message>
        <source>En la carpeta elegida ya hay un catálogo:
%1

Se guardará junto a él (%2.before-restore-...) y la copia ocupará su lugar. ¿Restaurar la copia?</source>
        <translation>There is already a catalogue in the chosen folder:
%1

It will be kept beside it (%2.before-restore-...) and the backup will take its place. Restore the backup?</translation>
    </message>
    <message>
        <source>En la carpeta elegida hay un catálogo de sólo lectura:
%1

La copia restaurada ocupará su lugar y se podrá modificar; el catálogo actual se guardará junto a él (%2.before-restore-...). ¿Restaurar la copia de todos modos?</source>
        <translation>The catalogue in the chosen folder is read-only:
%1

The restored backup will take its place and can be changed; the present catalogue will be kept beside it (%2.before-restore-...). Restore the backup all the same?</translation>
    </message>
    <message>
        <source>*** INICIANDO PROCESO DE RESTAURACION DE BASE DE DATOS</source>
        <translation>*** INITIATING PROCESS OF RESTORATION OF DATABASE</translation>
    </message>
    <message>
        <source>Revisión del catálogo restaurado (puede repararse con el Rastreador):</source>
        <translation>Check of the restored catalogue (the Tracker can repair it):</translation>
    </message>
    <message>
        <source>El catálogo anterior se ha guardado como %1</source>
        <translation>The previous catalogue has been kept as %1</translation>
    </message>
    <message>
        <source>La restauración se realizó satisfactoriamente</source>
        <translation>The restoration copy was made satisfactorily</translation>
    </message>
    <message>
        <source>*** RESTAURACION DE BASE DE DATOS FINALIZADA</source>
        <translation>*** RESTORATION OF DATABASE FINALIZED</translation>
    </message>
    <message>
        <source>No se ha podido restaurar la copia. El catálogo sigue como estaba.</source>
        <translation>The backup could not be restored. The catalogue is as it was.</translation>
    </message>
    <message>
        <source>Se restaurará el catálogo en uso:
%1</source>
        <translation>The catalogue in use will be restored:
%1</translation>
    </message>
    <message>
        <source>Se restaurará en %1; el catálogo en uso (%2) no cambia.</source>
        <translation>It will be restored into %1; the catalogue in use (%2) does not change.</translation>
    </message>
    <message>
        <source>La copia se ha restaurado en:
%1

El catálogo en uso sigue siendo:
%2

¿Abrir ahora el catálogo restaurado en su lugar?</source>
        <translation>The backup has been restored into:
%1

The catalogue in use is still:
%2

Open the restored catalogue in its place now?</translation>
    </message>
    <message>
        <source>No se ha podido abrir el catálogo restaurado; sigue abierto %1.</source>
        <translation>The restored catalogue could not be opened; %1 stays open.</translation>
    </message>
    <message>
        <source>Catálogo abierto: %1</source>
        <translation>Catalogue open: %1</translation>
    </message>
</context>
</TS>
