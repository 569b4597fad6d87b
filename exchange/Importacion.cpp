#include "exchange/Importacion.h"
#include "authors/AltasReferencia.h"
#include "catalogue_db/AltasComunes.h"
#include "catalogue_db/Catalogue.h"
#include "catalogue_db/Connection.h"
#include "catalogue_db/Helpers.h"
#include "classification/AltaElementos.h"
#include "classification/Asignaciones.h"
#include "exchange/FormatoBibtex.h"
#include "exchange/FormatoCsv.h"
#include "exchange/Isbn.h"
#include "languages/Idioma.h"
#include "titles/AltaTitulo.h"
#include "titles/Seguimiento.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

namespace tomeo {

namespace {

QString tr(const char *s) { return QCoreApplication::translate("tomeo::Importacion", s); }

struct Cancelado
{
};

const TipoElemento kClasificadores[4] = {TipoElemento::Temas, TipoElemento::Colecciones, TipoElemento::Clasificaciones,
                                         TipoElemento::Grupos};

QString columnaIdiomaActual() { return columnaIdioma(QStringLiteral("NOMIDIOMA"), idiomaActual()); }

// Every name of one column of a table.
QSet<QString> nombres(Connection &c, const QString &tabla, const QString &columna)
{
    QSet<QString> r;
    QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT %1 FROM %2").arg(columna, tabla));
    while (q.next())
        r.insert(q.value(0).toString());
    return r;
}

// The widths names are cut to, read once.
struct Anchos
{
    int titulo, autor, editorial, idioma, procedencia, ubicacion;
    int elemento[4];
    explicit Anchos(Catalogue &cat)
        : titulo(anchoTitulo(cat)), autor(anchoNombreAutor(cat)), editorial(anchoNombreEditorial(cat)),
          idioma(anchoNombreIdioma(cat)), procedencia(anchoNombreProcedencia(cat)), ubicacion(anchoNombreUbicacion(cat))
    {
        for (int i = 0; i < 4; ++i)
            elemento[i] = anchoNombreElemento(cat, kClasificadores[i]);
    }
};

QString guardable(const QString &s, int ancho) { return altas::nombreGuardable(s, ancho); }

QString *elementoDe(LibroImportado &l, int i)
{
    QString *r[4] = {&l.tema, &l.coleccion, &l.clasificacion, &l.grupo};
    return r[i];
}
QString *elementoDe(LibroImportado::Contenido &l, int i)
{
    QString *r[4] = {&l.tema, &l.coleccion, &l.clasificacion, &l.grupo};
    return r[i];
}

// A volume needs one author and two different titles besides its own.
bool esVolumenGuardable(const LibroImportado &l, int anchoTit)
{
    if (l.contenidos.size() < 2 || l.autores.size() != 1)
        return false;
    QSet<QString> vistos{guardable(l.titulo, anchoTit)};
    for (const auto &c : l.contenidos) {
        const QString t = guardable(c.titulo, anchoTit);
        if (t.isEmpty() || vistos.contains(t))
            return false;
        vistos.insert(t);
    }
    return true;
}

void ponerEnNotas(QString &notas, const QString &texto)
{
    notas = notas.isEmpty() ? texto : notas + QLatin1Char('\n') + texto;
}

// Reading dates the entry windows would refuse go to the notes.
template <typename T>
void comprobarLectura(T &l, int linea, QStringList &avisos)
{
    const ComprobacionFechas f = comprobarFechasSeguimiento(l.empezado, l.terminado, QDate::currentDate());
    if (!f.valida()) {
        avisos << tr("Línea %1: fechas de lectura no válidas; se guardan en las notas.").arg(linea);
        QStringList t;
        if (l.empezado.isValid())
            t << QStringLiteral("started: ") + l.empezado.toString(Qt::ISODate);
        if (l.terminado.isValid())
            t << QStringLiteral("finished: ") + l.terminado.toString(Qt::ISODate);
        ponerEnNotas(l.notas, t.join(QStringLiteral(", ")));
        l.empezado = l.terminado = QDate();
    }
    if (!l.leido)
        l.terminado = QDate(); // an unread book has not been finished
}

template <typename T>
void cortarNotas(T &l, int linea, QStringList &avisos)
{
    if (l.notas.size() > kMaxNotas) {
        avisos << tr("Línea %1: las notas pasan de %2 caracteres y se cortan.").arg(linea).arg(kMaxNotas);
        l.notas = cortarAncho(l.notas, kMaxNotas);
    }
}

} // namespace

VistaPrevia prepararImportacion(Catalogue &cat, const LecturaImportacion &lectura)
{
    Connection &c = cat.conexion();
    VistaPrevia v;
    v.rechazadas = lectura.rechazadas;
    v.avisos = lectura.avisos;
    const Anchos w(cat);
    ReadScope rs(c);
    const QSet<QString> autores = nombres(c, QStringLiteral("AUTORES"), QStringLiteral("NOMAUTOR"));
    const QSet<QString> editoriales = nombres(c, QStringLiteral("EDITORIALES"), QStringLiteral("NOMEDITOR"));
    const QSet<QString> idiomas = nombres(c, QStringLiteral("IDIOMAS"), QStringLiteral("NOMIDIOMACAS"))
                                  + nombres(c, QStringLiteral("IDIOMAS"), QStringLiteral("NOMIDIOMAING"));
    const QSet<QString> procedencias = nombres(c, QStringLiteral("PROCEDLIB"), QStringLiteral("PROCEDENCIA"));
    const QSet<QString> ubicaciones = nombres(c, QStringLiteral("UBICLIB"), QStringLiteral("UBICACION"));
    QSet<QString> elementos[4];
    for (int i = 0; i < 4; ++i) {
        const DescriptorElemento &d = descriptor(kClasificadores[i]);
        elementos[i] = nombres(c, QLatin1String(d.tabla), QLatin1String(d.columnaNombre));
    }
    // What is there already, to find the books given twice.
    QHash<QString, QString> porIsbn;           // bare ISBN (both forms) -> title
    QSet<QString> porTituloAutor;              // title + '\n' + first author
    {
        QSqlQuery q = ejecutarSql(c, QStringLiteral("SELECT NOMTIT, NOMAUTOR1, ISBN FROM TITULOS WHERE ISTITSEC <> 'Si'"));
        while (q.next()) {
            const QString t = q.value(0).toString();
            porTituloAutor.insert(t + QLatin1Char('\n') + q.value(1).toString());
            for (const QString &f : isbn::formas(q.value(2).toString()))
                porIsbn.insert(f, t);
        }
    }
    QSet<QString> nuevos[9];
    QStringList *listas[9] = {&v.autoresNuevos, &v.editorialesNuevas, &v.idiomasNuevos, &v.procedenciasNuevas,
                              &v.ubicacionesNuevas, &v.temasNuevos, &v.coleccionesNuevas, &v.clasificacionesNuevas,
                              &v.gruposNuevos};
    auto nuevo = [&](int lista, const QString &nombre, bool existe) {
        if (!nombre.isEmpty() && !existe && !nuevos[lista].contains(nombre)) {
            nuevos[lista].insert(nombre);
            *listas[lista] << nombre;
        }
    };

    for (LibroImportado l : lectura.libros) {
        const int lin = l.linea;
        // Authors as they would be saved; a name given twice counts once.
        QStringList as;
        for (const QString &a : l.autores) {
            const QString n = guardable(a, w.autor);
            if (!n.isEmpty() && !as.contains(n))
                as << n;
        }
        if (as.isEmpty()) {
            v.rechazadas.append({lin, tr("La fila no tiene autor.")});
            continue;
        }
        if (guardable(l.titulo, w.titulo).isEmpty()) {
            v.rechazadas.append({lin, tr("La fila no tiene título.")});
            continue;
        }
        if (as.size() > kMaxAutores) {
            v.avisos << tr("Línea %1: más de %2 autores; los demás se guardan en las notas.").arg(lin).arg(kMaxAutores);
            ponerEnNotas(l.notas, QStringLiteral("authors: ") + as.mid(kMaxAutores).join(QStringLiteral("; ")));
            as = as.mid(0, kMaxAutores);
        }
        l.autores = as;
        if (NormalizarNombre(l.titulo).size() > w.titulo)
            v.avisos << tr("Línea %1: el título pasa de %2 caracteres y se corta.").arg(lin).arg(w.titulo);
        switch (isbn::comprobar(l.isbn)) {
        case isbn::Estado::ControlMal:
            v.avisos << tr("Línea %1: el dígito de control del ISBN %2 no es correcto.").arg(lin).arg(l.isbn);
            break;
        case isbn::Estado::Malformado:
            v.avisos << tr("Línea %1: «%2» no tiene la forma de un ISBN.").arg(lin).arg(l.isbn);
            break;
        default: break;
        }
        if (l.fechaAlta.isValid() && l.fechaAlta > QDate::currentDate()) {
            v.avisos << tr("Línea %1: fecha de alta posterior a hoy; se guarda en las notas.").arg(lin);
            ponerEnNotas(l.notas, QStringLiteral("date added: ") + l.fechaAlta.toString(Qt::ISODate));
            l.fechaAlta = QDate();
        }
        if (!l.notasLectura.trimmed().isEmpty()) {
            ponerEnNotas(l.notas, l.notasLectura.trimmed());
            l.notasLectura.clear();
        }
        if (!l.contenidos.isEmpty() && !esVolumenGuardable(l, w.titulo)) {
            v.avisos << tr("Línea %1: un volumen necesita un solo autor y al menos dos títulos distintos; sus títulos "
                           "se guardan en las notas.").arg(lin);
            QStringList t;
            for (const auto &ct : l.contenidos)
                t << ct.titulo;
            ponerEnNotas(l.notas, QStringLiteral("contains: ") + t.join(QStringLiteral("; ")));
            l.contenidos.clear();
        }
        if (l.contenidos.isEmpty()) {
            comprobarLectura(l, lin, v.avisos);
        } else {
            // A volume is read through its titles.
            l.leido = false;
            l.calificacion = -1;
            l.empezado = l.terminado = QDate();
            for (auto &ct : l.contenidos) {
                comprobarLectura(ct, lin, v.avisos);
                cortarNotas(ct, lin, v.avisos);
            }
        }
        cortarNotas(l, lin, v.avisos);

        // Same ISBN in any form, or same title and first author.
        const QString titulo = guardable(l.titulo, w.titulo);
        const QString clave = titulo + QLatin1Char('\n') + as.first();
        QString motivo;
        for (const QString &f : isbn::formas(l.isbn))
            if (porIsbn.contains(f)) {
                motivo = tr("Mismo ISBN que «%1».").arg(porIsbn.value(f));
                break;
            }
        if (motivo.isEmpty() && porTituloAutor.contains(clave))
            motivo = tr("Mismo título y primer autor que un libro ya catalogado o anterior en el archivo.");
        if (!motivo.isEmpty())
            v.duplicados.append({int(v.libros.size()), lin, l.titulo, motivo});
        porTituloAutor.insert(clave);
        for (const QString &f : isbn::formas(l.isbn))
            porIsbn.insert(f, titulo);

        for (const QString &a : as)
            nuevo(0, a, autores.contains(a));
        const QString ed = guardable(l.editorial, w.editorial);
        nuevo(1, ed, editoriales.contains(ed));
        const QString id = guardable(l.idioma, w.idioma);
        nuevo(2, id, idiomas.contains(id));
        const QString pr = guardable(l.procedencia, w.procedencia);
        nuevo(3, pr, procedencias.contains(pr));
        const QString ub = guardable(l.ubicacion, w.ubicacion);
        nuevo(4, ub, ubicaciones.contains(ub));
        for (int i = 0; i < 4; ++i) {
            const QString e = guardable(*elementoDe(l, i), w.elemento[i]);
            nuevo(5 + i, e, elementos[i].contains(e));
            for (auto &ct : l.contenidos) {
                const QString ec = guardable(*elementoDe(ct, i), w.elemento[i]);
                nuevo(5 + i, ec, elementos[i].contains(ec));
            }
        }
        v.libros.append(l);
    }
    return v;
}

namespace {

// The names the import has made sure of, so each is looked up or added once.
class Nombres
{
public:
    Nombres(Catalogue &cat) : m_cat(cat), m_c(cat.conexion()), m_w(cat) {}

