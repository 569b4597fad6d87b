<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_BiblioAut</name>
    <message>
        <source> Bibliografía de autor</source>
        <translation> Bibliography of author</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>No tiene libros anotados en su bibliografía</source>
        <translation>Does not have books written down in the bibliography</translation>
    </message>
    <message>
        <source>Contiene </source>
        <translation>Contains </translation>
    </message>
    <message>
        <source> libro.</source>
        <translation> book.</translation>
    </message>
    <message>
        <source> libros.</source>
        <translation> books.</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_NewLibAutoresBio</name>
    <message>
        <source>Nuevo título en bibliografía de </source>
        <translation>New bibliography title of </translation>
    </message>
    <message>
        <source> Nuevo título en bibliografía </source>
        <translation> New bibliography title </translation>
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
    <message>
        <source>El autor ya no está en el catálogo. No se ha cambiado nada.</source>
        <translation>The author is no longer in the catalogue. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ModifBiblioAut</name>
    <message>
        <source>Modificar título en bibliografía de autor</source>
        <translation>Modify author bibliography title</translation>
    </message>
    <message>
        <source>Introduzca el nuevo título</source>
        <translation>Introduce the new title</translation>
    </message>
    <message>
        <source>Modificando...</source>
        <translation>Modifying...</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está modificando datos de título...</source>
        <translation>Wait please, Tomeo is modifying data of title...</translation>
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
        <source>El título ya no está en la bibliografía del autor. No se ha cambiado nada.</source>
        <translation>The title is no longer in the author's bibliography. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_DeleteBiblioAut</name>
    <message>
        <source>Eliminar título en bibliografía de autor</source>
        <translation>Delete author bibliography title</translation>
    </message>
    <message>
        <source>¿Está seguro de querer borrar el título:</source>
        <translation>¿Are you safe of wanting to delete the title:</translation>
    </message>
    <message>
        <source>Actualizando...</source>
        <translation>Updating...</translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está actualizando datos de bibliografía de autor...</source>
        <translation>Wait please, Tomeo is updating author bibliography data...</translation>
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
        <source>El título ya no está en la bibliografía del autor. No se ha cambiado nada.</source>
        <translation>The title is no longer in the author's bibliography. Nothing was changed.</translation>
    </message>
</context>
</TS>
