/*
 * Runs the command-line print commands. Each command parses its arguments with leerArgumentos,
 * checks its positional arguments, and passes imprimirEnPdf a function that builds the report
 * definitions and a summary from the open catalogue. imprimirEnPdf applies the language, opens the
 * catalogue and writes the PDF. It maps failures to exit codes: 2 for opening or database errors,
 * 1 for an unwritable PDF or a rejected operation. The command functions return -1 before anything
 * is opened when the arguments are wrong.
 */
#include "reports/ComandoImprimir.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Rechazos.h"
#include "catalogue_db/SalidaSegura.h"
#include "languages/Idioma.h"
#include "reports/ListadosElementos.h"
#include "reports/ListadosLibros.h"
#include "statistics/InformeGlobales.h"

#include <QHash>
#include <QTextStream>
#include <functional>
#include <optional>

namespace tomeo {

namespace {

struct Argumentos
{
    QString path, pdf;
    QStringList resto; // positional arguments after the catalogue
    int orden = 0;
    int idioma = IdiomaCas;
    bool forzar = false; // an existing OUT may be replaced
};

// PATH --pdf OUT [--order N] [--lang es|en] after the command's name; nothing
// when they are wrong (--order only where there are `ordenes` orders).
std::optional<Argumentos> leerArgumentos(const QStringList &args, int ordenes)
{
    Argumentos a;
    // Starts at 2 because entry 0 is the program and entry 1 the command's name, as
    // comandoImprimirOtros reads it.
    for (int i = 2; i < args.size(); ++i) {
        const QString &x = args.at(i);
        // Options that take a value match only when one follows. A trailing "--pdf" therefore
        // falls through to the last branch and fails.
        const bool conValor = i + 1 < args.size();
        if (x == QLatin1String("--pdf") && conValor) {
            a.pdf = args.at(++i);
        } else if (x == QLatin1String("--force")) {
            a.forzar = true;
        } else if (ordenes > 0 && x == QLatin1String("--order") && conValor) {
            bool ok = false;
            a.orden = args.at(++i).toInt(&ok);
            if (!ok || a.orden < 0 || a.orden >= ordenes)
                return std::nullopt;
        } else if (x == QLatin1String("--lang") && conValor) {
            const QString l = args.at(++i);
            if (l != QLatin1String("es") && l != QLatin1String("en"))
                return std::nullopt;
            a.idioma = l == QLatin1String("en") ? IdiomaIng : IdiomaCas;
        } else if (a.path.isEmpty() && !x.startsWith(QLatin1String("--"))) {
            a.path = x;
        } else if (!x.startsWith(QLatin1String("--"))) {
            a.resto << x;
        } else {
            return std::nullopt;
        }
    }
    if (a.path.isEmpty() || a.pdf.isEmpty())
        return std::nullopt;
    return a;
}

// Opens the catalogue and writes what `definiciones` gives into the PDF.
int imprimirEnPdf(const Argumentos &a, QTextStream &out, QTextStream &err,
                  const std::function<std::vector<DefinicionInforme>(Connection &, QString *resumen)> &definiciones)
{
    // Set before anything is opened, so both error texts and report contents use the chosen
    // language.
    aplicarTextosIdioma(a.idioma);
    Connection c;
    QString error;
    if (!c.open(a.path, ConnectionSettings::load(), &error)) {
        err << "tomeo-cli: " << a.path << ": " << textoConsolaMotor(error) << Qt::endl;
        return 2;
    }
    try {
        QString resumen;
        std::vector<DefinicionInforme> defs = definiciones(c, &resumen);
        // A negative page count means the PDF was not written; `error` holds the reason.
        const int paginas = guardarInformesPdf(std::move(defs), a.pdf, &error, {}, a.forzar);
        if (paginas < 0) {
            err << "tomeo-cli: " << textoConsola(textoMotivo(Motivo::NoSeEscribe, {a.pdf}), error) << Qt::endl;
            return 1;
        }
        out << "Printed " << resumen << " on " << paginas << " pages to " << a.pdf << Qt::endl;
    } catch (const OperacionRechazada &e) {
        err << "tomeo-cli: " << textoRechazoSalidaConsola(e) << Qt::endl;
        return 1;
    } catch (const DatabaseError &e) {
        err << "tomeo-cli: " << a.path << ": " << textoConsolaFallo(e.fallo(), e.message()) << Qt::endl;
        return 2;
    }
    return 0;
}

} // namespace

int comandoImprimirLibros(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const std::optional<Argumentos> a = leerArgumentos(args, kOrdenesLibros);
    // This command takes no positional argument beyond the catalogue.
    if (!a || !a->resto.isEmpty())
        return -1;
    return imprimirEnPdf(*a, out, err, [&](Connection &c, QString *resumen) {
        const ImpresionLibros d = impresionListaGeneral(c, a->orden);
        *resumen = QStringLiteral("%1 titles").arg(d.filas);
        std::vector<DefinicionInforme> v;
        v.push_back(TF_ReportLibros(c).QRepTit(d));
        return v;
    });
}

int comandoImprimirEstadisticas(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const std::optional<Argumentos> a = leerArgumentos(args, 0);
    if (!a || !a->resto.isEmpty())
        return -1;
    return imprimirEnPdf(*a, out, err, [](Connection &c, QString *resumen) {
        // The four reports, the languages as the choice window first offers them.
        OpcionesGlobales o;
        // Only these three options are switched on; the others keep OpcionesGlobales' defaults.
        o.temColCla = o.autEdi = o.idiomas = true;
        *resumen = QStringLiteral("the statistics");
        return TF_ReportGlobales(c).elegidas(o);
    });
}

int comandoImprimirOtros(const QStringList &args, QTextStream &out, QTextStream &err)
{
    static const QHash<QString, ElementKind> tipos = {
        {QStringLiteral("subjects"), ElementKind::Tema},          {QStringLiteral("collections"), ElementKind::Coleccion},
        {QStringLiteral("classifications"), ElementKind::Clasificacion}, {QStringLiteral("groups"), ElementKind::Grupo},
        {QStringLiteral("authors"), ElementKind::Autor},          {QStringLiteral("editorials"), ElementKind::Editorial}};
    const QString orden = args.value(1);
    // Only print-list offers orders (4 of them). The other sub-commands refuse "--order" as an
    // unknown option.
    const std::optional<Argumentos> a = leerArgumentos(args, orden == QLatin1String("print-list") ? 4 : 0);
    if (!a)
        return -1;
    // The argument must be a whole number above zero; a missing entry, text or 0 fails.
    const auto numero = [&](int i, int *n) {
        bool ok = false;
        *n = a->resto.value(i).toInt(&ok);
        return ok && *n > 0;
    };
    int n = 0;
    if (orden == QLatin1String("print-list") || orden == QLatin1String("print-element")) {
        const bool lista = orden == QLatin1String("print-list");
        // For example, "print-element PATH authors 12" gives `resto` {"authors", "12"} and sets n
        // to 12. print-list takes only the kind, and `n` stays 0.
        if (a->resto.size() != (lista ? 1 : 2) || !tipos.contains(a->resto.at(0)) || (!lista && !numero(1, &n)))
            return -1;
        const ElementKind k = tipos.value(a->resto.at(0));
        return imprimirEnPdf(*a, out, err, [&](Connection &c, QString *resumen) {
            ImpresionElementos d = impresionListaElementos(c, k, lista ? a->orden : 0);
            d.numero = n;
            *resumen = lista ? QStringLiteral("%1 %2").arg(d.filas).arg(a->resto.at(0)) : a->resto.at(0) + QStringLiteral(" %1").arg(n);
            std::vector<DefinicionInforme> v;
            v.push_back(definicionElementos(c, d, lista ? 0 : 1));
            return v;
        });
    }
    if (orden == QLatin1String("print-bibliography") || orden == QLatin1String("print-paragraphs")) {
        // Both commands take exactly one positive number: an author's for the bibliography, a
        // title's for the paragraphs.
        if (a->resto.size() != 1 || !numero(0, &n))
            return -1;
        const bool biblio = orden == QLatin1String("print-bibliography");
        return imprimirEnPdf(*a, out, err, [&](Connection &c, QString *resumen) {
            *resumen = biblio ? QStringLiteral("the bibliography of author %1").arg(n) : QStringLiteral("the paragraphs of title %1").arg(n);
            std::vector<DefinicionInforme> v;
            v.push_back(biblio ? TF_ReportBiblioAut(c).QRepBiblioAutor(n, fechaImpresionHoy())
                               : TF_ReportParrafos(c).QRepParrafAll(n, fechaImpresionHoy()));
            return v;
        });
    }
    // Any other sub-command name counts as wrong arguments.
    return -1;
}

} // namespace tomeo
