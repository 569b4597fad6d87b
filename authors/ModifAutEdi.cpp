/*
 * Reads, modifies and deletes authors and editorials, the elements whose names the titles carry in
 * their own columns. A Clase record holds what differs between the two kinds: history, country
 * counter, mail and web columns, the summary row's name columns and the last-action text. clase()
 * rejects any other kind with std::invalid_argument before the catalogue is touched.
 * modificarAutEdi builds a single UPDATE whose first assignments copy current values into their
 * ANT columns, moves the country count from the old country to the new one, and carries a rename
 * into TITULOS and the summary row. borrarAutEdi refuses while any title names the element;
 * otherwise it writes the histories, records the freed number and lowers the country's count. Both
 * work inside one enOperacion, recompute statistics, reread the lists, and set the
 * catalogue-changed flag only when something was written.
 */
#include "authors/ModifAutEdi.h"
#include "catalogue_db/Rechazos.h"
#include "catalogue_db/AltasComunes.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/DataModules.h"
#include "catalogue_db/Dataset.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/Lecturas.h"
#include "catalogue_db/Numbering.h"
#include "catalogue_db/U_DMBorrados.h"
#include "catalogue_db/U_DMTitAndPUIP.h"
#include "maintenance/Historial.h"
#include "search/BusquedaAvanzada.h"
#include "statistics/Estadisticas.h"

#include <QLocale>
#include <QSqlQuery>
#include <stdexcept>
#include <utility>

