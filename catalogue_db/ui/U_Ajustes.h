#pragma once
#include "kit/RadioGroup.h"
#include "catalogue_db/Ajustes.h"

#include "kit/VentanaBase.h"
#include <QGroupBox>
#include <QStringList>
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tomeo {

class TDMMain;

// The settings window: every option of SETTINGS (and the splash of AUXGEN), one
// page per subject.
class TF_Ajustes : public VentanaBase
{
    Q_OBJECT
public:
    explicit TF_Ajustes(TDMMain &dm, QWidget *parent = nullptr);

    // Opens the help on a page ("Opciones" / "Options").
    std::function<void(const QString &page)> abrirAyuda;
    // Called on "Aplicar" when the settings changed: the main window applies them.
    std::function<void()> alAplicarCambios;

    // Whether pressing "Aplicar" (or a restore button) changed the settings.
    bool ajustesMarcados() const { return m_marcados; }
    // What the controls hold now.
    ValoresAjustes valoresDeControles() const;

    QTabWidget *PageControl = nullptr;
    QWidget *TabSheetGeneral = nullptr, *TabSheetInicio = nullptr, *TabSheetApariencia = nullptr,
            *TabSheetBackup = nullptr, *TabSheetIdioma = nullptr;
    std::array<QWidget *, NumListasAjustes> TabSheetLista{};

    // General
    QCheckBox *CheckBoxAnimacion = nullptr;
    QCheckBox *CheckBoxHints = nullptr;
    QCheckBox *CheckBoxInfo = nullptr;
    QCheckBox *CheckBoxSplash = nullptr;
    QCheckBox *CheckBoxInitialWin = nullptr;
    QCheckBox *CheckBoxInitialHelp = nullptr;
    TRadioGroup *sRadioGAlineacion = nullptr;
    QPushButton *SB_RestaurarGeneral = nullptr;
    QPushButton *SB_RestaurarTodo = nullptr;
    // Inicio
    TRadioGroup *sRadioGInicio = nullptr;
    // Lists (books and the six element kinds)
    std::array<TRadioGroup *, NumListasAjustes> sRadioGCol{};
    std::array<TRadioGroup *, NumListasAjustes> sRadioGOrd{};
    std::array<QPushButton *, NumListasAjustes> SB_RestaurarLista{};
    // Apariencia
    TRadioGroup *sRadioGSkins = nullptr;
    QCheckBox *CheckBoxDesactivarSkin = nullptr;
    QLabel *Image_Skin = nullptr;
    // Copias de seguridad
    TRadioGroup *sRadioGBackup = nullptr;
    QLabel *Image_Cara = nullptr;
    QLabel *Label_Backup = nullptr;
    // Idioma
    TRadioGroup *sRadioGIdioma = nullptr;
    QLabel *Label_Idioma1 = nullptr;
    QLabel *Label_Idioma2 = nullptr;
    // Buttons
    QPushButton *BB_Aplicar = nullptr;
    QPushButton *BB_Cancelar = nullptr;
    QPushButton *BB_Ayuda = nullptr;

    // Faces shown beside the backup choice.
    static QPixmap caraFeliz();
    static QPixmap caraTriste();

protected:

private:
    void crearControles();
    void retexto() override;
    QString tituloErrores() const override;
    void llenarControles(const ValoresAjustes &v);
    void actualizarRestaurar();
    void mostrarPreviewSkin();
    void mostrarExplicacionBackup();

    void BB_AplicarClick();
    void BB_AyudaClick();
    void SB_RestaurarClick(int pagina);
    void SB_RestaurarTodoClick();
    void sRadioGIdiomaClick(int item);

    TDMMain &m_dm;
    ValoresAjustes m_antes; // as read on opening: the language, skin and alignment among them
    int m_idiomaAlAbrir = 0;
    bool m_marcados = false;
    bool m_llenando = false;
};

} // namespace tomeo
