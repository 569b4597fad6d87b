<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_BuscarString</name>
    <message>
        <source> Tomeo - Buscar título</source>
        <translation> Tomeo - Search Title</translation>
    </message>
    <message>
        <source> Buscar título </source>
        <translation> Search book </translation>
    </message>
    <message>
        <source>Escriba las primeras letras del título que está buscando</source>
        <translation>Write the first caracters of the title what you are looking for</translation>
    </message>
    <message>
        <source>Primer título encontrado</source>
        <translation>First Title Found</translation>
    </message>
    <message>
        <source> Tomeo - Buscar tema</source>
        <translation> Tomeo - Search subject</translation>
    </message>
    <message>
        <source> Buscar tema </source>
        <translation> Search subject </translation>
    </message>
    <message>
        <source>Escriba las primeras letras del tema que está buscando</source>
        <translation>Write the first caracters of the subject what you are looking for</translation>
    </message>
    <message>
        <source>Primer tema encontrado</source>
        <translation>First subject found</translation>
    </message>
    <message>
        <source> Tomeo - Buscar colección</source>
        <translation> Tomeo - Search collection </translation>
    </message>
    <message>
        <source> Buscar colección </source>
        <translation> Search collection </translation>
    </message>
    <message>
        <source>Escriba las primeras letras de la colección que está buscando</source>
        <translation>Write the first caracters of the collection what you are looking for</translation>
    </message>
    <message>
        <source>Primera coleccción encontrada</source>
        <translation>First collection found</translation>
    </message>
    <message>
        <source> Tomeo - Buscar clasificación</source>
        <translation> Tomeo - Search classification</translation>
    </message>
    <message>
        <source> Buscar clasificación </source>
        <translation> Search classification </translation>
    </message>
    <message>
        <source>Escriba las primeras letras del nombre de la clasificación que está buscando</source>
        <translation>Write the first caracters of the name of the classification what you are looking for</translation>
    </message>
    <message>
        <source>Primera clasificación encontrada</source>
        <translation>First classification found</translation>
    </message>
    <message>
        <source> Tomeo - Buscar grupo</source>
        <translation> Tomeo - Search group</translation>
    </message>
    <message>
        <source> Buscar grupo </source>
        <translation> Search group </translation>
    </message>
    <message>
        <source>Escriba las primeras letras del grupo que está buscando</source>
        <translation>Write the first caracters of the group what you are looking for</translation>
    </message>
    <message>
        <source>Primer grupo encontrado</source>
        <translation>First group found</translation>
    </message>
    <message>
        <source> Tomeo - Buscar autor</source>
        <translation> Tomeo - Search author</translation>
    </message>
    <message>
        <source> Buscar autor </source>
        <translation> Search author </translation>
    </message>
    <message>
        <source>Escriba las primeras letras del nombre del autor que está buscando</source>
        <translation>Write the first caracters of the name of the author what you are looking for</translation>
    </message>
    <message>
        <source>Primer autor encontrado</source>
        <translation>First author found</translation>
    </message>
    <message>
        <source> Tomeo - Buscar editorial</source>
        <translation> Tomeo - Search editorial</translation>
    </message>
    <message>
        <source> Buscar editorial </source>
        <translation> Search editorial </translation>
    </message>
    <message>
        <source>Escriba las primeras letras del nombre de la editorial que está buscando</source>
        <translation>Write the first caracters of the name of the editorial what you are looking for</translation>
    </message>
    <message>
        <source>Primera editorial encontrada</source>
        <translation>First editorial found</translation>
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
</context>
<context>
    <name>tomeo::TF_BuscarISBN</name>
    <message>
        <source> Tomeo - Buscar libro por I.S.B.N.</source>
        <translation> Tomeo - Search book by I.S.B.N.</translation>
    </message>
    <message>
        <source> Buscar libro por I.S.B.N. </source>
        <translation> Search book by I.S.B.N. </translation>
    </message>
    <message>
        <source>Escriba el I.S.B.N. completo del libro que está buscando. (Admite los guiones)</source>
        <translation>Write the complete I.S.B.N of the book that you are looking for. (Admit the scripts)</translation>
    </message>
    <message>
        <source>Libro encontrado:</source>
        <translation>Found book:</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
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
        <source>no ha sido encontrado en el listado de búsqueda avanzada,</source>
        <translation>has not been found in the listing of advanced search,</translation>
    </message>
    <message>
        <source>no ha sido encontrado en el listado de títulos leídos,</source>
        <translation>has not been found in the listing of read titles,</translation>
    </message>
    <message>
        <source>no ha sido encontrado en el listado de títulos NO leídos,</source>
        <translation>has not been found in the listing of NOT read titles,</translation>
    </message>
    <message>
        <source>no ha sido encontrado en el listado de títulos con notas,</source>
        <translation>has not been found in the listing of titles whit notes,</translation>
    </message>
    <message>
        <source>no ha sido encontrado en el listado de títulos con párrafos,</source>
        <translation>has not been found in the listing of titles whit paragraphs,</translation>
    </message>
    <message>
        <source>pero existe en la base de datos de Tomeo.</source>
        <translation>but it exists in the data base of Tomeo.</translation>
    </message>
    <message>
        <source>pero existe en la base de datos de Tomeo.</source>
        <comment>read titles</comment>
        <translation>but exists in the data base of Tomeo.</translation>
    </message>
    <message>
        <source>El libro es: </source>
        <translation>The book is: </translation>
    </message>
    <message>
        <source>El I.S.B.N.: </source>
        <translation>The I.S.B.N.: </translation>
    </message>
    <message>
        <source>¿Quiere que Tomeo desactive la lista actual y</source>
        <translation>Do you want that Tomeo deactivates the present list and</translation>
    </message>
    <message>
        <source>seleccione el libro en la lista general de libros?</source>
        <translation>select the book in the general list of books?</translation>
    </message>
    <message>
        <source>Confirmación de libro encontrado </source>
        <translation>Found book confirmation </translation>
    </message>
    <message>
        <source>I.S.B.N. no encontrado</source>
        <translation>I.S.B.N. not found</translation>
    </message>
    <message>
        <source>No ha sido encontrado</source>
        <translation>Has not been found</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_SelectTitInAut</name>
    <message>
        <source>Tomeo - Seleccionar libro en autores</source>
        <translation>Tomeo - Select book in authors</translation>
    </message>
    <message>
        <source>Seleccionar título en autores</source>
        <translation>Select title in authors</translation>
    </message>
    <message>
        <source>(Libro con varios autores)</source>
        <translation>(Book with several authors)</translation>
    </message>
    <message>
        <source>El libro seleccionado tiene dos o más autores.</source>
        <translation>The selected book has two or more authors.</translation>
    </message>
    <message>
        <source>Tomeo tiene que saber qué autor desea seleccionar en el listado de autores. Elija uno y pulse aceptar.</source>
        <translation>Tomeo must know what author you wish to select in the listing of authors. Choose one and press OK.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_SeeListAuthors</name>
    <message>
        <source>Tomeo - Listado de autores de un libro</source>
        <translation>Tomeo - Listing of authors of a book</translation>
    </message>
    <message>
        <source>Listado de autores de:</source>
        <translation>Listing of authors of:</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
