<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::ImportacionTextos</name>
    <message>
        <source>Comillas sin cerrar: la fila no se puede leer</source>
        <translation>Unclosed quotes: the row cannot be read</translation>
    </message>
    <message>
        <source>Texto tras las comillas de cierre de un campo</source>
        <translation>Text after the closing quote of a field</translation>
    </message>
    <message>
        <source>La fila tiene %1 campos y la cabecera %2</source>
        <translation>The row has %1 fields and the header %2</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>No title</translation>
    </message>
    <message>
        <source>Línea %1: el texto no es UTF-8; se ha leído como Latin-1</source>
        <translation>Line %1: the text is not UTF-8; it was read as Latin-1</translation>
    </message>
    <message>
        <source>Línea %1: "%2" no se entiende en %3; se guarda en las notas</source>
        <translation>Line %1: "%2" is not understood in %3; it is kept in the notes</translation>
    </message>
</context>
<context>
    <name>tomeo::ImportadorGoodreads</name>
    <message>
        <source>El archivo está vacío</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>No es una exportación de Goodreads: falta la columna Title o Author</source>
        <translation>Not a Goodreads export: the Title or Author column is missing</translation>
    </message>
</context>
<context>
    <name>tomeo::ImportadorLibraryThing</name>
    <message>
        <source>El archivo está vacío</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>No es una exportación de LibraryThing: falta la columna Title</source>
        <translation>Not a LibraryThing export: the Title column is missing</translation>
    </message>
    <message>
        <source>El archivo no es UTF-8; se ha leído como Latin-1</source>
        <translation>The file is not UTF-8; it was read as Latin-1</translation>
    </message>
    <message>
        <source>El JSON no se puede leer (posición %1): %2</source>
        <translation>The JSON cannot be read (position %1): %2</translation>
    </message>
    <message>
        <source>No es un libro</source>
        <translation>Not a book</translation>
    </message>
</context>
<context>
    <name>tomeo::ImportadorTellico</name>
    <message>
        <source>El archivo de Tellico no se puede abrir</source>
        <translation>The Tellico file cannot be opened</translation>
    </message>
    <message>
        <source>El archivo de Tellico no es un zip válido: %1</source>
        <translation>The Tellico file is not a valid zip: %1</translation>
    </message>
    <message>
        <source>El archivo de Tellico no contiene tellico.xml</source>
        <translation>The Tellico file does not contain tellico.xml</translation>
    </message>
    <message>
        <source>El tellico.xml del archivo es demasiado grande</source>
        <translation>The file's tellico.xml is too large</translation>
    </message>
    <message>
        <source>No se puede leer tellico.xml: %1</source>
        <translation>tellico.xml cannot be read: %1</translation>
    </message>
    <message>
        <source>El archivo está vacío</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>La colección de Tellico no es de libros ni una bibliografía (tipo %1)</source>
        <translation>The Tellico collection is neither books nor a bibliography (type %1)</translation>
    </message>
    <message>
        <source>El XML de Tellico no se puede leer (línea %1): %2</source>
        <translation>The Tellico XML cannot be read (line %1): %2</translation>
    </message>
    <message>
        <source>El archivo no contiene una colección de Tellico</source>
        <translation>The file does not contain a Tellico collection</translation>
    </message>
</context>
</TS>
