<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_FullInfoLib</name>
    <message>
        <source>Tomeo - Datos completos de libro</source>
        <translation>Tomeo - Complete data of book</translation>
    </message>
    <message>
        <source> Datos completos de libro </source>
        <translation> Complete data of book </translation>
    </message>
    <message>
        <source> Datos del volumen </source>
        <translation> Data of the volume </translation>
    </message>
    <message>
        <source> Datos del título </source>
        <translation> Data of the title </translation>
    </message>
    <message>
        <source> Datos del seguimiento </source>
        <translation>Data of pursuit</translation>
    </message>
    <message>
        <source>I.S.B.N.</source>
        <translation>I.S.B.N.</translation>
    </message>
    <message>
        <source>Editorial</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <source>Edición</source>
        <translation>Ediction</translation>
    </message>
    <message>
        <source>Año edición</source>
        <translation>Year Ediction</translation>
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
        <source>Precio</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Ubicación</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Fecha de alta</source>
        <translation>Date discharge</translation>
    </message>
    <message>
        <source>Colección</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Contenido en</source>
        <translation>Content in</translation>
    </message>
    <message>
        <source>Ultimo contacto</source>
        <translation>Last contact</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Clasificación</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Título leído</source>
        <translation>Read title</translation>
    </message>
    <message>
        <source>Calificación</source>
        <translation>Qualification</translation>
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
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Párrafos</source>
        <translation>Paragraphs</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_FullInfoAut</name>
    <message>
        <source>Tomeo - Datos completos de autor</source>
        <translation>Tomeo - Complete data of author</translation>
    </message>
    <message>
        <source> Datos completos de autor </source>
        <translation> Complete data of author </translation>
    </message>
    <message>
        <source>Número de títulos</source>
        <translation>Number of Titles</translation>
    </message>
    <message>
        <source>Títulos en bibliografía</source>
        <translation>Titles Bibliography</translation>
    </message>
    <message>
        <source>Fecha de alta</source>
        <translation>Date Entrance</translation>
    </message>
    <message>
        <source>Ultimo contacto</source>
        <translation>Last Contact</translation>
    </message>
    <message>
        <source>Año nacimiento</source>
        <translation>Born</translation>
    </message>
    <message>
        <source>Año fallecimiento</source>
        <translation>Dead</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Ap. de Correos</source>
        <translation>P.O.Box</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_FullInfoEdi</name>
    <message>
        <source>Tomeo - Datos completos de editorial</source>
        <translation>Tomeo - Complete data of editorial</translation>
    </message>
    <message>
        <source> Datos completos de editorial </source>
        <translation> Complete data of editorial </translation>
    </message>
    <message>
        <source>Total libros</source>
        <translation>Total books</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Fecha de alta</source>
        <translation>Date of discharge</translation>
    </message>
    <message>
        <source>Ultimo contacto</source>
        <translation>Last contact</translation>
    </message>
    <message>
        <source>Ciudad</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Ap. de Correos</source>
        <translation>P.O. box</translation>
    </message>
    <message>
        <source>C. Postal</source>
        <translation>P. Code</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Siguiente</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
</context>
</TS>
