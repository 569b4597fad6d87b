#pragma once

namespace tomeo {

// Fills in the openers of kit/Ventanas.h with the program's windows.
void registrarVentanas();

} // namespace tomeo
