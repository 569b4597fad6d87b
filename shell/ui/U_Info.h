#pragma once
#include "kit/VentanaBase.h"
#include <QList>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tomeo {

class TDMMain;

// One explanatory text of the information window: its link caption, its heading
// and its plain-text file in each help folder (Castilian, English).
struct TemaInfo
{
    const char *enlace;  // link caption (Castilian source text); empty for the opening text
    const char *titulo;  // heading (Castilian source text)
    const char *ficheroCas;
    const char *ficheroIng;
};

// The opening text first (index 0), then the twelve topics in the order of their links.
inline constexpr int NumTemasInfo = 13;
const TemaInfo &temaInfo(int tema);
// Full path of a topic's text file in the folder of a language.
QString ficheroInfo(int tema, int idioma);

// Information window: short texts on the concepts of the catalogue, one per link.
class TF_Info : public VentanaBase
{
    Q_OBJECT
public:
    explicit TF_Info(QWidget *parent = nullptr);

    // Shows a topic (0 = the opening text): enables every link but the topic's own,
    // sets its heading and loads its file of the current language.
    void mostrarTema(int tema);
    int temaActual() const { return m_tema; }

    QLabel *Label_Banner = nullptr;
    QLabel *Label_Titulo = nullptr;
    QList<QPushButton *> Links; // the twelve topics, Links[i] shows topic i + 1
    QPlainTextEdit *Memo = nullptr;
    QPushButton *BB_Salir = nullptr;

protected:
    void changeEvent(QEvent *e) override;

private:
    void retexto() override;
    bool cargarTexto(int tema);
    int m_tema = 0;
};

// About window: the program's name and build, two quotations and the session figures.
class TF_AboutTomeo : public VentanaBase
{
    Q_OBJECT
public:
    explicit TF_AboutTomeo(TDMMain &dm, QWidget *parent = nullptr);

    QLabel *Label_Build = nullptr;
    QLabel *Label_Cita1 = nullptr, *Label_Cita2 = nullptr;
    QLabel *Label_Sesion = nullptr, *Label_Primera = nullptr, *Label_Ultima = nullptr;
    QLabel *DBText_Sesion = nullptr, *DBText_Primera = nullptr, *DBText_Ultima = nullptr;
    QPushButton *BB_Salir = nullptr;

    static QString version();

private:
    void retexto() override;
    void cargarSesion();
    TDMMain &m_dm;
};

} // namespace tomeo