namespace tomeo {

namespace {

constexpr int kSlots = 15;

// What differs between the two kinds, beyond the table of element kinds.
struct Clase
{
    TipoElemento tipo;
    Historial historial;
    const char *contadorPais;  // PAISES' count of them
    const char *email, *web;   // their columns
    const char *resumenNombres[4]; // the summary row's names of elements
    const char *textoCas, *textoIng; // the last action's description, before the date
};

// The last-action texts end with "the ", because modificarAutEdi appends the date in the locale's
// short format.
const Clase kAutores{TipoElemento::Autores, Historial::Autores, "NUMTOTAUT", "EMAILAUTOR", "WEBAUTOR",
                     {"C_AUTORWITHMORETIT", "C_AUTORWITHLESSTIT", "C_AUTORMASANTIGUO", "C_AUTORMASRECIENTE"},
                     "Modificación de datos. Se han realizado cambios en los datos del autor el ",
                     "Modification of data. Changes have been made in the data of the author the "};
const Clase kEditoriales{TipoElemento::Editoriales, Historial::Editoriales, "NUMTOTEDI", "EMAILEDITOR", "WEBEDITOR",
                         {"C_EDITORWITHMORETIT", "C_EDITORWITHLESSTIT", "C_EDITORMASANTIGUO", "C_EDITORMASRECIENTE"},
                         "Modificación de datos. Se han realizado cambios en los datos de la editorial el ",
                         "Modification of data. Changes have been made in the data of the editorial the "};

// Only these two kinds have a Clase; anything else throws before any read or write.
const Clase &clase(TipoElemento t)
{
    if (t == TipoElemento::Autores)
        return kAutores;
    if (t == TipoElemento::Editoriales)
        return kEditoriales;
    throw std::invalid_argument("not an author or editorial");
}

// UTF-8 conversion, which the accented literals of the Clase texts need.
QString L(const char *s) { return QString::fromUtf8(s); }

int ancho(Catalogue &cat, TipoElemento t)
{
    // The longest name the kind can hold, used to normalise the typed name.
    return t == TipoElemento::Autores ? anchoNombreAutor(cat) : anchoNombreEditorial(cat);
}

// The TITULOS columns naming an element of the kind.
QStringList columnasEnTitulo(TipoElemento t)
{
    const DescriptorElemento &d = descriptor(t);
    if (d.columnasEnTitulo == 1)
        return {L(d.enTitulo)};
    QStringList r;
    for (int i = 1; i <= d.columnasEnTitulo; ++i)
        r << L(d.enTitulo) + QString::number(i);
    return r;
}

// A column missing from the row reads as empty text or as 0; text is trimmed.
QString texto(const QVariantMap &f, const char *col) { return f.value(L(col)).toString().trimmed(); }
int entero(const QVariantMap &f, const char *col) { return f.value(L(col)).toInt(); }

AutEdi leer(Catalogue &cat, TipoElemento tipo, int numero)
{
    const DescriptorElemento &d = descriptor(tipo);
    const Clase &k = clase(tipo);
    const QVariantMap f = filaPorNumero(cat.conexion(), tipo, numero);
    AutEdi a;
    // No row with that number gives a default AutEdi, so only a found element gets its numero set.
    if (f.isEmpty())
        return a;
    a.numero = numero;
    a.nombre = texto(f, d.columnaNombre);
    a.titulos = entero(f, "NUMEROTOTTIT");
    a.paisCas = texto(f, "PAISCAS");
    // The displayed country comes from the current interface language's column; paisCas keeps the
    // Castilian key that the counts use.
    a.pais = f.value(columnaIdioma(QStringLiteral("PAIS"), idiomaActual())).toString().trimmed();
    a.fechaAlta = fechaGuardada(f.value(QStringLiteral("F_ALTA")));
    a.apCorreos = texto(f, "APCORREOS");
    a.email = texto(f, k.email);
    a.web = texto(f, k.web);
    // Bibliography count and years exist only for authors, and city, address, phone and postcode
    // only for editorials.
    if (tipo == TipoElemento::Autores) {
        a.bibliografia = entero(f, "NUMEROTOTBIO");
        a.anoNacimiento = entero(f, "ANONAC");
        a.anoFallecimiento = entero(f, "ANOFAL");
    } else {
        a.ciudad = texto(f, "CIUDAD");
        a.direccion = texto(f, "DIRECCION");
        a.telefono = texto(f, "TELEFONO");
        a.codPostal = texto(f, "CODPOSTAL");
    }
    return a;
}

// Column = value pairs of one UPDATE of the element's row, in order.
struct Asignaciones
{
    QStringList sets;
    QVariantList valores;
    void poner(const QString &col, const QVariant &v)
    {
        sets << col + QStringLiteral(" = ?");
        valores << v;
    }
};

// What the modify window used to copy as it opened: every value worth keeping
// goes to its ANT twin before the new ones are written.
void valoresAnteriores(Asignaciones &a, const QVariantMap &f, TipoElemento tipo)
{
    const DescriptorElemento &d = descriptor(tipo);
    // The old name is always copied to its ANT column; the other values are copied only when they
    // hold something, so an empty or zero value leaves the previous ANT value in place.
    a.poner(L(d.columnaNombre) + QStringLiteral("ANT"), f.value(L(d.columnaNombre)));
    const auto siPositivo = [&](const QString &col) {
        if (f.value(col).toInt() > 0)
            a.poner(col + QStringLiteral("ANT"), f.value(col));
    };
    const auto siTexto = [&](const QString &col) {
        if (!f.value(col).toString().trimmed().isEmpty())
            a.poner(col + QStringLiteral("ANT"), f.value(col));
    };
    siPositivo(QStringLiteral("NUMEROTOTTIT"));
    for (const char *s : kSufijos)
        siTexto(QStringLiteral("PAIS") + L(s));
    for (const char *c : {"APCORREOS", "NOTAS"})
        siTexto(L(c));
    if (tipo == TipoElemento::Autores) {
        for (const char *c : {"NUMEROTOTBIO", "ANONAC", "ANOFAL"})
            siPositivo(L(c));
        for (const char *c : {"EMAILAUTOR", "WEBAUTOR"})
            siTexto(L(c));
    } else {
        for (const char *c : {"DIRECCION", "TELEFONO", "CIUDAD", "CODPOSTAL", "EMAILEDITOR", "WEBEDITOR"})
            siTexto(L(c));
    }
    // The entry date is copied only when it reads as a valid stored date.
    if (fechaGuardada(f.value(QStringLiteral("F_ALTA"))).isValid())
        a.poner(QStringLiteral("F_ALTAANT"), f.value(QStringLiteral("F_ALTA")));
}

// A counter lowered by one when above 0, or raised by one, on the country
// known by its Castilian name.
void contarEnPais(Connection &c, const char *contador, const QString &paisCas, int n)
{
    const QString col = L(contador);
    // AND %1 > 0 keeps the counter from going negative. A country name with no row matches
    // nothing, so neither branch changes anything then.
    if (n < 0)
        ejecutarSql(c, QStringLiteral("UPDATE PAISES SET %1 = %1 - 1 WHERE NOMPAISCAS = ? AND %1 > 0").arg(col), {paisCas});
    else
        ejecutarSql(c, QStringLiteral("UPDATE PAISES SET %1 = %1 + 1 WHERE NOMPAISCAS = ?").arg(col), {paisCas});
}

// The seven names of a country; empty when there is no such country.
QStringList nombresPais(Connection &c, const QString &paisCas)
{
    // Read in kSufijos order, so modificarAutEdi can write name i back into PAIS plus the same
    // suffix.
    QStringList cols;
    for (const char *s : kSufijos)
        cols << QStringLiteral("NOMPAIS") + L(s);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM PAISES WHERE NOMPAISCAS = ?").arg(cols.join(QLatin1Char(','))),
                              {paisCas});
    // The engine ignores trailing blanks: the key must match exactly.
    while (q.next()) {
        if (q.value(0).toString() != paisCas)
            continue;
        QStringList r;
        for (int i = 0; i < cols.size(); ++i)
            r << q.value(i).toString();
        return r;
    }
    // An empty list here makes modificarAutEdi refuse the change with NoExistePais.
    return {};
}

int anchoDe(Connection &c, const QString &tabla, const QString &col)
{
    const ColumnInfo *ci = c.column(tabla, col);
    // Falls back to 40 when the connection does not know the column or reports no width.
    return ci && ci->width > 0 ? ci->width : 40;
}

// The summary row's names of the kind that hold the old name (as wide as they
// could keep it) take the new one.
void renombrarEnResumen(Connection &c, const Clase &k, const QString &anterior, const QString &nuevo)
{
    const QString tabla = L(descriptor(k.tipo).resumen);
    QStringList sets;
    QVariantList valores;
    // Each column has its own width. Its CASE compares the stored value with the old name cut to
    // that width and, when equal, sets the new name cut and trimmed; otherwise it keeps the value.
    // Two values are bound per column, in that order.
    for (const char *colC : k.resumenNombres) {
        const QString col = L(colC);
        const int w = anchoDe(c, tabla, col);
        sets << QStringLiteral("%1 = CASE WHEN %1 = ? THEN ? ELSE %1 END").arg(col);
        valores << cortarAncho(anterior, w) << cortarAncho(nuevo, w).trimmed();
    }
    ejecutarSql(c, QStringLiteral("UPDATE %1 SET %2").arg(tabla, sets.join(QStringLiteral(", "))), valores);
}

void recalcular(Catalogue &cat, TipoElemento tipo)
{
    if (tipo == TipoElemento::Autores)
        RecalcularDatosAutores(cat);
    else
        RecalcularDatosEditoriales(cat);
}

// DMTomeo, DM_TitAnd_PUIP and DMMain are dereferenced directly, so they must exist when a
// modification or deletion commits its work.
void releerListas(Catalogue &cat, TipoElemento tipo)
{
    TDMTomeo &dm = *cat.DMTomeo;
    if (tipo == TipoElemento::Autores)
        altas::releer({dm.T_AUTORES, dm.Q_AUTORES, dm.Q_AUTORESPRINT, dm.T_AUTBIBLIOGRAFIA, dm.T_AUTNUMBORRADOS});
    else
        altas::releer({dm.T_EDITORIALES, dm.Q_EDITORIALES, dm.Q_EDITORIALESPRINT, dm.T_EDINUMBORRADOS});
    altas::releer({cat.DM_TitAnd_PUIP->T_PAISES, cat.DM_TitAnd_PUIP->Q_PAISES, cat.DM_TitAnd_PUIP->T_LIBGEN,
                   cat.DMMain->T_AUXGEN});
}

} // namespace

