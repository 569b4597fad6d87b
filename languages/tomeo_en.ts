<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::FrameBase</name>
</context>
<context>
    <name>tomeo::TCampoNumero</name>
    <message>
        <source>%1: %2 es mayor que %3, el máximo que admite.</source>
        <translation>%1: %2 is greater than %3, the largest it takes.</translation>
    </message>
    <message>
        <source>%1: «%2» no es un número entero. Escríbalo solo con cifras, sin puntos ni comas.</source>
        <translation>%1: “%2” is not a whole number. Type digits only, without points or commas.</translation>
    </message>
    <message>
        <source>%1: «%2» no es un número. Escríbalo solo con cifras, con una coma o un punto antes de los decimales (como mucho %3) y sin separador de miles; por ejemplo, %4.</source>
        <translation>%1: “%2” is not a number. Type digits only, with a point before the decimals (%3 at most) and no thousands separator; for example, %4.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_InitialWin</name>
    <message>
        <source>Mostrar la ayuda de Tomeo al entrar en la aplicación</source>
        <translation>Show help of Tomeo when entering the application</translation>
    </message>
    <message>
        <source>No volver a mostrar esta ventana</source>
        <translation>Not show this window again</translation>
    </message>
</context>
<context>
    <name>tomeo::CampoTexto</name>
    <message>
        <source>Este campo admite %1 caracteres; lo que pasaba de ahí no se ha tomado.</source>
        <translation>This field holds %1 characters; what went beyond was not taken.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_AboutTomeo</name>
    <message>
        <source>Acerca de Tomeo</source>
        <translation>About Tomeo</translation>
    </message>
    <message>
        <source>  Un hogar sin libros es como un cuerpo sin alma. </source>
        <translation>  A home without books is like a body without soul. </translation>
    </message>
    <message>
        <source>  La lectura de un buen libro es un diálogo incesante en el que el libro habla y el alma contesta.  </source>
        <translation>  The reading of a good book is an incessant dialog in which the book speaks and the soul answers. </translation>
    </message>
    <message>
        <source>Sesión</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Primera sesión</source>
        <translation>First session</translation>
    </message>
    <message>
        <source>Ultima sesión</source>
        <translation>Last session</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_Ajustes</name>
    <message>
        <source> Ajustes - Mantenimiento de opciones - Tomeo</source>
        <translation> Settings - Maintenance of options - Tomeo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Start</translation>
    </message>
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
    <message>
        <source>Apariencia</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Copias de seguridad</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Activar modo animación en frame</source>
        <translation>Activate animation mode in frame</translation>
    </message>
    <message>
        <source>Mostrar ayuda emergente en los iconos</source>
        <translation>Show emergent help in the icons</translation>
    </message>
    <message>
        <source>Mostrar información adicional en barra de estado</source>
        <translation>Show additional information in status bar</translation>
    </message>
    <message>
        <source>Mostrar pantalla de bienvenida al inicio</source>
        <translation>Show welcome screen at start</translation>
    </message>
    <message>
        <source>Mostrar pantalla de selección de idioma al inicio</source>
        <translation>Show screen of selection of language at start</translation>
    </message>
    <message>
        <source>Mostrar ayuda de Tomeo al inicio</source>
        <translation>Show help of Tomeo at start</translation>
    </message>
    <message>
        <source> Alinear frame de entornos </source>
        <translation> Align frame of surroundings </translation>
    </message>
    <message>
        <source>A la izquierda</source>
        <translation>To the left</translation>
    </message>
    <message>
        <source>A la derecha</source>
        <translation>To the right</translation>
    </message>
    <message>
        <source>Restaurar predeterminados en página general</source>
        <translation>Restore defaults in general page</translation>
    </message>
    <message>
        <source>Restaurar predeterminados en toda la aplicación</source>
        <translation>Restore defaults in entire application</translation>
    </message>
    <message>
        <source>Elija una Opción para Iniciar Tomeo</source>
        <translation>Choose an option for start Tomeo</translation>
    </message>
    <message>
        <source>Librería</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Restaurar predeterminados en página libros</source>
        <translation>Restore defaults in books page</translation>
    </message>
    <message>
        <source>Restaurar predeterminados en página temas</source>
        <translation>Restore defaults in subjects page</translation>
    </message>
    <message>
        <source>Restaurar predeterminados en página colecciones</source>
        <translation>Restore defaults in collections page</translation>
    </message>
    <message>
        <source>Restaurar predeterminados en página clasificaciones</source>
        <translation>Restore defaults in classifications page</translation>
    </message>
    <message>
        <source>Restaurar predeterminados en página grupos</source>
        <translation>Restore defaults in groups page</translation>
    </message>
    <message>
        <source>Restaurar predeterminados en página autores</source>
        <translation>Restore defaults in authors page</translation>
    </message>
    <message>
        <source>Restaurar predeterminados en página editoriales</source>
        <translation>Restore defaults in editorials page</translation>
    </message>
    <message>
        <source>Columnas de la lista</source>
        <translation>Columns of the list</translation>
    </message>
    <message>
        <source>Orden de la lista al iniciar</source>
        <translation>Order of the list at start</translation>
    </message>
    <message>
        <source>Número, fecha y título</source>
        <translation>Number, date and title</translation>
    </message>
    <message>
        <source>Número y título</source>
        <translation>Number and title</translation>
    </message>
    <message>
        <source>Fecha y título</source>
        <translation>Date and title</translation>
    </message>
    <message>
        <source>Sólo título</source>
        <translation>Only title</translation>
    </message>
    <message>
        <source>Ordenado por número de libro</source>
        <translation>Ordered by number of book</translation>
    </message>
    <message>
        <source>Ordenado por fecha de alta del libro</source>
        <translation>Ordered by Date of discharge of the book</translation>
    </message>
    <message>
        <source>Ordenado por título del libro</source>
        <translation>Ordered by title of the book</translation>
    </message>
    <message>
        <source>Número, fecha, nombre y número de libros</source>
        <translation>Number, date, name and number of books</translation>
    </message>
    <message>
        <source>Fecha, nombre y número de libros</source>
        <translation>Date, name and number of books</translation>
    </message>
    <message>
        <source>Número, nombre y número de libros</source>
        <translation>Number, name and number of books</translation>
    </message>
    <message>
        <source>Nombre y número de libros</source>
        <translation>Name and number of books</translation>
    </message>
    <message>
        <source>Sólo nombre</source>
        <translation>Only name</translation>
    </message>
    <message>
        <source>Ordenado por número</source>
        <translation>Ordered by number</translation>
    </message>
    <message>
        <source>Ordenado por nombre</source>
        <translation>Ordered by name</translation>
    </message>
    <message>
        <source>Ordenado por fecha de alta</source>
        <translation>Ordered by date of discharge</translation>
    </message>
    <message>
        <source>Ordenado por número de libros</source>
        <translation>Ordered by number of books</translation>
    </message>
    <message>
        <source>Desactivar apariencia</source>
        <translation>Deactivate appearance</translation>
    </message>
    <message>
        <source>Elija opción de aviso para copias de seguridad</source>
        <translation>Choose an option of warning for backups</translation>
    </message>
    <message>
        <source>Avisar siempre</source>
        <translation>Always warn</translation>
    </message>
    <message>
        <source>Avisar sólo cuando haya habido cambios (Recomendado)</source>
        <translation>Only warn when there have been changes (Recommended)</translation>
    </message>
    <message>
        <source>No avisar nunca (No recomendado)</source>
        <translation>never warn (not recommended)</translation>
    </message>
    <message>
        <source>Elija opción</source>
        <translation>Choose option</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Apply</translation>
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
        <source>Al salir de Tomeo, avisa siempre para hacer copias de seguridad. Puede deshabilitar esta opción, ya que si tiene actualizadas las copias de seguridad no será necesario hacerlas si no ha habido cambios en los datos.</source>
        <translation>When leaving Tomeo, it always warns to make backups. This option can to disable, since if it has updated the backups it will not be necessary to do them if there have been no changes in the data.</translation>
    </message>
    <message>
        <source>Al salir de Tomeo, avisa siempre para hacer copias de seguridad si ha habido cambios en los datos. Es la opción más recomendada</source>
        <translation>When leaving Tomeo, it always warns to make backups if there have been changes in the data. It is the recommended option more</translation>
    </message>
    <message>
        <source>Al salir de Tomeo, no avisa nunca para hacer copias de seguridad es la opción que NO se recomienda. Elija esta opción sólo si esta seguro de hacer copias de seguridad en todo momento. Elejir esta opción queda bajo su responsabilidad.</source>
        <translation>When leaving Tomeo, it never warns to make backups is the option that is not recommended. Only choose this option if you are safe at any moment to make backups. To choose this option is under your responsibility.</translation>
    </message>
    <message>
        <source>¿Está seguro de restaurar todos los valores predeterminados de Tomeo?</source>
        <translation>Are you safe to restore all the predetermined values of Tomeo?</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_Ayuda</name>
    <message>
        <source>Ayuda de Tomeo</source>
        <translation>Tomeo Help</translation>
    </message>
    <message>
        <source>No se encuentra la página de ayuda &quot;%1&quot; en la carpeta de ayuda:
