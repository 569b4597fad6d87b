/*
 * Turns the state of an advanced search into parameterised SQL, for books and for the six element
 * kinds in kAmbitos, and supports the screens around it. construirBusqueda sends books to
 * busquedaLibros and every other kind to busquedaElemento. Both append SQL lines and bound
 * parameters, tidy the EstadoBusqueda in place (trimmed text, ordered ranges), and on any
 * rejection return no SQL at all. The rest reads the form's starting values and base counts from
 * summary rows, keeps each scope's earlier search texts with a counter in LIBGEN, writes the
 * result window's texts, and carries element renames into a saved book search. Every write runs
 * inside enOperacion, then announces the change, refreshes the shown datasets and marks the
 * catalogue as changed.
 */
#include "search/BusquedaAvanzada.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "catalogue_db/Numeros.h"
#include "languages/Idioma.h"
#include "statistics/Estadisticas.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <cmath>
#include <stdexcept>

namespace tomeo {

namespace {

// Splices table and column names from the constant tables into SQL text. Values typed by the user
// never go this way; they are always bound as parameters.
QString L(const char *s) { return QLatin1String(s); }

// What differs between the scopes of a search.
struct Ambito
{
    // The key that ambito() looks for in the table.
    TipoElemento tipo;
    // Used by the Palabras criterion as the column matched with LIKE.
    const char *columnaSql;     // the name column as the words line writes it
    const char *tablaTextos;    // earlier texts
    // The column in LIBGEN that counts the rows of tablaTextos. Saving, deleting and clearing
    // texts keep it in step.
    const char *contadorTextos; // their count, in LIBGEN
    // Read by valoresIniciales to give the form its default date range.
    const char *fechaAntigua, *fechaReciente; // in the kind's summary row
    // Null for books: the books' summary row gives prices instead, and valoresIniciales never
    // reads these two for books.
    const char *menosTitulos, *masTitulos;    // elements only
    // True only for authors and editorials. It makes criteriosElemento offer the country criterion
    // as the third choice.
    bool conPais;
};

// One row per scope. ambito() returns the first row that matches, so each TipoElemento should
// appear only once.
constexpr Ambito kAmbitos[] = {
    {TipoElemento::Libros, "NomTit", "TITBUSAVATEXTOANT", "N_NUMTITBUSAVATEXTOANT", "F_ALTATITMASANTIGUO",
     "F_ALTATITMASRECIENTE", nullptr, nullptr, false},
    {TipoElemento::Temas, "NomTema", "TEMBUSAVATEXTOANT", "N_NUMTEMBUSAVATEXTOANT", "F_ALTATEMAMASANTIGUO",
     "F_ALTATEMAMASRECIENTE", "N_TEMASWITHLESSTIT", "N_TEMASWITHMORETIT", false},
    {TipoElemento::Colecciones, "NomCol", "COLBUSAVATEXTOANT", "N_NUMCOLBUSAVATEXTOANT", "F_ALTACOLMASANTIGUO",
     "F_ALTACOLMASRECIENTE", "N_COLWITHLESSTIT", "N_COLWITHMORETIT", false},
    {TipoElemento::Clasificaciones, "NomCla", "CLABUSAVATEXTOANT", "N_NUMCLABUSAVATEXTOANT", "F_ALTACLAMASANTIGUO",
     "F_ALTACLAMASRECIENTE", "N_CLAWITHLESSTIT", "N_CLAWITHMORETIT", false},
    {TipoElemento::Grupos, "NomGru", "GRUBUSAVATEXTOANT", "N_NUMGRUBUSAVATEXTOANT", "F_ALTAGRUMASANTIGUO",
     "F_ALTAGRUMASRECIENTE", "N_GRUWITHLESSTIT", "N_GRUWITHMORETIT", false},
    {TipoElemento::Autores, "NomAutor", "AUTBUSAVATEXTOANT", "N_NUMAUTBUSAVATEXTOANT", "F_ALTAAUTMASANTIGUO",
     "F_ALTAAUTMASRECIENTE", "N_AUTORWITHLESSTIT", "N_AUTORWITHMORETIT", true},
    {TipoElemento::Editoriales, "NomEditor", "EDIBUSAVATEXTOANT", "N_NUMEDIBUSAVATEXTOANT", "F_ALTAEDIMASANTIGUO",
     "F_ALTAEDIMASRECIENTE", "N_EDITORWITHLESSTIT", "N_EDITORWITHMORETIT", true},
};

// Linear lookup. Any kind not in kAmbitos throws std::invalid_argument, so every public function
// below that calls it throws for such a kind.
const Ambito &ambito(TipoElemento t)
{
    for (const Ambito &a : kAmbitos)
        if (a.tipo == t)
            return a;
    throw std::invalid_argument("advanced searches are for books and the six element kinds");
}

// Dates are bound as a QDateTime at 00:00 of that day.
QVariant fechaParam(const QDate &d) { return QDateTime(d, QTime(0, 0)); }

// Fixed point with four decimals, as prices are kept.
double cuatroDecimales(double v) { return std::round(v * 10000.0) / 10000.0; }

// The date range of a search: both dates no later than today, the earlier not
// after the later. The first check that fails stops the search.
bool comprobarFechas(const EstadoBusqueda &e, const QDate &hoy, ConsultaBusqueda &r)
{
    // Invalid dates are checked first, and both flags are set so each bad field can be marked. For
    // example, an invalid fecha1 with a valid fecha2 gives FechaNoValida with only fecha1Mal set.
    if (!e.fecha1.isValid() || !e.fecha2.isValid()) {
        r.rechazo = Rechazo::FechaNoValida;
        r.fecha1Mal = !e.fecha1.isValid();
        r.fecha2Mal = !e.fecha2.isValid();
        return false;
    }
    // Each date is marked on its own when later than today. A future date is reported before any
    // inversion, so fecha1 in the future and after fecha2 gives FechaFutura.
    r.fecha1Mal = e.fecha1 > hoy;
    r.fecha2Mal = e.fecha2 > hoy;
    if (r.fecha1Mal || r.fecha2Mal) {
        r.rechazo = Rechazo::FechaFutura;
        return false;
    }
    // For an inverted range only the second date is marked as wrong.
    if (e.fecha1 > e.fecha2) {
        r.rechazo = Rechazo::FechasInvertidas;
        r.fecha2Mal = true;
        return false;
    }
    return true;
}

void lineasFechas(ConsultaBusqueda &r, const EstadoBusqueda &e, bool primera)
{
    // Inclusive range written as "greater or equal" and "less or equal" in two comparisons each.
    // The A and B names carry the same date, so each placeholder appears only once. primera picks
    // whether this opens the Where clause or extends it.
    r.lineas << (primera ? QStringLiteral("Where (F_Alta > :dFecha1A or F_Alta = :dFecha1B)")
                         : QStringLiteral("  and (F_Alta > :dFecha1A or F_Alta = :dFecha1B)"))
             << QStringLiteral("  and (F_Alta < :dFecha2A or F_Alta = :dFecha2B)");
    r.params.insert(QStringLiteral("dFecha1A"), fechaParam(e.fecha1));
    r.params.insert(QStringLiteral("dFecha1B"), fechaParam(e.fecha1));
    r.params.insert(QStringLiteral("dFecha2A"), fechaParam(e.fecha2));
    r.params.insert(QStringLiteral("dFecha2B"), fechaParam(e.fecha2));
}

// The three lines that find a name in any of the fifteen author slots, with one
// parameter for all of them or one per slot.
QStringList lineasAutor(const QString &primera, bool quince)
{
    // With quince each slot gets its own placeholder :cAut1 … :cAut15; otherwise all slots share
    // :cAut. For example, i=3 without quince gives "(NOMAUTOR3 = :cAut)".
    auto slot = [quince](int i) {
        return QStringLiteral("(NOMAUTOR%1 = :cAut%2)").arg(i).arg(quince ? QString::number(i) : QString());
    };
    QStringList l;
    // Three lines of five slots each. The first line starts with `primera` and an opening
    // parenthesis, the next two start with "or", and the third closes the parenthesis. The fifteen
    // comparisons therefore form one OR group inside whatever clause comes before them.
    for (int grupo = 0; grupo < 3; ++grupo) {
        QStringList partes;
        for (int i = grupo * 5 + 1; i <= grupo * 5 + 5; ++i)
            partes << slot(i);
        QString linea = partes.join(QStringLiteral(" or "));
        if (grupo == 0)
            linea = primera + QStringLiteral(" (") + linea;
        else
            linea = QStringLiteral("or ") + linea;
        if (grupo == 2)
            linea += QLatin1Char(')');
        l << linea;
    }
    return l;
}

// Keeps only rows whose IsTitSec is 'No'. It is appended by exactly the book criteria whose
// results textosResultado labels as volumes.
const QString kTitSec = QStringLiteral("  and (IsTitSec = 'No')");

// Each case either sets r.rechazo and breaks, or appends its lines and parameters. Fields of e may
// be trimmed or rewritten so the result texts show what was searched. Any rejection wipes the
// partial SQL at the end.
ConsultaBusqueda busquedaLibros(EstadoBusqueda &e, const QDate &hoy)
{
    ConsultaBusqueda r;
    QStringList &l = r.lineas;
    auto &p = r.params;
    l << QStringLiteral("Select * From TITULOS");
    // e.criterio is cast straight to CriterioLibros. A value outside the enum falls into the
    // default case and is rejected.
    switch (static_cast<CriterioLibros>(e.criterio)) {
    case CriterioLibros::Palabras:
        // As typed: spaces around the words count.
        if (e.texto.isEmpty()) {
            r.rechazo = Rechazo::SinTexto;
            break;
        }
        if (e.incluir1 == 1 && !comprobarFechas(e, hoy, r))
            break;
        // The ESCAPE character is the backslash that patronPalabras puts before %, _ and
        // backslash, so those characters typed by the user match literally.
        l << QStringLiteral("Where (NomTit  like :cConsulta ESCAPE '\\')");
        p.insert(QStringLiteral("cConsulta"), patronPalabras(e.texto));
        if (e.incluir1 == 1)
            lineasFechas(r, e, false);
        break;
    case CriterioLibros::Fecha:
        // With incluir1 set the search is between two dates. Otherwise incluir2 picks one of four
        // specific criteria, checked to be in 0..3 before the cast.
        if (e.incluir1 == 1) {
            if (!comprobarFechas(e, hoy, r))
                break;
            l << QStringLiteral("Where (F_Alta > :dFecha1 or F_Alta = :dFecha1)")
              << QStringLiteral("  and (F_Alta < :dFecha2 or F_Alta = :dFecha2)");
            p.insert(QStringLiteral("dFecha1"), fechaParam(e.fecha1));
            p.insert(QStringLiteral("dFecha2"), fechaParam(e.fecha2));
        } else {
            if (e.incluir2 < 0 || e.incluir2 > 3) {
                r.rechazo = Rechazo::SinCriterioFecha;
                break;
            }
            const auto c = static_cast<CriterioFecha>(e.incluir2);
            // Day is used by every specific criterion but Mes. Month is used by DiaYMes and Mes.
            // Year is used only by DiaYAno. Dia alone therefore gives a single "Where (Dia = …)"
            // line.
            const bool conDia = c != CriterioFecha::Mes;
            const bool conMes = c == CriterioFecha::DiaYMes || c == CriterioFecha::Mes;
            const bool conAno = c == CriterioFecha::DiaYAno;
            // The day is only checked to be in 1..31, not against any month, so day 31 with month
            // 2 is accepted and simply finds nothing.
            if (conDia && (e.dia < 1 || e.dia > 31)) {
                r.rechazo = Rechazo::SinDia;
                break;
            }
            if (conMes && (e.mes < 1 || e.mes > 12)) {
                r.rechazo = Rechazo::SinMes;
                break;
            }
            if (conAno && !e.ano) {
                r.rechazo = Rechazo::SinAno;
                break;
            }
            if (conAno && *e.ano > hoy.year()) {
                r.rechazo = Rechazo::AnoFuturo;
                break;
            }
            // The lines are emitted in the order day, year, month. When there is a day it opens
            // the Where clause; month alone opens it itself.
            if (conDia) {
                l << QStringLiteral("Where (Dia = :nDiaBusAva)");
                p.insert(QStringLiteral("nDiaBusAva"), e.dia);
            }
            if (conAno) {
                l << QStringLiteral("  and (Ano = :nAnoBusAva)");
                p.insert(QStringLiteral("nAnoBusAva"), *e.ano);
            }
            if (conMes) {
                l << (conDia ? QStringLiteral("  and (Mes = :nMesBusAva)") : QStringLiteral("Where (Mes = :nMesBusAva)"));
                p.insert(QStringLiteral("nMesBusAva"), e.mes);
            }
        }
        l << kTitSec;
        break;
    // Both prices are required. They are rounded to four decimals and swapped so a ≤ b. For
    // example, 10.5 and 3.25 become a=3.25, b=10.5, and 12.34565 rounds to 12.3457. Both values
    // are written back into e so the result texts show the ordered range.
    case CriterioLibros::Precio: {
        if (!e.precio1 || !e.precio2) {
            r.rechazo = Rechazo::SinPrecio;
            break;
        }
        double a = cuatroDecimales(*e.precio1), b = cuatroDecimales(*e.precio2);
        if (a > b)
            std::swap(a, b);
        e.precio1 = a;
        e.precio2 = b;
        l << QStringLiteral("Where (Precio = :nPrecio1A or Precio > :nPrecio1B)")
          << QStringLiteral("  and (Precio = :nPrecio2A or Precio < :nPrecio2B)") << kTitSec;
        p.insert(QStringLiteral("nPrecio1A"), a);
        p.insert(QStringLiteral("nPrecio1B"), a);
        p.insert(QStringLiteral("nPrecio2A"), b);
        p.insert(QStringLiteral("nPrecio2B"), b);
        break;
    }
    // One :cPalabra parameter is compared with every NomCalif column, one per suffix in kSufijos.
    // Each suffix keeps its first character and lowers the rest, so a suffix "ABC" gives column
    // NomCalifAbc.
    case CriterioLibros::Calificacion: {
        e.texto = e.texto.trimmed();
        if (e.texto.isEmpty()) {
            r.rechazo = Rechazo::SinTexto;
            break;
        }
        QStringList partes;
        for (const char *s : kSufijos)
            partes << QStringLiteral("(NomCalif%1 = :cPalabra)").arg(QString::fromLatin1(s).left(1) + QString::fromLatin1(s).mid(1).toLower());
        l << QStringLiteral("Where (") + partes.join(QStringLiteral(" or ")) + QLatin1Char(')');
        p.insert(QStringLiteral("cPalabra"), e.texto);
        e.autor = e.autor.trimmed();
        e.tema = e.tema.trimmed();
        e.clasificacion = e.clasificacion.trimmed();
        // Author, subject and classification narrow the search only when their flag is 1 and the
        // trimmed name is not empty. A flagged but blank field is ignored rather than rejected.
        if (e.incluir1 == 1 && !e.autor.isEmpty()) {
            l << lineasAutor(QStringLiteral("And"), false);
            p.insert(QStringLiteral("cAut"), e.autor);
        }
        if (e.incluir2 == 1 && !e.tema.isEmpty()) {
            l << QStringLiteral("AND (Tema = :cTem)");
            p.insert(QStringLiteral("cTem"), e.tema);
        }
        if (e.incluir3 == 1 && !e.clasificacion.isEmpty()) {
            l << QStringLiteral("AND (Clasificacion = :cClasif)");
            p.insert(QStringLiteral("cClasif"), e.clasificacion);
        }
        // This criterion filters on IsConte instead of adding kTitSec.
        l << QStringLiteral("AND (IsConte = 'No')");
        break;
    }
    // At least one of author or editorial must be flagged and filled. When the author is absent,
    // the editorial line opens the Where clause itself.
    case CriterioLibros::AutorEditorial: {
        e.autor = e.autor.trimmed();
        e.editorial = e.editorial.trimmed();
        const bool conAutor = e.incluir1 == 1 && !e.autor.isEmpty();
        const bool conEditorial = e.incluir2 == 1 && !e.editorial.isEmpty();
        if (!conAutor && !conEditorial) {
            r.rechazo = Rechazo::SinNombre;
            break;
        }
        if (conAutor) {
            l << lineasAutor(QStringLiteral("Where"), false);
            p.insert(QStringLiteral("cAut"), e.autor);
        }
        if (conEditorial) {
            l << (conAutor ? QStringLiteral("And (EDITORIAL = :cEdi)") : QStringLiteral("Where (EDITORIAL = :cEdi)"));
            p.insert(QStringLiteral("cEdi"), e.editorial);
        }
        l << kTitSec;
        break;
    }
    // Same pattern with three optional names: the first one present opens Where and later ones add
    // And. No kTitSec is appended here.
    case CriterioLibros::TemColCla: {
        e.tema = e.tema.trimmed();
        e.coleccion = e.coleccion.trimmed();
        e.clasificacion = e.clasificacion.trimmed();
        const bool conTema = e.incluir1 == 1 && !e.tema.isEmpty();
        const bool conCol = e.incluir2 == 1 && !e.coleccion.isEmpty();
        const bool conCla = e.incluir3 == 1 && !e.clasificacion.isEmpty();
        if (!conTema && !conCol && !conCla) {
            r.rechazo = Rechazo::SinNombre;
            break;
        }
        if (conTema) {
            l << QStringLiteral("Where (TEMA = :cTem)");
            p.insert(QStringLiteral("cTem"), e.tema);
        }
        if (conCol) {
            l << (conTema ? QStringLiteral("And (COLECCION = :cCol)") : QStringLiteral("Where (COLECCION = :cCol)"));
            p.insert(QStringLiteral("cCol"), e.coleccion);
        }
        if (conCla) {
            l << (conTema || conCol ? QStringLiteral("And (CLASIFICACION = :cCla)") : QStringLiteral("Where (CLASIFICACION = :cCla)"));
            p.insert(QStringLiteral("cCla"), e.clasificacion);
        }
        break;
    }
    // Unlike Palabras, the text is trimmed and must equal PROCEDENCIA exactly.
    case CriterioLibros::Procedencia:
        e.texto = e.texto.trimmed();
        if (e.texto.isEmpty()) {
            r.rechazo = Rechazo::SinTexto;
            break;
        }
        if (e.incluir1 == 1 && !comprobarFechas(e, hoy, r))
            break;
        l << QStringLiteral("Where (PROCEDENCIA = :cProce)");
        p.insert(QStringLiteral("cProce"), e.texto);
        if (e.incluir1 == 1)
            lineasFechas(r, e, false);
        l << kTitSec;
        break;
    // The year must be present and not later than the current year.
    case CriterioLibros::AnoEdicion: {
        if (!e.ano) {
            r.rechazo = Rechazo::SinAno;
            break;
        }
        if (*e.ano > hoy.year()) {
            r.rechazo = Rechazo::AnoFuturo;
            break;
        }
        // The year is copied into e.texto because the result texts show this criterion through
        // e.texto.
        e.texto = QString::number(*e.ano);
        e.autor = e.autor.trimmed();
        e.editorial = e.editorial.trimmed();
        l << QStringLiteral("Where (ANOEDI = :nAnoEdi)");
        p.insert(QStringLiteral("nAnoEdi"), *e.ano);
        if (e.incluir1 == 1 && !e.autor.isEmpty()) {
            // Here the fifteen author slots use separate placeholders cAut1..cAut15, each bound to
            // the same name.
            l << lineasAutor(QStringLiteral("And"), true);
            for (int i = 1; i <= 15; ++i)
                p.insert(QStringLiteral("cAut%1").arg(i), e.autor);
        }
        if (e.incluir2 == 1 && !e.editorial.isEmpty()) {
            l << QStringLiteral("And (EDITORIAL = :cEditor)");
            p.insert(QStringLiteral("cEditor"), e.editorial);
        }
        l << kTitSec;
        break;
    }
    default:
        r.rechazo = Rechazo::SinTexto;
        break;
    }
    // A rejected search never carries partial SQL or parameters.
    if (!r.valida()) {
        r.lineas.clear();
        r.params.clear();
    }
    return r;
}

// For elements, e.criterio is an index into criteriosElemento's list rather than an enum value.
// For kinds without a country, index 2 is therefore NumeroTitulos. An index outside the list is
// rejected with SinTexto before any SQL is built.
ConsultaBusqueda busquedaElemento(EstadoBusqueda &e, const QDate &hoy)
{
    ConsultaBusqueda r;
    // Throws for kinds outside kAmbitos. Books never get this far, because criteriosElemento would
    // throw for them.
    const Ambito &a = ambito(e.ambito);
    const QList<CriterioElemento> criterios = criteriosElemento(e.ambito);
    if (e.criterio < 0 || e.criterio >= criterios.size()) {
        r.rechazo = Rechazo::SinTexto;
        return r;
    }
    QStringList &l = r.lineas;
    auto &p = r.params;
    l << QStringLiteral("Select * From %1").arg(L(descriptor(e.ambito).tabla));
    switch (criterios.at(e.criterio)) {
    case CriterioElemento::Palabras:
        e.texto = e.texto.trimmed();
        if (e.texto.isEmpty()) {
            r.rechazo = Rechazo::SinTexto;
            break;
        }
        if (e.incluir1 == 1 && !comprobarFechas(e, hoy, r))
            break;
        l << QStringLiteral("Where (%1  like :cConsulta ESCAPE '\\')").arg(L(a.columnaSql));
        p.insert(QStringLiteral("cConsulta"), patronPalabras(e.texto));
        if (e.incluir1 == 1)
            lineasFechas(r, e, false);
        break;
    // Unlike the Palabras criterion, the dates here are always required, and lineasFechas opens
    // the Where clause.
    case CriterioElemento::Fecha:
        if (!comprobarFechas(e, hoy, r))
            break;
        lineasFechas(r, e, true);
        break;
    // A single :cConsulta parameter is compared with every country column built from kSufijos,
    // joined only by "or".
    case CriterioElemento::Pais: {
        e.texto = e.texto.trimmed();
        if (e.texto.isEmpty()) {
            r.rechazo = Rechazo::SinTexto;
            break;
        }
        QStringList partes;
        for (const char *s : kSufijos)
            partes << QStringLiteral("(Pais%1 = :cConsulta)").arg(QString::fromLatin1(s).left(1) + QString::fromLatin1(s).mid(1).toLower());
        l << QStringLiteral("Where ") + partes.join(QStringLiteral(" or "));
        p.insert(QStringLiteral("cConsulta"), e.texto);
        break;
    }
    // Both numbers are required, swapped so the first is not larger, and written back into e. The
    // range is inclusive at both ends.
    case CriterioElemento::NumeroTitulos: {
        if (!e.numero1 || !e.numero2) {
            r.rechazo = Rechazo::SinNumero;
            break;
        }
        int a1 = *e.numero1, b1 = *e.numero2;
        if (a1 > b1)
            std::swap(a1, b1);
        e.numero1 = a1;
        e.numero2 = b1;
        l << QStringLiteral("Where (NumeroTotTit = :nTitulos1A or NumeroTotTit > :nTitulos1B)")
          << QStringLiteral("  and (NumeroTotTit = :nTitulos2A or NumeroTotTit < :nTitulos2B)");
        p.insert(QStringLiteral("nTitulos1A"), a1);
        p.insert(QStringLiteral("nTitulos1B"), a1);
        p.insert(QStringLiteral("nTitulos2A"), b1);
        p.insert(QStringLiteral("nTitulos2B"), b1);
        break;
    }
    }
    if (!r.valida()) {
        r.lineas.clear();
        r.params.clear();
    }
    return r;
}

// The dataset of the scope's earlier texts, when its module is there.
Dataset *datasetTextos(Catalogue &cat, TipoElemento t)
{
    if (t == TipoElemento::Libros)
        return cat.DM_TitAnd_PUIP ? cat.DM_TitAnd_PUIP->T_TITBUSAVATEXTOANT : nullptr;
    if (t == TipoElemento::Autores)
        return cat.DMTomeo ? cat.DMTomeo->T_AUTBUSAVATEXTOANT : nullptr;
    if (t == TipoElemento::Editoriales)
        return cat.DMTomeo ? cat.DMTomeo->T_EDIBUSAVATEXTOANT : nullptr;
    const auto k = elementKindDe(t);
    return k && cat.DMTemColCla ? cat.DMTemColCla->of(*k).searchTexts : nullptr;
}

// Inside the operation: what the screen shows of the texts and their count is read again.
void releerTextos(Catalogue &cat, TipoElemento t)
{
    // The LIBGEN dataset is refreshed along with the texts because the counter lives there.
    // Datasets that are missing or not active are skipped.
    for (Dataset *d : {datasetTextos(cat, t), cat.DM_TitAnd_PUIP ? cat.DM_TitAnd_PUIP->T_LIBGEN : nullptr})
        if (d && d->isActive())
            d->refresh();
}

// Code points, as the engine's CHAR_LENGTH counts them.
int caracteres(const QString &s) { return static_cast<int>(s.toUcs4().size()); }

// Rows holding exactly `texto`: the engine ignores trailing blanks in an
// equality, the length does not.
const char *kExacto = "NOMTEX = ? AND CHAR_LENGTH(NOMTEX) = ?";

// Uses the same context as the QT_TRANSLATE_NOOP marks below, so the strings kept in those tables
// are found when translated here.
QString trR(const char *s) { return QCoreApplication::translate("tomeo::TF_ShowBusAva", s); }

} // namespace

// The order of the returned list fixes the meaning of e.criterio for element searches. The country
// entry exists only for authors and editorials. Books, and kinds outside kAmbitos, throw.
QList<CriterioElemento> criteriosElemento(TipoElemento t)
{
    if (ambito(t).conPais)
        return {CriterioElemento::Palabras, CriterioElemento::Fecha, CriterioElemento::Pais, CriterioElemento::NumeroTitulos};
    if (t == TipoElemento::Libros)
        throw std::invalid_argument("the books have criteria of their own");
    return {CriterioElemento::Palabras, CriterioElemento::Fecha, CriterioElemento::NumeroTitulos};
}

// Wraps the text in % so it matches anywhere, and puts a backslash before each backslash, % and _.
// For example, 50%_a becomes %50\%\_a%. An empty text gives %%, which matches every row, but the
// callers reject empty text first.
QString patronPalabras(const QString &texto)
{
    QString s;
    s.reserve(texto.size() + 8);
    s += QLatin1Char('%');
    for (const QChar ch : texto) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
            s += QLatin1Char('\\');
        s += ch;
    }
    s += QLatin1Char('%');
    return s;
}

