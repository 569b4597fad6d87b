#pragma once
// Adds titles to an author's bibliography, one after the other until the user
// leaves: each save is one operation; a repeated or empty title is refused
// with the element notice and the field is ready for the next one.
#include "kit/VentanaBase.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tomeo {

class Catalogue;

class TF_NewLibAutoresBio : public VentanaBase
{
    Q_OBJECT
public:
    TF_NewLibAutoresBio(Catalogue &cat, int numAutor, const QString &autor, QWidget *parent = nullptr);

    // The title saved last here; empty while nothing was saved.
    QString ultimo() const { return m_ultimo; }
    int grabados() const { return m_grabados; }

    QLabel *Label_Banner = nullptr, *Label_Autor = nullptr;
    QLineEdit *Edit_Titulo = nullptr;
    QPushButton *BB_Guardar = nullptr, *BB_Cancelar = nullptr, *BB_Terminar = nullptr, *BB_Ayuda = nullptr;

public slots:
    void guardar();

protected:
    void retexto() override;

private:
    void tituloCambiado();
    void nuevaEntrada();

    Catalogue &m_cat;
    int m_numAutor;
    QString m_autor;
    QString m_ultimo;
    int m_grabados = 0;
};

// Opens the window modally; the title saved last there, or empty.
QString abrirNuevoLibroBio(QWidget *parent, Catalogue &cat, int numAutor, const QString &autor);

} // namespace tomeo
