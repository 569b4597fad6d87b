<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::SeriesGraficos</name>
    <message>
        <source>Títulos por calificación</source>
        <translation>Titles per rating</translation>
    </message>
    <message>
        <source>Títulos dados de alta por año</source>
        <translation>Titles entered per year</translation>
    </message>
    <message>
        <source>Títulos leídos por año</source>
        <translation>Titles read per year</translation>
    </message>
    <message>
        <source>Volúmenes por idioma</source>
        <translation>Volumes per language</translation>
    </message>
    <message>
        <source>Títulos por país del autor</source>
        <translation>Titles per author&apos;s country</translation>
    </message>
    <message>
        <source>Títulos leídos, no leídos, con notas y con párrafos</source>
        <translation>Titles read, unread, with notes and with paragraphs</translation>
    </message>
    <message>
        <source>Los 10 autores con más títulos</source>
        <translation>The 10 authors with most titles</translation>
    </message>
    <message>
        <source>Las 10 editoriales con más títulos</source>
        <translation>The 10 editorials with most titles</translation>
    </message>
    <message>
        <source>Los 10 temas con más títulos</source>
        <translation>The 10 subjects with most titles</translation>
    </message>
    <message>
        <source>Todavía no hay nada que mostrar.</source>
        <translation>Nothing to show yet.</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Titles</translation>
    </message>
    <message>
        <source>Volúmenes</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>% de títulos</source>
        <translation>% of titles</translation>
    </message>
    <message>
        <source>Otros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Leídos</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>No leídos</source>
        <translation>Unread</translation>
    </message>
    <message>
        <source>Con notas</source>
        <translation>With notes</translation>
    </message>
    <message>
        <source>Con párrafos</source>
        <translation>With paragraphs</translation>
    </message>
</context>
<context>
    <name>tomeo::MarcoGrafico</name>
    <message>
        <source>Guardar como PNG…</source>
        <translation>Save as PNG…</translation>
    </message>
    <message>
        <source>Guardar como SVG…</source>
        <translation>Save as SVG…</translation>
    </message>
    <message>
        <source>Guardar como PNG</source>
        <translation>Save as PNG</translation>
    </message>
    <message>
        <source>Guardar como SVG</source>
        <translation>Save as SVG</translation>
    </message>
    <message>
        <source>Imágenes PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Imágenes SVG (*.svg)</source>
        <translation>SVG images (*.svg)</translation>
    </message>
    <message>
        <source>No se ha podido guardar el gráfico en %1.</source>
        <translation>The chart could not be saved in %1.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_PrintGlobales</name>
    <message>
        <source>Gráficos de la librería</source>
        <translation>Library charts</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ReportGlobales</name>
    <message>
        <source>Gráficos de la librería</source>
        <translation>Library charts</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_Main</name>
    <message>
        <source> Gráficos </source>
        <translation> Charts </translation>
    </message>
</context>
</TS>