// Books use the fixed CriterioLibros numbering; every other kind uses the list from
// criteriosElemento.
ConsultaBusqueda construirBusqueda(EstadoBusqueda &e, const QDate &hoy)
{
    return e.ambito == TipoElemento::Libros ? busquedaLibros(e, hoy) : busquedaElemento(e, hoy);
}

// Reads the form's defaults in one read scope: the date range for every scope, plus prices for
// books or title counts for elements, and the number of saved texts from LIBGEN. Missing numbers
// stay at the defaults of ValoresIniciales.
ValoresIniciales valoresIniciales(Catalogue &cat, TipoElemento t, const QDate &hoy)
{
    const Ambito &a = ambito(t);
    ValoresIniciales v;
    Connection &c = cat.conexion();
    ReadScope rs(c);
    auto fecha = [&hoy](const QVariant &x) {
        const QDate d = x.toDateTime().date();
        // Not later than a day after the empty date: unset.
        return !d.isValid() || d < fechaVacia().addDays(1) ? hoy : d;
    };
    const QString resumen = L(descriptor(t).resumen);
    if (t == TipoElemento::Libros) {
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1, %2, N_PRECIOVOLMASBARATO, N_PRECIOVOLMASCARO FROM LIBGEN")
                                         .arg(L(a.fechaAntigua), L(a.fechaReciente)));
        if (q.next()) {
            v.fechaAntigua = fecha(q.value(0));
            v.fechaReciente = fecha(q.value(1));
            v.precioMin = q.value(2).toDouble();
            v.precioMax = q.value(3).toDouble();
        }
    } else {
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1, %2, %3, %4 FROM %5")
                                         .arg(L(a.fechaAntigua), L(a.fechaReciente), L(a.menosTitulos), L(a.masTitulos), resumen));
        if (q.next()) {
            v.fechaAntigua = fecha(q.value(0));
            v.fechaReciente = fecha(q.value(1));
            v.numeroMin = q.value(2).toInt();
            v.numeroMax = q.value(3).toInt();
        }
    }
    // When the summary row is missing, both dates are still invalid here and both become today.
    if (!v.fechaAntigua.isValid())
        v.fechaAntigua = v.fechaReciente = hoy;
    QSqlQuery n = ejecutarSql(c, QStringLiteral("SELECT %1 FROM LIBGEN").arg(L(a.contadorTextos)));
    if (n.next())
        v.textosGuardados = n.value(0).toInt();
    return v;
}