    QString autor(const QString &a)
    {
        return asegurar(m_autores, a, m_w.autor, [&](const QString &n) {
            return altas::existe(m_c, QStringLiteral("AUTORES"), {QStringLiteral("NOMAUTOR")}, n)
                       ? n : altaAutor(m_cat, DatosAutor{n, {}, {}, {}, 0, 0, {}, {}}).nombre;
        });
    }
    QString editorial(const QString &e)
    {
        return asegurar(m_editoriales, e, m_w.editorial, [&](const QString &n) {
            if (altas::existe(m_c, QStringLiteral("EDITORIALES"), {QStringLiteral("NOMEDITOR")}, n))
                return n;
            DatosEditorial d;
            d.nombre = n;
            return altaEditorial(m_cat, d).nombre;
        });
    }
    // The language's name in the interface column, found by its Castilian or English name.
    QString idioma(const QString &i)
    {
        return asegurar(m_idiomas, i, m_w.idioma, [&](const QString &n) {
            for (int vuelta = 0; vuelta < 2; ++vuelta) {
                for (const char *col : {"NOMIDIOMACAS", "NOMIDIOMAING"}) {
                    QSqlQuery q = ejecutarSql(m_c, QStringLiteral("SELECT %1 FROM IDIOMAS WHERE %2 = ?")
                                                       .arg(columnaIdiomaActual(), QLatin1String(col)), {n});
                    while (q.next())
                        if (!q.value(0).toString().isEmpty())
                            return q.value(0).toString();
                }
                if (vuelta == 0)
                    altaIdioma(m_cat, n, NombresAlta::Reales);
            }
            throw std::runtime_error("language not added");
        });
    }
    QString procedencia(const QString &p)
    {
        return asegurar(m_procedencias, p, m_w.procedencia, [&](const QString &n) {
            return altas::existe(m_c, QStringLiteral("PROCEDLIB"), {QStringLiteral("PROCEDENCIA")}, n)
                       ? n : altaProcedencia(m_cat, n).nombre;
        });
    }
    QString ubicacion(const QString &u)
    {
        return asegurar(m_ubicaciones, u, m_w.ubicacion, [&](const QString &n) {
            return altas::existe(m_c, QStringLiteral("UBICLIB"), {QStringLiteral("UBICACION")}, n)
                       ? n : altaUbicacion(m_cat, n).nombre;
        });
    }
    // The element's number; 0 for no element.
    int elemento(int i, const QString &nombre)
    {
        const QString n = guardable(nombre, m_w.elemento[i]);
        if (n.isEmpty())
            return 0;
        auto it = m_elementos[i].constFind(n);
        if (it != m_elementos[i].constEnd())
            return *it;
        const DescriptorElemento &d = descriptor(kClasificadores[i]);
        auto buscar = [&]() -> int {
            QSqlQuery q = ejecutarSql(m_c, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 = ?")
                                               .arg(QLatin1String(d.columnaNumero), QLatin1String(d.columnaNombre),
                                                    QLatin1String(d.tabla)), {n});
            while (q.next())
                if (q.value(1).toString() == n)
                    return q.value(0).toInt();
            return 0;
        };
        int num = buscar();
        if (num == 0) {
            altaElemento(m_cat, kClasificadores[i], DatosElemento{n, {}, {}});
            num = buscar();
            if (num == 0)
                throw std::runtime_error("element not added");
        }
        m_elementos[i].insert(n, num);
        return num;
    }

private:
    template <typename F>
    QString asegurar(QHash<QString, QString> &cache, const QString &tecleado, int ancho, F &&buscarOAnadir)
    {
        const QString n = guardable(tecleado, ancho);
        if (n.isEmpty())
            return {};
        auto it = cache.constFind(n);
        if (it != cache.constEnd())
            return *it;
        const QString r = buscarOAnadir(n);
        cache.insert(n, r);
        return r;
    }