AutEdi leerAutEdi(Catalogue &cat, TipoElemento tipo, int numero)
{
    // Called only so that a kind other than authors and editorials throws.
    clase(tipo);
    return leer(cat, tipo, numero);
}

// Copies only the editable fields. Counts such as titulos and bibliografia, and the displayed
// country name, are not carried into the changes.
CambiosAutEdi cambiosAutEdi(const AutEdi &a)
{
    CambiosAutEdi c;
    c.nombre = a.nombre;
    c.paisCas = a.paisCas;
    c.fechaAlta = a.fechaAlta;
    c.apCorreos = a.apCorreos;
    c.email = a.email;
    c.web = a.web;
    c.anoNacimiento = a.anoNacimiento;
    c.anoFallecimiento = a.anoFallecimiento;
    c.ciudad = a.ciudad;
    c.direccion = a.direccion;
    c.telefono = a.telefono;
    c.codPostal = a.codPostal;
    return c;
}

// Counts titles in which any of the kind's title columns equals the name exactly as given, without
// trimming. There is one bound value per column, and a title naming it in two columns counts once.
int titulosQueNombran(Catalogue &cat, TipoElemento tipo, const QString &nombre)
{
    clase(tipo);
    Connection &c = cat.conexion();
    ReadScope rs(c);
    const QStringList cols = columnasEnTitulo(tipo);
    QStringList conds;
    QVariantList valores;
    for (const QString &col : cols) {
        conds << col + QStringLiteral(" = ?");
        valores << nombre;
    }
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT COUNT(*) FROM TITULOS WHERE %1").arg(conds.join(QStringLiteral(" OR "))),
                              valores);
    return q.next() ? q.value(0).toInt() : 0;
}

