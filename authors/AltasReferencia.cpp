/*
 * Adds new authors, editorials, languages, countries, origins and locations to the catalogue. Each
 * public add first cuts the typed name to the narrowest width that stores it. An empty or already
 * present name is refused through a ResultadoAlta, before anything is written. The writes then run
 * inside one enOperacion call: the new row, the general counters, the chosen country's counter for
 * authors and editorials, the statistics recomputations and the rereading of the lists. The
 * catalogue-changed flag is set only after that call returns, and the anchoNombre functions expose
 * the widths used for the cut.
 */
#include "authors/AltasReferencia.h"
#include "catalogue_db/Rechazos.h"
#include "authors/CodigosIso.h"
#include "catalogue_db/AltasComunes.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "statistics/Estadisticas.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace tomeo {

// Only the two refusal states have a notice code; Grabado falls to the default branch and yields
// an empty string.
QString ResultadoAlta::codigoAviso() const
{
    switch (estado) {
    case EstadoAlta::Repetido: return QStringLiteral("R");
    case EstadoAlta::Vacio: return QStringLiteral("V");
    default: return QString();
    }
}

namespace {

using namespace altas;

// Appends each suffix of kSufijos to the base, in the order of that list; ponerSiete, contarPais
// and the use of siete[0] and siete[2] as the Castilian and English names all depend on that
// order.
QStringList columnasSiete(const char *base)
{
    QStringList r;
    for (const char *s : kSufijos)
        r << QLatin1String(base) + QLatin1String(s);
    return r;
}

// Values are paired with columns by position; QStringList::value gives an empty string past the
// end, so a shorter list blanks the remaining columns instead of failing.
void ponerSiete(Dataset &d, const char *base, const QStringList &valores)
{
    const QStringList cols = columnasSiete(base);
    for (int i = 0; i < cols.size(); ++i)
        d.fieldByName(cols[i]).setAsString(valores.value(i));
}

// The interface column a chosen country is known by.
QString columnaPais() { return columnaIdioma(QStringLiteral("NOMPAIS"), idiomaActual()); }

// An empty country means none and passes. Otherwise the name must already be in the interface
// language's PAISES column. The check runs before enOperacion, so an unknown country throws
// OperacionRechazada before any write.
void comprobarPais(Connection &c, const QString &pais)
{
    if (!pais.isEmpty() && !existe(c, QStringLiteral("PAISES"), {columnaPais()}, pais))
        throw OperacionRechazada(Motivo::NoExistePais, {pais});
}

// Places T_PAISES on the chosen country, adds one to its counter and gives its
// seven names; no country gives seven empty names.
QStringList contarPais(Catalogue &cat, const QString &pais, const char *contador)
{
    // No country gives blank country columns in the new row, and no country counter moves.
    if (pais.isEmpty())
        return QStringList(7, QString());
    // The country is located again inside the operation, so a row gone since comprobarPais throws
    // here and the whole add is left undone.
    Dataset &t = fila(cat.DM_TitAnd_PUIP->T_PAISES);
    if (!t.locate(columnaPais(), pais))
        throw OperacionRechazada(Motivo::NoExistePais, {pais});
    t.edit();
    // contador is NUMTOTAUT for authors and NUMTOTEDI for editorials; the seven names are read
    // from this same row after it is posted.
    sumar(t, contador, 1);
    t.post();
    anunciarCambio(cat.conexion(), TipoElemento::Paises);
    QStringList nombres;
    for (const QString &col : columnasSiete("NOMPAIS"))
        nombres << t.fieldByName(col).asString();
    return nombres;
}

// The seven names to save: each cut to the width, as the typed one is.
QStringList nombresSiete(CodigosIso::Lista lista, const QString &nombre, NombresAlta nombres, int ancho)
{
    // Starts with the typed name in every column. With Reales, each real name replaces it only
    // when nombreGuardable leaves something of it at this width. A name sieteNombresDe does not
    // know comes back as the typed name in all seven columns, so the result equals the Tecleado
    // one.
    QStringList r(7, nombre);
    if (nombres == NombresAlta::Reales) {
        const SieteNombres reales = sieteNombresDe(lista, nombre);
        for (int i = 0; i < 7; ++i) {
            const QString s = nombreGuardable(reales[i], ancho);
            if (!s.isEmpty())
                r[i] = s;
        }
    }
    return r;
}

// The first of the names that a row already holds in the Cas or Ing column.
QString repetido(Connection &c, const char *tabla, const char *base, const QStringList &candidatos)
{
    // Only the Castilian and English columns are compared. The candidates are tried in order, and
    // the first one found is returned, so the notice names the name that clashed; equal candidates
    // just query twice.
    const QStringList cols{QLatin1String(base) + QLatin1String("CAS"), QLatin1String(base) + QLatin1String("ING")};
    for (const QString &n : candidatos)
        if (existe(c, QLatin1String(tabla), cols, n))
            return n;
    return QString();
}

// An empty-name refusal carries no name, a repeat carries the clashing one, and the number is 0
// for every refusal.
ResultadoAlta rechazo(EstadoAlta e, const QString &nombre) { return {e, e == EstadoAlta::Vacio ? QString() : nombre, 0}; }

// Origins and locations: one column, one counter kept by the recomputation.
template <typename Recalcular>
ResultadoAlta altaLista(Catalogue &cat, const QString &tecleado, TipoElemento tipo, Dataset *t, Dataset *q,
                        const char *tabla, const char *columna, Recalcular recalcular)
{
    Connection &c = cat.conexion();
    // The width is the narrower of the list's own column and the same-named TITULOS column, so a
    // saved name is not cut again when a title stores it.
    const QString nombre = nombreGuardable(tecleado, anchoMinimo(cat, {{tabla, columna}, {"TITULOS", columna}}));
    if (nombre.isEmpty())
        return rechazo(EstadoAlta::Vacio, nombre);
    // The repeat check compares the exact cut name in the single column.
    if (existe(c, QLatin1String(tabla), {QLatin1String(columna)}, nombre))
        return rechazo(EstadoAlta::Repetido, nombre);
    // Insert, announce, run the caller's recomputation (which recounts the list), then reread the
    // query; the lambda lets origins and locations share this path.
    enOperacion(c, [&] {
        Dataset &d = abierto(t);
        d.insert();
        d.fieldByName(QLatin1String(columna)).setAsString(nombre);
        d.post();
        anunciarCambio(c, tipo);
        recalcular(cat);
        releer({q});
    });
    // Reached only when enOperacion returns normally; a throw inside skips the flag.
    setCatalogoCambiado(true);
    return {EstadoAlta::Grabado, nombre, 0};
}

} // namespace