%2</source>
        <translation>The help page &quot;%1&quot; cannot be found in the help folder:
%2</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_Info</name>
    <message>
        <source>Información de interés para el usuario de Tomeo</source>
        <translation>Information of interest for the user of Tomeo</translation>
    </message>
    <message>
        <source>Llenando Tomeo</source>
        <translation>Filling Tomeo</translation>
    </message>
    <message>
        <source>Sobre el trabajo de llenar Tomeo con sus libros</source>
        <translation>About the work to fill Tomeo with your books</translation>
    </message>
    <message>
        <source>I.S.B.N.</source>
        <translation>I.S.B.N.</translation>
    </message>
    <message>
        <source>I.S.B.N. = International Standard Book Number</source>
        <translation>I.S.B.N. = International Standard Book Number</translation>
    </message>
    <message>
        <source>Antologías</source>
        <translation>Anthologies</translation>
    </message>
    <message>
        <source>Antologías. Volúmenes que incluyen varias obras.</source>
        <translation>Anthologies. Volumes that include several works.</translation>
    </message>
    <message>
        <source>Párrafos</source>
        <translation>Paragraphs</translation>
    </message>
    <message>
        <source>Sobre el concepto &apos;Párrafos&apos; en Tomeo</source>
        <translation>About the concept &apos;Paragraphs&apos; in Tomeo</translation>
    </message>
    <message>
        <source>Seguimiento</source>
        <translation>Pursuit</translation>
    </message>
    <message>
        <source>Seguimiento. Diversas marcas de control sobre el volumen/título.</source>
        <translation>Pursuit. Diverse marks of control on the volume/title.</translation>
    </message>
    <message>
        <source>Temas/Clasificaciones</source>
        <translation>Subjects/Classifications</translation>
    </message>
    <message>
        <source>Temas y clasificaciones, las diferencias</source>
        <translation>Subjects and classifications, the differences</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Sobre el concepto &apos;Grupos&apos; en Tomeo</source>
        <translation>About the concept &apos;Groups&apos; in Tomeo</translation>
    </message>
    <message>
        <source>Procedencias</source>
        <translation>Origins</translation>
    </message>
    <message>
        <source>Procedencias (origen de los libros)</source>
        <translation>&apos;Origins&apos; (origin of books)</translation>
    </message>
    <message>
        <source>Ubicaciones</source>
        <translation>Locations</translation>
    </message>
    <message>
        <source>Ubicaciones (lugar donde se encuentran de los libros)</source>
        <translation>Locations (place where they are of books)</translation>
    </message>
    <message>
        <source>Calificaciones</source>
        <translation>Qualifications</translation>
    </message>
    <message>
        <source>Calificación. Criterio u opinión sobre los libros</source>
        <translation>Qualification. Criterion or opinion on books</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Idiomas. Idioma en que está editado el libro.</source>
        <translation>Languages. Language in which the book is published.</translation>
    </message>
    <message>
        <source>Países</source>
        <translation>Countries</translation>
    </message>
    <message>
        <source>Países. Nacionalidad de autores y editoriales.</source>
        <translation>Countries. Nationality of authors and publishing houses.</translation>
    </message>
    <message>
        <source>No se puede abrir el fichero &quot;%1&quot;.</source>
        <translation>Cannot open the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Información de Tomeo</source>
        <translation>Information of Tomeo</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_Main</name>
    <message>
        <source>Quitar título</source>
        <translation>Remove title</translation>
    </message>
    <message>
        <source>[solo lectura]</source>
        <translation>[read-only]</translation>
    </message>
    <message>
        <source>El catálogo %1 es de solo lectura. Se ha abierto para consulta: puede verlo y buscar en él, pero no guardar cambios.</source>
        <translation>The catalogue %1 is read-only. It has been opened for reading: you can look through it and search it, but not save changes.</translation>
    </message>
    <message>
        <source>Tomeo  -&gt;  Libros</source>
        <translation>Tomeo  -&gt;  Books</translation>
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
        <source>En la lista: %1</source>
        <translation>In the list: %1</translation>
    </message>
    <message>
        <source>Libros y títulos contenidos que muestra la lista</source>
        <translation>Books and contained titles the list shows</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ajustes, mantenimiento de las opciones de la aplicación</source>
        <translation>Settings, maintenance of the options of the application</translation>
    </message>
    <message>
        <source>Libros</source>
        <translation>Books</translation>
    </message>
    <message>
        <source>Quick Info</source>
        <translation>Quick Info</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Acerca de Tomeo</source>
        <translation>About Tomeo</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ayuda, acceso a la ayuda general de Tomeo</source>
        <translation>help, access to the general help of Tomeo</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Salir de Tomeo</source>
        <translation>Exit of Tomeo</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Autores</source>
        <translation>Authors</translation>
    </message>
    <message>
        <source>Editoriales</source>
        <translation>Editorials</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Volúmenes</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>Tomeo  -&gt;  Librería</source>
        <translation>Tomeo  -&gt;  Library</translation>
    </message>
    <message>
        <source>Tomeo  -&gt;  Temas</source>
        <translation>Tomeo  -&gt;  Subjects</translation>
    </message>
    <message>
        <source>Tomeo  -&gt;  Colecciones</source>
        <translation>Tomeo  -&gt;  Collections</translation>
    </message>
    <message>
        <source>Tomeo  -&gt;  Clasificaciones</source>
        <translation>Tomeo  -&gt;  Classifications</translation>
    </message>
    <message>
        <source>Tomeo  -&gt;  Grupos</source>
        <translation>Tomeo  -&gt;  Groups</translation>
    </message>
    <message>
        <source>Tomeo  -&gt;  Autores</source>
        <translation>Tomeo  -&gt;  Authors</translation>
    </message>
    <message>
        <source>Tomeo  -&gt;  Editoriales</source>
        <translation>Tomeo  -&gt;  Editorials</translation>
    </message>
    <message>
        <source>Libros (%1) - Títulos (%2)</source>
        <translation>Books (%1) - Titles (%2)</translation>
    </message>
    <message>
        <source>Temas (%1)</source>
        <translation>Subjects (%1)</translation>
    </message>
    <message>
        <source>Colecciones (%1)</source>
        <translation>Collections (%1)</translation>
    </message>
    <message>
        <source>Clasificaciones (%1)</source>
        <translation>Classifications (%1)</translation>
    </message>
    <message>
        <source>Grupos (%1)</source>
        <translation>Groups (%1)</translation>
    </message>
    <message>
        <source>Autores (%1)</source>
        <translation>Authors (%1)</translation>
    </message>
    <message>
        <source>Editoriales (%1)</source>
        <translation>Editorials (%1)</translation>
    </message>
    <message>
        <source>El libro %1 es una antología, contiene %2 títulos</source>
        <translation>The book %1 is an anthology, contains %2 titles</translation>
    </message>
    <message>
        <source>El título %1 está contenido en: %2</source>
        <translation>The title %1 is contained in: %2</translation>
    </message>
    <message>
        <source>El tema tiene %1 títulos asignados</source>
        <translation>The subject has %1 assigned titles</translation>
    </message>
    <message>
        <source>La colección tiene %1 libros asignados</source>
        <translation>The collection has %1 assigned books</translation>
    </message>
    <message>
        <source>La clasificación tiene %1 títulos asignados</source>
        <translation>The classification has %1 assigned titles</translation>
    </message>
    <message>
        <source>El grupo tiene %1 títulos asignados</source>
        <translation>The group has %1 assigned titles</translation>
    </message>
    <message>
        <source>El autor tiene %1 títulos en la biblioteca</source>
        <translation>The author has %1 titles in the library</translation>
    </message>
    <message>
        <source>La editorial tiene %1 libros en la biblioteca</source>
        <translation>The publishing house has (%1) books in the library</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de libros está activada.</source>
        <translation>Advanced search of books is already active.</translation>
    </message>
    <message>
        <source>títulos en la búsqueda.</source>
        <translation>books in the search.</translation>
    </message>
    <message>
        <source>Títulos leídos está activado.</source>
        <translation>Read titles is already active.</translation>
    </message>
    <message>
        <source>títulos marcados como leídos.</source>
        <translation>titles marked like read.</translation>
    </message>
    <message>
        <source>Títulos no leidos está activado.</source>
        <translation>Not read titles is already active.</translation>
    </message>
    <message>
        <source>títulos sin marca de leídos.</source>
        <translation>titles without mark of read.</translation>
    </message>
    <message>
        <source>Títulos con notas está activado.</source>
        <translation>Titles with notes is already active.</translation>
    </message>
    <message>
        <source>títulos con anotaciones.</source>
        <translation>titles with annotations.</translation>
    </message>
    <message>
        <source>Títulos con párrafos está activado.</source>
        <translation>Titles with paragraphs is already active.</translation>
    </message>
    <message>
        <source>títulos con párrafos.</source>
        <translation>titles with paragraphs.</translation>
    </message>
    <message>
        <source>Han sido encontrados </source>
        <translation>Have been found </translation>
    </message>
    <message>
        <source>¿Desactivar búsqueda avanzada de libros?</source>
        <translation>¿Deactivate advanced search of books?</translation>
    </message>
    <message>
        <source>Se perderá la búsqueda avanzada actual y</source>
        <translation>Will be lost the present advanced search and</translation>
    </message>
    <message>
        <source>quedará restaurada la lista general de libros</source>
        <translation>will be recovered the general books list</translation>
    </message>
    <message>
        <source>¿Desactivar listado de títulos leídos?</source>
        <translation>¿Deactivate the read titles list?</translation>
    </message>
    <message>
        <source>¿Desactivar listado de títulos NO leídos?</source>
        <translation>¿Deactivate the NOT read titles list?</translation>
    </message>
    <message>
        <source>¿Desactivar listado de títulos con notas?</source>
        <translation>¿Deactivate the titles with notes list?</translation>
    </message>
    <message>
        <source>¿Desactivar listado de títulos con párrafos?</source>
        <translation>¿Deactivate the titles with paragraphs list?</translation>
    </message>
    <message>
        <source>Quedará restaurada la lista general de libros</source>
        <translation>Will be recovered the general books list</translation>
    </message>
    <message>
        <source>Por número</source>
        <translation>By number</translation>
    </message>
    <message>
        <source>Por fecha de alta</source>
        <translation>By date of entry</translation>
    </message>
    <message>
        <source>Por título</source>
        <translation>By title</translation>
    </message>
    <message>
        <source>ISBN:</source>
        <translation>ISBN:</translation>
    </message>
    <message>
        <source>Autores:</source>
        <translation>Authors:</translation>
    </message>
    <message>
        <source>Editorial:</source>
        <translation>Editorial:</translation>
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
        <source>Con párrafos:</source>
        <translation>With paragraphs:</translation>
    </message>
    <message>
        <source>Párrafos:</source>
        <translation>Paragraphs:</translation>
    </message>
    <message>
        <source>Leído:</source>
        <translation>Read:</translation>
    </message>
    <message>
        <source>Empezado:</source>
        <translation>Begun:</translation>
    </message>
    <message>
        <source>Terminado:</source>
        <translation>Finished:</translation>
    </message>
    <message>
        <source>Calificación:</source>
        <translation>Rating:</translation>
    </message>
    <message>
        <source>Ir a tema</source>
        <translation>Go to subject</translation>
    </message>
    <message>
        <source>Ir a colección</source>
        <translation>Go to collection</translation>
    </message>
    <message>
        <source>Ir a clasificación</source>
        <translation>Go to classification</translation>
    </message>
    <message>
        <source>Ir a grupo</source>
        <translation>Go to group</translation>
    </message>
    <message>
        <source>Ir a autor</source>
        <translation>Go to author</translation>
    </message>
    <message>
        <source>Ir a editorial</source>
        <translation>Go to editorial</translation>
    </message>
    <message>
        <source>Lista de autores</source>
        <translation>List of authors</translation>
    </message>
    <message>
        <source>Leídos</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>No leídos</source>
        <translation>Not read</translation>
    </message>
    <message>
        <source>Con notas</source>
        <translation>With notes</translation>
    </message>
    <message>
        <source>Con párrafos</source>
        <translation>With paragraphs</translation>
    </message>
    <message>
        <source>Restaurar lista</source>
        <translation>Restore list</translation>
    </message>
    <message>
        <source>Por nombre</source>
        <translation>By name</translation>
    </message>
    <message>
        <source>Por número de títulos</source>
        <translation>By number of titles</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Titles</translation>
    </message>
    <message>
        <source>Ir a título</source>
        <translation>Go to title</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Último contacto:</source>
        <translation>Last contact:</translation>
    </message>
    <message>
        <source>Notas:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Título:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Nº de autores:</source>
        <translation>No. of authors:</translation>
    </message>
    <message>
        <source>Contenido en:</source>
        <translation>Contained in:</translation>
    </message>
    <message>
        <source> Totales </source>
        <translation> Totals </translation>
    </message>
    <message>
        <source> Economía </source>
        <translation> Economy </translation>
    </message>
    <message>
        <source> Procedencias </source>
        <translation> Origins </translation>
    </message>
    <message>
        <source> Ubicaciones </source>
        <translation> Locations </translation>
    </message>
    <message>
        <source>Libros:</source>
        <translation>Books:</translation>
    </message>
    <message>
        <source>Temas:</source>
        <translation>Subjects:</translation>
    </message>
    <message>
        <source>Colecciones:</source>
        <translation>Collections:</translation>
    </message>
    <message>
        <source>Clasificaciones:</source>
        <translation>Classifications:</translation>
    </message>
    <message>
        <source>Grupos:</source>
        <translation>Groups:</translation>
    </message>
    <message>
        <source>Editoriales:</source>
        <translation>Editorials:</translation>
    </message>
    <message>
        <source>Procedencias:</source>
        <translation>Origins:</translation>
    </message>
    <message>
        <source>Ubicaciones:</source>
        <translation>Locations:</translation>
    </message>
    <message>
        <source>Idiomas:</source>
        <translation>Languages:</translation>
    </message>
    <message>
        <source>Países:</source>
        <translation>Countries:</translation>
    </message>
    <message>
        <source>Procedencia</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Ubicación</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Copias</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Copias de seguridad</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Rastreador</source>
        <translation>Dredge</translation>
    </message>
    <message>
        <source>Rastreador de Tomeo</source>
        <translation>Dredge Tomeo</translation>
    </message>
    <message>
        <source>Borrados</source>
        <translation>Erased</translation>
    </message>
    <message>
        <source>Ultimo contacto (Elementos borrados)</source>
        <translation>Last contact (elements erased of Tomeo)</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Note-Book</translation>
    </message>
    <message>
        <source>Agenda Tomeo</source>
        <translation>Note-Book Tomeo</translation>
    </message>
    <message>
        <source> Libros</source>
        <translation> Books</translation>
    </message>
    <message>
        <source> Librería</source>
        <translation> Library</translation>
    </message>
    <message>
        <source> Temas</source>
        <translation> Subjects</translation>
    </message>
    <message>
        <source> Colecciones</source>
        <translation> Collections</translation>
    </message>
    <message>
        <source> Clasificaciones</source>
        <translation> Classifications</translation>
    </message>
    <message>
        <source> Grupos</source>
        <translation> Groups</translation>
    </message>
    <message>
        <source> Autores</source>
        <translation> Authors</translation>
    </message>
    <message>
        <source> Editoriales</source>
        <translation> Editorials</translation>
    </message>
    <message>
        <source>Gestión y mantenimiento de los datos de librería</source>
        <translation>Management and maintenance of the library data</translation>
    </message>
    <message>
        <source>Datos globales de todos los entornos</source>
        <translation>Global data of all the surroundings</translation>
    </message>
    <message>
        <source>Gestión y mantenimiento de países</source>
        <translation>Management and maintenance of countries</translation>
    </message>
    <message>
        <source>Gestión y mantenimiento de idiomas</source>
        <translation>Management and maintenance of languages</translation>
    </message>
    <message>
        <source>Por número de libros</source>
        <translation>By number of books</translation>
    </message>
    <message>
        <source>Por número de autores</source>
        <translation>By number of authors</translation>
    </message>
    <message>
        <source>Por número de editoriales</source>
        <translation>By number of editorials</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Con autores</source>
        <translation>With authors</translation>
    </message>
    <message>
        <source>Con editoriales</source>
        <translation>With editorials</translation>
    </message>
    <message>
        <source>Con autores y editoriales</source>
        <translation>With authors and editorials</translation>
    </message>
    <message>
        <source>Por número de volúmenes</source>
        <translation>By number of volumes</translation>
    </message>
    <message>
        <source>Con volúmenes</source>
        <translation>With volumes</translation>
    </message>
    <message>
        <source>Sin volúmenes</source>
        <translation>Without volumes</translation>
    </message>
    <message>
        <source> Desactivar la búsqueda avanzada y restaurar la lista general de títulos.</source>
        <translation> Disable the advanced search and restore the general list of titles.</translation>
    </message>
    <message>
        <source> Desactivar la lista de títulos leídos y restaurar la lista general de títulos.</source>
        <translation> Disable the list of read titles and restore the general list of titles.</translation>
    </message>
    <message>
        <source> Desactivar la lista de títulos no leídos y restaurar la lista general de títulos.</source>
        <translation> Disable the list of not read titles and restore the general list of titles.</translation>
    </message>
    <message>
        <source> Desactivar la lista de títulos que tienen texto en NOTAS y restaurar la lista general de títulos.</source>
        <translation> Disable the list of titles that have text in NOTES and restore the general list of titles.</translation>
    </message>
    <message>
        <source> Desactivar la lista de títulos con párrafos y restaurar la lista general de títulos.</source>
        <translation> Disable the list of titles with paragraphs and restore the general list of titles.</translation>
    </message>
    <message>
        <source> Mostrar sólo los títulos marcados como leídos.</source>
        <translation> Show only the titles marked like read.</translation>
    </message>
    <message>
        <source> Mostrar sólo los títulos sin marca de leídos.</source>
        <translation> Show only the titles without mark of read.</translation>
    </message>
    <message>
        <source> Mostrar sólo los títulos que tienen texto en NOTAS.</source>
        <translation> Show only the titles that have text in NOTES.</translation>
    </message>
    <message>
        <source> Mostrar sólo los títulos con párrafos.</source>
        <translation> Show only the titles with paragraphs.</translation>
    </message>
    <message>
        <source>Calificación     </source>
        <translation>Rating     </translation>
    </message>
    <message>
        <source>Número de títulos</source>
        <translation>Number of titles</translation>
    </message>
    <message>
        <source>Ver antologías</source>
        <translation>See anthologies</translation>
    </message>
    <message>
        <source>Ver párrafos</source>
        <translation>See paragraphs</translation>
    </message>
    <message>
        <source>Actualizar las listas</source>
        <translation>Refresh the lists</translation>
    </message>
    <message>
        <source>Ampliar la lista</source>
        <translation>Enlarge the list</translation>
    </message>
    <message>
        <source>Ampliar la lista de títulos</source>
        <translation>Enlarge the list of titles</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>tomeo::TFrameBib</name>
    <message>
        <source>Datos librería</source>
        <translation>Library data</translation>
    </message>
    <message>
        <source>Datos globales</source>
        <translation>Global data</translation>
    </message>
    <message>
        <source>Control de países</source>
        <translation>Control of countries</translation>
    </message>
    <message>
        <source>Control de idiomas</source>
        <translation>Control of languages</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Imprimir algunos o todos los datos globales de Tomeo</source>
        <translation>Print some or all the global data of Tomeo</translation>
    </message>
