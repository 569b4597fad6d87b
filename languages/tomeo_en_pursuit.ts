<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_EditSeg</name>
    <message>
        <source>Tomeo - Editar seguimiento de: </source>
        <translation>Tomeo - Edit pursuit of: </translation>
    </message>
    <message>
        <source> Seguimiento de título </source>
        <translation> Title pursuit </translation>
    </message>
    <message>
        <source> Leído </source>
        <translation> Read </translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source> Calificación </source>
        <translation> Qualification </translation>
    </message>
    <message>
        <source>Obra maestra</source>
        <translation>Masterpiece</translation>
    </message>
    <message>
        <source>Excelente</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Bueno</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Interesante</source>
        <translation>Interesting</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Mediocre</source>
        <translation>Mediocre</translation>
    </message>
    <message>
        <source>Malo</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>Indiferente</source>
        <translation>Indifferent</translation>
    </message>
    <message>
        <source>Ninguna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Comenzado</source>
        <translation>Begun</translation>
    </message>
    <message>
        <source>Terminado</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source> Notas</source>
        <translation> Notes</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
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
        <source>Fecha no válida</source>
        <translation>Nonvalid date</translation>
    </message>
    <message>
        <source>La fecha límite es el día de hoy</source>
        <translation>Date limit is today</translation>
    </message>
    <message>
        <source>La fecha en que termina la lectura del libro no puede</source>
        <translation>The date in which the reading of the book finishes cannot be</translation>
    </message>
    <message>
        <source>ser más antigua que la fecha de su comienzo</source>
        <translation>older than the date of its beginning</translation>
    </message>
    <message>
        <source>La fecha no es correcta. Escríbala como dd/mm/aaaa.</source>
        <translation>The date is not correct. Write it as dd/mm/yyyy.</translation>
    </message>
    <message>
        <source>El título ya no está en el catálogo. No se ha cambiado nada.</source>
        <translation>The title is no longer in the catalogue. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_EditarNotas</name>
    <message>
        <source>Editar notas</source>
        <translation>Edit Notes</translation>
    </message>
    <message>
        <source> Editar notas de tema </source>
        <translation> Edit notes of subject </translation>
    </message>
    <message>
        <source> Editar notas de colección </source>
        <translation> Edit notes of collections </translation>
    </message>
    <message>
        <source> Editar notas de clasificación </source>
        <translation> Edit notes of classification </translation>
    </message>
    <message>
        <source> Editar notas de grupo </source>
        <translation> Edit notes of group </translation>
    </message>
    <message>
        <source> Editar notas de autor </source>
        <translation> Edit notes of author </translation>
    </message>
    <message>
        <source> Editar notas de editorial </source>
        <translation> Edit notes of editorial </translation>
    </message>
    <message>
        <source> Texto:</source>
        <translation> Text:</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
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
        <source>El elemento ya no está en el catálogo. No se ha cambiado nada.</source>
        <translation>The element is no longer in the catalogue. Nothing was changed.</translation>
    </message>
</context>
</TS>
