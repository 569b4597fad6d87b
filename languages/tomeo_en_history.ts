<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_Borrados</name>
    <message>
        <source>Autor/es</source>
        <translation>Author/s</translation>
    </message>
    <message>
        <source>Editorial</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <source>Título del libro</source>
        <translation>Title of the book</translation>
    </message>
    <message>
        <source>Párrafo insertado el:</source>
        <translation>Paragraph inserted on:</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Libros</source>
        <translation>Books</translation>
    </message>
    <message>
        <source>Párrafos</source>
        <translation>Paragraphs</translation>
    </message>
    <message>
        <source>Temas</source>
        <translation>Subjects</translation>
    </message>
    <message>
        <source>Colecciones</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>Clasificaciones</source>
        <translation>Classifications</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Autores</source>
        <translation>Authors</translation>
    </message>
    <message>
        <source>Bibliografía</source>
        <translation>Bibliography</translation>
    </message>
    <message>
        <source>Editoriales</source>
        <translation>Editorials</translation>
    </message>
    <message>
        <source>Procedencias</source>
        <translation>Origins</translation>
    </message>
    <message>
        <source>Ubicaciones</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Países</source>
        <translation>Countries</translation>
    </message>
    <message>
        <source> Título</source>
        <translation> Title</translation>
    </message>
    <message>
        <source> Descripción</source>
        <translation> Description</translation>
    </message>
    <message>
        <source> Tema</source>
        <translation> Subject</translation>
    </message>
    <message>
        <source> Colección</source>
        <translation> Collection</translation>
    </message>
    <message>
        <source> Clasificación</source>
        <translation> Classification</translation>
    </message>
    <message>
        <source> Grupo</source>
        <translation> Group</translation>
    </message>
    <message>
        <source> Autor</source>
        <translation> Author</translation>
    </message>
    <message>
        <source> Título/Autor</source>
        <translation> Title/Author</translation>
    </message>
    <message>
        <source> Editorial</source>
        <translation> Editorial</translation>
    </message>
    <message>
        <source> Procedencia</source>
        <translation> Origin</translation>
    </message>
    <message>
        <source> Ubicación</source>
        <translation> Location</translation>
    </message>
    <message>
        <source> Idioma</source>
        <translation> Language</translation>
    </message>
    <message>
        <source> País</source>
        <translation> Country</translation>
    </message>
    <message>
        <source> Alta</source>
        <translation> Entrance</translation>
    </message>
    <message>
        <source> Borrado</source>
        <translation> Erased</translation>
    </message>
    <message>
        <source> Borrada</source>
        <translation> Erased</translation>
    </message>
    <message>
        <source>Relación de libros eliminados de Tomeo (</source>
        <translation>Relation of eliminated books of Tomeo (</translation>
    </message>
    <message>
        <source>Relación de párrafos eliminados de Tomeo (</source>
        <translation>Relation of eliminated paragraphs of Tomeo (</translation>
    </message>
    <message>
        <source>Relación de temas eliminados de Tomeo (</source>
        <translation>Relation of eliminated subjects of Tomeo (</translation>
    </message>
    <message>
        <source>Relación de colecciones eliminadas de Tomeo (</source>
        <translation>Relation of eliminated collections of Tomeo (</translation>
    </message>
    <message>
        <source>Relación de clasificaciones eliminadas de Tomeo (</source>
        <translation>Relation of eliminated classifications of Tomeo (</translation>
    </message>
    <message>
        <source>Relación de grupos eliminados de Tomeo (</source>
        <translation>Relation of eliminated groups of Tomeo (</translation>
    </message>
    <message>
        <source>Relación de autores eliminados de Tomeo (</source>
        <translation>Relation of eliminated authors of Tomeo (</translation>
    </message>
    <message>
        <source>Relación de títulos en bibliografía de autor eliminados de Tomeo (</source>
        <translation>Relation of eliminated titles in bibliography of author of Tomeo (</translation>
    </message>
    <message>
        <source>Relación de editoriales eliminadas de Tomeo (</source>
        <translation>Relation of eliminated editorials of Tomeo (</translation>
    </message>
    <message>
        <source>Relación de procedencias eliminadas de Tomeo (</source>
        <translation>Relation of eliminated origins of Tomeo (</translation>
    </message>
    <message>
        <source>Relación de ubicaciones eliminadas de Tomeo (</source>
        <translation>Relation of eliminated locations of Tomeo (</translation>
    </message>
    <message>
        <source>Relación de idiomas eliminados de Tomeo (</source>
        <translation>Relation of eliminated languages of Tomeo (</translation>
    </message>
    <message>
        <source>Relación de países eliminados de Tomeo (</source>
        <translation>Relation of eliminated countries of Tomeo (</translation>
    </message>
    <message>
        <source>Limpiar libros borrados</source>
        <translation>Clean erased books</translation>
    </message>
    <message>
        <source>Limpiar párrafos borrados</source>
        <translation>Clean erased paragraphs</translation>
    </message>
    <message>
        <source>Limpiar temas borrados</source>
        <translation>Clean erased subjects</translation>
    </message>
    <message>
        <source>Limpiar colecciones borradas</source>
        <translation>Clean erased collections</translation>
    </message>
    <message>
        <source>Limpiar clasificaciones borradas</source>
        <translation>Clean erased classifications</translation>
    </message>
    <message>
        <source>Limpiar grupos borrados</source>
        <translation>Clean erased groups</translation>
    </message>
    <message>
        <source>Limpiar autores borrados</source>
        <translation>Clean erased authors</translation>
    </message>
    <message>
        <source>Limpiar títulos borrados</source>
        <translation>Clean erased titles</translation>
    </message>
    <message>
        <source>Limpiar editoriales borradas</source>
        <translation>Clean erased editorials</translation>
    </message>
    <message>
        <source>Limpiar procedencias borradas</source>
        <translation>Clean erased origins</translation>
    </message>
    <message>
        <source>Limpiar ubicaciones borradas</source>
        <translation>Clean erased locations</translation>
    </message>
    <message>
        <source>Limpiar idiomas borrados</source>
        <translation>Clean erased languages</translation>
    </message>
    <message>
        <source>Limpiar países borrados</source>
        <translation>Clean erased countries</translation>
    </message>
    <message>
        <source>¿Seguro que desea limpiar la lista de libros borrados?</source>
        <translation>¿Surely that wishes to clean the erased book list?</translation>
    </message>
    <message>
        <source>¿Seguro que desea limpiar la lista de párrafos borrados?</source>
        <translation>¿Surely that wishes to clean the erased paragraphs list?</translation>
    </message>
    <message>
        <source>¿Seguro que desea limpiar la lista de temas borrados?</source>
        <translation>¿Surely that wishes to clean the erased subjects list?</translation>
    </message>
    <message>
        <source>¿Seguro que desea limpiar la lista de colecciones borradas?</source>
        <translation>¿Surely that wishes to clean the erased collections list?</translation>
    </message>
    <message>
        <source>¿Seguro que desea limpiar la lista de clasificaciones borradas?</source>
        <translation>¿Surely that wishes to clean the erased classifications list?</translation>
    </message>
    <message>
        <source>¿Seguro que desea limpiar la lista de grupos borrados?</source>
        <translation>¿Surely that wishes to clean the erased groups list?</translation>
    </message>
    <message>
        <source>¿Seguro que desea limpiar la lista de autores borrados?</source>
        <translation>¿Surely that wishes to clean the erased authors list?</translation>
    </message>
    <message>
        <source>¿Seguro que desea limpiar la lista de títulos en bibliografía de autor borrados?</source>
        <translation>¿Surely that wishes to clean the erased titles in bibliography of author list?</translation>
    </message>
    <message>
        <source>¿Seguro que desea limpiar la lista de editoriales borradas?</source>
        <translation>¿Surely that wishes to clean the erased editorials list?</translation>
    </message>
    <message>
        <source>¿Seguro que desea limpiar la lista de procedencias borradas?</source>
        <translation>¿Surely that wishes to clean the erased origins list?</translation>
    </message>
    <message>
        <source>¿Seguro que desea limpiar la lista de ubicaciones borradas?</source>
        <translation>¿Surely that wishes to clean the erased locations list?</translation>
    </message>
    <message>
        <source>¿Seguro que desea limpiar la lista de idiomas borrados?</source>
        <translation>¿Surely that wishes to clean the erased languages list?</translation>
    </message>
    <message>
        <source>¿Seguro que desea limpiar la lista de países borrados?</source>
        <translation>¿Surely that wishes to clean the erased countries list?</translation>
    </message>
    <message>
        <source>Tomeo - Ultimo contacto. Relación de elementos eliminados de Tomeo</source>
        <translation>Tomeo - Last Contact. Relation of elements erased of Tomeo</translation>
    </message>
    <message>
        <source>Confirmación para limpiar listado</source>
        <translation>Confirmation to clean listing</translation>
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
<context>
    <name>tomeo::TF_LastCont</name>
    <message>
        <source>Tomeo - Ultimo contacto de libro</source>
        <translation>Tomeo - Last book contact</translation>
    </message>
    <message>
        <source>Tomeo - Ultimo contacto de tema</source>
        <translation>Tomeo - Last subject contact</translation>
    </message>
    <message>
        <source>Tomeo - Ultimo contacto de colección</source>
        <translation>Tomeo - Last collection contact</translation>
    </message>
    <message>
        <source>Tomeo - Ultimo contacto de clasificación</source>
        <translation>Tomeo - Last classification contact</translation>
    </message>
    <message>
        <source>Tomeo - Ultimo contacto de grupo</source>
        <translation>Tomeo - Last group contact</translation>
    </message>
    <message>
        <source>Tomeo - Ultimo contacto de autor</source>
        <translation>Tomeo - Last author contact</translation>
    </message>
    <message>
        <source>Tomeo - Ultimo contacto de editorial</source>
        <translation>Tomeo - Last editorial contact</translation>
    </message>
    <message>
        <source>Ultimo contacto</source>
        <translation>Last contact</translation>
    </message>
    <message>
        <source>Estado anterior</source>
        <translation>Previous state</translation>
    </message>
    <message>
        <source>Estado actual</source>
        <translation>Present state</translation>
    </message>
    <message>
        <source>En el panel 'Estado anterior', aparecen en rojo los valores anteriores, si no estaban vacíos.</source>
        <translation>In the panel 'Previous estate', appear in red the previous values, if they were not empty.</translation>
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
    <message>
        <source>Autor/es</source>
        <translation>Author/s</translation>
    </message>
    <message>
        <source>Editorial</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <source>Número de edición</source>
        <translation>Edition number</translation>
    </message>
    <message>
        <source>Año de edición</source>
        <translation>Edition year</translation>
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
        <source>Fecha de alta</source>
        <translation>Entrance date</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Calificación</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Leído</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Número de páginas</source>
        <translation>Number of pages</translation>
    </message>
    <message>
        <source>Empezado</source>
        <translation>Begun</translation>
    </message>
    <message>
        <source>Con notas</source>
        <translation>With notes</translation>
    </message>
    <message>
        <source>Terminado</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Con párrafos</source>
        <translation>With paragraphs</translation>
    </message>
    <message>
        <source>Número de párrafos</source>
        <translation>Number of paragraphs</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Colección</source>
        <translation>Collection</translation>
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
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Número de títulos</source>
        <translation>Number of titles</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Títulos en bibliografía</source>
        <translation>Titles in bibliography</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Apartado de correos</source>
        <translation>P.O. Box</translation>
    </message>
    <message>
        <source>Año de nacimiento</source>
        <translation>Year of birth</translation>
    </message>
    <message>
        <source>Año de fallecimiento</source>
        <translation>Year of death</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Ciudad</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Código postal</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Telephone</translation>
    </message>
</context>
</TS>