</context>
<context>
    <name>tomeo::TFrameElemento</name>
    <message>
        <source>Buscar tema</source>
        <translation>Search subject</translation>
    </message>
    <message>
        <source>Nuevo tema</source>
        <translation>New subject</translation>
    </message>
    <message>
        <source>Buscar un tema por su nombre</source>
        <translation>Search for a subject by its name</translation>
    </message>
    <message>
        <source>Añadir nuevo tema a la lista de temas de Tomeo</source>
        <translation>Add new subject to the subjects list of Tomeo</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de temas por diferentes criterios</source>
        <translation>Advanced search of subjects for different approaches</translation>
    </message>
    <message>
        <source>Modificar algunos datos del tema:</source>
        <translation>Modify some data of the subject:</translation>
    </message>
    <message>
        <source>Imprimir listado de temas o datos del tema:</source>
        <translation>Print listing of subjects or data of the subject:</translation>
    </message>
    <message>
        <source>Editar notas del tema:</source>
        <translation>Edit notes of the subject:</translation>
    </message>
    <message>
        <source>Ultimo contacto, últimas acciones realizadas sobre un tema</source>
        <translation>Last contact, last actions made on a subject</translation>
    </message>
    <message>
        <source>Eliminar de Tomeo el tema: </source>
        <translation>Delete of Tomeo the subject:</translation>
    </message>
    <message>
        <source>Buscar colección</source>
        <translation>Search collection</translation>
    </message>
    <message>
        <source>Nueva colección</source>
        <translation>New collection</translation>
    </message>
    <message>
        <source>Buscar una colección por su nombre</source>
        <translation>Search for a collection by its name</translation>
    </message>
    <message>
        <source>Añadir nueva colección a la lista de colecciones de Tomeo</source>
        <translation>Add new collection to the collections list of Tomeo</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de colecciones por diferentes criterios</source>
        <translation>Advanced search of collections for different approaches</translation>
    </message>
    <message>
        <source>Modificar algunos datos de la colección:</source>
        <translation>Modify some data of the collection:</translation>
    </message>
    <message>
        <source>Imprimir listado de colecciones o datos de la colección:</source>
        <translation>Print listing of collections or data of the collection:</translation>
    </message>
    <message>
        <source>Editar notas de la colección:</source>
        <translation>Edit notes of the collection:</translation>
    </message>
    <message>
        <source>Ultimo contacto, últimas acciones realizadas sobre una colección</source>
        <translation>Last contact, last actions made on a collection</translation>
    </message>
    <message>
        <source>Eliminar de Tomeo la colección: </source>
        <translation>Delete of Tomeo the collection:</translation>
    </message>
    <message>
        <source>Buscar clasificación</source>
        <translation>Search classification</translation>
    </message>
    <message>
        <source>Nueva clasificación</source>
        <translation>New  classification</translation>
    </message>
    <message>
        <source>Buscar una clasificación por su nombre</source>
        <translation>Search for a classification by its name</translation>
    </message>
    <message>
        <source>Añadir nueva clasificación a la lista de clasificaciones de Tomeo</source>
        <translation>Add new classification to the classifications list of Tomeo</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de clasificaciones por diferentes criterios</source>
        <translation>Advanced search of classifications for different approaches</translation>
    </message>
    <message>
        <source>Modificar algunos datos de la clasificación:</source>
        <translation>Modify some data of the classification:</translation>
    </message>
    <message>
        <source>Imprimir listado de clasificaciones o datos de la clasificación:</source>
        <translation>Print listing of classifications or data of the classification:</translation>
    </message>
    <message>
        <source>Editar notas de la clasificación:</source>
        <translation>Edit notes of the classification:</translation>
    </message>
    <message>
        <source>Ultimo contacto, últimas acciones realizadas sobre una clasificación</source>
        <translation>Last contact, last actions made on a classification</translation>
    </message>
    <message>
        <source>Eliminar de Tomeo la clasificación: </source>
        <translation>Delete of Tomeo the classification:</translation>
    </message>
    <message>
        <source>Buscar grupo</source>
        <translation>Search group</translation>
    </message>
    <message>
        <source>Nuevo grupo</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>Buscar un grupo por su nombre</source>
        <translation>Search for a group by its name</translation>
    </message>
    <message>
        <source>Añadir nuevo grupo a la lista de grupos de Tomeo</source>
        <translation>Add new group to the groups list of Tomeo</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de grupos por diferentes criterios</source>
        <translation>Advanced search of groups for different approaches</translation>
    </message>
    <message>
        <source>Modificar algunos datos del grupo:</source>
        <translation>Modify some data of the group:</translation>
    </message>
    <message>
        <source>Imprimir listado de grupos o datos del grupo:</source>
        <translation>Print listing of groups or data of the group:</translation>
    </message>
    <message>
        <source>Editar notas del grupo:</source>
        <translation>Edit notes of the group:</translation>
    </message>
    <message>
        <source>Ultimo contacto, últimas acciones realizadas sobre un grupo</source>
        <translation>Last contact, last actions made on a group</translation>
    </message>
    <message>
        <source>Eliminar de Tomeo el grupo: </source>
        <translation>Delete of Tomeo the group:</translation>
    </message>
    <message>
        <source>Buscar autor</source>
        <translation>Search author</translation>
    </message>
    <message>
        <source>Nuevo autor</source>
        <translation>New author</translation>
    </message>
    <message>
        <source>Buscar un autor por su nombre</source>
        <translation>Search for an author by its name</translation>
    </message>
    <message>
        <source>Añadir nuevo autor a la lista de autores de Tomeo</source>
        <translation>Add new author to the authors list of Tomeo</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de autores por diferentes criterios</source>
        <translation>Advanced search of authors for different approaches</translation>
    </message>
    <message>
        <source>Modificar algunos datos del autor:</source>
        <translation>Modify some data of the author:</translation>
    </message>
    <message>
        <source>Imprimir listado de autores o datos del autor:</source>
        <translation>Print listing of authors or data of the author:</translation>
    </message>
    <message>
        <source>Editar notas del autor:</source>
        <translation>Edit notes of the author:</translation>
    </message>
    <message>
        <source>Ultimo contacto, últimas acciones realizadas sobre un autor</source>
        <translation>Last contact, last actions made on an author</translation>
    </message>
    <message>
        <source>Eliminar de Tomeo el autor: </source>
        <translation>Delete of Tomeo the author:</translation>
    </message>
    <message>
        <source>Datos completos. Todos los datos asociados al autor</source>
        <translation>Complete data. All the data associated to one author</translation>
    </message>
    <message>
        <source>Buscar editorial</source>
        <translation>Search editorial</translation>
    </message>
    <message>
        <source>Nueva editorial</source>
        <translation>New editorial</translation>
    </message>
    <message>
        <source>Buscar una editorial por su nombre</source>
        <translation>Search for an editorial by its name</translation>
    </message>
    <message>
        <source>Añadir nueva editorial a la lista de editoriales de Tomeo</source>
        <translation>Add new editorial to the editorials list of Tomeo</translation>
    </message>
    <message>
        <source>Búsqueda avanzada de editoriales por diferentes criterios</source>
        <translation>Advanced search of editorials for different approaches</translation>
    </message>
    <message>
        <source>Modificar algunos datos de la editorial:</source>
        <translation>Modify some data of the editorial:</translation>
    </message>
    <message>
        <source>Imprimir listado de editoriales o datos de la editorial:</source>
        <translation>Print listing of editorials or data of the editorial:</translation>
    </message>
    <message>
        <source>Editar notas de la editorial:</source>
        <translation>Edit notes of the editorial:</translation>
    </message>
    <message>
        <source>Ultimo contacto, últimas acciones realizadas sobre una editorial</source>
        <translation>Last contact, last actions made on an editorial</translation>
    </message>
    <message>
        <source>Eliminar de Tomeo la editorial: </source>
        <translation>Delete of Tomeo the editorial:</translation>
    </message>
    <message>
        <source>Datos completos. Todos los datos asociados a la editorial</source>
        <translation>Complete data. All the data associated to one editorial</translation>
    </message>
    <message>
        <source>Búsqueda avanzada</source>
        <translation>Advanced search</translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Editar notas</source>
        <translation>Edit notes</translation>
    </message>
    <message>
        <source>Ultimo contacto</source>
        <translation>Last Contact</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Bibliografía</source>
        <translation>Bibliography</translation>
    </message>
    <message>
        <source>Abre la ventana de vista y control de la bibliografía del autor:</source>
        <translation>Opens the window of view and control of the bibliography of the author:</translation>
    </message>
    <message>
        <source>Datos completos</source>
        <translation>Complete data</translation>
    </message>
