#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace tomeo::test {

// A Firebird server of the test's own: the installed server binary run in the
// foreground with a private configuration in a temporary folder (its own port
// on 127.0.0.1, its own security database holding the catalogue's user), never
// the system's service. Stopped, and its folder removed, when the object goes.
class ServidorPrueba
{
public:
    ServidorPrueba() = default;
    ~ServidorPrueba();
    ServidorPrueba(const ServidorPrueba &) = delete;
    ServidorPrueba &operator=(const ServidorPrueba &) = delete;

    // The server binary, or an empty text when the server is not installed.
    static QString binario();

    // Writes the configuration, makes the security database and starts the
    // server; true once it accepts connections.
    bool arrancar(QString *error = nullptr);
    void parar();
    bool enMarcha() const;

    int puerto() const { return m_puerto; }
    // A folder the server may write catalogues into.
    QString carpeta() const;
    // How a client names `fichero` of carpeta() on this server: "127.0.0.1/PORT:/path".
    QString ruta(const QString &fichero) const;
    // What the server wrote to its log so far (for failure messages).
    QString registro() const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_proceso;
    int m_puerto = 0;
};

} // namespace tomeo::test
