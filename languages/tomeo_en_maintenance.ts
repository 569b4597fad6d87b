<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_DoctorTomeo</name>
    <message>
        <source>Estado</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Libros</source>
        <translation>Books</translation>
    </message>
    <message>
        <source>Analizando entorno libros...</source>
        <translation>Analyzing surroundings books…</translation>
    </message>
    <message>
        <source>Temas</source>
        <translation>Subjects</translation>
    </message>
    <message>
        <source>Analizando entorno temas...</source>
        <translation>Analyzing surroundings subjects…</translation>
    </message>
    <message>
        <source>Colecciones</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>Analizando entorno colecciones...</source>
        <translation>Analyzing surroundings collections…</translation>
    </message>
    <message>
        <source>Clasificaciones</source>
        <translation>Classifications</translation>
    </message>
    <message>
        <source>Analizando entorno clasificaciones...</source>
        <translation>Analyzing surroundings classifications…</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Analizando entorno grupos...</source>
        <translation>Analyzing surroundings groups…</translation>
    </message>
    <message>
        <source>Autores</source>
        <translation>Authors</translation>
    </message>
    <message>
        <source>Analizando entorno autores...</source>
        <translation>Analyzing surroundings authors…</translation>
    </message>
    <message>
        <source>Editoriales</source>
        <translation>Editorials</translation>
    </message>
    <message>
        <source>Analizando entorno editoriales...</source>
        <translation>Analyzing surroundings editorials…</translation>
    </message>
    <message>
        <source>Esperando...</source>
        <translation>Waiting...</translation>
    </message>
    <message>
        <source>Analizando datos de Tomeo...</source>
        <translation>Analyzing data of Tomeo…</translation>
    </message>
    <message>
        <source>Proceso de análisis finalizado.</source>
        <translation>Process of analysis finished.</translation>
    </message>
    <message>
        <source>Tomeo - Rastreador de Tomeo</source>
        <translation>Tomeo - Dredge</translation>
    </message>
    <message>
        <source>Rastreador para la búsqueda de errores en el sistema de Tomeo</source>
        <translation>Dredge for the search of errors in the system of Tomeo</translation>
    </message>
    <message>
        <source>Encontrados</source>
        <translation>Found</translation>
    </message>
    <message>
        <source>Reparados</source>
        <translation>Repaired</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Rastrear Tomeo</source>
        <translation>Dredge Tomeo</translation>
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
        <source>No se pudo completar la auditoría del catálogo: %1</source>
        <translation>The audit of the catalogue could not be completed: %1</translation>
    </message>
    <message>
        <source>Invariantes incumplidos según la auditoría del catálogo: %1</source>
        <translation>Invariants broken according to the audit of the catalogue: %1</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ElementosRepVac</name>
    <message>
        <source>Temas - Tema repetido</source>
        <translation>Subjects - Existing subject</translation>
    </message>
    <message>
        <source>El tema</source>
        <translation>The subject</translation>
    </message>
    <message>
        <source>No se pueden guardar dos temas con el mismo nombre.</source>
        <translation>Two subjects with the same name cannot be save.</translation>
    </message>
    <message>
        <source>Colecciones - Colección repetida</source>
        <translation>Collections - Existing collection</translation>
    </message>
    <message>
        <source>La colección</source>
        <translation>The collection</translation>
    </message>
    <message>
        <source>No se pueden guardar dos colecciones con el mismo nombre.</source>
        <translation>Two collections with the same name cannot be save.</translation>
    </message>
    <message>
        <source>Clasificaciones - Clasificación repetida</source>
        <translation>Classifications - Existing classification</translation>
    </message>
    <message>
        <source>La clasificación</source>
        <translation>The Classification</translation>
    </message>
    <message>
        <source>No se pueden guardar dos clasificaciones con el mismo nombre.</source>
        <translation>Two classifications with the same name cannot be save.</translation>
    </message>
    <message>
        <source>Grupos - Grupo repetido</source>
        <translation>Groups - Existing subject</translation>
    </message>
    <message>
        <source>El grupo</source>
        <translation>The group</translation>
    </message>
    <message>
        <source>No se pueden guardar dos grupos con el mismo nombre.</source>
        <translation>Two groups with the same name cannot be save.</translation>
    </message>
    <message>
        <source>Autores - Autor repetido</source>
        <translation>Authors - Existing author</translation>
    </message>
    <message>
        <source>El autor</source>
        <translation>The Author</translation>
    </message>
    <message>
        <source>No se pueden guardar dos autores con el mismo nombre.</source>
        <translation>Two authors with the same name cannot be save.</translation>
    </message>
    <message>
        <source>Autores - Libro en bibliografía repetido</source>
        <translation>Authors - Existing author bibliography title</translation>
    </message>
    <message>
        <source>El título</source>
        <translation>The title</translation>
    </message>
    <message>
        <source>Un autor no puede tener dos libros en su bibliografía con el mismo título.</source>
        <translation>An author cannot have two books in his bibliography with the same title.</translation>
    </message>
    <message>
        <source>Editoriales - Editorial repetida</source>
        <translation>Editorials - Existing editorial</translation>
    </message>
    <message>
        <source>La editorial</source>
        <translation>The editorial</translation>
    </message>
    <message>
        <source>No se pueden guardar dos editoriales con el mismo nombre.</source>
        <translation>Two editorials with the same name cannot be save.</translation>
    </message>
    <message>
        <source>Procedencias - Procedencia repetida</source>
        <translation>Origins - Existing origin</translation>
    </message>
    <message>
        <source>La procedencia</source>
        <translation>The origin</translation>
    </message>
    <message>
        <source>No se pueden guardar dos procedencias con el mismo nombre.</source>
        <translation>Two origins with the same name cannot be save.</translation>
    </message>
    <message>
        <source>Ubicaciones - Ubicación repetida</source>
        <translation>Locations - Existing location</translation>
    </message>
    <message>
        <source>La ubicación</source>
        <translation>The location</translation>
    </message>
    <message>
        <source>No se pueden guardar dos ubicaciones con el mismo nombre.</source>
        <translation>Two locations with the same name cannot be save.</translation>
    </message>
    <message>
        <source>Idiomas - Idioma repetido</source>
        <translation>Languages - Existing language</translation>
    </message>
    <message>
        <source>El idioma</source>
        <translation>The language</translation>
    </message>
    <message>
        <source>No se pueden guardar dos idiomas con el mismo nombre.</source>
        <translation>Two languages with the same name cannot be save.</translation>
    </message>
    <message>
        <source>Países - País repetido</source>
        <translation>Countries - Existing country</translation>
    </message>
    <message>
        <source>El País</source>
        <translation>The country</translation>
    </message>
    <message>
        <source>No se pueden guardar dos países con el mismo nombre.</source>
        <translation>Two countries with the same name cannot be save.</translation>
    </message>
    <message>
        <source>Libros en agenda - Libro repetido</source>
        <translation>Books in Note-Book - Existing title</translation>
    </message>
    <message>
        <source>No se pueden guardar dos títulos en agenda con el mismo nombre.</source>
        <translation>Two books in Note-Book with the same title cannot be save.</translation>
    </message>
    <message>
        <source>Autores en agenda - Autor repetido</source>
        <translation>Authors in Note-Book - Existing author</translation>
    </message>
    <message>
        <source>No se pueden guardar dos autores en agenda con el mismo nombre.</source>
        <translation>Two authors in Note-Book with the same name cannot be save.</translation>
    </message>
    <message>
        <source>Temas en agenda - Tema repetido</source>
        <translation>Subject in Note-Book - Existing subject</translation>
    </message>
    <message>
        <source>No se pueden guardar dos temas en agenda con el mismo nombre.</source>
        <translation>Two subjects in Note-Book with the same name cannot be save.</translation>
    </message>
    <message>
        <source>Asunto personal en agenda - Descripcion repetida</source>
        <translation>Personal annotation in Note-Book - Existing description</translation>
    </message>
    <message>
        <source>La descripcion</source>
        <translation>The description</translation>
    </message>
    <message>
        <source>No se pueden guardar dos descripciones en agenda con el mismo nombre.</source>
        <translation>Two descriptions of personal annotation in Note-Book with the same name cannot be save.</translation>
    </message>
    <message>
        <source>Libros - Título de libro vacío</source>
        <translation>Books - Empty title of book</translation>
    </message>
    <message>
        <source>No se puede grabar el título de un libro en blanco</source>
        <translation>You cannot save any empty name of title</translation>
    </message>
    <message>
        <source>Temas - Nombre de tema vacío</source>
        <translation>Subjects - Empty name of subject</translation>
    </message>
    <message>
        <source>No se puede grabar el nombre de un tema en blanco</source>
        <translation>You cannot save any empty name of subjects</translation>
    </message>
    <message>
        <source>Colecciones - Nombre de colección vacío</source>
        <translation>Collections - Empty name of collection</translation>
    </message>
    <message>
        <source>No se puede grabar el nombre de una colección en blanco</source>
        <translation>You cannot save any empty name of collection</translation>
    </message>
    <message>
        <source>Clasificaciones - Nombre de clasificación vacío</source>
        <translation>Classifications - Empty name of classification</translation>
    </message>
    <message>
        <source>No se puede grabar el nombre de una clasificación en blanco</source>
        <translation>You cannot save any empty name of classification</translation>
    </message>
    <message>
        <source>Grupos - Nombre de grupo vacío</source>
        <translation>Groups - Empty name of group</translation>
    </message>
    <message>
        <source>No se puede grabar el nombre de un grupo en blanco</source>
        <translation>You cannot save any empty name of group</translation>
    </message>
    <message>
        <source>Autores - Nombre de autor vacío</source>
        <translation>Authors - Empty name of author</translation>
    </message>
    <message>
        <source>No se puede grabar el nombre de un autor en blanco</source>
        <translation>You cannot save any empty name of author</translation>
    </message>
    <message>
        <source>Editoriales - Nombre de editorial vacío</source>
        <translation>Editorials - Empty name of editorial</translation>
    </message>
    <message>
        <source>No se puede grabar el nombre de una editorial en blanco</source>
        <translation>You cannot save any empty name of editorial</translation>
    </message>
    <message>
        <source>Procedencias - Nombre de procedencia vacío</source>
        <translation>Origins - Empty name of origin</translation>
    </message>
    <message>
        <source>No se puede grabar el nombre de una procedencia en blanco</source>
        <translation>You cannot save any empty name of origin</translation>
    </message>
    <message>
        <source>Ubicaciones - Nombre de ubicación vacío</source>
        <translation>Locations - Empty name of location</translation>
    </message>
    <message>
        <source>No se puede grabar el nombre de una ubicación en blanco</source>
        <translation>You cannot save any empty name of location</translation>
    </message>
    <message>
        <source>Idiomas - Nombre de idioma vacío</source>
        <translation>Languages - Empty name of language</translation>
    </message>
    <message>
        <source>No se puede grabar el nombre de un idioma en blanco</source>
        <translation>You cannot save any empty name of language</translation>
    </message>
    <message>
        <source>Países - Nombre de País vacío</source>
        <translation>Countries - Empty name of country</translation>
    </message>
    <message>
        <source>No se puede grabar el nombre de un país en blanco</source>
        <translation>You cannot save any empty name of country</translation>
    </message>
    <message>
        <source>Autores - Título en bibliografía de autor vacío</source>
        <translation>Authors - Empty name of author bibliography title</translation>
    </message>
    <message>
        <source>No se puede grabar un título en bibliografía de autor en blanco</source>
        <translation>You cannot save any empty name of a bibliography title</translation>
    </message>
    <message>
        <source>Libros - Texto de párrafo vacío</source>
        <translation>Books - Empty text of paragraph</translation>
    </message>
    <message>
        <source>No se puede grabar un párrafo con el texto en blanco</source>
        <translation>You cannot save any empty paragraph text</translation>
    </message>
    <message>
        <source>Libros en agenda - Título de libro vacío</source>
        <translation>Books in Note-Book - Empty title of book</translation>
    </message>
    <message>
        <source>Autor en agenda - Nombre de autor vacío</source>
        <translation>Author in Note-Book - Empty name of author</translation>
    </message>
    <message>
        <source>No se puede grabar un autor con el nombre en blanco</source>
        <translation>You cannot save any empty name of an author</translation>
    </message>
    <message>
        <source>Tema en agenda - Nombre de tema vacío</source>
        <translation>Subject in Note-Book - Empty name of subject</translation>
    </message>
    <message>
        <source>No se puede grabar un tema en agenda con el nombre en blanco</source>
        <translation>You cannot save any empty name of a subject</translation>
    </message>
    <message>
        <source>Anotación personal en agenda - Contenido de descripción vacío</source>
        <translation>Personal annotation in Note-Book - Empty contained of description</translation>
    </message>
    <message>
        <source>No se puede grabar una descripción con el contenido en blanco</source>
        <translation>A description with the content in target cannot be recorded</translation>
    </message>
    <message>
        <source>Anotación personal en agenda - Contenido de notas vacío</source>
        <translation>Personal annotation in Note-Book - Empty contained of notes</translation>
    </message>
    <message>
        <source>No se pueden grabar notas con el contenido en blanco</source>
        <translation>Notes with the content in target cannot be recorded</translation>
    </message>
    <message>
        <source>Grupos - Grupo asignado a libros</source>
        <translation>Groups - Groups assigned to books</translation>
    </message>
    <message>
        <source>No se puede borrar un grupo que tenga libros asignados</source>
        <translation>A group cannot be eliminated if has assigned books in the library</translation>
    </message>
    <message>
        <source>Editoriales - Editorial asignada a libros</source>
        <translation>Editorials - Editorial assigned to books</translation>
    </message>
    <message>
        <source>No se puede eliminar una editorial que esté asignada a libros</source>
        <translation>You cannot eliminate an editorial that is assigned to books</translation>
    </message>
    <message>
        <source>Autores - Autor asignado a libros</source>
        <translation>Authors - Author assigned to books</translation>
    </message>
    <message>
        <source>Un autor no puede ser borrado si tiene libros en la biblioteca</source>
        <translation>An author cannot be eliminated if has books in the library</translation>
    </message>
    <message>
        <source>Clasificaciones - Clasificación asignada a libros</source>
        <translation>Classifications - Classification assigned to books</translation>
    </message>
    <message>
        <source>No se puede borrar una clasificación que esté asignada a libros</source>
        <translation>A classification cannot be eliminated if has assigned books in the library</translation>
    </message>
    <message>
        <source>Colecciones - Colección asignada a libros</source>
        <translation>Collections - Collection assigned to books</translation>
    </message>
    <message>
        <source>No se puede borrar una colección que esté asignada a libros</source>
        <translation>A collection cannot be eliminated if has assigned books in the library</translation>
    </message>
    <message>
        <source>Temas - Tema asignado a libros</source>
        <translation>Subjects - Subject assigned to books</translation>
    </message>
    <message>
        <source>No se puede borrar un tema que esté asignado a libros</source>
        <translation>A subject cannot be eliminated if has assigned books in the library</translation>
    </message>
    <message>
        <source>Procedencias - Procedencia asignada a libros</source>
        <translation>Origins - Origin assigned to books</translation>
    </message>
    <message>
        <source>No se puede eliminar una procedencia que esté asignada a libros</source>
        <translation>You cannot eliminate an origin that is assigned to books</translation>
    </message>
    <message>
        <source>Ubicaciones - Ubicación asignada a libros</source>
        <translation>Locations - Location assigned to books</translation>
    </message>
    <message>
        <source>No se puede eliminar una ubicación que esté asignada a libros</source>
        <translation>You cannot eliminate a location that is assigned to books</translation>
    </message>
    <message>
        <source>Idiomas - Idioma con libro/s</source>
        <translation>Languages - Language with books</translation>
    </message>
    <message>
        <source>No se puede eliminar un idioma que esté asignado a libros</source>
        <translation>You cannot eliminate a language that is assigned to books</translation>
    </message>
    <message>
        <source>Paises - País con autores ó editoriales</source>
        <translation>Countries - Country with authors or editorials</translation>
    </message>
    <message>
        <source>No se puede eliminar un país que esté asignado a autores o a editoriales</source>
        <translation>You cannot eliminate a country that is assigned to authors or to editorials</translation>
    </message>
    <message>
        <source>¡Operación no permitida!</source>
        <translation> ¡ Operation nonallowed ! </translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <comment>contained title</comment>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ya existe</source>
        <translation>Already exists</translation>
    </message>
    <message>
        <source>Existen %1 autores y %2 editoriales de:</source>
        <translation>There are %1 authors and %2 editorials of:</translation>
    </message>
    <message>
        <source>Existen %1 libros de</source>
        <translation>There are %1 books of</translation>
    </message>
    <message>
        <source>Libros - Título con volúmen compartido</source>
        <translation>Books - Title with shared volume</translation>
    </message>
    <message>
        <source>No se puede eliminar un título que comparta volúmen con otros títulos</source>
        <translation>A title cannot be eliminated if shares volume with other titles</translation>
    </message>
    <message>
        <source>Está contenido en el volúmen</source>
        <translation>Is contained in the volume</translation>
    </message>
    <message>
        <source>Sólo puede ser eliminado el volúmen que lo contiene</source>
        <translation>Only can be eliminated the volume that contains it</translation>
    </message>
</context>
</TS>
