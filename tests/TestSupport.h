#pragma once
#include <QString>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

namespace tomeo {
class Catalogue;
class Connection;
}

namespace tomeo::test {

// A throw-away catalogue file in its own temporary folder, created fresh from the
// schema script; removed with the folder when the object goes.
class TempCatalogue
{
public:
    TempCatalogue();
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_error;
    bool m_ok = false;
};

// A throw-away catalogue opened as the program opens it: the main data module,
// and the other five when asked for.
class CatalogoPrueba
{
public:
    explicit CatalogoPrueba(bool modulos = true);
    ~CatalogoPrueba();
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    QString path() const { return m_file.path(); }
    Catalogue &cat() { return *m_cat; }
    Connection &c();
    // One value read straight from the catalogue, outside the datasets.
    QVariant scalar(const QString &sql);
    // One statement run as an operation of its own; throws DatabaseError on failure.
    void exec(const QString &sql);

private:
    TempCatalogue m_file;
    std::unique_ptr<Catalogue> m_cat;
    QString m_error;
    bool m_ok = false;
};

// Every row of every table of the catalogue, as text, in a fixed order: two
// dumps are equal when the catalogue holds the same rows.
QStringList volcadoCatalogo(Connection &c);

// What the invariant audit finds, one line per broken invariant; empty when
// the catalogue is consistent.
QString textoAuditoria(Connection &c);

// Two books of one author, entered through the program's operations: the
// numbers of "Ficciones" and "El Aleph" by Borges.
QList<int> librosDeBorges(Catalogue &cat);

// The engine's own validation (gfix -v -n -full, read-only) of a catalogue file
// nobody has open. Empty when it found nothing but the warnings an abrupt end
// leaves (orphan pages, hint bits the next full validation tidies); otherwise
// what it said. `ejecutada` is set to false when gfix is not installed.
QString validacionMotor(const QString &path, bool *ejecutada = nullptr);

// What the program does while it should be at rest: the paint events the
// application delivers (and to which objects) and the CPU time the whole process
// spends over `ms` milliseconds of waiting.
struct Reposo
{
    int pinturas = 0;
    QStringList pintados; // object names, each once
    double cpuMs = 0;
};
Reposo medirReposo(int ms);

// Default credentials of a new catalogue, as the connection settings hold them.
QString defaultUser();
QString defaultPassword();

} // namespace tomeo::test
