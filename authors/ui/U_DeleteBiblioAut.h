#pragma once
// Asks before deleting one title of an author's bibliography. "Si" deletes it
// in one operation (the history keeps it) while the progress panel shows; "No"
// closes without writing.
#include "kit/VentanaBase.h"

#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tomeo {

class Catalogue;

class TF_DeleteBiblioAut : public VentanaBase
{
    Q_OBJECT
public:
    TF_DeleteBiblioAut(Catalogue &cat, int numAutor, const QString &autor, const QString &titulo, QWidget *parent = nullptr);

    // True once the title was deleted.
    bool borrado() const { return m_borrado; }

    QLabel *Label_Autor = nullptr, *Label_Pregunta = nullptr, *Label_Titulo = nullptr;
    QWidget *Panel_Progreso = nullptr;
    QLabel *Label_Actualizando = nullptr, *Label_Espere = nullptr;
    QProgressBar *Gauge = nullptr;
    QPushButton *BB_Si = nullptr, *BB_No = nullptr, *BB_Ayuda = nullptr;

protected:
    void retexto() override;

private:
    void BB_SiClick();

    Catalogue &m_cat;
    int m_numAutor;
    QString m_titulo;
    bool m_borrado = false;
};

// Opens the window on `titulo`; true when it was deleted.
bool abrirDeleteBiblioAut(QWidget *parent, Catalogue &cat, int numAutor, const QString &autor, const QString &titulo);

} // namespace tomeo