    Catalogue &m_cat;
    Connection &m_c;
    Anchos m_w;
    QHash<QString, QString> m_autores, m_editoriales, m_idiomas, m_procedencias, m_ubicaciones;
    QHash<QString, int> m_elementos[4];
};

void asignar(Catalogue &cat, Nombres &n, int numTit, int i, const QString &nombre)
{
    const int num = n.elemento(i, nombre);
    if (num > 0)
        asignarTitulo(cat, kClasificadores[i], numTit, num);
}

template <typename T>
void seguimiento(Catalogue &cat, int numTit, const T &l)
{
    if (!l.leido && l.calificacion < 0 && !l.empezado.isValid())
        return;
    DatosSeguimiento s;
    s.leido = l.leido;
    s.calificacion = l.calificacion >= 0 && l.calificacion < kSinCalificacion ? l.calificacion : kSinCalificacion;
    s.empezado = l.empezado;
    s.terminado = l.terminado;
    s.notas = l.notas.trimmed(); // as saved with the book: the notes do not change
    grabarSeguimiento(cat, numTit, s);
}

// One book: its names, its rows, its elements and its reading records.
int importarLibro(Catalogue &cat, Nombres &n, const LibroImportado &l)
{
    DatosLibro d;
    d.titulo = l.titulo;
    for (const QString &a : l.autores)
        d.autores << n.autor(a);
    d.editorial = n.editorial(l.editorial);
    d.idioma = n.idioma(l.idioma);
    d.procedencia = n.procedencia(l.procedencia);
    d.ubicacion = n.ubicacion(l.ubicacion);
    d.isbn = l.isbn;
    d.anoEdicion = l.anoEdicion;
    d.numEdicion = l.numEdicion;
    d.numPaginas = l.numPaginas;
    d.precio = l.precio;
    // A book the file gives no date of entry for enters today, as one typed in.
    d.fechaAlta = l.fechaAlta.isValid() ? l.fechaAlta : QDate::currentDate();
    d.notas = l.notas;
    if (l.contenidos.isEmpty()) {
        const int numTit = grabarLibro(cat, d);
        for (int i = 0; i < 4; ++i)
            asignar(cat, n, numTit, i, *elementoDe(const_cast<LibroImportado &>(l), i));
        seguimiento(cat, numTit, l);
        return 1;
    }
    QList<TituloContenido> cs;
    for (const auto &ct : l.contenidos)
        cs.append({ct.titulo, ct.notas});
    const int numVol = grabarVolumen(cat, d, cs);
    for (int i = 0; i < 4; ++i)
        asignar(cat, n, numVol, i, *elementoDe(const_cast<LibroImportado &>(l), i));
    for (int k = 0; k < l.contenidos.size(); ++k) {
        auto ct = l.contenidos[k];
        for (int i = 0; i < 4; ++i)
            asignar(cat, n, numVol + 1 + k, i, *elementoDe(ct, i));
        seguimiento(cat, numVol + 1 + k, ct);
    }
    return int(l.contenidos.size()) + 1;
}

} // namespace

ResultadoImportacion importar(Catalogue &cat, const VistaPrevia &vista, bool conDuplicados,
                              const ProgresoImportacion &progreso)
{
    Connection &c = cat.conexion();
    QSet<int> saltar;
    if (!conDuplicados)
        for (const Duplicado &d : vista.duplicados)
            saltar.insert(d.indice);
    const int total = int(vista.libros.size() - saltar.size());
    const bool cambiadoAntes = catalogoCambiado();
    ResultadoImportacion r;
    try {
        Operation op(c);
        Nombres n(cat);
        iniciarEntradaTitulos(cat);
        int hechos = 0;
        for (int i = 0; i < vista.libros.size(); ++i) {
            if (saltar.contains(i))
                continue;
            const LibroImportado &l = vista.libros[i];
            try {
                r.titulos += importarLibro(cat, n, l);
            } catch (const DatabaseError &e) {
                // Still an engine failure (the callers tell those apart), now saying where.
                throw DatabaseError(e.fallo(), tr("Línea %1 («%2»): %3").arg(l.linea).arg(l.titulo, e.message()));
            } catch (const std::exception &e) {
                throw ErrorImportacion(l.linea, tr("Línea %1 («%2»): %3").arg(l.linea).arg(l.titulo, QString::fromUtf8(e.what())));
            }
            ++r.libros;
            ++hechos;
            if (progreso && !progreso(hechos, total))
                throw Cancelado{};
        }
        if (r.libros > 0)
            cerrarEntradaTitulos(cat);
        op.commit();
    } catch (const Cancelado &) {
        setCatalogoCambiado(cambiadoAntes);
        return ResultadoImportacion{true, 0, 0};
    } catch (...) {
        setCatalogoCambiado(cambiadoAntes);
        throw;
    }
    if (r.libros > 0)
        setCatalogoCambiado(true);
    else
        setCatalogoCambiado(cambiadoAntes);
    return r;
}

// Export ----------------------------------------------------------------------

QList<LibroImportado> librosDelCatalogo(Connection &c)
{
    QStringList autores;
    for (int i = 1; i <= kMaxAutores; ++i)
        autores << QStringLiteral("NOMAUTOR%1").arg(i);
    ReadScope rs(c);
    QSqlQuery q = ejecutarSql(
        c, QStringLiteral("SELECT NUMTIT, NUMVOL, NOMTIT, NOMCONTE, ISCONTE, ISTITSEC, EDITORIAL, %1, ANOEDI, NUMEDI, "
                          "NUMPAGINAS, ISBN, PRECIO, F_ALTA, LEIDOCAS, ITEMINDEXCALIF, F_EMPEZADO, F_TERMINADO, TEMA, "
                          "COLECCION, CLASIFICACION, GRUPO, PROCEDENCIA, UBICACION, NOTAS, %2 FROM TITULOS ORDER BY NUMTIT")
               .arg(columnaIdiomaActual(), autores.join(QLatin1Char(','))));
    QList<LibroImportado> r;
    QHash<QPair<int, QString>, int> volumenes; // (NUMVOL, title) of a container -> its index
    QList<std::pair<QPair<int, QString>, LibroImportado::Contenido>> sueltos; // contained titles met before their volume
    auto texto = [&](int i) { return q.value(i).toString().trimmed(); };
    auto entero = [&](int i) { return q.value(i).isNull() ? 0 : q.value(i).toInt(); };
    while (q.next()) {
        const bool contenido = texto(5) == QLatin1String("Si");
        const int calif = q.value(15).isNull() ? -1 : q.value(15).toInt();
        if (contenido) {
            LibroImportado::Contenido ct;
            ct.titulo = texto(2);
            ct.leido = texto(14) == QLatin1String("Si");
            ct.calificacion = calif >= 0 && calif < kSinCalificacion ? calif : -1;
            ct.empezado = fechaGuardada(q.value(16));
            ct.terminado = fechaGuardada(q.value(17));
            ct.tema = texto(18);
            ct.coleccion = texto(19);
            ct.clasificacion = texto(20);
            ct.grupo = texto(21);
            ct.notas = texto(24);
            const QPair<int, QString> k{entero(1), texto(3)};
            auto it = volumenes.constFind(k);
            if (it != volumenes.constEnd())
                r[*it].contenidos.append(ct);
            else
                sueltos.append({k, ct});
            continue;
        }
        LibroImportado l;
        l.linea = entero(0);
        l.titulo = texto(2);
        for (int i = 0; i < kMaxAutores; ++i)
            if (!texto(25 + i).isEmpty())
                l.autores << texto(25 + i);
        l.editorial = texto(6);
        l.idioma = texto(7);
        l.anoEdicion = entero(8);
        l.numEdicion = entero(9);
        l.numPaginas = entero(10);
        l.isbn = texto(11);
        l.precio = q.value(12).isNull() ? 0 : q.value(12).toDouble();
        l.fechaAlta = fechaGuardada(q.value(13));
        const bool volumen = texto(4) == QLatin1String("Si");
        if (!volumen) {
            l.leido = texto(14) == QLatin1String("Si");
            l.calificacion = calif >= 0 && calif < kSinCalificacion ? calif : -1;
        }
        l.empezado = fechaGuardada(q.value(16));
        l.terminado = fechaGuardada(q.value(17));
        l.tema = texto(18);
        l.coleccion = texto(19);
        l.clasificacion = texto(20);
        l.grupo = texto(21);
        l.procedencia = texto(22);
        l.ubicacion = texto(23);
        l.notas = texto(24);
        if (volumen)
            volumenes.insert({entero(1), l.titulo}, int(r.size()));
        r.append(l);
    }
    for (const auto &[k, ct] : sueltos) {
        auto it = volumenes.constFind(k);
        if (it != volumenes.constEnd())
            r[*it].contenidos.append(ct);
    }
    return r;
}

void exportarCatalogo(Catalogue &cat, QIODevice &salida, const QString &formato)
{
    const QList<LibroImportado> libros = librosDelCatalogo(cat.conexion());
    if (formato == QLatin1String("csv"))
        escribirCsv(salida, libros);
    else if (formato == QLatin1String("bibtex"))
        escribirBibtex(salida, libros);
    else
        throw std::invalid_argument(QStringLiteral("unknown export format: %1").arg(formato).toStdString());
}

} // namespace tomeo
