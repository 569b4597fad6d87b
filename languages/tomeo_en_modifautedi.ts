<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_ModifAutEdi</name>
    <message>
        <source>Modificar datos del autor: </source>
        <translation>Modify data of the author: </translation>
    </message>
    <message>
        <source>Modificar datos de la editorial: </source>
        <translation>Modify data of the editorial: </translation>
    </message>
    <message>
        <source> Modificar datos de autor </source>
        <translation> Modify data of author </translation>
    </message>
    <message>
        <source> Modificar datos de editorial </source>
        <translation> Modify data of editorial </translation>
    </message>
    <message>
        <source>No se pueden modificar algunos datos de un autor: Número de autor, número de libros que tiene el autor, fecha de último contacto etc., son asignados internamente por Tomeo.</source>
        <translation>Some data of author cannot be modified: Number of author, number of books of the author, date of last contact, etc., they are assigned internally by Tomeo.</translation>
    </message>
    <message>
        <source>No se pueden modificar algunos datos de una editorial: Número de editorial, número de títulos que contiene la editorial, o fecha de último contacto son asignados internamente por Tomeo.</source>
        <translation>Some data of one editorial cannot be modified: Number of editorial, number of books that the editorial contains, or date of last contact they are assigned internally by Tomeo.</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Editorial:</source>
        <translation>Editorial:</translation>
    </message>
    <message>
        <source>Fecha de alta:</source>
        <translation>Date of discharge:</translation>
    </message>
    <message>
        <source>País:</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>Ap. de correos:</source>
        <translation>Post O. Box:</translation>
    </message>
    <message>
        <source>Año de nacimiento:</source>
        <translation>Born year:</translation>
    </message>
    <message>
        <source>Año de fallecimiento:</source>
        <translation>Dead year:</translation>
    </message>
    <message>
        <source>Ciudad:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Dirección:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Teléfono:</source>
        <translation>Telephone:</translation>
    </message>
    <message>
        <source>Código postal:</source>
        <translation>Postal code:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Web site:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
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
        <source>Modificando...</source>
        <translation>Modifying...</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está modificando datos de autor...</source>
        <translation>Wait please, Tomeo is modifying data of author...</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está modificando datos de editorial...</source>
        <translation>Wait please, Tomeo is modifying data of editorial...</translation>
    </message>
    <message>
        <source>La duración de este proceso dependerá del volúmen de su biblioteca</source>
        <translation>The duration of this process will depend on the volume of your library</translation>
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
    <name>tomeo::TF_DeleteAutEdi</name>
    <message>
        <source>Eliminar autor: </source>
        <translation>Delete author: </translation>
    </message>
    <message>
        <source>Eliminar editorial: </source>
        <translation>Delete editorial: </translation>
    </message>
    <message>
        <source>Eliminar autor</source>
        <translation> Delete author </translation>
    </message>
    <message>
        <source>Eliminar editorial</source>
        <translation> Delete editorial </translation>
    </message>
    <message>
        <source>Está seguro de querer eliminar el autor</source>
        <translation>Are you safe of wanting to delete the author</translation>
    </message>
    <message>
        <source>Está seguro de querer eliminar la editorial</source>
        <translation>Are you safe of wanting to delete the editorial</translation>
    </message>
    <message>
        <source>Atención: Libros en bibliografía</source>
        <translation>Warning: Books in bibliography</translation>
    </message>
    <message>
        <source>El autor %1 tiene %2 libros en su bibliografía que serán eliminados.</source>
        <translation>The author %1 has %2 books in his bibliography that will be eliminated.</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está modificando datos de autor...</source>
        <translation>Wait please, Tomeo is updating author data...</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está modificando datos de editorial...</source>
        <translation>Wait please, Tomeo is updating editorial data...</translation>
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
</context>
</TS>
