#include "reports/ComandoImprimir.h"
#include "catalogue_db/Connection.h"
#include "languages/Idioma.h"
#include "reports/ListadosLibros.h"

#include <QTextStream>

namespace tomeo {

int comandoImprimirLibros(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString path, pdf;
    int orden = 0;
    int idioma = IdiomaCas;
    for (int i = 2; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const bool conValor = i + 1 < args.size();
        if (a == QLatin1String("--pdf") && conValor) {
            pdf = args.at(++i);
        } else if (a == QLatin1String("--order") && conValor) {
            bool ok = false;
            orden = args.at(++i).toInt(&ok);
            if (!ok || orden < 0 || orden >= kOrdenesLibros)
                return -1;
        } else if (a == QLatin1String("--lang") && conValor) {
            const QString l = args.at(++i);
            if (l != QLatin1String("es") && l != QLatin1String("en"))
                return -1;
            idioma = l == QLatin1String("en") ? IdiomaIng : IdiomaCas;
        } else if (path.isEmpty() && !a.startsWith(QLatin1String("--"))) {
            path = a;
        } else {
            return -1;
        }
    }
    if (path.isEmpty() || pdf.isEmpty())
        return -1;
    aplicarTextosIdioma(idioma);
    Connection c;
    QString error;
    if (!c.open(path, ConnectionSettings::load(), &error)) {
        err << "tomeo-cli: " << path << ": " << error << Qt::endl;
        return 2;
    }
    try {
        const ImpresionLibros d = impresionListaGeneral(c, orden);
        const int paginas = guardarInformePdf(TF_ReportLibros(c).QRepTit(d), pdf, &error);
        if (paginas < 0) {
            err << "tomeo-cli: " << pdf << ": " << error << Qt::endl;
            return 1;
        }
        out << "Printed " << d.filas << " titles on " << paginas << " pages to " << pdf << Qt::endl;
    } catch (const DatabaseError &e) {
        err << "tomeo-cli: " << path << ": " << e.message() << Qt::endl;
        return 2;
    }
    return 0;
}

} // namespace tomeo
