<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_AgendaTomeo</name>
    <message>
        <source>Tomeo - Agenda</source>
        <translation>Tomeo - Note-Book</translation>
    </message>
    <message>
        <source>Libros</source>
        <translation>Books</translation>
    </message>
    <message>
        <source>Autores</source>
        <translation>Authors</translation>
    </message>
    <message>
        <source>Temas</source>
        <translation>Subjects</translation>
    </message>
    <message>
        <source>Anotaciones personales</source>
        <translation>Personal annotations</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Asunto</source>
        <translation>Affair</translation>
    </message>
    <message>
        <source> Alta</source>
        <translation> Entrance</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Description</translation>
    </message>
    <message>
        <source> Anotado</source>
        <translation> Written down</translation>
    </message>
    <message>
        <source> Orden </source>
        <translation> Order </translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Borrar todo</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Libros que interesan (</source>
        <translation>Books that interest (</translation>
    </message>
    <message>
        <source>Autores que interesan (</source>
        <translation>Authors that interest (</translation>
    </message>
    <message>
        <source>Temas que interesan (</source>
        <translation>Subjects that interest (</translation>
    </message>
    <message>
        <source>Anotaciones personales (</source>
        <translation>Personal annotations (</translation>
    </message>
    <message>
        <source>Editorial</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <source>Comentario</source>
        <translation>Commentary</translation>
    </message>
    <message>
        <source>Confirmación para borrar libro en agenda</source>
        <translation>Confirmation to erase book in Note-Book</translation>
    </message>
    <message>
        <source>¿Seguro que desea borrar el libro: </source>
        <translation>¿Surely that wishes to erase the book: </translation>
    </message>
    <message>
        <source> de la lista de libros que interesan?</source>
        <translation> of the book list that interests?</translation>
    </message>
    <message>
        <source>Confirmación para borrar autor en agenda</source>
        <translation>Confirmation to erase author in Note-Book</translation>
    </message>
    <message>
        <source>¿Seguro que desea borrar el autor: </source>
        <translation>¿Surely that wishes to erase the author: </translation>
    </message>
    <message>
        <source> de la lista de autores que interesan?</source>
        <translation> of the authors list that interests?</translation>
    </message>
    <message>
        <source>Confirmación para borrar tema en agenda</source>
        <translation>Confirmation to erase subject in Note-Book</translation>
    </message>
    <message>
        <source>¿Seguro que desea borrar el tema: </source>
        <translation>¿Surely that wishes to erase the subject: </translation>
    </message>
    <message>
        <source> de la lista de temas que interesan?</source>
        <translation> of the subjects list that interests?</translation>
    </message>
    <message>
        <source>Confirmación para borrar anotación personal en agenda</source>
        <translation>Confirmation to erase personal annotation in Note-Book</translation>
    </message>
    <message>
        <source>¿Seguro que desea borrar la anotación personal: </source>
        <translation>¿Surely that wishes to erase the personal annotation: </translation>
    </message>
    <message>
        <source> de la lista de anotaciones personales que interesan?</source>
        <translation> of the list of personal annotations that interests?</translation>
    </message>
    <message>
        <source>Confirmación para borrar listado de libros en agenda</source>
        <translation>Confirmation to erase books listing in Note-Book</translation>
    </message>
    <message>
        <source>Confirmación para borrar listado de autores en agenda</source>
        <translation>Confirmation to erase authors listing in Note-Book</translation>
    </message>
    <message>
        <source>Confirmación para borrar listado de temas en agenda</source>
        <translation>Confirmation to erase subjects listing in Note-Book</translation>
    </message>
    <message>
        <source>Confirmación para borrar listado de anotaciones personales en agenda</source>
        <translation>Confirmation to erase personal annotations listing in Note-Book</translation>
    </message>
    <message>
        <source>¿Seguro que desea borrar todos los libros de la lista de libros que interesan?</source>
        <translation>¿Surely that wishes to erase all books of the books list that interests?</translation>
    </message>
    <message>
        <source>¡SE ELIMINARAN TODOS LOS LIBROS DE LA AGENDA!</source>
        <translation>¡ALL THE BOOKS OF THE NOTE-BOOK WERE ELIMINATED!</translation>
    </message>
    <message>
        <source>¿Seguro que desea borrar todos los autores de la lista de autores que interesan?</source>
        <translation>¿Surely that wishes to erase all authors of the authors list that interests?</translation>
    </message>
    <message>
        <source>¡SE ELIMINARAN TODOS LOS AUTORES DE LA AGENDA!</source>
        <translation>¡ALL THE AUTHORS OF THE NOTE-BOOK WERE ELIMINATED!</translation>
    </message>
    <message>
        <source>¿Seguro que desea borrar todos los temas de la lista de temas que interesan?</source>
        <translation>¿Surely that wishes to erase all subjects of the subjects list that interests?</translation>
    </message>
    <message>
        <source>¡SE ELIMINARAN TODOS LOS TEMAS DE LA AGENDA!</source>
        <translation>¡ALL THE SUBJECTS OF THE NOTE-BOOK WERE ELIMINATED!</translation>
    </message>
    <message>
        <source>¿Seguro que desea borrar todas las anotaciones personales de la lista?</source>
        <translation>¿Surely that wishes to erase all personal annotations of the list?</translation>
    </message>
    <message>
        <source>¡SE ELIMINARAN TODAS LAS ANOTACIONES PERSONALES DE LA AGENDA!</source>
        <translation>¡ALL THE PERSONAL ANNOTATIONS OF THE NOTE-BOOK WERE ELIMINATED!</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_NewInAgend</name>
    <message>
        <source>Tomeo - Nuevo libro en agenda</source>
        <translation>Tomeo - New book in Note-Book</translation>
    </message>
    <message>
        <source>Tomeo - Nuevo autor en agenda</source>
        <translation>Tomeo - New author in Note-Book</translation>
    </message>
    <message>
        <source>Tomeo - Nuevo tema en agenda</source>
        <translation>Tomeo - New subject in Note-Book</translation>
    </message>
    <message>
        <source>Tomeo - Nueva anotación personal en agenda</source>
        <translation>Tomeo - New personal annotation in Note-Book</translation>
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
        <source>Tema</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Asunto</source>
        <translation>Affair</translation>
    </message>
    <message>
        <source>Editorial</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <source>Anotado</source>
        <translation>Written down</translation>
    </message>
    <message>
        <source>Alta</source>
        <translation>Entrance</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Comentario</source>
        <translation>Commentary</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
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
        <source>Fecha no válida</source>
        <translation>Nonvalid date</translation>
    </message>
    <message>
        <source>La fecha límite es el día de hoy</source>
        <translation>Date limit is today</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ModifAllInAgend</name>
    <message>
        <source> Modificar datos de libro en agenda</source>
        <translation> Modify book data in Note-Book</translation>
    </message>
    <message>
        <source> Modificar datos de autor en agenda</source>
        <translation> Modify author data in Note-Book</translation>
    </message>
    <message>
        <source> Modificar datos de tema en agenda</source>
        <translation> Modify subject data in Note-Book</translation>
    </message>
    <message>
        <source> Modificar datos de apuntes personales en agenda</source>
        <translation> Modify personal annotation data in Note-Book</translation>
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
        <source>Tema</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Asunto</source>
        <translation>Affair</translation>
    </message>
    <message>
        <source>Tomeo - Agenda</source>
        <translation>Tomeo - Note-Book</translation>
    </message>
    <message>
        <source>Editorial</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <source>Anotado</source>
        <translation>Written down</translation>
    </message>
    <message>
        <source>Alta</source>
        <translation>Entrance</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Comentario</source>
        <translation>Commentary</translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Salir sin cambios</source>
        <translation>Exit without changes</translation>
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
        <source>La fila ya no está en la agenda. No se ha cambiado nada.</source>
        <translation>The row is no longer in the Note-Book. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ReportAgendaAll</name>
    <message>
        <source>fecha</source>
        <translation>date</translation>
    </message>
    <message>
        <source>autor</source>
        <translation>author</translation>
    </message>
    <message>
        <source>título</source>
        <translation>title</translation>
    </message>
    <message>
        <source>tema</source>
        <translation>subject</translation>
    </message>
    <message>
        <source>asunto</source>
        <translation>affair</translation>
    </message>
    <message>
        <source>Confirmación para imprimir listado de libros en agenda</source>
        <translation>Confirmation to print books listing in Note-Book</translation>
    </message>
    <message>
        <source>Confirmación para imprimir listado de autores en agenda</source>
        <translation>Confirmation to print authors listing in Note-Book</translation>
    </message>
    <message>
        <source>Confirmación para imprimir listado de temas en agenda</source>
        <translation>Confirmation to print subjects listing in Note-Book</translation>
    </message>
    <message>
        <source>Confirmación para imprimir listado de anotaciones personales en agenda</source>
        <translation>Confirmation to print personal annotation listing in Note-Book</translation>
    </message>
    <message>
        <source>¿Desea imprimir la lista de libros que interesan?</source>
        <translation>¿Wishes to print the books list that interests?</translation>
    </message>
    <message>
        <source>Se imprimirán los libros con todos sus datos asociados</source>
        <translation>Will be print the books with all their associated data</translation>
    </message>
    <message>
        <source>El listado se imprimirá ordenado por fecha de alta del libro</source>
        <translation>The listing will be print ordered by date of entrance of the book</translation>
    </message>
    <message>
        <source>El listado se imprimirá ordenado por nombre de autor del libro</source>
        <translation>The listing will be print ordered by name of author of the book</translation>
    </message>
    <message>
        <source>El listado se imprimirá ordenado por título del libro</source>
        <translation>The listing will be print ordered by title of the book</translation>
    </message>
    <message>
        <source>¿Desea imprimir la lista de autores que interesan?</source>
        <translation>¿Wishes to print the authors list that interests?</translation>
    </message>
    <message>
        <source>Se imprimirán los autores con todos sus datos asociados</source>
        <translation>Will be print the authors with all their associated data</translation>
    </message>
    <message>
        <source>El listado se imprimirá ordenado por fecha de alta del autor</source>
        <translation>The listing will be print ordered by date of entrance of the author</translation>
    </message>
    <message>
        <source>El listado se imprimirá ordenado por nombre del tema</source>
        <translation>The listing will be print ordered by name of subject</translation>
    </message>
    <message>
        <source>El listado se imprimirá ordenado por nombre del autor</source>
        <translation>The listing will be print ordered by name of the author</translation>
    </message>
    <message>
        <source>¿Desea imprimir la lista de temas que interesan?</source>
        <translation>¿Wishes to print the subjects list that interests?</translation>
    </message>
    <message>
        <source>Se imprimirán los temas con todos sus datos asociados</source>
        <translation>Will be print the subjects with all their associated data</translation>
    </message>
    <message>
        <source>El listado se imprimirá ordenado por fecha de alta del tema</source>
        <translation>The listing will be print ordered by date of entrance of the subject</translation>
    </message>
    <message>
        <source>¿Desea imprimir la lista de anotaciones personales?</source>
        <translation>¿Wishes to print the personal annotation list?</translation>
    </message>
    <message>
        <source>Se imprimirán las anotaciones personales con todos sus datos asociados</source>
        <translation>Will be print the personal annotations with all their associated data</translation>
    </message>
    <message>
        <source>El listado se imprimirá ordenado por fecha de alta de la anotación personal</source>
        <translation>The listing will be print ordered by date of entrance of the personal annotation</translation>
    </message>
    <message>
        <source>El listado se imprimirá ordenado por nombre del asunto</source>
        <translation>The listing will be print ordered by name of the affair</translation>
    </message>
    <message>
        <source>Agenda Tomeo. Listado de libros que interesan (</source>
        <translation>Tomeo Note-Book. Books listing that interests (</translation>
    </message>
    <message>
        <source>Título:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Editorial:</source>
        <translation>Editorial:</translation>
    </message>
    <message>
        <source>Tema:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Comentario:</source>
        <translation>Commentary:</translation>
    </message>
    <message>
        <source>Agenda Tomeo. Listado de autores que interesan (</source>
        <translation>Tomeo Note-Book. Authors listing that interests (</translation>
    </message>
    <message>
        <source>Agenda Tomeo. Listado de temas que interesan (</source>
        <translation>Tomeo Note-Book. Subjects listing that interests (</translation>
    </message>
    <message>
        <source>Agenda Tomeo. Listado de anotaciones personales (</source>
        <translation>Tomeo Note-Book. Listing of personal annotations (</translation>
    </message>
    <message>
        <source>Asunto:</source>
        <translation>Affair:</translation>
    </message>
    <message>
        <source>Notas:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Listado ordenado por: </source>
        <translation>Listing ordered by: </translation>
    </message>
    <message>
        <source>  -  Fecha de impresión: </source>
        <translation>  -  Print date: </translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>El listado se imprimirá ordenado por nombre del tema</source>
        <comment>subjects list</comment>
        <translation>The listing will be print ordered by name of the subject</translation>
    </message>
</context>
</TS>
