/*
 * Turns each rejection reason (Motivo) into a message. The table holds the Castilian source texts,
 * marked with QT_TRANSLATE_NOOP, in enum order and indexed by int(m). textoMotivo translates the
 * text for display. fuenteMotivo keeps the source text, which becomes the exception's what(), so
 * that message reads the same whatever the interface language. A file-wide flag decides whether
 * the console texts also carry the engine's detail after the explanation.
 */
#include "catalogue_db/Rechazos.h"

namespace tomeo {

namespace {

// In the order of Motivo.
constexpr const char *kTextos[] = {
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El título ya no está en el catálogo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El elemento ya no está en el catálogo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El título o el elemento ya no está en el catálogo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El título ya no pertenece a ese elemento."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El autor ya no está en el catálogo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El título ya no está en la bibliografía del autor."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El párrafo ya no está en el catálogo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "La calificación no está en el catálogo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El autor «%1» no está en el catálogo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "La editorial «%1» no está en el catálogo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El idioma «%1» no está en el catálogo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El país «%1» no está en el catálogo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "La procedencia «%1» no está en el catálogo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "La ubicación «%1» no está en el catálogo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "«%1» no está en el catálogo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El título no puede quedar vacío."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El texto de un párrafo no puede quedar vacío."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "La fecha de alta es posterior a hoy."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El año de edición es posterior al año actual."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "Las fechas de lectura no son válidas: una es posterior a hoy, o la de fin es anterior a la de comienzo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "La calificación no es ninguna de las del catálogo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "Un libro necesita al menos un autor."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "Un libro no puede tener más de quince autores."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "Un autor está repetido en el libro."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "Un volumen de varios títulos tiene un solo autor."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "Un título está repetido en el volumen."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "Un volumen de varios títulos contiene al menos dos títulos."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "Un título contenido en un volumen sólo se borra con su volumen."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "No se ha indicado la carpeta de la copia."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "No se ha podido crear la carpeta %1."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El motor de la base de datos no terminó la copia."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "La copia %1 ha salido vacía."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El archivo de copia está incompleto o dañado."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "No hay ningún archivo de copia en %1."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "%1 ya existe."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "La restauración no ha escrito nada en %1."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "%1 no es un catálogo de Tomeo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "No se ha podido guardar %1 como %2."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "No se ha podido renombrar %1 como %2."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "%1 está abierto en otro programa; ciérrelo allí primero."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "%1 está abierto en el servidor por otras conexiones (%2); todos deben cerrarlo antes de restaurarlo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "Los archivos del servidor de %1 no se alcanzan desde este equipo; restaure la copia en el servidor."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "%1 está en un servidor: restaure la copia allí."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "%1 está abierto sólo para lectura."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "%1 es un catálogo de sólo lectura: la copia lo sustituiría por uno que se puede modificar."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "El catálogo %1 lo ha hecho una versión más reciente del programa (esquema %2; esta versión conoce hasta el %3). Se ha abierto sólo para consulta: puede verlo y buscar en él, pero no guardar cambios."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "No se ha podido actualizar el catálogo %1 a esta versión del programa; queda como estaba antes del paso que falló."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "La copia del catálogo de antes de la actualización se guarda en %1."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "%1 es el catálogo que está abierto: no se escribe nada encima de él. Elija otro archivo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "%1 es una base de datos (un catálogo de Tomeo o de otro programa): no se escribe nada encima de ella. Elija otro archivo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "%1 es una carpeta. Elija un archivo."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "No se ha podido escribir %1. Compruebe que la carpeta existe, que puede escribir en ella y que el disco no está lleno."),
    QT_TRANSLATE_NOOP("tomeo::Rechazos", "La operación ha encontrado un estado que no esperaba. Los detalles pueden servir a quien le ayude."),
};
// Adding a Motivo without its text, or a text without its Motivo, stops the build. The
// static_assert cannot catch texts that are in the wrong order, because each lookup is by
// position.
static_assert(std::size(kTextos) == kNumMotivos, "one text for each reason");

// All at once, so that a name holding "%1" is not taken for a place.
QString conArgumentos(const QString &t, const QStringList &args)
{
    // Filling every place in one call keeps a "%1" inside an argument from being filled by a later
    // argument, as a chained arg(a).arg(b) would do. Only the first three arguments are used.
    switch (args.size()) {
    case 0: return t;
    case 1: return t.arg(args[0]);
    case 2: return t.arg(args[0], args[1]);
    default: return t.arg(args[0], args[1], args[2]);
    }
}

// Off by default; set through setDetallesEnConsola and read by textoConsola.
bool g_detallesConsola = false;

} // namespace

QString textoMotivo(Motivo m, const QStringList &args)
{
    // Translated at each call, so a message built after the interface language changes comes out
    // in the new language.
    return conArgumentos(QCoreApplication::translate(kContextoRechazos, kTextos[int(m)]), args);
}

QString fuenteMotivo(Motivo m, const QStringList &args)
{
    // The untranslated source text with its places filled. It is the same in every interface
    // language.
    return conArgumentos(QString::fromUtf8(kTextos[int(m)]), args);
}

// The reason and its arguments are kept beside the source-text message, so the translated text can
// be rebuilt later with textoMotivo.
OperacionRechazada::OperacionRechazada(Motivo m, const QStringList &args)
    : std::invalid_argument(fuenteMotivo(m, args).toStdString()), m_motivo(m), m_args(args)
{
}

OperacionRechazada rechazoNoExiste(const QString &tabla, const QString &nombre)
{
    // Upper-casing first makes the match case-insensitive: "autores" gives NoExisteAutor. Any
    // table not listed, such as TITULOS, gives the generic NoExisteElemento.
    const QString t = tabla.toUpper();
    const Motivo m = t == QLatin1String("AUTORES")       ? Motivo::NoExisteAutor
                     : t == QLatin1String("EDITORIALES") ? Motivo::NoExisteEditorial
                     : t == QLatin1String("IDIOMAS")     ? Motivo::NoExisteIdioma
                     : t == QLatin1String("PAISES")      ? Motivo::NoExistePais
                     : t == QLatin1String("PROCEDLIB")   ? Motivo::NoExisteProcedencia
                     : t == QLatin1String("UBICLIB")     ? Motivo::NoExisteUbicacion
                                                         : Motivo::NoExisteElemento;
    // The name fills the "%1" of the chosen text.
    return OperacionRechazada(m, {nombre});
}

void setDetallesEnConsola(bool si) { g_detallesConsola = si; }
bool detallesEnConsola() { return g_detallesConsola; }

QString textoConsola(const QString &texto, const QString &detalle)
{
    // With the flag off, or with no detail, the result is the text alone, or the detail when there
    // is no text. With texto "A" and detalle "B", this gives "A" when off and "A\nB" when on; with
    // an empty texto it gives "B" either way.
    if (!g_detallesConsola || detalle.isEmpty())
        return texto.isEmpty() ? detalle : texto;
    return texto.isEmpty() ? detalle : texto + QLatin1Char('\n') + detalle;
}

QString textoConsolaFallo(Fallo fallo, const QString &textoMotor)
{
    // The explanation of the failure class is the text, and the engine's own message is the detail
    // shown beneath it when details are on.
    return textoConsola(explicarFallo(fallo), textoMotor);
}

QString textoConsolaMotor(const QString &textoMotor)
{
    // The class is worked out from the engine's text itself, so one string both chooses the
    // explanation and serves as the detail.
    return textoConsolaFallo(clasificarFallo(textoMotor), textoMotor);
}

} // namespace tomeo
