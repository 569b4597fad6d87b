#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

namespace tomeo {

class TDMMain;

// Start of a session (the main window's first show): the first-use marker and the
// session count in AUXGEN.
void registrarInicioSesion(TDMMain &dm, const QDateTime &now = QDateTime::currentDateTime());

// End of a session: the end time, the backup reminder by SHOWBACKUPFORM and the
// catalogue-changed flag (calling `abrirBackup` at most once), the date of the
// last changing session, and the main window's size.
void registrarFinSesion(TDMMain &dm, bool catalogoCambiado, int width, int height,
                        const std::function<void()> &abrirBackup,
                        const QDateTime &now = QDateTime::currentDateTime());

// Single instance: holds a per-user lock for the life of the process.
class InstanciaUnica
{
public:
    enum class Resultado { Primera, YaEnMarcha, Error };
    explicit InstanciaUnica(const QString &lockPath = QString());
    ~InstanciaUnica();
    Resultado resultado() const { return m_res; }
    static QString rutaPorDefecto();
    // The two messages exist only in English.
    static QString mensajeYaEnMarcha() { return QStringLiteral("This application already running."); }
    static QString mensajeError() { return QStringLiteral("Error memory allocation."); }

private:
    struct Impl;
    Impl *d;
    Resultado m_res;
};

} // namespace tomeo

namespace tomeo {
// What the first-run language window stores when its button is pressed.
void guardarVentanaInicial(TDMMain &dm, bool ingles, bool mostrarAyuda, bool noVolverAMostrar);
} // namespace tomeo