// Returns the scope's earlier texts in ascending order, skipping null rows. Throws for kinds
// outside kAmbitos.
QStringList textosAnteriores(Connection &c, TipoElemento t)
{
    const Ambito &a = ambito(t);
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMTEX FROM %1 WHERE NOMTEX IS NOT NULL ORDER BY NOMTEX").arg(L(a.tablaTextos)));
    QStringList l;
    while (q.next())
        l << q.value(0).toString();
    return l;
}

// Each pair holds the grading name in the column chosen for `idioma` and the name in NOMCALCAS,
// both trimmed, in NUMCALIFICACION order.
QList<std::pair<QString, QString>> calificaciones(Connection &c, int idioma)
{
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1, NOMCALCAS FROM CALIFICACIONES ORDER BY NUMCALIFICACION")
                                     .arg(columnaIdioma(QStringLiteral("NOMCAL"), idioma)));
    QList<std::pair<QString, QString>> l;
    while (q.next())
        l.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed()});
    return l;
}

// Uses the width that the connection reports for NOMTEX. When the column is unknown or its width
// is not positive, it uses 30.
int anchoTextoAnterior(Connection &c, TipoElemento t)
{
    const ColumnInfo *ci = c.column(L(ambito(t).tablaTextos), QStringLiteral("NOMTEX"));
    return ci && ci->width > 0 ? ci->width : 30;
}

