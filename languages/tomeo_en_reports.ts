<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_ReportLibros</name>
    <message>
        <source>Número de título</source>
        <translation>Number of title</translation>
    </message>
    <message>
        <source>Fecha de entrada</source>
        <translation>Date of discharge</translation>
    </message>
    <message>
        <source>Orden alfabético</source>
        <translation>Alphabetical order</translation>
    </message>
    <message>
        <source>Listado de títulos leídos</source>
        <translation>List of READ titles</translation>
    </message>
    <message>
        <source>Listado de títulos NO leídos</source>
        <translation>List of NOT READ titles</translation>
    </message>
    <message>
        <source>Listado de títulos con párrafos</source>
        <translation>List of titles WITH PARAGRAPHS</translation>
    </message>
    <message>
        <source>Listado de títulos con notas</source>
        <translation>List of titles WITH notes</translation>
    </message>
    <message>
        <source>Listado general de títulos</source>
        <translation>General listing of titles</translation>
    </message>
    <message>
        <source>Títulos listados:</source>
        <translation>Total titles:</translation>
    </message>
    <message>
        <source>Fecha de impresión:</source>
        <translation>Print date:</translation>
    </message>
    <message>
        <source>Ordenado por:</source>
        <translation>Order By:</translation>
    </message>
    <message>
        <source>Páginas:</source>
        <translation>Pages:</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>FIN DEL LISTADO</source>
        <translation>END OF THE REPORT</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Listado del resultado de búsqueda avanzada</source>
        <translation>Resulting report of advanced search</translation>
    </message>
    <message>
        <source>Fecha de impresión: </source>
        <translation>Print date: </translation>
    </message>
    <message>
        <source>Búsqueda por:</source>
        <translation>Search By:</translation>
    </message>
    <message>
        <source>Títulos hallados:</source>
        <translation>Books found:</translation>
    </message>
    <message>
        <source>Libros procesados:</source>
        <translation>Prosecuted books:</translation>
    </message>
    <message>
        <source>Libros excluidos:</source>
        <translation>Books excluded:</translation>
    </message>
    <message>
        <source>Listado de antologías</source>
        <translation>General listing of anthologies</translation>
    </message>
    <message>
        <source>Volúmenes listados:</source>
        <translation>Total tomes:</translation>
    </message>
    <message>
        <source>  -  Títulos: </source>
        <translation>  -  Titles: </translation>
    </message>
    <message>
        <source>Datos específicos de un título</source>
        <translation>Specific data of one title</translation>
    </message>
    <message>
        <source>Datos específicos de una antología</source>
        <translation>Specific data of one Anthology</translation>
    </message>
    <message>
        <source>Título:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Número:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Fecha de entrada:</source>
        <translation>Date of discharge:</translation>
    </message>
    <message>
        <source>Fecha de último contacto:</source>
        <translation>Date last contact:</translation>
    </message>
    <message>
        <source>Autor/es(</source>
        <translation>Author/s(</translation>
    </message>
    <message>
        <source>Editorial:</source>
        <translation>Editorial:</translation>
    </message>
    <message>
        <source>Año edición:</source>
        <translation>Year ediction:</translation>
    </message>
    <message>
        <source>Num. edición:</source>
        <translation>N. edictión:</translation>
    </message>
    <message>
        <source>Procedencia:</source>
        <translation>Origin:</translation>
    </message>
    <message>
        <source>Ubicación:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Idioma:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Precio:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Tema:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Colección:</source>
        <translation>Collection:</translation>
    </message>
    <message>
        <source>Clasificación:</source>
        <translation>Classification:</translation>
    </message>
    <message>
        <source>Título leído:</source>
        <translation>Read title:</translation>
    </message>
    <message>
        <source>Empezado el:</source>
        <translation>Begun:</translation>
    </message>
    <message>
        <source>Terminado el:</source>
        <translation>Finished:</translation>
    </message>
    <message>
        <source>Calificación:</source>
        <translation>Qualification:</translation>
    </message>
    <message>
        <source>Antología:</source>
        <translation>Anthology:</translation>
    </message>
    <message>
        <source>Títulos que contiene:</source>
        <translation>Titles that contains:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Contained:</translation>
    </message>
    <message>
        <source>Título del volumen:</source>
        <translation>Title of the tome:</translation>
    </message>
    <message>
        <source>Párrafos:</source>
        <translation>Paragraphs:</translation>
    </message>
    <message>
        <source>Número de párrafos:</source>
        <translation>Number of paragraphs:</translation>
    </message>
    <message>
        <source>Notas:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Títulos:</source>
        <translation>Titles:</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ImprimirLibros</name>
    <message>
        <source> Imprimir resultado de búsqueda avanzada</source>
        <translation> Print the resulting list of advanced search</translation>
    </message>
    <message>
        <source>Imprimir el listado general resultante de búsqueda avanzada</source>
        <translation>Print the general list of advanced search result</translation>
    </message>
    <message>
        <source> Imprimir listado de antologías</source>
        <translation> Print the list of anthologies</translation>
    </message>
    <message>
        <source>Imprimir el listado general de antologías</source>
        <translation>Print the general list of anthologies</translation>
    </message>
    <message>
        <source> Imprimir listado de títulos leídos</source>
        <translation> Print the list of read titles</translation>
    </message>
    <message>
        <source>Imprimir el listado general de de títulos leídos</source>
        <translation>Print the general list of read titles</translation>
    </message>
    <message>
        <source> Imprimir listado de títulos no leídos</source>
        <translation> Print the list of not read titles</translation>
    </message>
    <message>
        <source>Imprimir el listado general de de títulos no leídos</source>
        <translation>Print the general list of not read titles</translation>
    </message>
    <message>
        <source> Imprimir listado de títulos con párrafos</source>
        <translation> Print the list of titles with paragraphs</translation>
    </message>
    <message>
        <source>Imprimir el listado general de de títulos con párrafos</source>
        <translation>Print the general list of titles with paragraphs</translation>
    </message>
    <message>
        <source> Imprimir listado de títulos con notas</source>
        <translation> Print the list of titles with notes</translation>
    </message>
    <message>
        <source>Imprimir el listado general de de títulos con notas</source>
        <translation>Print the general list of titles with notes</translation>
    </message>
    <message>
        <source> Imprimir listado de libros</source>
        <translation> Print the list of books</translation>
    </message>
    <message>
        <source>Imprimir el listado general de títulos</source>
        <translation>Print the general list of books</translation>
    </message>
    <message>
        <source> Datos específicos de un sólo título </source>
        <translation> Specific data of one title </translation>
    </message>
    <message>
        <source> Datos específicos de un sólo volumen </source>
        <translation> Specific data of one volume </translation>
    </message>
    <message>
        <source> Elija una opción para imprimir </source>
        <translation> Choose an option to print </translation>
    </message>
    <message>
        <source>Imprimir datos de: </source>
        <translation>Print data of: </translation>
    </message>
    <message>
        <source>Volúmenes a imprimir:</source>
        <translation>Tomes for print:</translation>
    </message>
    <message>
        <source>Títulos a imprimir:</source>
        <translation>Titles for print:</translation>
    </message>
    <message>
        <source>Volúmenes: </source>
        <translation>   Volumes: </translation>
    </message>
    <message>
        <source>  Títulos: </source>
        <translation>   Titles: </translation>
    </message>
    <message>
        <source>Páginas necesarias:</source>
        <translation>Necessary pages:</translation>
    </message>
    <message>
        <source>Ordenado por:</source>
        <translation>Order By:</translation>
    </message>
    <message>
        <source>Elija una de las dos opciones para imprimir</source>
        <translation>Choose one of both options to print</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Guardar como PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_VistaPrevia</name>
    <message>
        <source>Vista previa</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Primera página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Página siguiente</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Reducir</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Ajustar al ancho</source>
        <translation>Fit width</translation>
    </message>
    <message>
        <source>Página entera</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Guardar como PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>No hay ninguna impresora instalada.</source>
        <translation>No printer is installed.</translation>
    </message>
</context>
<context>
    <name>tomeo::SalidaInforme</name>
    <message>
        <source>No se ha podido imprimir el listado.</source>
        <translation>The listing could not be printed.</translation>
    </message>
    <message>
        <source>Compruebe que la impresora está encendida y preparada, y vuelva a intentarlo, o guarde el listado como PDF.</source>
        <translation>Check that the printer is on and ready and try again, or save the listing as a PDF.</translation>
    </message>
    <message>
        <source>No hay ninguna impresora instalada.</source>
        <translation>No printer is installed.</translation>
    </message>
    <message>
        <source>No hay ninguna impresora instalada. Se abre la vista previa del listado, desde la que puede guardarlo como PDF.</source>
        <translation>No printer is installed. The preview of the listing opens instead; you can save it as a PDF from there.</translation>
    </message>
    <message>
        <source>Guardar como PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>No se ha podido guardar el listado en %1.</source>
        <translation>The listing could not be saved in %1.</translation>
    </message>
    <message>
        <source>Compruebe que la carpeta existe, que puede escribir en ella y que el archivo no está abierto en otro programa.</source>
        <translation>Check that the folder exists, that you can write in it and that the file is not open in another program.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Imprimiendo la página %1…</source>
        <translation>Printing page %1…</translation>
    </message>
</context>
</TS>