// Narrowest of the author column, the first-author column of TITULOS and the deleted-authors
// history, so a name fits every place it is copied to.
int anchoNombreAutor(Catalogue &cat)
{
    return anchoMinimo(cat, {{"AUTORES", "NOMAUTOR"}, {"TITULOS", "NOMAUTOR1"}, {"AUTBORRADOS", "NOMAUT"}});
}

int anchoNombreEditorial(Catalogue &cat)
{
    return anchoMinimo(cat, {{"EDITORIALES", "NOMEDITOR"}, {"TITULOS", "EDITORIAL"}, {"EDIBORRADOS", "NOMEDI"}});
}

int anchoNombreIdioma(Catalogue &cat) { return anchoMinimo(cat, {{"IDIOMAS", "NOMIDIOMACAS"}, {"TITULOS", "NOMIDIOMACAS"}}); }

// Authors and editorials copy the country's names into narrower columns than
// PAISES has: a longer name would be cut there and no longer match its country.
int anchoNombrePais(Catalogue &cat)
{
    return anchoMinimo(cat, {{"PAISES", "NOMPAISCAS"}, {"AUTORES", "PAISCAS"}, {"EDITORIALES", "PAISCAS"}});
}

int anchoNombreProcedencia(Catalogue &cat) { return anchoMinimo(cat, {{"PROCEDLIB", "PROCEDENCIA"}, {"TITULOS", "PROCEDENCIA"}}); }
int anchoNombreUbicacion(Catalogue &cat) { return anchoMinimo(cat, {{"UBICLIB", "UBICACION"}, {"TITULOS", "UBICACION"}}); }

