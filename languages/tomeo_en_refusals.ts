<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::Rechazos</name>
    <message>
        <source>El título ya no está en el catálogo.</source>
        <translation>The title is no longer in the catalogue.</translation>
    </message>
    <message>
        <source>El elemento ya no está en el catálogo.</source>
        <translation>The element is no longer in the catalogue.</translation>
    </message>
    <message>
        <source>El título o el elemento ya no está en el catálogo.</source>
        <translation>The title or the element is no longer in the catalogue.</translation>
    </message>
    <message>
        <source>El título ya no pertenece a ese elemento.</source>
        <translation>The title no longer belongs to that element.</translation>
    </message>
    <message>
        <source>El autor ya no está en el catálogo.</source>
        <translation>The author is no longer in the catalogue.</translation>
    </message>
    <message>
        <source>El título ya no está en la bibliografía del autor.</source>
        <translation>The title is no longer in the author's bibliography.</translation>
    </message>
    <message>
        <source>El párrafo ya no está en el catálogo.</source>
        <translation>The paragraph is no longer in the catalogue.</translation>
    </message>
    <message>
        <source>La calificación no está en el catálogo.</source>
        <translation>The rating is not in the catalogue.</translation>
    </message>
    <message>
        <source>El autor «%1» no está en el catálogo.</source>
        <translation>The author “%1” is not in the catalogue.</translation>
    </message>
    <message>
        <source>La editorial «%1» no está en el catálogo.</source>
        <translation>The editorial “%1” is not in the catalogue.</translation>
    </message>
    <message>
        <source>El idioma «%1» no está en el catálogo.</source>
        <translation>The language “%1” is not in the catalogue.</translation>
    </message>
    <message>
        <source>El país «%1» no está en el catálogo.</source>
        <translation>The country “%1” is not in the catalogue.</translation>
    </message>
    <message>
        <source>La procedencia «%1» no está en el catálogo.</source>
        <translation>The origin “%1” is not in the catalogue.</translation>
    </message>
    <message>
        <source>La ubicación «%1» no está en el catálogo.</source>
        <translation>The location “%1” is not in the catalogue.</translation>
    </message>
    <message>
        <source>«%1» no está en el catálogo.</source>
        <translation>“%1” is not in the catalogue.</translation>
    </message>
    <message>
        <source>El título no puede quedar vacío.</source>
        <translation>The title cannot be empty.</translation>
    </message>
    <message>
        <source>El texto de un párrafo no puede quedar vacío.</source>
        <translation>The text of a paragraph cannot be empty.</translation>
    </message>
    <message>
        <source>La fecha de alta es posterior a hoy.</source>
        <translation>The date of entry is after today.</translation>
    </message>
    <message>
        <source>El año de edición es posterior al año actual.</source>
        <translation>The year of edition is after the present year.</translation>
    </message>
    <message>
        <source>Las fechas de lectura no son válidas: una es posterior a hoy, o la de fin es anterior a la de comienzo.</source>
        <translation>The reading dates are not valid: one is after today, or the end is before the beginning.</translation>
    </message>
    <message>
        <source>La calificación no es ninguna de las del catálogo.</source>
        <translation>The rating is none of those of the catalogue.</translation>
    </message>
    <message>
        <source>Un libro necesita al menos un autor.</source>
        <translation>A book needs at least one author.</translation>
    </message>
    <message>
        <source>Un libro no puede tener más de quince autores.</source>
        <translation>A book cannot have more than fifteen authors.</translation>
    </message>
    <message>
        <source>Un autor está repetido en el libro.</source>
        <translation>An author is repeated in the book.</translation>
    </message>
    <message>
        <source>Un volumen de varios títulos tiene un solo autor.</source>
        <translation>A volume of several titles has one author only.</translation>
    </message>
    <message>
        <source>Un título está repetido en el volumen.</source>
        <translation>A title is repeated in the volume.</translation>
    </message>
    <message>
        <source>Un volumen de varios títulos contiene al menos dos títulos.</source>
        <translation>A volume of several titles holds at least two titles.</translation>
    </message>
    <message>
        <source>Un título contenido en un volumen sólo se borra con su volumen.</source>
        <translation>A title contained in a volume is only deleted with its volume.</translation>
    </message>
    <message>
        <source>No se ha indicado la carpeta de la copia.</source>
        <translation>No folder was given for the backup.</translation>
    </message>
    <message>
        <source>No se ha podido crear la carpeta %1.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
    <message>
        <source>El motor de la base de datos no terminó la copia.</source>
        <translation>The database engine did not finish the backup.</translation>
    </message>
    <message>
        <source>La copia %1 ha salido vacía.</source>
        <translation>The backup %1 came out empty.</translation>
    </message>
    <message>
        <source>El archivo de copia está incompleto o dañado.</source>
        <translation>The backup file is incomplete or damaged.</translation>
    </message>
    <message>
        <source>No hay ningún archivo de copia en %1.</source>
        <translation>There is no backup file at %1.</translation>
    </message>
    <message>
        <source>%1 ya existe.</source>
        <translation>%1 already exists.</translation>
    </message>
    <message>
        <source>La restauración no ha escrito nada en %1.</source>
        <translation>The restore wrote nothing into %1.</translation>
    </message>
    <message>
        <source>%1 no es un catálogo de Tomeo.</source>
        <translation>%1 is not a Tomeo catalogue.</translation>
    </message>
    <message>
        <source>No se ha podido guardar %1 como %2.</source>
        <translation>%1 could not be kept as %2.</translation>
    </message>
    <message>
        <source>No se ha podido renombrar %1 como %2.</source>
        <translation>%1 could not be renamed %2.</translation>
    </message>
    <message>
        <source>%1 está abierto en otro programa; ciérrelo allí primero.</source>
        <translation>%1 is open in another program; close it there first.</translation>
    </message>
    <message>
        <source>%1 está abierto en el servidor por otras conexiones (%2); todos deben cerrarlo antes de restaurarlo.</source>
        <translation>%1 is open on the server by other connections (%2); everybody must close it before it can be restored.</translation>
    </message>
    <message>
        <source>Los archivos del servidor de %1 no se alcanzan desde este equipo; restaure la copia en el servidor.</source>
        <translation>The server's files of %1 cannot be reached from this machine; restore the backup on the server.</translation>
    </message>
    <message>
        <source>%1 está en un servidor: restaure la copia allí.</source>
        <translation>%1 is on a server: restore the backup there.</translation>
    </message>
    <message>
        <source>%1 está abierto sólo para lectura.</source>
        <translation>%1 is open for reading only.</translation>
    </message>
    <message>
        <source>%1 es un catálogo de sólo lectura: la copia lo sustituiría por uno que se puede modificar.</source>
        <translation>%1 is a read-only catalogue: the backup would replace it with one that can be changed.</translation>
    </message>
    <message>
        <source>El catálogo %1 lo ha hecho una versión más reciente del programa (esquema %2; esta versión conoce hasta el %3). Se ha abierto sólo para consulta: puede verlo y buscar en él, pero no guardar cambios.</source>
        <translation>The catalogue %1 was made by a newer version of the program (schema %2; this version knows up to %3). It has been opened for reading only: you can look through it and search it, but not save changes.</translation>
    </message>
    <message>
        <source>No se ha podido actualizar el catálogo %1 a esta versión del programa; queda como estaba antes del paso que falló.</source>
        <translation>The catalogue %1 could not be upgraded to this version of the program; it is as it was before the step that failed.</translation>
    </message>
    <message>
        <source>La copia del catálogo de antes de la actualización se guarda en %1.</source>
        <translation>The copy of the catalogue from before the upgrade is kept in %1.</translation>
    </message>
    <message>
        <source>La operación ha encontrado un estado que no esperaba. Los detalles pueden servir a quien le ayude.</source>
        <translation>The operation met a state it did not expect. The details may help whoever helps you.</translation>
    </message>
