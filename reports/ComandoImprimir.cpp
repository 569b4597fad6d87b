#include "reports/ComandoImprimir.h"
#include "catalogue_db/Connection.h"
#include "languages/Idioma.h"
#include "reports/ListadosLibros.h"
#include "statistics/InformeGlobales.h"

#include <QTextStream>
#include <functional>
#include <optional>

namespace tomeo {

namespace {

struct Argumentos
{
    QString path, pdf;
    int orden = 0;
    int idioma = IdiomaCas;
};

// PATH --pdf OUT [--order N] [--lang es|en] after the command's name; nothing
// when they are wrong (--order only where `conOrden`).
std::optional<Argumentos> leerArgumentos(const QStringList &args, bool conOrden)
{
    Argumentos a;
    for (int i = 2; i < args.size(); ++i) {
        const QString &x = args.at(i);
        const bool conValor = i + 1 < args.size();
        if (x == QLatin1String("--pdf") && conValor) {
            a.pdf = args.at(++i);
        } else if (conOrden && x == QLatin1String("--order") && conValor) {
            bool ok = false;
            a.orden = args.at(++i).toInt(&ok);
            if (!ok || a.orden < 0 || a.orden >= kOrdenesLibros)
                return std::nullopt;
        } else if (x == QLatin1String("--lang") && conValor) {
            const QString l = args.at(++i);
            if (l != QLatin1String("es") && l != QLatin1String("en"))
                return std::nullopt;
            a.idioma = l == QLatin1String("en") ? IdiomaIng : IdiomaCas;
        } else if (a.path.isEmpty() && !x.startsWith(QLatin1String("--"))) {
            a.path = x;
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
    aplicarTextosIdioma(a.idioma);
    Connection c;
    QString error;
    if (!c.open(a.path, ConnectionSettings::load(), &error)) {
        err << "tomeo-cli: " << a.path << ": " << error << Qt::endl;
        return 2;
    }
    try {
        QString resumen;
        std::vector<DefinicionInforme> defs = definiciones(c, &resumen);
        const int paginas = guardarInformesPdf(std::move(defs), a.pdf, &error);
        if (paginas < 0) {
            err << "tomeo-cli: " << a.pdf << ": " << error << Qt::endl;
            return 1;
        }
        out << "Printed " << resumen << " on " << paginas << " pages to " << a.pdf << Qt::endl;
    } catch (const DatabaseError &e) {
        err << "tomeo-cli: " << a.path << ": " << e.message() << Qt::endl;
        return 2;
    }
    return 0;
}

} // namespace

int comandoImprimirLibros(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const std::optional<Argumentos> a = leerArgumentos(args, true);
    if (!a)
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
    const std::optional<Argumentos> a = leerArgumentos(args, false);
    if (!a)
        return -1;
    return imprimirEnPdf(*a, out, err, [](Connection &c, QString *resumen) {
        // The four reports, the languages as the choice window first offers them.
        OpcionesGlobales o;
        o.temColCla = o.autEdi = o.idiomas = true;
        *resumen = QStringLiteral("the statistics");
        return TF_ReportGlobales(c).elegidas(o);
    });
}

} // namespace tomeo