ResultadoAlta altaAutor(Catalogue &cat, const DatosAutor &datos)
{
    Connection &c = cat.conexion();
    const QString nombre = nombreGuardable(datos.nombre, anchoNombreAutor(cat));
    if (nombre.isEmpty())
        return rechazo(EstadoAlta::Vacio, nombre);
    if (existe(c, QStringLiteral("AUTORES"), {QStringLiteral("NOMAUTOR")}, nombre))
        return rechazo(EstadoAlta::Repetido, nombre);
    // Date and country are checked here, outside the operation, so a country that comprobarPais
    // refuses throws before any write.
    const QDate fecha = comprobarFecha(datos.fechaAlta);
    const QString pais = datos.pais.trimmed();
    comprobarPais(c, pais);

    TDMTomeo &dm = *cat.DMTomeo;
    int numero = 0;
    enOperacion(c, [&] {
        // The number is taken from the counter and freed numbers as stored now.
        fila(dm.T_AUTGEN);
        fila(dm.T_AUTNUMBORRADOS);
        // The country is counted before the author row is built, so its seven names as stored can
        // be copied into the PAIS columns.
        const QStringList paises = contarPais(cat, pais, "NUMTOTAUT");

        Dataset &t = abierto(dm.T_AUTORES);
        t.insert();
        // The number is read right after insert(). It is whatever the dataset placed in the new
        // row, and the same value is announced and returned.
        numero = t.fieldByName("NUMAUTOR").asInteger();
        t.fieldByName("NOMAUTOR").setAsString(nombre);
        ponerSiete(t, "PAIS", paises);
        t.fieldByName("NUMEROTOTBIO").setAsInteger(0);
        t.fieldByName("EMAILAUTOR").setAsString(datos.email.trimmed());
        t.fieldByName("WEBAUTOR").setAsString(datos.web.trimmed());
        t.fieldByName("ANONAC").setAsInteger(datos.anoNacimiento);
        t.fieldByName("ANOFAL").setAsInteger(datos.anoFallecimiento);
        t.fieldByName("NOTAS").setAsString(datos.notas);
        ponerFechaAlta(t, fecha);
        ultimaAccion(cat, t, textosAltaAutor());
        t.post();
        // refresh() rereads the posted row before the counters and recomputations run.
        t.refresh();
        anunciarCambio(c, TipoElemento::Autores, numero);

        Dataset &g = fila(dm.T_AUTGEN);
        g.edit();
        sumar(g, "N_AUTORES", 1);
        sumar(g, "N_NUMLASTAUT", 1); // also when the row took a freed number
        g.post();

        // The recomputations run after AUTGEN is posted, so they see the new author and its
        // country's raised count.
        RecalcularPorcentajesLibreria(cat);
        RecalcularDatosPaises(cat);
        RecalcularDatosAutores(cat);
        releer({dm.Q_AUTORES, dm.Q_AUTORESPRINT});
    });
    setCatalogoCambiado(true);
    return {EstadoAlta::Grabado, nombre, numero};
}