ResultadoModifAutEdi modificarAutEdi(Catalogue &cat, TipoElemento tipo, int numero, const CambiosAutEdi &cambios)
{
    const Clase &k = clase(tipo);
    const DescriptorElemento &d = descriptor(tipo);
    Connection &c = cat.conexion();
    ResultadoModifAutEdi r;
    // Normalised before the transaction. An empty result is reported inside it, and only after the
    // repeated check.
    r.nombre = altas::nombreGuardable(cambios.nombre, ancho(cat, tipo));
    bool escrito = false;
    enOperacion(c, [&] {
        const QVariantMap fila = filaPorNumero(c, tipo, numero);
        if (fila.isEmpty())
            throw OperacionRechazada(Motivo::ElementoYaNoEsta);
        r.anterior = fila.value(L(d.columnaNombre)).toString();
        const bool renombrar = r.nombre != r.anterior; // exact: a change of letter case is a rename
        // Only a real rename is checked against the other elements of the table, so an element
        // keeping its own name is never a repeat.
        if (renombrar && altas::existe(c, L(d.tabla), {L(d.columnaNombre)}, r.nombre)) {
            r.estado = EstadoAlta::Repetido;
            return;
        }
        if (r.nombre.isEmpty()) {
            r.estado = EstadoAlta::Vacio;
            return;
        }
        const QDate fecha = altas::comprobarFecha(cambios.fechaAlta);
        const QDate fechaAntes = fechaGuardada(fila.value(QStringLiteral("F_ALTA")));
        const QString paisAntes = fila.value(QStringLiteral("PAISCAS")).toString().trimmed();
        const QString pais = cambios.paisCas.trimmed();
        // Seven blanks are what a cleared country writes. They are replaced by PAISES' names only
        // when the country changes to a non-empty one, and an unknown country aborts the whole
        // operation.
        QStringList paises(7, QString());
        if (pais != paisAntes && !pais.isEmpty()) {
            paises = nombresPais(c, pais);
            if (paises.isEmpty())
                throw OperacionRechazada(Motivo::NoExistePais, {pais});
        }

        // The ANT copies come first in the SET list and take the row read at the start, so they
        // hold the values from before this change even when the same UPDATE overwrites the
        // originals.
        Asignaciones a;
        valoresAnteriores(a, fila, tipo);
        a.poner(L(d.columnaNombre), r.nombre);
        a.poner(QStringLiteral("APCORREOS"), cambios.apCorreos.trimmed());
        a.poner(L(k.email), cambios.email.trimmed());
        a.poner(L(k.web), cambios.web.trimmed());
        if (tipo == TipoElemento::Autores) {
            a.poner(QStringLiteral("ANONAC"), cambios.anoNacimiento);
            a.poner(QStringLiteral("ANOFAL"), cambios.anoFallecimiento);
        } else {
            // The city is normalised, cut to its column's width and trimmed, unlike the other
            // editorial fields, which are only trimmed.
            a.poner(QStringLiteral("CIUDAD"),
                    cortarAncho(NormalizarNombre(cambios.ciudad), anchoDe(c, L(d.tabla), QStringLiteral("CIUDAD"))).trimmed());
            a.poner(QStringLiteral("DIRECCION"), cambios.direccion.trimmed());
            a.poner(QStringLiteral("TELEFONO"), cambios.telefono.trimmed());
            a.poner(QStringLiteral("CODPOSTAL"), cambios.codPostal.trimmed());
        }
        // F_ALTA is written only when the checked date differs from the stored one.
        if (fecha != fechaAntes)
            a.poner(QStringLiteral("F_ALTA"), valorFecha(fecha));

        // The country's counts follow the element from the old country to the new one.
        if (pais != paisAntes) {
            if (!paisAntes.isEmpty())
                contarEnPais(c, k.contadorPais, paisAntes, -1);
            if (!pais.isEmpty())
                contarEnPais(c, k.contadorPais, pais, +1);
            for (int i = 0; i < 7; ++i)
                a.poner(QStringLiteral("PAIS") + L(kSufijos[i]), paises.value(i));
            anunciarCambio(c, TipoElemento::Paises);
        }

        // The last action, kept in AUXGEN and copied into the row.
        const QString hoyTexto = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        const QString labelCas = QStringLiteral("Ultima acción: Modificación de datos");
        const QString labelIng = QStringLiteral("Last action: Modification of data");
        const QString textoCas = L(k.textoCas) + hoyTexto;
        const QString textoIng = L(k.textoIng) + hoyTexto;
        ejecutarSql(c, QStringLiteral("UPDATE AUXGEN SET C_LABELUCONTCAS = ?, C_LABELUCONTING = ?, C_UCONTCAS = ?, C_UCONTING = ?"),
                    {labelCas, labelIng, textoCas, textoIng});
        a.poner(QStringLiteral("LABELLASTCONTCAS"), labelCas);
        a.poner(QStringLiteral("LABELLASTCONTING"), labelIng);
        a.poner(QStringLiteral("LASTCONTCAS"), textoCas);
        a.poner(QStringLiteral("LASTCONTING"), textoIng);
        a.poner(QStringLiteral("F_UCONT"), hoy());
        // The number is appended last, after every poner, so it binds the WHERE placeholder.
        a.valores << numero;
        ejecutarSql(c, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(L(d.tabla), a.sets.join(QStringLiteral(", ")), L(d.columnaNumero)),
                    a.valores);
        anunciarCambio(c, tipo, numero);

        // The titles carry the name: every column of every row that holds the old one.
        if (renombrar) {
            renombrarEnResumen(c, k, r.anterior, r.nombre);
            for (const QString &col : columnasEnTitulo(tipo)) {
                QSqlQuery q = ejecutarSql(c, QStringLiteral("UPDATE TITULOS SET %1 = ? WHERE %1 = ?").arg(col), {r.nombre, r.anterior});
                r.titulos += q.numRowsAffected();
            }
            if (r.titulos > 0)
                anunciarCambio(c, TipoElemento::Libros);
        }

        // Country statistics are recomputed only when the country changed; the kind's own
        // statistics are recomputed every time.
        if (pais != paisAntes)
            RecalcularDatosPaises(cat);
        recalcular(cat, tipo);
        // The titles table is not reread: no window shows its rows, the entry
        // operations only add rows through it, and rereading its keys costs a
        // second on a large catalogue.
        releerListas(cat, tipo);
        // This is the only path that sets escrito; the Repetido and Vacio returns leave the flag
        // unset.
        r.estado = EstadoAlta::Grabado;
        escrito = true;
    });
    if (escrito)
        setCatalogoCambiado(true);
    return r;
}

