#pragma once
// The quick filter of the lists: a box above a grid narrows the list, while the
// user types, to the rows whose text holds every typed word, whatever the case
// and the accents. It is a view on the list shown: the list's own filter or
// advanced search stays as it is and the view narrows what that list holds.
//
// Each keystroke must show its result at once on a catalogue of 100,000 titles,
// so the words are not looked up in the catalogue: an index kept in memory holds
// one folded text per row (books: title, the fifteen authors, editorial, ISBN;
// elements: the name). It is read once on a second connection in the background
// and kept fresh from the announcements of committed operations, re-reading only
// the rows they name. Scanning 100,000 short texts in memory takes a few
// milliseconds; a table of words in the catalogue would have to be written by
// every operation that writes titles, and still be read back on each keystroke.
#include "catalogue_db/TiposElemento.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <vector>

class QThread;

namespace tomeo {

class CambiosCatalogo;
class Connection;
class Dataset;

// A text as the quick filter compares it: lower case, without accents or other
// combining marks ("Peña García" → "pena garcia"); a few letters that do not
// decompose are spelt out ("ß" → "ss", "æ" → "ae", "ø" → "o").
QString plegarTexto(const QString &texto);
// The folded words of what was typed; none when nothing but spaces.
QStringList palabrasFiltro(const QString &texto);

// The rows of an index that hold every word of a search.
struct Coincidencias
{
    std::vector<quint8> porNumero; // 1 by the row's number (NUMTIT, NUMTEMA ...) when it matches
    std::vector<int> filas;        // the matching entries of the index, for narrowing the next search
    quint64 generacion = 0;        // of the index they were found in
    // Asked once per row of the list on every keystroke: kept to a bare lookup.
    bool contiene(qint64 numero) const
    {
        return quint64(numero) < quint64(porNumero.size()) && porNumero.data()[numero] != 0;
    }
};

// The folded text of every row of one kind (books or one element kind).
class IndiceFiltro : public QObject
{
    Q_OBJECT
public:
    IndiceFiltro(Connection &c, TipoElemento tipo, QObject *parent = nullptr);
    ~IndiceFiltro() override;

    TipoElemento tipo() const { return m_tipo; }
    // Starts reading the rows in the background, once the events waiting now are
    // done; nothing when read or being read.
    void construir();
    bool listo() const { return m_listo; }
    bool leyendo() const { return m_hilo != nullptr || m_arranquePendiente; }
    // For tests and benchmarks: waits for the reading under way to be taken in.
    void esperar();
    int filas() const { return int(m_filas.size()); }
    // Changes every time the rows change (a search of another generation cannot narrow).
    quint64 generacion() const { return m_generacion; }

    // The rows holding every word (folded, see palabrasFiltro). With `dentroDe`,
    // of this generation, only its rows are looked at: the words of a search
    // that only adds letters or words to the last one find a part of its rows.
    std::shared_ptr<const Coincidencias> buscar(const QStringList &palabras, const Coincidencias *dentroDe = nullptr) const;

    // The folded text of one row as it is indexed (for tests); empty when absent.
    QByteArray textoDe(qint64 numero) const;

signals:
    // The rows were read, or rows changed.
    void actualizado();

private:
    struct Fila
    {
        qint64 numero;
        QByteArray texto;
        quint64 letras; // the kinds of byte in the text (see mascaraDe): a word lacking one is not looked for
    };
    struct Lectura; // a reading under way

    QString sqlFilas() const;
    void arrancar();
    void lecturaTerminada();
    void alCambiar(const CambiosCatalogo &cambios);
    void releer(const QList<int> &numeros);
    void poner(qint64 numero, QByteArray texto);
    void quitar(qint64 numero);

    Connection &m_c;
    TipoElemento m_tipo;
    std::vector<Fila> m_filas;
    QHash<qint64, int> m_posicion; // number → entry
    qint64 m_mayor = 0;            // greatest number held
    bool m_listo = false;
    quint64 m_generacion = 1;
    bool m_arranquePendiente = false;
    QThread *m_hilo = nullptr;
    std::shared_ptr<Lectura> m_lectura;
    // Announced while the reading runs: read again when it is taken in.
    QSet<qint64> m_cambiadas;
    bool m_releerTodo = false;
};

// The quick filter of one list: the typed words narrow the list (a keyed dataset)
// to the rows of the index that hold them all, in the list's own order.
class FiltroRapido : public QObject
{
    Q_OBJECT
public:
    // The index of `tipo` is made here; it is read when first needed (see construir).
    FiltroRapido(Dataset &lista, TipoElemento tipo, QObject *parent = nullptr);

    IndiceFiltro &indice() { return *m_indice; }
    Dataset &lista() { return m_lista; }
    // What the box holds; empty shows the whole list again. While the index is
    // still being read the text waits and is applied when it arrives.
    void setTexto(const QString &texto);
    QString texto() const { return m_texto; }
    // The list is narrowed now.
    bool activo() const { return m_resultado != nullptr; }
    // A text waits for the index.
    bool enEspera() const { return m_espera; }

signals:
    // The list was narrowed, narrowed otherwise or shown whole again.
    void aplicado();

private:
    // `dentro`: the rows found are a part of those shown now.
    void aplicar(bool dentro = false);
    void alActualizarIndice();

    Dataset &m_lista;
    IndiceFiltro *m_indice;
    QString m_texto;
    QStringList m_palabras;
    std::shared_ptr<const Coincidencias> m_resultado;
    bool m_espera = false;
};

} // namespace tomeo
