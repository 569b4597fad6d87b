<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>tomeo::TF_VerParrafos</name>
    <message>
        <source> Ver párrafos de: </source>
        <translation> See paragraphs of: </translation>
    </message>
    <message>
        <source> Párrafos (</source>
        <translation> Paragraphs (</translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Num.</source>
        <translation>Num.</translation>
    </message>
    <message>
        <source>Pág.</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source> Descripción</source>
        <translation> Description</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>New</translation>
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
        <source>Borrar</source>
        <translation>Delete</translation>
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
        <source>El título ya no está en el catálogo.</source>
        <translation>The title is no longer in the catalogue.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_AddNewParraf</name>
    <message>
        <source> Añadir nuevo párrafo para:  </source>
        <translation> Add new paragraph for:  </translation>
    </message>
    <message>
        <source> Añadir nuevo párrafo </source>
        <translation> Add new paragraph </translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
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
        <source>El título ya no está en el catálogo. No se ha grabado el párrafo.</source>
        <translation>The title is no longer in the catalogue. The paragraph was not saved.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_ModifPar</name>
    <message>
        <source> Modificar párrafo</source>
        <translation> Modify paragraph</translation>
    </message>
    <message>
        <source> Modificar datos de párrafo </source>
        <translation> Modify data of paragraph </translation>
    </message>
    <message>
        <source>Número de párrafo</source>
        <translation>Number of paragraph</translation>
    </message>
    <message>
        <source>Fecha de alta</source>
        <translation>Date of discharge</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Modificar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salir sin cambios</source>
        <translation>Exit without changes</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>El párrafo ya no está en el catálogo. No se ha cambiado nada.</source>
        <translation>The paragraph is no longer in the catalogue. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>tomeo::TF_DelParrafo</name>
    <message>
        <source> Eliminar párrafo de:  </source>
        <translation> Delete paragraph of:  </translation>
    </message>
    <message>
        <source>Eliminar párrafo</source>
        <translation>Delete paragraph</translation>
    </message>
    <message>
        <source>Está seguro de eliminar el párrafo:</source>
        <translation>Are you safe of wanting to delete the paragraph:</translation>
    </message>
    <message>
        <source>Número:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Fecha de alta:</source>
        <translation>Date of discharge:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Texto:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>El párrafo ya no está en el catálogo. No se ha cambiado nada.</source>
        <translation>The paragraph is no longer in the catalogue. Nothing was changed.</translation>
    </message>
</context>
</TS>
