<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_AddElemLib</name>
    <message>
        <source> Añadir nuevo tema</source>
        <translation> Add new subject</translation>
    </message>
    <message>
        <source>Nombre Tema</source>
        <translation>Subject Name</translation>
    </message>
    <message>
        <source> Añadir nueva colección</source>
        <translation> Add new collection</translation>
    </message>
    <message>
        <source>Nombre Colección</source>
        <translation>Collection Name</translation>
    </message>
    <message>
        <source> Añadir nueva clasificación</source>
        <translation> Add new classification</translation>
    </message>
    <message>
        <source>Nombre Clasificación</source>
        <translation>Classification Name</translation>
    </message>
    <message>
        <source> Añadir nuevo grupo</source>
        <translation> Add new group</translation>
    </message>
    <message>
        <source>Nombre Grupo</source>
        <translation>Group Name</translation>
    </message>
    <message>
        <source>Fecha de Alta</source>
        <translation>Date of discharge</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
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
    <name>tomeo::NotasConContador</name>
    <message>
        <source>Total caracteres:</source>
        <translation>Total characters:</translation>
    </message>
    <message>
        <source>Caracteres utilizados:</source>
        <translation>Used characters:</translation>
    </message>
    <message>
        <source>Caracteres que quedan:</source>
        <translation>Characters that are:</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_AsignarElem</name>
    <message>
        <source>Tomeo - Asignar a Tema</source>
        <translation> Tomeo - Assign to subject</translation>
    </message>
    <message>
        <source> Asignar título a tema </source>
        <translation> Assign title to subject </translation>
    </message>
    <message>
        <source>Seleccione un tema de la lista</source>
        <translation>Select a subject of the list</translation>
    </message>
    <message>
        <source>Tomeo - Asignar a Colección</source>
        <translation>Tomeo - Assign to collection</translation>
    </message>
    <message>
        <source> Asignar libro a colección </source>
        <translation> Assign book to collection </translation>
    </message>
    <message>
        <source>Seleccione una colección de la lista</source>
        <translation>Select a collection of the list</translation>
    </message>
    <message>
        <source>Tomeo - Asignar a Clasificaciones</source>
        <translation>Tomeo - Assign classification</translation>
    </message>
    <message>
        <source> Asignar título a clasificación </source>
        <translation> Assign title to classification </translation>
    </message>
    <message>
        <source>Seleccione una clasificación de la lista</source>
        <translation>Select a classification of the list</translation>
    </message>
    <message>
        <source>Tomeo - Asignar a Grupo</source>
        <translation> Tomeo - Assign to group</translation>
    </message>
    <message>
        <source> Asignar título a grupo </source>
        <translation> Assign title to group </translation>
    </message>
    <message>
        <source>Seleccione un grupo de la lista</source>
        <translation>Select a group of the list</translation>
    </message>
    <message>
        <source>Introduzca el número de libro en esta colección</source>
        <translation>Enter the number of book in this collection</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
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
        <source>El título o el elemento ya no está en el catálogo. La lista se ha vuelto a leer.</source>
        <translation>The title or the element is no longer in the catalogue. The list has been read again.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_QuitarElem</name>
    <message>
        <source>Tomeo - Quitar título de tema</source>
        <translation>Tomeo - Remove title from subject</translation>
    </message>
    <message>
        <source> Quitar título de tema </source>
        <translation> Remove title from subject </translation>
    </message>
    <message>
        <source>del tema:</source>
        <translation>from subject:</translation>
    </message>
    <message>
        <source>Tomeo - Quitar título de colección</source>
        <translation>Tomeo - Remove title from collection</translation>
    </message>
    <message>
        <source> Quitar título de colección </source>
        <translation> Remove title from collection </translation>
    </message>
    <message>
        <source>de la colección:</source>
        <translation>from collection:</translation>
    </message>
    <message>
        <source>Tomeo - Quitar título de Clasificación</source>
        <translation>Tomeo - Remove title from classification</translation>
    </message>
    <message>
        <source> Quitar título de clasificación </source>
        <translation> Remove title from classification </translation>
    </message>
    <message>
        <source>de la clasificación:</source>
        <translation>from classification:</translation>
    </message>
    <message>
        <source>Tomeo - Quitar título de grupo</source>
        <translation>Tomeo - Remove title from group</translation>
    </message>
    <message>
        <source> Quitar título de grupo </source>
        <translation> Remove title from group </translation>
    </message>
    <message>
        <source>del grupo:</source>
        <translation>from group:</translation>
    </message>
    <message>
        <source>Está seguro de querer quitar el título:</source>
        <translation>Are you safe of wanting to remove the title:</translation>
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
        <source>El título ya no pertenece a ese elemento. No se ha cambiado nada.</source>
        <translation>The title no longer belongs to that element. Nothing has been changed.</translation>
    </message>
</context>
<context>
    <name>tomeo::ConfirmaAsignacion</name>
    <message>
        <source>Asignación completada</source>
        <translation>Completed assign</translation>
    </message>
    <message>
        <source>Eliminación completada</source>
        <translation>Completed remove</translation>
    </message>
    <message>
        <source>El título:</source>
        <translation>The title:</translation>
    </message>
    <message>
        <source>El libro:</source>
        <translation>The book:</translation>
    </message>
    <message>
        <source>Ha sido asignado al tema:</source>
        <translation>Has been assigned to the subject:</translation>
    </message>
    <message>
        <source>Ha sido asignado a la colección:</source>
        <translation>Has been assigned to the collection:</translation>
    </message>
    <message>
        <source>Ha sido asignado a la clasificación:</source>
        <translation>Has been assigned to the classification:</translation>
    </message>
    <message>
        <source>Ha sido asignado al grupo:</source>
        <translation>Has been assigned to the group:</translation>
    </message>
    <message>
        <source>Ha sido eliminado del tema:</source>
        <translation>Has been eliminated from the subject:</translation>
    </message>
    <message>
        <source>Ha sido eliminado de la colección:</source>
        <translation>Has been eliminated from the collection:</translation>
    </message>
    <message>
        <source>Ha sido eliminado de la clasificación:</source>
        <translation>Has been eliminated from the classification:</translation>
    </message>
    <message>
        <source>Ha sido eliminado del grupo:</source>
        <translation>Has been eliminated from the group:</translation>
    </message>
    <message>
        <source>  ha dejado de pertenecer a un tema, por lo que ha quedado libre para ser asignado a otro.</source>
        <translation>  has stopped belonging to a subject, reason why it has been free to be assigned to another one.</translation>
    </message>
    <message>
        <source>  ha dejado de pertenecer a una colección, por lo que ha quedado libre para ser asignado a otra.</source>
        <translation>  has stopped belonging to a collection, reason why it has been free to be assigned to another one.</translation>
    </message>
    <message>
        <source>  ha dejado de pertenecer a una clasificación, por lo que ha quedado libre para ser asignado a otra.</source>
        <translation>  has stopped belonging to a classification, reason why it has been free to be assigned to another one.</translation>
    </message>
    <message>
        <source>  ha dejado de pertenecer a un grupo, por lo que ha quedado libre para ser asignado a otro.</source>
        <translation>  has stopped belonging to a group, reason why it has been free to be assigned to another one.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Acept</translation>
    </message>
</context>
</TS>