// The text is cut to the column width before anything is compared. A text that is blank once cut
// is refused with false and nothing is written. Inside the operation an exact match already
// present stops the insert, so duplicates are never stored and the call returns false. A new row
// also adds one to the LIBGEN counter, treating a null counter as 0. The catalogue is marked as
// changed only after the operation has finished with a row added.
bool guardarTextoAnterior(Catalogue &cat, TipoElemento t, const QString &texto)
{
    const Ambito &a = ambito(t);
    Connection &c = cat.conexion();
    // Compared as it would be stored: a longer text is kept cut, and found cut.
    const QString guardado = cortarAncho(texto, anchoTextoAnterior(c, t));
    if (guardado.trimmed().isEmpty())
        return false;
    bool anadido = false;
    enOperacion(c, [&] {
        // kExacto compares lengths as well, because equality ignores trailing blanks: "abc" and
        // "abc " compare equal, but their lengths of 3 and 4 keep them apart.
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(L(a.tablaTextos), L(kExacto)),
                                  {guardado, caracteres(guardado)});
        if (q.next() && q.value(0).toInt() > 0)
            return;
        ejecutarSql(c, QStringLiteral("INSERT INTO %1 (NOMTEX) VALUES (?)").arg(L(a.tablaTextos)), {guardado});
        ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET %1 = COALESCE(%1, 0) + 1").arg(L(a.contadorTextos)));
        anunciarCambio(c, TipoElemento::Libros);
        releerTextos(cat, t);
        anadido = true;
    });
    if (anadido)
        setCatalogoCambiado(true);
    return anadido;
}

