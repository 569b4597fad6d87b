<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::Rechazos</name>
    <message>
        <source>%1 es el catálogo que está abierto: no se escribe nada encima de él. Elija otro archivo.</source>
        <translation>%1 is the catalogue that is open: nothing is written over it. Choose another file.</translation>
    </message>
    <message>
        <source>%1 es una base de datos (un catálogo de Tomeo o de otro programa): no se escribe nada encima de ella. Elija otro archivo.</source>
        <translation>%1 is a database (a Tomeo catalogue or another program&apos;s): nothing is written over it. Choose another file.</translation>
    </message>
    <message>
        <source>%1 es una carpeta. Elija un archivo.</source>
        <translation>%1 is a folder. Choose a file.</translation>
    </message>
    <message>
        <source>No se ha podido escribir %1. Compruebe que la carpeta existe, que puede escribir en ella y que el disco no está lleno.</source>
        <translation>Could not write %1. Check that the folder exists, that you may write in it and that the disk is not full.</translation>
    </message>
</context>
<context>
    <name>tomeo::Cli</name>
    <message>
        <source>Añada --force para sustituirlo.</source>
        <translation>Add --force to replace it.</translation>
    </message>
    <message>
        <source>Se ha interrumpido (Ctrl-C, o el sistema ha terminado el programa). El catálogo queda como estaba.</source>
        <translation>It was interrupted (Ctrl-C, or the system ended the program). The catalogue stays as it was.</translation>
    </message>
    <message>
        <source>no se ha compactado el catálogo; %1 queda como estaba: %2</source>
        <translation>compaction failed, %1 left as it was: %2</translation>
    </message>
</context>
<context>
    <name>tomeo::Salidas</name>
    <message>
        <source>%1 ya existe.

¿Sustituirlo por el archivo nuevo?</source>
        <translation>%1 already exists.

Replace it with the new file?</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_Backup</name>
    <message>
        <source>Compactar</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Copia el catálogo en uso y lo restaura en su sitio, auditado: el espacio que ya no usa vuelve al disco.</source>
        <translation>Backs the catalogue in use up and restores it in its place, audited: the space it no longer uses goes back to the disk.</translation>
    </message>
    <message>
        <source>Compactando el catálogo. Espere...</source>
        <translation>Compacting the catalogue. Please wait...</translation>
    </message>
    <message>
        <source>*** COMPACTANDO EL CATÁLOGO</source>
        <translation>*** COMPACTING THE CATALOGUE</translation>
    </message>
    <message>
        <source>El catálogo se ha compactado: ocupaba %1 y ahora ocupa %2.</source>
        <translation>The catalogue has been compacted: it took %1 and now takes %2.</translation>
    </message>
    <message>
        <source>*** CATÁLOGO COMPACTADO</source>
        <translation>*** CATALOGUE COMPACTED</translation>
    </message>
    <message>
        <source>No se ha podido compactar el catálogo. El catálogo sigue como estaba.</source>
        <translation>The catalogue could not be compacted. It stays as it was.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_DoctorTomeo</name>
    <message>
        <source>No se pudo completar la auditoría del catálogo.</source>
        <translation>The audit of the catalogue could not be completed.</translation>
    </message>
</context>
</TS>