</context>
<context>
    <name>tomeo::Cli</name>
    <message>
        <source>no se ha hecho la copia: %1</source>
        <translation>backup failed: %1</translation>
    </message>
    <message>
        <source>no se ha restaurado la copia; %1 queda como estaba: %2</source>
        <translation>restore failed, %1 left as it was: %2</translation>
    </message>
    <message>
        <source>no se ha importado nada: %1</source>
        <translation>import failed, nothing written: %1</translation>
    </message>
    <message>
        <source>no se ha exportado: %1</source>
        <translation>export failed: %1</translation>
    </message>
    <message>
        <source>Formato: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>Prueba: no se ha escrito nada.</source>
        <translation>Dry run: nothing written.</translation>
    </message>
    <message>
        <source>Importados: %1 libros, %2 títulos.</source>
        <translation>Imported: %1 books, %2 titles.</translation>
    </message>
    <message>
        <source>Lo que no cabía en las notas está en %1</source>
        <translation>What did not fit in the notes is in %1</translation>
    </message>
    <message>
        <source>no se ha podido escribir el informe de lo que no cabía en las notas: %1</source>
        <translation>the report of what did not fit in the notes could not be written: %1</translation>
    </message>
    <message>
        <source>Exportado: %1</source>
        <translation>Exported: %1</translation>
    </message>
</context>
</TS>
