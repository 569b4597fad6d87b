#pragma once
// The result of the active advanced search: the criterion, its values and how
// many rows it found out of how many, with their shares. It only reads.
#include "kit/VentanaBase.h"
#include "search/BusquedaAvanzada.h"

#include <array>

class QGridLayout;
class QLabel;
class QPushButton;

namespace tomeo {

class Catalogue;

class TF_ShowBusAva : public VentanaBase
{
    Q_OBJECT
public:
    // `base` is what the counts are taken over (baseResultado), `encontrados`
    // the rows of the list holding the search.
    TF_ShowBusAva(const EstadoBusqueda &e, int base, int encontrados, QWidget *parent = nullptr);

    const TextosResultado &textos() const { return m_textos; }
    QString paginaAyuda() const override;

    QLabel *Label_Cabecera = nullptr, *Label_PorCriterio = nullptr, *Label_Criterio = nullptr;
    std::array<QLabel *, 4> Label_Etiqueta{}, Label_Valor{};
    QLabel *Label_Procesados = nullptr, *Label_Encontrados = nullptr, *Label_Excluidos = nullptr;
    QLabel *Label_NumProcesados = nullptr, *Label_NumEncontrados = nullptr, *Label_NumExcluidos = nullptr;
    QLabel *Label_PorcEncontrados = nullptr, *Label_PorcExcluidos = nullptr;
    QLabel *Label_Nota = nullptr;
    QPushButton *Btn_CloseBusAva = nullptr, *BB_Ayuda = nullptr;

protected:
    void retexto() override;

private:
    EstadoBusqueda m_estado;
    int m_base, m_encontrados;
    TextosResultado m_textos;
};

// The show button of an environment: the window over the search as run and the
// rows its list holds now.
void mostrarResultadoBusqueda(QWidget *parent, Catalogue &cat, const EstadoBusqueda &e, int encontrados);

} // namespace tomeo
