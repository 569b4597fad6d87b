#pragma once
// The adding windows of the reference lists: a name, saved one after another
// until the user leaves. Languages and countries offer, while the name is
// typed, the names the system's ISO lists know, and save a known one with its
// real names in the seven languages (the typed name in all seven otherwise).
// One class does the work, driven by the kind; each kind has its own class so
// its window keeps its own name.
#include "authors/ui/VentanaAlta.h"

class QCompleter;

namespace tomeo {

class Catalogue;

class TF_AddReferencia : public VentanaAlta
{
    Q_OBJECT
public:
    // Languages, countries, origins or locations; another kind throws std::invalid_argument.
    TF_AddReferencia(TipoElemento tipo, Catalogue &cat, QWidget *parent = nullptr);

    QLabel *Label_Nombre = nullptr;
    QPushButton *SB_Cancelar = nullptr, *BB_Ayuda = nullptr;
    QCompleter *completer() const { return m_completer; }

    void grabar() override;
    void cancelar();

protected:
    void retexto() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void nombreCambiado();
    void nuevaEntrada();

    Catalogue &m_cat;
    QCompleter *m_completer = nullptr;
};

class TF_AddIdioma : public TF_AddReferencia
{
    Q_OBJECT
public:
    explicit TF_AddIdioma(Catalogue &cat, QWidget *parent = nullptr) : TF_AddReferencia(TipoElemento::Idiomas, cat, parent) {}
};

class TF_AddProcedencia : public TF_AddReferencia
{
    Q_OBJECT
public:
    explicit TF_AddProcedencia(Catalogue &cat, QWidget *parent = nullptr)
        : TF_AddReferencia(TipoElemento::Procedencias, cat, parent)
    {
    }
};

class TF_AddUbicacion : public TF_AddReferencia
{
    Q_OBJECT
public:
    explicit TF_AddUbicacion(Catalogue &cat, QWidget *parent = nullptr)
        : TF_AddReferencia(TipoElemento::Ubicaciones, cat, parent)
    {
    }
};

// Open the window modally; each returns the last name saved (empty when none).
QString anadirIdioma(QWidget *parent, Catalogue &cat);
QString anadirProcedencia(QWidget *parent, Catalogue &cat);
QString anadirUbicacion(QWidget *parent, Catalogue &cat);

} // namespace tomeo
