<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <source>Libros: %1</source>
        <translation>Books: %1</translation>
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
</context>
</TS>
