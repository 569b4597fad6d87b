#include "search/FiltroRapido.h"

#include "catalogue_db/Connection.h"
#include "catalogue_db/Dataset.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <string_view>

namespace tomeo {

namespace {

// Parts the fields of a row's text: no typed word holds it, so a word never
// matches across two fields.
constexpr char kSeparador = '\n';
// A change naming more rows than this reads the whole kind again.
constexpr int kReleerMaximo = 500;
constexpr int kPorConsulta = 200;

// A letter that does not decompose into a base letter and marks, spelt out.
QString deletreada(QChar c)
{
    switch (c.unicode()) {
    case 0x00DF: return QStringLiteral("ss"); // ß
    case 0x00E6: return QStringLiteral("ae"); // æ
    case 0x0153: return QStringLiteral("oe"); // œ
    case 0x00F8: return QStringLiteral("o");  // ø
    case 0x0142: return QStringLiteral("l");  // ł
    case 0x0111: return QStringLiteral("d");  // đ
    case 0x00F0: return QStringLiteral("d");  // ð
    case 0x00FE: return QStringLiteral("th"); // þ
    case 0x0131: return QStringLiteral("i");  // ı
    default: return {};
    }
}

// The columns of a row's text, after its number.
QStringList columnasTexto(TipoElemento t)
{
    if (t != TipoElemento::Libros)
        return {QString::fromLatin1(descriptor(t).columnaNombre)};
    QStringList c{QStringLiteral("NOMTIT")};
    for (int i = 1; i <= 15; ++i)
        c << QStringLiteral("NOMAUTOR%1").arg(i);
    c << QStringLiteral("EDITORIAL") << QStringLiteral("ISBN");
    return c;
}

// The folded text of the row under `q` (its number first, then columnasTexto).
QByteArray textoFila(TipoElemento t, const QSqlQuery &q, int columnas)
{
    QString texto;
    for (int i = 1; i <= columnas; ++i) {
        const QString v = q.value(i).toString().trimmed();
        if (v.isEmpty())
            continue;
        const QString p = plegarTexto(v);
        texto += p;
        texto += QLatin1Char(kSeparador);
        // The ISBN also without its hyphens and spaces: typed either way it is found.
        if (t == TipoElemento::Libros && i == columnas) {
            QString seguido = p;
            seguido.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
            if (seguido != p)
                texto += seguido + QLatin1Char(kSeparador);
        }
    }
    return texto.toUtf8();
}

// One bit per kind of byte: a letter a-z, a digit, one of 16 groups of the bytes
// of characters past ASCII, one of 12 groups of the other ASCII bytes. A text
// holds a word only when it has every kind of byte the word has.
// True when `t` holds `w`. The C library's search is built for short needles in
// short texts; it is one call per row however many times the first letter repeats.
inline bool contiene(std::string_view t, std::string_view w)
{
#if defined(__GLIBC__)
    return ::memmem(t.data(), t.size(), w.data(), w.size()) != nullptr;
#else
    return t.find(w) != std::string_view::npos;
#endif
}

inline int bitDe(unsigned char b)
{
    if (b >= 'a' && b <= 'z')
        return b - 'a';
    if (b >= '0' && b <= '9')
        return 26 + (b - '0');
    if (b >= 0x80)
        return 36 + (b & 15);
    return 52 + b % 12;
}

quint64 mascaraDe(const char *p, qsizetype n)
{
    quint64 m = 0;
    for (qsizetype i = 0; i < n; ++i)
        m |= quint64(1) << bitDe(static_cast<unsigned char>(p[i]));
    return m;
}

} // namespace

QString plegarTexto(const QString &texto)
{
    bool ascii = true;
    for (const QChar c : texto)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return texto.toLower();
    const QString d = texto.normalized(QString::NormalizationForm_D).toLower();
    QString out;
    out.reserve(d.size());
    for (const QChar c : d) {
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            continue;
        default:
            break;
        }
        if (c.unicode() >= 0x80)
            if (const QString e = deletreada(c); !e.isEmpty()) {
                out += e;
                continue;
            }
        out += c;
    }
    return out;
}