</context>
<context>
    <name>tomeo::TFrameLib</name>
    <message>
        <source>Buscar título</source>
        <translation>Search book</translation>
    </message>
    <message>
        <source>Buscar un libro por su título</source>
        <translation>Search for a book by its title</translation>
    </message>
    <message>
        <source>Buscar I.S.B.N.</source>
        <translation>Search I.S.B.N.</translation>
    </message>
    <message>
        <source> Buscar un libro por su I.S.B.N.</source>
        <translation> Look for a book by its I.S.B.N.</translation>
    </message>
    <message>
        <source>Búsqueda avanzada</source>
        <translation>Advanced Search</translation>
    </message>
    <message>
        <source>Nuevo libro</source>
        <translation>New Book</translation>
    </message>
    <message>
        <source>Añadir nuevo libro a la lista de libros de Tomeo</source>
        <translation>Add new book to the books list of Tomeo</translation>
    </message>
    <message>
        <source>Asignar tema</source>
        <translation>Assign subject</translation>
    </message>
    <message>
        <source> Asigna a un tema el título: </source>
        <translation> Assigns to a subject the title: </translation>
    </message>
    <message>
        <source>Asignar colección</source>
        <translation>Assign collection</translation>
    </message>
    <message>
        <source> Asigna a una colección el título: </source>
        <translation> Assigns to a collection the title: </translation>
    </message>
    <message>
        <source>Asignar clasificación</source>
        <translation>Assign classification</translation>
    </message>
    <message>
        <source> Asigna a una clasificación el título: </source>
        <translation> Assigns to a classification the title: </translation>
    </message>
    <message>
        <source>Asignar grupo</source>
        <translation>Assign group</translation>
    </message>
    <message>
        <source> Asigna a un grupo el título: </source>
        <translation> Assigns to a group the title: </translation>
    </message>
    <message>
        <source>Seguimiento</source>
        <translation>Pursuit</translation>
    </message>
    <message>
        <source> Editar Seguimiento (Notas, calificación, etc) del título: </source>
        <translation> Edit pursuit (Notes, qualification, etc) of the title: </translation>
    </message>
    <message>
        <source>Modificación</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source> Modificar algunos datos del título: </source>
        <translation> Modify some data of the title: </translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source> Imprimir listado de libros o datos del libro seleccionado.</source>
        <translation> Print listing of books or data of the selected book</translation>
    </message>
    <message>
        <source>Ver párrafos</source>
        <translation>See paragraphs</translation>
    </message>
    <message>
        <source> Abre la ventana de vista y control de párrafos</source>
        <translation> Opens the window of view and control of paragraphs</translation>
    </message>
    <message>
        <source>Ver antologías</source>
        <translation>See anthologies</translation>
    </message>
    <message>
        <source> Abre la ventana de vista y control de antologías</source>
        <translation> Opens the window of view and control of anthologies</translation>
    </message>
    <message>
        <source>Ultimo contacto</source>
        <translation>Last contact</translation>
    </message>
    <message>
        <source>Ultimo contacto, últimas acciones realizadas sobre un libro</source>
        <translation>Last contact, last actions made on a book</translation>
    </message>
    <message>
        <source>Datos completos</source>
        <translation>Complete data</translation>
    </message>
    <message>
        <source>Datos completos. Todos los datos asociados al libro</source>
        <translation>Complete data. All the data associated to one book</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Eliminar de Tomeo el libro: </source>
        <translation>Delete of Tomeo the book: </translation>
    </message>
