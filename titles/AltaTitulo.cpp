#include "AltaTitulo.h"
#include <stdexcept>
// Being written.
namespace tomeo {
int grabarLibro(Catalogue &, const DatosLibro &) { throw std::invalid_argument("not yet"); }
int grabarVolumen(Catalogue &, const DatosLibro &, const QList<TituloContenido> &) { throw std::invalid_argument("not yet"); }
void iniciarEntradaTitulos(Catalogue &) {}
ComprobacionAno comprobarAnoEdicion(int, int) { return ComprobacionAno::Valido; }
QChar filtrarCaracterIsbn(QChar c) { return c; }
QString filtrarIsbn(const QString &t) { return t; }
int tituloExistente(Catalogue &, const QString &) { return 0; }
}
