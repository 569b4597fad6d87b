<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_AddTitLib</name>
    <message>
        <source>Tipo de entrada</source>
        <translation>Kind of entry</translation>
    </message>
    <message>
        <source>Un título, un autor</source>
        <translation>One title, one author</translation>
    </message>
    <message>
        <source>Un título, varios autores</source>
        <translation>One title, several authors</translation>
    </message>
    <message>
        <source>Varios títulos, un autor</source>
        <translation>Several titles, one author</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Entrada de libros en Tomeo&lt;/h3&gt;&lt;p&gt;Elija arriba la forma de entrada:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Un título, un autor&lt;/b&gt;: un libro escrito por un solo autor.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Un título, varios autores&lt;/b&gt;: un libro escrito por dos o más autores (hasta 15).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Varios títulos, un autor&lt;/b&gt;: un volumen que contiene varias obras de un mismo autor (una antología, unas obras completas).&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;No puede dar de alta un libro sin un autor o autores&lt;/b&gt;. Las obras anónimas o de autor desconocido se entran con un autor llamado &apos;Anónimo&apos; o &apos;Desconocido&apos;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;La editorial de un libro puede quedar sin registrar (Vacío)&lt;/b&gt;, igual que el idioma, la procedencia, la ubicación y los demás datos.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ejemplos&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Un título, un autor: &apos;Cien años de soledad&apos;, de Gabriel García Márquez.&lt;/li&gt;&lt;li&gt;Un título, varios autores: &apos;Historia de la filosofía&apos;, de Julián Marías y Xavier Zubiri.&lt;/li&gt;&lt;li&gt;Varios títulos, un autor: el volumen &apos;Teatro completo&apos; de Federico García Lorca, que contiene &apos;Bodas de sangre&apos;, &apos;Yerma&apos; y &apos;La casa de Bernarda Alba&apos;.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Entering books in Tomeo&lt;/h3&gt;&lt;p&gt;Choose above the way of entry:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;One title, one author&lt;/b&gt;: a book written by one author only.&lt;/li&gt;&lt;li&gt;&lt;b&gt;One title, several authors&lt;/b&gt;: a book written by two or more authors (up to 15).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Several titles, one author&lt;/b&gt;: a volume that holds several works by the same author (an anthology, collected works).&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;You cannot enter a book without an author or authors&lt;/b&gt;. Anonymous works or works of unknown author are entered under an author named &apos;Anonymous&apos; or &apos;Unknown&apos;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The editorial of a book can stay unrecorded (Empty)&lt;/b&gt;, as can the language, the origin, the location and the other data.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Examples&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;One title, one author: &apos;One Hundred Years of Solitude&apos;, by Gabriel García Márquez.&lt;/li&gt;&lt;li&gt;One title, several authors: &apos;History of philosophy&apos;, by Julián Marías and Xavier Zubiri.&lt;/li&gt;&lt;li&gt;Several titles, one author: the volume &apos;Complete theatre&apos; by Federico García Lorca, which holds &apos;Blood Wedding&apos;, &apos;Yerma&apos; and &apos;The House of Bernarda Alba&apos;.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Título del volumen</source>
        <translation>Title of the volume</translation>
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
        <source>Editorial</source>
        <translation>Editorial</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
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
        <source>I.S.B.N.</source>
        <translation>I.S.B.N.</translation>
    </message>
    <message>
        <source>Año de edición</source>
        <translation>Year of edition</translation>
    </message>
    <message>
        <source>Edición</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Fecha de entrada</source>
        <translation>Date of entry</translation>
    </message>
    <message>
        <source>Notas del volumen</source>
        <translation>Notes of the volume</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Nuevo autor</source>
        <translation>New author</translation>
    </message>
    <message>
        <source>Nueva editorial</source>
        <translation>New editorial</translation>
    </message>
    <message>
        <source>Nuevo idioma</source>
        <translation>New language</translation>
    </message>
    <message>
        <source>Nueva procedencia</source>
        <translation>New origin</translation>
    </message>
    <message>
        <source>Nueva ubicación</source>
        <translation>New location</translation>
    </message>
    <message>
        <source>(Vacío)</source>
        <translation>(Empty)</translation>
    </message>
    <message>
        <source>Grabar libro</source>
        <translation>Save book</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Grabar Volumen</source>
        <translation>Save Volume</translation>
    </message>
    <message>
        <source>Títulos contenidos en el volumen</source>
        <translation>Titles contained in the volume</translation>
    </message>
    <message>
        <source>Grabar Todo</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Cancelar Todo</source>
        <translation>Cancel All</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Títulos grabados en esta sesión: </source>
        <translation>Recorded titles in this session: </translation>
    </message>
    <message>
        <source>Autores de </source>
        <translation>Authors of </translation>
    </message>
    <message>
        <source>Títulos de </source>
        <translation>Titles of </translation>
    </message>
    <message>
        <source>Total caracteres:</source>
        <translation>Total characters:</translation>
    </message>
    <message>
        <source>Caracteres utilizados:</source>
        <translation>Used characters:</translation>
    </message>
    <message>
        <source>Caracteres que quedan:</source>
        <translation>Characters that are:</translation>
    </message>
    <message>
        <source> Añadir Nuevo Libro</source>
        <translation> Add New Book</translation>
    </message>
    <message>
        <source> Añadir Nuevo Libro - Un título, un autor</source>
        <translation> Add New Book - One title, one author</translation>
    </message>
    <message>
        <source> Añadir Nuevo Libro - Un título, varios autores</source>
        <translation> Add New Book - One title, several authors</translation>
    </message>
    <message>
        <source> Añadir Nuevo Libro - Varios títulos, un autor</source>
        <translation> Add New Book - Several titles, one author</translation>
    </message>
    <message>
        <source>Grabar Autor</source>
        <translation>Save Author</translation>
    </message>
    <message>
        <source>Grabar Título</source>
        <translation>Save Title</translation>
    </message>
    <message>
        <source>Cancelar Título</source>
        <translation>Cancel Title</translation>
    </message>
    <message>
        <source>Un libro no puede tener más de %1 autores. El autor %2 no se ha añadido.</source>
        <translation>A book cannot have more than %1 authors. The author %2 has not been added.</translation>
    </message>
    <message>
        <source>Año de Edicción Incorrecto</source>
        <translation>Invalid Year Ediction</translation>
    </message>
    <message>
        <source>¿Está seguro que el año %1 es correcto?</source>
        <translation>¿Are you safe what the year %1 it is correct?</translation>
    </message>
    <message>
        <source>Fecha no válida</source>
        <translation>Nonvalid date</translation>
    </message>
    <message>
        <source>La fecha de entrada no es correcta. Escríbala como dd/mm/aaaa.</source>
        <translation>The date of entry is not correct. Type it as dd/mm/yyyy.</translation>
    </message>
    <message>
        <source>La fecha límite es el día de hoy</source>
        <translation>Date limit is today</translation>
    </message>
    <message>
        <source>La operación no se ha realizado; el catálogo queda como estaba.</source>
        <translation>The operation has not been done; the catalogue stays as it was.</translation>
    </message>
    <message>
        <source>¿Está seguro de querer GRABAR el volumen:
%1
y los %2 títulos introducidos?</source>
        <translation>¿Are you safe of wanting to SAVE the volume:
%1
and the %2 introduced titles?</translation>
    </message>
    <message>
        <source>¿Está seguro de querer CANCELAR el volumen:
%1
y los %2 títulos introducidos?</source>
        <translation>¿Are you safe of wanting to CANCEL the volume:
%1
and the %2 introduced titles?</translation>
    </message>
    <message>
        <source>El volumen %1 y los %2 títulos introducidos aún no se han grabado.</source>
        <translation>The volume %1 and the %2 titles entered have not been saved yet.</translation>
    </message>
    <message>
        <source>Para grabarlo hacen falta al menos dos títulos.</source>
        <translation>It needs at least two titles to be saved.</translation>
    </message>
    <message>
        <source>Grabar el volumen</source>
        <translation>Save the volume</translation>
    </message>
    <message>
        <source>Descartar el volumen</source>
        <translation>Discard the volume</translation>
    </message>
    <message>
        <source>Seguir con el volumen</source>
        <translation>Go on with the volume</translation>
    </message>
</context>
</TS>
