<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::ImportadorBibtex</name>
    <message>
        <source>Llaves o comillas sin cerrar: la entrada no se puede leer</source>
        <translation>Unclosed braces or quotes: the entry cannot be read</translation>
    </message>
    <message>
        <source>La entrada anida llaves a más de %1 niveles</source>
        <translation>The entry nests braces more than %1 levels deep</translation>
    </message>
    <message>
        <source>Entrada mal formada: &quot;%1&quot; inesperado</source>
        <translation>Malformed entry: unexpected &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Línea %1: el campo %2 pasa de %3 caracteres; se corta</source>
        <translation>Line %1: the field %2 is longer than %3 characters; it is cut</translation>
    </message>
    <message>
        <source>El archivo repite sus textos (@string) hasta más de %1 millones de caracteres: no se importa.</source>
        <translation>The file repeats its texts (@string) to more than %1 million characters: it is not imported.</translation>
    </message>
    <message>
        <source>No es un archivo BibTeX: no tiene ninguna entrada @book, @article…</source>
        <translation>Not a BibTeX file: it has no @book, @article… entry</translation>
    </message>
</context>
<context>
    <name>tomeo::ImportadorTellicoCsv</name>
    <message>
        <source>El archivo está vacío</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>No es una exportación CSV de Tellico: falta la columna Title</source>
        <translation>Not a Tellico CSV export: the Title column is missing</translation>
    </message>
</context>
<context>
    <name>tomeo::ExportGoodreads</name>
    <message>
        <source>Interesante</source>
        <translation>Interesting</translation>
    </message>
    <message>
        <source>Mediocre</source>
        <translation>Mediocre</translation>
    </message>
    <message>
        <source>Indiferente</source>
        <translation>Indifferent</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Edición</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Price</translation>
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
        <source>Procedencia</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Ubicación</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Empezado</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Terminado</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Calificación</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Contiene</source>
        <translation>Contains</translation>
    </message>
</context>
</TS>
