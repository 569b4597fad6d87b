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
<context>
    <name>tomeo::TF_ReportGlobales</name>
    <message>
        <source> Fecha de alta</source>
        <translation> Date of discharge</translation>
    </message>
    <message>
        <source> Número de volúmenes</source>
        <translation> Number of tomes</translation>
    </message>
    <message>
        <source> Número de títulos</source>
        <translation> Number of titles</translation>
    </message>
    <message>
        <source> Títulos leídos</source>
        <translation> Read titles</translation>
    </message>
    <message>
        <source> Antologías</source>
        <translation> Anthologies</translation>
    </message>
    <message>
        <source> Títulos no leídos</source>
        <translation> Not read titles</translation>
    </message>
    <message>
        <source> Tít. que comparten volumen</source>
        <translation> Titles that share tome</translation>
    </message>
    <message>
        <source> Títulos en temas</source>
        <translation> Titles in subjects</translation>
    </message>
    <message>
        <source> Volúmenes en colección</source>
        <translation> Tomes in collections</translation>
    </message>
    <message>
        <source> Títulos en clasificaciones</source>
        <translation> Titles in classifications</translation>
    </message>
    <message>
        <source> Títulos con notas</source>
        <translation> Titles with notes</translation>
    </message>
    <message>
        <source> Títulos en grupos</source>
        <translation> Titles in groups</translation>
    </message>
    <message>
        <source> Títulos con párrafos</source>
        <translation> Titles with paragraphs</translation>
    </message>
    <message>
        <source> Títulos con calificación</source>
        <translation> Titles with qualification</translation>
    </message>
    <message>
        <source> Obra maestra</source>
        <translation> Master work</translation>
    </message>
    <message>
        <source> Excelente</source>
        <translation> Excellent</translation>
    </message>
    <message>
        <source> Bueno</source>
        <translation> Good</translation>
    </message>
    <message>
        <source> Interesante</source>
        <translation> Interesting</translation>
    </message>
    <message>
        <source> Regular</source>
        <translation> Regular</translation>
    </message>
    <message>
        <source> Mediocre</source>
        <translation> Mediocre</translation>
    </message>
    <message>
        <source> Malo</source>
        <translation> Bad</translation>
    </message>
    <message>
        <source> Indiferente</source>
        <translation> Indifferent</translation>
    </message>
    <message>
        <source> Volumen más antiguo</source>
        <translation> Older tome</translation>
    </message>
    <message>
        <source> Volumen más reciente</source>
        <translation> More recent tome</translation>
    </message>
    <message>
        <source> Año de edición más antigua</source>
        <translation> Older year edicción</translation>
    </message>
    <message>
        <source> Volúmenes</source>
        <translation> Tomes</translation>
    </message>
    <message>
        <source> Año de edición más reciente</source>
        <translation> More recent year edicción </translation>
    </message>
    <message>
        <source> Precio total de la librería</source>
        <translation> Price total of the library</translation>
    </message>
    <message>
        <source> Volúmenes con precio asignado</source>
        <translation> Tomes with assigned price</translation>
    </message>
    <message>
        <source> Volúmenes sin precio asignado</source>
        <translation> Tomes without assigned price</translation>
    </message>
    <message>
        <source> Valor medio por volumen (1)</source>
        <translation> Stocking value for tome (1)</translation>
    </message>
    <message>
        <source> Volúmenes con precio superior a la  media</source>
        <translation> Tomes with superior price to the  stocking</translation>
    </message>
    <message>
        <source> Volúmenes con precio inferior a la  media (1)</source>
        <translation> Tomes with inferior price to the  stocking (1)</translation>
    </message>
    <message>
        <source> Volumen más barato</source>
        <translation> Cheaper tome</translation>
    </message>
    <message>
        <source> Número de título</source>
        <translation> Number of title</translation>
    </message>
    <message>
        <source> Precio</source>
        <translation> Price</translation>
    </message>
    <message>
        <source> Volumen más caro</source>
        <translation> More expensive tome</translation>
    </message>
    <message>
        <source>D a t o s   g e n e r a l e s   d e   t e m a s</source>
        <translation>G e n e r a l   d a t a   o f   s u b j e c t s</translation>
    </message>
    <message>
        <source>D a t o s   g e n e r a l e s   d e   c o l e c c i o n e s</source>
        <translation>G e n e r a l   d a t a   o f   c o l l e c t i o n s</translation>
    </message>
    <message>
        <source>D a t o s   g e n e r a l e s   d e   c l a s i f i c a c i o n e s</source>
        <translation>G e n e r a l   d a t a   o f   c l a s s i f i c a t i o n s</translation>
    </message>
    <message>
        <source>D a t o s   g e n e r a l e s   d e   g r u p o s</source>
        <translation>G e n e r a l   d a t a   o f   g r o u p s</translation>
    </message>
    <message>
        <source> Número de temas</source>
        <translation> Number of subjects</translation>
    </message>
    <message>
        <source> Temas con títulos</source>
        <translation> Subjects with titles</translation>
    </message>
    <message>
        <source> Temas sin títulos</source>
        <translation> Subjects without titles</translation>
    </message>
    <message>
        <source> Tema con más títulos</source>
        <translation> Subject with more titles</translation>
    </message>
    <message>
        <source> Total títulos</source>
        <translation> Total titles</translation>
    </message>
    <message>
        <source> Tema con menos títulos</source>
        <translation> Subject with less titles</translation>
    </message>
    <message>
        <source> Tema más antiguo</source>
        <translation> Older subject</translation>
    </message>
    <message>
        <source> Tema más reciente</source>
        <translation> More recent subject</translation>
    </message>
    <message>
        <source> Número de colecciones</source>
        <translation> Number of collections</translation>
    </message>
    <message>
        <source> Colecciones con volúmenes</source>
        <translation> Collections with tomes</translation>
    </message>
    <message>
        <source> Colecciones sin volúmenes</source>
        <translation> Collections without tomes</translation>
    </message>
    <message>
        <source> Colección con más vol.</source>
        <translation> Collection with more tomes</translation>
    </message>
    <message>
        <source> Total volúmenes</source>
        <translation> Total tomes</translation>
    </message>
    <message>
        <source> Colección con menos vol.</source>
        <translation> Collection with less tomes</translation>
    </message>
    <message>
        <source> Colección más antigua</source>
        <translation> Older collection</translation>
    </message>
    <message>
        <source> Colección más reciente</source>
        <translation> More recent collection</translation>
    </message>
    <message>
        <source> Número de clasificaciones</source>
        <translation> Number of classifications</translation>
    </message>
    <message>
        <source> Clasificaciones con títulos</source>
        <translation> Classifications with titles</translation>
    </message>
    <message>
        <source> Clasificaciones sin títulos</source>
        <translation> Classifications without titles</translation>
    </message>
    <message>
        <source> Clasificación con más tit.</source>
        <translation> Classification with more titles</translation>
    </message>
    <message>
        <source> Clasificación con menos tit.</source>
        <translation> Classification with less titles</translation>
    </message>
    <message>
        <source> Clasificación más antigua</source>
        <translation> Older classification</translation>
    </message>
    <message>
        <source> Clasificación más reciente</source>
        <translation> More recent classification</translation>
    </message>
    <message>
        <source> Número de grupos</source>
        <translation> Number of groups</translation>
    </message>
    <message>
        <source> Grupos con títulos</source>
        <translation> Groups with titles</translation>
    </message>
    <message>
        <source> Grupos sin títulos</source>
        <translation> Groups without titles</translation>
    </message>
    <message>
        <source> Grupo con más títulos</source>
        <translation> Group with more titles</translation>
    </message>
    <message>
        <source> Grupo con menos títulos</source>
        <translation> Group with less titles</translation>
    </message>
    <message>
        <source> Grupo más antiguo</source>
        <translation> Older group</translation>
    </message>
    <message>
        <source> Grupo más reciente</source>
        <translation> More recent group</translation>
    </message>
    <message>
        <source>D a t o s   g e n e r a l e s   d e   a u t o r e s</source>
        <translation>G e n e r a l   d a t a  o f   a u t h o r s</translation>
    </message>
    <message>
        <source> Número de autores</source>
        <translation> Number of authors</translation>
    </message>
    <message>
        <source> Autores con títulos</source>
        <translation> Authors with titles</translation>
    </message>
    <message>
        <source> Autores sin títulos</source>
        <translation> Authors  without titles</translation>
    </message>
    <message>
        <source> Volúmenes con 1 autor</source>
        <translation> Tomes with 1 author</translation>
    </message>
    <message>
        <source> Volúmenes con 2 autores</source>
        <translation> Tomes with 2 authors</translation>
    </message>
    <message>
        <source> Volúmenes con 3 autores</source>
        <translation> Tomes with 3 authors</translation>
    </message>
    <message>
        <source> Volúmenes con 4 autores</source>
        <translation> Tomes with 4 authors</translation>
    </message>
    <message>
        <source> Volúmenes con 5 autores</source>
        <translation> Tomes with 5 authors</translation>
    </message>
    <message>
        <source> Vol. con más de 5 autores</source>
        <translation> Tomes with more than 5 authors</translation>
    </message>
    <message>
        <source> Autor con más títulos</source>
        <translation> Autor with more titles</translation>
    </message>
    <message>
        <source> Autor con menos títulos</source>
        <translation> Author with less titles</translation>
    </message>
    <message>
        <source> Autor más antiguo</source>
        <translation> Older author</translation>
    </message>
    <message>
        <source> Autor más reciente</source>
        <translation> More recent author</translation>
    </message>
    <message>
        <source>D a t o s   g e n e r a l e s   d e   e d i t o r i a l e s</source>
        <translation>G e n e r a l   d a t a  o f   e d i t o r i a l s</translation>
    </message>
    <message>
        <source> Número de editoriales</source>
        <translation> Number of editorials</translation>
    </message>
    <message>
        <source> Editoriales con títulos</source>
        <translation> Editorials with books</translation>
    </message>
    <message>
        <source> Editoriales sin títulos</source>
        <translation> Editorials without books</translation>
    </message>
    <message>
        <source> Volúmenes con editorial asignada</source>
        <translation> Tomes with assigned editorial</translation>
    </message>
    <message>
        <source> Volúmenes sin editorial asignada</source>
        <translation> Tomes without assigned editorial</translation>
    </message>
    <message>
        <source> Editorial con más volúmenes</source>
        <translation> Editorial with more books</translation>
    </message>
    <message>
        <source> Editorial con menos vol.</source>
        <translation> Editorial with less books</translation>
    </message>
    <message>
        <source> Editorial más antigua</source>
        <translation> Older editorial</translation>
    </message>
    <message>
        <source> Editorial más reciente</source>
        <translation> More recent editorial</translation>
    </message>
    <message>
        <source>D a t o s   g e n e r a l e s   d e   i d i o m a s</source>
        <translation>G e n e r a l   d a t a  o f   l a n g u a g e s</translation>
    </message>
    <message>
        <source> Total idiomas</source>
        <translation> Total languages</translation>
    </message>
    <message>
        <source> Idiomas con libros</source>
        <translation> Languages with books</translation>
    </message>
    <message>
        <source> Idiomas sin libros</source>
        <translation> Languages without books</translation>
    </message>
    <message>
        <source> Volúmenes con idioma asignado</source>
        <translation> Tomes with assigned language</translation>
    </message>
    <message>
        <source> Volúmenes sin idioma asignado</source>
        <translation> Tomes without assigned language</translation>
    </message>
    <message>
        <source> Idioma con más libros</source>
        <translation> Language with more books</translation>
    </message>
    <message>
        <source> Número total de libros</source>
        <translation> Total number of books</translation>
    </message>
    <message>
        <source> Idioma con menos libros</source>
        <translation> Language with less books</translation>
    </message>
    <message>
        <source>Impreso el </source>
        <translation>Printed at </translation>
    </message>
    <message>
        <source>1 - Contabilizados solamente los volúmenes con precio superior a 0.</source>
        <translation>1 - Counted only the tomes with price superior at 0.</translation>
    </message>
    <message>
        <source>D a t o s   g e n e r a l e s   d e   l i b r o s</source>
        <translation>G e n e r a l   d a t a   o f   b o o k s</translation>
    </message>
    <message>
        <source>Datos generales de temas, colecciones, clasificaciones y grupos</source>
        <translation>General data of subjects, collections, classifications and groups</translation>
    </message>
    <message>
        <source>Datos generales de autores y editoriales</source>
        <translation>General data of authors and editorials</translation>
    </message>
    <message>
        <source>Ordenado por: Idioma</source>
        <translation>Order by: Language</translation>
    </message>
    <message>
        <source>Ordenado por: Número de libros</source>
        <translation>Order by: Number of books</translation>
    </message>
    <message>
        <source>Mostrar: Idiomas con libros</source>
        <translation>Show: Languages with books</translation>
    </message>
    <message>
        <source>Mostrar: Todos los idiomas</source>
        <translation>Show: All languages</translation>
    </message>
    <message>
        <source>Mostrar: Idiomas sin libros</source>
        <translation>Show: Languages without books</translation>
    </message>
    <message>
        <source>Control y gestión de idiomas</source>
        <translation>Control and management of languages</translation>
    </message>
    <message>
        <source>L i s t a d o   d e   i d i o m a s</source>
        <translation>L i s t i n g   o f   l a n g u a g e s</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Libros</source>
        <translation>Books</translation>
    </message>
    <message>
        <source>Idiomas listados:</source>
        <translation>Listed languages:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_PrintGlobales</name>
    <message>
        <source>Imprimir datos generales - Elija los entornos que desea imprimir</source>
        <translation>Print general data - Choose the environments that you want to print</translation>
    </message>
    <message>
        <source> Imprimir datos globales </source>
        <translation> Print general data </translation>
    </message>
    <message>
        <source>Elija los entornos que desea imprimir</source>
        <translation>Choose the environments that you want to print</translation>
    </message>
    <message>
        <source>Datos generales de libros, librería y control de la economía de los libros</source>
        <translation>General data of books, library and control of the economy of books</translation>
    </message>
    <message>
        <source>Datos generales de temas, colecciones, clasificaciones y grupos</source>
        <translation>General data of subjects, collections, classifications and groups</translation>
    </message>
    <message>
        <source>Datos generales de autores y editoriales</source>
        <translation>General data of authors and editorials</translation>
    </message>
    <message>
        <source>Control y gestión de idiomas</source>
        <translation>Control and management of languages</translation>
    </message>
    <message>
        <source>Imprimir datos generales de idiomas</source>
        <translation>Print general data of of languages</translation>
    </message>
    <message>
        <source> Ordenar por</source>
        <translation> Order by</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Número de libros</source>
        <translation>Number of books</translation>
    </message>
    <message>
        <source> Imprimir</source>
        <translation> Print</translation>
    </message>
    <message>
        <source>Idiomas con libros</source>
        <translation>Languages with books</translation>
    </message>
    <message>
        <source>Todos los idiomas</source>
        <translation>All languages</translation>
    </message>
    <message>
        <source>Idiomas sin libros</source>
        <translation>Languages without books</translation>
    </message>
    <message>
        <source>Seleccionar todo</source>
        <translation>Select all</translation>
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
