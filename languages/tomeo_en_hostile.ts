<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::ImportacionTextos</name>
    <message>
        <source>El archivo tiene más de %1 filas o libros: no se importa. Divídalo en archivos más pequeños.</source>
        <translation>The file holds more than %1 rows or books: it is not imported. Split it into smaller files.</translation>
    </message>
    <message>
        <source>El archivo anida elementos a más de %1 niveles: no es una exportación de libros y no se importa.</source>
        <translation>The file nests elements more than %1 levels deep: it is no export of books and is not imported.</translation>
    </message>
</context>
<context>
    <name>tomeo::Importacion</name>
    <message>
        <source>Línea %1: %2 = %3 está fuera de lo que el catálogo admite (de 0 a %4); se guarda en las notas.</source>
        <translation>Line %1: %2 = %3 is outside what the catalogue takes (0 to %4); it is kept in the notes.</translation>
    </message>
</context>
<context>
    <name>tomeo::Formatos</name>
    <message>
        <source>%1 pasa de %2 MB: no es una exportación de libros y no se importa.</source>
        <translation>%1 is larger than %2 MB: it is no export of books and is not imported.</translation>
    </message>
</context>
</TS>
