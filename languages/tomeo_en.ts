<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
</context>
</TS>
