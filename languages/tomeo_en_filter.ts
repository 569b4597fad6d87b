<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::CampoFiltro</name>
    <message>
        <source>Filtrar…</source>
        <translation>Filter…</translation>
    </message>
    <message>
        <source>Muestra sólo las filas que contienen todas las palabras escritas, sin distinguir mayúsculas ni acentos. Esc muestra de nuevo la lista entera.</source>
        <translation>Shows only the rows that contain every word typed, whatever the case and the accents. Esc shows the whole list again.</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
</TS>