ResultadoBorradoAutEdi borrarAutEdi(Catalogue &cat, TipoElemento tipo, int numero)
{
    const Clase &k = clase(tipo);
    const DescriptorElemento &d = descriptor(tipo);
    const DescriptorHistorial &h = descriptorHistorial(k.historial);
    const KindInfo &ki = kindInfo(tipo);
    Connection &c = cat.conexion();
    ResultadoBorradoAutEdi r;
    enOperacion(c, [&] {
        const QVariantMap fila = filaPorNumero(c, tipo, numero);
        if (fila.isEmpty())
            throw OperacionRechazada(Motivo::ElementoYaNoEsta);
        r.nombre = fila.value(L(d.columnaNombre)).toString();
        // The titles themselves decide, whatever the stored counter says.
        r.titulos = titulosQueNombran(cat, tipo, r.nombre);
        // The refusal is reported by borrado staying false with the count in r.titulos; nothing
        // has been written at this point.
        if (r.titulos > 0)
            return;
        // One timestamp is shared by every history row of this deletion.
        const QVariant hoyDT = hoy();

        // An author's bibliography goes to its own history first.
        if (tipo == TipoElemento::Autores) {
            const DescriptorHistorial &hb = descriptorHistorial(Historial::Bibliografia);
            // Each bibliography entry is stored as the title followed by the author's name in
            // parentheses, cut to the history column's width.
            const int w = anchoDe(c, L(hb.tabla), L(hb.columnaNombre));
            QStringList titulos;
            {
                // The reading query lives in its own block, so it is finished before the inserts
                // run on the same connection.
                QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMTIT FROM AUTBIBLIOGRAFIA WHERE NUMAUTOR = ?"), {numero});
                while (q.next())
                    titulos << q.value(0).toString().trimmed();
            }
            for (const QString &t : std::as_const(titulos))
                ejecutarSql(c, QStringLiteral("INSERT INTO %1 (%2, F_ELIMINACION) VALUES (?, ?)").arg(L(hb.tabla), L(hb.columnaNombre)),
                            {cortarAncho(t + QStringLiteral(" (") + r.nombre.trimmed() + QStringLiteral(")"), w), hoyDT});
            // The delete and the counter change happen only when there was a bibliography; the
            // counter rises by the number of entries moved, so 4 entries add 4.
            if (!titulos.isEmpty()) {
                ejecutarSql(c, QStringLiteral("DELETE FROM AUTBIBLIOGRAFIA WHERE NUMAUTOR = ?"), {numero});
                ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET %1 = COALESCE(%1, 0) + ?").arg(L(hb.contador)),
                            {int(titulos.size())});
            }
            r.bibliografia = int(titulos.size());
        }

        // The element's history row keeps its name, its stored entry date and today.
        ejecutarSql(c, QStringLiteral("INSERT INTO %1 (%2, F_ALTA, F_ELIMINACION) VALUES (?, ?, ?)").arg(L(h.tabla), L(h.columnaNombre)),
                    {r.nombre, valorFecha(fechaGuardada(fila.value(QStringLiteral("F_ALTA")))), hoyDT});
        ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET %1 = COALESCE(%1, 0) + 1").arg(L(h.contador)));
        ejecutarSql(c, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(L(d.tabla), L(d.columnaNumero)), {numero});
        // Records the freed number at most once: the INSERT selects from RDB$DATABASE, Firebird's
        // one-row system table, and yields a row only when the number is not there yet.
        ejecutarSql(c, QStringLiteral("INSERT INTO %1 (%2) SELECT CAST(? AS INTEGER) FROM RDB$DATABASE WHERE NOT EXISTS "
                                      "(SELECT 1 FROM %1 WHERE %2 = ?)")
                           .arg(ki.freedTable, ki.freedColumn),
                    {numero, numero});
        anunciarCambio(c, tipo, numero);

        const QString pais = fila.value(QStringLiteral("PAISCAS")).toString().trimmed();
        // The country's count is lowered only when the element had a country.
        if (!pais.isEmpty()) {
            contarEnPais(c, k.contadorPais, pais, -1);
            anunciarCambio(c, TipoElemento::Paises);
        }
        recalcular(cat, tipo);
        // Country statistics and the library percentages are recomputed even when the element had
        // no country.
        RecalcularDatosPaises(cat);
        RecalcularPorcentajesLibreria(cat);
        releerListas(cat, tipo);
        // History views are reread only when the deletion data module exists; authors also reread
        // the bibliography history.
        if (cat.DMBorrados) {
            altas::releer({cat.DMBorrados->tabla(L(h.tabla))});
            if (tipo == TipoElemento::Autores)
                altas::releer({cat.DMBorrados->tabla(L(descriptorHistorial(Historial::Bibliografia).tabla))});
        }
        r.borrado = true;
    });
    if (r.borrado)
        setCatalogoCambiado(true);
    return r;
}

} // namespace tomeo
