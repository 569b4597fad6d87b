#pragma once
#include <optional>
#include "kit/VentanaBase.h"

#include <array>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace tomeo {

class Catalogue;

// The consistency checker: runs the catalogue's repair (every statistic
// recomputed, last-number counters raised to the greatest number in use) and
// then its audit. Found and repaired errors are counted per environment while
// the window stays open.
class TF_DoctorTomeo : public VentanaBase
{
    Q_OBJECT
public:
    // Rows of the counters grid: books, subjects, collections, classifications,
    // groups, authors, editorials, then the totals.
    static constexpr int NumEntornos = 7;
    static constexpr int FilaTotal = NumEntornos;

    explicit TF_DoctorTomeo(Catalogue &cat, QWidget *parent = nullptr);
    ~TF_DoctorTomeo() override;

    int encontrados(int fila) const { return m_encontrados[fila]; }
    int reparados(int fila) const { return m_reparados[fila]; }
    bool enMarcha() const { return m_enMarcha; }

    QLabel *Label_Cabecera = nullptr;
    QLabel *Label_Encontrados = nullptr, *Label_Reparados = nullptr;
    std::array<QLabel *, NumEntornos + 1> Label_Entorno{}, Label_Enc{}, Label_Rep{};
    QGroupBox *GroupBox_Status = nullptr;
    QLabel *Label_Status = nullptr;
    QLabel *Label_Progreso = nullptr;
    QLabel *Label_Auditoria = nullptr;
    QProgressBar *sGaugeProgPar = nullptr, *sGaugeProgTot = nullptr;
    QPushButton *sBtnScan = nullptr, *sBtnClose = nullptr, *sBtnAyuda = nullptr;

    void sBtnScanClick();

public slots:
    void reject() override;

protected:
    void retexto() override;

private:
    void avanzar(int filas);
    void mostrarFila(int fila);
    void habilitarBotones(bool on);
    void auditar();

    Catalogue &m_cat;
    bool m_seguirLista = false; // the main window's list-following flag, as found at opening
    bool m_enMarcha = false;
    bool m_escaneado = false;   // a scan has finished in this opening
    int m_auditoria = -1;       // broken invariants after the last scan; -1 none yet
    std::optional<Fallo> m_errorAuditoria; // what stopped the audit, when it failed
    std::array<int, NumEntornos + 1> m_encontrados{}, m_reparados{};
    QString m_claveStatus, m_claveProgreso; // Castilian texts on show, re-translated on a language change
};

// Shows the checker modally over `parent`.
void abrirDoctorTomeo(QWidget *parent, Catalogue &cat);

} // namespace tomeo