QStringList palabrasFiltro(const QString &texto)
{
    const QString p = plegarTexto(texto).simplified();
    if (p.isEmpty())
        return {};
    return p.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// ---------------------------------------------------------------- IndiceFiltro

struct IndiceFiltro::Lectura
{
    std::vector<Fila> filas;
    QString error;
    std::atomic<bool> parar{false};
};

IndiceFiltro::IndiceFiltro(Connection &c, TipoElemento tipo, QObject *parent) : QObject(parent), m_c(c), m_tipo(tipo)
{
    connect(&m_c, &Connection::cambiosConfirmados, this, &IndiceFiltro::alCambiar);
}

IndiceFiltro::~IndiceFiltro()
{
    if (m_hilo) {
        if (m_lectura)
            m_lectura->parar = true;
        m_hilo->wait();
        delete m_hilo;
    }
}

QString IndiceFiltro::sqlFilas() const
{
    const DescriptorElemento &d = descriptor(m_tipo);
    return QStringLiteral("SELECT %1, %2 FROM %3")
        .arg(QString::fromLatin1(d.columnaNumero), columnasTexto(m_tipo).join(QStringLiteral(", ")),
             QString::fromLatin1(d.tabla));
}

void IndiceFiltro::construir()
{
    if (m_listo || leyendo())
        return;
    m_arranquePendiente = true;
    // After the events waiting now (the first screen, when called at start).
    QTimer::singleShot(0, this, [this] {
        if (std::exchange(m_arranquePendiente, false))
            arrancar();
    });
}

void IndiceFiltro::arrancar()
{
    m_arranquePendiente = false;
    if (m_hilo || !m_c.isOpen())
        return;
    auto lectura = std::make_shared<Lectura>();
    m_lectura = lectura;
    m_cambiadas.clear();
    m_releerTodo = false;
    const QString base = m_c.db().connectionName();
    const QString sql = sqlFilas();
    const TipoElemento tipo = m_tipo;
    const int columnas = int(columnasTexto(tipo).size());
    m_hilo = QThread::create([lectura, base, sql, tipo, columnas] {
        const QString nombre = QStringLiteral("%1-filtro-%2").arg(base).arg(quintptr(lectura.get()), 0, 16);
        {
            QSqlDatabase db = QSqlDatabase::cloneDatabase(base, nombre);
            if (!db.open()) {
                lectura->error = db.lastError().text();
            } else {
                QSqlQuery q(db);
                q.setForwardOnly(true);
                if (!q.exec(sql))
                    lectura->error = q.lastError().text();
                else
                    while (!lectura->parar && q.next()) {
                        QByteArray texto = textoFila(tipo, q, columnas);
                        const quint64 letras = mascaraDe(texto.constData(), texto.size());
                        lectura->filas.push_back({q.value(0).toLongLong(), std::move(texto), letras});
                    }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(nombre);
    });
    connect(m_hilo, &QThread::finished, this, [this, lectura] {
        if (m_lectura == lectura)
            lecturaTerminada();
    });
    m_hilo->start(QThread::LowPriority);
}

void IndiceFiltro::esperar()
{
    if (m_arranquePendiente)
        arrancar();
    if (m_hilo)
        lecturaTerminada();
}

void IndiceFiltro::lecturaTerminada()
{
    if (!m_hilo)
        return;
    m_hilo->wait();
    delete m_hilo;
    m_hilo = nullptr;
    const std::shared_ptr<Lectura> lectura = std::exchange(m_lectura, nullptr);
    if (!lectura)
        return;
    if (!lectura->error.isEmpty()) {
        // The second connection failed: the rows are read here, once.
        lectura->filas.clear();
        try {
            ReadScope rs(m_c);
            QSqlQuery q = ejecutarSql(m_c, sqlFilas());
            const int columnas = int(columnasTexto(m_tipo).size());
            while (q.next()) {
                QByteArray texto = textoFila(m_tipo, q, columnas);
                const quint64 letras = mascaraDe(texto.constData(), texto.size());
                lectura->filas.push_back({q.value(0).toLongLong(), std::move(texto), letras});
            }
        } catch (const DatabaseError &e) {
            qWarning("Tomeo: %s", qPrintable(e.message()));
            return;
        }
    }
    m_filas = std::move(lectura->filas);
    m_posicion.clear();
    m_posicion.reserve(qsizetype(m_filas.size()));
    m_mayor = 0;
    for (int i = 0; i < int(m_filas.size()); ++i) {
        m_posicion.insert(m_filas[i].numero, i);
        m_mayor = std::max(m_mayor, m_filas[i].numero);
    }
    m_listo = true;
    ++m_generacion;
    if (m_releerTodo) {
        arrancar(); // what it holds now serves until then
    } else if (!m_cambiadas.isEmpty()) {
        QList<int> numeros;
        for (const qint64 n : std::as_const(m_cambiadas))
            numeros << int(n);
        m_cambiadas.clear();
        releer(numeros); // announces
        return;
    }
    emit actualizado();
}

void IndiceFiltro::alCambiar(const CambiosCatalogo &cambios)
{
    const bool propio = cambios.contiene(m_tipo);
    // A rename of an author or an editorial rewrites titles it may not name.
    const bool nombres = m_tipo == TipoElemento::Libros && !propio &&
                         (cambios.contiene(TipoElemento::Autores) || cambios.contiene(TipoElemento::Editoriales));
    if (!propio && !nombres)
        return;
    if (!m_listo && !leyendo())
        return; // nothing held: the first reading sees the catalogue as it is then
    const QList<int> numeros = nombres ? QList<int>() : cambios.numeros(m_tipo);
    if (numeros.isEmpty() || numeros.size() > kReleerMaximo) {
        if (leyendo())
            m_releerTodo = true;
        else
            arrancar();
        return;
    }
    if (leyendo()) {
        for (const int n : numeros)
            m_cambiadas.insert(n);
        return;
    }
    releer(numeros);
}

void IndiceFiltro::releer(const QList<int> &numeros)
{
    const DescriptorElemento &d = descriptor(m_tipo);
    const int columnas = int(columnasTexto(m_tipo).size());
    try {
        ReadScope rs(m_c);
        for (int desde = 0; desde < numeros.size(); desde += kPorConsulta) {
            const QList<int> parte = numeros.mid(desde, kPorConsulta);
            QVariantList valores;
            QStringList marcas;
            for (const int n : parte) {
                valores << n;
                marcas << QStringLiteral("?");
            }
            QSqlQuery q = ejecutarSql(m_c, sqlFilas() + QStringLiteral(" WHERE %1 IN (%2)")
                                                         .arg(QString::fromLatin1(d.columnaNumero), marcas.join(QLatin1Char(','))),
                                      valores);
            QSet<qint64> vistas;
            while (q.next()) {
                const qint64 n = q.value(0).toLongLong();
                vistas.insert(n);
                poner(n, textoFila(m_tipo, q, columnas));
            }
            for (const int n : parte)
                if (!vistas.contains(n))
                    quitar(n);
        }
    } catch (const DatabaseError &e) {
        qWarning("Tomeo: %s", qPrintable(e.message()));
        arrancar(); // read whole in the background rather than hold a stale row
        return;
    }
    ++m_generacion;
    emit actualizado();
}

void IndiceFiltro::poner(qint64 numero, QByteArray texto)
{
    const quint64 letras = mascaraDe(texto.constData(), texto.size());
    if (const auto it = m_posicion.constFind(numero); it != m_posicion.constEnd()) {
        m_filas[size_t(*it)].texto = std::move(texto);
        m_filas[size_t(*it)].letras = letras;
        return;
    }
    m_posicion.insert(numero, int(m_filas.size()));
    m_filas.push_back({numero, std::move(texto), letras});
    m_mayor = std::max(m_mayor, numero);
}

void IndiceFiltro::quitar(qint64 numero)
{
    const auto it = m_posicion.constFind(numero);
    if (it == m_posicion.constEnd())
        return;
    const int i = *it;
    m_posicion.erase(it);
    if (i != int(m_filas.size()) - 1) {
        m_filas[size_t(i)] = std::move(m_filas.back());
        m_posicion[m_filas[size_t(i)].numero] = i;
    }
    m_filas.pop_back();
}

QByteArray IndiceFiltro::textoDe(qint64 numero) const
{
    const auto it = m_posicion.constFind(numero);
    return it == m_posicion.constEnd() ? QByteArray() : m_filas[size_t(*it)].texto;
}

std::shared_ptr<const Coincidencias> IndiceFiltro::buscar(const QStringList &palabras, const Coincidencias *dentroDe) const
{
    auto r = std::make_shared<Coincidencias>();
    r->generacion = m_generacion;
    r->porNumero.assign(size_t(m_mayor + 1), 0);
    quint8 *marcas = r->porNumero.data();
    // The longest word first: it is the one most rows lack.
    std::vector<QByteArray> bytes;
    for (const QString &p : palabras)
        bytes.push_back(p.toUtf8());
    std::sort(bytes.begin(), bytes.end(), [](const QByteArray &a, const QByteArray &b) { return a.size() > b.size(); });
    quint64 letras = 0;
    std::vector<std::string_view> buscadas;
    for (const QByteArray &b : bytes) {
        letras |= mascaraDe(b.constData(), b.size());
        // A word of one letter or digit is answered by the kinds of byte alone.
        const bool sola = b.size() == 1 && bitDe(static_cast<unsigned char>(b.at(0))) < 36;
        if (!sola)
            buscadas.emplace_back(b.constData(), size_t(b.size()));
    }
    const Fila *filas = m_filas.data();
    auto mirar = [&](int i) {
        const Fila &f = filas[i];
        if ((f.letras & letras) != letras)
            return;
        const std::string_view t(f.texto.constData(), size_t(f.texto.size()));
        for (const std::string_view w : buscadas)
            if (!contiene(t, w))
                return;
        r->filas.push_back(i);
        marcas[f.numero] = 1;
    };
    if (dentroDe && dentroDe->generacion == m_generacion) {
        r->filas.reserve(dentroDe->filas.size());
        for (const int i : dentroDe->filas)
            mirar(i);
    } else {
        const int n = int(m_filas.size());
        for (int i = 0; i < n; ++i)
            mirar(i);
    }
    return r;
}

// ---------------------------------------------------------------- FiltroRapido

FiltroRapido::FiltroRapido(Dataset &lista, TipoElemento tipo, QObject *parent)
    : QObject(parent), m_lista(lista), m_indice(new IndiceFiltro(lista.connection(), tipo, this))
{
    connect(m_indice, &IndiceFiltro::actualizado, this, &FiltroRapido::alActualizarIndice);
}

void FiltroRapido::setTexto(const QString &texto)
{
    m_texto = texto;
    const QStringList palabras = palabrasFiltro(texto);
    if (palabras.isEmpty()) {
        m_palabras.clear();
        m_espera = false;
        const bool habia = m_resultado != nullptr || m_lista.keyFiltered();
        m_resultado.reset();
        if (habia) {
            m_lista.clearKeyFilter();
            emit aplicado();
        }
        return;
    }
    // A space typed, or the same words again: nothing to do.
    if (palabras == m_palabras && (m_espera || m_resultado))
        return;
    const QStringList antes = std::exchange(m_palabras, palabras);
    if (!m_indice->listo()) {
        m_espera = true;
        m_indice->construir();
        return;
    }
    // Letters or words only added: the rows found now are among the last ones.
    const std::shared_ptr<const Coincidencias> anterior = m_resultado;
    const Coincidencias *dentro = nullptr;
    if (anterior && antes.size() <= palabras.size()) {
        bool amplia = true;
        for (int i = 0; i < antes.size() && amplia; ++i)
            amplia = palabras.at(i).contains(antes.at(i));
        if (amplia)
            dentro = anterior.get();
    }
    m_resultado = m_indice->buscar(palabras, dentro);
    // The list shows the rows of the last search: the new ones, a part of them, are
    // looked for among the rows shown only.
    aplicar(dentro && dentro->generacion == m_resultado->generacion && m_lista.keyFiltered());
}

void FiltroRapido::aplicar(bool dentro)
{
    m_espera = false;
    const std::shared_ptr<const Coincidencias> r = m_resultado;
    m_lista.setKeyFilter([r](qint64 clave) { return r->contiene(clave); }, dentro);
    emit aplicado();
}

void FiltroRapido::alActualizarIndice()
{
    if (m_palabras.isEmpty())
        return;
    try {
        std::shared_ptr<const Coincidencias> nuevo = m_indice->buscar(m_palabras);
        // The same rows: the list stays as it is (and where it is).
        if (!m_espera && m_resultado && m_resultado->porNumero == nuevo->porNumero) {
            m_resultado = std::move(nuevo);
            return;
        }
        m_resultado = std::move(nuevo);
        aplicar();
    } catch (const DatabaseError &e) {
        // Reached from the index's own events: the list keeps its last view.
        qWarning("Tomeo: %s", qPrintable(e.message()));
    }
}

} // namespace tomeo