ResultadoAlta altaEditorial(Catalogue &cat, const DatosEditorial &datos)
{
    Connection &c = cat.conexion();
    const QString nombre = nombreGuardable(datos.nombre, anchoNombreEditorial(cat));
    if (nombre.isEmpty())
        return rechazo(EstadoAlta::Vacio, nombre);
    if (existe(c, QStringLiteral("EDITORIALES"), {QStringLiteral("NOMEDITOR")}, nombre))
        return rechazo(EstadoAlta::Repetido, nombre);
    const QDate fecha = comprobarFecha(datos.fechaAlta);
    const QString pais = datos.pais.trimmed();
    comprobarPais(c, pais);

    TDMTomeo &dm = *cat.DMTomeo;
    int numero = 0;
    enOperacion(c, [&] {
        fila(dm.T_EDIGEN);
        fila(dm.T_EDINUMBORRADOS);
        // Same steps as altaAutor, with NUMTOTEDI counted on the country.
        const QStringList paises = contarPais(cat, pais, "NUMTOTEDI");

        Dataset &t = abierto(dm.T_EDITORIALES);
        t.insert();
        numero = t.fieldByName("NUMEDITOR").asInteger();
        t.fieldByName("NOMEDITOR").setAsString(nombre);
        ponerSiete(t, "PAIS", paises);
        t.fieldByName("EMAILEDITOR").setAsString(datos.email.trimmed());
        t.fieldByName("WEBEDITOR").setAsString(datos.web.trimmed());
        t.fieldByName("DIRECCION").setAsString(datos.direccion.trimmed());
        t.fieldByName("CODPOSTAL").setAsString(datos.codPostal.trimmed());
        t.fieldByName("CIUDAD").setAsString(datos.ciudad.trimmed());
        t.fieldByName("TELEFONO").setAsString(datos.telefono.trimmed());
        t.fieldByName("NOTAS").setAsString(datos.notas);
        ponerFechaAlta(t, fecha);
        ultimaAccion(cat, t, textosAltaEditorial());
        t.post();
        t.refresh();
        anunciarCambio(c, TipoElemento::Editoriales, numero);

        Dataset &g = fila(dm.T_EDIGEN);
        g.edit();
        sumar(g, "N_EDITORIALES", 1);
        sumar(g, "N_NUMLASTEDI", 1);
        g.post();

        // Here the queries are reread before the recomputations, the opposite order from
        // altaAutor.
        releer({dm.Q_EDITORIALES, dm.Q_EDITORIALESPRINT});
        RecalcularPorcentajesLibreria(cat);
        RecalcularDatosPaises(cat);
        RecalcularDatosEditoriales(cat);
    });
    setCatalogoCambiado(true);
    return {EstadoAlta::Grabado, nombre, numero};
}

ResultadoAlta altaIdioma(Catalogue &cat, const QString &tecleado, NombresAlta nombres)
{
    Connection &c = cat.conexion();
    const int ancho = anchoNombreIdioma(cat);
    const QString nombre = nombreGuardable(tecleado, ancho);
    if (nombre.isEmpty())
        return rechazo(EstadoAlta::Vacio, nombre);
    // With Reales, siete holds the ISO names. The repeat check then also refuses a typed name
    // whose Castilian or English real name is already stored, even when the typed text itself is
    // not.
    const QStringList siete = nombresSiete(CodigosIso::Lista::Idiomas, nombre, nombres, ancho);
    const QString usado = repetido(c, "IDIOMAS", "NOMIDIOMA", {nombre, siete[0], siete[2]});
    if (!usado.isEmpty())
        return rechazo(EstadoAlta::Repetido, usado);
    TDM_TitAnd_PUIP &dm = *cat.DM_TitAnd_PUIP;
    enOperacion(c, [&] {
        Dataset &t = abierto(dm.T_IDIOMAS);
        t.insert();
        ponerSiete(t, "NOMIDIOMA", siete);
        t.post();
        anunciarCambio(c, TipoElemento::Idiomas);

        Dataset &g = fila(dm.T_IDIGEN);
        g.edit();
        sumar(g, "N_TOTIDI", 1);
        // A new language has no books yet, so it counts as without books, and both percentages use
        // the new total. Example: 9 with books and 1 without make a total of 10; after the add the
        // total is 11 with 2 without, giving porcentaje(9, 11) and porcentaje(2, 11).
        sumar(g, "N_TOTIDIWITHOUTBOOKS", 1);
        const int total = g.fieldByName("N_TOTIDI").asInteger();
        g.fieldByName("N_PORCWITHBOOKS").setAsFloat(porcentaje(g.fieldByName("N_TOTIDIWITHBOOKS").asInteger(), total));
        g.fieldByName("N_PORCWITHOUTBOOKS").setAsFloat(porcentaje(g.fieldByName("N_TOTIDIWITHOUTBOOKS").asInteger(), total));
        g.post();

        RecalcularDatosIdiomas(cat);
        releer({dm.Q_IDIOMAS});
    });
    setCatalogoCambiado(true);
    // The returned name is the one saved in the interface language's column: index 2 in English, 0
    // otherwise.
    return {EstadoAlta::Grabado, siete[idiomaActual() == IdiomaIng ? 2 : 0], 0};
}

