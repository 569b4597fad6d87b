<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_DeleteTit</name>
    <message>
        <source>Libros - Eliminar libro</source>
        <translation>Books - Delete book</translation>
    </message>
    <message>
        <source>Eliminar libro</source>
        <translation>Delete book</translation>
    </message>
    <message>
        <source>¡Se dispone a eliminar un libro!</source>
        <translation>¡You arrange yourself to erase a book!</translation>
    </message>
    <message>
        <source>¿Está seguro de querer eliminar el título</source>
        <translation>¿Are you safe of wanting to delete the book</translation>
    </message>
    <message>
        <source>Una vez borrado, el título no podrá ser recuperado. Para recuperarlo, tendrá que dar de alta el libro de nuevo</source>
        <translation>Once erasure, the book could not be recovered. In order to recover it, you will have to register the book again</translation>
    </message>
    <message>
        <source>Atención: Este libro contiene %1 párrafos que serán eliminados</source>
        <translation>Attention: This book contains %1paragraphs that will be eliminated</translation>
    </message>
    <message>
        <source>¿Está seguro de querer eliminar el volúmen</source>
        <translation>¿Are you safe of wanting to delete the book</translation>
    </message>
    <message>
        <source>Este volúmen es contenedor de varios títulos. Si elimina el volúmen, se borrarán también los títulos que contiene</source>
        <translation>This volume is container of several titles. If you eliminate the volume, the titles that are contained also will erase</translation>
    </message>
    <message>
        <source>Títulos que contiene, y que serán eliminados...</source>
        <translation>Titles that contain, and that will be eliminated…</translation>
    </message>
    <message>
        <source>Actualizando...</source>
        <translation> Updating... </translation>
    </message>
    <message>
        <source>Espere por favor, Tomeo está actualizando datos de libros...</source>
        <translation>Wait please, Tomeo is updating books data...</translation>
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
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
</context>
</TS>