// Unlike saving, the text is not cut to the column width, so only stored texts that match it
// exactly are deleted. Every exact match is removed, and the count removed is subtracted from the
// counter, which is clamped at zero. For example, a counter of 1 with 2 rows removed ends at 0.
// When nothing matches, nothing is written or announced.
void borrarTextoAnterior(Catalogue &cat, TipoElemento t, const QString &texto)
{
    const Ambito &a = ambito(t);
    Connection &c = cat.conexion();
    bool borrado = false;
    enOperacion(c, [&] {
        const QVariantList v{texto, caracteres(texto)};
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(L(a.tablaTextos), L(kExacto)), v);
        const int n = q.next() ? q.value(0).toInt() : 0;
        if (n <= 0)
            return;
        ejecutarSql(c, QStringLiteral("DELETE FROM %1 WHERE %2").arg(L(a.tablaTextos), L(kExacto)), v);
        ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET %1 = CASE WHEN COALESCE(%1, 0) > ? THEN %1 - ? ELSE 0 END")
                           .arg(L(a.contadorTextos)),
                    {n, n});
        anunciarCambio(c, TipoElemento::Libros);
        releerTextos(cat, t);
        borrado = true;
    });
    if (borrado)
        setCatalogoCambiado(true);
}

// Clears every text of the scope and sets its counter to 0. The catalogue is marked as changed
// even when the table was already empty.
void borrarTextosAnteriores(Catalogue &cat, TipoElemento t)
{
    const Ambito &a = ambito(t);
    Connection &c = cat.conexion();
    enOperacion(c, [&] {
        ejecutarSql(c, QStringLiteral("DELETE FROM %1").arg(L(a.tablaTextos)));
        ejecutarSql(c, QStringLiteral("UPDATE LIBGEN SET %1 = 0").arg(L(a.contadorTextos)));
        anunciarCambio(c, TipoElemento::Libros);
        releerTextos(cat, t);
    });
    setCatalogoCambiado(true);
}

