<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_ModifTemColCla</name>
    <message>
        <source>Modificar datos del tema: </source>
        <translation>Modify data of the subject: </translation>
    </message>
    <message>
        <source> Modificar datos de tema </source>
        <translation> Modify data of subject </translation>
    </message>
    <message>
        <source>Tema:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>No se pueden modificar algunos datos de un tema: Número de tema, número de libros que tiene el tema, fecha de último contacto etc., son asignados internamente por Tomeo.</source>
        <translation>Some data of subjects cannot be modified: Number of subject, number of books of the subject, date of last contact, etc., they are assigned internally by Tomeo.</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está modificando datos de tema...</source>
        <translation>Wait please, Tomeo is modifying data of subject...</translation>
    </message>
    <message>
        <source>Modificar datos de la colección: </source>
        <translation>Modify data of the collection: </translation>
    </message>
    <message>
        <source> Modificar datos de colección </source>
        <translation> Modify data of collection </translation>
    </message>
    <message>
        <source>Colección:</source>
        <translation>Collection:</translation>
    </message>
    <message>
        <source>No se pueden modificar algunos datos de una colección: Número de colección, número de libros, fecha de último contacto etc., son asignados internamente por Tomeo.</source>
        <translation>Some data of collections cannot be modified: Number of collection, number of books of the collection, date of last contact, etc., they are assigned internally by Tomeo.</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está modificando datos de colección...</source>
        <translation>Wait please, Tomeo is modifying data of collection...</translation>
    </message>
    <message>
        <source>Modificar datos de la clasificación: </source>
        <translation>Modify data of the clasification: </translation>
    </message>
    <message>
        <source> Modificar datos de clasificación </source>
        <translation> Modify data of clasification </translation>
    </message>
    <message>
        <source>Clasificación:</source>
        <translation>Clasification:</translation>
    </message>
    <message>
        <source>No se pueden modificar algunos datos de una clasificación: Número de clasificación, número de libros, fecha de último contacto etc., son asignados internamente por Tomeo.</source>
        <translation>Some data of clasifications cannot be modified: Number of clasification, number of books of the clasification, date of last contact, etc., they are assigned internally by Tomeo.</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está modificando datos de clasificación...</source>
        <translation>Wait please, Tomeo is modifying data of clasification...</translation>
    </message>
    <message>
        <source>Modificar datos del grupo: </source>
        <translation>Modify data of the group: </translation>
    </message>
    <message>
        <source> Modificar datos de grupo </source>
        <translation> Modify data of the group </translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>No se pueden modificar algunos datos de un grupo: Número de grupo, número de libros que tiene el grupo, fecha de último contacto etc., son asignados internamente por Tomeo.</source>
        <translation>Some data of groups cannot be modified: Number of group, number of books of the group, date of last contact, etc., they are assigned internally by Tomeo.</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está modificando datos de grupo...</source>
        <translation>Wait please, Tomeo is modifying data of group...</translation>
    </message>
    <message>
        <source>Fecha de alta:</source>
        <translation>Date of discharge:</translation>
    </message>
    <message>
        <source>Modificando...</source>
        <translation>Modifying...</translation>
    </message>
    <message>
        <source>La duración de este proceso dependerá del volúmen de su biblioteca</source>
        <translation>The duration of this process will depend on the volume of your library</translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Salir sin cambios</source>
        <translation>Exit without changes</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Fecha no válida</source>
        <translation>Nonvalid date</translation>
    </message>
    <message>
        <source>La fecha límite es el día de hoy</source>
        <translation>Date limit is today</translation>
    </message>
    <message>
        <source>La operación no se ha realizado; el catálogo queda como estaba.</source>
        <translation>The operation has not been done; the catalogue stays as it was.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_DeleteTemColCla</name>
    <message>
        <source>Eliminar tema: </source>
        <translation>Delete subject: </translation>
    </message>
    <message>
        <source>Eliminar tema</source>
        <translation>Delete subject </translation>
    </message>
    <message>
        <source>Está seguro de querer eliminar el tema</source>
        <translation>Are you safe of wanting to delete the subject</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está modificando datos de tema...</source>
        <translation>Wait please, Tomeo is updating subject data...</translation>
    </message>
    <message>
        <source>Eliminar colección: </source>
        <translation>Delete collection: </translation>
    </message>
    <message>
        <source> Eliminar colección </source>
        <translation>Delete collection </translation>
    </message>
    <message>
        <source>Está seguro de querer eliminar la colección</source>
        <translation>Are you safe of wanting to delete the collection</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está modificando datos de colección...</source>
        <translation>Wait please, Tomeo is updating collection data...</translation>
    </message>
    <message>
        <source>Eliminar clasificación: </source>
        <translation>Delete clasification: </translation>
    </message>
    <message>
        <source> Eliminar clasificación </source>
        <translation>Delete clasification </translation>
    </message>
    <message>
        <source>Está seguro de querer eliminar la clasificación</source>
        <translation>Are you safe of wanting to delete the clasification</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está modificando datos de clasificación...</source>
        <translation>Wait please, Tomeo is updating clasification data...</translation>
    </message>
    <message>
        <source>Eliminar grupo: </source>
        <translation>Delete group: </translation>
    </message>
    <message>
        <source> Eliminar grupo </source>
        <translation>Delete group </translation>
    </message>
    <message>
        <source>Está seguro de querer eliminar el grupo</source>
        <translation>Are you safe of wanting to delete the group</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está modificando datos de grupo...</source>
        <translation>Wait please, Tomeo is updating group data...</translation>
    </message>
    <message>
        <source> Actualizando... </source>
        <translation> Updating... </translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>La operación no se ha realizado; el catálogo queda como estaba.</source>
        <translation>The operation has not been done; the catalogue stays as it was.</translation>
    </message>
</context>
</TS>
