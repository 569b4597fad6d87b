<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_BusAvaLib</name>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Search approaches</translation>
    </message>
    <message>
        <source>No incluir</source>
        <translation>Not include</translation>
    </message>
    <message>
        <source>Incluir</source>
        <translation>Include</translation>
    </message>
    <message>
        <source>Palabra/s:</source>
        <translation>Word/s:</translation>
    </message>
    <message>
        <source>Búsquedas anteriores:</source>
        <translation>Previous searches:</translation>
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
        <source> Fecha de alta </source>
        <translation> Date of entry </translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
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
        <source>Fecha no válida</source>
        <translation>Nonvalid date</translation>
    </message>
    <message>
        <source>La fecha límite es el día de hoy</source>
        <translation>Date limit is today</translation>
    </message>
    <message>
        <source>La fecha posterior no puede ser más antigua que la fecha anterior</source>
        <translation>Later date can not be older than previous date</translation>
    </message>
    <message>
        <source>La fecha no es correcta. Escríbala como dd/mm/aaaa.</source>
        <translation>The date is not right. Type it as dd/mm/yyyy.</translation>
    </message>
    <message>
        <source>Falta lo que se busca.</source>
        <translation>What to look for is missing.</translation>
    </message>
    <message>
        <source>Confirmación de borrado</source>
        <translation>Confirmation of deleting</translation>
    </message>
    <message>
        <source>¿Está seguro de querer BORRAR todo?</source>
        <translation>¿Are you safe of wanting to delete all?</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Palabra/s</source>
        <translation>word/s</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Calificación</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Autor, Editorial</source>
        <translation>Author, Editorial</translation>
    </message>
    <message>
        <source>Tema, Colección, Clasificación</source>
        <translation>Subject, Collection, Classification</translation>
    </message>
    <message>
        <source>Procedencia</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Año de edición</source>
        <translation>Year ediction</translation>
    </message>
    <message>
        <source> Entre dos Fechas </source>
        <translation> Between two dates </translation>
    </message>
    <message>
        <source> Criterios específicos </source>
        <translation> Specific approaches </translation>
    </message>
    <message>
        <source>Día y año</source>
        <translation>Day and year</translation>
    </message>
    <message>
        <source>Día y mes</source>
        <translation>Day and mounth</translation>
    </message>
    <message>
        <source>Día</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Mes</source>
        <translation>Mounth</translation>
    </message>
    <message>
        <source>Año</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Precio inferior</source>
        <translation>Lowest price</translation>
    </message>
    <message>
        <source>Precio superior</source>
        <translation>Highest price</translation>
    </message>
    <message>
        <source> Autor </source>
        <translation> Author </translation>
    </message>
    <message>
        <source> Tema </source>
        <translation> Subject </translation>
    </message>
    <message>
        <source> Clasificación </source>
        <translation> Classification </translation>
    </message>
    <message>
        <source> Editorial </source>
        <translation> Editorial </translation>
    </message>
    <message>
        <source> Colección </source>
        <translation> Collection </translation>
    </message>
    <message>
        <source>Búsqueda avanzada de títulos - Búsqueda por palabras</source>
        <translation>Advanced search of titles - Search for words</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de títulos - Búsqueda por fecha</source>
        <translation>Advanced search of titles - Search for date</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de títulos - Búsqueda por precio</source>
        <translation>Advanced search of titles - Search for price</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de títulos - Búsqueda por calificación</source>
        <translation>Advanced search of titles - Search for Qualification</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de títulos - Búsqueda por Autor, Editorial</source>
        <translation>Advanced search of titles - Search for Author, Editorial</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de títulos - Búsqueda por tema, colección, clasificación</source>
        <translation>Advanced search of titles - Search for subject, collection, classification</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de títulos - Búsqueda por procedencia</source>
        <translation>Advanced search of titles - Search for origin</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de títulos - Búsqueda por año de edición</source>
        <translation>Advanced search of titles - Search for year ediction</translation>
    </message>
    <message>
        <source>El año de edicción límite es el año actual</source>
        <translation>Year Ediction limit is the current year</translation>
    </message>
    <message>
        <source>Elija uno de los criterios específicos.</source>
        <translation>Choose one of the specific approaches.</translation>
    </message>
    <message>
        <source>Elija el día que busca.</source>
        <translation>Choose the day you look for.</translation>
    </message>
    <message>
        <source>Elija el mes que busca.</source>
        <translation>Choose the month you look for.</translation>
    </message>
    <message>
        <source>Escriba el año que busca.</source>
        <translation>Type the year you look for.</translation>
    </message>
    <message>
        <source>Escriba el precio inferior y el precio superior.</source>
        <translation>Type the lowest and the highest price.</translation>
    </message>
    <message>
        <source>Elija al menos un nombre que buscar.</source>
        <translation>Choose at least one name to look for.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_BusAvaElem</name>
    <message>
        <source>Criterios de búsqueda</source>
        <translation>Search approaches</translation>
    </message>
    <message>
        <source>No incluir</source>
        <translation>Not include</translation>
    </message>
    <message>
        <source>Incluir</source>
        <translation>Include</translation>
    </message>
    <message>
        <source>Palabra/s:</source>
        <translation>Word/s:</translation>
    </message>
    <message>
        <source>Búsquedas anteriores:</source>
        <translation>Previous searches:</translation>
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
        <source> Fecha de alta </source>
        <translation> Date of entry </translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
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
        <source>Fecha no válida</source>
        <translation>Nonvalid date</translation>
    </message>
    <message>
        <source>La fecha límite es el día de hoy</source>
        <translation>Date limit is today</translation>
    </message>
    <message>
        <source>La fecha posterior no puede ser más antigua que la fecha anterior</source>
        <translation>Later date can not be older than previous date</translation>
    </message>
    <message>
        <source>La fecha no es correcta. Escríbala como dd/mm/aaaa.</source>
        <translation>The date is not right. Type it as dd/mm/yyyy.</translation>
    </message>
    <message>
        <source>Falta lo que se busca.</source>
        <translation>What to look for is missing.</translation>
    </message>
    <message>
        <source>Confirmación de borrado</source>
        <translation>Confirmation of deleting</translation>
    </message>
    <message>
        <source>¿Está seguro de querer BORRAR todo?</source>
        <translation>¿Are you safe of wanting to delete all?</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Elija una opción de búsqueda</source>
        <translation>Choose an option of search</translation>
    </message>
    <message>
        <source>Palabra/s</source>
        <translation>Word/s</translation>
    </message>
    <message>
        <source>Nacionalidad</source>
        <translation>Country</translation>
    </message>
    <message>
        <source> Fecha anterior</source>
        <translation> Previous date</translation>
    </message>
    <message>
        <source> Fecha posterior</source>
        <translation> Later date</translation>
    </message>
    <message>
        <source> Número de libros mínimo</source>
        <translation> Minimun number of books</translation>
    </message>
    <message>
        <source> Número de libros máximo</source>
        <translation> Maximun number of books</translation>
    </message>
    <message>
        <source> - Búsqueda por palabras</source>
        <translation> - Search for words</translation>
    </message>
    <message>
        <source> - Búsqueda por fecha</source>
        <translation> - Search for date</translation>
    </message>
    <message>
        <source> - Búsqueda por nacionalidad</source>
        <translation> - Search for country</translation>
    </message>
    <message>
        <source> - Búsqueda por número de títulos</source>
        <translation> - Search for number of titles</translation>
    </message>
    <message>
        <source>Escriba el número mínimo y el número máximo.</source>
        <translation>Type the lowest and the highest number.</translation>
    </message>
    <message>
        <source>Número de títulos</source>
        <translation>Number of titles</translation>
    </message>
    <message>
        <source>Número de libros</source>
        <translation>Number of books</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de temas</source>
        <translation>Advanced search of subjects</translation>
    </message>
    <message>
        <source> Búsqueda avanzada de temas </source>
        <translation> Advanced search of subjects </translation>
    </message>
    <message>
        <source>Búsqueda avanzada de colecciones</source>
        <translation>Advanced search of collections</translation>
    </message>
    <message>
        <source> Búsqueda avanzada de colecciones </source>
        <translation> Advanced search of collections </translation>
    </message>
    <message>
        <source>Búsqueda avanzada de clasificaciones</source>
        <translation>Advanced search of classifications</translation>
    </message>
    <message>
        <source> Búsqueda avanzada de clasificaciones </source>
        <translation> Advanced search of classifications </translation>
    </message>
    <message>
        <source>Búsqueda avanzada de grupos</source>
        <translation>Advanced search of groups</translation>
    </message>
    <message>
        <source> Búsqueda avanzada de grupos </source>
        <translation> Advanced search of groups </translation>
    </message>
    <message>
        <source>Búsqueda avanzada de autores</source>
        <translation>Advanced search of authors</translation>
    </message>
    <message>
        <source> Búsqueda avanzada de autores </source>
        <translation> Advanced search of authors </translation>
    </message>
    <message>
        <source>Búsqueda avanzada de editoriales</source>
        <translation>Advanced search of editorials</translation>
    </message>
    <message>
        <source> Búsqueda avanzada de editoriales </source>
        <translation> Advanced search of editorials </translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ShowBusAva</name>
    <message>
        <source>Resultado de búsqueda avanzada</source>
        <translation>Result advanced search</translation>
    </message>
    <message>
        <source>Resultado de la búsqueda por:</source>
        <translation>Search result by:</translation>
    </message>
    <message>
        <source>Fecha incluida:</source>
        <translation>Date included:</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No seleccionado</source>
        <translation>Not selected</translation>
    </message>
    <message>
        <source>Resultado de la búsqueda avanzada de libros</source>
        <translation>Result of the advanced search of books</translation>
    </message>
    <message>
        <source>Palabra buscada:</source>
        <translation>Looked word:</translation>
    </message>
    <message>
        <source>Fecha anterior:</source>
        <translation>Previous date:</translation>
    </message>
    <message>
        <source>Fecha Posterior:</source>
        <translation>Later date:</translation>
    </message>
    <message>
        <source>Fecha posterior:</source>
        <translation>Later date:</translation>
    </message>
    <message>
        <source>Fecha (Entre dos fechas)</source>
        <translation>Date (Between two dates)</translation>
    </message>
    <message>
        <source>Fecha (Criterios específicos)</source>
        <translation>Date (Specific approaches)</translation>
    </message>
    <message>
        <source>Criterio específico:</source>
        <translation>Specific approach:</translation>
    </message>
    <message>
        <source>Día:</source>
        <translation>Day:</translation>
    </message>
    <message>
        <source>Año:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Mes:</source>
        <translation>Mounth:</translation>
    </message>
    <message>
        <source>Precio inferior:</source>
        <translation>Lowest price:</translation>
    </message>
    <message>
        <source>Precio superior:</source>
        <translation>Highest price:</translation>
    </message>
    <message>
        <source>Calificación:</source>
        <translation>Qualification:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Tema:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Clasificación:</source>
        <translation>Classification:</translation>
    </message>
    <message>
        <source>Editorial:</source>
        <translation>Editorial:</translation>
    </message>
    <message>
        <source>Colección:</source>
        <translation>Collection:</translation>
    </message>
    <message>
        <source>Procedencia seleccionada:</source>
        <translation>Looked origin:</translation>
    </message>
    <message>
        <source>Año de edición:</source>
        <translation>Year Ediction:</translation>
    </message>
    <message>
        <source>Volúmenes procesados:</source>
        <translation>Volumes prosecuted:</translation>
    </message>
    <message>
        <source>Volúmenes encontrados:</source>
        <translation>Volumes found:</translation>
    </message>
    <message>
        <source>Volúmenes excluidos:</source>
        <translation>Volumes excluded:</translation>
    </message>
    <message>
        <source>Títulos procesados:</source>
        <translation>Titles prosecuted:</translation>
    </message>
    <message>
        <source>Títulos encontrados:</source>
        <translation>Titles found:</translation>
    </message>
    <message>
        <source>Títulos excluidos:</source>
        <translation>Titles excluded:</translation>
    </message>
    <message>
        <source>Nota:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Ver más información sobre antologías en la ayuda.</source>
        <translation>See more information on anthologies in help.</translation>
    </message>
    <message>
        <source>Sólo se han mostrado los títulos de volúmenes, incluidas las antologías, se han excluido los títulos de las obras contenidas en antologías.</source>
        <translation>Have only been the titles of volumes, including anthologies, have excluded the titles from works contained in anthologies</translation>
    </message>
    <message>
        <source>Se han mostrado todos los títulos, incluidos los contenidos en antologías, excluidos los títulos de las propias antologías.</source>
        <translation>Have been all the titles, including the anthology contents, excluded the titles from own anthologies</translation>
    </message>
    <message>
        <source>Se han mostrado todos los títulos, incluidos los títulos de antologías y los títulos de las obras que contienen.</source>
        <translation>Have been all the titles, including the titles of anthologies and the titles of the works that contain.</translation>
    </message>
    <message>
        <source>Palabra/s</source>
        <translation>Word/s</translation>
    </message>
    <message>
        <source>Nacionalidad</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Nacionalidad buscada:</source>
        <translation>Looked country:</translation>
    </message>
    <message>
        <source>Número de títulos</source>
        <translation>Number of titles</translation>
    </message>
    <message>
        <source>Número inferior:</source>
        <translation>Lower number:</translation>
    </message>
    <message>
        <source>Número superior:</source>
        <translation>Highest Number:</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Calificación</source>
        <translation>Qualification</translation>
    </message>
    <message>
        <source>Autor, Editorial</source>
        <translation>Author, Editorial</translation>
    </message>
    <message>
        <source>Tema, Colección, Clasificación</source>
        <translation>Subject, Collection, Classification</translation>
    </message>
    <message>
        <source>Procedencia</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Año de edición</source>
        <translation>Year ediction</translation>
    </message>
    <message>
        <source>Día y año</source>
        <translation>Day and year</translation>
    </message>
    <message>
        <source>Día y mes</source>
        <translation>Day and mounth</translation>
    </message>
    <message>
        <source>Día</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Mes</source>
        <translation>Mounth</translation>
    </message>
    <message>
        <source>Ocultar</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Resultado de la búsqueda avanzada de temas</source>
        <translation>Result of the advanced search of subjects</translation>
    </message>
    <message>
        <source>Temas procesados:</source>
        <translation>Prosecuted subjects:</translation>
    </message>
    <message>
        <source>Temas encontrados:</source>
        <translation>Subjects found:</translation>
    </message>
    <message>
        <source>Temas excluidos:</source>
        <translation>Subjects excluded:</translation>
    </message>
    <message>
        <source>Resultado de la búsqueda avanzada de colecciones</source>
        <translation>Result of the advanced search of collections</translation>
    </message>
    <message>
        <source>Colecciones procesadas:</source>
        <translation>Prosecuted collections:</translation>
    </message>
    <message>
        <source>Colecciones encontradas:</source>
        <translation>Collections found:</translation>
    </message>
    <message>
        <source>Colecciones excluidas:</source>
        <translation>Collections excluded:</translation>
    </message>
    <message>
        <source>Resultado de la búsqueda avanzada de clasificaciones</source>
        <translation>Result of the advanced search of classifications</translation>
    </message>
    <message>
        <source>Clasificaciones procesadas:</source>
        <translation>Prosecuted classifications:</translation>
    </message>
    <message>
        <source>Clasificaciones encontradas:</source>
        <translation>Classifications found:</translation>
    </message>
    <message>
        <source>Clasificaciones excluidas:</source>
        <translation>Classifications excluded:</translation>
    </message>
    <message>
        <source>Resultado de la búsqueda avanzada de grupos</source>
        <translation>Result of the advanced search of groups</translation>
    </message>
    <message>
        <source>Grupos procesados:</source>
        <translation>Prosecuted groups:</translation>
    </message>
    <message>
        <source>Grupos encontrados:</source>
        <translation>Groups found:</translation>
    </message>
    <message>
        <source>Grupos excluidos:</source>
        <translation>Groups excluded:</translation>
    </message>
    <message>
        <source>Resultado de la búsqueda avanzada de autores</source>
        <translation>Result of the advanced search of authors</translation>
    </message>
    <message>
        <source>Autores procesados:</source>
        <translation>Prosecuted authors:</translation>
    </message>
    <message>
        <source>Autores encontrados:</source>
        <translation>Authors found:</translation>
    </message>
    <message>
        <source>Autores excluidos:</source>
        <translation>Authors excluded:</translation>
    </message>
    <message>
        <source>Resultado de la búsqueda avanzada de editoriales</source>
        <translation>Result of the advanced search of editorials</translation>
    </message>
    <message>
        <source>Editoriales procesadas:</source>
        <translation>Prosecuted editorials:</translation>
    </message>
    <message>
        <source>Editoriales encontradas:</source>
        <translation>Editorials found:</translation>
    </message>
    <message>
        <source>Editoriales excluidas:</source>
        <translation>Editorials excluded:</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_Main</name>
    <message>
        <source>Ver búsqueda</source>
        <translation>See search</translation>
    </message>
    <message>
        <source>Desactivar búsqueda</source>
        <translation>Deactivate search</translation>
    </message>
    <message>
        <source>¿Desactivar búsqueda avanzada de temas?</source>
        <translation>¿Deactivate advanced search of subjects?</translation>
    </message>
    <message>
        <source>quedará restaurada la lista general de temas</source>
        <translation>will be recovered the general subjects list</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de temas está activada.</source>
        <translation>Advanced search of subjects is already active.</translation>
    </message>
    <message>
        <source>temas en la búsqueda.</source>
        <translation>subjects in search.</translation>
    </message>
    <message>
        <source>¿Desactivar búsqueda avanzada de colecciones?</source>
        <translation>¿Deactivate advanced search of collections?</translation>
    </message>
    <message>
        <source>quedará restaurada la lista general de colecciones</source>
        <translation>will be recovered the general collections list</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de colecciones está activada.</source>
        <translation>Advanced search of collections is already active.</translation>
    </message>
    <message>
        <source>colecciones en la búsqueda.</source>
        <translation>collections in search.</translation>
    </message>
    <message>
        <source>¿Desactivar búsqueda avanzada de clasificaciones?</source>
        <translation>¿Deactivate advanced search of classifications?</translation>
    </message>
    <message>
        <source>quedará restaurada la lista general de clasificaciones</source>
        <translation>will be recovered the general classifications list</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de clasificaciones está activada.</source>
        <translation>Advanced search of classifications is already active.</translation>
    </message>
    <message>
        <source>clasificaciones en la búsqueda.</source>
        <translation>classifications in search.</translation>
    </message>
    <message>
        <source>¿Desactivar búsqueda avanzada de grupos?</source>
        <translation>¿Deactivate advanced search of groups?</translation>
    </message>
    <message>
        <source>quedará restaurada la lista general de grupos</source>
        <translation>will be recovered the general groups list</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de grupos está activada.</source>
        <translation>Advanced search of groups is already active.</translation>
    </message>
    <message>
        <source>grupos en la búsqueda.</source>
        <translation>groups in search.</translation>
    </message>
    <message>
        <source>¿Desactivar búsqueda avanzada de autores?</source>
        <translation>¿Deactivate advanced search of authors?</translation>
    </message>
    <message>
        <source>quedará restaurada la lista general de autores</source>
        <translation>will be recovered the general authors list</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de autores está activada.</source>
        <translation>Advanced search of authors is already active.</translation>
    </message>
    <message>
        <source>autores en la búsqueda.</source>
        <translation>authors in search.</translation>
    </message>
    <message>
        <source>¿Desactivar búsqueda avanzada de editoriales?</source>
        <translation>¿Deactivate advanced search of editorials?</translation>
    </message>
    <message>
        <source>quedará restaurada la lista general de editoriales</source>
        <translation>will be recovered the general editorials list</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de editoriales está activada.</source>
        <translation>Advanced search of editorials is already active.</translation>
    </message>
    <message>
        <source>editoriales en la búsqueda.</source>
        <translation>editorials in search.</translation>
    </message>
</context>
</TS>