// The count of rows a search went over, which textosResultado shows as processed. For books it is
// N_TITULOS for Palabras and TemColCla, N_TOTTIT for Calificacion, and N_VOLUMENES for the rest;
// elements use their descriptor's total counter. Returns 0 when there is no summary row.
int baseResultado(Catalogue &cat, const EstadoBusqueda &e)
{
    Connection &c = cat.conexion();
    QString columna, tabla;
    if (e.ambito == TipoElemento::Libros) {
        tabla = QStringLiteral("LIBGEN");
        switch (static_cast<CriterioLibros>(e.criterio)) {
        case CriterioLibros::Palabras:
        case CriterioLibros::TemColCla: columna = QStringLiteral("N_TITULOS"); break;
        case CriterioLibros::Calificacion: columna = QStringLiteral("N_TOTTIT"); break;
        default: columna = QStringLiteral("N_VOLUMENES"); break;
        }
    } else {
        const DescriptorElemento &d = descriptor(e.ambito);
        tabla = L(d.resumen);
        columna = L(d.contadorTotal);
    }
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM %2").arg(columna, tabla));
    return q.next() ? q.value(0).toInt() : 0;
}

namespace {

// Returns an empty string for an invalid date, so a missing date shows as blank.
QString fechaTexto(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// The month is clamped to 1..12 before lookup, so 0 shows as the first month. The first letter is
// made upper case, because some locales give month names in lower case.
QString nombreMes(int mes)
{
    QString m = localeIdioma().standaloneMonthName(qBound(1, mes, 12), QLocale::LongFormat);
    if (!m.isEmpty())
        m[0] = m[0].toUpper();
    return m;
}

// Per element kind: the result window's title and count labels, and its help pages.
struct TextosTipo
{
    TipoElemento tipo;
    const char *titulo, *procesados, *encontrados, *excluidos, *ayudaCas, *ayudaIng;
};

// Books have no row here; textosResultado builds their texts separately and falls back to the
// first row for any kind it does not find.
const TextosTipo kTextosTipo[] = {
    {TipoElemento::Temas, QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Resultado de la búsqueda avanzada de temas"),
     QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Temas procesados:"), QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Temas encontrados:"),
     QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Temas excluidos:"), "temas", "subjects"},
    {TipoElemento::Colecciones, QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Resultado de la búsqueda avanzada de colecciones"),
     QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Colecciones procesadas:"),
     QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Colecciones encontradas:"),
     QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Colecciones excluidas:"), "colecciones", "collections"},
    {TipoElemento::Clasificaciones, QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Resultado de la búsqueda avanzada de clasificaciones"),
     QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Clasificaciones procesadas:"),
     QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Clasificaciones encontradas:"),
     QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Clasificaciones excluidas:"), "clasificaciones", "classifications"},
    {TipoElemento::Grupos, QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Resultado de la búsqueda avanzada de grupos"),
     QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Grupos procesados:"), QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Grupos encontrados:"),
     QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Grupos excluidos:"), "grupos", "groups"},
    {TipoElemento::Autores, QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Resultado de la búsqueda avanzada de autores"),
     QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Autores procesados:"), QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Autores encontrados:"),
     QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Autores excluidos:"), "autores", "authors"},
    {TipoElemento::Editoriales, QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Resultado de la búsqueda avanzada de editoriales"),
     QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Editoriales procesadas:"),
     QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Editoriales encontradas:"),
     QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Editoriales excluidas:"), "editoriales", "editorials"},
};

// Indexed by e.criterio, so the order must follow CriterioLibros.
const char *const kCriteriosLibrosTexto[kCriteriosLibros] = {
    QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Palabra/s"),
    QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Fecha"),
    QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Precio"),
    QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Calificación"),
    QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Autor, Editorial"),
    QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Tema, Colección, Clasificación"),
    QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Procedencia"),
    QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Año de edición"),
};

// Indexed by the clamped incluir2, in the same order as the cast to CriterioFecha.
const char *const kCriteriosFecha[4] = {
    QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Día y año"),
    QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Día y mes"),
    QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Día"),
    QT_TRANSLATE_NOOP("tomeo::TF_ShowBusAva", "Mes"),
};

} // namespace

// Builds the labels and values of the result window. Values that are highlighted mark a date that
// was not included or a name that was not selected. Counts and percentages come from `base`,
// normally baseResultado, and `encontrados`.
TextosResultado textosResultado(const EstadoBusqueda &e, int base, int encontrados)
{
    TextosResultado t;
    t.cabecera = trR("Resultado de búsqueda avanzada");
    t.porCriterio = trR("Resultado de la búsqueda por:");
    const auto par = [&t](const QString &etiqueta, const QString &valor, bool resaltado = false) {
        t.pares.append({etiqueta, valor, resaltado});
    };
    const auto siNo = [&](bool si) { par(trR("Fecha incluida:"), si ? trR("Si") : trR("No"), !si); };
    // A name that is switched off or blank shows as a highlighted "No seleccionado" rather than an
    // empty value.
    const auto nombre = [&](const QString &etiqueta, bool incluido, const QString &valor) {
        if (incluido && !valor.trimmed().isEmpty())
            par(etiqueta, valor);
        else
            par(etiqueta, trR("No seleccionado"), true);
    };
    if (e.ambito == TipoElemento::Libros) {
        t.titulo = trR("Resultado de la búsqueda avanzada de libros");
        const auto c = static_cast<CriterioLibros>(e.criterio);
        // A criterio outside the array gives an empty label instead of reading past it. The Fecha
        // case replaces the label below.
        t.criterio = e.criterio >= 0 && e.criterio < kCriteriosLibros ? trR(kCriteriosLibrosTexto[e.criterio]) : QString();
        switch (c) {
        case CriterioLibros::Palabras:
            par(trR("Palabra buscada:"), e.texto);
            siNo(e.incluir1 == 1);
            if (e.incluir1 == 1) {
                par(trR("Fecha anterior:"), fechaTexto(e.fecha1));
                par(trR("Fecha Posterior:"), fechaTexto(e.fecha2));
            }
            break;
        case CriterioLibros::Fecha:
            if (e.incluir1 == 1) {
                t.criterio = trR("Fecha (Entre dos fechas)");
                par(trR("Fecha anterior:"), fechaTexto(e.fecha1));
                par(trR("Fecha posterior:"), fechaTexto(e.fecha2));
            } else {
                t.criterio = trR("Fecha (Criterios específicos)");
                // Clamping keeps the index inside kCriteriosFecha even for a state that
                // busquedaLibros would have rejected.
                const int ce = qBound(0, e.incluir2, 3);
                par(trR("Criterio específico:"), trR(kCriteriosFecha[ce]));
                const auto cf = static_cast<CriterioFecha>(ce);
                if (cf != CriterioFecha::Mes)
                    par(trR("Día:"), QString::number(e.dia));
                if (cf == CriterioFecha::DiaYAno)
                    par(trR("Año:"), e.ano ? QString::number(*e.ano) : QString());
                if (cf == CriterioFecha::DiaYMes || cf == CriterioFecha::Mes)
                    par(trR("Mes:"), nombreMes(e.mes));
            }
            break;
        case CriterioLibros::Precio: {
            const QLocale loc = localeIdioma();
            par(trR("Precio inferior:"), formatearPatron(e.precio1.value_or(0), QStringLiteral("0.####"), loc));
            par(trR("Precio superior:"), formatearPatron(e.precio2.value_or(0), QStringLiteral("0.####"), loc));
            break;
        }
        case CriterioLibros::Calificacion:
            par(trR("Calificación:"), e.texto);
            nombre(trR("Autor:"), e.incluir1 == 1, e.autor);
            nombre(trR("Tema:"), e.incluir2 == 1, e.tema);
            nombre(trR("Clasificación:"), e.incluir3 == 1, e.clasificacion);
            break;
        case CriterioLibros::AutorEditorial:
            nombre(trR("Autor:"), e.incluir1 == 1, e.autor);
            nombre(trR("Editorial:"), e.incluir2 == 1, e.editorial);
            break;
        case CriterioLibros::TemColCla:
            nombre(trR("Tema:"), e.incluir1 == 1, e.tema);
            nombre(trR("Colección:"), e.incluir2 == 1, e.coleccion);
            nombre(trR("Clasificación:"), e.incluir3 == 1, e.clasificacion);
            break;
        case CriterioLibros::Procedencia: par(trR("Procedencia seleccionada:"), e.texto); break;
        case CriterioLibros::AnoEdicion: par(trR("Año de edición:"), e.texto); break;
        }
        // These are exactly the criteria that append kTitSec, so their counts are labelled as
        // volumes. The note that follows explains which titles were shown.
        const bool volumenes = c == CriterioLibros::Fecha || c == CriterioLibros::Precio || c == CriterioLibros::AutorEditorial
                               || c == CriterioLibros::Procedencia || c == CriterioLibros::AnoEdicion;
        if (volumenes) {
            t.etiquetaProcesados = trR("Volúmenes procesados:");
            t.etiquetaEncontrados = trR("Volúmenes encontrados:");
            t.etiquetaExcluidos = trR("Volúmenes excluidos:");
        } else {
            t.etiquetaProcesados = trR("Títulos procesados:");
            t.etiquetaEncontrados = trR("Títulos encontrados:");
            t.etiquetaExcluidos = trR("Títulos excluidos:");
        }
        QString medio;
        if (volumenes)
            medio = trR("Sólo se han mostrado los títulos de volúmenes, incluidas las antologías, se han excluido los "
                        "títulos de las obras contenidas en antologías.");
        else if (c == CriterioLibros::Calificacion)
            medio = trR("Se han mostrado todos los títulos, incluidos los contenidos en antologías, excluidos los títulos "
                        "de las propias antologías.");
        else
            medio = trR("Se han mostrado todos los títulos, incluidos los títulos de antologías y los títulos de las obras "
                        "que contienen.");
        t.nota = trR("Nota:") + QStringLiteral("\n\n") + medio + QStringLiteral("\n\n") +
                 trR("Ver más información sobre antologías en la ayuda.");
        t.ayudaCas = QStringLiteral("TomeoHelpCas.chm::/Resultado de búsqueda avanzada de libros.htm");
        t.ayudaIng = QStringLiteral("TomeoHelpIng.chm::/Result of advanced search of books.htm");
    } else {
        // A kind missing from kTextosTipo falls back to its first row rather than failing.
        const TextosTipo *tt = &kTextosTipo[0];
        for (const TextosTipo &x : kTextosTipo)
            if (x.tipo == e.ambito)
                tt = &x;
        t.titulo = trR(tt->titulo);
        const QList<CriterioElemento> criterios = criteriosElemento(e.ambito);
        // An index outside the list is shown as Palabras.
        switch (criterios.value(e.criterio, CriterioElemento::Palabras)) {
        case CriterioElemento::Palabras:
            t.criterio = trR("Palabra/s");
            par(trR("Palabra buscada:"), e.texto);
            siNo(e.incluir1 == 1);
            if (e.incluir1 == 1) {
                par(trR("Fecha anterior:"), fechaTexto(e.fecha1));
                par(trR("Fecha Posterior:"), fechaTexto(e.fecha2));
            }
            break;
        case CriterioElemento::Fecha:
            t.criterio = trR("Fecha (Entre dos fechas)");
            par(trR("Fecha anterior:"), fechaTexto(e.fecha1));
            par(trR("Fecha Posterior:"), fechaTexto(e.fecha2));
            break;
        case CriterioElemento::Pais:
            t.criterio = trR("Nacionalidad");
            par(trR("Nacionalidad buscada:"), e.texto);
            break;
        case CriterioElemento::NumeroTitulos:
            t.criterio = trR("Número de títulos");
            par(trR("Número inferior:"), e.numero1 ? QString::number(*e.numero1) : QString());
            par(trR("Número superior:"), e.numero2 ? QString::number(*e.numero2) : QString());
            break;
        }
        t.etiquetaProcesados = trR(tt->procesados);
        t.etiquetaEncontrados = trR(tt->encontrados);
        t.etiquetaExcluidos = trR(tt->excluidos);
        t.ayudaCas = QStringLiteral("TomeoHelpCas.chm::/Resultado de búsqueda avanzada de %1.htm").arg(L(tt->ayudaCas));
        t.ayudaIng = QStringLiteral("TomeoHelpIng.chm::/Result of advanced search of %1.htm").arg(L(tt->ayudaIng));
    }
    // For example, base 200 and 50 found give 200 processed, 50 found and 150 excluded. When base
    // is below 1 both percentages show 0 and no division happens.
    const int excluidos = base - encontrados;
    t.procesados = FormatearMiles(base);
    t.encontrados = FormatearMiles(encontrados);
    t.excluidos = FormatearMiles(excluidos);
    const QLocale loc = localeIdioma();
    const QString pc = QStringLiteral(" %");
    t.porcentajeEncontrados = formatearPatron(base < 1 ? 0 : porcentaje(encontrados, base), QStringLiteral("##0.##"), loc) + pc;
    t.porcentajeExcluidos = formatearPatron(base < 1 ? 0 : porcentaje(excluidos, base), QStringLiteral("##0.##"), loc) + pc;
    return t;
}

// Only a book search holds element names, and an unchanged name needs no work. A field whose
// trimmed value equals the old name is replaced even when the current criterion ignores it, so a
// later change of criterion already sees the new name. The return value tells whether the replaced
// field takes part in the current criterion. Kinds other than the five handled here return false.
bool renombrarEnBusqueda(EstadoBusqueda &e, TipoElemento tipo, const QString &anterior, const QString &nuevo)
{
    if (e.ambito != TipoElemento::Libros || anterior == nuevo)
        return false;
    const auto criterio = static_cast<CriterioLibros>(e.criterio);
    QString *campo = nullptr;
    bool usado = false;
    switch (tipo) {
    case TipoElemento::Autores:
    case TipoElemento::Editoriales:
        campo = tipo == TipoElemento::Autores ? &e.autor : &e.editorial;
        usado = true; // the criteria that hold them use them
        break;
    case TipoElemento::Temas:
        campo = &e.tema;
        usado = (criterio == CriterioLibros::TemColCla && e.incluir1 == 1)
                || (criterio == CriterioLibros::Calificacion && e.incluir2 == 1);
        break;
    case TipoElemento::Colecciones:
        campo = &e.coleccion;
        usado = criterio == CriterioLibros::TemColCla && e.incluir2 == 1;
        break;
    case TipoElemento::Clasificaciones:
        campo = &e.clasificacion;
        usado = (criterio == CriterioLibros::TemColCla || criterio == CriterioLibros::Calificacion) && e.incluir3 == 1;
        break;
    default: return false;
    }
    // Compared after trimming both sides, since the stored field and the element name may differ
    // only in surrounding blanks.
    if (campo->trimmed() != anterior.trimmed())
        return false;
    *campo = nuevo;
    return usado;
}

} // namespace tomeo
