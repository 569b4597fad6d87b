<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_AddReferencia</name>
    <message>
        <source> Añadir nuevo idioma</source>
        <translation> Add new language</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source> Añadir nuevo país</source>
        <translation> Add new country</translation>
    </message>
    <message>
        <source>Nombre país</source>
        <translation>Country name</translation>
    </message>
    <message>
        <source> Añadir nueva procedencia</source>
        <translation> Add new origin</translation>
    </message>
    <message>
        <source>Procedencia</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source> Añadir nueva ubicación</source>
        <translation> Add new location</translation>
    </message>
    <message>
        <source>Ubicación</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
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
        <source>La operación no se ha realizado; el catálogo queda como estaba.</source>
        <translation>The operation has not been done; the catalogue stays as it was.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ModifReferencia</name>
    <message>
        <source>Modificar nombre del Idioma: </source>
        <translation>Modify name of the language: </translation>
    </message>
    <message>
        <source>Nuevo nombre del idioma:</source>
        <translation>Introduce the new name:</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está actualizando datos de idioma...</source>
        <translation>Wait please, Tomeo is updating language data...</translation>
    </message>
    <message>
        <source>Modificar nombre de país</source>
        <translation>Modify name of country</translation>
    </message>
    <message>
        <source>Nuevo nombre del país:</source>
        <translation>Introduce the new name:</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está actualizando datos de país...</source>
        <translation>Wait please, Tomeo is updating country data...</translation>
    </message>
    <message>
        <source>Modificar nombre de procedencia</source>
        <translation>Modify name of origin</translation>
    </message>
    <message>
        <source>Nuevo nombre de la procedencia:</source>
        <translation>Introduce the new name:</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está actualizando datos de procedencia...</source>
        <translation>Wait please, Tomeo is updating origin data...</translation>
    </message>
    <message>
        <source>Modificar nombre de ubicación</source>
        <translation>Modify name of location</translation>
    </message>
    <message>
        <source>Nuevo nombre de la ubicación:</source>
        <translation>Introduce the new name:</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está actualizando datos de ubicación...</source>
        <translation>Wait please, Tomeo is updating location data...</translation>
    </message>
    <message>
        <source>No se pueden modificar algunos datos de un idioma: El número de libros que tiene el idioma es asignado internamente por Tomeo.</source>
        <translation>Some data of language cannot be modified: Number of books of the language is assigned internally by Tomeo.</translation>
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
        <source>La operación no se ha realizado; el catálogo queda como estaba.</source>
        <translation>The operation has not been done; the catalogue stays as it was.</translation>
    </message>
    <message>
        <source>El elemento ya no está en el catálogo.</source>
        <translation>The element is no longer in the catalogue.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_DeleteReferencia</name>
    <message>
        <source>Tomeo - Eliminar idioma</source>
        <translation>Tomeo - Delete language</translation>
    </message>
    <message>
        <source>Está seguro de querer eliminar el idioma:</source>
        <translation>Are you safe of wanting to delete the language:</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está actualizando datos de idioma...</source>
        <translation>Wait please, Tomeo is updating language data...</translation>
    </message>
    <message>
        <source>Tomeo - Eliminar país</source>
        <translation>Tomeo - Delete country</translation>
    </message>
    <message>
        <source>Está seguro de querer eliminar el país:</source>
        <translation>¿Are you safe of wanting to delete the country:</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está actualizando datos de país...</source>
        <translation>Wait please, Tomeo is updating country data...</translation>
    </message>
    <message>
        <source>Tomeo - Eliminar procedencia</source>
        <translation>Tomeo - Delete origin</translation>
    </message>
    <message>
        <source>Está seguro de querer eliminar la procedencia:</source>
        <translation>Are you safe of wanting to delete the origin:</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está actualizando datos de procedencia...</source>
        <translation>Wait please, Tomeo is updating origin data...</translation>
    </message>
    <message>
        <source>Tomeo - Eliminar ubicación</source>
        <translation>Tomeo - Delete location</translation>
    </message>
    <message>
        <source>Está seguro de querer eliminar la ubicación:</source>
        <translation>Are you safe of wanting to delete the location:</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está actualizando datos de ubicación...</source>
        <translation>Wait please, Tomeo is updating location data...</translation>
    </message>
    <message>
        <source>Eliminando...</source>
        <translation>Erasing...</translation>
    </message>
    <message>
        <source>La duración de este proceso dependerá del volúmen de su biblioteca</source>
        <translation>The duration of this process will depend on the volume of your library</translation>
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
    <message>
        <source>El elemento ya no está en el catálogo.</source>
        <translation>The element is no longer in the catalogue.</translation>
    </message>
</context>
</TS>
