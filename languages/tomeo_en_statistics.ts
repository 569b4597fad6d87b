<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::PanelCifras</name>
    <message>
        <source>Economía y datos generales de libros</source>
        <translation>Economy and general data of books</translation>
    </message>
    <message>
        <source>Datos generales de libros</source>
        <translation>General data of books</translation>
    </message>
    <message>
        <source>1 - Porcentaje sobre el número de títulos, incluidos los contenidos en antologías, pero sin incluir el nombre de la propia antología.</source>
        <translation>1 - Percentage on the number of titles, including the anthology contents, but without including the name of the own anthology.</translation>
    </message>
    <message>
        <source>2 - Porcentaje sobre el número total de volúmenes.</source>
        <translation>2 - Percentage on the total number of volumes.</translation>
    </message>
    <message>
        <source>3 - Porcentaje sobre el precio total de la librería.</source>
        <translation>3 - Percentage on the total price of the library.</translation>
    </message>
    <message>
        <source>4 - Porcentaje sobre el número total de volúmenes con precio superior a 0.</source>
        <translation>4 - Percentage on the total number of volumes with price superior at 0.</translation>
    </message>
    <message>
        <source>5 - Contabilizados solamente los volúmenes con precio superior a 0.</source>
        <translation>5 - Counted only the volumes with price superior at 0.</translation>
    </message>
    <message>
        <source>Economía de la librería</source>
        <translation>Economy of the library</translation>
    </message>
    <message>
        <source>Precio total de la librería</source>
        <translation>Total price of the library</translation>
    </message>
    <message>
        <source>Valor medio por volumen</source>
        <translation>Mean value per volume</translation>
    </message>
    <message>
        <source>Volúmenes con precio superior a la media</source>
        <translation>Volumes priced above the mean</translation>
    </message>
    <message>
        <source>Volúmenes con precio inferior a la media</source>
        <translation>Volumes priced below the mean</translation>
    </message>
    <message>
        <source>Volúmenes con precio asignado</source>
        <translation>Volumes with a price</translation>
    </message>
    <message>
        <source>Volúmenes sin precio asignado</source>
        <translation>Volumes without a price</translation>
    </message>
    <message>
        <source>Volumen más barato</source>
        <translation>Cheapest volume</translation>
    </message>
    <message>
        <source>Número de título</source>
        <translation>Title number</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Volumen más caro</source>
        <translation>Dearest volume</translation>
    </message>
    <message>
        <source>Libros</source>
        <translation>Books</translation>
    </message>
    <message>
        <source>Número de volúmenes</source>
        <translation>Number of volumes</translation>
    </message>
    <message>
        <source>Número de títulos</source>
        <translation>Number of titles</translation>
    </message>
    <message>
        <source>Antologías</source>
        <translation>Anthologies</translation>
    </message>
    <message>
        <source>Títulos contenidos en antologías</source>
        <translation>Titles inside anthologies</translation>
    </message>
    <message>
        <source>Títulos leídos</source>
        <translation>Read titles</translation>
    </message>
    <message>
        <source>Títulos no leídos</source>
        <translation>Unread titles</translation>
    </message>
    <message>
        <source>Títulos con notas</source>
        <translation>Titles with notes</translation>
    </message>
    <message>
        <source>Títulos con calificación</source>
        <translation>Rated titles</translation>
    </message>
    <message>
        <source>Títulos con párrafos</source>
        <translation>Titles with paragraphs</translation>
    </message>
    <message>
        <source>Asignaciones</source>
        <translation>Assignments</translation>
    </message>
    <message>
        <source>Títulos en temas</source>
        <translation>Titles in subjects</translation>
    </message>
    <message>
        <source>Volúmenes en colecciones</source>
        <translation>Volumes in collections</translation>
    </message>
    <message>
        <source>Títulos en clasificaciones</source>
        <translation>Titles in classifications</translation>
    </message>
    <message>
        <source>Volúmenes en grupos</source>
        <translation>Volumes in groups</translation>
    </message>
    <message>
        <source>Fechas y ediciones</source>
        <translation>Dates and editions</translation>
    </message>
    <message>
        <source>Volumen más antiguo</source>
        <translation>Oldest volume</translation>
    </message>
    <message>
        <source>Fecha de alta</source>
        <translation>Date added</translation>
    </message>
    <message>
        <source>Volumen más reciente</source>
        <translation>Newest volume</translation>
    </message>
    <message>
        <source>Año de edición más antiguo</source>
        <translation>Oldest edition year</translation>
    </message>
    <message>
        <source>Volúmenes de ese año</source>
        <translation>Volumes of that year</translation>
    </message>
    <message>
        <source>Año de edición más reciente</source>
        <translation>Newest edition year</translation>
    </message>
    <message>
        <source>Datos generales de temas</source>
        <translation>General data of subjects</translation>
    </message>
    <message>
        <source>Número de temas</source>
        <translation>Number of subjects</translation>
    </message>
    <message>
        <source>Temas con títulos</source>
        <translation>Subjects with titles</translation>
    </message>
    <message>
        <source>Temas sin títulos</source>
        <translation>Subjects without titles</translation>
    </message>
    <message>
        <source>Más y menos títulos</source>
        <translation>Most and fewest titles</translation>
    </message>
    <message>
        <source>Tema con más títulos</source>
        <translation>Subject with most titles</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Titles</translation>
    </message>
    <message>
        <source>Tema con menos títulos</source>
        <translation>Subject with fewest titles</translation>
    </message>
    <message>
        <source>Antigüedad</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Tema más antiguo</source>
        <translation>Oldest subject</translation>
    </message>
    <message>
        <source>Tema más reciente</source>
        <translation>Newest subject</translation>
    </message>
    <message>
        <source>1 - Porcentaje sobre el número total de temas.</source>
        <translation>1 - Percentage on the total number of subjects.</translation>
    </message>
    <message>
        <source>2 - Porcentaje sobre el número de títulos, incluidos los contenidos en antologías, pero sin incluir el nombre de la propia antología.</source>
        <translation>2 - Percentage on the number of titles, including the anthology contents, but without including the name of the own anthology.</translation>
    </message>
    <message>
        <source>Datos generales de colecciones</source>
        <translation>General data of collections</translation>
    </message>
    <message>
        <source>Número de colecciones</source>
        <translation>Number of collections</translation>
    </message>
    <message>
        <source>Colecciones con volúmenes</source>
        <translation>Collections with volumes</translation>
    </message>
    <message>
        <source>Colecciones sin volúmenes</source>
        <translation>Collections without volumes</translation>
    </message>
    <message>
        <source>Más y menos volúmenes</source>
        <translation>Most and fewest volumes</translation>
    </message>
    <message>
        <source>Colección con más volúmenes</source>
        <translation>Collection with most volumes</translation>
    </message>
    <message>
        <source>Volúmenes</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>Colección con menos volúmenes</source>
        <translation>Collection with fewest volumes</translation>
    </message>
    <message>
        <source>Colección más antigua</source>
        <translation>Oldest collection</translation>
    </message>
    <message>
        <source>Colección más reciente</source>
        <translation>Newest collection</translation>
    </message>
    <message>
        <source>1 - Porcentaje sobre el número total de colecciones.</source>
        <translation>1 - Percentage on the total number of collections.</translation>
    </message>
    <message>
        <source>Datos generales de clasificaciones</source>
        <translation>General data of classifications</translation>
    </message>
    <message>
        <source>Número de clasificaciones</source>
        <translation>Number of classifications</translation>
    </message>
    <message>
        <source>Clasificaciones con títulos</source>
        <translation>Classifications with titles</translation>
    </message>
    <message>
        <source>Clasificaciones sin títulos</source>
        <translation>Classifications without titles</translation>
    </message>
    <message>
        <source>Clasificación con más títulos</source>
        <translation>Classification with most titles</translation>
    </message>
    <message>
        <source>Clasificación con menos títulos</source>
        <translation>Classification with fewest titles</translation>
    </message>
    <message>
        <source>Clasificación más antigua</source>
        <translation>Oldest classification</translation>
    </message>
    <message>
        <source>Clasificación más reciente</source>
        <translation>Newest classification</translation>
    </message>
    <message>
        <source>1 - Porcentaje sobre el número total de clasificaciones.</source>
        <translation>1 - Percentage on the total number of classifications.</translation>
    </message>
    <message>
        <source>Datos generales de grupos</source>
        <translation>General data of groups</translation>
    </message>
    <message>
        <source>Número de grupos</source>
        <translation>Number of groups</translation>
    </message>
    <message>
        <source>Grupos con títulos</source>
        <translation>Groups with titles</translation>
    </message>
    <message>
        <source>Grupos sin títulos</source>
        <translation>Groups without titles</translation>
    </message>
    <message>
        <source>Grupo con más títulos</source>
        <translation>Group with most titles</translation>
    </message>
    <message>
        <source>Grupo con menos títulos</source>
        <translation>Group with fewest titles</translation>
    </message>
    <message>
        <source>Grupo más antiguo</source>
        <translation>Oldest group</translation>
    </message>
    <message>
        <source>Grupo más reciente</source>
        <translation>Newest group</translation>
    </message>
    <message>
        <source>1 - Porcentaje sobre el número total de Grupos.</source>
        <translation>1 - Percentage on the total number of groups.</translation>
    </message>
    <message>
        <source>Datos generales de autores</source>
        <translation>General data of authors</translation>
    </message>
    <message>
        <source>Número de autores</source>
        <translation>Number of authors</translation>
    </message>
    <message>
        <source>Autores con títulos</source>
        <translation>Authors with titles</translation>
    </message>
    <message>
        <source>Autores sin títulos</source>
        <translation>Authors without titles</translation>
    </message>
    <message>
        <source>Autor con más títulos</source>
        <translation>Author with most titles</translation>
    </message>
    <message>
        <source>Autor con menos títulos</source>
        <translation>Author with fewest titles</translation>
    </message>
    <message>
        <source>Títulos por número de autores</source>
        <translation>Titles by number of authors</translation>
    </message>
    <message>
        <source>Con 1 autor</source>
        <translation>With 1 author</translation>
    </message>
    <message>
        <source>Con 2 autores</source>
        <translation>With 2 authors</translation>
    </message>
    <message>
        <source>Con 3 autores</source>
        <translation>With 3 authors</translation>
    </message>
    <message>
        <source>Con 4 autores</source>
        <translation>With 4 authors</translation>
    </message>
    <message>
        <source>Con 5 autores</source>
        <translation>With 5 authors</translation>
    </message>
    <message>
        <source>Con más de 5 autores</source>
        <translation>With more than 5 authors</translation>
    </message>
    <message>
        <source>Autor más antiguo</source>
        <translation>Oldest author</translation>
    </message>
    <message>
        <source>Autor más reciente</source>
        <translation>Newest author</translation>
    </message>
    <message>
        <source>1 - Porcentaje sobre el número total de autores.</source>
        <translation>1 - Percentage on the total number of authors.</translation>
    </message>
    <message>
        <source>2 - Porcentaje sobre el número de volúmenes.</source>
        <translation>2 - Percentage on the total number of books.</translation>
    </message>
    <message>
        <source>3 - Porcentaje sobre el número de títulos, incluidos los contenidos en antologías, pero sin incluir el nombre de la propia antología.</source>
        <translation>3 - Percentage on the number of titles, including the anthology contents, but without including the name of the own anthology.</translation>
    </message>
    <message>
        <source>Datos generales de editoriales</source>
        <translation>General data of editorials</translation>
    </message>
    <message>
        <source>Número de editoriales</source>
        <translation>Number of editorials</translation>
    </message>
    <message>
        <source>Editoriales con volúmenes</source>
        <translation>Editorials with volumes</translation>
    </message>
    <message>
        <source>Editoriales sin volúmenes</source>
        <translation>Editorials without volumes</translation>
    </message>
    <message>
        <source>Volúmenes con editorial asignada</source>
        <translation>Volumes with an editorial</translation>
    </message>
    <message>
        <source>Volúmenes sin editorial asignada</source>
        <translation>Volumes without an editorial</translation>
    </message>
    <message>
        <source>Editorial con más volúmenes</source>
        <translation>Editorial with most volumes</translation>
    </message>
    <message>
        <source>Editorial con menos volúmenes</source>
        <translation>Editorial with fewest volumes</translation>
    </message>
    <message>
        <source>Editorial más antigua</source>
        <translation>Oldest editorial</translation>
    </message>
    <message>
        <source>Editorial más reciente</source>
        <translation>Newest editorial</translation>
    </message>
    <message>
        <source>1 - Porcentaje sobre el número total de editoriales.</source>
        <translation>1 - Percentage on the total number of editorials.</translation>
    </message>
    <message>
        <source>Datos generales de idiomas</source>
        <translation>General data of languages</translation>
    </message>
    <message>
        <source>Número de idiomas</source>
        <translation>Number of languages</translation>
    </message>
    <message>
        <source>Idiomas con libros</source>
        <translation>Languages with books</translation>
    </message>
    <message>
        <source>Idiomas sin libros</source>
        <translation>Languages without books</translation>
    </message>
    <message>
        <source>Volúmenes con idioma asignado</source>
        <translation>Volumes with a language</translation>
    </message>
    <message>
        <source>Volúmenes sin idioma asignado</source>
        <translation>Volumes without a language</translation>
    </message>
    <message>
        <source>Más y menos libros</source>
        <translation>Most and fewest books</translation>
    </message>
    <message>
        <source>Idioma con más libros</source>
        <translation>Language with most books</translation>
    </message>
    <message>
        <source>Idioma con menos libros</source>
        <translation>Language with fewest books</translation>
    </message>
    <message>
        <source>1 - Porcentaje sobre el número total de idiomas.</source>
        <translation>1 - Percentage on the total number of languages.</translation>
    </message>
    <message>
        <source>Datos generales de países</source>
        <translation>General data of countries</translation>
    </message>
    <message>
        <source>Número de países</source>
        <translation>Number of countries</translation>
    </message>
    <message>
        <source>Países con autores</source>
        <translation>Countries with authors</translation>
    </message>
    <message>
        <source>Países sin autores</source>
        <translation>Countries without authors</translation>
    </message>
    <message>
        <source>Países con editoriales</source>
        <translation>Countries with editorials</translation>
    </message>
    <message>
        <source>Países sin editoriales</source>
        <translation>Countries without editorials</translation>
    </message>
    <message>
        <source>Autores</source>
        <translation>Authors</translation>
    </message>
    <message>
        <source>País con más autores</source>
        <translation>Country with most authors</translation>
    </message>
    <message>
        <source>País con menos autores</source>
        <translation>Country with fewest authors</translation>
    </message>
    <message>
        <source>Autores con país asignado</source>
        <translation>Authors with a country</translation>
    </message>
    <message>
        <source>Autores sin país asignado</source>
        <translation>Authors without a country</translation>
    </message>
    <message>
        <source>Editoriales</source>
        <translation>Editorials</translation>
    </message>
    <message>
        <source>País con más editoriales</source>
        <translation>Country with most editorials</translation>
    </message>
    <message>
        <source>País con menos editoriales</source>
        <translation>Country with fewest editorials</translation>
    </message>
    <message>
        <source>Editoriales con país asignado</source>
        <translation>Editorials with a country</translation>
    </message>
    <message>
        <source>Editoriales sin país asignado</source>
        <translation>Editorials without a country</translation>
    </message>
    <message>
        <source>1 - Porcentaje sobre el número total de países.</source>
        <translation>1 - Percentage on the total number of countries.</translation>
    </message>
    <message>
        <source>2 - Porcentaje sobre el número total de autores.</source>
        <translation>2 - Percentage on the total number of authors.</translation>
    </message>
    <message>
        <source>3 - Porcentaje sobre el número total de editoriales.</source>
        <translation>3 - Percentage on the total number of editorials.</translation>
    </message>
</context>
<context>
    <name>tomeo::PanelDatosGlobales</name>
    <message>
        <source>Libros</source>
        <translation>Books</translation>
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
        <source>Editoriales</source>
        <translation>Editorials</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ProgressActGen</name>
    <message>
        <source> Proceso de actualización</source>
        <translation> Updating process</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Por favor, espere mientras Tomeo actualiza los datos...</source>
        <translation>Please, wait while Tomeo is updating data...</translation>
    </message>
    <message>
        <source>La base de datos de Tomeo ha sido actualizada.</source>
        <translation>The data base of Tomeo has been updated.</translation>
    </message>
    <message>
        <source>No se han podido actualizar los datos de Tomeo.</source>
        <translation>The data of Tomeo could not be updated.</translation>
    </message>
</context>
</TS>
