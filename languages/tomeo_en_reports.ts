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
<context>
    <name>tomeo::TF_ImprimirTCC</name>
    <message>
        <source> Imprimir listado de temas</source>
        <translation> Print the list of subjects</translation>
    </message>
    <message>
        <source> Imprimir listado de temas (búsqueda avanzada)</source>
        <translation> Print the list of Subjects (advanced search)</translation>
    </message>
    <message>
        <source> Imprimir datos de temas </source>
        <translation> Print data of subjects </translation>
    </message>
    <message>
        <source> Imprimir datos de temas (búsqueda avanzada) </source>
        <translation> Print data of subjects (advanced search) </translation>
    </message>
    <message>
        <source>Imprimir el listado general de temas</source>
        <translation>Print the general list of subjects</translation>
    </message>
    <message>
        <source>Imprimir el listado de temas resultado de búsqueda avanzada</source>
        <translation>Print the list of subjects result of advanced search</translation>
    </message>
    <message>
        <source>Listado general de temas</source>
        <translation>General list of subjects</translation>
    </message>
    <message>
        <source>Temas a imprimir:</source>
        <translation>Subjects for print:</translation>
    </message>
    <message>
        <source>Datos específicos de un solo tema</source>
        <translation>Specific data of one subject</translation>
    </message>
    <message>
        <source>Imprimir los datos del tema:  </source>
        <translation>Print Specific data of the subject:  </translation>
    </message>
    <message>
        <source> Imprimir listado de colecciones</source>
        <translation> Print the list of collections</translation>
    </message>
    <message>
        <source> Imprimir listado de colecciones (búsqueda avanzada)</source>
        <translation> Print the list of collections (advanced search)</translation>
    </message>
    <message>
        <source> Imprimir datos de colecciones </source>
        <translation> Print data of collections </translation>
    </message>
    <message>
        <source> Imprimir datos de colecciones (búsqueda avanzada) </source>
        <translation> Print data of collections (advanced search) </translation>
    </message>
    <message>
        <source>Imprimir el listado general de colecciones</source>
        <translation>Print the general list of collections</translation>
    </message>
    <message>
        <source>Imprimir el listado de colecciones resultado de búsqueda avanzada</source>
        <translation>Print the list of collections result of advanced search</translation>
    </message>
    <message>
        <source>Listado general de colecciones</source>
        <translation>General list of collections</translation>
    </message>
    <message>
        <source>Colecciones a imprimir:</source>
        <translation>Collections for print:</translation>
    </message>
    <message>
        <source>Datos específicos de una sola colección</source>
        <translation>Specific data of one collection</translation>
    </message>
    <message>
        <source>Imprimir los datos de la colección:  </source>
        <translation>Print Specific data of the collection:  </translation>
    </message>
    <message>
        <source> Imprimir listado de clasificaciones</source>
        <translation> Print the list of classifications</translation>
    </message>
    <message>
        <source> Imprimir listado de clasificaciones (búsqueda avanzada)</source>
        <translation> Print the list of classifications (advanced search)</translation>
    </message>
    <message>
        <source> Imprimir datos de clasificaciones </source>
        <translation> Print data of classifications </translation>
    </message>
    <message>
        <source> Imprimir datos de clasificaciones (búsqueda avanzada) </source>
        <translation> Print data of classifications (advanced search) </translation>
    </message>
    <message>
        <source>Imprimir el listado general de clasificaciones</source>
        <translation>Print the general list of classifications</translation>
    </message>
    <message>
        <source>Imprimir el listado de clasificaciones resultado de búsqueda avanzada</source>
        <translation>Print the list of classifications result of advanced search</translation>
    </message>
    <message>
        <source>Listado general de clasificaciones</source>
        <translation>General list of classifications</translation>
    </message>
    <message>
        <source>Clasificaciones a imprimir:</source>
        <translation>Classifications for print:</translation>
    </message>
    <message>
        <source>Datos específicos de una sola clasificación</source>
        <translation>Specific data of one classification</translation>
    </message>
    <message>
        <source>Imprimir los datos de la clasificación:  </source>
        <translation>Print Specific data of the classification:  </translation>
    </message>
    <message>
        <source> Imprimir listado de grupos</source>
        <translation> Print the list of groups</translation>
    </message>
    <message>
        <source> Imprimir listado de grupos (búsqueda avanzada)</source>
        <translation> Print the list of groups (advanced search)</translation>
    </message>
    <message>
        <source> Imprimir datos de grupos </source>
        <translation> Print data of groups </translation>
    </message>
    <message>
        <source> Imprimir datos de grupos (búsqueda avanzada) </source>
        <translation> Print data of groups (advanced search) </translation>
    </message>
    <message>
        <source>Imprimir el listado general de grupos</source>
        <translation>Print the general list of groups</translation>
    </message>
    <message>
        <source>Imprimir el listado de grupos resultado de búsqueda avanzada</source>
        <translation>Print the list of groups result of advanced search</translation>
    </message>
    <message>
        <source>Listado general de grupos</source>
        <translation>General list of groups</translation>
    </message>
    <message>
        <source>Grupos a imprimir:</source>
        <translation>Groups for print:</translation>
    </message>
    <message>
        <source>Datos específicos de un solo grupo</source>
        <translation>Specific data of one group</translation>
    </message>
    <message>
        <source>Imprimir los datos del grupo:  </source>
        <translation>Print Specific data of the group:  </translation>
    </message>
    <message>
        <source>Número de tema</source>
        <translation>Number of subjects</translation>
    </message>
    <message>
        <source>Número de colección</source>
        <translation>Number of collection</translation>
    </message>
    <message>
        <source>Número de clasificación</source>
        <translation>Number of classification</translation>
    </message>
    <message>
        <source>Número de grupo</source>
        <translation>Number of groups</translation>
    </message>
    <message>
        <source> Elija una opción para imprimir </source>
        <translation> Choose an option for print </translation>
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
        <source>Imprimir</source>
        <translation>Print</translation>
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
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ImprimirAutEdi</name>
    <message>
        <source> Imprimir listado de autores</source>
        <translation> Print the list of authors</translation>
    </message>
    <message>
        <source> Imprimir listado de autores (búsqueda avanzada)</source>
        <translation> Print the list of authors (advanced search)</translation>
    </message>
    <message>
        <source>Imprimir datos de autores</source>
        <translation>Print data of authors</translation>
    </message>
    <message>
        <source>Imprimir datos de autores (búsqueda avanzada)</source>
        <translation>Print data of authors (advanced search)</translation>
    </message>
    <message>
        <source>Imprimir el listado general de autores</source>
        <translation>Print the general list of authors</translation>
    </message>
    <message>
        <source>Imprimir el listado de autores resultado de búsqueda avanzada</source>
        <translation>Print the list of authors advanced search result</translation>
    </message>
    <message>
        <source>Listado general de autores</source>
        <translation>General list of authors</translation>
    </message>
    <message>
        <source>Autores a imprimir:</source>
        <translation>Authors for print:</translation>
    </message>
    <message>
        <source>Datos específicos de un solo autor</source>
        <translation>Specific data of one author</translation>
    </message>
    <message>
        <source>Imprimir los datos del autor:  </source>
        <translation>Print Specific data of the author:  </translation>
    </message>
    <message>
        <source> Imprimir listado de editoriales</source>
        <translation> Print the list of editorials</translation>
    </message>
    <message>
        <source> Imprimir listado de editoriales (búsqueda avanzada)</source>
        <translation> Print the list of editorials (advanced search)</translation>
    </message>
    <message>
        <source>Imprimir datos de editoriales</source>
        <translation>Print data of editorials</translation>
    </message>
    <message>
        <source>Imprimir datos de editoriales (búsqueda avanzada)</source>
        <translation>Print data of editorials (advanced search)</translation>
    </message>
    <message>
        <source>Imprimir el listado general de editoriales</source>
        <translation>Print the general list of editorials</translation>
    </message>
    <message>
        <source>Imprimir el listado de editoriales resultado de búsqueda avanzada</source>
        <translation>Print the list of editorials advanced search result</translation>
    </message>
    <message>
        <source>Listado general de editoriales</source>
        <translation>General list of editorials</translation>
    </message>
    <message>
        <source>Editoriales a imprimir:</source>
        <translation>Editorials for print:</translation>
    </message>
    <message>
        <source>Datos específicos de una sola editorial</source>
        <translation>Specific data of one editorial</translation>
    </message>
    <message>
        <source>Imprimir los datos de la editorial:  </source>
        <translation>Print Specific data of the editorial:  </translation>
    </message>
    <message>
        <source>Número de autor</source>
        <translation>Number of author</translation>
    </message>
    <message>
        <source>Número de editorial</source>
        <translation>Number of editorial</translation>
    </message>
    <message>
        <source> Elija una opción para imprimir</source>
        <translation> Choose an option for print</translation>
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
        <source>Imprimir</source>
        <translation>Print</translation>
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
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ReportTCC</name>
    <message>
        <source>Listado general de temas</source>
        <translation>General list of subjects</translation>
    </message>
    <message>
        <source>Temas listados:</source>
        <translation>Total subjects:</translation>
    </message>
    <message>
        <source>Nombre del tema</source>
        <translation>Name of the subject</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Titles</translation>
    </message>
    <message>
        <source>Listado general de Colecciones</source>
        <translation>General list of collections</translation>
    </message>
    <message>
        <source>Colecciones listadas:</source>
        <translation>Total collections:</translation>
    </message>
    <message>
        <source>Nombre de la Colección</source>
        <translation>Name of the collection</translation>
    </message>
    <message>
        <source>Libros</source>
        <translation>Books</translation>
    </message>
    <message>
        <source>Listado general de Clasificaciones</source>
        <translation>General list of classifications</translation>
    </message>
    <message>
        <source>Clasificaciones listadas:</source>
        <translation>Total classifications:</translation>
    </message>
    <message>
        <source>Nombre de la Clasificación</source>
        <translation>Name of the classification</translation>
    </message>
    <message>
        <source>Listado general de grupos</source>
        <translation>General list of groups</translation>
    </message>
    <message>
        <source>Grupos listados:</source>
        <translation>Total groups:</translation>
    </message>
    <message>
        <source>Nombre del grupo</source>
        <translation>Name of the group</translation>
    </message>
    <message>
        <source>Datos específicos de un tema</source>
        <translation>Specific data of one subject</translation>
    </message>
    <message>
        <source>Datos específicos de una colección</source>
        <translation>Specific data of one collection</translation>
    </message>
    <message>
        <source>Datos específicos de una clasificación</source>
        <translation>Specific data of one classification</translation>
    </message>
    <message>
        <source>Datos específicos de un grupo</source>
        <translation>Specific data of one group</translation>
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
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Libros:</source>
        <translation>Books:</translation>
    </message>
    <message>
        <source>Títulos que contiene:</source>
        <translation>Titles that contains:</translation>
    </message>
    <message>
        <source>Fecha de último contacto:</source>
        <translation>Last contact:</translation>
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
        <source>Páginas</source>
        <translation>Pages</translation>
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
        <source>FIN DEL LISTADO</source>
        <translation>END OF THE REPORT</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Orden alfabético</source>
        <translation>Alphabetical order</translation>
    </message>
    <message>
        <source>Fecha de entrada</source>
        <translation>Date of discharge</translation>
    </message>
    <message>
        <source>Número de títulos</source>
        <translation>Number of titles</translation>
    </message>
    <message>
        <source>Fecha de impresión: </source>
        <translation>Print date: </translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Número:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Fecha de alta:</source>
        <translation>Date of discharge:</translation>
    </message>
    <message>
        <source>Títulos:</source>
        <translation>Titles:</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ReportAutEdi</name>
    <message>
        <source>Listado general de autores</source>
        <translation>General list of authors</translation>
    </message>
    <message>
        <source>Autores listados:</source>
        <translation>Total authors:</translation>
    </message>
    <message>
        <source>Nombre del autor</source>
        <translation>Name of author</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Titles</translation>
    </message>
    <message>
        <source>Listado general de editoriales</source>
        <translation>General list of editorials</translation>
    </message>
    <message>
        <source>Editoriales listadas:</source>
        <translation>Total editoriales:</translation>
    </message>
    <message>
        <source>Nombre de la editorial</source>
        <translation>Name of editorial</translation>
    </message>
    <message>
        <source>Datos específicos de un autor</source>
        <translation>Specific data of one author</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Número de títulos:</source>
        <translation>Number of titles:</translation>
    </message>
    <message>
        <source>Títulos en bibliografía:</source>
        <translation>Titles in bibliography:</translation>
    </message>
    <message>
        <source>Fecha de último contacto:</source>
        <translation>Date last contact:</translation>
    </message>
    <message>
        <source>Ult. contacto:</source>
        <translation>Last contact:</translation>
    </message>
    <message>
        <source>Pais:</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>Año de nacimiento:</source>
        <translation>Born year:</translation>
    </message>
    <message>
        <source>Año de fallecimiento:</source>
        <translation>Dead year:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Datos específicos de una editorial</source>
        <translation>Specific data of one Editorial</translation>
    </message>
    <message>
        <source>Editorial:</source>
        <translation>Editorial:</translation>
    </message>
    <message>
        <source>Ciudad:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Dirección:</source>
        <translation>Address:</translation>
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
        <source>Páginas</source>
        <translation>Pages</translation>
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
        <source>FIN DEL LISTADO</source>
        <translation>END OF THE REPORT</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Orden alfabético</source>
        <translation>Alphabetical order</translation>
    </message>
    <message>
        <source>Fecha de entrada</source>
        <translation>Date of discharge</translation>
    </message>
    <message>
        <source>Número de títulos</source>
        <translation>Number of titles</translation>
    </message>
    <message>
        <source>Fecha de impresión: </source>
        <translation>Print date: </translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Número:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Fecha de alta:</source>
        <translation>Date of discharge:</translation>
    </message>
    <message>
        <source>Títulos:</source>
        <translation>Titles:</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ReportBiblioAut</name>
    <message>
        <source>Bibliografía de un autor</source>
        <translation>Bibliography of an author </translation>
    </message>
    <message>
        <source>Fecha de impresión: </source>
        <translation>Print date: </translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Títulos en bibliografía:</source>
        <translation>Titles in bibliography:</translation>
    </message>
    <message>
        <source>Títulos:</source>
        <translation>Titles:</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ReportParrafos</name>
    <message>
        <source>Imprimiendo párrafos</source>
        <translation>Printing paragraphs</translation>
    </message>
    <message>
        <source>Listado de párrafos</source>
        <translation>Listing of paragraphs</translation>
    </message>
    <message>
        <source>Listado de párrafos (1 Párrafo)</source>
        <translation>Listing of paragraphs (1 Paragraph)</translation>
    </message>
    <message>
        <source>Imprimido el </source>
        <comment>todos los párrafos</comment>
        <translation>Date of printing </translation>
    </message>
    <message>
        <source>Imprimido el </source>
        <comment>un párrafo</comment>
        <translation>Printed at </translation>
    </message>
    <message>
        <source>Párrafos del título</source>
        <translation>Paragraphs of the title</translation>
    </message>
    <message>
        <source>Total párrafos</source>
        <translation>Total Paragraphs</translation>
    </message>
    <message>
        <source>Párrafo del título</source>
        <translation>Paragraph of the title</translation>
    </message>
    <message>
        <source>Número de párrafo</source>
        <translation>Number of paragraph</translation>
    </message>
    <message>
        <source>Página en el libro</source>
        <translation>Page in the book</translation>
    </message>
    <message>
        <source>Fecha de alta</source>
        <translation>Date of entrance</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ImprimirBiblioAut</name>
    <message>
        <source>Imprimir bibliografía de autor</source>
        <translation>Print bibliography of author</translation>
    </message>
    <message>
        <source> Imprimir bibliografía de autor </source>
        <translation> Print bibliography of author </translation>
    </message>
    <message>
        <source> Listado de bibliografía </source>
        <translation> Bibliography listing </translation>
    </message>
    <message>
        <source>Títulos a imprimir:</source>
        <translation>Titles to print:</translation>
    </message>
    <message>
        <source>Páginas necesarias:</source>
        <translation>Necessary pages:</translation>
    </message>
    <message>
        <source>Orden:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>Alfabético</source>
        <translation>Alphabetical</translation>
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
    <name>tomeo::TF_PrintParrafos</name>
    <message>
        <source> Imprimir párrafo/s</source>
        <translation> Print paragraph/s</translation>
    </message>
    <message>
        <source> Imprimir párrafo/s </source>
        <translation> Print paragraph/s </translation>
    </message>
    <message>
        <source> Imprimir </source>
        <translation> Print </translation>
    </message>
    <message>
        <source>Todos los párrafos del título</source>
        <translation>All paragraphs of the title</translation>
    </message>
    <message>
        <source>Párrafo seleccionado</source>
        <translation>Selected paragraph</translation>
    </message>
    <message>
        <source>Título:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Descripción:</source>
        <translation>Description:</translation>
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
</TS>
