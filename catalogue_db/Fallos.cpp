/*
 * Turns the engine's error text into a Fallo kind, and each kind into an explanation for the user.
 * clasificarFallo scans a fixed table of substrings in order, without regard to case, and returns
 * the kind of the first one found in the message; text that matches none is Fallo::Otro.
 * explicarFallo gives one translated message per kind. Otro, and any value the switch does not
 * return for, falls through to a generic message saying the catalogue was left as it was.
 */
#include "catalogue_db/Fallos.h"

#include <QCoreApplication>
#include <QStringList>

namespace tomeo {

namespace {
// One table entry: a substring to look for in the engine's message, and the kind it stands for.
struct Patron
{
    Fallo fallo;
    const char *texto;
};

// Checked in order: the first pattern found in the engine's text decides. The
// full-disk and read-only texts come first because they travel inside the
// generic "I/O error during write" of the engine.
constexpr Patron kPatrones[] = {
    {Fallo::DiscoLleno, "No space left on device"},
    {Fallo::DiscoLleno, "Disk quota exceeded"},
    {Fallo::DiscoLleno, "File too large"},
    {Fallo::SoloLectura, "read-only database"},
    {Fallo::SoloLectura, "no permission for read-write access"},
    {Fallo::SoloLectura, "Read-only file system"},
    {Fallo::SoloLectura, "during read-only transaction"},
    {Fallo::EnUso, "already opened with engine instance"},
    {Fallo::EnUso, "Device or resource busy"},
    {Fallo::EnUso, "lock time-out"},
    {Fallo::NoExiste, "No such file or directory"},
    {Fallo::SinPermiso, "Permission denied"},
    {Fallo::SinPermiso, "no permission for"},
    {Fallo::ClaveIncorrecta, "user name and password are not defined"},
    {Fallo::ServidorInalcanzable, "Unable to complete network request"},
    {Fallo::ServidorInalcanzable, "Failed to establish a connection"},
    {Fallo::ServidorInalcanzable, "Connection refused"},
    {Fallo::ServidorInalcanzable, "connection lost"},
    {Fallo::ServidorInalcanzable, "Connection shutdown"},
    // What the next statement meets after the engine cut the connection.
    {Fallo::ServidorInalcanzable, "invalid database handle"},
    {Fallo::ServidorInalcanzable, "data to the connection"},
    {Fallo::ServidorInalcanzable, "data from the connection"},
    {Fallo::ServidorInalcanzable, "Network is unreachable"},
    {Fallo::ServidorInalcanzable, "No route to host"},
    {Fallo::Conflicto, "update conflicts with concurrent update"},
    {Fallo::Conflicto, "deadlock"},
    {Fallo::Conflicto, "lock conflict"},
    // A row saved from what was read before: on a shared catalogue another
    // client changed it in between.
    {Fallo::Conflicto, "the row being saved is no longer in the catalogue"},
    {Fallo::NoEsCatalogo, "is not a valid database"},
    {Fallo::NoEsCatalogo, "Is a directory"},
    {Fallo::NoEsCatalogo, "unsupported on-disk structure"},
    {Fallo::NoEsCatalogo, "is not a Tomeo catalogue"},
    {Fallo::NoEsCatalogo, "Table unknown"},
    {Fallo::NoEsCatalogo, "Column unknown"},
    {Fallo::Danado, "File size is less than expected"},
    {Fallo::Danado, "appears corrupt"},
    {Fallo::Danado, "wrong page type"},
    {Fallo::Danado, "checksum error"},
    {Fallo::Danado, "consistency check"},
    {Fallo::Danado, "is corrupt"},
    {Fallo::Danado, "cannot find record back version"},
    {Fallo::Danado, "decompression overran buffer"},
    {Fallo::Danado, "Error while trying to read from file"},
};
} // namespace

Fallo clasificarFallo(const QString &textoMotor)
{
    // The first match wins, so the table's order decides between overlapping texts. "no permission
    // for read-write access" is SoloLectura because its entry comes before SinPermiso's "no
    // permission for", while "no permission for read access" falls through to SinPermiso. A write
    // error that carries "No space left on device" is DiscoLleno, because the disk entries lead
    // the table.
    for (const Patron &p : kPatrones)
        if (textoMotor.contains(QLatin1String(p.texto), Qt::CaseInsensitive))
            return p.fallo;
    return Fallo::Otro;
}

QString explicarFallo(Fallo f)
{
    // Every message shares this one translation context, so the translation files must use the
    // same context for these texts.
    const char *ctx = "tomeo::Fallos";
    switch (f) {
    case Fallo::NoExiste:
        return QCoreApplication::translate(ctx, "No se encuentra el archivo del catálogo. Puede que se haya movido, renombrado o borrado, o que la unidad que lo contiene no esté conectada. Compruebe la ruta o abra otro catálogo.");
    case Fallo::NoEsCatalogo:
        return QCoreApplication::translate(ctx, "El archivo no es un catálogo de Tomeo. Compruebe que ha elegido el archivo correcto.");
    case Fallo::Danado:
        return QCoreApplication::translate(ctx, "El archivo del catálogo está dañado o incompleto (por ejemplo, una copia que no llegó a terminar). No lo modifique: restaure la última copia de seguridad, o guarde una copia del archivo y pida ayuda.");
    case Fallo::SinPermiso:
        return QCoreApplication::translate(ctx, "No tiene permiso para abrir el archivo del catálogo. Pida acceso a quien administre el equipo, o copie el catálogo a una carpeta suya.");
    case Fallo::SoloLectura:
        return QCoreApplication::translate(ctx, "El catálogo es de solo lectura: puede consultarlo, pero no guardar cambios. Para modificarlo, quite la marca de solo lectura del archivo o cópielo a una carpeta donde pueda escribir.");
    case Fallo::EnUso:
        return QCoreApplication::translate(ctx, "Otro programa tiene abierto el catálogo. Cierre ese programa (o la otra copia de Tomeo) y vuelva a intentarlo.");
    case Fallo::ServidorInalcanzable:
        return QCoreApplication::translate(ctx, "No se puede contactar con el servidor del catálogo. Compruebe la conexión de red y que el servidor esté en marcha, y vuelva a intentarlo.");
    case Fallo::ClaveIncorrecta:
        return QCoreApplication::translate(ctx, "El servidor ha rechazado el usuario o la contraseña. Compruebe los datos de conexión en la configuración.");
    case Fallo::Conflicto:
        return QCoreApplication::translate(ctx, "Otro usuario está modificando el catálogo; inténtelo de nuevo.");
    case Fallo::DiscoLleno:
        return QCoreApplication::translate(ctx, "No queda espacio en el disco del catálogo. No se ha guardado nada de esta operación y el catálogo queda como estaba. Libere espacio y vuelva a intentarlo.");
    // Otro has no text of its own; it leaves the switch and takes the generic message below.
    case Fallo::Otro:
        break;
    }
    // This generic message is also returned for any Fallo value the switch does not return for.
    return QCoreApplication::translate(ctx, "El motor de la base de datos ha informado de un error. El catálogo queda como estaba. Los detalles pueden servir a quien le ayude.");
}

} // namespace tomeo
