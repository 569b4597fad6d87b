#pragma once
#include <QWidget>

namespace tomeo {

class Catalogue;
class TF_Main;

// The eight environments, in the order of the environment bar.
enum class Entorno : int { Libros = 0, Libreria, Temas, Colecciones, Clasificaciones, Grupos, Autores, Editoriales };
inline constexpr int kNumEntornos = 8;

// Creates the toolbar frame of one environment (TFrameLib, TFrameBib, TFrameTem,
// TFrameCol, TFrameCla, TFrameGru, TFrameAut, TFrameEdi), to be placed in the
// environment bar; called the first time the environment is opened. The frame
// reads the current rows from the catalogue's datasets and talks to the main
// window through its public interface.
QWidget *crearFrameEntorno(Entorno e, TF_Main &main, Catalogue &cat, QWidget *parent);

} // namespace tomeo
