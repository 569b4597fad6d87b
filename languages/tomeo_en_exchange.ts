<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TFrameLib</name>
    <message>
        <source>Importar…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source> Importar libros de un archivo (CSV de Tomeo, Goodreads, LibraryThing, Tellico)</source>
        <translation> Import books from a file (Tomeo CSV, Goodreads, LibraryThing, Tellico)</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source> Exportar todos los libros a un archivo CSV o BibTeX</source>
        <translation> Export every book to a CSV or BibTeX file</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_Importar</name>
    <message>
        <source>Tomeo - Importar libros</source>
        <translation>Tomeo - Import books</translation>
    </message>
    <message>
        <source>Archivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Formato:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Examinar…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Reconocer por el archivo</source>
        <translation>Recognise from the file</translation>
    </message>
    <message>
        <source>CSV de Tomeo</source>
        <translation>Tomeo CSV</translation>
    </message>
    <message>
        <source>Goodreads (CSV)</source>
        <translation>Goodreads (CSV)</translation>
    </message>
    <message>
        <source>LibraryThing (TSV o JSON)</source>
        <translation>LibraryThing (TSV or JSON)</translation>
    </message>
    <message>
        <source>Tellico (.tc)</source>
        <translation>Tellico (.tc)</translation>
    </message>
    <message>
        <source>Tellico (CSV)</source>
        <translation>Tellico (CSV)</translation>
    </message>
    <message>
        <source>BibTeX o BibLaTeX (.bib)</source>
        <translation>BibTeX or BibLaTeX (.bib)</translation>
    </message>
    <message>
        <source>BibTeX o BibLaTeX (*.bib)</source>
        <translation>BibTeX or BibLaTeX (*.bib)</translation>
    </message>
    <message>
        <source>Vista previa (no se ha guardado nada todavía):</source>
        <translation>Preview (nothing has been saved yet):</translation>
    </message>
    <message>
        <source>Importar también los libros que parecen repetidos</source>
        <translation>Import the books that look repeated too</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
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
        <source>Listas de libros (*.csv *.tsv *.txt *.json *.tc *.xml *.bib)</source>
        <translation>Book lists (*.csv *.tsv *.txt *.json *.tc *.xml *.bib)</translation>
    </message>
    <message>
        <source>CSV de Tomeo, Goodreads o Tellico (*.csv)</source>
        <translation>Tomeo, Goodreads or Tellico CSV (*.csv)</translation>
    </message>
    <message>
        <source>LibraryThing (*.tsv *.txt *.json)</source>
        <translation>LibraryThing (*.tsv *.txt *.json)</translation>
    </message>
    <message>
        <source>Tellico (*.tc *.xml)</source>
        <translation>Tellico (*.tc *.xml)</translation>
    </message>
    <message>
        <source>Todos los archivos (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Importar libros</source>
        <translation>Import books</translation>
    </message>
    <message>
        <source>Elija el archivo que quiere importar.</source>
        <translation>Choose the file you want to import.</translation>
    </message>
    <message>
        <source>No se ha podido leer el archivo.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>Formato: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>No se ha importado nada: un libro no se ha podido guardar.</source>
        <translation>Nothing was imported: a book could not be saved.</translation>
    </message>
    <message>
        <source>Importación cancelada. No se ha guardado nada.</source>
        <translation>Import cancelled. Nothing was saved.</translation>
    </message>
    <message>
        <source>Se han importado %1 libros (%2 títulos).</source>
        <translation>%1 books imported (%2 titles).</translation>
    </message>
    <message>
        <source>Lo que no cabía en las notas está en %1</source>
        <translation>What did not fit in the notes is in %1</translation>
    </message>
    <message>
        <source>No se ha podido escribir el informe de lo que no cabía en las notas: %1</source>
        <translation>The report of what did not fit in the notes could not be written: %1</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_Exportar</name>
    <message>
        <source>Tomeo - Exportar libros</source>
        <translation>Tomeo - Export books</translation>
    </message>
    <message>
        <source> Formato </source>
        <translation> Format </translation>
    </message>
    <message>
        <source>CSV de Tomeo (se puede volver a importar)</source>
        <translation>Tomeo CSV (can be imported again)</translation>
    </message>
    <message>
        <source>BibTeX (para citar)</source>
        <translation>BibTeX (for citing)</translation>
    </message>
    <message>
        <source>BibLaTeX (para citar con biber)</source>
        <translation>BibLaTeX (for citing with biber)</translation>
    </message>
    <message>
        <source>Goodreads (CSV que leen otros servicios)</source>
        <translation>Goodreads (CSV other services read)</translation>
    </message>
    <message>
        <source>Archivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Examinar…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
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
        <source>Exportar libros</source>
        <translation>Export books</translation>
    </message>
    <message>
        <source>BibTeX (*.bib)</source>
        <translation>BibTeX (*.bib)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Escriba o elija el archivo donde exportar.</source>
        <translation>Type or choose the file to export to.</translation>
    </message>
    <message>
        <source>No se puede escribir el archivo.</source>
        <translation>The file cannot be written.</translation>
    </message>
    <message>
        <source>Libros exportados a %1</source>
        <translation>Books exported to %1</translation>
    </message>
    <message>
        <source>libros</source>
        <translation>books</translation>
    </message>
</context>
<context>
    <name>tomeo::ImportadorCsv</name>
    <message>
        <source>Línea %1: valor no válido en «%2» (%3); se guarda en las notas.</source>
        <translation>Line %1: invalid value in "%2" (%3); kept in the notes.</translation>
    </message>
    <message>
        <source>El archivo no está en UTF-8: se ha leído como Latin-1.</source>
        <translation>The file is not UTF-8: it was read as Latin-1.</translation>
    </message>
    <message>
        <source>El archivo está vacío.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>La primera línea no nombra las columnas «title» y «authors»: no es un CSV de Tomeo.</source>
        <translation>The first line does not name the columns "title" and "authors": it is not a Tomeo CSV.</translation>
    </message>
    <message>
        <source>Comillas sin cerrar hasta el final del archivo.</source>
        <translation>A quote left open up to the end of the file.</translation>
    </message>
    <message>
        <source>La fila tiene %1 campos y la cabecera %2.</source>
        <translation>The row has %1 fields and the header %2.</translation>
    </message>
    <message>
        <source>La fila no tiene título.</source>
        <translation>The row has no title.</translation>
    </message>
    <message>
        <source>Título contenido sin un volumen delante.</source>
        <translation>Contained title without a volume before it.</translation>
    </message>
    <message>
        <source>La fila no tiene autor.</source>
        <translation>The row has no author.</translation>
    </message>
</context>
<context>
    <name>tomeo::Importacion</name>
    <message>
        <source>Línea %1: fechas de lectura no válidas; se guardan en las notas.</source>
        <translation>Line %1: invalid reading dates; kept in the notes.</translation>
    </message>
    <message>
        <source>La fila no tiene autor.</source>
        <translation>The row has no author.</translation>
    </message>
    <message>
        <source>La fila no tiene título.</source>
        <translation>The row has no title.</translation>
    </message>
    <message>
        <source>Línea %1: más de %2 autores; los demás se guardan en las notas.</source>
        <translation>Line %1: more than %2 authors; the others are kept in the notes.</translation>
    </message>
    <message>
        <source>Línea %1: el dígito de control del ISBN %2 no es correcto.</source>
        <translation>Line %1: the check digit of ISBN %2 is wrong.</translation>
    </message>
    <message>
        <source>Línea %1: «%2» no tiene la forma de un ISBN.</source>
        <translation>Line %1: "%2" does not have the form of an ISBN.</translation>
    </message>
    <message>
        <source>Línea %1: fecha de alta posterior a hoy; se guarda en las notas.</source>
        <translation>Line %1: date of entry after today; kept in the notes.</translation>
    </message>
    <message>
        <source>Línea %1: un volumen necesita un solo autor y al menos dos títulos distintos; sus títulos se guardan en las notas.</source>
        <translation>Line %1: a volume needs a single author and at least two different titles; its titles are kept in the notes.</translation>
    </message>
    <message>
        <source>Mismo ISBN que «%1».</source>
        <translation>Same ISBN as "%1".</translation>
    </message>
    <message>
        <source>Mismo título y primer autor que un libro ya catalogado o anterior en el archivo.</source>
        <translation>Same title and first author as a book already catalogued or earlier in the file.</translation>
    </message>
    <message>
        <source>Línea %1 («%2»): %3</source>
        <translation>Line %1 ("%2"): %3</translation>
    </message>
    <message>
        <source>Libros que se importarán: %1 de %2</source>
        <translation>Books to be imported: %1 of %2</translation>
    </message>
    <message>
        <source>Autores nuevos (%1):</source>
        <translation>New authors (%1):</translation>
    </message>
    <message>
        <source>Editoriales nuevas (%1):</source>
        <translation>New editorials (%1):</translation>
    </message>
    <message>
        <source>Idiomas nuevos (%1):</source>
        <translation>New languages (%1):</translation>
    </message>
    <message>
        <source>Procedencias nuevas (%1):</source>
        <translation>New origins (%1):</translation>
    </message>
    <message>
        <source>Ubicaciones nuevas (%1):</source>
        <translation>New locations (%1):</translation>
    </message>
    <message>
        <source>Temas nuevos (%1):</source>
        <translation>New subjects (%1):</translation>
    </message>
    <message>
        <source>Colecciones nuevas (%1):</source>
        <translation>New collections (%1):</translation>
    </message>
    <message>
        <source>Clasificaciones nuevas (%1):</source>
        <translation>New classifications (%1):</translation>
    </message>
    <message>
        <source>Grupos nuevos (%1):</source>
        <translation>New groups (%1):</translation>
    </message>
    <message>
        <source>Filas rechazadas (%1):</source>
        <translation>Rejected rows (%1):</translation>
    </message>
    <message>
        <source>  Línea %1: %2</source>
        <translation>  Line %1: %2</translation>
    </message>
    <message>
        <source>Parecen repetidos, se importarán (%1):</source>
        <translation>Look repeated, will be imported (%1):</translation>
    </message>
    <message>
        <source>Parecen repetidos, no se importarán (%1):</source>
        <translation>Look repeated, will not be imported (%1):</translation>
    </message>
    <message>
        <source>  Línea %1: %2 — %3</source>
        <translation>  Line %1: %2 — %3</translation>
    </message>
    <message>
        <source>Avisos (%1):</source>
        <translation>Warnings (%1):</translation>
    </message>
    <message>
        <source>empezado</source>
        <translation>started</translation>
    </message>
    <message>
        <source>terminado</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>calificación sin leer</source>
        <translation>rating of a book not read</translation>
    </message>
    <message>
        <source>Línea %1: calificación de un libro no leído; se guarda en las notas.</source>
        <translation>Line %1: rating of a book not read; kept in the notes.</translation>
    </message>
    <message>
        <source>precio</source>
        <translation>price</translation>
    </message>
    <message>
        <source>año</source>
        <translation>year</translation>
    </message>
    <message>
        <source>edición</source>
        <translation>edition</translation>
    </message>
    <message>
        <source>páginas</source>
        <translation>pages</translation>
    </message>
    <message>
        <source>Línea %1: las notas pasan de %2 caracteres; lo que no cabe se lista aparte.</source>
        <translation>Line %1: the notes are longer than %2 characters; what does not fit is listed apart.</translation>
    </message>
    <message>
        <source>autores</source>
        <translation>authors</translation>
    </message>
    <message>
        <source>Línea %1: el título pasa de %2 caracteres; el resto se guarda en las notas.</source>
        <translation>Line %1: the title is longer than %2 characters; the rest is kept in the notes.</translation>
    </message>
    <message>
        <source>resto del título</source>
        <translation>rest of the title</translation>
    </message>
    <message>
        <source>fecha de alta</source>
        <translation>date added</translation>
    </message>
    <message>
        <source>contiene</source>
        <translation>contains</translation>
    </message>
    <message>
        <source>Autores nuevos que se guardan como están escritos, sin saber cuál es el apellido (%1):</source>
        <translation>New authors kept as written, the surname not being certain (%1):</translation>
    </message>
    <message>
        <source>%1 (escrito «%2»)</source>
        <translation>%1 (written "%2")</translation>
    </message>
    <message>
        <source>Autores que ya están en el catálogo (%1):</source>
        <translation>Authors already in the catalogue (%1):</translation>
    </message>
    <message>
        <source>No caben en las notas; se escriben en un informe junto al catálogo (%1):</source>
        <translation>Not fitting in the notes; written to a report beside the catalogue (%1):</translation>
    </message>
    <message>
        <source>Línea %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Lo que no ha cabido en las notas de los libros importados (%1):</source>
        <translation>What did not fit in the notes of the imported books (%1):</translation>
    </message>
</context>
<context>
    <name>tomeo::Formatos</name>
    <message>
        <source>No se puede abrir %1: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>No se reconoce el formato de %1.</source>
        <translation>The format of %1 is not recognised.</translation>
    </message>
    <message>
        <source>Formato de importación desconocido: %1</source>
        <translation>Unknown import format: %1</translation>
    </message>
</context>
</TS>
