<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_AltaMinima</name>
    <message>
        <source> Añadir nuevo idioma</source>
        <translation> Add new language</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source> Añadir nueva procedencia</source>
        <translation> Add new origin</translation>
    </message>
    <message>
        <source>Procedencia</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source> Añadir nueva ubicación</source>
        <translation> Add new location</translation>
    </message>
    <message>
        <source>Ubicación</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>La operación no se ha realizado; el catálogo queda como estaba.</source>
        <translation>The operation has not been done; the catalogue stays as it was.</translation>
    </message>
</context>
<context>
    <name>tomeo::VentanaAlta</name>
    <message>
        <source>Grabado: %1</source>
        <translation>Saved: %1</translation>
    </message>
</context>
<context>
    <name>tomeo::VentanaAutorEditorial</name>
    <message>
        <source> Añadir nuevo autor</source>
        <translation> Add new author</translation>
    </message>
    <message>
        <source> Añadir nuevo autor </source>
        <translation> Add new author </translation>
    </message>
    <message>
        <source>Nombre autor</source>
        <translation>Author name</translation>
    </message>
    <message>
        <source>Año Nacimiento</source>
        <translation>Born Year</translation>
    </message>
    <message>
        <source>Año Fallecimiento</source>
        <translation>Death Year</translation>
    </message>
    <message>
        <source> Añadir Nueva Editorial</source>
        <translation> Add New Editorial</translation>
    </message>
    <message>
        <source> Añadir nueva editorial </source>
        <translation> Add new editorial </translation>
    </message>
    <message>
        <source>Nombre editorial</source>
        <translation>Editorial name</translation>
    </message>
    <message>
        <source>Dirección</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Código postal</source>
        <translation>P. Code</translation>
    </message>
    <message>
        <source>Ciudad</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Teléfono</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Web site</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Fecha de Alta</source>
        <translation>Date of discharge</translation>
    </message>
    <message>
        <source> Notas</source>
        <translation> Notes</translation>
    </message>
    <message>
        <source>Nuevo País</source>
        <translation>New Country</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>La operación no se ha realizado; el catálogo queda como estaba.</source>
        <translation>The operation has not been done; the catalogue stays as it was.</translation>
    </message>
    <message>
        <source>Fecha no válida</source>
        <translation>Nonvalid date</translation>
    </message>
    <message>
        <source>La fecha límite es el día de hoy</source>
        <translation>Date limit is today</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_NewCountry</name>
    <message>
        <source> Añadir nuevo país</source>
        <translation> Add new country</translation>
    </message>
    <message>
        <source>Nombre país</source>
        <translation>Country name</translation>
    </message>
    <message>
        <source>Grabar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>La operación no se ha realizado; el catálogo queda como estaba.</source>
        <translation>The operation has not been done; the catalogue stays as it was.</translation>
    </message>
</context>
</TS>
