<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_ModifTit</name>
    <message>
        <source>Modificar datos del título: </source>
        <translation>Modify data of the title: </translation>
    </message>
    <message>
        <source> Modificar datos de libro </source>
        <translation> Modify data of book </translation>
    </message>
    <message>
        <source>Ha elejido modificar datos de un título que comparte volumen con otros títulos...</source>
        <translation>You've chosen to modify data of a title that shares volume with other titles...</translation>
    </message>
    <message>
        <source>Sólo puede modificar el título. Los datos de autor, editorial, etc. no pueden ser modificados. Para modificar estos datos, seleccione el título del volúmen en que está contenido este título, vaya a modificaciones y proceda. El volúmen es: </source>
        <translation>You only can modify the title. The data of author, editorial, etc. cannot be modified. In order to modify these data, select the title of the volume in which east title is contained, go to modifications and comes. The volume is: </translation>
    </message>
    <message>
        <source>¡ATENCION! Para modificar un AUTOR, tenga en cuenta las siguientes consideraciones...</source>
        <translation>¡ATTENTION! In order to modify an AUTHOR, read the following considerations kindly...</translation>
    </message>
    <message>
        <source>En la zona de autores, pulse 'Modificar' para activar las opciones de modificación. Seleccione el número de autores del título. Si es uno, seleccione el nuevo autor y modifique. Si son varios, seleccione y añada a la lista hasta completar el número.</source>
        <translation>In the zone of authors, press 'Modify' to activate the modification options. Select the number of authors of the title. If is one, select the new author and modify. If they are several, select and add to the list until completing the number of authors.</translation>
    </message>
    <message>
        <source>El tema, la colección, la clasificación y el grupo del título no se modifican aquí; tienen sus propias opciones de asignación.</source>
        <translation>The subject, collection, classification and group of the title are not modified here; they have their own assignment options.</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Editorial</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Procedencia</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Ubicación</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>I.S.B.N.</source>
        <translation>I.S.B.N.</translation>
    </message>
    <message>
        <source>Año de edición</source>
        <translation>Year of edition</translation>
    </message>
    <message>
        <source>Edición</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Fecha de entrada</source>
        <translation>Date of entry</translation>
    </message>
    <message>
        <source>(Vacío)</source>
        <translation>(Empty)</translation>
    </message>
    <message>
        <source> Autores </source>
        <translation> Authors </translation>
    </message>
    <message>
        <source>No Modificar</source>
        <translation>Not Modify</translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Número de autores</source>
        <translation>Number of authors</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Modificando...</source>
        <translation>Modifying...</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está modificando datos...</source>
        <translation>Wait please, Tomeo is modifying data...</translation>
    </message>
    <message>
        <source>La duración de este proceso dependerá del volúmen de su biblioteca</source>
        <translation>The duration of this process will depend on the volume of your library</translation>
    </message>
    <message>
        <source>Guardar cambios</source>
        <translation>Save changes</translation>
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
        <source>Añadir autor</source>
        <translation>Add author</translation>
    </message>
    <message>
        <source>Título con %1 autores, listo para modificar.</source>
        <translation>Title with %1 authors, ready to modify.</translation>
    </message>
    <message>
        <source>Año de Edicción Incorrecto.</source>
        <translation>Incorrect year of edition.</translation>
    </message>
    <message>
        <source>El año %1 es mayor que el año actual.</source>
        <translation>The year %1 is superior to the present year.</translation>
    </message>
    <message>
        <source>Fecha no válida</source>
        <translation>Nonvalid date</translation>
    </message>
    <message>
        <source>La fecha de entrada no es correcta. Escríbala como dd/mm/aaaa.</source>
        <translation>The date of entry is not correct. Type it as dd/mm/yyyy.</translation>
    </message>
    <message>
        <source>La fecha límite es el día de hoy</source>
        <translation>Date limit is today</translation>
    </message>
    <message>
        <source>La operación no se ha realizado; el catálogo queda como estaba.</source>
        <translation>The operation has not been done; the catalogue stays as it was.</translation>
    </message>
    <message>
        <source>Faltan autores: el título tendrá %1 autores y la lista tiene %2. Añada los que faltan o elija 'No Modificar'.</source>
        <translation>Authors are missing: the title will have %1 authors and the list holds %2. Add the missing ones or choose 'Not Modify'.</translation>
    </message>
</context>
</TS>