// Gives the same seven names altaIdioma would save, using the same width and name choice, and
// writes nothing; the list is empty when the name normalises to nothing.
QStringList nombresAltaIdioma(Catalogue &cat, const QString &tecleado, NombresAlta nombres)
{
    const int ancho = anchoNombreIdioma(cat);
    const QString nombre = nombreGuardable(tecleado, ancho);
    if (nombre.isEmpty())
        return {};
    return nombresSiete(CodigosIso::Lista::Idiomas, nombre, nombres, ancho);
}

ResultadoAlta altaPais(Catalogue &cat, const QString &tecleado, NombresAlta nombres)
{
    Connection &c = cat.conexion();
    const int ancho = anchoNombrePais(cat);
    const QString nombre = nombreGuardable(tecleado, ancho);
    if (nombre.isEmpty())
        return rechazo(EstadoAlta::Vacio, nombre);
    const QStringList siete = nombresSiete(CodigosIso::Lista::Paises, nombre, nombres, ancho);
    const QString usado = repetido(c, "PAISES", "NOMPAIS", {nombre, siete[0], siete[2]});
    if (!usado.isEmpty())
        return rechazo(EstadoAlta::Repetido, usado);
    TDM_TitAnd_PUIP &dm = *cat.DM_TitAnd_PUIP;
    enOperacion(c, [&] {
        Dataset &t = abierto(dm.T_PAISES);
        t.insert();
        ponerSiete(t, "NOMPAIS", siete);
        t.post();
        anunciarCambio(c, TipoElemento::Paises);

        Dataset &g = fila(dm.T_PAISGEN);
        g.edit();
        // Countries keep only a total here; there is no with-books and without-books split as for
        // languages.
        sumar(g, "N_TOTPAISES", 1);
        g.post();

        RecalcularDatosPaises(cat);
        releer({dm.Q_PAISES});
    });
    setCatalogoCambiado(true);
    return {EstadoAlta::Grabado, siete[idiomaActual() == IdiomaIng ? 2 : 0], 0};
}

// Origins live in PROCEDLIB.PROCEDENCIA; the lambda adapts RecalcularProcedencias to altaLista's
// recomputation step.
ResultadoAlta altaProcedencia(Catalogue &cat, const QString &nombre)
{
    TDM_TitAnd_PUIP &dm = *cat.DM_TitAnd_PUIP;
    return altaLista(cat, nombre, TipoElemento::Procedencias, dm.T_PROCEDENCIA, dm.Q_PROCEDENCIA, "PROCEDLIB", "PROCEDENCIA",
                     [](Catalogue &k) { RecalcularProcedencias(k); });
}

ResultadoAlta altaUbicacion(Catalogue &cat, const QString &nombre)
{
    TDM_TitAnd_PUIP &dm = *cat.DM_TitAnd_PUIP;
    return altaLista(cat, nombre, TipoElemento::Ubicaciones, dm.T_UBICACION, dm.Q_UBICACION, "UBICLIB", "UBICACION",
                     [](Catalogue &k) { RecalcularUbicaciones(k); });
}

} // namespace tomeo
