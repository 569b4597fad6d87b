#include "catalogue_db/TiposElemento.h"
#include "languages/Idioma.h"

namespace tomeo {

QString columnaEnTitulo(TipoElemento t)
{
    const DescriptorElemento &d = descriptor(t);
    if (!d.enTitulo)
        return {};
    return QString::fromLatin1(d.enTitulo) + (d.columnasEnTitulo > 1 ? QStringLiteral("1") : QString());
}

QString ayudaElemento(TipoElemento t, int idioma)
{
    const DescriptorElemento &d = descriptor(t);
    return QString::fromUtf8(idioma == IdiomaIng ? d.ayudaIng : d.ayudaCas);
}

} // namespace tomeo
