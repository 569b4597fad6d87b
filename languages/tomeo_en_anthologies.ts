<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_MostrarTitRep</name>
    <message>
        <source>Libros - Título repetido</source>
        <translation>Books - Existing title</translation>
    </message>
    <message>
        <source>El título ya existe</source>
        <translation>The title already exists</translation>
    </message>
    <message>
        <source>Contenido en</source>
        <translation>Contained in</translation>
    </message>
    <message>
        <source>Autor/es</source>
        <translation>Author/s</translation>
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
        <source>Año de edición</source>
        <translation>Year ediction</translation>
    </message>
    <message>
        <source>Edición</source>
        <translation>Ediction</translation>
    </message>
    <message>
        <source>Número de título</source>
        <translation>Number of title</translation>
    </message>
    <message>
        <source>Fecha de entrada</source>
        <translation>Date of discharge</translation>
    </message>
    <message>
        <source>Nota: Tomeo permite guardar dos o más libros con el mismo título, no obstante, para determinadas operaciones (búsqueda avanzada, etc.), es conveniente, aunque no necesario,  distinguir los títulos. P.E. &apos;Antiguo&apos;, &apos;Nuevo&apos;, &apos;I&apos;, &apos;II&apos;.</source>
        <translation>Note: Tomeo allows to keep two or more books with the same title, however, for certain operations (advanced search, etc.), is advisable, although nonnecessary, to distinguish the titles. For example &apos;Old&apos;, &apos;New&apos;, &apos;I&apos;, &apos;II&apos;.</translation>
    </message>
    <message>
        <source>¿ Desea guardar el título de todos modos ?</source>
        <translation>¿ Do you wish to save the title anyway ?</translation>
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
<context>
    <name>tomeo::TF_TitSecRepetido</name>
    <message>
        <source>Libros - Título repetido</source>
        <translation>Books - Existing title</translation>
    </message>
    <message>
        <source>¡Operación no permitida!</source>
        <translation> ¡ Operation nonallowed ! </translation>
    </message>
    <message>
        <source>El título</source>
        <translation>The title</translation>
    </message>
    <message>
        <source>Ya ha sido introducido</source>
        <translation>Has already been introduced</translation>
    </message>
    <message>
        <source>No pueden existir dos títulos iguales compartiendo el mismo volúmen. Tampoco ninguno de los títulos contenidos en el volumen puede ser igual al título del volumen.</source>
        <translation>Two equal titles cannot exist sharing the same volume. In the same way, no of the titles contained in the volume can be equal to the title of the volume.</translation>
    </message>
    <message>
        <source>Si se encuentra con que uno de los títulos que contiene el volumen coincide con el título del volumen, cambie uno de los dos, por ejemplo, añadir &apos;Vol&apos; al título del volumen. (Pulse &apos;Cancelar todo&apos;) para realizar esta operación</source>
        <translation>If you are whereupon one of the titles that contain the volume agrees with the title of the volume, you both change one of, for example, adding &apos;Vol&apos; to the title of the volume. (Press &apos;Cancel all&apos;) to conduct this operation</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_VerAntologias</name>
    <message>
        <source> Antologías - %1</source>
        <translation> Anthologies - %1</translation>
    </message>
    <message>
        <source> Antologías (%1)</source>
        <translation> Anthologies (%1)</translation>
    </message>
    <message>
        <source>Num.</source>
        <translation>Num.</translation>
    </message>
    <message>
        <source>Antología</source>
        <translation>Anthology</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Num. Títulos</source>
        <translation>Num. Titles</translation>
    </message>
    <message>
        <source>Editorial</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <source>Autor/es</source>
        <translation>Author/s</translation>
    </message>
    <message>
        <source>Colección</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Clasificado en</source>
        <translation>Classified in</translation>
    </message>
    <message>
        <source>Párrafos</source>
        <translation>Paragraphs</translation>
    </message>
    <message>
        <source>Ultimo contacto</source>
        <translation>Last contact</translation>
    </message>
    <message>
        <source>Cerrar seleccionando antología</source>
        <translation>Close selecting anthology</translation>
    </message>
    <message>
        <source>Cerrar seleccionando título</source>
        <translation>Close selecting title</translation>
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
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
</context>
</TS>
