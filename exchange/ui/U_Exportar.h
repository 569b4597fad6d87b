#pragma once
// "Exportar…": every book of the catalogue into our CSV (which imports back
// as it was), BibTeX, BibLaTeX or Goodreads' CSV layout. The file is written whole under another name and put
// in place at the end: a failure leaves no half file.
#include "kit/VentanaBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tomeo {

class Catalogue;
class TRadioGroup;

class TF_Exportar : public VentanaBase
{
    Q_OBJECT
public:
    explicit TF_Exportar(Catalogue &cat, QWidget *parent = nullptr);

    TRadioGroup *RadioG_Formato = nullptr; // 0 CSV, 1 BibTeX, 2 BibLaTeX, 3 Goodreads
    QLabel *Label_Archivo = nullptr;
    QLineEdit *Edit_Archivo = nullptr;
    QPushButton *BB_Examinar = nullptr, *BB_Exportar = nullptr, *BB_Cancelar = nullptr, *BB_Ayuda = nullptr;

public slots:
    void examinar();
    void exportar();

protected:
    void retexto() override;

private:
    QString formato() const;
    Catalogue &m_cat;
};

void abrirExportar(QWidget *parent, Catalogue &cat);

} // namespace tomeo
