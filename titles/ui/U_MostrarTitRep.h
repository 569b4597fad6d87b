#pragma once
#include "kit/VentanaBase.h"

#include <QStringList>
#include <QVariant>

class QLabel;
class QPushButton;

namespace tomeo {

class Catalogue;

// The existing title a new one repeats, as the window shows it.
struct TituloRepetido
{
    bool encontrado = false;
    int numTit = 0;
    QString titulo, contenidoEn, autores, editorial, idiomaCas, idiomaIng, fechaAlta;
    QVariant anoEdicion, numEdicion; // shown as stored; null shows nothing
};

// Reads the title row numbered `numtit`; its author line is its first
// NUMAUTORES author slots joined by ", ".
TituloRepetido leerTituloRepetido(Catalogue &cat, int numtit);

// Shown when a title being entered already exists: the existing title's data and
// the question whether to save the new one anyway. It has no close box and Esc
// does nothing: the user answers with "Si" or "No".
class TF_MostrarTitRep : public VentanaBase
{
    Q_OBJECT
public:
    TF_MostrarTitRep(const TituloRepetido &datos, QWidget *parent = nullptr);

    bool respuesta() const { return m_respuesta; }
    // The lines on show, from the top, each label with its value.
    QStringList lineas() const;

    QLabel *Label_Cabecera = nullptr, *DBText_NomTit = nullptr;
    QLabel *Label_Contenido = nullptr, *Label_Autores = nullptr, *Label_Editorial = nullptr, *Label_Idioma = nullptr,
           *Label_AnoEdi = nullptr, *Label_NumEdi = nullptr, *Label_NumTit = nullptr, *Label_FAlta = nullptr;
    QLabel *DBText_NomConte = nullptr, *DBText_Autores = nullptr, *DBText_Editorial = nullptr, *DBText_Idioma = nullptr,
           *DBText_AnoEdi = nullptr, *DBText_NumEdi = nullptr, *DBText_NumTit = nullptr, *DBText_FAlta = nullptr;
    QLabel *Label_Nota = nullptr, *Label_Pregunta = nullptr;
    QPushButton *SB_Si = nullptr, *SB_No = nullptr, *BB_Ayuda = nullptr;

public slots:
    void reject() override; // Esc and closing the window do not answer

protected:
    void retexto() override;

private:
    void SB_SiClick();
    void SB_NoClick();

    TituloRepetido m_datos;
    bool m_respuesta = false;
};

// Shows the existing title numbered `numtit` and asks; true only on "Si". In the
// dialog test mode the window is not shown: its caption and lines are recorded
// and the queued answer is returned. A failed read throws DatabaseError.
bool mostrarTituloRepetido(QWidget *parent, Catalogue &cat, int numtit);

} // namespace tomeo