</context>
<context>
    <name>tomeo::Fallos</name>
    <message>
        <source>No se encuentra el archivo del catálogo. Puede que se haya movido, renombrado o borrado, o que la unidad que lo contiene no esté conectada. Compruebe la ruta o abra otro catálogo.</source>
        <translation>The catalogue file cannot be found. It may have been moved, renamed or deleted, or the drive holding it may not be connected. Check the path or open another catalogue.</translation>
    </message>
    <message>
        <source>El archivo no es un catálogo de Tomeo. Compruebe que ha elegido el archivo correcto.</source>
        <translation>The file is not a Tomeo catalogue. Check that you chose the right file.</translation>
    </message>
    <message>
        <source>El archivo del catálogo está dañado o incompleto (por ejemplo, una copia que no llegó a terminar). No lo modifique: restaure la última copia de seguridad, o guarde una copia del archivo y pida ayuda.</source>
        <translation>The catalogue file is damaged or incomplete (for example, a copy that did not finish). Do not change it: restore your latest backup, or keep a copy of the file and ask for help.</translation>
    </message>
    <message>
        <source>No tiene permiso para abrir el archivo del catálogo. Pida acceso a quien administre el equipo, o copie el catálogo a una carpeta suya.</source>
        <translation>You do not have permission to open the catalogue file. Ask whoever manages the computer for access, or copy the catalogue to a folder of your own.</translation>
    </message>
    <message>
        <source>El catálogo es de solo lectura: puede consultarlo, pero no guardar cambios. Para modificarlo, quite la marca de solo lectura del archivo o cópielo a una carpeta donde pueda escribir.</source>
        <translation>The catalogue is read-only: you can look through it but not save changes. To change it, clear the file's read-only mark or copy it to a folder you can write to.</translation>
    </message>
    <message>
        <source>Otro programa tiene abierto el catálogo. Cierre ese programa (o la otra copia de Tomeo) y vuelva a intentarlo.</source>
        <translation>Another program has the catalogue open. Close that program (or the other copy of Tomeo) and try again.</translation>
    </message>
    <message>
        <source>No se puede contactar con el servidor del catálogo. Compruebe la conexión de red y que el servidor esté en marcha, y vuelva a intentarlo.</source>
        <translation>The catalogue's server cannot be reached. Check the network connection and that the server is running, then try again.</translation>
    </message>
    <message>
        <source>El servidor ha rechazado el usuario o la contraseña. Compruebe los datos de conexión en la configuración.</source>
        <translation>The server refused the user name or password. Check the connection details in the settings.</translation>
    </message>
    <message>
        <source>Otro usuario está modificando el catálogo; inténtelo de nuevo.</source>
        <translation>Another user is changing the catalogue; please try again.</translation>
    </message>
    <message>
        <source>No queda espacio en el disco del catálogo. No se ha guardado nada de esta operación y el catálogo queda como estaba. Libere espacio y vuelva a intentarlo.</source>
        <translation>The disk holding the catalogue is full. Nothing of this operation was saved and the catalogue is as it was. Free some space and try again.</translation>
    </message>
    <message>
        <source>El motor de la base de datos ha informado de un error. El catálogo queda como estaba. Los detalles pueden servir a quien le ayude.</source>
        <translation>The catalogue's engine reported an error. The catalogue is as it was. The details may help whoever helps you.</translation>
    </message>
</context>
<context>
    <name>tomeo::Startup</name>
    <message>
        <source>No se ha podido abrir el catálogo %1.</source>
        <translation>The catalogue %1 could not be opened.</translation>
    </message>
    <message>
        <source>No hay ningún catálogo en %1.

¿Crear ahí un catálogo nuevo, vacío?</source>
        <translation>There is no catalogue at %1.

Create a new, empty catalogue there?</translation>
    </message>
    <message>
        <source>No se ha podido crear el catálogo %1.</source>
        <translation>The catalogue %1 could not be created.</translation>
    </message>
</context>
</TS>
